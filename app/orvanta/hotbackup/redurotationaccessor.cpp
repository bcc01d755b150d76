/*
 * Copies the port rotation settings of one master sending card to the cards that back up its
 * ports, as a chain of asynchronous requests steered by m_step. It first reads the master: the
 * enable block, the card count and parameters of each rotating port, then the load information of
 * all ports. Then it takes the backup cards one by one, reading the enable block, writing three
 * areas per relation and closing with three flag writes. Each step gets a new token and deadline,
 * and once a copy is running it ends through finish, which calls the callback once.
 */
#include "redurotationaccessor.h"

#include "tgprotocolparser.h"

#include <QSet>

#include <algorithm>

namespace {
const QString kReadMasterEnable = QStringLiteral("ReadMasterRotationEnableFlag");
const QString kReadPortCount = QStringLiteral("ReadRotationPortLoadCount");
const QString kReadParameters = QStringLiteral("ReadRotationPara");
const QString kReadLoadInfo = QStringLiteral("ReadRotationPortLoadInfo");
const QString kReadSlaveEnable = QStringLiteral("ReadSlaveRotationEnableFlag");
const QString kWriteLoadInfo = QStringLiteral("WriteRotatePortLoadInfo");
const QString kWriteSize = QStringLiteral("WriteRotatePortScanboarSize");
const QString kWriteParameters = QStringLiteral("WritePortRotationPara");
const QString kWriteEnable = QStringLiteral("WRITE_ROTATE_ENABLE");
const QString kWritePortEnable = QStringLiteral("WRITE_PORT_ROTATE_ENABLE");
const QString kWriteRecalculate = QStringLiteral("WriteRotateRecalculate");

// Byte 0 is the marker; bytes 1 and 2 hold one bit per port, low byte first. The bytes 0x05 and
// 0x01 give 0x0105, which means ports 0, 2 and 8.
quint16 portBits(const QByteArray &block)
{
    return quint16(quint8(block.at(1)) | quint8(block.at(2)) << 8);
}
} // namespace

ReduRotationAccessor::ReduRotationAccessor(IOrvServerBaseProxy *proxy)
    : HardwareInteractBase(proxy)
{
    m_deadline.setSingleShot(true);
    // One timer serves every step, so a reply that does not come ends the whole copy as failed.
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        if (m_running)
            finish(false);
    });
}

ReduRotationAccessor::~ReduRotationAccessor() = default;

// False means nothing was started and done will not be called: a copy is running or no relation
// fits. After true, done gets the result once, possibly before this function returns, because a
// first request that cannot be submitted ends the copy at once. A false result does not undo
// writes that earlier steps completed.
bool ReduRotationAccessor::copyRotation(const QString &comName, quint8 master, const QList<BackInfo> &relations,
                                        Callback done)
{
    if (m_running)
        return false;
    m_relations.clear();
    for (const BackInfo &r : relations) {
        // Only this card's relations, with ports the 16 places of the bits hold.
        if (r.mstComName == comName && quint8(r.mstDevice) == master && r.mstPort >= 0 && r.mstPort < PortCount
            && r.slvPort >= 0 && r.slvPort < PortCount)
            m_relations << r;
    }
    if (m_relations.isEmpty())
        return false;
    m_comName = comName;
    m_master = master;
    m_done = std::move(done);
    m_running = true;
    // What an earlier copy read must not leak into this one, since several steps look values up by
    // port number.
    m_ports.clear();
    m_portCardCount.clear();
    m_portParameters.clear();
    m_loadInfo.clear();
    m_slaves.clear();
    getRotationEnableFlag(m_comName, m_master, kReadMasterEnable);
    return true;
}

// Step and token are set before the request is submitted, because the completion is judged by
// both. A failed submission has already ended the copy when this returns false, so callers need do
// nothing more.
bool ReduRotationAccessor::read(PackageRequestReadData *request, Step step)
{
    m_step = step;
    m_token = nextToken();
    if (!submitRead(request, &ReduRotationAccessor::slot_completeReadRotationParam, Qt::QueuedConnection, m_token)) {
        finish(false);
        return false;
    }
    // The deadline lies a margin beyond the request's own timeout, so that normally the request
    // reports its failure first.
    m_deadline.start(scaledMs(Timeout + DeadlineMarginMs));
    return true;
}

bool ReduRotationAccessor::write(PackageRequestWriteData *request, Step step)
{
    m_step = step;
    m_token = nextToken();
    if (!submitWrite(request, &ReduRotationAccessor::slot_completeSendRotationParam, Qt::QueuedConnection,
                     m_token)) {
        finish(false);
        return false;
    }
    m_deadline.start(scaledMs(Timeout + DeadlineMarginMs));
    return true;
}

// Tells whether a completion belongs to the step being waited for. A late one, from a finished
// copy or an earlier step, is disposed of here, so after false the caller must not touch the
// package. After true the caller has to dispose of it.
bool ReduRotationAccessor::takeCompletion(PackageBase *package)
{
    if (!m_running || tokenOf(package) != m_token) {
        TGProtocolParser::DeletcPackage(package);
        return false;
    }
    m_deadline.stop();
    return true;
}

void ReduRotationAccessor::getRotationEnableFlag(const QString &comName, quint8 device, const QString &tag)
{
    // Master and backup cards are read with the same request; the tag alone decides which step
    // handles the reply.
    read(TGProtocolParser::readRotationData(comName, device, Timeout, tag, 0, EnableBlockLength),
         tag == kReadMasterEnable ? Step::MasterEnable : Step::SlaveEnable);
}

void ReduRotationAccessor::getRotationPortScanboardCount(quint8 port)
{
    read(TGProtocolParser::readNumberOfCardOrScanBoardInPort(m_comName, m_master, Timeout, kReadPortCount, port,
                                                             TGProtocolParser::ScanBoard),
         Step::PortCount);
}

// Needs the card count of the current port, because the length to read is BytesPerCard for each
// card.
void ReduRotationAccessor::getMstPortRotationParam()
{
    const int port = m_ports.at(m_portIndex);
    const int length = BytesPerCard * m_portCardCount.value(port);
    if (length == 0) {
        // No receiving card on the port: nothing to copy for it.
        m_portParameters.insert(port, QByteArray());
        // This path moves to the next port itself, as no reply will arrive to do it.
        if (++m_portIndex < m_ports.size())
            getRotationPortScanboardCount(quint8(m_ports.at(m_portIndex)));
        else
            getMstPortLoadParam();
        return;
    }
    read(TGProtocolParser::readRotationData(m_comName, m_master, Timeout, kReadParameters,
                                            ParameterBase + PortStride * port, length),
         Step::Parameters);
}

void ReduRotationAccessor::getMstPortLoadParam()
{
    read(TGProtocolParser::readRotationData(m_comName, m_master, Timeout, kReadLoadInfo, LoadInfoOffset,
                                            LoadInfoLength),
         Step::LoadInfo);
}

void ReduRotationAccessor::slot_completeReadRotationParam(void *, PackageBase *package)
{
    if (!takeCompletion(package))
        return;
    auto *reply = qobject_cast<PackageRequestReadData *>(package);
    const bool ok = reply && package->isPackageSuccess();
    // Taken before the package is disposed of, as the steps below still need the bytes.
    const QByteArray data = reply ? reply->data() : QByteArray();
    TGProtocolParser::DeletcPackage(package);
    if (!ok) {
        finish(false);
        return;
    }
    switch (m_step) {
    case Step::MasterEnable: {
        if (data.size() != EnableBlockLength) {
            finish(false);
            return;
        }
        const quint16 bits = portBits(data);
        // The master does not rotate on any port, so there is nothing to copy and the result is
        // success. The backup cards are left as they are.
        if (quint8(data.at(0)) != EnableMarker || bits == 0) {
            finish(true);
            return;
        }
        // A set, because one master port may appear in several relations but its parameters need
        // reading only once.
        QSet<int> ports;
        for (const BackInfo &r : qAsConst(m_relations)) {
            if (bits & (1u << r.mstPort))
                ports.insert(r.mstPort);
        }
        m_ports = ports.values();
        std::sort(m_ports.begin(), m_ports.end());
        // Ports do rotate, but none of them has a backup in the relations, which also counts as
        // success.
        if (m_ports.isEmpty()) {
            finish(true);
            return;
        }
        m_portIndex = 0;
        getRotationPortScanboardCount(quint8(m_ports.first()));
        return;
    }
    case Step::PortCount: {
        // Low byte first: 0x2C and 0x01 give 44 + 256 = 300 cards. An empty reply counts as no
        // cards, and the port is then passed over without reading parameters.
        const int count = data.isEmpty() ? 0 : quint8(data.at(0)) + (data.size() > 1 ? quint8(data.at(1)) * 256 : 0);
        m_portCardCount.insert(m_ports.at(m_portIndex), count);
        getMstPortRotationParam();
        return;
    }
    case Step::Parameters:
        // The reply must match the length asked for; a shorter block would later be written to the
        // backup port as if it were complete.
        if (data.size() != BytesPerCard * m_portCardCount.value(m_ports.at(m_portIndex))) {
            finish(false);
            return;
        }
        m_portParameters.insert(m_ports.at(m_portIndex), data);
        if (++m_portIndex < m_ports.size())
            getRotationPortScanboardCount(quint8(m_ports.at(m_portIndex)));
        else
            getMstPortLoadParam();
        return;
    case Step::LoadInfo:
        if (data.size() != LoadInfoLength) {
            finish(false);
            return;
        }
        // One block for all ports. It also covers the size area, which sendPortScanboardSize cuts
        // out of it without another read.
        m_loadInfo = data;
        // Lists each backup card once, in the order of the relations. Cards that back up only
        // ports without rotation are left out and receive no writes.
        for (const BackInfo &r : qAsConst(m_relations)) {
            const QPair<QString, quint8> slave(r.slvComName, quint8(r.slvDevice));
            if (m_ports.contains(r.mstPort) && !m_slaves.contains(slave))
                m_slaves << slave;
        }
        m_slaveIndex = 0;
        sendSlavePortRotationParaStart();
        return;
    case Step::SlaveEnable: {
        if (data.size() != EnableBlockLength) {
            finish(false);
            return;
        }
        // Starts from the bits the backup card already has, so its other rotating ports stay
        // enabled. With bits 0x0002 and a relation to backup port 3, the result is 0x000A.
        m_slavePortBits = portBits(data);
        const QPair<QString, quint8> slave = m_slaves.at(m_slaveIndex);
        m_slaveRelations.clear();
        for (const BackInfo &r : qAsConst(m_relations)) {
            // The same filter that built m_slaves, so every listed card has at least one relation
            // and index 0 is valid.
            if (m_ports.contains(r.mstPort) && r.slvComName == slave.first && quint8(r.slvDevice) == slave.second) {
                m_slavePortBits |= quint16(1u << r.slvPort);
                m_slaveRelations << r;
            }
        }
        m_relationIndex = 0;
        sendSlaveRotationPortLoadInfo();
        return;
    }
    default:
        finish(false);
        return;
    }
}

// Entry of the loop over the backup cards, reached after the master reads and again after each
// finished card. Running out of cards is the successful end of the copy.
void ReduRotationAccessor::sendSlavePortRotationParaStart()
{
    if (m_slaveIndex >= m_slaves.size()) {
        finish(true);
        return;
    }
    const QPair<QString, quint8> slave = m_slaves.at(m_slaveIndex);
    getRotationEnableFlag(slave.first, slave.second, kReadSlaveEnable);
}

// The backup port takes the load information and size entry of its master
// port, which differ from those at its own place when the port numbers do.
void ReduRotationAccessor::sendSlaveRotationPortLoadInfo()
{
    const BackInfo &r = m_slaveRelations.at(m_relationIndex);
    const QByteArray bytes = m_loadInfo.mid(LoadInfoPerPort * r.mstPort, LoadInfoPerPort);
    // mid returns fewer bytes when the range passes the end of the block, and a partial entry must
    // not be written.
    if (bytes.size() != LoadInfoPerPort) {
        finish(false);
        return;
    }
    write(TGProtocolParser::writeRotationData(r.slvComName, quint8(r.slvDevice), Timeout, kWriteLoadInfo,
                                              LoadInfoOffset + LoadInfoPerPort * r.slvPort, LoadInfoPerPort, bytes),
          Step::WriteLoadInfo);
}

void ReduRotationAccessor::sendPortScanboardSize()
{
    const BackInfo &r = m_slaveRelations.at(m_relationIndex);
    // The block starts at LoadInfoOffset, so card addresses are shifted by that amount to become
    // positions in it. The source is the master's port number; the write below uses the backup's.
    const int from = SizeAreaOffset - LoadInfoOffset + SizeStride * r.mstPort;
    const QByteArray bytes = m_loadInfo.mid(from, SizeStride);
    if (bytes.size() != SizeStride) {
        finish(false);
        return;
    }
    write(TGProtocolParser::writeRotationData(r.slvComName, quint8(r.slvDevice), Timeout, kWriteSize,
                                              SizeAreaOffset + SizeStride * r.slvPort, SizeStride, bytes),
          Step::WriteSize);
}

void ReduRotationAccessor::sendRotationParam()
{
    const BackInfo &r = m_slaveRelations.at(m_relationIndex);
    const QByteArray bytes = m_portParameters.value(r.mstPort);
    // Empty for a master port without receiving cards. There is no write to wait for, so the chain
    // has to be moved on here.
    if (bytes.isEmpty()) {
        nextRelationOrFlags();
        return;
    }
    write(TGProtocolParser::writeRotationData(r.slvComName, quint8(r.slvDevice), Timeout, kWriteParameters,
                                              ParameterBase + PortStride * r.slvPort, bytes.size(), bytes),
          Step::WriteParameters);
}

// The flags follow only after the last relation, so the card is enabled and told to recalculate
// when all its port data is written.
void ReduRotationAccessor::nextRelationOrFlags()
{
    if (++m_relationIndex < m_slaveRelations.size()) {
        sendSlaveRotationPortLoadInfo();
        return;
    }
    sendSlaveRotationFlag();
}

// Each confirmed write starts the next one: load information, size, parameters, then the next
// relation. Any failure ends the copy.
void ReduRotationAccessor::slot_completeSendRotationParam(void *, PackageBase *package)
{
    if (!takeCompletion(package))
        return;
    const bool ok = package->isPackageSuccess();
    TGProtocolParser::DeletcPackage(package);
    if (!ok) {
        finish(false);
        return;
    }
    switch (m_step) {
    case Step::WriteLoadInfo:
        sendPortScanboardSize();
        return;
    case Step::WriteSize:
        sendRotationParam();
        return;
    case Step::WriteParameters:
        nextRelationOrFlags();
        return;
    default:
        finish(false);
        return;
    }
}

void ReduRotationAccessor::sendSlaveRotationFlag()
{
    const QPair<QString, quint8> slave = m_slaves.at(m_slaveIndex);
    // Low byte first, the order portBits reads. The write goes to offset 1 with length 2 and so
    // leaves the marker byte at 0 alone.
    QByteArray bits(2, '\0');
    bits[0] = char(m_slavePortBits & 0xFF);
    bits[1] = char(m_slavePortBits >> 8);
    PackageRequestWriteData *requests[] = {
        TGProtocolParser::writeSenderGlobalRotationControl(slave.first, slave.second, Timeout, kWriteEnable, true),
        TGProtocolParser::writeRotationData(slave.first, slave.second, Timeout, kWritePortEnable, 1, 2, bits),
        TGProtocolParser::writeSenderRecalculateRotate(slave.first, slave.second, Timeout, kWriteRecalculate),
    };
    // The three go out together; the card is done when all three are.
    m_step = Step::Flags;
    // The three requests share one token, so each of their completions is accepted; the count
    // tells when the last has come.
    m_token = nextToken();
    m_flagsPending = 0;
    m_flagsOk = true;
    for (PackageRequestWriteData *request : requests) {
        if (submitWrite(request, &ReduRotationAccessor::slot_completeSlaveRotationPara, Qt::QueuedConnection,
                        m_token))
            ++m_flagsPending;
        else
            m_flagsOk = false;
    }
    if (m_flagsPending == 0) {
        finish(false);
        return;
    }
    // One deadline covers all three writes.
    m_deadline.start(scaledMs(Timeout + DeadlineMarginMs));
}

// Does not use takeCompletion, because that would stop the deadline at the first of the three
// replies and leave the others without one.
void ReduRotationAccessor::slot_completeSlaveRotationPara(void *, PackageBase *package)
{
    if (!m_running || tokenOf(package) != m_token || m_step != Step::Flags) {
        TGProtocolParser::DeletcPackage(package);
        return;
    }
    m_flagsOk = m_flagsOk && package->isPackageSuccess();
    TGProtocolParser::DeletcPackage(package);
    if (--m_flagsPending > 0)
        return;
    m_deadline.stop();
    if (!m_flagsOk) {
        finish(false);
        return;
    }
    // Only now is the card finished; the next one starts with the read of its own enable block.
    ++m_slaveIndex;
    sendSlavePortRotationParaStart();
}

// The state is reset before the callback runs, so the callback may start another copy on this
// object. The new token turns replies still on their way into stale ones.
void ReduRotationAccessor::finish(bool ok)
{
    m_running = false;
    m_deadline.stop();
    m_token = nextToken();
    // Moved to a local first, since a copy started inside the callback stores its own function in
    // m_done.
    Callback done = std::move(m_done);
    m_done = nullptr;
    if (done)
        done(ok);
}
