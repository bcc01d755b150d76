#include "harnesses.h"
#include "linkcodec.h"
#include "packagerequest.h"
#include "requestbounds.h"

#include <QByteArray>
#include <QString>

#include <cstdlib>

namespace {

// A package of each kind as the reader starts from.
template <class Package>
struct Blank
{
    Package package;
};

// The memory write has no default constructor.
template <>
struct Blank<PackageRequestWriteMemData>
{
    PackageRequestWriteMemData package{QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0, QString(), false, 0, 0};
};

// The text forms are not virtual: each kind is read through its own type.
template <class Package>
void readText(bool reply, const QString &text)
{
    Blank<Package> blank;
    Package &package = blank.package;
    const bool accepted = reply ? package.unPackageReply(text) : package.unPackageRequest(text);
    if (!accepted)
        return;
    // What was accepted must write again.
    if (reply)
        package.makePackageReply();
    else
        package.makePackageRequest();
    QPartInfo part;
    for (int i = 0; i < qMin(package.getPartCount(), 4); ++i) {
        part.partIndex = i;
        package.getPartInfo(&part);
    }
}

// A request as the device server takes it: read, then judged by its table
// of bounds. What it takes holds each number as the text asked it, within
// its row's range: no field was cut to its width.
template <class Package>
void serverTakes(MessageIDs id, const QString &text)
{
    Blank<Package> blank;
    Package &package = blank.package;
    if (!package.unPackageRequest(text))
        return;
    const QByteArray bytes = text.toLatin1();
    if (!RequestBounds::refusal(int(id), bytes).isEmpty())
        return;
    const QStringList fields = text.split(QLatin1Char(','));
    for (const RequestBounds::Row &row : RequestBounds::rows()) {
        if (row.message != int(id) || !row.taken || row.position >= fields.size())
            continue;
        const qint64 value = row.taken(package);
        if (value < row.lowest || value > row.highest || value != fields.at(row.position).toLongLong())
            std::abort();
    }
}

template <class Package>
void readBytes(bool reply, const QByteArray &bytes, int start)
{
    Blank<Package> blank;
    Package &package = blank.package;
    int consumed = 0;
    bool full = false;
    const bool accepted = reply ? package.UnPackageReply(bytes, start, &consumed, &full)
                                : package.UnPackageRequest(bytes, start, &consumed);
    if (!accepted)
        return;
    if (reply)
        package.MackPackageReply(full);
    else
        package.MackPackageRequest();
}

} // namespace

// The first byte picks the kind and request or reply; the rest is the text.
int fuzzOnePackageText(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const bool reply = data[0] & 0x80;
    const QString text = QString::fromLatin1(reinterpret_cast<const char *>(data + 1), int(size - 1));
    switch ((data[0] & 0x7F) % 7) {
    case 0: readText<PackageBase>(reply, text); break;
    case 1: readText<PackageRequestReadData>(reply, text); break;
    case 2: readText<PackageRequestReadFile>(reply, text); break;
    case 3: readText<PackageRequestReadMemData>(reply, text); break;
    case 4: readText<PackageRequestWriteData>(reply, text); break;
    case 5: readText<PackageRequestWriteFile>(reply, text); break;
    default: readText<PackageRequestWriteMemData>(reply, text); break;
    }
    if (!reply) {
        switch ((data[0] & 0x7F) % 7) {
        case 1: serverTakes<PackageRequestReadData>(MessageIDs::requestReadData, text); break;
        case 2: serverTakes<PackageRequestReadFile>(MessageIDs::requestReadFile, text); break;
        case 3: serverTakes<PackageRequestReadMemData>(MessageIDs::requestReadMemData, text); break;
        case 4: serverTakes<PackageRequestWriteData>(MessageIDs::requestWriteData, text); break;
        case 5: serverTakes<PackageRequestWriteFile>(MessageIDs::requestWriteFile, text); break;
        case 6: serverTakes<PackageRequestWriteMemData>(MessageIDs::requestWriteMemData, text); break;
        default: break;
        }
    }
    return 0;
}

// The first byte picks the kind, request or reply and a start offset; the
// rest is the byte form.
int fuzzOnePackageBytes(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const bool reply = data[0] & 0x80;
    const int start = (data[0] >> 3) & 0x0F;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), int(size - 1));
    switch ((data[0] & 0x07) % 7) {
    case 0: readBytes<PackageBase>(reply, bytes, start); break;
    case 1: readBytes<PackageRequestReadData>(reply, bytes, start); break;
    case 2: readBytes<PackageRequestReadFile>(reply, bytes, start); break;
    case 3: readBytes<PackageRequestReadMemData>(reply, bytes, start); break;
    case 4: readBytes<PackageRequestWriteData>(reply, bytes, start); break;
    case 5: readBytes<PackageRequestWriteFile>(reply, bytes, start); break;
    default: readBytes<PackageRequestWriteMemData>(reply, bytes, start); break;
    }
    return 0;
}
