#pragma once

#include <QList>
#include <QMap>
#include <QPoint>
#include <QSize>

class CabinetData;
class CabinetInfo;
class DeviceBaseInfo;
class DeviceCapability;
class ScreenCreateParam;

// One output port that carries cabinets: its band of whole rows (row
// patterns) or whole columns (column patterns), in pixels from the screen's
// top-left cabinet.
struct DeviceLoadInfo
{
    int deviceIndex = 0;
    int portIndex = 0;
    int rows = 0;
    int columns = 0;
    int left = 0;
    int top = 0;
    DeviceBaseInfo *device = nullptr; // not owned
    // False for the rows or columns that the card's ports cannot carry: they
    // are built unwired (port -1, no card) rather than left out.
    bool wired = true;
};

// Turns columns and rows of one cabinet type, wired in one pattern, into the
// records of a screen: the cabinets, the sending cards that drive them, and
// each cabinet's card, port and place in its port's chain. Patterns are
// LineConnectType values (-1 = none). Everything returned is the caller's.
class ScreenStructor
{
public:
    // Cabinet positions start at (Origin, Origin).
    static constexpr int Origin = 500;

    // Keeps a private deep copy of every capability record.
    explicit ScreenStructor(const QMap<int, DeviceCapability *> &capabilities);
    ~ScreenStructor();
    ScreenStructor(const ScreenStructor &) = delete;
    ScreenStructor &operator=(const ScreenStructor &) = delete;

    void DeleteDeviceInfo();

    // New cards of one model: one per cell of the card grid.
    bool CreateScreen(const CabinetData *cabinet, int modelId, int portType, int columns, int rows, int pattern,
                      QList<CabinetInfo *> *cabinets, QList<DeviceBaseInfo *> *devices, const QSize &maxLoad);
    // Given cards, matched by device ID; tooFewCards is only ever set to true.
    bool CreateScreen(const CabinetData *cabinet, QList<DeviceBaseInfo *> givenDevices, int portType, int columns,
                      int rows, int pattern, QList<CabinetInfo *> *cabinets, bool &tooFewCards,
                      const QSize &maxLoad);
    // Unwired cabinets appended to the list.
    bool CreateScreen(const CabinetData *cabinet, int columns, int rows, QList<CabinetInfo *> *cabinets);

    bool getLoadCabDeviceListForH(int modelId, int portType, const QSize &cabinetSize, int columns, int rows,
                                  QList<DeviceBaseInfo *> *devices, QList<DeviceLoadInfo> *loads,
                                  const QSize &maxLoad);
    bool getLoadCabDeviceListForV(int modelId, int portType, const QSize &cabinetSize, int columns, int rows,
                                  QList<DeviceBaseInfo *> *devices, QList<DeviceLoadInfo> *loads,
                                  const QSize &maxLoad);

    // Appends rows x columns cabinets of the type in chain order.
    void createCabinetList(const CabinetData *cabinet, int rows, int columns, int port, bool setConnectIndex,
                           int pattern, int originX, int originY, DeviceBaseInfo *device,
                           QList<CabinetInfo *> *cabinets);

    // The cells (column, row) of a band in the chain order of a pattern.
    static QList<QPoint> visitOrder(int pattern, int rows, int columns);

    // True for the patterns cut into bands of whole rows (0, 2, 4, 6).
    static bool isRowPattern(int pattern);

    // The main window's step from the creation parameters to a first screen:
    // unwired for pattern -1, on the given online cards when the parameters
    // ask for them, else on new cards of the chosen model with coaxial ports
    // when the device support list says the model has them. Uses the
    // process-wide capability collection.
    // refusal, when given, gets the user's text for a block that cannot be
    // wired (empty when the build went through or had nothing to say).
    static bool createFromParam(const ScreenCreateParam &param, const QList<DeviceBaseInfo *> &onlineDevices,
                                QList<CabinetInfo *> *cabinets, QList<DeviceBaseInfo *> *devices,
                                bool *tooFewCards = nullptr, QString *refusal = nullptr);

    // Why the last wired build gave no screen, for the user; empty otherwise.
    QString refusal() const { return m_refusal; }

private:
    bool cardGrid(bool rowBands, int modelId, int portType, const QSize &cabinetSize, int columns, int rows,
                  QList<DeviceBaseInfo *> *devices, QList<DeviceLoadInfo> *loads, const QSize &maxLoad);

    QMap<int, DeviceCapability *> m_capabilities;
    QString m_refusal;
};
