// Controls of the main window that cannot do their job tell the user so
// instead of doing nothing: the device tab's reconnect when the cards hold
// no screen, a cabinet of the edit page's types taken onto a screen locked
// against edits, the beacon of a cabinet wired to no card, the tool bar of a
// new, empty screen, an offline project's send whose devices the user
// matched to none and its add-devices dialog's buttons with no row chosen.
// The assembled program, the real DeviceServer and a simulated controller
// that has never been sent a screen, in a private network namespace.
#include "onlineprogram.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/addofflinedevicesdialog.h"
#include "mainwindow/mainwindowbeacon.h"
#include "startup/devicesmacthing.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"

#include "editor/cabinetpalette.h"
#include "editor/cabinetcontrol.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "panels/cabinetpropertyframe.h"
#include "panels/canvaspropertyframe.h"

#include "messageboxanswer.h"

#include "cabinetbutton.h"
#include "comboboxex.h"
#include "toolbuttons.h"
#include "elidingcontrols.h"
#include "drawer.h"
#include "draweritemcontent.h"
#include "kvtabwidget.h"
#include "tablewidgetex.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

class TestControlsSayWhyE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cabinetTypeOnALockedScreen();
    void reconnectWithNoScreenInTheCards();
    void beaconOnACabinetNotWiredToACard();
    void deleteConnectionOnAnUnwiredCabinet();
    void closeTheOnlyScreenTab();
    void newScreenOffersNothingToCopyOrDelete();
    // These leave an offline project open.
    void offlineSendWithNoDeviceMatched();
    void addDevicesWithNothingChosen();

private:
    SceneView *view() const { return dynamic_cast<ScreenEditorArea *>(m_window->editorArea())->currentView(); }

    OnlineProgram m_program;
    MainWindow *m_window = nullptr;
};

void TestControlsSayWhyE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController());
    QVERIFY(m_program.openStartPage());
    // Three cabinets of the first type, never sent: the card stores no screen.
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Unsent"), 3, 1, QStringLiteral("新建在线设计"), true));
    m_window = m_program.window();
}

void TestControlsSayWhyE2E::cleanupTestCase()
{
    m_program.stop();
}

void TestControlsSayWhyE2E::reconnectWithNoScreenInTheCards()
{
    ScreenEditorArea *editor = dynamic_cast<ScreenEditorArea *>(m_window->editorArea());
    const QUuid uuid = view()->scene()->getSceneUuid();
    const int cabinets = view()->scene()->getAllCabinetsInCurrScreen().size();
    QCOMPARE(cabinets, 3);

    m_window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    // "是" to loading the cards' screens, and the first button of any box
    // that follows.
    AnswerEveryBox answers;
    QTest::mouseClick(m_window->toolTabs()->devicePage()->reconnectButton(), Qt::LeftButton);
    WAIT_VERIFY_WITH_TIMEOUT(!answers.texts.isEmpty(), 60000);
    WAIT_VERIFY_WITH_TIMEOUT(!m_window->progressDialog()->isVisible(), 60000);
    QVERIFY(TestTime::waitUntil([] { return !DeviceDataAdapter::getInstance()->isReadingBack(); }, 60000));
    QCOMPARE(answers.texts.size(), 2);
    QCOMPARE(answers.texts.first(), QStringLiteral("是否要更新硬件中的屏体数据到编辑区?"));
    // Not the question whether to save first, since nothing is replaced, but
    // why nothing was loaded and what makes the cards keep a screen.
    QCOMPARE(answers.texts.last(),
             QStringLiteral("设备中没有读到屏体数据，编辑区保持不变。发送屏体后，设备会保存它。"));
    // Nothing was read: the warning icon.
    QCOMPARE(answers.icons, (QStringList{QStringLiteral("question"), QStringLiteral("warning")}));
    QCOMPARE(editor->screenCount(), 1);
    QCOMPARE(view()->scene()->getSceneUuid(), uuid);
    QCOMPARE(view()->scene()->getAllCabinetsInCurrScreen().size(), cabinets);
}

void TestControlsSayWhyE2E::cabinetTypeOnALockedScreen()
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    CabinetPalette *palette = dynamic_cast<ScreenEditorArea *>(m_window->editorArea())->palette();
    QVERIFY(palette && !palette->buttons().isEmpty());
    CabinetButton *cabinet = palette->buttons().first();
    QVERIFY(cabinet->isVisible());
    // The end of the cards' read says so in the status bar too.
    QVERIFY(TestTime::waitUntil([] { return !DeviceDataAdapter::getInstance()->isReadingBack(); }, 60000));

    QGraphicsView *graphics = view()->view();
    // The canvas panel shows with a click on the empty canvas.
    QTest::mouseClick(graphics->viewport(), Qt::LeftButton, Qt::NoModifier, graphics->viewport()->rect().center());
    auto *canvas = m_window->findChild<CanvasPropertyFrame *>();
    QVERIFY(canvas);
    WAIT_VERIFY(canvas->lockBox()->isVisible());
    QTest::mouseClick(canvas->lockBox(), Qt::LeftButton, Qt::NoModifier, QPoint(6, canvas->lockBox()->height() / 2));
    QVERIFY(canvas->lockBox()->isChecked());
    QVERIFY(view()->scene()->isLockedMode());
    // Unlocked again for what follows, whatever this found.
    const auto unlock = qScopeGuard([canvas] {
        if (canvas->lockBox()->isChecked())
            QTest::mouseClick(canvas->lockBox(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(6, canvas->lockBox()->height() / 2));
    });

    const int cabinets = view()->scene()->getAllCabinetsInCurrScreen().size();
    m_window->statusLabel()->clear();
    QTest::mouseClick(cabinet, Qt::LeftButton);
    QCOMPARE(m_window->statusLabel()->text(), QStringLiteral("当前屏已禁止编辑，不能添加箱体。"));
    QVERIFY(view()->scene()->isLockedMode());
    // And a click on the canvas adds nothing.
    QTest::mouseClick(graphics->viewport(), Qt::LeftButton, Qt::NoModifier, graphics->viewport()->rect().center());
    QCOMPARE(view()->scene()->getAllCabinetsInCurrScreen().size(), cabinets);
}

void TestControlsSayWhyE2E::beaconOnACabinetNotWiredToACard()
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    ScreenScene *scene = view()->scene();
    QGraphicsView *graphics = view()->view();
    // A copy of a wired cabinet, pasted: it hangs on no card's output.
    CabinetControl *wired = scene->cabinets().first();
    QVERIFY(wired->cabinetInfo()->isConnected());
    scene->clearSelection();
    const QPointF inside = wired->sceneBoundingRect().topLeft() + QPointF(8, 8);
    graphics->centerOn(inside);
    QTest::mouseClick(graphics->viewport(), Qt::LeftButton, Qt::NoModifier, graphics->mapFromScene(inside));
    QCOMPARE(scene->getSelectedCabinetsInCurrScreen().size(), 1);
    QTest::mouseClick(view()->toolButton(QStringLiteral("CopyToolButton")), Qt::LeftButton);
    QTest::mouseClick(view()->toolButton(QStringLiteral("PasteToolButton")), Qt::LeftButton);
    const QList<CabinetInfo *> chosen = scene->getSelectedCabinetsInCurrScreen();
    QCOMPARE(chosen.size(), 1);
    QVERIFY(!chosen.first()->isConnected());

    auto *panel = m_window->findChild<CabinetPropertyFrame *>();
    QVERIFY(panel);
    m_window->rightTabWidget()->setCurrentIndex(0);
    WAIT_VERIFY(panel->beaconButton()->isVisible() && panel->beaconButton()->isEnabled());
    // The end of the cards' read says so in the status bar too.
    QVERIFY(TestTime::waitUntil([] { return !DeviceDataAdapter::getInstance()->isReadingBack(); }, 60000));
    m_window->statusLabel()->clear();
    m_program.controller()->engine()->clearLog();
    QTest::mouseClick(panel->beaconButton(), Qt::LeftButton);
    WAIT_COMPARE(m_window->statusLabel()->text(),
                 QStringLiteral("所选箱体没有连线到设备的输出口，无法打开维修模式。请先给箱体连线。"));
    auto *beacon = m_window->findChild<MainWindowBeacon *>();
    QVERIFY(beacon && !beacon->isBeaconOn());
    // Nothing was written to the card.
    for (const SimFrame &frame : m_program.controller()->engine()->frames())
        QVERIFY2(frame.op != 1, qPrintable(QString::number(frame.address, 16)));
    // The copy goes again.
    QTest::mouseClick(view()->toolButton(QStringLiteral("DeleteToolButton")), Qt::LeftButton);
    QCOMPARE(scene->getAllCabinetsInCurrScreen().size(), 3);
}

// The cabinet menu's "删除连接" on a pasted copy that hangs on no output.
void TestControlsSayWhyE2E::deleteConnectionOnAnUnwiredCabinet()
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    ScreenScene *scene = view()->scene();
    QGraphicsView *graphics = view()->view();
    CabinetControl *wired = scene->cabinets().first();
    scene->clearSelection();
    const QPointF inside = wired->sceneBoundingRect().topLeft() + QPointF(8, 8);
    graphics->centerOn(inside);
    QTest::mouseClick(graphics->viewport(), Qt::LeftButton, Qt::NoModifier, graphics->mapFromScene(inside));
    QTest::mouseClick(view()->toolButton(QStringLiteral("CopyToolButton")), Qt::LeftButton);
    QTest::mouseClick(view()->toolButton(QStringLiteral("PasteToolButton")), Qt::LeftButton);
    const QList<CabinetInfo *> chosen = scene->getSelectedCabinetsInCurrScreen();
    QCOMPARE(chosen.size(), 1);
    QVERIFY(!chosen.first()->isConnected());
    const QList<CabinetControl *> before = scene->cabinets();
    CabinetControl *copy = nullptr;
    for (CabinetControl *c : before)
        if (c->cabinetInfo() == chosen.first())
            copy = c;
    QVERIFY(copy);
    const QString wiredState = QStringLiteral("%1/%2").arg(wired->cabinetInfo()->getUnPortID()).arg(wired->cabinetInfo()->getUnConnectID());
    QVERIFY(!copy->getDeviceItem() && !copy->hasLine());

    m_window->statusLabel()->clear();
    QAction *deleteLine = scene->sceneAction(ScreenScene::SceneAction::DeleteLine);
    QVERIFY(deleteLine->isEnabled());
    deleteLine->trigger();
    // Not the hint to choose the lines between cabinets, since it has none.
    QCOMPARE(m_window->statusLabel()->text(),
             QStringLiteral("所选箱体没有连线，也没有连接到设备的输出口，没有可删除的连接。"));
    QVERIFY(!copy->getDeviceItem() && !copy->hasLine());
    QCOMPARE(scene->cabinets().size(), before.size());
    // The wired cabinets keep their wiring.
    QCOMPARE(QStringLiteral("%1/%2").arg(wired->cabinetInfo()->getUnPortID()).arg(wired->cabinetInfo()->getUnConnectID()), wiredState);
    QTest::mouseClick(view()->toolButton(QStringLiteral("DeleteToolButton")), Qt::LeftButton);
    QCOMPARE(scene->getAllCabinetsInCurrScreen().size(), 3);
}

// The close mark of the one screen tab keeps the screen and says why.
void TestControlsSayWhyE2E::closeTheOnlyScreenTab()
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    ScreenEditorArea *editor = dynamic_cast<ScreenEditorArea *>(m_window->editorArea());
    QCOMPARE(editor->screenCount(), 1);
    const int cabinets = view()->scene()->getAllCabinetsInCurrScreen().size();
    QTabBar *bar = m_window->screenTabWidget()->tabBar();
    QWidget *close = bar->tabButton(0, QTabBar::RightSide);
    QVERIFY(close && close->isVisible());
    m_window->statusLabel()->clear();
    AnswerEveryBox none;
    QTest::mouseClick(close, Qt::LeftButton, Qt::NoModifier, close->rect().center());
    QCOMPARE(m_window->statusLabel()->text(),
             QStringLiteral("项目至少要有一个屏幕，最后一个屏幕不能关闭。要清空它，请在画布的箱体菜单中选择“清空”。"));
    QVERIFY(none.texts.isEmpty());
    QCOMPARE(editor->screenCount(), 1);
    QCOMPARE(view()->scene()->getAllCabinetsInCurrScreen().size(), cabinets);
}

// A screen tab added with the tab bar's button holds no cabinet: its tool
// bar offers nothing that acts on a selection, and the paste of what was
// copied on the first screen, which the clipboard of every screen holds.
void TestControlsSayWhyE2E::newScreenOffersNothingToCopyOrDelete()
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    ScreenEditorArea *editor = dynamic_cast<ScreenEditorArea *>(m_window->editorArea());
    const int screens = editor->screenCount();
    QVERIFY(!view()->scene()->getCopiedItems().isEmpty());
    QTest::mouseClick(m_window->screenTabWidget()->addButton(), Qt::LeftButton);
    WAIT_COMPARE(editor->screenCount(), screens + 1);
    QCOMPARE(m_window->screenTabWidget()->currentIndex(), screens);
    QVERIFY(view()->scene()->getAllCabinetsInCurrScreen().isEmpty());
    for (const char *name : {"CopyToolButton", "DeleteToolButton", "SetGroupToolButton", "UnGroupToolButton"}) {
        QToolButton *button = view()->toolButton(QLatin1String(name));
        QVERIFY2(button, name);
        QVERIFY2(!button->isEnabled(), name);
    }
    QToolButton *paste = view()->toolButton(QStringLiteral("PasteToolButton"));
    QVERIFY(paste && paste->isEnabled());
    QTest::mouseClick(paste, Qt::LeftButton);
    QCOMPARE(view()->scene()->getAllCabinetsInCurrScreen().size(), 1);
}

void TestControlsSayWhyE2E::offlineSendWithNoDeviceMatched()
{
    m_program.closeWindowInChinese();
    QVERIFY(m_program.newOfflineProject(this, QStringLiteral("Apart")));
    m_window = m_program.window();
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    m_program.controller()->engine()->clearLog();

    // "是" (on the question's apply button) to matching the devices, and the
    // box that follows the dialog.
    MessageBoxAnswer question;
    question.answerNext(MessageBoxAnswer::Action::Apply);
    MessageBoxAnswer after;
    bool confirmed = false;
    UserDriving::whenModal<DevicesMacthing>(this, [&](DevicesMacthing *dialog) {
        // Every row left at "未知": the user confirms without a choice.
        for (ComboBoxEx *box : dialog->comboBoxes())
            QCOMPARE(box->currentText(), QStringLiteral("未知"));
        after.answerNext(MessageBoxAnswer::Action::Ok);
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            if (button->text() == QStringLiteral("确定") && button->isVisible()) {
                confirmed = true;
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        dialog->reject();
    });
    QTest::mouseClick(m_window->toolTabs()->editPage()->sendButton(), Qt::LeftButton);
    WAIT_COMPARE_WITH_TIMEOUT(after.texts.size(), 1, 20000);
    QVERIFY(confirmed);
    QCOMPARE(question.texts, QStringList{QStringLiteral("是否进行设备匹配?")});
    QCOMPARE(after.texts.first(),
             QStringLiteral("没有离线设备匹配到在线设备，未发送。请为离线设备选择一台型号相同的在线设备后再发送。"));
    // Nothing reached the card.
    for (const SimFrame &frame : m_program.controller()->engine()->frames())
        QVERIFY2(frame.op != 1, qPrintable(QString::number(frame.address, 16)));
}

// The offline project's add-devices dialog, its add and remove pressed with
// no row chosen in their list.
void TestControlsSayWhyE2E::addDevicesWithNothingChosen()
{
    QVERIFY(!m_window->getBOnlineModel());
    QStringList told;
    int added = -1;
    UserDriving::whenModal<AddOffLineDevicesDialog>(this, [&](AddOffLineDevicesDialog *dialog) {
        dialog->availableTable()->clearSelection();
        dialog->selectedTable()->clearSelection();
        for (ToolButtonCombine *button : {dialog->addButton(), dialog->removeButton()}) {
            MessageBoxAnswer box;
            box.answerNext(MessageBoxAnswer::Action::Ok);
            QTest::mouseClick(button, Qt::LeftButton);
            told << box.texts;
        }
        added = dialog->selectedTable()->rowCount();
        dialog->reject();
    });
    QTest::mouseClick(m_window->addDevicesButton(), Qt::LeftButton);
    QCOMPARE(added, 0);
    QCOMPARE(told, (QStringList{QStringLiteral("请先在可选设备列表中选择要添加的设备。"),
                                QStringLiteral("请先在已选设备列表中选择要移除的设备。")}));
}

QTEST_MAIN(TestControlsSayWhyE2E)
#include "test_controlssaywhy_e2e.moc"
