#include "adjustrectzone.h"
#include "cabinetadjustkeeper.h"
#include "seamdataserializer.h"

#include <cstddef>
#include <cstdint>

// Seam files come from users: the container reader and both payload readers
// on any bytes, then the payloads written again.
int fuzzOneSeamFile(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(qMin<size_t>(size, 1 << 20)));
    QByteArray payload;
    QString name;
    if (!SeamDataSerializer::parseContainer(bytes, &payload, name))
        payload = bytes;
    QList<AdjustRectZone *> zones;
    SeamDataSerializer::unSerializeSeamAdjustObject(&payload, zones);
    QByteArray again;
    SeamDataSerializer::serializeSeamAdjustObject(zones, &again);
    SeamDataSerializer::deleteAdjustRectZoneList(zones);
    QList<CabinetAdjustKeeper *> keepers;
    SeamDataSerializer::unSerializeSeamAdjustDataKeeper(&payload, keepers);
    SeamDataSerializer::serializeSeamAdjustDataKeeper(keepers, &again);
    SeamDataSerializer::deleteCabinetAdjustKeeperList(keepers);
    return 0;
}
