#pragma once

// The program as main.cpp assembles it, behind the real start page, over a
// fake device link; everything the run writes stays in a temporary home.
#include "mainwindow/mainwindow.h"
#include "mainwindow/programassembly.h"
#include "startup/appguider.h"

#include "programstart.h"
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
        m_page = ProgramStart::startPage(&m_window);
        return m_window != nullptr;
    }

    // With hideFirst false the page goes as at the end of main, whatever
    // the window shows.
    void stop(bool hideFirst = true)
    {
        if (!m_page && !m_link && !m_proxy)
            return;
        // Hidden first, so that the run's unsaved project is not asked about.
        if (m_window && hideFirst)
            m_window->hide();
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
