#pragma once

#include "colour/colortempdata.h"
#include "colour/colourtargets.h"
#include "shell/areas.h"
#include "shell/windowframe.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class CabinetInfo;
class ColorAdjustFrame;
class ColourGamutWidget;
class ColorParamConfig;
class ColourWriter;
class ComboBoxEx;
class CustomAdjustBrightness;
class CustomAdjustGain;
class AdjustRecvingParam;
class DeviceBaseInfo;
class DeviceCapability;
class DeviceDataAdapter;
class DevicePropertyData;
class PortInfo;
class QFrame;
class ResultDataOfDevice;
class ScannerCardFileAccessor;
class ScreenColorParamConfig;
class ScreenEditorArea;
class ScreenScene;

// The colour page of the main window: builds the colour panels into the
// window's six colour slots, decides where every colour write goes (the
// whole current screen or the selected cabinets, as whole devices, whole
// ports and single cabinets), keeps one colour entry per screen, shows the
// colour parameters of the selected card, writes the correction type, names
// the adapter's finished operations in the status line and runs the test
// patterns of the device page. As a panels area it answers the window's mode
// switch, language change and device capability after the property page.
class ColourTab : public QObject, public PanelsArea
{
    Q_OBJECT
public:
    using DevicesProvider = std::function<QList<DeviceBaseInfo *>()>;

    // Builds the panels into the window's colour slots and follows the
    // editor's screen tabs and selections. The gamut panel already in its
    // slot, if any, gets the targets too. The colour temperature files are
    // read from programFolder (the program's folder when empty).
    ColourTab(WindowFrame *window, ScreenEditorArea *editor, DevicesProvider devices,
              DeviceDataAdapter *adapter = nullptr, const QString &programFolder = QString());
    ~ColourTab() override;

    // Targets: three lists handed on together.
    struct Targets
    {
        QList<DeviceBaseInfo *> devices;
        QList<PortInfo *> ports; // new records, owned by the caller
        QList<CabinetInfo *> cabinets;
    };
    // Splits cabinets into whole devices, whole ports and single cabinets by
    // the receiving cards each device reported per port. A device whose
    // cards are unknown is never taken whole: its cabinets stay single.
    static Targets AssembleOperatedCabinets(const QList<CabinetInfo *> &cabinets, const QList<DeviceBaseInfo *> &devices,
                                            DeviceDataAdapter *adapter);
    // The test display targets of a screen: a device whole only when all its
    // cabinets on the screen are selected and no other screen shows it; a
    // port whole when all its cabinets on the screen are selected; the
    // other selected cabinets one by one.
    static Targets testDisplayTargets(const QList<CabinetInfo *> &all, const QList<CabinetInfo *> &selected,
                                      const QList<DeviceBaseInfo *> &devices,
                                      const QList<DeviceBaseInfo *> &otherScreenDevices);
    // Computes them for the current screen and hands them to the receiver;
    // the port records live until the receiver returns.
    using TestDisplayReceiver = std::function<void(const QList<DeviceBaseInfo *> &, const QList<PortInfo *> &,
                                                   const QList<CabinetInfo *> &)>;
    void setTestDisplayReceiver(TestDisplayReceiver receiver) { m_testDisplayReceiver = std::move(receiver); }
    void setTestDisplayData();
    static CabinetInfo *GetFirstValidCabinet(const QList<CabinetInfo *> &cabinets);

    // Whole screen when nothing is selected, else as the check box says.
    void setColorAdjustMode(ScreenScene *scene);
    void setColorSenderObject(const QList<DeviceBaseInfo *> &devices, const QList<PortInfo *> &ports,
                              const QList<CabinetInfo *> &cabinets);
    // The targets handed on last.
    QList<DeviceBaseInfo *> deviceTargets() const { return m_targets.devices(); }
    QList<PortInfo *> portTargets() const { return m_targets.ports(); }
    QList<CabinetInfo *> cabinetTargets() const { return m_targets.cabinets(); }

    // One colour entry per screen, matched by the scene's uuid text.
    ScreenColorParamConfig *createScreenColorCofg();
    ScreenColorParamConfig *screenColorConfig() const { return m_screenConfig; }
    // The project's record, which its save writes and its send reads: the
    // page's adjustments go there instead of into a record of the page's own.
    void useScreenColorConfig(ScreenColorParamConfig *record);
    // An opened project's entries replace the present ones.
    void setScreenColorConfig(const ScreenColorParamConfig &config);
    void addScreenConfig();
    // The entry of a screen that is gone: it is neither saved nor given to
    // a screen of the same name at the next open.
    void removeScreenConfig(const QString &uuid);

    // Shows the colour parameters of one receiving card.
    void updateColorData(const DevicePropertyData &data, const QString &key);
    // The first online cabinet of the selection (or of the screen) shows its
    // card; the gamut panel gets the cabinets.
    void sceneSelectedChanged(ScreenScene *scene);
    // The cabinets' online state was refreshed: the card the current screen
    // would show now is shown, unless the panels show it already.
    void cabinetsOnlineChanged();
    // Values typed that the cards could not take yet are written once the
    // cards are known.
    void writeTypedValues();
    // The window's device records were replaced: the panels take their
    // targets from the new ones, never keeping the old ones they held.
    void devicesReplaced();

    // The window switches between online and offline; call before the
    // window's own setColorTableVisible.
    void setAllSenderIsOnline(bool online) override;
    bool isOnline() const { return m_online; }
    // The device chosen in the drawer, while online.
    void setDeviceCapability(DeviceCapability *capability, bool online) override;
    void updateLanguage() override;
    // The property page is another area's.
    void initRightProperty() override {}

    // The input resolution of a device, the size of its frame on a canvas.
    QSize deviceResolution(DeviceBaseInfo *device) const;

    // The device page's test pattern combo box (index 0 to 11): every
    // device of the window, only while online.
    bool testPattern(int index);

    // The device page's screen brightness dialog was shown: it gets the
    // cards of every screen and the data of the first online one. Offline
    // nothing happens.
    bool brightnessSenders();

    // Correction type: 0 off, 1 chroma, 2 brightness.
    void changeCorrectionType(int type);
    static int correctionCode(int type);
    static int correctionIndex(int code);

    // The operation a finished adapter result names ("unknow" for none).
    static QString operationText(const ResultDataOfDevice &result);
    // The status line text of a result; empty for results not reported.
    // A refused EDID write whose pixel clock (10 kHz units) is given names it.
    static QString resultMessage(const ResultDataOfDevice &result, int refusedEdidClock = 0);

    ColorAdjustFrame *colourPanel() const { return m_colour; }
    CustomAdjustBrightness *brightnessPanel() const { return m_brightness; }
    CustomAdjustGain *gainPanel() const { return m_gain; }
    AdjustRecvingParam *receivingPanel() const { return m_receiving; }
    ComboBoxEx *correctionComboBox() const { return m_correctionCombo; }
    ColourGamutWidget *gamutPanel() const;
    ColorTempData *colorTempData() { return &m_model; }
    ColorTempRGBConfig *colorTempTable() { return &m_table; }
    // Tests write through their own writer; null goes back to the adapter.
    void setWriter(ColourWriter *writer);

public slots:
    void on_isScreenAdjust(bool bScreenAdjust, bool bDisabled);
    void on_notifyIsShowCustomColorTemp(bool res);
    void slot_zedadUzarEnabled(bool enabled);
    void slot_rgbBrightnessValue(int rValue, int gValue, int bValue);
    void slot_tempColorValue(int value);
    void slot_CorrectionTypeChange(int index);
    void on_notifyfyCompletedEvent(void *sender, ResultDataOfDevice *result);

private:
    void createPanels();
    void creatCorrectionTypeFrame(QFrame *slot);
    void watchScenes();
    void currentScreenChanged();
    // A colour box's edit still open at a screen change ends for the
    // screen it was typed for.
    void endEditOfScreenLeft();
    ScreenScene *currentScene() const;
    QList<DeviceBaseInfo *> windowDevices() const;
    void refreshColourHeight();
    // The current screen's stored brightness, shown without a write where
    // the page shows no card.
    void showRecordBrightness();
    // Offline: the current screen's own brightness and gamma, or the
    // program's defaults where the project set none.
    void showScreenValues();
    const ColorParamConfig *currentScreenEntry() const;
    // The cabinet whose card the panels show: the first online one of the
    // selection (or of the screen) whose card the device's record holds,
    // with that record.
    CabinetInfo *shownCabinet(ScreenScene *scene, QList<CabinetInfo *> *cabinets,
                              DevicePropertyData **data = nullptr) const;
    // Shows the card's values, its correction type and its gamut.
    void showCard(ScreenScene *scene, CabinetInfo *cabinet, const DevicePropertyData &data);
    // The screen's first card that answers, where the panels show none of
    // its cards; true when one is shown.
    bool showFirstCardOf(ScreenScene *scene);
    // No card of the current screen was read: the panels show "---".
    void showNotRead();
    // The first online cabinet of `cabinets` whose card the device's record holds.
    CabinetInfo *firstCardShown(const QList<CabinetInfo *> &cabinets, DevicePropertyData **data) const;
    // firstCardShown, else the first cabinet whose card the device's record
    // holds whatever its online mark: right after a rewiring the marks name
    // the cabinets of the chain as it was until they are read again.
    CabinetInfo *firstCardHeld(const QList<CabinetInfo *> &cabinets, DevicePropertyData **data) const;
    // A brightness, gamma, red, green, blue or colour temperature write
    // ended: the card the page shows is shown as the adapter now records it.
    void showWrittenColour(bool brightness, bool gamma, bool colours);
    void completedCorrection(bool ok);
    // After a read of the cards: the writes reported failed give way to
    // what the cards hold, and the status line says what became of them.
    void settleUnanswered();

    WindowFrame *m_window;
    ScreenEditorArea *m_editor;
    DevicesProvider m_deviceList;
    DeviceDataAdapter *m_adapter;
    ColorTempData m_model;
    ColorTempRGBConfig m_table;
    QString m_modelRefusal; // why the model file's values were not taken; empty when they were
    // The record in use: the project's, or the page's own without a project.
    ScreenColorParamConfig *m_screenConfig = nullptr;
    std::unique_ptr<ScreenColorParamConfig> m_ownConfig;
    std::unique_ptr<ScannerCardFileAccessor> m_fileAccessor;

    ColorAdjustFrame *m_colour = nullptr;
    CustomAdjustBrightness *m_brightness = nullptr;
    CustomAdjustGain *m_gain = nullptr;
    QString m_gainScreen; // the screen the gain panel's kept steps are for
    AdjustRecvingParam *m_receiving = nullptr;
    QFrame *m_correctionFrame = nullptr;
    ComboBoxEx *m_correctionCombo = nullptr;
    QPointer<ColourGamutWidget> m_gamut;
    QList<QPointer<ScreenScene>> m_watched;
    TestDisplayReceiver m_testDisplayReceiver;
    bool m_typedWriteQueued = false;

    // What every panel writes to.
    ColourTargets m_targets;
    QList<PortInfo *> m_ports; // owned: the targets hold them until the next ones
    QList<PortInfo *> m_brightnessPorts; // owned: the screen brightness dialog keeps them
    bool m_online = false;
    bool m_gainSupported = true;
    bool m_customShown = false;
    int m_receivingBase = -1; // the receiving panel's height before its extra row
    int m_correctionCodeChosen = 0;
    QString m_shownCard; // the device and card whose values the panels show
    // The screen one of whose cards the panels show, named or not; none
    // while they show no card of this project.
    QPointer<ScreenScene> m_cardsShownOf;
    // The screen the panels are for, and whether an edit typed for it ends
    // after the window went on to another screen.
    QPointer<ScreenScene> m_panelsScene;
    bool m_endingEdit = false;
};
