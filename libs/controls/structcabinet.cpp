/*
 * Turns a cabinet record into a byte string and back so that it can travel in a drag, and defines
 * when two records are equal and how they sort. encode() and decode() set their streams up through
 * prepare() and name the fields in the same order, so a change to one needs the same change in the
 * other. toMimeData() and fromMimeData() wrap that pair under one format name, and a failed read
 * comes back as an empty optional.
 */
#include "structcabinet.h"
#include "controlslog.h"

#include <QDataStream>
#include <QMimeData>

namespace {

constexpr quint32 kMagic = 0x4F435342;  // "OCSB"
// decode() refuses every other number, so a changed field list needs a new one; under the old
// number, old bytes would be read into the wrong fields.
constexpr quint16 kVersion = 1;
// Twenty short fields; anything larger is not one of our records.
constexpr int kMaxPayload = 64 * 1024;

const int s_metaTypeId = qRegisterMetaType<StructCabinet>("StructCabinet");

// Reader and writer must agree on all three settings. Single precision stores a float in four
// bytes; the stream's default would write eight.
void prepare(QDataStream &stream)
{
    stream.setVersion(QDataStream::Qt_5_15);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
}

} // namespace

const QString StructCabinet::mimeFormat = QStringLiteral("CabinetInfo");

bool StructCabinet::operator==(const StructCabinet &o) const
{
    return width == o.width && height == o.height && count == o.count && deviceName == o.deviceName
           && commPortName == o.commPortName && modelId == o.modelId && deviceId == o.deviceId
           && portId == o.portId && extraValue1 == o.extraValue1 && extraValue2 == o.extraValue2
           && extraText1 == o.extraText1 && extraText2 == o.extraText2 && online == o.online
           && extraValue3 == o.extraValue3 && weight == o.weight && power == o.power && voltage == o.voltage
           && uiSize == o.uiSize && uiHsize == o.uiHsize && pointSpace == o.pointSpace;
}

// Records that differ only in width or count are equivalent here although operator== tells them
// apart, so a QMap keyed by this type holds one entry per port.
bool StructCabinet::operator<(const StructCabinet &o) const
{
    if (deviceId != o.deviceId)
        return deviceId < o.deviceId;
    if (portId != o.portId)
        return portId < o.portId;
    return commPortName < o.commPortName;
}

QByteArray StructCabinet::encode() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    prepare(out);
    out << kMagic << kVersion;
    out << width << height << count << deviceName << commPortName << modelId << deviceId << portId
        << extraValue1 << extraValue2 << extraText1 << extraText2 << online << extraValue3 << weight << power
        << voltage << uiSize << uiHsize << pointSpace;
    return bytes;
}

std::optional<StructCabinet> StructCabinet::decode(const QByteArray &bytes)
{
    Q_UNUSED(s_metaTypeId)
    if (bytes.size() > kMaxPayload) {
        qCWarning(lcControls) << "cabinet record refused: payload of" << bytes.size() << "bytes";
        return std::nullopt;
    }
    QDataStream in(bytes);
    prepare(in);
    quint32 magic = 0;
    quint16 version = 0;
    in >> magic >> version;
    // The header is checked before the fields, so foreign bytes are never taken for string
    // lengths.
    if (in.status() != QDataStream::Ok || magic != kMagic || version != kVersion) {
        qCWarning(lcControls) << "cabinet record refused: not a cabinet record";
        return std::nullopt;
    }
    StructCabinet c;
    in >> c.width >> c.height >> c.count >> c.deviceName >> c.commPortName >> c.modelId >> c.deviceId >> c.portId
        >> c.extraValue1 >> c.extraValue2 >> c.extraText1 >> c.extraText2 >> c.online >> c.extraValue3 >> c.weight
        >> c.power >> c.voltage >> c.uiSize >> c.uiHsize >> c.pointSpace;
    // A short record sets the stream's status, while one extra byte after a whole record shows up
    // only through atEnd().
    if (in.status() != QDataStream::Ok || !in.atEnd()) {
        qCWarning(lcControls) << "cabinet record refused: truncated or with trailing bytes";
        return std::nullopt;
    }
    return c;
}

QMimeData *StructCabinet::toMimeData() const
{
    // Created without a parent, so the caller owns it until something such as QDrag takes it over.
    auto *mime = new QMimeData;
    mime->setData(mimeFormat, encode());
    return mime;
}

std::optional<StructCabinet> StructCabinet::fromMimeData(const QMimeData *mime)
{
    // A null pointer or a foreign drag gives an empty result without the warning that decode()
    // logs.
    if (!mime || !mime->hasFormat(mimeFormat))
        return std::nullopt;
    return decode(mime->data(mimeFormat));
}
