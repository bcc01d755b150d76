#pragma once

#include "devicerecords.h"
#include "hardwareinteractbase.h"
#include "screenconfig_export.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

class IOrvServerBaseProxy;
class PackageBase;
class PackageRequestReadData;
class PackageRequestWriteData;

// Result of one link's redundancy set-up: the accessor, the link, the outcome.
using ReduConfigCallback = void (*)(void *sender, QString portName, bool ok, void *userData);

// Orders relations for the hardware backup table: higher main card first,
// then higher main port.
SCREENCONFIG_EXPORT bool BackupInfoBySenderAndPortSort(const BackInfo *a, const BackInfo *b);

// Sets up hot backup on the sending cards of one link: flags the main ports
// as master, copies each main card's port configuration onto its backup
// card, then writes the link's hardware backup table. A run started with true
// ends with exactly one callback; any failed request of the run, also an
// intermediate one, makes it report false.
class SCREENCONFIG_EXPORT ReduConfigAccessor : public HardwareInteractBase
{
    Q_OBJECT
public:
    // Configuration image of one sending card.
    struct SenderHWInfo
    {
        QByteArray parameters; // 256 bytes, 512 on cards with more than 8 ports
        QByteArray cardNumbers;
        QByteArray positions;
    };

    // One card's share of the hardware backup table.
    struct BackupCountInfo
    {
        int senderIndex = 0;
        int count = 0;
        int offset = 0;
        QList<BackInfo *> infos;
    };

    using ImageMap = QMap<quint8, SenderHWInfo *>;

    static constexpr int Timeout = 3000;
    static constexpr quint8 BackupFlag = 0x80;

    ReduConfigAccessor();
    explicit ReduConfigAccessor(IOrvServerBaseProxy *proxy);
    ~ReduConfigAccessor() override;

    void setCurrentPortName(const QString &portName) { m_portName = portName; }
    QString getCurrentPortName() const { return m_portName; }
    void setCurrentDevicePortCount(int count) { m_portCount = count; }

    // Starts the run over relations (not owned; must live until the callback).
    // False, with no callback, when nothing could be handed to the link.
    bool sendReduInfo(QList<BackInfo *> *relations, ReduConfigCallback callback, void *userData);

    bool sendMasterOrSlave(quint8 card, quint8 port, const QString &tag, ReduConfigCallback callback);
    bool sendMasterOrSlave(quint8 card, quint8 port, const QString &tag);
    bool readSpecifySenderInfo(quint8 card, quint8 &currentRelation);
    bool readDataPackage(PackageRequestReadData *request);
    bool sendSpecfySenderInfo(quint8 card, const SenderHWInfo *image, bool last);
    bool writeDataPackage(PackageRequestWriteData *request);

    static void getHotBackFlagStartIndex(int port, int &start, int &length);
    static void getPortLocSizeStartIndex(int port, int &start, int &length);
    static void getCardNumberStartIndex(int port, int &start, int &length);
    static void getScanBoardLocSizeMap(int port, int &start, int &length);

    static void copyPortInfo(const BackInfo *relation, ImageMap mains, ImageMap &backups);
    bool setSlaveInfo(ImageMap mains, ImageMap &backups);
    bool sendHareWareBackupInfos(QList<BackInfo *> relations);
    // The hardware backup table sendHareWareBackupInfos writes.
    QByteArray hardwareBackupTable(QList<BackInfo *> relations) const;
    static void getMasterSenderBackupCount(int cardCount, const QList<BackInfo *> &relations, int &offset,
                                           QList<BackupCountInfo *> &counts);
    static void setReduInfoToData(const QList<BackInfo *> &relations, int &index, QByteArray &table);
    static void getSenderIndexRedundancyInfos(int card, const QList<BackInfo *> &relations,
                                              QList<BackInfo *> &result);

    const ImageMap &mainImages() const { return m_mainImages; }
    const ImageMap &backupImages() const { return m_backupImages; }

public slots:
    void completedSendMasterOrSlaveEvent(void *sender, PackageBase *package);
    void completedReadSenderRegisterAddressDataEvent(void *sender, PackageBase *package);
    void completedWriteSenderRegisterAddressDataEvent(void *sender, PackageBase *package);
    void completedHardWareBackupEvent(void *sender, PackageBase *package);

private:
    enum class Stage { Idle, Master, Read, Write, Table };

    void clearImages();
    // Takes one completion of the current stage: false when it is stale.
    bool takeCompletion(PackageBase *package, Stage stage);
    void startWrites();
    void finish(bool ok);

    const QString m_tagSendMasterComplete = QStringLiteral("SendMasterComplete");
    const QString m_tagSendMasterFlag = QStringLiteral("SendMasterFlag");
    const QString m_tagSendResetAllPortComplete = QStringLiteral("SendResetAllPortComplete");
    const QString m_tagSendResetAllPortFlag = QStringLiteral("SendResetAllPortFlag");
    const QString m_tagReadSenderParameters = QStringLiteral("ReadSenderParameters");
    const QString m_tagReadSender16Parameters = QStringLiteral("ReadSender16Parameters");
    const QString m_tagReadSenderLoadedInfo = QStringLiteral("ReadSenderLoadedInfo");
    const QString m_tagReadScannerPositionInfo = QStringLiteral("ReadScannerPositionInfo");
    const QString m_tagWriteSenderParameters = QStringLiteral("WriteSenderParameters");
    const QString m_tagWriteSender16Parameters = QStringLiteral("WriteSender16Parameters");
    const QString m_tagWriteSenderLoadedInfo = QStringLiteral("WriteSenderLoadedInfo");
    const QString m_tagWriteScannerPositionInfo = QStringLiteral("WriteScannerPositionInfo");
    const QString m_tagWriteReduComplete = QStringLiteral("WriteReduComplete");
    const QString m_tagWriteHardWareBackupFlagComplete = QStringLiteral("WriteHardWareBackupFlagComplete");

    const quint32 m_paramAddress = 0x02000000;
    const quint32 m_paramLength = 256;
    const quint32 m_param16Address = 0x02000100;
    const quint32 m_param16Length = 256;
    const quint32 m_cardNumberAddress = 0x03100000;
    const quint32 m_cardNumberLength = 512;
    const quint32 m_cardNumber16Length = 768;
    const quint32 m_positionAddress = 0x03000000;
    const quint32 m_positionLength = 4096;

    bool m_sequenceFlag = true;
    QString m_portName;
    int m_portCount = 2;
    quint8 m_currentRelation = 0;
    QList<BackInfo *> *m_relations = nullptr;
    ImageMap m_mainImages;
    ImageMap m_backupImages;
    void *m_userData = nullptr;
    ReduConfigCallback m_callback = nullptr;

    // Run bookkeeping: completions of an ended run or another stage are
    // ignored, and a stage ends when its last accepted request has answered.
    Stage m_stage = Stage::Idle;
    quint64 m_runToken = 0;
    int m_pending = 0;
    bool m_issuing = false;
};
