#pragma once

#include <QtGlobal>

// The primaries of an LED pixel. Values fixed by files and signals that other
// programs read: 0 red, 1 green, 2 blue; 3 means "none" where a primary is
// reported and "all three" where a test is asked about one.
namespace baseCommon {
enum LEDColorType : qint32 {
    LEDRed = 0,
    LEDGreen = 1,
    LEDBlue = 2,
    LEDAllColor = 3
};
} // namespace baseCommon
