#!/usr/bin/python3
"""Checks the translation catalogues against the sources and against themselves.

usage: check_catalogues.py LUPDATE SOURCE_DIR CODE...

- lupdate over the sources leaves every catalogue exactly as it is: no new, vanished or changed
  message waits to be brought in;
- English (code en) has a catalogue of its plural forms alone, kept as lupdate -pluralonly keeps it;
- every catalogue is complete: no unfinished, vanished or obsolete message;
- every translation keeps its source's placeholders (%1..%9, and %n with its plural forms);
- a text with an accelerator ("&x") keeps one, and no two texts of one dialog share a letter;
- the game's terms are the glossary's (translations/glossary/<code>.md) wherever a text uses them.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

LUPDATE_OPTIONS = ["-silent", "-locations", "none", "-no-obsolete"]
SCANNED = ["app", "ui", "net"]
# Plural forms per language, as Qt's numerus rules count them.
PLURAL_FORMS = {"en": 2, "de": 2, "fr": 2, "es": 2, "it": 2, "pt_BR": 2, "nl": 2, "pl": 3, "ru": 3,
                "ja": 1, "zh_CN": 1}


# The glossary's words for the terms most texts use, as a stem found in every inflected form.
TERMS = {
    "marble": {"de": "murmel", "fr": "bille", "es": "canica", "it": "bigli", "pt_BR": "bolinha",
               "nl": "knikker", "pl": "kul", "ru": "шарик", "ja": "ビー玉", "zh_CN": "弹珠"},
    "center hole": {"de": "mittelloch", "fr": "trou central", "es": "agujero central",
                    "it": "buca centrale", "pt_BR": "buraco central", "nl": "middengat",
                    "pl": "środkow", "ru": "центральн", "ja": "中央の穴", "zh_CN": "中心孔"},
}
# Sources where an English term means something else: the board of marble stone.
NOT_TERMS = {"Marble Board"}


def placeholders(text):
    return sorted(re.findall(r"%(?:[1-9]|n)", text or ""))


def accelerator(text):
    match = re.search(r"&([^&])", (text or "").replace("&&", ""))
    return match.group(1).lower() if match else None


def check_messages(code, path, faults):
    root = ET.parse(path).getroot()
    if root.get("language") != code:
        faults.append(f"{path}: language is {root.get('language')!r}, not {code!r}")
    for context in root.iter("context"):
        name = context.findtext("name")
        letters = {}
        for message in context.iter("message"):
            source = message.findtext("source")
            where = f"{path}: {name}: {source!r}"
            translation = message.find("translation")
            kind = translation.get("type")
            if kind in ("unfinished", "vanished", "obsolete"):
                faults.append(f"{where}: {kind}")
                continue
            if message.get("numerus") == "yes":
                forms = [form.text for form in translation.iter("numerusform")]
                if len(forms) != PLURAL_FORMS[code]:
                    faults.append(f"{where}: {len(forms)} plural forms, {code} has "
                                  f"{PLURAL_FORMS[code]}")
            else:
                forms = [translation.text]
            for form in forms:
                if not form:
                    faults.append(f"{where}: empty translation")
                    continue
                if placeholders(form) != placeholders(source):
                    faults.append(f"{where}: placeholders {placeholders(form)} in {form!r}")
                for term, words in TERMS.items():
                    if code != "en" and term in source.lower() and source not in NOT_TERMS and \
                            words[code] not in form.lower():
                        faults.append(f"{where}: {term!r} is not the glossary's {words[code]!r}")
                letter = accelerator(form)
                if (letter is None) != (accelerator(source) is None):
                    faults.append(f"{where}: accelerator lost or added in {form!r}")
                if letter is not None:
                    if letter in letters and letters[letter] != source:
                        faults.append(f"{where}: accelerator &{letter} also on {letters[letter]!r}")
                    letters[letter] = source


def main(lupdate, source_dir, codes):
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        for code in codes:
            kept = os.path.join(source_dir, "translations", f"tarko_{code}.ts")
            if not os.path.exists(kept):
                faults.append(f"{kept}: missing")
                continue
            updated = os.path.join(scratch, os.path.basename(kept))
            shutil.copyfile(kept, updated)
            plurals_only = ["-pluralonly"] if code == "en" else []
            subprocess.run([lupdate, *LUPDATE_OPTIONS, *plurals_only,
                            *[os.path.join(source_dir, d) for d in SCANNED], "-ts", updated],
                           check=True)
            with open(kept, "rb") as a, open(updated, "rb") as b:
                if a.read() != b.read():
                    diff = subprocess.run(["diff", kept, updated], capture_output=True, text=True)
                    faults.append(f"{kept}: lupdate changes it:\n{diff.stdout[:2000]}")
            check_messages(code, kept, faults)
    for fault in faults:
        print(fault)
    print(f"{len(codes)} catalogues, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:]))
