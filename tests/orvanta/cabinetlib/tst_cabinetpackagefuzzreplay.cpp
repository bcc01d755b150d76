#include "fuzzreplay.h"

#include <QtTest>

int fuzzOneCabinetPackage(const uint8_t *data, size_t size);

// Every seed and kept finding of the cabinet package harness.
class tst_CabinetPackageFuzzReplay : public QObject
{
    Q_OBJECT
private slots:
    void cabinetPackage_data() { FuzzReplay::addFuzzReplayRows("cabinetpackage"); }
    void cabinetPackage() { FuzzReplay::runFuzzReplayRow(fuzzOneCabinetPackage); }
};

QTEST_GUILESS_MAIN(tst_CabinetPackageFuzzReplay)
#include "tst_cabinetpackagefuzzreplay.moc"
