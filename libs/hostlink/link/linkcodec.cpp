#include "linkcodec.h"

#include "localsocketplace.h"
#include "packagebase.h"

#include <QStringList>

#include <algorithm>
#include <cstring>

namespace {

const char *const kNotifyNames[] = {
    "registerReply",
    "unRegisterReply",
    "notRegisterNotify",
    "removeRegisterNotify",
    "handshakeDeviceServerReply",
    "beginConnectEquipmentNotify",
    "completeConnectEquipmentNotify",
    "beginConnectAllEquipmentNotify",
    "completeConnectAllEquipmentNotify",
    "EquipmentChangeNotify",
    "beginRequestReply",
    "completeRequestReadData",
    "completeRequestReadFile",
    "completeRequestReadMemData",
    "completeRequestWriteData",
    "completeRequestWriteFile",
    "completeRequestWriteMemData",
    "beginRequestBroadcastReply",
    "completeRequestBroadcastReply",
    "uiException",
    "nonUiException",
    "unknown",
};
constexpr int kNotifyNameCount = int(sizeof(kNotifyNames) / sizeof(kNotifyNames[0]));

const QLatin1Char kCommaChar(',');
const QLatin1Char kSlashChar('/');

} // namespace

QString LinkCodec::serverName()
{
    return QStringLiteral("kivoSver");
}

QString LinkCodec::serverPath(QString *error)
{
    return LocalSocketPlace::path(serverName(), error);
}

QByteArray LinkCodec::makePayload(int type, const QString &text)
{
    // A request's or a notice's short text is written in place: one
    // allocation instead of two and a copy. Long texts take Qt's vectorised
    // conversion.
    constexpr int ShortText = 512;
    if (text.size() > ShortText) {
        QByteArray payload;
        payload.reserve(1 + text.size());
        payload.append(char(type));
        payload.append(text.toLatin1());
        return payload;
    }
    QByteArray payload(1 + text.size(), Qt::Uninitialized);
    char *out = payload.data();
    out[0] = char(type);
    const QChar *in = text.constData();
    for (int i = 0, n = text.size(); i < n; ++i) {
        const ushort unit = in[i].unicode();
        out[1 + i] = unit > 0xFF ? '?' : char(unit);
    }
    return payload;
}

QByteArray LinkCodec::frameHead(int size)
{
    const quint32 n = quint32(size);
    const char head[LengthBytes] = {char(n & 0xFF), char((n >> 8) & 0xFF), char((n >> 16) & 0xFF),
                                    char((n >> 24) & 0xFF)};
    return QByteArray(head, LengthBytes);
}

QByteArray LinkCodec::encodeFrame(const QByteArray &payload)
{
    const quint32 n = quint32(payload.size());
    QByteArray frame;
    frame.reserve(LengthBytes + payload.size());
    frame.append(char(n & 0xFF));
    frame.append(char((n >> 8) & 0xFF));
    frame.append(char((n >> 16) & 0xFF));
    frame.append(char((n >> 24) & 0xFF));
    frame.append(payload);
    return frame;
}

bool LinkCodec::payloadType(const QByteArray &payload, int *type)
{
    if (payload.isEmpty())
        return false;
    *type = int(qint8(payload.at(0)));
    return true;
}

QString LinkCodec::payloadText(const QByteArray &payload)
{
    if (payload.size() <= 1)
        return QString();
    return QString::fromLatin1(payload.constData() + 1, payload.size() - 1);
}

QString LinkCodec::GetNotifyTypes(int type)
{
    if (type < 0 || type >= kNotifyNameCount)
        return QString();
    return QString::fromLatin1(kNotifyNames[type]);
}

QString LinkCodec::SerializationEquipmentTable(const QList<LinkTableRow> &rows)
{
    QList<const LinkTableRow *> sorted;
    sorted.reserve(rows.size());
    for (const LinkTableRow &row : rows) {
        if (row.deviceCount > 0)
            sorted.append(&row);
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const LinkTableRow *a, const LinkTableRow *b) { return a->port < b->port; });
    QString text;
    for (const LinkTableRow *row : qAsConst(sorted)) {
        if (!text.isEmpty())
            text += kCommaChar;
        text += PackageBase::escapePortName(row->port) + kSlashChar + QString::number(row->moduleId) + kSlashChar
                + QString::number(row->deviceCount) + kSlashChar + row->firstSenderSN;
    }
    return text;
}

QList<LinkTableRow> LinkCodec::ParseEquipmentTable(const QString &text)
{
    QList<LinkTableRow> rows;
    if (text.isEmpty())
        return rows;
    const QStringList rowTexts = text.split(kCommaChar, Qt::KeepEmptyParts);
    for (const QString &rowText : rowTexts) {
        const QStringList fields = rowText.split(kSlashChar, Qt::KeepEmptyParts);
        if (fields.size() < 4)
            continue;
        LinkTableRow row;
        row.port = PackageBase::unescapePortName(fields.at(0));
        row.moduleId = quint16(fields.at(1).toUInt());
        row.deviceCount = fields.at(2).toUInt();
        row.firstSenderSN = fields.at(3);
        rows.append(row);
    }
    return rows;
}

QString LinkCodec::makeRegisterReply(const QString &tableText, const QString &version)
{
    return tableText + kCommaChar + version;
}

bool LinkCodec::parseRegisterReply(const QString &text, QString *tableText, QString *version)
{
    const int comma = text.lastIndexOf(kCommaChar);
    if (comma < 0) {
        *tableText = text;
        version->clear();
        return false;
    }
    *tableText = text.left(comma);
    *version = text.mid(comma + 1);
    return true;
}

QString LinkCodec::makeConnectEquipmentReply(const QString &port, const QString &tableText)
{
    return port + kCommaChar + tableText;
}

void LinkCodec::parseConnectEquipmentReply(const QString &text, QString *port, QString *tableText)
{
    const int comma = text.indexOf(kCommaChar);
    if (comma < 0) {
        port->clear();
        *tableText = text;
        return;
    }
    *port = text.left(comma);
    *tableText = text.mid(comma + 1);
}

QString LinkCodec::appendCompletionSuffix(const QString &replyText, int notifyType)
{
    return replyText + kCommaChar + GetNotifyTypes(notifyType);
}

QString LinkCodec::makeBroadcastReply(const QString &replyText, int notifyType)
{
    return replyText + kCommaChar + QString::number(notifyType);
}

bool LinkCodec::parseBroadcastReply(const QString &text, QString *replyText, int *notifyType)
{
    const int comma = text.lastIndexOf(kCommaChar);
    if (comma < 0)
        return false;
    *replyText = text.left(comma);
    *notifyType = text.mid(comma + 1).toInt();
    return true;
}

// ---- frame cutter ----------------------------------------------------------

LinkFrameReader::LinkFrameReader(qint64 maxFrameLength)
    : m_maxFrameLength(maxFrameLength)
{
}

LinkFrameReader::Status LinkFrameReader::append(const QByteArray &bytes)
{
    if (m_oversize)
        return peek();
    const int n = bytes.size();
    makeRoom(m_size + n);
    if (n > 0)
        std::memcpy(m_buffer.data() + m_size, bytes.constData(), size_t(n));
    m_size += n;
    return scan();
}

void LinkFrameReader::makeRoom(int size)
{
    // The array's size is the room; it only grows, so that a receive after
    // a frame was taken costs no resize.
    if (m_buffer.size() < size)
        m_buffer.resize(qMax(size, m_buffer.capacity()));
}

char *LinkFrameReader::tail(int atLeast, int *room)
{
    int want = atLeast;
    // The rest of a frame whose length is known comes in one receive.
    const int buffered = m_size - m_scan;
    if (!m_oversize && buffered >= LinkCodec::LengthBytes) {
        const qint64 rest = lengthAt(m_scan) + LinkCodec::LengthBytes - buffered;
        if (rest > want && rest <= m_maxFrameLength)
            want = int(rest);
    }
    m_filled = m_size;
    makeRoom(m_filled + want);
    *room = want;
    return m_buffer.data() + m_filled;
}

LinkFrameReader::Status LinkFrameReader::commitTail(int count)
{
    m_size = m_filled + qMax(0, count);
    if (m_oversize) {
        m_size = m_scan;
        return peek();
    }
    return scan();
}

LinkFrameReader::Status LinkFrameReader::scan()
{
    // Check every length as soon as it is complete, so a stream that declares
    // an oversized frame is cut there and never buffered further.
    while (qint64(m_size) - m_scan >= LinkCodec::LengthBytes) {
        const qint64 n = lengthAt(m_scan);
        if (n > m_maxFrameLength) {
            m_oversize = true;
            m_size = m_scan;
            break;
        }
        if (qint64(m_size) - m_scan < n + LinkCodec::LengthBytes)
            break;
        m_scan += int(n) + LinkCodec::LengthBytes;
    }
    return peek();
}

LinkFrameReader::Status LinkFrameReader::peekFrame(const char **payload, int *size) const
{
    const Status status = peek();
    if (status == Status::Frame) {
        *size = int(lengthAt(m_offset));
        *payload = m_buffer.constData() + m_offset + LinkCodec::LengthBytes;
    }
    return status;
}

void LinkFrameReader::dropFrame()
{
    if (peek() != Status::Frame)
        return;
    m_offset += LinkCodec::LengthBytes + int(lengthAt(m_offset));
    compact();
}

LinkFrameReader::Status LinkFrameReader::takeFrame(QByteArray *payload)
{
    return take(payload, nullptr);
}

LinkFrameReader::Status LinkFrameReader::takeFrame(QByteArray *rest, int *first)
{
    return take(rest, first);
}

LinkFrameReader::Status LinkFrameReader::take(QByteArray *payload, int *first)
{
    const Status status = peek();
    if (status != Status::Frame)
        return status;
    const int n = int(lengthAt(m_offset));
    const int skip = first && n > 0 ? 1 : 0;
    if (skip)
        *first = int(qint8(m_buffer.at(m_offset + LinkCodec::LengthBytes)));
    if (m_offset == 0 && n + LinkCodec::LengthBytes == m_size && n >= 65536) {
        // A large frame that is all the buffer holds (a data write's) is
        // handed over in place rather than copied into new pages.
        m_buffer.resize(m_size);
        m_buffer.remove(0, LinkCodec::LengthBytes + skip);
        *payload = m_buffer;
        m_buffer = QByteArray();
        m_size = 0;
        m_scan = 0;
        return Status::Frame;
    }
    *payload = QByteArray(m_buffer.constData() + m_offset + LinkCodec::LengthBytes + skip, n - skip);
    m_offset += LinkCodec::LengthBytes + n;
    compact();
    return Status::Frame;
}

void LinkFrameReader::compact()
{
    // Dropping the consumed head only now and then keeps many small frames
    // in one large read from costing a copy each.
    if (m_offset == m_size) {
        // Emptied, not freed, unless it grew large: the next receive reuses
        // the memory.
        if (m_buffer.capacity() > 1024 * 1024)
            m_buffer = QByteArray();
        m_size = 0;
        m_scan -= m_offset;
        m_offset = 0;
    } else if (m_offset > 65536 && m_offset * 2 > m_size) {
        std::memmove(m_buffer.data(), m_buffer.constData() + m_offset, size_t(m_size - m_offset));
        m_size -= m_offset;
        m_scan -= m_offset;
        m_offset = 0;
    }
}

void LinkFrameReader::clear()
{
    m_buffer.clear();
    m_size = 0;
    m_offset = 0;
    m_scan = 0;
    m_oversize = false;
}
