#include "harnesses.h"
#include "scannercardfilemanager.h"

#include <QFile>
#include <QList>
#include <QTemporaryDir>

// The bytes are a receiving-card data file as a cabinet package brings it.
int fuzzOneRcvFile(const uint8_t *data, size_t size)
{
    // One folder for the whole run; the file is rewritten for every input.
    static QTemporaryDir dir;
    if (!dir.isValid())
        return 0;
    const QString path = dir.filePath(QStringLiteral("card.rcvbin"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    ScannerCardFileManager manager;
    QList<HWBinDataBlockInfo *> blocks;
    if (manager.loadScannerCardFile(path, blocks)) {
        // What was read must write again.
        QByteArray bytes;
        manager.ParseAllBlockDataToBytes(blocks, bytes);
    }
    qDeleteAll(blocks);
    return 0;
}
