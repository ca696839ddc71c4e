#!/usr/bin/env python3
"""Mechanical checks: placeholders, accelerators, line breaks, unfinished/empty entries."""
import re, sys
import xml.etree.ElementTree as ET

def check(path):
    root = ET.parse(path).getroot()
    n = 0
    out = []
    for ctx in root.iter('context'):
        for m in ctx.iter('message'):
            n += 1
            src = m.findtext('source') or ''
            tr = m.find('translation')
            forms = tr.findall('numerusform') if tr is not None else []
            texts = [f.text or '' for f in forms] if forms else [(tr.text or '') if tr is not None else '']
            if tr is not None and tr.get('type'):
                out.append(f"{n}: translation type={tr.get('type')}")
            for t in texts:
                if not t.strip():
                    out.append(f"{n}: empty translation")
                ps = sorted(re.findall(r'%(?:L?\d+|n|s)', src)); pt = sorted(re.findall(r'%(?:L?\d+|n|s)', t))
                if ps != pt:
                    out.append(f"{n}: placeholders {ps} vs {pt}")
                if ('&' in src.replace('&&', '')) != ('&' in t.replace('&&', '')):
                    out.append(f"{n}: accelerator differs: {src!r} -> {t!r}")
                if src.count('\n') != t.count('\n'):
                    out.append(f"{n}: line breaks {src.count(chr(10))} vs {t.count(chr(10))}")
    return out

for p in sys.argv[1:]:
    print('==', p)
    for line in check(p):
        print('  ', line)
