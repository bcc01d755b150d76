list(APPEND HOSTLINK_SOURCES
    packages/packagebase.h
    packages/packagerequest.h
)
