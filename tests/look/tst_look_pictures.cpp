// The drawn pictures a user reads, in the language CTest names: in the
// exported screen picture no cabinet label lies on a chain mark, and on the
// error-rate page no chart line lies on a cabinet's number.
#include "orvantatestpaths.h"
#include "cabinetlib/cabinetselectionframe.h"
#include "cabinetlib/createprojectform.h"
#include "export/dialogchooser.h"
#include "export/exportimage.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"

#include "assembledprogram.h"
#include "lookrun.h"
#include "messageboxanswer.h"
#include "picturemarks.h"
#include "testfont.h"
#include "userdriving.h"

#include "errorratecheck.h"
#include "monitormodelbuilder.h"
#include "monitorsensorbuilder.h"
#include "monitorview.h"
#include "screencanvasview.h"
#include "specialisedcabinetitems.h"

#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "kvtabwidget.h"
#include "orvantadefines.h"

#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QDir>
#include <QGraphicsView>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString boxText(const QRect &r)
{
    return PictureMarks::boxText(r);
}

// Scans the area pixel by pixel and returns the smallest rectangle round those the test function
// accepts. If nothing matches, or the area is empty, the box stays null and the count is 0, so
// callers can tell "not drawn" from a real place.
QRect colourBox(const QImage &image, const QRect &area, bool (*wanted)(const QColor &), int *count = nullptr)
{
    QRect box;
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (wanted(image.pixelColor(x, y))) {
                box |= QRect(x, y, 1, 1);
                ++n;
            }
        }
    }
    if (count)
        *count = n;
    return box;
}

} // namespace

// Both checks work on pixels, not on widget state: they produce a picture, work out where each
// cabinet lies in it and look at the colours there. The export check drives the assembled program
// through its dialogs, while the error-rate check builds its own store and view and leaves
// m_program alone.
class TestLookPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void exportedLabelsBesideTheMarks_data();
    void exportedLabelsBesideTheMarks();
    void errorRateChartBelowTheNumber();

private:
    // Declared before m_program and so destroyed after it: the folder outlives the program that
    // uses it as its home.
    QTemporaryDir m_home;
    AssembledProgram m_program;
};

void TestLookPictures::initTestCase()
{
    TESTFONT_INSTALL();
    QVERIFY(m_home.isValid());
    ProgramStart::useHome(m_home);
    QVERIFY(ProgramStart::configureLanguage(lookLanguageName()));
    const QString program = m_home.filePath(QStringLiteral("program"));
    // QFile::copy creates no folders, so the target must exist before the loop below.
    QVERIFY(QDir().mkpath(program + QStringLiteral("/Lang")));
    QStringList files{QStringLiteral("Orvanta_en.qm"), QStringLiteral("Orvanta_zh_CN.qm")};
    // QFile::copy refuses to overwrite, so a language already in the list must not be added again:
    // its second copy would fail the QVERIFY.
    if (lookTranslated() && !files.contains(QStringLiteral("Orvanta_%1.qm").arg(lookLanguage())))
        files << QStringLiteral("Orvanta_%1.qm").arg(lookLanguage());
    for (const QString &file : qAsConst(files))
        QVERIFY(QFile::copy(QString(ORVANTA_BIN_DIR + QStringLiteral("/Lang/")) + file, program + QStringLiteral("/Lang/") + file));
    QVERIFY(AssembledProgram::useProgramWithOneModel(program));
    QVERIFY(m_program.start());
    QVERIFY(m_program.window());
}

void TestLookPictures::cleanupTestCase()
{
    DialogChooser::setFolderHook({});
    m_program.stopTurningDownQuestions();
}

void TestLookPictures::exportedLabelsBesideTheMarks_data()
{
    QTest::addColumn<bool>("front");
    QTest::newRow("front view") << true;
    QTest::newRow("back view") << false;
}

// Four 128 x 128 cabinets in a row, wired by the wizard on one output, and
// exported from the project page: each cabinet's five label lines and its
// chain mark are apart in the picture written.
void TestLookPictures::exportedLabelsBesideTheMarks()
{
    QFETCH(bool, front);
    MainWindow *window = m_program.window();
    // The function runs once for each data row in the same process. The counter keeps project
    // names and output folders apart (Pictures1 and out1, then Pictures2 and out2), so the second
    // row cannot pick up the first row's picture.
    static int run = 0;
    ++run;
    bool created = false;
    // Set up before the click on the new button, because the form is modal and is handled while
    // that click is still in progress. The flag records only that the form appeared; a project
    // that was not created shows up later as a missing picture.
    UserDriving::whenModal<CreateProjectForm>(this, [&](CreateProjectForm *form) {
        created = true;
        if (!form->isSmartMode())
            QTest::mouseClick(form->modeButton(), Qt::LeftButton);
        form->nameEdit()->setText(QStringLiteral("Pictures%1").arg(run));
        form->pathEdit()->setText(m_home.path());
        form->modelBox()->setCurrentText(QStringLiteral("M4355"));
        form->autoLineBox()->setChecked(true);
        form->loadWidthBox()->setValue(1920);
        form->loadHeightBox()->setValue(1080);
        form->sizeFrame()->columnBox()->setValue(4);
        form->sizeFrame()->rowBox()->setValue(1);
        QTest::mouseClick(form->acceptButton(), Qt::LeftButton);
        // A form that did not accept the values is still open here. Rejecting it ends the modal
        // dialog, so the test goes on to fail instead of hanging.
        if (form->isVisible())
            form->reject();
    });
    // The last run's project was never saved: not kept.
    MessageBoxAnswer answer;
    if (window->projectArea()->hasUnsavedEdits())
        answer.answerNext(MessageBoxAnswer::Action::Ok);
    window->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    QTest::mouseClick(window->toolTabs()->projectPage()->newButton(), Qt::LeftButton);
    QVERIFY(created);

    const QString folder = m_home.filePath(QStringLiteral("out%1").arg(run));
    QVERIFY(QDir().mkpath(folder));
    // Stands in for the folder dialog when the browse button is clicked. It is cleared straight
    // after the export click, before the next QVERIFY can leave the function, so it does not reach
    // a later test.
    DialogChooser::setFolderHook([folder](QWidget *, const QString &) { return folder; });
    bool exported = false;
    UserDriving::whenModal<ExportImage>(this, [&](ExportImage *dialog) {
        exported = true;
        QTest::mouseClick(front ? dialog->frontViewButton() : dialog->backViewButton(), Qt::LeftButton);
        QTest::mouseClick(dialog->browseButton(), Qt::LeftButton);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        if (dialog->isVisible())
            dialog->reject();
    });
    QTest::mouseClick(window->toolTabs()->projectPage()->exportButton(), Qt::LeftButton);
    DialogChooser::setFolderHook({});
    QVERIFY(exported);

    // The screen is 512 x 128: a picture 1100 wide (at least) and 128 + 540
    // high with one legend row; the cabinets sit 40 in from the corner, the
    // back view mirrored across the picture.
    const QDir written(QDir(folder).filePath(QStringLiteral("ScreenExport")));
    QImage picture;
    for (const QString &file : written.entryList({QStringLiteral("*.png")}, QDir::Files)) {
        const QImage image(written.filePath(file));
        // The picture is chosen by size, not by file name. Without a match it stays null, and the
        // failure message lists what the folder holds.
        if (image.size() == QSize(1100, 668))
            picture = image;
    }
    QVERIFY2(!picture.isNull(), qPrintable(written.entryList().join(QLatin1Char('|'))));

    QStringList problems;
    for (int i = 0; i < 4; ++i) {
        // Left edges for i = 0 to 3: 40, 168, 296, 424 in the front view; 891, 763, 635, 507 in
        // the back view, where the first cabinet is rightmost.
        const int x = front ? 40 + 128 * i : (1100 - 1) - 40 - (40 + 128 * i) - 128;
        problems << PictureMarks::labelProblems(picture, QRect(x, 40, 128, 128), 40);
    }
    if (!problems.isEmpty())
        picture.save(m_home.filePath(QStringLiteral("failed%1.png").arg(run)));
    LOOK_VERIFY(problems);
}

// The error-rate page after a check of two readings below the threshold, as
// the monitoring view shows it: each cabinet's chart and dashed threshold
// line stay clear of the cabinet's number.
void TestLookPictures::errorRateChartBelowTheNumber()
{
    using namespace MonitorModelBuilder;
    // Qt needs the type registered before it can carry the enum in a queued signal.
    qRegisterMetaType<enum_socket_cmd_Type>();
    MonitorStoreController store;
    const QString screen = QStringLiteral("S1");
    QList<CabinetInScreenModelData *> cabinets = grid(4, 1, 128, 128);
    for (CabinetInScreenModelData *record : qAsConst(cabinets)) {
        record->setStrComName(QStringLiteral("127.0.0.3:5200"));
        ErrorRateModelData counts;
        counts.setFirstErrorCount(0);
        counts.setSecondErrorCount(0);
        counts.setIsValid(true);
        record->getMonitorDataModel()->scannerMonitorData()->setErrorRateModelData(&counts);
    }
    addScreen(&store, screen, cabinets);
    ScreenMonitorConfig *config = MonitorSensorBuilder::addScreenConfig(&store, screen);
    config->setThresholdErrorRate(25);
    config->setIsCollectErrorRate(true);
    // Two readings, matching the first and second counts set above; both are 0 and so under the
    // threshold of 25.
    store.getAppointRefreshModel()->setCheckErrorRateNum(2);

    MonitorView view(&store);
    view.errorRatePage()->initData();
    view.setCurrentMonitorType(MonitorErrorRate);
    view.resize(1600, 900);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(!view.errorRatePage()->canvasViews().isEmpty());
    QGraphicsView *canvas = view.errorRatePage()->canvasViews().first()->view();
    QTRY_VERIFY(canvas->isVisible());
    // Grabbing the viewport, not the whole view, gives the image the same origin as mapFromScene,
    // so the rectangles below index it directly. This holds for a device pixel ratio of 1.
    const QImage shown = canvas->viewport()->grab().toImage();

    QStringList problems;
    int items = 0;
    for (QGraphicsItem *each : canvas->scene()->items()) {
        auto *item = dynamic_cast<ErrorRateCabinetItem *>(each);
        if (!item)
            continue;
        ++items;
        const QRect place = canvas->mapFromScene(item->sceneBoundingRect()).boundingRect();
        // The number is drawn in the border's grey, inside the outline in the
        // top left corner.
        const QRect corner(place.topLeft() + QPoint(6, 6), QSize(place.width() / 2, place.height() / 3));
        // Each channel must lie between 60 and 108. The search keeps to the corner, half the
        // cabinet's width and a third of its height, so that the grey outline and grey further
        // down do not stretch the box.
        const QRect number = colourBox(shown, corner, [](const QColor &c) {
            return std::abs(c.red() - 84) < 25 && std::abs(c.green() - 84) < 25 && std::abs(c.blue() - 84) < 25;
        });
        const auto white = [](const QColor &c) { return c.red() > 215 && c.green() > 215 && c.blue() > 215; };
        int chart = 0;
        // The inset of 4 keeps the cabinet's edge out of the count.
        colourBox(shown, place.adjusted(4, 4, -4, -4), white, &chart);
        int over = 0;
        // Grown by one pixel on each side, so a line that only touches the number counts too. A
        // null box grows into a few pixels at the image's corner, which is why isNull is tested
        // before this count is used.
        colourBox(shown, number.adjusted(-1, -1, 1, 1), white, &over);
        if (number.isNull())
            problems << QStringLiteral("cabinet at %1 shows no number").arg(boxText(place));
        else if (over > 0)
            problems << QStringLiteral("cabinet at %1: %2 chart pixels on its number at %3")
                            .arg(boxText(place))
                            .arg(over)
                            .arg(boxText(number));
        // Without this, a page that drew no chart at all would pass the overlap check.
        if (chart == 0)
            problems << QStringLiteral("cabinet at %1 shows no chart").arg(boxText(place));
    }
    // Guards against an empty pass: with no cabinet items found, the loop would report no
    // problems.
    QCOMPARE(items, 4);
    if (!problems.isEmpty())
        shown.save(m_home.filePath(QStringLiteral("errorrate.png")));
    LOOK_VERIFY(problems);
}

QTEST_MAIN(TestLookPictures)
#include "tst_look_pictures.moc"
