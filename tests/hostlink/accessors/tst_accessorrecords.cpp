/*
 * Checks the value behaviour of ScanBoardMsg and SenderDataInfo: what a new record holds, what a
 * copy or assignment carries over, and what a reset of the send flags leaves alone. The tests need
 * no link and compare fields directly. The uneven rule to remember is that assigning a
 * SenderDataInfo merges its source resolutions into the target, while plain fields are replaced.
 */
#include "scanboardmsg.h"
#include "senderdatainfo.h"

#include <QTest>

class TestAccessorRecords : public QObject
{
    Q_OBJECT
private slots:
    void scanBoardDefaults();
    void defaultSendValueClearsOnlySendFlags();
    void scanBoardCopyCarriesCabinetValues();
    void senderDefaults();
    void senderAssignmentMergesResolutions();
    void senderCopyIsIndependent();
};

void TestAccessorRecords::scanBoardDefaults()
{
    ScanBoardMsg msg;
    // A gain send made from an untouched record is reported as a failure in the scanner accessor
    // tests, because chip type 255 stands there for a chip without gain control.
    QCOMPARE(int(msg.chipType), 255);
    QCOMPARE(int(msg.gamma), 0);
    QVERIFY(msg.gammaTable.isEmpty());
    QVERIFY(msg.address.comName.isEmpty());
    QVERIFY(!msg.sendGain);
}

void TestAccessorRecords::defaultSendValueClearsOnlySendFlags()
{
    ScanBoardMsg msg;
    // The flags are raised first because a reset that did nothing would go unnoticed on a new
    // record, where sendGain, for one, is already false.
    msg.sendGlobalBrightness = msg.sendGamma = msg.sendColorTemp = msg.sendRedBrightness = true;
    msg.sendGreenBrightness = msg.sendBlueBrightness = msg.sendAllBrightness = msg.sendGain = true;
    msg.sendSave = msg.sendSelfTest = msg.sendMapping = msg.sendBitMode = msg.sendZedadUzar = true;
    msg.applyLockMode = msg.applyKillMode = msg.applySelfTestMode = true;
    msg.mappingOn = msg.bitModeOn = msg.zedadUzarOn = true;
    msg.brightness = 200;
    msg.gamma = 28;
    msg.SetDefaultSendValue();
    QVERIFY(!msg.sendGlobalBrightness && !msg.sendGamma && !msg.sendColorTemp && !msg.sendRedBrightness);
    QVERIFY(!msg.sendGreenBrightness && !msg.sendBlueBrightness && !msg.sendAllBrightness && !msg.sendGain);
    QVERIFY(!msg.sendSave && !msg.sendSelfTest && !msg.sendMapping && !msg.sendBitMode && !msg.sendZedadUzar);
    // These are values to be sent, not choices of what to send. A send operation clears leftover
    // send flags but must still find settings such as zedadUzarOn as the caller left them.
    QVERIFY(msg.applyLockMode && msg.applyKillMode && msg.applySelfTestMode);
    QVERIFY(msg.mappingOn && msg.bitModeOn && msg.zedadUzarOn);
    QCOMPARE(int(msg.brightness), 200);
    QCOMPARE(int(msg.gamma), 28);
}

void TestAccessorRecords::scanBoardCopyCarriesCabinetValues()
{
    ScanBoardMsg msg;
    msg.setObjectName("not copied");
    msg.address.comName = "COM3";
    msg.address.scannerIndex = 7;
    msg.cabinetWeight = 5.05f;
    msg.cabinetPower = 120;
    msg.cabinetVoltage = 110;
    msg.cabinetWidthPhysical = 500.5f;
    msg.cabinetHeightPhysical = 250.25f;
    msg.cabinetPointspace = 3.9f;
    msg.gammaTable = QByteArray(512, 'x');
    ScanBoardMsg copy(msg);
    // Copy construction and assignment are separate code paths, so a field added to the record has
    // to be carried by both. The loop below runs the same checks on each.
    ScanBoardMsg assigned;
    assigned = msg;
    for (const ScanBoardMsg *m : {&copy, &assigned}) {
        QCOMPARE(m->address.comName, QString("COM3"));
        QCOMPARE(int(m->address.scannerIndex), 7);
        QCOMPARE(m->cabinetWeight, 5.05f);
        QCOMPARE(m->cabinetPower, 120);
        QCOMPARE(m->cabinetVoltage, 110);
        QCOMPARE(m->cabinetWidthPhysical, 500.5f);
        QCOMPARE(m->cabinetHeightPhysical, 250.25f);
        QCOMPARE(m->cabinetPointspace, 3.9f);
        QCOMPARE(m->gammaTable.size(), 512);
        // The object name belongs to the QObject part, which neither path carries over.
        QVERIFY(m->objectName().isEmpty());
    }
}

void TestAccessorRecords::senderDefaults()
{
    SenderDataInfo info;
    QCOMPARE(int(info.audioControlMode), 255);
    QCOMPARE(int(info.dviSelect), 255);
    QCOMPARE(int(info.hdEnable), 255);
    QCOMPARE(int(info.dviMode), 255);
    QCOMPARE(info.refreshRate, 0.0);
    QVERIFY(!info.isEachSourceCanSet && !info.readScreenOffset);
    QVERIFY(info.dvi4KWindows.isEmpty() && info.sourceResolutions.isEmpty() && info.mcuVersion.isEmpty());
}

void TestAccessorRecords::senderAssignmentMergesResolutions()
{
    SenderDataInfo source;
    source.sourceResolutions.insert(1, QSize(1920, 1080));
    source.inputWidth = 640;
    SenderDataInfo target;
    target.sourceResolutions.insert(1, QSize(800, 600));
    // Key 2 exists only in the target, so its survival shows that the map is merged and not
    // replaced.
    target.sourceResolutions.insert(2, QSize(1024, 768));
    // For key 1, held by both, the source wins and 800x600 becomes 1920x1080. The result has two
    // entries, and a caller that wants only the source's entries must clear the target's map
    // first.
    target = source;
    QCOMPARE(target.sourceResolutions.size(), 2);
    QCOMPARE(target.sourceResolutions.value(1), QSize(1920, 1080));
    QCOMPARE(target.sourceResolutions.value(2), QSize(1024, 768));
    QCOMPARE(target.inputWidth, 640);
}

void TestAccessorRecords::senderCopyIsIndependent()
{
    SenderDataInfo first;
    first.dvi4KWindows << QRect(0, 0, 10, 10);
    first.sourceResolutions.insert(1, QSize(1, 1));
    SenderDataInfo copy(first);
    // Qt containers share their data until one side is written. These two writes must detach the
    // copy and leave the first record with one entry in each container.
    copy.dvi4KWindows.clear();
    copy.sourceResolutions.insert(3, QSize(3, 3));
    QCOMPARE(first.dvi4KWindows.size(), 1);
    QCOMPARE(first.sourceResolutions.size(), 1);
}

QTEST_GUILESS_MAIN(TestAccessorRecords)
#include "tst_accessorrecords.moc"
