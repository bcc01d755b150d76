#include "recordingwriter.h"

#include "panels/cabinetadvanceinfoframe.h"
#include "panels/cabinetpropertyframe.h"
#include "panels/canvaspropertyframe.h"
#include "panels/deviceframes.h"
#include "panels/propertypanelsarea.h"

#include "cabinetbutton.h"
#include "devicecapability.h"
#include "comboboxex.h"
#include "editor/cabinetcontrol.h"
#include "editor/devicecontrol.h"
#include "editor/portload.h"
#include "editor/propertybinding.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "systemconfig.h"
#include "tablewidgetex.h"
#include "elidingcontrols.h"
#include "hovertables.h"
#include "inputcontrols.h"
#include "toolbuttons.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QToolButton>
#include <QtTest>

// The property panels driven through their own widgets: the canvas panel,
// the cabinet and group panel with its angle fields and test patterns, the
// receiving-card information frame and the small device frames.
class TestPropertyPanels : public QObject
{
    Q_OBJECT
private slots:
    void canvasNameField();
    void canvasColourAndLock();
    void canvasBoxesStayInRange();

    void cabinetSettersAreSilent();
    void pointButtonsSendTheirPoint();
    void rotationModes();
    void rotationControlsOfFreeRotation();
    void freeRotationAfterCardRotation();
    void severalGroupsShowTheirSteppers_data();
    void severalGroupsShowTheirSteppers();
    void placeholdersForSeveralCabinets();
    void mappingFieldsReportOnlyOnFinish();
    void informationRows();
    void languageSwitchKeepsStoredValues();

    void cabinetAngleWrapsAndCommits();
    void cabinetArrowClicksAcrossTheWrap();
    void severalCabinetsStepTheOverlay();
    void hiddenFrameIgnoresClicks();
    void groupEditing();

    void testPatternShowsItsPictureOnly();
    void testPatternOnlyOnline();
    void testTargetsAreCopies();
    void beaconRow();

    void advancedFrameHeights();
    void advancedFrameVersions();
    void flashGridFillsColumnByColumn();
    void lightBoardsStayWithTheirCard();

    void loadBars();
    void equipmentLinkAndLowLatency();

    void panelsAreaFillsThePropertyPage();

private:
    static void clickUp(QAbstractSpinBox *box);
    static void clickDown(QAbstractSpinBox *box);
};

namespace {

// The centre of a spin box's arrow as its style lays it out.
QPoint arrow(QAbstractSpinBox *box, QStyle::SubControl control)
{
    QStyleOptionSpinBox option;
    option.initFrom(box);
    option.rect = box->rect();
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame
        | QStyle::SC_SpinBoxEditField;
    option.buttonSymbols = box->buttonSymbols();
    option.frame = box->hasFrame();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    return box->style()->subControlRect(QStyle::CC_SpinBox, &option, control, box).center();
}

void clickAt(QAbstractSpinBox *box, const QPoint &at)
{
    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace

void TestPropertyPanels::clickUp(QAbstractSpinBox *box)
{
    clickAt(box, arrow(box, QStyle::SC_SpinBoxUp));
}

void TestPropertyPanels::clickDown(QAbstractSpinBox *box)
{
    clickAt(box, arrow(box, QStyle::SC_SpinBoxDown));
}

// ------------------------------------------------------------------ canvas

void TestPropertyPanels::canvasNameField()
{
    CanvasPropertyFrame panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy renamed(&panel, &CanvasPropertyFrame::signals_changeScreenName);
    LineEditEx *field = panel.screenNameField();
    field->setFocus();

    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(renamed.size(), 0); // empty: never committed

    QTest::keyClicks(field, QStringLiteral("ab/c"));
    QCOMPARE(field->text(), QStringLiteral("abc"));
    QVERIFY(field->hideTimer()->isActive());
    QCOMPARE(field->hideTimer()->interval(), 3000);
    QVERIFY(field->strToolTips().endsWith(QStringLiteral(" /:*?\"<>|")));

    QTest::keyClicks(field, QString(20, QLatin1Char('x')));
    QCOMPARE(field->text().size(), 16);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(renamed.size(), 1);
    QCOMPARE(renamed.first().at(0).toString(), QStringLiteral("abc") + QString(13, QLatin1Char('x')));
}

void TestPropertyPanels::canvasColourAndLock()
{
    CanvasPropertyFrame panel;
    QColor answer;
    QColor offered;
    QColor storedWhenEmitted;
    panel.setColourChooser([&](const QColor &initial, QWidget *) {
        offered = initial;
        return answer;
    });
    panel.setGridColor(QColor(1, 2, 3));
    QSignalSpy colour(&panel, &CanvasPropertyFrame::signals_notifyGridColor);
    connect(&panel, &CanvasPropertyFrame::signals_notifyGridColor, this,
            [&] { storedWhenEmitted = panel.getGridColor(); });
    const QString style = panel.gridColorButton()->styleSheet();

    QTest::mouseClick(panel.gridColorButton(), Qt::LeftButton);
    QCOMPARE(offered, QColor(1, 2, 3));
    QCOMPARE(colour.size(), 0); // cancelled
    QCOMPARE(panel.getGridColor(), QColor(1, 2, 3));
    QCOMPARE(panel.gridColorButton()->styleSheet(), style);

    answer = QColor(255, 0, 0);
    QTest::mouseClick(panel.gridColorButton(), Qt::LeftButton);
    QCOMPARE(colour.size(), 1);
    QCOMPARE(colour.first().at(0).value<QColor>(), answer);
    QCOMPARE(storedWhenEmitted, QColor(1, 2, 3)); // emitted before it is stored
    QCOMPARE(panel.getGridColor(), answer);
    QCOMPARE(panel.gridColorButton()->styleSheet(),
             QStringLiteral("QToolButton{background:#ff0000;border:1px solid rgb(99,104,118);}"));
    QCOMPARE(CanvasPropertyFrame::fromColorToStr(QColor(0, 0, 255, 128)), QStringLiteral("#800000ff"));

    QSignalSpy lock(&panel, &CanvasPropertyFrame::signals_notifyDisabledCanvas);
    QTest::mouseClick(panel.lockBox(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    QTest::mouseClick(panel.lockBox(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    panel.setDisabledCanvas(true);
    QCOMPARE(lock.size(), 3);
    QCOMPARE(lock.at(0).at(0).toBool(), true);
    QCOMPARE(lock.at(1).at(0).toBool(), false);
    QCOMPARE(lock.at(2).at(0).toBool(), true);
    QVERIFY(panel.getDisabledCanvas());

    QSignalSpy step(&panel, &CanvasPropertyFrame::signals_notifyStepValue);
    panel.on_gridStepValueChanged(7);
    QCOMPARE(panel.gridStepValue(), 7);
    QCOMPARE(step.size(), 1);
    QVERIFY(panel.unitBox()->isHidden());
}

void TestPropertyPanels::canvasBoxesStayInRange()
{
    CanvasPropertyFrame panel;
    QSignalSpy width(&panel, &CanvasPropertyFrame::signals_notifyWidthValue);
    QSignalSpy height(&panel, &CanvasPropertyFrame::signals_notifyHeightValue);
    QCOMPARE(panel.gridWidthBox()->value(), 5);
    panel.setGridWidthValue(1000);
    QCOMPARE(panel.gridWidthBox()->value(), 512);
    panel.setGridHeightValue(1);
    QCOMPARE(panel.gridHeightBox()->value(), 5);
    panel.setGridHeightValue(40);
    QCOMPARE(width.size(), 1); // reported again, like a user's change
    QCOMPARE(width.first().at(0).toInt(), 512);
    QCOMPARE(height.size(), 1);
    QCOMPARE(panel.getGridHeightValue(), 40);
}

// ----------------------------------------------------------------- cabinet

void TestPropertyPanels::cabinetSettersAreSilent()
{
    CabinetPropertyFrame panel;
    QSignalSpy x(&panel, &CabinetPropertyFrame::signals_mappingPositionXValueChanged);
    QSignalSpy centre(&panel, &CabinetPropertyFrame::signal_cabinetCenterPositionXValueChanged);
    QSignalSpy group(&panel, &CabinetPropertyFrame::signal_groupPositionXValueChanged);
    QSignalSpy reset(&panel, &CabinetPropertyFrame::signals_resetCabinetPosition);
    panel.setPostionX(120);
    panel.setCabinetRotationCenterPos(QPointF(10.5, 20.25));
    panel.setSpinBoxGroupPositionX(33.9);
    panel.setSpinBoxGroupCenterPosX(1.5);
    panel.setEditGroupName(QStringLiteral("G"));
    QCOMPARE(panel.getPostionX(), 120);
    QCOMPARE(panel.centerXField()->value(), 10.5);
    QCOMPARE(panel.groupXField()->value(), 33);
    QCOMPARE(x.size() + centre.size() + group.size(), 0);

    panel.positionXField()->selectAll();
    QTest::keyClicks(panel.positionXField(), QStringLiteral("121"));
    QVERIFY(!x.isEmpty());
    QCOMPARE(x.last().at(0).toInt(), 121);
    QCOMPARE(reset.size(), 0);
}

void TestPropertyPanels::pointButtonsSendTheirPoint()
{
    CabinetPropertyFrame panel;
    QList<int> cabinet;
    QList<int> group;
    connect(&panel, &CabinetPropertyFrame::signal_cabinetRotationCenterPointChanged, this,
            [&](CabinetInfo::enumRotatePoint point) { cabinet << int(point); });
    connect(&panel, &CabinetPropertyFrame::signal_groupRotatePoint, this,
            [&](CabinetInfo::enumRotatePoint point) { group << int(point); });
    for (int i = 0; i < 9; ++i) {
        QTest::mouseClick(panel.cabinetPointButtons().at(i), Qt::LeftButton);
        QTest::mouseClick(panel.groupPointButtons().at(i), Qt::LeftButton);
    }
    const QList<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    QCOMPARE(cabinet, all);
    QCOMPARE(group, all);
}

void TestPropertyPanels::rotationModes()
{
    CabinetPropertyFrame panel;
    QFrame *info = panel.frameCabinetInfo();
    QCOMPARE(info->height(), 330);
    QVERIFY(!panel.getMappingPostionXValue()->isEnabled());

    panel.setScannerRotationControlShow(true);
    QCOMPARE(info->height(), 350);
    QVERIFY(!panel.cabinetAngleField()->isEnabled());
    QVERIFY(!panel.redirectButton()->isHidden());
    QVERIFY(!panel.rotationLabel()->isHidden());
    QVERIFY(!panel.centerXField()->isHidden());
    QVERIFY(panel.centerXPlaceholder()->isHidden());
    QVERIFY(panel.alignLabel()->isHidden());
    for (CabinetButton *b : panel.cabinetPointButtons())
        QVERIFY(b->isHidden());
    QSignalSpy redirect(&panel, &CabinetPropertyFrame::signal_cabinetRedirect);
    QTest::mouseClick(panel.redirectButton(), Qt::LeftButton);
    QCOMPARE(redirect.size(), 1);

    panel.setScannerRotationControlShow(false);
    // 270 px, or what the rows need where their text lines are taller.
    QCOMPARE(info->height(), qMax(270, info->sizeHint().height()));
    QVERIFY(panel.cabinetAngleField()->isEnabled());
    QVERIFY(panel.redirectButton()->isHidden());
    QVERIFY(panel.rotationLabel()->isHidden());
    QVERIFY(panel.centerLabel()->isHidden());
}

void TestPropertyPanels::rotationControlsOfFreeRotation()
{
    CabinetPropertyFrame panel;
    QFrame *info = panel.frameCabinetInfo();
    panel.setScannerRotationControlShow(true); // the redirect button shown before
    panel.cabinetAngleField()->setEnabled(false);
    panel.setCabinetRotationControlShow(true);
    QCOMPARE(info->height(), 416);
    QVERIFY(panel.redirectButton()->isHidden());
    QVERIFY(!panel.alignLabel()->isHidden());
    QVERIFY(!panel.cabinetAngleField()->isEnabled()); // enabled state untouched

    panel.setCabinetRotationControlShow(false);
    // 270 px, or what the rows need where their text lines are taller.
    QCOMPARE(info->height(), qMax(270, info->sizeHint().height()));
    QVERIFY(panel.centerXField()->isHidden());
    QVERIFY(panel.centerXPlaceholder()->isHidden());
    QVERIFY(panel.alignLabel()->isHidden());

    // Back to true: the captions return, the centre fields stay hidden.
    panel.setCabinetRotationControlShow(true);
    QCOMPARE(info->height(), 416);
    QVERIFY(!panel.centerLabel()->isHidden());
    QVERIFY(panel.centerXField()->isHidden());
    QVERIFY(panel.centerYField()->isHidden());
    QVERIFY(panel.redirectButton()->isHidden());
    for (CabinetButton *b : panel.cabinetPointButtons())
        QVERIFY(!b->isHidden());
}

namespace {

// A cabinet at chain place 0 of port 0 of device 0 of a link, of a device
// model and with a receiving card model.
CabinetControl *wiredCabinet(ScreenScene *scene, const QPointF &pos, const QString &link, int deviceModel,
                             int cardModel, int index = 0)
{
    CabinetInfo record;
    record.setPositionX(pos.x());
    record.setPositionY(pos.y());
    record.getDeviceInfo()->setDeviceID(0);
    record.getDeviceInfo()->setCommPortName(link);
    record.getDeviceInfo()->setProperty("DeviceType", deviceModel);
    record.setUnPortID(0);
    record.setUnConnectID(quint16(index));
    auto *item = new CabinetControl(CabinetRect, &record);
    item->setCabinetWidth(128);
    item->setCabinetHeight(128);
    item->m_centerControl->setParentSize(QSizeF(128, 128));
    scene->addCabinet(item, QPoint(int(pos.x()), int(pos.y())), true, true);
    item->cabinetInfo()->setModelId(cardModel);
    return item;
}

} // namespace

// A cabinet whose receiving card turns by quarter turns disables the angle
// field; a cabinet of a device that turns its cabinets, chosen next, has the
// field back to type its angle in.
void TestPropertyPanels::freeRotationAfterCardRotation()
{
    ScreenScene::resetProcessState();
    TableWidgetEx tabs(nullptr, TableWidgetEx::TabsWithAddButton, QStringLiteral("屏幕"));
    ScreenEditorArea area(&tabs);
    SystemConfig config;
    area.setSystemConfig(&config);
    area.connectTabSignals();
    ScreenScene *scene = area.createSceneView(0, QString(), true)->scene();
    CabinetControl *quarter = wiredCabinet(scene, QPointF(0, 0), QStringLiteral("A1"), 0, 0x4186);
    CabinetControl *free = wiredCabinet(scene, QPointF(0, 400), QStringLiteral("B1"), 0x1104, 0);
    QVERIFY(quarter->getDeviceItem() && free->getDeviceItem());

    CabinetPropertyFrame panel;
    CabinetPanelAdapter adapter(&panel);
    PropertyBinding binding(&area);
    binding.setPanels(&adapter, nullptr);

    scene->clearSelection();
    quarter->setSelected(true);
    binding.ShowProperty(scene);
    QVERIFY(!panel.redirectButton()->isHidden());
    QVERIFY(!panel.cabinetAngleField()->isEnabled());

    scene->clearSelection();
    scene->slot_enterEditMode(static_cast<DeviceControl *>(free->getDeviceItem()), true);
    free->setSelected(true);
    QVERIFY(scene->isSelectItemsBelongToQS16Device());
    binding.ShowProperty(scene);
    QVERIFY(!panel.rotationLabel()->isHidden());
    QVERIFY(panel.redirectButton()->isHidden());
    QVERIFY(panel.cabinetAngleField()->isEnabled());
    QVERIFY(!panel.centerXField()->isHidden());
    QVERIFY(!panel.alignLabel()->isHidden());
    QCOMPARE(panel.frameCabinetInfo()->height(), 416);
}

// Several groups: those of a device that turns its cabinets keep their
// angle stepper with its overlay, and the position and centre fields of all
// groups give way to "---", as one number cannot place several groups.
void TestPropertyPanels::severalGroupsShowTheirSteppers_data()
{
    QTest::addColumn<int>("deviceModel");
    QTest::addColumn<bool>("rotation");
    QTest::newRow("turning device") << 0x1104 << true;
    QTest::newRow("other device") << 0 << false;
}

void TestPropertyPanels::severalGroupsShowTheirSteppers()
{
    QFETCH(int, deviceModel);
    QFETCH(bool, rotation);
    ScreenScene::resetProcessState();
    TableWidgetEx tabs(nullptr, TableWidgetEx::TabsWithAddButton, QStringLiteral("屏幕"));
    ScreenEditorArea area(&tabs);
    SystemConfig config;
    area.setSystemConfig(&config);
    area.connectTabSignals();
    ScreenScene *scene = area.createSceneView(0, QString(), true)->scene();
    CabinetControl *a = wiredCabinet(scene, QPointF(0, 0), QStringLiteral("B1"), deviceModel, 0, 0);
    CabinetControl *b = wiredCabinet(scene, QPointF(200, 0), QStringLiteral("B1"), deviceModel, 0, 1);
    if (rotation)
        scene->slot_enterEditMode(static_cast<DeviceControl *>(a->getDeviceItem()), true);
    scene->clearSelection();
    a->setSelected(true);
    b->setSelected(true);
    QCOMPARE(scene->isSelectItemsBelongToQS16Device(), rotation);

    CabinetPropertyFrame panel;
    CabinetPanelAdapter adapter(&panel);
    PropertyBinding binding(&area);
    binding.setPanels(&adapter, nullptr);
    binding.slot_showMultipleGroupProperty(true);
    QCOMPARE(!panel.groupAngleField()->isHidden(), rotation);
    QCOMPARE(!panel.groupAngleOverlay()->isHidden(), rotation);
    QCOMPARE(panel.getFrameGroupCabinets()->height(), rotation ? 280 : 140);
    QVERIFY(panel.groupXField()->isHidden());
    QVERIFY(panel.groupYField()->isHidden());
    QVERIFY(panel.groupCenterXField()->isHidden());

    // One group again: its fields come back.
    binding.slot_showMultipleGroupProperty(false);
    QVERIFY(!panel.groupXField()->isHidden());
    QVERIFY(!panel.groupYField()->isHidden());
    QCOMPARE(!panel.groupCenterXField()->isHidden(), rotation);
    QVERIFY(panel.groupAngleOverlay()->isHidden());
}

void TestPropertyPanels::placeholdersForSeveralCabinets()
{
    CabinetPropertyFrame panel;
    panel.setPostionSpinBoxVisible(false);
    QVERIFY(panel.positionXField()->isHidden());
    QVERIFY(!panel.positionXPlaceholder()->isHidden());
    QVERIFY(panel.centerXField()->isHidden());
    QVERIFY(!panel.centerXPlaceholder()->isHidden());
    QCOMPARE(panel.positionXPlaceholder()->text(), QStringLiteral("---"));
    panel.setPostionSpinBoxVisible(true);
    QVERIFY(!panel.positionXField()->isHidden());
    QVERIFY(panel.positionXPlaceholder()->isHidden());

    panel.setSuportQS16(true);
    panel.setCabinetXEnabled(false);
    QVERIFY(panel.isSelectCabinetsMultiple());
    QVERIFY(!panel.positionXField()->isEnabled());
    QCOMPARE(panel.cabinetAngleField()->text(), QStringLiteral("---"));
    QVERIFY(!panel.cabinetAngleOverlayHolder()->isHidden());
    panel.setCabinetXEnabled(true);
    QCOMPARE(panel.cabinetAngleField()->text(), QStringLiteral("0"));
    QVERIFY(panel.cabinetAngleOverlayHolder()->isHidden());
}

void TestPropertyPanels::mappingFieldsReportOnlyOnFinish()
{
    CabinetPropertyFrame panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy mapX(&panel, &CabinetPropertyFrame::signal_xmapingPositionChanged);
    panel.setMappingPosX(QStringLiteral("250"));
    QCOMPARE(panel.getMappingPostionXValue()->value(), 250);
    panel.setMappingPosX(QStringLiteral("---"));
    QCOMPARE(panel.getMappingPostionXValue()->value(), 0);
    QVERIFY(panel.getIsSetMapPositionByother());
    QCOMPARE(mapX.size(), 0);
    panel.getMappingPostionXValue()->setEnabled(true);
    panel.getMappingPostionXValue()->setFocus();
    QTest::keyClick(panel.getMappingPostionXValue(), Qt::Key_Return);
    QCOMPARE(mapX.size(), 1);
    QCOMPARE(mapX.first().at(0).toInt(), 0);
    QVERIFY(!panel.getIsSetMapPositionByother());
}

void TestPropertyPanels::informationRows()
{
    CabinetPropertyFrame panel;
    panel.setConnectedInfo(0, 1, 4);
    QCOMPARE(panel.getConectedInfo(), QStringLiteral("1-2-5"));
    QVERIFY(!panel.connectionInfoIcon()->isHidden());
    QCOMPARE(panel.connectionInfoIcon()->toolTip(), QStringLiteral("发送卡  1\n网口号  2\n接收卡  5"));
    panel.setDeviceInfo(QStringLiteral("Dev"));
    QCOMPARE(panel.getDeviceInfo(), QStringLiteral("Dev"));

    panel.setConnectedInfo(0, -1, 65535);
    QCOMPARE(panel.getConectedInfo(), QString());
    QVERIFY(panel.connectionInfoIcon()->isHidden());
    QCOMPARE(panel.connectionInfoIcon()->toolTip(), QStringLiteral("发送卡\n网口号\n接收卡"));
    panel.setDeviceInfo(QStringLiteral("Dev"));
    panel.setDevicePortName(QStringLiteral("COM3"));
    QCOMPARE(panel.getDeviceInfo(), QString());
    QCOMPARE(panel.portLabel()->text(), QString());

    panel.setCabinetInfo(1, QStringLiteral("A"), QStringLiteral("B"), 4.9f, 300, 5, 128, 128, 500, 500, 3.91f);
    QVERIFY(panel.typeInfoIcon()->toolTip().contains(QStringLiteral("重量(kg):  0.00")));
}

void TestPropertyPanels::languageSwitchKeepsStoredValues()
{
    CabinetPropertyFrame panel;
    panel.setCabinetInfo(2, QStringLiteral("A"), QStringLiteral("B"), 7.5f, 300, 5, 128, 128, 500, 500, 3.91f);
    QVERIFY(panel.typeInfoIcon()->toolTip().startsWith(QStringLiteral("制造商:  ---")));
    panel.updateLanguage();
    QVERIFY(panel.typeInfoIcon()->toolTip().startsWith(QStringLiteral("制造商:  A")));
    QCOMPARE(panel.beaconLabel()->text(), QStringLiteral("信标"));
    QCOMPARE(panel.testPatternLabel()->text(), QStringLiteral("测试画面"));
}

// ------------------------------------------------------------------ angles

void TestPropertyPanels::cabinetAngleWrapsAndCommits()
{
    CabinetPropertyFrame panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.setSuportQS16(true);
    panel.setCabinetXEnabled(true);
    QSignalSpy angle(&panel, &CabinetPropertyFrame::signals_mappingPositionAngleValueChanged);
    SpinBoxEx *field = panel.cabinetAngleField();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("400"));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(field->value(), 40);
    QVERIFY(!angle.isEmpty());
    QCOMPARE(angle.last().at(0).toDouble(), 40.0);

    // Without QS16 or card rotation the field is left as it is.
    panel.setSuportQS16(false);
    panel.setSpinBoxPositionAngle(30);
    QCOMPARE(field->value(), 40);
}

void TestPropertyPanels::cabinetArrowClicksAcrossTheWrap()
{
    CabinetPropertyFrame panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.setSuportQS16(true);
    panel.setSpinBoxPositionAngle(359);
    QSignalSpy angle(&panel, &CabinetPropertyFrame::signals_mappingPositionAngleValueChanged);
    clickUp(panel.cabinetAngleField());
    QCOMPARE(panel.cabinetAngleField()->value(), 0);
    QCOMPARE(angle.size(), 1);
    QCOMPARE(angle.last().at(0).toDouble(), 0.0);
    clickDown(panel.cabinetAngleField());
    QCOMPARE(panel.cabinetAngleField()->value(), 359);
    QCOMPARE(angle.size(), 2);
    QCOMPARE(angle.last().at(0).toDouble(), 359.0);

    // One group: the same, whatever the QS16 state.
    panel.setSuportQS16(false);
    panel.setDoubleSpinBoxGroupAngle(359);
    QSignalSpy group(&panel, &CabinetPropertyFrame::signal_groupAngleValueChanged);
    clickUp(panel.groupAngleField());
    QCOMPARE(group.size(), 1);
    QCOMPARE(group.last().at(0).toDouble(), 0.0);
    clickDown(panel.groupAngleField());
    QCOMPARE(group.last().at(0).toDouble(), 359.0);
}

void TestPropertyPanels::severalCabinetsStepTheOverlay()
{
    CabinetPropertyFrame panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.setSuportQS16(true);
    panel.setCabinetXEnabled(false);
    panel.setSpinBoxPositionAngle(100);
    panel.setLineEditAngleValue(QStringLiteral("90"));
    QSignalSpy angle(&panel, &CabinetPropertyFrame::signals_mappingPositionAngleValueChanged);
    clickUp(panel.cabinetAngleField());
    QCOMPARE(angle.size(), 1);
    QCOMPARE(angle.last().at(0).toDouble(), 1.0);
    QCOMPARE(panel.cabinetAngleOverlay()->text(), QStringLiteral("91"));

    panel.setLineEditAngleValue(QStringLiteral("0"));
    clickDown(panel.cabinetAngleField());
    QCOMPARE(angle.last().at(0).toDouble(), -1.0);
    QCOMPARE(panel.cabinetAngleOverlay()->text(), QStringLiteral("359"));

    QSignalSpy typed(&panel, &CabinetPropertyFrame::signal_cabinetsEditValue);
    panel.cabinetAngleOverlay()->setFocus();
    panel.cabinetAngleOverlay()->clear();
    QTest::keyClicks(panel.cabinetAngleOverlay(), QStringLiteral("45"));
    QTest::keyClick(panel.cabinetAngleOverlay(), Qt::Key_Return);
    QCOMPARE(typed.size(), 1);
    QCOMPARE(typed.first().at(0).toInt(), 45);
    // The overlay takes integers from 0 to 359 only: 400 is never reported.
    panel.cabinetAngleOverlay()->clear();
    QTest::keyClicks(panel.cabinetAngleOverlay(), QStringLiteral("400"));
    QTest::keyClick(panel.cabinetAngleOverlay(), Qt::Key_Return);
    QCOMPARE(typed.size(), 1);
}

void TestPropertyPanels::hiddenFrameIgnoresClicks()
{
    CabinetPropertyFrame panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy angle(&panel, &CabinetPropertyFrame::signals_mappingPositionAngleValueChanged);
    panel.frameCabinetInfo()->hide();
    // The field is visible elsewhere for the click to reach it.
    panel.cabinetAngleField()->parentWidget()->setParent(&panel);
    panel.cabinetAngleField()->parentWidget()->show();
    clickUp(panel.cabinetAngleField());
    QCOMPARE(angle.size(), 0);
}

void TestPropertyPanels::groupEditing()
{
    CabinetPropertyFrame panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy name(&panel, &CabinetPropertyFrame::signal_GroupNameChanged);
    panel.groupNameField()->setFocus();
    QTest::keyClick(panel.groupNameField(), Qt::Key_Return);
    QCOMPARE(name.size(), 0);
    QTest::keyClicks(panel.groupNameField(), QStringLiteral("G1"));
    QTest::keyClick(panel.groupNameField(), Qt::Key_Return);
    QCOMPARE(name.size(), 1);
    QCOMPARE(name.first().at(0).toString(), QStringLiteral("G1"));

    panel.HidePartGroupProperty(false);
    QCOMPARE(panel.getFrameGroupCabinets()->height(), 140);
    QVERIFY(panel.groupAngleField()->isHidden());
    panel.HidePartGroupProperty(true);
    QCOMPARE(panel.getFrameGroupCabinets()->height(), 280);

    QColor answer;
    panel.setColourChooser([&](const QColor &, QWidget *) { return answer; });
    QSignalSpy colour(&panel, &CabinetPropertyFrame::signal_GroupLineColor);
    const QString before = panel.groupColourButton()->styleSheet();
    QTest::mouseClick(panel.groupColourButton(), Qt::LeftButton);
    QCOMPARE(colour.size(), 0);
    QCOMPARE(panel.groupColourButton()->styleSheet(), before);
    answer = Qt::red;
    QTest::mouseClick(panel.groupColourButton(), Qt::LeftButton);
    QCOMPARE(colour.size(), 1);
    QCOMPARE(colour.first().at(0).value<QColor>(), QColor(Qt::red));
    QCOMPARE(panel.groupColourButton()->styleSheet(), QStringLiteral("QToolButton{background:#ff0000;border:none;}"));
    panel.setGroupColor(QColor(0, 255, 0));
    QCOMPARE(panel.groupColourButton()->styleSheet(),
             QStringLiteral("QToolButton{background:#00ff00;border:1px solid rgb(99,104,118);}"));

    // Several groups with QS16: the overlay shows, cleared; steps move it.
    panel.setSuportQS16(true);
    panel.setIsSelectGroupMultiple(true);
    QVERIFY(!panel.groupAngleOverlay()->isHidden());
    QCOMPARE(panel.groupAngleOverlay()->text(), QString());
    QCOMPARE(panel.groupAngleField()->text(), QStringLiteral("---"));
    panel.groupAngleOverlay()->setText(QStringLiteral("10"));
    panel.setDoubleSpinBoxGroupAngle(50);
    QCOMPARE(panel.groupAngleOverlay()->text(), QStringLiteral("50"));
    QSignalSpy step(&panel, &CabinetPropertyFrame::signal_groupAngleValueChanged);
    clickUp(panel.groupAngleField());
    QCOMPARE(step.size(), 1);
    QCOMPARE(step.first().at(0).toDouble(), 1.0);
    QCOMPARE(panel.groupAngleOverlay()->text(), QStringLiteral("51"));
    panel.setSuportQS16(false);
    panel.setIsSelectGroupMultiple(false);
    QVERIFY(panel.groupAngleOverlay()->isHidden());
}

// ------------------------------------------------------------ test pattern

// The closed selector shows the pattern's picture alone: a text of the box's
// own would be painted under it.
void TestPropertyPanels::testPatternShowsItsPictureOnly()
{
    CabinetPropertyFrame panel;
    panel.updateLanguage();
    ComboBoxEx *box = panel.testPatternBox();
    QVERIFY(!box->currentImage().isNull());
    QCOMPARE(box->currentText(), QString());
    QVERIFY(!box->getText().isEmpty());
}

void TestPropertyPanels::testPatternOnlyOnline()
{
    CabinetPropertyFrame panel;
    RecordingWriter writer;
    panel.setWriter(&writer);
    DeviceBaseInfo device(1, QStringLiteral("COM1"), 0, false, 4);
    panel.setColorAdjustDevList({&device});
    ComboBoxEx *box = panel.testPatternBox();
    QCOMPARE(box->currentIndex(), 0);

    // Offline nothing is sent, and the selector keeps showing what was sent.
    emit box->signal_clickedItem(1);
    box->setCurrentIndex(1);
    QVERIFY(writer.calls.isEmpty());
    QCOMPARE(box->currentIndex(), 0);

    panel.setIsOnline(true);
    const int indexes[] = {1, 9, 0, 0, 5};
    const int values[] = {2, 10, 0, 0, 6};
    for (int index : indexes)
        box->setCurrentIndex(index);
    QCOMPARE(writer.calls.size(), 5);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(writer.calls.at(i).name, QStringLiteral("selfTest"));
        QCOMPARE(writer.calls.at(i).value, values[i]);
    }
    QCOMPARE(writer.targets, QStringLiteral("1/0/0"));
    QCOMPARE(writer.targetDevices, QStringList{QStringLiteral("COM1")});
    panel.on_testDisplayCurrentIndeClicked(10);
    QCOMPARE(writer.calls.last().value, 255);

    // A write that could not be issued leaves the selector where it was.
    writer.answer = false;
    box->setCurrentIndex(3);
    QCOMPARE(writer.calls.last().value, 4);
    QCOMPARE(box->currentIndex(), 5);
}

void TestPropertyPanels::testTargetsAreCopies()
{
    CabinetPropertyFrame panel;
    DeviceBaseInfo device(1, QStringLiteral("COM1"), 0, false, 4);
    PortInfo port(1, QStringLiteral("COM1"), 0, true, 4, 2);
    CabinetInfo cabinet(static_cast<QObject *>(nullptr));
    panel.setColorAdjustDevList({&device});
    panel.setColorAdjustDevList({&device});
    panel.setColorAdjustPortList({&port});
    panel.setColorAdjustCabList({&cabinet});
    QCOMPARE(panel.getColorAdjustDevList().size(), 1);
    QVERIFY(panel.getColorAdjustDevList().first() != &device);
    QCOMPARE(panel.getColorAdjustDevList().first()->getCommPortName(), QStringLiteral("COM1"));
    PortInfo *copy = panel.getColorAdjustPortList().first();
    QVERIFY(copy != &port);
    QCOMPARE(int(copy->getPortIndex()), 2);
    QVERIFY(copy->isHasChildPort());
    QVERIFY(panel.getColorAdjustCabList().first() != &cabinet);
}

void TestPropertyPanels::beaconRow()
{
    CabinetPropertyFrame panel;
    QSignalSpy beacon(&panel, &CabinetPropertyFrame::signal_BeaconBtnClicked);
    QCOMPARE(panel.frameCabinetTestDisplay()->height(), 89);
    QTest::mouseClick(panel.beaconButton(), Qt::LeftButton);
    QCOMPARE(beacon.size(), 1);
    // Hidden offline, shown again online, as the argument says.
    panel.setBeaconIsVisible(false);
    QVERIFY(panel.beaconButton()->isHidden());
    QVERIFY(panel.beaconLabel()->isHidden());
    QCOMPARE(panel.frameCabinetTestDisplay()->height(), 49);
    panel.setBeaconIsVisible(true);
    QVERIFY(!panel.beaconButton()->isHidden());
    QVERIFY(!panel.beaconLabel()->isHidden());
    QCOMPARE(panel.frameCabinetTestDisplay()->height(), 89);
}

// ------------------------------------------------------- advanced frame

void TestPropertyPanels::advancedFrameHeights()
{
    CabinetPropertyFrame panel;
    CabinetAdvanceInfoFrame *frame = panel.getFrameCabinetAdvanceInfo();
    // The two titles' rows are 20 high where the font's line fits.
    const int grow = 2 * (frame->titleHeight() - 20);
    QCOMPARE(frame->height(), 119 + grow);
    QSignalSpy height(&panel, &CabinetPropertyFrame::signal_cabinetAdvanceHeight);
    frame->setFirmwareInfo({});
    QCOMPARE(frame->height(), 119 + grow);
    QVERIFY(frame->moreToggle()->isHidden());
    frame->setFirmwareInfo({{QStringLiteral("FPGA"), QStringLiteral("1.0"), QString()},
                            {QStringLiteral("MCU"), QStringLiteral("2.0"), QString()}});
    QCOMPARE(frame->height(), 169 + grow);
    QCOMPARE(height.last().at(0).toInt(), 169 + grow);
    // Two rows without notes: each has room for its version line and, below,
    // its remark caption, both whole lines of the font.
    const int rows = frame->rowsHeight();
    int needed = 0;
    for (ScannerCardProtocolVersionInfo *row : frame->rowsArea()->findChildren<ScannerCardProtocolVersionInfo *>())
        needed += 10 + row->neededHeight();
    QCOMPARE(rows, needed);
    QVERIFY2(rows >= 2 * (10 + 20 + 10 + 20), qPrintable(QString::number(rows)));

    QTest::mouseClick(frame->moreToggle(), Qt::LeftButton);
    QCOMPARE(frame->rowsArea()->height(), rows);
    QCOMPARE(frame->height(), 169 + grow + rows);
    QCOMPARE(frame->moreToggle()->getLeftImageLabel()->objectName(), QStringLiteral("MoreToolBtnOpenImageLabel"));
    QTest::mouseClick(frame->moreToggle(), Qt::LeftButton);
    QCOMPARE(frame->height(), 169 + grow);

    // Opened without module information, the section says why it is empty
    // and how to read it, in whole lines, instead of an empty space.
    QTest::mouseClick(frame->flashToggle(), Qt::LeftButton);
    QVERIFY(frame->getIsShowFlashIDContent());
    QVERIFY(frame->getFlashIDContentFrame()->isHidden());
    QCOMPARE(frame->getFlashIDContentFrame()->height(), 0);
    QLabel *note = frame->flashNote();
    QVERIFY(!note->isHidden());
    QCOMPARE(note->text(), QStringLiteral("没有读到灯板信息：只有智能灯板组成的箱体才有灯板详情。请点击流水号旁的刷新按钮读取。"));
    const QFontMetrics metrics(note->font());
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, note->width(), 10000), Qt::TextWordWrap, note->text());
    QVERIFY2(note->height() >= wrapped.height() && wrapped.height() >= 2 * metrics.lineSpacing() - metrics.leading(),
             qPrintable(QStringLiteral("%1 %2").arg(note->height()).arg(wrapped.height())));
    QCOMPARE(frame->height(), 169 + grow + 10 + note->height());
    QCOMPARE(height.last().at(0).toInt(), frame->height());
    // Shut again, nothing is left of it.
    QTest::mouseClick(frame->flashToggle(), Qt::LeftButton);
    QVERIFY(note->isHidden());
    QCOMPARE(frame->height(), 169 + grow);
    QTest::mouseClick(frame->flashToggle(), Qt::LeftButton);
    // Module information arriving while open takes the note's place.
    frame->setSmartLedRow(11);
    frame->setShowFlashIDInfo();
    QVERIFY(note->isHidden());
    QCOMPARE(frame->getFlashIDContentFrame()->height(), 350);
    QCOMPARE(frame->height(), 169 + grow + 350);
    // A read that finds no modules while the section is open says so again.
    frame->setHideFlashIDInfo();
    QVERIFY(frame->getIsShowFlashIDContent()); // the flag stays
    QVERIFY(!note->isHidden());
    QCOMPARE(frame->height(), 169 + grow + 10 + note->height());

    QCOMPARE(CabinetAdvanceInfoFrame::noteLineCount(0), 0);
    QCOMPARE(CabinetAdvanceInfoFrame::noteLineCount(110), 1);
    QCOMPARE(CabinetAdvanceInfoFrame::noteLineCount(111), 2);
}

void TestPropertyPanels::advancedFrameVersions()
{
    CabinetAdvanceInfoFrame frame;
    QSignalSpy read(&frame, &CabinetAdvanceInfoFrame::signal_readFirmWareInfo);
    QSignalSpy back(&frame, &CabinetAdvanceInfoFrame::signal_readScannerFirmware);
    QSignalSpy upgrade(&frame, &CabinetAdvanceInfoFrame::signal_writeScannerFirmware);
    QSignalSpy flash(&frame, &CabinetAdvanceInfoFrame::signal_readFlashInfo);
    QTest::mouseClick(frame.refreshButton(), Qt::LeftButton);
    QTest::mouseClick(frame.readBackButton(), Qt::LeftButton);
    QTest::mouseClick(frame.upgradeButton(), Qt::LeftButton);
    QTest::mouseClick(frame.serialRefreshButton(), Qt::LeftButton);
    QCOMPARE(read.size() + back.size() + upgrade.size() + flash.size(), 4);

    frame.setFirmwareInfo({{QStringLiteral("mcu"), QStringLiteral("9.9"), QStringLiteral("a_b_c")}});
    QCOMPARE(frame.versionValue(), QStringLiteral("----"));
    QCOMPARE(frame.versionRows().first()->noteText(), QStringLiteral("a b c"));
    frame.setFirmwareInfo({{QStringLiteral("FPGA"), QStringLiteral("1"), QString()},
                           {QStringLiteral("MCU"), QStringLiteral("3.1"), QString()}});
    QCOMPARE(frame.versionValue(), QStringLiteral("3.1"));
    QCOMPARE(frame.versionRows().size(), 2);
    frame.setSerialNumber(QStringLiteral("----"));
    QCOMPARE(frame.serialValue(), QStringLiteral("----"));
}

void TestPropertyPanels::flashGridFillsColumnByColumn()
{
    CabinetAdvanceInfoFrame frame;
    frame.setSmartLedRow(2);
    frame.setSmartLedColumn(3);
    QMap<int, QString> map;
    for (int i = 0; i < 6; ++i)
        map.insert(i, QStringLiteral("id%1").arg(i));
    frame.setMapSerialNumber(map);
    KVTableWidget *grid = frame.flashGrid();
    QVERIFY(grid);
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(grid->columnCount(), 3);
    QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("id0"));
    QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("id1"));
    QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("id2"));
    QCOMPARE(grid->item(1, 2)->text(), QStringLiteral("id5"));

    map.remove(4);
    map.remove(5);
    frame.setMapSerialNumber(map);
    grid = frame.flashGrid();
    QVERIFY(!grid->item(0, 2));
    QVERIFY(!grid->item(1, 2));
    // The map is spent once the grid is built: a rebuild without one is empty.
    frame.initFlashIDFrame(2, 3);
    QVERIFY(!frame.flashGrid()->item(0, 0));
    QCOMPARE(frame.flashGrid()->height(), 96);
}

// The light boards read for one card are not shown for the next card the
// panel turns to: nothing is known of that card's light boards yet.
void TestPropertyPanels::lightBoardsStayWithTheirCard()
{
    CabinetPropertyFrame panel;
    CabinetPanelAdapter adapter(&panel);
    CabinetAdvanceInfoFrame *info = panel.getFrameCabinetAdvanceInfo();
    QVERIFY(info);
    info->setSmartLedRow(1);
    info->setSmartLedColumn(2);
    info->setIsHasFlashIDInfo(true);
    info->setMapSerialNumber({{0, QStringLiteral("A-0")}, {1, QStringLiteral("A-1")}});
    info->flashToggle()->click();
    QVERIFY(!info->getFlashIDContentFrame()->isHidden());

    adapter.setCardInformation({}, QStringLiteral("2B1A"));
    QCOMPARE(info->serialValue(), QStringLiteral("2B1A"));
    QVERIFY(info->getFlashIDContentFrame()->isHidden());
    // The open section says why it is empty.
    QVERIFY(!info->flashNote()->isHidden());
    info->flashToggle()->click();
    info->flashToggle()->click();
    QVERIFY(info->getFlashIDContentFrame()->isHidden());
}

// ------------------------------------------------------------ device frames

void TestPropertyPanels::loadBars()
{
    CalcBandFrame frame;
    frame.resize(300, 200);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // Updating before any row exists, or past the rows, changes nothing.
    frame.updatePortLoadInfo(0, 100, 50);
    frame.setPortText(QStringLiteral("x"));
    for (int i = 0; i < 3; ++i)
        frame.addItem(QStringLiteral("p%1").arg(i), 0, 100, 10);
    frame.updatePortLoadInfo(3, 100, 50);
    QCOMPARE(frame.rowGrid()->itemAtPosition(2, 0) != nullptr, true);

    frame.updatePortLoadInfo(0, 100, 100);
    QCOMPARE(frame.lsLabelPer().at(0)->text(), QStringLiteral("100.0%"));
    QCOMPARE(frame.lsProgressBars().at(0)->value(), 100);
    QCOMPARE(frame.lsProgressBars().at(0)->valueColor(), QColor(66, 145, 240));
    frame.updatePortLoadInfo(1, 100, 150);
    QCOMPARE(frame.lsLabelPer().at(1)->text(), QStringLiteral("150.0%"));
    QCOMPARE(frame.lsProgressBars().at(1)->value(), 100);
    QCOMPARE(frame.lsProgressBars().at(1)->valueColor(), QColor(240, 70, 70));

    // A port without capacity: no division, an empty or a red bar.
    frame.updatePortLoadInfo(2, 0, 0);
    QCOMPARE(frame.lsLabelPer().at(2)->text(), QStringLiteral("---"));
    QCOMPARE(frame.lsProgressBars().at(2)->value(), 0);
    frame.updatePortLoadInfo(2, 0, 30);
    QCOMPARE(frame.lsProgressBars().at(2)->valueColor(), QColor(240, 70, 70));
    frame.addItem(QStringLiteral("same"), 5, 5, 5);
    QCOMPARE(frame.lsLabelPer().last()->text(), QStringLiteral("---"));

    frame.updateLanguage();
    QCOMPARE(frame.lsLabel().at(0)->text(), QStringLiteral("网口1"));
    QCOMPARE(frame.lsLabel().at(2)->text(), QStringLiteral("网口3"));
}

void TestPropertyPanels::equipmentLinkAndLowLatency()
{
    EquipmentProperty frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QSignalSpy mapping(&frame, &EquipmentProperty::signals_advancedMapping);
    frame.setPortCount(16);
    QCOMPARE(frame.portCountValue()->text(), QStringLiteral("16"));
    frame.setX(-8);
    QCOMPARE(frame.xValue()->text(), QStringLiteral("-8"));
    QTest::mouseRelease(frame.advancedLink(), Qt::LeftButton);
    QCOMPARE(mapping.size(), 0);
    QTest::mouseClick(frame.advancedLink(), Qt::LeftButton);
    QCOMPARE(mapping.size(), 1);
    QCOMPARE(mapping.first().at(0).toInt(), 1920);
    QCOMPARE(mapping.first().at(1).toInt(), 1080);
    frame.setWidth(800);
    frame.setHeight(600);
    QTest::mouseClick(frame.advancedLink(), Qt::LeftButton);
    QCOMPARE(mapping.last().at(0).toInt(), 800);

    PhaseLockedFrame phase;
    QSignalSpy latency(&phase, &PhaseLockedFrame::signals_lowLatencyStateChanged);
    QTest::mouseClick(phase.lowLatencyBox(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    QTest::mouseClick(phase.lowLatencyBox(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    QCOMPARE(latency.size(), 2);
    QCOMPARE(latency.at(0).at(0).toInt(), 2);
    QCOMPARE(latency.at(1).at(0).toInt(), 0);
}

// ------------------------------------------------------------- panels area

void TestPropertyPanels::panelsAreaFillsThePropertyPage()
{
    // The property page as the main window builds it: a column with a
    // stretch inside a grid.
    QWidget page;
    auto *grid = new QGridLayout(&page);
    auto *column = new QVBoxLayout;
    column->addStretch();
    grid->addLayout(column, 0, 0);
    PropertyPanelsArea area(&page);
    QCOMPARE(column->count(), 6);
    QCOMPARE(column->itemAt(0)->widget(), area.cabinetPanel()->frameCabinetInfo());
    QCOMPARE(column->itemAt(4)->widget(), static_cast<QWidget *>(area.canvasPanel()));
    QVERIFY(column->itemAt(5)->spacerItem());
    QVERIFY(area.cabinetPanel()->frameCabinetInfo()->isHidden());
    QVERIFY(!area.canvasPanel()->isHidden());

    // The binding's view of the panels.
    CabinetPropertyPanel *cabinet = area.cabinetPanelForBinding();
    cabinet->setFrameVisible(CabinetPropertyPanel::GroupFrame, true);
    QVERIFY(cabinet->isFrameVisible(CabinetPropertyPanel::GroupFrame));
    QCOMPARE(cabinet->frameHeight(CabinetPropertyPanel::GroupFrame), 280);
    cabinet->setMappingPositionEnabled(true);
    QVERIFY(area.cabinetPanel()->getMappingPostionXValue()->isEnabled());
    cabinet->setMappingPosX(QStringLiteral("42"));
    QCOMPARE(cabinet->getMappingPostionXValue(), 42);
    cabinet->setCabinetInfo(1, QStringLiteral("A"), QStringLiteral("B"), 7.5f, 300, 5, -1, 128, 500, 500, 3.91f);
    QVERIFY(area.cabinetPanel()->typeInfoIcon()->toolTip().contains(QStringLiteral("像素宽(px):  0")));
    CanvasPropertyPanel *canvas = area.canvasPanelForBinding();
    canvas->setVisible(false);
    QVERIFY(!canvas->isVisible());
    canvas->setGridWidthValue(20);
    QCOMPARE(area.canvasPanel()->gridWidthBox()->value(), 20);

    // The mode reaches the test pattern.
    RecordingWriter writer;
    area.cabinetPanel()->setWriter(&writer);
    area.setAllSenderIsOnline(true);
    QVERIFY(area.cabinetPanel()->getIsOnline());
    area.cabinetPanel()->testPatternBox()->setCurrentIndex(2);
    QCOMPARE(writer.calls.size(), 1);
    DeviceCapability capability;
    area.setDeviceCapability(&capability, true);
    QCOMPARE(area.optionLists()->getCapability(), &capability);
    area.setDeviceCapability(nullptr, false);
    area.updateLanguage();
}

QTEST_MAIN(TestPropertyPanels)
#include "tst_propertypanels.moc"
