#!/usr/bin/env python3
"""The file-door check on a small tree of its own: every way of opening a
path is reported, with its line, and what opens no path is not."""
import pathlib
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_file_doors  # noqa: E402

# Lines that open a path some other way than through libs/safefile.
OPENS = [
    "    QFile file(path);\n    if (!file.open(QIODevice::ReadOnly))",
    "    QFile(path).open(QIODevice::WriteOnly);",
    "    QSaveFile out(path);",
    "    QSettings settings(path, QSettings::IniFormat);",
    "    QuaZip zip(path);",
    "    JlCompress::extractDir(path, folder);",
    "    std::ifstream in(name);",
    "    FILE *f = fopen(name, \"r\");",
    "    const int fd = ::open(name, O_RDONLY);",
    "    QFile::copy(from, to);",
    "    const QImage image(path);",
    "    label->setPixmap(QPixmap(folder + \"/logo.png\"));",
    "    QImage picture;\n    picture.load(path);",
    "    const QByteArray json = file.read(maxConfigFileSize + 1);",
    "    m_data = device->read(Limits::MaxProgramBytes);",
]

# Lines that open no path a user names.
CLEAN = [
    "    QImage image(QSize(4, 4), QImage::Format_RGB32);",
    "    QPixmap icon(\":/Resource/icon.png\");",
    "    QFile file;\n    if (!SafeFile::openForReading(&file, path, 1024))",
    "    QBuffer buffer(&bytes);\n    buffer.open(QIODevice::ReadOnly);",
    "    // QFile file(path); file.open(QIODevice::ReadOnly) in a comment",
    "    QImage copy(image);",
    "    const QByteArray chunk = in.read(1024 * 1024);",
    "    const QByteArray bytes = in.read(qMin<qint64>(in.size(), MaxFileSize) + 1);",
    "    const QByteArray bytes = SafeFile::readAtMost(&file, kMaxFileSize);",
]


def run(lines):
    with tempfile.TemporaryDirectory() as top:
        folder = pathlib.Path(top) / "libs" / "sample"
        folder.mkdir(parents=True)
        for area in ("app", "common"):
            (pathlib.Path(top) / area).mkdir()
        for number, line in enumerate(lines):
            (folder / ("case%d.cpp" % number)).write_text("void f()\n{\n%s\n}\n" % line, encoding="utf-8")
        check_file_doors.USED.clear()
        found = check_file_doors.findings(pathlib.Path(top))
        return {int(entry.split("/case")[1].split(".cpp")[0]) for entry in found}


def main():
    failures = []
    reported = run(OPENS)
    failures += ["not reported: %s" % OPENS[i].strip() for i in range(len(OPENS)) if i not in reported]
    reported = run(CLEAN)
    failures += ["reported although it opens no path: %s" % CLEAN[i].strip() for i in sorted(reported)]
    for failure in failures:
        print(failure)
    if failures:
        return 1
    print("%d ways of opening a path reported, %d clean lines left alone" % (len(OPENS), len(CLEAN)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
