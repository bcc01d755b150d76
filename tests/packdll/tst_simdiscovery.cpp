/*
 * Starts SimController objects with TCP off and UDP on, and checks the discovery exchange on port
 * 3800: the broadcast text rqProMI: brings back rpProMI:, and other texts bring nothing. Both
 * tests send from a plain QUdpSocket bound to 127.0.0.1.
 */
#include "simcontroller.h"

#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QUdpSocket>
#include <QtTest>

// Discovery front end of the simulated controller. Runs in a private
// network namespace: the query is a broadcast.
class TestSimDiscovery : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void answersQueryFromOwnAddress();
    void ignoresOtherDatagrams();
};

void TestSimDiscovery::initTestCase()
{
    // A skip in initTestCase skips the whole class, so no broadcast is sent outside the private
    // namespace.
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace (tests/support/netns-run.sh)");
}

void TestSimDiscovery::answersQueryFromOwnAddress()
{
    SimController first;
    SimOptions options;
    options.tcp = false;
    options.udp = true;
    options.address = QHostAddress(QStringLiteral("127.0.0.2"));
    QVERIFY2(first.start(options), qPrintable(first.errorString()));
    SimController second;
    // Only the address differs, so the two controllers share the port and are told apart by sender
    // address.
    options.address = QHostAddress(QStringLiteral("127.0.0.3"));
    QVERIFY2(second.start(options), qPrintable(second.errorString()));

    QUdpSocket finder;
    QVERIFY2(finder.bind(QHostAddress(QStringLiteral("127.0.0.1")), 3800), qPrintable(finder.errorString()));
    QCOMPARE(finder.writeDatagram("rqProMI:", QHostAddress::Broadcast, 3800), qint64(8));
    // Being a set, it counts a controller that answers twice only once.
    QSet<QString> senders;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            // The lambda runs again on each poll and drains what has come so far, until both
            // addresses are in.
            while (finder.hasPendingDatagrams()) {
                const QNetworkDatagram d = finder.receiveDatagram();
                if (d.data() == "rpProMI:")
                    senders.insert(d.senderAddress().toString());
            }
            return senders.size() == 2;
        }(),
        3000);
    QVERIFY(senders.contains(QStringLiteral("127.0.0.2")));
    QVERIFY(senders.contains(QStringLiteral("127.0.0.3")));
}

void TestSimDiscovery::ignoresOtherDatagrams()
{
    SimController sim;
    SimOptions options;
    options.tcp = false;
    options.udp = true;
    QVERIFY(sim.start(options));
    QUdpSocket finder;
    QVERIFY(finder.bind(QHostAddress(QStringLiteral("127.0.0.1")), 3800));
    // The first text is the reply rather than the query, and the second lacks the final colon;
    // neither may be answered.
    finder.writeDatagram("rpProMI:", QHostAddress::Broadcast, 3800);
    finder.writeDatagram("rqProMI", QHostAddress::Broadcast, 3800);
    // A last, proper query: its answer is the only one that comes.
    finder.writeDatagram("rqProMI:", QHostAddress::Broadcast, 3800);
    // Creating the spy after the sends misses nothing, since readyRead is emitted from the event
    // loop, which first runs in wait.
    QSignalSpy ready(&finder, &QUdpSocket::readyRead);
    QVERIFY(ready.wait(3000));
    int answers = 0;
    while (finder.hasPendingDatagrams()) {
        QCOMPARE(finder.receiveDatagram().data(), QByteArray("rpProMI:"));
        ++answers;
    }
    QCOMPARE(answers, 1);
}

QTEST_GUILESS_MAIN(TestSimDiscovery)
#include "tst_simdiscovery.moc"
