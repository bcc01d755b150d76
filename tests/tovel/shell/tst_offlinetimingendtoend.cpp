/*
 * Drives a Qt window, a device server and a simulated controller in one process run, then compares
 * the EDID bytes the controller logged with the values entered. initTestCase() builds the
 * long-lived state (folders, description, simulator, window, device list) and the data-driven test
 * reuses it for each row. A row edits one shared offline parameter object through the input page,
 * saves it through the main window, triggers sending by writing a file, and polls another file for
 * the answer. Only then does it read the simulator's log through writtenEdids(). Rows run in order
 * and are not independent, because settings of the offline set carry over.
 */
#include "browsepropertyinputwidget.h"
#include "customwidget.h"
#include "devicedataadapterfortovel.h"
#include "devicesendcardparas.h"
#include "edidtiming.h"
#include "inputmorewidget.h"
#include "preinstallwidget.h"
#include "shellcontroller.h"
#include "shellrig.h"
#include "simcontroller.h"
#include "simtovelprofile.h"
#include "singleinstance.h"
#include "testtime.h"
#include "toveldefs.h"
#include "tovelmainwindow.h"

#include <QComboBox>
#include <QSpinBox>
#include <QtTest>

#include <memory>

using namespace Tovel;

namespace {

// HDMI2.0 of the description below: one input of two links.
constexpr int Hdmi20 = 32;
// A write here carries an input code in its first byte. writtenEdids() applies that code to the
// EDID writes that follow, until the next selection.
constexpr quint32 SourceSelect = 0x020001A5;
// Start of a 256-byte range. The address minus this base is the byte offset in the EDID, so a
// frame at 0x08000080 lands at offset 128.
constexpr quint32 EdidSpace = 0x08000000;

} // namespace

// A timing edited offline for an input of several links reaches the
// controller: the user sets the size (custom or preset) and the blanking of
// the offline device, saves, and a host request writes the saved set
// through the real device server to the simulated controller.
class TestOfflineTimingEndToEnd : public QObject
{
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so the simulator goes before the folder is removed.
    QTemporaryDir m_dir;
    std::unique_ptr<SimControllerThread> m_sim;
    TovelMainWindow *m_window = nullptr;
    QList<DeviceBaseInfo> m_devices;

    // The EDID blocks the controller took, by the input code selected
    // before them.
    QMap<int, QByteArray> writtenEdids() const
    {
        QMap<int, QByteArray> out;
        // EDID bytes written before any selection are filed under -1. No row expects that key, so
        // such a write makes the key comparison fail.
        int selected = -1;
        for (const SimFrame &f : m_sim->engine()->frames()) {
            if (f.op != 1 || f.data.isEmpty())
                continue;
            if (f.address == SourceSelect) {
                selected = quint8(f.data.at(0));
                continue;
            }
            // Unsigned subtraction wraps for addresses below the base, which is harmless here
            // because the next condition drops those frames before the offset is used.
            const quint32 offset = f.address - EdidSpace;
            if (f.address < EdidSpace || offset >= 256u)
                continue;
            // The set for an input starts as 256 zero bytes and each frame is laid over it. An
            // EDID may therefore arrive in several frames, and where frames overlap the later one
            // wins.
            QByteArray &edid = out[selected];
            if (edid.isEmpty())
                edid = QByteArray(256, '\0');
            edid.replace(int(offset), qMin(f.data.size(), 256 - int(offset)), f.data);
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        if (qgetenv("KIVO_NETNS") != "private")
            QSKIP("needs a private network namespace");
        ShellRig::useFoldersWithServer(m_dir.path());
        // The data rows depend on this text: 1280*720 is in the preset list, 50 and 60 are in the
        // rate list, and the typed sizes lie between the minimum and maximum. The number 2 for
        // HDMI20Input is checked again at the start of each row.
        QVERIFY(ShellRig::writeQs13Description(
            m_dir.path(), QByteArray("  <inputProperty>\n    <SetInput>true</SetInput>\n  </inputProperty>\n"),
            "  <DVIInput>\n    <Number>1</Number>\n    <Type>0</Type>\n    <WidthStep>1</WidthStep>\n"
            "  </DVIInput>\n"
            "  <HDMI20Input>\n    <Number>2</Number>\n    <Type>1</Type>\n    <WidthStep>1</WidthStep>\n"
            "  </HDMI20Input>\n"
            "  <ResolutionParam>\n    <Resolution>1920*1080|1280*720</Resolution>\n"
            "    <RefresRate>50|60</RefresRate>\n    <hBlankPix>280</hBlankPix>\n    <vBlankPix>45</vBlankPix>\n"
            "    <minWidthResolution>256</minWidthResolution>\n    <minHeightResolution>256</minHeightResolution>\n"
            "    <maxWidthResolution>4092</maxWidthResolution>\n    <maxHeightResolution>4095</maxHeightResolution>\n"
            "  </ResolutionParam>\n"));
        QVERIFY2(ShellRig::startTr498Controller(&m_sim), qPrintable(m_sim->controller()->errorString()));
        // The input and its two links announce 720p before any write.
        const QByteArray announced = SimTovelProfile::edid720p60();
        SimTovelProfile::installEdidPerInput(m_sim->engine(), 0,
                                             {{Hdmi20, announced}, {Hdmi20 + 1, announced}, {Hdmi20 + 2, announced}});

        m_window = ShellRig::startWindowWithDevices(this, &m_devices);
        QVERIFY(m_window);
    }

    void cleanupTestCase()
    {
        // The pointer stays null if initTestCase() ends before the window is made, and deleting
        // null does nothing.
        delete m_window;
        SingleInstance::requestQuit(QStringLiteral("THISISVESSASERVER"), 10000);
    }

    void offlineSizeReachesEveryLink_data()
    {
        QTest::addColumn<int>("splices");
        QTest::addColumn<bool>("preset");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // Codes must be listed in ascending order, since they are compared with the sorted keys of
        // a QMap. The order in which the links were written is not checked.
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("rate");
        // 168: each link takes its own write, selected as the input's code
        // plus 1 and plus 2; any other arrangement: one write to the input.
        QTest::newRow("links used one by one") << 168 << false << 2560 << 1440
                                               << QList<int>{Hdmi20 + 1, Hdmi20 + 2} << 60;
        QTest::newRow("links spliced") << 3 << false << 2048 << 1152 << QList<int>{Hdmi20} << 60;
        QTest::newRow("preset, links used one by one") << 168 << true << 1280 << 720
                                                       << QList<int>{Hdmi20 + 1, Hdmi20 + 2} << 60;
        // A refresh rate picked in the custom resolution goes with its size
        // (last: the offline set keeps it for the rows after).
        QTest::newRow("custom rate picked") << 3 << false << 2048 << 1152 << QList<int>{Hdmi20} << 50;
    }

    void offlineSizeReachesEveryLink()
    {
        QFETCH(int, splices);
        QFETCH(bool, preset);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QList<int>, selected);
        QFETCH(int, rate);
        const DeviceBaseInfo controller = m_devices.first();
        // The offline device below is given this same model number, and the host request names it
        // too, so all three must agree.
        QCOMPARE(controller.getDevModelID(), 4359);
        MainWindow *main = m_window->centralMainWindow();
        DeviceDataAdapterForTovel *adapter = DeviceDataAdapterForTovel::getInstance();

        DEVICE_ISONLINE = false;
        DeviceBaseInfo offlineDevice;
        offlineDevice.setCommPortName(QStringLiteral("offline"));
        offlineDevice.setDeviceID(0);
        offlineDevice.setDevModelID(4359);
        adapter->setOffLineDeviceList({offlineDevice});
        adapter->setofflineDeviceParas(offlineDevice);
        DeviceSendCardParas *offline = adapter->getOfflineDeviveParas();
        QVERIFY(offline);
        QVERIFY(offline->m_pCapability);
        QCOMPARE(offline->m_pCapability->m_videoSourceMap.value(enumVideoSource(Hdmi20)).number, 2);
        DeviceSendCardAssociateBase selection;
        // Page and main window both receive this selection, so the edits made on the page and the
        // later save work on the same parameter object.
        selection.m_pDeviceSendCardParas = offline;

        // The user picks the input and chooses the size from the presets or
        // types it into the custom resolution of the input page.
        BrowsePropertyInputWidget page;
        page.slotCurrentDeviceChange(&selection);
        // A failed QVERIFY in here returns from the lambda only. The source type comparison after
        // the call is what can end the test function.
        auto pick = [&page](int source) {
            const int index = page.sourceList()->findData(source);
            QVERIFY(index >= 0);
            page.sourceList()->setCurrentIndex(index);
        };
        pick(Hdmi20);
        QCOMPARE(offline->m_pInputParas->getSourceType(), Hdmi20);
        CustomWidget *custom = page.customWidget();
        if (preset) {
            QComboBox *list = page.presetWidget()->resolutionList();
            const int item = list->findText(QStringLiteral("%1*%2").arg(width).arg(height));
            // Choosing the entry that is already current would emit no currentIndexChanged, so the
            // choice must be a real change.
            QVERIFY(item >= 0 && item != list->currentIndex());
            list->setCurrentIndex(item);
        } else {
            custom->widthBox()->setValue(width);
            // setValue() does not emit editingFinished, which a spin box sends on Return or loss
            // of focus, so it is emitted by hand for both boxes.
            emit custom->widthBox()->editingFinished();
            custom->heightBox()->setValue(height);
            emit custom->heightBox()->editingFinished();
            // A spin box clamps values to its range. Reading them back shows that the size was
            // accepted and not cut to a limit.
            QCOMPARE(custom->widthBox()->value(), width);
            QCOMPARE(custom->heightBox()->value(), height);
            QComboBox *rates = custom->refreshList();
            const int pick = rates->findText(QString::number(rate));
            QVERIFY(pick >= 0);
            if (pick != rates->currentIndex()) {
                rates->setCurrentIndex(pick);
                // QComboBox emits activated only for a user's choice, not for setCurrentIndex(),
                // so it is emitted here as well.
                emit rates->activated(pick);
            }
        }
        // And the blanking in its "more" section.
        custom->moreWidget()->hBlankBox()->setValue(280);
        custom->moreWidget()->vBlankBox()->setValue(45);
        // The arrangement as a saved set may hold it.
        InputSourceParam *record = offline->m_pInputParas->m_mapInputSource.value(enumVideoSource(Hdmi20));
        QVERIFY(record);
        // Set directly on the stored record, and before the save, so that the saved set holds the
        // arrangement of this row.
        record->setSplicesType(splices);

        main->slot_CurrentDeviceChange(&selection);
        main->slot_saveMainForm();
        QVERIFY(QFile::exists(MainWindow::configFilePath()));

        const QString hostFile = OrvantaConfig::getOrvantaConfigFilePath();
        // The placeholder replaces the answer of the row before. It has to be written ahead of the
        // request, or an old answer could end the wait at once.
        SignalFiles::writeText(hostFile, QStringLiteral("waiting"));
        // Drops frames logged earlier, so that the EDIDs collected below stem from this row.
        m_sim->engine()->clearLog();
        // This is the request. It names the port of the connected controller, not "offline", so
        // the set edited offline goes to the simulated device.
        DeviceInfoConfig::writeDeviceInfoConfig(DeviceInfoConfig::getDeviceInfoFilePath(),
                                                QStringLiteral("[4359,%1]").arg(controller.getCommPortName()));
        QString answer;
        // qWaitFor() keeps processing events, so objects living in this thread can go on working
        // while the file is polled. An empty text counts as no answer yet.
        QVERIFY(QTest::qWaitFor(
            [&] {
                answer = SignalFiles::readText(hostFile);
                return !answer.isEmpty() && answer != QLatin1String("waiting");
            },
            TestTime::bound(60000)));
        QCOMPARE(answer, QStringLiteral("ResumeOrvantaDataSend"));

        // EDID timings store the pixel clock in units of 10 kHz, and the division drops the
        // remainder. For 1280 x 720 at 60: 1560 * 765 * 60 = 71604000, which gives 7160.
        const int clock = int(qint64(width + 280) * (height + 45) * rate / 10000);
        const QMap<int, QByteArray> edids = writtenEdids();
        // A missing link, an extra input or a write without a selection all show up as a different
        // key list.
        QCOMPARE(edids.keys(), selected);
        for (auto it = edids.cbegin(); it != edids.cend(); ++it) {
            const TestEdid::Timing t = TestEdid::firstTiming(it.value());
            QVERIFY2(t.hActive == width && t.vActive == height && t.hBlank == 280 && t.vBlank == 45
                         && t.clock == clock,
                     qPrintable(QStringLiteral("input %1: %2 x %3, blanking %4 and %5, clock %6")
                                    .arg(it.key())
                                    .arg(t.hActive)
                                    .arg(t.vActive)
                                    .arg(t.hBlank)
                                    .arg(t.vBlank)
                                    .arg(t.clock)));
        }
        // Comes after the log was copied into edids, so nothing it sets off can alter the result
        // of this row.
        TovelConfig::writeTovelConfig(TovelConfig::getTovelConfigFilePath(), QStringLiteral("StopTovelDataSend"));
        DEVICE_ISONLINE = true;
    }
};

int main(int argc, char *argv[])
{
    // Runs before QApplication is constructed, so the application starts with the isolated home
    // already in place.
    ShellRig::isolateHome();
    QApplication app(argc, argv);
    // Created after the application and so destroyed before it, while Qt is still up.
    TestOfflineTimingEndToEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_offlinetimingendtoend.moc"
