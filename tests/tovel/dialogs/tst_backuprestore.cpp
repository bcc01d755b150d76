/*
 * Checks the dialogs that save a finished backup to a file and restore a file into a device,
 * without a device. init() installs a fake adapter that records the requests queued to it, and
 * hooks that answer message boxes and file choosers from members of the test. A test sets these
 * answers, clicks, and then looks at the recorded boxes, the queue and the files. Progress is fed
 * in as text through slot_updateUI(): a percentage, "finish" or "-1". The restore's progress
 * dialog runs a nested loop, which restoreWith() handles, and the last test uses the real adapter
 * instead of the fake one.
 */
#include "browsebackupwidget.h"
#include "browserestorewidget.h"

#include "../property/propertyrig.h"

#include "custommessagebox.h"
#include "elidingcontrols.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "savefault.h"

#include <sys/stat.h>

using namespace Tovel;
using namespace PropertyTest;

namespace {
// The fake adapter, naming a backup file as the device layer does.
class BackupAdapter : public FakeDeviceAdapter
{
public:
    // The dialog asks for this name when a backup reaches "100" and keeps its own copy, so a test
    // has to set it before sending that text.
    QString path;
    QString backupFilePath() const override { return path; }
};

// Byte 0 is 0, byte 1 is 31, and byte 256 is 7937, kept as 1. The i / 256 part makes neighbouring
// blocks of 256 bytes differ, so a copy that swaps, repeats or drops one does not compare equal.
QByteArray sampleBackup()
{
    QByteArray bytes(100000, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 31 + i / 256) & 0xFF);
    return bytes;
}

// Opening with WriteOnly empties an existing file first. A short write counts as a failure, so a
// test does not go on with a damaged file.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An unreadable file and an empty one both give an empty array. The tests compare the result with
// contents that are not empty, so a missing file fails the comparison.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// The one-key backup dialog and the restore dialogs against the fake
// adapter, with the file choosers answered by the test.
class TestBackupRestore : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function and again before each of its data rows, so answers and
    // records do not carry over.
    void init();
    void cleanup();

    void backupProgressTexts_data();
    void backupProgressTexts();
    void backupStartsWithItsData();
    void backupDefaultName();
    void backupSaveCopiesAndLetsGo_data();
    void backupSaveCopiesAndLetsGo();
    void backupSaveChooserCancelled();
    void backupSaveKeepsTheEndedFileWhenAsked();
    void backupSaveFailureKeepsBoth_data();
    void backupSaveFailureKeepsBoth();
    void backupSaveRefusedByTheDiskKeepsAll_data();
    void backupSaveRefusedByTheDiskKeepsAll();
    void backupCancel();

    void restoreWithoutGroup();
    void restoreNeedsAReadableFile();
    void restoreRefusesAFileTooLargeForABackup();
    void restoreRefusesWhatIsNoRegularFile_data();
    void restoreRefusesWhatIsNoRegularFile();
    void restoreModeDataAndProgress();
    void restoreFailureKeepsBusyBar();
    void restoreHeldUntilItsFinalText();
    void restoreStatusTexts();

    void layerReportsRequestsItDrops();

private:
    // The tags of the requests the fake adapter has recorded, in order, since it was made or last
    // cleared.
    QList<int> queued() const { return tagNumbers(*m_adapter); }
    // Presses restore and hands the open progress dialog to the check,
    // which must close it; returns when the progress dialog has closed.
    void restoreWith(BrowseRestoreWidget &dialog, const std::function<void(RestoreDialog *)> &check);

    // Shared by the whole class and not emptied between tests, so tests that care about leftovers
    // use names or folders of their own.
    QTemporaryDir m_dir;
    BackupAdapter *m_adapter = nullptr;
    QStringList m_boxes;
    // A flat list: a save chooser adds caption, proposed name and filter, an open chooser only
    // caption and filter.
    QStringList m_chooserCalls;
    // The path the choosers return. Empty stands for a cancelled choice, and init() sets it so.
    QString m_answer;
    // The answer to message boxes: 1 agrees to a replacement, 0 declines it.
    int m_boxAnswer = 1;
};

void TestBackupRestore::init()
{
    QVERIFY(m_dir.isValid());
    m_adapter = new BackupAdapter;
    // Only the pointer is handed over here; cleanup() in this class deletes the object.
    setDeviceAdapter(m_adapter);
    m_boxes.clear();
    m_chooserCalls.clear();
    m_answer.clear();
    m_boxAnswer = 1;
    CustomMegBox::setAnswerHook([this](const QString &, const QString &text) {
        m_boxes.append(text);
        return m_boxAnswer;
    });
    BrowseBackupWidget::setSaveFileChooser(
        [this](QWidget *, const QString &caption, const QString &name, const QString &filter) {
            m_chooserCalls << caption << name << filter;
            return m_answer;
        });
    BrowseRestoreWidget::setOpenFileChooser([this](QWidget *, const QString &caption, const QString &filter) {
        m_chooserCalls << caption << filter;
        return m_answer;
    });
}

void TestBackupRestore::cleanup()
{
    BrowseBackupWidget::setSaveFileChooser(nullptr);
    BrowseRestoreWidget::setOpenFileChooser(nullptr);
    CustomMegBox::setAnswerHook(nullptr);
    // The fake is taken out of use before it is deleted, so that nothing reaches it through the
    // global pointer afterwards.
    setDeviceAdapter(nullptr);
    delete m_adapter;
    m_adapter = nullptr;
}

// ---- backup ----

void TestBackupRestore::backupProgressTexts_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("red");
    QTest::addColumn<int>("bar");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("hint");
    // The last two columns ask different things: whether Save is enabled, and whether Cancel is
    // visible at all.
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("cancel");
    // No text at all: this row pins down how the dialog looks when it opens.
    QTest::newRow("preparing") << QStringList() << "正在准备备份数据" << false << 0 << "" << "请求数据中" << false
                               << false;
    QTest::newRow("reading") << QStringList{"0", "37"} << "开始备份数据" << false << 37 << "37%" << "请求数据中"
                             << false << false;
    // Only "100" clears the hint and enables Save. Cancel appears with it, to throw the finished
    // backup away.
    QTest::newRow("done") << QStringList{"50", "100"} << "备份成功" << false << 100 << "100%" << "" << true << true;
    // A failure changes the status and shows Cancel, but the bar and the percentage stay at 12,
    // where the backup stopped.
    QTest::newRow("failed after a percentage")
        << QStringList{"12", "-1"} << "备份失败!" << true << 12 << "12%" << "请求数据中" << false << true;
    // A number after a failure replaces the status text and moves the bar, while the red colour
    // and the Cancel button stay.
    QTest::newRow("percentage after a failure")
        << QStringList{"-1", "20"} << "开始备份数据" << true << 20 << "20%" << "请求数据中" << false << true;
    // Text that is no number leaves the bar at 0, yet the label still shows it with the percent
    // sign added.
    QTest::newRow("no number") << QStringList{"abc"} << "开始备份数据" << false << 0 << "abc%" << "请求数据中"
                               << false << false;
}

void TestBackupRestore::backupProgressTexts()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, status);
    QFETCH(bool, red);
    QFETCH(int, bar);
    QFETCH(QString, percent);
    QFETCH(QString, hint);
    QFETCH(bool, save);
    QFETCH(bool, cancel);
    BrowseBackupWidget dialog;
    // A child of a window that is not shown is not visible either, so without this the Cancel
    // button would seem hidden in every row.
    dialog.show();
    for (const QString &text : texts)
        dialog.slot_updateUI(text);
    QCOMPARE(dialog.statusLabel()->text(), status);
    // Red is recognised by the colour values in the style sheet, so a change of that shade has to
    // be made here too.
    QCOMPARE(dialog.statusLabel()->styleSheet().contains(QLatin1String("240, 70, 70")), red);
    QCOMPARE(dialog.progressBar()->value(), bar);
    QCOMPARE(dialog.percentLabel()->text(), percent);
    QCOMPARE(dialog.hintLabel()->text(), hint);
    QCOMPARE(dialog.saveButton()->isEnabled(), save);
    QCOMPARE(dialog.cancelButton()->isVisible(), cancel);
}

void TestBackupRestore::backupStartsWithItsData()
{
    Device device(makeCapability());
    {
        BrowseBackupWidget dialog;
        // Either argument being null is enough to hold the request back; the dialog then keeps its
        // opening text.
        dialog.initData(nullptr, device.set.get());
        dialog.initData(device.capability.get(), nullptr);
        QCOMPARE(queued(), QList<int>());
        QCOMPARE(dialog.statusLabel()->text(), QStringLiteral("正在准备备份数据"));
    }
    BrowseBackupWidget dialog;
    dialog.initData(device.capability.get(), device.set.get());
    QCOMPARE(queued(), QList<int>{TagApply_OneKeyBackup});
    // The queued request carries the value true, which the device layer receives along with the
    // tag.
    QCOMPARE(m_adapter->calls().first().value.toBool(), true);
}

void TestBackupRestore::backupDefaultName()
{
    // The proposed name counts devices from 1. 127 is the largest signed char, so the addition has
    // to be made in a wider type: it must give 128 and not wrap to -128.
    const QList<QPair<int, QString>> cases{{0, QStringLiteral("QS13X_1")}, {127, QStringLiteral("QS13X_128")}};
    for (const auto &c : cases) {
        Device device(makeCapability());
        device.set->m_deviceInfo.setDeviceID(static_cast<signed char>(c.first));
        BrowseBackupWidget dialog;
        dialog.initData(device.capability.get(), device.set.get());
        dialog.slot_updateUI(QStringLiteral("100"));
        m_chooserCalls.clear();
        // The chooser's answer is empty here, so nothing is saved; only what it was asked with
        // matters.
        QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
        // The proposed name comes without the ending, which is added when the file is saved.
        QCOMPARE(m_chooserCalls, (QStringList{QStringLiteral("保存文件"), c.second, QStringLiteral("备份文件 (*.pbk)")}));
    }
}

void TestBackupRestore::backupSaveCopiesAndLetsGo_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("with its ending") << QStringLiteral("mine.pbk") << QStringLiteral("mine.pbk");
    // The restore lists only backup files: the default name, or any name
    // typed bare, gets the ending.
    QTest::newRow("default name") << QStringLiteral("QS13X_1") << QStringLiteral("QS13X_1.pbk");
    // The ending is recognised whatever its case; otherwise this would be saved as MINE.PBK.pbk.
    QTest::newRow("ending in capitals") << QStringLiteral("MINE.PBK") << QStringLiteral("MINE.PBK");
}

void TestBackupRestore::backupSaveCopiesAndLetsGo()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    const QByteArray bytes = sampleBackup();
    m_adapter->path = m_dir.filePath(QStringLiteral("layer.pbk"));
    QVERIFY(writeFile(m_adapter->path, bytes));
    const QString target = m_dir.filePath(written);
    // The target exists beforehand in each row, so the save has to replace contents and not just
    // create a file.
    QVERIFY(writeFile(target, QByteArray("an older file, longer than nothing")));
    Device device(makeCapability());
    BrowseBackupWidget dialog;
    dialog.initData(device.capability.get(), device.set.get());
    dialog.show();
    dialog.slot_updateUI(QStringLiteral("100"));
    QCOMPARE(dialog.backupFile(), m_adapter->path);
    // Another backup finished elsewhere later does not change this one's file.
    m_adapter->path.clear();
    m_answer = m_dir.filePath(chosen);
    QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
    QCOMPARE(readFile(target), bytes);
    // When the ending was added, nothing may be left under the bare name.
    if (chosen != written)
        QVERIFY(!QFile::exists(m_answer));
    // Once the copy stands, the device layer's file is removed and the dialog closes.
    QVERIFY(!QFile::exists(dialog.backupFile()));
    QVERIFY(!dialog.isVisible());
    // The dialog asked about the chosen name only; the file the ending
    // names is asked about before it is replaced (answered yes here).
    QStringList asked;
    if (chosen != written)
        asked << QStringLiteral("文件“%1”已存在，是否替换？").arg(QDir::toNativeSeparators(target));
    QCOMPARE(m_boxes, asked);
}

// Answered no: the file the ending names stays, and so does the backup, to
// be saved under another name.
void TestBackupRestore::backupSaveKeepsTheEndedFileWhenAsked()
{
    const QByteArray bytes = sampleBackup();
    m_adapter->path = m_dir.filePath(QStringLiteral("layer3.pbk"));
    QVERIFY(writeFile(m_adapter->path, bytes));
    const QString target = m_dir.filePath(QStringLiteral("north.pbk"));
    QVERIFY(writeFile(target, QByteArray("an older file")));
    // Without initData() no request is queued; the "100" below is enough to take over the file
    // name and offer Save.
    BrowseBackupWidget dialog;
    dialog.show();
    dialog.slot_updateUI(QStringLiteral("100"));
    m_boxAnswer = 0;
    m_answer = m_dir.filePath(QStringLiteral("north"));
    QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
    QCOMPARE(m_boxes, QStringList{QStringLiteral("文件“%1”已存在，是否替换？").arg(QDir::toNativeSeparators(target))});
    QCOMPARE(readFile(target), QByteArray("an older file"));
    // Declining must not lead to a save under the bare name instead.
    QVERIFY(!QFile::exists(m_answer));
    QCOMPARE(readFile(dialog.backupFile()), bytes);
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.saveButton()->isEnabled());
}

void TestBackupRestore::backupSaveChooserCancelled()
{
    m_adapter->path = m_dir.filePath(QStringLiteral("layer2.pbk"));
    QVERIFY(writeFile(m_adapter->path, QByteArray("backup")));
    BrowseBackupWidget dialog;
    dialog.show();
    dialog.slot_updateUI(QStringLiteral("100"));
    // The answer is still empty, as init() left it, so this press is a cancelled choice.
    QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.saveButton()->isEnabled());
    QVERIFY(QFile::exists(m_adapter->path));
    QCOMPARE(m_boxes, QStringList());
    // The same dialog is used again, to prove that the cancelled choice left both the file and the
    // button usable.
    m_answer = m_dir.filePath(QStringLiteral("second.pbk"));
    QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
    QCOMPARE(readFile(m_answer), QByteArray("backup"));
    QVERIFY(!dialog.isVisible());
}

void TestBackupRestore::backupSaveFailureKeepsBoth_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("layerFile");
    // The parent of this target is a regular file, so the path cannot be created even by a user
    // with full rights.
    QTest::newRow("folder is a file") << "plain.txt/QS13X_1.pbk" << true;
    QTest::newRow("folder missing") << "nowhere/QS13X_1.pbk" << true;
    QTest::newRow("read-only folder") << "locked/QS13X_1.pbk" << true;
    // Here the target folder is fine and the source is missing, so the failure comes from the
    // reading side.
    QTest::newRow("backup file gone") << "fine.pbk" << false;
}

void TestBackupRestore::backupSaveFailureKeepsBoth()
{
    QFETCH(QString, target);
    QFETCH(bool, layerFile);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath(QStringLiteral("plain.txt")), QByteArray("x")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("locked")));
    const QString locked = dir.filePath(QStringLiteral("locked"));
    // Read and execute without write: the folder can be entered and listed, but no file can be
    // created in it.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    // For a user such as root the missing write permission has no effect and the save would
    // succeed, so that row is skipped.
    if (target.startsWith(QLatin1String("locked")) && QFileInfo(locked).isWritable())
        QSKIP("permissions do not bind this user");
    m_adapter->path = dir.filePath(QStringLiteral("layer.pbk"));
    if (layerFile)
        QVERIFY(writeFile(m_adapter->path, QByteArray("backup")));
    BrowseBackupWidget dialog;
    dialog.show();
    dialog.slot_updateUI(QStringLiteral("100"));
    m_answer = dir.filePath(target);
    QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
    // Put back before the first check, since a failing check returns at once and would leave the
    // folder locked.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY(m_boxes.first().startsWith(QStringLiteral("备份文件保存失败")));
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.saveButton()->isEnabled());
    // A failed save must not leave a partial file under the chosen name.
    QVERIFY(!QFile::exists(m_answer));
    // The source is just as it was before: still there in the first three rows, still absent in
    // the last.
    QCOMPARE(QFile::exists(m_adapter->path), layerFile);
}

void TestBackupRestore::backupSaveRefusedByTheDiskKeepsAll_data()
{
    // What stands where the backup is to be saved; a small backup, written
    // by one buffered write, is the one a late failure would have let through.
    QTest::addColumn<QString>("kind");
    QTest::newRow("file beyond the file-size limit") << "limit";
    QTest::newRow("folder") << "folder";
    QTest::newRow("pipe") << "pipe";
    QTest::newRow("link to a pipe") << "link";
}

void TestBackupRestore::backupSaveRefusedByTheDiskKeepsAll()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    // 3000 bytes exceed the limit of 1000 set below, while the older file stays well under it.
    const QByteArray backup(3000, 'b');
    const QByteArray older("an older backup that the user keeps");
    m_adapter->path = dir.filePath(QStringLiteral("layer.pbk"));
    QVERIFY(writeFile(m_adapter->path, backup));
    const QString target = dir.filePath(QStringLiteral("kept.pbk"));
    const QByteArray targetName = QFile::encodeName(target);
    if (kind == QLatin1String("limit")) {
        QVERIFY(writeFile(target, older));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(target));
    } else if (kind == QLatin1String("pipe")) {
        // Nobody reads from this pipe, so a plain blocking open for writing would wait without end
        // and the test would hang.
        QCOMPARE(::mkfifo(targetName.constData(), 0600), 0);
    } else {
        const QString pipe = dir.filePath(QStringLiteral("pipe"));
        // The pipe stands under another name and the target is a link to it, so the dialog has to
        // look at what the link leads to.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QVERIFY(QFile::link(pipe, target));
    }
    BrowseBackupWidget dialog;
    dialog.show();
    dialog.slot_updateUI(QStringLiteral("100"));
    m_answer = target;
    {
        // Only the "limit" row is really limited; for the others the value is infinity. The block
        // ends the limit before the checks run.
        SaveFault::FileSizeLimit limit(kind == QLatin1String("limit") ? 1000 : RLIM_INFINITY);
        QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
    }
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY2(m_boxes.first().startsWith(QStringLiteral("备份文件保存失败")), qPrintable(m_boxes.first()));
    // The reason names the file the user chose.
    QVERIFY2(m_boxes.first().contains(QDir::toNativeSeparators(target)), qPrintable(m_boxes.first()));
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.saveButton()->isEnabled());
    // The read-back backup stays for another try.
    QCOMPARE(readFile(m_adapter->path), backup);
    // QFileInfo follows links, so in the last two rows exists() speaks of the pipe itself, which
    // must still be a pipe and not have become a file.
    const QFileInfo info(target);
    if (kind == QLatin1String("limit"))
        QCOMPARE(readFile(target), older);
    else if (kind == QLatin1String("folder"))
        QVERIFY(info.isDir());
    else
        QVERIFY(!info.isFile() && info.exists());
    // The backup and the target make 2 entries, the pipe behind the link makes a third. A higher
    // count would be a temporary file left by the failed save.
    QCOMPARE(SaveFault::folderEntries(dir.path()).size(), kind == QLatin1String("link") ? 3 : 2);
}

void TestBackupRestore::backupCancel()
{
    // Shown by a failure: nothing to delete, the dialog closes.
    {
        BrowseBackupWidget dialog;
        dialog.show();
        // While a backup is still being prepared there is no Cancel button; the failure text below
        // brings it up.
        QVERIFY(!dialog.cancelButton()->isVisible());
        dialog.slot_updateUI(QStringLiteral("-1"));
        QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
    }
    // After a finished backup: the user does not want it, the file goes.
    m_adapter->path = m_dir.filePath(QStringLiteral("unwanted.pbk"));
    QVERIFY(writeFile(m_adapter->path, QByteArray("backup")));
    BrowseBackupWidget dialog;
    dialog.show();
    dialog.slot_updateUI(QStringLiteral("100"));
    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QVERIFY(!QFile::exists(m_adapter->path));
    // Escape leaves a file in place.
    m_adapter->path = m_dir.filePath(QStringLiteral("kept.pbk"));
    QVERIFY(writeFile(m_adapter->path, QByteArray("backup")));
    BrowseBackupWidget escaped;
    escaped.show();
    escaped.slot_updateUI(QStringLiteral("100"));
    QTest::keyClick(&escaped, Qt::Key_Escape);
    QVERIFY(!escaped.isVisible());
    QVERIFY(QFile::exists(m_adapter->path));
}

// ---- restore ----

void TestBackupRestore::restoreWith(BrowseRestoreWidget &dialog, const std::function<void(RestoreDialog *)> &check)
{
    // Stays false when no progress dialog comes up, so a restore that did not start cannot pass
    // unchecked.
    bool checked = false;
    // Queued before the click, because the click does not return while the progress dialog is
    // open. The dialog's own event loop then runs this lambda, and the check inside it has to
    // close the dialog.
    QTimer::singleShot(0, &dialog, [&] {
        RestoreDialog *progress = dialog.progressDialog();
        if (progress) {
            checked = true;
            check(progress);
        }
    });
    QTest::mouseClick(dialog.restoreButton(), Qt::LeftButton);
    QVERIFY(checked);
    // After the close the restore dialog must no longer give out a pointer to the progress dialog.
    QVERIFY(!dialog.progressDialog());
}

void TestBackupRestore::restoreWithoutGroup()
{
    BrowseRestoreWidget dialog;
    QVERIFY(!dialog.restoreButton()->isEnabled());
    Device device(makeCapability());
    // One of the two objects is not enough: the button stays disabled while the capability is
    // missing.
    dialog.initData(nullptr, device.set.get());
    QVERIFY(!dialog.restoreButton()->isEnabled());
    const QString file = m_dir.filePath(QStringLiteral("any.pbk"));
    QVERIFY(writeFile(file, QByteArray("data")));
    dialog.pathEdit()->setText(file);
    // Called directly, since clicking a disabled button does nothing. The slot itself has to
    // refuse, even with a readable file in the path field.
    dialog.slot_restoreBtnClicked();
    QCOMPARE(queued(), QList<int>());
    QVERIFY(!dialog.progressDialog());
}

void TestBackupRestore::restoreNeedsAReadableFile()
{
    Device device(makeCapability());
    BrowseRestoreWidget dialog;
    dialog.initData(device.capability.get(), device.set.get());
    // The button depends on the device data only. Whether a file is chosen and readable is checked
    // when it is pressed.
    QVERIFY(dialog.restoreButton()->isEnabled());
    // First press with an empty path, which must be as harmless as the missing file tried below.
    QTest::mouseClick(dialog.restoreButton(), Qt::LeftButton);
    m_answer = m_dir.filePath(QStringLiteral("missing.pbk"));
    QTest::mouseClick(dialog.browseButton(), Qt::LeftButton);
    // The chosen path is shown even though the file does not exist; the choice itself does not
    // check it.
    QCOMPARE(dialog.pathEdit()->text(), m_answer);
    QCOMPARE(m_chooserCalls, (QStringList{QStringLiteral("打开文件"), QStringLiteral("备份文件 (*.pbk)")}));
    QTest::mouseClick(dialog.restoreButton(), Qt::LeftButton);
    // Neither the press with an empty path nor the one with a missing file has queued a request.
    QCOMPARE(queued(), QList<int>());
    QVERIFY(dialog.restoreButton()->isEnabled());
    // A cancelled choice empties what was chosen before.
    m_answer.clear();
    QTest::mouseClick(dialog.browseButton(), Qt::LeftButton);
    QCOMPARE(dialog.pathEdit()->text(), QString());
    // Texts while no progress dialog is open change nothing.
    dialog.slot_updateUI(QStringLiteral("-1"));
    QVERIFY(dialog.restoreButton()->isEnabled());
}

// A file far larger than any backup is refused before it is read.
void TestBackupRestore::restoreRefusesAFileTooLargeForABackup()
{
    Device device(makeCapability());
    BrowseRestoreWidget dialog;
    dialog.initData(device.capability.get(), device.set.get());
    m_answer = m_dir.filePath(QStringLiteral("huge.pbk"));
    {
        QFile file(m_answer);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte over the limit of 64 MiB: 67108865 bytes against 67108864.
        QVERIFY(file.resize(qint64(64) * 1024 * 1024 + 1)); // sparse: no disk space used
    }
    QTest::mouseClick(dialog.browseButton(), Qt::LeftButton);
    QTest::mouseClick(dialog.restoreButton(), Qt::LeftButton);
    QCOMPARE(queued(), QList<int>());
    QVERIFY(!dialog.progressDialog());
    // Still empty, so the refusal came from the size alone and none of the contents reached the
    // device's parameters.
    QVERIFY(device.set->m_pSystemParas->m_byteBackupData.isEmpty());
    QCOMPARE(m_boxes, QStringList{QStringLiteral("文件过大，不是备份文件，请选择正确的备份文件！")});
    QVERIFY(dialog.restoreButton()->isEnabled());

    // The largest file a backup may be is still read.
    QVERIFY(QFile::resize(m_answer, qint64(64) * 1024 * 1024));
    // The path field still holds the file chosen above, so the shortened file is restored without
    // another choice.
    restoreWith(dialog, [&](RestoreDialog *progress) {
        QCOMPARE(queued(), QList<int>{TagApply_RestoreConfig});
        QCOMPARE(device.set->m_pSystemParas->m_byteBackupData.size(), 64 * 1024 * 1024);
        // The failure text ends the restore and brings up the OK button, which is the way out of
        // the nested loop.
        dialog.slot_updateUI(QStringLiteral("-1"));
        QTest::mouseClick(progress->okButton(), Qt::LeftButton);
    });
}

void TestBackupRestore::restoreRefusesWhatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("kind");
    // The row's name is also its kind, so the branches below compare against these exact words.
    for (const char *kind : {"pipe", "link to a pipe", "folder", "link to a zero device"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// A pipe, a folder or a device chosen as the backup is refused at once:
// the restore neither waits for a writer nor reads a device without end.
void TestBackupRestore::restoreRefusesWhatIsNoRegularFile()
{
    QFETCH(QString, kind);
    Device device(makeCapability());
    BrowseRestoreWidget dialog;
    dialog.initData(device.capability.get(), device.set.get());
    // A folder for each row, named after it: "link to a pipe" becomes link_to_a_pipe. The rows can
    // then use the same file name inside the shared directory.
    const QString folder = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
    QVERIFY(QDir().mkpath(folder));
    m_answer = folder + QStringLiteral("/chosen.pbk");
    QString pipe;
    if (kind == QLatin1String("pipe")) {
        pipe = m_answer;
    } else if (kind == QLatin1String("link to a pipe")) {
        // The link is made first and dangles until the pipe is created below, which a symbolic
        // link permits.
        pipe = folder + QStringLiteral("/aside");
        QVERIFY(QFile::link(pipe, m_answer));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(m_answer));
    } else {
        // An empty result means that no such device could be provided, and the row then fails
        // before anything is read.
        const QString zero = SaveFault::zeroDevice(folder);
        QVERIFY(!zero.isEmpty());
        QVERIFY(QFile::link(zero, m_answer));
    }
    // Only the two pipe rows set a name. It is also passed to watchRead(), which gets an empty one
    // for the folder and the device.
    if (!pipe.isEmpty())
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QTest::mouseClick(dialog.browseButton(), Qt::LeftButton);
    // The click runs under a watch that reports a wait on the pipe, the time taken and the growth
    // in memory. The result is true if any bytes reached the parameters.
    const SaveFault::ReadOutcome outcome = SaveFault::watchRead(
        [&] {
            QTest::mouseClick(dialog.restoreButton(), Qt::LeftButton);
            return !device.set->m_pSystemParas->m_byteBackupData.isEmpty();
        },
        pipe);
    QVERIFY2(!outcome.heldOnAPipe, "the restore waited for a writer of the pipe");
    QVERIFY2(!outcome.result, "the restore took it as a backup");
    QVERIFY2(outcome.milliseconds < 1000, qPrintable(QStringLiteral("took %1 ms").arg(outcome.milliseconds)));
    // 16 * 1024 KiB is 16 MiB. Reading from a zero device without end would soon go past this or
    // past the second allowed above.
    QVERIFY2(outcome.grownKiB < 16 * 1024, qPrintable(QStringLiteral("grew by %1 KiB").arg(outcome.grownKiB)));
    QCOMPARE(queued(), QList<int>());
    QVERIFY(!dialog.progressDialog());
    // The user learns why.
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY2(m_boxes.first().contains(m_answer), qPrintable(m_boxes.first()));
}

void TestBackupRestore::restoreModeDataAndProgress()
{
    const QByteArray bytes = sampleBackup();
    m_answer = m_dir.filePath(QStringLiteral("chosen.pbk"));
    QVERIFY(writeFile(m_answer, bytes));
    // Clicks and expected modes belong together by index: no click leaves mode 0, clicking 1 then
    // 2 gives 2, and clicking 2 then 1 gives 1. The last click decides, whichever way round.
    const QList<QList<int>> clicks{{}, {1, 2}, {2, 1}};
    const QList<int> modes{0, 2, 1};
    for (int i = 0; i < clicks.size(); ++i) {
        // The fake adapter stays the same through the three rounds, so the earlier round's request
        // has to be removed before the queue is compared.
        m_adapter->clearCalls();
        Device device(makeCapability());
        BrowseRestoreWidget dialog;
        dialog.initData(device.capability.get(), device.set.get());
        dialog.show();
        QTest::mouseClick(dialog.browseButton(), Qt::LeftButton);
        for (int mode : clicks.at(i))
            QTest::mouseClick(dialog.modeButton(mode), Qt::LeftButton, {}, QPoint(8, dialog.modeButton(mode)->height() / 2));
        QCOMPARE(int(dialog.restoreMode()), modes.at(i));
        restoreWith(dialog, [&](RestoreDialog *progress) {
            QCOMPARE(queued(), QList<int>{TagApply_RestoreConfig});
            QCOMPARE(m_adapter->calls().first().value.toInt(), modes.at(i));
            // The file's contents are already in the device's parameters by the time the request
            // is queued; the request itself carries only the mode.
            QCOMPARE(device.set->m_pSystemParas->m_byteBackupData, bytes);
            QCOMPARE(int(progress->mode()), modes.at(i));
            // No second restore can be started, and the progress dialog offers no OK, until a
            // final text arrives.
            QVERIFY(!dialog.restoreButton()->isEnabled());
            QVERIFY(!progress->okButton()->isVisible());
            dialog.slot_updateUI(QStringLiteral("40"));
            QCOMPARE(progress->progressBar()->value(), 40);
            QCOMPARE(progress->percentLabel()->text(), QStringLiteral("40%"));
            dialog.slot_updateUI(QStringLiteral("finish"));
            // With minimum and maximum both 0, QProgressBar shows a busy bar without a percentage.
            // The label beside it keeps the last number, 40%.
            QCOMPARE(progress->progressBar()->maximum(), 0);
            QCOMPARE(progress->statusLabel()->text(), QStringLiteral("硬件正在写入发送卡数据，请稍候。"));
            QCOMPARE(progress->percentLabel()->text(), QStringLiteral("40%"));
            QVERIFY(!dialog.restoreButton()->isEnabled());
            dialog.slot_updateUI(QStringLiteral("100"));
            // The final text has to bring the range back to 100 first, or the bar would go on
            // showing itself as busy.
            QCOMPARE(progress->progressBar()->maximum(), 100);
            QCOMPARE(progress->progressBar()->value(), 100);
            QCOMPARE(progress->statusLabel()->text(), QStringLiteral("还原完成"));
            QVERIFY(progress->okButton()->isVisible());
            QVERIFY(dialog.restoreButton()->isEnabled());
            QTest::mouseClick(progress->okButton(), Qt::LeftButton);
        });
        // OK closes only the progress dialog; the restore dialog stays for another use.
        QVERIFY(dialog.isVisible());
    }
}

void TestBackupRestore::restoreFailureKeepsBusyBar()
{
    m_answer = m_dir.filePath(QStringLiteral("bad.pbk"));
    // The dialog does not judge the contents: this file is accepted and queued, and the failure
    // comes back as a progress text.
    QVERIFY(writeFile(m_answer, QByteArray("not a backup")));
    Device device(makeCapability());
    BrowseRestoreWidget dialog;
    dialog.initData(device.capability.get(), device.set.get());
    QTest::mouseClick(dialog.browseButton(), Qt::LeftButton);
    restoreWith(dialog, [&](RestoreDialog *progress) {
        dialog.slot_updateUI(QStringLiteral("finish"));
        dialog.slot_updateUI(QStringLiteral("-1"));
        // After "finish" the range is 0, and unlike "100" a failure does not set it back, so only
        // the text and its colour tell the outcome.
        QCOMPARE(progress->progressBar()->maximum(), 0);
        QCOMPARE(progress->statusLabel()->text(), QStringLiteral("还原失败！"));
        QVERIFY(progress->statusLabel()->styleSheet().contains(QLatin1String("240, 70, 70")));
        QVERIFY(progress->okButton()->isVisible());
        // A repeated failure text changes nothing more; the restore button stays enabled.
        dialog.slot_updateUI(QStringLiteral("-1"));
        QVERIFY(dialog.restoreButton()->isEnabled());
        QTest::mouseClick(progress->okButton(), Qt::LeftButton);
    });
}

void TestBackupRestore::restoreHeldUntilItsFinalText()
{
    m_answer = m_dir.filePath(QStringLiteral("held.pbk"));
    QVERIFY(writeFile(m_answer, QByteArray("backup")));
    Device device(makeCapability());
    BrowseRestoreWidget dialog;
    dialog.initData(device.capability.get(), device.set.get());
    QTest::mouseClick(dialog.browseButton(), Qt::LeftButton);
    // Escape closes the progress dialog with no final text sent, which is how the restore comes to
    // outlive it.
    restoreWith(dialog, [](RestoreDialog *progress) { QTest::keyClick(progress, Qt::Key_Escape); });
    // The progress dialog is gone; the restore still runs in the device layer.
    QVERIFY(dialog.restoreRunning());
    QVERIFY(!dialog.restoreButton()->isEnabled());
    // The slot is called past the disabled button and still must not queue a second request: the
    // queue keeps its single entry.
    dialog.slot_restoreBtnClicked();
    QCOMPARE(queued(), QList<int>{TagApply_RestoreConfig});
    // These two texts find no progress dialog and do not end the restore. Only "100", or a
    // failure, frees the button.
    dialog.slot_updateUI(QStringLiteral("70"));
    dialog.slot_updateUI(QStringLiteral("finish"));
    QVERIFY(!dialog.restoreButton()->isEnabled());
    dialog.slot_updateUI(QStringLiteral("100"));
    QVERIFY(!dialog.restoreRunning());
    QVERIFY(dialog.restoreButton()->isEnabled());
}

void TestBackupRestore::restoreStatusTexts()
{
    // Indexed by mode; the empty last entry belongs to a value outside the three modes.
    const QStringList texts{QStringLiteral("正在还原系统配置，请稍候"), QStringLiteral("正在还原接收卡配置，请稍候"),
                            QStringLiteral("正在还原发送卡配置，请稍候"), QString()};
    for (int mode = 0; mode < texts.size(); ++mode) {
        RestoreDialog dialog;
        // The fourth round passes 7, which is no restore mode, and the dialog must then show no
        // status text.
        dialog.initData(enumRestoreMode(mode == 3 ? 7 : mode));
        QCOMPARE(dialog.statusLabel()->text(), texts.at(mode));
        QCOMPARE(dialog.progressBar()->value(), 0);
        // This dialog is not shown, so isVisible() would be false for any child. isHidden() tells
        // whether the button itself was hidden.
        QVERIFY(dialog.okButton()->isHidden());
    }
}

// Without a device link nothing is queued; the request still ends, from the
// event loop, with one quiet failure that says why and the main window
// relays as "-1".
void TestBackupRestore::layerReportsRequestsItDrops()
{
    // Takes the fake out of use for this test; the requests below then go to the real adapter,
    // which has no controller to send them to.
    setDeviceAdapter(nullptr);
    DeviceDataAdapterForTovel *layer = DeviceDataAdapterForTovel::getInstance();
    QList<ST_OperationRes> results;
    // The connection is kept so that it can be cut below: the lambda writes to a local list, and
    // both the adapter and this object live longer than that.
    const auto link = connect(layer, &IDeviceDataAdapter::signal_NotifyCompletedApply, this,
                              [&results](const ST_OperationRes &r) { results.append(r); });
    Device device(makeCapability());
    device.set->m_pSystemParas->setOneKeyBackup(true);
    device.set->m_pSystemParas->restoreConfig(RestoreSendingCard);
    // Nothing is reported during the calls themselves, so a caller is not told of the failure
    // before its own call has returned.
    QCOMPARE(results.size(), 0);
    // Runs the event loop until both failures are in, or fails when its time is up.
    QTRY_COMPARE(results.size(), 2);
    disconnect(link);
    // The failures have to come in the order in which the requests were made.
    const QList<int> expected{TagApply_OneKeyBackup, TagApply_RestoreConfig};
    for (int i = 0; i < 2; ++i) {
        const ST_OperationRes &res = results.at(i);
        QCOMPARE(int(res.m_eTag), expected.at(i));
        QVERIFY(!res.m_bSuccess);
        QVERIFY(!res.m_bRunning);
        QVERIFY(res.m_bQuiet);
        // With the reason, for the status line.
        QCOMPARE(res.m_strMessage, IDeviceDataAdapter::refusalText(IDeviceDataAdapter::Refusal::NoController));
    }
    // No backup was taken, so there is no file to name.
    QCOMPARE(layer->backupFilePath(), QString());
}

QTEST_MAIN(TestBackupRestore)
#include "tst_backuprestore.moc"
