#include "senderbackupaccessors.h"

#include "devicestatuslog.h"
#include "resultdata.h"
#include "sendcardmodel.h"
#include "tgprotocolparser.h"

#include <iterator>

namespace {

constexpr unsigned char MasterByte = 0x5A;
constexpr unsigned char SlaveByte = 0xA5;
constexpr unsigned char NoRoleByte = 0xFF;

QString comOf(const DeviceModelData *device)
{
    return device ? device->getStrCommPortName() : QString();
}

unsigned char indexOf(const DeviceModelData *device)
{
    return device ? static_cast<unsigned char>(device->getDeviceId()) : 0;
}

} // namespace

// ---------------------------------------------------------------------------
// SingleSenderRedunantAccessor

SingleSenderRedunantAccessor::SingleSenderRedunantAccessor(IOrvServerBaseProxy *proxy, QObject *parent)
    : QObject(parent)
    , m_proxy(proxy)
{
    connect(&m_chain, &RequestChain::deadlinePassed, this, [this]() {
        // A reply that never came counts as a failed step.
        m_chain.begin();
        if (m_writing) {
            if (m_current)
                m_writeResults.insert(m_current, false);
            endWrite();
        } else {
            if (m_current)
                m_failed << m_current;
            sendPackListToEnd();
        }
    });
}

SingleSenderRedunantAccessor::~SingleSenderRedunantAccessor() = default;

unsigned char SingleSenderRedunantAccessor::roleByte(enumDevMStypeReult role)
{
    switch (role) {
    case DevMSTypeMaster:
        return MasterByte;
    case DevMSTypeSlave:
        return SlaveByte;
    default:
        return NoRoleByte;
    }
}

enumDevMStypeReult SingleSenderRedunantAccessor::roleOf(unsigned char byte)
{
    if (byte == MasterByte)
        return DevMSTypeMaster;
    if (byte == SlaveByte)
        return DevMSTypeSlave;
    return DevMSTypeNone;
}

void SingleSenderRedunantAccessor::getSendSenderDevice(const DeviceModelData *device, QString *port,
                                                       unsigned char *destination, unsigned char *outputPort,
                                                       unsigned short *card)
{
    *port = comOf(device);
    if (!device)
        return;
    *destination = indexOf(device);
    *outputPort = 0xFF;
    *card = 0xFFFF;
}

bool SingleSenderRedunantAccessor::readInfoData()
{
    if (m_devices.isEmpty())
        return false;
    m_writing = false;
    m_readPosition = 0;
    m_failed.clear();
    m_chain.begin();
    sendPackListToEnd();
    return true;
}

void SingleSenderRedunantAccessor::readNextDeviceData()
{
    sendPackListToEnd();
}

void SingleSenderRedunantAccessor::sendPackListToEnd()
{
    if (m_readPosition >= m_devices.size()) {
        endRead();
        return;
    }
    m_current = m_devices.at(m_readPosition++);
    auto *request = TGProtocolParser::readSenderBKinfo(comOf(m_current), indexOf(m_current), ReadTimeoutMs, m_tag);
    m_chain.sendRead(m_proxy, request, this, &SingleSenderRedunantAccessor::CompletedReadBkInfos);
}

void SingleSenderRedunantAccessor::endRead()
{
    m_chain.end();
    emit signal_allMesReturn(m_roles);
}

void SingleSenderRedunantAccessor::CompletedReadBkInfos(void *, PackageBase *e)
{
    if (!m_chain.accept(e)) {
        TGProtocolParser::DeletcPackage(e);
        return;
    }
    QByteArray byte;
    auto *reply = qobject_cast<PackageRequestReadData *>(e);
    if (reply && e->isPackageSuccess() && TGProtocolParser::parseSenderBKinfo(reply, &byte) && byte.size() == 1) {
        m_roles.insert(m_current, roleOf(quint8(byte.at(0))));
    } else {
        // The walk goes on past a device that fails; its role stays unknown.
        qCDebug(lcDeviceStatus) << "backup information not read:" << comOf(m_current) << indexOf(m_current);
        m_failed << m_current;
    }
    TGProtocolParser::DeletcPackage(e);
    sendPackListToEnd();
}

void SingleSenderRedunantAccessor::setDevBKResultMap(const QMap<DeviceModelData *, enumDevMStypeReult> &roles)
{
    m_roles = roles;
    m_writePosition = 0;
    m_writeResults.clear();
    m_writing = true;
    m_chain.begin();
}

void SingleSenderRedunantAccessor::writeNextDeviceData()
{
    writePackListToEnd();
}

void SingleSenderRedunantAccessor::writePackListToEnd()
{
    if (!m_writing)
        return;
    if (m_writePosition >= m_roles.size()) {
        endWrite();
        return;
    }
    auto it = m_roles.constBegin() + m_writePosition;
    m_current = it.key();
    const enumDevMStypeReult role = it.value();
    m_flag = role != DevMSTypeSlave;
    m_roleByte = QByteArray(1, char(roleByte(role)));
    const int ports = m_current ? m_current->getNetportCount() : 0;
    m_pending.clear();
    m_pending << PendingWrite{PendingWrite::Flags, 0};
    if (ports > 4)
        m_pending << PendingWrite{PendingWrite::Flags, 4};
    if (ports > 8)
        m_pending << PendingWrite{PendingWrite::Flags, 8};
    // The role byte reaches flash only when it is written before the save.
    m_pending << PendingWrite{PendingWrite::Role, 0} << PendingWrite{PendingWrite::Save, 0};
    ++m_writePosition;
    sendNextWrite();
}

void SingleSenderRedunantAccessor::sendNextWrite()
{
    if (m_pending.isEmpty()) {
        m_writeResults.insert(m_current, true);
        writePackListToEnd();
        return;
    }
    const PendingWrite next = m_pending.first();
    switch (next.kind) {
    case PendingWrite::Flags:
        sendMasterOrSlave(comOf(m_current), indexOf(m_current), next.startPort, m_flag);
        break;
    case PendingWrite::Role:
        setOneDevIsMaster(comOf(m_current), indexOf(m_current), m_roleByte);
        break;
    case PendingWrite::Save:
        sendSaveCardsParameters(comOf(m_current), indexOf(m_current));
        break;
    }
}

bool SingleSenderRedunantAccessor::sendMasterOrSlave(const QString &port, unsigned char device,
                                                     unsigned char startPort, bool flag)
{
    auto *request = TGProtocolParser::setMasterOrSlaveForDevMaster(port, device, WriteTimeoutMs, m_flagsTag, false,
                                                                   startPort, flag);
    return m_chain.sendWrite(m_proxy, request, this, &SingleSenderRedunantAccessor::CompletedWriteBKinfos);
}

bool SingleSenderRedunantAccessor::sendSaveCardsParameters(const QString &port, unsigned char device)
{
    auto *request = TGProtocolParser::writeSaveSendCardsParameters(port, device, WriteTimeoutMs, m_saveTag, false);
    return m_chain.sendWrite(m_proxy, request, this, &SingleSenderRedunantAccessor::completedSaveParameters);
}

bool SingleSenderRedunantAccessor::setOneDevIsMaster(const QString &port, unsigned char device,
                                                     const QByteArray &role)
{
    auto *request = TGProtocolParser::writeSenderBKinfo(port, device, WriteTimeoutMs, m_tag, false, role);
    return m_chain.sendWrite(m_proxy, request, this, &SingleSenderRedunantAccessor::CompletedWriteBKinfos);
}

void SingleSenderRedunantAccessor::CompletedWriteBKinfos(void *, PackageBase *e)
{
    if (!m_chain.accept(e) || (e->getTag() != m_tag && e->getTag() != m_flagsTag)) {
        TGProtocolParser::DeletcPackage(e);
        return;
    }
    const bool ok = e->getAckCode() == 0 && e->getCommResult() == CommResults::ok
        && e->getPackResult() == PackageResults::ok;
    TGProtocolParser::DeletcPackage(e);
    if (!ok) {
        m_writeResults.insert(m_current, false);
        endWrite();
        return;
    }
    if (!m_pending.isEmpty())
        m_pending.removeFirst();
    sendNextWrite();
}

void SingleSenderRedunantAccessor::completedSaveParameters(void *, PackageBase *e)
{
    if (!m_chain.accept(e) || e->getTag() != m_saveTag) {
        PackageBase::clear(e);
        return;
    }
    const bool ok = e->getAckCode() == 0 && e->getCommResult() == CommResults::ok
        && e->getPackResult() == PackageResults::ok;
    PackageBase::clear(e);
    if (!ok) {
        m_writeResults.insert(m_current, false);
        endWrite();
        return;
    }
    if (!m_pending.isEmpty())
        m_pending.removeFirst();
    sendNextWrite();
}

void SingleSenderRedunantAccessor::endWrite()
{
    m_writing = false;
    m_chain.end();
    emit signal_allSetMesReturn(m_writeResults);
}

void SingleSenderRedunantAccessor::NotifyCompletedResult(ResultDataOfDevice *result, PackageBase *package,
                                                         bool isWrite, bool &flag, EResultType type)
{
    if (result) {
        result->setResultType(type);
        if (package) {
            result->setAckResult(AckResults(package->getAckCode()));
            result->setCommResult(package->getCommResult());
            result->setPackageResult(package->getPackResult());
        }
        result->setIsWrite(isWrite);
    }
    flag = true;
}

// ---------------------------------------------------------------------------
// SenderPortStateAccessor

SenderPortStateAccessor::SenderPortStateAccessor()
    : SenderPortStateAccessor(nullptr)
{
}

SenderPortStateAccessor::SenderPortStateAccessor(IOrvServerBaseProxy *proxy)
    : m_proxy(proxy)
{
    connect(&m_chain, &RequestChain::deadlinePassed, this, [this]() {
        m_chain.begin();
        giveUpDevice();
    });
    connect(&m_resetChain, &RequestChain::deadlinePassed, this, [this]() { emit signal_resetDevResult(false); });
}

SenderPortStateAccessor::~SenderPortStateAccessor() = default;

bool SenderPortStateAccessor::readPortInfoData()
{
    if (m_devices.isEmpty())
        return false;
    m_position = 0;
    m_failed.clear();
    m_chain.begin();
    connect(this, &SenderPortStateAccessor::signal_dealNextDev, this, &SenderPortStateAccessor::slot_ondealNextDev,
            Qt::UniqueConnection);
    connect(this, &SenderPortStateAccessor::sigCompletedReadNetworkReadRedundance, this,
            &SenderPortStateAccessor::slot_CompletedReadNetworkReadRedundance, Qt::UniqueConnection);
    sendPortPackListToEnd();
    return true;
}

void SenderPortStateAccessor::slot_ondealNextDev()
{
    sendPortPackListToEnd();
}

void SenderPortStateAccessor::sendPortPackListToEnd()
{
    for (;;) {
        if (m_position >= m_devices.size()) {
            m_chain.end();
            emit signal_allPortMesReturn(m_states);
            return;
        }
        m_current = m_devices.at(m_position++);
        m_netPortCount = m_current ? m_current->getNetportCount() : 0;
        if (m_netPortCount >= 1)
            break;
    }
    m_redundant1_4.clear();
    m_redundant5_8.clear();
    m_redundant9_16.clear();
    m_linked1_4.clear();
    m_linked5_8.clear();
    m_linked9_16.clear();
    sendGroup(Group::Ports1_4);
}

void SenderPortStateAccessor::sendGroup(Group group)
{
    const QString com = comOf(m_current);
    const unsigned char index = indexOf(m_current);
    switch (group) {
    case Group::Ports1_4:
        m_chain.sendRead(m_proxy, TGProtocolParser::readsenderLinkRedundantStatus1_4(com, index, 5000, m_tag1_4), this,
                         &SenderPortStateAccessor::CompletedReadNetworkRedundance);
        break;
    case Group::Ports5_8:
        m_chain.sendRead(m_proxy, TGProtocolParser::readsenderLinkRedundantStatus5_8(com, index, 3000, m_tag5_8), this,
                         &SenderPortStateAccessor::CompletedReadNetworkRedundanceNext);
        break;
    case Group::Ports9_16:
        m_chain.sendRead(m_proxy, TGProtocolParser::readsenderLinkRedundantStatus9_16(com, index, 3000, m_tag9_16),
                         this, &SenderPortStateAccessor::CompletedReadNetworkRedundanceLast);
        break;
    }
}

void SenderPortStateAccessor::CompletedReadNetworkRedundance(void *, PackageBase *e)
{
    groupCompleted(Group::Ports1_4, e);
}

void SenderPortStateAccessor::CompletedReadNetworkRedundanceNext(void *, PackageBase *e)
{
    groupCompleted(Group::Ports5_8, e);
}

void SenderPortStateAccessor::CompletedReadNetworkRedundanceLast(void *, PackageBase *e)
{
    groupCompleted(Group::Ports9_16, e);
}

void SenderPortStateAccessor::giveUpDevice()
{
    qCDebug(lcDeviceStatus) << "port states not read:" << comOf(m_current) << indexOf(m_current);
    m_failed << m_current;
    emit signal_dealNextDev();
}

void SenderPortStateAccessor::groupCompleted(Group group, PackageBase *e)
{
    if (!m_chain.accept(e)) {
        TGProtocolParser::DeletcPackage(e);
        return;
    }
    auto *reply = qobject_cast<PackageRequestReadData *>(e);
    bool parsed = false;
    if (reply && e->isPackageSuccess()) {
        switch (group) {
        case Group::Ports1_4:
            m_redundant1_4.clear();
            m_linked1_4.clear();
            parsed = TGProtocolParser::parsereadsenderLinkRedundantStatus1_4(reply, m_redundant1_4, m_linked1_4);
            break;
        case Group::Ports5_8:
            m_redundant5_8.clear();
            m_linked5_8.clear();
            parsed = TGProtocolParser::parsereadsenderLinkRedundantStatus5_8(reply, m_redundant5_8, m_linked5_8);
            break;
        case Group::Ports9_16:
            m_redundant9_16.clear();
            m_linked9_16.clear();
            parsed = TGProtocolParser::parsereadsenderLinkRedundantStatus9_16(reply, m_redundant9_16, m_linked9_16);
            break;
        }
    }
    if (!parsed) {
        giveUpDevice();
    } else if ((group == Group::Ports1_4 && m_netPortCount < 5) || (group == Group::Ports5_8 && m_netPortCount < 9)
               || group == Group::Ports9_16) {
        emit sigCompletedReadNetworkReadRedundance();
        emit signal_dealNextDev();
    } else {
        sendGroup(group == Group::Ports1_4 ? Group::Ports5_8 : Group::Ports9_16);
    }
    TGProtocolParser::DeletcPackage(e);
}

void SenderPortStateAccessor::slot_CompletedReadNetworkReadRedundance()
{
    QMap<int, LinkBKinfo> ports;
    auto add = [&ports](int first, const QList<bool> &redundant, const QList<bool> &linked) {
        for (int i = 0; i < redundant.size(); ++i) {
            LinkBKinfo info;
            info.result = enum_portBK_type_reult(i < linked.size() && linked.at(i) ? 1 : 0);
            info.isRedundant = redundant.at(i);
            ports.insert(first + i, info);
        }
    };
    add(0, m_redundant1_4, m_linked1_4);
    add(4, m_redundant5_8, m_linked5_8);
    add(8, m_redundant9_16, m_linked9_16);
    // Erase by position: removing by lastKey() would compare against the key
    // of the node being freed.
    while (ports.size() > qMax(0, m_netPortCount))
        ports.erase(std::prev(ports.end()));
    m_states.insert(m_current, ports);
    m_redundant1_4.clear();
    m_redundant5_8.clear();
    m_redundant9_16.clear();
    m_linked1_4.clear();
    m_linked5_8.clear();
    m_linked9_16.clear();
}

bool SenderPortStateAccessor::resetDeviceNow(DeviceModelData *device)
{
    if (!device)
        return false;
    m_resetChain.begin();
    auto *request = TGProtocolParser::Set_ReturnFactoryValuesData(comOf(device), indexOf(device), 0xFF, 0xFFFF, 3000,
                                                                  m_resetTag, false);
    return m_resetChain.sendWrite(m_proxy, request, this, &SenderPortStateAccessor::slot_CompletedResetDevice);
}

void SenderPortStateAccessor::slot_CompletedResetDevice(void *, PackageBase *e)
{
    if (!m_resetChain.accept(e)) {
        PackageBase::clear(e);
        return;
    }
    m_resetChain.end();
    const bool ok = e->getAckCode() == 0 && e->getCommResult() == CommResults::ok
        && e->getPackResult() == PackageResults::ok;
    PackageBase::clear(e);
    emit signal_resetDevResult(ok);
}
