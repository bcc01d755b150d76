/*
 * Checks how the main window's device area keeps its device list, the drawer entries, the selected
 * port and the editor in step when devices are added, merged, removed, matched or lost. Each test
 * gets a fresh window with a device area and a recording editor, over capability files written
 * once for the whole run. Records go in either as the current list, which fills the drawer, or as
 * published devices, which take effect when a merge or a matching reads them. Message boxes, the
 * plug-in start and the matching dialog would block or leave the process, so they are answered or
 * replaced by callbacks that have to be in place before the call that needs them.
 */
#include "mainwindow/addofflinedevicesdialog.h"
#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"

#include "fakeareas.h"
#include "messageboxanswer.h"

#include "cabinetbutton.h"
#include "comboboxex.h"
#include "devicebaseinfo.h"
#include "devicecapabilitycollection.h"
#include "drawer.h"
#include "draweritemcontent.h"
#include "offlineportitem.h"
#include "programfolder.h"
#include "startup/devicesmacthing.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTableWidget>
#include <QLabel>
#include <QtTest>

#include <memory>

// The main window's device drawer, device list, offline devices, matching,
// the plug-in hand-over and the hot-backup ports, over capability files of
// test models and without a device server.
namespace {

// One row becomes one capability file in initTestCase, and the tests then refer to the model by
// its number.
struct Cap
{
    int model;
    const char *name;
    const char *send; // the sendProperty body
    bool tovel;
    bool offlineTovel;
};

// The rows differ in what the tests need: 4, 10 and 16 net ports for layouts, 4359 with no port
// counts at all, 29442 counted by coaxial outputs, 24839 without offline settings, and 4360 for
// the switch file. Model 1234 is left out on purpose of this table, so that it can serve as the
// unknown model.
const Cap kCaps[] = {
    {4355, "K4355", "<NetPortCount>4</NetPortCount>", true, true},
    {4356, "K16", "<NetPortCount>16</NetPortCount>", true, true},
    {4353, "K10", "<NetPortCount>10</NetPortCount>", true, true},
    {4359, "Bare", "", true, true},
    {29442, "WU9", "<CoaxialCount>2</CoaxialCount>", true, true},
    {24839, "NoOffline", "<NetPortCount>2</NetPortCount>", true, false},
    {4360, "QEM", "<NetPortCount>4</NetPortCount>", true, true},
};

// Keeps what the device area tells the editor, so a test can compare the calls afterwards. Nothing
// is wired or drawn.
class RecordingEditor : public FakeEditor
{
public:
    void setCurrentPort(const StructCabinet &port) override { ports << port; }
    void setPortOnEveryScreen(const StructCabinet &port) override { everyScreen << port; }
    void showDeviceControl(bool, bool) override { ++frames; }
    void unwireDevice(const QString &port, int id) override { unwired << port + QLatin1Char('/') + QString::number(id); }
    // One replacement reads as old port/id>new port/id/online state: "A1/0>P1/0/1" moves device 0
    // of A1 to device 0 of P1, which is online.
    void replaceDevice(const DeviceBaseInfo &from, const DeviceBaseInfo &to) override
    {
        replaced << from.getCommPortName() + QLatin1Char('/') + QString::number(from.getDeviceID()) + QLatin1String(">")
                        + to.getCommPortName() + QLatin1Char('/') + QString::number(to.getDeviceID())
                        + QLatin1Char('/') + QString::number(to.getDevOnlineState());
    }

    QList<StructCabinet> ports;
    QList<StructCabinet> everyScreen;
    int frames = 0;
    QStringList unwired;
    QStringList replaced;
};

// The caller owns the record. The id counts from 0 within its port, and the cascade count is 1
// unless given, which lets a test tell a count taken from the record from one made by counting
// list entries.
DeviceBaseInfo *device(int model, const QString &port, int id, int online, int cascade = 1)
{
    auto *d = new DeviceBaseInfo(model, port, qint8(id), true, 4, quint8(cascade), quint8(online));
    d->setDevModelID(model);
    return d;
}

// The drawer keeps copies of the records it is given; the caller frees them.
void showDevices(MainWindowDevices *area, const QList<DeviceBaseInfo *> &devices)
{
    // Fills the list and the drawer in one step, after which the records given can go.
    area->newCreatDeviceItemByModel(devices);
    qDeleteAll(devices);
}

// The chain position is cut to 16 bits, so 0xFFFF is the largest value and arrives unchanged; the
// rows below use it for a cabinet that is not wired.
DeviceCabinetEntry cabinet(int id, int port, int chain, int width = 128, int height = 128)
{
    DeviceCabinetEntry e;
    e.id = id;
    e.portIndex = port;
    e.chainPosition = quint16(chain);
    e.width = width;
    e.height = height;
    return e;
}

// Counts the drawer contents made while it lives: each is polished once,
// when its entry shows it.
class ContentsMade : public QObject
{
public:
    // A filter on the application sees the events of its widgets wherever they are made, so
    // contents need not be known beforehand. The destructor takes it off again, which confines the
    // count to the object's scope.
    ContentsMade() { qApp->installEventFilter(this); }
    ~ContentsMade() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish && qobject_cast<DrawerItemContent *>(watched))
            ++count;
        // False lets the event go on to its receiver, so counting does not alter how the contents
        // are shown.
        return false;
    }
    int count = 0;
};

CabinetParam card(int port, int index, int width = 128, int height = 128)
{
    CabinetParam c;
    c.portIndex = port;
    c.scannerIndex = index;
    c.width = width;
    c.height = height;
    return c;
}

} // namespace

// QTest columns and QFETCH carry values through QVariant, which needs both types declared before a
// list of them can be a column.
Q_DECLARE_METATYPE(CabinetParam)
Q_DECLARE_METATYPE(DeviceCabinetEntry)

class TestDeviceArea : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void onlineRowsAndPortPress();
    void contentByCapability_data();
    void contentByCapability();
    void drawerHeights_data();
    void drawerHeights();
    void noOutputsMessageShowsWhole_data();
    void noOutputsMessageShowsWhole();
    void portBeyondTheRowsPressesNothing();
    void removingItemsSelectsANeighbour();
    void mergeKeepsOfflineDevicesInPlace();
    void projectDevicesMakeEachEntryOnce();
    void onlineSummaryRows_data();
    void onlineSummaryRows();
    void onlineCabinetsByPortSizeAndChain_data();
    void onlineCabinetsByPortSizeAndChain();

    void offlineDevicesFromDialogRows();
    void offlinePortCounts();
    void removingTheLastDeviceResetsThePort();
    void questionsActOnlyOnYes();
    void deviceBackOnlineWhileAskedIsKept();

    void dialogCountValidation_data();
    void dialogCountValidation();
    void dialogLimitAndNames();
    void dialogOffersQemOnlyWhenAllowed();
    void qemSwitchReadUpToItsBound_data();
    void qemSwitchReadUpToItsBound();

    void descriptorText();
    void handOverChecksSupportAndWritesTheIni();
    void gearHandsOverItsOwnDevice();
    void hotBackupPorts();

    void matchingPolicy_data();
    void matchingPolicy();
    void matchingThreePlannedToACascadeOfTwo();
    void serverLostWhileMatchingChangesNothing();
    void serverLostWhileAskedToMatchOpensNoDialog();

private:
    // The index is the place in the drawer, which can differ from the place in the device list, as
    // gearHandsOverItsOwnDevice shows. It has to be within range.
    DrawerItem *item(int index) const { return m_window->deviceDrawer()->drawerItemList().at(index); }
    int itemCount() const { return m_window->deviceDrawer()->drawerItemList().size(); }

    // Serves twice: as the folder of capability files and as the program folder where the switch
    // file is looked for.
    QTemporaryDir m_caps;
    QTemporaryDir m_home;
    std::unique_ptr<MainWindow> m_window;
    // Belongs to the window's setup of the current test. It is made in init and set to null in
    // cleanup once the window is gone, without a delete of its own.
    MainWindowDevices *m_devices = nullptr;
    // A member rather than a local, so that it is still there while the window, which holds its
    // address, is being destroyed.
    RecordingEditor m_editor;
};

void TestDeviceArea::initTestCase()
{
    QVERIFY(m_caps.isValid() && m_home.isValid());
    // The settings and data paths are pointed into a temporary home before anything asks for them,
    // so the hand-over's ini file does not land in the user's own folders.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("config"))));
    for (const Cap &cap : kCaps) {
        QFile f(m_caps.filePath(QStringLiteral("m%1.xml").arg(cap.model)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Port counts go in as the body of sendProperty. An empty body gives a model that is known
        // but whose outputs are not described, which is a different case from a model without a
        // file.
        f.write("<DeviceCapability>\n  <Name>" + QByteArray(cap.name) + "</Name>\n  <ModelID>"
                + QByteArray::number(cap.model) + "</ModelID>\n  <DeviceType>0</DeviceType>\n  <IsSupportTovel>"
                + (cap.tovel ? "true" : "false") + "</IsSupportTovel>\n  <IsSupportOfflineTovel>"
                + (cap.offlineTovel ? "true" : "false") + "</IsSupportOfflineTovel>\n  <sendProperty>"
                + QByteArray(cap.send) + "</sendProperty>\n</DeviceCapability>\n");
    }
    // The collection is one shared instance that reads this folder, so the files have to be
    // complete first. It stays for the whole run and is released in cleanupTestCase.
    QVERIFY(DeviceCapabilityCollection::createInstance(m_caps.path()));
    // The maker's switch file is read from the program folder.
    Startup::setProgramFolder(m_caps.path());
}

void TestDeviceArea::cleanupTestCase()
{
    DeviceCapabilityCollection::deleteInstance();
}

void TestDeviceArea::init()
{
    // The recorder is shared by the tests, so it is emptied before the new window can report to
    // it.
    m_editor = RecordingEditor();
    m_window.reset(new MainWindow(nullptr));
    m_devices = new MainWindowDevices(m_window.get(), nullptr, nullptr);
    // The window gets both areas before a test touches it, since the device area reports port
    // changes and replacements to the editor through it.
    m_window->setDeviceArea(m_devices);
    m_window->setEditorArea(&m_editor);
}

void TestDeviceArea::cleanup()
{
    m_window.reset();
    m_devices = nullptr;
}

void TestDeviceArea::onlineRowsAndPortPress()
{
    m_window->setUiVisible(true);
    showDevices(m_devices, {device(4355, QStringLiteral("COM1"), 2, 1)});
    QCOMPARE(itemCount(), 1);
    // The name shows the id counted from 1, so id 2 reads "-3". Ports follow the same habit: the
    // rows' portIndex runs from 1 to 4, while the port id used below runs from 0 to 3.
    QCOMPARE(item(0)->getDeviceName(), QStringLiteral("K4355-3"));
    QVERIFY(item(0)->getBOnline());
    auto *rows = qobject_cast<DrawerItemContent *>(item(0)->getItem());
    QVERIFY(rows);
    QCOMPARE(rows->lsRowLineItems().size(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(rows->lsRowLineItems().at(i)->portIndex(), i + 1);

    // The third row has portIndex 3 and port id 2. The press has to reach the current port, the
    // remembered index and the editor alike, and leave the other row unpressed.
    QTest::mouseClick(rows->lsRowLineItems().at(2)->portButton(), Qt::LeftButton);
    QCOMPARE(m_devices->currentPort().portId, 2);
    QCOMPARE(m_devices->lastPortIndex(), 2);
    QCOMPARE(m_devices->currentPort().commPortName, QStringLiteral("COM1"));
    QCOMPARE(m_devices->currentPort().deviceId, 2);
    QCOMPARE(m_editor.ports.last().portId, 2);
    QVERIFY(rows->lsRowLineItems().at(2)->bPressed());
    QVERIFY(!rows->lsRowLineItems().at(0)->bPressed());
}

// Two different lacks are kept apart: 4359 has a capability file without counts and gets a content
// widget with no ports, while 1234 has no file and gets an entry without any content.
void TestDeviceArea::contentByCapability_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("hasContent");
    QTest::addColumn<int>("ports");
    QTest::newRow("net 4, online rows") << 4355 << true << true << 4;
    QTest::newRow("net 4, offline grid") << 4355 << false << true << 4;
    QTest::newRow("no counts, no rows") << 4359 << true << true << 0;
    QTest::newRow("unknown model, no content") << 1234 << true << false << 0;
}

void TestDeviceArea::contentByCapability()
{
    QFETCH(int, model);
    QFETCH(bool, online);
    QFETCH(bool, hasContent);
    QFETCH(int, ports);
    // The window's mode chooses the kind of content, so it is set before the entry is made: rows
    // when online, a grid when offline.
    m_window->setUiVisible(online);
    showDevices(m_devices, {device(model, QStringLiteral("COM1"), 0, online ? 1 : 0)});
    QWidget *content = item(0)->getItem();
    QCOMPARE(content != nullptr, hasContent);
    if (!content)
        return;
    if (online)
        QCOMPARE(qobject_cast<DrawerItemContent *>(content)->lsRowLineItems().size(), ports);
    else
        QCOMPARE(qobject_cast<OfflinePortItemContentFrame *>(content)->lsOfflinePortItems().size(), ports);
    // Without ports, the message that names the model stands in their place.
    auto *hint = content->findChild<QLabel *>(QStringLiteral("noOutputsLabel"));
    // The label appears exactly when there are no ports. It gives the model as four hex digits, so
    // 4359 has to show as 0x1107.
    QCOMPARE(hint != nullptr, ports == 0);
    if (hint)
        QVERIFY2(hint->text().contains(QStringLiteral("0x%1").arg(model, 4, 16, QLatin1Char('0'))),
                 qPrintable(hint->text()));
}

void TestDeviceArea::drawerHeights_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("height");
    // Offline: ten ports make three grid rows; online at most four rows.
    QTest::newRow("offline, 10 ports, 2 items") << false << 4353 << 2 << 3 * 58 + 2 * 52 + 12;
    // Three items at 58 and four rows at 74 make 470: the 16 ports do not stretch the drawer
    // beyond four rows. The offline row above comes to 290 from three grid rows, two items and 12
    // more.
    QTest::newRow("online, 16 ports, 3 items") << true << 4356 << 3 << 3 * 58 + 4 * 74;
    QTest::newRow("online, ports not described, 3 items") << true << 4359 << 3 << 3 * 58;
}

void TestDeviceArea::drawerHeights()
{
    QFETCH(bool, online);
    QFETCH(int, model);
    QFETCH(int, items);
    QFETCH(int, height);
    m_window->setUiVisible(online);
    QList<DeviceBaseInfo *> devices;
    for (int i = 0; i < items; ++i)
        devices << device(model, QStringLiteral("A1"), i, online ? 1 : 0);
    // Several ids on one port give several drawer items, and the height is worked out for the
    // whole drawer and not for one item.
    m_devices->newCreatDeviceItemByModel(devices);
    qDeleteAll(devices);
    // A model without described ports shows why, and has room for it.
    if (auto *hint = m_window->deviceDrawer()->findChild<QLabel *>(QStringLiteral("noOutputsLabel"))) {
        // The message's height depends on how its text wraps at the present width, so a fixed
        // number cannot be expected. The row's height serves as the lower bound, with the wrapped
        // text added.
        QVERIFY(m_window->deviceDrawer()->height() >= height + hint->heightForWidth(hint->width()));
        return;
    }
    QCOMPARE(m_window->deviceDrawer()->height(), height);
    // The one offline row uses model 4353, hence the ten ports: a height for three rows would also
    // fit 9, 11 or 12 items.
    if (!online)
        QCOMPARE(qobject_cast<OfflinePortItemContentFrame *>(item(0)->getItem())->lsOfflinePortItems().size(), 10);
}

void TestDeviceArea::noOutputsMessageShowsWhole_data()
{
    QTest::addColumn<bool>("online");
    QTest::newRow("online rows") << true;
    QTest::newRow("offline grid") << false;
}

// The message lies whole inside the drawer item's visible area, in both
// modes: the offline grid comes sized for its ports and with margins.
void TestDeviceArea::noOutputsMessageShowsWhole()
{
    QFETCH(bool, online);
    m_window->setUiVisible(online);
    // The window is really shown at a fixed size, because positions and visibility mean little
    // before the layouts have run.
    m_window->resize(1600, 900);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    showDevices(m_devices, {device(4359, QStringLiteral("A1"), 0, online ? 1 : 0)});
    QWidget *content = item(0)->getItem();
    QVERIFY(content);
    auto *hint = content->findChild<QLabel *>(QStringLiteral("noOutputsLabel"));
    QVERIFY(hint);
    // The content's parent is the area that clips it, so being inside the content alone would not
    // prove that the message can be seen.
    QWidget *viewport = content->parentWidget();
    QVERIFY(viewport);
    QTRY_VERIFY(hint->isVisible());
    // The label's corner is mapped into the viewport's coordinates, which takes in the margins and
    // any scroll offset of the widgets between them. The same is done for the drawer below.
    const QRect shown(hint->mapTo(viewport, QPoint(0, 0)), hint->size());
    QVERIFY2(viewport->rect().contains(shown),
             qPrintable(QStringLiteral("message at %1,%2 %3x%4 in a viewport of %5x%6")
                            .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())
                            .arg(viewport->width()).arg(viewport->height())));
    QWidget *drawer = m_window->deviceDrawer();
    const QRect inDrawer(hint->mapTo(drawer, QPoint(0, 0)), hint->size());
    QVERIFY2(drawer->rect().contains(inDrawer),
             qPrintable(QStringLiteral("message at %1,%2 %3x%4 in a drawer of %5x%6")
                            .arg(inDrawer.x()).arg(inDrawer.y()).arg(inDrawer.width()).arg(inDrawer.height())
                            .arg(drawer->width()).arg(drawer->height())));
    // A label can lie inside both areas and still cut its own text, so its height is compared with
    // what the text needs at this width.
    QVERIFY2(hint->height() >= hint->heightForWidth(hint->width()),
             qPrintable(QStringLiteral("%1 px high, its text needs %2").arg(hint->height())
                            .arg(hint->heightForWidth(hint->width()))));
}

void TestDeviceArea::portBeyondTheRowsPressesNothing()
{
    m_window->setUiVisible(true);
    showDevices(m_devices, {device(4355, QStringLiteral("COM1"), 0, 1)});
    // The counts are taken after the entries are made, so whatever the editor was told while the
    // drawer was filled does not enter the comparison.
    const int frames = m_editor.frames;
    const int presses = m_editor.ports.size();
    // Ports run from 0 to 3, so 4 is the first one past the end, and -1 is no item. Both have to
    // be turned away before the editor hears of them; port 3 afterwards shows that the last valid
    // one still works.
    m_devices->setFirtPortSeclected(0, 4);
    m_devices->setFirtPortSeclected(-1, 0);
    QCOMPARE(m_editor.frames, frames);
    QCOMPARE(m_editor.ports.size(), presses);
    m_devices->setFirtPortSeclected(0, 3);
    QCOMPARE(m_editor.frames, frames + 1);
    QCOMPARE(m_devices->currentPort().portId, 3);
}

void TestDeviceArea::removingItemsSelectsANeighbour()
{
    // Calling this again starts afresh: after the first removal the list holds A2 and A3, and the
    // second call has to bring A1 back to the front.
    const auto three = [this] {
        showDevices(m_devices, {device(4355, QStringLiteral("A1"), 0, 0), device(4355, QStringLiteral("A2"), 0, 0),
                                              device(4355, QStringLiteral("A3"), 0, 0)});
    };
    three();
    // A newly filled drawer selects its last entry, here index 2. Removing index 0 moves the
    // selection to 1, the new last entry; removing index 1 from a fresh three moves it to 0.
    QCOMPARE(m_window->deviceDrawer()->getSelectItem(), 2);
    m_devices->removeOfflineDrawItem(item(0));
    QCOMPARE(itemCount(), 2);
    QCOMPARE(m_window->deviceDrawer()->getSelectItem(), 1);
    // The device list shrinks with the drawer. Were it left at three, the two would no longer
    // describe the same devices.
    QCOMPARE(m_devices->currentDevices().size(), 2);

    three();
    m_devices->removeOfflineDrawItem(item(1));
    QCOMPARE(m_window->deviceDrawer()->getSelectItem(), 0);
    QCOMPARE(item(0)->getDevicePortName(), QStringLiteral("A1"));
}

void TestDeviceArea::mergeKeepsOfflineDevicesInPlace()
{
    m_window->setUiVisible(true);
    // The list starts with COM1 offline and COM2 online, and the published devices are COM1 and
    // COM3. The merge thus meets a device that returns, one that has gone and one that is new.
    showDevices(m_devices, {device(4355, QStringLiteral("COM1"), 0, 0), device(4355, QStringLiteral("COM2"), 0, 1)});
    std::unique_ptr<DeviceBaseInfo> back(device(4355, QStringLiteral("COM1"), 0, 1));
    std::unique_ptr<DeviceBaseInfo> fresh(device(4355, QStringLiteral("COM3"), 0, 1));
    m_devices->setPublishedDevices({back.get(), fresh.get()});
    // Publishing alone changes no entry; this call does the merge. COM1 turns online in its place,
    // COM2 stays in its place but goes offline, and COM3 is added at the end and becomes the
    // selected one.
    m_devices->updateFromPublishedDevices();
    QCOMPARE(itemCount(), 3);
    QCOMPARE(item(0)->getDevicePortName(), QStringLiteral("COM1"));
    QVERIFY(item(0)->getBOnline());
    QCOMPARE(item(1)->getDevicePortName(), QStringLiteral("COM2"));
    QVERIFY(!item(1)->getBOnline());
    QCOMPARE(item(2)->getDevicePortName(), QStringLiteral("COM3"));
    QVERIFY(item(2)->getBOnline());
    QCOMPARE(m_window->deviceDrawer()->getSelectItem(), 2);
}

// An opened project's devices in a drawer that lists them already: every
// entry gets its ports once, not once for each device of the list.
void TestDeviceArea::projectDevicesMakeEachEntryOnce()
{
    m_window->setUiVisible(true);
    const QList<DeviceBaseInfo *> devices{device(4355, QStringLiteral("COM1"), 0, 1),
                                          device(4355, QStringLiteral("COM1"), 1, 1),
                                          device(4355, QStringLiteral("COM2"), 0, 1)};
    m_devices->newCreatDeviceItemByModel(devices);
    QCOMPARE(itemCount(), 3);
    // Counting starts after the first fill, so the three contents made there are left out and the
    // number belongs to the update alone.
    ContentsMade made;
    m_devices->updateDeviceInfoFromProject(true, devices);
    qDeleteAll(devices);
    QCOMPARE(itemCount(), 3);
    // Three entries, one content each. Making them anew for each device of the list would give 3 x
    // 3 = 9.
    QCOMPARE(made.count, 3);
    for (int i = 0; i < itemCount(); ++i) {
        auto *rows = qobject_cast<DrawerItemContent *>(item(i)->getItem());
        QVERIFY(rows);
        QCOMPARE(rows->lsRowLineItems().size(), 4);
    }
}

void TestDeviceArea::onlineSummaryRows_data()
{
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<int>("rows");
    // Neighbouring records of one port fold into one row, but a port that comes back after another
    // starts a new row: COM1 COM1 COM2 gives 2, COM1 COM2 COM1 gives 3.
    QTest::newRow("COM1 COM1 COM2") << QStringList{"COM1", "COM1", "COM2"} << 2;
    QTest::newRow("COM1 COM2 COM1") << QStringList{"COM1", "COM2", "COM1"} << 3;
}

void TestDeviceArea::onlineSummaryRows()
{
    QFETCH(QStringList, ports);
    QFETCH(int, rows);
    QList<DeviceBaseInfo *> published;
    for (const QString &port : ports)
        published << device(4355, port, 0, 1, 2);
    m_devices->setPublishedDevices(published);
    // The records are freed before the summary is read, so the area has to work on copies of its
    // own.
    qDeleteAll(published);
    const QList<StructMacthingDeviceInfo> summary = m_devices->getOnlineDevInfo();
    QCOMPARE(summary.size(), rows);
    QCOMPARE(summary.first().strDevName, QStringLiteral("K4355"));
    // The count is the cascade given to each record, 2, and not the number of records folded: in
    // the second data row the first COM1 stands alone and still reports 2.
    QCOMPARE(summary.first().nCount, 2);
    QCOMPARE(m_devices->getAllDevicesStatus(), 3);
}

void TestDeviceArea::onlineCabinetsByPortSizeAndChain_data()
{
    QTest::addColumn<QList<CabinetParam>>("cards");
    QTest::addColumn<QList<DeviceCabinetEntry>>("cabinets");
    QTest::addColumn<QList<int>>("online");
    // Three cards light the three cabinets that come first in the chain, and position 3 stays
    // dark. The cabinets are listed out of order, while the expected ids are not, so the result
    // cannot simply follow the input.
    QTest::newRow("four cabinets, three cards")
        << QList<CabinetParam>{card(0, 0), card(0, 1), card(0, 2)}
        << QList<DeviceCabinetEntry>{cabinet(13, 0, 3), cabinet(10, 0, 0), cabinet(12, 0, 2), cabinet(11, 0, 1)}
        << QList<int>{10, 11, 12};
    // The lone card is 256 wide, so it passes over the 128 wide cabinet at position 0 and lights
    // the one at position 1.
    QTest::newRow("size decides, not the chain")
        << QList<CabinetParam>{card(0, 0, 256, 128)}
        << QList<DeviceCabinetEntry>{cabinet(1, 0, 0), cabinet(2, 0, 1, 256, 128)} << QList<int>{2};
    QTest::newRow("a card of port 1 is not port 0's")
        << QList<CabinetParam>{card(1, 0)} << QList<DeviceCabinetEntry>{cabinet(1, 0, 0)} << QList<int>{};
    // Position 0xFFFF marks a cabinet outside the chain. It takes no card, so one of the two cards
    // is left over without lighting it.
    QTest::newRow("unwired cabinet stays offline")
        << QList<CabinetParam>{card(0, 0), card(0, 1)}
        << QList<DeviceCabinetEntry>{cabinet(1, 0, 0xFFFF), cabinet(2, 0, 0)} << QList<int>{2};
    // Two equal readings of card 4 count once, so one cabinet is lit. The card's own index does
    // not pick the position either: card 4 lights position 0.
    QTest::newRow("a card read twice is one card")
        << QList<CabinetParam>{card(0, 4), card(0, 4)}
        << QList<DeviceCabinetEntry>{cabinet(1, 0, 0), cabinet(2, 0, 1)} << QList<int>{1};
    // Position 3 comes before 5, so cabinet 2 is lit although it is listed second and the card's
    // index is 9.
    QTest::newRow("the card goes to the first in the chain")
        << QList<CabinetParam>{card(2, 9, 64, 64)}
        << QList<DeviceCabinetEntry>{cabinet(1, 2, 5, 64, 64), cabinet(2, 2, 3, 64, 64)} << QList<int>{2};
    QTest::newRow("a card of no port lights none")
        << QList<CabinetParam>{card(-1, 0)} << QList<DeviceCabinetEntry>{cabinet(1, -1, 0)} << QList<int>{};
    // A screen of 10,000 cabinets on 16 ports, every card answering, one
    // port's cards of another size.
    QList<CabinetParam> cards;
    // Each of the 16 ports gets 10000 / 16 = 625 cabinets. On port 7 the cards are 256 wide and
    // the cabinets 128, so those 625 stay dark and 9375 ids are expected.
    QList<DeviceCabinetEntry> cabinets;
    QList<int> online;
    for (int i = 0; i < 10000; ++i) {
        const int port = i % 16;
        const int side = port == 7 ? 256 : 128;
        cards << card(port, i / 16, side, side);
        cabinets << cabinet(i, port, quint16(i / 16));
        if (port != 7)
            online << i;
    }
    QTest::newRow("10,000 cabinets") << cards << cabinets << online;
}

void TestDeviceArea::onlineCabinetsByPortSizeAndChain()
{
    QFETCH(QList<CabinetParam>, cards);
    QFETCH(QList<DeviceCabinetEntry>, cabinets);
    QFETCH(QList<int>, online);
    // The function takes the cards grouped by port, while the rows list them flat to stay
    // readable. Grouping keeps the order and the duplicates within a port.
    QMap<int, QList<CabinetParam>> byPort;
    for (const CabinetParam &c : cards)
        byPort[c.portIndex] << c;
    QCOMPARE(MainWindowDevices::onlineCabinets(byPort, cabinets), online);
}

void TestDeviceArea::offlineDevicesFromDialogRows()
{
    showDevices(m_devices, {device(4355, QStringLiteral("A1"), 0, 0), device(4355, QStringLiteral("A3"), 0, 0),
                                          device(4355, QStringLiteral("127.0.0.2:5200"), 0, 1)});
    // Taken from the offline names A1 and A3. The gap at 2 does not matter, and the online
    // device's port name does not count.
    QCOMPARE(m_devices->largestOfflinePortNumber(), 3);
    // A row holds port, name, model and count as text, in the order the dialog gives them. A count
    // of 3 becomes three records on A4 with ids 0 to 2, which brings the list from 3 to 6.
    m_devices->addOfflineDevice({{QStringLiteral("A4"), QStringLiteral("K4355"), QStringLiteral("4355"), QStringLiteral("3")}});
    QCOMPARE(itemCount(), 6);
    for (int i = 0; i < 3; ++i) {
        const DeviceBaseInfo *d = m_devices->currentDevices().at(3 + i);
        QCOMPARE(d->getCommPortName(), QStringLiteral("A4"));
        QCOMPARE(int(d->getDeviceID()), i);
        QCOMPARE(int(d->getDevOnlineState()), 0);
        QCOMPARE(int(d->getPortCount()), 4);
        // Each planned record carries a connect count of 1, even though three of them share the
        // port.
        QCOMPARE(int(d->getDevConnectCount()), 1);
        QCOMPARE(d->getDeviceName(), QStringLiteral("K4355"));
    }
    QCOMPARE(m_window->deviceDrawer()->getSelectItem(), 5);
}

void TestDeviceArea::offlinePortCounts()
{
    std::unique_ptr<DeviceBaseInfo> bare(m_devices->creatDeviceInfoByModelID(4359));
    QVERIFY(bare);
    // 255 stands for a port count that the capability file does not give. A model without a file
    // gives no record at all, so the result has to be checked for null.
    QCOMPARE(int(bare->getPortCount()), 255);
    QCOMPARE(bare->getCommPortName(), QStringLiteral("A1"));
    QVERIFY(!m_devices->creatDeviceInfoByModelID(1234));

    // A second WU9 takes the port count of the first one listed.
    std::unique_ptr<DeviceBaseInfo> first(m_devices->creatDeviceInfoByModelID(29442));
    // The coaxial count supplies the 2 here, as long as no device of this model is listed.
    QCOMPARE(int(first->getPortCount()), 2);
    DeviceBaseInfo listed(*first);
    // The listed count is made to differ from the capability's. The second device then shows 1, so
    // the value came from the list and not from the file.
    listed.setPortCount(1);
    m_devices->resetCurDeviceList({&listed});
    std::unique_ptr<DeviceBaseInfo> second(m_devices->creatDeviceInfoByInfo(29442, QStringLiteral("A2"), 0, 0));
    QCOMPARE(int(second->getPortCount()), 1);
}

void TestDeviceArea::removingTheLastDeviceResetsThePort()
{
    showDevices(m_devices, {device(4355, QStringLiteral("A1"), 0, 0)});
    m_devices->removeOneDevice(item(0));
    QCOMPARE(itemCount(), 0);
    QVERIFY(m_devices->currentDevices().isEmpty());
    // Removing the device also takes its wiring out of the editor, named by port and id so that
    // other devices of that port would be untouched.
    QCOMPARE(m_editor.unwired, QStringList{QStringLiteral("A1/0")});
    // With no device left there is no port to wire to, so the screens are told once of a port
    // whose device and port ids are -1.
    QCOMPARE(m_editor.everyScreen.size(), 1);
    QCOMPARE(m_editor.everyScreen.first().deviceId, -1);
    QCOMPARE(m_editor.everyScreen.first().portId, -1);
}

void TestDeviceArea::questionsActOnlyOnYes()
{
    // Only online devices: nothing asked, nothing removed, and the status
    // bar says why; an empty drawer the same.
    for (bool empty : {true, false}) {
        if (!empty)
            showDevices(m_devices, {device(4355, QStringLiteral("COM1"), 0, 1)});
        // The status text is cleared first, so a message left from the first round cannot pass for
        // the second round's.
        m_window->setStatusBarMsg(QString(), false);
        AnswerEveryBox boxes;
        QTest::mouseClick(m_window->clearDevicesButton(), Qt::LeftButton);
        QVERIFY(boxes.texts.isEmpty());
        QCOMPARE(itemCount(), empty ? 0 : 1);
        QCOMPARE(m_window->statusLabel()->text(), QStringLiteral("没有可删除的离线设备：在线设备在连接期间保留在列表中"));
    }

    showDevices(m_devices, {device(4355, QStringLiteral("COM1"), 0, 1), device(4355, QStringLiteral("A1"), 0, 0),
                                          device(4355, QStringLiteral("A2"), 0, 0)});
    MessageBoxAnswer answer;
    // Closing the box counts as a refusal, just as Cancel does below. Each answer has to be queued
    // before the call, because the call does not return until its box is answered.
    answer.answerNext(MessageBoxAnswer::Action::Close);
    m_devices->slot_clearOfflineDevices();
    QCOMPARE(itemCount(), 3);
    QCOMPARE(answer.texts.last(), QStringLiteral("是否要删除所有离线设备？"));
    answer.answerNext(MessageBoxAnswer::Action::Cancel);
    m_devices->on_deleteDeviceItem(item(1));
    QCOMPARE(itemCount(), 3);
    answer.answerNext(MessageBoxAnswer::Action::Ok);
    m_devices->on_deleteDeviceItem(item(1));
    QCOMPARE(itemCount(), 2);
    QCOMPARE(answer.texts.last(), QStringLiteral("是否要删除离线设备？"));
    // A1 is gone by now, so the clearing takes A2, and COM1 stays because it is online.
    answer.answerNext(MessageBoxAnswer::Action::Ok);
    m_devices->slot_clearOfflineDevices();
    QCOMPARE(itemCount(), 1);
    QCOMPARE(item(0)->getDevicePortName(), QStringLiteral("COM1"));
}

// The question's box runs its own event loop: the reply of a reconnect that
// comes while it is up brings the asked-for device back online, and "是"
// then leaves it in the list.
void TestDeviceArea::deviceBackOnlineWhileAskedIsKept()
{
    m_window->setUiVisible(true);
    showDevices(m_devices, {device(4355, QStringLiteral("COM1"), 0, 0), device(4355, QStringLiteral("A1"), 0, 0)});
    std::unique_ptr<DeviceBaseInfo> back(device(4355, QStringLiteral("COM1"), 0, 1));
    // The reply is made ready but not merged, so the entry is still offline when its deletion is
    // asked for.
    m_devices->setPublishedDevices({back.get()});
    QVERIFY(!item(0)->getBOnline());
    m_window->setStatusBarMsg(QString(), false);

    QStringList asked;
    // The deletion call blocks while its box is up, so the rest of the scene has to be played from
    // a timer inside the box's own event loop. It polls until the box is visible.
    QTimer late;
    late.setInterval(5);
    connect(&late, &QTimer::timeout, &late, [&] {
        auto *box = qobject_cast<CustomMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Stopped before the click, since the merge and the click must happen once. The merge
        // comes first: the device has to be online at the moment the answer arrives.
        late.stop();
        asked << box->text();
        m_devices->updateFromPublishedDevices();
        QTest::mouseClick(box->okButton(), Qt::LeftButton);
    });
    late.start();
    m_devices->on_deleteDeviceItem(item(0));
    QCOMPARE(asked, QStringList{QStringLiteral("是否要删除离线设备？")});
    QCOMPARE(itemCount(), 2);
    QCOMPARE(m_devices->currentDevices().size(), 2);
    QCOMPARE(item(0)->getDevicePortName(), QStringLiteral("COM1"));
    QVERIFY(item(0)->getBOnline());
    // The editor heard nothing, so the cabinets keep their wiring to the device that came back.
    // The state is thus judged after the answer and not when the question was put.
    QVERIFY(m_editor.unwired.isEmpty());
    QCOMPARE(m_window->statusLabel()->text(), QStringLiteral("设备已重新上线，未删除：在线设备在连接期间保留在列表中"));

    // Still offline when the answer comes: removed as asked.
    MessageBoxAnswer answer;
    answer.answerNext(MessageBoxAnswer::Action::Ok);
    m_devices->on_deleteDeviceItem(item(1));
    QCOMPARE(itemCount(), 1);
    QCOMPARE(m_editor.unwired, QStringList{QStringLiteral("A1/0")});
}

void TestDeviceArea::dialogCountValidation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("1") << "1" << "";
    QTest::newRow("20") << "20" << "";
    // Leading zeros are accepted and the text stays as typed, without being rewritten to 7.
    QTest::newRow("007") << "007" << "";
    QTest::newRow("0") << "0" << "只能输入数字!";
    QTest::newRow("-1") << "-1" << "只能输入数字!";
    QTest::newRow("2a") << "2a" << "只能输入数字!";
    QTest::newRow("empty") << "" << "只能输入数字!";
    QTest::newRow("21") << "21" << "设备级联个数不能超过20!";
    // Too long for a signed 64-bit integer, yet still digits: it has to be reported as too many
    // devices and not as something that is no number.
    QTest::newRow("twenty digits") << "12345678901234567890" << "设备级联个数不能超过20!";
}

void TestDeviceArea::dialogCountValidation()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    AddOffLineDevicesDialog dialog;
    QTableWidget *table = dialog.availableTable();
    QVERIFY(table->rowCount() > 0);
    dialog.on_cellDoubleClicked(0, 1);
    MessageBoxAnswer answer;
    // The warning comes up from within setText, so its answer has to be waiting already. For valid
    // text none is queued, and an empty list of texts shows that no box came.
    if (!message.isEmpty())
        answer.answerNext(MessageBoxAnswer::Action::Ok);
    table->item(0, 1)->setText(text);
    if (message.isEmpty()) {
        QCOMPARE(table->item(0, 1)->text(), text);
        QVERIFY(answer.texts.isEmpty());
    } else {
        QCOMPARE(answer.texts, QStringList{message});
        // A refused entry goes back to "1", so the table does not keep a count that accept would
        // later have to read.
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("1"));
    }
}

void TestDeviceArea::dialogLimitAndNames()
{
    // The index is static and holds the last number used, so the first device added becomes A4. It
    // is set here because earlier dialogs may have left another value.
    AddOffLineDevicesDialog::setComNameIndex(3);
    AddOffLineDevicesDialog dialog;
    // The 190 devices already in the project count towards the limit together with the rows chosen
    // here.
    dialog.setCurDevicesCount(190);
    QTableWidget *available = dialog.availableTable();
    // The preferred models come first.
    QCOMPARE(available->item(0, 0)->data(AddOffLineDevicesDialog::ModelRole).toInt(), 4355);
    QCOMPARE(available->item(1, 0)->data(AddOffLineDevicesDialog::ModelRole).toInt(), 4353);
    available->item(0, 1)->setText(QStringLiteral("5"));
    // Adding and removing work on the selected row. Adding does not use up the available row, so
    // two calls give two entries, each with a port name of its own.
    available->selectRow(0);
    dialog.on_addDevice();
    dialog.on_addDevice();
    QTableWidget *selected = dialog.selectedTable();
    QCOMPARE(selected->rowCount(), 2);
    QCOMPARE(selected->item(0, 0)->text(), QStringLiteral("A4"));
    QCOMPARE(selected->item(1, 0)->text(), QStringLiteral("A5"));
    // Port, name, model and count: the same order that addOfflineDevice reads.
    QCOMPARE(dialog.getRowLineData(0),
             (QStringList{QStringLiteral("A4"), QStringLiteral("K4355"), QStringLiteral("4355"), QStringLiteral("5")}));
    selected->selectRow(1);
    dialog.on_removeDevice();
    available->item(0, 1)->setText(QStringLiteral("6"));
    available->selectRow(0);
    dialog.on_addDevice();
    // The removed A5 is not handed out again; numbers go on upwards within the dialog, so a name
    // seen before does not come to mean another device.
    QCOMPARE(selected->item(1, 0)->text(), QStringLiteral("A6"));

    // 190 + 5 + 6 is over the limit.
    MessageBoxAnswer answer;
    answer.answerNext(MessageBoxAnswer::Action::Ok);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.accept();
    QCOMPARE(answer.texts, QStringList{QStringLiteral("设备数目不能超过200个！")});
    QCOMPARE(accepted.size(), 0);
    // One device fewer makes 190 + 5 + 5 = 200, which is accepted, so the limit itself is still
    // allowed. The dialog stayed usable after the refusal.
    selected->item(1, 2)->setText(QStringLiteral("5"));
    dialog.accept();
    QCOMPARE(accepted.size(), 1);
}

void TestDeviceArea::dialogOffersQemOnlyWhenAllowed()
{
    // A new dialog is made on each call, so the table is filled anew and can reflect a switch file
    // written in between.
    const auto offered = [] {
        AddOffLineDevicesDialog dialog;
        for (int row = 0; row < dialog.availableTable()->rowCount(); ++row) {
            if (dialog.availableTable()->item(row, 0)->data(AddOffLineDevicesDialog::ModelRole).toInt() == 4360)
                return true;
        }
        return false;
    };
    QVERIFY(!offered());
    {
        // The settings object lives in its own block because QSettings writes its file at the
        // latest when destroyed, and the next dialog has to find the file on disk.
        QSettings ini(m_caps.filePath(QStringLiteral("ManufactureSupport.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("IsSupportQEM"), true);
    }
    QVERIFY(offered());
    // The folder is shared by the whole run, so the file goes, and later dialogs find the switch
    // absent again.
    QFile::remove(m_caps.filePath(QStringLiteral("ManufactureSupport.ini")));
}

void TestDeviceArea::qemSwitchReadUpToItsBound_data()
{
    QTest::addColumn<int>("size");
    // The maker's switch file holds at most 64 KiB.
    QTest::newRow("at its bound") << 64 * 1024;
    QTest::newRow("one byte past") << 64 * 1024 + 1;
}

// A switch file of exactly the bound is read; one byte more is refused for
// its size and leaves the switch off.
void TestDeviceArea::qemSwitchReadUpToItsBound()
{
    QFETCH(int, size);
    const bool within = size <= 64 * 1024;
    // The switch, then a comment to the size.
    QByteArray text = "[General]\nIsSupportQEM=true\n;";
    // The text so far has 29 bytes, so the bound of 65536 takes 65506 filler bytes and a line end.
    // Both sizes have the switch itself at the start and differ only in filler.
    text += QByteArray(size - text.size() - 1, 'x') + '\n';
    const QString path = m_caps.filePath(QStringLiteral("ManufactureSupport.ini"));
    {
        // Closing the file at the end of the block flushes it, so the dialog meets the full size.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(text), qint64(size));
    }
    // Registered before the dialog reads the file. QTest also fails the test if the announced
    // warning does not come, so the refusal has to name the file and the bound.
    if (!within)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("ManufactureSupport.ini.* %1 ").arg(64 * 1024)));
    bool offered = false;
    {
        AddOffLineDevicesDialog dialog;
        for (int row = 0; row < dialog.availableTable()->rowCount(); ++row) {
            if (dialog.availableTable()->item(row, 0)->data(AddOffLineDevicesDialog::ModelRole).toInt() == 4360)
                offered = true;
        }
    }
    // Removed before the comparison, which returns from the function when it fails and would
    // otherwise leave the file to the next row.
    QFile::remove(path);
    QCOMPARE(offered, within);
}

void TestDeviceArea::descriptorText()
{
    std::unique_ptr<DeviceBaseInfo> d(device(4355, QStringLiteral("A2"), 2, 0));
    // Compared as text, so the order of the keys and the absence of spaces are part of what is
    // expected. The count is the argument, not something read from the record.
    QCOMPARE(MainWindowDevices::traserferDeviceBase(d.get(), 4),
             QStringLiteral("[{\"PortName\":\"A2\",\"DeviceID\":2,\"DeviceModelID\":4355,\"DeviceCount\":4}]"));
    QCOMPARE(MainWindowDevices::traserferDeviceBase(nullptr, 1), QString());
    // A port name with a quote, a backslash and a marker stays one string.
    const QString odd = QStringLiteral("A\"2\\%2,\"x\":1");
    // Put in unescaped, the quote would end the string and add a key "x", and the %2 could be
    // taken for a placeholder by a later arg call. Parsing it back shows one entry with the name
    // intact and four keys.
    d->setCommPortName(odd);
    const QJsonDocument parsed = QJsonDocument::fromJson(MainWindowDevices::traserferDeviceBase(d.get(), 4).toUtf8());
    QVERIFY(parsed.isArray());
    const QJsonObject entry = parsed.array().first().toObject();
    QCOMPARE(entry.value(QStringLiteral("PortName")).toString(), odd);
    QCOMPARE(entry.keys().size(), 4);
    QCOMPARE(entry.value(QStringLiteral("DeviceCount")).toInt(), 4);
}

void TestDeviceArea::handOverChecksSupportAndWritesTheIni()
{
    struct Start
    {
        QString library;
        QStringList arguments;
        bool online;
        int width, height;
    };
    QList<Start> starts;
    // The starter takes the place of loading the library and records what it would have been
    // started with, so the test needs no plug-in.
    m_devices->setPluginStarter([&starts](const QString &library, const QStringList &arguments, bool online, int w, int h) {
        starts << Start{library, arguments, online, w, h};
    });
    showDevices(m_devices, {device(4355, QStringLiteral("A2"), 0, 0), device(4355, QStringLiteral("A2"), 1, 0),
                                          device(4355, QStringLiteral("A2"), 2, 0), device(4355, QStringLiteral("A2"), 3, 0),
                                          device(24839, QStringLiteral("A3"), 0, 0)});
    // The count of 4 in the descriptor is the number of listed devices on A2. Each record's own
    // cascade is 1, so it cannot be the source.
    m_devices->on_curDeviceSettings(item(2));
    QCOMPARE(starts.size(), 1);
    const QString descriptor =
        QStringLiteral("[{\"PortName\":\"A2\",\"DeviceID\":2,\"DeviceModelID\":4355,\"DeviceCount\":4}]");
    QCOMPARE(starts.first().arguments, (QStringList{QStringLiteral("appname"), QStringLiteral("-sender"), descriptor}));
    QVERIFY(!starts.first().online);
    QCOMPARE(starts.first().width, 128);
    QCOMPARE(starts.first().height, 128);
    QVERIFY(starts.first().library.endsWith(QLatin1String("libTovel.so")));
    // The same descriptor is written to the ini file under Device. The path has to lie in the
    // temporary home set up at the start.
    const QSettings ini(MainWindowDevices::deviceUpdateIniPath(), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("Device")).toString(), descriptor);
    QVERIFY(MainWindowDevices::deviceUpdateIniPath().startsWith(m_home.path()));

    // An offline device of an online project: the plug-in opens offline and
    // the drawer keeps the rows of the window's mode.
    m_window->setUiVisible(true);
    // The flag follows the device and not the window: an offline device starts the plug-in offline
    // although the window is online. Afterwards the area is still online and the entry still has
    // rows, not a grid.
    m_devices->on_curDeviceSettings(item(0));
    QCOMPARE(starts.size(), 2);
    QVERIFY(!starts.last().online);
    QVERIFY(m_devices->isOnline());
    m_devices->setHotBackPortInfo();
    QVERIFY(qobject_cast<DrawerItemContent *>(item(0)->getItem()));
    m_window->setUiVisible(false);

    // Offline settings of a model that does not support them: the warning.
    MessageBoxAnswer answer;
    answer.answerNext(MessageBoxAnswer::Action::Ok);
    // Item 4 is model 24839, whose file denies offline settings. The count of starts stays at 2,
    // so the warning takes the place of the start.
    m_devices->on_curDeviceSettings(item(4));
    QCOMPARE(answer.texts, QStringList{QStringLiteral("Tovel不支持当前设备的离线设置!")});
    QCOMPARE(starts.size(), 2);
}

// A card joining a known port comes last in the drawer, not in its port's
// place in the device list: each entry's gear still hands over its own card.
void TestDeviceArea::gearHandsOverItsOwnDevice()
{
    QStringList handed;
    m_devices->setPluginStarter([&handed](const QString &, const QStringList &arguments, bool, int, int) {
        // The descriptor is the third argument, after the application name and the switch.
        handed << arguments.value(2);
    });
    showDevices(m_devices, {device(4355, QStringLiteral("127.0.0.2"), 0, 0), device(4355, QStringLiteral("127.0.0.3"), 0, 0)});
    QList<DeviceBaseInfo *> grown{device(4355, QStringLiteral("127.0.0.2"), 0, 0), device(4355, QStringLiteral("127.0.0.2"), 1, 0),
                                  device(4355, QStringLiteral("127.0.0.3"), 0, 0)};
    // The new list has the joined card in the middle, next to its port's first card. The drawer
    // adds it at the end, so from here index 1 means different devices in the two.
    m_devices->resetCurDeviceList(grown);
    qDeleteAll(grown);
    m_devices->updateDrawItemByCurDevList();
    QCOMPARE(itemCount(), 3);
    const auto descriptor = [](const char *port, int id, int model, int count) {
        return QStringLiteral("[{\"PortName\":\"%1\",\"DeviceID\":%2,\"DeviceModelID\":%3,\"DeviceCount\":%4}]")
            .arg(QLatin1String(port))
            .arg(id)
            .arg(model)
            .arg(count);
    };
    // Written in drawer order. The count is that of the port: 2 for both cards sharing one, 1 for
    // the single device between them.
    const QStringList expected{descriptor("127.0.0.2", 0, 4355, 2), descriptor("127.0.0.3", 0, 4355, 1),
                               descriptor("127.0.0.2", 1, 4355, 2)};
    for (int i = 0; i < itemCount(); ++i) {
        QCOMPARE(item(i)->getDevicePortName(), i == 1 ? QStringLiteral("127.0.0.3") : QStringLiteral("127.0.0.2"));
        m_devices->on_curDeviceSettings(item(i));
    }
    QCOMPARE(handed, expected);

    // The hot backup port of the joined card is marked on its own entry.
    BackInfo relation;
    // The slv fields name the port that gets disabled: port 2 of device 1. The relations are
    // stored under the port name.
    relation.mstComName = relation.slvComName = QStringLiteral("127.0.0.2");
    relation.mstDevice = 0;
    relation.mstPort = 0;
    relation.slvDevice = 1;
    relation.slvPort = 2;
    m_devices->hotBackupRelations().insert(QStringLiteral("127.0.0.2"), {relation});
    m_devices->setHotBackPortInfo();
    const auto enabled = [this](int i, int port) {
        return qobject_cast<OfflinePortItemContentFrame *>(item(i)->getItem())->lsOfflinePortItems().at(port)->getItemIsEnabled();
    };
    for (int port = 0; port < 4; ++port) {
        QVERIFY(enabled(0, port));
        QVERIFY(enabled(1, port));
        // Device 1 sits at drawer index 2, after the other port's entry, so just that entry's port
        // 2 is off. Going by the device number as an index would have marked entry 1.
        QCOMPARE(enabled(2, port), port != 2);
    }
}

void TestDeviceArea::hotBackupPorts()
{
    m_window->setUiVisible(true);
    showDevices(m_devices, {device(4355, QStringLiteral("A2"), 0, 1), device(4355, QStringLiteral("A2"), 1, 1)});
    BackInfo relation;
    relation.mstComName = relation.slvComName = QStringLiteral("A2");
    relation.mstDevice = 0;
    relation.mstPort = 0;
    relation.slvDevice = 1;
    relation.slvPort = 2;
    // Both devices are on A2 and in order, so device 1 is also drawer item 1, and its port 2 is
    // the one turned off. The mst side, port 0 of device 0, stays enabled.
    m_devices->hotBackupRelations().insert(QStringLiteral("A2"), {relation});
    m_devices->setHotBackPortInfo();
    const auto rows = [this](int i) { return qobject_cast<DrawerItemContent *>(item(i)->getItem())->lsRowLineItems(); };
    for (int port = 0; port < 4; ++port) {
        QVERIFY(rows(0).at(port)->getItemIsEnabled());
        QCOMPARE(rows(1).at(port)->getItemIsEnabled(), port != 2);
    }

    // Every port of the selected item a backup port: none is selected.
    QCOMPARE(m_window->deviceDrawer()->getSelectItem(), 1);
    // Four relations with slvPort 0 to 3 cover the whole of item 1, the selected one. Inserting
    // them under the same key replaces the single relation from before.
    QList<BackInfo> all;
    for (int port = 0; port < 4; ++port) {
        relation.slvPort = qint8(port);
        all << relation;
    }
    m_devices->hotBackupRelations().insert(QStringLiteral("A2"), all);
    const int presses = m_editor.ports.size();
    m_devices->setHotBackPortInfo();
    // -1 means that no port is left to select. The editor must not be told of a press in that
    // case, hence the unchanged count.
    QCOMPARE(m_devices->getFirstPortNotHotBack(), -1);
    QCOMPARE(m_editor.ports.size(), presses);
}

void TestDeviceArea::matchingPolicy_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("policy");
    // The box's buttons do not match their names: Apply is the "yes" and Ok the "no". Closing the
    // box counts as "no" (1) and not as cancel (2).
    QTest::newRow("yes") << int(MessageBoxAnswer::Action::Apply) << 0;
    QTest::newRow("no") << int(MessageBoxAnswer::Action::Ok) << 1;
    QTest::newRow("cancel") << int(MessageBoxAnswer::Action::Cancel) << 2;
    QTest::newRow("closed") << int(MessageBoxAnswer::Action::Close) << 1;
}

void TestDeviceArea::matchingPolicy()
{
    QFETCH(int, action);
    QFETCH(int, policy);
    showDevices(m_devices, {device(4355, QStringLiteral("COM1"), 0, 1), device(4355, QStringLiteral("A1"), 0, 0)});
    MessageBoxAnswer answer;
    // The column holds the action as an int, so it is turned back into the enum here. The answer
    // is queued first because the question blocks until it is answered.
    answer.answerNext(MessageBoxAnswer::Action(action));
    QCOMPARE(m_devices->deviceMacthingPolicy(), policy);
    QCOMPARE(answer.texts, QStringList{QStringLiteral("是否进行设备匹配?")});
}

void TestDeviceArea::matchingThreePlannedToACascadeOfTwo()
{
    showDevices(m_devices, {device(4355, QStringLiteral("A1"), 0, 0), device(4355, QStringLiteral("A1"), 1, 0),
                                          device(4355, QStringLiteral("A1"), 2, 0), device(4355, QStringLiteral("A1"), 3, 0)});
    std::unique_ptr<DeviceBaseInfo> p0(device(4355, QStringLiteral("P1"), 0, 1, 2));
    std::unique_ptr<DeviceBaseInfo> p1(device(4355, QStringLiteral("P1"), 1, 1, 2));
    m_devices->setPublishedDevices({p0.get(), p1.get()});
    // The pair says that three devices planned on A1 go to a cascade of two on P1. A1 lists four,
    // so the last one lies outside the pair.
    StructMacthingDeviceInfo offline{QStringLiteral("A1"), QStringLiteral("K4355"), 0, 3};
    StructMacthingDeviceInfo online{QStringLiteral("P1"), QStringLiteral("K4355"), 0, 2};
    m_devices->macthingDevices({offline}, {online});

    const QList<DeviceBaseInfo *> &devices = m_devices->currentDevices();
    // Ids 0 and 1 meet a published record and turn online. Id 2 has none, so it moves to P1 as
    // well but stays offline.
    const QList<int> states{1, 1, 0};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(devices.at(i)->getCommPortName(), QStringLiteral("P1"));
        QCOMPARE(int(devices.at(i)->getDevOnlineState()), states.at(i));
        // The cascade of 2 is taken over from the online side; the planned records had 1. It
        // applies to the third device too, though it has no partner.
        QCOMPARE(int(devices.at(i)->getDevConnectCount()), 2);
        QCOMPARE(item(i)->getDevicePortName(), QStringLiteral("P1"));
        QCOMPARE(item(i)->getBOnline(), states.at(i) == 1);
    }
    // Index 3 is beyond the offline count of the pair and stays as it was.
    QCOMPARE(devices.at(3)->getCommPortName(), QStringLiteral("A1"));
    // One matched device is enough to turn the window online, even with device 2 and the device on
    // A1 still offline.
    QVERIFY(m_window->getBOnlineModel());
    QVERIFY(m_devices->refreshAfterSend());
    // The cabinets follow; device 2 has no partner and goes to a new record
    // on the online port, offline.
    QCOMPARE(m_editor.replaced,
             (QStringList{QStringLiteral("A1/0>P1/0/1"), QStringLiteral("A1/1>P1/1/1"), QStringLiteral("A1/2>P1/2/0")}));
    QVERIFY(m_devices->matchedPortNames().contains(QStringLiteral("P1")));
}

// The device server goes while the matching dialog is open: the start page
// takes over, the dialog closes, and an OK that got through first neither
// moves the planned device to the controller nor turns the window online.
void TestDeviceArea::serverLostWhileMatchingChangesNothing()
{
    showDevices(m_devices, {device(4355, QStringLiteral("A1"), 0, 0)});
    std::unique_ptr<DeviceBaseInfo> p0(device(4355, QStringLiteral("P1"), 0, 1));
    m_devices->setPublishedDevices({p0.get()});
    MessageBoxAnswer answer;
    answer.answerNext(MessageBoxAnswer::Action::Apply);
    bool stillShown = true;
    // The runner stands in for the dialog's modal run, and its return value is the dialog's
    // result. It can thus let the server go in the middle and still answer with OK.
    m_devices->setMatchingRunner([&](QWidget *widget) {
        auto *dialog = qobject_cast<DevicesMacthing *>(widget);
        if (!dialog || dialog->comboBoxes().size() != 1)
            return int(QDialog::Rejected);
        // A choice is made first, so the unchanged records below cannot be put down to a dialog in
        // which nothing was matched.
        dialog->comboBoxes().first()->setCurrentIndex(1);
        dialog->show();
        m_window->slot_deviceServerLost();
        // Visibility is read at once after the loss and kept for later, since a failed QVERIFY
        // inside the lambda could not return from it without a value.
        stillShown = dialog->isVisible();
        // Accepted is returned although the dialog was closed by the loss. The caller has to look
        // at the state again after the run and not rely on the result alone.
        return int(QDialog::Accepted);
    });
    QVERIFY(!m_devices->macthDevicesInfo());
    QVERIFY2(!stillShown, "the matching dialog stays open after the server went");
    // value gives null for an empty list, where at would assert, so a list that was cleared shows
    // up as a plain test failure.
    const DeviceBaseInfo *planned = m_devices->currentDevices().value(0);
    QVERIFY(planned);
    QCOMPARE(planned->getCommPortName(), QStringLiteral("A1"));
    QCOMPARE(int(planned->getDevOnlineState()), 0);
    QCOMPARE(item(0)->getDevicePortName(), QStringLiteral("A1"));
    QVERIFY(!item(0)->getBOnline());
    QVERIFY(!m_window->getBOnlineModel());
    QVERIFY(m_editor.replaced.isEmpty());
    // No match may be left noted, or a later step could take it for a matching that went through.
    QVERIFY(!m_devices->takeDevicesMatched());
}

// The server goes while the matching question is asked: "是" then opens no
// matching dialog over the start page, and nothing is sent.
void TestDeviceArea::serverLostWhileAskedToMatchOpensNoDialog()
{
    showDevices(m_devices, {device(4355, QStringLiteral("A1"), 0, 0)});
    std::unique_ptr<DeviceBaseInfo> p0(device(4355, QStringLiteral("P1"), 0, 1));
    m_devices->setPublishedDevices({p0.get()});
    QStringList asked;
    QTimer question;
    question.setInterval(5);
    // The question blocks its caller, so the timer acts from inside the box's event loop. It stops
    // itself before the loss and the click, so both happen once and in that order.
    connect(&question, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<CustomMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        question.stop();
        asked << box->text();
        m_window->slot_deviceServerLost();
        QTest::mouseClick(box->applyButton(), Qt::LeftButton);
    });
    question.start();
    bool dialogMade = false;
    // Merely being called is the failure here. Rejected is returned so that such a call would at
    // least change nothing more.
    m_devices->setMatchingRunner([&](QWidget *) {
        dialogMade = true;
        return int(QDialog::Rejected);
    });
    QVERIFY(!m_devices->macthDevicesInfo());
    QCOMPARE(asked, QStringList{QStringLiteral("是否进行设备匹配?")});
    QVERIFY2(!dialogMade, "a matching dialog was made after the server went");
    QCOMPARE(m_devices->currentDevices().value(0)->getCommPortName(), QStringLiteral("A1"));
}

QTEST_MAIN(TestDeviceArea)
#include "test_devicearea.moc"
