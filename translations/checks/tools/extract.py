#!/usr/bin/env python3
"""Extract numbered translations (or sources with --sources) from a Qt .ts catalogue."""
import sys
import xml.etree.ElementTree as ET

def entries(path, sources=False):
    root = ET.parse(path).getroot()
    n = 0
    for ctx in root.iter('context'):
        for msg in ctx.iter('message'):
            n += 1
            if sources:
                yield n, [msg.findtext('source') or '']
                continue
            tr = msg.find('translation')
            forms = tr.findall('numerusform') if tr is not None else []
            if forms:
                yield n, [f.text or '' for f in forms]
            else:
                yield n, [(tr.text or '') if tr is not None else '']

if __name__ == '__main__':
    src = '--sources' in sys.argv
    path = [a for a in sys.argv[1:] if not a.startswith('--')][0]
    for n, texts in entries(path, src):
        if len(texts) == 1:
            print(f"{n}. {texts[0]!s}".replace('\n', '\\n'))
        else:
            for i, t in enumerate(texts):
                print(f"{n}{'abc'[i]}. {t}".replace('\n', '\\n'))
