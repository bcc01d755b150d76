/*
 * Copies a backup out of the controller into a temporary file and writes such a file back, one
 * request at a time. A backup runs from the start command through polling, header and chunks to a
 * checksum test, and the file path is published only after that test. A restore validates the
 * whole file first, then sends receiving-card records, header, sending-card section and finish
 * flag; two of the modes leave one side out. Reply slots choose the next step from member
 * positions and remainders, so these must be set before a request goes out.
 */
#include "sendcardfortovelaccessor_p.h"
#include "ownedtimer.h"

#include "devicesendcardparas.h"
#include "replybytes.h"
#include "toveldefs.h"

#include "devicecapability.h"
#include "tgprotocolparser.h"

#include <QDir>
#include <QTemporaryFile>
#include <QTimer>

// One-key backup of a controller into a ".pbk" file, and its restore. Layout:
// 256-byte header, sending-card section, receiving-card records, and two
// 64-byte end marks (55 AA CC 33, section length).
namespace Tovel {

using TG = TGProtocolParser;

namespace {
using ReplyBytes::le16;
using ReplyBytes::le32;

// Compares the upper 16 bits only, so a whole 64 KiB block counts as control space: 0x1A000004
// gives 0x1A00 and matches, 0x04000000 gives 0x0400 and does not.
bool controlRegister(quint32 address)
{
    const quint32 space = address >> 16;
    return space == 0x1A00 || space == 0x0F80 || space == 0x0FF0;
}

// A record with this address goes out in 4096 equal pieces through restore0400() instead of in one
// write.
constexpr quint32 RegionAddress = 0x04000000;
} // namespace

// Additive 16-bit sum that starts at 0x5555 and wraps at 65536: the bytes 01 02 give 0x5558, and
// an empty section gives 0x5555.
quint16 SendCardforTovelAccessor::sectionChecksum(const QByteArray &data, qint64 from, qint64 length)
{
    // Bytes outside the data count as 0: only those inside are added, so a
    // length read from a damaged file costs nothing.
    quint16 sum = 0x5555;
    // Added in 64 bits, because an offset plus a length near the 32-bit limit would overflow an
    // int before qMin() could cut it back to the data size.
    const qint64 end = qMin<qint64>(from + qMax<qint64>(length, 0), data.size());
    for (qint64 i = qMax<qint64>(from, 0); i < end; ++i)
        sum = quint16(sum + quint8(data.at(int(i))));
    return sum;
}

// Returns 0 when both sums match, 1 for the sending section and 2 for the receiving one. The
// sending section is tested first, so a file with both wrong reports 1.
int SendCardforTovelAccessor::backupCheckResult(const QByteArray &file)
{
    const int size = file.size();
    // Each section length sits 4 bytes into its end mark, and the marks start 128 and 64 bytes
    // before the end. In a file of 1884 bytes they are read at 1760 and 1824.
    const qint32 s = le32(file, size - 128 + 4);
    const qint32 r = le32(file, size - 64 + 4);
    const quint16 send = sectionChecksum(file, 256, s);
    qCDebug(lcTovelDevice) << "send: checkLenth " << send << "  m_sendCheck  " << le16(file, 6);
    if (send != le16(file, 6))
        return 1;
    const quint16 recv = sectionChecksum(file, qint64(256) + s, r);
    qCDebug(lcTovelDevice) << "send: checkLenth " << recv << "  m_recCheck  " << le16(file, 130);
    if (recv != le16(file, 130))
        return 2;
    return 0;
}

// Only the first four bytes of each argument count, so the caller may pass the last 128 bytes,
// which hold both marks, as the first one.
bool SendCardforTovelAccessor::checkMarkBit(const QByteArray &a, const QByteArray &b)
{
    static const QByteArray mark = QByteArray::fromHex("55AACC33");
    return a.startsWith(mark) && b.startsWith(mark);
}

// Everything is checked before the first write: a file of another model, a
// damaged one or one aimed at the controller's own control registers would
// otherwise reach the hardware.
bool SendCardforTovelAccessor::checkRestoreData(const QByteArray &d, int modelId, QString *why)
{
    auto refuse = [why](const char *reason) {
        if (why)
            *why = QString::fromLatin1(reason);
        return false;
    };
    const int size = d.size();
    if (size < 256 + 128)
        return refuse("too short");
    if (le16(d, 0) != modelId)
        return refuse("model");
    if (!checkMarkBit(d.right(128), d.right(64)))
        return refuse("end marks");
    // Held in 64 bits so that the sums below cannot wrap round to a matching size when the file
    // carries huge lengths.
    const qint64 s = le32(d, size - 128 + 4);
    const qint64 r = le32(d, size - 64 + 4);
    // With s = 1000 and r = 500 the file must have 256 + 1000 + 500 + 128 = 1884 bytes, and the
    // length field in the header must say 1628.
    if (s < 0 || r < 0 || 256 + s + r + 128 != size || le32(d, 2) != s + r + 128)
        return refuse("lengths");
    // Comes after the length test because the checksums take their section bounds from the same
    // two fields.
    if (backupCheckResult(d) != 0)
        return refuse("checksums");
    qint64 pos = 256 + s;
    const qint64 end = 256 + s + r;
    // Walks the records the way restoreReceiveNext() does later: a 10-byte head with the address
    // at 0 and the length at 6, then the data. Each turn moves on by at least 10 bytes, so empty
    // records cannot stall the loop.
    while (pos < end) {
        if (pos + 10 > end)
            return refuse("record head");
        const quint32 address = quint32(le32(d, int(pos)));
        const qint64 length = le32(d, int(pos + 6));
        if (length < 0 || pos + 10 + length > end)
            return refuse("record length");
        if (controlRegister(address))
            return refuse("record address");
        // restore0400() sends pieces of length / 4096 bytes. Below 4096 that would be 0 and the
        // remainder would never fall; 9001 would give pieces of 2 bytes, the last one taking a
        // byte that belongs to the next record.
        if (address == RegionAddress && (length <= 0 || length % 4096 != 0))
            return refuse("region length");
        pos += 10 + length;
    }
    return true;
}

// Builds the request without sending it. The address travels as two 16-bit halves: 0x04000010 goes
// out as 0x0400 and 0x0010.
PackageRequestWriteData *SendCardforTovelAccessor::writeRestoreData(const QString &port, unsigned char source,
                                                                    int device, int address, int timeout, int length,
                                                                    const QByteArray &data, const QString &tag)
{
    return new PackageRequestWriteData(port, source, quint8(device), 1, 0, 0, quint16(quint32(address) >> 16),
                                       quint16(address & 0xFFFF), 0, timeout, tag, false, data, length);
}

// Runs the next step after a pause, unless the operation has ended or the token has changed by
// then. Without that test a late timer would push a step of an old operation into a new one.
void SendCardforTovelAccessor::afterWait(int ms, const std::function<void()> &next)
{
    const quint64 token = m_uOpToken;
    Tovel::singleShotOwned(scaledMs(ms), this, [this, token, next] {
        if (token == m_uOpToken && !m_bOpEnded)
            next();
    });
}

// The percentage travels as message text in a result marked both successful and running, which
// tells it apart from the end of the operation.
void SendCardforTovelAccessor::backupProgress(int percent)
{
    ST_OperationRes res;
    res.m_eTag = TagApply_OneKeyBackup;
    res.m_bSuccess = res.m_bRunning = res.m_bQuiet = res.m_bProgress = true;
    res.m_strMessage = QString::number(percent);
    emit signal_NotifyCompletedApply(res);
}

// Values above 100 become the word "finish"; the caller uses 101 for that. A value of -1 goes out
// as plain text just before a failed final wait is reported.
void SendCardforTovelAccessor::restoreProgress(int percent)
{
    ST_OperationRes res;
    res.m_eTag = TagApply_RestoreConfig;
    res.m_bSuccess = res.m_bRunning = res.m_bQuiet = res.m_bProgress = true;
    res.m_strMessage = percent > 100 ? QStringLiteral("finish") : QString::number(percent);
    emit signal_NotifyCompletedApply(res);
}

// ---------------------------------------------------------------------------
// Backup

void SendCardforTovelAccessor::dropBackupFile()
{
    // The file exists only between the header reply and the end of the backup, so calls outside
    // that span do nothing.
    if (!m_backupFile)
        return;
    // Auto-removal is switched off for this file, so deleting the object alone would leave it on
    // disk.
    m_backupFile->remove();
    m_backupFile->close();
    delete m_backupFile;
    m_backupFile = nullptr;
}

// Clears what an earlier run left before sending the command. With the path emptied, an old file
// name cannot pass for the result of this run.
void SendCardforTovelAccessor::setOneKeyBackup(bool start)
{
    beginOperation(false);
    dropBackupFile();
    m_strBackupFilePath.clear();
    writeStep(TG::writeBackupStartEn(m_deviceBase.comName, m_deviceBase.leadingIndex, 3000,
                                     QStringLiteral("writeOneKeyBackup"), false,
                                     QByteArray(1, start ? char(0x9A) : char(0x00))),
              &SendCardforTovelAccessor::slot_completedReadOneKeyBackup);
}

void SendCardforTovelAccessor::slot_completedReadOneKeyBackup(void *, PackageBase *package)
{
    stepDone(package, QString(), [this] {
        // Each backup starts with a full polling budget; the first wait below is not charged to
        // it.
        m_backupPolledMs = 0;
        afterWait(BackupStartWaitMs, [this] { readBackupFinishFlag(); });
    });
}

void SendCardforTovelAccessor::readBackupFinishFlag()
{
    sendRead(TG::readBackupFinishFlag(m_deviceBase.comName, m_deviceBase.leadingIndex, 3000,
                                      QStringLiteral("readBackupFinishFlag")),
             &SendCardforTovelAccessor::slot_completedBackupFinishFlag, QString());
}

// Polls until the controller answers with a letter: X goes on to the header, Y and Z end the
// operation with their own message. An empty reply or another byte means wait again, until the
// budget is used up.
void SendCardforTovelAccessor::slot_completedBackupFinishFlag(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    if (!good(package)) {
        failReply(package, QString());
        return;
    }
    const QByteArray data = qobject_cast<PackageRequestReadData *>(package)->data();
    const char state = data.isEmpty() ? '\0' : data.at(0);
    if (state == 'X') {
        readBackupFileHeader();
    } else if (state == 'Y') {
        fail(tr("接收卡不存在"));
    } else if (state == 'Z') {
        fail(tr("硬件备份过程出错"));
    } else if (m_backupPolledMs >= BackupPollLimitMs) {
        fail(tr("超时"));
    } else {
        // Counts the pauses only, not the time the replies take, so the real wait can be longer
        // than BackupPollLimitMs.
        m_backupPolledMs += BackupPollMs;
        afterWait(BackupPollMs, [this] { readBackupFinishFlag(); });
    }
}

void SendCardforTovelAccessor::readBackupFileHeader()
{
    sendRead(TG::readBackupFileHeader(m_deviceBase.comName, m_deviceBase.leadingIndex, 3000,
                                      QStringLiteral("readBackupFileHeader")),
             &SendCardforTovelAccessor::slot_completedBackupFileHeader, QString());
}

// Takes exactly 256 bytes as a header. The file is created only now, so a controller that reports
// no data leaves nothing on disk.
void SendCardforTovelAccessor::slot_completedBackupFileHeader(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    const QByteArray data = good(package) ? qobject_cast<PackageRequestReadData *>(package)->data() : QByteArray();
    if (!good(package) || data.size() != 256) {
        dropBackupFile();
        failReply(package, QString());
        return;
    }
    // This length covers what follows the header, that is both sections and the 128 bytes of end
    // marks. The finished file is therefore this value plus 256.
    m_backupTotal = le32(data, 2);
    m_backupRemain = m_backupTotal;
    if (m_backupTotal <= 0) {
        fail(tr("备份数据为空"));
        return;
    }
    // A fresh private file (mode 0600, unique name), never one left behind.
    auto *file = new QTemporaryFile(QDir::tempPath() + QStringLiteral("/QS13X-XXXXXX.pbk"));
    // The file has to outlive this object, which is deleted on success while the path stays in
    // use. In return, every failure path has to remove the file explicitly.
    file->setAutoRemove(false);
    if (!file->open() || file->write(data) != data.size()) {
        file->remove();
        delete file;
        fail(tr("无法创建备份文件"));
        return;
    }
    m_backupFile = file;
    readBackupFile(qMin(m_backupRemain, m_backupChunk));
}

void SendCardforTovelAccessor::readBackupFile(int length)
{
    sendRead(TG::readBackupFile(m_deviceBase.comName, m_deviceBase.leadingIndex, 3000, QStringLiteral("readBackupFile"),
                                length),
             &SendCardforTovelAccessor::slot_completedBackupFile, QString());
    // A refused read fails the operation inside sendRead() and no reply slot will follow, so the
    // partial file has to be removed here.
    if (m_bOpEnded)
        dropBackupFile();
}

// Appends one chunk and asks for the next until the file has reached the announced size, then
// checks the whole file.
void SendCardforTovelAccessor::slot_completedBackupFile(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    if (!good(package) || !m_backupFile) {
        dropBackupFile();
        failReply(package, QString());
        return;
    }
    const QByteArray data = qobject_cast<PackageRequestReadData *>(package)->data();
    if (m_backupFile->write(data) != data.size()) {
        dropBackupFile();
        fail(tr("无法创建备份文件"));
        return;
    }
    // Can drop below zero after a shorter last chunk. The file size, not this counter, decides
    // when the transfer is complete.
    m_backupRemain -= m_backupChunk;
    const qint64 size = m_backupFile->size();
    if (size < qint64(m_backupTotal) + 256) {
        // With a total of 9744 the file will have 10000 bytes, so 5256 bytes on disk report 52.
        // The branch condition keeps the value below 100.
        backupProgress(int(size * 100 / (qint64(m_backupTotal) + 256)));
        readBackupFile(qMin(m_backupRemain, m_backupChunk));
        return;
    }
    m_backupFile->flush();
    // Writing left the position at the end, where readAll() would return nothing.
    m_backupFile->seek(0);
    m_backupData = m_backupFile->readAll();
    if (!backupCheck()) {
        dropBackupFile();
        return;
    }
    // Named before "100" goes out: the dialog asks for the file then.
    m_strBackupFilePath = m_backupFile->fileName();
    backupProgress(100);
    m_backupFile->close();
    delete m_backupFile;
    m_backupFile = nullptr;
    finishOperation(true);
}

// Reports a mismatch by failing the operation itself, so the caller only has to remove the file
// and return.
bool SendCardforTovelAccessor::backupCheck()
{
    switch (backupCheckResult(m_backupData)) {
    case 1:
        fail(tr("发送卡校验值错误"));
        return false;
    case 2:
        fail(tr("接收卡校验值错误"));
        return false;
    default:
        return true;
    }
}

// ---------------------------------------------------------------------------
// Restore

void SendCardforTovelAccessor::restoreConfig(enumRestoreMode mode)
{
    beginOperation(false);
    m_restoreMode = mode;
    // Without system parameters the array is empty, and checkRestoreData() then refuses it as too
    // short.
    const QByteArray data = m_pSystemParas ? m_pSystemParas->m_byteBackupData : QByteArray();
    QString why;
    if (!m_pCapability || !checkRestoreData(data, m_pCapability->ModelID, &why)) {
        // The precise reason goes to the log only; the user gets one general text for all
        // refusals.
        qCWarning(lcTovelDevice) << "restore data refused:" << why;
        fail(tr("文件校验出错"));
        return;
    }
    writeStep(TG::writeBackupStartEn(m_deviceBase.comName, m_deviceBase.leadingIndex, 3000,
                                     QStringLiteral("readRestoreConfig"), false, QByteArray(1, char(0xBA))),
              &SendCardforTovelAccessor::slot_completedRestoreConfig);
}

void SendCardforTovelAccessor::slot_completedRestoreConfig(void *, PackageBase *package)
{
    stepDone(package, QString(), [this] { restoreBackupData(); });
}

// Cuts the file into the parts the later steps send. The offsets presuppose data that has passed
// checkRestoreData().
void SendCardforTovelAccessor::restoreBackupData()
{
    const QByteArray d = m_pSystemParas->m_byteBackupData;
    const int size = d.size();
    const int s = le32(d, size - 128 + 4);
    const int r = le32(d, size - 64 + 4);
    m_restoreHeader = d.left(256);
    // The first end mark belongs to the sending section and goes out with it, so 1000 section
    // bytes make 1064 to send. The second mark is not sent.
    m_restoreSendData = d.mid(256, s) + d.mid(256 + s + r, 64);
    m_restoreSendSize = m_restoreSendData.size();
    m_restoreRecvData = d.mid(256 + s, r);
    m_restoreRecvLen = r;
    m_restoreRecvPos = 0;
    m_restoreSendPos = 0;
    // The mode picks the entry point. When there are no receiving-card records, the slot is called
    // without a package and moves straight on to what follows them.
    if (m_restoreMode == RestoreSendingCard)
        restoreSendCardHeader();
    else if (m_restoreRecvLen > 0)
        restoreReceiveNext();
    else
        slot_completedNextRestoreData(nullptr, nullptr);
}

// When both sides are restored the records are only part of the work: 250 of 500 record bytes with
// 1064 sending bytes give 25000 / 1820 = 13, against 50 for the receiving side alone.
void SendCardforTovelAccessor::receiveProgress()
{
    if (m_restoreMode == RestoreReceivingCard)
        restoreProgress(int(qint64(m_restoreRecvPos) * 100 / qMax(1, m_restoreRecvLen)));
    else
        restoreProgress(int(qint64(m_restoreRecvPos) * 100 / (m_restoreRecvLen + m_restoreSendSize + 256)));
}

// In a full restore the record bytes already sent count too: 532 of 1064 after 500 record bytes
// gives 103200 / 1564 = 65.
void SendCardforTovelAccessor::sendProgress()
{
    if (m_restoreMode == RestoreSendingCard)
        restoreProgress(int(qint64(m_restoreSendPos) * 100 / qMax(1, m_restoreSendSize)));
    else
        restoreProgress(int(qint64(m_restoreSendPos + m_restoreRecvPos) * 100
                            / qMax(1, m_restoreSendSize + m_restoreRecvLen)));
}

// Sends the record at the current position and moves past it before the reply comes: a record at 0
// with 20 data bytes leaves the position at 30. Bounds and addresses are not tested again here.
void SendCardforTovelAccessor::restoreReceiveNext()
{
    const quint32 address = quint32(le32(m_restoreRecvData, m_restoreRecvPos));
    const int length = le32(m_restoreRecvData, m_restoreRecvPos + 6);
    m_restoreRecvPos += 10;
    if (address == RegionAddress) {
        m_regionRemain = length;
        // A region of 8192 bytes gives pieces of 2 bytes, sent in 4096 writes.
        m_regionChunk = length / 4096;
        m_regionAddr = int(RegionAddress);
        restore0400();
        return;
    }
    const QByteArray bytes = m_restoreRecvData.mid(m_restoreRecvPos, length);
    m_restoreRecvPos += length;
    writeStep(writeRestoreData(m_deviceBase.comName, 0xFE, m_deviceBase.leadingIndex, int(address), 3000, length,
                               bytes, QString()),
              &SendCardforTovelAccessor::slot_completedNextRestoreData);
}

// Position and remainder move on before the write, so the reply slot sees what is left after this
// piece. The address is advanced in the slot instead.
void SendCardforTovelAccessor::restore0400()
{
    const QByteArray bytes = m_restoreRecvData.mid(m_restoreRecvPos, m_regionChunk);
    m_restoreRecvPos += m_regionChunk;
    m_regionRemain -= m_regionChunk;
    writeStep(writeRestoreData(m_deviceBase.comName, 0xFE, m_deviceBase.leadingIndex, m_regionAddr, 3000,
                               m_regionChunk, bytes, QStringLiteral("0400")),
              &SendCardforTovelAccessor::slot_completedNextRestoreData);
}

void SendCardforTovelAccessor::restoreSendCardHeader()
{
    writeStep(TG::writeBackupFileHeader(m_deviceBase.comName, m_deviceBase.leadingIndex, 3000,
                                        QStringLiteral("writeRestoreHeader"), false, m_restoreHeader),
              &SendCardforTovelAccessor::slot_completedNextRestoreData);
}

void SendCardforTovelAccessor::restoreSendCardNext(int length)
{
    writeStep(TG::writeBackupFile(m_deviceBase.comName, m_deviceBase.leadingIndex, 3000,
                                  QStringLiteral("writeRestoreData"), false,
                                  m_restoreSendData.mid(m_restoreSendPos, length), length),
              &SendCardforTovelAccessor::slot_completedNextRestoreData);
}

// Central switch of the restore: the tag of the finished write, together with the positions,
// decides what goes out next. A null package means nothing was written and falls through to the
// position tests.
void SendCardforTovelAccessor::slot_completedNextRestoreData(void *, PackageBase *package)
{
    QString tag;
    if (package) {
        // Copied now because the package is cleared before the tag is compared.
        tag = package->getTag();
        if (!accept(package))
            return;
        const bool ok = good(package);
        if (!ok)
            failReply(package, QString());
        PackageBase::clear(package);
        if (!ok)
            return;
    }
    // After the last piece the remainder is 0, so the region falls through to the record test
    // below like an ordinary record.
    if (tag == QStringLiteral("0400") && m_regionRemain > 0) {
        receiveProgress();
        m_regionAddr += m_regionChunk;
        restore0400();
    } else if (tag == QStringLiteral("writeRestoreHeader")) {
        restoreSendCardNext(qMin(m_restoreChunk, m_restoreSendSize));
    } else if (tag == QStringLiteral("writeRestoreData")) {
        // May pass the total after a shorter last piece; it is then only compared, and the finish
        // flag follows.
        m_restoreSendPos += m_restoreChunk;
        if (m_restoreSendPos < m_restoreSendSize) {
            sendProgress();
            restoreSendCardNext(qMin(m_restoreChunk, m_restoreSendSize - m_restoreSendPos));
        } else {
            writeRestoreFinishFlag();
        }
    } else if (m_restoreRecvPos < m_restoreRecvLen) {
        receiveProgress();
        restoreReceiveNext();
    } else if (m_restoreMode == RestoreReceivingCard) {
        // The receiving side alone ends here, without header or finish flag.
        restoreProgress(100);
        finishOperation(true);
    } else {
        restoreSendCardHeader();
    }
}

void SendCardforTovelAccessor::writeRestoreFinishFlag()
{
    writeStep(TG::writeRestoreFinishFlag(m_deviceBase.comName, m_deviceBase.leadingIndex, 3000,
                                         QStringLiteral("m_writeRestoreFinishFlag"), false, QByteArray(1, 'x')),
              &SendCardforTovelAccessor::slot_completedWriteRestoreFinishFlag);
}

void SendCardforTovelAccessor::slot_completedWriteRestoreFinishFlag(void *, PackageBase *package)
{
    stepDone(package, QString(), [this] { readRestoreFinishFlag(); });
}

void SendCardforTovelAccessor::readRestoreFinishFlag()
{
    sendRead(TG::readRestoreFinishFlag(m_deviceBase.comName, m_deviceBase.leadingIndex, 3000,
                                       QStringLiteral("m_readRestoreFinishFlag")),
             &SendCardforTovelAccessor::slot_completedRestoreFinishFlag, QString());
}

// Only a first byte of 0x80 counts as confirmation; an empty reply fails like a wrong one. The
// final wait is then announced as "finish" before the pause starts.
void SendCardforTovelAccessor::slot_completedRestoreFinishFlag(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    if (!good(package)) {
        failReply(package, QString());
        return;
    }
    const QByteArray data = qobject_cast<PackageRequestReadData *>(package)->data();
    if (data.isEmpty() || quint8(data.at(0)) != 0x80) {
        fail(tr("校验"));
        return;
    }
    restoreProgress(101);
    afterWait(RestoreEndWaitMs, [this] { restoreWaitFinish(); });
}

void SendCardforTovelAccessor::restoreWaitFinish()
{
    sendRead(TG::readRestoreWaitFinish(m_deviceBase.comName, m_deviceBase.leadingIndex, 3000,
                                       QStringLiteral("readRestoreWait")),
             &SendCardforTovelAccessor::slot_completedRestoreWaitFinish, QString());
}

// Only a reply beginning with 'd' completes the restore. Everything else, a bad reply included,
// ends it as failed.
void SendCardforTovelAccessor::slot_completedRestoreWaitFinish(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    const QByteArray data = good(package) ? qobject_cast<PackageRequestReadData *>(package)->data() : QByteArray();
    if (!data.isEmpty() && data.at(0) == 'd') {
        restoreProgress(100);
        finishOperation(true);
        return;
    }
    // Sent before the failure itself, while the operation has not yet been ended.
    restoreProgress(-1);
    if (!good(package))
        failReply(package, QString());
    else
        fail(QString());
}

} // namespace Tovel
