#pragma once

#include "cabinetinfo.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>

#include <functional>

class IOrvServerBaseProxy;
class PackageBase;

// A gamma curve over the input levels 0 .. s_McMaxX. The curve's end points
// are shared by the whole process and set by every writeGammaTable call.
class GammaCurve
{
public:
    void GammaFunction();

    QColor m_color;
    double m_gamma = 1.0;
    QVector<int> m_table;

    static int s_x1;
    static int s_x2;
    static int s_y1;
    static int s_y2;
    static constexpr int s_McMaxX = 255;
    static constexpr int s_McMaxY = 65535;
    static constexpr double cs_MinGamma = 1.0;
    static constexpr double cs_MaxGamma = 4.0;
};

// What the preprocessing keeps of one adjusted screen.
struct OneScreenCorrectionBackInfo
{
    QString screenName;
    QList<CabinetInfo *> cabinets; // copies, owned by the accessor
    bool enterResult = false;
    bool exitResult = false;
    // Every output port and sending card of the screen has its backup.
    bool backupComplete = false;
};

// Puts the cards of the adjusted screens into a neutral state for a
// multi-batch adjustment and back. On entry it backs up, once per output
// port, the receiving cards' gamma value, global brightness and gamma table
// (from the first cabinet on the port) and, once per sending card, the 3D
// switch and the HD enable mode; it then writes gamma 10, a linear table and
// full brightness to every receiving card of each port, and 3D off and HD
// mode 5 to each sending card. On exit every port and card gets its own
// backup back. A port or card whose backup is incomplete is left alone.
//
// Each run ends with exactly one signal mapping every screen name to true
// when the backups of all its ports and cards are complete and all their
// writes succeeded. A run asked for while one runs starts after it.
class CorrectionPreprocessingAccessor : public QObject
{
    Q_OBJECT
public:
    explicit CorrectionPreprocessingAccessor(const QMap<QString, QList<CabinetInfo>> &screens,
                                             IOrvServerBaseProxy *proxy = nullptr);
    ~CorrectionPreprocessingAccessor() override;

    void EnterCorrectionPreprocessing();
    void ExitCorrectionProcessing();
    void WriteAllData(bool enter);

    QList<OneScreenCorrectionBackInfo> backups() const { return m_backups; }
    bool isRunning() const { return m_phase != Phase::Idle; }

    // The 512-byte gamma table: 256 entries of 16 bits, little-endian.
    static void writeGammaTable(int x1, int x2, int y1, int y2, double gamma, QByteArray &out);
    static void writeGammaTable(double gamma, QByteArray &out);

    static constexpr int EntryGammaValue = 10;
    static constexpr int EntryBrightness = 255;
    static constexpr int EntryHdMode = 5;

signals:
    void signal_enterCorrectionPreprocessing(const QMap<QString, bool> &res);
    void signal_exitCorrectionProcessing(QMap<QString, bool> res);

private slots:
    void slot_CompleteRequestEvent(void *sender, PackageBase *e);
    void slot_CompleteWriteRequestDealing(void *sender, PackageBase *e);

private:
    enum class Phase { Idle, Reading, Writing };
    enum class Step { Parameters, GammaTable, State3D, HdMode, GammaValue, WriteTable, Write3D, WriteHd,
                      Brightness };
    struct PortBackup
    {
        QString comName;
        quint8 device = 0;
        quint8 port = 0;
        quint8 card = 0;      // position of the first cabinet in the port's chain
        quint16 cardIndex = 0;
        bool parametersOk = false;
        bool tableOk = false;
        quint8 gammaValue = 0;
        quint8 globalBrightness = 255;
        QByteArray gammaTable;
        bool writeOk = true;
        bool complete() const { return parametersOk && tableOk; }
    };
    struct CardBackup
    {
        QString comName;
        quint8 device = 0;
        int model = 0;
        bool has3D = false;
        bool state3DOk = false;
        bool state3D = false;
        bool hdOk = false;
        int hdEnableMode = EntryHdMode;
        bool writeOk = true;
        bool complete() const { return (!has3D || state3DOk) && hdOk; }
    };
    struct Pending
    {
        Step step;
        int target; // index into m_ports or m_cards
    };

    void start(const std::function<void()> &run);
    void ReadAllBackupInfo();
    void BeginWrites(bool enter);
    bool sendRead(PackageBase *request, Step step, int target);
    bool sendWrite(PackageBase *request, Step step, int target);
    void readDone(const Pending &pending, bool ok, PackageBase *reply);
    void finishReads();
    void finishWrites();
    void NotifyEnterCallback();
    void NotifyExitCallback();
    void runNext();
    IOrvServerBaseProxy *proxy() const;

    QMap<QString, QList<CabinetInfo>> m_screens;
    IOrvServerBaseProxy *m_proxy = nullptr;
    QList<OneScreenCorrectionBackInfo> m_backups;
    QList<PortBackup> m_ports;
    QList<CardBackup> m_cards;
    // Per screen: indexes of its ports and cards.
    QList<QList<int>> m_screenPorts;
    QList<QList<int>> m_screenCards;
    int m_parameterLength = 512;

    Phase m_phase = Phase::Idle;
    bool m_enter = true;
    QHash<quint64, Pending> m_outstanding; // by the id in each request's user token
    quint64 m_lastRequest = 0;
    QList<std::function<void()>> m_queued;
};
