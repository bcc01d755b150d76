list(APPEND HOSTLINK_SOURCES
    accessors/devicerecords.h
    accessors/resultdata.h accessors/resultdata.cpp
    accessors/hardwareinteractbase.h accessors/hardwareinteractbase.cpp
)
