#include "colour/colourtab.h"
#include "installpaths.h"

#include "colour/adjustrecvingparam.h"
#include "colour/coloradjustframe.h"
#include "colour/customadjustbrightness.h"
#include "colour/customadjustgain.h"
#include "colour/deviceresolution.h"

#include "adapter/devicedataadapter.h"
#include "adapter/devicepropertydata.h"
#include "colourgamut/colourgamutwidget.h"
#include "editor/devicecontrol.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"

#include "cabinetinfo.h"
#include "cabinetsreassemble.h"
#include "comboboxex.h"
#include "devicebaseinfo.h"
#include "kvtabwidget.h"
#include "inputcontrols.h"
#include "projectrecords.h"
#include "resultdata.h"
#include "scannercardfileaccessor.h"
#include "scanboardmsg.h"
#include "sendcardaccessor.h"
#include "tablewidgetex.h"
#include "uifont.h"

#include <algorithm>
#include <functional>
#include <vector>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The key of a cabinet's receiving card in the device records.
QString cardKey(const CabinetInfo *cabinet)
{
    return DeviceDataAdapter::GetScanBoardDataKey(int(cabinet->getUnPortID()), int(cabinet->getUnConnectID()));
}

// Heights the online switch gives the online-only panels.
constexpr int ReceivingOnlineHeight = 105;
constexpr int CorrectionOnlineHeight = 81;
constexpr int GamutOnlineHeight = 133;
// The extra row of the display mode panel.
constexpr int ZedadUzarRowHeight = 36;

struct CorrectionItem
{
    const char *text;
    const char *image;
    int code;
};

// Brightness correction is code 3, not 2.
const CorrectionItem CorrectionItems[3] = {
    {QT_TRANSLATE_NOOP("ColourTab", "关闭校正"), ":/Resource/Image/Seam/btn_correctEnable.png", 0},
    {QT_TRANSLATE_NOOP("ColourTab", "色度校正"), ":/Resource/Image/Seam/btn_chromaCorrect.png", 1},
    {QT_TRANSLATE_NOOP("ColourTab", "亮度校正"), ":/Resource/Image/Seam/btn_brightness.png", 3},
};

struct Operation
{
    bool ResultDataOfDevice::*flag;
    const char *text;
};

// In the record's field order: the first flag set names the operation.
const Operation Operations[] = {
    {&ResultDataOfDevice::edidWritten, QT_TRANSLATE_NOOP("ColourTab", "发送EDID")},
    {&ResultDataOfDevice::sourceTypeWritten, QT_TRANSLATE_NOOP("ColourTab", "切换源")},
    {&ResultDataOfDevice::audioControlWritten, QT_TRANSLATE_NOOP("ColourTab", "设置音频源")},
    {&ResultDataOfDevice::hueWritten, QT_TRANSLATE_NOOP("ColourTab", "设置色调")},
    {&ResultDataOfDevice::saturationWritten, QT_TRANSLATE_NOOP("ColourTab", "设置饱和度")},
    {&ResultDataOfDevice::contrastWritten, QT_TRANSLATE_NOOP("ColourTab", "设置对比度")},
    {&ResultDataOfDevice::interceptWritten, QT_TRANSLATE_NOOP("ColourTab", "设置截取缩放")},
    {&ResultDataOfDevice::deviceInfoRead, QT_TRANSLATE_NOOP("ColourTab", "读取发送卡参数")},
    {&ResultDataOfDevice::edidRead, QT_TRANSLATE_NOOP("ColourTab", "读取EDID")},
    {&ResultDataOfDevice::dviOffsetXWritten, QT_TRANSLATE_NOOP("ColourTab", "设置DVI偏移X")},
    {&ResultDataOfDevice::dviOffsetYWritten, QT_TRANSLATE_NOOP("ColourTab", "设置DVI偏移Y")},
    {&ResultDataOfDevice::globalBrightnessWritten, QT_TRANSLATE_NOOP("ColourTab", "设置全局亮度")},
    {&ResultDataOfDevice::redBrightnessWritten, QT_TRANSLATE_NOOP("ColourTab", "设置红色亮度")},
    {&ResultDataOfDevice::greenBrightnessWritten, QT_TRANSLATE_NOOP("ColourTab", "设置绿色亮度")},
    {&ResultDataOfDevice::blueBrightnessWritten, QT_TRANSLATE_NOOP("ColourTab", "设置蓝色亮度")},
    {&ResultDataOfDevice::gainWritten, QT_TRANSLATE_NOOP("ColourTab", "设置电流增益")},
    {&ResultDataOfDevice::gammaWritten, QT_TRANSLATE_NOOP("ColourTab", "设置Gamma")},
    {&ResultDataOfDevice::scannerParametersRead, QT_TRANSLATE_NOOP("ColourTab", "设置读取接收卡参数")},
    {&ResultDataOfDevice::parametersSaved, QT_TRANSLATE_NOOP("ColourTab", "设置发送卡保存命令")},
    {&ResultDataOfDevice::scannerParametersSaved, QT_TRANSLATE_NOOP("ColourTab", "设置接收卡保存命令")},
    {&ResultDataOfDevice::selfTestWritten, QT_TRANSLATE_NOOP("ColourTab", "设置测试画面")},
    {&ResultDataOfDevice::scannerMappingWritten, QT_TRANSLATE_NOOP("ColourTab", "设置Mapping")},
    {&ResultDataOfDevice::bitModeWritten, QT_TRANSLATE_NOOP("ColourTab", "设置18位模式")},
    {&ResultDataOfDevice::zedadUzarWritten, QT_TRANSLATE_NOOP("ColourTab", "设置ZedadUzar")},
};

// Test patterns of the device page: (mapping off first, test, kill, lock).
struct Pattern
{
    bool mappingOff;
    int test;
    int kill;
    int lock;
};
const Pattern Patterns[12] = {
    {true, 0, 0, 0}, {true, 2, 0, 0}, {true, 3, 0, 0},  {true, 4, 0, 0},  {true, 5, 0, 0},   {true, 6, 0, 0},
    {true, 7, 0, 0}, {true, 8, 0, 0}, {true, 9, 0, 0}, {true, 10, 0, 0}, {false, 0, 0, 255}, {false, 0, 255, 0},
};

ColorParamConfig *copyEntry(const ColorParamConfig &entry)
{
    auto *copy = new ColorParamConfig;
    copy->copyFrom(entry);
    return copy;
}

QWidget *fillSlot(QFrame *slot, QWidget *panel)
{
    auto *layout = new QVBoxLayout(slot);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panel);
    return panel;
}

} // namespace

ColourTab::ColourTab(WindowFrame *window, ScreenEditorArea *editor, DevicesProvider devices, DeviceDataAdapter *adapter,
                     const QString &programFolder)
    : QObject(window ? window->widget() : nullptr), m_window(window), m_editor(editor), m_deviceList(std::move(devices)),
      m_adapter(adapter ? adapter : DeviceDataAdapter::getInstance())
{
    ColorTempFiles::loadColorDataFromFile(&m_model, &m_table,
                                          programFolder.isEmpty() ? InstallPaths::dataFolder() : programFolder,
                                          &m_modelRefusal);
    if (m_window && !m_modelRefusal.isEmpty())
        m_window->setStatusBarMsg(m_modelRefusal, true);
    createPanels();
    createScreenColorCofg();

    connect(m_adapter, &DeviceDataAdapter::signals_NotifyCompletedEvent, this, &ColourTab::on_notifyfyCompletedEvent);
    // The targets hang on the receiving cards each device reported: a screen
    // chosen before its devices were read would otherwise keep targets built
    // without them until the next selection change. The panels then show
    // what the cards hold now.
    connect(m_adapter, &DeviceDataAdapter::signals_updateAllDeviceCompleted, this, [this] {
        // Writes whose answers did not come are settled by what the cards
        // hold now.
        settleUnanswered();
        m_colour->cardsReadAgain();
        // What the panels show came from the records this read replaced.
        m_cardsShownOf = nullptr;
        if (ScreenScene *scene = currentScene()) {
            setColorAdjustMode(scene);
            sceneSelectedChanged(scene);
        }
        writeTypedValues();
    });
    if (m_window && m_window->screenTabWidget())
        connect(m_window->screenTabWidget(), &QTabWidget::currentChanged, this, &ColourTab::currentScreenChanged);
    currentScreenChanged();
}

ColourTab::~ColourTab()
{
    qDeleteAll(m_ports);
    qDeleteAll(m_brightnessPorts);
}

void ColourTab::createPanels()
{
    m_colour = new ColorAdjustFrame;
    fillSlot(m_window->colourPanel(WindowFrame::ColourAdjust), m_colour);
    connect(m_colour, &ColorAdjustFrame::notify_isShowCustomColorTemp, this, &ColourTab::on_notifyIsShowCustomColorTemp);
    connect(m_colour, &ColorAdjustFrame::signal_screenAdjust, this, &ColourTab::on_isScreenAdjust);
    connect(m_colour, &ColorAdjustFrame::signal_rgbBrightnessValue, this, &ColourTab::slot_rgbBrightnessValue);

    m_brightness = new CustomAdjustBrightness;
    fillSlot(m_window->colourPanel(WindowFrame::BrightnessAdjust), m_brightness);
    connect(m_brightness, &CustomAdjustBrightness::signal_tempColorValue, this, &ColourTab::slot_tempColorValue);

    m_gain = new CustomAdjustGain;
    fillSlot(m_window->colourPanel(WindowFrame::GainAdjust), m_gain);

    m_receiving = new AdjustRecvingParam;
    fillSlot(m_window->colourPanel(WindowFrame::ReceivingParams), m_receiving);
    connect(m_receiving, &AdjustRecvingParam::signal_zedadUzarEnabled, this, &ColourTab::slot_zedadUzarEnabled);

    creatCorrectionTypeFrame(m_window->colourPanel(WindowFrame::CorrectionType));

    // The gamut panel is installed on its own; it reports through the window.
    m_gamut = m_window->colourPanel(WindowFrame::ColourGamut)->findChild<ColourGamutWidget *>();

    // The screen's cabinets may have changed since the last selection (placed,
    // wired, come online): a write goes to the cabinets the screen has now.
    m_targets.setRefresh([this] {
        if (ScreenScene *scene = currentScene())
            setColorAdjustMode(scene);
    });
    for (ColourPanelBase *panel : {static_cast<ColourPanelBase *>(m_colour), static_cast<ColourPanelBase *>(m_brightness),
                                   static_cast<ColourPanelBase *>(m_gain), static_cast<ColourPanelBase *>(m_receiving)})
        panel->shareTargets(&m_targets);

    m_colour->setColorTempConfigData(&m_model);
    m_colour->setColorTempRGBConfig(&m_table);
    m_brightness->setColorTempConfigData(&m_model);
    // The window's first look: only the colour panel until the custom colour
    // temperature is opened.
    m_window->colourPanel(WindowFrame::BrightnessAdjust)->hide();
    m_window->colourPanel(WindowFrame::GainAdjust)->hide();
    refreshColourHeight();
}

void ColourTab::creatCorrectionTypeFrame(QFrame *slot)
{
    m_correctionFrame = new QFrame;
    m_correctionFrame->setFrameShape(QFrame::NoFrame);
    m_correctionFrame->setStyleSheet(QStringLiteral("font-family: " UI_FONT_CSS_FAMILIES "; color:rgb(230,230,230);"));
    fillSlot(slot, m_correctionFrame);

    auto *label = new QLabel(m_correctionFrame);
    label->setObjectName(QStringLiteral("CorrectionTypeLabel"));
    label->setText(tr("校正类型"));
    m_correctionCombo = new ComboBoxEx(m_correctionFrame, QStringLiteral(":/Resource/Image/combBox/combBox_normal.png"),
                                       QStringLiteral(":/Resource/Image/combBox/combBox_down.png"), QString());
    m_correctionCombo->setListViewWidth(130);
    m_correctionCombo->setFixedSize(67, 32);
    for (const CorrectionItem &item : CorrectionItems)
        m_correctionCombo->addImageItem(QString::fromLatin1(item.image), tr(item.text));
    auto *separator = new QLabel(m_correctionFrame);
    separator->setFixedHeight(1);
    separator->setStyleSheet(QStringLiteral("background:rgb(75,80,87);"));

    auto *separatorRow = new QHBoxLayout;
    separatorRow->setSpacing(0);
    separatorRow->setContentsMargins(0, 24, 20, 8);
    separatorRow->addWidget(separator);
    auto *comboRow = new QHBoxLayout;
    comboRow->setSpacing(16);
    comboRow->setContentsMargins(24, 0, 0, 0);
    comboRow->addWidget(label);
    comboRow->addWidget(m_correctionCombo);
    comboRow->addStretch();
    auto *column = new QVBoxLayout(m_correctionFrame);
    column->setSpacing(16);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(separatorRow);
    column->addLayout(comboRow);

    // Setting the index reports a click too: connect only afterwards, so that
    // building the frame writes nothing.
    m_correctionCombo->setCurrentIndex(0);
    connect(m_correctionCombo, &ComboBoxEx::signal_clickedItem, this, &ColourTab::slot_CorrectionTypeChange);
}

ColourGamutWidget *ColourTab::gamutPanel() const
{
    return m_gamut;
}

void ColourTab::setWriter(ColourWriter *writer)
{
    m_colour->setWriter(writer);
    m_brightness->setWriter(writer);
    m_gain->setWriter(writer);
    m_receiving->setWriter(writer);
}

// ---------------------------------------------------------------- screens

ScreenScene *ColourTab::currentScene() const
{
    // While an edit typed for the screen left ends, its writes go there
    // (nowhere, once that screen is gone).
    if (m_endingEdit)
        return m_panelsScene;
    SceneView *view = m_editor ? m_editor->currentView() : nullptr;
    return view ? view->scene() : nullptr;
}

QList<DeviceBaseInfo *> ColourTab::windowDevices() const
{
    return m_deviceList ? m_deviceList() : QList<DeviceBaseInfo *>();
}

void ColourTab::watchScenes()
{
    if (!m_editor)
        return;
    m_watched.removeAll(QPointer<ScreenScene>());
    for (ScreenScene *scene : m_editor->scenes()) {
        if (!scene || m_watched.contains(scene))
            continue;
        m_watched << scene;
        connect(scene, &QGraphicsScene::selectionChanged, this, [this, scene] {
            if (scene != currentScene())
                return;
            setColorAdjustMode(scene);
            sceneSelectedChanged(scene);
        });
        // Answered before the scene's signal returns.
        connect(
            scene, &ScreenScene::signal_getCurrDeviceResolution, this,
            [this, scene](DeviceBaseInfo *device) { scene->slot_setCurrDeviceResolution(deviceResolution(device)); },
            Qt::DirectConnection);
    }
}

QSize ColourTab::deviceResolution(DeviceBaseInfo *device) const
{
    DevicePropertyData *data = nullptr;
    if (device)
        m_adapter->GetSendDeviceData(device, data);
    return DeviceResolution::getCurrDevResolution(device, data);
}

void ColourTab::endEditOfScreenLeft()
{
    // A click on a screen tab or on the tab bar's buttons takes no focus:
    // a colour box keeps the value typed for the screen left, and its edit
    // would end on the next one. It ends now, for the screen it was typed for.
    QWidget *focus = QApplication::focusWidget();
    QAbstractSpinBox *box = nullptr;
    for (QWidget *w = focus; w && !box; w = w->parentWidget())
        box = qobject_cast<QAbstractSpinBox *>(w);
    if (!box)
        return;
    const QList<QWidget *> panels{m_colour, m_brightness, m_gain, m_receiving};
    if (std::none_of(panels.cbegin(), panels.cend(), [box](QWidget *panel) { return panel->isAncestorOf(box); }))
        return;
    m_endingEdit = true;
    box->clearFocus();
    m_endingEdit = false;
}

void ColourTab::currentScreenChanged()
{
    if (m_panelsScene != currentScene())
        endEditOfScreenLeft();
    watchScenes();
    addScreenConfig();
    ScreenScene *scene = currentScene();
    const QString uuid = scene ? scene->getSceneUuid().toString() : QString();
    m_colour->setScreenuuid(uuid);
    m_brightness->setScreenuuid(uuid);
    if (uuid != m_gainScreen) {
        m_gain->forgetKeptWrites();
        m_receiving->forgetKeptWrites();
    }
    m_gainScreen = uuid;
    // The device page's brightness dialog stores into the same screen's record.
    if (BrightnessPage *tool = m_window->brightnessPage())
        tool->setScreenuuid(uuid);
    m_panelsScene = scene;
    if (scene) {
        setColorAdjustMode(scene);
        // Values of this screen whose writes got no answer, its cards read
        // since while another screen was shown.
        if (m_colour->settleDue())
            settleUnanswered();
        sceneSelectedChanged(scene);
    } else {
        on_isScreenAdjust(true, true);
    }
}

ScreenColorParamConfig *ColourTab::createScreenColorCofg()
{
    if (!m_screenConfig) {
        m_ownConfig = std::make_unique<ScreenColorParamConfig>();
        useScreenColorConfig(m_ownConfig.get());
    }
    return m_screenConfig;
}

void ColourTab::useScreenColorConfig(ScreenColorParamConfig *record)
{
    if (!record || record == m_screenConfig)
        return;
    if (m_screenConfig)
        disconnect(m_screenConfig, &ScreenColorParamConfig::brightnessValuesChanged, this, nullptr);
    m_screenConfig = record;
    // The device page's brightness dialog stores into the record: a page
    // that shows no card shows what it stored. Only a brightness stored:
    // a gamma typed leaves the brightness shown as it is.
    connect(record, &ScreenColorParamConfig::brightnessValuesChanged, this, &ColourTab::showRecordBrightness);
    m_colour->setCurrentScreenColorConfig(record);
    m_brightness->setCurrentScreenColorConfig(record);
    if (BrightnessPage *tool = m_window->brightnessPage())
        tool->setCurrentScreenColorConfig(record);
    if (record != m_ownConfig.get()) {
        m_ownConfig.reset();
        addScreenConfig();
    }
}

void ColourTab::setScreenColorConfig(const ScreenColorParamConfig &config)
{
    *createScreenColorCofg() = config;
    // Screens opened before their entries arrived get one now.
    addScreenConfig();
}

void ColourTab::addScreenConfig()
{
    ScreenColorParamConfig *config = createScreenColorCofg();
    ScreenScene *scene = currentScene();
    if (!scene)
        return;
    const QString uuid = scene->getSceneUuid().toString();
    // Entries of screens that are gone (the last project's) would be saved
    // with this project and given to a screen of the same name when it is
    // opened again.
    if (m_editor) {
        QSet<QString> live;
        for (ScreenScene *each : m_editor->scenes())
            live.insert(each->getSceneUuid().toString());
        QList<ColorParamConfig *> kept;
        bool gone = false;
        for (ColorParamConfig *entry : config->getColorParams()) {
            if (entry && live.contains(entry->getUuidText()))
                kept << copyEntry(*entry);
            else
                gone = true;
        }
        if (gone) {
            config->deleteAllColorParams();
            for (ColorParamConfig *entry : qAsConst(kept))
                config->appendColorParam(entry);
        } else {
            qDeleteAll(kept);
        }
    }
    QString name = scene->getScreenName();
    if (name.isEmpty() && m_window && m_window->screenTabWidget())
        name = m_window->screenTabWidget()->tabText(m_window->screenTabWidget()->currentIndex());
    for (ColorParamConfig *entry : config->getColorParams()) {
        if (!entry || entry->getUuidText() != uuid)
            continue;
        // Kept as it is, also after a new name; an entry made while its
        // screen had no name yet (a screen taken down, the cards' screen
        // built again with its uuid) takes the screen's.
        if (entry->getScreenName().isEmpty())
            entry->setScreenName(name);
        return;
    }
    auto *entry = new ColorParamConfig;
    entry->setScreenName(name);
    entry->setUuidText(uuid);
    config->appendColorParam(entry);
}

void ColourTab::removeScreenConfig(const QString &uuid)
{
    if (!m_screenConfig || uuid.isEmpty())
        return;
    const QList<ColorParamConfig *> entries = m_screenConfig->getColorParams();
    if (std::none_of(entries.cbegin(), entries.cend(),
                     [&uuid](const ColorParamConfig *entry) { return entry && entry->getUuidText() == uuid; }))
        return;
    // The list hands out no removal: the kept entries are copied back.
    QList<ColorParamConfig *> kept;
    for (ColorParamConfig *entry : entries) {
        if (entry && entry->getUuidText() != uuid)
            kept << copyEntry(*entry);
    }
    m_screenConfig->deleteAllColorParams();
    for (ColorParamConfig *entry : qAsConst(kept))
        m_screenConfig->appendColorParam(entry);
}

// ---------------------------------------------------------------- targets

void ColourTab::setColorAdjustMode(ScreenScene *scene)
{
    if (scene && !scene->getSelectedCabinetsInCurrScreen().isEmpty())
        on_isScreenAdjust(m_colour->getCheckedStatus(), false);
    else
        on_isScreenAdjust(true, true);
}

void ColourTab::on_isScreenAdjust(bool bScreenAdjust, bool bDisabled)
{
    ScreenScene *scene = currentScene();
    Targets targets;
    if (scene) {
        if (bScreenAdjust)
            targets = AssembleOperatedCabinets(scene->getAllCabinetsInCurrScreen(), windowDevices(), m_adapter);
        else
            targets.cabinets = scene->getSelectedCabinetsInCurrScreen(); // a selection goes card by card
    }
    m_colour->setCheckedEnabled(bScreenAdjust, bDisabled);
    setColorSenderObject(targets.devices, targets.ports, targets.cabinets);
    // Choosing targets stores nothing: what the panels show is the cards'
    // values, and the screen's entry keeps what the user set.
    setTestDisplayData();
    // The new ports are ours until the next targets.
    const QList<PortInfo *> previous = m_ports;
    m_ports = targets.ports;
    for (PortInfo *port : previous) {
        if (!m_ports.contains(port))
            delete port;
    }
}

ColourTab::Targets ColourTab::AssembleOperatedCabinets(const QList<CabinetInfo *> &cabinets,
                                                       const QList<DeviceBaseInfo *> &devices,
                                                       DeviceDataAdapter *adapter)
{
    Targets targets;
    QList<DeviceBaseInfo *> deviceList = devices;
    QList<CabinetInfo *> input = cabinets;
    CabinetsReassemble assembler(&deviceList);
    std::vector<std::unique_ptr<QMap<int, int>>> loadings;
    for (DeviceBaseInfo *device : qAsConst(deviceList)) {
        DevicePropertyData *data = nullptr;
        if (adapter && device)
            adapter->GetSendDeviceData(device, data);
        auto loading = std::make_unique<QMap<int, int>>();
        if (data) {
            for (auto it = data->m_cabinetParams.cbegin(); it != data->m_cabinetParams.cend(); ++it) {
                if (!it.value().isEmpty())
                    loading->insert(it.key(), it.value().size());
            }
        }
        // Without reported cards nothing is known of the device: taking it
        // whole would reach cards of other screens, so its cabinets stay
        // single.
        if (loading->isEmpty())
            continue;
        assembler.SetDevicePortLoading(device, loading.get());
        loadings.push_back(std::move(loading));
    }
    assembler.SetCabinets(&input);
    assembler.GetAssembleInfo(&targets.devices, &targets.ports, &targets.cabinets);
    return targets;
}

void ColourTab::setColorSenderObject(const QList<DeviceBaseInfo *> &devices, const QList<PortInfo *> &ports,
                                     const QList<CabinetInfo *> &cabinets)
{
    // The panels ask these at each write.
    m_targets.setDevices(devices);
    m_targets.setPorts(ports);
    m_targets.setCabinets(cabinets);
    m_adapter->setCurrentDevice(devices, ports, cabinets);
    if (m_gamut) {
        m_gamut->setColorAdjustDevList(devices);
        m_gamut->setColorAdjustPortList(ports);
        m_gamut->setColorAdjustCabList(cabinets);
    }
}

ColourTab::Targets ColourTab::testDisplayTargets(const QList<CabinetInfo *> &all, const QList<CabinetInfo *> &selected,
                                                 const QList<DeviceBaseInfo *> &devices,
                                                 const QList<DeviceBaseInfo *> &otherScreenDevices)
{
    Targets targets;
    const auto sameDevice = [](const DeviceBaseInfo *a, const DeviceBaseInfo *b) { return a && b && *a == *b; };
    const auto isPortOf = [](const PortInfo *port, const DeviceBaseInfo *device, int index) {
        return port->getCommPortName() == device->getCommPortName() && port->getDevModelID() == device->getDevModelID() &&
               port->getDeviceID() == device->getDeviceID() && int(port->getPortIndex()) == index;
    };
    // Asked once per cabinet of every device: a list would make it the
    // square of a big screen, and a set takes a node per cabinet at every
    // change of the selection.
    std::vector<CabinetInfo *> chosenSorted(selected.cbegin(), selected.cend());
    std::sort(chosenSorted.begin(), chosenSorted.end(), std::less<CabinetInfo *>());
    const auto chosen = [&chosenSorted](CabinetInfo *cabinet) {
        return std::binary_search(chosenSorted.cbegin(), chosenSorted.cend(), cabinet, std::less<CabinetInfo *>());
    };
    // Each device's cabinets, in the screen's order, from one pass: a card's
    // cabinets mostly follow each other, so a cabinet is first compared with
    // the device the one before it had. Devices that equal each other share
    // cabinets, and are each compared with every cabinet.
    std::vector<QList<CabinetInfo *>> owned(size_t(devices.size()));
    bool distinct = true;
    for (int i = 0; i < devices.size() && distinct; ++i) {
        for (int j = i + 1; j < devices.size() && distinct; ++j)
            distinct = !sameDevice(devices.at(i), devices.at(j));
    }
    if (distinct) {
        int last = -1;
        for (CabinetInfo *cabinet : all) {
            const DeviceBaseInfo *info = cabinet ? cabinet->getDeviceInfo() : nullptr;
            if (!info)
                continue;
            if (last < 0 || !sameDevice(info, devices.at(last))) {
                last = -1;
                for (int i = 0; i < devices.size() && last < 0; ++i) {
                    if (sameDevice(info, devices.at(i)))
                        last = i;
                }
            }
            if (last >= 0)
                owned[size_t(last)] << cabinet;
        }
    } else {
        for (int i = 0; i < devices.size(); ++i) {
            for (CabinetInfo *cabinet : all) {
                if (cabinet && sameDevice(cabinet->getDeviceInfo(), devices.at(i)))
                    owned[size_t(i)] << cabinet;
            }
        }
    }
    QList<DeviceBaseInfo *> candidates;
    for (int index = 0; index < devices.size(); ++index) {
        DeviceBaseInfo *device = devices.at(index);
        const QList<CabinetInfo *> &own = owned[size_t(index)];
        if (own.isEmpty())
            continue;
        // One pass: each cabinet is asked once whether it is chosen, for its
        // device and for its output.
        const int portCount = int(device->getPortCount());
        std::vector<char> any(size_t(portCount), 0);
        std::vector<char> whole(size_t(portCount), 1);
        bool allSelected = true;
        for (CabinetInfo *cabinet : qAsConst(own)) {
            const bool isChosen = chosen(cabinet);
            allSelected = allSelected && isChosen;
            const int port = int(cabinet->getUnPortID());
            if (port >= 0 && port < portCount) {
                any[size_t(port)] = 1;
                whole[size_t(port)] = whole[size_t(port)] && isChosen;
            }
        }
        if (allSelected)
            candidates << device;
        for (int port = 0; port < portCount; ++port) {
            if (!any[size_t(port)] || !whole[size_t(port)])
                continue;
            bool known = false;
            for (const PortInfo *existing : qAsConst(targets.ports))
                known = known || isPortOf(existing, device, port);
            if (!known)
                targets.ports << new PortInfo(device->getDevModelID(), device->getCommPortName(),
                                              qint8(device->getDeviceID()), device->isHasChildPort(),
                                              device->getPortCount(), quint8(port));
        }
    }
    for (CabinetInfo *cabinet : selected) {
        const DeviceBaseInfo *device = cabinet ? cabinet->getDeviceInfo() : nullptr;
        bool covered = false;
        for (const PortInfo *port : qAsConst(targets.ports))
            covered = covered || (device && isPortOf(port, device, int(cabinet->getUnPortID())));
        if (cabinet && !covered)
            targets.cabinets << cabinet;
    }
    // A device shown on another screen too is never taken whole.
    for (DeviceBaseInfo *device : qAsConst(candidates)) {
        bool elsewhere = false;
        for (const DeviceBaseInfo *other : otherScreenDevices)
            elsewhere = elsewhere || sameDevice(other, device);
        if (elsewhere)
            continue;
        targets.devices << device;
        for (auto it = targets.ports.begin(); it != targets.ports.end();) {
            if ((*it)->getCommPortName() == device->getCommPortName() &&
                (*it)->getDevModelID() == device->getDevModelID() && (*it)->getDeviceID() == device->getDeviceID()) {
                delete *it;
                it = targets.ports.erase(it);
            } else {
                ++it;
            }
        }
    }
    return targets;
}

void ColourTab::setTestDisplayData()
{
    ScreenScene *scene = currentScene();
    if (!scene || !m_editor)
        return;
    QList<DeviceBaseInfo *> elsewhere;
    for (ScreenScene *other : m_editor->scenes()) {
        if (other == scene)
            continue;
        for (DeviceControl *frame : other->getDeviceList()) {
            if (frame && frame->getDeviceInfo())
                elsewhere << frame->getDeviceInfo();
        }
    }
    Targets targets = testDisplayTargets(scene->getAllCabinetsInCurrScreen(), scene->getSelectedCabinetsInCurrScreen(),
                                         windowDevices(), elsewhere);
    if (m_testDisplayReceiver)
        m_testDisplayReceiver(targets.devices, targets.ports, targets.cabinets);
    qDeleteAll(targets.ports);
}

CabinetInfo *ColourTab::GetFirstValidCabinet(const QList<CabinetInfo *> &cabinets)
{
    for (CabinetInfo *cabinet : cabinets) {
        if (cabinet && cabinet->isOnline())
            return cabinet;
    }
    return nullptr;
}

// ---------------------------------------------------------------- showing a card

namespace {

QString cardIdentity(const CabinetInfo *cabinet, const QString &key)
{
    const DeviceBaseInfo *device = cabinet->getDeviceInfo();
    return (device ? DeviceDataAdapter::GetDevicePropertyDataKey(device->getCommPortName(), device->getDeviceID())
                   : QString())
           + QLatin1Char('/') + key;
}

} // namespace

CabinetInfo *ColourTab::shownCabinet(ScreenScene *scene, QList<CabinetInfo *> *cabinets,
                                     DevicePropertyData **data) const
{
    *cabinets = scene->getSelectedCabinetsInCurrScreen();
    if (cabinets->isEmpty())
        *cabinets = scene->getAllCabinetsInCurrScreen();
    DevicePropertyData *record = nullptr;
    CabinetInfo *cabinet = firstCardShown(*cabinets, &record);
    if (cabinet && data)
        *data = record;
    return cabinet;
}

CabinetInfo *ColourTab::firstCardShown(const QList<CabinetInfo *> &cabinets, DevicePropertyData **data) const
{
    // A cabinet rewired a moment ago may still count as online under a card
    // no read found: made-up values are no card's.
    for (CabinetInfo *cabinet : cabinets) {
        if (!cabinet || !cabinet->isOnline())
            continue;
        DevicePropertyData *record = nullptr;
        m_adapter->GetSendDeviceData(cabinet->getDeviceInfo(), record);
        if (record && record->m_colorParams.contains(cardKey(cabinet))) {
            *data = record;
            return cabinet;
        }
    }
    return nullptr;
}

CabinetInfo *ColourTab::firstCardHeld(const QList<CabinetInfo *> &cabinets, DevicePropertyData **data) const
{
    if (CabinetInfo *online = firstCardShown(cabinets, data))
        return online;
    for (CabinetInfo *cabinet : cabinets) {
        DevicePropertyData *record = nullptr;
        if (cabinet)
            m_adapter->GetSendDeviceData(cabinet->getDeviceInfo(), record);
        if (record && record->m_colorParams.contains(cardKey(cabinet))) {
            *data = record;
            return cabinet;
        }
    }
    return nullptr;
}

void ColourTab::cabinetsOnlineChanged()
{
    ScreenScene *scene = currentScene();
    if (!scene)
        return;
    // The targets follow the cabinets that are online now.
    setColorAdjustMode(scene);
    QList<CabinetInfo *> cabinets;
    CabinetInfo *cabinet = m_online ? shownCabinet(scene, &cabinets) : nullptr;
    if (!cabinet) {
        if (m_online && showFirstCardOf(scene))
            writeTypedValues();
        return;
    }
    const QString key = cardKey(cabinet);
    // Shown again only for another card: showing closes the custom colour
    // temperature the user may have open.
    if (cardIdentity(cabinet, key) != m_shownCard)
        sceneSelectedChanged(scene);
    writeTypedValues();
}

void ColourTab::writeTypedValues()
{
    const QList<ColourPanelBase *> panels{m_colour, m_brightness, m_gain, m_receiving};
    const bool kept = std::any_of(panels.cbegin(), panels.cend(),
                                  [](const ColourPanelBase *panel) { return panel->hasKeptWrites(); });
    if (m_typedWriteQueued || !kept)
        return;
    // Not from inside the adapter's own report: the write waits for the
    // cards' answers.
    m_typedWriteQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_typedWriteQueued = false;
        // In the order the user sees them: brightness, gamma and the
        // temperature's mixture, then the colours, the gains and the display mode.
        m_colour->writeKeptWrites();
        m_brightness->writeKeptWrites();
        m_gain->writeKeptWrites();
        m_receiving->writeKeptWrites();
    });
}

void ColourTab::devicesReplaced()
{
    // With no screen open the targets are emptied: the old ones are the
    // records of devices and cabinets that are gone.
    setColorAdjustMode(currentScene());
}

void ColourTab::sceneSelectedChanged(ScreenScene *scene)
{
    if (!scene)
        return;
    QList<CabinetInfo *> cabinets;
    DevicePropertyData *data = nullptr;
    CabinetInfo *cabinet = shownCabinet(scene, &cabinets, &data);
    if (!m_online) {
        // Offline no card is the project's: the page shows its own values.
        m_shownCard.clear();
        showScreenValues();
    } else if (cabinet && data) {
        m_shownCard = cardIdentity(cabinet, cardKey(cabinet));
        showCard(scene, cabinet, *data);
    } else {
        // The selection names no card that answers: the first card that
        // comes online is shown, whichever was shown before.
        m_shownCard.clear();
        if (!showFirstCardOf(scene) && m_cardsShownOf != scene)
            showNotRead();
    }
    if (m_gamut)
        m_gamut->setColorSelectCabList(cabinets);
}

void ColourTab::showCard(ScreenScene *scene, CabinetInfo *cabinet, const DevicePropertyData &data)
{
    const QString key = cardKey(cabinet);
    m_cardsShownOf = scene;
    updateColorData(DevicePropertyData(data), key);
    const ColorParam param = data.m_colorParams.value(key, ColorParam());
    // Showing the card's type writes nothing.
    QSignalBlocker quiet(m_correctionCombo);
    m_correctionCombo->setCurrentIndex(correctionIndex(param.correctionType));
    if (m_gamut)
        m_gamut->updateData(param.colorGamutSwitch, param.colorGamutPreset, cabinet);
}

void ColourTab::showNotRead()
{
    // Another screen's values, or a read's before this one, are none of
    // this screen's cards.
    m_colour->showNotRead();
    m_brightness->showNotRead();
    if (m_gamut)
        m_gamut->showNotRead();
}

bool ColourTab::showFirstCardOf(ScreenScene *scene)
{
    // Panels that show a card of this screen keep it; those that show none
    // (the project's before an open, another screen's, a read's before this
    // one) show the first of its cards that answers, unnamed.
    if (m_cardsShownOf == scene)
        return false;
    DevicePropertyData *data = nullptr;
    CabinetInfo *first = firstCardShown(scene->getAllCabinetsInCurrScreen(), &data);
    if (!first || !data)
        return false;
    showCard(scene, first, *data);
    return true;
}

const ColorParamConfig *ColourTab::currentScreenEntry() const
{
    ScreenScene *scene = currentScene();
    if (!scene || !m_screenConfig)
        return nullptr;
    const QString uuid = scene->getSceneUuid().toString();
    for (const ColorParamConfig *each : m_screenConfig->getColorParams()) {
        if (each && each->getUuidText() == uuid)
            return each;
    }
    return nullptr;
}

void ColourTab::showScreenValues()
{
    const ColorParamConfig *entry = currentScreenEntry();
    const bool brightnessSet = entry && entry->isValueSet(ColorParamConfig::GlobalBrightnessValue);
    const bool gammaSet = entry && entry->isValueSet(ColorParamConfig::GammaValue);
    m_colour->showStored(brightnessSet ? entry->getGlobalBrightness() : -1, gammaSet ? entry->getGamma() : -1);
}

void ColourTab::showWrittenColour(bool brightness, bool gamma, bool colours)
{
    ScreenScene *scene = currentScene();
    if (!scene)
        return;
    QList<CabinetInfo *> cabinets;
    DevicePropertyData *data = nullptr;
    CabinetInfo *cabinet = shownCabinet(scene, &cabinets, &data);
    if (!cabinet && m_shownCard.isEmpty() && !scene->getSelectedCabinetsInCurrScreen().isEmpty()) {
        // The selection names no card that answers, so the page still shows
        // the values it showed before; the write changed the screen's cards,
        // so it shows what they hold now, and the card stays unnamed. A
        // write right after a rewiring comes before the cabinets' online
        // marks follow the new chain.
        cabinet = firstCardHeld(scene->getAllCabinetsInCurrScreen(), &data);
        if (cabinet && data && (brightness || gamma || colours)) {
            m_cardsShownOf = scene;
            if (brightness || gamma)
                m_colour->showWritten(cardKey(cabinet), *data, brightness, gamma);
            // Red, green and blue likewise: the send after an open writes
            // them over a temperature's mixture the panel showed.
            if (colours)
                m_brightness->updateData(cardKey(cabinet), *data);
        }
        return;
    }
    if (!cabinet && !m_shownCard.isEmpty()) {
        // The shown card's cabinet counts as offline for a moment (its
        // state is read again): the card still took the write.
        for (CabinetInfo *each : scene->getAllCabinetsInCurrScreen()) {
            DevicePropertyData *record = nullptr;
            m_adapter->GetSendDeviceData(each->getDeviceInfo(), record);
            if (record && record->m_colorParams.contains(cardKey(each))
                && cardIdentity(each, cardKey(each)) == m_shownCard) {
                cabinet = each;
                data = record;
                break;
            }
        }
    }
    if (!cabinet)
        return;
    const QString key = cardKey(cabinet);
    // Only the card the page shows; its other panels (an open custom colour
    // temperature among them) stay as they are.
    if (!data)
        return;
    if (cardIdentity(cabinet, key) == m_shownCard)
        m_colour->showWritten(key, *data, brightness, gamma);
    // Red, green and blue written by the send after an open, say, or by
    // the temperature: the colours' panel shows them as the card took them,
    // also where it shows the screen's first card unnamed.
    if (colours && (cardIdentity(cabinet, key) == m_shownCard || (m_shownCard.isEmpty() && m_cardsShownOf == scene)))
        m_brightness->updateData(key, *data);
}

void ColourTab::settleUnanswered()
{
    const QList<ColourPanelBase *> panels{m_colour, m_brightness, m_gain, m_receiving};
    if (std::none_of(panels.cbegin(), panels.cend(),
                     [](const ColourPanelBase *panel) { return panel->hasUnconfirmedWrites(); }))
        return;
    ScreenScene *scene = currentScene();
    QList<CabinetInfo *> cabinets;
    DevicePropertyData *data = nullptr;
    CabinetInfo *cabinet = scene ? shownCabinet(scene, &cabinets, &data) : nullptr;
    if (!cabinet && scene)
        cabinet = firstCardHeld(scene->getAllCabinetsInCurrScreen(), &data);
    // Still not read: the values stay shown as not confirmed.
    if (!cabinet || !data)
        return;
    QList<ColourPanelBase::Settled> settled;
    for (ColourPanelBase *panel : panels)
        settled << panel->settleUnconfirmed(cardKey(cabinet), *data);
    if (!m_window || settled.isEmpty())
        return;
    // What became of each write, now that it is known.
    QStringList said;
    bool failed = false;
    for (const ColourPanelBase::Settled &one : qAsConst(settled)) {
        ResultDataOfDevice result;
        switch (one.written) {
        case ColourPanelBase::WrittenBrightness: result.globalBrightnessWritten = true; break;
        case ColourPanelBase::WrittenGamma: result.gammaWritten = true; break;
        case ColourPanelBase::WrittenRed: result.redBrightnessWritten = true; break;
        case ColourPanelBase::WrittenGreen: result.greenBrightnessWritten = true; break;
        case ColourPanelBase::WrittenBlue: result.blueBrightnessWritten = true; break;
        case ColourPanelBase::WrittenTemperature:
            result.colorTempRedWritten = result.colorTempVirtualRedWritten = true;
            result.colorTempGreenWritten = result.colorTempBlueWritten = true;
            break;
        }
        result.setResultType(one.took ? EResultType::ok : EResultType::failed);
        const QString message = resultMessage(result);
        if (!said.contains(message))
            said << message;
        failed = failed || !one.took;
    }
    m_window->setStatusBarMsg(said.join(QLatin1Char(' ')), failed);
}

void ColourTab::showRecordBrightness()
{
    ScreenScene *scene = currentScene();
    const ColorParamConfig *entry = currentScreenEntry();
    // A brightness nobody set is no value to show.
    if (!entry)
        return;
    const bool brightnessSet = entry->isValueSet(ColorParamConfig::GlobalBrightnessValue);
    m_colour->storedElsewhere(brightnessSet ? entry->getGlobalBrightness() : -1,
                              entry->isValueSet(ColorParamConfig::GammaValue) ? entry->getGamma() : -1);
    if (!brightnessSet)
        return;
    // A card shown is shown as it is: the entry's values are what the user
    // set for the send, not what the cards hold.
    QList<CabinetInfo *> cabinets;
    if (shownCabinet(scene, &cabinets))
        return;
    if (entry->getGlobalBrightness() != m_colour->brightnessSlider()->value())
        m_colour->on_globalBrightnessValueChanged(entry->getGlobalBrightness());
}

void ColourTab::updateColorData(const DevicePropertyData &data, const QString &key)
{
    m_colour->updateData(key, data);
    m_brightness->updateData(key, data);
    // A temperature the cards did not take yet shows its mixture.
    int red = 0;
    int green = 0;
    int blue = 0;
    if (m_colour->colourTemperatureKept(&red, &green, &blue))
        m_brightness->setRGBBrightnessFromColorTemp(red, green, blue);
    // A card missing from the data shows a value-initialised record.
    const ColorParam param = data.m_colorParams.value(key, ColorParam());
    if (DeviceDataAdapter::IsSupportGain(KivoEnumDefine::ChipType(param.chipType))) {
        m_gainSupported = true;
        m_gain->updateData(key, data);
        if (m_customShown) {
            m_window->colourPanel(WindowFrame::GainAdjust)->setVisible(m_online);
            refreshColourHeight();
        }
    } else {
        m_gainSupported = false;
        m_window->colourPanel(WindowFrame::GainAdjust)->hide();
        refreshColourHeight();
    }
    m_colour->updateCustomColorTempUI();
}

// ---------------------------------------------------------------- heights

void ColourTab::refreshColourHeight()
{
    // The window sums the heights of the slots shown.
    m_window->setColourPanelHeight(WindowFrame::ColourAdjust, m_window->colourPanelHeight(WindowFrame::ColourAdjust));
}

void ColourTab::on_notifyIsShowCustomColorTemp(bool res)
{
    m_customShown = res;
    m_window->colourPanel(WindowFrame::BrightnessAdjust)->setVisible(res);
    m_window->colourPanel(WindowFrame::GainAdjust)->setVisible(res && m_gainSupported && m_online);
    refreshColourHeight();
}

void ColourTab::slot_zedadUzarEnabled(bool enabled)
{
    if (enabled) {
        if (m_receivingBase < 0)
            m_receivingBase = m_window->colourPanelHeight(WindowFrame::ReceivingParams);
        m_window->setColourPanelHeight(WindowFrame::ReceivingParams, m_receivingBase + ZedadUzarRowHeight);
    } else if (m_receivingBase >= 0) {
        m_window->setColourPanelHeight(WindowFrame::ReceivingParams, m_receivingBase);
        m_receivingBase = -1;
    }
}

void ColourTab::setAllSenderIsOnline(bool online)
{
    m_online = online;
    m_receiving->setIsOnline(online);
    m_colour->setIsOnline(online);
    m_brightness->setIsOnline(online);
    m_gain->setIsOnline(online);
    m_receivingBase = -1;
    // The window has just laid its panels out at their usual heights; a
    // level row still shown needs its room again.
    if (online && m_receiving->levelRowShown())
        slot_zedadUzarEnabled(true);
    KVTabWidget *tabs = m_window->rightTabWidget();
    auto *advanced = m_window->widget()->findChild<QScrollArea *>(QStringLiteral("AdvanceTabWidgetScrollArea"));
    if (!online) {
        if (tabs && tabs->count() > 2)
            tabs->removeTab(2);
        m_colour->setOutLineScreenAdjustState();
        m_colour->setVisibleColorTemperature(false);
        // The cards of the project before are none of this one's.
        m_shownCard.clear();
        m_cardsShownOf = nullptr;
        showScreenValues();
        return;
    }
    if (tabs && tabs->count() > 2)
        return;
    if (tabs && advanced)
        tabs->insertTab(2, advanced, QCoreApplication::translate("MainWindow", "高级"));
    m_colour->setVisibleColorTemperature(true);
}

void ColourTab::setDeviceCapability(DeviceCapability *capability, bool online)
{
    if (online)
        m_colour->setDeviceAttribute(capability);
}

void ColourTab::slot_rgbBrightnessValue(int rValue, int gValue, int bValue)
{
    // The temperature's write sets all three colours.
    m_brightness->forgetKeptWrites();
    m_brightness->setRGBBrightnessFromColorTemp(rValue, gValue, bValue);
}

void ColourTab::slot_tempColorValue(int value)
{
    // A colour written after the temperature is the cards' last word.
    m_colour->forgetKeptWrites();
    // Shown as a mixture read from the cards would be.
    Q_UNUSED(value)
    m_colour->showMixtureTemperature(m_brightness->getRBrightness(), m_brightness->getGBrightness(),
                                     m_brightness->getBBrightness());
}

// ---------------------------------------------------------------- correction type

int ColourTab::correctionCode(int type)
{
    return type >= 0 && type < 3 ? CorrectionItems[type].code : -1;
}

int ColourTab::correctionIndex(int code)
{
    return code == 3 ? 2 : code == 1 ? 1 : 0;
}

void ColourTab::slot_CorrectionTypeChange(int index)
{
    if (index >= 0 && index < 3)
        changeCorrectionType(index);
}

void ColourTab::changeCorrectionType(int type)
{
    m_correctionCodeChosen = correctionCode(type);
    if (!m_fileAccessor && m_adapter->linkProxy()) {
        m_fileAccessor = std::make_unique<ScannerCardFileAccessor>(m_adapter->linkProxy());
        connect(m_fileAccessor.get(), qOverload<void *, bool>(&ScannerCardFileAccessor::signal_completedCabinetCorrectionOn),
                this, [this](void *, bool ok) { completedCorrection(ok); });
    }
    if (!m_fileAccessor) {
        completedCorrection(false);
        return;
    }
    m_fileAccessor->setListDeviceBase(m_targets.devices(), m_targets.ports(), m_targets.cabinets());
    m_fileAccessor->setDeviceList(windowDevices());
    // A refused first request reports nothing itself.
    if (!m_fileAccessor->changeCorrectionType(QByteArray(1, char(m_correctionCodeChosen))))
        completedCorrection(false);
}

void ColourTab::completedCorrection(bool ok)
{
    if (ok)
        m_adapter->setCorrectionType(m_correctionCodeChosen);
    if (m_window)
        m_window->setStatusBarMsg(ok ? tr("切换校正类型成功！") : tr("切换校正类型失败！"), !ok);
}

// ---------------------------------------------------------------- results

QString ColourTab::operationText(const ResultDataOfDevice &result)
{
    for (const Operation &operation : Operations) {
        if (result.*(operation.flag))
            return tr(operation.text);
    }
    if (result.colorTempRedWritten && result.colorTempVirtualRedWritten && result.colorTempGreenWritten &&
        result.colorTempBlueWritten)
        return tr("设置色温");
    return QStringLiteral("unknow");
}

QString ColourTab::resultMessage(const ResultDataOfDevice &result, int refusedEdidClock)
{
    // DVI offsets are silent; saving to flash is reported by the save itself.
    if (result.dviOffsetXWritten || result.dviOffsetYWritten || result.parametersSaved ||
        result.scannerParametersSaved)
        return QString();
    const bool ok = result.resultType() == EResultType::ok;
    if (!ok && result.edidWritten && refusedEdidClock > 0xFFFF)
        return tr("发送EDID-失败！所选分辨率和刷新率的像素时钟%1MHz超出EDID可写的最大值%2MHz，"
                  "请降低刷新率或分辨率后重试")
            .arg(QString::number(refusedEdidClock / 100.0, 'f', 2), QString::number(0xFFFF / 100.0, 'f', 2));
    return (ok ? tr("%1-成功！") : tr("%1-失败！")).arg(operationText(result));
}

void ColourTab::on_notifyfyCompletedEvent(void *, ResultDataOfDevice *result)
{
    if (!result)
        return;
    const SendCardAccessor *sender = m_adapter ? m_adapter->sendCardAccessor() : nullptr;
    const bool temperature = result->colorTempRedWritten && result->colorTempVirtualRedWritten
                             && result->colorTempGreenWritten && result->colorTempBlueWritten;
    QString message = resultMessage(*result, sender ? sender->refusedEdidClock() : 0);
    // A temperature computed with the default model says so each time.
    if (temperature && !message.isEmpty() && !m_modelRefusal.isEmpty())
        message += QLatin1Char(' ') + m_modelRefusal;
    if (!message.isEmpty() && m_window)
        m_window->setStatusBarMsg(message, result->resultType() != EResultType::ok || (temperature && !m_modelRefusal.isEmpty()));
    // Whoever wrote it (this page, a send, the device page's brightness
    // dialog), the page shows what the cards hold now: the adapter's record
    // of them took the value before reporting.
    const bool colours = result->redBrightnessWritten || result->greenBrightnessWritten
                         || result->blueBrightnessWritten || temperature;
    // A panel's write that failed (no answer in time, refused): its value
    // stays shown as not confirmed until the cards are read again.
    if (result->resultType() != EResultType::ok
        && (result->globalBrightnessWritten || result->gammaWritten || colours || result->gainWritten
            || result->bitModeWritten || result->zedadUzarWritten)) {
        const QList<ColourPanelBase *> panels{m_colour, m_brightness, m_gain, m_receiving};
        const bool ours = std::any_of(panels.cbegin(), panels.cend(),
                                      [](const ColourPanelBase *panel) { return panel->writing(); });
        for (ColourPanelBase *panel : panels)
            panel->writeUnanswered();
        // Another control wrote (the device page's brightness dialog, a
        // send): the page shows the value it wrote, which the screen's entry
        // holds, as not confirmed, not the card as read before.
        if (!ours && m_online && (result->globalBrightnessWritten || result->gammaWritten)) {
            const ScanBoardMsg &written = m_adapter->lastScanBoardMsg();
            m_colour->entryUnanswered(result->globalBrightnessWritten ? int(written.brightness) : -1,
                                      result->gammaWritten ? int(quint8(written.gamma)) : -1);
        }
    }
    if (result->resultType() == EResultType::ok
        && (result->globalBrightnessWritten || result->gammaWritten || colours))
        showWrittenColour(result->globalBrightnessWritten, result->gammaWritten, colours);
    // Others look at the same record; it goes when control returns.
    result->deleteLater();
}

// ---------------------------------------------------------------- test display

bool ColourTab::testPattern(int index)
{
    if (!m_online || index < 0 || index >= 12)
        return false;
    // Every device of the window, as one broadcast each. Each write takes
    // the targets again: while one waits for its answers, the window's
    // cabinet refresh points the adapter at the current screen's cards.
    const Pattern &pattern = Patterns[index];
    if (pattern.mappingOff) {
        m_adapter->setCurrentDevice(windowDevices(), {}, {});
        m_adapter->setMapping(false);
    }
    m_adapter->setCurrentDevice(windowDevices(), {}, {});
    return m_adapter->setScreenSelfTest(enumTestMode(pattern.test), enumKillMode(pattern.kill),
                                        enumLockMode(pattern.lock));
}

bool ColourTab::brightnessSenders()
{
    BrightnessPage *tool = m_window->brightnessPage();
    if (!tool || !m_online || !m_editor)
        return true;
    QList<CabinetInfo *> cabinets;
    QStringList written;
    for (int tab = 0; tab < m_window->screenTabWidget()->count(); ++tab) {
        SceneView *view = m_editor->viewAt(tab);
        if (!view || !view->scene())
            continue;
        const QList<CabinetInfo *> own = view->scene()->getAllCabinetsInCurrScreen();
        cabinets << own;
        // A screen whose cabinets name a card of the window's devices takes the write.
        Targets ofScreen = AssembleOperatedCabinets(own, windowDevices(), m_adapter);
        if (!ofScreen.devices.isEmpty() || !ofScreen.ports.isEmpty() || !ofScreen.cabinets.isEmpty())
            written << view->scene()->getSceneUuid().toString();
        qDeleteAll(ofScreen.ports);
    }
    Targets targets = AssembleOperatedCabinets(cabinets, windowDevices(), m_adapter);
    tool->setColorSenderObject(targets.devices, targets.ports, targets.cabinets);
    tool->setWrittenScreens(written);
    qDeleteAll(m_brightnessPorts);
    m_brightnessPorts = targets.ports;
    // It opens with what the cards hold, those of the screen the page shows first.
    DevicePropertyData *data = nullptr;
    CabinetInfo *cabinet = nullptr;
    const QList<CabinetInfo *> shownScreen =
        currentScene() ? currentScene()->getAllCabinetsInCurrScreen() : QList<CabinetInfo *>();
    // Right after a rewiring the cabinets' online marks can be stale, a
    // cabinet of an answering card shown offline: that card as last read
    // still holds what the dialog shows, rather than another screen's.
    cabinet = firstCardHeld(shownScreen, &data);
    if (!cabinet)
        cabinet = firstCardShown(cabinets, &data);
    if (cabinet && data)
        tool->updateBrightnessData(cardKey(cabinet), DevicePropertyData(*data));
    return true;
}

// ---------------------------------------------------------------- language

void ColourTab::updateLanguage()
{
    m_colour->updateLanguage();
    m_brightness->updateLanguage();
    m_gain->updateLanguage();
    m_receiving->updateLanguage();
    if (auto *label = m_correctionFrame->findChild<QLabel *>(QStringLiteral("CorrectionTypeLabel")))
        label->setText(tr("校正类型"));
    // The rows are renamed in place; rebuilding the box would report a click.
    const QList<QListWidgetItem *> rows = m_correctionCombo->getWidgetItemList();
    for (int i = 0; i < rows.size() && i < 3; ++i) {
        if (auto *row = qobject_cast<ComboboxItem *>(m_correctionCombo->getPListWidget()->itemWidget(rows.at(i))))
            row->setText(tr(CorrectionItems[i].text));
    }
}
