/*
 * Checks the small widgets the device diagram is built from: the video source table, a numbered
 * port, a linked pair of ports and the note label. Table-driven tests take their rows from a
 * matching _data function. The picture resources are registered first, because the table test
 * loads the images from resource paths. Hovering and clicking are mostly simulated by calling the
 * slots directly, and signal spies count what the widgets report back.
 */
#include "monitorviewresources.h"
#include "notegrouplabel.h"
#include "portlinkwidgets.h"
#include "videosourcetable.h"

#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

class TestDeviceDiagramWidgets : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { MonitorViewResources::init(); }
    void videoSourceTable_data();
    void videoSourceTable();
    void videoSourceTableShape();
    void portNumberSide_data();
    void portNumberSide();
    void portHoverMarkers();
    void pairNumbersAndPictures();
    void pairLinkLineStates();
    void noteGroupLabel();
};

void TestDeviceDiagramWidgets::videoSourceTable_data()
{
    // The number is cast to enumVideoSource and used as the map key, so a row can also name a
    // value that has no entry.
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name"); // empty: no entry
    QTest::addColumn<QString>("noSignalImage");

    QTest::newRow("VGA") << 0 << "VGA" << ":/resource/image/source/VGA_noSignal.png";
    QTest::newRow("HDMI2.0 1") << 33 << "HDMI2.01" << ":/resource/image/source/HDMI_noSignal.png";
    QTest::newRow("DP1.2 4") << 52 << "DP1.24" << ":/resource/image/source/DP_noSignal.png";
    QTest::newRow("DualDVI uses DVI") << 80 << "DualDVI" << ":/resource/image/source/DVI_noSignal.png";
    QTest::newRow("CVBS2 uses SDI") << 114 << "CVBS2" << ":/resource/image/source/SDI_noSignal.png";
    QTest::newRow("USB names") << 177 << "USB1" << ":/resource/image/source/USB-BBBNoSignal.png";
    QTest::newRow("HDBaseT4") << 196 << "HDBaseT4" << ":/resource/image/source/HDBaseT_noSignal.png";
    // QMap::value returns an empty list for a missing key, which is what the rows with an empty
    // name expect.
    QTest::newRow("between kinds") << 5 << "" << "";
    QTest::newRow("between kinds 2") << 31 << "" << "";
    QTest::newRow("none") << 255 << "" << "";
}

void TestDeviceDiagramWidgets::videoSourceTable()
{
    QFETCH(int, value);
    QFETCH(QString, name);
    QFETCH(QString, noSignalImage);
    const QMap<enumVideoSource, QStringList> map = createSourceMap();
    const QStringList entry = map.value(enumVideoSource(value));
    if (name.isEmpty()) {
        QVERIFY(entry.isEmpty());
        return;
    }
    // The size comes first because QCOMPARE leaves the function on failure, so at() is not reached
    // with a list that is too short.
    QCOMPARE(entry.size(), 6);
    QCOMPARE(entry.at(VideoSourceName), name);
    QCOMPARE(entry.at(VideoSourceNoSignalImage), noSignalImage);
}

void TestDeviceDiagramWidgets::videoSourceTableShape()
{
    const QMap<enumVideoSource, QStringList> map = createSourceMap();
    // Adding or removing a source changes this number, and also the same count in
    // tst_devicewidget.cpp.
    QCOMPARE(map.size(), 65);
    // Every picture of every entry opens.
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        QCOMPARE(it.value().size(), 6);
        // The loop walks the column numbers from the normal to the hover picture, so it relies on
        // the picture columns standing next to each other. A QImage is null when its file cannot
        // be loaded.
        for (int i = VideoSourceNormalImage; i <= VideoSourceHoverImage; ++i)
            QVERIFY2(!QImage(it.value().at(i)).isNull(), qPrintable(it.value().at(i)));
    }
    QVERIFY(!QImage(QStringLiteral(":/resource/image/deviceview/linkline.png")).isNull());
}

void TestDeviceDiagramWidgets::portNumberSide_data()
{
    QTest::addColumn<bool>("onTop");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("colourName");

    QTest::newRow("on top, grey") << true << QColor(153, 153, 153) << "#999999";
    QTest::newRow("below, green") << false << QColor(47, 195, 123) << "#2fc37b";
    QTest::newRow("below, red") << false << QColor(213, 95, 95) << "#d55f5f";
    // An invalid colour must still give usable style text, here black. For a translucent colour
    // the alpha comes first: QColor(1, 2, 3, 4) becomes #04, then 01, 02 and 03.
    QTest::newRow("invalid draws black") << true << QColor() << "#000000";
    QTest::newRow("translucent keeps alpha") << true << QColor(1, 2, 3, 4) << "#04010203";
}

void TestDeviceDiagramWidgets::portNumberSide()
{
    QFETCH(bool, onTop);
    QFETCH(QColor, colour);
    QFETCH(QString, colourName);

    connectNetPortPublic port;
    port.setlabelGrouptype(onTop);
    // isVisible() is true only once the parent widget is shown, so the visibility checks below
    // need this call.
    port.show();
    QCOMPARE(port.topNumberLabel()->isVisible(), onTop);
    QCOMPARE(port.bottomNumberLabel()->isVisible(), !onTop);
    QVERIFY(!port.upperMarkerLabel()->isVisible() && !port.lowerMarkerLabel()->isVisible());

    // Only the used side's text, colour and picture take effect.
    port.setNetPortNumTemp(onTop ? QStringLiteral("3") : QStringLiteral("x"), onTop ? colour : QColor(Qt::blue),
                           onTop ? QStringLiteral("x") : QStringLiteral("3"), onTop ? QColor(Qt::blue) : colour);
    QLabel *used = onTop ? port.topNumberLabel() : port.bottomNumberLabel();
    QLabel *unused = onTop ? port.bottomNumberLabel() : port.topNumberLabel();
    QCOMPARE(used->text(), QStringLiteral("3"));
    QCOMPARE(used->styleSheet(), QStringLiteral("background:transparent;color:") + colourName);
    // The unused side was offered "x" in blue. The check says only that it did not take the text,
    // not what it holds instead.
    QVERIFY(unused->text() != QStringLiteral("x"));
    QCOMPARE(connectNetPortPublic::fromColorToStr(colour), colourName);

    // These pictures need not exist, since only the style text is compared.
    port.setNetPortStringTemp(QStringLiteral(":/top.png"), QStringLiteral(":/bottom.png"));
    QCOMPARE(port.portImageLabel()->styleSheet(),
             QStringLiteral("border-image:url(%1)").arg(onTop ? ":/top.png" : ":/bottom.png"));
}

void TestDeviceDiagramWidgets::portHoverMarkers()
{
    connectNetPortPublic port;
    port.setlabelGrouptype(true);
    port.show();
    QSignalSpy enter(&port, &connectNetPortPublic::signal_NetPortmouseenter);
    QSignalSpy leave(&port, &connectNetPortPublic::signal_NetPortmouseleave);
    port.slot_NetPortmouseenter();
    // The marker faces the partner below.
    QVERIFY(port.lowerMarkerLabel()->isVisible() && !port.upperMarkerLabel()->isVisible());
    port.slot_NetPortmouseleave();
    QVERIFY(!port.lowerMarkerLabel()->isVisible());
    // With false the markers stay hidden on hover, but the enter signal is still sent, hence two
    // enters and one leave at the end.
    port.settriangleInvisible(false);
    port.slot_NetPortmouseenter();
    QVERIFY(!port.lowerMarkerLabel()->isVisible() && !port.upperMarkerLabel()->isVisible());
    QCOMPARE(enter.count(), 2);
    QCOMPARE(leave.count(), 1);
}

void TestDeviceDiagramWidgets::pairNumbersAndPictures()
{
    netportitems pair;
    pair.resize(22, 100);
    pair.show();
    pair.setNetPortNum(QStringLiteral("3"), QColor(47, 195, 123), QStringLiteral("B"), QColor(213, 95, 95));
    QCOMPARE(pair.upNetportNum(), 3);
    // "B" is not a number, so the pair reports 0 for it while the label still shows the letter.
    QCOMPARE(pair.downNetportNum(), 0);
    QCOMPARE(pair.upperPort()->topNumberLabel()->text(), QStringLiteral("3"));
    QCOMPARE(pair.lowerPort()->bottomNumberLabel()->text(), QStringLiteral("B"));
    pair.setNetPortString(QStringLiteral(":/up.png"), QStringLiteral(":/down.png"));
    QCOMPARE(pair.upperPort()->portImageLabel()->styleSheet(), QStringLiteral("border-image:url(:/up.png)"));
    QCOMPARE(pair.lowerPort()->portImageLabel()->styleSheet(), QStringLiteral("border-image:url(:/down.png)"));
    // The ports cover 0 to 44 and 54 to 98 of the 100 pixels. The line runs from 40 to 55, so it
    // bridges the gap of 10 and overlaps both ports slightly.
    QCOMPARE(pair.upperPort()->geometry(), QRect(0, 0, 22, 44));
    QCOMPARE(pair.lowerPort()->geometry(), QRect(0, 54, 22, 44));
    QCOMPARE(pair.linkLineLabel()->geometry(), QRect(6, 40, 7, 15));
}

void TestDeviceDiagramWidgets::pairLinkLineStates()
{
    netportitems pair;
    pair.show();
    QSignalSpy deleted(&pair, &netportitems::signal_deleteLine);
    QSignalSpy linked(&pair, &netportitems::signal_linkLine);
    // A new pair starts out linked, with the plain line shown and the hover line hidden.
    QVERIFY(pair.isLinkLine());
    QVERIFY(pair.linkLineLabel()->isVisible() && !pair.hoverLineLabel()->isVisible());

    pair.slot_enterline();
    QVERIFY(!pair.linkLineLabel()->isVisible() && pair.hoverLineLabel()->isVisible());
    pair.slot_leaveline();
    QVERIFY(pair.linkLineLabel()->isVisible() && !pair.hoverLineLabel()->isVisible());

    // Removing the line from outside sends no signal, and doing it twice changes nothing more.
    pair.deletelinefromout();
    pair.deletelinefromout();
    QVERIFY(!pair.isLinkLine());
    QCOMPARE(deleted.count(), 0);
    QVERIFY(!pair.linkLineLabel()->isVisible() && !pair.hoverLineLabel()->isVisible());
    // Removed: hovering the line changes nothing; markers come back.
    pair.slot_enterline();
    QVERIFY(!pair.linkLineLabel()->isVisible() && !pair.hoverLineLabel()->isVisible());
    pair.upperPort()->slot_NetPortmouseenter();
    QVERIFY(pair.upperPort()->lowerMarkerLabel()->isVisible());

    // While this flag is false a request to link is refused. The single linked signal counted
    // below shows that the refused request sent nothing.
    pair.setIsWithScreen(false);
    pair.slot_clickedforlineon();
    QVERIFY(!pair.isLinkLine());
    pair.setIsWithScreen(true);
    // A click on the upper port links them again.
    pair.upperPort()->slot_NetPortmouseclicked();
    QVERIFY(pair.isLinkLine());
    QCOMPARE(linked.count(), 1);
    QVERIFY(pair.linkLineLabel()->isVisible());

    // Unlike deletelinefromout(), a click on the line also reports the removal through
    // signal_deleteLine.
    pair.slot_clickedline();
    QCOMPARE(deleted.count(), 1);
    QVERIFY(!pair.isLinkLine());

    QSignalSpy enter(&pair, &netportitems::signal_itemsmouseenter);
    QEvent event(QEvent::Enter);
    // sendEvent delivers the event before it returns, so the count can be read at once and no real
    // pointer is needed.
    QApplication::sendEvent(&pair, &event);
    QCOMPARE(enter.count(), 1);
}

void TestDeviceDiagramWidgets::noteGroupLabel()
{
    NoteGroupLabel note(QString(), QStringLiteral("备份网口"));
    note.show();
    QCOMPARE(note.imageLabel()->styleSheet(), QStringLiteral("QLabel{border-image:url();}"));
    QCOMPARE(note.imageLabel()->size(), QSize(22, 18));
    // The text starts after the picture's 22 pixels and a gap of at least 10.
    QVERIFY(note.textLabel()->x() >= 22 + 10);
    note.setImagePath(QStringLiteral(":/resource/image/deviceview/linkline.png"));
    note.setNoteText(QStringLiteral("Backup port"));
    // Changing the note later must update both the stored values and what the labels show.
    QCOMPARE(note.imagePath(), QStringLiteral(":/resource/image/deviceview/linkline.png"));
    QCOMPARE(note.noteText(), QStringLiteral("Backup port"));
    QCOMPARE(note.textLabel()->text(), QStringLiteral("Backup port"));
    QCOMPARE(note.imageLabel()->styleSheet(),
             QStringLiteral("QLabel{border-image:url(:/resource/image/deviceview/linkline.png);}"));
}

QTEST_MAIN(TestDeviceDiagramWidgets)
#include "tst_devicediagramwidgets.moc"
