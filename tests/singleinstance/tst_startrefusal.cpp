/*
 * Builds the text of each start refusal under one translation at a time and inspects the results
 * together. A data row names a .qm file or none; the test installs it, fills FolderCheck values by
 * hand, and collects each text with the detail it has to show. Once the translator is removed, one
 * loop checks the collected texts, and a set shows that no two are alike.
 */
#include "localsocketplace.h"
#include "orvantatestpaths.h"
#include "singleinstance.h"
#include "startrefusal.h"

#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QtTest>

#include <cerrno>
#include <cstring>

// The words of a start refused for the folder of the local sockets or for
// the lock file come from one place for the main program and the
// test-pattern tool: each program's own translation, in every language,
// holds all of them, with the folder or file, the detail and what to set.
class TestStartRefusal : public QObject
{
    Q_OBJECT
private slots:
    void everyRefusalIsToldInTheProgramsLanguage_data();
    void everyRefusalIsToldInTheProgramsLanguage();
};

namespace {

const QString Folder = QStringLiteral("/run/refusal-test/orvanta-1000");
// Starts with Folder, so looking for Folder in a lock text would pass even when the file itself
// was left out; the check loop therefore looks for this whole path.
const QString Lock = QStringLiteral("/run/refusal-test/orvanta-1000/THISISATESTKEY-1000.lock");

// Sets only what all folder refusals share; the caller adds the one field that its refusal
// reports, such as error, owner or mode.
LocalSocketPlace::FolderCheck refused(LocalSocketPlace::Refusal refusal)
{
    LocalSocketPlace::FolderCheck check;
    check.refusal = refusal;
    check.path = Folder;
    return check;
}

// Made at run time because the words of strerror() depend on the C library and the locale.
QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

void TestStartRefusal::everyRefusalIsToldInTheProgramsLanguage_data()
{
    QTest::addColumn<QString>("qm");
    // No translator: the Chinese source texts.
    QTest::newRow("source texts") << QString();
    // Five languages for two programs give ten rows, eleven with the source texts.
    for (const char *lang : {"en", "fr", "de", "es", "ru"}) {
        QTest::addRow("Orvanta %s", lang) << QStringLiteral("/Lang/Orvanta_%1.qm").arg(QLatin1String(lang));
        QTest::addRow("KivoTestTool %s", lang) << QStringLiteral("/ts/KivoTestTool_%1.qm").arg(QLatin1String(lang));
    }
}

void TestStartRefusal::everyRefusalIsToldInTheProgramsLanguage()
{
    QFETCH(QString, qm);
    QTranslator translator;
    // A file that does not load fails its row here, before untranslated texts could be compared.
    if (!qm.isEmpty()) {
        QVERIFY2(translator.load(ORVANTA_BIN_DIR + qm), qPrintable(qm));
        QCoreApplication::installTranslator(&translator);
    }
    struct Case
    {
        const char *name;
        QString text;
        QString detail;
    };
    using R = LocalSocketPlace::Refusal;
    QList<Case> cases;
    // 1 and 40 cover a singular and a plural wording; the digits have to appear in both, so "1"
    // may not become a word.
    for (const int over : {1, 40}) {
        LocalSocketPlace::FolderCheck check = refused(R::TooLong);
        check.bytesOver = over;
        cases.append({"too long", StartRefusal::socketFolderText(check), QString::number(over)});
    }
    LocalSocketPlace::FolderCheck check = refused(R::CannotMake);
    check.error = EACCES;
    cases.append({"cannot be made", StartRefusal::socketFolderText(check), systemText(EACCES)});
    check = refused(R::Unreadable);
    check.error = ENOTDIR;
    cases.append({"unreadable", StartRefusal::socketFolderText(check), systemText(ENOTDIR)});
    cases.append({"link", StartRefusal::socketFolderText(refused(R::Link)), Folder});
    cases.append({"not a folder", StartRefusal::socketFolderText(refused(R::NotFolder)), Folder});
    check = refused(R::OtherOwner);
    check.owner = 4242;
    cases.append({"other owner", StartRefusal::socketFolderText(check), QStringLiteral("4242")});
    check = refused(R::OpenToOthers);
    // An octal literal, 488 in decimal: the text has to show the mode as 0750, with its leading
    // zero.
    check.mode = 0750;
    cases.append({"open to others", StartRefusal::socketFolderText(check), QStringLiteral("0750")});
    for (const SingleInstance::LockFailure failure :
         {SingleInstance::LockFailure::NoRight, SingleInstance::LockFailure::DiskFull,
          SingleInstance::LockFailure::Unwritable})
        cases.append({"lock", StartRefusal::lockText(failure, Lock), Lock});
    // No refusal has to give an empty text, in each language as well.
    const QString none = StartRefusal::socketFolderText(refused(R::None));
    const QString noLock = StartRefusal::lockText(SingleInstance::LockFailure::None, Lock);
    QCoreApplication::removeTranslator(&translator);

    QVERIFY2(none.isEmpty(), qPrintable(none));
    QVERIFY2(noLock.isEmpty(), qPrintable(noLock));
    const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    QSet<QString> texts;
    for (const Case &each : qAsConst(cases)) {
        const QString where = QStringLiteral("%1: %2").arg(QLatin1String(each.name), each.text);
        QVERIFY2(each.text.contains(QLatin1String(each.name) == QLatin1String("lock") ? Lock : Folder),
                 qPrintable(where));
        QVERIFY2(each.text.contains(each.detail), qPrintable(where));
        // What to do next: another folder for the sockets.
        QVERIFY2(each.text.contains(QStringLiteral("XDG_RUNTIME_DIR")), qPrintable(where));
        // A message missing from the .qm file falls back to its Chinese source and fails here,
        // while the row without a file has to contain Chinese.
        QVERIFY2(each.text.contains(chinese) == qm.isEmpty(), qPrintable(where));
        texts.insert(each.text);
    }
    // Each refusal in words of its own.
    QCOMPARE(texts.size(), cases.size());
}

QTEST_GUILESS_MAIN(TestStartRefusal)
#include "tst_startrefusal.moc"
