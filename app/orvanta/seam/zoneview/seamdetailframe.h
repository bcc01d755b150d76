#pragma once

#include "seamzonetypes.h"

#include <QColor>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QList>
#include <QWidget>

class AdjustRectZone;
class CheckBoxEx;
class LabelEx;
class QFrame;
class QGraphicsView;
class QLabel;
class QPushButton;

// One pixel of a seam in the detail panel: a numbered square tile coloured by
// whether it is selected and whether it carries an adjust value.
class SeamPixelItem : public QGraphicsItem
{
public:
    SeamPixelItem(int x, int y, int index, float value, bool hasValue);

    int type() const override { return SeamItemType::DetailTile; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

    int getIndex() const { return m_index; }
    bool isSelect() const { return m_selected; }
    void setSelect(bool selected);
    void setValue(bool hasValue, float value);
    bool hasValue() const { return m_hasValue; }
    float value() const { return m_value; }
    bool getPressed() const { return m_pressed; }
    void setPressed(bool pressed) { m_pressed = pressed; }
    QColor fillColor() const;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    int m_x = 0;
    int m_y = 0;
    int m_index = 0;
    float m_value = 0.0f;
    bool m_selected = false;
    QColor m_normalColor = QColor(98, 98, 98);
    QColor m_selectedColor = QColor(66, 145, 241);
    QColor m_valueColor = QColor(86, 208, 103);
    QColor m_selectedValueColor = QColor(41, 141, 93);
    bool m_hasValue = false;
    bool m_pressed = false;
};

// The scene of the detail panel: keeps the tiles' own selected flags in step
// with a rubber-band selection and reports the end of every mouse gesture.
class SeamDetailScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit SeamDetailScene(QObject *parent = nullptr);

    QList<SeamPixelItem *> tiles() const;

signals:
    void signal_selectChange();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    bool m_pressed = false;
    bool m_itemPressed = false;
    QList<QGraphicsItem *> m_lastSelected;
};

// The collapsible pixel-detail panel beside the zone editor: one tile per
// pixel of a seam; selected runs of tiles become the zone's target seams.
class SeamDetailFrame : public QWidget
{
    Q_OBJECT
public:
    explicit SeamDetailFrame(QWidget *parent = nullptr);
    ~SeamDetailFrame() override;

    void addItemByDataLine(SeamAdjustDataInLine::SeamType type, int start, int end);
    int getAdjustTarget(int position, SeamAdjustDataInLine *line);
    // The runs of selected tiles as new lines (1-based indices) that the caller deletes.
    QList<SeamAdjustDataInLine *> getTargetList();
    void clearDataItems();
    void clearDataItemsValue();
    // When the zone is the one shown: its pixels lose their values; the
    // zone's next change notice sets them from its lines again.
    void clearZoneValue(const AdjustRectZone *zone);
    void setCheckState(bool checked);
    void setIsSelectCabinet(bool whole) { m_isSelectCabinet = whole; }
    bool isSelectCabinet() const { return m_isSelectCabinet; }
    void setCabinetLabelInfo(const QString &text);
    void resizeView(bool on);
    void resizeSceneSize();
    void resetRightWidgetState();
    void updateLanguage();

    // Where the panel's tiles come from; the window leaves them unset.
    void setCurrentZone(AdjustRectZone *zone, SeamAdjustDataInLine::SeamType type);
    AdjustRectZone *currentZone() const { return m_curZone; }

    bool isFolded() const { return m_hidden; }
    QPushButton *hideButton() const { return m_hideBtn; }
    QWidget *rightWidget() const { return m_rightWidget; }
    CheckBoxEx *selectAllBox() const { return m_selectAllBox; }
    QGraphicsView *view() const { return m_view; }
    SeamDetailScene *scene() const { return m_scene; }
    LabelEx *cabinetLabel() const { return m_cabinetLabel; }
    QLabel *titleLabel() const { return m_titleLabel; }

    static QStringList imagePaths();

signals:
    void signal_hideColorTipWidget(bool hidden);

public slots:
    void slot_Hide();
    void slot_SelectAll(int state);
    void slot_selectChange();
    void slot_adjustDataChange(QObject *sender, AdjustRectZone *zone);
    void slot_ScenePress();
    void slot_seamSetTarget(QObject *sender, AdjustRectZone *zone, SeamAdjustDataInLine::SeamType type, int start,
                            int end);
    void slot_seamCancelTarget(QObject *sender, AdjustRectZone *zone, SeamAdjustDataInLine::SeamType type,
                               int start, int end);

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<QGraphicsItem *> sceneTiles() const;

    QWidget *m_rightWidget = nullptr;
    QFrame *m_headerFrame = nullptr;
    LabelEx *m_cabinetLabel = nullptr;
    CheckBoxEx *m_selectAllBox = nullptr;
    QWidget *m_buttonColumn = nullptr;
    QPushButton *m_hideBtn = nullptr;
    QGraphicsView *m_view = nullptr;
    SeamDetailScene *m_scene = nullptr;
    QLabel *m_titleLabel = nullptr;
    bool m_hidden = false;
    int m_tileWidth = 30;
    int m_tileHeight = 30;
    int m_gap = 20;
    SeamAdjustDataInLine::SeamType m_seamType = SeamAdjustDataInLine::LeftBorder;
    AdjustRectZone *m_curZone = nullptr;
    int m_tileCount = 0;
    int m_rowTop = 0;
    int m_bottomMargin = 100;
    bool m_isSelectCabinet = true;
    QString m_styleSheet;
    int m_shownWidth = 270;
    int m_labelSpacing = 20;
    int m_maxWidth = 1000;
};
