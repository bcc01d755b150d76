// Every text of the test-pattern tool fits its widget, in the language CTest
// names, measured in the packaged test font.
#include "orvantatestpaths.h"
#include "lookrun.h"
#include "testfont.h"
#include "toolfixture.h"

#include "application.h"
#include "kivotool.h"
#include "mainwindow.h"
#include "mixsetting.h"
#include "orvgridctrldialog.h"

#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

namespace {

// Texts that are cut on purpose; each with why. None so far.
const QList<LookCheck::Allowed> kAllowed = {};

} // namespace

class TestLookTestTool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TESTFONT_INSTALL();
        LookCheck::requireWholeTexts();
        auto *app = static_cast<Application *>(qApp);
        // As main() does with a language letter: the file beside the program.
        if (lookTranslated()) {
            QVERIFY(m_translator.load(QString(ORVANTA_BIN_DIR + QStringLiteral("/ts/KivoTestTool_%1.qm")).arg(lookLanguage())));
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

    // The advanced settings the grid page opens from its button (the
    // positioning page offers its own only once a pattern runs).
    void advancedSettings_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("context");
        QTest::newRow("grid page") << QStringLiteral("OrvTestDialog") << QStringLiteral("OrvGridCtrlDialog");
    }

    void advancedSettings()
    {
        QFETCH(QString, page);
        QFETCH(QString, context);
        // The page's button for its advanced settings, by its text, which the
        // tool may show cut.
        const QString text = QCoreApplication::translate(qPrintable(context), "高级设置");
        QPushButton *control = nullptr;
        for (QWidget *widget : QApplication::allWidgets()) {
            if (widget->objectName() != page)
                continue;
            for (QPushButton *button : widget->findChildren<QPushButton *>()) {
                const QString shown = button->text();
                if (!shown.isEmpty() && (shown == text || (shown.endsWith(QChar(0x2026)) && text.startsWith(shown.chopped(1)))))
                    control = button;
            }
        }
        QVERIFY(control);
        QTabWidget *tabs = nullptr;
        for (QWidget *up = control->parentWidget(); up && !tabs; up = up->parentWidget())
            tabs = qobject_cast<QTabWidget *>(up);
        QVERIFY(tabs);
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->widget(i)->isAncestorOf(control))
                tabs->setCurrentIndex(i);
        }
        QTRY_VERIFY(control->isVisible());
        QVERIFY(control->isEnabled());
        QStringList windows;
        const QStringList problems = checkOpened([control] { QTest::mouseClick(control, Qt::LeftButton); }, kAllowed,
                                                 nullptr, [&windows](QWidget *top) {
                                                     windows << LookCheck::pathOf(top);
                                                     return false;
                                                 });
        qInfo("%s: %s", qPrintable(page), qPrintable(windows.join(QStringLiteral("; "))));
        QVERIFY(!windows.isEmpty());
        LOOK_VERIFY(problems);
    }

    // The positioning page's advanced settings, offered once its pattern runs.
    void locateAdvancedSettings()
    {
        auto *app = static_cast<Application *>(qApp);
        KivoTool *page = app->mainWindow()->locatePage();
        showPage(page);
        QSet<QWidget *> before = visibleWindows();
        page->form()->buttonFixedPosition->click();
        QTRY_VERIFY(page->form()->buttonSetup->isEnabled());
        QPushButton *setup = page->form()->buttonSetup;
        int count = 0;
        const QStringList problems = checkOpened([setup] { setup->click(); }, kAllowed, &count);
        closeNewWindows(before);
        QCOMPARE(count, 1);
        LOOK_VERIFY(problems);
    }

    // The grid page's mixed test settings, and the box they show when
    // nothing is ticked.
    void mixSettings()
    {
        auto *app = static_cast<Application *>(qApp);
        OrvGridCtrlDialog *page = app->mainWindow()->gridPage();
        showPage(page);
        QPushButton *settings = page->form()->pushButtonSettings;
        QVERIFY(settings->isEnabled());
        QStringList windows;
        QStringList inner;
        const QStringList problems = checkOpened([settings] { settings->click(); }, kAllowed, nullptr,
                                                 [&](QWidget *top) {
                                                     windows << LookCheck::pathOf(top);
                                                     auto *mix = qobject_cast<MixSetting *>(top);
                                                     if (!mix)
                                                         return false;
                                                     int shown = 0;
                                                     inner << checkOpened(
                                                         [mix] {
                                                             mix->clearButton()->click();
                                                             mix->dialogOkButton()->click();
                                                         },
                                                         kAllowed, &shown, [&windows](QWidget *box) {
                                                             windows << LookCheck::pathOf(box);
                                                             return false;
                                                         });
                                                     return false;
                                                 });
        qInfo("%s", qPrintable(windows.join(QStringLiteral("; "))));
        QCOMPARE(windows.size(), 2);
        LOOK_VERIFY(problems + inner);
    }

    // A later start opens the pattern tab chosen last: that page is laid out
    // in the source texts before it is translated, and still shows the
    // translated texts whole.
    void startOnSavedTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("pure colour") << 1;
        QTest::newRow("gradient") << 2;
        QTest::newRow("grid") << 3;
        QTest::newRow("locate") << 4;
    }

    void startOnSavedTab()
    {
        QFETCH(int, tab);
        {
            QSettings stored(ToolEnv::configFilePath(), QSettings::IniFormat);
            stored.setValue(QStringLiteral("/setting/currentTabIndex"), tab);
        }
        const QSet<QWidget *> before = visibleWindows();
        // As main() does: built and shown in the source texts, then
        // translated.
        QCoreApplication::removeTranslator(&m_translator);
        auto window = std::make_unique<MainWindow>();
        window->show();
        if (lookTranslated())
            QCoreApplication::installTranslator(&m_translator);
        window->updateLanguage();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->tabWidget()->currentIndex(), tab);
        const QStringList problems = LookCheck::check(window.get(), kAllowed);
        window.reset();
        closeNewWindows(before);
        LOOK_VERIFY(problems);
    }

private:
    static void showPage(QWidget *page)
    {
        QTabWidget *tabs = nullptr;
        for (QWidget *up = page->parentWidget(); up && !tabs; up = up->parentWidget())
            tabs = qobject_cast<QTabWidget *>(up);
        QVERIFY(tabs);
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->widget(i) == page || tabs->widget(i)->isAncestorOf(page))
                tabs->setCurrentIndex(i);
        }
        QTRY_VERIFY(page->isVisible());
    }

    static QSet<QWidget *> visibleWindows()
    {
        QSet<QWidget *> shown;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible())
                shown.insert(top);
        }
        return shown;
    }

    // The pattern a page started shows in a window of its own.
    static void closeNewWindows(const QSet<QWidget *> &before)
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && !before.contains(top))
                top->close();
        }
    }

    QTranslator m_translator;
};

int main(int argc, char *argv[])
{
    ToolFixture fixture;
    // The test font before the window: a face resolved for the window's
    // fonts before the font was added stays resolved so for the whole run.
    // initTestCase reports a font that could not be loaded.
    Application app(argc, argv, false, [] { TestFont::install(); });
    TestLookTestTool test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_look_testtool.moc"
