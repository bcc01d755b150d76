/*
 * Checks how a BatchModelManager is saved to XML and read back by SerializeBatchModelManager.
 * fillModel() builds a session with known values, describeAll() turns a session into comparable
 * text, and the tests either compare two such texts or edit the written file and read it again.
 * Many data rows search for literal text that fillModel() leads to, so its numbers and those rows
 * have to change together. A refused file must leave the open session as it was, which the tests
 * check with a session holding one batch and a precision of 0.5.
 */
#include "multibatch/batchmodelmanager.h"
#include "multibatch/serializebatchmodelmanager.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

// All test functions and data rows share one temporary folder, so a file stays there until the
// object is destroyed. A test that needs a file to be absent must use a name no other test writes.
class tst_SerializeBatchModelManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void roundTrip();
    void nullModelAndMissingFile();
    void failedWriteReportsFalse();
    void validity_data();
    void validity();
    void oversizedFileRefused();
    void refusedContentLeavesModel_data();
    void refusedContentLeavesModel();
    void missingMembersKeepFreshOnes();
    void valueRanges_data();
    void valueRanges();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    void writeText(const QString &name, const QByteArray &text) const;
    QTemporaryDir m_dir;
};

namespace {

// Writes nine consecutive numbers, so two members mixed up in the file would show. A base of 10
// gives redRCoef 10 up to blueBCoef 18.
void fillCoefficient(BatchCoefficient *c, int base)
{
    int *values[] = {&c->redRCoef, &c->redGCoef, &c->redBCoef, &c->greenRCoef, &c->greenGCoef,
                     &c->greenBCoef, &c->blueRCoef, &c->blueGCoef, &c->blueBCoef};
    for (int i = 0; i < 9; ++i)
        *values[i] = base + i;
}

// Lists the members in the order fillCoefficient() fills them, so a correct set reads as nine
// rising numbers.
QString coefText(const BatchCoefficient *c)
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
        .arg(c->redRCoef).arg(c->redGCoef).arg(c->redBCoef)
        .arg(c->greenRCoef).arg(c->greenGCoef).arg(c->greenBCoef)
        .arg(c->blueRCoef).arg(c->blueGCoef).arg(c->blueBCoef);
}

QString gunText(const GunMeasurementPrecision *g)
{
    return QStringLiteral("gun %1 %2 %3 %4 %5").arg(g->GMPColor).arg(g->StrVersion).arg(double(g->Cx))
        .arg(double(g->Cy)).arg(double(g->Lum));
}

QString areaText(const ScanBoardSelectedAreaInfo *a)
{
    const ScanBoardRegionInfo *r = a->getScanBoardInfo();
    // The two texts go in through one arg() call, as do the two names at the end, so a percent
    // sign within one of them is not taken for a marker of its partner.
    return QStringLiteral("area %1 [%2] %3 %4 region %5 %6 %7 %8 %9 %10 %11 %12 %13 %14 %15")
        .arg(a->getSelectedSbPosInScreen(), a->getSelectedRectInSB()).arg(a->Row).arg(a->Column)
        .arg(r->XInPort).arg(r->YInPort).arg(r->ConnectIndex).arg(r->Height).arg(r->Width).arg(r->X).arg(r->Y)
        .arg(r->PortIndex).arg(r->SenderIndex).arg(r->PortName, r->ScreenName);
}

// Everything of a batch that the file carries, apart from its identity.
QStringList describe(const SingleBatchData *b)
{
    QStringList out;
    // This line must stay the first one, because describeAll() sorts the batches by it. The uuid
    // is left out since reading gives each batch a new one.
    out << QStringLiteral("batch %1 %2 %3 %4").arg(b->BatchIndex).arg(b->BatchName).arg(b->IsFixedBatch).arg(b->IsDisplayScreen);
    for (const auto *a : b->getListAreaInfo())
        out << areaText(a);
    // The prefix keeps the two area lists apart; without it an area read into the wrong list could
    // still compare equal.
    for (const auto *a : b->getListApplyAreaInfo())
        out << QStringLiteral("apply ") + areaText(a);
    for (const auto *s : b->getBatchSData()) {
        out << QStringLiteral("state %1 %2 %3 %4 %5 %6 %7 %8").arg(s->getAllScreenSize(), s->getAllScreenStartPoint())
                   .arg(s->ScreenIndex).arg(s->SelectHeight).arg(s->SelectWidth).arg(s->SerialPort).arg(s->StartX).arg(s->StartY);
        // Guns of a state are indented, which tells them from the batch's own guns further down.
        for (const auto *g : s->getGunMeasurementPrecisionList())
            out << QStringLiteral("  ") + gunText(g);
    }
    for (const auto *g : b->getBatchGunCfg())
        out << gunText(g);
    // The sets carry no name in the text, so the position alone says which one differs.
    // fillModel() fills them in the same order, and the first number of each is 10 more than that
    // of the one before.
    for (const BatchCoefficient *c : {b->OriginalCoef, b->ResultBatchSettingCoef, b->ResultAdjustBatchCoef,
                                      b->ResultBatchCoef, b->BalanceAdjustBatchCoef, b->BalanceRgbAdjustBatchCoef,
                                      b->BalanceWAdjustBatchCoef, b->BalanceChatAdjustBatchCoef,
                                      b->ColorTemperatureAdjustBatchCoef})
        out << coefText(c);
    const BatchAdjustColorGamut *g = b->getBatchAdjustColorGamut();
    out << QStringLiteral("gamut %1 %2 %3 %4 %5 %6 %7 %8 %9").arg(g->RedLum).arg(g->RedCx).arg(g->RedCy)
               .arg(g->GreenLum).arg(g->GreenCx).arg(g->GreenCy).arg(g->BlueLum).arg(g->BlueCx).arg(g->BlueCy);
    return out;
}

// Derives the values from n so that areas differ from one another. For n = 1 the position is
// "(64,32)", Row 1, Column 2, ConnectIndex 3 and X 64, while size, Y, port and sender are the same
// for all areas.
ScanBoardSelectedAreaInfo *makeArea(int n, const QString &rects)
{
    auto *area = new ScanBoardSelectedAreaInfo;
    area->setSelectedSbPosInScreen(QStringLiteral("(%1,%2)").arg(n * 64).arg(n * 32));
    area->setSelectedRectInSB(rects);
    area->Row = n;
    area->Column = n + 1;
    ScanBoardRegionInfo *r = area->getScanBoardInfo();
    r->setXInPort(n);
    r->setYInPort(n + 1);
    r->setConnectIndex(n + 2);
    r->setHeight(32);
    r->setWidth(64);
    r->setX(n * 64);
    r->setY(7);
    r->setPortIndex(1);
    r->setSenderIndex(2);
    r->PortName = QStringLiteral("127.0.0.2:5200");
    // The name holds characters outside ASCII, so the comparison after reading also covers the
    // encoding of the file.
    r->ScreenName = QStringLiteral("屏幕 %1").arg(n);
    return area;
}

// Two batches with every kind of member filled, one area without rectangles.
void fillModel(BatchModelManager &model)
{
    // This type is written to the file as 3, the text that the operation type rows look for.
    model.setOpreType(OpreType_Colorimeter);
    model.setColorMiterPrecision(0.005);
    model.setIsAdjustNomal(false);
    for (int n = 0; n < 2; ++n) {
        const QUuid id = QUuid::createUuid();
        // BatchIndex is not set in this function; it comes from the model. The value range rows
        // count on one of the two batches being written with 1.
        model.addSingleBatchData(id);
        // The first batch is the selected one, which gives roundTrip() a selection that is not
        // null to compare.
        if (n == 0)
            model.setSelectedBatch(id);
        SingleBatchData *b = model.getSingleBatchData(id);
        b->BatchName = QStringLiteral("批次 %1").arg(n);
        b->IsFixedBatch = n == 1;
        b->IsDisplayScreen = n == 0;
        // Batch 0 gets rows 0 and 5, batch 1 gets rows 1 and 6. Row 5 with Column 6 therefore
        // occurs once in the file, in the second area of batch 0, and that area has no rectangles.
        b->getListAreaInfo() << makeArea(n, QStringLiteral("0,0,64,32|64,0,64,32")) << makeArea(n + 5, QString());
        b->getListApplyAreaInfo() << makeArea(n + 9, QStringLiteral("1,2,3,4"));
        auto *state = new BatchStateData;
        state->setAllScreenSize(QStringLiteral("(640,480)"));
        state->setAllScreenStartPoint(QStringLiteral("(10,20)"));
        state->ScreenIndex = n;
        state->SelectHeight = 32;
        state->SelectWidth = 64;
        state->SerialPort = QStringLiteral("COM3");
        state->StartX = 3;
        state->StartY = 4;
        for (int c = 0; c < 3; ++c) {
            auto *g = GunMeasurementPrecision::getDefaultGunMeasurementPrecision(c);
            // Halves are exact in single precision, so the file shows 100.5 without rounding
            // digits. That value occurs for the first colour of batch 0; batch 1 starts at 101.5.
            g->Lum = 100.5f + float(c) + float(n);
            state->getGunMeasurementPrecisionList().append(g);
        }
        b->getBatchSData().append(state);
        for (int c = 0; c < 3; ++c)
            b->addGunColor(GunMeasurementPrecision::getDefaultGunMeasurementPrecision(c));
        // 0.6875 is 11/16 and so exact in a float. The measured x rows need to find exactly this
        // text in the file.
        b->getBatchGunCfg().first()->Cx = 0.6875f;
        // Batch 0 starts its nine sets at 10, 20 and so on up to 90, batch 1 at 110 up to 190. No
        // number is used twice, 98 is the last one of batch 0, and the largest, 198, stays well
        // below the limit of 2047.
        int base = 10 + n * 100;
        for (BatchCoefficient *c : {b->OriginalCoef, b->ResultBatchSettingCoef, b->ResultAdjustBatchCoef,
                                    b->ResultBatchCoef, b->BalanceAdjustBatchCoef, b->BalanceRgbAdjustBatchCoef,
                                    b->BalanceWAdjustBatchCoef, b->BalanceChatAdjustBatchCoef,
                                    b->ColorTemperatureAdjustBatchCoef}) {
            fillCoefficient(c, base);
            base += 10;
        }
        BatchAdjustColorGamut *g = b->getBatchAdjustColorGamut();
        g->RedLum = 900.25;
        // Red x and y add up to 0.99, which leaves 0.01 of room. The gamut rows use this to step
        // up to a sum of 1 and just past it.
        g->RedCx = 0.69;
        g->RedCy = 0.3;
        g->GreenLum = 1800;
        g->GreenCx = 0.17;
        // Each batch a gamut of its own, inside the chromaticity diagram.
        g->GreenCy = 0.74 - 0.04 * n;
        g->BlueLum = 300;
        g->BlueCx = 0.13;
        g->BlueCy = 0.08;
    }
}

QList<QStringList> describeAll(const BatchModelManager &model)
{
    QList<QStringList> all;
    for (const SingleBatchData *b : model.getBatchList())
        all.append(describe(b));
    // The order in which a model lists its batches is not relied on, since the uuids change on
    // reading. Sorting by the leading "batch" line, which begins with the batch number, lines up
    // both sides.
    std::sort(all.begin(), all.end(), [](const QStringList &a, const QStringList &b) { return a.first() < b.first(); });
    return all;
}

} // namespace

// Stops a test early when the temporary folder could not be made, instead of letting it fail later
// on a file operation.
void tst_SerializeBatchModelManager::init()
{
    QVERIFY(m_dir.isValid());
}

void tst_SerializeBatchModelManager::writeText(const QString &name, const QByteArray &text) const
{
    // The file is replaced, not appended to, and closed when the function ends, so the caller can
    // read it at once. A failing check leaves just this helper; the calling test runs on with the
    // failure recorded.
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// Writes a full session, reads it into an empty model, and saves and reads that one again. The
// second pass shows that a session which came from a file can be saved like one built in memory.
void tst_SerializeBatchModelManager::roundTrip()
{
    BatchModelManager written;
    fillModel(written);
    // Both are taken before reading: the selection must come back unchanged, while none of the old
    // keys may be used again.
    const QString selected = written.getSelectedBatchString();
    const QStringList oldKeys = written.getBatchKeys();
    const QString file = path(QStringLiteral("session.xml"));
    QVERIFY(SerializeBatchModelManager::serializeToXml(file, &written));
    QVERIFY(SerializeBatchModelManager::isValidityXmlFile(file));

    QFile raw(file);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    const QByteArray text = raw.readAll();
    // The element begins with "Bolor" although the member is ColorTemperatureAdjustBatchCoef. The
    // spelling belongs to the file format, and correcting it would change the name that readers
    // look for.
    QVERIFY(text.contains("<SingleBatchData_BolorTemperatureAdjustBatchCoef>"));
    // The areas without rectangles are written with an empty element, not left out. XML has two
    // equal forms for that, and either is accepted.
    QVERIFY(text.contains("<SelectedRectInSB></SelectedRectInSB>") || text.contains("<SelectedRectInSB/>"));
    QVERIFY(!text.contains("SingleBatchData_SendToScanner"));

    BatchModelManager read;
    QVERIFY(SerializeBatchModelManager::deSerializeFromXml(file, &read));
    QCOMPARE(read.getOpreType(), OpreType_Colorimeter);
    QCOMPARE(read.getColorMiterPrecision(), 0.005);
    QCOMPARE(read.getIsAdjustNomal(), false);
    // The selection is kept as read; it names none of the new batches.
    QCOMPARE(read.getSelectedBatchString(), selected);

    const QStringList newKeys = read.getBatchKeys();
    QCOMPARE(newKeys.size(), 2);
    for (const QString &key : newKeys) {
        QVERIFY(!oldKeys.contains(key));
        // The uuid stored in the batch has to be the key it is filed under, or a lookup by the
        // batch's own uuid would miss it.
        QCOMPARE(read.getSingleBatchDataToStr(key)->getUUID(), key);
        QVERIFY(!read.getSingleBatchDataToStr(key)->getUuid().isNull());
    }
    QCOMPARE(describeAll(read), describeAll(written));

    // Saving what was read gives the same file again, apart from the uuids.
    const QString again = path(QStringLiteral("again.xml"));
    QVERIFY(SerializeBatchModelManager::serializeToXml(again, &read));
    BatchModelManager third;
    QVERIFY(SerializeBatchModelManager::deSerializeFromXml(again, &third));
    QCOMPARE(describeAll(third), describeAll(written));
}

// A null model is refused before the file is created, so a failed save leaves no empty file
// behind. Reading, the validity check and the existence check must all say no for a missing file.
void tst_SerializeBatchModelManager::nullModelAndMissingFile()
{
    const QString file = path(QStringLiteral("none.xml"));
    QVERIFY(!SerializeBatchModelManager::serializeToXml(file, nullptr));
    QVERIFY(!QFile::exists(file));
    BatchModelManager model;
    QVERIFY(!SerializeBatchModelManager::deSerializeFromXml(file, &model));
    QVERIFY(!SerializeBatchModelManager::isValidityXmlFile(file));
    QVERIFY(!SerializeBatchModelManager::isFileExist(file));

    // Now a good file stands at the same path, so the last refusal can come from the null target
    // alone.
    BatchModelManager written;
    fillModel(written);
    QVERIFY(SerializeBatchModelManager::serializeToXml(file, &written));
    QVERIFY(SerializeBatchModelManager::isFileExist(file));
    QVERIFY(!SerializeBatchModelManager::deSerializeFromXml(file, nullptr));
}

void tst_SerializeBatchModelManager::failedWriteReportsFalse()
{
    BatchModelManager model;
    fillModel(model);
    // The parent folders do not exist, and saving must report that rather than create them.
    QVERIFY(!SerializeBatchModelManager::serializeToXml(path(QStringLiteral("no/such/folder/s.xml")), &model));
    // A folder in the file's place cannot be replaced by the file.
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("taken.xml")));
    QVERIFY(!SerializeBatchModelManager::serializeToXml(path(QStringLiteral("taken.xml")), &model));
}

// Spells out what counts as a session file: well-formed XML, a root named exactly
// BatchModelManager, the properties present once and at least two batches, the latter two counted
// among the root's direct children.
void tst_SerializeBatchModelManager::validity_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    // Holds the four properties once each, so a row can break a single rule by adding to or
    // cutting from an otherwise good text.
    const QByteArray props = "<OpreType>0</OpreType><SelectedBatch>{00000000-0000-0000-0000-000000000000}</SelectedBatch>"
                             "<ColorMiterPrecision>0.003</ColorMiterPrecision><IsAdjustNomal>true</IsAdjustNomal>";
    const QByteArray batch = "<BatchModelManager_BatchList><BatchIndex>0</BatchIndex></BatchModelManager_BatchList>";
    QTest::newRow("two batches") << "<BatchModelManager>" + props + batch + batch + "</BatchModelManager>" << true;
    // More than two batches, an XML declaration and an unknown element do no harm.
    QTest::newRow("three batches, other elements") << "<?xml version=\"1.0\"?><BatchModelManager><Other/>" + props + batch
            + batch + batch + "</BatchModelManager>" << true;
    QTest::newRow("root in other case") << "<batchModelManager>" + props + batch + batch + "</batchModelManager>" << false;
    QTest::newRow("other root") << "<BatchModel>" + props + batch + batch + "</BatchModel>" << false;
    QTest::newRow("one batch") << "<BatchModelManager>" + props + batch + "</BatchModelManager>" << false;
    QTest::newRow("no batch") << "<BatchModelManager>" + props + "</BatchModelManager>" << false;
    // One OpreType is added to the one already in props, so the root has two of them.
    QTest::newRow("OpreType twice") << "<BatchModelManager><OpreType>1</OpreType>" + props + batch + batch
            + "</BatchModelManager>" << false;
    // A copy is made first because replace() changes the array in place and props is constant.
    QTest::newRow("no IsAdjustNomal") << "<BatchModelManager>" + QByteArray(props).replace("<IsAdjustNomal>true</IsAdjustNomal>", "")
            + batch + batch + "</BatchModelManager>" << false;
    // Properties and batches are complete here, but the batches sit one level too deep to be
    // counted.
    QTest::newRow("batches nested deeper") << "<BatchModelManager>" + props + "<Holder>" + batch + batch
            + "</Holder></BatchModelManager>" << false;
    // The second OpreType is a child of a batch, so the root still has exactly one and the file
    // stays valid.
    QTest::newRow("property below a batch does not count") << "<BatchModelManager>" + props
            + "<BatchModelManager_BatchList><OpreType>1</OpreType></BatchModelManager_BatchList>" + batch
            + "</BatchModelManager>" << true;
    QTest::newRow("not well-formed") << "<BatchModelManager>" + props + batch + batch << false;
    // The length is given because the text starts with a zero byte. Without it the array would end
    // there and the row would repeat the empty one. The nine bytes are the two control bytes, a
    // blank and "binary".
    QTest::newRow("not xml") << QByteArray("\x00\x01 binary", 9) << false;
    QTest::newRow("empty") << QByteArray() << false;
    // Expanding the entity would yield two batches and thus a valid file, so the refusal shows
    // that batches brought in through a document type are not accepted.
    QTest::newRow("document type with entities")
        << "<!DOCTYPE BatchModelManager [<!ENTITY b \"" + batch + "\">]><BatchModelManager>" + props
               + "&b;&b;</BatchModelManager>" << false;
}

void tst_SerializeBatchModelManager::validity()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    writeText(QStringLiteral("v.xml"), text);
    QCOMPARE(SerializeBatchModelManager::isValidityXmlFile(path(QStringLiteral("v.xml"))), valid);
}

// Grows a good file past the size limit and expects both the validity check and the reading to
// refuse it.
void tst_SerializeBatchModelManager::oversizedFileRefused()
{
    BatchModelManager written;
    fillModel(written);
    const QString file = path(QStringLiteral("big.xml"));
    QVERIFY(SerializeBatchModelManager::serializeToXml(file, &written));
    {
        // Blanks after the document keep it well-formed; the size alone refuses it.
        QFile f(file);
        // The enclosing block closes the file, so all the blanks are on disk before the size is
        // looked at.
        QVERIFY(f.open(QIODevice::Append));
        const QByteArray blanks(1024 * 1024, ' ');
        // Adds one mebibyte at a time and stops at the first size above the limit, as a file of
        // exactly kMaxFileSize would not have to be refused.
        while (f.size() <= SerializeBatchModelManager::kMaxFileSize)
            QVERIFY(f.write(blanks) == blanks.size());
    }
    QVERIFY(!SerializeBatchModelManager::isValidityXmlFile(file));
    BatchModelManager read;
    QVERIFY(!SerializeBatchModelManager::deSerializeFromXml(file, &read));
    QVERIFY(read.getBatchKeys().isEmpty());
}

// Each row swaps one piece of the written file for another. The pieces come from fillModel(): 10
// is the first coefficient of batch 0, 98 its last one, and 3 the operation type.
void tst_SerializeBatchModelManager::refusedContentLeavesModel_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<bool>("ok");
    // One above the largest coefficient allowed; the row with 2047 further down shows that the
    // limit itself opens.
    QTest::newRow("coefficient 2048") << QByteArray("<redRCoef>10</redRCoef>") << QByteArray("<redRCoef>2048</redRCoef>") << false;
    QTest::newRow("coefficient -1") << QByteArray("<blueBCoef>98</blueBCoef>") << QByteArray("<blueBCoef>-1</blueBCoef>") << false;
    QTest::newRow("gamut nan") << QByteArray("<RedCx>0.69</RedCx>") << QByteArray("<RedCx>nan</RedCx>") << false;
    QTest::newRow("gamut inf") << QByteArray("<BlueLum>300</BlueLum>") << QByteArray("<BlueLum>inf</BlueLum>") << false;
    // Cutting off the closing tag leaves both batches complete in the text, so a reader that took
    // over batches as they came would already have changed the session by the time it met the
    // error.
    QTest::newRow("truncated") << QByteArray("</BatchModelManager>") << QByteArray("") << false;
    // Values that do not fit their fields: refused, not opened as defaults.
    QTest::newRow("coefficient mistyped") << QByteArray("<redRCoef>10</redRCoef>") << QByteArray("<redRCoef>ten</redRCoef>") << false;
    // This is 2 to the power of 64. Wrapped to 64 bits it would be 0, a permitted coefficient, so
    // an overflow has to be noticed during conversion and not by the range check.
    QTest::newRow("coefficient beyond 64 bits")
        << QByteArray("<redRCoef>10</redRCoef>") << QByteArray("<redRCoef>18446744073709551616</redRCoef>") << false;
    QTest::newRow("gamut coordinate mistyped") << QByteArray("<RedCx>0.69</RedCx>") << QByteArray("<RedCx>abc</RedCx>") << false;
    QTest::newRow("operation type mistyped") << QByteArray("<OpreType>3</OpreType>") << QByteArray("<OpreType>three</OpreType>") << false;
    QTest::newRow("unknown element ignored") << QByteArray("<OpreType>3</OpreType>")
                                             << QByteArray("<OpreType>3</OpreType><Stranger><A>1</A></Stranger>") << true;
    QTest::newRow("coefficient 2047") << QByteArray("<redRCoef>10</redRCoef>") << QByteArray("<redRCoef>2047</redRCoef>") << true;
    // Only the operation types the program knows.
    QTest::newRow("operation type 4") << QByteArray("<OpreType>3</OpreType>") << QByteArray("<OpreType>4</OpreType>") << false;
    QTest::newRow("operation type -1") << QByteArray("<OpreType>3</OpreType>") << QByteArray("<OpreType>-1</OpreType>") << false;
    QTest::newRow("operation type 2147483647")
        << QByteArray("<OpreType>3</OpreType>") << QByteArray("<OpreType>2147483647</OpreType>") << false;
    // 1000 opens while 4 does not, so the check must go by the known values; a simple upper limit
    // would get one of the two wrong.
    QTest::newRow("operation type 1000") << QByteArray("<OpreType>3</OpreType>") << QByteArray("<OpreType>1000</OpreType>") << true;
}

// Writes a good session, makes the row's edit and reads the result into a session that already has
// content. Success replaces that content completely, refusal leaves it alone.
void tst_SerializeBatchModelManager::refusedContentLeavesModel()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(bool, ok);
    BatchModelManager written;
    fillModel(written);
    const QString file = path(QStringLiteral("c.xml"));
    QVERIFY(SerializeBatchModelManager::serializeToXml(file, &written));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray text = f.readAll();
    f.close();
    // Fails when the text to replace is no longer in the file, for instance after a change in
    // fillModel(). Otherwise an edit without effect would look like a file that opens.
    QVERIFY2(text.contains(from), from.constData());
    text.replace(text.indexOf(from), from.size(), to);
    writeText(QStringLiteral("c.xml"), text);

    BatchModelManager session;
    const QUuid kept = QUuid::createUuid();
    session.addSingleBatchData(kept);
    // 0.5 differs from the 0.005 in the file, so a session that was overwritten in part can be
    // told from an untouched one.
    session.setColorMiterPrecision(0.5);
    QCOMPARE(SerializeBatchModelManager::deSerializeFromXml(file, &session), ok);
    if (ok) {
        QCOMPARE(session.getBatchKeys().size(), 2);
        // The batch that was open before is gone: reading replaces the session and does not add to
        // it.
        QVERIFY(!session.getSingleBatchData(kept));
    } else {
        QCOMPARE(session.getBatchKeys(), QList<QString>{kept.toString()});
        QCOMPARE(session.getColorMiterPrecision(), 0.5);
    }
}

// Reading is more lenient than the validity check. This file has one batch and lacks three of the
// four properties, so isValidityXmlFile() would say no, yet it opens, and whatever it leaves out
// keeps the value of a fresh object.
void tst_SerializeBatchModelManager::missingMembersKeepFreshOnes()
{
    writeText(QStringLiteral("m.xml"),
              "<BatchModelManager><OpreType>0</OpreType>"
              "<BatchModelManager_BatchList><BatchIndex>4</BatchIndex><BatchName>A</BatchName>"
              "<SingleBatchData_OriginalCoef><redRCoef>7</redRCoef></SingleBatchData_OriginalCoef>"
              "<SingleBatchData_OriginalCoef><redRCoef>8</redRCoef></SingleBatchData_OriginalCoef>"
              "<SingleBatchData_SendToScanner><redRCoef>9</redRCoef></SingleBatchData_SendToScanner>"
              "<SingleBatchData_ListAreaInfo><SelectedRectInSB>1,2,3|4,5,6,7</SelectedRectInSB></SingleBatchData_ListAreaInfo>"
              "</BatchModelManager_BatchList>"
              "<Holder_Not_Known><BatchModelManager_BatchList/></Holder_Not_Known>"
              "</BatchModelManager>");
    BatchModelManager model;
    QVERIFY(SerializeBatchModelManager::deSerializeFromXml(path(QStringLiteral("m.xml")), &model));
    // The batch inside the unknown holder is not counted, as batches are taken from the root's
    // direct children.
    QCOMPARE(model.getBatchKeys().size(), 1);
    const SingleBatchData *b = model.getBatchList().first();
    QCOMPARE(b->BatchIndex, 4);
    QCOMPARE(b->BatchName, QStringLiteral("A"));
    // The element appears twice, with 7 and then 8, and the first one counts.
    QCOMPARE(b->OriginalCoef->redRCoef, 7);
    // The file has no element for this set, so it exists with its starting value of 0.
    QCOMPARE(b->ResultBatchCoef->redRCoef, 0);
    QCOMPARE(b->getListAreaInfo().size(), 1);
    // A part of fewer than four numbers gives no rectangle.
    QCOMPARE(b->getListAreaInfo().first()->SelectedRectInSB, QList<QRect>{QRect(4, 5, 6, 7)});
    // The area in the file has no region, but the region object must be there all the same, since
    // callers use it without a null check, as areaText() does.
    QVERIFY(b->getListAreaInfo().first()->getScanBoardInfo());
    QVERIFY(b->getListApplyAreaInfo().isEmpty());
    QVERIFY(b->getBatchSData().isEmpty());
    // The entries of the freshly made batch stay (only the manual type makes them in the model).
    QVERIFY(b->getBatchGunCfg().isEmpty());
}


// Each refused row names the field and value that valueRanges() expects in the fault, and most
// limits are tried from both sides. An edit changes the first match in the file, so the old texts
// depend on the numbers of fillModel().
void tst_SerializeBatchModelManager::valueRanges_data()
{
    // Pairs of texts: each first one of the written file replaced by the next.
    QTest::addColumn<QList<QByteArray>>("edits");
    // Empty when the file opens; otherwise the field and value named.
    QTest::addColumn<QString>("refusal");
    // Wraps a single replacement as a list of two. Rows that change more than one value write out
    // the list themselves.
    auto one = [](const char *from, const char *to) { return QList<QByteArray>{from, to}; };
    // Row 5 belongs to the second area of batch 0, so this also shows that areas after the first
    // are checked.
    QTest::newRow("row -5") << one("<Row>5</Row>", "<Row>-5</Row>") << QStringLiteral("Row -5");
    QTest::newRow("column 65536") << one("<Column>6</Column>", "<Column>65536</Column>")
                                  << QStringLiteral("Column 65536");
    // Batch 1 carries this number, while batch 0 is sound. The refusal must still keep the sound
    // batch out of the session.
    QTest::newRow("batch number 2147483647") << one("<BatchIndex>1</BatchIndex>", "<BatchIndex>2147483647</BatchIndex>")
                                             << QStringLiteral("BatchIndex 2147483647");
    QTest::newRow("batch number -1") << one("<BatchIndex>1</BatchIndex>", "<BatchIndex>-1</BatchIndex>")
                                     << QStringLiteral("BatchIndex -1");
    // Two values are wrong and the fault names the width, so a refusal reports a single field and
    // the width is checked ahead of the height.
    QTest::newRow("width 0 with height -32")
        << QList<QByteArray>{"<Width>64</Width>", "<Width>0</Width>", "<Height>32</Height>", "<Height>-32</Height>"}
        << QStringLiteral("Width 0");
    // Held in 16 bits, -32 would be a height of 65504.
    QTest::newRow("height -32") << one("<Height>32</Height>", "<Height>-32</Height>") << QStringLiteral("Height -32");
    // X is 64 in the first area of batch 1. Held in 16 bits, 65536 would turn into 0, which looks
    // like a good place.
    QTest::newRow("x past 16 bits") << one("<X>64</X>", "<X>65536</X>") << QStringLiteral("X 65536");
    // One past what a byte holds; cut to eight bits it would be port 0. The last row has the
    // matching upper end, 255, for the sending card.
    QTest::newRow("port past a byte") << one("<PortIndex>1</PortIndex>", "<PortIndex>256</PortIndex>")
                                      << QStringLiteral("PortIndex 256");
    QTest::newRow("precision -1") << one("<ColorMiterPrecision>0.005</ColorMiterPrecision>",
                                         "<ColorMiterPrecision>-1</ColorMiterPrecision>")
                                  << QStringLiteral("ColorMiterPrecision -1");
    // Comparisons with nan are false, so a check that asks whether the value is below the minimum
    // or above the maximum would let it pass.
    QTest::newRow("precision nan") << one("<ColorMiterPrecision>0.005</ColorMiterPrecision>",
                                          "<ColorMiterPrecision>nan</ColorMiterPrecision>")
                                   << QStringLiteral("ColorMiterPrecision nan");
    // A measured value no colorimeter gives: it would reach the computation
    // of the coefficients written to the cards.
    QTest::newRow("measured x -0.6875") << one("<Cx>0.6875</Cx>", "<Cx>-0.6875</Cx>")
                                        << QStringLiteral("Cx -0.6875");
    QTest::newRow("measured luminance nan") << one("<Lum>100.5</Lum>", "<Lum>nan</Lum>") << QStringLiteral("Lum nan");
    QTest::newRow("measured luminance -inf") << one("<Lum>100.5</Lum>", "<Lum>-inf</Lum>")
                                             << QStringLiteral("Lum -inf");
    QTest::newRow("measured y inf") << one("<Cy>0.3</Cy>", "<Cy>inf</Cy>") << QStringLiteral("Cy inf");
    // A chromaticity lies in the diagram: x and y at most 1, x + y too.
    QTest::newRow("measured x 5 and y 0") << QList<QByteArray>{"<Cx>0.6875</Cx>", "<Cx>5</Cx>", "<Cy>0.3</Cy>", "<Cy>0</Cy>"}
                                          << QStringLiteral("Cx 5");
    QTest::newRow("measured x 1.0001") << one("<Cx>0.6875</Cx>", "<Cx>1.0001</Cx>") << QStringLiteral("Cx 1.0001");
    QTest::newRow("measured y 1.5") << one("<Cy>0.3</Cy>", "<Cy>1.5</Cy>") << QStringLiteral("Cy 1.5");
    // 0.7 and 0.3 add up to 1, the edge of the diagram, which still opens.
    QTest::newRow("measured x + y 1") << one("<Cx>0.6875</Cx>", "<Cx>0.7</Cx>") << QString();
    // Each coordinate is fine by itself and only 0.71 + 0.3 = 1.01 is not, so the fault names both
    // fields and gives the sum.
    QTest::newRow("measured x + y past 1") << one("<Cx>0.6875</Cx>", "<Cx>0.71</Cx>")
                                           << QStringLiteral("Cx + Cy 1.01");
    // Red, green or blue.
    QTest::newRow("colour 99") << one("<GMPColor>0</GMPColor>", "<GMPColor>99</GMPColor>")
                               << QStringLiteral("GMPColor 99");
    QTest::newRow("colour -1") << one("<GMPColor>0</GMPColor>", "<GMPColor>-1</GMPColor>")
                               << QStringLiteral("GMPColor -1");
    // The first number past the three colours; the next row shows that 2 is still one of them.
    QTest::newRow("colour 3") << one("<GMPColor>0</GMPColor>", "<GMPColor>3</GMPColor>") << QStringLiteral("GMPColor 3");
    QTest::newRow("colour 2") << one("<GMPColor>0</GMPColor>", "<GMPColor>2</GMPColor>") << QString();
    // A sample area's selection lies on a card, its screen is one of the
    // project's, the whole screen's size is a count of pixels or -1.
    QTest::newRow("selection width 0") << one("<SelectWidth>64</SelectWidth>", "<SelectWidth>0</SelectWidth>")
                                       << QStringLiteral("SelectWidth 0");
    QTest::newRow("selection width -64") << one("<SelectWidth>64</SelectWidth>", "<SelectWidth>-64</SelectWidth>")
                                         << QStringLiteral("SelectWidth -64");
    QTest::newRow("selection width 99999999")
        << one("<SelectWidth>64</SelectWidth>", "<SelectWidth>99999999</SelectWidth>")
        << QStringLiteral("SelectWidth 99999999");
    QTest::newRow("selection width 65536") << one("<SelectWidth>64</SelectWidth>", "<SelectWidth>65536</SelectWidth>")
                                           << QStringLiteral("SelectWidth 65536");
    QTest::newRow("selection 65535 by 1")
        << QList<QByteArray>{"<SelectWidth>64</SelectWidth>", "<SelectWidth>65535</SelectWidth>",
                             "<SelectHeight>32</SelectHeight>", "<SelectHeight>1</SelectHeight>"}
        << QString();
    QTest::newRow("selection height -1") << one("<SelectHeight>32</SelectHeight>", "<SelectHeight>-1</SelectHeight>")
                                         << QStringLiteral("SelectHeight -1");
    QTest::newRow("selection height 0") << one("<SelectHeight>32</SelectHeight>", "<SelectHeight>0</SelectHeight>")
                                        << QStringLiteral("SelectHeight 0");
    QTest::newRow("selection left -5") << one("<StartX>3</StartX>", "<StartX>-5</StartX>") << QStringLiteral("StartX -5");
    // For a start position -1 is just another negative number. It has no special meaning here,
    // unlike in the whole screen's size below.
    QTest::newRow("selection left -1") << one("<StartX>3</StartX>", "<StartX>-1</StartX>") << QStringLiteral("StartX -1");
    QTest::newRow("selection top 65536") << one("<StartY>4</StartY>", "<StartY>65536</StartY>")
                                         << QStringLiteral("StartY 65536");
    // Both ends of the range in one file: a position may be 0, whereas a selection width or height
    // may not.
    QTest::newRow("selection at 0 and 65535")
        << QList<QByteArray>{"<StartX>3</StartX>", "<StartX>0</StartX>", "<StartY>4</StartY>", "<StartY>65535</StartY>"}
        << QString();
    QTest::newRow("screen -1") << one("<ScreenIndex>0</ScreenIndex>", "<ScreenIndex>-1</ScreenIndex>")
                               << QStringLiteral("ScreenIndex -1");
    // The file can be judged by range alone, so 99999 is refused but 65535 opens, whether or not a
    // project has that many screens.
    QTest::newRow("screen 99999") << one("<ScreenIndex>0</ScreenIndex>", "<ScreenIndex>99999</ScreenIndex>")
                                  << QStringLiteral("ScreenIndex 99999");
    QTest::newRow("screen 65536") << one("<ScreenIndex>0</ScreenIndex>", "<ScreenIndex>65536</ScreenIndex>")
                                  << QStringLiteral("ScreenIndex 65536");
    QTest::newRow("screen 65535") << one("<ScreenIndex>0</ScreenIndex>", "<ScreenIndex>65535</ScreenIndex>")
                                  << QString();
    // The size is stored as one text with two numbers. The fault gives just the number that is
    // wrong, not the whole text.
    QTest::newRow("screen size (-640,480)")
        << one("<AllScreenSize>(640,480)</AllScreenSize>", "<AllScreenSize>(-640,480)</AllScreenSize>")
        << QStringLiteral("AllScreenSize -640");
    // -1 stands for a size that is not known, so the first refused number below zero is -2.
    QTest::newRow("screen size (640,-2)")
        << one("<AllScreenSize>(640,480)</AllScreenSize>", "<AllScreenSize>(640,-2)</AllScreenSize>")
        << QStringLiteral("AllScreenSize -2");
    QTest::newRow("screen size (65536,480)")
        << one("<AllScreenSize>(640,480)</AllScreenSize>", "<AllScreenSize>(65536,480)</AllScreenSize>")
        << QStringLiteral("AllScreenSize 65536");
    QTest::newRow("screen size not known")
        << one("<AllScreenSize>(640,480)</AllScreenSize>", "<AllScreenSize>(-1,-1)</AllScreenSize>") << QString();
    QTest::newRow("screen size (65535,65535)")
        << one("<AllScreenSize>(640,480)</AllScreenSize>", "<AllScreenSize>(65535,65535)</AllScreenSize>")
        << QString();
    // A batch's gamut: the same three kinds of measurement.
    QTest::newRow("gamut red x 5") << one("<RedCx>0.69</RedCx>", "<RedCx>5</RedCx>") << QStringLiteral("RedCx 5");
    QTest::newRow("gamut red x -0.1") << one("<RedCx>0.69</RedCx>", "<RedCx>-0.1</RedCx>")
                                      << QStringLiteral("RedCx -0.1");
    // With red y at 0.3 the sum is exactly 1.
    QTest::newRow("gamut red x 0.7") << one("<RedCx>0.69</RedCx>", "<RedCx>0.7</RedCx>") << QString();
    // Rounded to four decimals each, x + y may pass 1 by 0.0001.
    QTest::newRow("gamut red x + y 1.0001") << one("<RedCx>0.69</RedCx>", "<RedCx>0.7001</RedCx>") << QString();
    // One step of 0.0001 beyond the tolerance. The difference between this row and the one before
    // is the whole margin, so a looser or stricter comparison fails one of them.
    QTest::newRow("gamut red x + y 1.0002") << one("<RedCx>0.69</RedCx>", "<RedCx>0.7002</RedCx>")
                                            << QStringLiteral("RedCx + RedCy 1.0002");
    QTest::newRow("gamut red x + y past 1") << one("<RedCx>0.69</RedCx>", "<RedCx>0.71</RedCx>")
                                            << QStringLiteral("RedCx + RedCy 1.01");
    // The corner of the diagram: x at its upper end and y at its lower end, with a sum of 1.
    QTest::newRow("gamut blue x 1 and y 0")
        << QList<QByteArray>{"<BlueCx>0.13</BlueCx>", "<BlueCx>1</BlueCx>", "<BlueCy>0.08</BlueCy>", "<BlueCy>0</BlueCy>"}
        << QString();
    QTest::newRow("gamut blue y 1.0001") << one("<BlueCy>0.08</BlueCy>", "<BlueCy>1.0001</BlueCy>")
                                         << QStringLiteral("BlueCy 1.0001");
    QTest::newRow("gamut red luminance -5") << one("<RedLum>900.25</RedLum>", "<RedLum>-5</RedLum>")
                                            << QStringLiteral("RedLum -5");
    // A double can hold this but a float cannot, where it would become infinite. The file says
    // 1e39 and the fault 1e+39, because the fault shows the number as converted and not the text
    // as written.
    QTest::newRow("gamut red luminance 1e39") << one("<RedLum>900.25</RedLum>", "<RedLum>1e39</RedLum>")
                                              << QStringLiteral("RedLum 1e+39");
    QTest::newRow("gamut red luminance 0") << one("<RedLum>900.25</RedLum>", "<RedLum>0</RedLum>") << QString();
    // This is the largest finite float, so the limit for luminance is included in the range.
    QTest::newRow("gamut green luminance at the top of single precision")
        << one("<GreenLum>1800</GreenLum>", "<GreenLum>3.4028234663852886e+38</GreenLum>") << QString();
    QTest::newRow("precision 1") << one("<ColorMiterPrecision>0.005</ColorMiterPrecision>",
                                        "<ColorMiterPrecision>1</ColorMiterPrecision>")
                                 << QString();
    QTest::newRow("batch number 65535") << one("<BatchIndex>1</BatchIndex>", "<BatchIndex>65535</BatchIndex>")
                                        << QString();
    QTest::newRow("size 65535 by 1")
        << QList<QByteArray>{"<Width>64</Width>", "<Width>65535</Width>", "<Height>32</Height>", "<Height>1</Height>"}
        << QString();
    // The lower end for a row and the upper end for a sending card, which must fit in a byte.
    QTest::newRow("row 0 and sending card 255")
        << QList<QByteArray>{"<Row>5</Row>", "<Row>0</Row>", "<SenderIndex>2</SenderIndex>",
                             "<SenderIndex>255</SenderIndex>"}
        << QString();
}

// A session whose batch has a place, size or number no screen has is
// refused with the field and the value, and the open session stays; the
// ends of each range open.
void tst_SerializeBatchModelManager::valueRanges()
{
    QFETCH(QList<QByteArray>, edits);
    QFETCH(QString, refusal);
    BatchModelManager written;
    fillModel(written);
    const QString file = path(QStringLiteral("r.xml"));
    QVERIFY(SerializeBatchModelManager::serializeToXml(file, &written));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray text = f.readAll();
    f.close();
    // Takes the edits two at a time, old text then new, and skips a leftover without a partner.
    // Each search starts from the beginning of the text as already edited, so a later pair also
    // sees what an earlier one put in.
    for (int i = 0; i + 1 < edits.size(); i += 2) {
        const int at = text.indexOf(edits.at(i));
        // A row whose old text has vanished from the file fails here by name instead of testing an
        // unchanged file.
        QVERIFY2(at >= 0, edits.at(i).constData());
        text.replace(at, edits.at(i).size(), edits.at(i + 1));
    }
    writeText(QStringLiteral("r.xml"), text);

    BatchModelManager session;
    const QUuid kept = QUuid::createUuid();
    session.addSingleBatchData(kept);
    session.setColorMiterPrecision(0.5);
    SerializeBatchModelManager::ValueFault fault;
    // The expected warning has to be announced before the call, and Qt Test fails the row if it
    // does not come, so this also checks the log text. The refusal is escaped because values such
    // as 1e+39 or "Cx + Cy 1.01" contain characters with a meaning in a pattern.
    if (!refusal.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("batch session .*r\\.xml refused: ")
                                                              + QRegularExpression::escape(refusal) + " lies outside"));
    QCOMPARE(SerializeBatchModelManager::deSerializeFromXml(file, &session, &fault), refusal.isEmpty());
    if (refusal.isEmpty()) {
        QCOMPARE(session.getBatchKeys().size(), 2);
        // After a success the fault stays empty, so a caller can tell from it whether a value was
        // the reason for a refusal.
        QVERIFY(fault.field.isEmpty());
        // The session now holds the batches of the file, so the checks below, which expect the old
        // content, do not apply.
        return;
    }
    // Joined with a blank, field and value give the same text the row holds and the warning
    // contains.
    QCOMPARE(fault.field + QLatin1Char(' ') + fault.value, refusal);
    QCOMPARE(session.getBatchKeys(), QList<QString>{kept.toString()});
    QCOMPARE(session.getColorMiterPrecision(), 0.5);
}

QTEST_GUILESS_MAIN(tst_SerializeBatchModelManager)
#include "tst_serializebatchmodelmanager.moc"
