/*
 * Drives the settings frame with mouse clicks and checks its controls, its messages, the stored
 * record and the requests that reach a fake link. The frame holds no screen data of its own: it
 * emits signals asking for it, and the slots connected in init() answer with setters before the
 * emit returns. An action then passes through the frame's checks to the data control, whose
 * requests the fake proxy records, and its outcome comes back as signal_prestorePic. Requests and
 * reports arrive through the event loop, so the tests wait with the QTRY macros before they
 * compare. A fresh frame, proxy and configuration are built for each test case.
 */
#include "prestored/prestoredatacontrol.h"
#include "prestored/prestoreimage.h"
#include "prestored/prestorepicdatawidget.h"
#include "prestored/prestorepicturesettingframe.h"
#include "../mainwindow/shownboxes.h"

#include "fakelinkproxy.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "dialogprocessing.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "screendataconvertor.h"
#include "systemconfig.h"
#include "toolbuttons.h"

#include <QBuffer>
#include <QComboBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Shared by the simulated cards, the device and the ports: they must agree on it, or the requests
// would go to cards the fake memory does not have.
const QString Com = QStringLiteral("COM-P");

} // namespace

// The settings frame with its owner's answers played by the test: one screen
// of two cabinets on two ports of one sending card, behind a fake link.
class tst_PrestorePictureSettingFrame : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void updateUIMapsTheRecord();
    void updateUIRefusesUnknownNumbers();
    void pictureChecksBeforeAnyRequest_data();
    void pictureChecksBeforeAnyRequest();
    void pictureSizesAtAndPastTheirBounds_data();
    void pictureSizesAtAndPastTheirBounds();
    void invalidScreenIsRefused();
    void viewCountdown();
    void viewEndsOnTheScreenItStartedOn_data();
    void viewEndsOnTheScreenItStartedOn();
    void applyPictureStoresAndPersists();
    void functionApplySendsTheBoxAndSaves();
    void applyRefusedDuringTheSaveWaitEnds_data();
    void applyRefusedDuringTheSaveWaitEnds();
    void headerAndFills();

private:
    // Filled by the message box hook during a test, so that a refusal can be checked by its text
    // without a box waiting for a click.
    QStringList messages;
    QStringList icons; // the icon of each message
    std::unique_ptr<FakeLinkProxy> m_proxy;
    std::unique_ptr<SystemConfig> m_config;
    std::unique_ptr<PrestorePictureSettingFrame> m_frame;
    std::unique_ptr<DeviceBaseInfo> m_device;
    // The index is also the port number in init(), so cabinet i and port i belong together.
    std::unique_ptr<CabinetInfo> m_cabinets[2];
    std::unique_ptr<PortInfo> m_ports[2];
    // Holds plain pointers to m_device and m_cabinets, so it has to be filled again whenever those
    // are replaced.
    ScreenDataInEditZone m_screen;
    // Lives as long as the test object, so the test cases share one directory, and files of the
    // same name are overwritten.
    QTemporaryDir m_dir;
    QString m_picture;
    // Counts how often the frame asked for the screen, which shows whether an action made it build
    // the preview anew.
    int m_screenRequests = 0;
};

void tst_PrestorePictureSettingFrame::init()
{
    messages.clear();
    icons.clear();
    // The boxes are built as shown, so that their icons count.
    CustomMegBox::setShownBoxHook([this](const CustomMegBox::ShownBox &box) {
        messages << box.text;
        icons << ShownBoxes::iconName(box.kind);
        return box.returnCode;
    });
    m_proxy.reset(new FakeLinkProxy);
    m_proxy->start();
    m_proxy->memory().addCard(SimulatedCardMemory::sender(Com, 0));
    m_proxy->memory().addCard(SimulatedCardMemory::sender(Com, 255));
    m_proxy->memory().setBytes(SimulatedCardMemory::sender(Com, 0), 0x03100109, QByteArray(1, char(2)));
    m_config.reset(new SystemConfig);
    m_frame.reset(new PrestorePictureSettingFrame(nullptr, m_proxy.get(), m_config.get()));
    // The data control's waits turn the event loop at each step, so replies and reports still
    // arrive while it waits.
    m_frame->dataControl()->setWaitStep([] { QCoreApplication::processEvents(); });

    m_device.reset(new DeviceBaseInfo(0x6101, Com, 0, true, 8));
    m_screen = ScreenDataInEditZone{};
    m_screen.devicePoints.insert(m_device.get(), QPoint());
    // Two cabinets of 64 × 64 side by side, at x = 0 and x = 64, on ports 0 and 1. The whole
    // screen is therefore 128 × 64, and an action on the screen is expected to reach both ports.
    for (int i = 0; i < 2; ++i) {
        m_cabinets[i].reset(new CabinetInfo);
        m_cabinets[i]->setDeviceinfo(m_device.get());
        m_cabinets[i]->setUnPortID(qint8(i));
        m_cabinets[i]->setPositionX(64 * i);
        m_cabinets[i]->setWidth(64);
        m_cabinets[i]->setHeight(64);
        m_screen.cabinets << m_cabinets[i].get();
        m_ports[i].reset(new PortInfo(0x6101, Com, 0, true, 8, quint8(i)));
    }
    m_screenRequests = 0;
    PrestorePictureSettingFrame *f = m_frame.get();
    // The frame itself is the context object: the slots run directly in its thread, so the answer
    // is set when the emit returns, and the connections end with the frame.
    connect(f, &PrestorePictureSettingFrame::signal_getScreenDataModel, f, [this] {
        ++m_screenRequests;
        m_frame->setScreenDataInfo(&m_screen);
    });
    connect(f, &PrestorePictureSettingFrame::signal_getPortInfoModel, f,
            [this] { m_frame->setPortInfoList({m_ports[0].get(), m_ports[1].get()}); });
    connect(f, &PrestorePictureSettingFrame::signal_getDeviceInfoModel, f,
            [this] { m_frame->setDeviceInfoList({m_device.get()}); });
    connect(f, &PrestorePictureSettingFrame::signal_getCommPortInfoModel, f,
            [this] { m_frame->setCommPortInfoList({Com}); });
    connect(f, &PrestorePictureSettingFrame::signal_getMaxScanCardAreaValue, f,
            [this] { m_frame->setScreenMaxScanCardArea(64 * 64); });

    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    m_picture = m_dir.filePath("pic.png");
    QVERIFY(image.save(m_picture));
}

void tst_PrestorePictureSettingFrame::cleanup()
{
    // The frame goes first, because it was given plain pointers to the proxy and the
    // configuration.
    m_frame.reset();
    m_proxy.reset();
    m_config.reset();
    // The hook and the file chooser are static and outlive the frame. The hook also captures this
    // object, so neither may stay behind for later code.
    CustomMegBox::setShownBoxHook({});
    PrestorePictureSettingFrame::setFileChooser({});
}

void tst_PrestorePictureSettingFrame::updateUIMapsTheRecord()
{
    PrestorePicture *r = m_config->getPrestorePicture();
    r->setPreEffectSet(1);
    // With the effect at 1, per cabinet, the fill is taken from this field. The fill for the full
    // screen is a separate one, setPreScreenSelect.
    r->setPreCabinetSelect(2);
    r->setIsOpenPic(false);
    // The time is still loaded into the box while the start-up picture is off; the box is merely
    // disabled.
    r->setOpenTime(7);
    // In the record 2 stands for the prestored picture and 1 for the last frame, for the lost
    // cable and the missing signal alike.
    r->setOfflineDisplay(2);
    r->setNoDviDisplay(1);
    m_frame->updateUI();
    QCOMPARE(m_frame->pathEdit()->text(), QString()); // "N/A"
    QCOMPARE(m_frame->effectBox()->currentIndex(), 1);
    QCOMPARE(m_frame->effectBox()->currentText(), QStringLiteral("单箱效果"));
    QVERIFY(m_frame->fillRadio(PrestoreSelectCenter)->isChecked());
    QVERIFY(m_frame->previewCurrent(PrestoreEffectPerCabinet, PrestoreSelectCenter));
    QCOMPARE(m_frame->timeBox()->value(), 7);
    QVERIFY(!m_frame->timeBox()->isEnabled());
    QVERIFY(m_frame->cableLossRadio(DisplayModePrestored)->isChecked());
    QVERIFY(m_frame->noSignalRadio(DisplayModeLastFrame)->isChecked());
    QCOMPARE(m_screenRequests, 0); // loading the settings asks for nothing
    QCOMPARE(m_proxy->requestCount(), 0);
}

// A record whose numbers name no choice (a damaged or foreign one): nothing
// of it is taken, the choices shown before stay, and so does what the
// preview is given.
void tst_PrestorePictureSettingFrame::updateUIRefusesUnknownNumbers()
{
    PrestorePicture *r = m_config->getPrestorePicture();
    r->setPicPath(m_picture);
    r->setPreEffectSet(1);
    r->setPreCabinetSelect(2);
    r->setOfflineDisplay(2);
    r->setNoDviDisplay(1);
    // Loads valid choices first. They differ from index 0, so a fall back to the first choice
    // would be noticed below.
    m_frame->updateUI();
    // The numbers lie past the range, far past it and below zero. Every choice in the record is
    // bad at this point.
    r->setPreEffectSet(3);
    r->setPreCabinetSelect(9);
    r->setPreScreenSelect(-1);
    r->setOfflineDisplay(7);
    r->setNoDviDisplay(1000);
    m_frame->updateUI();
    QCOMPARE(m_frame->effectBox()->currentIndex(), 1);
    QVERIFY(m_frame->fillRadio(PrestoreSelectCenter)->isChecked());
    QVERIFY(m_frame->cableLossRadio(DisplayModePrestored)->isChecked());
    QVERIFY(m_frame->noSignalRadio(DisplayModeLastFrame)->isChecked());
    // Turning the preview on passes the current choices to the data widget, which must get the
    // earlier effect and fill and not 3 and 9.
    QTest::mouseClick(m_frame->previewBox(), Qt::LeftButton, {}, QPoint(8, m_frame->previewBox()->height() / 2));
    QVERIFY(m_frame->previewBox()->isChecked());
    QCOMPARE(m_frame->getPrestorePicDataWidget()->effectSetting(), PrestoreEffectPerCabinet);
    QCOMPARE(m_frame->getPrestorePicDataWidget()->effectSelect(), PrestoreSelectCenter);
}

void tst_PrestorePictureSettingFrame::pictureChecksBeforeAnyRequest_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("text");
    // An empty content stands for no file at all. Otherwise the word names the file and tells the
    // test how to fill it.
    QTest::newRow("no path") << QString() << "选择预存画面图片路径不可为空，请选择图片！";
    QTest::newRow("not a picture") << "junk" << "选择预存画面图片无法加载，请重新选择！";
    QTest::newRow("too large") << "huge" << "选择预存画面图片无法加载，请重新选择！";
}

void tst_PrestorePictureSettingFrame::pictureChecksBeforeAnyRequest()
{
    QFETCH(QString, content);
    QFETCH(QString, text);
    if (!content.isEmpty()) {
        const QString path = m_dir.filePath(content + ".png");
        if (content == "huge") {
            // Decodable, but wider than any picture the feature takes.
            QImage wide(PrestoreImage::MaxSide + 1, 1, QImage::Format_RGB32);
            wide.fill(Qt::red);
            QVERIFY(wide.save(path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a picture");
        }
        // Stands in for the file dialog, so the click on browse returns this path at once.
        PrestorePictureSettingFrame::setFileChooser([path](QWidget *, const QString &, const QString &) { return path; });
        QTest::mouseClick(m_frame->browseButton(), Qt::LeftButton);
        QCOMPARE(m_frame->pathEdit()->text(), path);
    } else {
        m_frame->updateUI(); // "N/A"
    }
    QTest::mouseClick(m_frame->pictureApplyButton(), Qt::LeftButton);
    QCOMPARE(messages, QStringList{text});
    QCOMPARE(icons, QStringList{QStringLiteral("warning")}); // a refusal
    QVERIFY(!m_frame->progressDialog()->isVisible());
    // Gives a request that was queued by mistake time to reach the proxy before the count is read.
    QTest::qWait(20);
    QCOMPARE(m_proxy->requestCount(), 0);
    QCOMPARE(m_frame->pictureApplyButton()->isEnabled(), true);
}

// A picture is taken up to 16384 pixels a side and 64 Mi pixels in all:
// each at its bound is decoded, a pixel past it is refused before it is
// decoded. One bit a pixel keeps the largest of them at 8 MiB in memory.
void tst_PrestorePictureSettingFrame::pictureSizesAtAndPastTheirBounds_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("taken");
    QTest::newRow("16384 wide") << QSize(16384, 1) << true;
    QTest::newRow("16385 wide") << QSize(16385, 1) << false;
    QTest::newRow("16384 high") << QSize(1, 16384) << true;
    QTest::newRow("16385 high") << QSize(1, 16385) << false;
    // 8192 × 8192 = 67108864 = 2^26, exactly the bound on the pixel count with both sides well
    // below 16384.
    QTest::newRow("64 Mi pixels") << QSize(8192, 8192) << true;
    // 8065 × 8321 = 2^26 + 1.
    QTest::newRow("one pixel past 64 Mi pixels") << QSize(8065, 8321) << false;
}

void tst_PrestorePictureSettingFrame::pictureSizesAtAndPastTheirBounds()
{
    QFETCH(QSize, size);
    QFETCH(bool, taken);
    QImage picture(size, QImage::Format_Mono);
    // A single colour compresses to very little, so the byte limit checked below can't be what
    // refuses a picture; the dimensions decide alone.
    picture.fill(1);
    QByteArray png;
    QBuffer buffer(&png);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
    QVERIFY(png.size() < PrestoreImage::MaxFileBytes);
    const QImage decoded = PrestoreImage::decode(png);
    QCOMPARE(!decoded.isNull(), taken);
    if (taken)
        QCOMPARE(decoded.size(), size);
}

void tst_PrestorePictureSettingFrame::invalidScreenIsRefused()
{
    m_screen.devicePoints.clear(); // cabinets but no device positions
    // A valid path is set, so that the picture apply is refused because of the screen and not
    // because of an empty path.
    m_frame->pathEdit()->setText(m_picture);
    QTest::mouseClick(m_frame->pictureApplyButton(), Qt::LeftButton);
    QTest::mouseClick(m_frame->functionApplyButton(), Qt::LeftButton);
    QTest::mouseClick(m_frame->viewButton(), Qt::LeftButton);
    QCOMPARE(messages.size(), 3);
    QCOMPARE(messages.first(), QStringLiteral("当前未获取到硬件中的配屏数据，请配屏或执行重连操作."));
    QCOMPARE(icons, (QStringList{QStringLiteral("warning"), QStringLiteral("warning"), QStringLiteral("warning")}));
    // The refused view never started: the button still offers to open it.
    QCOMPARE(m_frame->viewButton()->text(), QStringLiteral("开启"));
    QCOMPARE(m_proxy->requestCount(), 0);
}

void tst_PrestorePictureSettingFrame::viewCountdown()
{
    QTest::mouseClick(m_frame->viewButton(), Qt::LeftButton);
    QCOMPARE(m_frame->viewButton()->text(), QStringLiteral("关闭(10)"));
    QVERIFY(m_frame->viewTimer()->isActive());
    // A second click ends the view at once.
    QTest::mouseClick(m_frame->viewButton(), Qt::LeftButton);
    QCOMPARE(m_frame->viewButton()->text(), QStringLiteral("开启"));
    QVERIFY(!m_frame->viewTimer()->isActive());
    // Two requests start the view and two end it, one for each port. The first carries 0x10 and
    // the last carries 0.
    QTRY_COMPARE(m_proxy->requestCount(), 4);
    QList<FakeRequest> all = m_proxy->requests();
    QCOMPARE(all.at(0).data, QByteArray(1, char(0x10)));
    QCOMPARE(all.at(3).data, QByteArray(1, '\0'));

    // Left alone, the view counts down and ends on the tenth tick.
    m_proxy->clearRequests();
    QStringList texts;
    QTest::mouseClick(m_frame->viewButton(), Qt::LeftButton);
    // Connected after the frame's own slot, and slots run in the order of connection, so each
    // entry is the label as the tick left it: 9 after the first, 1 after the ninth.
    connect(m_frame->viewTimer(), &QTimer::timeout, this, [&] { texts << m_frame->viewButton()->text(); });
    // Changing the interval of a running timer restarts it, so the ten ticks take milliseconds
    // instead of their real time.
    m_frame->viewTimer()->setInterval(1);
    QTRY_COMPARE(texts.size(), 10);
    QCOMPARE(texts.first(), QStringLiteral("关闭(9)"));
    QCOMPARE(texts.at(8), QStringLiteral("关闭(1)"));
    QCOMPARE(texts.last(), QStringLiteral("开启"));
    QVERIFY(!m_frame->viewTimer()->isActive());
    QTRY_COMPARE(m_proxy->requestCount(), 4);
}

// A view ends on the cards it was started on: another screen made current
// while it runs is not the one that shows the stored picture.
void tst_PrestorePictureSettingFrame::viewEndsOnTheScreenItStartedOn_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("view button") << "button";
    QTest::newRow("tenth tick") << "tick";
    QTest::newRow("picture apply") << "apply";
    // The text is read in two parts below: how it begins selects the way to end the view, and
    // "invalid" empties the current screen first.
    QTest::newRow("view button, no screen now") << "button, invalid";
}

void tst_PrestorePictureSettingFrame::viewEndsOnTheScreenItStartedOn()
{
    QFETCH(QString, end);
    m_frame->pathEdit()->setText(m_picture);
    QTest::mouseClick(m_frame->viewButton(), Qt::LeftButton);
    QVERIFY(m_frame->viewTimer()->isActive());

    // The other screen: its cabinets on ports 5 and 6 of the same card.
    std::unique_ptr<CabinetInfo> started[2];
    std::unique_ptr<PortInfo> startedPorts[2];
    for (int i = 0; i < 2; ++i) {
        // Moved aside rather than destroyed, since the running view may still refer to the
        // cabinets and ports it was started with.
        started[i] = std::move(m_cabinets[i]);
        startedPorts[i] = std::move(m_ports[i]);
        m_cabinets[i].reset(new CabinetInfo);
        m_cabinets[i]->setDeviceinfo(m_device.get());
        m_cabinets[i]->setUnPortID(qint8(5 + i));
        m_cabinets[i]->setWidth(64);
        m_cabinets[i]->setHeight(64);
        m_ports[i].reset(new PortInfo(0x6101, Com, 0, true, 8, quint8(5 + i)));
    }
    m_screen.cabinets = {m_cabinets[0].get(), m_cabinets[1].get()};
    // Without cabinets the current screen would be refused for a new action, yet the running view
    // must still be ended on its own ports.
    if (end.contains("invalid"))
        m_screen.cabinets.clear();
    // Both requests of the start have to arrive before the list is cleared, or they would turn up
    // among those that end the view.
    QTRY_COMPARE(m_proxy->requestCount(), 2);
    m_proxy->clearRequests();

    QSignalSpy status(m_frame.get(), &PrestorePictureSettingFrame::signal_prestorePic);
    if (end.startsWith("button")) {
        QTest::mouseClick(m_frame->viewButton(), Qt::LeftButton);
    } else if (end == "tick") {
        m_frame->viewTimer()->setInterval(1);
        QTRY_VERIFY(!m_frame->viewTimer()->isActive());
    } else {
        QTest::mouseClick(m_frame->pictureApplyButton(), Qt::LeftButton);
        // Waiting for the report means the whole store has run, so its write to port 5 is already
        // recorded when the ports are compared below.
        QTRY_COMPARE(status.size(), 1);
        QCOMPARE(status.first().at(0).toString(), QStringLiteral("保存图片成功！"));
    }
    QCOMPARE(m_frame->viewButton()->text(), QStringLiteral("开启"));
    QTRY_VERIFY(!m_proxy->requests().isEmpty());
    QSet<int> ended;
    // The lambda runs again on each try and collects the ports afresh from the requests so far. A
    // view is ended on a port by writing 0 to 0x02000101.
    QTRY_VERIFY([&] {
        ended.clear();
        for (const FakeRequest &r : m_proxy->requests())
            if (r.write && r.address == 0x02000101 && r.data == QByteArray(1, '\0'))
                ended.insert(r.port);
        return ended.contains(0) && ended.contains(1);
    }());
    // Only the store of the current screen ends a view there as well.
    QCOMPARE(ended.contains(5), end == "apply");
}

void tst_PrestorePictureSettingFrame::applyPictureStoresAndPersists()
{
    m_frame->pathEdit()->setText(m_picture);
    QSignalSpy status(m_frame.get(), &PrestorePictureSettingFrame::signal_prestorePic);
    // A running view stops when the picture is applied.
    QTest::mouseClick(m_frame->viewButton(), Qt::LeftButton);
    QTest::mouseClick(m_frame->pictureApplyButton(), Qt::LeftButton);
    QCOMPARE(m_frame->viewButton()->text(), QStringLiteral("开启"));
    QVERIFY(!m_frame->viewTimer()->isActive());
    // While the picture is being stored both the progress dialog and the preview window are up;
    // both are gone once the success report has come.
    QVERIFY(m_frame->progressDialog()->isVisible());
    QVERIFY(m_frame->getPrestorePicDataWidget()->getIsWidgetShow());
    QTRY_COMPARE(status.size(), 1);
    QCOMPARE(status.first().at(0).toString(), QStringLiteral("保存图片成功！"));
    QVERIFY(!m_frame->progressDialog()->isVisible());
    QVERIFY(!m_frame->getPrestorePicDataWidget()->getIsWidgetShow());
    QVERIFY(!m_frame->previewBox()->isChecked());
    // The path is entered in the configuration record by a successful store, not by typing it in.
    QCOMPARE(m_config->getPrestorePicture()->getPicPath(), m_picture);
    QStringList tags;
    for (const FakeRequest &r : m_proxy->requests())
        tags << r.tag;
    // The view ends before the store begins.
    QCOMPARE(tags.indexOf("SendCheckHWPicComplete", 2) < tags.indexOf("SendReadHDMode"), true);
    QCOMPARE(tags.count("SavePicture") + tags.count("SavePictureComplete"), 2);
}

void tst_PrestorePictureSettingFrame::functionApplySendsTheBoxAndSaves()
{
    QCOMPARE(m_frame->timeBox()->maximum(), 180);
    QCOMPARE(m_frame->timeBox()->minimum(), 0);
    m_frame->timeBox()->setValue(25);
    QTest::mouseClick(m_frame->noSignalRadio(DisplayModePrestored), Qt::LeftButton);
    QTest::mouseClick(m_frame->cableLossRadio(DisplayModeLastFrame), Qt::LeftButton);
    QSignalSpy status(m_frame.get(), &PrestorePictureSettingFrame::signal_prestorePic);
    QTest::mouseClick(m_frame->functionApplyButton(), Qt::LeftButton);
    QVERIFY(m_frame->progressDialog()->isVisible());
    // One apply reports twice: first that the settings were sent, then that they were saved to the
    // hardware. Waiting for the second covers both.
    QTRY_COMPARE(status.size(), 2);
    QCOMPARE(status.at(0).at(0).toString(), QStringLiteral("发送成功！"));
    QCOMPARE(status.at(1).at(0).toString(), QStringLiteral("保存到硬件成功！"));
    QVERIFY(!m_frame->progressDialog()->isVisible());
    PrestorePicture *r = m_config->getPrestorePicture();
    QCOMPARE(r->getIsOpenPic(), true);
    QCOMPARE(r->getOpenTime(), 25);
    QCOMPARE(r->getOfflineDisplay(), 1);
    QCOMPARE(r->getNoDviDisplay(), 2);
    QByteArray hold;
    QByteArray display;
    // Later requests to an address replace earlier ones here, so the values compared are the last
    // ones sent.
    for (const FakeRequest &q : m_proxy->requests()) {
        if (q.address == 0x02000021)
            hold = q.data;
        if (q.address == 0x02000053)
            display = q.data;
    }
    QCOMPARE(hold, QByteArray(1, char(25)));
    // Cable loss at 1 and no signal at 2 travel together in this one byte.
    QCOMPARE(display, QByteArray(1, char(0x09)));

    // Unchecking the start-up picture disables the box and sends 0.
    m_proxy->clearRequests();
    QTest::mouseClick(m_frame->startUpBox(), Qt::LeftButton);
    QVERIFY(!m_frame->timeBox()->isEnabled());
    QTest::mouseClick(m_frame->functionApplyButton(), Qt::LeftButton);
    // The spy keeps the two reports of the first apply, so the second apply is finished at four.
    QTRY_COMPARE(status.size(), 4);
    // The hold time is the first request of an apply. It is 0 although the disabled box still
    // holds 25.
    QCOMPARE(m_proxy->requests().first().data, QByteArray(1, '\0'));
}

// The save reports and closes its dialog while the wait after the sending
// cards' save still runs: an apply clicked then is refused, and its own
// progress dialog does not stay open.
void tst_PrestorePictureSettingFrame::applyRefusedDuringTheSaveWaitEnds_data()
{
    QTest::addColumn<bool>("picture");
    QTest::newRow("picture apply") << true;
    QTest::newRow("function apply") << false;
}

void tst_PrestorePictureSettingFrame::applyRefusedDuringTheSaveWaitEnds()
{
    QFETCH(bool, picture);
    m_frame->pathEdit()->setText(m_picture);
    QSignalSpy status(m_frame.get(), &PrestorePictureSettingFrame::signal_prestorePic);
    bool clicked = false;
    // This and the next value would fail the checks at the end, so they can't pass unless the
    // click really took place.
    int requestsAtClick = -1;
    bool dialogAtClick = true;
    m_frame->dataControl()->setWaitStep([&] {
        QCoreApplication::processEvents();
        // Later steps of the wait only process events; the click is made once.
        if (clicked)
            return;
        // The wait after "SaveSenderParams": the save's report comes inside it.
        QVERIFY(QTest::qWaitFor([&] { return status.size() == 2; }, 5000));
        QCOMPARE(status.at(1).at(0).toString(), QStringLiteral("保存到硬件成功！"));
        // Set before the click, so that a wait step running during the click returns early and
        // does not click again.
        clicked = true;
        dialogAtClick = m_frame->progressDialog()->isVisible();
        requestsAtClick = m_proxy->requestCount();
        QTest::mouseClick(picture ? m_frame->pictureApplyButton() : m_frame->functionApplyButton(), Qt::LeftButton);
    });
    QTest::mouseClick(m_frame->functionApplyButton(), Qt::LeftButton);
    QTRY_VERIFY(clicked);
    QVERIFY(!dialogAtClick);
    // The wait step refers to local variables of this method, so the wait has to be over before
    // the method returns.
    QTRY_VERIFY(!m_frame->dataControl()->isWaiting());
    QCOMPARE(status.last().at(0).toString(), QStringLiteral("服务正在处理其他请求，请稍候再试。"));
    QCOMPARE(status.last().at(1).toBool(), true);
    QVERIFY(!m_frame->progressDialog()->isVisible());
    QVERIFY(!m_frame->getPrestorePicDataWidget()->getIsWidgetShow());
    // The refused apply sent nothing: the count is still the one taken just before the click.
    QCOMPARE(m_proxy->requestCount(), requestsAtClick);
}

void tst_PrestorePictureSettingFrame::headerAndFills()
{
    QSignalSpy shown(m_frame.get(), &PrestorePictureSettingFrame::signal_isShowPrestorePictureFrame);
    QTest::mouseClick(m_frame->headerButton(), Qt::LeftButton);
    QTest::mouseClick(m_frame->headerButton(), Qt::LeftButton);
    QCOMPARE(shown.size(), 2);
    // The frame starts unfolded, so the first click on the header reports false and the second
    // true.
    QCOMPARE(shown.at(0).at(0).toBool(), false);
    QCOMPARE(shown.at(1).at(0).toBool(), true);

    m_frame->pathEdit()->setText(m_picture);
    QTest::mouseClick(m_frame->previewBox(), Qt::LeftButton);
    QVERIFY(m_frame->previewBox()->isChecked());
    QVERIFY(m_frame->effectBox()->isEnabled());
    QVERIFY(m_frame->getPrestorePicDataWidget()->getIsWidgetShow());
    // The tile preview is current: clicking it again asks for nothing.
    const int asked = m_screenRequests;
    QTest::mouseClick(m_frame->fillRadio(PrestoreSelectTile), Qt::LeftButton);
    QCOMPARE(m_screenRequests, asked);
    QTest::mouseClick(m_frame->fillRadio(PrestoreSelectCenter), Qt::LeftButton);
    QVERIFY(m_screenRequests > asked);
    QVERIFY(m_frame->previewCurrent(PrestoreEffectFullScreen, PrestoreSelectCenter));
    QVERIFY(!m_frame->previewCurrent(PrestoreEffectFullScreen, PrestoreSelectTile));
    // Two cabinets of 64 × 64 side by side with the device at the origin give 128 × 64 at (0, 0).
    QCOMPARE(m_frame->getPrestorePicDataWidget()->area(), QRect(0, 0, 128, 64));

    m_frame->effectBox()->setCurrentIndex(1);
    // Each effect keeps a fill of its own: centre was chosen for the full screen, so switching to
    // per cabinet shows that effect's tile again.
    QVERIFY(m_frame->fillRadio(PrestoreSelectTile)->isChecked()); // per-cabinet fill still tile
    QCOMPARE(m_frame->getPrestorePicDataWidget()->cabinetRects().size(), 2);
    QVERIFY(messages.isEmpty());
}

QTEST_MAIN(tst_PrestorePictureSettingFrame)
#include "tst_prestorepicturesettingframe.moc"
