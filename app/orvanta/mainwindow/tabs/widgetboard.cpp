#include "widgetboard.h"

#include "shell/tooltabslog.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

void Ui_ShapeWidget::setupUi(QWidget *callout)
{
    if (callout->objectName().isEmpty())
        callout->setObjectName(QStringLiteral("ShapeWidget"));
    callout->resize(377, 270);
    callout->setWindowTitle(QStringLiteral("Form"));
    gridLayout = new QGridLayout(callout);
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);

    topFrame = new QFrame(callout);
    topFrame->setObjectName(QStringLiteral("topFrame"));
    topFrame->setFixedHeight(8);
    topFrame->setStyleSheet(QString());
    topFrame->setFrameShape(QFrame::NoFrame);
    auto *gridLayout_2 = new QGridLayout(topFrame);
    gridLayout_2->setSpacing(0);
    gridLayout_2->setContentsMargins(0, 0, 0, 0);
    triggleFrame = new QFrame(topFrame);
    triggleFrame->setObjectName(QStringLiteral("triggleFrame"));
    triggleFrame->setMaximumSize(20, 8);
    triggleFrame->setFrameShape(QFrame::NoFrame);
    gridLayout_2->addWidget(triggleFrame, 0, 0);
    gridLayout->addWidget(topFrame, 0, 0);

    scrollAreaFrame = new QFrame(callout);
    scrollAreaFrame->setObjectName(QStringLiteral("scrollAreaFrame"));
    scrollAreaFrame->setFocusPolicy(Qt::NoFocus);
    scrollAreaFrame->setStyleSheet(QString());
    scrollAreaFrame->setFrameShape(QFrame::NoFrame);
    auto *gridLayout_3 = new QGridLayout(scrollAreaFrame);
    gridLayout_3->setSpacing(0);
    gridLayout_3->setContentsMargins(0, 0, 0, 0);
    scrollArea = new QScrollArea(scrollAreaFrame);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setFocusPolicy(Qt::WheelFocus);
    scrollArea->setStyleSheet(QString());
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setLineWidth(0);
    scrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContentsOnFirstShow);
    scrollArea->setWidgetResizable(false);
    scrollAreaWidgetContents = new QWidget;
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(0, 0, 375, 260);
    scrollAreaWidgetContents->setFocusPolicy(Qt::StrongFocus);
    scrollArea->setWidget(scrollAreaWidgetContents);
    gridLayout_3->addWidget(scrollArea, 0, 0);
    gridLayout->addWidget(scrollAreaFrame, 1, 0);
}

ShapeWidget::ShapeWidget(QWidget *parent) : QWidget(parent), ui(new Ui_ShapeWidget)
{
    ToolTabKit::initResources();
    ui->setupUi(this);
    m_triggle = new QToolButton(ui->triggleFrame);
    m_triggle->setFixedSize(20, 8);
    m_triggle->setStyleSheet(
        QStringLiteral("QToolButton{border-image:url(:/Resource/Images/globalResource/triggleBtn/triggleBtn.png);}"));
    m_triggleWidth = m_triggle->width();
    m_triggleHeight = m_triggle->height();
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    ui->scrollArea->setStyleSheet(
        QStringLiteral("QScrollArea{background-color:rgb(48,50,56);border:1px solid rgb(91, 94, 102);}"));
}

ShapeWidget::~ShapeWidget()
{
    delete ui;
}

void ShapeWidget::addWidget(QWidget *widget)
{
    if (!widget)
        return;
    // The scroll area deletes its previous widget, unless it is this one.
    if (ui->scrollArea->widget() != widget)
        ui->scrollArea->setWidget(widget);
    ui->scrollArea->setFocusPolicy(Qt::NoFocus);
    widget->setObjectName(QStringLiteral("shapeWidgetContent"));
    widget->setStyleSheet(QStringLiteral("#shapeWidgetContent{background:RGB(48,50,56);}"));
}

void ShapeWidget::setTriggleBtnPos(const QPoint &pos)
{
    ui->triggleFrame->move(pos);
}

WidgetBoard::WidgetBoard(QWidget *parent) : QFrame(parent)
{
    m_shape = new ShapeWidget(this);
    m_shape->hide();
    m_dropDown = new QToolButton(this);
    m_dropDown->setFixedSize(54, 20);
    m_dropDown->hide();
    m_dropDownWidth = m_dropDown->width();
    m_dropDownHeight = m_dropDown->height();
    m_triggleWidth = m_shape->triggleBtnWidth();
    m_triggleHeight = m_shape->triggleBtnHeight();
    m_dropDown->setFocusPolicy(Qt::NoFocus);
    m_dropDown->setMouseTracking(true);
    m_dropDown->setStyleSheet(
        QStringLiteral("QToolButton{border-image: url(:/Resource/Images/globalResource/dropDown/dropDown.png);}"));
    connect(m_dropDown, &QToolButton::clicked, this, &WidgetBoard::on_dropDownClicked);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 20, 0, 0);
    layout->addStretch();
    layout->addWidget(m_shape);
    layout->addStretch();

    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void WidgetBoard::setShapeWidgetVisible(bool visible)
{
    m_shape->setVisible(visible);
}

bool WidgetBoard::shapeWidgetVisible() const
{
    return !m_shape->isHidden();
}

void WidgetBoard::setDropButoonVisible(bool visible)
{
    m_dropDown->setVisible(visible);
}

bool WidgetBoard::dropDownButtonVisible() const
{
    return !m_dropDown->isHidden();
}

void WidgetBoard::addWidget(QWidget *widget)
{
    m_shape->addWidget(widget);
}

void WidgetBoard::setDropDownBtnPos(const QPoint &pos)
{
    m_dropDown->move(pos);
}

void WidgetBoard::setTriggleBtnPos(const QPoint &pos)
{
    m_shape->setTriggleBtnPos(pos);
}

void WidgetBoard::on_dropDownClicked()
{
    if (m_shape->isVisible()) {
        emit sigClickedDropDownBtn(false);
        setFixedSize(width(), m_dropDownHeight);
    } else {
        emit sigClickedDropDownBtn(true);
        setFixedSize(width(), 100);
    }
}

void WidgetBoard::focusOutEvent(QFocusEvent *)
{
    m_dropDown->hide();
    m_shape->hide();
    hide();
}

ShapeWidgetContent::ShapeWidgetContent(QWidget *parent) : QWidget(parent)
{
    m_layout = new QGridLayout(this);
    m_layout->setContentsMargins(10, 10, 0, 10);
    m_layout->setSpacing(10);
    setFocusPolicy(Qt::NoFocus);
}

void ShapeWidgetContent::setColumn(int column)
{
    m_column = qMax(1, column);
}

void ShapeWidgetContent::setLsWidget(const QList<QWidget *> &widgets)
{
    m_widgets = widgets;
    const int n = m_widgets.size();
    const int c = m_column;
    for (int k = 0; k < n; ++k) {
        QWidget *w = m_widgets.at(k);
        if (!w)
            continue;
        m_layout->addWidget(w, k / c, k % c);
        w->setFocusPolicy(Qt::ClickFocus);
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            connect(button, &QAbstractButton::clicked, this, &ShapeWidgetContent::on_itemClicked, Qt::UniqueConnection);
    }

    const auto widthOf = [this](int k) { return m_widgets.at(k) ? m_widgets.at(k)->width() : 0; };
    const auto heightOf = [this](int k) { return m_widgets.at(k) ? m_widgets.at(k)->height() : 0; };
    int widthSum = 0;
    for (int k = 0; k < qMin(n, c); ++k)
        widthSum += widthOf(k);
    const int rows = n / c + (n % c > 0 ? 1 : 0);
    int heightSum = 0;
    for (int k = 0; k < rows; ++k)
        heightSum += heightOf(k);

    const QMargins m = m_layout->contentsMargins();
    const int spacing = m_layout->spacing();
    resize(widthSum + (c - 1) * spacing + m.left() + m.right(),
           heightSum + (rows - 1) * spacing + m.top() + m.bottom());
}

void ShapeWidgetContent::on_itemClicked()
{
    const int index = m_widgets.indexOf(qobject_cast<QWidget *>(sender()));
    if (index >= 0)
        emit sigClickedIndex(index);
}
