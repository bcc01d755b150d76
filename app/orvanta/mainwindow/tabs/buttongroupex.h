/*
 * Declares the palette strip and the row of widgets it scrolls. ButtonGroupEx reports add clicks
 * by signal and puts nothing into the row itself; a row is handed in with addWidget(), and the
 * strip then refers to it through a guarded pointer. WidgetContent has a notifyShpeWidgetHide() of
 * its own, sent for clicks on its connected buttons whether or not the row overflows, apart from
 * the strip's signal of that name.
 */
#pragma once

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QWidget>

class CabinetButton;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QScrollArea;

// The widgets of the palette strip, named as in its form.
struct Ui_ButtonGroupEx
{
    QGridLayout *gridLayout = nullptr;
    QHBoxLayout *mainLayout = nullptr;
    QFrame *leftBtnFrame = nullptr;
    QFrame *middleFrame = nullptr;
    QHBoxLayout *middleLayout = nullptr;
    QFrame *addCabniateBtnFrame = nullptr;
    QFrame *addRowCabniateBtnFrame = nullptr;
    QFrame *scrollAreaFrame = nullptr;
    QScrollArea *scrollArea = nullptr;
    // Valid until the first addWidget() with a row: the scroll area then deletes this blank
    // widget.
    QWidget *scrollAreaWidgetContents = nullptr;
    QFrame *rightBtnFrame = nullptr;
    QHBoxLayout *subLayout = nullptr;
    QLabel *labelTitle = nullptr;

    void setupUi(QFrame *strip);
};

// The visible body of the cabinet palette: scroll arrows, the add and
// add-row buttons, a horizontally scrolled row of cabinet buttons and a title.
class ButtonGroupEx : public QFrame
{
    Q_OBJECT
public:
    explicit ButtonGroupEx(QWidget *parent = nullptr);
    ~ButtonGroupEx() override;

    void addWidget(QWidget *content);
    void setScrollBtnIsVisble(bool visible);
    void setAddBtnVisible(bool visible);
    void setAddRowCabincateBtnVisible(bool visible);
    int getScrollAreaWidth() const;
    bool isWidthBigThanScrollWidth() const;
    void setAddButtonToolTip(const QString &tip);
    void setAddRowCabincateBtnToolTip(const QString &tip);
    void setLabelText(const QString &text);
    void setFrameIsEnabled(bool enabled);

    const Ui_ButtonGroupEx *form() const { return ui; }
    CabinetButton *leftArrow() const { return m_leftBtn; }
    CabinetButton *rightArrow() const { return m_rightBtn; }
    QLabel *leftPlaceholder() const { return m_leftPlaceholder; }
    QLabel *rightPlaceholder() const { return m_rightPlaceholder; }
    CabinetButton *addButton() const { return m_addBtn; }
    CabinetButton *addRowButton() const { return m_addRowBtn; }
    int scrollPosition() const { return m_scrollPos; }
    int scrollStep() const { return m_scrollStep; }
    int contentWidth() const { return m_contentWidth; }
    // Null before a first row is set and once the present row has been destroyed.
    QWidget *content() const { return m_content; }

signals:
    // Sent after an arrow or add click, and only when the row is wider than the scroll area.
    void notifyShpeWidgetHide();
    void signal_addCabinetsClicked();
    void signal_addRowCabinetsClicked();

public slots:
    void on_leftClicked();
    void on_rightClicked();
    void on_getScrollerRange(int min, int max);
    void on_addCabnicate();
    void slot_addRowCabnicate();

private:
    void notifyIfOverflowing();

    Ui_ButtonGroupEx *ui = nullptr;
    CabinetButton *m_leftBtn = nullptr;
    CabinetButton *m_rightBtn = nullptr;
    QLabel *m_leftPlaceholder = nullptr;
    QLabel *m_rightPlaceholder = nullptr;
    CabinetButton *m_addBtn = nullptr;
    CabinetButton *m_addRowBtn = nullptr;
    // Pixels moved per arrow click; a shorter rest is taken in one go.
    int m_scrollStep = 54;
    // Kept in step with the slider: the arrow slots change it by a difference and then write it to
    // the scroll bar.
    int m_scrollPos = 0;
    int m_rangeMax = 0;
    int m_rangeMin = 0;
    // Measured in addWidget() and 0 until then, so a strip without a row does not count as
    // overflowing.
    int m_contentWidth = 0;
    // Cleared when the palette deletes the row.
    QPointer<QWidget> m_content;
};

// The row of source widgets inside the strip, 10 px apart, left-aligned.
class WidgetContent : public QWidget
{
    Q_OBJECT
public:
    explicit WidgetContent(QWidget *parent = nullptr);

    void setLsWidget(const QList<QWidget *> &widgets);
    QList<QWidget *> lsWidget() const { return m_widgets; }
    void addItem(QWidget *widget);
    void removeItem(int index);
    void removeAll();

signals:
    void notifyShpeWidgetHide();

public slots:
    void on_buttonClicked();

private:
    QList<QWidget *> m_widgets;
    QHBoxLayout *m_layout = nullptr;
    QSize m_emptySize{10, 10};
};
