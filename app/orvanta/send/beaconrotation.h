#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class CabinetInfo;
class ScannerCardFileAccessor;

// The cabinet panel's receiving-card rotation: the receiving card of each
// chosen cabinet is turned by a quarter turn on the card, and the scene's
// cabinets take the new angles once the cards have them.
//
// The write works on copies of the cabinets; the scene's cabinets are
// touched only through guarded pointers, so a cabinet deleted meanwhile is
// skipped. A failed write leaves the scene's angles as they were.
class BeaconRotation : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        // The current screen's selected cabinets.
        std::function<QList<CabinetInfo *>()> selectedCabinets;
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

    bool isRotating() const { return !m_angleCabinets.isEmpty(); }

    // The rotation button ("重定向").
    void slot_reorientCabinet();

signals:
    void signal_rotationFinished(bool ok);

private slots:
    void slot_completedSendScannerBoardAngle(bool ok);

private:
    void endRotation(bool ok);

    QPointer<ScannerCardFileAccessor> m_accessor;
    Hooks m_hooks;

    QList<CabinetInfo *> m_angleCabinets;          // copies with the new angles
    QList<QPointer<CabinetInfo>> m_angleOriginals; // the scene's cabinets
};
