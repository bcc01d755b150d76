/*
 * Checks the previewer as the link between the seam model and the output window, then the dialog
 * that asks for rows and columns. Signals emitted by the model, or caused by changing its zones,
 * are counted with spies on the previewer, and the window's marks and numbers show what arrived
 * there. Spies have to exist before the step that emits. The dialog tests need no model and feed
 * simulated keys and clicks to a dialog of their own.
 */
#include "previewfixture.h"

#include "seam/preview/splitecabinetframe.h"

#include "inputcontrols.h"
#include "elidingcontrols.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// Where the output window goes, how it is shown, and which of the model's
// notifications reach it; the zone split dialog.
class TestSeamPreviewer : public QObject
{
    Q_OBJECT

private slots:
    // Both types travel as signal arguments. They are registered before any spy is made, so that
    // the spies can store them as variants and value<>() can read them back.
    void initTestCase()
    {
        qRegisterMetaType<SeamAdjustDataInLine::SeamType>();
        qRegisterMetaType<AdjustRectZone *>();
    }

    // First row: the window starts at the cabinets' origin less the device's point, 100 - 100 = 0,
    // and the fraction of 164.7 is dropped, so the width is 64 + 64 = 128. With an unknown device
    // nothing is subtracted and the rectangle stays at (100, 40). In the third row both cabinets
    // share the greatest X, and the first one's 64 wins over 80. Without cabinets a 128 x 128
    // square at the origin is used.
    void windowRectangle_data()
    {
        QTest::addColumn<QList<QRectF>>("cabinets");
        QTest::addColumn<bool>("deviceKnown");
        QTest::addColumn<QRect>("expected");
        QTest::addColumn<QPoint>("origin");
        QTest::newRow("fractional right-most cabinet")
            << QList<QRectF>{{100, 0, 64, 64}, {164.7, 0, 64, 64}} << true << QRect(0, 0, 128, 64) << QPoint(100, 0);
        QTest::newRow("device not among the positions")
            << QList<QRectF>{{100, 40, 64, 64}, {164, 40, 64, 64}} << false << QRect(100, 40, 128, 64)
            << QPoint(100, 40);
        QTest::newRow("same greatest X: the earlier width")
            << QList<QRectF>{{100, 0, 64, 32}, {100, 32, 80, 32}} << true << QRect(0, 0, 64, 64) << QPoint(100, 0);
        QTest::newRow("no cabinets") << QList<QRectF>{} << true << QRect(0, 0, 128, 128) << QPoint(0, 0);
    }

    void windowRectangle()
    {
        QFETCH(QList<QRectF>, cabinets);
        QFETCH(bool, deviceKnown);
        QFETCH(QRect, expected);
        QFETCH(QPoint, origin);
        PreviewScreen screen;
        for (const QRectF &r : cabinets)
            screen.addCabinet(r.x(), r.y(), uint(r.width()), uint(r.height()));
        // The placed devices are new objects, not the ones given to the cabinets, so a match rests
        // on their contents. COM9 differs from the cabinets' COM1 and is not found.
        if (deviceKnown)
            screen.build({{PreviewScreen::device(), QPoint(100, 0)}});
        else
            screen.build({{PreviewScreen::device(QStringLiteral("COM9")), QPoint(100, 0)}});
        QCOMPARE(*screen.previewer->getAdjustWidgetPositionAndSize(), expected);
        QCOMPARE(screen.previewer->GetDVIOffset(), origin);
        QCOMPARE(screen.window()->pos(), expected.topLeft());
        QCOMPARE(screen.window()->size(), expected.size());
        QCOMPARE(screen.window()->sizeHint(), expected.size());
        // Compares the whole set of flags at once, so adding or losing a single one fails here.
        QCOMPARE(int(screen.window()->windowFlags()), 0x4081B);
    }

    // The cabinet at (130, 20) on a device at (100, 0) gives the offset (30, 20). The first
    // argument of show() is whether the window is visible, the second whether it goes beyond the
    // primary screen, which adds that screen's available width to X.
    void showingAndReplacing()
    {
        PreviewScreen screen;
        screen.addCabinet(130, 20, 64, 64);
        screen.build({{PreviewScreen::device(), QPoint(100, 0)}});
        const int w = SeamDataPreviewer::primaryAvailableWidth();
        // With a width of 0 the extended and the plain position would be the same and the checks
        // below would prove nothing.
        QVERIFY(w > 0);
        screen.previewer->show(true, true);
        QVERIFY(screen.window()->isVisible());
        QCOMPARE(screen.window()->pos(), QPoint(w + 30, 20));
        QCOMPARE(screen.window()->size(), QSize(64, 64));
        QVERIFY(screen.previewer->getBExtendScreen());
        screen.previewer->moveSeamScreenWidget();
        // On the extended screen, re-placing puts the window at that screen's corner and drops the
        // offset of (30, 20); in plain mode, at the end of this test, the offset is kept.
        QCOMPARE(screen.window()->pos(), QPoint(w, 0));
        QVERIFY(screen.window()->isVisible());
        screen.previewer->show(true, false);
        QCOMPARE(screen.window()->pos(), QPoint(30, 20));
        screen.previewer->show(false, false);
        QVERIFY(!screen.window()->isVisible());
        QVERIFY(!screen.previewer->getBShow());
        // Re-placing brings a hidden window back as well.
        screen.previewer->moveSeamScreenWidget();
        QVERIFY(screen.window()->isVisible());
        QCOMPARE(screen.window()->pos(), QPoint(30, 20));
    }

    void highModeStopsDataChanges()
    {
        PreviewScreen screen;
        screen.addCabinet(0, 0, 64, 64);
        screen.build();
        const QList<AdjustRectZone *> zones = screen.setZones({QRect(0, 0, 64, 64)});
        QSignalSpy spy(screen.previewer.get(), &SeamDataPreviewer::signal_adjustDataChanged);
        emit screen.model->signal_adjustDataChanged(screen.model.get(), zones.first());
        QCOMPARE(spy.count(), 1);
        // The previewer passes the signal on with itself as the sender in place of the model.
        QCOMPARE(spy.first().first().value<QObject *>(), screen.previewer.get());
        screen.previewer->setBIsHighMode(true);
        emit screen.model->signal_adjustDataChanged(screen.model.get(), zones.first());
        // Still one: high mode has held back the second change.
        QCOMPARE(spy.count(), 1);
        // Another sender never passes.
        screen.previewer->setBIsHighMode(false);
        screen.previewer->slot_adjustDataChanged(this, zones.first());
        QCOMPARE(spy.count(), 1);
    }

    // Follows the counts of both spies next to the window's marks: a target gets through only
    // while zone updates are on. The zones overlap, which doesn't matter here, as marks are
    // counted per target.
    void zoneUpdatesGateTargeting()
    {
        PreviewScreen screen;
        screen.addCabinet(0, 0, 64, 64);
        screen.build();
        const QList<AdjustRectZone *> zones = screen.setZones({QRect(0, 0, 64, 64), QRect(0, 0, 32, 32)});
        QSignalSpy set(screen.previewer.get(), &SeamDataPreviewer::signal_seamSetTarget);
        QSignalSpy cancel(screen.previewer.get(), &SeamDataPreviewer::signal_seamCancelTarget);
        zones.first()->setTargetSeam(SeamAdjustDataInLine::TopBorder);
        QCOMPARE(set.count(), 0);
        QVERIFY(screen.window()->targetMarks().empty());

        // Switching on re-announces every zone with targets.
        screen.previewer->setEnableRectZoneUpdated(true);
        // One of the two zones has a target, so there is one signal.
        QCOMPARE(set.count(), 1);
        QCOMPARE(set.first().at(1).value<AdjustRectZone *>(), zones.first());
        // The re-announcement carries LeftBorder although the zone's target is TopBorder.
        // Receivers have to ask the zone for its targets and can't rely on this argument.
        QCOMPARE(set.first().at(2).value<SeamAdjustDataInLine::SeamType>(), SeamAdjustDataInLine::LeftBorder);
        QCOMPARE(screen.window()->targetMarks().size(), size_t(1));

        zones.last()->setTargetSeam(SeamAdjustDataInLine::LeftBorder);
        QCOMPARE(set.count(), 2);
        QCOMPARE(set.last().at(0).value<QObject *>(), screen.previewer.get());
        QCOMPARE(screen.window()->targetMarks().size(), size_t(2));
        zones.last()->cancelTargetSeam(SeamAdjustDataInLine::LeftBorder);
        QCOMPARE(cancel.count(), 1);
        QCOMPARE(screen.window()->targetMarks().size(), size_t(1));

        // Another sender is not passed on.
        screen.previewer->slot_seamSetTarget(this, zones.last(), SeamAdjustDataInLine::LeftBorder, 0, 0);
        QCOMPARE(set.count(), 2);

        // In high mode targeting still follows.
        screen.previewer->setBIsHighMode(true);
        zones.last()->setTargetSeam(SeamAdjustDataInLine::RightBorder);
        // High mode holds back data changes only, so the count goes from 2 to 3.
        QCOMPARE(set.count(), 3);

        // Switching off clears every mark.
        screen.previewer->setEnableRectZoneUpdated(false);
        // The zones keep their targets, as nothing has cancelled them; only the window's marks go.
        QVERIFY(screen.window()->targetMarks().empty());
    }

    // The cancel starts in the model and must empty the window's list by way of the previewer.
    // With a model present the resets return true, the counterpart of the next test.
    void cancelAllAndResetReachTheWindow()
    {
        PreviewScreen screen;
        screen.addCabinet(0, 0, 64, 64);
        screen.build();
        const QList<AdjustRectZone *> zones = screen.setZones({QRect(0, 0, 64, 64)});
        screen.previewer->setEnableRectZoneUpdated(true);
        zones.first()->setTargetSeam(SeamAdjustDataInLine::TopBorder);
        QCOMPARE(screen.window()->targetMarks().size(), size_t(1));
        screen.model->clearSelectedLineData(true);
        QVERIFY(screen.window()->targetMarks().empty());
        QVERIFY(screen.previewer->resetAllSeamData());
        QVERIFY(screen.previewer->resetAllRectZoneData());
    }

    // A previewer without a model must still be usable: the resets return false, and the rectangle
    // falls back to the one used when there are no cabinets.
    void resetsNeedAModel()
    {
        SeamDataPreviewer previewer(nullptr);
        QVERIFY(!previewer.resetAllSelectedRectZone());
        QVERIFY(!previewer.resetAllSeamData());
        QVERIFY(!previewer.resetAllRectZoneData());
        QCOMPARE(*previewer.getAdjustWidgetPositionAndSize(), QRect(0, 0, 128, 128));
    }

    void zonesAddedAndRemovedFromTheModel()
    {
        PreviewScreen screen;
        screen.addCabinet(0, 0, 128, 128);
        screen.build();
        QSignalSpy removed(screen.previewer.get(), &SeamDataPreviewer::signal_rectZoneRemoved);
        QSignalSpy added(screen.previewer.get(), &SeamDataPreviewer::signal_RectZoneAdded);
        const QList<AdjustRectZone *> zones = screen.setZones({QRect(0, 0, 64, 64)});
        QCOMPARE(added.count(), 1);
        // Here the sender is the model itself, unlike the target and data signals, which name the
        // previewer.
        QCOMPARE(added.first().first().value<QObject *>(), screen.model.get());
        emit screen.model->signal_rectZoneRemoved(screen.model.get(), zones.first());
        QCOMPARE(removed.count(), 1);
        // Once disconnected, the same signal from the model leaves the count at 1.
        screen.previewer->disDataModelConnect();
        emit screen.model->signal_rectZoneRemoved(screen.model.get(), zones.first());
        QCOMPARE(removed.count(), 1);
    }

    void zoneNumbersFollowTheSwitch()
    {
        PreviewScreen screen;
        screen.addCabinet(0, 0, 128, 128);
        screen.build();
        screen.setZones({QRect(0, 0, 64, 64), QRect(64, 0, 64, 64)});
        screen.previewer->setEnableShowRectZoneNumber(true);
        QCOMPARE(screen.window()->zoneNumbers().size(), size_t(2));
        QVERIFY(screen.window()->zoneNumbers().front().isShow);
        // The cabinet is at the origin, so the zone's place in it is also its place in the window.
        QCOMPARE(screen.window()->zoneNumbers().back().rect, QRectF(64, 0, 64, 64));
        screen.previewer->setEnableShowRectZoneNumber(false);
        // Switching off keeps the entries in the list and only clears their flag, so front() is
        // still valid.
        QVERIFY(!screen.window()->zoneNumbers().front().isShow);
    }

    void splitDialogDefaultsAndRange()
    {
        SpliteCabinetFrame dialog;
        QCOMPARE(dialog.getRowCount(), 2);
        QCOMPARE(dialog.getColCount(), 2);
        QCOMPARE(dialog.size(), QSize(400, 200));
        QCOMPARE(dialog.objectName(), QStringLiteral("SpliteCabinetFrame"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // More key presses than the range allows: from 2, fourteen steps reach 16 and the other
        // six do nothing. Below, one step down reaches 1 and four do nothing.
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(dialog.rowSpinBox(), Qt::Key_Up);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(dialog.colSpinBox(), Qt::Key_Down);
        QCOMPARE(dialog.getRowCount(), 16);
        QCOMPARE(dialog.getColCount(), 1);
    }

    // The expected results are QDialog's codes, 1 for accepted and 0 for rejected.
    void splitDialogKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("Return accepts") << int(Qt::Key_Return) << 1;
        QTest::newRow("Enter accepts") << int(Qt::Key_Enter) << 1;
        QTest::newRow("Escape rejects") << int(Qt::Key_Escape) << 0;
    }

    void splitDialogKeys()
    {
        QFETCH(int, key);
        QFETCH(int, result);
        SpliteCabinetFrame dialog;
        // exec() blocks in its own event loop, so the keys are queued beforehand and get delivered
        // once that loop runs. Queued after it, they would never be sent and the test would hang.
        QTimer::singleShot(0, &dialog, [&dialog, key] {
            QTest::keyClick(dialog.rowSpinBox(), Qt::Key_Up);
            QTest::keyClick(&dialog, Qt::Key(key));
        });
        QCOMPARE(dialog.exec(), result);
        // The Up key has made 3 of the default 2, and it stays 3 after Escape too. Rejecting
        // doesn't restore the counts, so a caller has to look at the result of exec() first.
        QCOMPARE(dialog.getRowCount(), 3);
    }

    void splitDialogButtons()
    {
        SpliteCabinetFrame dialog;
        QCOMPARE(dialog.okPushButton()->objectName(), QStringLiteral("ActivedPushButton"));
        QCOMPARE(dialog.cancelPushButton()->objectName(), QStringLiteral("NoActivedPushButton"));
        // A single shot fires once, so each exec() gets its own. The same dialog is run twice,
        // cancelled and then accepted, to show that the second result doesn't stick at the first.
        QTimer::singleShot(0, &dialog, [&dialog] { QTest::mouseClick(dialog.cancelPushButton(), Qt::LeftButton); });
        QCOMPARE(dialog.exec(), 0);
        QTimer::singleShot(0, &dialog, [&dialog] { QTest::mouseClick(dialog.okPushButton(), Qt::LeftButton); });
        QCOMPARE(dialog.exec(), 1);
    }
};

// QtTest runs initTestCase() ahead of the tests, so the types are registered for all of them.
QTEST_MAIN(TestSeamPreviewer)
#include "tst_seampreviewer.moc"
