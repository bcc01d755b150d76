#pragma once

#include "cabinetinfo.h"
#include "datapackage.h"
#include "programloaderdefines.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class CabinetInfo;
class IOrvServerBaseProxy;
class PortInfo;
class QWidget;
class ScannerCardFileAccessor;

// The receiving-card information frame of the cabinet property panel, as
// the firmware and card-information commands fill it.
class CabinetAdvanceInfoView
{
public:
    virtual ~CabinetAdvanceInfoView() = default;
    virtual void setFirmwareInfo(const QList<ScannerBoardFirmwareInfo> &rows) = 0;
    virtual void setSerialNumber(const QString &text) = 0;
    virtual void setSmartLedRow(int rows) = 0;
    virtual void setSmartLedColumn(int columns) = 0;
    virtual void setHideFlashIDInfo() = 0;
    virtual void setShowFlashIDInfo() = 0;
    virtual void setIsHasFlashIDInfo(bool has) = 0;
    virtual void setMapSerialNumber(const QMap<int, QString> &serials) = 0;
    virtual bool getIsShowFlashIDContent() const = 0;
};

// What the commands need of the main window.
class FirmwareCommandHost
{
public:
    virtual ~FirmwareCommandHost() = default;
    // Cabinets selected in the screen of the current screen tab.
    virtual QList<CabinetInfo *> selectedCabinets() const = 0;
    // Status-bar message; red when error.
    virtual void setStatusBarMsg(const QString &text, bool error) = 0;
    // The main window's one progress dialog: made on first use, text set with
    // its cancel button hidden, shown when not visible.
    virtual void showProcessing(const QString &text) = 0;
    // Hides the progress dialog when it exists.
    virtual void hideProcessing() = 0;
    // Folder of the current project.
    virtual QString projectPath() const = 0;
    virtual QWidget *dialogParent() const = 0;
    // Null while the cabinet property panel is not there.
    virtual CabinetAdvanceInfoView *cabinetAdvanceInfo() const = 0;
    // Whether that panel shows the receiving card of this cabinet.
    virtual bool showsCard(const CabinetInfo *cabinet) const = 0;
    // The device adapter takes the correction type the cards switched to.
    virtual void setCorrectionType(int type) = 0;
    // Reads the cabinet's receiving-card configuration and saves it at target.
    virtual void getCabinetConfigFile(CabinetInfo *cabinet, const QString &target) = 0;
};

namespace KV {
namespace Load {
class KLoadprogram;
}
namespace ProgamRead {
class ProgramReadAccessor;
}
} // namespace KV

// The main window's receiving-card firmware commands (program versions, read
// back into a program folder, upgrade from one) and the cabinet card reads
// (serial numbers, configuration file, correction type result).
class ReceiverFirmwareCommands : public QObject
{
    Q_OBJECT
public:
    using SaveFileChooser =
        std::function<QString(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)>;
    using FolderChooser = std::function<QString()>;

    // accessor: the main window's receiving-card file accessor (may be null);
    // its completion signals are connected here.
    ReceiverFirmwareCommands(IOrvServerBaseProxy *proxy, FirmwareCommandHost *host,
                             ScannerCardFileAccessor *accessor, QObject *parent = nullptr);
    ~ReceiverFirmwareCommands() override;

    // The file dialogs, replaceable so that nothing blocks in tests.
    void setSaveFileChooser(const SaveFileChooser &chooser) { m_saveFile = chooser; }
    void setFolderChooser(const FolderChooser &chooser) { m_chooseFolder = chooser; }

    // Records the hardware correction type asked for (choices 0, 1, 2 are
    // the types 0, 1, 3) until its result arrives.
    void changeCorrectionType(int choice);
    int pendingCorrectionType() const { return m_pendingCorrectionType; }

    // Device records of an upgrade: one per sending card of the cabinets.
    static QList<KV::KCDEFINE::load_DeviceBase> upgradeDevices(const QList<CabinetInfo *> &cabinets);
    static QString readProgressText(const KV::KCDEFINE::st_updataProcess &process);
    static QString upgradeProgressText(const KV::KCDEFINE::st_updataProcess &process);
    // The refusal of a package whose description does not read cleanly,
    // naming the field at fault where it is known, or that names a program
    // file that cannot be loaded.
    static QString descriptionFaultText(const KV::KLoad::DescriptionFault &fault);
    static QString serialNumberText(int serial);

public slots:
    void slot_readScannerFirmware();
    void readScannerFirmware(CabinetInfo *cabinet);
    void slot_readScannerFirmwareProcess(KV::KCDEFINE::st_updataProcess process);
    void slot_readScannerFirmwareComplete(bool ok, KV::KCDEFINE::en_Read_Dev_Type type);

    void slot_sendScannerFirmware();
    void sendScannerFirmware(const QList<CabinetInfo *> &cabinets);
    void slot_upgradeScannerFirmwareProcess(KV::KCDEFINE::ST_DATAPROCESS process);
    void slot_upgradeScannerFirmwareComplete(bool ok);

    void slot_readFirmwareInfo();
    void slot_completeReadProgramInfo(bool ok, CabinetInfo *cabinet, const QString &version,
                                      const QString &remark);

    void slot_readFlashInfo();
    void slot_completedReadScannerSerialNumber(bool ok, int serial, CabinetInfo *cabinet);
    void slot_completedReadScannerSmartLedNumber(bool ok, int rows, int columns);
    void slot_completedReadScannerSmartLedSerialNumber(bool ok, const QMap<int, QString> &serials);
    void slot_readScannerConfigFile(CabinetInfo *cabinet);
    void slot_completedCabinetCorrectionOn(void *sender, bool ok);

    void showScannerFirmwareProcess(const QString &text);

private:
    void failVersionRead(CabinetInfo *cabinet);
    // Whether the panel shows this cabinet's card.
    bool isShown(const CabinetInfo *cabinet) const;
    void startNextUpgrade();
    // The status-bar message of an upgrade refused with this code of the loader.
    void reportRefusedUpgrade(int code, const KV::KLoad::DescriptionFault &fault);

    IOrvServerBaseProxy *m_proxy = nullptr;
    FirmwareCommandHost *m_host = nullptr;
    QPointer<ScannerCardFileAccessor> m_accessor;
    SaveFileChooser m_saveFile;
    FolderChooser m_chooseFolder;
    QList<ScannerBoardFirmwareInfo> m_firmwareRows;
    std::unique_ptr<PortInfo> m_modulePort;
    // The cabinet whose modules are being read.
    QPointer<CabinetInfo> m_moduleCabinet;
    int m_pendingCorrectionType = 0;
    // The running upgrade: its package and the device lists still to load,
    // one per communication port.
    QString m_upgradeFolder;
    QList<QList<KV::KCDEFINE::load_DeviceBase>> m_upgradeGroups;
    bool m_upgradeEnded = true;
    // The communication port being loaded, and those whose cards took the
    // package already, so that a failure says which are upgraded.
    QString m_upgradingPort;
    QStringList m_upgradedPorts;
};
