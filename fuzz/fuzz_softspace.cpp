#include "devicebaseinfo.h"
#include "fuzzimageproxy.h"
#include "harnesses.h"
#include "newsoftspacebasicoper.h"
#include "oldsoftspacebackoper.h"
#include "oldsoftspaceoper.h"
#include "softspacebytes.h"

#include <QByteArray>
#include <QList>

namespace {

const QString kPort = QStringLiteral("COM1");

void ignoreResult(void *, HardwareOperResultEventArgs, void *) {}

void putU16(QByteArray &bytes, int at, quint16 value)
{
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char(value >> 8);
}

// Sets the three checks of the new layout's head to what its bytes sum to,
// so that the fuzzer reaches the table and the compressed data behind them.
void fixNewLayoutChecks(QByteArray &image)
{
    using SoftSpaceBytes::bytesToUint;
    if (image.size() < NewSoftSpaceBasicOper::HeadBlockLength)
        image.append(QByteArray(NewSoftSpaceBasicOper::HeadBlockLength - image.size(), '\0'));
    const int uncompressLength = int(bytesToUint(image, 8, 2));
    const quint32 fileInfoLength = bytesToUint(image, 12, 4);
    const auto zeroPadded = [&image](int from, int length) -> QByteArray {
        QByteArray part = image.mid(from, length);
        return part + QByteArray(qMax(0, length - part.size()), '\0');
    };
    putU16(image, 10,
           NewSoftSpaceBasicOper::CalculateCheck(zeroPadded(NewSoftSpaceBasicOper::UncompressOffset, uncompressLength)));
    // Lengths beyond the layout are refused before their check is looked at.
    if (fileInfoLength <= quint32(NewSoftSpaceBasicOper::MaxFileInfoLength))
        putU16(image, 20,
               NewSoftSpaceBasicOper::CalculateCheck(
                   zeroPadded(NewSoftSpaceBasicOper::FileInfoOffset, int(fileInfoLength))));
    putU16(image, 4, NewSoftSpaceBasicOper::CalculateCheck(image.mid(6, NewSoftSpaceBasicOper::HeadBlockLength - 6)));
}

} // namespace

// The first byte: bit 0 makes the harness set the head's checks; bit 1 also
// feeds the image to the decompressor directly (5 property bytes, a 4-byte
// length, then the stream). The rest is the software space from its start.
int fuzzOneSoftSpaceNew(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    QByteArray image(reinterpret_cast<const char *>(data + 1), int(size - 1));
    if (data[0] & 0x02 && image.size() >= 9) {
        QByteArray stream = image.mid(9);
        QByteArray plain;
        const quint32 length = SoftSpaceBytes::bytesToUint(image, 5, 4) % (1u << 20);
        NewSoftSpaceBasicOper::DecompressData(&stream, &plain, length,
                                              reinterpret_cast<const uchar *>(image.constData()), 5);
    }
    if (data[0] & 0x01)
        fixNewLayoutChecks(image);

    FuzzImageProxy proxy(SoftSpaceBytes::SoftSpaceBase, image);
    DeviceBaseInfo device(0, kPort, 0, false, 8);
    NewSoftSpaceBasicOper oper(&proxy);
    oper.SetDevice(&device);
    if (!oper.BeginReadSoftSpaceData(&ignoreResult, nullptr))
        return 0;
    proxy.run();
    QString type;
    QByteArray content;
    for (int i = 0; i < oper.GetFileCount(); ++i)
        oper.GetFileInfo(i, type, content);
    return 0;
}

// The first byte: bit 0 picks the backup area instead of the old layout. The
// rest is the area's bytes from its start.
int fuzzOneSoftSpaceOld(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray image(reinterpret_cast<const char *>(data + 1), int(size - 1));
    DeviceBaseInfo device(0, kPort, 0, false, 8);
    if (data[0] & 0x01) {
        // The body decoder on its own, its check set to match.
        if (image.size() >= 2) {
            QList<BackInfo *> relations;
            OldSoftspaceOperBackUp::cvertByteToBkInfo(image, quint16(image.size() - 2),
                                                      OldSoftspaceOperBackUp::CaculateCRC(image, 0, image.size()),
                                                      kPort, relations);
            qDeleteAll(relations);
        }
        FuzzImageProxy proxy(quint32(OldSoftspaceOperBackUp::AreaBase), image);
        OldSoftspaceOperBackUp oper(&proxy);
        oper.setDevice(&device);
        if (oper.beginReadSoftSpaceBackupHead(&ignoreResult, nullptr))
            proxy.run();
        QList<BackInfo *> relations = oper.getBkInfoList();
        qDeleteAll(relations);
        return 0;
    }

    {
        OldSoftspaceOper local(nullptr);
        ScreenDataInSoftSpace screen;
        local.ConvertByteToScreen(image, &screen);
    }
    FuzzImageProxy proxy(SoftSpaceBytes::SoftSpaceBase, image);
    OldSoftspaceOper oper(&proxy);
    oper.setDevice(&device);
    if (!oper.beginReadSoftSpaceData(&ignoreResult, nullptr))
        return 0;
    proxy.run();
    QList<ScreenDataInSoftSpace *> screens;
    oper.getScreenData(&screens);
    qDeleteAll(screens);
    return 0;
}
