/*
 * Reads the state of the network ports in groups 1-4, 5-8 and 9-16 and stores it per port in
 * m_mapComStatus. One chain reads master/slave and link flags, the other the redundancy flags;
 * each reply slot stores its group and requests the next. The port count decides after each group
 * whether the chain stops. The status chain empties the map at its start, so redundancy has to be
 * read after it.
 */
#include "sendcardfortovelaccessor_p.h"

#include "devicesendcardparas.h"
#include "toveldefs.h"

#include "tgprotocolparser.h"

namespace Tovel {

// Packs two flags into one number: 16 for the master/slave flag plus 1 for link, so both set give
// 17 and link alone gives 1. The offset turns a place in the group into a zero-based port key: the
// third entry with offset 4 goes to key 6.
void SendCardforTovelAccessor::getlinkAndSlaveStatus(const QList<bool> &masterSlave, const QList<bool> &link,
                                                     int offset)
{
    if (!m_pInfoParas)
        return;
    // The two lists come from separate replies, so the shorter one sets the limit and neither is
    // read past its end.
    const int count = qMin(masterSlave.size(), link.size());
    for (int i = 0; i < count; ++i) {
        ST_ComStatus &status = m_pInfoParas->m_mapComStatus[i + offset];
        status.m_iPortState = (masterSlave.at(i) ? 16 : 0) + (link.at(i) ? 1 : 0);
    }
}

// Touches only the redundancy flag, so a port state stored earlier under the same key stays as it
// is.
void SendCardforTovelAccessor::getlinkRedundant(const QList<bool> &redundant, int offset)
{
    if (!m_pInfoParas)
        return;
    for (int i = 0; i < redundant.size(); ++i)
        m_pInfoParas->m_mapComStatus[i + offset].m_bRedundant = redundant.at(i);
}

// ---------------------------------------------------------------------------
// Port status chain (models outside the TR family)

void SendCardforTovelAccessor::ReadNetworkStatusTROther()
{
    qCDebug(lcTovelDevice) << "read port status";
    // Without a port count the chain could not tell where to stop, so nothing is sent.
    if (netPortCount() <= 0) {
        fail(tr("网口个数错误"));
        return;
    }
    // Connected before the first request so that the end of the chain cannot be missed. The unique
    // connection matters on repeated reads: a second one would run slot_StartReadAudio twice for
    // each signal.
    connect(this, &SendCardforTovelAccessor::sigCompletedReadNetworkStatusTROther, this,
            &SendCardforTovelAccessor::slot_StartReadAudio, Qt::UniqueConnection);
    // This only sends the first request of the chain; the later ones follow from the reply slots.
    // The two calls after it therefore do not wait for the port status to be complete.
    ReadNetworkMasterAndSlaveTROther();
    ReadZeroFrameDelay();
    readDviOffsetX();
}

void SendCardforTovelAccessor::ReadNetworkMasterAndSlaveTROther()
{
    sendRead(TGProtocolParser::readsenderMasterOrSlavePort0_3(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                              m_strTagMasterSlave1_4),
             &SendCardforTovelAccessor::CompletedReadNetworkMasterAndSlaveTROther, tr("1-4网口主从状态解析错误！"));
}

// Starts the stored status afresh. The clearing waits for a good reply, so a failed request leaves
// the values of the previous read in place.
void SendCardforTovelAccessor::CompletedReadNetworkMasterAndSlaveTROther(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    qCDebug(lcTovelDevice) << "port status 1-4 reply";
    auto *reply = qobject_cast<PackageRequestReadData *>(package);
    if (!good(package)) {
        failReply(package, tr("1-4网口主从状态解析错误！"));
        return;
    }
    m_listMasterSlave1_4.clear();
    // The link list is emptied here, one step ahead, because the link slot parses into it without
    // clearing it.
    m_listLink1_4.clear();
    m_listRedundant1_4.clear();
    // Drops the entries of all ports, not just the first four, so ports of a previously read
    // larger model do not linger.
    m_pInfoParas->m_mapComStatus.clear();
    if (!TGProtocolParser::parsereadsenderMasterOrSlavePort0_3(reply, m_listMasterSlave1_4)) {
        fail(tr("1-4网口主从状态获取错误！"));
        return;
    }
    ReadNetworkLinkTROther();
}

void SendCardforTovelAccessor::ReadNetworkLinkTROther()
{
    sendRead(TGProtocolParser::readsenderPortLinkStatus1_4(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                           m_strTagLink1_4),
             &SendCardforTovelAccessor::CompletedReadNetworkLinkTROther, tr("1-4网口连接状态解析错误！"));
}

// Both flag lists of ports 1-4 are present only now, which is why the map is filled here and not
// in the previous slot.
void SendCardforTovelAccessor::CompletedReadNetworkLinkTROther(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    auto *reply = qobject_cast<PackageRequestReadData *>(package);
    if (!good(package)) {
        failReply(package, tr("1-4网口连接状态解析错误！"));
        return;
    }
    if (!TGProtocolParser::parsereadsenderPortLinkStatus1_4(reply, m_listLink1_4)) {
        fail(tr("1-4网口连接状态获取错误！"));
        return;
    }
    getlinkAndSlaveStatus(m_listMasterSlave1_4, m_listLink1_4, 0);
    ReadNetworkMasterAndSlaveNextTROther();
}

// Fewer than 8 ports means the first group was all there is. The signal then ends the chain just
// as the last reply would on a larger model.
void SendCardforTovelAccessor::ReadNetworkMasterAndSlaveNextTROther()
{
    if (netPortCount() < 8) {
        emit sigCompletedReadNetworkStatusTROther();
        return;
    }
    sendRead(TGProtocolParser::readsenderMasterOrSlavePort4_7(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                              m_strTagMasterSlave5_8),
             &SendCardforTovelAccessor::CompletedReadNetworkMasterAndSlaveNextTROther, tr("5-8网口主从状态解析错误！"));
}

// Clears only the lists of its own group; the map already holds ports 1-4 from this run and must
// be kept.
void SendCardforTovelAccessor::CompletedReadNetworkMasterAndSlaveNextTROther(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    auto *reply = qobject_cast<PackageRequestReadData *>(package);
    if (!good(package)) {
        failReply(package, tr("5-8网口主从状态解析错误！"));
        return;
    }
    m_listMasterSlave5_8.clear();
    m_listLink5_8.clear();
    m_listRedundant5_8.clear();
    if (!TGProtocolParser::parsereadsenderMasterOrSlavePort4_7(reply, m_listMasterSlave5_8)) {
        fail(tr("5-8网口主从状态获取错误！"));
        return;
    }
    ReadNetworkLinkNextTROther();
}

void SendCardforTovelAccessor::ReadNetworkLinkNextTROther()
{
    sendRead(TGProtocolParser::readsenderPortLinkStatus5_8(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                           m_strTagLink5_8),
             &SendCardforTovelAccessor::CompletedReadNetworkLinkNextTROther, tr("5-8网口连接状态解析错误！"));
}

// Ports 5-8 take the keys 4 to 7. A failed parse returns before the map is touched, so these ports
// then get no entry from this run.
void SendCardforTovelAccessor::CompletedReadNetworkLinkNextTROther(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    auto *reply = qobject_cast<PackageRequestReadData *>(package);
    if (!good(package)) {
        failReply(package, tr("5-8网口连接状态解析错误！"));
        return;
    }
    if (!TGProtocolParser::parsereadsenderPortLinkStatus5_8(reply, m_listLink5_8)) {
        fail(tr("5-8网口连接状态获取错误！"));
        return;
    }
    getlinkAndSlaveStatus(m_listMasterSlave5_8, m_listLink5_8, 4);
    ReadNetworkMasterAndSlaveLastTROther();
}

// Only a count of exactly 16 goes on to the third group; a model with 8 ports ends the chain here.
void SendCardforTovelAccessor::ReadNetworkMasterAndSlaveLastTROther()
{
    if (netPortCount() != 16) {
        emit sigCompletedReadNetworkStatusTROther();
        return;
    }
    // One request covers eight ports here, whereas the two earlier groups take four each.
    sendRead(TGProtocolParser::readsenderMasterOrSlavePort8_15(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                               m_strTagMasterSlave9_16),
             &SendCardforTovelAccessor::CompletedReadNetworkMasterAndSlaveLastTROther,
             tr("9-16网口主从状态解析错误！"));
}

// Same order as in the earlier groups: the lists are emptied, the master/slave flags parsed, and
// the link request sent only if that worked.
void SendCardforTovelAccessor::CompletedReadNetworkMasterAndSlaveLastTROther(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    auto *reply = qobject_cast<PackageRequestReadData *>(package);
    if (!good(package)) {
        failReply(package, tr("9-16网口主从状态解析错误！"));
        return;
    }
    m_listMasterSlave9_16.clear();
    m_listLink9_16.clear();
    m_listRedundant9_16.clear();
    if (!TGProtocolParser::parsereadsenderMasterOrSlavePort8_15(reply, m_listMasterSlave9_16)) {
        fail(tr("9-16网口主从状态获取错误！"));
        return;
    }
    ReadNetworkLinkLastTROther();
}

void SendCardforTovelAccessor::ReadNetworkLinkLastTROther()
{
    sendRead(TGProtocolParser::readsenderPortLinkStatus9_16(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                            m_strTagLink9_16),
             &SendCardforTovelAccessor::CompletedReadNetworkLinkLastTROther, tr("9-16网口连接状态解析错误！"));
}

// Stores ports 9-16 under the keys 8 to 15 and ends the chain. The signal goes out after the map
// is filled, so its receiver finds all groups in place.
void SendCardforTovelAccessor::CompletedReadNetworkLinkLastTROther(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    auto *reply = qobject_cast<PackageRequestReadData *>(package);
    if (!good(package)) {
        failReply(package, tr("9-16网口连接状态解析错误！"));
        return;
    }
    if (!TGProtocolParser::parsereadsenderPortLinkStatus9_16(reply, m_listLink9_16)) {
        fail(tr("9-16网口状态获取错误！"));
        return;
    }
    getlinkAndSlaveStatus(m_listMasterSlave9_16, m_listLink9_16, 8);
    emit sigCompletedReadNetworkStatusTROther();
}

// ---------------------------------------------------------------------------
// Redundancy chain (every model; its end is the end of the full read)

void SendCardforTovelAccessor::ReadNetworkRedundance()
{
    // The same guard as in the status chain, needed again because this chain can be entered on its
    // own.
    if (netPortCount() <= 0) {
        fail(tr("网口个数错误"));
        return;
    }
    sendRead(TGProtocolParser::readsenderRedundantStatus1_4(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                            m_strTagRedundant1_4),
             &SendCardforTovelAccessor::CompletedReadNetworkRedundance, tr("1-4网口冗余解析错误！"));
    // Made anew on each run because the slot disconnects itself. A run that fails or ends with 16
    // ports never reaches that slot, and the unique connection then keeps the next run from adding
    // a second one.
    connect(this, &SendCardforTovelAccessor::sigCompletedReadNetworkReadRedundance, this,
            &SendCardforTovelAccessor::slot_CompletedReadNetworkReadRedundance, Qt::UniqueConnection);
}

// Clears and refills only the redundancy list. The map is not emptied here, since it may already
// hold the states from the status chain.
void SendCardforTovelAccessor::CompletedReadNetworkRedundance(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    auto *reply = qobject_cast<PackageRequestReadData *>(package);
    if (!good(package)) {
        failReply(package, tr("1-4网口冗余解析错误！"));
        return;
    }
    m_listRedundant1_4.clear();
    if (!TGProtocolParser::parsereadsenderRedundantStatus1_4(reply, m_listRedundant1_4)) {
        fail(tr("1-4网口冗余获取错误！"));
        return;
    }
    getlinkRedundant(m_listRedundant1_4, 0);
    ReadNetworkReadRedundanceNext();
}

// Uses the same limits as the status chain, so both cover the same ports: 4 ports stop here, 8
// stop after the second group, 16 read all three.
void SendCardforTovelAccessor::ReadNetworkReadRedundanceNext()
{
    if (netPortCount() < 8) {
        emit sigCompletedReadNetworkReadRedundance();
        return;
    }
    sendRead(TGProtocolParser::readsenderRedundantStatus5_8(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                            m_strTagRedundant5_8),
             &SendCardforTovelAccessor::CompletedReadNetworkRedundanceNext, tr("5-8网口冗余解析错误！"));
}

// A failure here ends the operation with ports 1-4 already updated; the map is filled group by
// group, not all at once.
void SendCardforTovelAccessor::CompletedReadNetworkRedundanceNext(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    auto *reply = qobject_cast<PackageRequestReadData *>(package);
    if (!good(package)) {
        failReply(package, tr("5-8网口冗余解析错误！"));
        return;
    }
    m_listRedundant5_8.clear();
    if (!TGProtocolParser::parsereadsenderRedundantStatus5_8(reply, m_listRedundant5_8)) {
        fail(tr("5-8网口冗余获取错误！"));
        return;
    }
    getlinkRedundant(m_listRedundant5_8, 4);
    ReadNetworkReadRedundanceLast();
}

// The end for models with 8 ports. The signal leads to mainLineDone() through the slot below.
void SendCardforTovelAccessor::ReadNetworkReadRedundanceLast()
{
    if (netPortCount() != 16) {
        emit sigCompletedReadNetworkReadRedundance();
        return;
    }
    sendRead(TGProtocolParser::readsenderRedundantStatus9_16(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                             m_strTagRedundant9_16),
             &SendCardforTovelAccessor::CompletedReadNetworkRedundanceLast, tr("9-16网口冗余解析错误！"));
}

// The 16-port end calls mainLineDone() directly and does not emit the signal. Anything added to
// the signal's slot would therefore not run for these models.
void SendCardforTovelAccessor::CompletedReadNetworkRedundanceLast(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    auto *reply = qobject_cast<PackageRequestReadData *>(package);
    if (!good(package)) {
        failReply(package, tr("9-16网口冗余解析错误！"));
        return;
    }
    m_listRedundant9_16.clear();
    if (!TGProtocolParser::parsereadsenderRedundantStatus9_16(reply, m_listRedundant9_16)) {
        fail(tr("9-16网口冗余获取错误！"));
        return;
    }
    getlinkRedundant(m_listRedundant9_16, 8);
    mainLineDone();
}

// Reached by models that stop after the first or second group.
void SendCardforTovelAccessor::slot_CompletedReadNetworkReadRedundance()
{
    qCDebug(lcTovelDevice) << "update device ok.";
    // Undone before mainLineDone(), so the connection is already gone if that call leads to
    // another read.
    disconnect(this, &SendCardforTovelAccessor::sigCompletedReadNetworkReadRedundance, this,
               &SendCardforTovelAccessor::slot_CompletedReadNetworkReadRedundance);
    mainLineDone();
}

} // namespace Tovel
