/*
 * Saves the display settings of the ports and cards behind a set of screens, puts fixed entry
 * settings in their place, and writes the saved ones back on exit. An enter run is a chain of
 * asynchronous requests: reads fill the backups, finishReads starts the entry writes, and the last
 * write reply leads to one signal with a result per screen. Replies are matched by a number that
 * is carried as user token and looked up in m_outstanding. One run is active at a time; m_phase
 * guards that, and later calls wait in m_queued.
 */
#include "multibatch/correctionpreprocessingaccessor.h"

#include "devicebaseinfo.h"
#include "capabilityproperty.h"
#include "devicecapability.h"
#include "devicecapabilitycollection.h"
#include "iorvserverbaseproxy.h"
#include "orvservermessageproxy.h"
#include "packagerequest.h"
#include "tgprotocolparser.h"

#include <QMetaObject>
#include <QtMath>

#include <cmath>

// Shared by all curves: set the four limits and run GammaFunction straight after, as the next
// table overwrites them.
int GammaCurve::s_x1 = 0;
int GammaCurve::s_x2 = GammaCurve::s_McMaxX;
int GammaCurve::s_y1 = 0;
int GammaCurve::s_y2 = GammaCurve::s_McMaxY;

void GammaCurve::GammaFunction()
{
    m_table.fill(0, s_McMaxX + 1);
    for (int i = 0; i < s_x1 && i <= s_McMaxX; ++i)
        m_table[i] = s_y1;
    // Equal end points leave no span to raise to the exponent (0 / 0).
    if (s_x2 > s_x1) {
        for (int i = s_x1; i <= s_x2; ++i) {
            const double ratio = double(i - s_x1) / double(s_x2 - s_x1);
            // Adding 0.5 before the cut rounds to the nearest value. With gamma 2 and y from 0 to
            // 65535, the middle of the span gives 0.25 * 65535 = 16383.75, stored as 16384.
            m_table[i] = int(std::trunc(s_y1 + (s_y2 - s_y1) * std::pow(ratio, m_gamma) + 0.5));
        }
    }
    // Starts at x2 itself, so that entry is set even when both ends are equal. If x2 lies below
    // x1, these values overwrite the y1 ones from x2 on.
    for (int i = s_x2; i <= s_McMaxX; ++i)
        m_table[i] = s_y2;
}

namespace {

// The tags travel with the requests, but the slots tell replies apart by token, not by tag.
const QString TagParameters = QStringLiteral("ReadOnePackageSBParameters");
const QString TagReadTable = QStringLiteral("ReadRedGammaTable");
const QString TagRead3D = QStringLiteral("Read3DSwitchState");
const QString TagReadHd = QStringLiteral("ReadHDEnable");
const QString TagGamma = QStringLiteral("SetGammaBright_Gamma");
const QString TagTable = QStringLiteral("SetRedGammaTable");
const QString Tag3D = QStringLiteral("set3DSwitchState");
const QString TagHd = QStringLiteral("SetHDEnable");

bool modelHas3D(int model)
{
    // A model without a capability record counts as one without 3D.
    const DeviceCapabilityCollection *collection = DeviceCapabilityCollection::getInstance();
    if (!collection)
        return false;
    const QMap<int, DeviceCapability *> caps = collection->getDeviceCapMap();
    const DeviceCapability *cap = caps.value(model, nullptr);
    return cap && cap->m_systemProperty && cap->m_systemProperty->Display3D;
}

} // namespace

void CorrectionPreprocessingAccessor::writeGammaTable(int x1, int x2, int y1, int y2, double gamma, QByteArray &out)
{
    // 512 bytes hold 256 entries of two bytes, so s_McMaxX must not go beyond 255.
    out.resize(512);
    // Limits out of range are pulled to the nearest legal value, not refused.
    GammaCurve::s_x1 = qBound(0, x1, GammaCurve::s_McMaxX);
    GammaCurve::s_x2 = qBound(0, x2, GammaCurve::s_McMaxX);
    GammaCurve::s_y1 = qBound(0, y1, GammaCurve::s_McMaxY);
    GammaCurve::s_y2 = qBound(0, y2, GammaCurve::s_McMaxY);
    GammaCurve curve;
    // NaN has no place in an ordering, so qBound cannot clamp it; NaN and the infinities become
    // the smallest gamma.
    curve.m_gamma = std::isfinite(gamma) ? qBound(GammaCurve::cs_MinGamma, gamma, GammaCurve::cs_MaxGamma)
                                         : GammaCurve::cs_MinGamma;
    curve.GammaFunction();
    for (int j = 0; j <= GammaCurve::s_McMaxX; ++j) {
        // Low byte first: 0x1234 is stored as 34, then 12.
        out[2 * j] = char(curve.m_table.at(j) & 0xFF);
        out[2 * j + 1] = char((curve.m_table.at(j) >> 8) & 0xFF);
    }
}

void CorrectionPreprocessingAccessor::writeGammaTable(double gamma, QByteArray &out)
{
    writeGammaTable(0, GammaCurve::s_McMaxX, 0, 0xFFFF, gamma, out);
}

CorrectionPreprocessingAccessor::CorrectionPreprocessingAccessor(const QMap<QString, QList<CabinetInfo>> &screens,
                                                                 IOrvServerBaseProxy *proxy)
    : m_screens(screens)
    , m_proxy(proxy)
{
    // The results travel through queued connections and signal spies too.
    qRegisterMetaType<QMap<QString, bool>>("QMap<QString,bool>");
}

CorrectionPreprocessingAccessor::~CorrectionPreprocessingAccessor()
{
    // The cabinet copies made in ReadAllBackupInfo belong to the backups and are held by plain
    // pointers, so they are freed by hand.
    for (OneScreenCorrectionBackInfo &backup : m_backups)
        qDeleteAll(backup.cabinets);
}

IOrvServerBaseProxy *CorrectionPreprocessingAccessor::proxy() const
{
    return m_proxy ? m_proxy : InstanceServer::getInstance();
}

void CorrectionPreprocessingAccessor::start(const std::function<void()> &run)
{
    // A run in progress uses m_outstanding and the ok flags, so a new one waits its turn instead
    // of mixing its requests in.
    if (m_phase != Phase::Idle) {
        m_queued.append(run);
        return;
    }
    run();
}

void CorrectionPreprocessingAccessor::runNext()
{
    if (m_queued.isEmpty() || m_phase != Phase::Idle)
        return;
    // From the event loop: a receiver of the previous signal may still be on the stack.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Checked again, since another call may have started a run after this was posted. That
            // run calls runNext at its end, so the queue still moves on.
            if (m_phase == Phase::Idle && !m_queued.isEmpty())
                m_queued.takeFirst()();
        },
        Qt::QueuedConnection);
}

void CorrectionPreprocessingAccessor::EnterCorrectionPreprocessing()
{
    start([this] { ReadAllBackupInfo(); });
}

void CorrectionPreprocessingAccessor::ExitCorrectionProcessing()
{
    // Exit needs no reads: it writes back what the last enter saved.
    start([this] { BeginWrites(false); });
}

void CorrectionPreprocessingAccessor::WriteAllData(bool enter)
{
    // With enter true this repeats the entry writes on the present backup, without reading again.
    start([this, enter] { BeginWrites(enter); });
}

void CorrectionPreprocessingAccessor::ReadAllBackupInfo()
{
    m_enter = true;
    // Values saved by an earlier enter are dropped here. The index lists are cleared as well,
    // because they must match m_backups position by position.
    for (OneScreenCorrectionBackInfo &backup : m_backups)
        qDeleteAll(backup.cabinets);
    m_backups.clear();
    m_ports.clear();
    m_cards.clear();
    m_screenPorts.clear();
    m_screenCards.clear();

    // Screens may share hardware, so ports and cards are kept once and each screen holds only
    // indices. Two screens on one port give a single m_ports entry that both lists name, and that
    // port is read and written once per run.
    for (auto it = m_screens.cbegin(); it != m_screens.cend(); ++it) {
        OneScreenCorrectionBackInfo record;
        record.screenName = it.key();
        QList<int> ports;
        QList<int> cards;
        for (const CabinetInfo &cabinet : it.value()) {
            record.cabinets.append(new CabinetInfo(cabinet));
            const DeviceBaseInfo *device = cabinet.getDeviceInfo();
            // A cabinet wired to no sending card is on no port and no card.
            if (!device || !cabinet.isBelongDevice() || device->getCommPortName().isEmpty())
                continue;
            const QString name = device->getCommPortName();
            const quint8 id = quint8(device->getDeviceID());
            const quint8 port = quint8(cabinet.getUnPortID());
            int p = 0;
            while (p < m_ports.size()
                   && !(m_ports.at(p).comName == name && m_ports.at(p).device == id && m_ports.at(p).port == port))
                ++p;
            if (p == m_ports.size()) {
                PortBackup backup;
                backup.comName = name;
                backup.device = id;
                backup.port = port;
                backup.cardIndex = cabinet.getUnConnectID(); // the first cabinet on the port
                m_ports.append(backup);
            }
            if (!ports.contains(p))
                ports.append(p);
            // A card is known by com name and device alone, so several ports of one card share an
            // entry.
            int c = 0;
            while (c < m_cards.size() && !(m_cards.at(c).comName == name && m_cards.at(c).device == id))
                ++c;
            if (c == m_cards.size()) {
                CardBackup backup;
                backup.comName = name;
                backup.device = id;
                backup.model = device->getDevModelID();
                backup.has3D = modelHas3D(backup.model);
                m_cards.append(backup);
            }
            if (!cards.contains(c))
                cards.append(c);
        }
        m_backups.append(record);
        m_screenPorts.append(ports);
        m_screenCards.append(cards);
    }

    // With no port there is nothing to ask, and no reply would ever end the run. finishReads marks
    // the screens incomplete, and the enter signal still goes out.
    if (m_ports.isEmpty()) {
        finishReads();
        return;
    }
    // Set before the first send, because the reply slot drops what arrives in another phase.
    m_phase = Phase::Reading;
    m_outstanding.clear();
    for (int p = 0; p < m_ports.size(); ++p) {
        const PortBackup &port = m_ports.at(p);
        sendRead(TGProtocolParser::ReadOnePackageSBParameters(port.comName, port.device, 3000, port.port,
                                                              port.cardIndex, TagParameters, m_parameterLength),
                 Step::Parameters, p);
        sendRead(TGProtocolParser::readRedGammaTable(port.comName, port.device, port.port, port.cardIndex, 10000,
                                                     TagReadTable),
                 Step::GammaTable, p);
    }
    for (int c = 0; c < m_cards.size(); ++c) {
        const CardBackup &card = m_cards.at(c);
        if (card.has3D)
            sendRead(TGProtocolParser::readSenderEnable3DStateSpace(card.comName, card.device, 3000, TagRead3D),
                     Step::State3D, c);
        sendRead(TGProtocolParser::readHDEnable(card.comName, card.device, 3000, TagReadHd), Step::HdMode, c);
    }
    // If every send was refused, no reply will come to finish the run, so it is done here.
    if (m_outstanding.isEmpty())
        finishReads();
}

bool CorrectionPreprocessingAccessor::sendRead(PackageBase *request, Step step, int target)
{
    auto *read = qobject_cast<PackageRequestReadData *>(request);
    if (!read)
        return false;
    // The counter only grows, so a late reply from an earlier run cannot match a request of this
    // one.
    const quint64 id = ++m_lastRequest;
    read->setUserToken(reinterpret_cast<void *>(quintptr(id)));
    connect(read, &PackageBase::CompleteRequestEvent, this,
            &CorrectionPreprocessingAccessor::slot_CompleteRequestEvent);
    // Entered before sending, so that a reply during the call already finds its record.
    m_outstanding.insert(id, Pending{step, target});
    if (!proxy()->SendRequestReadData(read)) {
        // Refused: it never completes, and the backup it was for stays incomplete.
        m_outstanding.remove(id);
        TGProtocolParser::DeletcPackage(read);
        return false;
    }
    return true;
}

bool CorrectionPreprocessingAccessor::sendWrite(PackageBase *request, Step step, int target)
{
    auto *write = qobject_cast<PackageRequestWriteData *>(request);
    // A null request or one of another type skips this block and is marked as failed below, just
    // like a refused one.
    if (write) {
        const quint64 id = ++m_lastRequest;
        write->setUserToken(reinterpret_cast<void *>(quintptr(id)));
        connect(write, &PackageBase::CompleteRequestEvent, this,
                &CorrectionPreprocessingAccessor::slot_CompleteWriteRequestDealing);
        m_outstanding.insert(id, Pending{step, target});
        if (proxy()->SendRequestWriteData(write))
            return true;
        m_outstanding.remove(id);
        TGProtocolParser::DeletcPackage(write);
    }
    // A refused write is a failed one.
    if (step == Step::Write3D || step == Step::WriteHd)
        m_cards[target].writeOk = false;
    else
        m_ports[target].writeOk = false;
    return false;
}

void CorrectionPreprocessingAccessor::slot_CompleteRequestEvent(void *, PackageBase *e)
{
    if (!e)
        return;
    // Requests of an ended run are no longer outstanding: their replies only go.
    const auto it = m_outstanding.find(quint64(quintptr(e->getUserToken())));
    if (it == m_outstanding.end() || m_phase != Phase::Reading) {
        TGProtocolParser::DeletcPackage(e);
        return;
    }
    // Copied, because the erase below invalidates the iterator.
    const Pending pending = it.value();
    m_outstanding.erase(it);
    // Must come before the package is deleted, as the reply data is read from it.
    readDone(pending, e->isPackageSuccess(), e);
    TGProtocolParser::DeletcPackage(e);
    if (m_outstanding.isEmpty())
        finishReads();
}

void CorrectionPreprocessingAccessor::readDone(const Pending &pending, bool ok, PackageBase *reply)
{
    auto *read = qobject_cast<PackageRequestReadData *>(reply);
    // A failed read stores nothing and raises no ok flag.
    if (!ok || !read)
        return;
    const QByteArray data = read->data().left(int(read->dataLength()));
    switch (pending.step) {
    case Step::Parameters:
        // A reply of any other length is ignored, and parametersOk is not raised.
        if (data.size() == m_parameterLength) {
            PortBackup &port = m_ports[pending.target];
            port.gammaValue = quint8(data.at(0));
            port.globalBrightness = quint8(data.at(1));
            port.parametersOk = true;
        }
        break;
    case Step::GammaTable:
        if (TGProtocolParser::parseRedGammaTable(read)) {
            m_ports[pending.target].gammaTable = read->data().left(1024);
            m_ports[pending.target].tableOk = true;
        }
        break;
    case Step::State3D: {
        bool on = false;
        if (TGProtocolParser::parseSenderEnable3DStateSpace(read, on)) {
            m_cards[pending.target].state3D = on;
            m_cards[pending.target].state3DOk = true;
        }
        break;
    }
    case Step::HdMode: {
        QByteArray mode(1, char(EntryHdMode));
        TGProtocolParser::parseHDEnable(read, &mode);
        // A reply that does not parse keeps mode 5; the read itself succeeded.
        m_cards[pending.target].hdEnableMode = mode.isEmpty() ? EntryHdMode : quint8(mode.at(0));
        m_cards[pending.target].hdOk = true;
        break;
    }
    default:
        break;
    }
}

void CorrectionPreprocessingAccessor::finishReads()
{
    m_phase = Phase::Idle;
    for (int s = 0; s < m_backups.size(); ++s) {
        // A screen without ports counts as incomplete, as does one with a single failed port or
        // card. The flag affects only the reported result: BeginWrites goes by the ports and cards
        // themselves, so the complete ones are still written.
        bool complete = !m_screenPorts.at(s).isEmpty();
        for (int p : m_screenPorts.at(s))
            complete = complete && m_ports.at(p).complete();
        for (int c : m_screenCards.at(s))
            complete = complete && m_cards.at(c).complete();
        m_backups[s].backupComplete = complete;
    }
    if (m_backups.isEmpty()) {
        NotifyEnterCallback();
        runNext();
        return;
    }
    // Reading leads straight into writing without passing through the queue, so no waiting run
    // comes between.
    BeginWrites(true);
}

void CorrectionPreprocessingAccessor::BeginWrites(bool enter)
{
    m_enter = enter;
    // An exit before any enter ends here: its signal carries an empty map, and the queue moves on.
    if (m_backups.isEmpty()) {
        if (enter)
            NotifyEnterCallback();
        else
            NotifyExitCallback();
        runNext();
        return;
    }
    m_phase = Phase::Writing;
    m_outstanding.clear();
    QByteArray linear;
    // Gamma 1.0 gives a straight line over the full range, which is the table written on entry.
    writeGammaTable(1.0, linear);

    int lastPort = -1;
    // The end tag goes to the last port that is really written: with ports 0 to 2 and port 2
    // incomplete, port 1 gets it.
    for (int p = 0; p < m_ports.size(); ++p)
        if (m_ports.at(p).complete())
            lastPort = p;
    const QString suffix = enter ? QStringLiteral("_Enter") : QStringLiteral("_Exit");
    for (int p = 0; p < m_ports.size(); ++p) {
        PortBackup &port = m_ports[p];
        // Failures only clear this flag, so it is raised anew for each run. A skipped port keeps
        // it, but its screens already fail through backupComplete.
        port.writeOk = true;
        // Without a full backup there would be nothing to write back on exit, so such a port is
        // left alone on entry too.
        if (!port.complete())
            continue;
        // Every receiving card of the port.
        sendWrite(TGProtocolParser::writeGamma(port.comName, port.device, port.port, 0xFFFF, 3000, TagGamma, false,
                                               enter ? EntryGammaValue : port.gammaValue),
                  Step::GammaValue, p);
        sendWrite(TGProtocolParser::writeRedGammaTable(port.comName, port.device, port.port, 0xFFFF, 10000,
                                                       TagTable, false, enter ? linear : port.gammaTable),
                  Step::WriteTable, p);
        const QString tag = (p == lastPort ? QStringLiteral("EndWriteData") : QStringLiteral("WriteData")) + suffix;
        sendWrite(TGProtocolParser::writeGlobalBrightness(port.comName, port.device, port.port, 0xFFFF, 3000, tag,
                                                          false, enter ? EntryBrightness : port.globalBrightness),
                  Step::Brightness, p);
    }
    for (int c = 0; c < m_cards.size(); ++c) {
        CardBackup &card = m_cards[c];
        card.writeOk = true;
        if (!card.complete())
            continue;
        sendWrite(TGProtocolParser::writeSenderEnable3DStateSpace(card.comName, card.device, 3000, Tag3D, false,
                                                                  enter ? false : card.state3D),
                  Step::Write3D, c);
        sendWrite(TGProtocolParser::setHDEnable(card.comName, card.device, 10000, TagHd,
                                                QByteArray(1, char(enter ? EntryHdMode : card.hdEnableMode))),
                  Step::WriteHd, c);
    }
    // Also reached when the ports and cards were all skipped or their writes refused.
    if (m_outstanding.isEmpty())
        finishWrites();
}

void CorrectionPreprocessingAccessor::slot_CompleteWriteRequestDealing(void *, PackageBase *e)
{
    if (!e)
        return;
    // Requests of an ended run are no longer outstanding: their replies only go.
    const auto it = m_outstanding.find(quint64(quintptr(e->getUserToken())));
    if (it == m_outstanding.end() || m_phase != Phase::Writing) {
        TGProtocolParser::DeletcPackage(e);
        return;
    }
    const Pending pending = it.value();
    m_outstanding.erase(it);
    // One failed write spoils the whole port or card for this run, whatever its other writes do.
    if (!e->isPackageSuccess()) {
        if (pending.step == Step::Write3D || pending.step == Step::WriteHd)
            m_cards[pending.target].writeOk = false;
        else
            m_ports[pending.target].writeOk = false;
    }
    TGProtocolParser::DeletcPackage(e);
    if (m_outstanding.isEmpty())
        finishWrites();
}

void CorrectionPreprocessingAccessor::finishWrites()
{
    m_phase = Phase::Idle;
    for (int s = 0; s < m_backups.size(); ++s) {
        // A shared port or card that failed turns the result false for each screen that lists it.
        bool ok = m_backups.at(s).backupComplete;
        for (int p : m_screenPorts.at(s))
            ok = ok && m_ports.at(p).writeOk;
        for (int c : m_screenCards.at(s))
            ok = ok && m_cards.at(c).writeOk;
        // Only the result of the present direction is set; the other keeps its value.
        if (m_enter)
            m_backups[s].enterResult = ok;
        else
            m_backups[s].exitResult = ok;
    }
    if (m_enter)
        NotifyEnterCallback();
    else
        NotifyExitCallback();
    // Comes after the signal, so receivers hear of this run before the next one starts. The phase
    // is already Idle, which runNext requires.
    runNext();
}

void CorrectionPreprocessingAccessor::NotifyEnterCallback()
{
    QMap<QString, bool> res;
    // The names are the keys of m_screens, so no two screens compete for one entry.
    for (const OneScreenCorrectionBackInfo &backup : qAsConst(m_backups))
        res.insert(backup.screenName, backup.enterResult);
    emit signal_enterCorrectionPreprocessing(res);
}

void CorrectionPreprocessingAccessor::NotifyExitCallback()
{
    QMap<QString, bool> res;
    for (const OneScreenCorrectionBackInfo &backup : qAsConst(m_backups))
        res.insert(backup.screenName, backup.exitResult);
    emit signal_exitCorrectionProcessing(res);
}
