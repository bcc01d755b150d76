#include "serialcheck.h"

#include "custommessagebox.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

// The check's report as the program shows it: a report whose script ends
// while the reports are held waits for the hold to end, so that its box
// comes in the language installed meanwhile.
class TestSerialCheck : public QObject
{
    Q_OBJECT

private slots:
    void heldReportWaitsForTheRelease();
};

void TestSerialCheck::heldReportWaitsForTheRelease()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString script = folder.filePath(QStringLiteral("check"));
    const QString ended = folder.filePath(QStringLiteral("ended"));
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("#!/bin/sh\necho 'USB: the rule is not installed.'\n: > '%1'\nexit 1\n")
                   .arg(ended)
                   .toUtf8());
    file.close();
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

    QStringList shown;
    CustomMegBox::setShownBoxHook([&shown](const CustomMegBox::ShownBox &box) {
        shown << box.title + QLatin1Char('|') + box.text;
        return 1;
    });
    const auto unhook = qScopeGuard([] {
        CustomMegBox::setShownBoxHook({});
        SerialCheck::holdReports(false);
    });
    QWidget parent;
    SerialCheck::holdReports(true);
    // Asked, not on the first start: shown whatever the platform.
    QVERIFY(SerialCheck::run(script, QStringLiteral("en"), false, &parent));
    QProcess *process = parent.findChild<QProcess *>();
    QVERIFY(process);
    QSignalSpy finished(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
    QVERIFY(finished.wait(20000));
    QCoreApplication::processEvents();
    QVERIFY(QFile::exists(ended));
    QCOMPARE(shown, QStringList());

    SerialCheck::holdReports(false);
    QCOMPARE(shown, QStringList{QStringLiteral("控制器连接检查|USB: the rule is not installed.")});
}

QTEST_MAIN(TestSerialCheck)
#include "tst_serialcheck.moc"
