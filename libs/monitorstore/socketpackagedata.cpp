#include "socketpackagedata.h"

#include <QtEndian>

const char EndTag_CMD[] = "%!!%";

SocketPackageData::SocketPackageData(QObject *parent)
    : QObject(parent)
    , m_endTag(QString::fromLatin1(EndTag_CMD))
{
}

SocketPackageData::SocketPackageData(const SocketPackageData &other)
    : QObject()
{
    *this = other;
}

SocketPackageData &SocketPackageData::operator=(const SocketPackageData &other)
{
    if (this != &other) {
        m_packageType = other.m_packageType;
        m_packageAck = other.m_packageAck;
        m_seriaNum = other.m_seriaNum;
        m_baseCode = other.m_baseCode;
        m_offsetCode = other.m_offsetCode;
        m_expLen = other.m_expLen;
        m_expData = other.m_expData;
        m_dataLen = other.m_dataLen;
        m_packageData = other.m_packageData;
        m_endTag = other.m_endTag;
    }
    return *this;
}

namespace {

void appendLittleEndian32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

} // namespace

int SocketPackageData::frameSize() const
{
    return HeaderSize + m_expData.size() + 4 + m_packageData.size() + m_endTag.size();
}

void SocketPackageData::appendFrame(QByteArray &out, quint8 command) const
{
    out.append(char(m_packageType));
    out.append(char(m_packageAck));
    appendLittleEndian32(out, quint32(m_seriaNum));
    out.append(char(m_baseCode));
    out.append(char(command));
    out.append(char(m_expLen));
    out.append(m_expData);
    appendLittleEndian32(out, quint32(m_dataLen));
    out.append(m_packageData);
    out.append(m_endTag.toLatin1());
}

QByteArray SocketPackageData::packSendRequest(quint8 command) const
{
    QByteArray frame;
    frame.reserve(frameSize());
    appendFrame(frame, command);
    return frame;
}

QByteArray SocketPackageData::packWithLengthPrefix(quint8 command) const
{
    QByteArray message;
    message.reserve(4 + frameSize());
    // The length is the frame's, written behind it once known.
    message.append(4, '\0');
    appendFrame(message, command);
    qToLittleEndian(quint32(message.size() - 4), message.data());
    return message;
}

bool SocketPackageData::unPackageReply(const QByteArray &frame)
{
    const int size = frame.size();
    const auto byteAt = [&frame, size](int i) { return i < size ? quint8(frame.at(i)) : quint8(0); };
    if (byteAt(0) == 1)
        return false;
    if (size < HeaderSize)
        return false;

    const quint8 expLen = byteAt(8);
    // Lengths 128 to 255 carry no extension (the length is a signed byte).
    const int extension = qint8(expLen) > 0 ? int(expLen) : 0;
    const int dataLenAt = HeaderSize + extension;
    if (size < dataLenAt + 4)
        return false;
    const qint32 dataLen = qFromLittleEndian<qint32>(frame.constData() + dataLenAt);
    const int payloadAt = dataLenAt + 4;
    if (dataLen < 0 || dataLen > size - payloadAt)
        return false;

    m_packageType = byteAt(0);
    m_packageAck = byteAt(1);
    m_seriaNum = qFromLittleEndian<qint32>(frame.constData() + 2);
    m_baseCode = byteAt(6);
    m_offsetCode = byteAt(7);
    m_expLen = expLen;
    if (extension > 0)
        m_expData.append(frame.mid(HeaderSize, extension));
    m_dataLen = dataLen;
    if (dataLen != 0)
        m_packageData = frame.mid(payloadAt, dataLen);
    const QByteArray rest = frame.mid(payloadAt + dataLen);
    const int zero = rest.indexOf('\0');
    m_endTag = QString::fromLatin1(zero < 0 ? rest : rest.left(zero));
    return true;
}

QByteArray SocketPackageData::withLengthPrefix(const QByteArray &frame)
{
    QByteArray message;
    message.reserve(4 + frame.size());
    appendLittleEndian32(message, quint32(frame.size()));
    message.append(frame);
    return message;
}

// ---- MonitorFrameBuffer

bool MonitorFrameBuffer::append(const QByteArray &bytes)
{
    if (m_overflow)
        return false;
    m_buffer.append(bytes);
    return checkLength();
}

bool MonitorFrameBuffer::checkLength()
{
    if (m_buffer.size() >= 4 && qFromLittleEndian<quint32>(m_buffer.constData()) > maxFrameLength) {
        m_overflow = true;
        m_buffer.clear();
        return false;
    }
    return true;
}

bool MonitorFrameBuffer::takeFrame(QByteArray *frame)
{
    if (m_overflow || m_buffer.size() < 4)
        return false;
    const quint32 length = qFromLittleEndian<quint32>(m_buffer.constData());
    if (quint64(m_buffer.size()) < quint64(length) + 4)
        return false;
    if (frame)
        *frame = m_buffer.mid(4, int(length));
    m_buffer.remove(0, int(length) + 4);
    checkLength();
    return true;
}

QList<QByteArray> MonitorFrameBuffer::takeAllFrames()
{
    QList<QByteArray> frames;
    if (m_overflow)
        return frames;
    // One removal at the end: many small frames must not each move the rest.
    int offset = 0;
    while (m_buffer.size() - offset >= 4) {
        const quint32 length = qFromLittleEndian<quint32>(m_buffer.constData() + offset);
        if (length > maxFrameLength) {
            m_overflow = true;
            m_buffer.clear();
            return frames;
        }
        if (quint64(m_buffer.size() - offset) < quint64(length) + 4)
            break;
        frames.append(m_buffer.mid(offset + 4, int(length)));
        offset += int(length) + 4;
    }
    m_buffer.remove(0, offset);
    return frames;
}

void MonitorFrameBuffer::clear()
{
    m_buffer.clear();
    m_overflow = false;
}
