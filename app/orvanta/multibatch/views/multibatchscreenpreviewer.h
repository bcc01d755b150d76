#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QWidget>

class CabinetInfo;
class DeviceBaseInfo;
class QLabel;
class QTimer;

// The process-wide preview settings: area colour, brightness and the
// automatic colour switching with its period.
class Batchscreenpreview
{
public:
    Batchscreenpreview();
    Batchscreenpreview(const Batchscreenpreview &other);
    Batchscreenpreview &operator=(const Batchscreenpreview &) = default;

    static Batchscreenpreview *instance();
    static void deleteScreenpreview();

    Qt::GlobalColor rectAreaBgColor() const { return m_rectAreaBgColor; }
    void setRectAreaBgColor(const Qt::GlobalColor &color) { m_rectAreaBgColor = color; }
    bool isAutoSwitch() const { return m_isAutoSwitch; }
    void setIsAutoSwitch(bool on) { m_isAutoSwitch = on; }
    int isAutoSwitchSecond() const { return m_autoSwitchSecond; }
    void setIsAutoSwitchSecond(int seconds) { m_autoSwitchSecond = seconds; }
    int brightnessValue() const { return m_brightnessValue; }
    void setBrightnessValue(int value) { m_brightnessValue = value; }

    static Batchscreenpreview *m_Batchscreenpreview;

private:
    Qt::GlobalColor m_rectAreaBgColor = Qt::red;
    bool m_isAutoSwitch = false;
    int m_autoSwitchSecond = 3;
    int m_brightnessValue = 127;
};

namespace Orvanta {
namespace MultiBatchUtils {

// A frameless, always-on-top window over the part of the computer's display
// that the sending device shows on the cabinets.
class MultiBatchScreenPreviewerBaseWidget : public QWidget
{
    Q_OBJECT
public:
    MultiBatchScreenPreviewerBaseWidget(const QList<CabinetInfo *> &cabinets,
                                        const QMap<DeviceBaseInfo *, QPoint> &devicePositions, bool extendScreen,
                                        QWidget *parent = nullptr);
    ~MultiBatchScreenPreviewerBaseWidget() override;

    void setExtendScreen(bool on);
    void setListCabinetInfo(const QList<CabinetInfo *> &cabinets);
    void setDevPosInEditZone(const QMap<DeviceBaseInfo *, QPoint> &devicePositions);
    void reAdjustWidgetPosAndSize();
    void calcAdjustWidgetPositionAndSize();

    QColor bgColor() const { return m_bgColor; }
    void setBgColor(const QColor &color);
    QRect adjustRect() const { return m_rectAdjustWidget; }
    QPoint devOffset() const { return QPoint(m_devOffsetX, m_devOffsetY); }

protected:
    void paintEvent(QPaintEvent *event) override;

    // Copies of their own: the screens handed over are freed when the
    // device list changes while the window is open.
    QList<CabinetInfo *> m_listCabinetInfo;
    QMap<DeviceBaseInfo *, QPoint> m_devPosInEditZone;
    QRect m_rectAdjustWidget;
    int m_devOffsetX = 0;
    int m_devOffsetY = 0;
    bool m_isExtendScreen = false;
    QColor m_bgColor{200, 200, 200, 255};

private:
    void takeCabinets(const QList<CabinetInfo *> &cabinets);
    void takeDevicePositions(const QMap<DeviceBaseInfo *, QPoint> &devicePositions);
};

// The colour preview of rectangles, the marking of selected areas, the
// automatic colour cycle and the key-hint label.
class MultiBatchScreenPreviewerWidget : public MultiBatchScreenPreviewerBaseWidget
{
    Q_OBJECT
public:
    MultiBatchScreenPreviewerWidget(const QList<CabinetInfo *> &cabinets,
                                    const QMap<DeviceBaseInfo *, QPoint> &devicePositions, bool extendScreen,
                                    QWidget *parent = nullptr);
    ~MultiBatchScreenPreviewerWidget() override;

    void setSampleAreaRectBgColor(const QList<QRect> &rects);
    void setSelectSampleArea(const QList<QRect> &rects);
    void setIsAutoChangeBgcolor(bool on, int seconds);
    void setBrightnessValue(int value) { m_brightnessValue = value; }
    void setVisibleLabel(bool visible);
    void isMustVisibleLalel(int width, int height);
    QColor getCurrBgColor(Qt::GlobalColor color) const;

    Qt::GlobalColor currentBgColor() const { return m_currBgColor; }
    QList<QRect> sampleAreaRects() const { return m_listSampleAreaRect; }
    int paintMode() const { return m_paintMode; }
    QTimer *switchTimer() const { return m_timer; }
    QLabel *tipLabel() const { return m_tipLabel; }
    bool isLabelEnabled() const { return m_isLabelEnabled; }

public slots:
    void slot_timeOut();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QRect> m_listSampleAreaRect;
    Qt::GlobalColor m_currBgColor = Qt::red;
    int m_brightnessValue = 255;
    // -1 until a mode is chosen: only the background is painted.
    int m_paintMode = -1;
    QList<QRect> m_listSelectSampleArea;
    QTimer *m_timer = nullptr;
    QList<Qt::GlobalColor> m_listBgColor;
    int m_bgColorIndex = 0;
    QLabel *m_tipLabel = nullptr;
    bool m_isLabelEnabled = true;
};

} // namespace MultiBatchUtils
} // namespace Orvanta
