#include "serverfixture.h"
#include "windowfixture.h"

#include "seam/preview/seamdatapreviewer.h"
#include "seam/preview/seamdatawidget.h"
#include "seam/window/seamslider.h"
#include "seam/window/seamspinbox.h"
#include "seam/zoneview/rectzoneviewscene.h"
#include "seam/zoneview/seamgraphicsview.h"
#include "seam/zoneview/seamrectzoneitem.h"
#include "seam/zoneview/seamrectzoneviewwidget.h"

#include "comboboxex.h"
#include "seam/data/seamdataserializer.h"

#include "dialogprocessing.h"
#include "elidingcontrols.h"

#include <QGraphicsView>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace {

QByteArray table(int seed)
{
    QByteArray t(1024, '\0');
    for (int i = 0; i < t.size(); ++i)
        t[i] = char((i * 11 + seed) & 0xFF);
    return t;
}

// A 64 x 64 cabinet of `device` on the screen: output `port`, place `connect`
// in its chain.
void addCabinet(ScreenDataInEditZone &screen, DeviceBaseInfo *device, int port, int connect, const QPointF &at)
{
    auto *cabinet = new CabinetInfo;
    cabinet->setDeviceinfo(device);
    cabinet->setUnPortID(qint8(port));
    cabinet->setUnConnectID(quint16(connect));
    cabinet->setPositionX(at.x());
    cabinet->setPositionY(at.y());
    cabinet->setWidth(64);
    cabinet->setHeight(64);
    screen.cabinets << cabinet;
}

// Counts the times a window is taken down.
class HideCounter : public QObject
{
public:
    int hides = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            ++hides;
        return false;
    }
};

} // namespace

// The seam adjustment window against a simulated controller with receiving
// cards on two links, through the real DeviceServer: open, a real-time
// change, a fix into the user area, a correction type and the close.
class tst_SeamWindowE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void adjustmentFromOpenToClose();
    void cardsAndFileHoldTheValueSet_data();
    void cardsAndFileHoldTheValueSet();
    void reopenedWindowShowsWhatTheCardsHold_data();
    void reopenedWindowShowsWhatTheCardsHold();
    void openingReadsEveryChain_data();
    void openingReadsEveryChain();
    void refusedSeamShowsWhatTheCardHolds_data();
    void refusedSeamShowsWhatTheCardHolds();
    void clickedSideIsTaken_data();
    void clickedSideIsTaken();
    void outputWindowShowsAtEveryOpening();
    void confirmedCloseFollowsTheFix_data();
    void confirmedCloseFollowsTheFix();
    void resumedAdjustmentOfAnotherLayout_data();
    void resumedAdjustmentOfAnotherLayout();
    void adjustmentOfAnotherLayoutIsKept();
    void adjustmentStartedAgainResumes();

private:
    QList<SimFrame> writesAt(quint32 address) const;
    // A window on `screen` whose seam gets `value` on the right side of the
    // second cabinet from the left (fixed into the cards when `fix`), then
    // gone without its close sequence, as when the program ends abruptly.
    void leaveAdjustment(ScreenDataInEditZone &screen, double value, bool fix = false);
    std::unique_ptr<LinkRig> m_rig;
};

void tst_SeamWindowE2E::initTestCase()
{
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    HardwareInteractBase::setTimeScale(0.01);
    m_rig.reset(new LinkRig(QStringLiteral("127.0.0.5")));
    QVERIFY(m_rig->start(1, 0x6101, 1024));
    m_rig->engine()->setReceiverCards(0, 0, 2);
    m_rig->engine()->setReceiverCards(0, 1, 1);
}

void tst_SeamWindowE2E::cleanupTestCase()
{
    m_rig.reset();
}

QList<SimFrame> tst_SeamWindowE2E::writesAt(quint32 address) const
{
    QList<SimFrame> found;
    for (const SimFrame &f : m_rig->engine()->frames())
        if (f.op == 1 && f.address == address)
            found << f;
    return found;
}

void tst_SeamWindowE2E::adjustmentFromOpenToClose()
{
    SimEngine *sim = m_rig->engine();
    sim->setMemory(1, 0, 0, 0, 0x05000000, table(1));
    sim->setMemory(1, 0, 1, 0, 0x05000000, table(2));
    WindowHooks hooks;
    WindowScreen screen(0);
    DeviceBaseInfo device(0x6101, m_rig->port(), 0, true, 4);
    screen.data.devicePoints.clear();
    screen.data.devicePoints.insert(&device, QPoint(0, 0));
    const struct
    {
        qint8 port;
        quint16 connect;
        int x;
    } cabinets[] = {{0, 0, 0}, {0, 1, 64}, {1, 0, 128}};
    for (const auto &c : cabinets) {
        addCabinet(screen.data, &device, c.port, c.connect, QPointF(c.x, 0));
    }
    QList<ScreenDataInEditZone *> screens{&screen.data};

    auto *window = new SeamAdjustMainWidget;
    window->setLinkProxy(m_rig->proxy());
    window->initData(&screens);
    SeamDataControl *control = window->currentControl();
    QVERIFY(QTest::qWaitFor([control] { return control->gammaTablesRead() && !control->isBusy(); }, 20000));
    QVERIFY(hooks.boxes.isEmpty());
    // Opening switched the correction on.
    QVERIFY(!writesAt(0x02000051).isEmpty());

    // A real-time change of two whole sides of the first cabinet.
    sim->clearLog();
    targetSides(window->currentModel(), 2);
    window->spinBox()->setValue(1.1);
    QTRY_VERIFY_WITH_TIMEOUT(window->slider()->isEnabled(), 20000);
    QList<SimFrame> area = writesAt(0x01000024);
    QVERIFY(!area.isEmpty());
    for (const SimFrame &f : area) {
        QCOMPARE(f.data.size(), 45);
        QCOMPARE(f.data.mid(9, 2).toHex(), QByteArray("cc08"));
        QCOMPARE(f.port, quint8(0));
    }

    // Fixed into the user area.
    sim->clearLog();
    window->slot_SolidToUser();
    QTRY_COMPARE_WITH_TIMEOUT(hooks.boxes.value(hooks.boxes.size() - 1), QStringLiteral("固化至用户区成功！"), 20000);
    QCOMPARE(sim->memory(1, 0, 0, 0, 0x01000004, 1), QByteArray(1, char(0xA2)));
    QCOMPARE(sim->memory(1, 0, 1, 0, 0x01000004, 1), QByteArray(1, char(0xA2)));
    QVERIFY(QFile::exists(window->sendDir() + '/' + screen.uid() + ".saj"));

    // Brightness correction writes 3.
    QSignalSpy corrected(control, &SeamDataControl::signal_correctionOnFinished);
    window->correctionBox()->setCurrentIndex(2);
    QTRY_COMPARE_WITH_TIMEOUT(corrected.count(), 1, 20000);
    QVERIFY(corrected.at(0).at(1).toBool());
    QCOMPARE(sim->memory(1, 0, 0, 0, 0x02000051, 1), QByteArray(1, char(0x03)));
    QCOMPARE(sim->memory(1, 0, 1, 0, 0x02000051, 1), QByteArray(1, char(0x03)));

    // Closing writes each link's own table back after the window let go.
    sim->clearLog();
    QPointer<SeamDataControl> guard(control);
    QVERIFY(window->close());
    QTRY_VERIFY_WITH_TIMEOUT(!guard, 20000);
    const QList<SimFrame> gamma = writesAt(0x05000000);
    QCOMPARE(gamma.size(), 2);
    for (const SimFrame &f : gamma)
        QCOMPARE(f.data, table(f.port == 0 ? 1 : 2));
    QCOMPARE(sim->memory(1, 0, 0, 1, 0x05000000, 1024), table(1));
    QCOMPARE(sim->memory(1, 0, 1, 0, 0x05000000, 1024), table(2));
    QVERIFY(!QFile::exists(window->sendDir() + '/' + screen.uid() + ".saj"));
    delete window;
}

void tst_SeamWindowE2E::cardsAndFileHoldTheValueSet_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("gain");      // the word both sides hold on the card
    QTest::addColumn<double>("inFile"); // both sides' factor in the saved file
    // trunc(v * 2048) of the single-precision value.
    QTest::newRow("1.1, 1.2, 1.15") << QStringList{"1.1", "1.2", "1.15"} << 2355 << 1.15;
    QTest::newRow("1.1, 1.2, send") << QStringList{"1.1", "1.2", "send"} << 2457 << 1.2;
    QTest::newRow("1.1, erase all, 1.05") << QStringList{"1.1", "erase all", "1.05"} << 2150 << 1.05;
    QTest::newRow("1.1, erase selected") << QStringList{"1.1", "erase selected"} << 2048 << 1.0;
    QTest::newRow("1.1, erase selected, 1.05") << QStringList{"1.1", "erase selected", "1.05"} << 2150 << 1.05;
}

// Repeated real-time values, a send, the erases and a value after them, then
// a fix and a save: the cards and the file hold what the user set last.
void tst_SeamWindowE2E::cardsAndFileHoldTheValueSet()
{
    QFETCH(QStringList, steps);
    QFETCH(int, gain);
    QFETCH(double, inFile);
    SimEngine *sim = m_rig->engine();
    sim->setMemory(1, 0, 0, 0, 0x05000000, table(1));
    WindowHooks hooks;
    WindowScreen screen(0);
    DeviceBaseInfo device(0x6101, m_rig->port(), 0, true, 4);
    screen.data.devicePoints.clear();
    screen.data.devicePoints.insert(&device, QPoint(0, 0));
    for (quint16 connect : {0, 1}) {
        addCabinet(screen.data, &device, 0, connect, QPointF(64 * connect, 0));
    }
    QList<ScreenDataInEditZone *> screens{&screen.data};

    auto *window = new SeamAdjustMainWidget;
    window->setLinkProxy(m_rig->proxy());
    window->initData(&screens);
    SeamDataControl *control = window->currentControl();
    QVERIFY(QTest::qWaitFor([control] { return control->gammaTablesRead() && !control->isBusy(); }, 20000));
    const auto settled = [window, control] { return window->slider()->isEnabled() && !control->isBusy(); };
    // What earlier rows left on the card goes first.
    QVERIFY(control->eraseAllSeamEffect());
    QVERIFY(QTest::qWaitFor([control] { return !control->isBusy(); }, 20000));
    sim->clearLog();

    for (const QString &step : qAsConst(steps)) {
        if (step == QLatin1String("erase all")) {
            window->toolButton(QStringLiteral("eraseAll"))->click();
        } else if (step == QLatin1String("erase selected")) {
            window->toolButton(QStringLiteral("eraseSelected"))->click();
        } else if (step == QLatin1String("send")) {
            QTest::mouseClick(window->sendButton(), Qt::LeftButton);
        } else {
            targetSides(window->currentModel(), 2);
            window->spinBox()->setValue(step.toDouble());
        }
        QVERIFY2(QTest::qWaitFor(settled, 20000), qPrintable(step));
    }
    const QMap<QString, SeamGains> gains = sim->seamGains(0, 0, 0);
    QCOMPARE(gains.value(QStringLiteral("0,1 1x62")), SeamGains::all(quint16(gain)));
    QCOMPARE(gains.value(QStringLiteral("1,0 62x1")), SeamGains::all(quint16(gain)));

    // Fixed and saved: the file holds the same values.
    window->slot_Solid();
    QTRY_COMPARE_WITH_TIMEOUT(hooks.boxes.value(hooks.boxes.size() - 1), QStringLiteral("固化成功！"), 20000);
    const QString target = hooks.home.path() + QStringLiteral("/seams.saj");
    hooks.nextFile = target;
    QTest::mouseClick(window->saveButton(), Qt::LeftButton);
    QCOMPARE(hooks.boxes.last(), QStringLiteral("亮暗线调节数据保存成功。"));
    QByteArray payload;
    QString name;
    QList<CabinetAdjustKeeper *> keepers;
    QVERIFY(SeamDataSerializer::loadFileToQByteArray(target, &payload, name));
    QVERIFY(SeamDataSerializer::unSerializeSeamAdjustDataKeeper(&payload, keepers));
    QStringList factors;
    for (CabinetAdjustKeeper *keeper : qAsConst(keepers))
        for (AdjustRectInfo *rect : keeper->getAdjustRectInfoList())
            factors << QString::number(rect->getAdjustValue(), 'f', 3);
    SeamDataSerializer::deleteCabinetAdjustKeeperList(keepers);
    const QString expected = QString::number(inFile, 'f', 3);
    QCOMPARE(factors, (QStringList{expected, expected}));

    QPointer<SeamDataControl> guard(control);
    QVERIFY(window->close());
    QTRY_VERIFY_WITH_TIMEOUT(!guard, 20000);
    delete window;
}

void tst_SeamWindowE2E::reopenedWindowShowsWhatTheCardsHold_data()
{
    QTest::addColumn<QString>("first");  // typed in the first window
    QTest::addColumn<QString>("second"); // typed in the window opened again
    QTest::newRow("0.92, then 1.00") << "0.92" << "1.00";
    QTest::newRow("1.10, then 1.00") << "1.10" << "1.00";
    QTest::newRow("0.92, then 0.86") << "0.92" << "0.86";
}

// A seam set in one window, closed without fixing, and the window opened
// again over the same screen: the seam shows the value the cards hold, and
// the value typed then is what the cards get, 1.00 included.
void tst_SeamWindowE2E::reopenedWindowShowsWhatTheCardsHold()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    SimEngine *sim = m_rig->engine();
    sim->setMemory(1, 0, 0, 0, 0x05000000, table(1));
    WindowHooks hooks;
    hooks.answers.insert(QStringLiteral("发送数据未固化，固化至用户区还是工厂区？"), 0); // close without fixing
    WindowScreen screen(0);
    DeviceBaseInfo device(0x6101, m_rig->port(), 0, true, 4);
    screen.data.devicePoints.clear();
    screen.data.devicePoints.insert(&device, QPoint(0, 0));
    for (quint16 connect : {0, 1}) {
        addCabinet(screen.data, &device, 0, connect, QPointF(64 * connect, 0));
    }
    QList<ScreenDataInEditZone *> screens{&screen.data};
    const auto cardGains = [sim] {
        QMap<QString, SeamGains> all;
        for (quint16 card : {0, 1}) {
            const QMap<QString, SeamGains> gains = sim->seamGains(0, 0, card);
            for (auto it = gains.cbegin(); it != gains.cend(); ++it)
                all.insert(QString::number(card) + QLatin1Char('/') + it.key(), it.value());
        }
        return all;
    };

    // One window: the first seam line of the view clicked, the value typed
    // into the box as a user does, then closed. Returns the value the box
    // showed for the seam before the typing.
    const auto session = [&](const QString &typed, bool eraseFirst, double *shownBefore) {
        std::unique_ptr<SeamAdjustMainWidget> owner(new SeamAdjustMainWidget);
        SeamAdjustMainWidget *window = owner.get();
        window->setLinkProxy(m_rig->proxy());
        window->initData(&screens);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        SeamDataControl *control = window->currentControl();
        QVERIFY(QTest::qWaitFor([control] { return control->gammaTablesRead() && !control->isBusy(); }, 20000));
        const auto settled = [window, control] { return window->slider()->isEnabled() && !control->isBusy(); };
        if (eraseFirst) {
            QVERIFY(control->eraseAllSeamEffect());
            QVERIFY(QTest::qWaitFor([control] { return !control->isBusy(); }, 20000));
            QVERIFY(cardGains().isEmpty());
        }
        SeamRectZoneViewWidget *zones = window->currentView();
        SeamRectZoneLineItem *line = nullptr;
        for (QGraphicsItem *item : zones->scene()->items(Qt::AscendingOrder)) {
            auto *candidate = dynamic_cast<SeamRectZoneLineItem *>(item);
            if (candidate && candidate->isVisible() && candidate->isCanSelected()) {
                line = candidate;
                break;
            }
        }
        QVERIFY(line);
        QGraphicsView *view = zones->view();
        view->ensureVisible(line);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->mapFromScene(line->sceneBoundingRect().center()));
        QVERIFY(window->isCurModelSelectLine());
        SeamSpinBox *box = window->spinBox();
        *shownBefore = box->value();
        box->setFocus();
        QLineEdit *edit = box->findChild<QLineEdit *>();
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(box, Qt::Key_Enter);
        QVERIFY(QTest::qWaitFor(settled, 20000));
        // Every seam area of the cards holds the value typed.
        const int wanted = int(typed.toFloat() * 2048);
        const auto allWanted = [&] {
            const QMap<QString, SeamGains> gains = cardGains();
            return !gains.isEmpty()
                && std::all_of(gains.cbegin(), gains.cend(), [wanted](const SeamGains &gain) { return gain == SeamGains::all(quint16(wanted)); });
        };
        if (!QTest::qWaitFor(allWanted, 5000)) {
            QStringList seen;
            const QMap<QString, SeamGains> gains = cardGains();
            for (auto it = gains.cbegin(); it != gains.cend(); ++it)
                seen << it.key() + QLatin1Char('=') + it.value().text();
            QFAIL(qPrintable(typed + QStringLiteral(" on the cards: ") + seen.join(QLatin1Char(' '))));
        }
        QPointer<SeamDataControl> guard(control);
        QVERIFY(window->close());
        QTRY_VERIFY_WITH_TIMEOUT(!guard, 20000);
    };

    double shown = 0;
    session(first, true, &shown);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(shown, 1.0);
    session(second, false, &shown);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(shown, first.toDouble());
}

QTEST_MAIN(tst_SeamWindowE2E)
void tst_SeamWindowE2E::openingReadsEveryChain_data()
{
    QTest::addColumn<int>("output");            // the output the cabinets hang on
    QTest::addColumn<QVector<int>>("connects"); // their connect indexes from the left
    QTest::addColumn<bool>("answers");          // some card of the chain answers
    // The controller has two cards on output 0 and none on output 2.
    QTest::newRow("in order") << 0 << QVector<int>{0, 1} << true;
    QTest::newRow("reversed") << 0 << QVector<int>{1, 0} << true;
    QTest::newRow("reversed, far end silent") << 0 << QVector<int>{2, 1, 0} << true;
    QTest::newRow("wired in a new order, far end silent") << 0 << QVector<int>{2, 0, 1} << true;
    QTest::newRow("no card answers") << 2 << QVector<int>{0, 1} << false;
}

// However the chain runs over the screen, opening the window reads its gamma
// table from a card that answers and ends; when none does, the window says so.
void tst_SeamWindowE2E::openingReadsEveryChain()
{
    QFETCH(int, output);
    QFETCH(QVector<int>, connects);
    QFETCH(bool, answers);
    SimEngine *sim = m_rig->engine();
    sim->setMemory(1, 0, 0, 0, 0x05000000, table(4));
    WindowHooks hooks;
    WindowScreen screen(0);
    DeviceBaseInfo device(0x6101, m_rig->port(), 0, true, 4);
    screen.data.devicePoints.clear();
    screen.data.devicePoints.insert(&device, QPoint(0, 0));
    for (int i = 0; i < connects.size(); ++i) {
        addCabinet(screen.data, &device, output, connects.at(i), QPointF(64 * i, 0));
    }
    QList<ScreenDataInEditZone *> screens{&screen.data};
    sim->clearLog();

    auto *window = new SeamAdjustMainWidget;
    window->setLinkProxy(m_rig->proxy());
    window->initData(&screens);
    SeamDataControl *control = window->currentControl();
    QVERIFY(control);
    const auto read = [control] { return control->gammaTablesRead() && !control->isBusy(); };
    if (answers) {
        QVERIFY2(QTest::qWaitFor(read, 20000), qPrintable(hooks.boxes.join(QStringLiteral(" | "))));
        QVERIFY(hooks.boxes.isEmpty());
        QVERIFY(!writesAt(0x02000051).isEmpty());
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(hooks.boxes.contains(QStringLiteral("初始化失败！")), 20000);
        QVERIFY(!control->isBusy());
        QVERIFY(!control->gammaTablesRead());
    }

    sim->clearLog();
    QPointer<SeamDataControl> guard(control);
    QVERIFY(window->close());
    QTRY_VERIFY_WITH_TIMEOUT(!guard, 20000);
    // The table read goes back to the chain's cards as it was read.
    const QList<SimFrame> gamma = writesAt(0x05000000);
    if (answers) {
        QCOMPARE(gamma.size(), 1);
        QCOMPARE(gamma.first().data, table(4));
    } else {
        QVERIFY(gamma.isEmpty());
    }
    delete window;
}

void tst_SeamWindowE2E::refusedSeamShowsWhatTheCardHolds_data()
{
    QTest::addColumn<QVector<int>>("connects"); // the cabinets' connect indexes from the left
    QTest::addColumn<int>("clicked");           // connect index of the cabinet whose seam is set
    QTest::addColumn<QString>("held");          // set and taken before the refused value, or none
    QTest::addColumn<bool>("retryTaken");       // typing the refused value again reaches the card
    // Output 0 of the controller has two cards: card 2 is missing.
    QTest::newRow("no card behind the seam") << QVector<int>{0, 2} << 2 << QString() << false;
    QTest::newRow("the card refuses once") << QVector<int>{0, 1} << 0 << QStringLiteral("0.92") << true;
}

// A real-time value the card refuses: the seam window says so and goes on
// showing the value the card holds, in the zone view, the box and the
// stored model; the same value typed again is sent again.
void tst_SeamWindowE2E::refusedSeamShowsWhatTheCardHolds()
{
    QFETCH(QVector<int>, connects);
    QFETCH(int, clicked);
    QFETCH(QString, held);
    QFETCH(bool, retryTaken);
    const QString refused = QStringLiteral("0.86");
    SimEngine *sim = m_rig->engine();
    sim->setMemory(1, 0, 0, 0, 0x05000000, table(5));
    WindowHooks hooks;
    WindowScreen screen(0);
    DeviceBaseInfo device(0x6101, m_rig->port(), 0, true, 4);
    screen.data.devicePoints.clear();
    screen.data.devicePoints.insert(&device, QPoint(0, 0));
    for (int i = 0; i < connects.size(); ++i) {
        addCabinet(screen.data, &device, 0, connects.at(i), QPointF(64 * i, 0));
    }
    QList<ScreenDataInEditZone *> screens{&screen.data};

    std::unique_ptr<SeamAdjustMainWidget> owner(new SeamAdjustMainWidget);
    SeamAdjustMainWidget *window = owner.get();
    window->setLinkProxy(m_rig->proxy());
    window->initData(&screens);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    SeamDataControl *control = window->currentControl();
    QVERIFY(QTest::qWaitFor([control] { return control->gammaTablesRead() && !control->isBusy(); }, 20000));
    QVERIFY(control->eraseAllSeamEffect());
    QVERIFY(QTest::qWaitFor([control] { return !control->isBusy(); }, 20000));
    const auto settled = [window, control] { return window->slider()->isEnabled() && !control->isBusy(); };

    // One side only: the seam stays on the one cabinet, so no other card
    // takes part of the change.
    window->slot_SelectOneSideClicked();
    SeamRectZoneViewWidget *zones = window->currentView();
    SeamRectZoneLineItem *line = nullptr;
    for (QGraphicsItem *item : zones->scene()->items(Qt::AscendingOrder)) {
        auto *candidate = dynamic_cast<SeamRectZoneLineItem *>(item);
        if (candidate && candidate->isVisible() && candidate->isCanSelected() && candidate->getRectZone()
            && candidate->getRectZone()->getCabInfo()->getUnConnectID() == clicked) {
            line = candidate;
            break;
        }
    }
    QVERIFY(line);
    QGraphicsView *view = zones->view();
    view->ensureVisible(line);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->mapFromScene(line->sceneBoundingRect().center()));
    QVERIFY(window->isCurModelSelectLine());
    AdjustRectZone *zone = line->getRectZone();
    SeamSpinBox *box = window->spinBox();
    const auto type = [&](const QString &text) {
        box->setFocus();
        QLineEdit *edit = box->findChild<QLineEdit *>();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(box, Qt::Key_Enter);
    };
    const auto areaWrites = [this] { return writesAt(0x01000024).size(); };
    const auto cardHolds = [sim, clicked](const QString &value) {
        const QMap<QString, SeamGains> gains = sim->seamGains(0, 0, quint16(clicked));
        if (value.isEmpty())
            return gains.isEmpty();
        const quint16 wanted = quint16(value.toFloat() * 2048);
        return !gains.isEmpty()
            && std::all_of(gains.cbegin(), gains.cend(),
                           [wanted](const SeamGains &g) { return g == SeamGains::all(wanted); });
    };
    // The line, the box and the stored model, as shown and as a value
    // (none: untouched) would show them.
    const auto shown = [&] {
        QStringList adjusted;
        for (const SeamAdjustDataInLine *l : zone->getAllAdjustList())
            adjusted << QString::number(double(l->getAdjustValue()), 'f', 2);
        return QStringLiteral("line %1 %2, box %3, model [%4]")
            .arg(line->isChangedColor() ? QStringLiteral("adjusted") : QStringLiteral("untouched"))
            .arg(line->getValue(), 0, 'f', 2)
            .arg(box->value(), 0, 'f', 2)
            .arg(adjusted.join(QLatin1Char(' ')));
    };
    const auto showing = [](const QString &value) {
        const double v = value.isEmpty() ? 1.0 : value.toDouble();
        return QStringLiteral("line %1 %2, box %3, model [%4]")
            .arg(value.isEmpty() ? QStringLiteral("untouched") : QStringLiteral("adjusted"))
            .arg(v, 0, 'f', 2)
            .arg(v, 0, 'f', 2)
            .arg(value);
    };

    if (!held.isEmpty()) {
        type(held);
        QVERIFY(QTest::qWaitFor(settled, 20000));
        QTRY_VERIFY_WITH_TIMEOUT(cardHolds(held), 5000);
        QCOMPARE(shown(), showing(held));
        sim->injectFaultAt(0x01000024, 1, SimFault{SimFault::Refuse, 1}, 1);
    }
    SeamDataWidget *out = window->currentPreviewer()->getSeamDataWidget();
    int before = areaWrites();
    type(refused);
    QVERIFY(QTest::qWaitFor(settled, 20000));
    QVERIFY(areaWrites() > before);
    QCOMPARE(out->tipTextLabel()->text(), QStringLiteral("提示：发送失败。"));
    QVERIFY(cardHolds(held));
    QCOMPARE(shown(), showing(held));
    // The model file the window keeps for a later opening holds it too.
    QList<AdjustRectZone *> stored = window->loadModelDataFromFile(screen.uid());
    QStringList storedValues;
    for (const AdjustRectZone *z : qAsConst(stored))
        for (const SeamAdjustDataInLine *l : z->getAllAdjustList())
            storedValues << QString::number(double(l->getAdjustValue()), 'f', 2);
    SeamDataSerializer::deleteAdjustRectZoneList(stored);
    QCOMPARE(storedValues, held.isEmpty() ? QStringList() : QStringList{held});

    // The same value again: sent again, and shown once the card takes it.
    before = areaWrites();
    type(refused);
    QVERIFY(QTest::qWaitFor(settled, 20000));
    QVERIFY(areaWrites() > before);
    if (retryTaken) {
        QTRY_VERIFY_WITH_TIMEOUT(cardHolds(refused), 5000);
        QCOMPARE(shown(), showing(refused));
    } else {
        QCOMPARE(shown(), showing(held));
    }

    QPointer<SeamDataControl> guard(control);
    const QString fixQuestion = QStringLiteral("发送数据未固化，固化至用户区还是工厂区？");
    hooks.answers.insert(fixQuestion, 0);
    hooks.boxes.clear();
    QVERIFY(window->close());
    // Asked only when some card holds a value that was not fixed.
    QCOMPARE(hooks.boxes.contains(fixQuestion), !held.isEmpty() || retryTaken);
    QTRY_VERIFY_WITH_TIMEOUT(!guard, 20000);
}

void tst_SeamWindowE2E::clickedSideIsTaken_data()
{
    QTest::addColumn<QString>("moment");
    QTest::addColumn<int>("side");
    const struct
    {
        const char *name;
        SeamAdjustDataInLine::SeamType type;
    } sides[] = {{"left", SeamAdjustDataInLine::LeftBorder},
                 {"right", SeamAdjustDataInLine::RightBorder},
                 {"top", SeamAdjustDataInLine::TopBorder},
                 {"bottom", SeamAdjustDataInLine::BottomBorder}};
    // Before the window is on the screen, while its opening reads run, and
    // once they are done.
    for (const char *moment : {"before shown", "while reading", "after reading"})
        for (const auto &side : sides)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(moment, side.name)))
                << QString(moment) << int(side.type);
}

// One click on a side of the middle cabinet of a reversed column of three,
// whose first cabinet has no card behind it, at a moment of the opening:
// the side is taken at once and still there when the opening is over, and
// a value typed then reaches the card behind it.
void tst_SeamWindowE2E::clickedSideIsTaken()
{
    QFETCH(QString, moment);
    QFETCH(int, side);
    SimEngine *sim = m_rig->engine();
    sim->setMemory(1, 0, 0, 0, 0x05000000, table(6));
    WindowHooks hooks;
    WindowScreen screen(0);
    DeviceBaseInfo device(0x6101, m_rig->port(), 0, true, 4);
    screen.data.devicePoints.clear();
    screen.data.devicePoints.insert(&device, QPoint(0, 0));
    for (int i = 0; i < 3; ++i) {
        addCabinet(screen.data, &device, 0, 2 - i, QPointF(0, 64 * i));
    }
    QList<ScreenDataInEditZone *> screens{&screen.data};
    std::unique_ptr<SeamAdjustMainWidget> owner(new SeamAdjustMainWidget);
    SeamAdjustMainWidget *window = owner.get();
    window->setLinkProxy(m_rig->proxy());
    window->initData(&screens);
    SeamDataControl *control = window->currentControl();
    const auto opened = [control] { return control->gammaTablesRead() && !control->isBusy(); };
    if (moment != QLatin1String("before shown"))
        QVERIFY(QTest::qWaitForWindowExposed(window));
    if (moment == QLatin1String("after reading"))
        QVERIFY(QTest::qWaitFor(opened, 20000));
    else
        QVERIFY(!opened());

    SeamRectZoneViewWidget *zones = window->currentView();
    SeamRectZoneLineItem *line = nullptr;
    for (QGraphicsItem *item : zones->scene()->items(Qt::AscendingOrder)) {
        auto *candidate = dynamic_cast<SeamRectZoneLineItem *>(item);
        if (candidate && candidate->getEnType() == side && candidate->getRectZone()
            && candidate->getRectZone()->getCabInfo()->getUnConnectID() == 1) {
            line = candidate;
            break;
        }
    }
    QVERIFY(line);
    AdjustRectZone *zone = line->getRectZone();
    const auto taken = [zone, side] {
        for (const SeamAdjustDataInLine *t : zone->getTargetList())
            if (t->getType() == side)
                return true;
        return false;
    };
    QGraphicsView *view = zones->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->mapFromScene(line->sceneBoundingRect().center()));
    QVERIFY(taken());
    QVERIFY(line->getIsSelectedColor());

    QVERIFY(QTest::qWaitFor(opened, 20000));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(taken());
    QVERIFY(line->getIsSelectedColor());
    QVERIFY(window->isCurModelSelectLine());

    SeamSpinBox *box = window->spinBox();
    box->setFocus();
    QLineEdit *edit = box->findChild<QLineEdit *>();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("0.95"));
    QTest::keyClick(box, Qt::Key_Enter);
    QVERIFY(QTest::qWaitFor([window, control] { return window->slider()->isEnabled() && !control->isBusy(); },
                            20000));
    QCOMPARE(window->currentPreviewer()->getSeamDataWidget()->tipTextLabel()->text().trimmed(), QString());
    const quint16 wanted = quint16(0.95f * 2048);
    QTRY_VERIFY_WITH_TIMEOUT(!sim->seamGains(0, 0, 1).isEmpty(), 5000);
    const QMap<QString, SeamGains> gains = sim->seamGains(0, 0, 1);
    for (auto it = gains.cbegin(); it != gains.cend(); ++it)
        QCOMPARE(it.value(), SeamGains::all(wanted));

    QPointer<SeamDataControl> guard(control);
    hooks.answers.insert(QStringLiteral("发送数据未固化，固化至用户区还是工厂区？"), 0);
    QVERIFY(window->close());
    QTRY_VERIFY_WITH_TIMEOUT(!guard, 20000);
}

// Each opening, as the main window makes it, shows the screen's output
// window, and what re-places it (a click into the window, a move, the moment
// after the tab names) never takes it down: under a window manager that
// loses its place on top, so it could end under the main window.
void tst_SeamWindowE2E::outputWindowShowsAtEveryOpening()
{
    SimEngine *sim = m_rig->engine();
    sim->setMemory(1, 0, 0, 0, 0x05000000, table(1));
    WindowHooks hooks;
    WindowScreen screen(0);
    DeviceBaseInfo device(0x6101, m_rig->port(), 0, true, 4);
    screen.data.devicePoints.clear();
    screen.data.devicePoints.insert(&device, QPoint(0, 0));
    auto *cabinet = new CabinetInfo;
    cabinet->setDeviceinfo(&device);
    cabinet->setUnPortID(0);
    cabinet->setWidth(64);
    cabinet->setHeight(64);
    screen.data.cabinets << cabinet;
    QList<ScreenDataInEditZone *> screens{&screen.data};

    QWidget mainWindow;
    mainWindow.show();
    QMap<QString, QString> names{{screen.uid(), QStringLiteral("A")}};
    SeamAdjustMainWidget *window = nullptr;
    for (int opening = 1; opening <= 3; ++opening) {
        const QByteArray at = QByteArray("opening ") + QByteArray::number(opening);
        // The main window's steps, with the link of the rig.
        delete window;
        window = new SeamAdjustMainWidget(&mainWindow);
        window->setLinkProxy(m_rig->proxy());
        window->initData(&screens);
        window->setScreeTabText(names);
        window->setWindowModality(Qt::ApplicationModal);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        SeamDataControl *control = window->currentControl();
        QVERIFY(QTest::qWaitFor([control] { return control->gammaTablesRead() && !control->isBusy(); }, 20000));
        SeamDataWidget *out = window->currentPreviewer()->getSeamDataWidget();
        QVERIFY2(QTest::qWaitForWindowExposed(out), at.constData());

        HideCounter counter;
        out->installEventFilter(&counter);
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(5, window->height() - 5));
        window->move(window->pos() + QPoint(7, 3));
        window->slot_moveSeamScreenWidget();
        QVERIFY2(out->isVisible(), at.constData());
        QCOMPARE(counter.hides, 0);
        out->removeEventFilter(&counter);

        QPointer<SeamDataControl> guard(control);
        QVERIFY(window->close());
        QTRY_VERIFY_WITH_TIMEOUT(!guard, 20000);
    }
    delete window;
}



void tst_SeamWindowE2E::confirmedCloseFollowsTheFix_data()
{
    QTest::addColumn<int>("answer"); // of the closing question: 2 user area, 1 factory area
    QTest::addColumn<bool>("refused"); // the cards refuse the fix
    QTest::addColumn<QString>("report");
    QTest::newRow("user area") << 2 << false << QStringLiteral("固化至用户区成功！");
    QTest::newRow("factory area") << 1 << false << QStringLiteral("固化至工厂区成功！");
    QTest::newRow("user area refused") << 2 << true << QStringLiteral("固化失败。");
}

// The closing question after a real-time change asks for a fix: the close
// the user confirmed follows once the cards took it; a refused fix keeps
// the window with its reason, and the next close asks again.
void tst_SeamWindowE2E::confirmedCloseFollowsTheFix()
{
    QFETCH(int, answer);
    QFETCH(bool, refused);
    QFETCH(QString, report);
    SimEngine *sim = m_rig->engine();
    sim->setMemory(1, 0, 0, 0, 0x05000000, table(7));
    WindowHooks hooks;
    WindowScreen screen(0);
    DeviceBaseInfo device(0x6101, m_rig->port(), 0, true, 4);
    screen.data.devicePoints.clear();
    screen.data.devicePoints.insert(&device, QPoint(0, 0));
    addCabinet(screen.data, &device, 0, 0, QPointF(0, 0));
    QList<ScreenDataInEditZone *> screens{&screen.data};
    std::unique_ptr<SeamAdjustMainWidget> window(new SeamAdjustMainWidget);
    window->setLinkProxy(m_rig->proxy());
    window->initData(&screens);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    SeamDataControl *control = window->currentControl();
    QVERIFY(QTest::qWaitFor([control] { return control->gammaTablesRead() && !control->isBusy(); }, 20000));
    window->realTimeBox()->setChecked(true);
    targetSides(window->currentModel(), 1);
    window->spinBox()->setValue(1.1);
    QTRY_VERIFY_WITH_TIMEOUT(window->slider()->isEnabled() && !control->isBusy(), 20000);
    QVERIFY(!writesAt(0x01000024).isEmpty());

    if (refused)
        sim->injectFaultAt(0x01000004, 1, SimFault{SimFault::Refuse, 1}, 1000);
    const QString question = QStringLiteral("发送数据未固化，固化至用户区还是工厂区？");
    hooks.answers.insert(question, answer);
    hooks.boxes.clear();
    QVERIFY(!window->close()); // the fix runs first
    QTRY_VERIFY_WITH_TIMEOUT(hooks.boxes.contains(report), 20000);
    QCOMPARE(hooks.boxes.first(), question);
    if (!refused) {
        QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 5000);
        QCOMPARE(hooks.boxes.count(question), 1);
        return;
    }
    // Refused: the window stays, and it cannot be closed unasked.
    QCoreApplication::processEvents();
    QVERIFY(window->isVisible());
    sim->clearFaults();
    hooks.answers.insert(question, 0); // close without fixing
    hooks.boxes.clear();
    QVERIFY(window->close());
    QCOMPARE(hooks.boxes, QStringList{question});
}

namespace {

const char *const ResumeQuestion = "本地包含屏体亮暗线数据文件，是否加载？";
const char *const FixQuestion = "发送数据未固化，固化至用户区还是工厂区？";
const char *const OtherLayout =
    "屏幕1 的亮暗线调节数据是在另一种箱体连接或尺寸下保存的，与当前显示屏不符，未加载，也不会发送。"
    "数据文件已保留：恢复原来的箱体连接后再次打开即可继续上次的调节；或者在当前连接下重新调节（新的调节会替换这些文件）。";

// The screen of two cabinets side by side as `layout` has them: "same" on
// output 0 at connect indexes 0 and 1, 64 x 64; "rewired" the second on
// output 0 at connect index 0 and the first on output 1; "resized" as
// "same", 128 x 64.
void layOut(ScreenDataInEditZone &screen, DeviceBaseInfo *device, const QString &layout)
{
    qDeleteAll(screen.cabinets);
    screen.cabinets.clear();
    const bool rewired = layout == QLatin1String("rewired");
    const int width = layout == QLatin1String("resized") ? 128 : 64;
    addCabinet(screen, device, rewired ? 1 : 0, 0, QPointF(0, 0));
    addCabinet(screen, device, 0, rewired ? 0 : 1, QPointF(width, 0));
    for (CabinetInfo *cabinet : qAsConst(screen.cabinets))
        cabinet->setWidth(uint(width));
}

// The zone of the second cabinet from the left.
AdjustRectZone *secondZone(SeamAdjustDataModel *model)
{
    for (AdjustRectZone *zone : model->getAdjustRectZoneList())
        if (zone->getCabInfo()->getPositionX() > 0)
            return zone;
    return nullptr;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The factor word of a 45-byte area record (after operation, left, top,
// width and height).
quint16 recordFactor(const SimFrame &f)
{
    return f.data.size() == 45 ? quint16(quint8(f.data[9]) | (quint8(f.data[10]) << 8)) : 0;
}

} // namespace

void tst_SeamWindowE2E::leaveAdjustment(ScreenDataInEditZone &screen, double value, bool fix)
{
    QList<ScreenDataInEditZone *> screens{&screen};
    auto *window = new SeamAdjustMainWidget;
    window->setLinkProxy(m_rig->proxy());
    window->initData(&screens);
    SeamDataControl *control = window->currentControl();
    QVERIFY(QTest::qWaitFor([control] { return control->gammaTablesRead() && !control->isBusy(); }, 20000));
    QVERIFY(control->eraseAllSeamEffect());
    QVERIFY(QTest::qWaitFor([control] { return !control->isBusy(); }, 20000));
    AdjustRectZone *zone = secondZone(window->currentModel());
    QVERIFY(zone);
    zone->setTargetSeam(SeamAdjustDataInLine::RightBorder);
    window->spinBox()->setValue(value);
    QVERIFY(QTest::qWaitFor([window, control] { return window->slider()->isEnabled() && !control->isBusy(); },
                            20000));
    const quint16 word = quint16(float(value) * 2048);
    const CabinetInfo *cabinet = zone->getCabInfo();
    QVERIFY(m_rig->engine()
                ->seamGains(0, quint8(cabinet->getUnPortID()), cabinet->getUnConnectID())
                .values()
                .contains(SeamGains::all(word)));
    if (fix) {
        window->slot_Solid();
        QVERIFY(QTest::qWaitFor([window, control] { return !window->processingDialog()->isVisible() && !control->isBusy(); },
                                20000));
        QVERIFY(QFile::exists(window->sendDir() + QLatin1Char('/') + screen.uuid.toString() + QStringLiteral(".saj")));
    }
    window->hide();
    delete window;
    QTRY_COMPARE_WITH_TIMEOUT(SeamAdjustMainWidget::pendingWriteBacks(), 0, 20000);
}

void tst_SeamWindowE2E::resumedAdjustmentOfAnotherLayout_data()
{
    QTest::addColumn<QString>("layout"); // of the screen when the window opens again
    QTest::addColumn<int>("resume");     // the answer to the question: 1 yes, 0 no
    QTest::newRow("same layout, resumed") << "same" << 1;
    QTest::newRow("rewired, resumed") << "rewired" << 1;
    QTest::newRow("resized, resumed") << "resized" << 1;
    QTest::newRow("resized, not resumed") << "resized" << 0;
}

// An adjustment left on a screen of two cabinets, and the window opened
// again after the screen was rewired or its cabinets resized: the user is
// told, and neither a send nor a new value puts the old seam anywhere.
void tst_SeamWindowE2E::resumedAdjustmentOfAnotherLayout()
{
    QFETCH(QString, layout);
    QFETCH(int, resume);
    const bool other = layout != QLatin1String("same");
    SimEngine *sim = m_rig->engine();
    sim->setMemory(1, 0, 0, 0, 0x05000000, table(8));
    sim->setMemory(1, 0, 1, 0, 0x05000000, table(9));
    WindowHooks hooks;
    WindowScreen screen(0);
    DeviceBaseInfo device(0x6101, m_rig->port(), 0, true, 4);
    screen.data.devicePoints.clear();
    screen.data.devicePoints.insert(&device, QPoint(0, 0));
    layOut(screen.data, &device, QStringLiteral("same"));
    leaveAdjustment(screen.data, 0.92);
    if (QTest::currentTestFailed())
        return;
    const quint16 old = quint16(0.92f * 2048);
    const QMap<QString, SeamGains> heldAtOldPlace = sim->seamGains(0, 0, 1);

    layOut(screen.data, &device, layout);
    QList<ScreenDataInEditZone *> screens{&screen.data};
    hooks.answers.insert(QString::fromUtf8(ResumeQuestion), resume);
    hooks.answers.insert(QString::fromUtf8(FixQuestion), 0);
    sim->clearLog();
    std::unique_ptr<SeamAdjustMainWidget> window(new SeamAdjustMainWidget);
    window->setLinkProxy(m_rig->proxy());
    window->initData(&screens);
    SeamDataControl *control = window->currentControl();
    QVERIFY(QTest::qWaitFor([control] { return control->gammaTablesRead() && !control->isBusy(); }, 20000));
    QCOMPARE(hooks.boxes.contains(QString::fromUtf8(OtherLayout)), other);
    QCOMPARE(window->loadLocalFiles(), resume == 1);

    // Send, then a new value on the left side of the second cabinet.
    const auto settled = [&window, control] { return window->slider()->isEnabled() && !control->isBusy(); };
    QTest::mouseClick(window->sendButton(), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor(settled, 20000));
    AdjustRectZone *zone = secondZone(window->currentModel());
    QVERIFY(zone);
    zone->setTargetSeam(SeamAdjustDataInLine::LeftBorder);
    window->spinBox()->setValue(1.1);
    QVERIFY(QTest::qWaitFor(settled, 20000));

    const QList<SimFrame> area = writesAt(0x01000024);
    QVERIFY(!area.isEmpty());
    int oldSent = 0;
    for (const SimFrame &f : area)
        oldSent += recordFactor(f) == old ? 1 : 0;
    // On the layout it was made for, the seam left goes out again.
    if (!other) {
        QVERIFY(oldSent > 0);
    } else {
        QCOMPARE(oldSent, 0);
    }
    // The card at the place the first cabinet had is not on the screen now.
    if (layout == QLatin1String("rewired")) {
        for (const SimFrame &f : area)
            QVERIFY2(!(f.port == 0 && f.card == 1), "a write to the old place");
        QCOMPARE(sim->seamGains(0, 0, 1), heldAtOldPlace);
    }

    QPointer<SeamDataControl> guard(control);
    QVERIFY(window->close());
    QTRY_VERIFY_WITH_TIMEOUT(!guard, 20000);
}

// The window opened on a rewired screen over an adjustment left on it keeps
// that adjustment's files; once the screen is wired as before, the
// adjustment goes on from them.
void tst_SeamWindowE2E::adjustmentOfAnotherLayoutIsKept()
{
    SimEngine *sim = m_rig->engine();
    sim->setMemory(1, 0, 0, 0, 0x05000000, table(10));
    sim->setMemory(1, 0, 1, 0, 0x05000000, table(11));
    WindowHooks hooks;
    WindowScreen screen(0);
    DeviceBaseInfo device(0x6101, m_rig->port(), 0, true, 4);
    screen.data.devicePoints.clear();
    screen.data.devicePoints.insert(&device, QPoint(0, 0));
    layOut(screen.data, &device, QStringLiteral("same"));
    leaveAdjustment(screen.data, 0.92);
    if (QTest::currentTestFailed())
        return;
    const QString model = hooks.seamDir(QStringLiteral("Model/")) + screen.uid() + QStringLiteral(".saj");
    const QString held = hooks.seamDir(QStringLiteral("HWData/")) + screen.uid() + QStringLiteral(".saj");
    const QByteArray modelBytes = fileBytes(model);
    const QByteArray heldBytes = fileBytes(held);
    QVERIFY(!modelBytes.isEmpty());
    QVERIFY(!heldBytes.isEmpty());
    QList<ScreenDataInEditZone *> screens{&screen.data};
    const auto openWindow = [&] {
        std::unique_ptr<SeamAdjustMainWidget> window(new SeamAdjustMainWidget);
        window->setLinkProxy(m_rig->proxy());
        window->initData(&screens);
        SeamDataControl *control = window->currentControl();
        if (!QTest::qWaitFor([control] { return control->gammaTablesRead() && !control->isBusy(); }, 20000))
            window.reset();
        return window;
    };
    const auto closeWindow = [](SeamAdjustMainWidget *window) {
        QPointer<SeamDataControl> guard(window->currentControl());
        return window->close() && QTest::qWaitFor([&guard] { return guard.isNull(); }, 20000);
    };

    layOut(screen.data, &device, QStringLiteral("rewired"));
    std::unique_ptr<SeamAdjustMainWidget> window = openWindow();
    QVERIFY(window);
    QCOMPARE(hooks.boxes, (QStringList{QString::fromUtf8(ResumeQuestion), QString::fromUtf8(OtherLayout)}));
    QVERIFY(closeWindow(window.get()));
    QCOMPARE(fileBytes(model), modelBytes);
    QCOMPARE(fileBytes(held), heldBytes);

    // Wired as before: asked again, and the seam left is there to send.
    layOut(screen.data, &device, QStringLiteral("same"));
    hooks.boxes.clear();
    hooks.answers.insert(QString::fromUtf8(FixQuestion), 0);
    window = openWindow();
    QVERIFY(window);
    QCOMPARE(hooks.boxes, QStringList{QString::fromUtf8(ResumeQuestion)});
    QStringList lines;
    for (const AdjustRectZone *zone : window->currentModel()->getAdjustRectZoneList())
        for (const SeamAdjustDataInLine *line : zone->getAllAdjustList())
            lines << QStringLiteral("%1 %2 %3").arg(zone->getCabInfo()->getUnConnectID()).arg(int(line->getType()))
                         .arg(double(line->getAdjustValue()), 0, 'f', 2);
    QCOMPARE(lines, QStringList{QStringLiteral("1 2 0.92")});
    sim->clearLog();
    QTest::mouseClick(window->sendButton(), Qt::LeftButton);
    SeamDataControl *control = window->currentControl();
    QVERIFY(QTest::qWaitFor([&window, control] { return window->slider()->isEnabled() && !control->isBusy(); },
                            20000));
    const QList<SimFrame> area = writesAt(0x01000024);
    QVERIFY(!area.isEmpty());
    for (const SimFrame &f : area) {
        QCOMPARE(int(f.card), 1);
        QCOMPARE(recordFactor(f), quint16(0.92f * 2048));
    }
    QVERIFY(closeWindow(window.get()));
}

// An adjustment fixed and left on a screen since rewired, then started
// again on the screen as it is and left once more: the next opening
// resumes the new adjustment, nothing of the old one stands in its way.
void tst_SeamWindowE2E::adjustmentStartedAgainResumes()
{
    SimEngine *sim = m_rig->engine();
    sim->setMemory(1, 0, 0, 0, 0x05000000, table(12));
    sim->setMemory(1, 0, 1, 0, 0x05000000, table(13));
    WindowHooks hooks;
    WindowScreen screen(0);
    DeviceBaseInfo device(0x6101, m_rig->port(), 0, true, 4);
    screen.data.devicePoints.clear();
    screen.data.devicePoints.insert(&device, QPoint(0, 0));
    layOut(screen.data, &device, QStringLiteral("same"));
    leaveAdjustment(screen.data, 0.92, true);
    if (QTest::currentTestFailed())
        return;

    // Rewired: told, then adjusted again and left.
    layOut(screen.data, &device, QStringLiteral("rewired"));
    hooks.boxes.clear();
    leaveAdjustment(screen.data, 1.1);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(hooks.boxes, (QStringList{QString::fromUtf8(ResumeQuestion), QString::fromUtf8(OtherLayout)}));

    // Opened again on the screen as it is now: the new seam, on its cabinet.
    hooks.boxes.clear();
    hooks.answers.insert(QString::fromUtf8(FixQuestion), 0);
    QList<ScreenDataInEditZone *> screens{&screen.data};
    std::unique_ptr<SeamAdjustMainWidget> window(new SeamAdjustMainWidget);
    window->setLinkProxy(m_rig->proxy());
    window->initData(&screens);
    SeamDataControl *control = window->currentControl();
    QVERIFY(QTest::qWaitFor([control] { return control->gammaTablesRead() && !control->isBusy(); }, 20000));
    QCOMPARE(hooks.boxes, QStringList{QString::fromUtf8(ResumeQuestion)});
    QStringList lines;
    for (const AdjustRectZone *zone : window->currentModel()->getAdjustRectZoneList())
        for (const SeamAdjustDataInLine *line : zone->getAllAdjustList())
            lines << QStringLiteral("%1/%2 %3 %4")
                         .arg(zone->getCabInfo()->getUnPortID())
                         .arg(zone->getCabInfo()->getUnConnectID())
                         .arg(int(line->getType()))
                         .arg(double(line->getAdjustValue()), 0, 'f', 2);
    QCOMPARE(lines, QStringList{QStringLiteral("0/0 2 1.10")});
    QPointer<SeamDataControl> guard(control);
    QVERIFY(window->close());
    QTRY_VERIFY_WITH_TIMEOUT(!guard, 20000);
}

#include "tst_seamwindow_e2e.moc"
