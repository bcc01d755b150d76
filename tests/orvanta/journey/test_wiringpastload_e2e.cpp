// A wiring pattern over a chain whose cabinets no longer fit on one output:
// the cabinets the output cannot take stay unwired, so that the send puts
// only the new chain on the receiving cards, each card number once, and the
// project saved and opened again shows and sends the same chain; a pattern
// undone and given again wires the same chain; through the real DeviceServer
// and a simulated controller.
#include "onlineprogram.h"

#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/programassembly.h"
#include "mainwindow/tabs/edittoolwidget.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "startup/appguider.h"
#include "startup/startlistwidgets.h"

#include "adapter/devicedataadapter.h"
#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "cabinetbutton.h"
#include "drawer.h"
#include "draweritemcontent.h"
#include "editor/cabinetcontrol.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "hwscreendataaccessor.h"
#include "screendataconvertor.h"

#include "kvtabwidget.h"
#include "messageboxanswer.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QtTest>

namespace {

// Three rows of three cabinets, the top row's last one far to the right:
// the box around them is 1792 x 384 pixels, more than one Ethernet output
// carries (659,722 pixels), while the first two rows (1792 x 256) fit.
const QList<QPoint> Places = {{500, 500}, {628, 500}, {2164, 500}, {500, 628}, {628, 628},
                              {756, 628}, {500, 756}, {628, 756}, {756, 756}};

} // namespace

class TestWiringPastLoadE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void cabinetsLeftOutStayUnwired_data();
    void cabinetsLeftOutStayUnwired();

private:
    ScreenScene *scene() const;
    // "x,y output o card c" or "x,y not wired, output o" for every cabinet, sorted;
    // with the count of cabinets that have a line.
    QStringList canvas() const;
    // The screen the first sending card stores, read back over the link.
    QStringList stored() const;
    void send();
    // All selected from the canvas tool bar, then the wiring button.
    void pressPattern(int pattern);

    OnlineProgram m_program;
    MainWindow *m_window = nullptr;
    int m_made = 0;
};

void TestWiringPastLoadE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController());
    QVERIFY(m_program.openStartPage());
}

void TestWiringPastLoadE2E::cleanupTestCase()
{
    m_program.stop();
}

void TestWiringPastLoadE2E::cleanup()
{
    closeWithoutSaving(m_window);
}

ScreenScene *TestWiringPastLoadE2E::scene() const
{
    auto *editor = dynamic_cast<ScreenEditorArea *>(m_window->editorArea());
    SceneView *view = editor ? editor->currentView() : nullptr;
    return view ? view->scene() : nullptr;
}

QStringList TestWiringPastLoadE2E::canvas() const
{
    QStringList lines;
    int lined = 0;
    for (CabinetControl *cabinet : scene()->cabinets()) {
        if (!scene()->getAllCabinetsInCurrScreen().contains(cabinet->cabinetInfo()))
            continue;
        const CabinetInfo *c = cabinet->cabinetInfo();
        const QString place = QStringLiteral("%1,%2 ").arg(cabinet->scenePos().x()).arg(cabinet->scenePos().y());
        lines << place + (c->isBelongDevice() && c->isConnected()
                              ? QStringLiteral("output %1 card %2").arg(int(c->getUnPortID())).arg(c->getUnConnectID())
                              : QStringLiteral("not wired, output %1").arg(int(c->getUnPortID())));
        lined += cabinet->hasLine() ? 1 : 0;
    }
    lines.sort();
    lines << QStringLiteral("%1 with a line").arg(lined);
    return lines;
}

QStringList TestWiringPastLoadE2E::stored() const
{
    auto *devices = m_window->findChild<MainWindowDevices *>();
    DeviceBaseInfo *first = nullptr;
    for (DeviceBaseInfo *d : devices ? devices->currentDevices() : QList<DeviceBaseInfo *>()) {
        if (d && d->getDeviceID() == 0)
            first = d;
    }
    if (!first)
        return {QStringLiteral("no sending card")};
    SoftSpaceScreenMap map;
    HWScreenDataAccessor reader(DeviceDataAdapter::getInstance()->linkProxy(), &map);
    QSignalSpy done(&reader, &HWAccessorResData::notifySendBkResult);
    reader.setReadSoftSpaceInfo(first->getDevModelID(), first->getCommPortName(), 1);
    reader.beginReadScreenDataFromSoftSpace();
    if (done.isEmpty() && !done.wait(20000))
        return {QStringLiteral("no answer")};
    if (!done.first().at(1).toBool())
        return {QStringLiteral("read failed")};
    QStringList lines;
    QList<ScreenDataInEditZone *> zones;
    ScreenDataConvertor::getScreenDataInEditZone(&map, &zones);
    for (ScreenDataInEditZone *z : zones) {
        for (CabinetInfo *c : z->cabinets)
            lines << QStringLiteral("%1,%2 output %3 card %4")
                         .arg(c->getPositionX())
                         .arg(c->getPositionY())
                         .arg(int(c->getUnPortID()))
                         .arg(c->getUnConnectID());
        qDeleteAll(z->cabinets);
        delete z;
    }
    ScreenDataConvertor::deleteObject(&map);
    lines.sort();
    return lines;
}

void TestWiringPastLoadE2E::send()
{
    MessageBoxAnswer answer;
    answer.answerNext(MessageBoxAnswer::Action::Ok);
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    QTest::mouseClick(m_window->toolTabs()->editPage()->sendButton(), Qt::LeftButton);
    // No question about the output's load: the chain on it fits.
    WAIT_COMPARE_WITH_TIMEOUT(answer.texts, QStringList{QStringLiteral("屏体信息发送成功!")}, 60000);
}

void TestWiringPastLoadE2E::pressPattern(int pattern)
{
    QToolButton *all = dynamic_cast<ScreenEditorArea *>(m_window->editorArea())
                           ->currentView()
                           ->toolButton(QStringLiteral("SelecteAllToolButton"));
    QVERIFY(all && all->isVisible() && all->isEnabled());
    QTest::mouseClick(all, Qt::LeftButton);
    QCOMPARE(scene()->selectedItems().isEmpty(), false);
    QWidget *button = wiringButton(m_window, pattern);
    QVERIFY(button && button->isVisible() && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

void TestWiringPastLoadE2E::cabinetsLeftOutStayUnwired_data()
{
    QTest::addColumn<int>("pattern");     // the wiring button pressed
    QTest::addColumn<bool>("undone");     // the canvas tool bar's undo right after the pattern, no send
    QTest::addColumn<bool>("reopened");   // saved, closed and opened from the recent list before the send
    QTest::addColumn<QStringList>("chain"); // the cabinets of the new chain, in card order
    QTest::addColumn<QStringList>("left"); // the cabinets the output cannot take
    QTest::addColumn<int>("unwiredFrom"); // the cabinets from this one on are on no port before the pattern
    QTest::addColumn<bool>("again");      // after the undo, the same pattern again, then the send
    // Rows from the top left: the third row would make the box too large.
    QTest::newRow("rows, sent at once") << 0 << false << false
                                        << QStringList{"500,500", "628,500", "2164,500", "756,628", "628,628", "500,628"}
                                        << QStringList{"500,756", "628,756", "756,756"} << 9 << false;
    QTest::newRow("rows, saved and opened again") << 0 << false << true
                                                  << QStringList{"500,500", "628,500", "2164,500", "756,628", "628,628", "500,628"}
                                                  << QStringList{"500,756", "628,756", "756,756"} << 9 << false;
    // Columns from the top left: the far cabinet comes last and is left out.
    QTest::newRow("rows, undone") << 0 << true << false
                                  << QStringList{"500,500", "628,500", "2164,500", "756,628", "628,628", "500,628"}
                                  << QStringList{"500,756", "628,756", "756,756"} << 9 << false;
    QTest::newRow("columns, sent at once") << 5 << false << false
                                           << QStringList{"500,500", "500,628", "500,756", "628,756", "628,628", "628,500",
                                                          "756,628", "756,756"}
                                           << QStringList{"2164,500"} << 9 << false;
    // The bottom row on no port yet, as a block just put down: left out, it
    // must be free again after the undo, or the output's area would start
    // around it the next time and leave out the far cabinet instead.
    QTest::newRow("rows, unwired row left out, undone, again, saved and opened")
        << 0 << true << true << QStringList{"500,500", "628,500", "2164,500", "756,628", "628,628", "500,628"}
        << QStringList{"500,756", "628,756", "756,756"} << 6 << true;
    QTest::newRow("rows, chain undone and again")
        << 0 << true << false << QStringList{"500,500", "628,500", "2164,500", "756,628", "628,628", "500,628"}
        << QStringList{"500,756", "628,756", "756,756"} << 9 << true;
}

void TestWiringPastLoadE2E::cabinetsLeftOutStayUnwired()
{
    QFETCH(int, pattern);
    QFETCH(bool, undone);
    QFETCH(bool, reopened);
    QFETCH(QStringList, chain);
    QFETCH(QStringList, left);
    QFETCH(int, unwiredFrom);
    QFETCH(bool, again);
    const QString name = QStringLiteral("Load%1").arg(++m_made);
    QVERIFY(m_program.newOnlineProject(this, name, 1, 1));
    m_window = m_program.window();
    QVERIFY(scene());
    auto *area = m_window->findChild<MainWindowDevices *>();
    QVERIFY(area);
    WAIT_VERIFY_WITH_TIMEOUT(!area->currentDevices().isEmpty(), 20000);
    DeviceBaseInfo *device = area->currentDevices().first();
    // The screen as a read-back places it: one chain on the first output, in
    // reading order.
    QList<CabinetInfo *> cabinets;
    for (int i = 0; i < Places.size(); ++i) {
        auto *c = new CabinetInfo;
        if (i < unwiredFrom) {
            c->setDeviceinfo(device);
            c->setUnPortID(0);
            c->setUnConnectID(quint16(i));
        } else {
            c->setUnPortID(-1);
            c->setUnConnectID(0xFFFF);
        }
        c->setPositionX(double(Places.at(i).x()));
        c->setPositionY(double(Places.at(i).y()));
        c->setWidth(128);
        c->setHeight(128);
        cabinets << c;
    }
    scene()->setCabinetDatas(cabinets, true);
    qDeleteAll(cabinets);
    QCOMPARE(scene()->getAllCabinetsInCurrScreen().size(), Places.size());
    const QStringList before = canvas();

    // The card's first output pressed in the device drawer, all selected from
    // the canvas tool bar, then the pattern, as a user does it.
    CabinetButton *output = firstOutputButton(m_window);
    QVERIFY(output);
    QTest::mouseClick(output, Qt::LeftButton);
    pressPattern(pattern);
    if (QTest::currentTestFailed())
        return;

    QStringList wanted;
    for (int card = 0; card < chain.size(); ++card)
        wanted << chain.at(card) + QStringLiteral(" output 0 card %1").arg(card);
    QStringList shown = wanted;
    for (const QString &place : left)
        shown << place + QStringLiteral(" not wired, output -1");
    shown.sort();
    shown << QStringLiteral("%1 with a line").arg(chain.size());
    QCOMPARE(canvas(), shown);

    if (undone) {
        // One step back gives the old chain again, numbers and lines.
        QToolButton *undo = dynamic_cast<ScreenEditorArea *>(m_window->editorArea())
                                ->currentView()
                                ->toolButton(QStringLiteral("UndoToolButton"));
        QVERIFY(undo && undo->isVisible() && undo->isEnabled());
        QTest::mouseClick(undo, Qt::LeftButton);
        QCOMPARE(canvas(), before);
        if (!again)
            return;
        pressPattern(pattern);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(canvas(), shown);
    }
    if (reopened) {
        const QString file = m_program.projectFolder() + QLatin1Char('/') + name + QStringLiteral(".srcx");
        UserDriving::saveProject(m_window, file);
        if (QTest::currentTestFailed())
            return;
        UserDriving::closeProject(m_window, m_program.page());
        if (QTest::currentTestFailed())
            return;
        QVERIFY(UserDriving::clickRecentProject(m_program.page(), file));
        WAIT_VERIFY_WITH_TIMEOUT(m_window->isVisible(), 20000);
        WAIT_COMPARE_WITH_TIMEOUT(canvas(), shown, 10000);
        // What the open built is the archive's, not an edit: the canvas
        // offers no step to undo or redo.
        SceneView *view = dynamic_cast<ScreenEditorArea *>(m_window->editorArea())->currentView();
        QVERIFY(view);
        QVERIFY(!view->toolButton(QStringLiteral("UndoToolButton"))->isEnabled());
        QVERIFY(!view->toolButton(QStringLiteral("RedoToolButton"))->isEnabled());
    }

    send();
    wanted.sort();
    QCOMPARE(stored(), wanted);
}

QTEST_MAIN(TestWiringPastLoadE2E)
#include "test_wiringpastload_e2e.moc"
