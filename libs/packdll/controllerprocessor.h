#pragma once

#include "commprocessor.h"
#include "kivoenumdefine.h"
#include "packdll_export.h"

#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <functional>

class ComDeviceEnumrator;
class MsgThread;
class WanLanDeviceFinder;

// One row of the device server's controller table.
class PACKDLL_EXPORT SeverEquipmentInfo
{
public:
    using CommType = KivoEnumDefine::EquipmentCommunicationType;

    quint16 moduleID() const { return m_moduleID; }
    void setModuleID(quint16 id) { m_moduleID = id; }
    int equipTypeCount() const { return m_equipTypeCount; }
    void setEquipTypeCount(int count) { m_equipTypeCount = count; }
    bool bEthenetController() const { return m_ethernet; }
    void setBEthenetController(bool ethernet) { m_ethernet = ethernet; }
    CommType equipmentCommType() const { return m_commType; }
    void setEquipmentCommType(CommType type) { m_commType = type; }
    ThirdGenerationProcessor *TGProcessor() const { return m_processor; }
    void setTGProcessor(ThirdGenerationProcessor *processor) { m_processor = processor; }
    CommResults commResult() const { return m_commResult; }
    void setCommResult(CommResults result) { m_commResult = result; }
    QString firstSenderSN() const { return m_firstSenderSN; }
    void setFirstSenderSN(const QString &sn) { m_firstSenderSN = sn; }
    int packageMaxSize() const { return m_packageMaxSize; }
    void setPackageMaxSize(int size) { m_packageMaxSize = size; }

private:
    quint16 m_moduleID = 0xFFFF;
    int m_equipTypeCount = 0;
    bool m_ethernet = false;
    CommType m_commType = KivoEnumDefine::COMPort;
    ThirdGenerationProcessor *m_processor = nullptr;
    CommResults m_commResult = CommResults::ok;
    QString m_firstSenderSN;
    int m_packageMaxSize = 256;
};

// Event records of the device server's connect passes. The client side of
// the link has records of the same names with other contents.
namespace KivoServer {

class PACKDLL_EXPORT BeginConnectEquipmentEventArgs
{
public:
    BeginConnectEquipmentEventArgs() = default;
    explicit BeginConnectEquipmentEventArgs(const QString &port) : m_portName(port) {}
    QString portName() const { return m_portName; }
    void setPortName(const QString &port) { m_portName = port; }

private:
    QString m_portName;
};

class PACKDLL_EXPORT ConnectEquipmentEventArgs
{
public:
    ConnectEquipmentEventArgs() = default;
    ConnectEquipmentEventArgs(const QString &port, quint16 moduleId, int count, const QString &sn)
        : m_moduleID(moduleId), m_portName(port), m_equipTypeCount(count), m_firstSenderSN(sn)
    {
    }
    quint16 moduleID() const { return m_moduleID; }
    QString portName() const { return m_portName; }
    int equipTypeCount() const { return m_equipTypeCount; }
    QString firstSenderSN() const { return m_firstSenderSN; }

private:
    quint16 m_moduleID = 0xFFFF;
    QString m_portName;
    int m_equipTypeCount = 0;
    QString m_firstSenderSN;
};

class PACKDLL_EXPORT SeverEventArgs
{
};

} // namespace KivoServer

Q_DECLARE_METATYPE(KivoServer::BeginConnectEquipmentEventArgs)
Q_DECLARE_METATYPE(KivoServer::ConnectEquipmentEventArgs)
Q_DECLARE_METATYPE(KivoServer::SeverEventArgs)

// Knows which controllers are attached: keeps the controller table, runs
// connect passes (USB, serial and Ethernet discovery, then a probe of every
// port) and reports each pass through five signals. Runs on the thread that
// owns it; the probing stage of a pass blocks that thread.
class PACKDLL_EXPORT ControllerProcessor : public QObject
{
    Q_OBJECT
public:
    using EquipmentTable = QMap<QString, SeverEquipmentInfo *>;
    using CommType = KivoEnumDefine::EquipmentCommunicationType;

    // A probed part size above this is clamped: the frame reader refuses
    // longer replies.
    static constexpr int MaxPartSize = 2048;
    static constexpr int DefaultPartSize = 256;
    // The cascade walk's last device address (0xFF is the broadcast).
    static constexpr int LastDeviceAddress = 254;

    explicit ControllerProcessor(QObject *parent = nullptr);
    ~ControllerProcessor() override;

    void run();
    void ConnectEquipment(bool skipArrange);
    void ConnectEquipment(const QString &port);
    // Stops and deletes every port at once; their last completions are
    // posted to whoever waits for them.
    void Dispose();
    void CloseThread();
    void ClearEquipmentTable();

    EquipmentTable equipmentTable() const { return m_table; }
    // The port's row, or null; looked up without a copy of the table.
    SeverEquipmentInfo *equipmentRow(const QString &port) const;
    void setEquipmentTable(const EquipmentTable &table)
    {
        m_table = table;
        ++m_tableRevision;
    }
    bool allowCurrReconnect() const { return m_allowCurrReconnect; }
    void setAllowCurrReconnect(bool allow) { m_allowCurrReconnect = allow; }
    bool isConnecting() const { return m_connecting; }
    // The probe's pauses (100 ms after the arrange write, 200 ms steps
    // between handshake cycles) go through this; tests replace the sleep.
    using WaitFunction = std::function<void(int ms)>;
    void setWaitFunction(WaitFunction wait) { m_waitFunction = std::move(wait); }

    void SendUdpData() { FindUsbDevice(); }
    QMap<QString, double> GetDicComPort_PackageMaxSize() const;
    static bool GetIPAndPortFromStr(const QString &text, QString *ip, int *port);
    static int GetPackageMaxSizeByMark(const QString &) { return 2048; }
    static bool IsWanLanValid(const QString &) { return false; }

    // The probe's text of an 8-byte serial number.
    static QString charToHaxString(const QByteArray &bytes);
    // The part size from a part-size reply's data; 256 unless well formed.
    static int parsePackageSize(const QByteArray &data);


signals:
    void BeginConnectAllEquipment(void *sender, KivoServer::SeverEventArgs args);
    void BeginConnectEquipment(void *sender, KivoServer::BeginConnectEquipmentEventArgs args);
    void CompleteConnectEquipment(void *sender, KivoServer::ConnectEquipmentEventArgs args);
    void CompleteConnectAllEquipment(void *sender, KivoServer::SeverEventArgs args);
    void EquipmentChangeEvent(void *sender, KivoServer::SeverEventArgs args);

private:
    struct ProbeResult
    {
        quint16 moduleId = 0xFFFF;
        QString serial;
        int count = 0;
        CommResults result = CommResults::ok;
        int partSize = 0;
    };

    void deleteEquipmentRowsNow();
    void ConnectThreadFun(bool isStop);
    void RecevedUdpData();
    void FindUsbDevice();
    void UpdateEquipmentTable();
    void AddEquipmentTable(const QString &name, CommType type);
    void StartConnectDevice();
    void FindAllEquipment();
    ProbeResult FindEquipment(const SeverEquipmentInfo &row);
    void ArrangeAddress(ThirdGenerationProcessor *processor, int count);
    ProbeResult HandshakeEquipment(const SeverEquipmentInfo &row, int tries);
    int ReadEquipmentType(ThirdGenerationProcessor *processor, quint8 device, int tries, quint16 *moduleId,
                          QString *serial, CommResults *result, int *partSize);
    void ReadMacPackageSize(ThirdGenerationProcessor *processor, quint8 device, int *size);
    void UpdateEquipmentInfo(const QString &port, const ProbeResult &probe);
    void deleteEquipmentTable();
    void wait(int ms);

    bool m_allowCurrReconnect = true;
    bool m_stopRequested = false;
    bool m_skipArrangeAddress = false;
    bool m_connecting = false;
    bool m_equipmentChanged = false;
    MsgThread *m_connectTicker = nullptr;
    bool m_connectRequested = false;
    const QString m_autoTarget = QStringLiteral("Auto");
    quint8 m_expectedAckCode = 0;
    int m_findCycles = 3;
    WanLanDeviceFinder *m_wanLanFinder;
    ComDeviceEnumrator *m_comEnumerator;
    QString m_connectTarget;
    EquipmentTable m_table;
    // Counts the table's changes: the last row looked up (a port's requests
    // come one after another) stands while the count does.
    quint64 m_tableRevision = 0;
    mutable quint64 m_lastRowRevision = ~quint64(0);
    mutable QString m_lastRowPort;
    mutable SeverEquipmentInfo *m_lastRow = nullptr;
    WaitFunction m_waitFunction;
};
