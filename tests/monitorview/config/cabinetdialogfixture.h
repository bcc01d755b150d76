#pragma once

#include "cabinetbaseitem.h"
#include "cabinetconfigdialogs.h"
#include "screencanvasview.h"
#include "specialisedcabinetitems.h"

#include <QApplication>
#include <QGraphicsView>
#include <QMouseEvent>

// Helpers for driving the cabinet dialogs' canvases.
namespace CabinetDialogFixture {

inline QList<ImageBadgeCabinetItem *> items(CabinetConfigCenterBase *tab)
{
    QList<ImageBadgeCabinetItem *> list;
    for (QGraphicsItem *item : tab->scene()->items(Qt::AscendingOrder)) {
        if (item->type() == tab->itemType())
            list.append(static_cast<ImageBadgeCabinetItem *>(item));
    }
    return list;
}

inline ImageBadgeCabinetItem *item(CabinetConfigCenterBase *tab, int connectId)
{
    for (ImageBadgeCabinetItem *i : items(tab)) {
        if (i->getCabinetInfo()->getConnnectID() == connectId)
            return i;
    }
    return nullptr;
}

inline void send(QWidget *viewport, QEvent::Type type, const QPoint &pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, viewport->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// Drags a rubber band over the scene rectangle on the shown tab's canvas.
inline void rubberBand(CabinetConfigCenterBase *tab, const QRectF &sceneRect)
{
    QGraphicsView *view = tab->getScreenCanvasView()->view();
    QWidget *viewport = view->viewport();
    const QPoint from = view->mapFromScene(sceneRect.topLeft());
    const QPoint to = view->mapFromScene(sceneRect.bottomRight());
    send(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton);
    send(viewport, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    send(viewport, QEvent::MouseMove, to, Qt::LeftButton);
    send(viewport, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// Selects exactly the given items without the mouse (one selection signal each).
inline void select(CabinetConfigCenterBase *tab, const QList<ImageBadgeCabinetItem *> &chosen)
{
    tab->scene()->clearSelection();
    for (ImageBadgeCabinetItem *i : chosen)
        i->setSelected(true);
}

} // namespace CabinetDialogFixture
