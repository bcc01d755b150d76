// The receiving-card firmware upgrade as a user starts it from the cabinet
// panel's upgrade button: cabinets on two controllers, a package folder
// chosen, the real DeviceServer and two simulated controllers in a private
// network namespace. What the cards hold afterwards is what the status line
// may claim.
#include "onlineprogram.h"
#include "carddecoder.h"
#include "languagechoice.h"

#include "firmware/receiverfirmwarecommands.h"
#include "mainwindow/devicearea.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "editor/cabinetcontrol.h"
#include "panels/cabinetadvanceinfoframe.h"
#include "panels/cabinetpropertyframe.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "dialogprocessing.h"
#include "receiverpackage.h"

#include <QPushButton>
#include <QtTest>

namespace {

constexpr int Model = OnlineProgram::Model;
constexpr quint8 Receiver = CardDecoder::ReceivingCard;
constexpr int CabinetItemType = 65538;
const QString FirstPort = QStringLiteral("127.0.0.2:5200");

// A package of the cards' model that lists nothing to load: it is done as
// soon as it starts.
bool writeEmptyPackage(const QString &folder)
{
    QDir().mkpath(folder);
    QFile description(QDir(folder).filePath(QStringLiteral("rcConfig.xml")));
    return description.open(QIODevice::WriteOnly)
        && description.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DataPackage>\n"
                             "  <DeviceTypes>Scanner</DeviceTypes>\n  <ModuleID>6101</ModuleID>\n"
                             "</DataPackage>\n") > 0;
}

} // namespace

class TestFirmwareUpgradeE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void upgradeReachesEverySelectedCard_data();
    void upgradeReachesEverySelectedCard();
    void versionsOfACabinetOnNoCard();

private:
    ScreenScene *scene() const
    {
        auto *editor = dynamic_cast<ScreenEditorArea *>(m_window->editorArea());
        return editor->currentView()->scene();
    }
    CabinetAdvanceInfoFrame *cardInfo() const
    {
        auto *panel = m_window->findChild<CabinetPropertyFrame *>();
        return panel ? panel->getFrameCabinetAdvanceInfo() : nullptr;
    }
    SimEngine *engine(int controller) const
    {
        return (controller == 0 ? m_program.controller() : m_second.get())->engine();
    }
    QString status() const { return m_window->statusLabel()->text(); }

    OnlineProgram m_program;
    std::unique_ptr<SimControllerThread> m_second;
    MainWindow *m_window = nullptr;
    QTemporaryDir m_packages;
};

void TestFirmwareUpgradeE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_packages.isValid());
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController());
    QVERIFY(startSimulatedController(&m_second, QStringLiteral("127.0.0.3"), 1));
    QVERIFY(m_program.openStartPage(2));
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Upgrade"), 2, 1));
    m_window = m_program.window();
    // The new design reads the cards behind the window's modal progress
    // dialog: a user lays cabinets out and upgrades once it has gone.
    QVERIFY(TestTime::waitUntil([] { return !DeviceDataAdapter::getInstance()->isReadingBack(); }, 60000));
    WAIT_VERIFY_WITH_TIMEOUT(!m_window->progressDialog()->isVisible(), 20000);

    // One cabinet on the first output of each controller's sending card.
    auto *area = m_window->findChild<MainWindowDevices *>();
    QVERIFY(area);
    WAIT_COMPARE_WITH_TIMEOUT(area->currentDevices().size(), 2, 30000);
    QList<DeviceBaseInfo *> devices = area->currentDevices();
    std::sort(devices.begin(), devices.end(), [](DeviceBaseInfo *a, DeviceBaseInfo *b) {
        return a->getCommPortName() < b->getCommPortName();
    });
    QCOMPARE(devices.first()->getCommPortName(), FirstPort);
    QList<CabinetInfo *> cabinets;
    for (int i = 0; i < devices.size(); ++i) {
        auto *c = new CabinetInfo;
        c->setDeviceinfo(devices.at(i));
        c->setUnPortID(0);
        c->setUnConnectID(0);
        c->setModelId(quint16(Model));
        c->setPositionX(128.0 * i);
        c->setPositionY(0.0);
        c->setWidth(128);
        c->setHeight(128);
        cabinets << c;
    }
    // A second one behind the first controller's sending card.
    auto *neighbour = new CabinetInfo;
    neighbour->setDeviceinfo(devices.first());
    neighbour->setUnPortID(0);
    neighbour->setUnConnectID(1);
    neighbour->setModelId(quint16(Model));
    neighbour->setPositionX(384.0);
    neighbour->setPositionY(0.0);
    neighbour->setWidth(128);
    neighbour->setHeight(128);
    cabinets << neighbour;
    // And one placed beside them on no card.
    auto *loose = new CabinetInfo;
    loose->setPositionX(512.0);
    loose->setPositionY(0.0);
    loose->setWidth(128);
    loose->setHeight(128);
    cabinets << loose;
    scene()->setCabinetDatas(cabinets, true);
    qDeleteAll(cabinets);
    QCOMPARE(scene()->getAllCabinetsInCurrScreen().size(), 4);
    QVERIFY(cardInfo());
}

void TestFirmwareUpgradeE2E::cleanupTestCase()
{
    if (m_window)
        UserDriving::chooseLanguage(m_window, QStringLiteral("(zh-cn)"));
    m_program.stop();
    m_second.reset();
}

void TestFirmwareUpgradeE2E::upgradeReachesEverySelectedCard_data()
{
    QTest::addColumn<QString>("language"); // suffix of the language list's entry
    QTest::addColumn<QString>("moduleId"); // of the package; empty: a package with nothing to load
    QTest::addColumn<int>("refusing");     // controller whose cards refuse the program, -1 none
    QTest::addColumn<QList<bool>>("loaded"); // per controller: the card holds the program
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("onCards"); // the cabinets on the cards are selected, else the one on none
    // Receiving-card models of the cabinet on each controller's card and of
    // the second one on the first card (0: not selected).
    QTest::addColumn<QList<int>>("models");
    const QList<int> same{Model, Model, 0};
    const QString ok = QStringLiteral("接收卡固件程序更新成功");
    const QString failed = QStringLiteral("接收卡固件程序更新失败");
    // The first controller's cards took the package, the second's refused:
    // the user learns which are upgraded.
    const QString SecondPort = QStringLiteral("127.0.0.3:5200");
    const QString partly = QStringLiteral("接收卡固件程序更新失败：%1 的接收卡未更新，%2 的接收卡已更新，请重新升级未更新的接收卡")
                               .arg(SecondPort, FirstPort);
    QTest::newRow("both controllers")
        << QStringLiteral("(zh-cn)") << QStringLiteral("6101") << -1 << QList<bool>{true, true} << ok << true << same;
    QTest::newRow("the first controller's cards refuse")
        << QStringLiteral("(zh-cn)") << QStringLiteral("6101") << 0 << QList<bool>{false, false} << failed << true << same;
    QTest::newRow("the second controller's cards refuse")
        << QStringLiteral("(zh-cn)") << QStringLiteral("6101") << 1 << QList<bool>{true, false} << partly << true << same;
    QTest::newRow("package with nothing to load")
        << QStringLiteral("(zh-cn)") << QString() << -1 << QList<bool>{false, false} << ok << true << same;
    QTest::newRow("package for another card")
        << QStringLiteral("(zh-cn)") << QStringLiteral("4506") << -1 << QList<bool>{false, false}
        << QStringLiteral("当前选择程序包不匹配") << true << same;
    QTest::newRow("both controllers, in English")
        << QStringLiteral("(en)") << QStringLiteral("6101") << -1 << QList<bool>{true, true}
        << QStringLiteral("Receiving-card firmware upgraded") << true << same;
    QTest::newRow("the second controller's cards refuse, in English")
        << QStringLiteral("(en)") << QStringLiteral("6101") << 1 << QList<bool>{true, false}
        << QStringLiteral("Receiving-card firmware upgrade failed: the cards on %1 were not upgraded, those on %2 "
                          "were; upgrade the cards not upgraded again")
               .arg(SecondPort, FirstPort)
        << true << same;
    QTest::newRow("a cabinet on no card")
        << QStringLiteral("(zh-cn)") << QStringLiteral("6101") << -1 << QList<bool>{false, false}
        << QStringLiteral("未选中要升级固件程序的箱体") << false << same;
    // A package for one model is never loaded when a selected cabinet's card
    // is of another: behind the same sending card, or on the other controller.
    const QString otherModel = QStringLiteral("当前选择程序包不匹配");
    // (Both ways round: the cabinets come in the scene's order.)
    QTest::newRow("another model behind the same sending card")
        << QStringLiteral("(zh-cn)") << QStringLiteral("6101") << -1 << QList<bool>{false, false} << otherModel
        << true << QList<int>{Model, Model, Model + 1};
    QTest::newRow("another model behind the same sending card, the other way round")
        << QStringLiteral("(zh-cn)") << QStringLiteral("6101") << -1 << QList<bool>{false, false} << otherModel
        << true << QList<int>{Model + 1, Model, Model};
    QTest::newRow("another model on the second controller")
        << QStringLiteral("(zh-cn)") << QStringLiteral("6101") << -1 << QList<bool>{false, false} << otherModel
        << true << QList<int>{Model, Model + 1, 0};
    QTest::newRow("another model on the first controller")
        << QStringLiteral("(zh-cn)") << QStringLiteral("6101") << -1 << QList<bool>{false, false} << otherModel
        << true << QList<int>{Model + 1, Model, 0};
}

void TestFirmwareUpgradeE2E::upgradeReachesEverySelectedCard()
{
    QFETCH(QString, language);
    QFETCH(QString, moduleId);
    QFETCH(int, refusing);
    QFETCH(QList<bool>, loaded);
    QFETCH(QString, expected);
    QFETCH(bool, onCards);
    QFETCH(QList<int>, models);

    UserDriving::chooseLanguage(m_window, language);
    const QByteArray program = ReceiverPackage::programBytes(3000);
    const QString folder = m_packages.filePath(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(moduleId.isEmpty() ? writeEmptyPackage(folder) : ReceiverPackage::write(folder, moduleId, program));
    auto *commands = m_window->findChild<ReceiverFirmwareCommands *>();
    QVERIFY(commands);
    commands->setFolderChooser([folder] { return folder; });

    for (int c = 0; c < 2; ++c) {
        engine(c)->clearMemory();
        engine(c)->clearFaults();
    }
    if (refusing >= 0)
        engine(refusing)->injectFaultAt(ReceiverPackage::ProgramAddress, 1, SimFault{SimFault::Refuse, 1}, 1000);

    scene()->clearSelection();
    for (QGraphicsItem *item : scene()->items()) {
        if (item->type() != CabinetItemType)
            continue;
        CabinetInfo *info = static_cast<CabinetControl *>(item)->cabinetInfo();
        if (!info->isBelongDevice()) {
            item->setSelected(!onCards);
            continue;
        }
        const int at = info->getDeviceInfo()->getCommPortName() != FirstPort ? 1 : info->getUnConnectID() == 0 ? 0 : 2;
        // The model the cards report once read.
        info->setModelId(quint16(models.at(at) ? models.at(at) : Model));
        item->setSelected(onCards && models.at(at) != 0);
    }
    QCOMPARE(scene()->getSelectedCabinetsInCurrScreen().size(), onCards ? int(models.size() - models.count(0)) : 1);
    m_window->setStatusBarMsg(QString());
    cardInfo()->upgradeButton()->click();
    // A load that started shows the package's one program file at once, not
    // a count of 0 before the first progress report.
    const QString first = m_window->progressDialog()->isVisible() ? m_window->progressDialog()->textLabel()->text()
                                                                   : QString();
    if (refusing >= 0 || loaded.contains(true)) {
        const QString start = language == QLatin1String("(en)") ? QStringLiteral("Firmware: 1 file(s), upgrading file 1,")
                                                                 : QStringLiteral("固件程序共1个文件，当前升级第1个，");
        QVERIFY2(first.startsWith(start), qPrintable(first));
    }
    WAIT_COMPARE_WITH_TIMEOUT(status(), expected, 20000);
    for (int c = 0; c < 2; ++c)
        engine(c)->clearFaults();
    // Ended: nothing keeps the window behind the progress dialog.
    QVERIFY(!m_window->progressDialog()->isVisible());

    for (int c = 0; c < 2; ++c) {
        const QByteArray held = engine(c)->memory(Receiver, 0, 0, 0, ReceiverPackage::ProgramAddress, program.size());
        QVERIFY2((held == program) == loaded.at(c), qPrintable(QStringLiteral("controller %1").arg(c)));
        // A card keeps its program only when all of it arrived.
        const QByteArray save = engine(c)->memory(Receiver, 0, 0, 0, ReceiverPackage::SaveAddress, 1);
        QCOMPARE(save == QByteArray(1, '\1'), loaded.at(c));
    }
}

// The version read of a cabinet on no card ends, with its failure, and
// leaves nothing in front of the window.
void TestFirmwareUpgradeE2E::versionsOfACabinetOnNoCard()
{
    scene()->clearSelection();
    for (QGraphicsItem *item : scene()->items())
        if (item->type() == CabinetItemType)
            item->setSelected(!static_cast<CabinetControl *>(item)->cabinetInfo()->isBelongDevice());
    QCOMPARE(scene()->getSelectedCabinetsInCurrScreen().size(), 1);
    m_window->setStatusBarMsg(QString());
    cardInfo()->refreshButton()->click();
    WAIT_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("固件程序版本信息回读失败"), 20000);
    QVERIFY(!m_window->progressDialog()->isVisible());
}

QTEST_MAIN(TestFirmwareUpgradeE2E)
#include "test_firmwareupgrade_e2e.moc"
