list(APPEND HOSTLINK_SOURCES
    link/linklog.h link/linklog.cpp
    link/msgthread.h link/msgthread.cpp
    link/linkthreads.h link/linkthreads.cpp
    link/linkcodec.h link/linkcodec.cpp
    link/socketwrite.h link/socketwrite.cpp
    link/linkrecords.h link/linkrecords.cpp
    link/msgsocketclient.h link/msgsocketclient.cpp
    link/iorvserverbaseproxy.h link/iorvserverbaseproxy.cpp
    link/orvservermessageproxy.h link/orvservermessageproxy.cpp
)
