#pragma once

// Builds ZIP files entry by entry, hostile ones included.

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/stat.h>

class ArchiveBuilder
{
public:
    explicit ArchiveBuilder(const QString &path) : m_zip(path) { m_ok = m_zip.open(QuaZip::mdCreate); }
    ~ArchiveBuilder() { close(); }

    ArchiveBuilder &add(const QString &name, const QByteArray &data, quint32 unixMode = 0100644)
    {
        QuaZipNewInfo info(name);
        info.externalAttr = unixMode << 16;
        QuaZipFile file(&m_zip);
        m_ok = m_ok && file.open(QIODevice::WriteOnly, info);
        m_ok = m_ok && file.write(data) == data.size();
        file.close();
        return *this;
    }

    bool close()
    {
        if (m_zip.isOpen())
            m_zip.close();
        return m_ok && m_zip.getZipError() == ZIP_OK;
    }

    // Sets the uncompressed size that the local header and the central
    // directory declare for every entry.
    static bool declareSize(const QString &path, quint32 size)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite))
            return false;
        QByteArray bytes = file.readAll();
        auto put = [&bytes](int at, quint32 value) {
            for (int i = 0; i < 4; ++i)
                bytes[at + i] = char((value >> (8 * i)) & 0xff);
        };
        for (int i = 0; i + 30 < bytes.size(); ++i) {
            if (bytes.mid(i, 4) == QByteArray("PK\x03\x04", 4))
                put(i + 22, size);
            else if (bytes.mid(i, 4) == QByteArray("PK\x01\x02", 4))
                put(i + 24, size);
        }
        file.seek(0);
        return file.write(bytes) == bytes.size();
    }

private:
    QuaZip m_zip;
    bool m_ok = false;
};
