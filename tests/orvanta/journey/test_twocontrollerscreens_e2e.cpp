// Screens on two controllers as the start page and the seam window show
// them, through the real DeviceServer and two simulated controllers in a
// private network namespace: a project sent to the first controller, then
// another sent to the second, each closed; the start page lists what both
// hold, in the same order after a refresh, and opens them so. A project
// whose first screen lies on the second controller, sent with its second
// screen current, shows its screens in the seam window in its own order.
#include "onlineprogram.h"

#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "seam/data/seamdatacontrol.h"
#include "seam/window/seamadjustmainwidget.h"
#include "seam/zoneview/seamrectzoneviewwidget.h"
#include "startup/appguider.h"
#include "startup/startlistwidgets.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "tablewidgetex.h"
#include "toolbuttons.h"

#include "elidingcontrols.h"
#include "messageboxanswer.h"

#include <QApplication>
#include <QtTest>

namespace {

const QString FirstPort = QStringLiteral("127.0.0.2:5200");
const QString SecondPort = QStringLiteral("127.0.0.3:5200");

CabinetInfo *cabinetOn(DeviceBaseInfo *device, int port, double x)
{
    auto *c = new CabinetInfo;
    c->setDeviceinfo(device);
    c->setUnPortID(qint8(port));
    c->setUnConnectID(0);
    c->setModelId(quint16(OnlineProgram::Model));
    c->setPositionX(x);
    c->setPositionY(0.0);
    c->setWidth(128);
    c->setHeight(128);
    return c;
}

} // namespace

class TestTwoControllerScreensE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void startPageListsEveryController();
    void seamTabsKeepTheProjectsOrder();

private:
    ScreenEditorArea *editor() const { return dynamic_cast<ScreenEditorArea *>(m_window->editorArea()); }
    // The window's device of the controller at `port`.
    DeviceBaseInfo *deviceAt(const QString &port) const;
    // "label size" of every entry of the start page's screen list.
    QStringList listedScreens() const;
    // The screen of each tab of the seam window, opened from the device tab
    // and closed again once it has read the cards.
    QStringList seamTabs();
    // A new online project whose current screen holds `cabinets` cabinets
    // on the outputs of the controller at `port`, sent and closed.
    void sendAndClose(const QString &name, const QString &port, int cabinets);

    OnlineProgram m_program;
    std::unique_ptr<SimControllerThread> m_second;
    MainWindow *m_window = nullptr;
};

void TestTwoControllerScreensE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController());
    QVERIFY(startSimulatedController(&m_second, QStringLiteral("127.0.0.3"), 1));
    QVERIFY(m_program.openStartPage(2));
}

void TestTwoControllerScreensE2E::cleanupTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        return;
    m_program.stop();
    m_second.reset();
}

DeviceBaseInfo *TestTwoControllerScreensE2E::deviceAt(const QString &port) const
{
    auto *area = m_window->findChild<MainWindowDevices *>();
    if (!area)
        return nullptr;
    for (DeviceBaseInfo *device : area->currentDevices()) {
        if (device->getCommPortName() == port)
            return device;
    }
    return nullptr;
}

QStringList TestTwoControllerScreensE2E::listedScreens() const
{
    QStringList entries;
    for (CustomListWidgetMulItem *item : m_program.page()->screenListWidget()->getItems()) {
        QStringList columns;
        for (LabelEx *label : item->getLabelList())
            columns << label->text();
        entries << columns.join(QLatin1Char(' '));
    }
    return entries;
}

void TestTwoControllerScreensE2E::sendAndClose(const QString &name, const QString &port, int cabinets)
{
    QVERIFY(m_program.newOnlineProject(this, name, 1, 1));
    m_window = m_program.window();
    QVERIFY(TestTime::waitUntil([] { return !DeviceDataAdapter::getInstance()->isReadingBack(); }, 60000));
    WAIT_VERIFY_WITH_TIMEOUT(!m_window->progressDialog()->isVisible(), 20000);
    WAIT_VERIFY_WITH_TIMEOUT(deviceAt(port), 30000);
    QList<CabinetInfo *> laid;
    for (int i = 0; i < cabinets; ++i)
        laid << cabinetOn(deviceAt(port), i, 128.0 * i);
    editor()->currentView()->scene()->setCabinetDatas(laid, true);
    qDeleteAll(laid);
    QVERIFY(sendAndSettle(m_window));
    m_program.closeWindowInChinese();
}

QStringList TestTwoControllerScreensE2E::seamTabs()
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    KVToolButton *open = m_window->toolTabs()->devicePage()->apertureButton();
    if (!open->isVisible() || !open->isEnabled())
        return {QStringLiteral("no seam button")};
    QTest::mouseClick(open, Qt::LeftButton);
    SeamAdjustMainWidget *seams = nullptr;
    if (!TestTime::waitUntil(
            [&seams] { return (seams = qobject_cast<SeamAdjustMainWidget *>(QApplication::activeModalWidget())); },
            10000))
        return {QStringLiteral("no seam window")};
    QPointer<SeamAdjustMainWidget> guard(seams);
    QStringList shown;
    for (int i = 0; i < seams->tabWidget()->count(); ++i) {
        auto *zones = qobject_cast<SeamRectZoneViewWidget *>(seams->tabWidget()->widget(i));
        shown << (zones ? zones->uid() : QString());
    }
    // Closed once it has read the cards, as a user who changed nothing.
    SeamDataControl *control = seams->currentControl();
    if (!control || !TestTime::waitUntil([control] { return control->gammaTablesRead() && !control->isBusy(); }, 20000))
        return {QStringLiteral("the seam window did not read the cards")};
    seams->close();
    if (!TestTime::waitUntil([guard] { return !guard || !guard->isVisible(); }, 20000))
        return {QStringLiteral("the seam window stayed open")};
    return shown;
}

void TestTwoControllerScreensE2E::startPageListsEveryController()
{
    sendAndClose(QStringLiteral("Left"), FirstPort, 2);
    if (QTest::currentTestFailed())
        return;
    WAIT_COMPARE_WITH_TIMEOUT(listedScreens().size(), 1, 20000);
    const QString first = listedScreens().first();
    QVERIFY2(first.endsWith(QStringLiteral(" 256x128")), qPrintable(first));
    sendAndClose(QStringLiteral("Right"), SecondPort, 1);
    if (QTest::currentTestFailed())
        return;

    // Both controllers' screens, the first controller's first.
    const QStringList listed = listedScreens();
    QCOMPARE(listed.size(), 2);
    QCOMPARE(listed.first(), first);
    QVERIFY2(listed.last().endsWith(QStringLiteral(" 128x128")), qPrintable(listed.last()));

    // A refresh reads the same from the cards.
    AppGuider *page = m_program.page();
    QTest::mouseClick(page->equipListWidget()->titleWidget()->refreshButton(), Qt::LeftButton);
    WAIT_VERIFY_WITH_TIMEOUT(page->screenListWidget()->isRefreshAnimationShown(), 10000);
    WAIT_VERIFY_WITH_TIMEOUT(!page->screenListWidget()->isRefreshAnimationShown(), 30000);
    QCOMPARE(listedScreens(), listed);

    // Opened from the list, the window shows them in the list's order.
    QTest::mouseDClick(page->screenListWidget()->getItems().first(), Qt::LeftButton);
    WAIT_VERIFY_WITH_TIMEOUT(m_window->isVisible(), 20000);
    QCOMPARE(editor()->screenCount(), 2);
    QStringList ports;
    for (int tab = 0; tab < 2; ++tab) {
        const QList<CabinetInfo *> shown = editor()->viewAt(tab)->scene()->getAllCabinetsInCurrScreen();
        ports << (shown.isEmpty() ? QString() : shown.first()->getDeviceInfo()->getCommPortName());
    }
    QCOMPARE(ports, (QStringList{FirstPort, SecondPort}));
    m_program.closeWindowInChinese();
}

void TestTwoControllerScreensE2E::seamTabsKeepTheProjectsOrder()
{
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Seams"), 1, 1));
    m_window = m_program.window();
    QVERIFY(TestTime::waitUntil([] { return !DeviceDataAdapter::getInstance()->isReadingBack(); }, 60000));
    WAIT_VERIFY_WITH_TIMEOUT(!m_window->progressDialog()->isVisible(), 20000);
    WAIT_VERIFY_WITH_TIMEOUT(deviceAt(FirstPort) && deviceAt(SecondPort), 30000);
    // The first screen on the second controller, the second on the first.
    QList<CabinetInfo *> laid{cabinetOn(deviceAt(SecondPort), 0, 0)};
    editor()->currentView()->scene()->setCabinetDatas(laid, true);
    qDeleteAll(laid);
    TableWidgetEx *tabs = m_window->screenTabWidget();
    QTest::mouseClick(tabs->addButton(), Qt::LeftButton);
    QCOMPARE(editor()->screenCount(), 2);
    QCOMPARE(tabs->currentIndex(), 1);
    laid = {cabinetOn(deviceAt(FirstPort), 0, 0), cabinetOn(deviceAt(FirstPort), 1, 128)};
    editor()->currentView()->scene()->setCabinetDatas(laid, true);
    qDeleteAll(laid);
    QVERIFY(sendAndSettle(m_window));

    QStringList project;
    for (int tab = 0; tab < editor()->screenCount(); ++tab)
        project << editor()->viewAt(tab)->scene()->getSceneUuid().toString();

    QCOMPARE(seamTabs(), project);

    // The same after the window read the cards again.
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    QTest::mouseClick(m_window->toolTabs()->devicePage()->reconnectButton(), Qt::LeftButton);
    // The project stays as it is: the cards hold what it sent.
    MessageBoxAnswer keep;
    keep.answerNext(MessageBoxAnswer::Action::Cancel);
    WAIT_VERIFY_WITH_TIMEOUT(m_window->progressDialog()->isVisible(), 10000);
    WAIT_VERIFY_WITH_TIMEOUT(!m_window->progressDialog()->isVisible(), 60000);
    QCOMPARE(keep.texts, QStringList{QStringLiteral("是否要更新硬件中的屏体数据到编辑区?")});
    QVERIFY(TestTime::waitUntil([] { return !DeviceDataAdapter::getInstance()->isReadingBack(); }, 60000));
    QCOMPARE(seamTabs(), project);
    m_program.closeWindowInChinese();
}

QTEST_MAIN(TestTwoControllerScreensE2E)
#include "test_twocontrollerscreens_e2e.moc"
