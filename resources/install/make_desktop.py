#!/usr/bin/env python3
"""Writes the desktop entry orvanta.desktop with its name, generic name,
comment and keywords in every language the programs are translated into,
from the same tables as the programs' texts: the Chinese source texts below,
their translations in resources/translations/<lang>_texts.tsv (en_texts.tsv
for English) and the domain's terms in glossary.tsv.
Usage: make_desktop.py [--check]  (--check: exit 1 when the entry differs
from what the tables give, naming the lines)."""
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
tables = os.path.join(here, "..", "translations")

NAME = "Orvanta"
GENERIC_NAME = "LED显示屏配置"
COMMENT = "配置和监控LED显示屏"
# Glossary terms a user may type to find the program.
KEYWORDS = ["显示屏", "发送卡", "接收卡", "箱体", "亮度", "色温", "固件"]
# Locale suffix of the entry, table language; English is the entry's default.
LANGUAGES = [("", "en"), ("zh_CN", "zh"), ("fr", "fr"), ("de", "de"), ("es", "es"), ("ru", "ru")]
GLOSSARY_COLUMNS = {"en": 1, "fr": 2, "de": 3, "es": 4, "ru": 5}


def read_table(lang):
    table = {}
    with open(os.path.join(tables, "%s_texts.tsv" % lang), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line and not line.startswith("#") and "\t" in line:
                source, text = line.split("\t", 1)
                table.setdefault(source, text)
    return table


def read_glossary():
    terms = {}
    with open(os.path.join(tables, "glossary.tsv"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                columns = line.split("\t")
                terms[columns[0]] = columns
    return terms


def entry():
    glossary = read_glossary()
    lines = ["[Desktop Entry]", "Type=Application"]
    localized = {"Name": [], "GenericName": [], "Comment": [], "Keywords": []}
    for suffix, lang in LANGUAGES:
        key = "[%s]" % suffix if suffix else ""
        if lang == "zh":
            texts = (GENERIC_NAME, COMMENT, KEYWORDS)
        else:
            table = read_table(lang)
            missing = [t for t in (GENERIC_NAME, COMMENT) if t not in table]
            if missing:
                raise SystemExit("%s_texts.tsv lacks %s" % (lang, ", ".join(missing)))
            words = [glossary[term][GLOSSARY_COLUMNS[lang]].split("|")[0] for term in KEYWORDS]
            texts = (table[GENERIC_NAME], table[COMMENT], words)
        localized["Name"].append("Name%s=%s" % (key, NAME))
        localized["GenericName"].append("GenericName%s=%s" % (key, texts[0]))
        localized["Comment"].append("Comment%s=%s" % (key, texts[1]))
        localized["Keywords"].append("Keywords%s=%s;" % (key, ";".join(["LED"] + list(texts[2]))))
    for field in ("Name", "GenericName", "Comment", "Keywords"):
        lines += localized[field]
    lines += ["Exec=Orvanta", "Icon=orvanta", "Terminal=false", "Categories=Utility;Engineering;",
              "StartupNotify=true"]
    return "\n".join(lines) + "\n"


def main():
    path = os.path.join(here, "orvanta.desktop")
    wanted = entry()
    if "--check" in sys.argv[1:]:
        with open(path, encoding="utf-8") as f:
            have = f.read()
        if have != wanted:
            have_lines, wanted_lines = set(have.splitlines()), set(wanted.splitlines())
            for line in wanted.splitlines():
                if line not in have_lines:
                    print("orvanta.desktop lacks: %s" % line)
            for line in have.splitlines():
                if line not in wanted_lines:
                    print("orvanta.desktop has instead: %s" % line)
            print("run resources/install/make_desktop.py")
            return 1
        return 0
    with open(path, "w", encoding="utf-8") as f:
        f.write(wanted)
    return 0


if __name__ == "__main__":
    sys.exit(main())
