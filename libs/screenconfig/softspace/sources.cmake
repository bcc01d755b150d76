list(APPEND SCREENCONFIG_SOURCES
    softspace/isoftspaceoperbase.h softspace/isoftspaceoperbase.cpp
    softspace/softspacebytes.h softspace/softspacebytes.cpp
    softspace/lzmacodec.h softspace/lzmacodec.cpp
    softspace/newsoftspacebasicoper.h softspace/newsoftspacebasicoper.cpp
    softspace/softspacejson.h softspace/softspacejson.cpp
    softspace/newsoftspaceoper.h softspace/newsoftspaceoper.cpp
    softspace/hardwarescreenconfigoper.h softspace/hardwarescreenconfigoper.cpp
    softspace/oldsoftspaceoper.h softspace/oldsoftspaceoper.cpp
    softspace/softspaceoper.h softspace/softspaceoper.cpp
)
