#include "formmain.h"
#include "serverfixture.h"
#include "ui_formmain.h"

#include <QPushButton>
#include <QtTest>

// The device server's status form in-process: its connect lines, newest
// first, and the reconnect counter; each completed port is also passed on
// to the clients.
class TestFormMain : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void completedPortPutsItsLineOnTop();
    void reconnectButtonCountsAndClears();

private:
    static KivoServer::ConnectEquipmentEventArgs port(const QString &name, quint16 id, int count, const QString &sn)
    {
        return KivoServer::ConnectEquipmentEventArgs(name, id, count, sn);
    }

    QTemporaryDir m_dir;
    FormMain *m_form = nullptr;
};

void TestFormMain::initTestCase()
{
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    // The local socket is a file in the temporary folder: a private one, so
    // that a device server of another test or user is never the one reached.
    QVERIFY(m_dir.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
}

void TestFormMain::init()
{
    m_form = new FormMain;
    // The first pass (empty here) is out of the way before the form is driven.
    QSignalSpy pass(m_form->controllerProcessor(), &ControllerProcessor::CompleteConnectAllEquipment);
    QVERIFY(pass.wait(10000));
}

void TestFormMain::cleanup()
{
    delete m_form;
    m_form = nullptr;
}

void TestFormMain::completedPortPutsItsLineOnTop()
{
    RawClient client;
    QVERIFY(client.connectToServer());
    client.send(int(MessageIDs::registerRequest));
    QTRY_COMPARE(client.noticesOf(int(NotifyTypes::registerReply)).size(), 1);

    m_form->CallCompleteConnectEquipment(m_form->controllerProcessor(),
                                         port(QStringLiteral("USB.Port.3.Hub.20"), 4097, 2, QStringLiteral("001122")));
    const QString first = QStringLiteral("name:USB.Port.3.Hub.20   ID:4097   个数:2   SN:001122\n");
    QCOMPARE(m_form->form()->label_Msg->text(), first);
    QTRY_COMPARE(client.noticesOf(int(NotifyTypes::completeConnectEquipmentNotify)).size(), 1);
    QVERIFY(client.noticesOf(int(NotifyTypes::completeConnectEquipmentNotify))
                .first()
                .text.startsWith(QStringLiteral("USB.Port.3.Hub.20")));

    m_form->CallCompleteConnectEquipment(m_form->controllerProcessor(),
                                         port(QStringLiteral("127.0.0.9:5200"), 0x6101, 3, QString()));
    QCOMPARE(m_form->form()->label_Msg->text(),
             QStringLiteral("name:127.0.0.9:5200   ID:24833   个数:3   SN:\n") + first);
    QCOMPARE(m_form->form()->label_Timers->text(), QStringLiteral("0"));
}

void TestFormMain::reconnectButtonCountsAndClears()
{
    Ui_FormMain *ui = m_form->form();
    QCOMPARE(ui->pushButton->text(), QStringLiteral("重连接"));
    QCOMPARE(ui->label->text(), QStringLiteral("次数:"));
    m_form->CallCompleteConnectEquipment(m_form->controllerProcessor(),
                                         port(QStringLiteral("COM1"), 1, 1, QStringLiteral("ab")));
    QVERIFY(!ui->label_Msg->text().isEmpty());

    for (int click = 0; click < 2; ++click) {
        QSignalSpy pass(m_form->controllerProcessor(), &ControllerProcessor::CompleteConnectAllEquipment);
        QTest::mouseClick(ui->pushButton, Qt::LeftButton);
        QVERIFY(ui->label_Msg->text().isEmpty());
        QVERIFY(pass.wait(10000)); // the click asked for a pass
    }
    QCOMPARE(m_form->reconnectCount(), 2);
    // The counter shows with the next completed port.
    QCOMPARE(ui->label_Timers->text(), QStringLiteral("0"));
    m_form->CallCompleteConnectEquipment(m_form->controllerProcessor(),
                                         port(QStringLiteral("COM1"), 1, 1, QStringLiteral("ab")));
    QCOMPARE(ui->label_Timers->text(), QStringLiteral("2"));
    QCOMPARE(ui->label_Msg->text(), QStringLiteral("name:COM1   ID:1   个数:1   SN:ab\n"));

    // The manual button does nothing.
    QTest::mouseClick(ui->pushButton_Manlue, Qt::LeftButton);
    QCOMPARE(m_form->reconnectCount(), 2);
    QCOMPARE(ui->label_Msg->text(), QStringLiteral("name:COM1   ID:1   个数:1   SN:ab\n"));
}

QTEST_MAIN(TestFormMain)
#include "tst_formmain.moc"
