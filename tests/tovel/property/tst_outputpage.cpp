/*
 * Drives the output page and its parts through their real controls, with a fake device adapter
 * recording what would be sent. Each test prepares a device's parameter groups, shows the device
 * and then checks three things separately: what the controls show, what is stored in the groups
 * and which apply tags were queued. An online edit goes into the groups or stays in the widget,
 * and only an apply or the sync box queues a tag. Fields are set before the device is shown,
 * because the page reads them at that moment.
 */
#include "browsepropertyoutputwidget.h"
#include "outputmainscreenwidget.h"
#include "outputsecondscreenwidget.h"
#include "propertyrig.h"
#include "spliceshowwidget.h"

#include "elidingcontrols.h"
#include "inputcontrols.h"

#include <QLabel>
#include <QSpinBox>
#include <QtTest>

using namespace Tovel;
using namespace PropertyTest;

// The output page with its main picture, second picture and splice area.
class TestOutputPage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void visibility_data();
    void visibility();
    void untickingSplicingStoresModeZeroAndSendsNothing();
    void evenWidths();
    void offsetRanges_data();
    void offsetRanges();
    void refreshWritesNothingIntoTheNewDevice();
    void otherSenderRefreshesWithoutWritingBack();
    void spliceRelations();
    void spliceApplyAndOfflineEdits();
    void appliesQueueTheirTags();
    void writesPerKeystrokeAndAnnouncementStayFlat();

private:
    static void type(QSpinBox *box, int value);
    // Made anew by init and deleted by cleanup, which Qt Test runs around each test function and
    // each data row, so the recorded calls start empty.
    FakeDeviceAdapter *m_adapter = nullptr;
};

void TestOutputPage::init()
{
    m_adapter = new FakeDeviceAdapter;
    setDeviceAdapter(m_adapter);
}

void TestOutputPage::cleanup()
{
    // The adapter is withdrawn before the delete, so that no pointer to the freed fake stays
    // registered.
    setDeviceAdapter(nullptr);
    delete m_adapter;
    // The singleton holds the offline parameters that some tests set; dropping it keeps them out
    // of the next test.
    DeviceDataAdapterForTovel::deleteInstance();
}

// A user's edit: select the text, type the number, finish with Enter.
void TestOutputPage::type(QSpinBox *box, int value)
{
    // Without the selection the digits would be inserted into the old number instead of replacing
    // it.
    box->selectAll();
    QTest::keyClicks(box, QString::number(value));
    QTest::keyClick(box, Qt::Key_Enter);
}

void TestOutputPage::visibility_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<bool>("mosaic");
    QTest::addColumn<bool>("sync");
    QTest::addColumn<bool>("online");
    QTest::addColumn<QList<bool>>("shown"); // offset, main, second, splice, sync, splice apply
    // Type 1 has the main and second picture, type 0 only the offsets. The splice area follows the
    // mosaic capability alone, while the sync box and the splice apply also need the device to be
    // online.
    QTest::newRow("type 1, nothing extra") << 1 << false << false << true
                                           << QList<bool>{false, true, true, false, false, false};
    QTest::newRow("type 1, mosaic and sync online") << 1 << true << true << true
                                                    << QList<bool>{false, true, true, true, true, true};
    QTest::newRow("type 1, mosaic offline") << 1 << true << false << false
                                            << QList<bool>{false, true, true, true, false, false};
    QTest::newRow("type 0") << 0 << false << false << true << QList<bool>{true, false, false, false, false, false};
    QTest::newRow("type 0 with mosaic and sync") << 0 << true << true << true
                                                 << QList<bool>{true, false, false, true, true, true};
}

void TestOutputPage::visibility()
{
    QFETCH(int, deviceType);
    QFETCH(bool, mosaic);
    QFETCH(bool, sync);
    QFETCH(bool, online);
    QFETCH(QList<bool>, shown);
    OnlineFlag flag(online);
    DeviceCapability *c = makeCapability(4359, deviceType);
    c->m_videoProcessProperty->Mosaic = mosaic;
    c->m_sendProperty->VideoSourceSync = sync;
    Device device(c, QStringLiteral("P1"), !online);
    addRecord(device.set->m_pInputParas, 16, {16});
    // Offline, the parameters come from the adapter singleton, so they have to be there before the
    // page is told of the device.
    if (!online)
        DeviceDataAdapterForTovel::getInstance()->setofflineDeviceParas(device.set->m_deviceInfo);
    BrowsePropertyOutputWidget page;
    page.updateWidgetUI();
    page.slotCurrentDeviceChange(&device.selection);
    // isHidden reads the widget's own state. The page is not shown here, so isVisible would be
    // false for all six parts whatever the page decided.
    const QList<bool> got{!page.offsetSection()->isHidden(), !page.mainWidget()->isHidden(),
                          !page.secondSection()->isHidden(), !page.spliceSection()->isHidden(),
                          !page.syncBox()->isHidden(), !page.spliceApply()->isHidden()};
    QCOMPARE(got, shown);
    // Showing a device must not send anything to it.
    QVERIFY(m_adapter->calls().isEmpty());
}

void TestOutputPage::untickingSplicingStoresModeZeroAndSendsNothing()
{
    OnlineFlag online(true);
    DeviceCapability *c = makeCapability();
    c->m_videoProcessProperty->Mosaic = true;
    c->m_sendProperty->VideoSourceSync = true;
    Device device(c);
    addRecord(device.set->m_pInputParas, 16, {16});
    MosaicParas *mosaic = device.set->m_pOutputParas->getMosaicParas();
    // A mode other than 0 means splicing is on when the page first shows the device.
    mosaic->MosaicMode = 2;
    BrowsePropertyOutputWidget page;
    page.updateWidgetUI();
    page.slotCurrentDeviceChange(&device.selection);
    QVERIFY(page.spliceBox()->isChecked());
    // While splicing is on, the sync box is locked and the page's own splice apply is out of
    // sight.
    QVERIFY(!page.syncBox()->isEnabled());
    QVERIFY(page.spliceApply()->isHidden());
    // Splicing forces custom scaling.
    QVERIFY(page.mainWidget()->customRadio()->isChecked());
    QVERIFY(!page.mainWidget()->disableRadio()->isEnabled());
    page.spliceBox()->click();
    // Unticking changes the stored mode only; the controller learns of it when the apply that now
    // appears is clicked.
    QCOMPARE(mosaic->getMosaicMode(), 0);
    QVERIFY(m_adapter->calls().isEmpty());
    QVERIFY(page.syncBox()->isEnabled());
    QVERIFY(!page.spliceApply()->isHidden());
    QVERIFY(page.mainWidget()->disableRadio()->isEnabled());
    // This button sends the switched-off state, which is why it has to appear once the box is
    // unticked.
    page.spliceApply()->click();
    QCOMPARE(tags(*m_adapter), QList<enum_TagApply>{TagApply_Mosaic});
}

void TestOutputPage::evenWidths()
{
    OnlineFlag online(true);
    Device device(makeCapability());
    addRecord(device.set->m_pInputParas, 16, {16});
    ScalingParas *scaling = device.set->m_pOutputParas->getScalingParas();
    PipParas *pip = device.set->m_pOutputParas->getPipParas();
    // Set before the page reads the device, as the second picture's crop width is typed into
    // further down.
    pip->PIPCropDisabl = true;
    device.set->m_pControlParas->m_iSourceCHB = 0;
    BrowsePropertyOutputWidget page;
    page.slotCurrentDeviceChange(&device.selection);
    OutPutCustomWidget *custom = page.mainWidget()->customWidget();
    // An odd width is lowered to the even number below it, in the box and in the group alike: 1001
    // becomes 1000.
    type(custom->outWidth(), 1001);
    QCOMPARE(custom->outWidth()->value(), 1000);
    QCOMPARE(scaling->getWindowWidth(), 1000);
    type(custom->cropWidth(), 1001);
    QCOMPARE(scaling->getInputCutWidth(), 1000);
    // Heights are not rounded, so 501 stays 501.
    type(custom->outHeight(), 501);
    QCOMPARE(scaling->getWindowHeight(), 501);
    OutPutSecondScreenWidget *second = page.secondWidget();
    type(second->winWidth(), 129);
    QCOMPARE(second->winWidth()->value(), 128);
    QCOMPARE(pip->getPIPWindowWidth(), 128);
    type(second->cropWidth(), 129);
    QCOMPARE(pip->getPIPCropWidth(), 128);
    type(second->winHeight(), 129);
    QCOMPARE(pip->getPIPWindowHeight(), 129);
    // Partner ranges: width 400 lets X run to 1520, X 1520 caps the width at 400.
    type(second->winWidth(), 400);
    // The screen is 1920 wide here, and X gets what the width leaves over: 1920 - 400 = 1520.
    QCOMPARE(second->winX()->maximum(), 1520);
    type(second->winX(), 1520);
    QCOMPARE(second->winWidth()->maximum(), 400);
    // All the typing above went into the groups without an apply, so nothing was sent.
    QVERIFY(m_adapter->calls().isEmpty());
}

void TestOutputPage::offsetRanges_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QList<int>>("ranges");
    // The range lies between 0 and the difference to 1920 x 1080. A smaller screen can move right
    // and down, 1920 - 1280 = 640; a larger one only left and up, 1920 - 3840 = -1920.
    QTest::newRow("1280 x 720") << 1280.0 << 720.0 << QList<int>{0, 640, 0, 360};
    QTest::newRow("3840 x 2160") << 3840.0 << 2160.0 << QList<int>{-1920, 0, -1080, 0};
}

void TestOutputPage::offsetRanges()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QList<int>, ranges);
    OnlineFlag offline(false);
    const double oldW = SCREEN_WIDTH;
    const double oldH = SCREEN_HEIGHT;
    // These are globals that the widget takes its ranges from in setOutPutParas, so they must
    // change before that call.
    SCREEN_WIDTH = width;
    SCREEN_HEIGHT = height;
    Device device(makeCapability(), QStringLiteral("P1"), true);
    DeviceDataAdapterForTovel::getInstance()->setofflineDeviceParas(device.set->m_deviceInfo);
    OutPutMainScreenWidget widget;
    widget.setOutPutParas(device.set->m_pOutputParas, device.capability.get(), device.set->m_pInfoParas,
                          device.set->m_pControlParas, device.set->m_pInputParas);
    // The globals are put back before the comparison, because a failing QCOMPARE returns at once
    // and would leave the changed size to the tests after it.
    SCREEN_WIDTH = oldW;
    SCREEN_HEIGHT = oldH;
    QCOMPARE((QList<int>{widget.offsetX()->minimum(), widget.offsetX()->maximum(), widget.offsetY()->minimum(),
                         widget.offsetY()->maximum()}),
             ranges);
}

void TestOutputPage::refreshWritesNothingIntoTheNewDevice()
{
    OnlineFlag online(true);
    Device big(makeCapability());
    // The first device is large with offsets of 3000, which the second, 1280 wide, cannot hold.
    // Switching therefore shrinks the ranges under the old values, and a spin box clamps its value
    // and emits valueChanged when its range shrinks. If that reached the groups, the new device
    // would be overwritten with leftovers.
    big.set->m_pInfoParas->m_uXResolution = 3840;
    big.set->m_pInfoParas->m_uYResolution = 2160;
    addRecord(big.set->m_pInputParas, 16, {16});
    big.set->m_pOutputParas->getScalingParas()->m_iWindowOffsetX = 3000;
    big.set->m_pOutputParas->getPipParas()->m_iPIPWindowOffsetX = 3000;
    Device small(makeCapability(4360), QStringLiteral("P2"));
    small.set->m_pInfoParas->m_uXResolution = 1280;
    small.set->m_pInfoParas->m_uYResolution = 720;
    addRecord(small.set->m_pInputParas, 16, {16});
    ScalingParas *scaling = small.set->m_pOutputParas->getScalingParas();
    PipParas *pip = small.set->m_pOutputParas->getPipParas();
    scaling->m_iWindowWidth = 1200;
    scaling->m_iWindowOffsetX = 40;
    pip->m_iPIPWindowWidth = 600;
    pip->m_iPIPWindowOffsetX = 600;
    // The spies start before the page exists, so a write during either switch is counted, even one
    // that stores the same value.
    QSignalSpy scalingChanges(scaling, &ScalingParas::sigPIPParasChanged);
    QSignalSpy pipChanges(pip, &PipParas::sigPIPParasChanged);
    BrowsePropertyOutputWidget page;
    page.slotCurrentDeviceChange(&big.selection);
    page.slotCurrentDeviceChange(&small.selection);
    QCOMPARE(scaling->getWindowWidth(), 1200);
    QCOMPARE(scaling->getWindowOffsetX(), 40);
    QCOMPARE(pip->getPIPWindowWidth(), 600);
    QCOMPARE(pip->getPIPWindowOffsetX(), 600);
    QCOMPARE(scalingChanges.count(), 0);
    QCOMPARE(pipChanges.count(), 0);
    // 1280 - 1200 = 80, so the ranges do belong to the second device.
    QCOMPARE(page.mainWidget()->customWidget()->outX()->maximum(), 80);
    QCOMPARE(page.secondWidget()->winX()->value(), 600);
    QVERIFY(m_adapter->calls().isEmpty());
}

void TestOutputPage::otherSenderRefreshesWithoutWritingBack()
{
    OnlineFlag online(true);
    Device device(makeCapability());
    addRecord(device.set->m_pInputParas, 16, {16});
    ScalingParas *scaling = device.set->m_pOutputParas->getScalingParas();
    BrowsePropertyOutputWidget page;
    page.slotCurrentDeviceChange(&device.selection);
    OutPutCustomWidget *custom = page.mainWidget()->customWidget();
    QSignalSpy changes(scaling, &ScalingParas::sigPIPParasChanged);
    // Only the address matters: it identifies the sender in the change signal, and the page uses
    // that to tell its own writes from foreign ones.
    int view = 0; // another editor, such as the centre pane's view
    scaling->setWindowOffset(&view, QRectF(100, 50, 1900, 1000));
    QCOMPARE(custom->outWidth()->value(), 1900);
    // The view asked for X 100, but a width of 1900 leaves 1920 - 1900 = 20, and the box stops
    // there. This clamping is just what must not be written back.
    QCOMPARE(custom->outX()->value(), 20);
    // Only the view's own changes reached the group.
    for (const QList<QVariant> &args : qAsConst(changes))
        QCOMPARE(args.first().value<void *>(), static_cast<void *>(&view));
}

void TestOutputPage::spliceRelations()
{
    OnlineFlag online(true);
    DeviceCapability *c = makeCapability();
    c->m_videoProcessProperty->Mosaic = true;
    c->m_videoProcessProperty->AverageMosaic = true;
    Device device(c);
    MosaicParas *mosaic = device.set->m_pOutputParas->getMosaicParas();
    mosaic->MosaicMode = 2;
    mosaic->MosaicAreaWidth = 3;
    mosaic->MosaicAreaHeight = 4;
    SpliceShowWidget splice;
    splice.setOutPutParas(device.set->m_pOutputParas, c);
    // One position per cell: 3 × 4 = 12.
    QCOMPARE(splice.box(SpliceShowWidget::Position)->maximum(), 12);
    splice.box(SpliceShowWidget::EqualW)->setValue(1000);
    splice.box(SpliceShowWidget::EqualH)->setValue(1000);
    // A column needs at least 128 pixels and a row 64, with the remainder dropped: 1000 / 128
    // gives 7 and 1000 / 64 gives 15.
    QCOMPARE(splice.box(SpliceShowWidget::Cols)->maximum(), 7);
    QCOMPARE(splice.box(SpliceShowWidget::Rows)->maximum(), 15);
    QCOMPARE(splice.box(SpliceShowWidget::UnequalW)->value(), 1000);
    // The total width appears in both divisions, equal and unequal, and an edit in either is
    // carried to the other. At 128 there is room for one column, as wide as the whole, so its
    // start cannot move from 0.
    splice.box(SpliceShowWidget::UnequalW)->setValue(128);
    QCOMPARE(splice.box(SpliceShowWidget::EqualW)->value(), 128);
    QCOMPARE(splice.box(SpliceShowWidget::Cols)->maximum(), 1);
    QCOMPARE(splice.box(SpliceShowWidget::Width)->value(), 128);
    QCOMPARE(splice.box(SpliceShowWidget::StartX)->maximum(), 0);
    // Nothing is stored until the apply.
    QCOMPARE(mosaic->getMosaicTotalWidth(), 128);
    // The height box was set to 1000 above, so 128 here proves that the edit stayed in the widget.
    QCOMPARE(mosaic->getMosaicTotalHeight(), 128);
    // Rows of 20, or of the font's line where taller: the equal division
    // adds one.
    const int row = qMax(20, splice.fontMetrics().height());
    QCOMPARE(splice.getHeight(), 5 * row + 105);
    c->m_videoProcessProperty->AverageMosaic = false;
    // The capability is read in this call, so a changed flag has no effect until the parameters
    // are set again. With rows of 20 the height goes from 205 to 185.
    splice.setOutPutParas(device.set->m_pOutputParas, c);
    QCOMPARE(splice.getHeight(), 4 * row + 105);
}

void TestOutputPage::spliceApplyAndOfflineEdits()
{
    DeviceCapability *c = makeCapability();
    c->m_videoProcessProperty->Mosaic = true;
    c->m_videoProcessProperty->AverageMosaic = true;
    Device device(c);
    MosaicParas *mosaic = device.set->m_pOutputParas->getMosaicParas();
    mosaic->MosaicMode = 2;
    // The equal division has no use for this offset; the value is there to show that an apply
    // leaves it alone.
    mosaic->MosaicAreaOffsetY = 77;
    {
        OnlineFlag online(true);
        SpliceShowWidget splice;
        splice.setOutPutParas(device.set->m_pOutputParas, c);
        // The total width goes first: at the default of 128 the columns would be capped at 1,
        // while 3840 / 128 allows 30.
        splice.box(SpliceShowWidget::EqualW)->setValue(3840);
        splice.box(SpliceShowWidget::Cols)->setValue(3);
        splice.applyButton()->click();
        QCOMPARE(tags(*m_adapter), QList<enum_TagApply>{TagApply_Mosaic});
        QCOMPARE(mosaic->getMosaicTotalWidth(), 3840);
        // Columns are stored in the area height and rows in the area width, crosswise to what the
        // names suggest. The offline part below shows the other half, with 2 rows landing in
        // MosaicAreaWidth.
        QCOMPARE(mosaic->getMosaicAreaHeight(), 3);
        QCOMPARE(mosaic->getMosaicAreaOffsetY(), 77);
    }
    OnlineFlag offline(false);
    DeviceDataAdapterForTovel::getInstance()->setofflineDeviceParas(device.set->m_deviceInfo);
    MosaicParas *stored = DeviceDataAdapterForTovel::getInstance()->getOfflineDeviveParas()->m_pOutputParas
                              ->getMosaicParas();
    SpliceShowWidget splice;
    splice.setOutPutParas(device.set->m_pOutputParas, c);
    splice.box(SpliceShowWidget::Rows)->setValue(2);
    // setValue does not emit editingFinished, the signal on which an offline edit is stored, so
    // the test emits it.
    emit splice.box(SpliceShowWidget::Rows)->editingFinished();
    QCOMPARE(stored->MosaicAreaWidth, 2);
    // Editing the rows does not switch splicing on; choosing a division does, and the equal one is
    // mode 2.
    QCOMPARE(stored->MosaicMode, 0);
    splice.equalRadio()->click();
    QCOMPARE(stored->MosaicMode, 2);
    // Still the one call from the online part: offline edits are stored without being queued.
    QCOMPARE(m_adapter->callCount(), 1);
}

void TestOutputPage::appliesQueueTheirTags()
{
    OnlineFlag online(true);
    DeviceCapability *c = makeCapability();
    c->m_videoProcessProperty->ApplyMainSetToAllInput = true;
    c->m_sendProperty->VideoSourceSync = true;
    Device device(c);
    addRecord(device.set->m_pInputParas, 16, {16});
    device.set->m_pOutputParas->getPipParas()->ShowPipParas = false;
    BrowsePropertyOutputWidget page;
    page.updateWidgetUI();
    page.slotCurrentDeviceChange(&device.selection);
    // With this box ticked, the main picture queues two tags, the one for the other inputs ahead
    // of its own.
    page.mainWidget()->applyAllBox()->click();
    page.mainWidget()->applyButton()->click();
    page.secondApply()->click();
    // The sync box has no apply of its own: the click stores the flag and queues the tag.
    page.syncBox()->click();
    QCOMPARE(tags(*m_adapter), (QList<enum_TagApply>{TagApply_ScalingOther, TagApply_Scaling, TagApply_Pip,
                                                     TagApply_Sync}));
    QVERIFY(device.set->m_pOutputParas->Sync);
}

void TestOutputPage::writesPerKeystrokeAndAnnouncementStayFlat()
{
    OnlineFlag online(true);
    Device device(makeCapability());
    addRecord(device.set->m_pInputParas, 16, {16});
    ScalingParas *scaling = device.set->m_pOutputParas->getScalingParas();
    BrowsePropertyOutputWidget page;
    page.slotCurrentDeviceChange(&device.selection);
    OutPutCustomWidget *custom = page.mainWidget()->customWidget();
    QSignalSpy writes(scaling, &ScalingParas::sigPIPParasChanged);
    QList<int> perStep;
    // The count is taken per key press, so a write echoed back by a refresh would show as 2 at the
    // step that caused it.
    for (int step = 0; step < 10; ++step) {
        writes.clear();
        QTest::keyClick(custom->outX(), Qt::Key_Up);
        perStep.append(writes.count());
    }
    QCOMPARE(perStep, (QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    // Announcing the same device again keeps one connection per group.
    for (int i = 0; i < 100; ++i)
        page.slotCurrentDeviceChange(&device.selection);
    // The counts are compared before and after a single foreign change. Had each of the 100
    // announcements added a connection, that change would refresh the widgets about a hundred
    // times instead of once.
    const int before = custom->refreshCount();
    const int secondBefore = page.secondWidget()->refreshCount();
    int other = 0;
    scaling->setWindowWidth(&other, 1000);
    device.set->m_pOutputParas->getPipParas()->setPIPWindowWidth(&other, 600);
    QCOMPARE(custom->refreshCount() - before, 1);
    QCOMPARE(page.secondWidget()->refreshCount() - secondBefore, 1);
}

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestOutputPage)
#include "tst_outputpage.moc"
