// A receiving card's programs as a user reads them back into a folder and
// writes a maker's package to the card, from the cabinet panel's buttons:
// cabinets on the card's outputs whose card model comes from the card
// itself, the real DeviceServer and a simulated controller in a private
// network namespace. What lands in the folder is what the card holds, and
// what the card holds afterwards is what the package carried.
#include "onlineprogram.h"
#include "carddecoder.h"

#include "editor/cabinetcontrol.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "firmware/receiverfirmwarecommands.h"
#include "mainwindow/devicearea.h"
#include "panels/cabinetadvanceinfoframe.h"
#include "panels/cabinetpropertyframe.h"

#include "cabinetinfo.h"
#include "cryptrc2.h"
#include "devicebaseinfo.h"
#include "receiverpackage.h"
#include "simreceivercard.h"

#include <QRegularExpression>
#include <QPushButton>
#include <QtTest>

namespace {

constexpr quint8 Receiver = CardDecoder::ReceivingCard;
constexpr int CabinetItemType = 65538;

// The image as a read-back keeps it: the bytes, then a 16-bit sum of them
// from 0x5555, low byte first.
QByteArray withChecksum(const QByteArray &image)
{
    quint32 sum = 0x5555;
    for (char c : image)
        sum += quint8(c);
    QByteArray stored = image;
    stored.append(char(sum & 0xFF));
    stored.append(char((sum >> 8) & 0xFF));
    return stored;
}

// The whole image of the program whose area starts at `area`: the header's
// data length (little endian) plus the 256 header bytes.
QByteArray heldImage(SimEngine *engine, quint8 port, quint32 area)
{
    const QByteArray header = engine->memory(Receiver, 0, port, 0, area, 256);
    const quint32 length = quint8(header.at(0)) | quint32(quint8(header.at(1))) << 8
        | quint32(quint8(header.at(2))) << 16 | quint32(quint8(header.at(3))) << 24;
    return engine->memory(Receiver, 0, port, 0, area, int(256 + length));
}

QByteArray deciphered(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray plain;
    return CryptRc2::decryptUnits(file.readAll(), &plain) ? plain : QByteArray();
}

} // namespace

class TestReceiverProgramsE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cabinetsTakeTheModelTheirCardsReport();
    void readBackKeepsTheCardsPrograms();
    void upgradeWritesThePackageToTheCard();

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
    // Selects the cabinet on the card's output `port` alone.
    CabinetInfo *selectOnPort(int port);
    SimEngine *sim() const { return m_program.controller()->engine(); }
    QString status() const { return m_window->statusLabel()->text(); }

    OnlineProgram m_program;
    MainWindow *m_window = nullptr;
    QTemporaryDir m_files;
};

void TestReceiverProgramsE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_files.isValid());
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController());
    // As the demo's cards: each drives a 128 x 128 cabinet.
    for (quint8 port = 0; port < 2; ++port)
        sim()->setMemory(Receiver, 0, port, 0, 0x02000000, receivingCardBlock());
    QVERIFY(m_program.openStartPage());
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Programs"), 2, 1));
    m_window = m_program.window();
    QVERIFY(TestTime::waitUntil([] { return !DeviceDataAdapter::getInstance()->isReadingBack(); }, 60000));
    WAIT_VERIFY_WITH_TIMEOUT(!m_window->progressDialog()->isVisible(), 20000);

    // A cabinet of the cards' size on each output, as the user lays them
    // out; their card model is what the cards report.
    auto *area = m_window->findChild<MainWindowDevices *>();
    QVERIFY(area && area->currentDevices().size() == 1);
    QList<CabinetInfo *> cabinets;
    for (int port = 0; port < 2; ++port) {
        auto *c = new CabinetInfo;
        c->setDeviceinfo(area->currentDevices().first());
        c->setUnPortID(qint8(port));
        c->setUnConnectID(0);
        c->setPositionX(128.0 * port);
        c->setPositionY(0.0);
        c->setWidth(128);
        c->setHeight(128);
        cabinets << c;
    }
    scene()->setCabinetDatas(cabinets, true);
    qDeleteAll(cabinets);
    QCOMPARE(scene()->getAllCabinetsInCurrScreen().size(), 2);
    QVERIFY(cardInfo());
}

void TestReceiverProgramsE2E::cleanupTestCase()
{
    m_program.stop();
}

CabinetInfo *TestReceiverProgramsE2E::selectOnPort(int port)
{
    scene()->clearSelection();
    CabinetInfo *chosen = nullptr;
    for (QGraphicsItem *item : scene()->items()) {
        if (item->type() != CabinetItemType)
            continue;
        CabinetInfo *info = static_cast<CabinetControl *>(item)->cabinetInfo();
        if (info->getUnPortID() == port) {
            item->setSelected(true);
            chosen = info;
        }
    }
    return chosen;
}

void TestReceiverProgramsE2E::cabinetsTakeTheModelTheirCardsReport()
{
    for (int port = 0; port < 2; ++port) {
        CabinetInfo *info = selectOnPort(port);
        QVERIFY(info);
        QCOMPARE(quint16(info->getModelId()), SimReceiverCard::ModelId);
    }
}

void TestReceiverProgramsE2E::readBackKeepsTheCardsPrograms()
{
    QVERIFY(selectOnPort(1));
    // The user names a file; the read-back makes a folder of it.
    const QString chosen = m_files.filePath(QStringLiteral("card.bin"));
    auto *commands = m_window->findChild<ReceiverFirmwareCommands *>();
    QVERIFY(commands);
    int asked = 0;
    commands->setSaveFileChooser([&asked, chosen](QWidget *, const QString &, const QString &, const QString &) {
        ++asked;
        return chosen;
    });
    m_window->setStatusBarMsg(QString());
    cardInfo()->readBackButton()->click();
    WAIT_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("接收卡固件程序回读成功"), 30000);
    QCOMPARE(asked, 1);
    QVERIFY(!m_window->progressDialog()->isVisible());

    // The version folder is named by the MCU header's version bytes in
    // decimal; each program is the card's image with its sum.
    const QByteArray mcu = heldImage(sim(), 1, SimReceiverCard::McuArea);
    const QByteArray fpga = heldImage(sim(), 1, SimReceiverCard::FpgaArea);
    const QString version = QStringLiteral("V%1.%2.%3.%4")
                                .arg(quint8(mcu.at(4)))
                                .arg(quint8(mcu.at(5)))
                                .arg(quint8(mcu.at(6)))
                                .arg(quint8(mcu.at(7)));
    const QDir folder(chosen + QLatin1Char('/') + version);
    QVERIFY2(folder.exists(), qPrintable(folder.path()));
    QCOMPARE(deciphered(folder.filePath(QStringLiteral("card_MCU.dat"))), withChecksum(mcu));
    QCOMPARE(deciphered(folder.filePath(QStringLiteral("card_FPGA.dat"))), withChecksum(fpga));

    QFile config(folder.filePath(QStringLiteral("Config.xml")));
    QVERIFY(config.open(QIODevice::ReadOnly));
    const QRegularExpression moduleId(QStringLiteral("<ModuleID>([^<]*)</ModuleID>"));
    const QRegularExpressionMatch found = moduleId.match(QString::fromUtf8(config.readAll()));
    QVERIFY(found.hasMatch());
    QCOMPARE(found.captured(1), QString::number(SimReceiverCard::ModelId, 16));
}

void TestReceiverProgramsE2E::upgradeWritesThePackageToTheCard()
{
    QVERIFY(selectOnPort(0));
    const QByteArray program = ReceiverPackage::programBytes(3000);
    const QString package = m_files.filePath(QStringLiteral("package"));
    QVERIFY(ReceiverPackage::write(package, QString::number(SimReceiverCard::ModelId, 16), program));
    auto *commands = m_window->findChild<ReceiverFirmwareCommands *>();
    QVERIFY(commands);
    commands->setFolderChooser([package] { return package; });
    m_window->setStatusBarMsg(QString());
    cardInfo()->upgradeButton()->click();
    WAIT_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("接收卡固件程序更新成功"), 30000);
    QVERIFY(!m_window->progressDialog()->isVisible());
    QCOMPARE(sim()->memory(Receiver, 0, 0, 0, ReceiverPackage::ProgramAddress, program.size()), program);
    QCOMPARE(sim()->memory(Receiver, 0, 0, 0, ReceiverPackage::SaveAddress, 1), QByteArray(1, '\1'));
}

QTEST_MAIN(TestReceiverProgramsE2E)
#include "test_receiverprograms_e2e.moc"
