// Start-up in the configured language: the areas the program puts around its
// window show English when English is configured, with no change by the user.
#include "orvantatestpaths.h"
#include "mainwindow/programassembly.h"

#include "colourgamut/colourgamutwidget.h"
#include "mainwindow/mainwindow.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "prestored/prestorepicturesettingframe.h"
#include "startup/appguider.h"

#include "assembledprogram.h"

#include "comboboxex.h"
#include "orvantadefines.h"
#include "elidingcontrols.h"
#include "programfolder.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "tablewidgetex.h"
#include "toolbuttons.h"
#include "mainwindow/tabs/tooltabs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// One program is assembled in initTestCase() and shared by every slot. Qt Test runs the slots in
// declaration order, so what one leaves behind is what the next one finds: the language switched
// in qtOwnButtonsFollowTheLanguage() has to be English again before addedScreensTakeTheNextNames()
// compares "Screen 1".
class TestStartLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void textsAreEnglish_data();
    void textsAreEnglish();
    void viewBoxKeepsItsPicture();
    void qtOwnButtonsFollowTheLanguage();
    void addedScreensTakeTheNextNames();

private:
    // Declared before m_program, so it is destroyed after it: the folder outlives the program
    // started in it.
    QTemporaryDir m_home;
    AssembledProgram m_program;
};

void TestStartLanguage::initTestCase()
{
    // A failed QVERIFY here returns at once, and Qt Test then runs none of the test slots.
    QVERIFY(m_home.isValid());
    ProgramStart::useHome(m_home);
    // Home and language are set before start(), because the tests judge what the start itself
    // shows.
    QVERIFY(ProgramStart::configureLanguage(SYS_LANG_EN));
    // The program folder with the program's own English translation.
    const QString program = m_home.filePath(QStringLiteral("program"));
    // QFile::copy() creates no folders, so Lang has to exist before the translation is copied into
    // it.
    QVERIFY(QDir().mkpath(program + QStringLiteral("/Lang")));
    QVERIFY(QFile::copy(QString(ORVANTA_BIN_DIR + QStringLiteral("/Lang/Orvanta_en.qm")),
                        program + QStringLiteral("/Lang/Orvanta_en.qm")));
    Startup::setProgramFolder(program);
    QVERIFY(m_program.start());
    QVERIFY(m_program.window());
}

void TestStartLanguage::cleanupTestCase()
{
    m_program.stopTurningDownQuestions();
}

// "widget" is a key for the branches in textsAreEnglish(), not a class name. "context" and
// "source" together look up the translation, so both must match the entry in the .qm file exactly.
void TestStartLanguage::textsAreEnglish_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::newRow("gamut panel") << QStringLiteral("gamut") << QStringLiteral("ColourGamutWidget")
                                 << QStringLiteral("自定义");
    QTest::newRow("prestored frame") << QStringLiteral("prestored") << QStringLiteral("PrestorePictureSettingFrame")
                                     << QStringLiteral("浏览");
    QTest::newRow("correction type") << QStringLiteral("correction") << QStringLiteral("ColourTab")
                                     << QStringLiteral("关闭校正");
}

void TestStartLanguage::textsAreEnglish()
{
    QFETCH(QString, widget);
    QFETCH(QString, context);
    QFETCH(QString, source);
    const QString english = QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData());
    // translate() hands back the source text when it finds no translation. Without this check a
    // missing .qm file would leave Chinese on both sides of the final comparison, and the test
    // would pass.
    QVERIFY2(english != source, qPrintable(source));
    QString shown;
    if (widget == QLatin1String("gamut")) {
        auto *gamut = m_program.window()->findChild<ColourGamutWidget *>();
        QVERIFY(gamut);
        shown = gamut->customButton()->text();
    } else if (widget == QLatin1String("prestored")) {
        auto *frame = m_program.window()->findChild<PrestorePictureSettingFrame *>();
        QVERIFY(frame);
        shown = frame->browseButton()->text();
    } else {
        // Any key other than the two above ends here. The row's text is expected at entry 0 of the
        // first combo box found in the panel.
        auto *box = m_program.window()->colourPanel(MainWindow::CorrectionType)->findChild<ComboBoxEx *>();
        QVERIFY(box);
        shown = box->getItemText(0);
    }
    QCOMPARE(shown, english);
}

// The texts are applied again after the start; the closed view box must
// still show its current view's picture, now with the English text.
void TestStartLanguage::viewBoxKeepsItsPicture()
{
    ComboBoxEx *box = m_program.window()->toolTabs()->viewComboBox();
    QVERIFY(box);
    QVERIFY(!box->currentImage().isNull());
    QCOMPARE(box->getText(), QCoreApplication::translate("MainWindow", "正视图"));
    // Rules out that the comparison above matched only because translate() fell back to the
    // Chinese source.
    QVERIFY(box->getText() != QStringLiteral("正视图"));
}

// Qt's own dialogs and buttons (file choosers, standard buttons) speak the
// program's language from the start and after every switch.
void TestStartLanguage::qtOwnButtonsFollowTheLanguage()
{
    // Without Qt's Chinese file the switch below could not change Qt's own texts, so the whole
    // function is skipped, its English checks included.
    if (!QFileInfo::exists(QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_zh_CN.qm")))
        QSKIP("Qt's own translations (qttranslations5-l10n) are not installed");
    // Builds new widgets on each call, so their texts come from the translators installed at that
    // moment. The native dialog is turned off because only Qt's own one has a "lookInLabel" child;
    // if that is not found, lookIn stays empty and the comparisons fail.
    const auto shown = [] {
        QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
        QFileDialog chooser;
        chooser.setOption(QFileDialog::DontUseNativeDialog);
        QString lookIn;
        for (QLabel *label : chooser.findChildren<QLabel *>()) {
            if (label->objectName() == QLatin1String("lookInLabel"))
                lookIn = label->text();
        }
        return QStringList{box.button(QDialogButtonBox::Cancel)->text(), box.button(QDialogButtonBox::Save)->text(),
                           lookIn};
    };
    QCOMPARE(shown(), (QStringList{QStringLiteral("Cancel"), QStringLiteral("Save"), QStringLiteral("Look in:")}));
    m_program.page()->changedCurrentLang(SYS_LANG_ZH_CN);
    const QStringList chinese = shown();
    // Only the beginning is compared, which leaves room for what may follow the word, such as a
    // shortcut letter in brackets or a colon.
    QVERIFY2(chinese.at(0).startsWith(QStringLiteral("取消")), qPrintable(chinese.join(QLatin1Char('|'))));
    QVERIFY2(chinese.at(1).startsWith(QStringLiteral("保存")), qPrintable(chinese.join(QLatin1Char('|'))));
    QVERIFY2(chinese.at(2).startsWith(QStringLiteral("查找范围")), qPrintable(chinese.join(QLatin1Char('|'))));
    // Checks the way back as well, and restores the English that the next slot relies on.
    m_program.page()->changedCurrentLang(SYS_LANG_EN);
    QCOMPARE(shown(), (QStringList{QStringLiteral("Cancel"), QStringLiteral("Save"), QStringLiteral("Look in:")}));
}

// The English "屏幕" ends in a space of its own; the tab bar's "+" still
// names each new screen with the next free number.
void TestStartLanguage::addedScreensTakeTheNextNames()
{
    auto *editor = dynamic_cast<ScreenEditorArea *>(m_program.window()->editorArea());
    QVERIFY(editor);
    TableWidgetEx *tabs = m_program.window()->screenTabWidget();
    // Brings the editor to exactly one screen, whether or not the start already made one.
    if (tabs->count() == 0)
        editor->on_notifyAddTable();
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Screen 1"));
    for (int next = 2; next <= 3; ++next) {
        QTest::mouseClick(tabs->addButton(), Qt::LeftButton);
        // Waits with the event loop running, as the new tab need not be there when the click
        // returns.
        QTRY_COMPARE(tabs->count(), next);
        QCOMPARE(tabs->tabText(next - 1), QStringLiteral("Screen %1").arg(next));
        // Tab indexes start at 0, so "Screen 2" sits at index 1. The scene must carry the same
        // name as its tab.
        QCOMPARE(editor->viewAt(next - 1)->scene()->getScreenName(), tabs->tabText(next - 1));
    }
    // A name of a project saved with the doubled space still holds its number.
    editor->setTabText(2, QStringLiteral("Screen  4"));
    QVERIFY(ScreenEditorArea::isCurrScreenNameMathDefaultRule(QStringLiteral("Screen  4"), nullptr));
    QTest::mouseClick(tabs->addButton(), Qt::LeftButton);
    QTRY_COMPARE(tabs->count(), 4);
    // The fourth tab fills the gap at 3; it takes neither its own position, 4, nor the number
    // after the highest, 5.
    QCOMPARE(tabs->tabText(3), QStringLiteral("Screen 3"));
}

QTEST_MAIN(TestStartLanguage)
#include "test_startlanguage.moc"
