#pragma once

#include "devicecapability.h" // enumVideoSource
#include "controls_export.h"

#include <QMap>
#include <QStringList>

// A video input is kind code x 16 + instance (0 the kind itself, 1 to 4 its
// numbered inputs); 255 means no input.
constexpr enumVideoSource NoVideoSource = enumVideoSource(255);

// Index of each string in a video-source entry.
enum VideoSourceField {
    VideoSourceName = 0,
    VideoSourceNormalImage = 1,
    VideoSourceNoSignalImage = 2,
    VideoSourceSignalImage = 3,
    VideoSourceRedImage = 4,
    VideoSourceHoverImage = 5,
};

// The 65 video inputs the source buttons know: display name and the five
// pictures. A value without an entry gives an empty list.
CONTROLS_EXPORT QMap<enumVideoSource, QStringList> createSourceMap();
