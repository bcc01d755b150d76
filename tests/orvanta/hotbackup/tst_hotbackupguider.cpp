// The guide before the graphical editor.
#include "elidingcontrols.h"
#include "hotbackup/hotbackupguiderwidget.h"

#include <QLabel>
#include <QMovie>
#include <QSet>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

// Clicks through the six pages of the guide by next button, arrows and page buttons, and checks
// which controls show on the first, middle and last page. Closing by button reports the state of
// the check box through signal_hotBackUpGuiderVisible, while Escape closes without a report. Each
// test makes its own widget and shows it first, because isVisible is false for children of a
// hidden window.
class TestHotBackupGuider : public QObject
{
    Q_OBJECT
private slots:
    void nextReachesTheLastPage()
    {
        HotBackUpGuiderWidget guide;
        guide.show();
        QVERIFY(!guide.previousArrow()->isVisible());
        QCOMPARE(guide.titleLabel()->text(), QStringLiteral("添加设备"));
        // Five steps lead from page 0 to page 5, the last one, where the ways forward disappear.
        for (int i = 0; i < 5; ++i) {
            // Every page can be left for the editor.
            QVERIFY(guide.closeButton()->isVisible());
            QVERIFY(guide.nextStepButton()->isVisible());
            QTest::mouseClick(guide.nextStepButton(), Qt::LeftButton);
        }
        QCOMPARE(guide.currentPage(), 5);
        QVERIFY(guide.closeButton()->isVisible());
        QVERIFY(!guide.nextArrow()->isVisible());
        QVERIFY(!guide.nextStepButton()->isVisible());
        QCOMPARE(guide.titleLabel()->text(), QStringLiteral("切换主从设备状态"));
    }

    // Each page plays its own animation: a moving picture, not an empty area.
    void everyPageShowsItsAnimation()
    {
        HotBackUpGuiderWidget guide;
        guide.show();
        QSet<QString> files;
        for (int page = 0; page < 6; ++page) {
            QTest::mouseClick(guide.pageButtons().at(page), Qt::LeftButton);
            QMovie *movie = nullptr;
            // The animation is found through whichever label holds a movie; labels without one
            // leave the earlier find in place.
            for (QLabel *label : guide.findChildren<QLabel *>())
                movie = label->movie() ? label->movie() : movie;
            QVERIFY(movie);
            QVERIFY2(movie->isValid(), qPrintable(movie->fileName()));
            // QMovie returns 0 when the format cannot tell its number of frames, so such a file
            // fails here too.
            QVERIFY2(movie->frameCount() > 1, qPrintable(movie->fileName()));
            QCOMPARE(movie->state(), QMovie::Running);
            const QImage frame = movie->currentImage();
            QVERIFY(frame.width() >= 600 && frame.height() >= 300);
            // More than a flat fill.
            QSet<QRgb> colours;
            // Looking at each seventh pixel in both directions is enough: a frame of 600 by 300
            // still gives 86 times 43, or 3698, samples.
            for (int y = 0; y < frame.height(); y += 7)
                for (int x = 0; x < frame.width(); x += 7)
                    colours.insert(frame.pixel(x, y));
            QVERIFY(colours.size() > 4);
            files.insert(movie->fileName());
        }
        // The set drops repeated names, so six entries mean that no two pages share a file.
        QCOMPARE(files.size(), 6);
    }

    void pageButtonsJump()
    {
        HotBackUpGuiderWidget guide;
        guide.show();
        QTest::mouseClick(guide.pageButtons().at(5), Qt::LeftButton);
        QVERIFY(guide.closeButton()->isVisible());
        QTest::mouseClick(guide.pageButtons().at(2), Qt::LeftButton);
        QCOMPARE(guide.currentPage(), 2);
        QVERIFY(guide.closeButton()->isVisible());
        QVERIFY(guide.nextStepButton()->isVisible());
        QVERIFY(guide.nextArrow()->isVisible());
        // Two steps back from page 2 end at page 0, where the previous arrow goes away.
        QTest::mouseClick(guide.previousArrow(), Qt::LeftButton);
        QTest::mouseClick(guide.previousArrow(), Qt::LeftButton);
        QCOMPARE(guide.currentPage(), 0);
        QVERIFY(!guide.previousArrow()->isVisible());
    }

    void closeReportsTheCheckBox_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::newRow("show again") << false;
        QTest::newRow("do not show again") << true;
    }

    void closeReportsTheCheckBox()
    {
        QFETCH(bool, checked);
        HotBackUpGuiderWidget guide;
        QSignalSpy answered(&guide, &HotBackUpGuiderWidget::signal_hotBackUpGuiderVisible);
        guide.show();
        guide.tipCheck()->setChecked(checked);
        QTest::mouseClick(guide.closeButton(), Qt::LeftButton);
        QCOMPARE(answered.count(), 1);
        // The signal carries the check box as it is, so true means that the guide is not to be
        // shown again.
        QCOMPARE(answered.at(0).at(0).toBool(), checked);
        QVERIFY(!guide.isVisible());
    }

    void escapeReportsNothing()
    {
        HotBackUpGuiderWidget guide;
        QSignalSpy answered(&guide, &HotBackUpGuiderWidget::signal_hotBackUpGuiderVisible);
        guide.show();
        QTest::keyClick(&guide, Qt::Key_Escape);
        QVERIFY(!guide.isVisible());
        // Without a report, the receiver has no answer to store.
        QCOMPARE(answered.count(), 0);
    }
};

QTEST_MAIN(TestHotBackupGuider)
#include "tst_hotbackupguider.moc"
