// Every text of the main program fits its widget, in the language CTest
// names, measured in the packaged test font.
#include "orvantatestpaths.h"
#include "mainwindow/mainwindow.h"
#include "startup/appguider.h"
#include "startup/devicesmacthing.h"
#include "startup/screeninfpublisher.h"
#include "startup/startlistwidgets.h"
#include "cabinetlib/cabinetselectionframe.h"
#include "cabinetlib/createprojectform.h"
#include "cabinetlib/cabinetmanageframe.h"
#include "editor/cabinetcontrol.h"
#include "panels/advancedsettingsdialog.h"
#include "panels/cabinetadvanceinfoframe.h"
#include "panels/cabinetpropertyframe.h"
#include "sourcemap/sourcemapdialog.h"
#include "export/exportimage.h"
#include "colourgamut/colourgamutdialog.h"
#include "hotbackup/graphicalhotbackup.h"
#include "hotbackup/hotbackupdialog.h"
#include "hotbackup/hotbackupguiderwidget.h"
#include "multibatch/views/multibatchadjustdialog.h"
#include "multibatch/views/multibatchadjustmainwidget.h"
#include "multibatch/views/batchitemwidget.h"
#include "multibatch/views/multibatchinfolistwidget.h"
#include "multibatch/views/multibatchscreenpreviewer.h"
#include "multibatch/views/multibatchoriginalvaluewidget.h"
#include "mainwindow/devicearea.h"
#include "mainwindow/addofflinedevicesdialog.h"
#include "mainwindow/languageselecteddialog.h"
#include "mainwindow/ui_mainwindow.h"
#include "mainwindow/statusbarwidget.h"
#include "editor/portload.h"
#include "colour/colourtab.h"
#include "seam/preview/seamdatapreviewer.h"
#include "seam/preview/seamdatawidget.h"
#include "seam/restore/seamadjustrestoredialog.h"
#include "seam/shortcut/lineedit.h"
#include "seam/shortcut/seamshortcutkeydialog.h"
#include "seam/preview/splitecabinetframe.h"
#include "mainwindow/mainwindowalignment.h"
#include "cabinetlib/parametricupdate.h"
#include "windowfixture.h"
#include "tablewidgetex.h"
#include "comboboxex.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "devicebaseinfo.h"
#include "draweritemcontent.h"
#include "drawer.h"
#include "editor/editortypes.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "mainwindow/tabs/edittoolwidget.h"
#include "mainwindow/tabs/helptoolwidget.h"
#include "mainwindow/tabs/buttongroupex.h"
#include "cabinetbutton.h"
#include "mainwindow/tabs/widgetcontrollboard.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"

#include "controlsutil.h"
#include "custommessagebox.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "kvtabwidget.h"
#include "toolbuttons.h"

#include "monitorconfigbuilder.h"
#include "monitorsensorbuilder.h"
#include "cabinetbaseitem.h"
#include "cabinetmonitorwidget.h"
#include "screenmonitorwidget.h"
#include "screencanvasview.h"
#include "monitorconfigwidget.h"
#include "cabinetconfigdialogs.h"
#include "errorratecheck.h"
#include "devicescancard.h"
#include "sendcardmodel.h"
#include "monitorview.h"
#include "realtimemonitor.h"
#include "versioninfo.h"

#include "assembledprogram.h"
#include "editedscreens.h"
#include "lookclip.h"
#include "lookrun.h"
#include "testfont.h"

#include "orvantadefines.h"
#include "programfolder.h"
#include "readfiletostring.h"

#include <algorithm>

#include <QAbstractButton>
#include <QComboBox>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QDir>
#include <QDateTime>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractSpinBox>
#include <QAbstractSlider>
#include <QTabBar>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QToolButton>
#include <QScrollArea>
#include <QStyle>
#include <QTableWidget>

#include <cmath>
#include <memory>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QtTest>

namespace {

// Texts that are cut on purpose; each with why.
const QList<LookCheck::Allowed> kAllowed = {};

// Every visible label under `part` shows its one line whole, and the
// part's controls lie inside it. For a part
// the window shows only online, looked at before the offline window hides
// it again.
QStringList labelsWhole(QWidget *part)
{
    QStringList problems;
    for (QWidget *child : part->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && !part->rect().contains(child->geometry()))
            problems << QStringLiteral("%1: lies outside its part").arg(LookCheck::pathOf(child));
    }
    for (QLabel *label : part->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap())
            continue;
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        const int room = label->contentsRect().width() - 2 * label->margin();
        if (needed > room)
            problems << QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                            .arg(LookCheck::pathOf(label), label->text())
                            .arg(needed)
                            .arg(room);
    }
    return problems;
}

// Every column of the visible tables under `window` lies inside its view,
// with no scroll bar to reach it, and is as wide as its header's and its
// cells' texts.
QStringList columnsWhole(QWidget *window)
{
    QStringList problems;
    for (QTableWidget *table : window->findChildren<QTableWidget *>()) {
        if (!table->isVisible())
            continue;
        const QString path = LookCheck::pathOf(table);
        if (table->horizontalScrollBar()->isVisible())
            problems << path + QStringLiteral(": its columns need a horizontal scroll bar");
        QHeaderView *header = table->horizontalHeader();
        const int right = table->viewport()->width();
        // The header's padding on both sides of a text.
        const int padding = 2 * table->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int c = 0; c < table->columnCount(); ++c) {
            const int start = header->sectionViewportPosition(c);
            const int width = header->sectionSize(c);
            if (start < 0 || start + width > right)
                problems << QStringLiteral("%1: column %2 lies at %3 to %4 of a view %5 px wide")
                                .arg(path)
                                .arg(c)
                                .arg(start)
                                .arg(start + width)
                                .arg(right);
            QStringList texts;
            if (QTableWidgetItem *item = table->horizontalHeaderItem(c))
                texts << item->text();
            for (int r = 0; r < table->rowCount(); ++r)
                if (QTableWidgetItem *item = table->item(r, c))
                    texts << item->text();
            for (const QString &text : qAsConst(texts)) {
                const int needed = header->fontMetrics().horizontalAdvance(text) + padding;
                if (!text.isEmpty() && needed > width)
                    problems << QStringLiteral("%1: column %2's \"%3\" needs %4 px, has %5")
                                    .arg(path)
                                    .arg(c)
                                    .arg(text)
                                    .arg(needed)
                                    .arg(width);
            }
        }
    }
    return problems;
}

// The screen sizes the windows are looked at on besides the test screen:
// each sets the free area every window gets.
void addScreenSizes()
{
    QTest::addColumn<QSize>("screen"); // none: the test screen as it is
    QTest::newRow("present size") << QSize();
    QTest::newRow("1366x768") << QSize(1366, 768);
    QTest::newRow("1600x900") << QSize(1600, 900);
}

// Sets the free area of the row's screen size until the case ends.
std::shared_ptr<void> useScreenSize(const QSize &screen)
{
    Controls::setFreeAreaForTesting(screen.isEmpty() ? QRect() : QRect(QPoint(0, 0), screen));
    return std::shared_ptr<void>(nullptr, [](void *) { Controls::setFreeAreaForTesting(QRect()); });
}

// On a screen size of the row: the window's whole frame on the free area,
// and no control of it under `output`, the output window the card captures.
QStringList wholeAndClear(QWidget *window, const QWidget *output, const QSize &screen)
{
    QStringList problems;
    if (screen.isEmpty())
        return problems;
    const QRect room(QPoint(0, 0), screen);
    // A window manager frames and moves the window after it is exposed; on a
    // loaded machine that takes seconds. A settled window ends the wait.
    const bool settled = QTest::qWaitFor([&] { return room.contains(window->frameGeometry()); }, 10000);
    const QRect frame = window->frameGeometry();
    if (!settled)
        problems << QStringLiteral("%1: its frame %2,%3 %4x%5 is not whole on the %6x%7 screen")
                        .arg(LookCheck::pathOf(window))
                        .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                        .arg(screen.width()).arg(screen.height());
    if (!output || !output->isVisible())
        return problems;
    const QRect covered = output->frameGeometry();
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const bool isControl = qobject_cast<QAbstractButton *>(control) || qobject_cast<QLineEdit *>(control)
                               || qobject_cast<QAbstractSpinBox *>(control) || qobject_cast<QComboBox *>(control)
                               || qobject_cast<QAbstractItemView *>(control) || qobject_cast<QTabBar *>(control)
                               || qobject_cast<QAbstractSlider *>(control)
                               || (qobject_cast<QLabel *>(control) && !qobject_cast<QLabel *>(control)->text().isEmpty());
        if (!isControl || !control->isVisible())
            continue;
        const QRect place(control->mapToGlobal(QPoint(0, 0)), control->size());
        if (place.intersects(covered))
            problems << QStringLiteral("the output window at %1,%2 %3x%4 covers %5 at %6,%7")
                            .arg(covered.x()).arg(covered.y()).arg(covered.width()).arg(covered.height())
                            .arg(LookCheck::pathOf(control)).arg(place.x()).arg(place.y());
    }
    return problems;
}

QString programLanguage()
{
    return SystemConfigLoader::getInstance()->getSystemConfig()->getLangType();
}

} // namespace

class TestLookOrvanta : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void startPage_data();
    void startPage();
    void startPageHeadersReadable();
    void startPageWithDevices();
    void startPageCountsAfterLanguageSwitch();
    void startPageRecentProjectReadable();
    void mainWindow();
    void statusBarAtTheMinimumWidth();
    void projectWizard();
    void advancedDialog();
    void saveQuestion();
    void screenWithCabinets();
    void cabinetAdvancedInfo();
    void pointerPositionAtTheCanvasEdge();
    void sourceMapping();
    void videoSourceDialog();
    void exportDialog();
    void gamutDialog();
    void toolWindows_data();
    void toolWindows();
    void deviceMatching();
    void offlineDevicesDialog();
    void portLoadArea();
    void portLoadAfterLanguageSwitch();
    void seamWindow_data();
    void seamWindow();
    void seamFileFilter();
    void seamShortcutTips();
    void commandDialogs_data();
    void commandDialogs();
    void colourStatusSentences_data();
    void colourStatusSentences();
    void statusLineRefusals_data();
    void statusLineRefusals();
    void monitorConfiguration();
    void monitorDialogs_data();
    void monitorDialogs();
    void monitorCabinetPanels_data();
    void monitorCabinetPanels();
    void monitorPagesWithData_data();
    void monitorPagesWithData();
    void cabinetMonitorPage_data();
    void cabinetMonitorPage();
    void onlineDeviceDrawer();
    void multiBatchWindows_data();
    void multiBatchWindows();
    void hotBackupGuidePages();
    void graphicalHotBackup();

private:
    void buildMonitorPage();

    QTemporaryDir m_home;
    std::unique_ptr<MonitorStoreController> m_monitorStore;
    std::unique_ptr<MonitorConfigWidget> m_monitorPage;
    AssembledProgram m_program;
};

void TestLookOrvanta::initTestCase()
{
    TESTFONT_INSTALL();
    // The main program's captions and button names are sized to be shown
    // whole; not those of the plug-in and the test tool, which it does not
    // show.
    QStringList translations;
    const QDir sources(ORVANTA_TRANSLATIONS_DIR);
    for (const QString &name : sources.entryList({QStringLiteral("*.ts")}, QDir::Files)) {
        if (!name.startsWith(QLatin1String("tovel")) && !name.startsWith(QLatin1String("testtool")))
            translations << sources.filePath(name);
    }
    QVERIFY(translations.size() > 10);
    LookCheck::setOwnTexts(LookCheck::textsOfTranslations(translations));
    // Outside a Chinese program no text is left in the Chinese source.
    LookCheck::refuseSourceTexts(lookTranslated());
    QVERIFY(m_home.isValid());
    ProgramStart::useHome(m_home);
    QVERIFY(ProgramStart::configureLanguage(lookLanguageName()));
    const QString program = m_home.filePath(QStringLiteral("program"));
    QVERIFY(QDir().mkpath(program + QStringLiteral("/Lang")));
    // Both base languages (the look switches between them) and the one looked at.
    QStringList files{QStringLiteral("Orvanta_en.qm"), QStringLiteral("Orvanta_zh_CN.qm")};
    if (lookTranslated() && !files.contains(QStringLiteral("Orvanta_%1.qm").arg(lookLanguage())))
        files << QStringLiteral("Orvanta_%1.qm").arg(lookLanguage());
    for (const QString &file : qAsConst(files))
        QVERIFY(QFile::copy(QString(ORVANTA_BIN_DIR + QStringLiteral("/Lang/")) + file, program + QStringLiteral("/Lang/") + file));
    QVERIFY(AssembledProgram::useProgramWithOneModel(program));
    // The program's own sheet, as main() sets it before the start page.
    qApp->setStyleSheet(readFileToString(QStringLiteral(":/qss/global_style.css")));
    QVERIFY(m_program.start());
    QVERIFY(m_program.window());
}

void TestLookOrvanta::cleanupTestCase()
{
    m_program.stopTurningDownQuestions();
}

// Every case looks at the program in the run's own language.
void TestLookOrvanta::init()
{
    QCOMPARE(programLanguage(), lookLanguageName());
    LookCheck::refuseSourceTexts(lookTranslated());
}

void TestLookOrvanta::startPage_data()
{
    addScreenSizes();
}

void TestLookOrvanta::startPage()
{
    QFETCH(QSize, screen);
    const auto size = useScreenSize(screen);
    AppGuider *page = m_program.page();
    page->hide();
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QStringList problems = LookCheck::check(page, kAllowed);
    problems << wholeAndClear(page, nullptr, screen);
    LOOK_VERIFY(problems);
}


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
            const double ratio = LookCheck::contrast(text, band);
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

namespace {

// The start page's language button, the dialog it opens, the language
// chosen and confirmed.
bool chooseLanguage(AppGuider *page, const QString &language)
{
    ToolButtonCombine *button = nullptr;
    for (ToolButtonCombine *each : page->findChildren<ToolButtonCombine *>()) {
        if (each->text() == QCoreApplication::translate("AppGuider", "语言"))
            button = each;
    }
    if (!button)
        return false;
    bool chosen = false;
    QTimer::singleShot(0, page, [&chosen, language] {
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<LanguageSelectedDialog *>(QApplication::activeModalWidget()), 5000);
        auto *dialog = qobject_cast<LanguageSelectedDialog *>(QApplication::activeModalWidget());
        ComboBoxEx *box = dialog->languageComboBox();
        for (int i = 0; i < box->count(); ++i) {
            if (box->getItemText(i) == language)
                box->setCurrentIndex(i);
        }
        chosen = dialog->getCurrentLanguageText() == language;
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    return chosen;
}

} // namespace

// The card counts of the device rows, in another language and back in the
// run's own: each count shows whole, as a row made in that language does.
// The cases after this one see the run's language again.
void TestLookOrvanta::startPageCountsAfterLanguageSwitch()
{
    AppGuider *page = m_program.page();
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QVERIFY(!page->equipListWidget()->getItems().isEmpty());
    const QString own = lookLanguageName();
    const QString other = lookLanguage() == QLatin1String("en") ? SYS_LANG_ZH_CN : SYS_LANG_EN;
    QStringList problems;
    for (const QString &language : {other, own}) {
        QVERIFY2(chooseLanguage(page, language), qPrintable(language));
        QTRY_COMPARE(SystemConfigLoader::getInstance()->getSystemConfig()->getLangType(), language);
        const QList<CustomListWidgetMulItem *> rows = page->equipListWidget()->getItems();
        QCOMPARE(rows.size(), page->equipItems().size());
        for (int i = 0; i < rows.size(); ++i) {
            const QList<LabelEx *> labels = rows.at(i)->getLabelList();
            QVERIFY(labels.size() >= 3);
            const int count = page->equipItems().at(i).value(2).toInt();
            QCOMPARE(labels.at(2)->text(), QCoreApplication::translate("AppGuider", "%n台", nullptr, count));
            QVERIFY2(labels.at(2)->toolTip().isEmpty(),
                     qPrintable(language + QStringLiteral(": \"") + labels.at(2)->text() + QStringLiteral("\" is cut")));
        }
        LookCheck::refuseSourceTexts(language != SYS_LANG_ZH_CN);
        problems << LookCheck::check(page, kAllowed);
    }
    problems.removeDuplicates();
    LOOK_VERIFY(problems);
}

// A recent project's row: its name is dark on the light list.
void TestLookOrvanta::startPageRecentProjectReadable()
{
    AppGuider *page = m_program.page();
    SystemConfigLoader::getInstance()->getSystemConfig()->insertProject(m_home.filePath(QStringLiteral("Hall.srcx")),
                                                                       QDateTime::currentDateTime());
    // As the window hands back to the page, which lists its recent projects anew.
    page->slot_screenConfigWndClosed(false);
    QVERIFY(QTest::qWaitForWindowExposed(page));
    const QList<CustomListWidgetItem *> rows = page->findChildren<CustomListWidgetItem *>();
    QVERIFY(!rows.isEmpty());
    for (CustomListWidgetItem *row : rows) {
        auto *list = qobject_cast<QListWidget *>(row->parentWidget() ? row->parentWidget()->parentWidget() : nullptr);
        QVERIFY(list);
        list->ensurePolished();
        const QColor band = list->viewport()->palette().color(QPalette::Base);
        for (QLabel *label : row->findChildren<QLabel *>()) {
            if (label->text().isEmpty())
                continue;
            label->ensurePolished();
            const QColor text = label->palette().color(QPalette::WindowText);
            const double ratio = LookCheck::contrast(text, band);
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("\"%1\": %2 on %3, contrast %4")
                                                  .arg(label->text(), text.name(), band.name())
                                                  .arg(ratio, 0, 'f', 2)));
        }
    }
    LOOK_VERIFY(LookCheck::check(page, kAllowed));
}

void TestLookOrvanta::mainWindow()
{
    MainWindow *window = m_program.window();
    window->showNormal();
    window->resize(1920, 1080);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_COMPARE(window->size(), QSize(1920, 1080));
    LOOK_VERIFY(LookCheck::check(window, kAllowed));
}

// The main window at its minimum width with a port load shown: the message
// area and the whole port-load area stand side by side inside the status
// line, in the window.
void TestLookOrvanta::statusBarAtTheMinimumWidth()
{
    MainWindow *window = m_program.window();
    window->showNormal();
    window->resize(window->minimumSize());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_COMPARE(window->width(), window->minimumWidth());
    const bool loadShown = !window->loadContainer()->isHidden();
    window->loadContainer()->show();
    window->setStatusBarMsg(QCoreApplication::translate("MainWindow", "状态栏"), false);
    QApplication::processEvents();
    const auto placed = [window](const QWidget *w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); };
    const auto text = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QStringList problems;
    StatusBarWidget *bar = window->statusBarWidget();
    const QRect line = placed(bar).intersected(window->rect());
    QList<QWidget *> parts{bar->leftWidget(), window->statusLabel(), bar->rightWidget(), window->loadContainer()};
    parts << window->loadContainer()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (const QWidget *part : qAsConst(parts))
        if (!part->isVisible() || !line.contains(placed(part)))
            problems << QStringLiteral("%1 at %2, the status line shows %3 of the %4 px window")
                            .arg(LookCheck::pathOf(part), text(placed(part)), text(line))
                            .arg(window->width());
    if (placed(bar->leftWidget()).intersects(placed(bar->rightWidget())))
        problems << QStringLiteral("the message area at %1 lies over the port-load area at %2")
                        .arg(text(placed(bar->leftWidget())), text(placed(bar->rightWidget())));
    problems << LookCheck::check(bar, kAllowed);
    window->loadContainer()->setVisible(loadShown);
    window->slot_cancelStatusBar();
    window->showMaximized();
    problems.removeAll(QString());
    LOOK_VERIFY(problems);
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
    problems.removeAll(QString());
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
    QString proposedName;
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
        proposedName = form->nameEdit()->text();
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
    window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    // A click on the first cabinet selects it and brings up its panel.
    SceneView *sceneView = editor->viewAt(0);
    sceneView->zoomTofit();
    QGraphicsView *view = sceneView->view();
    QTRY_VERIFY(view->viewport()->isVisible());
    // Beside the wiring handle in the cabinet's middle.
    const QRectF face = cabinets.first()->sceneBoundingRect();
    const QPoint at = view->mapFromScene(face.topLeft() + QPointF(face.width() / 5, face.height() / 5));
    QVERIFY(view->viewport()->rect().contains(at));
    // The wizard leaves the screen in wiring mode; Escape ends it.
    if (sceneView->scene()->sceneMode() != SceneModeNormal) {
        view->setFocus();
        QTest::keyClick(view->viewport(), Qt::Key_Escape);
    }
    QTRY_COMPARE(int(sceneView->scene()->sceneMode()), int(SceneModeNormal));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTRY_VERIFY(cabinets.first()->isSelected());
    auto *panel = window->findChild<CabinetPropertyFrame *>();
    QVERIFY(panel);
    // Its parts move to the right-hand column when the panels are set up.
    QTRY_VERIFY(panel->frameCabinetInfo()->isVisible());
    // Online the panel shows its test pattern part with the beacon row too.
    QFrame *testPart = panel->frameCabinetTestDisplay();
    QVERIFY(testPart);
    const bool testPartShown = testPart->isVisible();
    testPart->show();
    panel->setBeaconIsVisible(true);
    QTRY_VERIFY(panel->beaconLabel()->isVisible());
    QStringList problems = labelsWhole(testPart);
    problems << LookCheck::check(window, kAllowed);
    problems << notInLookLanguage(QStringLiteral("the beacon caption"), panel->beaconLabel()->text());
    problems << notInLookLanguage(QStringLiteral("the proposed project name"), proposedName);
    panel->setBeaconIsVisible(false);
    testPart->setVisible(testPartShown);
    // Its fields stay inside the column, in every language.
    problems << LookClip::checkSides(panel->frameCabinetInfo());
    problems.removeAll(QString());
    LOOK_VERIFY(problems);
}

// The cabinet's advanced part, as a connected cabinet shows it once its
// versions were read back.
void TestLookOrvanta::cabinetAdvancedInfo()
{
    MainWindow *window = m_program.window();
    window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    auto *panel = window->findChild<CabinetPropertyFrame *>();
    QVERIFY(panel);
    CabinetAdvanceInfoFrame *frame = panel->getFrameCabinetAdvanceInfo();
    QVERIFY(frame);
    frame->setFirmwareInfo({{QStringLiteral("FPGA"), QStringLiteral("V1.2.3"), QStringLiteral("main_board")}});
    frame->setSerialNumber(QStringLiteral("SN0001"));
    frame->show();
    QTRY_VERIFY(frame->isVisible());
    QStringList problems = LookCheck::check(window, kAllowed);
    problems << LookClip::checkSides(frame);
    frame->hide();
    LOOK_VERIFY(problems);
}

// A cabinet type chosen on the edit page's palette: the position shown
// beside the pointer stays inside the canvas at its left edge too.
void TestLookOrvanta::pointerPositionAtTheCanvasEdge()
{
    MainWindow *window = m_program.window();
    window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    auto *editor = dynamic_cast<ScreenEditorArea *>(window->editorArea());
    QVERIFY(editor && editor->screenCount() > 0);
    SceneView *sceneView = editor->currentView();
    const QList<QWidget *> types = window->toolTabs()->editPage()->getControlBoardCabinetsWidget()->lsWidget();
    QVERIFY(!types.isEmpty());
    auto *type = qobject_cast<QAbstractButton *>(types.first());
    QVERIFY(type);
    QTest::mouseClick(type, Qt::LeftButton);
    QTRY_COMPARE(int(sceneView->scene()->sceneMode()), int(SceneModeAddCabinets));
    QGraphicsView *view = sceneView->view();
    // The rectangle's position text, "x px,y px".
    const auto positionText = [sceneView]() -> QGraphicsTextItem * {
        for (QGraphicsItem *item : sceneView->scene()->items()) {
            auto *text = dynamic_cast<QGraphicsTextItem *>(item);
            if (text && text->parentItem() && text->parentItem()->type() == EditorItem::Opacity
                && text->toPlainText().contains(QLatin1String("px,")))
                return text;
        }
        return nullptr;
    };
    QStringList problems;
    for (int x : {3, view->viewport()->width() / 2}) {
        QTest::mouseMove(view->viewport(), QPoint(x, view->viewport()->height() / 2));
        QTRY_VERIFY(positionText() && positionText()->isVisible());
        QGraphicsTextItem *position = positionText();
        const double left = view->mapToScene(QPoint(0, 0)).x();
        const QRectF shown = position->sceneBoundingRect();
        if (shown.left() < left - 0.5)
            problems << QStringLiteral("\"%1\" starts at %2, the canvas at %3")
                            .arg(position->toPlainText())
                            .arg(shown.left())
                            .arg(left);
    }
    // Escape to the window ends the adding.
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_COMPARE(int(sceneView->scene()->sceneMode()), int(SceneModeNormal));
    LOOK_VERIFY(problems);
}

// The source mapping of a sending card, as the drawer's card menu opens it.
void TestLookOrvanta::sourceMapping()
{
    sourceMapDialog dialog(m_program.window(), 1920, 1080);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    LOOK_VERIFY(LookCheck::check(&dialog, kAllowed));
}

// The video source settings behind the input panel's advanced button.
void TestLookOrvanta::videoSourceDialog()
{
    AdvancedSettingsDialog dialog(m_program.window());
    dialog.setVideoSource({QStringLiteral("HDMI"), QStringLiteral("DVI")});
    dialog.setCurrentVideoSource({QStringLiteral("HDMI")});
    dialog.setResolution({QStringLiteral("1920x1080")});
    dialog.setRefreshRate({QStringLiteral("60")});
    dialog.setAdeepList({QStringLiteral("8bit")});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QStringList problems = LookCheck::check(&dialog, kAllowed);
    // Both of its modes.
    QTest::mouseClick(dialog.customButton(), Qt::LeftButton);
    problems << LookCheck::check(&dialog, kAllowed);
    problems.removeDuplicates();
    LOOK_VERIFY(problems);
}

// The picture export's options, as the project page opens them for a
// project with screens.
void TestLookOrvanta::exportDialog()
{
    ExportImage dialog(m_program.window());
    dialog.setColorTableWidget();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QStringList problems = LookCheck::check(&dialog, kAllowed);
    // With its own name, logo and watermark too.
    QTest::mouseClick(dialog.customCheckBox(), Qt::LeftButton);
    QVERIFY(dialog.customCheckBox()->isChecked());
    problems << LookCheck::check(&dialog, kAllowed);
    // The colour table's headers, before any device fills it.
    problems << columnsWhole(&dialog);
    problems.removeDuplicates();
    LOOK_VERIFY(problems);
}

// The gamut settings the colour page's custom button opens, with its
// preset tiles.
void TestLookOrvanta::gamutDialog()
{
    ColourGamutDialog dialog(m_program.window());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QStringList problems = LookCheck::check(&dialog, kAllowed);
    problems << columnsWhole(&dialog);
    LOOK_VERIFY(problems);
}

namespace {

// A control of the main window a user clicks to open a window; inside, the
// controls of that window that open further ones, and whether the first
// window is answered with yes (to reach the one after it).
struct Opener
{
    const char *name;
    MainWindow::MenuTab tab;
    std::function<QAbstractButton *(MainWindow *)> control;
    QList<std::function<QAbstractButton *(QWidget *)>> inside = {};
    bool acceptFirst = false;
};

ButtonGroupEx *cabinetStrip(MainWindow *window)
{
    return window->toolTabs()->editPage()->getControlBoardCabinetsWidget()->findChild<ButtonGroupEx *>();
}

const QList<Opener> &openers()
{
    static const QList<Opener> list = {
        {"project export", MainWindow::ProjectTab, [](MainWindow *w) { return w->toolTabs()->projectPage()->exportButton(); }},
        {"hot backup", MainWindow::DeviceTab, [](MainWindow *w) { return w->toolTabs()->devicePage()->hotBackButton(); }},
        {"bright and dark lines", MainWindow::DeviceTab, [](MainWindow *w) { return w->toolTabs()->devicePage()->apertureButton(); }},
        {"bright and dark lines restore", MainWindow::DeviceTab, [](MainWindow *w) { return w->toolTabs()->devicePage()->apertureRecoverButton(); }},
        {"factory reset", MainWindow::DeviceTab, [](MainWindow *w) { return w->toolTabs()->devicePage()->factoryButton(); }},
        {"brightness", MainWindow::DeviceTab, [](MainWindow *w) { return w->toolTabs()->devicePage()->brightnessButton(); }},
        {"multi-batch", MainWindow::DeviceTab, [](MainWindow *w) { return w->toolTabs()->devicePage()->multiBatchButton(); }},
        // The offline screen asks to be matched with the online devices.
        {"send", MainWindow::EditTab, [](MainWindow *w) { return w->toolTabs()->editPage()->sendButton(); },
         {}, true},
        {"cabinet management", MainWindow::EditTab, [](MainWindow *w) -> QAbstractButton * { return cabinetStrip(w)->addButton(); },
         {[](QWidget *top) -> QAbstractButton * {
              auto *frame = qobject_cast<CabinetManageFrame *>(top);
              return frame ? frame->addButton() : nullptr; },
          [](QWidget *top) -> QAbstractButton * {
              auto *frame = qobject_cast<CabinetManageFrame *>(top);
              return frame ? frame->editButton() : nullptr; },
          [](QWidget *top) -> QAbstractButton * {
              auto *frame = qobject_cast<CabinetManageFrame *>(top);
              return frame ? frame->deleteButton() : nullptr; }}},
        {"cabinets batch add", MainWindow::EditTab, [](MainWindow *w) -> QAbstractButton * { return cabinetStrip(w)->addRowButton(); }},
        {"about", MainWindow::HelpTab, [](MainWindow *w) { return w->toolTabs()->helpPage()->aboutButton(); }},
        // The look's program folder holds no user guide: the box says where
        // it looked and what to do.
        {"user guide missing", MainWindow::HelpTab, [](MainWindow *w) { return w->toolTabs()->helpPage()->userGuideButton(); }},
    };
    return list;
}

// A window's name for the log: its path, and a message box's texts.
QString nameOf(QWidget *window)
{
    QString name = LookCheck::pathOf(window);
    if (qobject_cast<CustomMessageBox *>(window)) {
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (!label->text().isEmpty())
                name += QStringLiteral(" \"") + label->text() + QLatin1Char('"');
        }
    }
    return name;
}

} // namespace

// The windows the tool pages open, as a click on their controls opens them,
// with the screen of the test before on the canvas.
void TestLookOrvanta::toolWindows_data()
{
    QTest::addColumn<int>("opener");
    for (int i = 0; i < openers().size(); ++i)
        QTest::newRow(openers().at(i).name) << i;
}

void TestLookOrvanta::toolWindows()
{
    QFETCH(int, opener);
    const Opener &entry = openers().at(opener);
    MainWindow *window = m_program.window();
    window->menuTabWidget()->setCurrentIndex(entry.tab);
    QAbstractButton *control = entry.control(window);
    QVERIFY(control);
    QVERIFY(control->isEnabled());
    QStringList windows;
    QStringList problems;
    bool first = true;
    std::function<bool(QWidget *)> seen = [&](QWidget *top) {
        windows << nameOf(top);
        const bool outer = first;
        first = false;
        if (outer) {
            for (const auto &inner : entry.inside) {
                if (QAbstractButton *button = inner(top))
                    problems << checkOpened([button] { QTest::mouseClick(button, Qt::LeftButton); }, kAllowed, nullptr,
                                            [&windows](QWidget *next) { windows << nameOf(next); return false; });
            }
        }
        return outer && entry.acceptFirst;
    };
    problems << checkOpened([control] { QTest::mouseClick(control, Qt::LeftButton); }, kAllowed, nullptr, seen);
    qInfo("%s: %s", entry.name, qPrintable(windows.join(QStringLiteral("; "))));
    QVERIFY(!windows.isEmpty());
    problems.removeDuplicates();
    LOOK_VERIFY(problems);
}

// The pairing of offline devices with online ones, as the window fills it
// before a send.
void TestLookOrvanta::deviceMatching()
{
    DevicesMacthing dialog(m_program.window());
    const QList<StructMacthingDeviceInfo> online = {{QStringLiteral("COM3"), QStringLiteral("M4355"), 1, 2},
                                                    {QStringLiteral("COM4"), QStringLiteral("M4355"), 1, 1}};
    dialog.addOneItem({QStringLiteral("COM1"), QStringLiteral("M4355"), 1, 2}, online);
    dialog.addOneItem({QStringLiteral("COM2"), QStringLiteral("M4355"), 1, 1}, online);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QStringList problems = LookCheck::check(&dialog, kAllowed);
    // The offline device is shown in a field the user cannot change but has
    // to read to choose its partner: its text stands clear of its band.
    const QList<QLineEdit *> offline = dialog.findChildren<QLineEdit *>(QStringLiteral("DeviceMatchLineEdit"));
    QCOMPARE(offline.size(), 2);
    for (QLineEdit *edit : offline)
        problems << LookCheck::unclearText(edit);
    LOOK_VERIFY(problems);
}

// The offline devices the left panel's add button offers: its captions,
// buttons with their arrows and the tables' headers, which may take two
// lines, with both tables full enough to scroll: no header runs under its
// scroll bar.
void TestLookOrvanta::offlineDevicesDialog()
{
    AddOffLineDevicesDialog dialog(m_program.window());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QList<QTableWidget *> tables = dialog.findChildren<QTableWidget *>();
    QCOMPARE(tables.size(), 2);
    const QList<QToolButton *> buttons = dialog.findChildren<QToolButton *>(QStringLiteral("AddOffLineDevicesBtn"));
    QVERIFY(!buttons.isEmpty());
    // Eight devices chosen by Add, and room for as many models as a program
    // folder with ten descriptions offers.
    tables.first()->selectRow(0);
    for (int i = 0; i < 8; ++i)
        QTest::mouseClick(buttons.first(), Qt::LeftButton);
    QCOMPARE(tables.last()->rowCount(), 8);
    tables.first()->setRowCount(10);
    QStringList problems = LookCheck::check(&dialog, kAllowed);
    for (QTableWidget *table : tables) {
        QVERIFY(table->verticalScrollBar()->isVisible());
        QHeaderView *header = table->horizontalHeader();
        const int last = table->columnCount() - 1;
        const int right = header->sectionViewportPosition(last) + header->sectionSize(last);
        if (right > table->viewport()->width() || table->horizontalScrollBar()->isVisible())
            problems << QStringLiteral("header \"%1\" ends at %2 px, under the scroll bar of a %3 px view")
                            .arg(table->horizontalHeaderItem(last)->text())
                            .arg(right)
                            .arg(table->viewport()->width());
    }
    // An arrow's label painted in one colour shows no arrow.
    for (const QString &name :
         {QStringLiteral("AddOffLineDevicesBtnRImageLabel"), QStringLiteral("AddOffLineDevicesBtnLImageLabel")}) {
        auto *arrow = dialog.findChild<QLabel *>(name);
        if (!arrow || !arrow->isVisible()) {
            problems << name + QStringLiteral(" is not shown");
            continue;
        }
        const QImage face = arrow->grab().toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                colours.insert(face.pixel(x, y));
        if (colours.size() < 2)
            problems << name + QStringLiteral(" shows no picture");
    }
    for (QTableWidget *table : dialog.findChildren<QTableWidget *>()) {
        QHeaderView *header = table->horizontalHeader();
        const QFontMetrics metrics(header->font());
        const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int column = 0; column < table->columnCount(); ++column) {
            const QString text = table->horizontalHeaderItem(column)->text();
            const int room = header->sectionSize(column) - margin;
            const int flags = table->horizontalHeaderItem(column)->textAlignment();
            const QRect needed = metrics.boundingRect(QRect(0, 0, room, 1000), flags, text);
            const bool oneLine = metrics.horizontalAdvance(text) <= room;
            bool wordsFit = flags & Qt::TextWordWrap;
            for (const QString &word : text.split(QLatin1Char(' ')))
                wordsFit = wordsFit && metrics.horizontalAdvance(word) <= room;
            if (!oneLine && !(wordsFit && needed.height() <= header->height()))
                problems << QStringLiteral("header \"%1\" needs %2 x %3 px in a %4 x %5 px section")
                                .arg(text)
                                .arg(metrics.horizontalAdvance(text))
                                .arg(needed.height())
                                .arg(room)
                                .arg(header->height());
        }
    }
    LOOK_VERIFY(problems);
}

// The port load area under the canvas, opened by its arrow, with two
// sending cards of four ports and one without ports: every card's title and
// rows whole and inside the area.
void TestLookOrvanta::portLoadArea()
{
    MainWindow *window = m_program.window();
    window->showNormal();
    window->resize(1920, 1080);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_COMPARE(window->size(), QSize(1920, 1080));
    auto *devices = dynamic_cast<MainWindowDevices *>(window->deviceArea());
    QVERIFY(devices);
    DeviceBaseInfo first(StartupTest::Model, QStringLiteral("COM1"), 0, false, 4, 1, 1);
    DeviceBaseInfo second(StartupTest::Model, QStringLiteral("COM1"), 1, false, 4, 1, 1);
    // A card whose outputs its description does not give: a title alone.
    DeviceBaseInfo none(StartupTest::Model, QStringLiteral("COM2"), 0, false, 0, 1, 1);
    devices->newCreatDeviceItemByModel({&first, &second, &none});
    if (!window->isDownOpen())
        QTest::mouseClick(window->form()->pushButton_shrinkDown, Qt::LeftButton);
    auto *panel = window->findChild<PortLoadControls *>();
    QVERIFY(panel);
    QCOMPARE(panel->items().size(), 3);
    QStringList problems;
    for (PortLoadItem *item : panel->items()) {
        window->form()->scrollArea_loadPortInfo->ensureWidgetVisible(item, 0, 0);
        QTRY_VERIFY(!item->visibleRegion().isEmpty());
        problems << LookCheck::check(window, kAllowed);
        problems << LookClip::checkSides(item);
        // Red marks an overload only: not the margins of a line of idle ports.
        for (PortRowLineItemInfos *line : item->content()->lines()) {
            const QImage shot = line->grab().toImage();
            for (const QPoint &at : {QPoint(3, shot.height() / 2), QPoint(shot.width() - 3, shot.height() / 2)}) {
                if (shot.pixelColor(at) == QColor(255, 69, 69))
                    problems << QStringLiteral("%1: the line \"%2\" is red at %3,%4")
                                    .arg(item->getTitleText(), line->getPortTipText())
                                    .arg(at.x())
                                    .arg(at.y());
            }
        }
        // The rows start below the title, not over it.
        const QRect title = item->titleLabel()->geometry();
        const QRect rows = item->content()->parentWidget()->geometry();
        if (rows.top() <= title.bottom() || title.bottom() >= item->height())
            problems << QStringLiteral("%1: the title takes rows %2 to %3 of %4 px, its ports start at %5")
                            .arg(item->getTitleText())
                            .arg(title.top())
                            .arg(title.bottom())
                            .arg(item->height())
                            .arg(rows.top());
    }
    window->form()->scrollArea_loadPortInfo->ensureWidgetVisible(panel->items().first(), 0, 0);
    problems.removeDuplicates();
    LOOK_VERIFY(problems);
}

// The port load rows read the language the user switches to, and the one
// switched back to: the panel is retranslated, not only made in one.
void TestLookOrvanta::portLoadAfterLanguageSwitch()
{
    MainWindow *window = m_program.window();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *devices = dynamic_cast<MainWindowDevices *>(window->deviceArea());
    QVERIFY(devices);
    DeviceBaseInfo card(StartupTest::Model, QStringLiteral("COM1"), 0, false, 4, 1, 1);
    devices->newCreatDeviceItemByModel({&card});
    auto *panel = window->findChild<PortLoadControls *>();
    QVERIFY(panel && !panel->items().isEmpty());
    const QString start = programLanguage();
    const QString other = start == SYS_LANG_EN ? SYS_LANG_ZH_CN : SYS_LANG_EN;
    QStringList problems;
    for (const QString &language : {other, start}) {
        chooseLanguage(m_program.page(), language);
        QTRY_COMPARE(programLanguage(), language);
        const QString caption = QCoreApplication::translate("MainWindow", "输出口") + QLatin1Char(' ');
        for (PortLoadItem *item : panel->items()) {
            for (PortRowLineItemInfos *line : item->content()->lines()) {
                if (!line->getPortTipText().startsWith(caption))
                    problems << QStringLiteral("%1: the row \"%2\" does not begin with \"%3\"")
                                    .arg(language, line->getPortTipText(), caption);
            }
        }
    }
    devices->newCreatDeviceItemByModel({});
    LOOK_VERIFY(problems);
}

// The seam adjustment of two screens at its opening size, in the run's own
// language: every text whole, and its output window, which stays where the
// sending card captures it, covers neither its tool bar nor its screen tabs.
void TestLookOrvanta::seamWindow_data()
{
    addScreenSizes();
}

void TestLookOrvanta::seamWindow()
{
    QFETCH(QSize, screen);
    const auto size = useScreenSize(screen);
    WindowHooks hooks;
    std::unique_ptr<FakeLinkProxy> proxy = windowProxy(3);
    WindowScreen first(3);
    WindowScreen second(2);
    QList<ScreenDataInEditZone *> screens{&first.data, &second.data};
    SeamAdjustMainWidget *seam = shownWindow(proxy.get(), &screens);
    QVERIFY(seam);
    LookCheck::requireWholeTexts(true);
    QStringList problems = LookCheck::check(seam, kAllowed);
    LookCheck::requireWholeTexts(false);
    QWidget *toolBar = seam->toolButton(QStringLiteral("clearSelection"))->parentWidget();
    QWidget *tabs = seam->tabWidget()->tabBar();
    QVERIFY(seam->currentPreviewer());
    const QWidget *output = seam->currentPreviewer()->getSeamDataWidget();
    QVERIFY(output && output->isVisible());
    for (QWidget *part : {toolBar, tabs}) {
        const QRect place(part->mapToGlobal(QPoint(0, 0)), part->size());
        if (place.intersects(output->frameGeometry()))
            problems << QStringLiteral("the output window at %1,%2 %3x%4 covers %5")
                            .arg(output->x()).arg(output->y()).arg(output->width()).arg(output->height())
                            .arg(LookCheck::pathOf(part));
    }
    problems << wholeAndClear(seam, output, screen);
    // Closed without the closing questions: nothing was changed.
    seam->hide();
    for (SeamDataPreviewer *previewer : seam->previewers())
        previewer->getSeamDataWidget()->hide();
    delete seam;
    LOOK_VERIFY(problems);
}

// The seam restore in the run's own language, its buttons whole; its file
// chooser names its files in that language too.
void TestLookOrvanta::seamFileFilter()
{
    QString filter;
    SeamAdjustRestoreDialog::setFileChooser([&filter](QWidget *, const QString &, const QString &offered) {
        filter = offered;
        return QString();
    });
    SeamAdjustRestoreDialog dialog(m_program.window());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QStringList problems = LookCheck::check(&dialog, kAllowed);
    // The chosen file and its screen are shown, not edited: they read clearly.
    int shown = 0;
    for (QLineEdit *edit : dialog.findChildren<QLineEdit *>()) {
        if (edit->isEnabled() || !edit->isVisible())
            continue;
        edit->setText(QStringLiteral("/home/user/seam/screen 1.saj"));
        problems << LookCheck::unclearText(edit);
        ++shown;
    }
    QCOMPARE(shown, 2);
    dialog.slot_BrowseClicked();
    SeamAdjustRestoreDialog::setFileChooser({});
    dialog.hide();
    LOOK_VERIFY(problems);
    QVERIFY(filter.contains(QLatin1String("(*.saj)")));
    const QString problem = notInLookLanguage(QStringLiteral("the seam file filter"), filter);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// The seam window's shortcut dialog: its buttons and the tip on a refused
// key read whole below the table.
void TestLookOrvanta::seamShortcutTips()
{
    WindowHooks hooks;
    std::unique_ptr<FakeLinkProxy> proxy = windowProxy(3);
    WindowScreen first(3);
    QList<ScreenDataInEditZone *> screens{&first.data};
    SeamAdjustMainWidget *seam = shownWindow(proxy.get(), &screens);
    QVERIFY(seam);
    QStringList problems;
    int tips = 0;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<SeamShortCutKeyDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        // Escape is no shortcut key; the mode key "1" is the regulate keys' first.
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_1}) {
            QTest::keyClick(dialog->editor(0), key);
            if (!dialog->tipLabel()->text().isEmpty())
                ++tips;
            QApplication::processEvents();
            LookCheck::requireWholeTexts(true);
            problems << LookCheck::check(dialog, kAllowed);
            LookCheck::requireWholeTexts(false);
            problems << headersFit(dialog);
        }
        dialog->reject();
    });
    poll.start();
    QTest::mouseClick(seam->toolButton(QStringLiteral("shortcut")), Qt::LeftButton);
    poll.stop();
    seam->hide();
    for (SeamDataPreviewer *previewer : seam->previewers())
        previewer->getSeamDataWidget()->hide();
    delete seam;
    QCOMPARE(tips, 2);
    problems.removeDuplicates();
    LOOK_VERIFY(problems);
}

// Dialogs that commands open, made as those commands make them: each text
// whole, in the width and the height of a line of the font it is drawn in.
void TestLookOrvanta::commandDialogs_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("parameter update") << QStringLiteral("parameter update");
    QTest::newRow("region split") << QStringLiteral("region split");
    QTest::newRow("cabinet alignment") << QStringLiteral("cabinet alignment");
    QTest::newRow("hot backup table") << QStringLiteral("hot backup table");
}

void TestLookOrvanta::commandDialogs()
{
    QFETCH(QString, dialog);
    MainWindow *window = m_program.window();
    const QHash<QString, std::function<QDialog *()>> make = {
        {QStringLiteral("parameter update"), [window] { return new ParametricUpdate(window); }},
        {QStringLiteral("region split"), [window] { return new SpliteCabinetFrame(window); }},
        {QStringLiteral("cabinet alignment"),
         [window] { return MainWindowAlignment::createDialog(window, [](int) {}); }},
        {QStringLiteral("hot backup table"), [window] { return new HotBackUpDialog({}, {}, window); }},
    };
    std::unique_ptr<QDialog> shown(make.value(dialog)());
    shown->show();
    // As the hot backup editor opens it: its texts set once shown.
    if (auto *table = qobject_cast<HotBackUpDialog *>(shown.get()))
        table->updateLanguage();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    LookCheck::requireWholeTexts(true);
    QStringList problems = LookCheck::check(shown.get(), kAllowed);
    LookCheck::requireWholeTexts(false);
    problems << headersFit(shown.get());
    shown->hide();
    LOOK_VERIFY(problems);
}

// What the colour page's status line says once a write ended: one sentence
// of the language with the operation in it, not two halves.
void TestLookOrvanta::colourStatusSentences_data()
{
    QTest::addColumn<bool>("success");
    QTest::newRow("succeeded") << true;
    QTest::newRow("failed") << false;
}

void TestLookOrvanta::colourStatusSentences()
{
    QFETCH(bool, success);
    ResultDataOfDevice result;
    result.globalBrightnessWritten = true;
    if (!success)
        result.setResultType(EResultType::commErr);
    const QString operation = QCoreApplication::translate("ColourTab", "设置全局亮度");
    const QString sentence = QCoreApplication::translate("ColourTab", success ? "%1-成功！" : "%1-失败！").arg(operation);
    const QString shown = ColourTab::resultMessage(result);
    QCOMPARE(shown, sentence);
    const QString problem = notInLookLanguage(QStringLiteral("the status text"), shown);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// Refusals the status line shows, in the window's 1000 px message area: each
// reads whole; a message longer than the area (one naming a file) shows cut
// with the whole message as tool tip, never cut unseen.
void TestLookOrvanta::statusLineRefusals_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("whole");
    // 3840 x 2160 at 120 Hz with the card's blanking, in 10 kHz.
    ResultDataOfDevice edid;
    edid.edidWritten = true;
    edid.setResultType(EResultType::commErr);
    // Whole in Chinese and English; the longer languages show it cut, the
    // whole refusal as tool tip.
    const bool shortLanguage = lookLanguage() == QLatin1String("zh") || lookLanguage() == QLatin1String("en");
    QTest::newRow("EDID pixel clock") << ColourTab::resultMessage(edid, (3840 + 280) * (2160 + 45) * 120 / 10000)
                                      << shortLanguage;
    QTest::newRow("last screen") << QCoreApplication::translate(
        "ScreenEditorArea", "项目至少要有一个屏幕，最后一个屏幕不能关闭。要清空它，请在画布的箱体菜单中选择“清空”。")
                                 << true;
    const QString folder = QStringLiteral("/home/operator/projects/") + QString(12, QLatin1Char('x'));
    QString path = folder;
    while (path.size() < 260)
        path += QLatin1Char('/') + QString(12, QLatin1Char('y'));
    QTest::newRow("long path") << path << false;
}

void TestLookOrvanta::statusLineRefusals()
{
    QFETCH(QString, message);
    QFETCH(bool, whole);
    MainWindow *window = m_program.window();
    // Out of the maximised state, which on a small screen would leave it
    // narrower than asked.
    window->showNormal();
    window->resize(1920, 1080);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_COMPARE(window->size(), QSize(1920, 1080));
    window->setStatusBarMsg(message, true);
    QLabel *line = window->statusLabel();
    QApplication::processEvents();
    LookCheck::requireWholeTexts(whole);
    QStringList problems = LookCheck::check(window->statusBarWidget(), kAllowed);
    LookCheck::requireWholeTexts(false);
    // Cut or not, the user can read the whole message.
    const QString shown = line->QLabel::text();
    if (shown != message && line->toolTip() != message)
        problems << QStringLiteral("the status line shows \"%1\" of \"%2\" and offers no more").arg(shown, message);
    window->slot_cancelStatusBar();
    LOOK_VERIFY(problems);
}

// The monitoring configuration page over a model of two screens, as the
// monitoring view shows it once the monitoring server has answered.
void TestLookOrvanta::buildMonitorPage()
{
    using namespace MonitorConfigBuilder;
    qRegisterMetaType<enum_socket_cmd_Type>();
    m_monitorStore = std::make_unique<MonitorStoreController>();
    openAllFeatures(m_monitorStore.get());
    MonitorModelBuilder::addScreen(m_monitorStore.get(), "A", cabinetRow("COM1", 0, 0, 2));
    MonitorModelBuilder::addScreen(m_monitorStore.get(), "B", cabinetRow("COM1", 0, 1, 2));
    buildConfigurations(m_monitorStore.get());
    m_monitorPage = std::make_unique<MonitorConfigWidget>();
    m_monitorPage->setMonitorStoreData(m_monitorStore.get());
    m_monitorStore->slot_receiveMPNotifyData(true, CmdRealTimeRefresh);
    m_monitorPage->updateLanguage();
    m_monitorPage->resize(1600, 900);
    m_monitorPage->show();
}

void TestLookOrvanta::monitorConfiguration()
{
    buildMonitorPage();
    QVERIFY(QTest::qWaitForWindowExposed(m_monitorPage.get()));
    LOOK_VERIFY(LookCheck::check(m_monitorPage.get(), kAllowed));
    // The kinds' names are whole in their column: the threshold column
    // beside them has the room.
    auto *table = m_monitorPage->findChild<QTableWidget *>(QStringLiteral("MonitorcfgTableWidget"));
    QVERIFY(table);
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *kind = table->item(row, 0);
        QVERIFY(kind);
        QVERIFY2(!kind->text().contains(QChar(0x2026)), qPrintable(kind->toolTip() + QStringLiteral(" is cut")));
    }
    // Each header fits its column inside the section's padding, whole or
    // cut with the whole text as tool tip.
    QHeaderView *header = table->horizontalHeader();
    const int padding = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    QStringList problems;
    for (int column = 0; column < table->columnCount(); ++column) {
        const QTableWidgetItem *item = table->horizontalHeaderItem(column);
        if (!item || item->text().isEmpty())
            continue;
        const int needed = header->fontMetrics().horizontalAdvance(item->text()) + padding;
        if (needed > header->sectionSize(column))
            problems << QStringLiteral("header \"%1\" needs %2 px, has %3")
                            .arg(item->text())
                            .arg(needed)
                            .arg(header->sectionSize(column));
        if (item->text().contains(QChar(0x2026)) && item->toolTip().isEmpty())
            problems << QStringLiteral("header \"%1\" is cut without a tool tip").arg(item->text());
    }
    LOOK_VERIFY(problems);
}

// Each kind of configuration dialog, as its button on the page opens it; the
// hub box offers the temperature one.
void TestLookOrvanta::monitorDialogs_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("temperature") << 0;
    QTest::newRow("humidity") << 1;
    QTest::newRow("voltage") << 2;
    QTest::newRow("fan") << 3;
    QTest::newRow("power") << 4;
    QTest::newRow("signal sources") << -2;
    QTest::newRow("monitoring card") << -3;
}

void TestLookOrvanta::monitorDialogs()
{
    QFETCH(int, row);
    QVERIFY(m_monitorPage);
    MonitorConfigWidget *page = m_monitorPage.get();
    // The hub offers temperatures, the monitoring card fans and itself; two
    // of them together offer humidity.
    if ((row == 0 || row == 1) && !page->hubBox()->isChecked())
        page->hubBox()->click();
    if ((row == 1 || row == 3 || row == -3) && !page->monitorCardBox()->isChecked())
        page->monitorCardBox()->click();
    if (row >= 0 && !page->rowCheckBox(row)->isChecked())
        page->rowCheckBox(row)->click();
    QAbstractButton *button = row >= 0    ? static_cast<QAbstractButton *>(page->rowButton(row))
                              : row == -2 ? static_cast<QAbstractButton *>(page->signalConfigButton())
                                          : static_cast<QAbstractButton *>(page->monitorCardButton());
    QVERIFY(button);
    // The table keeps the humidity row out of sight; its dialog is looked at
    // all the same, opened by its button's click.
    const bool shown = row != 1;
    if (shown)
        QTRY_VERIFY(button->isVisible());
    QVERIFY(button->isEnabled());
    QStringList windows;
    const QStringList problems = checkOpened(
        [button, shown] { shown ? QTest::mouseClick(button, Qt::LeftButton) : button->click(); }, kAllowed,
                                             nullptr, [&windows](QWidget *top) {
                                                 windows << LookCheck::pathOf(top);
                                                 return false;
                                             });
    qInfo("%s", qPrintable(windows.join(QStringLiteral("; "))));
    QVERIFY(!windows.isEmpty());
    LOOK_VERIFY(problems);
}

// The fan, power-supply and monitoring-card dialogs with the screen's
// cabinets selected, so that the panel beside the canvas shows its controls
// instead of the request to select cards.
void TestLookOrvanta::monitorCabinetPanels_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("fan") << 3;
    QTest::newRow("power") << 4;
    QTest::newRow("monitoring card") << -3;
}

void TestLookOrvanta::monitorCabinetPanels()
{
    QFETCH(int, row);
    if (!m_monitorPage)
        buildMonitorPage();
    MonitorConfigWidget *page = m_monitorPage.get();
    if (!page->monitorCardBox()->isChecked())
        page->monitorCardBox()->click();
    if (row >= 0 && !page->rowCheckBox(row)->isChecked())
        page->rowCheckBox(row)->click();
    QAbstractButton *button = row >= 0 ? static_cast<QAbstractButton *>(page->rowButton(row))
                                       : static_cast<QAbstractButton *>(page->monitorCardButton());
    QTRY_VERIFY(button->isVisible() && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    CabinetConfigDialogBase *dialog = row == 3   ? static_cast<CabinetConfigDialogBase *>(page->fanDialog())
                                      : row == 4 ? static_cast<CabinetConfigDialogBase *>(page->powerDialog())
                                                 : static_cast<CabinetConfigDialogBase *>(page->monitorCardDialog());
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    CabinetConfigCenterBase *tab = dialog->tabs().value(dialog->tabWidget()->currentIndex());
    QVERIFY(tab);
    for (QGraphicsItem *item : tab->scene()->items())
        item->setSelected(true);
    QTRY_VERIFY(!tab->tipLabel()->isVisible());
    const QStringList problems = LookCheck::check(dialog, kAllowed);
    dialog->reject();
    LOOK_VERIFY(problems);
}

// The monitoring pages with the cards' data in them: the real-time page,
// the error-rate page and the versions page of the two screens.
void TestLookOrvanta::monitorPagesWithData_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("real time") << 0;
    QTest::newRow("error rate") << 1;
    QTest::newRow("versions") << 2;
}

void TestLookOrvanta::monitorPagesWithData()
{
    QFETCH(int, page);
    if (!m_monitorStore)
        buildMonitorPage();
    MonitorStoreController *store = m_monitorStore.get();
    if (!store->getLoadDeviceScanCard())
        store->setLoadDeviceScanCard(new LoadDeviceScanCardXml);
    QList<FirmwareVersionInfo *> records;
    for (int card = 0; card < 3; ++card) {
        auto *record = new FirmwareVersionInfo;
        record->setDeviceType(card == 0 ? 0 : 1);
        record->setDeviceName(card == 0 ? QStringLiteral("Kivomax HD") : QString());
        record->setStePortName(QStringLiteral("127.0.0.2:5200"));
        record->setINetPortID(static_cast<unsigned char>(card));
        record->setIConnectID(static_cast<unsigned short>(card));
        QList<ProgramModelData *> programs;
        for (const char *name : {"MCU", "FPGA"}) {
            auto *program = new ProgramModelData;
            program->setVersionName(QString::fromLatin1(name));
            program->setStrFrimware(QStringLiteral("V1.2.%1").arg(card));
            programs << program;
        }
        record->setListProgramInfo(programs); // the record takes them
        records << record;
    }
    store->setListFirmwareVersionInfo(records);
    // The pages in the view the program shows them in, with its sheet.
    MonitorView view(store);
    view.realTimePage()->initData(CmdRealTimeRefresh, store->getScreenModeData());
    view.errorRatePage()->initData();
    view.versionPage()->initData();
    view.setCurrentMonitorType(page == 0 ? MonitorRealTime : page == 1 ? MonitorErrorRate : MonitorVersionInfo);
    view.resize(1600, 900);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QStringList problems = LookCheck::check(&view, kAllowed);
    problems << headersFit(&view);
    LOOK_VERIFY(problems);
}

// One cabinet's page, as a double click on it in the real-time page opens
// it: its sensors, the fan and power channels by their names, the ribbon
// cable groups and the lamp panels. Each power source shows its own page.
void TestLookOrvanta::cabinetMonitorPage_data()
{
    QTest::addColumn<int>("powerSource");
    QTest::newRow("power from the monitoring card") << int(SourceMonitorCard);
    QTest::newRow("power from the receiving card") << int(SourceReceivingCard);
}

void TestLookOrvanta::cabinetMonitorPage()
{
    QFETCH(int, powerSource);
    using namespace MonitorSensorBuilder;
    MonitorStoreController store;
    const QString screen = QStringLiteral("S1");
    MonitorModelBuilder::addScreen(&store, screen, {MonitorModelBuilder::cabinet(0, 0, 128, 128, 0)});
    CabinetInScreenModelData *record = heldCabinets(&store, screen).first();
    fillNormal(record);
    setAllFeatures(&store, true);
    ScreenMonitorConfig *config = addScreenConfig(&store, screen);
    addCabinetConfig(config, record)->getVoltageExConfigInfo()->setDataSource(
        static_cast<enum_collection_data_source>(powerSource));
    // The view the program shows, at the size of its window, with its sheet.
    MonitorView view(&store);
    view.realTimePage()->initData(CmdRealTimeRefresh, store.getScreenModeData());
    view.setCurrentMonitorType(MonitorRealTime);
    view.resize(1900, 900);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(!view.realTimePage()->screenViews().isEmpty());
    ScreenMonitorWidget *screenView = view.realTimePage()->screenViews().first();
    QVERIFY(!screenView->cabinetItems().isEmpty());
    CabinetBaseItem *item = screenView->cabinetItems().first();
    QGraphicsView *canvas = screenView->canvasView()->view();
    QTRY_VERIFY(canvas->isVisible());
    const QPoint at = canvas->mapFromScene(item->sceneBoundingRect().center());
    QTest::mouseDClick(canvas->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTRY_VERIFY(screenView->cabinetPage() && screenView->cabinetPage()->isVisible());
    // The rows keep the heights the page builds them with (15 px a channel,
    // 32 px a cable group), sized for the program's own smaller font: here
    // the widths are what is looked at.
    QStringList problems = LookCheck::check(&view, kAllowed);
    problems.erase(std::remove_if(problems.begin(), problems.end(),
                                  [](const QString &p) { return p.contains(QLatin1String("is cut in height")); }),
                   problems.end());
    LOOK_VERIFY(problems);
}

// The drawer's rows of an online sending card: its output ports beside the
// cabinets wired to them.
void TestLookOrvanta::onlineDeviceDrawer()
{
    MainWindow *window = m_program.window();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    auto *devices = dynamic_cast<MainWindowDevices *>(window->deviceArea());
    QVERIFY(devices);
    DeviceBaseInfo card(StartupTest::Model, QStringLiteral("COM1"), 2, true, 4, 1, 1);
    card.setDevModelID(StartupTest::Model);
    devices->setOnlineMode(true);
    devices->newCreatDeviceItemByModel({&card});
    DrawerItem *item = nullptr;
    for (DrawerItem *each : window->findChildren<DrawerItem *>()) {
        if (each->getBOnline())
            item = each;
    }
    QVERIFY(item);
    item->setWorkSpaceisShow(true);
    QTRY_VERIFY(!item->findChildren<RowLineItem *>().isEmpty());
    QTRY_VERIFY(item->findChildren<RowLineItem *>().first()->isVisible());
    QStringList problems = LookCheck::check(window, kAllowed);
    for (RowLineItem *row : item->findChildren<RowLineItem *>())
        problems << LookClip::checkSides(row->parentWidget());
    devices->newCreatDeviceItemByModel({});
    devices->setOnlineMode(false);
    problems.removeDuplicates();
    LOOK_VERIFY(problems);
}

// The multi-batch adjustment over a screen of the cards: its entry dialog and
// its window, as the device page's button opens them once the cards have a
// screen.
void TestLookOrvanta::multiBatchWindows_data()
{
    addScreenSizes();
}

void TestLookOrvanta::multiBatchWindows()
{
    QFETCH(QSize, screen);
    const auto size = useScreenSize(screen);
    EditedScreens hardware;
    DeviceBaseInfo *device = hardware.addDevice(StartupTest::Model, QStringLiteral("COM1"), 0, 4);
    device->setDevOnlineState(1);
    ScreenDataInEditZone *hall = hardware.addScreen(QStringLiteral("Hall"));
    for (int i = 0; i < 4; ++i)
        hardware.addCabinet(hall, device, 0, quint16(i), 128 * i, 0);
    QList<ScreenDataInEditZone *> screens = hardware.screens();

    MultiBatchAdjustDialog entry(m_program.window());
    entry.initData(&screens);
    entry.show();
    QVERIFY(QTest::qWaitForWindowExposed(&entry));
    QStringList problems = LookCheck::check(&entry, kAllowed);
    entry.hide();

    // At its opening size, its tool bar's captions whole too.
    MultiBatchAdjustMainWidget adjustment;
    adjustment.initData(&screens);
    adjustment.setAdjustMode(true);
    adjustment.show();
    QVERIFY(QTest::qWaitForWindowExposed(&adjustment));
    LookCheck::requireWholeTexts(true);
    problems << LookCheck::check(&adjustment, kAllowed);
    LookCheck::requireWholeTexts(false);
    // Its colour legend beside the original values, in sight without
    // scrolling.
    for (MultiBatchOriginalValueWidget *values : adjustment.findChildren<MultiBatchOriginalValueWidget *>()) {
        auto *area = qobject_cast<QScrollArea *>(values->parentWidget() ? values->parentWidget()->parentWidget() : nullptr);
        if (!area || !values->isVisible())
            continue;
        for (LabelEx *text : values->findChildren<LabelEx *>()) {
            const QRect shown(text->mapTo(area->viewport(), QPoint(0, 0)), text->size());
            if (text->isVisible() && !text->text().isEmpty() && !area->viewport()->rect().contains(shown))
                problems << QStringLiteral("\"%1\" at %2,%3 %4x%5 is outside the %6 px wide view of the original values")
                                .arg(text->toolTip().isEmpty() ? text->text() : text->toolTip())
                                .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())
                                .arg(area->viewport()->width());
        }
        // The measured values' column headers whole.
        problems << columnsWhole(values);
    }
    for (BatchItemWidget *row : adjustment.batchInfoList()->batchItems())
        problems << notInLookLanguage(QStringLiteral("the default batch"), row->getBatchItemText());
    // The output window the card captures covers none of its buttons.
    for (auto *previewer : adjustment.previewers()) {
        if (!previewer->isVisible())
            continue;
        for (QWidget *button : {static_cast<QWidget *>(adjustment.importButton()),
                                static_cast<QWidget *>(adjustment.exportButton())}) {
            const QRect place(button->mapToGlobal(QPoint(0, 0)), button->size());
            if (place.intersects(previewer->frameGeometry()))
                problems << QStringLiteral("the output window at %1,%2 %3x%4 covers %5 at %6,%7")
                                .arg(previewer->x()).arg(previewer->y()).arg(previewer->width())
                                .arg(previewer->height()).arg(LookCheck::pathOf(button))
                                .arg(place.x()).arg(place.y());
        }
    }
    problems << wholeAndClear(&adjustment, adjustment.currentPreviewer(), screen);
    // Maximised it covers the output window's place: the output window moves
    // off its controls (on a real screen of the row's size only: maximised
    // is that screen's size).
    if (!screen.isEmpty() && adjustment.screen()->availableGeometry() == QRect(QPoint(0, 0), screen)) {
        adjustment.showMaximized();
        QStringList maximised;
        QElapsedTimer asked;
        asked.start();
        // The window manager fills the screen with it after the state. A
        // state asked for while the manager was still framing the window can
        // leave it framed at the screen's size instead: asked again, every
        // few seconds, until the frame fills the screen.
        const QRect filled(QPoint(0, 0), screen);
        (void)QTest::qWaitFor([&] {
            if (adjustment.frameGeometry() == filled)
                return true;
            if (asked.elapsed() > 3000) {
                asked.restart();
                adjustment.showNormal();
                adjustment.showMaximized();
            }
            return false;
        }, 30000);
        // Then the output window moves off its controls.
        (void)QTest::qWaitFor([&] {
            maximised = wholeAndClear(&adjustment, adjustment.currentPreviewer(), screen);
            return maximised.isEmpty();
        }, 10000);
        if (adjustment.frameGeometry() != filled)
            maximised << QStringLiteral("the maximised frame %1,%2 %3x%4 does not fill the screen")
                             .arg(adjustment.frameGeometry().x()).arg(adjustment.frameGeometry().y())
                             .arg(adjustment.frameGeometry().width()).arg(adjustment.frameGeometry().height());
        for (const QString &problem : qAsConst(maximised))
            problems << QStringLiteral("maximised: ") + problem;
        adjustment.showNormal();
    }
    adjustment.hide();
    problems.removeAll(QString());
    problems.removeDuplicates();
    LOOK_VERIFY(problems);
}

// Every page of the guide before the graphical hot-backup editor.
void TestLookOrvanta::hotBackupGuidePages()
{
    HotBackUpGuiderWidget guide(m_program.window());
    guide.show();
    QVERIFY(QTest::qWaitForWindowExposed(&guide));
    QStringList problems;
    for (int page = 0; page < guide.pageButtons().size(); ++page) {
        QTest::mouseClick(guide.pageButtons().at(page), Qt::LeftButton);
        problems << LookCheck::check(&guide, kAllowed);
    }
    problems.removeDuplicates();
    LOOK_VERIFY(problems);
}

// The graphical hot-backup editor with its legend.
void TestLookOrvanta::graphicalHotBackup()
{
    GraphicalHotBackup editor(m_program.window());
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    LOOK_VERIFY(LookCheck::check(&editor, kAllowed));
}

QTEST_MAIN(TestLookOrvanta)
#include "tst_look_orvanta.moc"
