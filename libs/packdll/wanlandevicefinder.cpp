#include "wanlandevicefinder.h"

#include "packdll_log.h"

#include <QNetworkInterface>
#include <QTimer>
#include <QUdpSocket>

namespace {
const QByteArray QueryDatagram("rqProMI:");
const QByteArray AnswerPrefix("rpProMI:");
} // namespace

CustomUdp::CustomUdp(QObject *parent) : QObject(parent) {}

CustomUdp::~CustomUdp()
{
    discard();
}

void CustomUdp::discard()
{
    if (!m_socket)
        return;
    m_socket->disconnect(this);
    m_socket->abort();
    m_socket->close();
    delete m_socket;
    m_socket = nullptr;
}

bool CustomUdp::isBound() const
{
    return m_socket && m_socket->state() == QAbstractSocket::BoundState;
}

void CustomUdp::Connecte(const QHostAddress &localAddress)
{
    discard();
    m_socket = new QUdpSocket;
    if (!m_socket->bind(localAddress, DiscoveryPort))
        qCDebug(lcPackDll) << "discovery bind failed on" << localAddress << m_socket->errorString();
    connect(m_socket, &QUdpSocket::readyRead, this, &CustomUdp::processPendingDatagrams);
}

void CustomUdp::Start()
{
    discard();
    m_socket = new QUdpSocket(this);
    const bool bound = m_socket->bind(QHostAddress::AnyIPv4, DiscoveryPort, QUdpSocket::ShareAddress);
    qCDebug(lcPackDll) << (bound ? "绑定成功" : "绑定失败");
    connect(m_socket, &QUdpSocket::readyRead, this, &CustomUdp::processPendingDatagrams);
}

bool CustomUdp::FindDevice()
{
    if (!m_socket)
        return false;
    const qint64 sent = m_socket->writeDatagram(QueryDatagram, QHostAddress::Broadcast, DiscoveryPort);
    if (sent == QueryDatagram.size() || m_socket->waitForBytesWritten(500))
        return true;
    qCDebug(lcPackDll) << "发送广播包失败!" << sent;
    return false;
}

void CustomUdp::processPendingDatagrams()
{
    while (m_socket && m_socket->hasPendingDatagrams()) {
        QByteArray datagram;
        datagram.resize(int(qMax<qint64>(0, m_socket->pendingDatagramSize())));
        QHostAddress sender;
        quint16 port = 0;
        const qint64 read = m_socket->readDatagram(datagram.data(), datagram.size(), &sender, &port);
        if (read < 0)
            break;
        datagram.resize(int(read));
        emit CallBackUdp(sender.toString(), port, datagram);
    }
}

// ---------------------------------------------------------------------------

WanLanDeviceFinder::WanLanDeviceFinder(QObject *parent) : QObject(parent), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &WanLanDeviceFinder::TimeOut);
}

WanLanDeviceFinder::~WanLanDeviceFinder()
{
    for (CustomUdp *udp : qAsConst(m_sockets))
        udp->deleteLater();
    m_sockets.clear();
    m_found.clear();
}

QList<QHostAddress> WanLanDeviceFinder::searchAddresses()
{
    QStringList wanted;
    const QByteArray limit = qgetenv(InterfacesVariable);
    if (!limit.trimmed().isEmpty()) {
        const QStringList names = QString::fromLocal8Bit(limit).split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &name : names)
            wanted.append(name.trimmed());
    }
    QList<QHostAddress> addresses;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        if (!wanted.isEmpty() && !wanted.contains(interface.name()))
            continue;
        const QList<QNetworkAddressEntry> entries = interface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                addresses.append(entry.ip());
        }
    }
    return addresses;
}

QString WanLanDeviceFinder::foundName(const QString &ip)
{
    const QString address = ip.split(QLatin1Char(':')).last();
    return address + QLatin1Char(':') + QString::number(ControllerTcpPort);
}

bool WanLanDeviceFinder::isAnswer(const QByteArray &data)
{
    return !data.isEmpty() && data.startsWith(AnswerPrefix);
}

void WanLanDeviceFinder::FindDevices()
{
    qCDebug(lcPackDll) << "WanLanDeviceFinder:开始查找";
    m_found.clear();
    // A search still running is replaced: its answers and its end go.
    for (CustomUdp *udp : qAsConst(m_sockets))
        udp->deleteLater();
    m_sockets.clear();
    m_searching = true;
    const QList<QHostAddress> addresses = searchAddresses();
    for (const QHostAddress &address : addresses) {
        qCDebug(lcPackDll) << "WanLanDeviceFinder:开始查找" << address.toString();
        auto *udp = new CustomUdp;
        connect(udp, &CustomUdp::CallBackUdp, this, &WanLanDeviceFinder::CompleteCallBackUdp, Qt::QueuedConnection);
        udp->Connecte(address);
        udp->FindDevice();
        m_sockets.append(udp);
    }
    m_timer->start(SearchTimeMs);
}

void WanLanDeviceFinder::CompleteCallBackUdp(const QString &ip, quint16, const QByteArray &data)
{
    if (!m_searching || !isAnswer(data))
        return;
    m_found.append(foundName(ip));
    qCDebug(lcPackDll) << "找到正确的数据";
}

void WanLanDeviceFinder::TimeOut()
{
    qCDebug(lcPackDll) << "通知";
    m_timer->stop();
    for (CustomUdp *udp : qAsConst(m_sockets))
        udp->deleteLater();
    m_sockets.clear();
    m_searching = false;
    emit RecevedCompleteUdp();
}
