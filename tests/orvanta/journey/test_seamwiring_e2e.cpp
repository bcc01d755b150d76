// The seam adjustment in the assembled program on a screen wired unlike the
// cards (four cabinets on an output that has one receiving card), and the
// restore of a seam file, against a simulated controller: a send names the
// cabinets no card answers for, a fix that would fix nothing is a failure
// and sends nothing, Save says there is nothing to save before it asks for a
// name, and a restore shows that it runs with its actions off. Real
// DeviceServer, private network namespace.
#include "onlineprogram.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"

#include "seam/data/adjustrectzone.h"
#include "seam/data/seamadjustdatamodel.h"
#include "seam/data/seamdatacontrol.h"
#include "seam/preview/seamdatapreviewer.h"
#include "seam/preview/seamdatawidget.h"
#include "seam/restore/seamadjustrestoredialog.h"
#include "seam/window/seamadjustmainwidget.h"
#include "seam/window/seamslider.h"
#include "seam/window/seamspinbox.h"
#include "seam/zoneview/rectzoneviewscene.h"
#include "seam/zoneview/seamgraphicsview.h"
#include "seam/zoneview/seamrectzoneitem.h"
#include "seam/zoneview/seamrectzoneviewwidget.h"

#include "cabinetinfo.h"
#include "custommessagebox.h"
#include "devicebaseinfo.h"
#include "dialogprocessing.h"
#include "hardwareinteractbase.h"
#include "kvtabwidget.h"

#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

namespace {

constexpr quint32 AreaRegister = 0x01000024; // a receiving card's seam areas
constexpr quint32 SaveRegister = 0x01000004; // save to the cards' flash

} // namespace

class TestSeamWiringE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void restoreShowsItRunsWithItsActionsOff();
    void sendNamesTheCabinetsWithoutACard();
    void fixOfNothingFailsAndSendsNothing();
    void saveOfNothingSaysSoBeforeAskingForAName();

private:
    SeamAdjustMainWidget *openSeamWindow();
    // A seam of the cabinet at connect index `card` of output 0 chosen in
    // the zone view and given `value` in the value box.
    void setSeam(int card, const QString &value);
    int framesAt(quint32 address) const
    {
        int n = 0;
        for (const SimFrame &f : m_program.controller()->engine()->frames())
            n += f.address == address && f.op == 1 ? 1 : 0;
        return n;
    }
    bool settled() const
    {
        return m_seam->slider()->isEnabled() && !m_seam->currentControl()->isBusy();
    }

    OnlineProgram m_program;
    MainWindow *m_window = nullptr;
    SeamAdjustMainWidget *m_seam = nullptr;
    QStringList m_boxes;
    QStringList m_named; // what the save chooser was asked
    QString m_saveAs;
};

void TestSeamWiringE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    // One receiving card on each output.
    QVERIFY(m_program.startController(1));
    SimEngine *sim = m_program.controller()->engine();
    for (int port = 0; port < 2; ++port)
        sim->setMemory(1, 0, quint8(port), 0, 0x02000000, receivingCardBlock());
    QVERIFY(m_program.openStartPage());
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Seams"), 2, 2, QStringLiteral("新建在线设计"), true));
    m_window = m_program.window();
    QVERIFY(sendAndSettle(m_window));
    CustomMegBox::setAnswerHook([this](const QString &, const QString &text) {
        m_boxes << text;
        return 1; // yes
    });
    SeamAdjustMainWidget::setFileChooser([this](QWidget *, const QString &caption, const QString &) {
        m_named << caption;
        return m_saveAs;
    });
    // The cards' settle waits made short.
    HardwareInteractBase::setTimeScale(0.01);
}

void TestSeamWiringE2E::cleanupTestCase()
{
    HardwareInteractBase::setTimeScale(1.0);
    CustomMegBox::setAnswerHook({});
    SeamAdjustMainWidget::setFileChooser({});
    SeamAdjustRestoreDialog::setFileChooser({});
    m_program.stop();
}

SeamAdjustMainWidget *TestSeamWiringE2E::openSeamWindow()
{
    if (m_seam && m_seam->isVisible())
        return m_seam;
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    QTest::mouseClick(m_window->toolTabs()->devicePage()->apertureButton(), Qt::LeftButton);
    SeamAdjustMainWidget *found = nullptr;
    TestTime::waitUntil(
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

void TestSeamWiringE2E::setSeam(int card, const QString &value)
{
    m_seam->slot_SelectOneSideClicked();
    SeamRectZoneViewWidget *zones = m_seam->currentView();
    SeamRectZoneLineItem *line = nullptr;
    for (QGraphicsItem *item : zones->scene()->items(Qt::AscendingOrder)) {
        auto *candidate = dynamic_cast<SeamRectZoneLineItem *>(item);
        if (candidate && candidate->isVisible() && candidate->isCanSelected() && candidate->getRectZone()
            && candidate->getRectZone()->getCabInfo()->getUnPortID() == 0
            && candidate->getRectZone()->getCabInfo()->getUnConnectID() == card) {
            line = candidate;
            break;
        }
    }
    QVERIFY2(line, "no seam of that cabinet in the zone view");
    QGraphicsView *view = zones->view();
    view->ensureVisible(line);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->mapFromScene(line->sceneBoundingRect().center()));
    QVERIFY(m_seam->isCurModelSelectLine());
    SeamSpinBox *box = m_seam->spinBox();
    box->setFocus();
    QLineEdit *edit = box->findChild<QLineEdit *>();
    edit->selectAll();
    QTest::keyClicks(edit, value);
    QTest::keyClick(box, Qt::Key_Enter);
    QVERIFY(TestTime::waitUntil([this] { return settled(); }, 30000));
}

void TestSeamWiringE2E::sendNamesTheCabinetsWithoutACard()
{
    m_seam = openSeamWindow();
    QVERIFY(m_seam);
    // The wizard put every cabinet on the first output, which has one card.
    const QList<CabinetInfo *> cabinets = m_seam->currentModel()->getCabinetInfoList();
    QStringList missing;
    for (int i = 0; i < cabinets.size(); ++i) {
        QCOMPARE(int(cabinets.at(i)->getUnPortID()), 0);
        if (cabinets.at(i)->getUnConnectID() >= 1)
            missing << QString::number(i + 1);
    }
    QCOMPARE(missing.size(), 3);
    SimEngine *sim = m_program.controller()->engine();
    sim->clearLog();
    m_boxes.clear();
    const QMap<QString, SeamGains> held = sim->seamGains(0, 0, 0);
    setSeam(1, QStringLiteral("0.95"));
    // The request reached the card chain and no card took it.
    QVERIFY(framesAt(AreaRegister) > 0);
    QCOMPARE(sim->seamGains(0, 0, 0), held);
    // The output window keeps its short tip; the window says which cabinets.
    const QString tip = m_seam->currentPreviewer()->getSeamDataWidget()->tipTextLabel()->text();
    QCOMPARE(tip, QStringLiteral("提示：发送失败。"));
    QCOMPARE(m_boxes.size(), 1);
    const QString told = m_boxes.first();
    QVERIFY2(told.startsWith(QStringLiteral("发送失败：箱体 %1 ").arg(missing.join(QStringLiteral(", ")))), qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("输出口 1 第 2 张接收卡起")), qPrintable(told));
    // The same failure again is not told twice.
    setSeam(1, QStringLiteral("0.9"));
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_seam->spinBox()->value(), 1.0);
}

void TestSeamWiringE2E::fixOfNothingFailsAndSendsNothing()
{
    m_seam = openSeamWindow();
    QVERIFY(m_seam);
    SimEngine *sim = m_program.controller()->engine();
    sim->clearLog();
    m_boxes.clear();
    QTest::mouseClick(m_seam->solidButton(), Qt::LeftButton);
    WAIT_COMPARE(m_boxes.size(), 1);
    QVERIFY2(m_boxes.first().startsWith(QStringLiteral("固化失败")), qPrintable(m_boxes.first()));
    QVERIFY(!m_seam->processingDialog()->isVisible());
    QCOMPARE(framesAt(SaveRegister), 0);
}

void TestSeamWiringE2E::saveOfNothingSaysSoBeforeAskingForAName()
{
    m_seam = openSeamWindow();
    QVERIFY(m_seam);
    m_boxes.clear();
    m_named.clear();
    m_saveAs = m_program.home().filePath(QStringLiteral("nothing.saj"));
    QTest::mouseClick(m_seam->saveButton(), Qt::LeftButton);
    WAIT_COMPARE(m_boxes.size(), 1);
    QVERIFY2(m_boxes.first().startsWith(QStringLiteral("保存失败")), qPrintable(m_boxes.first()));
    QVERIFY(m_named.isEmpty());
    QVERIFY(!QFile::exists(m_saveAs));
}

// A seam the first cabinet's card takes, fixed and saved; the restore of
// that file in the restore dialog shows its progress and takes its
// buttons away until the cards have it back.
void TestSeamWiringE2E::restoreShowsItRunsWithItsActionsOff()
{
    m_seam = openSeamWindow();
    QVERIFY(m_seam);
    SimEngine *sim = m_program.controller()->engine();
    setSeam(0, QStringLiteral("0.95"));
    WAIT_VERIFY(!sim->seamGains(0, 0, 0).isEmpty());
    const quint16 set = quint16(0.95f * 2048);
    for (const SeamGains &gain : sim->seamGains(0, 0, 0))
        QCOMPARE(gain, SeamGains::all(set));
    m_boxes.clear();
    QTest::mouseClick(m_seam->solidButton(), Qt::LeftButton);
    WAIT_VERIFY2_WITH_TIMEOUT(m_boxes.contains(QStringLiteral("固化成功！")), qPrintable(m_boxes.join(QLatin1Char('|'))),
                              30000);
    m_saveAs = m_program.home().filePath(QStringLiteral("seams.saj"));
    QTest::mouseClick(m_seam->saveButton(), Qt::LeftButton);
    WAIT_VERIFY(m_boxes.contains(QStringLiteral("亮暗线调节数据保存成功。")));
    QVERIFY(QFile::exists(m_saveAs));
    QPointer<SeamAdjustMainWidget> seam(m_seam);
    m_seam->close();
    WAIT_VERIFY_WITH_TIMEOUT(!seam || !seam->isVisible(), 30000);
    m_seam = nullptr;

    m_window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    QTest::mouseClick(m_window->toolTabs()->devicePage()->apertureRecoverButton(), Qt::LeftButton);
    SeamAdjustRestoreDialog *restore = nullptr;
    QVERIFY(TestTime::waitUntil(
        [&restore] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<SeamAdjustRestoreDialog *>(top))
                    if (dialog->isVisible())
                        restore = dialog;
            return restore != nullptr;
        },
        10000));
    SeamAdjustRestoreDialog::setFileChooser([this](QWidget *, const QString &, const QString &) { return m_saveAs; });
    QTest::mouseClick(restore->browseButton(), Qt::LeftButton);
    WAIT_VERIFY(restore->restoreButton()->isEnabled());
    m_boxes.clear();
    bool seenBusy = false;
    QTimer watch;
    watch.setInterval(1);
    connect(&watch, &QTimer::timeout, &watch, [&] {
        Dialog_Processing *progress = restore->progressDialog();
        if (progress->isVisible() && progress->textLabel()->text() == QStringLiteral("正在还原亮暗线，请稍候。")
            && !restore->restoreButton()->isEnabled() && !restore->repealButton()->isEnabled()
            && !restore->browseButton()->isEnabled())
            seenBusy = true;
    });
    watch.start();
    QTest::mouseClick(restore->restoreButton(), Qt::LeftButton);
    WAIT_VERIFY_WITH_TIMEOUT(m_boxes.contains(QStringLiteral("还原亮暗线成功.")), 60000);
    watch.stop();
    QVERIFY(seenBusy);
    QVERIFY(!restore->progressDialog()->isVisible());
    QVERIFY(restore->repealButton()->isEnabled());
    // The card's seam is back to 1.0: the restore multiplied it by 1 / 0.95.
    for (const SeamGains &gains : sim->seamGains(0, 0, 0))
        for (quint16 gain : gains.words)
            QVERIFY2(qAbs(int(gain) - 2048) <= 2, qPrintable(gains.text()));
    restore->close();
}

QTEST_MAIN(TestSeamWiringE2E)
#include "test_seamwiring_e2e.moc"
