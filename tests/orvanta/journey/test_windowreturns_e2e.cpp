// What a user's windows give back, with the real DeviceServer and two
// simulated controllers in a private network namespace: one send, one report; the
// multi-batch window, which takes the main window's place, gives it back
// however it is closed and never ends the program on its own; the cards'
// screens opened from the start page carry no file name until a save names
// one.
#include "onlineprogram.h"

#include "messageboxanswer.h"

#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "multibatch/views/multibatchadjustdialog.h"
#include "multibatch/views/multibatchadjustmainwidget.h"
#include "seam/restore/seamadjustrestoredialog.h"
#include "send/screensendarea.h"
#include "startup/startlistwidgets.h"

#include "cabinetinfo.h"
#include "custommessagebox.h"
#include "devicebaseinfo.h"
#include "kvtabwidget.h"
#include "tablewidgetex.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QScreen>
#include <QWindow>
#include <QtTest>

class TestWindowReturnsE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void oneSendOneReport();
    void closedAdjustmentWindowGivesTheWindowBack_data();
    void closedAdjustmentWindowGivesTheWindowBack();
    void cardsScreensHaveNoFileUntilSaved();
    void refusalBoxSitsOverItsDialog();

private:
    ScreenEditorArea *editor() const { return dynamic_cast<ScreenEditorArea *>(m_window->editorArea()); }
    // The multi-batch window, entered from the device page's button with the
    // entry dialog's manual adjustment; null when it did not come.
    MultiBatchAdjustMainWidget *enterAdjustment();

    OnlineProgram m_program;
    std::unique_ptr<SimControllerThread> m_second;
    MainWindow *m_window = nullptr;
};

void TestWindowReturnsE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController(2));
    QVERIFY(startSimulatedController(&m_second, QStringLiteral("127.0.0.3"), 1));
    QVERIFY(m_program.openStartPage(2));
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Hall"), 1, 1));
    m_window = m_program.window();
}

void TestWindowReturnsE2E::cleanupTestCase()
{
    m_program.stop();
}

// Two screens, one on the cascade's first card and one on the other
// controller's card, as in the demo: one click on Send, one report.
void TestWindowReturnsE2E::oneSendOneReport()
{
    auto *drawer = m_window->findChild<MainWindowDevices *>();
    WAIT_COMPARE(drawer->currentDevices().size(), 3);
    QTest::mouseClick(m_window->screenTabWidget()->addButton(), Qt::LeftButton);
    QCOMPARE(editor()->screenCount(), 2);
    for (int tab = 0; tab < 2; ++tab) {
        QTabBar *bar = m_window->screenTabWidget()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        auto *cabinet = new CabinetInfo;
        cabinet->setDeviceinfo(drawer->currentDevices().at(tab == 0 ? 0 : 2));
        cabinet->setUnPortID(0);
        cabinet->setUnConnectID(0);
        cabinet->setWidth(128);
        cabinet->setHeight(128);
        editor()->currentView()->scene()->setCabinetDatas({cabinet}, true);
        delete cabinet;
    }
    QVERIFY(!DeviceDataAdapter::getInstance()->isReadingBack()
            || TestTime::waitUntil([] { return !DeviceDataAdapter::getInstance()->isReadingBack(); }, 60000));

    auto *area = m_window->findChild<ScreenSendArea *>();
    QVERIFY(area);
    QSignalSpy finished(area, &ScreenSendArea::signal_sendFinished);
    AnswerEveryBox answers;
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    QTest::mouseClick(m_window->toolTabs()->editPage()->sendButton(), Qt::LeftButton);
    WAIT_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 60000);
    QVERIFY(finished.first().first().toBool());
    WAIT_VERIFY_WITH_TIMEOUT(!answers.texts.isEmpty(), 10000);
    // Everything the send does after its report has run once the cards'
    // screens are published and the window is free again.
    WAIT_VERIFY_WITH_TIMEOUT(!m_window->progressDialog()->isVisible()
                                 && !DeviceDataAdapter::getInstance()->isReadingBack(),
                             20000);
    QCOMPARE(answers.texts, QStringList{QStringLiteral("屏体信息发送成功!")});
    QCOMPARE(finished.size(), 1);
}

MultiBatchAdjustMainWidget *TestWindowReturnsE2E::enterAdjustment()
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    QAbstractButton *button = m_window->toolTabs()->devicePage()->multiBatchButton();
    if (!button || !button->isEnabled())
        return nullptr;
    AnswerEveryBox refusals;
    UserDriving::whenModal<MultiBatchAdjustDialog>(this, [](MultiBatchAdjustDialog *entry) {
        QTest::mouseClick(entry->okButton(), Qt::LeftButton);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    MultiBatchAdjustMainWidget *shown = nullptr;
    const bool came = TestTime::waitUntil(
        [&shown] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                auto *adjustment = qobject_cast<MultiBatchAdjustMainWidget *>(window);
                if (adjustment && adjustment->isVisible())
                    shown = adjustment;
            }
            return shown != nullptr;
        },
        30000);
    if (!came)
        qWarning() << "no adjustment window:" << refusals.texts;
    return shown;
}

// The title-bar button (the window system's close) and the window's own
// close: the main window comes back once the cards have left correction,
// the program keeps running, and closing the main window asks about the
// unsaved project first.
void TestWindowReturnsE2E::closedAdjustmentWindowGivesTheWindowBack_data()
{
    QTest::addColumn<bool>("titleBar");
    QTest::newRow("title-bar button") << true;
    QTest::newRow("closed by the program") << false;
}

void TestWindowReturnsE2E::closedAdjustmentWindowGivesTheWindowBack()
{
    QFETCH(bool, titleBar);
    if (!m_window->isVisible()) {
        QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Again"), 1, 1));
        m_window = m_program.window();
    }
    MultiBatchAdjustMainWidget *adjustment = enterAdjustment();
    QVERIFY(adjustment);
    QVERIFY(!m_window->isVisible());
    QVERIFY(!m_program.page()->isVisible());
    // The user waits until nothing is busy any more.
    WAIT_VERIFY_WITH_TIMEOUT(!m_window->progressDialog()->isVisible(), 20000);

    // Run as the program runs, in the application's own loop: an end of the
    // program leaves it with 0, the test with its own code.
    enum { Done = 42, NoWindow = 43 };
    QStringList asked;
    QTimer::singleShot(0, adjustment, [&, adjustment] {
        if (titleBar) {
            QCloseEvent close;
            QApplication::sendEvent(adjustment->windowHandle(), &close);
        } else {
            adjustment->close();
        }
    });
    auto *watch = new QTimer(this);
    watch->setInterval(5);
    connect(watch, &QTimer::timeout, this, [&, watch] {
        if (!m_window->isVisible())
            return;
        watch->stop();
        watch->deleteLater();

        MessageBoxAnswer answer;
        answer.answerNext(MessageBoxAnswer::Action::Ok); // "不保存"
        m_window->close();
        asked = answer.texts;
        QCoreApplication::exit(m_program.page()->isVisible() ? int(Done) : int(NoWindow));
    });
    watch->start();
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, this, [] { QCoreApplication::exit(NoWindow); });
    guard.start(60000);
    // Qt ends a program whose last window closed.
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    const int code = QApplication::exec();
    QCOMPARE(lastClosed.count(), 0);
    QCOMPARE(code, int(Done));
    QCOMPARE(asked, QStringList{QStringLiteral("是否保存当前项目？")});
    QVERIFY(!adjustment->isVisible());
}

// The cards' screens opened from the start page have no archive: the title
// shows the product alone until the save that asked for a file names it.
void TestWindowReturnsE2E::cardsScreensHaveNoFileUntilSaved()
{
    if (m_window->isVisible()) {
        MessageBoxAnswer answer;
        if (m_window->projectArea()->hasUnsavedEdits())
            answer.answerNext(MessageBoxAnswer::Action::Ok); // "不保存"
        QVERIFY(m_window->close());
    }
    AppGuider *page = m_program.page();
    WAIT_VERIFY_WITH_TIMEOUT(page->isVisible(), 20000);
    QTest::mouseClick(page->equipListWidget()->titleWidget()->refreshButton(), Qt::LeftButton);
    WAIT_VERIFY_WITH_TIMEOUT(!page->screenListWidget()->getItems().isEmpty(), 30000);
    QTest::mouseDClick(page->screenListWidget()->getItems().first(), Qt::LeftButton);
    WAIT_VERIFY_WITH_TIMEOUT(m_window->isVisible(), 20000);
    WAIT_VERIFY_WITH_TIMEOUT(editor()->screenCount() > 0, 20000);
    const QString product = m_window->productTitle();
    QCOMPARE(m_window->windowTitle(), product);

    const QString chosen = m_program.projectFolder() + QStringLiteral("/Wall.srcx");
    QString title;
    UserDriving::whenModal<QFileDialog>(this, [&](QFileDialog *dialog) {
        title = dialog->windowTitle();
        dialog->selectFile(chosen);
        static_cast<QDialog *>(dialog)->accept();
    });
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    QTest::mouseClick(m_window->toolTabs()->projectPage()->saveButton(), Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("保存"));
    QVERIFY(QFileInfo::exists(chosen));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Wall-") + product);
}

// A refusal of a frameless dialog is shown over that dialog, also where
// the user moved it to the screen's edge, whole on the screen and with the
// warning icon.
void TestWindowReturnsE2E::refusalBoxSitsOverItsDialog()
{
    if (!m_window->isVisible()) {
        QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Restoring"), 1, 1));
        m_window = m_program.window();
    }
    MainWindow *window = m_window;
    window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    KVToolButton *open = window->toolTabs()->devicePage()->apertureRecoverButton();
    QVERIFY(open && open->isVisible());
    QTest::mouseClick(open, Qt::LeftButton);
    SeamAdjustRestoreDialog *dialog = nullptr;
    WAIT_VERIFY((dialog = window->findChild<SeamAdjustRestoreDialog *>()) && dialog->isVisible());
    // Dragged half beyond the screen's left edge.
    const QRect screen = dialog->screen()->availableGeometry();
    dialog->move(screen.left() - dialog->width() / 2, screen.top() + 20);
    const QRect dialogAt = dialog->frameGeometry();

    QRect boxAt;
    QString text;
    QImage icon;
    UserDriving::whenModal<CustomMessageBox>(this, [&](CustomMessageBox *box) {
        boxAt = box->frameGeometry();
        text = box->text();
        icon = box->form()->labelIcon->pixmap(Qt::ReturnByValue).toImage();
        QTest::mouseClick(box->okButton(), Qt::LeftButton);
    });
    // A file that is no seam file, chosen through the dialog's browse button.
    const QString junk = m_program.home().filePath(QStringLiteral("notes.txt"));
    QFile note(junk);
    QVERIFY(note.open(QIODevice::WriteOnly) && note.write("not a seam file\n") > 0);
    note.close();
    SeamAdjustRestoreDialog::setFileChooser([junk](QWidget *, const QString &, const QString &) { return junk; });
    const auto unset = qScopeGuard([] { SeamAdjustRestoreDialog::setFileChooser({}); });
    QTest::mouseClick(dialog->browseButton(), Qt::LeftButton);
    WAIT_VERIFY(!text.isEmpty());
    QCOMPARE(text, QStringLiteral("请选择正确的亮暗线调节文件."));
    const QString where = QStringLiteral("dialog %1,%2 %3x%4, box %5,%6 %7x%8")
                              .arg(dialogAt.x()).arg(dialogAt.y()).arg(dialogAt.width()).arg(dialogAt.height())
                              .arg(boxAt.x()).arg(boxAt.y()).arg(boxAt.width()).arg(boxAt.height());
    QVERIFY2(screen.contains(boxAt), qPrintable(where));
    // Centred across the dialog where the screen leaves room, else at the
    // screen's edge nearest to that.
    const QPoint centre = dialogAt.center();
    const int wantX = qMax(screen.left(), centre.x() - boxAt.width() / 2);
    const int wantY = qMax(screen.top(), centre.y() - boxAt.height() / 2);
    QVERIFY2(qAbs(boxAt.x() - wantX) <= 1 && qAbs(boxAt.y() - wantY) <= 1, qPrintable(where));
    QCOMPARE(icon, QPixmap(QStringLiteral(":/Resource/Images/globalResource/messageBox/waring.png")).toImage());
    dialog->close();
}

QTEST_MAIN(TestWindowReturnsE2E)
#include "test_windowreturns_e2e.moc"
