// Time and peak memory of the multi-batch files: the batch session file of
// 10 batches with 1,000 to 5,000 sample areas each, written and read back,
// and the colour gamut file of 250 to 1,000 batches, saved and loaded.
// Without arguments every size runs in a process of its own, so that the
// peak memory is that of one size.
#include "multibatch/batchmodelmanager.h"
#include "multibatch/colorgamutinfofile.h"
#include "multibatch/serializebatchmodelmanager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>

#include <memory>

namespace {

QTextStream out(stdout);

// Linux gives ru_maxrss in KiB. It is a high-water mark that never falls, so one reading at the
// end covers the writing and the reading together.
long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Fills the model with batches of the same shape: three gun colours, then one state entry for each
// area, appended in the same order so that both lists have equal length. The areas and states are
// allocated here and handed to the batch's lists; nothing in this function deletes them.
void fillSession(BatchModelManager &model, int batches, int areas)
{
    model.setOpreType(OpreType_Colorimeter);
    for (int b = 0; b < batches; ++b) {
        const QUuid id = QUuid::createUuid();
        model.addSingleBatchData(id);
        SingleBatchData *batch = model.getSingleBatchData(id);
        for (int c = 0; c < 3; ++c)
            batch->addGunColor(GunMeasurementPrecision::getDefaultGunMeasurementPrecision(c));
        for (int a = 0; a < areas; ++a) {
            auto *area = new ScanBoardSelectedAreaInfo;
            // The 32-pixel square moves through eight places and starts over, which keeps it
            // inside the 256-pixel width set below: area 7 starts at 224 and ends at 256, and area
            // 10 is back at 64.
            area->SelectedRectInSB = {QRect(a % 8 * 32, 0, 32, 32)};
            // Areas run along x and batches along y in whole cabinets, so no two share a position:
            // area 3 of batch 2 is at (768, 256).
            area->SelectedSbPosInScreen = QPoint(a * 256, b * 128);
            ScanBoardRegionInfo *r = area->getScanBoardInfo();
            r->setConnectIndex(a);
            r->setWidth(256);
            r->setHeight(128);
            r->PortName = QStringLiteral("127.0.0.2:5200");
            r->ScreenName = QStringLiteral("Screen");
            batch->getListAreaInfo().append(area);
            auto *state = new BatchStateData;
            state->SelectWidth = 32;
            state->SelectHeight = 32;
            batch->getBatchSData().append(state);
        }
    }
}

// The filled model is still alive while the second one is read, so the peak holds both at once.
// The result is 1 when writing, checking or reading fails, or when the batches read back are not
// 10.
int runSession(int areas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("session.xml"));
    BatchModelManager model;
    fillSession(model, 10, areas);
    QElapsedTimer clock;
    clock.start();
    if (!SerializeBatchModelManager::serializeToXml(path, &model))
        return 1;
    // restart() returns the time so far and begins the next span in one call, so the write ends
    // exactly where the check and read begin.
    const qint64 written = clock.restart();
    BatchModelManager read;
    // The check runs first, and a file it refuses is not read. Both are in the read figure, which
    // is why the line says "check and read".
    if (!SerializeBatchModelManager::isValidityXmlFile(path) || !SerializeBatchModelManager::deSerializeFromXml(path, &read))
        return 1;
    const qint64 readMs = clock.elapsed();
    out << QStringLiteral("session 10 x %1 areas: write %2 ms, check and read %3 ms, file %4 KiB, peak %5 MiB\n")
               .arg(areas, 5).arg(written).arg(readMs).arg(QFileInfo(path).size() / 1024).arg(peakKiB() / 1024);
    return read.getBatchKeys().size() == 10 ? 0 : 1;
}

// Builds, saves and reloads a result with the given number of batches. Filling the maps happens
// before the clock starts, so only the file work is timed.
int runGamutFile(int batches)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("result.lxy"));
    ColorGamutInfo info;
    for (int b = 0; b < batches; ++b) {
        auto *gamut = new BatchAdjustColorGamut;
        gamut->RedLum = 900 + b;
        gamut->RedCx = 0.69;
        gamut->RedCy = 0.3;
        // The gamut is keyed by batch name, while the coefficients and states are keyed by number.
        // DicBatchName ties the two together, so the name must be built the same way in both
        // places.
        info.BatchColorGamut.insert(QStringLiteral("batch %1").arg(b), gamut);
        auto *coef = new BatchCoefficient;
        coef->redRCoef = coef->greenGCoef = coef->blueBCoef = 2047;
        info.ExtendCoefResult.insert(b, coef);
        info.DicBatchName.insert(b, QStringLiteral("batch %1").arg(b));
        auto *state = new BatchStateData;
        for (int c = 0; c < 3; ++c)
            state->getGunMeasurementPrecisionList().append(GunMeasurementPrecision::getDefaultGunMeasurementPrecision(c));
        info.BatchSData.insert(b, state);
    }
    ColorGamutInfoOpertion operation;
    QElapsedTimer clock;
    clock.start();
    if (!operation.saveToXmlFile(path, info))
        return 1;
    const qint64 saved = clock.restart();
    // The unique_ptr takes over the loaded object and frees it on return. A null result still gets
    // its line printed, and the return below then turns it into 1 before looking inside.
    std::unique_ptr<ColorGamutInfo> back(operation.loadFromXmlFile(path));
    const qint64 loaded = clock.elapsed();
    out << QStringLiteral("colour gamut file %1 batches: save %2 ms, load %3 ms, file %4 KiB, peak %5 MiB\n")
               .arg(batches, 4).arg(saved).arg(loaded).arg(QFileInfo(path).size() / 1024).arg(peakKiB() / 1024);
    return back && back->DicBatchName.size() == batches ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Three arguments, counting the program's own name, mean a child run: the kind and then the
    // size. Every kind other than "session" runs the gamut file, so a new kind needs a branch here
    // as well as an entry in the list below.
    if (args.size() == 3) {
        const int n = args.at(2).toInt();
        return args.at(1) == QLatin1String("session") ? runSession(n) : runGamutFile(n);
    }
    int failures = 0;
    const QList<QPair<QString, int>> runs{{"session", 1000}, {"session", 2500}, {"session", 5000},
                                          {"lxy", 250}, {"lxy", 500}, {"lxy", 1000}};
    for (const auto &run : runs) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(app.applicationFilePath(), {run.first, QString::number(run.second)});
        // Waits with no time limit before the next child starts, so the sizes run one after
        // another and don't compete for the machine.
        child.waitForFinished(-1);
        // Adds 1 for each child with a nonzero code, so the program's own exit code is the number
        // of sizes counted as failed, from 0 to 6.
        failures += child.exitCode() != 0;
    }
    return failures;
}
