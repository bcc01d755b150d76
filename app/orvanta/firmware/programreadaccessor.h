#pragma once

#include "programloaderdefines.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class IOrvServerBaseProxy;
class PackageBase;

namespace KV {
namespace KLoad {
class DataPackage;
}

namespace ProgamRead {

// State of one program's read; travels with every request of that program
// as its user token.
class commReadSt : public QObject
{
    Q_OBJECT
public:
    qint64 packLength = 0;  // image length, 0 until the header has been read
    qint64 currentLength = 0;
    KCDEFINE::en_Read_Dev_Type type = KCDEFINE::ReadDev_All;
};

// Reads the MCU and the FPGA program of one receiving card back, 256 bytes a
// request, and saves them as a program folder the program loader takes
// again. One request is outstanding at a time; every read ends with exactly
// one signal_notifyResult.
class ProgramReadAccessor : public QObject
{
    Q_OBJECT
public:
    // Area start of each program in the receiving card's register space.
    static constexpr quint32 McuAreaStart = 0x09000000;
    static constexpr quint32 FpgaAreaStart = 0x08000000;
    // Largest image a program area holds: a header declaring more is refused
    // instead of driving an unbounded read.
    static constexpr qint64 MaxImageLength = 0x01000000;
    static constexpr int HeaderLength = 256;
    static constexpr int RequestTimeoutMs = 3000;

    explicit ProgramReadAccessor(IOrvServerBaseProxy *proxy);
    ~ProgramReadAccessor() override;

    void readProgramData(const QString &outFolder, int moduleId, const KCDEFINE::load_DeviceBase &device,
                         const QString &baseName);

    // The description template the folder starts from; by default
    // "CfgTemplate/Config.xml" beside the program.
    void setTemplatePath(const QString &path) { m_templatePath = path; }
    QString templatePath() const { return m_templatePath; }
    // The version folder of the last successful save.
    QString versionFolder() const { return m_versionFolder; }
    // Why the last read failed when the cause lies on this computer (the
    // output folder, the template, a file that could not be written), for
    // the user; empty when it was the card's answer.
    QString failureReason() const { return m_failureReason; }
    // Why the programs cannot be saved in folder (made when missing), or
    // empty when they can: a file of that name, or a folder that cannot be
    // made or written.
    static QString folderProblem(const QString &folder);

    // Header of a program image: data length after the header, version text
    // (four decimal numbers joined by "."), remark. False, nothing set, for
    // fewer than 256 bytes.
    static bool fileHanderParser(const QByteArray &header, qint64 &imageLength, QString &version,
                                 QString &remark);
    // Appends the 16-bit sum (starting at 0x5555) of all bytes, low byte first.
    static void checksumforData(QByteArray &data);

    // Steps of the folder writer, public for their own checks.
    static bool serialzerTodata(KLoad::DataPackage *package, const QString &path, QString *reason = nullptr);
    static bool serialzerToxml(KLoad::DataPackage *package, const QString &path, QString *reason = nullptr);
    static bool rcFile(const QString &source, const QString &destination, QString *reason = nullptr);
    static bool creatFileDir(const QString &path);

signals:
    void signal_notifyProcess(KV::KCDEFINE::st_updataProcess process);
    void signal_notifyResult(bool ok, KV::KCDEFINE::en_Read_Dev_Type type);

public slots:
    void completedReadCmdNotifyEvent(void *sender, PackageBase *reply);

private:
    void readNextType();
    void handleReply(commReadSt *state, const QString &tag, QByteArray bytes, bool success, qint64 asked);
    bool readNextPack(commReadSt *state, const QString &tag, qint64 length);
    quint32 getReadregisterAddr() const;
    qint64 getLenthg(const commReadSt *state) const;
    void notifyProcess(const commReadSt *state);
    bool saveData();
    void fail(commReadSt *state);
    void setHighSpeed(bool on);

    IOrvServerBaseProxy *m_proxy = nullptr;
    quint8 m_senderIndex = 255;
    quint8 m_portIndex = 255;
    quint16 m_cardIndex = 65535;
    QString m_commPort;
    int m_modelId = 0;
    KCDEFINE::en_Read_Dev_Type m_current = KCDEFINE::ReadDev_All;
    QList<KCDEFINE::en_Read_Dev_Type> m_types;
    int m_typeIndex = 0;
    int m_packetSize = 256;
    int m_moduleId = 0;
    QString m_baseName;
    QString m_outFolder;
    QByteArray m_collected;
    QString m_mcuVersion;
    QMap<int, QByteArray> m_images;
    commReadSt *m_state = nullptr;
    QString m_templatePath;
    QString m_versionFolder;
    QString m_failureReason;

    const QString m_readStartTag = QStringLiteral("readPackData_Start");
    const QString m_readDataTag = QStringLiteral("readPackData_Temp");
    const QString m_readEndTag = QStringLiteral("readData_end");
};

// Progress kind code of a program: 1 MCU, 6 FPGA, 12 otherwise.
int getReadType(KCDEFINE::en_Read_Dev_Type type);
// Label of a program: "MCU", "FPGA", or empty.
QString getFileName(KCDEFINE::en_Read_Dev_Type type);
// Writes all bytes (created or truncated); false, with the reason for the
// user, when it cannot.
bool writeDataToFile(const QString &path, const QByteArray &data, QString *reason = nullptr);

} // namespace ProgamRead
} // namespace KV

Q_DECLARE_METATYPE(KV::KCDEFINE::en_Read_Dev_Type)
