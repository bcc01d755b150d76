// The main window around a project as a user meets it, with the real
// DeviceServer and a simulated cascade of two sending cards in a private
// network namespace: the port load area under the canvas, what closing the
// window takes with it, and what the next project starts with.
#include "onlineprogram.h"


#include "cabinetlib/createprojectform.h"
#include "cabinetlib/cabinetselectionframe.h"
#include "editor/cabinetcontrol.h"
#include "editor/portload.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "hotbackup/graphicalhotbackup.h"
#include "hotbackup/hotbackupdialog.h"
#include "hotbackup/hotbackupeditors.h"
#include "hotbackup/hotbackupguiderwidget.h"
#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowhotbackup.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "mainwindow/tabs/screenbrightnessadjustdialog.h"
#include "colour/colourtab.h"
#include "colour/coloradjustframe.h"
#include "mainwindow/tabs/tooltabs.h"
#include "mainwindow/ui_mainwindow.h"
#include "panels/cabinetpropertyframe.h"
#include "prestored/prestorepicdatawidget.h"
#include "prestored/prestorepicturesettingframe.h"
#include "send/screensendarea.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "drawer.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "kvtabwidget.h"
#include "tablewidgetex.h"

#include <QApplication>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QtTest>

class TestWindowLifecycleE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void portLoadShowsEveryCardWhole();
    void portLoadFollowsTheWindowsWidth();
    void toolBarUndoShowsThePositionAgain();
    void addedScreenTakesTheNextName();
    void colourPageShowsTheDialogsBrightness();
    void closingTakesTheProjectsWindows();
    void advancedPageKeysDriveThePreview();
    void nextOnlineProjectHasOnlyItsCards();

private:
    ScreenEditorArea *editor() const { return dynamic_cast<ScreenEditorArea *>(m_program.window()->editorArea()); }
    MainWindowDevices *devices() const { return m_program.window()->findChild<MainWindowDevices *>(); }
    PortLoadControls *portLoad() const { return m_program.window()->findChild<PortLoadControls *>(); }
    bool newOfflineProject(const QString &name);

    OnlineProgram m_program;
};

void TestWindowLifecycleE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController(2));
    QVERIFY(m_program.openStartPage());
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Life"), 2, 1));
    WAIT_COMPARE(devices()->currentDevices().size(), 2);
    // One 128 x 128 cabinet on each output of the first card.
    DeviceBaseInfo *device = devices()->currentDevices().first();
    QList<CabinetInfo *> cabinets;
    for (int port = 0; port < 2; ++port) {
        auto *cabinet = new CabinetInfo;
        cabinet->setDeviceinfo(device);
        cabinet->setUnPortID(qint8(port));
        cabinet->setUnConnectID(0);
        cabinet->setModelId(quint16(OnlineProgram::Model));
        cabinet->setPositionX(128.0 * port);
        cabinet->setPositionY(0.0);
        cabinet->setWidth(128);
        cabinet->setHeight(128);
        cabinets << cabinet;
    }
    editor()->currentView()->scene()->setCabinetDatas(cabinets, true);
    qDeleteAll(cabinets);
    QCOMPARE(editor()->currentView()->scene()->getAllCabinetsInCurrScreen().size(), 2);
    editor()->updatePortLoad(true);
}

void TestWindowLifecycleE2E::cleanupTestCase()
{
    m_program.stop();
}

bool TestWindowLifecycleE2E::newOfflineProject(const QString &name)
{
    return m_program.newOfflineProject(this, name);
}

// The area under the canvas, opened with its arrow: one item per card of the
// cascade, each reachable by scrolling and none cut by the area, with the
// rows' texts in full height.
void TestWindowLifecycleE2E::portLoadShowsEveryCardWhole()
{
    MainWindow *window = m_program.window();
    Ui_MainWindow *ui = window->form();
    if (!window->isDownOpen())
        QTest::mouseClick(ui->pushButton_shrinkDown, Qt::LeftButton);
    QVERIFY(window->isDownOpen());
    PortLoadControls *panel = portLoad();
    QVERIFY(panel);
    const QList<PortLoadItem *> items = panel->items();
    QCOMPARE(items.size(), 2);
    QVERIFY(items.at(0)->getTitleText() != items.at(1)->getTitleText());
    for (PortLoadItem *item : items) {
        ui->scrollArea_loadPortInfo->ensureWidgetVisible(item->titleLabel(), 0, 0);
        QLabel *title = item->titleLabel();
        WAIT_COMPARE(title->visibleRegion().boundingRect().height(), title->height());
        QVERIFY2(title->fontMetrics().height() <= title->height(), qPrintable(item->getTitleText()));
        // Nothing of the item is laid over the title.
        QWidget *content = item->content() ? item->content()->parentWidget() : nullptr;
        QVERIFY(content);
        QVERIFY2(content->geometry().top() > title->geometry().bottom(),
                 qPrintable(QStringLiteral("%1: title %2-%3, rows from %4")
                                .arg(item->getTitleText())
                                .arg(title->geometry().top())
                                .arg(title->geometry().bottom())
                                .arg(content->geometry().top())));
        QVERIFY(title->geometry().bottom() < item->height());
        QVERIFY(item->content());
        QCOMPARE(item->content()->lines().size(), 1);
        PortRowLineItemInfos *line = item->content()->lines().first();
        QCOMPARE(line->infos().size(), 2);
        ui->scrollArea_loadPortInfo->ensureWidgetVisible(line, 0, 0);
        WAIT_COMPARE(line->visibleRegion().boundingRect().height(), line->height());
        QVERIFY2(item->rect().contains(line->mapTo(item, QPoint(0, line->height() - 1))),
                 qPrintable(item->getTitleText()));
        for (QLabel *label : line->findChildren<QLabel *>()) {
            if (label->text().isEmpty())
                continue;
            QVERIFY2(label->fontMetrics().height() <= label->height(),
                     qPrintable(QStringLiteral("\"%1\": a %2 px line in %3 px")
                                    .arg(label->text())
                                    .arg(label->fontMetrics().height())
                                    .arg(label->height())));
        }
    }
    // The wizard's two cabinets load the ports they are wired to.
    QStringList loads;
    for (PortLoadItem *item : items)
        for (PortLoadInfo *port : item->content()->lines().first()->infos())
            loads << port->percentText();
    QVERIFY2(loads.count(QStringLiteral("0.00%")) < loads.size(), qPrintable(loads.join(QLatin1Char(' '))));
}

void TestWindowLifecycleE2E::portLoadFollowsTheWindowsWidth()
{
    MainWindow *window = m_program.window();
    QFrame *workspace = window->form()->frame_workspace;
    window->showNormal();
    for (int width : {1300, 1800, 1400}) {
        window->resize(width, 900);
        WAIT_COMPARE(window->width(), width);
        WAIT_COMPARE(portLoad()->width(), workspace->width() - 20);
        for (PortLoadItem *item : portLoad()->items())
            QCOMPARE(item->width(), workspace->width() - 20);
    }
    window->showMaximized();
}

// A cabinet moved on the canvas, then the canvas's own undo and redo
// buttons: the panel shows where each step leaves the cabinet.
void TestWindowLifecycleE2E::toolBarUndoShowsThePositionAgain()
{
    MainWindow *window = m_program.window();
    window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    SceneView *view = editor()->currentView();
    ScreenScene *scene = view->scene();
    QList<CabinetControl *> cabinets = scene->cabinets();
    QVERIFY(!cabinets.isEmpty());
    // A click on the cabinet selects it and shows its panel.
    view->zoomTofit();
    QGraphicsView *canvas = view->view();
    if (scene->sceneMode() != SceneModeNormal) {
        canvas->setFocus();
        QTest::keyClick(canvas->viewport(), Qt::Key_Escape);
    }
    const QRectF face = cabinets.first()->sceneBoundingRect();
    const QPoint at = canvas->mapFromScene(face.topLeft() + QPointF(face.width() / 5, face.height() / 5));
    QTest::mouseClick(canvas->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    WAIT_VERIFY(cabinets.first()->isSelected());
    auto *panel = window->findChild<CabinetPropertyFrame *>();
    QVERIFY(panel);
    SpinBoxEx *x = panel->positionXField();
    WAIT_VERIFY(x->isVisible());
    const int before = int(cabinets.first()->scenePos().x());
    QCOMPARE(x->value(), before);
    // An arrow key moves the selection by one undoable step.
    canvas->setFocus();
    QTest::keyClick(canvas->viewport(), Qt::Key_Right);
    WAIT_VERIFY(int(cabinets.first()->scenePos().x()) != before);
    const int moved = int(cabinets.first()->scenePos().x());
    WAIT_COMPARE(x->value(), moved);

    auto *undo = view->findChild<QToolButton *>(QStringLiteral("UndoToolButton"));
    auto *redo = view->findChild<QToolButton *>(QStringLiteral("RedoToolButton"));
    QVERIFY(undo && redo);
    WAIT_VERIFY(undo->isEnabled());
    QTest::mouseClick(undo, Qt::LeftButton);
    WAIT_COMPARE(int(cabinets.first()->scenePos().x()), before);
    QCOMPARE(x->value(), before);
    WAIT_VERIFY(redo->isEnabled());
    QTest::mouseClick(redo, Qt::LeftButton);
    WAIT_COMPARE(int(cabinets.first()->scenePos().x()), moved);
    QCOMPARE(x->value(), moved);
}

// The tab bar's "+" makes a screen with the next free default name.
void TestWindowLifecycleE2E::addedScreenTakesTheNextName()
{
    TableWidgetEx *tabs = m_program.window()->screenTabWidget();
    QCOMPARE(tabs->count(), 1);
    const QString first = tabs->tabText(0);
    QVERIFY(tabs->addButton());
    QTest::mouseClick(tabs->addButton(), Qt::LeftButton);
    WAIT_COMPARE(tabs->count(), 2);
    const QString prefix = QCoreApplication::translate("ScreenEditorArea", "屏幕");
    QCOMPARE(tabs->tabText(1), prefix + QStringLiteral(" 2"));
    QVERIFY(tabs->tabText(1) != first);
    QCOMPARE(editor()->viewAt(1)->scene()->getScreenName(), tabs->tabText(1));
}

// The device page's brightness dialog stores the screen's brightness: the
// colour page shows the same value afterwards.
void TestWindowLifecycleE2E::colourPageShowsTheDialogsBrightness()
{
    MainWindow *window = m_program.window();
    window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    DeviceToolWidget *page = window->toolTabs()->devicePage();
    QTest::mouseClick(page->brightnessButton(), Qt::LeftButton);
    auto *dialog = window->findChild<ScreenBrightnessAdjustDialog *>();
    QVERIFY(dialog);
    WAIT_VERIFY(dialog->isVisible());
    auto *colour = window->findChild<ColourTab *>();
    QVERIFY(colour);
    SpinBoxEx *shown = colour->colourPanel()->brightnessSpinBox();
    const int value = shown->value() == 201 ? 77 : 201;
    SpinBoxEx *box = dialog->spinBox();
    box->setFocus();
    QLineEdit *edit = box->findChild<QLineEdit *>();
    edit->selectAll();
    QTest::keyClicks(edit, QString::number(value));
    QTest::keyClick(box, Qt::Key_Enter);
    QCOMPARE(dialog->slider()->value(), value);
    QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
    WAIT_VERIFY(!dialog->isVisible());
    window->rightTabWidget()->setCurrentIndex(1);
    WAIT_COMPARE(shown->value(), value);
    QCOMPARE(colour->colourPanel()->brightnessSlider()->value(), value);
    window->rightTabWidget()->setCurrentIndex(0);
}

// The graphical hot-backup editor, the alignment dialog, the screens, the
// drawer's cards and the copy of the screens last sent belong to the
// project: they go when the window closes, which waits hidden for the next
// project, and the start page is left alone.
void TestWindowLifecycleE2E::closingTakesTheProjectsWindows()
{
    MainWindow *window = m_program.window();
    QVERIFY(sendAndSettle(window));
    auto *send = window->findChild<ScreenSendArea *>();
    QVERIFY(send);
    QVERIFY(!send->validHWScreenData().isEmpty());
    SystemConfigLoader::getInstance()->getSystemConfig()->setHotBackUpGuiderWidgetVisible(false);
    window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    QTest::mouseClick(window->toolTabs()->devicePage()->hotBackButton(), Qt::LeftButton);
    auto *hotBackup = window->findChild<MainWindowHotBackup *>();
    QVERIFY(hotBackup);
    QPointer<GraphicalHotBackup> graphical = hotBackup->editors()->graphicalEditor();
    QVERIFY(graphical);
    WAIT_VERIFY(graphical->isVisible());

    window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    auto *align = editor()->currentView()->findChild<QToolButton *>(QStringLiteral("AlignmentToolButton"));
    QVERIFY(align);
    QTest::mouseClick(align, Qt::LeftButton);
    // The dialog's header clashes with the canvas's: it is found by its class.
    QPointer<QDialog> alignment;
    for (QDialog *dialog : window->findChildren<QDialog *>()) {
        if (dialog->inherits("CabinetsAlignmentDialog"))
            alignment = dialog;
    }
    QVERIFY(alignment);
    WAIT_VERIFY(alignment->isVisible());
    QPointer<ScreenScene> scene = editor()->currentView()->scene();
    QVERIFY(!window->deviceDrawer()->drawerItemList().isEmpty());
    QPointer<DrawerItem> card = window->deviceDrawer()->drawerItemList().first();

    UserDriving::closeProject(m_program.window(), m_program.page());
    QVERIFY2(!scene, "the closed project's screen is still held");
    QCOMPARE(editor()->screenCount(), 0);
    QVERIFY(window->deviceDrawer()->drawerItemList().isEmpty());
    WAIT_VERIFY(!card);
    QVERIFY(send->validHWScreenData().isEmpty());
    WAIT_VERIFY(!graphical);
    QVERIFY(!hotBackup->editors()->graphicalEditor());
    QVERIFY(!alignment || !alignment->isVisible());
    for (QWidget *top : QApplication::topLevelWidgets())
        QVERIFY2(!top->isVisible() || !qobject_cast<GraphicalHotBackup *>(top), "a hot-backup editor is still shown");

    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Again"), 2, 1));
}

// Shift+H shows and hides the prestored picture's preview while the
// advanced page is current, Shift+F1 switches its help text off; closing
// the window takes the preview along.
void TestWindowLifecycleE2E::advancedPageKeysDriveThePreview()
{
    MainWindow *window = m_program.window();
    auto *prestored = window->findChild<PrestorePictureSettingFrame *>();
    QVERIFY(prestored);
    PrestorePicDataWidget *preview = prestored->getPrestorePicDataWidget();
    QVERIFY(preview);
    const QString picture = m_program.home().filePath(QStringLiteral("picture.png"));
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::green);
    QVERIFY(image.save(picture));
    prestored->pathEdit()->setText(picture);

    QCOMPARE(window->rightTabWidget()->count(), 3);
    window->rightTabWidget()->setCurrentIndex(2);
    window->activateWindow();
    // The help text is wanted at first; a preview this small has no room
    // for it, so that it can be switched off only.
    QVERIFY(preview->getIsVisibleLabelText());
    QTest::keyClick(window, Qt::Key_F1, Qt::ShiftModifier);
    QVERIFY(!preview->getIsVisibleLabelText());
    QTest::keyClick(window, Qt::Key_H, Qt::ShiftModifier);
    WAIT_VERIFY(preview->isVisible());
    QVERIFY(preview->getIsWidgetShow());
    QTest::keyClick(window, Qt::Key_H, Qt::ShiftModifier);
    WAIT_VERIFY(!preview->isVisible());

    // Elsewhere the keys do nothing.
    window->rightTabWidget()->setCurrentIndex(0);
    QTest::keyClick(window, Qt::Key_H, Qt::ShiftModifier);
    QVERIFY(!preview->isVisible());

    window->rightTabWidget()->setCurrentIndex(2);
    QTest::keyClick(window, Qt::Key_H, Qt::ShiftModifier);
    WAIT_VERIFY(preview->isVisible());
    UserDriving::closeProject(m_program.window(), m_program.page());
    WAIT_VERIFY(!preview->isVisible());
    QVERIFY(!preview->getIsWidgetShow());
}

// An offline project's card is gone from the drawer of the online project
// made next; the status line of the offline one holds no placeholder.
void TestWindowLifecycleE2E::nextOnlineProjectHasOnlyItsCards()
{
    QVERIFY(m_program.page()->isVisible());
    QVERIFY(newOfflineProject(QStringLiteral("Desk")));
    MainWindow *window = m_program.window();
    QVERIFY(!window->getBOnlineModel());
    WAIT_COMPARE(devices()->currentDevices().size(), 1);
    QVERIFY(!devices()->currentDevices().first()->getDevOnlineState());
    for (const char *placeholder : {"状态栏", "Status bar"})
        QVERIFY(window->statusLabel()->text() != QString::fromUtf8(placeholder));
    // A language switch translates the bar's message, it brings no placeholder back.
    window->setStatusBarMsg(QStringLiteral("读取成功"), false);
    m_program.page()->changedCurrentLang(SYS_LANG_EN);
    QCOMPARE(window->statusLabel()->text(), QStringLiteral("读取成功"));
    m_program.page()->changedCurrentLang(SYS_LANG_ZH_CN);
    window->slot_cancelStatusBar();
    m_program.page()->changedCurrentLang(SYS_LANG_EN);
    QCOMPARE(window->statusLabel()->text(), QString());
    m_program.page()->changedCurrentLang(SYS_LANG_ZH_CN);

    UserDriving::closeProject(m_program.window(), m_program.page());
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Hall"), 2, 1));
    WAIT_COMPARE(devices()->currentDevices().size(), 2);
    for (const DeviceBaseInfo *device : devices()->currentDevices())
        QVERIFY2(device->getDevOnlineState(), qPrintable(device->getCommPortName()));
    QCOMPARE(window->deviceDrawer()->drawerItemList().size(), 2);
    QCOMPARE(portLoad()->items().size(), 2);
}

QTEST_MAIN(TestWindowLifecycleE2E)
#include "test_windowlifecycle_e2e.moc"
