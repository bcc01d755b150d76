/*
 * Copies a receiving card's parameter record and resets its send flags. Both copy operations go
 * through copyFrom, which lets the record be passed by value although its QObject base cannot be
 * copied. Before a write the accessor takes such a copy, clears the flags in it and sets the one
 * it wants.
 */
#include "scanboardmsg.h"

ScanBoardMsg::ScanBoardMsg() = default;

// The base is built afresh, so a copy has no parent, object name or connections from the original;
// the parameter fields alone carry over.
ScanBoardMsg::ScanBoardMsg(const ScanBoardMsg &other)
    : QObject()
{
    copyFrom(other);
}

ScanBoardMsg &ScanBoardMsg::operator=(const ScanBoardMsg &other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

ScanBoardMsg::~ScanBoardMsg() = default;

// The apply flags must survive this reset: SendSelfTestCmd clears the send flags first, and the
// self-test write then looks at the apply flags to pick its requests.
void ScanBoardMsg::SetDefaultSendValue()
{
    sendGlobalBrightness = false;
    sendGamma = false;
    sendColorTemp = false;
    sendRedBrightness = false;
    sendGreenBrightness = false;
    sendBlueBrightness = false;
    sendAllBrightness = false;
    sendGain = false;
    sendSave = false;
    sendSelfTest = false;
    sendMapping = false;
    sendBitMode = false;
    sendZedadUzar = false;
}

// A field missing from this list would silently keep its default in a new copy and its old value
// after an assignment, so a new member of the record has to be added here too.
void ScanBoardMsg::copyFrom(const ScanBoardMsg &other)
{
    address = other.address;
    brightness = other.brightness;
    gamma = other.gamma;
    colorTemperature = other.colorTemperature;
    redBrightness = other.redBrightness;
    greenBrightness = other.greenBrightness;
    blueBrightness = other.blueBrightness;
    redGain = other.redGain;
    greenGain = other.greenGain;
    blueGain = other.blueGain;
    // QByteArray shares its data until one side changes it, so copying costs little even for a
    // long table.
    gammaTable = other.gammaTable;
    boardWidth = other.boardWidth;
    boardHeight = other.boardHeight;
    modelId = other.modelId;
    angle = other.angle;
    correctionType = other.correctionType;
    colorRestoreOn = other.colorRestoreOn;
    lowGrayMode = other.lowGrayMode;
    grayRealizeType = other.grayRealizeType;
    grayBits = other.grayBits;
    chipType = other.chipType;
    altGammaTable = other.altGammaTable;
    gammaOptionA = other.gammaOptionA;
    gammaOptionB = other.gammaOptionB;
    sendGlobalBrightness = other.sendGlobalBrightness;
    sendGamma = other.sendGamma;
    sendColorTemp = other.sendColorTemp;
    sendRedBrightness = other.sendRedBrightness;
    sendGreenBrightness = other.sendGreenBrightness;
    sendBlueBrightness = other.sendBlueBrightness;
    sendAllBrightness = other.sendAllBrightness;
    sendGain = other.sendGain;
    sendSave = other.sendSave;
    sendSelfTest = other.sendSelfTest;
    lockMode = other.lockMode;
    applyLockMode = other.applyLockMode;
    killMode = other.killMode;
    applyKillMode = other.applyKillMode;
    selfTestMode = other.selfTestMode;
    applySelfTestMode = other.applySelfTestMode;
    sendMapping = other.sendMapping;
    mappingOn = other.mappingOn;
    sendBitMode = other.sendBitMode;
    bitModeOn = other.bitModeOn;
    sendZedadUzar = other.sendZedadUzar;
    zedadUzarOn = other.zedadUzarOn;
    zedadUzarLevel = other.zedadUzarLevel;
    cabinetWeight = other.cabinetWeight;
    cabinetPower = other.cabinetPower;
    cabinetVoltage = other.cabinetVoltage;
    cabinetWidthPhysical = other.cabinetWidthPhysical;
    cabinetHeightPhysical = other.cabinetHeightPhysical;
    cabinetPointspace = other.cabinetPointspace;
}
