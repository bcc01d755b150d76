/*
 * Fills a floating panel with nine name and value pairs and resizes it after each text it is
 * given. The named setters pass a fixed index to setLine, which shows or hides that row and works
 * out the size from the text widths and m_rowCount. An empty text lowers m_rowCount, so
 * setRowCount has to come before a new round of setters. The panel hides itself once the pointer
 * leaves it.
 */
#include "cabinetsitemtooltipwidget.h"

#include "uifont.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QVariant>

namespace {

// The position in this list is the line index that the setters pass to setLine. The texts are also
// the lookup keys for tr(), so an edited text, even a colon or a space, loses its translation
// until the translation files follow.
const char *const lineNames[] = {
    QT_TRANSLATE_NOOP("CabinetsItemToolTipWidget", "连接："),
    QT_TRANSLATE_NOOP("CabinetsItemToolTipWidget", "温度："),
    QT_TRANSLATE_NOOP("CabinetsItemToolTipWidget", "湿度："),
    QT_TRANSLATE_NOOP("CabinetsItemToolTipWidget", "电压："),
    QT_TRANSLATE_NOOP("CabinetsItemToolTipWidget", "风扇："),
    QT_TRANSLATE_NOOP("CabinetsItemToolTipWidget", "电源："),
    QT_TRANSLATE_NOOP("CabinetsItemToolTipWidget", "箱门："),
    QT_TRANSLATE_NOOP("CabinetsItemToolTipWidget", "烟雾："),
    QT_TRANSLATE_NOOP("CabinetsItemToolTipWidget", "排线: "),
};

} // namespace

CabinetsItemToolTipWidget::CabinetsItemToolTipWidget(QWidget *parent)
    : QFrame(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("LineChartWidget"));

    // The layout has no parent yet; setLayout at the end hands it to the panel. The labels are
    // children of the panel from the start.
    auto *layout = new QVBoxLayout;
    layout->setSpacing(8);
    layout->setContentsMargins(4, 0, 4, 0);
    for (int i = 0; i < LineCount; ++i) {
        m_names[i] = new QLabel(this);
        m_names[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_names[i]->setText(tr(lineNames[i]));
        m_values[i] = new QLabel(this);
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(i == 0 ? 0 : 8);
        row->addWidget(m_names[i]);
        row->addWidget(m_values[i]);
        layout->addLayout(row);
    }
    m_line = new QLabel(this);
    m_line->setFixedHeight(1);
    m_line->setProperty("class", QStringLiteral("VerSionLineLabel"));
    layout->addWidget(m_line);

    m_details = new QLabel(this);
    m_details->setText(tr("双击查看详情"));
    auto *hint = new QHBoxLayout;
    hint->setSpacing(8);
    hint->setContentsMargins(0, 0, 0, 0);
    hint->addStretch();
    hint->addWidget(m_details);
    hint->addStretch();
    layout->addLayout(hint);
    calcuToolTipWidth();
    setLayout(layout);
}

CabinetsItemToolTipWidget::~CabinetsItemToolTipWidget() = default;

int CabinetsItemToolTipWidget::textWidth(const QString &text)
{
    // The width comes from the shared UI font and not from the labels' own fonts, so it fits only
    // while the labels are drawn in that font.
    const QFontMetrics metrics(UiFont::font());
    return metrics.horizontalAdvance(text);
}

int CabinetsItemToolTipWidget::calcuToolTipWidth()
{
    // The 8 equals the left and right layout margins of 4 each: a hint 72 wide gives 80.
    return textWidth(m_details->text()) + 8;
}

void CabinetsItemToolTipWidget::setLine(int line, const QString &text)
{
    if (!text.isEmpty()) {
        m_names[line]->show();
        m_values[line]->show();
        m_values[line]->setText(text);
    } else {
        m_names[line]->hide();
        m_values[line]->hide();
        // One row less in the height below. With spacing 8 and line height 15, ten rows give 9 * 8
        // + 12 * 15 + 1 = 253 and nine give 230.
        --m_rowCount;
    }
    int width = textWidth(text) + textWidth(m_names[line]->text()) + 8;
    if (line != 0)
        width = qMax(width, calcuToolTipWidth());
    // A row count below 1 gives a negative height, which counts as zero.
    const int height = qMax(0, (m_rowCount - 1) * m_spacing + (m_rowCount + 2) * m_lineHeight + 1);
    if (m_width >= width) {
        setFixedSize(m_width, height);
    } else {
        setFixedSize(width, height);
        if (line == 0)
            m_width = width;
    }
}

void CabinetsItemToolTipWidget::setConnectValueText(const QString &text) { setLine(0, text); }
void CabinetsItemToolTipWidget::setTempValueText(const QString &text) { setLine(1, text); }
void CabinetsItemToolTipWidget::setHumValueText(const QString &text) { setLine(2, text); }
void CabinetsItemToolTipWidget::setVolValueText(const QString &text) { setLine(3, text); }
void CabinetsItemToolTipWidget::setFanValueText(const QString &text) { setLine(4, text); }
void CabinetsItemToolTipWidget::setPowerValueText(const QString &text) { setLine(5, text); }
void CabinetsItemToolTipWidget::setDoorValueText(const QString &text) { setLine(6, text); }
void CabinetsItemToolTipWidget::setFogValueText(const QString &text) { setLine(7, text); }
void CabinetsItemToolTipWidget::setWindingValueText(const QString &text) { setLine(8, text); }

void CabinetsItemToolTipWidget::setLineLabelVisible(bool visible)
{
    m_line->setVisible(visible);
}

void CabinetsItemToolTipWidget::setDetailsLabelVisible(bool visible)
{
    m_details->setVisible(visible);
}

void CabinetsItemToolTipWidget::updateLanguage()
{
    for (int i = 0; i < LineCount; ++i)
        m_names[i]->setText(tr(lineNames[i]));
    m_details->setText(tr("双击查看详情"));
}

void CabinetsItemToolTipWidget::enterEvent(QEvent *event)
{
    setVisible(true);
    QFrame::enterEvent(event);
}

void CabinetsItemToolTipWidget::leaveEvent(QEvent *event)
{
    setVisible(false);
    QFrame::leaveEvent(event);
}
