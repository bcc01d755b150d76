// A colour write on a screen whose controller does not answer in time, as
// a user meets it through the window, with the real DeviceServer and a
// simulated controller in a private network namespace. The controller
// either keeps its answers back and sends them late (the card took the
// value), or loses the write (the card keeps its value of before). Either
// way the write is reported failed once, the page keeps showing the value
// asked for, marked as not confirmed, the screen's entry holds the same,
// and nothing writes it again by itself. The next read of the cards shows
// what they hold: the page, the entry and the card then agree, and the
// status line says whether the card took the value.
#include "onlineprogram.h"
#include "carddecoder.h"

#include "colour/coloradjustframe.h"
#include "colour/colourtab.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/devicearea.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "inputcontrols.h"
#include "kvtabwidget.h"
#include "projectrecords.h"
#include "simcontroller.h"

#include <QLabel>
#include <QtTest>

#include <atomic>

namespace {

constexpr quint8 Receiver = CardDecoder::ReceivingCard;
constexpr quint32 CardBlock = CardDecoder::ParameterBlock; // gamma at +0, global brightness at +1

// What the cards hold at the start of every row: gamma 2.2, brightness 90.
constexpr int HeldGamma = 22;
constexpr int HeldBrightness = 90;

enum class Control { BrightnessTyped, BrightnessSliderStep, GammaTyped };
enum class Answer { Late, Lost };

struct Values
{
    int brightness;
    int gamma; // tenths
    bool operator==(const Values &o) const { return brightness == o.brightness && gamma == o.gamma; }
};

char *toString(const Values &v)
{
    return QTest::toString(QStringLiteral("brightness %1, gamma %2").arg(v.brightness).arg(v.gamma));
}

} // namespace

Q_DECLARE_METATYPE(Control)
Q_DECLARE_METATYPE(Answer)

class TestColourUnansweredE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void unansweredWriteSettledByTheNextRead_data();
    void unansweredWriteSettledByTheNextRead();

private:
    MainWindow *window() const { return m_program.window(); }
    ScreenEditorArea *editor() const { return dynamic_cast<ScreenEditorArea *>(window()->editorArea()); }
    ColourTab *colour() const { return window()->findChild<ColourTab *>(); }
    SimEngine *sim() const { return m_program.controller()->engine(); }
    Values shown() const;
    Values onCard() const;
    // The screen's entry's value of what the row writes.
    int entry(bool brightness) const;
    QString status() const { return window()->statusLabel()->text(); }
    // The device page's refresh, as a user presses it: the cards are read.
    void readTheCards();
    void setCards(const Values &v);

    OnlineProgram m_program;
    // Writes of the brightness and of the gamma the cards got (a screen's
    // write reaches them as one broadcast or card by card).
    std::atomic<int> m_brightnessWrites{0};
    std::atomic<int> m_gammaWrites{0};
};

void TestColourUnansweredE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController());
    sim()->addWriteObserver([this](const SimFrame &f) {
        if (f.deviceType != Receiver || (f.port != 0 && f.port != 0xFF) || (f.card != 0 && f.card != 0xFFFF))
            return;
        if (f.address == CardBlock + 1)
            ++m_brightnessWrites;
        else if (f.address == CardBlock)
            ++m_gammaWrites;
    });
    for (int port = 0; port < 2; ++port)
        sim()->setMemory(Receiver, 0, quint8(port), 0, CardBlock,
                         receivingCardBlock(QByteArray(1, char(HeldGamma)) + QByteArray(1, char(HeldBrightness))));
    QVERIFY(m_program.openStartPage());
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Unanswered"), 2, 1));
    auto *area = window()->findChild<MainWindowDevices *>();
    QVERIFY(area && !area->currentDevices().isEmpty());
    UserDriving::addCabinetsOnOutputs(window(), UserDriving::sendingCard(window(), 0), 2);
}

void TestColourUnansweredE2E::cleanupTestCase()
{
    if (m_program.controller()) {
        sim()->clearFaults();
        sim()->releaseHeld();
    }
    m_program.stop();
}

void TestColourUnansweredE2E::cleanup()
{
    sim()->clearFaults();
    sim()->releaseHeld();
}

Values TestColourUnansweredE2E::shown() const
{
    ColorAdjustFrame *panel = colour()->colourPanel();
    return {panel->brightnessSpinBox()->value(), int(qRound(panel->gammaSpinBox()->value() * 10))};
}

Values TestColourUnansweredE2E::onCard() const
{
    const QByteArray held = sim()->memory(Receiver, 0, 0, 0, CardBlock, 2);
    return {int(quint8(held.at(1))), int(quint8(held.at(0)))};
}

int TestColourUnansweredE2E::entry(bool brightness) const
{
    const QString uuid = editor()->currentView()->scene()->getSceneUuid().toString();
    for (const ColorParamConfig *each : colour()->screenColorConfig()->getColorParams()) {
        if (each && each->getUuidText() == uuid)
            return brightness ? each->getGlobalBrightness() : each->getGamma();
    }
    return -1;
}

void TestColourUnansweredE2E::setCards(const Values &v)
{
    for (int port = 0; port < 2; ++port)
        sim()->setMemory(Receiver, 0, quint8(port), 0, CardBlock,
                         QByteArray(1, char(v.gamma)) + QByteArray(1, char(v.brightness)));
}

void TestColourUnansweredE2E::readTheCards()
{
    window()->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    QTest::mouseClick(window()->toolTabs()->devicePage()->refreshButton(), Qt::LeftButton);
    QVERIFY(DeviceDataAdapter::getInstance()->isReadingBack());
    WAIT_VERIFY_WITH_TIMEOUT(!DeviceDataAdapter::getInstance()->isReadingBack(), 30000);
    window()->rightTabWidget()->setCurrentIndex(1);
}

void TestColourUnansweredE2E::unansweredWriteSettledByTheNextRead_data()
{
    QTest::addColumn<Control>("control");
    QTest::addColumn<Answer>("answer");
    QTest::newRow("brightness typed, answer late") << Control::BrightnessTyped << Answer::Late;
    QTest::newRow("brightness slider step, answer late") << Control::BrightnessSliderStep << Answer::Late;
    QTest::newRow("gamma typed, answer late") << Control::GammaTyped << Answer::Late;
    QTest::newRow("brightness typed, write lost") << Control::BrightnessTyped << Answer::Lost;
    QTest::newRow("brightness slider step, write lost") << Control::BrightnessSliderStep << Answer::Lost;
    QTest::newRow("gamma typed, write lost") << Control::GammaTyped << Answer::Lost;
}

void TestColourUnansweredE2E::unansweredWriteSettledByTheNextRead()
{
    QFETCH(Control, control);
    QFETCH(Answer, answer);
    const Values before{HeldBrightness, HeldGamma};
    setCards(before);
    readTheCards();
    if (QTest::currentTestFailed())
        return;
    WAIT_COMPARE_WITH_TIMEOUT(shown(), before, 20000);

    ColorAdjustFrame *panel = colour()->colourPanel();
    const bool brightness = control != Control::GammaTyped;
    QWidget *box = brightness ? static_cast<QWidget *>(panel->brightnessSpinBox())
                              : static_cast<QWidget *>(panel->gammaSpinBox());
    QVERIFY(!box->property(ColorAdjustFrame::UnconfirmedProperty).toBool());
    // A slider's page step is a tenth of the brightness's range of 0 to 255.
    const Values asked = control == Control::BrightnessTyped        ? Values{60, before.gamma}
                         : control == Control::BrightnessSliderStep ? Values{before.brightness - 10, before.gamma}
                                                                    : Values{before.brightness, 28};
    QCOMPARE(panel->brightnessSlider()->pageStep(), 10);

    // The controller keeps every answer back (it still takes the writes),
    // or answers nothing and loses the write.
    sim()->setPersistentFault(SimFault{answer == Answer::Late ? SimFault::Hold : SimFault::Silent, 0});
    m_brightnessWrites = 0;
    m_gammaWrites = 0;
    window()->statusLabel()->clear();
    switch (control) {
    case Control::BrightnessTyped:
        UserDriving::typeInto(panel->brightnessSpinBox(), QString::number(asked.brightness));
        break;
    case Control::BrightnessSliderStep:
        panel->brightnessSlider()->setFocus();
        QTest::keyClick(panel->brightnessSlider(), Qt::Key_PageDown);
        QTest::mouseRelease(panel->brightnessSlider(), Qt::LeftButton, {}, QPoint(2, 2));
        break;
    case Control::GammaTyped:
        UserDriving::typeInto(panel->gammaSpinBox(), QString::number(asked.gamma / 10.0, 'f', 1));
        break;
    }
    window()->screenTabWidget()->setFocus();
    const QString failed = brightness ? QStringLiteral("设置全局亮度-失败！") : QStringLiteral("设置Gamma-失败！");
    const QString succeeded = brightness ? QStringLiteral("设置全局亮度-成功！") : QStringLiteral("设置Gamma-成功！");
    WAIT_COMPARE_WITH_TIMEOUT(status(), failed, 30000);
    std::atomic<int> &writes = brightness ? m_brightnessWrites : m_gammaWrites;
    QCOMPARE(writes.load(), 1);

    // The page shows what the user asked for, marked, as the entry holds it.
    QCOMPARE(shown(), asked);
    const bool marked = box->property(ColorAdjustFrame::UnconfirmedProperty).toBool() && !box->toolTip().isEmpty();
    QCOMPARE(entry(brightness), brightness ? asked.brightness : asked.gamma);
    QCOMPARE(onCard(), asked);
    if (answer == Answer::Lost)
        setCards(before);

    // Answering again, the controller sends what it kept back; the cards
    // are looked at again (the page's own refresh of the cabinets comes too).
    sim()->clearFaults();
    sim()->releaseHeld();
    window()->statusLabel()->clear();
    readTheCards();
    if (QTest::currentTestFailed())
        return;
    const Values held = answer == Answer::Late ? asked : before;
    QCOMPARE(onCard(), held);
    WAIT_COMPARE_WITH_TIMEOUT(shown(), held, 20000);
    QCOMPARE(entry(brightness), brightness ? held.brightness : held.gamma);
    QVERIFY(!box->property(ColorAdjustFrame::UnconfirmedProperty).toBool());
    QCOMPARE(status(), answer == Answer::Late ? succeeded : failed);
    // Nothing wrote the value again by itself: one write, one report.
    QCOMPARE(writes.load(), 1);
    QCOMPARE(onCard(), held);
    QVERIFY2(marked, "the value asked for was marked as not confirmed while no answer had come");
}

QTEST_MAIN(TestColourUnansweredE2E)
#include "test_colourunanswered_e2e.moc"
