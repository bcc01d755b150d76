#include "tooltabs.h"

#include "brightnesswriter.h"
#include "devicetoolwidget.h"
#include "edittoolwidget.h"
#include "helptoolwidget.h"
#include "shell/monitorwidget.h"
#include "projecttoolwidget.h"
#include "toolbuttons.h"
#include "widgetcontrollboard.h"

#include <QVariant>

namespace {
constexpr int kPageHeight = 90;
}

ToolTabs::ToolTabs(QWidget *window) : QObject(window)
{
    m_project = new ProjectToolWidget(window);
    m_project->setProperty("ToolTabWidget", true);
    m_device = new DeviceToolWidget(window);
    m_edit = new EditToolWidget(window);
    m_monitor = new MonitorWidget(window);
    m_help = new HelpToolWidget(window);
    for (QWidget *page : {static_cast<QWidget *>(m_project), static_cast<QWidget *>(m_device),
                          static_cast<QWidget *>(m_edit), static_cast<QWidget *>(m_monitor),
                          static_cast<QWidget *>(m_help)}) {
        page->setFixedHeight(kPageHeight);
        page->hide();
    }

    connect(m_project, &ProjectToolWidget::signal_fileNew, this, &ToolTabs::signal_fileNew);
    connect(m_project, &ProjectToolWidget::signal_fileOpen, this, &ToolTabs::signal_fileOpen);
    connect(m_project, &ProjectToolWidget::signal_fileSave, this, &ToolTabs::signal_fileSave);
    connect(m_project, &ProjectToolWidget::signal_fileSaveas, this, &ToolTabs::signal_fileSaveas);
    connect(m_project, &ProjectToolWidget::signal_fileExport, this, &ToolTabs::signal_fileExport);

    connect(m_device, &DeviceToolWidget::signal_reconnectClicked, this, &ToolTabs::signal_reconnectClicked);
    connect(m_device, &DeviceToolWidget::signal_refreshClicked, this, &ToolTabs::signal_refreshClicked);
    connect(m_device, &DeviceToolWidget::signal_hotBackClicked, this, &ToolTabs::signal_hotBackClicked);
    connect(m_device, &DeviceToolWidget::signal_apertureCorrectClicked, this, &ToolTabs::signal_apertureCorrectClicked);
    connect(m_device, &DeviceToolWidget::signal_apertureRecoverClicked, this, &ToolTabs::signal_apertureRecoverClicked);
    connect(m_device, &DeviceToolWidget::signal_mappingClicked, this, &ToolTabs::signal_mappingClicked);
    connect(m_device, &DeviceToolWidget::signal_toolFactoryClicked, this, &ToolTabs::signal_toolFactoryClicked);
    connect(m_device, &DeviceToolWidget::signal_beaconClicked, this, &ToolTabs::signal_beaconClicked);
    connect(m_device, &DeviceToolWidget::signal_setScreenBrightnessSenderObject, this,
            &ToolTabs::signal_setScreenBrightnessSenderObject);
    connect(m_device, &DeviceToolWidget::signal_multiBatchAdjustClicked, this,
            &ToolTabs::signal_multiBatchAdjustClicked);

    connect(m_edit, &EditToolWidget::signal_breakConnectionClicked, this, &ToolTabs::signal_breakConnectionClicked);
    connect(m_edit, &EditToolWidget::signal_sendClicked, this, &ToolTabs::signal_sendClicked);
    connect(m_edit, &EditToolWidget::signal_solidifyClicked, this, &ToolTabs::signal_solidifyClicked);
    connect(m_edit, &EditToolWidget::signal_viewConfigChange, this, &ToolTabs::signal_viewConfigChange);

    connect(m_monitor, &MonitorWidget::signal_realTimeMonitorClicked, this, &ToolTabs::signal_realTimeMonitorClicked);
    connect(m_monitor, &MonitorWidget::signal_errorRateTestClicked, this, &ToolTabs::signal_errorRateTestClicked);
    connect(m_monitor, &MonitorWidget::signal_versionInfoClicked, this, &ToolTabs::signal_versionInfoClicked);
    connect(m_monitor, &MonitorWidget::signal_monitorConfigureClicked, this,
            &ToolTabs::signal_monitorConfigureClicked);
    connect(m_monitor, &MonitorWidget::signal_intelligentControlClicked, this,
            &ToolTabs::signal_intelligentControlClicked);
    connect(m_monitor, &MonitorWidget::signal_emailWarningClicked, this, &ToolTabs::signal_emailWarningClicked);

    connect(m_help, &HelpToolWidget::signal_toolKivoTestClicked, this, &ToolTabs::signal_toolKivoTestClicked);
    connect(m_help, &HelpToolWidget::signal_updateSerialDriverClicked, this,
            &ToolTabs::signal_updateSerialDriverClicked);
    connect(m_help, &HelpToolWidget::signal_helpUserGuideClicked, this, &ToolTabs::signal_helpUserGuideClicked);
    connect(m_help, &HelpToolWidget::signal_helpAboutClicked, this, &ToolTabs::signal_helpAboutClicked);

    // Copies in the palette's drop-down are named cabinet buttons.
    cabinetPalette()->setIsAddCabient(true);
    applyPaletteTexts();
}

ToolTabs::~ToolTabs()
{
    // The pages may outlive this object inside the window; the dialog must
    // not keep a writer that goes with it.
    if (m_device)
        m_device->setBrightnessWriter(nullptr);
}

void ToolTabs::setBrightnessWriter(BrightnessWriter *writer)
{
    m_device->setBrightnessWriter(writer);
    m_writer.reset(writer);
}

ComboBoxEx *ToolTabs::languageComboBox() const
{
    return m_project->getLanguageSelectedComBox();
}

ComboBoxEx *ToolTabs::testDisplayComboBox() const
{
    return m_device->getTestDisplayComboBox();
}

ComboBoxEx *ToolTabs::viewComboBox() const
{
    return m_edit->getChangedViewComboBox();
}

WidgetControllBoard *ToolTabs::cabinetPalette() const
{
    return m_edit->getControlBoardCabinetsWidget();
}

void ToolTabs::setRefreshButtonEnabled(bool enabled)
{
    m_device->refreshButton()->setEnabled(enabled);
}

void ToolTabs::setOnlineControls(bool online)
{
    m_edit->setOnlineStateCheckBoxDisabled(!online);
    m_edit->setSolidifyBtnIsVisible(online);
    m_device->setApertureIsVisible(online);
    m_device->setTestDisplayComboBoxIsVisible(online);
    m_device->setReconnectBtnIsVisible(online);
    m_device->setRefreshBtnIsVisible(online);
    m_device->setCommonToolWidgetFstIsVisible(online);
    m_device->setMappingBtnIsVisible(online);
    m_device->setReturnFacSettingBtnIsVisible(online);
    m_device->setBrightnessBtnIsVisible(online);
    m_device->setCommonToolWidgetThirIsVisible(online);
    m_device->setMultiBatchAdjustBtnVisible(online);
}

void ToolTabs::applyPaletteTexts()
{
    WidgetControllBoard *palette = cabinetPalette();
    palette->setButtonGroupExLabelText(tr("箱体管理"));
    palette->setAddButtonTooltip(tr("导入"));
    palette->setAddRowCabinetTooTip(tr("批量添加"));
}

void ToolTabs::updateLanguage()
{
    m_project->updateLanguage();
    m_device->updateLanguage();
    m_edit->updateLanguage();
    m_monitor->updateLanguage();
    m_help->updateLanguage();
    applyPaletteTexts();
}
