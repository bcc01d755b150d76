#!/usr/bin/env python3
"""Fails when product code opens a file any other way than through
libs/safefile, the one door that refuses what is no regular file, never
waits on a pipe, bounds every read and saves only whole files.

Usage: check_file_doors.py <top of the tree>

Looks at the C++ sources under app/, libs/ and common/ for the ways Qt and
the C and C++ libraries open a path: open() of a QFile (a variable, a
member declared in any header the source includes, one made with new,
std::make_unique or held by a smart pointer), QFile::copy(), QSaveFile,
QSettings on a file, QuaZip or JlCompress on a path, std::fstream, fopen(),
open() and openat() (qualified or not), std::filesystem::copy_file(),
QImage/QPixmap/QImageReader/QImageWriter/QIcon/QMovie/QSvgRenderer on a
path and their load() and save(). A use that stays is listed below in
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
    ("app/orvanta/startup/startlistwidgets.cpp", "new QMovie(ListImages + ", "ListImages is a Qt resource folder"),
    ("app/orvanta/hotbackup/graphicalhotbackup.cpp", "QIcon(kTitleDir + ", "kTitleDir is a Qt resource folder"),
    ("app/orvanta/seam/preview/seamdatawidget.cpp", "new QMovie(loadingMoviePath(), ",
     "loadingMoviePath() names a Qt resource"),
    ("libs/monitorview/config/monitorconfigcommon.cpp", "QIcon(closeIconPath())", "closeIconPath() names a Qt resource"),
    ("libs/monitorview/screenmonitor/scrollwidgetcontent.cpp", "new QMovie(QString::fromLatin1(tileInfo[i].warningMovie))",
     "the tiles' animations are Qt resources of the table tileInfo"),
    ("libs/monitorview/screenmonitor/scrollwidgetcontent.cpp", "movie->setFileName(path);",
     "its callers pass the Qt resources of tileInfo and voltErrorMovie"),
    ("app/orvanta/shell/devicebtnitem.cpp", "m_renderer->load(m_currentPicture)",
     "the button's drawings are Qt resources set by DeviceControl"),
    ("libs/tovel/Widgets/MainBrowseWidget/BrowseInfoWidget/browseinfoconrtolwidget.cpp", "QIcon(m_playIcon)",
     "m_playIcon is a Qt resource set in the constructor"),
    ("libs/tovel/Widgets/MainBrowseWidget/BrowseInfoWidget/browseinfoconrtolwidget.cpp", "QIcon(m_pauseIcon)",
     "m_pauseIcon is a Qt resource set in the constructor"),
    ("app/orvanta/hotbackup/hotbackupguiderwidget.cpp", "m_movie->setFileName(kGifDir + ",
     "kGifDir is a Qt resource folder"),
    ("app/orvanta/cabinetlib/addcabinetform.cpp", 'return QIcon(Startup::programFolder() + ', "the installed window icon"),
    ("app/orvanta/cabinetlib/createprojectform.cpp", 'setWindowIcon(QIcon(Startup::programFolder() + ',
     "the installed window icon"),
    ("libs/tovel/Widgets/MainBrowseWidget/BrowseInfoWidget/browseinfoconrtolwidget.cpp", "BtnState(QIcon(path), toolTip)",
     "the video sources' pictures are Qt resources of libs/controls/videosourcetable"),
    # The program's own installed icon for a window: never a path a user names.
    ("app/orvanta/mainwindow/addofflinedevicesdialog.cpp", 'setWindowIcon(QIcon(InstallPaths::dataPath(', "the installed window icon"),
    ("app/orvanta/panels/advancedsettingsdialog.cpp", 'setWindowIcon(QIcon(InstallPaths::dataPath(', "the installed window icon"),
    ("app/orvanta/startup/devicesmacthing.cpp", 'setWindowIcon(QIcon(Startup::programFolder() + ', "the installed window icon"),
    ("libs/startup/loadingdialog.cpp", 'setWindowIcon(QIcon(folder + QStringLiteral("/Resource/image/Orvanta.ico")))',
     "the installed window icon"),
    ("libs/controls/custommessagebox.cpp", "setWindowIcon(QIcon(logo));", "the installed logo, as the window icon"),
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
    ("open()", re.compile(r"(?<![\w.>])::open(at)?\s*\(")),
    # Unqualified, as the C library's: told by its flags.
    ("open()", re.compile(r"(?<![\w.>:])open(at)?\s*\([^;]*\bO_(RDONLY|WRONLY|RDWR|CREAT|APPEND|TRUNC)\b")),
    ("QSettings on a file", re.compile(r"\bnew\s+QSettings\s*\(\s*[^)\s]")),
    ("std::filesystem copy", re.compile(r"\bfilesystem::copy(_file)?\s*\(")),
    ("QFile::copy", re.compile(r"\bQFile::copy\s*\(")),
    ("a picture on a path", re.compile(
        r"\b(QImage|QPixmap|QImageReader|QImageWriter)\s*(\w+\s*)?\(\s*"
        r"(?!\)|\d|QSize|width|height|size|QImage::|&|\w+\.size|const\b|int\b|bool\b)[^)]")),
    # QIODevice::read(n) makes a buffer of n bytes before it reads: sized by
    # the format's bound, a 1 KB file costs the bound (SafeFile::readAtMost
    # grows with the file instead).
    ("a read sized by its bound", re.compile(
        r"(\.|->)\s*read\s*\(\s*(\w+::)*(k?Max|max)\w*\s*(\+\s*1\s*)?\)")),
    # An icon, an animation or a drawing read from a path; one made from a
    # picture, a device or nothing opens none.
    ("a picture on a path", re.compile(
        r"\b(QIcon|QMovie|QSvgRenderer)\s*(\w+\s*)?\(\s*"
        r"(?!\)|this\b|&|QPixmap|QImage|QIcon::|QString\(\)|\w*[pP]ixmap\b|\w*[iI]mage\b|picture\b|dot\b|icon\b|"
        r"parent\b|const\b|int\b|bool\b)[^)]")),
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
LOAD_CALL = re.compile(r"\b(\w+)\s*(\.|->)\s*(load|save|setFileName)\s*\(\s*(?!&)")
# A type held by a pointer that owns it: QScopedPointer<QFile>, std::unique_ptr<QFile>, ...
HELD = r"(?:QScopedPointer|QSharedPointer|QPointer|std::unique_ptr|std::shared_ptr)\s*<\s*(\w+)\s*>"


def declared_type(name, lines, number, header):
    """The type of the variable name as declared before line number (or in
    the headers the source includes): the word before its name, the type a
    smart pointer holds, or what new or std::make_unique made for it."""
    word = re.escape(name)
    forms = [
        re.compile(r"\b%s\s*(?:=|\(|\{)\s*new\s+(\w+)" % word),
        re.compile(r"\b%s\s*(?:=|\(|\{)\s*(?:std::make_unique|std::make_shared|QSharedPointer<\w+>::create)\s*<\s*(\w+)" % word),
        re.compile(HELD + r"\s*\b%s\s*[({;=,)]" % word),
        re.compile(r"\b([A-Za-z_]\w*)\s*[*&]?\s*\b%s\s*[({;=,)]" % word),
    ]
    for text in list(reversed(lines[:number])) + header.split("\n"):
        for form in forms:
            match = form.search(text)
            if match and match.group(1) not in ("return", "else", "new", "delete", "if", "while", "auto"):
                return match.group(1)
    return ""


def sources(top):
    for area in ("app", "libs", "common"):
        for path in sorted((top / area).rglob("*")):
            if path.suffix in (".cpp", ".h") and path.is_file():
                yield path


USED = set()


def included_headers(path, text, top):
    """The class's own header and every header of the tree the source
    includes by name, as one text: a member may be declared in any."""
    names = [path.with_suffix(".h").name] + re.findall(r'#include\s+"([^"]+)"', text)
    found = []
    for name in names:
        for candidate in (path.parent / name, ) + tuple(HEADERS.get(pathlib.PurePath(name).name, ())):
            if candidate.is_file() and candidate != path and candidate not in found:
                found.append(candidate)
                break
    return "\n".join(p.read_text(encoding="utf-8", errors="replace") for p in found)


HEADERS = {}


def allowed(relative, line):
    # Programs run at build time (tools/make*, tools/gen*) write generated
    # sources into the build tree; anything else in a tools folder is product.
    if re.search(r"/tools/(make|gen)[^/]*$", relative):
        return True
    for index, (name, text, _) in enumerate(ALLOWED):
        if name == relative and (not text or text in line):
            USED.add(index)
            return True
    return False


def findings(top):
    found = []
    HEADERS.clear()
    for path in sources(top):
        if path.suffix == ".h":
            HEADERS.setdefault(path.name, []).append(path)
    for path in sources(top):
        relative = path.relative_to(top).as_posix()
        text = path.read_text(encoding="utf-8", errors="replace")
        lines = text.split("\n")
        header = included_headers(path, text, top)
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
                if declared_type(match.group(1), lines, number, header) in ("QImage", "QPixmap", "QMovie",
                                                                             "QSvgRenderer"):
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
