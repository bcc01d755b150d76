/*
 * Builds the main window's widget tree in code and leaves it in the public pointers of
 * Ui_MainWindow. setupUi creates parents before children, lays a three-row grid in the central
 * widget (tab band, three-column working area, status line), hands the result to the window and
 * ends with retranslateUi, which sets the texts. Small helpers give frames and narrow buttons
 * their common look. Qt's parent links own the widgets, so nothing is deleted by hand. Several
 * frames are left empty for the window to fill.
 */
#include "mainwindow/ui_mainwindow.h"

#include "mainwindow/mainwindow.h"
#include "uifont.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Makes a frame that draws no border and belongs to parent. It is not placed in a layout here, so
// the caller must still add it to one. The name becomes the object name that style sheet selectors
// and findChild match, so changing it can silently drop a style.
QFrame *plainFrame(QWidget *parent, const char *name)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setLineWidth(0);
    return frame;
}

// The fixed 16 by 30 px fits the places these buttons go: the side strips are 16 px wide and
// frame_upbutton is 30 px high. Change the sizes together.
QPushButton *smallButton(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(16, 30);
    return button;
}

} // namespace

// window must not be null. Call this once per object: a second call would overwrite the pointers
// with a new tree. Layouts made with a widget as argument are installed on it at once; those made
// without one get their owner when addLayout takes them.
void Ui_MainWindow::setupUi(QMainWindow *window)
{
    // A name the caller has already set is kept, so style rules written for it still match.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("MainWindow"));
    window->resize(1417, 605);
    window->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    window->setWindowIcon(QIcon(QStringLiteral(":/Resource/Images/icon/ICON_16.png")));

    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    gridLayout_6 = new QGridLayout(centralWidget);
    // The outer margins are left to the style. Row 0 is capped in height and row 2 is fixed, so
    // spare height goes to row 1.
    gridLayout_6->setSpacing(2);

    // Row 0: the band of menu tabs.
    frame_tools = plainFrame(centralWidget, "frame_tools");
    frame_tools->setMaximumHeight(121);
    gridLayout_4 = new QGridLayout(frame_tools);
    // The order matters: setSpacing sets both directions, so the two calls after it must follow to
    // leave 12 px across and 0 px down.
    gridLayout_4->setSpacing(6);
    gridLayout_4->setHorizontalSpacing(12);
    gridLayout_4->setVerticalSpacing(0);
    // 30 px of tabs over a 90 px page fill the band's 121 px.
    gridLayout_4->setContentsMargins(0, 0, 0, 0);
    gridLayout_6->addWidget(frame_tools, 0, 0);

    // Row 1: left panel, centre, right panel.
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setSpacing(2);

    frame_left = plainFrame(centralWidget, "frame_left");
    // Maximum keeps the panel from growing past its layout's hint, 274 + 16 = 290 px. Were
    // frame_leftTable hidden, the hint would fall to 16 px and the centre would gain the other
    // 274.
    frame_left->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Expanding);
    horizontalLayout_2 = new QHBoxLayout(frame_left);
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    frame_leftTable = plainFrame(frame_left, "frame_leftTable");
    frame_leftTable->setFixedWidth(274);
    horizontalLayout_2->addWidget(frame_leftTable);
    frame_lefteShrink = plainFrame(frame_left, "frame_lefteShrink");
    frame_lefteShrink->setFixedWidth(16);
    gridLayout_2 = new QGridLayout(frame_lefteShrink);
    gridLayout_2->setContentsMargins(0, 0, 0, 0);
    pushButton_shrinkLeft = smallButton(frame_lefteShrink, "pushButton_shrinkLeft");
    gridLayout_2->addWidget(pushButton_shrinkLeft, 0, 0);
    // The expanding spacer in row 1 takes the spare height and holds the button at the top of the
    // strip.
    gridLayout_2->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    horizontalLayout_2->addWidget(frame_lefteShrink);
    horizontalLayout->addWidget(frame_left);

    horizontalLayout_center = new QHBoxLayout();
    horizontalLayout_center->setSpacing(0);
    frame_center = plainFrame(centralWidget, "frame_center");
    // The expanding width takes what the side panels leave: in a 1417 px window that is 1417 - 290
    // - 348 - 2 * 2 = 775 px, before the outer margins.
    frame_center->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    verticalLayout = new QVBoxLayout(frame_center);
    verticalLayout->setSpacing(2);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    frame_hoverBar = new QFrame(frame_center);
    frame_hoverBar->setObjectName(QStringLiteral("frame_hoverBar"));
    frame_hoverBar->setFixedHeight(22);
    frame_hoverBar->setFrameShape(QFrame::StyledPanel);
    frame_hoverBar->setStyleSheet(QStringLiteral("background-color: rgb(227, 227, 188);"));
    horizontalLayout_4 = new QHBoxLayout(frame_hoverBar);
    horizontalLayout_4->setSpacing(6);
    // Margins of 3 px above and below leave 16 of the bar's 22 px, the height of the question
    // icon.
    horizontalLayout_4->setContentsMargins(12, 3, 12, 3);
    label_question = new QLabel(frame_hoverBar);
    label_question->setObjectName(QStringLiteral("label_question"));
    label_question->setFixedSize(16, 16);
    // border-image stretches the picture to the label's size and does not depend on its text, so
    // the empty text set by retranslateUi leaves the icon showing.
    label_question->setStyleSheet(QStringLiteral("border-image: url(:/Resource/Image/hoverBar/question.png);"));
    horizontalLayout_4->addWidget(label_question);
    // UI_FONT_CSS_FAMILIES has to be a string literal, because the style text below is joined at
    // compile time.
    label_info = new QLabel(frame_hoverBar);
    label_info->setObjectName(QStringLiteral("label_info"));
    // Dark text: the program's style sheet makes labels light, which the
    // bar's pale yellow would swallow.
    label_info->setStyleSheet(QStringLiteral("font-family: " UI_FONT_CSS_FAMILIES ";color:rgb(38,38,38);"));
    horizontalLayout_4->addWidget(label_info);
    toolButton_close = new QToolButton(frame_hoverBar);
    toolButton_close->setObjectName(QStringLiteral("toolButton_close"));
    toolButton_close->setFixedSize(8, 8);
    horizontalLayout_4->addWidget(toolButton_close);
    verticalLayout->addWidget(frame_hoverBar);

    // The bar above and frame_preset below keep their heights, so this frame takes the spare
    // height of the column.
    frame_workspace = plainFrame(frame_center, "frame_workspace");
    gridLayout_7 = new QGridLayout(frame_workspace);
    // Together with the column's 2 px spacing this leaves 4 px between the bar and the workspace's
    // content.
    gridLayout_7->setContentsMargins(0, 2, 0, 0);
    verticalLayout->addWidget(frame_workspace);

    frame_preset = plainFrame(frame_center, "frame_preset");
    // Fixed holds the height to the layout's hint, 30 + 112 = 142 px. Were frame_presetWorkSpace
    // hidden, the hint would drop to 30 px and frame_workspace would grow by 112.
    frame_preset->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    verticalLayout_2 = new QVBoxLayout(frame_preset);
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    frame_upbutton = plainFrame(frame_preset, "frame_upbutton");
    frame_upbutton->setFixedHeight(30);
    gridLayout = new QGridLayout(frame_upbutton);
    gridLayout->setContentsMargins(6, 0, 0, 0);
    label_waining = new QLabel(frame_upbutton);
    label_waining->setObjectName(QStringLiteral("label_waining"));
    label_waining->setFixedSize(28, 28);
    label_waining->setStyleSheet(QStringLiteral("border-image: url(:/Resource/Image/portLoad/icon_Warning_normal.png);"));
    gridLayout->addWidget(label_waining, 0, 0);
    label_beyondCount = new QLabel(frame_upbutton);
    label_beyondCount->setObjectName(QStringLiteral("label_beyondCount"));
    label_beyondCount->setFixedHeight(20);
    gridLayout->addWidget(label_beyondCount, 0, 1);
    // The spacer in column 2 pushes the two buttons to the right edge; column 3 stays empty and
    // takes no width.
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    pushButton_downLock = smallButton(frame_upbutton, "pushButton_downLock");
    gridLayout->addWidget(pushButton_downLock, 0, 4);
    pushButton_shrinkDown = smallButton(frame_upbutton, "pushButton_shrinkDown");
    gridLayout->addWidget(pushButton_shrinkDown, 0, 5);
    verticalLayout_2->addWidget(frame_upbutton);

    frame_presetWorkSpace = plainFrame(frame_preset, "frame_presetWorkSpace");
    frame_presetWorkSpace->setFixedHeight(112);
    gridLayout_loadInfoSpace = new QGridLayout(frame_presetWorkSpace);
    gridLayout_loadInfoSpace->setContentsMargins(0, 0, 0, 0);
    scrollArea_loadPortInfo = new QScrollArea(frame_presetWorkSpace);
    scrollArea_loadPortInfo->setObjectName(QStringLiteral("scrollArea_loadPortInfo"));
    scrollArea_loadPortInfo->setFrameShape(QFrame::NoFrame);
    // The scroll area resizes its content to the view, so the 769 by 112 geometry set below is
    // just a starting size.
    scrollArea_loadPortInfo->setWidgetResizable(true);
    // Made without a parent because setWidget takes ownership of it below.
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(QRect(0, 0, 769, 112));
    gridLayout_loadportinfo = new QGridLayout(scrollAreaWidgetContents);
    frame_loadPortInfo = plainFrame(scrollAreaWidgetContents, "frame_loadPortInfo");
    // The row stays between 20 and 30 px high; the spacer under it takes the rest and keeps it at
    // the top.
    frame_loadPortInfo->setMinimumHeight(20);
    frame_loadPortInfo->setMaximumHeight(30);
    gridLayout_loadportinfo->addWidget(frame_loadPortInfo, 0, 0);
    gridLayout_loadportinfo->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    // Comes after the content's layout is in place: QScrollArea does not show a widget whose
    // layout is added later.
    scrollArea_loadPortInfo->setWidget(scrollAreaWidgetContents);
    gridLayout_loadInfoSpace->addWidget(scrollArea_loadPortInfo, 0, 0);
    verticalLayout_2->addWidget(frame_presetWorkSpace);
    verticalLayout->addWidget(frame_preset);

    horizontalLayout_center->addWidget(frame_center);
    horizontalLayout->addLayout(horizontalLayout_center);

    frame_right = plainFrame(centralWidget, "frame_right");
    // Fixed at the hint of its two parts, 16 + 332 = 348 px. The button strip comes first, so it
    // lies on the side facing the centre.
    frame_right->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    gridLayout_3 = new QGridLayout(frame_right);
    gridLayout_3->setContentsMargins(0, 0, 0, 0);
    horizontalLayout_3 = new QHBoxLayout();
    horizontalLayout_3->setSpacing(0);
    frame_rightButton = plainFrame(frame_right, "frame_rightButton");
    frame_rightButton->setFixedWidth(16);
    gridLayout_5 = new QGridLayout(frame_rightButton);
    gridLayout_5->setContentsMargins(0, 0, 0, 0);
    pushButton_shrinkRight = smallButton(frame_rightButton, "pushButton_shrinkRight");
    gridLayout_5->addWidget(pushButton_shrinkRight, 0, 0);
    gridLayout_5->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    horizontalLayout_3->addWidget(frame_rightButton);
    frame_rightTable = plainFrame(frame_right, "frame_rightTable");
    frame_rightTable->setFixedWidth(332);
    frame_rightTable->setFrameShadow(QFrame::Plain);
    horizontalLayout_3->addWidget(frame_rightTable);
    gridLayout_3->addLayout(horizontalLayout_3, 0, 0);
    horizontalLayout->addWidget(frame_right);
    gridLayout_6->addLayout(horizontalLayout, 1, 0);

    // Row 2: the status line, moved into the window's status bar later.
    widget_statusBar = new QWidget(centralWidget);
    widget_statusBar->setObjectName(QStringLiteral("widget_statusBar"));
    widget_statusBar->setFixedHeight(26);
    gridLayout_status = new QGridLayout(widget_statusBar);
    gridLayout_status->setSpacing(0);
    gridLayout_status->setContentsMargins(6, 5, 0, 0);
    gridLayout_6->addWidget(widget_statusBar, 2, 0);

    // The window takes ownership of the central widget here and of the menu bar below.
    window->setCentralWidget(centralWidget);
    menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    window->setMenuBar(menuBar);
    // Set once: later the title names the open project, and a change of
    // language keeps it.
    window->setWindowTitle(QStringLiteral("Orvanta"));

    // Has to come last, because it writes through label and button pointers that are null until
    // the code above has run.
    retranslateUi(window);
}

// Can be called again after a change of language. A call writes all the texts below anew, so a
// text that other code has put in one of these widgets is lost and must be set again afterwards.
void Ui_MainWindow::retranslateUi(QMainWindow *window)
{
    // The hint below is looked up in the translation context of MainWindow, so its translations
    // must be filed under that class.
    Q_UNUSED(window)
    label_info->setText(MainWindow::tr("设备已变更，请重新连接，重新连接请单击此处，取消请关闭。"));
    pushButton_shrinkLeft->setText(QString());
    pushButton_shrinkRight->setText(QString());
    pushButton_shrinkDown->setText(QString());
    pushButton_downLock->setText(QString());
    toolButton_close->setText(QString());
    label_question->setText(QString());
    label_waining->setText(QString());
    // Not passed through tr, so it reads the same in any language until other code replaces it.
    label_beyondCount->setText(QStringLiteral("TextLabel"));
}
