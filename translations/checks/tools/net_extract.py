#!/usr/bin/env python3
"""Number the translated network-game texts of one language, without their sources.

Usage: net_extract.py WINDOW_JSON HELP_FOLDER
Window texts come first (T1..), values in file order, plural forms joined by " || "
as one unit; then the help units (H1..): the network section of window.html
(from <h2 id="network"> to the navigation line) and the Ctrl+T row of keys.html.
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
from help_extract import Units  # noqa: E402


def window_units(path):
    with open(path, encoding='utf-8') as f:
        data = json.load(f)
    for ctx in data.values():
        for value in ctx.values():
            yield ' || '.join(value) if isinstance(value, list) else value


def help_units(folder):
    with open(os.path.join(folder, 'window.html'), encoding='utf-8') as f:
        page = f.read()
    start = page.index('<h2 id="network">')
    end = page.index('<p class="nav">', start)
    p = Units()
    p.feed(page[start:end])
    p.flush()
    yield from p.units
    with open(os.path.join(folder, 'keys.html'), encoding='utf-8') as f:
        keys = f.read()
    row = re.search(r'<tr><td><span class="key">Ctrl\+T</span>.*?</tr>', keys, re.S)
    p = Units()
    p.feed(row.group(0))
    p.flush()
    yield ' | '.join(p.units)


if __name__ == '__main__':
    for n, text in enumerate(window_units(sys.argv[1]), 1):
        print(f'T{n}. ' + text.replace('\n', '\\n'))
    for n, text in enumerate(help_units(sys.argv[2]), 1):
        print(f'H{n}. {text}')
