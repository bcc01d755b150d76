#!/usr/bin/env python3
"""Fails when product code opens a file any other way than through
libs/safefile, the one door that refuses what is no regular file, never
waits on a pipe, bounds every read and saves only whole files.

Usage: check_file_doors.py <top of the tree>

Looks at the C++ sources under app/, libs/ and common/ for the ways Qt and
the C and C++ libraries open a path: QFile/QTemporaryFile open(),
QFile::copy(), QSaveFile, QSettings on a file, QuaZip or JlCompress on a
path, std::fstream, fopen(), open(), QImage/QPixmap/QImageReader/QImageWriter
on a path and their load() and save(). A use that stays is listed below in
ALLOWED with its reason; a line whose path is a Qt resource (":/...") is a
file compiled into the program.
"""
import pathlib
import re
import sys

# (file, the text of the line that may stay, why). The text is looked for in
# the line as it stands, so that an edit of the line asks for a new look.
ALLOWED = [
    # The door itself.
    ("libs/safefile/safefile.cpp", "", "the door: every other open goes through it"),
    ("libs/safefile/safefile.h", "", "the door's declarations"),
    ("libs/safefile/safepicture.h", "", "the door for pictures: only Qt resources are read by Qt itself"),
    # Qt resources named by constants or helpers of their own.
    ("libs/controls/custommessagebox.cpp", "QPixmap(QLatin1String(k", "the icons are Qt resources (kQuestionIcon ...)"),
    ("app/orvanta/hotbackup/hotbackupitems.cpp", ".load(kDir + QStringLiteral(", "kDir is a Qt resource folder"),
    ("libs/controls/cabinetbutton.cpp", 'image("tovel/', "image() names a Qt resource"),
    ("libs/screencanvas/specialisedcabinetitems.cpp", "QImage(QLatin1String(large ? m_largeImage : m_smallImage))",
     "the pictures are Qt resources given as constants by the item types"),
    ("common/readfiletostring.h", "if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {",
     "style sheets: Qt resources and the program's own installed files, never a path a user names"),
    # Where Qt may not run.
    ("libs/crashhandler/qtsystemexceptionhandler.cpp", "::open(g_reportFile, O_CREAT | O_WRONLY | O_TRUNC | O_CLOEXEC, 0600)",
     "the crash report, written from the signal handler where only system calls are safe"),
    # Working copies the writer made itself.
    ("libs/serializer/serializetoxml.cpp", "if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)",
     "working copies in a private temporary folder (safe writes off); mayReplace() is checked first"),
    ("libs/serializer/serializetoxml.cpp", "if (!file.open(QIODevice::ReadWrite) || !file.seek(m_lastRootEnd))",
     "appends to the file this writer wrote itself, unchanged since (same size and time)"),
    ("app/orvanta/cabinetlib/cabinetarchive.cpp", "if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))",
     "a new entry in a fresh private folder of the extraction; NewOnly never opens what is there"),
    ("app/orvanta/project/zipfolder.cpp", "if (out.exists() || !out.open(QIODevice::WriteOnly)) {",
     "a new entry in the fresh private folder of the unpacking; what is there is refused"),
    ("app/orvanta/cabinetlib/cabinetarchive.cpp", "return JlCompress::compressDir(zipPath, folder, false);",
     "packs the program's own working folder into a new file of the caller's temporary folder"),
    ("libs/monitorwatch/signalfiles.cpp", "file.read(MaxSignalBytes)",
     "a signal file's bound is 4096 bytes: the buffer costs no more than a page"),
]

# Ways of opening a path. Each is a regular expression on one line.
PATTERNS = [
    ("QSaveFile", re.compile(r"\bQSaveFile\b")),
    ("QSettings on a file", re.compile(r"QSettings::IniFormat|\bQSettings\s+\w+\s*\(\s*[^)\s]")),
    ("QuaZip on a path", re.compile(r"\bQuaZip\s+\w+\s*\(\s*[^&\s)]|new\s+QuaZip\s*\(\s*[^&\s)]|\bJlCompress::")),
    ("std::fstream", re.compile(r"\bstd::(i|o)?fstream\b")),
    ("fopen", re.compile(r"\b(fopen|freopen|fdopen)\s*\(")),
    ("open()", re.compile(r"(?<![\w.>])::open\s*\(")),
    ("QFile::copy", re.compile(r"\bQFile::copy\s*\(")),
    ("a picture on a path", re.compile(
        r"\b(QImage|QPixmap|QImageReader|QImageWriter)\s*(\w+\s*)?\(\s*"
        r"(?!\)|\d|QSize|width|height|size|QImage::|&|\w+\.size|const\b|int\b|bool\b)[^)]")),
    # QIODevice::read(n) makes a buffer of n bytes before it reads: sized by
    # the format's bound, a 1 KB file costs the bound (SafeFile::readAtMost
    # grows with the file instead).
    ("a read sized by its bound", re.compile(
        r"(\.|->)\s*read\s*\(\s*(\w+::)*(k?Max|max)\w*\s*(\+\s*1\s*)?\)")),
    ("QFile open", None),  # found by the declared names below
    ("load() or save() of a picture", None),
]

# QTemporaryFile opens a new file of its own, made with a name nobody else
# knows; it is not looked for.
# QTemporaryFile opens a new file of its own, made with a name nobody else
# knows; it is not looked for.
# A picture made from a size, from data or from another picture.
PICTURE_OK = re.compile(r"\(\s*(\)|\d|QSize|qMax\(|width\(|height\(|size|\w+\.size\(\)|image\b|m_\w*[iI]mage\b|"
                        r"QImage::|QPixmap::|\w+\s*,\s*\w+\s*,\s*QImage::)")
OPEN_CALL = re.compile(r"\b(\w+)\s*(\.|->)\s*open\s*\(")
# A picture saved into or loaded from a device is no path.
LOAD_CALL = re.compile(r"\b(\w+)\s*(\.|->)\s*(load|save)\s*\(\s*(?!&)")


def declared_type(name, lines, number, header):
    """The type of the variable name as declared before line number (or in
    the class's header): the word before its name."""
    declaration = re.compile(r"\b([A-Za-z_]\w*)\s*[*&]?\s*\b%s\s*[({;=,)]" % re.escape(name))
    for line in reversed(lines[:number]):
        match = declaration.search(line)
        if match and match.group(1) not in ("return", "else", "new", "delete", "if", "while"):
            return match.group(1)
    match = declaration.search(header)
    return match.group(1) if match else ""


def sources(top):
    for area in ("app", "libs", "common"):
        for path in sorted((top / area).rglob("*")):
            if path.suffix in (".cpp", ".h") and path.is_file():
                yield path


USED = set()


def allowed(relative, line):
    # Programs run at build time write generated sources into the build tree.
    if "/tools/" in relative:
        return True
    for index, (name, text, _) in enumerate(ALLOWED):
        if name == relative and (not text or text in line):
            USED.add(index)
            return True
    return False


def findings(top):
    found = []
    for path in sources(top):
        relative = path.relative_to(top).as_posix()
        text = path.read_text(encoding="utf-8", errors="replace")
        lines = text.split("\n")
        header_path = path.with_suffix(".h")
        header = header_path.read_text(encoding="utf-8", errors="replace") if header_path.exists() else ""
        for number, line in enumerate(lines, 1):
            stripped = line.strip()
            if stripped.startswith("//") or stripped.startswith("*") or stripped.startswith("#include"):
                continue
            kinds = []
            for kind, pattern in PATTERNS:
                if pattern is None:
                    continue
                match = pattern.search(line)
                if not match:
                    continue
                if kind == "a picture on a path" and PICTURE_OK.match(line, line.index("(", match.start())):
                    continue
                kinds.append(kind)
            for match in OPEN_CALL.finditer(line):
                if declared_type(match.group(1), lines, number, header) in ("QFile", "QSaveFile"):
                    kinds.append("QFile open")
            if re.search(r"QFile\s*\([^)]*\)\s*\.open\s*\(", line):
                kinds.append("QFile open")
            for match in LOAD_CALL.finditer(line):
                if declared_type(match.group(1), lines, number, header) in ("QImage", "QPixmap"):
                    kinds.append("load() or save() of a picture")
            if not kinds:
                continue
            # A Qt resource is compiled into the program.
            if '":/' in line or "(\":/" in line or "QLatin1String(k" in line and ":/" in line:
                continue
            if allowed(relative, line):
                continue
            found.append("%s:%d: %s: %s" % (relative, number, ", ".join(kinds), stripped))
    return found


def main():
    top = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    found = findings(top)
    # An entry that allows nothing any more goes, so that the list stays short.
    found += ["stale entry of ALLOWED: %s: %s" % (name, text) for index, (name, text, _) in enumerate(ALLOWED)
              if text and index not in USED]
    for line in found:
        print(line)
    if found:
        print("\n%d file opens outside libs/safefile: open the file through SafeFile "
              "(openForReading with the format's bound, readFile, readAtMost, writeFile, Writer, IniFile), "
              "or list the line in ALLOWED with its reason." % len(found))
        return 1
    print("every file open of app/, libs/ and common/ goes through libs/safefile "
          "(%d lines allowed by name)" % len(ALLOWED))
    return 0


if __name__ == "__main__":
    sys.exit(main())
