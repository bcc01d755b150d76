list(APPEND HOSTLINK_SOURCES
    packages/packagebase.h packages/packagebase.cpp
    packages/packagerequest.h packages/packagerequest.cpp
)
