#pragma once

// Table helpers shared by the register map tests: one row per builder call
// with the request it must make, and one row per parser call with the reply it
// gets and what it must give back.

#include "tgprotocolparser.h"

#include <QSharedPointer>
#include <QVariant>
#include <QtTest>

#include <functional>

using RequestPtr = QSharedPointer<PackageBase>;
using ReplyPtr = QSharedPointer<PackageRequestReadData>;
// Runs one parser on a reply; stores what the parser left in its outputs.
using ParserRun = std::function<bool(PackageRequestReadData *, QVariant *)>;

Q_DECLARE_METATYPE(RequestPtr)
Q_DECLARE_METATYPE(ReplyPtr)
Q_DECLARE_METATYPE(ParserRun)

namespace RegisterTest {

inline const QString &portName()
{
    static const QString name = QStringLiteral("USB.Port.1.Hub.2");
    return name;
}
inline const QString &tag()
{
    static const QString text = QStringLiteral("step");
    return text;
}
constexpr int Timeout = 3000;
constexpr int Sentinel = -7777;

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// A recognisable byte pattern of the given length.
inline QByteArray pattern(int length)
{
    QByteArray out;
    for (int i = 0; i < length; ++i)
        out.append(char((i * 37 + 11) & 0xFF));
    return out;
}

// ---- builder tables --------------------------------------------------------

inline void builderColumns()
{
    QTest::addColumn<RequestPtr>("request");
    QTest::addColumn<bool>("write");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("destination");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("card");
    QTest::addColumn<uint>("address");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("broadcast");
    QTest::addColumn<QByteArray>("data");
}

inline void addRead(const QByteArray &name, PackageBase *request, int deviceType, int destination, int port, int card,
                    uint address, int length)
{
    QTest::newRow(name.constData()) << RequestPtr(request) << false << deviceType << destination << port << card << address
                        << length << false << QByteArray();
}

inline void addWrite(const QByteArray &name, PackageBase *request, int deviceType, int destination, int port, int card,
                     uint address, bool broadcast, const QByteArray &data)
{
    QTest::newRow(name.constData()) << RequestPtr(request) << true << deviceType << destination << port << card << address
                        << data.size() << broadcast << data;
}

// Checks the current builder row; the request was built with portName(),
// Timeout and tag() unless the row's test says otherwise.
inline void checkBuilderRow(int timeout = Timeout)
{
    QFETCH(RequestPtr, request);
    QFETCH(bool, write);
    QFETCH(int, deviceType);
    QFETCH(int, destination);
    QFETCH(int, port);
    QFETCH(int, card);
    QFETCH(uint, address);
    QFETCH(int, length);
    QFETCH(bool, broadcast);
    QFETCH(QByteArray, data);

    QVERIFY(request);
    QCOMPARE(request->getPortName(), portName());
    QCOMPARE(int(request->getScrAddr()), 0xFE);
    QCOMPARE(int(request->getReserved2()), 0);
    QCOMPARE(request->getTimeout(), timeout);
    QCOMPARE(request->getTag(), tag());
    QCOMPARE(request->getDeviceType(), deviceType);
    QCOMPARE(int(request->getDesAddr()), destination);
    QCOMPARE(int(request->getPortAddr()), port);
    QCOMPARE(int(request->getScanBoardAddr()), card);
    QCOMPARE(uint(request->getHighAddr()), address >> 16);
    QCOMPARE(uint(request->getLowAddr()), address & 0xFFFF);
    if (write) {
        auto *w = qobject_cast<PackageRequestWriteData *>(request.data());
        QVERIFY2(w, "expected a data write");
        QCOMPARE(request->getPackageType(), PackTypes::write);
        QCOMPARE(w->bBroadcast(), broadcast);
        QCOMPARE(w->dataLength(), length);
        QCOMPARE(w->data(), data);
    } else {
        auto *r = qobject_cast<PackageRequestRead *>(request.data());
        QVERIFY2(r, "expected a read");
        QCOMPARE(request->getPackageType(), PackTypes::read);
        QCOMPARE(r->getReplyDataLength(), length);
    }
}

// ---- parser tables ---------------------------------------------------------

inline void parserColumns()
{
    QTest::addColumn<ParserRun>("run");
    QTest::addColumn<ReplyPtr>("reply");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QVariant>("output");
}

// A completed read reply. `stated` is the length the reply claims (by default
// the number of bytes it holds); `basis` supplies the addressing when a parser
// decodes the package's own address.
inline ReplyPtr reply(const QByteArray &data, CommResults comm = CommResults::ok, unsigned ack = 0,
                      int stated = -1, PackageRequestReadData *basis = nullptr)
{
    ReplyPtr r(basis ? basis : new PackageRequestReadData);
    r->setData(data);
    r->setDataLength(unsigned(stated < 0 ? data.size() : stated));
    r->setCommResult(comm);
    r->setAckCode(ack);
    return r;
}

inline void addParserRow(const QByteArray &name, const ParserRun &run, const ReplyPtr &r, bool accepted,
                         const QVariant &output)
{
    QTest::newRow(name.constData()) << run << r << accepted << output;
}

inline void checkParserRow()
{
    QFETCH(ParserRun, run);
    QFETCH(ReplyPtr, reply);
    QFETCH(bool, accepted);
    QFETCH(QVariant, output);
    QVariant got;
    QCOMPARE(run(reply.data(), &got), accepted);
    if (output.userType() == QMetaType::QByteArray)
        QCOMPARE(got.toByteArray(), output.toByteArray());
    else if (got != output) {
        QString actual;
        QString expected;
        QDebug(&actual) << got;
        QDebug(&expected) << output;
        QCOMPARE(actual, expected);
    }
}

inline int littleEndianValue(const QByteArray &data)
{
    int value = 0;
    for (int i = 0; i < data.size() && i < 4; ++i)
        value |= int(quint8(data.at(i))) << (8 * i);
    return value;
}

// How a parser treats its outputs (the forms of the register map).
enum class Form {
    Number, // value set on acceptance, untouched otherwise
    Bytes,  // cleared first, exactly the register's bytes on acceptance
    Plain,  // untouched unless accepted
};

inline QVariant acceptedOutput(Form form, const QByteArray &data)
{
    return form == Form::Number ? QVariant(littleEndianValue(data)) : QVariant(data);
}

inline QVariant rejectedOutput(Form form)
{
    switch (form) {
    case Form::Number:
        return QVariant(Sentinel);
    case Form::Bytes:
        return QVariant(QByteArray());
    case Form::Plain:
        break;
    }
    return QVariant(QByteArray("stale"));
}

// The rows every standard parser must pass: a good reply, one byte more, one
// byte less, a failed transport, a refused acknowledgement, and a reply that
// states the right length but holds a byte less (read as 0, never past it).
inline void addStandardParserRows(const QByteArray &name, const ParserRun &run, int length, Form form)
{
    const QByteArray good = pattern(length);
    addParserRow(name + "/good", run, reply(good), true, acceptedOutput(form, good));
    addParserRow(name + "/longer", run, reply(pattern(length + 1)), false, rejectedOutput(form));
    if (length > 0)
        addParserRow(name + "/shorter", run, reply(pattern(length - 1)), false, rejectedOutput(form));
    addParserRow(name + "/comm-failed", run, reply(good, CommResults::timeout), false, rejectedOutput(form));
    addParserRow(name + "/ack-refused", run, reply(good, CommResults::ok, 1), false, rejectedOutput(form));
    if (length > 0) {
        QByteArray held = pattern(length - 1);
        QByteArray expected = held + QByteArray(1, '\0');
        addParserRow(name + "/held-short", run, reply(held, CommResults::ok, 0, length), true,
                     acceptedOutput(form, expected));
    }
}

// Adapters from a parser's signature to ParserRun.
using NumberParser = bool (*)(PackageRequestReadData *, int *);
using BytesParser = bool (*)(PackageRequestReadData *, QByteArray *);
using BytesParserUnused = bool (*)(PackageRequestReadData *, QByteArray *, int *);
using CountedParser = bool (*)(PackageRequestReadData *, int, QByteArray *);

inline ParserRun numberRun(NumberParser parse)
{
    return [parse](PackageRequestReadData *r, QVariant *out) {
        int value = Sentinel;
        const bool ok = parse(r, &value);
        *out = value;
        return ok;
    };
}

inline ParserRun bytesRun(BytesParser parse)
{
    return [parse](PackageRequestReadData *r, QVariant *out) {
        QByteArray value("stale");
        const bool ok = parse(r, &value);
        *out = value;
        return ok;
    };
}

// The int* of these parsers must never be written; a write shows as an
// invalid output.
inline ParserRun bytesRun(BytesParserUnused parse)
{
    return [parse](PackageRequestReadData *r, QVariant *out) {
        QByteArray value("stale");
        int unused = Sentinel;
        const bool ok = parse(r, &value, &unused);
        *out = unused == Sentinel ? QVariant(value) : QVariant();
        return ok;
    };
}

inline ParserRun countedRun(CountedParser parse, int count)
{
    return [parse, count](PackageRequestReadData *r, QVariant *out) {
        QByteArray value("stale");
        const bool ok = parse(r, count, &value);
        *out = value;
        return ok;
    };
}

} // namespace RegisterTest
