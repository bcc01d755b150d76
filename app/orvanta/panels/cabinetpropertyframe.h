/*
 * Stands between an owner and the controls for one selection: values come in through setters, and
 * control changes go out through slots that emit the panel's own signals. Setters such as
 * setRotationAngle block the panel's signals while they write, so a pushed value does not return
 * as an edit. An angle edit means an absolute angle for a single selection and a relative step for
 * several; the selection and m_qs16 flags choose the meaning and the field shown. The online state
 * and the target lists are read at the moment a test pattern is clicked, so they have to be pushed
 * in before.
 */
#pragma once

#include "panels/panelrules.h"
#include "panels/panelwriter.h"
#include "panels/cabinetadvanceinfoframe.h"

#include "cabinetinfo.h"

#include <QColor>
#include <QFrame>
#include <QList>
#include <QPointF>
#include <QPointer>

#include <functional>

class CabinetButton;
class ComboBoxEx;
class DeviceBaseInfo;
class DoubleSpinBoxEx;
class LabelEx;
class LineEditEx;
class PortInfo;
class PushButtonEx;
class QLabel;
class QToolButton;
class SpinBoxEx;

using enumRotatePoint = CabinetInfo::enumRotatePoint;

// The property panel of what is selected on the canvas: one or more cabinets,
// or one or more groups. It builds four frames that its owner takes into the
// property column (cabinet information, group, test display, receiving-card
// information), shows what the owner pushes in through setters that emit
// nothing, and reports every edit as a signal. The one hardware action it
// starts itself is the test pattern.
class CabinetPropertyFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CabinetPropertyFrame(QWidget *parent = nullptr);
    ~CabinetPropertyFrame() override;

    // The frames are held in QPointers, so these getters return null once the frame has been
    // deleted elsewhere.
    QFrame *frameCabinetInfo() const { return m_cabinetFrame; }
    QFrame *getFrameGroupCabinets() const { return m_groupFrame; }
    QFrame *frameCabinetTestDisplay() const { return m_testFrame; }
    CabinetAdvanceInfoFrame *getFrameCabinetAdvanceInfo() const { return m_advanceFrame; }
    // The frame setters change the guarded pointer and nothing more: the frame held before is not
    // deleted, and the control pointers below still lead to the widgets created inside it.
    void setFrameCabinetInfo(QFrame *frame) { m_cabinetFrame = frame; }
    void setFrameGroupCabinets(QFrame *frame) { m_groupFrame = frame; }
    void setFrameCabinetTestDisplay(QFrame *frame) { m_testFrame = frame; }

    // ---- cabinet information frame
    int getPostionX() const;
    int getPostionY() const;
    void setPostionX(int x);
    void setPostionY(int y);
    void setCabinetXEnabled(bool single);
    void setCabinetYEnabled(bool enabled);
    void setPostionSpinBoxVisible(bool show);
    bool isSelectCabinetsMultiple() const { return m_severalCabinets; }
    void setCabinetRotationCenterPos(const QPointF &point);
    void setRotationCenterVisible(bool show);
    void setAlignmentBtnVisibel(bool show);
    void setScannerRotationControlShow(bool show);
    void setCabinetRotationControlShow(bool show);
    // Only stores the flag. The angle setters and the show-value methods read it when they run, so
    // set it before them; a later change does not show or hide the overlay fields by itself.
    void setSuportQS16(bool qs16) { m_qs16 = qs16; }
    bool getSuportQS16() const { return m_qs16; }
    // Together with m_qs16 this opens setSpinBoxPositionAngle, which ignores the pushed angle
    // while both flags are false.
    void setIsScannerSupportRotation(bool rotates) { m_scannerRotation = rotates; }
    void setMappingPosX(const QString &text);
    void setMappingPosY(const QString &text);
    int getMappingPosX() const;
    int getMappingPosY() const;
    SpinBoxEx *getMappingPostionXValue() const { return m_mapX; }
    SpinBoxEx *getMappingPostionYValue() const { return m_mapY; }
    void setSourceXOffset(int offset) { m_sourceXOffset = offset; }
    void setSourceYOffset(int offset) { m_sourceYOffset = offset; }
    bool getIsSetMapPositionByother() const { return m_mapSetByOther; }
    void setXToFocus();
    void setYToFocus();
    void setFocusCabinetCenterX();
    void setFocusCabinetCenterY();
    void updateLanguage();

    // ---- information rows
    void setMakerName(const QString &name);
    QString getMakerName() const;
    void setCabinetType(const QString &type);
    QString getCabinetType() const;
    void setCabinetInfo(int count, const QString &maker, const QString &name, float weight, int power, int voltage,
                        uint pixelWidth, uint pixelHeight, float cabinetWidth, float cabinetHeight, float pixelPitch);
    void setDeviceInfo(const QString &device);
    QString getDeviceInfo() const;
    void setDevicePortName(const QString &port);
    void setConnectedInfo(int sender, int port, int card);
    QString getConectedInfo() const;
    static float calcuPrecision(float value) { return PanelRules::calcuPrecision(value); }

    // ---- rotation angles and groups
    void setSpinBoxPositionAngle(int angle);
    // Writes an integer field in spite of its name, and with several groups also the overlay field
    // if that already holds text.
    void setDoubleSpinBoxGroupAngle(int angle);
    void setLineEditAngleValue(const QString &text);
    int getRotationAngle() const;
    void setRotationAngle(double angle);
    // False blanks the number in the spin box, and if m_qs16 is set it also brings up the overlay
    // field in which one angle for all selected cabinets can be typed.
    void setCabinetIsShowValue(bool show);
    void setGroupIsShowValue(bool show);
    // Switches the angle field as well: several groups blank the number, a single group shows it
    // again. It also decides whether signal_groupAngleValueChanged carries a step or an angle.
    void setIsSelectGroupMultiple(bool several);
    bool isSelectGroupMultiple() const { return m_severalGroups; }
    // The position setters take a double but cut it to an int towards zero, so 12.7 becomes 12 and
    // -12.7 becomes -12. The centre setters below pass the fraction on.
    void setSpinBoxGroupPositionX(double value);
    void setSpinBoxGroupPositionY(double value);
    void setSpinBoxGroupCenterPosX(double value);
    void setSpinBoxGroupCenterPosY(double value);
    void setEditGroupName(const QString &name);
    void setGroupColor(const QColor &color);
    // HexRgb leaves out the alpha channel, so the result is always # and six digits, which a style
    // sheet accepts; QColor(100, 100, 100) gives #646464.
    static QString fromColorToStr(const QColor &color) { return color.name(QColor::HexRgb); }
    void visibleSpinBoxGroupPositionX(bool show);
    void visibleSpinBoxGroupPositionY(bool show);
    void visibleSpinBoxGroupCenterPosX(bool show);
    void visibleSpinBoxGroupCenterPosY(bool show);
    // The argument works against the name: true shows the rotation, centre and alignment controls,
    // false hides them. Name, colour and position are not touched.
    void HidePartGroupProperty(bool show);
    void setFocusGroupX();
    void setFocusGroupY();
    void setFocusGroupCenterX();
    void setFocusGroupCenterY();

    // ---- test pattern and beacon
    void setColorAdjustDevList(const QList<DeviceBaseInfo *> &devices);
    void setColorAdjustPortList(const QList<PortInfo *> &ports);
    void setColorAdjustCabList(const QList<CabinetInfo *> &cabinets);
    // The pointers returned by these three getters belong to the panel and are deleted by the next
    // call of the matching setter. Fetch the list again after each change instead of storing it.
    QList<DeviceBaseInfo *> getColorAdjustDevList() const { return m_testDevices; }
    QList<PortInfo *> getColorAdjustPortList() const { return m_testPorts; }
    QList<CabinetInfo *> getColorAdjustCabList() const { return m_testCabinets; }
    // Read when a test pattern is clicked: while false nothing is sent and the selector returns to
    // the pattern it showed before.
    void setIsOnline(bool online) { m_online = online; }
    bool getIsOnline() const { return m_online; }
    void setBeaconBtnIsEnabled(bool enabled);
    void setBeaconIsVisible(bool visible);
    void setWriter(PanelWriter *writer) { m_writer.setWriter(writer); }

    // How the group colour dialog is asked; tests answer it themselves.
    using ColourChooser = std::function<QColor(const QColor &initial, QWidget *parent)>;
    // The function is called without a check for emptiness, so an empty one would throw
    // std::bad_function_call at the next click on the colour button.
    void setColourChooser(ColourChooser chooser) { m_chooseColour = std::move(chooser); }

    // ---- the controls, for the owner's layout and for tests
    SpinBoxEx *positionXField() const { return m_posX; }
    SpinBoxEx *positionYField() const { return m_posY; }
    SpinBoxEx *cabinetAngleField() const { return m_angle; }
    LineEditEx *cabinetAngleOverlay() const { return m_angleOverlay; }
    QWidget *cabinetAngleOverlayHolder() const { return m_angleOverlayHolder; }
    DoubleSpinBoxEx *centerXField() const { return m_centerX; }
    DoubleSpinBoxEx *centerYField() const { return m_centerY; }
    QLabel *positionXPlaceholder() const { return m_posXPlaceholder; }
    QLabel *centerXPlaceholder() const { return m_centerXPlaceholder; }
    QLabel *centerYPlaceholder() const { return m_centerYPlaceholder; }
    QLabel *rotationLabel() const { return m_rotationLabel; }
    QLabel *centerLabel() const { return m_centerLabel; }
    QLabel *alignLabel() const { return m_alignLabel; }
    PushButtonEx *redirectButton() const { return m_redirect; }
    QList<CabinetButton *> cabinetPointButtons() const { return m_cabinetPoints; }
    QList<CabinetButton *> groupPointButtons() const { return m_groupPoints; }
    QLabel *typeInfoIcon() const { return m_typeIcon; }
    QLabel *connectionInfoIcon() const { return m_connectIcon; }
    QLabel *connectionLabel() const { return m_connectLabel; }
    QLabel *deviceLabel() const { return m_deviceLabel; }
    LabelEx *portLabel() const { return m_portLabel; }
    LineEditEx *groupNameField() const { return m_groupName; }
    QToolButton *groupColourButton() const { return m_groupColourButton; }
    // Writing to a control obtained here goes around the setters' signal blocking. If the field
    // held another value, groupXField()->setValue(40) is reported as
    // signal_groupPositionXValueChanged(40), while setSpinBoxGroupPositionX(40) stays silent.
    SpinBoxEx *groupXField() const { return m_groupX; }
    SpinBoxEx *groupYField() const { return m_groupY; }
    SpinBoxEx *groupAngleField() const { return m_groupAngle; }
    LineEditEx *groupAngleOverlay() const { return m_groupOverlay; }
    DoubleSpinBoxEx *groupCenterXField() const { return m_groupCenterX; }
    ComboBoxEx *testPatternBox() const { return m_testPattern; }
    QToolButton *beaconButton() const { return m_beacon; }
    QLabel *beaconLabel() const { return m_beaconLabel; }
    QLabel *testPatternLabel() const { return m_testLabel; }

signals:
    void signals_mappingPositionXValueChanged(int x);
    void signals_mappingPositionYValueChanged(int y);
    // Has two meanings. With one cabinet it carries the absolute angle from the spin box, with
    // several the last step, to be added to the angle of each. A receiver has to ask
    // isSelectCabinetsMultiple() to tell them apart.
    void signals_mappingPositionAngleValueChanged(double angle);
    void signals_resetCabinetPosition();
    void signal_groupPositionXValueChanged(int x);
    void signal_groupPositionYValueChanged(int y);
    // Works like the cabinet signal above: absolute angle for one group, last step for several,
    // told apart by isSelectGroupMultiple().
    void signal_groupAngleValueChanged(double angle);
    void signal_groupCenterPositionXValueChanged(double x);
    void signal_groupCenterPositionYValueChanged(double y);
    void signal_groupRotatePoint(CabinetInfo::enumRotatePoint point);
    // Carries the one absolute angle typed into the overlay for all selected cabinets, unlike the
    // step that the angle signal sends for the same selection.
    void signal_cabinetsEditValue(int angle);
    void signal_groupCabinetsEditValue(int angle);
    // Sent for valid colours only, so a cancelled dialog never reaches the receiver.
    void signal_GroupLineColor(QColor color);
    // Never sent with an empty name.
    void signal_GroupNameChanged(QString name);
    void signal_cabinetCenterPositionXValueChanged(double x);
    void signal_cabinetCenterPositionYValueChanged(double y);
    void signal_cabinetRotationCenterPointChanged(CabinetInfo::enumRotatePoint point);
    void signal_cabinetRedirect();
    void signal_xmapingPositionChanged(int x);
    void signal_ymapingPositionChanged(int y);
    void signal_readFirmWareInfo();
    void signal_readScannerFirmware();
    void signal_readFlashInfo();
    void signal_writeScannerFirmware();
    void signal_cabinetAdvanceHeight(int height);
    void signal_BeaconBtnClicked();

public slots:
    // The one-line slots pass a control's signal on as a signal of the panel. Because everything
    // leaves through the panel, one QSignalBlocker on the panel is enough to silence a setter that
    // makes the controls fire.
    void slot_readFirmWareInfo() { emit signal_readFirmWareInfo(); }
    void slot_readScannerFirmware() { emit signal_readScannerFirmware(); }
    void slot_readFlashInfo() { emit signal_readFlashInfo(); }
    void slot_sendScannerFirmware() { emit signal_writeScannerFirmware(); }
    void slot_cabinetAdvanceHeight(int height) { emit signal_cabinetAdvanceHeight(height); }
    void slot_BeaconToolButtonClicked() { emit signal_BeaconBtnClicked(); }
    void slot_cabinetCenterPositionXValueChanged(double x) { emit signal_cabinetCenterPositionXValueChanged(x); }
    void slot_cabinetCenterPositionYValueChanged(double y) { emit signal_cabinetCenterPositionYValueChanged(y); }
    void slot_groupCenterPositionXValueChanged(double x) { emit signal_groupCenterPositionXValueChanged(x); }
    void slot_groupCenterPositionYValueChanged(double y) { emit signal_groupCenterPositionYValueChanged(y); }
    void slot_groupPositionXValueChanged(int x) { emit signal_groupPositionXValueChanged(x); }
    void slot_groupPositionYValueChanged(int y) { emit signal_groupPositionYValueChanged(y); }
    void on_mappingPositionXValueChanged(int x) { emit signals_mappingPositionXValueChanged(x); }
    void on_positionYValueChanged(int y) { emit signals_mappingPositionYValueChanged(y); }
    void slot_xmapingEditFinished();
    void slot_ymapingEditFinished();
    void slot_xmapingPositionChanged(int x);
    void slot_ymapingPositionChanged(int y);
    // Only reports the click. The angle field keeps its number until the owner pushes a new one.
    void slot_cabinetResetAngleClick() { emit signal_cabinetRedirect(); }
    void slot_positionAngleLimitValueChanged(int value);
    // The argument is the change, not the new value; the value itself goes to
    // slot_positionAngleLimitValueChanged.
    void on_positionAngleValueChanged(int step);
    void slot_cabinetAngleEditingFinished();
    void setCabinetsAngle();
    void slot_lineEditCabinetsAngleEditingFinished();
    void slot_groupAngleLimitValueChanged(int value);
    void slot_groupAngleValueChanged(int step);
    void slot_editAngleValueChanged();
    void setGroupAngle();
    void slot_lineEditGroupsAngleEditingFinished();
    void slot_CabineGroupNameChanged();
    void slot_colorFilterChangeClicked();
    void on_testDisplayCurrentIndeClicked(int index);

private:
    void fitCaptions();
    void createCabinetInfoFrame();
    void createGroupFrame();
    void createTestDisplayFrame();
    void createAdvanceFrame();
    QList<CabinetButton *> createPointButtons(QWidget *parent, bool group);
    void rebuildToolTips();
    void setCentreRowVisible(bool captions, bool fields);
    void setAlignRowVisible(bool show);
    void setAngleAreaVisible(bool show);

    // Style sheet text given to the controls as they are created, so it has to be filled before
    // the create methods run.
    QString m_style;
    // Guarded: the owner's layout may delete them first.
    QPointer<QFrame> m_cabinetFrame;
    QPointer<QFrame> m_groupFrame;
    QPointer<QFrame> m_testFrame;
    QPointer<CabinetAdvanceInfoFrame> m_advanceFrame;

    // Cabinet information frame.
    QLabel *m_makerCaption = nullptr;
    QLabel *m_makerLabel = nullptr;
    QLabel *m_typeCaption = nullptr;
    LabelEx *m_typeLabel = nullptr;
    QLabel *m_typeIcon = nullptr;
    QLabel *m_deviceCaption = nullptr;
    QLabel *m_deviceLabel = nullptr;
    QLabel *m_portCaption = nullptr;
    LabelEx *m_portLabel = nullptr;
    QLabel *m_connectCaption = nullptr;
    QLabel *m_connectLabel = nullptr;
    QLabel *m_connectIcon = nullptr;
    QLabel *m_mapCaption = nullptr;
    SpinBoxEx *m_mapX = nullptr;
    SpinBoxEx *m_mapY = nullptr;
    QLabel *m_posCaption = nullptr;
    SpinBoxEx *m_posX = nullptr;
    SpinBoxEx *m_posY = nullptr;
    QLabel *m_posXPlaceholder = nullptr;
    QLabel *m_posYPlaceholder = nullptr;
    QLabel *m_rotationLabel = nullptr;
    SpinBoxEx *m_angle = nullptr;
    // Transparent frame that carries the overlay line edit above the spin box. It is shown and
    // hidden together with the line edit, because left visible it would go on catching the mouse
    // over the number.
    QWidget *m_angleOverlayHolder = nullptr;
    // Empty text means that no common angle is known. Steps and pushed angles update this field
    // only when it already holds a number.
    LineEditEx *m_angleOverlay = nullptr;
    QLabel *m_degree = nullptr;
    PushButtonEx *m_redirect = nullptr;
    QLabel *m_centerLabel = nullptr;
    QLabel *m_centerXCaption = nullptr;
    QLabel *m_centerYCaption = nullptr;
    DoubleSpinBoxEx *m_centerX = nullptr;
    DoubleSpinBoxEx *m_centerY = nullptr;
    QLabel *m_centerXPlaceholder = nullptr;
    QLabel *m_centerYPlaceholder = nullptr;
    QLabel *m_alignLabel = nullptr;
    QList<CabinetButton *> m_cabinetPoints;

    // Group frame.
    QLabel *m_groupNameCaption = nullptr;
    LineEditEx *m_groupName = nullptr;
    QLabel *m_groupColourCaption = nullptr;
    QToolButton *m_groupColourButton = nullptr;
    QLabel *m_groupPosCaption = nullptr;
    SpinBoxEx *m_groupX = nullptr;
    SpinBoxEx *m_groupY = nullptr;
    // Shown in place of the matching field: the visible methods turn one on and the other off in
    // the same call.
    QLabel *m_groupXPlaceholder = nullptr;
    QLabel *m_groupYPlaceholder = nullptr;
    QLabel *m_groupRotationLabel = nullptr;
    SpinBoxEx *m_groupAngle = nullptr;
    QWidget *m_groupOverlayHolder = nullptr;
    LineEditEx *m_groupOverlay = nullptr;
    QLabel *m_groupDegree = nullptr;
    QLabel *m_groupCenterLabel = nullptr;
    QLabel *m_groupCenterXCaption = nullptr;
    QLabel *m_groupCenterYCaption = nullptr;
    DoubleSpinBoxEx *m_groupCenterX = nullptr;
    DoubleSpinBoxEx *m_groupCenterY = nullptr;
    QLabel *m_groupCenterXPlaceholder = nullptr;
    QLabel *m_groupCenterYPlaceholder = nullptr;
    QLabel *m_groupAlignLabel = nullptr;
    QList<CabinetButton *> m_groupPoints;

    // Test display frame.
    QLabel *m_testLabel = nullptr;
    ComboBoxEx *m_testPattern = nullptr;
    QLabel *m_beaconLabel = nullptr;
    QToolButton *m_beacon = nullptr;

    // Decides whether an angle edit is sent as a step or as an angle.
    bool m_severalCabinets = false;
    bool m_severalGroups = false;
    bool m_qs16 = false;
    bool m_scannerRotation = false;
    bool m_online = false;
    int m_sourceXOffset = 0;
    int m_sourceYOffset = 0;
    bool m_mapSetByOther = false;
    // Start colour offered to the colour chooser; replaced both by a push from the owner and by
    // the user's pick.
    QColor m_groupColor = QColor(100, 100, 100);
    // Last step received from the angle field. With several cabinets this is what is sent, so it
    // has to be stored before setCabinetsAngle runs.
    int m_lastCabinetStep = 0;
    int m_lastGroupStep = 0;
    PanelRules::CabinetValues m_values;
    int m_sender = 0;
    int m_port = 0;
    int m_card = 0;
    // Owned copies of the targets of a test pattern, handed to the writer at each click made while
    // online.
    QList<DeviceBaseInfo *> m_testDevices;
    QList<PortInfo *> m_testPorts;
    QList<CabinetInfo *> m_testCabinets;
    // Row of the pattern that was last sent with success, and the row the selector falls back to
    // when a send fails.
    int m_shownPattern = 0;
    // True only while the selector is being put back, so that this change is not taken for a click
    // and sent.
    bool m_revertingPattern = false;
    PanelWriterHolder m_writer;
    ColourChooser m_chooseColour;
};
