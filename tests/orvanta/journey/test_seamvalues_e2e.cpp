// What a seam value the user sets reaches the receiving cards as: the
// seam's rectangle of cabinet pixels with the value as a gain word (2048 is
// 1.0, the product truncated), each area the card holds worked out here
// from the seam's side and the cabinet's size alone and read back from the
// simulated cards by the card decoder. The program as main.cpp assembles
// it, online through the real DeviceServer to a simulated controller whose
// first output drives two receiving cards, in a private network namespace.
#include "onlineprogram.h"

#include "carddecoder.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"

#include "seam/data/adjustrectzone.h"
#include "seam/data/seamadjustdatamodel.h"
#include "seam/data/seamdatacontrol.h"
#include "seam/window/seamadjustmainwidget.h"
#include "seam/window/seamslider.h"
#include "seam/window/seamspinbox.h"
#include "seam/zoneview/rectzoneviewscene.h"
#include "seam/zoneview/seamgraphicsview.h"
#include "seam/zoneview/seamrectzoneitem.h"
#include "seam/zoneview/seamrectzoneviewwidget.h"

#include "cabinetinfo.h"
#include "custommessagebox.h"
#include "hardwareinteractbase.h"

#include <QGraphicsView>
#include <QLineEdit>
#include <QtTest>

using namespace CardDecoder;

class TestSeamValuesE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void seamAreas_data();
    void seamAreas();

private:
    SimEngine *sim() const { return m_program.controller()->engine(); }
    SeamAdjustMainWidget *openSeamWindow();
    SeamRectZoneItem *zoneOf(int card) const;
    bool settled() const { return m_seam->slider()->isEnabled() && !m_seam->currentControl()->isBusy(); }
    QString held(int card) const;

    OnlineProgram m_program;
    MainWindow *m_window = nullptr;
    SeamAdjustMainWidget *m_seam = nullptr;
    QStringList m_boxes;
    // What each card must hold, area text to gain word, as this test set it.
    QMap<QString, int> m_expected[2];
};

void TestSeamValuesE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController(1));
    sim()->setReceiverCards(0, 0, 2);
    for (int card = 0; card < 2; ++card)
        sim()->setMemory(ReceivingCard, 0, 0, quint16(card), ParameterBlock, receivingCardBlock());
    QVERIFY(m_program.openStartPage());
    // Two cabinets on the first output: its first and second card.
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("SeamValues"), 2, 1, QStringLiteral("新建在线设计"), true));
    m_window = m_program.window();
    QVERIFY(sendAndSettle(m_window));
    CustomMegBox::setAnswerHook([this](const QString &, const QString &text) {
        m_boxes << text;
        return 1;
    });
    HardwareInteractBase::setTimeScale(0.01);
    m_seam = openSeamWindow();
    QVERIFY(m_seam);
    QVERIFY(zoneOf(0) && zoneOf(1));
}

void TestSeamValuesE2E::cleanupTestCase()
{
    HardwareInteractBase::setTimeScale(1.0);
    CustomMegBox::setAnswerHook({});
    m_program.stop();
}

SeamAdjustMainWidget *TestSeamValuesE2E::openSeamWindow()
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    QTest::mouseClick(m_window->toolTabs()->devicePage()->apertureButton(), Qt::LeftButton);
    SeamAdjustMainWidget *found = nullptr;
    (void)TestTime::waitUntil(
        [&found] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *window = qobject_cast<SeamAdjustMainWidget *>(top))
                    if (window->isVisible())
                        found = window;
            return found != nullptr;
        },
        30000);
    SeamDataControl *control = found ? found->currentControl() : nullptr;
    if (!control || !TestTime::waitUntil([control] { return control->gammaTablesRead() && !control->isBusy(); }, 30000))
        return nullptr;
    return found;
}

SeamRectZoneItem *TestSeamValuesE2E::zoneOf(int card) const
{
    for (QGraphicsItem *item : m_seam->currentView()->scene()->items(Qt::AscendingOrder)) {
        auto *zone = dynamic_cast<SeamRectZoneItem *>(item);
        if (zone && zone->getRectZone() && zone->getRectZone()->getCabInfo()->getUnPortID() == 0
            && zone->getRectZone()->getCabInfo()->getUnConnectID() == card)
            return zone;
    }
    return nullptr;
}

QString TestSeamValuesE2E::held(int card) const
{
    QStringList areas;
    for (const SeamArea &a : CardDecoder::seamAreas(sim(), 0, 0, quint16(card)))
        areas << seamAreaKey(a.area) + QLatin1Char('=') + a.wordsText();
    return areas.join(QLatin1Char(' '));
}

// A side's seam covers the side without its two corners: the left side of
// a W × H cabinet is the column x 0 from y 1 to H - 2. A click on a row side
// or a corner takes the whole row with both corners, and the cards get the
// row from x 0 to W - 1: a row takes in its adjusted corners and carries
// them with its own value (a corner alone is never sent). The value box goes
// from 0.3 to 1.2 in thousandths; the gain word is trunc(value × 2048).
void TestSeamValuesE2E::seamAreas_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("side"); // SeamAdjustDataInLine::SeamType
    QTest::addColumn<QString>("typed");
    QTest::addColumn<float>("value");
    QTest::newRow("left side 0.95") << 0 << int(SeamAdjustDataInLine::LeftBorder) << QStringLiteral("0.95") << 0.95f;
    QTest::newRow("right side, the lowest, 0.3")
        << 0 << int(SeamAdjustDataInLine::RightBorder) << QStringLiteral("0.3") << 0.3f;
    QTest::newRow("bottom side, the highest, 1.2")
        << 0 << int(SeamAdjustDataInLine::BottomBorder) << QStringLiteral("1.2") << 1.2f;
    QTest::newRow("second card, top side, one step above 1")
        << 1 << int(SeamAdjustDataInLine::TopBorder) << QStringLiteral("1.001") << 1.001f;
    QTest::newRow("a corner stands for its row")
        << 1 << int(SeamAdjustDataInLine::LeftTopPos) << QStringLiteral("0.9") << 0.9f;
    QTest::newRow("the bottom right corner")
        << 1 << int(SeamAdjustDataInLine::RightBottomPos) << QStringLiteral("0.8") << 0.8f;
    QTest::newRow("a column takes in no corner")
        << 1 << int(SeamAdjustDataInLine::LeftBorder) << QStringLiteral("0.5") << 0.5f;
    QTest::newRow("the left side again, a new value")
        << 0 << int(SeamAdjustDataInLine::LeftBorder) << QStringLiteral("1.1") << 1.1f;
}

void TestSeamValuesE2E::seamAreas()
{
    QFETCH(int, card);
    QFETCH(int, side);
    QFETCH(QString, typed);
    QFETCH(float, value);
    SeamRectZoneItem *zone = zoneOf(card);
    QVERIFY(zone);
    const CabinetInfo *cabinet = zone->getRectZone()->getCabInfo();
    const int w = cabinet->getWidth();
    const int h = cabinet->getHeight();

    m_seam->slot_SelectOneSideClicked();
    SeamRectZoneLineItem *line = zone->lineItem(SeamAdjustDataInLine::SeamType(side));
    QVERIFY(line);
    QGraphicsView *view = m_seam->currentView()->view();
    view->ensureVisible(line);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->mapFromScene(line->sceneBoundingRect().center()));
    QVERIFY(m_seam->isCurModelSelectLine());
    SeamSpinBox *box = m_seam->spinBox();
    box->setFocus();
    QLineEdit *edit = box->findChild<QLineEdit *>();
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    QTest::keyClick(box, Qt::Key_Enter);
    QVERIFY(TestTime::waitUntil([this] { return settled(); }, 30000));
    QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join(QLatin1Char('|'))));

    // Released again by the right button, so that the next row sets its
    // own seams only.
    QTest::mouseClick(view->viewport(), Qt::RightButton, Qt::NoModifier,
                      view->mapFromScene(line->sceneBoundingRect().center()));

    // The area this row's seams are sent as: a corner or a row side stands
    // for the whole row with both its corners.
    QRect area;
    switch (side) {
    case SeamAdjustDataInLine::LeftBorder:
        area = QRect(0, 1, 1, h - 2);
        break;
    case SeamAdjustDataInLine::RightBorder:
        area = QRect(w - 1, 1, 1, h - 2);
        break;
    case SeamAdjustDataInLine::TopBorder:
    case SeamAdjustDataInLine::LeftTopPos:
    case SeamAdjustDataInLine::RightTopPos:
        area = QRect(0, 0, w, 1);
        break;
    default:
        area = QRect(0, h - 1, w, 1);
        break;
    }
    m_expected[card][seamAreaKey(area)] = int(qint64(value * 2048.0f)) & 0xFFFF;
    for (int c = 0; c < 2; ++c) {
        QStringList wanted;
        for (auto it = m_expected[c].cbegin(); it != m_expected[c].cend(); ++it)
            wanted << it.key() + QLatin1Char('=') + QStringLiteral("%1/%1/%1").arg(it.value());
        QCOMPARE(held(c), wanted.join(QLatin1Char(' ')));
    }
    // Each record of the send carries the word three times, the seam tag
    // and mode 5, and zeroes elsewhere.
    for (const SimFrame &f : sim()->frames()) {
        if (f.op != 1 || f.address != AreaRegister || f.data.size() != 45)
            continue;
        const AreaRecord r = areaRecord(f.data);
        QVERIFY2(r.words[0] == r.words[1] && r.words[1] == r.words[2], qPrintable(f.data.toHex()));
        QCOMPARE(r.operation, 1);
        QCOMPARE(r.tag, 5);
        QVERIFY(r.mode == 5 || r.mode == 0xF);
        QVERIFY2(r.zeroesElsewhere, qPrintable(f.data.toHex()));
    }
    sim()->clearLog();
}

QTEST_MAIN(TestSeamValuesE2E)
#include "test_seamvalues_e2e.moc"
