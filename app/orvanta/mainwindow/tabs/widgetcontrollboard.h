#pragma once

#include "buttongroupex.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class ButtonGroupEx;
class QMouseEvent;
class QTimer;
class ShapeWidgetContent;
class WidgetBoard;


// One image button for addWidgetContent.
struct WidgetInfo
{
    QString normalImage;
    QString pressedImage;
    QString unused;
    QString toolTip;
};

// The cabinet palette of the edit tab: the strip of cabinet buttons with its
// add buttons, and a drop-down grid of copies when the strip overflows. It
// keeps no cabinet data: it lays buttons out, copies them and reports clicks.
class WidgetControllBoard : public QWidget
{
    Q_OBJECT
public:
    explicit WidgetControllBoard(QWidget *parent = nullptr);
    ~WidgetControllBoard() override;

    void setLsWidget(const QList<QWidget *> &widgets);
    QList<QWidget *> lsWidget() const { return m_sources; }
    void removeAllWidget();
    void addWidgetContent(WidgetInfo *info);
    void setIsAddCabient(bool named) { m_isAddCabient = named; }
    void setWidgetIsEnabled(bool enabled);
    void setDropButtonVisible(bool visible);
    void setButtonGroupExLabelText(const QString &text);
    void setAddButtonTooltip(const QString &tip);
    void setAddRowCabinetTooTip(const QString &tip);
    void setButtonGroupExAddCabnicate(bool visible);
    void setButtonGroupExAddRowCabnicate(bool visible);
    void CalculatePos();
    bool checkMouseInRect(QMouseEvent *event, const QRect &rect);

    // The primary screen's width unless a test sets one.
    void setScreenWidthForTesting(int width) { m_screenWidthForTesting = width; }
    // The strip's global top-left corner unless a test sets one.
    void setStripGlobalPosForTesting(const QPoint &pos) { m_stripPosForTesting = pos; m_hasStripPosForTesting = true; }

    ButtonGroupEx *strip() const { return m_strip; }
    WidgetBoard *board() const { return m_board; }
    WidgetContent *stripContent() const { return m_stripContent; }
    ShapeWidgetContent *gridContent() const { return m_gridContent; }
    QList<QWidget *> copies() const { return m_copies; }
    QTimer *hideTimer() const { return m_hideTimer; }
    bool isArmed() const { return m_armed; }
    int boardHeight() const { return m_boardHeight; }

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void signal_itemClicked(int index);
    void signal_addCabietsClicked();
    void signal_addRowCabietsClicked();

public slots:
    void on_itemClicked(int index);
    void on_addCabietsClicked();
    void slot_addRowCabietsClicked();
    void on_notifyShpeWidgetHide();
    void on_clickDropDownBtn(bool shapeWidgetVisible);
    void slot_timeout();

private:
    void createWidgetBoardList();
    void hideBoard();

    ButtonGroupEx *m_strip = nullptr;
    WidgetBoard *m_board = nullptr;
    QPointer<WidgetContent> m_stripContent;
    ShapeWidgetContent *m_gridContent = nullptr;
    QList<QWidget *> m_copies;
    QList<QWidget *> m_sources;
    bool m_armed = true;
    QTimer *m_hideTimer = nullptr;
    bool m_copyAsCabinet = true;
    bool m_isAddCabient = false;
    bool m_enabled = true;
    int m_boardHeight = 100;
    int m_screenWidthForTesting = -1;
    QPoint m_stripPosForTesting;
    bool m_hasStripPosForTesting = false;
};
