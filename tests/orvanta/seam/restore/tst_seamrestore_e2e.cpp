/*
 * Follows a restore, its repeal and a refused restore by the frames that reach the simulated
 * engine. initTestCase starts the rig and gives it its cards, the test clicks through the dialog
 * and picks frames out of the log with writesAt, and cleanupTestCase drops the rig. The phases
 * build on each other: the repeal needs the finished restore, and the refused write needs the
 * state the repeal leaves behind.
 */
#include "hardwareinteractbase.h"
#include "restorefixture.h"
#include "serverfixture.h"

#include "dialogprocessing.h"
#include "elidingcontrols.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Restore and repeal of a seam file through the real dialog, at a
// simulated controller with receiving cards on two links, through the real
// DeviceServer.
class tst_SeamRestoreE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void restoreAndRepeal();

private:
    QList<SimFrame> writesAt(quint32 address) const;

    std::unique_ptr<LinkRig> m_rig;
    QTemporaryDir m_dir;
};

void tst_SeamRestoreE2E::initTestCase()
{
    // QSKIP returns from here, so m_rig stays null and the test does not run; the reset in
    // cleanupTestCase does nothing on a null pointer.
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    HardwareInteractBase::setTimeScale(0.01);
    m_rig.reset(new LinkRig(QStringLiteral("127.0.0.3")));
    QVERIFY(m_rig->start(1, 0x6101, 1024));
    // Two cards on port 0 and one on port 1: one for each cabinet the test adds to its screen.
    m_rig->engine()->setReceiverCards(0, 0, 2);
    m_rig->engine()->setReceiverCards(0, 1, 1);
}

void tst_SeamRestoreE2E::cleanupTestCase()
{
    m_rig.reset();
}

QList<SimFrame> tst_SeamRestoreE2E::writesAt(quint32 address) const
{
    QList<SimFrame> found;
    for (const SimFrame &f : m_rig->engine()->frames())
        if (f.op == 1 && f.address == address)
            found << f;
    return found;
}

void tst_SeamRestoreE2E::restoreAndRepeal()
{
    const QString port = m_rig->port();
    RestoreScreen screen;
    DeviceBaseInfo *device = screen.addDevice(port, 0);
    screen.addCabinet(device, 0, 0);
    screen.addCabinet(device, 0, 1);
    screen.addCabinet(device, 1, 0);
    // The screen, this list and the hooks are declared before the dialog, as locals go in reverse
    // order and the dialog must not outlive what it points to.
    QList<ScreenDataInEditZone *> screens{&screen.data};
    RestoreHooks hooks;
    hooks.nextFile = writeSeamFile(m_dir.path(), screen.uid(),
                                   {{port, 0, 0, 1, {{QRect(QPoint(1, 0), QPoint(62, 0)), 1.2f}}},
                                    {port, 0, 1, 0, {{QRect(QPoint(0, 1), QPoint(0, 62)), 0.5f}}}},
                                   QStringLiteral("user.saj"));

    SeamAdjustRestoreDialog dialog;
    dialog.setLinkProxy(m_rig->proxy());
    dialog.setCurrentScreeData(&screens);
    dialog.setScreeTabText({{screen.uid(), QStringLiteral("Screen 1")}});
    dialog.show();
    QTest::mouseClick(dialog.browseButton(), Qt::LeftButton);
    QVERIFY(hooks.messages.isEmpty());
    QVERIFY(dialog.matchFrame()->isHidden());

    SimEngine *sim = m_rig->engine();
    sim->clearLog();
    QTest::mouseClick(dialog.restoreButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(hooks.messages, QStringList{"还原亮暗线成功."}, 20000);
    QList<SimFrame> area = writesAt(0x01000024);
    QCOMPARE(area.size(), 2);
    QCOMPARE(area.at(0).card, quint16(1));
    QCOMPARE(area.at(0).data.size(), 41);
    // The factor 1.2 arrives as 2048 / 1.2 = 1706 with the fraction cut, 0x06aa, low byte first;
    // 0.5 gives 4096, 0x1000.
    QCOMPARE(area.at(0).data.mid(9, 2).toHex(), QByteArray("aa06"));
    QCOMPARE(area.at(1).port, quint8(1));
    QCOMPARE(area.at(1).data.mid(9, 2).toHex(), QByteArray("0010"));
    QList<SimFrame> saves = writesAt(0x01000004);
    QCOMPARE(saves.size(), 2);
    QCOMPARE(sim->memory(1, 0, 1, 0, 0x01000004, 1), QByteArray(1, char(0xA2)));
    QVERIFY(!dialog.progressDialog()->isVisible());
    QCOMPARE(dialog.restoreState(), 0u);

    sim->clearLog();
    QTest::mouseClick(dialog.repealButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(hooks.messages.size(), 2, 20000);
    QCOMPARE(hooks.messages.last(), QStringLiteral("撤销亮暗线成功."));
    area = writesAt(0x01000024);
    QCOMPARE(area.size(), 2);
    // The repeal multiplies where the restore divides: 2048 * 1.2 = 2457, 0x0999, and 2048 * 0.5 =
    // 1024, 0x0400.
    QCOMPARE(area.at(0).data.mid(9, 2).toHex(), QByteArray("9909"));
    QCOMPARE(area.at(1).data.mid(9, 2).toHex(), QByteArray("0004"));
    QCOMPARE(writesAt(0x01000004).size(), 2);
    QCOMPARE(dialog.restoreState(), 1u);

    // A refused restore write: the failure is shown, the state stays.
    sim->clearLog();
    sim->injectFaultAt(0x01000024, 1, SimFault{SimFault::Refuse, 1}, 1);
    QTest::mouseClick(dialog.restoreButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(hooks.messages.size(), 3, 20000);
    QCOMPARE(hooks.messages.last(), QStringLiteral("还原亮暗线失败."));
    // The file holds two records, so a single write shows that the sequence ends at the refusal
    // and does not go on to the second link.
    QCOMPARE(writesAt(0x01000024).size(), 1);
    QCOMPARE(dialog.restoreState(), 1u);
    QVERIFY(!dialog.progressDialog()->isVisible());
}

QTEST_MAIN(tst_SeamRestoreE2E)
#include "tst_seamrestore_e2e.moc"
