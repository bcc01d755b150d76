#pragma once

#include <QUuid>

// One screen on one device: the screen's identifier, the width and height of
// its cabinet zone, and its offset inside the device (the input source).
struct ScreenInfoInDevice
{
    QUuid screenId;
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
};
