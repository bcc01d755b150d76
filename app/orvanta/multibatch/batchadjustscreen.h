#pragma once

#include <QList>
#include <QPoint>

class CabinetInfo;
class PortInfo;
class ScreenDataInEditZone;

// The screens a multi-batch adjustment works on, and what the adjustment
// views ask of them: the output ports of their cabinets, the cabinets, and
// the point of a cabinet's device in its screen.
class BatchAdjustScreen
{
public:
    static BatchAdjustScreen *instance();
    static void deleteAdjust();

    ~BatchAdjustScreen();

    // The caller keeps the list and its screens alive while the adjustment runs.
    void setScreenlist(QList<ScreenDataInEditZone *> *screens) { m_screens = screens; }
    QList<ScreenDataInEditZone *> *getScreenlist() const { return m_screens; }

    // The distinct output ports of all screens' cabinets in order of first
    // appearance; the records of the previous call are deleted.
    QList<PortInfo *> &getAllScreenPortInfo();
    QList<CabinetInfo *> getAllCabinetInfo() const;
    static QPoint getCabPoint(CabinetInfo *cabinet);
    void deleteList();

    // One record (communication port name, device ID, port index) per
    // distinct output port of the cabinets, in order of first appearance;
    // the caller owns them.
    static QList<PortInfo *> distinctOutputPorts(const QList<CabinetInfo *> &cabinets);

private:
    BatchAdjustScreen() = default;

    static BatchAdjustScreen *m_BatchAdjustScreen;
    QList<ScreenDataInEditZone *> *m_screens = nullptr;
    QList<PortInfo *> m_ports;
};
