// The colour page on the main window: its panels in the window's slots, the
// page height as panels open and close, one colour entry per screen, the
// targets of a selection, the correction type, result texts and the online
// switch. Writes go to a recording writer; the device adapter has no link.
#include "colour/adjustrecvingparam.h"
#include "colour/coloradjustframe.h"
#include "colour/colourtab.h"
#include "colour/colourwriter.h"
#include "colour/customadjustbrightness.h"
#include "colour/customadjustgain.h"
#include "colour/deviceresolution.h"

#include "adapter/devicedataadapter.h"
#include "adapter/devicepropertydata.h"
#include "editor/cabinetcontrol.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/mainwindow.h"

#include "scenefixture.h"

#include "capabilityproperty.h"
#include "comboboxex.h"
#include "devicebaseinfo.h"
#include "devicecapability.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "kvtabwidget.h"
#include "projectrecords.h"
#include "resultdata.h"
#include "cabinetinfo.h"
#include "systemconfigloader.h"
#include "tablewidgetex.h"
#include "toolbuttons.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <memory>

namespace {

class RecordingWriter : public ColourWriter
{
public:
    QStringList calls;
    QList<CabinetInfo *> cabinets;
    QList<DeviceBaseInfo *> devices;
    void setCurrentDevice(const QList<DeviceBaseInfo *> &d, const QList<PortInfo *> &,
                          const QList<CabinetInfo *> &k) override
    {
        devices = d;
        cabinets = k;
    }
    bool refuse = false; // the adapter takes no write (no card known yet)
    bool record(const QString &call)
    {
        calls << call;
        return !refuse;
    }
    bool sendGlobalBrightness(int v) override { return record(QStringLiteral("global %1").arg(v)); }
    bool sendRedBrightness(int v) override { return record(QStringLiteral("red %1").arg(v)); }
    bool sendGreenBrightness(int v) override { return record(QStringLiteral("green %1").arg(v)); }
    bool sendBlueBrightness(int v) override { return record(QStringLiteral("blue %1").arg(v)); }
    bool sendRGBBrightness(int v) override { return record(QStringLiteral("rgb %1").arg(v)); }
    bool sendGammaData(int v) override { return record(QStringLiteral("gamma %1").arg(v)); }
    bool sendRGBGain(int r, int g, int b) override { return record(QStringLiteral("gain %1 %2 %3").arg(r).arg(g).arg(b)); }
    bool sendColorTempData(int t, int r, int g, int b) override
    {
        return record(QStringLiteral("temp %1 %2 %3 %4").arg(t).arg(r).arg(g).arg(b));
    }
    bool sendBitParam(bool on) override { return record(QStringLiteral("bit %1").arg(on)); }
    bool sendZedadUzar(bool on, int level) override { return record(QStringLiteral("zedad %1 %2").arg(on).arg(level)); }
};

void release(SliderEx *slider)
{
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(2, 2));
}

void clickBox(QAbstractButton *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// The first chip with a current gain, or without one.
int chipWithGain(bool gain)
{
    for (int chip = 0; chip < 255; ++chip) {
        if (DeviceDataAdapter::IsSupportGain(KivoEnumDefine::ChipType(chip)) == gain)
            return chip;
    }
    return -1;
}

// A main window with its editor, one screen and the colour page over an
// adapter without a link.
struct Page
{
    MainWindow window{nullptr};
    ScreenEditorArea editor{window.screenTabWidget()};
    DeviceDataAdapter adapter{nullptr};
    QList<DeviceBaseInfo *> devices;
    std::unique_ptr<ColourTab> tab;
    RecordingWriter writer;
    QTemporaryDir folder; // no colour files: the default model

    // colourModel: the text of the program folder's colour temperature model file, if any.
    explicit Page(const QByteArray &colourModel = QByteArray())
    {
        if (!colourModel.isEmpty()) {
            QDir().mkpath(folder.filePath(QStringLiteral("ColorTempData")));
            QFile file(folder.filePath(QStringLiteral("ColorTempData/ColorData.txt")));
            if (file.open(QIODevice::WriteOnly))
                file.write(colourModel);
        }
        window.setStatusTimeoutMs(60000);
        editor.addScreen(1, QString(), QStringLiteral("屏幕 1"));
        tab.reset(new ColourTab(&window, &editor, [this] { return devices; }, &adapter, folder.path()));
        tab->setWriter(&writer);
        window.setUiVisible(true);
        tab->setAllSenderIsOnline(true);
        window.setColorTableVisible(true);
        window.show();
    }
    ScreenScene *scene() const { return editor.currentView()->scene(); }
    int pageHeight() const { return window.colourContent()->height(); }
    bool shown(MainWindow::ColourPanel panel) const { return !window.colourPanel(panel)->isHidden(); }
    QString status() const { return window.statusLabel()->text(); }
};

} // namespace

class TestColourTab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void panelsSitInTheSlots();
    void colourModelThatDoesNotFitIsToldAndLeft();
    void pageHeightFollowsThePanels();
    void levelRowKeepsItsRoomWhenTheWindowGoesOnlineAgain();
    void oneEntryPerScreen();
    void selectionIsWrittenCabinetByCabinet();
    void cardWithoutGainHidesTheGainPanel();
    void correctionTypeShowsWithoutWriting();
    void resultTexts_data();
    void resultTexts();
    void offlineSwitch();
    void targetDecisionStoresNothing();
    void targetsFollowTheDevicesRead();
    void displayModeNotTakenIsWrittenOnceTheCardsAreKnown();
    void devicesReplacedWithoutAScreenLeaveNoTargets();
    void testDisplayTargets_data();
    void testDisplayTargets();
    void inputResolution_data();
    void inputResolution();
    void edidRectangles();

private:
    QTemporaryDir m_dir;
};

void TestColourTab::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(SystemConfigLoader::getInstance()->LoadFromFile(QStringLiteral("config.cfg"), m_dir.path()));
}

void TestColourTab::panelsSitInTheSlots()
{
    Page page;
    QCOMPARE(page.tab->colourPanel()->parentWidget(), page.window.colourPanel(MainWindow::ColourAdjust));
    QCOMPARE(page.tab->brightnessPanel()->parentWidget(), page.window.colourPanel(MainWindow::BrightnessAdjust));
    QCOMPARE(page.tab->gainPanel()->parentWidget(), page.window.colourPanel(MainWindow::GainAdjust));
    QCOMPARE(page.tab->receivingPanel()->parentWidget(), page.window.colourPanel(MainWindow::ReceivingParams));
    QVERIFY(page.window.colourPanel(MainWindow::CorrectionType)->isAncestorOf(page.tab->correctionComboBox()));
    // The correction combo box offers the three types; building wrote nothing.
    QCOMPARE(page.tab->correctionComboBox()->getWidgetItemList().size(), 3);
    QVERIFY(page.writer.calls.isEmpty());
    // The colour temperature model is handed on: 4000 K gives the model's colours.
    page.tab->colourPanel()->colorTempSlider()->setValue(4000);
    release(page.tab->colourPanel()->colorTempSlider());
    QCOMPARE(page.writer.calls, QStringList{QStringLiteral("temp 4000 254 210 110")});
    QCOMPARE(page.tab->brightnessPanel()->spinBox(CustomAdjustBrightness::Green)->value(), 210);
}

// A colour temperature model file with a luminance no screen has: the window
// says which file and value at once and with every temperature written, and
// the temperature goes out as the default model gives it, without hanging.
void TestColourTab::colourModelThatDoesNotFitIsToldAndLeft()
{
    Page page("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ColorTempData>\n  <RedCx>0.7</RedCx>\n"
              "  <RedY>1e16</RedY>\n</ColorTempData>\n");
    const QString file = QDir::toNativeSeparators(page.folder.filePath(QStringLiteral("ColorTempData/ColorData.txt")));
    QVERIFY2(page.status().contains(file), qPrintable(page.status()));
    QVERIFY2(page.status().contains(QStringLiteral("RedY = 1e+16")), qPrintable(page.status()));
    QVERIFY(page.status().contains(QStringLiteral("色温模型文件")));
    // The default primaries: 4000 K gives 254, 210, 110.
    page.tab->colourPanel()->colorTempSlider()->setValue(4000);
    release(page.tab->colourPanel()->colorTempSlider());
    QCOMPARE(page.writer.calls, QStringList{QStringLiteral("temp 4000 254 210 110")});
    page.window.setStatusBarMsg(QStringLiteral("-"));
    auto *result = new ResultDataOfDevice;
    result->colorTempRedWritten = result->colorTempVirtualRedWritten = true;
    result->colorTempGreenWritten = result->colorTempBlueWritten = true;
    result->setResultType(EResultType::ok);
    emit page.adapter.signals_NotifyCompletedEvent(&page.adapter, result);
    QVERIFY2(page.status().startsWith(QStringLiteral("设置色温-成功！")), qPrintable(page.status()));
    QVERIFY2(page.status().contains(file), qPrintable(page.status()));
}

void TestColourTab::pageHeightFollowsThePanels()
{
    Page page;
    const int colour = page.window.colourPanelHeight(MainWindow::ColourAdjust);
    QCOMPARE(page.pageHeight(), colour + 105 + 81 + 133);
    QVERIFY(!page.shown(MainWindow::BrightnessAdjust));

    // Opening the custom colour temperature shows red, green, blue and gain.
    ToolButtonCombine *custom = page.tab->colourPanel()->customColorTempButton();
    QTest::mouseClick(custom, Qt::LeftButton);
    QVERIFY(page.shown(MainWindow::BrightnessAdjust));
    QVERIFY(page.shown(MainWindow::GainAdjust));
    QCOMPARE(page.pageHeight(), colour + 144 + 210 + 105 + 81 + 133);

    // The ZedadUzar row adds 36 and takes them back.
    const int before = page.pageHeight();
    clickBox(page.tab->receivingPanel()->zedadUzarCheckBox());
    QCOMPARE(page.pageHeight(), before + 36);
    QCOMPARE(page.window.colourPanelHeight(MainWindow::ReceivingParams), 105 + 36);
    clickBox(page.tab->receivingPanel()->zedadUzarCheckBox());
    QCOMPARE(page.pageHeight(), before);
    QCOMPARE(page.window.colourPanelHeight(MainWindow::ReceivingParams), 105);

    QTest::mouseClick(custom, Qt::LeftButton);
    QVERIFY(!page.shown(MainWindow::BrightnessAdjust));
    QVERIFY(!page.shown(MainWindow::GainAdjust));
    QCOMPARE(page.pageHeight(), colour + 105 + 81 + 133);
}

// Opening another project lays the window out for online work again while
// the ZedadUzar box stays set: its level row must not be squeezed out.
void TestColourTab::levelRowKeepsItsRoomWhenTheWindowGoesOnlineAgain()
{
    Page page;
    page.window.setPanelsArea(page.tab.get());
    AdjustRecvingParam *panel = page.tab->receivingPanel();
    clickBox(panel->zedadUzarCheckBox());
    QVERIFY(panel->levelRowShown());
    const int before = page.pageHeight();
    for (int round = 0; round < 2; ++round) {
        page.window.setUiVisible(true);
        QCOMPARE(page.window.colourPanelHeight(MainWindow::ReceivingParams), 105 + 36);
        QCOMPARE(page.pageHeight(), before);
        QWidget *slot = page.window.colourPanel(MainWindow::ReceivingParams);
        QVERIFY(slot->isAncestorOf(panel->levelSpinBox()));
        QApplication::processEvents();
        const QRect box(panel->levelSpinBox()->mapTo(slot, QPoint()), panel->levelSpinBox()->size());
        QVERIFY2(slot->rect().contains(box), qPrintable(QStringLiteral("%1 in %2").arg(box.bottom()).arg(slot->height())));
    }
    // Offline and back with the box cleared: the usual height.
    clickBox(panel->zedadUzarCheckBox());
    page.window.setUiVisible(false);
    page.window.setUiVisible(true);
    QCOMPARE(page.window.colourPanelHeight(MainWindow::ReceivingParams), 105);
}

void TestColourTab::oneEntryPerScreen()
{
    Page page;
    ScreenColorParamConfig *config = page.tab->screenColorConfig();
    const QString first = page.scene()->getSceneUuid().toString();
    QCOMPARE(config->getColorParams().size(), 1);
    QCOMPARE(config->getColorParams().first()->getUuidText(), first);
    QCOMPARE(config->getColorParams().first()->getScreenName(), QStringLiteral("屏幕 1"));
    page.tab->addScreenConfig();
    QCOMPARE(config->getColorParams().size(), 1);

    // A second screen becomes current and gets its entry; a new tab text
    // does not rename an entry.
    page.editor.addScreen(2, QString(), QStringLiteral("大厅"));
    page.window.screenTabWidget()->setCurrentIndex(1);
    QCOMPARE(config->getColorParams().size(), 2);
    page.editor.setTabText(1, QStringLiteral("门厅"));
    page.tab->addScreenConfig();
    QCOMPARE(config->getColorParams().size(), 2);
    QCOMPARE(config->getColorParams().at(1)->getScreenName(), QStringLiteral("大厅"));

    // Brightness released on the second screen is stored for it only.
    page.tab->colourPanel()->brightnessSlider()->setValue(77);
    release(page.tab->colourPanel()->brightnessSlider());
    QCOMPARE(config->getColorParams().at(1)->getGlobalBrightness(), 77);
    QCOMPARE(config->getColorParams().at(0)->getGlobalBrightness(), 0);

    // Removing the first screen drops its entry; a screen without one
    // changes nothing.
    page.tab->removeScreenConfig(QUuid::createUuid().toString());
    QCOMPARE(config->getColorParams().size(), 2);
    page.tab->removeScreenConfig(first);
    QCOMPARE(config->getColorParams().size(), 1);
    QVERIFY(config->getColorParams().first()->getUuidText() != first);
    QCOMPARE(config->getColorParams().first()->getGlobalBrightness(), 77);
}

void TestColourTab::selectionIsWrittenCabinetByCabinet()
{
    Page page;
    ScreenScene *scene = page.scene();
    CabinetControl *a = placeWiredCabinet(scene, QPointF(0, 0), 0, 0);
    CabinetControl *b = placeWiredCabinet(scene, QPointF(128, 0), 0, 1);
    placeWiredCabinet(scene, QPointF(256, 0), 1, 0);
    DeviceBaseInfo device(*a->cabinetInfo()->getDeviceInfo());
    device.setDevOnlineState(1);
    page.devices = {&device};
    page.tab->setColorAdjustMode(scene);

    // Nothing selected: the whole screen, box checked and disabled. The
    // device reported no cards yet, so it is not taken whole.
    CheckBoxEx *whole = page.tab->colourPanel()->screenAdjustCheckBox();
    QVERIFY(whole->isChecked());
    QVERIFY(!whole->isEnabled());
    QVERIFY(page.tab->deviceTargets().isEmpty());
    QVERIFY(page.tab->portTargets().isEmpty());
    QCOMPARE(page.tab->cabinetTargets().size(), 3);

    // One cabinet selected, the box unchecked: that cabinet alone.
    scene->clearSelection();
    b->setSelected(true);
    QTRY_VERIFY(whole->isEnabled());
    clickBox(whole);
    QVERIFY(!whole->isChecked());
    QCOMPARE(page.tab->cabinetTargets(), QList<CabinetInfo *>{b->cabinetInfo()});
    QVERIFY(page.tab->deviceTargets().isEmpty());
    page.tab->colourPanel()->gammaSlider()->setValue(30);
    release(page.tab->colourPanel()->gammaSlider());
    QCOMPARE(page.writer.calls.last(), QStringLiteral("gamma 30"));
    QCOMPARE(page.writer.cabinets, QList<CabinetInfo *>{b->cabinetInfo()});

    // Checking the box again takes the whole screen.
    clickBox(whole);
    QCOMPARE(page.tab->cabinetTargets().size(), 3);
    // The screen brightness dialog's targets leave the colour targets alone.
    QVERIFY(page.tab->brightnessSenders());
    QCOMPARE(page.tab->cabinetTargets().size(), 3);
}

void TestColourTab::cardWithoutGainHidesTheGainPanel()
{
    Page page;
    const int chip = chipWithGain(true);
    const int plain = chipWithGain(false);
    QVERIFY(chip >= 0 && plain >= 0);
    QTest::mouseClick(page.tab->colourPanel()->customColorTempButton(), Qt::LeftButton);
    QVERIFY(page.shown(MainWindow::GainAdjust));
    const int colour = page.window.colourPanelHeight(MainWindow::ColourAdjust);

    DevicePropertyData data;
    ColorParam param;
    param.globalBrightness = 128;
    param.chipType = plain;
    data.m_colorParams.insert(QStringLiteral("0-0"), param);
    page.tab->updateColorData(data, QStringLiteral("0-0"));
    QVERIFY(!page.shown(MainWindow::GainAdjust));
    // Showing a card closes the custom colour temperature.
    QVERIFY(!page.shown(MainWindow::BrightnessAdjust));
    QCOMPARE(page.pageHeight(), colour + 105 + 81 + 133);
    QCOMPARE(page.tab->colourPanel()->brightnessPercentLabel()->text(), QStringLiteral("50%"));

    // A card with gain: opening the custom colour temperature shows it again.
    param.chipType = chip;
    data.m_colorParams.insert(QStringLiteral("0-0"), param);
    page.tab->updateColorData(data, QStringLiteral("0-0"));
    QTest::mouseClick(page.tab->colourPanel()->customColorTempButton(), Qt::LeftButton);
    QVERIFY(page.shown(MainWindow::GainAdjust));
    QVERIFY(page.writer.calls.isEmpty()); // showing cards writes nothing
}

void TestColourTab::correctionTypeShowsWithoutWriting()
{
    QCOMPARE(ColourTab::correctionCode(0), 0);
    QCOMPARE(ColourTab::correctionCode(1), 1);
    QCOMPARE(ColourTab::correctionCode(2), 3); // brightness correction is 3
    QCOMPARE(ColourTab::correctionIndex(3), 2);
    QCOMPARE(ColourTab::correctionIndex(1), 1);
    QCOMPARE(ColourTab::correctionIndex(7), 0);

    // Without a link the write cannot go out and the user is told.
    Page page;
    page.tab->correctionComboBox()->setCurrentIndex(2);
    QCOMPARE(page.status(), QStringLiteral("切换校正类型失败！"));
}

namespace {
using ResultFlag = bool ResultDataOfDevice::*;
ResultFlag flagNamed(const QString &name)
{
    static const QMap<QString, ResultFlag> flags{
        {QStringLiteral("global"), &ResultDataOfDevice::globalBrightnessWritten},
        {QStringLiteral("red"), &ResultDataOfDevice::redBrightnessWritten},
        {QStringLiteral("gamma"), &ResultDataOfDevice::gammaWritten},
        {QStringLiteral("gain"), &ResultDataOfDevice::gainWritten},
        {QStringLiteral("tempRed"), &ResultDataOfDevice::colorTempRedWritten},
        {QStringLiteral("tempVirtualRed"), &ResultDataOfDevice::colorTempVirtualRedWritten},
        {QStringLiteral("tempGreen"), &ResultDataOfDevice::colorTempGreenWritten},
        {QStringLiteral("tempBlue"), &ResultDataOfDevice::colorTempBlueWritten},
        {QStringLiteral("dviX"), &ResultDataOfDevice::dviOffsetXWritten},
        {QStringLiteral("selfTest"), &ResultDataOfDevice::selfTestWritten},
    };
    return flags.value(name);
}
} // namespace

void TestColourTab::resultTexts_data()
{
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    const auto names = [](const char *list) { return QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts); };
    QTest::newRow("global brightness") << names("global") << true << QStringLiteral("设置全局亮度-成功！");
    QTest::newRow("first flag wins") << names("red global") << true << QStringLiteral("设置全局亮度-成功！");
    QTest::newRow("gamma failed") << names("gamma") << false << QStringLiteral("设置Gamma-失败！");
    QTest::newRow("gain") << names("gain") << true << QStringLiteral("设置电流增益-成功！");
    QTest::newRow("colour temperature") << names("tempRed tempVirtualRed tempGreen tempBlue") << true
                                        << QStringLiteral("设置色温-成功！");
    QTest::newRow("three of four colour temperature flags")
        << names("tempRed tempGreen tempBlue") << true << QStringLiteral("unknow-成功！");
    QTest::newRow("none") << names("") << false << QStringLiteral("unknow-失败！");
    QTest::newRow("DVI offset is silent") << names("dviX") << true << QString();
    QTest::newRow("test display") << names("selfTest") << true << QStringLiteral("设置测试画面-成功！");
}

void TestColourTab::resultTexts()
{
    QFETCH(QStringList, flags);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    Page page;
    page.window.setStatusBarMsg(QStringLiteral("-"));
    auto *result = new ResultDataOfDevice;
    for (const QString &flag : flags)
        result->*flagNamed(flag) = true;
    result->setResultType(ok ? EResultType::ok : EResultType::commErr);
    QPointer<ResultDataOfDevice> watch(result);
    emit page.adapter.signals_NotifyCompletedEvent(&page.adapter, result);
    QCOMPARE(page.status(), message.isEmpty() ? QStringLiteral("-") : message);
    // The record is released once the event loop runs.
    QTRY_VERIFY(watch.isNull());
}

void TestColourTab::offlineSwitch()
{
    Page page;
    KVTabWidget *tabs = page.window.rightTabWidget();
    QCOMPARE(tabs->count(), 3);
    page.tab->setAllSenderIsOnline(false);
    page.window.setColorTableVisible(false);
    QCOMPARE(tabs->count(), 2);
    QVERIFY(!page.tab->colourPanel()->colorTempSlider()->isVisibleTo(page.tab->colourPanel()));
    QVERIFY(!page.tab->colourPanel()->screenAdjustCheckBox()->isEnabled());
    QCOMPARE(page.pageHeight(), page.window.colourPanelHeight(MainWindow::ColourAdjust));

    // Offline nothing is written and no test pattern goes out.
    page.tab->colourPanel()->brightnessSlider()->setValue(40);
    release(page.tab->colourPanel()->brightnessSlider());
    QVERIFY(page.writer.calls.isEmpty());
    QVERIFY(!page.tab->testPattern(1));

    // The first click on the custom colour temperature after a switch opens it.
    QSignalSpy show(page.tab->colourPanel(), &ColorAdjustFrame::notify_isShowCustomColorTemp);
    page.tab->setAllSenderIsOnline(true);
    page.window.setColorTableVisible(true);
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(2), QStringLiteral("高级"));
    QTest::mouseClick(page.tab->colourPanel()->customColorTempButton(), Qt::LeftButton);
    QCOMPARE(show.last().at(0).toBool(), true);
    // A second switch online only passes the flag on.
    page.tab->setAllSenderIsOnline(true);
    QCOMPARE(tabs->count(), 3);
}

void TestColourTab::targetDecisionStoresNothing()
{
    Page page;
    ColorParamConfig *entry = page.tab->screenColorConfig()->getColorParams().first();
    QSignalSpy changed(page.tab->screenColorConfig(), &ScreenColorParamConfig::colourValuesChanged);
    // The panels show some card's values; choosing the targets again (a
    // selection, a screen change) is no edit of the screen's entry.
    page.tab->colourPanel()->brightnessSlider()->setValue(66);
    page.tab->setColorAdjustMode(page.scene());
    page.tab->on_isScreenAdjust(false, false);
    QCOMPARE(entry->getGlobalBrightness(), 0);
    QCOMPARE(entry->getGamma(), 0);
    QVERIFY(!entry->hasValueSet());
    QVERIFY(changed.isEmpty());
    QVERIFY(page.writer.calls.isEmpty());
}

void TestColourTab::targetsFollowTheDevicesRead()
{
    // The screen was chosen while it was still empty (as when the cards are
    // read only after the screen tab changed): the finished read of the
    // devices builds the targets again, with no selection change.
    Page page;
    ScreenScene *scene = page.scene();
    CabinetControl *first = placeWiredCabinet(scene, QPointF(0, 0), 0, 0);
    placeWiredCabinet(scene, QPointF(128, 0), 0, 1);
    DeviceBaseInfo device(*first->cabinetInfo()->getDeviceInfo());
    device.setDevOnlineState(1);
    page.devices = {&device};
    QVERIFY(page.tab->cabinetTargets().isEmpty());
    emit page.adapter.signals_updateAllDeviceCompleted(&page.adapter);
    QCOMPARE(page.tab->cabinetTargets().size(), 2);
    page.tab->colourPanel()->brightnessSlider()->setValue(90);
    release(page.tab->colourPanel()->brightnessSlider());
    QCOMPARE(page.writer.calls, QStringList{QStringLiteral("global 90")});
    QCOMPARE(page.writer.cabinets.size(), 2);
}

// 18-bit mode and ZedadUzar chosen while no write is taken (the cards not
// yet known, another write running) reach the cards with the colour values
// once the devices are read: the boxes show them checked meanwhile.
void TestColourTab::displayModeNotTakenIsWrittenOnceTheCardsAreKnown()
{
    Page page;
    ScreenScene *scene = page.scene();
    CabinetControl *first = placeWiredCabinet(scene, QPointF(0, 0), 0, 0);
    DeviceBaseInfo device(*first->cabinetInfo()->getDeviceInfo());
    device.setDevOnlineState(1);
    page.devices = {&device};
    emit page.adapter.signals_updateAllDeviceCompleted(&page.adapter);
    AdjustRecvingParam *panel = page.tab->receivingPanel();
    page.writer.refuse = true;
    clickBox(panel->bitCheckBox());
    clickBox(panel->zedadUzarCheckBox());
    QCOMPARE(page.writer.calls, (QStringList{QStringLiteral("bit 1"), QStringLiteral("zedad 1 0")}));

    page.writer.refuse = false;
    page.writer.calls.clear();
    emit page.adapter.signals_updateAllDeviceCompleted(&page.adapter);
    QTRY_COMPARE(page.writer.calls, (QStringList{QStringLiteral("bit 1"), QStringLiteral("zedad 1 0")}));
    QCOMPARE(page.writer.cabinets, QList<CabinetInfo *>{first->cabinetInfo()});
    QVERIFY(!panel->hasKeptWrites());

    // Kept for one screen, it is not written to the next one's cards.
    page.writer.refuse = true;
    clickBox(panel->bitCheckBox());
    QVERIFY(panel->hasKeptWrites());
    page.editor.addScreen(2, QString(), QStringLiteral("屏幕 2"));
    page.window.screenTabWidget()->setCurrentIndex(1);
    QVERIFY(page.scene() != scene);
    QVERIFY(!panel->hasKeptWrites());
}

// The drawer replaces its devices while no screen is open (a project
// closed): the page keeps no target of the screens and devices before.
void TestColourTab::devicesReplacedWithoutAScreenLeaveNoTargets()
{
    Page page;
    ScreenScene *scene = page.scene();
    CabinetControl *first = placeWiredCabinet(scene, QPointF(0, 0), 0, 0);
    placeWiredCabinet(scene, QPointF(128, 0), 0, 1);
    auto device = std::make_unique<DeviceBaseInfo>(*first->cabinetInfo()->getDeviceInfo());
    device->setDevOnlineState(1);
    page.devices = {device.get()};
    page.tab->setColorAdjustMode(scene);
    QCOMPARE(page.tab->cabinetTargets().size(), 2);

    page.editor.clearScreens();
    page.devices.clear();
    device.reset();
    page.tab->devicesReplaced();
    QVERIFY(page.tab->cabinetTargets().isEmpty());
    QVERIFY(page.tab->deviceTargets().isEmpty());
    QVERIFY(page.tab->portTargets().isEmpty());
}

void TestColourTab::testDisplayTargets_data()
{
    // Device D has three ports: cabinets 0 and 1 on port 0, cabinet 2 on
    // port 1, none on port 2. Device E has cabinet 3, which the screen may
    // list between D's cabinets.
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<bool>("dElsewhere");
    QTest::addColumn<bool>("eBetween");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("all of D") << QList<int>{0, 1, 2} << false << false << QStringList{QStringLiteral("device D")};
    QTest::newRow("all of D, D on another screen")
        << QList<int>{0, 1, 2} << true << false << QStringList{QStringLiteral("port D0"), QStringLiteral("port D1")};
    QTest::newRow("port 1 whole and one cabinet of port 0")
        << QList<int>{2, 0} << false << false << QStringList{QStringLiteral("port D1"), QStringLiteral("cabinet 0")};
    QTest::newRow("D and E whole") << QList<int>{0, 1, 2, 3} << false << false
                                   << QStringList{QStringLiteral("device D"), QStringLiteral("device E")};
    QTest::newRow("nothing selected") << QList<int>{} << false << false << QStringList{};
    QTest::newRow("all of D, E's cabinet between") << QList<int>{0, 1, 2} << false << true
                                                   << QStringList{QStringLiteral("device D")};
    QTest::newRow("port 0 whole, E's cabinet between")
        << QList<int>{1, 0} << false << true << QStringList{QStringLiteral("port D0")};
    QTest::newRow("E whole and one of D, E's cabinet between")
        << QList<int>{3, 2} << false << true << QStringList{QStringLiteral("device E"), QStringLiteral("port D1")};
}

void TestColourTab::testDisplayTargets()
{
    QFETCH(QList<int>, selected);
    QFETCH(bool, dElsewhere);
    QFETCH(bool, eBetween);
    QFETCH(QStringList, expected);
    DeviceBaseInfo d(7, QStringLiteral("L1"), 0, false, 3);
    DeviceBaseInfo e(7, QStringLiteral("L1"), 1, false, 2);
    QList<CabinetInfo *> all;
    const QList<QPair<DeviceBaseInfo *, int>> places{{&d, 0}, {&d, 0}, {&d, 1}, {&e, 0}};
    for (int i = 0; i < places.size(); ++i) {
        auto *cabinet = new CabinetInfo(static_cast<QObject *>(nullptr));
        cabinet->setDeviceinfo(places.at(i).first);
        cabinet->setUnPortID(qint8(places.at(i).second));
        cabinet->setUnConnectID(quint16(i));
        all << cabinet;
    }
    QList<CabinetInfo *> chosen;
    for (int index : selected)
        chosen << all.at(index);
    const QList<CabinetInfo *> numbered = all;
    if (eBetween)
        all.move(3, 1);
    DeviceBaseInfo elsewhere(d);
    const ColourTab::Targets targets = ColourTab::testDisplayTargets(
        all, chosen, {&d, &e}, dElsewhere ? QList<DeviceBaseInfo *>{&elsewhere} : QList<DeviceBaseInfo *>{});
    QStringList got;
    for (DeviceBaseInfo *device : targets.devices)
        got << (device == &d ? QStringLiteral("device D") : QStringLiteral("device E"));
    for (PortInfo *port : targets.ports) {
        QCOMPARE(port->getDeviceID(), d.getDeviceID());
        got << QStringLiteral("port D%1").arg(port->getPortIndex());
    }
    for (CabinetInfo *cabinet : targets.cabinets)
        got << QStringLiteral("cabinet %1").arg(numbered.indexOf(cabinet));
    QCOMPARE(got, expected);
    qDeleteAll(targets.ports);
    qDeleteAll(all);
}

void TestColourTab::inputResolution_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("withData");
    QTest::addColumn<int>("source");
    QTest::addColumn<QSize>("expected");
    // The capability of model 7 gives 1280 x 720; the data's source 1 has
    // EDID kind 168 with keys 5 and 2, source 3 is a plain 800 x 600.
    QTest::newRow("offline, known model") << false << 7 << true << 1 << QSize(1280, 720);
    QTest::newRow("offline, unknown model") << false << 8 << true << 1 << QSize(1920, 1080);
    QTest::newRow("online, no data") << true << 7 << false << 1 << QSize(1920, 1080);
    QTest::newRow("online, list takes the smallest key") << true << 7 << true << 1 << QSize(1024, 768);
    QTest::newRow("online, single resolution") << true << 7 << true << 3 << QSize(800, 600);
    QTest::newRow("online, source not in the data") << true << 7 << true << 9 << QSize(1920, 1080);
}

void TestColourTab::inputResolution()
{
    QFETCH(bool, online);
    QFETCH(int, model);
    QFETCH(bool, withData);
    QFETCH(int, source);
    QFETCH(QSize, expected);
    DeviceCapability capability;
    capability.ModelID = 7;
    capability.m_sendProperty->Width = 1280;
    capability.m_sendProperty->Height = 720;
    QMap<int, DeviceCapability *> capabilities;
    capabilities.insert(7, &capability);
    DeviceBaseInfo device;
    device.setDevModelID(model);
    device.setDevOnlineState(online ? 1 : 0);
    DevicePropertyData data;
    VideoSourceParam list;
    list.m_edidMode = 168;
    list.m_resolutions.insert(5, qMakePair(3840, 2160));
    list.m_resolutions.insert(2, qMakePair(1024, 768));
    data.m_inputParam.sources.insert(1, list);
    VideoSourceParam single;
    single.m_edidMode = 3;
    single.m_width = 800;
    single.m_height = 600;
    data.m_inputParam.sources.insert(3, single);
    data.m_inputParam.currentSource = source;
    QCOMPARE(DeviceResolution::getCurrDevResolution(&device, withData ? &data : nullptr, capabilities), expected);
}

void TestColourTab::edidRectangles()
{
    VideoSourceEDIDParam edid;
    edid.edidMode = 168;
    edid.rects = {QRect(5, 5, 1920, 1080), QRect(0, 0, 1280, 720)};
    QCOMPARE(DeviceResolution::getRectList(edid), (QList<QRectF>{QRectF(0, 0, 1920, 1080), QRectF(0, 0, 1280, 720)}));
    edid.edidMode = 4;
    edid.width = 640;
    edid.height = 480;
    QCOMPARE(DeviceResolution::getRectList(edid), QList<QRectF>{QRectF(0, 0, 640, 480)});
    edid.edidMode = 1;
    QVERIFY(DeviceResolution::getRectList(edid).isEmpty());
}

QTEST_MAIN(TestColourTab)
#include "tst_colourtab.moc"
