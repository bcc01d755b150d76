/*
 * Drives the tool tab pages through a ToolTabs object, mostly with simulated mouse clicks, and
 * checks the signals, geometry, style sheets and texts that result. Qt Test calls init() and
 * cleanup() around every test function and every data row, so each one gets its own window,
 * ToolTabs object and pages. Translators and the SystemConfigLoader record belong to the whole
 * process instead, so a test that changes them has to put them back itself. Small helper classes
 * stand in for the options dialog and for translation files, and a few tests build a single widget
 * without the pages.
 */
#include "orvantatestpaths.h"
#include "shell/advanceddialoghook.h"
#include "mainwindow/tabs/combinetoolbtnwidget.h"
#include "shell/commomtoolwidget.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "mainwindow/tabs/edittoolwidget.h"
#include "mainwindow/tabs/helptoolwidget.h"
#include "shell/monitorwidget.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/screenbrightnessadjustdialog.h"
#include "mainwindow/tabs/toolbtncombinationwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "mainwindow/tabs/widgetboard.h"
#include "mainwindow/tabs/widgetcontrollboard.h"

#include "cabinetbutton.h"
#include "comboboxex.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "toolbuttons.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Marks every text of the tool tab contexts, so that a test sees which texts
// went through the translator again.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // The comparison is by exact context name. A text from a context that is not listed here
        // stays unmarked, and languageChangeRewritesTexts() then fails on it.
        static const QByteArrayList contexts = {"ProjectToolWidget", "HelpToolWidget", "ToolMenuWidget",
                                                "DeviceToolWidget", "EditToolWidget", "MonitorWidget",
                                                "ToolTabs", "ScreenBrightnessAdjustDialog",
                                                // the seam restore button carries the dialog's title
                                                "SeamAdjustRestoreDialog"};
        if (contexts.contains(QByteArray(context)))
            return QStringLiteral("EN:") + QString::fromUtf8(source);
        // A null string tells Qt that this translator has no answer, so the lookup goes on and
        // ends with the source text if nothing else answers.
        return QString();
    }
    // A QTranslator without a loaded file reports itself as empty, and installTranslator() then
    // sends no LanguageChange event. Returning false makes this one count like a loaded file.
    bool isEmpty() const override { return false; }
};

// Replaces the options dialog behind EditToolWidget. It counts the calls it gets and keeps the
// last online state it was told, so tests can see what the page passes on without a window
// opening.
class FakeAdvancedDialog : public AdvancedDialogHook
{
public:
    void updateUI() override { ++updates; }
    // Returns at once instead of running a modal loop, which would block the test inside its own
    // mouse click. The test sets result before the click to choose how the dialog "ends".
    int exec() override
    {
        ++runs;
        return result;
    }
    void updateLanguage() override { ++languageUpdates; }
    void setOnlineStateCheckBoxDisabled(bool disabled) override { onlineStateDisabled = disabled; }

    // editAdvancedDialog() uses 0 for a run that must change nothing and 1 for a run that must
    // lead to signal_viewConfigChange.
    int result = 0;
    int updates = 0;
    int runs = 0;
    int languageUpdates = 0;
    bool onlineStateDisabled = false;
};

bool hasChinese(const QString &text)
{
    // Covers the block U+4E00 to U+9FFF only. Full-width punctuation such as U+FF1A lies outside
    // it, so a text that keeps just such a sign does not count as Chinese. The pattern is static
    // because compiling it for every label would be wasteful.
    static const QRegularExpression cjk(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    return cjk.match(text).hasMatch();
}

} // namespace

// Qt Test finds the private slots by name and runs them in the order of declaration. That order
// matters for helpPageFollowsCustomEdition(), which must meet a process where no product
// information record has been loaded yet.
class TestToolTabs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyButtonEmitsOnceWhenEnabled_data();
    void everyButtonEmitsOnceWhenEnabled();
    void groupLinesAndCaption();
    void groupKeepsOrderOnBottomLine();
    void comboTileOpensItsPopup();
    void helpPageFollowsCustomEdition();
    void onlineControls();
    void deviceSettersSwapImages();
    void devicePassesDataToTheDialog();
    void brightnessButtonShowsThenAsks();
    void editWiringFrameCascade();
    void editAdvancedDialog();
    void monitorButtonsAreExclusive();
    void languageChangeRewritesTexts();
    void languageUpdateRestylesOnlyWhatChanged();
    void englishFileTranslatesEveryText();
    void combineToolButton();
    void toolButtonCombination();
    void snapshot();

private:
    // Owns everything a test works on. Both pointers are null outside the span between init() and
    // cleanup().
    QWidget *m_window = nullptr;
    ToolTabs *m_tabs = nullptr;
};

void TestToolTabs::init()
{
    m_window = new QWidget;
    m_tabs = new ToolTabs(m_window);
    auto *layout = new QVBoxLayout(m_window);
    for (QWidget *page : {static_cast<QWidget *>(m_tabs->projectPage()), static_cast<QWidget *>(m_tabs->devicePage()),
                          static_cast<QWidget *>(m_tabs->editPage()), static_cast<QWidget *>(m_tabs->monitorPage()),
                          static_cast<QWidget *>(m_tabs->helpPage())}) {
        // Adding a page to the layout makes it a child of m_window, so that findChildren() on the
        // window reaches its buttons and labels and cleanup() deletes it.
        layout->addWidget(page);
        page->show();
    }
    m_window->resize(1400, 500);
    m_window->show();
    // Tests read positions and isVisible(), and neither means anything until the window is really
    // on screen and its layouts have run.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestToolTabs::cleanup()
{
    // Deleting the window takes the pages and m_tabs with it, because m_tabs was created with the
    // window as its parent. The pointer is therefore only reset, not deleted a second time.
    delete m_window;
    m_window = nullptr;
    m_tabs = nullptr;
}

void TestToolTabs::everyButtonEmitsOnceWhenEnabled_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("signal");

    // One name serves as the row's tag and as the key into the button table of
    // everyButtonEmitsOnceWhenEnabled(). A new row needs an entry under the same name there, or
    // the lookup yields null and the row fails.
    const auto row = [](const char *name, const char *signal) {
        QTest::newRow(name) << QString::fromLatin1(name) << QByteArray(signal);
    };
    row("project-new", SIGNAL(signal_fileNew()));
    row("project-open", SIGNAL(signal_fileOpen()));
    row("project-save", SIGNAL(signal_fileSave()));
    row("project-saveas", SIGNAL(signal_fileSaveas()));
    row("project-export", SIGNAL(signal_fileExport()));
    row("device-reconnect", SIGNAL(signal_reconnectClicked()));
    row("device-refresh", SIGNAL(signal_refreshClicked()));
    row("device-hotback", SIGNAL(signal_hotBackClicked()));
    row("device-aperture", SIGNAL(signal_apertureCorrectClicked()));
    row("device-mapping", SIGNAL(signal_mappingClicked()));
    row("device-factory", SIGNAL(signal_toolFactoryClicked()));
    row("device-brightness", SIGNAL(signal_setScreenBrightnessSenderObject()));
    row("device-multibatch", SIGNAL(signal_multiBatchAdjustClicked()));
    row("edit-break", SIGNAL(signal_breakConnectionClicked()));
    row("edit-send", SIGNAL(signal_sendClicked()));
    row("edit-solidify", SIGNAL(signal_solidifyClicked()));
    row("monitor-realtime", SIGNAL(signal_realTimeMonitorClicked()));
    row("monitor-errorrate", SIGNAL(signal_errorRateTestClicked()));
    row("monitor-version", SIGNAL(signal_versionInfoClicked()));
    row("monitor-configure", SIGNAL(signal_monitorConfigureClicked()));
    row("monitor-intelligent", SIGNAL(signal_intelligentControlClicked()));
    row("monitor-email", SIGNAL(signal_emailWarningClicked()));
    row("help-testtool", SIGNAL(signal_toolKivoTestClicked()));
    row("help-serial", SIGNAL(signal_updateSerialDriverClicked()));
    row("help-guide", SIGNAL(signal_helpUserGuideClicked()));
    row("help-about", SIGNAL(signal_helpAboutClicked()));
}

void TestToolTabs::everyButtonEmitsOnceWhenEnabled()
{
    QFETCH(QString, button);
    QFETCH(QByteArray, signal);

    // The table is built anew for each row, since the buttons belong to the window that init() has
    // just made and are gone after cleanup().
    const QHash<QString, KVToolButton *> buttons = {
        {QStringLiteral("project-new"), m_tabs->projectPage()->newButton()},
        {QStringLiteral("project-open"), m_tabs->projectPage()->openButton()},
        {QStringLiteral("project-save"), m_tabs->projectPage()->saveButton()},
        {QStringLiteral("project-saveas"), m_tabs->projectPage()->saveAsButton()},
        {QStringLiteral("project-export"), m_tabs->projectPage()->exportButton()},
        {QStringLiteral("device-reconnect"), m_tabs->devicePage()->reconnectButton()},
        {QStringLiteral("device-refresh"), m_tabs->devicePage()->refreshButton()},
        {QStringLiteral("device-hotback"), m_tabs->devicePage()->hotBackButton()},
        {QStringLiteral("device-aperture"), m_tabs->devicePage()->apertureButton()},
        {QStringLiteral("device-mapping"), m_tabs->devicePage()->mappingButton()},
        {QStringLiteral("device-factory"), m_tabs->devicePage()->factoryButton()},
        {QStringLiteral("device-brightness"), m_tabs->devicePage()->brightnessButton()},
        {QStringLiteral("device-multibatch"), m_tabs->devicePage()->multiBatchButton()},
        {QStringLiteral("edit-break"), m_tabs->editPage()->getBreakConnectionBtn()},
        {QStringLiteral("edit-send"), m_tabs->editPage()->sendButton()},
        {QStringLiteral("edit-solidify"), m_tabs->editPage()->solidifyButton()},
        {QStringLiteral("monitor-realtime"), m_tabs->monitorPage()->getRealTimeMonitorToolBtn()},
        {QStringLiteral("monitor-errorrate"), m_tabs->monitorPage()->getErrorRateTestToolBtn()},
        {QStringLiteral("monitor-version"), m_tabs->monitorPage()->getVersionInfoToolBtn()},
        {QStringLiteral("monitor-configure"), m_tabs->monitorPage()->getMonitorConfigureToolBtn()},
        {QStringLiteral("monitor-intelligent"), m_tabs->monitorPage()->getIntelligentControlToolBtn()},
        {QStringLiteral("monitor-email"), m_tabs->monitorPage()->getEmailWarningToolBtn()},
        {QStringLiteral("help-testtool"), m_tabs->helpPage()->testToolButton()},
        {QStringLiteral("help-serial"), m_tabs->helpPage()->serialDriverButton()},
        {QStringLiteral("help-guide"), m_tabs->helpPage()->userGuideButton()},
        {QStringLiteral("help-about"), m_tabs->helpPage()->aboutButton()},
    };
    KVToolButton *b = buttons.value(button);
    QVERIFY(b);
    // Some buttons start hidden, for example the intelligent control and e-mail buttons that
    // monitorButtonsAreExclusive() checks, so the button is shown before it is clicked.
    b->show();

    // The spy listens on ToolTabs and not on the page, so the row also proves that the page's
    // signal is passed on. A misspelt SIGNAL() text compiles, and only isValid() reveals it.
    QSignalSpy spy(m_tabs, signal.constData());
    QVERIFY(spy.isValid());
    // Needed for buttons that start disabled, such as the error rate test button, which would
    // otherwise ignore the click.
    b->setBtnEnabled(true);
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);

    b->setBtnEnabled(false);
    QTest::mouseClick(b, Qt::LeftButton);
    // The count is the total since the spy was made, so staying at 1 means that the click on the
    // disabled button added nothing.
    QCOMPARE(spy.count(), 1);
    // The brightness row opens this dialog. In the other rows it is already hidden and the call
    // does nothing.
    m_tabs->devicePage()->brightnessDialog()->hide();
}

void TestToolTabs::groupLinesAndCaption()
{
    CommomToolWidget group;
    auto *control = new QPushButton(QStringLiteral("x"), &group);
    control->setFixedSize(40, 40);
    group.addContentWidget(control);
    group.setTypeName(QStringLiteral("caption"));
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    // For the 40 x 40 control the width is 10 + 40 = 50 and the height 10 + 40 + 10 = 60. The
    // later size checks build on these numbers.
    const QSize bare = group.sizeHint();
    // 10 px above and below the row, 10 px left; lines and caption take no room.
    QCOMPARE(bare, QSize(50, 60));
    QVERIFY(!group.typeNameLabel()->isVisible());

    group.setHorizontalLineIsVisible(true);
    // The line adds its own single pixel, 60 + 1 = 61. A changed layout takes effect only once the
    // event loop has run, hence the polling QTRY form here and below.
    QTRY_COMPARE(group.sizeHint().height(), 61);
    QCOMPARE(group.horizontalLine()->height(), 1);
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to get past it. With the
    // control at y = 10 its bottom is 49, and the line starts at 49 + 1 + 10 = 60.
    QTRY_COMPARE(group.horizontalLine()->geometry().top(), control->geometry().bottom() + 1 + 10);

    group.setVerticalLineIsVisible(true);
    QTRY_COMPARE(group.verticalLine()->width(), 1);
    // The bare width of 50 has no margin on the right, so the 10 px gap appears together with the
    // line. A control starting at x = 10 ends at 49 and puts the line at 60.
    QTRY_COMPARE(group.verticalLine()->geometry().left(), control->geometry().right() + 1 + 10);

    group.setTypeNameLabelIsVisible(true);
    QTRY_VERIFY(group.typeNameLabel()->isVisible());
    QCOMPARE(group.typeNameLabel()->text(), QStringLiteral("caption"));
}

void TestToolTabs::groupKeepsOrderOnBottomLine()
{
    CommomToolWidget group;
    auto *tall = new QPushButton(&group);
    tall->setFixedSize(40, 60);
    auto *small = new QPushButton(&group);
    small->setFixedSize(30, 20);
    group.addContentWidget(tall);
    group.addContentWidget(small);
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    QVERIFY(small->x() > tall->x());
    // Controls of different height line up at the bottom and not at the top or centre. The 20 px
    // button thus starts 40 px lower than the 60 px one.
    QCOMPARE(small->geometry().bottom(), tall->geometry().bottom());
}

void TestToolTabs::comboTileOpensItsPopup()
{
    ComboBoxEx *combo = m_tabs->testDisplayComboBox();
    QPushButton *tile = m_tabs->devicePage()->testDisplayTileButton();
    QCOMPARE(combo->property("isTabWidgetComboBoxMac").toBool(), true);
    QCOMPARE(m_tabs->languageComboBox()->property("isLanguageComboBoxMac").toBool(), true);
    // 66 x 70 around a 64 px combo box; wider when the caption needs it.
    auto *caption = tile->findChild<LabelEx *>();
    QVERIFY(caption);
    QCOMPARE(tile->height(), 70);
    // The caption needs 2 px more than its text. A text 80 px wide gives a tile of 82 and a combo
    // box of 80, while a text 50 px wide leaves the tile at its minimum of 66 and the combo box at
    // 64.
    QCOMPARE(tile->width(), qMax(66, caption->fontMetrics().horizontalAdvance(caption->text()) + 2));
    QCOMPARE(combo->width(), tile->width() - 2);
    QVERIFY(combo->height() <= 42);
    QVERIFY(combo->height() >= combo->sizeHint().height());

    // Empty: no popup.
    QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(3, 66));
    QVERIFY(!combo->view()->isVisible());

    combo->addImageItem(QString(), QStringLiteral("one"));
    combo->addImageItem(QString(), QStringLiteral("two"));
    QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(3, 66));
    QTRY_VERIFY(combo->view()->isVisible());
    // An open popup grabs the mouse, so it is closed before the next tile is clicked.
    combo->hidePopup();

    QPushButton *viewTile = m_tabs->editPage()->viewTileButton();
    m_tabs->viewComboBox()->addImageItem(QString(), QStringLiteral("front"));
    QTest::mouseClick(viewTile, Qt::LeftButton, {}, QPoint(3, 66));
    QTRY_VERIFY(m_tabs->viewComboBox()->view()->isVisible());
    m_tabs->viewComboBox()->hidePopup();
}

void TestToolTabs::helpPageFollowsCustomEdition()
{
    // Without a product information record the guide is shown.
    QVERIFY(!SystemConfigLoader::getInstance()->getCopyRightInfo());
    {
        // The page is built after the record is set, because the test is about what a new page
        // shows. It never appears on screen, where isVisible() would be false for all its
        // children, so the buttons' own hidden flag is checked instead.
        HelpToolWidget page;
        QVERIFY(!page.userGuideButton()->isHidden());
    }
    // No file in this test's program folder: the record keeps its defaults.
    SystemConfigLoader::getInstance()->LoadFromCopyRightInfo();
    CopyRightInfo *info = SystemConfigLoader::getInstance()->getCopyRightInfo();
    QVERIFY(info);
    info->setISCustom(false);
    {
        HelpToolWidget page;
        QVERIFY(!page.userGuideButton()->isHidden());
    }
    info->setISCustom(true);
    {
        HelpToolWidget page;
        QVERIFY(page.userGuideButton()->isHidden());
        QVERIFY(!page.testToolButton()->isHidden());
        QVERIFY(!page.serialDriverButton()->isHidden());
        QVERIFY(!page.aboutButton()->isHidden());
    }
    // The record outlives this test, so the flag goes back to false for the pages that init()
    // builds afterwards.
    info->setISCustom(false);
}

void TestToolTabs::onlineControls()
{
    DeviceToolWidget *device = m_tabs->devicePage();
    EditToolWidget *edit = m_tabs->editPage();
    FakeAdvancedDialog options;
    // Installed before the switch, so that setOnlineControls() can be seen to reach the options
    // dialog through the edit page as well as the buttons.
    edit->setAdvancedDialog(&options);

    m_tabs->setOnlineControls(false);
    QVERIFY(options.onlineStateDisabled);
    QVERIFY(edit->solidifyButton()->isHidden());
    QVERIFY(!edit->sendButton()->isHidden());
    QVERIFY(device->firstGroup()->isHidden());
    QVERIFY(device->thirdGroup()->isHidden());
    QVERIFY(device->multiBatchButton()->isHidden());
    QVERIFY(device->apertureButton()->isHidden());
    // Only the second group is left, with the hot backup button.
    QVERIFY(device->secondGroup()->isVisible());
    QVERIFY(device->hotBackButton()->isVisible());

    m_tabs->setOnlineControls(true);
    QVERIFY(!options.onlineStateDisabled);
    // The casts give the braced list one element type; without them the different widget classes
    // could not be deduced into a single list.
    for (QWidget *w : {static_cast<QWidget *>(device->firstGroup()), static_cast<QWidget *>(device->thirdGroup()),
                       static_cast<QWidget *>(device->multiBatchButton()), static_cast<QWidget *>(device->apertureButton()),
                       static_cast<QWidget *>(device->mappingButton()), static_cast<QWidget *>(device->testDisplayTileButton()),
                       static_cast<QWidget *>(edit->solidifyButton())})
        QVERIFY(w->isVisible());

    // The tile hides with its combo box and caption.
    device->setTestDisplayComboBoxIsVisible(false);
    QVERIFY(!device->getTestDisplayComboBox()->isVisible());
    // options is a local and dies when this function returns, while the edit page lives until
    // cleanup(), so the page must let go of it first.
    edit->setAdvancedDialog(nullptr);
}

void TestToolTabs::deviceSettersSwapImages()
{
    DeviceToolWidget *device = m_tabs->devicePage();
    KVToolButton *refresh = device->refreshButton();
    QVERIFY(refresh->upLabel()->styleSheet().contains(QStringLiteral("btn_Refresh_normalDouble.png")));
    // This setter changes the state and the picture together. Plain setEnabled() changes only the
    // state, as monitorButtonsAreExclusive() shows with the version button.
    device->setRefreshBtnIsEnabled(false);
    QVERIFY(!refresh->isEnabled());
    QVERIFY(refresh->upLabel()->styleSheet().contains(QStringLiteral("btn_Refresh_disableDouble.png")));
    device->setRefreshBtnIsEnabled(true);
    QVERIFY(refresh->upLabel()->styleSheet().contains(QStringLiteral("btn_Refresh_normalDouble.png")));

    EditToolWidget *edit = m_tabs->editPage();
    edit->setSolidifyBtnIsEnable(false);
    QVERIFY(edit->solidifyButton()->upLabel()->styleSheet().contains(QStringLiteral("btn_Solidify__disableDouble.png")));
}

void TestToolTabs::devicePassesDataToTheDialog()
{
    DeviceToolWidget *device = m_tabs->devicePage();
    ScreenBrightnessAdjustDialog *dialog = device->brightnessDialog();
    // These addresses point to no object and are only compared. The test works as long as the
    // setter and the getters pass the pointers along without reading through them.
    auto *fakeDevice = reinterpret_cast<DeviceBaseInfo *>(0x10);
    auto *fakePort = reinterpret_cast<PortInfo *>(0x20);
    auto *fakeCabinet = reinterpret_cast<CabinetInfo *>(0x30);
    device->setColorSenderObject({fakeDevice}, {fakePort}, {fakeCabinet});
    QCOMPARE(dialog->colorAdjustDevList(), QList<DeviceBaseInfo *>{fakeDevice});
    QCOMPARE(dialog->colorAdjustPortList(), QList<PortInfo *>{fakePort});
    QCOMPARE(dialog->colorAdjustCabList(), QList<CabinetInfo *>{fakeCabinet});
    device->setScreenuuid(QStringLiteral("{uuid}"));
    QCOMPARE(dialog->screenuuid(), QStringLiteral("{uuid}"));
}

void TestToolTabs::brightnessButtonShowsThenAsks()
{
    DeviceToolWidget *device = m_tabs->devicePage();
    bool visibleWhenAsked = false;
    // The connection is direct, so the lambda runs inside the click at the moment of the signal.
    // It records whether the dialog was already up by then; a check after the click could not tell
    // the order.
    connect(m_tabs, &ToolTabs::signal_setScreenBrightnessSenderObject, this,
            [&] { visibleWhenAsked = device->brightnessDialog()->isVisible(); });
    QTest::mouseClick(device->brightnessButton(), Qt::LeftButton);
    QVERIFY(visibleWhenAsked);
    device->brightnessDialog()->hide();
}

void TestToolTabs::editWiringFrameCascade()
{
    EditToolWidget *edit = m_tabs->editPage();
    // With no wiring button the title still greys.
    edit->setControlBoardLinesFrameIsEnable(false);
    QVERIFY(!edit->linesTitle()->isEnabled());
    QVERIFY(!edit->linesFrame()->isEnabled());
    edit->setControlBoardLinesFrameIsEnable(true);

    QList<QPushButton *> lines;
    for (int i = 0; i < 3; ++i) {
        auto *b = new QPushButton(QString::number(i));
        b->setFixedSize(30, 30);
        edit->addControlBoardLinesWidget(b);
        lines << b;
    }
    // A widget added to a visible layout is shown from the event loop, not at once. Waiting for
    // the last button makes sure that the positions read below are final.
    QTRY_VERIFY(lines.at(2)->isVisible());
    // The gap between neighbours is 6 px. With the first button at x = 0 and 30 wide, its right()
    // is 29 and the second starts at 36, so 36 - 29 - 1 = 6.
    QCOMPARE(lines.at(1)->x() - lines.at(0)->geometry().right() - 1, 6);
    QVERIFY(lines.at(2)->x() > lines.at(1)->x());

    edit->setControlBoardLinesFrameIsEnable(false);
    for (QPushButton *b : lines)
        QVERIFY(!b->isEnabled());
    edit->setControlBoardLinesFrameIsEnable(true);
    for (QPushButton *b : lines)
        QVERIFY(b->isEnabled());
}

void TestToolTabs::editAdvancedDialog()
{
    EditToolWidget *edit = m_tabs->editPage();
    // Listens from the start, so the counts below are totals over all three clicks.
    QSignalSpy spy(m_tabs, &ToolTabs::signal_viewConfigChange);

    // No options dialog installed yet: nothing opens, nothing is emitted.
    QTest::mouseClick(edit->getAdvancedComboBox(), Qt::LeftButton);
    QCOMPARE(spy.count(), 0);

    FakeAdvancedDialog options;
    // The state is set while no dialog is installed. The page has to remember it and hand it over
    // in setAdvancedDialog(), which the check after that call proves.
    edit->setOnlineStateCheckBoxDisabled(true);
    edit->setAdvancedDialog(&options);
    QVERIFY(options.onlineStateDisabled);

    // With result 0 the click still refreshes the dialog once through updateUI() and runs it once,
    // but no view change may be reported.
    options.result = 0;
    QTest::mouseClick(edit->getAdvancedComboBox(), Qt::LeftButton);
    QCOMPARE(options.updates, 1);
    QCOMPARE(options.runs, 1);
    QCOMPARE(spy.count(), 0);

    options.result = 1;
    QTest::mouseClick(edit->getAdvancedComboBox(), Qt::LeftButton);
    QCOMPARE(options.runs, 2);
    QCOMPARE(spy.count(), 1);

    // The page passes the language change on to the installed dialog, which has no other way to
    // hear of it in this test.
    edit->updateLanguage();
    QCOMPARE(options.languageUpdates, 1);
    edit->setAdvancedDialog(nullptr);
}

void TestToolTabs::monitorButtonsAreExclusive()
{
    MonitorWidget *monitor = m_tabs->monitorPage();
    KVToolButton *realTime = monitor->getRealTimeMonitorToolBtn();
    KVToolButton *errorRate = monitor->getErrorRateTestToolBtn();
    KVToolButton *version = monitor->getVersionInfoToolBtn();
    // The starting state: real-time monitoring is on, and the error rate button is disabled in
    // both state and picture.
    QVERIFY(realTime->isChecked());
    QVERIFY(!errorRate->isEnabled());
    QVERIFY(errorRate->upLabel()->styleSheet().contains(QStringLiteral("btn_ErrorRateTest_disableDouble.png")));
    QVERIFY(monitor->getIntelligentControlToolBtn()->isHidden());
    QVERIFY(monitor->getEmailWarningToolBtn()->isHidden());

    QSignalSpy errorSpy(m_tabs, &ToolTabs::signal_errorRateTestClicked);
    QTest::mouseClick(errorRate, Qt::LeftButton);
    QCOMPARE(errorSpy.count(), 0);
    // A click on a disabled button must neither emit nor take the checked state away from the
    // button that has it.
    QVERIFY(realTime->isChecked());

    // Enabled through the plain state: it reacts, but keeps its disabled image.
    version->setEnabled(true);
    QVERIFY(version->upLabel()->styleSheet().contains(QStringLiteral("btn_VersionInfo_disableDouble.png")));
    QSignalSpy versionSpy(m_tabs, &ToolTabs::signal_versionInfoClicked);
    QTest::mouseClick(version, Qt::LeftButton);
    QCOMPARE(versionSpy.count(), 1);
    QVERIFY(version->isChecked());
    QVERIFY(!realTime->isChecked());

    // The one that is on stays on and emits again.
    QTest::mouseClick(version, Qt::LeftButton);
    QCOMPARE(versionSpy.count(), 2);
    QVERIFY(version->isChecked());
}

void TestToolTabs::languageChangeRewritesTexts()
{
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    m_tabs->updateLanguage();
    // Removing a translator sends LanguageChange too. The texts are checked after that, so the
    // pages must change them in updateLanguage() and not fall back to the source texts on the
    // event.
    QCoreApplication::removeTranslator(&marking);

    const QList<KVToolButton *> buttons = m_window->findChildren<KVToolButton *>();
    // The number of rows in everyButtonEmitsOnceWhenEnabled_data(). The check keeps the loop from
    // passing because it found too few buttons.
    QVERIFY(buttons.size() >= 26);
    for (KVToolButton *b : buttons) {
        const QString text = b->downLabel()->text();
        QVERIFY2(text.startsWith(QStringLiteral("EN:")) || b->toolTip().startsWith(QStringLiteral("EN:")),
                 qPrintable(text));
    }
    const QList<LabelEx *> labels = m_window->findChildren<LabelEx *>();
    int captions = 0;
    for (LabelEx *label : labels) {
        // Empty labels and percentages have no words to translate and would never carry the mark.
        if (label->text().isEmpty() || label->text().endsWith(QLatin1Char('%')))
            continue;
        QVERIFY2(label->text().startsWith(QStringLiteral("EN:")), qPrintable(label->text()));
        ++captions;
    }
    QVERIFY(captions >= 4); // three tiles and the wiring title
    ScreenBrightnessAdjustDialog *dialog = m_tabs->devicePage()->brightnessDialog();
    QVERIFY(dialog->captionLabel()->text().startsWith(QStringLiteral("EN:")));
    QVERIFY(dialog->windowTitle().startsWith(QStringLiteral("EN:")));
}

// A language update whose captions keep the tile's width leaves the tile's
// sheet alone: a new one re-polishes its combo box and every row of its
// list. A caption that widens the tile still widens it.
void TestToolTabs::languageUpdateRestylesOnlyWhatChanged()
{
    ComboBoxEx *combo = m_tabs->testDisplayComboBox();
    for (int i = 0; i < 12; ++i)
        combo->addImageItem(QString(), QStringLiteral("pattern %1").arg(i));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QPushButton *tile = m_tabs->devicePage()->testDisplayTileButton();
    // Counts restyling of the widget it is installed on. It only overrides a virtual method, so it
    // does without Q_OBJECT, which a class inside a function could not use anyway.
    struct Counter : QObject
    {
        int restyled = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::StyleChange)
                ++restyled;
            // Lets the event through to the combo box; true would swallow it and change what is
            // being measured.
            return false;
        }
    } counter;
    combo->installEventFilter(&counter);
    // Taken after the rows are added and the window is shown, and with the filter already in
    // place, so that everything counted from here on comes from updateLanguage().
    const int width = tile->width();
    m_tabs->updateLanguage();
    m_tabs->updateLanguage();
    QCOMPARE(counter.restyled, 0);
    QCOMPARE(tile->width(), width);

    // Replaces just the tile's caption. For every other text it returns a null string, so those
    // keep their source text and cannot cause the restyling seen below.
    struct Widening : QTranslator
    {
        QString translate(const char *context, const char *source, const char *, int) const override
        {
            if (qstrcmp(context, "DeviceToolWidget") == 0 && QString::fromUtf8(source) == QStringLiteral("测试画面"))
                return QStringLiteral("A much longer test pattern caption");
            return QString();
        }
        bool isEmpty() const override { return false; }
    } widening;
    QCoreApplication::installTranslator(&widening);
    m_tabs->updateLanguage();
    QCoreApplication::removeTranslator(&widening);
    QVERIFY(counter.restyled > 0);
    QVERIFY2(tile->width() > width, qPrintable(QStringLiteral("%1 <= %2").arg(tile->width()).arg(width)));
    // The sheet holds the tile's width less the 2 px that also separate tile and combo box. A tile
    // of 200 px would have min-width:198px in its sheet.
    QVERIFY(tile->styleSheet().contains(QStringLiteral("min-width:%1px;").arg(tile->width() - 2)));
    // The combo box lives on until cleanup(), but counter ends with this function.
    combo->removeEventFilter(&counter);
}

void TestToolTabs::englishFileTranslatesEveryText()
{
    QTranslator english;
    // The .qm file is a product of the program's build, so a tree where only the tests are built
    // skips this test instead of failing it.
    if (!english.load(QString(ORVANTA_BIN_DIR + QStringLiteral("/Lang/Orvanta_en.qm"))))
        QSKIP("the program's English file is not built");
    QCoreApplication::installTranslator(&english);
    m_tabs->updateLanguage();
    QCoreApplication::removeTranslator(&english);

    for (KVToolButton *b : m_window->findChildren<KVToolButton *>())
        QVERIFY2(!hasChinese(b->downLabel()->text()) && !hasChinese(b->toolTip()), qPrintable(b->downLabel()->text()));
    // LabelEx derives from QLabel, so this search covers the tile captions along with the plain
    // labels.
    for (QLabel *label : m_window->findChildren<QLabel *>())
        QVERIFY2(!hasChinese(label->text()), qPrintable(label->text()));
    for (QWidget *w : m_window->findChildren<QWidget *>())
        QVERIFY2(!hasChinese(w->toolTip()), qPrintable(w->toolTip()));

    // The longer texts are not cut: buttons and tiles grow with them.
    for (KVToolButton *b : m_window->findChildren<KVToolButton *>())
        QVERIFY2(b->toolTip().isEmpty(), qPrintable(b->downLabel()->text()));
    for (QPushButton *tile : {m_tabs->projectPage()->languageTileButton(), m_tabs->devicePage()->testDisplayTileButton(),
                              m_tabs->editPage()->viewTileButton()}) {
        auto *caption = tile->findChild<LabelEx *>();
        QVERIFY(caption);
        // The qualified call prints the text that QLabel itself holds, which helps to see what was
        // cut when the check fails.
        QVERIFY2(caption->toolTip().isEmpty(), qPrintable(caption->QLabel::text()));
        QVERIFY(caption->width() <= tile->width());
    }
}

void TestToolTabs::combineToolButton()
{
    CombineToolBtnWidget widget;
    widget.setUpToolBtnImage(QStringLiteral(":/n.png"), QString(), QStringLiteral(":/p.png"), QStringLiteral(":/d.png"));
    // The whole sheet is compared as text, so even a changed space or a different order of the
    // rules in setUpToolBtnImage() breaks this check.
    QCOMPARE(widget.toolButton()->styleSheet(),
             QStringLiteral("QToolButton{background:#565656;border-radius:3;border-image:url(:/n.png);}"
                            "QToolButton:hover{background:#454545;border-image:url();border:0px solid rgb(96,96,96);}"
                            "QToolButton:Pressed{background:#262626;border-image:url(:/p.png);border:0px solid rgb(64,64,64);}"
                            "QToolButton:disabled{background:#565656;border-image:url(:/d.png);}"));
    widget.setDownLabelText(QStringLiteral("text"));
    QCOMPARE(widget.downLabel()->styleSheet(), QStringLiteral("color:#e6e6e6;"));

    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QSignalSpy spy(&widget, &CombineToolBtnWidget::signal_toolBtnClicked);
    QTest::mouseClick(widget.toolButton(), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    widget.setBtnEnabled(false);
    QTest::mouseClick(widget.toolButton(), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    // Hides the button alone; the caption below it stays in place.
    widget.setBtnVisible(false);
    QVERIFY(!widget.toolButton()->isVisible());
    QVERIFY(widget.downLabel()->isVisible());
}

void TestToolTabs::toolButtonCombination()
{
    ToolBtnCombinationWidget row;
    QSignalSpy spy(&row, &ToolBtnCombinationWidget::signal_btnIndexClicked);
    QVERIFY(row.getToolButtonCombineLs().isEmpty());
    QList<ToolButtonCombine *> buttons;
    for (int i = 0; i < 3; ++i) {
        auto *b = new ToolButtonCombine(&row, ToolButtonCombine::LeftImageRightText);
        b->setFixedSize(60, 24);
        row.addWidget(b);
        buttons << b;
    }
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    // One separator before the second and the third button, none before the first.
    QCOMPARE(row.findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly).size(), 2);
    // Each separator is 1 px wide with 30 px on either side, 61 in all. The first button covers 0
    // to 59, so the second starts at 121, and 121 - 59 - 1 = 61.
    QCOMPARE(buttons.at(1)->x() - buttons.at(0)->geometry().right() - 1, 30 + 1 + 30);
    QCOMPARE(buttons.at(0)->x(), 0);

    QTest::mouseClick(buttons.at(2), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    // The signal carries the position in the order of addWidget(), counted from 0, so the third
    // button reports 2.
    QCOMPARE(spy.at(0).at(0).toInt(), 2);
    QCOMPARE(row.getToolButtonCombineLs().size(), 3);
}

// A look at the pages: with TOOLTABS_SNAPSHOT_DIR set (under a real display
// server such as Xvfb) the pages and the open palette grid are saved as PNG.
void TestToolTabs::snapshot()
{
    const QString dir = qEnvironmentVariable("TOOLTABS_SNAPSHOT_DIR");
    // A variable that is unset and one that is set but empty read the same here, and both skip the
    // test.
    if (dir.isEmpty())
        QSKIP("TOOLTABS_SNAPSHOT_DIR not set");
    m_window->setStyleSheet(QStringLiteral("QWidget{background:rgb(48,50,56);}"));
    QList<QWidget *> buttons;
    for (int i = 0; i < 9; ++i) {
        auto *b = new CabinetButton(nullptr, CabinetButton::CabinetTypeButton);
        b->setFixedSize(40, 40);
        b->setCabinetSize(500, 500);
        b->setToolTip(QStringLiteral("P%1").arg(i));
        buttons << b;
    }
    m_tabs->cabinetPalette()->setLsWidget(buttons);
    m_tabs->languageComboBox()->addImageItem(QString(), QStringLiteral("English(en)"));
    m_tabs->testDisplayComboBox()->addImageItem(QStringLiteral(":/Resource/Image/deviceTab/testImage/normal.png"),
                                                QStringLiteral("normal"));
    m_tabs->viewComboBox()->addImageItem(QStringLiteral(":/Resource/Image/editTab/btn_FrontView_normal.png"),
                                         QStringLiteral("front"));
    // Runs the event loop for a while so that layouts and popups settle before the picture is
    // taken. The other waits in this function do the same.
    QTest::qWait(200);
    // save() does not create folders. It returns false if the folder is missing, and the test then
    // fails here.
    QVERIFY(m_window->grab().save(dir + QStringLiteral("/tooltabs.png")));
    m_tabs->setOnlineControls(false);
    QTest::qWait(100);
    QVERIFY(m_tabs->devicePage()->grab().save(dir + QStringLiteral("/device-offline.png")));
    // Online again, so that the pictures that follow are not taken in the offline state.
    m_tabs->setOnlineControls(true);
    m_tabs->monitorPage()->getVersionInfoToolBtn()->setBtnEnabled(true);

    ScreenBrightnessAdjustDialog *dialog = m_tabs->devicePage()->brightnessDialog();
    dialog->show();
    dialog->slider()->setValue(128);
    QTest::qWait(100);
    QVERIFY(dialog->grab().save(dir + QStringLiteral("/brightness.png")));
    dialog->hide();

    WidgetControllBoard *palette = m_tabs->cabinetPalette();
    // Imitates the pointer moving onto the palette. sendEvent() delivers it before returning, so
    // it has been handled by the time the drop-down button is clicked.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(palette, &enter);
    QTest::mouseClick(palette->board()->dropDownBtn(), Qt::LeftButton);
    QTest::qWait(200);
    QVERIFY(palette->board()->grab().save(dir + QStringLiteral("/palette-grid.png")));
}

// Creates the QApplication that widgets need and then runs the test object. The class is declared
// in a .cpp file, so its moc output has to be included below for Q_OBJECT to link.
QTEST_MAIN(TestToolTabs)
#include "tst_tooltabs.moc"
