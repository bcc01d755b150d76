// A screen deleted from its tab takes its colour values with it: the saved
// archive holds the values of the screens left only, and a project whose
// remaining screen took the deleted one's name sends that screen's cards
// their own values after an open; a renamed screen deleted takes its device
// frames' offsets too, so the card's DVI offset follows the screens left.
// The real DeviceServer and a simulated cascade of two sending cards.
#include "onlineprogram.h"

#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowediting.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"

#include "colour/coloradjustframe.h"
#include "colour/colourtab.h"
#include "editor/cabinetcontrol.h"
#include "editor/devicecontrol.h"
#include "editor/deviceframeediting.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "panels/canvaspropertyframe.h"

#include "cabinetinfo.h"
#include "carddecoder.h"
#include "devicebaseinfo.h"
#include "projectreader.h"
#include "tablewidgetex.h"

#include "messageboxanswer.h"

#include <QTabBar>
#include <QtTest>

#include <algorithm>

namespace {

// Gamma 2.2, brightness 200, red, green and blue 240, 230, 220: what the
// cards hold before the program sets anything, and again once "replaced".
const QByteArray Held = QByteArray::fromHex("16c8f0e6dc");

// What the user types on each screen: gamma in tenths and brightness.
struct Typed
{
    int gamma;
    int brightness;
};
const Typed Values[2] = {{20, 150}, {28, 90}};

} // namespace

class TestDeletedScreenE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void deletedScreenLeavesTheArchive_data();
    void deletedScreenLeavesTheArchive();
    void renamedScreenKeepsItsOwnValues();
    void renamedDeletedScreenLeavesTheDviOffset();

private:
    ScreenEditorArea *editor() const { return dynamic_cast<ScreenEditorArea *>(m_window->editorArea()); }
    SimEngine *sim() const { return m_program.controller()->engine(); }
    void replaceCards();
    void clickTab(int tab);
    // The colour page shows the screen's own cards: every cabinet of the
    // current screen online, no read of the cards running, and the boxes
    // holding what the screen's first card holds.
    bool cardsShown(int screen) const;
    QString pageState(int screen) const;
    // A new online project with screen 1 on the first sending card and
    // screen 2 on the second, sent, and the values typed on each.
    void twoScreensWithValues(const QString &name);
    void deleteScreen(int tab);
    // The screen name typed into the canvas panel's field of the current screen.
    void typeScreenName(const QString &name);
    // A click on the frame's operate button of the current screen, into its
    // edit mode or out of it.
    void toggleEditMode(DeviceControl *frame);
    void save();

    OnlineProgram m_program;
    MainWindow *m_window = nullptr;
    QString m_file;
};

void TestDeletedScreenE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController(2));
    QVERIFY(m_program.openStartPage());
}

void TestDeletedScreenE2E::cleanup()
{
    if (m_window)
        m_program.closeWindowInChinese();
}

void TestDeletedScreenE2E::cleanupTestCase()
{
    m_program.stop();
}

void TestDeletedScreenE2E::replaceCards()
{
    for (quint8 card = 0; card < 2; ++card)
        for (quint8 port = 0; port < 2; ++port)
            sim()->setMemory(CardDecoder::ReceivingCard, card, port, 0, CardDecoder::ParameterBlock,
                             receivingCardBlock(Held));
}

void TestDeletedScreenE2E::clickTab(int tab)
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    QTabBar *bar = m_window->screenTabWidget()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    QCOMPARE(m_window->screenTabWidget()->currentIndex(), tab);
}

bool TestDeletedScreenE2E::cardsShown(int screen) const
{
    const QList<CabinetInfo *> cabinets = editor()->currentView()->scene()->getAllCabinetsInCurrScreen();
    const bool online = !cabinets.isEmpty()
                        && std::all_of(cabinets.cbegin(), cabinets.cend(), [](const CabinetInfo *c) { return c->isOnline(); });
    const CardDecoder::ReceivingColour card = CardDecoder::receivingColour(sim(), quint8(screen), 0, 0);
    ColorAdjustFrame *page = m_window->findChild<ColourTab *>()->colourPanel();
    return online && !DeviceDataAdapter::getInstance()->isReadingBack()
           && page->brightnessSpinBox()->value() == card.global
           && qRound(page->gammaSpinBox()->value() * 10) == card.gammaTenths;
}

QString TestDeletedScreenE2E::pageState(int screen) const
{
    QStringList cabinets;
    for (const CabinetInfo *c : editor()->currentView()->scene()->getAllCabinetsInCurrScreen())
        cabinets << QStringLiteral("%1-%2 %3")
                        .arg(c->getUnPortID())
                        .arg(c->getUnConnectID())
                        .arg(c->isOnline() ? "online" : "offline");
    const CardDecoder::ReceivingColour card = CardDecoder::receivingColour(sim(), quint8(screen), 0, 0);
    ColorAdjustFrame *page = m_window->findChild<ColourTab *>()->colourPanel();
    return QStringLiteral("cabinets: %1; reading: %2; page %3 / %4; card %5 / %6")
        .arg(cabinets.join(QStringLiteral(", ")))
        .arg(DeviceDataAdapter::getInstance()->isReadingBack())
        .arg(page->brightnessSpinBox()->value())
        .arg(page->gammaSpinBox()->value())
        .arg(card.global)
        .arg(card.gamma());
}

void TestDeletedScreenE2E::twoScreensWithValues(const QString &name)
{
    replaceCards();
    QVERIFY(m_program.newOnlineProject(this, name, 2, 1));
    m_window = m_program.window();
    m_file = m_program.projectFolder() + QLatin1Char('/') + name + QStringLiteral(".srcx");
    QFile::remove(m_file);

    auto *area = m_window->findChild<MainWindowDevices *>();
    QVERIFY(area && area->currentDevices().size() == 2);
    QTest::mouseClick(m_window->screenTabWidget()->addButton(), Qt::LeftButton);
    QCOMPARE(editor()->screenCount(), 2);
    for (int screen = 0; screen < 2; ++screen) {
        DeviceBaseInfo *device = nullptr;
        for (DeviceBaseInfo *each : area->currentDevices())
            device = each->getDeviceID() == screen ? each : device;
        QVERIFY(device);
        clickTab(screen);
        QList<CabinetInfo *> cabinets;
        for (int port = 0; port < 2; ++port) {
            auto *c = new CabinetInfo;
            c->setDeviceinfo(device);
            c->setUnPortID(qint8(port));
            c->setUnConnectID(0);
            c->setPositionX(128 * port);
            c->setWidth(128);
            c->setHeight(128);
            cabinets << c;
        }
        editor()->currentView()->scene()->setCabinetDatas(cabinets, true);
        qDeleteAll(cabinets);
    }
    QVERIFY(sendAndSettle(m_window));

    // Online, the screen's cards take what is typed at once. Typed as the
    // user does, once the page shows that screen's cards: right after the
    // send the cabinets come online again, and until then the page still
    // shows the values of before.
    for (int screen = 0; screen < 2; ++screen) {
        clickTab(screen);
        m_window->rightTabWidget()->setCurrentIndex(1);
        ColorAdjustFrame *page = m_window->findChild<ColourTab *>()->colourPanel();
        WAIT_VERIFY2_WITH_TIMEOUT(cardsShown(screen), qPrintable(pageState(screen)), 20000);
        UserDriving::typeInto(page->gammaSpinBox(), QString::number(Values[screen].gamma / 10.0, 'f', 1));
        UserDriving::typeInto(page->brightnessSpinBox(), QString::number(Values[screen].brightness));
        for (quint8 port = 0; port < 2; ++port) {
            WAIT_COMPARE_WITH_TIMEOUT(CardDecoder::receivingColour(sim(), quint8(screen), port, 0).global,
                                      Values[screen].brightness, 20000);
            QCOMPARE(CardDecoder::receivingColour(sim(), quint8(screen), port, 0).gammaTenths, Values[screen].gamma);
        }
    }
}

// With its close button and the question answered.
void TestDeletedScreenE2E::deleteScreen(int tab)
{
    const int before = editor()->screenCount();
    MessageBoxAnswer answer;
    answer.answerNext(MessageBoxAnswer::Action::Ok);
    QTabBar *bar = m_window->screenTabWidget()->tabBar();
    QWidget *close = bar->tabButton(tab, QTabBar::RightSide);
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton, Qt::NoModifier, close->rect().center());
    WAIT_COMPARE(editor()->screenCount(), before - 1);
    QCOMPARE(answer.texts.size(), 1);
}

void TestDeletedScreenE2E::typeScreenName(const QString &name)
{
    m_window->rightTabWidget()->setCurrentIndex(0);
    auto *canvas = m_window->findChild<CanvasPropertyFrame *>();
    QVERIFY(canvas);
    QLineEdit *field = canvas->screenNameField();
    field->setFocus();
    field->selectAll();
    field->insert(name); // typed through an input method
    QTest::keyClick(field, Qt::Key_Return);
}

void TestDeletedScreenE2E::toggleEditMode(DeviceControl *frame)
{
    SceneView *view = editor()->currentView();
    const bool wasEditing = view->scene()->isInEditMode();
    QVERIFY(view->scene()->getCurrDeviceItem() == frame);
    QTest::mouseClick(view->operateSceneButton(), Qt::LeftButton);
    QCOMPARE(view->scene()->isInEditMode(), !wasEditing);
}

void TestDeletedScreenE2E::save()
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    QTest::mouseClick(m_window->toolTabs()->projectPage()->saveButton(), Qt::LeftButton);
    WAIT_VERIFY(QFileInfo::exists(m_file));
    WAIT_VERIFY(!m_window->projectArea()->hasUnsavedEdits());
}

// The deleted screen current or not when its close button is clicked.
void TestDeletedScreenE2E::deletedScreenLeavesTheArchive_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("deleted");
    QTest::newRow("screen 2 deleted while current") << 1 << 1;
    QTest::newRow("screen 2 deleted from screen 1") << 0 << 1;
    QTest::newRow("screen 1 deleted from screen 2") << 1 << 0;
}

void TestDeletedScreenE2E::deletedScreenLeavesTheArchive()
{
    QFETCH(int, current);
    QFETCH(int, deleted);
    twoScreensWithValues(QStringLiteral("Deleted%1%2").arg(current).arg(deleted));
    if (QTest::currentTestFailed())
        return;
    const int kept = 1 - deleted;
    const QString keptName = m_window->screenTabWidget()->tabText(kept);
    clickTab(current);
    deleteScreen(deleted);
    if (QTest::currentTestFailed())
        return;
    save();
    if (QTest::currentTestFailed())
        return;

    ProjectArchiveReader archive;
    QString error;
    QVERIFY2(archive.open(m_file, &error), qPrintable(error));
    StoredRecord colours;
    QVERIFY2(archive.records(QStringLiteral("colorcfg.xml"), &colours, &error), qPrintable(error));
    const QList<const StoredRecord *> entries = colours.all(QStringLiteral("ColorParamConfig"));
    QStringList stored;
    for (const StoredRecord *entry : entries)
        stored << entry->value(QStringLiteral("ScreenName")) + QLatin1Char('/')
                      + entry->value(QStringLiteral("GlobalBrightness")) + QLatin1Char('/')
                      + entry->value(QStringLiteral("Gamma"));
    const QString wanted = keptName + QLatin1Char('/') + QString::number(Values[kept].brightness) + QLatin1Char('/')
                           + QString::number(Values[kept].gamma);
    QCOMPARE(stored, QStringList{wanted});
}

// Screen 1 deleted, screen 2 renamed to the deleted one's name, saved,
// the cards replaced, opened and sent: screen 2's cards get its own values.
void TestDeletedScreenE2E::renamedScreenKeepsItsOwnValues()
{
    twoScreensWithValues(QStringLiteral("Renamed"));
    if (QTest::currentTestFailed())
        return;
    const QString firstName = m_window->screenTabWidget()->tabText(0);
    clickTab(1);
    deleteScreen(0);
    if (QTest::currentTestFailed())
        return;
    clickTab(0);
    m_window->rightTabWidget()->setCurrentIndex(0);
    auto *canvas = m_window->findChild<CanvasPropertyFrame *>();
    QVERIFY(canvas);
    QLineEdit *field = canvas->screenNameField();
    field->setFocus();
    field->selectAll();
    field->insert(firstName); // typed through an input method
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(m_window->screenTabWidget()->tabText(0), firstName);
    save();
    if (QTest::currentTestFailed())
        return;

    replaceCards();
    QVERIFY(m_window->openShow(m_file));
    WAIT_VERIFY_WITH_TIMEOUT(m_window->isVisible(), 20000);
    WAIT_COMPARE_WITH_TIMEOUT(editor()->screenCount(), 1, 20000);
    QVERIFY(sendAndSettle(m_window));
    for (quint8 port = 0; port < 2; ++port) {
        WAIT_COMPARE_WITH_TIMEOUT(CardDecoder::receivingColour(sim(), 1, port, 0).global, Values[1].brightness, 20000);
        QCOMPARE(CardDecoder::receivingColour(sim(), 1, port, 0).gammaTenths, Values[1].gamma);
    }
}

// One sending card feeds two screens; the second is renamed and then
// deleted. Leaving the edit mode of the card's frame on the first screen,
// with nothing moved, writes the DVI offset of the one screen the card
// still feeds: that frame's own offset, not the smaller one of the deleted
// screen.
void TestDeletedScreenE2E::renamedDeletedScreenLeavesTheDviOffset()
{
    replaceCards();
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Offsets"), 2, 1));
    m_window = m_program.window();
    auto *area = m_window->findChild<MainWindowDevices *>();
    QVERIFY(area && area->currentDevices().size() == 2);
    DeviceBaseInfo *card = nullptr;
    for (DeviceBaseInfo *each : area->currentDevices())
        card = each->getDeviceID() == 0 ? each : card;
    QVERIFY(card);
    QTest::mouseClick(m_window->screenTabWidget()->addButton(), Qt::LeftButton);
    QCOMPARE(editor()->screenCount(), 2);
    // Screen 1 on the card's first output, screen 2 on its second.
    for (int screen = 0; screen < 2; ++screen) {
        clickTab(screen);
        auto *cabinet = new CabinetInfo;
        cabinet->setDeviceinfo(card);
        cabinet->setUnPortID(qint8(screen));
        cabinet->setUnConnectID(0);
        cabinet->setWidth(128);
        cabinet->setHeight(128);
        // As a screen's loaded cabinets do, they carry the screen's name.
        cabinet->setScreenName(m_window->screenTabWidget()->tabText(screen));
        QList<CabinetInfo *> cabinets{cabinet};
        editor()->currentView()->scene()->setCabinetDatas(cabinets, true);
        qDeleteAll(cabinets);
    }
    QVERIFY(sendAndSettle(m_window));

    auto *editing = m_window->findChild<MainWindowEditing *>();
    QVERIFY(editing);
    StructCabinet port;
    port.commPortName = card->getCommPortName();
    port.deviceId = card->getDeviceID();
    port.portId = 0;
    port.modelId = card->getDevModelID();
    port.online = 1;
    auto showFrame = [&]() -> DeviceControl * {
        ScreenScene *scene = editor()->currentView()->scene();
        scene->setCurrDeviceInfo(port, true);
        editing->frames()->showDeviceControl(false, false);
        return scene->getCurrDeviceItem();
    };
    // On screen 1 the card's frame is moved five pixels right in its edit
    // mode: the cabinets stay, the frame's offset grows.
    clickTab(0);
    DeviceControl *frame = showFrame();
    QVERIFY(frame);
    const QPoint offset = frame->ptOffset() + QPoint(5, 0);
    toggleEditMode(frame);
    for (CabinetControl *c : editor()->currentView()->scene()->cabinets())
        c->setSelected(true);
    editor()->currentView()->view()->setFocus();
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(editor()->currentView()->view(), Qt::Key_Right);
    toggleEditMode(frame);
    editor()->currentView()->scene()->clearSelection();
    QCOMPARE(frame->ptOffset(), offset);

    clickTab(1);
    typeScreenName(QStringLiteral("Hall"));
    QCOMPARE(m_window->screenTabWidget()->tabText(1), QStringLiteral("Hall"));
    deleteScreen(1);
    if (QTest::currentTestFailed())
        return;

    clickTab(0);
    QCOMPARE(showFrame(), frame);
    sim()->clearLog();
    toggleEditMode(frame);
    toggleEditMode(frame);
    auto writes = [this] {
        int n = 0;
        for (const SimFrame &f : sim()->frames())
            n += f.op == 1 && f.deviceType == CardDecoder::SendingCard && f.address == CardDecoder::DviOffsetY ? 1 : 0;
        return n;
    };
    WAIT_COMPARE_WITH_TIMEOUT(writes(), 1, 20000);
    QCOMPARE(CardDecoder::dviOffsets(sim(), 0), offset);
}

QTEST_MAIN(TestDeletedScreenE2E)
#include "test_deletedscreen_e2e.moc"
