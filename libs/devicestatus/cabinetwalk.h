#pragma once

#include "devicestatus_export.h"
#include "monitorenums.h"

#include <functional>

class CabinetInScreenModelData;
class MonitorStoreController;
class ScreenUnitModelData;

// Position of a walk over screens, their ports (the screen's port map in key
// order) and the cabinets of each port, as the receiving-card collectors read
// them. The lists are taken afresh from the model at every step.
class DEVICESTATUS_EXPORT CabinetWalk
{
public:
    enum class Step { Cabinet, End, NullScreen };

    int screenIndex = 0;
    int portIndex = 0;
    int cabinetIndex = 0;

    // Screens the filter turns down are passed over (null screens are not
    // given to it).
    std::function<bool(const ScreenUnitModelData *)> screenFilter;

    void restart() { screenIndex = portIndex = cabinetIndex = 0; }
    bool hasScreens(const MonitorStoreController *model) const;

    // Moves forward from the current position to the first cabinet there is;
    // End past the last screen, NullScreen at a null screen entry.
    Step settle(const MonitorStoreController *model);
    // The cabinet at the current position, or null.
    CabinetInScreenModelData *cabinet(const MonitorStoreController *model) const;

    void nextCabinet() { ++cabinetIndex; }
    void nextPort()
    {
        ++portIndex;
        cabinetIndex = 0;
    }

    // Sets this cabinet and the later ones of the current port offline.
    void setRestOfPortOffline(const MonitorStoreController *model) const;

    // The hot-backup partner (device, output port) of the cabinet's own
    // output: the first relation of its communication port whose main side
    // is the cabinet's device and port.
    static bool backupPartner(const MonitorStoreController *model, const CabinetInScreenModelData *cabinet,
                              unsigned char &device, unsigned char &port);

    // Fills the refresh result record for the cabinet whose reads begin.
    static void fillProgress(MonitorStoreController *model, const CabinetInScreenModelData *cabinet,
                             enum_socket_cmd_Type readType);
};
