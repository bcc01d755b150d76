/*
 * Builds, writes and reads a software space made of a head, a small uncompressed zone, a
 * compressed file table and the compressed files. Adding or updating content compresses it, lays
 * all files out again and rebuilds table, zone and head in memory; nothing is sent until
 * BeginWriteSoftSpaceData. Reading and writing are chains of single requests, in which each
 * completion slot checks its reply and sends the next request or reports the end. Reading follows
 * the head to the table and then to the files, while writing ends with the head. Both chains share
 * m_table, m_head and m_fileIndex, so one object can run just one of them at a time.
 */
#include "newsoftspacebasicoper.h"

#include "devicebaseinfo.h"
#include "lzmacodec.h"
#include "screenconfiglog.h"
#include "softspacebytes.h"

#include <iorvserverbaseproxy.h>
#include <packagerequest.h>
#include <serializer.h>
#include <tgprotocolparser.h>

#include <QFile>

using namespace SoftSpaceBytes;

// Copies the values only; the parent stays as it is, so a copy must be deleted or given an owner
// by whoever made it.
void SectionFormat::copyValuesFrom(const SectionFormat &o)
{
    FileType = o.FileType;
    Addr = o.Addr;
    SrcLength = o.SrcLength;
    DestLength = o.DestLength;
    CheckSum = o.CheckSum;
    Version = o.Version;
    DecompressProps = o.DecompressProps;
}

// Turns the stored text back into the 5 LZMA property bytes, one character per byte. Missing
// characters and codes above 255 become 0, so the result has 5 bytes even for a damaged entry. The
// characters U+005D, three times U+0000 and U+0001 give 5D 00 00 00 01.
QByteArray SectionFormat::propsBytes() const
{
    QByteArray bytes(5, '\0');
    for (int i = 0; i < 5 && i < DecompressProps.size(); ++i) {
        const ushort code = DecompressProps.at(i).unicode();
        bytes[i] = char(code < 256 ? code : 0);
    }
    return bytes;
}

// A plain function, because the serializer's object factory takes a function pointer by class
// name.
QObject *CreateSectionFormat()
{
    return new SectionFormat;
}

NewSoftSpaceBasicOper::NewSoftSpaceBasicOper(IOrvServerBaseProxy *proxy)
    : m_proxy(proxy), m_propsBuffer(5, '\0')
{
}

// The table entries and the device copy belong to this object; the proxy does not and is left
// alone.
NewSoftSpaceBasicOper::~NewSoftSpaceBasicOper()
{
    DeleteSectionFormatList(m_table);
    delete m_device;
}

// Works on a private copy, so the caller may change or delete its own object afterwards. A null
// device clears the copy, and sendRead and sendWrite then return false.
void NewSoftSpaceBasicOper::SetDevice(DeviceBaseInfo *device)
{
    delete m_device;
    m_device = device ? new DeviceBaseInfo(*device) : nullptr;
}

bool NewSoftSpaceBasicOper::AddNewFileInfo(const QString &type, const QString &version, const QByteArray &content)
{
    return ConstractData(type, version, content, false);
}

bool NewSoftSpaceBasicOper::UpdateFileInfo(const QString &type, const QString &version, const QByteArray &content)
{
    return ConstractData(type, version, content, true);
}

// Common path of adding and updating. Empty content is refused without an error text, and a failed
// compression returns before anything is changed. Compressed data is keyed by type alone, so types
// must be unique in the table: two entries of one type would share the bytes inserted last.
bool NewSoftSpaceBasicOper::ConstractData(const QString &type, const QString &version, const QByteArray &content,
                                          bool update)
{
    m_errorString.clear();
    if (content.isEmpty())
        return false;
    QByteArray compressed;
    if (!CompressData(content, &compressed)) {
        m_errorString = tr("The content \"%1\" cannot be compressed.").arg(type);
        return false;
    }

    // Kept to undo a build whose result does not fit the layout.
    QList<SectionFormat *> oldTable;
    for (const SectionFormat *entry : qAsConst(m_table)) {
        oldTable.append(new SectionFormat);
        oldTable.last()->copyValuesFrom(*entry);
    }
    // Frees the saved entries on every way out, including the early returns below.
    struct Release {
        QList<SectionFormat *> &list;
        ~Release() { qDeleteAll(list); }
    } release{oldTable};
    const QMap<QString, QByteArray> oldCompress = m_fileDataCompress;
    const SpaceHead oldHead = m_head;
    const QByteArray oldPropsLength = m_propsLength, oldProps = m_props, oldFileInfo = m_fileInfoData;
    // Puts copies back rather than the saved entries, because the release guard still deletes
    // those. Pointers into m_table taken earlier are invalid after a rollback. m_uncompressData
    // and m_headBlock need no saving: they are rebuilt only after the last step that can fail.
    auto rollback = [&] {
        DeleteSectionFormatList(m_table);
        for (const SectionFormat *entry : qAsConst(oldTable)) {
            auto *copy = new SectionFormat;
            copy->copyValuesFrom(*entry);
            m_table.append(copy);
        }
        m_fileDataCompress = oldCompress;
        m_head = oldHead;
        m_propsLength = oldPropsLength;
        m_props = oldProps;
        m_fileInfoData = oldFileInfo;
    };

    // File data.
    m_head.SpaceVersion = UInt16ToByteArray(ushort(version.toUInt()), 2);
    // A version that is not a number converts to 0, and only its low 16 bits reach the head.
    m_working.FileType = type;
    m_working.Version = version;
    m_working.SrcLength = SectionNumber(content.size());
    m_fileDataCompress.insert(type, compressed);
    m_working.DestLength = SectionNumber(compressed.size());
    m_working.CheckSum = CalculateCheck(compressed);
    // Must come before the table is compressed, which overwrites m_propsBuffer. The explicit
    // length keeps zero bytes in the text: the 16 MiB dictionary is stored as 00 00 00 01, which
    // would otherwise end the string early.
    m_working.DecompressProps = QString::fromLatin1(m_propsBuffer.constData(), 5);
    if (!update) {
        auto *entry = new SectionFormat;
        entry->copyValuesFrom(m_working);
        m_table.append(entry);
    } else {
        for (SectionFormat *entry : qAsConst(m_table)) {
            if (entry->FileType == type) {
                entry->SrcLength = m_working.SrcLength;
                entry->DestLength = m_working.DestLength;
                entry->CheckSum = m_working.CheckSum;
                entry->DecompressProps = m_working.DecompressProps;
                break;
            }
        }
    }
    // Files lie back to back in table order, so a changed size moves each later one and all
    // addresses are set again. With compressed sizes of 100 and 40 bytes, the first file starts at
    // FirstFileAddress, the second 100 bytes further on, and offset ends at 140.
    quint64 offset = 0;
    for (SectionFormat *entry : qAsConst(m_table)) {
        entry->Addr = SectionNumber(FirstFileAddress + offset);
        offset += quint64(m_fileDataCompress.value(entry->FileType).size());
    }
    // Ending exactly at BackupAreaAddress is allowed, as that address is the first byte no longer
    // usable.
    if (FirstFileAddress + offset > BackupAreaAddress) {
        m_errorString = tr("The software space content needs %1 bytes but only %2 fit before the backup area.")
                            .arg(offset)
                            .arg(BackupAreaAddress - FirstFileAddress);
        rollback();
        return false;
    }

    // The order of these three calls matters. The table holds the addresses set above, the
    // uncompressed zone holds the properties of the compressed table, and the head holds the
    // lengths and checks of both.
    if (!ConstructFileInfoData()) {
        rollback();
        return false;
    }
    ConstructUncompressData();
    ConstructHeader();
    return true;
}

// Turns m_table into compressed JSON and notes its lengths and check in m_head. The size limit
// applies to the compressed form; members are assigned only after every test has passed.
bool NewSoftSpaceBasicOper::ConstructFileInfoData()
{
    QByteArray json;
    if (!SerializeFileInfoData(m_table, &json)) {
        m_errorString = tr("The file table cannot be written.");
        return false;
    }
    QByteArray compressed;
    if (!CompressData(json, &compressed)) {
        m_errorString = tr("The file table cannot be compressed.");
        return false;
    }
    if (compressed.size() > MaxFileInfoLength) {
        m_errorString = tr("The file table needs %1 bytes but only %2 fit.")
                            .arg(compressed.size())
                            .arg(MaxFileInfoLength);
        return false;
    }
    m_head.FileInfoSrcLength = UInt32ToByteArray(uint(json.size()), 4);
    m_fileInfoData = compressed;
    // m_propsBuffer now describes the table, since the CompressData call above was the latest one.
    m_props = m_propsBuffer;
    m_propsLength = UInt16ToByteArray(5, 2);
    m_head.FileInfoLength = UInt32ToByteArray(uint(compressed.size()), 4);
    m_head.FileInfoCheck = UInt16ToByteArray(CalculateCheck(compressed), 2);
    return true;
}

// The zone is 7 bytes long: a 2-byte property length of 5, then the 5 property bytes. The reader
// needs them before it can unpack the table.
void NewSoftSpaceBasicOper::ConstructUncompressData()
{
    m_uncompressData = m_propsLength + m_props;
    m_head.UncompressLength = UInt16ToByteArray(ushort(m_uncompressData.size()), 2);
    m_head.UncompressCheck = UInt16ToByteArray(CalculateCheck(m_uncompressData), 2);
}

// The fields take 22 bytes: magic 4, check 2 and the 16 checked bytes. The reader's check runs
// from byte 6 to the end of the block, reserved bytes included, so the two results match only as
// long as the reserved bytes leave the check unchanged.
void NewSoftSpaceBasicOper::ConstructHeader()
{
    m_head.SpaceMagic = QByteArrayLiteral("QXSD");
    m_head.HeadReserved = QByteArray(HeadBlockLength - HeadFieldLength, '\0');
    const QByteArray checked = m_head.SpaceVersion + m_head.UncompressLength + m_head.UncompressCheck
                               + m_head.FileInfoLength + m_head.FileInfoSrcLength + m_head.FileInfoCheck;
    m_head.HeadCheck = UInt16ToByteArray(CalculateCheck(checked), 2);
    m_headBlock = m_head.SpaceMagic + m_head.HeadCheck + checked + m_head.HeadReserved;
}

// Returns the plain content if a read has delivered it; otherwise the entry itself is returned as
// bytes. Content given to AddNewFileInfo does not enter m_fileData, so before a read the second
// form applies. When nothing matches, result keeps its value.
bool NewSoftSpaceBasicOper::GetSpecFileInfo(const QString &type, const QString &version, QByteArray &result) const
{
    for (const SectionFormat *entry : m_table) {
        if (entry->FileType == type && entry->Version == version) {
            const QByteArray content = m_fileData.value(type);
            result = content.isEmpty() ? GetByteArrayFromSectionFormat(entry) : content;
            return true;
        }
    }
    return false;
}

// A valid index succeeds even when no plain content has been read; content is then empty.
bool NewSoftSpaceBasicOper::GetFileInfo(int index, QString &type, QByteArray &content) const
{
    if (index < 0 || index >= m_table.size())
        return false;
    type = m_table.at(index)->FileType;
    content = m_fileData.value(type);
    return true;
}

quint16 NewSoftSpaceBasicOper::CalculateCheck(const QByteArray &bytes)
{
    return sum16(bytes, 0, -1, NewLayoutCheckSeed);
}

// Reads from the current position to the end, so the file has to be open and at the start for a
// check over all of it.
quint16 NewSoftSpaceBasicOper::CalculateCheck(QFile *file)
{
    if (!file)
        return NewLayoutCheckSeed;
    return CalculateCheck(file->readAll());
}

QByteArray NewSoftSpaceBasicOper::UInt32ToByteArray(uint value, int count)
{
    return uintToBytes(value, count);
}

QByteArray NewSoftSpaceBasicOper::UInt16ToByteArray(ushort value, int count)
{
    return uintToBytes(value, count);
}

// Besides filling target, a success replaces m_propsBuffer, so a caller that needs the properties
// must take them before the next compression. A failure leaves the buffer alone.
bool NewSoftSpaceBasicOper::CompressData(const QByteArray &source, QByteArray *target)
{
    QByteArray props;
    if (!LzmaCodec::compress(source, target, &props))
        return false;
    m_propsBuffer = props;
    return true;
}

// Appends one new array per source, which the caller then owns. If the third source fails, the
// results of the first two are already in targets and stay there. One m_propsBuffer serves them
// all, because the encoder settings are fixed.
bool NewSoftSpaceBasicOper::CompressDataInList(const QList<QByteArray *> &sources, QList<QByteArray *> &targets)
{
    if (sources.isEmpty())
        return false;
    for (const QByteArray *source : sources) {
        auto *target = new QByteArray;
        if (!source || !CompressData(*source, target)) {
            delete target;
            return false;
        }
        targets.append(target);
    }
    return true;
}

// targetLength must be the exact plain size, as the codec treats a shorter or longer result as a
// failure.
bool NewSoftSpaceBasicOper::DecompressData(QByteArray *source, QByteArray *target, qulonglong targetLength,
                                           const uchar *props, qulonglong propsLength)
{
    if (!source || !target || !props || propsLength != 5)
        return false;
    return LzmaCodec::decompress(*source, target, qint64(targetLength),
                                 QByteArray(reinterpret_cast<const char *>(props), 5));
}

// The serializer works on an object tree, so copies are hung below a temporary root. The root
// deletes them when it goes out of scope, and the entries of the table keep their own ownership.
bool NewSoftSpaceBasicOper::SerializeFileInfoData(const QList<SectionFormat *> &table, QByteArray *json)
{
    if (!json)
        return false;
    QObject root;
    for (const SectionFormat *entry : table) {
        auto *copy = new SectionFormat;
        copy->copyValuesFrom(*entry);
        copy->setParent(&root);
    }
    SerializeToJson serializer;
    json->clear();
    return serializer.saveJson(&root, *json, QJsonDocument::Compact);
}

// Drops the old entries first, even for a null json. The loaded objects belong to the local root
// and die with it, hence the copies. If nothing was loaded the table stays empty, which the read
// chain takes as a failure.
void NewSoftSpaceBasicOper::DeserializeFileInfoData(QByteArray *json, QList<SectionFormat *> &table)
{
    qDeleteAll(table);
    table.clear();
    if (!json)
        return;
    SectionFormat root;
    const Serializer::ObjectFactory factory{{QStringLiteral("SectionFormat"), &CreateSectionFormat}};
    SerializeToJson serializer;
    serializer.loadJson(&root, *json, factory);
    const QList<SectionFormat *> found =
        root.findChildren<SectionFormat *>(QStringLiteral("SectionFormat"), Qt::FindChildrenRecursively);
    for (const SectionFormat *entry : found) {
        auto *copy = new SectionFormat;
        copy->copyValuesFrom(*entry);
        table.append(copy);
    }
}

// Joins the fields without separators or length prefixes. Type "abc", version "1" and 5 property
// characters give 3 + 12 + 1 + 2 + 5 = 23 bytes. The type ends at its first zero character.
QByteArray NewSoftSpaceBasicOper::GetByteArrayFromSectionFormat(const SectionFormat *entry)
{
    QByteArray bytes;
    if (!entry)
        return bytes;
    QByteArray type = entry->FileType.toUtf8();
    const int zero = type.indexOf('\0');
    if (zero >= 0)
        type.truncate(zero);
    bytes += type;
    bytes += uintToBytes(quint32(entry->Addr), 4);
    bytes += uintToBytes(quint32(entry->SrcLength), 4);
    bytes += uintToBytes(quint32(entry->DestLength), 4);
    bytes += entry->Version.toUtf8();
    bytes += uintToBytes(entry->CheckSum, 2);
    for (const QChar c : entry->DecompressProps)
        bytes += char(c.unicode() < 256 ? c.unicode() : 0);
    return bytes;
}

// Splits the head at the offsets ConstructHeader writes. It checks nothing itself; the caller has
// already verified length and check.
void NewSoftSpaceBasicOper::GetHeadInfo(const QByteArray &head)
{
    m_head.SpaceMagic = head.mid(0, 4);
    m_head.HeadCheck = head.mid(4, 2);
    m_head.SpaceVersion = head.mid(6, 2);
    m_head.UncompressLength = head.mid(8, 2);
    m_head.UncompressCheck = head.mid(10, 2);
    m_head.FileInfoLength = head.mid(12, 4);
    m_head.FileInfoSrcLength = head.mid(16, 4);
    m_head.FileInfoCheck = head.mid(20, 2);
}

void NewSoftSpaceBasicOper::DeleteSectionFormatList(QList<SectionFormat *> &table)
{
    qDeleteAll(table);
    table.clear();
}

void NewSoftSpaceBasicOper::DeleteDataInMapFileData()
{
    m_fileData.clear();
}

void NewSoftSpaceBasicOper::DeleteDataInMapFileDataCompress()
{
    m_fileDataCompress.clear();
}

// ---- transfers ---------------------------------------------------------

bool NewSoftSpaceBasicOper::sendRead(int offset, int length, Slot slot)
{
    if (!m_proxy || !m_device)
        return false;
    PackageRequestReadData *request = TGProtocolParser::readSoftwareSpace(
        m_device->getCommPortName(), quint8(m_device->getDeviceID()), transferTimeout(length), QString(), offset,
        length);
    // Connected before sending, so that even an immediate completion reaches the slot.
    connect(request, &PackageBase::CompleteRequestEvent, this, slot);
    if (!m_proxy->SendRequestReadData(request)) {
        PackageBase::clear(request);
        return false;
    }
    return true;
}

// Counterpart of sendRead with the same contract: after false no slot will run.
bool NewSoftSpaceBasicOper::sendWrite(int offset, const QByteArray &data, Slot slot)
{
    if (!m_proxy || !m_device)
        return false;
    PackageRequestWriteData *request = TGProtocolParser::writeSoftwareSpace(
        m_device->getCommPortName(), quint8(m_device->getDeviceID()), transferTimeout(data.size()), QString(), false,
        offset, data.size(), data);
    connect(request, &PackageBase::CompleteRequestEvent, this, slot);
    if (!m_proxy->SendRequestWriteData(request)) {
        PackageBase::clear(request);
        return false;
    }
    return true;
}

// The callback may delete this object, so calling it is the last thing done here and nothing may
// touch a member afterwards.
void NewSoftSpaceBasicOper::sendReadOperResult(bool success, PackageBase *reply)
{
    if (!m_readCallback)
        return;
    HardwareOperResultEventArgs result;
    result.success = success;
    result.fromNewLayout = true;
    if (reply) {
        result.commResult = int(reply->getCommResult());
        result.packageResult = int(reply->getPackageResults());
        result.ackCode = reply->getAckCode();
    } else if (!success) {
        result.packageResult = int(PackageResults::failure);
    }
    m_readCallback(this, result, m_readUser);
}

void NewSoftSpaceBasicOper::sendWriteOperResult(bool success, PackageBase *reply)
{
    if (!m_writeCallback)
        return;
    HardwareOperResultEventArgs result;
    result.success = success;
    result.fromNewLayout = true;
    if (reply) {
        result.commResult = int(reply->getCommResult());
        result.packageResult = int(reply->getPackageResults());
        result.ackCode = reply->getAckCode();
    } else if (!success) {
        result.packageResult = int(PackageResults::failure);
    }
    m_writeCallback(this, result, m_writeUser);
}

// Ends a read. The codes are copied to a local object and the reply is released before the
// callback runs. A negative commOverride keeps the reply's own communication code. When a check
// failed on a reply that arrived well, the copied codes may show no error, and only success tells
// the outcome.
void NewSoftSpaceBasicOper::finishRead(bool success, PackageBase *reply, int commOverride)
{
    PackageBase results;
    if (reply) {
        results.setCommResult(reply->getCommResult());
        results.setPackageResults(reply->getPackageResults());
        results.setAckCode(reply->getAckCode());
        PackageBase::clear(reply);
    } else if (!success) {
        results.setPackageResults(PackageResults::failure);
    }
    if (commOverride >= 0)
        results.setCommResult(CommResults(commOverride));
    sendReadOperResult(success, &results);
}

// Same order as finishRead: copy the codes, release the reply, then call back.
void NewSoftSpaceBasicOper::finishWrite(bool success, PackageBase *reply)
{
    PackageBase results;
    if (reply) {
        results.setCommResult(reply->getCommResult());
        results.setPackageResults(reply->getPackageResults());
        results.setAckCode(reply->getAckCode());
        PackageBase::clear(reply);
    } else if (!success) {
        results.setPackageResults(PackageResults::failure);
    }
    sendWriteOperResult(success, &results);
}

// Reports a missing or empty reply with a fixed set of codes, as there may be no reply to take
// them from.
void NewSoftSpaceBasicOper::failEmptyRead(PackageBase *reply)
{
    PackageBase::clear(reply);
    PackageBase results;
    results.setAckCode(1);
    results.setCommResult(CommResults::lengthErr);
    results.setPackageResults(PackageResults::fileReadFailure);
    sendReadOperResult(false, &results);
}

// False means the first request was not sent, and the callback is then not called. After true,
// each slot either sends the next request or ends the read through the callback.
bool NewSoftSpaceBasicOper::BeginReadSoftSpaceData(HardwareOperCallback callback, void *user)
{
    m_readCallback = callback;
    m_readUser = user;
    return sendRead(0, HeadBlockLength, &NewSoftSpaceBasicOper::HeaderReadComplete);
}

void NewSoftSpaceBasicOper::HeaderReadComplete(void *, PackageBase *reply)
{
    const QByteArray bytes = replyBytes(reply);
    if (!reply || bytes.isEmpty())
        return failEmptyRead(reply);
    if (!reply->isPackageSuccess())
        return finishRead(false, reply);
    // The check starts at byte 6, behind the magic and the check value. The size test comes first,
    // so the fields are complete when GetHeadInfo cuts them out.
    if (bytes.size() < HeadFieldLength || CalculateCheck(bytes.mid(6)) != bytesToUint(bytes, 4, 2)) {
        qCDebug(lcScreenConfig) << "software space head check failed";
        return finishRead(false, reply);
    }
    GetHeadInfo(bytes);
    const quint32 uncompressLength = bytesToUint(m_head.UncompressLength, 0, 2);
    const quint32 fileInfoLength = bytesToUint(m_head.FileInfoLength, 0, 4);
    const quint32 fileInfoSrcLength = bytesToUint(m_head.FileInfoSrcLength, 0, 4);
    // The lengths come from the device and decide how much is requested and allocated later, so
    // they are limited before use. The uncompressed zone must end before the file table begins.
    if (uncompressLength > quint32(FileInfoOffset - UncompressOffset) || fileInfoLength > quint32(MaxFileInfoLength)
        || fileInfoSrcLength > quint32(MaxFileInfoSrcLength)) {
        qCWarning(lcScreenConfig) << "software space head announces lengths beyond the layout";
        return finishRead(false, reply, int(CommResults::lengthErr));
    }
    PackageBase::clear(reply);
    // An announced length of 0 still sends a request, for 512 bytes. Its reply cannot match the
    // announced 0 in the next slot, so the read ends there as a failure.
    const int length = uncompressLength == 0 ? 512 : int(uncompressLength);
    if (!sendRead(UncompressOffset, length, &NewSoftSpaceBasicOper::UncompressDataReadComplete))
        finishRead(false, nullptr);
}

void NewSoftSpaceBasicOper::UncompressDataReadComplete(void *, PackageBase *reply)
{
    const QByteArray bytes = replyBytes(reply);
    if (!reply || bytes.isEmpty())
        return failEmptyRead(reply);
    if (!reply->isPackageSuccess())
        return finishRead(false, reply);
    if (CalculateCheck(bytes) != bytesToUint(m_head.UncompressCheck, 0, 2))
        return finishRead(false, reply);
    // At least 7 bytes are needed: the 2-byte property length and the 5 property bytes.
    if (quint32(bytes.size()) != bytesToUint(m_head.UncompressLength, 0, 2) || bytes.size() < 7)
        return finishRead(false, reply, int(CommResults::lengthErr));
    m_propsLength = bytes.mid(0, 2);
    m_props = bytes.mid(2, 5);
    PackageBase::clear(reply);
    const quint32 length = bytesToUint(m_head.FileInfoLength, 0, 4);
    // A table length of 0 asks for 1 byte, and the next slot then reports lengthErr, because 1
    // differs from 0.
    if (!sendRead(FileInfoOffset, length == 0 ? 1 : int(length),
                  &NewSoftSpaceBasicOper::CompressFileInfoDataReadComplete))
        finishRead(false, nullptr);
}

void NewSoftSpaceBasicOper::CompressFileInfoDataReadComplete(void *, PackageBase *reply)
{
    QByteArray bytes = replyBytes(reply);
    if (!reply || bytes.isEmpty())
        return failEmptyRead(reply);
    if (!reply->isPackageSuccess())
        return finishRead(false, reply);
    if (quint32(bytes.size()) != bytesToUint(m_head.FileInfoLength, 0, 4))
        return finishRead(false, reply, int(CommResults::lengthErr));
    // The check covers the compressed bytes, so damage is found before the decoder sees them.
    if (CalculateCheck(bytes) != bytesToUint(m_head.FileInfoCheck, 0, 2))
        return finishRead(false, reply);
    if (bytesToUint(m_propsLength, 0, 2) != 5)
        return finishRead(false, reply);
    QByteArray json;
    if (!DecompressData(&bytes, &json, bytesToUint(m_head.FileInfoSrcLength, 0, 4),
                        reinterpret_cast<const uchar *>(m_props.constData()), 5)) {
        qCWarning(lcScreenConfig) << "software space file table cannot be decompressed";
        return finishRead(false, reply);
    }
    DeserializeFileInfoData(&json, m_table);
    if (m_table.isEmpty())
        return finishRead(false, reply);
    for (const SectionFormat *entry : qAsConst(m_table)) {
        const quint64 addr = quint32(entry->Addr);
        // Added in 64 bits so that the sum cannot wrap: in 32 bits, address 0xFFFFFFFF plus length
        // 2 would give 1 and look like a low end address.
        const quint64 end = addr + quint32(entry->DestLength);
        if (addr < FirstFileAddress || entry->DestLength <= 0 || end > BackupAreaAddress
            || quint32(entry->SrcLength) > quint32(MaxFileSrcLength)) {
            qCWarning(lcScreenConfig) << "software space file" << entry->FileType << "lies outside the layout";
            // One bad entry rejects the whole table, so later calls do not find entries with
            // unchecked addresses.
            DeleteSectionFormatList(m_table);
            return finishRead(false, reply, int(CommResults::lengthErr));
        }
    }
    // Contents of an earlier read are dropped before the first file arrives, since a type missing
    // from the new table would otherwise linger in the maps.
    DeleteDataInMapFileData();
    DeleteDataInMapFileDataCompress();
    m_fileIndex = 0;
    PackageBase::clear(reply);
    if (!readFile(0))
        finishRead(false, nullptr);
}

// Entry addresses are absolute while sendRead expects an offset, hence the subtraction of
// SoftSpaceBase. The index must be valid.
bool NewSoftSpaceBasicOper::readFile(int index)
{
    const SectionFormat *entry = m_table.at(index);
    return sendRead(int(quint32(entry->Addr) - SoftSpaceBase), int(entry->DestLength),
                    &NewSoftSpaceBasicOper::CompressFileDataReadComplete);
}

void NewSoftSpaceBasicOper::CompressFileDataReadComplete(void *, PackageBase *reply)
{
    QByteArray bytes = replyBytes(reply);
    if (!reply || bytes.isEmpty())
        return failEmptyRead(reply);
    if (!reply->isPackageSuccess())
        return finishRead(false, reply);
    // m_fileIndex tells which file this reply belongs to; the table could have become shorter
    // while the request was under way.
    if (m_fileIndex < 0 || m_fileIndex >= m_table.size())
        return finishRead(false, reply);
    const SectionFormat *entry = m_table.at(m_fileIndex);
    if (bytes.size() != int(entry->DestLength))
        return finishRead(false, reply, int(CommResults::lengthErr));
    if (CalculateCheck(bytes) != entry->CheckSum)
        return finishRead(false, reply);
    // The compressed form is kept as well: a later update of one file lays out and writes the
    // others from it without compressing them again.
    m_fileDataCompress.insert(entry->FileType, bytes);
    QByteArray plain;
    const QByteArray props = entry->propsBytes();
    if (!DecompressData(&bytes, &plain, quint32(entry->SrcLength), reinterpret_cast<const uchar *>(props.constData()),
                        5)) {
        qCWarning(lcScreenConfig) << "software space file" << entry->FileType << "cannot be decompressed";
        return finishRead(false, reply);
    }
    m_fileData.insert(entry->FileType, plain);
    ++m_fileIndex;
    if (m_fileIndex < m_table.size()) {
        PackageBase::clear(reply);
        if (!readFile(m_fileIndex))
            finishRead(false, nullptr);
        return;
    }
    // Reached after the last file only; this is the one place where a read reports success.
    finishRead(true, reply);
}

bool NewSoftSpaceBasicOper::BeginWriteSoftSpaceData(HardwareOperCallback callback, void *user)
{
    m_writeCallback = callback;
    m_writeUser = user;
    // Only ConstructHeader fills m_headBlock, so a successful add or update must come before a
    // write; a read alone is not enough. The callback is not called after this false.
    if (m_headBlock.isEmpty())
        return false;
    // The head goes last, so that an interrupted write never leaves a head
    // that describes zones not written yet.
    return sendWrite(UncompressOffset, m_uncompressData, &NewSoftSpaceBasicOper::UncompressDataWriteComplete);
}

void NewSoftSpaceBasicOper::UncompressDataWriteComplete(void *, PackageBase *reply)
{
    if (!reply || !reply->isPackageSuccess())
        return finishWrite(false, reply);
    PackageBase::clear(reply);
    if (!sendWrite(FileInfoOffset, m_fileInfoData, &NewSoftSpaceBasicOper::CompressFileInfoDataWriteComplete))
        finishWrite(false, nullptr);
}

void NewSoftSpaceBasicOper::CompressFileInfoDataWriteComplete(void *, PackageBase *reply)
{
    if (!reply || !reply->isPackageSuccess())
        return finishWrite(false, reply);
    PackageBase::clear(reply);
    // The index is shared with the read chain and has to start again at the first file.
    m_fileIndex = 0;
    if (!writeFile(0))
        finishWrite(false, nullptr);
}

// Also decides when the files are done. With two files it is called with 0, 1 and 2, and the last
// call sends the head. A file without compressed data returns false, so the write ends as a
// failure before the head is sent.
bool NewSoftSpaceBasicOper::writeFile(int index)
{
    if (index >= m_table.size())
        return sendWrite(0, m_headBlock, &NewSoftSpaceBasicOper::HeaderWriteComplete);
    const SectionFormat *entry = m_table.at(index);
    const QByteArray data = m_fileDataCompress.value(entry->FileType);
    if (data.isEmpty())
        return false;
    return sendWrite(int(quint32(entry->Addr) - SoftSpaceBase), data,
                     &NewSoftSpaceBasicOper::CompressFileDataWriteComplete);
}

void NewSoftSpaceBasicOper::CompressFileDataWriteComplete(void *, PackageBase *reply)
{
    if (!reply || !reply->isPackageSuccess())
        return finishWrite(false, reply);
    PackageBase::clear(reply);
    // Advances only after a confirmed write, so a failed file stops the chain and the head is not
    // written.
    ++m_fileIndex;
    if (!writeFile(m_fileIndex))
        finishWrite(false, nullptr);
}

void NewSoftSpaceBasicOper::HeaderWriteComplete(void *, PackageBase *reply)
{
    if (!reply || !reply->isPackageSuccess())
        return finishWrite(false, reply);
    // The head is in place, so the write can now be reported as successful.
    finishWrite(true, reply);
}
