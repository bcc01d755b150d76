#pragma once

#include "devicerecords.h"
#include "hardwareinteractbase.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QTimer>

#include <functional>

class PackageBase;

// Copies the rotation set-up of a master sending card's output ports to the
// backup ports named by its hot-backup relations, so that a backup port shows
// rotated cabinets as its master port does: the master's enable block, the
// receiving-card count, rotation parameters and load information of every
// rotated master port, then, for each backup card, its load information,
// size entry and rotation parameters per backup port and its enable flags.
// Every request waits for the one before it; the run reports exactly once.
class ReduRotationAccessor : public HardwareInteractBase
{
    Q_OBJECT
public:
    using Callback = std::function<void(bool ok)>;

    static constexpr int Timeout = 3000;
    static constexpr int DeadlineMarginMs = 2000;
    static constexpr int EnableBlockLength = 32;
    static constexpr quint8 EnableMarker = 0xA8;
    static constexpr int PortCount = 16;
    static constexpr int ParameterBase = 4096;
    static constexpr int PortStride = 8192;
    static constexpr int BytesPerCard = 32;
    static constexpr int LoadInfoOffset = 304;
    static constexpr int LoadInfoPerPort = 12;
    static constexpr int LoadInfoLength = 239;
    static constexpr int SizeAreaOffset = 512;
    static constexpr int SizeStride = 2;

    explicit ReduRotationAccessor(IOrvServerBaseProxy *proxy);
    ~ReduRotationAccessor() override;

    // Starts the copy for the relations whose main card is (comName,
    // master). False, with no callback, when no relation names that card or
    // a run is going on.
    bool copyRotation(const QString &comName, quint8 master, const QList<BackInfo> &relations, Callback done);
    bool isRunning() const { return m_running; }

private slots:
    void slot_completeReadRotationParam(void *sender, PackageBase *package);
    void slot_completeSendRotationParam(void *sender, PackageBase *package);
    void slot_completeSlaveRotationPara(void *sender, PackageBase *package);

private:
    enum class Step {
        MasterEnable,
        PortCount,
        Parameters,
        LoadInfo,
        SlaveEnable,
        WriteLoadInfo,
        WriteSize,
        WriteParameters,
        Flags,
    };
    void getRotationEnableFlag(const QString &comName, quint8 device, const QString &tag);
    void getRotationPortScanboardCount(quint8 port);
    void getMstPortRotationParam();
    void getMstPortLoadParam();
    void sendSlavePortRotationParaStart();
    void sendSlaveRotationPortLoadInfo();
    void sendPortScanboardSize();
    void sendRotationParam();
    void sendSlaveRotationFlag();
    void nextRelationOrFlags();
    bool read(PackageRequestReadData *request, Step step);
    bool write(PackageRequestWriteData *request, Step step);
    bool takeCompletion(PackageBase *package);
    void finish(bool ok);

    QString m_comName;
    quint8 m_master = 0;
    QList<BackInfo> m_relations;
    Callback m_done;
    bool m_running = false;
    Step m_step = Step::MasterEnable;
    quint64 m_token = 0;
    QTimer m_deadline;

    QList<int> m_ports;
    int m_portIndex = 0;
    QMap<int, int> m_portCardCount;
    QMap<int, QByteArray> m_portParameters;
    QByteArray m_loadInfo;
    // Backup cards in the order of their first relation.
    QList<QPair<QString, quint8>> m_slaves;
    int m_slaveIndex = 0;
    QList<BackInfo> m_slaveRelations;
    int m_relationIndex = 0;
    quint16 m_slavePortBits = 0;
    int m_flagsPending = 0;
    bool m_flagsOk = true;
};
