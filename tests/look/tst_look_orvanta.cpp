// Every text of the main program fits its widget, in the language CTest
// names, measured in the packaged test font.
#include "mainwindow/mainwindow.h"
#include "startup/appguider.h"
#include "startup/screeninfpublisher.h"
#include "startup/startlistwidgets.h"
#include "cabinetlib/cabinetselectionframe.h"
#include "cabinetlib/createprojectform.h"
#include "editor/cabinetcontrol.h"
#include "panels/cabinetpropertyframe.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/tabs/edittoolwidget.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"

#include "custommessagebox.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "kvtabwidget.h"
#include "toolbuttons.h"

#include "assembledprogram.h"
#include "lookrun.h"
#include "testfont.h"

#include "orvantadefines.h"
#include "programfolder.h"
#include "readfiletostring.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>

#include <cmath>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Texts that are cut on purpose; each with why.
const QList<LookCheck::Allowed> kAllowed = {};

} // namespace

class TestLookOrvanta : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void startPage();
    void startPageHeadersReadable();
    void startPageWithDevices();
    void mainWindow();
    void projectWizard();
    void advancedDialog();
    void saveQuestion();
    void screenWithCabinets();

private:
    QTemporaryDir m_home;
    AssembledProgram m_program;
};

void TestLookOrvanta::initTestCase()
{
    TESTFONT_INSTALL();
    QVERIFY(m_home.isValid());
    AssembledProgram::useHome(m_home);
    const bool english = lookLanguage() == QLatin1String("en");
    QVERIFY(AssembledProgram::configureLanguage(english ? SYS_LANG_EN : SYS_LANG_ZH_CN));
    const QString program = m_home.filePath(QStringLiteral("program"));
    QVERIFY(QDir().mkpath(program + QStringLiteral("/Lang")));
    QVERIFY(QFile::copy(QStringLiteral(ORVANTA_BIN_DIR "/Lang/Orvanta_en.qm"),
                        program + QStringLiteral("/Lang/Orvanta_en.qm")));
    QVERIFY(AssembledProgram::useProgramWithOneModel(program));
    // The program's own sheet, as main() sets it before the start page.
    qApp->setStyleSheet(readFileToString(QStringLiteral(":/qss/global_style.css")));
    QVERIFY(m_program.start());
    QVERIFY(m_program.window());
}

void TestLookOrvanta::cleanupTestCase()
{
    QTimer refuse;
    refuse.setInterval(5);
    connect(&refuse, &QTimer::timeout, &refuse, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    refuse.start();
    m_program.stop();
}

void TestLookOrvanta::startPage()
{
    AppGuider *page = m_program.page();
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    LOOK_VERIFY(LookCheck::check(page, kAllowed));
}

namespace {

// WCAG relative luminance and contrast ratio.
double luminance(const QColor &colour)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

} // namespace

// The list headers of the start page are dark text on their light band.
void TestLookOrvanta::startPageHeadersReadable()
{
    AppGuider *page = m_program.page();
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    const QList<ListWidgetTitle *> titles = page->findChildren<ListWidgetTitle *>();
    QVERIFY(!titles.isEmpty());
    for (ListWidgetTitle *title : titles) {
        const QColor band = title->palette().color(QPalette::Window);
        for (QLabel *label : title->findChildren<QLabel *>()) {
            if (label->text().isEmpty())
                continue;
            label->ensurePolished();
            const QColor text = label->palette().color(QPalette::WindowText);
            const double ratio = contrast(text, band);
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("\"%1\": %2 on %3, contrast %4")
                                                  .arg(label->text(), text.name(), band.name())
                                                  .arg(ratio, 0, 'f', 2)));
        }
    }
}

// The device and screen rows of a cascade of three cards.
void TestLookOrvanta::startPageWithDevices()
{
    AppGuider *page = m_program.page();
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    m_program.link()->setCascade(QStringLiteral("COM3"), StartupTest::Model, 3);
    StartupTest::addCards(m_program.proxy(), QStringLiteral("COM3"), 3);
    QSignalSpy changed(page->screenInfPublisher(), &ScreenInfPublisher::signal_DataChanged);
    m_program.link()->connectAll();
    QVERIFY(changed.wait(5000));
    QVERIFY(!page->equipListWidget()->getItems().isEmpty());
    LOOK_VERIFY(LookCheck::check(page, kAllowed));
}

void TestLookOrvanta::mainWindow()
{
    MainWindow *window = m_program.window();
    window->resize(1920, 1080);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    LOOK_VERIFY(LookCheck::check(window, kAllowed));
}

// Both modes of the new-project wizard the project page opens.
void TestLookOrvanta::projectWizard()
{
    MainWindow *window = m_program.window();
    window->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    QStringList problems;
    bool shown = false;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *form = qobject_cast<CreateProjectForm *>(QApplication::activeModalWidget());
        if (!form || shown)
            return;
        shown = true;
        poll.stop();
        problems << LookCheck::check(form, kAllowed);
        QTest::mouseClick(form->modeButton(), Qt::LeftButton);
        problems << LookCheck::check(form, kAllowed);
        form->reject();
    });
    poll.start();
    QTest::mouseClick(window->toolTabs()->projectPage()->newButton(), Qt::LeftButton);
    QVERIFY(shown);
    problems.removeDuplicates();
    LOOK_VERIFY(problems);
}

// The edit page's advanced settings.
void TestLookOrvanta::advancedDialog()
{
    MainWindow *window = m_program.window();
    window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    bool shown = false;
    const QStringList problems = checkModal(
        [window] { QTest::mouseClick(window->toolTabs()->editPage()->getAdvancedComboBox(), Qt::LeftButton); },
        kAllowed, &shown);
    QVERIFY(shown);
    LOOK_VERIFY(problems);
}

// The question before closing an edited project, as the window asks it.
void TestLookOrvanta::saveQuestion()
{
    bool shown = false;
    const QStringList problems = checkModal(
        [this] {
            auto *box = new CustomMessageBox(m_program.window());
            box->setAttribute(Qt::WA_DeleteOnClose);
            const auto tr = [](const char *text) { return QCoreApplication::translate("MainWindow", text); };
            box->setBoxInformation(tr("提示"), tr("是否保存当前项目？"), QPixmap(), true, false, false, false, tr("保存"),
                                   tr("不保存"), tr("取消"));
            box->exec();
        },
        kAllowed, &shown);
    QVERIFY(shown);
    LOOK_VERIFY(problems);
}

// A new offline screen of two cabinets from the wizard, one cabinet selected:
// the editor and the other pages with a screen to show.
void TestLookOrvanta::screenWithCabinets()
{
    MainWindow *window = m_program.window();
    window->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    bool shown = false;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *form = qobject_cast<CreateProjectForm *>(QApplication::activeModalWidget());
        if (!form || shown)
            return;
        shown = true;
        poll.stop();
        if (!form->isSmartMode())
            QTest::mouseClick(form->modeButton(), Qt::LeftButton);
        form->nameEdit()->setText(QStringLiteral("Look"));
        form->modelBox()->setCurrentText(QStringLiteral("M4355"));
        form->autoLineBox()->setChecked(false);
        form->sizeFrame()->columnBox()->setValue(2);
        form->sizeFrame()->rowBox()->setValue(1);
        QTest::mouseClick(form->acceptButton(), Qt::LeftButton);
        if (form->isVisible())
            form->reject();
    });
    poll.start();
    QTest::mouseClick(window->toolTabs()->projectPage()->newButton(), Qt::LeftButton);
    QVERIFY(shown);
    auto *editor = dynamic_cast<ScreenEditorArea *>(window->editorArea());
    QVERIFY(editor);
    QTRY_VERIFY(editor->screenCount() == 1);
    const QList<CabinetControl *> cabinets = editor->viewAt(0)->scene()->cabinets();
    QVERIFY(!cabinets.isEmpty());
    cabinets.first()->setSelected(true);
    window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    // The cabinet panel as a selected cabinet shows it.
    auto *panel = window->findChild<CabinetPropertyFrame *>();
    QVERIFY(panel);
    panel->show();
    LOOK_VERIFY(LookCheck::check(window, kAllowed));
}

QTEST_MAIN(TestLookOrvanta)
#include "tst_look_orvanta.moc"
