/*
 * Declares the window page and the struct that holds its child widgets, which setupUi places by
 * hand. The page has no geometry fields of its own: sliders and spin boxes hold the numbers, and
 * slots carry changes both ways between them and the test window.
 */
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QSettings;
class QSlider;
class QSpinBox;

// The pointers are null until setupUi has run, and the form given there owns the widgets they
// point to.
struct Ui_DrawCtrlForm
{
    QLabel *label = nullptr;
    QSlider *hScrollBarX = nullptr;
    QSpinBox *spinBoxX = nullptr;
    QLabel *label_2 = nullptr;
    QSlider *hScrollBarY = nullptr;
    QSpinBox *spinBoxY = nullptr;
    QLabel *labelWidth = nullptr;
    QSlider *hScrollBarWidth = nullptr;
    QSpinBox *spinBoxWidth = nullptr;
    QLabel *labelHeight = nullptr;
    QSlider *hScrollBarHeight = nullptr;
    QSpinBox *spinBoxHeight = nullptr;
    QLabel *label_3 = nullptr;
    QPushButton *pushButtonShow = nullptr;
    QPushButton *pushButtonHide = nullptr;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

// The window page: places, sizes, shows and hides the test window and
// keeps its geometry in the settings.
class DrawCtrlForm : public QWidget
{
    Q_OBJECT
public:
    // Neither drawWidget nor settings is owned, and either may be null. The settings must outlive
    // the page, whose destructor still writes to them.
    DrawCtrlForm(QWidget *drawWidget, QSettings *settings, QWidget *parent = nullptr);
    ~DrawCtrlForm() override;
    // Writes the page's values into the settings (also done on destruction).
    void saveWindowBaseInfo();

    void updateLanguage();
    Ui_DrawCtrlForm *form() const { return ui; }

public slots:
    void getScreenSize();
    void slot_MoveX(int x);
    void slot_MoveY(int y);
    void slot_resetWidth(unsigned int width);
    void slot_resetHeight(unsigned int height);
    void slot_showPushed();
    void slot_HidePushed();
    void slot_enableShowButton();
    void slot_disableShowButton();
    void slot_drawWidgetSizeChange(int width, int height);
    void slot_drawWidgetPositionChange(int x, int y);
    void slot_dealScreenChange(int);
    void slot_keyShiftUpPressed();
    void slot_keyShiftDownPressed();
    void slot_keyShiftLeftPressed();
    void slot_keyShiftRightPressed();
    void slot_keyCtrlUpPressed();
    void slot_keyCtrlDownPressed();
    void slot_keyCtrlLeftPressed();
    void slot_keyCtrlRightPressed();

signals:
    void signal_screenMaxSizeChanged(int width, int height);

private:
    void initSlots();
    void initCtrls();
    void initWindowPosition();
    void watchScreen(class QScreen *screen);
    void keepOnAScreen(const QPoint &at, const QSize &size);

    // Created by the constructor and deleted by the destructor, so the pointer from form() is
    // valid no longer than the page.
    Ui_DrawCtrlForm *ui = nullptr;
    QWidget *drawWidget = nullptr;
    QSettings *settings = nullptr;
};
