/*
 * Steps sending-card jobs through one request at a time, driven by replies instead of by waiting.
 * A start method marks the run as going and picks a card; the send step draws a fresh token,
 * submits the request and arms the deadline timer; the completion slot checks that token, frees
 * the package and sends the next request or moves to the next card. When no reply comes the timer
 * takes the slot's place, and it draws a new token first so that a late reply no longer matches.
 * Results gather in member maps and leave through the closing signal.
 */
#include "senderredundancyaccessors.h"

#include "devicebaseinfo.h"
#include "tgprotocolparser.h"

#include <algorithm>

namespace {

// stateOf() reverses flagByte() with these bytes: 0x5A reads back as master and 0xA5 as slave,
// while 0xFF falls to the default case and gives DevMSTypeNone. Changing a value makes cards
// written earlier read back as having no state.
constexpr quint8 MasterFlag = 0x5A;
constexpr quint8 SlaveFlag = 0xA5;
constexpr quint8 NoFlag = 0xFF;

QString comOf(const DeviceBaseInfo *device)
{
    return device->getCommPortName();
}

// The cast keeps the low eight bits, so a device ID has to lie in 0 to 255 to arrive unchanged;
// 256 would become 0.
unsigned char indexOf(const DeviceBaseInfo *device)
{
    return static_cast<unsigned char>(device->getDeviceID());
}

// Null is tested first, so a null list entry is passed over like an offline card. A state other
// than 1 counts as not online.
bool isOnline(const DeviceBaseInfo *device)
{
    return device && device->getDevOnlineState() == 1;
}

} // namespace

// ---- SingleSenderRedunantAccessor -----------------------------------------

SingleSenderRedunantAccessor::SingleSenderRedunantAccessor(IOrvServerBaseProxy *proxy)
    : HardwareInteractBase(proxy)
{
    // Starting a running timer restarts it, so one single-shot timer serves all requests of a run
    // in turn.
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &SingleSenderRedunantAccessor::onDeadline);
}

SingleSenderRedunantAccessor::~SingleSenderRedunantAccessor() = default;

quint8 SingleSenderRedunantAccessor::flagByte(enumDevMStypeReult state)
{
    switch (state) {
    case DevMSTypeMaster:
        return MasterFlag;
    case DevMSTypeSlave:
        return SlaveFlag;
    default:
        return NoFlag;
    }
}

// Master and no state share 0x00 here, whereas flagByte() keeps the three cases apart.
quint8 SingleSenderRedunantAccessor::portByte(enumDevMStypeReult state)
{
    return state == DevMSTypeSlave ? 0x80 : 0x00;
}

// Looks at the first byte and ignores what follows it.
enumDevMStypeReult SingleSenderRedunantAccessor::stateOf(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return DevMSTypeNone;
    switch (quint8(bytes.at(0))) {
    case MasterFlag:
        return DevMSTypeMaster;
    case SlaveFlag:
        return DevMSTypeSlave;
    default:
        return DevMSTypeNone;
    }
}

// A card of 6 ports gives {0, 4} and one of 16 gives {0, 4, 8}. Group 0 is there even for a count
// of 0, so sendWriteStep() can index the list without testing for empty.
QList<int> SingleSenderRedunantAccessor::portGroups(int portCount)
{
    if (portCount <= 4)
        return {0};
    if (portCount <= 8)
        return {0, 4};
    return {0, 4, 8};
}

void SingleSenderRedunantAccessor::arm(int timeoutMs)
{
    // A read with a time-out of 5000 ms is waited for 7000 ms, before scaledMs() is applied.
    m_deadline.start(scaledMs(timeoutMs + DeadlineMarginMs));
}

// On true the caller still has to free the package after reading it; on false it is already gone
// and must not be touched.
bool SingleSenderRedunantAccessor::takeCompletion(PackageBase *package)
{
    // Replies of an earlier step, or after the run ended, are only freed.
    if (!m_running || tokenOf(package) != m_token) {
        TGProtocolParser::DeletcPackage(package);
        return false;
    }
    m_deadline.stop();
    return true;
}

void SingleSenderRedunantAccessor::onDeadline()
{
    if (!m_running)
        return;
    m_token = nextToken();
    if (m_writing) {
        m_setResultMap.insert(m_curDevice, false);
        finishWrite();
    } else {
        m_failed << m_curDevice;
        readNextDeviceData();
    }
}

void SingleSenderRedunantAccessor::readInfoData()
{
    // A second start is ignored because reads and writes share the current card, the token and the
    // timer.
    if (m_devList.isEmpty() || m_running)
        return;
    m_running = true;
    m_writing = false;
    m_readIndex = 0;
    m_failed.clear();
    readNextDeviceData();
}

// Loops over cards that need no waiting: offline ones are skipped and refused requests are noted
// as failed. The first accepted request leaves the method, and the completion slot or the timer
// calls it again. With no card online the closing signal is emitted before readInfoData() returns.
void SingleSenderRedunantAccessor::readNextDeviceData()
{
    while (m_readIndex < m_devList.size()) {
        DeviceBaseInfo *device = m_devList.at(m_readIndex++);
        if (!isOnline(device))
            continue;
        m_curDevice = device;
        m_token = nextToken();
        auto *request = TGProtocolParser::readSenderBKinfo(comOf(device), indexOf(device), ReadTimeoutMs, m_bkInfoTag);
        if (submitRead(request, &SingleSenderRedunantAccessor::CompletedReadBkInfos, Qt::QueuedConnection,
                       m_token)) {
            arm(ReadTimeoutMs);
            return;
        }
        m_failed << device;
    }
    finishRead();
}

void SingleSenderRedunantAccessor::CompletedReadBkInfos(void *, PackageBase *package)
{
    if (!takeCompletion(package))
        return;
    QByteArray bytes;
    auto *reply = qobject_cast<PackageRequestReadData *>(package);
    // A reply that parses but holds an unknown flag byte still counts as a successful read: the
    // card is stored as DevMSTypeNone and is not listed as failed.
    if (reply && package->isPackageSuccess() && TGProtocolParser::parseSenderBKinfo(reply, &bytes))
        m_msTypeMap.insert(m_curDevice, stateOf(bytes));
    else
        m_failed << m_curDevice;
    TGProtocolParser::DeletcPackage(package);
    readNextDeviceData();
}

void SingleSenderRedunantAccessor::finishRead()
{
    // The run is closed before the emit, because a directly connected receiver runs inside it and
    // may dispose of the object. No member is touched afterwards.
    m_running = false;
    m_deadline.stop();
    emit signal_allMesReturn(m_msTypeMap);
}

void SingleSenderRedunantAccessor::setInfoData()
{
    if (m_running)
        return;
    m_setResultMap.clear();
    m_failed.clear();
    if (m_msTypeMap.isEmpty()) {
        emit signal_allSetMesReturn(m_setResultMap);
        return;
    }
    m_running = true;
    m_writing = true;
    // Cards in the order of their port names and indexes, not of their
    // addresses in memory.
    m_writeOrder = m_msTypeMap.keys();
    // Port names compare as text, so COM10 sorts before COM2; the device ID decides within one
    // port.
    std::stable_sort(m_writeOrder.begin(), m_writeOrder.end(), [](DeviceBaseInfo *a, DeviceBaseInfo *b) {
        if (!a || !b)
            return b != nullptr && a == nullptr;
        if (a->getCommPortName() != b->getCommPortName())
            return a->getCommPortName() < b->getCommPortName();
        return a->getDeviceID() < b->getDeviceID();
    });
    m_writeIndex = 0;
    writeNextDeviceData();
}

void SingleSenderRedunantAccessor::writeNextDeviceData()
{
    if (m_writeIndex >= m_writeOrder.size()) {
        finishWrite();
        return;
    }
    m_curDevice = m_writeOrder.at(m_writeIndex++);
    m_groups = portGroups(m_curDevice ? m_curDevice->getPortCount() : 0);
    m_groupIndex = 0;
    m_step = Step::PortGroup;
    sendWriteStep();
}

void SingleSenderRedunantAccessor::sendWriteStep()
{
    if (!m_curDevice) {
        finishWrite();
        return;
    }
    // DevMSTypeNone sends the same port value as a master, since the port request only asks
    // whether the state is not slave, yet its flag byte becomes 0xFF.
    const enumDevMStypeReult state = m_msTypeMap.value(m_curDevice, DevMSTypeNone);
    const QString com = comOf(m_curDevice);
    const unsigned char index = indexOf(m_curDevice);
    PackageRequestWriteData *request = nullptr;
    switch (m_step) {
    case Step::PortGroup:
        request = TGProtocolParser::setMasterOrSlaveForDevMaster(com, index, WriteTimeoutMs, m_portGroupTag, false,
                                                                 m_groups.at(m_groupIndex), state != DevMSTypeSlave);
        break;
    case Step::Flag:
        request = TGProtocolParser::writeSenderBKinfo(com, index, WriteTimeoutMs, m_bkInfoTag, false,
                                                      QByteArray(1, char(flagByte(state))));
        break;
    case Step::Save:
        request = TGProtocolParser::writeSaveSendCardsParameters(com, index, WriteTimeoutMs, m_saveTag, false);
        break;
    }
    m_token = nextToken();
    if (submitWrite(request, &SingleSenderRedunantAccessor::CompletedWriteBKinfos, Qt::QueuedConnection, m_token)) {
        arm(WriteTimeoutMs);
        return;
    }
    // No timer runs for a refused request, so the run has to be closed here.
    m_setResultMap.insert(m_curDevice, false);
    finishWrite();
}

void SingleSenderRedunantAccessor::CompletedWriteBKinfos(void *, PackageBase *package)
{
    if (!takeCompletion(package))
        return;
    // Taken before the package is freed on the next line.
    const bool ok = package->isPackageSuccess();
    TGProtocolParser::DeletcPackage(package);
    if (!ok) {
        m_setResultMap.insert(m_curDevice, false);
        finishWrite();
        return;
    }
    // A card of 6 ports takes four requests: port groups 0 and 4, the flag byte, then the save.
    // The card is entered as true only after the save, so true means that the whole chain
    // succeeded.
    switch (m_step) {
    case Step::PortGroup:
        if (++m_groupIndex < m_groups.size()) {
            sendWriteStep();
            return;
        }
        m_step = Step::Flag;
        sendWriteStep();
        return;
    case Step::Flag:
        m_step = Step::Save;
        sendWriteStep();
        return;
    case Step::Save:
        m_setResultMap.insert(m_curDevice, true);
        writeNextDeviceData();
        return;
    }
}

void SingleSenderRedunantAccessor::finishWrite()
{
    // Cards the run did not reach have no entry in the map; a receiver must not take a missing
    // card for a success.
    m_running = false;
    m_deadline.stop();
    emit signal_allSetMesReturn(m_setResultMap);
}

// ---- SenderPortStateAccessor ----------------------------------------------

SenderPortStateAccessor::SenderPortStateAccessor(IOrvServerBaseProxy *proxy)
    : HardwareInteractBase(proxy)
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        if (!m_running)
            return;
        m_token = nextToken();
        cardFailed();
    });
}

SenderPortStateAccessor::~SenderPortStateAccessor() = default;

// Position i belongs to port firstPort + i. With firstPort 4, redundant {true, false} and linked
// {true}, port 4 gets result 1 and redundant, port 5 gets result 0 and not redundant: a short
// linked list counts as not linked.
QMap<int, LinkBKinfo> SenderPortStateAccessor::portStates(int firstPort, const QList<bool> &redundant,
                                                          const QList<bool> &linked)
{
    QMap<int, LinkBKinfo> states;
    for (int i = 0; i < redundant.size(); ++i) {
        LinkBKinfo info;
        info.result = i < linked.size() && linked.at(i) ? 1 : 0;
        info.isRedundant = redundant.at(i);
        states.insert(firstPort + i, info);
    }
    return states;
}

void SenderPortStateAccessor::arm(int timeoutMs)
{
    m_deadline.start(scaledMs(timeoutMs + DeadlineMarginMs));
}

void SenderPortStateAccessor::readPortInfoData()
{
    if (m_devList.isEmpty() || m_running)
        return;
    m_running = true;
    m_devIndex = 0;
    m_failed.clear();
    readNextDevice();
}

void SenderPortStateAccessor::readNextDevice()
{
    while (m_devIndex < m_devList.size()) {
        DeviceBaseInfo *device = m_devList.at(m_devIndex++);
        // Offline cards and cards without output ports are not read.
        if (!isOnline(device) || device->getPortCount() == 0)
            continue;
        m_curDevice = device;
        m_curPortCount = device->getPortCount();
        // Filled group by group and copied to the result map after the last group, so a card is
        // entered whole or not at all.
        m_curStates.clear();
        readGroup(0);
        return;
    }
    finish();
}

void SenderPortStateAccessor::readGroup(int group)
{
    m_group = group;
    const QString com = comOf(m_curDevice);
    const unsigned char index = indexOf(m_curDevice);
    PackageRequestReadData *request = nullptr;
    int timeout = NextTimeoutMs;
    switch (group) {
    case 0:
        timeout = FirstTimeoutMs;
        request = TGProtocolParser::readsenderLinkRedundantStatus1_4(com, index, timeout, m_tag1_4);
        break;
    case 1:
        request = TGProtocolParser::readsenderLinkRedundantStatus5_8(com, index, timeout, m_tag5_8);
        break;
    default:
        request = TGProtocolParser::readsenderLinkRedundantStatus9_16(com, index, timeout, m_tag9_16);
        break;
    }
    m_token = nextToken();
    if (submitRead(request, &SenderPortStateAccessor::CompletedReadNetworkRedundance, Qt::QueuedConnection,
                   m_token)) {
        arm(timeout);
        return;
    }
    cardFailed();
}

void SenderPortStateAccessor::CompletedReadNetworkRedundance(void *, PackageBase *package)
{
    if (!m_running || tokenOf(package) != m_token) {
        TGProtocolParser::DeletcPackage(package);
        return;
    }
    m_deadline.stop();
    QList<bool> redundant;
    QList<bool> linked;
    auto *reply = qobject_cast<PackageRequestReadData *>(package);
    bool ok = reply && package->isPackageSuccess();
    if (ok) {
        switch (m_group) {
        case 0:
            ok = TGProtocolParser::parsereadsenderLinkRedundantStatus1_4(reply, redundant, linked);
            break;
        case 1:
            ok = TGProtocolParser::parsereadsenderLinkRedundantStatus5_8(reply, redundant, linked);
            break;
        default:
            ok = TGProtocolParser::parsereadsenderLinkRedundantStatus9_16(reply, redundant, linked);
            break;
        }
    }
    TGProtocolParser::DeletcPackage(package);
    if (!ok) {
        cardFailed();
        return;
    }
    // Groups 0, 1 and 2 start at ports 0, 4 and 8.
    const int firstPort = m_group * 4;
    const QMap<int, LinkBKinfo> states = portStates(firstPort, redundant, linked);
    for (auto it = states.cbegin(); it != states.cend(); ++it) {
        // Positions beyond the card's last port are dropped: with 6 ports, group 1 keeps ports 4
        // and 5 and leaves out 6 and 7.
        if (it.key() < m_curPortCount)
            m_curStates.insert(it.key(), it.value());
    }
    // Every port of the card is read, also on cards of 5 to 7 or 9 to 15 ports.
    const int nextGroup = m_group + 1;
    // The comparison is strict: 4 ports end after group 0, 5 go on to group 1, 8 end there and 9
    // go on to group 2.
    if (nextGroup <= 2 && m_curPortCount > nextGroup * 4) {
        readGroup(nextGroup);
        return;
    }
    m_portStateMap.insert(m_curDevice, m_curStates);
    readNextDevice();
}

// Drops the groups already read for this card, then goes on with the next one.
void SenderPortStateAccessor::cardFailed()
{
    m_failed << m_curDevice;
    m_curStates.clear();
    readNextDevice();
}

void SenderPortStateAccessor::finish()
{
    m_running = false;
    m_deadline.stop();
    // The signal carries a reference to the member map, so a directly connected receiver works on
    // this object's own data and needs a copy to keep it longer.
    emit signal_allPortMesReturn(m_portStateMap);
}
