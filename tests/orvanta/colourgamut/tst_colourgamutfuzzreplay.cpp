/*
 * Replays stored inputs through the gamut expert file reader and checks that an exported file is
 * read back whole. The replay rows are keyed by the corpus name gamutexpertfile, and the last test
 * opens exported.fcg from that corpus folder.
 */
#include "colourgamut/colourgamutdata.h"
#include "colourgamut/colourgamutserializecontroller.h"
#include "fuzzreplay.h"

#include <QtTest>

int fuzzOneGamutExpertFile(const uint8_t *data, size_t size);

class tst_ColourGamutFuzzReplay : public QObject
{
    Q_OBJECT
private slots:
    void expertFile_data() { FuzzReplay::addFuzzReplayRows("gamutexpertfile"); }
    void expertFile() { FuzzReplay::runFuzzReplayRow(fuzzOneGamutExpertFile); }
    void exportedSeedReads();
};

// The seed is what an export writes: it must be taken whole.
void tst_ColourGamutFuzzReplay::exportedSeedReads()
{
    bool ok = false;
    ProfessorSettingParameter *parameter = ColourGamutSerializeController::getInstance()->deserializeColourParameterData(
        FuzzReplay::fuzzDir() + QStringLiteral("/corpus/gamutexpertfile/exported.fcg"), &ok);
    // A failed QVERIFY leaves the function at once, so the parameter is not used after a failed
    // read.
    QVERIFY(ok);
    QCOMPARE(parameter->getColorRestoreInfoList()->lsAddColorRestoreInfo().size(), 2);
    QCOMPARE(parameter->getColorRestoreInfoList()->lsAddColorRestoreInfo().at(1)->getColorRestoreName(),
             QStringLiteral("mine"));
    QCOMPARE(parameter->getColorAdjustInfoList()->getToneValue(), 0);
    QCOMPARE(parameter->getFactorySettingValue()->getRGBCIE()->getGLed()->Cy(), 0.78);
}

QTEST_GUILESS_MAIN(tst_ColourGamutFuzzReplay)
#include "tst_colourgamutfuzzreplay.moc"
