/*
 * Declares the drawer for black-to-colour ramps and the page that controls it. The page holds the
 * drawer by value and its form by pointer, and hands the drawer out through getDrawer(). Level and
 * colour exist twice, once in the page and once in the drawer, so a change has to reach both
 * copies to keep them in step. Two signals carry the chosen colour and a text to the outside.
 */
#pragma once

#include "drawerbase.h"

#include <QColor>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QSettings;

// Gradient drawer: ramps from black to a colour, `m_level` pixels wide,
// repeated across the window.
class GradualChange : public DrawerBase
{
public:
    explicit GradualChange(QWidget *drawWidget);

    void draw(bool paint) override;
    void slot_gradualChangeColor(short level, const QColor &color);

    // Starts at 0 while the page starts at 256, so the drawer has no ramp width of its own until a
    // level is given to it.
    short m_level = 0;
    QColor m_color = Qt::red;
};

struct Ui_GradualChangeCtrlWidget
{
    QWidget *horizontalLayoutWidget = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QPushButton *levelButtons[4] = {};
    QWidget *layoutWidget_2 = nullptr;
    QHBoxLayout *horizontalLayout_7 = nullptr;
    QPushButton *colorButtons[7] = {};
    QLabel *label = nullptr;

    void setupUi(QWidget *form);
};

// The gradient page: four level buttons and seven colour buttons.
class GradualChangeCtrlWidget : public QWidget, public ControlBase
{
    Q_OBJECT
public:
    GradualChangeCtrlWidget(QWidget *drawWidget, QSettings *settings, QWidget *parent = nullptr);
    ~GradualChangeCtrlWidget() override;
    // Writes the page's values into the settings (also done on destruction).
    void saveGradualChangeInfo();

    DrawerBase *getDrawer() override;
    void updateLanguage();

    short m_level = 256;
    int m_colorIndex = 0;
    bool m_gradualSelect = false;

    Ui_GradualChangeCtrlWidget *form() const { return m_ui; }
    // Points into the page itself: a caller must not delete it or keep it longer than the page.
    GradualChange *drawer() { return &m_drawer; }
    QColor color() const { return m_color; }

public slots:
    void slot_changeSelectedGradualColor(const QColor &color);
    void slot_changeColorByPageDown();
    void slot_changeGradualColorFirst();
    void slot_changeGradualColorSecond();
    void slot_changeGradualColorThird();
    void slot_changeGradualColorFirth();
    void slot_changeGradualColorRed();
    void slot_changeGradualColorGreen();
    void slot_changeGradualColorBlue();
    void slot_changeGradualColorWhite();
    void slot_changeGradualColorYellow();
    void slot_changeGradualColorCyan();
    void slot_changeGradualColorPurple();
    void slot_updateSelectedColor();

signals:
    void signal_selectColorChanged(const QColor &color);
    void signal_greyChanged(QString text);

private:
    void initConnection();
    void initGradualChangeStatus();
    void levelChosen(short level, const char *text);
    void colorChosen(int index);

    int m_firstSelect = 1;
    Ui_GradualChangeCtrlWidget *m_ui = nullptr;
    // A value member is destroyed after the destructor's body has run, so that body can still use
    // it.
    GradualChange m_drawer;
    QColor m_color;
    QSettings *m_settings = nullptr;
};
