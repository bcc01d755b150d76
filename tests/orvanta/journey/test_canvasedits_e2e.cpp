// Canvas edits as a user makes them, sent through the real DeviceServer to a
// simulated controller in a private network namespace, in Chinese and in
// English: a middle cabinet deleted, the last one copied, pasted, put at a
// new X through the panel and joined to the chain's end by hand, and an edit
// undone after a send. After each send the chain the canvas shows is the one
// in the card's position registers.
#include "languagechoice.h"
#include "onlineprogram.h"

#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/programassembly.h"

#include "editor/cabinetcontrol.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "panels/cabinetpropertyframe.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "inputcontrols.h"
#include "kvtabwidget.h"

#include "messageboxanswer.h"

#include <QToolButton>
#include <QtEndian>
#include <QtTest>

namespace {

enum Edit { DeleteMiddle, PasteAndJoin, UndoAfterSend };

QString placesText(const QList<QPoint> &places)
{
    QStringList parts;
    for (const QPoint &p : places)
        parts << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
    return parts.join(QLatin1Char(' '));
}

} // namespace

class TestCanvasEditsE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void layoutReachesTheCard_data();
    void layoutReachesTheCard();

private:
    SceneView *view() const { return dynamic_cast<ScreenEditorArea *>(m_window->editorArea())->currentView(); }
    ScreenScene *scene() const { return view()->scene(); }
    // The wired cabinets of the screen in chain order.
    QList<CabinetControl *> chain() const;
    // The chain as the card should hold it: each place from the top left of
    // the box around the port's cabinets.
    QString canvasChain() const;
    // The first `count` position registers of `port`.
    QString stored(int port, int count) const;
    void click(CabinetControl *cabinet, const QPointF &offset);
    void press(const QString &toolButton);
    // Sends, then compares the canvas's chain and the expected one with the
    // card's registers.
    void sendAndCompare(const QString &expected);

    OnlineProgram m_program;
    MainWindow *m_window = nullptr;
    int m_made = 0;
};

void TestCanvasEditsE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController());
    QVERIFY(m_program.openStartPage());
}

void TestCanvasEditsE2E::cleanupTestCase()
{
    m_program.stop();
}

void TestCanvasEditsE2E::cleanup()
{
    m_program.closeWindowInChinese();
}

QList<CabinetControl *> TestCanvasEditsE2E::chain() const
{
    QList<CabinetControl *> list;
    for (CabinetControl *cabinet : scene()->cabinets()) {
        const CabinetInfo *info = cabinet->cabinetInfo();
        if (cabinet->scene() == scene() && info->isBelongDevice() && info->isConnected())
            list << cabinet;
    }
    std::sort(list.begin(), list.end(), [](CabinetControl *a, CabinetControl *b) {
        return a->cabinetInfo()->getUnConnectID() < b->cabinetInfo()->getUnConnectID();
    });
    return list;
}

QString TestCanvasEditsE2E::canvasChain() const
{
    const QList<CabinetControl *> cabinets = chain();
    QRectF box;
    for (CabinetControl *c : cabinets)
        box = box.isNull() ? c->sceneBoundingRect() : box.united(c->sceneBoundingRect());
    QList<QPoint> places;
    for (CabinetControl *c : cabinets)
        places << (c->scenePos() - box.topLeft()).toPoint();
    return placesText(places);
}

QString TestCanvasEditsE2E::stored(int port, int count) const
{
    const QByteArray bytes = m_program.controller()->engine()->memory(
        0, 0, quint8(port), 0, 0x03000000 + 0x1000 * quint32(port), 4 * quint32(count));
    QList<QPoint> places;
    for (int i = 0; i + 4 <= bytes.size(); i += 4)
        places << QPoint(qFromLittleEndian<quint16>(bytes.constData() + i),
                         qFromLittleEndian<quint16>(bytes.constData() + i + 2));
    return placesText(places);
}

void TestCanvasEditsE2E::click(CabinetControl *cabinet, const QPointF &offset)
{
    QGraphicsView *graphics = view()->view();
    // First a click on the empty canvas below the screen, so that the
    // cabinet is the only one chosen.
    QRectF screen;
    for (CabinetControl *c : scene()->cabinets())
        screen = screen.united(c->sceneBoundingRect());
    const QPointF empty = screen.bottomLeft() + QPointF(60, 300);
    graphics->centerOn(empty);
    QTest::mouseClick(graphics->viewport(), Qt::LeftButton, Qt::NoModifier, graphics->mapFromScene(empty));
    QVERIFY(scene()->getSelectedCabinetsInCurrScreen().isEmpty());
    const QPointF at = cabinet->sceneBoundingRect().topLeft() + offset;
    graphics->centerOn(at);
    QTest::mouseClick(graphics->viewport(), Qt::LeftButton, Qt::NoModifier, graphics->mapFromScene(at));
    QCOMPARE(scene()->getSelectedCabinetsInCurrScreen(), QList<CabinetInfo *>{cabinet->cabinetInfo()});
}

void TestCanvasEditsE2E::press(const QString &toolButton)
{
    QToolButton *button = view()->toolButton(toolButton);
    QVERIFY2(button && button->isVisible() && button->isEnabled(), qPrintable(toolButton));
    QTest::mouseClick(button, Qt::LeftButton);
}

void TestCanvasEditsE2E::sendAndCompare(const QString &expected)
{
    // What an earlier send left is no answer: both outputs' tables are
    // filled with a place no chain has.
    SimEngine *card = m_program.controller()->engine();
    for (quint8 port = 0; port < 2; ++port)
        card->setMemory(0, 0, port, 0, 0x03000000 + 0x1000 * quint32(port), QByteArray(64, char(0xFF)));
    bool ok = false;
    const QStringList texts = sendFromWindow(m_window, &ok);
    QVERIFY2(ok, qPrintable(texts.join(QLatin1Char('|'))));
    const QList<CabinetControl *> cabinets = chain();
    QVERIFY(!cabinets.isEmpty());
    const int port = cabinets.first()->cabinetInfo()->getUnPortID();
    QCOMPARE(canvasChain(), expected);
    // The send wrote the chain and nothing past its end.
    QCOMPARE(stored(port, cabinets.size() + 1), expected + QStringLiteral(" 65535,65535"));
}

void TestCanvasEditsE2E::layoutReachesTheCard_data()
{
    QTest::addColumn<int>("edit");
    QTest::addColumn<bool>("english");
    // The chain each send should put on the card, one list per send.
    QTest::addColumn<QStringList>("sent");
    for (const bool english : {false, true}) {
        const char *language = english ? "English" : "Chinese";
        QTest::addRow("middle cabinet deleted, %s", language)
            << int(DeleteMiddle) << english << QStringList{QStringLiteral("0,0 256,0")};
        QTest::addRow("last copied, pasted, placed by X, joined by hand, %s", language)
            << int(PasteAndJoin) << english << QStringList{QStringLiteral("0,0 128,0 256,0 384,20")};
        QTest::addRow("deletion undone after a send, %s", language)
            << int(UndoAfterSend) << english
            << QStringList{QStringLiteral("0,0 256,0"), QStringLiteral("0,0 128,0 256,0")};
    }
}

void TestCanvasEditsE2E::layoutReachesTheCard()
{
    QFETCH(int, edit);
    QFETCH(bool, english);
    QFETCH(QStringList, sent);
    // A row of three cabinets of the first type, wired with the first
    // pattern, sent once as the wizard left it.
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Edits%1").arg(++m_made), 3, 1,
                                       QStringLiteral("新建在线设计"), true));
    m_window = m_program.window();
    if (english)
        UserDriving::chooseLanguage(m_window, QStringLiteral("(en)"));
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    QCOMPARE(chain().size(), 3);
    sendAndCompare(QStringLiteral("0,0 128,0 256,0"));
    if (QTest::currentTestFailed())
        return;
    const QList<CabinetControl *> row = chain();
    const QPointF inside(8, 8);

    if (edit == DeleteMiddle || edit == UndoAfterSend) {
        click(row.at(1), inside);
        if (QTest::currentTestFailed())
            return;
        press(QStringLiteral("DeleteToolButton"));
        QCOMPARE(chain().size(), 2);
    } else {
        click(row.at(2), inside);
        if (QTest::currentTestFailed())
            return;
        press(QStringLiteral("CopyToolButton"));
        press(QStringLiteral("PasteToolButton"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(scene()->getAllCabinetsInCurrScreen().size(), 4);
        CabinetControl *pasted = nullptr;
        for (CabinetControl *c : scene()->cabinets()) {
            if (c->scene() == scene() && !row.contains(c))
                pasted = c;
        }
        QVERIFY(pasted);
        QCOMPARE(pasted->scenePos() - row.at(2)->scenePos(), QPointF(20, 20));
        // Its corner that the last cabinet does not cover.
        const QPointF uncovered(120, 120);
        click(pasted, uncovered);
        if (QTest::currentTestFailed())
            return;
        auto *panel = m_window->findChild<CabinetPropertyFrame *>();
        QVERIFY(panel && panel->positionXField()->isVisible() && panel->positionXField()->isEnabled());
        UserDriving::typeInto(panel->positionXField(), QString::number(int(row.at(2)->scenePos().x()) + 128));
        QCOMPARE(pasted->scenePos().x() - row.at(2)->scenePos().x(), 128.0);
        // The card's first output, the pasted cabinet alone, the first
        // pattern: it joins the end of the chain.
        CabinetButton *output = firstOutputButton(m_window);
        QVERIFY(output);
        QTest::mouseClick(output, Qt::LeftButton);
        click(pasted, uncovered);
        QWidget *pattern = wiringButton(m_window, 0);
        QVERIFY(pattern && pattern->isVisible() && pattern->isEnabled());
        QTest::mouseClick(pattern, Qt::LeftButton);
        QCOMPARE(chain().size(), 4);
        QCOMPARE(chain().last(), pasted);
    }
    if (QTest::currentTestFailed())
        return;
    sendAndCompare(sent.first());
    if (edit == UndoAfterSend) {
        press(QStringLiteral("UndoToolButton"));
        QCOMPARE(chain().size(), 3);
        sendAndCompare(sent.last());
    }
}

QTEST_MAIN(TestCanvasEditsE2E)
#include "test_canvasedits_e2e.moc"
