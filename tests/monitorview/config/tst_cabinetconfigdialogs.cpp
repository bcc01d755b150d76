#include "cabinetdialogfixture.h"
#include "elidingcontrols.h"
#include "kvtabwidget.h"
#include "monitorconfigbuilder.h"

#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using namespace CabinetDialogFixture;
using namespace MonitorConfigBuilder;

// The fan, power-supply and monitoring-card dialogs on a real controller.
class TestCabinetConfigDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tabsInModelOrder();
    void fanWithoutMonitorCard();
    void storedFanCountOutsideBox();
    void fanCountZeroOnRubberBand();
    void tabSwitchKeepsEdits();
    void cancelWritesNothing();
    void confirmAfterRefreshWritesCabinetFields();
    void noModelOpensWithoutTabs();

    void powerWithoutMonitorCardSwitch();
    void powerReceivingCardChannels();
    void powerMonitorSourceWithoutCard();
    void powerRadios();
    void powerChannelsWithoutMonitorCardSwitch();

    void monitorCardDisconnect();
    void monitorCardStoredCountAboveBox();
    void referenceOrderDecidesFanPanel();
    void monitorCardZeroReachesOtherDialogs();
    void monitorCardMixedFlags();
    void languageTexts();

private:
    ScreenMonitorConfig *live(const QString &name) const { return m_controller->getScreenMonitorConfig(name); }
    CabinetMonitorConfig *liveCabinet(const QString &name, int connectId) const
    {
        for (CabinetMonitorConfig *c : live(name)->getListCabinetsInScreen()) {
            if (c->getConnectID() == connectId)
                return c;
        }
        return nullptr;
    }
    static CabinetMonitorConfig *workingCabinet(CabinetConfigCenterBase *tab, int connectId)
    {
        for (CabinetMonitorConfig *c : tab->workingCopy()->getListCabinetsInScreen()) {
            if (c->getConnectID() == connectId)
                return c;
        }
        return nullptr;
    }
    template <class Dialog>
    Dialog *open(const QStringList &names)
    {
        auto *dialog = new Dialog(m_controller);
        dialog->setSreenList(names);
        dialog->resize(900, 600);
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog))
            qWarning("dialog not exposed");
        return dialog;
    }

    MonitorStoreController *m_controller = nullptr;
};

void TestCabinetConfigDialogs::init()
{
    m_controller = new MonitorStoreController;
    MonitorModelBuilder::addScreen(m_controller, "A", cabinetRow("COM1", 0, 0, 3));
    MonitorModelBuilder::addScreen(m_controller, "B", cabinetRow("COM1", 0, 1, 2));
    buildConfigurations(m_controller);
}

void TestCabinetConfigDialogs::cleanup()
{
    delete m_controller;
    m_controller = nullptr;
}

void TestCabinetConfigDialogs::tabsInModelOrder()
{
    QScopedPointer<FanConfigDialog> dialog(open<FanConfigDialog>({"B", "Z", "A"}));
    QCOMPARE(dialog->tabWidget()->count(), 2);
    QCOMPARE(dialog->tabWidget()->tabText(0), QStringLiteral("A"));
    QCOMPARE(dialog->tabWidget()->tabText(1), QStringLiteral("B"));
    QCOMPARE(items(dialog->tabs().at(0)).size(), 3);
    // Both tabs were made current while being added, so both hold their screen.
    QVERIFY(dialog->tabs().at(0)->hasLiveConfiguration());
    QVERIFY(dialog->tabs().at(1)->hasLiveConfiguration());
    QCOMPARE(dialog->minimumSize(), QSize(820, 517));
    QVERIFY(dialog->isDialogResizable());
}

void TestCabinetConfigDialogs::fanWithoutMonitorCard()
{
    liveCabinet("A", 1)->getFanConfigInfo()->setFanCount(3);
    liveCabinet("A", 1)->getMonitorCardConfigInfo()->setMonitorCardCount(0);
    QScopedPointer<FanConfigDialog> dialog(open<FanConfigDialog>({"A"}));
    auto *tab = static_cast<FanConfigCenterContentWidget *>(dialog->tabs().at(0));
    QVERIFY(!item(tab, 1)->isConfigured());
    QCOMPARE(item(tab, 1)->number(), 3);
    QVERIFY(item(tab, 0)->isConfigured());
    QCOMPARE(item(tab, 0)->number(), 4);
    QVERIFY(tab->tipLabel()->isVisible());
    select(tab, {item(tab, 1)});
    QVERIFY(tab->tipLabel()->isVisible());
    QVERIFY(!tab->fanBox()->isVisible());
    select(tab, {item(tab, 0)});
    QVERIFY(!tab->tipLabel()->isVisible());
    QVERIFY(tab->fanBox()->isVisible());
    tab->scene()->clearSelection();
    QVERIFY(tab->tipLabel()->isVisible());
}

void TestCabinetConfigDialogs::storedFanCountOutsideBox()
{
    liveCabinet("A", 2)->getFanConfigInfo()->setFanCount(6);
    QScopedPointer<FanConfigDialog> dialog(open<FanConfigDialog>({"A"}));
    auto *tab = static_cast<FanConfigCenterContentWidget *>(dialog->tabs().at(0));
    select(tab, {item(tab, 2)});
    QCOMPARE(tab->fanBox()->value(), 4);
    QCOMPARE(int(workingCabinet(tab, 2)->getFanConfigInfo()->getFanCount()), 6);
    dialog->confirmButton()->click();
    QCOMPARE(int(liveCabinet("A", 2)->getFanConfigInfo()->getFanCount()), 6);
}

void TestCabinetConfigDialogs::fanCountZeroOnRubberBand()
{
    QScopedPointer<FanConfigDialog> dialog(open<FanConfigDialog>({"A"}));
    auto *tab = static_cast<FanConfigCenterContentWidget *>(dialog->tabs().at(0));
    rubberBand(tab, QRectF(-20, -20, 3 * 128 + 40, 128 + 40));
    QCOMPARE(tab->scene()->selectedItems().size(), 3);
    QVERIFY(tab->fanBox()->isVisible());
    tab->fanBox()->setValue(0);
    tab->pulseBox()->setValue(5);
    for (ImageBadgeCabinetItem *i : items(tab)) {
        QVERIFY(!i->isConfigured());
        QCOMPARE(i->number(), 0);
    }
    QCOMPARE(int(liveCabinet("A", 0)->getFanConfigInfo()->getFanCount()), 4); // not before confirm
    dialog->confirmButton()->click();
    for (int id = 0; id < 3; ++id) {
        QCOMPARE(int(liveCabinet("A", id)->getFanConfigInfo()->getFanCount()), 0);
        QCOMPARE(liveCabinet("A", id)->getFanConfigInfo()->getPaulsNum(), 5);
    }
}

void TestCabinetConfigDialogs::tabSwitchKeepsEdits()
{
    QScopedPointer<FanConfigDialog> dialog(open<FanConfigDialog>({"A", "B"}));
    dialog->tabWidget()->setCurrentIndex(0);
    auto *tabA = static_cast<FanConfigCenterContentWidget *>(dialog->tabs().at(0));
    select(tabA, {item(tabA, 0)});
    tabA->fanBox()->setValue(2);
    dialog->tabWidget()->setCurrentIndex(1);
    dialog->tabWidget()->setCurrentIndex(0);
    QCOMPARE(int(workingCabinet(tabA, 0)->getFanConfigInfo()->getFanCount()), 2);
    dialog->confirmButton()->click();
    QCOMPARE(int(liveCabinet("A", 0)->getFanConfigInfo()->getFanCount()), 2);
}

void TestCabinetConfigDialogs::cancelWritesNothing()
{
    live("A")->setIsCollectMonitorCardInfo(false);
    liveCabinet("A", 0)->getVoltageExConfigInfo()->setDataSource(SourceReceivingCard);
    QScopedPointer<PowerConfigDialog> dialog(open<PowerConfigDialog>({"A"}));
    auto *tab = static_cast<PowerConfigCenterContentWidget *>(dialog->tabs().at(0));
    select(tab, {item(tab, 1)});
    tab->powerBox()->setValue(3);
    dialog->cancelButton()->click();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(int(liveCabinet("A", 0)->getVoltageExConfigInfo()->getDataSource()), int(SourceReceivingCard));
    QCOMPARE(int(liveCabinet("A", 1)->getVoltageExConfigInfo()->getDataSource()), int(SourceMonitorCard));
    QCOMPARE(int(liveCabinet("A", 1)->getVoltageExConfigInfo()->getPowerSupplyCount()), 3);
}

void TestCabinetConfigDialogs::confirmAfterRefreshWritesCabinetFields()
{
    QScopedPointer<MonitorCardConfigDialog> dialog(open<MonitorCardConfigDialog>({"A"}));
    auto *tab = static_cast<MonitorConfigCenterContentWidget *>(dialog->tabs().at(0));
    select(tab, {item(tab, 1)});
    tab->countBox()->setValue(0);
    // A refresh replaces the screen's record while the dialog is open.
    QList<ScreenMonitorConfig *> none;
    QList<ScreenMonitorConfig *> old = m_controller->getMonitorConfigData()->getLsScreenConfigData();
    m_controller->getMonitorConfigData()->setLsScreenConfigData(none, false);
    qDeleteAll(old);
    buildConfigurations(m_controller);
    live("A")->setThresholdPaulsNum(777);
    live("A")->setIsCollectFan(false);
    dialog->confirmButton()->click();
    QCOMPARE(int(liveCabinet("A", 1)->getMonitorCardConfigInfo()->getMonitorCardCount()), 0);
    QCOMPARE(int(liveCabinet("A", 0)->getMonitorCardConfigInfo()->getMonitorCardCount()), 1);
    QCOMPARE(live("A")->getThresholdPaulsNum(), 777);
    QVERIFY(!live("A")->getIsCollectFan());
}

void TestCabinetConfigDialogs::noModelOpensWithoutTabs()
{
    FanConfigDialog dialog(nullptr);
    dialog.setSreenList({"A"});
    QCOMPARE(dialog.tabWidget()->count(), 0);
    dialog.show();
    dialog.confirmButton()->click();
    QVERIFY(!dialog.isVisible());
}

void TestCabinetConfigDialogs::powerWithoutMonitorCardSwitch()
{
    live("A")->setIsCollectMonitorCardInfo(false);
    liveCabinet("A", 0)->getVoltageExConfigInfo()->setDataSource(SourceReceivingCard);
    QScopedPointer<PowerConfigDialog> dialog(open<PowerConfigDialog>({"A"}));
    auto *tab = static_cast<PowerConfigCenterContentWidget *>(dialog->tabs().at(0));
    // Normalised in the working copy only.
    QCOMPARE(int(workingCabinet(tab, 0)->getVoltageExConfigInfo()->getDataSource()), 5);
    QCOMPARE(int(liveCabinet("A", 0)->getVoltageExConfigInfo()->getDataSource()), int(SourceReceivingCard));
    QVERIFY(tab->unknownRadio()->isChecked());
    QVERIFY(!tab->powerBox()->isEnabled());
    QCOMPARE(item(tab, 0)->number(), 3);
    dialog->confirmButton()->click();
    for (int id = 0; id < 3; ++id)
        QCOMPARE(int(liveCabinet("A", id)->getVoltageExConfigInfo()->getDataSource()), 5);
}

void TestCabinetConfigDialogs::powerReceivingCardChannels()
{
    live("A")->setIsCollectMonitorCardInfo(true);
    liveCabinet("A", 0)->getVoltageExConfigInfo()->setDataSource(SourceReceivingCard);
    liveCabinet("A", 0)->getVoltageExConfigInfo()->setPowerSupplyCount(6);
    QScopedPointer<PowerConfigDialog> dialog(open<PowerConfigDialog>({"A"}));
    auto *tab = static_cast<PowerConfigCenterContentWidget *>(dialog->tabs().at(0));
    QCOMPARE(item(tab, 0)->number(), 4);
    QVERIFY(item(tab, 0)->isConfigured());
    QCOMPARE(int(liveCabinet("A", 0)->getVoltageExConfigInfo()->getPowerSupplyCount()), 6);
    select(tab, {item(tab, 0)});
    QVERIFY(tab->scannerRadio()->isChecked());
    QCOMPARE(tab->powerBox()->value(), 4);
    QCOMPARE(tab->powerBox()->minimum(), 2);
    dialog->confirmButton()->click();
    QCOMPARE(int(liveCabinet("A", 0)->getVoltageExConfigInfo()->getPowerSupplyCount()), 4);
}

void TestCabinetConfigDialogs::powerMonitorSourceWithoutCard()
{
    live("A")->setIsCollectMonitorCardInfo(true);
    liveCabinet("A", 2)->getMonitorCardConfigInfo()->setMonitorCardCount(0);
    QScopedPointer<PowerConfigDialog> dialog(open<PowerConfigDialog>({"A"}));
    auto *tab = static_cast<PowerConfigCenterContentWidget *>(dialog->tabs().at(0));
    QVERIFY(!item(tab, 2)->isConfigured());
    QCOMPARE(int(workingCabinet(tab, 2)->getVoltageExConfigInfo()->getDataSource()), 5);
    select(tab, {item(tab, 2)});
    QVERIFY(tab->unknownRadio()->isChecked());
    QVERIFY(!tab->powerBox()->isEnabled());
    QVERIFY(!tab->monitorRadio()->isVisible());
    QVERIFY(tab->unknownRadio()->isVisible());
    // A cabinet with a card shows all three radios.
    select(tab, {item(tab, 0)});
    QVERIFY(tab->monitorRadio()->isVisible());
    QVERIFY(tab->monitorRadio()->isChecked());
    QCOMPARE(tab->powerBox()->maximum(), 8);
}

void TestCabinetConfigDialogs::powerRadios()
{
    live("A")->setIsCollectMonitorCardInfo(true);
    liveCabinet("A", 1)->getVoltageExConfigInfo()->setPowerSupplyCount(0);
    liveCabinet("A", 1)->getMonitorCardConfigInfo()->setMonitorCardCount(0);
    liveCabinet("A", 0)->getMonitorCardConfigInfo()->setMonitorCardCount(0);
    QScopedPointer<PowerConfigDialog> dialog(open<PowerConfigDialog>({"A"}));
    auto *tab = static_cast<PowerConfigCenterContentWidget *>(dialog->tabs().at(0));
    select(tab, {item(tab, 1)});
    tab->scannerRadio()->click();
    QCOMPARE(int(workingCabinet(tab, 1)->getVoltageExConfigInfo()->getPowerSupplyCount()), 4);
    QCOMPARE(int(workingCabinet(tab, 1)->getVoltageExConfigInfo()->getDataSource()), int(SourceReceivingCard));
    QCOMPARE(item(tab, 1)->number(), 4);
    QVERIFY(item(tab, 1)->isConfigured());

    select(tab, {item(tab, 0)});
    tab->monitorRadio()->show();
    tab->monitorRadio()->click();
    QVERIFY(!item(tab, 0)->isConfigured());

    tab->unknownRadio()->click();
    QCOMPARE(int(workingCabinet(tab, 0)->getVoltageExConfigInfo()->getDataSource()), 5);
    QVERIFY(!tab->powerBox()->isEnabled());
    QCOMPARE(item(tab, 0)->number(), 3);
}

void TestCabinetConfigDialogs::powerChannelsWithoutMonitorCardSwitch()
{
    live("A")->setIsCollectMonitorCardInfo(false);
    QScopedPointer<PowerConfigDialog> dialog(open<PowerConfigDialog>({"A"}));
    auto *tab = static_cast<PowerConfigCenterContentWidget *>(dialog->tabs().at(0));
    select(tab, {item(tab, 1)});
    QVERIFY(!tab->monitorRadio()->isVisible());
    tab->powerBox()->setEnabled(true);
    tab->powerBox()->setValue(3);
    QCOMPARE(int(workingCabinet(tab, 1)->getVoltageExConfigInfo()->getDataSource()), int(SourceReceivingCard));
    QCOMPARE(item(tab, 1)->number(), 3);
    QVERIFY(item(tab, 1)->isConfigured());
}

void TestCabinetConfigDialogs::monitorCardDisconnect()
{
    QScopedPointer<MonitorCardConfigDialog> dialog(open<MonitorCardConfigDialog>({"A"}));
    auto *tab = static_cast<MonitorConfigCenterContentWidget *>(dialog->tabs().at(0));
    rubberBand(tab, QRectF(-20, -20, 3 * 128 + 40, 128 + 40));
    QCOMPARE(tab->scene()->selectedItems().size(), 3);
    QVERIFY(tab->connectBox()->isChecked());
    tab->connectBox()->click();
    QVERIFY(!tab->countBox()->isEnabled());
    QCOMPARE(tab->countBox()->value(), 1);
    for (int id = 0; id < 3; ++id) {
        QVERIFY(!workingCabinet(tab, id)->getMonitorCardConfigInfo()->getIsConnect());
        QCOMPARE(int(workingCabinet(tab, id)->getMonitorCardConfigInfo()->getMonitorCardCount()), 0);
        QVERIFY(!item(tab, id)->isConfigured());
        QCOMPARE(item(tab, id)->number(), 0);
    }
    QCOMPARE(tab->getMonitorCardNum(), 0);
    tab->connectBox()->click();
    for (int id = 0; id < 3; ++id) {
        QVERIFY(workingCabinet(tab, id)->getMonitorCardConfigInfo()->getIsConnect());
        QCOMPARE(int(workingCabinet(tab, id)->getMonitorCardConfigInfo()->getMonitorCardCount()), 1);
        QVERIFY(item(tab, id)->isConfigured());
    }
    tab->connectBox()->click();
    dialog->confirmButton()->click();
    QVERIFY(!liveCabinet("A", 2)->getMonitorCardConfigInfo()->getIsConnect());
    QCOMPARE(int(liveCabinet("A", 2)->getMonitorCardConfigInfo()->getMonitorCardCount()), 0);
}

void TestCabinetConfigDialogs::monitorCardStoredCountAboveBox()
{
    liveCabinet("A", 0)->getMonitorCardConfigInfo()->setMonitorCardCount(2);
    liveCabinet("A", 1)->getMonitorCardConfigInfo()->setIsConnect(false);
    QScopedPointer<MonitorCardConfigDialog> dialog(open<MonitorCardConfigDialog>({"A"}));
    auto *tab = static_cast<MonitorConfigCenterContentWidget *>(dialog->tabs().at(0));
    QCOMPARE(item(tab, 0)->number(), 2);
    select(tab, {item(tab, 0)});
    QCOMPARE(tab->countBox()->value(), 1);
    QVERIFY(tab->countBox()->isEnabled());
    QCOMPARE(int(workingCabinet(tab, 0)->getMonitorCardConfigInfo()->getMonitorCardCount()), 2);
    select(tab, {item(tab, 1)});
    QVERIFY(!tab->connectBox()->isChecked());
    QVERIFY(!tab->countBox()->isEnabled());
}

void TestCabinetConfigDialogs::referenceOrderDecidesFanPanel()
{
    liveCabinet("A", 2)->getMonitorCardConfigInfo()->setMonitorCardCount(0);
    QScopedPointer<FanConfigDialog> dialog(open<FanConfigDialog>({"A"}));
    auto *tab = static_cast<FanConfigCenterContentWidget *>(dialog->tabs().at(0));
    // Cabinet 0 (with a card) and cabinet 2 (without), in configuration order.
    select(tab, {item(tab, 0), item(tab, 2)});
    const int reference = tab->scene()->selectedItems().first()->type() == tab->itemType()
        ? static_cast<CabinetBaseItem *>(tab->scene()->selectedItems().first())->getCabinetInfo()->getConnnectID()
        : -1;
    QVERIFY(reference == 0 || reference == 2);
    // The cardless cabinet's configuration comes after cabinet 0's: the tip
    // wins when the reference is cabinet 0; with reference 2 it was
    // followed by nothing that shows the boxes again, so the tip shows too.
    QVERIFY(tab->tipLabel()->isVisible());
    liveCabinet("A", 0)->getMonitorCardConfigInfo()->setMonitorCardCount(0);
    liveCabinet("A", 2)->getMonitorCardConfigInfo()->setMonitorCardCount(1);
    QScopedPointer<FanConfigDialog> second(open<FanConfigDialog>({"A"}));
    auto *tab2 = static_cast<FanConfigCenterContentWidget *>(second->tabs().at(0));
    select(tab2, {item(tab2, 0), item(tab2, 2)});
    const int reference2 =
        static_cast<CabinetBaseItem *>(tab2->scene()->selectedItems().first())->getCabinetInfo()->getConnnectID();
    // Now the cardless cabinet comes first: the reference cabinet 2 shows
    // the boxes after it; reference 0 leaves the tip.
    QCOMPARE(tab2->tipLabel()->isVisible(), reference2 == 0);
}

void TestCabinetConfigDialogs::monitorCardZeroReachesOtherDialogs()
{
    live("A")->setIsCollectMonitorCardInfo(true);
    {
        QScopedPointer<MonitorCardConfigDialog> dialog(open<MonitorCardConfigDialog>({"A"}));
        auto *tab = static_cast<MonitorConfigCenterContentWidget *>(dialog->tabs().at(0));
        select(tab, {item(tab, 1)});
        tab->countBox()->setValue(0);
        QVERIFY(!item(tab, 1)->isConfigured());
        dialog->confirmButton()->click();
    }
    QScopedPointer<FanConfigDialog> fan(open<FanConfigDialog>({"A"}));
    QVERIFY(!item(fan->tabs().at(0), 1)->isConfigured());
    QVERIFY(item(fan->tabs().at(0), 0)->isConfigured());
    QScopedPointer<PowerConfigDialog> power(open<PowerConfigDialog>({"A"}));
    auto *tab = power->tabs().at(0);
    QVERIFY(!item(tab, 1)->isConfigured());
    QCOMPARE(int(workingCabinet(tab, 1)->getVoltageExConfigInfo()->getDataSource()), 5);
    QVERIFY(item(tab, 0)->isConfigured());
}

void TestCabinetConfigDialogs::monitorCardMixedFlags()
{
    liveCabinet("A", 0)->getMonitorCardConfigInfo()->setIsConnect(false);
    liveCabinet("A", 0)->getMonitorCardConfigInfo()->setMonitorCardCount(0);
    QScopedPointer<MonitorCardConfigDialog> dialog(open<MonitorCardConfigDialog>({"A"}));
    auto *tab = static_cast<MonitorConfigCenterContentWidget *>(dialog->tabs().at(0));
    select(tab, {item(tab, 0), item(tab, 1)});
    const int reference =
        static_cast<CabinetBaseItem *>(tab->scene()->selectedItems().first())->getCabinetInfo()->getConnnectID();
    QCOMPARE(tab->connectBox()->isChecked(), reference == 1);
    QCOMPARE(tab->countBox()->value(), reference == 1 ? 1 : 0);
    tab->connectBox()->click();
    const bool state = tab->connectBox()->isChecked();
    QCOMPARE(workingCabinet(tab, 0)->getMonitorCardConfigInfo()->getIsConnect(), state);
    QCOMPARE(workingCabinet(tab, 1)->getMonitorCardConfigInfo()->getIsConnect(), state);
    QVERIFY(workingCabinet(tab, 2)->getMonitorCardConfigInfo()->getIsConnect());
}

void TestCabinetConfigDialogs::languageTexts()
{
    QScopedPointer<PowerConfigDialog> dialog(open<PowerConfigDialog>({"A"}));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("电源配置"));
    QCOMPARE(dialog->confirmButton()->text(), QStringLiteral("确定"));
    auto *tab = static_cast<PowerConfigCenterContentWidget *>(dialog->tabs().at(0));
    QCOMPARE(tab->scannerRadio()->text(), QStringLiteral("接收卡电源"));
    QCOMPARE(tab->tipLabel()->text(), QStringLiteral("请选中需要设置的接收卡！"));
    QCOMPARE(tab->rightPanel()->width(), 200);
    FanConfigDialog fan(m_controller);
    QCOMPARE(fan.windowTitle(), QStringLiteral("风扇配置"));
    MonitorCardConfigDialog card(m_controller);
    QCOMPARE(card.windowTitle(), QStringLiteral("监控卡配置"));
}

QTEST_MAIN(TestCabinetConfigDialogs)
#include "tst_cabinetconfigdialogs.moc"
