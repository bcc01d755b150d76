// Harness bodies of the multi-batch files: the enciphered colour gamut file
// and the batch session file, both brought in from other installations.
#include "multibatch/batchmodelmanager.h"
#include "multibatch/colorgamutinfofile.h"
#include "multibatch/multibatchdata.h"
#include "multibatch/serializebatchmodelmanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

QString scratchPath(const char *suffix)
{
    return QDir::temp().filePath(QStringLiteral("orvanta-fuzz-%1%2")
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(QLatin1String(suffix)));
}

bool writeScratch(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

// Whether the record's bounded fields lie within the session's ranges.
bool withinRanges(const QObject *record)
{
    for (const SerializeBatchModelManager::ValueRange &range : SerializeBatchModelManager::valueRanges()) {
        if (qstrcmp(range.record, record->metaObject()->className()) != 0)
            continue;
        const double value = SerializeBatchModelManager::fieldValue(record, range);
        if (!(value >= range.lowest && value <= range.highest))
            return false;
    }
    const auto *region = qobject_cast<const ScanBoardRegionInfo *>(record);
    return !region || !region->unheldField();
}

bool entriesWithinRanges(const QList<GunMeasurementPrecision *> &entries)
{
    for (const GunMeasurementPrecision *entry : entries) {
        if (entry && !withinRanges(entry))
            return false;
    }
    return true;
}

bool areasWithinRanges(const QList<ScanBoardSelectedAreaInfo *> &areas)
{
    for (const ScanBoardSelectedAreaInfo *area : areas) {
        // An area the file gave no region keeps its own empty one.
        const ScanBoardRegionInfo *region = area->getScanBoardInfo();
        if (!withinRanges(area) || (region && !region->objectName().isEmpty() && !withinRanges(region)))
            return false;
    }
    return true;
}

// What a session took in lies within the ranges of its fields.
bool sessionWithinRanges(BatchModelManager &model)
{
    if (!withinRanges(&model))
        return false;
    for (SingleBatchData *batch : model.getBatchList()) {
        if (!withinRanges(batch) || !areasWithinRanges(batch->getListAreaInfo())
            || !areasWithinRanges(batch->getListApplyAreaInfo()) || !entriesWithinRanges(batch->getBatchGunCfg()))
            return false;
        for (BatchStateData *state : batch->getBatchSData()) {
            if (!withinRanges(state) || !entriesWithinRanges(state->getGunMeasurementPrecisionList()))
                return false;
        }
        const BatchAdjustColorGamut *gamut = batch->getBatchAdjustColorGamut();
        if (gamut && !withinRanges(gamut))
            return false;
    }
    return true;
}

} // namespace

// First byte 'P': the rest is the plain XML, enciphered here, so that the
// fuzzer reaches the XML reader; otherwise the bytes are the file itself.
int fuzzOneColorGamutFile(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    ColorGamutInfoOpertion operation;
    if (!bytes.isEmpty() && bytes.at(0) == 'P')
        bytes = operation.encryptToBase64(QString::fromUtf8(bytes.mid(1))).toLatin1();
    const QString path = scratchPath(".lxy");
    if (writeScratch(path, bytes)) {
        std::unique_ptr<ColorGamutInfo> info(operation.loadFromXmlFile(path));
        // What was read must save again.
        if (info)
            operation.saveToXmlFile(path, *info);
    }
    QFile::remove(path);
    return 0;
}

int fuzzOneBatchSessionFile(const uint8_t *data, size_t size)
{
    const QString path = scratchPath("-session.xml");
    if (writeScratch(path, QByteArray(reinterpret_cast<const char *>(data), int(size)))) {
        SerializeBatchModelManager::isValidityXmlFile(path);
        BatchModelManager model;
        if (SerializeBatchModelManager::deSerializeFromXml(path, &model)) {
            if (!sessionWithinRanges(model))
                std::abort();
            SerializeBatchModelManager::serializeToXml(path, &model);
        }
    }
    QFile::remove(path);
    return 0;
}
