#pragma once

#include "seam/data/adjustrectzone.h"
#include "seam/zoneview/rectzoneviewscene.h"
#include "seam/zoneview/seamgraphicsview.h"
#include "seam/zoneview/seamrectzoneitem.h"
#include "seam/zoneview/seamrectzoneviewwidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTest>

#include <memory>

// Zones at whole positions of a cabinet at the origin, so that a zone's place
// on the scene is its place in the cabinet.
inline AdjustRectZone *makeZone(double x, double y, int w, int h, const QString &number)
{
    auto *zone = new AdjustRectZone(nullptr, 0, 0, w, h, number);
    zone->setXInCab(int(x));
    zone->setYInCab(int(y));
    return zone;
}

// A zone editor with its own zones; the widget goes before its zones.
struct ZoneEditor {
    QList<AdjustRectZone *> zones;
    std::unique_ptr<SeamRectZoneViewWidget> widget;

    explicit ZoneEditor(const QList<AdjustRectZone *> &z, const QSize &size = QSize(800, 600)) : zones(z)
    {
        widget.reset(new SeamRectZoneViewWidget(QStringLiteral("{screen}")));
        widget->resize(size);
        widget->slot_addCabinetItem(nullptr, zones);
    }
    ~ZoneEditor()
    {
        widget.reset();
        qDeleteAll(zones);
    }
    RectZoneViewScene *scene() const { return widget->scene(); }
    SeamGraphicsView *view() const { return widget->view(); }
    // The zone item of a zone number.
    SeamRectZoneItem *item(const QString &number) const
    {
        for (SeamRectZoneItem *zone : scene()->zoneItems())
            if (zone->getStrCabinetNum() == number)
                return zone;
        return nullptr;
    }
    bool show()
    {
        widget->show();
        return QTest::qWaitForWindowExposed(widget.get());
    }
    QPoint viewPoint(const QPointF &scenePoint) const { return view()->mapFromScene(scenePoint); }
};

// The 2 x 2 grid of 100 x 100 zones Z1 (0, 0), Z2 (100, 0), Z3 (0, 100), Z4 (100, 100).
inline QList<AdjustRectZone *> grid2x2(double gapX = 0.0)
{
    return {makeZone(0, 0, 100, 100, QStringLiteral("1")), makeZone(100 + gapX, 0, 100, 100, QStringLiteral("2")),
            makeZone(0, 100, 100, 100, QStringLiteral("3")), makeZone(100 + gapX, 100, 100, 100, QStringLiteral("4"))};
}

// The sides of a zone item shown selected: "l", "r", "t" (top and both top
// corners), "b" (bottom with its corners); a partly coloured group gives "?".
inline QStringList coloured(SeamRectZoneItem *item)
{
    QStringList sides;
    if (item->getCabinetLeft()->getIsSelectedColor())
        sides << QStringLiteral("l");
    if (item->getCabinetRight()->getIsSelectedColor())
        sides << QStringLiteral("r");
    const int top = int(item->getCabinetTop()->getIsSelectedColor()) + int(item->getCabinetTopLeft()->getIsSelectedColor())
        + int(item->getCabinetTopRight()->getIsSelectedColor());
    const int bottom = int(item->getCabinetBottom()->getIsSelectedColor())
        + int(item->getCabinetBottomLeft()->getIsSelectedColor())
        + int(item->getCabinetBottomRight()->getIsSelectedColor());
    if (top == 3)
        sides << QStringLiteral("t");
    else if (top)
        sides << QStringLiteral("?t");
    if (bottom == 3)
        sides << QStringLiteral("b");
    else if (bottom)
        sides << QStringLiteral("?b");
    return sides;
}

// Seam types targeted in a zone, as a sorted list of numbers.
inline QList<int> targetTypes(const AdjustRectZone *zone)
{
    QList<int> types;
    for (const SeamAdjustDataInLine *line : zone->getTargetList())
        types << int(line->getType());
    std::sort(types.begin(), types.end());
    return types;
}

inline void sendMove(QWidget *viewport, const QPoint &pos, Qt::MouseButtons buttons = Qt::LeftButton)
{
    QMouseEvent move(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}

inline void sendKey(SeamRectZoneViewWidget *widget, Qt::Key key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    widget->selectSeamByKeyPress(&event);
}
