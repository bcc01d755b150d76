#include "adapter/devicedataadapter.h"
#include "adapter/monitorpause.h"
#include "mainwindow/programassembly.h"
#include "startup/adapterdevicelink.h"
#include "startup/startpagelog.h"
#include "startup/appguider.h"

#include "orvantadefines.h"
#include "propertyset.h"
#include "quietdebug.h"
#include "quitsignals.h"
#include "qtsystemexceptionhandler.h"
#include "readfiletostring.h"
#include "signalfiles.h"
#include "singleinstance.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "orvantaversion.h"

#include <QApplication>
#include <QDebug>
#include <QStandardPaths>
#include <QTextCodec>
#include <QTimer>

#include <cstdio>

namespace {

const QString InstanceKey = QStringLiteral("THISISORVANTA");

// Test seam: end every modal box after the given time, so that a second
// start can be run unattended.
void closeModalBoxesAfter()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("ORVANTA_TEST_CLOSE_MODAL_MS", &ok);
    if (!ok || ms <= 0)
        return;
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, qApp, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
    });
    timer->start(ms);
}

void loadSystemConfig()
{
    SystemConfigLoader::getInstance()->LoadFromFile(SYS_CONFIG_FILE_NAME, AppGuider::getSystemConfigSavePath());
}

} // namespace

int main(int argc, char *argv[])
{
    quietDebugOutput();
    // The screen records carry the main program's fields.
    PropertySet::setMainProgram(true);
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    // Goes after everything below, whichever return is taken, and before app.
    struct LinkEnd
    {
        ~LinkEnd() { endDeviceLink(); }
    } linkEnd;
    // Crash reports and the about box name the build.
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVANTA_VERSION_TEXT));
    SingleInstance instance(InstanceKey);
    const int count = QCoreApplication::arguments().size();
    closeModalBoxesAfter();

    // Hardware writes pause the monitoring server through its signalling file.
    MonitorPause::instance().setWriter([](const QString &text) {
        return MonitorConfig::writeMonitorConfig(MonitorConfig::getMonitorConfigFilePath(), text);
    });
    AdapterDeviceLink deviceLink(DeviceDataAdapter::getInstance());
    DeviceLink::setInstance(&deviceLink);
    AppGuider::setHooks(programHooks());
    AppGuider page;

    // A signal ends the program as a user closes it: the main window asks
    // about unsaved work first, and a Cancel keeps the program. The end runs
    // through the event loop, so that the channel and the lock go with it.
    QuitSignals quitSignals;
    QObject::connect(&quitSignals, &QuitSignals::received, &page, &AppGuider::quitRequested);
    QObject::connect(&page, &AppGuider::quitAccepted, &quitSignals, &QuitSignals::quitApplication);
    const bool held = SingleInstance::isHeld(InstanceKey);
    if (!held && !instance.tryRun() && !instance.errorString().isEmpty()) {
        std::fprintf(stderr, "Orvanta: %s\n", qPrintable(instance.errorString()));
        loadSystemConfig();
        page.changeCurrentLanguage(SystemConfigLoader::getInstance()->getSystemConfig()->getLangType());
        AppGuider::refusedStartMessageBox(instance.errorString(), instance.lockFailure(),
                                           SingleInstance::lockFilePath(InstanceKey));
        DeviceLink::setInstance(nullptr);
        return 2;
    }
    if (held || !instance.isRunning()) {
        loadSystemConfig();
        page.changeCurrentLanguage(SystemConfigLoader::getInstance()->getSystemConfig()->getLangType());
        AppGuider::informationMessageBox();
        SingleInstance::sendMessage(InstanceKey, QString::fromLatin1(SingleInstance::RaiseMessage), 5000);
        DeviceLink::setInstance(nullptr);
        return 0;
    }
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);

    if (count >= 2) {
        const QString first = QCoreApplication::arguments().at(1);
        qCDebug(lcStartPage).noquote() << "*argv[1] " + first.left(1);
        const QString lang = first.startsWith(QLatin1Char('z')) ? SYS_LANG_ZH_CN : SYS_LANG_EN;
        loadSystemConfig();
        SystemConfigLoader::getInstance()->getSystemConfig()->setLangType(lang);
        QString reason;
        const bool saved = SystemConfigLoader::getInstance()->saveToFile(&reason);
        DeviceLink::setInstance(nullptr);
        if (!saved) {
            std::fprintf(stderr, "%s\n", qPrintable(reason));
            return 1;
        }
        return 0;
    }

    // No pause is held yet: one an earlier run left (it ended inside a send)
    // would keep every monitoring server from reading the cards.
    if (!MonitorConfig::withdrawLeftPause(MonitorConfig::getMonitorConfigFilePath()))
        qCWarning(lcStartPage) << "the monitoring pause left by an earlier run could not be withdrawn";

    // Reports go to the user's data folder, not the program folder.
    QtSystemExceptionHandler crashHandler(
        QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/log"));
    app.setStyleSheet(readStyleSheet(QStringLiteral(":/qss/global_style.css")));
    page.startAppGuider();
    page.setCurrentActiveWindow(&instance);
    page.show();
    page.updateLanguage();
    const int result = app.exec();
    DeviceLink::setInstance(nullptr);
    return result;
}
