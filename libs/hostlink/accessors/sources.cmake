list(APPEND HOSTLINK_SOURCES
    accessors/devicerecords.h
    accessors/resultdata.h accessors/resultdata.cpp
    accessors/hardwareinteractbase.h accessors/hardwareinteractbase.cpp
)
list(APPEND HOSTLINK_SOURCES
    accessors/scanboardmsg.h accessors/scanboardmsg.cpp
    accessors/senderdatainfo.h accessors/senderdatainfo.cpp
)
list(APPEND HOSTLINK_SOURCES
    accessors/accessorslog.h accessors/accessorslog.cpp
    accessors/scanneraccessor.h accessors/scanneraccessor.cpp
)
list(APPEND HOSTLINK_SOURCES
    accessors/sendcardaccessor.h accessors/sendcardaccessor.cpp
)
