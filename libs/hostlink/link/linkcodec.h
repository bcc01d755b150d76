#pragma once

#include "hostlink_export.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Client messages on the device link.
enum class MessageIDs : int {
    registerRequest = 0,
    unRegisterRequest = 1,
    handshakeRequest = 2,
    connectEquipmentRequest = 3,
    connectAllEquipmentRequest = 4,
    cancelAllSendRequest = 5,
    cancelPortSendRequest = 6,
    requestReadData = 7,
    requestReadFile = 8,
    requestReadMemData = 9,
    requestWriteData = 10,
    requestWriteFile = 11,
    requestWriteMemData = 12,
    requestOrder = 14,
    beginSpecialPackRequest = 15,
    endSpecialPackRequest = 16,
};

// Server notices on the device link.
enum class NotifyTypes : int {
    registerReply = 0,
    unRegisterReply = 1,
    notRegisterNotify = 2,
    removeRegisterNotify = 3,
    handshakeDeviceServerReply = 4,
    beginConnectEquipmentNotify = 5,
    completeConnectEquipmentNotify = 6,
    beginConnectAllEquipmentNotify = 7,
    completeConnectAllEquipmentNotify = 8,
    EquipmentChangeNotify = 9,
    beginRequestReply = 10,
    completeRequestReadData = 11,
    completeRequestReadFile = 12,
    completeRequestReadMemData = 13,
    completeRequestWriteData = 14,
    completeRequestWriteFile = 15,
    completeRequestWriteMemData = 16,
    beginRequestBroadcastReply = 17,
    completeRequestBroadcastReply = 18,
    uiException = 19,
    nonUiException = 20,
    unknown = 21,
};

// One row of the controller table text.
struct HOSTLINK_EXPORT LinkTableRow
{
    QString port;
    quint16 moduleId = 0xFFFF;
    quint32 deviceCount = 0;
    QString firstSenderSN;
};

// What travels on the local socket between a client's link proxy and the
// device server: frames, payloads, notice names and the texts that both
// ends write and read. Stateless; the frame cutter is LinkFrameReader.
class HOSTLINK_EXPORT LinkCodec
{
public:
    // The local socket name of the device server, and its full path in the
    // user's folder of local sockets (empty, with the reason in `error`,
    // when that folder is refused).
    static QString serverName();
    static QString serverPath(QString *error = nullptr);

    // A frame that declares more payload than this closes the connection.
    static constexpr qint64 MaxFrameLength = 16 * 1024 * 1024;
    static constexpr int LengthBytes = 4;
    // The length in front of a payload of `size` bytes: a frame written as
    // the two, without copying the payload behind it.
    static QByteArray frameHead(int size);

    // Type byte followed by the text, all in Latin-1 (other characters become "?").
    static QByteArray makePayload(int type, const QString &text);
    // The payload behind its 4-byte little-endian length.
    static QByteArray encodeFrame(const QByteArray &payload);
    static QByteArray makeFrame(int type, const QString &text) { return encodeFrame(makePayload(type, text)); }

    // The first payload byte as a signed value; false for an empty payload.
    static bool payloadType(const QByteArray &payload, int *type);
    // The payload behind its type byte, one character per byte.
    static QString payloadText(const QByteArray &payload);

    // The name of a notice type; empty outside 0 to 21.
    static QString GetNotifyTypes(int type);

    // Controller table text: rows with at least one device, ascending port.
    static QString SerializationEquipmentTable(const QList<LinkTableRow> &rows);
    // Rows in text order; rows of fewer than four fields are skipped.
    static QList<LinkTableRow> ParseEquipmentTable(const QString &text);

    // Registration reply: table text, ",", version.
    static QString makeRegisterReply(const QString &tableText, const QString &version);
    // Version after the last ","; the table before it (the whole text when there is none).
    static bool parseRegisterReply(const QString &text, QString *tableText, QString *version);

    // Notice 6: port, ",", table text.
    static QString makeConnectEquipmentReply(const QString &port, const QString &tableText);
    // The port before the first "," (empty when the text starts with it), the table after it.
    static void parseConnectEquipmentReply(const QString &text, QString *port, QString *tableText);

    // Completion text: the reply text, ",", the notice name.
    static QString appendCompletionSuffix(const QString &replyText, int notifyType);

    // Broadcast reply: reply text, ",", decimal notice type; split at the last ",".
    static QString makeBroadcastReply(const QString &replyText, int notifyType);
    static bool parseBroadcastReply(const QString &text, QString *replyText, int *notifyType);
};

// Cuts a byte stream into frames. One per connection; bytes are appended as
// they arrive and whole frames are taken off in order.
class HOSTLINK_EXPORT LinkFrameReader
{
public:
    enum class Status { NeedMore, Frame, Oversize };

    explicit LinkFrameReader(qint64 maxFrameLength = LinkCodec::MaxFrameLength);

    // A declared length above the cap ends the stream there: nothing after it
    // is kept, the whole frames before it can still be taken, and then the
    // reader answers Oversize until clear().
    Status append(const QByteArray &bytes);
    // Room for at least `atLeast` bytes at the end of the buffer, for a
    // caller that receives straight into it, and then how many arrived:
    // one copy from the socket instead of two or three. The room is sized
    // to the rest of a large frame whose length has been seen.
    char *tail(int atLeast, int *room);
    Status commitTail(int count);
    // Takes the oldest whole frame's payload off the buffer.
    Status takeFrame(QByteArray *payload);
    // The same, the payload's first byte (its type) apart: `*first` gets it
    // as a signed value (left as it is for an empty payload), `*rest` what
    // follows it. A large payload is then moved once, not twice.
    Status takeFrame(QByteArray *rest, int *first);
    // Frame when a whole frame waits, else NeedMore or Oversize.
    Status peek() const
    {
        if (m_offset < m_scan)
            return Status::Frame;
        return m_oversize ? Status::Oversize : Status::NeedMore;
    }
    // The oldest whole frame's payload where it lies in the buffer, for a
    // caller that copies it out itself: valid until the reader is next
    // used. dropFrame() then takes it off.
    Status peekFrame(const char **payload, int *size) const;
    void dropFrame();

    qint64 bufferedBytes() const { return qint64(m_size) - m_offset; }
    void clear();

private:
    void compact();
    Status scan();
    Status take(QByteArray *payload, int *first);
    void makeRoom(int size);
    qint64 lengthAt(int position) const
    {
        const auto *p = reinterpret_cast<const uchar *>(m_buffer.constData() + position);
        return qint64(p[0]) | (qint64(p[1]) << 8) | (qint64(p[2]) << 16) | (qint64(p[3]) << 24);
    }

    // Bytes past m_size are room for the next receive, not data.
    QByteArray m_buffer;
    int m_size = 0;   // bytes received
    int m_offset = 0; // start of the oldest frame not yet taken
    int m_scan = 0;   // end of the whole frames whose lengths were checked
    int m_filled = 0; // bytes before the room handed out by tail()
    qint64 m_maxFrameLength;
    bool m_oversize = false;
};
