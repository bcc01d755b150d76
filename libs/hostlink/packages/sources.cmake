list(APPEND HOSTLINK_SOURCES
    packages/packagebase.h packages/packagebase.cpp
    packages/completionwanted.h
    packages/packagerequest.h packages/packagerequest.cpp
)
