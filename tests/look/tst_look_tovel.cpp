// Every text of the controller plug-in's window and panes fits its widget, in
// the language CTest names, measured in the packaged test font.
#include "lookrun.h"
#include "shellrig.h"
#include "testfont.h"

#include "mainstatusbar.h"
#include "toveldefs.h"
#include "tovelmainwindow.h"

#include <QDir>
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
    }

    void cleanupTestCase() { delete m_window; }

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
