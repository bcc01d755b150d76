#include "requestbounds.h"

#include "linkcodec.h"
#include "packagerequest.h"

#include <cstring>
#include <limits>

namespace RequestBounds {

namespace {

constexpr int ReadData = int(MessageIDs::requestReadData);
constexpr int ReadFile = int(MessageIDs::requestReadFile);
constexpr int ReadMem = int(MessageIDs::requestReadMemData);
constexpr int WriteData = int(MessageIDs::requestWriteData);
constexpr int WriteFile = int(MessageIDs::requestWriteFile);
constexpr int WriteMem = int(MessageIDs::requestWriteMemData);
constexpr int Begin = int(MessageIDs::beginSpecialPackRequest);
constexpr qint64 IntMost = std::numeric_limits<int>::max();

qint64 serialOf(const PackageBase &r) { return r.getSerialNum(); }
qint64 deviceTypeOf(const PackageBase &r) { return r.getDeviceType(); }
qint64 scrOf(const PackageBase &r) { return r.getScrAddr(); }
qint64 desOf(const PackageBase &r) { return r.getDesAddr(); }
qint64 portOf(const PackageBase &r) { return r.getPortAddr(); }
qint64 scanBoardOf(const PackageBase &r) { return r.getScanBoardAddr(); }
qint64 highOf(const PackageBase &r) { return r.getHighAddr(); }
qint64 lowOf(const PackageBase &r) { return r.getLowAddr(); }
qint64 reservedOf(const PackageBase &r) { return r.getReserved2(); }
qint64 kindOf(const PackageBase &r) { return qint64(r.getPackageType()); }
qint64 timeoutOf(const PackageBase &r) { return r.getTimeout(); }
qint64 replyLengthOf(const PackageBase &r)
{
    auto *read = qobject_cast<const PackageRequestRead *>(&r);
    return read ? read->getReplyDataLength() : -1;
}
qint64 readTypeOf(const PackageBase &r)
{
    auto *read = qobject_cast<const PackageRequestRead *>(&r);
    return read ? qint64(read->getReadType()) : -1;
}
qint64 broadcastOf(const PackageBase &r)
{
    auto *write = qobject_cast<const PackageRequestWrite *>(&r);
    return write ? (write->bBroadcast() ? 1 : 0) : -1;
}
qint64 writeTypeOf(const PackageBase &r)
{
    auto *write = qobject_cast<const PackageRequestWrite *>(&r);
    return write ? qint64(write->writeType()) : -1;
}
qint64 dataLengthOf(const PackageBase &r)
{
    auto *write = qobject_cast<const PackageRequestWriteData *>(&r);
    return write ? write->dataLength() : -1;
}

QList<Row> makeRows()
{
    QList<Row> rows;
    // Every request: the numbers of PackageBase, in the widths the clients
    // hold them in; its kind is its message's; a time-out is at most the
    // 16 bits a program package's step gives it (the clients' own are
    // seconds).
    for (int id : {ReadData, ReadFile, ReadMem, WriteData, WriteFile, WriteMem}) {
        const bool read = id <= ReadMem;
        rows += {
            {id, "SerialNum", 0, 0, 0xFFFFFFFFLL, serialOf},
            {id, "DeviceType", 2, 0, 0xFF, deviceTypeOf},
            {id, "ScrAddr", 3, 0, 0xFF, scrOf},
            {id, "DesAddr", 4, 0, 0xFF, desOf},
            {id, "PortAddr", 5, 0, 0xFF, portOf},
            {id, "ScanBoardAddr", 6, 0, 0xFFFF, scanBoardOf},
            {id, "HighAddr", 7, 0, 0xFFFF, highOf},
            {id, "LowAddr", 8, 0, 0xFFFF, lowOf},
            {id, "Reserved2", 9, 0, 0xFF, reservedOf},
            {id, "PackType", 10, read ? 0 : 1, read ? 0 : 1, kindOf},
            {id, "Timeout", 11, 0, 0xFFFF, timeoutOf},
        };
        const int kind = read ? id - ReadData : id - WriteData;
        if (read) {
            rows += {{id, "ReplyDataLength", 16, 0, maxReadLength(), replyLengthOf},
                     {id, "ReadType", 17, kind, kind, readTypeOf}};
        } else {
            rows += {{id, "Broadcast", 16, 0, 1, broadcastOf}, {id, "WriteType", 17, kind, kind, writeTypeOf}};
        }
    }
    // A data write's data is within its frame; offsets and lengths of
    // files and memory are counts of bytes.
    rows += {
        {WriteData, "DataLength", 18, 0, LinkCodec::MaxFrameLength, dataLengthOf},
        {ReadMem, "Offset", 18, 0, IntMost, nullptr},
        {WriteFile, "Offset", 19, 0, IntMost, nullptr},
        {WriteMem, "Offset", 18, 0, IntMost, nullptr},
        {WriteMem, "ValidDataLength", 19, 0, IntMost, nullptr},
    };
    // Entering exclusive mode ("id,timeout,text"): the id goes to the cards
    // as the reserved byte, the time-out (seconds) in 16 bits. Its end is
    // taken whatever it says: leaving is never held up.
    rows += {{Begin, "Id", 0, 0, 0xFF, nullptr}, {Begin, "TimeOut", 1, 0, 0xFFFF, nullptr}};
    return rows;
}

// Field `position` of the text, without the rest of a long text.
QByteArray fieldAt(const char *text, int size, int position, bool *present)
{
    int start = 0;
    for (int i = 0; i < position; ++i) {
        const void *comma = start < size ? std::memchr(text + start, ',', size_t(size - start)) : nullptr;
        if (!comma) {
            *present = false;
            return QByteArray();
        }
        start = int(static_cast<const char *>(comma) - text) + 1;
    }
    const void *comma = start < size ? std::memchr(text + start, ',', size_t(size - start)) : nullptr;
    const int end = comma ? int(static_cast<const char *>(comma) - text) : size;
    *present = true;
    return QByteArray(text + start, end - start);
}

} // namespace

qint64 maxReadLength()
{
    // Room for the answer's other fields and names besides.
    return (LinkCodec::MaxFrameLength - 64 * 1024) / 4;
}

const QList<Row> &rows()
{
    static const QList<Row> kRows = makeRows();
    return kRows;
}

QString refusal(int id, const char *text, int size)
{
    for (const Row &row : rows()) {
        if (row.message != id)
            continue;
        bool present = false;
        const QByteArray field = fieldAt(text, size, row.position, &present);
        // A field that is not there is the reader's to refuse.
        if (!present)
            continue;
        bool ok = false;
        // Read as the package reader reads a number (a text of its whole
        // size, not up to a zero byte), so that both agree.
        const qint64 value = QString::fromLatin1(field.constData(), field.size()).toLongLong(&ok);
        if (!ok)
            return QStringLiteral("%1 \"%2\" is not a number").arg(QLatin1String(row.field), QString::fromLatin1(field.left(32)));
        if (value < row.lowest || value > row.highest)
            return QStringLiteral("%1 %2 lies outside %3..%4")
                .arg(QLatin1String(row.field))
                .arg(value)
                .arg(row.lowest)
                .arg(row.highest);
    }
    return QString();
}

} // namespace RequestBounds
