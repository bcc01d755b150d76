#pragma once

#include "shell/windowframe.h"

#include <QObject>
#include <QPointer>

#include <memory>

class BeaconRotation;
class CabinetParamUpdate;
class CabinetPropertyFrame;
class ColourCabinetChain;
class ColourTab;
class DeviceDataAdapter;
class OrvantaWatcher;
class ProjectHost;
class PropertyBinding;
class ReceivingCardFiles;
class ScannerCardFileAccessor;
class SceneView;
class ScreenEditorArea;
class ScreenSendArea;

// The receiving-card work of the window on its one receiving-card file
// accessor: the steps of a screen send after the hot-backup step (colour
// values, cabinet information, receiving-card packages), the question
// whether packages go out, the cabinet menu's parameter update, the cabinet
// panel's receiving-card rotation and the controller plug-in's report after
// its offline parameters.
class CardChainWiring : public QObject
{
    Q_OBJECT
public:
    // The window's objects it works with (not owned); a null one leaves its
    // part out.
    struct Objects
    {
        WindowFrame *window = nullptr;
        DeviceList *devices = nullptr;
        ScreenEditorArea *editor = nullptr;
        ScreenSendArea *send = nullptr;
        // The open project's colour values of each screen.
        const ProjectHost *project = nullptr;
        DeviceDataAdapter *adapter = nullptr;
        CabinetPropertyFrame *cabinetPanel = nullptr;
        PropertyBinding *binding = nullptr;
        ColourTab *colour = nullptr;
    };

    // Puts the receiving-card work onto the window: one call after the
    // send, the panels and the colour page exist. A child of the window.
    static CardChainWiring *install(const Objects &objects);

    explicit CardChainWiring(const Objects &objects, QObject *parent = nullptr);
    ~CardChainWiring() override;

    ScannerCardFileAccessor *accessor() const { return m_accessor.get(); }
    ReceivingCardFiles *files() const { return m_files.get(); }
    ColourCabinetChain *chain() const { return m_chain.get(); }
    CabinetParamUpdate *parameterUpdate() const { return m_update.get(); }
    BeaconRotation *rotation() const { return m_rotation.get(); }
    OrvantaWatcher *pluginWatcher() const { return m_pluginWatcher.get(); }

    // Whether an opened project's colour values are still to go out.
    bool colourPending() const;
    // The plug-in's report: 0 sent, 1 device information asked, 2 failed.
    void pluginReported(quint8 code);
    // Connects the parameter update of screen views not yet connected.
    void connectViews();

private:
    void wireSend();
    void wireChain();
    void wireUpdate();
    void wireRotation();
    // The chain takes the send's colour flag and the project's values
    // unless it is running.
    void prepareChain();
    void showProgress(const QString &text);
    void hideProgress();
    void status(const QString &text, bool failed);
    // Parent of the messages: the window while it lives.
    QWidget *windowWidget() const { return m_window ? m_window->widget() : nullptr; }
    // After a send's file step: the devices are read again once after a matching.
    void refreshAfterSend();

    Objects m_objects;
    HookPointer<WindowFrame> m_window;
    QPointer<ScreenSendArea> m_send;
    // Declared first: the parts below go before the accessor they use.
    std::unique_ptr<ScannerCardFileAccessor> m_accessor;
    std::unique_ptr<ReceivingCardFiles> m_files;
    std::unique_ptr<ColourCabinetChain> m_chain;
    std::unique_ptr<CabinetParamUpdate> m_update;
    std::unique_ptr<BeaconRotation> m_rotation;
    std::unique_ptr<OrvantaWatcher> m_pluginWatcher;
    QList<QPointer<SceneView>> m_views;
    // Devices were matched: the end of the next send's file step reads the
    // devices again.
    bool m_refreshAfterSend = false;
};
