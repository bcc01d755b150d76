/*
 * Replays the rows listed for "prestoredpicture" through the fuzz entry point as ordinary test
 * cases, one call per row, without a GUI.
 */
#include "fuzzreplay.h"

#include <QtTest>

int fuzzOnePrestoredPicture(const uint8_t *data, size_t size);

class tst_PrestoredFuzzReplay : public QObject
{
    Q_OBJECT
private slots:
    void pictureFile_data() { FuzzReplay::addFuzzReplayRows("prestoredpicture"); }
    void pictureFile() { FuzzReplay::runFuzzReplayRow(fuzzOnePrestoredPicture); }
};

QTEST_GUILESS_MAIN(tst_PrestoredFuzzReplay)
#include "tst_prestoredfuzzreplay.moc"
