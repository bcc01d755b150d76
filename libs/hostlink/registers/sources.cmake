list(APPEND HOSTLINK_SOURCES
    registers/tgprotocolparser.h
    registers/tgrequest_p.h registers/tgrequest.cpp
    registers/tgprotocolparser_common.cpp
    registers/tgprotocolparser_videocontrol.cpp
    registers/tgprotocolparser_program.cpp
    registers/tgprotocolparser_screen.cpp
    registers/tgprotocolparser_receiver.cpp
    registers/tgprotocolparser_senderinput.cpp
    registers/tgprotocolparser_distribution.cpp
)
