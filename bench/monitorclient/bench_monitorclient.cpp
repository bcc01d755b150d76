// The monitoring client's share of a real-time refresh: a request queued on
// the client link, the screen model of 1,000 cabinets coming back over the
// local socket from a stand-in server, the reply applied to the model and the
// real-time page brought up to date (first a rebuild, then updates). Then the
// pages' change tests at 2,000 and 5,000 cabinets, and the version page
// with 1,000, 5,000 and 20,000 receiving cards (shown, refreshed, closed).
// Run: build/bench/bench_monitorclient [rounds] [--versions=1000,5000,...]
// (--versions measures only the version page, at the sizes given)
#include "fakemonitorserver.h"

#include "devicescancard.h"
#include "errorratecheck.h"
#include "monitor/monitorclientproxy.h"
#include "monitormodelbuilder.h"
#include "monitorstorecontroller.h"
#include "realtimemonitor.h"
#include "serializecontroller.h"
#include "customtablewidget.h"
#include "versioninfo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTextStream>
#include <QMap>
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

QList<FirmwareVersionInfo *> versionRecords(int cards)
{
    QList<FirmwareVersionInfo *> records;
    for (int i = 0; i < 8 + cards; ++i) {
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
    return records;
}

// Posted work done and the page painted, as a user would see it.
void settle(QWidget *page)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    page->repaint();
}

struct VersionFigures
{
    double show = 0;
    double refresh = 0;
    double close = 0;
};

// The version page of `cards` receiving cards and 8 sending devices: first
// shown, refreshed (both tables cleared, the reply applied) and closed.
// Returns false, with the reason printed, when a step did not give the rows.
bool versionPage(int cards, int rounds, VersionFigures *figures)
{
    MonitorStoreController store;
    store.setLoadDeviceScanCard(new LoadDeviceScanCardXml);
    store.setListFirmwareVersionInfo(versionRecords(cards));
    auto rowsShown = [cards](VersionInfo *page, const char *step) {
        const int senders = page->senderTable()->rowCount();
        const int receivers = page->receiverTable()->rowCount();
        if (senders == 8 && receivers == cards)
            return true;
        printLine(QStringLiteral("version page, %1 cards: %2 shows %3 sending devices and %4 cards")
                      .arg(cards)
                      .arg(QLatin1String(step))
                      .arg(senders)
                      .arg(receivers));
        return false;
    };
    QElapsedTimer timer;
    timer.start();
    auto *page = new VersionInfo(&store);
    page->resize(1400, 800);
    page->show();
    settle(page);
    figures->show = timer.nsecsElapsed() / 1e6;
    if (!rowsShown(page, "the first showing"))
        return false;
    bool ok = true;
    figures->refresh = median(rounds, [&] {
        page->clearRecieveCardInfo();
        page->clearSendCardInfo();
        settle(page);
        page->slot_versionInfoModelNotifyData(true, CmdAllVersion);
        settle(page);
        ok = ok && rowsShown(page, "a refresh");
    });
    if (!ok)
        return false;
    timer.restart();
    delete page;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    figures->close = timer.nsecsElapsed() / 1e6;
    return true;
}

QString verdict(bool holds)
{
    return holds ? QStringLiteral("holds") : QStringLiteral("missed");
}

bool versionTables(int rounds, const QList<int> &sizes)
{
    QMap<int, VersionFigures> measured;
    for (int cards : sizes) {
        VersionFigures figures;
        if (!versionPage(cards, rounds, &figures))
            return false;
        measured.insert(cards, figures);
        printLine(QStringLiteral("version page, 8 sending devices and %1 receiving cards: shown in %2 ms, "
                                 "refreshed in %3 ms, closed in %4 ms")
                      .arg(cards)
                      .arg(figures.show, 0, 'f', 1)
                      .arg(figures.refresh, 0, 'f', 1)
                      .arg(figures.close, 0, 'f', 1));
    }
    if (measured.contains(5000)) {
        const VersionFigures &at = measured.value(5000);
        printLine(QStringLiteral("goal: 5000 cards shown within 1000 ms (%1)").arg(verdict(at.show <= 1000)));
        printLine(QStringLiteral("goal: 5000 cards refreshed within 500 ms (%1)").arg(verdict(at.refresh <= 500)));
        printLine(QStringLiteral("goal: 5000 cards closed within 200 ms (%1)").arg(verdict(at.close <= 200)));
    }
    if (measured.size() >= 2) {
        // Linear: the time per card at the largest size is at most twice
        // that at the smallest (the smallest carries the fixed costs).
        const int small = measured.firstKey();
        const int large = measured.lastKey();
        const double scale = double(large) / small;
        auto linear = [&](double VersionFigures::*field) {
            const double a = measured.value(small).*field;
            const double b = measured.value(large).*field;
            return b <= 2 * scale * std::max(a, 1.0);
        };
        const double showGrowth = measured.value(large).show / std::max(measured.value(small).show, 1e-3);
        const double refreshGrowth = measured.value(large).refresh / std::max(measured.value(small).refresh, 1e-3);
        printLine(QStringLiteral("goal: growth linear from %1 to %2 cards (x%3): shown x%4, refreshed x%5 (%6)")
                      .arg(small)
                      .arg(large)
                      .arg(scale, 0, 'f', 0)
                      .arg(showGrowth, 0, 'f', 1)
                      .arg(refreshGrowth, 0, 'f', 1)
                      .arg(verdict(linear(&VersionFigures::show) && linear(&VersionFigures::refresh)
                                   && linear(&VersionFigures::close))));
    }
    return true;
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
    int rounds = 5;
    QList<int> sizes{1000, 5000, 20000};
    bool versionsOnly = false;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith(QLatin1String("--versions="))) {
            versionsOnly = true;
            sizes.clear();
            for (const QString &size : arg.mid(11).split(QLatin1Char(','), Qt::SkipEmptyParts))
                sizes << qMax(1, size.toInt());
            std::sort(sizes.begin(), sizes.end());
        } else {
            rounds = qMax(1, arg.toInt());
        }
    }
    if (!versionsOnly) {
        realTimeRefresh(rounds);
        changeTests(rounds);
    }
    return versionTables(qMin(rounds, 3), sizes) ? 0 : 1;
}
