#pragma once

#include "packdll_export.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QStringList>

class QTimer;
class QUdpSocket;

// One discovery socket bound to one local address on UDP port 3800.
class PACKDLL_EXPORT CustomUdp : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 DiscoveryPort = 3800;

    explicit CustomUdp(QObject *parent = nullptr);
    ~CustomUdp() override;

    void Connecte(const QHostAddress &localAddress);
    void Start();
    bool FindDevice();
    bool isBound() const;

signals:
    void CallBackUdp(const QString &ip, quint16 port, const QByteArray &data);

public slots:
    void processPendingDatagrams();

private:
    void discard();

    QUdpSocket *m_socket = nullptr;
};

// Ethernet discovery: one broadcast query from every IPv4 address of the
// computer, answers collected for one second. KIVO_DISCOVERY_INTERFACES
// (comma-separated interface names) limits the search to those interfaces.
class PACKDLL_EXPORT WanLanDeviceFinder : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *InterfacesVariable = "KIVO_DISCOVERY_INTERFACES";
    static constexpr int SearchTimeMs = 1000;
    static constexpr quint16 ControllerTcpPort = 5200;

    explicit WanLanDeviceFinder(QObject *parent = nullptr);
    ~WanLanDeviceFinder() override;

    void FindDevices();
    QStringList getFindDeviceList() const { return m_found; }
    bool isSearching() const { return m_searching; }

    // The local IPv4 addresses a search sends from, in the platform's order.
    static QList<QHostAddress> searchAddresses();
    // "<ipv4>:5200" for a sender address, also in IPv6-mapped form.
    static QString foundName(const QString &ip);
    static bool isAnswer(const QByteArray &data);

signals:
    void RecevedCompleteUdp();

public slots:
    void CompleteCallBackUdp(const QString &ip, quint16 port, const QByteArray &data);
    void TimeOut();

private:
    QStringList m_found;
    QList<CustomUdp *> m_sockets;
    bool m_searching = false;
    QTimer *m_timer;
};
