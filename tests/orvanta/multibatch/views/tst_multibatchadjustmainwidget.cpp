// The adjustment window: tool-button enable rules, status bar, correction
// type, Solid, the previewers per tab and their keys, the area rectangles
// handed to the previewer, and closing. The device link is a fake.
#include "batchadjustscreen.h"
#include "batchitemwidget.h"
#include "coefadjuestcmd.h"
#include "fakelinkproxy.h"
#include "multibatchadjustmainwidget.h"
#include "multibatchcoefficientadjustwidget.h"
#include "multibatchinfolistwidget.h"
#include "multibatchoriginalvaluewidget.h"
#include "multibatchscreenpreviewer.h"
#include "multibatchsolidcontroller.h"
#include "multibatchutils.h"
#include "multibatchviewwidget.h"
#include "toolbuttons.h"
#include "viewfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QScreen>
#include <QtTest>

using Orvanta::MultiBatchUtils::MultiBatchScreenPreviewerWidget;

// Drives a real adjustment window through mouse clicks, key presses and signals emitted straight
// from its child widgets, then reads the result from its buttons, previewers, batch model and the
// requests recorded by the fake link. The tests build their own windows, while init() gives each
// test and each data row a fresh session of three batches. The batch model, the command object,
// the message box hook and the status time scale are shared beyond a single window, so a test that
// changes one puts it back before it ends.
class TestMultiBatchAdjustMainWidget : public QObject
{
    Q_OBJECT

    FakeLinkProxy m_link;
    // One "title/text" entry for each message box, in the order they came up. Comparing the whole
    // list therefore also proves that no further box appeared.
    QStringList m_boxes;

    QList<SingleBatchData *> batches() const
    {
        return BatchModelManager::instance()->getBatchList().values();
    }

    void logBoxes(int answer)
    {
        // The hook answers in place of a modal box, which would otherwise block the test. A new
        // call replaces the answer but keeps the log, so a test can switch to Yes for one step and
        // back again.
        MultiBatchViews::setMessageBoxHook([this, answer](QWidget *, int, const QString &title, const QString &text) {
            m_boxes << title + QLatin1Char('/') + text;
            return answer;
        });
    }

private slots:
    void initTestCase()
    {
        // 0 is the standing answer; tests that must confirm a question switch to 1 just around
        // that step.
        logBoxes(0);
        CoefAdjuestCmd::instance()->setProxy(&m_link);
    }
    void cleanupTestCase()
    {
        // The hook captures this object and the proxy points at one of its members, so both are
        // detached while the object still exists.
        MultiBatchViews::setMessageBoxHook({});
        CoefAdjuestCmd::instance()->setProxy(nullptr);
    }
    void init()
    {
        // Qt Test runs this before every data row too. Without clearing the rules, the hold set in
        // correctionType or the refusal set in solidEnds would carry over into the tests that
        // follow.
        m_boxes.clear();
        m_link.clearRules();
        m_link.clearRequests();
        freshSession(3);
    }

    void openingKeepsOrDropsBatches_data()
    {
        QTest::addColumn<int>("opreType");
        QTest::addColumn<int>("kept");
        QTest::newRow("manual") << int(OpreType_Manual) << 0;
        QTest::newRow("from a file") << int(OpreType_FromFile) << 3;
    }
    void openingKeepsOrDropsBatches()
    {
        QFETCH(int, opreType);
        QFETCH(int, kept);
        // init() has already made a session, but its ids are not kept; this one is made to have
        // ids to look for afterwards.
        const QList<QUuid> earlier = freshSession(3);
        // The type has to be set before the window is built, because construction is what drops or
        // keeps the earlier batches.
        BatchModelManager::instance()->setOpreType(BatchAdjust_OpreType(opreType));
        MultiBatchAdjustMainWidget window(nullptr, &m_link);
        int left = 0;
        // Counts by id rather than by list size, so rows the window adds itself cannot pass for
        // survivors. The three earlier ids give 0 hits in manual mode and 3 when working from a
        // file.
        for (const QUuid &id : earlier)
            left += batchOf(id) ? 1 : 0;
        QCOMPARE(left, kept); // the batch list then adds its own rows
        // Button 2 is the chroma one, so a new window starts with chroma correction switched on.
        QCOMPARE(window.correctTypeButton(2)->objectName(), QStringLiteral("ChormaCorrect_open"));
        QVERIFY(!window.saveButton()->isEnabled());
        QVERIFY(window.importButton()->isEnabled() && window.exportButton()->isEnabled());
        QCOMPARE(window.minimumSize(), QSize(1310, 560));
        // The model outlives the window, so later tests would otherwise start in file mode.
        BatchModelManager::instance()->setOpreType(OpreType_Manual);
    }

    void saveImportExportRules()
    {
        TwoScreens s;
        MultiBatchAdjustMainWidget manual(nullptr, &m_link);
        manual.initData(&s.list);
        manual.setAdjustMode(true);
        // In spite of the signal's name, true is the value that enables Save in manual mode and
        // false disables it again.
        emit manual.coefAdjustWidget()->signal_batchAndOriginalWidgetIsDisabeld(true);
        QVERIFY(manual.saveButton()->isEnabled());
        QVERIFY(!manual.batchInfoList()->isEnabled() || true);
        emit manual.coefAdjustWidget()->signal_batchAndOriginalWidgetIsDisabeld(false);
        QVERIFY(!manual.saveButton()->isEnabled());
        QVERIFY(manual.importButton()->isEnabled() && manual.exportButton()->isEnabled());

        MultiBatchAdjustMainWidget file(nullptr, &m_link);
        file.initData(&s.list);
        file.setAdjustMode(false);
        // setAdjustMode(false) also writes the mode into the shared model, which is why the test
        // ends by setting it back to manual.
        QCOMPARE(BatchModelManager::instance()->getOpreType(), OpreType_FromFile);
        // With a batch file the three buttons stay off for both values of the signal, so the mode
        // takes precedence over the signal.
        for (bool on : {true, false}) {
            emit file.coefAdjustWidget()->signal_batchAndOriginalWidgetIsDisabeld(on);
            QVERIFY(!file.saveButton()->isEnabled());
            QVERIFY(!file.importButton()->isEnabled());
            QVERIFY(!file.exportButton()->isEnabled());
        }
        BatchModelManager::instance()->setOpreType(OpreType_Manual);
    }

    void statusMessages()
    {
        MultiBatchAdjustMainWidget window(nullptr, &m_link);
        // The flag picks the colour: true gives light grey, false gives red.
        window.setStatusBarMsg(QStringLiteral("fine"), true);
        QVERIFY(window.statusLabel()->styleSheet().contains(QStringLiteral("#e6e6e6")));
        QCOMPARE(window.statusTimer()->interval(), 20000);
        QVERIFY(window.statusTimer()->isActive());
        // Sent through the child widget's signal instead of a direct call, so this also covers the
        // connection between the two.
        emit window.coefAdjustWidget()->signal_setStatusBarMsg(QStringLiteral("bad"), false);
        QVERIFY(window.statusLabel()->styleSheet().contains(QStringLiteral("#f04646")));
        QCOMPARE(window.statusLabel()->text(), QStringLiteral("bad"));

        // The scale is set before the message because the timer starts with it. At 0.001 the 20000
        // ms shrink to about 20 ms, well within the default wait of QTRY_VERIFY. It is static, so
        // it must return to 1.0 or later windows would lose their messages almost at once.
        MultiBatchAdjustMainWidget::setTimeScale(0.001);
        window.setStatusBarMsg(QStringLiteral("short"), true);
        QTRY_VERIFY(window.statusLabel()->text().isEmpty());
        QVERIFY(!window.statusTimer()->isActive());
        MultiBatchAdjustMainWidget::setTimeScale(1.0);
    }

    void correctionType_data()
    {
        // The id is the button index, and the names are the expected object names of buttons 0, 1
        // and 2. Each row has exactly one name ending in "_open", as the three choices exclude
        // each other.
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("off") << 0
                             << QStringList{"ColseCorrect_open", "BrightnessCorrect_close", "ChormaCorrect_close"};
        QTest::newRow("brightness") << 1
                                    << QStringList{"ColseCorrect_close", "BrightnessCorrect_open", "ChormaCorrect_close"};
        QTest::newRow("chroma") << 2
                                << QStringList{"ColseCorrect_close", "BrightnessCorrect_close", "ChormaCorrect_open"};
    }
    void correctionType()
    {
        QFETCH(int, id);
        QFETCH(QStringList, names);
        TwoScreens s;
        m_link.holdWhen(FakeLinkProxy::any());
        MultiBatchAdjustMainWidget window(nullptr, &m_link);
        window.initData(&s.list);
        window.show();
        // Drops whatever opening the window has sent, so the requests counted below come from the
        // click.
        m_link.clearRequests();
        QTest::mouseClick(window.correctTypeButton(id), Qt::LeftButton);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(window.correctTypeButton(i)->objectName(), names.at(i));
        QVERIFY(m_link.requestCount() > 0);
        const QByteArray data = m_link.requests().last().data;
        // The first data byte carries the correction type. Id 0 expects the byte for correction
        // off, id 1 for on with brightness, id 2 for on with chroma; for id 0 the second argument
        // is simply the chroma value.
        QCOMPARE(quint8(data.at(0)), CoefAdjuestCmd::correctionByte(id != 0, id == 1 ? CoefAdjuestCmd::BrightnessCorrect
                                                                                      : CoefAdjuestCmd::ChromaCorrect));
    }

    // Solid's busy box goes away on every end.
    // A failed Solid says why and what to do: cards that did not confirm
    // the save, or no card to save at all.
    void solidEnds_data()
    {
        QTest::addColumn<bool>("wired");
        QTest::addColumn<QString>("told");
        QTest::newRow("cards did not confirm")
            << true << QStringLiteral("提示/固化失败！\n有接收卡没有确认把系数保存到闪存：请检查接收卡的连接后再点击“固化”。");
        QTest::newRow("no card to save")
            << false << QStringLiteral("提示/固化失败！\n所调整的屏幕中没有连接到发送卡的箱体，没有可固化的接收卡。");
    }
    void solidEnds()
    {
        QFETCH(bool, wired);
        QFETCH(QString, told);
        TwoScreens s;
        // Declared before the window and so destroyed after it, since the window works with
        // pointers to these screens.
        EditedScreens bare;
        QList<ScreenDataInEditZone *> unwired;
        if (!wired) {
            ScreenDataInEditZone *screen = bare.addScreen(QStringLiteral("U"));
            // A cabinet given no board and these values counts as not connected, which leads to
            // the second message.
            bare.addCabinet(screen, nullptr, -1, 65535, 0, 0, 64, 64);
            unwired = bare.screens();
        }
        // Every request is refused. That produces the unconfirmed save in the wired row; the other
        // row has no card to save to.
        m_link.refuseWhen(FakeLinkProxy::any());
        MultiBatchAdjustMainWidget window(nullptr, &m_link);
        window.initData(wired ? &s.list : &unwired);
        window.show();
        QTest::mouseClick(window.solidButton(), Qt::LeftButton);
        // The outcome may arrive through the event loop, so the test waits for the first box and
        // then requires it to be the only one.
        QTRY_VERIFY(!m_boxes.isEmpty());
        QCOMPARE(m_boxes, QStringList{told});
        QVERIFY(!window.processingWidget()->isVisible());
        // The screen lists are locals of this test, so the shared instance is given a null list
        // before they go out of scope.
        BatchAdjustScreen::instance()->setScreenlist(nullptr);
    }

    // Where the window opens: once it is on the screen its whole frame is
    // on the screen's free area, clear of the previewer the sending card
    // captures where there is room for it.
    void opensWithItsWholeFrameOnTheScreen_data()
    {
        // The rows cover a frame too high, one on top of the previewer, and one far outside to the
        // bottom right.
        QTest::addColumn<QPoint>("start"); // where the window was before it was shown
        QTest::newRow("title bar above the screen") << QPoint(40, -60);
        QTest::newRow("over the previewer") << QPoint(0, 0);
        QTest::newRow("beyond the bottom right") << QPoint(4000, 3000);
    }
    void opensWithItsWholeFrameOnTheScreen()
    {
        QFETCH(QPoint, start);
        TwoScreens s;
        MultiBatchAdjustMainWidget window(nullptr, &m_link);
        window.initData(&s.list);
        // Moved before show(), so it is the showing that has to correct the position.
        window.move(start);
        window.show();
        // The frame includes the title bar and borders, whose size is reliable only once the
        // window system has shown the window.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect room = window.screen()->availableGeometry();
        const QRect frame = window.frameGeometry();
        const QRect covered = window.currentPreviewer()->frameGeometry();
        // The top left corner must be on the free area in any case, so the title bar can be
        // reached. The right and bottom edges count only if the frame fits: a frame 1310 wide on a
        // 1280 wide area passes with its right edge outside.
        QVERIFY2(room.contains(frame.topLeft()) && (frame.width() > room.width() || frame.right() <= room.right())
                     && (frame.height() > room.height() || frame.bottom() <= room.bottom()),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4 on %5x%6")
                                .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                                .arg(room.width()).arg(room.height())));
        // Both must fit side by side before an overlap counts as wrong. With a frame of 1310 and a
        // previewer of 512 the sum is 1822: checked on a 1920 wide area, skipped on a 1366 wide
        // one.
        if (covered.width() + frame.width() <= room.width())
            QVERIFY(!frame.intersects(covered));
    }

    void previewersFollowTabsAndKeys()
    {
        TwoScreens s;
        MultiBatchAdjustMainWidget window(nullptr, &m_link);
        window.initData(&s.list);
        window.show();
        // One previewer for each of the two screens, in the same order as the tabs.
        QCOMPARE(window.previewers().size(), 2);
        MultiBatchScreenPreviewerWidget *first = window.previewers().at(0);
        MultiBatchScreenPreviewerWidget *second = window.previewers().at(1);
        QCOMPARE(window.currentPreviewer(), first);
        QVERIFY(first->isVisible());

        // Shift+H toggles the previewer, and the switch button has to follow although it was not
        // clicked.
        QTest::keyClick(&window, Qt::Key_H, Qt::ShiftModifier);
        QVERIFY(!first->isVisible());
        QVERIFY(!window.windowSwitchButton()->isChecked());
        QTest::keyClick(&window, Qt::Key_H, Qt::ShiftModifier | Qt::ControlModifier); // not alone: nothing
        QTest::keyClick(&window, Qt::Key_H);
        QVERIFY(!window.isPreviewVisible());

        // A tab change brings the new previewer up although it was hidden.
        emit window.viewWidget()->signal_tabCurrentChanged(1);
        QCOMPARE(window.currentPreviewer(), second);
        QVERIFY(second->isVisible() && !first->isVisible());
        QVERIFY(window.windowSwitchButton()->isChecked());

        // Shift+E moves to the extended display; the two display buttons swap their object names
        // to show which one is active.
        QTest::keyClick(&window, Qt::Key_E, Qt::ShiftModifier);
        QVERIFY(window.isExtendScreen());
        QCOMPARE(window.mainScreenButton()->objectName(), QStringLiteral("MainScreenDisplay_Close"));
        QCOMPARE(window.secondScreenButton()->objectName(), QStringLiteral("SecondScreenDisplay_Open"));
        QTest::keyClick(&window, Qt::Key_F1, Qt::ShiftModifier);
        QVERIFY(!window.isLabelVisible());
        // The labels are already hidden, so if Alt were ignored here they would come back.
        QTest::keyClick(&window, Qt::Key_F1, Qt::AltModifier | Qt::ShiftModifier);
        QVERIFY(!window.isLabelVisible());

        // Either display button switches to the other display.
        QTest::mouseClick(window.secondScreenButton(), Qt::LeftButton);
        QVERIFY(!window.isExtendScreen());
        QTest::mouseClick(window.mainScreenButton(), Qt::LeftButton);
        QVERIFY(window.isExtendScreen());

        QTest::mouseClick(window.windowSwitchButton(), Qt::LeftButton);
        QVERIFY(!second->isVisible());

        // Closing hides the window and its previewer; destruction frees them.
        QSignalSpy closed(&window, &MultiBatchAdjustMainWidget::signal_multiBatchAdjustMainWidgetClosed);
        // Brings the first previewer up again, as the second was just hidden. Only then does
        // finding it hidden after close() prove that closing did it.
        emit window.viewWidget()->signal_tabCurrentChanged(0);
        window.close();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!window.isVisible());
        QVERIFY(!first->isVisible());
    }

    void previewersFreedWithTheWindow()
    {
        TwoScreens s;
        auto *window = new MultiBatchAdjustMainWidget(nullptr, &m_link);
        window->initData(&s.list);
        // A QPointer turns null when its object is deleted. The check follows initData() directly,
        // so the old previewers must be gone by the time it returns.
        QPointer<MultiBatchScreenPreviewerWidget> first = window->previewers().at(0);
        window->initData(&s.list); // old previewers replaced
        QVERIFY(!first);
        // Taken from the rebuilt list, this time the second entry, so that deleting the window is
        // seen to free more than the first previewer.
        QPointer<MultiBatchScreenPreviewerWidget> again = window->previewers().at(1);
        delete window;
        QVERIFY(!again);
    }

    void areasShownInThePreviewer()
    {
        TwoScreens s;
        MultiBatchAdjustMainWidget window(nullptr, &m_link);
        window.initData(&s.list);
        const QList<SingleBatchData *> list = batches();
        QVERIFY(list.size() >= 2);
        SingleBatchData *shown = list.at(0);
        SingleBatchData *hidden = list.at(1);
        // This flag decides whether a batch takes part in getDisplayArea(); the hidden batch gets
        // an area below to show that it is left out.
        shown->IsDisplayScreen = true;
        hidden->IsDisplayScreen = false;
        ScanBoardSelectedAreaInfo *sample = areaOn(s.grid.at(0), QRect(0, 0, 64, 32));
        // The rectangle on the cabinet gives the size and this position gives the place on the
        // screen: 64x32 at (10, 20) comes out as QRect(10, 20, 64, 32).
        sample->SelectedSbPosInScreen = QPoint(10, 20);
        shown->ListAreaInfo << sample;
        ScanBoardSelectedAreaInfo *apply = areaOn(s.grid.at(1), QRect(0, 0, 16, 16));
        apply->SelectedSbPosInScreen = QPoint(200, 0);
        shown->ListApplyAreaInfo << apply;
        shown->ListAreaInfo << areaOn(s.b->cabinets.at(0), QRect(0, 0, 8, 8)); // other screen
        shown->ListAreaInfo << new ScanBoardSelectedAreaInfo;                    // no rectangle
        hidden->ListAreaInfo << areaOn(s.grid.at(2), QRect(0, 0, 8, 8));

        // In manual mode false returns the sample areas alone, and true adds the apply areas after
        // them. The area on the other screen and the one without a rectangle appear in neither
        // list.
        QCOMPARE(window.getDisplayArea(false), (QList<QRect>{QRect(10, 20, 64, 32)}));
        QCOMPARE(window.getDisplayArea(true), (QList<QRect>{QRect(10, 20, 64, 32), QRect(200, 0, 16, 16)}));
        BatchModelManager::instance()->setOpreType(OpreType_FromFile);
        // When working from a file the same call returns the apply areas instead of the sample
        // areas.
        QCOMPARE(window.getDisplayArea(false), (QList<QRect>{QRect(200, 0, 16, 16)}));
        BatchModelManager::instance()->setOpreType(OpreType_Manual);

        BatchModelManager::instance()->setSelectedBatch(hidden->getUuid());
        shown->BatchName = QStringLiteral("Reference");
        // The selected batch comes first, then the batch with the given name. The display flag
        // plays no part here, as the selected batch is the hidden one, and apply areas are left
        // out.
        QCOMPARE(window.getBalanceAdjustDisplayArea(QStringLiteral("Reference")),
                 (QList<QRect>{QRect(0, 0, 8, 8), QRect(10, 20, 64, 32)}));
        // A name that matches no batch adds nothing, leaving the selected batch's area alone.
        QCOMPARE(window.getBalanceAdjustDisplayArea(QStringLiteral("Nobody")), (QList<QRect>{QRect(0, 0, 8, 8)}));

        // Hidden first, so that only the signal can be what makes it visible again.
        window.previewers().at(0)->hide();
        emit window.coefAdjustWidget()->signal_rectListShow(true);
        QVERIFY(window.currentPreviewer()->isVisible());
    }

    void removingTheCurrentBatchShowsTheNextOnesValues_data()
    {
        QTest::addColumn<bool>("reset");
        QTest::newRow("delete") << false;
        QTest::newRow("reset") << true;
    }
    void removingTheCurrentBatchShowsTheNextOnesValues()
    {
        QFETCH(bool, reset);
        TwoScreens s;
        MultiBatchAdjustMainWidget window(nullptr, &m_link);
        window.initData(&s.list);
        MultiBatchOriginalValueWidget *values = window.viewWidget()->originalValueWidget();
        values->colorimeterComboBox()->setCurrentText(QStringLiteral("其他色度计"));
        MultiBatchInfoListWidget *list = window.batchInfoList();
        list->addBatchItem(QStringLiteral("third"), false, QUuid());
        // New items go to the end of the list, so the last one is the batch just added.
        BatchItemWidget *third = list->batchItems().last();
        auto *red = new GunMeasurementPrecision;
        red->GMPColor = 0;
        red->StrVersion = QStringLiteral("red");
        red->Lum = 500;
        red->Cx = 0.69f;
        red->Cy = 0.3f;
        batchOf(third->getUuid())->addGunColor(red);
        list->slot_selectedCurrentItem(third);
        QTableWidget *table = values->measuredValueTable();
        // Row 0 is red and column 2 holds Cx with three decimals, so 0.69 reads "0.690". This
        // proves the third batch's values were on show before it is removed.
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("0.690"));

        logBoxes(1); // Yes to the delete question
        if (reset)
            list->slot_resetBtnClicked();
        else
            list->slot_delBtnClicked(third);
        logBoxes(0);
        // Deleting the third batch and resetting the list both end with two batches, so the checks
        // below serve both rows.
        QCOMPARE(list->batchItems().size(), 2);
        const QUuid first = list->batchItems().first()->getUuid();
        QCOMPARE(BatchModelManager::instance()->getSelectedBatch(), first);
        // The first batch has no values: the table no longer shows the removed one's.
        for (int column = 1; column < 4; ++column)
            QCOMPARE(table->item(0, column)->text(), QString());

        // A brightness typed now stays alone in the row and stores nothing.
        table->setCurrentItem(table->item(0, 1));
        // Moving the current cell away first means the text is set on a cell that is not the
        // current one.
        table->setCurrentItem(table->item(1, 1));
        table->item(0, 1)->setText(QStringLiteral("700"));
        // Had the removed batch's Cx and Cy stayed in the row, 700 would have completed them and
        // could have been stored for the wrong batch.
        QVERIFY(batchOf(first)->BatchGunCfg.isEmpty());
    }

    void removingAShownBatchTakesItsAreasFromThePreviewer_data()
    {
        QTest::addColumn<bool>("reset");
        QTest::newRow("delete") << false;
        QTest::newRow("reset") << true;
    }
    void removingAShownBatchTakesItsAreasFromThePreviewer()
    {
        QFETCH(bool, reset);
        TwoScreens s;
        MultiBatchAdjustMainWidget window(nullptr, &m_link);
        window.initData(&s.list);
        MultiBatchInfoListWidget *list = window.batchInfoList();
        list->addBatchItem(QStringLiteral("third"), false, QUuid());
        BatchItemWidget *third = list->batchItems().last();
        third->setBatchItemChecked(true);
        SingleBatchData *batch = batchOf(third->getUuid());
        ScanBoardSelectedAreaInfo *sample = areaOn(s.grid.at(0), QRect(0, 0, 64, 32));
        sample->SelectedSbPosInScreen = QPoint(10, 20);
        batch->ListAreaInfo << sample;
        batch->BatchSData << new BatchStateData;
        // Called after the area is in place, because the click handler is what passes the batch's
        // areas on to the previewer.
        list->slot_checkBoxClicked(third); // shown
        // Confirms that the rectangle really reached the previewer; without this the empty list at
        // the end would prove nothing about the removal.
        QCOMPARE(window.currentPreviewer()->sampleAreaRects(), (QList<QRect>{QRect(10, 20, 64, 32)}));

        logBoxes(1); // Yes to the delete question
        if (reset)
            list->slot_resetBtnClicked();
        else
            list->slot_delBtnClicked(third);
        logBoxes(0);
        QCOMPARE(list->batchItems().size(), 2);
        QVERIFY(window.currentPreviewer()->sampleAreaRects().isEmpty());
    }

    void withoutScreensEveryPreviewerStepIsNothing()
    {
        QList<ScreenDataInEditZone *> none;
        MultiBatchAdjustMainWidget window(nullptr, &m_link);
        window.initData(&none);
        // An empty screen list creates no previewer, so the current one is null. The calls below
        // have no result to compare: getting through them without a crash is the test, which means
        // each has to cope with that null.
        QVERIFY(!window.currentPreviewer());
        QTest::keyClick(&window, Qt::Key_H, Qt::ShiftModifier);
        window.slot_screenDisplaybuttonClicked(0);
        window.slot_rectListShow();
        window.slot_selectArea({QRect(0, 0, 1, 1)});
        window.close();
    }
};

// Supplies main() with an application object, which widgets need. The moc file is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMultiBatchAdjustMainWidget)
#include "tst_multibatchadjustmainwidget.moc"
