#!/usr/bin/env python3
"""Checks the translation files against the glossary: every message is
finished, keeps no Chinese text (but in link targets), and a message whose
Chinese source holds a glossary term uses that term's word of its language.
Usage: check_translations.py <folder with glossary.tsv and the .ts files>"""
import glob
import os
import re
import sys
import xml.etree.ElementTree as ET

LANGUAGES = ["en", "fr", "de", "es", "ru"]
CHINESE = re.compile(r"[\u4e00-\u9fff]")
LINK_TARGET = re.compile(r'href="[^"]*"')
# The coefficient grid names its rows and columns by colour alone.
EXEMPT = {("RGBCoefficientAdjustWidget", "亮度")}


def stem(word):
    # Words inflect (Russian cases, German compounds, plurals): the start of
    # a long word stands for it.
    return word if len(word) <= 4 else word[: max(4, len(word) - 3)]


def uses(text, choices):
    lowered = text.lower().replace("ё", "е")
    for choice in choices:
        words = choice.lower().replace("ё", "е").split()
        if all(stem(w) in lowered for w in words):
            return True
    return False


def files_of(folder, lang):
    return sorted(glob.glob(os.path.join(folder, "orvanta_%s_*.ts" % lang)) +
                  glob.glob(os.path.join(folder, "*_%s.ts" % lang)))


def messages_of(path):
    found = set()
    for context in ET.parse(path).getroot().iter("context"):
        name = context.find("name").text or ""
        for message in context.iter("message"):
            found.add((name, message.find("source").text or ""))
    return found


def main():
    folder = sys.argv[1]
    glossary = []
    with open(os.path.join(folder, "glossary.tsv"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split("\t")
            glossary.append((cells[0], dict(zip(LANGUAGES, (c.split("|") for c in cells[1:])))))
    faults = []
    for lang in LANGUAGES:
        paths = files_of(folder, lang)
        for path in paths:
            # A text of the program that a language's file lacks shows in
            # Chinese: every message of the English file is in it too.
            if lang != "en":
                name = os.path.basename(path)
                english = os.path.join(folder, name.replace("_%s" % lang, "_en", 1))
                if os.path.exists(english):
                    have = messages_of(path)
                    for context, source in sorted(messages_of(english) - have):
                        faults.append("%s %s: %s: missing" % (name, context, source.replace("\n", "\\n")))
            for context in ET.parse(path).getroot().iter("context"):
                name = context.find("name").text or ""
                for message in context.iter("message"):
                    source = message.find("source").text or ""
                    translation = message.find("translation")
                    forms = translation.findall("numerusform")
                    text = " ".join(f.text or "" for f in forms) if forms else (translation.text or "")
                    where = "%s %s: %s" % (os.path.basename(path), name, source.replace("\n", "\\n"))
                    if translation.get("type") == "unfinished" or (source.strip() and not text.strip()):
                        faults.append(where + ": not translated")
                        continue
                    if CHINESE.search(LINK_TARGET.sub("", text)):
                        faults.append(where + ": Chinese left in " + text)
                    for term, words in glossary:
                        if term in source and (name, term) not in EXEMPT and not uses(text, words[lang]):
                            faults.append("%s: %s wants \"%s\", has \"%s\"" % (where, term, "|".join(words[lang]), text))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
