// Each pattern drawn into the test window at two sizes, checked at the
// pixels its layout puts lines, ramps, colours and numbers.
#include "toolfixture.h"

#include "commonhelper.h"
#include "gradualchange.h"
#include "griddrawer.h"
#include "orvgrid.h"
#include "orvpurity.h"

#include <QPainter>

// Paints the patterns of OrvPurity, GradualChange, GridDrawer and OrvGrid and compares the result
// with expected colours, pixel by pixel or as whole images. A test builds its drawer on the shared
// window, sets it up through slots or public fields, and usually hands it with a size to
// paintDrawer, whose image is then read through pixel. Two tests paint straight into a QImage
// instead, and the grid tests also query the drawer's state without painting. Drawers are locals
// of the test functions, so they are gone before cleanup destroys the window they were given.
class TestDrawers : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around every data row, so no row sees a drawer left in the
    // window by the one before. The _data functions run outside that pair and must not touch
    // m_window.
    void init() { m_window = std::make_unique<DrawContainer>(); }
    void cleanup() { m_window.reset(); }

    void purityFillsWithScaledColour_data();
    void purityFillsWithScaledColour();
    void gradientRampsRepeat_data();
    void gradientRampsRepeat();
    void gridLinesLieAtTheirDistance_data();
    void gridLinesLieAtTheirDistance();
    void gridSlantLines();
    void gridMatchesPlainLines_data();
    void gridMatchesPlainLines();
    void gridScrollAndDistanceChange();
    void gridMergedTestCycle();
    void gridScalingAndBackground();
    void locateLinesFromTheLeft_data();
    void locateLinesFromTheLeft();
    void locateCellsFromTheRight();
    void locateCellTexts();
    void locateOffPaintsNothing();
    void locatePictureBackground();
    void pictureReadUpToItsBound_data();
    void pictureReadUpToItsBound();
    void containerKeepsLastActiveDrawer();

private:
    std::unique_ptr<DrawContainer> m_window;
    // Unlike the window, this fixture lives as long as the test object, so files written into its
    // directory stay there for later tests unless removed.
    ToolFixture m_fixture;
};

void TestDrawers::purityFillsWithScaledColour_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<int>("grey");
    QTest::addColumn<QColor>("expected");
    QTest::addColumn<QSize>("size");
    // Channels at 255 take the grey level and channels at 0 stay 0: yellow (255, 255, 0) at 10
    // becomes (10, 10, 0).
    QTest::newRow("red-128") << QColor(Qt::red) << 128 << QColor(128, 0, 0) << QSize(64, 48);
    QTest::newRow("green-200") << QColor(Qt::green) << 200 << QColor(0, 200, 0) << QSize(300, 200);
    QTest::newRow("blue-0") << QColor(Qt::blue) << 0 << QColor(0, 0, 0) << QSize(64, 48);
    QTest::newRow("white-77") << QColor(Qt::white) << 77 << QColor(77, 77, 77) << QSize(300, 200);
    QTest::newRow("yellow-10") << QColor(Qt::yellow) << 10 << QColor(10, 10, 0) << QSize(64, 48);
    QTest::newRow("cyan-255") << QColor(Qt::cyan) << 255 << QColor(0, 255, 255) << QSize(300, 200);
    QTest::newRow("magenta-99") << QColor(Qt::magenta) << 99 << QColor(99, 0, 99) << QSize(64, 48);
    // One channel is neither 0 nor 255, and then the grey level has no effect: at 10 the colour is
    // still (255, 128, 0).
    QTest::newRow("orange-unscaled") << QColor(255, 128, 0) << 10 << QColor(255, 128, 0) << QSize(300, 200);
}

void TestDrawers::purityFillsWithScaledColour()
{
    QFETCH(QColor, base);
    QFETCH(int, grey);
    QFETCH(QColor, expected);
    QFETCH(QSize, size);
    OrvPurity drawer(m_window.get());
    drawer.slot_colorChanged(base);
    drawer.slot_AlphaChanged(grey);
    const QImage image = paintDrawer(*m_window, &drawer, size);
    // The two opposite corners catch a fill that stops one pixel short of the window's edge.
    for (const QPoint &p : {QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1),
                            QPoint(size.width() / 2, size.height() / 3)})
        QCOMPARE(pixel(image, p.x(), p.y()), expected);
}

void TestDrawers::gradientRampsRepeat_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QSize>("size");
    // Ramps start at 0, 32, 64 and 96, so the last one is cut off after 4 pixels. In the 256 row
    // the only ramp is itself cut, at 200.
    QTest::newRow("32-on-100") << 32 << QSize(100, 20);
    QTest::newRow("64-on-300") << 64 << QSize(300, 40);
    QTest::newRow("256-on-200") << 256 << QSize(200, 10);
}

void TestDrawers::gradientRampsRepeat()
{
    QFETCH(int, level);
    QFETCH(QSize, size);
    GradualChange drawer(m_window.get());
    drawer.slot_gradualChangeColor(short(level), Qt::red);
    const QImage image = paintDrawer(*m_window, &drawer, size);
    for (int start = 0; start < size.width(); start += level) {
        // Black at the start of every ramp, rising towards the end.
        QVERIFY2(pixel(image, start, 0).red() <= 255 / level + 8, qPrintable(QString::number(start)));
        const int last = qMin(start + level - 1, size.width() - 1);
        // A ramp cut very short has too little rise to compare. With 32 on 100 the last one runs
        // from 96 to 99, a difference of 3, and is skipped.
        if (last - start >= 8)
            QVERIFY(pixel(image, last, size.height() - 1).red() > pixel(image, start + 2, 0).red());
        // The ramp colour is pure red, so nothing may leak into the other channels.
        QCOMPARE(pixel(image, start, 0).green(), 0);
        QCOMPARE(pixel(image, start, 0).blue(), 0);
    }
    // The same on every row.
    QCOMPARE(pixel(image, level / 2, 0), pixel(image, level / 2, size.height() - 1));
    if (level < size.width()) {
        // Near the full colour at the end of the first ramp.
        QVERIFY(pixel(image, level - 1, 0).red() >= 240);
    } else {
        // A ramp wider than the window never reaches the full colour.
        QVERIFY(pixel(image, size.width() - 1, 0).red() < 220);
    }
}

void TestDrawers::gridLinesLieAtTheirDistance_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("100x50") << QSize(100, 50);
    QTest::newRow("333x211") << QSize(333, 211);
}

void TestDrawers::gridLinesLieAtTheirDistance()
{
    QFETCH(QSize, size);
    GridDrawer drawer(m_window.get());
    drawer.slot_colorChanged(Qt::green);
    drawer.slot_horiToggled(true);
    QImage image = paintDrawer(*m_window, &drawer, size);
    for (int y = 0; y < size.height(); ++y) {
        const bool line = y % 10 == 0;
        QCOMPARE(pixel(image, size.width() / 2 + 3, y), line ? QColor(Qt::green) : QColor(Qt::black));
    }
    drawer.slot_horiToggled(false);
    drawer.slot_vertLineToggled(true);
    image = paintDrawer(*m_window, &drawer, size);
    for (int x = 0; x < size.width(); ++x) {
        const bool line = x % 10 == 0;
        QCOMPARE(pixel(image, x, size.height() / 2 + 3), line ? QColor(Qt::green) : QColor(Qt::black));
    }
}

void TestDrawers::gridSlantLines()
{
    GridDrawer drawer(m_window.get());
    drawer.slot_colorChanged(Qt::white);
    drawer.slot_slantLeftToggled(true);
    QImage image = paintDrawer(*m_window, &drawer, QSize(100, 50));
    // Lines x + y = k for k = 0, 10, 20 ...
    QCOMPARE(pixel(image, 5, 15), QColor(Qt::white));
    // 99 + 41 = 140, so the family has to go on past k = 100, the window's width, to cover the
    // lower right part. The point checked next has the sum 21 and lies just beside a line.
    QCOMPARE(pixel(image, 99, 41), QColor(Qt::white));
    QCOMPARE(pixel(image, 6, 15), QColor(Qt::black));
    drawer.slot_slantLeftToggled(false);
    drawer.slot_slantRightToggled(true);
    image = paintDrawer(*m_window, &drawer, QSize(100, 50));
    // Lines y - x = 100 - k: through (0, 30) and (20, 50) for k = 70.
    QCOMPARE(pixel(image, 10, 40), QColor(Qt::white));
    // Here y - x = 0, which is k = 100. The next point has y - x = 29, so k = 71 and no line.
    QCOMPARE(pixel(image, 45, 45), QColor(Qt::white));
    QCOMPARE(pixel(image, 11, 40), QColor(Qt::black));
}

void TestDrawers::gridMatchesPlainLines_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("offset");
    // The offsets 0, 3 and 2 are all below the distance of 7 set in the test, so scrolling there
    // never wraps.
    QTest::newRow("100x50-w1") << QSize(100, 50) << 1 << 0;
    QTest::newRow("333x211-w1-off3") << QSize(333, 211) << 1 << 3;
    QTest::newRow("333x211-w3") << QSize(333, 211) << 3 << 2;
}

// Every family, pixel for pixel as plain lines of the pen would draw them.
void TestDrawers::gridMatchesPlainLines()
{
    QFETCH(QSize, size);
    QFETCH(int, width);
    QFETCH(int, offset);
    GridDrawer drawer(m_window.get());
    drawer.slot_colorChanged(Qt::cyan);
    drawer.slot_changePix(width);
    drawer.slot_changeDistance(7);
    // Each call moves the lines on by one pixel, so the offset ends at exactly this count.
    for (int i = 0; i < offset; ++i)
        drawer.slot_ScrollLines();
    drawer.slot_horiToggled(true);
    drawer.slot_vertLineToggled(true);
    drawer.slot_slantLeftToggled(true);
    drawer.slot_slantRightToggled(true);
    // The image is not filled first and its content is undefined, so the comparison also requires
    // paint to cover the whole background itself. The painter's scope ends before the image is
    // read.
    QImage got(size, QImage::Format_RGB32);
    {
        QPainter painter(&got);
        drawer.paint(painter, size.width(), size.height());
    }
    QImage expected(size, QImage::Format_RGB32);
    {
        QPainter painter(&expected);
        QPen pen{QColor(Qt::cyan)};
        pen.setWidth(width);
        painter.setPen(pen);
        painter.fillRect(expected.rect(), Qt::black);
        // The diagonals are laid out in a square of the longer side, m, and the painter clips what
        // falls outside. For 333x211 the first right slant runs from (0, 330) to (3, 333), wholly
        // below the image.
        const int w = size.width(), h = size.height(), m = qMax(w, h);
        for (int y = offset; y <= h; y += 7)
            painter.drawLine(0, y, w, y);
        for (int x = offset; x <= w; x += 7)
            painter.drawLine(x, 0, x, h);
        // Since w + h is at most 2 * m, this range reaches the far corner whatever the shape of
        // the window.
        for (int k = offset; k <= 2 * m; k += 7)
            painter.drawLine(0, k, k, 0);
        for (int k = offset; k < 2 * m; k += 7)
            painter.drawLine(0, m - k, k, m);
    }
    QCOMPARE(got, expected);
}

void TestDrawers::gridScrollAndDistanceChange()
{
    GridDrawer drawer(m_window.get());
    drawer.slot_colorChanged(Qt::red);
    drawer.slot_horiToggled(true);
    // One step takes the offset from 0 to 1 and makes the drawer active. Lines then lie at 1, 11
    // and so on, and row 0 goes black.
    drawer.scrollLines();
    QVERIFY(drawer.active);
    QImage image = paintDrawer(*m_window, &drawer, QSize(40, 40));
    QCOMPARE(pixel(image, 20, 1), QColor(Qt::red));
    QCOMPARE(pixel(image, 20, 11), QColor(Qt::red));
    QCOMPARE(pixel(image, 20, 0), QColor(Qt::black));
    // Eight more steps make 9, the largest offset that does not wrap at the default distance of
    // 10.
    for (int i = 0; i < 8; ++i)
        drawer.slot_ScrollLines();
    QCOMPARE(drawer.offset(), 9);
    drawer.slot_changeDistance(3);
    QCOMPARE(drawer.offset(), 9); // kept until the next step
    drawer.scrollLines();
    // The wrap uses the new distance: (9 + 1) % 3 = 1.
    QCOMPARE(drawer.offset(), 1);
}

void TestDrawers::gridMergedTestCycle()
{
    GridDrawer drawer(m_window.get());
    // Columns are horizontal, vertical, slant left, slant right and blank. A fresh drawer begins
    // with horizontal, one flag is on at a time, and the sixth call is back at the first.
    const QList<QList<bool>> expected = {{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0},
                                         {0, 0, 0, 1, 0}, {0, 0, 0, 0, 1}, {1, 0, 0, 0, 0}};
    for (const QList<bool> &flags : expected) {
        drawer.mergedTest();
        const QList<bool> got = {drawer.horiOn(), drawer.vertOn(), drawer.slantLeftOn(), drawer.slantRightOn(),
                                 drawer.blankMode()};
        QCOMPARE(got, flags);
    }
}

void TestDrawers::gridScalingAndBackground()
{
    GridDrawer drawer(m_window.get());
    // The pen follows the same rule as the plain fill: red at grey 0 turns black, while a colour
    // with an in-between channel such as 128 keeps its value.
    drawer.slot_colorChanged(Qt::red);
    drawer.slot_changeGrayScale(0);
    QCOMPARE(drawer.pen().color(), QColor(0, 0, 0));
    drawer.slot_colorChanged(QColor(255, 128, 0));
    drawer.slot_changeGrayScale(50);
    QCOMPARE(drawer.pen().color(), QColor(255, 128, 0));

    // The drawer holds two backgrounds: the one set here is remembered, the one changed on the
    // next line is painted.
    drawer.slot_setBgColor(Qt::blue);
    drawer.slot_changeBgColor(Qt::yellow);
    QImage image = paintDrawer(*m_window, &drawer, QSize(30, 30));
    QCOMPARE(pixel(image, 5, 5), QColor(Qt::yellow));
    // Enabling a family this way leaves the painted background alone. Toggling one through its
    // slot brings back the remembered blue, as the last check shows.
    drawer.setHoriLinesEnabled(true);
    QCOMPARE(drawer.background(), QColor(Qt::yellow));
    drawer.slot_vertLineToggled(true);
    QCOMPARE(drawer.background(), QColor(Qt::blue));
}

void TestDrawers::locateLinesFromTheLeft_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1024x768") << QSize(1024, 768);
    QTest::newRow("500x300") << QSize(500, 300);
}

// Sets a layout of 32x16 modules, two by two to a scan board, so a board measures 64x32 pixels.
// Tests change single fields afterwards, before they paint.
static void setUpLocate(OrvGrid &grid, bool leftToRight)
{
    grid.m_locateEnabled = true;
    grid.m_bgColor = Qt::black;
    grid.m_moduleWidth = 32;
    grid.m_moduleHeight = 16;
    grid.m_moduleRows = 2;
    grid.m_moduleColumns = 2;
    grid.m_fontColor = Qt::yellow;
    grid.m_moduleLineColor = Qt::red;
    grid.m_scanLineColor = Qt::blue;
    grid.m_leftToRight = leftToRight;
    grid.m_fontSize = 10;
    grid.m_fontShape = 0;
    grid.m_beginRow = 1;
    grid.m_beginColumn = 1;
    grid.m_moduleLineWidth = 1;
    grid.m_scanLineWidth = 1;
}

void TestDrawers::locateLinesFromTheLeft()
{
    QFETCH(QSize, size);
    OrvGrid grid(m_window.get());
    setUpLocate(grid, true);
    grid.m_fontColor = Qt::black; // no numbers in the way of the lines
    const QImage image = paintDrawer(*m_window, &grid, size);
    // Module line at x = 32, scan-board line (over it) at x = 64 and 0.
    QCOMPARE(pixel(image, 32, 5), QColor(Qt::red));
    QCOMPARE(pixel(image, 64, 5), QColor(Qt::blue));
    QCOMPARE(pixel(image, 0, 5), QColor(Qt::blue));
    QCOMPARE(pixel(image, 10, 16), QColor(Qt::red));
    QCOMPARE(pixel(image, 10, 32), QColor(Qt::blue));
    QCOMPARE(pixel(image, 10, 8), QColor(Qt::black));
    // The subtraction finds the left line of the last module column and 16 moves to its middle:
    // for 1024 that is 992 + 16 = 1008, for 500 it is 480 + 16 = 496. Row 40 is the middle of the
    // third module row.
    QCOMPARE(pixel(image, size.width() - 1 - (size.width() - 1) % 32 + 16, 8 + 32), QColor(Qt::black));
}

void TestDrawers::locateCellsFromTheRight()
{
    OrvGrid grid(m_window.get());
    setUpLocate(grid, false);
    grid.m_fontColor = Qt::black;
    const QImage image = paintDrawer(*m_window, &grid, QSize(1000, 100));
    // From the right the grid is anchored at x = 1000: module lines at 968,
    // 936 ... 8, scan-board lines at 936, 872 ...
    QCOMPARE(pixel(image, 968, 5), QColor(Qt::red));
    QCOMPARE(pixel(image, 936, 5), QColor(Qt::blue));
    // 1000 is 31 modules of 32 and 8 pixels over. The line at 8 is 992 from the right, 15.5
    // boards, so it stays a module line, and the strip left of it gets no line at x = 0.
    QCOMPARE(pixel(image, 8, 5), QColor(Qt::red));
    QCOMPARE(pixel(image, 0, 5), QColor(Qt::black));
}

void TestDrawers::locateCellTexts()
{
    OrvGrid grid(m_window.get());
    setUpLocate(grid, true);
    // The text is row then column, counted from m_beginRow and m_beginColumn and padded to two
    // digits.
    QCOMPARE(grid.cellText(0, 0), QStringLiteral("0101"));
    QCOMPARE(grid.cellText(0, 1), QStringLiteral("0102"));
    QCOMPARE(grid.cellText(1, 0), QStringLiteral("0201"));
    // The padding is a minimum and does not cut: row 99 + 1 gives "100", followed by "01".
    QCOMPARE(grid.cellText(99, 0), QStringLiteral("10001"));
    // Numbers are painted inside their cells: some yellow pixel in the
    // first and in the last cell of a row.
    grid.m_moduleWidth = 64;
    // Boards are now 128x64, so the 256x64 image holds exactly two of them.
    grid.m_moduleHeight = 32;
    const QImage image = paintDrawer(*m_window, &grid, QSize(256, 64));
    // Looks for one pixel of the exact font colour, since blended glyph edges would not match. The
    // inset keeps the lines along the cell's border out of the search.
    const auto hasYellow = [&image](const QRect &cell) {
        for (int y = cell.top() + 2; y < cell.bottom() - 1; ++y)
            for (int x = cell.left() + 2; x < cell.right() - 1; ++x)
                if (pixel(image, x, y) == QColor(Qt::yellow))
                    return true;
        return false;
    };
    QVERIFY(hasYellow(QRect(0, 0, 128, 64)));
    QVERIFY(hasYellow(QRect(128, 0, 128, 64)));
}

void TestDrawers::locateOffPaintsNothing()
{
    OrvGrid grid(m_window.get());
    setUpLocate(grid, true);
    grid.m_locateEnabled = false;
    grid.m_bgColor = Qt::green;
    QImage image(40, 40, QImage::Format_RGB32);
    // Magenta is none of the colours set on the grid, so it survives only where nothing was
    // painted, not even the green background.
    image.fill(Qt::magenta);
    QPainter painter(&image);
    grid.paint(painter);
    painter.end();
    QCOMPARE(pixel(image, 10, 10), QColor(Qt::magenta));
}

void TestDrawers::locatePictureBackground()
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::cyan);
    const QString path = m_fixture.dir.filePath(QStringLiteral("pic.png"));
    QVERIFY(picture.save(path));
    OrvGrid grid(m_window.get());
    setUpLocate(grid, true);
    // The resize comes first because the picture is scaled to the window when it is set: 8x8
    // becomes 200x100.
    m_window->resize(200, 100);
    grid.setBackgroundImage(path);
    QCOMPARE(grid.m_bgPixmap.size(), QSize(200, 100));
    const QImage image = paintDrawer(*m_window, &grid, QSize(200, 100));
    QCOMPARE(pixel(image, 20, 8), QColor(Qt::cyan));
    // A deleted file leaves the previous picture.
    QFile::remove(path);
    m_window->resize(300, 100);
    // The update reads the file again. With the file gone, the old pixmap stays at its old size
    // although the window is now 300 wide.
    grid.updateBackgroundImage();
    QCOMPARE(grid.m_bgPixmap.size(), QSize(200, 100));
}

void TestDrawers::pictureReadUpToItsBound_data()
{
    QTest::addColumn<qint64>("size");
    // A picture of at most 100 million pixels of 4 bytes each, and 1 MiB
    // for its headers and what a format keeps beside the pixels.
    const qint64 bound = qint64(100) * 1000 * 1000 * 4 + 1024 * 1024;
    // The bound comes to 400,000,000 + 1,048,576 = 401,048,576 bytes. It is a qint64 because the
    // type fed to a row has to match the column's.
    QTest::newRow("at its bound") << bound;
    QTest::newRow("one byte past") << bound + 1;
}

// The grid's background picture: a file of exactly the bound is shown, one
// byte more is not read.
void TestDrawers::pictureReadUpToItsBound()
{
    QFETCH(qint64, size);
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::cyan);
    const QString path = m_fixture.dir.filePath(QStringLiteral("bound.png"));
    QVERIFY(picture.save(path));
    {
        // Zeros after the picture's end, sparse on the disk.
        QFile file(path);
        // ReadWrite keeps the picture at the front of the file where WriteOnly would truncate it.
        // The PNG ends with its own end marker, so the padding does not keep it from being
        // decoded.
        QVERIFY(file.open(QIODevice::ReadWrite) && file.resize(size));
    }
    OrvGrid grid(m_window.get());
    setUpLocate(grid, true);
    m_window->resize(200, 100);
    grid.setBackgroundImage(path);
    // Removed before the comparison, because a failing QCOMPARE returns at once and would leave a
    // file of about 400 MB in the fixture's directory.
    QFile::remove(path);
    QCOMPARE(!grid.m_bgPixmap.isNull(), size <= qint64(100) * 1000 * 1000 * 4 + 1024 * 1024);
}

void TestDrawers::containerKeepsLastActiveDrawer()
{
    OrvPurity red(m_window.get());
    red.slot_colorChanged(Qt::red);
    OrvPurity blue(m_window.get());
    blue.slot_colorChanged(Qt::blue);
    QImage image = paintDrawer(*m_window, &red, QSize(20, 20));
    QCOMPARE(pixel(image, 5, 5), QColor(Qt::red));
    // A switch to an inactive drawer keeps the last pattern on screen.
    m_window->setDrawer(&blue, false);
    image = m_window->grab().toImage();
    QCOMPARE(pixel(image, 5, 5), QColor(Qt::red));
    // The inactive drawer is already the current one, so a change to one of its settings is enough
    // to bring its pattern on screen.
    blue.slot_AlphaChanged(255);
    image = m_window->grab().toImage();
    QCOMPARE(pixel(image, 5, 5), QColor(Qt::blue));
    // A null drawer is ignored, even when passed as active: blue stays current.
    m_window->setDrawer(nullptr, true);
    QCOMPARE(m_window->currentDrawer(), &blue);
}

// Supplies main with the application object that must exist before the tests create a widget.
QTEST_MAIN(TestDrawers)
#include "tst_drawers.moc"
