#pragma once

#include "programloader_export.h"
#include "programloaderdefines.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <QMap>

// Records of a program package description. Their declared properties are
// the elements of the description file; each record's object name is its
// class name, which is how the reader finds the parts of a loaded tree.
namespace KV {
namespace KLoad {

class PROGRAMLOADER_EXPORT CommandConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString CmdName MEMBER m_cmdName)
    Q_PROPERTY(QString Data MEMBER m_data)
    Q_PROPERTY(bool IsCommonCmd MEMBER m_isCommonCmd)
    Q_PROPERTY(int Address MEMBER m_address)
    Q_PROPERTY(int WaitTime MEMBER m_waitTime)
    Q_PROPERTY(int TimeOut MEMBER m_timeOut)
    Q_PROPERTY(int ExecuteTimes MEMBER m_executeTimes)
    Q_PROPERTY(int CmdFromNoneType MEMBER m_cmdFromNoneType)
    Q_PROPERTY(int SpecialPackID MEMBER m_specialPackID)
public:
    CommandConfig();
    CommandConfig(const CommandConfig &other);
    CommandConfig &operator=(const CommandConfig &other);
    ~CommandConfig() override;

    QString m_cmdName;
    QString m_data;
    bool m_isCommonCmd = false;
    int m_address = 0;
    int m_waitTime = 0;
    int m_timeOut = 0;
    int m_executeTimes = 0;
    int m_cmdFromNoneType = 0;
    int m_specialPackID = 0;
};

// Owns its commands.
class PROGRAMLOADER_EXPORT BeforeStartCmd : public QObject
{
    Q_OBJECT
public:
    BeforeStartCmd();
    ~BeforeStartCmd() override;
    BeforeStartCmd &operator=(const BeforeStartCmd &other);

    QList<CommandConfig *> m_cmdList;
};

class PROGRAMLOADER_EXPORT EndSendCmd : public QObject
{
    Q_OBJECT
public:
    EndSendCmd();
    ~EndSendCmd() override;
    EndSendCmd &operator=(const EndSendCmd &other);

    QList<CommandConfig *> m_cmdList;
};

class PROGRAMLOADER_EXPORT FileInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsSupportBroadcast MEMBER m_isSupportBroadcast)
    Q_PROPERTY(bool IsMCUFile MEMBER m_isMCUFile)
    Q_PROPERTY(bool IsFileAddrNoIncrease MEMBER m_isFileAddrNoIncrease)
    Q_PROPERTY(QString Version MEMBER m_version)
    Q_PROPERTY(QString Remark MEMBER m_remark)
    Q_PROPERTY(QString FileName MEMBER m_fileName)
    Q_PROPERTY(QString FileLabel MEMBER m_fileLabel)
    Q_PROPERTY(int Address MEMBER m_address)
    Q_PROPERTY(int ExtendNum MEMBER m_extendNum)
public:
    FileInfo();
    FileInfo(const FileInfo &other);
    FileInfo &operator=(const FileInfo &other);
    ~FileInfo() override;

    bool m_isSupportBroadcast = false;
    bool m_isMCUFile = false;
    bool m_isFileAddrNoIncrease = false;
    QString m_version;
    QString m_remark;
    QString m_fileName;
    QString m_fileLabel;
    int m_address = 0;
    int m_extendNum = 0;
    QList<CommandConfig *> m_cmdList;
};

class PROGRAMLOADER_EXPORT DataPackage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString DeviceTypes MEMBER m_deviceTypes)
    Q_PROPERTY(QString Version MEMBER m_version)
    Q_PROPERTY(QString ModuleID MEMBER m_moduleID)
    Q_PROPERTY(bool IsSupportFromScratch MEMBER m_isSupportFromScratch)
    Q_PROPERTY(int StepType MEMBER m_stepType)
public:
    DataPackage();
    DataPackage &operator=(const DataPackage &other);
    ~DataPackage() override;

    // Back to the values of a new record.
    void clear();

    QString m_deviceTypes;
    QString m_version;
    QString m_moduleID = QStringLiteral("0");
    bool m_isSupportFromScratch = false;
    int m_stepType = 0;

    // Owned; not object children, so that a tree loaded into a fresh record
    // holds only what the file holds.
    EndSendCmd *m_endSendCmd = nullptr;
    BeforeStartCmd *m_beforeStartCmd = nullptr;
    QList<FileInfo *> m_fileList;
};

// Where a package description does not read cleanly. A package is loaded
// only from a clean description: a value left at its default would send the
// program to another address, or with other times.
struct PROGRAMLOADER_EXPORT DescriptionFault
{
    enum Kind {
        None,
        Unreadable, // the file cannot be read, or the value at fault was not found
        Malformed,  // not well-formed XML, or a document type declaration
        Value,      // a field whose text does not fit it
        ProgramFile, // a program file it names cannot be loaded: owner names it, problem says why
    };
    // ProgramFile: why the file named by owner cannot be loaded.
    enum FileProblem {
        NoFileProblem,
        FileOutsideFolder, // the name leads out of the package folder
        FileMissing,   // no such file in the package folder
        FileUnreadable, // it cannot be read, or its readable copy not written; reason says why
        FileNotProgram, // not a protected program file, or damaged
        FileEmpty,     // it holds no program data
    };
    Kind kind = None;
    FileProblem problem = NoFileProblem;
    QString fileName; // the description's name inside the package folder
    qint64 line = 0;  // 0 when not known
    QString record;   // Value: "DataPackage", "FileInfo" or "CommandConfig"
    QString owner;    // Value: the command's CmdName, the file's FileName
    QString field;    // Value: the element name of the field
    QString value;    // Value: its text
    // Value: the text is a whole number, but outside what the field can
    // mean (the range lowest..highest of descriptionRanges()).
    bool outsideRange = false;
    qint64 lowest = 0;
    qint64 highest = 0;
    QString reason;   // the reader's own words, for the log; Unreadable: the user's
};

// What a numeric field of a description can mean, as a closed range. The
// reader refuses a description with a value outside it; fields not listed
// are carried for other tools and take any int.
struct PROGRAMLOADER_EXPORT DescriptionRange
{
    const char *record; // "DataPackage", "FileInfo" or "CommandConfig"
    const char *field;
    qint64 lowest;
    qint64 highest;
};

// Every bounded field, once.
PROGRAMLOADER_EXPORT const QList<DescriptionRange> &descriptionRanges();
// The range of a field, or null when it is not bounded.
PROGRAMLOADER_EXPORT const DescriptionRange *descriptionRange(const QString &record, const QString &field);

PROGRAMLOADER_EXPORT QObject *createDataPackage();
PROGRAMLOADER_EXPORT QObject *createEndSendCmd();
PROGRAMLOADER_EXPORT QObject *createBeforeStartCmd();
PROGRAMLOADER_EXPORT QObject *createFileInfo();
PROGRAMLOADER_EXPORT QObject *createCommandConfig();

// Program kind of a file label (exact comparison).
PROGRAMLOADER_EXPORT KV::KCDEFINE::enum_ProgramType getUpdataType(const QString &fileLabel);
// Device kind of a package's DeviceTypes text.
PROGRAMLOADER_EXPORT KV::KCDEFINE::enum_DeviceType getUpdataDeviceType(const QString &deviceTypes);

// Deep copy of a command list; the caller owns the new entries.
PROGRAMLOADER_EXPORT QList<CommandConfig *> copyCommandList(const QList<CommandConfig *> &list);

} // namespace KLoad
} // namespace KV
