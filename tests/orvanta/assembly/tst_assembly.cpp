// The program as main.cpp puts it together, behind the real start page, with
// the real DeviceServer and two simulated controllers in a private network
// namespace: every control a user can reach in an online and in an offline
// project has something behind it, and no command of the tool tabs answers
// that it is not available. Nothing here installs or connects an area.
#include "../journey/onlineprogram.h"
#include "userdriving.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/programassembly.h"

#include "adapter/devicedataadapter.h"
#include "adapter/monitorpause.h"
#include "cabinetlib/cabinetselectionframe.h"
#include "cabinetlib/createprojectform.h"
#include "editor/cabinetcontrol.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "panels/cabinetadvanceinfoframe.h"
#include "panels/cabinetpropertyframe.h"
#include "shell/monitorwidget.h"
#include "startup/adapterdevicelink.h"
#include "startup/appguider.h"
#include "startup/startlistwidgets.h"

#include "custommessagebox.h"
#include "devicecapabilitycollection.h"
#include "dialogprocessing.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "kvtabwidget.h"
#include "orvantadefines.h"
#include "propertyset.h"
#include "simcontroller.h"
#include "singleinstance.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "toolbuttons.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include "drawer.h"

#include <QContextMenuEvent>
#include <QMenuBar>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMetaMethod>
#include <QSet>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using UserDriving::buttonWithText;
using UserDriving::whenModal;

namespace {

const QString NotAvailable = QStringLiteral("该功能暂不可用");

// Controls the program leaves without action on purpose, by the name the
// walk gives them, and why.
const QMap<QString, QString> &withoutAction()
{
    static const QMap<QString, QString> list{
        // The monitoring view's relays.
        {QStringLiteral("/MonitorView#MonitorView::signal_notifyRefreshCommand"),
         QStringLiteral("the configuration page never emits the signal it relays: its refresh goes through the "
                        "monitoring store, which the monitoring area receives")},
        {QStringLiteral("/MonitorView#MonitorView::signal_notifyProcessToStatusBar"),
         QStringLiteral("never emitted: the view passes on no status text of its own")},
        {QStringLiteral("MonitorView/RealTimeMonitor::signal_notifyProcessToStatusBar"),
         QStringLiteral("never emitted by the real-time page")},
        // The device drawer's notices that only the plug-in's device list uses.
        {QStringLiteral("Drawer/DrawerItem::signal_checkAllHasClicked"),
         QStringLiteral("sent by the check-all box, which the main program's drawer keeps hidden")},
        {QStringLiteral("Drawer/DrawerItem::signal_checkAllItemContent"),
         QStringLiteral("sent by the check-all box, which the main program's drawer keeps hidden")},
        {QStringLiteral("Drawer/DrawerItem::signal_currentCheckBoxCheck"),
         QStringLiteral("sent by the check-all box, which the main program's drawer keeps hidden")},
        {QStringLiteral("Drawer/DrawerItem::signal_drawItemContentStateChandged"),
         QStringLiteral("never emitted by the main program's drawer: only the plug-in's list reports item states")},
        {QStringLiteral("Drawer/DrawerItem::signal_drawItemPressed"), QStringLiteral("never emitted")},
        {QStringLiteral("KVTabWidget/Drawer::signal_notifyItem"),
         QStringLiteral("the drawer opens the pressed item itself; the window needs no notice of it")},
        // The canvas's copies of its scene's notices.
        {QStringLiteral("TableWidgetEx/SceneView#SceneView::selectedChanged"),
         QStringLiteral("the panels and the colour page follow the scene's own selection and change notices")},
        {QStringLiteral("TableWidgetEx/SceneView#SceneView::signal_deviceEnterEditMode"),
         QStringLiteral("never emitted")},
    };
    return list;
}

// Tool-tab commands that start another program or the system's viewer:
// they are walked, never pressed here.
const QMap<QString, QString> &notPressed()
{
    static const QMap<QString, QString> list{
        {QStringLiteral("CommomToolWidget/KVToolButton#UpDownCombineKVToolBtn '测试工具'"),
         QStringLiteral("starts the test tool program")},
        {QStringLiteral("CommomToolWidget/KVToolButton#UpDownCombineKVToolBtn '串口驱动'"),
         QStringLiteral("starts the driver installer")},
        {QStringLiteral("CommomToolWidget/KVToolButton#UpDownCombineKVToolBtn '用户手册'"),
         QStringLiteral("opens the guide in the system's viewer")},
    };
    return list;
}

// QObject::isSignalConnected is protected; reached through a pointer to
// the member as a derived class names it.
struct SignalPeek : QObject
{
    static bool connected(const QObject *object, const QMetaMethod &signal)
    {
        return (object->*(&SignalPeek::isSignalConnected))(signal);
    }
    static int receiverCount(const QObject *object, const char *signal)
    {
        return (object->*(&SignalPeek::receivers))(signal);
    }
};

bool buttonConnected(const QAbstractButton *button)
{
    using B = QAbstractButton;
    for (const QMetaMethod &m : {QMetaMethod::fromSignal(&B::clicked), QMetaMethod::fromSignal(&B::toggled),
                                 QMetaMethod::fromSignal(&B::pressed), QMetaMethod::fromSignal(&B::released)}) {
        if (SignalPeek::connected(button, m))
            return true;
    }
    // A check box's own signal for its three states.
    if (auto *check = qobject_cast<const QCheckBox *>(button)) {
        if (SignalPeek::connected(check, QMetaMethod::fromSignal(&QCheckBox::stateChanged)))
            return true;
    }
    if (const QButtonGroup *group = button->group()) {
        using G = QButtonGroup;
        for (const QMetaMethod &m :
             {QMetaMethod::fromSignal(&G::buttonClicked), QMetaMethod::fromSignal(&G::buttonToggled),
              QMetaMethod::fromSignal(&G::buttonPressed), QMetaMethod::fromSignal(&G::buttonReleased),
              QMetaMethod::fromSignal(&G::idClicked), QMetaMethod::fromSignal(&G::idToggled),
              QMetaMethod::fromSignal(&G::idPressed), QMetaMethod::fromSignal(&G::idReleased)}) {
            if (SignalPeek::connected(group, m))
                return true;
        }
    }
    auto *tool = qobject_cast<const QToolButton *>(button);
    return tool && (tool->menu() || tool->defaultAction());
}

bool comboConnected(const QComboBox *box)
{
    using C = QComboBox;
    for (const QMetaMethod &m :
         {QMetaMethod::fromSignal(QOverload<int>::of(&C::currentIndexChanged)),
          QMetaMethod::fromSignal(QOverload<int>::of(&C::activated)), QMetaMethod::fromSignal(&C::textActivated),
          QMetaMethod::fromSignal(&C::currentTextChanged)}) {
        if (SignalPeek::connected(box, m))
            return true;
    }
    return false;
}

bool tabBarConnected(const QTabBar *bar)
{
    return SignalPeek::connected(bar, QMetaMethod::fromSignal(&QTabBar::currentChanged)) ||
           SignalPeek::connected(bar, QMetaMethod::fromSignal(&QTabBar::tabBarClicked));
}

bool actionConnected(const QAction *action)
{
    if (action->menu())
        return true;
    // A menu that shows the action, and its group, listen to its triggered
    // signal themselves: only a receiver beyond those does something.
    int own = action->actionGroup() ? 1 : 0;
    for (const QWidget *widget : action->associatedWidgets())
        if (qobject_cast<const QMenu *>(widget) || qobject_cast<const QMenuBar *>(widget))
            ++own;
    return SignalPeek::receiverCount(action, SIGNAL(triggered(bool))) > own ||
           SignalPeek::connected(action, QMetaMethod::fromSignal(&QAction::toggled));
}

bool ownClass(const QMetaObject *meta)
{
    return !QByteArray(meta->className()).startsWith('Q');
}

// One of the program's own panels or pages: not a control itself, with
// controls in it.
bool isPanel(const QWidget *widget)
{
    if (!ownClass(widget->metaObject()) || qobject_cast<const QAbstractButton *>(widget) ||
        qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget) ||
        qobject_cast<const QLineEdit *>(widget))
        return false;
    return widget->findChild<QAbstractButton *>() || widget->findChild<QComboBox *>() ||
           widget->findChild<QAbstractSpinBox *>() || widget->findChild<QLineEdit *>();
}

// The nearest of the program's own widgets around the control, the
// control's class, and its text: stable from run to run and readable.
QString nameOf(const QObject *object, const QString &text)
{
    QString owner;
    for (const QObject *o = object->parent(); o; o = o->parent()) {
        if (ownClass(o->metaObject()) && !qobject_cast<const MainWindow *>(o)) {
            owner = QString::fromLatin1(o->metaObject()->className());
            break;
        }
    }
    QString name = owner + QLatin1Char('/') + QString::fromLatin1(object->metaObject()->className());
    if (!object->objectName().isEmpty())
        name += QLatin1Char('#') + object->objectName();
    if (!text.isEmpty())
        name += QStringLiteral(" '") + text + QLatin1Char('\'');
    return name;
}

// What the user reads on the control; without any, its place among the
// controls of its kind beside it.
QString textOf(const QWidget *widget)
{
    QString text;
    if (auto *tool = qobject_cast<const KVToolButton *>(widget))
        text = tool->strDownText();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget); button && text.isEmpty())
        text = button->text();
    if (text.isEmpty())
        text = widget->toolTip();
    if (text.isEmpty() && widget->parentWidget()) {
        int index = 0;
        for (QObject *sibling : widget->parentWidget()->children()) {
            if (sibling == widget)
                break;
            if (sibling->metaObject() == widget->metaObject())
                ++index;
        }
        text = QStringLiteral("#%1").arg(index);
    }
    return text.simplified();
}

// Closes what a command opens: modal dialogs, popups and new windows, so
// that each press comes back and the next one starts from the window.
class Closer
{
public:
    // Menus stay open where the walk opens them itself.
    enum Closes { BoxesAndMenus, BoxesOnly };

    explicit Closer(Closes closes = BoxesAndMenus)
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible())
                m_before << w;
        }
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [closes] {
            QWidget *popup = closes == BoxesAndMenus ? QApplication::activePopupWidget() : nullptr;
            if (popup) {
                popup->close();
                return;
            }
            if (QWidget *modal = QApplication::activeModalWidget()) {
                if (auto *dialog = qobject_cast<QDialog *>(modal))
                    dialog->reject();
                else
                    modal->close();
            }
        });
        m_timer.start();
    }
    ~Closer()
    {
        m_timer.stop();
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && !m_before.contains(w))
                w->close();
        }
    }

private:
    QTimer m_timer;
    QList<QPointer<QWidget>> m_before;
};

} // namespace

class TestAssembly : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void refreshButtonWaitsForTheDevices();
    void everyControlReachesSomething_data();
    void everyControlReachesSomething();
    void allowListNamesShownControls();

private:
    bool newProject(bool online);
    ScreenEditorArea *editor() const { return dynamic_cast<ScreenEditorArea *>(m_window->editorArea()); }
    // The controls shown now that nothing receives, by name.
    void walkShown(QMap<QString, QString> *found);
    // Every tool tab, every right panel page, with and without a cabinet
    // selected, and the canvas menus.
    void walkAll(QMap<QString, QString> *found);
    void walkMenu(QWidget *target, const QPoint &at, QMap<QString, QString> *found);
    // The commands of the tool tabs that answer "not available" (or never
    // end).
    QStringList pressToolCommands();

    QTemporaryDir m_tmp;
    std::unique_ptr<SimControllerThread> m_cascade;
    std::unique_ptr<SimControllerThread> m_single;
    std::unique_ptr<AdapterDeviceLink> m_link;
    AppGuider *m_page = nullptr;
    MainWindow *m_window = nullptr;
    int m_pressed = 0;
    int m_skipped = 0;
    int m_walks = 0;
    // The names of the allow-list the walks met.
    QSet<QString> m_allowedMet;
    // Every control the walk met, by name.
    QSet<QString> m_seen;
    // The classes of the panels whose signals the walk checked.
    QSet<QString> m_panels;
};


void TestAssembly::initTestCase()
{
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    QVERIFY(m_tmp.isValid());
    ProgramStart::useHome(m_tmp);
    QVERIFY(ProgramStart::configureLanguage(SYS_LANG_ZH_CN));
    PropertySet::setMainProgram(true);
    QVERIFY(ProgramStart::installTestDescriptions());
    QVERIFY(startSimulatedController(&m_cascade, QStringLiteral("127.0.0.2"), 2, QByteArray(512, '\0')));
    QVERIFY(startSimulatedController(&m_single, QStringLiteral("127.0.0.3"), 1, QByteArray(512, '\0')));

    useRealDeviceLink(&m_link);
    m_page = ProgramStart::startPage(&m_window);
    m_page->show();
    QVERIFY(m_page->serverConnected());
    WAIT_COMPARE_WITH_TIMEOUT(m_page->equipListWidget()->getItems().size(), 2, 30000);
}

void TestAssembly::cleanupTestCase()
{
    stopOnlineProgram(m_page, &m_link);
    m_single.reset();
    m_cascade.reset();
}

// From the start page, as a user starts: a screen of two cabinets wired
// over the first card's outputs.
bool TestAssembly::newProject(bool online)
{
    // Boxes are answered with their first button until the new window is
    // up: the question whether to save, without saving, and the reports of
    // commands of the last walk that end only now, on a loaded machine over
    // the start page or the wizard.
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, &answer, [] {
        if (auto *box = qobject_cast<CustomMessageBox *>(QApplication::activeModalWidget()))
            QTest::mouseClick(box->okButton(), Qt::LeftButton);
    });
    answer.start();
    if (m_window && m_window->isVisible()) {
        // Back to the start page the way a user goes there.
        m_window->close();
        if (!TestTime::waitUntil([this] { return m_page->isVisible() && !m_window->isVisible(); }, 20000)) {
            qWarning() << "the window did not go back to the start page";
            return false;
        }
    }
    const QString folder = m_tmp.filePath(online ? QStringLiteral("online") : QStringLiteral("offline"));
    QDir().mkpath(folder);
    bool filled = false;
    whenModal<CreateProjectForm>(this, [&](CreateProjectForm *form) {
        // The smart mode: one cabinet type, columns and rows.
        if (!form->isSmartMode())
            QTest::mouseClick(form->modeButton(), Qt::LeftButton);
        form->nameEdit()->setText(QStringLiteral("Assembly"));
        form->pathEdit()->setText(folder);
        form->modelBox()->setCurrentText(QStringLiteral("Kivomax HD"));
        form->sizeFrame()->columnBox()->setValue(2);
        form->sizeFrame()->rowBox()->setValue(1);
        form->autoLineBox()->setChecked(true);
        QTest::mouseClick(form->lineButtons().at(0), Qt::LeftButton);
        filled = true;
        QTest::mouseClick(form->acceptButton(), Qt::LeftButton);
        if (form->isVisible())
            form->reject();
    });
    ToolButtonCombine *start =
        buttonWithText(m_page, online ? QStringLiteral("新建在线设计") : QStringLiteral("新建离线设计"));
    if (!start) {
        qWarning() << "no start page button";
        return false;
    }
    QTest::mouseClick(start, Qt::LeftButton);
    if (!filled || !TestTime::waitUntil([this] { return m_window && m_window->isVisible(); }, 20000)) {
        qWarning() << "no window after the wizard" << filled;
        return false;
    }
    if (!editor() || !editor()->currentView() || editor()->currentView()->scene()->cabinets().isEmpty()) {
        qWarning() << "no cabinets on the new screen";
        return false;
    }
    return true;
}

// The cabinet panel stays hidden: its frames are shown in the property page,
// and its signals pass on what their controls do.
bool framesShownElsewhere(const QWidget *widget)
{
    if (auto *cabinet = qobject_cast<const CabinetPropertyFrame *>(widget)) {
        const QList<const QWidget *> frames{cabinet->frameCabinetInfo(), cabinet->getFrameGroupCabinets(),
                                            cabinet->frameCabinetTestDisplay(), cabinet->getFrameCabinetAdvanceInfo()};
        for (const QWidget *frame : frames) {
            if (frame && frame->isVisible())
                return true;
        }
    }
    return false;
}

void TestAssembly::walkShown(QMap<QString, QString> *found)
{
    const auto note = [found](const QObject *object, const QString &text, const char *what) {
        found->insert(nameOf(object, text), QString::fromLatin1(what));
    };
    const auto seen = [this](const QObject *object, const QString &text) { m_seen.insert(nameOf(object, text)); };
    for (QWidget *widget : m_window->findChildren<QWidget *>()) {
        const bool elsewhere = framesShownElsewhere(widget);
        if (!widget->isEnabled() || !(widget->isVisible() || elsewhere))
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            seen(button, textOf(button));
            if (!buttonConnected(button))
                note(button, textOf(button), "button");
        } else if (auto *box = qobject_cast<QComboBox *>(widget)) {
            seen(box, textOf(box));
            if (!comboConnected(box))
                note(box, textOf(box), "combo box");
        } else if (auto *bar = qobject_cast<QTabBar *>(widget)) {
            seen(bar, bar->count() ? bar->tabText(0) : QString());
            if (!tabBarConnected(bar))
                note(bar, bar->count() ? bar->tabText(0) : QString(), "tab bar");
        }
        for (QAction *action : widget->actions()) {
            if (action->isVisible() && action->isEnabled() && !action->isSeparator() && !actionConnected(action))
                note(action, action->text().remove(QLatin1Char('&')), "action");
        }
        // What the program's own panels and pages pass on from their
        // controls: a signal of theirs that nothing receives is a control
        // without action too.
        if (!isPanel(widget) && !elsewhere)
            continue;
        m_panels.insert(QString::fromLatin1(widget->metaObject()->className()));
        for (const QMetaObject *meta = widget->metaObject(); meta && ownClass(meta); meta = meta->superClass()) {
            for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
                const QMetaMethod signal = meta->method(i);
                if (signal.methodType() == QMetaMethod::Signal && !SignalPeek::connected(widget, signal))
                    found->insert(nameOf(widget, QString()) + QStringLiteral("::") + QString::fromLatin1(signal.name()),
                                  QStringLiteral("signal"));
            }
        }
    }
}

void TestAssembly::walkMenu(QWidget *target, const QPoint &at, QMap<QString, QString> *found)
{
    bool opened = false;
    QTimer::singleShot(0, this, [&] {
        WAIT_VERIFY_WITH_TIMEOUT(qobject_cast<QMenu *>(QApplication::activePopupWidget()), 10000);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        opened = true;
        QList<QMenu *> menus{menu};
        while (!menus.isEmpty()) {
            QMenu *m = menus.takeFirst();
            for (QAction *action : m->actions()) {
                m_seen.insert(menu->title() + QStringLiteral("/QAction '") + action->text().remove(QLatin1Char('&')) +
                              QLatin1Char('\''));
                if (action->menu())
                    menus << action->menu();
                if (action->isVisible() && action->isEnabled() && !action->isSeparator() && !actionConnected(action))
                    found->insert(menu->title() + QStringLiteral("/QAction '") +
                                      action->text().remove(QLatin1Char('&')) + QLatin1Char('\''),
                                  QStringLiteral("menu entry"));
            }
        }
        menu->close();
    });
    // The right button, as a user opens it.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    // The canvas runs its menu to the end; the drawer's only pops it up.
    WAIT_VERIFY2_WITH_TIMEOUT(opened, qPrintable(QStringLiteral("no menu opened on ") + target->metaObject()->className()),
                              10000);
}

void TestAssembly::walkAll(QMap<QString, QString> *found)
{
    ScreenScene *scene = editor()->currentView()->scene();
    CabinetControl *cabinet = scene->cabinets().first();
    QGraphicsView *canvas = editor()->currentView()->view();
    canvas->centerOn(cabinet);
    const QRectF bounds = cabinet->sceneBoundingRect();
    const QPoint onCabinet = canvas->mapFromScene(bounds.topLeft() + QPointF(8, 8));
    const QPoint aside = canvas->mapFromScene(bounds.topLeft() - QPointF(40, 40));
    // A send or fix an earlier press started may end at any point of the
    // walk and show its box; so may a refresh it starts.
    Closer boxes(Closer::BoxesOnly);
    for (bool selected : {false, true}) {
        m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
        // A click on the cabinet or beside it, as a user selects.
        {
            Closer closer;
            QTest::mouseClick(canvas->viewport(), Qt::LeftButton, Qt::NoModifier, selected ? onCabinet : aside);
            QCoreApplication::processEvents();
        }
        if (selected)
            QVERIFY2(cabinet->isSelected(), "the click did not select the cabinet");
        for (int tab = MainWindow::ProjectTab; tab <= MainWindow::HelpTab; ++tab) {
            m_window->menuTabWidget()->setCurrentIndex(tab);
            for (int page = 0; page < m_window->rightTabWidget()->count(); ++page) {
                m_window->rightTabWidget()->setCurrentIndex(page);
                QCoreApplication::processEvents();
                walkShown(found);
            }
        }
        // Each page of the monitoring view, from its button (those that
        // wait for the monitoring server stay off here).
        m_window->menuTabWidget()->setCurrentIndex(MainWindow::MonitorTab);
        MonitorWidget *monitor = m_window->toolTabs()->monitorPage();
        for (QAbstractButton *button : {monitor->getRealTimeMonitorToolBtn(), monitor->getErrorRateTestToolBtn(),
                                        monitor->getVersionInfoToolBtn(), monitor->getMonitorConfigureToolBtn()}) {
            if (!button->isVisible() || !button->isEnabled())
                continue;
            {
                Closer closer;
                QTest::mouseClick(button, Qt::LeftButton);
                QCoreApplication::processEvents();
            }
            walkShown(found);
        }
        m_window->rightTabWidget()->setCurrentIndex(0);
    }
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    // The canvas menu on an empty spot and the cabinet menu on a cabinet.
    QTest::mouseClick(canvas->viewport(), Qt::LeftButton, Qt::NoModifier, aside);
    walkMenu(canvas->viewport(), aside, found);
    QTest::mouseClick(canvas->viewport(), Qt::LeftButton, Qt::NoModifier, onCabinet);
    walkMenu(canvas->viewport(), onCabinet, found);
    scene->clearSelection();
    // The sending card's menu in the drawer.
    const QList<DrawerItem *> cards = m_window->findChildren<DrawerItem *>();
    QVERIFY2(!cards.isEmpty(), "the drawer shows no card");
    walkMenu(cards.first(), QPoint(20, 10), found);
}

QStringList TestAssembly::pressToolCommands()
{
    // A command that ends after its press returned (a send's result, a
    // device read that asks to reload the screens) shows its box between two
    // presses: those are closed too.
    Closer between;
    QStringList refused;
    for (int tab = MainWindow::ProjectTab; tab <= MainWindow::HelpTab; ++tab) {
        m_window->menuTabWidget()->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        QWidget *page = m_window->toolPage(MainWindow::MenuTab(tab));
        QList<QPointer<QAbstractButton>> buttons;
        for (QAbstractButton *button : page->findChildren<QAbstractButton *>()) {
            if (button->isVisible() && button->isEnabled() && !qobject_cast<QTabBar *>(button->parentWidget()))
                buttons << button;
        }
        for (const QPointer<QAbstractButton> &button : buttons) {
            if (!button || !button->isVisible() || !button->isEnabled())
                continue;
            const QString name = nameOf(button, textOf(button));
            if (notPressed().contains(name)) {
                ++m_skipped;
                continue;
            }
            m_window->statusLabel()->clear();
            {
                Closer closer;
                QTest::mouseClick(button, Qt::LeftButton);
                // The window answers as the press returns; what the devices
                // report afterwards must not hide the answer.
                if (m_window->statusLabel()->text() == NotAvailable && !withoutAction().contains(name))
                    refused << name;
                // A command that runs on (a send, a refresh) ends first.
                if (!TestTime::waitUntil(
                        [this] { return !m_window->progressDialog() || !m_window->progressDialog()->isVisible(); },
                        60000))
                    refused << name + QStringLiteral(" (never ended)");
                QCoreApplication::processEvents();
            }
            ++m_pressed;
            m_window->menuTabWidget()->setCurrentIndex(tab);
        }
    }
    return refused;
}

// The device page's refresh button is off while the devices are read, so
// that a second press cannot start a second read.
void TestAssembly::refreshButtonWaitsForTheDevices()
{
    QVERIFY2(newProject(true), "no project from the start page");
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    QAbstractButton *refresh = m_window->toolTabs()->devicePage()->refreshButton();
    WAIT_VERIFY(refresh->isVisible() && refresh->isEnabled());
    QTest::mouseClick(refresh, Qt::LeftButton);
    QVERIFY(!refresh->isEnabled());
    WAIT_VERIFY_WITH_TIMEOUT(refresh->isEnabled(), 30000);
}

void TestAssembly::everyControlReachesSomething_data()
{
    QTest::addColumn<bool>("online");
    QTest::newRow("online design") << true;
    QTest::newRow("offline design") << false;
}

void TestAssembly::everyControlReachesSomething()
{
    QFETCH(bool, online);
    QVERIFY2(newProject(online), "no project from the start page");
    QCOMPARE(m_window->getBOnlineModel(), online);

    QMap<QString, QString> found;
    m_seen.clear();
    m_panels.clear();
    walkAll(&found);
    // The panels of the window, the cabinet panel of a chosen cabinet too,
    // with every signal they pass on.
    QStringList panels{QStringLiteral("CabinetPropertyFrame"), QStringLiteral("CanvasPropertyFrame"),
                       QStringLiteral("ColorAdjustFrame"), QStringLiteral("CommomToolWidget"),
                       QStringLiteral("SceneView")};
    if (online)
        panels << QStringLiteral("CabinetAdvanceInfoFrame") << QStringLiteral("ColourGamutWidget");
    for (const QString &panel : qAsConst(panels))
        QVERIFY2(m_panels.contains(panel), qPrintable(QStringLiteral("the walk met no panel ") + panel));
    // The walk reached every part of the window.
    QStringList parts{QStringLiteral("CommomToolWidget/"), QStringLiteral("SceneView/"),
                      QStringLiteral("SceneMenu/"), QStringLiteral("CabinetMenu/"),
                      QStringLiteral("CanvasPropertyFrame/"), QStringLiteral("ColorAdjustFrame/"),
                      QStringLiteral("DrawerItem/"), QStringLiteral("TableWidgetEx/")};
    // The colour gamut and the cards' information are online pages.
    if (online)
        parts << QStringLiteral("ColourGamutWidget/") << QStringLiteral("CabinetAdvanceInfoFrame/");
    for (const QString &part : parts) {
        const bool reached =
            std::any_of(m_seen.cbegin(), m_seen.cend(), [&part](const QString &n) { return n.startsWith(part); });
        QVERIFY2(reached, qPrintable(QStringLiteral("the walk met no control of ") + part));
    }
    QStringList dead;
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        if (withoutAction().contains(it.key()))
            m_allowedMet.insert(it.key());
        else
            dead << it.value() + QStringLiteral(": ") + it.key();
    }
    ++m_walks;
    m_pressed = 0;
    m_skipped = 0;
    const QStringList refused = pressToolCommands();
    QCOMPARE(m_skipped, notPressed().size());
    QVERIFY2(m_pressed > 10, qPrintable(QStringLiteral("only %1 commands pressed").arg(m_pressed)));
    // One line each: a failure message of its own is cut short.
    for (const QString &name : dead)
        qWarning().noquote() << "nothing receives" << name;
    for (const QString &name : refused)
        qWarning().noquote() << "answered" << NotAvailable << name;
    QVERIFY2(dead.isEmpty() && refused.isEmpty(),
             qPrintable(QStringLiteral("%1 controls without receiver, %2 commands not available")
                            .arg(dead.size())
                            .arg(refused.size())));
}

// An entry of the allow-list that no walk meets has gone from the window.
void TestAssembly::allowListNamesShownControls()
{
    if (m_walks < 2)
        QSKIP("needs the walks of both projects");
    QStringList gone;
    for (auto it = withoutAction().cbegin(); it != withoutAction().cend(); ++it) {
        if (!m_allowedMet.contains(it.key()))
            gone << it.key();
    }
    QVERIFY2(gone.isEmpty(), qPrintable(QStringLiteral("not shown: ") + gone.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestAssembly)
#include "tst_assembly.moc"
