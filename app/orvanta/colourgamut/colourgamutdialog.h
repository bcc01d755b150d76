/*
 * Edits two sets of primaries, an original and a target gamut, through table cells, colour
 * temperature controls and a chromaticity diagram, and exchanges them with the receiving cards. A
 * caller first stores the device, port and cabinet lists and the screen name through the plain
 * setters, then calls initData, which starts the read-back. Hardware work ends in the
 * slot_completed slots, not in the call that began it. Edits of either table go to handlers for
 * luminance or chromaticity, and validity flags record which cells hold usable values. Writes to
 * the cards are queued in m_runsInFlight so that a later report can be matched to what was sent.
 */
#pragma once

#include "colourgamut/colourgamutdata.h"

#include "baredialog.h"
#include "ledcolortype.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

// Forward declarations are enough here because these types appear as pointers, references or
// return types of mere declarations. Code that calls or defines createOriginalColorTriangleObject
// needs the complete ColorTriangleObject, since it is returned by value.
class AddColourGamutCustomDialog;
class CabinetInfo;
class CEIEGraphicsView;
class CheckBoxEx;
class ColorTriangleObject;
class ColourGamutAccessor;
class DeviceBaseInfo;
class Dialog_Processing;
class IOrvServerBaseProxy;
class KVTableWidget;
class MultiFunctionButton;
class PortInfo;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QTableWidgetItem;
class QToolButton;

// The modal dialog in which the colour gamut of the receiving cards of one
// screen is corrected: the measured (original) and wanted (target) primaries
// in two tables and on the chromaticity diagram, the presets PAL and NTSC
// and up to eight named custom gamuts per screen, read-back from a card,
// writing to the cards chosen in the panel, saving on them, and the expert
// configuration files.
class ColourGamutDialog : public OrvantaSpace::BareDialog
{
    Q_OBJECT
public:
    // proxy null: the process-wide link proxy.
    explicit ColourGamutDialog(QWidget *parent = nullptr, IOrvServerBaseProxy *proxy = nullptr);
    // Destroying the members frees no pointee: the lists and raw pointers drop just their
    // addresses. An object held here without a Qt parent therefore has to be released explicitly.
    ~ColourGamutDialog() override;

    // Where the default primaries file is read (the program folder's
    // "defaultcolorrestordata/DefaultRGBCIE.bin" when empty).
    static void setDefaultPrimariesPath(const QString &path);
    // Static, so the path belongs to no single dialog; changing it concerns every dialog that
    // reads the file afterwards.
    static QString defaultPrimariesPath();
    // How files are chosen (open or save); tests answer without a dialog.
    using FileChooser = std::function<QString(QWidget *parent, bool save, const QString &caption,
                                              const QString &filter)>;
    // The chooser is shared by all instances. Whatever a test's function captures by reference
    // must still exist when a dialog asks for a file.
    static void setFileChooser(const FileChooser &chooser);

    // This setter and its neighbours store pointers and do nothing more: no widget is refreshed
    // and no read-back starts, so set them before initData. The devices, ports and cabinets are
    // not copied and must outlive their use here.
    void setColorAdjustDevList(const QList<DeviceBaseInfo *> &list) { m_colorAdjustDevList = list; }
    void setColorAdjustPortList(const QList<PortInfo *> &list) { m_colorAdjustPortList = list; }
    void setColorAdjustCabList(const QList<CabinetInfo *> &list) { m_colorAdjustCabList = list; }
    void setColorSelectCabList(const QList<CabinetInfo *> &list) { m_colorSelectCabList = list; }
    QList<DeviceBaseInfo *> getColorAdjustDevList() const { return m_colorAdjustDevList; }
    QList<PortInfo *> getColorAdjustPortList() const { return m_colorAdjustPortList; }
    QList<CabinetInfo *> getColorAdjustCabList() const { return m_colorAdjustCabList; }
    QList<CabinetInfo *> getColorSelectCabList() const { return m_colorSelectCabList; }
    void setCurrScreenName(const QString &name) { m_currScreenName = name; }
    QString currScreenName() const { return m_currScreenName; }
    void setDeviceList(const QList<DeviceBaseInfo *> &devices) { m_deviceList = devices; }

    // Replaces the list alone; the preset buttons are not rebuilt by this call.
    void setLsAddColorRestoreInfo(const QList<AddColorRestoreInfo *> &list) { m_lsAddColorRestoreInfo = list; }
    // The dialog's own records; they stay the dialog's.
    QList<AddColorRestoreInfo *> getLsAddColorRestoreInfo() const { return m_lsAddColorRestoreInfo; }
    // Answers from the stored flag without asking the cards, and is false in a new dialog.
    bool getIsOpenColorAdjust() const { return m_isOpenColorAdjust; }
    // The preset or custom gamut the cards took from this dialog's last
    // successful send since it was opened; empty when none was.
    QString sentPreset() const { return m_sentPreset; }

    // Prepares the dialog at each opening and starts the read-back.
    void initData();
    // Row names change their width with the language, so the table columns need fitting again once
    // the labels are replaced.
    void updateLanguage();
    // Looks at the list passed in, not at the dialog's own lists, which a static method cannot
    // reach. The result is one of the caller's cabinets and brings no ownership.
    static CabinetInfo *getFirstValidCabinet(const QList<CabinetInfo *> &cabinets);
    bool colorRestorInfoIsExist(const QString &name) const;

    // What tests look at and drive.
    KVTableWidget *originalTable() const { return m_originalTableWidget; }
    KVTableWidget *targetTable() const { return m_targetTableWidget; }
    QButtonGroup *presetButtonGroup() const { return m_presetButtonGroup; }
    QToolButton *addButton() const { return m_addButton; }
    QToolButton *switchButton() const { return m_colorAdjustSwitchButton; }
    QToolButton *importButton() const { return m_importButton; }
    QToolButton *exportButton() const { return m_exportButton; }
    QToolButton *refreshButton() const { return m_refreshButton; }
    QToolButton *notEnableButton() const { return m_notEnableButton; }
    QPushButton *sendButton() const { return m_sendButton; }
    QPushButton *saveButton() const { return m_saveButton; }
    QSlider *targetColorTempSlider() const { return m_targetColorTempSlider; }
    QSpinBox *targetColorTempSpinBox() const { return m_targetColorTempSpinBox; }
    QSlider *originalColorTempSlider() const { return m_originalColorTempSlider; }
    // Not inline like the other getters: turning a CheckBoxEx pointer into a QCheckBox pointer
    // needs the complete class, and only its name is declared here.
    QCheckBox *originalColorTempCheckBox() const;
    QCheckBox *targetColorTempCheckBox() const;
    CEIEGraphicsView *cieView() const { return m_cieView; }
    AddColourGamutCustomDialog *addCustomDialog() const { return m_addCustomDialog; }
    Dialog_Processing *processingDialog() const { return m_processingDialog; }
    ColourGamutAccessor *accessor() const { return m_colourGamutAccessor; }
    // Hands out the dialog's own object, not a snapshot, so later edits show through the pointer.
    const RGBCIE *originalGamut() const { return m_OriginalCIE; }
    const RGBCIE *targetGamut() const { return m_TargetCIE; }
    RGBCIEType targetType() const { return m_rgbcieType; }
    bool allFlagsValid() const;
    bool isPresetReadOnly() const { return m_isPresetReadOnly; }

signals:
    void signal_addCustomBtn(const QString &text);
    void signal_deleteCustomBtn(int index);
    void signal_notifyToStatusBar(const QString &msg, bool res);
    // The list carries pointers to the dialog's own records; a receiver must not delete them, nor
    // keep them beyond the life of the records.
    void signal_updatCustomBtn(const QList<AddColorRestoreInfo *> &lsAddColorRestoreInfo);
    void signal_sendColorSwitch(bool isSwitch);

public slots:
    void slot_enableBtnClicked();
    void slot_notEnableBtnClicked();
    void slot_zoomInBtnClicked();
    void slot_zoomOutBtnClicked();
    void slot_importBtnClicked();
    void slot_exportBtnClicked();
    void slot_refreshBtnClicked();
    void slot_drawColorTempClicked();
    void slot_addBtnClicked();
    void slot_buttonToggled(int id);
    // QTableWidget emits itemChanged for changes made by code too, including a new text colour,
    // not just for typing. m_ignoreOriginalItemChange exists to tell the two apart; without it a
    // handler that writes to a cell would trigger itself again.
    void slot_originalTableWidgetItemChanged(QTableWidgetItem *item);
    void slot_originalTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    // Either pointer can be null: the first cell to become current has no previous one, and
    // clearing the table leaves no current one.
    void slot_originalTableWidgetCurrentItemChanged(QTableWidgetItem *current, QTableWidgetItem *previous);
    void slot_targetTableWidgetItemChanged(QTableWidgetItem *item);
    void slot_targetTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    void slot_targetTableWidgetCurrentItemChanged(QTableWidgetItem *current, QTableWidgetItem *previous);
    void slot_originalEnableColorTCheckBoxClicked();
    void slot_targetEnableColorTCheckBoxClicked();
    // Qt emits valueChanged only when the value really changes, so a slider and a spin box that
    // set each other do not loop: the slider moves to 6500, the spin box follows, and setting the
    // slider to 6500 again emits nothing.
    void slot_originalEnableColorTSliderValueChanged(int value);
    // sliderReleased comes after a drag with the mouse; keyboard and wheel changes bring
    // valueChanged alone.
    void slot_originalEnableColorTSliderReleased();
    void slot_originalEnableColorTSpinBoxValueChanged(int value);
    // editingFinished is emitted on Enter and on loss of focus, so it can come twice for one
    // entry, or with the value unchanged.
    void slot_originalEnableColorTSpinBoxEditFinished();
    void slot_targetEnableColorTSliderValueChanged(int value);
    void slot_targetEnableColorTSliderReleased();
    void slot_targetEnableColorTSpinBoxValueChanged(int value);
    void slot_targetEnableColorTSpinBoxEditFinished();
    // The sender is untyped, so the compiler cannot check a cast of it; it must match the object
    // that really raised the call.
    void slot_completedReadColorRestoreInfo(void *sender, bool ok);
    void slot_completedSendSetColorRestoreInfo(void *sender, bool ok);
    void slot_completedSaveScanBoardParameters(void *sender, bool ok);
    void slot_sendPushButtonClicked();
    void slot_savePushButtonClicked();
    void slot_deleteCustomBtn();
    void slot_openColorAdjustBtnClicked();
    // Runs the opposite way to updateCIEpicture: a triangle comes in and the target values follow
    // it.
    void slot_updateTargetValue(const ColorTriangleObject &triangle);
    void slot_mouseRelease();
    void slot_completedReadColorRestoreSwitch(void *sender, bool ok);

private:
    // First: state, presets, files and the hardware workflow.
    void loadDefaultColorRestoreXml();
    void buildUI();
    void buildToolBarFrame();
    void buildContentLeftFrame();
    void buildContentRightFrame();
    // The row names take the width their language needs, the value columns
    // share the rest: no column hides behind a scroll bar.
    static void fitTableColumns(KVTableWidget *table);
    static constexpr int TableWidth = 283;
    static void initTableWidget(KVTableWidget *table, int columns, int rows, const QStringList &horizontalLabels,
                                const QStringList &verticalLabels);
    static void setTableContentCenter(KVTableWidget *table);
    void initPALAndNTSCData();
    void initWidgets();
    void initCustomColourGamut();
    void setNoCustomTypeReadOnly(RGBCIEType type);
    bool refreshData();
    void addCustomBtn(const QString &name);
    void deleteCustomBtn(MultiFunctionButton *button, int index);
    void updateListAddColorRestoreInfo();
    void savePALAndNTSCxml();
    // The returned value is known at once, while the outcome of a started write arrives later in
    // slot_completedSendSetColorRestoreInfo. Do not take true as proof that the cards accepted the
    // values.
    bool setColorRestoreInfoToHW();
    void useFallbackPrimaries();
    void setAllFlagsValid();
    void readBackEnded(bool brought);
    void showSwitchState();
    // Qt does not re-evaluate style sheet rules that select by object name when the name changes,
    // so the widget has to be polished again for the new look to appear.
    void restyle(QWidget *widget, const QString &objectName);
    // QButtonGroup hands out QAbstractButton pointers, whereas m_presetButtonNames is keyed by
    // MultiFunctionButton pointers, so the argument must be narrowed before it can serve as a key.
    QString presetName(QAbstractButton *button) const;
    // The const protects the list, not the record: a caller can change the entry through the
    // returned pointer, which still belongs to the dialog.
    AddColorRestoreInfo *entryNamed(const QString &name) const;

    // Second: tables, editing rules and diagram.
    void updateOriginTableWidget(bool updateCie);
    // updateCie is the second argument here but the only one in updateOriginTableWidget, so take
    // care when copying a call from one table to the other.
    void updateTargetTableWidget(bool unused, bool updateCie);
    void updateCIEpicture();
    static ColorTriangleObject createOriginalColorTriangleObject(const RGBCIE *gamut, const QColor &color,
                                                                 int lineWidth);
    static void setTableWidgetItemEnable(bool enable, QTableWidgetItem *item);
    static void RGBLumDisabled(KVTableWidget *table, bool enableChromaticity);
    static void whiteCxCYLumDisabled(KVTableWidget *table);
    void setTargetTableWidgetEnable(bool enable);
    // Item, primary and colour must all describe the same row; nothing in the types ties them
    // together, and a mismatch would put one colour's value into another. White has handlers of
    // its own without a colour argument.
    void originalLedLumChanged(QTableWidgetItem *item, CIEValue *primary, baseCommon::LEDColorType colour);
    void originalLedCxCyChanged(CIEValue *primary, QTableWidgetItem *item, baseCommon::LEDColorType colour);
    void originalWLedLumChanged(QTableWidgetItem *item, CIEValue *white);
    void originalWLedCxCyChanged(QTableWidgetItem *item, CIEValue *white);
    bool targetLedLumChanged(CIEValue *primary, QTableWidgetItem *item, baseCommon::LEDColorType colour);
    void targetLedCxCyChanged(QTableWidgetItem *item, CIEValue *primary, baseCommon::LEDColorType colour,
                              double minimum, double maximum);
    void targetWLumChanged(QTableWidgetItem *item, CIEValue *white);
    void targetWLedCxCyChanged(QTableWidgetItem *item, CIEValue *white, double minimum, double maximum);
    // Being static, the checks cannot touch the validity flags; recording a result is the task of
    // updateOriginalItemFlag and updateTargetItemFlag.
    static bool checkData(QTableWidgetItem *item);
    static bool tableWidgetItemLumChanged(QTableWidgetItem *item, double previous);
    static double getTruedValue(QTableWidgetItem *item, double minimum, double maximum);
    static bool judgeDataValue(const RGBCIE *gamut, baseCommon::LEDColorType colour);
    void updateOriginalItemFlag(QTableWidgetItem *item, bool valid);
    void updateTargetItemFlag(QTableWidgetItem *item, bool valid);
    void setAllOrignial();
    void setAllTarget();
    // Luminances of mixed light add up: primaries of 200, 600 and 100 can only give a white of
    // 900. When either side changes, the other has to be brought into line, or mixesToWhite no
    // longer holds.
    void reComputeRGBLum(RGBCIE *gamut, bool isTarget);
    void reComputeWhiteLum(RGBCIE *gamut, bool isTarget);
    // The primaries' luminances mix to the white as it is stored.
    static bool mixesToWhite(const RGBCIE *gamut);
    void updateOriginalData();
    void updateTargetData();
    void checkTargetLum();
    void initOrignalColorTemp();
    void initTargetColorTemp();
    // Mind the sense of the flag: true means the original gamut here, while isTarget in the two
    // luminance recomputations means the reverse.
    void colorTempValidating(int kelvin, bool original);
    void revalidateTarget();
    void passAllCellsThroughHandlers();
    bool targetIsPreset() const;
    void setTextColour(QTableWidgetItem *item, int state);
    void repaintInvalidOriginalCells();
    void repaintInvalidTargetCells();

    QWidget *m_closeButton = nullptr;
    QToolButton *m_importButton = nullptr;
    QToolButton *m_exportButton = nullptr;
    QToolButton *m_refreshButton = nullptr;
    QToolButton *m_enableButton = nullptr;
    QToolButton *m_notEnableButton = nullptr;
    QToolButton *m_zoomInButton = nullptr;
    QToolButton *m_zoomOutButton = nullptr;
    QFrame *m_toolBarFrame = nullptr;
    QFrame *m_contentFrame = nullptr;
    QFrame *m_contentLeftFrame = nullptr;
    QFrame *m_contentRightFrame = nullptr;
    QCheckBox *m_drawColorTempCheckBox = nullptr;
    CEIEGraphicsView *m_cieView = nullptr;
    QLabel *m_originalLabel = nullptr;
    QLabel *m_targetLabel = nullptr;
    KVTableWidget *m_originalTableWidget = nullptr;
    KVTableWidget *m_targetTableWidget = nullptr;
    CheckBoxEx *m_originalColorTempCheckBox = nullptr;
    CheckBoxEx *m_targetColorTempCheckBox = nullptr;
    QSlider *m_originalColorTempSlider = nullptr;
    QSlider *m_targetColorTempSlider = nullptr;
    QSpinBox *m_originalColorTempSpinBox = nullptr;
    QSpinBox *m_targetColorTempSpinBox = nullptr;
    int m_targetColorTempValue = 0;
    QStringList m_horizontalHeaderLabels;
    QStringList m_verticalHeaderLabels;
    QToolButton *m_addButton = nullptr;
    MultiFunctionButton *m_palButton = nullptr;
    MultiFunctionButton *m_ntscButton = nullptr;
    QHBoxLayout *m_presetButtonLayout = nullptr;
    // Buttons added to a QButtonGroup without an id get negative ones from -2 downwards, and -1
    // stands for no button. An id can therefore serve as a list index only if it was assigned as
    // one.
    QButtonGroup *m_presetButtonGroup = nullptr;
    QPushButton *m_sendButton = nullptr;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    AddColourGamutCustomDialog *m_addCustomDialog = nullptr;
    // Both guards start true, so item changes made while the tables are being filled are not taken
    // for user input. Code that raises a guard must lower it on each way out, or later edits go
    // unnoticed.
    bool m_ignoreTargetItemChange = true;
    bool m_ignoreOriginalItemChange = true;
    // Keyed by address: remove the entry together with its button, or a new button allocated at
    // the same address would inherit the old name.
    QMap<MultiFunctionButton *, QString> m_presetButtonNames;
    ColourGamutAccessor *m_colourGamutAccessor = nullptr;
    // Keep these as three distinct objects. Assigning one pointer to another shares the object
    // instead of copying its values, so an edit would also alter the read-back or default data.
    ColorRestoreInfo *m_hwColorRestoreInfo = nullptr;
    ColorRestoreInfo *m_colorRestoreInfo = nullptr;
    ColorRestoreInfo *m_defaultColorRestoreInfo = nullptr;
    // Validity of the chromaticity cells (Cx, Cy) of red, green, blue, white.
    bool m_originalCellValid[4][2] = {{true, true}, {true, true}, {true, true}, {true, true}};
    // The first index follows the row order and the second is 0 for Cx, 1 for Cy: [2][1] is the Cy
    // of blue.
    bool m_targetCellValid[4][2] = {{true, true}, {true, true}, {true, true}, {true, true}};
    // Red, green and blue only; white has its own flag below. The original gamut has no luminance
    // flags, so the dialog keeps 8 flags for it and 12 for the target.
    bool m_targetLumValid[3] = {true, true, true};
    bool m_targetWhiteLumValid = true;
    RGBCIE *m_OriginalCIE = nullptr;
    RGBCIE *m_TargetCIE = nullptr;
    // Each preset has an original beside its target, so the measured primaries of PAL and NTSC can
    // differ.
    RGBCIE *m_palOriginalRGBCIE = nullptr;
    RGBCIE *m_palTargetRGBCIE = nullptr;
    RGBCIE *m_ntscOriginalRGBCIE = nullptr;
    RGBCIE *m_ntscTargetRGBCIE = nullptr;
    RGBCIEType m_rgbcieType = RGBCIEType::Custom;
    Dialog_Processing *m_processingDialog = nullptr;
    QList<AddColorRestoreInfo *> m_lsAddColorRestoreInfo;
    QToolButton *m_colorAdjustSwitchButton = nullptr;
    // A send of the Send button is under way: its end is told in a box.
    bool m_sendAnswered = false;
    bool m_isOpenColorAdjust = false;
    QString m_sentPreset;
    // What each write handed to the cards carried, oldest first: each run
    // reports once, in the order sent, and its report is about what it wrote.
    struct SentRun
    {
        // These are copies made for the run, so switching the correction or picking another preset
        // before the report arrives does not change what the report is credited with.
        bool on = false;
        QString preset;
        bool answered = false;
    };
    // With A and B under way, the next ordinary report belongs to A at the front. If C then fails
    // to start, its report comes first although C is the newest; m_startingSend marks that case,
    // otherwise C's failure would be charged to A.
    QList<SentRun> m_runsInFlight;
    // A run that cannot start reports inside the send, before older runs.
    bool m_startingSend = false;
    // Not the negation of m_isEnableChecked: both start false, so neither button counts as checked
    // at first.
    bool m_isNotEnableChecked = false;
    bool m_isEnableChecked = false;
    bool m_isPresetReadOnly = false;
    QString m_styleSheet;
    QList<DeviceBaseInfo *> m_colorAdjustDevList;
    QList<PortInfo *> m_colorAdjustPortList;
    QList<CabinetInfo *> m_colorAdjustCabList;
    QList<CabinetInfo *> m_colorSelectCabList;
    QString m_currScreenName;
    QList<DeviceBaseInfo *> m_deviceList;
};
