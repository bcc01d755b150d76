// The colour panels driven through their real widgets against a writer that
// records every write and the targets it was given.
#include "orvantatestpaths.h"
#include "colour/adjustrecvingparam.h"
#include "colour/coloradjustframe.h"
#include "colour/colortempdata.h"
#include "colour/colortempmath.h"
#include "colour/colourwriter.h"
#include "colour/customadjustbrightness.h"
#include "colour/customadjustgain.h"

#include "adapter/devicedataadapter.h"
#include "adapter/devicepropertydata.h"

#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "devicebaseinfo.h"
#include "projectrecords.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "toolbuttons.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <QVBoxLayout>

namespace {

class RecordingWriter : public ColourWriter
{
public:
    struct Call
    {
        QString name;
        QList<int> values;
    };
    QList<Call> calls;
    int targetCalls = 0;
    QList<DeviceBaseInfo *> devices;
    bool refuse = false;  // every write refused, as with no card to write to
    bool reading = false; // a read of the cards runs

    void setCurrentDevice(const QList<DeviceBaseInfo *> &d, const QList<PortInfo *> &,
                          const QList<CabinetInfo *> &) override
    {
        ++targetCalls;
        devices = d;
    }
    // Run inside each write, as the adapter reports a write's end there.
    std::function<void()> during;
    bool record(const char *name, QList<int> values)
    {
        calls << Call{QLatin1String(name), values};
        if (during)
            during();
        return !refuse;
    }
    bool readingCards() const override { return reading; }
    bool sendGlobalBrightness(int v) override { return record("global", {v}); }
    bool sendRedBrightness(int v) override { return record("red", {v}); }
    bool sendGreenBrightness(int v) override { return record("green", {v}); }
    bool sendBlueBrightness(int v) override { return record("blue", {v}); }
    bool sendRGBBrightness(int v) override { return record("rgb", {v}); }
    bool sendGammaData(int v) override { return record("gamma", {v}); }
    bool sendRGBGain(int r, int g, int b) override { return record("gain", {r, g, b}); }
    bool sendColorTempData(int t, int r, int g, int b) override { return record("temp", {t, r, g, b}); }
    bool sendBitParam(bool on) override { return record("bit", {on}); }
    bool sendZedadUzar(bool on, int level) override { return record("zedad", {on, level}); }

    QStringList names() const
    {
        QStringList list;
        for (const Call &call : calls)
            list << call.name;
        return list;
    }
};

// A check box reacts only to clicks on its indicator or text.
void clickBox(QAbstractButton *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

void release(SliderEx *slider)
{
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(2, 2));
}

// Types into a spin box and ends the edit with Enter.
void typeInto(QAbstractSpinBox *box, const QString &text)
{
    box->setFocus();
    QLineEdit *edit = box->findChild<QLineEdit *>();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(box, Qt::Key_Enter);
}

// A screen colour configuration with the entry of the current screen and
// one of another screen.
struct ScreenConfig
{
    ScreenColorParamConfig config;
    ColorParamConfig *current = new ColorParamConfig;
    ColorParamConfig *other = new ColorParamConfig;
    ScreenConfig()
    {
        current->setUuidText(QStringLiteral("{s}"));
        other->setUuidText(QStringLiteral("{o}"));
        config.appendColorParam(current);
        config.appendColorParam(other);
    }
};

// Shows `frame` online on screen "{s}" of `screen`, writing through `writer`.
void showOnScreen(ColorAdjustFrame &frame, RecordingWriter &writer, ScreenConfig &screen)
{
    frame.setWriter(&writer);
    frame.setCurrentScreenColorConfig(&screen.config);
    frame.setScreenuuid(QStringLiteral("{s}"));
    frame.setIsOnline(true);
    frame.show();
}

DevicePropertyData cardData(const QString &key, const ColorParam &param)
{
    DevicePropertyData data;
    data.m_colorParams.insert(key, param);
    return data;
}

// A chip with a gain and at least this many steps.
int gainChip(int minimumSteps)
{
    for (int chip = 0; chip < 255; ++chip) {
        if (!DeviceDataAdapter::IsSupportGain(KivoEnumDefine::ChipType(chip)))
            continue;
        CurrentGainInfo info;
        info.chipType = chip;
        DeviceDataAdapter::GetDefaultGainValue(&info);
        if (info.stepCount >= minimumSteps)
            return chip;
    }
    return -1;
}

} // namespace

class TestColourPanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void brightnessShowsPercentAndSendsOnRelease();
    void typedGammaIsStoredAndSent();
    void colourTemperatureRoundsAndSendsOnlyOnline();
    void colourTemperatureSliderPagesBothWays();
    void temperatureReleasedWhereTheSliderStandsAfterNoMixture();
    void cardDisplayFromTable();
    void shippedTableShowsEverySentTemperature();
    void customButtonAndScreenCheck();
    void restoreDefaults();

    void rgbSingleAndSynchronous();
    void rgbProgramValuesAreNotCollapsed();
    void gainStepsAndWrites();
    void writeNotTakenIsKept_data();
    void writeNotTakenIsKept();
    void displayModeSwitches();
    void notReadBoxes_data();
    void notReadBoxes();
    void unansweredWriteStaysWithItsScreen();
    void confirmedValueLosesTheMark_data();
    void confirmedValueLosesTheMark();

private:
    QTemporaryDir m_dir;
};

void TestColourPanels::initTestCase()
{
    // The panels read their defaults from the system configuration.
    QVERIFY(m_dir.isValid());
    QVERIFY(SystemConfigLoader::getInstance()->LoadFromFile(QStringLiteral("config.cfg"), m_dir.path()));
    QVERIFY(SystemConfigLoader::getInstance()->getSystemConfig());
}

void TestColourPanels::brightnessShowsPercentAndSendsOnRelease()
{
    RecordingWriter writer;
    ScreenConfig screen;
    ColorAdjustFrame frame;
    frame.setWriter(&writer);
    frame.setCurrentScreenColorConfig(&screen.config);
    frame.setScreenuuid(QStringLiteral("{s}"));
    DeviceBaseInfo device;
    frame.setColorAdjustDevList({&device});
    frame.show();
    for (const auto &[online, sends] : {std::pair<bool, int>{false, 0}, std::pair<bool, int>{true, 1}}) {
        writer.calls.clear();
        frame.setIsOnline(online);
        frame.brightnessSlider()->setValue(255);
        QCOMPARE(frame.brightnessPercentLabel()->text(), QStringLiteral("100%"));
        frame.brightnessSlider()->setValue(128);
        QCOMPARE(frame.brightnessSpinBox()->value(), 128);
        QCOMPARE(frame.brightnessPercentLabel()->text(), QStringLiteral("50%"));
        QVERIFY(writer.calls.isEmpty()); // moving alone writes nothing
        release(frame.brightnessSlider());
        QCOMPARE(writer.calls.size(), sends);
        QCOMPARE(screen.current->getGlobalBrightness(), 128);
        QCOMPARE(screen.other->getGlobalBrightness(), 0);
    }
    QCOMPARE(writer.calls.first().name, QStringLiteral("global"));
    QCOMPARE(writer.calls.first().values, QList<int>{128});
    QCOMPARE(writer.devices, QList<DeviceBaseInfo *>{&device});
}

void TestColourPanels::typedGammaIsStoredAndSent()
{
    RecordingWriter writer;
    ScreenConfig screen;
    ColorAdjustFrame frame;
    showOnScreen(frame, writer, screen);
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    typeInto(frame.gammaSpinBox(), QStringLiteral("2.5"));
    QCOMPARE(frame.gammaSlider()->value(), 25);
    QCOMPARE(screen.current->getGamma(), 25);
    QCOMPARE(writer.names(), QStringList{QStringLiteral("gamma")});
    QCOMPARE(writer.calls.first().values, QList<int>{25});
    // Releasing the slider without moving it sends the same value.
    release(frame.gammaSlider());
    QCOMPARE(writer.calls.last().values, QList<int>{25});
}

void TestColourPanels::colourTemperatureRoundsAndSendsOnlyOnline()
{
    RecordingWriter writer;
    ColorTempData model;
    ColorAdjustFrame frame;
    frame.setWriter(&writer);
    frame.setColorTempConfigData(&model);
    frame.show();
    QSignalSpy rgb(&frame, &ColorAdjustFrame::signal_rgbBrightnessValue);
    frame.colorTempSpinBox()->setValue(6450);
    QCOMPARE(frame.colorTempSpinBox()->value(), 6400);
    QCOMPARE(frame.colorTempSlider()->value(), 6400);
    release(frame.colorTempSlider());
    QCOMPARE(rgb.size(), 0);
    QVERIFY(writer.calls.isEmpty());
    frame.setIsOnline(true);
    frame.colorTempSlider()->setValue(4000);
    release(frame.colorTempSlider());
    QCOMPARE(rgb.size(), 1);
    QCOMPARE(rgb.first(), (QList<QVariant>{254, 210, 110}));
    QCOMPARE(writer.names(), QStringList{QStringLiteral("temp")});
    QCOMPARE(writer.calls.first().values, (QList<int>{4000, 254, 210, 110}));
}

// A mixture without a temperature in the range moves the slider to its
// left end under "---"; releasing it there writes that end, not the
// temperature the box held before.
void TestColourPanels::temperatureReleasedWhereTheSliderStandsAfterNoMixture()
{
    RecordingWriter writer;
    ColorTempData model;
    ColorAdjustFrame frame;
    frame.setWriter(&writer);
    frame.setColorTempConfigData(&model);
    frame.setIsOnline(true);
    frame.show();
    frame.colorTempSlider()->setValue(6700);
    release(frame.colorTempSlider());
    writer.calls.clear();

    // Pure red has no correlated temperature between 4000 and 9500 K.
    frame.showMixtureTemperature(255, 0, 0);
    QVERIFY(!frame.temperatureShown());
    QCOMPARE(frame.colorTempSlider()->value(), 4000);
    QCOMPARE(frame.colorTempSpinBox()->text(), QStringLiteral("---"));
    release(frame.colorTempSlider());
    QCOMPARE(writer.names(), QStringList{QStringLiteral("temp")});
    // 4000 K of the default model: 254, 210, 110.
    QCOMPARE(writer.calls.first().values, (QList<int>{4000, 254, 210, 110}));
    QVERIFY(frame.temperatureShown());
    QCOMPARE(frame.colorTempSpinBox()->value(), 4000);
}

// The temperature goes in hundreds: a page of the slider (a click on its
// groove, PageUp, PageDown) moves it by whole hundreds either way.
void TestColourPanels::colourTemperatureSliderPagesBothWays()
{
    RecordingWriter writer;
    ColorTempData model;
    ColorAdjustFrame frame;
    frame.setWriter(&writer);
    frame.setColorTempConfigData(&model);
    frame.setIsOnline(true);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    SliderEx *slider = frame.colorTempSlider();
    slider->setValue(6400);
    slider->setFocus();

    QTest::keyClick(slider, Qt::Key_PageUp);
    const int up = slider->value();
    QVERIFY2(up > 6400, qPrintable(QString::number(up)));
    QCOMPARE(up % 100, 0);
    QCOMPARE(frame.colorTempSpinBox()->value(), up);
    QTest::keyClick(slider, Qt::Key_PageDown);
    QCOMPARE(slider->value(), 6400);
    QTest::keyClick(slider, Qt::Key_PageDown);
    QCOMPARE(slider->value(), 6400 - (up - 6400));

    // A click on the groove right of the handle raises the temperature and
    // its release sends the raised one.
    slider->setValue(6400);
    writer.calls.clear();
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() - 2, slider->height() / 2));
    QTRY_VERIFY(slider->value() > 6400);
    QCOMPARE(slider->value() % 100, 0);
    QCOMPARE(writer.names(), QStringList{QStringLiteral("temp")});
    QCOMPARE(writer.calls.first().values.first(), slider->value());
}

void TestColourPanels::cardDisplayFromTable()
{
    ColorTempRGBConfig table;
    auto *row = new ColorTempRGBMapping;
    row->setColorTemp(6500);
    row->setRedBright(254);
    row->setGreenBright(254);
    row->setBlueBright(254);
    table.setListColorTempRGBMapping({row});
    RecordingWriter writer;
    ColorAdjustFrame frame;
    frame.setWriter(&writer);
    frame.setColorTempRGBConfig(&table);
    frame.setIsOnline(true);
    ColorParam param;
    param.globalBrightness = 200;
    param.gamma = 22;
    param.redBrightness = param.greenBrightness = param.blueBrightness = 254;
    frame.updateData(QStringLiteral("0-1"), cardData(QStringLiteral("0-1"), param));
    QCOMPARE(frame.brightnessSlider()->value(), 200);
    QCOMPARE(frame.brightnessPercentLabel()->text(), QStringLiteral("78%"));
    QCOMPARE(frame.gammaSpinBox()->value(), 2.2);
    QCOMPARE(frame.colorTempSpinBox()->value(), 6500);
    // Not in the table: the mixture's own temperature, a near white's,
    // never the range's end; red alone has none in the range.
    param.blueBrightness = 250;
    frame.updateData(QStringLiteral("0-1"), cardData(QStringLiteral("0-1"), param));
    QVERIFY2(frame.colorTempSpinBox()->value() > 5000 && frame.colorTempSpinBox()->value() < 9500,
             qPrintable(frame.colorTempSpinBox()->text()));
    QVERIFY(frame.temperatureShown());
    param.greenBrightness = param.blueBrightness = 0;
    frame.updateData(QStringLiteral("0-1"), cardData(QStringLiteral("0-1"), param));
    QCOMPARE(frame.colorTempSpinBox()->text(), QStringLiteral("---"));
    QVERIFY(!frame.temperatureShown());
    // A temperature typed over it is the one typed.
    frame.colorTempSpinBox()->setFocus();
    frame.colorTempSpinBox()->findChild<QLineEdit *>()->selectAll();
    QTest::keyClicks(frame.colorTempSpinBox()->findChild<QLineEdit *>(), QStringLiteral("7200"));
    QCOMPARE(frame.colorTempSpinBox()->value(), 7200);
    QVERIFY(frame.temperatureShown());
    param.greenBrightness = param.blueBrightness = 254;
    // A card missing from the data shows no values: a zero brightness
    // would be one nobody set, nor the cards hold.
    frame.updateData(QStringLiteral("9-9"), cardData(QStringLiteral("0-1"), param));
    QCOMPARE(frame.brightnessSpinBox()->text(), QStringLiteral("---"));
    QCOMPARE(frame.brightnessPercentLabel()->text(), QStringLiteral("---"));
    QCOMPARE(frame.gammaSpinBox()->text(), QStringLiteral("---"));
    QVERIFY(writer.calls.isEmpty()); // showing a card writes nothing
}

// The colour temperature files built beside the programs: the default model,
// and a table from which a card's red, green and blue brightness, as a
// colour temperature release sends them, shows that temperature again.
void TestColourPanels::shippedTableShowsEverySentTemperature()
{
    ColorTempData model;
    model.setRedY(1);
    ColorTempRGBConfig table;
    ColorTempFiles::loadColorDataFromFile(&model, &table, ORVANTA_BIN_DIR);
    QCOMPARE(model.redY(), ColorTempData().redY());
    QCOMPARE(model.blueCx(), ColorTempData().blueCx());
    QCOMPARE(table.getListColorTempRGBMapping().size(), (9500 - 4000) / 100 + 1);

    RecordingWriter writer;
    ColorAdjustFrame frame;
    frame.setWriter(&writer);
    frame.setColorTempConfigData(&model);
    frame.setColorTempRGBConfig(&table);
    QMap<QString, int> firstWithValues;
    for (int t = 4000; t <= 9500; t += 100) {
        ColorTempMath::Brightness rgb;
        QVERIFY(ColorTempMath::brightnessFromColorTemp(model, t, &rgb));
        const QString key = QStringLiteral("%1/%2/%3").arg(rgb.red).arg(rgb.green).arg(rgb.blue);
        if (!firstWithValues.contains(key))
            firstWithValues.insert(key, t);
        ColorParam param;
        param.redBrightness = quint8(rgb.red);
        param.greenBrightness = quint8(rgb.green);
        param.blueBrightness = quint8(rgb.blue);
        frame.updateData(QStringLiteral("0-1"), cardData(QStringLiteral("0-1"), param));
        QCOMPARE(frame.colorTempSpinBox()->value(), firstWithValues.value(key));
    }
}

void TestColourPanels::customButtonAndScreenCheck()
{
    ColorAdjustFrame frame;
    frame.show();
    QSignalSpy show(&frame, &ColorAdjustFrame::notify_isShowCustomColorTemp);
    frame.setIsOnline(true);
    QCOMPARE(show.takeFirst().at(0).toBool(), false);
    QTest::mouseClick(frame.customColorTempButton(), Qt::LeftButton);
    QTest::mouseClick(frame.customColorTempButton(), Qt::LeftButton);
    QCOMPARE(show.size(), 2);
    QCOMPARE(show.at(0).at(0).toBool(), true);
    QCOMPARE(show.at(1).at(0).toBool(), false);
    QCOMPARE(frame.customColorTempButton()->getLeftImageLabel()->objectName(),
             QStringLiteral("MoreToolBtnCloseImageLabel"));

    QSignalSpy adjust(&frame, &ColorAdjustFrame::signal_screenAdjust);
    clickBox(frame.screenAdjustCheckBox());
    QCOMPARE(adjust.takeFirst(), (QList<QVariant>{false, false}));
    frame.setCheckedEnabled(true, true);
    QVERIFY(frame.getCheckedStatus());
    QVERIFY(!frame.screenAdjustCheckBox()->isEnabled());
    QCOMPARE(adjust.takeFirst(), (QList<QVariant>{true, false}));
    frame.setIsOnline(false);
    frame.setCheckedEnabled(false, false);
    QVERIFY(!frame.screenAdjustCheckBox()->isEnabled());
}

void TestColourPanels::restoreDefaults()
{
    SystemConfig *config = SystemConfigLoader::getInstance()->getSystemConfig();
    QVERIFY(config);
    config->setGlobalBrightnessValue(128);
    config->setGlobalGammaValue(24);
    RecordingWriter writer;
    ScreenConfig screen;
    ColorAdjustFrame frame;
    QCOMPARE(frame.gammaSpinBox()->value(), 2.4); // the default from the start
    showOnScreen(frame, writer, screen);
    frame.brightnessSlider()->setValue(10);
    frame.gammaSlider()->setValue(30);
    QTest::mouseClick(frame.restoreDefaultButton(), Qt::LeftButton);
    QCOMPARE(frame.brightnessSlider()->value(), 128);
    QCOMPARE(frame.gammaSpinBox()->value(), 2.4);
    QCOMPARE(screen.current->getGlobalBrightness(), 128);
    QCOMPARE(screen.current->getGamma(), 24);
    QCOMPARE(writer.names(), (QStringList{QStringLiteral("global"), QStringLiteral("gamma")}));
    QCOMPARE(writer.calls.at(1).values, QList<int>{24});
    // Setting the defaults takes the current values.
    frame.brightnessSlider()->setValue(90);
    QTest::mouseClick(frame.setDefaultButton(), Qt::LeftButton);
    QCOMPARE(config->getGlobalBrightnessValue(), 90);
    config->setGlobalBrightnessValue(128);
}

void TestColourPanels::rgbSingleAndSynchronous()
{
    RecordingWriter writer;
    ScreenConfig screen;
    CustomAdjustBrightness panel;
    panel.setWriter(&writer);
    panel.setCurrentScreenColorConfig(&screen.config);
    panel.setScreenuuid(QStringLiteral("{s}"));
    panel.show();
    for (auto colour : {CustomAdjustBrightness::Red, CustomAdjustBrightness::Green, CustomAdjustBrightness::Blue})
        QCOMPARE(panel.percentLabel(colour)->text(), QStringLiteral("100%"));
    QSignalSpy temperature(&panel, &CustomAdjustBrightness::signal_tempColorValue);

    // Offline: stored and reported, not sent.
    panel.slider(CustomAdjustBrightness::Green)->setValue(200);
    release(panel.slider(CustomAdjustBrightness::Green));
    QCOMPARE(screen.current->getGBrightness(), 200);
    QCOMPARE(screen.current->getRBrightness(), 254);
    QVERIFY(writer.calls.isEmpty());
    QCOMPARE(temperature.size(), 1);

    panel.setIsOnline(true);
    release(panel.slider(CustomAdjustBrightness::Green));
    QCOMPARE(writer.names(), QStringList{QStringLiteral("green")});
    QCOMPARE(writer.calls.first().values, QList<int>{200});

    writer.calls.clear();
    clickBox(panel.synchronousCheckBox());
    panel.slider(CustomAdjustBrightness::Red)->setValue(100);
    QCOMPARE(panel.slider(CustomAdjustBrightness::Green)->value(), 100);
    QCOMPARE(panel.spinBox(CustomAdjustBrightness::Blue)->value(), 100);
    release(panel.slider(CustomAdjustBrightness::Red));
    QCOMPARE(writer.names(), QStringList{QStringLiteral("rgb")});
    QCOMPARE(writer.calls.first().values, QList<int>{100});
    QCOMPARE(screen.current->getRBrightness(), 100);
    QCOMPARE(screen.current->getGBrightness(), 100);
    QCOMPARE(screen.current->getBBrightness(), 100);
    QCOMPARE(temperature.size(), 3);
}

// Boxes of a screen whose cards were not read show "---" over the box's
// start: left with Enter they write nothing; whatever is typed over them is
// written, the value they hold under "---" included (it changes no value).
void TestColourPanels::notReadBoxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("write");
    QTest::addColumn<int>("value");
    QTest::newRow("brightness left") << "brightness" << QString() << QString() << -1;
    QTest::newRow("brightness 0") << "brightness" << "0" << "global" << 0;
    QTest::newRow("brightness 90") << "brightness" << "90" << "global" << 90;
    QTest::newRow("gamma left") << "gamma" << QString() << QString() << -1;
    QTest::newRow("gamma 1.0") << "gamma" << "1.0" << "gamma" << 10;
    QTest::newRow("gamma 2.8") << "gamma" << "2.8" << "gamma" << 28;
    QTest::newRow("temperature left") << "temperature" << QString() << QString() << -1;
    // "up": the box's arrow key once, from the start the box holds under "---".
    QTest::newRow("brightness up") << "brightness" << "up" << "global" << 1;
    QTest::newRow("gamma up") << "gamma" << "up" << "gamma" << 11;
    QTest::newRow("red left") << "red" << QString() << QString() << -1;
    QTest::newRow("red 0") << "red" << "0" << "red" << 0;
    QTest::newRow("blue 77") << "blue" << "77" << "blue" << 77;
}

void TestColourPanels::notReadBoxes()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, write);
    QFETCH(int, value);
    RecordingWriter writer;
    ScreenConfig screen;
    QWidget window;
    auto *frame = new ColorAdjustFrame(&window);
    auto *rgb = new CustomAdjustBrightness(&window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(frame);
    layout->addWidget(rgb);
    auto setUp = [&](auto *panel) {
        panel->setWriter(&writer);
        panel->setCurrentScreenColorConfig(&screen.config);
        panel->setScreenuuid(QStringLiteral("{s}"));
        panel->setIsOnline(true);
    };
    setUp(frame);
    setUp(rgb);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    frame->showNotRead();
    rgb->showNotRead();
    const QMap<QString, QAbstractSpinBox *> boxes = {
        {QStringLiteral("brightness"), frame->brightnessSpinBox()},
        {QStringLiteral("gamma"), frame->gammaSpinBox()},
        {QStringLiteral("temperature"), frame->colorTempSpinBox()},
        {QStringLiteral("red"), rgb->spinBox(CustomAdjustBrightness::Red)},
        {QStringLiteral("blue"), rgb->spinBox(CustomAdjustBrightness::Blue)},
    };
    for (QAbstractSpinBox *each : boxes)
        QCOMPARE(each->text(), QStringLiteral("---"));
    QAbstractSpinBox *target = boxes.value(box);
    if (typed.isEmpty()) {
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Enter);
        QCOMPARE(target->text(), QStringLiteral("---"));
        QVERIFY2(writer.calls.isEmpty(), qPrintable(writer.names().join(QLatin1Char(' '))));
        return;
    }
    if (typed == QLatin1String("up")) {
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Up);
        QTest::keyClick(target, Qt::Key_Enter);
        QVERIFY(target->text() != QLatin1String("---"));
    } else {
        typeInto(target, typed);
        QCOMPARE(target->text(), typed);
    }
    QCOMPARE(writer.names(), QStringList{write});
    QCOMPARE(writer.calls.first().values, QList<int>{value});
}

void TestColourPanels::rgbProgramValuesAreNotCollapsed()
{
    RecordingWriter writer;
    CustomAdjustBrightness panel;
    panel.setWriter(&writer);
    panel.setIsOnline(true);
    clickBox(panel.synchronousCheckBox());
    panel.setRGBBrightnessFromColorTemp(254, 210, 110);
    QCOMPARE(panel.getRBrightness(), quint8(254));
    QCOMPARE(panel.getGBrightness(), quint8(210));
    QCOMPARE(panel.getBBrightness(), quint8(110));
    QCOMPARE(panel.percentLabel(CustomAdjustBrightness::Blue)->text(), QStringLiteral("43%"));
    ColorParam param;
    param.redBrightness = 1;
    param.greenBrightness = 2;
    param.blueBrightness = 3;
    panel.updateData(QStringLiteral("0-0"), cardData(QStringLiteral("0-0"), param));
    QCOMPARE(panel.getRBrightness(), quint8(1));
    QCOMPARE(panel.getGBrightness(), quint8(2));
    QCOMPARE(panel.getBBrightness(), quint8(3));
    QVERIFY(writer.calls.isEmpty());
}

namespace {

enum class KeptPanel { Temperature, Red, AllThree, Gain };

} // namespace

Q_DECLARE_METATYPE(KeptPanel)

void TestColourPanels::writeNotTakenIsKept_data()
{
    QTest::addColumn<KeptPanel>("kind");
    QTest::addColumn<bool>("refused"); // else written while the cards are read
    QTest::newRow("temperature refused") << KeptPanel::Temperature << true;
    QTest::newRow("temperature while reading") << KeptPanel::Temperature << false;
    QTest::newRow("red refused") << KeptPanel::Red << true;
    QTest::newRow("all three while reading") << KeptPanel::AllThree << false;
    QTest::newRow("gain refused") << KeptPanel::Gain << true;
    QTest::newRow("gain while reading") << KeptPanel::Gain << false;
}

// A write the cards did not take is shown over the cards' values and goes
// again, with the same values, once they can take it; then the cards' values
// are shown as they come.
void TestColourPanels::writeNotTakenIsKept()
{
    QFETCH(KeptPanel, kind);
    QFETCH(bool, refused);
    const int chip = gainChip(6);
    QVERIFY(chip >= 0);
    const QString key = QStringLiteral("0-0");
    ColorParam held;
    held.chipType = chip;
    held.redBrightness = 240;
    held.greenBrightness = 230;
    held.blueBrightness = 220;
    CurrentGainInfo defaults;
    defaults.chipType = chip;
    DeviceDataAdapter::GetDefaultGainValue(&defaults);
    held.redGain = held.greenGain = held.blueGain = quint16(defaults.redGain);

    RecordingWriter writer;
    ScreenConfig screen;
    ColorAdjustFrame temperature;
    CustomAdjustBrightness colours;
    CustomAdjustGain gain;
    QList<ColourPanelBase *> panels{&temperature, &colours, &gain};
    for (ColourPanelBase *panel : panels) {
        panel->setWriter(&writer);
        panel->setIsOnline(true);
        panel->show();
    }
    temperature.setCurrentScreenColorConfig(&screen.config);
    temperature.setScreenuuid(QStringLiteral("{s}"));
    colours.setCurrentScreenColorConfig(&screen.config);
    colours.setScreenuuid(QStringLiteral("{s}"));
    gain.updateData(key, cardData(key, held));

    writer.refuse = refused;
    writer.reading = !refused;
    // What is shown for the kept write, and what it sends.
    QList<int> shown;
    RecordingWriter::Call sent;
    switch (kind) {
    case KeptPanel::Temperature:
        typeInto(temperature.colorTempSpinBox(), QStringLiteral("5000"));
        shown = {5000};
        sent = {QStringLiteral("temp"),
                {5000, temperature.computedRed(), temperature.computedGreen(), temperature.computedBlue()}};
        break;
    case KeptPanel::Red:
        typeInto(colours.spinBox(CustomAdjustBrightness::Red), QStringLiteral("150"));
        shown = {150, 230, 220};
        sent = {QStringLiteral("red"), {150}};
        break;
    case KeptPanel::AllThree:
        clickBox(colours.synchronousCheckBox());
        typeInto(colours.spinBox(CustomAdjustBrightness::Green), QStringLiteral("120"));
        shown = {120, 120, 120};
        sent = {QStringLiteral("rgb"), {120}};
        break;
    case KeptPanel::Gain: {
        gain.slider(CustomAdjustGain::Red)->setValue(1);
        release(gain.slider(CustomAdjustGain::Red));
        shown = {1, defaults.greenStep, defaults.blueStep};
        CurrentGainInfo expected;
        expected.chipType = chip;
        expected.redStep = 1;
        expected.greenStep = defaults.greenStep;
        expected.blueStep = defaults.blueStep;
        DeviceDataAdapter::getChipGainValue(&expected);
        sent = {QStringLiteral("gain"), {expected.redGain, expected.greenGain, expected.blueGain}};
        break;
    }
    }
    QVERIFY(!writer.calls.isEmpty());
    QCOMPARE(writer.calls.last().name, sent.name);
    QCOMPARE(writer.calls.last().values, sent.values);
    ColourPanelBase *panel = kind == KeptPanel::Temperature ? static_cast<ColourPanelBase *>(&temperature)
                             : kind == KeptPanel::Gain      ? static_cast<ColourPanelBase *>(&gain)
                                                            : static_cast<ColourPanelBase *>(&colours);
    QVERIFY(panel->hasKeptWrites());
    const auto current = [&] {
        switch (kind) {
        case KeptPanel::Temperature:
            return QList<int>{temperature.colorTempSpinBox()->value()};
        case KeptPanel::Gain:
            return QList<int>{gain.getRGain(), gain.getGGain(), gain.getBGain()};
        default:
            return QList<int>{colours.spinBox(CustomAdjustBrightness::Red)->value(),
                              colours.spinBox(CustomAdjustBrightness::Green)->value(),
                              colours.spinBox(CustomAdjustBrightness::Blue)->value()};
        }
    };
    // The cards report what they held: the kept value stays shown.
    temperature.updateData(key, cardData(key, held));
    colours.updateData(key, cardData(key, held));
    gain.updateData(key, cardData(key, held));
    QCOMPARE(current(), shown);
    // Still not taken: kept.
    writer.calls.clear();
    QVERIFY(!panel->writeKeptWrites());
    QCOMPARE(writer.calls.size(), 1);
    // Taken: the same write, then nothing kept.
    writer.refuse = false;
    writer.reading = false;
    writer.calls.clear();
    QVERIFY(panel->writeKeptWrites());
    QCOMPARE(writer.calls.size(), 1);
    QCOMPARE(writer.calls.first().name, sent.name);
    QCOMPARE(writer.calls.first().values, sent.values);
    QVERIFY(!panel->hasKeptWrites());
    writer.calls.clear();
    QVERIFY(panel->writeKeptWrites());
    QVERIFY(writer.calls.isEmpty());
    // Offline nothing waits.
    writer.refuse = true;
    if (kind == KeptPanel::Temperature)
        typeInto(temperature.colorTempSpinBox(), QStringLiteral("6000"));
    else if (kind == KeptPanel::Gain)
        release(gain.slider(CustomAdjustGain::Green));
    else
        typeInto(colours.spinBox(CustomAdjustBrightness::Blue), QStringLiteral("100"));
    QVERIFY(panel->hasKeptWrites());
    panel->setIsOnline(false);
    QVERIFY(!panel->hasKeptWrites());
}

void TestColourPanels::gainStepsAndWrites()
{
    const int chip = gainChip(6);
    QVERIFY(chip >= 0);
    CurrentGainInfo defaults;
    defaults.chipType = chip;
    DeviceDataAdapter::GetDefaultGainValue(&defaults);

    RecordingWriter writer;
    CustomAdjustGain panel;
    panel.setWriter(&writer);
    panel.show();
    // No card shown yet: the chip is unknown and a release writes nothing.
    panel.setIsOnline(true);
    release(panel.slider(CustomAdjustGain::Green));
    QVERIFY(writer.calls.isEmpty());

    ColorParam param;
    param.chipType = chip;
    param.redGain = param.greenGain = param.blueGain = quint16(defaults.redGain);
    panel.updateData(QStringLiteral("0-0"), cardData(QStringLiteral("0-0"), param));
    for (auto colour : {CustomAdjustGain::Red, CustomAdjustGain::Green, CustomAdjustGain::Blue}) {
        QCOMPARE(panel.slider(colour)->maximum(), defaults.stepCount - 1);
        QCOMPARE(panel.slider(colour)->value(), defaults.redStep);
    }
    QVERIFY(writer.calls.isEmpty());

    panel.slider(CustomAdjustGain::Red)->setValue(1);
    panel.slider(CustomAdjustGain::Green)->setValue(2);
    release(panel.slider(CustomAdjustGain::Green));
    CurrentGainInfo expected;
    expected.chipType = chip;
    expected.redStep = 1;
    expected.greenStep = 2;
    expected.blueStep = defaults.blueStep;
    DeviceDataAdapter::getChipGainValue(&expected);
    QCOMPARE(writer.names(), QStringList{QStringLiteral("gain")});
    QCOMPARE(writer.calls.first().values, (QList<int>{expected.redGain, expected.greenGain, expected.blueGain}));
    // Shown with two decimals.
    QCOMPARE(panel.gainDisplay(CustomAdjustGain::Green)->value(), qRound(expected.greenCurrent * 10000.0) / 100.0);

    // Synchronous: one slider moves all three.
    clickBox(panel.synchronousCheckBox());
    panel.slider(CustomAdjustGain::Red)->setValue(5);
    QCOMPARE(panel.getGGain(), quint16(5));
    QCOMPARE(panel.getBGain(), quint16(5));
    QCOMPARE(panel.gainDisplay(CustomAdjustGain::Blue)->value(), panel.gainDisplay(CustomAdjustGain::Red)->value());

    // Reset: nothing offline, the default step for all three online.
    writer.calls.clear();
    panel.setIsOnline(false);
    QTest::mouseClick(panel.resetButton(), Qt::LeftButton);
    QVERIFY(writer.calls.isEmpty());
    QCOMPARE(panel.getRGain(), quint16(5));
    panel.setIsOnline(true);
    QTest::mouseClick(panel.resetButton(), Qt::LeftButton);
    QCOMPARE(panel.getRGain(), quint16(defaults.redStep));
    QCOMPARE(panel.getBGain(), quint16(defaults.redStep));
    QCOMPARE(writer.calls.first().values, (QList<int>{defaults.redGain, defaults.redGain, defaults.redGain}));
}

void TestColourPanels::displayModeSwitches()
{
    RecordingWriter writer;
    AdjustRecvingParam panel;
    panel.setWriter(&writer);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QVERIFY(!panel.levelSlider()->isVisible());
    // Offline: the boxes change and the row follows, nothing is sent.
    clickBox(panel.bitCheckBox());
    QVERIFY(panel.bitCheckBox()->isChecked());
    QVERIFY(writer.calls.isEmpty());

    panel.setIsOnline(true);
    clickBox(panel.bitCheckBox());
    QCOMPARE(writer.names(), QStringList{QStringLiteral("bit")});
    QCOMPARE(writer.calls.first().values, QList<int>{0});
    QCOMPARE(writer.targetCalls, 1);

    writer.calls.clear();
    QSignalSpy enabled(&panel, &AdjustRecvingParam::signal_zedadUzarEnabled);
    clickBox(panel.zedadUzarCheckBox());
    QVERIFY(panel.levelSlider()->isVisible());
    QCOMPARE(enabled.takeFirst().at(0).toBool(), true);
    QCOMPARE(writer.names(), QStringList{QStringLiteral("zedad")});
    QCOMPARE(writer.calls.first().values, (QList<int>{1, 0}));

    // Moving the level sends nothing; the release does.
    panel.levelSlider()->setValue(-3);
    QCOMPARE(panel.levelSpinBox()->value(), -3);
    QCOMPARE(writer.calls.size(), 1);
    release(panel.levelSlider());
    QCOMPARE(writer.calls.last().values, (QList<int>{1, -3}));
    typeInto(panel.levelSpinBox(), QStringLiteral("4"));
    QCOMPARE(panel.levelSlider()->value(), 4);
    QCOMPARE(writer.calls.last().values, (QList<int>{1, 4}));

    clickBox(panel.zedadUzarCheckBox());
    QVERIFY(!panel.levelSlider()->isVisible());
    QCOMPARE(enabled.takeFirst().at(0).toBool(), false);
    QCOMPARE(writer.calls.last().values, (QList<int>{0, 4})); // off still carries the level
}

// A brightness whose write was reported failed stays shown, marked, over
// the card as read before it, also after another screen was shown, and is
// not written again by itself; the next read of the card settles it: where
// the card did not take it, page and entry show the card's value.
void TestColourPanels::unansweredWriteStaysWithItsScreen()
{
    RecordingWriter writer;
    ScreenConfig screen;
    ColorAdjustFrame frame;
    showOnScreen(frame, writer, screen);
    const QString key = QStringLiteral("0-0");
    ColorParam before;
    before.globalBrightness = 90;
    before.gamma = 22;
    frame.updateData(key, cardData(key, before));
    QCOMPARE(frame.brightnessSpinBox()->value(), 90);
    const auto marked = [&frame] {
        return frame.brightnessSpinBox()->property(ColourPanelBase::UnconfirmedProperty).toBool();
    };
    QVERIFY(!marked());

    // Written while a read of the cards runs, which would keep a write
    // whose report did not come yet to write it again.
    writer.reading = true;
    writer.during = [&frame] { frame.writeUnanswered(); };
    typeInto(frame.brightnessSpinBox(), QStringLiteral("60"));
    writer.during = nullptr;
    writer.reading = false;
    frame.setFocus();
    QCOMPARE(writer.names(), QStringList{QStringLiteral("global")});
    QCOMPARE(screen.current->getGlobalBrightness(), 60);
    QVERIFY(marked());
    QVERIFY(!frame.brightnessSpinBox()->toolTip().isEmpty());
    // The card as read before the write does not replace it.
    frame.updateData(key, cardData(key, before));
    QCOMPARE(frame.brightnessSpinBox()->value(), 60);
    QVERIFY(marked());
    // Not kept to be written again.
    QVERIFY(!frame.hasKeptWrites());
    QVERIFY(frame.writeKeptWrites());
    QCOMPARE(writer.calls.size(), 1);

    // Another screen shows its own card, unmarked; back again, the value
    // asked for is shown as before.
    frame.setScreenuuid(QStringLiteral("{o}"));
    ColorParam other = before;
    other.globalBrightness = 120;
    frame.updateData(key, cardData(key, other));
    QCOMPARE(frame.brightnessSpinBox()->value(), 120);
    QVERIFY(!marked());
    frame.setScreenuuid(QStringLiteral("{s}"));
    QVERIFY(!frame.settleDue()); // no read of the cards since
    frame.updateData(key, cardData(key, before));
    QCOMPARE(frame.brightnessSpinBox()->value(), 60);
    QVERIFY(marked());

    // Read again: the card kept its 90.
    const QList<ColourPanelBase::Settled> settled = frame.settleUnconfirmed(key, cardData(key, before));
    QCOMPARE(settled.size(), 1);
    QCOMPARE(int(settled.first().written), int(ColourPanelBase::WrittenBrightness));
    QVERIFY(!settled.first().took);
    frame.updateData(key, cardData(key, before));
    QCOMPARE(frame.brightnessSpinBox()->value(), 90);
    QCOMPARE(screen.current->getGlobalBrightness(), 90);
    QVERIFY(!marked());
    QCOMPARE(writer.calls.size(), 1);

    // Read while another screen was shown: settled as that screen is shown again.
    writer.during = [&frame] { frame.writeUnanswered(); };
    typeInto(frame.brightnessSpinBox(), QStringLiteral("70"));
    writer.during = nullptr;
    frame.setFocus();
    QVERIFY(marked());
    frame.setScreenuuid(QStringLiteral("{o}"));
    frame.cardsReadAgain();
    frame.setScreenuuid(QStringLiteral("{s}"));
    QVERIFY(frame.settleDue());
    ColorParam took = before;
    took.globalBrightness = 70;
    const QList<ColourPanelBase::Settled> later = frame.settleUnconfirmed(key, cardData(key, took));
    QCOMPARE(later.size(), 1);
    QVERIFY(later.first().took);
    QVERIFY(!frame.settleDue());
    QCOMPARE(screen.current->getGlobalBrightness(), 70);
    QVERIFY(!marked());

    // The entry took another value meanwhile (the project opened again from
    // its file): the value asked for before is no longer what it holds.
    writer.during = [&frame] { frame.writeUnanswered(); };
    typeInto(frame.brightnessSpinBox(), QStringLiteral("80"));
    writer.during = nullptr;
    frame.setFocus();
    frame.setScreenuuid(QStringLiteral("{o}"));
    screen.current->setGlobalBrightness(33);
    frame.setScreenuuid(QStringLiteral("{s}"));
    frame.updateData(key, cardData(key, took));
    QCOMPARE(frame.brightnessSpinBox()->value(), 70);
    QVERIFY(!marked());
}

// How a box's text is drawn: the font of the line inside it and its colour.
struct Drawn
{
    bool italic;
    QString family;
    QColor colour;
    bool operator==(const Drawn &o) const { return italic == o.italic && family == o.family && colour == o.colour; }
};

Drawn drawnOf(QAbstractSpinBox *box)
{
    QLineEdit *edit = box->findChild<QLineEdit *>();
    box->ensurePolished();
    edit->ensurePolished();
    return {edit->font().italic(), edit->font().family(), edit->palette().color(QPalette::Text)};
}

void TestColourPanels::confirmedValueLosesTheMark_data()
{
    QTest::addColumn<bool>("gamma");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("held"); // what the card holds once read again: the value typed

    QTest::newRow("brightness") << false << QStringLiteral("60") << 60;
    QTest::newRow("gamma") << true << QStringLiteral("2.2") << 22;
}

// A value the cards did not confirm is drawn apart (orange, italic); once
// the cards are read to hold it, its box is drawn as every confirmed value
// is, in the page's upright font and colour, not left italic.
void TestColourPanels::confirmedValueLosesTheMark()
{
    QFETCH(bool, gamma);
    QFETCH(QString, typed);
    QFETCH(int, held);
    RecordingWriter writer;
    ScreenConfig screen;
    ColorAdjustFrame frame;
    showOnScreen(frame, writer, screen);
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    const QString key = QStringLiteral("0-0");
    ColorParam before;
    before.globalBrightness = 90;
    before.gamma = 10;
    frame.updateData(key, cardData(key, before));
    QAbstractSpinBox *box = gamma ? static_cast<QAbstractSpinBox *>(frame.gammaSpinBox())
                                  : static_cast<QAbstractSpinBox *>(frame.brightnessSpinBox());
    const Drawn confirmed = drawnOf(box);
    QVERIFY(!confirmed.italic);

    writer.during = [&frame] { frame.writeUnanswered(); };
    typeInto(box, typed);
    writer.during = nullptr;
    frame.setFocus();
    QVERIFY(box->property(ColourPanelBase::UnconfirmedProperty).toBool());
    const Drawn unconfirmed = drawnOf(box);
    QVERIFY(unconfirmed.italic);
    QVERIFY(unconfirmed.colour != confirmed.colour);

    frame.cardsReadAgain();
    ColorParam took = before;
    (gamma ? took.gamma : took.globalBrightness) = held;
    const QList<ColourPanelBase::Settled> settled = frame.settleUnconfirmed(key, cardData(key, took));
    QCOMPARE(settled.size(), 1);
    QVERIFY(settled.first().took);
    frame.updateData(key, cardData(key, took));
    QVERIFY(!box->property(ColourPanelBase::UnconfirmedProperty).toBool());
    const Drawn after = drawnOf(box);
    QCOMPARE(after.italic, confirmed.italic);
    QCOMPARE(after.family, confirmed.family);
    QCOMPARE(after.colour, confirmed.colour);
    QVERIFY(box->toolTip().isEmpty());
}

QTEST_MAIN(TestColourPanels)
#include "tst_colourpanels.moc"
