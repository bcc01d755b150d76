#include "fuzzreplay.h"

#include <QtTest>

int fuzzOneProjectArchive(const uint8_t *data, size_t size);

class TestProjectFuzzReplay : public QObject
{
    Q_OBJECT

private slots:
    void replay_data() { FuzzReplay::addFuzzReplayRows("projectarchive"); }
    void replay() { FuzzReplay::runFuzzReplayRow(fuzzOneProjectArchive); }
};

QTEST_GUILESS_MAIN(TestProjectFuzzReplay)
#include "tst_projectfuzzreplay.moc"
