#pragma once

#include "iorvserverbaseproxy.h"

#include <QByteArray>
#include <QList>

// Answers every read from a byte image (as a card's memory from `base` on;
// bytes past its end read as zero) and refuses writes. Completions are only
// delivered by run(), one after the other, as the link would deliver them.
class FuzzImageProxy : public IOrvServerBaseProxy
{
public:
    FuzzImageProxy(quint32 base, const QByteArray &image);
    ~FuzzImageProxy() override;

    bool SendRequestReadData(PackageRequestReadData *request) override;
    bool SendRequestWriteData(PackageRequestWriteData *) override { return false; }

    // Delivers the queued completions; a chain longer than `limit` reads is
    // cut (and the rest dropped) so that one input cannot run forever.
    void run(int limit = 4096);

private:
    quint32 m_base;
    QByteArray m_image;
    QList<PackageRequestReadData *> m_pending;
};
