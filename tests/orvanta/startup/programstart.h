#pragma once

// What every test of the whole program starts from: a temporary home, the
// configured language, a device description, and the start page with the
// program's own hooks, as main.cpp starts it.
#include "orvantatestpaths.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/programassembly.h"
#include "startup/appguider.h"

#include "capabilityfolder.h"
#include "devicecapabilitycollection.h"
#include "orvantadefines.h"
#include "systemconfig.h"
#include "systemconfigloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace ProgramStart {

// Nothing of the run reaches the user's own folders.
inline void useHome(const QTemporaryDir &home)
{
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("TMPDIR", QFile::encodeName(home.filePath(QStringLiteral("tmp"))));
    QDir().mkpath(home.filePath(QStringLiteral("tmp")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    QStandardPaths::setTestModeEnabled(true);
}

// The language the next start takes from the system configuration.
inline bool configureLanguage(const QString &language)
{
    SystemConfigLoader *loader = SystemConfigLoader::getInstance();
    loader->LoadFromFile(SYS_CONFIG_FILE_NAME, AppGuider::getSystemConfigSavePath());
    loader->getSystemConfig()->setLangType(language);
    const bool saved = loader->saveToFile(SYS_CONFIG_FILE_NAME, AppGuider::getSystemConfigSavePath());
    SystemConfigLoader::deleteInstance();
    return saved;
}

#ifdef ORVANTA_TEST_DESCRIPTIONS
// The test descriptions (tests/support/descriptions: the simulated
// controllers' model with its outputs and input size) in the per-user
// descriptions folder of the temporary home, as a user adds a maker's file,
// and the program's own descriptions beside it read first. Call after useHome.
inline bool installTestDescriptions()
{
    const QString user = userCapabilityFolder();
    const QDir source(ORVANTA_TEST_DESCRIPTIONS);
    const QStringList names = source.entryList({QStringLiteral("*.xml")}, QDir::Files);
    if (names.isEmpty() || !QDir().mkpath(user))
        return false;
    for (const QString &name : names) {
        QFile::remove(user + QLatin1Char('/') + name);
        if (!QFile::copy(source.filePath(name), user + QLatin1Char('/') + name))
            return false;
    }
    return DeviceCapabilityCollection::createInstance(QCoreApplication::applicationDirPath()
                                                      + SYS_CONFIG_DEVICES_PATH);
}
#endif

// The program's own start page hooks, installed; *window (and *publisher)
// are set whenever the page makes the main window.
inline void installHooks(MainWindow **window, ScreenInfPublisher **publisher = nullptr)
{
    StartPageHooks hooks = programHooks();
    const MainWindowFactory make = hooks.mainWindow;
    hooks.mainWindow = [window, publisher, make](ScreenInfPublisher *shown, AppGuider *page) {
        MainWindowInterface *made = make(shown, page);
        if (publisher)
            *publisher = shown;
        *window = static_cast<MainWindow *>(made->widget());
        return made;
    };
    AppGuider::setHooks(hooks);
}

// The start page with those hooks, started.
inline AppGuider *startPage(MainWindow **window, ScreenInfPublisher **publisher = nullptr)
{
    installHooks(window, publisher);
    auto *page = new AppGuider;
    page->startAppGuider();
    return page;
}

} // namespace ProgramStart
