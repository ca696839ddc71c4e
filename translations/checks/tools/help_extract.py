#!/usr/bin/env python3
"""Number the visible text units of a help folder (contents.hhc, tarko.hhp title, pages).

Usage: help_extract.py resources/help/<code>
One unit per line: page titles, headings, paragraphs, list items, table cells,
image alt texts. Bold is shown as **x**, italic as _x_, key names as <x>, so
that button names and keys can be compared with the window's catalogue.
The numbering depends only on the HTML structure, so the English folder and a
translated folder give lines that line up.
"""
import os
import re
import sys
from html.parser import HTMLParser

PAGES = ['howtoplay.html', 'turn.html', 'computer.html', 'window.html',
         'options.html', 'keys.html']
BLOCKS = {'title', 'h1', 'h2', 'h3', 'h4', 'p', 'li', 'td', 'th', 'dt', 'dd',
          'caption', 'pre', 'blockquote'}


class Units(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.units = []
        self.buf = None
        self.stack = []  # open blocks; a nested block flushes its parent's text
        self.closers = []

    def flush(self):
        if self.buf is not None:
            text = re.sub(r'\s+', ' ', ''.join(self.buf)).strip()
            if text:
                self.units.append(text)
        self.buf = None

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag in BLOCKS:
            self.flush()
            self.stack.append(tag)
            self.buf = []
        elif tag == 'img' and a.get('alt'):
            self.flush_inline('[img: %s]' % a['alt'])
        elif tag == 'param' and a.get('name') == 'Name':
            self.units.append(a.get('value', ''))
        elif self.buf is not None:
            mark = {'b': '**', 'strong': '**', 'i': '_', 'em': '_'}.get(tag)
            if tag == 'span' and 'key' in (a.get('class') or ''):
                mark = '<'
            if tag == 'br':
                self.buf.append(' / ')
                return
            self.closers.append((tag, mark))
            if mark:
                self.buf.append(mark)

    def flush_inline(self, text):
        if self.buf is not None:
            self.buf.append(text)
        else:
            self.units.append(text)

    def handle_endtag(self, tag):
        if tag in BLOCKS:
            self.flush()
            if tag in self.stack:
                while self.stack and self.stack.pop() != tag:
                    pass
            if self.stack:
                self.buf = []  # text after a nested block belongs to the parent
            return
        for i in range(len(self.closers) - 1, -1, -1):
            if self.closers[i][0] == tag:
                mark = self.closers.pop(i)[1]
                if mark and self.buf is not None:
                    self.buf.append('>' if mark == '<' else mark)
                break

    def handle_data(self, data):
        if self.buf is not None:
            self.buf.append(data)


def extract(folder):
    out = []
    p = Units()
    with open(os.path.join(folder, 'contents.hhc'), encoding='utf-8') as f:
        p.feed(f.read())
    out += [('contents.hhc', u) for u in p.units]
    with open(os.path.join(folder, 'tarko.hhp'), encoding='utf-8') as f:
        for line in f:
            if line.startswith('Title='):
                out.append(('tarko.hhp', line[len('Title='):].strip()))
    for page in PAGES:
        p = Units()
        with open(os.path.join(folder, page), encoding='utf-8') as f:
            p.feed(f.read())
        p.flush()
        out += [(page, u) for u in p.units]
    return out


if __name__ == '__main__':
    for n, (page, text) in enumerate(extract(sys.argv[1]), 1):
        print(f'{n}. [{page}] {text}')
