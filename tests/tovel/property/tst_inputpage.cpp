/*
 * Drives the input page, its custom half and the arrangement dialog through their own controls and
 * checks what comes out of them. A test sets the online flag, builds a capability and a device
 * set, adds input records and then shows them, mostly through slotCurrentDeviceChange. Online, the
 * outcome is read from the calls queued in the fake adapter and from the record that apply filled
 * in; offline, it is read from the offline set or the dialog itself. The adapter, the
 * DeviceDataAdapterForTovel instance and the online flag are process-wide, so they are set up and
 * undone around each test.
 */
#include "orvantatestpaths.h"
#include "browsepropertyinputwidget.h"
#include "configurationsettingdialog.h"
#include "customwidget.h"
#include "inputmorewidget.h"
#include "preinstallwidget.h"
#include "propertyrig.h"

#include "comboboxex.h"
#include "elidingcontrols.h"
#include "toolbuttons.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

using namespace Tovel;
using namespace PropertyTest;

// The input page with its preset and custom halves and the arrangement
// dialog, driven through their controls against the fake adapter.
class TestInputPage : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs these slots in the order declared. A slot ending in _data is not a test but
    // fills the table for the slot of the same name, and init and cleanup run around each row of
    // that table, not just once per function.
    void initTestCase();
    void init();
    void cleanup();
    void sourceListFollowsTheModel_data();
    void sourceListFollowsTheModel();
    void qs16ListsDualDviAsDvi();
    void switchQueuedOncePerKeyChange();
    void applySendsTheRecord_data();
    void applyWithoutOfferedRatesKeepsTheRate_data();
    void applyWithoutOfferedRatesKeepsTheRate();
    void sentRecordGoesWithTheSet_data();
    void sentRecordGoesWithTheSet();
    void applySendsTheRecord();
    void presetListDropsFirst1366AndSkipsMalformed();
    void presetOrCustomByTheDeviceTiming();
    void customHeights();
    void customRefreshRefusedAboveTheClock();
    void customWidthRoundedToStep();
    void offlineSourceCreatesRecordAndTimingEditsGoToBoundRecord();
    void offlineFirstSourceOffersItsPresets_data();
    void offlineFirstSourceOffersItsPresets();
    void languageChangeKeepsEveryChoice();
    void arrangementOffers_data();
    void arrangementOffers();
    void arrangementLayout();
    void arrangementRefusedOkWritesNothing();
    void arrangementOffline();

private:
    // Owned here and valid from init to cleanup; the code under test reaches it through
    // setDeviceAdapter.
    FakeDeviceAdapter *m_adapter = nullptr;
};

void TestInputPage::initTestCase()
{
    // Fixed before any widget exists, so that sizes which depend on text do not follow the
    // desktop's default font.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
}

void TestInputPage::init()
{
    // A new adapter for each row starts with an empty call list, so no count carries over from the
    // row before.
    m_adapter = new FakeDeviceAdapter;
    setDeviceAdapter(m_adapter);
}

void TestInputPage::cleanup()
{
    // The global pointer is cleared before the adapter is deleted, so nothing can reach the freed
    // object through it. The widgets and devices of the test are locals and already gone by now.
    // Deleting the instance last drops the offline set, so that one test's offline edits do not
    // show in the next.
    setDeviceAdapter(nullptr);
    delete m_adapter;
    DeviceDataAdapterForTovel::deleteInstance();
}

void TestInputPage::sourceListFollowsTheModel_data()
{
    QTest::addColumn<bool>("hdbaset");
    QTest::addColumn<QList<int>>("listed");
    // Key 193 is listed in both rows; only 192 depends on the flag.
    QTest::newRow("no HDBaseT flag") << false << QList<int>{16, 160, 193};
    QTest::newRow("HDBaseT flag") << true << QList<int>{16, 160, 192, 193};
}

void TestInputPage::sourceListFollowsTheModel()
{
    QFETCH(bool, hdbaset);
    QFETCH(QList<int>, listed);
    // Declared first and therefore destroyed last: the old flag comes back only after the page and
    // the device are gone, also when a failed check returns early.
    OnlineFlag online(true);
    DeviceCapability *c = makeCapability();
    // Adds 25 sources, keys 0 to 4, 64 to 68, 112 to 116, 128 to 132 and 176 to 180. The model
    // describes them, yet none may appear in the list.
    for (int base : {0, 64, 112, 128, 176}) {
        for (int k = base; k <= base + 4; ++k)
            addSource(c, k, QStringLiteral("S%1").arg(k));
    }
    addSource(c, 192, QStringLiteral("HDBaseT"));
    addSource(c, 193, QStringLiteral("HDBaseT1"));
    // Device takes ownership of the capability, so c must not be deleted here; it stays usable for
    // changes as long as the device lives.
    Device device(c);
    // Set before the page is shown, because the list is filled while slotCurrentDeviceChange runs.
    device.set->m_pControlParas->m_bHDBaseT = hdbaset;
    BrowsePropertyInputWidget page;
    page.slotCurrentDeviceChange(&device.selection);
    QList<int> keys;
    for (int i = 0; i < page.sourceList()->count(); ++i)
        keys.append(page.sourceList()->itemData(i).toInt());
    QCOMPARE(keys, listed);
    // Without SetInput the list is hidden and the name of channel A shown.
    DeviceCapability *plain = makeCapability(4360);
    plain->m_inputProperty->SetInput = false;
    Device other(plain, QStringLiteral("P2"));
    page.slotCurrentDeviceChange(&other.selection);
    QVERIFY(page.sourceList()->isHidden());
    QVERIFY(!page.currentSourceLabel()->isHidden());
    // The rig sets channel A to source 16, and the capability names that key "DVI".
    QCOMPARE(page.currentSourceLabel()->text(), QStringLiteral("DVI"));
}

void TestInputPage::qs16ListsDualDviAsDvi()
{
    OnlineFlag online(true);
    DeviceCapability *c = makeCapability(4356);
    addSource(c, 80, QStringLiteral("DualDVI"));
    Device device(c);
    addRecord(device.set->m_pInputParas, 80, {80});
    BrowsePropertyInputWidget page;
    page.slotCurrentDeviceChange(&device.selection);
    // Finds the first entry named "DVI", key 16. The entry right after it must be key 80, so from
    // here on the test goes by item data and not by text.
    const int index = page.sourceList()->findText(QStringLiteral("DVI"), Qt::MatchExactly);
    QVERIFY(index >= 0);
    QCOMPARE(page.sourceList()->itemData(index + 1).toInt(), 80);
    page.sourceList()->setCurrentIndex(index + 1);
    QCOMPARE(page.currentSource(), 80);
    // Showing the page and choosing a source may queue switches of their own; they are dropped so
    // that only the calls of apply are compared.
    m_adapter->clearCalls();
    QTest::mouseClick(page.applyButton(), Qt::LeftButton);
    QCOMPARE(tags(*m_adapter), QList<enum_TagApply>{TagApply_SetInputParas});
    QCOMPARE(m_adapter->calls().first().value.toInt(), 80);
}

void TestInputPage::switchQueuedOncePerKeyChange()
{
    OnlineFlag online(true);
    Device device(makeCapability());
    // Both sources have a record, so the page can move between them without either one lacking a
    // timing.
    addRecord(device.set->m_pInputParas, 16, {16});
    addRecord(device.set->m_pInputParas, 160, {160});
    BrowsePropertyInputWidget page;
    page.slotCurrentDeviceChange(&device.selection);
    // The first showing switches to channel A's source once.
    QCOMPARE(tags(*m_adapter), QList<enum_TagApply>{TagApply_SwitchInputParas});
    m_adapter->clearCalls();
    // The same selection shown again leaves the source key at 16, so no second switch may be
    // queued.
    page.slotCurrentDeviceChange(&device.selection);
    QVERIFY(m_adapter->calls().isEmpty());
    page.sourceList()->setCurrentIndex(page.sourceList()->findData(160));
    QCOMPARE(tags(*m_adapter), QList<enum_TagApply>{TagApply_SwitchInputParas});
    QCOMPARE(m_adapter->calls().first().value.toInt(), 160);
    page.sourceList()->setCurrentIndex(page.sourceList()->findData(16));
    page.sourceList()->setCurrentIndex(page.sourceList()->findData(16));
    // Counted since the clear: one switch to 160 and one back to 16. The repeated choice of 16
    // sets an index that is already current and adds nothing.
    QCOMPARE(m_adapter->callCount(), 2);
}

void TestInputPage::applySendsTheRecord_data()
{
    QTest::addColumn<bool>("setInput");
    QTest::addColumn<int>("links");
    QTest::addColumn<QString>("bits");
    QTest::addColumn<int>("sentKey");
    QTest::addColumn<int>("splices");
    QTest::addColumn<int>("dataBits");
    // The record starts with splice code 3 in each row. A source with one link has it replaced by
    // 168, while two links keep the 3. The last column holds stored codes, not bit counts: "8" is
    // kept as 5, "10" as 90 and "12" as 120.
    QTest::newRow("one link: unspliced") << true << 1 << "10" << 16 << 168 << 90;
    QTest::newRow("two links keep the arrangement") << true << 2 << "12" << 16 << 3 << 120;
    QTest::newRow("no SetInput: key 255") << false << 1 << "8" << 255 << 168 << 5;
}

void TestInputPage::applySendsTheRecord()
{
    QFETCH(bool, setInput);
    QFETCH(int, links);
    QFETCH(QString, bits);
    QFETCH(int, sentKey);
    QFETCH(int, splices);
    QFETCH(int, dataBits);
    OnlineFlag online(true);
    DeviceCapability *c = makeCapability();
    c->m_inputProperty->SetInput = setInput;
    c->m_inputProperty->Databit10 = true;
    c->m_inputProperty->Databit12 = true;
    // Inserting key 16 again replaces the entry made by makeCapability, which is how the number of
    // links is changed.
    addSource(c, 16, QStringLiteral("DVI"), links);
    addSource(c, 255, QStringLiteral("None"));
    Device device(c);
    // Without SetInput the page works on key 255, so the record has to be filed under that key to
    // be found.
    const int key = setInput ? 16 : 255;
    QList<int> timings{key};
    // A source with several links keeps one timing per link under the keys that follow its own:
    // source 16 with two links uses 17 and 18. With one link the timing sits under the source key
    // itself.
    if (links >= 2)
        timings = {key + 1, key + 2};
    InputSourceParam *record = addRecord(device.set->m_pInputParas, key, timings);
    // Neither 168 nor a default, so the check below can tell an arrangement that was kept from one
    // that was overwritten.
    record->m_iSplices = 3;
    BrowsePropertyInputWidget page;
    page.slotCurrentDeviceChange(&device.selection);
    page.dataBitList()->setCurrentIndex(page.dataBitList()->findText(bits));
    m_adapter->clearCalls();
    QTest::mouseClick(page.applyButton(), Qt::LeftButton);
    QCOMPARE(tags(*m_adapter), QList<enum_TagApply>{TagApply_SetInputParas});
    QCOMPARE(m_adapter->calls().first().value.toInt(), sentKey);
    QCOMPARE(record->getSplices(), splices);
    QCOMPARE(record->getDataBits(), dataBits);
}

void TestInputPage::applyWithoutOfferedRatesKeepsTheRate_data()
{
    QTest::addColumn<bool>("custom");
    QTest::addColumn<int>("width");
    // Both widths differ from the reported 1920, so the test also proves that apply wrote the new
    // size and did not merely leave the timing alone.
    QTest::newRow("preset") << false << 1280;
    QTest::newRow("custom") << true << 1600;
}

// A description without refresh rates: the timing sent keeps the rate the
// controller reported instead of a rate of 0.
void TestInputPage::applyWithoutOfferedRatesKeepsTheRate()
{
    QFETCH(bool, custom);
    QFETCH(int, width);
    OnlineFlag online(true);
    DeviceCapability *c = makeCapability();
    // Has to happen before the page is shown, as the rates offered are taken from this text.
    c->m_resolutionParam->RefresRate.clear();
    addSource(c, 16, QStringLiteral("DVI"));
    Device device(c);
    InputSourceParam *record = addRecord(device.set->m_pInputParas, 16, {16}, 1920, 1080, 59.94);
    BrowsePropertyInputWidget page;
    page.slotCurrentDeviceChange(&device.selection);
    if (custom) {
        // Apply sends from the half that is chosen, so the custom half is picked before its width
        // is edited.
        QTest::mouseClick(page.customRadio(), Qt::LeftButton);
        page.customWidget()->widthBox()->setValue(width);
    } else {
        QComboBox *list = page.presetWidget()->resolutionList();
        list->setCurrentIndex(list->findText(QStringLiteral("1280*720")));
    }
    m_adapter->clearCalls();
    QTest::mouseClick(page.applyButton(), Qt::LeftButton);
    QCOMPARE(tags(*m_adapter), QList<enum_TagApply>{TagApply_SetInputParas});
    const InputSourceEDIDParam *timing = record->m_mapEDID.value(enumVideoSource(16));
    QCOMPARE(timing->ValWidth, width);
    // The reported rate must survive although the width beside it was rewritten; a rate taken from
    // the empty list would give 0.
    QCOMPARE(timing->m_dRate, 59.94);
}

void TestInputPage::sentRecordGoesWithTheSet_data()
{
    QTest::addColumn<bool>("custom");
    QTest::newRow("preset") << false;
    QTest::newRow("custom") << true;
}

// The configuration read again frees the set the last apply wrote into: the
// half that sent it names no record afterwards, nor after a send that stops
// early, so the next apply cannot write into the freed one.
void TestInputPage::sentRecordGoesWithTheSet()
{
    QFETCH(bool, custom);
    OnlineFlag online(true);
    DeviceCapability *c = makeCapability();
    addSource(c, 16, QStringLiteral("DVI"));
    Device device(c);
    InputSourceParam *record = addRecord(device.set->m_pInputParas, 16, {16});
    BrowsePropertyInputWidget page;
    page.slotCurrentDeviceChange(&device.selection);
    if (custom)
        QTest::mouseClick(page.customRadio(), Qt::LeftButton);
    QTest::mouseClick(page.applyButton(), Qt::LeftButton);
    // Asks the half under test anew at each check, so the later checks see its present state and
    // not a pointer remembered here.
    const auto sent = [&page, custom] {
        return custom ? page.customWidget()->getSendSourceParam() : page.presetWidget()->getSendSourceParam();
    };
    QCOMPARE(sent(), record);

    // Frees the input group and, through its parent, the record. From here on the local pointer is
    // dangling and must not be dereferenced or compared.
    device.set.reset();
    QCOMPARE(sent(), nullptr);
    // Send is called on the half itself, with no set left to write into. It has to return without
    // naming a record again.
    if (custom)
        page.customWidget()->sendInputParam();
    else
        page.presetWidget()->sendInputParam();
    QCOMPARE(sent(), nullptr);
}

void TestInputPage::presetListDropsFirst1366AndSkipsMalformed()
{
    OnlineFlag online(true);
    DeviceCapability *c = makeCapability();
    // The second 1366*768 stands behind the malformed entry. If "bad" ended the scan, the list
    // would hold just 1920*1080.
    c->m_resolutionParam->Resolution = QStringLiteral("1920*1080|1366*768|bad|1366*768|3840*2160|1280*720");
    Device device(c);
    addRecord(device.set->m_pInputParas, 160, {160});
    // Channel A decides which source the page opens on, so this makes it start with HDMI.
    device.set->m_pControlParas->m_iSourceCHA = 160;
    BrowsePropertyInputWidget page;
    page.slotCurrentDeviceChange(&device.selection);
    QComboBox *list = page.presetWidget()->resolutionList();
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->itemText(i));
    // HDMI drops the first 1366*768; the malformed entry does not end the
    // scan; 4K does not fit 165 MHz.
    QCOMPARE(items, (QStringList{QStringLiteral("1920*1080"), QStringLiteral("1366*768"), QStringLiteral("1280*720")}));
    // Six entries less "bad" and the first 1366*768 leave four. 3840*2160 is still counted here
    // although the visible list omits it: with 280/45 blanking it needs 4120 * 2205 * 60 Hz, about
    // 545 MHz.
    QCOMPARE(page.supportedResolutions().size(), 4);
}

void TestInputPage::presetOrCustomByTheDeviceTiming()
{
    OnlineFlag online(true);
    Device device(makeCapability());
    addRecord(device.set->m_pInputParas, 16, {16}, 1920, 1080, 60);
    BrowsePropertyInputWidget page;
    page.slotCurrentDeviceChange(&device.selection);
    QVERIFY(page.presetRadio()->isChecked());
    QCOMPARE(page.presetWidget()->resolutionList()->currentText(), QStringLiteral("1920*1080"));
    QCOMPARE(page.resolutionValue()->text(), QStringLiteral("1920 * 1080 @60Hz"));
    Device other(makeCapability(4360), QStringLiteral("P2"));
    // 1600 x 900 is not among the presets of the capability, so the page has to open its custom
    // half with these numbers.
    addRecord(other.set->m_pInputParas, 16, {16}, 1600, 900, 60);
    page.slotCurrentDeviceChange(&other.selection);
    QVERIFY(page.customRadio()->isChecked());
    QCOMPARE(page.customWidget()->widthBox()->value(), 1600);
    QCOMPARE(page.customWidget()->heightBox()->value(), 900);
    other.set->m_pControlParas->m_bCHAActive = false;
    // The flag was changed directly in the data, which tells the page nothing, so the display is
    // refreshed by hand.
    page.updateCurrentResolution();
    QCOMPARE(page.resolutionValue()->text(), QStringLiteral("----"));
}

void TestInputPage::customHeights()
{
    OnlineFlag online(true);
    DeviceCapability *c = makeCapability();
    c->m_inputProperty->IsSupportEDIDMore = true;
    addSource(c, 16, QStringLiteral("DVI"), 2);
    Device device(c);
    InputSourceParam *record = addRecord(device.set->m_pInputParas, 16, {17, 18}, 1600, 900);
    // With 168 the links are not spliced, so each has a timing of its own to edit and the name
    // list offers both.
    record->m_iSplices = 168;
    CustomWidget custom;
    // The source key goes in before the parameters, as in the other tests that use this widget
    // directly, so that the fill shows the record of source 16.
    custom.setCurrentSource(16);
    custom.setInputCardParas(device.set->m_pInputParas, c, device.set->m_pControlParas, device.set->m_deviceInfo);
    QCOMPARE(custom.nameList()->count(), 2);
    QCOMPARE(custom.nameList()->itemText(1), QStringLiteral("DVI-2"));
    QCOMPARE(custom.contentFrame()->height(), 100);
    // The total is the content frame plus 40: 100 + 40 = 140. Opening the extended part adds 275,
    // which gives 415.
    QCOMPARE(custom.getHeight(), 140);
    QTest::mouseClick(custom.moreButton(), Qt::LeftButton);
    QCOMPARE(custom.getHeight(), 415);
    // Now the two links form one picture, so there is no link to choose. The hidden name list
    // takes 40 off the content frame, and with the extended part still open the total is 60 + 40 +
    // 275 = 375.
    record->m_iSplices = 3;
    custom.setInputCardParas(device.set->m_pInputParas, c, device.set->m_pControlParas, device.set->m_deviceInfo);
    QVERIFY(custom.nameList()->isHidden());
    QCOMPARE(custom.contentFrame()->height(), 60);
    QCOMPARE(custom.getHeight(), 375);
    // Filling showed the first link and wrote nothing into either link.
    QCOMPARE(record->m_mapEDID.value(enumVideoSource(17))->ValWidth, 1600);
    QCOMPARE(record->m_mapEDID.value(enumVideoSource(18))->ValWidth, 1600);
}

void TestInputPage::customRefreshRefusedAboveTheClock()
{
    OnlineFlag online(true);
    DeviceCapability *c = makeCapability();
    // With 280/45 blanking, 1920 x 1080 needs 148.5 MHz at 60 Hz and 297 MHz at 120 Hz. The
    // input's limit is 165 MHz, so only the first of the two rates fits.
    c->m_resolutionParam->RefresRate = QStringLiteral("60|120");
    Device device(c);
    addRecord(device.set->m_pInputParas, 16, {16}, 1920, 1080, 60);
    CustomWidget custom;
    custom.setCurrentSource(16);
    custom.setInputCardParas(device.set->m_pInputParas, c, device.set->m_pControlParas, device.set->m_deviceInfo);
    // Nothing accepted yet: a refused rate stays chosen.
    custom.refreshList()->setCurrentText(QStringLiteral("120"));
    QCOMPARE(custom.refreshList()->currentText(), QStringLiteral("120"));
    custom.refreshList()->setCurrentText(QStringLiteral("60"));
    QCOMPARE(custom.acceptedRefresh(), QStringLiteral("60"));
    // Created after 60 was accepted, so the first signal it holds comes from the refused 120 and
    // must name the rate fallen back to.
    QSignalSpy told(&custom, &CustomWidget::signals_customRefreshCurrentIndexChanged);
    custom.refreshList()->setCurrentText(QStringLiteral("120"));
    QCOMPARE(custom.refreshList()->currentText(), QStringLiteral("60"));
    QCOMPARE(told.first().first().toString(), QStringLiteral("60"));
    // A width of 1920 at 60 Hz caps the height at 1205.
    QCOMPARE(custom.heightBox()->maximum(), 1205);
}

void TestInputPage::customWidthRoundedToStep()
{
    OnlineFlag online(true);
    DeviceCapability *c = makeCapability();
    // The last argument is the width step of the source, 4 pixels here instead of 1.
    addSource(c, 16, QStringLiteral("DVI"), 1, 4);
    Device device(c);
    addRecord(device.set->m_pInputParas, 16, {16});
    CustomWidget custom;
    custom.setCurrentSource(16);
    custom.setInputCardParas(device.set->m_pInputParas, c, device.set->m_pControlParas, device.set->m_deviceInfo);
    custom.widthBox()->setValue(1921);
    // Setting the value in code does not emit editingFinished, which a user causes by leaving the
    // box, so it is emitted by hand.
    emit custom.widthBox()->editingFinished();
    // Rounding goes up to the next multiple of 4: 1921 becomes 1924, although 1920 is nearer.
    QCOMPARE(custom.widthBox()->value(), 1924);
}

void TestInputPage::offlineSourceCreatesRecordAndTimingEditsGoToBoundRecord()
{
    OnlineFlag offline(false);
    DeviceCapability *c = makeCapability();
    c->m_inputProperty->IsSupportEDIDMore = true;
    Device device(c, QStringLiteral("P1"), true);
    DeviceDataAdapterForTovel::getInstance()->setofflineDeviceParas(device.set->m_deviceInfo);
    // Offline edits land in this set held by the instance, not in device.set, so the checks below
    // look here.
    DeviceSendCardParas *offlineSet = DeviceDataAdapterForTovel::getInstance()->getOfflineDeviveParas();
    // Starts on another source, so that choosing 160 is a real change and has to create the
    // missing record.
    offlineSet->m_pInputParas->setSourceType(16);
    BrowsePropertyInputWidget page;
    page.slotCurrentDeviceChange(&device.selection);
    page.sourceList()->setCurrentIndex(page.sourceList()->findData(160));
    InputSourceParam *record = offlineSet->m_pInputParas->m_mapInputSource.value(enumVideoSource(160));
    QVERIFY(record);
    InputSourceEDIDParam *timing = record->m_mapEDID.value(enumVideoSource(160));
    // The new record comes with a timing under the source's own key.
    QVERIFY(timing);
    QCOMPARE(offlineSet->m_pInputParas->getSourceType(), 160);
    QVERIFY(m_adapter->calls().isEmpty());
    // Offline blanking edits go straight into the bound record, with totals.
    InputMoreWidget *more = page.customWidget()->moreWidget();
    // Binds the extended part to this timing; the edits that follow go to whichever record was
    // bound last.
    more->setInputSourceEDIDParam(timing);
    more->hBlankBox()->setValue(280);
    more->vBlankBox()->setValue(45);
    more->vMinus()->click();
    QCOMPARE(timing->ValHBlank, 280);
    // Totals are size plus blanking: 1920 + 280 = 2200 pixels and 1080 + 45 = 1125 lines.
    QCOMPARE(timing->ValHTotal, 2200);
    QCOMPARE(timing->ValVTotal, 1125);
    QVERIFY(!timing->VPolarity);
    // Loading another record writes nothing into either.
    InputSourceEDIDParam other;
    // Differs from the 280 set above, so a value written across from one record to the other would
    // show.
    other.ValHBlank = 100;
    more->setInputSourceEDIDParam(&other);
    QCOMPARE(timing->ValHBlank, 280);
    QCOMPARE(other.ValHTotal, 1920);
    // Offline data bits go into the offline record at once.
    page.dataBitList()->setCurrentIndex(0);
    // Code 5 is what "8" stores in applySendsTheRecord; here it arrives without a click on apply.
    QCOMPARE(record->getDataBits(), 5);
}

// The input a new page shows offline, chosen there or kept from before, and
// one of two links too (its timing kept under its own code offline), offers
// the presets that fit at 60 Hz: with 280/45 blanking 1920*1080 needs
// (1920 + 280) * (1080 + 45) * 60 Hz = 148.5 MHz, below the 165 MHz of the
// smallest input; 1280*720 needs 74.25 MHz.
void TestInputPage::offlineFirstSourceOffersItsPresets_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("source");
    // Only this row changes the input after the page is shown. In the other two the wanted source
    // is already the one kept in the set, so choosing it may signal nothing and the presets have
    // to come from the first showing.
    QTest::newRow("another input before") << 16 << 160;
    QTest::newRow("the same input before") << 160 << 160;
    QTest::newRow("an input of two links") << 32 << 32;
}

void TestInputPage::offlineFirstSourceOffersItsPresets()
{
    QFETCH(int, before);
    QFETCH(int, source);
    OnlineFlag offline(false);
    DeviceCapability *c = makeCapability();
    addSource(c, 32, QStringLiteral("HDMI2.0"), 2);
    Device device(c, QStringLiteral("P1"), true);
    DeviceDataAdapterForTovel::getInstance()->setofflineDeviceParas(device.set->m_deviceInfo);
    DeviceSendCardParas *offlineSet = DeviceDataAdapterForTovel::getInstance()->getOfflineDeviveParas();
    inputParas *group = offlineSet->m_pInputParas;
    group->setSourceType(before);
    // As a saved set holds it: the input's record with a custom size.
    addRecord(group, before, {before}, 2560, 1440);
    // The page shows the offline set itself, as the plug-in's window does.
    DeviceCapability *own = offlineSet->m_pCapability;
    // The capability is only lent. It belongs to device, which ends with this function, while the
    // offline set lives on until cleanup, so the set's own pointer is kept for putting back.
    offlineSet->m_pCapability = c;
    DeviceSendCardAssociateBase selection;
    selection.m_pDeviceSendCardParas = offlineSet;
    BrowsePropertyInputWidget page;
    page.slotCurrentDeviceChange(&selection);
    page.sourceList()->setCurrentIndex(page.sourceList()->findData(source));
    QCOMPARE(page.sourceList()->currentData().toInt(), source);
    QComboBox *presets = page.presetWidget()->resolutionList();
    // The results are kept in variables first, because a failing QVERIFY returns at once and would
    // skip putting the set's own capability back.
    const bool first = presets->findText(QStringLiteral("1920*1080")) >= 0;
    const bool last = presets->findText(QStringLiteral("1280*720")) >= 0;
    offlineSet->m_pCapability = own;
    QVERIFY(first);
    QVERIFY(last);
}

void TestInputPage::languageChangeKeepsEveryChoice()
{
    OnlineFlag online(true);
    DeviceCapability *c = makeCapability();
    c->m_inputProperty->Databit10 = true;
    Device device(c);
    addRecord(device.set->m_pInputParas, 16, {16});
    addRecord(device.set->m_pInputParas, 160, {160});
    BrowsePropertyInputWidget page;
    page.slotCurrentDeviceChange(&device.selection);
    page.sourceList()->setCurrentIndex(page.sourceList()->findData(160));
    // Code 90 is the entry for 10 bits, offered because Databit10 is set. It is not the first
    // entry, so a list that fell back to its start would be noticed.
    page.dataBitList()->setCurrentIndex(page.dataBitList()->findData(90));
    m_adapter->clearCalls();
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("Tovel_en"), QString(ORVANTA_BIN_DIR + QStringLiteral("/TovelRC/Lang"))));
    QCoreApplication::installTranslator(&translator);
    // Runs once with the translation installed and once after its removal, so the texts are
    // rewritten in both directions.
    page.updateLanguage();
    QCoreApplication::removeTranslator(&translator);
    page.updateLanguage();
    // Refilling a list can emit index changes; if they got through as a user's choice, they would
    // appear here as queued calls.
    QVERIFY(m_adapter->calls().isEmpty());
    QCOMPARE(page.sourceList()->currentData().toInt(), 160);
    QCOMPARE(page.dataBitList()->currentData().toInt(), 90);
}

void TestInputPage::arrangementOffers_data()
{
    QTest::addColumn<int>("links");
    QTest::addColumn<QStringList>("names");
    // The order counts as well as the names, since other tests choose by index: with four links
    // index 1 is "4x1" and index 2 is "1x4".
    QTest::newRow("4") << 4 << QStringList{"2x2", "4x1", "1x4"};
    QTest::newRow("3") << 3 << QStringList{"1x3", "3x1"};
    QTest::newRow("2") << 2 << QStringList{"2x1", "1x2"};
    QTest::newRow("1") << 1 << QStringList{};
}

void TestInputPage::arrangementOffers()
{
    QFETCH(int, links);
    QFETCH(QStringList, names);
    QStringList got;
    // Both functions are static, so the offers can be checked without a dialog or a device.
    for (int key : ConfigurationSettingDialog::arrangementsFor(links))
        got.append(ConfigurationSettingDialog::spliceName(key));
    QCOMPARE(got, names);
}

void TestInputPage::arrangementLayout()
{
    OnlineFlag online(true);
    DeviceCapability *c = makeCapability();
    addSource(c, 16, QStringLiteral("DVI"), 4);
    Device device(c);
    InputSourceParam *record = addRecord(device.set->m_pInputParas, 16, {17, 18, 19, 20});
    record->m_iSplices = 0;
    // All four rectangles start at the same place, so the positions checked later can only come
    // from the dialog's layout.
    for (int i = 0; i < 4; ++i)
        record->m_listChannelRect.append(QRect(0, 0, 1920, 1080));
    ConfigurationSettingDialog dialog;
    dialog.setInputCardParas(device.set->m_pInputParas, 16, c, device.set->m_pInfoParas);
    QCOMPARE(dialog.arrangementList()->count(), 3);
    dialog.arrangementList()->setCurrentIndex(2);
    QCOMPARE(dialog.arrangementList()->getText(), QStringLiteral("1x4"));
    // Picks the second sub-picture; the width entered next applies to that one alone in "1x4".
    dialog.sourceList()->setCurrentIndex(1);
    dialog.widthBox()->setValue(1000);
    // exec blocks in its own event loop, so the click is queued beforehand and runs once that loop
    // is turning.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.confirmButton()->click(); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(record->getSplices(), 2);
    QList<int> lefts;
    QList<int> widths;
    for (const QRect &r : record->m_listChannelRect) {
        lefts.append(r.left());
        widths.append(r.width());
    }
    // Each left edge is the sum of the widths before it: 0, 1920, 1920 + 1000 = 2920 and 2920 +
    // 1920 = 4840. The last width takes the total to 6760.
    QCOMPARE(lefts, (QList<int>{0, 1920, 2920, 4840}));
    QCOMPARE(widths, (QList<int>{1920, 1000, 1920, 1920}));
    QCOMPARE(record->m_iTotalWidth, 6760);
    QCOMPARE(record->m_iTotalHeight, 1080);
    // In "4x1" the width box sets every sub-picture, the height box the shown one.
    dialog.setInputCardParas(device.set->m_pInputParas, 16, c, device.set->m_pInfoParas);
    dialog.arrangementList()->setCurrentIndex(1);
    dialog.widthBox()->setValue(800);
    dialog.heightBox()->setValue(500);
    // Reads the dialog's working rectangles; OK is not pressed for this second round.
    const QList<QRect> rects = dialog.workingRects();
    QCOMPARE(rects.at(3).width(), 800);
    QCOMPARE(rects.at(0).height(), 500);
    QCOMPARE(rects.at(1).height(), 1080);
}

void TestInputPage::arrangementRefusedOkWritesNothing()
{
    OnlineFlag online(true);
    DeviceCapability *c = makeCapability();
    addSource(c, 16, QStringLiteral("DVI"), 4);
    Device device(c);
    InputSourceParam *record = addRecord(device.set->m_pInputParas, 16, {17, 18, 19, 20});
    record->m_iSplices = 1;
    // Two rectangles for four links: in this state OK has to be refused.
    record->m_listChannelRect = {QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080)};
    ConfigurationSettingDialog dialog;
    dialog.setInputCardParas(device.set->m_pInputParas, 16, c, device.set->m_pInfoParas);
    dialog.arrangementList()->setCurrentIndex(2);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // The choice of index 2 stays in the dialog; the record keeps its code 1, its two rectangles
    // and a total width that was never set.
    QCOMPARE(record->getSplices(), 1);
    QCOMPARE(record->m_listChannelRect.size(), 2);
    QCOMPARE(record->m_iTotalWidth, 0);
}

void TestInputPage::arrangementOffline()
{
    OnlineFlag offline(false);
    DeviceCapability *c = makeCapability();
    addSource(c, 16, QStringLiteral("DVI"), 2);
    Device device(c);
    ConfigurationSettingDialog dialog;
    dialog.setInputCardParas(device.set->m_pInputParas, 16, c, device.set->m_pInfoParas);
    // No record was added, so the arrangement is read from the dialog itself; for two links it
    // starts at code 3.
    QCOMPARE(dialog.eCurSplices(), 3);
    dialog.arrangementList()->setCurrentIndex(1);
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.cancelButton()->click(); });
    dialog.exec();
    // Cancel has to undo the choice of index 1, so the code is 3 again.
    QCOMPARE(dialog.eCurSplices(), 3);
    dialog.arrangementList()->setCurrentIndex(1);
    dialog.accept();
    // The same choice, now accepted, stays: index 1 for two links is "1x2", code 4.
    QCOMPARE(dialog.eCurSplices(), 4);
}

// Creates the QApplication that widgets need and runs the slots. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestInputPage)
#include "tst_inputpage.moc"
