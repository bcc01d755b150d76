/*
 * Checks the cabinet library against real files on disk: loading and repairing its XML file,
 * adding, editing and deleting types, and importing, unpacking and copying packages. Apart from
 * the two tests of the archive limits, which call CabinetArchive directly, a test builds an
 * Environment first and then works on the ManageCabinets singleton. What the library should find
 * at load must be written before getInstance(), or be followed by env.reload(), which yields the
 * instance to go on with. Results are compared both in memory and in the files, so a change that
 * was kept but not written also fails. Small helpers build the library XML, the sparse files and
 * the incompressible bytes.
 */
#include "../project/archivebuilder.h"
#include "cabinettestsupport.h"

#include "cabinetlib/cabinetarchive.h"
#include "cabinetlib/cabinetlibdefs.h"
#include "cabinetlib/managecabinets.h"
#include "projectrecords.h"
#include "savefault.h"

#include <QtTest>

using namespace CabinetTest;

namespace {

using Entries = QList<QPair<QString, QByteArray>>;

constexpr qint64 MiB = 1024 * 1024;
// What a package holds at most, unpacked or copied: 256 MiB an entry and a
// GiB in all.
constexpr qint64 EntryBound = 256 * MiB;
// Four entries at EntryBound fill it exactly: 4 * 268435456 = 1073741824. packageCopyAtItsBound()
// looks for that number in the text of a refusal.
constexpr qint64 PackageBound = 1024 * MiB;

// Bytes that deflate to about their own size, from a fixed seed.
QByteArray incompressible(int size)
{
    // Seeded, so the archives have the same size and compression ratio on every run. bounded(256)
    // excludes 256 and so gives 0 to 255, the whole range of a byte.
    QRandomGenerator random(155);
    QByteArray bytes(size, '\0');
    for (char &c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

// A file of `size` bytes with nothing written: the file system keeps no
// data for it.
bool sparseFile(const QString &path, qint64 size)
{
    // QFile does not create missing folders, so the parent comes first. Should that fail, the open
    // below fails too and the caller gets false.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // resize() moves the end of the file without writing content, which makes a GiB cheap here. It
    // is tried only once the file is open and emptied.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.resize(size);
}

// Reduces the records to "Factory/Cabinet" in library order, so that one comparison covers count,
// order and spelling. Case is kept: "M/T" and "M/t" are different names.
QStringList names(const QList<CabinetData *> &entries)
{
    QStringList out;
    for (const CabinetData *entry : entries)
        out << entry->getFactory() + QLatin1Char('/') + entry->getCabinet();
    return out;
}

// Builds a library file from rows of UUID (without its braces), factory, cabinet, width and
// height. The row 1, A, x, -1, 64 gives {1}, A, x, a Width of -1 and a height of 64. A row that is
// too short leaves empty elements, as value() answers an empty string past the end. Values go in
// unescaped, so they must hold no XML markup. The lower-case height element matches what the
// library itself writes.
QByteArray libraryWith(const QList<QStringList> &entries)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CabinetsManageToFile>\n";
    for (const QStringList &e : entries) {
        xml += QStringLiteral("  <CabinetData><UUID>{%1}</UUID><Factory>%2</Factory><Cabinet>%3</Cabinet>"
                              "<Width>%4</Width><height>%5</height></CabinetData>\n")
                   .arg(e.value(0), e.value(1), e.value(2), e.value(3), e.value(4))
                   .toUtf8();
    }
    return xml + "</CabinetsManageToFile>\n";
}

} // namespace

// Qt Test runs the private slots in the order they are declared here. A slot ending in _data
// supplies the rows for the slot of the same name, which then runs once for each row, so both
// names have to change together.
class tst_ManageCabinets : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots, so the temporary folder is settled before a
    // test compares listings of QDir::temp().
    void initTestCase() { CabinetTest::useOwnTemporaryFolder(); }
    void firstRunWritesTheDefaultEntry();
    void entriesWithoutSizeGiveTheDefault();
    void damagedLibraryIsMovedAsideWhole_data();
    void damagedLibraryIsMovedAsideWhole();
    void damagedLibraryThatCannotMoveStaysUntouched();
    void quenvarFollowsTheManufactureOption_data();
    void quenvarFollowsTheManufactureOption();
    void addCabinetAnswers();
    void addCabinetKeepsAnotherFileOfTheSameName();
    void appendEditAndDeleteRewriteTheFile();
    void deleteNeverRemovesFilesOutsideTheLibrary();
    void packageRoundTrip();
    void refusedPackagesLeaveTheLibraryUnchanged_data();
    void refusedPackagesLeaveTheLibraryUnchanged();
    void packageFolderImport();
    void archiveLimitsAtTheirEnds_data();
    void archiveLimitsAtTheirEnds();
    void declaredSizesAtTheDefaultLimits_data();
    void declaredSizesAtTheDefaultLimits();
    void packageCopyAtItsBound_data();
    void packageCopyAtItsBound();
    void fileFromListAndExport();
};

// With no library file in place, the first getInstance() has to create one holding a single
// default type. The values are checked in memory first, then in the file, then after a second
// load.
void tst_ManageCabinets::firstRunWritesTheDefaultEntry()
{
    Environment env;
    ManageCabinets *library = ManageCabinets::getInstance();
    // The closing slash is part of the contract: callers append a bare file name to this folder,
    // as the tests below do with "good.rcfg".
    QVERIFY(library->cabinetDir().endsWith(QLatin1Char('/')));
    QCOMPARE(library->cabinetDir(), env.cabinetFolder());
    QVERIFY(QFileInfo::exists(env.libraryFile()));
    QCOMPARE(library->getCabinets().size(), 1);
    const CabinetData *entry = library->getCabinets().first();
    QCOMPARE(entry->getFactory(), QStringLiteral("Default"));
    QCOMPARE(entry->getCabinet(), QStringLiteral("Default"));
    QCOMPARE(entry->getWidth(), 128);
    QCOMPARE(entry->getHeight(), 128);
    QCOMPARE(entry->getCabinetsize(), 500.0f);
    QCOMPARE(entry->getCabinetHsize(), 500.0f);
    QCOMPARE(entry->getCabinetweight(), 5.0f);
    QCOMPARE(entry->getCabinetpower(), 10);
    QCOMPARE(entry->getCabinetPointspace(), 1.0f);
    QCOMPARE(entry->getCabinetVoltage(), 220);
    // 32 hexadecimal digits, 4 hyphens and 2 braces make 38 characters, so the default entry has a
    // full UUID and not an empty one.
    QCOMPARE(entry->getUUIDText().size(), 38);
    // Copied out before the reload, so that the comparison at the end does not depend on a record
    // of the earlier load.
    const QString uuid = entry->getUUIDText();

    // The file holds it: the next run reads the same entry back.
    const QByteArray file = readFile(env.libraryFile());
    // Looks at the text itself, as element names are part of the file format: height starts in
    // lower case, and the float 500.0f is written as 500 without decimals.
    QVERIFY(file.contains("<height>128</height>"));
    QVERIFY(file.contains("<cabinetHsize>500</cabinetHsize>"));
    library = env.reload();
    QCOMPARE(names(library->getCabinets()), QStringList{QStringLiteral("Default/Default")});
    QCOMPARE(library->getCabinets().first()->getUUIDText(), uuid);
}

// A type needs a width and a height above zero. Entries that lack either are dropped on load, and
// only when nothing is left does the default entry take their place.
void tst_ManageCabinets::entriesWithoutSizeGiveTheDefault()
{
    Environment env;
    // One side is wrong in each of the four rows (-1, -1, 0, -3) while the other is a usable 64,
    // so a check of only the width, or only for -1, would let one through.
    writeFile(env.libraryFile(), libraryWith({{QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("x"),
                                               QStringLiteral("-1"), QStringLiteral("64")},
                                              {QStringLiteral("2"), QStringLiteral("B"), QStringLiteral("y"),
                                               QStringLiteral("64"), QStringLiteral("-1")},
                                              {QStringLiteral("3"), QStringLiteral("C"), QStringLiteral("z"),
                                               QStringLiteral("0"), QStringLiteral("64")},
                                              {QStringLiteral("4"), QStringLiteral("D"), QStringLiteral("w"),
                                               QStringLiteral("64"), QStringLiteral("-3")}}));
    ManageCabinets *library = ManageCabinets::getInstance();
    QCOMPARE(names(library->getCabinets()), QStringList{QStringLiteral("Default/Default")});
    // Broken text: the default entry, and the unreadable file kept aside.
    writeFile(env.libraryFile(), "<CabinetsManageToFile><CabinetData>");
    // The singleton has already loaded the previous file, so the new text is met only through a
    // reload.
    library = env.reload();
    QCOMPARE(names(library->getCabinets()), QStringList{QStringLiteral("Default/Default")});
    QCOMPARE(readFile(env.libraryFile() + QStringLiteral(".unreadable")),
             QByteArray("<CabinetsManageToFile><CabinetData>"));
    // A damaged file with a usable entry nested in one without a size: the
    // outer one is dropped, the inner one kept.
    writeFile(env.libraryFile(),
              "<CabinetsManageToFile><CabinetData><UUID>{5}</UUID><Factory>E</Factory><Cabinet>v</Cabinet>"
              "<Width>-1</Width><height>64</height>"
              "<CabinetData><UUID>{6}</UUID><Factory>F</Factory><Cabinet>u</Cabinet>"
              "<Width>32</Width><height>32</height></CabinetData>"
              "</CabinetData></CabinetsManageToFile>");
    library = env.reload();
    // F/u stands alone: the default entry is not added when at least one usable entry was found.
    QCOMPARE(names(library->getCabinets()), QStringList{QStringLiteral("F/u")});
}

// Both rows are padded with 4096 spaces. That puts them above the 1024 byte limit the test sets,
// so a copy of the file cannot be written, while a rename writes no file data and still works.
void tst_ManageCabinets::damagedLibraryIsMovedAsideWhole_data()
{
    QTest::addColumn<QByteArray>("damaged");
    QByteArray big = libraryWith({{QStringLiteral("1"), QStringLiteral("M"), QStringLiteral("A"), QStringLiteral("64"),
                                   QStringLiteral("64")}});
    // Cuts from the last closing CabinetData tag to the end, the tag included. The size minus the
    // tag's position is the length of that tail, so the entry is left open although its values are
    // complete.
    big.chop(big.size() - big.lastIndexOf("</CabinetData>"));
    big += QByteArray(4096, ' ');
    QTest::newRow("cut short") << big;
    // Well-formed XML this time: the damage lies in sizes that are not numbers, so a check for
    // parse errors alone would not notice it.
    QTest::newRow("no usable value") << QByteArray("<CabinetsManageToFile><CabinetData><Width>wide</Width>"
                                                  "<height>tall</height></CabinetData></CabinetsManageToFile>")
                                            + QByteArray(4096, ' ');
}

// A damaged library on a disk that takes no copy of it (a full disk, here a
// limit on file size the default entry still fits in) is moved aside whole,
// the earlier kept file stays, and the load says once where it went.
void tst_ManageCabinets::damagedLibraryIsMovedAsideWhole()
{
    QFETCH(QByteArray, damaged);
    Environment env;
    QVERIFY(writeFile(env.libraryFile(), damaged));
    // The name ending in .unreadable is taken beforehand, which forces the library to find the
    // next free one, .unreadable.2, instead of replacing what was kept earlier.
    const QByteArray earlier = "<CabinetsManageToFile>earlier</CabinetsManageToFile>";
    QVERIFY(writeFile(env.libraryFile() + QStringLiteral(".unreadable"), earlier));
    const QString expectedKept = env.libraryFile() + QStringLiteral(".unreadable.2");
    ManageCabinets *library = nullptr;
    {
        // Only the load runs under the limit. The inner scope lifts it before the results are read
        // and before the later reload.
        SaveFault::FileSizeLimit cut(1024);
        QVERIFY(cut.isActive());
        library = ManageCabinets::getInstance();
    }
    QCOMPARE(names(library->getCabinets()), QStringList{QStringLiteral("Default/Default")});
    QCOMPARE(readFile(expectedKept), damaged);
    QCOMPARE(readFile(env.libraryFile() + QStringLiteral(".unreadable")), earlier);
    // After the move the old name is free, and a fresh library with the default entry has been
    // written there.
    QVERIFY(readFile(env.libraryFile()).contains("<Factory>Default</Factory>"));
    QString file;
    QString kept;
    // The report is handed out once: the first call returns true and fills both paths, the second
    // returns false.
    QVERIFY(library->takeDamagedLibrary(&file, &kept));
    QCOMPARE(file, env.libraryFile());
    QCOMPARE(kept, expectedKept);
    QVERIFY(!library->takeDamagedLibrary(&file, &kept));
    // A sound library says nothing.
    library = env.reload();
    // This reload reads the default library written above, so there is no damage to report.
    QVERIFY(!library->takeDamagedLibrary(&file, &kept));
}

// A damaged library that cannot be moved aside (a read-only disk) is never
// written over: the types stay in memory only, and every change says why.
void tst_ManageCabinets::damagedLibraryThatCannotMoveStaysUntouched()
{
    Environment env;
    // The folder has to exist before the small disk can be mounted over it, and the mount has to
    // come before the damaged file is written, or the file would be hidden beneath it.
    QVERIFY(QDir().mkpath(env.cabinetFolder()));
    SaveFault::TinyDisk disk;
    QString why;
    // Mounting may not be possible on the machine running the test. That says nothing about the
    // library, so the test is skipped with the reason and not failed.
    if (!disk.mount(env.cabinetFolder(), 256 * 1024, &why))
        QSKIP(qPrintable(QStringLiteral("no small disk of our own: %1").arg(why)));
    const QByteArray damaged = "<CabinetsManageToFile><CabinetData>";
    QVERIFY(writeFile(env.libraryFile(), damaged));
    // Read-only from before the first getInstance(), so that the load finds a damaged file it can
    // neither rename nor replace.
    QVERIFY(disk.setReadOnly(true));
    ManageCabinets *library = ManageCabinets::getInstance();
    QCOMPARE(names(library->getCabinets()), QStringList{QStringLiteral("Default/Default")});
    QString file;
    QString kept;
    // True with an empty kept path is how the library says that the file was damaged but could not
    // be moved. A caller has to allow for that empty path.
    QVERIFY(library->takeDamagedLibrary(&file, &kept));
    QCOMPARE(file, env.libraryFile());
    QVERIFY(kept.isEmpty());
    // Writable again: still no write over the damaged file in this run.
    QVERIFY(disk.setReadOnly(false));
    CabinetData type;
    type.setFactory(QStringLiteral("M"));
    type.setCabinet(QStringLiteral("B"));
    type.setWidth(32);
    type.setHeight(32);
    // False means that the file was not written, not that the type was turned down: the comparison
    // at the end finds M/B in the list beside the default entry. Making the disk writable does not
    // lift the block within the same run.
    QVERIFY(!library->appendCabinet({&type}));
    QVERIFY2(library->libraryError().contains(QDir::toNativeSeparators(env.libraryFile())),
             qPrintable(library->libraryError()));
    QCOMPARE(readFile(env.libraryFile()), damaged);
    QCOMPARE(names(library->getCabinets()), (QStringList{QStringLiteral("Default/Default"), QStringLiteral("M/B")}));
}

// Only the exact spelling "Quenvar" depends on the option. The lower-case "quenvar/B" is expected
// in every row, which pins the comparison as case-sensitive.
void tst_ManageCabinets::quenvarFollowsTheManufactureOption_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("expected");
    const QStringList without{QStringLiteral("quenvar/B"), QStringLiteral("Other/C")};
    const QStringList with{QStringLiteral("Quenvar/A"), QStringLiteral("quenvar/B"), QStringLiteral("Other/C")};
    // A null string stands for "write no option file", while "false" writes one. Both have to hide
    // the same entry.
    QTest::newRow("no file") << QString() << without;
    QTest::newRow("false") << QStringLiteral("false") << without;
    QTest::newRow("true") << QStringLiteral("true") << with;
}

void tst_ManageCabinets::quenvarFollowsTheManufactureOption()
{
    QFETCH(QString, option);
    QFETCH(QStringList, expected);
    Environment env;
    // Tests for null and not for empty, since a null option is the row that must run without the
    // file.
    if (!option.isNull())
        env.setQem(option);
    // All three entries have usable sizes, so the option alone decides what is listed.
    writeFile(env.libraryFile(),
              libraryWith({{QStringLiteral("1"), QStringLiteral("Quenvar"), QStringLiteral("A"), QStringLiteral("64"), QStringLiteral("64")},
                           {QStringLiteral("2"), QStringLiteral("quenvar"), QStringLiteral("B"), QStringLiteral("64"), QStringLiteral("64")},
                           {QStringLiteral("3"), QStringLiteral("Other"), QStringLiteral("C"), QStringLiteral("64"), QStringLiteral("32")}}));
    QCOMPARE(names(ManageCabinets::getInstance()->getCabinets()), expected);
}

// Pins the answers of addCabinet(): 0 for added, 1 for an empty factory, 2 for a file that yields
// no usable size, 3 for a factory and cabinet pair already in the library.
void tst_ManageCabinets::addCabinetAnswers()
{
    Environment env;
    ManageCabinets *library = ManageCabinets::getInstance();
    const QString good = env.path(QStringLiteral("in/good.rcfg"));
    const QString other = env.path(QStringLiteral("in/other.rcfg"));
    const QString bad = env.path(QStringLiteral("in/bad.rcfg"));
    writeFile(good, pellXml(160, 90));
    writeFile(other, pellXml(64, 32));
    // A width without a height, so the file can be read and still gives no size.
    writeFile(bad, "<ParsePell><Width>64</Width></ParsePell>");

    QCOMPARE(library->addCabinet(QStringLiteral("M"), QStringLiteral("T"), good), 0);
    // The pair M/T is taken, so the answer is 3 even though the file is a different one. The next
    // call differs only in the case of one letter and is accepted as a new type.
    QCOMPARE(library->addCabinet(QStringLiteral("M"), QStringLiteral("T"), other), 3);
    QCOMPARE(library->addCabinet(QStringLiteral("M"), QStringLiteral("t"), other), 0);
    QCOMPARE(library->addCabinet(QString(), QStringLiteral("n"), good), 1);
    QCOMPARE(library->addCabinet(QStringLiteral("M"), QStringLiteral("Bad"), bad), 2);
    // Two of the five calls added a type. The refused ones must leave no entry behind.
    QCOMPARE(names(library->getCabinets()),
             (QStringList{QStringLiteral("Default/Default"), QStringLiteral("M/T"), QStringLiteral("M/t")}));
    // Index 0 is the default entry, so added types start at 1.
    const CabinetData *first = library->getCabinets().at(1);
    const CabinetData *second = library->getCabinets().at(2);
    QCOMPARE(first->getWidth(), 160);
    QCOMPARE(first->getHeight(), 90);
    QCOMPARE(second->getWidth(), 64);
    // The record points to the library's own copy under the original file name, not to the file
    // the user picked.
    QCOMPARE(first->getFilePath(), env.cabinetFolder() + QStringLiteral("good.rcfg"));
    QVERIFY(first->getUUIDText() != second->getUUIDText());
    // getCurrentCabinet() is the scratch record that parsing fills. If an added entry were that
    // same object, the next parse would change the entry's size.
    QVERIFY(first != library->getCurrentCabinet());
    // A later size read changes only the scratch record.
    QVERIFY(library->parseRcfgFile(other));
    QCOMPARE(first->getWidth(), 160);
    QCOMPARE(library->getCurrentCabinet()->getWidth(), 64);

    // Nothing was saved explicitly, so finding the types after a reload shows that addCabinet()
    // writes the file itself.
    library = env.reload();
    QCOMPARE(names(library->getCabinets()),
             (QStringList{QStringLiteral("Default/Default"), QStringLiteral("M/T"), QStringLiteral("M/t")}));
}

// Two source files named cab.rcfg from different folders must both survive in the library folder.
// Comparing the contents as well as the paths shows that neither copy was overwritten or mixed up
// with the other.
void tst_ManageCabinets::addCabinetKeepsAnotherFileOfTheSameName()
{
    Environment env;
    ManageCabinets *library = ManageCabinets::getInstance();
    writeFile(env.path(QStringLiteral("a/cab.rcfg")), pellXml(100, 100));
    writeFile(env.path(QStringLiteral("b/cab.rcfg")), pellXml(200, 50));
    QCOMPARE(library->addCabinet(QStringLiteral("M"), QStringLiteral("A"), env.path(QStringLiteral("a/cab.rcfg"))), 0);
    QCOMPARE(library->addCabinet(QStringLiteral("M"), QStringLiteral("B"), env.path(QStringLiteral("b/cab.rcfg"))), 0);
    const CabinetData *a = library->getCabinets().at(1);
    const CabinetData *b = library->getCabinets().at(2);
    QVERIFY(a->getFilePath() != b->getFilePath());
    QCOMPARE(b->getWidth(), 200);
    QCOMPARE(readFile(a->getFilePath()), pellXml(100, 100));
    QCOMPARE(readFile(b->getFilePath()), pellXml(200, 50));
}

// Follows one library through append, edit and delete. Each step builds on the list the previous
// one left, so the order of the blocks matters.
void tst_ManageCabinets::appendEditAndDeleteRewriteTheFile()
{
    Environment env;
    ManageCabinets *library = ManageCabinets::getInstance();
    // The copy keeps the UUID of the original. appendCabinet() accepts that and gives no new one,
    // so two entries share it from here on, which the edit below relies on.
    CabinetData copy(*library->getCabinets().first());
    library->appendCabinet({&copy});
    QCOMPARE(library->getCabinets().size(), 2);
    QCOMPARE(library->getCabinets().at(0)->getUUIDText(), library->getCabinets().at(1)->getUUIDText());
    // The library stores a record of its own, so the caller's object may live on the stack and end
    // with the test.
    QVERIFY(library->getCabinets().at(1) != &copy);

    // An edit with an unknown UUID changes nothing but still writes.
    QFile::remove(env.libraryFile());
    CabinetData stranger;
    stranger.setUUIDText(QStringLiteral("{nobody}"));
    stranger.setCabinet(QStringLiteral("X"));
    // No entry has this UUID, so the names stay as they were. The file was removed beforehand, so
    // its return proves that it was written.
    library->editCabinet(&stranger);
    QVERIFY(QFileInfo::exists(env.libraryFile()));
    QCOMPARE(names(library->getCabinets()), (QStringList{QStringLiteral("Default/Default"), QStringLiteral("Default/Default")}));

    CabinetData renamed(*library->getCabinets().first());
    renamed.setCabinet(QStringLiteral("Renamed"));
    // A width that the edit is expected to ignore: the entry still says 128 afterwards, while the
    // new cabinet name is taken over.
    renamed.setWidth(5);
    // Entries are matched by UUID, and both records carry the same one, so this single edit
    // renames both.
    library->editCabinet(&renamed);
    QCOMPARE(names(library->getCabinets()), (QStringList{QStringLiteral("Default/Renamed"), QStringLiteral("Default/Renamed")}));
    QCOMPARE(library->getCabinets().first()->getWidth(), 128);

    QFile::remove(env.libraryFile());
    // An empty list deletes nothing but still rewrites the file, as the removal just before makes
    // visible.
    library->deleteCabinets({});
    QVERIFY(QFileInfo::exists(env.libraryFile()));
    QCOMPARE(library->getCabinets().size(), 2);
    // One of two records with the same UUID is passed, and exactly one goes: a delete must not
    // take every entry that shares the UUID.
    library->deleteCabinets({library->getCabinets().first()});
    QCOMPARE(library->getCabinets().size(), 1);
    QCOMPARE(env.reload()->getCabinets().size(), 1);
}

// Deleting a type removes its package only if the file lies in the library folder and no remaining
// type uses it.
void tst_ManageCabinets::deleteNeverRemovesFilesOutsideTheLibrary()
{
    Environment env;
    ManageCabinets *library = ManageCabinets::getInstance();
    const QString outside = env.path(QStringLiteral("user/own.rcfgx"));
    const QString inside = env.cabinetFolder() + QStringLiteral("M_In_64x64.rcfgx");
    const QString shared = env.cabinetFolder() + QStringLiteral("M_Sh_64x64.rcfgx");
    writeFile(outside, "x");
    writeFile(inside, "y");
    writeFile(shared, "z");
    QList<CabinetData *> records;
    // The shared path is listed twice on purpose, giving two types with one package. With the
    // default entry at index 0, the records become entries 1 to 4 in this order.
    for (const QString &path : {outside, inside, shared, shared}) {
        auto *record = new CabinetData;
        record->setUUID(QUuid::createUuid());
        record->setFactory(QStringLiteral("M"));
        record->setCabinet(QFileInfo(path).fileName());
        record->setWidth(64);
        record->setHeight(64);
        record->setFilePath(path);
        records << record;
    }
    library->appendCabinet(records);
    // A copy of the pointer list, so the indices do not shift when the first delete shortens the
    // library's own. Entries 1 to 3 are gone after that delete and must not be touched again; only
    // entry 4 is used.
    const QList<CabinetData *> entries = library->getCabinets();
    library->deleteCabinets({entries.at(1), entries.at(2), entries.at(3)});
    QVERIFY(QFileInfo::exists(outside));
    QVERIFY(!QFileInfo::exists(inside));
    QVERIFY(QFileInfo::exists(shared)); // still used by the fourth type
    // The last user of the shared package goes, and now the file has to go with it.
    library->deleteCabinets({entries.at(4)});
    QVERIFY(!QFileInfo::exists(shared));
    QCOMPARE(library->getCabinets().size(), 1);
    // appendCabinet() did not take ownership of the records passed in, so the test frees them
    // itself.
    qDeleteAll(records);
}

// Takes a package through its whole life: a working folder is created and filled, packed, read for
// its size, unpacked and cleaned up.
void tst_ManageCabinets::packageRoundTrip()
{
    Environment env;
    ManageCabinets *library = ManageCabinets::getInstance();
    // Written as the read-back writes one: members named after the folder.
    const QString target = env.path(QStringLiteral("out/card"));
    QDir().mkpath(env.path(QStringLiteral("out")));
    // The working folder carries the target's base name, "card", inside a parent folder made for
    // it. That is why the files written next are called card.bin and card.xml.
    const QString folder = library->createTempDir(target);
    QCOMPARE(QFileInfo(folder).fileName(), QStringLiteral("card"));
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(writeFile(folder + QStringLiteral("/card.bin"), "RCCB"));
    QVERIFY(writeFile(folder + QStringLiteral("/card.xml"), pellXml(256, 128)));
    QVERIFY(library->compressDir(target + QStringLiteral(".rcfgx"), folder));
    // compressDir() removes the folder it packed and the parent around it, so the caller has
    // nothing to clean up after packing.
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(!QFileInfo::exists(QFileInfo(folder).path()));

    QVERIFY(library->parseRcfgxFile(target + QStringLiteral(".rcfgx")));
    // parseRcfgxFile() answers only whether it worked. The size it read is left in the scratch
    // record.
    QCOMPARE(library->getCurrentCabinet()->getWidth(), 256);
    QCOMPARE(library->getCurrentCabinet()->getHeight(), 128);

    // Unlike packing, unpacking leaves its files in place: the caller gets their paths and has to
    // call removeTempDir() on the folder that holds them.
    const QStringList files = library->extraRcfgxFile(target + QStringLiteral(".rcfgx"));
    QCOMPARE(files.size(), 2);
    const QString bin = ManageCabinets::getFileFromList(files, QStringLiteral(".bin"));
    QCOMPARE(readFile(bin), QByteArray("RCCB"));
    library->removeTempDir(QFileInfo(bin).path());
    QVERIFY(!QFileInfo::exists(QFileInfo(bin).path()));

    // Base names end at the first dot.
    QVERIFY(writePackage(env.path(QStringLiteral("in/two.dots.rcfgx")), 10, 20));
    QCOMPARE(QFileInfo(library->createTempDir(env.path(QStringLiteral("in/two.dots.rcfgx")))).fileName(),
             QStringLiteral("two"));
}

// Each row is an archive to be refused for one reason: where an entry would land, what is missing,
// or a description without a usable size.
void tst_ManageCabinets::refusedPackagesLeaveTheLibraryUnchanged_data()
{
    QTest::addColumn<Entries>("entries");
    const QByteArray xml = pellXml(64, 64);
    // The first entry is harmless and the second climbs out of the folder, so the refusal must
    // also hold when an earlier entry was fine.
    QTest::newRow("escaping entry") << Entries{{QStringLiteral("p.bin"), "b"}, {QStringLiteral("../escaped.xml"), xml}};
    QTest::newRow("absolute entry") << Entries{{QStringLiteral("/tmp/absolute-cabinet.xml"), xml}};
    QTest::newRow("backslash entry") << Entries{{QStringLiteral("..\\escaped.xml"), xml}};
    // The two names differ as text but lead to the same file once "./" is resolved, so comparing
    // the raw names would miss the duplicate.
    QTest::newRow("duplicate entry") << Entries{{QStringLiteral("p.xml"), xml}, {QStringLiteral("./p.xml"), xml}};
    QTest::newRow("missing description") << Entries{{QStringLiteral("p.bin"), "b"}};
    // The description is looked for by a case-sensitive ".xml", so this package counts as having
    // none.
    QTest::newRow("capital suffix only") << Entries{{QStringLiteral("p.XML"), xml}};
    QTest::newRow("broken description") << Entries{{QStringLiteral("p.xml"), "<ParsePell><Width>6"}};
    QTest::newRow("no size") << Entries{{QStringLiteral("p.xml"), "<ParsePell/>"}};
    QTest::newRow("width 0") << Entries{{QStringLiteral("p.xml"), pellXml(0, 64)}};
    QTest::newRow("height -5") << Entries{{QStringLiteral("p.xml"), pellXml(64, -5)}};
}

void tst_ManageCabinets::refusedPackagesLeaveTheLibraryUnchanged()
{
    QFETCH(Entries, entries);
    Environment env;
    ManageCabinets *library = ManageCabinets::getInstance();
    const QByteArray before = readFile(env.libraryFile());
    // Remembered because parsing fills the scratch record: a refused package must not leave
    // half-read values there.
    const int width = library->getCurrentCabinet()->getWidth();
    const QString package = env.path(QStringLiteral("in/p.rcfgx"));
    QVERIFY(writeZip(package, entries));
    // Compared with the listing afterwards instead of with an empty one, as folders from other
    // tests may be there too. An equal listing means that the refused package left no working
    // folder behind.
    const QStringList tempBefore = QDir::temp().entryList({QStringLiteral("orvanta-cabinet-*")});

    QVERIFY(!library->parseRcfgxFile(package));
    QVERIFY(!library->lastPackageError().isEmpty());
    QCOMPARE(library->getCurrentCabinet()->getWidth(), width);
    QCOMPARE(library->getCabinets().size(), 1);
    QCOMPARE(readFile(env.libraryFile()), before);
    QVERIFY(!QFileInfo::exists(QDir::tempPath() + QStringLiteral("/escaped.xml")));
    QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/absolute-cabinet.xml")));
    QCOMPARE(QDir::temp().entryList({QStringLiteral("orvanta-cabinet-*")}), tempBefore);
    // Not a ZIP at all.
    writeFile(package, "plain text");
    QVERIFY(!library->parseRcfgxFile(package));
}

void tst_ManageCabinets::archiveLimitsAtTheirEnds_data()
{
    QTest::addColumn<QList<int>>("entryBytes");
    QTest::addColumn<QString>("refused"); // the start of the reason; empty: extracted
    // Limits of 3 entries, 100000 bytes an entry and 250000 in all: each one
    // reached is taken, each one passed by one is refused.
    QTest::newRow("entries at their bound") << QList<int>{10, 10, 10} << QString();
    QTest::newRow("entries one past") << QList<int>{10, 10, 10, 10} << QStringLiteral("too many entries");
    QTest::newRow("entry at its bound") << QList<int>{100000} << QString();
    // 100001 bytes are far below the total of 250000, so only the limit for one entry can refuse
    // this row. The message is the same for both limits.
    QTest::newRow("entry one byte past") << QList<int>{100001} << QStringLiteral("archive too large");
    QTest::newRow("all at their bound") << QList<int>{100000, 100000, 50000} << QString();
    // No entry here is above 100000 bytes and there are only three, so the sum of 250001 is the
    // only thing past a limit.
    QTest::newRow("all one byte past") << QList<int>{100000, 100000, 50001} << QStringLiteral("archive too large");
}

// The package reader's entry and total limits, shrunk through its limits
// so that small archives reach them.
void tst_ManageCabinets::archiveLimitsAtTheirEnds()
{
    QFETCH(QList<int>, entryBytes);
    QFETCH(QString, refused);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Hexadecimal digits of a fixed seed: they deflate to about half, far
    // from the ratio a bomb is refused for, and the archive stays below
    // the total.
    QRandomGenerator digits(1234);
    QList<QPair<QString, QByteArray>> entries;
    for (int i = 0; i < entryBytes.size(); ++i) {
        QByteArray bytes(entryBytes.at(i), '0');
        for (char &c : bytes)
            c = "0123456789abcdef"[digits.bounded(16)];
        entries.append({QStringLiteral("f%1.bin").arg(i), bytes});
    }
    const QString zip = dir.filePath(QStringLiteral("P3.rcfgx"));
    QVERIFY(CabinetTest::writeZip(zip, entries));
    // The archive file itself also stays under the total, so a refusal can come only from what the
    // entries hold.
    QVERIFY(QFileInfo(zip).size() < 250000);
    const QString into = dir.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(into));
    // Only three limits are narrowed. Whatever else the structure holds keeps its default.
    CabinetArchive::Limits limits;
    limits.maxEntries = 3;
    limits.maxEntryBytes = 100000;
    limits.maxTotalBytes = 250000;
    QStringList files;
    QString error;
    const bool extracted = CabinetArchive::extract(zip, into, &files, &error, limits);
    // One check for both outcomes: an empty reason expects success, any other expects failure. The
    // error text is printed if they disagree.
    QVERIFY2(extracted == refused.isEmpty(), qPrintable(error));
    if (refused.isEmpty()) {
        QCOMPARE(files.size(), entryBytes.size());
        // The extracted paths are expected in the order of the archive's entries, each file with
        // its full size.
        for (int i = 0; i < files.size(); ++i)
            QCOMPARE(QFileInfo(files.at(i)).size(), qint64(entryBytes.at(i)));
    } else {
        QVERIFY2(error.startsWith(refused), qPrintable(error));
        // Nothing of a refused archive is left.
        QCOMPARE(QDir(into).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }
}

// The reader's own limits, reached by what the entries declare: entries of
// a few hundred kilobytes that declare up to 256 MiB each (within 1000:1),
// so that no row inflates more than it holds.
void tst_ManageCabinets::declaredSizesAtTheDefaultLimits_data()
{
    QTest::addColumn<QList<qint64>>("declared");
    QTest::addColumn<bool>("tooLarge");
    const qint64 entry = EntryBound;
    QTest::newRow("an entry at 256 MiB") << QList<qint64>{entry} << false;
    QTest::newRow("an entry one byte past") << QList<qint64>{entry + 1} << true;
    // Exactly at the total: 3 * 268435456 + 268435455 + 1 = 1073741824.
    QTest::newRow("a GiB in all") << QList<qint64>{entry, entry, entry, entry - 1, 1} << false;
    // Each entry is within its own limit, but 4 * 268435456 + 1 = 1073741825 is one byte more than
    // the total allows.
    QTest::newRow("one byte past a GiB in all") << QList<qint64>{entry, entry, entry, entry, 1} << true;
}

void tst_ManageCabinets::declaredSizesAtTheDefaultLimits()
{
    QFETCH(QList<qint64>, declared);
    QFETCH(bool, tooLarge);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString zip = dir.filePath(QStringLiteral("P.rcfgx"));
    QList<quint32> sizes;
    {
        // The inner scope finishes the archive and lets go of the file before declareSizes()
        // changes the sizes in it.
        ArchiveBuilder builder(zip);
        // 300000 bytes that hardly compress are enough for the ratio: 268435456 / 300000 is about
        // 895, below 1000. With less data the ratio could refuse the entry before the size limit
        // is reached.
        for (int i = 0; i < declared.size(); ++i) {
            // One byte where one is declared, else enough for the ratio.
            builder.add(QStringLiteral("f%1.bin").arg(i),
                        declared.at(i) == 1 ? QByteArray("x") : incompressible(300 * 1000));
            // The largest value used, 268435457, fits easily into 32 bits. Sizes are collected in
            // the order the entries were added.
            sizes << quint32(declared.at(i));
        }
        QVERIFY(builder.close());
    }
    QVERIFY(ArchiveBuilder::declareSizes(zip, sizes));
    const QString into = dir.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(into));
    QStringList files;
    QString error;
    const bool extracted = CabinetArchive::extract(zip, into, &files, &error);
    // Only the reason is compared, not success: an entry within the limits holds less data than it
    // declares, so its extraction may still fail for another cause.
    QCOMPARE(error.startsWith(QStringLiteral("archive too large")), tooLarge);
    if (tooLarge) {
        QVERIFY(!extracted);
        QCOMPARE(QDir(into).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }
}

// A type's package is copied into the library up to a GiB. The copy of a
// file at the bound (never written, so the file system keeps nothing of
// it) is let through its size check and stopped by a file size limit at
// its first megabytes; one byte more is refused with the bound before
// anything is read.
void tst_ManageCabinets::packageCopyAtItsBound_data()
{
    QTest::addColumn<qint64>("size");
    QTest::newRow("a GiB") << PackageBound;
    QTest::newRow("one byte past") << PackageBound + 1;
}

void tst_ManageCabinets::packageCopyAtItsBound()
{
    QFETCH(qint64, size);
    Environment env;
    ManageCabinets *library = ManageCabinets::getInstance();
    const QString package = env.path(QStringLiteral("in/big.rcfgx"));
    QVERIFY(sparseFile(package, size));
    // Hidden files are listed too, so a partly written copy under a hidden name would show up in
    // the comparison at the end.
    const QStringList before = QDir(env.cabinetFolder()).entryList(QDir::AllEntries | QDir::Hidden
                                                                   | QDir::NoDotAndDotDot);
    QString placed;
    {
        // Writes past 4 MiB fail in this process while it lives.
        SaveFault::FileSizeLimit limit(4 * MiB);
        // Without a working limit the row at the bound would really copy a GiB, so the test stops
        // here if it could not be set.
        QVERIFY(limit.isActive());
        placed = library->installPackage(package, QStringLiteral("big.rcfgx"));
    }
    // Both rows fail and return an empty path. Which step failed can be told only from the reason,
    // examined below.
    QVERIFY(placed.isEmpty());
    const QString reason = library->lastPackageError();
    QVERIFY(!reason.isEmpty());
    if (size > PackageBound) {
        // The package refused, with the bound.
        QVERIFY2(reason.contains(QDir::toNativeSeparators(package)), qPrintable(reason));
        QVERIFY2(reason.contains(QString::number(PackageBound)), qPrintable(reason));
    } else {
        // Taken: what failed is the write of the library's copy.
        QVERIFY2(!reason.contains(QDir::toNativeSeparators(package)), qPrintable(reason));
        // Names the target in the library folder, which shows that the size check was passed and
        // writing had begun.
        QVERIFY2(reason.contains(QDir::toNativeSeparators(env.cabinetFolder() + QStringLiteral("big.rcfgx"))),
                 qPrintable(reason));
    }
    // Nothing of it is left in the library.
    QCOMPARE(QDir(env.cabinetFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

// Packages lying in maker folders under the program folder are imported when the library loads.
// The tree is therefore complete before getInstance(), with some files in it that must be passed
// over.
void tst_ManageCabinets::packageFolderImport()
{
    Environment env;
    const QString folder = env.programFolder() + QStringLiteral("/rcfgxFile");
    QVERIFY(writePackage(folder + QStringLiteral("/Maker/P10.rcfgx"), 64, 32));
    // The name ends at the first dot, so this package becomes Maker/P4.
    QVERIFY(writePackage(folder + QStringLiteral("/Maker/P4.x.rcfgx"), 128, 128));
    // Same description name again: not added twice.
    QVERIFY(writeZip(folder + QStringLiteral("/Maker/Q.rcfgx"), {{QStringLiteral("P10.xml"), pellXml(1, 1)}}));
    QVERIFY(writeFile(folder + QStringLiteral("/Maker/readme.txt"), "stray"));
    // No pixels one way: not a cabinet.
    QVERIFY(writePackage(folder + QStringLiteral("/Maker/Flat.rcfgx"), 64, 0));
    // Stays out of the first list and appears only after the option is set to "true" and the
    // library is reloaded.
    QVERIFY(writePackage(folder + QStringLiteral("/Quenvar/Q1.rcfgx"), 32, 32));
    QVERIFY(writeFile(folder + QStringLiteral("/loose.rcfgx"), "not a maker folder"));

    ManageCabinets *library = ManageCabinets::getInstance();
    QCOMPARE(names(library->getCabinets()),
             (QStringList{QStringLiteral("Default/Default"), QStringLiteral("Maker/P10"), QStringLiteral("Maker/P4")}));
    const CabinetData *p10 = library->getCabinets().at(1);
    // 64 by 32 shows that P10 kept its own size and was not changed to the 1 by 1 of the second
    // description named P10.
    QCOMPARE(p10->getWidth(), 64);
    QCOMPARE(p10->getHeight(), 32);
    QCOMPARE(p10->getCabinetPointspace(), 0.01f);
    // The library's copy is renamed from maker, type and size, so packages of the same name from
    // different makers do not collide.
    QCOMPARE(p10->getFilePath(), env.cabinetFolder() + QStringLiteral("Maker_P10_64x32.rcfgx"));
    QVERIFY(QFileInfo(p10->getFilePath()).isFile());
    // Written after the import, and not duplicated by the next run.
    QVERIFY(readFile(env.libraryFile()).contains("<Cabinet>P4</Cabinet>"));
    // The package folder is still full at this reload, so three entries again means that the
    // import recognised what it had already added.
    QCOMPARE(env.reload()->getCabinets().size(), 3);

    env.setQem(QStringLiteral("true"));
    QVERIFY(names(env.reload()->getCabinets()).contains(QStringLiteral("Quenvar/Q1")));

    // Emptying the folder keeps nothing but what is not a package folder.
    QVERIFY(ManageCabinets::getInstance()->removeNewRcfgxFile(folder));
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/Maker")));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/loose.rcfgx")));
    // A folder that does not exist is reported as false.
    QVERIFY(!ManageCabinets::getInstance()->removeNewRcfgxFile(env.path(QStringLiteral("none"))));
}

// Covers the static helpers, which need no library state, and the export of packages to a folder.
void tst_ManageCabinets::fileFromListAndExport()
{
    Environment env;
    const QStringList files{QStringLiteral("/w/a.XML"), QStringLiteral("/w/a.bin"), QStringLiteral("/w/b.xml")};
    // The suffix is compared with its case, so a.XML is passed over although it comes first in the
    // list.
    QCOMPARE(ManageCabinets::getFileFromList(files, QStringLiteral(".xml")), QStringLiteral("/w/b.xml"));
    // Without b.xml nothing matches, and the answer is an empty string.
    QCOMPARE(ManageCabinets::getFileFromList(files.mid(0, 2), QStringLiteral(".xml")), QString());

    ManageCabinets *library = ManageCabinets::getInstance();
    // An empty selection counts as a failure, so a caller can tell it from an export that ran.
    QVERIFY(!library->saveCabinetList({}, env.path(QStringLiteral("export"))));
    QVERIFY(writePackage(env.path(QStringLiteral("p/A.rcfgx")), 8, 8));
    CabinetData withPackage;
    withPackage.setFilePath(env.path(QStringLiteral("p/A.rcfgx")));
    CabinetData without;
    QDir().mkpath(env.path(QStringLiteral("export")));
    writeFile(env.path(QStringLiteral("export/A.rcfgx")), "older");
    // Succeeds although neither record leads to a new file: the first finds A.rcfgx already there
    // and leaves the older content, the second has no package path and is passed over.
    QVERIFY(library->saveCabinetList({&withPackage, &without}, env.path(QStringLiteral("export"))));
    QCOMPARE(readFile(env.path(QStringLiteral("export/A.rcfgx"))), QByteArray("older"));
    QCOMPARE(QDir(env.path(QStringLiteral("export"))).entryList(QDir::Files).size(), 1);

    QCOMPARE(CabinetLib::packageFileName(QStringLiteral("Q"), QStringLiteral("A"), 128, 64), QStringLiteral("Q_A_128x64.rcfgx"));
    // A factory of ".." is refused with an empty name, so callers must check for an empty result
    // before they build a path from it.
    QCOMPARE(CabinetLib::packageFileName(QStringLiteral(".."), QStringLiteral("A"), 1, 1), QString());
    // Two dots inside a name lead nowhere without a separator.
    QCOMPARE(CabinetLib::packageFileName(QStringLiteral("Co.."), QStringLiteral("P2..5"), 1, 1),
             QStringLiteral("Co.._P2..5_1x1.rcfgx"));
    // A separator inside a part would turn the one file name into a path with a further folder, so
    // no path is given.
    QCOMPARE(CabinetLib::packageConfigPath(QStringLiteral("a/b"), QStringLiteral("A"), 1, 1), QString());
    // The path starts with a slash and names the Cabinets folder, ready to be appended to a base
    // folder that has no closing slash.
    QCOMPARE(CabinetLib::packageConfigPath(QStringLiteral("M"), QStringLiteral("A"), 1, 2), QStringLiteral("/Cabinets/M_A_1x2.rcfgx"));
}

// Supplies main() and runs the class. The .moc include has to stay in this file, since a class
// with Q_OBJECT declared in a .cpp gets its meta-object code that way.
QTEST_MAIN(tst_ManageCabinets)
#include "tst_managecabinets.moc"
