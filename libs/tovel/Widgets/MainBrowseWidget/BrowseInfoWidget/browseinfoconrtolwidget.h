/*
 * Holds the state of a control tab in two parallel sets, one for the main picture and one for the
 * back picture: a frame, a label, a row, the list of buttons and a second list of those shown. A
 * device change and button clicks come in through the slots, and update functions can be called
 * directly to refresh parts of the tab. Parameter objects are kept as guarded pointers, while
 * widgets and layouts are plain pointers that start as null. The inline getters report this state
 * without changing it.
 */
#pragma once

#include "devicecapability.h"

#include <QFrame>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QPointer>
#include <QSize>
#include <QStringList>

// Names alone are enough for these types because the header uses them only through pointers. The
// enum and struct kept by value in the maps need full definitions, which is why the device
// capability header is included.
class LabelEx;
class QGridLayout;
class QHBoxLayout;
class QToolButton;
class QVBoxLayout;
class SourceTypeDisplay;

namespace Tovel {

class DeviceSendCardAssociateBase;
class PipParas;
class UDiskParas;
class controlParas;
class inputParas;
class outputParas;

// The control tab of the info pane: the inputs of the main and the back
// picture as source buttons, display control, and the U-disk playback strip
// while a picture shows the USB input.
class BrowseInfoConrtolWidget : public QFrame
{
    Q_OBJECT
public:
    // Model numbers in decimal. The preview pane writes the last of them in hexadecimal: 0x1107 is
    // 4096 + 256 + 7 = 4359, so a change to one has to be made in both.
    static constexpr int ModelQS15 = 4355;
    static constexpr int ModelQS16 = 4356;
    static constexpr int ModelQS13X = 4359;

    explicit BrowseInfoConrtolWidget(QWidget *parent = nullptr);
    ~BrowseInfoConrtolWidget() override;

    void createSourceMap();
    void initUI();
    void initMainScreen();
    void initBackScreen();
    void updateUI();
    void updateUIVideoSourceInputCHB();
    void restoreOthersSourceStyle(const QList<SourceTypeDisplay *> &buttons, const QString &name);
    enumVideoSource getInputSource(const QString &caption) const;
    QMap<enumVideoSource, ST_DeviceUnit> updateDVIof4K() const;
    void updateLanguage();
    void updateWidgetUI();
    void setContentSize();
    void hideMainAllSources();
    void hideBackAllSources();
    void clearLsMainScreenSource();
    void clearLsBackScreenSource();

    // The playback strip.
    void updatePlayControlState();
    int updateFastBtnState(int speed, const QString &text, QToolButton *button);
    void restorRewindBtnOrfastBtnState();
    void updatePlayBtnState(const QIcon &icon, const QString &toolTip);
    void updateLoopBtnState(const QIcon &icon, const QString &toolTip);
    void updateUSBBtnState(const QString &frontStyle, const QString &rearStyle);

    // What the tab shows, for its owner and for checks.
    QMap<enumVideoSource, QStringList> sourceMap() const { return m_sourceMap; }
    // The lists come back by value, so adding or removing entries in the result leaves the tab's
    // own list alone. The entries are still the live buttons, and a caller that deletes one leaves
    // a dangling pointer in the tab.
    QList<SourceTypeDisplay *> mainSourceButtons() const { return m_mainSourceButtons; }
    QList<SourceTypeDisplay *> backSourceButtons() const { return m_backSourceButtons; }
    QList<SourceTypeDisplay *> shownMainButtons() const { return m_shownMainButtons; }
    QList<SourceTypeDisplay *> shownBackButtons() const { return m_shownBackButtons; }
    // These getters return the member as it stands, so the result is null until the matching
    // widget has been created.
    QFrame *mainFrame() const { return m_mainFrame; }
    QFrame *backFrame() const { return m_backFrame; }
    QFrame *playFrame() const { return m_playFrame; }
    LabelEx *statusLabel() const { return m_statusLabel; }
    QList<QToolButton *> displayButtons() const;
    LabelEx *displayLabel() const { return m_displayLabel; }
    QToolButton *playButton() const { return m_playBtn; }
    QToolButton *stopButton() const { return m_stopBtn; }
    QToolButton *fastForwardButton() const { return m_fastForwardBtn; }
    QToolButton *rewindButton() const { return m_rewindBtn; }
    QToolButton *previousButton() const { return m_previousBtn; }
    QToolButton *nextButton() const { return m_nextBtn; }
    QToolButton *loopButton() const { return m_loopBtn; }
    QToolButton *frontUsbButton() const { return m_frontUsbBtn; }
    QToolButton *rearUsbButton() const { return m_rearUsbBtn; }
    int fastForwardSpeed() const { return m_fastForwardSpeed; }
    int rewindSpeed() const { return m_rewindSpeed; }
    QString usbNormalStyle() const { return m_usbNormalStyle; }
    QString usbSelectedStyle() const { return m_usbSelectedStyle; }
    QString enabledSourceStyle() const { return m_enabledSourceStyle; }
    QString disabledSourceStyle() const { return m_disabledSourceStyle; }
    QIcon playIcon() const { return m_playIconImage; }
    QIcon pauseIcon() const { return m_pauseIconImage; }
    QString playIconPath() const { return m_playIcon; }
    QString pauseIconPath() const { return m_pauseIcon; }
    QString singleLoopIconPath() const { return m_singleLoopIcon; }
    QString listLoopIconPath() const { return m_listLoopIcon; }
    // Which icon path the play and loop buttons show now.
    QString playButtonIcon() const { return m_playShown; }
    QString loopButtonIcon() const { return m_loopShown; }
    // How often the picture-in-picture group's change reached the tab.
    int pipChangeCalls() const { return m_pipChangeCalls; }

signals:
    void signals_testScreen();

public slots:
    // The parameter type is spelled with its namespace because moc records the signature as text.
    // A connection made with the SIGNAL and SLOT macros matches only when both sides spell the
    // type the same way, even inside this namespace.
    void slotCurrentDeviceChange(Tovel::DeviceSendCardAssociateBase *selection);
    void slot_mainScreenSourceClicked();
    void slot_backScreenSourceClicked();
    void slot_blank();
    void slot_lock();
    void slot_normal();
    void slot_testScreen();
    // An untyped pointer can be compared with the parameter objects held here, but it carries no
    // type information. A cast is valid only once the comparison or the caller has settled what it
    // points to.
    void slot_ParasChanged(void *pSender);
    void slot_playStartOrPauseBtnClicked();
    void slot_playStopBtnClicked();
    void slot_fastForwardBtnClicked();
    void slot_rewindBtnClicked();
    void slot_previousPieceBtnClicked();
    void slot_nextPieceBtnClicked();
    void slot_loopTypeBtnClicked();
    void slot_previousUSBBtnClicked();
    void slot_nextUSBBtnClicked();

private:
    void buildUI();
    void buildMainScreen();
    void buildBackScreen();
    void buildQtherWidget();
    void buildMainAllSources();
    void buildBackAllSources();
    void buildPlayControlWidget();
    // The row and the label box are passed as pointers to pointers so that one routine can create
    // them and store them in the caller's own members. The button list is a plain reference for
    // the same reason, which lets the main and the back picture share the code.
    void buildAllSources(QFrame *frame, LabelEx *label, QVBoxLayout *frameLayout, QHBoxLayout **row,
                         QVBoxLayout **labelBox, QList<SourceTypeDisplay *> &buttons, bool main);
    void layoutShown(QFrame *frame, QHBoxLayout *row, const QList<SourceTypeDisplay *> &shown, int n, int shownCount,
                     SourceTypeDisplay *first);
    // The inputs and the full button list are read only; the shown list is the one the function
    // can change. Both pictures can use it by passing their own pair of lists.
    void showSources(const QMap<enumVideoSource, ST_DeviceUnit> &inputs, const QList<SourceTypeDisplay *> &all,
                     QList<SourceTypeDisplay *> &shown);
    QMap<enumVideoSource, ST_DeviceUnit> mainInputList() const;
    QMap<enumVideoSource, ST_DeviceUnit> inputList() const;
    bool supportInputSwitch() const;
    int modelId() const;
    void sizeFrame(QFrame *frame, int n, const QSize &button, int multiplier);
    void speedCheck();
    void setPlayIcon(const QString &path, const QString &toolTip);
    void setLoopIcon(const QString &path, const QString &toolTip);
    void restyleSpeedButton(QToolButton *button);
    void bindPip(PipParas *pip);
    // Static, so the key can depend only on the button passed in and not on the state of the tab.
    static enumVideoSource keyOf(SourceTypeDisplay *button);

    // A QPointer turns null by itself when its object is destroyed, so a device that goes away
    // leaves no dangling pointer here. It does not own the object, and it has to be tested before
    // each use because the object may have gone since the last one.
    QPointer<UDiskParas> m_uDiskParas;
    QVBoxLayout *m_mainLayout = nullptr;
    LabelEx *m_mainLabel = nullptr;
    QVBoxLayout *m_backLayout = nullptr;
    LabelEx *m_backLabel = nullptr;
    QToolButton *m_blankBtn = nullptr;
    QToolButton *m_freezeBtn = nullptr;
    QToolButton *m_normalBtn = nullptr;
    QToolButton *m_testBtn = nullptr;
    QHBoxLayout *m_displayRow = nullptr;
    QPointer<controlParas> m_controlParas;
    QPointer<controlParas> m_lastControlParas;
    QPointer<DeviceCapability> m_capability;
    QFrame *m_backFrame = nullptr;
    QFrame *m_mainFrame = nullptr;
    QList<SourceTypeDisplay *> m_mainSourceButtons;
    QList<SourceTypeDisplay *> m_backSourceButtons;
    LabelEx *m_statusLabel = nullptr;
    QPointer<outputParas> m_outputParas;
    QPointer<PipParas> m_pipParas;
    // Keeping the handle makes it possible to cut exactly this connection when another group is
    // bound, without touching other connections between the same two objects. A
    // default-constructed handle stands for no connection.
    QMetaObject::Connection m_pipConnection;
    QHBoxLayout *m_mainRow = nullptr;
    QHBoxLayout *m_backRow = nullptr;
    // One source can carry several strings, hence a list as the value. QMap walks its entries in
    // ascending key order, not in the order they were inserted.
    QMap<enumVideoSource, QStringList> m_sourceMap;
    QVBoxLayout *m_mainLabelBox = nullptr;
    QVBoxLayout *m_backLabelBox = nullptr;
    QHBoxLayout *m_secondRow = nullptr;
    QString m_enabledSourceStyle;
    QString m_disabledSourceStyle;
    QList<SourceTypeDisplay *> m_shownMainButtons;
    QList<SourceTypeDisplay *> m_shownBackButtons;
    LabelEx *m_displayLabel = nullptr;

    QFrame *m_playFrame = nullptr;
    LabelEx *m_playLabel = nullptr;
    QToolButton *m_playBtn = nullptr;
    QToolButton *m_stopBtn = nullptr;
    QToolButton *m_fastForwardBtn = nullptr;
    QToolButton *m_rewindBtn = nullptr;
    QToolButton *m_previousBtn = nullptr;
    QToolButton *m_nextBtn = nullptr;
    QToolButton *m_loopBtn = nullptr;
    QToolButton *m_frontUsbBtn = nullptr;
    QToolButton *m_rearUsbBtn = nullptr;
    QString m_playIcon;
    QString m_pauseIcon;
    QString m_singleLoopIcon;
    QString m_listLoopIcon;
    QIcon m_playIconImage;
    QIcon m_pauseIconImage;
    // The path is kept beside the button because a QIcon built from a file cannot be asked for
    // that path again. Code that sets a new icon has to update this text too, or the getter
    // reports the old one.
    QString m_playShown;
    QString m_loopShown;
    int m_pipChangeCalls = 0;
    // Both speeds start at 1, so the getters report 1 until a speed is changed.
    int m_fastForwardSpeed = 1;
    int m_rewindSpeed = 1;
    QString m_usbNormalStyle;
    QString m_usbSelectedStyle;

    QPointer<inputParas> m_inputParas;
    QString m_globalStyle;
    // The row captions share one width, at least 80, that the widest of
    // them needs in the current language.
    QSize captionSize() const;
    void fitCaptions();
    // Constant members set here are the same for each instance and ready before the constructor
    // body runs, so the build functions can rely on them.
    const QSize m_displayButtonSize{60, 25};
    const QSize m_playButtonSize{60, 25};
    const QSize m_statusLabelSize{200, 25};
};

} // namespace Tovel
