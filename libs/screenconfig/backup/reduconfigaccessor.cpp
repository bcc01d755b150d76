/*
 * Sets up port redundancy on one link in four stages: master flags, reading the main cards,
 * writing the backup cards, and the hardware backup table. Between the read and write stages, the
 * settings of each main port are copied in memory into the image of its backup card. m_pending
 * counts the answers still due, and the last one moves the run to the next stage or ends it.
 * m_stage and m_runToken let answers of another stage or run be dropped. A run that got under way
 * ends in finish, which calls the callback.
 */
#include "reduconfigaccessor.h"

#include "iorvserverbaseproxy.h"
#include "packagerequest.h"
#include "screenconfiglog.h"
#include "tgprotocolparser.h"

#include <QThread>

#include <algorithm>

namespace {

// Copies length bytes of from (zeros past its end) into to at start, growing
// to when it is too short.
void copyRange(const QByteArray &from, int fromStart, QByteArray &to, int toStart, int length)
{
    // Padding to the full length makes replace overwrite exactly that many bytes, so later offsets
    // in to do not shift. Taking 9 bytes at 98 from a 100-byte array copies 2 bytes and 7 zeros.
    QByteArray part = from.mid(fromStart, length);
    if (part.size() < length)
        part.append(QByteArray(length - part.size(), '\0'));
    if (to.size() < toStart + length)
        to.append(QByteArray(toStart + length - to.size(), '\0'));
    to.replace(toStart, length, part);
}

void putU16(QByteArray &bytes, int at, int value)
{
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char((value >> 8) & 0xFF);
}

} // namespace

// Descending by main card, then by main port, so within a card port 3 comes before port 1. Cards
// and ports compare as signed bytes: 200 counts as -56 and sorts after 0 to 127. Neither pointer
// may be null; hardwareBackupTable removes nulls first.
bool BackupInfoBySenderAndPortSort(const BackInfo *a, const BackInfo *b)
{
    const qint8 aCard = qint8(a->mstDevice);
    const qint8 bCard = qint8(b->mstDevice);
    if (aCard != bCard)
        return aCard > bCard;
    return qint8(a->mstPort) > qint8(b->mstPort);
}

ReduConfigAccessor::ReduConfigAccessor() = default;

ReduConfigAccessor::ReduConfigAccessor(IOrvServerBaseProxy *proxy)
    : HardwareInteractBase(proxy)
{
}

ReduConfigAccessor::~ReduConfigAccessor()
{
    clearImages();
}

void ReduConfigAccessor::clearImages()
{
    qDeleteAll(m_mainImages);
    m_mainImages.clear();
    qDeleteAll(m_backupImages);
    m_backupImages.clear();
}

// The relation list is kept by pointer, so it and its records must stay alive until the callback.
// An empty or null list reports success from inside this call, before it returns. A false return
// means that no callback comes from this start; a run already under way keeps its own callback,
// since the stage is checked before the new one is stored.
bool ReduConfigAccessor::sendReduInfo(QList<BackInfo *> *relations, ReduConfigCallback callback, void *userData)
{
    // One run at a time: a second start would mix the stages' completions.
    if (m_stage != Stage::Idle)
        return false;
    m_callback = callback;
    m_userData = userData;
    if (!relations || relations->isEmpty()) {
        finish(true);
        return true;
    }
    QThread::msleep(10);
    clearImages();
    m_relations = relations;
    m_runToken = nextToken();
    m_stage = Stage::Master;
    m_pending = 0;
    m_sequenceFlag = true;
    bool refused = false;
    for (int i = 0; i < relations->size(); ++i) {
        const BackInfo *info = relations->at(i);
        // The tag of the last write is only a label in the log here; the stage ends when m_pending
        // reaches 0.
        const QString &tag = i == relations->size() - 1 ? m_tagSendMasterComplete : m_tagSendMasterFlag;
        if (!info || !sendMasterOrSlave(quint8(info->mstDevice), quint8(info->mstPort), tag, callback)) {
            refused = true;
            break;
        }
    }
    if (m_pending == 0) {
        // Nothing reached the link: the caller reports the link itself.
        m_stage = Stage::Idle;
        return false;
    }
    // Some writes are already out, so the failure goes through the callback and the start still
    // returns true. If the second of three relations is refused, the answer to the first arrives
    // later with an old token and is dropped.
    if (refused) {
        qCWarning(lcScreenConfig) << "master flag write refused on" << m_portName;
        finish(false);
    }
    return true;
}

bool ReduConfigAccessor::sendMasterOrSlave(quint8 card, quint8 port, const QString &tag, ReduConfigCallback)
{
    PackageRequestWriteData *request
        = TGProtocolParser::SetMasterOrSlave(m_portName, card, Timeout, tag, false, port, true);
    if (!submitWrite(request, &ReduConfigAccessor::completedSendMasterOrSlaveEvent, Qt::AutoConnection,
                     m_runToken))
        return false;
    ++m_pending;
    return true;
}

// Stands outside a run: the write is not counted in m_pending, carries no run token and does not
// change the stage.
bool ReduConfigAccessor::sendMasterOrSlave(quint8 card, quint8 port, const QString &tag)
{
    PackageRequestWriteData *request
        = TGProtocolParser::SetMasterOrSlave(m_portName, card, Timeout, tag, false, port, true);
    if (!request)
        return false;
    // Nobody waits for this answer; only the reply is released.
    connect(request, &PackageBase::CompleteRequestEvent, this,
            [](void *, PackageBase *reply) { PackageBase::clear(reply); });
    if (!serverProxy() || !serverProxy()->SendRequestWriteData(request)) {
        PackageBase::clear(request);
        return false;
    }
    return true;
}

// Gatekeeper of the stage slots. On false the package has been released and must not be touched
// again; on true one answer has been counted off and the caller still has to release the package.
bool ReduConfigAccessor::takeCompletion(PackageBase *package, Stage stage)
{
    if (m_stage != stage || tokenOf(package) != m_runToken) {
        PackageBase::clear(package);
        return false;
    }
    --m_pending;
    return true;
}

void ReduConfigAccessor::completedSendMasterOrSlaveEvent(void *, PackageBase *package)
{
    if (!package || !takeCompletion(package, Stage::Master))
        return;
    if (!package->isPackageSuccess()) {
        qCWarning(lcScreenConfig) << "master flag write failed:" << package->getTag() << m_portName;
        m_sequenceFlag = false;
    }
    PackageBase::clear(package);
    if (m_pending > 0)
        return;
    // A failed write does not end the stage at once; the outcome is judged when all its answers
    // are in.
    if (!m_sequenceFlag) {
        finish(false);
        return;
    }
    m_stage = Stage::Read;
    m_currentRelation = 0;
    const BackInfo *first = m_relations->value(0);
    if (!first || !readSpecifySenderInfo(quint8(first->mstDevice), m_currentRelation))
        finish(false);
}

// Requests the register blocks of one card. The main parameter block goes out before the one for
// more than 8 ports, because the answer to the second is appended to the first. On false some
// reads may already be out; the caller then calls finish, which makes their answers stale.
bool ReduConfigAccessor::readSpecifySenderInfo(quint8 card, quint8 &)
{
    if (!serverProxy() || !serverProxy()->EquipmentTable().contains(m_portName))
        return false;
    m_sequenceFlag = true;
    const bool wide = m_portCount > 8;
    if (!readDataPackage(TGProtocolParser::ReadSenderRegisterAddressData(
            m_portName, card, m_paramAddress, Timeout, m_tagReadSenderParameters, m_paramLength)))
        return false;
    if (wide
        && !readDataPackage(TGProtocolParser::ReadSenderRegisterAddressData(
            m_portName, card, m_param16Address, Timeout, m_tagReadSender16Parameters, m_param16Length)))
        return false;
    if (!readDataPackage(TGProtocolParser::ReadSenderRegisterAddressData(
            m_portName, card, m_cardNumberAddress, Timeout, m_tagReadSenderLoadedInfo,
            wide ? m_cardNumber16Length : m_cardNumberLength)))
        return false;
    return readDataPackage(TGProtocolParser::ReadSenderRegisterAddressData(
        m_portName, card, m_positionAddress, Timeout, m_tagReadScannerPositionInfo,
        m_positionLength * quint32(qMax(m_portCount, 0))));
}

bool ReduConfigAccessor::readDataPackage(PackageRequestReadData *request)
{
    if (!submitRead(request, &ReduConfigAccessor::completedReadSenderRegisterAddressDataEvent, Qt::AutoConnection,
                    m_runToken))
        return false;
    ++m_pending;
    return true;
}

void ReduConfigAccessor::completedReadSenderRegisterAddressDataEvent(void *, PackageBase *package)
{
    if (!package || !takeCompletion(package, Stage::Read))
        return;
    const QString tag = package->getTag();
    auto *read = qobject_cast<PackageRequestReadData *>(package);
    if (!package->isPackageSuccess() || !read) {
        qCWarning(lcScreenConfig) << "sending card read failed:" << tag << m_portName;
        m_sequenceFlag = false;
    } else if (tag == m_tagReadSenderParameters || tag == m_tagReadSender16Parameters
               || tag == m_tagReadSenderLoadedInfo || tag == m_tagReadScannerPositionInfo) {
        const quint8 card = quint8(package->getDesAddr());
        // A reference into the map: the first answer from a card inserts a null entry, which is
        // then filled with a new image that the card's later answers share.
        SenderHWInfo *&image = m_mainImages[card];
        if (!image)
            image = new SenderHWInfo;
        QByteArray bytes;
        if (!TGProtocolParser::parseSenderRegisterAddressData(read, uint(qMax(read->getPackageDataLength(), 0)),
                                                              &bytes)) {
            m_sequenceFlag = false;
        } else if (tag == m_tagReadSenderParameters) {
            image->parameters = bytes;
        } else if (tag == m_tagReadSender16Parameters) {
            image->parameters.append(bytes);
        } else if (tag == m_tagReadSenderLoadedInfo) {
            image->cardNumbers = bytes;
        } else {
            image->positions = bytes;
        }
    }
    PackageBase::clear(package);
    if (m_pending > 0)
        return;
    if (!m_sequenceFlag) {
        finish(false);
        return;
    }
    // Next main card not read yet; a card in several relations is read once.
    for (int i = int(m_currentRelation) + 1; i < m_relations->size(); ++i) {
        const BackInfo *info = m_relations->at(i);
        if (!info || m_mainImages.contains(quint8(info->mstDevice)))
            continue;
        m_currentRelation = quint8(i);
        if (!readSpecifySenderInfo(quint8(info->mstDevice), m_currentRelation))
            finish(false);
        return;
    }
    setSlaveInfo(m_mainImages, m_backupImages);
    startWrites();
}

// The flag bytes lie in three separate groups: ports 0-3 at 24-27, ports 4-7 at 152-155, and ports
// from 8 on at 256 and up.
void ReduConfigAccessor::getHotBackFlagStartIndex(int port, int &start, int &length)
{
    start = port <= 3 ? port + 24 : port <= 7 ? port + 148 : port + 248;
    length = 1;
}

// Nine bytes per port, again in three groups: port 3 starts at 107, port 4 at 176 and port 8 at
// 304.
void ReduConfigAccessor::getPortLocSizeStartIndex(int port, int &start, int &length)
{
    start = port <= 3 ? port * 9 + 80 : port <= 7 ? port * 9 + 140 : port * 9 + 232;
    length = 9;
}

// Ports 0-7 fill bytes 0-255; port 8 starts at 512, leaving a gap of 256 bytes.
void ReduConfigAccessor::getCardNumberStartIndex(int port, int &start, int &length)
{
    start = port <= 7 ? port * 32 : port * 32 + 256;
    length = 32;
}

void ReduConfigAccessor::getScanBoardLocSizeMap(int port, int &start, int &length)
{
    start = port * 4096;
    length = 4096;
}

// Copies the main port's slots into the backup port's slots and sets the backup flag there. For
// main port 1 and backup port 5, the flag goes to byte 153, 9 bytes go from 89 to 185, 32 card
// number bytes from 32 to 160, and 4096 position bytes from 4096 to 20480.
void ReduConfigAccessor::copyPortInfo(const BackInfo *relation, ImageMap mains, ImageMap &backups)
{
    const SenderHWInfo *m = mains.value(quint8(relation->mstDevice));
    SenderHWInfo *b = backups.value(quint8(relation->slvDevice));
    if (!m || !b)
        return;
    const int mstPort = quint8(relation->mstPort);
    const int slvPort = quint8(relation->slvPort);
    int start = 0;
    int length = 0;
    int from = 0;

    getHotBackFlagStartIndex(slvPort, start, length);
    copyRange(QByteArray(1, char(BackupFlag)), 0, b->parameters, start, length);

    getPortLocSizeStartIndex(mstPort, from, length);
    getPortLocSizeStartIndex(slvPort, start, length);
    copyRange(m->parameters, from, b->parameters, start, length);

    getCardNumberStartIndex(mstPort, from, length);
    getCardNumberStartIndex(slvPort, start, length);
    copyRange(m->cardNumbers, from, b->cardNumbers, start, length);

    getScanBoardLocSizeMap(mstPort, from, length);
    getScanBoardLocSizeMap(slvPort, start, length);
    copyRange(m->positions, from, b->positions, start, length);
}

bool ReduConfigAccessor::setSlaveInfo(ImageMap mains, ImageMap &backups)
{
    if (!m_relations)
        return true;
    for (const BackInfo *info : qAsConst(*m_relations)) {
        if (!info)
            continue;
        const quint8 mstCard = quint8(info->mstDevice);
        const quint8 slvCard = quint8(info->slvDevice);
        const SenderHWInfo *main = mains.value(mstCard);
        if (!main)
            continue;
        // A backup image starts as a full copy of the main card in the first relation that names
        // it, so its other ports take that card's values too. Later relations to the same card
        // change only their port's slots. The main images stay unchanged even when a card backs
        // itself up, because the copy is a separate object.
        if (!backups.contains(slvCard))
            backups.insert(slvCard, new SenderHWInfo(*main));
        if (mstCard == slvCard && info->mstPort == info->slvPort) {
            qCWarning(lcScreenConfig) << "backup relation onto itself, card" << mstCard << "port"
                                      << quint8(info->mstPort);
            return false;
        }
        copyPortInfo(info, mains, backups);
    }
    return true;
}

void ReduConfigAccessor::startWrites()
{
    // Set before sending, because takeCompletion drops answers that do not belong to the current
    // stage.
    m_stage = Stage::Write;
    m_sequenceFlag = true;
    if (m_backupImages.isEmpty()) {
        // Nothing to copy (only a relation onto itself): go on with the table.
        m_stage = Stage::Table;
        if (!sendHareWareBackupInfos(*m_relations))
            finish(false);
        return;
    }
    const quint8 lastCard = m_backupImages.lastKey();
    for (auto it = m_backupImages.cbegin(); it != m_backupImages.cend(); ++it) {
        if (!sendSpecfySenderInfo(it.key(), it.value(), it.key() == lastCard)) {
            // Leaves the loop at once: finish may delete this accessor and with it the map being
            // iterated.
            finish(false);
            return;
        }
    }
}

bool ReduConfigAccessor::sendSpecfySenderInfo(quint8 card, const SenderHWInfo *image, bool last)
{
    if (!image)
        return false;
    m_sequenceFlag = true;
    if (!writeDataPackage(TGProtocolParser::WriteSenderRegisterAddressData(
            m_portName, card, m_paramAddress, Timeout, m_tagWriteSenderParameters, image->parameters)))
        return false;
    // After a read with more than 8 ports, the second block sits at the end of parameters; the
    // last m_param16Length bytes go back to the address they came from.
    if (image->parameters.size() > int(m_paramLength)
        && !writeDataPackage(TGProtocolParser::WriteSenderRegisterAddressData(
            m_portName, card, m_param16Address, Timeout, m_tagWriteSender16Parameters,
            image->parameters.right(int(m_param16Length)))))
        return false;
    if (!writeDataPackage(TGProtocolParser::WriteSenderRegisterAddressData(
            m_portName, card, m_positionAddress, Timeout, m_tagWriteScannerPositionInfo, image->positions)))
        return false;
    // The card numbers go last, so the completing tag marks the final write of the last card.
    return writeDataPackage(TGProtocolParser::WriteSenderRegisterAddressData(
        m_portName, card, m_cardNumberAddress, Timeout, last ? m_tagWriteReduComplete : m_tagWriteSenderLoadedInfo,
        image->cardNumbers));
}

bool ReduConfigAccessor::writeDataPackage(PackageRequestWriteData *request)
{
    if (!submitWrite(request, &ReduConfigAccessor::completedWriteSenderRegisterAddressDataEvent, Qt::AutoConnection,
                     m_runToken))
        return false;
    ++m_pending;
    return true;
}

void ReduConfigAccessor::completedWriteSenderRegisterAddressDataEvent(void *, PackageBase *package)
{
    if (!package || !takeCompletion(package, Stage::Write))
        return;
    if (!package->isPackageSuccess()) {
        qCWarning(lcScreenConfig) << "backup card write failed:" << package->getTag() << m_portName;
        m_sequenceFlag = false;
    }
    PackageBase::clear(package);
    if (m_pending > 0)
        return;
    if (!m_sequenceFlag) {
        finish(false);
        return;
    }
    m_stage = Stage::Table;
    if (!sendHareWareBackupInfos(*m_relations))
        finish(false);
}

// Picks relations whose main and backup ports are on this same card. A relation between two cards
// is matched by no card and so does not appear in the table.
void ReduConfigAccessor::getSenderIndexRedundancyInfos(int card, const QList<BackInfo *> &relations,
                                                       QList<BackInfo *> &result)
{
    for (BackInfo *info : relations) {
        if (info && quint8(info->mstDevice) == card && quint8(info->slvDevice) == card)
            result.append(info);
    }
}

// Places the cards' record blocks one after another behind the header of 3 bytes plus 3 per card.
// With two cards holding 2 and 1 relations, the blocks start at 9 and 17 and offset ends as 21,
// the table size. The caller deletes the entries in counts.
void ReduConfigAccessor::getMasterSenderBackupCount(int cardCount, const QList<BackInfo *> &relations, int &offset,
                                                    QList<BackupCountInfo *> &counts)
{
    offset = 3 + 3 * cardCount;
    for (int i = 0; i < cardCount; ++i) {
        auto *count = new BackupCountInfo;
        count->senderIndex = i;
        getSenderIndexRedundancyInfos(i, relations, count->infos);
        count->count = count->infos.size();
        count->offset = offset;
        offset += 4 * count->count;
        counts.append(count);
    }
}

void ReduConfigAccessor::setReduInfoToData(const QList<BackInfo *> &relations, int &index, QByteArray &table)
{
    for (const BackInfo *info : relations) {
        if (table.size() < index + 4)
            table.append(QByteArray(index + 4 - table.size(), '\0'));
        table[index] = char(quint8(info->mstDevice));
        table[index + 1] = char(quint8(info->mstPort));
        table[index + 2] = char(quint8(info->slvDevice));
        table[index + 3] = char(quint8(info->slvPort));
        index += 4;
    }
}

// Layout: 0x9A, the card count in 16 bits, then per card a 16-bit offset and a count byte, then
// the 4-byte records, with 16-bit values low byte first. In the two-card example the table begins
// 9A 02 00 09 00 02 11 00 01. The list is a copy, so the caller's order is kept.
QByteArray ReduConfigAccessor::hardwareBackupTable(QList<BackInfo *> relations) const
{
    relations.removeAll(nullptr);
    if (relations.size() > 1)
        std::sort(relations.begin(), relations.end(), BackupInfoBySenderAndPortSort);

    int cardCount = -1;
    if (serverProxy()) {
        const IOrvServerBaseProxy::EquipmentMap table = serverProxy()->EquipmentTable();
        if (const EquipmentInfo *row = table.value(m_portName, nullptr))
            cardCount = row->equipTypeCount();
    }
    // Without a usable equipment row the count comes from the relations: a highest main card of 2
    // gives 3 cards, and no relations give 0, which leaves just the 3 header bytes.
    if (cardCount < 0) {
        int highest = -1;
        for (const BackInfo *info : qAsConst(relations))
            highest = qMax(highest, int(quint8(info->mstDevice)));
        cardCount = highest + 1;
    }
    // N is a 16-bit field; a card index never exceeds 255 anyway.
    cardCount = qBound(0, cardCount, 256);

    int end = 0;
    QList<BackupCountInfo *> counts;
    getMasterSenderBackupCount(cardCount, relations, end, counts);
    QByteArray bytes(end, '\0');
    bytes[0] = char(0x9A);
    putU16(bytes, 1, cardCount);
    for (int i = 0; i < counts.size(); ++i) {
        const BackupCountInfo *count = counts.at(i);
        putU16(bytes, 3 + 3 * i, count->offset);
        bytes[5 + 3 * i] = char(count->count & 0xFF);
        int index = count->offset;
        // The array already has its final size, so setReduInfoToData does not need to grow it
        // here.
        setReduInfoToData(count->infos, index, bytes);
    }
    qDeleteAll(counts);
    return bytes;
}

bool ReduConfigAccessor::sendHareWareBackupInfos(QList<BackInfo *> relations)
{
    const QByteArray table = hardwareBackupTable(relations);
    PackageRequestWriteData *request = TGProtocolParser::SetSender_HardWareBackupInfos(
        m_portName, 255, Timeout, m_tagWriteHardWareBackupFlagComplete, false, table);
    if (!submitWrite(request, &ReduConfigAccessor::completedHardWareBackupEvent, Qt::AutoConnection, m_runToken))
        return false;
    ++m_pending;
    return true;
}

void ReduConfigAccessor::completedHardWareBackupEvent(void *, PackageBase *package)
{
    if (!package || !takeCompletion(package, Stage::Table))
        return;
    const bool ok = package->isPackageSuccess();
    if (!ok)
        qCWarning(lcScreenConfig) << "hardware backup table write failed on" << m_portName;
    PackageBase::clear(package);
    finish(ok);
}

// The state is reset before the callback, so the callback may start a new run on this accessor.
// Nothing may use a member after the callback, and callers return straight after finish. The
// images stay until the next run or the destructor.
void ReduConfigAccessor::finish(bool ok)
{
    m_stage = Stage::Idle;
    m_pending = 0;
    m_runToken = nextToken(); // later answers of this run are stale
    if (m_callback)
        m_callback(this, m_portName, ok, m_userData); // may delete this
}
