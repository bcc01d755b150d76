// Closing the main window, or ending the program, while a value box has the
// focus sends nothing to the cards: the box's focus loss is no edit. Through
// the start page, the assembled program, the real DeviceServer and a
// simulated controller in a private network namespace.
#include "onlineprogram.h"
#include "carddecoder.h"

#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "mainwindow/tabs/screenbrightnessadjustdialog.h"
#include "mainwindow/tabs/tooltabs.h"

#include "adapter/devicedataadapter.h"
#include "colour/coloradjustframe.h"
#include "colour/colourtab.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "send/screensendarea.h"

#include "cabinetinfo.h"
#include "custommessagebox.h"
#include "dialogprocessing.h"
#include "devicebaseinfo.h"
#include "inputcontrols.h"
#include "kvtabwidget.h"
#include "toolbuttons.h"

#include "messageboxanswer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr quint8 Receiver = CardDecoder::ReceivingCard;
constexpr quint32 CardBlock = CardDecoder::ParameterBlock;
constexpr quint32 Global = CardBlock + 1; // a receiving card's global brightness
// Written straight through the adapter after the close: every write the
// close started reaches the controller before it.
constexpr int Marker = 77;

enum class Box { Gamma, Brightness };

} // namespace

Q_DECLARE_METATYPE(Box)

class TestClosingSendsNothingE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void closingSendsNothing_data();
    void closingSendsNothing();
    void endingTheProgramSendsNothing();

private:
    ScreenEditorArea *editor() const { return dynamic_cast<ScreenEditorArea *>(m_window->editorArea()); }
    QAbstractSpinBox *focusBox(Box box);
    // The writes that reached the controller up to the marker.
    QList<SimFrame> writesBeforeMarker();
    // Answers "不保存" to the question the close may ask.
    void answerCloseQuestion();

    SimEngine *sim() const { return m_program.controller()->engine(); }

    OnlineProgram m_program;
    MainWindow *m_window = nullptr;
    // The card's record, for the marker once the window is gone.
    std::unique_ptr<DeviceBaseInfo> m_device;
    QTimer m_answerer;
};

void TestClosingSendsNothingE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController());
    for (int port = 0; port < 2; ++port)
        sim()->setMemory(Receiver, 0, quint8(port), 0, CardBlock, receivingCardBlock());
    QVERIFY(m_program.openStartPage());
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Closing"), 2, 1));
    m_window = m_program.window();

    auto *area = m_window->findChild<MainWindowDevices *>();
    QVERIFY(area && area->currentDevices().size() == 1);
    DeviceBaseInfo *device = area->currentDevices().first();
    m_device = std::make_unique<DeviceBaseInfo>(*device);
    UserDriving::addCabinetsOnOutputs(m_window, device, 2);
    if (QTest::currentTestFailed())
        return;
    // Sent once, so that the colour page and the brightness dialog reach the
    // screen's cards.
    QVERIFY(sendAndSettle(m_window));

    m_answerer.setInterval(5);
    connect(&m_answerer, &QTimer::timeout, this, [this] {
        auto *box = qobject_cast<CustomMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        m_answerer.stop();
        QTest::mouseClick(box->okButton(), Qt::LeftButton);
    });
}

void TestClosingSendsNothingE2E::cleanupTestCase()
{
    m_answerer.stop();
    m_program.stop();
}

void TestClosingSendsNothingE2E::answerCloseQuestion()
{
    m_answerer.start();
}

QAbstractSpinBox *TestClosingSendsNothingE2E::focusBox(Box box)
{
    QAbstractSpinBox *spin = nullptr;
    if (box == Box::Gamma) {
        m_window->rightTabWidget()->setCurrentIndex(1);
        auto *colour = m_window->findChild<ColourTab *>();
        if (!colour)
            return nullptr;
        spin = colour->colourPanel()->gammaSpinBox();
        QApplication::setActiveWindow(m_window);
    } else {
        m_window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
        DeviceToolWidget *page = m_window->toolTabs()->devicePage();
        ScreenBrightnessAdjustDialog *dialog = page->brightnessDialog();
        if (!dialog->isVisible())
            QTest::mouseClick(page->brightnessButton(), Qt::LeftButton);
        if (!TestTime::waitUntil([dialog] { return dialog->isVisible(); }, 5000))
            return nullptr;
        QApplication::setActiveWindow(dialog);
        spin = dialog->spinBox();
    }
    spin->setFocus();
    if (!TestTime::waitUntil([spin] { return spin->hasFocus(); }, 5000))
        return nullptr;
    return spin;
}

QList<SimFrame> TestClosingSendsNothingE2E::writesBeforeMarker()
{
    QList<SimFrame> writes;
    DeviceDataAdapter *adapter = DeviceDataAdapter::getInstance();
    adapter->setCurrentDevice({m_device.get()}, {}, {});
    if (!adapter->sendGlobalBrightness(Marker)) {
        qWarning() << "the marker was not sent";
        return writes;
    }
    auto markerArrived = [this] {
        for (const SimFrame &f : sim()->frames()) {
            if (f.op == 1 && f.address == Global && !f.data.isEmpty() && quint8(f.data.at(0)) == Marker)
                return true;
        }
        return false;
    };
    if (!TestTime::waitUntil(markerArrived, 30000)) {
        qWarning() << "the marker did not arrive";
        return writes;
    }
    for (const SimFrame &f : sim()->frames()) {
        if (f.op != 1)
            continue;
        if (f.address == Global && !f.data.isEmpty() && quint8(f.data.at(0)) == Marker)
            break;
        writes << f;
    }
    return writes;
}

// The box with the focus when the window closes, and what was typed into it
// without confirming (nothing: the box was only entered).
void TestClosingSendsNothingE2E::closingSendsNothing_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<QString>("typed");
    QTest::newRow("gamma box entered") << Box::Gamma << QString();
    QTest::newRow("gamma box changed") << Box::Gamma << QStringLiteral("3.1");
    QTest::newRow("brightness dialog entered") << Box::Brightness << QString();
    QTest::newRow("brightness dialog changed") << Box::Brightness << QStringLiteral("201");
}

void TestClosingSendsNothingE2E::closingSendsNothing()
{
    QFETCH(Box, box);
    QFETCH(QString, typed);
    if (!m_window->isVisible()) {
        m_window->show();
        QApplication::setActiveWindow(m_window);
    }
    QAbstractSpinBox *spin = focusBox(box);
    QVERIFY(spin);
    if (!typed.isEmpty()) {
        QLineEdit *edit = spin->findChild<QLineEdit *>();
        edit->selectAll();
        QTest::keyClicks(edit, typed);
    }
    sim()->clearLog();

    answerCloseQuestion();
    QVERIFY(m_window->close());
    m_answerer.stop();
    QVERIFY(!m_window->isVisible());

    const QList<SimFrame> writes = writesBeforeMarker();
    QVERIFY2(!sim()->frames().isEmpty(), "no marker");
    for (const SimFrame &f : writes)
        qWarning() << "written on close: address" << Qt::hex << f.address << "data" << f.data.toHex();
    QVERIFY(writes.isEmpty());
}

// The program's end deletes the window: the same with a changed box.
void TestClosingSendsNothingE2E::endingTheProgramSendsNothing()
{
    m_window->show();
    QApplication::setActiveWindow(m_window);
    QAbstractSpinBox *spin = focusBox(Box::Gamma);
    QVERIFY(spin);
    QLineEdit *edit = spin->findChild<QLineEdit *>();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("2.7"));
    sim()->clearLog();

    answerCloseQuestion();
    delete m_program.page();
    m_answerer.stop();

    const QList<SimFrame> writes = writesBeforeMarker();
    for (const SimFrame &f : writes)
        qWarning() << "written at the end: address" << Qt::hex << f.address << "data" << f.data.toHex();
    QVERIFY(writes.isEmpty());
}

QTEST_MAIN(TestClosingSendsNothingE2E)
#include "test_closingsendsnothing_e2e.moc"
