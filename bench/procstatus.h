#pragma once

// The benchmarks' memory readings from /proc/self/status.

#include <QByteArray>
#include <QFile>
#include <QString>

// A field of /proc/self/status given in KiB ("VmRSS", the resident memory;
// "VmHWM", its peak so far); -1 when it cannot be read.
inline long procStatusKiB(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = field + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLong();
    }
    return -1;
}
