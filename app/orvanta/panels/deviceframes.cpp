/*
 * Shows a device in three separate panels: a scrolling list of load bars, a phase-lock block with
 * a low-latency switch, and a table of device facts with its mapping. The constructors create the
 * child widgets and keep pointers to them, which the setters later fill in; user actions leave as
 * signals. In the load list a row's number is its position in three parallel lists, so addItem has
 * to run before updatePortLoadInfo can address that row.
 */
#include "panels/deviceframes.h"
#include "panels/panelrules.h"

#include "editor/portload.h"
#include "elidingcontrols.h"
#include "readfiletostring.h"

#include "panels/panelslog.h"
#include "uifont.h"
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

namespace {

const char RowLabelStyle[] = "color:rgb(210,210,210);font-family: " UI_FONT_CSS_FAMILIES ";";
const char TitleStyle[] = "color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";";
const QColor LoadColour(66, 145, 240);
const QColor OverloadColour(240, 70, 70);

QLabel *placed(QWidget *parent, const QString &text, int x, int y, int w, int h)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(x, y, w, h);
    return label;
}

} // namespace

// ------------------------------------------------------------ CalcBandFrame

CalcBandFrame::CalcBandFrame(QWidget *parent)
    : QFrame(parent)
{
    setStyleSheet(readStyleSheet(QStringLiteral(":/qss/global_style.css")));
    m_title = new QLabel(this);
    m_title->setGeometry(0, 16, 100, 20);
    m_title->setStyleSheet(QString::fromLatin1(TitleStyle));

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scrollContent = new QWidget(m_scrollArea);
    m_contentLayout = new QHBoxLayout(m_scrollContent);
    m_contentLayout->setSpacing(0);
    m_contentLayout->setContentsMargins(0, 0, 0, 0);
    m_rowFrame = new QFrame(m_scrollContent);
    m_rowFrame->setStyleSheet(QStringLiteral("background:rgb(48,50,56);"));
    m_rowGrid = new QGridLayout(m_rowFrame);
    m_rowGrid->setSpacing(12);
    // Row and column 999 stay empty and take up the spare space, which packs the real rows at the
    // top left. This works while the row index stays below 999.
    m_rowGrid->setColumnStretch(999, 1);
    m_rowGrid->setRowStretch(999, 1);
    m_contentLayout->addWidget(m_rowFrame);
    m_scrollArea->setWidget(m_scrollContent);
    connect(m_scrollArea->verticalScrollBar(), &QScrollBar::rangeChanged, this, &CalcBandFrame::on_rangeChanged);
    updateLanguage();
}

// Creates name, bar and percentage as one grid row and appends them to the lists together, so one
// index fits all three. The m_last pointers let setPortText find the row. Texts and range given
// here are starting values: updatePortLoadInfo later sets range, value and percentage, and
// updateLanguage the name.
void CalcBandFrame::addItem(const QString &text, int minimum, int maximum, int value)
{
    auto *grid = qobject_cast<QGridLayout *>(m_rowFrame->layout());
    if (!grid)
        return;
    m_lastName = new QLabel(text, m_rowFrame);
    m_lastName->setMinimumWidth(50);
    m_lastName->setStyleSheet(QString::fromLatin1(RowLabelStyle));
    m_lastBar = new ProgressBarEx(m_rowFrame);
    m_lastBar->setFixedWidth(156);
    m_lastBar->setRange(minimum, maximum);
    m_lastBar->setValue(value);
    m_lastPercent = new QLabel(PanelRules::spanPercentText(minimum, maximum, value), m_rowFrame);
    m_lastPercent->setStyleSheet(QString::fromLatin1(RowLabelStyle));
    m_lastRow = new QHBoxLayout;
    m_lastRow->setSpacing(20);
    m_lastRow->addWidget(m_lastName);
    m_lastRow->addWidget(m_lastBar);
    m_lastRow->addWidget(m_lastPercent);
    grid->addLayout(m_lastRow, m_rowCount, 0);
    ++m_rowCount;
    m_names << m_lastName;
    m_bars << m_lastBar;
    m_percents << m_lastPercent;
}

// Rows that addItem has not made are ignored. With capacity 100, a load of 40 fills 40 of 100 in
// blue, 100 is full and still blue, and 120 is cut to 100 and turns red. With capacity 0, a load
// of 5 gives 1 of 1 in red.
void CalcBandFrame::updatePortLoadInfo(int row, int capacity, int load)
{
    if (row < 0 || row >= m_bars.size() || row >= m_percents.size())
        return;
    ProgressBarEx *bar = m_bars.at(row);
    // A bar over an empty range shows the busy animation; a port without
    // capacity shows an empty bar, or a full red one when it carries a load.
    const int top = capacity > 0 ? capacity : 1;
    // The range comes before the value because a progress bar ignores a value outside its current
    // range: raising the top from 100 to 200 first lets 150 through.
    bar->setRange(0, top);
    const bool over = capacity > 0 ? load > capacity : load > 0;
    bar->setValue(over ? top : qMax(0, capacity > 0 ? load : 0));
    bar->setValueBgColor(over ? OverloadColour : LoadColour);
    m_percents.at(row)->setText(PanelRules::loadPercentText(capacity, load));
}

// Renames the row added last and does nothing before the first addItem. The next updateLanguage
// puts the numbered name back.
void CalcBandFrame::setPortText(const QString &text)
{
    if (m_lastName)
        m_lastName->setText(text);
}

void CalcBandFrame::setScrollAreaPosition(int position)
{
    m_scrollArea->verticalScrollBar()->setValue(position);
}

// Added rows can lengthen the scroll range, and jumping to its end brings the newest into view. It
// also means that a position from setScrollAreaPosition lasts only until the range changes again.
void CalcBandFrame::on_rangeChanged(int, int max)
{
    m_scrollArea->verticalScrollBar()->setValue(max);
}

void CalcBandFrame::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    m_scrollArea->setGeometry(0, 40, width(), height() - 2);
    m_scrollContent->setGeometry(0, 40, width() - 2, height() - 4);
}

void CalcBandFrame::updateLanguage()
{
    m_title->setText(tr("带载"));
    for (int i = 0; i < m_names.size(); ++i)
        m_names.at(i)->setText(tr("网口") + QString::number(i + 1));
}

// --------------------------------------------------------- PhaseLockedFrame

PhaseLockedFrame::PhaseLockedFrame(QWidget *parent)
    : QFrame(parent)
{
    m_title = placed(this, QString(), 12, 16, 64, 20);
    m_title->setStyleSheet(QString::fromLatin1(TitleStyle));
    m_auto = placed(this, QString(), 76, 16, 100, 20);
    m_auto->setStyleSheet(QString::fromLatin1(TitleStyle));
    m_lowLatency = new CheckBoxEx(this);
    m_lowLatency->setObjectName(QStringLiteral("SecDifferSpaceCheckBox"));
    m_lowLatency->setGeometry(12, 43, 150, 21);
    m_lowLatency->setStyleSheet(readStyleSheet(QStringLiteral(":/qss/global_style.css")));
    m_separator = placed(this, QString(), 0, 89, 302, 1);
    m_separator->setStyleSheet(QStringLiteral("background-color:rgb(112,112,112);"));
    connect(m_lowLatency, &QCheckBox::stateChanged, this, &PhaseLockedFrame::on_lowLatencyStateChanged);
    updateLanguage();
}

// Passes on Qt's number for the check state, 0 for off and 2 for on, so a receiver must not
// compare it with 1.
void PhaseLockedFrame::on_lowLatencyStateChanged(int state)
{
    emit signals_lowLatencyStateChanged(state);
}

void PhaseLockedFrame::updateLanguage()
{
    m_title->setText(tr("锁相同步"));
    m_auto->setText(tr("自动"));
    m_lowLatency->setText(tr("低延迟模式"));
}

// -------------------------------------------------------- EquipmentProperty

EquipmentProperty::EquipmentProperty(QWidget *parent)
    : QFrame(parent)
{
    setStyleSheet(QString::fromLatin1(RowLabelStyle));
    const QString blockStyle = QStringLiteral("QLabel{color:rgb(210,210,210);font-family: " UI_FONT_CSS_FAMILIES ";}");
    m_infoBlock = new QFrame(this);
    // The two blocks stack without a layout: 180 here plus 120 for the mapping block, moved down
    // by 180, give the minimum height of 300. A change to one of these numbers needs the others
    // adjusted.
    m_infoBlock->setFixedHeight(180);
    m_infoBlock->setStyleSheet(blockStyle);
    const QString none = QStringLiteral("None");
    m_modelCaption = placed(m_infoBlock, QString(), 16, 24, 100, 20);
    m_modelValue = placed(m_infoBlock, none, 116, 24, 200, 20);
    m_portCaption = placed(m_infoBlock, QString(), 16, 58, 100, 20);
    m_portValue = placed(m_infoBlock, none, 116, 58, 200, 20);
    m_portCountCaption = placed(m_infoBlock, QString(), 16, 92, 100, 20);
    m_portCountValue = placed(m_infoBlock, none, 116, 92, 200, 20);
    m_firmwareCaption = placed(m_infoBlock, QString(), 16, 126, 100, 20);
    m_firmwareValue = placed(m_infoBlock, none, 116, 126, 200, 20);
    m_separator = placed(m_infoBlock, QString(), 16, 179, 302, 1);
    m_separator->setStyleSheet(QStringLiteral("background-color:rgb(112,112,112);font-family: " UI_FONT_CSS_FAMILIES ";"));

    m_mappingBlock = new QFrame(this);
    m_mappingBlock->setFixedHeight(120);
    m_mappingBlock->setStyleSheet(blockStyle);
    m_mappingBlock->move(0, 180);
    m_mappingCaption = new LabelEx(m_mappingBlock);
    m_mappingCaption->setGeometry(0, 24, 60, 20);
    m_mappingCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_resolutionCaption = new LabelEx(m_mappingBlock);
    m_resolutionCaption->setGeometry(0, 50, 60, 20);
    m_resolutionCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_xCaption = placed(m_mappingBlock, QStringLiteral("X"), 80, 24, 100, 20);
    m_yCaption = placed(m_mappingBlock, QStringLiteral("Y"), 160, 24, 100, 20);
    m_wCaption = placed(m_mappingBlock, QStringLiteral("W"), 80, 50, 100, 20);
    m_hCaption = placed(m_mappingBlock, QStringLiteral("H"), 160, 50, 100, 20);
    // These starting numbers count: eventFilter reads the labels back, so a click before setWidth
    // and setHeight reports 1920 by 1080.
    m_wValue = placed(m_mappingBlock, QStringLiteral("1920"), 100, 50, 100, 20);
    m_hValue = placed(m_mappingBlock, QStringLiteral("1080"), 180, 50, 100, 20);
    m_link = placed(m_mappingBlock, QString(), 180, 76, 80, 20);
    m_link->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_link->setTextFormat(Qt::RichText);
    m_link->setText(QStringLiteral("<a style='color: rgb(210,210,210);font-family: " UI_FONT_CSS_FAMILIES ";' href=\"高级/\">%1")
                        .arg(tr("高级")));
    m_link->installEventFilter(this);
    m_xValue = placed(m_mappingBlock, QStringLiteral("0"), 100, 24, 60, 20);
    m_yValue = placed(m_mappingBlock, QStringLiteral("0"), 180, 24, 60, 20);
    setMinimumSize(318, 300);
    // updateLanguage sets the same six captions, so a new one has to be added in both places.
    m_modelCaption->setText(tr("型号"));
    m_portCaption->setText(tr("端口号"));
    m_portCountCaption->setText(tr("网口数"));
    m_firmwareCaption->setText(tr("固件"));
    m_mappingCaption->setText(tr("映射"));
    m_resolutionCaption->setText(tr("分辨率"));
}

void EquipmentProperty::setDeviceName(const QString &text)
{
    m_modelValue->setText(text);
}

void EquipmentProperty::setPortName(const QString &text)
{
    m_portValue->setText(text);
}

void EquipmentProperty::setPortCount(int count)
{
    m_portCountValue->setText(QString::number(count));
}

void EquipmentProperty::setHWVersion(const QString &text)
{
    m_firmwareValue->setText(text);
}

void EquipmentProperty::setX(int x)
{
    m_xValue->setText(QString::number(x));
}

void EquipmentProperty::setY(int y)
{
    m_yValue->setText(QString::number(y));
}

// The label is where the number is kept; eventFilter turns it back with toInt, which gives 0 for
// text that is not a plain number.
void EquipmentProperty::setWidth(int width)
{
    m_wValue->setText(QString::number(width));
}

void EquipmentProperty::setHeight(int height)
{
    m_hValue->setText(QString::number(height));
}

// A press followed by a release counts as a click on the link. The second release of a double
// click follows a double-click event, not a press, so it finds m_pressed false and one signal goes
// out. Returning false lets the label handle its events as usual.
bool EquipmentProperty::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_link) {
        qCDebug(lcPanels) << event->type() << "======";
        if (event->type() == QEvent::MouseButtonPress) {
            m_pressed = true;
        } else if (event->type() == QEvent::MouseButtonRelease && m_pressed) {
            // Cleared before the emit, so a slot that opens a dialog and runs its own event loop
            // does not leave the press pending meanwhile.
            m_pressed = false;
            emit signals_advancedMapping(m_wValue->text().toInt(), m_hValue->text().toInt());
        }
    }
    return false;
}

void EquipmentProperty::updateLanguage()
{
    m_modelCaption->setText(tr("型号"));
    m_portCaption->setText(tr("端口号"));
    m_portCountCaption->setText(tr("网口数"));
    m_firmwareCaption->setText(tr("固件"));
    m_mappingCaption->setText(tr("映射"));
    m_resolutionCaption->setText(tr("分辨率"));
    // The markup is part of the text to translate here, so a translation has to carry the tag
    // along with the word.
    m_link->setText(tr("<a style='color: rgb(210,210,210);' href=\"高级/\">高级"));
}
