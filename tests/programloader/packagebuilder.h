/*
 * A test fills TestCommand and TestFile with the fields it cares about, packageXml() turns them
 * into the description text and writeText() stores it. writeProgram() passes program bytes, for
 * instance from patternBytes(), through CryptRc2 before storing them. Nothing here ties the two
 * together: the caller chooses the file name in each. Values go into the XML unescaped, so they
 * must not contain markup characters.
 */
#pragma once

// Builds program packages for the tests: a description file and enciphered
// program files.

#include "cryptrc2.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

struct TestCommand
{
    QString name;
    QString data;
    int address = 0;
    int waitTime = 0;
    int timeOut = 0;
    int executeTimes = 0;
    int specialPackId = 0;
    bool isCommon = false;

    QString xml(const QString &indent = QStringLiteral("    ")) const
    {
        // The first arg() call fills %1 to %3 in one pass; each later call fills the lowest marker
        // left, so their order must follow %4 to %8. A percent sign with a digit in the name or
        // data would be taken for a marker by those later calls.
        return indent + QStringLiteral("<CommandConfig><CmdName>%1</CmdName><Data>%2</Data>"
                                       "<IsCommonCmd>%3</IsCommonCmd><Address>%4</Address><WaitTime>%5</WaitTime>"
                                       "<TimeOut>%6</TimeOut><ExecuteTimes>%7</ExecuteTimes>"
                                       "<SpecialPackID>%8</SpecialPackID></CommandConfig>\n")
                            .arg(name, data, isCommon ? QStringLiteral("true") : QStringLiteral("false"))
                            .arg(address)
                            .arg(waitTime)
                            .arg(timeOut)
                            .arg(executeTimes)
                            .arg(specialPackId);
    }
};

// By default an MCU file, sent without broadcast and with no commands of its own.
struct TestFile
{
    QString fileName;
    QString label = QStringLiteral("MCU");
    bool isMcu = true;
    bool broadcast = false;
    bool noIncrease = false;
    QList<TestCommand> commands;
};

inline QString commandsXml(const QList<TestCommand> &commands)
{
    QString text;
    for (const TestCommand &c : commands)
        text += c.xml();
    return text;
}

// Sections come in a fixed order: the start commands, one FileInfo per file in list order with its
// commands inside, then the end commands. Empty command lists still give their enclosing elements.
inline QString packageXml(const QString &deviceTypes, const QString &moduleId, const QList<TestCommand> &before,
                          const QList<TestFile> &files, const QList<TestCommand> &end)
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DataPackage>\n"
                                  "  <DeviceTypes>%1</DeviceTypes>\n  <Version>V1.2</Version>\n"
                                  "  <ModuleID>%2</ModuleID>\n")
                       .arg(deviceTypes, moduleId);
    text += QStringLiteral("  <BeforeStartCmd>\n") + commandsXml(before) + QStringLiteral("  </BeforeStartCmd>\n");
    for (const TestFile &f : files) {
        text += QStringLiteral("  <FileInfo><IsSupportBroadcast>%1</IsSupportBroadcast><IsMCUFile>%2</IsMCUFile>"
                               "<IsFileAddrNoIncrease>%3</IsFileAddrNoIncrease><FileName>%4</FileName>"
                               "<FileLabel>%5</FileLabel>\n")
                    .arg(f.broadcast ? QStringLiteral("true") : QStringLiteral("false"),
                         f.isMcu ? QStringLiteral("true") : QStringLiteral("false"),
                         f.noIncrease ? QStringLiteral("true") : QStringLiteral("false"), f.fileName, f.label);
        text += commandsXml(f.commands) + QStringLiteral("  </FileInfo>\n");
    }
    text += QStringLiteral("  <EndSendCmd>\n") + commandsXml(end) + QStringLiteral("  </EndSendCmd>\n");
    text += QStringLiteral("</DataPackage>\n");
    return text;
}

inline bool writeText(const QString &path, const QString &text)
{
    // WriteOnly replaces an existing file but does not create folders, so the folder must be
    // there. Empty text counts as written, since write() then returns 0.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

// Stores `plain` enciphered as folder/name.
inline bool writeProgram(const QString &folder, const QString &name, const QByteArray &plain)
{
    QByteArray stored;
    // Enciphered before the file is opened, so a failure here leaves no file behind and an older
    // one untouched.
    if (!CryptRc2::encryptUnits(plain, &stored))
        return false;
    QFile file(folder + QLatin1Char('/') + name);
    // The stored size is larger than plain because of padding, so the count is checked against
    // stored.
    return file.open(QIODevice::WriteOnly) && file.write(stored) == stored.size();
}

// Repeats every 256 bytes, as 7 is odd: 0, 7, 14 and so on, with index 37 giving 259 & 0xFF = 3.
// Another seed shifts every byte, which tells two files of equal size apart.
inline QByteArray patternBytes(int size, int seed = 0)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + seed) & 0xFF);
    return bytes;
}
