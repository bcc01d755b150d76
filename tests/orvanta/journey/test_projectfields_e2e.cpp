// A saved project holds every field the user set, and an open gives each
// back: for a table of edited projects (cabinet places and wiring, rotation
// and rotation centres, groups, a screen's name, its colour entry, the
// hot-backup pair, the device frame's offset in the screen, a cabinet type
// made and renamed in the cabinet library) the archive is read with the
// test's own reader, field by field, then the project is closed, opened
// again and compared once more.
// The program as main.cpp assembles it, online through the real
// DeviceServer to a simulated controller of two sending cards.
#include "onlineprogram.h"
#include "hotbackuppair.h"

#include "hotbackup/hotbackupdialog.h"

#include "projectreader.h"

#include "cabinetlib/cabinetdialogsupport.h"
#include "cabinetlib/cabineteditframe.h"
#include "cabinetlib/cabinetmanageframe.h"
#include "cabinetlib/cabinetselectionframe.h"
#include "cabinetlib/createprojectform.h"
#include "cabinetlib/managecabinets.h"
#include "colour/coloradjustframe.h"
#include "colour/colourtab.h"
#include "editor/cabinetcontrol.h"
#include "editor/devicecontrol.h"
#include "editor/deviceframeediting.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowediting.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/edittoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "mainwindow/tabs/widgetcontrollboard.h"
#include "panels/canvaspropertyframe.h"
#include "shell/treeviewex.h"

#include "cabinetinfo.h"
#include "custommessagebox.h"
#include "devicebaseinfo.h"
#include "inputcontrols.h"
#include "messageboxanswer.h"
#include "projectrecords.h"
#include "scannercardfilemanager.h"

#include <JlCompress.h>
#include <QApplication>
#include <QGraphicsView>
#include <QtTest>

namespace {

// One value type for the three sources that get compared: a table row, the canvas and the archive.
// Rows and readers fill it by position, so the member order is a contract with every braced list
// below. The defaults let a row stop after the height: {0, 0, 0, 0, 128, 128} is an unrotated
// cabinet in no group.
struct Cabinet
{
    int port;
    int connect;
    int x;
    int y;
    int width;
    int height;
    double angle = 0;
    // In the same scene coordinates as x and y, not relative to the cabinet: 128 x 128 at 40,30
    // has its middle at 40 + 64 = 104 and 30 + 64 = 94.
    double centreX = 0;
    double centreY = 0;
    int group = 0;
    QString groupName = {};
};

// Cabinets are compared as text, so a failing QCOMPARE prints the fields and the type needs no
// operator==. arg() writes a double with six significant digits, which keeps 300.5 and 62.25 whole
// but hides smaller rounding noise. The group name goes in last, so a percent sign in it cannot be
// taken for a later place marker.
QString cabinetText(const Cabinet &c)
{
    return QStringLiteral("output %1 card %2 at %3,%4 %5x%6 angle %7 centre %8,%9 group %10 \"%11\"")
        .arg(c.port)
        .arg(c.connect)
        .arg(c.x)
        .arg(c.y)
        .arg(c.width)
        .arg(c.height)
        .arg(c.angle)
        .arg(c.centreX)
        .arg(c.centreY)
        .arg(c.group)
        .arg(c.groupName);
}

// The canvas and the archive may list the cabinets in different orders, so the lines are sorted.
// Nothing is merged: a missing or doubled cabinet still makes the lists differ.
QStringList cabinetTexts(const QList<Cabinet> &cabinets)
{
    QStringList lines;
    for (const Cabinet &c : cabinets)
        lines << cabinetText(c);
    lines.sort();
    return lines;
}

// The fields the row sets itself; the canvas places a rotated cabinet and
// every rotation centre by its own rules (the middle of the cabinet or of
// its group), so those are taken from the canvas as the user sees it.
QStringList setFields(const QList<Cabinet> &cabinets)
{
    QStringList lines;
    for (const Cabinet &c : cabinets) {
        // The last marker takes the place only when the angle is 0. {0, 0, 0, 0, 128, 128} ends in
        // " at 0,0", while the cabinet turned by 30 ends after its group name, so its corner is
        // not compared here.
        lines << QStringLiteral("output %1 card %2 %3x%4 angle %5 group %6 \"%7\"%8")
                     .arg(c.port)
                     .arg(c.connect)
                     .arg(c.width)
                     .arg(c.height)
                     .arg(c.angle)
                     .arg(c.group)
                     .arg(c.groupName)
                     .arg(c.angle == 0 ? QStringLiteral(" at %1,%2").arg(c.x).arg(c.y) : QString());
    }
    lines.sort();
    return lines;
}

} // namespace
// Lets the list travel through QVariant, which addColumn and QFETCH need. It has to stand at
// global scope, after Cabinet and ahead of the first use in the data function.
Q_DECLARE_METATYPE(QList<Cabinet>)

class TestProjectFieldsE2E : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs the slots in the order they are declared, on one object and one running program,
    // so a later test meets the cards and the window as the earlier ones left them.
    // savedAndOpened_data is not a test itself but supplies the rows.
    void initTestCase();
    void cleanupTestCase();
    void savedAndOpened_data();
    void savedAndOpened();
    void cabinetTypeName();

private:
    ScreenScene *scene() const;
    // Needs m_window set, which is so only after the first project was made; null when the
    // window's editor area is of another type.
    ScreenEditorArea *editor() const { return dynamic_cast<ScreenEditorArea *>(m_window->editorArea()); }
    DeviceBaseInfo *firstCard() const;
    void place(const QList<Cabinet> &cabinets);
    void rename(const QString &name);
    // The device frame's edit mode: the arrow keys pressed `steps` times
    // (right and down, or left and up when negative) with every cabinet
    // chosen make the frame's offset. The frame, or null.
    DeviceControl *moveInFrame(const QPoint &steps);
    DeviceControl *frame() const;
    // What the window holds now, in the test's terms.
    QList<Cabinet> shownCabinetRecords() const;
    QStringList shownRelations() const;
    // What the archive holds, read by the test's own reader.
    void compareArchive(const QString &file, const QString &project, const QList<Cabinet> &cabinets,
                        const QString &screenName, int brightness, int gamma, bool paired, const QPoint &offset);

    // A 128 x 128 package as the program writes one.
    QString makePackage(const QString &name);

    OnlineProgram m_program;
    // The window of the latest project, fetched again after each new project; null until the first
    // one, which is why the closing code checks it first.
    MainWindow *m_window = nullptr;
    // Counts the projects of both tests, so that every name, and with it every saved file, is new:
    // a file left by an earlier row cannot satisfy the wait for this row's file.
    int m_projects = 0;
    QTemporaryDir m_files;
};

// A skip or failure here keeps all the tests from running. The controller gets two cards because
// each row waits for two devices and the hot-backup pair puts card 1 behind card 0.
void TestProjectFieldsE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController(2));
    QVERIFY(m_program.openStartPage());
}

// The project is closed while the program and its controller still run; stopping them comes last.
void TestProjectFieldsE2E::cleanupTestCase()
{
    if (m_window && m_window->isVisible())
        UserDriving::closeProject(m_window, m_program.page());
    m_program.stop();
}

// Null while no view is open. The functions that read the canvas allow for that; place() and
// rename() use the result unchecked and so need an open project.
ScreenScene *TestProjectFieldsE2E::scene() const
{
    SceneView *view = editor() ? editor()->currentView() : nullptr;
    return view ? view->scene() : nullptr;
}

// The device with ID 0, or null when the cards are not listed yet. place() and moveInFrame() count
// on finding it, so they may run only after the wait for both devices.
DeviceBaseInfo *TestProjectFieldsE2E::firstCard() const
{
    auto *area = m_window->findChild<MainWindowDevices *>();
    for (DeviceBaseInfo *candidate : area ? area->currentDevices() : QList<DeviceBaseInfo *>()) {
        if (candidate->getDeviceID() == 0)
            return candidate;
    }
    return nullptr;
}

// Puts the cabinets straight into the scene instead of dragging them in. A failing check in a
// helper like this one leaves only the helper, so the test asks currentTestFailed() afterwards.
void TestProjectFieldsE2E::place(const QList<Cabinet> &cabinets)
{
    QList<CabinetInfo *> infos;
    for (const Cabinet &p : cabinets) {
        auto *c = new CabinetInfo;
        // Every cabinet hangs on the first card, whichever output it uses; compareArchive() relies
        // on this when it wants DeviceID 0 in each stored cabinet.
        c->setDeviceinfo(firstCard());
        c->setUnPortID(qint8(p.port));
        c->setUnConnectID(quint16(p.connect));
        c->setPositionX(double(p.x)); // the exact position, which the canvas takes
        c->setPositionY(double(p.y));
        c->setWidth(uint(p.width));
        c->setHeight(uint(p.height));
        c->setRotationAngle(float(p.angle));
        c->setRotationCenter(float(p.centreX), float(p.centreY));
        c->setGroupID(uint(p.group));
        c->setGroupName(p.groupName);
        infos << c;
    }
    scene()->setCabinetDatas(infos, true);
    // The records belong to this function and end here, so no pointer from infos may be used after
    // this line. The count below is taken from the scene's own cabinets.
    qDeleteAll(infos);
    QCOMPARE(scene()->getAllCabinetsInCurrScreen().size(), cabinets.size());
}

// The canvas properties' name field, with nothing selected.
void TestProjectFieldsE2E::rename(const QString &name)
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    scene()->clearSelection();
    QGraphicsView *graphics = editor()->currentView()->view();
    // The click goes eight pixels in from the lower right corner of the viewport, so it relies on
    // no cabinet being drawn there that would take the selection.
    QTest::mouseClick(graphics->viewport(), Qt::LeftButton, {}, QPoint(graphics->viewport()->width() - 8, graphics->viewport()->height() - 8));
    m_window->rightTabWidget()->setCurrentIndex(0);
    auto *canvas = m_window->findChild<CanvasPropertyFrame *>();
    QVERIFY(canvas);
    LineEditEx *field = canvas->screenNameField();
    WAIT_VERIFY(field->isVisible() && field->isEnabled());
    field->setFocus();
    // With the old name selected the typed text replaces it instead of being added to it.
    field->selectAll();
    QTest::keyClicks(field, name);
    QTest::keyClick(field, Qt::Key_Return);
    // The name has arrived once the tab of the screen shows it; later steps, such as the save,
    // start from there.
    WAIT_COMPARE(editor()->tabText(0), name);
}

// Looks the frame up anew on each call, since after the project is opened again the frame seen
// before the save is no longer the one to ask. Frames without device info are passed over.
DeviceControl *TestProjectFieldsE2E::frame() const
{
    ScreenScene *s = scene();
    if (!s)
        return nullptr;
    for (DeviceControl *f : s->getDeviceList()) {
        if (f->getDeviceInfo() && f->getDeviceInfo()->getDeviceID() == 0)
            return f;
    }
    return nullptr;
}

DeviceControl *TestProjectFieldsE2E::moveInFrame(const QPoint &steps)
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    SceneView *view = editor()->currentView();
    ScreenScene *s = view->scene();
    auto *editing = m_window->findChild<MainWindowEditing *>();
    if (!editing)
        return nullptr;
    // Describes output 0 of the first card as online. The scene is given this before the frame is
    // shown, and getCurrDeviceItem() is then asked for the current device's frame.
    StructCabinet port;
    port.commPortName = firstCard()->getCommPortName();
    port.deviceId = firstCard()->getDeviceID();
    port.portId = 0;
    port.modelId = OnlineProgram::Model;
    port.online = 1;
    s->setCurrDeviceInfo(port, true);
    editing->frames()->showDeviceControl(false, false);
    DeviceControl *shown = s->getCurrDeviceItem();
    if (!shown)
        return nullptr;
    // The same button enters and leaves the edit mode. The state is checked after each press: a
    // frame that did not enter gives null here, and one that did not leave gives null at the end.
    QTest::mouseClick(view->operateSceneButton(), Qt::LeftButton);
    if (!s->isInEditMode())
        return nullptr;
    // All cabinets have to be selected before the keys are sent, so that they move together as the
    // frame's offset and not one by one.
    for (CabinetControl *c : s->cabinets())
        c->setSelected(true);
    view->view()->setFocus();
    // One key press for each step, the sign choosing the key: (5, 3) sends Right five times and
    // Down three times, and (-5, -3) sends Left five times and Up three times, which takes the
    // first move back.
    for (int i = 0; i < qAbs(steps.x()); ++i)
        QTest::keyClick(view->view(), steps.x() > 0 ? Qt::Key_Right : Qt::Key_Left);
    for (int i = 0; i < qAbs(steps.y()); ++i)
        QTest::keyClick(view->view(), steps.y() > 0 ? Qt::Key_Down : Qt::Key_Up);
    QTest::mouseClick(view->operateSceneButton(), Qt::LeftButton);
    s->clearSelection();
    return s->isInEditMode() ? nullptr : shown;
}

// Without a scene the list is empty, so the comparison that follows fails with a readable message
// instead of the test crashing.
QList<Cabinet> TestProjectFieldsE2E::shownCabinetRecords() const
{
    QList<Cabinet> cabinets;
    for (CabinetInfo *c : scene() ? scene()->getAllCabinetsInCurrScreen() : QList<CabinetInfo *>()) {
        // By position, in the member order of Cabinet. The centres pass through float, which holds
        // the table's 300.5 and 62.25 exactly.
        cabinets << Cabinet{c->getUnPortID(), c->getUnConnectID(), c->getPositionX(), c->getPositionY(),
                            int(c->getWidth()), int(c->getHeight()), c->getRotationAngle(),
                            c->getRotationCenter().x(), c->getRotationCenter().y(), int(c->getGroupID()),
                            c->getGroupName()};
    }
    return cabinets;
}

// Writes each relation in the wording that compareArchive() uses for the stored ones, so both
// sides can be held to the same strings. The map's key is left out of the line.
QStringList TestProjectFieldsE2E::shownRelations() const
{
    QStringList lines;
    auto *devices = m_window->findChild<MainWindowDevices *>();
    if (!devices)
        return lines;
    const QMap<QString, QList<BackInfo>> &held = devices->hotBackupRelations();
    for (auto it = held.cbegin(); it != held.cend(); ++it) {
        for (const BackInfo &r : it.value())
            lines << QStringLiteral("%1/%2 backed by %3/%4 on %5")
                         .arg(int(r.mstDevice))
                         .arg(int(r.mstPort))
                         .arg(int(r.slvDevice))
                         .arg(int(r.slvPort))
                         .arg(r.mstComName);
    }
    lines.sort();
    return lines;
}

// Checks one saved file against the values given. The cabinets must come in the form the file
// uses, with a rotated cabinet's corner as if unrotated. A brightness or gamma below 0 means the
// row did not set it. A failed check returns from here only, so the caller must look at
// currentTestFailed() before going on.
void TestProjectFieldsE2E::compareArchive(const QString &file, const QString &project, const QList<Cabinet> &cabinets,
                                          const QString &screenName, int brightness, int gamma, bool paired,
                                          const QPoint &offset)
{
    ProjectArchiveReader archive;
    QString error;
    QVERIFY2(archive.open(file, &error), qPrintable(error));

    StoredRecord description;
    QVERIFY2(archive.records(project + QStringLiteral(".qxcfg"), &description, &error), qPrintable(error));
    const StoredRecord *config = description.first(QStringLiteral("ProjectConfig"));
    QVERIFY2(config, "the description holds no project record");
    QCOMPARE(config->value(QStringLiteral("Project")), project);
    QCOMPARE(config->value(QStringLiteral("isOnline")), QStringLiteral("true"));

    // The member is named after the screen when it has a name: "Hall" gives SceneInfo_HallR.xml,
    // while an unnamed screen is stored by its index as SceneInfo_1.xml.
    const QString sceneMember = screenName.isEmpty() ? QStringLiteral("SceneInfo_1.xml")
                                                     : QStringLiteral("SceneInfo_%1R.xml").arg(screenName);
    StoredRecord screen;
    QVERIFY2(archive.records(sceneMember, &screen, &error), qPrintable(error));
    const StoredRecord *info = screen.first(QStringLiteral("SceneInfo"));
    QVERIFY2(info, "the screen file holds no screen record");
    QCOMPARE(info->value(QStringLiteral("ScreenName")), screenName);
    QCOMPARE(info->value(QStringLiteral("ScnenIndex")), QStringLiteral("1"));
    QList<Cabinet> stored;
    const QString port = m_program.controller()->controller()->networkPortName();
    for (const StoredRecord *c : screen.all(QStringLiteral("CabinetInfo"))) {
        // Every number is read as a double, because the angle and the centres may carry fractions;
        // the whole-numbered fields are cut to int where the record is built.
        auto number = [c](const char *name) { return c->value(QLatin1String(name)).toDouble(); };
        stored << Cabinet{int(number("Port")), int(number("Connect")), int(number("ScenePosX")),
                          int(number("ScenePosY")), int(number("Width")), int(number("Height")),
                          number("Angle"), number("RotationCenterX"), number("RotationCenterY"),
                          int(number("GroupID")), c->value(QStringLiteral("GroupName"))};
        const StoredRecord *device = c->first(QStringLiteral("DeviceBaseInfo"));
        QVERIFY2(device, "a cabinet is stored without its device");
        QCOMPARE(device->value(QStringLiteral("DeviceID")), QStringLiteral("0"));
        QCOMPARE(device->value(QStringLiteral("PortName")), port);
        // Only a named screen fixes this value; for an unnamed one both sides are the same text
        // and the line holds.
        QCOMPARE(c->value(QStringLiteral("SCreenName")), screenName.isEmpty() ? c->value(QStringLiteral("SCreenName")) : screenName);
        // Every cabinet of the frame keeps the frame's offset.
        QCOMPARE(QPoint(int(number("OffsetX")), int(number("OffsetY"))), offset);
    }
    QCOMPARE(cabinetTexts(stored), cabinetTexts(cabinets));

    // The colour file is opened only for rows that set a colour value. One screen was edited, so
    // exactly one entry is wanted.
    if (brightness >= 0 || gamma >= 0) {
        StoredRecord colours;
        QVERIFY2(archive.records(QStringLiteral("colorcfg.xml"), &colours, &error), qPrintable(error));
        const QList<const StoredRecord *> entries = colours.all(QStringLiteral("ColorParamConfig"));
        QCOMPARE(entries.size(), 1);
        if (!screenName.isEmpty())
            QCOMPARE(entries.first()->value(QStringLiteral("ScreenName")), screenName);
        if (brightness >= 0)
            QCOMPARE(entries.first()->value(QStringLiteral("GlobalBrightness")), QString::number(brightness));
        // Gamma is kept in tenths: the row's 24 is typed into the panel as 2.4 and stored as 24.
        if (gamma >= 0)
            QCOMPARE(entries.first()->value(QStringLiteral("Gamma")), QString::number(gamma));
    }

    // Read for every row, not just the paired one: without a pair the file must still hold its
    // BackConfig record, but no relation.
    StoredRecord backup;
    QVERIFY2(archive.records(QStringLiteral("BackInfo.xml"), &backup, &error), qPrintable(error));
    QVERIFY2(backup.first(QStringLiteral("BackConfig")), "BackInfo.xml holds no BackConfig");
    QStringList relations;
    for (const StoredRecord *r : backup.all(QStringLiteral("BackInfoConfig"))) {
        // Both cards hang on the one network port, so the key of the map and the backing card's
        // port name are both that port.
        QCOMPARE(r->value(QStringLiteral("MapKey")), port);
        QCOMPARE(r->value(QStringLiteral("SLVComName")), port);
        relations << QStringLiteral("%1/%2 backed by %3/%4 on %5")
                         .arg(r->value(QStringLiteral("MSTDevice")), r->value(QStringLiteral("MSTPort")),
                              r->value(QStringLiteral("SLVDevice")), r->value(QStringLiteral("SLVPort")),
                              r->value(QStringLiteral("MSTComName")));
    }
    relations.sort();
    QStringList wanted;
    // Each output of card 0 is backed by the output of the same number on card 1. The two lines
    // are already in sorted order, as the stored ones are by now.
    if (paired)
        wanted << QStringLiteral("0/0 backed by 1/0 on %1").arg(port) << QStringLiteral("0/1 backed by 1/1 on %1").arg(port);
    QCOMPARE(relations, wanted);
    QVERIFY2(archive.hasMember(QStringLiteral("Device/Device_0.xml")), qPrintable(archive.members().join(QLatin1Char(' '))));
}

// Each row a new online project of the cards' two outputs; the pair last,
// since later projects take it from the cards.
void TestProjectFieldsE2E::savedAndOpened_data()
{
    // QFETCH finds the columns by these names, and each row must supply its values in this order.
    // -1 leaves brightness or gamma alone, and a null QPoint leaves the frame where it is.
    QTest::addColumn<QList<Cabinet>>("cabinets");
    QTest::addColumn<QString>("screenName");
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("gamma");
    QTest::addColumn<bool>("paired");
    QTest::addColumn<QPoint>("frameSteps"); // the arrow keys pressed in the frame's edit mode
    // Two cabinets in a chain on output 0, side by side, and a 256 x 64 one on output 1 below them
    // at y 128, so that output, card number, place and size all differ somewhere.
    QTest::newRow("places and wiring")
        << QList<Cabinet>{{0, 0, 0, 0, 128, 128}, {0, 1, 128, 0, 128, 128}, {1, 0, 0, 128, 256, 64}}
        << QString() << -1 << -1 << false << QPoint();
    // The first centre is the cabinet's middle. The second, 300.5,62.25, is not: the middle of 128
    // x 64 at 300,30 is 364,62. The archive is held to the centres the canvas shows, not to these.
    QTest::newRow("rotation and rotation centres")
        << QList<Cabinet>{{0, 0, 40, 30, 128, 128, 30, 104, 94}, {1, 0, 300, 30, 128, 64, 270, 300.5, 62.25}}
        << QString() << -1 << -1 << false << QPoint();
    // The three zeros after the size are the angle and the centre, which must be written out to
    // reach the group's number and name.
    QTest::newRow("a group")
        << QList<Cabinet>{{0, 0, 0, 0, 128, 128, 0, 0, 0, 1, QStringLiteral("Left")},
                          {1, 0, 128, 0, 128, 128, 0, 0, 0, 1, QStringLiteral("Left")}}
        << QString() << -1 << -1 << false << QPoint();
    QTest::newRow("a named screen with its colour entry")
        << QList<Cabinet>{{0, 0, 0, 0, 128, 128}, {1, 0, 128, 0, 128, 128}} << QStringLiteral("Hall") << 150 << 24
        << false << QPoint();
    QTest::newRow("the device frame's offset")
        << QList<Cabinet>{{0, 0, 200, 100, 128, 128}, {1, 0, 328, 100, 128, 128}} << QString() << -1 << -1 << false
        << QPoint(5, 3);
    // Brightness 0 is a real setting here, not the "not set" of -1, so this row also shows that a
    // zero is stored and comes back.
    QTest::newRow("the hot-backup pair")
        << QList<Cabinet>{{0, 0, 0, 0, 128, 128}, {1, 0, 128, 0, 128, 128}} << QString() << 0 << -1 << true
        << QPoint();
}

void TestProjectFieldsE2E::savedAndOpened()
{
    QFETCH(QList<Cabinet>, cabinets);
    QFETCH(QString, screenName);
    QFETCH(int, brightness);
    QFETCH(int, gamma);
    QFETCH(bool, paired);
    QFETCH(QPoint, frameSteps);
    // A check that fails leaves the test function at once, so the row before may have left its
    // project open.
    if (m_window && m_window->isVisible())
        UserDriving::closeProject(m_window, m_program.page());
    const QString project = QStringLiteral("Fields%1").arg(++m_projects);
    QVERIFY(m_program.newOnlineProject(this, project, 1, 1));
    m_window = m_program.window();
    auto *area = m_window->findChild<MainWindowDevices *>();
    QVERIFY(area);
    // place() needs the device of card 0, and the pair needs card 1, so both must be listed, and
    // the read-back over, before the first edit.
    WAIT_COMPARE_WITH_TIMEOUT(area->currentDevices().size(), 2, 20000);
    WAIT_VERIFY_WITH_TIMEOUT(!DeviceDataAdapter::getInstance()->isReadingBack(), 20000);
    place(cabinets);
    if (!screenName.isEmpty())
        rename(screenName);
    if (brightness >= 0 || gamma >= 0) {
        m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
        m_window->rightTabWidget()->setCurrentIndex(1);
        auto *colour = m_window->findChild<ColourTab *>();
        QVERIFY(colour);
        if (brightness >= 0)
            UserDriving::typeInto(colour->colourPanel()->brightnessSpinBox(), QString::number(brightness));
        // Turns tenths into the text the field takes: 24 / 10.0 with one decimal is "2.4".
        if (gamma >= 0)
            UserDriving::typeInto(colour->colourPanel()->gammaSpinBox(), QString::number(gamma / 10.0, 'f', 1));
    }
    if (paired) {
        QStringList said;
        GraphicalHotBackup *hotBackup = nullptr;
        hotbackuppair::applyPair(m_window, &said, &hotBackup);
        if (!hotBackup)
            return;
        hotbackuppair::closeEditor(m_window, hotBackup);
    }
    // Failures inside place(), rename() and the pairing end only those helpers; this ends the row
    // before a half-made project is saved.
    if (QTest::currentTestFailed())
        return;
    // The cabinets keep their places on the canvas; the frame's offset is
    // the steps the keys made.
    QPoint offset;
    if (!frameSteps.isNull()) {
        DeviceControl *moved = moveInFrame(frameSteps);
        QVERIFY(moved);
        offset = moved->ptOffset();
        QCOMPARE(offset, frameSteps);
    }
    // The canvas as it stands before the save, and the measure for everything after it. It is
    // first held to the row in the fields the row decides itself.
    QList<Cabinet> placed = shownCabinetRecords();
    QCOMPARE(setFields(placed), setFields(cabinets));

    m_window->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    QTest::mouseClick(m_window->toolTabs()->projectPage()->saveButton(), Qt::LeftButton);
    const QString file = m_program.projectFolder() + QLatin1Char('/') + project + QStringLiteral(".srcx");
    WAIT_VERIFY(QFileInfo::exists(file));
    // A file can exist before it is completely written, so the wait for the unsaved mark to go
    // comes on top before the archive is read.
    WAIT_VERIFY(!m_window->projectArea()->hasUnsavedEdits());
    // The file keeps a rotated cabinet's corner as if it were not rotated:
    // where the row put it; the canvas shows the corner of its rotated outline.
    QList<Cabinet> asStored = placed;
    // Works on a copy, so placed keeps the corners the canvas shows for the comparison after the
    // opening. Output and card number identify a cabinet, so a row must not use the same pair
    // twice. The cabinet turned by 30 gets back its 40,30.
    for (Cabinet &c : asStored) {
        for (const Cabinet &set : cabinets) {
            if (c.angle != 0 && set.port == c.port && set.connect == c.connect) {
                c.x = set.x;
                c.y = set.y;
            }
        }
    }
    compareArchive(file, project, asStored, screenName, brightness, gamma, paired, offset);
    if (QTest::currentTestFailed())
        return;

    UserDriving::closeProject(m_window, m_program.page());
    if (QTest::currentTestFailed())
        return;
    // The card forgets the offset it was sent, so that only the file can
    // give it back (and the next project starts from none).
    SimEngine *sim = m_program.controller()->engine();
    sim->setMemory(0, 0, 0, 0, 0x02000028, QByteArray(4, '\0'));
    QVERIFY(m_window->openShow(file));
    WAIT_VERIFY_WITH_TIMEOUT(m_window->isVisible(), 20000);
    WAIT_VERIFY_WITH_TIMEOUT(!DeviceDataAdapter::getInstance()->isReadingBack(), 20000);
    // Compared with placed and not with asStored: after the opening the canvas must again show the
    // rotated outline's corner, worked out from the unrotated one in the file.
    QCOMPARE(cabinetTexts(shownCabinetRecords()), cabinetTexts(placed));
    if (!frameSteps.isNull()) {
        QVERIFY(frame());
        QCOMPARE(frame()->ptOffset(), offset);
        // Back to no offset, which the card takes too, for the next project.
        DeviceControl *back = moveInFrame(-frameSteps);
        QVERIFY(back);
        QCOMPARE(back->ptOffset(), QPoint(0, 0));
        return;
    }
    // As in the archive check, only a named screen fixes the tab's text; for an unnamed one both
    // sides come out equal.
    QCOMPARE(editor()->tabText(0).isEmpty() ? QString() : editor()->tabText(0),
             screenName.isEmpty() ? editor()->tabText(0) : screenName);
    const QString port = m_program.controller()->controller()->networkPortName();
    const QStringList pair{QStringLiteral("0/0 backed by 1/0 on %1").arg(port),
                           QStringLiteral("0/1 backed by 1/1 on %1").arg(port)};
    // Exactly the two relations, or none at all. The empty case holds only while no earlier row
    // has put a pair on the cards.
    QCOMPARE(shownRelations(), paired ? pair : QStringList());
    if (brightness >= 0 || gamma >= 0) {
        auto *colour = m_window->findChild<ColourTab *>();
        ScreenColorParamConfig *config = colour ? colour->screenColorConfig() : nullptr;
        // The conditions stand in this order so that a missing tab or configuration fails the
        // check before its entries are touched.
        QVERIFY(config && config->getColorParams().size() == 1);
        const ColorParamConfig *entry = config->getColorParams().first();
        if (brightness >= 0)
            QCOMPARE(entry->getGlobalBrightness(), brightness);
        if (gamma >= 0)
            QCOMPARE(entry->getGamma(), gamma);
    }
    // Opening a project must not itself count as an edit.
    QVERIFY(!m_window->projectArea()->hasUnsavedEdits());
}

// Writes name.bin and name.xml into a folder of their own and zips that folder as name.rcfgx. Any
// step that fails gives an empty string, which the caller checks.
QString TestProjectFieldsE2E::makePackage(const QString &name)
{
    const QString folder = m_files.filePath(name);
    QDir().mkpath(folder);
    const QByteArray data(16, '\x5a');
    // The first argument is the length of the whole block, its head plus the sixteen data bytes.
    // The block is handed on by address, so it has to live until the card file is written.
    HWBinDataBlockInfo block(HWBinDataBlockInfo::HeadSize + data.size(), HWBinDataBlockInfo::RegisterDataType,
                             0x0E000000, data.size(), 1000, data);
    ScannerCardFileManager manager;
    if (!manager.creatScannerCardFile(folder + QLatin1Char('/') + name + QStringLiteral(".bin"), {&block}))
        return QString();
    QFile xml(folder + QLatin1Char('/') + name + QStringLiteral(".xml"));
    if (!xml.open(QIODevice::WriteOnly))
        return QString();
    xml.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ParsePell>\n  <Width>128</Width>\n"
              "  <Height>128</Height>\n</ParsePell>\n");
    // Closed before packing, so that the buffered text is on disk when the folder is read.
    xml.close();
    const QString package = m_files.filePath(name + QStringLiteral(".rcfgx"));
    // The false packs only the files directly in the folder. The package itself lies beside that
    // folder, so it cannot be packed into itself.
    if (!JlCompress::compressDir(package, folder, false))
        return QString();
    return package;
}

// A cabinet type made in the library and renamed there, used by a design
// of two cabinets: the archive names the type and its maker in every
// cabinet, and the opened project gives both back.
void TestProjectFieldsE2E::cabinetTypeName()
{
    if (m_window && m_window->isVisible())
        UserDriving::closeProject(m_window, m_program.page());
    QVERIFY(m_files.isValid());
    const QString maker = QStringLiteral("Fabrik");
    const QString made = QStringLiteral("Wall");
    const QString renamed = QStringLiteral("Wall Hall 2");
    const QString package = makePackage(QStringLiteral("wall"));
    QVERIFY(!package.isEmpty());
    // This project only gives the library a window to be opened from. The design that is examined
    // is a second project, with its own number: after the six rows the names are Library7 and
    // Library8.
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Library%1").arg(++m_projects), 1, 1));
    m_window = m_program.window();

    QStringList refused;
    // Ticks the one row with this maker and name and clears all others, so that the edit button
    // acts on that type alone. The types are the children of the top-level items; a row without a
    // record is cleared too.
    auto tick = [maker](CabinetManageFrame *library, const QString &name) {
        TreeViewEx *tree = library->tree();
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j) {
                QTreeWidgetItem *row = tree->topLevelItem(i)->child(j);
                const CabinetData *record = CabinetDialogs::recordOf(tree, row);
                const bool it = record && record->getFactory() == maker && record->getCabinet() == name;
                row->setCheckState(0, it ? Qt::Checked : Qt::Unchecked);
            }
        }
    };
    UserDriving::runCabinetLibrary(m_window, [&](CabinetManageFrame *library) {
        // Runs for both dialogs, the adding and the renaming, and tells them apart by
        // isEditCabinet(). The renaming touches only the name, so maker and package stay as they
        // were added.
        library->setEditorHook([&](CabinetEditFrame *editor) {
            if (editor->isEditCabinet()) {
                editor->nameEdit()->setText(renamed);
            } else {
                editor->makerEdit()->setText(maker);
                editor->nameEdit()->setText(made);
                // Stands in for the file dialog and must be set before the browse button is
                // pressed. The package path is captured by value.
                editor->setFileChooser([package](QWidget *) { return package; });
                QTest::mouseClick(editor->browseButton(), Qt::LeftButton);
            }
            UserDriving::whenModal<CabinetEditFrame>(editor, [](CabinetEditFrame *open) { QTest::mouseClick(open->okButton(), Qt::LeftButton); });
        });
        // Answers every message box with 1, so that none blocks the run, and keeps its text. The
        // list must be empty at the end, so any message fails the test.
        CustomMegBox::setAnswerHook([&refused](const QString &, const QString &text) {
            refused << text;
            return 1;
        });
        // The order matters: the type must have been added under its first name before its row can
        // be ticked, and ticked before the edit button is pressed.
        QTest::mouseClick(library->addButton(), Qt::LeftButton);
        tick(library, made);
        QTest::mouseClick(library->editButton(), Qt::LeftButton);
        // The hook holds a reference to the local list of messages, so it is taken out before that
        // list goes out of scope.
        CustomMegBox::setAnswerHook(nullptr);
    });
    QCOMPARE(refused, QStringList());
    UserDriving::closeProject(m_window, m_program.page());

    // A new design of two cabinets of the renamed type.
    const QString project = QStringLiteral("Library%1").arg(++m_projects);
    const QString folder = m_program.home().filePath(QStringLiteral("projects"));
    bool filled = false;
    // Set up before the button that opens the form is pressed, since that press may not return
    // until the form is closed.
    UserDriving::whenModal<CreateProjectForm>(this, [&](CreateProjectForm *form) {
        QTest::mouseClick(form->modeButton(), Qt::LeftButton);
        form->nameEdit()->setText(project);
        form->pathEdit()->setText(folder);
        form->modelBox()->setCurrentText(QStringLiteral("TR61"));
        form->selectionFrame()->manufacturerBox()->setCurrentText(maker);
        form->selectionFrame()->typeBox()->setCurrentText(renamed + QStringLiteral("(128,128)"));
        // Setting a combo box that is not editable to a text it does not offer changes nothing, so
        // the choice is read back. On a mismatch the form is closed and filled stays false, which
        // makes the wait below fail instead of hanging.
        if (form->selectionFrame()->getCurrentType() != renamed + QStringLiteral("(128,128)")) {
            form->reject();
            return;
        }
        // Two columns and one row make the two cabinets that the wanted list counts on.
        form->sizeFrame()->columnBox()->setValue(2);
        form->sizeFrame()->rowBox()->setValue(1);
        form->autoLineBox()->setChecked(true);
        QTest::mouseClick(form->lineButtons().at(0), Qt::LeftButton);
        filled = true;
        QTest::mouseClick(form->acceptButton(), Qt::LeftButton);
        // A form that was not accepted is still open here; it is closed so that its modal loop
        // ends and the test can report.
        if (form->isVisible())
            form->reject();
    });
    // The button is found by the text it shows, so a program running in another language gives
    // null here.
    ToolButtonCombine *online = UserDriving::buttonWithText(m_program.page(), QStringLiteral("新建在线设计"));
    QVERIFY(online);
    QTest::mouseClick(online, Qt::LeftButton);
    WAIT_VERIFY_WITH_TIMEOUT(filled, 20000);
    m_window = m_program.window();
    WAIT_VERIFY_WITH_TIMEOUT(m_window && m_window->isVisible(), 20000);
    WAIT_VERIFY_WITH_TIMEOUT(!DeviceDataAdapter::getInstance()->isReadingBack(), 20000);
    // Reads the canvas anew on each call, once before the save and once after the opening, as
    // maker and type name for each cabinet.
    auto shownTypes = [this] {
        QStringList types;
        for (CabinetInfo *c : scene() ? scene()->getAllCabinetsInCurrScreen() : QList<CabinetInfo *>())
            types << c->getFactory() + QLatin1Char('/') + c->getCabinetName();
        return types;
    };
    const QStringList wanted{maker + QLatin1Char('/') + renamed, maker + QLatin1Char('/') + renamed};
    QCOMPARE(shownTypes(), wanted);

    m_window->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    QTest::mouseClick(m_window->toolTabs()->projectPage()->saveButton(), Qt::LeftButton);
    const QString file = folder + QLatin1Char('/') + project + QStringLiteral(".srcx");
    WAIT_VERIFY(QFileInfo::exists(file));
    WAIT_VERIFY(!m_window->projectArea()->hasUnsavedEdits());
    ProjectArchiveReader archive;
    QString error;
    QVERIFY2(archive.open(file, &error), qPrintable(error));
    // The one screen's file, named after the screen.
    QString sceneMember;
    for (const QString &member : archive.members()) {
        if (member.startsWith(QStringLiteral("SceneInfo_")))
            sceneMember = member;
    }
    StoredRecord screen;
    QVERIFY2(archive.records(sceneMember, &screen, &error), qPrintable(error));
    QStringList stored;
    for (const StoredRecord *c : screen.all(QStringLiteral("CabinetInfo")))
        stored << c->value(QStringLiteral("Factory")) + QLatin1Char('/') + c->value(QStringLiteral("Name"));
    QCOMPARE(stored, wanted);
    // The library's package of the type goes with the project, under the type's name.
    QVERIFY2(archive.hasMember(QStringLiteral("Cabinets/%1_%2_128x128.rcfgx").arg(maker, renamed)),
             qPrintable(archive.members().join(QLatin1Char(' '))));

    UserDriving::closeProject(m_window, m_program.page());
    QVERIFY(m_window->openShow(file));
    WAIT_VERIFY_WITH_TIMEOUT(m_window->isVisible(), 20000);
    WAIT_VERIFY_WITH_TIMEOUT(!DeviceDataAdapter::getInstance()->isReadingBack(), 20000);
    QCOMPARE(shownTypes(), wanted);
    QVERIFY(!m_window->projectArea()->hasUnsavedEdits());
}

// Makes a QApplication, which the widgets need. The moc include after it is required because a
// class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestProjectFieldsE2E)
#include "test_projectfields_e2e.moc"
