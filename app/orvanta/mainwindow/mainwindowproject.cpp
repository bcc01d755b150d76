/*
 * Carries out what the project commands ask of the window and keeps the project state that a save
 * reads: relations, colour record and palette types. Questions and file dialogs go through
 * replaceable callbacks that the constructor fills with the real message boxes. State coming from
 * a project is passed on to listeners, while relations edited in the window are reported through a
 * separate listener. Most calls on the window are guarded, since it may already be gone. The
 * export builds temporary records, lends them to a reused dialog and takes them back afterwards.
 */
#include "mainwindow/mainwindowproject.h"

#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"

#include "export/exportimage.h"

#include "custommessagebox.h"
#include "devicebaseinfo.h"
#include "dialogprocessing.h"
#include "projectrecords.h"
#include "screendataconvertor.h"

#include <QCoreApplication>

#include <QFileDialog>

MainWindowProject::MainWindowProject(MainWindow *window, MainWindowDevices *devices)
    : m_window(window)
    , m_devices(devices)
{
    // The number of buttons selects the box: askQuestion passes two texts and gets the plain
    // question, askThreeButtons passes three and gets the save question. In that branch value()
    // yields an empty text for a missing button, where at() would assert.
    m_ask = [this](const QString &title, const QString &text, const QStringList &buttons) {
        if (buttons.size() == 2)
            return CustomMegBox::questionMessageBox(m_window, title, text, buttons.at(0), buttons.at(1));
        // The three-button question is the save question: Return keeps the work.
        return CustomMegBox::saveQuestionMessageBox(m_window, title, text, buttons.value(0), buttons.value(1),
                                                    buttons.value(2));
    };
    // Kept apart from m_ask because it also passes two buttons and could not be told from a plain
    // question by their count. setAsker replaces both.
    m_askErase = [this](const QString &title, const QString &text, const QStringList &buttons) {
        return CustomMegBox::eraseQuestionMessageBox(m_window, title, text, buttons.value(0), buttons.value(1));
    };
    m_choose = [this](bool save, const QString &title, const QString &folder, const QString &filter) {
        return save ? QFileDialog::getSaveFileName(m_window, title, folder, filter)
                    : QFileDialog::getOpenFileName(m_window, title, folder, filter);
    };
}

MainWindowProject::~MainWindowProject() = default;

void MainWindowProject::showInformation(const QString &title, const QString &text, const QString &button)
{
    CustomMegBox::informationMessageBox(m_window, title, text, button);
}

void MainWindowProject::showWarning(const QString &title, const QString &text, const QString &button)
{
    CustomMegBox::waringMessageBox(m_window, title, text, button);
}

int MainWindowProject::askQuestion(const QString &title, const QString &text, const QString &first,
                                   const QString &second)
{
    return m_ask(title, text, {first, second});
}

int MainWindowProject::askEraseQuestion(const QString &title, const QString &text, const QString &first,
                                        const QString &second)
{
    return m_askErase(title, text, {first, second});
}

void MainWindowProject::setScreenColorConfig(const ScreenColorParamConfig &config)
{
    // Assigned in place: the colour page holds this record.
    *colourRecord() = config;
}

// Once made, the record is never replaced, only assigned to or emptied, so a pointer handed out
// stays valid as long as this object. Until the first call screenColorConfig() returns null.
ScreenColorParamConfig *MainWindowProject::colourRecord()
{
    if (!m_colours)
        m_colours = std::make_unique<ScreenColorParamConfig>();
    return m_colours.get();
}

QList<DeviceBaseInfo *> MainWindowProject::deviceList() const
{
    return m_devices ? m_devices->currentDevices() : QList<DeviceBaseInfo *>();
}

// Tells the listener even when the map equals the old one, and does not report an edit, because
// these relations come from the project.
void MainWindowProject::setBackupMap(const BackupMap &map)
{
    m_backups = map;
    if (m_backupsChanged)
        m_backupsChanged(m_backups);
}

void MainWindowProject::keepBackupMap(const BackupMap &map)
{
    // Equal relations stop here, so handing back the map that setBackupMap just stored does not
    // count as an edit. The backup-map listener is not told on this path.
    if (map == m_backups)
        return;
    m_backups = map;
    if (m_relationsEdited)
        m_relationsEdited();
}

void MainWindowProject::clearProjectState()
{
    // The relations are emptied before the listener is called, so it receives an empty map. The
    // palette's pointers are dropped without deleting the cabinets.
    m_backups.clear();
    m_palette.clear();
    // The next project's screens start without colour values.
    if (m_colours)
        m_colours->deleteAllColorParams();
    if (m_backupsChanged)
        m_backupsChanged(m_backups);
}

void MainWindowProject::setPaletteCabinets(const QList<CabinetData *> &types)
{
    m_palette = types;
    if (m_paletteChanged)
        m_paletteChanged(types);
}

bool MainWindowProject::deviceServiceConnected() const
{
    return m_window && m_window->getServerState();
}

QList<DeviceBaseInfo *> MainWindowProject::onlineDevices() const
{
    return m_devices ? m_devices->onlinePublishedDevices() : QList<DeviceBaseInfo *>();
}

// Hides the dialog only if this object's own call showed it, so progress shown for other work
// stays up. For the calls true, true, false the dialog is requested once, provided the first
// request succeeded, and then hidden once.
void MainWindowProject::setOpening(bool opening)
{
    Dialog_Processing *dialog = m_window ? m_window->progressDialog() : nullptr;
    if (!dialog)
        return;
    if (!opening) {
        if (m_openingShown)
            dialog->hide();
        m_openingShown = false;
        return;
    }
    if (!m_openingShown)
        m_openingShown = m_window->showWorking(QCoreApplication::translate("MainWindow", "正在打开工程，请稍候。"));
}

// The listener runs last, when devices and pages are already those of the project. A refresh
// happens only for an online open, after the device lists were updated.
void MainWindowProject::projectOpened(bool online, const QList<DeviceBaseInfo *> &devices)
{
    if (!m_window)
        return;
    m_window->setUiVisible(online);
    if (m_devices) {
        m_devices->updateDeviceInfoFromProject(online, devices);
        // What was read from the cards before the open may have changed
        // since: the colour page and the drawer come from a new read.
        if (online)
            m_devices->refresh();
    }
    m_window->requestCabinetStateUpdate();
    // Whatever page showed before (going online shows the advanced page it adds).
    m_window->showFirstRightPage();
    if (m_opened)
        m_opened();
}

bool MainWindowProject::isOnlineMode() const
{
    return m_window && m_window->getBOnlineModel();
}

int MainWindowProject::askThreeButtons(const QString &title, const QString &text, const QString &first,
                                       const QString &second, const QString &third)
{
    return m_ask(title, text, {first, second, third});
}

QString MainWindowProject::chooseOpenFile(const QString &title, const QString &folder, const QString &filter)
{
    return m_choose(false, title, folder, filter);
}

QString MainWindowProject::chooseSaveFile(const QString &title, const QString &folder, const QString &filter)
{
    return m_choose(true, title, folder, filter);
}

void MainWindowProject::requestNewProject()
{
    if (m_window)
        emit m_window->signal_createProject();
}

void MainWindowProject::setProjectWindowTitle(const QString &projectName)
{
    if (m_window)
        m_window->setWindowTitle(MainWindow::windowTitleFor(projectName, m_window->productTitle()));
}

void MainWindowProject::repaintWindow()
{
    if (m_window)
        m_window->update();
}

void MainWindowProject::closeProjectWindow()
{
    if (m_window)
        emit m_window->signal_close(false);
}

void MainWindowProject::clearProjectWindow()
{
    if (m_window)
        m_window->clearForOpenedProject();
}

ExportImage *MainWindowProject::exportDialog() const
{
    return m_export;
}

void MainWindowProject::exportImages()
{
    // With a window but no screen source the command is reported as not offered; without a window
    // it ends silently.
    if (!m_window || !m_screenData) {
        if (m_window)
            m_window->reportOffered(false);
        return;
    }
    const QList<DeviceBaseInfo *> devices = deviceList();
    bool conflict = false;
    QList<ScreenDataInEditZone *> screens = m_screenData(devices, conflict);
    // The records are this command's; the dialog only looks at them while it runs.
    struct Owned
    {
        QList<ScreenDataInEditZone *> &list;
        // Frees the records on every way out: the conflict, the empty list and the normal end. It
        // holds a reference, so the list must be declared before it.
        ~Owned() { qDeleteAll(list); }
    } owned{screens};
    const QString title = QCoreApplication::translate("MainWindow", "提示");
    const QString ok = QCoreApplication::translate("MainWindow", "确定");
    if (conflict) {
        showWarning(title,
                    QCoreApplication::translate("MainWindow",
                                                "设备同一网口下的接收卡，不能设置在不同的显示屏中!"),
                    ok);
        return;
    }
    if (screens.isEmpty()) {
        showWarning(title, QCoreApplication::translate("MainWindow", "请配置显示屏"), ok);
        return;
    }
    // Made once and reused, so the two connections below are not repeated with each export. The
    // window is its parent and may destroy it, hence the guarded pointer.
    if (!m_export) {
        m_export = new ExportImage(m_window);
        QObject::connect(m_export, &ExportImage::exportImageIsSuccess, m_window.data(),
                         [window = m_window](const QString &msg, bool failed) {
                             if (window)
                                 window->setStatusBarMsg(msg, failed);
                         });
        QObject::connect(m_window.data(), &MainWindow::signal_languageApplied, m_export.data(),
                         [dialog = m_export] {
                             if (dialog)
                                 dialog->updateLanguage();
                         });
    }
    // The dialog takes the relations as lists of record pointers; these copies
    // live until it is done.
    const BackupMap relations = m_backups;
    BackInfoMap map;
    QList<QList<BackInfo> *> copies;
    for (auto it = relations.cbegin(); it != relations.cend(); ++it) {
        // The copy lives on the heap so that its address and its elements stay put while the
        // dialog points into it. A port with two relations gives one list of two records and one
        // list of two pointers to them.
        auto *records = new QList<BackInfo>(it.value());
        copies << records;
        auto *pointers = new QList<BackInfo *>;
        // Iterating by non-const reference detaches the implicitly shared list, so the pointers
        // refer to this copy and not to the data of m_backups. Nothing may be appended to the copy
        // afterwards, as that could move the records.
        for (BackInfo &record : *records)
            pointers->append(&record);
        map.insert(it.key(), pointers);
    }
    m_export->setLsScreenDataInEditZone(screens);
    m_export->setDeviceList(devices);
    m_export->setBackInfoMap(map);
    m_export->setColorTableWidget();
    // Either way the call has to return only when the dialog is finished, because the lent data is
    // freed right after it.
    if (m_runExport)
        m_runExport(m_export);
    else
        m_export->exec();
    // The dialog can vanish during its run, together with the window. If it is still there it
    // gives up the screens and relations now, since it is kept for the next export.
    if (m_export) {
        m_export->setLsScreenDataInEditZone({});
        m_export->setBackInfoMap({});
    }
    // This deletes the lists of pointers, not the records they point to; those go with the copies
    // in the next step.
    qDeleteAll(map);
    qDeleteAll(copies);
}
