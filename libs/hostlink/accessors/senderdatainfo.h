#pragma once

#include "hostlink_export.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

// The settings of one sending card that the sending-card accessor reads into
// and writes from, plus the flags by which the caller picks a sequence's path.
class HOSTLINK_EXPORT SenderDataInfo : public QObject
{
    Q_OBJECT
public:
    SenderDataInfo();
    SenderDataInfo(const SenderDataInfo &other);
    // Copies every field but merges sourceResolutions into this record's map.
    SenderDataInfo &operator=(const SenderDataInfo &other);
    ~SenderDataInfo() override;

    qint32 inputWidth = 0;
    qint32 inputHeight = 0;
    double refreshRate = 0.0;
    quint8 dvi4KMode = 0;
    qint32 dvi4KWidth = 0;
    qint32 dvi4KHeight = 0;
    QList<QRect> dvi4KWindows;
    quint8 sourceType = 0;
    bool isMutiplySourceLayout = false;
    bool isEachSourceCanSet = false;
    bool sendHDEnable = false;
    bool isZoom = false;
    quint8 scalingMode = 0;
    qint32 inputCutX = 0;
    qint32 inputCutY = 0;
    qint32 inputCutWidth = 0;
    qint32 inputCutHeight = 0;
    qint32 windowX = 0;
    qint32 windowY = 0;
    qint32 windowWidth = 0;
    qint32 windowHeight = 0;
    quint8 audioControlMode = 255;
    quint8 dviSelect = 255;
    quint8 hdEnable = 255;
    quint8 dviMode = 255;
    bool isAdjustColorParam = false;
    qint32 hue = 0;
    qint32 saturation = 0;
    qint32 contrast = 0;
    QString mcuVersion;
    quint8 paramByte76 = 0;
    qint32 dviOffsetX = 0;
    qint32 dviOffsetY = 0;
    qint32 mosaicOrMultiSendersType = 0;
    QMap<int, QSize> sourceResolutions;
    bool readScreenOffset = false;

private:
    void copyValues(const SenderDataInfo &other);
};
