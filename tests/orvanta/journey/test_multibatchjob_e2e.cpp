// The multi-batch adjustment as a user does it in the assembled program,
// against a simulated controller set up as the demo sets up its own (every
// receiving card averages the unit matrix): a start the window cannot make
// says what is missing and how to get there; with two batches the start,
// a step and Apply reach the sample and apply cards; ending puts the
// originals back. Real DeviceServer, private network namespace.
#include "onlineprogram.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"

#include "multibatch/batchmodelmanager.h"
#include "multibatch/multibatchcontroller.h"
#include "multibatch/multibatchdata.h"
#include "multibatch/views/batchitemwidget.h"
#include "multibatch/views/multibatchadjustdialog.h"
#include "multibatch/views/multibatchadjustmainwidget.h"
#include "multibatch/views/multibatchcoefficientadjustwidget.h"
#include "multibatch/views/multibatchgraphics.h"
#include "multibatch/views/multibatchinfolistwidget.h"
#include "multibatch/views/multibatchviewcontentwidget.h"
#include "multibatch/views/multibatchviewsupport.h"
#include "multibatch/views/multibatchviewwidget.h"
#include "multibatch/views/multibatchutils.h"
#include "multibatch/views/rgbcoefficientadjustwidget.h"

#include "messageboxanswer.h"

#include "carddecoder.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "elidingcontrols.h"
#include "hardwareinteractbase.h"
#include "kvtabwidget.h"

#include <QSpinBox>
#include <QtTest>

namespace {

constexpr quint32 AreaCommand = 0x01000024;  // a receiving card's area coefficient command
constexpr quint32 AverageMatrix = 0x02000110; // what the card averaged over the last area

const QVector<int> Unit{2047, 0, 0, 0, 2047, 0, 0, 0, 2047};

} // namespace

class TestMultiBatchJobE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void startWithoutEverySampleSaysWhatIsMissing();
    void twoBatchesStart();
    void coefficientSteps_data();
    void coefficientSteps();
    void applySolidAndEnd();

private:
    MultiBatchAdjustMainWidget *openWindow();
    MultiBatchViewContentWidget *view() const
    {
        return m_adjustment->viewWidget()->contentWidget(0);
    }
    // The cabinet of connect index `card` chosen in the screen view and
    // added as the selected batch's sample or apply area.
    void addArea(int card, bool sample);
    QByteArray command(int card) const
    {
        return m_program.controller()->engine()->memory(1, 0, 0, quint16(card), AreaCommand, 41);
    }
    // The nine coefficients the editor shows, in the editors' order.
    QVector<int> shown() const;
    void clickStart() const
    {
        QTest::mouseClick(m_adjustment->coefAdjustWidget()->startAdjustCheckBox(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(5, 10));
    }

    OnlineProgram m_program;
    MainWindow *m_window = nullptr;
    MultiBatchAdjustMainWidget *m_adjustment = nullptr;
    QStringList m_boxes;
};

void TestMultiBatchJobE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController(1));
    // Three cards on the first output, each with a 128 x 128 cabinet's block
    // and, as an uncorrected card, the unit matrix as its average.
    SimEngine *sim = m_program.controller()->engine();
    sim->setReceiverCards(0, 0, 3);
    QByteArray average(32, '\0');
    for (int word : {0, 5, 10}) {
        average[2 * word] = char(0xFF);
        average[2 * word + 1] = char(0x07);
    }
    for (int card = 0; card < 3; ++card) {
        sim->setMemory(1, 0, 0, quint16(card), 0x02000000, receivingCardBlock());
        sim->setMemory(1, 0, 0, quint16(card), AverageMatrix, average);
    }
    QVERIFY(m_program.openStartPage());
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Batches"), 3, 1, QStringLiteral("新建在线设计"), true));
    m_window = m_program.window();
    QVERIFY(sendAndSettle(m_window));
    MultiBatchViews::setMessageBoxHook([this](QWidget *, int, const QString &title, const QString &text) {
        m_boxes << title + QLatin1Char('/') + text;
        return 1; // OK, yes
    });
    // The cards' settle and write waits made short.
    HardwareInteractBase::setTimeScale(0.01);
    m_adjustment = openWindow();
    QVERIFY(m_adjustment);

}

void TestMultiBatchJobE2E::cleanupTestCase()
{
    HardwareInteractBase::setTimeScale(1.0);
    MultiBatchViews::setMessageBoxHook({});
    m_program.stop();
}

MultiBatchAdjustMainWidget *TestMultiBatchJobE2E::openWindow()
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    QAbstractButton *button = m_window->toolTabs()->devicePage()->multiBatchButton();
    if (!button || !button->isEnabled())
        return nullptr;
    UserDriving::whenModal<MultiBatchAdjustDialog>(this, [](MultiBatchAdjustDialog *entry) {
        QTest::mouseClick(entry->okButton(), Qt::LeftButton);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    MultiBatchAdjustMainWidget *found = nullptr;
    const bool shown = TestTime::waitUntil(
        [&found] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *window = qobject_cast<MultiBatchAdjustMainWidget *>(top))
                    if (window->isVisible())
                        found = window;
            return found != nullptr;
        },
        60000);
    return shown ? found : nullptr;
}

void TestMultiBatchJobE2E::addArea(int card, bool sample)
{
    MultiBatchGraphicsScene *scene = view()->cabinetScene();
    MultiBatchGraphicsView *canvas = view()->graphicsCabinetView();
    QVERIFY(scene && canvas);
    MultiBatchGraphicsItem *chosen = nullptr;
    for (QGraphicsItem *item : scene->items()) {
        auto *cabinet = dynamic_cast<MultiBatchGraphicsItem *>(item);
        if (cabinet && cabinet->isCabinetItem() && cabinet->cabinetInfo()->getUnConnectID() == card)
            chosen = cabinet;
    }
    QVERIFY2(chosen, "no such cabinet in the screen view");
    // A click on the cabinet, as a user chooses it.
    canvas->ensureVisible(chosen);
    QTest::mouseClick(canvas->viewport(), Qt::LeftButton, Qt::NoModifier,
                      canvas->mapFromScene(chosen->sceneBoundingRect().center()));
    QVERIFY(chosen->isSelected());
    QPushButton *add = sample ? view()->addToSampleButton() : view()->addToApplyButton();
    QVERIFY(add->isEnabled());
    QTest::mouseClick(add, Qt::LeftButton);
}

// The demo's first try: the one batch the window starts with gets a sample
// and an apply area, and the start box is ticked.
void TestMultiBatchJobE2E::startWithoutEverySampleSaysWhatIsMissing()
{
    // The window starts with two batches, the first one selected.
    BatchModelManager *model = BatchModelManager::instance();
    MultiBatchInfoListWidget *list = m_adjustment->batchInfoList();
    QCOMPARE(list->batchItems().size(), 2);
    QCOMPARE(model->getSelectedBatch(), list->batchItems().first()->getUuid());
    addArea(0, true);
    addArea(2, false);
    m_boxes.clear();
    clickStart();
    WAIT_COMPARE(m_boxes.size(), 1);
    const QString told = m_boxes.first();
    QVERIFY2(told.startsWith(QStringLiteral("提示/无法开始调整。\n")), qPrintable(told));
    // The batch that lacks its sample area, and the control that adds one.
    const QString secondName = model->getSingleBatchData(list->batchItems().last()->getUuid())->getBatchName();
    QVERIFY2(told.contains(QStringLiteral("“%1”").arg(secondName)) && told.contains(QStringLiteral("“添加到样本区域”")),
             qPrintable(told));
    QVERIFY(!m_adjustment->coefAdjustWidget()->startAdjustCheckBox()->isChecked());
    // Nothing was sent to the cards.
    for (int card = 0; card < 3; ++card)
        QCOMPARE(command(card), QByteArray(41, '\0'));
}

QVector<int> TestMultiBatchJobE2E::shown() const
{
    RGBCoefficientAdjustWidget *editor = m_adjustment->coefAdjustWidget()->rgbAdjustWidget();
    return QVector<int>{editor->getRedRSpinBox()->value(),   editor->getRedGSpinBox()->value(),
                        editor->getRedBSpinBox()->value(),   editor->getGreenRSpinBox()->value(),
                        editor->getGreenGSpinBox()->value(), editor->getGreenBSpinBox()->value(),
                        editor->getBlueRSpinBox()->value(),  editor->getBlueGSpinBox()->value(),
                        editor->getBlueBSpinBox()->value()};
}

void TestMultiBatchJobE2E::twoBatchesStart()
{
    MultiBatchInfoListWidget *list = m_adjustment->batchInfoList();
    BatchItemWidget *second = list->batchItems().last();
    QTest::mouseClick(second, Qt::LeftButton);
    BatchModelManager *model = BatchModelManager::instance();
    WAIT_COMPARE(model->getSelectedBatch(), second->getUuid());

    addArea(1, true);
    m_boxes.clear();
    MultiBatchController *controller = MultiBatchController::instance();
    QSignalSpy started(controller, &MultiBatchController::signal_readOriginalCoefResult);
    clickStart();
    QVERIFY(started.wait(60000));
    QVERIFY2(started.first().first().toBool(), qPrintable(m_boxes.join(QLatin1Char('|'))));
    QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join(QLatin1Char('|'))));
    MultiBatchCoefficientAdjustWidget *panel = m_adjustment->coefAdjustWidget();
    WAIT_VERIFY(panel->rgbAdjustWidget()->isEnabled());
    // Each sample card holds, over its whole cabinet, what the editor shows
    // for its batch (the cards started from the unit matrix).
    const QByteArray card1 = command(1);
    QCOMPARE(int(card1.at(0)), 1);
    QCOMPARE(card1.mid(1, 8), QByteArray::fromHex("0000000080008000"));
    QCOMPARE(CardDecoder::coefficientBlock(card1.mid(9)), shown());
    QCOMPARE(shown(), Unit);
    QVERIFY(command(0).at(0) == 1);
}

// A coefficient typed into the editor of the selected (second) batch reaches
// its sample card only, at its place in the block: the hardware rows are the
// coefficients' columns (redR, greenR, blueR in words 0 to 2). 0 to 2047.
void TestMultiBatchJobE2E::coefficientSteps_data()
{
    QTest::addColumn<int>("coefficient"); // 0 redR, 1 redG, 2 redB
    QTest::addColumn<int>("value");
    QTest::newRow("red's green share 40 up") << 1 << 40;
    QTest::newRow("red's green share, the largest") << 1 << 2047;
    QTest::newRow("red's green share, none") << 1 << 0;
    QTest::newRow("red's blue share 1") << 2 << 1;
    QTest::newRow("red's blue share one below the largest") << 2 << 2046;
    QTest::newRow("red itself, a half") << 0 << 1024;
    QTest::newRow("red itself back to the largest") << 0 << 2047;
}

void TestMultiBatchJobE2E::coefficientSteps()
{
    QFETCH(int, coefficient);
    QFETCH(int, value);
    MultiBatchCoefficientAdjustWidget *panel = m_adjustment->coefAdjustWidget();
    RGBCoefficientAdjustWidget *editor = panel->rgbAdjustWidget();
    // The editor takes input once a batch's adjustment has started.
    QVERIFY2(editor->isEnabled(), "no adjustment started: twoBatchesStart starts the second batch's");
    QSpinBox *boxes[3] = {editor->getRedRSpinBox(), editor->getRedGSpinBox(), editor->getRedBSpinBox()};
    const QByteArray card0 = command(0);
    QVector<int> wanted = CardDecoder::coefficientBlock(command(1).mid(9));
    QCOMPARE(wanted.size(), 9);
    wanted[coefficient] = value;
    MultiBatchController *controller = MultiBatchController::instance();
    QSignalSpy updated(controller, &MultiBatchController::signal_completeUpdateAdjust);
    UserDriving::typeInto(boxes[coefficient], QString::number(value));
    QVERIFY(updated.wait(60000));
    QVERIFY(updated.last().first().toBool());
    const QByteArray card1 = command(1);
    QCOMPARE(int(card1.at(0)), 1);
    QCOMPARE(card1.mid(1, 8), QByteArray::fromHex("0000000080008000"));
    QCOMPARE(CardDecoder::coefficientBlock(card1.mid(9)), wanted);
    QCOMPARE(shown(), wanted);
    QCOMPARE(command(0), card0);
}

void TestMultiBatchJobE2E::applySolidAndEnd()
{
    MultiBatchInfoListWidget *list = m_adjustment->batchInfoList();
    BatchModelManager *model = BatchModelManager::instance();
    MultiBatchController *controller = MultiBatchController::instance();
    MultiBatchCoefficientAdjustWidget *panel = m_adjustment->coefAdjustWidget();
    QSignalSpy updated(controller, &MultiBatchController::signal_completeUpdateAdjust);

    // Apply: the first batch's apply card gets that batch's working set.
    QTest::mouseClick(list->batchItems().first(), Qt::LeftButton);
    WAIT_COMPARE(model->getSelectedBatch(), list->batchItems().first()->getUuid());
    const QVector<int> firstSet = shown();
    WAIT_VERIFY(panel->applyAdjustButton()->isEnabled());
    QTest::mouseClick(panel->applyAdjustButton(), Qt::LeftButton);
    QVERIFY(updated.wait(60000));
    QVERIFY(updated.last().first().toBool());
    QCOMPARE(CardDecoder::coefficientBlock(command(2).mid(9)), firstSet);
    QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join(QLatin1Char('|'))));

    // Solid: the cards keep their coefficients (the save command reaches them).
    SimEngine *sim = m_program.controller()->engine();
    sim->clearLog();
    QTest::mouseClick(m_adjustment->solidButton(), Qt::LeftButton);
    WAIT_COMPARE_WITH_TIMEOUT(m_boxes, QStringList{QStringLiteral("提示/固化成功！")}, 60000);
    bool saved = false;
    for (const SimFrame &f : sim->frames())
        saved = saved || (f.address == 0x01000004 && f.op == 1 && f.card == 0xFFFF && f.data == QByteArray(1, '\0'));
    QVERIFY(saved);
    m_boxes.clear();

    // Ending, confirmed: every card gets its original (the unit matrix) back.
    clickStart();
    WAIT_VERIFY_WITH_TIMEOUT(!panel->startAdjustCheckBox()->isChecked() && !panel->processingWidget()->isVisible(),
                             60000);
    for (int card = 0; card < 3; ++card)
        WAIT_COMPARE_WITH_TIMEOUT(CardDecoder::coefficientBlock(command(card).mid(9)), Unit, 30000);

    // Closing the window brings the main window back once the cards left
    // the correction.
    m_adjustment->close();
    WAIT_VERIFY_WITH_TIMEOUT(m_window->isVisible(), 60000);
}

QTEST_MAIN(TestMultiBatchJobE2E)
#include "test_multibatchjob_e2e.moc"
