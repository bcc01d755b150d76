// The export dialog and its run: refusals, questions, folders, the colour
// table and the choices, with pictures written into a temporary folder.
#include "orvantatestpaths.h"
#include "boxscript.h"
#include "exportfixture.h"

#include "dialogprocessing.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "testfont.h"
#include "uifont.h"

#include <QFontMetrics>
#include <QFrame>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>
#include "savefault.h"

// Drives the export dialog from its filled state to its result. fillDialog puts a project in,
// chooseFolder sets the target and pressExport starts the run, while queued BoxScript answers and
// DialogChooser hooks stand in for the user, so they must be set before the step that asks. The
// outcome is read from the box texts, from the files on disk and from exportImageIsSuccess, which
// carries a text and a flag that is true on failure. A refusal over the path, the name or the logo
// emits no signal. The chooser hooks are shared by the tests, so cleanup clears them.
class tst_ExportImage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void noFolderWritesNothing();
    void customNameAndLogoChecks_data();
    void customNameAndLogoChecks();
    void existingFolderQuestion();
    void folderThatCannotBeMade();
    void colourTableAndDialogSize_data();
    void colourTableAndDialogSize();
    void logoChoiceAndItsCancel();
    void swatchColourChoice();
    void processingDialogHiddenOnFailure();
    void englishTexts();
    void diskThatTakesNoPicture_data();
    void diskThatTakesNoPicture();

private:
    void oneScreenProject(EditedScreens &project);
    // Directory handed to loadExportCapabilities; as a member it lasts as long as the test object,
    // so it is still there in the last test.
    QTemporaryDir m_caps;
};

// Runs once before the tests. If the capabilities fail to load, Qt Test runs none of them, so no
// test has to check for missing model data.
void tst_ExportImage::initTestCase()
{
    TESTFONT_INSTALL();
    QVERIFY(loadExportCapabilities(m_caps.path()));
}

// Qt Test calls this after each test function and each data row, also when a check has failed
// halfway. That matters because some hooks capture a test's locals by reference and would
// otherwise point at variables that are gone.
void tst_ExportImage::cleanup()
{
    DialogChooser::setFileHook({});
    DialogChooser::setFolderHook({});
    DialogChooser::setColorHook({});
}

// Smallest project that exports with success: one card on COM1 at address 0 and one screen whose
// name, Hall, becomes the file name Hall.png.
void tst_ExportImage::oneScreenProject(EditedScreens &project)
{
    DeviceBaseInfo *device = project.addDevice(PlainModel, QStringLiteral("COM1"), 0, 4, QStringLiteral("Card"));
    ScreenDataInEditZone *screen = project.addScreen(QStringLiteral("Hall"));
    project.addGrid(screen, device, 0, 3, 2);
}

// chooseFolder is left out on purpose, so the press stops at the path check: one box, no signal
// and no picture.
void tst_ExportImage::noFolderWritesNothing()
{
    EditedScreens project;
    oneScreenProject(project);
    ExportImage dialog;
    fillDialog(dialog, project);
    QSignalSpy result(&dialog, &ExportImage::exportImageIsSuccess);
    BoxScript boxes;
    boxes.answer(BoxScript::Ok);
    pressExport(dialog);
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("请选择保存路径！")});
    QCOMPARE(result.count(), 0);
    QVERIFY(dialog.writtenPictures().isEmpty());
}

// Rows for the checks made in custom mode. The answers are stored as plain ints and turned back
// into BoxScript actions by the test.
void tst_ExportImage::customNameAndLogoChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("withLogo");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("exports");

    QFont font = UiFont::font();
    font.setPointSize(20);
    QString longName;
    // Grows the name until it first exceeds 790 pixels at 20 points, so the row is just past the
    // limit whatever the letter width of the font is.
    while (QFontMetrics(font).horizontalAdvance(longName) <= 790)
        longName += QLatin1Char('W');
    const QString tooLong = QStringLiteral("公司名字输入过长，请重新输入！");
    const QString noName = QStringLiteral("公司名称为空，是否继续？");
    const QString noLogo = QStringLiteral("公司logo为空，是否继续？");
    QTest::newRow("name over 790 px") << longName << true << QList<int>{BoxScript::Ok} << QStringList{tooLong}
                                      << false;
    QTest::newRow("empty name, no") << QString() << true << QList<int>{BoxScript::Cancel} << QStringList{noName}
                                    << false;
    // Escape must count as a no, just like Cancel in the row before.
    QTest::newRow("empty name, escape") << QString() << true << QList<int>{BoxScript::Escape}
                                        << QStringList{noName} << false;
    QTest::newRow("no logo, no") << QStringLiteral("ACME") << false << QList<int>{BoxScript::Cancel}
                                 << QStringList{noLogo} << false;
    // With both missing the name is asked about first; only a yes there leads to the logo
    // question, so this row sees two texts.
    QTest::newRow("empty name yes, no logo no") << QString() << false << QList<int>{BoxScript::Ok, BoxScript::Cancel}
                                                << QStringList{noName, noLogo} << false;
    QTest::newRow("both asked, both yes") << QString() << false << QList<int>{BoxScript::Ok, BoxScript::Ok}
                                          << QStringList{noName, noLogo} << true;
    // If n letters were the first to pass 790, n - 1 still fit. Taking two off leaves n - 2, which
    // fits with one letter to spare.
    longName.chop(2);
    QTest::newRow("name just fits") << longName << true << QList<int>{} << QStringList{} << true;
}

void tst_ExportImage::customNameAndLogoChecks()
{
    QFETCH(QString, name);
    QFETCH(bool, withLogo);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, texts);
    QFETCH(bool, exports);

    QTemporaryDir out;
    EditedScreens project;
    oneScreenProject(project);
    ExportImage dialog;
    fillDialog(dialog, project);
    chooseFolder(dialog, out.path());
    // The name and the logo are asked about only in custom mode; the other tests export without
    // these questions because they leave it off.
    dialog.customCheckBox()->click();
    dialog.companyNameEdit()->setText(name);
    if (withLogo) {
        const QString logo = out.filePath(QStringLiteral("logo.png"));
        QImage(80, 20, QImage::Format_ARGB32).save(logo);
        // The hook returns the file in place of a file dialog, and the slot then takes the same
        // path as a real choice.
        DialogChooser::setFileHook([logo](QWidget *, const QString &, const QString &) { return logo; });
        dialog.slot_selectLogo();
    }
    QSignalSpy result(&dialog, &ExportImage::exportImageIsSuccess);
    BoxScript boxes;
    for (int answer : answers)
        boxes.answer(BoxScript::Action(answer));
    pressExport(dialog);
    // The whole list is compared, so a missing question, an additional one or a wrong order fails
    // the row.
    QCOMPARE(boxes.texts, texts);
    // A refusal has to come before the output folder is made, so the folder exists exactly when
    // the export went through.
    QCOMPARE(QFileInfo::exists(out.filePath(QStringLiteral("ScreenExport"))), exports);
    QCOMPARE(result.count(), exports ? 1 : 0);
}

// One dialog exports to the same place several times. The steps build on each other: the first run
// makes the folder that the later runs ask about.
void tst_ExportImage::existingFolderQuestion()
{
    QTemporaryDir out;
    EditedScreens project;
    oneScreenProject(project);
    ExportImage dialog;
    fillDialog(dialog, project);
    chooseFolder(dialog, out.path());
    QSignalSpy result(&dialog, &ExportImage::exportImageIsSuccess);
    const QString first = QDir(out.path()).absoluteFilePath(QStringLiteral("ScreenExport"));

    pressExport(dialog);
    QCOMPARE(result.count(), 1);
    QCOMPARE(result.at(0).at(0).toString(), QStringLiteral("已导出到目录") + first);
    QCOMPARE(result.at(0).at(1).toBool(), false);
    // The inner parentheses keep the commas of the braces from being read as further macro
    // arguments.
    QCOMPARE(pngFiles(first), (QStringList{QStringLiteral("Hall.png"), QStringLiteral("设备.png")}));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    BoxScript boxes;
    const QString question = QStringLiteral("文件夹 ScreenExport 已存在，是否替换？");
    for (int run = 1; run <= 2; ++run) {
        // Apply keeps the old folder and writes beside it. With ScreenExport present the first
        // such run takes "ScreenExport (1)"; the second finds that taken too and goes on to "(2)".
        boxes.answer(BoxScript::Apply);
        pressExport(dialog);
        const QString kept = first + QStringLiteral(" (%1)").arg(run);
        QCOMPARE(result.last().at(0).toString(), QStringLiteral("已导出到目录") + kept);
        QCOMPARE(pngFiles(kept).size(), 2);
    }
    QCOMPARE(boxes.texts, (QStringList{question, question}));

    // Replace writes into the existing folder; other files stay.
    QFile stray(QDir(first).filePath(QStringLiteral("notes.txt")));
    QVERIFY(stray.open(QIODevice::WriteOnly));
    stray.close();
    boxes.answer(BoxScript::Ok);
    pressExport(dialog);
    QCOMPARE(result.last().at(0).toString(), QStringLiteral("已导出到目录") + first);
    QVERIFY(stray.exists());
    // Two numbered folders exist by now, so a third would show that the answer was handled as keep
    // instead of replace.
    QVERIFY(!QFileInfo::exists(first + QStringLiteral(" (3)")));

    // Cancel closes the dialog and reports an empty failure.
    boxes.answer(BoxScript::Cancel);
    // The spy has collected the earlier runs too, so the cancelled run is counted relative to
    // them.
    const int before = result.count();
    pressExport(dialog);
    QCOMPARE(result.count(), before + 1);
    QCOMPARE(result.last().at(0).toString(), QString());
    QCOMPARE(result.last().at(1).toBool(), true);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
}

// A plain file occupies the folder's name. It counts as existing, so the replace question comes
// first, and only after the yes does making the folder fail.
void tst_ExportImage::folderThatCannotBeMade()
{
    QTemporaryDir out;
    QFile blocker(out.filePath(QStringLiteral("ScreenExport")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EditedScreens project;
    oneScreenProject(project);
    ExportImage dialog;
    fillDialog(dialog, project);
    chooseFolder(dialog, out.path());
    QSignalSpy result(&dialog, &ExportImage::exportImageIsSuccess);
    BoxScript boxes;
    boxes.answer(BoxScript::Ok); // replace
    boxes.answer(BoxScript::Ok);
    pressExport(dialog);
    QCOMPARE(boxes.texts.size(), 2);
    QCOMPARE(boxes.texts.last(), QStringLiteral("导出目录创建失败！\n%1 是一个文件，不是文件夹。")
                                     .arg(QDir::toNativeSeparators(out.filePath(QStringLiteral("ScreenExport")))));
    // This failure is told in a box and not through the signal; the processing dialog has not been
    // created by then either.
    QCOMPARE(result.count(), 0);
    QVERIFY(dialog.writtenPictures().isEmpty());
    QVERIFY(!dialog.processingDialog());
}

// The table is 32 pixels plus 30 for each device, at most 140: 1 gives 62, 3 give 122, and 10
// would give 332 but stop at 140. The custom dialog is always 420 higher than the table, as in 62
// + 420 = 482.
void tst_ExportImage::colourTableAndDialogSize_data()
{
    QTest::addColumn<int>("devices");
    QTest::addColumn<int>("tableHeight");
    QTest::addColumn<int>("customHeight");
    QTest::newRow("1 device") << 1 << 62 << 482;
    QTest::newRow("3 devices") << 3 << 122 << 542;
    QTest::newRow("10 devices") << 10 << 140 << 560;
    QTest::newRow("21 devices") << 21 << 140 << 560;
}

void tst_ExportImage::colourTableAndDialogSize()
{
    QFETCH(int, devices);
    QFETCH(int, tableHeight);
    QFETCH(int, customHeight);
    EditedScreens project;
    // Eight addresses to a port keep the pairs of port and address distinct: device 20 lands on
    // COM2 at address 4.
    for (int i = 0; i < devices; ++i)
        project.addDevice(PlainModel, QStringLiteral("COM%1").arg(i / 8), qint8(i % 8), 4, QStringLiteral("D"));
    ExportImage dialog;
    fillDialog(dialog, project);
    QCOMPARE(int(dialog.colorTableHeight()), tableHeight);
    QCOMPARE(dialog.size(), QSize(480, 237));
    // isHidden asks for the frame's own state; isVisible would also depend on whether the dialog
    // around it is shown.
    QVERIFY(dialog.customFrame()->isHidden());
    dialog.customCheckBox()->click();
    QCOMPARE(dialog.size(), QSize(480, customHeight));
    QVERIFY(!dialog.customFrame()->isHidden());
    QCOMPARE(dialog.colorTable()->size(), QSize(402, tableHeight));
    QCOMPARE(dialog.colorTable()->rowCount(), devices);
    // The shown number is the address plus one, so address 0 reads D-1.
    QCOMPARE(dialog.colorTable()->item(0, 0)->text(), QStringLiteral("D-1"));
    QCOMPARE(dialog.colorTable()->item(0, 1)->text(), QStringLiteral("COM0"));
    const QList<QColor> palette = ExportImage::getColorList();
    QCOMPARE(dialog.colorItems().size(), devices);
    for (int i = 0; i < devices; ++i)
        QCOMPARE(dialog.colorItems().at(i)->color, palette.at(i % 20));
    if (devices == 21)
        QCOMPARE(dialog.colorItems().at(20)->color, QColor(QStringLiteral("#f6bfbc")));
    // A rebuild resets the colours; unchecking returns to the small size.
    dialog.customCheckBox()->click();
    QCOMPARE(dialog.size(), QSize(480, 237));
}

// A choice sets path, tool tip and picture together, and a cancelled choice clears all three, even
// when a logo had been chosen before.
void tst_ExportImage::logoChoiceAndItsCancel()
{
    QTemporaryDir out;
    const QString logo = out.filePath(QStringLiteral("logo.png"));
    QImage picture(120, 30, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(logo));
    ExportImage dialog;
    QVERIFY(dialog.logoPath().isNull());
    QString filter;
    // Captures by reference to bring the filter text out of the call; the locals live until the
    // hook is replaced below.
    DialogChooser::setFileHook([&](QWidget *, const QString &, const QString &f) {
        filter = f;
        return logo;
    });
    QTest::mouseClick(dialog.logoButton(), Qt::LeftButton);
    QCOMPARE(filter, QStringLiteral("图片 (*.png;*.jpg)"));
    QCOMPARE(dialog.logoPath(), logo);
    QCOMPARE(dialog.logoLabel()->toolTip(), logo);
    QVERIFY(!dialog.logoLabel()->pixmap(Qt::ReturnByValue).isNull());
    // An empty file name is what a cancelled file dialog returns.
    DialogChooser::setFileHook([](QWidget *, const QString &, const QString &) { return QString(); });
    QTest::mouseClick(dialog.logoButton(), Qt::LeftButton);
    QVERIFY(dialog.logoPath().isNull());
    QCOMPARE(dialog.logoLabel()->text(), QStringLiteral("推荐尺寸4:1"));
    QVERIFY(dialog.logoLabel()->toolTip().isEmpty());
}

// Cancelling differs from the logo here: the colour chosen before stays.
void tst_ExportImage::swatchColourChoice()
{
    EditedScreens project;
    project.addDevice(PlainModel, QStringLiteral("COM1"), 0, 4);
    project.addDevice(PlainModel, QStringLiteral("COM1"), 1, 4);
    ExportImage dialog;
    fillDialog(dialog, project);
    dialog.customCheckBox()->click();
    QColor initial;
    DialogChooser::setColorHook([&](const QColor &start, QWidget *, const QString &) {
        initial = start;
        return QColor(Qt::red);
    });
    LabelEx *second = dialog.colorItems().at(1)->swatch;
    // Emitting the signal directly replaces a mouse click, so the swatch needs no position on the
    // screen.
    emit second->signal_mouseclicked();
    // The chooser has to open on the colour the card has now, which for the second card is the
    // green of the palette.
    QCOMPARE(initial, QColor(Qt::green));
    QCOMPARE(dialog.colorItems().at(1)->color, QColor(Qt::red));
    QCOMPARE(dialog.colorItems().at(0)->color, ExportImage::getColorList().at(0));
    QCOMPARE(second->styleSheet(), QStringLiteral("background-color: rgb(255,0,0)"));
    // An invalid QColor is what a cancelled colour dialog returns.
    DialogChooser::setColorHook([](const QColor &, QWidget *, const QString &) { return QColor(); });
    emit second->signal_mouseclicked();
    QCOMPARE(dialog.colorItems().at(1)->color, QColor(Qt::red));
    // The next showing starts from the palette again.
    dialog.setColorTableWidget();
    QCOMPARE(dialog.colorItems().at(1)->color, ExportImage::getColorList().at(1));
}

void tst_ExportImage::processingDialogHiddenOnFailure()
{
    QTemporaryDir out;
    EditedScreens project;
    project.addDevice(PlainModel, QStringLiteral("COM1"), 0, 4);
    project.addScreen(QStringLiteral("Empty")); // no devices: the screen pictures fail
    ExportImage dialog;
    fillDialog(dialog, project);
    chooseFolder(dialog, out.path());
    QSignalSpy result(&dialog, &ExportImage::exportImageIsSuccess);
    pressExport(dialog);
    // The device table succeeded but the screens did not; the run gives one failure report and no
    // success beside it.
    QCOMPARE(result.count(), 1);
    QCOMPARE(result.at(0).at(0).toString(), QStringLiteral("屏体图导出失败"));
    QCOMPARE(result.at(0).at(1).toBool(), true);
    QVERIFY(dialog.processingDialog());
    QVERIFY(!dialog.processingDialog()->isVisible());
    QVERIFY(dialog.isVisible()); // the options stay
    // Pictures written before the failure are kept.
    QCOMPARE(pngFiles(out.filePath(QStringLiteral("ScreenExport"))), QStringList{QStringLiteral("设备.png")});
}

void tst_ExportImage::englishTexts()
{
    QTranslator translator;
    if (!translator.load(QString(ORVANTA_BIN_DIR + QStringLiteral("/Lang/Orvanta_en.qm"))))
        QSKIP("the English texts are not built");
    // Installed before the dialog is built, so that texts set while it is constructed and those
    // set by the two calls after it are translated alike.
    QCoreApplication::installTranslator(&translator);
    ExportImage dialog;
    dialog.updateLanguage();
    dialog.setColorTableWidget();
    // The widgets keep the texts they were given, so the checks still see English, while the tests
    // that expect the Chinese source texts are not affected.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(dialog.okButton()->text(), QStringLiteral("Export"));
    QCOMPARE(dialog.frontViewButton()->text(), QStringLiteral("Front view"));
    QCOMPARE(dialog.logoLabel()->text(), QStringLiteral("Recommended ratio 4:1"));
    QCOMPARE(dialog.colorTable()->horizontalHeaderItem(1)->text(), QStringLiteral("Communication port"));
}


void tst_ExportImage::diskThatTakesNoPicture_data()
{
    QTest::addColumn<QString>("disk");
    // Tells whether ScreenExport exists before the run, which decides both the replace question
    // and whether the folder may be removed afterwards.
    QTest::addColumn<bool>("folderThere");
    QTest::addColumn<QString>("said");
    QTest::newRow("full disk") << "full" << false << "磁盘空间不足";
    QTest::newRow("read-only, folder there, replaced") << "read-only" << true << "只读";
    QTest::newRow("read-only, no folder") << "read-only" << false << "只读";
}

// A disk that takes no picture: no success text, each failure says why, and a
// folder made for the run that got nothing is not left behind.
void tst_ExportImage::diskThatTakesNoPicture()
{
    QFETCH(QString, disk);
    QFETCH(bool, folderThere);
    QFETCH(QString, said);
    QTemporaryDir out;
    // Declared after the temporary directory, so it is destroyed first and the directory it is
    // mounted on goes last.
    SaveFault::TinyDisk tiny;
    QString why;
    if (!tiny.mount(out.path(), 256 * 1024, &why))
        QSKIP(qPrintable(QStringLiteral("no small disk of our own: %1").arg(why)));
    const QString folder = QDir(out.path()).absoluteFilePath(QStringLiteral("ScreenExport"));
    // Has to happen before the disk is filled or made read-only, since the folder could not be
    // made on a read-only disk.
    if (folderThere)
        QVERIFY(QDir().mkpath(folder));
    QVERIFY(disk == QLatin1String("full") ? tiny.fill() : tiny.setReadOnly(true));
    EditedScreens project;
    oneScreenProject(project);
    ExportImage dialog;
    fillDialog(dialog, project);
    chooseFolder(dialog, out.path());
    QSignalSpy result(&dialog, &ExportImage::exportImageIsSuccess);
    BoxScript boxes;
    if (folderThere)
        boxes.answer(BoxScript::Ok); // replace
    // Answers the creation failure box of the row that is read-only and has no folder.
    boxes.answer(BoxScript::Ok);
    pressExport(dialog);
    for (const QList<QVariant> &report : qAsConst(result)) {
        QVERIFY(report.at(1).toBool());
        QVERIFY2(!report.at(0).toString().startsWith(QStringLiteral("已导出到目录")), qPrintable(report.at(0).toString()));
    }
    if (disk == QLatin1String("read-only") && !folderThere) {
        // Nothing to write into: the folder question tells why.
        QCOMPARE(result.count(), 0);
        QVERIFY2(boxes.texts.last().startsWith(QStringLiteral("导出目录创建失败！\n")), qPrintable(boxes.texts.last()));
        QVERIFY2(boxes.texts.last().contains(said), qPrintable(boxes.texts.last()));
        QVERIFY(!dialog.processingDialog());
        return;
    }
    // The table is tried first and its failure does not stop the screens, so there are two reports
    // in this order.
    QCOMPARE(result.count(), 2);
    QVERIFY(result.at(0).at(0).toString().startsWith(QStringLiteral("设备关系表导出失败：")));
    QVERIFY(result.at(1).at(0).toString().startsWith(QStringLiteral("屏体图导出失败：")));
    for (const QList<QVariant> &report : qAsConst(result)) {
        const QString text = report.at(0).toString();
        QVERIFY2(text.contains(said) && text.contains(QDir::toNativeSeparators(folder)), qPrintable(text));
        // The reason is kept to one line in the report, unlike the box text above, which has a
        // line break.
        QVERIFY2(!text.contains(QLatin1Char('\n')), qPrintable(text));
    }
    QVERIFY(dialog.writtenPictures().isEmpty());
    QVERIFY(dialog.isVisible()); // the options stay for another folder
    // With the full disk the new folder is removed again; in the replaced case the user's own
    // folder stays although nothing was written into it.
    QCOMPARE(QFileInfo::exists(folder), folderThere);
}

QTEST_MAIN(tst_ExportImage)
#include "tst_exportimage.moc"
