// The view pane's tabs and the overview preview.

#include "orvantatestpaths.h"
#include "panerig.h"

#include "browseviewpipwidget.h"
#include "browseviewpreviewwidget.h"
#include "browseviewwidget.h"
#include "pixitem.h"

#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using namespace Tovel;
using namespace PaneRig;

namespace {
// A 1920 x 1080 device whose model number chooses the row of the overview table. Type 0 stands for
// a model without a second picture. The parameter set is a child of owner, so the Device has to
// outlive any use of its selection.
struct Device
{
    QObject owner;
    DeviceSendCardParas *paras = nullptr;
    DeviceSendCardAssociateBase selection;
    explicit Device(int model, int deviceType = 1)
    {
        DeviceCapability *cap = capability(&owner, model, 2);
        cap->DeviceType = deviceType;
        paras = set(QStringLiteral("COM1"), 0, model, cap);
        paras->setParent(&owner);
        paras->m_pInfoParas->m_uXResolution = 1920;
        paras->m_pInfoParas->m_uYResolution = 1080;
        selection.m_pDeviceSendCardParas = paras;
    }
};

// Tabs are compared by title and order, because hiding the PIP tab removes it from the widget and
// shifts the index of the overview.
QStringList titles(const QTabWidget *tabs)
{
    QStringList out;
    for (int i = 0; i < tabs->count(); ++i)
        out << tabs->tabText(i);
    return out;
}
} // namespace

class TestViewPane : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTestFont(); }
    void init() { DEVICE_ISONLINE = true; }

    void startsWithPipCurrent()
    {
        FakeTreeAdapter adapter;
        BrowseViewWidget pane;
        QCOMPARE(titles(pane.tabs()), (QStringList{QStringLiteral("PIP"), QStringLiteral("概览")}));
        QCOMPARE(pane.tabs()->currentIndex(), 0);
        QSignalSpy output(&pane, &BrowseViewWidget::sigShowPutOutProperty);
        // Leaving the PIP tab is needed before returning to it: a tab widget sends no change
        // signal when the index that is already current is set again.
        pane.tabs()->setCurrentIndex(1); // the overview: nothing
        QCOMPARE(output.count(), 0);
        pane.tabs()->setCurrentIndex(0);
        QCOMPARE(output.count(), 1);
        QCOMPARE(output.first().first().toString(), QStringLiteral("输出"));
    }

    void hideShowSequence()
    {
        FakeTreeAdapter adapter;
        BrowseViewWidget pane;
        QSignalSpy output(&pane, &BrowseViewWidget::sigShowPutOutProperty);
        pane.slotSetIsHidePipTab(false); // two tabs: nothing
        QCOMPARE(pane.tabs()->count(), 2);
        QCOMPARE(output.count(), 0);
        // With the PIP tab gone, the overview takes over index 0. The output request goes out once
        // here and once more when the tab comes back.
        pane.slotSetIsHidePipTab(true);
        QCOMPARE(titles(pane.tabs()), QStringList{QStringLiteral("概览")});
        QCOMPARE(pane.tabs()->currentIndex(), 0);
        QCOMPARE(output.count(), 1);
        pane.slot_SetShowPipTab(QStringLiteral("PIP")); // hidden: no effect
        QCOMPARE(pane.tabs()->currentWidget(), pane.previewPage());
        // A language change sets the titles anew and must not bring the hidden tab back.
        pane.updateLanguage();
        QCOMPARE(titles(pane.tabs()), QStringList{QStringLiteral("概览")});
        pane.slotSetIsHidePipTab(false);
        QCOMPARE(titles(pane.tabs()), (QStringList{QStringLiteral("PIP"), QStringLiteral("概览")}));
        QCOMPARE(pane.tabs()->currentIndex(), 0);
        QCOMPARE(output.count(), 2);
        pane.tabs()->setCurrentIndex(1);
        // The name has to match exactly; other letter case or a leading blank is ignored and the
        // overview stays current.
        pane.slot_SetShowPipTab(QStringLiteral("pip"));
        pane.slot_SetShowPipTab(QStringLiteral(" PIP"));
        QCOMPARE(pane.tabs()->currentIndex(), 1);
        pane.slot_SetShowPipTab(QStringLiteral("PIP"));
        QCOMPARE(pane.tabs()->currentIndex(), 0);
    }

    // A model without a second picture: the editor asks to show, then to
    // hide the tab; the overview is updated first.
    void deviceFanOut()
    {
        FakeTreeAdapter adapter;
        BrowseViewWidget pane;
        Device plain(0x1103, 0);
        // Emitting the pane's own signal stands for a selection in the tree and checks that both
        // pages are connected to it.
        emit pane.sigCurrentDeviceChange(&plain.selection);
        QCOMPARE(titles(pane.tabs()), QStringList{QStringLiteral("概览")});
        // Hiding the tab must not stop the overview from receiving the device.
        QCOMPARE(pane.previewPage()->currentModel(), 0x1103);
        Device pip(0x6110, 1);
        emit pane.sigCurrentDeviceChange(&pip.selection);
        QCOMPARE(pane.tabs()->count(), 2);
        // A null selection is passed on as well, and both pages answer by disabling themselves.
        emit pane.sigCurrentDeviceChange(nullptr);
        QVERIFY(!pane.pipPage()->isEnabled());
        QVERIFY(!pane.previewPage()->isEnabled());
    }

    // The first real device fixes the scene at 620 x 930 and the item at 620.
    void overviewGeometry()
    {
        FakeTreeAdapter adapter;
        // The size is invalid on purpose, so the geometry checked below cannot come from the
        // constructor argument.
        BrowseViewPreviewWidget page(QSize(), nullptr);
        Device d(0x1101);
        page.slotCurrentDeviceChange(&d.selection);
        QCOMPARE(page.scene()->sceneRect(), QRectF(0, 0, 620, 930));
        QCOMPARE(page.item()->itemRect().width(), 620);
        QVERIFY(page.item()->loaded());
        QCOMPARE(page.item()->name(), QStringLiteral("QS13/18"));
        // What the device's description says of it, not a placeholder.
        QCOMPARE(page.item()->description(), QStringLiteral("M4353（型号 0x1101）。"));
        // The first photo of the row (the front one) is the one shown.
        QCOMPARE(page.item()->picture().toImage(), QPixmap(QStringLiteral(":/resource/image/pipView/QS13-front.png")).toImage());
        // Resizing changes the item but not the scene: the rectangle keeps 20 pixels less than the
        // view's width, while the scene rectangle stays as the first device fixed it.
        page.resize(500, 400);
        QCOMPARE(page.scene()->sceneRect(), QRectF(0, 0, 620, 930));
        QCOMPARE(page.item()->itemRect().width(), page.view()->width() - 20);
    }

    // The overview tells what the model's description holds: inputs and
    // outputs; in English with the translation.
    void overviewFromTheDescription()
    {
        FakeTreeAdapter adapter;
        BrowseViewPreviewWidget page(QSize(), nullptr);
        Device d(0x1107);
        // The description is filled in before the page sees the device, because the text is put
        // together from it during slotCurrentDeviceChange().
        DeviceCapability *cap = d.paras->m_pCapability;
        cap->Name = QStringLiteral("QS13 X");
        cap->m_videoSourceMap.insert(enumVideoSource(16), ST_DeviceUnit{QStringLiteral("DVI"), 1, 0, 1});
        cap->m_videoSourceMap.insert(enumVideoSource(32), ST_DeviceUnit{QStringLiteral("HDMI"), 1, 0, 1});
        cap->m_sendProperty->setNetCount(4);
        page.slotCurrentDeviceChange(&d.selection);
        QCOMPARE(page.item()->description(), QStringLiteral("QS13 X（型号 0x1107）；输入：DVI、HDMI；4 个网口输出。"));
        QTranslator english;
        QVERIFY(english.load(QString(ORVANTA_BIN_DIR + QStringLiteral("/TovelRC/Lang/Tovel_en.qm"))));
        // The text is built while updateLanguage() runs, so the translator is needed just for that
        // call. It is removed before the comparison, because a failing QCOMPARE leaves the
        // function at once and would skip a removal placed after it.
        QCoreApplication::installTranslator(&english);
        page.updateLanguage();
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(page.item()->description(), QStringLiteral("QS13 X (model 0x1107); inputs: DVI, HDMI; 4 Ethernet outputs."));
    }

    void drawnPlaces()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("square.png"));
        QImage square(1000, 1000, QImage::Format_RGB32);
        square.fill(Qt::red);
        QVERIFY(square.save(path));
        QGraphicsScene scene(0, 0, 620, 930);
        PixItem item(QSize(640, 480));
        scene.addItem(&item);
        // Only the width counts here; the height of 0 does not shrink the picture. Of the 620, a
        // margin of 31 (5 percent) stays free on both sides, which leaves 558.
        item.setItemRect(QRect(0, 0, 620, 0));
        stgFilePip row;
        row.photos << path;
        row.name = QStringLiteral("Name");
        row.description = QStringLiteral("Text");
        QVERIFY(item.LoadPicuture(row));
        QCOMPARE(item.pictureRect(), QRect(31, 50, 558, 400));
        // The value fits a gap of 50 below QRect::bottom(), which is top + height - 1: 50 + 400 -
        // 1 = 449, plus 50 is 499.
        QCOMPARE(item.nameRect().top(), 499);
        // An empty name: false, the item keeps what it showed.
        stgFilePip nameless = row;
        nameless.name.clear();
        nameless.description = QStringLiteral("other");
        // The name is checked before anything is taken over, so the description keeps the text of
        // the last good row.
        QVERIFY(!item.LoadPicuture(nameless));
        QCOMPARE(item.description(), QStringLiteral("Text"));
        // A file that is no picture: false, and the picture is left empty.
        const QString broken = dir.filePath(QStringLiteral("broken.png"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        file.close();
        stgFilePip bad = row;
        bad.photos = QStringList{broken};
        // In contrast to the missing name, an unreadable picture does change the item: the earlier
        // photo is dropped and not shown for the wrong device.
        QVERIFY(!item.LoadPicuture(bad));
        QVERIFY(!item.loaded());
        scene.removeItem(&item);
    }

    void unknownModelBlanks()
    {
        FakeTreeAdapter adapter;
        BrowseViewPreviewWidget page(QSize(), nullptr);
        // A known model comes first so that there is something to clear; on a new page the empty
        // checks below would pass without any clearing.
        Device known(0x1104);
        page.slotCurrentDeviceChange(&known.selection);
        QCOMPARE(page.item()->name(), QStringLiteral("QS16"));
        Device unknown(0x7777);
        page.slotCurrentDeviceChange(&unknown.selection);
        QVERIFY(page.item()->picture().isNull());
        QVERIFY(page.item()->name().isEmpty());
        QVERIFY(page.item()->description().isEmpty());
        page.slotCurrentDeviceChange(nullptr);
        QVERIFY(page.view()->isHidden());
        QVERIFY(!page.isEnabled());
        // The same device again after a null selection must bring the page back, so the page may
        // not skip it as already shown.
        page.slotCurrentDeviceChange(&known.selection);
        QVERIFY(page.isEnabled());
        QCOMPARE(page.item()->name(), QStringLiteral("QS16"));
    }

    void everyPhotoExists()
    {
        FakeTreeAdapter adapter;
        BrowseViewPreviewWidget page(QSize(), nullptr);
        // The number of rows is fixed here, so a model added to or removed from the table needs
        // this line changed as well.
        QCOMPARE(page.table().size(), 22);
        for (const stgFilePip &row : page.table()) {
            // A missing resource raises no error at build time and would show up as an empty
            // picture, hence the check of each path; the message names the file.
            for (const QString &photo : row.photos)
                QVERIFY2(QFile::exists(photo), qPrintable(photo));
        }
        // Two buttons are taken as samples, each with its four state images, so a missing state
        // file shows up here and not as a blank button.
        const QStringList bases{QStringLiteral("Undo"), QStringLiteral("RightBottomLay")};
        for (const QString &b : bases) {
            for (const QString &state : {QStringLiteral("normal"), QStringLiteral("pressed"), QStringLiteral("disable"),
                                         QStringLiteral("hover")})
                QVERIFY(QFile::exists(QStringLiteral(":/resource/image/view/%1_%2.png").arg(b, state)));
        }
        QVERIFY(QFile::exists(QStringLiteral(":/resource/style/styleSheet/QTabwidget.qss")));
        QVERIFY(QFile::exists(QStringLiteral(":/resource/image/checkbox/checked_normal.png")));
    }
};

QTEST_MAIN(TestViewPane)
#include "tst_viewpane.moc"
