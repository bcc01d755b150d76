// The device page's calibration launches: the check that devices are online
// and screens were read from the hardware, and the seam file restore, which
// opens without any check.
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "editor/sceneview.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowcolourtools.h"
#include "adapter/monitorpause.h"
#include "multibatch/views/multibatchadjustdialog.h"
#include "seam/restore/seamadjustrestoredialog.h"

#include "scenefixture.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "screendataconvertor.h"
#include "tablewidgetex.h"

#include <QtTest>

#include <memory>

// Drives MainWindowColourTools with a real window and editor area, while the devices and hardware
// screens come from lambdas and what the user would be told is collected in a string list. Each
// test builds its own objects on the stack, and the ones the lambdas refer to are declared before
// the tools, so they outlive them.
class TestColourTools : public QObject
{
    Q_OBJECT

private slots:
    void hardwareScreensCheck_data();
    void hardwareScreensCheck();
    void seamRestoreOpensWithoutDevices();
    void seamAdjustChecksFirst();
    void multiBatchChecksThenRunsOneDialog();
};

namespace {

// Screens read from the hardware: one entry per screen, its cabinet count.
struct HardwareScreens
{
    // A count of 0 still makes a screen, one without cabinets: {0, 3} gives two screens, the first
    // empty, while {} gives a list with no screen at all. The check under test tells these two
    // cases apart by their message.
    explicit HardwareScreens(const QList<int> &cabinetCounts)
    {
        for (int count : cabinetCounts) {
            auto *screen = new ScreenDataInEditZone;
            screen->uuid = QUuid::createUuid();
            for (int i = 0; i < count; ++i)
                screen->cabinets << new CabinetInfo(128, 128);
            screens << screen;
        }
    }
    // The lists hold plain pointers, so the cabinets are deleted before the screen that carries
    // their list. The address of the screens list is handed to the tools, which makes this
    // object's lifetime the limit for them.
    ~HardwareScreens()
    {
        for (ScreenDataInEditZone *screen : qAsConst(screens)) {
            qDeleteAll(screen->cabinets);
            delete screen;
        }
    }
    QList<ScreenDataInEditZone *> screens;
};

} // namespace

void TestColourTools::hardwareScreensCheck_data()
{
    QTest::addColumn<QList<bool>>("devicesOnline");
    QTest::addColumn<bool>("readScreens");
    QTest::addColumn<QList<int>>("cabinetCounts");
    QTest::addColumn<QString>("message");

    // Three refusals in the order the rows show them winning: no online device hides whatever the
    // screens are, and after that a list holding nothing but empty screens is told apart from a
    // list that is missing or empty.
    const QString noDevice = QStringLiteral("无在线设备.");
    const QString noScreen = QStringLiteral("当前无显示屏可配置，请配置显示屏.");
    const QString noRead = QStringLiteral("当前未获取到硬件中的配屏数据，请配屏或执行重连操作.");
    QTest::newRow("no device") << QList<bool>{} << true << QList<int>{4} << noDevice;
    QTest::newRow("offline device only") << QList<bool>{false} << true << QList<int>{4} << noDevice;
    QTest::newRow("one empty screen") << QList<bool>{false, true} << true << QList<int>{0} << noScreen;
    QTest::newRow("nothing read") << QList<bool>{true} << false << QList<int>{} << noRead;
    QTest::newRow("no screen read") << QList<bool>{true} << true << QList<int>{} << noRead;
    QTest::newRow("one screen with cabinets") << QList<bool>{true} << true << QList<int>{2} << QString();
    // One screen with cabinets is enough to pass, so the empty one beside it raises no message.
    QTest::newRow("two screens, one empty") << QList<bool>{true} << true << QList<int>{0, 3} << QString();
}

void TestColourTools::hardwareScreensCheck()
{
    QFETCH(QList<bool>, devicesOnline);
    QFETCH(bool, readScreens);
    QFETCH(QList<int>, cabinetCounts);
    QFETCH(QString, message);

    // Ownership stays in this vector, and the list beside it only lends the raw pointers that the
    // tools ask for.
    std::vector<std::unique_ptr<DeviceBaseInfo>> devices;
    QList<DeviceBaseInfo *> deviceList;
    for (bool online : devicesOnline) {
        devices.push_back(std::make_unique<DeviceBaseInfo>());
        devices.back()->setDevOnlineState(online ? 1 : 0);
        deviceList << devices.back().get();
    }
    HardwareScreens hardware(cabinetCounts);

    MainWindow window(nullptr);
    ScreenEditorArea editor(window.screenTabWidget());
    // The two lambdas are the tools' view of the program. The second returns null for "nothing
    // read", which differs from a pointer to an empty list, although both rows expect the same
    // message.
    MainWindowColourTools tools(
        &window, &editor, [&] { return deviceList; },
        [&]() -> QList<ScreenDataInEditZone *> * { return readScreens ? &hardware.screens : nullptr; });
    QStringList told;
    tools.setInformer([&told](const QString &, const QString &text, const QString &) { told << text; });

    // The message column also holds the expected result: an empty one means ready and nothing
    // told, any other means refused with exactly that one text.
    QCOMPARE(tools.hardwareScreensReady(), message.isEmpty());
    QCOMPARE(told, message.isEmpty() ? QStringList() : QStringList{message});
}

void TestColourTools::seamRestoreOpensWithoutDevices()
{
    MainWindow window(nullptr);
    ScreenEditorArea editor(window.screenTabWidget());
    SceneView *first = editor.addScreen(1, QString(), QStringLiteral("屏幕 1"));
    SceneView *second = editor.addScreen(2, QString(), QStringLiteral("大厅"));
    HardwareScreens hardware({2});
    MainWindowColourTools tools(
        &window, &editor, [] { return QList<DeviceBaseInfo *>(); }, [&] { return &hardware.screens; });
    QStringList told;
    tools.setInformer([&told](const QString &, const QString &text, const QString &) { told << text; });

    // Names are keyed by the scene's uuid as text, so two screens stay apart whatever they are
    // called.
    const QMap<QString, QString> names = tools.screenNames();
    QCOMPARE(names.size(), 2);
    QCOMPARE(names.value(first->scene()->getSceneUuid().toString()), QStringLiteral("屏幕 1"));
    QCOMPARE(names.value(second->scene()->getSceneUuid().toString()), QStringLiteral("大厅"));

    // The device list is empty here, which would stop the checked launches with a message; the
    // restore has to open and tell nothing.
    QVERIFY(tools.seamRestore());
    QVERIFY(told.isEmpty());
    const QList<SeamAdjustRestoreDialog *> dialogs = window.findChildren<SeamAdjustRestoreDialog *>();
    QCOMPARE(dialogs.size(), 1);
    QTRY_VERIFY(dialogs.first()->isVisible());
    // Made anew each time.
    QVERIFY(tools.seamRestore());
    QCOMPARE(window.findChildren<SeamAdjustRestoreDialog *>().size(), 2);
}

void TestColourTools::seamAdjustChecksFirst()
{
    QStringList pauses;
    // The writer takes the place of the real pause output and records its texts, so the test can
    // show that a refused launch never paused the monitoring.
    MonitorPause::instance().setWriter([&pauses](const QString &text) {
        pauses << text;
        return true;
    });
    MainWindow window(nullptr);
    ScreenEditorArea editor(window.screenTabWidget());
    editor.addScreen(1, QString(), QStringLiteral("屏幕 1"));
    HardwareScreens hardware({2});
    DeviceBaseInfo device;
    MainWindowColourTools tools(
        &window, &editor, [&] { return QList<DeviceBaseInfo *>{&device}; }, [&] { return &hardware.screens; });
    QStringList told;
    tools.setInformer([&told](const QString &, const QString &text, const QString &) { told << text; });

    // Offered either way; without an online device only the reason shows.
    device.setDevOnlineState(0);
    // True comes back although nothing opened: the result says the command was dealt with, not
    // that the window exists. The missing seam window and the empty pause list show the refusal.
    QVERIFY(tools.seamAdjust());
    QCOMPARE(told, QStringList{QStringLiteral("无在线设备.")});
    QVERIFY(!tools.seamWindow());
    QVERIFY(pauses.isEmpty());

    // The instance outlives this function and its writer refers to the local list, so the writer
    // is taken away before the list goes.
    MonitorPause::instance().setWriter({});
}

void TestColourTools::multiBatchChecksThenRunsOneDialog()
{
    MainWindow window(nullptr);
    ScreenEditorArea editor(window.screenTabWidget());
    HardwareScreens hardware({2});
    DeviceBaseInfo device;
    MainWindowColourTools tools(
        &window, &editor, [&] { return QList<DeviceBaseInfo *>{&device}; }, [&] { return &hardware.screens; });
    QStringList told;
    tools.setInformer([&told](const QString &, const QString &text, const QString &) { told << text; });
    QList<QDialog *> runs;
    // The runner receives the dialog in place of a modal run, which would block the test until
    // someone closed it.
    tools.setDialogRunner([&runs](QDialog *dialog) { runs << dialog; });

    device.setDevOnlineState(0);
    QVERIFY(tools.multiBatchAdjust());
    QCOMPARE(told, QStringList{QStringLiteral("无在线设备.")});
    QVERIFY(runs.isEmpty());
    QVERIFY(!tools.multiBatchDialog());

    device.setDevOnlineState(1);
    // Two launches with the device online give two runs. The runner leaves the dialog alone, so
    // the second launch meets the one made by the first.
    QVERIFY(tools.multiBatchAdjust());
    QVERIFY(tools.multiBatchAdjust());
    QCOMPARE(runs.size(), 2);
    QVERIFY(qobject_cast<MultiBatchAdjustDialog *>(runs.first()));
    // The same entry dialog each time, a child of the window.
    QCOMPARE(runs.at(1), runs.first());
    // Being a child of the window ties the dialog's lifetime to it. The batch window itself is
    // still absent, since no run of the entry dialog was completed.
    QCOMPARE(runs.first()->parentWidget(), &window);
    QVERIFY(!tools.multiBatchWindow());
}

QTEST_MAIN(TestColourTools)
#include "test_colourtools.moc"
