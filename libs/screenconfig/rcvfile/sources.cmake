list(APPEND SCREENCONFIG_SOURCES
    rcvfile/scannercardfilemanager.h rcvfile/scannercardfilemanager.cpp
    rcvfile/scannercardfileaccessor.h rcvfile/scannercardfileaccessor.cpp
)
