/*
 * Checks that SocketWrite::writeNow delivers byte frames whole and in order over a local socket
 * and over loopback TCP. Each test connects a client to a server inside the same process, and the
 * accepted end appends what it reads to a shared buffer. checkOrder then writes three frames
 * through a callback, which picks the socket and the overload, and compares the buffer with their
 * concatenation. Reading depends on the event loop, so the bytes are gathered while checkOrder
 * waits.
 */
#include "socketwrite.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

QByteArray pattern(int size, char seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // The period of 251 is prime, so power-of-two offsets do not line up with it: byte 4096 holds
    // seed + 80, not seed again. A chunk lost or moved by such an offset therefore changes the
    // content.
    for (int i = 0; i < size; ++i)
        bytes[i] = char(seed + i % 251);
    return bytes;
}

} // namespace

class TestSocketWrite : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void localFramesArriveWholeAndInOrder();
    void tcpFramesArriveWholeAndInOrder();
    void localHeadAndBodyArriveWholeAndInOrder_data();
    void localHeadAndBodyArriveWholeAndInOrder();

private:
    bool connectLocal();
    bool connectTcp();
    void collect(QIODevice *reader);
    void checkOrder(const std::function<bool(const QByteArray &)> &write);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QLocalServer> m_localServer;
    std::unique_ptr<QTcpServer> m_tcpServer;
    std::unique_ptr<QLocalSocket> m_local;
    std::unique_ptr<QTcpSocket> m_tcp;
    QIODevice *m_reader = nullptr;
    QByteArray m_received;
};

void TestSocketWrite::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_received.clear();
    m_reader = nullptr;
}

void TestSocketWrite::cleanup()
{
    // The accepted socket behind m_reader is a child of its server and dies with it, so m_reader
    // dangles until init() clears it.
    m_local.reset();
    m_tcp.reset();
    m_localServer.reset();
    m_tcpServer.reset();
}

void TestSocketWrite::collect(QIODevice *reader)
{
    m_reader = reader;
    // Connected before the test writes anything, so no arrival goes unnoticed.
    connect(reader, &QIODevice::readyRead, this, [this] { m_received += m_reader->readAll(); });
}

bool TestSocketWrite::connectLocal()
{
    m_localServer = std::make_unique<QLocalServer>();
    if (!m_localServer->listen(m_dir->filePath(QStringLiteral("s"))))
        return false;
    m_local = std::make_unique<QLocalSocket>();
    m_local->connectToServer(m_localServer->fullServerName());
    if (!m_local->waitForConnected(3000) || !m_localServer->waitForNewConnection(3000))
        return false;
    collect(m_localServer->nextPendingConnection());
    return true;
}

bool TestSocketWrite::connectTcp()
{
    m_tcpServer = std::make_unique<QTcpServer>();
    if (!m_tcpServer->listen(QHostAddress::LocalHost))
        return false;
    m_tcp = std::make_unique<QTcpSocket>();
    m_tcp->connectToHost(QHostAddress::LocalHost, m_tcpServer->serverPort());
    if (!m_tcp->waitForConnected(3000) || !m_tcpServer->waitForNewConnection(3000))
        return false;
    collect(m_tcpServer->nextPendingConnection());
    return true;
}

// A frame far larger than the socket's kernel buffer is taken partly at
// once and the rest through the socket's own buffer; a frame written while
// that rest waits must queue behind it, not jump ahead through the
// descriptor.
void TestSocketWrite::checkOrder(const std::function<bool(const QByteArray &)> &write)
{
    const QByteArray small = pattern(37, 'a');
    const QByteArray big = pattern(8 * 1024 * 1024, 'B');
    const QByteArray tail = pattern(1000, 't');
    // A failed QVERIFY returns from this helper only, so callers keep checkOrder as their last
    // step.
    QVERIFY(write(small));
    QVERIFY(write(big));
    QVERIFY(write(tail));
    const QByteArray expected = small + big + tail;
    // Waits for 37 + 8388608 + 1000 = 8389645 bytes, running the event loop so that buffered
    // output can drain and the reader can collect.
    QTRY_COMPARE_WITH_TIMEOUT(m_received.size(), expected.size(), 20000);
    QVERIFY(m_received == expected);
}

void TestSocketWrite::localFramesArriveWholeAndInOrder()
{
    QVERIFY(connectLocal());
    checkOrder([this](const QByteArray &bytes) { return SocketWrite::writeNow(m_local.get(), bytes); });
}

void TestSocketWrite::localHeadAndBodyArriveWholeAndInOrder_data()
{
    QTest::addColumn<bool>("widened");
    QTest::newRow("usual send buffer") << false;
    QTest::newRow("widened send buffer") << true;
}

// Written as a head and a body, without joining them: the same bytes in the
// same order, however much the descriptor takes at once.
void TestSocketWrite::localHeadAndBodyArriveWholeAndInOrder()
{
    QFETCH(bool, widened);
    QVERIFY(connectLocal());
    // The descriptor exists only once connected. Each row gets a new socket through init() and
    // cleanup(), so widening does not carry over.
    if (widened)
        SocketWrite::widenSendBuffer(m_local->socketDescriptor());
    checkOrder([this](const QByteArray &bytes) {
        // The 37-byte frame, for example, goes out as 4 and 33 bytes.
        return SocketWrite::writeNow(m_local.get(), bytes.left(4), bytes.mid(4));
    });
}

void TestSocketWrite::tcpFramesArriveWholeAndInOrder()
{
    QVERIFY(connectTcp());
    checkOrder([this](const QByteArray &bytes) { return SocketWrite::writeNow(m_tcp.get(), bytes); });
}

QTEST_GUILESS_MAIN(TestSocketWrite)
#include "tst_socketwrite.moc"
