/*
 * Declares the device page, which also implements the BrightnessPage interface. The owner switches
 * buttons through the setters and connects to the signals. For brightness the path runs both ways:
 * a click shows the dialog and emits signal_setScreenBrightnessSenderObject(), and the owner
 * answers through the overridden methods, which forward to the dialog. The accessors give out
 * widgets that the page goes on owning.
 */
#pragma once

#include "shell/commomtoolwidget.h"
#include "shell/windowframe.h"

#include <QFrame>
#include <QList>

class BrightnessWriter;
class CabinetInfo;
class ComboBoxEx;
class DeviceBaseInfo;
class DevicePropertyData;
// A forward declaration is enough for the pointers here; code that calls methods of a button has
// to include the full class.
class KVToolButton;
class PortInfo;
class ScreenBrightnessAdjustDialog;
class ScreenColorParamConfig;

// The device commands: reconnect, refresh, hot backup, seam correction,
// mapping, test pictures, factory reset, brightness and multi-batch. It owns
// the screen brightness dialog and passes the main window's data to it.
class DeviceToolWidget : public QFrame, public BrightnessPage
{
    Q_OBJECT
public:
    explicit DeviceToolWidget(QWidget *parent = nullptr);

    // The page neither fills the combo box nor reads the choice; it only opens the popup.
    ComboBoxEx *getTestDisplayComboBox() const { return m_testDisplayTile.comboBox; }
    ScreenBrightnessAdjustDialog *brightnessDialog() const { return m_brightnessDialog; }
    void setBrightnessWriter(BrightnessWriter *writer);

    void setReconnectBtnIsVisible(bool visible);
    void setRefreshBtnIsVisible(bool visible);
    void setApertureIsVisible(bool visible);
    void setMappingBtnIsVisible(bool visible);
    void setTestDisplayComboBoxIsVisible(bool visible);
    void setReturnFacSettingBtnIsVisible(bool visible);
    void setBrightnessBtnIsVisible(bool visible);
    void setMultiBatchAdjustBtnVisible(bool visible);
    // Shows or hides a whole group at once: this one holds reconnect and refresh, the one below
    // mapping, test pictures, factory reset and brightness.
    void setCommonToolWidgetFstIsVisible(bool visible);
    void setCommonToolWidgetThirIsVisible(bool visible);

    void setReconnectBtnIsEnabled(bool enabled);
    void setRefreshBtnIsEnabled(bool enabled);
    void setHotBackBtnIsEnabled(bool enabled);
    void setApertureBtnIsEnabled(bool enabled);
    void setMappingBtnIsEnabled(bool enabled);
    void setReturnFacSettingBtnIsEnabled(bool enabled);
    void setBrightnessBtnIsEnabled(bool enabled);
    void setMultiBatchAdjustBtnEnable(bool enabled);

    // These five overrides let a caller feed the brightness dialog through a BrightnessPage
    // pointer without knowing this class.
    void setColorSenderObject(const QList<DeviceBaseInfo *> &devices, const QList<PortInfo *> &ports,
                              const QList<CabinetInfo *> &cabinets) override;
    void updateBrightnessData(const QString &key, const DevicePropertyData &data) override;
    void setCurrentScreenColorConfig(ScreenColorParamConfig *config) override;
    void setScreenuuid(const QString &uuid) override;
    void setWrittenScreens(const QStringList &uuids) override;

    // To be called after the translator changes; it passes the call on to the brightness dialog
    // too.
    void updateLanguage();

    KVToolButton *reconnectButton() const { return m_reconnectBtn; }
    KVToolButton *refreshButton() const { return m_refreshBtn; }
    KVToolButton *hotBackButton() const { return m_hotBackBtn; }
    KVToolButton *apertureButton() const { return m_apertureBtn; }
    KVToolButton *apertureRecoverButton() const { return m_apertureRecoverBtn; }
    KVToolButton *mappingButton() const { return m_mappingBtn; }
    KVToolButton *factoryButton() const { return m_factoryBtn; }
    KVToolButton *brightnessButton() const { return m_brightnessBtn; }
    KVToolButton *multiBatchButton() const { return m_multiBatchBtn; }
    QPushButton *testDisplayTileButton() const { return m_testDisplayTile.button; }
    CommomToolWidget *firstGroup() const { return m_firstGroup; }
    CommomToolWidget *secondGroup() const { return m_secondGroup; }
    CommomToolWidget *thirdGroup() const { return m_thirdGroup; }

signals:
    void signal_reconnectClicked();
    void signal_refreshClicked();
    void signal_hotBackClicked();
    void signal_apertureCorrectClicked();
    // Emitted straight from the button; like signal_multiBatchAdjustClicked(), it has no slot in
    // between.
    void signal_apertureRecoverClicked();
    void signal_mappingClicked();
    void signal_toolFactoryClicked();
    void signal_beaconClicked();
    // Asks the owner for the data of the brightness dialog, after the dialog has been shown.
    void signal_setScreenBrightnessSenderObject();
    void signal_multiBatchAdjustClicked();

public slots:
    void slot_reconnectClicked();
    void slot_refreshClicked();
    void slot_hotBackClicked();
    void slot_apertureClicked();
    void slot_mappingClicked();
    void slot_btnTestDisplay();
    void slot_toolFactoryClicked();
    void slot_brightnessAdjustClicked();

private:
    // Shared by the constructor and updateLanguage(), so the restore button gets the same text
    // from both.
    static QString apertureRecoverText();
    CommomToolWidget *m_firstGroup = nullptr;
    CommomToolWidget *m_secondGroup = nullptr;
    CommomToolWidget *m_thirdGroup = nullptr;
    ScreenBrightnessAdjustDialog *m_brightnessDialog = nullptr;
    KVToolButton *m_reconnectBtn = nullptr;
    KVToolButton *m_refreshBtn = nullptr;
    KVToolButton *m_hotBackBtn = nullptr;
    KVToolButton *m_apertureBtn = nullptr;
    KVToolButton *m_apertureRecoverBtn = nullptr;
    KVToolButton *m_mappingBtn = nullptr;
    // Held by value, unlike the buttons around it, so the header needs the full type and not just
    // a forward declaration.
    ToolTabKit::ComboTile m_testDisplayTile;
    KVToolButton *m_factoryBtn = nullptr;
    KVToolButton *m_brightnessBtn = nullptr;
    KVToolButton *m_multiBatchBtn = nullptr;
};
