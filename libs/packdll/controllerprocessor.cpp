#include "controllerprocessor.h"

#include "comcontroller.h"
#include "msgthread.h"
#include "packdll_log.h"
#include "usbcontroller.h"
#include "wanlandevicefinder.h"

#include <QThread>

#include <memory>

namespace {

constexpr quint8 ComputerAddress = 0xFE;
constexpr quint8 BroadcastAddress = 0xFF;
constexpr int ProbeTimeoutMs = 3000;
constexpr int ArrangeTimeoutMs = 1500;
constexpr quint32 ArrangeRegister = 0x01000000;
constexpr quint32 ModelIdRegister = 0x00000002;
constexpr quint32 SerialRegister = 0x00000016;
constexpr quint32 PartSizeRegister = 0x00000006;
constexpr int ConnectTickMicroseconds = 100000;

// One blocking probe read; the reply is owned here.
struct ProbeRead
{
    bool sent = false;
    std::unique_ptr<CommPackageReplyBase> reply;

    CommResults result() const { return reply ? reply->Resultm() : CommResults::portErr; }
    quint8 ack() const
    {
        auto *tg = qobject_cast<CommPackageReplyThirdGeneration *>(reply.get());
        return tg ? tg->ackCode() : 0;
    }
    QByteArray data() const { return reply ? reply->Data().left(qMax(0, reply->DataLength())) : QByteArray(); }
};

ProbeRead probeRead(ThirdGenerationProcessor *processor, quint8 device, quint32 address, int length)
{
    ProbeRead read;
    RecvedReplyEventArgs args;
    read.sent = processor->Request(OpCodeTypes::read, 0, 0, ComputerAddress, device, 0, 0, quint16(address >> 16),
                                   quint16(address & 0xFFFF), 0, length, QByteArray(), 0, ProbeTimeoutMs, &args);
    if (read.sent)
        read.reply.reset(args.getReply());
    return read;
}

bool isLinkFailure(CommResults result)
{
    return result == CommResults::portErr || result == CommResults::forcedCancel;
}

} // namespace

ControllerProcessor::ControllerProcessor(QObject *parent)
    : QObject(parent), m_wanLanFinder(new WanLanDeviceFinder(this)), m_comEnumerator(new ComDeviceEnumrator(this))
{
    connect(m_wanLanFinder, &WanLanDeviceFinder::RecevedCompleteUdp, this, &ControllerProcessor::RecevedUdpData);
    qRegisterMetaType<KivoServer::BeginConnectEquipmentEventArgs>();
    qRegisterMetaType<KivoServer::ConnectEquipmentEventArgs>();
    qRegisterMetaType<KivoServer::SeverEventArgs>();
}

ControllerProcessor::~ControllerProcessor()
{
    if (m_connectTicker) {
        m_connectTicker->disconnect(this);
        m_connectTicker->stopAndWait(5000);
        delete m_connectTicker;
        m_connectTicker = nullptr;
    }
    deleteEquipmentRowsNow();
}

void ControllerProcessor::deleteEquipmentRowsNow()
{
    // Each port's thread stops inside its deletion, completing what it still
    // held as cancelled.
    for (SeverEquipmentInfo *row : qAsConst(m_table)) {
        if (ThirdGenerationProcessor *processor = row->TGProcessor()) {
            processor->Terminate();
            delete processor;
        }
        delete row;
    }
    m_table.clear();
    ++m_tableRevision;
}

void ControllerProcessor::run()
{
    if (!m_connectTicker) {
        // Passes run only on request: the ticker ticks when one is made.
        MsgThread::Options options;
        options.onDemand = true;
        m_connectTicker = new MsgThread(ConnectTickMicroseconds, options);
        connect(m_connectTicker, &MsgThread::doInfo, this, &ControllerProcessor::ConnectThreadFun,
                Qt::QueuedConnection);
        m_connectTicker->start(QThread::InheritPriority);
    }
    m_connectRequested = true;
    m_connectTicker->wake();
}

void ControllerProcessor::ConnectEquipment(bool skipArrange)
{
    m_skipArrangeAddress = skipArrange;
    if (m_connecting)
        return;
    m_connectTarget = m_autoTarget;
    m_skipArrangeAddress = false;
    m_connectRequested = true;
    if (m_connectTicker)
        m_connectTicker->wake();
}

void ControllerProcessor::ConnectEquipment(const QString &port)
{
    if (port.isNull() || m_connecting)
        return;
    m_connectTarget = port;
    m_skipArrangeAddress = false;
    m_connectRequested = true;
    if (m_connectTicker)
        m_connectTicker->wake();
}

void ControllerProcessor::Dispose()
{
    m_stopRequested = true;
    // The server's end, after its event loop: a deferred deletion would never
    // run, and the ports' cancels must reach the stub before it goes.
    deleteEquipmentRowsNow();
}

void ControllerProcessor::CloseThread()
{
    m_stopRequested = true;
}

SeverEquipmentInfo *ControllerProcessor::equipmentRow(const QString &port) const
{
    // A request's port name mostly shares the last one's characters.
    if (m_lastRowRevision == m_tableRevision
        && ((port.constData() == m_lastRowPort.constData() && port.size() == m_lastRowPort.size())
            || port == m_lastRowPort))
        return m_lastRow;
    m_lastRow = m_table.value(port, nullptr);
    m_lastRowPort = port;
    m_lastRowRevision = m_tableRevision;
    return m_lastRow;
}

void ControllerProcessor::ClearEquipmentTable()
{
    for (SeverEquipmentInfo *row : qAsConst(m_table)) {
        if (ThirdGenerationProcessor *processor = row->TGProcessor()) {
            processor->Terminate();
            processor->deleteLater();
        }
        delete row;
    }
    m_table.clear();
    ++m_tableRevision;
}

QMap<QString, double> ControllerProcessor::GetDicComPort_PackageMaxSize() const
{
    QMap<QString, double> sizes;
    for (auto it = m_table.cbegin(); it != m_table.cend(); ++it)
        sizes.insert(it.key(), double(it.value()->packageMaxSize()));
    return sizes;
}

bool ControllerProcessor::GetIPAndPortFromStr(const QString &text, QString *ip, int *port)
{
    if (ip)
        ip->clear();
    if (port)
        *port = 0;
    const QStringList parts = text.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.size() != 2)
        return false;
    if (ip)
        *ip = parts.at(0);
    if (port)
        *port = parts.at(1).toInt(nullptr, 10);
    return true;
}

QString ControllerProcessor::charToHaxString(const QByteArray &bytes)
{
    QString text;
    for (char byte : bytes)
        text += QStringLiteral("%1").arg(quint8(byte), 2, 16, QLatin1Char('0'));
    return text;
}

int ControllerProcessor::parsePackageSize(const QByteArray &data)
{
    if (data.size() != 3 || quint8(data.at(0)) != 0xA8)
        return DefaultPartSize;
    const int value = quint8(data.at(1)) | (quint8(data.at(2)) << 8);
    if (value == 0)
        return DefaultPartSize;
    return qMin(value, MaxPartSize);
}

void ControllerProcessor::wait(int ms)
{
    if (m_waitFunction)
        m_waitFunction(ms);
    else
        QThread::msleep(ulong(ms));
}

void ControllerProcessor::ConnectThreadFun(bool)
{
    if (!m_connectRequested)
        return;
    m_connectRequested = false;
    if (m_stopRequested || !m_allowCurrReconnect || m_connecting)
        return;
    m_connecting = true;
    FindUsbDevice();
}

void ControllerProcessor::FindUsbDevice()
{
    const QStringList usb = UsbDeviceEnumerator::GetUsbDeviceList();
    for (const QString &name : usb) {
        if (!m_table.contains(name))
            AddEquipmentTable(name, KivoEnumDefine::UsbDevice);
    }
    const QStringList serial = m_comEnumerator->GetComDeviceList();
    for (const QString &name : serial) {
        if (!m_table.contains(name))
            AddEquipmentTable(name, KivoEnumDefine::COMPort);
    }
    m_wanLanFinder->FindDevices();
}

void ControllerProcessor::RecevedUdpData()
{
    UpdateEquipmentTable();
}

void ControllerProcessor::UpdateEquipmentTable()
{
    const QStringList found = m_wanLanFinder->getFindDeviceList();
    for (const QString &name : found) {
        if (!m_table.contains(name))
            AddEquipmentTable(name, KivoEnumDefine::WanLanNet);
    }
    if (m_table.isEmpty()) {
        emit CompleteConnectAllEquipment(this, KivoServer::SeverEventArgs());
        m_connecting = false;
        return;
    }
    StartConnectDevice();
}

void ControllerProcessor::AddEquipmentTable(const QString &name, CommType type)
{
    auto *row = new SeverEquipmentInfo;
    auto *processor = new ThirdGenerationProcessor;
    row->setTGProcessor(processor);
    row->setEquipmentCommType(type);
    switch (type) {
    case KivoEnumDefine::COMPort:
        processor->InitializeCOMController(name);
        break;
    case KivoEnumDefine::UsbDevice:
        processor->InitializeUSBController(name);
        break;
    case KivoEnumDefine::WanLanNet:
        processor->InitializeWanLanController(name);
        break;
    default:
        break;
    }
    m_table.insert(name, row);
    ++m_tableRevision;
    m_equipmentChanged = true;
}

void ControllerProcessor::StartConnectDevice()
{
    m_connectTarget = m_autoTarget;
    FindAllEquipment();
    m_connecting = false;
}

void ControllerProcessor::FindAllEquipment()
{
    emit BeginConnectAllEquipment(this, KivoServer::SeverEventArgs());
    const QStringList ports = m_table.keys();
    for (const QString &port : ports) {
        if (m_stopRequested)
            break;
        SeverEquipmentInfo *row = m_table.value(port);
        if (!row)
            continue;
        emit BeginConnectEquipment(this, KivoServer::BeginConnectEquipmentEventArgs(port));
        ProbeResult probe;
        if (m_allowCurrReconnect) {
            probe = FindEquipment(SeverEquipmentInfo(*row));
            if (probe.result != CommResults::forcedCancel)
                UpdateEquipmentInfo(port, probe);
        } else {
            probe.moduleId = row->moduleID();
            probe.serial = row->firstSenderSN();
            probe.count = row->equipTypeCount();
        }
        emit CompleteConnectEquipment(
            this, KivoServer::ConnectEquipmentEventArgs(port, probe.moduleId, probe.count, probe.serial));
    }
    m_skipArrangeAddress = false;
    deleteEquipmentTable();
    emit CompleteConnectAllEquipment(this, KivoServer::SeverEventArgs());
    if (m_equipmentChanged) {
        m_equipmentChanged = false;
        emit EquipmentChangeEvent(this, KivoServer::SeverEventArgs());
    }
}

ControllerProcessor::ProbeResult ControllerProcessor::FindEquipment(const SeverEquipmentInfo &row)
{
    ProbeResult probe;
    if (m_stopRequested)
        return probe;
    if (!m_allowCurrReconnect) {
        probe.result = CommResults::forcedCancel;
        return probe;
    }
    if (row.equipTypeCount() == 0) {
        ArrangeAddress(row.TGProcessor(), 1);
        if (!m_allowCurrReconnect) {
            probe.result = CommResults::forcedCancel;
            return probe;
        }
        return HandshakeEquipment(row, 1);
    }
    if (!m_skipArrangeAddress)
        ArrangeAddress(row.TGProcessor(), 1);
    for (int cycle = 0; cycle < m_findCycles; ++cycle) {
        if (m_stopRequested)
            return probe;
        if (!m_allowCurrReconnect) {
            probe.result = CommResults::forcedCancel;
            return probe;
        }
        probe = HandshakeEquipment(row, 1);
        if (probe.moduleId == row.moduleID() && probe.serial == row.firstSenderSN()
            && probe.count == row.equipTypeCount())
            return probe;
        for (int i = 0; i < 5; ++i)
            wait(200);
        if (m_stopRequested)
            return probe;
        if (!m_allowCurrReconnect) {
            probe.result = CommResults::forcedCancel;
            return probe;
        }
    }
    return probe;
}

void ControllerProcessor::ArrangeAddress(ThirdGenerationProcessor *processor, int count)
{
    if (!processor)
        return;
    for (int i = 0; i < count; ++i) {
        // No reply is awaited; the request (which owns the handler) is
        // released once the port is done with it. Released from the
        // completion itself: a call queued to this processor would be lost
        // with it, and the request with the call.
        auto *complete = new RecvedReplyEventHandler;
        connect(
            complete, &RecvedReplyEventHandler::CallBackRecvedReplyEventHandler, complete,
            [](void *, RecvedReplyEventArgs *args) {
                if (args && args->Request())
                    args->Request()->deleteLater();
            },
            Qt::DirectConnection);
        processor->BeginRequest(OpCodeTypes::write, 0, 0, ComputerAddress, BroadcastAddress, 0, 0,
                                quint16(ArrangeRegister >> 16), quint16(ArrangeRegister & 0xFFFF), 0, -1,
                                QByteArray(1, '\0'), 1, ArrangeTimeoutMs, nullptr, nullptr, complete);
        wait(100);
    }
}

ControllerProcessor::ProbeResult ControllerProcessor::HandshakeEquipment(const SeverEquipmentInfo &row, int tries)
{
    ProbeResult probe;
    ThirdGenerationProcessor *processor = row.TGProcessor();
    if (!processor) {
        probe.result = CommResults::portErr;
        return probe;
    }
    quint16 firstModel = 0xFFFF;
    int firstPartSize = 0;
    int last = ReadEquipmentType(processor, 0, tries, &firstModel, &probe.serial, &probe.result, &firstPartSize);
    int n = 0;
    if (last == 0) {
        for (int i = 1; i <= LastDeviceAddress; ++i) {
            if (!m_allowCurrReconnect) {
                probe.result = CommResults::forcedCancel;
                n = i;
                break;
            }
            quint16 model = 0xFFFF;
            QString serial;
            CommResults result = CommResults::ok;
            int partSize = 0;
            last = ReadEquipmentType(processor, quint8(i), tries, &model, &serial, &result, &partSize);
            n = i;
            if (last != 0 || model != firstModel)
                break;
            if (i == LastDeviceAddress)
                n = i + 1;
        }
    }
    probe.count = last == -2 ? 0 : n;
    if (probe.count != 0) {
        probe.moduleId = firstModel;
        probe.partSize = firstPartSize;
    }
    return probe;
}

int ControllerProcessor::ReadEquipmentType(ThirdGenerationProcessor *processor, quint8 device, int,
                                           quint16 *moduleId, QString *serial, CommResults *result, int *partSize)
{
    *moduleId = 0xFFFF;
    *result = CommResults::ok;
    *partSize = 0;
    const ProbeRead model = probeRead(processor, device, ModelIdRegister, 2);
    if (!model.sent)
        return -2;
    *result = model.result();
    if (isLinkFailure(*result))
        return -2;
    if (*result != CommResults::ok)
        return -1;
    if (model.ack() != m_expectedAckCode)
        return -1;
    const ProbeRead sn = probeRead(processor, device, SerialRegister, 8);
    if (!sn.sent)
        return -1;
    const QByteArray modelData = model.data();
    if (modelData.isEmpty())
        return -1;
    *moduleId = quint16(quint8(modelData.at(0)) + 256 * (modelData.size() > 1 ? quint8(modelData.at(1)) : 0));
    if (sn.result() == CommResults::ok) {
        if (sn.ack() != 0)
            serial->clear();
        else if (sn.data().size() >= 8)
            *serial = charToHaxString(sn.data().left(8));
    }
    ReadMacPackageSize(processor, device, partSize);
    return 0;
}

void ControllerProcessor::ReadMacPackageSize(ThirdGenerationProcessor *processor, quint8 device, int *size)
{
    *size = DefaultPartSize;
    const ProbeRead read = probeRead(processor, device, PartSizeRegister, 3);
    if (!read.sent || read.result() != CommResults::ok || read.ack() != 0)
        return;
    *size = parsePackageSize(read.data());
}

void ControllerProcessor::UpdateEquipmentInfo(const QString &port, const ProbeResult &probe)
{
    SeverEquipmentInfo *row = m_table.value(port);
    if (!row)
        return;
    if (row->moduleID() != probe.moduleId || row->equipTypeCount() != probe.count
        || row->firstSenderSN() != probe.serial || row->packageMaxSize() != probe.partSize)
        m_equipmentChanged = true;
    row->setModuleID(probe.moduleId);
    row->setFirstSenderSN(probe.serial);
    row->setEquipTypeCount(probe.count);
    row->setCommResult(probe.result);
    row->setPackageMaxSize(probe.partSize);
}

void ControllerProcessor::deleteEquipmentTable()
{
    for (auto it = m_table.begin(); it != m_table.end();) {
        SeverEquipmentInfo *row = it.value();
        if (row->moduleID() != 0xFFFF) {
            ++it;
            continue;
        }
        if (ThirdGenerationProcessor *processor = row->TGProcessor()) {
            processor->Terminate();
            processor->deleteLater();
        }
        delete row;
        it = m_table.erase(it);
        ++m_tableRevision;
    }
}
