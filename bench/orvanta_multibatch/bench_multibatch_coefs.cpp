// Multi-batch coefficient operations through the real DeviceServer at a
// simulated controller, waits shortened by the time scale: a start with 2,
// 10 and 50 batches, a write of 100 whole-cabinet areas and a row of 64
// lamp-panel areas; requests, wall time and the unscaled settle time the
// waits stand for.
// Run it in a network namespace: tests/support/netns-run.sh build/bench/bench_multibatch_coefs
#include "coeffixture.h"
#include "serverfixture.h"

#include "multibatch/areacoefcommand.h"
#include "multibatch/multibatchcontroller.h"
#include "multibatch/originalcoefcontroller.h"
#include "multibatch/updatacoefcontroller.h"

#include "hardwareinteractbase.h"

#include <QElapsedTimer>
#include <QTextStream>

using namespace CoefFixture;

namespace {

QTextStream out(stdout);
constexpr double Scale = 0.001;

// Counts the logged frames addressed to either of the two registers; other traffic is left out.
// The log must be cleared after the set-up, or frames from before the measured operation would
// count too.
int areaFrames(SimEngine *sim)
{
    int n = 0;
    for (const SimFrame &f : sim->frames())
        n += f.address == AreaCoefCommand::CommandRegister || f.address == AreaCoefCommand::AverageMatrixRegister;
    return n;
}

// Times one start over the given number of batches. It returns false without printing a figure
// when the request is refused, no result comes within 120 seconds, or the result reports failure.
bool start(LinkRig &rig, int batches)
{
    resetModel();
    SimEngine *sim = rig.engine();
    for (int i = 0; i < batches; ++i) {
        // Destinations alternate while the last index rises with the batch, so every batch has a
        // place of its own: batch 3 uses destination 1 and index 3, with a factor of 1.03.
        const quint8 dest = quint8(i % 2);
        addBatch({area(rig.port(), dest, 0, quint16(i), corners(0, 0, 255, 127), 256, 128)}, 1.0 + i * 0.01);
        // Puts an identity matrix at the same place the batch's area names, so that a read there
        // finds a known block.
        sim->setMemory(1, dest, 0, quint16(i), AreaCoefCommand::AverageMatrixRegister, block(identity()));
    }
    sim->clearLog();
    MultiBatchController controller(rig.proxy());
    QSignalSpy done(&controller, &MultiBatchController::signal_readOriginalCoefResult);
    QElapsedTimer clock;
    clock.start();
    // The order matters: a refused send is not waited for, and the signal's first argument is
    // looked at only once wait() has seen a signal, since first() needs one.
    if (!controller.sendStartBatchInfo() || !done.wait(120000) || !done.first().first().toBool())
        return false;
    const qint64 wall = clock.elapsed();
    // Both halves of a start wait, so the reader's and the writer's times are added. These are
    // unscaled milliseconds: 12,000 prints as 12.0 s, though at a scale of 0.001 it stands for
    // about 12 ms of real waiting.
    const qint64 waited = controller.reader()->waitedMs() + controller.writer()->waitedMs();
    out << QStringLiteral("start, %1 batches: %2 requests, %3 ms wall, settle waits %4 s unscaled\n")
               .arg(batches, 2).arg(areaFrames(sim)).arg(wall).arg(waited / 1000.0, 0, 'f', 1);
    return true;
}

// Puts all the areas in a single batch and writes one identity matrix to it. Only the writer's
// waits are reported here, and a failure returns false with no line printed.
bool writeAreas(LinkRig &rig, const QString &what, const QList<ScanBoardSelectedAreaInfo *> &areas)
{
    resetModel();
    SingleBatchData *batch = addBatch(areas);
    rig.engine()->clearLog();
    MultiBatchController controller(rig.proxy());
    QSignalSpy done(&controller, &MultiBatchController::signal_completeUpdateAdjust);
    QElapsedTimer clock;
    clock.start();
    if (!controller.sendSelectedBatchCoef(batch->getUUID(), identity(), Update_Manual) || !done.wait(120000)
        || !done.first().first().toBool())
        return false;
    out << QStringLiteral("%1: %2 areas, %3 requests, %4 ms wall, settle waits %5 s unscaled\n")
               .arg(what).arg(areas.size()).arg(areaFrames(rig.engine())).arg(clock.elapsed())
               .arg(controller.writer()->waitedMs() / 1000.0, 0, 'f', 1);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Checked before the rig starts, so a run outside the namespace ends with code 2 without
    // opening a link. Code 1 is for a rig that didn't start or a step that failed.
    if (qgetenv("KIVO_NETNS") != "private") {
        out << "run inside tests/support/netns-run.sh\n";
        return 2;
    }
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    // Set before the rig and the controllers exist, so that no wait of theirs runs at full length.
    HardwareInteractBase::setTimeScale(Scale);
    LinkRig rig(QStringLiteral("127.0.0.2"));
    if (!rig.start(2, 0x6101, 1024)) {
        out << "the rig did not start\n";
        return 1;
    }
    out << QStringLiteral("time scale %1\n").arg(Scale);
    bool ok = true;
    for (int batches : {2, 10, 50})
        ok = start(rig, batches) && ok;

    QList<ScanBoardSelectedAreaInfo *> cabinets;
    for (int i = 0; i < 100; ++i)
        cabinets << area(rig.port(), quint8(i % 2), 0, quint16(i), QRect(0, 0, 256, 128), 256, 128);
    ok = writeAreas(rig, QStringLiteral("100 whole-cabinet areas"), cabinets) && ok;

    QList<ScanBoardSelectedAreaInfo *> row;
    for (int i = 0; i < 64; ++i)
        row << area(rig.port(), 0, 0, 0, QRect(i * 16, 0, 16, 16), 1024, 256);
    QElapsedTimer clock;
    clock.start();
    const QList<ScanBoardSelectedAreaInfo *> merged = UpdataCoefController::getListAreaInfo(row);
    out << QStringLiteral("row of 64 lamp panels: %1 requests before merging, %2 after (merge %3 us)\n")
               .arg(row.size()).arg(merged.size()).arg(clock.nsecsElapsed() / 1000);
    // The merged list is released here by its caller, while the areas in row must stay alive for
    // the write that follows.
    qDeleteAll(merged);
    ok = writeAreas(rig, QStringLiteral("row of 64 lamp panels"), row) && ok;
    resetModel();
    return ok ? 0 : 1;
}
