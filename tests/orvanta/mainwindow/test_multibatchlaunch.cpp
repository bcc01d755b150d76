// The multi-batch adjustment as the real main window runs it: the device
// page's button opens the entry dialog over the window; entering hides the
// window while the adjustment window shows; closing that window takes the
// cards out of correction and shows the main window again once that has
// reported, with a message when the restore failed. The link holds the
// requests; the test delivers the cards' answers.
#include "editor/screeneditorarea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowcolourtools.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "multibatch/batchmodelmanager.h"
#include "multibatch/coefadjuestcmd.h"
#include "multibatch/correctionpreprocessingaccessor.h"
#include "multibatch/views/multibatchadjustdialog.h"
#include "multibatch/views/multibatchadjustmainwidget.h"
#include "multibatch/views/multibatchviewsupport.h"

#include "editedscreens.h"
#include "fakelinkproxy.h"
#include "kvtabwidget.h"
#include "tablewidgetex.h"
#include "toolbuttons.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using BoolMap = QMap<QString, bool>;

class TestMultiBatchLaunch : public QObject
{
    Q_OBJECT

    FakeLinkProxy m_link;
    QStringList m_boxes;

private slots:
    void initTestCase()
    {
        m_link.holdWhen(FakeLinkProxy::any());
        CoefAdjuestCmd::instance()->setProxy(&m_link);
        MultiBatchViews::setMessageBoxHook([this](QWidget *, int, const QString &title, const QString &text) {
            m_boxes << title + QLatin1Char('/') + text;
            return 0;
        });
    }
    void cleanupTestCase()
    {
        MultiBatchViews::setMessageBoxHook({});
        CoefAdjuestCmd::instance()->setProxy(nullptr);
    }

    void opensFromDeviceTabAndHidesWhileAdjusting_data()
    {
        QTest::addColumn<bool>("restored");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("restored") << true << QStringList();
        QTest::newRow("restore failed") << false << QStringList{QStringLiteral("恢复失败！")};
    }
    void opensFromDeviceTabAndHidesWhileAdjusting()
    {
        QFETCH(bool, restored);
        QFETCH(QStringList, told);
        m_boxes.clear();
        EditedScreens hardware;
        DeviceBaseInfo *device = hardware.addDevice(0x6101, QStringLiteral("COM1"), 0, 4);
        device->setDevOnlineState(1);
        ScreenDataInEditZone *hall = hardware.addScreen(QStringLiteral("Hall"));
        hardware.addCabinet(hall, device, 0, 0, 0, 0);
        hardware.addCabinet(hall, device, 0, 1, 128, 0);
        QList<ScreenDataInEditZone *> screens = hardware.screens();

        MainWindow window(nullptr);
        ScreenEditorArea editor(window.screenTabWidget());
        MainWindowColourTools tools(
            &window, &editor, [device] { return QList<DeviceBaseInfo *>{device}; }, [&screens] { return &screens; });
        QStringList informed;
        tools.setInformer([&informed](const QString &, const QString &text, const QString &) { informed << text; });
        QList<MultiBatchAdjustDialog *> runs;
        tools.setDialogRunner([&runs, &screens, this](QDialog *dialog) {
            auto *entry = qobject_cast<MultiBatchAdjustDialog *>(dialog);
            runs << entry;
            if (!entry)
                return;
            // The test's link instead of the process-wide one; shown
            // without a nested loop.
            entry->setLinkProxy(&m_link);
            entry->initData(&screens);
            entry->show();
        });
        window.setColourToolsArea(&tools);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        DeviceToolWidget *page = window.toolTabs()->devicePage();
        window.menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
        page->setMultiBatchAdjustBtnEnable(true);
        QVERIFY(page->multiBatchButton()->isVisible());
        QTest::mouseClick(page->multiBatchButton(), Qt::LeftButton);
        QCOMPARE(runs.size(), 1);
        MultiBatchAdjustDialog *entry = runs.first();
        QVERIFY(entry);
        QCOMPARE(entry->parentWidget(), &window);
        QVERIFY(entry->isVisible());
        QVERIFY(window.isVisible());
        QVERIFY(!tools.multiBatchWindow());

        // Entering: the cards report, the adjustment window takes the
        // window's place.
        QTest::mouseClick(entry->okButton(), Qt::LeftButton);
        QVERIFY(entry->accessor()->isRunning());
        emit entry->accessor()->signal_enterCorrectionPreprocessing(BoolMap{{QStringLiteral("Hall"), true}});
        MultiBatchAdjustMainWidget *adjustment = tools.multiBatchWindow();
        QVERIFY(adjustment);
        QVERIFY(adjustment->isVisible());
        QVERIFY(!window.isVisible());
        QVERIFY(!entry->isVisible());
        QCOMPARE(BatchModelManager::instance()->getOpreType(), OpreType_Manual);

        // Closing: the window stays hidden until the cards have left
        // correction, then comes back.
        QSignalSpy exited(entry, &MultiBatchAdjustDialog::signal_exitCorrectionProcessing);
        adjustment->close();
        QVERIFY(!adjustment->isVisible());
        QVERIFY(!window.isVisible());
        emit entry->accessor()->signal_exitCorrectionProcessing(BoolMap{{QStringLiteral("Hall"), restored}});
        QCOMPARE(exited.count(), 1);
        QVERIFY(window.isVisible());
        QCOMPARE(informed, told);
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join(QLatin1Char(';'))));

        // A second run uses the same entry dialog.
        QTest::mouseClick(page->multiBatchButton(), Qt::LeftButton);
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs.at(1), entry);
        entry->hide();
        window.setColourToolsArea(nullptr);
    }
};

QTEST_MAIN(TestMultiBatchLaunch)
#include "test_multibatchlaunch.moc"
