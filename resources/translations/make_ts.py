#!/usr/bin/env python3
"""Writes the .ts files of one language from its table, for every program
and library that has an English file: orvanta_en_<area>.ts gives
orvanta_<lang>_<area>.ts, <name>_en.ts gives <name>_<lang>.ts, with the same
contexts and messages. Usage: make_ts.py <lang> [folder]  (the files go to
folder, by default beside this script; table: <lang>_texts.tsv,
source<TAB>translation; a source written as Context::source applies to that
context only; \\n stands for a line break; a text that depends on a count
gives its plural forms with "|" between them). Lists the texts the table lacks
and exits with status 1 then."""
import glob
import os
import sys
import xml.etree.ElementTree as ET

here = os.path.dirname(os.path.abspath(__file__))


def read_table(path):
    table = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            source, text = line.split("\t", 1)
            table[source.replace("\\n", "\n")] = text.replace("\\n", "\n")
    return table


def target_name(english_file, lang):
    base = os.path.basename(english_file)
    if base.startswith("orvanta_en_"):
        return "orvanta_%s_%s" % (lang, base[len("orvanta_en_"):])
    return base[: -len("_en.ts")] + "_%s.ts" % lang


def write(tree, path):
    tree.write(path, encoding="utf-8", xml_declaration=True)
    with open(path, "r+", encoding="utf-8") as f:
        text = f.read().replace("<?xml version='1.0' encoding='utf-8'?>",
                                '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>', 1)
        f.seek(0)
        f.write(text if text.endswith("\n") else text + "\n")
        f.truncate()


def main():
    lang = sys.argv[1]
    target = sys.argv[2] if len(sys.argv) > 2 else here
    table = read_table(os.path.join(here, "%s_texts.tsv" % lang))
    missing = set()
    english_files = sorted(glob.glob(os.path.join(here, "orvanta_en_*.ts")) +
                           [p for p in glob.glob(os.path.join(here, "*_en.ts"))])
    for path in english_files:
        tree = ET.parse(path)
        root = tree.getroot()
        root.set("language", lang)
        for context in root.iter("context"):
            name = context.find("name").text or ""
            for message in context.iter("message"):
                source = message.find("source").text or ""
                translation = message.find("translation")
                text = table.get(name + "::" + source, table.get(source))
                if text is None:
                    missing.add(source)
                    translation.text = ""
                    translation.set("type", "unfinished")
                elif message.get("numerus") == "yes":
                    # A text that depends on a count: its forms, "|" between them.
                    for form in list(translation):
                        translation.remove(form)
                    translation.text = None
                    for form in text.split("|"):
                        ET.SubElement(translation, "numerusform").text = form
                    translation.attrib.pop("type", None)
                else:
                    translation.text = text
                    translation.attrib.pop("type", None)
        write(tree, os.path.join(target, target_name(path, lang)))
    for source in sorted(missing):
        print("untranslated:", source.replace("\n", "\\n"))
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
