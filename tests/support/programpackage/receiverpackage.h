#pragma once

// A receiving-card program package as a maker ships one: a description whose
// name ends in "Config.xml" and one enciphered MCU program, which the loader
// writes to every receiving card of a port from `address` on, then asks the
// cards to keep it.

#include "cryptrc2.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace ReceiverPackage {

constexpr quint32 ProgramAddress = 0x00100000;
constexpr quint32 SaveAddress = 0x00000100;

// The program bytes the package carries: a pattern that shows where a part
// went astray.
inline QByteArray programBytes(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 13 + i / 251) & 0xFF);
    return bytes;
}

// Writes the package for receiving cards of `moduleId` (hexadecimal text)
// into `folder`.
inline bool write(const QString &folder, const QString &moduleId, const QByteArray &program)
{
    QByteArray stored;
    if (!QDir().mkpath(folder) || !CryptRc2::encryptUnits(program, &stored))
        return false;
    QFile bin(QDir(folder).filePath(QStringLiteral("rcmcu.bin")));
    if (!bin.open(QIODevice::WriteOnly) || bin.write(stored) != stored.size())
        return false;
    const QString xml =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DataPackage>\n"
                       "  <DeviceTypes>Scanner</DeviceTypes>\n  <Version>V2.1</Version>\n"
                       "  <ModuleID>%1</ModuleID>\n  <BeforeStartCmd>\n  </BeforeStartCmd>\n"
                       "  <FileInfo><IsMCUFile>true</IsMCUFile><FileName>rcmcu.bin</FileName>"
                       "<FileLabel>MCU</FileLabel>\n"
                       "    <CommandConfig><CmdName>SendFileData</CmdName><Address>%2</Address>"
                       "<TimeOut>3000</TimeOut></CommandConfig>\n  </FileInfo>\n"
                       "  <EndSendCmd>\n"
                       "    <CommandConfig><CmdName>ScannerMCUSave</CmdName><Data>1</Data><Address>%3</Address>"
                       "<TimeOut>3000</TimeOut></CommandConfig>\n  </EndSendCmd>\n</DataPackage>\n")
            .arg(moduleId)
            .arg(ProgramAddress)
            .arg(SaveAddress);
    QFile description(QDir(folder).filePath(QStringLiteral("rcConfig.xml")));
    return description.open(QIODevice::WriteOnly) && description.write(xml.toUtf8()) >= 0;
}

} // namespace ReceiverPackage
