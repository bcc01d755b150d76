#pragma once

#include "cabinetlib/managecabinets.h"
#include "programfolder.h"

#include <JlCompress.h>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPair>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// A private application-data folder and program folder for one test, and
// package files made on the spot.
namespace CabinetTest {

// The checks that no work folder is left behind count the temporary folder's
// entries, so each test program takes one of its own: test programs running
// side by side would otherwise see each other's work folders.
inline void useOwnTemporaryFolder()
{
    static QTemporaryDir own(QDir::temp().filePath(QStringLiteral("cabinettest-XXXXXX")));
    QVERIFY(own.isValid());
    qputenv("TMPDIR", QFile::encodeName(own.path()));
    QCOMPARE(QDir::tempPath(), own.path());
}

inline QByteArray pellXml(int width, int height)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ParsePell>\n  <Width>%1</Width>\n"
                          "  <Height>%2</Height>\n</ParsePell>\n")
        .arg(width)
        .arg(height)
        .toUtf8();
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A ZIP with the given entries, names taken as they are.
inline bool writeZip(const QString &path, const QList<QPair<QString, QByteArray>> &entries)
{
    QDir().mkpath(QFileInfo(path).path());
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const auto &entry : entries) {
        QuaZipFile out(&zip);
        if (!out.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.first)))
            return false;
        out.write(entry.second);
        out.close();
    }
    zip.close();
    return zip.getZipError() == 0;
}

// A package as the program writes one: "<base>.bin" and "<base>.xml".
inline bool writePackage(const QString &path, int width, int height)
{
    const QString base = QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0);
    return writeZip(path, {{base + QStringLiteral(".bin"), QByteArray("RCCB\0\0\0\0", 8)},
                           {base + QStringLiteral(".xml"), pellXml(width, height)}});
}

class Environment
{
public:
    Environment()
    {
        qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toUtf8());
        QDir().mkpath(programFolder());
        Startup::setProgramFolder(programFolder());
        ManageCabinets::destroyInstance();
    }
    ~Environment() { ManageCabinets::destroyInstance(); }

    QString programFolder() const { return root.filePath(QStringLiteral("program")); }
    QString path(const QString &relative) const { return root.filePath(relative); }
    QString cabinetFolder() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Cabinets/");
    }
    QString libraryFile() const { return cabinetFolder() + QStringLiteral("KivoManageCabinets.xml"); }
    void setQem(const QString &value)
    {
        writeFile(programFolder() + QStringLiteral("/ManufactureSupport.ini"),
                  QStringLiteral("IsSupportQEM=%1\n").arg(value).toUtf8());
    }
    // Loads the library again from its files.
    ManageCabinets *reload()
    {
        ManageCabinets::destroyInstance();
        return ManageCabinets::getInstance();
    }

    QTemporaryDir root;
};

} // namespace CabinetTest
