/*
 * Declares the preview block, which keeps its anchor, unit size, counts and direction and derives
 * its rectangle and label texts from them.
 */
#pragma once

#include "editortypes.h"
#include "orvantadefines.h"

#include <QGraphicsObject>
#include <QVector>

class QGraphicsTextItem;

// The translucent preview of the cabinets being added.
class OpacityControl : public QGraphicsObject
{
    Q_OBJECT
public:
    // The ways the block can grow from the anchor's cabinet, where raise means towards larger
    // scene coordinates: AllRaise goes right and down, AllDecrease left and up, XRaiseYDec right
    // and up, XDecYRaise left and down.
    enum enumDirection {
        AllRaise = 0,
        AllDecrease = 1,
        XRaiseYDec = 2,
        XDecYRaise = 3,
    };
    Q_ENUM(enumDirection)

    OpacityControl(const QPointF &position, int columns, int rows, const QSizeF &unitSize);

    int type() const override { return EditorItem::Opacity; }
    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void initialInfo();
    void setPosInfo(const QPointF &point);
    void setSizeInfo(int columns, int rows, enumDirection direction);
    void setUnitSize(const QSize &size);
    void setShowArrow(bool show) { m_showArrow = show; }
    bool showArrow() const { return m_showArrow; }
    // Chooses what painting adds to the grid: the three cabinet texts when set, the wiring path
    // when not.
    void setNonManual(bool nonManual) { m_nonManual = nonManual; }
    bool getNonManualFlag() const { return m_nonManual; }
    void setCabinetInfoText(const QString &maker, const QString &name, const QString &size);
    void updatePosInfo();
    void updateSizeInfo();

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    enumDirection direction() const { return m_direction; }
    QString posString() const { return m_posString; }
    QString sizeString() const { return m_sizeString; }
    QGraphicsTextItem *sizeTextItem() const { return m_sizeText; }
    QStringList infoTexts() const { return {m_maker, m_name, m_size}; }

public slots:
    void slot_sysLanguageChanged(void *object, QString language);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void paintLine(QPainter *painter);

    // Scene position of the first cabinet's centre, the point that stays put when the block is
    // resized.
    double m_anchorX = 0;
    double m_anchorY = 0;
    int m_columns = 1;
    int m_rows = 1;
    bool m_showArrow = true;
    // Size of one cabinet in item units; the constructor replaces the -1 before it is used.
    double m_unitW = -1;
    double m_unitH = -1;
    // Starts at (0, 0) in item coordinates whatever the direction; growing left or up moves the
    // item instead.
    QRectF m_rect;
    enumDirection m_direction = AllRaise;
    QGraphicsTextItem *m_posText = nullptr;
    QGraphicsTextItem *m_sizeText = nullptr;
    QString m_posString;
    QString m_sizeString;
    // Arrow head of the last painted path, empty when none was drawn.
    QVector<QPointF> m_arrow;
    // Horizontal scale of the last painting, negative when the view was mirrored.
    double m_lastScale = 1;
    bool m_nonManual = false;
    QString m_maker;
    QString m_name;
    QString m_size;
    QString m_language = SYS_LANG_ZH_CN;
};
