/*
 * Connects the simulated engine to the outside through TCP, a UDP discovery answer and a
 * pseudo-terminal. Each TCP connection and the pseudo-terminal get their own engine stream number;
 * incoming bytes are fed to that stream, and replies are sent back by the same number. Discovery
 * is answered here without the engine. start() opens the front ends asked for and stop() releases
 * them. SimControllerThread runs a controller on a thread of its own and passes start and
 * destruction over to that thread.
 */
#include "simcontroller.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUdpSocket>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

SimController::SimController(QObject *parent) : QObject(parent)
{
    connect(&m_engine, &SimEngine::reply, this, [this](int stream, const QByteArray &bytes) {
        // The pseudo-terminal is checked first because it has no entry in m_sockets. A reply for a
        // connection that has gone finds no socket and is dropped.
        if (stream == m_ptyStream && m_ptyMaster >= 0) {
            const ssize_t n = ::write(m_ptyMaster, bytes.constData(), size_t(bytes.size()));
            Q_UNUSED(n)
            return;
        }
        if (QTcpSocket *socket = m_sockets.value(stream))
            socket->write(bytes);
    });
    connect(&m_engine, &SimEngine::dropStream, this, [this](int stream) {
        if (QTcpSocket *socket = m_sockets.value(stream))
            socket->close();
    });
}

SimController::~SimController()
{
    stop();
}

// Opens TCP, UDP and the pseudo-terminal in that order and gives up at the first failure, with the
// reason in m_error. What was opened by then stays open until stop() or the destructor. Call
// stop() before starting again, as the members are simply overwritten here.
bool SimController::start(const SimOptions &options)
{
    m_options = options;
    if (options.tcp) {
        m_server = new QTcpServer(this);
        connect(m_server, &QTcpServer::newConnection, this, &SimController::onNewConnection);
        if (!m_server->listen(options.address, options.tcpPort)) {
            m_error = m_server->errorString();
            return false;
        }
        // Stores the port really in use: with port 0 the system picks one, and networkPortName()
        // must report that one.
        m_options.tcpPort = m_server->serverPort();
    }
    if (options.udp) {
        m_udp = new QUdpSocket(this);
        // Bound to the broadcast address, not to any address: the device
        // server's finder binds <address>:3800 without address sharing.
        if (!m_udp->bind(QHostAddress::Broadcast, options.udpPort,
                         QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
            m_error = m_udp->errorString();
            return false;
        }
        connect(m_udp, &QUdpSocket::readyRead, this, &SimController::onUdp);
        // Answers go out through a second socket bound to the served address, so the finder sees
        // that address as the sender. The receiving socket is bound to the broadcast address and
        // could not provide it.
        m_udpAnswer = new QUdpSocket(this);
        if (!m_udpAnswer->bind(options.address, 0)) {
            m_error = m_udpAnswer->errorString();
            return false;
        }
    }
    if (options.pty) {
        char name[256] = {};
        if (openpty(&m_ptyMaster, &m_ptySlave, name, nullptr, nullptr) != 0) {
            m_error = QStringLiteral("openpty failed");
            return false;
        }
        // Raw mode turns off echo and line handling; otherwise the terminal layer would send bytes
        // back and change some, such as carriage returns, in the binary frames.
        termios tio{};
        tcgetattr(m_ptySlave, &tio);
        cfmakeraw(&tio);
        tcsetattr(m_ptySlave, TCSANOW, &tio);
        // onPtyReadable() reads until nothing is left, so the master must not block, or that last
        // read would stop the event loop.
        fcntl(m_ptyMaster, F_SETFL, fcntl(m_ptyMaster, F_GETFL) | O_NONBLOCK);
        m_ptyPath = QString::fromLocal8Bit(name);
        if (!options.ptyLink.isEmpty()) {
            // A link left by an earlier run is removed first, because QFile::link() does not
            // replace an existing file.
            QFile::remove(options.ptyLink);
            if (!QFile::link(m_ptyPath, options.ptyLink)) {
                m_error = QStringLiteral("cannot link ") + options.ptyLink;
                return false;
            }
            m_ptyLink = options.ptyLink;
        }
        m_ptyStream = m_engine.openStream();
        m_ptyNotifier = new QSocketNotifier(m_ptyMaster, QSocketNotifier::Read, this);
        connect(m_ptyNotifier, &QSocketNotifier::activated, this, &SimController::onPtyReadable);
    }
    return true;
}

// Can be called more than once: pointers, descriptors and the link path are reset after release,
// and the destructor calls it again.
void SimController::stop()
{
    if (m_server) {
        m_server->close();
        delete m_server;
        m_server = nullptr;
    }
    for (QTcpSocket *socket : qAsConst(m_sockets)) {
        // The handlers are cut off first. abort() emits disconnected, and that handler would take
        // entries out of m_sockets while this loop walks over it.
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
    m_sockets.clear();
    delete m_udp;
    m_udp = nullptr;
    delete m_udpAnswer;
    m_udpAnswer = nullptr;
    // The notifier goes before its descriptor is closed, so it never watches a closed or reused
    // number.
    delete m_ptyNotifier;
    m_ptyNotifier = nullptr;
    if (m_ptyMaster >= 0)
        ::close(m_ptyMaster);
    if (m_ptySlave >= 0)
        ::close(m_ptySlave);
    m_ptyMaster = m_ptySlave = -1;
    if (!m_ptyLink.isEmpty())
        QFile::remove(m_ptyLink);
    m_ptyLink.clear();
}

QString SimController::networkPortName() const
{
    return m_options.address.toString() + QLatin1Char(':') + QString::number(m_options.tcpPort);
}

int SimController::connectionCount() const
{
    return m_sockets.size();
}

void SimController::onNewConnection()
{
    // One signal can stand for several waiting connections, so the queue is emptied each time.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        const int stream = m_engine.openStream();
        m_sockets.insert(stream, socket);
        connect(socket, &QTcpSocket::readyRead, this,
                [this, socket, stream] { m_engine.feed(stream, socket->read(socket->bytesAvailable())); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket, stream] {
            m_sockets.remove(stream);
            m_engine.closeStream(stream);
            // The socket is still emitting its signal here, so it is deleted later from the event
            // loop, not at once.
            socket->deleteLater();
        });
    }
}

void SimController::onUdp()
{
    // All waiting datagrams are read, since readyRead is not emitted again while one is left
    // unread. Only those that start with the request text get an answer, sent to the address and
    // port they came from; the others are dropped.
    while (m_udp->hasPendingDatagrams()) {
        QByteArray datagram(int(m_udp->pendingDatagramSize()), '\0');
        QHostAddress sender;
        quint16 port = 0;
        m_udp->readDatagram(datagram.data(), datagram.size(), &sender, &port);
        if (datagram.startsWith("rqProMI:"))
            m_udpAnswer->writeDatagram("rpProMI:", sender, port);
    }
}

void SimController::onPtyReadable()
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_ptyMaster, buffer, sizeof buffer);
        // Zero means end of file; a negative value is an error, which includes the normal case
        // that nothing more is waiting.
        if (n <= 0)
            break;
        m_engine.feed(m_ptyStream, QByteArray(buffer, int(n)));
    }
}

// ---------------------------------------------------------------------------

SimControllerThread::SimControllerThread() : m_thread(new QThread), m_controller(new SimController)
{
    m_thread->setObjectName(QStringLiteral("SimController"));
    // The controller is created without a parent, as moveToThread() requires.
    m_controller->moveToThread(m_thread);
    m_thread->start();
}

SimControllerThread::~SimControllerThread()
{
    SimController *controller = m_controller;
    // Deleted on its own thread, because its sockets and notifier were created there and must not
    // be destroyed from another. The blocking call makes sure this is done before the loop is told
    // to quit. Calling it from the controller's thread itself would deadlock.
    QMetaObject::invokeMethod(controller, [controller] { delete controller; }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

bool SimControllerThread::start(const SimOptions &options)
{
    bool ok = false;
    SimController *controller = m_controller;
    // Runs start() on the controller's thread so that the sockets belong to it. The caller waits
    // for the result, which keeps the reference to ok valid.
    QMetaObject::invokeMethod(
        controller, [controller, options, &ok] { ok = controller->start(options); },
        Qt::BlockingQueuedConnection);
    return ok;
}
