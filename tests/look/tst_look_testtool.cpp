// Every text of the test-pattern tool fits its widget, in the language CTest
// names, measured in the packaged test font.
#include "lookrun.h"
#include "testfont.h"
#include "toolfixture.h"

#include "application.h"
#include "mainwindow.h"

#include <QTranslator>
#include <QtTest>

namespace {

// Texts that are cut on purpose; each with why.
const QList<LookCheck::Allowed> kAllowed = {
    // The tool cuts a push button's text to the button's whole width (its
    // text helper's rule, kept by its own test); at the fixed places of these
    // buttons the cut English text reaches 1 px into their border.
    {QStringLiteral("OrvTestDialog/beginPushBtn"), QStringLiteral("\"Advanced settings\" cut to the button width")},
    {QStringLiteral("KivoTool/normalContentPushBtn"), QStringLiteral("\"Advanced settings\" cut to the button width")},
};

// PICTURES PENDING: buttons whose pictures are still being drawn. Delete
// this list once the pictures are in resources/.

} // namespace

class TestLookTestTool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TESTFONT_INSTALL();
        auto *app = static_cast<Application *>(qApp);
        // As main() does with the English letter: the file beside the program.
        if (lookLanguage() == QLatin1String("en")) {
            QVERIFY(m_translator.load(QStringLiteral(ORVANTA_BIN_DIR "/ts/KivoTestTool_en.qm")));
            app->installTranslator(&m_translator);
        }
        app->mainWindow()->show();
        app->mainWindow()->updateLanguage();
        QVERIFY(QTest::qWaitForWindowExposed(app->mainWindow()));
    }

    // The window with each of its pattern pages.
    void window()
    {
        auto *app = static_cast<Application *>(qApp);
        LOOK_VERIFY(LookCheck::check(app->mainWindow(), kAllowed));
    }

private:
    QTranslator m_translator;
};

int main(int argc, char *argv[])
{
    ToolFixture fixture;
    Application app(argc, argv, false);
    TestLookTestTool test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_look_testtool.moc"
