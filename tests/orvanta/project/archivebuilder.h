/*
 * Writes archives through QuaZip in two ways: ordinary data that QuaZip compresses itself, and
 * runs of zeros handed over already deflated. One success flag starts with the result of opening
 * the archive, collects the result of each entry and is reported by close(), so calls can be
 * chained and checked once at the end. The static size functions work on the finished file and
 * patch its headers in place, so close() has to run before them.
 */
#pragma once

// Builds ZIP files entry by entry, hostile ones included.

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <sys/stat.h>
#include <zlib.h>

class ArchiveBuilder
{
public:
    explicit ArchiveBuilder(const QString &path) : m_zip(path) { m_ok = m_zip.open(QuaZip::mdCreate); }
    ~ArchiveBuilder() { close(); }

    ArchiveBuilder &add(const QString &name, const QByteArray &data, quint32 unixMode = 0100644)
    {
        QuaZipNewInfo info(name);
        // The upper 16 bits of the external attributes hold the Unix mode; the default 0100644 is
        // a regular file, rw-r--r--.
        info.externalAttr = unixMode << 16;
        QuaZipFile file(&m_zip);
        m_ok = m_ok && file.open(QIODevice::WriteOnly, info);
        m_ok = m_ok && file.write(data) == data.size();
        file.close();
        return *this;
    }

    // An entry of size zero bytes, deflated once and kept, so that an
    // archive inflating to gigabytes is made in a moment.
    ArchiveBuilder &addZeros(const QString &name, quint32 size)
    {
        const Deflated &zeros = deflatedZeros(size);
        QuaZipNewInfo info(name);
        info.externalAttr = 0100644u << 16;
        info.uncompressedSize = size;
        QuaZipFile file(&m_zip);
        // Raw mode stores the bytes as they come, so the checksum and the uncompressed size have
        // to be supplied here.
        m_ok = m_ok && file.open(QIODevice::WriteOnly, info, nullptr, zeros.crc, Z_DEFLATED, Z_BEST_COMPRESSION, true);
        m_ok = m_ok && file.write(zeros.bytes) == zeros.bytes.size();
        file.close();
        return *this;
    }

    bool close()
    {
        // The destructor calls this again after an explicit close; the check makes the second call
        // do nothing.
        if (m_zip.isOpen())
            m_zip.close();
        return m_ok && m_zip.getZipError() == ZIP_OK;
    }

    // Sets the uncompressed size that the local header and the central
    // directory declare for every entry.
    static bool declareSize(const QString &path, quint32 size)
    {
        return declareSizes(path, {}, size);
    }

    // The same, entry by entry in the archive's order; entries past the
    // list declare `rest`.
    static bool declareSizes(const QString &path, const QList<quint32> &sizes, quint32 rest = 0)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite))
            return false;
        QByteArray bytes = file.readAll();
        auto put = [&bytes](int at, quint32 value) {
            for (int i = 0; i < 4; ++i)
                bytes[at + i] = char((value >> (8 * i)) & 0xff);
        };
        int local = 0;
        int central = 0;
        for (int i = 0; i + 30 < bytes.size(); ++i) {
            if (bytes.mid(i, 4) == QByteArray("PK\x03\x04", 4)) {
                // Bytes 22 to 25 of a local header hold the uncompressed size; in a central record
                // it is bytes 24 to 27.
                put(i + 22, sizes.value(local++, rest));
            } else if (bytes.mid(i, 4) == QByteArray("PK\x01\x02", 4)) {
                put(i + 24, sizes.value(central++, rest));
            }
        }
        file.seek(0);
        return file.write(bytes) == bytes.size();
    }

private:
    struct Deflated
    {
        quint32 size = 0;
        quint32 crc = 0;
        QByteArray bytes;
    };

    static const Deflated &deflatedZeros(quint32 size)
    {
        // One result is kept, so five entries of one size deflate once. A call with another size
        // overwrites what the reference shows.
        static Deflated cached;
        if (cached.size == size && !cached.bytes.isEmpty())
            return cached;
        cached = Deflated();
        cached.size = size;
        z_stream stream{};
        // Negative window bits give a bare deflate stream without the zlib header, as ZIP entries
        // hold it.
        if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK)
            return cached;
        const QByteArray chunk(1 << 20, '\0');
        QByteArray out(1 << 16, '\0');
        uLong crc = crc32(0L, Z_NULL, 0);
        quint32 left = size;
        int flush = Z_NO_FLUSH;
        do {
            const uInt in = uInt(qMin<quint32>(left, quint32(chunk.size())));
            crc = crc32(crc, reinterpret_cast<const Bytef *>(chunk.constData()), in);
            left -= in;
            flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
            stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(chunk.constData()));
            stream.avail_in = in;
            // A full output buffer may mean that more is pending, so deflate runs until it leaves
            // room.
            do {
                stream.next_out = reinterpret_cast<Bytef *>(out.data());
                stream.avail_out = uInt(out.size());
                deflate(&stream, flush);
                cached.bytes.append(out.constData(), out.size() - int(stream.avail_out));
            } while (stream.avail_out == 0);
        } while (flush != Z_FINISH);
        deflateEnd(&stream);
        cached.crc = quint32(crc);
        return cached;
    }

    QuaZip m_zip;
    bool m_ok = false;
};
