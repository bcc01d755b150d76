#include "serialportcatalog.h"

#include <QSerialPortInfo>

QStringList SerialPortCatalog::extraPorts()
{
    QStringList ports;
    const QString text = qEnvironmentVariable(ExtraPortsVariable);
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const QString path = part.trimmed();
        if (!path.isEmpty() && !ports.contains(path))
            ports.append(path);
    }
    return ports;
}

bool SerialPortCatalog::isCandidateName(const QString &portName)
{
#if defined(Q_OS_MACOS)
    return portName.contains(QLatin1String("USBtoUART"));
#else
    return portName.startsWith(QLatin1String("ttyUSB")) || portName.startsWith(QLatin1String("ttyACM"));
#endif
}

bool SerialPortCatalog::isListedName(const QString &portName)
{
#if defined(Q_OS_MACOS)
    return portName.left(3) == QLatin1String("cu.");
#else
    Q_UNUSED(portName)
    return true;
#endif
}

QStringList SerialPortCatalog::candidatePorts()
{
    QStringList ports;
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos) {
        if (isCandidateName(info.portName()))
            ports.append(info.portName());
    }
    const QStringList extra = extraPorts();
    for (const QString &path : extra) {
        if (!ports.contains(path))
            ports.append(path);
    }
    return ports;
}
