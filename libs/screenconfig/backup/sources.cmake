list(APPEND SCREENCONFIG_SOURCES
    backup/oldsoftspacebackoper.h backup/oldsoftspacebackoper.cpp
    backup/reduconfigaccessor.h backup/reduconfigaccessor.cpp
    backup/hwdevicebkdataaccessor.h backup/hwdevicebkdataaccessor.cpp
)
