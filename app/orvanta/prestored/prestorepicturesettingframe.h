#pragma once

#include "prestored/prestoretypes.h"

#include <QFrame>
#include <QList>
#include <QString>

#include <functional>

struct BackInfo;
class CheckBoxEx;
class Dialog_Processing;
class DeviceBaseInfo;
class IOrvServerBaseProxy;
class LabelEx;
class LineEditEx;
class PortInfo;
class PrestoreDataControl;
class PrestorePicDataWidget;
class PushButtonEx;
class QButtonGroup;
class QComboBox;
class QLabel;
class QTimer;
class RadioButtonEx;
class ScreenDataInEditZone;
class SpinBoxEx;
class SystemConfig;
class ToolButtonCombine;
class WrapRow;

// The panel in which the user chooses the prestored picture and its fill,
// previews it, stores it in the cards, shows the stored picture for ten
// seconds and sets the start-up picture and the display on cable or signal
// loss. It holds no screen data of its own: before each action it asks its
// owner by signal, and the owner answers through the setters at once
// (direct connections).
class PrestorePictureSettingFrame : public QFrame
{
    Q_OBJECT
public:
    // Shows a message box: parent, title, text, button text.
    using MessageHook = std::function<void(QWidget *, const QString &, const QString &, const QString &)>;
    // Asks for a file to open: parent, caption, filter; empty when cancelled.
    using FileChooser = std::function<QString(QWidget *, const QString &, const QString &)>;

    // Null proxy and configuration: the program's.
    explicit PrestorePictureSettingFrame(QWidget *parent = nullptr, IOrvServerBaseProxy *proxy = nullptr,
                                         SystemConfig *config = nullptr);
    ~PrestorePictureSettingFrame() override;

    // Test seams for the modal parts; an empty function restores the default.
    static void setMessageHook(const MessageHook &hook);
    static void setFileChooser(const FileChooser &chooser);

    void updateUI();
    // The start-up and no-signal settings as the project holds them.
    void showStoredFunctions();
    void setPortInfoList(const QList<PortInfo *> &ports) { m_ports = ports; }
    void setDeviceInfoList(const QList<DeviceBaseInfo *> &devices) { m_devices = devices; }
    void setCommPortInfoList(const QList<QString> &commPorts) { m_commPorts = commPorts; }
    void setScreenDataInfo(ScreenDataInEditZone *screen) { m_screen = screen; }
    void setScreenMaxScanCardArea(int area) { m_largestArea = area; }
    void setSysBackInfoList(const QList<BackInfo *> &relations);
    PrestorePicDataWidget *getPrestorePicDataWidget() const { return m_preview; }
    PrestoreDataControl *dataControl() const { return m_control; }
    void setIsPreviewUIUpdate(bool on);
    void showPreviewWidget(bool show, bool extended);
    bool isHideInvalidDataWidget();
    bool judgetScreenIsValid();
    void setFramePictureSettingIsVisible(bool visible);
    void setFrameFunctionSettingIsVisible(bool visible);
    void updateLanguage();

    // Controls, for the owner's key handling and for tests.
    ToolButtonCombine *headerButton() const { return m_header; }
    LineEditEx *pathEdit() const { return m_pathEdit; }
    PushButtonEx *browseButton() const { return m_browse; }
    QComboBox *effectBox() const { return m_effectBox; }
    CheckBoxEx *previewBox() const { return m_previewBox; }
    RadioButtonEx *fillRadio(enumPrestoreEffectSelect fill) const { return m_fill[fill]; }
    PushButtonEx *pictureApplyButton() const { return m_pictureApply; }
    PushButtonEx *viewButton() const { return m_view; }
    CheckBoxEx *startUpBox() const { return m_startUp; }
    SpinBoxEx *timeBox() const { return m_timeBox; }
    RadioButtonEx *cableLossRadio(enumDisplayModeType mode) const { return m_cableRadio[mode]; }
    RadioButtonEx *noSignalRadio(enumDisplayModeType mode) const { return m_noSignalRadio[mode]; }
    PushButtonEx *functionApplyButton() const { return m_functionApply; }
    QFrame *pictureSection() const { return m_pictureSection; }
    QFrame *functionSection() const { return m_functionSection; }
    Dialog_Processing *progressDialog() const { return m_progress; }
    QTimer *viewTimer() const { return m_viewTimer; }
    bool previewCurrent(enumPrestoreEffectSet setting, enumPrestoreEffectSelect fill) const
    {
        return m_previewCurrent[setting][fill];
    }

signals:
    void signal_getScreenDataModel();
    void signal_getPortInfoModel();
    void signal_getDeviceInfoModel();
    void signal_getCommPortInfoModel();
    void signal_getMaxScanCardAreaValue();
    void signal_prestorePic(const QString &text, bool failed);
    void signal_isShowPrestorePictureFrame(bool show);

public slots:
    void slot_prestorePic(const QString &text, bool failed);
    void slot_saveEffectParams();
    void slot_saveFunParams();
    void slot_closeLoadDialog();
    void slot_openLoadDialog(const QString &text);
    void slot_hideDataWidget();
    void slot_settingSaveToHW();
    void slot_isHideDataWidget(bool show, bool extended);

private slots:
    void slot_pictureSettingClicked();
    void slot_browseBtnClicked();
    void slot_setEffectCurrentIndexChanged(int index);
    void slot_previewClicked(bool checked);
    void slot_tileRadioClicked();
    void slot_stretchRadioClicked();
    void slot_centerRadioClicked();
    void slot_pictureSaveToHWBtnClicked();
    void slot_viewPictureBtnClicked();
    void slot_timeOut();
    void slot_sendBtnClicked();
    void slot_bootScreenEnabled();
    void slot_screenTimeValueChanged(int value);

private:
    void buildUI();
    void buildPictureSettingUI();
    void buildFunctionSettingUI();
    void applyTexts();
    void refillEffectBox();
    void connectEffectBox(bool on);

    void refresh();
    bool screenValid() const;
    void invalidScreenDataTip();
    void invalidScreenReaction();
    bool isValidPrestoreFile();
    void showTestDisplay();
    void hideTestDisplay();
    void stopViewTimer();
    void fillClicked(enumPrestoreEffectSelect fill);
    void prepareView();
    // A view ends on the cards it was started on, whichever screen is
    // current then; ports among covered are ended by the caller itself.
    void keepViewCards();
    void forgetViewCards();
    bool endViewOnItsCards(const QList<PortInfo *> &covered = {});
    void message(const QString &text, const QString &button);
    enumPrestoreEffectSelect currentFill() const;

    PrestoreDataControl *m_control = nullptr;
    PrestorePicDataWidget *m_preview = nullptr;
    Dialog_Processing *m_progress = nullptr;
    QTimer *m_viewTimer = nullptr;
    int m_countdown = 10;
    bool m_viewIdle = true;
    enumPrestoreEffectSet m_effectSetting = PrestoreEffectFullScreen;
    enumPrestoreEffectSelect m_screenFill = PrestoreSelectTile;
    enumPrestoreEffectSelect m_cabinetFill = PrestoreSelectTile;
    int m_startUpTime = 0;
    enumDisplayModeType m_cableLoss = DisplayModeBlack;
    enumDisplayModeType m_noSignal = DisplayModeBlack;
    bool m_previewCurrent[2][3] = {{false, false, false}, {false, false, false}};
    bool m_headerToggle = false;
    QList<PortInfo *> m_ports;
    QList<DeviceBaseInfo *> m_devices;
    // Copies of the cards the running view was started on.
    QList<PortInfo *> m_viewPorts;
    QList<DeviceBaseInfo *> m_viewDevices;
    QList<QString> m_commPorts;
    ScreenDataInEditZone *m_screen = nullptr;
    int m_largestArea = 0;
    QString m_styleSheet;
    SystemConfig *m_config = nullptr;

    ToolButtonCombine *m_header = nullptr;
    QFrame *m_pictureSection = nullptr;
    LabelEx *m_pictureLabel = nullptr;
    LineEditEx *m_pathEdit = nullptr;
    PushButtonEx *m_browse = nullptr;
    LabelEx *m_effectLabel = nullptr;
    QComboBox *m_effectBox = nullptr;
    CheckBoxEx *m_previewBox = nullptr;
    RadioButtonEx *m_fill[3] = {nullptr, nullptr, nullptr};
    PushButtonEx *m_pictureApply = nullptr;
    PushButtonEx *m_view = nullptr;
    QFrame *m_functionSection = nullptr;
    LabelEx *m_functionTitle = nullptr;
    CheckBoxEx *m_startUp = nullptr;
    LabelEx *m_timeLabel = nullptr;
    SpinBoxEx *m_timeBox = nullptr;
    QLabel *m_unitLabel = nullptr;
    LabelEx *m_cableTitle = nullptr;
    RadioButtonEx *m_cableRadio[3] = {nullptr, nullptr, nullptr};
    LabelEx *m_noSignalTitle = nullptr;
    RadioButtonEx *m_noSignalRadio[3] = {nullptr, nullptr, nullptr};
    PushButtonEx *m_functionApply = nullptr;
    QButtonGroup *m_fillGroup = nullptr;
    // The rows whose texts may need a second line.
    QList<WrapRow *> m_wrapRows;
    WrapRow *m_effectRow = nullptr;
};
