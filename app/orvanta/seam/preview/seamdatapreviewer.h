/*
 * Declares the link between a borrowed data model, which may be null, and the output window it
 * owns. The geometry has to be worked out before its getters mean anything; the constructor does
 * so once and show does it again. Model notifications come in through the slots and leave through
 * the signals the window listens to.
 */
#pragma once

#include "seam/data/adjustrectzone.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>

class SeamAdjustDataModel;
class SeamDataWidget;

// Binds one screen's seam data model to its output window: works out where
// the window lies over the sending card's video input, shows, hides and
// re-places it, and relays the model's notifications to it through the
// zone-update switch and the high mode.
class SeamDataPreviewer : public QObject
{
    Q_OBJECT
public:
    explicit SeamDataPreviewer(SeamAdjustDataModel *model);
    ~SeamDataPreviewer() override;

    void calcAdjustWidgetPositionAndSize();
    // Points at a member, so it holds as long as this object lives, and its contents change with
    // the next calculation.
    const QRect *getAdjustWidgetPositionAndSize() const { return &m_windowRect; }
    // Smallest cabinet x and y in screen coordinates; taking it off a screen position gives a
    // position in the window.
    QPoint GetDVIOffset() const { return m_cabinetOrigin; }
    QPoint devicePosition() const { return m_devicePos; }
    SeamAdjustDataModel *dataModel() const { return m_model; }

    void connectSeamDataSignal();
    // Has to run before setSeamDataModel, while m_model is still the old model.
    void disDataModelConnect();
    void setSeamDataModel(SeamAdjustDataModel *model);

    void show(bool show, bool extendScreen);
    bool getBShow() const { return m_bShow; }
    bool getBExtendScreen() const { return m_bExtendScreen; }
    void moveSeamScreenWidget();

    void notifyShowCabinetNumber(bool show);
    void setEnableShowRectZoneNumber(bool on);
    bool getEnableShowRectZoneNumber() const { return m_bShowRectZoneNumber; }
    void setEnableRectZoneUpdated(bool on);
    bool getEnableRectZoneUpdated() const { return m_bRectZoneUpdated; }
    // The zone argument is not used; every zone of the model with target lines is announced.
    void notifyAllSetTargetRectZone(AdjustRectZone *zone, SeamAdjustDataInLine::SeamType seam, int startIndex,
                                    int endIndex);
    bool resetAllSelectedRectZone();
    bool resetAllSeamData();
    bool resetAllRectZoneData();

    void setSeamPalette(Qt::GlobalColor colour);
    void setBrightnessValue(int value);
    void setVisibleLabel(bool visible);
    bool getVisibleLabel() const;
    void setBIsHighMode(bool on) { m_bHighMode = on; }
    bool getBIsHighMode() const { return m_bHighMode; }
    SeamDataWidget *getSeamDataWidget() const { return m_pSeamDataWidget; }
    void updateLanguage();

    // The width of the primary screen's available area.
    static int primaryAvailableWidth();

    // Split rows and columns of the panel mode, written by the seam window.
    int m_nRowCount = 0;
    // From 5 rows or columns on, the window draws its zone numbers in a font 5 pixels high.
    int m_nColCount = 0;

signals:
    // Sent with this object as sender, whereas the three zone list signals further down carry the
    // model's own argument.
    void signal_adjustDataChanged(QObject *sender, AdjustRectZone *rectZone);
    void signal_seamSetTarget(QObject *sender, AdjustRectZone *rectZone, SeamAdjustDataInLine::SeamType seam,
                              int startIndex, int endIndex);
    void signal_seamCancelTarget(QObject *sender, AdjustRectZone *rectZone, SeamAdjustDataInLine::SeamType seam,
                                 int startIndex, int endIndex);
    void signal_showAdjustRectZoneNumber(QObject *sender, AdjustRectZone *rectZone, bool isShow);
    void signal_rectZoneRemoved(QObject *sender, AdjustRectZone *rectZone);
    void signal_RectZoneAdded(QObject *sender, QList<AdjustRectZone *> zones);
    void signal_rectZoneRemovedAll(QObject *sender);

public slots:
    void slot_adjustDataChanged(QObject *sender, AdjustRectZone *rectZone);
    void slot_seamSetTarget(QObject *sender, AdjustRectZone *rectZone, SeamAdjustDataInLine::SeamType seam,
                            int startIndex, int endIndex);
    void slot_seamCancelTarget(QObject *sender, AdjustRectZone *rectZone, SeamAdjustDataInLine::SeamType seam,
                               int startIndex, int endIndex);
    void slot_seamCancelAllTarget(QObject *sender);
    void slot_resetAllSeamData(QObject *sender);
    void slot_clearText();

private:
    SeamDataWidget *m_pSeamDataWidget = nullptr;
    // Not owned; the destructor leaves it alone.
    SeamAdjustDataModel *m_model = nullptr;
    // Keeps its last value when no device matches the first cabinet.
    QPoint m_devicePos;
    QPoint m_cabinetOrigin;
    // Window position and size relative to the device, before any shift for an extended screen.
    QRect m_windowRect;
    // Gates setting and cancelling targets, but not cancelling all of them.
    bool m_bRectZoneUpdated = false;
    bool m_bShowRectZoneNumber = false;
    // While set, value changes are not passed on.
    bool m_bHighMode = false;
    bool m_bShow = true;
    bool m_bExtendScreen = false;
};
