#pragma once

#include "editor/editortypes.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class CabinetInfo;
class DeviceBaseInfo;
class ScannerCardFileAccessor;

// The cabinet panel's beacon and receiving-card rotation on the real screen.
// The beacon puts every receiving card of the current screen's devices into
// beacon mode and lights the chosen cabinets' cards; the rotation turns the
// chosen cabinets' cards by a quarter turn.
//
// The chains work on copies of the cabinets and devices; the scene's
// cabinets are touched only through guarded pointers, so a cabinet deleted
// meanwhile is skipped. The beacon switch and the cabinets' angles follow
// the hardware: they change only when the writes succeed.
class BeaconRotation : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        // The current screen's selected cabinets and its devices.
        std::function<QList<CabinetInfo *>()> selectedCabinets;
        std::function<QList<DeviceBaseInfo *>()> screenDevices;
        // The screen's blinking; starting reports BeaconStart and stopping
        // BeaconStop through slot_setBeaconStatus. Without them the reports
        // are made here.
        std::function<void()> startBlink;
        std::function<void()> stopBlink;
        std::function<bool(int modelId)> supportsRotation;
        // The scene shows new angles of these cabinets (items, panel).
        std::function<void(const QList<CabinetInfo *> &)> anglesChanged;
        std::function<void(const QString &text, bool failed)> status;
        std::function<void(const QString &text)> showProgress;
        std::function<void()> hideProgress;
        // Calls done after ms milliseconds without blocking.
        std::function<void(int ms, std::function<void()> done)> wait;
    };

    explicit BeaconRotation(ScannerCardFileAccessor *accessor, QObject *parent = nullptr);
    ~BeaconRotation() override;

    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }

    bool isBeaconOn() const { return m_isBeaconOn; }
    bool isRotating() const { return !m_angleCabinets.isEmpty(); }

    // The beacon button.
    void slot_beaconBtnClicked();
    void beaconStatusChange(bool on);
    // A screen's beacon report.
    void slot_setBeaconStatus(const QList<CabinetInfo *> &cabinets, bool value, BeaconStatus kind);
    // The rotation button ("重定向").
    void slot_reorientCabinet();

signals:
    void signal_beaconFinished(bool ok);
    void signal_rotationFinished(bool ok);

private slots:
    void slot_setAllCabinetBeaconStatusComplete(void *accessor, bool ok);
    void slot_setCurrCabinetBeaconStatusComplete(void *accessor, bool ok);
    void slot_completedSendScannerBoardAngle(bool ok);

private:
    bool writeAllCards(bool value);
    bool writeCabinets();
    void endBeaconChain(bool ok);
    void clearBeaconCopies();
    void endRotation(bool ok);

    QPointer<ScannerCardFileAccessor> m_accessor;
    Hooks m_hooks;

    bool m_isBeaconOn = false;
    bool m_beaconValue = false;
    bool m_beaconRunning = false;
    BeaconStatus m_chainKind = BeaconChange;
    QList<CabinetInfo *> m_lsBeaconCabinets;  // copies
    QList<DeviceBaseInfo *> m_beaconDevices;   // copies

    QList<CabinetInfo *> m_angleCabinets;          // copies with the new angles
    QList<QPointer<CabinetInfo>> m_angleOriginals; // the scene's cabinets
};
