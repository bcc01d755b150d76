// What the colour page shows as a user goes from project to project and
// rewires a chain, with the real DeviceServer and a simulated controller in
// a private network namespace: an online project's page shows what its
// cards hold, an opened one what they hold now (also with a cabinet of no
// card chosen as they are read), an offline one's its own values (or the
// program's defaults), whatever project came before; a cabinet whose card was never read shows
// no made-up values; a temperature typed stays on the cards when its box is
// left; with several cards on an output, a write for one of them shows on
// no other; red, green and blue sent after an open show over a temperature
// typed before the send, and only an opened project's first send writes
// its colour values; right after a rewiring the brightness dialog opens
// with what the screen's card holds.
#include "onlineprogram.h"
#include "carddecoder.h"

#include "messageboxanswer.h"

#include "colour/coloradjustframe.h"
#include "colour/colourtab.h"
#include "colour/customadjustbrightness.h"
#include "adapter/devicepropertydata.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/devicearea.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "mainwindow/tabs/edittoolwidget.h"
#include "mainwindow/tabs/screenbrightnessadjustdialog.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"

#include "cabinetinfo.h"
#include "comboboxex.h"
#include "devicebaseinfo.h"
#include "inputcontrols.h"
#include "kvtabwidget.h"
#include "projectrecords.h"
#include "simcontroller.h"
#include "tablewidgetex.h"

#include <QAbstractButton>
#include <QScopeGuard>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QtTest>

#include <algorithm>

namespace {

constexpr quint8 Receiver = CardDecoder::ReceivingCard;
constexpr quint32 CardBlock = CardDecoder::ParameterBlock; // gamma at +0, global brightness at +1

// What the cards hold before the program sets anything: gamma 2.2,
// brightness 200.
const QByteArray Held = QByteArray::fromHex("16c8f0e6dc");

struct Shown
{
    int brightness;
    int gamma; // tenths
    bool operator==(const Shown &o) const { return brightness == o.brightness && gamma == o.gamma; }
};

char *toString(const Shown &shown)
{
    return QTest::toString(QStringLiteral("brightness %1, gamma %2").arg(shown.brightness).arg(shown.gamma));
}

// The projects a row goes through before the page is looked at.
enum class Path {
    OfflineMadeAfterOnline,   // online, closed; a new offline one
    OfflineOpenedAfterOnline, // offline with its values, saved; online; the offline one opened
    OnlineMadeAfterOffline,   // online, closed; offline with a gamma typed, closed; a new online one
    OnlineOpenedCardsChanged, // online, saved, closed; its cards set by someone else; the online one opened
    // As the one before, with a cabinet on a card the controller lacks,
    // chosen on the canvas while the cards are being read
    OnlineOpenedNoCardChosen,
};

} // namespace

Q_DECLARE_METATYPE(Path)

class TestColourShownE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void pageFollowsTheProject_data();
    void pageFollowsTheProject();
    void rewiredCabinetShowsNoUnreadCard();
    void temperatureTypedAfterAnOpenStays();
    void temperatureShownAsTyped_data();
    void temperatureShownAsTyped();
    void selectionWriteShownOnlyForItsCard();
    void gammaTypedKeepsTheBrightnessShown();
    void restoredDefaultsReachTheCards();
    void openedColoursSentShowOverATemperature();
    void unsentOpenWritesNoColoursOfTheNextProject();
    void brightnessDialogAfterARewiringShowsTheCards();
    void editEndsOnItsOwnScreen_data();
    void editEndsOnItsOwnScreen();
    void correctionTypesShowWhole_data();
    void correctionTypesShowWhole();

private:
    MainWindow *window() const { return m_program.window(); }
    ScreenEditorArea *editor() const { return dynamic_cast<ScreenEditorArea *>(window()->editorArea()); }
    ColourTab *colour() const { return window()->findChild<ColourTab *>(); }
    SimEngine *sim() const { return m_program.controller()->engine(); }
    Shown shown() const;
    Shown onCard(int port, int card = 0) const;
    // Red, green and blue as the card of an output holds them.
    QList<int> mixtureOnCard(int port) const;
    // The program's defaults, as its configuration gives them.
    static Shown defaults();
    void newOnline(const QString &name, const QList<QPair<int, int>> &cards = {{0, 0}, {1, 0}});
    bool newOffline(const QString &name);
    // Cabinets of 128 x 128 on the first card: (output, card) each.
    void placeCabinets(const QList<QPair<int, int>> &cards);
    QString projectWithAnUnansweredCabinet(const QString &prefix);
    QString newProjectShown(const QString &prefix, const QList<QPair<int, int>> &cards = {{0, 0}, {1, 0}});
    void reverseTheChain();
    bool cardsShown() const;
    // What cardsShown looks at, for a failure's message.
    QString pageState() const;
    void typeColour(int brightness, int gamma);
    // Opens the online project whose third cabinet names no card and
    // chooses that cabinet on the canvas as the open's read of the cards
    // ends; gives how many cabinets counted as online at the choice.
    int openChoosingCabinetOfNoCard(const QString &file);
    // The red, green and blue panel opened under the custom colour
    // temperature, "同步" cleared, one colour typed and its box left.
    void typeOneColour(CustomAdjustBrightness::Colour which, int value);
    QList<int> coloursShown() const;
    // The temperature typed into its box and the box left; true once the
    // first output's card holds its daylight mixture.
    bool typeTemperature(int kelvin);
    // The cabinet alone, clicked on the canvas near its corner.
    void chooseAlone(CabinetInfo *cabinet);

    OnlineProgram m_program;
    int m_made = 0;
};

void TestColourShownE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController());
    for (int port = 0; port < 2; ++port)
        sim()->setMemory(Receiver, 0, quint8(port), 0, CardBlock, receivingCardBlock(Held));
    QVERIFY(m_program.openStartPage());
}

void TestColourShownE2E::cleanupTestCase()
{
    m_program.stop();
}

void TestColourShownE2E::cleanup()
{
    if (window() && window()->isVisible())
        UserDriving::closeProject(window(), m_program.page());
}

// A click on the canvas far from the cabinets, which lie at its top left.
static void clickBeside(QGraphicsView *graphics)
{
    QWidget *viewport = graphics->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(viewport->width() - 8, viewport->height() - 8));
}

// A left click whose press and release reach the widget before anything
// else the event loop holds.
static void clickAtOnce(QWidget *widget, const QPoint &at)
{
    const QPointF local(at);
    const QPointF global(widget->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

Shown TestColourShownE2E::shown() const
{
    ColorAdjustFrame *panel = colour()->colourPanel();
    return {panel->brightnessSpinBox()->value(), int(qRound(panel->gammaSpinBox()->value() * 10))};
}

Shown TestColourShownE2E::onCard(int port, int card) const
{
    const QByteArray held = sim()->memory(Receiver, 0, quint8(port), quint16(card), CardBlock, 2);
    return {int(quint8(held.at(1))), int(quint8(held.at(0)))};
}

QList<int> TestColourShownE2E::mixtureOnCard(int port) const
{
    const QByteArray held = sim()->memory(Receiver, 0, quint8(port), 0, CardBlock + 2, 3);
    return {int(quint8(held.at(0))), int(quint8(held.at(1))), int(quint8(held.at(2)))};
}

Shown TestColourShownE2E::defaults()
{
    SystemConfig *config = SystemConfigLoader::getInstance()->getSystemConfig();
    return {config->getGlobalBrightnessValue(), config->getGlobalGammaValue()};
}

void TestColourShownE2E::newOnline(const QString &name, const QList<QPair<int, int>> &cards)
{
    QVERIFY(m_program.newOnlineProject(this, name, 2, 1));
    window()->rightTabWidget()->setCurrentIndex(1);
    placeCabinets(cards);
}

bool TestColourShownE2E::newOffline(const QString &name)
{
    if (!m_program.newOfflineProject(this, name))
        return false;
    window()->rightTabWidget()->setCurrentIndex(1);
    return !window()->getBOnlineModel();
}

void TestColourShownE2E::placeCabinets(const QList<QPair<int, int>> &cards)
{
    auto *area = window()->findChild<MainWindowDevices *>();
    QVERIFY(area && !area->currentDevices().isEmpty());
    DeviceBaseInfo *device = area->currentDevices().first();
    QList<CabinetInfo *> cabinets;
    for (int i = 0; i < cards.size(); ++i) {
        auto *c = new CabinetInfo;
        c->setDeviceinfo(device);
        c->setUnPortID(qint8(cards.at(i).first));
        c->setUnConnectID(quint16(cards.at(i).second));
        c->setModelId(quint16(OnlineProgram::Model));
        // Side by side on the canvas.
        c->setPositionX(double(128 * i));
        c->setPositionY(0.0);
        c->setWidth(128);
        c->setHeight(128);
        cabinets << c;
    }
    editor()->currentView()->scene()->setCabinetDatas(cabinets, true);
    qDeleteAll(cabinets);
}

// The card of the first output is online, no read of the cards runs, and
// the page shows the card of the first online cabinet of the selection
// (where the selection has none, of the screen) as that card holds it. The
// outputs' cards may hold different values: a screen's writes reach only
// the outputs it uses.
bool TestColourShownE2E::cardsShown() const
{
    ScreenScene *scene = editor()->currentView()->scene();
    const auto firstOnline = [](const QList<CabinetInfo *> &cabinets) -> CabinetInfo * {
        const auto first = std::find_if(cabinets.cbegin(), cabinets.cend(), [](const CabinetInfo *c) { return c->isOnline(); });
        return first != cabinets.cend() ? *first : nullptr;
    };
    const QList<CabinetInfo *> all = scene->getAllCabinetsInCurrScreen();
    const bool online = std::any_of(all.cbegin(), all.cend(), [](const CabinetInfo *c) {
        return c->isOnline() && c->getUnPortID() == 0 && c->getUnConnectID() == 0;
    });
    CabinetInfo *shownCabinet = firstOnline(scene->getSelectedCabinetsInCurrScreen());
    if (!shownCabinet)
        shownCabinet = firstOnline(all);
    return online && shownCabinet && !DeviceDataAdapter::getInstance()->isReadingBack()
           && shown() == onCard(shownCabinet->getUnPortID(), shownCabinet->getUnConnectID());
}

QString TestColourShownE2E::pageState() const
{
    QStringList cabinets;
    for (const CabinetInfo *c : editor()->currentView()->scene()->getAllCabinetsInCurrScreen())
    {
        DevicePropertyData *record = nullptr;
        DeviceDataAdapter::getInstance()->GetSendDeviceData(c->getDeviceInfo(), record);
        const QString key = DeviceDataAdapter::GetScanBoardDataKey(c->getUnPortID(), c->getUnConnectID());
        cabinets << QStringLiteral("%1-%2 %3 (record: gamma %4)").arg(c->getUnPortID()).arg(c->getUnConnectID()).arg(c->isOnline() ? "online" : "offline").arg(record ? int(record->m_colorParams.value(key).gamma) : -1);
    }
    return QStringLiteral("cabinets %1; %2; page %3%5, first card %4")
        .arg(cabinets.join(QStringLiteral(", ")),
             DeviceDataAdapter::getInstance()->isReadingBack() ? QStringLiteral("reading") : QStringLiteral("not reading"),
             QString::fromLatin1(QScopedArrayPointer<char>(toString(shown())).data()),
             QString::fromLatin1(QScopedArrayPointer<char>(toString(onCard(0))).data()),
             colour()->colourPanel()->hasKeptWrites() ? QStringLiteral(" (typed, not yet on the cards)")
                                                             : QString());
}

void TestColourShownE2E::typeColour(int brightness, int gamma)
{
    ColorAdjustFrame *panel = colour()->colourPanel();
    UserDriving::typeInto(panel->brightnessSpinBox(), QString::number(brightness));
    UserDriving::typeInto(panel->gammaSpinBox(), QString::number(gamma / 10.0, 'f', 1));
    window()->screenTabWidget()->setFocus();
}

void TestColourShownE2E::pageFollowsTheProject_data()
{
    QTest::addColumn<Path>("path");
    QTest::newRow("offline made after an online one") << Path::OfflineMadeAfterOnline;
    QTest::newRow("offline opened after an online one") << Path::OfflineOpenedAfterOnline;
    QTest::newRow("online made after an offline one") << Path::OnlineMadeAfterOffline;
    QTest::newRow("online opened after its cards changed") << Path::OnlineOpenedCardsChanged;
    QTest::newRow("online opened, a cabinet of no card chosen while the cards are read")
        << Path::OnlineOpenedNoCardChosen;
}

void TestColourShownE2E::pageFollowsTheProject()
{
    QFETCH(Path, path);
    // Values of neither the program's defaults nor the cards'.
    const Shown offlineOwn{100, 31};
    QVERIFY(!(offlineOwn == defaults()) && !(offlineOwn == onCard(0)));
    QString offlineFile;
    if (path == Path::OfflineOpenedAfterOnline) {
        const QString name = QStringLiteral("Own%1").arg(++m_made);
        QVERIFY(newOffline(name));
        typeColour(offlineOwn.brightness, offlineOwn.gamma);
        QCOMPARE(shown(), offlineOwn);
        offlineFile = m_program.projectFolder() + QLatin1Char('/') + name + QStringLiteral(".srcx");
        UserDriving::saveProject(window(), offlineFile);
        UserDriving::closeProject(window(), m_program.page());
    }

    // An online project whose page shows its cards, some of them typed.
    const bool reopened = path == Path::OnlineOpenedCardsChanged || path == Path::OnlineOpenedNoCardChosen;
    const QString onlineName = QStringLiteral("Cards%1").arg(++m_made);
    // The third cabinet names a second card on the first output, which the
    // controller lacks.
    if (path == Path::OnlineOpenedNoCardChosen)
        newOnline(onlineName, {{0, 0}, {1, 0}, {0, 1}});
    else
        newOnline(onlineName);
    if (QTest::currentTestFailed())
        return;
    WAIT_VERIFY2_WITH_TIMEOUT(cardsShown(), qPrintable(pageState()), 20000);
    if (path == Path::OfflineOpenedAfterOnline || reopened) {
        typeColour(40, 19);
        WAIT_COMPARE_WITH_TIMEOUT(onCard(0), (Shown{40, 19}), 10000);
        QCOMPARE(shown(), (Shown{40, 19}));
    }
    const QString onlineFile = m_program.projectFolder() + QLatin1Char('/') + onlineName + QStringLiteral(".srcx");
    if (reopened)
        UserDriving::saveProject(window(), onlineFile);
    UserDriving::closeProject(window(), m_program.page());

    switch (path) {
    case Path::OfflineMadeAfterOnline:
        QVERIFY(newOffline(QStringLiteral("Offline%1").arg(++m_made)));
        QCOMPARE(shown(), defaults());
        break;
    case Path::OfflineOpenedAfterOnline:
        QVERIFY(window()->openShow(offlineFile));
        WAIT_VERIFY_WITH_TIMEOUT(window()->isVisible(), 20000);
        QVERIFY(!window()->getBOnlineModel());
        window()->rightTabWidget()->setCurrentIndex(1);
        QCOMPARE(shown(), offlineOwn);
        break;
    case Path::OnlineMadeAfterOffline: {
        QVERIFY(newOffline(QStringLiteral("Between%1").arg(++m_made)));
        typeColour(offlineOwn.brightness, offlineOwn.gamma);
        QCOMPARE(shown(), offlineOwn);
        UserDriving::closeProject(window(), m_program.page());
        // The cards hold what the online project before left on them.
        newOnline(QStringLiteral("Again%1").arg(++m_made));
        if (QTest::currentTestFailed())
            return;
        WAIT_VERIFY2_WITH_TIMEOUT(cardsShown(), qPrintable(pageState()), 20000);
        QVERIFY(!(shown() == offlineOwn));
        break;
    }
    case Path::OnlineOpenedCardsChanged:
    case Path::OnlineOpenedNoCardChosen: {
        // Another program set the cards while the project was closed.
        const Shown elsewhere{90, 27};
        for (int port = 0; port < 2; ++port)
            sim()->setMemory(Receiver, 0, quint8(port), 0, CardBlock, QByteArray::fromHex("1b5a"));
        QCOMPARE(onCard(0), elsewhere);
        if (path == Path::OnlineOpenedCardsChanged) {
            QVERIFY(window()->openShow(onlineFile));
            WAIT_VERIFY_WITH_TIMEOUT(window()->isVisible(), 20000);
            QVERIFY(window()->getBOnlineModel());
            window()->rightTabWidget()->setCurrentIndex(1);
        } else {
            // The choice must come before the window marks any cabinet
            // online; should a refresh of that state slip in first, the
            // project is opened again.
            int onlineWhenChosen = -1;
            for (int attempt = 0; attempt < 5 && onlineWhenChosen != 0; ++attempt) {
                if (attempt > 0) {
                    UserDriving::closeProject(window(), m_program.page());
                    // Values the page has not shown yet, once more.
                    for (int port = 0; port < 2; ++port)
                        sim()->setMemory(Receiver, 0, quint8(port), 0, CardBlock + 1,
                                         QByteArray(1, char(elsewhere.brightness + attempt)));
                }
                onlineWhenChosen = openChoosingCabinetOfNoCard(onlineFile);
                if (QTest::currentTestFailed())
                    return;
            }
            QCOMPARE(onlineWhenChosen, 0);
        }
        WAIT_VERIFY2_WITH_TIMEOUT(cardsShown(), qPrintable(pageState()), 20000);
        break;
    }
    }
}

int TestColourShownE2E::openChoosingCabinetOfNoCard(const QString &file)
{
    // The first card's answer to the open's read waits until everything
    // is set for the choice.
    sim()->injectFaultAt(CardBlock, 0, SimFault{SimFault::Hold, 0}, 1);
    auto release = qScopeGuard([this] { sim()->releaseHeld(); });
    if (!window()->openShow(file) || !TestTime::waitUntil([this] { return window()->isVisible(); }, 20000)) {
        QTest::qFail("the project opens", __FILE__, __LINE__);
        return -1;
    }
    window()->rightTabWidget()->setCurrentIndex(1);
    ScreenScene *scene = editor()->currentView()->scene();
    const auto online = [scene] {
        const QList<CabinetInfo *> all = scene->getAllCabinetsInCurrScreen();
        return int(std::count_if(all.cbegin(), all.cend(), [](const CabinetInfo *c) { return c->isOnline(); }));
    };
    // Until the read brings the cards, no cabinet counts as online.
    if (!TestTime::waitUntil([&] { return sim()->heldReplies() == 1 && online() == 0; }, 20000)) {
        QTest::qFail("the read waits for the first card with every cabinet offline", __FILE__, __LINE__);
        return -1;
    }
    window()->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    QGraphicsView *graphics = editor()->currentView()->view();
    // Near the corner of the third cabinet, which lies at 256, 0.
    const QPointF corner(256 + 24, 24);
    graphics->ensureVisible(QRectF(corner, QSizeF(8, 8)), 64, 64);
    // The user chooses it as the read ends, before the window has marked
    // the cabinets online again.
    QList<CabinetInfo *> chosen;
    int onlineWhenChosen = -1;
    QMetaObject::Connection chooser;
    chooser = connect(DeviceDataAdapter::getInstance(), &DeviceDataAdapter::signals_updateAllDeviceCompleted, this,
                      [&] {
                          QObject::disconnect(chooser);
                          // Beside the cabinets first, so that the click picks this one
                          // alone; delivered at once, with no events served between.
                          QWidget *viewport = graphics->viewport();
                          clickAtOnce(viewport, QPoint(viewport->width() - 8, viewport->height() - 8));
                          clickAtOnce(viewport, graphics->mapFromScene(corner));
                          chosen = scene->getSelectedCabinetsInCurrScreen();
                          onlineWhenChosen = online();
                      });
    auto stopChoosing = qScopeGuard([&chooser] { QObject::disconnect(chooser); });
    release.dismiss();
    sim()->releaseHeld();
    if (!TestTime::waitUntil([&] { return onlineWhenChosen >= 0; }, 20000)) {
        QTest::qFail("the read ends", __FILE__, __LINE__);
        return -1;
    }
    if (chosen.size() != 1 || chosen.first()->getUnConnectID() != 1) {
        QTest::qFail("the click chose the cabinet of no card alone", __FILE__, __LINE__);
        return -1;
    }
    window()->rightTabWidget()->setCurrentIndex(1);
    return onlineWhenChosen;
}

// A chain of two cabinets on the first output, whose one card answers for
// the first: reversed, the cabinet that was online names the second card,
// which no read ever found. Chosen on the canvas, it shows no values of a
// card nobody read: the page keeps what the output's card holds.
void TestColourShownE2E::rewiredCabinetShowsNoUnreadCard()
{
    if (projectWithAnUnansweredCabinet(QStringLiteral("Chain")).isEmpty())
        return;
    typeColour(150, 33);
    WAIT_COMPARE_WITH_TIMEOUT(onCard(0), (Shown{150, 33}), 10000);
    QCOMPARE(shown(), (Shown{150, 33}));

    ScreenScene *scene = editor()->currentView()->scene();
    CabinetInfo *first = nullptr;
    for (CabinetInfo *c : scene->getAllCabinetsInCurrScreen()) {
        if (c->getUnConnectID() == 0)
            first = c;
    }
    QVERIFY(first && first->isOnline());
    const QPointF corner(first->getPositionX() + 24, first->getPositionY() + 24);

    QGraphicsView *graphics = editor()->currentView()->view();
    reverseTheChain();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(first->getUnConnectID(), quint16(1));
    QCOMPARE(shown(), (Shown{150, 33}));

    // The cabinet alone, clicked near its corner (its middle starts a line).
    graphics->ensureVisible(QRectF(corner, QSizeF(8, 8)), 64, 64);
    QTest::mouseClick(graphics->viewport(), Qt::LeftButton, Qt::NoModifier, graphics->mapFromScene(corner));
    QCOMPARE(scene->getSelectedCabinetsInCurrScreen().size(), 1);
    QCOMPARE(shown(), (Shown{150, 33}));

    // Once the cabinets' state is read again, the output's card is shown.
    clickBeside(graphics);
    window()->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    QTest::mouseClick(window()->toolTabs()->devicePage()->refreshButton(), Qt::LeftButton);
    WAIT_VERIFY2_WITH_TIMEOUT(cardsShown(), qPrintable(pageState()), 20000);
    QCOMPARE(shown(), (Shown{150, 33}));
}

// A temperature typed right after an open, while the cards come online and
// are shown, then another value typed: leaving the temperature's box writes
// nothing the user did not type, so the cards keep the mixture typed.
void TestColourShownE2E::temperatureTypedAfterAnOpenStays()
{
    const QString file = newProjectShown(QStringLiteral("Warm"));
    if (file.isEmpty())
        return;
    ColorAdjustFrame *panel = colour()->colourPanel();
    const auto mixtureOf = [panel](int temperature) {
        panel->clcRGBValue(temperature);
        return QList<int>{panel->computedRed(), panel->computedGreen(), panel->computedBlue()};
    };
    const QList<int> cold = mixtureOf(9500);
    const QList<int> warm = mixtureOf(5000);
    QVERIFY(cold != warm);
    UserDriving::typeInto(panel->colorTempSpinBox(), QStringLiteral("9500"));
    WAIT_COMPARE_WITH_TIMEOUT(mixtureOnCard(0), cold, 10000);
    UserDriving::saveProject(window(), file);
    UserDriving::closeProject(window(), m_program.page());

    QVERIFY(window()->openShow(file));
    WAIT_VERIFY_WITH_TIMEOUT(window()->isVisible(), 20000);
    window()->rightTabWidget()->setCurrentIndex(1);
    UserDriving::typeInto(panel->colorTempSpinBox(), QStringLiteral("5000"));
    WAIT_COMPARE_WITH_TIMEOUT(mixtureOnCard(0), warm, 10000);
    WAIT_VERIFY2_WITH_TIMEOUT(cardsShown(), qPrintable(pageState()), 20000);
    UserDriving::typeInto(panel->gammaSpinBox(), QStringLiteral("2.6"));
    WAIT_COMPARE_WITH_TIMEOUT(onCard(0).gamma, 26, 10000);
    QCOMPARE(mixtureOnCard(0), warm);
    QCOMPARE(panel->colorTempSpinBox()->value(), 5000);
}

// A mixture of red, green and blue the cards hold, shown after the new
// project's read or after an open: the page shows the temperature the same
// mixture typed shows, or "---" for a mixture of no temperature in the
// range; never the range's end that nobody set.
void TestColourShownE2E::temperatureShownAsTyped_data()
{
    QTest::addColumn<QList<int>>("mixture");
    QTest::addColumn<bool>("opened");
    // The temperature the mixture was made for, 0 for none known, -1 for a
    // mixture of no temperature.
    QTest::addColumn<int>("kelvin");
    CardDecoder::Mixture daylight;
    QVERIFY(CardDecoder::temperatureMixture(6500, &daylight));
    const QList<int> d65{daylight.red, daylight.green, daylight.blue};
    QTest::newRow("bluish white, read") << QList<int>{200, 254, 254} << false << 0;
    QTest::newRow("bluish white, opened") << QList<int>{200, 254, 254} << true << 0;
    QTest::newRow("daylight 6500 K, read") << d65 << false << 6500;
    QTest::newRow("daylight 6500 K, opened") << d65 << true << 6500;
    QTest::newRow("red alone, read") << QList<int>{254, 0, 0} << false << -1;
}

void TestColourShownE2E::temperatureShownAsTyped()
{
    QFETCH(QList<int>, mixture);
    QFETCH(bool, opened);
    QFETCH(int, kelvin);
    const auto restore = qScopeGuard([this] {
        for (int port = 0; port < 2; ++port)
            sim()->setMemory(Receiver, 0, quint8(port), 0, CardBlock, receivingCardBlock(Held));
    });
    QByteArray held = Held;
    for (int i = 0; i < 3; ++i)
        held[2 + i] = char(mixture.at(i));
    for (int port = 0; port < 2; ++port)
        sim()->setMemory(Receiver, 0, quint8(port), 0, CardBlock, receivingCardBlock(held));
    const QString file = newProjectShown(QStringLiteral("Mixture"));
    if (file.isEmpty())
        return;
    if (opened) {
        UserDriving::saveProject(window(), file);
        UserDriving::closeProject(window(), m_program.page());
        QVERIFY(window()->openShow(file));
        WAIT_VERIFY_WITH_TIMEOUT(window()->isVisible(), 20000);
        window()->rightTabWidget()->setCurrentIndex(1);
        WAIT_VERIFY2_WITH_TIMEOUT(cardsShown(), qPrintable(pageState()), 20000);
    }
    WAIT_COMPARE_WITH_TIMEOUT(coloursShown(), mixture, 10000);
    ColorAdjustFrame *panel = colour()->colourPanel();
    const QString read = panel->colorTempSpinBox()->text();

    // The same mixture typed: red moved away and back.
    typeOneColour(CustomAdjustBrightness::Red, mixture.at(0) > 0 ? mixture.at(0) - 1 : 1);
    typeOneColour(CustomAdjustBrightness::Red, mixture.at(0));
    WAIT_COMPARE_WITH_TIMEOUT(mixtureOnCard(0), mixture, 10000);
    QCOMPARE(coloursShown(), mixture);
    QCOMPARE(read, panel->colorTempSpinBox()->text());
    if (kelvin < 0) {
        QCOMPARE(read, QStringLiteral("---"));
        return;
    }
    bool number = false;
    const int shownKelvin = read.toInt(&number);
    QVERIFY2(number && shownKelvin > panel->colorTempSpinBox()->minimum(), qPrintable(read));
    // Shown in whole hundreds, rounded down.
    if (kelvin > 0)
        QVERIFY2(shownKelvin <= kelvin && shownKelvin >= kelvin - 100, qPrintable(read));
}

// Three cards answer on the first output and the screen has two of them,
// so a write goes card by card. A gamma typed for one selected cabinet,
// the selection dropped at once: the page shows the card of the screen's
// first online cabinet as that card holds it, never the value only the
// selected card took.
void TestColourShownE2E::selectionWriteShownOnlyForItsCard()
{
    // The other cards of the output start as its first one is now.
    const QByteArray block = sim()->memory(Receiver, 0, 0, 0, CardBlock, 512);
    sim()->setReceiverCards(0, 0, 3);
    for (int card = 1; card < 3; ++card)
        sim()->setMemory(Receiver, 0, 0, quint16(card), CardBlock, block);
    const auto restore = qScopeGuard([this] { sim()->setReceiverCards(0, 0, 1); });
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Three%1").arg(++m_made), 2, 1));
    window()->rightTabWidget()->setCurrentIndex(1);
    placeCabinets({{0, 0}, {0, 1}});
    if (QTest::currentTestFailed())
        return;
    ScreenScene *scene = editor()->currentView()->scene();
    const auto allOnline = [scene] {
        const QList<CabinetInfo *> cabinets = scene->getAllCabinetsInCurrScreen();
        return std::all_of(cabinets.cbegin(), cabinets.cend(), [](const CabinetInfo *c) { return c->isOnline(); });
    };
    // The card the page shows: the first online cabinet's of the selection,
    // or of the screen, as that card holds it.
    const auto screenCard = [this, scene] {
        QList<CabinetInfo *> cabinets = scene->getSelectedCabinetsInCurrScreen();
        if (cabinets.isEmpty())
            cabinets = scene->getAllCabinetsInCurrScreen();
        for (const CabinetInfo *c : qAsConst(cabinets)) {
            if (c->isOnline())
                return onCard(c->getUnPortID(), c->getUnConnectID());
        }
        return Shown{-1, -1};
    };
    const auto settled = [&] {
        return allOnline() && !DeviceDataAdapter::getInstance()->isReadingBack() && shown() == screenCard();
    };
    WAIT_VERIFY2_WITH_TIMEOUT(settled(), qPrintable(pageState()), 20000);
    const Shown first = onCard(0, 0);
    QCOMPARE(onCard(0, 1), first);
    const int gamma = first.gamma == 33 ? 34 : 33;

    // The second cabinet alone, then the whole-screen box unchecked.
    CabinetInfo *second = nullptr;
    for (CabinetInfo *c : scene->getAllCabinetsInCurrScreen()) {
        if (c->getUnConnectID() == 1)
            second = c;
    }
    QVERIFY(second);
    window()->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    QGraphicsView *graphics = editor()->currentView()->view();
    const QPointF corner(second->getPositionX() + 24, second->getPositionY() + 24);
    graphics->ensureVisible(QRectF(corner, QSizeF(8, 8)), 64, 64);
    clickBeside(graphics);
    QTest::mouseClick(graphics->viewport(), Qt::LeftButton, Qt::NoModifier, graphics->mapFromScene(corner));
    QCOMPARE(scene->getSelectedCabinetsInCurrScreen(), QList<CabinetInfo *>{second});
    CheckBoxEx *whole = colour()->colourPanel()->screenAdjustCheckBox();
    QVERIFY(whole->isEnabled() && whole->isChecked());
    QTest::mouseClick(whole, Qt::LeftButton, Qt::NoModifier, QPoint(6, whole->height() / 2));
    QVERIFY(!whole->isChecked());

    UserDriving::typeInto(colour()->colourPanel()->gammaSpinBox(), QString::number(gamma / 10.0, 'f', 1));
    // At once: nothing selected, the whole screen.
    clickBeside(graphics);
    QVERIFY(scene->getSelectedCabinetsInCurrScreen().isEmpty());
    WAIT_COMPARE_WITH_TIMEOUT(onCard(0, 1).gamma, gamma, 10000);
    WAIT_VERIFY2_WITH_TIMEOUT(settled(), qPrintable(pageState()), 10000);
    QCOMPARE(onCard(0, 0), first);
    QCOMPARE(onCard(0, 2), first);
    // A read of the cards says the same.
    window()->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    QTest::mouseClick(window()->toolTabs()->devicePage()->refreshButton(), Qt::LeftButton);
    WAIT_VERIFY2_WITH_TIMEOUT(settled(), qPrintable(pageState()), 20000);
}

// Ctrl+A on the canvas, then the edit page's reversal of the two cabinets'
// chain.
void TestColourShownE2E::reverseTheChain()
{
    window()->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    editor()->currentView()->view()->setFocus();
    QApplication::setActiveWindow(window());
    QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(editor()->currentView()->scene()->getSelectedCabinetsInCurrScreen().size(), 2);
    QHBoxLayout *row = window()->toolTabs()->editPage()->linesButtonRow();
    QVERIFY(row && row->count() > 8);
    auto *reverse = qobject_cast<QAbstractButton *>(row->itemAt(8)->widget());
    QVERIFY(reverse && reverse->isEnabled());
    QTest::mouseClick(reverse, Qt::LeftButton);
}

// A new online project with the given cabinets, once the page shows its
// cards: gives the project's file (empty when a step failed).
QString TestColourShownE2E::newProjectShown(const QString &prefix, const QList<QPair<int, int>> &cards)
{
    const QString name = prefix + QString::number(++m_made);
    newOnline(name, cards);
    if (QTest::currentTestFailed())
        return {};
    if (!TestTime::waitUntil([this] { return cardsShown(); }, 20000)) {
        QTest::qFail(qPrintable(QStringLiteral("the page shows the cards: %1").arg(pageState())), __FILE__, __LINE__);
        return {};
    }
    return m_program.projectFolder() + QLatin1Char('/') + name + QStringLiteral(".srcx");
}

// Two cabinets on the first output, which has one card: the second
// cabinet's card never answers.
QString TestColourShownE2E::projectWithAnUnansweredCabinet(const QString &prefix)
{
    return newProjectShown(prefix, {{0, 0}, {0, 1}});
}

// An opened project whose file holds another brightness than the cards: a
// cabinet whose card does not answer is selected, so the page shows no card
// and keeps the cards' values; a gamma typed then leaves the brightness
// shown as it is, not the file's.
void TestColourShownE2E::gammaTypedKeepsTheBrightnessShown()
{
    const QString file = projectWithAnUnansweredCabinet(QStringLiteral("Kept"));
    if (file.isEmpty())
        return;
    typeColour(131, 22);
    WAIT_COMPARE_WITH_TIMEOUT(onCard(0), (Shown{131, 22}), 10000);
    UserDriving::saveProject(window(), file);
    ColorAdjustFrame *panel = colour()->colourPanel();
    UserDriving::typeInto(panel->brightnessSpinBox(), QStringLiteral("79"));
    WAIT_COMPARE_WITH_TIMEOUT(onCard(0).brightness, 79, 10000);
    UserDriving::closeProject(window(), m_program.page());

    QVERIFY(window()->openShow(file));
    WAIT_VERIFY_WITH_TIMEOUT(window()->isVisible(), 20000);
    window()->rightTabWidget()->setCurrentIndex(1);
    WAIT_VERIFY2_WITH_TIMEOUT(cardsShown(), qPrintable(pageState()), 20000);
    QCOMPARE(shown(), (Shown{79, 22}));

    ScreenScene *scene = editor()->currentView()->scene();
    CabinetInfo *silent = nullptr;
    for (CabinetInfo *c : scene->getAllCabinetsInCurrScreen()) {
        if (c->getUnConnectID() == 1)
            silent = c;
    }
    QVERIFY(silent && !silent->isOnline());
    window()->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    QGraphicsView *graphics = editor()->currentView()->view();
    const QPointF corner(silent->getPositionX() + 24, silent->getPositionY() + 24);
    graphics->ensureVisible(QRectF(corner, QSizeF(8, 8)), 64, 64);
    clickBeside(graphics);
    QTest::mouseClick(graphics->viewport(), Qt::LeftButton, Qt::NoModifier, graphics->mapFromScene(corner));
    QCOMPARE(scene->getSelectedCabinetsInCurrScreen(), QList<CabinetInfo *>{silent});
    window()->rightTabWidget()->setCurrentIndex(1);
    QCOMPARE(shown(), (Shown{79, 22}));

    UserDriving::typeInto(panel->gammaSpinBox(), QStringLiteral("3.4"));
    QCOMPARE(shown(), (Shown{79, 34}));
    // Nor does it come back with the page's next look at the cabinets.
    QTest::qWait(0);
    QCOMPARE(shown(), (Shown{79, 34}));
    QCOMPARE(onCard(0).brightness, 79);
}

// Values kept as the defaults and brought back by "恢复至默认值": both
// reach the cards, although the brightness write's answer shows the cards'
// old gamma on the page before the gamma goes out.
void TestColourShownE2E::restoredDefaultsReachTheCards()
{
    SystemConfig *config = SystemConfigLoader::getInstance()->getSystemConfig();
    const Shown before = defaults();
    const auto keep = qScopeGuard([config, before] {
        config->setGlobalBrightnessValue(before.brightness);
        config->setGlobalGammaValue(before.gamma);
    });
    newOnline(QStringLiteral("Defaults%1").arg(++m_made));
    if (QTest::currentTestFailed())
        return;
    WAIT_VERIFY2_WITH_TIMEOUT(cardsShown(), qPrintable(pageState()), 20000);
    ColorAdjustFrame *panel = colour()->colourPanel();
    typeColour(200, 26);
    WAIT_COMPARE_WITH_TIMEOUT(onCard(0), (Shown{200, 26}), 10000);
    QTest::mouseClick(panel->setDefaultButton(), Qt::LeftButton);
    QCOMPARE(defaults(), (Shown{200, 26}));

    typeColour(50, 15);
    WAIT_COMPARE_WITH_TIMEOUT(onCard(0), (Shown{50, 15}), 10000);
    QTest::mouseClick(panel->restoreDefaultButton(), Qt::LeftButton);
    for (int port = 0; port < 2; ++port)
        WAIT_COMPARE_WITH_TIMEOUT(onCard(port), (Shown{200, 26}), 10000);
    WAIT_COMPARE_WITH_TIMEOUT(shown(), (Shown{200, 26}), 10000);
}

void TestColourShownE2E::typeOneColour(CustomAdjustBrightness::Colour which, int value)
{
    window()->rightTabWidget()->setCurrentIndex(1);
    CustomAdjustBrightness *colours = colour()->brightnessPanel();
    if (!colours->isVisible())
        QTest::mouseClick(colour()->colourPanel()->customColorTempButton(), Qt::LeftButton);
    WAIT_VERIFY(colours->isVisible());
    if (colours->getIsSynchronous())
        QTest::mouseClick(colours->synchronousCheckBox(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(6, colours->synchronousCheckBox()->height() / 2));
    QVERIFY(!colours->getIsSynchronous());
    UserDriving::typeInto(colours->spinBox(which), QString::number(value));
    window()->screenTabWidget()->setFocus();
}

QList<int> TestColourShownE2E::coloursShown() const
{
    CustomAdjustBrightness *colours = colour()->brightnessPanel();
    return {colours->spinBox(CustomAdjustBrightness::Red)->value(),
            colours->spinBox(CustomAdjustBrightness::Green)->value(),
            colours->spinBox(CustomAdjustBrightness::Blue)->value()};
}

bool TestColourShownE2E::typeTemperature(int kelvin)
{
    CardDecoder::Mixture mixture;
    if (!CardDecoder::temperatureMixture(kelvin, &mixture))
        return false;
    const QList<int> wanted{mixture.red, mixture.green, mixture.blue};
    window()->rightTabWidget()->setCurrentIndex(1);
    UserDriving::typeInto(colour()->colourPanel()->colorTempSpinBox(), QString::number(kelvin));
    window()->screenTabWidget()->setFocus();
    return TestTime::waitUntil([&] { return mixtureOnCard(0) == wanted; }, 10000);
}

void TestColourShownE2E::chooseAlone(CabinetInfo *cabinet)
{
    window()->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    QGraphicsView *graphics = editor()->currentView()->view();
    const QPointF corner(cabinet->getPositionX() + 24, cabinet->getPositionY() + 24);
    graphics->ensureVisible(QRectF(corner, QSizeF(8, 8)), 64, 64);
    clickBeside(graphics);
    QTest::mouseClick(graphics->viewport(), Qt::LeftButton, Qt::NoModifier, graphics->mapFromScene(corner));
    QCOMPARE(editor()->currentView()->scene()->getSelectedCabinetsInCurrScreen(), QList<CabinetInfo *>{cabinet});
    window()->rightTabWidget()->setCurrentIndex(1);
}

// A green set and saved; after the open a cabinet whose card does not
// answer is chosen, so the page shows the screen's first card unnamed, and
// a temperature is typed. The send writes the saved green over the
// temperature's: the colours' panel shows what the card holds then.
void TestColourShownE2E::openedColoursSentShowOverATemperature()
{
    const QString file = projectWithAnUnansweredCabinet(QStringLiteral("Green"));
    if (file.isEmpty())
        return;
    typeOneColour(CustomAdjustBrightness::Green, 116);
    if (QTest::currentTestFailed())
        return;
    WAIT_COMPARE_WITH_TIMEOUT(mixtureOnCard(0).at(1), 116, 10000);
    UserDriving::saveProject(window(), file);
    UserDriving::closeProject(window(), m_program.page());

    QVERIFY(window()->openShow(file));
    WAIT_VERIFY_WITH_TIMEOUT(window()->isVisible(), 20000);
    window()->rightTabWidget()->setCurrentIndex(1);
    WAIT_VERIFY2_WITH_TIMEOUT(cardsShown(), qPrintable(pageState()), 20000);
    CabinetInfo *silent = nullptr;
    for (CabinetInfo *c : editor()->currentView()->scene()->getAllCabinetsInCurrScreen()) {
        if (c->getUnConnectID() == 1)
            silent = c;
    }
    QVERIFY(silent && !silent->isOnline());
    chooseAlone(silent);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(typeTemperature(5000));
    QCOMPARE(coloursShown(), mixtureOnCard(0));
    QVERIFY(mixtureOnCard(0).at(1) != 116);

    QVERIFY(sendAndSettle(window()));
    WAIT_COMPARE_WITH_TIMEOUT(mixtureOnCard(0).at(1), 116, 10000);
    WAIT_COMPARE_WITH_TIMEOUT(coloursShown(), mixtureOnCard(0), 5000);
}

// A project opened and closed unsent; in a new one a blue is typed, then
// a temperature: the new project's send keeps the temperature's mixture on
// the cards, as only the first send after an open writes the colour values.
void TestColourShownE2E::unsentOpenWritesNoColoursOfTheNextProject()
{
    const QString file = newProjectShown(QStringLiteral("Unsent"));
    if (file.isEmpty())
        return;
    UserDriving::saveProject(window(), file);
    UserDriving::closeProject(window(), m_program.page());
    QVERIFY(window()->openShow(file));
    WAIT_VERIFY_WITH_TIMEOUT(window()->isVisible(), 20000);
    window()->rightTabWidget()->setCurrentIndex(1);
    WAIT_VERIFY2_WITH_TIMEOUT(cardsShown(), qPrintable(pageState()), 20000);
    UserDriving::closeProject(window(), m_program.page());

    newOnline(QStringLiteral("Next%1").arg(++m_made));
    if (QTest::currentTestFailed())
        return;
    WAIT_VERIFY2_WITH_TIMEOUT(cardsShown(), qPrintable(pageState()), 20000);
    typeOneColour(CustomAdjustBrightness::Blue, 206);
    if (QTest::currentTestFailed())
        return;
    WAIT_COMPARE_WITH_TIMEOUT(mixtureOnCard(0).at(2), 206, 10000);
    QVERIFY(typeTemperature(5000));
    const QList<int> warm = mixtureOnCard(0);
    QVERIFY(warm.at(2) != 206);

    QVERIFY(sendAndSettle(window()));
    // A write the send made would be on the cards by the send's end.
    for (int port = 0; port < 2; ++port)
        QCOMPARE(mixtureOnCard(port), warm);
    QCOMPARE(coloursShown(), warm);
}

// Two cabinets on the first output, whose one card holds a brightness
// typed; the chain reversed, so the cabinet of the card that answers is
// the other one, and its online mark is not read again yet: the device
// tab's brightness dialog still opens with what that card holds.
void TestColourShownE2E::brightnessDialogAfterARewiringShowsTheCards()
{
    if (projectWithAnUnansweredCabinet(QStringLiteral("Reversed")).isEmpty())
        return;
    UserDriving::typeInto(colour()->colourPanel()->brightnessSpinBox(), QStringLiteral("161"));
    window()->screenTabWidget()->setFocus();
    WAIT_COMPARE_WITH_TIMEOUT(onCard(0).brightness, 161, 10000);

    reverseTheChain();
    if (QTest::currentTestFailed())
        return;
    clickBeside(editor()->currentView()->view());

    window()->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    DeviceToolWidget *tools = window()->toolTabs()->devicePage();
    QTest::mouseClick(tools->brightnessButton(), Qt::LeftButton);
    ScreenBrightnessAdjustDialog *dialog = tools->brightnessDialog();
    WAIT_VERIFY(dialog->isVisible());
    const auto closed = qScopeGuard([dialog] { QTest::mouseClick(dialog->closeButton(), Qt::LeftButton); });
    QCOMPARE(dialog->spinBox()->value(), 161);
}

void TestColourShownE2E::editEndsOnItsOwnScreen_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("offset"); // of the typed value in the card's colour block (-1: the mixture)
    QTest::addColumn<int>("value");  // as the card holds it
    QTest::newRow("brightness") << QStringLiteral("brightness") << QStringLiteral("57") << 1 << 57;
    QTest::newRow("gamma") << QStringLiteral("gamma") << QStringLiteral("3.1") << 0 << 31;
    QTest::newRow("red") << QStringLiteral("red") << QStringLiteral("61") << 2 << 61;
    QTest::newRow("colour temperature") << QStringLiteral("temperature") << QStringLiteral("8000") << -1 << 8000;
}

// A value typed into a colour box, which keeps its focus while the user
// adds a screen with the tab bar's button (a click that takes no focus) and
// puts a cabinet of another card there: the edit ends for the screen it was
// typed for. That screen's card takes it; the new screen's card and entry
// never do, also not at the next send.
void TestColourShownE2E::editEndsOnItsOwnScreen()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(int, offset);
    QFETCH(int, value);
    newOnline(QStringLiteral("Typed%1").arg(++m_made), {{0, 0}});
    if (QTest::currentTestFailed())
        return;
    WAIT_VERIFY2_WITH_TIMEOUT(cardsShown(), qPrintable(pageState()), 20000);
    ColorAdjustFrame *panel = colour()->colourPanel();
    QList<int> mixture;
    if (box == QLatin1String("temperature")) {
        panel->clcRGBValue(value);
        mixture = {panel->computedRed(), panel->computedGreen(), panel->computedBlue()};
        QVERIFY(mixture != mixtureOnCard(0));
    }
    QAbstractSpinBox *field = nullptr;
    if (box == QLatin1String("brightness"))
        field = panel->brightnessSpinBox();
    else if (box == QLatin1String("gamma"))
        field = panel->gammaSpinBox();
    else if (box == QLatin1String("temperature"))
        field = panel->colorTempSpinBox();
    else
        field = colour()->brightnessPanel()->spinBox(CustomAdjustBrightness::Red);
    if (box == QLatin1String("red")) {
        QTest::mouseClick(panel->customColorTempButton(), Qt::LeftButton);
        WAIT_VERIFY(field->isVisible());
    }
    const QByteArray otherBefore = sim()->memory(Receiver, 0, 1, 0, CardBlock, 5);
    const auto onFirst = [this, offset] {
        return offset < 0 ? mixtureOnCard(0)
                          : QList<int>{int(quint8(sim()->memory(Receiver, 0, 0, 0, CardBlock + quint32(offset), 1).at(0)))};
    };
    const QList<int> wanted = offset < 0 ? mixture : QList<int>{value};
    QVERIFY(onFirst() != wanted);

    // Typed, no Enter: the box keeps the focus.
    QApplication::setActiveWindow(window());
    field->setFocus();
    QVERIFY(field->hasFocus());
    auto *edit = field->findChild<QLineEdit *>();
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    TableWidgetEx *tabs = window()->screenTabWidget();
    const int screens = editor()->screenCount();
    QTest::mouseClick(tabs->addButton(), Qt::LeftButton);
    WAIT_COMPARE(editor()->screenCount(), screens + 1);
    ScreenScene *added = editor()->currentView()->scene();
    placeCabinets({{1, 0}});
    // The user clicks elsewhere on the page.
    panel->setFocus();
    QVERIFY(!field->hasFocus());

    const QString uuid = added->getSceneUuid().toString();
    for (const ColorParamConfig *entry : colour()->screenColorConfig()->getColorParams()) {
        if (entry->getUuidText() != uuid)
            continue;
        for (ColorParamConfig::Value item : {ColorParamConfig::GlobalBrightnessValue, ColorParamConfig::GammaValue,
                                             ColorParamConfig::RBrightnessValue, ColorParamConfig::GBrightnessValue,
                                             ColorParamConfig::BBrightnessValue})
            QVERIFY2(!entry->isValueSet(item), qPrintable(QStringLiteral("the new screen's value %1 set").arg(int(item))));
    }
    QVERIFY(sendAndSettle(window()));
    QCOMPARE(sim()->memory(Receiver, 0, 1, 0, CardBlock, 5), otherBefore);
    WAIT_COMPARE_WITH_TIMEOUT(onFirst(), wanted, 10000);
}

void TestColourShownE2E::correctionTypesShowWhole_data()
{
    QTest::addColumn<QString>("language"); // the language list's suffix
    QTest::newRow("Chinese") << QStringLiteral("(zh-cn)");
    QTest::newRow("English") << QStringLiteral("(en)");
    QTest::newRow("German") << QStringLiteral("(de)");
}

// The correction type list, opened after the language changed, shows every
// type's name whole.
void TestColourShownE2E::correctionTypesShowWhole()
{
    QFETCH(QString, language);
    newOnline(QStringLiteral("Types%1").arg(++m_made));
    if (QTest::currentTestFailed())
        return;
    const auto chinese = qScopeGuard([this] { m_program.closeWindowInChinese(); });
    UserDriving::chooseLanguage(window(), language);
    window()->rightTabWidget()->setCurrentIndex(1);
    ComboBoxEx *box = colour()->correctionComboBox();
    box->showPopup();
    const auto closed = qScopeGuard([box] { box->hidePopup(); });
    WAIT_VERIFY(box->view()->isVisible());
    QCOMPARE(box->getWidgetItemList().size(), 3);
    for (QListWidgetItem *item : box->getWidgetItemList()) {
        auto *row = qobject_cast<ComboboxItem *>(box->getPListWidget()->itemWidget(item));
        QVERIFY(row);
        QCOMPARE(row->textLabel()->QLabel::text(), row->textLabel()->text());
        QVERIFY2(row->textLabel()->width() >= row->textLabel()->widthFor(row->textLabel()->text()),
                 qPrintable(row->textLabel()->text()));
    }
}

QTEST_MAIN(TestColourShownE2E)
#include "test_colourshown_e2e.moc"

