#include "userdriving.h"

#include <QMessageBox>
#include <QProcess>
#include <QtTest>

// The answer to a modal dialog: a box that the answer opens and nothing
// answers fails the test with what the box says, instead of holding it
// until ctest's time-out; a box that another answer takes does not.
class TestUserDriving : public QObject
{
    Q_OBJECT

private slots:
    void boxNoOneAnswersFailsWithItsText();
    void boxAnsweredInTurnPasses();
};

// The case that must fail, run as a test of its own by the case above.
class UnansweredBox : public QObject
{
    Q_OBJECT

private slots:
    void refusalHolds()
    {
        QDialog form;
        bool acted = false;
        UserDriving::whenModal<QDialog>(
            this,
            [&acted](QDialog *dialog) {
                acted = true;
                // A refusal that the test did not expect.
                QMessageBox::warning(dialog, QStringLiteral("Refused"), QStringLiteral("the model TR61 is not described"));
                dialog->accept();
            },
            300);
        QTimer::singleShot(TestTime::bound(30000), &form, &QDialog::reject);
        form.exec();
        QVERIFY(acted);
    }
};

void TestUserDriving::boxNoOneAnswersFailsWithItsText()
{
    QProcess inner;
    inner.setProcessChannelMode(QProcess::MergedChannels);
    inner.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--unanswered-box")});
    QVERIFY(inner.waitForFinished(TestTime::bound(60000)));
    const QString said = QString::fromLocal8Bit(inner.readAll());
    QCOMPARE(inner.exitStatus(), QProcess::NormalExit);
    QVERIFY2(inner.exitCode() == 1, qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("FAIL!  : UnansweredBox::refusalHolds() a dialog no one answers holds the test: "
                                          "QMessageBox \"Refused\": the model TR61 is not described")),
             qPrintable(said));
    // Rejected, the box let the answer go on and the form close.
    QVERIFY2(said.contains(QStringLiteral("Totals: 2 passed, 1 failed")), qPrintable(said));
}

void TestUserDriving::boxAnsweredInTurnPasses()
{
    QDialog form;
    int answer = -1;
    UserDriving::whenModal<QDialog>(
        this,
        [&answer](QDialog *dialog) {
            UserDriving::whenModal<QMessageBox>(dialog, [](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
            answer = QMessageBox::question(dialog, QStringLiteral("Replace?"), QStringLiteral("the file exists"),
                                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            dialog->accept();
        },
        20000);
    QTimer::singleShot(TestTime::bound(30000), &form, &QDialog::reject);
    QCOMPARE(form.exec(), int(QDialog::Accepted));
    QCOMPARE(answer, int(QMessageBox::Yes));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--unanswered-box") == 0) {
        UnansweredBox inner;
        return QTest::qExec(&inner, 1, argv);
    }
    TestUserDriving test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_userdriving.moc"
