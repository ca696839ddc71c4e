#!/usr/bin/env python3
"""Write <code>.md from the work/ lists and the reviewer's findings in findings.py."""
import os, re, sys
sys.path.insert(0, os.path.dirname(__file__))
from findings import FINDINGS, GLOSSARY, COMMON, COLOURS

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
NAMES = {"de": "German", "fr": "French", "es": "Spanish", "it": "Italian", "pt_BR": "Portuguese (Brazil)",
         "nl": "Dutch", "pl": "Polish", "ru": "Russian", "ja": "Japanese", "zh_CN": "Simplified Chinese"}

def numbered(path):
    out = {}
    for line in open(path, encoding="utf-8"):
        m = re.match(r"(\d+)\. (.*)$", line.rstrip("\n"))
        if m:
            out[int(m.group(1))] = m.group(2)
    return out

def cell(s):
    return s.replace("|", "\\|")

def main(code):
    src = numbered(os.path.join(HERE, "work", "en.sources.txt"))
    tr = numbered(os.path.join(HERE, "work", f"{code}.translated.txt"))
    back = numbered(os.path.join(HERE, "work", f"{code}.back.txt"))
    rows = FINDINGS[code]
    wrong = sum(1 for r in rows if r[1] == "W")
    nuance = len(rows) - wrong
    if wrong:
        overall = (f"Overall the catalogue is good: {len(tr) - len(rows)} of {len(tr)} texts mean the same as the source, "
                   f"{nuance} differ by a nuance and {wrong} changes the meaning (see the table).")
    else:
        overall = (f"Overall the catalogue is good: {len(tr) - len(rows)} of {len(tr)} texts mean the same as the source, "
                   f"{nuance} differ by a nuance, and none changes the meaning.")
    lines = [f"# Back-translation check: {NAMES[code]} ({code})", "",
             "Method: the translations of `tarko_%s.ts` were extracted alone into a numbered list "
             "(`work/%s.translated.txt`, by `tools/extract.py`) and translated back into English from that list "
             "without looking at the sources (`work/%s.back.txt`). Only then were the back-translations compared "
             "with the English sources (`work/en.sources.txt`, same numbering) and the translator's comments, "
             "and each text judged as same meaning, slight nuance (N) or wrong (W). Placeholders, accelerators "
             "and line breaks were also compared mechanically (`tools/mechanical.py`): none is lost or added. The back-translations are one reviewer's own work; no native speaker has checked them. "
             % (code, code, code) + overall, "",
             "## Texts that are not \"same meaning\"", "",
             "| # | English source | Translation | Back-translation | Severity and problem | Suggested translation |",
             "|---|---|---|---|---|---|"]
    for num, sev, problem, suggestion in rows:
        lines.append(f"| {num} | {cell(src[num])} | {cell(tr[num])} | {cell(back[num])} | "
                     f"{'WRONG' if sev == 'W' else 'nuance'}: {cell(problem)} | {cell(suggestion)} |")
    lines += ["", "## Glossary consistency", "", GLOSSARY[code], ""]
    if code in COLOURS:
        lines += [COLOURS[code], ""]
    lines += [COMMON, ""]
    with open(os.path.join(HERE, f"{code}.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    print(f"{code}: {len(tr)} checked, {len(rows)} with problems ({wrong} WRONG, {nuance} nuance)")

if __name__ == "__main__":
    for c in sys.argv[1:] or NAMES:
        main(c)
