#pragma once

// What the whole-program tests do in the main window as a user: send,
// save, close, open, and the cabinet library from the edit page's palette.
// For tests that link the main program's areas; the widget steps are in
// userdriving.h.

#include "userdriving.h"

#include "cabinetlib/cabinetmanageframe.h"
#include "editor/cabinetcontrol.h"
#include "editor/deviceframeediting.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindowediting.h"
#include "panels/cabinetpropertyframe.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/tabs/edittoolwidget.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "mainwindow/tabs/widgetcontrollboard.h"
#include "send/screensendarea.h"
#include "startup/appguider.h"
#include "startup/startlistwidgets.h"

#include "adapter/devicedataadapter.h"
#include "cabinetbutton.h"
#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "dialogprocessing.h"
#include "kvtabwidget.h"
#include "tablewidgetex.h"
#include "messageboxanswer.h"
#include "testwait.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include <functional>

// The window's send, as its button starts it: the texts of the boxes that
// report it; ok tells whether it reported success. It ends with the send's
// report, or with a refusal before anything is sent.
inline QStringList sendFromWindow(MainWindow *window, bool *ok)
{
    *ok = false;
    auto *area = window->findChild<ScreenSendArea *>();
    if (!area)
        return {QStringLiteral("no sending area")};
    // A read-back runs behind the window's modal progress dialog, so a user
    // sends only after it.
    if (!TestTime::waitUntil([] { return !DeviceDataAdapter::getInstance()->isReadingBack(); }, 60000))
        return {QStringLiteral("the read-back did not end")};
    QSignalSpy finished(area, &ScreenSendArea::signal_sendFinished);
    MessageBoxAnswer answer;
    answer.answerNext(MessageBoxAnswer::Action::Ok);
    window->slot_toolSendClicked();
    if (!TestTime::waitUntil([&] { return !finished.isEmpty() || !answer.texts.isEmpty(); }, 60000))
        return {QStringLiteral("the send did not end")};
    // The report box follows the signal.
    if (!TestTime::waitUntil([&] { return !answer.texts.isEmpty(); }, 10000))
        return {QStringLiteral("the send reported no result")};
    *ok = !finished.isEmpty() && finished.first().first().toBool();
    return answer.texts;
}

// The shown window closed, "不保存" (the box's first button) answering the
// question that unsaved edits bring; false when it stayed open. `said`
// gets the texts of the box.
inline bool closeWithoutSaving(MainWindow *window, QStringList *said = nullptr)
{
    if (!window || !window->isVisible())
        return true;
    MessageBoxAnswer answer;
    if (window->projectArea()->hasUnsavedEdits())
        answer.answerNext(MessageBoxAnswer::Action::Ok);
    const bool closed = window->close();
    if (said)
        *said = answer.texts;
    return closed;
}

// A send as above that also waits for the progress dialog to go, so that
// the next step finds the window free.
inline bool sendAndSettle(MainWindow *window)
{
    bool ok = false;
    const QStringList texts = sendFromWindow(window, &ok);
    if (!ok) {
        qWarning() << "send:" << texts;
        return false;
    }
    static_cast<void>(TestTime::waitUntil(
        [window] { return !window->progressDialog() || !window->progressDialog()->isVisible(); }, 20000));
    return true;
}

namespace UserDriving {

// The project page's save into `file`, which the project was made to be
// saved in: it is on disk afterwards and the window holds no unsaved edit.
inline void saveProject(MainWindow *window, const QString &file)
{
    QFile::remove(file);
    window->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    QTest::mouseClick(window->toolTabs()->projectPage()->saveButton(), Qt::LeftButton);
    WAIT_VERIFY_WITH_TIMEOUT(QFileInfo::exists(file), 20000);
    WAIT_VERIFY_WITH_TIMEOUT(!window->projectArea()->hasUnsavedEdits(), 20000);
}

// The window closed as above, back on the start page.
inline void closeProject(MainWindow *window, AppGuider *page)
{
    if (!window || !window->isVisible())
        return;
    QStringList said;
    QVERIFY2(closeWithoutSaving(window, &said), qPrintable(said.join(QLatin1Char('|'))));
    WAIT_VERIFY_WITH_TIMEOUT(page->isVisible(), 20000);
    QVERIFY(!window->isVisible());
}

// A saved project opened again; the window shows it.
inline void openProject(MainWindow *window, const QString &file)
{
    QVERIFY(window->openShow(file));
    WAIT_VERIFY_WITH_TIMEOUT(window->isVisible(), 20000);
}

// The start page's recent entry of `file` clicked, which opens it; false
// when the list has no entry of it. A question the opening asks is the
// caller's to answer.
inline bool clickRecentProject(AppGuider *page, const QString &file)
{
    CustomListWidgetItem *recent = nullptr;
    for (CustomListWidgetItem *item : page->findChildren<CustomListWidgetItem *>()) {
        if (QFileInfo(item->getProjectPath()).absoluteFilePath() == QFileInfo(file).absoluteFilePath())
            recent = item;
    }
    if (recent)
        QTest::mouseClick(recent, Qt::LeftButton);
    return recent;
}

// The cabinet library from the edit page's palette: `act` runs on it, then
// its OK.
inline void runCabinetLibrary(MainWindow *window, const std::function<void(CabinetManageFrame *)> &act)
{
    bool ran = false;
    whenModal<CabinetManageFrame>(window, [&](CabinetManageFrame *library) {
        act(library);
        ran = true;
        QTest::mouseClick(library->okButton(), Qt::LeftButton);
    });
    window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    WidgetControllBoard *board = window->toolTabs()->editPage()->getControlBoardCabinetsWidget();
    QTest::mouseClick(board->strip()->addButton(), Qt::LeftButton);
    QVERIFY(ran);
}

// The current screen's canvas; null without a window or screen.
inline ScreenScene *currentScene(MainWindow *window)
{
    auto *editor = dynamic_cast<ScreenEditorArea *>(window ? window->editorArea() : nullptr);
    SceneView *view = editor ? editor->currentView() : nullptr;
    return view ? view->scene() : nullptr;
}

// A cabinet of the current screen as a read-back of the cards places it:
// its output, chain place, exact position and size.
struct PlacedCabinet
{
    int port;
    int index;
    int x;
    int y;
    int width;
    int height;
};

// The current screen emptied, then given `cabinets` on the sending card `card`.
inline void placeCabinets(MainWindow *window, DeviceBaseInfo *card, const QList<PlacedCabinet> &cabinets)
{
    ScreenScene *scene = currentScene(window);
    QVERIFY(scene);
    scene->deleteAll();
    QList<CabinetInfo *> infos;
    for (const PlacedCabinet &p : cabinets) {
        auto *c = new CabinetInfo;
        c->setDeviceinfo(card);
        c->setUnPortID(qint8(p.port));
        c->setUnConnectID(p.index);
        c->setPositionX(double(p.x));
        c->setPositionY(double(p.y));
        c->setWidth(p.width);
        c->setHeight(p.height);
        infos << c;
    }
    scene->setCabinetDatas(infos, true);
    qDeleteAll(infos);
    QCOMPARE(scene->getAllCabinetsInCurrScreen().size(), cabinets.size());
}

// The sending card with device id `id` among the project's cards; null when
// it has none.
inline DeviceBaseInfo *sendingCard(MainWindow *window, int id)
{
    auto *area = window->findChild<MainWindowDevices *>();
    if (!area)
        return nullptr;
    DeviceBaseInfo *found = nullptr;
    for (DeviceBaseInfo *each : area->currentDevices())
        found = each->getDeviceID() == id ? each : found;
    return found;
}

// Added to the current screen: a 128 x 128 cabinet first in the chain of
// each of the first `outputs` outputs of `card`, side by side in output
// order, as the drawer places them; given a screen name, they carry it.
inline void addCabinetsOnOutputs(MainWindow *window, DeviceBaseInfo *card, int outputs,
                                 const QString &screenName = QString())
{
    ScreenScene *scene = currentScene(window);
    QVERIFY(scene);
    QList<CabinetInfo *> cabinets;
    for (int port = 0; port < outputs; ++port) {
        auto *c = new CabinetInfo;
        c->setDeviceinfo(card);
        c->setUnPortID(qint8(port));
        c->setUnConnectID(0);
        c->setPositionX(128 * port);
        c->setPositionY(0);
        c->setWidth(128);
        c->setHeight(128);
        if (!screenName.isEmpty())
            c->setScreenName(screenName);
        cabinets << c;
    }
    scene->setCabinetDatas(cabinets, true);
    qDeleteAll(cabinets);
}

// The edit page's tab of screen `tab` clicked; that screen is current.
inline void clickScreenTab(MainWindow *window, int tab)
{
    window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    QTabBar *bar = window->screenTabWidget()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    QCOMPARE(window->screenTabWidget()->currentIndex(), tab);
}

// A new project on two sending cards given a second screen: screen 1 on
// the first card's two outputs, screen 2 on the second's, not yet sent.
inline void twoScreensOnTwoCards(MainWindow *window)
{
    auto *area = window->findChild<MainWindowDevices *>();
    QVERIFY(area && area->currentDevices().size() == 2);
    QTest::mouseClick(window->screenTabWidget()->addButton(), Qt::LeftButton);
    auto *editor = dynamic_cast<ScreenEditorArea *>(window->editorArea());
    QVERIFY(editor);
    QCOMPARE(editor->screenCount(), 2);
    for (int screen = 0; screen < 2; ++screen) {
        DeviceBaseInfo *card = sendingCard(window, screen);
        QVERIFY(card);
        clickScreenTab(window, screen);
        if (QTest::currentTestFailed())
            return;
        addCabinetsOnOutputs(window, card, 2);
        if (QTest::currentTestFailed())
            return;
    }
}

// The sending card's frame on the canvas in its edit mode, where the
// cabinets of a card that turns them take angles; left again with `enter`
// false.
inline void frameEditMode(MainWindow *window, DeviceBaseInfo *card, bool enter)
{
    window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    auto *editor = dynamic_cast<ScreenEditorArea *>(window->editorArea());
    QVERIFY(editor);
    SceneView *view = editor->currentView();
    ScreenScene *scene = view->scene();
    if (scene->isInEditMode() == enter)
        return;
    scene->clearSelection();
    if (enter) {
        auto *editing = window->findChild<MainWindowEditing *>();
        QVERIFY(editing);
        StructCabinet port;
        port.commPortName = card->getCommPortName();
        port.deviceId = card->getDeviceID();
        port.portId = 0;
        port.modelId = card->getDevModelID();
        port.online = 1;
        scene->setCurrDeviceInfo(port, true);
        editing->frames()->showDeviceControl(false, false);
        QVERIFY(scene->getCurrDeviceItem());
    }
    QTest::mouseClick(view->operateSceneButton(), Qt::LeftButton);
    QCOMPARE(scene->isInEditMode(), enter);
}

// In the frame's edit mode: every cabinet of the frame selected, as a
// rubber band over the frame picks them, and the cabinet panel's common
// angle field shown.
inline void selectAllCabinets(MainWindow *window)
{
    ScreenScene *scene = currentScene(window);
    QVERIFY(scene);
    scene->clearSelection();
    for (CabinetControl *c : scene->cabinets())
        c->setSelected(true);
    WAIT_COMPARE(scene->getSelectedCabinetsInCurrScreen().size(), scene->getAllCabinetsInCurrScreen().size());
    window->rightTabWidget()->setCurrentIndex(0);
    auto *panel = window->findChild<CabinetPropertyFrame *>();
    QVERIFY(panel);
    LineEditEx *field = panel->cabinetAngleOverlay();
    WAIT_VERIFY(field->isVisible() && field->isEnabled());
}

// An angle typed into the shown common angle field, taken with Return.
inline void typeCommonAngle(MainWindow *window, const QString &typed)
{
    auto *panel = window->findChild<CabinetPropertyFrame *>();
    QVERIFY(panel);
    LineEditEx *field = panel->cabinetAngleOverlay();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Return);
    WAIT_COMPARE(field->text(), typed);
}

// In the frame's edit mode: every cabinet of the frame selected, and the
// angle typed into the cabinet panel's common angle field, taken with Return.
inline void turnAllCabinets(MainWindow *window, const QString &typed)
{
    selectAllCabinets(window);
    if (QTest::currentTestFailed())
        return;
    typeCommonAngle(window, typed);
}

} // namespace UserDriving
