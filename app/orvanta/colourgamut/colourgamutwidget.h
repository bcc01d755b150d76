#pragma once

#include "colourgamut/colourgamutdata.h"

#include <QFrame>
#include <QList>
#include <QString>

class CabinetInfo;
class ColourGamutAccessor;
class ColourGamutDialog;
class DeviceBaseInfo;
class IOrvServerBaseProxy;
class MultiFunctionButton;
class PortInfo;
class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QPushButton;

// The colour gamut section of the colour page: "自定义" opens the colour
// gamut dialog; a click on a preset ("不启用", "PAL", "NTSC" and the screen's
// custom gamuts) sends it at once to the receiving cards of the current
// colour target. The buttons wrap into rows of four; the panel asks for the
// height that fits (133, 179 or 225).
class ColourGamutWidget : public QFrame
{
    Q_OBJECT
public:
    // proxy null: the process-wide link proxy.
    explicit ColourGamutWidget(QWidget *parent = nullptr, IOrvServerBaseProxy *proxy = nullptr);
    ~ColourGamutWidget() override;

    void setCurrScreenName(const QString &name);
    void initAddColorRestorInfo();
    // The dialog, also while it is open, writes to the targets given last:
    // the page frees the port records it gave before.
    void setColorAdjustDevList(const QList<DeviceBaseInfo *> &list);
    void setColorAdjustPortList(const QList<PortInfo *> &list);
    void setColorAdjustCabList(const QList<CabinetInfo *> &list);
    void setColorSelectCabList(const QList<CabinetInfo *> &list) { m_colorSelectCabList = list; }
    QList<DeviceBaseInfo *> colorAdjustDevList() const { return m_colorAdjustDevList; }
    QList<PortInfo *> colorAdjustPortList() const { return m_colorAdjustPortList; }
    QList<CabinetInfo *> colorAdjustCabList() const { return m_colorAdjustCabList; }
    QList<CabinetInfo *> colorSelectCabList() const { return m_colorSelectCabList; }
    void updateData(bool isColorAdjust);
    // No card of the screen was read: no preset shows checked.
    void showNotRead();
    // As updateData, but with the switch on the preset of that name, when
    // the panel has one, shows checked: the cards hold it. With the switch
    // on and no name known (a read of the cards gives only the switch), the
    // kind is read from the restore block of card, and PAL or NTSC shows
    // checked once it answers.
    void updateData(bool isColorAdjust, const QString &preset, const CabinetInfo *card = nullptr);
    // The name of the preset the last successful send of this panel wrote
    // with the switch on; empty after "不启用" and after the dialog's sends.
    QString sentPreset() const { return m_sentPreset; }
    void setDeviceList(const QList<DeviceBaseInfo *> &devices);
    void updateLanguage();

    // What tests look at and drive.
    QButtonGroup *presetButtonGroup() const { return m_presetButtonGroup; }
    QPushButton *customButton() const { return m_customButton; }
    ColourGamutDialog *colourGamutDialog() const { return m_colourGamutDialog; }
    QList<AddColorRestoreInfo *> records() const { return m_lsAddColorRestoreInfo; }
    // Which row (0 to 2) a preset button stands in.
    int rowOf(QWidget *button) const;

signals:
    void signal_colourGamutWidgetHeightChanged(int height);
    void signal_notifyToStatusBar(const QString &text, bool success);
    void signal_sendColorSwitch(bool isSwitch);
    void signal_customBtnClicked();

public slots:
    void slot_customBtnClicked();
    void slot_buttonToggled(int index);
    void slot_addCustomBtn(const QString &text);
    void slot_deleteCustomBtn(int removeIndex);
    void slot_completedSendSetColorRestoreInfo(void *sender, bool res);
    void slot_updateCustomBtn(const QList<AddColorRestoreInfo *> &lsAddColorRestoreInfo);
    void slot_completedReadColorRestoreInfo(void *sender, bool res);

private:
    bool setColorRestoreInfoToHW(bool enable);
    void updateButtonGroupId();
    void updateCustomBtn();
    static QList<AddColorRestoreInfo *> copyListAddColorRestoreInfo(const QList<AddColorRestoreInfo *> &list);
    static void clearLayoutItems(QHBoxLayout *row);
    void buildUI();
    void buildTopFrame();
    void buildButtonGroup();
    void initPALAndNTSCData();
    MultiFunctionButton *makePresetButton(const QString &text);
    void showChecked(int id);
    // Shows the preset button of that name checked; false when there is none.
    bool showPreset(const QString &preset);
    void askHeight(int height);
    void sendFailed();

    QLabel *m_titleLabel = nullptr;
    QPushButton *m_customButton = nullptr;
    QFrame *m_topFrame = nullptr;
    MultiFunctionButton *m_notEnabledButton = nullptr;
    MultiFunctionButton *m_palButton = nullptr;
    MultiFunctionButton *m_ntscButton = nullptr;
    QButtonGroup *m_presetButtonGroup = nullptr;
    QHBoxLayout *m_firstRowLayout = nullptr;
    QHBoxLayout *m_secondRowLayout = nullptr;
    QHBoxLayout *m_thirdRowLayout = nullptr;
    ColourGamutDialog *m_colourGamutDialog = nullptr;
    RGBCIE *m_palOriginalRGBCIE = nullptr;
    RGBCIE *m_palTargetRGBCIE = nullptr;
    RGBCIE *m_ntscOriginalRGBCIE = nullptr;
    RGBCIE *m_ntscTargetRGBCIE = nullptr;
    const RGBCIE *m_originalRGBCIE = nullptr;
    const RGBCIE *m_targetRGBCIE = nullptr;
    RGBCIEType m_rgbcieType = RGBCIEType::Custom;
    ColourGamutAccessor *m_colourGamutAccessor = nullptr;
    QString m_currScreenName;
    QList<DeviceBaseInfo *> m_colorAdjustDevList;
    QList<PortInfo *> m_colorAdjustPortList;
    QList<CabinetInfo *> m_colorAdjustCabList;
    QList<CabinetInfo *> m_colorSelectCabList;
    QList<AddColorRestoreInfo *> m_lsAddColorRestoreInfo;
    // The checked button before the send in flight, put back when it fails.
    int m_previousCheckedId = -1;
    int m_shownId = -1;
    int m_sendingId = -1;
    // The buttons of the sends handed to the cards, oldest first: each run
    // reports once, in the order sent, and its report is about its button.
    QList<int> m_sendsInFlight;
    // The button the cards hold as far as the reports tell, shown again
    // when the last send in flight fails.
    int m_heldId = -1;
    // A run that cannot start reports inside the send, before older runs.
    bool m_startingSend = false;
    QString m_sentPreset;
    // A read of the shown card's restore block is out whose answer may
    // still show its preset: nothing the user did or was shown since.
    bool m_presetReadPending = false;
};
