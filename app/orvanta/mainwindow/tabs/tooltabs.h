#pragma once

#include "shell/areas.h"
#include "mainwindow/tabs/devicetoolwidget.h"

#include <QObject>
#include <QPointer>

#include <memory>

class BrightnessWriter;
class ComboBoxEx;
class DeviceToolWidget;
class EditToolWidget;
class HelpToolWidget;
class MonitorWidget;
class ProjectToolWidget;
class WidgetControllBoard;

// The main window's tool tab pages: builds the project, device, edit,
// monitoring and help pages as children of the window, passes every page
// signal on under the same name, and switches the controls that follow the
// online mode. The window places the pages in its tab band and connects the
// signals of this object to its command slots.
class ToolTabs : public QObject, public ToolTabsArea
{
    Q_OBJECT
public:
    explicit ToolTabs(QWidget *window);
    ~ToolTabs() override;

    // Takes ownership; the brightness dialog writes through it.
    void setBrightnessWriter(BrightnessWriter *writer);

    ProjectToolWidget *projectPage() const { return m_project; }
    DeviceToolWidget *devicePage() const { return m_device; }
    EditToolWidget *editPage() const { return m_edit; }
    MonitorWidget *monitorPage() const { return m_monitor; }
    HelpToolWidget *helpPage() const { return m_help; }

    ComboBoxEx *languageComboBox() const;
    ComboBoxEx *testDisplayComboBox() const;
    ComboBoxEx *viewComboBox() const;
    WidgetControllBoard *cabinetPalette() const;

    // ToolTabsArea
    void setOnlineControls(bool online) override;
    void updateLanguage() override;
    void setRefreshButtonEnabled(bool enabled) override;

signals:
    // project page
    void signal_fileNew();
    void signal_fileOpen();
    void signal_fileSave();
    void signal_fileSaveas();
    void signal_fileExport();
    // device page
    void signal_reconnectClicked();
    void signal_refreshClicked();
    void signal_hotBackClicked();
    void signal_apertureCorrectClicked();
    void signal_apertureRecoverClicked();
    void signal_mappingClicked();
    void signal_toolFactoryClicked();
    void signal_beaconClicked();
    void signal_setScreenBrightnessSenderObject();
    void signal_multiBatchAdjustClicked();
    // edit page
    void signal_breakConnectionClicked();
    void signal_sendClicked();
    void signal_solidifyClicked();
    void signal_viewConfigChange();
    // monitoring page
    void signal_realTimeMonitorClicked();
    void signal_errorRateTestClicked();
    void signal_versionInfoClicked();
    void signal_monitorConfigureClicked();
    void signal_intelligentControlClicked();
    void signal_emailWarningClicked();
    // help page
    void signal_toolKivoTestClicked();
    void signal_updateSerialDriverClicked();
    void signal_helpUserGuideClicked();
    void signal_helpAboutClicked();

private:
    void applyPaletteTexts();

    ProjectToolWidget *m_project = nullptr;
    // The page goes with the window's tab widget, which may be torn down first.
    QPointer<DeviceToolWidget> m_device;
    EditToolWidget *m_edit = nullptr;
    MonitorWidget *m_monitor = nullptr;
    HelpToolWidget *m_help = nullptr;
    std::unique_ptr<BrightnessWriter> m_writer;
};
