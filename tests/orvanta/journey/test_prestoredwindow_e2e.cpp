// The advanced page's prestored picture of an online project, as a user
// sets it through the window, with the real DeviceServer and a simulated
// controller of two sending cards in a private network namespace: the
// function settings and the save reach the screen's card, and after a
// hot-backup pair applied in the device page's editor and a language switch
// they reach the backup card as well; the picture stored ends with the
// cards' own display mode written back.
#include "hotbackuppair.h"
#include "onlineprogram.h"
#include "carddecoder.h"

#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowhotbackup.h"
#include "mainwindow/mainwindowprestored.h"
#include "mainwindow/programassembly.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"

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
#include "prestored/prestorepicturesettingframe.h"
#include "send/screensendarea.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "dialogprocessing.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "kvtabwidget.h"
#include "simcontroller.h"
#include "languagechoice.h"

#include "messageboxanswer.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr quint8 Sender = 0;
constexpr quint8 Receiver = CardDecoder::ReceivingCard;
constexpr quint32 HoldTime = 0x02000021;
constexpr quint32 DisplayMode = 0x02000053;
constexpr quint32 HdMode = 0x03100109;
constexpr quint32 StorePicture = 0x01000015;
constexpr quint32 SaveSender = 0x01000001;
constexpr quint32 SaveScanner = 0x01000011;
constexpr quint32 SelfTest = 0x02000101; // 0x10 shows the stored picture

} // namespace

class TestPrestoredWindowE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void settingsReachTheCards();
    void viewShowsTheStoredPicture();

private:
    ScreenEditorArea *editor() const { return dynamic_cast<ScreenEditorArea *>(m_window->editorArea()); }
    SimEngine *sim() const { return m_program.controller()->engine(); }
    PrestorePictureSettingFrame *frame() const { return m_window->findChild<PrestorePictureSettingFrame *>(); }
    void applyPair();
    // The function section as a user sets it, applied; the status texts of
    // the run, once its progress dialog has closed.
    QStringList applyFunctions(bool startUp, int seconds, enumDisplayModeType cableLoss,
                               enumDisplayModeType noSignal);
    int writesTo(quint32 address) const;

    OnlineProgram m_program;
    MainWindow *m_window = nullptr;
    QTemporaryDir m_pictures;
};

void TestPrestoredWindowE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController(2));
    QVERIFY(m_program.openStartPage());
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Stored"), 1, 1));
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
    QVERIFY(sendAndSettle(m_window));
    QVERIFY(frame());
    // The cards' own display mode, which a store puts back.
    sim()->setMemory(Sender, 0, 0, 0, HdMode, QByteArray(1, char(3)));
}

void TestPrestoredWindowE2E::cleanupTestCase()
{
    PrestorePictureSettingFrame::setFileChooser({});
    m_program.stop();
}

int TestPrestoredWindowE2E::writesTo(quint32 address) const
{
    int count = 0;
    for (const SimFrame &f : sim()->frames())
        if (f.op == 1 && f.address == address)
            ++count;
    return count;
}

// The device page's hot-backup editor: the second card dragged onto the
// first backs it, and the pair is applied with the editor left open.
void TestPrestoredWindowE2E::applyPair()
{
    QStringList said;
    GraphicalHotBackup *editor = nullptr;
    hotbackuppair::applyPair(m_window, &said, &editor);
    if (!editor)
        return;
    QCOMPARE(said.size(), 1);
    hotbackuppair::closeEditor(m_window, editor);
}

QStringList TestPrestoredWindowE2E::applyFunctions(bool startUp, int seconds, enumDisplayModeType cableLoss,
                                                   enumDisplayModeType noSignal)
{
    PrestorePictureSettingFrame *f = frame();
    m_window->rightTabWidget()->setCurrentIndex(2);
    if (f->startUpBox()->isChecked() != startUp)
        QTest::mouseClick(f->startUpBox(), Qt::LeftButton);
    if (startUp)
        f->timeBox()->setValue(seconds);
    QTest::mouseClick(f->cableLossRadio(cableLoss), Qt::LeftButton);
    QTest::mouseClick(f->noSignalRadio(noSignal), Qt::LeftButton);
    QStringList texts;
    QMetaObject::Connection watch = QObject::connect(
        f, &PrestorePictureSettingFrame::signal_prestorePic, f,
        [&texts](const QString &text, bool) { texts << text; });
    QTest::mouseClick(f->functionApplyButton(), Qt::LeftButton);
    if (!TestTime::waitUntil([&] { return texts.size() >= 2 && !f->progressDialog()->isVisible(); }, 30000))
        texts << QStringLiteral("the run did not end");
    QObject::disconnect(watch);
    return texts;
}

void TestPrestoredWindowE2E::settingsReachTheCards()
{
    // Alone: the screen's card and its receiving card.
    sim()->clearLog();
    QStringList texts = applyFunctions(true, 7, DisplayModeLastFrame, DisplayModePrestored);
    QCOMPARE(texts, (QStringList{QStringLiteral("发送成功！"), QStringLiteral("保存到硬件成功！")}));
    QCOMPARE(sim()->memory(Sender, 0, 0, 0, HoldTime, 1), QByteArray(1, char(7)));
    QCOMPARE(sim()->memory(Receiver, 0, 0, 0, DisplayMode, 1), QByteArray(1, char(0x09)));
    QCOMPARE(sim()->memory(Sender, 1, 0, 0, HoldTime, 1), QByteArray(1, '\0'));
    QCOMPARE(writesTo(SaveSender), 1);
    QCOMPARE(writesTo(SaveScanner), 1);

    // The second card made the first one's backup, then the page in English.
    applyPair();
    if (QTest::currentTestFailed())
        return;
    UserDriving::chooseLanguage(m_window, QStringLiteral("(en)"));
    sim()->clearLog();
    texts = applyFunctions(true, 9, DisplayModeBlack, DisplayModeLastFrame);
    QCOMPARE(texts, (QStringList{QStringLiteral("Sent!"), QStringLiteral("Saved to the hardware!")}));
    for (quint8 card = 0; card < 2; ++card) {
        QCOMPARE(sim()->memory(Sender, card, 0, 0, HoldTime, 1), QByteArray(1, char(9)));
        WAIT_COMPARE_WITH_TIMEOUT(sim()->memory(Receiver, card, 0, 0, DisplayMode, 1), QByteArray(1, char(0x04)),
                                  10000);
    }
    // The start-up picture switched off sends no time, whatever the box holds.
    texts = applyFunctions(false, 9, DisplayModeBlack, DisplayModeBlack);
    QCOMPARE(texts.size(), 2);
    for (quint8 card = 0; card < 2; ++card)
        QCOMPARE(sim()->memory(Sender, card, 0, 0, HoldTime, 1), QByteArray(1, '\0'));

    // A picture stored: the store command reaches the receiving card, and
    // the sending cards get their own display mode back.
    const QString picture = m_pictures.filePath(QStringLiteral("logo.png"));
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(picture));
    PrestorePictureSettingFrame::setFileChooser([picture](QWidget *, const QString &, const QString &) { return picture; });
    PrestorePictureSettingFrame *f = frame();
    QTest::mouseClick(f->browseButton(), Qt::LeftButton);
    WAIT_COMPARE(f->pathEdit()->text(), picture);
    sim()->clearLog();
    QStringList stored;
    QObject::connect(f, &PrestorePictureSettingFrame::signal_prestorePic, f,
                     [&stored](const QString &text, bool) { stored << text; });
    QTest::mouseClick(f->pictureApplyButton(), Qt::LeftButton);
    WAIT_VERIFY_WITH_TIMEOUT(!stored.isEmpty() && !f->progressDialog()->isVisible(), 30000);
    QCOMPARE(stored, QStringList{QStringLiteral("The picture was stored!")});
    QVERIFY(writesTo(StorePicture) >= 1);
    WAIT_COMPARE_WITH_TIMEOUT(sim()->memory(Sender, 0, 0, 0, HdMode, 1), QByteArray(1, char(3)), 10000);
}

// The view button: the receiving cards of the screen's output, and those of
// its backup card, show the stored picture until the user ends the view.
void TestPrestoredWindowE2E::viewShowsTheStoredPicture()
{
    PrestorePictureSettingFrame *f = frame();
    QVERIFY(f);
    m_window->rightTabWidget()->setCurrentIndex(2);
    for (quint8 card = 0; card < 2; ++card)
        sim()->setMemory(Receiver, card, 0, 0, SelfTest, QByteArray(1, char(0x05)));
    QTest::mouseClick(f->viewButton(), Qt::LeftButton);
    for (quint8 card = 0; card < 2; ++card)
        WAIT_COMPARE_WITH_TIMEOUT(sim()->memory(Receiver, card, 0, 0, SelfTest, 1), QByteArray(1, char(0x10)), 10000);
    // The card's second output holds no cabinet of the screen.
    QCOMPARE(sim()->memory(Receiver, 0, 1, 0, SelfTest, 1), QByteArray(1, '\0'));
    QTest::mouseClick(f->viewButton(), Qt::LeftButton);
    for (quint8 card = 0; card < 2; ++card)
        WAIT_COMPARE_WITH_TIMEOUT(sim()->memory(Receiver, card, 0, 0, SelfTest, 1), QByteArray(1, '\0'), 10000);
}

QTEST_MAIN(TestPrestoredWindowE2E)
#include "test_prestoredwindow_e2e.moc"
