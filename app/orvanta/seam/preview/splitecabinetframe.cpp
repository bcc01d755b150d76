/*
 * Builds a small dialog with two spin boxes for the row and column counts of a split. The
 * constructor makes the centre panel first, then fills the base's button row, and lastly places
 * the panel in the outer layout. Both counts start at 2 and stay within 1 to 16; the getters read
 * them straight from the spin boxes. The button texts go through one function at creation and on a
 * language change, so their widths follow the text both times.
 */
#include "splitecabinetframe.h"

#include "controlsutil.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "readfiletostring.h"
#include "uifont.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int SpinWidth = 60;
constexpr int SpinHeight = 22;
constexpr int LabelHeight = 20;
constexpr int ButtonWidth = 80;
constexpr int ButtonHeight = 30;
const QString kCabinetLabelStyle = QStringLiteral("color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";");
const QString PanelStyle = QStringLiteral("QWidget{background:rgb(56,58,63);}");

QLabel *separatorLine(QWidget *parent)
{
    auto *line = new QLabel(parent);
    line->setFixedHeight(2);
    line->setStyleSheet(QStringLiteral("background-color:rgb(8,7,12);"));
    return line;
}

} // namespace

SpliteCabinetFrame::SpliteCabinetFrame(QWidget *parent) : SeamDialogBase(parent)
{
    if (QAbstractButton *close = titleBar()->titleButton(OrvantaSpace::TitleBar::CloseButton)) {
        close->setToolTip(tr("关闭"));
        close->setStyleSheet(readStyleSheet(QStringLiteral(":/qss/global_style.css")));
    }

    // The order matters: createLayout places the panel that createCentLayout makes, and the focus
    // and tab order set further down need the spin boxes and buttons to exist.
    createCentLayout();
    createBtnLayout();
    createLayout();

    setObjectName(QStringLiteral("SpliteCabinetFrame"));
    setWindowTitle(tr("区域拆分"));
    setStyleSheet(QStringLiteral(
        "#SpliteCabinetFrame{background:rgb(56,58,63);color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";}"));
    setFixedSize(400, 200);

    // The buttons take no focus, so a click on one leaves the keyboard with the spin boxes; the
    // two tab order calls then link row to column and column back to row.
    m_okBtn->setFocusPolicy(Qt::NoFocus);
    m_cancelBtn->setFocusPolicy(Qt::NoFocus);
    m_rowSpin->setFocus();
    setTabOrder(m_rowSpin, m_colSpin);
    setTabOrder(m_colSpin, m_rowSpin);
}

void SpliteCabinetFrame::createCentLayout()
{
    m_centralWidget = new QWidget(this);
    m_centralWidget->setStyleSheet(PanelStyle);
    m_centralLayout = new QVBoxLayout(m_centralWidget);
    // Takes the pointers by reference, so that one lambda can create the widgets of both rows and
    // store them in the members.
    auto makeRow = [this](QLabel *&label, SpinBoxEx *&spin, const QString &text) {
        label = new QLabel(text, m_centralWidget);
        label->setStyleSheet(kCabinetLabelStyle);
        // A whole line of the font it is shown in, letters below the line included.
        label->setFixedHeight(Controls::lineHeight(label, LabelHeight));
        spin = new SpinBoxEx(m_centralWidget);
        spin->setFixedSize(SpinWidth, SpinHeight);
        // The lower bound of 1 rules out a split into nothing. Left untouched, the two values of 2
        // give a split into 2 x 2 = 4 parts.
        spin->setRange(1, 16);
        spin->setValue(2);
        auto *row = new QHBoxLayout;
        row->setContentsMargins(30, 6, 30, 6);
        row->addWidget(label);
        row->addWidget(spin);
        m_centralLayout->addLayout(row);
    };
    makeRow(m_rowLabel, m_rowSpin, tr("行"));
    makeRow(m_colLabel, m_colSpin, tr("列"));
}

void SpliteCabinetFrame::createBtnLayout()
{
    QBoxLayout *row = buttonLayout();
    row->setSpacing(20);
    row->setContentsMargins(20, 10, 20, 15);
    // Empties the row the base has filled. Deleting a layout item does not delete its widget, so
    // the base's buttons are hidden here and stay with their parent.
    while (QLayoutItem *item = row->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->hide();
        delete item;
    }
    // The buttons sit on the base's plain button-row panel.
    m_buttonWidget = row->parentWidget() ? row->parentWidget() : this;
    m_buttonWidget->setStyleSheet(PanelStyle);
    m_okBtn = new PushButtonEx(m_buttonWidget);
    m_okBtn->setObjectName(QStringLiteral("ActivedPushButton"));
    m_okBtn->setFixedSize(ButtonWidth, ButtonHeight);
    m_cancelBtn = new PushButtonEx(m_buttonWidget);
    m_cancelBtn->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_cancelBtn->setFixedSize(ButtonWidth, ButtonHeight);
    showButtonTexts();
    connect(m_okBtn, &QPushButton::clicked, this, &SpliteCabinetFrame::accept);
    connect(m_cancelBtn, &QPushButton::clicked, this, &SpliteCabinetFrame::reject);
    row->addStretch(5);
    row->addWidget(m_okBtn);
    row->addWidget(m_cancelBtn);
}

void SpliteCabinetFrame::createLayout()
{
    m_outerLayout = new QVBoxLayout;
    m_outerLayout->setSpacing(0);
    m_outerLayout->setContentsMargins(4, 0, 4, 0);
    m_outerLayout->addWidget(separatorLine(this));
    m_outerLayout->addWidget(m_centralWidget);
    m_outerLayout->addWidget(separatorLine(this));
    setLayout(m_outerLayout);
}

int SpliteCabinetFrame::getRowCount() const
{
    return m_rowSpin->value();
}

int SpliteCabinetFrame::getColCount() const
{
    return m_colSpin->value();
}

void SpliteCabinetFrame::updateLanguage()
{
    setWindowTitle(tr("区域拆分"));
    m_rowLabel->setText(tr("行"));
    m_colLabel->setText(tr("列"));
    showButtonTexts();
}

// Sets the widths from the new texts before showing them. A short text keeps the 80 pixels of
// ButtonWidth, which is passed as the minimum.
void SpliteCabinetFrame::showButtonTexts()
{
    // At least their own width, as wide as the language's text needs.
    const QString ok = tr("确定");
    const QString cancel = tr("取消");
    m_okBtn->setFixedWidth(Controls::buttonWidthFor(m_okBtn, ok, ButtonWidth));
    m_cancelBtn->setFixedWidth(Controls::buttonWidthFor(m_cancelBtn, cancel, ButtonWidth));
    m_okBtn->setText(ok);
    m_cancelBtn->setText(cancel);
}

// Lets the keyboard confirm the dialog, as neither button can hold the focus. Return and the
// keypad's Enter are separate key codes in Qt, so both are tested.
void SpliteCabinetFrame::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        accept();
    SeamDialogBase::keyPressEvent(event);
}
