#pragma once

#include "drawerbase.h"

#include <QColor>

class QButtonGroup;
class QHBoxLayout;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QSettings;
class QSlider;
class QSpinBox;
class QTimer;

// Pure-colour drawer: fills the window with a base colour at a grey level.
class OrvPurity : public DrawerBase
{
    Q_OBJECT
public:
    explicit OrvPurity(QWidget *drawWidget);

    QColor m_color;
    int m_alpha = 255;

    // The colour painted now.
    QColor paintColor() const;

public slots:
    void draw(bool paint) override;
    void slot_colorChanged(const QColor &color);
    void slot_AlphaChanged(int alpha);

signals:
    void signal_puritySelect(bool flag);
};

struct Ui_OrvPurityCtrlDialog
{
    QWidget *layoutWidget_2 = nullptr;
    QHBoxLayout *horizontalLayout_7 = nullptr;
    QPushButton *colorButtons[7] = {};
    QLabel *label_2 = nullptr;
    QWidget *layoutWidget1 = nullptr;
    QGridLayout *gridLayout = nullptr;
    QRadioButton *radioButtonAuto = nullptr;
    QLabel *label_4 = nullptr;
    QSlider *hScrollBarSpeed = nullptr;
    QSpinBox *spinBoxSpeed = nullptr;
    QRadioButton *radioButtonMual = nullptr;
    QLabel *label_3 = nullptr;
    QSlider *hScrollBarScale = nullptr;
    QSpinBox *spinBoxScale = nullptr;
    QWidget *layoutWidget = nullptr;
    QLabel *label = nullptr;
    QSpinBox *spinBoxAutoScale = nullptr;
    QPushButton *signalGreenButton = nullptr;
    QPushButton *signalGreyButton = nullptr;
    QPushButton *buttonPauseResume = nullptr;

    void setupUi(QWidget *form);
};

// The pure-colour page: colour buttons, manual grey level and automatic
// grey stepping.
class OrvPurityCtrlDialog : public QWidget, public ControlBase
{
    Q_OBJECT
public:
    OrvPurityCtrlDialog(QWidget *drawWidget, QSettings *settings, QWidget *parent = nullptr);
    ~OrvPurityCtrlDialog() override;
    // Writes the page's values into the settings (also done on destruction).
    void saveOrvPurityInfo();

    DrawerBase *getDrawer() override;
    void updateLanguage();
    void canclePageUpDownSelect();

    int m_colorIndex = 256;
    bool m_puritySelect = false;

    Ui_OrvPurityCtrlDialog *form() const { return m_ui; }
    OrvPurity *drawer() { return &m_drawer; }
    QTimer *autoTimer() const { return m_autoTimer; }
    bool isAutoRunning() const { return m_autoRunning; }
    bool greyUp() const { return m_greyUp; }
    bool greyDown() const { return m_greyDown; }
    // Period of the automatic step for a speed, in milliseconds.
    static int stepPeriod(int speed) { return (101 - speed) * 100; }

public slots:
    void slot_changeSelectedPurityColor(const QColor &color);
    void slot_keyUpPressed();
    void slot_keyDownPressed();
    void slot_keyLeftPressed();
    void slot_keyRightPressed();
    void slot_changeColorByPageUpDown();
    void slot_AutoScaleChanged(int value);
    void slot_PauseResume();
    void slot_stopChangeGrey();
    void slot_keyDeletePressed();
    void slot_keyInsertPressed();
    void slot_MalPushed(bool checked);
    void slot_AutoPushed(bool checked);
    void slot_AutoTimerFinished();
    void slot_SpeedChanged(int speed);
    void slot_puritySelect(bool flag);

signals:
    void signal_colorChanged(const QColor &color);
    void signal_greyChanged(QString grey);
    void signal_purityAutoChange();
    void signal_switchToMal(int level);

private:
    void initSlots();
    void initCtrls();
    void initPurityStatus();
    void colorButtonHandler(int index, bool checked);
    void stepUp();
    void stepDown();
    void startAutoRun();
    void deleteTimer();

    bool m_firstSelect = true;
    Ui_OrvPurityCtrlDialog *m_ui = nullptr;
    OrvPurity m_drawer;
    QTimer *m_autoTimer = nullptr;
    QSettings *m_settings = nullptr;
    bool m_autoRunning = false;
    bool m_greyUp = true;
    bool m_greyDown = false;
};
