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
#include "colour/customadjustbrightness.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/devicearea.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "mainwindow/tabs/screenbrightnessadjustdialog.h"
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
// Gamma at +0, global brightness at +1, red at +2, green at +3, blue at +4.
constexpr quint32 CardBlock = CardDecoder::ParameterBlock;

// What the cards hold at the start of every row: gamma 2.2, brightness 90,
// red 200, green 210, blue 220.
const QByteArray Held = QByteArray::fromHex("165ac8d2dc");

// The device page's brightness dialog writes the screen's entry too; the
// colour page then shows what became of it.
enum class Control { BrightnessTyped, BrightnessSliderStep, GammaTyped, RedTyped, DialogTyped };
enum class Answer { Late, Lost };

// Where a control's value lies in the card's block, what the user asks for
// and how the status line names the write.
struct Written
{
    int offset;
    int asked;
    const char *operation;
};

Written writtenBy(Control control)
{
    switch (control) {
    case Control::BrightnessTyped: return {1, 60, "设置全局亮度"};
    // A slider's page step is a tenth of the brightness's range of 0 to 255.
    case Control::BrightnessSliderStep: return {1, 90 - 10, "设置全局亮度"};
    case Control::GammaTyped: return {0, 28, "设置Gamma"};
    case Control::RedTyped: return {2, 150, "设置红色亮度"};
    case Control::DialogTyped: return {1, 45, "设置全局亮度"};
    }
    return {0, 0, ""};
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
    // The box of the control, and what it shows as a number.
    QAbstractSpinBox *box(Control control) const;
    int shown(Control control) const;
    int onCard(int offset) const { return int(quint8(sim()->memory(Receiver, 0, 0, 0, CardBlock + offset, 1).at(0))); }
    // The screen's entry's value of what the control writes.
    int entry(Control control) const;
    QString status() const { return window()->statusLabel()->text(); }
    // The device page's refresh, as a user presses it: the cards are read.
    void readTheCards();
    void setCards(const QByteArray &block);
    // The user's change through the control.
    void act(Control control, int asked);

    OnlineProgram m_program;
    // Writes the cards got at each offset of the block (a screen's write
    // reaches them as one broadcast or card by card).
    std::atomic<int> m_writes[5] = {{0}, {0}, {0}, {0}, {0}};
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
        if (f.address >= CardBlock && f.address < CardBlock + 5)
            ++m_writes[f.address - CardBlock];
    });
    for (int port = 0; port < 2; ++port)
        sim()->setMemory(Receiver, 0, quint8(port), 0, CardBlock, receivingCardBlock(Held));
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

QAbstractSpinBox *TestColourUnansweredE2E::box(Control control) const
{
    ColorAdjustFrame *panel = colour()->colourPanel();
    switch (control) {
    case Control::BrightnessTyped:
    case Control::BrightnessSliderStep:
    case Control::DialogTyped: return panel->brightnessSpinBox();
    case Control::GammaTyped: return panel->gammaSpinBox();
    case Control::RedTyped: return colour()->brightnessPanel()->spinBox(CustomAdjustBrightness::Red);
    }
    return nullptr;
}

int TestColourUnansweredE2E::shown(Control control) const
{
    if (control == Control::GammaTyped)
        return int(qRound(colour()->colourPanel()->gammaSpinBox()->value() * 10));
    return static_cast<QSpinBox *>(box(control))->value();
}

int TestColourUnansweredE2E::entry(Control control) const
{
    const QString uuid = editor()->currentView()->scene()->getSceneUuid().toString();
    for (const ColorParamConfig *each : colour()->screenColorConfig()->getColorParams()) {
        if (!each || each->getUuidText() != uuid)
            continue;
        return control == Control::GammaTyped ? each->getGamma()
               : control == Control::RedTyped ? each->getRBrightness()
                                              : each->getGlobalBrightness();
    }
    return -1;
}

void TestColourUnansweredE2E::setCards(const QByteArray &block)
{
    for (int port = 0; port < 2; ++port)
        sim()->setMemory(Receiver, 0, quint8(port), 0, CardBlock, block);
}

void TestColourUnansweredE2E::readTheCards()
{
    window()->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    QTest::mouseClick(window()->toolTabs()->devicePage()->refreshButton(), Qt::LeftButton);
    QVERIFY(DeviceDataAdapter::getInstance()->isReadingBack());
    WAIT_VERIFY_WITH_TIMEOUT(!DeviceDataAdapter::getInstance()->isReadingBack(), 30000);
    window()->rightTabWidget()->setCurrentIndex(1);
}

void TestColourUnansweredE2E::act(Control control, int asked)
{
    ColorAdjustFrame *panel = colour()->colourPanel();
    switch (control) {
    case Control::BrightnessTyped:
        UserDriving::typeInto(panel->brightnessSpinBox(), QString::number(asked));
        break;
    case Control::BrightnessSliderStep:
        QCOMPARE(panel->brightnessSlider()->pageStep(), 10);
        panel->brightnessSlider()->setFocus();
        QTest::keyClick(panel->brightnessSlider(), Qt::Key_PageDown);
        QTest::mouseRelease(panel->brightnessSlider(), Qt::LeftButton, {}, QPoint(2, 2));
        break;
    case Control::GammaTyped:
        UserDriving::typeInto(panel->gammaSpinBox(), QString::number(asked / 10.0, 'f', 1));
        break;
    case Control::RedTyped: {
        // The custom colour temperature's rows, one colour at a time.
        CustomAdjustBrightness *colours = colour()->brightnessPanel();
        if (!colours->isVisible())
            QTest::mouseClick(panel->customColorTempButton(), Qt::LeftButton);
        WAIT_VERIFY(colours->isVisible());
        if (colours->getIsSynchronous())
            QTest::mouseClick(colours->synchronousCheckBox(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(6, colours->synchronousCheckBox()->height() / 2));
        QVERIFY(!colours->getIsSynchronous());
        UserDriving::typeInto(colours->spinBox(CustomAdjustBrightness::Red), QString::number(asked));
        break;
    }
    case Control::DialogTyped: {
        window()->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
        DeviceToolWidget *tools = window()->toolTabs()->devicePage();
        QTest::mouseClick(tools->brightnessButton(), Qt::LeftButton);
        ScreenBrightnessAdjustDialog *dialog = tools->brightnessDialog();
        WAIT_VERIFY(dialog->isVisible());
        UserDriving::typeInto(dialog->spinBox(), QString::number(asked));
        QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
        window()->rightTabWidget()->setCurrentIndex(1);
        break;
    }
    }
    window()->screenTabWidget()->setFocus();
}

void TestColourUnansweredE2E::unansweredWriteSettledByTheNextRead_data()
{
    QTest::addColumn<Control>("control");
    QTest::addColumn<Answer>("answer");
    QTest::newRow("brightness typed, answer late") << Control::BrightnessTyped << Answer::Late;
    QTest::newRow("brightness slider step, answer late") << Control::BrightnessSliderStep << Answer::Late;
    QTest::newRow("gamma typed, answer late") << Control::GammaTyped << Answer::Late;
    QTest::newRow("red typed, answer late") << Control::RedTyped << Answer::Late;
    QTest::newRow("brightness dialog, answer late") << Control::DialogTyped << Answer::Late;
    QTest::newRow("brightness typed, write lost") << Control::BrightnessTyped << Answer::Lost;
    QTest::newRow("brightness slider step, write lost") << Control::BrightnessSliderStep << Answer::Lost;
    QTest::newRow("gamma typed, write lost") << Control::GammaTyped << Answer::Lost;
    QTest::newRow("red typed, write lost") << Control::RedTyped << Answer::Lost;
    QTest::newRow("brightness dialog, write lost") << Control::DialogTyped << Answer::Lost;
}

void TestColourUnansweredE2E::unansweredWriteSettledByTheNextRead()
{
    QFETCH(Control, control);
    QFETCH(Answer, answer);
    const Written written = writtenBy(control);
    const int before = int(quint8(Held.at(written.offset)));
    setCards(Held);
    readTheCards();
    if (QTest::currentTestFailed())
        return;
    WAIT_COMPARE_WITH_TIMEOUT(shown(control), before, 20000);
    QAbstractSpinBox *changed = box(control);
    QVERIFY(!changed->property(ColourPanelBase::UnconfirmedProperty).toBool());

    // The controller keeps every answer back (it still takes the writes),
    // or answers nothing and loses the write.
    sim()->setPersistentFault(SimFault{answer == Answer::Late ? SimFault::Hold : SimFault::Silent, 0});
    for (std::atomic<int> &count : m_writes)
        count = 0;
    window()->statusLabel()->clear();
    act(control, written.asked);
    if (QTest::currentTestFailed())
        return;
    const QString failed = QString::fromUtf8(written.operation) + QStringLiteral("-失败！");
    const QString succeeded = QString::fromUtf8(written.operation) + QStringLiteral("-成功！");
    WAIT_COMPARE_WITH_TIMEOUT(status(), failed, 30000);
    QCOMPARE(m_writes[written.offset].load(), 1);

    // The page shows what the user asked for, marked, as the entry holds it.
    QCOMPARE(shown(control), written.asked);
    const bool marked =
        changed->property(ColourPanelBase::UnconfirmedProperty).toBool() && !changed->toolTip().isEmpty();
    QCOMPARE(entry(control), written.asked);
    QCOMPARE(onCard(written.offset), written.asked);
    if (answer == Answer::Lost)
        setCards(Held);

    // Answering again, the controller sends what it kept back; the cards
    // are read again.
    sim()->clearFaults();
    sim()->releaseHeld();
    window()->statusLabel()->clear();
    readTheCards();
    if (QTest::currentTestFailed())
        return;
    const int held = answer == Answer::Late ? written.asked : before;
    QCOMPARE(onCard(written.offset), held);
    WAIT_COMPARE_WITH_TIMEOUT(shown(control), held, 20000);
    QCOMPARE(entry(control), held);
    QVERIFY(!changed->property(ColourPanelBase::UnconfirmedProperty).toBool());
    QCOMPARE(status(), answer == Answer::Late ? succeeded : failed);
    // Nothing wrote the value again by itself: one write, one report.
    QCOMPARE(m_writes[written.offset].load(), 1);
    QCOMPARE(onCard(written.offset), held);
    QVERIFY2(marked, "the value asked for was marked as not confirmed while no answer had come");
}

QTEST_MAIN(TestColourUnansweredE2E)
#include "test_colourunanswered_e2e.moc"
