#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QRect>
#include <QString>

// Colour settings of one receiving card as last read or written.
struct ColorParam
{
    quint8 globalBrightness = 0;
    quint8 gamma = 0; // tenths: 28 stands for 2.8
    qint32 colorTemperature = 0;
    quint8 redBrightness = 0;
    quint8 greenBrightness = 0;
    quint8 blueBrightness = 0;
    quint16 redGain = 0;
    quint16 greenGain = 0;
    quint16 blueGain = 0;
    QByteArray gammaTable;
    qint32 chipType = 0;
    qint32 correctionType = 0;
    bool colorGamutSwitch = false;
    // The gamut preset last sent with the switch on; empty when not known,
    // as after a read from the card, which reports the switch only.
    QString colorGamutPreset;
};

// Settings of one video source of a sending card.
class VideoSourceParam : public QObject
{
    Q_OBJECT
public:
    VideoSourceParam();
    VideoSourceParam(const VideoSourceParam &other);
    VideoSourceParam &operator=(const VideoSourceParam &other);
    ~VideoSourceParam() override;

    // The source size: the smallest key of m_resolutions for EDID mode 168,
    // else width by height.
    QSize sourceSize() const;

    bool m_scaleEnabled = false;
    bool m_autoFullScreen = false;
    QRect m_inputCut;     // inclusive: right = x + width - 1
    QRect m_outputWindow;
    qint32 m_contrast = 0;
    qint32 m_hue = 0;
    qint32 m_saturation = 0;
    qint32 m_edidMode = 0;
    qint32 m_refreshRate = 0;
    qint32 m_hdMode = 0;
    qint32 m_width = 1920;
    qint32 m_height = 1080;
    QList<QRect> m_timings;
    QMap<int, QPair<int, int>> m_resolutions;

private:
    void copyFrom(const VideoSourceParam &other);
};

// Input settings of one sending card.
struct InputParam
{
    qint16 dviOffsetX = 0;
    qint16 dviOffsetY = 0;
    qint32 audioSource = 0;
    qint32 manualSource = 0;
    qint32 currentSource = 0;
    QMap<int, VideoSourceParam> sources;
};

// The cabinet behind one receiving card, as the card reports it.
struct CabinetParam
{
    qint32 width = -1;
    qint32 height = -1;
    qint32 portIndex = -1;
    qint32 senderIndex = -1;
    qint32 scannerIndex = -1;
    qint32 scannerModelId = 0;
    qint32 scannerAngle = 0;
    float weight = 0;
    qint32 power = 0;
    qint32 voltage = 0;
    float uiSize = 0;
    float uiHeightSize = 0;
    float pixelPitch = 0;
};

// One cabinet size on one output port and how many cards report it.
struct CabinetsGroup
{
    qint32 width = 0;
    qint32 height = 0;
    qint32 count = 0;
};

// Everything read back from one online sending device and its receiving cards.
class DevicePropertyData : public QObject
{
    Q_OBJECT
public:
    DevicePropertyData();
    DevicePropertyData(const DevicePropertyData &other);
    DevicePropertyData &operator=(const DevicePropertyData &other);
    ~DevicePropertyData() override;

    // Groups the cabinets of every port by size; false, with result untouched,
    // when no cabinet was reported.
    bool GetCabinet(QMap<int, QList<CabinetsGroup>> *result) const;
    // Counts one card into groups; true when a group of its size existed.
    static bool IsExistIdenticallyCabinet(QList<CabinetsGroup> *groups, const CabinetParam &card);

    bool m_readSuccess = true;
    bool m_coaxialFlag = false;
    bool m_enable8BitLoad = true;
    QString m_key;
    QString m_mcuVersion;
    qint32 m_outputMode = -1;
    qint32 m_outputModeValue = 0;
    QMap<QString, ColorParam> m_colorParams;
    InputParam m_inputParam;
    QMap<int, QList<CabinetParam>> m_cabinetParams;

private:
    void copyFrom(const DevicePropertyData &other);
};
