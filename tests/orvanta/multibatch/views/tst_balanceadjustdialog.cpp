// The balance dialog: its uploads, steps, Cancel, the failed upload and the
// automatic walk, with the controller's completions delivered by the test
// and the questions answered by script.
#include "../coeffixture.h"
#include "balanceadjustdialog.h"
#include "batchadjustscreen.h"
#include "coefadjuestcmd.h"
#include "fakelinkproxy.h"
#include "hardwareinteractbase.h"
#include "multibatchcontroller.h"
#include "multibatchutils.h"
#include "rgbcoefficientadjustwidget.h"
#include "viewfixture.h"
#include "whitecoefficientadjustwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

namespace {
struct Upload
{
    QString uuid;
    Coefficient set;
    update_type kind;
};

Coefficient plain(const BatchCoefficient &c)
{
    Coefficient out;
    MultiBatchController::convertToCoefficient(c, out);
    return out;
}

BatchCoefficient batchCoefficient(const Coefficient &c)
{
    BatchCoefficient out;
    MultiBatchController::convertToBatchCoefficient(c, out);
    return out;
}

Coefficient start()
{
    Coefficient c;
    c.redR = 1800;
    c.redG = 20;
    c.greenG = 1900;
    c.greenR = 30;
    c.blueB = 1700;
    c.blueR = 10;
    return c;
}

void typeInto(QSpinBox *spin, int value)
{
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(value));
    QTest::keyClick(spin, Qt::Key_Return);
}

const QString Com = QStringLiteral("127.0.0.2:5200");

// The dialog on the real multi-batch controller and correction switch over a
// fake link: the selected batch samples one whole 128 x 128 card, and that
// card's area register holds what the last upload left there. The batch's
// original is the set from before the dialog, so the cards show that set
// again exactly when they hold the identity.
struct CardRig
{
    FakeLinkProxy link;
    EditedScreens screens;
    QList<ScreenDataInEditZone *> list;
    CardKey card;
    QRect cardRect{0, 0, 128, 128};

    explicit CardRig(SingleBatchData *batch)
    {
        link.start();
        DeviceBaseInfo *device = screens.addDevice(1, Com, 0, 4);
        ScreenDataInEditZone *screen = screens.addScreen(QStringLiteral("A"));
        CabinetInfo *cabinet = screens.addCabinet(screen, device, 0, 1, 0, 0);
        list = screens.screens();
        BatchAdjustScreen::instance()->setScreenlist(&list);
        card = SimulatedCardMemory::receiver(Com, 0, 0, 1);
        link.memory().addCard(card);
        CoefAdjuestCmd::instance()->setProxy(&link);
        MultiBatchController::createInstance(&link);
        HardwareInteractBase::setTimeScale(0.001);
        batch->getListAreaInfo() << areaOn(cabinet, cardRect);
        *batch->getOriginalCoef() = *batch->getBalanceAdjustBatchCoef();
        BalanceAdjustDialog::setUploader({});
    }
    ~CardRig()
    {
        MultiBatchController::deleteInstance();
        CoefAdjuestCmd::instance()->setProxy(nullptr);
        BatchAdjustScreen::instance()->setScreenlist(nullptr);
        HardwareInteractBase::setTimeScale(1.0);
    }
    QByteArray held() { return link.memory().bytes(card, CardDecoder::AreaRegister, 41); }
    QByteArray showing(const BatchCoefficient &relative) const { return CoefFixture::areaCommand(cardRect, relative); }
    // Waits for the next completion of a balance upload.
    static bool uploaded(QSignalSpy &spy)
    {
        const int before = spy.count();
        return spy.wait(10000) || spy.count() > before;
    }
};
} // namespace

class TestBalanceAdjustDialog : public QObject
{
    Q_OBJECT

    QList<Upload> m_uploads;
    bool m_refuse = false;
    QStringList m_boxes;
    QList<int> m_answers; // for the three-button question
    int m_withdrawAnswer = 1;
    SingleBatchData *m_batch = nullptr;

    std::function<void()> m_beforeAnswer; // runs as the walk's question is asked

    void complete(bool ok = true)
    {
        emit MultiBatchController::instance()->signal_completeUpdateAdjust(ok, Update_Balance);
    }

    void installFakes()
    {
        BalanceAdjustDialog::setUploader([this](const QString &uuid, const BatchCoefficient &set, update_type kind) {
            m_uploads << Upload{uuid, plain(set), kind};
            return !m_refuse;
        });
        MultiBatchViews::setMessageBoxHook([this](QWidget *, int kind, const QString &title, const QString &text) {
            m_boxes << title + QLatin1Char('/') + text;
            if (kind == MultiBatchViews::ThreeButtonBox) {
                if (m_beforeAnswer)
                    m_beforeAnswer();
                return m_answers.isEmpty() ? 0 : m_answers.takeFirst();
            }
            if (kind == MultiBatchViews::QuestionBox)
                return m_withdrawAnswer;
            return 0;
        });
    }

private slots:
    void initTestCase()
    {
        installFakes();
        BatchAdjustScreen::instance()->setScreenlist(nullptr);
    }
    void cleanupTestCase()
    {
        BalanceAdjustDialog::setUploader({});
        MultiBatchViews::setMessageBoxHook({});
    }
    void init()
    {
        installFakes();
        m_beforeAnswer = nullptr;
        m_uploads.clear();
        m_boxes.clear();
        m_answers.clear();
        m_refuse = false;
        m_withdrawAnswer = 1;
        const QList<QUuid> ids = freshSession(2);
        m_batch = batchOf(ids.at(0));
        const BatchCoefficient s = batchCoefficient(start());
        *m_batch->getBalanceAdjustBatchCoef() = s;
        *m_batch->getBalanceRgbAdjustBatchCoef() = s;
        *m_batch->getBalanceWAdjustBatchCoef() = s;
    }

    void openingUploadsOnceAndWalksTheSteps()
    {
        BalanceAdjustDialog dialog;
        QSignalSpy load(&dialog, &BalanceAdjustDialog::signal_loadBatchItems);
        QSignalSpy closed(&dialog, &BalanceAdjustDialog::signal_closeBalanceAdjustDialog);
        dialog.showNormal();
        QCOMPARE(load.count(), 1);
        QCOMPARE(m_uploads.size(), 1);
        QCOMPARE(m_uploads.at(0).kind, Update_Balance);
        QCOMPARE(m_uploads.at(0).uuid, m_batch->getUUID());
        QCOMPARE(m_uploads.at(0).set, start());
        QVERIFY(dialog.processingWidget()->isVisible());
        complete();
        QVERIFY(!dialog.processingWidget()->isVisible());
        QCOMPARE(dialog.step(), 0);
        QVERIFY(dialog.stepFrame(0)->isVisible() && !dialog.stepFrame(1)->isVisible());
        QVERIFY(!dialog.previousButton()->isVisible());

        // An RGB change is stored and written.
        typeInto(dialog.rgbEditor()->getRedGSpinBox(), 60);
        QCOMPARE(m_uploads.size(), 2);
        QCOMPARE(m_uploads.at(1).set.redG, 60);
        QCOMPARE(plain(*m_batch->getBalanceRgbAdjustBatchCoef()).redG, 60);
        complete();

        QTest::mouseClick(dialog.nextButton(), Qt::LeftButton);
        QCOMPARE(dialog.step(), 1);
        QVERIFY(dialog.stepFrame(1)->isVisible() && dialog.previousButton()->isVisible());
        QCOMPARE(m_uploads.size(), 3); // the white set, equal to the RGB result
        QCOMPARE(m_uploads.at(2).set, plain(*m_batch->getBalanceRgbAdjustBatchCoef()));
        const Coefficient rgb = plain(*m_batch->getBalanceRgbAdjustBatchCoef());
        QCOMPARE(dialog.whiteEditor()->spinBox(0)->value(), rgb.redR + rgb.greenR + rgb.blueR);
        complete();

        QTest::mouseClick(dialog.nextButton(), Qt::LeftButton);
        QCOMPARE(dialog.step(), 2);
        QCOMPARE(dialog.nextButton()->text(), QStringLiteral("确定"));
        QCOMPARE(m_uploads.size(), 4); // after switching correction on
        QCOMPARE(m_uploads.at(3).set, rgb);
        QVERIFY(!dialog.enableBalancedButton()->isEnabled()); // no difference to balance
        complete();

        QTest::mouseClick(dialog.nextButton(), Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(0).toBool(), true);
        QCOMPARE(m_uploads.size(), 4);
    }

    void backToRgbDiscardsWhite()
    {
        BalanceAdjustDialog dialog;
        dialog.showNormal();
        complete();
        QTest::mouseClick(dialog.nextButton(), Qt::LeftButton);
        complete();
        typeInto(dialog.whiteEditor()->spinBox(1), dialog.whiteEditor()->spinBox(1)->value() - 40);
        QCOMPARE(m_uploads.size(), 3);
        complete();
        QVERIFY(plain(*m_batch->getBalanceWAdjustBatchCoef()) != start());
        QTest::mouseClick(dialog.previousButton(), Qt::LeftButton);
        QCOMPARE(dialog.step(), 0);
        QCOMPARE(m_uploads.size(), 4);
        QCOMPARE(m_uploads.last().set, start());
        QCOMPARE(plain(*m_batch->getBalanceWAdjustBatchCoef()), start());
        QCOMPARE(plain(*m_batch->getBalanceChatAdjustBatchCoef()), start());
    }

    // Cancel writes the state from before the dialog and closes after the
    // last outstanding upload.
    void cancelRestoresThenCloses()
    {
        BalanceAdjustDialog dialog;
        QSignalSpy closed(&dialog, &BalanceAdjustDialog::signal_closeBalanceAdjustDialog);
        dialog.showNormal(); // upload 1 outstanding
        Coefficient changed = start();
        changed.redR = 1500;
        *m_batch->getBalanceRgbAdjustBatchCoef() = batchCoefficient(changed);
        QTest::mouseClick(dialog.cancelStepButton(), Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(0).toBool(), false);
        QCOMPARE(m_uploads.size(), 2);
        QCOMPARE(m_uploads.last().set, start());
        QCOMPARE(plain(*m_batch->getBalanceRgbAdjustBatchCoef()), start());
        QCOMPARE(dialog.outstandingUploads(), 2);
        complete();
        QVERIFY(dialog.isVisible());
        complete();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void failedUploadPutsTheSetBack()
    {
        BalanceAdjustDialog dialog;
        dialog.showNormal();
        complete();
        typeInto(dialog.rgbEditor()->getRedGSpinBox(), 90);
        QCOMPARE(plain(*m_batch->getBalanceRgbAdjustBatchCoef()).redG, 90);
        complete(false);
        QCOMPARE(m_boxes, QStringList{QStringLiteral("提示/上传校正系数失败。")});
        QCOMPARE(plain(*m_batch->getBalanceRgbAdjustBatchCoef()), start());
        QCOMPARE(dialog.rgbEditor()->getRedGSpinBox()->value(), start().redG);
        QVERIFY(!dialog.processingWidget()->isVisible());

        // A refused send fails at once, with one message.
        m_boxes.clear();
        m_refuse = true;
        typeInto(dialog.rgbEditor()->getRedGSpinBox(), 95);
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(dialog.outstandingUploads(), 0);
        QCOMPARE(plain(*m_batch->getBalanceRgbAdjustBatchCoef()), start());
    }

    // A restore that the cards do not take after Cancel is told, and the
    // dialog still closes.
    void failedRestoreAfterCancelIsTold()
    {
        BalanceAdjustDialog dialog;
        dialog.showNormal();
        complete();
        typeInto(dialog.rgbEditor()->getRedGSpinBox(), 90);
        complete();
        m_boxes.clear();
        QTest::mouseClick(dialog.cancelStepButton(), Qt::LeftButton);
        QCOMPARE(m_uploads.last().set, start());
        complete(false);
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY2(m_boxes.first().startsWith(QStringLiteral("提示/取消未能把平衡调整前的系数写回接收卡")),
                 qPrintable(m_boxes.first()));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void hsiFallsBackWhenARowDoesNotConvert()
    {
        Coefficient odd = start();
        odd.redR = 0;
        odd.redG = 2047; // a red row that is mostly green
        *m_batch->getBalanceRgbAdjustBatchCoef() = batchCoefficient(odd);
        HsiRow probe;
        QVERIFY(!rgbToHsi(0, odd.redR, odd.redG, odd.redB, probe));
        BalanceAdjustDialog dialog;
        QSignalSpy status(&dialog, &BalanceAdjustDialog::signal_setStatusBarMsg);
        dialog.showNormal();
        complete();
        QTest::mouseClick(dialog.hsiRadioButton(), Qt::LeftButton);
        QVERIFY(dialog.rgbRadioButton()->isChecked());
        QVERIFY(!dialog.hsiRadioButton()->isChecked());
        QVERIFY(dialog.rgbEditor()->isVisible());
        QCOMPARE(status.count(), 1);
        QCOMPARE(status.at(0).at(0).toString(), QStringLiteral("调整模式转换失败。"));
        QCOMPARE(status.at(0).at(1).toBool(), false);
    }

    void referenceCombos()
    {
        BalanceAdjustDialog dialog;
        QSignalSpy refer(&dialog, &BalanceAdjustDialog::signal_curReferBatchName);
        dialog.setBatchItemsNameList({QStringLiteral("B1"), QStringLiteral("B2")});
        QCOMPARE(refer.last().at(0).toString(), QStringLiteral("B1"));
        dialog.batchComboBox()->setCurrentIndex(1);
        QCOMPARE(dialog.whiteBatchComboBox()->currentIndex(), 1);
        QCOMPARE(refer.last().at(0).toString(), QStringLiteral("B2"));
        QVERIFY(!dialog.whiteBatchComboBox()->isEnabled());
    }

    // The walk: scripted Yes, No, Cancel; it advances on completions only.
    void automaticWalk()
    {
        BalanceAdjustDialog dialog;
        dialog.showNormal();
        complete();
        QTest::mouseClick(dialog.nextButton(), Qt::LeftButton);
        complete();
        // The white target asks for more red in white.
        typeInto(dialog.whiteEditor()->spinBox(0), dialog.whiteEditor()->spinBox(0)->value() + 30);
        complete();
        QTest::mouseClick(dialog.nextButton(), Qt::LeftButton);
        complete();
        QVERIFY(dialog.enableBalancedButton()->isEnabled());
        QCOMPARE(dialog.differences().error[0], 30);
        QCOMPARE(dialog.differenceLabel(0)->text(), QStringLiteral("30"));

        m_answers = {2, 1, 0}; // Yes, No, Cancel
        const int before = m_uploads.size();
        QTest::mouseClick(dialog.enableBalancedButton(), Qt::LeftButton);
        QVERIFY(dialog.isWalking());
        QCOMPARE(m_uploads.size(), before + 1); // one step, waiting for its completion
        QVERIFY(!dialog.nextButton()->isEnabled());
        QVERIFY(dialog.cancelStepButton()->isEnabled());
        int questions = 0;
        for (int guard = 0; guard < 20 && dialog.isWalking(); ++guard) {
            complete();
            questions = m_boxes.count(QStringLiteral("提示/屏幕效果是否满意？"));
        }
        QVERIFY(!dialog.isWalking());
        QCOMPARE(questions, 3);
        QVERIFY(dialog.nextButton()->isEnabled());
        // The last change stays, as written.
        QCOMPARE(plain(*m_batch->getBalanceChatAdjustBatchCoef()), m_uploads.last().set);
        QCOMPARE(dialog.outstandingUploads(), 0);
    }

    void cancelStopsTheWalk()
    {
        BalanceAdjustDialog dialog;
        QSignalSpy closed(&dialog, &BalanceAdjustDialog::signal_closeBalanceAdjustDialog);
        dialog.showNormal();
        complete();
        QTest::mouseClick(dialog.nextButton(), Qt::LeftButton);
        complete();
        typeInto(dialog.whiteEditor()->spinBox(2), dialog.whiteEditor()->spinBox(2)->value() + 20);
        complete();
        QTest::mouseClick(dialog.nextButton(), Qt::LeftButton);
        complete();
        QTest::mouseClick(dialog.enableBalancedButton(), Qt::LeftButton);
        QVERIFY(dialog.isWalking());
        QTest::mouseClick(dialog.cancelStepButton(), Qt::LeftButton);
        QVERIFY(!dialog.isWalking());
        QCOMPARE(closed.count(), 1);
        complete();
        complete();
        QVERIFY(m_boxes.filter(QStringLiteral("satisfactory")).isEmpty());
        QVERIFY(!dialog.isVisible());
    }
    // On the cards: whatever runs when the user cancels, Cancel leaves them
    // showing the set from before the dialog, and the panel's own set agrees.

    // Cancel while the walk's last, unjudged step is still being written:
    // the controller writes one set at a time, so the restore goes after it.
    void cancelDuringTheWalksWriteRestoresTheCards()
    {
        CardRig rig(m_batch);
        BalanceAdjustDialog dialog;
        QSignalSpy done(MultiBatchController::instance(), &MultiBatchController::signal_completeUpdateAdjust);
        QSignalSpy closed(&dialog, &BalanceAdjustDialog::signal_closeBalanceAdjustDialog);
        dialog.showNormal();
        QVERIFY(CardRig::uploaded(done));
        QTest::mouseClick(dialog.nextButton(), Qt::LeftButton);
        QVERIFY(CardRig::uploaded(done));
        // One more red in white: the walk takes one step and then finds the
        // red column balanced.
        typeInto(dialog.whiteEditor()->spinBox(0), dialog.whiteEditor()->spinBox(0)->value() + 1);
        QVERIFY(CardRig::uploaded(done));
        QTest::mouseClick(dialog.nextButton(), Qt::LeftButton);
        QVERIFY(CardRig::uploaded(done));
        QCOMPARE(dialog.differences().error[0], 1);
        QVERIFY(dialog.enableBalancedButton()->isEnabled());

        // "Yes" to the one judged step; the write that follows it is held.
        m_answers = {2};
        m_beforeAnswer = [&rig] { rig.link.holdWhen(FakeLinkProxy::addressIs(CardDecoder::AreaRegister), 1); };
        QTest::mouseClick(dialog.enableBalancedButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(rig.link.heldCount(), 1, 10000);
        QVERIFY(dialog.isWalking());
        QVERIFY(dialog.cancelStepButton()->isEnabled());
        QVERIFY(!dialog.processingWidget()->isVisible());
        QTest::mouseClick(dialog.cancelStepButton(), Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(0).toBool(), false);

        rig.link.releaseHeld();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 10000);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(rig.held(), rig.showing(CoefFixture::identity()));
        QCOMPARE(dialog.outstandingUploads(), 0);
        QVERIFY2(m_boxes.filter(QStringLiteral("上传校正系数失败")).isEmpty(), qPrintable(m_boxes.join(QLatin1Char(';'))));
    }

    // Cancel at the balance step before the cards have reported the
    // correction switch: the switch's late report writes nothing.
    void lateCorrectionSwitchAfterCancelWritesNothing()
    {
        CardRig rig(m_batch);
        BalanceAdjustDialog dialog;
        QSignalSpy done(MultiBatchController::instance(), &MultiBatchController::signal_completeUpdateAdjust);
        QSignalSpy switched(CoefAdjuestCmd::instance(), &CoefAdjuestCmd::signal_notifyCorrectionSwitchResult);
        dialog.showNormal();
        QVERIFY(CardRig::uploaded(done));
        typeInto(dialog.rgbEditor()->getRedGSpinBox(), start().redG + 40);
        QVERIFY(CardRig::uploaded(done));
        QTest::mouseClick(dialog.nextButton(), Qt::LeftButton);
        QVERIFY(CardRig::uploaded(done));
        rig.link.holdWhen(FakeLinkProxy::addressIs(CardDecoder::CorrectionSwitch), 1);
        QTest::mouseClick(dialog.nextButton(), Qt::LeftButton);
        QCOMPARE(dialog.step(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(rig.link.heldCount(), 1, 10000);

        QTest::mouseClick(dialog.cancelStepButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 10000);
        QCOMPARE(rig.held(), rig.showing(CoefFixture::identity()));

        const int writes = rig.link.requestCount();
        rig.link.releaseHeld();
        QVERIFY(switched.wait(10000));
        QTRY_COMPARE_WITH_TIMEOUT(dialog.outstandingUploads(), 0, 10000);
        QCOMPARE(rig.held(), rig.showing(CoefFixture::identity()));
        QCOMPARE(rig.link.requestCount(), writes);
        QVERIFY(!dialog.processingWidget()->isVisible());
    }

    // Escape and the window manager's close are the dialog's Cancel.
    void escapeAndCloseRestoreTheCards_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("close") << false;
    }
    void escapeAndCloseRestoreTheCards()
    {
        QFETCH(bool, escape);
        CardRig rig(m_batch);
        BalanceAdjustDialog dialog;
        QSignalSpy done(MultiBatchController::instance(), &MultiBatchController::signal_completeUpdateAdjust);
        QSignalSpy closed(&dialog, &BalanceAdjustDialog::signal_closeBalanceAdjustDialog);
        dialog.showNormal();
        QVERIFY(CardRig::uploaded(done));
        QTest::mouseClick(dialog.nextButton(), Qt::LeftButton);
        QVERIFY(CardRig::uploaded(done));
        typeInto(dialog.whiteEditor()->spinBox(1), dialog.whiteEditor()->spinBox(1)->value() - 40);
        QVERIFY(CardRig::uploaded(done));
        QVERIFY(rig.held() != rig.showing(CoefFixture::identity()));

        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(0).toBool(), false);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 10000);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.outstandingUploads(), 0);
        QCOMPARE(rig.held(), rig.showing(CoefFixture::identity()));
        QCOMPARE(plain(*m_batch->getBalanceRgbAdjustBatchCoef()), start());
    }

    // The busy overlay stays up until its owner takes it down.
    void overlayIgnoresEscapeAndClose()
    {
        BalanceAdjustDialog dialog;
        dialog.showNormal(); // an upload outstanding, the overlay up
        QVERIFY(dialog.processingWidget()->isVisible());
        QTest::keyClick(dialog.processingWidget(), Qt::Key_Escape);
        QVERIFY(dialog.processingWidget()->isVisible());
        QVERIFY(!dialog.processingWidget()->close());
        QVERIFY(dialog.processingWidget()->isVisible());
        complete();
        QVERIFY(!dialog.processingWidget()->isVisible());
        QVERIFY(dialog.isVisible());
    }
};

QTEST_MAIN(TestBalanceAdjustDialog)
#include "tst_balanceadjustdialog.moc"
