#pragma once

#include "monitorenums.h"
#include "monitorstore_export.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

// The end tag of every monitoring frame.
extern MONITORSTORE_EXPORT const char EndTag_CMD[];

// One frame of the monitoring link "kivoVigilSver2.0":
//   type(1) ack(1) serial(4 LE) base(1) command(1) extLen(1) ext(extLen)
//   dataLen(4 LE) payload(dataLen) "%!!%"
// On the socket each frame follows its length as 4 little-endian bytes.
class MONITORSTORE_EXPORT SocketPackageData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int PackageType READ packageType WRITE setPackageType)
    Q_PROPERTY(int PackageACK READ packageAck WRITE setPackageAck)
    Q_PROPERTY(int SeriaNum READ seriaNum WRITE setSeriaNum)
    Q_PROPERTY(int BaseCode READ baseCode WRITE setBaseCode)
    Q_PROPERTY(int OffsetCode READ offsetCode WRITE setOffsetCode)
    Q_PROPERTY(int ExpLen READ expLen WRITE setExpLen)
    Q_PROPERTY(QByteArray ExpData READ expData WRITE setExpData)
    Q_PROPERTY(int DataLen READ dataLen WRITE setDataLen)
    Q_PROPERTY(QByteArray PackageData READ packageData WRITE setPackageData)
    Q_PROPERTY(QString EndTag READ endTag WRITE setEndTag)
public:
    static constexpr int HeaderSize = 9;
    // Smallest frame with the four length bytes and the end tag.
    static constexpr int MinimumFrameSize = 17;

    explicit SocketPackageData(QObject *parent = nullptr);
    SocketPackageData(const SocketPackageData &other);
    SocketPackageData &operator=(const SocketPackageData &other);

    quint8 packageType() const { return m_packageType; }
    void setPackageType(int value) { m_packageType = quint8(value); }
    quint8 packageAck() const { return m_packageAck; }
    void setPackageAck(int value) { m_packageAck = quint8(value); }
    qint32 seriaNum() const { return m_seriaNum; }
    void setSeriaNum(int value) { m_seriaNum = value; }
    quint8 baseCode() const { return m_baseCode; }
    void setBaseCode(int value) { m_baseCode = quint8(value); }
    quint8 offsetCode() const { return m_offsetCode; }
    void setOffsetCode(int value) { m_offsetCode = quint8(value); }
    quint8 expLen() const { return m_expLen; }
    void setExpLen(int value) { m_expLen = quint8(value); }
    QByteArray expData() const { return m_expData; }
    void setExpData(const QByteArray &value) { m_expData = value; }
    qint32 dataLen() const { return m_dataLen; }
    void setDataLen(int value) { m_dataLen = value; }
    QByteArray packageData() const { return m_packageData; }
    void setPackageData(const QByteArray &value) { m_packageData = value; }
    QString endTag() const { return m_endTag; }
    void setEndTag(const QString &value) { m_endTag = value; }

    // The frame bytes, with command in place of the stored command number.
    QByteArray packSendRequest(quint8 command) const;

    // Fills the fields from one frame (without the length prefix). A frame
    // of type 1, or one that is cut short (fewer bytes than its extension
    // and payload lengths announce, or a negative payload length), is
    // refused: false, and no field changes.
    bool unPackageReply(const QByteArray &frame);

    // A frame with the 4-byte little-endian length in front of it.
    static QByteArray withLengthPrefix(const QByteArray &frame);
    // packSendRequest(command) with its length in front, made in one piece
    // (a screen reply is megabytes: no second copy for the prefix).
    QByteArray packWithLengthPrefix(quint8 command) const;

private:
    int frameSize() const;
    void appendFrame(QByteArray &out, quint8 command) const;

    quint8 m_packageType = 0;
    quint8 m_packageAck = 0;
    qint32 m_seriaNum = 2;
    quint8 m_baseCode = 0;
    quint8 m_offsetCode = 0;
    quint8 m_expLen = 0;
    QByteArray m_expData;
    qint32 m_dataLen = 0;
    QByteArray m_packageData;
    QString m_endTag;
};

// The receive buffer of one monitoring connection: cuts every complete
// frame from the bytes received so far. A declared frame length above
// maxFrameLength means the peer is not to be trusted: the buffer refuses it
// and the caller closes the connection.
class MONITORSTORE_EXPORT MonitorFrameBuffer
{
public:
    static constexpr quint32 maxFrameLength = 64u * 1024u * 1024u;

    // False when the buffered bytes announce a frame above the limit (the
    // buffer is emptied; nothing more is taken until clear()).
    bool append(const QByteArray &bytes);
    // The next complete frame, if one is there.
    bool takeFrame(QByteArray *frame);
    // Every complete frame buffered now, in order.
    QList<QByteArray> takeAllFrames();

    bool overflowed() const { return m_overflow; }
    int bufferedSize() const { return m_buffer.size(); }
    void clear();

private:
    bool checkLength();

    QByteArray m_buffer;
    bool m_overflow = false;
};
