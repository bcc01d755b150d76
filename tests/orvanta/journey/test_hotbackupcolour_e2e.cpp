// The colour page after a hot-backup pair is applied, as a user does it
// through the colour page and the device page's hot-backup editor, with the
// real DeviceServer and a simulated controller of two sending cards in a
// private network namespace: the colour temperature and the gamut preset
// set and sent before the apply are still what the page shows.
#include "hotbackuppair.h"
#include "onlineprogram.h"
#include "carddecoder.h"

#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowhotbackup.h"
#include "mainwindow/programassembly.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"

#include "colour/coloradjustframe.h"
#include "colour/colourtab.h"
#include "colourgamut/colourgamutwidget.h"
#include "colourgamut/multifunctionbutton.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "hotbackup/deviceitemwidget.h"
#include "hotbackup/graphicalhotbackup.h"
#include "hotbackup/hotbackupdialog.h"
#include "hotbackup/hotbackupeditors.h"
#include "hotbackup/hotbackupguiderwidget.h"
#include "hotbackup/hotbackupitems.h"
#include "hotbackup/hotbackupscene.h"
#include "hotbackup/hotbackupview.h"
#include "send/screensendarea.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "drawer.h"
#include "draweritemcontent.h"
#include "cabinetbutton.h"
#include "dialogprocessing.h"
#include "inputcontrols.h"
#include "kvtabwidget.h"
#include "simcontroller.h"

#include "messageboxanswer.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr quint8 Receiver = CardDecoder::ReceivingCard;
constexpr quint32 CardBlock = CardDecoder::ParameterBlock;
// Red, green and blue brightness, from the block's start.
constexpr quint32 Rgb = CardBlock + 2;

// Gamma 2.2, brightness 200, red, green and blue 240, 230, 220.
const QByteArray Held = QByteArray::fromHex("16c8f0e6dc");
// The first bytes of a colour restore block and its preset byte for NTSC.
const QByteArray RestoreMagic = QByteArray::fromHex("4763096d");
constexpr char NtscByte = 0x01;

MultiFunctionButton *presetButton(ColourGamutWidget *gamut, const QString &text)
{
    for (QAbstractButton *button : gamut->presetButtonGroup()->buttons()) {
        auto *preset = static_cast<MultiFunctionButton *>(button);
        if (preset->strText() == text)
            return preset;
    }
    return nullptr;
}

// The preset whose button shows checked, or "none".
QString shownPreset(ColourGamutWidget *gamut)
{
    QStringList checked;
    for (QAbstractButton *button : gamut->presetButtonGroup()->buttons()) {
        if (button->isChecked())
            checked << static_cast<MultiFunctionButton *>(button)->strText();
    }
    return checked.isEmpty() ? QStringLiteral("none") : checked.join(QLatin1Char(','));
}

} // namespace

class TestHotBackupColourE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void applyKeepsTheColourShown();

private:
    ScreenEditorArea *editor() const { return dynamic_cast<ScreenEditorArea *>(m_window->editorArea()); }
    bool restoreWrittenAsNtsc() const;
    void applyPair();

    SimEngine *sim() const { return m_program.controller()->engine(); }

    OnlineProgram m_program;
    MainWindow *m_window = nullptr;
};

void TestHotBackupColourE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController(2));
    for (quint8 card = 0; card < 2; ++card)
        for (quint8 port = 0; port < 2; ++port)
            sim()->setMemory(Receiver, card, port, 0, CardBlock, receivingCardBlock(Held));
    QVERIFY(m_program.openStartPage());
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Backed"), 1, 1));
    m_window = m_program.window();

    // One cabinet on the first card's first output; the second card is
    // left free to back the first.
    auto *area = m_window->findChild<MainWindowDevices *>();
    QVERIFY(area);
    DeviceBaseInfo *first = nullptr;
    for (DeviceBaseInfo *device : area->currentDevices())
        if (device->getDeviceID() == 0)
            first = device;
    QVERIFY(first);
    auto *cabinet = new CabinetInfo;
    cabinet->setDeviceinfo(first);
    cabinet->setUnPortID(0);
    cabinet->setUnConnectID(0);
    cabinet->setPositionX(0);
    cabinet->setPositionY(0);
    cabinet->setWidth(128);
    cabinet->setHeight(128);
    ScreenScene *scene = editor()->currentView()->scene();
    scene->setCabinetDatas({cabinet}, true);
    delete cabinet;
    QCOMPARE(scene->getAllCabinetsInCurrScreen().size(), 1);
    // Sent once, so that the colour page reaches the screen's card.
    QVERIFY(sendAndSettle(m_window));
}

void TestHotBackupColourE2E::cleanupTestCase()
{
    m_program.stop();
}

// A colour restore block naming NTSC reached the screen's receiving card.
bool TestHotBackupColourE2E::restoreWrittenAsNtsc() const
{
    for (const SimFrame &f : sim()->frames()) {
        if (f.op == 1 && f.deviceType == Receiver && f.data.size() > 4 && f.data.startsWith(RestoreMagic) &&
            f.data.at(4) == NtscByte)
            return true;
    }
    return false;
}

// The device page's hot-backup editor: the second card dragged onto the
// first backs it, and the pair is applied with the editor left open.
void TestHotBackupColourE2E::applyPair()
{
    QStringList said;
    GraphicalHotBackup *editor = nullptr;
    hotbackuppair::applyPair(m_window, &said, &editor);
    if (!editor)
        return;
    QCOMPARE(said, QStringList{QStringLiteral("发送并固化备份信息到硬件成功!")});
    // The box was the main window's: once it is gone the editor, still
    // open, is the active window again, not left behind the main window.
    QVERIFY(editor->isVisible());
    QVERIFY(!editor->isMinimized());
    WAIT_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget *>(editor), 10000);
    hotbackuppair::closeEditor(m_window, editor);
}

void TestHotBackupColourE2E::applyKeepsTheColourShown()
{
    m_window->rightTabWidget()->setCurrentIndex(1);
    auto *colour = m_window->findChild<ColourTab *>();
    QVERIFY(colour);
    ColourGamutWidget *gamut = colour->gamutPanel();
    QVERIFY(gamut);

    // The page shows the card once the screen's cabinet is online.
    WAIT_COMPARE_WITH_TIMEOUT(colour->colourPanel()->brightnessSpinBox()->value(), 200, 20000);
    // As a user wires by hand: the first card's first output pressed in the
    // drawer.
    auto *devices = m_window->findChild<MainWindowDevices *>();
    Drawer *drawer = m_window->findChild<Drawer *>();
    DrawerItem *firstCard = nullptr;
    for (DrawerItem *item : drawer->drawerItemList()) {
        const DeviceBaseInfo *device = devices->getDeviceInfoByDrawerItem(item);
        if (device && device->getDeviceID() == 0)
            firstCard = item;
    }
    QVERIFY(firstCard);
    if (drawer->getSelectItem() != drawer->drawerItemList().indexOf(firstCard))
        QTest::mouseClick(firstCard->expandButton(), Qt::LeftButton);
    QCOMPARE(drawer->getSelectItem(), drawer->drawerItemList().indexOf(firstCard));
    auto *rows = qobject_cast<DrawerItemContent *>(firstCard->getItem());
    QVERIFY(rows && !rows->lsRowLineItems().isEmpty());
    RowLineItem *firstOutput = rows->lsRowLineItems().first();
    QVERIFY(firstOutput->portButton());
    firstOutput->portButton()->click();
    QCOMPARE(devices->currentPort().deviceId, 0);
    QCOMPARE(devices->currentPort().portId, 0);
    m_window->rightTabWidget()->setCurrentIndex(1);

    // 6500 K typed into the colour page reaches the card at once.
    sim()->clearLog();
    UserDriving::typeInto(colour->colourPanel()->colorTempSpinBox(), QStringLiteral("6500"));
    WAIT_VERIFY_WITH_TIMEOUT(sim()->memory(Receiver, 0, 0, 0, Rgb, 3) != Held.mid(2), 20000);
    const QByteArray rgb = sim()->memory(Receiver, 0, 0, 0, Rgb, 3);
    QCOMPARE(colour->colourPanel()->colorTempSpinBox()->value(), 6500);

    // NTSC pressed on the gamut panel reaches the card too.
    MultiFunctionButton *ntsc = presetButton(gamut, QStringLiteral("NTSC"));
    QVERIFY(ntsc);
    QTest::mouseClick(ntsc, Qt::LeftButton);
    WAIT_VERIFY_WITH_TIMEOUT(restoreWrittenAsNtsc(), 20000);
    WAIT_COMPARE_WITH_TIMEOUT(m_window->statusLabel()->text(), QStringLiteral("色域调节设置成功！"), 20000);
    QCOMPARE(shownPreset(gamut), QStringLiteral("NTSC"));

    applyPair();
    if (QTest::currentTestFailed())
        return;

    // The apply pressed the card's first free output again, which shows the
    // card anew: the card still holds what was sent, and the page shows it.
    QVERIFY(firstOutput->bPressed());
    QCOMPARE(sim()->memory(Receiver, 0, 0, 0, Rgb, 3), rgb);
    m_window->rightTabWidget()->setCurrentIndex(1);
    QCOMPARE(colour->colourPanel()->colorTempSpinBox()->value(), 6500);
    QCOMPARE(shownPreset(gamut), QStringLiteral("NTSC"));
    // So it stays when the user presses the output once more.
    firstOutput->portButton()->click();
    QCOMPARE(colour->colourPanel()->colorTempSpinBox()->value(), 6500);
    QCOMPARE(shownPreset(gamut), QStringLiteral("NTSC"));
}

QTEST_MAIN(TestHotBackupColourE2E)
#include "test_hotbackupcolour_e2e.moc"
