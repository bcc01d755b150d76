// Screens added with the tabs' "+" button, with their default names, through
// a save, a close and an open from the start page's recent list, with the
// real DeviceServer and a simulated controller in a private network
// namespace: the opened project shows its screens in the order they were
// saved, each under its own name and identity, also after a second round.
#include "languagechoice.h"
#include "onlineprogram.h"
#include "windowdriving.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/programassembly.h"

#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "panels/canvaspropertyframe.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "startup/appguider.h"

#include "comboboxex.h"
#include "inputcontrols.h"
#include "kvtabwidget.h"
#include "orvantadefines.h"
#include "tablewidgetex.h"

#include "messageboxanswer.h"

#include <QtTest>

class TestScreenOrderE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void savedOrderKept_data();
    void savedOrderKept();

private:
    ScreenEditorArea *editor() const { return dynamic_cast<ScreenEditorArea *>(m_window->editorArea()); }
    // "tab text | screen name | uuid" of every tab, in tab order.
    QStringList screens() const;
    void saveAndClose(const QString &file);
    void openRecent(const QString &file);
    // Through the project page's language list: "(en)" or "(zh-cn)".
    void chooseLanguage(const QString &suffix);

    OnlineProgram m_program;
    MainWindow *m_window = nullptr;
    int m_made = 0;
};

void TestScreenOrderE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController());
    QVERIFY(m_program.openStartPage());
}

void TestScreenOrderE2E::cleanupTestCase()
{
    m_program.stop();
}

void TestScreenOrderE2E::cleanup()
{
    if (m_window && m_window->isVisible()) {
        chooseLanguage(QStringLiteral("(zh-cn)"));
        MessageBoxAnswer answer;
        if (m_window->projectArea()->hasUnsavedEdits())
            answer.answerNext(MessageBoxAnswer::Action::Ok); // "不保存"
        m_window->close();
    }
    m_program.page()->changedCurrentLang(SYS_LANG_ZH_CN);
}

QStringList TestScreenOrderE2E::screens() const
{
    QStringList result;
    for (int tab = 0; tab < editor()->screenCount(); ++tab) {
        const ScreenScene *scene = editor()->viewAt(tab)->scene();
        result << m_window->screenTabWidget()->tabText(tab) + QStringLiteral(" | ") + scene->getScreenName()
                      + QStringLiteral(" | ") + scene->getSceneUuid().toString();
    }
    return result;
}

void TestScreenOrderE2E::saveAndClose(const QString &file)
{
    QFile::remove(file);
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    QTest::mouseClick(m_window->toolTabs()->projectPage()->saveButton(), Qt::LeftButton);
    WAIT_VERIFY(QFileInfo::exists(file));
    QVERIFY(!m_window->projectArea()->hasUnsavedEdits());
    QVERIFY(m_window->close());
    WAIT_VERIFY(m_program.page()->isVisible());
}

void TestScreenOrderE2E::openRecent(const QString &file)
{
    QVERIFY(UserDriving::clickRecentProject(m_program.page(), file));
    WAIT_VERIFY_WITH_TIMEOUT(m_window->isVisible(), 20000);
}

void TestScreenOrderE2E::chooseLanguage(const QString &suffix)
{
    UserDriving::chooseLanguage(m_window, suffix);
}

void TestScreenOrderE2E::savedOrderKept_data()
{
    QTest::addColumn<int>("added");       // screens added with "+"
    QTest::addColumn<bool>("inEnglish");  // the language switched before the save
    QTest::addColumn<int>("current");     // the tab current at the save
    QTest::addColumn<int>("renamed");     // the tab renamed "Hall" in the canvas panel, or -1
    QTest::newRow("one added, the first current") << 1 << false << 0 << -1;
    QTest::newRow("one added and current") << 1 << false << 1 << -1;
    QTest::newRow("two added, the second screen renamed") << 2 << false << 0 << 1;
    QTest::newRow("three added, saved in English") << 3 << true << 2 << -1;
}

void TestScreenOrderE2E::savedOrderKept()
{
    QFETCH(int, added);
    QFETCH(bool, inEnglish);
    QFETCH(int, current);
    QFETCH(int, renamed);
    const QString name = QStringLiteral("Order%1").arg(++m_made);
    QVERIFY(m_program.newOnlineProject(this, name, 1, 2, QCoreApplication::translate("AppGuider", "新建在线设计")));
    m_window = m_program.window();
    const QString file = m_program.projectFolder() + QLatin1Char('/') + name + QStringLiteral(".srcx");
    TableWidgetEx *tabs = m_window->screenTabWidget();
    for (int i = 0; i < added; ++i)
        QTest::mouseClick(tabs->addButton(), Qt::LeftButton);
    QCOMPARE(editor()->screenCount(), added + 1);
    if (renamed >= 0) {
        // Nothing selected: the canvas panel shows the screen's name.
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(renamed).center());
        m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
        m_window->rightTabWidget()->setCurrentIndex(0);
        QWidget *canvas = editor()->currentView()->view()->viewport();
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(canvas->width() - 5, canvas->height() - 5));
        auto *panel = m_window->findChild<CanvasPropertyFrame *>();
        LineEditEx *field = panel ? panel->screenNameField() : nullptr;
        QVERIFY(field);
        WAIT_VERIFY(field->isVisible() && field->isEnabled());
        // As a user does it: a click into the field, Ctrl+A, the new name.
        QApplication::setActiveWindow(m_window);
        QTest::mouseClick(field, Qt::LeftButton);
        QVERIFY(field->hasFocus());
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(field->hasFocus());
        QCOMPARE(field->selectedText(), field->text());
        QTest::keyClicks(field, QStringLiteral("Hall"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(tabs->tabText(renamed), QStringLiteral("Hall"));
    }
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(current).center());
    QCOMPARE(tabs->currentIndex(), current);
    if (inEnglish)
        chooseLanguage(QStringLiteral("(en)"));
    const QStringList saved = screens();
    for (int tab = 0; tab <= added; ++tab) {
        const QString name = tab == renamed ? QStringLiteral("Hall") : QStringLiteral("屏幕 %1").arg(tab + 1);
        QVERIFY2(saved.at(tab).startsWith(name + QStringLiteral(" | ")), qPrintable(saved.at(tab)));
    }

    // Two rounds: the opened project saved again keeps the order as well.
    for (int round = 0; round < 2; ++round) {
        saveAndClose(file);
        openRecent(file);
        QCOMPARE(screens(), saved);
        QVERIFY(!m_window->projectArea()->hasUnsavedEdits());
    }
}

QTEST_MAIN(TestScreenOrderE2E)
#include "test_screenorder_e2e.moc"
