// Every text of the controller plug-in's window and panes fits its widget, in
// the language CTest names, measured in the packaged test font.
#include "lookrun.h"
#include "shellrig.h"
#include "testfont.h"

#include "mainstatusbar.h"
#include "maintoolbar.h"
#include "toolbuttons.h"
#include "toveldefs.h"
#include "tovelmainwindow.h"

#include <QAbstractButton>
#include <QDir>
#include <QHash>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Tovel;

namespace {

// Texts that are cut on purpose; each with why.
const QList<LookCheck::Allowed> kAllowed = {};

} // namespace

class TestLookTovel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TESTFONT_INSTALL();
        QVERIFY(m_dir.isValid());
        ShellRig::useFolders(m_dir.path());
        MainStatusBar::setStopIntervalMsForTesting(60000);
        QStandardPaths::setTestModeEnabled(true);
        DEVICE_ISONLINE = true;
        m_window = new TovelMainWindow({}, true, nullptr);
        if (lookLanguage() == QLatin1String("en")) {
            const QString langDir = m_dir.path() + QStringLiteral("/TovelRC/Lang/");
            QVERIFY(QDir().mkpath(langDir));
            QVERIFY(QFile::copy(QStringLiteral(ORVANTA_BIN_DIR "/TovelRC/Lang/Tovel_en.qm"),
                                langDir + QStringLiteral("Tovel_en.qm")));
            m_window->createLanguageMenus({QStringLiteral("中文(zh-cn)"), QStringLiteral("English(en)")});
            m_window->slot_languageChanged(QStringLiteral("English(en)"));
        }
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // The central frame, set after the window was first shown, comes up
        // from the event loop; the window is checked once it is there.
        auto *frame = m_window->findChild<QWidget *>(QStringLiteral("mainFrame"));
        QVERIFY(frame);
        QTRY_VERIFY(frame->isVisible());
    }

    void cleanupTestCase() { delete m_window; }

    // The dialogs of the tool bar, as a click on their buttons opens them.
    void toolDialogs_data()
    {
        QTest::addColumn<QString>("button");
        for (const char *name : {"about", "selfTest", "threshold", "mirrorFlip", "restore", "firmware"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void toolDialogs()
    {
        QFETCH(QString, button);
        if (!m_window->isVisible())
            m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // The one shown: a language change builds the bar anew.
        MainToolBar *bar = nullptr;
        for (QWidget *widget : QApplication::allWidgets()) {
            if (auto *candidate = qobject_cast<MainToolBar *>(widget)) {
                if (candidate->isVisible())
                    bar = candidate;
            }
        }
        QVERIFY(bar);
        const QHash<QString, QAbstractButton *> buttons = {
            {QStringLiteral("about"), bar->aboutButton()},         {QStringLiteral("selfTest"), bar->selfTestButton()},
            {QStringLiteral("threshold"), bar->thresholdButton()}, {QStringLiteral("mirrorFlip"), bar->mirrorFlipButton()},
            {QStringLiteral("restore"), bar->restoreButton()},     {QStringLiteral("firmware"), bar->firmwareButton()},
        };
        QAbstractButton *control = buttons.value(button);
        QVERIFY(control);
        if (!control->isVisible() || !control->isEnabled())
            QSKIP("not offered for this device");
        QStringList windows;
        const QStringList problems = checkOpened([control] { QTest::mouseClick(control, Qt::LeftButton); }, kAllowed,
                                                 nullptr, [&windows](QWidget *top) {
                                                     windows << LookCheck::pathOf(top);
                                                     return false;
                                                 });
        qInfo("%s: %s", qPrintable(button), qPrintable(windows.join(QStringLiteral("; "))));
        QVERIFY(!windows.isEmpty());
        LOOK_VERIFY(problems);
    }

    // The shell, its tool bar, status bar and every pane behind its tabs.
    void window()
    {
        m_window->resize(1920, 1080);
        LOOK_VERIFY(LookCheck::check(m_window, kAllowed));
    }

private:
    QTemporaryDir m_dir;
    TovelMainWindow *m_window = nullptr;
};

int main(int argc, char *argv[])
{
    ShellRig::isolateHome();
    QApplication app(argc, argv);
    TestLookTovel test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_look_tovel.moc"
