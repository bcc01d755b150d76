#pragma once

// The program as main.cpp assembles it, behind the real start page, over a
// fake device link; everything the run writes stays in a temporary home.
#include "mainwindow/mainwindow.h"
#include "mainwindow/programassembly.h"
#include "startup/appguider.h"

#include "startuptestsupport.h"

#include "devicecapabilitycollection.h"
#include "orvantadefines.h"
#include "programfolder.h"
#include "systemconfig.h"
#include "systemconfigloader.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

class AssembledProgram
{
public:
    ~AssembledProgram() { stop(); }

    // Nothing of the run reaches the user's own folders.
    static void useHome(const QTemporaryDir &home)
    {
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("TMPDIR", QFile::encodeName(home.filePath(QStringLiteral("tmp"))));
        QDir().mkpath(home.filePath(QStringLiteral("tmp")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
        QStandardPaths::setTestModeEnabled(true);
    }

    // The language the next start takes from the system configuration.
    static bool configureLanguage(const QString &language)
    {
        SystemConfigLoader *loader = SystemConfigLoader::getInstance();
        loader->LoadFromFile(SYS_CONFIG_FILE_NAME, AppGuider::getSystemConfigSavePath());
        loader->getSystemConfig()->setLangType(language);
        const bool saved = loader->saveToFile(SYS_CONFIG_FILE_NAME, AppGuider::getSystemConfigSavePath());
        SystemConfigLoader::deleteInstance();
        return saved;
    }

    // A program folder whose one sending-card model has four ports.
    static bool useProgramWithOneModel(const QString &program)
    {
        Startup::setProgramFolder(program);
        QFile cap(program + SYS_CONFIG_DEVICES_PATH + QStringLiteral("/m4355.xml"));
        if (!QDir().mkpath(QFileInfo(cap).absolutePath()) || !cap.open(QIODevice::WriteOnly))
            return false;
        cap.write("<DeviceCapability>\n  <Name>M4355</Name>\n  <ModelID>4355</ModelID>\n  <DeviceType>0</DeviceType>\n"
                  "  <sendProperty><NetPortCount>4</NetPortCount></sendProperty>\n</DeviceCapability>\n");
        cap.close();
        return DeviceCapabilityCollection::createInstance(QFileInfo(cap).absolutePath());
    }

    // The start page with the program's own hooks; true once the window exists.
    bool start()
    {
        m_proxy = new FakeLinkProxy;
        m_proxy->start();
        m_link = new FakeDeviceLink;
        m_link->proxy = m_proxy;
        DeviceLink::setInstance(m_link);
        StartPageHooks hooks = programHooks();
        const MainWindowFactory make = hooks.mainWindow;
        hooks.mainWindow = [this, make](ScreenInfPublisher *publisher, AppGuider *page) {
            MainWindowInterface *window = make(publisher, page);
            m_window = static_cast<MainWindow *>(window->widget());
            return window;
        };
        AppGuider::setHooks(hooks);
        m_page = new AppGuider;
        m_page->startAppGuider();
        return m_window != nullptr;
    }

    void stop()
    {
        if (!m_page && !m_link && !m_proxy)
            return;
        delete m_page;
        m_page = nullptr;
        m_window = nullptr;
        AppGuider::setHooks(StartPageHooks());
        DeviceLink::setInstance(nullptr);
        delete m_link;
        m_link = nullptr;
        if (m_proxy)
            m_proxy->stop();
        delete m_proxy;
        m_proxy = nullptr;
    }

    // Stops with every question on the way out (save the edited screens?)
    // turned down, so that nothing of the run is kept.
    void stopTurningDownQuestions()
    {
        QTimer refuse;
        refuse.setInterval(5);
        QObject::connect(&refuse, &QTimer::timeout, &refuse, [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        refuse.start();
        stop();
    }

    FakeLinkProxy *proxy() const { return m_proxy; }
    FakeDeviceLink *link() const { return m_link; }
    AppGuider *page() const { return m_page; }
    MainWindow *window() const { return m_window; }

private:
    FakeLinkProxy *m_proxy = nullptr;
    FakeDeviceLink *m_link = nullptr;
    AppGuider *m_page = nullptr;
    MainWindow *m_window = nullptr;
};
