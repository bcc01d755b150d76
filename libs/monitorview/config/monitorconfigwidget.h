/*
 * Declares a settings page as two classes: a plain form object with pointers to the frames,
 * layouts and headings, and a QFrame that puts controls into those frames and keeps the editing
 * state. Widgets of the table are reached through arrays indexed by row, while dialogs are held by
 * pointers that reset themselves when a dialog is destroyed. A controller handed in from outside
 * gives access to the configuration, and a flag marks the times when changes in the controls do
 * not count as edits. The inline accessors expose widgets without passing on their ownership.
 */
#pragma once

#include "cabinetconfigdialogs.h"
#include "devicecapability.h"
#include "monitorconfig.h"
#include "monitordevsourcecfg.h"
#include "sourceconfigdialogs.h"
#include "monitorenums.h"
#include "monitorview_export.h"

#include <QFrame>
#include <QMap>
#include <QPointer>
#include <QStringList>

// Pointers need no more than these declarations. The dialog headers are included in full because
// the inline accessors below turn a QPointer into a plain pointer, which requires the complete
// class.
class CheckBoxEx;
class DeviceModelData;
class LabelEx;
class MonitorContentDataItemWidget;
class MonitorStoreController;
class PushButtonEx;
class QCheckBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QSpinBox;
class QTableWidget;
class QVBoxLayout;
class ScreenBoxSelecte;
class ScreenMonitorConfig;

// The page's form, built by hand with the object names of the design.
class MONITORVIEW_EXPORT Ui_MonitorConfigWidget
{
public:
    // All pointers are null until setupUi() has run. The objects then belong to the page through
    // Qt's parent and layout relations, so destroying this struct deletes none of them.
    QGridLayout *gridLayout = nullptr;
    QFrame *frame = nullptr;
    QGridLayout *gridLayout_5 = nullptr;
    QGridLayout *gridLayout_4 = nullptr;
    QFrame *frame_3 = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QHBoxLayout *horizontalLayout_4 = nullptr;
    QLabel *label_3 = nullptr;
    QFrame *frame_4 = nullptr;
    QLabel *label_7 = nullptr;
    QFrame *frame_5 = nullptr;
    QGridLayout *gridLayout_3 = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QHBoxLayout *horizontalLayout_5 = nullptr;
    QLabel *label_4 = nullptr;
    QFrame *frame_6 = nullptr;
    QLabel *label_6 = nullptr;
    QFrame *frame_7 = nullptr;
    QLabel *label_5 = nullptr;
    QFrame *frame_cfg = nullptr;
    QGridLayout *gridLayout_6 = nullptr;
    QHBoxLayout *horizontalLayout_9 = nullptr;
    QFrame *frame_screenSelect = nullptr;
    QGridLayout *gridLayout_8 = nullptr;
    QGridLayout *gridLayout_screenselected = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    QFrame *frame_monitoren = nullptr;
    QFrame *frame_monitorcfgList = nullptr;
    QGridLayout *gridLayout_9 = nullptr;
    QFrame *frame__other = nullptr;
    QFrame *frame_2 = nullptr;

    // To be called once per page: it creates new objects on each call, and the page can hold only
    // one top-level layout. It ends by calling retranslateUi().
    void setupUi(QFrame *page);
    void retranslateUi(QFrame *page);
};

// The monitoring configuration page: how the monitoring server polls, and per
// ticked screen what is collected and from which thresholds it warns. It
// edits the controller's live configuration in place.
class MONITORVIEW_EXPORT MonitorConfigWidget : public QFrame
{
    Q_OBJECT
public:
    // Rows of the configuration table.
    enum Row { RowTemperature, RowHumidity, RowVoltage, RowFan, RowPower, RowErrorRate, RowDoor, RowSmoke, RowCable,
               // Not a row but the number of rows; it sizes the table and the arrays indexed by
               // Row. The first five values are the rows with a configure button, so a new row
               // placed among them also changes what m_rowButtons has to hold.
               RowCount };

    explicit MonitorConfigWidget(QWidget *parent = nullptr);
    ~MonitorConfigWidget() override;

    // Does not take ownership. Null is allowed and leaves the page without a model.
    void setMonitorStoreData(MonitorStoreController *controller);
    void updateLanguage();
    void setScreenNameList(const QStringList &names);
    // Returns a new holder that owns child; the caller has to give it to an owner such as a table
    // cell.
    QWidget *getWidget(QWidget *parent, QWidget *child, int left, int right);
    void setText(int kind, const QString &text, int row, int column);
    // Sets the width of the first column and the table's texts; call it again after the
    // translation or the table's font changes.
    void showToolTip();
    bool eventFilter(QObject *watched, QEvent *event) override;
    // This and the next method only correct the number shown in the box. Storing it in the
    // configuration is left to the slots connected to editingFinished.
    void getRefreshCycleValue();
    void getRereadValue();

    // Filling (from the model).
    void initScreenData();
    void updateUI();
    void updateBaseInfo();
    void updateDevConfigInfo();
    void updateScreenConfigInfo();
    void updateScreenContent();
    void updateScreenContentInit();
    void showLastScreenConfigInfo(const QString &name);
    void updateConfigContentState();
    void updateFaultCheckBoxState(bool monitorCardCollected);
    void setScreenConfigInfoIsDisabled(bool disabled);
    void setBaseInfoIsDisabled(bool disabled);
    void setDevConfigInfoIsDisabled(bool disabled);
    QString getCurrDevName(int modelId) const;

    // Input sources.
    void getAllSignalSource(int &total, QStringList &names, QStringList &slots, DeviceModelData *device);
    int getSignalSourceName(int modelId, const QString &name);
    QString getSignalSourceType(int modelId, enumVideoSource source);
    void initSourceSignalDialog();
    void updateSourceSignalModel();

    // For tests and the monitoring view.
    bool isUpdating() const { return m_isUpdating; }
    QStringList selectedScreens() const { return m_selectedScreens; }
    QStringList allScreens() const { return m_allScreens; }
    Ui_MonitorConfigWidget *form() const { return ui; }
    ScreenBoxSelecte *screenBox() const { return m_screenBox; }
    QTableWidget *table() const { return m_table; }
    // The index is not checked: row must lie between 0 and RowCount - 1. The same holds for
    // rowCheckBox().
    MonitorContentDataItemWidget *rowContent(int row) const { return m_contents[row]; }
    QCheckBox *rowCheckBox(int row) const { return m_rowChecks[row]; }
    // Null for rows without a button: RowErrorRate is 5, so it and the rows after it return
    // nullptr. Negative rows are not caught.
    PushButtonEx *rowButton(int row) const { return row < 5 ? m_rowButtons[row] : nullptr; }
    PushButtonEx *saveButton() const { return m_saveButton; }
    CheckBoxEx *autoRefreshBox() const { return m_autoRefreshBox; }
    QSpinBox *periodBox() const { return m_periodBox; }
    QSpinBox *retryBox() const { return m_retryBox; }
    QLabel *unitLabel() const { return m_unitLabel; }
    CheckBoxEx *hotBackupBox() const { return m_hotBackupBox; }
    CheckBoxEx *signalSourceBox() const { return m_signalSourceBox; }
    PushButtonEx *signalConfigButton() const { return m_signalConfigButton; }
    CheckBoxEx *monitorCardBox() const { return m_monitorCardBox; }
    PushButtonEx *monitorCardButton() const { return m_monitorCardButton; }
    CheckBoxEx *hubBox() const { return m_hubBox; }
    CheckBoxEx *lampBox() const { return m_lampBox; }
    // This and the other dialog accessors return null while no such dialog exists, so callers have
    // to test the result.
    MonitorDevSourceCfg *sourceDialog() const { return m_sourceDialog; }
    HumidityConfigDialog *humidityDialog() const { return m_humidityDialog; }
    TemperatureConfigDialog *temperatureDialog() const { return m_temperatureDialog; }
    VoltageConfigDialog *voltageDialog() const { return m_voltageDialog; }
    FanConfigDialog *fanDialog() const { return m_fanDialog; }
    PowerConfigDialog *powerDialog() const { return m_powerDialog; }
    MonitorCardConfigDialog *monitorCardDialog() const { return m_monitorCardDialog; }

public slots:
    // Connected to the controller's signal of the same purpose in setMonitorStoreData(), so its
    // parameters have to stay compatible with that signal.
    void slot_realTimeModelNotifyData(bool res, enum_socket_cmd_Type type);
    void slot_autoRefreshCheckBox();
    void slot_refreshTimeValueSpinBox();
    void slot_refreshTimeSpinBox();
    void slot_retryTimeSpinBox();
    void slot_hotbackupCheckBox();
    void slot_signalSourceCheckBox();
    void slot_signalConfigBtnClicked();
    void slot_signalSourceDialogEnsureClicked();

    void slot_selectedAllScreen(bool all);
    void slot_selectedItem(QList<QString> names);
    void slot_monitorCardStateCheckBox();
    void slot_hubStateCheckBox();
    void slot_smartModuleStateCheckBox();
    void slot_monitorCardBtnClicked();
    // The nine check box slots take no argument and share one signature, which lets the page keep
    // them in an array and connect them by row number.
    void slot_temperatureCheckBox();
    void slot_humidityCheckBox();
    void slot_voltageCheckBox();
    void slot_fanCheckBox();
    void slot_powerCheckBox();
    void slot_errorRateCheckBox();
    void slot_cabinetDoorCheckBox();
    void slot_smookCheckBox();
    void slot_wireLineCheckBox();
    void slot_temperatureValueChange(int value);
    void slot_humidityValueChange(int value);
    void slot_fanValueChange(int value);
    void slot_errorRateValueChange(int value);
    // Voltage and power report three separate values as float, whereas the single-threshold rows
    // above use int.
    void slot_minVoltValueChanged(float value);
    void slot_curVoltValueChanged(float value);
    void slot_maxVoltValueChanged(float value);
    void slot_minPowerValueChanged(float value);
    void slot_curPowerValueChanged(float value);
    void slot_maxPowerValueChanged(float value);
    void slot_pushBtnTemperatureClicked();
    void slot_pushBtnHumidityClicked();
    void slot_pushBtnVoltageClicked();
    void slot_pushBtnFanClicked();
    void slot_pushBtnPowerClicked();
    void slot_saveToolButtonClicked();

signals:
    void signal_monitorConfigSaveBtnClicked();
    void signal_notiftyRefreshCommand(bool res, enum_socket_cmd_Type type);

private:
    void creatUI();
    void creatScreenSelecteUI();
    void createMonitorCfgUI();
    void createMonitorContentUI();
    void fitButtonsToText();
    bool hasModel() const;
    // Applies an edit to every screen configuration whose name is selected.
    QList<ScreenMonitorConfig *> selectedConfigs() const;
    // Being a template, it has its body in the header. apply is called with a ScreenMonitorConfig
    // pointer and edits that object directly; with no matching screen the list is empty and apply
    // is not called.
    template <class F>
    void forSelectedScreens(F apply)
    {
        // The list is fetched once, before the first call, so the loop runs over a fixed set of
        // configurations even if apply changes the selection.
        for (ScreenMonitorConfig *config : selectedConfigs())
            apply(config);
    }
    void showScreenValues(const ScreenMonitorConfig *config);
    void setRowVisible(int row, bool visible);
    QString errorRateText(int value) const;
    void setSourceTable(int modelId);

    // Created in the constructor and deleted in the destructor, unlike the widget pointers below,
    // which belong to their Qt parents.
    Ui_MonitorConfigWidget *ui = nullptr;
    ScreenBoxSelecte *m_screenBox = nullptr;
    // A QPointer becomes null by itself when the dialog is destroyed elsewhere, so it cannot be
    // left pointing to a deleted dialog.
    QPointer<MonitorDevSourceCfg> m_sourceDialog;
    QTableWidget *m_table = nullptr;
    // Indexed by Row, like m_rowChecks, and filled by createMonitorContentUI(); the entries are
    // null before that.
    MonitorContentDataItemWidget *m_contents[RowCount] = {};
    QCheckBox *m_rowChecks[RowCount] = {};
    PushButtonEx *m_rowButtons[5] = {};
    QPointer<HumidityConfigDialog> m_humidityDialog;
    QPointer<TemperatureConfigDialog> m_temperatureDialog;
    QPointer<VoltageConfigDialog> m_voltageDialog;
    QPointer<FanConfigDialog> m_fanDialog;
    QPointer<PowerConfigDialog> m_powerDialog;
    QPointer<MonitorCardConfigDialog> m_monitorCardDialog;
    // Starts as true, so the polling slots ignore changes until it is set to false.
    bool m_isUpdating = true;
    QMap<enumVideoSource, ST_DeviceUnit> m_sourceTable;
    QStringList m_selectedScreens;
    QStringList m_allScreens;
    // In seconds, while the constants are in milliseconds; the integer division drops any
    // fraction, so 1500 ms would give 1. These limits are initialised before the constructor's
    // body runs, which is why creatUI() can already use them.
    int m_maxPeriod = MonitorConfigData::MaxRefreshCycleMs / 1000;
    int m_minPeriod = MonitorConfigData::MinRefreshCycleMs / 1000;
    // Limits of the retry count, used both as the range of m_retryBox and by the clamp in
    // getRereadValue().
    int m_maxRetry = 3;
    int m_minRetry = 0;

    PushButtonEx *m_saveButton = nullptr;
    CheckBoxEx *m_autoRefreshBox = nullptr;
    LabelEx *m_periodLabel = nullptr;
    QSpinBox *m_periodBox = nullptr;
    QLabel *m_unitLabel = nullptr;
    LabelEx *m_retryLabel = nullptr;
    QSpinBox *m_retryBox = nullptr;
    CheckBoxEx *m_hotBackupBox = nullptr;
    CheckBoxEx *m_signalSourceBox = nullptr;
    PushButtonEx *m_signalConfigButton = nullptr;
    CheckBoxEx *m_monitorCardBox = nullptr;
    PushButtonEx *m_monitorCardButton = nullptr;
    CheckBoxEx *m_hubBox = nullptr;
    CheckBoxEx *m_lampBox = nullptr;
    // Not owned and not cleared automatically when the controller is destroyed.
    MonitorStoreController *m_controller = nullptr;
};
