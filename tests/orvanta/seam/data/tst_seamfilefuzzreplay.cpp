#include "fuzzreplay.h"

#include <QtTest>

int fuzzOneSeamFile(const uint8_t *data, size_t size);

// Every seed and kept finding of the seam file harness.
class tst_SeamFileFuzzReplay : public QObject
{
    Q_OBJECT
private slots:
    void seamFile_data() { FuzzReplay::addFuzzReplayRows("seamfile"); }
    void seamFile() { FuzzReplay::runFuzzReplayRow(fuzzOneSeamFile); }
};

QTEST_GUILESS_MAIN(tst_SeamFileFuzzReplay)
#include "tst_seamfilefuzzreplay.moc"
