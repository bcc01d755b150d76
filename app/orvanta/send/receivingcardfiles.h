#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class CabinetInfo;
class DeviceBaseInfo;
class DeviceDataAdapter;
class HWBinDataBlockInfo;
class PortInfo;
class ScannerCardFileAccessor;

// The largest units receiving-card data can go to: whole devices, whole
// output ports and the remaining single cabinets. Owns the port records.
struct CardTargets
{
    CardTargets() = default;
    CardTargets(const CardTargets &) = delete;
    CardTargets &operator=(const CardTargets &) = delete;
    ~CardTargets();

    QList<DeviceBaseInfo *> devices;
    QList<PortInfo *> ports;
    QList<CabinetInfo *> cabinets;

    bool isEmpty() const { return devices.isEmpty() && ports.isEmpty() && cabinets.isEmpty(); }
    void clear();
};

// Number of receiving cards a device reported per output port.
using PortLoading = std::function<QMap<int, int>(DeviceBaseInfo *device)>;

// Sorts cabinets into whole devices (every reported card among them), whole
// ports of the other devices, and single cabinets.
void AssembleOperatedCabinets(const QList<CabinetInfo *> &cabinets, const QList<DeviceBaseInfo *> &devices,
                              const PortLoading &loading, CardTargets &targets);
// The receiving-card counts per port the adapter read last for a device.
PortLoading adapterPortLoading(DeviceDataAdapter *adapter);

// Receiving-card packages (".rcfgx" of the cabinet library) written into the
// cards of a set of cabinets, as the last data step of a screen send or for
// the cabinet parameter update, and one cabinet's configuration read back
// into a new package.
//
// Every write and every read ends with exactly one report; the screen send's
// file step ends by calling its done once, with failure when a package fails.
class ReceivingCardFiles : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        // Message boxes: title, text.
        std::function<void(const QString &, const QString &)> critical, warning;
        // Status bar: text, failure.
        std::function<void(const QString &, bool)> status;
        // The send progress dialog.
        std::function<void(const QString &)> showProgress;
        std::function<void()> hideProgress;
        // The devices of the device panel, online and offline.
        std::function<QList<DeviceBaseInfo *>()> devices;
        PortLoading portLoading;
    };

    // The accessor is the window's one receiving-card file accessor.
    explicit ReceivingCardFiles(ScannerCardFileAccessor *accessor, QObject *parent = nullptr);
    ~ReceivingCardFiles() override;

    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }
    // The application-data folder the cabinets' configuration paths start from.
    void setAppDataFolder(const QString &folder) { m_appData = folder; }
    QString appDataFolder() const;

    // The package file of a configuration path; empty when the path is empty
    // or leads outside the application-data folder.
    QString packagePath(const QString &configPath) const;

    // Collects the packages of a send: copies of the cabinets whose package
    // exists, grouped by configuration path. True when there is one.
    bool sendRcfgxIsexist(const QList<CabinetInfo *> &cabinets);
    QStringList pendingPackages() const { return m_rcfgxCabinetMap.keys(); }

    // The file step of a screen send. With sendFiles every collected package
    // is written in ascending order of its configuration path; done(true)
    // after the last, done(false) at the first failure. Without, done(true).
    void sendScannerConfigData(bool sendFiles, std::function<void(bool ok)> done);

    // Writes one package to the cabinets (the parameter update); the cabinets
    // are copied. False when the write did not start (the reason is shown).
    bool sendCabinetConfigFile(const QList<CabinetInfo *> &cabinets, const QString &packageFile);
    bool isWriting() const { return m_writing; }

    // Reads the configuration of the cabinet's receiving card into
    // targetPath + ".rcfgx". False when nothing was started.
    bool getCabinetConfigFile(CabinetInfo *cabinet, const QString &targetPath);

signals:
    // After each package written outside or inside a send.
    void signal_packageWritten(bool ok);
    void signal_readBackFinished(bool ok);

private slots:
    void sendCabinetConfigFileComplete(bool ok);
    void getCabinetConfigFileComplete(bool ok, const QList<HWBinDataBlockInfo *> &blocks);

private:
    bool writePackage(const QList<CabinetInfo *> &copies, const QString &packageFile);
    bool writeNextOfSend();
    void packageFailed(const QString &status, const QString &box);
    void endSendStep(bool ok);
    void clearMap();
    void clearBlocks();
    void clearWriteTargets();
    bool writePackageFiles(const QList<HWBinDataBlockInfo *> &blocks, QString *reason);

    QPointer<ScannerCardFileAccessor> m_accessor;
    Hooks m_hooks;
    QString m_appData;

    QMap<QString, QList<CabinetInfo *>> m_rcfgxCabinetMap; // owns the copies
    bool m_sendRcvFiles = false;
    std::function<void(bool)> m_sendDone;

    bool m_writing = false;
    QList<HWBinDataBlockInfo *> m_rcvFileBlocks;
    QList<CabinetInfo *> m_writeCabinets; // copies, owned during the write
    std::unique_ptr<CardTargets> m_targets;

    bool m_reading = false;
    std::unique_ptr<CabinetInfo> m_readRcfgxCabinet; // a copy
    QString m_readRcfgxPath;
};
