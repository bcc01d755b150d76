// The monitoring client's share of a real-time refresh: a request queued on
// the client link, the screen model of 1,000 cabinets coming back over the
// local socket from a stand-in server, the reply applied to the model and the
// real-time page brought up to date (first a rebuild, then updates). Then the
// pages' change tests at 2,000 and 5,000 cabinets, and the version page's
// tables with 5,000 receiving cards.
// Run: build/bench/bench_monitorclient [rounds]
#include "fakemonitorserver.h"

#include "devicescancard.h"
#include "errorratecheck.h"
#include "monitor/monitorclientproxy.h"
#include "monitormodelbuilder.h"
#include "monitorstorecontroller.h"
#include "realtimemonitor.h"
#include "serializecontroller.h"
#include "versioninfo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

using namespace MonitorModelBuilder;

namespace {

QTextStream out(stdout);

// Each figure is printed as soon as it is measured.
void printLine(const QString &line)
{
    out << line << Qt::endl;
}

QList<CabinetInScreenModelData *> cabinets(int count, double shift = 0)
{
    QList<CabinetInScreenModelData *> list;
    for (int i = 0; i < count; ++i) {
        CabinetSpec spec;
        spec.x = (i % 50) * 128 + shift;
        spec.y = (i / 50) * 128;
        spec.connectId = i % 500;
        spec.port = i / 500;
        CabinetInScreenModelData *record = cabinet(spec);
        record->setStrComName(QStringLiteral("COM3"));
        list << record;
    }
    return list;
}

QByteArray screenPayload(int count)
{
    MonitorStoreController source;
    addScreen(&source, QStringLiteral("Hall"), cabinets(count));
    SerializeController serializer;
    serializer.setModelController(&source);
    return serializer.serializeScreenData();
}

template <typename F>
double median(int rounds, F &&run)
{
    QList<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        times << timer.nsecsElapsed() / 1e6;
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

bool waitFor(const std::function<bool()> &done, int ms = 30000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

void realTimeRefresh(int rounds)
{
    FakeMonitorServer server;
    if (!server.listen()) {
        printLine(QStringLiteral("cannot listen"));
        return;
    }
    const QByteArray reply = FakeMonitorServer::reply(CmdRealTimeRefresh, screenPayload(1000));
    MonitorStoreController store;
    MonitorClientProxy proxy;
    proxy.setModelController(&store);
    proxy.initModelData();
    QObject::connect(&proxy, &MonitorClientProxy::singal_sendToModel, &store, &MonitorStoreController::slot_receiveMPNotifyData);
    RealTimeMonitor page(&store);
    page.resize(1400, 800);
    page.show();
    int applied = 0;
    QObject::connect(&page, &RealTimeMonitor::signal_refreshNotifyResult, [&applied] { ++applied; });
    // The stand-in answers every refresh at once with the same screen.
    int answered = 0;
    auto refresh = [&] {
        const int before = applied;
        proxy.sendCmd(CmdRealTimeRefresh);
        waitFor([&] { return server.commands().size() > answered; });
        answered = server.commands().size();
        server.send(reply);
        waitFor([&] { return applied > before; });
    };
    const double first = median(1, refresh);
    const double again = median(rounds, refresh);
    printLine(QStringLiteral("real-time refresh, 1000 cabinets (%1 KiB reply): first (rebuild) %2 ms, next (update) %3 ms")
               .arg(reply.size() / 1024)
               .arg(first, 0, 'f', 1)
               .arg(again, 0, 'f', 1));
}

void changeTests(int rounds)
{
    for (int count : {2000, 5000}) {
        const QList<CabinetInScreenModelData *> now = cabinets(count);
        QList<CabinetInScreenModelData *> before = cabinets(count);
        std::reverse(before.begin(), before.end());
        bool changed = true;
        const double realTime = median(rounds, [&] { changed = RealTimeMonitor::isCabsInScreenChanged(now, before); });
        const double errorRate = median(rounds, [&] { changed = changed || ErrorRateCheck::isCabsInScreenChanged(now, before); });
        printLine(QStringLiteral("change test, %1 cabinets in reverse order: real-time %2 ms, error rate %3 ms (changed: %4)")
                   .arg(count)
                   .arg(realTime, 0, 'f', 2)
                   .arg(errorRate, 0, 'f', 2)
                   .arg(changed ? QStringLiteral("yes") : QStringLiteral("no")));
        qDeleteAll(now);
        qDeleteAll(before);
    }
}

void versionTable(int rounds)
{
    MonitorStoreController store;
    store.setLoadDeviceScanCard(new LoadDeviceScanCardXml);
    QList<FirmwareVersionInfo *> records;
    for (int i = 0; i < 5000; ++i) {
        auto *record = new FirmwareVersionInfo;
        record->setDeviceType(i < 8 ? 0 : 1);
        record->setDeviceName(QStringLiteral("S%1").arg(i));
        record->setStePortName(QStringLiteral("COM3"));
        record->setIDeviceID(static_cast<unsigned char>(i % 8));
        record->setINetPortID(static_cast<unsigned char>((i / 8) % 4));
        record->setIConnectID(static_cast<unsigned short>(i / 32));
        QList<ProgramModelData *> programs;
        for (const char *name : {"MCU", "FPGA"}) {
            auto *program = new ProgramModelData;
            program->setVersionName(QLatin1String(name));
            program->setStrFrimware(QStringLiteral("V1.%1").arg(i));
            programs << program;
        }
        record->setListProgramInfo(programs);
        records << record;
    }
    store.setListFirmwareVersionInfo(records);
    VersionInfo page(&store);
    page.resize(1400, 800);
    const double build = median(rounds, [&] { page.initData(); });
    printLine(QStringLiteral("version tables, 8 sending devices and 4992 receiving cards: %1 ms per rebuild")
               .arg(build, 0, 'f', 1));
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    qputenv("TMPDIR", QFile::encodeName(dir.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qRegisterMetaType<enum_socket_cmd_Type>("enum_socket_cmd_Type");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type >= QtWarningMsg)
            fprintf(stderr, "%s\n", qPrintable(text));
    });
    const int rounds = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    realTimeRefresh(rounds);
    changeTests(rounds);
    versionTable(qMin(rounds, 3));
    return 0;
}
