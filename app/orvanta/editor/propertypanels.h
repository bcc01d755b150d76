#pragma once

#include "cabinetinfo.h"
#include "editortypes.h"

#include <QColor>
#include <QPointF>
#include <QString>

// What the screen editor asks of the right-hand property panels. The panels
// implement these and hand themselves to PropertyBinding; the panels' own
// edit signals go to PropertyBinding's slots. Every operation has a harmless
// default so that a panel can grow into it.

// The cabinet panel: cabinet information, group information, test display
// and advanced receiving-card frames.
class CabinetPropertyPanel
{
public:
    virtual ~CabinetPropertyPanel() = default;

    enum Frame { CabinetFrame, GroupFrame, TestDisplayFrame, AdvancedFrame };
    virtual void setFrameVisible(Frame, bool) {}
    virtual bool isFrameVisible(Frame) const { return false; }
    virtual int frameHeight(Frame) const { return 0; }

    virtual void setSuportQS16(bool) {}
    virtual void setMappingPositionEnabled(bool) {}
    virtual void setCabinetXEnabled(bool) {}
    virtual void setCabinetYEnabled(bool) {}
    virtual void setPostionSpinBoxVisible(bool) {}
    virtual void setMappingPosX(const QString &) {}
    virtual void setMappingPosY(const QString &) {}
    virtual int getMappingPostionXValue() const { return 0; }
    virtual int getMappingPostionYValue() const { return 0; }
    virtual void setCabinetRotationControlShow(bool) {}
    virtual void setMakerName(const QString &) {}
    virtual void setCabinetType(const QString &) {}
    virtual void setCabinetInfo(int /*count*/, const QString & /*factory*/, const QString & /*name*/,
                                float /*weight*/, int /*power*/, int /*voltage*/, int /*pixelWidth*/,
                                int /*pixelHeight*/, float /*width*/, float /*height*/, float /*pitch*/)
    {
    }
    virtual void setDeviceInfo(const QString &) {}
    virtual void setDevicePortName(const QString &) {}
    virtual void setConnectedInfo(int /*device*/, int /*port*/, int /*connect*/) {}
    virtual bool isSelectCabinetsMultiple() const { return false; }
    virtual void setLineEditAngleValue(const QString &) {}
    virtual void setPostionX(int) {}
    virtual void setPostionY(int) {}
    virtual int postionX() const { return 0; }
    virtual int postionY() const { return 0; }
    virtual void setXToFocus() {}
    virtual void setYToFocus() {}
    virtual void setSpinBoxPositionAngle(int) {}
    virtual void setScannerRotationControlShow(bool) {}
    virtual void setIsScannerSupportRotation(bool) {}
    virtual void setCabinetRotationCenterPos(const QPointF &) {}
    // The receiving-card information of the one selected cabinet, as last
    // read from its card (empty: never read).
    virtual void setCardInformation(const QList<ScannerBoardFirmwareInfo> & /*firmware*/, const QString & /*serial*/)
    {
    }

    // Groups.
    virtual void setSpinBoxGroupPositionX(int) {}
    virtual void setSpinBoxGroupPositionY(int) {}
    virtual void setSpinBoxGroupCenterPosX(double) {}
    virtual void setSpinBoxGroupCenterPosY(double) {}
    virtual void setDoubleSpinBoxGroupAngle(int) {}
    virtual void setEditGroupName(const QString &) {}
    virtual void setGroupColor(const QColor &) {}
    virtual void HidePartGroupProperty(bool) {}
    virtual void visibleSpinBoxGroupPositionX(bool) {}
    virtual void visibleSpinBoxGroupPositionY(bool) {}
    virtual void visibleSpinBoxGroupCenterPosX(bool) {}
    virtual void visibleSpinBoxGroupCenterPosY(bool) {}
    virtual void setIsSelectGroupMultiple(bool) {}
    virtual bool isSelectGroupMultiple() const { return false; }
    virtual void setFocusGroupX() {}
    virtual void setFocusGroupY() {}
};

// The canvas panel: screen name, grid and lock.
class CanvasPropertyPanel
{
public:
    virtual ~CanvasPropertyPanel() = default;
    virtual void setVisible(bool) {}
    virtual bool isVisible() const { return false; }
    virtual int height() const { return 0; }
    virtual void setCurrScreenName(const QString &) {}
    virtual void clearScreenNameFucos() {}
    virtual void setGridColor(const QColor &) {}
    virtual void setGridWidthValue(int) {}
    virtual void setGridHeightValue(int) {}
    virtual void setDisabledCanvas(bool) {}
};
