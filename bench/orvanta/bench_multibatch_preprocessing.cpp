// Entering and leaving the multi-batch neutral state for 500 cabinets on 8
// output ports of two sending cards, through the real DeviceServer to the
// simulated controller: requests on the wire and wall time of each run,
// against the five requests per cabinet the cards would get written one
// cabinet at a time. Run inside a private network namespace:
//   tests/support/netns-run.sh build/bench/bench_multibatch_preprocessing
#include "multibatch/correctionpreprocessingaccessor.h"
#include "serverfixture.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qgetenv("KIVO_NETNS") != "private") {
        std::fprintf(stderr, "run it inside tests/support/netns-run.sh\n");
        return 2;
    }
    LinkRig rig(QStringLiteral("127.0.0.9"));
    if (!rig.start(2, 0x6101, 1024)) {
        std::fprintf(stderr, "the device server or the simulator did not start\n");
        return 1;
    }
    constexpr int Cabinets = 500;
    constexpr int PortsPerCard = 4;
    QMap<QString, QList<CabinetInfo>> screens;
    for (int i = 0; i < Cabinets; ++i) {
        const int port = i % (2 * PortsPerCard);
        const DeviceBaseInfo device(0x6101, rig.port(), qint8(port / PortsPerCard), true, PortsPerCard);
        CabinetInfo cabinet;
        cabinet.setDeviceinfo(&device);
        cabinet.setUnPortID(qint8(port % PortsPerCard));
        cabinet.setUnConnectID(quint16(i / (2 * PortsPerCard)));
        screens[QStringLiteral("screen %1").arg(i % 4)].append(cabinet);
    }

    CorrectionPreprocessingAccessor accessor(screens, rig.proxy());
    for (bool enter : {true, false}) {
        rig.engine()->clearLog();
        QSignalSpy entered(&accessor, &CorrectionPreprocessingAccessor::signal_enterCorrectionPreprocessing);
        QSignalSpy left(&accessor, &CorrectionPreprocessingAccessor::signal_exitCorrectionProcessing);
        QSignalSpy &done = enter ? entered : left;
        QElapsedTimer clock;
        clock.start();
        if (enter)
            accessor.EnterCorrectionPreprocessing();
        else
            accessor.ExitCorrectionProcessing();
        if (!done.wait(120000)) {
            std::fprintf(stderr, "no result\n");
            return 1;
        }
        const qint64 ms = clock.elapsed();
        const int frames = rig.engine()->frameCount();
        std::printf("%s: %d cabinets, %d requests on the wire (%d one cabinet at a time), %lld ms\n",
                    enter ? "entry" : "exit", Cabinets, frames, 5 * Cabinets, static_cast<long long>(ms));
    }
    return 0;
}
