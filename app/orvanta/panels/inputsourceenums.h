#pragma once

#include "adapter/devicedataadapter.h"
#include "devicecapability.h"

// Arrangement of a spliced source: rows "X" columns; the values are what the
// device receives, not indexes.
enum enumSpliceType : int {
    SpliceType_2X2 = 0,
    SpliceType_4X1 = 1,
    SpliceType_1X4 = 2,
    SpliceType_2X1 = 3,
    SpliceType_1X2 = 4,
    SpliceType_1X3 = 5,
    SpliceType_3X1 = 6,
    SpliceType_Unknow = 255,
};

// Bit depth of a source as the device codes it.
enum enumDataBit : int {
    DataBit_8 = 5,
    DataBit_12 = 120,
};

// The audio sources the panels offer (the adapter's enumAudioSource values).
constexpr enumAudioSource AudioSource_HDMI = enumAudioSource(0);
constexpr enumAudioSource AudioSource_External = enumAudioSource(1);
