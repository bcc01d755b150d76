#pragma once

#include "monitorview_export.h"

#include <QFrame>

class QScrollArea;
class QToolButton;

// A strip wider than its place, moved by a fixed step per arrow click; an
// arrow is disabled at its end. The scroller keeps its own record of the
// position and moves from there.
class MONITORVIEW_EXPORT ScrollWidget : public QFrame
{
    Q_OBJECT
public:
    explicit ScrollWidget(QWidget *parent = nullptr);
    ~ScrollWidget() override;

    void setWidget(QWidget *widget);
    int scrollStep() const { return m_step; }
    void setScrollStep(int step);
    void hideLeftBtn();
    void hideRightBtn();
    void showAllBtn();
    void hideAllBtn();

    QToolButton *leftButton() const { return m_left; }
    QToolButton *rightButton() const { return m_right; }
    QScrollArea *scrollArea() const { return m_area; }
    int position() const { return m_position; }

public slots:
    void slot_lastStep();
    void slot_nextStep();
    void slot_getScrollerRange(int min, int max);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *m_left = nullptr;
    QToolButton *m_right = nullptr;
    QScrollArea *m_area = nullptr;
    int m_step = 1;
    int m_position = 0;
    int m_minimum = 0;
    int m_maximum = 0;
};
