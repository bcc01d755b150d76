#pragma once

#include <QCoreApplication>
#include <QHostAddress>

// A loopback address of this test process alone, so that simulated
// controllers on the fixed port 5200 never meet those of other runs.
inline QHostAddress uniqueLoopback(int index = 0)
{
    const quint32 pid = quint32(QCoreApplication::applicationPid());
    quint32 a = 10 + ((pid >> 16) % 200);
    quint32 b = (pid >> 8) & 0xFF;
    quint32 c = (pid & 0xFF) ^ quint32(index);
    if (c == 0 || c == 255)
        c = 1 + quint32(index);
    return QHostAddress((127u << 24) | (a << 16) | (b << 8) | c);
}
