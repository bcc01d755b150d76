/*
 * Shows one widget in a narrow strip that arrow buttons scroll sideways. The setup code builds
 * nested frames and layouts, and the constructor then lays a button and a placeholder label over
 * each other in both end frames. The scroll area's hidden horizontal bar holds the true position:
 * clicks read its value, move it by one step or to the end, and switch the arrows. Its range
 * arrives by signal and is cached for the click handlers.
 */
#include "widgetwithscrollex.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace {

void plainFrame(QFrame *f)
{
    f->setFrameShape(QFrame::NoFrame);
    f->setFrameShadow(QFrame::Plain);
    f->setLineWidth(0);
}

} // namespace

void Ui_WidgetWithScrollEx::setupUi(QFrame *frame)
{
    // The default style sheet selects the frame by this object name, so the two must stay the
    // same.
    if (frame->objectName().isEmpty())
        frame->setObjectName(QStringLiteral("WidgetWithScrollEx"));
    frame->resize(225, 73);
    frame->setStyleSheet(QString());
    plainFrame(frame);

    gridLayout = new QGridLayout(frame);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout = new QHBoxLayout();
    mainLayout->setObjectName(QStringLiteral("mainLayout"));
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(-1, 0, -1, 0);

    leftBtnFrame = new QFrame(frame);
    leftBtnFrame->setObjectName(QStringLiteral("leftBtnFrame"));
    // The fixed size takes effect at once, before any layout runs, so the constructor can copy
    // this frame's rect() to the button and the label.
    leftBtnFrame->setFixedSize(16, 16);
    plainFrame(leftBtnFrame);
    mainLayout->addWidget(leftBtnFrame);

    middleFrame = new QFrame(frame);
    middleFrame->setObjectName(QStringLiteral("middleFrame"));
    plainFrame(middleFrame);
    gridLayout_2 = new QGridLayout(middleFrame);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(0);
    gridLayout_2->setContentsMargins(0, 0, 0, 0);
    middleLayout = new QHBoxLayout();
    middleLayout->setObjectName(QStringLiteral("middleLayout"));
    middleLayout->setSpacing(0);
    scrollAreaFrame = new QFrame(middleFrame);
    scrollAreaFrame->setObjectName(QStringLiteral("scrollAreaFrame"));
    plainFrame(scrollAreaFrame);
    gridLayout_3 = new QGridLayout(scrollAreaFrame);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    gridLayout_3->setContentsMargins(0, 0, 0, 0);
    scrollArea = new QScrollArea(scrollAreaFrame);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    scrollArea->setStyleSheet(QString());
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Hiding the bar does not disable it: it still keeps the range and value that the arrows work
    // with.
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContentsOnFirstShow);
    // The content keeps its own width instead of being fitted to the area; that is what lets it be
    // wider and need scrolling.
    scrollArea->setWidgetResizable(false);
    scrollArea->setAlignment(Qt::AlignCenter);
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    // An initial empty content widget; the first addWidget replaces it, and the scroll area
    // deletes it then.
    scrollAreaWidgetContents->setGeometry(QRect(0, 0, 402, 76));
    gridLayout_4 = new QGridLayout(scrollAreaWidgetContents);
    gridLayout_4->setObjectName(QStringLiteral("gridLayout_4"));
    gridLayout_4->setSpacing(0);
    gridLayout_4->setContentsMargins(0, 0, 0, 0);
    scrollArea->setWidget(scrollAreaWidgetContents);
    gridLayout_3->addWidget(scrollArea, 0, 0, 1, 1);
    middleLayout->addWidget(scrollAreaFrame);
    gridLayout_2->addLayout(middleLayout, 0, 0, 1, 1);
    mainLayout->addWidget(middleFrame);

    rightBtnFrame = new QFrame(frame);
    rightBtnFrame->setObjectName(QStringLiteral("rightBtnFrame"));
    rightBtnFrame->setFixedSize(16, 16);
    plainFrame(rightBtnFrame);
    mainLayout->addWidget(rightBtnFrame);

    gridLayout->addLayout(mainLayout, 0, 0, 1, 1);
    retranslateUi(frame);
}

void Ui_WidgetWithScrollEx::retranslateUi(QFrame *frame)
{
    frame->setWindowTitle(QCoreApplication::translate("WidgetWithScrollEx", "Frame"));
}

WidgetWithScrollEx::WidgetWithScrollEx(QWidget *parent)
    : WidgetWithScrollEx(parent, QStringLiteral("#WidgetWithScrollEx{border:none; background-color:rgb(69,69,69);}"))
{
}

WidgetWithScrollEx::WidgetWithScrollEx(QWidget *parent, const QString &styleSheet)
    : QFrame(parent)
    , ui(new Ui_WidgetWithScrollEx)
{
    ui->setupUi(this);

    m_leftBtn = new QToolButton(ui->leftBtnFrame);
    m_leftBtn->setGeometry(ui->leftBtnFrame->rect());
    connect(m_leftBtn, &QToolButton::clicked, this, &WidgetWithScrollEx::on_leftClicked);
    m_leftBtn->setStyleSheet(QStringLiteral(
        "QToolButton{border-image: url(:/Resource/Images/globalResource/drawer/btn_Left_normal.png);}"
        "QToolButton:pressed{border-image: url(:/Resource/Images/globalResource/drawer/btn_Left_pressed.png);}"));

    m_rightBtn = new QToolButton(ui->rightBtnFrame);
    m_rightBtn->setGeometry(ui->rightBtnFrame->rect());
    connect(m_rightBtn, &QToolButton::clicked, this, &WidgetWithScrollEx::on_rightClicked);
    m_rightBtn->setStyleSheet(QStringLiteral(
        "QToolButton{border-image: url(:/Resource/Images/globalResource/drawer/btn_Right_normal.png);}"
        "QToolButton:pressed{border-image: url(:/Resource/Images/globalResource/drawer/btn_Right_pressed.png);}"));

    // Each label is created after its button in the same frame, so it lies on top with the same
    // rectangle. It has to be hidden whenever the arrow shows, or it would cover it.
    m_leftPlaceholder = new QLabel(ui->leftBtnFrame);
    m_leftPlaceholder->setGeometry(ui->leftBtnFrame->rect());
    m_rightPlaceholder = new QLabel(ui->rightBtnFrame);
    m_rightPlaceholder->setGeometry(ui->rightBtnFrame->rect());

    QScrollBar *bar = ui->scrollArea->horizontalScrollBar();
    // Connected by hand, as setupUi does no connecting by slot name.
    connect(bar, &QScrollBar::rangeChanged, this, &WidgetWithScrollEx::on_rangChanged);
    m_position = bar->value();
    m_step = 74;

    // No arrow until a wider widget comes; the placeholders show with the
    // frame. Shown here, each was polished before its look was set.
    m_leftBtn->hide();
    m_rightBtn->hide();

    setStyleSheet(styleSheet);
}

WidgetWithScrollEx::~WidgetWithScrollEx()
{
    // Frees only the struct of pointers; the widgets and layouts belong to this frame through Qt's
    // parent chain.
    delete ui;
}

QScrollArea *WidgetWithScrollEx::scrollArea() const
{
    return ui->scrollArea;
}

void WidgetWithScrollEx::addWidget(QWidget *widget)
{
    // The scroll area takes ownership of the widget and deletes the one it held before, so
    // pointers to the old one are dead after this call.
    ui->scrollArea->setWidget(widget);
    // Must come before restart, which compares the widget's width with the area's.
    ui->scrollArea->setFixedSize(138, 69);
    restart();
}

void WidgetWithScrollEx::restart()
{
    QWidget *widget = ui->scrollArea->widget();
    QScrollBar *bar = ui->scrollArea->horizontalScrollBar();
    bar->setValue(bar->minimum());
    m_position = bar->value();
    // The arrows are set only where they change: showing one polishes it
    // there and then.
    const bool wider = widget && widget->width() > ui->scrollArea->width();
    // isVisibleTo tells whether an arrow would show once this frame does, so the test also works
    // while the frame itself is hidden. A narrow widget with both arrows already off changes
    // nothing.
    if (wider || m_leftBtn->isVisibleTo(this) || m_rightBtn->isVisibleTo(this)) {
        setLeftButtonVisible(false);
        setRightButtonVisible(wider);
    }
}

void WidgetWithScrollEx::removeWidget()
{
    // takeWidget gives ownership back to the caller, hence the delete; with no widget it returns
    // null, which delete accepts.
    delete ui->scrollArea->takeWidget();
}

void WidgetWithScrollEx::setLeftButtonVisible(bool visible)
{
    m_leftBtn->setVisible(visible);
    m_leftPlaceholder->setVisible(!visible);
}

void WidgetWithScrollEx::setRightButtonVisible(bool visible)
{
    m_rightBtn->setVisible(visible);
    m_rightPlaceholder->setVisible(!visible);
}

void WidgetWithScrollEx::on_rightClicked()
{
    setLeftButtonVisible(true);
    QScrollBar *bar = ui->scrollArea->horizontalScrollBar();
    // Taken from the bar, not from m_position, because the area can also be scrolled without the
    // arrows.
    const int current = bar->value();
    // A widget 300 wide in the 138 area gives a range of 0 to 162, so a step of 74 goes 0, 74,
    // 148, 162. The test is strict: with exactly one step left, the move ends at the maximum and
    // the arrow goes as well.
    if (m_rangeMax - current > m_step) {
        m_position = current + m_step;
    } else {
        m_position = current + (m_rangeMax - current);
        setRightButtonVisible(false);
    }
    bar->setSliderPosition(m_position);
}

void WidgetWithScrollEx::on_leftClicked()
{
    setRightButtonVisible(true);
    QScrollBar *bar = ui->scrollArea->horizontalScrollBar();
    const int current = bar->value();
    // The mirror of the right click: from 162 the steps go to 88, 14 and 0, and the left arrow is
    // hidden on reaching the minimum.
    if (current - m_rangeMin > m_step) {
        m_position = current - m_step;
    } else {
        m_position = current - (current - m_rangeMin);
        setLeftButtonVisible(false);
    }
    bar->setSliderPosition(m_position);
}

void WidgetWithScrollEx::on_rangChanged(int min, int max)
{
    // Only stores the limits for the next click; arrows are not touched here, so a changed range
    // shows in them after restart or a click.
    m_rangeMin = min;
    m_rangeMax = max;
}
