#pragma once

#include "cabinetbaseitem.h"

#include <QImage>
#include <QList>

// A cabinet of the error-rate page: a small line chart of the last checks'
// error counts with a dashed threshold line.
class SCREENCANVAS_EXPORT ErrorRateCabinetItem : public CabinetBaseItem
{
    Q_OBJECT
public:
    explicit ErrorRateCabinetItem(CabinetInScreenModelData *cabinet);
    ~ErrorRateCabinetItem() override;

    int type() const override { return ErrorRateCabinetItemType; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    QList<int> getListChartData() const { return m_values; }
    void setListChartData(const QList<int> &values);
    int getLineValue() const { return m_threshold; }
    void setLineValue(int threshold);
    // The error-rate page's own widget, kept apart from the base item's.
    QWidget *getWidget() const { return m_chartWidget; }
    void setWidget(QWidget *widget) { m_chartWidget = widget; }

    // Kept between paints: it only grows (or drops to 127 past 253).
    int chartMaximum() const { return m_chartMax; }
    // Room between the cabinet's number and the chart's top, in pixels; the
    // chart's lines are 2 wide.
    static constexpr int NumberGap = 6;

private:
    void updateChartMaximum();
    void drawChart(QPainter *painter) const;

    QList<int> m_values;
    int m_chartMax = 0;
    int m_chartWidth = 0;
    int m_chartHeight = 0;
    int m_originX = 10;
    int m_originY = 0;
    int m_threshold = 0;
    int m_width = 0;
    int m_height = 0;
    QWidget *m_chartWidget = nullptr;
    int m_xDivisions = 5;
    int m_thresholdInset = 2;
};

// Shared drawing of the configuration pages' items: the equipment's image in
// the middle of the cabinet and a red badge with its count.
class SCREENCANVAS_EXPORT ImageBadgeCabinetItem : public CabinetBaseItem
{
    Q_OBJECT
public:
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    ~ImageBadgeCabinetItem() override;

    void setNumber(int number);
    int number() const { return m_number; }

    // Layout results, for the pages' tool tips and for checks.
    QRect imageRect() const { return QRect(m_imageX, m_imageY, m_imageW, m_imageH); }
    QPoint badgeCentre() const { return QPoint(m_badgeX, m_badgeY); }
    int badgeRadius() const { return m_radiusX; }
    bool hasImage() const { return !m_image.isNull(); }
    bool isConfigured() const { return m_configured; }

protected:
    ImageBadgeCabinetItem(CabinetInScreenModelData *cabinet, const char *smallImage, const char *largeImage);
    void setConfigured(bool configured);

private:
    void judgetImgSize();

    const char *m_smallImage;
    const char *m_largeImage;
    QImage m_image;
    int m_imageX = 0, m_imageY = 0, m_imageW = 0, m_imageH = 0;
    int m_badgeX = 0, m_badgeY = 0;
    int m_radiusX = 0, m_radiusY = 0;
    QColor m_badgeColor{249, 64, 64};
    int m_number = 1;
    int m_textX = 0, m_textY = 0;
    int m_textW = 0, m_textH = 0;
    QColor m_textColor{255, 255, 255};
    int m_fontSize = 12;
    bool m_configured = true;
    CabinetInScreenModelData *m_layout = nullptr;
};

class SCREENCANVAS_EXPORT FanCabinetItem : public ImageBadgeCabinetItem
{
    Q_OBJECT
public:
    explicit FanCabinetItem(CabinetInScreenModelData *cabinet);
    int type() const override { return FanCabinetItemType; }
    void setIsConfigFan(bool configured) { setConfigured(configured); }
};

class SCREENCANVAS_EXPORT PowerSupplyCabinetItem : public ImageBadgeCabinetItem
{
    Q_OBJECT
public:
    explicit PowerSupplyCabinetItem(CabinetInScreenModelData *cabinet);
    int type() const override { return PowerSupplyCabinetItemType; }
    void setIsConfigPowerSupply(bool configured) { setConfigured(configured); }
};

class SCREENCANVAS_EXPORT MonitorCardConfigItem : public ImageBadgeCabinetItem
{
    Q_OBJECT
public:
    explicit MonitorCardConfigItem(CabinetInScreenModelData *cabinet);
    int type() const override { return MonitorCardConfigItemType; }
    void setIsConfigMonitorCard(bool configured) { setConfigured(configured); }
};
