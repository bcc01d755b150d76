/*
 * Turns lists of zones or keepers into JSON payloads and back, and wraps such a payload in a
 * binary container on disk. Saving goes from a serialize method, which copies the objects under a
 * temporary root, to saveQByteArrayToFile. Loading goes through loadFileToQByteArray and
 * parseContainer to the matching unserialize method, which rebuilds fresh objects from a temporary
 * tree. The two payload kinds share one container format with no kind field, so the unserialize
 * methods tell them apart by the keys in the JSON. No state is kept between calls; the caller owns
 * the lists that come back.
 */
#include "seamdataserializer.h"

#include "adjustrectzone.h"
#include "cabinetadjustkeeper.h"
#include "cabinetinfo.h"
#include "devicebaseinfo.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <safefile.h>

#include <cstdio>

namespace {

// Pinned so that the encoding does not follow the default of the Qt library in use; writer and
// reader must set the same value.
constexpr int StreamVersion = QDataStream::Qt_5_4; // 16
// The length QDataStream writes for a null QByteArray, which carries no bytes after it.
constexpr quint32 NullPayload = 0xFFFFFFFFu;

void printError(const char *prefix, const QString &error)
{
    // The temporary QByteArray lives until the end of the full expression, so constData() stays
    // valid during the call.
    std::fprintf(stderr, "%s%s\n", prefix, error.toLocal8Bit().constData());
}

// A payload that is no JSON text of our layout, or whose values do not fit
// their fields, is no seam data: taking it would show and send defaults
// (position 0, adjust value 1, port -1) in place of the values it lacks.
// Objects of other kinds are skipped, as the readers take only theirs.
bool readPayload(QObject *root, const QByteArray *payload, const Serializer::ObjectFactory &factory)
{
    SerializeToJson reader;
    if (reader.loadJson(root, payload ? *payload : QByteArray(), factory))
        return true;
    // A failed load still counts as read when the one complaint is keys the factory does not know;
    // a wrong or missing value does not pass.
    return reader.error() == Serializer::Error::Content && reader.onlyUnknownKeysSkipped();
}

// Whether the payload's top level holds objects of the given key: a zone
// payload read as keepers (or the other way round) would read as "no
// records" instead of being told apart as the other kind of seam file.
bool holdsTopLevel(const QByteArray *payload, const QString &key)
{
    if (!payload)
        return false;
    // Text that is not JSON gives an empty object here and so returns false; refusing such text is
    // left to readPayload.
    const QJsonObject top = QJsonDocument::fromJson(*payload).object();
    if (top.value(QStringLiteral("key")).toString() == key)
        return true;
    // Direct children are enough, since the serialize methods put their records right below the
    // root; deeper levels are not searched.
    const QJsonArray children = top.value(QStringLiteral("children")).toArray();
    for (const QJsonValue &child : children) {
        if (child.toObject().value(QStringLiteral("key")).toString() == key)
            return true;
    }
    return false;
}

// The device values of the first "DeviceBaseInfo" below object, then the
// cabinet values of every "CabinetInfo" found there.
void fillCabinet(QObject *loaded, CabinetInfo *cabinet)
{
    const QList<CabinetInfo *> cabinets = loaded->findChildren<CabinetInfo *>(QStringLiteral("CabinetInfo"));
    // Later matches overwrite earlier ones, and with no match the cabinet keeps its default
    // values.
    for (CabinetInfo *stored : cabinets) {
        *cabinet = *stored;
        const QList<DeviceBaseInfo *> devices =
            stored->findChildren<DeviceBaseInfo *>(QStringLiteral("DeviceBaseInfo"));
        for (DeviceBaseInfo *device : devices)
            cabinet->setDeviceinfo(device);
    }
}

} // namespace

// Builds the whole container in memory first, so a stream error is noticed before the file is
// touched.
bool SeamDataSerializer::saveQByteArrayToFile(const QByteArray &payload, const QString &path, QString *reason)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Byte layout for the base name "abc": magic at 0, format at 4, name length 4 at 8, the name
    // with its zero at 12 to 15, payload length at 16, payload from 20.
    out << Magic << Format;
    const QByteArray name = QFileInfo(path).baseName().toUtf8();
    out.writeBytes(name.constData(), uint(name.size() + 1)); // with its terminating zero
    out.setVersion(StreamVersion);
    out << payload;
    QString why;
    if (out.status() != QDataStream::Ok || !SafeFile::writeFile(path, bytes, &why)) {
        printError("Cannot open file for writing: ", why);
        if (reason)
            *reason = why;
        return false;
    }
    return true;
}

// Works on untrusted lengths: payload and name are assigned after the last check, so a refused
// container leaves both as they were. Bytes after the payload are ignored.
bool SeamDataSerializer::parseContainer(const QByteArray &bytes, QByteArray *payload, QString &name)
{
    QDataStream in(bytes);
    in.setVersion(StreamVersion);
    qint32 magic = 0;
    qint32 format = 0;
    in >> magic >> format;
    if (in.status() != QDataStream::Ok || magic != Magic || format != Format)
        return false;
    // Lengths are checked against what is left before anything is allocated.
    quint32 nameLength = 0;
    in >> nameLength;
    // 12 is the magic, the format and the name length, 4 bytes each. For input shorter than that
    // the value is negative, but the stream status refuses it in the next check.
    qint64 left = bytes.size() - 12;
    if (in.status() != QDataStream::Ok || qint64(nameLength) > left)
        return false;
    const QByteArray storedName = bytes.mid(12, int(nameLength));
    left -= nameLength;
    in.skipRawData(int(nameLength));
    quint32 payloadLength = 0;
    in >> payloadLength;
    if (in.status() != QDataStream::Ok)
        return false;
    // Cannot go below zero, because the 4 length bytes were just read successfully.
    left -= 4;
    QByteArray body;
    if (payloadLength != NullPayload) {
        if (qint64(payloadLength) > left)
            return false;
        // The offset is counted from the end: with 30 bytes and a name length of 4, left is 30 -
        // 12 - 4 - 4 = 10, so the payload starts at 20.
        body = bytes.mid(int(bytes.size() - left), int(payloadLength));
        // Keeps an empty payload distinct from a null one, which has its own length mark.
        if (body.isNull())
            body = QByteArray("");
    }
    if (payload)
        *payload = body;
    // The name ends at its first zero byte; a name stored without one is taken whole. It is
    // appended, so the caller should pass an empty string to get the name alone.
    const int zero = storedName.indexOf('\0');
    name += QString::fromUtf8(zero >= 0 ? storedName.left(zero) : storedName);
    return true;
}

bool SeamDataSerializer::loadFileToQByteArray(const QString &path, QByteArray *payload, QString &name)
{
    // A missing file returns false without a message, unlike one that exists but cannot be opened.
    if (!QFileInfo::exists(path))
        return false;
    QFile file;
    QString why;
    if (!SafeFile::openForReading(&file, path, &why)) {
        printError("Cannot open file for reading: ", why);
        return false;
    }
    // A seam file holds the JSON of one screen; far larger files are not ours.
    constexpr qint64 MaxFileSize = 256 * 1024 * 1024;
    // Checked before readAll, which would otherwise load the whole file into memory.
    if (file.size() > MaxFileSize)
        return false;
    return parseContainer(file.readAll(), payload, name);
}

bool SeamDataSerializer::serializeSeamAdjustObject(const QList<AdjustRectZone *> &zones, QByteArray *payload)
{
    // The tree holds copies with lines of their own, so nothing of the
    // source zones moves or is freed with it.
    QObject root;
    root.setObjectName(QStringLiteral("SeamAdjustRectZone"));
    for (const AdjustRectZone *zone : zones) {
        auto *copy = new AdjustRectZone;
        copy->setObjectName(QStringLiteral("AdjustRectZone"));
        *copy = *zone;
        copy->clearAdjustDataInLineList(false, true);
        copy->prepareForSerialization();
        // The root on the stack becomes the owner and deletes the copies when the method returns.
        copy->setParent(&root);
    }
    // A null payload is accepted: nothing is written and the result is still true.
    if (payload) {
        payload->clear();
        SerializeToJson().saveJson(&root, *payload, QJsonDocument::Compact);
    }
    return true;
}

bool SeamDataSerializer::unSerializeSeamAdjustObject(QByteArray *payload, QList<AdjustRectZone *> &zones)
{
    QObject root;
    const bool read =
        readPayload(&root, payload, zoneFactory()) && !holdsTopLevel(payload, QStringLiteral("CabinetAdjustKeeper"));
    // The old zones are deleted even when the read failed, so after a refusal the caller has an
    // empty list, and pointers to old zones kept elsewhere are dangling.
    deleteAdjustRectZoneList(zones);
    zones.clear();
    if (!read)
        return false;
    const QList<AdjustRectZone *> loaded = root.findChildren<AdjustRectZone *>(QStringLiteral("AdjustRectZone"));
    for (AdjustRectZone *stored : loaded) {
        auto *zone = new AdjustRectZone;
        CabinetInfo cabinet;
        fillCabinet(stored, &cabinet);
        QList<SeamAdjustDataInLine *> lines;
        const QList<SeamAdjustDataInLine *> storedLines =
            stored->findChildren<SeamAdjustDataInLine *>(QStringLiteral("AdjustSeam"));
        // Cloned because the stored lines belong to the tree under root and are deleted with it.
        for (const SeamAdjustDataInLine *line : storedLines)
            lines.append(line->clone());
        zone->setRectNum(stored->property("RectNum").toString());
        zone->setXInCab(stored->property("XInCab").toInt());
        zone->setYInCab(stored->property("YInCab").toInt());
        zone->setWidth(stored->property("Width").toInt());
        zone->setHeight(stored->property("Height").toInt());
        zone->setCabInf(&cabinet);
        zone->addAdjustList(lines);
        zones.append(zone);
    }
    return true;
}

bool SeamDataSerializer::serializeSeamAdjustDataKeeper(const QList<CabinetAdjustKeeper *> &keepers,
                                                       QByteArray *payload)
{
    QObject root;
    // The root gets no object name here, so a keeper payload is recognised by the key of its
    // children.
    for (const CabinetAdjustKeeper *keeper : keepers) {
        auto *copy = new CabinetAdjustKeeper(*keeper);
        copy->prepareForSerialization();
        copy->setParent(&root);
    }
    if (payload) {
        payload->clear();
        SerializeToJson().saveJson(&root, *payload, QJsonDocument::Compact);
    }
    return true;
}

bool SeamDataSerializer::unSerializeSeamAdjustDataKeeper(QByteArray *payload, QList<CabinetAdjustKeeper *> &keepers)
{
    QObject root;
    // Both keys are tested: the first is the name the zone writer gives its root, the second that
    // of the zones below it.
    const bool read = readPayload(&root, payload, keeperFactory())
        && !holdsTopLevel(payload, QStringLiteral("SeamAdjustRectZone"))
        && !holdsTopLevel(payload, QStringLiteral("AdjustRectZone"));
    // As with zones, the previous keepers are gone whether or not the payload was accepted.
    deleteCabinetAdjustKeeperList(keepers);
    keepers.clear();
    if (!read)
        return false;
    const QList<CabinetAdjustKeeper *> loaded =
        root.findChildren<CabinetAdjustKeeper *>(QStringLiteral("CabinetAdjustKeeper"));
    for (CabinetAdjustKeeper *stored : loaded) {
        auto *keeper = new CabinetAdjustKeeper;
        CabinetInfo cabinet;
        fillCabinet(stored, &cabinet);
        QList<AdjustRectInfo *> rects;
        const QList<AdjustRectInfo *> storedRects =
            stored->findChildren<AdjustRectInfo *>(QStringLiteral("AdjustRectInfo"));
        for (const AdjustRectInfo *r : storedRects) {
            // New rectangles are filled by value, since the stored ones are deleted with root.
            auto *rect = new AdjustRectInfo;
            rect->setAdjustValue(r->getAdjustValue());
            rect->setArea(QRect(r->getX(), r->getY(), r->getWidth(), r->getHeight()));
            rects.append(rect);
        }
        keeper->addAdjustReionList(rects);
        keeper->setCabInf(&cabinet);
        keepers.append(keeper);
    }
    return true;
}

void SeamDataSerializer::deleteAdjustRectZoneList(const QList<AdjustRectZone *> &zones)
{
    // The list is const and keeps its now dangling pointers, so a caller that goes on using it
    // must clear it, as the unserialize methods do.
    qDeleteAll(zones);
}

void SeamDataSerializer::deleteCabinetAdjustKeeperList(const QList<CabinetAdjustKeeper *> &keepers)
{
    qDeleteAll(keepers);
}

QObject *SeamDataSerializer::createAdjustRectZone()
{
    return new AdjustRectZone;
}

QObject *SeamDataSerializer::createCabinetInfo()
{
    return new CabinetInfo(nullptr);
}

QObject *SeamDataSerializer::createSeamAdjustDataInLine()
{
    return new SeamAdjustDataInLine;
}

QObject *SeamDataSerializer::createDeviceBaseInfo()
{
    return new DeviceBaseInfo;
}

QObject *SeamDataSerializer::createCabinetAdjustKeeper()
{
    return new CabinetAdjustKeeper;
}

QObject *SeamDataSerializer::createAdjustRectInfo()
{
    return new AdjustRectInfo;
}

// Maps a JSON key to the function that creates its object. The keys must match the names passed to
// findChildren above, or the objects would not be found; "AdjustSeam" stands for
// SeamAdjustDataInLine.
Serializer::ObjectFactory SeamDataSerializer::zoneFactory()
{
    Serializer::ObjectFactory factory;
    factory.insert(QStringLiteral("AdjustRectZone"), &createAdjustRectZone);
    factory.insert(QStringLiteral("CabinetInfo"), &createCabinetInfo);
    factory.insert(QStringLiteral("AdjustSeam"), &createSeamAdjustDataInLine);
    factory.insert(QStringLiteral("DeviceBaseInfo"), &createDeviceBaseInfo);
    return factory;
}

Serializer::ObjectFactory SeamDataSerializer::keeperFactory()
{
    Serializer::ObjectFactory factory;
    factory.insert(QStringLiteral("CabinetAdjustKeeper"), &createCabinetAdjustKeeper);
    factory.insert(QStringLiteral("AdjustRectInfo"), &createAdjustRectInfo);
    factory.insert(QStringLiteral("CabinetInfo"), &createCabinetInfo);
    factory.insert(QStringLiteral("DeviceBaseInfo"), &createDeviceBaseInfo);
    return factory;
}
