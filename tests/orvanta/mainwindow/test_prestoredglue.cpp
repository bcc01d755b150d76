// The prestored picture frame in the window's advanced page: it answers the
// frame's requests from the current screen as it is now, folds and unfolds
// the page and shows the chain's results in the status bar.
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowprestored.h"
#include "mainwindow/ui_mainwindow.h"
#include "prestored/prestorepicturesettingframe.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "screendataconvertor.h"

#include <QLabel>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Builds one screen's data for a test. The data holds plain pointers, while the two vectors own
// the objects, so a Screen has to outlive everything that reads its data. Growing a vector moves
// only the unique_ptrs, so pointers handed out earlier stay valid.
struct Screen
{
    ScreenDataInEditZone data;
    std::vector<std::unique_ptr<DeviceBaseInfo>> devices;
    std::vector<std::unique_ptr<CabinetInfo>> cabinets;

    DeviceBaseInfo *device(const QString &com, qint8 index)
    {
        devices.emplace_back(new DeviceBaseInfo(0x6101, com, index, true, 8));
        // Index 1 lands at (300, 0), so devices with different indexes never share a point.
        data.devicePoints.insert(devices.back().get(), QPoint(index * 300, 0));
        return devices.back().get();
    }
    void cabinet(const DeviceBaseInfo *device, int port, uint w, uint h)
    {
        cabinets.emplace_back(new CabinetInfo);
        CabinetInfo *c = cabinets.back().get();
        c->setDeviceinfo(device);
        c->setUnPortID(qint8(port));
        c->setWidth(w);
        c->setHeight(h);
        data.cabinets.append(c);
    }
};

} // namespace

// QTest runs each private slot as its own test. Both build their own window and glue, so neither
// depends on the other having run.
class TestPrestoredGlue : public QObject
{
    Q_OBJECT

private slots:
    void modelsFollowTheCurrentScreen()
    {
        Screen a;
        a.data.uuid = QUuid::createUuid();
        DeviceBaseInfo *d0 = a.device(QStringLiteral("COM1"), 0);
        a.cabinet(d0, 3, 64, 64);
        a.cabinet(d0, 3, 128, 64);
        a.cabinet(d0, 0, 64, 64);
        a.cabinet(a.device(QStringLiteral("COM1"), 1), 0, 64, 64);
        Screen b;
        b.data.uuid = QUuid::createUuid();

        MainWindow window(nullptr);
        bool conflict = false;
        // The lambdas capture this and conflict by reference, so assigning to them later changes
        // what the same glue sees.
        QUuid current = a.data.uuid;
        int built = 0;
        MainWindowPrestored glue(
            &window,
            [&](const QList<DeviceBaseInfo *> &, bool &portConflict) {
                portConflict = conflict;
                ++built;
                // Like the sending area, only screens with wired cabinets.
                return QList<ScreenDataInEditZone *>{new ScreenDataInEditZone(a.data)};
            },
            [] { return QList<DeviceBaseInfo *>(); }, [&] { return current; });

        QCOMPARE(glue.frame()->parentWidget(), window.advanceFrame());
        // Four cabinets use three device and port pairs: d0 port 3 (twice), d0 port 0 and the
        // second device's port 0.
        QCOMPARE(glue.getPrestorePicModel().size(), 3);
        QCOMPARE(glue.getPrestorePicDeviceModel().size(), 2);
        QCOMPARE(glue.getPrestoreCommPortModel(), QList<QString>{QStringLiteral("COM1")});
        // The largest single cabinet, 128 * 64 = 8192. Adding up d0's port 3 would give 4096 +
        // 8192 = 12288 instead.
        QCOMPARE(glue.getScreenMaxScanCardArea(), 8192);
        ScreenDataInEditZone *lent = glue.getPrestoreScreenDataModel();
        QVERIFY(lent);
        QCOMPARE(lent->uuid, a.data.uuid);
        QCOMPARE(lent->cabinets.size(), 4);
        // Every request is built anew from the screens.
        QCOMPARE(built, 5);

        // A tab without wired cabinets, and a port spanning two screens.
        for (int round = 0; round < 2; ++round) {
            // Round 0 selects b, which the first lambda never returns. Round 1 goes back to a,
            // which worked above, so only the conflict flag can empty the results.
            current = round == 0 ? b.data.uuid : a.data.uuid;
            conflict = round == 1;
            QVERIFY(glue.getPrestorePicModel().isEmpty());
            QVERIFY(glue.getPrestorePicDeviceModel().isEmpty());
            QVERIFY(glue.getPrestoreCommPortModel().isEmpty());
            QCOMPARE(glue.getScreenMaxScanCardArea(), 0);
            QCOMPARE(glue.getPrestoreScreenDataModel(), nullptr);
        }
    }

    void foldsAndReports()
    {
        MainWindow window(nullptr);
        // Calling an empty std::function throws, so the glue has to manage without all three.
        MainWindowPrestored glue(&window, {}, {}, {});
        PrestorePictureSettingFrame *frame = glue.frame();
        const int width = window.form()->frame_rightTable->width();
        QCOMPARE(frame->size(), QSize(width, 523));

        emit frame->signal_isShowPrestorePictureFrame(false);
        QCOMPARE(frame->height(), 54);
        QCOMPARE(window.advanceFrame()->height(), 54);
        // The window is never shown, so isVisible() would be false either way; isVisibleTo() tells
        // whether the section itself was hidden inside the frame.
        QVERIFY(!frame->pictureSection()->isVisibleTo(frame));
        emit frame->signal_isShowPrestorePictureFrame(true);
        QCOMPARE(frame->size(), QSize(width, 523));
        QCOMPARE(window.advanceFrame()->height(), 523);
        QVERIFY(frame->pictureSection()->isVisibleTo(frame));

        emit frame->signal_prestorePic(QStringLiteral("预存画面保存失败"), true);
        QCOMPARE(window.statusLabel()->text(), QStringLiteral("预存画面保存失败"));

        // Without screens the frame's requests get empty models.
        emit frame->signal_getScreenDataModel();
        QCOMPARE(glue.getPrestoreScreenDataModel(), nullptr);
    }
};

// Supplies a main with the QApplication that widgets need. The moc include has to follow the
// class, as Q_OBJECT is used in a .cpp.
QTEST_MAIN(TestPrestoredGlue)
#include "test_prestoredglue.moc"
