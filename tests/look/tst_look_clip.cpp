// Every control of the main window's tool tab pages shows whole, in the
// language CTest names, at 1920 x 1080 in the packaged test font.
#include "orvantatestpaths.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/tabs/tooltabs.h"

#include "elidingcontrols.h"
#include "kvtabwidget.h"
#include "toolbuttons.h"

#include "assembledprogram.h"
#include "lookclip.h"
#include "lookrun.h"
#include "testfont.h"

#include "orvantadefines.h"
#include "readfiletostring.h"

#include <QDir>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>

// Starts the program once in a temporary home, then clicks through the tool tabs of its main
// window, first with the offline controls and then with the online ones. Each page is measured by
// LookClip, and its visible tool buttons and captions are asked for a tool tip, which marks a
// shortened text. Both data rows share the one window that initTestCase() sized, so toolPages()
// relies on that set-up having succeeded.
class TestLookClip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void toolPages_data();
    void toolPages();

private:
    QTemporaryDir m_home;
    // Declared after m_home, so it is destroyed first, while the temporary folder still exists.
    AssembledProgram m_program;
};

void TestLookClip::initTestCase()
{
    TESTFONT_INSTALL();
    QVERIFY(m_home.isValid());
    ProgramStart::useHome(m_home);
    QVERIFY(ProgramStart::configureLanguage(lookLanguageName()));
    const QString program = m_home.filePath(QStringLiteral("program"));
    QVERIFY(QDir().mkpath(program + QStringLiteral("/Lang")));
    // The translation keeps its relative path on both sides: for a language "de",
    // /Lang/Orvanta_de.qm is copied from the build folder to the program folder. An untranslated
    // run copies nothing.
    if (lookTranslated()) {
        const QString file = QStringLiteral("/Lang/Orvanta_%1.qm").arg(lookLanguage());
        QVERIFY(QFile::copy(ORVANTA_BIN_DIR + file, program + file));
    }
    QVERIFY(AssembledProgram::useProgramWithOneModel(program));
    qApp->setStyleSheet(readFileToString(QStringLiteral(":/qss/global_style.css")));
    QVERIFY(m_program.start());
    MainWindow *window = m_program.window();
    QVERIFY(window);
    m_program.page()->hide();
    window->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->resize(1920, 1080);
    QTRY_COMPARE(window->size(), QSize(1920, 1080));
}

void TestLookClip::cleanupTestCase()
{
    m_program.stopTurningDownQuestions();
}

void TestLookClip::toolPages_data()
{
    QTest::addColumn<bool>("online");
    QTest::newRow("offline controls") << false;
    // The controls a connected system adds (test picture tile, mapping...).
    QTest::newRow("online controls") << true;
}

void TestLookClip::toolPages()
{
    QFETCH(bool, online);
    MainWindow *window = m_program.window();
    // Set anew for each row, because the window keeps the state the previous row left.
    window->toolTabs()->setOnlineControls(online);
    QTabBar *bar = window->menuTabWidget()->getTabBar()->getTabBar();
    // Without this check a bar with no tabs would skip the loop and pass.
    QVERIFY(bar->count() >= 4);
    const QString shots = qEnvironmentVariable("ORVANTA_LOOK_SHOTS");
    QStringList problems;
    for (int i = 0; i < bar->count(); ++i) {
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(i).center());
        QTRY_COMPARE(bar->currentIndex(), i);
        QWidget *page = window->menuTabWidget()->getStackWidget()->currentWidget();
        QVERIFY(page);
        QTRY_VERIFY(page->isVisible());
        // Lets pending layout and paint events run, so that the page is measured in its settled
        // geometry.
        QApplication::processEvents();
        for (const QString &problem : LookClip::check(page))
            problems << bar->tabText(i) + QStringLiteral(": ") + problem;
        // Tool buttons and captions keep a tip only while they show their text cut.
        for (KVToolButton *button : page->findChildren<KVToolButton *>()) {
            if (button->isVisible() && !button->toolTip().isEmpty())
                problems << QStringLiteral("%1: tool button shows \"%2\" of \"%3\"")
                                .arg(bar->tabText(i), button->strDownText(), button->toolTip());
        }
        for (LabelEx *label : page->findChildren<LabelEx *>()) {
            // The qualified call reads the text QLabel itself holds; the tool tip supplies the
            // full one.
            if (label->isVisible() && !label->toolTip().isEmpty())
                problems << QStringLiteral("%1: caption shows \"%2\" of \"%3\"")
                                .arg(bar->tabText(i), label->QLabel::text(), label->toolTip());
        }
        // Pictures are taken only when the variable names a folder, which must exist because
        // save() creates none. With "shots", "en", online and tab 2 the name is
        // shots/en-online-2.png.
        if (!shots.isEmpty()) {
            const QString name = QStringLiteral("%1/%2-%3-%4.png")
                                     .arg(shots, lookLanguage(), online ? QStringLiteral("online") : QStringLiteral("offline"))
                                     .arg(i);
            QVERIFY(window->grab().save(name));
        }
    }
    // Judged after the loop, so one clipped tab does not hide the problems of later ones.
    LOOK_VERIFY(problems);
}

QTEST_MAIN(TestLookClip)
#include "tst_look_clip.moc"
