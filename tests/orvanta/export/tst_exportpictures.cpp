// The pictures of the image export, written into a temporary folder and
// read back: page frame and information block, screen picture sizes and
// divisors, the back view, file names, and the device tables.
#include "boxscript.h"
#include "exportfixture.h"

#include "cabinetinfo.h"
#include "devicetable.h"
#include "drawscreeninfo.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "testfont.h"
#include "uifont.h"

#include <QFontMetrics>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

// Checks the exported pictures by size and by single pixels. Some tests call the drawing steps of
// the dialog or of DeviceTable directly on a QImage, while others run a whole export into a
// temporary folder and load the PNG files again. The expected numbers rest on a few layout values:
// a margin of 40, information rows of 50 and table rows of 30 pixels. Messages and choosers are
// answered through BoxScript and DialogChooser, which have to be prepared before the export is
// pressed.
Q_DECLARE_METATYPE(QList<QSize>)

class tst_ExportPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void pageFrameAndWatermarkAngle();
    void informationBlockRows_data();
    void informationBlockRows();
    void tooWideNameDrawsNothing();
    void screenPictureSize_data();
    void screenPictureSize();
    void rotatedEdgeCabinetShiftsTheScreen();
    void backViewMirrorsRecords();
    void pictureNamesStayInTheFolder();
    void refusedReductionFails();
    void cabinetsTakeTheirCardColour();
    void tablePictureSizeAndPlaces();
    void redundancyLabels();
    void secondPortTableLower();
    void tablePictureTooLarge();
    void pictureAtItsBound_data();
    void pictureAtItsBound();
    void wideHeaderWidensItsColumn();

private:
    // Directory given to loadExportCapabilities; a member, so that it outlives the individual
    // tests.
    QTemporaryDir m_caps;
};

// The capabilities supply the model name KS-1 and tell the rotating model from the plain one. If
// loading fails, Qt Test runs none of the tests.
void tst_ExportPictures::initTestCase()
{
    TESTFONT_INSTALL();
    QVERIFY(loadExportCapabilities(m_caps.path()));
}

// Runs after each test and data row, even a failed one, so a logo file from one temporary folder
// is never offered to the next test.
void tst_ExportPictures::cleanup()
{
    DialogChooser::setFileHook({});
}

// Draws one page directly, without an export. On 2000 × 1000 the margin of 40 on each side leaves
// 1920 × 920, which puts the right edge at 1960 and the bottom edge at 960.
void tst_ExportPictures::pageFrameAndWatermarkAngle()
{
    ExportImage dialog;
    QImage image(2000, 1000, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QVERIFY(dialog.DrawInfoCurrTable(painter, image, QStringLiteral("Hall"), 1));
    // Ends the painting before the pixels are read.
    painter.end();
    QCOMPARE(dialog.borderRect(), QRectF(40, 40, 1920, 920));
    // The grey outline lies on x = 40 and y = 960; outside it all is white.
    QCOMPARE(image.pixelColor(40, 500), QColor(Qt::gray));
    QCOMPARE(image.pixelColor(39, 500), QColor(Qt::white));
    QCOMPARE(image.pixelColor(1000, 40), QColor(Qt::gray));
    QCOMPARE(image.pixelColor(1000, 960), QColor(Qt::gray));
    QCOMPARE(image.pixelColor(1000, 961), QColor(Qt::white));
    // The watermark follows the diagonal of the frame: atan(920 / 1920) is about 25.6 degrees.
    QVERIFY(std::fabs(ExportImage::watermarkAngle(dialog.borderRect()) - 25.6) < 0.05);
    // Default mode: a 4-row block in the bottom right corner.
    QCOMPARE(dialog.infoRowCount(), 4);
    // Four rows of 50 and the margin of 40 make the 240.
    QCOMPARE(dialog.infoBlockTop(), 1000 - 240);
    // Top left corner of the block: it is 400 wide and ends at the frame's right edge, so it
    // starts at 1960 - 400 = 1560.
    QCOMPARE(image.pixelColor(1560, 760), QColor(Qt::gray));
    QCOMPARE(dialog.companyName(), QStringLiteral("Orvanta"));
}

// In custom mode the block has two fixed rows, one more for a logo, and one or two for the name
// depending on whether it wraps. Wrapped name and logo gives 2 + 2 + 1 = 5. The default mode has 4
// whatever is entered.
void tst_ExportPictures::informationBlockRows_data()
{
    QTest::addColumn<bool>("custom");
    QTest::addColumn<int>("nameWidth"); // 0: empty, 1: short, 2: between 400 and 800
    QTest::addColumn<bool>("logo");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("upperSeparator");
    QTest::newRow("default") << false << 0 << false << 4 << true;
    QTest::newRow("name and logo") << true << 1 << true << 4 << true;
    QTest::newRow("wrapped name and logo") << true << 2 << true << 5 << true;
    QTest::newRow("wrapped name, no logo") << true << 2 << false << 4 << true;
    QTest::newRow("name, no logo") << true << 1 << false << 3 << true;
    QTest::newRow("logo, no name") << true << 0 << true << 3 << true;
    // With two rows the upper separator would lie on the block's own top edge.
    QTest::newRow("neither") << true << 0 << false << 2 << true;
}

// Draws the block for one combination of name and logo and finds its edges by their grey pixels.
void tst_ExportPictures::informationBlockRows()
{
    QFETCH(bool, custom);
    QFETCH(int, nameWidth);
    QFETCH(bool, logo);
    QFETCH(int, rows);
    QFETCH(bool, upperSeparator);
    QTemporaryDir out;
    ExportImage dialog;
    if (custom)
        dialog.customCheckBox()->click();
    QFont font = UiFont::font();
    font.setPointSize(18);
    QString name;
    if (nameWidth == 1)
        name = QStringLiteral("ACME");
    if (nameWidth == 2) {
        QImage probe(10, 10, QImage::Format_ARGB32);
        // Measured for an image, because a point size turns into pixels by the resolution of the
        // paint device and the name is later drawn into an image, not on the screen.
        const QFontMetrics metrics(font, &probe);
        // Stops just above 500, clearly between the 400 of one line and the 800 of two. The blanks
        // give the text places to wrap.
        while (metrics.horizontalAdvance(name) <= 500)
            name += QStringLiteral("Ab ");
    }
    dialog.companyNameEdit()->setText(name);
    if (logo) {
        const QString file = out.filePath(QStringLiteral("logo.png"));
        QImage(40, 10, QImage::Format_ARGB32).save(file);
        DialogChooser::setFileHook([file](QWidget *, const QString &, const QString &) { return file; });
        dialog.slot_selectLogo();
    }
    QImage image(2000, 1000, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QVERIFY(dialog.DrawInfoCurrTable(painter, image, QStringLiteral("Hall"), 1));
    painter.end();
    QCOMPARE(dialog.infoRowCount(), rows);
    // The block grows upwards from the bottom margin: 5 rows start at 1000 - 250 - 40 = 710, 2
    // rows at 860.
    QCOMPARE(dialog.infoBlockTop(), 1000 - rows * 50 - 40);
    // The separators are grey lines across the block (x 1560 .. 1960).
    QCOMPARE(image.pixelColor(1800, 1000 - 50 - 40), QColor(Qt::gray));
    QCOMPARE(image.pixelColor(1800, 1000 - 100 - 40) == QColor(Qt::gray), upperSeparator);
}

// A name wider than two lines of 400 makes the call return false. The frame has been drawn by
// then, so a false result does not mean an untouched image.
void tst_ExportPictures::tooWideNameDrawsNothing()
{
    ExportImage dialog;
    dialog.customCheckBox()->click();
    QImage image(2000, 1000, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QFont font = UiFont::font();
    font.setPointSize(18);
    const QFontMetrics metrics(font, &image);
    QString name;
    // Ends with the first width above 800 at the 18 points used for the picture.
    while (metrics.horizontalAdvance(name) <= 800)
        name += QLatin1Char('M');
    dialog.companyNameEdit()->setText(name);
    QPainter painter(&image);
    QVERIFY(!dialog.DrawInfoCurrTable(painter, image, QStringLiteral("Hall"), 1));
    painter.end();
    // Only the frame is drawn: no block, no separators, no title.
    QCOMPARE(image.pixelColor(40, 500), QColor(Qt::gray));
    // Follows the line where the block's left edge would be. The tallest block starts at 710, so
    // 700 is early enough, and 960 is left out because the frame's own bottom line is there.
    for (int y = 700; y < 960; ++y)
        QCOMPARE(image.pixelColor(1560, y), QColor(Qt::white));
    QCOMPARE(image.pixelColor(1800, 910), QColor(Qt::white));
}

// With a divisor d the picture is width / d + 80 by height / d + 540. A width below 1000 becomes
// 1100. The divisor rises to 2, after a question, when a side including these additions exceeds
// 5000.
void tst_ExportPictures::screenPictureSize_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QList<QSize>>("cabinets"); // placed side by side, one card each
    QTest::addColumn<int>("questions");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("divisor");

    QTest::newRow("1920 x 1080") << PlainModel << QList<QSize>{{1920, 1080}} << 0 << QSize(2000, 1620) << 1;
    // 800 + 80 = 880 is below 1000, hence 1100.
    QTest::newRow("800 wide") << PlainModel << QList<QSize>{{800, 600}} << 0 << QSize(1100, 1140) << 1;
    // 950 + 80 = 1030 is not below 1000, so it is kept although it is less than the 1100 of the
    // narrower screen.
    QTest::newRow("950 wide") << PlainModel << QList<QSize>{{950, 600}} << 0 << QSize(1030, 1140) << 1;
    // The cabinets are halved but the additions are not: 6000 / 2 + 80 = 3080 and 1000 / 2 + 540 =
    // 1040.
    QTest::newRow("6000 wide") << PlainModel << QList<QSize>{{3000, 1000}, {3000, 1000}} << 1
                               << QSize(3080, 1040) << 2;
    // The screen alone is within 5000; only the margins bring it to 5060, so this row shows that
    // they count towards the limit.
    QTest::newRow("4980 wide") << PlainModel << QList<QSize>{{2490, 600}, {2490, 600}} << 1 << QSize(2570, 840)
                               << 2;
    // Six cards need 40 pixels more in height than the usual 540: 400 + 540 + 40 = 980. The vector
    // is used for its constructor that repeats one value.
    QTest::newRow("6 cards on 1100") << PlainModel << QVector<QSize>(6, QSize(100, 400)).toList() << 0 << QSize(1100, 980)
                                     << 1;
    // The height alone can cause the reduction: 4500 + 540 = 5040. The width 1000 / 2 + 80 = 580
    // is then raised to 1100.
    QTest::newRow("4500 high") << PlainModel << QList<QSize>{{1000, 4500}} << 1 << QSize(1100, 2790) << 2;
}

// Runs a whole export for one screen and compares the written file with the row.
void tst_ExportPictures::screenPictureSize()
{
    QFETCH(int, model);
    QFETCH(QList<QSize>, cabinets);
    QFETCH(int, questions);
    QFETCH(QSize, picture);
    QFETCH(int, divisor);

    QTemporaryDir out;
    EditedScreens project;
    ScreenDataInEditZone *screen = project.addScreen(QStringLiteral("Hall"));
    int x = 0;
    for (int i = 0; i < cabinets.size(); ++i) {
        // A card of its own for each cabinet, told apart by address, so the number of cabinets is
        // also the number of cards on the picture.
        DeviceBaseInfo *device = project.addDevice(model, QStringLiteral("COM1"), qint8(i), 4);
        const QSize size = cabinets.at(i);
        project.addCabinet(screen, device, 0, 0, x, 0, uint(size.width()), uint(size.height()));
        x += size.width();
    }
    ExportImage dialog;
    fillDialog(dialog, project);
    chooseFolder(dialog, out.path());
    QSignalSpy result(&dialog, &ExportImage::exportImageIsSuccess);
    BoxScript boxes;
    // Queued for all rows, also those without a question; the count after the run shows whether a
    // box really came.
    boxes.answer(BoxScript::Ok);
    pressExport(dialog);
    QCOMPARE(boxes.texts.size(), questions);
    if (questions)
        QCOMPARE(boxes.texts.first(),
                 QStringLiteral("屏幕1导出图片已超出限定尺寸5000*5000，将被压缩处理，是否继续？"));
    QCOMPARE(result.count(), 1);
    QCOMPARE(result.at(0).at(1).toBool(), false);
    const QImage written(QDir(out.path()).filePath(QStringLiteral("ScreenExport/Hall.png")));
    QCOMPARE(written.size(), picture);
    // The painter still holds the divisor of its last picture, which is this one since the project
    // has a single screen.
    QCOMPARE(dialog.screenPainter()->scale(), divisor);
    // The picture carries the frame at the margin (antialiased across the
    // two pixel rows at its edge).
    QVERIFY(written.pixelColor(60, written.height() - 40) != QColor(Qt::white));
    QCOMPARE(written.pixelColor(60, written.height() - 38), QColor(Qt::white));
    QCOMPARE(written.pixelColor(60, written.height() - 43), QColor(Qt::white));
}

// The cabinet turned by 90 degrees at the left edge needs room to its left, so all cabinets of the
// screen move right by its 320. Both models get this shift, but only the rotating one gets a wider
// picture.
void tst_ExportPictures::rotatedEdgeCabinetShiftsTheScreen()
{
    for (int model : {PlainModel, RotatingModel}) {
        EditedScreens project;
        DeviceBaseInfo *device = project.addDevice(model, QStringLiteral("COM1"), 0, 4);
        ScreenDataInEditZone *screen = project.addScreen(QStringLiteral("Turned"));
        project.addCabinet(screen, device, 0, 0, 0, 0, 320, 320, 90);
        project.addCabinet(screen, device, 0, 1, 320, 0, 320, 320);
        ExportImage dialog;
        fillDialog(dialog, project);
        // The rotation does not change the size of the screen itself; the room needed is reported
        // separately as the offset.
        QCOMPARE(dialog.getScreenInfoImageSize(screen, 1), QSize(640, 320));
        const QSize offset = dialog.getScreenOffset(1);
        QCOMPARE(offset, QSize(320, 0));
        const CabinetPaintMap records = dialog.getCabinetInfoOfDev({device}, 1, offset, 0);
        QCOMPARE(records.value(device).value(0).size(), 2);
        // Margin plus shift. The second cabinet adds its own x of 320 and ends up at 680, so the
        // two keep their distance.
        QCOMPARE(records.value(device).value(0).at(0)->x, 40 + 320);
        QCOMPARE(records.value(device).value(0).at(1)->x, 320 + 40 + 320);
        QCOMPARE(records.value(device).value(0).at(0)->angle, 90.0);
        // The map holds pointers to records that the test has to free; the export below builds its
        // own.
        deleteCabinetPaintMap(records);

        QTemporaryDir out;
        chooseFolder(dialog, out.path());
        pressExport(dialog);
        const QImage written(QDir(out.path()).filePath(QStringLiteral("ScreenExport/Turned.png")));
        // 640 + 80 is below 1000, so 1100; a rotating card adds the 320.
        QCOMPARE(written.width(), model == RotatingModel ? 1420 : 1100);
    }
}

// The record is flipped within the width of the painter's device. Its right edge is 40 + 320 =
// 360, which leaves 2000 - 360 = 1640, and the expected x is 41 less, 1599.
void tst_ExportPictures::backViewMirrorsRecords()
{
    ExportImage dialog;
    QImage image(2000, 1000, QImage::Format_ARGB32);
    QPainter painter(&image);
    // On the stack and used only as a map key; the record is on the heap because it is freed
    // through the map.
    DeviceBaseInfo device(PlainModel, QStringLiteral("COM1"), 0, true, 4);
    auto *record = new CabientPaintInfo;
    record->x = 40;
    record->width = 320;
    CabinetPaintMap map;
    map[&device][0] << record;
    const CabinetPaintMap mirrored = dialog.backViewScreeninfo(&painter, map);
    QCOMPARE(mirrored.value(&device).value(0).first()->x, 1599);
    QCOMPARE(record->x, 1599); // changed in place
    painter.end();
    // One call for one map: the mirrored map is not freed as well, since the record was changed
    // and not duplicated.
    deleteCabinetPaintMap(map);
}

// Screen names are free text, so they have to be turned into file names that neither overwrite
// each other nor lead out of the folder.
void tst_ExportPictures::pictureNamesStayInTheFolder()
{
    QTemporaryDir out;
    EditedScreens project;
    DeviceBaseInfo *device = project.addDevice(PlainModel, QStringLiteral("COM1"), 0, 4);
    // In order: two equal names, an empty one, a path, the name the device table uses, and dots
    // that are no path. They give A, A (1), 屏幕3 after the position of the screen, a refusal, 设备
    // (1), and the name unchanged.
    const QStringList names{QStringLiteral("A"), QStringLiteral("A"), QString(), QStringLiteral("../x"),
                            QStringLiteral("设备"), QStringLiteral("Hall..A")};
    for (const QString &name : names) {
        ScreenDataInEditZone *screen = project.addScreen(name);
        project.addCabinet(screen, device, 0, 0, 0, 0);
    }
    ExportImage dialog;
    fillDialog(dialog, project);
    chooseFolder(dialog, out.path());
    QSignalSpy result(&dialog, &ExportImage::exportImageIsSuccess);
    pressExport(dialog);
    const QString folder = QDir(out.path()).filePath(QStringLiteral("ScreenExport"));
    QCOMPARE(pngFiles(folder), (QStringList{QStringLiteral("A (1).png"), QStringLiteral("A.png"), QStringLiteral("Hall..A.png"),
                                            QStringLiteral("屏幕3.png"), QStringLiteral("设备 (1).png"),
                                            QStringLiteral("设备.png")}));
    // Where "../x" would have ended up had it been used as a path.
    QVERIFY(!QFileInfo::exists(QDir(out.path()).filePath(QStringLiteral("x.png"))));
    // The refused name fails the screen pictures, the others stay written.
    QCOMPARE(result.count(), 1);
    QCOMPARE(result.at(0).at(0).toString(), QStringLiteral("屏体图导出失败"));
}

// Saying no to the reduction ends the screen pictures at that screen. This differs from a refused
// name, after which the following screens are still written.
void tst_ExportPictures::refusedReductionFails()
{
    QTemporaryDir out;
    EditedScreens project;
    DeviceBaseInfo *device = project.addDevice(PlainModel, QStringLiteral("COM1"), 0, 4);
    project.addCabinet(project.addScreen(QStringLiteral("Small")), device, 0, 0, 0, 0);
    // 6000 + 80 is over 5000, so this is the one screen that raises the question.
    project.addCabinet(project.addScreen(QStringLiteral("Huge")), device, 0, 0, 0, 0, 6000, 600);
    project.addCabinet(project.addScreen(QStringLiteral("Later")), device, 0, 0, 0, 0);
    ExportImage dialog;
    fillDialog(dialog, project);
    chooseFolder(dialog, out.path());
    QSignalSpy result(&dialog, &ExportImage::exportImageIsSuccess);
    BoxScript boxes;
    boxes.answer(BoxScript::Cancel);
    pressExport(dialog);
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts.first().startsWith(QStringLiteral("屏幕2")));
    QCOMPARE(result.count(), 1);
    QCOMPARE(result.at(0).at(0).toString(), QStringLiteral("屏体图导出失败"));
    // Later is missing although it needed no reduction; Small and the table were done before the
    // question and stay.
    QCOMPARE(pngFiles(QDir(out.path()).filePath(QStringLiteral("ScreenExport"))),
             (QStringList{QStringLiteral("Small.png"), QStringLiteral("设备.png")}));
}

// Gives the second card a colour by hand and reads both cabinets from the finished picture, so the
// choice in the dialog is followed through to the file.
void tst_ExportPictures::cabinetsTakeTheirCardColour()
{
    QTemporaryDir out;
    EditedScreens project;
    DeviceBaseInfo *first = project.addDevice(PlainModel, QStringLiteral("COM1"), 0, 4);
    DeviceBaseInfo *second = project.addDevice(PlainModel, QStringLiteral("COM1"), 1, 4);
    ScreenDataInEditZone *screen = project.addScreen(QStringLiteral("Two"));
    project.addCabinet(screen, first, 0, 0, 0, 0, 200, 200);
    project.addCabinet(screen, second, 0, 0, 200, 0, 200, 200);
    ExportImage dialog;
    fillDialog(dialog, project);
    dialog.customCheckBox()->click();
    DialogChooser::setColorHook([](const QColor &, QWidget *, const QString &) { return QColor(0, 0, 200); });
    emit dialog.colorItems().at(1)->swatch->signal_mouseclicked();
    DialogChooser::setColorHook({});
    // In custom mode an empty name or logo would raise a question, and no answers are queued here.
    dialog.companyNameEdit()->setText(QStringLiteral("ACME"));
    // The watermark could run across the sampled points and change their colour.
    dialog.watermarkCheckBox()->setChecked(false);
    const QString logo = out.filePath(QStringLiteral("logo.png"));
    QImage(40, 10, QImage::Format_ARGB32).save(logo);
    DialogChooser::setFileHook([logo](QWidget *, const QString &, const QString &) { return logo; });
    dialog.slot_selectLogo();
    chooseFolder(dialog, out.path());
    pressExport(dialog);
    const QImage written(QDir(out.path()).filePath(QStringLiteral("ScreenExport/Two.png")));
    QVERIFY(!written.isNull());
    // Inside each cabinet, away from labels and marks: the card's colour at
    // 80 % over white.
    auto blended = [](const QColor &c) {
        // For the blue card: red and green are 0 × 0.8 + 51 = 51, blue is 200 × 0.8 + 51 = 211.
        return QColor(qRound(c.red() * 0.8 + 255 * 0.2), qRound(c.green() * 0.8 + 255 * 0.2),
                      qRound(c.blue() * 0.8 + 255 * 0.2));
    };
    // Two steps per channel leave room for rounding when the painter blends.
    auto near = [](const QColor &a, const QColor &b) {
        return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2
            && std::abs(a.blue() - b.blue()) <= 2;
    };
    const QColor firstColour = written.pixelColor(40 + 150, 40 + 180);
    // The second cabinet starts at 40 + 200 = 240, so this is the same spot within it as in the
    // first.
    const QColor secondColour = written.pixelColor(240 + 150, 40 + 180);
    QVERIFY2(near(firstColour, blended(ExportImage::getColorList().at(0))), qPrintable(firstColour.name()));
    QVERIFY2(near(secondColour, blended(QColor(0, 0, 200))), qPrintable(secondColour.name()));
}

// Three cards, but relations for COM1 only, which gives one connection table over all cards and
// one further table below it.
void tst_ExportPictures::tablePictureSizeAndPlaces()
{
    QTemporaryDir out;
    EditedScreens project;
    DeviceBaseInfo *a = project.addDevice(PlainModel, QStringLiteral("COM1"), 0, 2);
    project.addDevice(PlainModel, QStringLiteral("COM1"), 1, 4);
    // A model number absent from the capabilities, to see that such a card still gets its row.
    project.addDevice(0x7777, QStringLiteral("COM2"), 0, 2);
    project.addCabinet(project.addScreen(QStringLiteral("S")), a, 0, 0, 0, 0);
    BackInfo relation;
    relation.mstDevice = 0;
    relation.mstPort = 1;
    relation.slvDevice = 1;
    relation.slvPort = 1;
    // The map refers to this list and the list to the relation, both local, so they have to stay
    // alive until the export is done.
    QList<BackInfo *> relations{&relation};
    ExportImage dialog;
    fillDialog(dialog, project, BackInfoMap{{QStringLiteral("COM1"), &relations}});
    chooseFolder(dialog, out.path());
    pressExport(dialog);
    const QImage written(QDir(out.path()).filePath(QStringLiteral("ScreenExport/设备.png")));
    QCOMPARE(written.size(), QSize(1740, 1480));
    DeviceTable *table = dialog.deviceTable();
    // The header counts as a row: 1 + 3 cards.
    QCOMPARE(table->deviceConnectTableRow(), 4);
    // The connection table starts at 85 and its 4 rows of 30 end at 205, where the title follows;
    // the table itself begins 40 below that.
    QCOMPARE(table->hotBackupTitleY(), 205);
    QCOMPARE(table->hotBackupTableTops(), QList<int>{245});
    // The widest row has 4 ports: 3 + 4 columns.
    QCOMPARE(table->hotBackupColumnCount(), 7);
    // The connection table's colour column carries each card's colour.
    QCOMPARE(written.pixelColor(85 + 400 + 200 + 200 + 100, 85 + 30 + 15), ExportImage::getColorList().at(0));
    QCOMPARE(written.pixelColor(85 + 400 + 200 + 200 + 100, 85 + 90 + 15), ExportImage::getColorList().at(2));
    // A card without a capability record has no model name.
    QCOMPARE(dialog.deviceConnectInfo().at(2).modelName, QString());
    QCOMPARE(dialog.deviceConnectInfo().at(0).modelName, QStringLiteral("KS-1"));
}

// Asks for the table contents directly, without drawing. One relation has to appear at both of its
// ends.
void tst_ExportPictures::redundancyLabels()
{
    EditedScreens project;
    project.addDevice(PlainModel, QStringLiteral("COM1"), 0, 4);
    project.addDevice(PlainModel, QStringLiteral("COM1"), 1, 4);
    BackInfo relation;
    relation.mstDevice = 0;
    relation.mstPort = 1;
    relation.slvDevice = 1;
    relation.slvPort = 1;
    QList<BackInfo *> relations{&relation};
    QList<BackInfo *> none;
    ExportImage dialog;
    fillDialog(dialog, project,
               BackInfoMap{{QStringLiteral("COM1"), &relations}, {QStringLiteral("COM9"), &none}});
    const QMap<QString, QList<DeviceHotBackupTableInfo>> tables = dialog.setDeviceHotBackupTableInfo();
    QCOMPARE(tables.keys(), QStringList{QStringLiteral("COM1")}); // a port without devices gets no table
    const QList<DeviceHotBackupTableInfo> rows = tables.value(QStringLiteral("COM1"));
    QCOMPARE(rows.size(), 2);
    // Both ends have the same label under port 1, the number stored in the relation; the slv end
    // is marked with a B.
    QCOMPARE(rows.at(0).portRelations, (QMap<int, QString>{{1, QStringLiteral("1-2")}}));
    QCOMPARE(rows.at(1).portRelations, (QMap<int, QString>{{1, QStringLiteral("1-2B")}}));
    QCOMPARE(rows.at(1).portCount, 4);
    QCOMPARE(rows.at(0).modelName, QStringLiteral("KS-1"));
}

// Two ports with three cards and one card. Their tables are stacked, so the second has to clear
// the longer first one.
void tst_ExportPictures::secondPortTableLower()
{
    QTemporaryDir out;
    EditedScreens project;
    DeviceBaseInfo *a = project.addDevice(PlainModel, QStringLiteral("COM1"), 0, 2);
    project.addDevice(PlainModel, QStringLiteral("COM1"), 1, 2);
    project.addDevice(PlainModel, QStringLiteral("COM1"), 2, 2);
    project.addDevice(PlainModel, QStringLiteral("COM2"), 0, 2);
    project.addCabinet(project.addScreen(QStringLiteral("S")), a, 0, 0, 0, 0);
    // Left empty on purpose: a port with cards gets its table even when no relation is entered for
    // it.
    QList<BackInfo *> first;
    QList<BackInfo *> second;
    ExportImage dialog;
    fillDialog(dialog, project,
               BackInfoMap{{QStringLiteral("COM1"), &first}, {QStringLiteral("COM2"), &second}});
    chooseFolder(dialog, out.path());
    pressExport(dialog);
    const QList<int> tops = dialog.deviceTable()->hotBackupTableTops();
    QCOMPARE(tops.size(), 2);
    QCOMPARE(tops.at(1) - tops.at(0), 180);
}

// A table picture that grows too large fails by itself; the screen picture is still written and no
// success is reported.
void tst_ExportPictures::tablePictureTooLarge()
{
    QTemporaryDir out;
    EditedScreens project;
    // The index divided by 100 stays 0, so all 80 cards are on COM0, and the addresses up to 79
    // fit into a qint8.
    for (int i = 0; i < 80; ++i)
        project.addDevice(PlainModel, QStringLiteral("COM%1").arg(i / 100), qint8(i), 255);
    project.addCabinet(project.addScreen(QStringLiteral("S")), project.devices().first(), 0, 0, 0, 0);
    ExportImage dialog;
    fillDialog(dialog, project);
    chooseFolder(dialog, out.path());
    QSignalSpy result(&dialog, &ExportImage::exportImageIsSuccess);
    pressExport(dialog);
    QCOMPARE(result.count(), 1);
    QCOMPARE(result.at(0).at(0).toString(), QStringLiteral("设备关系表导出失败"));
    QCOMPARE(pngFiles(QDir(out.path()).filePath(QStringLiteral("ScreenExport"))), QStringList{QStringLiteral("S.png")});
}

// A picture is made up to a GiB of four-byte pixels: 16384 × 16384 is the
// bound, one pixel more (17 × 15790321 = 2^28 + 1 pixels, a shape Qt
// itself can hold) is refused. Its memory is only reserved, never touched.
void tst_ExportPictures::pictureAtItsBound_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("made");
    QTest::newRow("a GiB") << QSize(16384, 16384) << true;
    QTest::newRow("one pixel past") << QSize(17, 15790321) << false;
}

// Asks for the allocation alone, without an export. A refusal is a null image, which the caller
// has to test for.
void tst_ExportPictures::pictureAtItsBound()
{
    QFETCH(QSize, size);
    QFETCH(bool, made);
    // Checks the row itself before the code: the size must be on the side of the bound that it
    // claims. The cast makes the product 64 bits wide.
    QCOMPARE(qint64(size.width()) * size.height() * 4 <= (qint64(1) << 30), made);
    const QImage picture = ExportImage::allocatePicture(size);
    QCOMPARE(!picture.isNull(), made);
    if (made) {
        QCOMPARE(picture.size(), size);
        // Four-byte pixels leave no padding at the line ends, so the byte count is exactly 16384 ×
        // 16384 × 4.
        QCOMPARE(picture.sizeInBytes(), qsizetype(1) << 30);
    }
}

// The columns are normally 400, 200, 200 and 200 wide. A header wider than its column sets the
// width to exactly its own, and the other columns stay as they are.
void tst_ExportPictures::wideHeaderWidensItsColumn()
{
    QImage image(2000, 1000, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font = UiFont::font();
    font.setPointSize(20);
    // Set before measuring, so the test and the table work with the same metrics of this painter.
    painter.setFont(font);
    QString wide;
    // 260 is well above the normal 200, so the column has to grow for certain.
    while (painter.fontMetrics().horizontalAdvance(wide) <= 260)
        wide += QLatin1Char('W');
    const int wideWidth = painter.fontMetrics().horizontalAdvance(wide);
    DeviceTable table;
    table.setDeviceConnectTableHeaderInfo({QStringLiteral("A"), QStringLiteral("B"), wide, QStringLiteral("C")});
    table.setDeviceConnectTableColumn(4);
    // Only the header row, since no card rows are needed for the widths.
    table.setDeviceConnectTableRow(1);
    table.drawDeviceConnectTable(&painter);
    painter.end();
    QCOMPARE(table.connectColumnWidths(), (QList<int>{400, 200, wideWidth, 200}));
}

QTEST_MAIN(tst_ExportPictures)
#include "tst_exportpictures.moc"
