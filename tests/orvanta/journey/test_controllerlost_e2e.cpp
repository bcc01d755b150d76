// A controller that stops answering, or goes away, part way through an
// operation on its cards, as a user meets it through the window: the
// operation ends with a failure the user is told of (never a success), the
// progress dialog goes, and once the controller answers again the same
// operation works. The real DeviceServer and a simulated controller.
#include "onlineprogram.h"

#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"

#include "editor/cabinetcontrol.h"
#include "firmware/receiverfirmwarecommands.h"
#include "panels/cabinetadvanceinfoframe.h"
#include "panels/cabinetpropertyframe.h"

#include "cabinetinfo.h"
#include "carddecoder.h"
#include "receiverpackage.h"
#include "simreceivercard.h"
#include "devicebaseinfo.h"
#include "dialogprocessing.h"
#include "comboboxex.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "singleinstance.h"

#include <QtTest>

#include <atomic>

namespace {

// A whole region, matched with the default mask that compares only the top byte: a write to
// 0x05065000 masks to 0x05000000 and so counts as one to this area.
constexpr quint32 SoftSpace = 0x05000000;

// Silent leaves the controller running under a fault that answers nothing, while Gone stops it
// altogether. comeBack must get the same value, because only Gone needs a restart.
enum class Loss { Silent, Gone };

} // namespace

// QFETCH and addColumn carry the value through QVariant, which needs the type declared at global
// scope.
Q_DECLARE_METATYPE(Loss)

class TestControllerLostE2E : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs these slots in the order they are declared. They share one window, project and
    // controller, so each leaves the controller answering again for the next.
    void initTestCase();
    void cleanupTestCase();
    void sendEndsAndWorksAgain_data();
    void sendEndsAndWorksAgain();
    void upgradeEndsAndWorksAgain_data();
    void upgradeEndsAndWorksAgain();
    void programReadBackEndsAndWorksAgain_data();
    void programReadBackEndsAndWorksAgain();
    void solidifyEndsAndWorksAgain_data();
    void solidifyEndsAndWorksAgain();
    void testPatternSaysItFailed();
    void factoryResetEndsAndWorksAgain();
    // Last: the server goes.
    void serverGoneEndsTheUpgrade();

private:
    SimEngine *sim() const { return m_program.controller()->engine(); }
    // From the first write at `area` on (the address's top byte), the
    // controller answers nothing more, or closes its connections.
    void loseAtFirstWrite(quint32 area, Loss loss, quint32 mask = 0xFF000000);
    // Trips on a read of exactly this address, not of an area.
    void loseAtFirstRead(quint32 address, Loss loss);
    // The controller answers again.
    bool comeBack(Loss loss);

    OnlineProgram m_program;
    // Holds the firmware folders written for the upgrades and the target of the read back. It is
    // deleted with the test object.
    QTemporaryDir m_packages;
    MainWindow *m_window = nullptr;
    std::atomic<bool> m_armed{false};
    // Set by the first matching frame after arming, and it stays set until the next arming. The
    // tests check it to prove that the operation failed because of the planned loss and not for
    // some earlier reason.
    std::atomic<bool> m_lost{false};
    // A frame matches when its address, masked with m_mask, equals this value, so a bit set here
    // outside the mask would keep every frame from matching.
    std::atomic<quint32> m_area{0};
    std::atomic<quint32> m_mask{0};
    // The kind of frame that trips the loss: 1 for a write, 0 for a read.
    std::atomic<int> m_op{1};
    Loss m_loss = Loss::Silent;
};

void TestControllerLostE2E::initTestCase()
{
    // A skip here skips every test of the class.
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController(1));
    SimController *controller = m_program.controller()->controller();
    // The frame that trips it is still answered.
    auto trip = [this, controller](const SimFrame &f) {
        // The exchange stands last on purpose: only an armed frame of the right kind and address
        // reaches it, so other traffic never marks the loss as done. The first match finds false
        // and goes on, a second finds true and returns.
        if (!m_armed || f.op != m_op || (f.address & m_mask) != m_area || m_lost.exchange(true))
            return;
        if (m_loss == Loss::Silent)
            controller->engine()->setPersistentFault(SimFault{SimFault::Silent, 0});
        else
            // Not from inside the socket's own read.
            QMetaObject::invokeMethod(controller, [controller] { controller->stop(); }, Qt::QueuedConnection);
    };
    sim()->addWriteObserver(trip);
    // The provider only watches: it leaves the byte array alone and returns false. Writes and
    // reads share one trip, which tells them apart by m_op.
    sim()->addReadProvider([trip](const SimFrame &f, QByteArray *) {
        trip(f);
        return false;
    });
    QVERIFY(m_program.openStartPage());
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Lost"), 2, 1));
    m_window = m_program.window();
    // The reading started by the new project has to end first, and its progress dialog has to go,
    // because the tests judge an operation's end by that same dialog disappearing.
    QVERIFY(TestTime::waitUntil([] { return !DeviceDataAdapter::getInstance()->isReadingBack(); }, 60000));
    WAIT_VERIFY_WITH_TIMEOUT(!m_window->progressDialog()->isVisible(), 20000);
    auto *area = m_window->findChild<MainWindowDevices *>();
    QVERIFY(area);
    WAIT_VERIFY_WITH_TIMEOUT(!area->currentDevices().isEmpty(), 30000);
    // One cabinet on each of two outputs. The upgrade checks the cards on ports 0 and 1, and the
    // read back expects exactly one cabinet with port ID 1.
    UserDriving::addCabinetsOnOutputs(m_window, UserDriving::sendingCard(m_window, 0), 2);
}

void TestControllerLostE2E::cleanupTestCase()
{
    // Disarmed before the faults are cleared, so that a late frame cannot set the fault again. The
    // controller is tested for null because this also runs after a setup that was skipped before
    // starting one.
    m_armed = false;
    if (m_program.controller())
        sim()->clearFaults();
    m_program.stop();
}

void TestControllerLostE2E::loseAtFirstRead(quint32 address, Loss loss)
{
    // The full mask makes a single address trip it: with 512 added to an area's start, reads at
    // the start itself still pass.
    loseAtFirstWrite(address, loss, 0xFFFFFFFF);
    m_op = 0;
}

void TestControllerLostE2E::loseAtFirstWrite(quint32 area, Loss loss, quint32 mask)
{
    // Set each time, since an earlier loseAtFirstRead leaves it at 0.
    m_op = 1;
    m_area = area;
    m_mask = mask;
    m_loss = loss;
    m_lost = false;
    // Raised last, after the area, mask, loss and cleared m_lost are in place, so the trip does
    // not act on values left by the test before.
    m_armed = true;
}

// Gives false only when a stopped controller fails to start again. After Silent it never stopped,
// so clearing the fault is enough.
bool TestControllerLostE2E::comeBack(Loss loss)
{
    // The repeated operation passes the same address again and must get through this time.
    m_armed = false;
    sim()->clearFaults();
    if (loss == Loss::Gone) {
        SimOptions options;
        options.udp = true;
        options.address = QHostAddress(QStringLiteral("127.0.0.2"));
        return m_program.controller()->start(options);
    }
    return true;
}

void TestControllerLostE2E::sendEndsAndWorksAgain_data()
{
    QTest::addColumn<Loss>("loss");
    // The row names also become folder and file names in the upgrade and read-back tests, so they
    // have to differ and be usable as such.
    QTest::newRow("stops answering") << Loss::Silent;
    QTest::newRow("goes away") << Loss::Gone;
}

void TestControllerLostE2E::sendEndsAndWorksAgain()
{
    QFETCH(Loss, loss);
    loseAtFirstWrite(SoftSpace, loss);
    // Starts as the opposite of what is expected, so the check below passes only if the send
    // really reported its failure. The second send starts from false for the same reason.
    bool ok = true;
    const QStringList said = sendFromWindow(m_window, &ok);
    QVERIFY(m_lost);
    QVERIFY2(!ok, qPrintable(said.join(QLatin1Char('|'))));
    // Comparing the whole list also catches a second message, such as a success told after the
    // failure.
    QCOMPARE(said, QStringList{QStringLiteral("屏体信息发送失败!")});
    WAIT_VERIFY_WITH_TIMEOUT(!m_window->progressDialog()->isVisible(), 20000);

    // Back again: the same send goes through and the card holds it.
    QVERIFY(comeBack(loss));
    // The write that tripped the loss may already have left data here. Zeroing the 16 bytes means
    // that anything else found after the second send came from that send.
    sim()->setMemory(CardDecoder::SendingCard, 0, 0, 0, SoftSpace, QByteArray(16, '\0'));
    ok = false;
    const QStringList again = sendFromWindow(m_window, &ok);
    QVERIFY2(ok, qPrintable(again.join(QLatin1Char('|'))));
    QCOMPARE(again, QStringList{QStringLiteral("屏体信息发送成功!")});
    QVERIFY(sim()->memory(CardDecoder::SendingCard, 0, 0, 0, SoftSpace, 16) != QByteArray(16, '\0'));
}

void TestControllerLostE2E::upgradeEndsAndWorksAgain_data()
{
    sendEndsAndWorksAgain_data();
}

void TestControllerLostE2E::upgradeEndsAndWorksAgain()
{
    QFETCH(Loss, loss);
    // The size must exceed 0x400 (1024) bytes, or there would be no write at the second part's
    // address and the loss would never trip. With 3000 bytes, 1976 are still to come at that
    // point.
    const QByteArray program = ReceiverPackage::programBytes(3000);
    const QString folder = m_packages.filePath(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(ReceiverPackage::write(folder, QStringLiteral("6101"), program));
    auto *commands = m_window->findChild<ReceiverFirmwareCommands *>();
    QVERIFY(commands);
    // Takes the place of the folder dialog, which would otherwise wait for a user.
    commands->setFolderChooser([folder] { return folder; });
    ScreenScene *scene = dynamic_cast<ScreenEditorArea *>(m_window->editorArea())->currentView()->scene();
    scene->clearSelection();
    for (QGraphicsItem *item : scene->items()) {
        if (auto *cabinet = dynamic_cast<CabinetControl *>(item)) {
            // Set in each test that needs it, because the read-back test gives a cabinet a
            // different model.
            cabinet->cabinetInfo()->setModelId(quint16(OnlineProgram::Model));
            item->setSelected(true);
        }
    }
    QVERIFY(!scene->getSelectedCabinetsInCurrScreen().isEmpty());
    auto *panel = m_window->findChild<CabinetPropertyFrame *>();
    QVERIFY(panel && panel->getFrameCabinetAdvanceInfo());

    // Lost at the program's second part: the first has reached the cards.
    for (quint8 port = 0; port < 2; ++port) {
        // The row before leaves the complete program and perhaps the save mark on both cards.
        // Without clearing them, the final comparison could pass on old bytes.
        sim()->setMemory(CardDecoder::ReceivingCard, 0, port, 0, ReceiverPackage::ProgramAddress,
                         QByteArray(program.size(), '\0'));
        sim()->setMemory(CardDecoder::ReceivingCard, 0, port, 0, ReceiverPackage::SaveAddress, QByteArray(1, '\0'));
    }
    loseAtFirstWrite(ReceiverPackage::ProgramAddress + 0x400, loss, 0xFFFFFFFF);
    m_window->setStatusBarMsg(QString());
    panel->getFrameCabinetAdvanceInfo()->upgradeButton()->click();
    const QString failed = QStringLiteral("接收卡固件程序更新失败");
    // Waits for any text rather than the failure's, so a wrong success message ends the wait at
    // once and is shown by the check below.
    WAIT_VERIFY_WITH_TIMEOUT(!m_window->statusLabel()->text().isEmpty(), 60000);
    QVERIFY(m_lost);
    QVERIFY2(m_window->statusLabel()->text().startsWith(failed), qPrintable(m_window->statusLabel()->text()));
    WAIT_VERIFY_WITH_TIMEOUT(!m_window->progressDialog()->isVisible(), 20000);
    // A program that arrived in part must not be saved: the byte was cleared to 0 and must not
    // have become 1.
    QVERIFY(sim()->memory(CardDecoder::ReceivingCard, 0, 0, 0, ReceiverPackage::SaveAddress, 1) != QByteArray(1, '\1'));

    QVERIFY(comeBack(loss));
    m_window->setStatusBarMsg(QString());
    panel->getFrameCabinetAdvanceInfo()->upgradeButton()->click();
    WAIT_COMPARE_WITH_TIMEOUT(m_window->statusLabel()->text(), QStringLiteral("接收卡固件程序更新成功"), 60000);
    QVERIFY(!m_window->progressDialog()->isVisible());
    // Both cards must hold all 3000 bytes, including the first part that was sent again after the
    // loss.
    for (quint8 port = 0; port < 2; ++port)
        QCOMPARE(sim()->memory(CardDecoder::ReceivingCard, 0, port, 0, ReceiverPackage::ProgramAddress, program.size()),
                 program);
}

void TestControllerLostE2E::programReadBackEndsAndWorksAgain_data()
{
    sendEndsAndWorksAgain_data();
}

void TestControllerLostE2E::programReadBackEndsAndWorksAgain()
{
    QFETCH(Loss, loss);
    ScreenScene *scene = dynamic_cast<ScreenEditorArea *>(m_window->editorArea())->currentView()->scene();
    scene->clearSelection();
    for (QGraphicsItem *item : scene->items()) {
        auto *cabinet = dynamic_cast<CabinetControl *>(item);
        if (cabinet && cabinet->cabinetInfo()->getUnPortID() == 1) {
            cabinet->cabinetInfo()->setModelId(SimReceiverCard::ModelId);
            item->setSelected(true);
        }
    }
    // The read back is tried on a single card, so exactly one cabinet may be selected.
    QCOMPARE(scene->getSelectedCabinetsInCurrScreen().size(), 1);
    auto *commands = m_window->findChild<ReceiverFirmwareCommands *>();
    // The row "goes away" gives read-goes-away.bin. The path is later listed as a folder, and QDir
    // lists nothing for one that does not exist, so the check holds whether no folder was made or
    // an empty one was left.
    const QString chosen = m_packages.filePath(QStringLiteral("read-%1.bin").arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))));
    commands->setSaveFileChooser([chosen](QWidget *, const QString &, const QString &, const QString &) { return chosen; });
    auto *panel = m_window->findChild<CabinetPropertyFrame *>();

    // Lost at the MCU program's second data read.
    loseAtFirstRead(SimReceiverCard::McuArea + 512, loss);
    m_window->setStatusBarMsg(QString());
    panel->getFrameCabinetAdvanceInfo()->readBackButton()->click();
    WAIT_VERIFY_WITH_TIMEOUT(!m_window->statusLabel()->text().isEmpty(), 60000);
    QVERIFY(m_lost);
    QVERIFY2(m_window->statusLabel()->text().startsWith(QStringLiteral("接收卡固件程序回读失败")),
             qPrintable(m_window->statusLabel()->text()));
    WAIT_VERIFY_WITH_TIMEOUT(!m_window->progressDialog()->isVisible(), 20000);
    // Nothing half read is left as a program folder.
    QVERIFY(QDir(chosen).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());

    QVERIFY(comeBack(loss));
    m_window->setStatusBarMsg(QString());
    panel->getFrameCabinetAdvanceInfo()->readBackButton()->click();
    WAIT_COMPARE_WITH_TIMEOUT(m_window->statusLabel()->text(), QStringLiteral("接收卡固件程序回读成功"), 60000);
    QVERIFY(!m_window->progressDialog()->isVisible());
}

void TestControllerLostE2E::solidifyEndsAndWorksAgain_data()
{
    sendEndsAndWorksAgain_data();
}

void TestControllerLostE2E::solidifyEndsAndWorksAgain()
{
    QFETCH(Loss, loss);
    // Lost at the sending card's save.
    loseAtFirstWrite(0x01000001, loss, 0xFFFFFFFF);
    // Has to exist before the click, as it answers the message boxes that would otherwise wait for
    // a user, and it collects their texts.
    AnswerEveryBox answer;
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    QTest::mouseClick(m_window->toolTabs()->editPage()->solidifyButton(), Qt::LeftButton);
    // The result is not used: after a timeout the list is still empty and the comparison below
    // fails.
    TestTime::waitUntil([&] { return !answer.texts.isEmpty(); }, 60000);
    QVERIFY(m_lost);
    QCOMPARE(answer.texts, QStringList{QStringLiteral("固化失败！")});
    WAIT_VERIFY_WITH_TIMEOUT(!m_window->progressDialog()->isVisible(), 20000);

    QVERIFY(comeBack(loss));
    // Without this the next wait would end at once on the failure's text.
    answer.texts.clear();
    QTest::mouseClick(m_window->toolTabs()->editPage()->solidifyButton(), Qt::LeftButton);
    TestTime::waitUntil([&] { return !answer.texts.isEmpty(); }, 60000);
    QCOMPARE(answer.texts, QStringList{QStringLiteral("固化成功！")});
    QVERIFY(!m_window->progressDialog()->isVisible());
}

// The device page's test pattern on a card that does not answer: the
// status line says it failed; answered again, it says it worked.
void TestControllerLostE2E::testPatternSaysItFailed()
{
    // The fault is set directly instead of through the trip, so the very first frame of the
    // pattern already goes unanswered.
    sim()->setPersistentFault(SimFault{SimFault::Silent, 0});
    m_window->setStatusBarMsg(QString());
    QVERIFY(pickTestPattern(m_window, 1));
    WAIT_VERIFY_WITH_TIMEOUT(!m_window->statusLabel()->text().isEmpty(), 60000);
    // Only the ending is compared, because the text before it names the operation.
    QVERIFY2(m_window->statusLabel()->text().endsWith(QStringLiteral("失败！")), qPrintable(m_window->statusLabel()->text()));

    sim()->clearFaults();
    m_window->setStatusBarMsg(QString());
    QVERIFY(pickTestPattern(m_window, 0));
    WAIT_VERIFY_WITH_TIMEOUT(!m_window->statusLabel()->text().isEmpty(), 60000);
    QVERIFY2(m_window->statusLabel()->text().endsWith(QStringLiteral("成功！")), qPrintable(m_window->statusLabel()->text()));
}

void TestControllerLostE2E::factoryResetEndsAndWorksAgain()
{
    // Lost at the reset's second step, the backup area.
    loseAtFirstWrite(0x05065000, Loss::Silent, 0xFFFFFFFF);
    AnswerEveryBox answer;
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    QTest::mouseClick(m_window->toolTabs()->devicePage()->factoryButton(), Qt::LeftButton);
    // The reset brings up two boxes, and the second tells the outcome, so waiting for one alone
    // would end too early.
    TestTime::waitUntil([&] { return answer.texts.size() >= 2; }, 90000);
    QVERIFY(m_lost);
    QCOMPARE(answer.texts.size(), 2);
    QCOMPARE(answer.texts.last(), QStringLiteral("返回出厂设置失败!"));
    // The reset has a progress dialog of its own, apart from the one that the reconnecting shows.
    WAIT_VERIFY_WITH_TIMEOUT(!m_window->resetProgressDialog()->isVisible(), 20000);
    // The reset reconnects the devices; the card did not answer then.
    WAIT_VERIFY_WITH_TIMEOUT(!m_window->progressDialog()->isVisible(), 60000);

    // The card answers again and the user reconnects before resetting again.
    QVERIFY(comeBack(Loss::Silent));
    QTest::mouseClick(m_window->toolTabs()->devicePage()->reconnectButton(), Qt::LeftButton);
    auto *area = m_window->findChild<MainWindowDevices *>();
    // The list and the current device are tested before the state is asked for, since both can be
    // empty while the devices reconnect.
    WAIT_VERIFY_WITH_TIMEOUT(!area->currentDevices().isEmpty() && area->currentDevice()
                                 && area->currentDevice()->getDevOnlineState() == 1,
                             60000);
    WAIT_VERIFY_WITH_TIMEOUT(!m_window->progressDialog()->isVisible(), 60000);
    answer.texts.clear();
    QTest::mouseClick(m_window->toolTabs()->devicePage()->factoryButton(), Qt::LeftButton);
    TestTime::waitUntil([&] { return answer.texts.size() >= 2; }, 90000);
    // value(1) gives an empty string when fewer than two boxes came, so a timeout fails the
    // comparison instead of reading past the end of the list.
    QCOMPARE(answer.texts.value(1), QStringLiteral("返回出厂设置成功!"));
    // These are four characters '0', bytes of 0x30, not four zero bytes.
    QCOMPARE(sim()->memory(CardDecoder::SendingCard, 0, 0, 0, 0x05065000, 4), QByteArray("0000"));
}

// The device server goes while a firmware upgrade waits on it: the upgrade
// ends with its failure, nothing claims success, and the start page is
// back for the user to connect again.
void TestControllerLostE2E::serverGoneEndsTheUpgrade()
{
    const QString folder = m_packages.filePath(QStringLiteral("gone"));
    QVERIFY(ReceiverPackage::write(folder, QStringLiteral("6101"), ReceiverPackage::programBytes(3000)));
    auto *commands = m_window->findChild<ReceiverFirmwareCommands *>();
    commands->setFolderChooser([folder] { return folder; });
    ScreenScene *scene = dynamic_cast<ScreenEditorArea *>(m_window->editorArea())->currentView()->scene();
    // A reset before took the card's cabinets off the screen.
    if (scene->getAllCabinetsInCurrScreen().isEmpty())
        UserDriving::addCabinetsOnOutputs(m_window, UserDriving::sendingCard(m_window, 0), 2);
    scene->clearSelection();
    for (QGraphicsItem *item : scene->items()) {
        if (auto *cabinet = dynamic_cast<CabinetControl *>(item)) {
            cabinet->cabinetInfo()->setModelId(quint16(OnlineProgram::Model));
            item->setSelected(true);
        }
    }
    QVERIFY(!scene->getSelectedCabinetsInCurrScreen().isEmpty());
    auto *panel = m_window->findChild<CabinetPropertyFrame *>();
    // With Silent the connection stays open and the upgrade is left waiting for an answer, which
    // is the state in which the server has to go.
    loseAtFirstWrite(ReceiverPackage::ProgramAddress + 0x400, Loss::Silent, 0xFFFFFFFF);
    AnswerEveryBox answer;
    m_window->setStatusBarMsg(QString());
    panel->getFrameCabinetAdvanceInfo()->upgradeButton()->click();
    // Asking the server to quit before this point would end it before the upgrade had reached the
    // cards.
    WAIT_VERIFY_WITH_TIMEOUT(m_lost, 20000);
    QVERIFY(SingleInstance::requestQuit(QStringLiteral("THISISVESSASERVER"), 10000));
    WAIT_VERIFY_WITH_TIMEOUT(m_program.page()->isVisible(), 60000);
    WAIT_VERIFY_WITH_TIMEOUT(!m_window->progressDialog()->isVisible(), 20000);
    // Boxes and status line are joined, so a success claimed in either place is found.
    const QString told = answer.texts.join(QLatin1Char('|')) + QLatin1Char('|') + m_window->statusLabel()->text();
    QVERIFY2(!told.contains(QStringLiteral("成功")), qPrintable(told));
    QVERIFY2(answer.texts.contains(QStringLiteral("底层通讯服务退出，操作界面将自动关闭，是否保存当前工程？")), qPrintable(told));
}

QTEST_MAIN(TestControllerLostE2E)
#include "test_controllerlost_e2e.moc"
