#pragma once

#include "send/receivingcardfiles.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

#include <functional>

class CabinetInDevice;
class DeviceDataAdapter;
class ResultDataOfDevice;
class ScannerCardFileAccessor;
class ScreenColorParamConfig;
class ScreenDataInSoftSpace;

// The steps of a screen send after the hot-backup relations: the colour
// values stored in the project for each screen (once after the project was
// opened), the cabinet information of the cabinets whose receiving cards
// keep it, and the receiving-card packages. One write at a time; the chain
// ends by calling its done exactly once.
class ColourCabinetChain : public QObject
{
    Q_OBJECT
public:
    enum enum_sendDataType { GlobalBrightness = 0, RedBrightness = 1, GreenBrightness = 2, BlueBrightness = 3,
                             Gamma = 4 };
    // The only receiving-card model that keeps cabinet information.
    static constexpr int CabinetInfoModel = 17673;

    // One screen's colour values, taken when the chain starts.
    struct ColourRecord
    {
        QString screenUuid; // with braces
        int values[5] = {0, 0, 0, 0, 0}; // by enum_sendDataType
        // A value nobody set is not sent: the cards keep what they hold.
        bool set[5] = {false, false, false, false, false};
    };
    static QList<ColourRecord> recordsOf(const ScreenColorParamConfig *config);

    struct Hooks
    {
        // The cabinets of the open screen with this UUID (none: empty).
        std::function<QList<CabinetInfo *>(const QString &uuidText)> cabinetsOfScreen;
        std::function<QList<DeviceBaseInfo *>()> devices;
        PortLoading portLoading;
        // Starts one colour write to the targets; false when nothing was sent.
        // Its end is reported through colourWritten().
        std::function<bool(const CardTargets &, enum_sendDataType, int value)> writeColour;
        // The receiving-card models read on each output port of a device.
        std::function<QMap<int, QList<int>>(const QString &portName, int deviceId)> cardModels;
        // The cards are being read: a write now would be refused, so the
        // chain waits for cardsReady().
        std::function<bool()> cardsBusy;
    };
    // Colour writes and card models through the adapter, its write reports
    // passed to chain.
    static Hooks adapterHooks(DeviceDataAdapter *adapter, ColourCabinetChain *chain);

    // The controller plug-in's report after sending a project's offline
    // parameters; each hook is optional.
    struct TovelHooks
    {
        std::function<void()> hideProgress;
        std::function<void(const QString &title, const QString &text)> critical, information;
        std::function<bool(const QString &title, const QString &text)> ask; // true for "是"
        std::function<void(const QString &text)> writeTovelSignal; // the plug-in's signalling file
        std::function<void(const QString &text)> writeDeviceInfo;  // the device-information file
        // Model identifier and communication port of the first online entry.
        std::function<QList<QPair<int, QString>>()> onlineEntries;
        std::function<bool()> packagesExist;
        // The software-space screens the chain goes over, and its end.
        std::function<QMap<DeviceBaseInfo *, QList<ScreenDataInSoftSpace *> *>()> softSpace;
        std::function<void(bool ok)> chainDone;
    };
    void setTovelHooks(TovelHooks hooks) { m_tovel = std::move(hooks); }
    // Devices were just matched: the next plug-in report asks about packages.
    void setAskRcvFiles(bool ask) { m_askRcvFiles = ask; }
    // 0 sent, 1 the plug-in asks for the device information, 2 failed.
    void slot_tovelSendResults(quint8 code);

    ColourCabinetChain(ScannerCardFileAccessor *accessor, ReceivingCardFiles *files, QObject *parent = nullptr);
    ~ColourCabinetChain() override;

    void setHooks(Hooks hooks);
    // Set when a project was opened from its file; the cabinet information
    // step clears it.
    void setSendColour(bool on) { m_sendColour = on; }
    bool sendColour() const { return m_sendColour; }
    void setColourRecords(const QList<ColourRecord> &records) { m_records = records; }

    // Starts the chain over the software-space screens of the send.
    // sendFiles: the user chose to send the receiving-card packages.
    void start(const QMap<DeviceBaseInfo *, QList<ScreenDataInSoftSpace *> *> &softSpace, bool sendFiles,
               std::function<void(bool ok)> done);
    bool isRunning() const { return bool(m_done); }

    // The kind following passed for the current screen.
    void sendNextData(enum_sendDataType passed);
    void sendTempData(enum_sendDataType kind);
    void sendCabInfo();
    // A colour write of the chain ended (its result does not stop the chain).
    void colourWritten(enum_sendDataType kind);
    // A read of the cards ended: a colour value waiting for it is written.
    void cardsReady();
    int colourScreenIndex() const { return m_colourScreenIndex; }

signals:
    void signal_colourValueSent(int screenIndex, int kind, int value);

private slots:
    void slot_setCabinetBaseInfo(void *accessor, bool ok);

private:
    void finish(bool ok);
    void clearCabinets();

    QPointer<ScannerCardFileAccessor> m_accessor;
    QPointer<ReceivingCardFiles> m_files;
    Hooks m_hooks;

    bool m_sendColour = false;
    int m_colourScreenIndex = 0;
    QList<ColourRecord> m_records;
    int m_pendingKind = -1;
    int m_waitingKind = -1; // for the cards' read to end
    bool m_sendFiles = false;
    std::function<void(bool)> m_done;

    // Copies of the send's software-space cabinet records, each with its
    // device's communication port name.
    QList<CabinetInDevice *> m_sendCabinets;
    QList<CabinetInDevice *> m_infoRecords; // those written, not owned
    bool m_writingInfo = false;

    TovelHooks m_tovel;
    bool m_askRcvFiles = false;
    bool m_sendRcvFiles = false;
};
