#pragma once

#include "editortypes.h"
#include "shell/itemcursor.h"

#include <QColor>
#include <QGraphicsPolygonItem>
#include <QMap>
#include <QObject>

class CabinetControl;
class CabinetInfo;
class LineControl;
class RotationCenterControl;
class ScreenScene;

// The rotation centre of one cabinet. Its handle, knob and lever are items
// made only while they are shown; otherwise the centre is kept as plain
// data, so that a large canvas does not carry three hidden items per cabinet.
// Without a handle every change behaves as the handle's would: a position
// change reports to the canvas the centre is attached to.
class CabinetRotationCentre
{
public:
    explicit CabinetRotationCentre(CabinetControl *cabinet) : m_cabinet(cabinet) {}
    ~CabinetRotationCentre();
    CabinetRotationCentre(const CabinetRotationCentre &) = delete;
    CabinetRotationCentre &operator=(const CabinetRotationCentre &) = delete;

    QPointF scenePos() const;
    void setControlPos(const QPointF &pos);
    void setControlPos(double x, double y) { setControlPos(QPointF(x, y)); }
    bool isVisible() const;
    // Showing makes the handle; hiding frees it.
    void setControlVisible(bool visible);
    bool isPressed() const;
    void setIsmovedManually(bool moved);
    void setIsMovedToDeviceEdge(bool atEdge);
    bool getIsMovedToDeviceEdge() const;
    void setLeverLen(double length);
    double leverLen() const { return m_leverLength; }
    // Turns the knob to an angle about the centre.
    void turnKnob(double angle);
    double knobAngle() const { return m_knobAngle; }
    // The handle while it is shown, else null.
    RotationCenterControl *control() const { return m_control; }

    // The canvas the centre reports to, with its items on it while shown.
    void attach(ScreenScene *scene);
    void detach();
    ScreenScene *attachedScene() const { return m_scene; }
    // The canvas reports a move of the handle through this.
    void reportMove(bool finished);

private:
    void makeControl();
    void freeControl();

    CabinetControl *m_cabinet;
    ScreenScene *m_scene = nullptr;
    RotationCenterControl *m_control = nullptr;
    QPointF m_pos;
    double m_leverLength = 100.0;
    double m_knobAngle = 0.0;
    bool m_movedManually = false;
    bool m_movedToDeviceEdge = false;
};

// The mark in the middle of a cabinet: circle, start triangle or end square;
// a press on it starts a connection line.
class CabinetCenterControl : public QGraphicsItem
{
public:
    explicit CabinetCenterControl(const QSizeF &size);
    ~CabinetCenterControl() override;
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return EditorItem::CabinetCenter; }

    void setParent(QGraphicsItem *parent);
    void setParentSize(const QSizeF &size);
    void setStartPointFlag(bool on) { m_start = on; }
    void setEndPointFlag(bool on) { m_end = on; }
    bool startPointFlag() const { return m_start; }
    bool endPointFlag() const { return m_end; }
    void GetWidthCurr(bool hovered);
    double currentWidth() const { return m_width; }
    CabinetControl *cabinet() const { return m_cabinet; }
    // Whether the mark grows under the pointer (not while cabinets are added).
    bool takesHover() const { return m_takesHover; }
    void setTakesHover(bool on);
    bool isHovered(const QStyleOptionGraphicsItem *option) const;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QPointF m_basePos;
    double m_normalWidth = 14;
    double m_hoverWidth = 30;
    double m_width = 14;
    double m_largestWidth = 14;
    CabinetControl *m_cabinet = nullptr;
    bool m_end = false;
    bool m_start = false;
    double m_scale = 1.0;
    bool m_takesHover = true;
    bool m_sceneHover = false;
};

// One cabinet on a screen canvas; owns its record.
class CabinetControl : public QObject, public QGraphicsPolygonItem
{
    Q_OBJECT
public:
    explicit CabinetControl(CabinetType kind = CabinetRect);
    CabinetControl(CabinetType kind, CabinetInfo *info);
    ~CabinetControl() override;

    int type() const override { return EditorItem::Cabinet; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    CabinetControl *clone() const;
    CabinetInfo *cabinetInfo() const { return m_info; }
    void setCabinetWidth(double width);
    void setCabinetHeight(double height);
    double getCabinetWidth() const { return m_width; }
    double getCabinetHeight() const { return m_height; }
    void setDeviceData(const StructCabinet &port, int connectIndex);
    void setOnline(bool online);
    bool getIsOnline() const;
    bool getShowOnline() const { return m_showOnline; }
    void setBeaconStatus(bool on) { m_beacon = on; }
    bool beaconStatus() const { return m_beacon; }
    void setDragEnter(bool on);
    void filterDragLeaveEvent(bool keep) { m_keepHighlight = keep; }
    bool isDragTarget() const { return m_dragTarget; }

    void addLine(LineControl *in, LineControl *out);
    void deleteLine(bool in, bool out);
    LineControl *getLineIn() const { return m_lineIn; }
    LineControl *getLineOut() const { return m_lineOut; }
    bool hasLine() const { return m_lineIn || m_lineOut; }
    bool hasLineIn() const { return m_lineIn; }
    bool hasLineOut() const { return m_lineOut; }
    void updateLine();
    // Only the lines follow: for a change that moves nothing (the stacking
    // order), so the frame and the group do not measure their cabinets
    // again, once per cabinet.
    void updateLinesOnly();

    void setHasGroup(bool inGroup) { m_inGroup = inGroup; }
    bool hasGroup() const { return m_inGroup; }
    void setDeviceItem(QGraphicsItem *frame) { m_device = frame; }
    QGraphicsItem *getDeviceItem() const { return m_device; }
    void setIsSettingOffset(bool on) { m_settingOffset = on; }
    bool isSettingOffset() const { return m_settingOffset; }
    CabinetRotationCentre *getRotationCenterControl() const { return &m_rotationCentre; }
    void setPtCenter(const QPointF &scenePoint);
    QPointF getPtCenter() const { return m_ptCenter; }
    void setAngleOld(const double &angle) { m_angleOld = angle; }
    double getAngleOld() const { return m_angleOld; }
    void setAngleBeforeGroupRation(const double &angle) { m_angleBeforeGroup = angle; }
    double getAngleBeforeGroupRation() const { return m_angleBeforeGroup; }
    void setRectControl(const QRectF &rect) { m_limitRect = rect; }
    QRectF getRectControl() const { return m_limitRect; }
    double getScale() const { return m_scale; }
    double movingMargin() const { return m_movingMargin; }
    const ItemCursor &ownCursor() const { return m_cursor; }
    bool showsReceiveInfo() const { return m_showReceive; }
    // Point size of the chain number at the current view scale.
    int labelPointSize() const;
    // The fill and border colours of a port; invalid for an unknown port.
    static QColor portFillColor(int port);
    static QColor portBorderColor(int port);

    // The canvas whose settings this cabinet follows and which hears its
    // pointer and drop events.
    void followScene(ScreenScene *scene) { m_followedScene = scene; }
    ScreenScene *followedScene() const { return m_followedScene; }

    CabinetCenterControl *m_centerControl = nullptr;
    static double m_staticZValue;

public slots:
    void sendinfoVisableChanged(bool on);
    void receiveInfoVisableChanged(bool on);
    void netportInfoVisableChanged(bool on);
    void setShowOnlineState(bool on) { m_showOnline = on; }
    void setSnaptoGrid(bool on) { m_snapToGrid = on; }
    void setSnaptoCabinet(bool on) { m_snapToCabinet = on; }
    void setSetpofGrid(int step) { m_moveStep = step; }
    void setWidthOfGrid(int width) { m_gridWidth = width; }
    void setHeightOfGrid(int height) { m_gridHeight = height; }
    void setScale(double scale);
    void slot_sysLanguageChanged(void *object, QString language);
    void slot_updateItemCallapse(bool moving);

signals:
    void cabinetmousePress(QGraphicsItem *cabient);
    void cabinetSelectedChanged(QGraphicsItem *cabinet, bool bselected);
    void cabinetPositionChanged(QGraphicsItem *cabinet = nullptr);
    void cabinetLineHightLight(QGraphicsItem *cabinet);
    void cabinetCenterPress(QGraphicsItem *cabinet);
    void positionChange();
    void moveCabinetSignal(CabinetControl *cabinet, QPointF oldPos);
    void cabinetDragEnterSignal(QGraphicsItem *cabient, bool bEnter, int count);
    void cabinetDropSignal(QGraphicsItem *cabinet, StructCabinet data);
    void cabinetDBClick(QGraphicsItem *cabinet);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;

private:
    void initialise(CabinetType kind);
    void showRotationCentreForSelection(bool selected);

    double m_zValue = m_staticZValue;
    float m_movingMargin = 0;
    double m_baseLabelSize = 16;
    bool m_beacon = false;
    CabinetType m_kind = CabinetRect;
    QGraphicsItem *m_device = nullptr;
    CabinetInfo *m_info = nullptr;
    bool m_online = false;
    bool m_showOnline = false;
    bool m_showSend = false;
    bool m_showReceive = false;
    bool m_showPort = false;
    bool m_snapToCabinet = false;
    bool m_snapToGrid = false;
    double m_width = 128;
    double m_height = 128;
    int m_moveStep = 10;
    int m_gridWidth = 10;
    int m_gridHeight = 10;
    LineControl *m_lineIn = nullptr;
    LineControl *m_lineOut = nullptr;
    QMetaObject::Connection m_lineInConnection;
    QMetaObject::Connection m_lineOutConnection;
    ItemCursor m_cursor;
    bool m_pressed = false;
    bool m_moved = false;
    QPointF m_pressPos;
    bool m_dragTarget = false;
    bool m_doubleClicked = false;
    bool m_keepHighlight = false;
    bool m_inGroup = false;
    bool m_settingOffset = false;
    QRectF m_limitRect = QRectF(0, 0, 30000, 30000);
    double m_scale = 1.0;
    QString m_language;
    mutable CabinetRotationCentre m_rotationCentre{this};
    ScreenScene *m_followedScene = nullptr;
    QPointF m_ptCenter;
    double m_angleOld = 0;
    double m_angleBeforeGroup = 0;
};
