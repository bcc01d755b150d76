#include "harnesses.h"
#include "linkcodec.h"

#include <QByteArray>
#include <QString>

#include <cstdlib>

namespace {

// Every text reader of the link, as the proxy and the server apply them.
void readTexts(const QString &text)
{
    LinkCodec::ParseEquipmentTable(text);

    QString table;
    QString version;
    if (LinkCodec::parseRegisterReply(text, &table, &version))
        LinkCodec::ParseEquipmentTable(table);

    QString port;
    LinkCodec::parseConnectEquipmentReply(text, &port, &table);
    LinkCodec::ParseEquipmentTable(table);

    QString reply;
    int type = 0;
    if (LinkCodec::parseBroadcastReply(text, &reply, &type))
        LinkCodec::GetNotifyTypes(type);
}

} // namespace

// The first byte picks how the stream is cut into reads and which frame cap
// applies, the second how often the rest, the stream, is sent (long streams
// reach the reader's compaction).
int fuzzOneLinkFrames(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const int step = 1 + (data[0] & 0x3F);
    const qint64 cap = (data[0] & 0x40) ? 64 : LinkCodec::MaxFrameLength;
    const bool takeAsTheyCome = data[0] & 0x80;
    const QByteArray stream = QByteArray(reinterpret_cast<const char *>(data + 2), int(size - 2))
                                  .repeated(1 + (data[1] & 0x3F));

    LinkFrameReader reader(cap);
    auto drain = [&reader, cap] {
        QByteArray payload;
        while (reader.takeFrame(&payload) == LinkFrameReader::Status::Frame) {
            // The device server takes no frame above its bound.
            if (payload.size() > cap)
                std::abort();
            int type = 0;
            if (LinkCodec::payloadType(payload, &type)) {
                LinkCodec::GetNotifyTypes(type);
                readTexts(LinkCodec::payloadText(payload));
            }
        }
    };
    for (int at = 0; at < stream.size(); at += step) {
        if (reader.append(stream.mid(at, step)) == LinkFrameReader::Status::Oversize)
            break;
        reader.peek();
        reader.bufferedBytes();
        if (takeAsTheyCome)
            drain();
    }
    drain();
    reader.peek();
    reader.clear();
    return 0;
}

// The texts behind the type byte: controller table, registration reply,
// connect reply and broadcast reply, read as the Latin-1 link carries them.
int fuzzOneLinkTexts(const uint8_t *data, size_t size)
{
    readTexts(QString::fromLatin1(reinterpret_cast<const char *>(data), int(size)));
    return 0;
}
