/*
 * Runs the input-source selection dialog from a configuration page over a real controller and
 * compares the stored source records before and after. Model descriptions are loaded once for the
 * whole run, while a new controller and page are built for each test. The tests that go through
 * the page open the dialog on four devices, change combo boxes, then confirm or cancel and read
 * the records back through the controller. Records that a test needs beforehand must be added
 * before the dialog opens, because its starting choices come from them. Two tests fill a dialog
 * directly to check the table layout.
 */
#include "../../orvanta/mainwindow/shownboxes.h"
#include "custommessagebox.h"
#include "elidingcontrols.h"
#include "monitorconfigbuilder.h"
#include "monitorconfigwidget.h"
#include "monitordevsourcecfg.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace MonitorConfigBuilder;


// Acts on the next message box once its modal run has started, then closes it.
static void whenModal(std::function<void(CustomMessageBox *)> act)
{
    // The message box blocks its caller in a nested event loop, so a test must arm this timer
    // before the click that opens the box. The timer then fires inside that loop.
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        // Other modal widgets fail the cast, so polling goes on until a CustomMessageBox is the
        // active one.
        auto *box = qobject_cast<CustomMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopped before act runs, so an event loop started there cannot trigger a second round.
        // The timer is inside its own signal here, hence deleteLater instead of delete.
        timer->stop();
        timer->deleteLater();
        act(box);
        // Ends the modal run, which lets the click that opened the box return to the test.
        box->done(1);
    });
    timer->start();
}

// The input-source selection: rows from the devices and their capability
// descriptions, the dialog's checks and the merge into the stored records.
class TestMonitorDevSourceCfg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rowsWithoutStoredRecords();
    void highVersionOffersHDBaseT();
    void storedRecordsButNoneForDevice();
    void sourceTwiceOnOneDevice();
    void sameSourceOnTwoDevices();
    void lastSourceStays();
    void writeBackMerge();
    void cancelKeepsRecords();
    void emptyDeviceList();
    void manySlotsScrollSideways();
    void switchWritesWithoutRequest();

private:
    // Opens the dialog through the page's button slot, so the rows come from the controller's
    // devices and records as they stand at that moment.
    MonitorDevSourceCfg *openDialog();
    static void choose(MonitorDevSourceCfg *dialog, int row, int slot, const QString &text)
    {
        // On a non-editable combo box Qt selects the entry with this text and leaves the choice
        // alone if there is none, so a misspelt name changes nothing. The change signals fire as
        // they would for a user's choice.
        dialog->combo(row, slot)->setCurrentText(text);
    }
    QList<SignalSourceTypeConfig *> records() const
    {
        return m_controller->getMonitorConfigData()->getSignalSourceConfig()->getListSourceTypeConfig();
    }
    // Writes each record as port/device/model/slot=source in list order, so a comparison also
    // checks the order. For example, COM1/0/4359/2=18 is slot 2 of device 0 on COM1 set to DVI2.
    static QString describe(const QList<SignalSourceTypeConfig *> &list)
    {
        QStringList parts;
        for (const SignalSourceTypeConfig *r : list)
            parts << QStringLiteral("%1/%2/%3/%4=%5")
                         .arg(r->getStrCommPortName())
                         .arg(r->getDeviceID())
                         .arg(r->getDevModelID())
                         .arg(r->getSignalIndex())
                         .arg(r->getVideoSourceType());
        return parts.join(QLatin1Char(' '));
    }
    void addRecord(const QString &port, int device, int model, int slot, int source)
    {
        auto *record = new SignalSourceTypeConfig;
        record->setStrCommPortName(port);
        record->setDeviceID(quint8(device));
        record->setDevModelID(model);
        record->setSignalIndex(quint8(slot));
        record->setVideoSourceType(source);
        // records() returns the list by value, so the appended copy has to be set back to reach
        // the configuration.
        QList<SignalSourceTypeConfig *> list = records();
        list.append(record);
        m_controller->getMonitorConfigData()->getSignalSourceConfig()->setListSourceTypeConfig(list, false);
    }

    QTemporaryDir m_folder;
    MonitorStoreController *m_controller = nullptr;
    MonitorConfigWidget *m_page = nullptr;
};

void TestMonitorDevSourceCfg::initTestCase()
{
    // QSignalSpy can record the signal's enum argument only if its type is registered, and
    // rowsWithoutStoredRecords reads that argument.
    qRegisterMetaType<enum_socket_cmd_Type>();
    QVERIFY(m_folder.isValid());
    // Model 4359 has two DVI inputs that count separately, whereas the four DVI inputs of 4355 are
    // grouped by their Type and count once. Model 9999, used in init(), is left out on purpose to
    // give a device without a description.
    QVERIFY(loadCapabilities(
        m_folder.path(),
        {{4359, "Pro", "<VGAInput><Number>1</Number></VGAInput><DVIInput><Number>2</Number></DVIInput>"
                       "<HDBaseTInput><Number>1</Number></HDBaseTInput>"},
         {4355, "Lite", "<DVIInput><Number>4</Number><Type>1</Type></DVIInput><HDMIInput><Number>1</Number></HDMIInput>"},
         {4400, "Wide", "<HDMIInput><Number>5</Number></HDMIInput>"}}));
}

void TestMonitorDevSourceCfg::init()
{
    m_controller = new MonitorStoreController;
    // The devices set up below become the dialog rows in this order: 0 is Pro-1, 1 is Pro-2 (the
    // high version), 2 is Lite-1 and 3 is the undescribed model. The tests address rows by these
    // numbers.
    MonitorModelBuilder::addScreen(m_controller, "A", cabinetRow("COM1", 0, 0, 1));
    DeviceModelData *high = MonitorModelBuilder::device("COM1", 1, 4359, 4);
    high->setIsHighVersion(true);
    MonitorModelBuilder::setPortDevices(m_controller, "COM1",
                                        {MonitorModelBuilder::device("COM1", 0, 4359, 4), high});
    MonitorModelBuilder::setPortDevices(m_controller, "COM2", {MonitorModelBuilder::device("COM2", 0, 4355, 4),
                                                               MonitorModelBuilder::device("COM2", 1, 9999, 4)});
    buildConfigurations(m_controller);
    m_page = new MonitorConfigWidget;
    m_page->setMonitorStoreData(m_controller);
}

void TestMonitorDevSourceCfg::cleanup()
{
    // The page was given the controller, so it goes first and never outlives it.
    delete m_page;
    m_page = nullptr;
    delete m_controller;
    m_controller = nullptr;
}

MonitorDevSourceCfg *TestMonitorDevSourceCfg::openDialog()
{
    m_page->slot_signalConfigBtnClicked();
    return m_page->sourceDialog();
}

// With no record stored at all, slot i starts on the i-th source of its device. Confirming then
// stores these defaults for every slot, even though nothing was changed.
void TestMonitorDevSourceCfg::rowsWithoutStoredRecords()
{
    MonitorDevSourceCfg *dialog = openDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    const QList<ST_Dev_Signal> rows = dialog->getSignalList();
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows.at(0).label(), QStringLiteral("Pro-1"));
    QCOMPARE(rows.at(0).signalTotal, 3);
    // The names start with the "---" entry for no source, so the list is one longer than
    // signalTotal: 4 names for 3 slots.
    QCOMPARE(rows.at(0).signalNames, QStringList({"---", "VGA", "DVI1", "DVI2"}));
    QCOMPARE(rows.at(0).selectedSignals.values(), QStringList({"VGA", "DVI1", "DVI2"}));
    QCOMPARE(rows.at(2).label(), QStringLiteral("Lite-1"));
    QCOMPARE(rows.at(2).signalTotal, 2); // the grouped DVI is one slot
    QCOMPARE(rows.at(3).signalTotal, 0); // no description: no slots
    QCOMPARE(rows.at(3).signalNames, QStringList({"---"}));
    QCOMPARE(dialog->table()->item(0, 1)->text(), QStringLiteral("COM1"));
    QCOMPARE(dialog->combo(0, 2)->currentText(), QStringLiteral("DVI2"));

    QSignalSpy sent(m_controller, &MonitorStoreController::signal_notiftyRefreshCommand);
    dialog->okButton()->click();
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).value<enum_socket_cmd_Type>(), CmdMonitorConfig);
    // Nine records result: 3 for Pro-1, 4 for Pro-2, whose extra slot 3 holds HDBaseT (192), 2 for
    // Lite-1 and none for the undescribed device.
    QCOMPARE(describe(records()), QStringLiteral("COM1/0/4359/0=0 COM1/0/4359/1=17 COM1/0/4359/2=18 "
                                                 "COM1/1/4359/0=0 COM1/1/4359/1=17 COM1/1/4359/2=18 "
                                                 "COM1/1/4359/3=192 COM2/0/4355/0=16 COM2/0/4355/1=160"));
}

void TestMonitorDevSourceCfg::highVersionOffersHDBaseT()
{
    int total = 0;
    QStringList names;
    QStringList slotList;
    // This device is never handed to the controller, so the test owns it and frees it through the
    // scoped pointer.
    QScopedPointer<DeviceModelData> low(MonitorModelBuilder::device("COM9", 0, 4359, 4));
    m_page->getAllSignalSource(total, names, slotList, low.data());
    QVERIFY(!names.contains("HDBaseT"));
    QCOMPARE(total, 3);
    low->setIsHighVersion(true);
    // Called again with the same output variables. The total becomes 4 and not 3 + 4 = 7, so the
    // call replaces the earlier count.
    m_page->getAllSignalSource(total, names, slotList, low.data());
    QVERIFY(names.contains("HDBaseT"));
    QCOMPARE(total, 4);
    QCOMPARE(m_page->getSignalSourceName(4359, "DVI2"), 18);
    // Model 4359 has no HDMI input, and 255 is the answer for a name the model does not have.
    QCOMPARE(m_page->getSignalSourceName(4359, "HDMI"), 255);
    QCOMPARE(m_page->getSignalSourceType(4355, VideoSource_HDMI), QStringLiteral("HDMI"));
    QCOMPARE(m_page->getCurrDevName(4355), QStringLiteral("Lite"));
    QCOMPARE(m_page->getCurrDevName(1), QString());
}

// A single stored record turns the defaults off for all devices. Slots without a record show
// "---", also on Pro-2, which has none of its own, and such slots add nothing on confirming.
void TestMonitorDevSourceCfg::storedRecordsButNoneForDevice()
{
    addRecord("COM1", 0, 4359, 1, 17);
    MonitorDevSourceCfg *dialog = openDialog();
    const QList<ST_Dev_Signal> rows = dialog->getSignalList();
    QCOMPARE(rows.at(0).selectedSignals.values(), QStringList({"---", "DVI1", "---"}));
    QCOMPARE(rows.at(1).selectedSignals.values(), QStringList({"---", "---", "---", "---"}));
    dialog->okButton()->click();
    QCOMPARE(describe(records()), QStringLiteral("COM1/0/4359/1=17"));
}

void TestMonitorDevSourceCfg::sourceTwiceOnOneDevice()
{
    MonitorDevSourceCfg *dialog = openDialog();
    dialog->show();
    // Slot 1 of Pro-2 already holds DVI1 by default, so the device now has it twice.
    choose(dialog, 1, 0, "DVI1");
    QString text;
    QString icon;
    // Armed before the click below, which does not return until the box is closed. The captured
    // locals are still alive when the timer fires.
    whenModal([&text, &icon](CustomMessageBox *box) {
        text = box->text();
        icon = ShownBoxes::iconOf(box);
    });
    QSignalSpy changed(dialog, &MonitorDevSourceCfg::signal_sourceSignalChanged);
    dialog->okButton()->click();
    QCOMPARE(text, QStringLiteral("设备 Pro-2 信号源选择错误！"));
    QCOMPARE(icon, QStringLiteral("warning")); // a refusal
    // The refusal comes before anything is written: no change signal, the dialog still open and
    // the records still empty.
    QCOMPARE(changed.count(), 0);
    QVERIFY(dialog->isVisible());
    QVERIFY(records().isEmpty());
}

void TestMonitorDevSourceCfg::sameSourceOnTwoDevices()
{
    MonitorDevSourceCfg *dialog = openDialog();
    // After this line slots 0 and 2 both hold DVI2, and the next line resolves it. The duplicate
    // check runs on confirming, so such a swap can pass through a conflict. DVI2 is also in use on
    // Pro-2, which is allowed because the check is per device.
    choose(dialog, 0, 0, "DVI2");
    choose(dialog, 0, 2, "VGA");
    QSignalSpy changed(dialog, &MonitorDevSourceCfg::signal_sourceSignalChanged);
    dialog->okButton()->click();
    QCOMPARE(changed.count(), 1);
    QVERIFY(!dialog->isVisible());
}

// A device must keep at least one source. Lite has two slots, so clearing the first is accepted,
// while clearing the second puts HDMI back in both the combo box and the selection.
void TestMonitorDevSourceCfg::lastSourceStays()
{
    MonitorDevSourceCfg *dialog = openDialog();
    choose(dialog, 2, 0, "---");
    QCOMPARE(dialog->getSignalList().at(2).selectedSignals.value(0), QStringLiteral("---"));
    choose(dialog, 2, 1, "---");
    QCOMPARE(dialog->combo(2, 1)->currentText(), QStringLiteral("HDMI"));
    QCOMPARE(dialog->getSignalList().at(2).selectedSignals.value(1), QStringLiteral("HDMI"));
}

void TestMonitorDevSourceCfg::writeBackMerge()
{
    addRecord("COM1", 0, 4359, 0, 0);
    addRecord("COM1", 0, 4359, 1, 17);
    addRecord("COM1", 0, 4359, 1, 18);  // a second record of the same slot
    addRecord("COM7", 0, 4359, 0, 0);   // a device not in the dialog
    MonitorDevSourceCfg *dialog = openDialog();
    // Slot 1 has two records, 17 and 18, and the first one decides what is shown: DVI1.
    QCOMPARE(dialog->getSignalList().at(0).selectedSignals.values(), QStringList({"VGA", "DVI1", "---"}));
    choose(dialog, 0, 0, "DVI2"); // changes the record
    choose(dialog, 0, 1, "---");  // removes both records of slot 1
    choose(dialog, 0, 2, "VGA");  // appends one
    choose(dialog, 2, 1, "HDMI"); // Lite: its slot 1 is new (slot 0 stays "---")
    dialog->okButton()->click();
    // The changed record keeps its place, the COM7 record survives untouched and new records go to
    // the end in row order. Pro-2 shows only "---" and leaves no record.
    QCOMPARE(describe(records()),
             QStringLiteral("COM1/0/4359/0=18 COM7/0/4359/0=0 COM1/0/4359/2=0 COM2/0/4355/1=160"));
}

void TestMonitorDevSourceCfg::cancelKeepsRecords()
{
    addRecord("COM1", 0, 4359, 0, 0);
    MonitorDevSourceCfg *dialog = openDialog();
    choose(dialog, 0, 0, "DVI1");
    QSignalSpy sent(m_controller, &MonitorStoreController::signal_notiftyRefreshCommand);
    dialog->cancelButton()->click();
    QCOMPARE(sent.count(), 0);
    QCOMPARE(describe(records()), QStringLiteral("COM1/0/4359/0=0"));
}

void TestMonitorDevSourceCfg::emptyDeviceList()
{
    MonitorDevSourceCfg dialog;
    dialog.setSignalList({});
    QCOMPARE(dialog.table()->rowCount(), 0);
    // One source column remains even without devices, with a blank title: 2 fixed columns + 1 = 3.
    QCOMPARE(dialog.table()->columnCount(), 3);
    QCOMPARE(dialog.table()->horizontalHeaderItem(0)->text(), QStringLiteral("设备"));
    QCOMPARE(dialog.table()->horizontalHeaderItem(1)->text(), QStringLiteral("通信口"));
    QCOMPARE(dialog.table()->horizontalHeaderItem(2)->text(), QStringLiteral(" "));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("输入源配置"));
}

void TestMonitorDevSourceCfg::manySlotsScrollSideways()
{
    MonitorDevSourceCfg dialog;
    QMap<int, QString> choices;
    for (int i = 0; i < 5; ++i)
        choices.insert(i, QStringLiteral("HDMI%1").arg(i + 1));
    dialog.setSignalList({ST_Dev_Signal(0, 4400, "Wide", "COM4", 5, choices,
                                        {"---", "HDMI1", "HDMI2", "HDMI3", "HDMI4", "HDMI5"}),
                          ST_Dev_Signal(1, 4355, "Lite", "COM4", 2, {{0, "DVI"}, {1, "HDMI"}}, {"---", "DVI", "HDMI"})});
    QTableWidget *table = dialog.table();
    // The longest row sets the column count: 2 leading columns + 5 slots = 7. Five source columns
    // of 140 px already take 700 of the 765 px, so they keep a fixed width instead of being
    // squeezed.
    QCOMPARE(table->columnCount(), 7);
    QCOMPARE(table->width(), 765);
    QCOMPARE(table->height(), 340);
    for (int column = 2; column < 7; ++column) {
        QCOMPARE(table->columnWidth(column), 140);
        QCOMPARE(table->horizontalHeader()->sectionResizeMode(column), QHeaderView::Fixed);
    }
    QCOMPARE(table->horizontalHeaderItem(6)->text(), QStringLiteral("信号源5"));
    // Column 4 is slot 2, and Lite has only slots 0 and 1, in columns 2 and 3.
    QVERIFY(!table->cellWidget(1, 4)); // a shorter row leaves cells empty

    MonitorDevSourceCfg few;
    few.setSignalList({ST_Dev_Signal(1, 4355, "Lite", "COM4", 2, {{0, "DVI"}, {1, "HDMI"}}, {"---", "DVI", "HDMI"})});
    QCOMPARE(few.table()->horizontalHeader()->sectionResizeMode(2), QHeaderView::Stretch);
}

void TestMonitorDevSourceCfg::switchWritesWithoutRequest()
{
    m_controller->slot_receiveMPNotifyData(true, CmdRealTimeRefresh);
    // Created after the notification above, so only signals caused by the two clicks are counted.
    QSignalSpy sent(m_controller, &MonitorStoreController::signal_notiftyRefreshCommand);
    m_page->signalSourceBox()->click(); // was on
    QVERIFY(!m_controller->getMonitorConfigData()->getSignalSourceConfig()->getIsCollect());
    QVERIFY(!m_page->signalConfigButton()->isEnabled());
    m_page->signalSourceBox()->click();
    QVERIFY(m_controller->getMonitorConfigData()->getSignalSourceConfig()->getIsCollect());
    QVERIFY(m_page->signalConfigButton()->isEnabled());
    QCOMPARE(sent.count(), 0);
}

QTEST_MAIN(TestMonitorDevSourceCfg)
#include "tst_monitordevsourcecfg.moc"
