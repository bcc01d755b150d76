#include "registertestsupport.h"

using namespace RegisterTest;
using P = TGProtocolParser;

namespace {

constexpr int Dest = 1;

using SenderRead = PackageRequestReadData *(*)(const QString &, unsigned char, int, const QString &);
using FlagParser = bool (*)(PackageRequestReadData *, QList<bool> &);
using PairParser = bool (*)(PackageRequestReadData *, QList<bool> &, QList<bool> &);

QVariantList toVariant(const QList<bool> &flags)
{
    QVariantList out;
    for (bool f : flags)
        out << f;
    return out;
}

// The list starts with one earlier entry that a decoder must keep.
ParserRun flagRun(FlagParser parse)
{
    return [parse](PackageRequestReadData *r, QVariant *out) {
        QList<bool> flags{true};
        const bool ok = parse(r, flags);
        *out = toVariant(flags);
        return ok;
    };
}

ParserRun pairRun(PairParser parse)
{
    return [parse](PackageRequestReadData *r, QVariant *out) {
        QList<bool> redundant{true};
        QList<bool> linked{false};
        const bool ok = parse(r, redundant, linked);
        *out = QVariantList{toVariant(redundant), toVariant(linked)};
        return ok;
    };
}

QVariantList flags(const char *bits)
{
    QVariantList out{true}; // the earlier entry
    for (const char *c = bits; *c; ++c)
        out << (*c == '1');
    return out;
}

QVariantList pair(const char *redundant, const char *linked)
{
    QVariantList first = flags(redundant);
    QVariantList second{false};
    for (const char *c = linked; *c; ++c)
        second << (*c == '1');
    return QVariantList{first, second};
}

} // namespace

class TestRedundancyRegisters : public QObject
{
    Q_OBJECT
private slots:
    void builders_data();
    void builders() { checkBuilderRow(); }
    void parsers_data();
    void parsers() { checkParserRow(); }
    void slaveFlag();
};

void TestRedundancyRegisters::builders_data()
{
    builderColumns();
    const QString &n = portName();
    const QString &t = tag();

    const struct
    {
        int port;
        uint address;
    } ports[] = {{0, 0x02000018}, {3, 0x0200001B}, {4, 0x02000098}, {7, 0x0200009B}, {8, 0x02000100},
                 {15, 0x02000107}, {16, 0x02000100}, {-1, 0x02000018}, {5, 0x02000099}, {9, 0x02000101}};
    for (const auto &p : ports) {
        const QByteArray name = "master-slave/" + QByteArray::number(p.port);
        addWrite(name + "/master", P::SetMasterOrSlave(n, Dest, Timeout, t, true, p.port, true), 0, Dest, 0, 0,
                 p.address, true, bytes({0x00}));
        addWrite(name + "/slave", P::SetMasterOrSlave(n, Dest, Timeout, t, false, p.port, false), 0, Dest, 0, 0,
                 p.address, false, bytes({0x80}));
    }
    addWrite("group/2", P::setMasterOrSlaveForDevMaster(n, Dest, Timeout, t, false, 2, false), 0, Dest, 0, 0,
             0x02000018, false, QByteArray(4, char(0x80)));
    addWrite("group/5", P::setMasterOrSlaveForDevMaster(n, Dest, Timeout, t, true, 5, false), 0, Dest, 0, 0, 0x02000098,
             true, QByteArray(4, char(0x80)));
    addWrite("group/12", P::setMasterOrSlaveForDevMaster(n, Dest, Timeout, t, false, 12, true), 0, Dest, 0, 0,
             0x02000100, false, QByteArray(8, '\0'));

    const struct
    {
        const char *name;
        SenderRead read;
        uint address;
        int length;
    } reads[] = {
        {"ms0-3", P::readsenderMasterOrSlavePort0_3, 0x02000018, 4},
        {"ms4-7", P::readsenderMasterOrSlavePort4_7, 0x02000098, 4},
        {"ms8-15", P::readsenderMasterOrSlavePort8_15, 0x02000100, 8},
        {"red1-4", P::readsenderRedundantStatus1_4, 0x0200001E, 1},
        {"red5-8", P::readsenderRedundantStatus5_8, 0x0200009E, 1},
        {"red9-16", P::readsenderRedundantStatus9_16, 0x02000120, 2},
        {"link1-4", P::readsenderPortLinkStatus1_4, 0x0200001F, 1},
        {"link5-8", P::readsenderPortLinkStatus5_8, 0x0200009F, 1},
        {"link9-16", P::readsenderPortLinkStatus9_16, 0x02000126, 2},
        {"both1-4", P::readsenderLinkRedundantStatus1_4, 0x0200001E, 2},
        {"both5-8", P::readsenderLinkRedundantStatus5_8, 0x0200009E, 2},
        {"both9-16", P::readsenderLinkRedundantStatus9_16, 0x02000120, 8},
        {"bk-info", P::readSenderBKinfo, 0x0200009D, 1},
        {"backup-finished", P::readBackupFinishFlag, 0x1A000001, 1},
        {"restore-finished", P::readRestoreFinishFlag, 0x1A000002, 1},
        {"restore-wait", P::readRestoreWaitFinish, 0x1A000003, 1},
        {"file-header", P::readBackupFileHeader, 0x1A000100, 256},
    };
    for (const auto &r : reads)
        addRead(r.name, r.read(n, Dest, Timeout, t), 0, Dest, 0, 0, r.address, r.length);

    addWrite("bk-info/write", P::writeSenderBKinfo(n, Dest, Timeout, t, true, bytes({0x5A, 0x11})), 0, Dest, 0, 0,
             0x0200009D, true, bytes({0x5A}));
    addRead("hot-backup/read", P::readHotBackUpInfo(n, Dest, Timeout, t, 0x05065000, 0, 10), 0, Dest, 0, 0, 0x05065000,
            10);
    addWrite("hot-backup/write", P::writeHotBackUpInfo(n, Dest, Timeout, t, false, 0x05065000, 8, 12, pattern(12)), 0,
             Dest, 0, 0, 0x05065008, false, pattern(12));
    addWrite("hardware-backup", P::SetSender_HardWareBackupInfos(n, Dest, Timeout, t, true, pattern(33)), 0, Dest, 0, 0,
             0x02300000, true, pattern(33));
    addWrite("backup-start", P::writeBackupStartEn(n, Dest, Timeout, t, false, bytes({0x11})), 0, Dest, 0, 0,
             0x1A000000, false, bytes({0x11}));
    addWrite("restore-finished/write", P::writeRestoreFinishFlag(n, Dest, Timeout, t, false, bytes({0x22})), 0, Dest, 0,
             0, 0x1A000002, false, bytes({0x22}));
    addWrite("file-header/write", P::writeBackupFileHeader(n, Dest, Timeout, t, false, pattern(300)), 0, Dest, 0, 0,
             0x1A000100, false, pattern(256));
    addRead("file/read", P::readBackupFile(n, Dest, Timeout, t, 512), 0, Dest, 0, 0, 0x1A000101, 512);
    addWrite("file/write", P::writeBackupFile(n, Dest, Timeout, t, false, pattern(4096), 100), 0, Dest, 0, 0,
             0x1A000101, false, pattern(100));
}

void TestRedundancyRegisters::parsers_data()
{
    parserColumns();
    addParserRow("red/a6", flagRun(P::parsereadsenderRedundantStatus1_4), reply(bytes({0xA6})), true, flags("1011"));
    addParserRow("red/ff", flagRun(P::parsereadsenderRedundantStatus5_8), reply(bytes({0xFF})), true, flags("0000"));
    addParserRow("red/aa", flagRun(P::parsereadsenderRedundantStatus1_4), reply(bytes({0xAA})), true, flags("1111"));
    addParserRow("red9-16", flagRun(P::parsereadsenderRedundantStatus9_16), reply(bytes({0x02, 0x80})), true,
                 flags("10000001"));
    addParserRow("link/f5", flagRun(P::parsereadsenderPortLinkStatus1_4), reply(bytes({0xF5})), true, flags("1010"));
    addParserRow("link5-8", flagRun(P::parsereadsenderPortLinkStatus5_8), reply(bytes({0x08})), true, flags("0001"));
    addParserRow("link9-16", flagRun(P::parsereadsenderPortLinkStatus9_16), reply(bytes({0x01, 0x08})), true,
                 flags("10000001"));
    addParserRow("both1-4", pairRun(P::parsereadsenderLinkRedundantStatus1_4), reply(bytes({0xA6, 0xF5})), true,
                 pair("1011", "1010"));
    addParserRow("both5-8", pairRun(P::parsereadsenderLinkRedundantStatus5_8), reply(bytes({0x02, 0x01})), true,
                 pair("1000", "1000"));
    addParserRow("both9-16", pairRun(P::parsereadsenderLinkRedundantStatus9_16),
                 reply(bytes({0x02, 0x80, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x08})), true,
                 pair("10000001", "10000001"));
    addParserRow("ms8-15", flagRun(P::parsereadsenderMasterOrSlavePort8_15),
                 reply(bytes({0x80, 0x00, 0x7F, 0xFF, 0x00, 0x00, 0x00, 0x81})), true, flags("10010001"));
    addParserRow("ms0-3", flagRun(P::parsereadsenderMasterOrSlavePort0_3), reply(bytes({0x80, 0, 0, 0x80})), true,
                 flags("1001"));
    addParserRow("ms4-7", flagRun(P::parsereadsenderMasterOrSlavePort4_7), reply(bytes({0, 0x80, 0, 0})), true,
                 flags("0100"));

    // Refused replies append nothing.
    const struct
    {
        const char *name;
        FlagParser parse;
        int length;
    } single[] = {
        {"red1-4", P::parsereadsenderRedundantStatus1_4, 1},  {"red5-8", P::parsereadsenderRedundantStatus5_8, 1},
        {"red9-16", P::parsereadsenderRedundantStatus9_16, 2}, {"link1-4", P::parsereadsenderPortLinkStatus1_4, 1},
        {"link5-8", P::parsereadsenderPortLinkStatus5_8, 1},  {"link9-16", P::parsereadsenderPortLinkStatus9_16, 2},
        {"ms0-3", P::parsereadsenderMasterOrSlavePort0_3, 4}, {"ms4-7", P::parsereadsenderMasterOrSlavePort4_7, 4},
        {"ms8-15", P::parsereadsenderMasterOrSlavePort8_15, 8},
    };
    for (const auto &s : single) {
        const QByteArray name(s.name);
        addParserRow(name + "/short", flagRun(s.parse), reply(pattern(s.length - 1)), false, flags(""));
        addParserRow(name + "/long", flagRun(s.parse), reply(pattern(s.length + 1)), false, flags(""));
        addParserRow(name + "/ack", flagRun(s.parse), reply(pattern(s.length), CommResults::ok, 1), false, flags(""));
        addParserRow(name + "/comm", flagRun(s.parse), reply(pattern(s.length), CommResults::timeout), false, flags(""));
    }
    const struct
    {
        const char *name;
        PairParser parse;
        int length;
    } pairs[] = {
        {"both1-4", P::parsereadsenderLinkRedundantStatus1_4, 2},
        {"both5-8", P::parsereadsenderLinkRedundantStatus5_8, 2},
        {"both9-16", P::parsereadsenderLinkRedundantStatus9_16, 8},
    };
    for (const auto &s : pairs) {
        const QByteArray name(s.name);
        addParserRow(name + "/short", pairRun(s.parse), reply(pattern(s.length - 1)), false, pair("", ""));
        addParserRow(name + "/ack", pairRun(s.parse), reply(pattern(s.length), CommResults::ok, 1), false, pair("", ""));
    }
    addStandardParserRows("bk-info", bytesRun(P::parseSenderBKinfo), 1, Form::Plain);
}

void TestRedundancyRegisters::slaveFlag()
{
    QVERIFY(P::GetIsSalve(0x80));
    QVERIFY(P::GetIsSalve(0xFF));
    QVERIFY(!P::GetIsSalve(0x7F));
    QVERIFY(!P::GetIsSalve(0x00));
}

QTEST_GUILESS_MAIN(TestRedundancyRegisters)
#include "tst_redundancyregisters.moc"
