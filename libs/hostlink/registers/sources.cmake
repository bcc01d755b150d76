list(APPEND HOSTLINK_SOURCES
    registers/tgprotocolparser.h
    registers/tgrequest_p.h registers/tgrequest.cpp registers/tgdecode_p.h
    registers/tgprotocolparser_common.cpp
    registers/tgprotocolparser_videocontrol.cpp
    registers/tgprotocolparser_program.cpp
    registers/tgprotocolparser_screen.cpp
    registers/tgprotocolparser_receiver.cpp
    registers/tgprotocolparser_senderinput.cpp
    registers/tgprotocolparser_distribution.cpp
    registers/tgprotocolparser_software.cpp
    registers/tgprotocolparser_redundancy.cpp
    registers/tgprotocolparser_input2.cpp
    registers/tgprotocolparser_receiver2.cpp
    registers/tgprotocolparser_videoprocessor.cpp
)
