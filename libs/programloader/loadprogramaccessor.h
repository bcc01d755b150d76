#pragma once

#include "datapackage.h"
#include "iupdatcommand.h"
#include "programloader_export.h"
#include "programloaderdefines.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class IOrvServerBaseProxy;
class QTemporaryDir;

namespace KV {
namespace Load {

// Runs one program load at a time: reads the package, checks it fits the
// devices, and walks its commands (before-start, every program file device
// by device or once for all, end), one command object per step. Reports the
// commands' progress and exactly one result per started load.
//
// Readable copies of the program files are made once per load, in a private
// temporary folder that goes away when the load ends, whatever the way.
class PROGRAMLOADER_EXPORT LoadProgramAccessor : public QObject
{
    Q_OBJECT
public:
    explicit LoadProgramAccessor(IOrvServerBaseProxy *proxy);
    ~LoadProgramAccessor() override;

    // Ignored while a load runs.
    void setUpdataDevList(const QList<KV::KCDEFINE::load_DeviceBase> &devices);
    // 1 folder missing or empty, 2 no description, 3 package does not fit the
    // devices, 4 started, 5 the description does not read cleanly
    // (descriptionFault says where), 6 a program file it names cannot be
    // loaded (descriptionFault names it). Nothing is sent unless 4.
    int update(const QString &folder);
    // Loads only the program files of the given kinds; true when started.
    bool update(const QString &folder, const QList<KV::KCDEFINE::enum_ProgramType> &kinds);
    // Reads the package as update does and checks it against the device list
    // without sending anything: 0 when it fits, else the refusal code of
    // update (1, 2, 3 or 5); -1 while a load runs.
    int checkPackage(const QString &folder);
    void exit(bool stop);
    bool isRunning() const { return m_running; }
    // How many program files the package last read names.
    int fileCount() const { return m_package.m_fileList.size(); }

    // Package description.
    static void getXmlInfo(const QString &filePath, KV::KLoad::DataPackage &package);
    // The same; true when the description read cleanly. Otherwise the package
    // is left at its defaults and `fault` (when given) says why.
    static bool getXmlInfo(const QString &filePath, KV::KLoad::DataPackage &package, KV::KLoad::DescriptionFault *fault);
    // The same from a description's bytes; fileName names it in the fault.
    static bool readDescription(const QByteArray &bytes, const QString &fileName, KV::KLoad::DataPackage &package,
                                KV::KLoad::DescriptionFault *fault);
    // False, with descriptionFault set, when the description does not read cleanly.
    bool readXmlFile(const QString &filePath, KV::KLoad::DataPackage &package);
    // Why the last description read for a load was refused; kind None when it was not.
    const KV::KLoad::DescriptionFault &descriptionFault() const { return m_descriptionFault; }
    bool readXmlFileInfo(const QString &filePath, int &modelId, QString &version);
    bool getFileInfo(const QString &folder, int &modelId, QString &version);
    // Makes the readable copy of a program file of the current package; the
    // previous copy named by tempFilePath is deleted first.
    bool rcFile(const QString &fileName, QString &tempFilePath);
    // What a load makes of the stored bytes of a program file: their readable
    // bytes, or why the file cannot be loaded (not a protected program file,
    // or, for a file the load sends, one that holds nothing). The readable
    // copies are written from these bytes.
    static KV::KLoad::DescriptionFault::FileProblem readableProgram(const QByteArray &stored, bool sent,
                                                                    QByteArray *plain);
    static KV::KCDEFINE::enum_ProgramType getUpdataType(const QString &fileLabel);
    static KV::KCDEFINE::enum_DeviceType getUpdataDeviceType(const QString &deviceTypes);

    // First entry of the folder listing (sorted by name, case ignored) whose
    // name ends with suffix (case-sensitive); empty when there is none.
    static QString firstEntryEndingWith(const QString &folder, const QString &suffix);
    // A program file name from a description may only name a file inside the
    // package folder.
    static bool isPlainFileName(const QString &fileName);
    // A package's ModuleID names a model: a hexadecimal number (compared as
    // such and as a decimal one), neither empty nor negative.
    static bool isModuleId(const QString &text);

    static int getFileTotalLength(const QString &filePath);
    static int getCurrentFileLength(const QString &filePath) { return getFileTotalLength(filePath); }
    bool checkScannerModelId(const KV::KCDEFINE::load_DeviceBase &device) const;
    void chenkSendDev();

    // Deciphering runs of the current or last load.
    int decipherRuns() const { return m_decipherRuns; }
    // Folder of the readable copies of the running load; empty when idle.
    QString temporaryFolder() const;

signals:
    void signal_upDatePercent(KV::KCDEFINE::ST_DATAPROCESS process);
    void signal_upDataResult(bool res);

public slots:
    void startUpdateStep(bool bret, KV::KCDEFINE::en_load_Error_type errType);

private:
    int prepare(const QString &folder);
    bool prepareFiles();
    void start();
    bool checkModelId() const;
    void changeReStar();
    void sotDevList();
    void getFileTotal();
    void getBroadcastDev();
    void setSendPackMax();
    bool doNextFile();
    bool doNextDev();
    bool doNextStep();
    bool doBeforeCmd();
    bool doEndCmd();
    void nextUpdateStep();
    KV::KLoad::IupdatCommand *CreateCommand(const QString &name, bool isCommon);
    void releaseCommand();
    void finish(bool result);
    void removeReadableCopies();
    QString readableCopy(int fileIndex);
    KV::KLoad::DescriptionFault::FileProblem makeReadableCopy(const QString &fileName, bool sent, QString *target,
                                                              QString *reason);
    void setHighSpeed(bool on);

    IOrvServerBaseProxy *m_proxy = nullptr;
    QList<KV::KCDEFINE::load_DeviceBase> m_devList;
    KV::KLoad::DataPackage m_package;
    KV::KLoad::IupdatCommand *m_cmd = nullptr;
    quint64 m_stepSerial = 0;
    QList<KV::KCDEFINE::load_DeviceBase> m_allDevList;
    int m_fileTotal = 0;
    int m_devIndex = 0;
    int m_fileIndex = 0;
    int m_beforeIndex = 0;
    int m_endIndex = 0;
    int m_stepIndex = 0;
    int m_packMaxSize = 512;
    KV::KLoad::FileInfo m_currentFile;
    KV::KLoad::CommandConfig m_currentCmd;
    KV::KCDEFINE::load_DeviceBase m_currentDev;
    bool m_isScanner = false;
    QString m_folder;
    QString m_tempFile;
    bool m_broadcast = false;
    bool m_running = false;
    bool m_fileFailed = false;
    QMap<int, int> m_fileSizes;
    // Readable copies by file index; a failed copy is held as an empty path.
    QMap<int, QString> m_readable;
    std::unique_ptr<QTemporaryDir> m_tempDir;
    int m_decipherRuns = 0;
    KV::KLoad::DescriptionFault m_descriptionFault;
    QString m_descriptionName;
};

} // namespace Load
} // namespace KV
