list(APPEND SCREENCONFIG_SOURCES
    model/devicecapabilitycollection.h model/devicecapabilitycollection.cpp
    model/screenconfiglog.h model/screenconfiglog.cpp
    model/changestamp.h model/changestamp.cpp
    model/propertyset.h model/propertyset.cpp
    model/devicebaseinfo.h model/devicebaseinfo.cpp
    model/cabinetinfo.h model/cabinetinfo.cpp
    model/screeninfoindevice.h
    model/cabinetbounds.h
    model/commonfunction.h model/commonfunction.cpp
    model/devicedefiner.h model/devicedefiner.cpp
)
