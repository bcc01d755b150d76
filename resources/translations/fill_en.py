#!/usr/bin/env python3
"""Fills the English translations of .ts files from a table and marks them
finished. Usage: fill_en.py table.tsv file.ts ...  (table: source<TAB>English;
a source written as Context::source applies to that context only)."""
import sys
import xml.etree.ElementTree as ET

table = {}
with open(sys.argv[1], encoding="utf-8") as f:
    for line in f:
        line = line.rstrip("\n")
        if not line or line.startswith("#"):
            continue
        source, english = line.split("\t", 1)
        table[source.replace("\\n", "\n")] = english.replace("\\n", "\n")

missing = set()
for path in sys.argv[2:]:
    tree = ET.parse(path)
    for context in tree.getroot().iter("context"):
        name = context.find("name").text or ""
        for message in context.iter("message"):
            # Plural forms are kept in their numerusform children.
            if message.get("numerus") == "yes":
                continue
            source = message.find("source").text or ""
            translation = message.find("translation")
            english = table.get(name + "::" + source, table.get(source))
            if english is not None:
                translation.text = english
                translation.attrib.pop("type", None)
            elif translation.get("type") == "unfinished":
                missing.add(source)
    tree.write(path, encoding="utf-8", xml_declaration=True)
    with open(path, "r+", encoding="utf-8") as f:
        text = f.read().replace("<?xml version='1.0' encoding='utf-8'?>",
                                '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>', 1)
        f.seek(0)
        f.write(text if text.endswith("\n") else text + "\n")
        f.truncate()
for source in sorted(missing):
    print("untranslated:", source)
sys.exit(1 if missing else 0)
