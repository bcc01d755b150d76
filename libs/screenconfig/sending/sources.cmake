list(APPEND SCREENCONFIG_SOURCES
    # conversion and receiving-card regrouping
    sending/screendataconvertor.h sending/screendataconvertor.cpp
    sending/cabinetsreassemble.h sending/cabinetsreassemble.cpp
    # register sequence and change detection
    sending/sentcabinet.h sending/sentcabinet.cpp
    sending/changecabinetmanager.h sending/changecabinetmanager.cpp
    sending/screendatasender.h sending/screendatasender.cpp
    # multi-device runs: result collection and screen data
    sending/hwaccessorresdata.h sending/hwaccessorresdata.cpp
    sending/hwscreendataaccessor.h sending/hwscreendataaccessor.cpp
)
