#pragma once

#include "iupdatcommand.h"
#include "programloader_export.h"

// The command classes, one per command name of a package row.
namespace KV {
namespace KLoad {

// Exclusive-mode begin (value 9) and end (value 10): the proxy's answer is
// reported WaitTime after the request.
class PROGRAMLOADER_EXPORT StartSpecialPack_Command : public IupdatCommand
{
    Q_OBJECT
public:
    StartSpecialPack_Command() = default;
    ~StartSpecialPack_Command() override;
    void UpdateStep(COMMANDCONFIG &cmdcfg) override;
};

class PROGRAMLOADER_EXPORT EndSpecialPack_Command : public IupdatCommand
{
    Q_OBJECT
public:
    EndSpecialPack_Command() = default;
    ~EndSpecialPack_Command() override;
    void UpdateStep(COMMANDCONFIG &cmdcfg) override;
};

// Writes the row's data bytes to the row's address with one tag.
class PROGRAMLOADER_EXPORT DataBytesCommand : public IupdatCommand
{
    Q_OBJECT
public:
    ~DataBytesCommand() override;
    void UpdateStep(COMMANDCONFIG &cmdcfg) override;

protected:
    explicit DataBytesCommand(const QString PackageTagInfo::*tag)
        : m_tag(tag)
    {
    }

private:
    const QString PackageTagInfo::*m_tag;
};

#define KV_LOAD_DATA_COMMAND(Name, Tag)                                                                       \
    class PROGRAMLOADER_EXPORT Name : public DataBytesCommand                                                  \
    {                                                                                                          \
        Q_OBJECT                                                                                               \
    public:                                                                                                    \
        Name()                                                                                                 \
            : DataBytesCommand(&PackageTagInfo::Tag)                                                           \
        {                                                                                                      \
        }                                                                                                      \
        ~Name() override;                                                                                      \
    };

KV_LOAD_DATA_COMMAND(SenderRestart_Command, SenderRestart_Tag)
KV_LOAD_DATA_COMMAND(SenderForeReset_Command, SenderForeReset_Tag)
KV_LOAD_DATA_COMMAND(SenderMCURestart_Command, SenderMCURestart_Tag)
KV_LOAD_DATA_COMMAND(SenderMCUHandshake_Command, SenderMCUHandshake_Tag)
KV_LOAD_DATA_COMMAND(SendFileType_Command, SendFileType_Tag)
KV_LOAD_DATA_COMMAND(SendOverallVersionAndRemark_Command, OverallVersionAndRemark_Tag)
KV_LOAD_DATA_COMMAND(ScannerFPGASave_Command, ScannerFPGASave_Tag)
KV_LOAD_DATA_COMMAND(ScannerFPGARestart_Command, ScannerFPGARestart_Tag)
KV_LOAD_DATA_COMMAND(ScannerMCUSave_Command, ScannerMCUSave_Tag)
KV_LOAD_DATA_COMMAND(ScannerMCURestart_Command, ScannerMCURestart_Tag)
KV_LOAD_DATA_COMMAND(ScannerFontSave_Command, ScannerFontSave_Tag)
KV_LOAD_DATA_COMMAND(IsCommonCmd_Command, IsCommonCmd_Tag)

#undef KV_LOAD_DATA_COMMAND

// On the last file as SenderRestart; on any other file it writes nothing.
class PROGRAMLOADER_EXPORT SenderNoForeReset_Command : public IupdatCommand
{
    Q_OBJECT
public:
    SenderNoForeReset_Command() = default;
    ~SenderNoForeReset_Command() override;
    void UpdateStep(COMMANDCONFIG &cmdcfg) override;
};

// Waits WaitTime, then asks for connect-all until the device's port is back.
class PROGRAMLOADER_EXPORT SoftWareHandshake_Command : public IupdatCommand
{
    Q_OBJECT
public:
    SoftWareHandshake_Command() = default;
    ~SoftWareHandshake_Command() override;
    void UpdateStep(COMMANDCONFIG &cmdcfg) override;
};

// The handshake on the last file; on any other file it ends at once (value 7).
class PROGRAMLOADER_EXPORT NoForceSoftWareHandshake_Command : public IupdatCommand
{
    Q_OBJECT
public:
    NoForceSoftWareHandshake_Command() = default;
    ~NoForceSoftWareHandshake_Command() override;
    void UpdateStep(COMMANDCONFIG &cmdcfg) override;
};

// File count and the number of the current file, 16 bits each.
class PROGRAMLOADER_EXPORT SendFileCount_Command : public IupdatCommand
{
    Q_OBJECT
public:
    SendFileCount_Command() = default;
    ~SendFileCount_Command() override;
    void UpdateStep(COMMANDCONFIG &cmdcfg) override;
};

// Where the current file lies in the whole load: four 32-bit writes. The step
// ends once all four have completed.
class PROGRAMLOADER_EXPORT SendFileLength_Command : public IupdatCommand
{
    Q_OBJECT
public:
    SendFileLength_Command() = default;
    ~SendFileLength_Command() override;
    void UpdateStep(COMMANDCONFIG &cmdcfg) override;

protected:
    void handleWriteCompletion(const QString &tag, bool success) override;

private:
    int m_outstanding = 0;
    bool m_lengthFailed = false;
};

// The program file in parts of at most the part size, one part in flight,
// with a progress record per part.
class PROGRAMLOADER_EXPORT SendFileData_Command : public IupdatCommand
{
    Q_OBJECT
public:
    SendFileData_Command() = default;
    ~SendFileData_Command() override;
    void UpdateStep(COMMANDCONFIG &cmdcfg) override;
};

} // namespace KLoad
} // namespace KV
