#pragma once

#include "editortypes.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class CabinetInfo;
class ScannerCardFileAccessor;
class ScreenScene;

// Passes the beacon notices of screens to the receiving cards, one write at
// a time, and tells each screen how its write ended. The write gets copies
// of the cabinet records, so a screen may close while its cards are still
// being written. The beacon flag follows only writes that succeeded.
class BeaconWriter : public QObject
{
    Q_OBJECT
public:
    // Issues the write for the cabinets (on or off) and calls done once
    // with the result; false when the write could not be issued.
    using Write = std::function<bool(const QList<CabinetInfo *> &cabinets, bool on, std::function<void(bool)> done)>;

    explicit BeaconWriter(Write write, QObject *parent = nullptr);
    ~BeaconWriter() override;

    // The writes through the receiving-card accessor.
    static Write accessorWrite(ScannerCardFileAccessor *accessor);

    void attach(ScreenScene *scene);
    bool isBeaconOn() const { return m_on; }
    bool isWriting() const { return m_writing; }

signals:
    void beaconChanged(bool on);

private:
    struct Job
    {
        QPointer<ScreenScene> scene;
        QList<std::shared_ptr<CabinetInfo>> cabinets;
        bool on = false;
    };

    void notice(ScreenScene *scene, const QList<CabinetInfo *> &cabinets, bool on);
    void next();
    void finished(bool ok);

    Write m_write;
    QList<Job> m_jobs;
    Job m_current;
    bool m_writing = false;
    quint64 m_run = 0;
    bool m_on = false;
};
