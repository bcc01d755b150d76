/*
 * Runs the settings operations of a video sending card as chains of asynchronous requests. A
 * caller first stores the capability map, the device and the apply tag, then starts an operation.
 * Each chain step hands a request and a reply slot to sendRead or sendWrite, and the slot checks
 * the reply before it starts the next step or ends the run with a completion signal. Position
 * counters, cached parameter groups and end flags live in the object itself, so two operations
 * must not overlap. LoadedParasHost supplies the queue of complete parameter sets for the
 * whole-set write.
 */
#pragma once

#include "applytypes.h"
#include "capabilitylookup.h"
#include "devicebaseinfo.h"
#include "deviceaddress.h"
#include "devicesendcardparas.h"
#include "otherparas.h"
#include "tovelenums.h"

#include "hardwareinteractbase.h"
#include "senderdatainfo.h"
#include "tgprotocolparser.h"

#include <QList>
#include <QMap>
#include <QString>

#include <functional>

// These names belong to the global namespace, while the block inside Tovel declares types of that
// namespace. Moving a name from one block to the other silently declares a different type, which
// shows up later as a mismatch in the signatures that use it.
class CharacterDiscription;
class QFile;
class DeviceCapability;
class QTimer;
class EventArgs;
class NotifyRegisterErrorEventArgs;

namespace Tovel {

// The full definition of this class is needed here too, because noDescriptionText takes its nested
// type DescriptionGap by value, and a nested type cannot be named through a forward declaration.
// Its include must therefore stay.
class DeviceSendCardParas;
class infoParas;
class controlParas;
class templateParas;
class propertyParas;
class inputParas;
class outputParas;
class colorParas;
class commuParas;
class systemParas;
class AudioParas;
class firmwareParas;
class thresholdParas;
class FnParas;
class sourceParas;
class selfTestParas;
class selfTestParasTROther;
class UDiskParas;
class MirrorFlipParas;
class MosaicParas;
class ScalingParas;
class PipParas;
class SendCardAccessorEDID;
class InputSourceParam;
class loadProgramAcc;
class ResultDataOfDeviceSender;

// One program of a device model, from its capability description.
struct ST_ProgramUnit
{
    QString m_strName;
    // Convert it with an explicit base of 16. "10" means sixteen here, and Qt's base 0, which
    // guesses from the prefix, would read it as ten.
    QString m_strAddress; // hexadecimal, without prefix
};

// What the whole-set write needs of the device adapter: the sets read from
// the plug-in configuration file, the next set, and the host's answer file.
class LoadedParasHost
{
public:
    // Virtual so that an implementation can be deleted through a pointer to this interface and
    // still run its own destructor.
    virtual ~LoadedParasHost() = default;
    // Returns the host's own list by reference, not a copy, so a change made through it is a
    // change in the host. The entries are plain pointers: holding one does not keep the set alive
    // once the host has deleted it.
    virtual QList<DeviceSendCardParas *> &getofflineSendCardParasList() = 0;
    // Moves the queue on by one set. With A, B and C loaded, A is the head being written; after
    // this call B is the head. Code that needs the new head must fetch it from the list again
    // instead of keeping an element reference from before.
    virtual void removeDeviceParasFirst() = 0;
    virtual void apply_tovelData() = 0;
    virtual void signalHost(const QString &text) = 0;
};

// The plug-in's protocol driver: every read and write of a controller's
// parameters is one of its operations, a chain of requests through the link
// proxy that ends with exactly one sig_compltedExcuteAdapter (and, for a
// read-back, one sig_compltedExcuteAdapterRollback). Replies of earlier runs
// are released without effect.
class SendCardforTovelAccessor : public HardwareInteractBase
{
    Q_OBJECT
public:
    explicit SendCardforTovelAccessor(IOrvServerBaseProxy *proxy);
    ~SendCardforTovelAccessor() override;

    // Context of the next operation.
    void initDeviceCapability(const CapabilityMap &map) { m_mapDeviceCapability = map; }
    // The setters further down take no device argument and work on the one stored here. Call this
    // before starting an operation, or the write goes to whichever device the previous one used.
    void initSendSenderDevice(const DeviceBase &device);
    // The tag is what the completion signals carry back, so it has to be in place before the
    // operation starts. Until the first call it is TagApply_None.
    void initSendApplyType(enum_TagApply tag);
    void initSendApplyRollBackType(enum_RollBack kind);

    bool IsConnectHW() const;
    void GetSendDeviceList(QList<DeviceBaseInfo> &list);
    void ReconnectDevice();

    // Operations of this layer.
    void resetDevice();
    void saveAllParas();
    void updateDeviceParas(DeviceSendCardParas *paras);
    // Ends the operation under way at once: the tag's write is not available.
    void reportUnsupported();
    // Ends a new operation at once: the setting carries no group.
    void reportMissing();
    // Ends the operation under way at once with success.
    void completeAtOnce();
    // The queue gave up waiting for the operation under way: its late
    // replies, pauses and waits are released here and write, report and
    // start nothing more.
    void dropOperation();

    // Read-backs after a write.
    void rollback_readall();
    void rollback_vidio_PIP();
    void rollback_vidio_Scaling();
    void rollback_readEDID();

    void NotifyCompletedApplyResult(enum_TagApply tag, const QString &text, bool success, bool quiet);
    // `done` is a reference, so it is a second result for the caller besides the package. Pass a
    // variable that stays in scope for the whole call.
    void NotifyCompletedResult(ResultDataOfDeviceSender *result, PackageBase *package, bool isWrite, bool &done,
                               EResultType type);

    // Single-parameter writes of the current device (one request each).
    // `brightness` is the one the device reported; the page does not edit it.
    void setColor(unsigned char contrast, unsigned char acutance, unsigned char saturation, short hue,
                  unsigned char brightness);
    void saveTemplate(int index);
    void deleteTemplate(int index);
    void setADCAdjust();
    void setVGAAdjust();
    void setDeInterlacet(bool on);
    void setSmartGrey(bool on);
    void set3DDenoise(TGProtocolParser::NoiseReductionSetting value);
    void set3DMode(TGProtocolParser::Model3D value);
    void set3DLeftFirstThenRight(bool leftFirst);
    void setChannelEffect(TGProtocolParser::ChannelEffect value);
    void setHardwareLCDLock(bool on);
    void setZeroFrameDelay(TGProtocolParser::ZeroFrameDelay value);
    void setSplices(TGProtocolParser::CascadeModeofDVI value);
    void setDataBits(int value);
    void setDviMode(TGProtocolParser::DviSelectMode value);
    void setSync(bool on);
    void setPIPLayout(unsigned char layout);
    void set3DOpenFlg(bool on);
    void setWindowSwap();
    void setDiskPlayControl(int operation);
    void setVolumeState(bool on);
    void setDiskVolume(unsigned char volume);
    void setDiskPlayRoundMode(int mode);
    void setIsFrontInterface(bool front);
    void setApplytoALL(bool on);
    // Sizes and positions are unsigned 16-bit values, so the range is 0 to 65535 and a negative
    // position cannot be expressed: -1 would arrive as 65535. The six numbers are in the order
    // total size, area size, area position, each with the horizontal value first. The compiler
    // cannot notice two of them being swapped.
    void setMosaicAllParas(TGProtocolParser::MosaicMode mode, unsigned short totalWidth, unsigned short totalHeight,
                           unsigned short areaWidth, unsigned short areaHeight, unsigned short areaX,
                           unsigned short areaY);
    void setSelfTest(unsigned char category, unsigned char index, unsigned char brightness, unsigned char interval,
                     unsigned char speed);
    void setSelfTestTROther(unsigned char pattern);
    void setDisplayControl(int mode);
    // Takes the complete list of pairs in one call, unlike the setters for a single value, so a
    // caller that changes one pair has to pass the others along with it.
    void setSourceParas(const QList<SourceBackup> &pairs);
    void applyMosaic(MosaicParas *paras);
    void applyScalingOther(bool on);
    void apply_selfTest(selfTestParas *paras);
    void apply_selfTestTRother(selfTestParasTROther *paras);
    void changeDeviceName(propertyParas *paras);

    // Chains: picture, audio, thresholds, mirror, templates.
    void applyScaling(ScalingParas *paras);
    // Two overloads share this name, so taking its address for a connect needs qOverload or a
    // cast. A call with a literal nullptr picks this version, not the one without arguments.
    void applyPip(PipParas *paras);
    void applyPip();
    void setAudioOpen(bool on);
    void setVolume(unsigned char volume);
    void setVoiceMode(TGProtocolParser::VoiceMode mode);
    // Covers two limits, temperature and voltage, that are written by separate requests with
    // separate reply slots. If the second request fails, the first limit has already been sent to
    // the device.
    void setThreshold(thresholdParas *given);
    // The ports are written in two halves, 1 to 3 and 4 to 6, one byte each, so a failure between
    // the two requests leaves the halves with different settings.
    void setMirrorFlip(MirrorFlipParas *given);
    // A good reply to the load command does not end this chain: the template status is then read
    // repeatedly on a timer. The operation can therefore stay under way well after the command was
    // accepted.
    void loadTemplate(int index);
    bool pictureApply() const { return m_bPictureApply; }

    // Firmware update of every device of the queued device's model.
    void apply_update(const DeviceBaseInfo &device);
    void apply_updateExit();
    // The devices of the list with the model of `device`, in list order.
    static QList<DeviceBaseInfo> devicesOfModel(const QList<DeviceBaseInfo> &list, const DeviceBaseInfo &device);
    loadProgramAcc *loadProgram() const { return m_pLoadProgramAcc; }

    // One-key backup into a private temporary ".pbk" file, and restore.
    void setOneKeyBackup(bool start);
    // A mode other than the full restore may leave one of the two sections of the image out. Both
    // sections keep their own buffer and position among the fields below, so progress in one says
    // nothing about the other.
    void restoreConfig(enumRestoreMode mode);
    QString backupFilePath() const { return m_strBackupFilePath; }
    // Waits of the backup and the restore, before the time scale.
    static constexpr int BackupStartWaitMs = 48000;
    // Together with BackupPollLimitMs this bounds the wait for the finish flag: 600000 / 3000
    // gives at most about 200 polls, or ten minutes before scaling. Changing one of the two values
    // changes the number of polls.
    static constexpr int BackupPollMs = 3000;
    static constexpr int BackupPollLimitMs = 600000;
    // Ninety seconds before scaling. A caller with a timeout of its own around the restore has to
    // allow for this on top of the transfer itself.
    static constexpr int RestoreEndWaitMs = 90000;
    // Checks of a ".pbk" image: 16-bit sums from 0x5555, both sections
    // against the header; restore data refused with the reason logged.
    static quint16 sectionChecksum(const QByteArray &data, qint64 from, qint64 length);
    // Zero is the good result, the reverse of a bool: `if (backupCheckResult(file))` is taken when
    // a section is bad. The sums are 16 bits wide and wrap, for example 0x5555 + 0xAAAB gives 0,
    // so compare them as quint16 and not as wider integers.
    static int backupCheckResult(const QByteArray &file); // 0 good, 1 sending section, 2 receiving section
    // Here true means the data is accepted, unlike the int result of backupCheckResult. `why` is
    // optional and defaults to null, so the implementation must test it before writing a reason
    // into it.
    static bool checkRestoreData(const QByteArray &data, int modelId, QString *why = nullptr);
    static bool checkMarkBit(const QByteArray &a, const QByteArray &b);
    // Builds the request for one block and returns it, so the caller still has to hand it on for
    // sending. `length` is passed apart from `data`; keep the two in step when the last block is
    // shorter than the others.
    PackageRequestWriteData *writeRestoreData(const QString &port, unsigned char source, int device, int address,
                                              int timeout, int length, const QByteArray &data,
                                              const QString &tag);

    // Whole parameter set write of the head of the loaded sets.
    void setLoadedParasHost(LoadedParasHost *host) { m_pLoadedHost = host; }
    // Needs a host from setLoadedParasHost first, since the set to write is the head of the host's
    // list. The host is kept as a plain pointer that is not cleared when the host is destroyed, so
    // the host must outlive the accessor or be replaced with null before it goes.
    void setTovelData();
    // One-second pauses of the picture sequence, before the time scale.
    static constexpr int WholeSetPauseMs = 1000;

    // Rename: the 4096-byte name area and the 12288-byte front-panel image.
    static QByteArray deviceNameArea(const QString &name);
    // The image for the format; false (nothing written) when the name does
    // not fit: more than 255 text bytes or more than 4096 bytes of glyphs.
    static bool deviceNameImage(const QString &name, const CharacterDiscription *format, QByteArray *image);
    // The name stored in the first 64 bytes of the name area.
    static QString decodeDeviceName(const QByteArray &bytes);

    // Sources, EDID and offsets.
    void setVideoSourceInputCHA(int source);
    void setVideoSourceInputCHB(int source);
    void setInputParas(int source);
    // Has the same parameter type as setInputParas, so calling the wrong one compiles without a
    // warning. The two are separate operations, and the source number alone does not tell them
    // apart.
    void switchInputParas(int source);
    // Direct writes of the device adapter, outside the settings queue.
    void SetDviOffsetX(const DeviceBase &device, int offset, bool save);
    // The device comes in as an argument because this write runs outside the queue and must not
    // depend on the device stored for the queued operation.
    void SetDviOffsetY(const DeviceBase &device, int offset, bool save);
    void setVideoScreenOffset(const QString &portName, unsigned char deviceIndex, short x, short y);

    // Hands out a copy. Editing the returned object leaves the accessor unchanged until it is
    // given back through setSendCardDataInfo.
    SenderDataInfo SendCardDataInfo() const { return m_senderDataInfo; }
    void setSendCardDataInfo(const SenderDataInfo &info) { m_senderDataInfo = info; }

    // Takes the set and its groups as the target of the following reads.
    void takeDeviceParas(DeviceSendCardParas *paras);
    // Decoding of the TR family's all-parameter block into the cached groups;
    // false when the block or a group is missing (nothing stored then).
    bool parasTRdevice(const QByteArray &block);
    // Static, like the other decoders here: the result depends on the bytes alone, so it can be
    // called without a device or a running operation.
    static QString ParasVersion(const QByteArray &bytes);
    // Called with one block of port flags at a time. `offset` places the block among all ports, so
    // the two lists must describe the same ports in the same order.
    void getlinkAndSlaveStatus(const QList<bool> &masterSlave, const QList<bool> &link, int offset);
    void getlinkRedundant(const QList<bool> &redundant, int offset);

    SendCardAccessorEDID *edidAccessor() const { return m_pEDIDAccessor; }
    enum_TagApply currentTag() const { return m_eTagApply; }
    enum_RollBack currentRollBack() const { return m_eRollBack; }
    DeviceBase currentAddress() const { return m_deviceBase; }
    // Returned by value, so a caller can loop over it while a reconnect changes the accessor's own
    // list. The copy is cheap because QList shares its data until one side is modified.
    QList<DeviceBaseInfo> deviceList() const { return m_listDevice; }

    // Waits after a factory reset before its end, in ms (before the time scale).
    static int resetWaitMs(const DeviceCapability *capability);

signals:
    void signal_NotifyCompletedApply(Tovel::ST_OperationRes operationRes);
    void sigCompletedReadProgramAll();
    void sigCompletedReadNetworkStatusTROther();
    void sigCompletedReadNetworkReadRedundance();
    void sigCompletedReadSourceEDID(bool ok);
    // Ends the operation for its listeners. The argument types are written with their namespace
    // because string-based connects compare the signature as text; a connect that spells the type
    // without Tovel:: would not match.
    void sig_compltedExcuteAdapter(Tovel::enum_TagApply tag, bool ok);
    // Reports the read-back separately from the write, so a successful write followed by a failed
    // read-back can be told apart from a failed write.
    void sig_compltedExcuteAdapterRollback(Tovel::enum_TagApply tag, bool ok);
    // Passes plain pointers. With a queued connection the receiver sees them only later, so both
    // objects must still exist at that time.
    void sig_notifyRegisterErrEvent(void *object, NotifyRegisterErrorEventArgs *e);
    void sig_completeConnectAllController(void *object, EventArgs *e);
    // A connected controller that no description fits, so it is not listed:
    // its model and the program version it reports.
    void sig_undescribedController(int model, const QString &version);

public slots:
    void slot_notifyRegisterErrEvent(void *object, NotifyRegisterErrorEventArgs *e);
    void on_completeConnectAllController(void *object, EventArgs *e);

private slots:
    // The slots with this signature are the reply ends of sendRead and sendWrite. Each belongs to
    // one kind of request, and a late package from an earlier run can still reach it, so the reply
    // has to pass accept before it changes any state.
    void CompletedResetDevice(void *sender, PackageBase *package);
    void CompletedSaveAllParas(void *sender, PackageBase *package);
    void CompletedReadUndescribedVersion(void *sender, PackageBase *package);

    // Port status is read in blocks for ports 1 to 4, 5 to 8 and 9 to 16, with the master/slave
    // and link requests answered separately. The slots form a chain, so a block must be stored
    // before the request for the next one goes out.
    void CompletedReadNetworkMasterAndSlaveTROther(void *sender, PackageBase *package);
    void CompletedReadNetworkLinkTROther(void *sender, PackageBase *package);
    void CompletedReadNetworkMasterAndSlaveNextTROther(void *sender, PackageBase *package);
    void CompletedReadNetworkLinkNextTROther(void *sender, PackageBase *package);
    void CompletedReadNetworkMasterAndSlaveLastTROther(void *sender, PackageBase *package);
    void CompletedReadNetworkLinkLastTROther(void *sender, PackageBase *package);
    void CompletedReadNetworkRedundance(void *sender, PackageBase *package);
    void CompletedReadNetworkRedundanceNext(void *sender, PackageBase *package);
    void CompletedReadNetworkRedundanceLast(void *sender, PackageBase *package);
    // Takes no package because it follows the end of the whole redundancy chain, not one reply.
    void slot_CompletedReadNetworkReadRedundance();

    void slot_completedReadHWVersionFlag(void *sender, PackageBase *package);
    void CompletedReadCommunincationProtol(void *sender, PackageBase *package);
    void CompletedReadCommunincationProtolOthers(void *sender, PackageBase *package);
    void CompletedReadProgramAndMarkParasEach(void *sender, PackageBase *package);
    void CompletedReadAcutanceAndSaturationParas(void *sender, PackageBase *package);
    void CompletedReadHasDVISIgnal(void *sender, PackageBase *package);
    void CompletedReadDVIModelAndSelect(void *sender, PackageBase *package);
    void CompletedReadAllparasTR(void *sender, PackageBase *package);
    void CompletedReadAudioTROther(void *sender, PackageBase *package);
    void CompletedReadReadHotbackupTR(void *sender, PackageBase *package);
    void CompletedRead3DParasTROther(void *sender, PackageBase *package);
    void CompletedRead3DOpenFlg(void *sender, PackageBase *package);
    void slot_CompletedReadZeroFrameDelay(void *sender, PackageBase *package);
    void slot_CompletedReadDviOffsetX(void *sender, PackageBase *package);
    void slot_CompletedReadDviOffsetY(void *sender, PackageBase *package);
    void slot_CompletedReadSourceSignalState(void *sender, PackageBase *package);
    void slot_CompletedReadOPTPortState(void *sender, PackageBase *package);
    void slot_CompletedReadMirrorFlip1_3(void *sender, PackageBase *package);
    void slot_CompletedReadMirrorFlip4_6(void *sender, PackageBase *package);
    void slot_CompletedReadThresholdQS13X(void *sender, PackageBase *package);

    // Writes.
    void CompletedParameterInfos(void *sender, PackageBase *package);
    void CompletedsetDisplayControl(void *sender, PackageBase *package);
    void CompletedPIPLayOut(void *sender, PackageBase *package);
    void CompletedSetMosaicAllParas(void *sender, PackageBase *package);
    void CompletedDisplayLock(void *sender, PackageBase *package);
    void CompletedDisplaySelfTest(void *sender, PackageBase *package);
    void CompletedSetDisableSplice(void *sender, PackageBase *package);
    // Reply to the layout step inside a picture chain. CompletedPIPLayOut handles the stand-alone
    // layout write; exchanging the two would either end a chain early or carry on after a single
    // write.
    void CompletedSetPIPLayoutPip(void *sender, PackageBase *package);
    void CompletedsetPIPWindowRect(void *sender, PackageBase *package);
    void CompletedsetPIPCropRect(void *sender, PackageBase *package);
    void CompletedsetPIPCropDisable(void *sender, PackageBase *package);
    void CompletedsetPIPDisable(void *sender, PackageBase *package);
    void CompletedSetPIPTransparency(void *sender, PackageBase *package);
    void CompletedSetPIPLayoutInputCutRect(void *sender, PackageBase *package);
    void CompletedsetInputCutRect(void *sender, PackageBase *package);
    void CompletedsetWindowRect(void *sender, PackageBase *package);
    void CompletedsetScalingMode(void *sender, PackageBase *package);
    void CompletedVedioIsOpen(void *sender, PackageBase *package);
    void CompletedsetVolume(void *sender, PackageBase *package);
    void CompletedVoiceMode(void *sender, PackageBase *package);
    void CompletedParameterInfosTempLimit(void *sender, PackageBase *package);
    void CompletedParameterInfosVoltageLimit(void *sender, PackageBase *package);
    void CompletedParameterMirrorFlipPort1_3(void *sender, PackageBase *package);
    void CompletedParameterMirrorFlipPort4_6(void *sender, PackageBase *package);
    void CompletedLoadTemplate(void *sender, PackageBase *package);
    void CompletedReadTemplateStatus(void *sender, PackageBase *package);
    // Has no reply to check, because a timer calls it. It must therefore not act once the
    // operation it was started for has ended or been dropped.
    void slotTemplateStatusTimer();
    void CompletedWriteSplicesChannelDVIOne(void *sender, PackageBase *package);
    void CompletedSetSourceType(void *sender, PackageBase *package);
    void CompletedSetDviSelectMode(void *sender, PackageBase *package);
    void slotWriteSplicesChannelDVIOne();
    void slot_CompletedSwitchSourceEDID(bool ok);
    void slot_CompletedWriteSourceEDID(bool ok);
    void CompletedDVIOffestInfos(void *sender, PackageBase *package);
    void CompletedVideoSenderOffestInfos(void *sender, PackageBase *package);

    // From here the slots serve the whole-set write. Many parameters have a second slot above for
    // the single setting, because the same request is followed by a different step: the next
    // parameter of the set here, the end of a short chain there. Pair a request with the slot of
    // its own chain.
    void slot_completedWriteColor(void *sender, PackageBase *package);
    void slot_completedWriteMosaic(void *sender, PackageBase *package);
    void slot_completedWritePipLayout(void *sender, PackageBase *package);
    void slot_completedWritePipWindow(void *sender, PackageBase *package);
    void slot_completedWritePipCrop(void *sender, PackageBase *package);
    void slot_completedWritePipCropDisable(void *sender, PackageBase *package);
    void slot_completedWritePipDisable(void *sender, PackageBase *package);
    void slot_completedWritePipTransparency(void *sender, PackageBase *package);
    void slot_completedWriteLayoutInputCurRect(void *sender, PackageBase *package);
    void slot_completedWriteScalingInputCut(void *sender, PackageBase *package);
    void slot_completedWriteScalingWindow(void *sender, PackageBase *package);
    void slot_completedWriteScalingMode(void *sender, PackageBase *package);
    void slot_completedWriteScalingOther(void *sender, PackageBase *package);
    void slot_completedWriteSync(void *sender, PackageBase *package);
    void slot_completedWriteSystemParas(void *sender, PackageBase *package);
    void slot_completedWriteAudio(void *sender, PackageBase *package);
    void slot_completedWriteThreshold(void *sender, PackageBase *package);
    void slot_completedWriteMirrorFlipPort(void *sender, PackageBase *package);
    void slot_completedWriteSourceType(void *sender, PackageBase *package);
    void slot_completedReadEDIDInfos(void *sender, PackageBase *package);
    void slot_completedWriteEDIDBegin(void *sender, PackageBase *package);
    void slot_completedWriteEDIDinfos(void *sender, PackageBase *package);
    void slot_completedWriteDataBits(void *sender, PackageBase *package);

    // Gets the result of the firmware loader as a bool rather than a reply package, since an
    // update covers many requests and possibly several devices.
    void slot_CompletedUpdate(bool success);
    void slot_completedReadOneKeyBackup(void *sender, PackageBase *package);
    void slot_completedBackupFinishFlag(void *sender, PackageBase *package);
    void slot_completedBackupFileHeader(void *sender, PackageBase *package);
    void slot_completedBackupFile(void *sender, PackageBase *package);
    void slot_completedRestoreConfig(void *sender, PackageBase *package);
    void slot_completedNextRestoreData(void *sender, PackageBase *package);
    void slot_completedWriteRestoreFinishFlag(void *sender, PackageBase *package);
    void slot_completedRestoreFinishFlag(void *sender, PackageBase *package);
    void slot_completedRestoreWaitFinish(void *sender, PackageBase *package);

    void CompletedReadDeviceRename(void *sender, PackageBase *package);
    void CompletedEnabledDeviceRename(void *sender, PackageBase *package);
    void CompletedDeviceRenameFileNumber(void *sender, PackageBase *package);
    void CompletedDeviceRename(void *sender, PackageBase *package);
    void CompletedDeviceRenamePseudoData(void *sender, PackageBase *package);
    void CompletedSetFileSendCompleted(void *sender, PackageBase *package);

    void slot_StartReadAcutanceAndSaturation();
    void slot_StartReadAudio();
    void slot_StartRead3DParasTROther(bool ok);
    void slot_CompletedReadRollbackSourceEDID(bool ok);
    // Takes the same arguments as the completion signals, so it can be connected to one of them
    // directly.
    void slot_edidRollbackFailed(Tovel::enum_TagApply tag, bool ok);

private:
    // Operation bookkeeping: one end per run.
    void beginOperation(bool readBack);
    // Each path through a chain has to reach this once, on success as on failure. Without it the
    // caller waits for an end that does not come; a second call must not emit the signal again,
    // which m_bOpEnded is there to record.
    void finishOperation(bool ok);
    // The read-back has its own end, recorded in m_bRollbackEnded, so ending the write does not
    // end the read-back by itself.
    void finishRollback(bool ok);
    void fail(const QString &message);
    // The short text, then what is missing and where its file goes: the
    // model read from the controller, its program version and the folder.
    // Marks the parameter set as lacking a description.
    QString noDescriptionText(const QString &shortText, DeviceSendCardParas::DescriptionGap gap);
    // The map goes from port to model, so two controllers of the same model on different ports are
    // asked separately.
    void askUndescribedVersions(const QMap<QString, int> &undescribed);
    void failReply(PackageBase *reply, const QString &message);
    void failUnsupportedOr(bool unsupported, const QString &message);
    // Asks whether the reply belongs to the current run, while good asks whether the device
    // answered with success. Both are needed: a successful reply of an earlier run must still not
    // advance the present chain.
    bool accept(PackageBase *reply);
    bool good(PackageBase *reply) const;
    // A template so that a member slot's exact pointer type reaches connect and is checked by the
    // compiler. Its definition must be visible wherever it is used with a new slot type.
    template<typename Slot>
    void sendRead(PackageRequestReadData *request, Slot slot, const QString &refusedMessage);
    template<typename Slot>
    void sendWrite(PackageRequestWriteData *request, Slot slot, const QString &refusedMessage);
    // A write step of a chain: a good reply runs `next`, a bad one ends the
    // operation with the step's text (acknowledgement 4: "不支持").
    void stepDone(PackageBase *package, const QString &failText, const std::function<void()> &next);
    // Carries no refusal text of its own; the text for a step that fails is given to stepDone in
    // the reply slot.
    template<typename Slot>
    void writeStep(PackageRequestWriteData *request, Slot slot) { sendWrite(request, slot, QString()); }
    // Ends the operation at once when a group it needs is missing.
    bool needGroup(const void *group);
    // The step versions below continue a chain, unlike public setters with similar names such as
    // setPIPLayout, which stand for a complete operation. Calling the public one from inside a
    // chain would end the operation after that request.
    void setPIPLayoutPip(unsigned char layout);
    void setPIPWindowRect(unsigned short w, unsigned short h, unsigned short x, unsigned short y);
    void setPIPCropRect(bool crop, unsigned short w, unsigned short h, unsigned short x, unsigned short y);
    void setPIPCropDisable(bool on);
    void setPIPDisable(bool on);
    void setPIPTransparency(unsigned char value);
    void setPIPLayoutInputCutRect(unsigned char layout);
    void setInputCutRect(unsigned short w, unsigned short h, unsigned short x, unsigned short y);
    // The position is signed, unlike in setPIPWindowRect, so the window may begin left of or above
    // the origin. Passing -100 to the unsigned version would turn it into 65436. Width and height
    // come first, then x and y.
    void setWindowRect(unsigned short w, unsigned short h, short x, short y);
    void setScalingMode(TGProtocolParser::ScalingMode mode);
    void disableSplice();
    void afterTransparency();
    void afterWindowRect();
    // The upper limit comes first. Both arguments are doubles, so a swapped pair compiles without
    // complaint and reaches the device as an inverted range.
    void setTemperatureLimit(double upper, double lower);
    void setVoltageLimit(double upper, double lower);
    void setMirrorFlipPort1_3(unsigned char value);
    void setMirrorFlipPort4_6(unsigned char value);
    void readTemplateStatus();
    void startReadTemplateStatusTimer();
    void displayKill(bool on);
    void writeSplices();
    void writeVideoSourceInputCHA();
    void writeVideoSourceInputCHB();
    void SetSourceType();
    void SetDviSelectMode();
    void startWriteSplicesChannelDVIOne();
    void writeOffset(const DeviceBase &device, bool horizontal, int offset);
    // Backup and restore steps.
    void readBackupFinishFlag();
    void readBackupFileHeader();
    // The length is a parameter because the final piece is usually shorter than the chunk. With
    // 512-byte chunks, 1300 bytes take reads of 512, 512 and 276.
    void readBackupFile(int length);
    bool backupCheck();
    void backupProgress(int percent);
    void restoreProgress(int percent);
    void dropBackupFile();
    void restoreBackupData();
    void restoreReceiveNext();
    void restore0400();
    void restoreSendCardHeader();
    void restoreSendCardNext(int length);
    void writeRestoreFinishFlag();
    void readRestoreFinishFlag();
    void restoreWaitFinish();
    void receiveProgress();
    void sendProgress();
    // `next` may run after the function that asked for the wait has returned, so its lambda has to
    // capture locals by value. References to them would dangle.
    void afterWait(int ms, const std::function<void()> &next);

    // Whole-set write steps.
    void addSystemParas();
    void writeColor();
    void afterColor();
    // The picture groups are alternatives that depend on the set being written, so this chooses
    // the next branch of the chain instead of writing a parameter itself.
    void selectGroup(char from);
    void writeMosaic(bool withMode);
    void writePipLayout();
    void writePipWindow();
    void writePipCrop();
    void writePipCropDisable();
    void writePipDisable();
    void writePipTransparency();
    void writeLayoutInputCurRect();
    void writeScalingInputCut();
    void writeScalingWindow();
    void writeScalingMode();
    void writeScalingOther();
    void writeSync();
    void writeSystemParas();
    void writeAudioOpen();
    void writeVoiceMode();
    void writeVolume();
    void writeTemperatureLimit();
    void writeVoltageLimit();
    void writeMirrorFlipPort1_3();
    void writeMirrorFlipPort4_6();
    void writeSourceType();
    void readSendCardEDID();
    void AnalysisNewValue();
    // Returns a result, unlike AnalysisNewValue, because the chain has to decide between going on
    // with the new EDID data and taking another path.
    bool ReplaceNewValue();
    void writeSendCardSourceType();
    void writeSendCardEDID();
    void writeDataBits();
    void sendResultNotice();
    // A set step's reply: false (and the set ended) unless it succeeded.
    bool setStepOk(PackageBase *package);
    // Runs `next` after a pause, unless the set has ended meanwhile.
    void afterPause(const std::function<void()> &next);
    // Kept apart from edidSelectByte because an EDID index translates to two different values, the
    // key of a source and the byte that selects it. They are both int, so mixing them up is not
    // caught by the compiler.
    int edidKey(int index) const;
    int edidSelectByte(int index) const;
    InputSourceParam *writeSourceParam() const;
    void setEnabledDeviceRename();
    void setConfigFileNumber();
    void setDeviceRename();
    void setDeviceRenameFilePseudoData();
    void sendFileCompleteCmd();
    const CharacterDiscription *renameFormat() const;
    void endFullRead();
    // The full read ends when its main line and every side branch are done.
    void sideStart() { ++m_iSideBranches; }
    // Takes back one sideStart. With two branches started the count is 2, and the full read can
    // end only after two calls here and one of mainLineDone, in whatever order they come. A branch
    // must call sideStart before the main line can finish, or the read ends without it. Failed
    // branches have to call this as well.
    void sideDone();
    void mainLineDone();
    int netPortCount() const;

    // Port status and redundancy chains.
    void ReadNetworkStatusTROther();
    // Begins the chain with the first block of ports. The Next and Last variants go on to the
    // later blocks, which matter only on devices with more than four ports.
    void ReadNetworkMasterAndSlaveTROther();
    void ReadNetworkLinkTROther();
    void ReadNetworkMasterAndSlaveNextTROther();
    void ReadNetworkLinkNextTROther();
    void ReadNetworkMasterAndSlaveLastTROther();
    void ReadNetworkLinkLastTROther();
    void ReadNetworkRedundance();
    void ReadNetworkReadRedundanceNext();
    void ReadNetworkReadRedundanceLast();

    // Full read steps.
    void ReadHWVersionFlag();
    void ReadDeviceRename();
    void ReadCommunincationProtol();
    void ReadCommunincationProtolOthers(unsigned char id);
    void ReadProgramAndMarkParas();
    void ReadProgramAndMarkParasEach(const ST_ProgramUnit &unit);
    void ReadAcutanceAndSaturationParas();
    void ReadHasDVISIgnal();
    void ReadDVISourceDeal();
    void ReadAllparasTR();
    void ReadAudioTROther();
    void ReadHotbackupTR();
    void ReadSourceEDID(int source);
    void Read3DParasTROther();
    void Read3DOpenFlg();
    void ReadZeroFrameDelay();
    void readDviOffsetX();
    void readDviOffsetY();
    void ReadSourceSignalState();
    void ReadOPTPortState();
    void ReadMirrorFlip1_3();
    void ReadMirrorFlip4_6();
    void ReadDeviceTemperature();
    void ReadDeviceVoltage();
    void ReadLimitTemperature();
    void ReadLimitVoltage();
    // Runs as one stage of the full read; m_bReadSecondEDID keeps track of whether a second
    // source's EDID is to be read too.
    void startEdidStep();
    void chooseSource(bool selected, unsigned char code, const QList<unsigned char> &candidates,
                      const QMap<unsigned char, bool> &present);
    static double protocolVersion(unsigned short word);

    IOrvServerBaseProxy *m_pServerProxy = nullptr;
    SendCardAccessorEDID *m_pEDIDAccessor = nullptr;
    CapabilityMap m_mapDeviceCapability;
    QList<DeviceBaseInfo> m_listDevice;
    // Port -> model of the controllers left out of the list for want of a
    // description; each is asked for its version once while it stays so.
    QMap<QString, int> m_undescribedPorts;
    // Shared by the setters and the read steps. Changing it while a chain is under way would send
    // the remaining requests to another device.
    DeviceBase m_deviceBase;
    enum_TagApply m_eTagApply = TagApply_None;
    enum_RollBack m_eRollBack = RollBack_None;
    bool m_bReconnecting = false;
    SenderDataInfo m_senderDataInfo;
    int m_eEDIDInputSource = 0;

    // This and the group pointers below are plain cached pointers that start out null. They are
    // not cleared when a set is deleted, so the set must live until the operation using it has
    // ended, and they have to be taken again when the target set changes.
    DeviceSendCardParas *m_pDeviceParas = nullptr;
    DeviceCapability *m_pCapability = nullptr;
    infoParas *m_pInfoParas = nullptr;
    controlParas *m_pControlParas = nullptr;
    templateParas *m_pTemplateParas = nullptr;
    propertyParas *m_pPropertyParas = nullptr;
    inputParas *m_pInputParas = nullptr;
    outputParas *m_pOutputParas = nullptr;
    colorParas *m_pColorParas = nullptr;
    commuParas *m_pCommuParas = nullptr;
    systemParas *m_pSystemParas = nullptr;
    AudioParas *m_pAudioParas = nullptr;
    firmwareParas *m_pFirmwareParas = nullptr;
    thresholdParas *m_pThresholdParas = nullptr;
    FnParas *m_pFnParas = nullptr;
    sourceParas *m_pSourceParas = nullptr;
    selfTestParas *m_pSelfTestParas = nullptr;
    selfTestParasTROther *m_pSelfTestParasOther = nullptr;
    UDiskParas *m_pUDiskParas = nullptr;
    MirrorFlipParas *m_pMirrorFlipParas = nullptr;
    MosaicParas *m_pMosaicParas = nullptr;
    ScalingParas *m_pScalingParas = nullptr;
    PipParas *m_pPipParas = nullptr;

    // Three blocks of flags of unequal size: 4, 4 and 8 ports. An index counts within its block,
    // so index 0 of the third block is port 9.
    QList<bool> m_listMasterSlave1_4, m_listLink1_4, m_listRedundant1_4;
    QList<bool> m_listMasterSlave5_8, m_listLink5_8, m_listRedundant5_8;
    QList<bool> m_listMasterSlave9_16, m_listLink9_16, m_listRedundant9_16;

    QString m_strProtocolVersion;
    QList<unsigned char> m_listOtherDeviceID;
    // Position in m_listOtherDeviceID, kept as a member because each reply slot is a fresh call
    // and has to find out which id comes next. Reset it with the list, or a later read starts in
    // the middle.
    int m_iOtherDeviceIndex = 0;
    int m_iOtherDeviceCount = 0;
    QList<ST_ProgramUnit> m_listProgramUnit;
    // Works the same way for the program units, which are read one request at a time. Check it
    // against the list size before use, since the list can be empty.
    int m_iProgramIndex = 0;
    bool m_bReadSecondEDID = false;

    // Setter chains.
    bool m_bPictureApply = false;
    // Counts status reads over several timer calls, so it must start from zero for each template
    // load; a leftover value would cut the next wait short.
    int m_iTemplateStatusCount = 0;
    QTimer *m_pTemplateStatusTimer = nullptr;
    int m_iDisplayMode = 0;
    bool m_bChannelA = false;
    int m_eVideoSourceInput = 0;
    QTimer *m_pSplicesTimer = nullptr;
    // The complete image is kept here because it is sent after several earlier requests, when the
    // local variables of the starting function are long gone.
    QByteArray m_byteRenameImage;

    loadProgramAcc *m_pLoadProgramAcc = nullptr;
    bool m_bUpdating = false;
    bool m_bUpdateStarting = false;

    // Backup and restore.
    QFile *m_backupFile = nullptr;
    QString m_strBackupFilePath;
    int m_backupTotal = 0;
    // Goes down as pieces arrive, while m_backupTotal stays fixed, which lets a percentage be
    // worked out from the pair. A total of zero must be ruled out before dividing.
    int m_backupRemain = 0;
    int m_backupChunk = 512;
    // Waiting time added up so far, in the same unscaled milliseconds as BackupPollLimitMs. It has
    // to be zero at the start of each wait.
    int m_backupPolledMs = 0;
    QByteArray m_backupData;
    enumRestoreMode m_restoreMode = RestoreMode_All;
    QByteArray m_restoreHeader;
    QByteArray m_restoreSendData;
    // Offset into m_restoreSendData of the next byte to send. The receiving section has its own
    // offset and length, so finishing one section must not reset the other.
    int m_restoreSendPos = 0;
    int m_restoreSendSize = 0;
    QByteArray m_restoreRecvData;
    int m_restoreRecvPos = 0;
    int m_restoreRecvLen = 0;
    int m_restoreChunk = 512;
    // The region fields move together: after a block the address goes up by the amount the
    // remainder goes down. For example, 512 bytes sent out of 1300 leave 788 and move the address
    // on by 512.
    int m_regionChunk = 0;
    int m_regionRemain = 0;
    int m_regionAddr = 0;

    // Whole-set write.
    LoadedParasHost *m_pLoadedHost = nullptr;
    DeviceSendCardParas *m_pWriteParas = nullptr;
    // QMap sorts by key, so walking it gives the entries in key order, not in the order they were
    // added. Inserting a key that is already present replaces its value instead of adding a second
    // write.
    QMap<QString, int> m_mapPendingSystemWrite;
    int m_eEDIDSource = 0;
    int m_iEDIDCount = 0;
    int m_iEDIDIndex = 0;
    // What the device holds and what is to be written are kept in separate buffers, so the two can
    // be compared and the data read stays intact while the new block is put together.
    QByteArray m_baReadEDID;
    QByteArray m_baWriteEDID;

    // Marks the current run, so that a reply or a pause begun under an earlier value can be
    // recognised and ignored.
    quint64 m_uOpToken = 0;
    // Starts as true because no operation is under way in a new object; an end reported before the
    // first run must not emit a completion signal.
    bool m_bOpEnded = true;
    bool m_bRollbackEnded = true;
    bool m_bReadBack = false;
    // The outcome of a factory reset is kept in these two flags because the operation ends only
    // after a wait, by which time the reply package is no longer at hand.
    bool m_bResetOk = false;
    bool m_bResetUnsupported = false;
    int m_iSideBranches = 0;
    // Needed beside the branch counter, because a count of zero alone is ambiguous: it also holds
    // before the first branch has started.
    bool m_bMainLineDone = false;

    // Request tags.
    const QString m_strTagReturnFactory = QStringLiteral("m_Set_ReturnFactory");
    const QString m_strTagSaveAll = QStringLiteral("m_Set_Saveallparas");
    const QString m_strTagReadVideoAll = QStringLiteral("readVideoAllData");
    const QString m_strTagReadInputSource = QStringLiteral("readInputSourceData");
    const QString m_strTagReadDviModel = QStringLiteral("readDviModel");
    const QString m_strTagProtocol = QStringLiteral("CommunicationProtocol");
    const QString m_strTagHasDVISignal = QStringLiteral("HasDVISignal");
    const QString m_strTagHotBack = QStringLiteral("HotBackdata");
    const QString m_strTagAudio = QStringLiteral("m_Read_AudioTROther");
    const QString m_strTag3DParas = QStringLiteral("m_Read_3DParasTROther");
    const QString m_strTag3DOpen = QStringLiteral("m_Read_3DOpenFlg");
    const QString m_strTagZeroFrameDelay = QStringLiteral("ReadZeroFrameDelay");
    const QString m_strTagSourceSignal = QStringLiteral("ReadSourceSignalState");
    const QString m_strTagOPTPort = QStringLiteral("ReadOPTPortState");
    const QString m_strTagMirror1_3 = QStringLiteral("ReadMirrorFlip1_3");
    const QString m_strTagMirror4_6 = QStringLiteral("ReadMirrorFlip4_6");
    const QString m_strTagTemperature = QStringLiteral("ReadDeviceTemperature");
    const QString m_strTagVoltage = QStringLiteral("ReadDeviceVoltage");
    const QString m_strTagLimitTemperature = QStringLiteral("ReadLimitTemperature");
    const QString m_strTagLimitVoltage = QStringLiteral("ReadLimitVoltage");
    const QString m_strTagDviOffsetX = QStringLiteral("readDviOffsetX");
    const QString m_strTagDviOffsetY = QStringLiteral("readDviOffsetY");
    const QString m_strTagHWVersionFlag = QStringLiteral("readHWVersionFlag");
    // The tags for the port blocks differ only in a short middle part, so compare whole strings
    // when matching them, and change a tag through its constant rather than by repeating the text.
    const QString m_strTagMasterSlave1_4 = QStringLiteral("NetworkMasterAndSlaveTROther");
    const QString m_strTagLink1_4 = QStringLiteral("NetworkLinkTROther");
    const QString m_strTagMasterSlave5_8 = QStringLiteral("NetworkMasterAndSlaveNextTROther");
    const QString m_strTagLink5_8 = QStringLiteral("NetworkLinkNextTROther");
    const QString m_strTagMasterSlave9_16 = QStringLiteral("NetworkMasterAndSlaveLastTROther");
    const QString m_strTagLink9_16 = QStringLiteral("NetworkLinkLastTROther");
    const QString m_strTagRedundant1_4 = QStringLiteral("RedundantStatus1_4");
    const QString m_strTagRedundant5_8 = QStringLiteral("RedundantStatus5_8");
    const QString m_strTagRedundant9_16 = QStringLiteral("RedundantStatus9_16");
};

} // namespace Tovel
