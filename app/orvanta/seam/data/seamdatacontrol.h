#pragma once

#include "cabinetadjustkeeper.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class AdjustRectZone;
class CabinetInfo;
class IOrvServerBaseProxy;
class PackageBase;
class PackageRequestWriteData;
class QTimer;
class SeamAdjustDataModel;

// One link to a group of receiving cards: an output port of a sending device
// on a communication port.
class SendHWInfo : public QObject
{
    Q_OBJECT
public:
    SendHWInfo() = default;
    SendHWInfo(const QString &portName, quint8 portIndex, quint8 deviceIndex, quint16 firstConnect = 0)
        : m_portName(portName), m_portIndex(portIndex), m_deviceIndex(deviceIndex), m_firstConnect(firstConnect)
    {
    }
    SendHWInfo(const SendHWInfo &other) : QObject(nullptr) { *this = other; }
    SendHWInfo &operator=(const SendHWInfo &other)
    {
        m_portName = other.m_portName;
        m_portIndex = other.m_portIndex;
        m_deviceIndex = other.m_deviceIndex;
        m_firstConnect = other.m_firstConnect;
        return *this;
    }
    bool sameLink(const SendHWInfo &other) const
    {
        return m_deviceIndex == other.m_deviceIndex && m_portName == other.m_portName
            && m_portIndex == other.m_portIndex;
    }
    QString linkKey() const { return QStringLiteral("%1|%2|%3").arg(m_portName).arg(m_deviceIndex).arg(m_portIndex); }

    QString m_portName;
    quint8 m_portIndex = 0;
    quint8 m_deviceIndex = 0;
    // Lowest connect index of the link's cabinets: the chain's first card,
    // where its gamma table is read.
    quint16 m_firstConnect = 0;
};

// The device side of the seam correction of one screen: builds the requests
// for the receiving cards from the zones, the sent and the saved rectangles,
// and runs them as chains, one request in flight. One chain runs at a time;
// an operation asked meanwhile waits and starts when that chain has ended.
// Every chain that started ends with exactly one signal.
class SeamDataControl : public QObject
{
    Q_OBJECT
public:
    SeamDataControl(SeamAdjustDataModel *dataModel, SeamAdjustDataSentModel *sentModel,
                    SeamAdjustHWDataSaveModel *saveModel);
    // The same on the given link proxy (tests pass a fake; null: no link).
    SeamDataControl(SeamAdjustDataModel *dataModel, SeamAdjustDataSentModel *sentModel,
                    SeamAdjustHWDataSaveModel *saveModel, IOrvServerBaseProxy *proxy);
    ~SeamDataControl() override;

    bool initialize();
    bool recoverInitialize();
    bool writeGamma(bool linear);
    bool applyAllSeamData();
    bool applyTargetSeamData();
    bool eraseSelectSeamEffect();
    bool eraseAllSeamEffect();
    bool restoreSentSeamData();
    bool backoutRestoreSentSeamData();
    bool saveToFlash();
    bool saveToFactory();
    bool closeAdjust();
    bool changeCorrectionOn(const QByteArray &data);
    bool recoverToFactory();
    bool recoverToUser();
    bool openCorrectSwitch(bool on, bool second);
    bool SaveCorrectSwitch();
    bool saveSentModelToFlash();

    SeamAdjustDataSentModel *getSentModel() const { return m_sentModel; }
    SeamAdjustDataModel *getDataModel() const { return m_dataModel; }
    SeamAdjustHWDataSaveModel *getSaveModel() const { return m_saveModel; }
    bool getBInitSucceed() const { return m_initSucceeded; }
    void setBInitSucceed(bool succeeded) { m_initSucceeded = succeeded; }
    void setAdjustValue(double value) { m_adjustValue = value; }
    double adjustValue() const { return m_adjustValue; }
    // True once gamma tables were read; kept apart from later write results.
    bool gammaTablesRead() const { return !m_readTables.isEmpty(); }
    // True while a chain runs (its settle time included).
    bool isBusy() const { return m_active; }
    int waitingCount() const { return m_waiting.size(); }
    // The pause before the next area request (ms, before the time scale).
    int currentPause() const { return m_pause; }
    // After an area chain failed: the cabinet whose card did not take its
    // request, and the cabinets after it on the same output, which the
    // chain of receiving cards reaches only through that card. Empty after
    // a chain that succeeded or failed for another reason.
    QList<CabinetInfo *> unansweredCabinets() const;
    // Whether the last chain that ended had a card take at least its first
    // request (false when its very first write was refused or never sent).
    bool lastChainReachedACard() const { return m_lastChainReached; }

    // Requests built and not handed over yet.
    QList<PackageBase *> getWrDataPackList() const { return m_wrDataPackList; }
    // Deletes the requests built and not handed over.
    void clearWrDataPackList();
    QList<SendHWInfo *> deviceList() const { return m_devices; }
    void ClearSendHWInfo();
    void ConnectPackageCompleteSignal(PackageBase *request, bool on);
    void startUpdateSettingTimer(int ms);

    static QByteArray getGammaTableOne();
    QList<SendHWInfo *> getSendHWInfoList() const;
    QList<SendHWInfo *> getSendHWInfoFormSentList() const;
    QList<CabinetAdjustKeeper *> convertDataModelToSentModel(bool allLines) const;
    void getApplySeamAdjustDataPackage(bool allLines);
    void eraseSelectSeamEffectDataPackage(bool allLines);
    void eraseAllSeamEffectDataPackage(bool unused = false);
    void getRestoreSentSeamDataPackage(bool backOut);
    static int getAreaAdjustWaitTime(const PackageRequestWriteData *request);

    // 16-bit factor words: trunc(f x 2048), low 16 bits (a value that is not
    // finite sends 0, one beyond the int range saturates first).
    static quint16 factorWord(float factor);
    static quint16 factorWord(double factor);
    // The 45-byte area record and the 41-byte restore record.
    static QByteArray areaRecord(int x, int y, int width, int height, quint16 factor, quint16 trailer);
    static QByteArray restoreRecord(const QRect &area, quint16 factor);

    // The settle time of the command chains (ms, before the time scale).
    static constexpr int SettleMs = 14000;

signals:
    void signal_applyFinished(QObject *sender, bool isSucceed);
    void signal_eraseSeamEffectFinished(QObject *sender, bool isSucceed);
    void signal_eraseSelectSeamEffectFinished(QObject *sender, bool isSucceed);
    void signal_restoreFinished(QObject *sender, bool isSucceed);
    void signal_backOutRestoreFinished(QObject *sender, bool isSucceed);
    void signal_saveToFlashFinished(QObject *sender, bool isSucceed);
    void signal_saveToFactoryFinished(QObject *sender, bool isSucceed);
    void signal_closeAdjustFinished(QObject *sender, bool isSucceed);
    void signal_correctionOnFinished(QObject *sender, bool isSucceed);
    void signal_recoverToFactoryFinished(QObject *sender, bool isSucceed);
    void signal_recoverToUserFinished(QObject *sender, bool isSucceed);
    void signal_initializeFinished(QObject *sender, bool isSucceed);
    void signal_recoverInitializeFinished(QObject *sender, bool isSucceed);

public slots:
    void onCompleteRequest(void *sender, PackageBase *reply);
    void slot_UpdateSettingThread();

private:
    enum class Kind {
        ReadGamma,
        WriteGamma,
        OpenSwitch,
        SaveSwitch,
        Apply,
        EraseAll,
        EraseSelect,
        Restore,
        BackOut,
        SaveFlash,
        SaveFactory,
        CloseAdjust,
        CorrectionOn,
        RecoverFactory,
        RecoverUser,
    };
    struct Chain
    {
        Kind kind = Kind::Apply;
        QList<PackageBase *> requests;
        bool linearGamma = false;
        // What an area send puts into the cards; the stores take it once the
        // cards have it.
        QList<CabinetAdjustKeeper *> sent;
    };

    void init(SeamAdjustDataModel *dataModel, SeamAdjustDataSentModel *sentModel, SeamAdjustHWDataSaveModel *saveModel);
    const QList<AdjustRectZone *> &zones() const;
    PackageRequestWriteData *makeWrite(const SendHWInfo &link, quint16 card, quint32 address, const QString &tag,
                                       const QByteArray &data);
    PackageRequestWriteData *makeWrite(const CabinetInfo &cabinet, quint32 address, const QString &tag,
                                       const QByteArray &data);
    void buildCommands(quint32 address, const QString &tag, const QByteArray &data);
    void buildAreaRequests(bool allLines, bool erase);

    // Takes the built requests as a chain: starts it now or queues it.
    bool runChain(Kind kind, bool linearGamma = false);
    // Starts a chain; false (everything deleted, no signal) when its first
    // request is refused.
    bool startChain(Chain chain);
    bool handOver(PackageBase *request);
    // Hands over the request at m_sendIndex; false when it was refused.
    bool sendCurrent();
    void advanceAtOnce(bool last);
    // Ends the running chain: deletes what was never handed over, then the
    // chain's report, then the next waiting chain.
    void endChain(bool ok);
    void dropChain();
    void emitResult(Kind kind, bool linearGamma, bool ok);
    void startWaiting();
    void keepSent(const QList<CabinetAdjustKeeper *> &sent);
    void forgetErasedCards();
    void clearBuiltSent();
    static bool isArea(Kind kind);
    static bool isSettled(Kind kind);

    IOrvServerBaseProxy *m_proxy = nullptr;
    SeamAdjustDataModel *m_dataModel = nullptr;
    SeamAdjustDataSentModel *m_sentModel = nullptr;
    SeamAdjustHWDataSaveModel *m_saveModel = nullptr;
    QList<CabinetInfo *> m_cabinets;
    QList<CabinetAdjustKeeper *> m_sentKeepers;
    QMap<QString, QByteArray> m_readTables;
    QByteArray m_linearGamma;
    int m_timeout = 2000;
    int m_pause = 100;
    QList<PackageBase *> m_wrDataPackList;
    QList<CabinetAdjustKeeper *> m_builtSent;
    QList<SendHWInfo *> m_devices;
    int m_sendIndex = 0;
    bool m_lastChainReached = false;
    bool m_linearFlag = false;
    bool m_initSucceeded = false;
    QTimer *m_timer = nullptr;
    QString m_lastTag;
    double m_adjustValue = 1.0;

    // The link and card of the area request that failed last.
    struct FailedCard
    {
        bool set = false;
        QString portName;
        int device = 0;
        int port = 0;
        int card = 0;
    } m_failedCard;

    Chain m_chain;
    bool m_active = false;
    bool m_settling = false;
    quint64 m_token = 0;
    QList<Chain> m_waiting;
};
