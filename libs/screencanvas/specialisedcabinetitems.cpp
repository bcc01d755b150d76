/*
 * Draws cabinets for specialised pages on top of what CabinetBaseItem paints: one item as a line
 * chart with a threshold, the others as an image with a numbered badge. The chart item takes its
 * size once in the constructor and works out its scale at paint time. For the badge items
 * judgetImgSize computes the layout when the number or the configured state is set, and paint just
 * reads the stored positions. The setters store the value and call update(), so a change shows
 * with the next paint.
 */
#include "specialisedcabinetitems.h"

#include "screenmodel.h"
#include "uifont.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>
#include <QWidget>

#include <algorithm>

ErrorRateCabinetItem::ErrorRateCabinetItem(CabinetInScreenModelData *cabinet)
    : CabinetBaseItem(cabinet)
{
    // The chart keeps a margin of 10 on each side: a 128 by 128 cabinet gets a 108 by 108 chart
    // with m_originY at 118. Without a cabinet the sizes stay 0 and paint draws no chart.
    if (cabinet) {
        m_width = cabinet->getWidth();
        m_height = cabinet->getHeight();
        m_chartWidth = m_width - 20;
        m_chartHeight = m_height - 20;
        m_originY = m_height - 10;
    }
}

ErrorRateCabinetItem::~ErrorRateCabinetItem()
{
    // The item owns the widget handed to setWidget, so nothing else may delete it.
    if (m_chartWidget) {
        m_chartWidget->setParent(nullptr);
        delete m_chartWidget;
    }
}

void ErrorRateCabinetItem::setListChartData(const QList<int> &values)
{
    m_values = values;
    update();
}

void ErrorRateCabinetItem::setLineValue(int threshold)
{
    m_threshold = threshold;
    update();
}

void ErrorRateCabinetItem::updateChartMaximum()
{
    // Samples are halved here just as drawChart halves them, while the threshold is taken as it is
    // and so counts in halved units: samples 40 and 90 with threshold 30 give 45. Because the
    // maximum lasts between paints, a lower series set later keeps the old scale.
    for (int value : qAsConst(m_values)) {
        if (value / 2 > m_chartMax)
            m_chartMax = value / 2;
    }
    if (m_chartMax < m_threshold)
        m_chartMax = m_threshold;
    if (m_chartMax >= 254)
        m_chartMax = 127;
}

void ErrorRateCabinetItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    CabinetBaseItem::paint(painter, option, widget);
    painter->setRenderHint(QPainter::Antialiasing, true);
    // This has to come before drawChart, which is const and scales by m_chartMax.
    updateChartMaximum();
    if (m_height >= 64 && m_width >= 64)
        drawChart(painter);
}

void ErrorRateCabinetItem::drawChart(QPainter *painter) const
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::NoBrush);
    if (m_values.isEmpty())
        return;

    const int base = m_originY - 5;
    // The chart's top is 10 down, or below the cabinet's number where one is
    // written, so that no line of the chart lies on it.
    int top = base - (m_chartHeight - 5);
    const QRect number = numberRect();
    if (!number.isNull())
        top = std::min(base - 1, std::max(top, number.bottom() + 1 + NumberGap));
    // Pixels per unit, with 1.0 where the maximum is 0 to avoid dividing by it. For a cabinet 128
    // high with no number, base is 113 and top 10, so a maximum of 45 gives 103 / 45, about 2.29:
    // a sample of 90 lands on y 10, one of 40 on y 67.
    const double f = m_chartMax == 0 ? 1.0 : double(base - top) / double(m_chartMax);
    QPen pen(QColor(255, 255, 255), 2, Qt::SolidLine);
    painter->setPen(pen);

    if (m_values.size() >= 2) {
        // Five divisions make six sections, 18 wide in a chart of 108, so seven samples fill the
        // width. A single sample has no line, and just the threshold is drawn.
        const double step = double(m_chartWidth) / double(m_xDivisions + 1);
        auto plotted = [](int value) { return int((quint32(value) >> 1) & 0x7F); };
        for (int i = 0; i + 1 < m_values.size(); ++i) {
            const int x1 = int(m_originX + i * step);
            const int y1 = int(base - plotted(m_values.at(i)) * f);
            const int x2 = int(m_originX + (i + 1) * step);
            const int y2 = int(base - plotted(m_values.at(i + 1)) * f);
            painter->drawLine(x1, y1, x2, y2);
        }
    }

    pen.setStyle(Qt::DashLine);
    painter->setPen(pen);
    const int y = int(base - m_threshold * f);
    painter->drawLine(m_originX + m_thresholdInset, y, m_originX - m_thresholdInset + m_chartWidth, y);
}

// The image paths are kept as pointers, so they must outlive the item, as string literals do. The
// layout is measured from a copy of the cabinet owned by the item; without a cabinet judgetImgSize
// returns at once and the positions stay 0.
ImageBadgeCabinetItem::ImageBadgeCabinetItem(CabinetInScreenModelData *cabinet, const char *smallImage,
                                             const char *largeImage)
    : CabinetBaseItem(cabinet)
    , m_smallImage(smallImage)
    , m_largeImage(largeImage)
{
    if (cabinet) {
        m_layout = new CabinetInScreenModelData;
        *m_layout = *cabinet;
        setFlag(QGraphicsItem::ItemIsSelectable, true);
        m_number = 1;
        judgetImgSize();
        m_badgeColor = QColor(249, 64, 64);
        m_textColor = QColor(255, 255, 255);
    }
}

ImageBadgeCabinetItem::~ImageBadgeCabinetItem()
{
    delete m_layout;
}

void ImageBadgeCabinetItem::setNumber(int number)
{
    m_number = number;
    judgetImgSize();
    update();
}

void ImageBadgeCabinetItem::setConfigured(bool configured)
{
    m_configured = configured;
    judgetImgSize();
    update();
}

// Chooses the layout by the shorter side: from 104 the large image, from 64 the small one, from 16
// a badge alone, and below that image and badge have no size. The text's width depends on the
// number, which is why setNumber has to run this again.
void ImageBadgeCabinetItem::judgetImgSize()
{
    if (!m_layout)
        return;
    const int w = m_layout->getWidth();
    const int h = m_layout->getHeight();
    const int m = qMin(w, h);

    QFont font = UiFont::font();
    font.setPointSize(m_fontSize);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    const QFontMetrics metrics(font);
    const QString text = QString::number(m_number);
    m_textW = metrics.horizontalAdvance(text);
    m_textH = metrics.ascent() + metrics.descent();

    if (m >= 64) {
        const bool large = m >= 104;
        m_image = QImage(QLatin1String(large ? m_largeImage : m_smallImage));
        m_radiusX = m_radiusY = large ? 11 : 7;
        const int iw = m_image.isNull() ? 0 : m_image.width();
        const int ih = m_image.isNull() ? 0 : m_image.height();
        // The image is centred and the badge sits on its top right corner: a 48 by 48 image in a
        // 128 by 128 cabinet would start at (40, 40), with the badge centred on (88, 40). An image
        // that fails to load counts as 0 by 0, which puts the badge in the middle.
        m_imageX = w / 2 - iw / 2;
        m_imageY = h / 2 - ih / 2;
        m_imageW = iw;
        m_imageH = ih;
        m_badgeX = m_imageX + iw;
        m_badgeY = m_imageY;
    } else if (m >= 16) {
        m_image = QImage();
        m_imageX = m_imageY = m_imageW = m_imageH = 0;
        // The circle nearly fills the shorter side: 40 gives radius 18, so 2 stay free at both
        // ends.
        m_radiusX = m_radiusY = m / 2 - 2;
        m_badgeX = w / 2;
        m_badgeY = h / 2;
    } else {
        m_image = QImage();
        m_imageX = m_imageY = m_imageW = m_imageH = 0;
        m_radiusX = m_radiusY = 0;
        m_badgeX = m_badgeY = 0;
    }
    if (m >= 16) {
        m_textX = m_badgeX - m_textW / 2;
        m_textY = m_badgeY - m_textH / 2;
    } else {
        m_textX = m_textY = 0;
    }
}

void ImageBadgeCabinetItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    CabinetBaseItem::paint(painter, option, widget);
    painter->setRenderHint(QPainter::Antialiasing, true);
    if (m_configured) {
        painter->save();
        if (!m_image.isNull())
            painter->drawImage(QRect(m_imageX, m_imageY, m_imageW, m_imageH), m_image);
        painter->restore();

        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(QBrush(m_badgeColor, Qt::SolidPattern));
        painter->drawEllipse(QRect(m_badgeX - m_radiusX, m_badgeY - m_radiusY, 2 * m_radiusX, 2 * m_radiusY));
        painter->setPen(QPen(m_textColor));
        painter->drawText(QRect(m_textX, m_textY, m_textW, m_textH), QString::number(m_number));
        painter->restore();
    }
    if (option && (option->state & QStyle::State_Selected)) {
        painter->save();
        // Painted last and partly transparent, so it tints the image and badge without hiding
        // them.
        painter->fillRect(boundingRect(), QColor(86, 172, 227, 70));
        painter->restore();
    }
}

// The order of the paths matters: the first serves cabinets whose shorter side is 64 to 103, the
// second those from 104.
FanCabinetItem::FanCabinetItem(CabinetInScreenModelData *cabinet)
    : ImageBadgeCabinetItem(cabinet, ":/resource/image/main/icon_fan_jiankongpeizhi.png",
                            ":/resource/image/main/icon_fan_jiankongpeizhi@2x.png")
{
}

PowerSupplyCabinetItem::PowerSupplyCabinetItem(CabinetInScreenModelData *cabinet)
    : ImageBadgeCabinetItem(cabinet, ":/resource/image/main/icon_power_jiankongpeizhi.png",
                            ":/resource/image/main/icon_power_jiankongpeizhi@2x.png")
{
}

MonitorCardConfigItem::MonitorCardConfigItem(CabinetInScreenModelData *cabinet)
    : ImageBadgeCabinetItem(cabinet, ":/resource/image/main/icon_PCB_jiankongpeizhi.png",
                            ":/resource/image/main/icon_PCB_jiankongpeizhi@2x.png")
{
}
