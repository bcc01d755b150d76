// A quit signal (a logout, Ctrl-C in the terminal) while a new offline
// project has unsaved work, through the real start page and the program's
// assembled window over a fake device link: the window's own question is
// asked, its answer holds, a second signal ends without saving, and the
// device server stopping during the question breaks nothing. The same
// while the multi-batch adjustment hides the window, and a later start
// then raises the adjustment, not the start page.
#include "userdriving.h"
#include "cabinetlib/createprojectform.h"
#include "cabinetlib/cabinetselectionframe.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "editor/sceneview.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowcolourtools.h"
#include "multibatch/batchmodelmanager.h"
#include "multibatch/coefadjuestcmd.h"
#include "multibatch/correctionpreprocessingaccessor.h"
#include "multibatch/multibatchdata.h"
#include "multibatch/views/multibatchadjustdialog.h"
#include "multibatch/views/multibatchadjustmainwidget.h"
#include "multibatch/views/multibatchviewsupport.h"
#include "startup/appguider.h"
#include "assembledprogram.h"
#include "editedscreens.h"
#include "fakelinkproxy.h"

#include "custommessagebox.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "quitsignaldefaults.h"
#include "quitsignals.h"
#include "singleinstance.h"
#include "systemconfigloader.h"
#include "toolbuttons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QSpinBox>
#include <QtTest>

#include <csignal>
#include <memory>

using UserDriving::buttonWithText;

namespace {

const QString CloseQuestion = QStringLiteral("是否保存当前项目？");
const QString ServerLostQuestion = QStringLiteral("底层通讯服务退出，操作界面将自动关闭，是否保存当前工程？");
const QString UnsavedBatchesQuestion = QStringLiteral("提示/批次会话尚未保存，是否保存？");
using BoolMap = QMap<QString, bool>;

} // namespace

class TestQuitBySignal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void quitBySignal_data();
    void quitBySignal();
    void endOfTheProgramAsksNothing();
    void quitDuringAdjustment_data();
    void quitDuringAdjustment();
    void laterStartDuringAdjustment();

private:
    bool newProject(const QString &name);
    // The multi-batch adjustment entered over the window's project, on one
    // online card's screen; the window is hidden after it.
    bool startAdjustment();
    void reportLeft();
    // The window goes without the adjustment's tools.
    void dropAdjustment();

    // First: the program's quit signals are caught as from a terminal,
    // however the tests were started.
    QuitSignalDefaults m_signalDefaults;
    QTemporaryDir m_home;
    QString m_documents;
    AssembledProgram m_program;
    // The adjustment's cards: their requests are held, the test reports.
    FakeLinkProxy m_cards;
    EditedScreens m_hardware;
    QList<ScreenDataInEditZone *> m_screens;
    DeviceBaseInfo *m_card = nullptr;
    std::unique_ptr<MainWindowColourTools> m_tools;
    QPointer<MultiBatchAdjustDialog> m_entry;
    // The adjustment's own boxes, and the answer to its unsaved-batches question.
    QStringList m_adjustmentBoxes;
    int m_batchesAnswer = 0;
};

void TestQuitBySignal::initTestCase()
{
    QVERIFY(m_signalDefaults.isSet());
    QVERIFY(m_home.isValid());
    ProgramStart::useHome(m_home);
    m_documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QVERIFY(ProgramStart::configureLanguage(SYS_LANG_ZH_CN));
    QVERIFY(AssembledProgram::useProgramWithOneModel(m_home.filePath(QStringLiteral("program"))));
    m_cards.holdWhen(FakeLinkProxy::any());
    CoefAdjuestCmd::instance()->setProxy(&m_cards);
    MultiBatchViews::setMessageBoxHook([this](QWidget *, int, const QString &title, const QString &text) {
        m_adjustmentBoxes << title + QLatin1Char('/') + text;
        return m_batchesAnswer;
    });
    m_card = m_hardware.addDevice(0x6101, QStringLiteral("COM1"), 0, 4);
    m_card->setDevOnlineState(1);
    ScreenDataInEditZone *hall = m_hardware.addScreen(QStringLiteral("Hall"));
    m_hardware.addCabinet(hall, m_card, 0, 0, 0, 0);
    m_hardware.addCabinet(hall, m_card, 0, 1, 128, 0);
    m_screens = m_hardware.screens();
}

void TestQuitBySignal::cleanupTestCase()
{
    MultiBatchViews::setMessageBoxHook({});
    CoefAdjuestCmd::instance()->setProxy(nullptr);
}

void TestQuitBySignal::init()
{
    QVERIFY(m_program.start());
    m_program.page()->show();
    QVERIFY(m_program.window());
}

void TestQuitBySignal::cleanup()
{
    dropAdjustment();
    m_program.stop();
}

void TestQuitBySignal::dropAdjustment()
{
    if (m_tools && m_program.window())
        m_program.window()->setColourToolsArea(nullptr);
    m_tools.reset();
}

bool TestQuitBySignal::startAdjustment()
{
    MainWindow *window = m_program.window();
    auto *editor = dynamic_cast<ScreenEditorArea *>(window->editorArea());
    if (!editor)
        return false;
    DeviceBaseInfo *card = m_card;
    m_tools = std::make_unique<MainWindowColourTools>(
        window, editor, [card] { return QList<DeviceBaseInfo *>{card}; }, [this] { return &m_screens; });
    m_tools->setDialogRunner([this](QDialog *dialog) {
        m_entry = qobject_cast<MultiBatchAdjustDialog *>(dialog);
        if (!m_entry)
            return;
        // The test's cards instead of the process-wide link; shown without
        // a nested loop.
        m_entry->setLinkProxy(&m_cards);
        m_entry->initData(&m_screens);
        m_entry->show();
    });
    window->setColourToolsArea(m_tools.get());
    window->slot_multiBatchAdjustBtnClicked();
    if (!m_entry || !m_entry->isVisible())
        return false;
    QTest::mouseClick(m_entry->okButton(), Qt::LeftButton);
    if (!m_entry->accessor())
        return false;
    emit m_entry->accessor()->signal_enterCorrectionPreprocessing(BoolMap{{QStringLiteral("Hall"), true}});
    MultiBatchAdjustMainWidget *adjustment = m_tools->multiBatchWindow();
    return adjustment && adjustment->isVisible() && !window->isVisible();
}

// The cards report that they left correction.
void TestQuitBySignal::reportLeft()
{
    emit m_entry->accessor()->signal_exitCorrectionProcessing(BoolMap{{QStringLiteral("Hall"), true}});
}

// The offline wizard from the start page, filled in and accepted.
bool TestQuitBySignal::newProject(const QString &name)
{
    bool shown = false;
    auto *timer = new QTimer(this);
    timer->setInterval(5);
    connect(timer, &QTimer::timeout, timer, [timer, name, &shown] {
        auto *form = qobject_cast<CreateProjectForm *>(QApplication::activeModalWidget());
        if (!form)
            return;
        timer->stop();
        timer->deleteLater();
        shown = true;
        form->nameEdit()->setText(name);
        form->modelBox()->setCurrentText(QStringLiteral("M4355"));
        form->autoLineBox()->setChecked(false);
        form->sizeFrame()->columnBox()->setValue(2);
        form->sizeFrame()->rowBox()->setValue(1);
        QTest::mouseClick(form->acceptButton(), Qt::LeftButton);
        if (form->isVisible())
            form->reject();
    });
    timer->start();
    ToolButtonCombine *offline = buttonWithText(m_program.page(), QStringLiteral("新建离线设计"));
    if (!offline)
        return false;
    QTest::mouseClick(offline, Qt::LeftButton);
    return shown;
}

void TestQuitBySignal::quitBySignal_data()
{
    // The answer to the window's question: 2 save, 1 do not save, 0 cancel.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<bool>("quits");
    QTest::addColumn<bool>("saved");
    QTest::newRow("cancel") << 0 << QString() << false << false;
    QTest::newRow("do not save") << 1 << QString() << true << false;
    QTest::newRow("save") << 2 << QString() << true << true;
    QTest::newRow("a second signal during the question") << 2 << QStringLiteral("signal") << true << false;
    QTest::newRow("server stops during the question, cancel") << 0 << QStringLiteral("server") << false << false;
    QTest::newRow("server stops during the question, do not save")
        << 1 << QStringLiteral("server") << true << false;
    // The server's own question is up when the signal comes.
    QTest::newRow("signal during the server's question, save")
        << 2 << QStringLiteral("server first") << true << true;
    QTest::newRow("signal during the server's question, cancel")
        << 0 << QStringLiteral("server first") << false << false;
}

void TestQuitBySignal::quitBySignal()
{
    QFETCH(int, answer);
    QFETCH(QString, meanwhile);
    QFETCH(bool, quits);
    QFETCH(bool, saved);
    static int run = 0;
    const QString name = QStringLiteral("Quit%1").arg(++run);
    const QString file = m_documents + QLatin1Char('/') + name + QStringLiteral(".srcx");
    QFile::remove(file);
    QVERIFY(newProject(name));
    QTRY_VERIFY(m_program.window()->isVisible());
    QVERIFY(m_program.window()->projectArea()->hasUnsavedEdits());
    if (meanwhile == QLatin1String("server"))
        QVERIFY(m_program.page()->serverConnected());

    AppGuider *page = m_program.page();
    QuitSignals quitSignals;
    QVERIFY(quitSignals.isActive());
    connect(&quitSignals, &QuitSignals::received, page, &AppGuider::quitRequested);
    QSignalSpy accepted(page, &AppGuider::quitAccepted);

    // Each box answered once, as a user answers it, after what happens
    // meanwhile; a box that goes by itself is left alone.
    QStringList asked;
    QPointer<CustomMessageBox> handled;
    bool signalled = false;
    QTimer user;
    user.setInterval(5);
    connect(&user, &QTimer::timeout, &user, [&] {
        auto *box = qobject_cast<CustomMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == handled)
            return;
        const QString text = box->form()->labelTips->text();
        if (meanwhile == QLatin1String("server first") && !signalled) {
            // The quit comes while the server's question waits; it is
            // answered (no) once the quit's own question has gone.
            QCOMPARE(text, ServerLostQuestion);
            signalled = true;
            QCOMPARE(::raise(SIGTERM), 0);
            return;
        }
        handled = box;
        asked << text;
        if (text != CloseQuestion) {
            QTest::mouseClick(box->cancelButton(), Qt::LeftButton);
            return;
        }
        if (meanwhile == QLatin1String("signal")) {
            // Nobody waits for the answer any more.
            QCOMPARE(::raise(SIGTERM), 0);
            return;
        }
        if (meanwhile == QLatin1String("server"))
            m_program.link()->registerError();
        PushButtonEx *button = answer == 2 ? box->applyButton() : answer == 1 ? box->okButton() : box->cancelButton();
        QTest::mouseClick(button, Qt::LeftButton);
    });
    user.start();

    const bool serverFirst = meanwhile == QLatin1String("server first");
    if (serverFirst)
        m_program.link()->registerError();
    else
        QCOMPARE(::raise(SIGTERM), 0);
    QTRY_VERIFY(!asked.isEmpty());
    QCOMPARE(asked.first(), CloseQuestion);
    if (serverFirst) {
        // Then the server's question, answered no: nothing more is saved
        // than the quit's answer, and an accepted quit stays accepted.
        QTRY_COMPARE(asked, (QStringList{CloseQuestion, ServerLostQuestion}));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(accepted.size(), quits ? 1 : 0);
        QCOMPARE(page->isVisible(), !quits);
        QVERIFY(!m_program.window()->isVisible());
        QVERIFY(!page->serverConnected());
        if (quits)
            m_program.stop(false);
    } else if (quits) {
        QTRY_COMPARE(accepted.size(), 1);
        // Answered, the window closed as a user closes it; not answered, it
        // goes unasked with the program's end.
        QCOMPARE(m_program.window()->isVisible(), meanwhile == QLatin1String("signal"));
        QVERIFY(!QApplication::activeModalWidget());
        // The start page does not come back for a program that ends.
        QVERIFY(!page->isVisible());
        QCOMPARE(asked, QStringList{CloseQuestion});
        // Then main's end: the page and the window go as they are, asking
        // nothing more (a question there would be answered and counted).
        m_program.stop(false);
        QCOMPARE(asked, QStringList{CloseQuestion});
    } else {
        // Cancelled: the program keeps the window and its work.
        QTRY_VERIFY(!QApplication::activeModalWidget() || asked.size() > 1);
        QCOMPARE(accepted.size(), 0);
        if (meanwhile == QLatin1String("server")) {
            // Then the lost server is taken up as it is without a quit.
            QTRY_COMPARE(asked, (QStringList{CloseQuestion, ServerLostQuestion}));
            QTRY_VERIFY(page->isVisible());
            QVERIFY(!page->serverConnected());
        } else {
            QVERIFY(m_program.window()->isVisible());
            QVERIFY(m_program.window()->projectArea()->hasUnsavedEdits());
            auto *editor = dynamic_cast<ScreenEditorArea *>(m_program.window()->editorArea());
            QVERIFY(editor);
            QCOMPARE(editor->screenCount(), 1);
            QCOMPARE(editor->viewAt(0)->scene()->cabinets().size(), 2);
            // A later quit is asked about again.
            answer = 1;
            asked.clear();
            QCOMPARE(::raise(SIGINT), 0);
            QTRY_COMPARE(accepted.size(), 1);
            QCOMPARE(asked, QStringList{CloseQuestion});
        }
    }
    user.stop();
    QCOMPARE(QFileInfo::exists(file), saved);
    QCOMPARE(accepted.size(), quits || meanwhile.isEmpty() ? 1 : 0);
}

// The program's end (main returning) asks nothing more: a question there
// could not keep the work, and the server lost while it was up reached a
// page half gone.
void TestQuitBySignal::endOfTheProgramAsksNothing()
{
    QVERIFY(newProject(QStringLiteral("AtTheEnd")));
    QTRY_VERIFY(m_program.window()->isVisible());
    QVERIFY(m_program.window()->projectArea()->hasUnsavedEdits());
    QVERIFY(m_program.page()->serverConnected());
    QStringList asked;
    QTimer user;
    user.setInterval(5);
    connect(&user, &QTimer::timeout, &user, [&] {
        auto *box = qobject_cast<CustomMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        asked << box->form()->labelTips->text();
        if (asked.size() == 1)
            m_program.link()->registerError();
        QTest::mouseClick(box->cancelButton(), Qt::LeftButton);
    });
    user.start();
    m_program.stop(false);
    QCOMPARE(asked, QStringList());
}

void TestQuitBySignal::quitDuringAdjustment_data()
{
    // The adjustment's unsaved-batches question (-1: nothing unsaved, none asked; 0
    // cancel; 1 do not save), then the window's: 2 save, 1 do not save, 0
    // cancel. A second signal while the cards leave: nobody waits more.
    QTest::addColumn<int>("batchesAnswer");
    QTest::addColumn<int>("windowAnswer");
    QTest::addColumn<bool>("signalAgain");
    QTest::addColumn<bool>("quits");
    QTest::addColumn<bool>("saved");
    QTest::newRow("do not save") << -1 << 1 << false << true << false;
    QTest::newRow("save") << -1 << 2 << false << true << true;
    QTest::newRow("cancel at the window's question") << -1 << 0 << false << false << false;
    QTest::newRow("batches not saved, then do not save") << 1 << 1 << false << true << false;
    QTest::newRow("cancel at the unsaved-batches question") << 0 << -1 << false << false << false;
    QTest::newRow("a second signal while the cards leave") << -1 << 2 << true << true << false;
}

// A quit signal while the adjustment hides the window with its unsaved
// project: the adjustment closes as its own close does (its question, the
// cards leave correction), the window comes back and asks its question.
void TestQuitBySignal::quitDuringAdjustment()
{
    QFETCH(int, batchesAnswer);
    QFETCH(int, windowAnswer);
    QFETCH(bool, signalAgain);
    QFETCH(bool, quits);
    QFETCH(bool, saved);
    static int run = 0;
    const QString name = QStringLiteral("Adjusting%1").arg(++run);
    const QString file = m_documents + QLatin1Char('/') + name + QStringLiteral(".srcx");
    QFile::remove(file);
    QVERIFY(newProject(name));
    QTRY_VERIFY(m_program.window()->isVisible());
    QVERIFY(startAdjustment());
    MainWindow *window = m_program.window();
    QPointer<MultiBatchAdjustMainWidget> adjustment = m_tools->multiBatchWindow();
    QVERIFY(window->projectArea()->hasUnsavedEdits());
    if (batchesAnswer >= 0) {
        const QList<SingleBatchData *> batches = BatchModelManager::instance()->getBatchList().values();
        QVERIFY(!batches.isEmpty());
        batches.first()->BatchName = QStringLiteral("renamed %1").arg(run);
        QVERIFY(adjustment->hasUnsavedSession());
    }
    m_batchesAnswer = batchesAnswer;
    m_adjustmentBoxes.clear();
    // The program's settings are written at an accepted quit.
    const QString config = AppGuider::getSystemConfigSavePath() + QLatin1Char('/') + SYS_CONFIG_FILE_NAME;
    QFile::remove(config);

    AppGuider *page = m_program.page();
    QuitSignals quitSignals;
    QVERIFY(quitSignals.isActive());
    connect(&quitSignals, &QuitSignals::received, page, &AppGuider::quitRequested);
    QSignalSpy accepted(page, &AppGuider::quitAccepted);

    // As the user and the cards answer: the window's question once, and
    // the cards' leave once the adjustment has gone with the window still
    // hidden and nothing asked.
    QStringList asked;
    QPointer<CustomMessageBox> handled;
    bool leaving = false;
    QTimer user;
    user.setInterval(5);
    connect(&user, &QTimer::timeout, &user, [&] {
        auto *box = qobject_cast<CustomMessageBox *>(QApplication::activeModalWidget());
        if (box && box->isVisible() && box != handled) {
            handled = box;
            asked << box->form()->labelTips->text();
            PushButtonEx *button = windowAnswer == 2   ? box->applyButton()
                                   : windowAnswer == 1 ? box->okButton()
                                                       : box->cancelButton();
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
        if (!leaving && adjustment && !adjustment->isVisible() && !window->isVisible()) {
            leaving = true;
            QVERIFY(asked.isEmpty());
            QVERIFY(accepted.isEmpty());
            QVERIFY(window->isHiddenForTool());
            if (signalAgain)
                QCOMPARE(::raise(SIGTERM), 0);
            else
                reportLeft();
        }
    });
    user.start();
    QCOMPARE(::raise(SIGTERM), 0);

    if (signalAgain) {
        // The program ends as it is: nothing asked, the project not saved.
        QTRY_COMPARE(accepted.size(), 1);
        QVERIFY(leaving);
        QVERIFY(asked.isEmpty());
        QVERIFY(!window->isVisible());
        QVERIFY(!page->isVisible());
        QVERIFY(QFileInfo::exists(config));
        user.stop();
        dropAdjustment();
        m_program.stop(false);
        QVERIFY(asked.isEmpty());
        QCOMPARE(QFileInfo::exists(file), saved);
        return;
    }

    if (batchesAnswer == 0) {
        // The adjustment and the project stay as they were.
        QTRY_COMPARE(m_adjustmentBoxes, QStringList{UnsavedBatchesQuestion});
        QVERIFY(adjustment->isVisible());
        QVERIFY(!window->isVisible());
        QVERIFY(!page->isVisible());
        QVERIFY(window->projectArea()->hasUnsavedEdits());
        QVERIFY(!leaving);
        QVERIFY(accepted.isEmpty());
        QVERIFY(asked.isEmpty());
        QVERIFY(!QFileInfo::exists(config));
        user.stop();
        return;
    }
    QTRY_VERIFY(!asked.isEmpty());
    QVERIFY(leaving);
    QCOMPARE(asked, QStringList{CloseQuestion});
    QCOMPARE(m_adjustmentBoxes, batchesAnswer < 0 ? QStringList() : QStringList{UnsavedBatchesQuestion});
    QVERIFY(!adjustment->isVisible());
    QVERIFY(!window->isHiddenForTool());
    QVERIFY(!page->isVisible());
    if (quits) {
        QTRY_COMPARE(accepted.size(), 1);
        QVERIFY(!window->isVisible());
        QVERIFY(QFileInfo::exists(config));
        dropAdjustment();
        m_program.stop(false);
    } else {
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(accepted.size(), 0);
        QVERIFY(window->isVisible());
        QVERIFY(window->projectArea()->hasUnsavedEdits());
    }
    user.stop();
    QCOMPARE(asked, QStringList{CloseQuestion});
    QCOMPARE(QFileInfo::exists(file), saved);
}

// A later start while the adjustment runs raises the adjustment; while it
// ends nothing comes up; the start page, which would open another project
// over the unsaved one, never does.
void TestQuitBySignal::laterStartDuringAdjustment()
{
    QVERIFY(newProject(QStringLiteral("RaisedAgain")));
    QTRY_VERIFY(m_program.window()->isVisible());
    QVERIFY(startAdjustment());
    MainWindow *window = m_program.window();
    AppGuider *page = m_program.page();
    MultiBatchAdjustMainWidget *adjustment = m_tools->multiBatchWindow();
    SingleInstance instance(QStringLiteral("THISISORVANTA_RAISETEST"));
    page->setCurrentActiveWindow(&instance);
    // The page forgets the instance before it goes, whatever fails here.
    const std::unique_ptr<AppGuider, void (*)(AppGuider *)> forget(
        page, [](AppGuider *guider) { guider->setCurrentActiveWindow(nullptr); });
    adjustment->showMinimized();

    emit instance.messageReceived(QString::fromLatin1(SingleInstance::RaiseMessage));
    QVERIFY(!page->isVisible());
    QVERIFY(!window->isVisible());
    QVERIFY(adjustment->isVisible());
    QVERIFY(!(adjustment->windowState() & Qt::WindowMinimized));

    // Closed by the user: the cards leave correction meanwhile.
    adjustment->close();
    QVERIFY(!adjustment->isVisible());
    QVERIFY(window->isHiddenForTool());
    emit instance.messageReceived(QString::fromLatin1(SingleInstance::RaiseMessage));
    QVERIFY(!page->isVisible());
    QVERIFY(!window->isVisible());
    reportLeft();
    QVERIFY(window->isVisible());
    emit instance.messageReceived(QString::fromLatin1(SingleInstance::RaiseMessage));
    QVERIFY(!page->isVisible());
    QVERIFY(window->isVisible());
}

QTEST_MAIN(TestQuitBySignal)
#include "test_quitbysignal.moc"
