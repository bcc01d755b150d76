/*
 * Exercises a cabinet button and the cabinet record it carries. The record is encoded to bytes,
 * wrapped in mime data and decoded again, with damaged input refused as an empty optional. The
 * button is driven with synthetic mouse events: a press may announce the record, a long enough
 * move starts a drag, and a release reports the chosen cabinet. Which of these happen depends on
 * the button type and on the flag set by setIsDrawCabinetCount(). Drags end in
 * RecordingCabinetButton, which keeps their content for inspection.
 */
#include "cabinetbutton.h"
#include "structcabinet.h"

#include <QDataStream>
#include <QDrag>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

// Records the drags instead of running a drag loop.
class RecordingCabinetButton : public CabinetButton
{
public:
    using CabinetButton::CabinetButton;
    QList<QMimeData *> drags;
    QList<QPoint> hotSpots;

protected:
    // Replaces the blocking drag loop, which would wait for a real mouse. Drags started by the
    // button must pass through this virtual call to be seen by the tests.
    Qt::DropAction execDrag(QDrag *drag) override
    {
        // A QDrag owns its mime data, so keeping its pointer would leave it dangling once the drag
        // is deleted. The copy has no parent; the tests free it with qDeleteAll().
        auto *copy = new QMimeData;
        for (const QString &f : drag->mimeData()->formats())
            copy->setData(f, drag->mimeData()->data(f));
        drags.append(copy);
        hotSpots.append(drag->hotSpot());
        // Answers as if a target had accepted the drop.
        return Qt::MoveAction;
    }
};

// Gives the fields values that a faulty encoding would damage: text outside ASCII, a null string,
// a negative number and both ends of the int range.
static StructCabinet sampleCabinet()
{
    StructCabinet c;
    c.width = 128;
    c.height = 64;
    c.count = 12;
    c.deviceName = QStringLiteral("发送卡 A");
    c.commPortName = QStringLiteral("USB.Port.3.Hub.1");
    c.modelId = 29442;
    c.deviceId = 254;
    c.portId = 3;
    c.extraValue1 = -7;
    c.extraValue2 = 2147483647;
    c.extraText1 = QStringLiteral("x");
    c.extraText2 = QString();
    c.online = 1;
    // The lowest int is written as a subtraction because 2147483648 on its own is not an int
    // literal.
    c.extraValue3 = -2147483647 - 1;
    c.weight = 5.05f;
    c.power = 450;
    c.voltage = 220;
    c.uiSize = 500.0f;
    c.uiHsize = 250.5f;
    c.pointSpace = 2.5f;
    return c;
}

// Sends a move with the left button held, delivered before the function returns. The button
// argument is NoButton, as a move has no button of its own; the held one goes in the buttons
// state.
static void mouseMove(QWidget *w, const QPoint &pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
}

class tst_CabinetButton : public QObject
{
    Q_OBJECT

private slots:
    void recordRoundTrip()
    {
        const StructCabinet c = sampleCabinet();
        // Decoding returns an optional, so has_value() is checked before the record is used.
        const auto back = StructCabinet::decode(c.encode());
        QVERIFY(back.has_value());
        QVERIFY(*back == c);
        QCOMPARE(back->deviceName, c.deviceName);
        QCOMPARE(back->weight, 5.05f);

        // The mime data comes without a parent, so the test has to delete it.
        QScopedPointer<QMimeData> mime(c.toMimeData());
        QCOMPARE(mime->formats(), QStringList{QStringLiteral("CabinetInfo")});
        const auto fromMime = StructCabinet::fromMimeData(mime.data());
        QVERIFY(fromMime.has_value());
        QVERIFY(*fromMime == c);
    }

    void everyTruncationRefused()
    {
        const QByteArray bytes = sampleCabinet().encode();
        // Tries each prefix from 0 bytes up to one byte short of the full record. A cut anywhere,
        // even inside the last field, must be noticed instead of leaving fields at their defaults.
        for (int n = 0; n < bytes.size(); ++n)
            QVERIFY2(!StructCabinet::decode(bytes.left(n)).has_value(), qPrintable(QString::number(n)));
    }

    void foreignPayloadRefused_data()
    {
        QTest::addColumn<QByteArray>("payload");
        const QByteArray good = sampleCabinet().encode();
        QByteArray badMagic = good;
        // An exclusive or with a non-zero value is certain to change the byte. The first four
        // bytes are the magic number and the version begins at index 4, so each of these two
        // payloads breaks one check and leaves the other intact.
        badMagic[0] = char(badMagic[0] ^ 0x5a);
        QByteArray badVersion = good;
        badVersion[4] = char(badVersion[4] + 1);
        // What a raw memory copy of the record would look like.
        QByteArray raw(sizeof(StructCabinet), '\x01');
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("wrong-magic") << badMagic;
        QTest::newRow("wrong-version") << badVersion;
        // A complete record followed by one more byte is refused too: decoding has to use up the
        // whole input.
        QTest::newRow("trailing-bytes") << (good + QByteArray(1, '\0'));
        QTest::newRow("raw-memory") << raw;
        QTest::newRow("oversize") << (good + QByteArray(70000, 'x'));
    }
    void foreignPayloadRefused()
    {
        QFETCH(QByteArray, payload);
        // Refusal is not silent, not even for empty input: the test fails if the warning doesn't
        // appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cabinet record refused")));
        QVERIFY(!StructCabinet::decode(payload).has_value());
    }

    void mimeWithoutFormatRefused()
    {
        QMimeData mime;
        // Text alone is not a cabinet, even if it looks like a number. A null pointer gets the
        // same answer and is not dereferenced.
        mime.setText(QStringLiteral("12"));
        QVERIFY(!StructCabinet::fromMimeData(&mime).has_value());
        QVERIFY(!StructCabinet::fromMimeData(nullptr).has_value());
    }

    void sizeClamped()
    {
        CabinetButton typeButton(nullptr, CabinetButton::CabinetTypeButton);
        typeButton.setCabinetName(QStringLiteral("P2.5"));
        // Sizes are limited to 1 .. 65536, so 0 becomes 1 and 70000 becomes 65536. The tooltip
        // shows the numbers as they were passed in, not the limited ones.
        typeButton.setCabinetSize(0, 70000);
        QCOMPARE(typeButton.cabinetWidth(), 1);
        QCOMPARE(typeButton.cabinetHeight(), 65536);
        QCOMPARE(typeButton.toolTip(), QStringLiteral("P2.5_0x70000"));

        CabinetButton row(nullptr, CabinetButton::RowCabinet);
        row.setCabinetSize(-3, 100);
        QCOMPARE(row.cabinetWidth(), 1);
        // A row button sets no tooltip for its size.
        QCOMPARE(row.toolTip(), QString());
    }

    void countEnables()
    {
        CabinetButton b(nullptr, CabinetButton::RowCabinet);
        b.setCabinetCount(3);
        QVERIFY(b.isEnabled());
        b.setCabinetCount(0);
        QVERIFY(!b.isEnabled());
        // A negative count is stored as 0 and leaves the button disabled.
        b.setCabinetCount(-1);
        QCOMPARE(b.cabinetCount(), 0);
        QVERIFY(!b.isEnabled());
        StructCabinet c = sampleCabinet();
        b.setCabnetInfo(c);
        QCOMPARE(b.cabinetCount(), 12);
        QVERIFY(!b.isEnabled());  // the record does not touch the enabled state
        // A negative count inside a record is ignored, so the 12 from the previous record stays.
        // This differs from setCabinetCount(), which turns it into 0.
        c.count = -1;
        b.setCabnetInfo(c);
        QCOMPARE(b.cabinetCount(), 12);
    }

    void preview_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QSize>("button");
        QTest::addColumn<QSize>("cabinet");
        QTest::addColumn<QRect>("expected");
        // The longer side becomes 34 pixels, half of 69 rounded down, and the other follows the 2
        // to 1 proportion: 17. The next row swaps width and height and gets 17 x 34.
        QTest::newRow("row-100x50") << 0 << QSize(69, 69) << QSize(100, 50) << QRect(17, 15, 34, 17);
        QTest::newRow("row-50x100") << 0 << QSize(69, 69) << QSize(50, 100) << QRect(25, 7, 17, 34);
        // Scale 1.9: larger than the button, clipped when drawn.
        QTest::newRow("row-1920x1080") << 0 << QSize(69, 69) << QSize(1920, 1080) << QRect(-12, -1, 93, 52);
        // The preview is centred across the button: (80 - 68) / 2 = 6.
        QTest::newRow("type-512") << 1 << QSize(80, 80) << QSize(512, 512) << QRect(6, 0, 68, 68);
    }
    void preview()
    {
        QFETCH(int, type);
        QFETCH(QSize, button);
        QFETCH(QSize, cabinet);
        QFETCH(QRect, expected);
        // The numbers in the data rows are enumerator values: 0 is a row button and 1 a type
        // button, so reordering the enum would break these rows.
        CabinetButton b(nullptr, CabinetButton::ButtonType(type));
        QVERIFY(b.previewRect().isNull());  // no size yet: nothing to draw
        b.setFixedSize(button);
        b.setCabinetSize(cabinet.width(), cabinet.height());
        QCOMPARE(b.previewRect(), expected);
        // Grabbing runs the paint code without showing the button, including the case where the
        // preview is larger than the button.
        QVERIFY(!b.grab().isNull());
    }

    void styleSheets()
    {
        CabinetButton b(nullptr, CabinetButton::RowCabinet);
        QCOMPARE(b.styleSheet(),
                 QStringLiteral("QToolButton{background:#2c2e34;color:#000000;font-family:\"Noto Sans CJK SC\", \"DejaVu Sans\", sans-serif;border:0px;}"
                                "QToolButton:Hover{background:#657c98;color:#dadada; border:1px solid #4382ce;}"
                                "QToolButton:Pressed{background:#4291f0;color:#dadada; border:1px solid #0767aa;}"
                                "QToolButton:disabled{background:#2c2e34;color:#000000;font-family:\"Noto Sans CJK SC\", \"DejaVu Sans\", sans-serif;border:0px;}"
                                "QToolTip{background-color:rgb(54,56,63);color:rgb(226,226,226);font-family: \"Noto Sans CJK SC\", \"DejaVu Sans\", sans-serif;"
                                "border:1px solid rgb(30,30,34);}"));
        // The width of the hover border is part of the sheet text, so the setter has to rebuild
        // the sheet.
        b.setCanbinetHoverBorder(3);
        QVERIFY(b.styleSheet().contains(QLatin1String("; border:3px solid #4382ce;")));

        CabinetButton add(nullptr, CabinetButton::AddCabinet);
        QVERIFY(add.styleSheet().startsWith(QLatin1String(
            "QToolButton{background:#303238;border-image: url(:/Resource/Images/globalResource/addBtn/box-add_normalDouble.png);")));
        // The colour is written with its alpha first: alpha 4, red 1, green 2 and blue 3 become
        // #04010203.
        add.setCabinetAddDisabledBgColor(QColor(1, 2, 3, 4));
        QVERIFY(add.styleSheet().contains(QLatin1String("QToolButton:disabled{background:#04010203;")));

        CabinetButton plain(nullptr, CabinetButton::PlainButton);
        // A plain button gets no sheet of its own and keeps the look of its surroundings.
        QCOMPARE(plain.styleSheet(), QString());
    }

    void rowButtonSignals()
    {
        RecordingCabinetButton b(nullptr, CabinetButton::RowCabinet);
        b.setFixedSize(69, 69);
        b.setCabinetSize(100, 50);
        // With this flag a press announces the record and a release reports it as taken. Without
        // it, a release reports the cabinet type instead, as rowWithoutCountFlag() shows.
        b.setIsDrawCabinetCount(true);
        b.setCabinetCount(4);
        b.setCabnetInfo(sampleCabinet());
        // Set after the record, so that the button's weight differs from the 5.05 in the record
        // and the two signals can be told apart.
        b.setCabinetweight(9.5f);
        QSignalSpy changed(&b, &CabinetButton::signal_notifyChangedPortInfo);
        QSignalSpy taken(&b, &CabinetButton::signal_notifyAddBeenTakenCabinetModel);
        QSignalSpy typeChosen(&b, &CabinetButton::notifyAddCabineModel);

        QTest::mousePress(&b, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(changed.count(), 1);
        // The press sends the record as it was stored, with its own weight and power.
        QVERIFY(changed.at(0).at(0).value<StructCabinet>() == sampleCabinet());
        QTest::mouseRelease(&b, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(taken.count(), 1);
        QCOMPARE(typeChosen.count(), 0);
        const auto record = taken.at(0).at(0).value<StructCabinet>();
        // The release sends the record with the button's current values put in: weight 9.5, and
        // power 10 instead of the 450 in the record. Fields such as the device name pass through
        // unchanged.
        QCOMPARE(record.weight, 9.5f);
        QCOMPARE(record.power, 10);
        QCOMPARE(record.deviceName, sampleCabinet().deviceName);
    }

    void dragStartsAtButtonWidth()
    {
        RecordingCabinetButton b(nullptr, CabinetButton::RowCabinet);
        b.setFixedSize(69, 69);
        b.setCabinetSize(100, 50);
        b.setIsDrawCabinetCount(true);
        b.setCabinetCount(4);
        b.setCabnetInfo(sampleCabinet());
        // The press position is the start from which the drag distance is measured.
        QTest::mousePress(&b, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        // The distance is the sum of both offsets, not a straight line: 40 + 28 = 68, and the
        // button is 69 wide.
        mouseMove(&b, QPoint(10 + 40, 10 + 28));  // 68: below the width
        QCOMPARE(b.drags.size(), 0);
        mouseMove(&b, QPoint(10 + 40, 10 + 29));  // 69: the first that starts one
        QCOMPARE(b.drags.size(), 1);
        QCOMPARE(b.hotSpots.at(0), QPoint(15, 15));
        // The carried bytes must decode to the same record, which ties the drag to the encoding
        // tested above.
        const auto carried = StructCabinet::fromMimeData(b.drags.at(0));
        QVERIFY(carried.has_value());
        QVERIFY(*carried == sampleCabinet());
        // Only the normal block remains until the next enter event.
        QVERIFY(b.styleSheet().endsWith(QLatin1String("border:0px;}")));
        // The hover rules come back with the next enter event, so a button that was dragged reacts
        // to the mouse again.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(&b, &enter);
        QVERIFY(b.styleSheet().contains(QLatin1String("QToolButton:Hover")));
        qDeleteAll(b.drags);
    }

    void rowWithoutCountFlag()
    {
        RecordingCabinetButton b(nullptr, CabinetButton::RowCabinet);
        b.setFixedSize(69, 69);
        b.setCabinetSize(100, 50);
        b.setCabinetCount(2);
        b.setMakerName(QStringLiteral("maker"));
        b.setCabinetName(QStringLiteral("cab"));
        QSignalSpy changed(&b, &CabinetButton::signal_notifyChangedPortInfo);
        QSignalSpy typeChosen(&b, &CabinetButton::notifyAddCabineModel);
        QTest::mousePress(&b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // The distance is 63 + 63 = 126, far more than the width of 69, so it is the missing flag
        // that prevents the drag.
        mouseMove(&b, QPoint(68, 68));
        QTest::mouseRelease(&b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(b.drags.size(), 0);
        QCOMPARE(typeChosen.count(), 1);
        QCOMPARE(typeChosen.at(0).at(0).toSize(), QSize(100, 50));
        QCOMPARE(typeChosen.at(0).at(1).toString(), QStringLiteral("maker"));
        QCOMPARE(typeChosen.at(0).at(2).toString(), QStringLiteral("cab"));
        // Power and voltage were never set here, so these are the button's defaults, 10 and 220.
        QCOMPARE(typeChosen.at(0).at(6).toInt(), 10);
        QCOMPARE(typeChosen.at(0).at(7).toInt(), 220);
    }

    void plainAndAddButtonsEmitNothing_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("add") << 2;
        QTest::newRow("plain") << 3;
    }
    void plainAndAddButtonsEmitNothing()
    {
        QFETCH(int, type);
        RecordingCabinetButton b(nullptr, CabinetButton::ButtonType(type));
        b.setFixedSize(40, 30);
        // The flag is switched on so that it is the button type, not the flag, that keeps these
        // buttons silent.
        b.setIsDrawCabinetCount(true);
        QSignalSpy a(&b, &CabinetButton::signal_notifyChangedPortInfo);
        QSignalSpy t(&b, &CabinetButton::signal_notifyAddBeenTakenCabinetModel);
        QSignalSpy m(&b, &CabinetButton::notifyAddCabineModel);
        QTest::mouseClick(&b, Qt::LeftButton);
        QCOMPARE(a.count() + t.count() + m.count(), 0);
        // These types leave the mouse cursor alone.
        QVERIFY(!b.testAttribute(Qt::WA_SetCursor));
    }

    void pluginDrag()
    {
        RecordingCabinetButton b(nullptr, CabinetButton::PlainButton);
        b.setFixedSize(40, 30);
        // This mode lets a plain button start a drag that carries text instead of a cabinet
        // record.
        b.setBIsTovel(true);
        b.setTovelText(QStringLiteral("7"));
        b.setBTovelDrag(true);
        QTest::mousePress(&b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // Types without a recorded press measure from (0, 0).
        mouseMove(&b, QPoint(20, 19));
        // The drag flag is already cleared although 20 + 19 = 39 is still below the width of 40
        // and no drag has begun. The next move starts one all the same.
        QVERIFY(!b.getBTovelDrag());
        QCOMPARE(b.drags.size(), 0);
        // From (0, 0) the distance is 20 + 20 = 40, which is enough. Measured from the press at
        // (5, 5) it would be 30 and nothing would start.
        mouseMove(&b, QPoint(20, 20));
        QCOMPARE(b.drags.size(), 1);
        QCOMPARE(b.drags.at(0)->text(), QStringLiteral("7"));
        qDeleteAll(b.drags);
    }
};

QTEST_MAIN(tst_CabinetButton)
#include "tst_cabinetbutton.moc"
