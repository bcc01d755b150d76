// The locate page, its background picture copy and the advanced settings
// dialog.
#include "toolfixture.h"

#include "advancedsetup.h"
#include "commonhelper.h"
#include "framelessmessagebox.h"
#include "kivotool.h"
#include "orvgrid.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>

class TestLocatePage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void firstStartIsLockedUntilLocate();
    void storedValuesComeBack();
    void coloursAndCancelledPickers();
    void pictureIsCopiedAndUsed();
    void hugePictureIsNotDecoded();
    void picturePixelsAtAndPastTheirBound_data();
    void picturePixelsAtAndPastTheirBound();
    void unusablePictureKeepsTheCopy();
    void unkeptPictureIsTold();
    void keptPictureReadUpToItsBound_data();
    void keptPictureReadUpToItsBound();
    void chosenPictureReadUpToItsBound_data();
    void chosenPictureReadUpToItsBound();
    void advancedDefaultsApplied();
    void advancedStoredValuesClamped_data();
    void advancedStoredValuesClamped();
    void advancedChangesWrittenAtOnce();
    void advancedDialogGoesWhenClosed();

private:
    std::unique_ptr<ToolFixture> m_fixture;
    std::unique_ptr<DrawContainer> m_window;
    std::unique_ptr<QSettings> m_settings;
};

void TestLocatePage::init()
{
    m_fixture = std::make_unique<ToolFixture>();
    m_window = std::make_unique<DrawContainer>();
    m_settings = m_fixture->settings();
}

void TestLocatePage::cleanup()
{
    m_settings.reset();
    m_window.reset();
    m_fixture.reset();
}

void TestLocatePage::firstStartIsLockedUntilLocate()
{
    KivoTool page(m_window.get(), m_settings.get());
    Ui_KivoTool *ui = page.form();
    QCOMPARE(ui->boxWidth->value(), 32);
    QCOMPARE(ui->boxHight->value(), 16);
    QCOMPARE(ui->boxRow->value(), 2);
    QCOMPARE(page.fontColor(), QColor(Qt::yellow));
    QCOMPARE(page.moduleLineColor(), QColor(Qt::red));
    QCOMPARE(page.scanLineColor(), QColor(Qt::blue));
    QCOMPARE(page.backgroundColor(), QColor(Qt::black));
    QVERIFY(ui->radioBackground->isChecked());
    QVERIFY(ui->radioBeginLeft->isChecked());
    QVERIFY(!ui->boxWidth->isEnabled());
    QVERIFY(!ui->buttonSetup->isEnabled());
    QVERIFY(ui->buttonFixedPosition->isEnabled());

    OrvGrid *grid = page.drawer();
    QVERIFY(!grid->m_locateEnabled);
    QTest::mouseClick(ui->buttonFixedPosition, Qt::LeftButton);
    QVERIFY(page.m_isLocating);
    QVERIFY(grid->m_locateEnabled && grid->active);
    QVERIFY(ui->boxWidth->isEnabled());
    QCOMPARE(grid->m_fontSize, 10);
    QCOMPARE(grid->m_fontShape, 0);
    QCOMPARE(grid->m_beginRow, 1);
    QCOMPARE(grid->m_moduleLineWidth, 1);
    QCOMPARE(grid->m_scanLineWidth, 4);
    QCOMPARE(grid->m_bgColor, QColor(Qt::black));
    QVERIFY(grid->m_leftToRight);
    QCOMPARE(grid->cellText(0, 0), QStringLiteral("0101"));

    page.slot_forbidControls();
    QVERIFY(!ui->boxRow->isEnabled());
    QVERIFY(ui->buttonFixedPosition->isEnabled());
    QVERIFY(grid->m_locateEnabled);
    QCOMPARE(page.getDrawer(), grid);
    QVERIFY(!grid->active);
}

void TestLocatePage::storedValuesComeBack()
{
    {
        KivoTool page(m_window.get(), m_settings.get());
        page.form()->buttonFixedPosition->click();
        page.form()->boxColumn->setValue(5);
        page.form()->boxRow->setValue(3);
        page.form()->radioBeginRight->click();
        QVERIFY(!page.drawer()->m_leftToRight);
    }
    m_settings->setValue(QStringLiteral("/setting/kivoBoxWidth"), 200);
    m_settings->setValue(QStringLiteral("/setting/kivoBoxHeight"), 0);
    KivoTool page(m_window.get(), m_settings.get());
    QCOMPARE(page.form()->boxColumn->value(), 5);
    QCOMPARE(page.form()->boxRow->value(), 3);
    QCOMPARE(page.form()->boxWidth->value(), 100);
    QCOMPARE(page.form()->boxHight->value(), 16);
    QVERIFY(page.form()->radioBeginRight->isChecked());
}

void TestLocatePage::coloursAndCancelledPickers()
{
    KivoTool page(m_window.get(), m_settings.get());
    page.form()->buttonFixedPosition->click();
    QColor asked;
    ToolEnv::setColorPickerForTests([&asked](const QColor &initial) {
        asked = initial;
        return QColor();
    });
    page.form()->buttonFont->click();
    QCOMPARE(asked, QColor(Qt::green));
    QCOMPARE(page.fontColor(), QColor(Qt::yellow));
    QVERIFY(!m_settings->contains(QStringLiteral("/setting/kivoFontColor")));
    ToolEnv::setColorPickerForTests([](const QColor &) { return QColor(10, 20, 30); });
    page.form()->buttonScan->click();
    QCOMPARE(page.drawer()->m_scanLineColor, QColor(10, 20, 30));
    QCOMPARE(m_settings->value(QStringLiteral("/setting/kivoModelColor")).toString(),
             QStringLiteral("background-color: rgb(10,20,30)"));
    // The background colour only while the plain colour is chosen.
    page.form()->radioPicture->setChecked(true);
    QTest::mouseRelease(page.form()->labelColor, Qt::LeftButton);
    QCOMPARE(page.backgroundColor(), QColor(Qt::black));
    page.form()->radioBackground->setChecked(true);
    QTest::mouseRelease(page.form()->labelColor, Qt::LeftButton);
    QCOMPARE(page.backgroundColor(), QColor(10, 20, 30));
    QCOMPARE(page.drawer()->m_bgColor, QColor(10, 20, 30));

    KivoTool again(m_window.get(), m_settings.get());
    QCOMPARE(again.scanLineColor(), QColor(10, 20, 30));
    QCOMPARE(again.backgroundColor(), QColor(10, 20, 30));
    QCOMPARE(again.fontColor(), QColor(Qt::yellow));
}

void TestLocatePage::pictureIsCopiedAndUsed()
{
    QImage picture(16, 8, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    const QString chosen = m_fixture->dir.filePath(QStringLiteral("chosen.png"));
    QVERIFY(picture.save(chosen));
    QString folderAsked;
    ToolEnv::setFilePickerForTests([&](QWidget *, const QString &, const QString &folder, const QString &) {
        folderAsked = folder;
        return chosen;
    });
    m_window->resize(100, 50);
    {
        KivoTool page(m_window.get(), m_settings.get());
        page.form()->buttonFixedPosition->click();
        // No copy yet: choosing the picture background asks for a file.
        page.form()->radioPicture->click();
        QCOMPARE(folderAsked, QStringLiteral("."));
        QCOMPARE(page.picturePath(), chosen);
        QCOMPARE(page.lastPicturePath(), chosen);
        QCOMPARE(page.drawer()->m_bgPixmap.size(), QSize(100, 50));
        QFile copy(ToolEnv::backgroundPicturePath());
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QFile original(chosen);
        QVERIFY(original.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), original.readAll());
        QTest::mouseRelease(page.form()->labelimage, Qt::LeftButton);
        QCOMPARE(folderAsked, chosen);
    }
    // The next start takes the picture background from the copy.
    KivoTool page(m_window.get(), m_settings.get());
    QVERIFY(page.form()->radioPicture->isChecked());
    QCOMPARE(page.picturePath(), ToolEnv::backgroundPicturePath());
    page.form()->buttonFixedPosition->click();
    QCOMPARE(page.drawer()->m_bgPicturePath, ToolEnv::backgroundPicturePath());
}

void TestLocatePage::hugePictureIsNotDecoded()
{
    // A PNG header declaring 20000 x 20000 pixels, no pixel data.
    QImage small(1, 1, QImage::Format_RGB32);
    small.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, "PNG");
    QByteArray huge = png;
    const auto put32 = [&huge](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            huge[at + i] = char((v >> (24 - 8 * i)) & 0xff);
    };
    put32(16, 20000);
    put32(20, 20000);
    QVERIFY(OrvGrid::readPicture(huge).isNull());
    QVERIFY(!OrvGrid::readPicture(png).isNull());
}

// The page decodes a picture of up to 100 million pixels; one pixel more
// (17 × 5882353, a shape a bitmap holds) is refused from its header. One
// bit a pixel keeps the largest in some megabytes.
void TestLocatePage::picturePixelsAtAndPastTheirBound_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("decoded");
    QTest::newRow("100 million pixels") << QSize(10000, 10000) << true;
    QTest::newRow("one pixel more") << QSize(17, 5882353) << false;
}

void TestLocatePage::picturePixelsAtAndPastTheirBound()
{
    QFETCH(QSize, size);
    QFETCH(bool, decoded);
    QImage picture(size, QImage::Format_Mono);
    picture.fill(1);
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "BMP"));
    const QImage read = OrvGrid::readPicture(bitmap);
    QCOMPARE(!read.isNull(), decoded);
    if (decoded)
        QCOMPARE(read.size(), size);
}

namespace {
QByteArray pictureFile(const QString &path, const QColor &color)
{
    QImage picture(16, 8, QImage::Format_RGB32);
    picture.fill(color);
    if (!picture.save(path, "PNG"))
        return QByteArray();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList shownTexts(QWidget *page)
{
    QStringList texts;
    for (auto *box : page->findChildren<KV::Widgets::FramelessMessageBox *>())
        texts << box->text();
    return texts;
}

// The file picker answers `path` from now on.
void pickerChooses(const QString &path)
{
    ToolEnv::setFilePickerForTests([path](QWidget *, const QString &, const QString &, const QString &) {
        return path;
    });
}

// A picture file read at most: 100 million pixels of 4 bytes each, and
// 1 MiB for its headers and what a format keeps beside the pixels.
constexpr qint64 PictureBound = qint64(100) * 1000 * 1000 * 4 + 1024 * 1024;

// Zeros after the picture's end up to `size`, sparse on the disk.
bool padTo(const QString &path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.resize(size);
}
} // namespace

void TestLocatePage::unusablePictureKeepsTheCopy()
{
    // The kept picture of an earlier run.
    const QByteArray kept = pictureFile(ToolEnv::backgroundPicturePath(), Qt::blue);
    QVERIFY(!kept.isEmpty());
    // A file named as a picture that holds none, and one whose header
    // declares more pixels than the page decodes.
    const QString broken = m_fixture->dir.filePath(QStringLiteral("broken.png"));
    {
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture at all");
    }
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    one.save(&buffer, "PNG");
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = char((20000u >> (24 - 8 * i)) & 0xff);
        png[20 + i] = char((20000u >> (24 - 8 * i)) & 0xff);
    }
    const QString huge = m_fixture->dir.filePath(QStringLiteral("huge.png"));
    {
        QFile file(huge);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(png);
    }
    for (const QString &chosen : {broken, huge}) {
        pickerChooses(chosen);
        m_window->resize(100, 50);
        {
            KivoTool page(m_window.get(), m_settings.get());
            page.form()->buttonFixedPosition->click();
            QTest::mouseRelease(page.form()->labelimage, Qt::LeftButton);
            // The page says why and keeps showing the kept picture.
            const QStringList texts = shownTexts(&page);
            QCOMPARE(texts.size(), 1);
            QVERIFY2(texts.first().contains(QStringLiteral("不是可显示的图片")), qPrintable(texts.first()));
            QCOMPARE(page.picturePath(), ToolEnv::backgroundPicturePath());
            QCOMPARE(page.drawer()->m_bgPicturePath, ToolEnv::backgroundPicturePath());
            QVERIFY(!page.drawer()->m_bgPixmap.isNull());
        }
        QCOMPARE(fileBytes(ToolEnv::backgroundPicturePath()), kept);
        // The next start has its picture still.
        KivoTool again(m_window.get(), m_settings.get());
        QVERIFY(again.form()->radioPicture->isChecked());
        QVERIFY(!again.form()->labelimage->pixmap(Qt::ReturnByValue).isNull());
    }
}

void TestLocatePage::unkeptPictureIsTold()
{
    const QString chosen = m_fixture->dir.filePath(QStringLiteral("chosen.png"));
    QVERIFY(!pictureFile(chosen, Qt::magenta).isEmpty());
    // Something that is no file stands where the copy goes.
    QVERIFY(QDir().mkpath(ToolEnv::backgroundPicturePath()));
    pickerChooses(chosen);
    m_window->resize(100, 50);
    KivoTool page(m_window.get(), m_settings.get());
    page.form()->buttonFixedPosition->click();
    page.form()->radioPicture->click();
    // Used in this run, and the user learns it will not come back.
    QCOMPARE(page.picturePath(), chosen);
    QCOMPARE(page.drawer()->m_bgPixmap.size(), QSize(100, 50));
    const QStringList texts = shownTexts(&page);
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.first().contains(QStringLiteral("未能保存")), qPrintable(texts.first()));
    QVERIFY(QFileInfo(ToolEnv::backgroundPicturePath()).isDir());
}

void TestLocatePage::keptPictureReadUpToItsBound_data()
{
    QTest::addColumn<qint64>("size");
    QTest::newRow("at its bound") << PictureBound;
    QTest::newRow("one byte past") << PictureBound + 1;
}

// The picture kept from an earlier run, read at the start: one of exactly
// the bound comes back, one byte more is not read and the page starts on
// its colour.
void TestLocatePage::keptPictureReadUpToItsBound()
{
    QFETCH(qint64, size);
    const QString path = ToolEnv::backgroundPicturePath();
    QVERIFY(!pictureFile(path, Qt::blue).isEmpty());
    QVERIFY(padTo(path, size));
    const bool within = size <= PictureBound;
    m_window->resize(100, 50);
    KivoTool page(m_window.get(), m_settings.get());
    QCOMPARE(page.form()->radioPicture->isChecked(), within);
    QCOMPARE(!page.form()->labelimage->pixmap(Qt::ReturnByValue).isNull(), within);
    QCOMPARE(!page.drawer()->m_bgPixmap.isNull(), within);
    QFile::remove(path);
}

void TestLocatePage::chosenPictureReadUpToItsBound_data()
{
    keptPictureReadUpToItsBound_data();
}

// A picture the user chooses: one of exactly the bound is used (its copy
// is kept from being written by a folder in its place, so nothing of its
// size is written), one byte more is not read and the page keeps its
// colour.
void TestLocatePage::chosenPictureReadUpToItsBound()
{
    QFETCH(qint64, size);
    const qint64 bound = PictureBound;
    const QString chosen = m_fixture->dir.filePath(QStringLiteral("chosen.png"));
    QVERIFY(!pictureFile(chosen, Qt::magenta).isEmpty());
    QVERIFY(padTo(chosen, size));
    QVERIFY(QDir().mkpath(ToolEnv::backgroundPicturePath()));
    pickerChooses(chosen);
    m_window->resize(100, 50);
    KivoTool page(m_window.get(), m_settings.get());
    page.form()->buttonFixedPosition->click();
    if (size > bound)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QString::number(bound)));
    page.form()->radioPicture->click();
    QCOMPARE(page.picturePath() == chosen, size <= bound);
    QCOMPARE(!page.drawer()->m_bgPixmap.isNull(), size <= bound);
    const QStringList texts = shownTexts(&page);
    QCOMPARE(texts.size(), 1);
    if (size <= bound) {
        // Used in this run; its copy could not be kept, and the user is told.
        QCOMPARE(page.drawer()->m_bgPixmap.size(), QSize(100, 50));
        QVERIFY2(texts.first().contains(QStringLiteral("未能保存")), qPrintable(texts.first()));
    } else {
        // Refused, and the user is told why: the file is past the bound.
        QVERIFY2(texts.first().contains(QStringLiteral("未能读取")) && texts.first().contains(QString::number(bound)),
                 qPrintable(texts.first()));
    }
    QFile::remove(chosen);
}

void TestLocatePage::advancedDefaultsApplied()
{
    OrvGrid grid(m_window.get());
    AdvancedSetup dialog(m_settings.get(), &grid);
    QCOMPARE(dialog.box(AdvancedSetup::FontSize)->value(), 10);
    QCOMPARE(dialog.box(AdvancedSetup::BeginRow)->value(), 1);
    QCOMPARE(dialog.box(AdvancedSetup::ScanWidth)->value(), 4);
    QCOMPARE(dialog.fontShapeBox()->currentIndex(), 0);
    QCOMPARE(grid.m_fontSize, 10);
    QCOMPARE(grid.m_beginColumn, 1);
    QCOMPARE(grid.m_moduleLineWidth, 1);
    QCOMPARE(grid.m_scanLineWidth, 4);
    QVERIFY(grid.active);
    // Opening writes nothing.
    QVERIFY(m_settings->allKeys().isEmpty());
}

void TestLocatePage::advancedStoredValuesClamped_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("field"); // -1: the font shape
    QTest::addColumn<int>("expected");
    QTest::newRow("font-500") << "/setting/advanceFontSize" << QVariant(500) << int(AdvancedSetup::FontSize) << 100;
    QTest::newRow("scan-huge") << "/setting/advanceScanWidth" << QVariant(1000000000) << int(AdvancedSetup::ScanWidth)
                               << 100;
    QTest::newRow("row-text") << "/setting/advanceBeginRow" << QVariant(QStringLiteral("abc"))
                              << int(AdvancedSetup::BeginRow) << 0;
    QTest::newRow("empty") << "/setting/advanceModeWidth" << QVariant(QString()) << int(AdvancedSetup::ModeWidth) << 1;
    QTest::newRow("shape-7") << "/setting/advanceFontShape" << QVariant(7) << -1 << 0;
    QTest::newRow("shape-2") << "/setting/advanceFontShape" << QVariant(2) << -1 << 2;
}

void TestLocatePage::advancedStoredValuesClamped()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(int, field);
    QFETCH(int, expected);
    m_settings->setValue(key, stored);
    OrvGrid grid(m_window.get());
    AdvancedSetup dialog(m_settings.get(), &grid);
    if (field < 0) {
        QCOMPARE(dialog.fontShapeBox()->currentIndex(), expected);
        QCOMPARE(grid.m_fontShape, expected);
        return;
    }
    QCOMPARE(dialog.box(AdvancedSetup::Field(field))->value(), expected);
    int *const fields[] = {&grid.m_fontSize, &grid.m_beginRow, &grid.m_beginColumn, &grid.m_moduleLineWidth,
                           &grid.m_scanLineWidth};
    QCOMPARE(*fields[field], expected);
    // The locate page takes the same values within the same ranges.
    KivoTool page(m_window.get(), m_settings.get());
    page.form()->buttonFixedPosition->click();
    int *const pageFields[] = {&page.drawer()->m_fontSize, &page.drawer()->m_beginRow,
                               &page.drawer()->m_beginColumn, &page.drawer()->m_moduleLineWidth,
                               &page.drawer()->m_scanLineWidth};
    QCOMPARE(*pageFields[field], expected);
}

void TestLocatePage::advancedChangesWrittenAtOnce()
{
    OrvGrid grid(m_window.get());
    AdvancedSetup dialog(m_settings.get(), &grid);
    grid.active = false;
    dialog.box(AdvancedSetup::FontSize)->setValue(11);
    QCOMPARE(m_settings->value(QStringLiteral("/setting/advanceFontSize")).toInt(), 11);
    QCOMPARE(grid.m_fontSize, 11);
    QVERIFY(grid.active);
    dialog.fontShapeBox()->setCurrentIndex(2);
    QCOMPARE(grid.m_fontShape, 2);
    QCOMPARE(m_settings->value(QStringLiteral("/setting/advanceFontShape")).toInt(), 2);
    // Without a drawer nothing is applied or stored.
    AdvancedSetup bare(m_settings.get(), nullptr);
    bare.box(AdvancedSetup::FontSize)->setValue(50);
    QCOMPARE(m_settings->value(QStringLiteral("/setting/advanceFontSize")).toInt(), 11);
}

void TestLocatePage::advancedDialogGoesWhenClosed()
{
    KivoTool page(m_window.get(), m_settings.get());
    page.form()->buttonFixedPosition->click();
    page.form()->buttonSetup->click();
    QPointer<AdvancedSetup> dialog = page.findChild<AdvancedSetup *>();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    // Another tab chosen meanwhile (a page key reaches the tool from inside
    // the dialog too) switches the page's controls off, but not the open
    // modal dialog: disabled, it could never be closed again.
    page.slot_forbidControls();
    QVERIFY(!page.form()->boxWidth->isEnabled());
    QVERIFY(dialog->isEnabled());
    QVERIFY(dialog->okButton()->isEnabled());
    dialog->okButton()->click();
    QTRY_VERIFY(dialog.isNull());
}

QTEST_MAIN(TestLocatePage)
#include "tst_locatepage.moc"
