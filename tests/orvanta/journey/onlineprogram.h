#pragma once

// The program as main.cpp assembles it, online: the start page starts the
// real DeviceServer, which finds one simulated controller on 127.0.0.2 whose
// model has two outputs in the test description the temporary home's
// per-user descriptions folder holds. Everything the run writes stays in
// that home. Runs only in a private network namespace.

#include "../adapter/serverlaunch.h"
#include "../startup/programstart.h"
#include "languagechoice.h"
#include "userdriving.h"
#include "windowdriving.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/programassembly.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "mainwindow/tabs/edittoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "../mainwindow/messageboxanswer.h"

#include "adapter/devicedataadapter.h"
#include "adapter/monitorpause.h"
#include "cabinetbutton.h"
#include "comboboxex.h"
#include "drawer.h"
#include "draweritemcontent.h"
#include "cabinetlib/cabinetselectionframe.h"
#include "cabinetlib/createprojectform.h"
#include "startup/adapterdevicelink.h"
#include "startup/appguider.h"
#include "send/screensendarea.h"
#include "startup/startlistwidgets.h"

#include "devicecapabilitycollection.h"
#include "dialogprocessing.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "kvtabwidget.h"
#include "orvantadefines.h"
#include "propertyset.h"
#include "simcontroller.h"
#include "simreceivercard.h"
#include "singleinstance.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "testtime.h"
#include "testwait.h"
#include "toolbuttons.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// The simulated controllers' model, described with two outputs.
constexpr int SimulatedModel = 0x6101;

// A receiving card's first block as the simulated cards hold it: a 128 x 128
// cabinet, with the colour bytes given at its start.
inline QByteArray receivingCardBlock(const QByteArray &colours = QByteArray())
{
    QByteArray block(512, '\0');
    block.replace(0, colours.size(), colours);
    block[23] = char(128);
    block[25] = char(128);
    return block;
}

// A simulated controller at `address` with `cards` sending cards of the
// model, each driving one receiving card on each of its two outputs; with
// `cardBlock` given, every receiving card's block at 0x02000000 holds it.
inline bool startSimulatedController(std::unique_ptr<SimControllerThread> *sim, const QString &address, int cards,
                                     const QByteArray &cardBlock = QByteArray(), int model = SimulatedModel)
{
    SimOptions options;
    options.udp = true;
    options.address = QHostAddress(address);
    sim->reset(new SimControllerThread);
    if (!(*sim)->start(options))
        return false;
    SimEngine *engine = (*sim)->engine();
    engine->setCascade(cards, quint16(model), 1024);
    for (int card = 0; card < cards; ++card) {
        for (int port = 0; port < 2; ++port) {
            engine->setReceiverCards(card, port, 1);
            SimReceiverCard::load(engine, quint8(card), quint8(port), 0);
            if (!cardBlock.isEmpty())
                engine->setMemory(1, quint8(card), quint8(port), 0, 0x02000000, cardBlock);
        }
    }
    return true;
}

// The real device link for the start page; monitoring pauses need no
// monitoring server.
inline void useRealDeviceLink(std::unique_ptr<AdapterDeviceLink> *link)
{
    MonitorPause::instance().setWriter([](const QString &) { return true; });
    link->reset(new AdapterDeviceLink(DeviceDataAdapter::getInstance()));
    DeviceLink::setInstance(link->get());
}

// Ends what the start page and useRealDeviceLink began: the page with its
// window (hidden first, so that unsaved edits are not asked about), the
// link, and the DeviceServer the page started.
inline void stopOnlineProgram(AppGuider *page, std::unique_ptr<AdapterDeviceLink> *link)
{
    if (page && page->mainWindow())
        page->mainWindow()->widget()->hide();
    delete page;
    AppGuider::setHooks(StartPageHooks());
    DeviceLink::setInstance(nullptr);
    link->reset();
    endDeviceLink();
    SingleInstance::requestQuit(QStringLiteral("THISISVESSASERVER"), 10000);
    MonitorPause::instance().setWriter(nullptr);
}

// The button of the card's first output in the window's device drawer, its
// entry opened first as a user does; null when the drawer has none.
inline CabinetButton *firstOutputButton(MainWindow *window)
{
    window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    Drawer *drawer = window->findChild<Drawer *>();
    if (!drawer || drawer->drawerItemList().isEmpty())
        return nullptr;
    DrawerItem *item = drawer->drawerItemList().first();
    if (drawer->getSelectItem() != 0)
        QTest::mouseClick(item->headerFrame(), Qt::LeftButton);
    auto *outputs = qobject_cast<DrawerItemContent *>(item->getItem());
    if (!outputs || outputs->lsRowLineItems().isEmpty())
        return nullptr;
    return outputs->lsRowLineItems().first()->portButton();
}

// Picks test pattern `row` from the device page's pattern list as a user
// does (the tile, then the entry); false when the list has no such entry.
inline bool pickTestPattern(MainWindow *window, int row)
{
    window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    DeviceToolWidget *page = window->toolTabs()->devicePage();
    QTest::mouseClick(page->testDisplayTileButton(), Qt::LeftButton);
    ComboBoxEx *box = page->getTestDisplayComboBox();
    auto *shown = qobject_cast<ComboboxItem *>(box->getPListWidget()->itemWidget(box->getWidgetItemList().value(row)));
    if (!shown)
        return false;
    QTest::mouseClick(shown, Qt::LeftButton);
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    return true;
}

// A button of the edit page's wiring row: the eight patterns (0 to 7), then
// the reversal (8); null past its end.
inline QWidget *wiringButton(MainWindow *window, int index)
{
    QHBoxLayout *row = window->toolTabs()->editPage()->linesButtonRow();
    return row && index >= 0 && index < row->count() ? row->itemAt(index)->widget() : nullptr;
}

class OnlineProgram
{
public:
    static constexpr int Model = SimulatedModel;

    static bool inPrivateNamespace() { return qgetenv("KIVO_NETNS") == "private"; }

    // The temporary home, Chinese as the configured language, the main
    // program's role and the maker's description of the two-output model.
    bool prepare()
    {
        if (!m_home.isValid())
            return false;
        ProgramStart::useHome(m_home);
        if (!ProgramStart::configureLanguage(SYS_LANG_ZH_CN))
            return false;
        PropertySet::setMainProgram(true);
        return ProgramStart::installTestDescriptions();
    }

    // The controller, `cards` sending cards of the model (one by default)
    // with one receiving card per output each.
    bool startController(int cards = 1, int model = Model)
    {
        return startSimulatedController(&m_sim, QStringLiteral("127.0.0.2"), cards, QByteArray(), model);
    }

    // The start page with the program's own hooks, once it lists the
    // `controllers` running.
    bool openStartPage(int controllers = 1)
    {
        // A server the page starts is awaited until it listens: tests shorten
        // the page's fixed wait for it, which a loaded machine outlasts.
        DeviceDataAdapter::getInstance()->setServerLauncher(
            [](const QString &program) { return ServerLaunch::launchServer(program); });
        useRealDeviceLink(&m_link);
        m_page = ProgramStart::startPage(&m_window);
        m_page->show();
        if (!m_page->serverConnected())
            return false;
        return TestTime::waitUntil(
            [this, controllers] { return m_page->equipListWidget()->getItems().size() == controllers; }, 30000);
    }

    // An online project made through the wizard's smart mode: columns x rows
    // cabinets of no type (an empty screen), or of the first type when
    // `typed`, wired with the first pattern. The start page's button is found
    // by its text in the language shown.
    bool newOnlineProject(QObject *context, const QString &name, int columns, int rows,
                          const QString &button = QStringLiteral("新建在线设计"), bool typed = false)
    {
        m_folder = m_home.filePath(QStringLiteral("projects"));
        QDir().mkpath(m_folder);
        bool filled = false;
        UserDriving::whenModal<CreateProjectForm>(context, [&filled, name, columns, rows, typed, this](CreateProjectForm *form) {
            QTest::mouseClick(form->modeButton(), Qt::LeftButton);
            form->nameEdit()->setText(name);
            form->pathEdit()->setText(m_folder);
            form->modelBox()->setCurrentText(QStringLiteral("TR61"));
            form->selectionFrame()->typeBox()->setCurrentIndex(typed ? 0 : -1);
            form->sizeFrame()->columnBox()->setValue(columns);
            form->sizeFrame()->rowBox()->setValue(rows);
            form->autoLineBox()->setChecked(true);
            QTest::mouseClick(form->lineButtons().at(0), Qt::LeftButton);
            filled = true;
            QTest::mouseClick(form->acceptButton(), Qt::LeftButton);
            if (form->isVisible())
                form->reject();
        });
        ToolButtonCombine *online = UserDriving::buttonWithText(m_page, button);
        if (!online)
            return false;
        QTest::mouseClick(online, Qt::LeftButton);
        return filled && TestTime::waitUntil([this] { return m_window && m_window->isVisible(); }, 20000);
    }

    // A new offline design of one cabinet through the wizard, from the start page.
    bool newOfflineProject(QObject *context, const QString &name)
    {
        m_folder = m_home.filePath(QStringLiteral("projects"));
        QDir().mkpath(m_folder);
        bool filled = false;
        UserDriving::whenModal<CreateProjectForm>(context, [&filled, name, this](CreateProjectForm *form) {
            QTest::mouseClick(form->modeButton(), Qt::LeftButton);
            form->nameEdit()->setText(name);
            form->pathEdit()->setText(m_folder);
            form->modelBox()->setCurrentText(QStringLiteral("TR61"));
            form->selectionFrame()->typeBox()->setCurrentIndex(-1);
            form->sizeFrame()->columnBox()->setValue(1);
            form->sizeFrame()->rowBox()->setValue(1);
            filled = true;
            QTest::mouseClick(form->acceptButton(), Qt::LeftButton);
            if (form->isVisible())
                form->reject();
        });
        ToolButtonCombine *offline = UserDriving::buttonWithText(m_page, QStringLiteral("新建离线设计"));
        if (!offline)
            return false;
        QTest::mouseClick(offline, Qt::LeftButton);
        return TestTime::waitUntil([&filled, this] { return filled && m_window && m_window->isVisible(); }, 20000);
    }

    // After a row: the shown window closed without saving, in Chinese
    // again like the start page, so that the next row starts as the first.
    void closeWindowInChinese()
    {
        if (m_window && m_window->isVisible()) {
            UserDriving::chooseLanguage(m_window, QStringLiteral("(zh-cn)"));
            UserDriving::closeProject(m_window, m_page);
        }
        m_page->changedCurrentLang(SYS_LANG_ZH_CN);
    }

    void stop()
    {
        stopOnlineProgram(m_page, &m_link);
        m_sim.reset();
    }

    QTemporaryDir &home() { return m_home; }
    SimControllerThread *controller() const { return m_sim.get(); }
    AppGuider *page() const { return m_page; }
    MainWindow *window() const { return m_window; }
    // Where newOnlineProject put the project.
    QString projectFolder() const { return m_folder; }

private:
    QTemporaryDir m_home;
    std::unique_ptr<SimControllerThread> m_sim;
    std::unique_ptr<AdapterDeviceLink> m_link;
    QPointer<AppGuider> m_page;
    MainWindow *m_window = nullptr;
    QString m_folder;
};
