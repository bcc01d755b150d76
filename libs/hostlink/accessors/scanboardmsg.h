/*
 * Defines the record that carries a receiving card's settings both ways: a read fills the values,
 * and a write sends those its send flag selects. Values and flags are independent, so a record
 * that was just read can be altered, flagged and sent back. The apply flags narrow a self-test
 * write further, to the modes that are wanted.
 */
#pragma once

#include "devicerecords.h"
#include "hostlink_export.h"
#include "kivocurrencycommon.h"
#include "kivoenumdefine.h"

#include <QByteArray>
#include <QObject>

// The adjustable parameters of one receiving card, exchanged by value between
// the receiving-card accessor and its callers. A write sets exactly one of
// the send flags.
class HOSTLINK_EXPORT ScanBoardMsg : public QObject
{
    Q_OBJECT
public:
    ScanBoardMsg();
    ScanBoardMsg(const ScanBoardMsg &other);
    ScanBoardMsg &operator=(const ScanBoardMsg &other);
    ~ScanBoardMsg() override;

    // Clears the thirteen send flags; values and apply flags stay.
    void SetDefaultSendValue();

    DeviceBase address;
    quint8 brightness = 0;
    qint8 gamma = 0; // tenths: 28 stands for 2.8
    quint32 colorTemperature = 0;
    // A colour temperature write also takes its red, green and blue values from these three
    // fields.
    quint8 redBrightness = 0;
    quint8 greenBrightness = 0;
    quint8 blueBrightness = 0;
    // A write narrows each gain to eight bits, so the usable range is 0 to 255.
    quint16 redGain = 0;
    quint16 greenGain = 0;
    quint16 blueGain = 0;
    QByteArray gammaTable;
    quint32 boardWidth = 0;
    quint32 boardHeight = 0;
    quint32 modelId = 0;
    qint32 angle = 0;
    qint32 correctionType = 0;
    bool colorRestoreOn = false;
    KivoCurrencyCommon::LowGrayQueryMode lowGrayMode = KivoCurrencyCommon::LowGrayOff;
    KivoCurrencyCommon::GrayRealizeType grayRealizeType = KivoCurrencyCommon::GrayRealize0;
    quint8 grayBits = 0;
    KivoEnumDefine::ChipType chipType = KivoEnumDefine::UnknownChip;
    bool altGammaTable = false;
    bool gammaOptionA = false;
    bool gammaOptionB = false;
    bool sendGlobalBrightness = false;
    bool sendGamma = false;
    bool sendColorTemp = false;
    bool sendRedBrightness = false;
    bool sendGreenBrightness = false;
    bool sendBlueBrightness = false;
    bool sendAllBrightness = false;
    bool sendGain = false;
    bool sendSave = false;
    bool sendSelfTest = false;
    quint8 lockMode = 0;
    // lockMode is sent when this is set; the kill and self-test modes pair with their apply flags
    // in the same way.
    bool applyLockMode = false;
    quint8 killMode = 0;
    bool applyKillMode = false;
    quint8 selfTestMode = 0;
    bool applySelfTestMode = false;
    bool sendMapping = false;
    bool mappingOn = false;
    bool sendBitMode = false;
    bool bitModeOn = false;
    bool sendZedadUzar = false;
    bool zedadUzarOn = false;
    // Key into the accessor's table, which covers -6 to 6.
    qint32 zedadUzarLevel = 0;
    // These six are filled for cards of the model that has cabinet information and stay 0 for
    // others.
    float cabinetWeight = 0;
    qint32 cabinetPower = 0;
    qint32 cabinetVoltage = 0;
    float cabinetWidthPhysical = 0;
    float cabinetHeightPhysical = 0;
    float cabinetPointspace = 0;

private:
    void copyFrom(const ScanBoardMsg &other);
};
