// Choosing a sending card whose one output carries 1,000, 2,500 and 10,000
// cabinets, in the program as main.cpp assembles it over a fake device link:
// the time from the drawer's press of the card's first output until the
// panels have followed (the events it queued included), the scene's reports
// of the change, and the memory the choice leaves held, against what the
// selection's own copies take (the device adapter's write targets and the
// cabinet panel's test targets, one record per cabinet each, measured in the
// same process). Each size runs in a process of its own, three choices
// (the best and the worst printed, the goal held on the worst), so that its
// memory figure is its own.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_cardselection [cabinets...]

#include "assembledprogram.h"
#include "projecttestenv.h"

#include "adapter/devicedataadapter.h"
#include "adapter/monitorpause.h"
#include "editor/cabinetcontrol.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "devicecapabilitycollection.h"
#include "drawer.h"
#include "systemconfigloader.h"
#include "tablewidgetex.h"

#include "procstatus.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QToolButton>

#include <malloc.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int Model = 4355;
// Choices measured per size; every one must meet the goal.
constexpr int Choices = 3;

// The heap in use, in KiB: freed blocks the allocator keeps do not count.
long currentKiB()
{
    return long(mallinfo2().uordblks / 1024);
}

long residentKiB()
{
    return procStatusKiB("VmRSS");
}

DeviceBaseInfo card(const QString &port, int id)
{
    DeviceBaseInfo device(Model, port, qint8(id), true, 4, quint8(1), quint8(0));
    device.setDevModelID(Model);
    return device;
}

void wire(ScreenScene *scene, const QPointF &pos, const DeviceBaseInfo &device, int port, int chain)
{
    CabinetInfo record;
    record.setPositionX(pos.x());
    record.setPositionY(pos.y());
    record.setWidth(128);
    record.setHeight(128);
    record.setDeviceinfo(&device);
    record.setUnPortID(qint8(port));
    record.setUnConnectID(quint16(chain));
    auto *item = new CabinetControl(CabinetRect, &record);
    item->setCabinetWidth(128);
    item->setCabinetHeight(128);
    item->m_centerControl->setParentSize(QSizeF(128, 128));
    scene->addCabinet(item, pos.toPoint(), true, true);
}

// Lets everything the press queued run: the panels' refresh and the copies
// of the targets before it released.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What `count` cabinet records like the screen's take, in KiB: the copies
// the selection's holders keep by design.
long recordsKiB(const CabinetInfo &like, int count)
{
    const long before = currentKiB();
    std::vector<std::unique_ptr<CabinetInfo>> copies;
    copies.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        copies.emplace_back(new CabinetInfo(static_cast<QObject *>(nullptr)));
        *copies.back() = like;
    }
    const long taken = currentKiB() - before;
    return taken;
}

const char *verdict(bool met)
{
    return met ? "met" : "NOT met";
}

int runSize(int n)
{
    ProjectTestEnv env;
    if (!SystemConfigLoader::getInstance()->LoadFromFile(QStringLiteral("config.cfg"),
                                                         env.folder(QStringLiteral("config")))) {
        std::fprintf(stderr, "%d cabinets: no configuration\n", n);
        return 1;
    }
    QTemporaryDir caps;
    QFile cap(caps.filePath(QStringLiteral("k4355.xml")));
    if (!cap.open(QIODevice::WriteOnly))
        return 1;
    cap.write("<DeviceCapability>\n  <Name>K4355</Name>\n  <ModelID>4355</ModelID>\n  <DeviceType>0</DeviceType>\n"
              "  <sendProperty>\n    <NetPortCount>4</NetPortCount>\n    <Width>16384</Width>\n"
              "    <Height>16384</Height>\n  </sendProperty>\n</DeviceCapability>\n");
    cap.close();
    if (!DeviceCapabilityCollection::createInstance(caps.path()))
        return 1;
    MonitorPause::instance().setWriter([](const QString &) { return true; });
    ScreenScene::resetProcessState();

    AssembledProgram program;
    if (!program.start()) {
        std::fprintf(stderr, "%d cabinets: the program did not start\n", n);
        return 1;
    }
    MainWindow *window = program.window();
    auto *devices = dynamic_cast<MainWindowDevices *>(window->deviceArea());
    auto *editor = dynamic_cast<ScreenEditorArea *>(window->editorArea());
    window->setUiVisible(false);
    // Two planned cards: A1/0 with the screen's cabinets, A1/1 with one.
    devices->addOfflineDevice({{QStringLiteral("A1"), QStringLiteral("K4355"), QString::number(Model),
                                QStringLiteral("2")}});
    ScreenScene *scene = editor->createSceneView(0, QString(), true)->scene();
    const DeviceBaseInfo a10 = card(QStringLiteral("A1"), 0);
    const DeviceBaseInfo a11 = card(QStringLiteral("A1"), 1);
    const int columns = 100;
    for (int i = 0; i < n; ++i)
        wire(scene, QPointF(128 * (i % columns), 128 * (i / columns)), a10, 0, i);
    wire(scene, QPointF(0, 128 * (n / columns + 1)), a11, 0, 0);
    window->screenTabWidget()->setCurrentIndex(0);
    // As a user chooses a card: its entry in the drawer.
    const auto choose = [window](int entry) {
        window->deviceDrawer()->drawerItemList().at(entry)->expandButton()->click();
        settle();
    };
    // Start from the other card chosen, its copies held.
    choose(1);

    QSignalSpy reports(scene, &QGraphicsScene::selectionChanged);
    double best = -1;
    double worst = -1;
    long heldKiB = -1;
    long firstHeldKiB = -1;
    long residentGrowth = -1;
    int selected = 0;
    int reportsPerChoice = 0;
    for (int round = 0; round < Choices; ++round) {
        choose(1);
        const long before = currentKiB();
        const long residentBefore = residentKiB();
        reports.clear();
        QElapsedTimer timer;
        timer.start();
        // Under callgrind with --collect-atstart=no only the choices count.
        CALLGRIND_TOGGLE_COLLECT;
        choose(0);
        CALLGRIND_TOGGLE_COLLECT;
        const double took = double(timer.nsecsElapsed()) / 1e6;
        const long held = currentKiB() - before;
        if (round == 0) {
            firstHeldKiB = held;
            residentGrowth = residentKiB() - residentBefore;
        }
        heldKiB = held;
        reportsPerChoice = std::max(reportsPerChoice, int(reports.count()));
        selected = scene->getSelectedCabinetsInCurrScreen().size();
        best = best < 0 ? took : std::min(best, took);
        worst = std::max(worst, took);
    }
    // The adapter's write targets and the cabinet panel's test targets.
    const int holders = 2;
    CabinetInfo like;
    like.setWidth(128);
    like.setHeight(128);
    like.setDeviceinfo(&a10);
    const long ownKiB = recordsKiB(like, holders * (n + 1));

    std::printf("%6d cabinets  %-40s %10.2f ms best, %.2f ms worst of %d\n", n, "choose the card's first output",
                best, worst, Choices);
    std::printf("%6d cabinets  %-40s %10d (%d selected)\n", n, "selection reports per choice", reportsPerChoice,
                selected);
    std::printf("%6d cabinets  %-40s %10ld KiB first choice, %ld KiB last (resident %+ld KiB at the first)\n", n,
                "heap held after the choice", firstHeldKiB, heldKiB, residentGrowth);
    std::printf("%6d cabinets  %-40s %10ld KiB (%d records)\n", n, "the selection's own copies", ownKiB,
                holders * (n + 1));
    // The choice holds the copies of its targets, less those of the card
    // before; past that (and a little the panels' texts take), copies
    // were kept that the selection does not need.
    const bool timeMet = worst < 50.0;
    const long slackKiB = 256;
    const bool memoryMet = firstHeldKiB <= ownKiB + slackKiB && heldKiB <= ownKiB + slackKiB;
    std::printf("%6d cabinets  goal: every choice under 50 ms: worst %.2f ms = %.2f x 50 ms (%s); no memory kept "
                "beyond the selection's own: %ld KiB = %.2f x its own %ld KiB (%s)\n",
                n, worst, worst / 50.0, verdict(timeMet), std::max(firstHeldKiB, heldKiB),
                ownKiB > 0 ? double(std::max(firstHeldKiB, heldKiB)) / double(ownKiB) : 0.0, ownKiB,
                verdict(memoryMet));
    // The canvas reports a choice's new selection once, not once per cabinet
    // nor per step of the choice.
    const bool reportsMet = reportsPerChoice == 1;
    std::printf("%6d cabinets  goal: one selection report per choice: %d (%s)\n", n, reportsPerChoice,
                verdict(reportsMet));
    std::fflush(stdout);
    program.stop();
    MonitorPause::instance().setWriter(nullptr);
    DeviceDataAdapter::deleteInstance();
    DeviceCapabilityCollection::deleteInstance();
    return timeMet && memoryMet && reportsMet ? 0 : 2;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args.first() == QLatin1String("--one"))
        return runSize(args.at(1).toInt());
    QList<int> sizes;
    for (const QString &arg : qAsConst(args)) {
        if (arg.toInt() > 0)
            sizes << arg.toInt();
    }
    if (sizes.isEmpty())
        sizes = {1000, 2500, 10000};
    int status = 0;
    for (int n : qAsConst(sizes)) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--one"), QString::number(n)});
        if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit) {
            std::fprintf(stderr, "%d cabinets: the run ended abnormally\n", n);
            status = 1;
            continue;
        }
        if (child.exitCode() != 0)
            status = std::max(status, child.exitCode());
    }
    return status;
}
