#pragma once

// The device page's hot-backup editor driven as a user drives it: opened,
// a controller's two cards placed in its area, the second dragged onto the
// first as its backup, and the pair applied or confirmed with the result
// box answered.

#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowhotbackup.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"

#include "hotbackup/deviceitemwidget.h"
#include "hotbackup/graphicalhotbackup.h"
#include "hotbackup/hotbackupeditors.h"
#include "hotbackup/hotbackupguiderwidget.h"
#include "hotbackup/hotbackupitems.h"
#include "hotbackup/hotbackupscene.h"
#include "hotbackup/hotbackupview.h"

#include "custommessagebox.h"
#include "devicebaseinfo.h"
#include "dialogprocessing.h"
#include "kvtabwidget.h"
#include "toolbuttons.h"

#include "messageboxanswer.h"

#include <QApplication>
#include <QGraphicsView>
#include <QMouseEvent>
#include "testwait.h"

#include <QtTest>

namespace hotbackuppair {

// A mouse move with the left button held.
inline void moveHeld(QWidget *viewport, const QPoint &pos)
{
    QMouseEvent event(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// In the open editor: the cards 0 (main) and 1 (backup) of the controller
// whose port name starts with `port` (of the only controller when empty)
// placed in its area, the second dragged onto the first. Empty when the
// editor then holds the pair, else what it holds instead.
inline QString pairCards(GraphicalHotBackup *editor, const QString &port = QString())
{
    DeviceItemWidget *entries[2] = {};
    for (DeviceItemWidget *entry : editor->deviceItems()) {
        const DeviceBaseInfo *device = entry->getDeviceBaseInfo();
        if (device && device->getCommPortName().startsWith(port) && device->getDeviceID() >= 0
            && device->getDeviceID() < 2)
            entries[device->getDeviceID()] = entry;
    }
    if (!entries[0] || !entries[1])
        return QStringLiteral("the editor lists %1 entries, not both cards of the controller")
            .arg(editor->deviceItems().size());

    HotBackupScene *area = editor->view()->getScene();
    QGraphicsView *view = editor->view()->graphicsView();
    const QPointF places[2] = {QPointF(100, 100), QPointF(100, 500)};
    for (int card = 0; card < 2; ++card) {
        QTest::mouseClick(entries[card], Qt::LeftButton);
        const QPoint where = view->mapFromScene(places[card]);
        QTest::mouseMove(view->viewport(), where);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, where);
    }
    if (area->lsDeviceItem().size() != 2)
        return QStringLiteral("%1 cards placed of the 2 clicked").arg(area->lsDeviceItem().size());
    HotBackupDeviceitem *backup = area->lsDeviceItem().at(1);
    const QPointF grip = backup->scenePos() + QPointF(100, 15);
    const QPointF onto = area->lsDeviceItem().at(0)->scenePos() + QPointF(100, 60);
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(grip));
    moveHeld(view->viewport(), view->mapFromScene((grip + onto) / 2));
    moveHeld(view->viewport(), view->mapFromScene(onto));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(onto));
    if (area->mapBackupInfoOuter().size() != 1)
        return QStringLiteral("%1 pairs after the drop, not one").arg(area->mapBackupInfoOuter().size());
    return QString();
}

// How the editor takes the pair: its apply, which leaves it open, or its
// confirm, which closes it.
enum class Finish { Apply, Confirm };

// Opens the editor, pairs the cards as pairCards does and applies the pair. `said` gets the
// result box's texts; `left` gets the editor once every step held (it stays
// null after a failed check); after a confirm it is not to be used.
inline void applyPair(MainWindow *window, QStringList *said, GraphicalHotBackup **left,
                      Finish finish = Finish::Apply, const QString &port = QString())
{
    auto *hotBackup = window->findChild<MainWindowHotBackup *>();
    QVERIFY(hotBackup);
    HotBackupEditors *editors = hotBackup->editors();
    window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    QTest::mouseClick(window->toolTabs()->devicePage()->hotBackButton(), Qt::LeftButton);
    if (editors->guide() && editors->guide()->isVisible()) {
        editors->guide()->tipCheck()->setChecked(true);
        QTest::mouseClick(editors->guide()->closeButton(), Qt::LeftButton);
    }
    WAIT_VERIFY_WITH_TIMEOUT(editors->graphicalEditor() && editors->graphicalEditor()->isVisible(), 10000);
    GraphicalHotBackup *editor = editors->graphicalEditor();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    const QString wrong = pairCards(editor, port);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    MessageBoxAnswer done;
    done.answerNext(MessageBoxAnswer::Action::Ok);
    QTest::mouseClick(finish == Finish::Apply ? editor->applyButton() : editor->confirmButton(), Qt::LeftButton);
    WAIT_VERIFY2_WITH_TIMEOUT(!done.texts.isEmpty(), "the hot-backup editor reported no write", 30000);
    WAIT_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget() ||
                                 !qobject_cast<CustomMessageBox *>(QApplication::activeModalWidget()),
                             10000);
    *said = done.texts;
    *left = editor;
}

// Closes the editor as a user does.
inline void closeEditor(MainWindow *window, GraphicalHotBackup *editor)
{
    QTest::mouseClick(editor->cancelButton(), Qt::LeftButton);
    HotBackupEditors *editors = window->findChild<MainWindowHotBackup *>()->editors();
    WAIT_VERIFY_WITH_TIMEOUT(!editors->graphicalEditor(), 10000);
}

} // namespace hotbackuppair
