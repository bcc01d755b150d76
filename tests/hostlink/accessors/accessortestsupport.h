#pragma once

#include "fakelinkproxy.h"
#include "hardwareinteractbase.h"

#include <QList>
#include <QSharedPointer>
#include <QSignalSpy>

// Takes the result records a spy on OnNotifyCompletedEvent caught; the test owns them.
inline QList<QSharedPointer<ResultDataOfDevice>> takeResults(QSignalSpy &spy)
{
    QList<QSharedPointer<ResultDataOfDevice>> out;
    for (const QList<QVariant> &args : qAsConst(spy)) {
        auto *base = args.at(0).value<ResultDataBase *>();
        auto *device = qobject_cast<ResultDataOfDevice *>(base);
        if (!device)
            delete base;
        else
            out << QSharedPointer<ResultDataOfDevice>(device);
    }
    spy.clear();
    return out;
}

inline QList<FakeRequest> requestsTagged(const FakeLinkProxy &proxy, const QString &tag)
{
    QList<FakeRequest> out;
    const QList<FakeRequest> all = proxy.requests();
    for (const FakeRequest &r : all) {
        if (r.tag == tag)
            out << r;
    }
    return out;
}

inline QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}
