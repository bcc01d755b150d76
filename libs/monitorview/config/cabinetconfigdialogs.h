/*
 * Three tabbed dialogs let the user change the fan, power-supply and monitoring-card settings of
 * the cabinets on chosen screens. The dialog base holds the tab widget and buttons, and its
 * subclasses supply the tab, the cabinet kind and the texts. The tab base holds the canvas and the
 * working copy, and its subclasses supply the editing controls and the copying of their own
 * fields. An edit therefore travels from a control through a slot into the working copy, and
 * reaches the live configuration only on confirm.
 */
#pragma once

#include "baredialog.h"
#include "cabinetidentity.h"
#include "monitorview_export.h"
#include "screencanvasscene.h"

#include <QFrame>
#include <QList>
#include <QMultiHash>
#include <QString>
#include <QStringList>

class CabinetBaseItem;
class CabinetMonitorConfig;
class CheckBoxEx;
class KVTabWidget;
class LabelEx;
class MonitorStoreController;
class QAbstractButton;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabBar;
class RadioButtonEx;
class ScreenCanvasView;
class ScreenMonitorConfig;

// One tab of the fan, power-supply and monitoring-card dialogs: the screen's
// cabinets on a canvas and a right panel that edits the cabinets selected
// there. Edits go into a working copy of the screen's configuration, loaded
// when the tab is first made current; confirming copies only the edited
// cabinet fields into the live configuration, looked up again by name.
class MONITORVIEW_EXPORT CabinetConfigCenterBase : public QFrame
{
    Q_OBJECT
public:
    ~CabinetConfigCenterBase() override;

    ScreenCanvasView *getScreenCanvasView() const { return m_canvas; }
    ScreenCanvasScene *scene() const;
    void setCurrScreenName(const QString &name);
    QString currScreenName() const { return m_screenName; }
    void getCurrScreenModel();
    void changePowerConfigModel();
    void recoverPowerConfigModel() {}
    void setRightUIIsDisabled(bool disabled);
    virtual void isTipTextVisible(bool visible) = 0;
    // The dialog's marking of the items once the cabinets are on the canvas.
    virtual void markItems() = 0;
    virtual void updateLanguage();

    // Null after construction until a configuration has been loaded, so check it before use.
    ScreenMonitorConfig *workingCopy() const { return m_workingCopy; }
    // False until loading has taken place, even if the live configuration already holds a screen
    // of this name.
    bool hasLiveConfiguration() const { return m_loaded; }
    QFrame *rightPanel() const { return m_rightPanel; }
    LabelEx *tipLabel() const { return m_tip; }
    int itemType() const { return m_itemType; }

public slots:
    virtual void slot_sceneItemSelectChanged() = 0;

protected:
    // While this constructor runs, virtual calls do not reach the subclass overrides. Work that
    // depends on them, or on the subclass's controls, has to wait for the subclass constructor or
    // later.
    CabinetConfigCenterBase(MonitorStoreController *controller, QWidget *parent, int itemType, int rightWidth,
                            int tipWidth);
    void showEvent(QShowEvent *event) override;
    // Shows the request to select cards, on as many lines as it needs.
    void setTipText(const QString &text);
    void fitRightPanel(int needed);

    // Which screen configuration of the name the working copy comes from.
    virtual bool lastOfNameWins() const { return false; }
    // Must write just the fields this kind of tab edits. Copying more would overwrite live
    // settings that belong to the other dialogs with the older values held in the working copy.
    virtual void copyCabinetFields(const CabinetMonitorConfig &from, CabinetMonitorConfig *to) const = 0;

    QList<CabinetBaseItem *> selectedItems() const;
    // Calls f(configuration, item) for each cabinet configuration of the
    // working copy, in list order, and each given item of the same cabinet.
    // Defined where it is used.
    template <class F>
    void forEachMatch(const QList<CabinetBaseItem *> &items, F f) const;
    QList<CabinetMonitorConfig *> workingCabinets() const;

    MonitorStoreController *m_controller = nullptr;
    ScreenCanvasView *m_canvas = nullptr;
    QLabel *m_splitLine = nullptr;
    QFrame *m_rightPanel = nullptr;
    LabelEx *m_tip = nullptr;
    int m_rightWidth = 220;
    int m_itemType = 0;
    // The key for finding the live configuration again on confirm. A name stays usable if the live
    // objects are replaced while the dialog is open, which a stored pointer would not.
    QString m_screenName;
    // Kept apart from the live configuration, so that a cancelled dialog has nothing to undo
    // there.
    ScreenMonitorConfig *m_workingCopy = nullptr;
    bool m_loaded = false;
};

// Edits two numbers per cabinet, the fan count and the pulse count. It keeps the base's answer for
// lastOfNameWins(), unlike the other two tabs, so a change to that default affects this tab alone.
class MONITORVIEW_EXPORT FanConfigCenterContentWidget : public CabinetConfigCenterBase
{
    Q_OBJECT
public:
    FanConfigCenterContentWidget(MonitorStoreController *controller, QWidget *parent = nullptr);

    void isTipTextVisible(bool visible) override;
    void markItems() override;
    void updateLanguage() override;
    // Reads the stored number, not the spin box, so the two agree only as long as the slots keep
    // the member up to date.
    int getFanConfigNum() const { return m_fanNum; }
    int getPulseConfigNum() const { return m_pulseNum; }
    QSpinBox *fanBox() const { return m_fanBox; }
    QSpinBox *pulseBox() const { return m_pulseBox; }

public slots:
    void slot_sceneItemSelectChanged() override;
    void slot_fanNumbervalueChanged(int value);
    void slot_pulseNumbervalueChanged(int value);

protected:
    void copyCabinetFields(const CabinetMonitorConfig &from, CabinetMonitorConfig *to) const override;

private:
    void buildRightUI();

    LabelEx *m_fanLabel = nullptr;
    QSpinBox *m_fanBox = nullptr;
    QLabel *m_spacer = nullptr;
    LabelEx *m_pulseLabel = nullptr;
    QSpinBox *m_pulseBox = nullptr;
    LabelEx *m_unitLabel = nullptr;
    // Starting values: the getters report 4 and 1 until another number is stored.
    int m_fanNum = 4;
    int m_pulseNum = 1;
};

// Edits where a cabinet's power-supply data comes from, through three radio buttons, together with
// the number of supplies.
class MONITORVIEW_EXPORT PowerConfigCenterContentWidget : public CabinetConfigCenterBase
{
    Q_OBJECT
public:
    PowerConfigCenterContentWidget(MonitorStoreController *controller, QWidget *parent = nullptr);

    void isTipTextVisible(bool visible) override;
    void markItems() override;
    void updateLanguage() override;
    void initUI();
    int getPowerNum() const { return m_powerNum; }
    void setSpinBoxPowerNumberIsDisabled(bool disabled);
    void setRadioBtnUnknownIsChecked(bool checked);
    void setRadioBtnScannerCardIsChecked(bool checked);
    void setRadioBtnMonitorCardIsChecked(bool checked);
    void updateScannerSourceData();
    void updateMonitorSourceData();

    RadioButtonEx *unknownRadio() const { return m_unknownRadio; }
    RadioButtonEx *scannerRadio() const { return m_scannerRadio; }
    RadioButtonEx *monitorRadio() const { return m_monitorRadio; }
    QSpinBox *powerBox() const { return m_powerBox; }

public slots:
    void slot_sceneItemSelectChanged() override;
    // Qt emits clicked() for a user's click but not for setChecked(). Checking a radio button from
    // code therefore does not run a slot tied to clicked(), and the matching data has to be
    // updated separately.
    void slot_unknownClicked();
    void slot_scannerCardClicked();
    void slot_monitorCardClicked();
    void slot_powerNumbervalueChanged(int value);

protected:
    // Screen names can repeat. With configurations A and B of one name, in that order, the working
    // copy is taken from B.
    bool lastOfNameWins() const override { return true; }
    void copyCabinetFields(const CabinetMonitorConfig &from, CabinetMonitorConfig *to) const override;

private:
    void buildRightUI();
    // QSpinBox emits valueChanged() for setValue() just as for typing, and a new range does so too
    // when it clamps the value: 2 under a range of 3 to 8 becomes 3. Showing a cabinet's number
    // must not pass for a user's edit, hence the silent variants.
    void setBoxSilently(int minimum, int maximum, int value);
    void setBoxRangeSilently(int minimum, int maximum);
    void setBoxValueSilently(int value);

    RadioButtonEx *m_unknownRadio = nullptr;
    RadioButtonEx *m_scannerRadio = nullptr;
    RadioButtonEx *m_monitorRadio = nullptr;
    LabelEx *m_powerLabel = nullptr;
    QSpinBox *m_powerBox = nullptr;
    int m_powerNum = 2;
};

// Edits whether a cabinet has its monitoring card connected and how many cards there are.
class MONITORVIEW_EXPORT MonitorConfigCenterContentWidget : public CabinetConfigCenterBase
{
    Q_OBJECT
public:
    MonitorConfigCenterContentWidget(MonitorStoreController *controller, QWidget *parent = nullptr);

    void isTipTextVisible(bool visible) override;
    void markItems() override;
    void updateLanguage() override;
    // Answers from the stored state, not from the check box.
    bool getMonitorCardIsChecked() const { return m_connected; }
    int getMonitorCardNum() const { return m_count; }
    CheckBoxEx *connectBox() const { return m_connectBox; }
    QSpinBox *countBox() const { return m_countBox; }

public slots:
    void slot_sceneItemSelectChanged() override;
    void slot_monitorCardNumValueChanged(int value);
    void slot_monitorConnectClicked();

protected:
    bool lastOfNameWins() const override { return true; }
    void copyCabinetFields(const CabinetMonitorConfig &from, CabinetMonitorConfig *to) const override;

private:
    void buildRightUI();

    CheckBoxEx *m_connectBox = nullptr;
    QSpinBox *m_countBox = nullptr;
    // Connection and count are separate values, so "not connected" does not have to be expressed
    // as a count of 0.
    bool m_connected = true;
    int m_count = 1;
};

// A frameless dialog with one tab per selected screen, in the screen model's
// order; confirm writes every tab back, anything else writes nothing.
class MONITORVIEW_EXPORT CabinetConfigDialogBase : public KV::Widgets::BareDialog
{
    Q_OBJECT
public:
    ~CabinetConfigDialogBase() override;

    void setSreenList(const QList<QString> &names);
    void initUI();
    void updateLanguage();

    QList<CabinetConfigCenterBase *> tabs() const { return m_tabs; }
    KVTabWidget *tabWidget() const { return m_tabWidget; }
    QPushButton *confirmButton() const { return m_confirmButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

public slots:
    void slot_currentTabChanged(int index);
    void slot_confirmBtnClicked();
    // QDialog also calls this for Escape and for closing the window, so those ways out take the
    // same path as a cancel.
    void reject() override;

protected:
    // The functions below are pure here and must not be called from this constructor. Creating
    // tabs or setting texts has to wait until the subclass constructor has started.
    CabinetConfigDialogBase(MonitorStoreController *controller, QWidget *parent);

    // Returns the tab as its base type, which lets the dialog load, switch and confirm tabs
    // without knowing their kind.
    virtual CabinetConfigCenterBase *createTab() = 0;
    virtual enum_CabinetType cabinetKind() const = 0;
    // The texts are functions rather than stored strings, so asking again after a language change
    // gives the new translation.
    virtual QString titleText() const = 0;
    virtual QString closeText() const = 0;
    virtual QString confirmText() const = 0;
    virtual QString cancelText() const = 0;

    MonitorStoreController *m_controller = nullptr;
    QStringList m_names;
    QList<CabinetConfigCenterBase *> m_tabs;
    QPushButton *m_confirmButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    // Can be null if it comes from prepareConfigDialog(), which passes on a missing title button.
    QAbstractButton *m_closeButton = nullptr;
    QLabel *m_topLine = nullptr;
    QLabel *m_bottomLine = nullptr;
    KVTabWidget *m_tabWidget = nullptr;
    QTabBar *m_innerTabBar = nullptr;

private:
    void buildUI();
};

// Binds the common dialog to fan tabs and fan cabinets. The kind and the tab type must match, or
// the canvas would show cabinets whose fields the tab does not edit.
class MONITORVIEW_EXPORT FanConfigDialog : public CabinetConfigDialogBase
{
    Q_OBJECT
public:
    explicit FanConfigDialog(MonitorStoreController *controller, QWidget *parent = nullptr);

protected:
    CabinetConfigCenterBase *createTab() override;
    enum_CabinetType cabinetKind() const override { return WithFanCabinet; }
    // tr() looks texts up under the class that declares it. Moving these repeated strings into the
    // base would change their translation context, and existing translations would no longer be
    // found.
    QString titleText() const override { return tr("风扇配置"); }
    QString closeText() const override { return tr("关闭"); }
    QString confirmText() const override { return tr("确定"); }
    QString cancelText() const override { return tr("取消"); }
};

// Pairs the power-supply tab with its cabinet kind; tab handling and confirming stay in the base.
class MONITORVIEW_EXPORT PowerConfigDialog : public CabinetConfigDialogBase
{
    Q_OBJECT
public:
    explicit PowerConfigDialog(MonitorStoreController *controller, QWidget *parent = nullptr);

protected:
    CabinetConfigCenterBase *createTab() override;
    enum_CabinetType cabinetKind() const override { return WithPowerSupplyCabinet; }
    QString titleText() const override { return tr("电源配置"); }
    QString closeText() const override { return tr("关闭"); }
    QString confirmText() const override { return tr("确定"); }
    QString cancelText() const override { return tr("取消"); }
};

// Pairs the monitoring-card tab with its cabinet kind. Like its siblings it needs its own
// Q_OBJECT, which gives tr() a separate context.
class MONITORVIEW_EXPORT MonitorCardConfigDialog : public CabinetConfigDialogBase
{
    Q_OBJECT
public:
    explicit MonitorCardConfigDialog(MonitorStoreController *controller, QWidget *parent = nullptr);

protected:
    CabinetConfigCenterBase *createTab() override;
    enum_CabinetType cabinetKind() const override { return WithMonitorCardCabinet; }
    QString titleText() const override { return tr("监控卡配置"); }
    QString closeText() const override { return tr("关闭"); }
    QString confirmText() const override { return tr("确定"); }
    QString cancelText() const override { return tr("取消"); }
};
