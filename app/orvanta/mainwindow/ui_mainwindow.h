/*
 * Declares the holder of pointers to the main window's widgets and layouts. setupUi fills it for
 * one window; after that, other code reaches the widgets through the public members, and
 * retranslateUi can be called again to renew the texts.
 */
#pragma once

#include <QtGlobal>

// Names are enough here because the class holds pointers; code that uses a widget must include its
// Qt header itself.
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QMainWindow;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The main window's fixed widget tree: frames of fixed sizes around the
// screen tabs, which the window fills at construction.
class Ui_MainWindow
{
public:
    // The pointers are null until setupUi runs. They own nothing: the widgets belong to their Qt
    // parents, so once the window is destroyed the pointers dangle and must not be used.
    QWidget *centralWidget = nullptr;
    QGridLayout *gridLayout_6 = nullptr;
    QFrame *frame_tools = nullptr;
    QGridLayout *gridLayout_4 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QFrame *frame_left = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QFrame *frame_leftTable = nullptr;
    QFrame *frame_lefteShrink = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QPushButton *pushButton_shrinkLeft = nullptr;
    QHBoxLayout *horizontalLayout_center = nullptr;
    QFrame *frame_center = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QFrame *frame_hoverBar = nullptr;
    QHBoxLayout *horizontalLayout_4 = nullptr;
    QLabel *label_question = nullptr;
    QLabel *label_info = nullptr;
    QToolButton *toolButton_close = nullptr;
    QFrame *frame_workspace = nullptr;
    QGridLayout *gridLayout_7 = nullptr;
    QFrame *frame_preset = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QFrame *frame_upbutton = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *label_waining = nullptr;
    QLabel *label_beyondCount = nullptr;
    QPushButton *pushButton_downLock = nullptr;
    QPushButton *pushButton_shrinkDown = nullptr;
    QFrame *frame_presetWorkSpace = nullptr;
    QGridLayout *gridLayout_loadInfoSpace = nullptr;
    QScrollArea *scrollArea_loadPortInfo = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;
    QGridLayout *gridLayout_loadportinfo = nullptr;
    QFrame *frame_loadPortInfo = nullptr;
    QFrame *frame_right = nullptr;
    QGridLayout *gridLayout_3 = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QFrame *frame_rightButton = nullptr;
    QGridLayout *gridLayout_5 = nullptr;
    QPushButton *pushButton_shrinkRight = nullptr;
    QFrame *frame_rightTable = nullptr;
    QWidget *widget_statusBar = nullptr;
    QGridLayout *gridLayout_status = nullptr;
    QMenuBar *menuBar = nullptr;

    // Call this first, with a window that is not null; retranslateUi works through the pointers it
    // sets.
    void setupUi(QMainWindow *window);
    void retranslateUi(QMainWindow *window);
};
