/*
 * Answers the picture frame's requests for ports, cards, port names, scan area and screen data.
 * The frame emits a signal, a slot here builds fresh screen records from the callbacks, picks the
 * current screen, derives the model and hands it back through a setter before the signal returns.
 * Most answers delete the records at once; the screen model instead points into them, so they stay
 * in m_lentScreens until the next such request or destruction. The sizing code keeps the frame and
 * the advanced page equally large.
 */
#include "mainwindow/mainwindowprestored.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/ui_mainwindow.h"
#include "prestored/prestoredatacontrol.h"
#include "prestored/prestorepicturesettingframe.h"

#include "screendataconvertor.h"

#include <QVBoxLayout>

namespace {

// Also serves as the mark of the unfolded state: applySize compares m_height with it, and m_height
// starts at the same value in the header.
constexpr int ShownHeight = 523;
constexpr int FoldedHeight = 54;

} // namespace

MainWindowPrestored::MainWindowPrestored(MainWindow *window, ScreenDataSource screens, DeviceSource devices,
                                         CurrentScreen current, PrestorePictureSettingFrame *frame)
    : QObject(window)
    , m_window(window)
    , m_screens(std::move(screens))
    , m_devices(std::move(devices))
    , m_current(std::move(current))
    , m_frame(frame)
{
    QWidget *page = window ? window->advanceFrame() : nullptr;
    // Without a window there is no page either, so a new frame has no parent and a given frame
    // keeps the one it had.
    if (!m_frame)
        m_frame = new PrestorePictureSettingFrame(page);
    else if (page)
        m_frame->setParent(page);
    if (page) {
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_frame);
        layout->addStretch();
    }
    applySize();

    // Direct: the frame reads what it asked for as soon as the signal returns.
    connect(m_frame, &PrestorePictureSettingFrame::signal_isShowPrestorePictureFrame, this,
            &MainWindowPrestored::slot_resetPrePicFrameHeight, Qt::DirectConnection);
    connect(m_frame, &PrestorePictureSettingFrame::signal_prestorePic, this, &MainWindowPrestored::slot_prestorePic,
            Qt::DirectConnection);
    connect(m_frame, &PrestorePictureSettingFrame::signal_getPortInfoModel, this,
            &MainWindowPrestored::slot_getPortInfoModel, Qt::DirectConnection);
    connect(m_frame, &PrestorePictureSettingFrame::signal_getDeviceInfoModel, this,
            &MainWindowPrestored::slot_getDeviceInfoModel, Qt::DirectConnection);
    connect(m_frame, &PrestorePictureSettingFrame::signal_getCommPortInfoModel, this,
            &MainWindowPrestored::slot_getCommPortInfoModel, Qt::DirectConnection);
    connect(m_frame, &PrestorePictureSettingFrame::signal_getMaxScanCardAreaValue, this,
            &MainWindowPrestored::slot_getMaxScanCardAreaValue, Qt::DirectConnection);
    connect(m_frame, &PrestorePictureSettingFrame::signal_getScreenDataModel, this,
            &MainWindowPrestored::slot_getScreenDataModel, Qt::DirectConnection);
    if (window)
        connect(window, &MainWindow::signal_languageApplied, this, [this] {
            // The frame belongs to the page's widget tree and can be destroyed before this object,
            // so the guarded pointer is tested here as in the slots.
            if (!m_frame)
                return;
            m_frame->updateLanguage();
            // The new texts may take another line.
            applySize();
        });
    // Runs after the connections, so a request emitted from within this call already finds its
    // slot.
    m_frame->updateUI();
}

MainWindowPrestored::~MainWindowPrestored()
{
    // The frame may outlive this object, so it lets go of the lent record before the records are
    // deleted.
    if (m_frame)
        m_frame->setScreenDataInfo(nullptr);
    qDeleteAll(m_lentScreens);
}

// Builds records the caller must delete. Without a screen source the list is empty, and a missing
// device source counts as no devices. After a conflict the list is empty too, so the models are
// asked for with no screens.
QList<ScreenDataInEditZone *> MainWindowPrestored::screensNow() const
{
    if (!m_screens)
        return {};
    bool conflict = false;
    QList<ScreenDataInEditZone *> screens = m_screens(m_devices ? m_devices() : QList<DeviceBaseInfo *>(), conflict);
    if (conflict) {
        // One output port in two screens: no screen is the current one.
        qDeleteAll(screens);
        screens.clear();
    }
    return screens;
}

ScreenDataInEditZone *MainWindowPrestored::current(const QList<ScreenDataInEditZone *> &screens) const
{
    return PrestorePictureModels::currentScreen(screens, m_current ? m_current() : QUuid());
}

// The records are needed only while the model is built, so they are deleted after the lookup and
// not before; the other short-lived models follow the same order.
QList<PortInfo *> MainWindowPrestored::getPrestorePicModel()
{
    const QList<ScreenDataInEditZone *> screens = screensNow();
    const QList<PortInfo *> ports = m_models.getPrestorePicModel(current(screens));
    qDeleteAll(screens);
    return ports;
}

QList<DeviceBaseInfo *> MainWindowPrestored::getPrestorePicDeviceModel()
{
    const QList<ScreenDataInEditZone *> screens = screensNow();
    const QList<DeviceBaseInfo *> devices = PrestorePictureModels::getPrestorePicDeviceModel(current(screens));
    qDeleteAll(screens);
    return devices;
}

QList<QString> MainWindowPrestored::getPrestoreCommPortModel()
{
    const QList<ScreenDataInEditZone *> screens = screensNow();
    const QList<QString> names = PrestorePictureModels::getPrestoreCommPortModel(current(screens));
    qDeleteAll(screens);
    return names;
}

ScreenDataInEditZone *MainWindowPrestored::getPrestoreScreenDataModel()
{
    // The frame keeps the record until its next request; the old ones go then.
    const QList<ScreenDataInEditZone *> screens = screensNow();
    ScreenDataInEditZone *screen = current(screens);
    // Detaching comes before the deletion, as the frame still holds a record from the previous
    // list until then.
    if (m_frame)
        m_frame->setScreenDataInfo(nullptr);
    qDeleteAll(m_lentScreens);
    // The whole list is kept, not just the current screen's record, so that the next request or
    // the destructor can free all of it.
    m_lentScreens = screens;
    return screen;
}

int MainWindowPrestored::getScreenMaxScanCardArea()
{
    const QList<ScreenDataInEditZone *> screens = screensNow();
    const int area = PrestorePictureModels::getScreenMaxScanCardArea(current(screens));
    qDeleteAll(screens);
    return area;
}

// Folding hides both setting parts and sets m_height to 54; showing brings them back with 523 as
// the least height.
void MainWindowPrestored::slot_resetPrePicFrameHeight(bool show)
{
    if (!m_frame)
        return;
    m_frame->setFrameFunctionSettingIsVisible(show);
    m_frame->setFramePictureSettingIsVisible(show);
    m_height = show ? ShownHeight : FoldedHeight;
    applySize();
}

// A frame needing 560 for its width gets max(523, 560) = 560, while an answer of -1, Qt's value
// for no such preference, leaves 523. Folded, the height stays 54 whatever the texts need.
// m_height itself is not changed, so the next call starts again from the base height.
void MainWindowPrestored::applySize()
{
    const int width = m_window ? m_window->form()->frame_rightTable->width() : 332;
    int height = m_height;
    // Shown, the frame grows where a language's texts take further lines.
    if (m_frame && m_height == ShownHeight)
        height = qMax(height, m_frame->heightForWidth(width));
    if (m_frame)
        m_frame->setFixedSize(width, height);
    // The scroll area's page follows the frame, so folding leaves no gap.
    if (m_window && m_window->advanceFrame())
        m_window->advanceFrame()->setFixedSize(width, height);
}

void MainWindowPrestored::slot_prestorePic(const QString &text, bool failed)
{
    if (m_window)
        m_window->setStatusBarMsg(text, failed);
}

void MainWindowPrestored::slot_getPortInfoModel()
{
    if (m_frame)
        m_frame->setPortInfoList(getPrestorePicModel());
}

void MainWindowPrestored::slot_getDeviceInfoModel()
{
    if (!m_frame)
        return;
    m_frame->setDeviceInfoList(getPrestorePicDeviceModel());
    // The backup cards of the screen's cards are among the window's cards.
    if (m_frame->dataControl())
        m_frame->dataControl()->setKnownDevices(m_devices ? m_devices() : QList<DeviceBaseInfo *>());
}

void MainWindowPrestored::slot_getCommPortInfoModel()
{
    if (m_frame)
        m_frame->setCommPortInfoList(getPrestoreCommPortModel());
}

void MainWindowPrestored::slot_getScreenDataModel()
{
    // The call inside first sets the frame's record to null and frees the old list; this setter
    // then hands over the new record, or null when no screen is current.
    if (m_frame)
        m_frame->setScreenDataInfo(getPrestoreScreenDataModel());
}

void MainWindowPrestored::slot_getMaxScanCardAreaValue()
{
    if (m_frame)
        m_frame->setScreenMaxScanCardArea(getScreenMaxScanCardArea());
}

PrestorePictureSettingFrame *MainWindowPrestored::frame() const
{
    return m_frame;
}
