/*
 * Drives the dialogs around the cabinet library through their real widgets: it clicks buttons,
 * types text and checks message boxes, tree rows, signals and files. Most tests build an
 * Environment, fill the library singleton with known records, open a dialog on it, then read the
 * library and its file back. The library is shared state, so it has to be filled before a view is
 * built and read again after each change. Message boxes and nested dialogs hold up the click that
 * opens them, so their answers, or a zero timer that operates them, are set up before that click.
 * Write failures are brought about for the length of a block by a file-size limit or a tiny
 * mounted disk.
 */
#include "cabinettestsupport.h"

#include "../mainwindow/messageboxanswer.h"
#include "../project/archivebuilder.h"

#include "cabinetlib/addcabinetform.h"
#include "cabinetlib/addcabinetsdialog.h"
#include "cabinetlib/cabinetdialogsupport.h"
#include "cabinetlib/cabineteditframe.h"
#include "cabinetlib/cabinetmanageframe.h"
#include "cabinetlib/cabinetselectionframe.h"
#include "cabinetlib/parametricupdate.h"

#include "shell/treeviewex.h"

#include "cabinetbutton.h"
#include "cabinetinfo.h"
#include "inputcontrols.h"
#include "projectrecords.h"
#include "toolbuttons.h"

#include "savefault.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

using namespace CabinetTest;
using Action = MessageBoxAnswer::Action;

namespace {

// Gives back a heap record that the caller owns, with a fresh UUID, so two records with equal
// maker, name and size are still distinct entries. An empty file means a type without a package.
// In these tests the records go straight to fillLibrary, which deletes them.
CabinetData *record(const QString &maker, const QString &name, int w, int h, const QString &file = QString())
{
    auto *r = new CabinetData;
    r->setUUID(QUuid::createUuid());
    r->setFactory(maker);
    r->setCabinet(name);
    r->setWidth(w);
    r->setHeight(h);
    r->setFilePath(file);
    return r;
}

// Puts exactly these types into a fresh library (the default entry goes).
void fillLibrary(const QList<CabinetData *> &types)
{
    // The old entries are listed before the append, so the deletion takes just those and leaves
    // the new ones. The records passed in are gone when this returns: a test that needs a pointer
    // has to take it from getCabinets() afterwards.
    ManageCabinets *library = ManageCabinets::getInstance();
    const QList<CabinetData *> before = library->getCabinets();
    library->appendCabinet(types);
    library->deleteCabinets(before);
    qDeleteAll(types);
}

// Flattens the two-level tree into one string per maker row, in display order, with a star after a
// ticked type. Maker M with A ticked and C unticked gives "M:A*,C", so one comparison covers
// order, grouping and ticks together.
QStringList treeTexts(TreeViewEx *tree)
{
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *maker = tree->topLevelItem(i);
        QStringList rows;
        for (int j = 0; j < maker->childCount(); ++j) {
            CabinetData *r = CabinetDialogs::recordOf(tree, maker->child(j));
            // Both values go into one arg() call, which fills the placeholders in a single pass; a
            // type name that itself holds a percent sign and a digit is therefore left as it is.
            rows << QStringLiteral("%1%2").arg(r->getCabinet(), maker->child(j)->checkState(0) == Qt::Checked ? "*" : "");
        }
        out << maker->text(0) + QLatin1Char(':') + rows.join(QLatin1Char(','));
    }
    return out;
}

// Ticks every row whose record has this name, under whichever maker, and does nothing when there
// is no such row. A test that needs one certain row must use names that are unique across makers.
// Rows are matched by their record, not by the text displayed.
void check(TreeViewEx *tree, const QString &name)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j) {
            QTreeWidgetItem *row = tree->topLevelItem(i)->child(j);
            if (CabinetDialogs::recordOf(tree, row)->getCabinet() == name)
                row->setCheckState(0, Qt::Checked);
        }
    }
}

// Builds a palette entry that its parent widget deletes. Maker, name, width and height are what
// the dialogs compare with the library's records; the type argument lets a test make the add
// button, which must not count as a cabinet.
CabinetButton *paletteButton(QWidget *parent, const QString &maker, const QString &name, int w, int h,
                             CabinetButton::ButtonType type = CabinetButton::CabinetTypeButton)
{
    auto *button = new CabinetButton(parent, type);
    button->setMakerName(maker);
    button->setCabinetName(name);
    button->setCabinetSize(w, h);
    return button;
}

} // namespace

// QtTest runs the private slots in the order declared here, after initTestCase. A slot whose name
// ends in _data fills the table for the slot of the same name without that ending, which then runs
// once for each row. A new test has to be declared here or it does not run.
class tst_CabinetDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sizeFrameLimits();
    void selectionFrameListsAndParses();
    void addCabinetsDialogPassesTheRecordThrough();
    void typeWithParenthesesInItsName();
    void editorMakerAndNameRules_data();
    void editorMakerAndNameRules();
    void editorPitchAndNumbers();
    void editorShownShrinksBackWithoutMore();
    void editorPackage();
    void editorStoresThePackageUnderTheTypedName_data();
    void editorStoresThePackageUnderTheTypedName();
    void editorTellsWhyThePackageCannotBeCopied();
    void editorRefusesUnusablePackages_data();
    void editorRefusesUnusablePackages();
    void managerTree();
    void firstLibraryViewTellsOfADamagedLibrary_data();
    void firstLibraryViewTellsOfADamagedLibrary();
    void managerDeleteAndExport();
    void managerAddAndDuplicate();
    void managerExportTellsWhatCouldNotBeCopied_data();
    void managerExportTellsWhatCouldNotBeCopied();
    void managerTellsAPackageItCannotPlace_data();
    void managerTellsAPackageItCannotPlace();
    void changeTellsALibraryItCannotSave_data();
    void changeTellsALibraryItCannotSave();
    void managerRenameKeepsAnotherTypesPackage_data();
    void managerRenameKeepsAnotherTypesPackage();
    void managerEditSizeOfATypeWithoutPackage_data();
    void managerEditSizeOfATypeWithoutPackage();
    void importFormChecks_data();
    void importFormChecks();
    void addCabinetFormTicksAndImports();
    void parameterUpdateDialog();
};

void tst_CabinetDialogs::initTestCase()
{
    // QSignalSpy keeps signal arguments as QVariant values, which works just for types the
    // meta-type system knows. The list types are registered here, before the first spy is created.
    qRegisterMetaType<QList<CabinetData *>>();
    qRegisterMetaType<QList<CabinetInfo *>>();
    CabinetTest::useOwnTemporaryFolder();
}

// Two limits show in the numbers: total width stays within 30000 pixels, and columns times rows
// within 2500 cabinets. Whichever is tighter cuts the value just typed.
void tst_CabinetDialogs::sizeFrameLimits()
{
    CreateScreenSizeFrame frame;
    QCOMPARE(frame.getCabinetCol(), 5);
    frame.slot_setScreenSize(QSize(128, 128));
    frame.columnBox()->setValue(1000);
    // 30000 / 128 = 234.4, cut to 234. With the 5 rows set at the start that makes 1170 cabinets,
    // so the count limit does not come into play.
    QCOMPARE(frame.getCabinetCol(), 234);
    // Columns go back to 5 before the rows are raised: 5 x 30 = 150 cabinets is allowed, whereas
    // 234 x 30 = 7020 would have run into the count limit. The next step then asks for 100
    // columns, and 2500 / 30 leaves 83.
    frame.columnBox()->setValue(5);
    frame.rowBox()->setValue(30);
    frame.columnBox()->setValue(100);
    QCOMPARE(frame.getCabinetCol(), 83); // 3000 cabinets > 2500

    // The Part's example: 600 x 300 while the boxes show 60 and 60.
    CreateScreenSizeFrame example;
    // At 10 x 10 pixels the width limit would allow 3000 columns, so the 2460 below comes from the
    // count limit alone: 2500 / 60 = 41 rows.
    example.slot_setScreenSize(QSize(10, 10));
    example.columnBox()->setValue(60);
    example.rowBox()->setValue(60);
    QCOMPARE(example.getCabinetCol() * example.getCabinetRow(), 2460); // 60 x 41 after the count limit
    // With its signals blocked the row box does not report the new value, so nothing is
    // recalculated until the screen size changes. That call then has to settle both numbers by
    // itself.
    example.rowBox()->blockSignals(true);
    example.rowBox()->setValue(60);
    example.rowBox()->blockSignals(false);
    example.slot_setScreenSize(QSize(600, 300));
    // 30000 / 600 = 50 columns. The rows come out at 41, which is 2500 / 60, the limit for the
    // earlier 60 columns, and not at the 50 that 2500 / 50 would permit.
    QCOMPARE(example.getCabinetCol(), 50);
    QCOMPARE(example.getCabinetRow(), 41);

    // No size yet: no pixel limit and no division by zero.
    CreateScreenSizeFrame zero;
    zero.slot_setScreenSize(QSize(0, 0));
    zero.columnBox()->setValue(900);
    QCOMPARE(zero.getCabinetCol(), 500); // 2500 / 5 rows
}

// Covers both ways a type gets into the frame: picked from the library's lists, and handed over as
// text in the form name(width,height), which is parsed without need of a library entry.
void tst_CabinetDialogs::selectionFrameListsAndParses()
{
    Environment env;
    // The makers are added out of order and differ by case in "a" and "A", and two types share the
    // name T, so sorting, case and telling types apart by size are all put to the test.
    fillLibrary({record(QStringLiteral("B"), QStringLiteral("b1"), 64, 64), record(QStringLiteral("a"), QStringLiteral("x"), 1, 1),
                 record(QStringLiteral("A"), QStringLiteral("T"), 128, 64), record(QStringLiteral("A"), QStringLiteral("T"), 256, 64)});
    CabinetSelectionFrame frame;
    QSignalSpy sizes(&frame, &CabinetSelectionFrame::signal_selectCabinetSizeChanged);
    frame.updateComboxData();
    QStringList makers;
    for (int i = 0; i < frame.manufacturerBox()->count(); ++i)
        makers << frame.manufacturerBox()->itemText(i);
    // Upper case sorts before lower case, and "a" stays apart from "A": makers are compared by
    // exact text. The first maker is selected at once, which is why the type below is already
    // T(128,64).
    QCOMPARE(makers, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("a")}));
    QCOMPARE(frame.getCurrentType(), QStringLiteral("T(128,64)"));
    QCOMPARE(frame.typeBox()->itemText(1), QStringLiteral("T(256,64)"));
    QCOMPARE(frame.getNCurCabinetWidth(), 128);
    QVERIFY(!sizes.isEmpty());
    frame.typeBox()->setCurrentIndex(1);
    QCOMPARE(sizes.last().first().toSize(), QSize(256, 64));
    frame.manufacturerBox()->setCurrentIndex(1);
    QCOMPARE(frame.getCurrentType(), QStringLiteral("b1(64,64)"));

    // The library has no type A of 128 x 128 here; the size is taken from the text alone.
    frame.slot_UpdateType(QStringLiteral("A(128,128)"));
    QCOMPARE(QSize(frame.getNCurCabinetWidth(), frame.getNCurCabinetHeight()), QSize(128, 128));
    QCOMPARE(CabinetSelectionFrame::typeName(QStringLiteral("A(128,128)")), QStringLiteral("A"));
    // A text that breaks off after the width still yields that width, and the missing height
    // counts as 0.
    frame.slot_UpdateType(QStringLiteral("A(77"));
    QCOMPARE(QSize(frame.getNCurCabinetWidth(), frame.getNCurCabinetHeight()), QSize(77, 0));
    // The spy gathers signals over the whole test, so the count is noted first. A text without
    // parentheses must add none: a size that cannot be read is not announced.
    const int emitted = sizes.size();
    frame.slot_UpdateType(QStringLiteral("no size"));
    QCOMPARE(sizes.size(), emitted);
}

void tst_CabinetDialogs::addCabinetsDialogPassesTheRecordThrough()
{
    Environment env;
    fillLibrary({record(QStringLiteral("A"), QStringLiteral("T"), 128, 64), record(QStringLiteral("A"), QStringLiteral("T"), 256, 64)});
    AddCabinetsDialog dialog;
    // These fields have no widget set in this test. They get values that are easy to recognise, so
    // a record that was rebuilt from the boxes instead of passed through would show up below.
    ScreenCreateParam in;
    in.lineConnectType = 5;
    in.maxLoadWidth = 3000;
    in.deviceModelId = 4355;
    in.projectFile = QStringLiteral("/x/p.srcx");
    dialog.setPcreateParam(in);
    dialog.updateComboxData();
    dialog.selectionFrame()->typeBox()->setCurrentIndex(1); // the second of two same-named types
    // 7 x 3 is far inside the limits even for a width of 256, where 117 columns would fit, so the
    // numbers must come out just as they were set.
    dialog.sizeFrame()->columnBox()->setValue(7);
    dialog.sizeFrame()->rowBox()->setValue(3);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const ScreenCreateParam out = dialog.pcreateParam();
    QCOMPARE(out.cabinets.size(), 1);
    QCOMPARE(out.cabinets.first(), ManageCabinets::getInstance()->getCabinets().first());
    QCOMPARE(out.columns, quint16(7));
    QCOMPARE(out.rows, quint16(3));
    QCOMPARE(out.lineConnectType, 5);
    QCOMPARE(out.maxLoadWidth, 3000);
    QCOMPARE(out.deviceModelId, quint16(4355));
    QCOMPARE(out.projectFile, QStringLiteral("/x/p.srcx"));
}

// The type text is the name, then "(width,height)": a name that holds
// parentheses itself still gives its own type and size.
void tst_CabinetDialogs::typeWithParenthesesInItsName()
{
    Environment env;
    // The plain P is there as a trap: cutting "P(2.5)(96,64)" at its first parenthesis would find
    // P, an existing type of another size, and the mistake would give a wrong record instead of
    // none.
    fillLibrary({record(QStringLiteral("A"), QStringLiteral("P"), 32, 32),
                 record(QStringLiteral("A"), QStringLiteral("P(2.5)"), 96, 64)});
    AddCabinetsDialog dialog;
    dialog.updateComboxData();
    dialog.selectionFrame()->typeBox()->setCurrentText(QStringLiteral("P(2.5)(96,64)"));
    QCOMPARE(dialog.selectionFrame()->getCurrentType(), QStringLiteral("P(2.5)(96,64)"));
    QCOMPARE(QSize(dialog.selectionFrame()->getNCurCabinetWidth(), dialog.selectionFrame()->getNCurCabinetHeight()),
             QSize(96, 64));
    // The size frame's limit follows the type: 30000 / 96 columns.
    dialog.sizeFrame()->rowBox()->setValue(1);
    dialog.sizeFrame()->columnBox()->setValue(1000);
    // 30000 / 96 = 312.5, cut to 312. With one row the count limit would allow 2500 columns, so
    // the result shows that the frame got the width 96; the width 32 of P would have given 937.
    QCOMPARE(dialog.sizeFrame()->getCabinetCol(), 30000 / 96);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const ScreenCreateParam out = dialog.pcreateParam();
    QCOMPARE(out.cabinets.size(), 1);
    QCOMPARE(out.cabinets.first()->getCabinet(), QStringLiteral("P(2.5)"));
    QCOMPARE(out.cabinets.first()->getWidth(), 96);
}

// An empty message means the input is accepted. The maker is checked before the name, so the third
// row, which gets as far as the name's message, also shows that a hyphen, a blank and a dot are
// allowed in a maker.
void tst_CabinetDialogs::editorMakerAndNameRules_data()
{
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("maker of blanks") << "   " << "n" << "制造商不能为空!";
    QTest::newRow("maker with number sign") << "A#1" << "n" << "制造商只能为数字、字母、下划线、汉字!";
    QTest::newRow("name of blanks") << "Ab-1 x.y" << "  " << "名称不能为空!";
    QTest::newRow("name with number sign passes") << " Ab-1 x.y " << "n#1" << "";
}

void tst_CabinetDialogs::editorMakerAndNameRules()
{
    QFETCH(QString, maker);
    QFETCH(QString, name);
    QFETCH(QString, message);
    Environment env;
    CabinetEditFrame editor;
    editor.makerEdit()->setText(maker);
    editor.nameEdit()->setText(name);
    // With the package switch off, accept() does not ask for a package file, so the maker and name
    // rules are what decides.
    editor.packageSwitch()->setChecked(false);
    MessageBoxAnswer answer;
    // The answer has to be queued before accept(), which does not return until its message box is
    // closed. For valid input none is queued, since no box may appear.
    if (!message.isEmpty())
        answer.answerNext(Action::Ok);
    editor.accept();
    QCOMPARE(answer.texts, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(answer.icons, message.isEmpty() ? QStringList() : QStringList{QStringLiteral("warning")});
    QCOMPARE(editor.result() == QDialog::Accepted, message.isEmpty());
    if (message.isEmpty())
        QCOMPARE(editor.getCabinet()->getFactory(), maker); // stored as typed
    // Characters a file name forbids cannot be typed.
    editor.nameEdit()->clear();
    // Key presses are needed here: QLineEdit::setText() goes past a validator, whereas typed
    // characters are checked one by one. The slash is dropped and the letters around it stay.
    QTest::keyClicks(editor.nameEdit(), QStringLiteral("a/b"));
    QCOMPARE(editor.nameEdit()->text(), QStringLiteral("ab"));
}

void tst_CabinetDialogs::editorPitchAndNumbers()
{
    Environment env;
    // The pitch is cut after two decimals, not rounded: 3.149 gives 3.14 and not 3.15.
    QCOMPARE(CabinetEditFrame::calcuPrecision(3.149f), 3.14f);
    QCOMPARE(CabinetEditFrame::dealDecimalData(3.0f), 3.0f);
    // 3.1f lies slightly below 3.1, so a plain cut to two decimals would give 3.09; with 0.005
    // added first it gives 3.10. The expected value repeats the sum in double and narrows it at
    // the end, because the comparison is with a float. A whole number such as 3.0 is returned
    // unchanged.
    QCOMPARE(CabinetEditFrame::dealDecimalData(3.1f), float(double(3.1f) + 0.005));

    CabinetEditFrame editor;
    editor.makerEdit()->setText(QStringLiteral("Q"));
    editor.nameEdit()->setText(QStringLiteral("A"));
    editor.packageSwitch()->setChecked(false);
    QVERIFY(editor.widthBox()->isEnabled());
    QVERIFY(!editor.browseButton()->isEnabled());
    // 7.81 is accepted without a question, while the 8 set further down brings up the pitch
    // question. No answer is queued for this first run.
    editor.pitchBox()->setValue(7.81);
    MessageBoxAnswer answer;
    editor.accept();
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    QVERIFY(answer.texts.isEmpty());

    // The first accept() left the result at Accepted. It is put back to 0, otherwise the cancelled
    // question below could not be told from an accepted one.
    editor.setResult(0);
    editor.pitchBox()->setValue(8);
    answer.answerNext(Action::Cancel);
    editor.accept();
    QCOMPARE(answer.texts, QStringList{QStringLiteral("当前点间距大小不合理，是否继续？")});
    QCOMPARE(editor.result(), 0);
    // Kept to show that a later accept() builds a new record. Just the address is compared
    // afterwards; the old record is not read through this pointer.
    CabinetData *first = editor.getCabinet();
    answer.answerNext(Action::Ok);
    editor.accept();
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    QVERIFY(editor.getCabinet() != first);

    // 344 and 500 high at the least; more where the font's lines need it.
    const int collapsed = editor.height();
    QVERIFY2(collapsed >= 344, qPrintable(QString::number(collapsed)));
    editor.moreButton()->click();
    QVERIFY2(editor.height() >= 500 && editor.height() > collapsed, qPrintable(QString::number(editor.height())));
    // The second press must restore the exact height, not merely a smaller one, so that opening
    // and closing the extra rows does not make the dialog grow bit by bit.
    editor.moreButton()->click();
    QCOMPARE(editor.height(), collapsed);
}

// Shown, the dialog's layouts have settled: the rows hidden again must not
// still count in its height.
void tst_CabinetDialogs::editorShownShrinksBackWithoutMore()
{
    Environment env;
    CabinetEditFrame editor;
    editor.show();
    // The collapsed size is read after the window is exposed, because the layouts may still change
    // it before that and the comparisons below are exact.
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    const QSize collapsed = editor.size();
    editor.moreButton()->click();
    QVERIFY2(editor.height() >= 500, qPrintable(QString::number(editor.height())));
    QCOMPARE(editor.width(), collapsed.width());
    editor.moreButton()->click();
    QCOMPARE(editor.size(), collapsed);
    // And again, after the layouts have run in between.
    QCoreApplication::processEvents();
    editor.moreButton()->click();
    QCoreApplication::processEvents();
    editor.moreButton()->click();
    QCOMPARE(editor.size(), collapsed);
}

// Goes through a package's whole way in the editor: choosing it, choosing again and cancelling,
// storing it on accept, then the two refusals, an unreadable file and a wrong size in edit mode.
// The file stored by the first part serves as the edited type's package in the last.
void tst_CabinetDialogs::editorPackage()
{
    Environment env;
    const QString package = env.path(QStringLiteral("in/Q_A_128x64.rcfgx"));
    QVERIFY(writePackage(package, 128, 64));
    QString next = package;
    CabinetEditFrame editor;
    // The chooser stands in for the file dialog. It captures next by reference, so the test can
    // change the answer between presses; an empty string means the user cancelled.
    editor.setFileChooser([&next](QWidget *) { return next; });
    QSignalSpy notices(&editor, &CabinetEditFrame::signal_addRCFGFile);
    editor.makerEdit()->setText(QStringLiteral("Q"));
    editor.browseButton()->click();
    // One press gives two notices, the first of them with true. The empty name box takes the
    // file's base name, and the pixel boxes take the size read from the package.
    QCOMPARE(notices.size(), 2);
    QCOMPARE(notices.at(0).first().toBool(), true);
    QCOMPARE(editor.nameEdit()->text(), QStringLiteral("Q_A_128x64"));
    QCOMPARE(editor.widthBox()->value(), 128);
    QCOMPARE(editor.heightBox()->value(), 64);
    // The typed name must survive the next press, which applies the same package again. The stored
    // name below proves it: had the base name been filled in again, the file would be
    // Q_Q_A_128x64_128x64.rcfgx.
    editor.nameEdit()->setText(QStringLiteral("A"));
    // A cancelled dialog applies the earlier package again.
    next.clear();
    editor.browseButton()->click();
    QCOMPARE(editor.pathEdit()->text(), package);
    editor.accept();
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    // On accept the package is copied into the library's folder as maker_name_WxH.rcfgx, and the
    // record points at that copy, not at the file the user chose.
    const QString stored = env.cabinetFolder() + QStringLiteral("Q_A_128x64.rcfgx");
    QCOMPARE(editor.getCabinet()->getFilePath(), stored);
    QCOMPARE(readFile(stored), readFile(package));
    QCOMPARE(editor.getCabinet()->getWidth(), 128);

    // A broken package is refused.
    const QString broken = env.path(QStringLiteral("in/broken.rcfgx"));
    // Not an archive at all: it is refused at the moment of choosing, and the path box stays
    // empty, so the bad file cannot be accepted later.
    writeFile(broken, "no zip");
    CabinetEditFrame other;
    other.setFileChooser([&broken](QWidget *) { return broken; });
    MessageBoxAnswer answer;
    answer.answerNext(Action::Ok);
    other.browseButton()->click();
    QCOMPARE(answer.texts, QStringList{QStringLiteral("文件错误!")});
    QVERIFY(other.pathEdit()->text().isEmpty());

    // Edit mode: a package of another size is refused; the pixel boxes stay.
    CabinetData edited;
    // The edited type is 64 x 64 while the package offered below is 128 x 64, so the sizes
    // disagree. The record is declared before its editor and therefore outlives it.
    edited.setFactory(QStringLiteral("Q"));
    edited.setCabinet(QStringLiteral("B"));
    edited.setWidth(64);
    edited.setHeight(64);
    edited.setFilePath(stored);
    CabinetEditFrame edit;
    edit.setBIsEditCabinet(true);
    edit.setCabinetData(&edited);
    QVERIFY(!edit.makerEdit()->isEnabled());
    edit.setFileChooser([&package](QWidget *) { return package; });
    answer.answerNext(Action::Ok);
    edit.browseButton()->click();
    QCOMPARE(answer.texts.last(), QStringLiteral("箱体规格与当前箱体不符"));
    QCOMPARE(edit.widthBox()->value(), 64);
    // After the refusal the path box again names the type's own package, not the rejected file.
    QCOMPARE(edit.pathEdit()->text(), stored);
}

// A package the cabinet manager cannot use is refused with the package's
// message, quickly, and leaves nothing behind: no size, or a bomb.
void tst_CabinetDialogs::editorStoresThePackageUnderTheTypedName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taken");
    // These names hold place markers of QString::arg(). A path built by chained arg() calls would
    // fill a later value into the name: with A%1B the marker could be replaced by the width. The
    // three rows use different numbers, and the last one also forces the _1 ending.
    QTest::newRow("%1 in the name") << "A%1B" << false;
    QTest::newRow("%3 in the name") << "X%3" << false;
    QTest::newRow("%2 in the name, standard name taken") << "A%2B" << true;
}

// Whatever the name holds, the package is maker_name_WxH.rcfgx in the
// library's folder, or that name with _1 when another file holds it.
void tst_CabinetDialogs::editorStoresThePackageUnderTheTypedName()
{
    QFETCH(QString, name);
    QFETCH(bool, taken);
    Environment env;
    const QString package = env.path(QStringLiteral("in/P.rcfgx"));
    QVERIFY(writePackage(package, 160, 80));
    // Joined with plus signs and not with arg(), so the expected path cannot suffer the
    // replacement this test looks for.
    const QString standard = QStringLiteral("Q_") + name + QStringLiteral("_160x80");
    // A foreign file already holds the standard name, so the copy has to step aside to the name
    // with _1, as in Q_A%2B_160x80_1.rcfgx.
    if (taken)
        QVERIFY(writeFile(env.cabinetFolder() + standard + QStringLiteral(".rcfgx"), "another file"));
    CabinetEditFrame editor;
    editor.setFileChooser([&package](QWidget *) { return package; });
    editor.makerEdit()->setText(QStringLiteral("Q"));
    // The name is typed before browsing. An empty name box would be filled from the file, here
    // with P, and the special name would not reach the path by way of that first choice.
    editor.nameEdit()->setText(name);
    editor.browseButton()->click();
    editor.accept();
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    const QString stored = env.cabinetFolder() + standard + (taken ? QStringLiteral("_1") : QString())
                           + QStringLiteral(".rcfgx");
    QCOMPARE(editor.getCabinet()->getFilePath(), stored);
    QCOMPARE(readFile(stored), readFile(package));
}

// The library folder takes no copy of the package (a file-size limit cuts
// the write): the box says why, and the type is not added.
void tst_CabinetDialogs::editorTellsWhyThePackageCannotBeCopied()
{
    Environment env;
    // The folder exists beforehand, so the failure below comes from writing the file and not from
    // a missing folder.
    QVERIFY(QDir().mkpath(env.cabinetFolder()));
    const QString package = env.path(QStringLiteral("in/P.rcfgx"));
    QVERIFY(writePackage(package, 128, 64));
    // 64 bytes is less than the package, as the next check makes sure, so a copy is bound to be
    // cut off.
    const qint64 limit = 64;
    QVERIFY(QFileInfo(package).size() > limit);
    CabinetEditFrame editor;
    editor.setFileChooser([&package](QWidget *) { return package; });
    editor.makerEdit()->setText(QStringLiteral("Q"));
    editor.nameEdit()->setText(QStringLiteral("A"));
    // The package is chosen before the limit is in force; what meets the limit is the copying done
    // in accept().
    editor.browseButton()->click();
    MessageBoxAnswer answer;
    answer.answerNext(Action::Ok);
    {
        // The limit lasts for this block. It must be gone before the second half writes its
        // configuration file, which is also longer than 64 bytes and would be cut as well.
        SaveFault::FileSizeLimit cut(limit);
        QVERIFY(cut.isActive());
        editor.accept();
    }
    QCOMPARE(editor.result(), int(QDialog::Rejected));
    QCOMPARE(answer.texts.size(), 1);
    QVERIFY2(answer.texts.first().contains(QStringLiteral("箱体文件复制失败!")), qPrintable(answer.texts.first()));
    QVERIFY2(answer.texts.first().contains(QStringLiteral("文件大小")), qPrintable(answer.texts.first()));
    // A copy that was cut short must not stay under the final name, where it could pass for a
    // complete package.
    QVERIFY(!QFileInfo::exists(env.cabinetFolder() + QStringLiteral("Q_A_128x64.rcfgx")));

    // The same for a configuration imported in the add-cabinet dialog.
    const QString config = env.path(QStringLiteral("t.rcfg"));
    QVERIFY(writeFile(config, pellXml(32, 16)));
    QVERIFY(QFileInfo(config).size() > limit);
    AddCabinetForm form;
    // The texts from the first half are dropped so that the import can be checked for exactly one
    // box of its own.
    answer.texts.clear();
    // Pressing the import button opens a dialog and returns once that dialog is closed. The timer
    // is therefore set first and fires in the dialog's own event loop, where it fills in the form
    // and confirms it.
    QTimer::singleShot(0, &form, [&] {
        AddCabinetImportForm *import = form.importForm();
        import->makerBox()->setEditText(QStringLiteral("M"));
        import->nameEdit()->setText(QStringLiteral("C"));
        import->setFileChooser([&config](QWidget *) { return config; });
        import->findChild<QPushButton *>(QStringLiteral("ViewPushBtnInDialog"))->click();
        answer.answerNext(Action::Ok);
        {
            SaveFault::FileSizeLimit cut(limit);
            QTest::mouseClick(import->acceptButton(), Qt::LeftButton);
        }
        // A refused import leaves the dialog open. Without this reject() the press on the import
        // button would not return and the test would hang.
        if (import->isVisible())
            import->reject();
    });
    form.importButton()->click();
    QCOMPARE(answer.texts.size(), 1);
    QVERIFY2(answer.texts.first().contains(QStringLiteral("文件错误！")), qPrintable(answer.texts.first()));
    QVERIFY2(answer.texts.first().contains(QStringLiteral("文件大小")), qPrintable(answer.texts.first()));
    QVERIFY(!QFileInfo::exists(env.cabinetFolder() + QStringLiteral("t.rcfg")));
}

// The row with 16 x 8 is the counterpart to the refusals: it shows that the archive built here is
// otherwise acceptable. The bomb has a valid size, so its refusal is due to its volume.
void tst_CabinetDialogs::editorRefusesUnusablePackages_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("bomb");
    QTest::addColumn<bool>("refused");
    QTest::newRow("width 0") << 0 << 64 << false << true;
    QTest::newRow("width -1") << -1 << 64 << false << true;
    QTest::newRow("height 0") << 64 << 0 << false << true;
    QTest::newRow("height -5") << 64 << -5 << false << true;
    QTest::newRow("a size") << 16 << 8 << false << false;
    QTest::newRow("bomb") << 64 << 64 << true << true;
}

void tst_CabinetDialogs::editorRefusesUnusablePackages()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, bomb);
    QFETCH(bool, refused);
    Environment env;
    const QString package = env.path(QStringLiteral("in/P.rcfgx"));
    QVERIFY(QDir().mkpath(env.path(QStringLiteral("in"))));
    {
        // The builder lives in its own block, so the archive is closed and released before the
        // editor opens it. With the bomb flag unset the filling loop ends at once and adds
        // nothing; with it set, five entries of 262144000 bytes follow, which shrink to little in
        // the file because they are zeros.
        ArchiveBuilder builder(package);
        builder.add(QStringLiteral("P.xml"), pellXml(width, height));
        // The length 8 is given because the data holds zero bytes: without it the array would end
        // at the first of them, after four bytes.
        builder.add(QStringLiteral("P.bin"), QByteArray("RCCB\0\0\0\0", 8));
        // Five entries of 250 MiB each: above the limit in all.
        for (int i = 0; bomb && i < 5; ++i)
            builder.addZeros(QStringLiteral("fill%1.bin").arg(i), 250u << 20);
        QVERIFY(builder.close());
    }
    // The folders present are listed before and after and the lists compared, rather than
    // expecting none, because folders of this pattern may already be there from something else.
    const QStringList work{QStringLiteral("orvanta-cabinet-*")};
    const QStringList workBefore = QDir::temp().entryList(work, QDir::AllEntries);
    CabinetEditFrame editor;
    editor.setFileChooser([&package](QWidget *) { return package; });
    MessageBoxAnswer answer;
    if (refused)
        answer.answerNext(Action::Ok);
    // The clock covers just the press. One second leaves little room for unpacking the bomb's 1250
    // MiB, so the refusal has to come from a check made ahead of that.
    QElapsedTimer clock;
    clock.start();
    editor.browseButton()->click();
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(answer.texts, refused ? QStringList{QStringLiteral("文件错误!")} : QStringList());
    QCOMPARE(editor.pathEdit()->text(), refused ? QString() : package);
    // An accepted package shows its own width in the box, so it was read and not merely let
    // through.
    if (!refused)
        QCOMPARE(editor.widthBox()->value(), width);
    QCOMPARE(QDir::temp().entryList(work, QDir::AllEntries), workBefore);
}

void tst_CabinetDialogs::managerTree()
{
    Environment env;
    // Maker M comes before and after N here, yet the tree must gather its three types under one
    // row. C and C2 have the same size and differ by name alone.
    fillLibrary({record(QStringLiteral("M"), QStringLiteral("A"), 128, 128), record(QStringLiteral("N"), QStringLiteral("B"), 64, 64),
                 record(QStringLiteral("M"), QStringLiteral("C"), 32, 32), record(QStringLiteral("M"), QStringLiteral("C2"), 32, 32)});
    QWidget palette;
    // The first button matches A in everything. The second matches C except for the height, 33
    // instead of 32, and the third matches B but is an add button; neither may tick its row. The
    // palette is declared before the manager, so the buttons outlive it.
    const QList<QWidget *> buttons{paletteButton(&palette, QStringLiteral("M"), QStringLiteral("A"), 128, 128),
                                   paletteButton(&palette, QStringLiteral("M"), QStringLiteral("C"), 32, 33),
                                   paletteButton(&palette, QStringLiteral("N"), QStringLiteral("B"), 64, 64, CabinetButton::AddCabinet)};
    CabinetManageFrame manager;
    QCOMPARE(treeTexts(manager.tree()), (QStringList{QStringLiteral("M:A,C,C2"), QStringLiteral("N:B")}));
    manager.setLsCabinetToolButtons(buttons);
    // Ticked on maker, name, width and height; the add button counts for nothing.
    QCOMPARE(treeTexts(manager.tree()), (QStringList{QStringLiteral("M:A*,C,C2"), QStringLiteral("N:B")}));
    QSignalSpy selected(&manager, &CabinetManageFrame::signal_selectCabinets);
    // The selection is taken from the ticks when OK is pressed: one signal, and one selected
    // record, the A ticked by way of its button.
    QTest::mouseClick(manager.okButton(), Qt::LeftButton);
    QCOMPARE(selected.size(), 1);
    QCOMPARE(manager.lsSelectCabinets().size(), 1);
    QCOMPARE(manager.lsSelectCabinets().first()->getCabinet(), QStringLiteral("A"));
}

void tst_CabinetDialogs::firstLibraryViewTellsOfADamagedLibrary_data()
{
    QTest::addColumn<QString>("first");
    QTest::newRow("manager") << QStringLiteral("manager");
    QTest::newRow("add dialog") << QStringLiteral("add");
    QTest::newRow("add cabinets") << QStringLiteral("cabinets");
}

// The library file could not be read at start: the first view of the library
// says where the file went and how to get the types back; later views are quiet.
void tst_CabinetDialogs::firstLibraryViewTellsOfADamagedLibrary()
{
    QFETCH(QString, first);
    Environment env;
    // XML that breaks off in the middle, written before any view is built, so the library is found
    // damaged when it is first needed.
    QVERIFY(writeFile(env.libraryFile(), "<CabinetsManageToFile><CabinetData><Factory>M"));
    // The damaged file is kept beside the library under its full name plus .unreadable, and the
    // message must show that path in the platform's own notation.
    const QString kept = QDir::toNativeSeparators(env.libraryFile() + QStringLiteral(".unreadable"));
    AnswerEveryBox answers;
    CabinetManageFrame manager;
    AddCabinetForm form;
    AddCabinetsDialog cabinets;
    QWidget *views[] = {&manager, &form, &cabinets};
    // The three pointers have different class types with no conversion between them, so each is
    // cast to QWidget to give the conditional one common type.
    QWidget *shown = first == QLatin1String("manager") ? static_cast<QWidget *>(&manager)
        : first == QLatin1String("add")                ? static_cast<QWidget *>(&form)
                                                       : static_cast<QWidget *>(&cabinets);
    // Building the views must be silent; the message belongs to the first one shown.
    QCOMPARE(answers.texts, QStringList());
    shown->show();
    // The box may come a little after show() returns, so the check waits for it while events run.
    QTRY_COMPARE(answers.texts.size(), 1);
    QVERIFY2(answers.texts.first().contains(kept), qPrintable(answers.texts.first()));
    QVERIFY2(answers.texts.first().contains(QStringLiteral("箱体库文件无法读取")), qPrintable(answers.texts.first()));
    QVERIFY(answers.texts.first().contains(QStringLiteral("KivoManageCabinets.xml")));
    QCOMPARE(answers.icons.first(), QStringLiteral("warning"));
    // Every view is shown once more, the first one included, and events are handled in between so
    // that a late box would be counted. The total has to stay at one across all three classes, not
    // one for each.
    for (QWidget *view : views) {
        view->hide();
        view->show();
        QCoreApplication::processEvents();
    }
    QCOMPARE(answers.texts.size(), 1);
}

// The first column picks how the target folder fails, the second is a piece of the reason that the
// message must contain.
void tst_CabinetDialogs::managerExportTellsWhatCouldNotBeCopied_data()
{
    QTest::addColumn<QString>("disk");
    QTest::addColumn<QString>("said");
    QTest::newRow("full disk") << "full" << "磁盘空间不足";
    QTest::newRow("read-only folder") << "read-only" << "只读";
}

// An export into a folder that takes no copy says which packages are missing
// there and why; the packages that fit are still copied, and an export that
// worked says nothing.
void tst_CabinetDialogs::managerExportTellsWhatCouldNotBeCopied()
{
    QFETCH(QString, disk);
    QFETCH(QString, said);
    Environment env;
    const QString small = env.path(QStringLiteral("own/S.rcfgx"));
    const QString large = env.path(QStringLiteral("own/L.rcfgx"));
    QVERIFY(writePackage(small, 64, 64));
    // Card data that does not compress, larger than the disk below.
    QByteArray noise(96 * 1024, Qt::Uninitialized);
    QRandomGenerator seeded(7);
    for (char &byte : noise)
        byte = char(seeded.bounded(256));
    QVERIFY(writeZip(large, {{QStringLiteral("L.bin"), noise},
                             {QStringLiteral("L.xml"), pellXml(32, 32)}}));
    fillLibrary({record(QStringLiteral("M"), QStringLiteral("S"), 64, 64, small),
                 record(QStringLiteral("M"), QStringLiteral("L"), 32, 32, large)});
    const QString folder = env.path(QStringLiteral("export"));
    // The folder has to exist, because the tiny disk is mounted over it.
    QVERIFY(QDir().mkpath(folder));
    SaveFault::TinyDisk tiny;
    QString why;
    // Mounting needs rights that not every machine gives. Where it fails, the row is skipped with
    // the reason instead of counted as a failure.
    if (!tiny.mount(folder, 64 * 1024, &why))
        QSKIP(qPrintable(QStringLiteral("no small disk of our own: %1").arg(why)));
    if (disk == QLatin1String("read-only"))
        QVERIFY(tiny.setReadOnly(true));
    CabinetManageFrame manager;
    manager.setFolderChooser([&folder](QWidget *) { return folder; });
    AnswerEveryBox answers;
    // One box for the whole export, however many packages failed: on the read-only disk neither
    // can be copied, and still a single text is expected.
    manager.exportAllButton()->click();
    QCOMPARE(answers.texts.size(), 1);
    const QString told = answers.texts.first();
    QVERIFY2(told.startsWith(QStringLiteral("箱体导出失败")), qPrintable(told));
    QVERIFY2(told.contains(QDir::toNativeSeparators(folder + QStringLiteral("/L.rcfgx"))), qPrintable(told));
    QVERIFY2(told.contains(said), qPrintable(told));
    QCOMPARE(answers.icons.first(), QStringLiteral("warning"));
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/L.rcfgx")));
    // The package that fits went (none on a read-only disk); nothing half-written stays.
    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left, disk == QLatin1String("full") ? QStringList{QStringLiteral("S.rcfgx")} : QStringList());
    if (disk == QLatin1String("full"))
        QCOMPARE(readFile(folder + QStringLiteral("/S.rcfgx")), readFile(small));

    // Room again: the export completes without a word.
    tiny.unmount();
    manager.exportAllButton()->click();
    QCOMPARE(answers.texts.size(), 1);
    QCOMPARE(readFile(folder + QStringLiteral("/L.rcfgx")), readFile(large));
}

void tst_CabinetDialogs::managerDeleteAndExport()
{
    Environment env;
    // The package lies outside the library's own folder. This matters at the end: deleting its
    // type must not delete a file that the library merely refers to. A has no package at all.
    const QString outside = env.path(QStringLiteral("own/N.rcfgx"));
    QVERIFY(writePackage(outside, 64, 64));
    fillLibrary({record(QStringLiteral("M"), QStringLiteral("A"), 128, 128), record(QStringLiteral("N"), QStringLiteral("B"), 64, 64, outside)});
    CabinetManageFrame manager;
    MessageBoxAnswer answer;
    QString folder = env.path(QStringLiteral("export"));
    QDir().mkpath(folder);
    manager.setFolderChooser([&folder](QWidget *) { return folder; });

    // Nothing is ticked yet, so the selected export has no package to copy and warns. Each
    // expected box gets its own queued answer just before the press that raises it.
    answer.answerNext(Action::Ok);
    manager.exportSelectedButton()->click();
    QCOMPARE(answer.texts.last(), QStringLiteral("导出的箱体未包含配置文件"));
    QCOMPARE(answer.icons.last(), QStringLiteral("warning"));
    manager.exportAllButton()->click();
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/N.rcfgx")));

    answer.answerNext(Action::Ok);
    manager.deleteButton()->click();
    QCOMPARE(answer.texts.last(), QStringLiteral("请选择需要删除的箱体"));
    QCOMPARE(answer.icons.last(), QStringLiteral("warning"));
    // With both types ticked the deletion is refused outright, without asking first: the library
    // has to keep at least one type.
    check(manager.tree(), QStringLiteral("A"));
    check(manager.tree(), QStringLiteral("B"));
    answer.answerNext(Action::Ok);
    manager.deleteButton()->click();
    QCOMPARE(answer.texts.last(), QStringLiteral("箱体不能全部删除"));
    QCOMPARE(answer.icons.last(), QStringLiteral("warning"));
    QCOMPARE(ManageCabinets::getInstance()->getCabinets().size(), 2);

    // Row 0 is maker M and its child is A, so B alone stays ticked. The same press is then made
    // twice, cancelled first, to show that nothing is removed until the question is confirmed.
    manager.tree()->topLevelItem(0)->child(0)->setCheckState(0, Qt::Unchecked);
    answer.answerNext(Action::Cancel);
    manager.deleteButton()->click();
    QCOMPARE(answer.texts.last(), QStringLiteral("是否删除选中箱体"));
    QCOMPARE(answer.icons.last(), QStringLiteral("question"));
    QCOMPARE(ManageCabinets::getInstance()->getCabinets().size(), 2);
    answer.answerNext(Action::Ok);
    manager.deleteButton()->click();
    // The maker row goes with its last type; the package outside the library stays.
    QCOMPARE(treeTexts(manager.tree()), QStringList{QStringLiteral("M:A")});
    QCOMPARE(ManageCabinets::getInstance()->getCabinets().size(), 1);
    QVERIFY(QFileInfo::exists(outside));

    // The ticked type has been deleted and A was unticked above, so there is nothing to edit and
    // the manager asks for a choice.
    answer.answerNext(Action::Ok);
    manager.editButton()->click();
    QCOMPARE(answer.texts.last(), QStringLiteral("请选择需要修改的箱体"));
    QCOMPARE(answer.icons.last(), QStringLiteral("warning"));
}

void tst_CabinetDialogs::managerAddAndDuplicate()
{
    Environment env;
    fillLibrary({record(QStringLiteral("M"), QStringLiteral("A"), 128, 128)});
    CabinetManageFrame manager;
    MessageBoxAnswer answer;
    QString name = QStringLiteral("A");
    // The hook receives the editor before it runs. It sets a timer that fires inside the editor's
    // event loop, since the press on the add button returns only once the editor is closed. The
    // name is captured by reference, so the same hook serves the duplicate and the valid name.
    manager.setEditorHook([&](CabinetEditFrame *editor) {
        // Runs the editor's confirm as soon as it shows.
        QTimer::singleShot(0, editor, [editor, &name] {
            QCOMPARE(editor->makerEdit()->text(), QStringLiteral("M")); // preset from the current row
            editor->nameEdit()->setText(name);
            editor->packageSwitch()->setChecked(false);
            editor->widthBox()->setValue(96);
            editor->accept();
            // After the duplicate's refusal the editor stays open for another try; it is closed
            // here so that the add button's press can return.
            if (editor->isVisible())
                editor->reject();
        });
    });
    // The current row gives the maker preset in the editor, so a maker row has to be current
    // before the press.
    manager.tree()->setCurrentItem(manager.tree()->topLevelItem(0));
    answer.answerNext(Action::Ok);
    manager.addButton()->click();
    QCOMPARE(answer.texts, QStringList{QStringLiteral("箱体名称重复！")});
    QCOMPARE(ManageCabinets::getInstance()->getCabinets().size(), 1);

    // The same steps with a free name. No answer is queued, because this time no box may appear.
    name = QStringLiteral("New");
    manager.addButton()->click();
    QCOMPARE(ManageCabinets::getInstance()->getCabinets().size(), 2);
    // The new type arrives ticked. The edit below relies on that, as it acts on the ticked row
    // without any further choice.
    QCOMPARE(treeTexts(manager.tree()), QStringList{QStringLiteral("M:A,New*")});
    QCOMPARE(ManageCabinets::getInstance()->getCabinets().last()->getWidth(), 96);

    // Editing the checked type takes the new name into the library.
    manager.setEditorHook([](CabinetEditFrame *editor) {
        QTimer::singleShot(0, editor, [editor] {
            editor->nameEdit()->setText(QStringLiteral("Renamed"));
            editor->accept();
        });
    });
    manager.editButton()->click();
    QCOMPARE(ManageCabinets::getInstance()->getCabinets().last()->getCabinet(), QStringLiteral("Renamed"));
    // The file is read, not just the memory: a rename has to be saved at once, without waiting for
    // the manager to close.
    QVERIFY(readFile(env.libraryFile()).contains("<Cabinet>Renamed</Cabinet>"));
}

// The edited type's package cannot be put under the type's new name (a
// folder stands there): the user learns why, and the folder stays.
void tst_CabinetDialogs::managerTellsAPackageItCannotPlace_data()
{
    QTest::addColumn<bool>("packageGone");
    QTest::addColumn<QStringList>("told");
    // {folder} stands for the path that blocks the rename.
    QTest::newRow("a folder where it goes") << false
                                            << QStringList{QStringLiteral("{folder}"), QStringLiteral("不是普通文件")};
    // The library still names a package someone deleted: the box says so,
    // it is not empty.
    QTest::newRow("its package gone") << true << QStringList{QStringLiteral("箱体文件不存在!")};
}

void tst_CabinetDialogs::managerTellsAPackageItCannotPlace()
{
    QFETCH(bool, packageGone);
    QFETCH(QStringList, told);
    Environment env;
    QVERIFY(QDir().mkpath(env.cabinetFolder()));
    const QString stored = env.cabinetFolder() + QStringLiteral("Q_A_128x64.rcfgx");
    QVERIFY(writePackage(stored, 128, 64));
    // This is where the package of the renamed type belongs: maker Q, new name B, size 128 x 64. A
    // folder of that name keeps the file from being moved there.
    const QString blocked = env.cabinetFolder() + QStringLiteral("Q_B_128x64.rcfgx");
    if (!packageGone)
        QVERIFY(QDir().mkpath(blocked));
    // The library is filled while the package still exists, and the file is removed afterwards; so
    // the record names a path that has since gone missing.
    fillLibrary({record(QStringLiteral("Q"), QStringLiteral("A"), 128, 64, stored)});
    if (packageGone)
        QVERIFY(QFile::remove(stored));
    CabinetManageFrame manager;
    manager.tree()->topLevelItem(0)->child(0)->setCheckState(0, Qt::Checked);
    manager.setEditorHook([](CabinetEditFrame *editor) {
        QTimer::singleShot(0, editor, [editor] {
            editor->nameEdit()->setText(QStringLiteral("B"));
            editor->accept();
            if (editor->isVisible())
                editor->reject();
        });
    });
    MessageBoxAnswer answer;
    answer.answerNext(Action::Ok);
    manager.editButton()->click();
    // The rename itself holds in the library even though the package could not follow it. The one
    // box tells of the package, not of a refused edit.
    QCOMPARE(ManageCabinets::getInstance()->getCabinets().last()->getCabinet(), QStringLiteral("B"));
    QCOMPARE(answer.texts.size(), 1);
    // Each part is taken by value, because the folder mark is replaced in it and the fetched list
    // is constant.
    for (QString part : told) {
        part.replace(QStringLiteral("{folder}"), blocked);
        QVERIFY2(answer.texts.first().contains(part), qPrintable(answer.texts.first()));
    }
    if (!packageGone)
        QVERIFY(QFileInfo(blocked).isDir());
}

void tst_CabinetDialogs::changeTellsALibraryItCannotSave_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("add in the manager") << "add";
    QTest::newRow("edit in the manager") << "edit";
    QTest::newRow("delete in the manager") << "delete";
    QTest::newRow("import in the add dialog") << "import";
}

// The library file cannot be written (a file-size limit cuts the write): the
// user learns why, the file keeps the previous library, and a deleted type's
// package stays, since that file still names it.
void tst_CabinetDialogs::changeTellsALibraryItCannotSave()
{
    QFETCH(QString, change);
    Environment env;
    QVERIFY(QDir().mkpath(env.cabinetFolder()));
    const QString stored = env.cabinetFolder() + QStringLiteral("Q_A_128x64.rcfgx");
    QVERIFY(writePackage(stored, 128, 64));
    fillLibrary({record(QStringLiteral("Q"), QStringLiteral("A"), 128, 64, stored),
                 record(QStringLiteral("M"), QStringLiteral("B"), 64, 64)});
    // The bytes on disk before the change. Whatever the change does in memory, the file must equal
    // these at the end, so a save that fails may not damage what was there.
    const QByteArray library = readFile(env.libraryFile());
    const QByteArray package = readFile(stored);
    // The limit has to lie between two sizes: the library is over 512 bytes and is cut, while the
    // configuration for the import is under 256 and can be copied. Both are checked, so a change
    // in the test data cannot quietly turn this into a different failure. The configuration is
    // written before the limit applies.
    const qint64 limit = 256;
    // Only the library's write is cut: the file read by the import fits.
    QVERIFY(library.size() > 2 * limit);
    writeFile(env.path(QStringLiteral("t.rcfg")), pellXml(32, 16));
    QVERIFY(pellXml(32, 16).size() < limit);

    CabinetManageFrame manager;
    AddCabinetForm form;
    AnswerEveryBox answers;
    {
        SaveFault::FileSizeLimit cut(limit);
        QVERIFY(cut.isActive());
        // Adding and editing share one hook, as both end in the editor with the name New and no
        // package. They differ in what leads there: a current maker row for adding, a ticked type
        // for editing.
        if (change == QLatin1String("add") || change == QLatin1String("edit")) {
            manager.setEditorHook([](CabinetEditFrame *editor) {
                QTimer::singleShot(0, editor, [editor] {
                    editor->nameEdit()->setText(QStringLiteral("New"));
                    editor->packageSwitch()->setChecked(false);
                    editor->accept();
                    if (editor->isVisible())
                        editor->reject();
                });
            });
            if (change == QLatin1String("add")) {
                manager.tree()->setCurrentItem(manager.tree()->topLevelItem(0));
                manager.addButton()->click();
            } else {
                check(manager.tree(), QStringLiteral("B"));
                manager.editButton()->click();
            }
        } else if (change == QLatin1String("delete")) {
            // A is the type with a package, so this case also covers whether the file survives. It
            // has to, since the library file on disk still lists it.
            check(manager.tree(), QStringLiteral("A"));
            manager.deleteButton()->click();
        } else {
            // Here the configuration itself is accepted and copied, and the failure comes one step
            // later, when the library with the new type is saved.
            QTimer::singleShot(0, &form, [&] {
                AddCabinetImportForm *import = form.importForm();
                import->makerBox()->setEditText(QStringLiteral("M"));
                import->nameEdit()->setText(QStringLiteral("C"));
                import->setFileChooser([&env](QWidget *) { return env.path(QStringLiteral("t.rcfg")); });
                import->findChild<QPushButton *>(QStringLiteral("ViewPushBtnInDialog"))->click();
                QTest::mouseClick(import->acceptButton(), Qt::LeftButton);
                if (import->isVisible())
                    import->reject();
            });
            form.importButton()->click();
        }
    }
    QVERIFY2(!answers.texts.isEmpty(), "nothing told the user");
    // The last box is the one examined, because a change such as the deletion asks its question
    // before it tries to save.
    const QString told = answers.texts.last();
    QVERIFY2(told.contains(QStringLiteral("箱体库未能保存")), qPrintable(told));
    QVERIFY2(told.contains(QDir::toNativeSeparators(env.libraryFile())), qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("文件大小")), qPrintable(told));
    QCOMPARE(readFile(env.libraryFile()), library);
    QCOMPARE(readFile(stored), package);
}

void tst_CabinetDialogs::managerRenameKeepsAnotherTypesPackage_data()
{
    QTest::addColumn<QString>("otherName");
    QTest::addColumn<QString>("otherFile");
    // The package file name is maker_name_WxH.rcfgx.
    QTest::newRow("another type's name") << "A" << "Q_A_128x64.rcfgx";
    // Here the names do not clash at all: X merely keeps its package under the file name that a
    // type called A would get. A check on names alone would let the rename through and overwrite
    // the file.
    QTest::newRow("another type's package file") << "X" << "Q_A_128x64.rcfgx";
}

// Renaming a type to "A" would put its package at Q_A_128x64.rcfgx, over the
// package another type of the maker and size has: refused, the editor says
// why, and both packages stay.
void tst_CabinetDialogs::managerRenameKeepsAnotherTypesPackage()
{
    QFETCH(QString, otherName);
    QFETCH(QString, otherFile);
    Environment env;
    QVERIFY(QDir().mkpath(env.cabinetFolder()));
    const QString other = env.cabinetFolder() + otherFile;
    const QString own = env.cabinetFolder() + QStringLiteral("Q_B_128x64.rcfgx");
    QVERIFY(writePackage(other, 128, 64));
    QVERIFY(writePackage(own, 128, 64));
    const QByteArray otherBytes = readFile(other);
    const QByteArray ownBytes = readFile(own);
    // The two packages have the same size in pixels but must differ in bytes, otherwise a swap or
    // an overwrite would go unseen in the comparisons below.
    QVERIFY(otherBytes != ownBytes);
    fillLibrary({record(QStringLiteral("Q"), otherName, 128, 64, other),
                 record(QStringLiteral("Q"), QStringLiteral("B"), 128, 64, own)});
    CabinetManageFrame manager;
    check(manager.tree(), QStringLiteral("B"));
    manager.setEditorHook([](CabinetEditFrame *editor) {
        QTimer::singleShot(0, editor, [editor] {
            editor->nameEdit()->setText(QStringLiteral("A"));
            editor->accept();
            if (editor->isVisible())
                editor->reject();
        });
    });
    MessageBoxAnswer answer;
    answer.answerNext(Action::Ok);
    manager.editButton()->click();
    // Both rows give the same text, whether the name or just the package's file name is taken, and
    // it comes as a single box.
    QCOMPARE(answer.texts, QStringList{QStringLiteral("箱体名称重复！")});
    QCOMPARE(readFile(other), otherBytes);
    QCOMPARE(readFile(own), ownBytes);
    QStringList entries;
    for (const CabinetData *entry : ManageCabinets::getInstance()->getCabinets())
        entries << entry->getCabinet() + QLatin1Char('|') + QFileInfo(entry->getFilePath()).fileName();
    QStringList expected{otherName + QLatin1Char('|') + otherFile, QStringLiteral("B|Q_B_128x64.rcfgx")};
    // Sorted on both sides, because the refused edit must keep the entries but their order is not
    // what is tested here.
    entries.sort();
    expected.sort();
    QCOMPARE(entries, expected);
}

void tst_CabinetDialogs::managerEditSizeOfATypeWithoutPackage_data()
{
    QTest::addColumn<bool>("package");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("size typed") << false << 256 << 32;
    QTest::newRow("package of another size attached") << true << 64 << 48;
}

// A type without a package is edited as a new one, its pixel boxes open: the
// size shown when saving is the one the library keeps, in its file too, and
// an attached package goes under the name of that size.
void tst_CabinetDialogs::managerEditSizeOfATypeWithoutPackage()
{
    QFETCH(bool, package);
    QFETCH(int, width);
    QFETCH(int, height);
    Environment env;
    const QString chosen = env.path(QStringLiteral("in/P.rcfgx"));
    // The package is written in both rows, although the row with the typed size does not use it.
    // Its size, 64 x 48 in the other row, differs from the type's 128 x 128 on purpose.
    QVERIFY(writePackage(chosen, width, height));
    fillLibrary({record(QStringLiteral("Q"), QStringLiteral("A"), 128, 64),
                 record(QStringLiteral("Q"), QStringLiteral("B"), 128, 128)});
    CabinetManageFrame manager;
    check(manager.tree(), QStringLiteral("B"));
    manager.setEditorHook([&](CabinetEditFrame *editor) {
        QTimer::singleShot(0, editor, [&, editor] {
            if (package) {
                // The switch comes first: while it is off the browse button is disabled, and a
                // click on it would do nothing. For a type that has no package yet, the different
                // size is taken over and not refused.
                editor->packageSwitch()->setChecked(true);
                editor->setFileChooser([&chosen](QWidget *) { return chosen; });
                editor->browseButton()->click();
            } else {
                editor->widthBox()->setValue(width);
                editor->heightBox()->setValue(height);
            }
            editor->accept();
            if (editor->isVisible())
                editor->reject();
        });
    });
    AnswerEveryBox answers;
    manager.editButton()->click();
    QCOMPARE(answers.texts, QStringList());
    QStringList shown;
    for (int i = 0; i < manager.tree()->topLevelItem(0)->childCount(); ++i) {
        // The size is read from the label of the widget placed in the row, so this checks what the
        // user sees, not the record behind it. A keeps 128x64 and B must show the new size.
        auto *row = qobject_cast<TreeItem *>(manager.tree()->itemWidget(manager.tree()->topLevelItem(0)->child(i), 0));
        shown << row->sizeLabel()->text();
    }
    QCOMPARE(shown, (QStringList{QStringLiteral("128x64"), QStringLiteral("%1x%2").arg(width).arg(height)}));
    const QString stored = package ? env.cabinetFolder() + QStringLiteral("Q_B_%1x%2.rcfgx").arg(width).arg(height)
                                   : QString();
    const CabinetData *type = nullptr;
    // The library is loaded again from its file, so the size and path compared below are those
    // that were saved. The loop keeps the entry named B and leaves the pointer null when there is
    // none.
    for (const CabinetData *entry : env.reload()->getCabinets())
        type = entry->getCabinet() == QLatin1String("B") ? entry : type;
    QVERIFY(type);
    QCOMPARE(QSize(type->getWidth(), type->getHeight()), QSize(width, height));
    QCOMPARE(type->getFilePath(), stored);
    if (package)
        QCOMPARE(readFile(stored), readFile(chosen));
}

// The rows follow the form's fields: maker, name, file. This form is stricter than the editor,
// which takes a hyphen or a dot in a maker; an apostrophe passes here. An existing folder counts
// as a missing file.
void tst_CabinetDialogs::importFormChecks_data()
{
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("maker of spaces") << "  " << "n" << "good" << "请选择制造商!";
    QTest::newRow("maker with hyphen") << "a-b" << "n" << "good" << "制造商名称只能为数字、字母、下划线、空格!";
    QTest::newRow("name of spaces") << "M" << "   " << "good" << "箱体名称不能为空!";
    QTest::newRow("name with dot") << "M" << "a.b" << "good" << "箱体名称只能为数字、字母、下划线、空格!";
    QTest::newRow("no file") << "M" << "n" << "" << "箱体文件不能为空!";
    QTest::newRow("folder as file") << "M" << "n" << "folder" << "箱体文件不存在!";
    QTest::newRow("apostrophe and spaces pass") << " M " << " it's 1 " << "good" << "";
}

void tst_CabinetDialogs::importFormChecks()
{
    QFETCH(QString, maker);
    QFETCH(QString, name);
    QFETCH(QString, file);
    QFETCH(QString, message);
    Environment env;
    // Files with the names used in the table: good is a readable configuration and folder a
    // directory. An empty entry makes the chooser act as if cancelled, so no path is set.
    writeFile(env.path(QStringLiteral("good")), pellXml(1, 1));
    QDir().mkpath(env.path(QStringLiteral("folder")));
    AddCabinetImportForm form;
    form.makerBox()->setEditText(maker);
    form.nameEdit()->setText(name);
    form.setFileChooser([&](QWidget *) { return file.isEmpty() ? QString() : env.path(file); });
    form.findChild<QPushButton *>(QStringLiteral("ViewPushBtnInDialog"))->click();
    QSignalSpy handed(&form, &AddCabinetImportForm::notifyCabinetData);
    MessageBoxAnswer answer;
    if (!message.isEmpty())
        answer.answerNext(Action::Ok);
    QTest::mouseClick(form.acceptButton(), Qt::LeftButton);
    QCOMPARE(answer.texts, message.isEmpty() ? QStringList() : QStringList{message});
    // Each refusal carries the warning icon.
    QCOMPARE(answer.icons, message.isEmpty() ? QStringList() : QStringList{QStringLiteral("warning")});
    // A refused form hands nothing on, and an accepted one does so exactly once.
    QCOMPARE(handed.size(), message.isEmpty() ? 1 : 0);
    if (message.isEmpty()) {
        QCOMPARE(handed.first().at(0).toString(), maker); // handed on untrimmed
        QCOMPARE(handed.first().at(1).toString(), name);
    }
}

void tst_CabinetDialogs::addCabinetFormTicksAndImports()
{
    Environment env;
    fillLibrary({record(QStringLiteral("M"), QStringLiteral("A"), 128, 128), record(QStringLiteral("M"), QStringLiteral("B"), 64, 64)});
    QWidget palette;
    AddCabinetForm form;
    MessageBoxAnswer answer;
    answer.answerNext(Action::Ok);
    // Nothing is ticked yet, so accepting is refused. The same button is pressed again at the end,
    // with two rows ticked.
    QTest::mouseClick(form.acceptButton(), Qt::LeftButton);
    QCOMPARE(answer.texts, QStringList{QStringLiteral("请添加箱体!")});
    form.setLsCabinetToolButtons({paletteButton(&palette, QStringLiteral("M"), QStringLiteral("B"), 64, 64)});
    QCOMPARE(treeTexts(form.tree()), QStringList{QStringLiteral("M:A,B*")});
    QCOMPARE(form.tree()->topLevelItem(0)->toolTip(0), QStringLiteral("M"));

    // Import through the import dialog: a duplicate is refused and the dialog stays.
    writeFile(env.path(QStringLiteral("t.rcfg")), pellXml(32, 16));
    QString maker = QStringLiteral("M");
    QString name = QStringLiteral("A");
    // Each call arms a single timer, so it has to be repeated before every press on the import
    // button. The name is captured by reference, which lets the second round use C without another
    // lambda.
    auto drive = [&] {
        QTimer::singleShot(0, &form, [&] {
            AddCabinetImportForm *import = form.importForm();
            import->makerBox()->setEditText(maker);
            import->nameEdit()->setText(name);
            import->setFileChooser([&env](QWidget *) { return env.path(QStringLiteral("t.rcfg")); });
            import->findChild<QPushButton *>(QStringLiteral("ViewPushBtnInDialog"))->click();
            QTest::mouseClick(import->acceptButton(), Qt::LeftButton);
            if (import->isVisible())
                import->reject();
        });
    };
    drive();
    answer.answerNext(Action::Ok);
    form.importButton()->click();
    QCOMPARE(answer.texts.last(), QStringLiteral("制造商和箱体名称不能相同"));
    name = QStringLiteral("C");
    drive();
    form.importButton()->click();
    // The imported type appears in the tree at once but unticked, unlike one added in the manager,
    // and the tick on B is kept. That is why C is ticked by hand below.
    QCOMPARE(treeTexts(form.tree()), QStringList{QStringLiteral("M:A,B*,C")});
    // The width comes from the imported configuration, written above as 32 x 16; the form has no
    // field for it in this test.
    QCOMPARE(ManageCabinets::getInstance()->getCabinets().last()->getWidth(), 32);

    check(form.tree(), QStringLiteral("C"));
    QSignalSpy ticked(&form, &AddCabinetForm::signal_notifyAddCabine);
    QTest::mouseClick(form.acceptButton(), Qt::LeftButton);
    QCOMPARE(ticked.size(), 1);
    QCOMPARE(form.tickedEntries().size(), 2); // B from the palette and C
}

void tst_CabinetDialogs::parameterUpdateDialog()
{
    ParametricUpdate dialog;
    QSignalSpy sent(&dialog, &ParametricUpdate::sendUpdateParam);
    MessageBoxAnswer answer;
    // No file has been chosen, so OK warns and sends nothing.
    answer.answerNext(Action::Ok);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QCOMPARE(answer.texts, QStringList{QStringLiteral("文件路径不能为空!")});
    QCOMPARE(sent.size(), 0);

    // The text shown as long as no cabinet has been handed to the dialog; the first info set below
    // replaces it with the real maker and fills in the size.
    QCOMPARE(dialog.makerValue()->text(), QStringLiteral("XXX"));
    CabinetInfo cabinet(128, 256);
    cabinet.setFactory(QStringLiteral("Mk"));
    dialog.setLsCabinetInfo({&cabinet});
    QCOMPARE(dialog.sizeValue()->text(), QStringLiteral("128x256"));
    QCOMPARE(dialog.makerValue()->text(), QStringLiteral("Mk"));

    QString next = QStringLiteral("/data/first.rcfgx");
    dialog.setFileChooser([&next](QWidget *) { return next; });
    dialog.browseButton()->click();
    // A cancelled choice must leave the earlier path alone, so the second press changes nothing.
    next.clear();
    dialog.browseButton()->click();
    QCOMPARE(dialog.filePath(), QStringLiteral("/data/first.rcfgx"));
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QCOMPARE(sent.size(), 2); // stays open; every press reports again
    QCOMPARE(sent.first().at(1).toString(), QStringLiteral("/data/first.rcfgx"));
}

// Supplies main() with the application object the widgets need. The class is defined in this
// source file and uses Q_OBJECT, so its generated moc code has to be included after it.
QTEST_MAIN(tst_CabinetDialogs)
#include "tst_cabinetdialogs.moc"
