#pragma once

#include <QCoreApplication>
#include <QHostAddress>

// A loopback address of this test process alone, so that simulated
// controllers on the fixed port 5200 never meet those of other runs.
inline QHostAddress uniqueLoopback(int index = 0)
{
    // Index and process id take separate bits: neighbouring pids must never
    // land on each other's addresses.
    const quint32 pid = quint32(QCoreApplication::applicationPid());
    const quint32 a = 16 + quint32(index & 7) * 29 + ((pid >> 16) % 29);
    const quint32 b = (pid >> 8) & 0xFF;
    const quint32 c = pid & 0xFF;
    return QHostAddress((127u << 24) | (a << 16) | (b << 8) | c);
}
