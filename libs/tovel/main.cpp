// The controller plug-in as a program of its own: one instance per user.

#include "initsystemcfgfile.h"
#include "tovellog.h"
#include "quietdebug.h"
#include "quitsignals.h"
#include "singleinstance.h"
#include "tovelcmdparser.h"
#include "tovelmainwindow.h"
#include "tovelstart.h"
#include "orvantaversion.h"

#include <QApplication>
#include <QDebug>

#include <cstdio>

int main(int argc, char *argv[])
{
    quietDebugOutput();
    using namespace Tovel;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tovel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVANTA_VERSION_TEXT));

    QuitSignals quitSignals;
    quitSignals.quitApplicationOnSignal();
    SingleInstance instance(QStringLiteral("THISISTOVEL"));
    if (!instance.tryRun()) {
        if (!instance.errorString().isEmpty()) {
            std::fprintf(stderr, "Tovel: %s\n", qPrintable(instance.errorString()));
            return 2;
        }
        // The running one has been sent "raise_window_noop".
        TOVEL_LOG(LOG_LEVEL_0, "raise_window_noop");
        return 0;
    }
    // Other programs stop this one through its single-instance channel; a
    // signal ends it the same way, so that the channel goes with it.
    QObject::connect(&instance, &SingleInstance::quitRequested, &quitSignals, &QuitSignals::quitApplication);
    // Without its log the program still runs; it says so once its language is in.
    const bool logged = Loger::GetLoger().InitLogInfo(startupLogConfig());
    logStartArguments(QCoreApplication::arguments());

    TovelCmdParser parser;
    QList<DeviceBaseInfo> devices;
    const bool standAlone = parser.findCmdLineSwitch(QStringLiteral("-sender"), devices);
    if (standAlone)
        TOVEL_LOG(LOG_LEVEL_0, "获取设备信息失败!");

    auto *window = new TovelMainWindow(devices, standAlone, nullptr);
    window->setAppCur(&app);
    // Online or offline buttons, as the plug-in road shows them.
    window->updateWidgetUI();
    InitSystemCfgFile cfg;
    QObject::connect(&cfg, &InitSystemCfgFile::signalNotifyChangeLanguage, window,
                     &TovelMainWindow::slot_languageChanged);
    QObject::connect(window, &TovelMainWindow::signal_notifyWriteLanguageIni, &cfg,
                     &InitSystemCfgFile::slot_WriteCurNewLanguage);
    QObject::connect(&cfg, &InitSystemCfgFile::signalNotifyDeviceAdd, window, &TovelMainWindow::slot_NotifyDeviceAdd);
    if (cfg.LoadIni()) {
        QObject::connect(&instance, &SingleInstance::messageReceived, window, [window](const QString &) {
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            window->raise();
            window->activateWindow();
        });
        window->show();
    }
    if (!logged)
        tellLogProblemOnce(window);
    const int result = app.exec();
    delete window;
    return result;
}
