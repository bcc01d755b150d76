#pragma once

// Saving and reading the programs' own files.
//
// A save goes to a file beside the target, unbuffered, so that a write the
// disk refuses (no space, a file-size limit, a quota) fails at once instead
// of in a flush after which the file would still be renamed over the old
// one. The old file is replaced only after the new one is complete and
// synced; on any failure it stays byte for byte. A target that exists and is
// not a regular file (a folder, a device, a pipe or a socket, also at the end
// of a symbolic link) is never replaced.
//
// Reads open only regular files, without blocking on a pipe.
//
// Reasons are texts for the user (translated, context "SafeFile"), naming
// the file and what to do next.

#include "safefile_export.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <QVariantMap>

class QFile;
class QIODevice;
class QSettings;
class QTemporaryDir;

namespace SafeFile {

class SAFEFILE_EXPORT Writer
{
public:
    explicit Writer(const QString &path);
    ~Writer();
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    // Refuses a target that is not a regular file or that cannot be written.
    bool open();
    // The mode the new file gets in place of the old file's.
    bool setPermissions(QFileDevice::Permissions permissions);
    // Every write either lands whole or fails the save.
    bool write(const QByteArray &bytes);
    // Syncs and renames over the old file; false keeps the old file.
    bool commit();
    void cancel();

    QString path() const { return m_path; }
    QString reason() const { return m_reason; }

private:
    bool failWith(int error);

    QString m_path;
    QSaveFile m_file;
    QString m_reason;
    bool m_failed = false;
};

// Writes bytes to path as a whole.
SAFEFILE_EXPORT bool writeFile(const QString &path, const QByteArray &bytes, QString *reason = nullptr);

// Opens path for reading when it is a regular file (or a link to one).
SAFEFILE_EXPORT bool openForReading(QFile *file, const QString &path, QString *reason = nullptr);
// The same, refusing a file larger than maxBytes, the most its format allows.
SAFEFILE_EXPORT bool openForReading(QFile *file, const QString &path, qint64 maxBytes, QString *reason = nullptr);

// Reads a regular file whole.
SAFEFILE_EXPORT bool readFile(const QString &path, QByteArray *bytes, QString *reason = nullptr);
// Reads a regular file of at most maxBytes whole; never more than that
// lands in memory, also when the file grows while it is read.
SAFEFILE_EXPORT bool readFile(const QString &path, QByteArray *bytes, qint64 maxBytes, QString *reason = nullptr);
// At most maxBytes + 1 bytes of device from where it stands (the one past
// the bound tells a source that is too large). The buffer grows with what
// the device gives: a small file never costs the bound's worth of memory.
SAFEFILE_EXPORT QByteArray readAtMost(QIODevice *device, qint64 maxBytes);

// Opens path for appending (a log), made when missing; a pipe, a device or
// a folder in its place is refused, and a pipe never stops the program.
SAFEFILE_EXPORT bool openForAppending(QFile *file, const QString &path, QString *reason = nullptr);

// Copies a regular file of at most maxBytes to target as writeFile() saves.
SAFEFILE_EXPORT bool copyFile(const QString &source, const QString &target, qint64 maxBytes,
                              QString *reason = nullptr);

// Moves a file that could not be read out of the way of the next save, by a
// rename beside it (no room needed on the disk) to path + ".unreadable", or
// ".unreadable.2", ... when an earlier one is there (that one stays). The
// new path, or empty when the file could not be moved.
SAFEFILE_EXPORT QString moveAside(const QString &path);

// A file of ours that could not be read: moved aside whole before a save
// writes the defaults over it, and told to the user once. Where it cannot be
// moved it stays, and nothing may be written over it.
class SAFEFILE_EXPORT DamagedFile
{
public:
    // Moves path aside; true when it went (keptAs() names the new place).
    bool keep(const QString &path);
    // The file and where it went, once: false after the first call or when
    // nothing was damaged.
    bool take(QString *file, QString *keptAs);
    // The damaged file stayed at path: a save there must not replace it.
    bool holds(const QString &path) const { return m_held && path == m_file; }
    QString file() const { return m_file; }
    QString keptAs() const { return m_keptAs; }

private:
    QString m_file;
    QString m_keptAs;
    bool m_toTell = false;
    bool m_held = false;
};

// An INI file (QSettings' format) of at most maxBytes as keys and values;
// an absent file gives no keys and true.
SAFEFILE_EXPORT bool readIni(const QString &path, qint64 maxBytes, QVariantMap *values, QString *reason = nullptr);
// Saves values as an INI file in QSettings' format, as writeFile() saves.
SAFEFILE_EXPORT bool writeIni(const QString &path, const QVariantMap &values, QString *reason = nullptr);
// The same two from and to memory: the keys and values an INI file's bytes
// hold, and the bytes writeIni() would save.
SAFEFILE_EXPORT bool iniValues(const QByteArray &bytes, QVariantMap *values, QString *reason = nullptr);
SAFEFILE_EXPORT bool iniText(const QVariantMap &values, QByteArray *bytes, QString *reason = nullptr);

// Settings kept in an INI file for as long as the object lives: QSettings
// works on a private copy, read from the file and saved to it here.
class SAFEFILE_EXPORT IniFile
{
public:
    // codec as QSettings::setIniCodec() takes it; none keeps its default.
    IniFile(const QString &path, qint64 maxBytes, const char *codec = nullptr);
    ~IniFile();
    IniFile(const IniFile &) = delete;
    IniFile &operator=(const IniFile &) = delete;

    // Reads the file; false (and no keys) when it cannot be read.
    bool load(QString *reason = nullptr);
    // Takes the keys of an INI file's bytes, as load() takes the file's.
    bool take(const QByteArray &bytes, QString *reason = nullptr);
    QSettings *settings() const { return m_settings; }
    // Saves the keys as they stand; false keeps the old file.
    bool save(QString *reason = nullptr);
    // The bytes save() would write.
    bool formatted(QByteArray *bytes, QString *reason = nullptr);

private:
    QString m_path;
    qint64 m_maxBytes;
    const char *m_codec;
    QTemporaryDir *m_folder;
    QSettings *m_settings;
};

// True when path does not exist or is a regular file (or a link to one);
// otherwise reason says why it may not be replaced. A link that leads
// nowhere is refused: a save would create a file where it points.
SAFEFILE_EXPORT bool mayReplace(const QString &path, QString *reason = nullptr);

// The user's text for a failed write of path with the system's error number.
SAFEFILE_EXPORT QString writeFailure(const QString &path, int error);

// The user's text for a save of path that failed without an error number:
// what stands in the file's place or what the folder shows (read-only, full,
// no right), else detail.
SAFEFILE_EXPORT QString saveFailure(const QString &path, const QString &detail);

} // namespace SafeFile
