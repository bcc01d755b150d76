// Run by hand: bench_seam [scale]. Times the seam correction's heavy paths
// at the given size and at half of it, so that the growth shows.
#include "seam/data/adjustrectzone.h"
#include "seam/data/seamadjustdatamodel.h"
#include "seam/data/seamdatacontrol.h"
#include "seam/data/seamdataserializer.h"
#include "seamfixture.h"

#include "packagerequest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QList<CabinetInfo *> cabinets(int count)
{
    QList<CabinetInfo *> list;
    for (int i = 0; i < count; ++i)
        list << seamCabinet(QStringLiteral("P%1").arg(i / 1024), qint8(i / 256 % 4), qint8(i / 64 % 4), quint16(i % 64),
                            (i % 100) * 64, (i / 100) * 64);
    return list;
}

qint64 pacedWireMs(const QList<PackageBase *> &requests)
{
    qint64 total = 0;
    for (PackageBase *p : requests)
        total += qMax(10, SeamDataControl::getAreaAdjustWaitTime(static_cast<PackageRequestWriteData *>(p)));
    return total;
}

void applyAndErase(int zones, int eraseCabinets)
{
    QList<CabinetInfo *> list = cabinets(zones);
    SeamAdjustDataModel model(list, {});
    model.CombineToCabinet();
    model.ModifyAllTargetAdjustValue(1.05f);
    SeamAdjustDataSentModel sent;
    SeamAdjustHWDataSaveModel saved;
    SeamDataControl control(&model, &sent, &saved, nullptr);
    QElapsedTimer t;
    t.start();
    control.getApplySeamAdjustDataPackage(true);
    const qint64 buildMs = t.elapsed();
    const int count = control.getWrDataPackList().size();
    std::printf("apply, %d zones, every seam: %d requests built in %lld ms; paced wire time %lld s\n", zones, count,
                buildMs, pacedWireMs(control.getWrDataPackList()) / 1000);
    control.clearWrDataPackList();
    qDeleteAll(list);

    QList<CabinetInfo *> few = cabinets(eraseCabinets);
    SeamAdjustDataModel small(few, {});
    small.CombineToCabinet();
    SeamDataControl eraser(&small, &sent, &saved, nullptr);
    t.restart();
    eraser.eraseAllSeamEffectDataPackage();
    std::printf("erase all, %d cabinets: %d requests built in %lld ms; paced wire time %lld s\n", eraseCabinets,
                eraser.getWrDataPackList().size(), t.elapsed(), pacedWireMs(eraser.getWrDataPackList()) / 1000);
    eraser.clearWrDataPackList();
    qDeleteAll(few);
}

void modelFile(int zones)
{
    QList<CabinetInfo *> list = cabinets(zones);
    SeamAdjustDataModel model(list, {});
    model.CombineToCabinet();
    model.ModifyAllTargetAdjustValue(0.95f);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("{model}.saj"));
    QElapsedTimer t;
    t.start();
    QByteArray payload;
    SeamDataSerializer::serializeSeamAdjustObject(model.getAdjustRectZoneList(), &payload);
    SeamDataSerializer::saveQByteArrayToFile(payload, path);
    const qint64 writeMs = t.elapsed();
    t.restart();
    QByteArray read;
    QString name;
    SeamDataSerializer::loadFileToQByteArray(path, &read, name);
    QList<AdjustRectZone *> back;
    SeamDataSerializer::unSerializeSeamAdjustObject(&read, back);
    std::printf("\"/Model\" file, %d zones (%d KiB): written in %lld ms, read in %lld ms (%d zones)\n", zones,
                int(payload.size() / 1024), writeMs, t.elapsed(), back.size());
    SeamDataSerializer::deleteAdjustRectZoneList(back);
    qDeleteAll(list);
}

void split(int count)
{
    QList<CabinetInfo *> list = cabinets(count);
    SeamAdjustDataModel model(list, {});
    model.CombineToCabinet();
    QElapsedTimer t;
    t.start();
    model.SplitAllCabinet(4, 4);
    std::printf("SplitAllCabinet, %d cabinets into 4 x 4: %lld ms (%d zones)\n", count, t.elapsed(),
                model.getAdjustRectZoneList().size());
    qDeleteAll(list);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const double scale = argc > 1 ? QByteArray(argv[1]).toDouble() : 1.0;
    for (double f : {0.5 * scale, scale}) {
        applyAndErase(int(10000 * f), int(1000 * f));
        modelFile(int(10000 * f));
        split(int(500 * f));
    }
    return 0;
}
