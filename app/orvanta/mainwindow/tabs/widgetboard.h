#pragma once

#include <QFrame>
#include <QList>
#include <QWidget>

class QFrame;
class QGridLayout;
class QScrollArea;
class QToolButton;

// The widgets of the callout, named as in its form.
struct Ui_ShapeWidget
{
    QGridLayout *gridLayout = nullptr;
    QFrame *topFrame = nullptr;
    QFrame *triggleFrame = nullptr;
    QFrame *scrollAreaFrame = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;

    void setupUi(QWidget *callout);
};

// The callout of the palette's drop-down: a triangle pointing up and a
// framed scroll area holding the grid.
class ShapeWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ShapeWidget(QWidget *parent = nullptr);
    ~ShapeWidget() override;

    void addWidget(QWidget *widget);
    void setTriggleBtnPos(const QPoint &pos);
    int triggleBtnWidth() const { return m_triggleWidth; }
    int triggleBtnHeight() const { return m_triggleHeight; }
    void setTriggleBtnWidth(int width) { m_triggleWidth = width; }
    void setTriggleBtnHeight(int height) { m_triggleHeight = height; }

    const Ui_ShapeWidget *form() const { return ui; }
    QToolButton *triggleButton() const { return m_triggle; }

private:
    Ui_ShapeWidget *ui = nullptr;
    QToolButton *m_triggle = nullptr;
    int m_triggleWidth = 20;
    int m_triggleHeight = 8;
};

// The palette's floating board: the drop-down arrow on top and the callout
// with the grid under it. It only toggles and reports the toggle.
class WidgetBoard : public QFrame
{
    Q_OBJECT
public:
    explicit WidgetBoard(QWidget *parent = nullptr);

    void setShapeWidgetVisible(bool visible);
    bool shapeWidgetVisible() const;
    void setDropButoonVisible(bool visible);
    bool dropDownButtonVisible() const;
    QToolButton *dropDownBtn() const { return m_dropDown; }
    ShapeWidget *shapeWidget() const { return m_shape; }
    void addWidget(QWidget *widget);
    void setDropDownBtnPos(const QPoint &pos);
    void setTriggleBtnPos(const QPoint &pos);

    int dropDownBtnWidth() const { return m_dropDownWidth; }
    int dropDownBtnHeight() const { return m_dropDownHeight; }
    int triggleBtnWidth() const { return m_triggleWidth; }
    int triggleBtnHeight() const { return m_triggleHeight; }
    void setDropDownBtnWidth(int width) { m_dropDownWidth = width; }
    void setDropDownBtnHeight(int height) { m_dropDownHeight = height; }
    void setTriggleBtnWidth(int width) { m_triggleWidth = width; }
    void setTriggleBtnHeight(int height) { m_triggleHeight = height; }

signals:
    void sigClickedDropDownBtn(bool shapeWidgetVisible);

public slots:
    void on_dropDownClicked();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    ShapeWidget *m_shape = nullptr;
    QToolButton *m_dropDown = nullptr;
    int m_dropDownWidth = 54;
    int m_dropDownHeight = 20;
    int m_triggleWidth = 20;
    int m_triggleHeight = 8;
};

// A grid of widgets in a set number of columns that reports which one was
// clicked by its list index.
class ShapeWidgetContent : public QWidget
{
    Q_OBJECT
public:
    explicit ShapeWidgetContent(QWidget *parent = nullptr);

    void setColumn(int column);
    int column() const { return m_column; }
    void setLsWidget(const QList<QWidget *> &widgets);
    QList<QWidget *> lsWidget() const { return m_widgets; }

signals:
    void sigClickedIndex(int index);

public slots:
    void on_itemClicked();

private:
    QGridLayout *m_layout = nullptr;
    QList<QWidget *> m_widgets;
    // Three columns until the owner says otherwise; never below one.
    int m_column = 3;
};
