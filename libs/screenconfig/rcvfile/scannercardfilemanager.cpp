#include "scannercardfilemanager.h"

#include "serializer.h"

#include <QFile>
#include <QLoggingCategory>

#include <safefile.h>

namespace {

Q_LOGGING_CATEGORY(lcScannerCardFile, "orvanta.screenconfig.scannercardfile", QtWarningMsg)

const QByteArray FileMagic = QByteArrayLiteral("RCCB");
const QByteArray FileVersion = QByteArrayLiteral("1.0");

} // namespace

// ---- HWBinDataBlockInfo -------------------------------------------------

HWBinDataBlockInfo::HWBinDataBlockInfo()
{
    setObjectName(QStringLiteral("HWBinDataBlockInfo"));
}

HWBinDataBlockInfo::HWBinDataBlockInfo(int blockTotal, int type, int reg, int realDataLength, int timeout,
                                       const QByteArray &data)
    : m_blockTotal(blockTotal)
    , m_type(uchar(type & 0xFF))
    , m_register(reg)
    , m_realDataLength(realDataLength)
    , m_timeout(timeout)
    , m_data(data)
{
    setObjectName(QStringLiteral("HWBinDataBlockInfo"));
}

HWBinDataBlockInfo *HWBinDataBlockInfo::clone() const
{
    return new HWBinDataBlockInfo(m_blockTotal, m_type, m_register, m_realDataLength, m_timeout, m_data);
}

bool HWBinDataBlockInfo::isWellFormed() const
{
    return m_realDataLength >= 0 && qint64(m_blockTotal) == HeadSize + qint64(m_realDataLength)
        && m_data.size() >= m_realDataLength;
}

// ---- SerializerCfg --------------------------------------------------------

SerializerCfg::SerializerCfg()
{
    setObjectName(QStringLiteral("SerializerCfg"));
}

SerializerCfg::~SerializerCfg()
{
    deleteCfgList();
}

void SerializerCfg::prepareForSerilization()
{
    for (HWBinDataBlockInfo *block : qAsConst(m_cfgList)) {
        if (block)
            block->setParent(this);
    }
}

void SerializerCfg::deleteCfgList()
{
    const QList<HWBinDataBlockInfo *> blocks = m_cfgList;
    m_cfgList.clear();
    qDeleteAll(blocks);
}

QObject *createHWBinDataBlockInfo()
{
    return new HWBinDataBlockInfo;
}

QObject *createSerializerCfg()
{
    return new SerializerCfg;
}

// ---- ScannerCardFileManager -------------------------------------------------

bool ScannerCardFileManager::fail(const QString &text)
{
    m_errorString = text;
    qCWarning(lcScannerCardFile).noquote() << text;
    return false;
}

bool ScannerCardFileManager::creatScannerCardFile(const QString &path, const QList<HWBinDataBlockInfo *> &blocks)
{
    m_errorString.clear();
    // A block whose lengths disagree would shift every later block of the
    // file, and the reader rejects such files: refuse to write one.
    for (int i = 0; i < blocks.size(); ++i) {
        const HWBinDataBlockInfo *block = blocks.at(i);
        if (!block || !block->isWellFormed())
            return fail(QStringLiteral("Receiving-card data not written: block %1 is malformed").arg(i + 1));
    }

    QByteArray body;
    ParseAllBlockDataToBytes(blocks, body);

    QByteArray file;
    file.reserve(FileHeadSize + body.size());
    file.append(FileMagic);
    file.append(convertIntToArray(qint64(body.size()) + FileHeadSize, 4));
    file.append(convertIntToArray(calculateCheckCode(body, 0, body.size()), 2));
    file.append(FileVersion);
    file.append(QByteArray(FileHeadSize - file.size(), '\0'));
    file.append(body);

    // Written beside the target and renamed at the end, so that a failed
    // write neither leaves half a file nor destroys the previous one.
    QString reason;
    if (!SafeFile::writeFile(path, file, &reason))
        return fail(reason);
    return true;
}

bool ScannerCardFileManager::loadScannerCardFile(const QString &path, QList<HWBinDataBlockInfo *> &blocks)
{
    m_errorString.clear();
    QFile in;
    QString refused;
    if (!SafeFile::openForReading(&in, path, &refused))
        return fail(QStringLiteral("Cannot open %1: %2").arg(path, refused));
    if (in.size() > MaxFileSize)
        return fail(QStringLiteral("%1 is too large for a receiving-card data file (%2 bytes)")
                        .arg(path, QString::number(in.size())));
    // read() sets aside as much as it is asked for: ask for the file's size
    // (one more byte shows a file that grew past the bound meanwhile).
    const QByteArray bytes = in.read(qMin<qint64>(in.size(), MaxFileSize) + 1);
    if (in.error() != QFileDevice::NoError)
        return fail(QStringLiteral("Cannot read %1: %2").arg(path, in.errorString()));
    in.close();
    return loadScannerCardData(bytes, blocks);
}

bool ScannerCardFileManager::loadScannerCardData(const QByteArray &bytes, QList<HWBinDataBlockInfo *> &blocks)
{
    m_errorString.clear();
    if (bytes.size() > MaxFileSize)
        return fail(QStringLiteral("Receiving-card data too large (%1 bytes)").arg(bytes.size()));
    HWBinFileHeadInfo head;
    if (!checkFileHeaderInfo(bytes, head))
        return false;
    return ParseAllBlockData(bytes, blocks);
}

bool ScannerCardFileManager::checkFileHeaderInfo(const QByteArray &bytes, HWBinFileHeadInfo &head)
{
    // A file that does not even hold its header cannot be a data file; its
    // missing check code bytes would otherwise read as 0.
    if (bytes.size() < FileHeadSize)
        return fail(QStringLiteral("Receiving-card data truncated: %1 bytes, the header alone needs %2")
                        .arg(bytes.size())
                        .arg(FileHeadSize));
    const QByteArray magic = bytes.left(4);
    const int zero = magic.indexOf('\0');
    if ((zero < 0 ? magic : magic.left(zero)) != FileMagic)
        return fail(QStringLiteral("Not a receiving-card data file (no \"RCCB\" magic)"));

    head.totalLength = convertArrayToInt(bytes, 4, 4);
    head.checkCode = quint16(convertArrayToInt(bytes, 8, 2));
    QByteArray version = bytes.mid(10, 3);
    const int versionEnd = version.indexOf('\0');
    if (versionEnd >= 0)
        version.truncate(versionEnd);
    head.version = QString::fromLatin1(version);

    const quint16 check = calculateCheckCode(bytes, FileHeadSize, bytes.size() - FileHeadSize);
    if (check != head.checkCode)
        return fail(QStringLiteral("Receiving-card data damaged: check code %1, expected %2")
                        .arg(check, 4, 16, QLatin1Char('0'))
                        .arg(head.checkCode, 4, 16, QLatin1Char('0')));
    return true;
}

bool ScannerCardFileManager::ParseAllBlockData(const QByteArray &bytes, QList<HWBinDataBlockInfo *> &blocks)
{
    QList<HWBinDataBlockInfo *> parsed;
    qint64 offset = FileHeadSize;
    while (offset < bytes.size()) {
        HWBinDataBlockInfo *block = nullptr;
        if (!parseBlockData(bytes, int(offset), block)) {
            qDeleteAll(parsed);
            return false;
        }
        // Every accepted block advances by at least its 32-byte header, so
        // the walk ends within the file.
        offset += block->blockTotal();
        if (block->realDataLength() == 0)
            delete block;
        else
            parsed.append(block);
    }
    blocks.append(parsed);
    return true;
}

bool ScannerCardFileManager::parseBlockData(const QByteArray &bytes, int offset, HWBinDataBlockInfo *&block)
{
    block = nullptr;
    const qint64 remaining = qint64(bytes.size()) - offset;
    if (offset < 0 || remaining < HWBinDataBlockInfo::HeadSize)
        return fail(QStringLiteral("Receiving-card data truncated: block header at offset %1 is cut off").arg(offset));

    const int blockTotal = convertArrayToInt(bytes, offset, 4);
    const int type = convertArrayToInt(bytes, offset + 4, 1);
    const int reg = convertArrayToInt(bytes, offset + 6, 4);
    const int realDataLength = convertArrayToInt(bytes, offset + 10, 4);
    const int timeout = convertArrayToInt(bytes, offset + 14, 2);

    if (realDataLength < 0 || qint64(blockTotal) != HWBinDataBlockInfo::HeadSize + qint64(realDataLength))
        return fail(QStringLiteral("Receiving-card data malformed: block at offset %1 gives %2 bytes in all for %3 "
                                   "data bytes")
                        .arg(offset)
                        .arg(blockTotal)
                        .arg(realDataLength));
    if (qint64(blockTotal) > remaining)
        return fail(QStringLiteral("Receiving-card data truncated: block at offset %1 needs %2 bytes, %3 remain")
                        .arg(offset)
                        .arg(blockTotal)
                        .arg(remaining));

    block = new HWBinDataBlockInfo(blockTotal, type, reg, realDataLength, timeout,
                                   bytes.mid(offset + HWBinDataBlockInfo::HeadSize, realDataLength));
    return true;
}

void ScannerCardFileManager::ParseAllBlockDataToBytes(const QList<HWBinDataBlockInfo *> &blocks, QByteArray &bytes)
{
    bytes.clear();
    for (const HWBinDataBlockInfo *block : blocks) {
        if (!block)
            continue;
        QByteArray one;
        parseByteToData(block, one);
        bytes.append(one);
    }
}

void ScannerCardFileManager::parseByteToData(const HWBinDataBlockInfo *block, QByteArray &bytes)
{
    bytes.clear();
    if (!block)
        return;
    bytes.append(convertIntToArray(block->blockTotal(), 4));
    bytes.append(char(block->type()));
    bytes.append('\0');
    bytes.append(convertIntToArray(block->registerAddress(), 4));
    bytes.append(convertIntToArray(block->realDataLength(), 4));
    bytes.append(convertIntToArray(block->timeout() & 0xFFFF, 2));
    bytes.append(QByteArray(16, '\0'));
    if (block->realDataLength() > 0)
        bytes.append(block->data().left(block->realDataLength()));
}

QByteArray ScannerCardFileManager::convertIntToArray(qint64 value, int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out.append(char((quint64(value) >> (8 * qMin(i, 7))) & 0xFF));
    return out;
}

int ScannerCardFileManager::convertArrayToInt(const QByteArray &bytes, int start, int count)
{
    if (count <= 0)
        return 0;
    quint32 value = 0;
    for (int i = 0; i < count && i < 4; ++i) {
        const qint64 at = qint64(start) + i;
        if (at >= 0 && at < bytes.size())
            value |= quint32(quint8(bytes.at(int(at)))) << (8 * i);
    }
    return int(value);
}

quint16 ScannerCardFileManager::calculateCheckCode(const QByteArray &bytes, int start, int count)
{
    quint16 sum = CheckSeed;
    if (count <= 0 || start < 0)
        return sum;
    const int end = int(qMin<qint64>(qint64(start) + count, bytes.size()));
    for (int i = start; i < end; ++i)
        sum = quint16(sum + quint8(bytes.at(i)));
    return sum;
}

void ScannerCardFileManager::SerializerToXml(const QString &path, const QList<HWBinDataBlockInfo *> &blocks)
{
    SerializerCfg root;
    for (const HWBinDataBlockInfo *block : blocks) {
        if (block)
            root.m_cfgList.append(block->clone());
    }
    root.prepareForSerilization();
    SerializeToXML xml;
    if (!xml.saveXml(&root, path, QStringList(), false, true))
        m_errorString = xml.errorString();
}

void ScannerCardFileManager::SerializerFormXml(const QString &path, QList<HWBinDataBlockInfo *> &blocks)
{
    SerializerCfg root;
    Serializer::ObjectFactory factory;
    factory.insert(QStringLiteral("HWBinDataBlockInfo"), &createHWBinDataBlockInfo);
    factory.insert(QStringLiteral("SerializerCfg"), &createSerializerCfg);
    SerializeToXML xml;
    if (!xml.loadXml(&root, path, factory))
        m_errorString = xml.errorString();
    const QList<HWBinDataBlockInfo *> loaded =
        root.findChildren<HWBinDataBlockInfo *>(QStringLiteral("HWBinDataBlockInfo"), Qt::FindChildrenRecursively);
    for (const HWBinDataBlockInfo *block : loaded)
        blocks.append(block->clone());
}
