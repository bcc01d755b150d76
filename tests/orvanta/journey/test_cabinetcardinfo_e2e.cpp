// A cabinet's receiving-card information and firmware commands as a user
// reaches them in the program: the buttons of the cabinet panel's card
// information and the canvas's cabinet menu, with the real DeviceServer and
// a simulated controller in a private network namespace. What the card holds
// is what the panel shows.
#include "onlineprogram.h"
#include "carddecoder.h"
#include "monitorblocks.h"

#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindowbeacon.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/programassembly.h"

#include "adapter/devicedataadapter.h"
#include "adapter/monitorpause.h"
#include "cabinetlib/cabinetselectionframe.h"
#include "cabinetlib/createprojectform.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "panels/cabinetadvanceinfoframe.h"
#include "panels/cabinetpropertyframe.h"
#include "seam/restore/seamadjustrestoredialog.h"
#include "startup/adapterdevicelink.h"
#include "startup/appguider.h"
#include "startup/startlistwidgets.h"

#include "send/screensendarea.h"
#include "sourcemap/sourcemapdialog.h"
#include "sourcemap/sourceview.h"

#include "editor/devicecontrol.h"

#include "messageboxanswer.h"

#include "cabinetbutton.h"
#include "comboboxex.h"
#include "drawer.h"
#include "inputcontrols.h"
#include "screeninfoindevice.h"
#include "cabinetinfo.h"
#include "draweritemcontent.h"
#include "devicebaseinfo.h"
#include "devicecapabilitycollection.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "kvtabwidget.h"
#include "orvantadefines.h"
#include "propertyset.h"
#include "simcontroller.h"
#include "singleinstance.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "tablewidgetex.h"
#include "toolbuttons.h"

#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using MonitorBlocks::programBlock;
using MonitorBlocks::Receiver;
using MonitorBlocks::FpgaInfo;
using MonitorBlocks::McuInfo;

constexpr int Model = OnlineProgram::Model;
constexpr quint32 SerialNumber = 0x0200008B;
constexpr quint32 Beacon = 0x0100009B;
constexpr int CabinetItemType = 65538;

} // namespace

class TestCabinetCardInfoE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void versionsReadShowTheCardsPrograms();
    void serialNumberReadShowsTheCardsNumber();
    void cardInformationFollowsTheSelection();
    void commandsAnswerTheSelection_data();
    void commandsAnswerTheSelection();
    void cabinetMenuAsksWhereTheCardsConfigurationGoes();
    void beaconRowFollowsTheToolButtons();
    void drawerPortReachesNewAndClickedScreens();
    void seamRestoreOpensFromTheDevicePage();
    void drawerCabinetButtonAddsItsPortsCabinets();
    void continuedChainTakesTheDrawerToItsPort();
    void beaconButtonLightsAndPutsBackTheSelectedCard();
    void sourceMappingFromTheCardsMenuMovesItsScreen();

private:
    ScreenEditorArea *editor() const { return dynamic_cast<ScreenEditorArea *>(m_window->editorArea()); }
    ScreenScene *scene() const { return editor()->currentView()->scene(); }
    CabinetAdvanceInfoFrame *cardInfo() const
    {
        auto *panel = m_window->findChild<CabinetPropertyFrame *>();
        return panel ? panel->getFrameCabinetAdvanceInfo() : nullptr;
    }
    QList<QGraphicsItem *> cabinetItems() const;
    void select(int count);
    QString status() const { return m_window->statusLabel()->text(); }
    // Port, card and value of each beacon write the controller received.
    QList<QList<int>> beaconWrites() const;

    SimEngine *sim() const { return m_program.controller()->engine(); }

    OnlineProgram m_program;
    MainWindow *m_window = nullptr;
};

void TestCabinetCardInfoE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController());
    QVERIFY(m_program.openStartPage());
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Cards"), 2, 1));
    m_window = m_program.window();

    // One cabinet on each output of the one sending card.
    auto *area = m_window->findChild<MainWindowDevices *>();
    QVERIFY(area && area->currentDevices().size() == 1);
    DeviceBaseInfo *device = area->currentDevices().first();
    QList<CabinetInfo *> cabinets;
    for (int port = 0; port < 2; ++port) {
        auto *c = new CabinetInfo;
        c->setDeviceinfo(device);
        c->setUnPortID(qint8(port));
        c->setUnConnectID(0);
        c->setModelId(quint16(Model));
        // The canvas places a cabinet at its exact position, not the whole
        // pixels kept beside it.
        c->setPositionX(128.0 * port);
        c->setPositionY(0.0);
        c->setWidth(128);
        c->setHeight(128);
        cabinets << c;
    }
    scene()->setCabinetDatas(cabinets, true);
    qDeleteAll(cabinets);
    QCOMPARE(scene()->getAllCabinetsInCurrScreen().size(), 2);
    QVERIFY(cardInfo());
}

void TestCabinetCardInfoE2E::cleanupTestCase()
{
    m_program.stop();
}

// The cabinet items of the screen, left to right.
QList<QGraphicsItem *> TestCabinetCardInfoE2E::cabinetItems() const
{
    QList<QGraphicsItem *> items;
    for (QGraphicsItem *item : scene()->items())
        if (item->type() == CabinetItemType)
            items << item;
    std::sort(items.begin(), items.end(),
              [](QGraphicsItem *a, QGraphicsItem *b) { return a->scenePos().x() < b->scenePos().x(); });
    return items;
}

// The first count cabinets of the screen, port 0 first, as a click selects them.
void TestCabinetCardInfoE2E::select(int count)
{
    scene()->clearSelection();
    const QList<QGraphicsItem *> items = cabinetItems();
    for (int i = 0; i < count && i < items.size(); ++i)
        items.at(i)->setSelected(true);
    QCOMPARE(scene()->getSelectedCabinetsInCurrScreen().size(), count);
}

void TestCabinetCardInfoE2E::versionsReadShowTheCardsPrograms()
{
    sim()->setMemory(Receiver, 0, 1, 0, FpgaInfo,
                               programBlock(QByteArray::fromHex("01020a1b"), "fpga_build"));
    sim()->setMemory(Receiver, 0, 1, 0, McuInfo, programBlock(QByteArray::fromHex("03000c04"), "mcu"));
    // The second cabinet, on port 1.
    select(0);
    cabinetItems().at(1)->setSelected(true);
    CabinetInfo *read = scene()->getSelectedCabinetsInCurrScreen().first();

    // The status line is shared with the device reads running meanwhile,
    // which may take the selection (and the panel) to the drawer's port:
    // the programs are the card's, shown once it is selected again.
    cardInfo()->refreshButton()->click();
    WAIT_COMPARE_WITH_TIMEOUT(read->getFirmwareInfo().size(), 2, 20000);
    scene()->clearSelection();
    cabinetItems().at(1)->setSelected(true);
    scene()->sceneHasChanged();
    WAIT_COMPARE(cardInfo()->versionRows().size(), 2);
    const QList<ScannerCardProtocolVersionInfo *> rows = cardInfo()->versionRows();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0)->kindText(), QStringLiteral("FPGA"));
    QCOMPARE(rows.at(0)->versionText(), QStringLiteral("V1.2.a.1b"));
    QCOMPARE(rows.at(1)->kindText(), QStringLiteral("MCU"));
    QCOMPARE(rows.at(1)->versionText(), QStringLiteral("V3.0.c.4"));
    QCOMPARE(rows.at(1)->noteText(), QStringLiteral("mcu"));
}

void TestCabinetCardInfoE2E::serialNumberReadShowsTheCardsNumber()
{
    sim()->setMemory(Receiver, 0, 0, 0, SerialNumber, QByteArray::fromHex("2b1a"));
    select(1);
    cardInfo()->serialRefreshButton()->click();
    WAIT_COMPARE_WITH_TIMEOUT(cardInfo()->serialValue(), QStringLiteral("1A2B"), 20000);
}

// The card information shown is always the selected cabinet's own: what
// was read from another card is not shown for it.
void TestCabinetCardInfoE2E::cardInformationFollowsTheSelection()
{
    sim()->setMemory(Receiver, 0, 1, 0, FpgaInfo, programBlock(QByteArray::fromHex("01020a1b"), "fpga_build"));
    sim()->setMemory(Receiver, 0, 1, 0, McuInfo, programBlock(QByteArray::fromHex("03000c04"), "mcu"));
    sim()->setMemory(Receiver, 0, 0, 0, SerialNumber, QByteArray::fromHex("2b1a"));
    // The cabinet alone selected, and the scene told as a press on it does.
    auto selectOnly = [this](int index) {
        scene()->clearSelection();
        cabinetItems().at(index)->setSelected(true);
        scene()->sceneHasChanged();
    };
    // The programs of the card on port 1, the serial number of the one on port 0.
    selectOnly(1);
    cardInfo()->refreshButton()->click();
    WAIT_COMPARE_WITH_TIMEOUT(cardInfo()->versionValue(), QStringLiteral("V3.0.c.4"), 20000);
    selectOnly(0);
    cardInfo()->serialRefreshButton()->click();
    WAIT_COMPARE_WITH_TIMEOUT(cardInfo()->serialValue(), QStringLiteral("1A2B"), 20000);
    QCOMPARE(cardInfo()->versionValue(), QStringLiteral("----"));
    QVERIFY(cardInfo()->versionRows().isEmpty());

    selectOnly(1);
    WAIT_COMPARE(cardInfo()->versionValue(), QStringLiteral("V3.0.c.4"));
    QCOMPARE(cardInfo()->versionRows().size(), 2);
    QCOMPARE(cardInfo()->versionRows().at(0)->versionText(), QStringLiteral("V1.2.a.1b"));
    QCOMPARE(cardInfo()->serialValue(), QStringLiteral("----"));
    selectOnly(0);
    WAIT_COMPARE(cardInfo()->serialValue(), QStringLiteral("1A2B"));
    QCOMPARE(cardInfo()->versionValue(), QStringLiteral("----"));
}

// Each button reaches its command, which answers the selection it finds.
void TestCabinetCardInfoE2E::commandsAnswerTheSelection_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("expected");
    QTest::newRow("versions, none") << 0 << 0 << QStringLiteral("未选中要回读固件程序版本信息的箱体");
    QTest::newRow("versions, two") << 0 << 2 << QStringLiteral("固件程序版本信息回读只支持单个箱体操作");
    QTest::newRow("read-back, none") << 1 << 0 << QStringLiteral("未选中要回读固件程序的箱体");
    QTest::newRow("read-back, two") << 1 << 2 << QStringLiteral("固件程序回读只支持单个箱体操作");
    QTest::newRow("upgrade, none") << 2 << 0 << QStringLiteral("未选中要升级固件程序的箱体");
    QTest::newRow("serial number, none") << 3 << 0 << QStringLiteral("未选中箱体");
    QTest::newRow("serial number, two") << 3 << 2 << QStringLiteral("当前操作只支持单个箱体");
}

void TestCabinetCardInfoE2E::commandsAnswerTheSelection()
{
    QFETCH(int, button);
    QFETCH(int, selected);
    QFETCH(QString, expected);
    select(selected);
    m_window->setStatusBarMsg(QString());
    const QList<QPushButton *> buttons = {cardInfo()->refreshButton(), cardInfo()->readBackButton(),
                                          cardInfo()->upgradeButton(), cardInfo()->serialRefreshButton()};
    buttons.at(button)->click();
    QCOMPARE(status(), expected);
}

void TestCabinetCardInfoE2E::cabinetMenuAsksWhereTheCardsConfigurationGoes()
{
    select(1);
    QString caption;
    UserDriving::whenModal<QFileDialog>(this, [&](QFileDialog *dialog) {
        caption = dialog->windowTitle();
        dialog->reject();
    });
    scene()->sceneAction(ScreenScene::SceneAction::ReadParams)->trigger();
    QCOMPARE(caption, QStringLiteral("保存接收卡配置文件"));
}

QList<QList<int>> TestCabinetCardInfoE2E::beaconWrites() const
{
    QList<QList<int>> found;
    for (const SimFrame &f : sim()->frames())
        if (f.op == 1 && f.address == Beacon)
            found << QList<int>{f.port, f.card, quint8(f.data.at(0))};
    return found;
}

// The port pressed in the device drawer is the one a new screen wires onto,
// and the one a screen tab takes when it is clicked.
void TestCabinetCardInfoE2E::drawerPortReachesNewAndClickedScreens()
{
    auto pressPort = [this](int number) {
        for (RowLineItem *row : m_window->findChildren<RowLineItem *>())
            if (row->portIndex() == number && row->portButton()) {
                row->portButton()->click();
                return true;
            }
        return false;
    };
    TableWidgetEx *tabs = m_window->screenTabWidget();
    tabs->setCurrentIndex(0);
    QVERIFY(pressPort(2));
    QCOMPARE(scene()->getCurrStructCabinetData().portId, 1);
    editor()->on_notifyAddTable();
    QCOMPARE(tabs->currentIndex(), tabs->count() - 1);
    QCOMPARE(scene()->getCurrStructCabinetData().portId, 1);

    // Pressed while the new screen is current; the first screen takes it
    // when its tab is clicked.
    QVERIFY(pressPort(1));
    QCOMPARE(scene()->getCurrStructCabinetData().portId, 0);
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(scene()->getCurrStructCabinetData().portId, 0);
    tabs->setCurrentIndex(0);
}

// A cabinet button of the card's port row in the drawer puts the canvas into
// adding that port's cabinets.
void TestCabinetCardInfoE2E::drawerCabinetButtonAddsItsPortsCabinets()
{
    // The drawer shows the card's cabinets once a read of the card has ended.
    auto firstButton = [this]() -> CabinetButton * {
        for (RowLineItem *row : m_window->findChildren<RowLineItem *>())
            if (!row->cabinetButtonList().isEmpty())
                return row->cabinetButtonList().first();
        return nullptr;
    };
    WAIT_VERIFY_WITH_TIMEOUT(firstButton(), 30000);
    CabinetButton *button = firstButton();
    QCOMPARE(scene()->sceneMode(), SceneModeNormal);
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
    QCOMPARE(scene()->sceneMode(), SceneModeAddCabinets);
    QTest::keyClick(editor()->currentView()->view(), Qt::Key_Escape);
    editor()->currentView()->setSceneMode(SceneModeNormal);
}

// A press on the centre of the last cabinet of another port's chain goes on
// with that chain: the drawer follows to that port.
void TestCabinetCardInfoE2E::continuedChainTakesTheDrawerToItsPort()
{
    TableWidgetEx *tabs = m_window->screenTabWidget();
    tabs->setCurrentIndex(0);
    auto *area = m_window->findChild<MainWindowDevices *>();
    RowLineItem *first = nullptr;
    RowLineItem *second = nullptr;
    for (RowLineItem *row : m_window->findChildren<RowLineItem *>()) {
        if (row->portIndex() == 1)
            first = row;
        if (row->portIndex() == 2)
            second = row;
    }
    QVERIFY(first && second && first->portButton());
    first->portButton()->click();
    QCOMPARE(area->currentPort().portId, 0);
    QCOMPARE(scene()->getCurrStructCabinetData().portId, 0);

    // The centre of the cabinet on port 1, where the user sees it.
    QGraphicsItem *cabinet = cabinetItems().at(1);
    QGraphicsItem *centre = nullptr;
    for (QGraphicsItem *child : cabinet->childItems())
        if (child->type() == CabinetItemType - 1)
            centre = child;
    QVERIFY(centre);
    GraphicsView *view = editor()->currentView()->view();
    view->centerOn(cabinet);
    const QPoint at = view->mapFromScene(centre->sceneBoundingRect().center());
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(area->currentPort().portId, 1);
    QVERIFY(second->bPressed());
    QVERIFY(!first->bPressed());
    QCOMPARE(scene()->getCurrStructCabinetData().portId, 1);
    QTest::keyClick(view, Qt::Key_Escape);
    editor()->currentView()->setSceneMode(SceneModeNormal);
}

// Beside the seam adjustment on the device page, under the dialog's own title.
void TestCabinetCardInfoE2E::seamRestoreOpensFromTheDevicePage()
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    DeviceToolWidget *page = m_window->toolTabs()->devicePage();
    QVERIFY(page->apertureRecoverButton()->isVisibleTo(page));
    // A text wider than the button is cut and shown whole in its tool tip.
    const QString title = QStringLiteral("恢复亮暗线");
    QVERIFY(page->apertureRecoverButton()->strDownText() == title || page->apertureRecoverButton()->toolTip() == title);
    QTest::mouseClick(page->apertureRecoverButton(), Qt::LeftButton);
    SeamAdjustRestoreDialog *dialog = nullptr;
    WAIT_VERIFY((dialog = m_window->findChild<SeamAdjustRestoreDialog *>()) && dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("恢复亮暗线"));
    dialog->close();
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
}

// The beacon row of the cabinet panel follows the window's mode: the
// online window shows it, and with a cabinet chosen the user sees it.
void TestCabinetCardInfoE2E::beaconRowFollowsTheToolButtons()
{
    auto *panel = m_window->findChild<CabinetPropertyFrame *>();
    QVERIFY(panel && panel->beaconButton());
    QVERIFY(!panel->beaconButton()->isHidden());
    QVERIFY(!panel->beaconLabel()->isHidden());
    select(1);
    m_window->rightTabWidget()->setCurrentIndex(0);
    WAIT_VERIFY(panel->beaconButton()->isVisible());
    scene()->clearSelection();
}

void TestCabinetCardInfoE2E::beaconButtonLightsAndPutsBackTheSelectedCard()
{
    auto *panel = m_window->findChild<CabinetPropertyFrame *>();
    QVERIFY(panel && panel->beaconButton());
    // The user's click on the cabinet of port 1 chooses it alone.
    scene()->clearSelection();
    QGraphicsItem *cabinet = cabinetItems().at(1);
    GraphicsView *view = editor()->currentView()->view();
    view->centerOn(cabinet);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->mapFromScene(cabinet->sceneBoundingRect().topLeft() + QPointF(8, 8)));
    QVERIFY(cabinet->isSelected());
    QCOMPARE(scene()->getSelectedCabinetsInCurrScreen().size(), 1);
    m_window->rightTabWidget()->setCurrentIndex(0);
    // The button the user sees on the cabinet panel.
    WAIT_VERIFY(panel->beaconButton()->isVisible() && panel->beaconButton()->isEnabled());
    sim()->clearLog();
    QTest::mouseClick(panel->beaconButton(), Qt::LeftButton);
    WAIT_COMPARE_WITH_TIMEOUT(beaconWrites().size(), 2, 20000);
    QCOMPARE(beaconWrites(), (QList<QList<int>>{{255, 0xFFFF, 5}, {1, 0, 161}}));
    // The flag follows the cards' answers; a press before them waits.
    auto *beacon = m_window->findChild<MainWindowBeacon *>();
    QVERIFY(beacon);
    WAIT_VERIFY_WITH_TIMEOUT(beacon->isBeaconOn(), 20000);

    sim()->clearLog();
    QVERIFY(panel->beaconButton()->isVisible());
    QTest::mouseClick(panel->beaconButton(), Qt::LeftButton);
    WAIT_COMPARE_WITH_TIMEOUT(beaconWrites(), (QList<QList<int>>{{255, 0xFFFF, 0}}), 20000);
}

// The sending card's context menu in the drawer opens the source mapping of
// its screen; the confirmed position is where the card cuts the screen out
// of its input source.
void TestCabinetCardInfoE2E::sourceMappingFromTheCardsMenuMovesItsScreen()
{
    constexpr quint8 Sender = 0;
    // The card's own record once its read has ended, as the drawer shows.
    WAIT_VERIFY_WITH_TIMEOUT(
        [this] {
            for (RowLineItem *row : m_window->findChildren<RowLineItem *>())
                if (!row->cabinetButtonList().isEmpty())
                    return true;
            return false;
        }(),
        30000);
    auto *item = m_window->findChild<DrawerItem *>();
    QVERIFY(item);
    const QPoint at(10, 10);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, item->mapToGlobal(at));
    QApplication::sendEvent(item, &event);
    auto *menu = item->findChild<QMenu *>();
    QVERIFY(menu && menu->isVisible());
    QAction *entry = nullptr;
    for (QAction *action : menu->actions())
        if (action->text() == QStringLiteral("源映射"))
            entry = action;
    QVERIFY(entry);

    auto *send = m_window->findChild<ScreenSendArea *>();
    QVERIFY(send);
    QSignalSpy sent(send, &ScreenSendArea::signal_sendFinished);
    sim()->clearLog();
    const QString entryText = entry->text();
    QPointer<QMenu> shownMenu(menu);
    // The dialog opens once the menu has gone.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    QList<QSize> shown;
    QString title;
    UserDriving::whenModal<sourceMapDialog>(this, [&](sourceMapDialog *dialog) {
        title = dialog->windowTitle();
        for (const ScreenInfoInDevice *screen : dialog->canvas()->lsRectItem())
            shown << QSize(screen->width, screen->height);
        dialog->backgroundSelector()->setCurrentIndex(1);
        dialog->xField()->setValue(100);
        dialog->yField()->setValue(50);
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
    });
    // The send's own report closes it.
    MessageBoxAnswer answer;
    answer.answerNext(MessageBoxAnswer::Action::Ok);
    WAIT_VERIFY_WITH_TIMEOUT(!sent.isEmpty() && !answer.texts.isEmpty(), 30000);
    QCOMPARE(sent.first().first().toBool(), true);
    QCOMPARE(answer.texts, QStringList{QStringLiteral("屏体信息发送成功!")});
    // The entry is named by the dialog's own title; the one screen holds
    // both cabinets.
    QCOMPARE(title, entryText);
    QVERIFY(!shownMenu);
    QCOMPARE(shown, (QList<QSize>{QSize(256, 128)}));

    DeviceBaseInfo *card = m_window->findChild<MainWindowDevices *>()->currentDevices().first();
    QCOMPARE(editor()->currentView()->deviceControl(card)->ptOffset(), QPoint(100, 50));
    // The card cuts the screen out of its input at the confirmed position:
    // width (rounded to 8), height, x and y of its input area.
    QCOMPARE(sim()->memory(Sender, 0, 0, 0, 0x02000024, 8), QByteArray::fromHex("0001800064003200"));
    // The background chosen is the next mapping's.
    QCOMPARE(SystemConfigLoader::getInstance()->getSystemConfig()->getSourceMapBackgroundType(), 1);
}

QTEST_MAIN(TestCabinetCardInfoE2E)
#include "test_cabinetcardinfo_e2e.moc"
