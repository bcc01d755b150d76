#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class CabinetInfo;
class DeviceDataAdapter;
class ParametricUpdate;
class ReceivingCardFiles;
class QWidget;

// The cabinet menu's parameter update: the receiving cards of cabinets of one
// type get the package of that type (its own when present, else one the
// user picks), then every receiving card on their communication ports saves
// its parameters, and the device information is read again.
class CabinetParamUpdate : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        std::function<void(const QString &title, const QString &text)> information;
        // A refusal or failure; the information hook when not set.
        std::function<void(const QString &title, const QString &text)> warning;
        std::function<void(const QString &text, bool failed)> status;
        // Whether a screen send is writing its packages now.
        std::function<bool()> sendingFiles;
        std::function<void()> hideProgress;
        // Every receiving card on these communication ports saves its
        // parameters; the adapter answers with signal_scannerSaveParamResult.
        std::function<void(const QStringList &portNames)> saveReceivers;
        // Empties the window's device property list and reads it again.
        std::function<void()> refreshDevices;
        // Runs the package dialog modally for the cabinets (tests replace it).
        std::function<void(const QList<CabinetInfo *> &)> runDialog;
    };

    CabinetParamUpdate(ReceivingCardFiles *files, QWidget *dialogParent, QObject *parent = nullptr);
    ~CabinetParamUpdate() override;

    void setHooks(Hooks hooks);
    // Save through the adapter and read the devices again when it answers.
    static void useAdapter(Hooks &hooks, DeviceDataAdapter *adapter, CabinetParamUpdate *owner);

    static bool checkCabinetsUuidSame(const QList<CabinetInfo *> &cabinets);
    bool checkCabinetFilePathExist(const QList<CabinetInfo *> &cabinets) const;

    // The screen view's updateCabinetsPara.
    void on_setCabinetsPara(const QList<CabinetInfo *> &cabinets);
    // The dialog's confirmation.
    void on_sendUpdateParam(const QList<CabinetInfo *> &cabinets, const QString &packageFile);
    // After each package written: the cards on the ports of the last update save.
    void sendScannerSaveCmd();
    // The adapter reported the save of every port; the failed ones named.
    void slot_saveFinished(const QStringList &failedPorts);

    QStringList updatePorts() const { return m_updatePorts; }
    ParametricUpdate *dialog() const;

    // Hides the package dialog when it is open.
    void hideDialog();

private:
    void runParametricDialog(const QList<CabinetInfo *> &cabinets);
    void warn(const QString &text);

    QPointer<ReceivingCardFiles> m_files;
    QPointer<QWidget> m_dialogParent;
    Hooks m_hooks;
    // The communication ports of the latest update (copies of the names).
    QStringList m_updatePorts;
    QPointer<ParametricUpdate> m_dialog;
    bool m_saving = false;
};
