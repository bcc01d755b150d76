/*
 * Builds the palette strip and steers its sideways scrolling. addWidget() puts a row into the
 * scroll area, measures the width it needs and picks an arrow or an empty label for the right end.
 * The scroll bar is hidden but still keeps range and position, and the arrow slots move it by one
 * step or stop at an end. WidgetContent, the row itself, lays out its widgets, deletes them on
 * request and passes on button clicks.
 */
#include "buttongroupex.h"

#include "cabinetbutton.h"
#include "uifont.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

void Ui_ButtonGroupEx::setupUi(QFrame *strip)
{
    if (strip->objectName().isEmpty())
        strip->setObjectName(QStringLiteral("ButtonGroupEx"));
    strip->resize(439, 99);
    strip->setStyleSheet(QString());
    strip->setFrameShape(QFrame::NoFrame);
    strip->setLineWidth(0);
    strip->setWindowTitle(QStringLiteral("Frame"));

    gridLayout = new QGridLayout(strip);
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);

    mainLayout = new QHBoxLayout;
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);

    leftBtnFrame = new QFrame(strip);
    leftBtnFrame->setObjectName(QStringLiteral("leftBtnFrame"));
    leftBtnFrame->setFixedSize(16, 16);
    leftBtnFrame->setFrameShape(QFrame::NoFrame);
    mainLayout->addWidget(leftBtnFrame);

    middleFrame = new QFrame(strip);
    middleFrame->setObjectName(QStringLiteral("middleFrame"));
    middleFrame->setFrameShape(QFrame::NoFrame);
    auto *gridLayout_2 = new QGridLayout(middleFrame);
    gridLayout_2->setSpacing(0);
    gridLayout_2->setContentsMargins(0, 0, 0, 0);
    middleLayout = new QHBoxLayout;
    middleLayout->setSpacing(6);

    addCabniateBtnFrame = new QFrame(middleFrame);
    addCabniateBtnFrame->setObjectName(QStringLiteral("addCabniateBtnFrame"));
    addCabniateBtnFrame->setFixedSize(40, 40);
    addCabniateBtnFrame->setFrameShape(QFrame::NoFrame);
    middleLayout->addWidget(addCabniateBtnFrame);

    addRowCabniateBtnFrame = new QFrame(middleFrame);
    addRowCabniateBtnFrame->setObjectName(QStringLiteral("addRowCabniateBtnFrame"));
    addRowCabniateBtnFrame->setFixedSize(40, 40);
    addRowCabniateBtnFrame->setFrameShape(QFrame::StyledPanel);
    addRowCabniateBtnFrame->setFrameShadow(QFrame::Raised);
    middleLayout->addWidget(addRowCabniateBtnFrame);

    scrollAreaFrame = new QFrame(middleFrame);
    scrollAreaFrame->setObjectName(QStringLiteral("scrollAreaFrame"));
    scrollAreaFrame->setFrameShape(QFrame::NoFrame);
    auto *horizontalLayout = new QHBoxLayout(scrollAreaFrame);
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    scrollArea = new QScrollArea(scrollAreaFrame);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    scrollArea->setMinimumSize(0, 0);
    scrollArea->setStyleSheet(QStringLiteral("background-color: rgba(255, 255, 255, 0);"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContentsOnFirstShow);
    // A row narrower than the viewport is stretched to it, so its width() says nothing about
    // overflow; addWidget() takes the minimum hint instead.
    scrollArea->setWidgetResizable(true);
    scrollArea->setAlignment(Qt::AlignCenter);
    scrollAreaWidgetContents = new QWidget;
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(0, 0, 311, 69);
    scrollArea->setWidget(scrollAreaWidgetContents);
    horizontalLayout->addWidget(scrollArea);
    middleLayout->addWidget(scrollAreaFrame);
    gridLayout_2->addLayout(middleLayout, 0, 0);
    mainLayout->addWidget(middleFrame);

    rightBtnFrame = new QFrame(strip);
    rightBtnFrame->setObjectName(QStringLiteral("rightBtnFrame"));
    rightBtnFrame->setFixedSize(16, 16);
    rightBtnFrame->setFrameShape(QFrame::NoFrame);
    mainLayout->addWidget(rightBtnFrame);
    gridLayout->addLayout(mainLayout, 0, 0);

    subLayout = new QHBoxLayout;
    subLayout->setSpacing(0);
    subLayout->setContentsMargins(0, 0, 0, 0);
    labelTitle = new QLabel(strip);
    labelTitle->setObjectName(QStringLiteral("labelTitle"));
    labelTitle->setEnabled(true);
    labelTitle->setFixedHeight(20);
    labelTitle->setStyleSheet(QStringLiteral("background-color:rgb(62,65,72);"));
    labelTitle->setAlignment(Qt::AlignCenter);
    labelTitle->setMargin(0);
    labelTitle->setText(QStringLiteral("Title"));
    subLayout->addWidget(labelTitle);
    gridLayout->addLayout(subLayout, 1, 0);
}

namespace {

// Buttons and labels sit in their frames without a layout, so the size is copied once. The frames
// have a fixed size, which setFixedSize() applies at once, before the strip is first laid out.
void cover(QWidget *child, QWidget *frame)
{
    child->setGeometry(0, 0, frame->width(), frame->height());
}

} // namespace

ButtonGroupEx::ButtonGroupEx(QWidget *parent) : QFrame(parent), ui(new Ui_ButtonGroupEx)
{
    ui->setupUi(this);

    m_leftBtn = new CabinetButton(ui->leftBtnFrame, CabinetButton::PlainButton);
    m_leftBtn->setProperty("isCabinateWidgetLeftBtn", true);
    cover(m_leftBtn, ui->leftBtnFrame);
    m_rightBtn = new CabinetButton(ui->rightBtnFrame, CabinetButton::PlainButton);
    m_rightBtn->setProperty("isCabinateWidgetRightBtn", true);
    cover(m_rightBtn, ui->rightBtnFrame);
    // Arrow and label share one 16 x 16 frame and are shown in turn, so the row does not shift
    // sideways when an arrow comes or goes.
    m_leftPlaceholder = new QLabel(ui->leftBtnFrame);
    cover(m_leftPlaceholder, ui->leftBtnFrame);
    m_rightPlaceholder = new QLabel(ui->rightBtnFrame);
    cover(m_rightPlaceholder, ui->rightBtnFrame);
    m_leftBtn->hide();
    m_rightBtn->hide();
    m_leftPlaceholder->show();
    m_rightPlaceholder->show();
    connect(m_leftBtn, &QAbstractButton::clicked, this, &ButtonGroupEx::on_leftClicked);
    connect(m_rightBtn, &QAbstractButton::clicked, this, &ButtonGroupEx::on_rightClicked);

    m_addBtn = new CabinetButton(ui->addCabniateBtnFrame, CabinetButton::AddCabinet);
    cover(m_addBtn, ui->addCabniateBtnFrame);
    m_addBtn->setCabinetAddNormalBgColor(QColor(44, 46, 52, 255));
    m_addBtn->setCabinetAddDisabledBgColor(QColor(44, 46, 52, 255));
    connect(m_addBtn, &QAbstractButton::clicked, this, &ButtonGroupEx::on_addCabnicate);

    ui->addRowCabniateBtnFrame->setStyleSheet(QStringLiteral("border:none;"));
    m_addRowBtn = new CabinetButton(ui->addRowCabniateBtnFrame, CabinetButton::PlainButton);
    cover(m_addRowBtn, ui->addRowCabniateBtnFrame);
    m_addRowBtn->setProperty("isAddRowCabnicateBtn", true);
    connect(m_addRowBtn, &QAbstractButton::clicked, this, &ButtonGroupEx::slot_addRowCabnicate);

    m_scrollPos = ui->scrollArea->horizontalScrollBar()->sliderPosition();
    ui->labelTitle->setStyleSheet(
        QStringLiteral("background:rgb(62,65,72);color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";"));
    // The range changes with the row and with the strip's width, so it is followed by signal
    // rather than read once here.
    connect(ui->scrollArea->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            &ButtonGroupEx::on_getScrollerRange);
    // The id selectors depend on the object names given in setupUi(); under other names these
    // borders and backgrounds would not apply.
    setStyleSheet(QStringLiteral("#ButtonGroupEx{border-radius:5px;border:1px solid rgb(78,80,96);"
                                 "background-color:rgb(44,46,52);}#scrollArea{background-color:rgb(44,46,52);}"));
    setMouseTracking(true);
}

ButtonGroupEx::~ButtonGroupEx()
{
    delete ui;
}

// Takes a row over: the scroll area becomes its owner and deletes the one it held before. A null
// row is ignored and the present one stays.
void ButtonGroupEx::addWidget(QWidget *content)
{
    if (!content)
        return;
    m_content = content;
    content->setStyleSheet(QStringLiteral(".QWidget{background:rgb(44,46,52);}.QWidget:disabled{background:rgb(44,46,52);}"));
    ui->scrollArea->setWidget(content);
    // The row's natural width: what it needs, not what the viewport gives it.
    m_contentWidth = qMax(content->minimumSizeHint().width(), content->minimumWidth());
    // A widget with no layout and no minimum width gives max(-1, 0) = 0 here, so its current width
    // stands in.
    if (m_contentWidth <= 0)
        m_contentWidth = content->width();

    m_leftBtn->hide();
    m_leftPlaceholder->show();
    // A 500 px row in a 311 px area shows the right arrow; a row of exactly 311 px fits and shows
    // the label. The area is measured at this moment: after a resize,
    // setScrollBtnIsVisble(isWidthBigThanScrollWidth()) repeats the test.
    const bool overflow = m_contentWidth > getScrollAreaWidth();
    m_rightBtn->setVisible(overflow);
    m_rightPlaceholder->setVisible(!overflow);
}

// Changes the arrows only; the slider and m_scrollPos stay where they are. The left arrow is
// hidden for either value.
void ButtonGroupEx::setScrollBtnIsVisble(bool visible)
{
    m_leftBtn->hide();
    m_leftPlaceholder->show();
    m_rightBtn->setVisible(visible);
    m_rightPlaceholder->setVisible(!visible);
}

// The frame is hidden along with its button, since an empty frame would still hold its place. That
// leaves up to 40 + 6 = 46 px more for the scroll area.
void ButtonGroupEx::setAddBtnVisible(bool visible)
{
    ui->addCabniateBtnFrame->setVisible(visible);
    m_addBtn->setVisible(visible);
    if (visible)
        cover(m_addBtn, ui->addCabniateBtnFrame);
}

void ButtonGroupEx::setAddRowCabincateBtnVisible(bool visible)
{
    ui->addRowCabniateBtnFrame->setVisible(visible);
    m_addRowBtn->setVisible(visible);
    if (visible)
        cover(m_addRowBtn, ui->addRowCabniateBtnFrame);
}

int ButtonGroupEx::getScrollAreaWidth() const
{
    return ui->scrollArea->width();
}

// Compares with the width measured in addWidget(); widgets put into the row later count only after
// another addWidget().
bool ButtonGroupEx::isWidthBigThanScrollWidth() const
{
    return m_contentWidth > getScrollAreaWidth();
}

void ButtonGroupEx::setAddButtonToolTip(const QString &tip)
{
    m_addBtn->setToolTip(tip);
}

void ButtonGroupEx::setAddRowCabincateBtnToolTip(const QString &tip)
{
    m_addRowBtn->setToolTip(tip);
}

void ButtonGroupEx::setLabelText(const QString &text)
{
    ui->labelTitle->setStyleSheet(QStringLiteral(
        "QLabel{background-color:rgb(62,65,72);border:0px;color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";}"
        "QLabel:disabled{border:0px;color:rgb(76,80,85);font-family: " UI_FONT_CSS_FAMILIES ";}"));
    ui->labelTitle->setText(text);
    // Its whole line, at least the 20 px it was drawn for; the buttons above
    // keep their 40 px either way.
    ui->labelTitle->ensurePolished();
    // Polishing has applied the sheet's font by now; without it the metrics could still be those
    // of the former font. A 15 px line keeps the 20 px, a 23 px line gets 23.
    ui->labelTitle->setFixedHeight(qMax(20, ui->labelTitle->fontMetrics().height()));
}

void ButtonGroupEx::setFrameIsEnabled(bool enabled)
{
    m_addBtn->setEnabled(enabled);
    m_addRowBtn->setEnabled(enabled);
    ui->labelTitle->setEnabled(enabled);
    m_leftBtn->setEnabled(enabled);
    m_rightBtn->setEnabled(enabled);
    if (m_content)
        m_content->setEnabled(enabled);
}

void ButtonGroupEx::notifyIfOverflowing()
{
    if (isWidthBigThanScrollWidth())
        emit notifyShpeWidgetHide();
}

// Moves one step towards the start. With a range of 0 to 189 and the 54 px step, clicks from 189
// give 135, 81, 27 and then 0, where the left arrow gives way to its label.
void ButtonGroupEx::on_leftClicked()
{
    m_rightBtn->show();
    m_rightPlaceholder->hide();
    const int v = ui->scrollArea->horizontalScrollBar()->sliderPosition();
    // Strictly greater: with exactly one step left the other branch runs, so the arrow goes on
    // arrival and not one click later.
    if (v - m_rangeMin > m_scrollStep) {
        m_scrollPos -= m_scrollStep;
    } else {
        // Adds the distance still left, which ends on m_rangeMin as long as m_scrollPos and the
        // slider agree.
        m_scrollPos += m_rangeMin - v;
        m_leftBtn->hide();
        m_leftPlaceholder->show();
    }
    ui->scrollArea->horizontalScrollBar()->setSliderPosition(m_scrollPos);
    notifyIfOverflowing();
}

// Mirror of on_leftClicked(): from 0 with a maximum of 189 the clicks give 54, 108, 162 and then
// 162 + (189 - 162) = 189, where the right arrow is hidden.
void ButtonGroupEx::on_rightClicked()
{
    m_leftBtn->show();
    m_leftPlaceholder->hide();
    const int v = ui->scrollArea->horizontalScrollBar()->sliderPosition();
    if (m_rangeMax - v > m_scrollStep) {
        m_scrollPos += m_scrollStep;
    } else {
        m_scrollPos += m_rangeMax - v;
        m_rightBtn->hide();
        m_rightPlaceholder->show();
    }
    ui->scrollArea->horizontalScrollBar()->setSliderPosition(m_scrollPos);
    notifyIfOverflowing();
}

// A 500 px row in a 311 px viewport gives 0 to 189. The values wait for the next arrow click; the
// arrows shown do not change here.
void ButtonGroupEx::on_getScrollerRange(int min, int max)
{
    m_rangeMin = min;
    m_rangeMax = max;
}

void ButtonGroupEx::on_addCabnicate()
{
    // Sent first: if a directly connected slot installs a longer row through addWidget(), the
    // overflow check below already sees its width.
    emit signal_addCabinetsClicked();
    notifyIfOverflowing();
}

void ButtonGroupEx::slot_addRowCabnicate()
{
    emit signal_addRowCabinetsClicked();
    notifyIfOverflowing();
}

WidgetContent::WidgetContent(QWidget *parent) : QWidget(parent)
{
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(10);
    // The trailing stretch takes up spare width and keeps the widgets inserted before it to the
    // left.
    m_layout->addStretch();
}

// Placed widgets become children of this row and are deleted with it. Null entries are left out of
// the layout but stay in the list, so they count in the index of removeItem().
void WidgetContent::setLsWidget(const QList<QWidget *> &widgets)
{
    m_widgets = widgets;
    if (m_widgets.isEmpty()) {
        setFixedSize(m_emptySize);
        return;
    }
    for (QWidget *w : qAsConst(m_widgets)) {
        if (!w)
            continue;
        // The last layout item is the stretch, so inserting at count() - 1 keeps the list's order:
        // in a fresh row the indexes are 0, 1, 2.
        m_layout->insertWidget(m_layout->count() - 1, w);
        w->setFocusPolicy(Qt::NoFocus);
        // Other widgets are placed without a connection. The unique connection keeps a button that
        // is given again from signalling twice per click.
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            connect(button, &QAbstractButton::clicked, this, &WidgetContent::on_buttonClicked, Qt::UniqueConnection);
    }
}

void WidgetContent::addItem(QWidget *widget)
{
    if (!widget)
        return;
    m_widgets.append(widget);
    m_layout->addWidget(widget);
}

void WidgetContent::removeItem(int index)
{
    if (index < 0 || index >= m_widgets.size())
        return;
    // Taken off the list before it is deleted, so no stale pointer stays behind; the layout drops
    // a deleted widget by itself.
    delete m_widgets.takeAt(index);
}

void WidgetContent::removeAll()
{
    // The stretch stays in the layout, so the row can be filled again.
    qDeleteAll(m_widgets);
    m_widgets.clear();
}

void WidgetContent::on_buttonClicked()
{
    emit notifyShpeWidgetHide();
}
