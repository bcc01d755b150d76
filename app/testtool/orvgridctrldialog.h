/*
 * Holds the widget pointers and the test state of the line-grid page and declares the handlers
 * that act on them. The dialog is a QDialog, so Qt can show it as a window, and a ControlBase,
 * through which its drawer can be fetched. Old test, mixed test and scrolling have separate flags,
 * so more than one of them has to be looked at to know what the page is doing. The const accessors
 * report that state without going through the widgets.
 */
#pragma once

#include "drawerbase.h"
#include "griddrawer.h"

#include <QColor>
#include <QDialog>
#include <QList>

#include <memory>

// Forward declarations are enough for the pointers held here; a source file that calls into these
// widgets has to include their Qt headers itself.
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSettings;
class QSlider;
class QSpinBox;
class QTimer;

// The pointers start null, and the struct has no destructor, so deleting it frees none of the
// widgets it points to.
struct Ui_OrvTestDialog
{
    QPushButton *pushButtonPause = nullptr;
    QPushButton *pushButtonSettings = nullptr;
    QWidget *horizontalLayoutWidget = nullptr;
    QLabel *label_4 = nullptr;
    // Despite the names, this is a slider and labelSpeed an editable spin box; the grey-level pair
    // below is built the same way.
    QSlider *hScrollBarSpeed = nullptr;
    QSpinBox *labelSpeed = nullptr;
    QWidget *horizontalLayoutWidget_2 = nullptr;
    QLabel *label_2 = nullptr;
    QSlider *hScrollBarGrayLevel = nullptr;
    QSpinBox *labelGrayLevel = nullptr;
    QPushButton *signalGreenButton = nullptr;
    QPushButton *signalGreyButton = nullptr;
    QWidget *layoutWidget_2 = nullptr;
    QHBoxLayout *horizontalLayout_7 = nullptr;
    QPushButton *colorButtons[7] = {};
    // Horizontal, vertical, slant-left, slant-right.
    QPushButton *lineButtons[4] = {};
    QCheckBox *netGridCheckBox = nullptr;
    QPushButton *pushButtonOld = nullptr;
    QPushButton *pushButtonMerged = nullptr;
    QLabel *label = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *label_5 = nullptr;

    void setupUi(QDialog *form);
};

// The grid page: line families, colour, grey level and speed, scrolling,
// the old test and the mixed test.
class OrvGridCtrlDialog : public QDialog, public ControlBase
{
    Q_OBJECT
public:
    OrvGridCtrlDialog(QWidget *drawWidget, QSettings *settings, QWidget *parent = nullptr);
    ~OrvGridCtrlDialog() override;

    short m_colorIndex = 0;
    short m_lineIndex = 0;
    bool m_pushButtonPauseChecked = false;

    DrawerBase *getDrawer() override;
    void updateLanguage();

    void initParameters();
    void initSlots();
    void initCtrls();
    void initGridStatus();
    void initTimer(int speed);
    void saveGridBaseInfo();
    void initMixSettings();
    int getSelectedHVLRCount();
    void enableAdvanceSettings();
    void disableAdvanceSettings();
    // These four return nothing, so in spite of their names they cannot be used as tests;
    // pressed() reports the flags.
    void isHorizontalPressTrue();
    void isVerticalPressTrue();
    void isSlantLeftPressTrue();
    void isSlantRightPressTrue();
    bool getScroll() const { return m_isScroll; }
    void setScroll(bool on) { m_isScroll = on; }
    void gridBtnClick();
    void canclePageUpDownSelect();
    void setScrollEnabled(bool on);
    // Returns m_isScroll, the same flag as getScroll(); m_scrollEnabled is read through
    // isAnimated().
    bool getScrollEnabled() const { return m_isScroll; }
    void initTestFormSlots();
    void initGrayScaleSlots();
    void initColorRadioSlots();
    void initLinesSlots();
    void initSpeedCtrlSlots();
    void initOldTestSlots();

    // Period of the tick for a speed in the current mode, in milliseconds.
    int tickPeriod(int speed) const;

    // State, for the main window and for tests.
    Ui_OrvTestDialog *form() const { return ui; }
    // Points into the dialog itself: it must not be deleted and is invalid once the dialog is
    // gone.
    GridDrawer *drawer() { return &m_drawer; }
    // Lends the raw pointer without a share in its ownership: it is null while m_timer is empty
    // and dangles once the last shared_ptr lets go.
    QTimer *timer() const { return m_timer.get(); }
    bool isOldTest() const { return m_isOldTest; }
    bool isMix() const { return m_isMix; }
    bool isAnimated() const { return m_scrollEnabled; }
    bool pauseShowsStart() const { return m_pauseShowsStart; }
    bool greyAutoUp() const { return m_greyAutoUp; }
    bool greyAutoDown() const { return m_greyAutoDown; }
    // Cuts the list to the count: seven stored colours with a count of 3 give the first three, and
    // the starting count of 0 gives an empty list.
    QList<QColor> mixColors() const { return m_mixColors.mid(0, m_mixColorCount); }
    QList<bool> mixLines() const { return {m_mixLines[0], m_mixLines[1], m_mixLines[2], m_mixLines[3]}; }
    QList<bool> pressed() const { return {m_press[0], m_press[1], m_press[2], m_press[3]}; }

public slots:
    void slot_keyUpPressed();
    void slot_keyDownPressed();
    void slot_keyLeftPressed();
    void slot_keyRightPressed();
    void slot_keyInsertPressed();
    void slot_keyDeletePressed();
    void slot_changeSelectedGridColor(const QColor &color);
    void slot_changeColorByPageDown();
    void slot_stopStartPauseStatus();
    void slot_stopPauseStatus();
    void slot_OldTest();
    void slot_TimerOut();
    void slot_colorChanged(const QColor &color);
    void slot_mixTest();
    void on_pushButtonSettings_clicked();
    void slot_toggledHorizontal();
    void slot_toggledVertical();
    void slot_toggledSlantLeft();
    void slot_toggledSlantRight();
    void slot_changeGridStatus(bool overlay);
    void slot_changeLineState();

signals:
    void signal_colorChanged(const QColor &color);
    void signal_oldMixColorChanged(const QColor &color);
    void signal_greyChanged(QString grey);
    void signal_gridAutoChange();

private:
    void colorButtonHandler(int index, bool checked);
    void lineClicked(int family);
    void onPauseClicked();
    void enableRunControls();
    void setPauseText(bool start);
    void greyUp();
    void greyDown();

    Ui_OrvTestDialog *ui = nullptr;
    GridDrawer m_drawer;
    bool m_isOldTest = false;
    bool m_isMix = false;
    bool m_isScroll = false;
    int m_oldTestIndex = 0;
    int m_mixStep = 0;
    // A shared_ptr takes its deleter when it is filled, so the forward-declared QTimer is enough
    // here.
    std::shared_ptr<QTimer> m_timer;
    QList<QColor> m_colors;
    QList<QColor> m_mixColors;
    bool m_mixLines[4] = {true, true, true, true};
    bool m_greyAutoUp = false;
    bool m_greyAutoDown = false;
    // The starting 4 agrees with the four true entries of m_mixLines, as the colour count of 0
    // does with the empty m_mixColors.
    short m_mixLineCount = 4;
    short m_mixColorCount = 0;
    bool m_mixLinePending[4] = {true, true, true, true};
    bool m_scrollEnabled = false;
    QSettings *m_settings = nullptr;
    int m_tickCount = 0;
    // Pressed line families, in family order.
    bool m_press[4] = {false, false, false, false};
    // The pause button offers "开始": the page is paused (kept as a flag, not
    // read back from the button's possibly shortened text).
    bool m_pauseShowsStart = false;
};
