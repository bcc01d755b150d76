#pragma once

#include "fakelinkproxy.h"
#include "hardwareinteractbase.h"
#include "seam/data/adjustrectzone.h"
#include "seam/data/seamadjustdatamodel.h"
#include "seam/data/seamdatacontrol.h"
#include "seam/window/seamadjustmainwidget.h"

#include "cabinetinfo.h"
#include "custommessagebox.h"
#include "devicebaseinfo.h"
#include "screendataconvertor.h"
#include "signalfiles.h"

#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <functional>
#include <memory>

// A screen read from the hardware: cabinets of 64 x 64 in a row on port "P",
// device 0, output port 0, connect indexes 0, 1, ...
struct WindowScreen
{
    ScreenDataInEditZone data;
    std::unique_ptr<DeviceBaseInfo> device;

    explicit WindowScreen(int cabinets, const QString &port = QStringLiteral("P"))
        : device(new DeviceBaseInfo(0x6101, port, 0, true, 4))
    {
        data.uuid = QUuid::createUuid();
        data.devicePoints.insert(device.get(), QPoint(0, 0));
        for (int i = 0; i < cabinets; ++i) {
            auto *cabinet = new CabinetInfo;
            cabinet->setDeviceinfo(device.get());
            cabinet->setUnPortID(0);
            cabinet->setUnConnectID(quint16(i));
            cabinet->setPositionX(double(64 * i));
            cabinet->setPositionY(0.0);
            cabinet->setWidth(64);
            cabinet->setHeight(64);
            data.cabinets << cabinet;
        }
    }
    ~WindowScreen() { qDeleteAll(data.cabinets); }
    QString uid() const { return data.uuid.toString(); }
};

// The window's outside world: a private folder in a test home, the message
// boxes answered and recorded, the save-file chooser and the split dialog.
struct WindowHooks
{
    QTemporaryDir home;
    QStringList boxes;        // texts of every box shown, in order
    QMap<QString, int> answers; // answer by text; 1 (yes) otherwise
    QString nextFile;
    int splitRows = 2;
    int splitColumns = 3;
    int splitResult = 1;
    int splitRuns = 0;

    WindowHooks()
    {
        SignalFiles::setFolderForTesting(home.path() + QStringLiteral("/private"));
        CustomMegBox::setAnswerHook([this](const QString &, const QString &text) {
            boxes << text;
            return answers.value(text, 1);
        });
        SeamAdjustMainWidget::setFileChooser(
            [this](QWidget *, const QString &, const QString &) { return nextFile; });
        SeamAdjustMainWidget::setSplitAsker([this](QWidget *, int &rows, int &columns) {
            ++splitRuns;
            rows = splitRows;
            columns = splitColumns;
            return splitResult;
        });
    }
    ~WindowHooks()
    {
        CustomMegBox::setAnswerHook({});
        SeamAdjustMainWidget::setFileChooser({});
        SeamAdjustMainWidget::setSplitAsker({});
        SignalFiles::setFolderForTesting(QString());
    }
    QString seamDir(const QString &sub) const { return home.path() + QStringLiteral("/private/Seam/") + sub; }
};

// A fake link with the receiving cards of port "P", output port 0.
inline std::unique_ptr<FakeLinkProxy> windowProxy(int cards)
{
    std::unique_ptr<FakeLinkProxy> proxy(new FakeLinkProxy);
    proxy->start();
    for (int i = 0; i < cards; ++i)
        proxy->memory().addCard(SimulatedCardMemory::receiver(QStringLiteral("P"), 0, 0, quint16(i)));
    return proxy;
}

// The seam window over `screens`, its cards' tables read, shown on screen;
// null when the cards did not answer.
inline SeamAdjustMainWidget *shownWindow(FakeLinkProxy *proxy, QList<ScreenDataInEditZone *> *screens)
{
    auto *seam = new SeamAdjustMainWidget;
    seam->setAttribute(Qt::WA_DeleteOnClose, false);
    seam->setLinkProxy(proxy);
    seam->setMonitorRelease([] {});
    seam->initData(screens);
    for (SeamDataControl *control : seam->controls()) {
        if (!QTest::qWaitFor([control] { return control->gammaTablesRead() && !control->isBusy(); }, 5000)) {
            delete seam;
            return nullptr;
        }
    }
    seam->show();
    if (!QTest::qWaitForWindowExposed(seam)) {
        delete seam;
        return nullptr;
    }
    return seam;
}

inline QList<FakeRequest> requestsAt(const FakeLinkProxy &proxy, quint32 address, bool write = true)
{
    QList<FakeRequest> found;
    for (const FakeRequest &r : proxy.requests())
        if (r.address == address && r.write == write)
            found << r;
    return found;
}

// Targets count whole sides of the current model's zones, in zone order.
inline void targetSides(SeamAdjustDataModel *model, int count)
{
    static const SeamAdjustDataInLine::SeamType sides[] = {
        SeamAdjustDataInLine::LeftBorder, SeamAdjustDataInLine::TopBorder, SeamAdjustDataInLine::RightBorder,
        SeamAdjustDataInLine::BottomBorder};
    int done = 0;
    for (AdjustRectZone *zone : model->getAdjustRectZoneList())
        for (auto side : sides)
            if (done < count) {
                zone->setTargetSeam(side);
                ++done;
            }
}
