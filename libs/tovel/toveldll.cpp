// The five C functions through which the main program drives the plug-in.

#include "adaptersettingthread.h"
#include "initsystemcfgfile.h"
#include "tovellog.h"
#include "mainwindow.h"
#include "tovelcmdparser.h"
#include "toveldefs.h"
#include "tovelmainwindow.h"
#include "tovelplugin.h"
#include "tovelstart.h"
#include "usertrace.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>

#include <memory>

#define TOVEL_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
QPointer<Tovel::TovelMainWindow> g_pWindow;
bool g_bIsOpen = false;
// The shared INI files and their watchers, made when the plug-in starts (a
// host may load the library before its application exists) and gone with
// Release(), before the host unloads the library.
std::unique_ptr<Tovel::InitSystemCfgFile> g_config;
} // namespace

TOVEL_EXPORT int TovelMainDll(int argc, const QStringList &argv, bool isOnline, QWidget *parent, bool hidden,
                              double screenWidth, double screenHeight)
{
    using namespace Tovel;
    DEVICE_ISONLINE = isOnline;
    SCREEN_WIDTH = screenWidth;
    SCREEN_HEIGHT = screenHeight;
    qCDebug(lcTovel) << "Tovel-QApplication::applicationDirPath()" << QCoreApplication::applicationDirPath();
    if (argc < 2 || argc != argv.size()) {
        Loger::GetLoger().WriteLog(LOG_LEVEL_0, __FILE__, __func__, __LINE__, "TovelMainDll入参数非法,个数:%d", argc);
        return -1;
    }
    // Without its log the plug-in still starts; it says so once its language is in.
    const bool logged = Loger::GetLoger().InitLogInfo(startupLogConfig());
    logStartArguments(argv);

    if (g_pWindow) {
        // A second call of one load: the earlier window goes first, and with
        // it the device adapter, before the new device list is handed over.
        delete g_pWindow;
    }

    TovelCmdParser parser;
    QList<DeviceBaseInfo> devices;
    const bool standAlone = parser.findCmdLineSwitchArgs(QStringLiteral("-sender"), devices, argv);
    qCDebug(lcTovel) << "findCmdLineSwitchArgs 返回值:" << (standAlone ? "true" : "false");
    if (standAlone)
        TOVEL_LOG(LOG_LEVEL_0, "获取设备信息失败!");

    if (!g_config)
        g_config = std::make_unique<InitSystemCfgFile>();
    InitSystemCfgFile &cfg = *g_config;

    g_pWindow = new TovelMainWindow(devices, standAlone, parent);
    g_pWindow->updateWidgetUI();
    Qt::WindowFlags flags = g_pWindow->windowFlags();
    flags &= ~(Qt::WindowFullscreenButtonHint | Qt::WindowMinMaxButtonsHint);
    flags |= Qt::CustomizeWindowHint;
    g_pWindow->setWindowFlags(flags);

    QObject::connect(&cfg, &InitSystemCfgFile::signalNotifyChangeLanguage, g_pWindow.data(),
                     &TovelMainWindow::slot_languageChanged, Qt::UniqueConnection);
    QObject::connect(g_pWindow.data(), &TovelMainWindow::signal_notifyWriteLanguageIni, &cfg,
                     &InitSystemCfgFile::slot_WriteCurNewLanguage, Qt::UniqueConnection);
    QObject::connect(&cfg, &InitSystemCfgFile::signalNotifyDeviceAdd, g_pWindow.data(),
                     &TovelMainWindow::slot_NotifyDeviceAdd, Qt::UniqueConnection);

    if (cfg.LoadIni()) {
        if (!hidden)
            g_pWindow->show();
        g_bIsOpen = true;
        if (!logged)
            tellLogProblemOnce(g_pWindow.data());
        return 0;
    }
    g_bIsOpen = false;
    g_pWindow->close();
    delete g_pWindow;
    return -1;
}

TOVEL_EXPORT void SetBaseInfoList(bool isOnline, QWidget *parent, double screenWidth, double screenHeight)
{
    Tovel::DEVICE_ISONLINE = isOnline;
    Tovel::SCREEN_WIDTH = screenWidth;
    Tovel::SCREEN_HEIGHT = screenHeight;
    if (!g_pWindow) {
        g_bIsOpen = false;
        return;
    }
    const Qt::WindowFlags flags = g_pWindow->windowFlags() | Qt::WindowMinMaxButtonsHint;
    g_pWindow->setParent(parent, flags);
    g_pWindow->updateWidgetUI();
}

TOVEL_EXPORT bool TovelWindowIsOpen()
{
    // The host may delete the window's parent, and the window with it.
    return g_bIsOpen && !g_pWindow.isNull();
}

TOVEL_EXPORT void SetTovelWindowActiveShow()
{
    if (!g_pWindow)
        return;
    g_pWindow->activateWindow();
    g_pWindow->raise();
    g_pWindow->showWindowMaximized();
}

TOVEL_EXPORT void Release()
{
    g_bIsOpen = false;
    if (g_pWindow) {
        g_pWindow->close();
        delete g_pWindow;
    }
    g_config.reset();
    // What the window's parts made on first use goes with them: after the
    // host unloads the library its code is gone, and a timer of theirs
    // would call into nothing.
    Tovel::SendCardAccessOperation::releaseinstance();
    Tovel::GUserDataLogUtils::releaseInstances();
}

// The signatures the main program binds.
static_assert(std::is_same<decltype(&TovelMainDll), TovelMainDllFn>::value, "TovelMainDll signature");
static_assert(std::is_same<decltype(&SetBaseInfoList), SetBaseInfoListFn>::value, "SetBaseInfoList signature");
static_assert(std::is_same<decltype(&TovelWindowIsOpen), TovelWindowIsOpenFn>::value, "TovelWindowIsOpen signature");
static_assert(std::is_same<decltype(&Release), ReleaseFn>::value, "Release signature");
