/*
 * Drives the restore dialog by its buttons and checks the message texts, the widgets and the
 * requests recorded by a fake link. Before each test init builds a new proxy with simulated cards,
 * two screens and the hooks; dialog() then wires a dialog to them and read() feeds it a file
 * through the browse button. Reading a file and refusing one finish inside the click, so their
 * results are compared at once, while a restore or repeal that has started is awaited with the
 * QTRY macros. Dialogs made by dialog() point into the fixture's members and have to be gone
 * before cleanup.
 */
#include "orvantatestpaths.h"
#include "restorefixture.h"

#include "seam/data/adjustrectzone.h"

#include "comboboxex.h"
#include "dialogprocessing.h"
#include "elidingcontrols.h"
#include "fakelinkproxy.h"
#include "hardwareinteractbase.h"
#include "inputcontrols.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cmath>
#include <memory>

// Lets QList<FileRecord> serve as a test data column in unsafeFilesSendNothing_data; the macro has
// to stand outside any namespace and before that use.
Q_DECLARE_METATYPE(FileRecord)

namespace {

// The port of both devices of m_screen and of all simulated cards; a record with another port
// names a device the screen does not have.
const QString Port = QStringLiteral("P");
// QRect takes both corners as inside, so this is 62 wide and 1 high: columns 1 to 62 of row 0,
// within a 64 x 64 cabinet.
const QRect Strip(QPoint(1, 0), QPoint(62, 0));

} // namespace

// The seam file restore dialog: reading a file, matching its devices, and
// restore and repeal on the fake link.
class tst_SeamRestoreDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startsEmpty();
    void matching_data();
    void matching();
    void refusedFiles();
    void payloadsThatAreNoSeamDataAreRefused_data();
    void payloadsThatAreNoSeamDataAreRefused();
    void fileOfTheOtherKindIsRefusedAtItsOpen_data();
    void fileOfTheOtherKindIsRefusedAtItsOpen();
    void cancelledChooserChangesNothing();
    void deviceTexts();
    void choosingMovesTheRowsRecords();
    void restoreThenRepeal();
    void repealFirstAndRestoreTwice();
    void failedRequestsKeepTheState();
    void failedFlashSaveStillMovesTheState();
    void cannotStartHidesProgress();
    void unsafeFilesSendNothing_data();
    void unsafeFilesSendNothing();
    void repealBacksOutWhatWasRestored();
    void screenRecordsReplacedWhileOpen();
    void captionsAndBrowseButtonFit_data();
    void captionsAndBrowseButtonFit();
    void launchEntry();

private:
    std::unique_ptr<SeamAdjustRestoreDialog> dialog();
    void read(SeamAdjustRestoreDialog &d, const QString &path);
    QList<FakeRequest> tagged(const QString &tag) const;
    QString lastMessage() const { return m_hooks->messages.isEmpty() ? QString() : m_hooks->messages.last(); }

    QTemporaryDir m_dir;
    std::unique_ptr<FakeLinkProxy> m_proxy;
    // The screen the test files are written for; it owns the devices and cabinets.
    std::unique_ptr<RestoreScreen> m_screen;
    // A second screen that comes first in m_screens, so a dialog that took the first entry and did
    // not look for the file's uid would fail.
    std::unique_ptr<RestoreScreen> m_other;
    // Handed to the dialogs by address, so a test can change the list under an open dialog.
    QList<ScreenDataInEditZone *> m_screens;
    std::unique_ptr<RestoreHooks> m_hooks;
    // Borrowed from m_screen: both pointers dangle once a test replaces that screen, until the
    // next init sets them again.
    DeviceBaseInfo *m_d0 = nullptr;
    DeviceBaseInfo *m_d1 = nullptr;
};

void tst_SeamRestoreDialog::initTestCase()
{
    // The scale is static, so one call before the first test holds for all of them and keeps the
    // sequences short against the five seconds a QTRY macro waits by default.
    HardwareInteractBase::setTimeScale(0.001);
}

void tst_SeamRestoreDialog::init()
{
    m_proxy.reset(new FakeLinkProxy);
    m_proxy->start();
    m_screen.reset(new RestoreScreen);
    // The names differ from the "D" that FileRecord writes by default. Files still match these
    // devices, so a differing name alone is no mismatch.
    m_d0 = m_screen->addDevice(Port, 0, QStringLiteral("first"));
    m_d1 = m_screen->addDevice(Port, 1, QStringLiteral("second"));
    m_screen->addCabinet(m_d0, 0, 0);
    m_screen->addCabinet(m_d0, 0, 1);
    m_screen->addCabinet(m_d1, 1, 0);
    m_other.reset(new RestoreScreen);
    m_other->addCabinet(m_other->addDevice(QStringLiteral("Q"), 0), 0, 0);
    m_screens = {&m_other->data, &m_screen->data};
    // Eight cards, for two devices with two ports of two cards each. They cover the three cabinets
    // of m_screen; the device on port Q gets none.
    for (quint8 device : {0, 1})
        for (quint8 port : {0, 1})
            for (quint16 card : {0, 1})
                m_proxy->memory().addCard(SimulatedCardMemory::receiver(Port, device, port, card));
    m_hooks.reset(new RestoreHooks);
}

void tst_SeamRestoreDialog::cleanup()
{
    // The hooks are static functions that capture the RestoreHooks object, so they are taken back
    // here before the rest of the fixture goes.
    m_hooks.reset();
    m_proxy->stop();
    m_proxy.reset();
    m_screen.reset();
    m_other.reset();
}

// Makes a shown dialog on the fixture's link and screens. It keeps using m_proxy and m_screens, so
// the caller's pointer must go out of scope within the test.
std::unique_ptr<SeamAdjustRestoreDialog> tst_SeamRestoreDialog::dialog()
{
    auto d = std::make_unique<SeamAdjustRestoreDialog>();
    d->setLinkProxy(m_proxy.get());
    d->setCurrentScreeData(&m_screens);
    // The titles are keyed by uid and given in another order than m_screens; matching() expects
    // "Screen 2" for m_screen, which only a lookup by uid yields.
    d->setScreeTabText({{m_screen->uid(), QStringLiteral("Screen 2")}, {m_other->uid(), QStringLiteral("Screen 1")}});
    d->show();
    return d;
}

// Presets the answer of the file chooser, then clicks browse. The hook returns at once, so the
// file is read or refused when this returns; an empty path stands for a cancelled chooser.
void tst_SeamRestoreDialog::read(SeamAdjustRestoreDialog &d, const QString &path)
{
    m_hooks->nextFile = path;
    QTest::mouseClick(d.browseButton(), Qt::LeftButton);
}

// Filters the recorded requests by tag and keeps their order, so at(0) belongs to the first record
// sent.
QList<FakeRequest> tst_SeamRestoreDialog::tagged(const QString &tag) const
{
    QList<FakeRequest> found;
    for (const FakeRequest &r : m_proxy->requests())
        if (r.tag == tag)
            found << r;
    return found;
}

void tst_SeamRestoreDialog::startsEmpty()
{
    auto d = dialog();
    QCOMPARE(d->size(), QSize(545, 282));
    QVERIFY(!d->restoreButton()->isEnabled());
    QVERIFY(!d->repealButton()->isEnabled());
    QVERIFY(d->matchFrame()->isHidden());
    // State 1 means that a restore comes next, 0 that a repeal does. The object names of the two
    // buttons swap along with it, and the active one is the button whose turn it is.
    QCOMPARE(d->restoreState(), 1u);
    QCOMPARE(d->restoreButton()->objectName(), QStringLiteral("ActivedPushButton"));
    QCOMPARE(d->repealButton()->objectName(), QStringLiteral("NoActivedPushButton"));
    QVERIFY(d->testAttribute(Qt::WA_ShowModal));
}

void tst_SeamRestoreDialog::matching_data()
{
    // "rows" tells whether match rows are expected. The same devices in another order already
    // count as a mismatch, as the second case shows.
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<bool>("onlyOne");
    QTest::addColumn<bool>("rows");
    QTest::newRow("same devices, same order") << false << false << false;
    QTest::newRow("same devices, other order") << true << false << true;
    QTest::newRow("fewer devices") << false << true << true;
}

void tst_SeamRestoreDialog::matching()
{
    QFETCH(bool, reversed);
    QFETCH(bool, onlyOne);
    QFETCH(bool, rows);
    // The order comes from the keys of devicePoints and need not be the order of adding, so the
    // file is built from this list and not from m_d0 and m_d1.
    QList<DeviceBaseInfo *> order = m_screen->listed();
    if (reversed)
        std::reverse(order.begin(), order.end());
    if (onlyOne)
        order.removeLast();
    QList<FileRecord> records;
    for (const DeviceBaseInfo *device : order)
        records << FileRecord{Port, device->getDeviceID(), qint8(device == m_d0 ? 0 : 1), 0, {{Strip, 1.1f}}};
    auto d = dialog();
    read(*d, writeSeamFile(m_dir.path(), m_screen->uid(), records, QStringLiteral("mine.saj")));
    QVERIFY(m_hooks->messages.isEmpty());
    QVERIFY(d->restoreButton()->isEnabled());
    QCOMPARE(d->screenLineEdit()->text(), QStringLiteral("Screen 2"));
    QCOMPARE(d->fileLineEdit()->text(), m_dir.filePath(QStringLiteral("mine.saj")));
    QCOMPARE(d->matchFrame()->isHidden(), !rows);
    QCOMPARE(d->tipLabel()->isHidden(), !rows);
    QCOMPARE(d->size(), rows ? QSize(585, 492) : QSize(545, 282));
    // One row for each device in the file, not for each on the screen: two when reversed, one when
    // a device was removed.
    QCOMPARE(d->matchCombos().size(), rows ? order.size() : 0);
    if (rows) {
        // The entry for "unknown" comes first, then the screen's two devices. Index n therefore
        // stands for listed().at(n - 1), which other tests rely on.
        QCOMPARE(d->matchCombos().first()->count(), 3);
        QCOMPARE(d->matchCombos().first()->itemText(0), QStringLiteral("未知"));
        // The row shows port, name and ID as the file gives them: the name is "D", not the
        // project's "first" or "second".
        QCOMPARE(d->matchEdits().first()->text(), QStringLiteral("P - D - %1").arg(int(order.first()->getDeviceID())));
    }
}

void tst_SeamRestoreDialog::refusedFiles()
{
    auto d = dialog();
    // This file is accepted first, so its later refusals can only come from the changed screens.
    const QString good = writeSeamFile(m_dir.path(), m_screen->uid(), {{Port, 0, 0, 0, {{Strip, 1.1f}}}});
    read(*d, good);
    QCOMPARE(d->records().size(), 1);
    // A file of a screen the project does not have: refused, the records of
    // the file before are gone.
    read(*d, writeSeamFile(m_dir.path(), QUuid::createUuid().toString(), {{Port, 0, 0, 0, {{Strip, 1.1f}}}}));
    QCOMPARE(m_hooks->messages, QStringList{"请选择正确的亮暗线调节文件."});
    QVERIFY(d->records().isEmpty());
    QVERIFY(!d->restoreButton()->isEnabled());
    QCOMPARE(d->size(), QSize(545, 282));
    // A broken file and a screen without devices too.
    QFile broken(m_dir.filePath(QStringLiteral("broken.saj")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a seam file");
    broken.close();
    read(*d, broken.fileName());
    // Only the dialog's view of the devices is emptied; RestoreScreen still holds them in its own
    // list and frees them.
    m_screen->data.devicePoints.clear();
    read(*d, good);
    QCOMPARE(m_hooks->messages.size(), 3);
    // No screens at all.
    SeamAdjustRestoreDialog none;
    none.setCurrentScreeData(nullptr);
    read(none, good);
    QCOMPARE(m_hooks->messages.size(), 4);
}

void tst_SeamRestoreDialog::payloadsThatAreNoSeamDataAreRefused_data()
{
    // A field of the written file whose value becomes a text; none: the
    // whole payload is no JSON.
    QTest::addColumn<QString>("field");
    QTest::newRow("not JSON") << QString();
    QTest::newRow("text for X") << QStringLiteral("X");
    QTest::newRow("text for the adjust value") << QStringLiteral("AdjustValue");
    QTest::newRow("text for the port") << QStringLiteral("Port");
}

// A file of the screen whose payload is no seam data is refused when it is
// opened, before a record is shown or can be sent.
void tst_SeamRestoreDialog::payloadsThatAreNoSeamDataAreRefused()
{
    QFETCH(QString, field);
    // Starts from a valid file and saves the changed payload under the same path, so the uid in
    // the name still fits and only the payload can cause the refusal.
    const QString path = writeSeamFile(m_dir.path(), m_screen->uid(), {{Port, 1, 1, 0, {{Strip, 1.1f}}}});
    QByteArray payload;
    QString name;
    QVERIFY(SeamDataSerializer::loadFileToQByteArray(path, &payload, name));
    QString text = QString::fromUtf8(payload);
    if (field.isEmpty()) {
        text = QStringLiteral("no JSON at all");
    } else {
        // Takes the key and its value up to the next comma, brace or bracket, first occurrence
        // only. For example "X":1 becomes "X":"text", which is still JSON but has the wrong type.
        const QRegularExpression value(QLatin1Char('"') + field + QStringLiteral("\":[^,}\\]]*"));
        const QRegularExpressionMatch match = value.match(text);
        // Without this check a renamed key would leave the file unchanged, and the failure would
        // not show why; the payload is printed for that.
        QVERIFY2(match.hasMatch(), qPrintable(text));
        text.replace(match.capturedStart(), match.capturedLength(),
                     QLatin1Char('"') + field + QStringLiteral("\":\"text\""));
    }
    QVERIFY(SeamDataSerializer::saveQByteArrayToFile(text.toUtf8(), path));

    auto d = dialog();
    read(*d, path);
    QCOMPARE(m_hooks->messages, QStringList{"请选择正确的亮暗线调节文件."});
    QVERIFY(d->records().isEmpty());
    QVERIFY(!d->restoreButton()->isEnabled());
    QVERIFY(m_proxy->requests().isEmpty());
}

void tst_SeamRestoreDialog::fileOfTheOtherKindIsRefusedAtItsOpen_data()
{
    // How many zones the zone list written in place of seam records holds.
    QTest::addColumn<int>("zones");
    QTest::newRow("zone list of one zone") << 1;
    QTest::newRow("zone list of two zones") << 2;
    QTest::newRow("empty zone list") << 0;
}

// The window's zone files are seam files too, of the other kind: given to
// the restore, one is refused when it is opened, not taken as a file without
// records that only the restore refuses.
void tst_SeamRestoreDialog::fileOfTheOtherKindIsRefusedAtItsOpen()
{
    QFETCH(int, zones);
    CabinetInfo cabinet;
    QList<AdjustRectZone *> list;
    // The zones are set 16 apart with a size of 16, so two of them touch but do not overlap.
    for (int i = 0; i < zones; ++i)
        list << new AdjustRectZone(&cabinet, 0, 16 * i, 16, 16, QString::number(i));
    QByteArray payload;
    SeamDataSerializer::serializeSeamAdjustObject(list, &payload);
    qDeleteAll(list);
    // The name carries the uid of a known screen, so the refusal must come from the kind of
    // payload.
    const QString path = QDir(m_dir.path()).filePath(m_screen->uid() + QStringLiteral(".saj"));
    QVERIFY(SeamDataSerializer::saveQByteArrayToFile(payload, path));

    auto d = dialog();
    read(*d, path);
    QCOMPARE(m_hooks->messages, QStringList{"请选择正确的亮暗线调节文件."});
    QVERIFY(d->records().isEmpty());
    QVERIFY(!d->restoreButton()->isEnabled());
    QCOMPARE(d->size(), QSize(545, 282));
    QVERIFY(m_proxy->requests().isEmpty());

    // A seam file of its own kind without records is still opened.
    m_hooks->messages.clear();
    // The counterpart to the empty zone list: both files hold nothing, yet this one opens. An
    // empty list alone must not decide the refusal.
    read(*d, writeSeamFile(m_dir.path(), m_screen->uid(), {}));
    QCOMPARE(m_hooks->messages, QStringList());
    QVERIFY(d->restoreButton()->isEnabled());
}

void tst_SeamRestoreDialog::cancelledChooserChangesNothing()
{
    auto d = dialog();
    read(*d, writeSeamFile(m_dir.path(), m_screen->uid(), {{Port, 1, 1, 0, {{Strip, 1.1f}}}}));
    // The path and records of the file read before have to survive the empty answer, and no
    // message may appear, since cancelling is no error.
    const QString path = d->filePath();
    read(*d, QString());
    QCOMPARE(d->filePath(), path);
    QCOMPARE(d->records().size(), 1);
    QVERIFY(d->restoreButton()->isEnabled());
    QVERIFY(m_hooks->messages.isEmpty());
}

void tst_SeamRestoreDialog::deviceTexts()
{
    // The ID is a signed byte: 200 does not fit and is held as 200 - 256 = -56, and the text shows
    // that signed value.
    DeviceBaseInfo device(0x6101, QStringLiteral("COM4"), qint8(200 - 256), true, 4);
    device.setDeviceName(QStringLiteral("K8"));
    QCOMPARE(SeamAdjustRestoreDialog::getOneItemFromDevInfo(&device), QStringLiteral("COM4 - K8 - -56"));
}

void tst_SeamRestoreDialog::choosingMovesTheRowsRecords()
{
    // The file names devices 7 and 8 of another port; rows match them.
    auto d = dialog();
    // Three records but two devices: records 0 and 2 share device 7 and so share the first row,
    // record 1 has the second.
    read(*d, writeSeamFile(m_dir.path(), m_screen->uid(),
                           {{QStringLiteral("X"), 7, 0, 0, {{Strip, 1.1f}}}, {QStringLiteral("X"), 8, 1, 0, {{Strip, 0.9f}}},
                            {QStringLiteral("X"), 7, 0, 1, {{Strip, 1.2f}}}}));
    QCOMPARE(d->matchCombos().size(), 2);
    const QList<DeviceBaseInfo *> listed = m_screen->listed();
    // Fetches the device anew on each call, since a choice in a row may give the record another
    // one. The comparisons below go by value, not by pointer.
    auto deviceOf = [&](int record) { return d->records().at(record)->getCabinetInf()->getDeviceInfo(); };
    // "Unknown" leaves the records on the device the file names.
    d->matchCombos().at(0)->setCurrentIndex(0);
    QCOMPARE(deviceOf(0)->getCommPortName(), QStringLiteral("X"));
    d->matchCombos().at(0)->setCurrentIndex(1);
    QVERIFY(*deviceOf(0) == *listed.at(0));
    QVERIFY(*deviceOf(2) == *listed.at(0));
    QCOMPARE(deviceOf(1)->getCommPortName(), QStringLiteral("X"));
    // By now records 0 and 2 no longer name device 7, yet both move again: a row stays tied to its
    // records, not to the address they had at first.
    d->matchCombos().at(0)->setCurrentIndex(2);
    QVERIFY(*deviceOf(0) == *listed.at(1));
    QVERIFY(*deviceOf(2) == *listed.at(1));
    // The screen's own records are never changed.
    QCOMPARE(m_d0->getCommPortName(), Port);
    QCOMPARE(int(m_d1->getDeviceID()), 1);
}

void tst_SeamRestoreDialog::restoreThenRepeal()
{
    auto d = dialog();
    read(*d, writeSeamFile(m_dir.path(), m_screen->uid(),
                           {{Port, 0, 0, 1, {{Strip, 1.2f}}}, {Port, 1, 1, 0, {{QRect(0, 1, 1, 62), 0.5f}}}}));
    QVERIFY(d->matchFrame()->isHidden() || !d->matchCombos().isEmpty());
    for (int row = 0; row < d->matchCombos().size(); ++row) // a file in the other order: match by hand
        d->matchCombos().at(row)->setCurrentIndex(m_screen->listed().indexOf(row == 0 ? m_d0 : m_d1) + 1);
    QTest::mouseClick(d->restoreButton(), Qt::LeftButton);
    // The sequence goes on after the click has returned, so the progress dialog can be seen here
    // and the result has to be awaited.
    QVERIFY(d->progressDialog()->isVisible());
    QTRY_COMPARE(m_hooks->messages, QStringList{"还原亮暗线成功."});
    QVERIFY(!d->progressDialog()->isVisible());
    QCOMPARE(d->restoreState(), 0u);
    QCOMPARE(d->restoreButton()->objectName(), QStringLiteral("NoActivedPushButton"));
    QCOMPARE(d->repealButton()->objectName(), QStringLiteral("ActivedPushButton"));
    const QList<FakeRequest> restore = tagged(QStringLiteral("RestoreAreaAdjustMatrix"));
    QCOMPARE(restore.size(), 2);
    QCOMPARE(restore.at(0).card, quint16(1));
    QCOMPARE(restore.at(0).data.size(), 41);
    // 2048 / 1.2 = 1706 is 0x06aa and 2048 / 0.5 = 4096 is 0x1000, both stored low byte first.
    QCOMPARE(restore.at(0).data.mid(9, 2).toHex(), QByteArray("aa06"));
    QCOMPARE(restore.at(1).data.mid(9, 2).toHex(), QByteArray("0010"));
    const QList<FakeRequest> saves = tagged(QStringLiteral("SaveToFlash"));
    // The two records lie on different devices and each gets its save, addressed to 0xFFFF and not
    // to the record's own card.
    QCOMPARE(saves.size(), 2);
    QCOMPARE(saves.at(0).card, quint16(0xFFFF));
    QVERIFY(!d->isSequenceRunning());

    // Drops the restore's requests, otherwise its two saves would be counted with those of the
    // repeal.
    m_proxy->clearRequests();
    QTest::mouseClick(d->repealButton(), Qt::LeftButton);
    QTRY_COMPARE(m_hooks->messages.size(), 2);
    QCOMPARE(lastMessage(), QStringLiteral("撤销亮暗线成功."));
    QCOMPARE(d->restoreState(), 1u);
    const QList<FakeRequest> backOut = tagged(QStringLiteral("BackOutRestoreAreaAdjustMatrix"));
    QCOMPARE(backOut.size(), 2);
    // The repeal sends the factor itself: 2048 * 1.2 = 2457 with the fraction cut, 0x0999.
    QCOMPARE(backOut.at(0).data.mid(9, 2).toHex(), QByteArray("9909"));
    QCOMPARE(tagged(QStringLiteral("SaveToFlash")).size(), 2);
    QCOMPARE(d->restoreButton()->objectName(), QStringLiteral("ActivedPushButton"));
}

void tst_SeamRestoreDialog::repealFirstAndRestoreTwice()
{
    auto d = dialog();
    QTest::mouseClick(d->restoreButton(), Qt::LeftButton); // disabled: nothing
    // Called directly, the slot gets past the disabled button and must refuse by itself when no
    // file was read. The list holding one message shows that the click before it did nothing.
    d->slot_RecoverClicked();
    QCOMPARE(m_hooks->messages, QStringList{"请选择正确的亮暗线调节文件."});
    read(*d, writeSeamFile(m_dir.path(), m_screen->uid(), {{Port, 1, 1, 0, {{Strip, 1.1f}}}}));
    // State 1 offers no repeal: the dialog asks for a restore first and sends nothing.
    QTest::mouseClick(d->repealButton(), Qt::LeftButton);
    QCOMPARE(lastMessage(), QStringLiteral("请先进行还原操作."));
    QCOMPARE(m_proxy->requestCount(), 0);
    QTest::mouseClick(d->restoreButton(), Qt::LeftButton);
    QTRY_COMPARE(lastMessage(), QStringLiteral("还原亮暗线成功."));
    m_proxy->clearRequests();
    // After a successful restore the state is 0, and a second one is refused until the repeal,
    // again without a request.
    QTest::mouseClick(d->restoreButton(), Qt::LeftButton);
    QCOMPARE(lastMessage(), QStringLiteral("请先进行撤销操作."));
    QCOMPARE(m_proxy->requestCount(), 0);
}

void tst_SeamRestoreDialog::failedRequestsKeepTheState()
{
    auto d = dialog();
    // The file names only one of the two devices, so it counts as a mismatch and rows appear. They
    // are left alone, and the record still goes to its own device.
    read(*d, writeSeamFile(m_dir.path(), m_screen->uid(), {{Port, 1, 1, 0, {{Strip, 1.1f}}}}));
    // Fails the matrix write a single time, so the second restore below finds a working link.
    m_proxy->failWhen(FakeLinkProxy::tagIs(QStringLiteral("RestoreAreaAdjustMatrix")), CommResults::timeout,
                      PackageResults::timeOut, 0, 1);
    QTest::mouseClick(d->restoreButton(), Qt::LeftButton);
    QTRY_COMPARE(m_hooks->messages, QStringList{"还原亮暗线失败."});
    QVERIFY(!d->progressDialog()->isVisible());
    QCOMPARE(d->restoreState(), 1u);
    QCOMPARE(d->restoreButton()->objectName(), QStringLiteral("ActivedPushButton"));
    // The save follows only a matrix write that succeeded; after a failed one nothing may be
    // stored.
    QVERIFY(tagged(QStringLiteral("SaveToFlash")).isEmpty());
    // Another restore may run at once.
    QTest::mouseClick(d->restoreButton(), Qt::LeftButton);
    QTRY_COMPARE(lastMessage(), QStringLiteral("还原亮暗线成功."));
}

void tst_SeamRestoreDialog::failedFlashSaveStillMovesTheState()
{
    auto d = dialog();
    read(*d, writeSeamFile(m_dir.path(), m_screen->uid(), {{Port, 1, 1, 0, {{Strip, 1.1f}}}}));
    // Both results are ok here, so the failure lies in the last value alone and the dialog has to
    // look at it too.
    m_proxy->failWhen(FakeLinkProxy::tagIs(QStringLiteral("SaveToFlash")), CommResults::ok, PackageResults::ok, 2);
    QTest::mouseClick(d->restoreButton(), Qt::LeftButton);
    QTRY_COMPARE(m_hooks->messages, QStringList{"还原亮暗线失败."});
    // Unlike a failed matrix write, this one comes after the matrix has reached the card. The
    // message reports a failure, but the state moves on so that the change can be repealed.
    QCOMPARE(d->restoreState(), 0u);
    QCOMPARE(d->repealButton()->objectName(), QStringLiteral("ActivedPushButton"));
    QVERIFY(!d->progressDialog()->isVisible());
}

void tst_SeamRestoreDialog::cannotStartHidesProgress()
{
    auto d = dialog();
    read(*d, writeSeamFile(m_dir.path(), m_screen->uid(), {{Port, 1, 1, 0, {{Strip, 1.1f}}}}));
    // The link takes no request at all, so the failure arrives inside the click and is compared
    // without waiting. The progress dialog must not be left open.
    m_proxy->refuseWhen(FakeLinkProxy::any());
    QTest::mouseClick(d->restoreButton(), Qt::LeftButton);
    QCOMPARE(m_hooks->messages, QStringList{"还原亮暗线失败."});
    QVERIFY(!d->progressDialog()->isVisible());
    QVERIFY(!d->isSequenceRunning());
    QCOMPARE(d->restoreState(), 1u);
}

void tst_SeamRestoreDialog::unsafeFilesSendNothing_data()
{
    QTest::addColumn<QList<FileRecord>>("records");
    // The first rectangle is valid and the second is not: one bad value refuses the whole file.
    // With 0 the restore value 2048 / factor has no result.
    QTest::newRow("factor 0") << QList<FileRecord>{{Port, 1, 1, 0, {{Strip, 1.1f}, {Strip.translated(0, 1), 0.0f}}}};
    QTest::newRow("NaN") << QList<FileRecord>{{Port, 1, 1, 0, {{Strip, std::nanf("")}}}};
    // The repeal value would be 2048 * 32 = 65536, one more than two bytes can hold.
    QTest::newRow("factor 32") << QList<FileRecord>{{Port, 1, 1, 0, {{Strip, 32.0f}}}};
    // The first record fits the screen, but no cabinet has connect 9, so neither record may be
    // sent.
    QTest::newRow("cabinet not on the screen") << QList<FileRecord>{{Port, 1, 1, 0, {{Strip, 1.1f}}},
                                                                    {Port, 1, 1, 9, {{Strip, 1.1f}}}};
    QTest::newRow("foreign device") << QList<FileRecord>{{Port, 0, 0, 0, {{Strip, 1.1f}}},
                                                         {Port, 1, 1, 0, {{Strip, 1.1f}}},
                                                         {Port, 5, 0, 0, {{Strip, 1.1f}}}};
    // Columns 60 to 67 of a cabinet whose last column is 63.
    QTest::newRow("outside the cabinet") << QList<FileRecord>{{Port, 1, 1, 0, {{QRect(60, 0, 8, 1), 1.1f}}}};
}

void tst_SeamRestoreDialog::unsafeFilesSendNothing()
{
    QFETCH(QList<FileRecord>, records);
    auto d = dialog();
    read(*d, writeSeamFile(m_dir.path(), m_screen->uid(), records));
    QTest::mouseClick(d->restoreButton(), Qt::LeftButton);
    QCOMPARE(lastMessage(), QStringLiteral("亮暗线调节文件与当前显示屏不符，无法还原."));
    QVERIFY(!d->progressDialog()->isVisible());
    // Gives the event loop time to deliver a request that was merely queued, so that the count of
    // zero means something.
    QTest::qWait(20);
    QCOMPARE(m_proxy->requestCount(), 0);
    QCOMPARE(d->restoreState(), 1u);
}

void tst_SeamRestoreDialog::repealBacksOutWhatWasRestored()
{
    auto d = dialog();
    const QList<DeviceBaseInfo *> listed = m_screen->listed();
    QList<FileRecord> first;
    // Written in the listed order with both devices, so no rows appear and each record stays on
    // its device.
    for (const DeviceBaseInfo *device : listed)
        first << FileRecord{Port, device->getDeviceID(), qint8(device == m_d0 ? 0 : 1), 0, {{Strip, 1.25f}}};
    read(*d, writeSeamFile(m_dir.path(), m_screen->uid(), first));
    QTest::mouseClick(d->restoreButton(), Qt::LeftButton);
    QTRY_COMPARE(lastMessage(), QStringLiteral("还原亮暗线成功."));

    // Another file read afterwards, its rows changed: the repeal still backs
    // out the first file's records on their devices.
    read(*d, writeSeamFile(m_dir.path(), m_screen->uid(), {{Port, 1, 1, 0, {{Strip, 0.5f}}}}));
    if (!d->matchCombos().isEmpty())
        d->matchCombos().first()->setCurrentIndex(1);
    m_proxy->clearRequests();
    QTest::mouseClick(d->repealButton(), Qt::LeftButton);
    QTRY_COMPARE(lastMessage(), QStringLiteral("撤销亮暗线成功."));
    const QList<FakeRequest> backOut = tagged(QStringLiteral("BackOutRestoreAreaAdjustMatrix"));
    QCOMPARE(backOut.size(), 2);
    for (const FakeRequest &r : backOut)
        QCOMPARE(r.data.mid(9, 2).toHex(), QByteArray("000a"));
    // A set, because the order of the two devices follows listed().
    QSet<int> devices{backOut.at(0).destination, backOut.at(1).destination};
    QCOMPARE(devices, (QSet<int>{0, 1}));
}

// The start page replaces its screen records when the device list changes,
// while the dialog stays open: the dialog goes on with what it read, on the
// devices and cabinets of the file's screen as they were then.
void tst_SeamRestoreDialog::screenRecordsReplacedWhileOpen()
{
    auto d = dialog();
    // Copied before the screen is freed. The pointers in listed, m_d0 and m_d1 are not used after
    // that either.
    const QString uid = m_screen->uid();
    const QList<DeviceBaseInfo *> listed = m_screen->listed();
    QList<FileRecord> records;
    for (const DeviceBaseInfo *device : listed)
        records << FileRecord{Port, device->getDeviceID(), qint8(device == m_d0 ? 0 : 1), 0, {{Strip, 1.25f}}};
    read(*d, writeSeamFile(m_dir.path(), uid, records));
    QVERIFY(d->restoreButton()->isEnabled());

    // The records are freed and others, of other devices and cabinets, take
    // their place in the list (and, likely, their memory).
    m_screens.clear();
    // Freed in a step of its own: a single reset with the new screen would allocate that one
    // first, and it could not take over the old memory.
    m_screen.reset();
    m_screen.reset(new RestoreScreen);
    DeviceBaseInfo *other = m_screen->addDevice(QStringLiteral("R"), 5, QStringLiteral("other"));
    m_screen->addDevice(QStringLiteral("R"), 6, QStringLiteral("other"));
    // None of this fits the file: another port, other IDs, and cabinets of 8 x 8 in which a strip
    // reaching to column 62 has no room. A dialog that looked at the new records would refuse the
    // restore.
    m_screen->addCabinet(other, 3, 7, 8, 8);
    m_screen->addCabinet(other, 3, 8, 8, 8);
    m_screen->addCabinet(other, 3, 9, 8, 8);
    m_screens = {&m_other->data, &m_screen->data};

    QTest::mouseClick(d->restoreButton(), Qt::LeftButton);
    QTRY_COMPARE(m_hooks->messages, QStringList{"还原亮暗线成功."});
    const QList<FakeRequest> restore = tagged(QStringLiteral("RestoreAreaAdjustMatrix"));
    QCOMPARE(restore.size(), 2);
    QSet<int> devices;
    for (const FakeRequest &r : restore) {
        QCOMPARE(r.comName, Port);
        devices.insert(r.destination);
    }
    QCOMPARE(devices, (QSet<int>{0, 1}));
}

void tst_SeamRestoreDialog::captionsAndBrowseButtonFit_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Chinese") << QString() << QStringLiteral("亮暗线调节文件");
    // The Chinese captions are the source texts and need no translator; the English ones come from
    // the .qm file in the binary directory, which must exist for this case.
    QTest::newRow("English") << QString(ORVANTA_BIN_DIR + QStringLiteral("/Lang/Orvanta_en.qm"))
                             << QStringLiteral("Seam adjustment file");
}

// Each caption and the matching tip show their whole text in the language,
// the file row stays inside the dialog, and the browse button shows its
// picture.
void tst_SeamRestoreDialog::captionsAndBrowseButtonFit()
{
    QFETCH(QString, translation);
    QFETCH(QString, caption);
    // Declared before the dialog, so it outlives it. When a check returns early, the translator's
    // destructor takes it out of the application.
    QTranslator translator;
    if (!translation.isEmpty()) {
        QVERIFY(translator.load(translation));
        QCoreApplication::installTranslator(&translator);
    }
    auto d = dialog();
    d->updateLanguage();
    // Lets pending layout events run, so the geometry read below is final.
    QTest::qWait(0);
    QLabel *label = nullptr;
    // Finding the label by its text also checks the translation: when the caption stayed in the
    // other language, label is null and the next check fails.
    for (QLabel *candidate : d->findChildren<QLabel *>())
        if (candidate->text() == caption)
            label = candidate;
    QVERIFY2(label, qPrintable(caption));
    QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(caption),
             qPrintable(QStringLiteral("%1 < %2").arg(label->width()).arg(label->fontMetrics().horizontalAdvance(caption))));
    QVERIFY(label->geometry().left() >= 0);
    QPushButton *browse = d->browseButton();
    // right() is left + width - 1, so for a dialog 545 wide the last column inside is 544.
    QVERIFY(browse->geometry().right() < d->width());
    QVERIFY(d->fileLineEdit()->geometry().left() > label->geometry().right());
    QVERIFY(browse->geometry().left() > d->fileLineEdit()->geometry().right());
    QLabel *tip = d->tipLabel();
    // Measures the text in a box as wide as the tip and much higher than needed, wrapped only if
    // the label wraps, to learn the height it takes.
    const QRect need = tip->fontMetrics().boundingRect(QRect(0, 0, tip->width(), 1000),
                                                       tip->wordWrap() ? int(Qt::TextWordWrap) : 0, tip->text());
    QVERIFY2(need.width() <= tip->width() && need.height() <= tip->height(),
             qPrintable(QStringLiteral("%1x%2 in %3x%4").arg(need.width()).arg(need.height()).arg(tip->width()).arg(tip->height())));
    // No file has been read, so the tip is normally hidden, and its position counts only when it
    // is shown.
    QVERIFY(tip->geometry().right() < d->width() || !tip->isVisible());
    QVERIFY(browse->text().isEmpty());
    QVERIFY(!browse->icon().isNull());
    // An icon made from a missing picture file can still be non-null, so the pixmap itself is
    // asked for.
    QVERIFY(!browse->icon().pixmap(browse->iconSize()).isNull());
    if (!translation.isEmpty())
        QCoreApplication::removeTranslator(&translator);
}

void tst_SeamRestoreDialog::launchEntry()
{
    QWidget mainWindow;
    // The dialog opens even without screen records. The QPointer turns null when it is deleted,
    // which is how the test sees that closing frees it.
    QPointer<SeamAdjustRestoreDialog> d =
        openSeamRestoreDialog(&mainWindow, nullptr, {{m_screen->uid(), QStringLiteral("S")}});
    QVERIFY(d);
    QVERIFY(d->isVisible());
    QCOMPARE(d->parentWidget(), &mainWindow);
    d->close();
    // The deletion may come only after close() has returned, so it is awaited.
    QTRY_VERIFY(d.isNull());
}

QTEST_MAIN(tst_SeamRestoreDialog)
#include "tst_seamrestoredialog.moc"
