#include "fuzzreplay.h"

#include <QtTest>

int fuzzOneBackupImage(const uint8_t *data, size_t size);

// Every seed and kept finding of the backup file harness.
class tst_BackupImageFuzzReplay : public QObject
{
    Q_OBJECT
private slots:
    void backupImage_data() { FuzzReplay::addFuzzReplayRows("backupimage"); }
    void backupImage() { FuzzReplay::runFuzzReplayRow(fuzzOneBackupImage); }
};

QTEST_GUILESS_MAIN(tst_BackupImageFuzzReplay)
#include "tst_backupimagefuzzreplay.moc"
