/*
 * Asks one shared DeviceSupportControl which model ids support a feature, after loading the sample
 * file, the shipped list or an empty folder. Its configuration outlives a single test, so each
 * test begins with load(), which sets the program folder and reads the configuration again. ask()
 * turns a table value into the matching query, letting one table cover four lists.
 */
#include "orvantatestpaths.h"
#include "devicesupport.h"

#include "programfolder.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
enum Question { Rotation, ScannerRotation, FirmwareRead, Coaxial };

bool ask(Question question, int modelId)
{
    const DeviceSupportControl *control = DeviceSupportControl::instance();
    switch (question) {
    case Rotation:
        return control->isDeviceSurpportRotation(modelId);
    case ScannerRotation:
        return control->isScannerSurpportRotation(modelId);
    case FirmwareRead:
        return control->isScannerSurpportFirmwareRead(modelId);
    case Coaxial:
        return control->isSendcardSurpportCoaxial(modelId);
    }
    // Reached only by a value outside the enum; without a default label the compiler can warn when
    // an enumerator has no case.
    return false;
}

void load(const QString &folder)
{
    // Comes first because the deserializing call takes no path of its own.
    Startup::setProgramFolder(folder);
    DeviceSupportControl::instance()->getDeviceSupport()->deserializeDeviceSupportConfig();
}
} // namespace

class tst_DeviceSupport : public QObject
{
    Q_OBJECT

private slots:
    void answersFromTheSampleFile_data();
    void answersFromTheSampleFile();
    void listsHoldTheEntries();
    void reloadWithoutFileAnswersNo();
    void shippedListLoads();
    void copyKeepsTheValues();
};

void tst_DeviceSupport::answersFromTheSampleFile_data()
{
    // The question travels as int, which needs no metatype declaration, and is cast back to
    // Question in the test.
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("modelId");
    QTest::addColumn<bool>("answer");
    QTest::newRow("rotation listed twice") << int(Rotation) << 4356 << true;
    // 4357 is in the sample file, but as a real-time entry, so it must not count for rotation.
    QTest::newRow("rotation unlisted") << int(Rotation) << 4357 << false;
    QTest::newRow("scanner rotation") << int(ScannerRotation) << 16774 << true;
    // The same id answers yes to Rotation above: each question has to look in its own list.
    QTest::newRow("scanner rotation of a sending card") << int(ScannerRotation) << 4356 << false;
    QTest::newRow("firmware read nested in another entry") << int(FirmwareRead) << 17670 << true;
    QTest::newRow("firmware read unlisted") << int(FirmwareRead) << 16774 << false;
    QTest::newRow("coaxial large load") << int(Coaxial) << 29442 << true;
    // Being listed is enough for a yes; the large load flag of this entry is false and does not
    // change the answer.
    QTest::newRow("coaxial no large load") << int(Coaxial) << 29443 << true;
    QTest::newRow("unknown kind of entry") << int(Coaxial) << 777 << false;
    QTest::newRow("real-time is no question") << int(Rotation) << 0 << false;
}

void tst_DeviceSupport::answersFromTheSampleFile()
{
    QFETCH(int, question);
    QFETCH(int, modelId);
    QFETCH(bool, answer);
    load(ORVANTA_TEST_DATA_DIR);
    QCOMPARE(ask(Question(question), modelId), answer);
}

void tst_DeviceSupport::listsHoldTheEntries()
{
    load(ORVANTA_TEST_DATA_DIR);
    DeviceSupportConfig *config = DeviceSupportControl::instance()->getDeviceSupport();
    QCOMPARE(config->getLstDevicesSurpportRotation().size(), 2);
    QCOMPARE(config->getLstScannerFirmwareSurpportRead().size(), 1);
    // Sizes are compared before first() and at(), which need a filled list; a failing QCOMPARE
    // leaves the function at once.
    QCOMPARE(config->getLstDeviceSupportRealTime().size(), 1);
    QCOMPARE(config->getLstDeviceSupportRealTime().first()->getDeviceID(), 4357);
    const QList<SendcardSurpportCoaxial *> coaxial = config->getLstSendcardSurpportCoaxial();
    QCOMPARE(coaxial.size(), 2);
    QCOMPARE(coaxial.at(0)->getLargeLoad(), true);
    QCOMPARE(coaxial.at(1)->getLargeLoad(), false);
}

void tst_DeviceSupport::reloadWithoutFileAnswersNo()
{
    load(ORVANTA_TEST_DATA_DIR);
    // Shows that entries were there, so that a later no comes from the second load and not from a
    // first one that read nothing.
    QVERIFY(ask(Rotation, 4356));
    QTemporaryDir empty;
    load(empty.path());
    for (Question question : {Rotation, ScannerRotation, FirmwareRead, Coaxial}) {
        // Apart from 0, each id answers yes to one question under the sample file; after the
        // reload all twenty combinations have to be no.
        for (int modelId : {0, 4356, 16774, 17670, 29442})
            QVERIFY(!ask(question, modelId));
    }
}

void tst_DeviceSupport::shippedListLoads()
{
    load(ORVANTA_RESOURCES_DIR);
    // 0x1104 is 4356 and 0x4186 is 16774, ids that the sample file lists too.
    QVERIFY(ask(Rotation, 0x1104));
    QVERIFY(ask(ScannerRotation, 0x4186));
    QVERIFY(ask(FirmwareRead, 0x4587));
    QVERIFY(!ask(ScannerRotation, 0x4587));
}

void tst_DeviceSupport::copyKeepsTheValues()
{
    load(ORVANTA_TEST_DATA_DIR);
    const DeviceSupportConfig copy(*DeviceSupportControl::instance()->getDeviceSupport());
    QCOMPARE(copy.getLstSendcardSurpportCoaxial().size(), 2);
    QCOMPARE(copy.getLstSendcardSurpportCoaxial().first()->getDeviceID(), 29442);
    // A QObject deletes its children, so the parent decides with which configuration an entry
    // ends: the copy needs entries of its own, not pointers shared with the source.
    QCOMPARE(copy.getLstSendcardSurpportCoaxial().first()->parent(), &copy);
    QVERIFY(copy.getLstSendcardSurpportCoaxial().first()
            != DeviceSupportControl::instance()->getDeviceSupport()->getLstSendcardSurpportCoaxial().first());
}

QTEST_GUILESS_MAIN(tst_DeviceSupport)
#include "tst_devicesupport.moc"
