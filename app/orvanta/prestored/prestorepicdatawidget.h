#pragma once

#include "prestored/prestoretypes.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>

class CabinetInfo;
class DeviceBaseInfo;
class QLabel;
class ScreenDataInEditZone;

// The frameless, always-on-top black window over the part of the desktop
// that the current screen occupies in its sending card's picture. It paints
// the chosen picture there, over the whole area or into each cabinet, and
// serves both as the user's preview and as the frame the cards store.
class PrestorePicDataWidget : public QWidget
{
    Q_OBJECT
public:
    explicit PrestorePicDataWidget(QWidget *parent = nullptr);
    ~PrestorePicDataWidget() override;

    void setScreenDataInfo(ScreenDataInEditZone *screen) { m_screen = screen; }
    void setImagePath(const QString &path);
    void setEffectSetting(enumPrestoreEffectSet setting);
    void setEffectSelect(enumPrestoreEffectSelect select);
    enumPrestoreEffectSet effectSetting() const { return m_effectSetting; }
    enumPrestoreEffectSelect effectSelect() const { return m_effectSelect; }
    void showPrestorePreviewWidget(bool show, bool extended);
    bool getIsWidgetShow() const { return m_shown; }
    bool getIsWidgetExtendShow() const { return m_extended; }
    void setIsVisibleLabelText(bool visible);
    bool getIsVisibleLabelText() const { return m_labelWanted; }
    void updateLanguage();

    // Left, top, right, bottom; right = left + width - 1.
    QRect area() const { return m_area; }
    QList<QRect> cabinetRects() const { return m_cabinetRects; }
    QLabel *helpLabel() const { return m_label; }
    bool labelFits() const { return m_labelFits; }
    QImage image() const { return m_image; }

    // Target and source of the centred picture in a W x H box.
    static void centreRects(int boxWidth, int boxHeight, int imageWidth, int imageHeight, QRectF *target,
                            QRectF *source);
    // The area of cabinets placed against their device offset; the 128 x 128
    // square at the origin without cabinets or devices.
    // `offset` keeps its value when no device matches the first cabinet's.
    static QRect calcArea(const QList<CabinetInfo *> &cabinets, const QMap<DeviceBaseInfo *, QPoint> &devicePoints,
                          QPoint *offset, QPoint *least = nullptr);

signals:
    void signal_isHideDataWidget(bool show, bool extended);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void calcAdjustWidgetPositionAndSize();
    void calcCabinetPositionAndSize();
    void paintScreenEffect(QPainter &painter);
    void paintCabinetEffect(QPainter &painter);
    void paintInto(QPainter &painter, const QRect &box);
    QString labelText() const;

    QRect m_area{0, 0, 128, 128};
    QList<QRect> m_cabinetRects;
    QList<CabinetInfo *> m_cabinets;
    ScreenDataInEditZone *m_screen = nullptr;
    bool m_shown = false;
    bool m_extended = false;
    QImage m_image;
    QPixmap m_pixmap;
    enumPrestoreEffectSet m_effectSetting = PrestoreEffectFullScreen;
    enumPrestoreEffectSelect m_effectSelect = PrestoreSelectTile;
    QPoint m_deviceOffset;
    QLabel *m_label = nullptr;
    bool m_labelFits = true;
    bool m_labelWanted = true;
};

// A grey window placed over a screen's area by the same rule, without
// painting of its own.
class ScreenPreviewerWidget : public QWidget
{
    Q_OBJECT
public:
    ScreenPreviewerWidget(const QList<CabinetInfo *> &cabinets, const QMap<DeviceBaseInfo *, QPoint> &devicePoints,
                          bool extended, QWidget *parent = nullptr);

    void setListCabinetInfo(const QList<CabinetInfo *> &cabinets);
    void setDevPosInEditZone(const QMap<DeviceBaseInfo *, QPoint> &devicePoints);
    void setExtendScreen(bool extended);
    QRect area() const { return m_area; }

private:
    void place();

    QList<CabinetInfo *> m_cabinets;
    QMap<DeviceBaseInfo *, QPoint> m_devicePoints;
    bool m_extended = false;
    QRect m_area;
    QPoint m_deviceOffset;
};
