#pragma once

#include "controls_export.h"

#include <QFrame>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QToolButton;

class CONTROLS_EXPORT Ui_WidgetWithScrollEx
{
public:
    QGridLayout *gridLayout = nullptr;
    QHBoxLayout *mainLayout = nullptr;
    QFrame *leftBtnFrame = nullptr;
    QFrame *middleFrame = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QHBoxLayout *middleLayout = nullptr;
    QFrame *scrollAreaFrame = nullptr;
    QGridLayout *gridLayout_3 = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;
    QGridLayout *gridLayout_4 = nullptr;
    QFrame *rightBtnFrame = nullptr;

    void setupUi(QFrame *frame);
    void retranslateUi(QFrame *frame);
};

// A fixed-size horizontal scroll area between two arrow buttons that scroll
// it in steps; an arrow gives way to a placeholder where nothing is left.
class CONTROLS_EXPORT WidgetWithScrollEx : public QFrame
{
    Q_OBJECT
public:
    explicit WidgetWithScrollEx(QWidget *parent = nullptr);
    // With the frame's own look in place of the default one.
    WidgetWithScrollEx(QWidget *parent, const QString &styleSheet);
    ~WidgetWithScrollEx() override;

    void addWidget(QWidget *widget);
    // The widget shown from its left end, its arrows as its width needs
    // (after the widget changed its width in place).
    void restart();
    void removeWidget();
    void setLeftButtonVisible(bool visible);
    void setRightButtonVisible(bool visible);
    int scrollSingleStepValue() const { return m_step; }
    void setScrollSingleStepValue(int step) { m_step = step; }

    QToolButton *leftButton() const { return m_leftBtn; }
    QToolButton *rightButton() const { return m_rightBtn; }
    QLabel *leftPlaceholder() const { return m_leftPlaceholder; }
    QLabel *rightPlaceholder() const { return m_rightPlaceholder; }
    QScrollArea *scrollArea() const;
    int position() const { return m_position; }

private slots:
    void on_leftClicked();
    void on_rightClicked();
    void on_rangChanged(int min, int max);

private:
    Ui_WidgetWithScrollEx *ui;
    QToolButton *m_leftBtn = nullptr;
    QToolButton *m_rightBtn = nullptr;
    QLabel *m_leftPlaceholder = nullptr;
    QLabel *m_rightPlaceholder = nullptr;
    int m_step = 74;
    int m_position = 0;
    int m_rangeMin = 0;
    int m_rangeMax = 0;
};
