#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include "serializer.h"

class AdjustRectZone;
class CabinetAdjustKeeper;
class CabinetInfo;
class DeviceBaseInfo;
class SeamAdjustDataInLine;
class AdjustRectInfo;

// Seam files (".saj"): a big-endian container (magic 0xA0B0C0D0, format 123,
// the file's base name, a payload) holding the JSON of a zone list or of a
// per-cabinet rectangle list.
class SeamDataSerializer : public QObject
{
    Q_OBJECT
public:
    static constexpr qint32 Magic = qint32(0xA0B0C0D0);
    static constexpr qint32 Format = 123;

    explicit SeamDataSerializer(QObject *parent = nullptr) : QObject(parent) {}

    // Writes the file through a temporary file: a failed write returns false,
    // leaves an existing file as it was and gives the user's reason.
    static bool saveQByteArrayToFile(const QByteArray &payload, const QString &path, QString *reason = nullptr);
    // Reads a file; the stored name is appended to name. A file that ends
    // early or announces more bytes than it holds is refused.
    static bool loadFileToQByteArray(const QString &path, QByteArray *payload, QString &name);
    // The same on bytes already read (the file reader and the fuzzer use it).
    static bool parseContainer(const QByteArray &bytes, QByteArray *payload, QString &name);

    static bool serializeSeamAdjustObject(const QList<AdjustRectZone *> &zones, QByteArray *payload);
    static bool unSerializeSeamAdjustObject(QByteArray *payload, QList<AdjustRectZone *> &zones);
    static bool serializeSeamAdjustDataKeeper(const QList<CabinetAdjustKeeper *> &keepers, QByteArray *payload);
    static bool unSerializeSeamAdjustDataKeeper(QByteArray *payload, QList<CabinetAdjustKeeper *> &keepers);

    static void deleteAdjustRectZoneList(const QList<AdjustRectZone *> &zones);
    static void deleteCabinetAdjustKeeperList(const QList<CabinetAdjustKeeper *> &keepers);

    static QObject *createAdjustRectZone();
    static QObject *createCabinetInfo();
    static QObject *createSeamAdjustDataInLine();
    static QObject *createDeviceBaseInfo();
    static QObject *createCabinetAdjustKeeper();
    static QObject *createAdjustRectInfo();

    static Serializer::ObjectFactory zoneFactory();
    static Serializer::ObjectFactory keeperFactory();
};
