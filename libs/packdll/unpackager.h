#pragma once

#include "commpackage.h"
#include "packdll_export.h"

#include <QObject>

// Finds, measures and parses whole frames in a byte stream. Stateless: the
// bytes belong to the comm processor.
class PACKDLL_EXPORT UnPackager : public QObject
{
    Q_OBJECT
public:
    // Results of GetIntactDatagram.
    enum Result { Intact = 0, NeedMore = 1, NoFrame = 3 };

    explicit UnPackager(QObject *parent = nullptr) : QObject(parent) {}
    ~UnPackager() override;

    // A new frame object owned by the caller.
    virtual CommPackageBase *UnPackage(const QByteArray &bytes, int start, int frameLength);
    // The same, for the answer awaited by `waiting` (may be null): a reply
    // may be parsed into one that request kept.
    virtual CommPackageBase *UnPackageFor(CommPackageRequestBase *waiting, const QByteArray &bytes, int start,
                                          int frameLength);
    virtual int GetIntactDatagram(const QByteArray &bytes, int *position, int length, void *hint,
                                  int *frameLength);
};

class PACKDLL_EXPORT UnPackagerThirdGeneration : public UnPackager
{
    Q_OBJECT
public:
    explicit UnPackagerThirdGeneration(QObject *parent = nullptr) : UnPackager(parent) {}
    ~UnPackagerThirdGeneration() override;

    CommPackageBase *UnPackage(const QByteArray &bytes, int start, int frameLength) override;
    CommPackageBase *UnPackageFor(CommPackageRequestBase *waiting, const QByteArray &bytes, int start,
                                  int frameLength) override;
    int GetIntactDatagram(const QByteArray &bytes, int *position, int length, void *hint,
                          int *frameLength) override;

private:
    CommPackageRequestThirdGeneration m_request;
    CommPackageReplyThirdGeneration m_reply;
};
