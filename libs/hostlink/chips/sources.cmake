list(APPEND HOSTLINK_SOURCES
    chips/chipregistorconfigbase.h chips/chipregistorconfigbase.cpp
    chips/chiplayouts_p.h chips/chiplayouts.cpp
    chips/chiplayoutregistorconfig.h chips/chiplayoutregistorconfig.cpp
    chips/chipregistorconfigs.h chips/chipregistorconfigs.cpp
    chips/chipslog.h chips/chipslog.cpp
    chips/gaincaculatoraccessor.h chips/gaincaculatoraccessor.cpp
)
