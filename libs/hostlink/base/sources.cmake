list(APPEND HOSTLINK_SOURCES
    base/kivoenumdefine.h base/kivoenumdefine.cpp
    base/myevent.h base/myevent.cpp
    base/videocontroldataconversion.h base/videocontroldataconversion.cpp
    base/kivocurrencycommon.h base/kivocurrencycommon.cpp
)
