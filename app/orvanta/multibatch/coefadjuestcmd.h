#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class IOrvServerBaseProxy;
class PackageBase;
class PortInfo;

// Whole-port commands of the multi-batch adjustment: the receiving cards'
// correction switch and the reload of their coefficients from SPI flash.
// Every run sends one request per port at once and reports exactly once,
// when all of its requests have completed: true only when every one
// succeeded. A reload and a switch may run at the same time.
class CoefAdjuestCmd : public QObject
{
    Q_OBJECT
public:
    enum CorrectType { ChromaCorrect = 0, BrightnessCorrect = 1 };

    static CoefAdjuestCmd *instance();
    static void deleteInstance();

    // The link the requests go to; the process-wide proxy when none is set.
    void setProxy(IOrvServerBaseProxy *proxy) { m_proxy = proxy; }

    void reLoadCoef(const QList<PortInfo *> &ports);
    void setHWCorrectionSwitchState(const QList<PortInfo *> &ports, bool on, CorrectType type);

    // The data byte of the correction register: bit 0 on, bit 1 brightness.
    static quint8 correctionByte(bool on, CorrectType type);

signals:
    void signal_notifyReloadCoefsResult(bool res);
    void signal_notifyCorrectionSwitchResult(bool res);

public slots:
    void slot_completeRequestEvent(void *sender, PackageBase *e);

private:
    CoefAdjuestCmd() = default;
    struct Run
    {
        bool reload = false;
        int pending = 0;
        bool ok = true;
    };

    void sendNextPortreload();
    void sendNextPortCorrectionSwitch();
    bool reloadCoefs(PortInfo *port, const QString &tag);
    bool hand(PackageBase *request, quint64 run);
    void finish(quint64 runId);
    IOrvServerBaseProxy *proxy() const;

    static CoefAdjuestCmd *m_coef;

    QString m_reloadTag = QStringLiteral("setCoefficientReloadFromSpiFlash");
    QString m_correctionTag = QStringLiteral("setCorrectionOn");
    QList<PortInfo *> m_reloadPorts;
    QList<PortInfo *> m_correctionPorts;
    bool m_correctionOn = false;
    CorrectType m_correctType = ChromaCorrect;

    IOrvServerBaseProxy *m_proxy = nullptr;
    quint64 m_lastRun = 0;
    quint64 m_currentRun = 0;
    QHash<quint64, Run> m_runs;
};
