/*
 * Replays stored inputs through the two fuzz entry points as ordinary tests, one row per input,
 * and reads one enciphered gamut file in full. The name given to addFuzzReplayRows selects the
 * input set for the slot that follows.
 */
#include "fuzzreplay.h"
#include "multibatch/colorgamutinfofile.h"

#include <QtTest>

#include <memory>

// Declared by hand, so both signatures must match their definitions or linking fails.
int fuzzOneColorGamutFile(const uint8_t *data, size_t size);
int fuzzOneBatchSessionFile(const uint8_t *data, size_t size);

class tst_MultiBatchFuzzReplay : public QObject
{
    Q_OBJECT
private slots:
    void colorGamutFile_data() { FuzzReplay::addFuzzReplayRows("colorgamutfile"); }
    void colorGamutFile() { FuzzReplay::runFuzzReplayRow(fuzzOneColorGamutFile); }
    void batchSessionFile_data() { FuzzReplay::addFuzzReplayRows("batchsession"); }
    void batchSessionFile() { FuzzReplay::runFuzzReplayRow(fuzzOneBatchSessionFile); }
    void enciphedSeedReads();
};

// The enciphered seed was made with OpenSSL's DES-CBC, not with our cipher.
void tst_MultiBatchFuzzReplay::enciphedSeedReads()
{
    ColorGamutInfoOpertion operation;
    std::unique_ptr<ColorGamutInfo> info(
        operation.loadFromXmlFile(FuzzReplay::fuzzDir() + QStringLiteral("/corpus/colorgamutfile/one-batch.lxy")));
    // Stops the test on a null result before the lines below dereference it.
    QVERIFY(info);
    QCOMPARE(info->DicBatchName.value(0), QStringLiteral("A"));
    QCOMPARE(info->ExtendCoefResult.value(0)->redRCoef, 2047);
    QCOMPARE(info->BatchSData.value(0)->SelectHeight, 32);
}

QTEST_GUILESS_MAIN(tst_MultiBatchFuzzReplay)
#include "tst_multibatchfuzzreplay.moc"
