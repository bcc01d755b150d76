#pragma once

#include "applytypes.h"
#include "deviceaddress.h"

#include "hardwareinteractbase.h"

#include <QByteArray>
#include <QString>

class QTimer;

namespace Tovel {

class DeviceSendCardParas;
class InputSourceParam;

// What a controller announces on its video inputs: the selected input and
// sub-port, the EDID of each sub-port, the 4K channel layout and the data
// bits. Every operation ends with exactly one end signal.
class SendCardAccessorEDID : public HardwareInteractBase
{
    Q_OBJECT
public:
    SendCardAccessorEDID();
    explicit SendCardAccessorEDID(IOrvServerBaseProxy *proxy);
    ~SendCardAccessorEDID() override;

    void initTagApply(enum_TagApply tag) { m_eTagApply = tag; }
    void initSendApplyRollBackType(enum_RollBack kind) { m_eRollBack = kind; }
    void initSendSenderDevice(const DeviceBase &device) { m_deviceBase = device; }
    void initDeviceParasData(DeviceSendCardParas *paras);
    // Failures while this runs are those of a read-back.
    void setReadBackRunning(bool readBack) { m_bReadBack = readBack; }
    // Ends the operation under way without its end signal: late replies
    // and the splice wait go nowhere.
    void dropOperation();

    void updateSourceEDID(int source);
    // Writes the timing the user set for the source into its EDID (every
    // sub-port of a spliced source), with the splice layout and data bits.
    void SetSourceEDID(int source);
    // The 4K DVI information block of a source: 47 bytes, rates in hundredths.
    static QByteArray From4KInfoToBytes(const InputSourceParam &param);
    void switchSourceEDID(int source);

    // The inputs whose EDID the controller does not hold.
    static bool hasNoEdid(int source);
    static bool isAnalogInput(int source);

    int m_iCountDVI = 0;
    int m_iIndexDVI = 0;
    enum_TagApply m_eTagApply = TagApply_None;
    enum_RollBack m_eRollBack = RollBack_None;
    QByteArray m_byteEDIDRead;
    QByteArray m_byteEDIDWrite;
    bool m_bWriteMode = false;
    bool m_bSwitchMode = false;
    int m_eSource = 0;
    DeviceBase m_deviceBase;
    DeviceSendCardParas *m_pDeviceParas = nullptr;

signals:
    void signal_NotifyCompletedApply(Tovel::ST_OperationRes operationRes);
    void sig_compltedExcuteAdapterRollback(Tovel::enum_TagApply tag, bool bSuccess);
    void sigCompletedSwitchSourceEDID(bool bSuccess);
    void sigCompletedReadSourceEDID(bool bSuccess);
    void sigCompletedWriteSourceEDID(bool bSuccess);
    void sigCompletedWriteSplices(bool bSuccess);

private slots:
    void completedReadSplices(void *sender, PackageBase *e);
    void completeReadMosaicSplices(void *sender, PackageBase *e);
    void completedwriteSenderSourceType(void *sender, PackageBase *e);
    void completedReadEDIDInfos(void *sender, PackageBase *e);
    void completedReadDataBits(void *sender, PackageBase *e);
    void completedWriteSplicesChannelDVI(void *sender, PackageBase *e);
    void completedWriteSplicesChannelDVIOne(void *sender, PackageBase *e);
    void completedWriteEDIDBegin(void *sender, PackageBase *e);
    void CompletedWriteEDID(void *sender, PackageBase *e);
    void completedWriteDataBits(void *sender, PackageBase *e);
    void completedWriteSplices(bool ok);
    void slotWriteSplicesChannelDVIOne();

private:
    void begin();
    void ReadSourceEDID(int source);
    void writeSenderSourceType();
    void ReadEDID();
    void ReadDataBits();
    void AnalysisNewValue(const QByteArray &edid);
    bool ReplaceNewValue();
    void WriteEDIDBegin();
    void WriteEDID();
    void WriteDataBits();
    void writeLinkType(bool spliced);
    void startWriteSplicesChannelDVIOne();
    void NotifyCompletedApplyResult(enum_TagApply tag, const QString &message, bool ok, bool quiet = true);
    void fail(const QString &message);
    // Acknowledgement 4 (the card lacks the register) is reported as such.
    void failReply(PackageBase *reply, const QString &message);
    void end(bool ok);
    // A reply of the operation under way; others are released here.
    bool accept(PackageBase *reply);
    InputSourceParam *sourceEntry() const;
    int sourcePortCount(int source) const;

    QTimer *m_pWaitTimer = nullptr;
    quint64 m_uToken = 0;
    bool m_bEnded = true;
    bool m_bReadBack = false;

    const QString m_strTagReadDviOf4KInfo = QStringLiteral("m_ReadDviOf4KInfo");
    const QString m_strTagReadDviMosaicInfo = QStringLiteral("m_ReadDviMosaicInfo");
    const QString m_strTagWriteSourceType = QStringLiteral("writesenderSourceType");
    const QString m_strTagReadEDID = QStringLiteral("readSenderEDIDSpace");
    const QString m_strTagReadHDEnable = QStringLiteral("m_readHDEnable");
    const QString m_strTagWriteEDID = QStringLiteral("writeSenderEDIDSpace");
    const QString m_strTagWriteHDEnable = QStringLiteral("m_writeHDEnable");
    const QString m_strTagWriteDviOf4KInfo = QStringLiteral("m_WriteDviOf4KInfo");
};

} // namespace Tovel
