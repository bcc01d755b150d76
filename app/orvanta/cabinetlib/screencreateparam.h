#pragma once

#include <QList>
#include <QString>

class CabinetData;

// What a new project or a block of cabinets is made of. The new-project
// wizard and the add-cabinets dialog fill it, the main window reads it and
// hands it to the screen builder. Copied by value; the cabinet records belong
// to the cabinet library.
class ScreenCreateParam
{
public:
    QString projectFile;            // folder + "/" + name + ".srcx"
    bool useOnlineDevices = false;  // build on the connected sending cards
    bool cabinetFromLibrary = true; // normal mode: types checked in the library tree
    quint16 deviceModelId = 0;
    QList<CabinetData *> cabinets;  // only the first entry is built
    quint16 columns = 1;
    quint16 rows = 1;
    int maxLoadWidth = 1920;
    int maxLoadHeight = 1080;
    QString makerName;
    QString cabinetTypeText;        // name + "(" + width + "," + height + ")"
    bool connectEnabled = false;
    int lineConnectType = -1;       // LineConnectType, -1 = no wiring
};
