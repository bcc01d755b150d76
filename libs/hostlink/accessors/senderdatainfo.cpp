/*
 * Gives the settings record value semantics, which QObject itself forbids. Construction and
 * assignment share copyValues and differ only in how they treat the source resolutions.
 */
#include "senderdatainfo.h"

SenderDataInfo::SenderDataInfo() = default;

// Starts a fresh QObject base, so parent, object name and connections are not taken over. The map
// is copied whole, as a new record has nothing to merge.
SenderDataInfo::SenderDataInfo(const SenderDataInfo &other)
    : QObject()
{
    copyValues(other);
    sourceResolutions = other.sourceResolutions;
}

SenderDataInfo &SenderDataInfo::operator=(const SenderDataInfo &other)
{
    // Without this check the loop below would insert into the very map it walks.
    if (this == &other)
        return *this;
    copyValues(other);
    // Equal keys take the other record's size: 0:A, 1:B assigned from 1:C becomes 0:A, 1:C.
    for (auto it = other.sourceResolutions.cbegin(); it != other.sourceResolutions.cend(); ++it)
        sourceResolutions.insert(it.key(), it.value());
    return *this;
}

SenderDataInfo::~SenderDataInfo() = default;

// A field added to the class must be added here too, or copies silently keep its old or default
// value.
void SenderDataInfo::copyValues(const SenderDataInfo &other)
{
    inputWidth = other.inputWidth;
    inputHeight = other.inputHeight;
    refreshRate = other.refreshRate;
    dvi4KMode = other.dvi4KMode;
    dvi4KWidth = other.dvi4KWidth;
    dvi4KHeight = other.dvi4KHeight;
    dvi4KWindows = other.dvi4KWindows;
    sourceType = other.sourceType;
    isMutiplySourceLayout = other.isMutiplySourceLayout;
    isEachSourceCanSet = other.isEachSourceCanSet;
    sendHDEnable = other.sendHDEnable;
    isZoom = other.isZoom;
    scalingMode = other.scalingMode;
    inputCutX = other.inputCutX;
    inputCutY = other.inputCutY;
    inputCutWidth = other.inputCutWidth;
    inputCutHeight = other.inputCutHeight;
    windowX = other.windowX;
    windowY = other.windowY;
    windowWidth = other.windowWidth;
    windowHeight = other.windowHeight;
    audioControlMode = other.audioControlMode;
    dviSelect = other.dviSelect;
    hdEnable = other.hdEnable;
    dviMode = other.dviMode;
    isAdjustColorParam = other.isAdjustColorParam;
    hue = other.hue;
    saturation = other.saturation;
    contrast = other.contrast;
    mcuVersion = other.mcuVersion;
    paramByte76 = other.paramByte76;
    dviOffsetX = other.dviOffsetX;
    dviOffsetY = other.dviOffsetY;
    mosaicOrMultiSendersType = other.mosaicOrMultiSendersType;
    readScreenOffset = other.readScreenOffset;
}
