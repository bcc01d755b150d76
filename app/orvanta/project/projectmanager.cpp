#include "project/projectmanager.h"

#include "project/projecthost.h"
#include "project/projectlog.h"
#include "project/projectscreens.h"

#include "controlsutil.h"
#include "model/devicebaseinfo.h"
#include "orvantadefines.h"
#include "projectrecords.h"
#include "signalfiles.h"
#include "systemconfig.h"
#include "systemconfigloader.h"

#include <safefile.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>

ProjectManager::ProjectManager(ProjectHost *host, ProjectScreens *screens, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_screens(screens)
    , m_record(std::make_unique<ProjectConfig>())
{
}

ProjectManager::~ProjectManager() = default;

void ProjectManager::cleanUndoGroup()
{
    if (m_screens)
        m_screens->markAllSaved();
}

QString ProjectManager::projectName() const
{
    return m_record->getProject();
}

QString ProjectManager::projectPath() const
{
    return m_record->getPath();
}

void ProjectManager::setProjectOnline(bool online)
{
    m_record->setIsOnline(online);
}

void ProjectManager::newProject(const QString &projectFile, bool online, const QList<CabinetData *> &cabinets)
{
    // Nothing of the last project's state (relations, colour values, the
    // plug-in's parameters) is kept.
    if (m_host)
        m_host->clearProjectState();
    cleanTovelConfig();
    const QFileInfo file(projectFile);
    m_record->setProject(file.completeBaseName());
    m_record->setPath(file.absolutePath());
    m_record->setIsOnline(online);
    setProjectCabinets(cabinets);
    // Its own name and folder: no longer the cards' screens.
    m_hardwareFlag = false;
    m_unsaved = false;
}

void ProjectManager::setProjectCabinets(const QList<CabinetData *> &types)
{
    m_record->setCabinetCopies(types);
}

void ProjectManager::cleanTovelConfig()
{
    const QString path = SignalFiles::tovelConfigFilePath();
    if (!path.isEmpty() && (QFileInfo::exists(path) || QFileInfo(path).isSymLink()))
        QFile::remove(path);
}

void ProjectManager::updateHistoryList(const QString &archivePath)
{
    SystemConfig *config = m_recent ? m_recent : SystemConfigLoader::getInstance()->getSystemConfig();
    if (!config)
        return;
    config->removeProject(archivePath);
    config->insertProject(archivePath, QDateTime::currentDateTime());
}

QStringList ProjectManager::packageFolders() const
{
    QStringList folders;
    if (m_library)
        folders.append(m_library->cabinetDir());
    else
        folders.append(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + SYS_CABINETS_FILE_PATH);
    return folders;
}

bool ProjectManager::saveProject()
{
    ProjectSaveInput input;
    input.screens = m_screens;
    if (m_host) {
        input.backups = m_host->backupMap();
        input.colours = m_host->screenColorConfig();
        input.devices = m_host->deviceList();
    }
    input.tovelConfigFile = SignalFiles::tovelConfigFilePath();
    input.packageFolders = packageFolders();

    m_lastError.clear();
    // A cabinet type the open would refuse: nothing is written, and the
    // user learns which one.
    if (const CabinetData *unfit = ProjectArchive::firstUnfitCabinetType(m_record->getCabinets())) {
        m_lastError = QStringLiteral("cabinet type \"%1\" has no usable size").arg(unfit->getCabinet());
        qCWarning(lcProject).noquote() << "Project not saved:" << m_lastError;
        if (m_host)
            m_host->showWarning(tr("提示"),
                                tr("箱体类型“%1”没有有效的宽度和高度，工程未保存!").arg(unfit->getCabinet()),
                                tr("确定"));
        return false;
    }
    QString reason;
    if (!ProjectArchive::save(*m_record, input, &m_lastError, &reason)) {
        // The edits stay marked unsaved and the previous archive stays.
        qCWarning(lcProject).noquote() << "Project save failed:" << m_lastError;
        const QString archive = m_record->getPath() + QLatin1Char('/') + m_record->getProject() + QStringLiteral(".srcx");
        if (reason.isEmpty())
            reason = SafeFile::saveFailure(archive, m_lastError);
        if (m_host)
            m_host->showWarning(tr("提示"), tr("保存工程失败!\n%1").arg(reason), tr("确定"));
        return false;
    }
    updateHistoryList(m_record->getPath() + QLatin1Char('/') + m_record->getProject() + QStringLiteral(".srcx"));
    cleanUndoGroup();
    m_unsaved = false;
    return true;
}

bool ProjectManager::installTovelConfig(const QString &unpacked, QString *reason)
{
    const QString target = SignalFiles::tovelConfigFilePath();
    if (target.isEmpty())
        return true;
    if (unpacked.isEmpty()) {
        // The closed project's file must not travel into the next save.
        cleanTovelConfig();
        return true;
    }
    QByteArray bytes;
    if (QFileInfo(target).isSymLink())
        QFile::remove(target);
    if (!SafeFile::readFile(unpacked, &bytes, reason) || !SafeFile::writeFile(target, bytes, reason)) {
        qCWarning(lcProject).noquote() << "Cannot install the plug-in configuration" << target << *reason;
        // Nor does the closed project's file when this one's cannot replace it.
        cleanTovelConfig();
        return false;
    }
    return true;
}

QStringList ProjectManager::applyCabinets(OpenedProject &opened)
{
    QStringList problems;
    const QList<CabinetData *> types = opened.cabinets;
    if (m_library) {
        const QList<CabinetData *> known = m_library->cabinets();
        QList<CabinetData *> missing;
        for (int i = 0; i < types.size(); ++i) {
            CabinetData *type = types.at(i);
            const CabinetData *match = nullptr;
            for (const CabinetData *entry : known) {
                if (entry->getUUIDText() == type->getUUIDText() && entry->getCabinet() == type->getCabinet()
                    && entry->getFactory() == type->getFactory()) {
                    match = entry;
                    break;
                }
            }
            // The same maker's type of the same name and size, made by another
            // library (each library makes its own default entry): the library
            // has it already, and a second entry would list it twice.
            for (int j = 0; !match && j < known.size(); ++j) {
                const CabinetData *entry = known.at(j);
                if (entry->getCabinet() == type->getCabinet() && entry->getFactory() == type->getFactory()
                    && entry->getWidth() == type->getWidth() && entry->getHeight() == type->getHeight())
                    match = entry;
            }
            if (match) {
                // The library's package, never a path the archive names.
                type->setFilePath(match->getFilePath());
                continue;
            }
            if (!type->getFilePath().isEmpty()) {
                const QString package = opened.packageFiles.value(i);
                const QString name = type->getFilePath().section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
                QString reason;
                type->setFilePath(m_library->copyPackage(package, name, &reason));
                if (!reason.isEmpty())
                    problems.append(reason);
            }
            missing.append(type);
        }
        QString reason;
        if (!missing.isEmpty() && !m_library->appendCabinets(missing, &reason))
            problems.append(reason);
    } else {
        // Without a library nothing outside it may be named.
        for (CabinetData *type : types)
            type->setFilePath(QString());
    }
    if (m_host)
        m_host->setPaletteCabinets(types);
    m_record->setCabinetCopies(types);
    return problems;
}

bool ProjectManager::applyScreens(OpenedProject &opened)
{
    QList<SceneConfig *> entries;
    for (SceneConfig *entry : qAsConst(opened.scenes)) {
        entry->setParent(nullptr);
        entries.append(entry);
    }
    m_record->setScenes(entries);
    if (!m_screens)
        return true;
    // Each entry makes one tab, in order: a placeholder is known by its tab,
    // never by a text another screen may show as well.
    const int firstTab = m_screens->screenCount();
    QList<int> placeholders;
    for (int i = 0; i < opened.scenePaths.size(); ++i) {
        if (!m_screens->createScreenFromFile(opened.scenePaths.at(i)))
            return false;
        const SceneConfig *entry = opened.scenes.value(i);
        if (entry && entry->getIsRemoved() && !entry->getIsRenamed())
            placeholders.prepend(firstTab + i);
    }
    for (int tab = 0; tab < m_screens->screenCount(); ++tab) {
        const QString name = m_screens->screenName(tab);
        if (!name.isEmpty()) {
            m_screens->setTabText(tab, name);
            int number = 0;
            if (m_screens->matchesDefaultScreenName(name, &number)) {
                m_screens->setScreenNumberTaken(tab, false);
                m_screens->setScreenNumberTaken(number > 0 ? number - 1 : 0, true);
            } else {
                m_screens->setScreenNumberTaken(tab, true);
            }
            m_screens->setScreenName(tab, name);
        } else {
            m_screens->setScreenName(tab, m_screens->tabText(tab));
        }
    }
    // Placeholders held the numbers of screens deleted before the save; the
    // last first, so that the tabs before it keep their places.
    for (const int tab : qAsConst(placeholders))
        m_screens->removeScreen(tab);
    m_screens->screensOpened();
    return true;
}

void ProjectManager::matchColourEntries(const QList<ColorParamConfig *> &entries) const
{
    if (!m_screens)
        return;
    QSet<int> taken;
    QList<ColorParamConfig *> byName;
    // An entry that knows its screen's uuid belongs to that screen, whatever
    // either is called now; names come second, for archives without one.
    for (ColorParamConfig *entry : entries) {
        const QString uuid = entry->getUuidText();
        int found = -1;
        for (int tab = 0; tab < m_screens->screenCount() && found < 0 && !uuid.isEmpty(); ++tab) {
            if (!taken.contains(tab) && m_screens->sceneUuidText(tab) == uuid)
                found = tab;
        }
        if (found >= 0) {
            taken.insert(found);
            const QString name = m_screens->screenName(found);
            if (!name.isEmpty())
                entry->setScreenName(name);
        } else {
            entry->setUuidText(QString());
            byName << entry;
        }
    }
    QList<ColorParamConfig *> unmatched;
    for (ColorParamConfig *entry : qAsConst(byName)) {
        bool found = false;
        for (int tab = 0; tab < m_screens->screenCount() && !found; ++tab) {
            if (!taken.contains(tab) && m_screens->screenName(tab) == entry->getScreenName()) {
                entry->setUuidText(m_screens->sceneUuidText(tab));
                taken.insert(tab);
                found = true;
            }
        }
        if (!found)
            unmatched << entry;
    }
    // A screen of its default name is named in the language of the open;
    // its entry may carry the default name of another language, with the
    // same number.
    for (ColorParamConfig *entry : qAsConst(unmatched)) {
        const QString name = entry->getScreenName();
        const int space = name.lastIndexOf(QLatin1Char(' '));
        bool ok = false;
        const int number = space > 0 ? name.mid(space + 1).toInt(&ok) : 0;
        if (!ok || number < 1 || number > 255 || name.mid(space + 1) != QString::number(number))
            continue;
        for (int tab = 0; tab < m_screens->screenCount(); ++tab) {
            int own = 0;
            if (!taken.contains(tab) && m_screens->matchesDefaultScreenName(m_screens->screenName(tab), &own)
                && own == number) {
                entry->setUuidText(m_screens->sceneUuidText(tab));
                entry->setScreenName(m_screens->screenName(tab));
                taken.insert(tab);
                break;
            }
        }
    }
}

bool ProjectManager::getProjectDeviceStatus(const QList<DeviceBaseInfo *> &projectDevices)
{
    if (!m_record->getIsOnline())
        return false;
    if (!m_host)
        return false;
    if (!m_host->deviceServiceConnected()) {
        // What brings the service back: the start page's device list refresh.
        m_host->showWarning(tr("提示"),
                            tr("底层通讯服务未正常连接，只允许离线设计.\n"
                               "关闭工程，在开始页按设备列表的刷新按钮即可重新启动通讯服务，然后再打开工程。"),
                            tr("确定"));
        return false;
    }
    const QList<DeviceBaseInfo *> online = m_host->onlineDevices();
    int count = 0;
    for (const DeviceBaseInfo *device : projectDevices) {
        for (const DeviceBaseInfo *found : online) {
            if (*device == *found)
                ++count;
        }
    }
    const int n = projectDevices.size();
    if (count == n || count > n)
        return true;
    if (count == 0)
        return false;
    return m_host->askQuestion(tr("提示"), tr("选择打开方式"), tr("在线打开"), tr("离线打开")) == 1;
}

bool ProjectManager::loadLocalProject(const QString &path, const std::function<void()> &replacing)
{
    // A big project takes seconds to read and build: the window says it is
    // at work until the project is there, and before any message it shows.
    if (m_host)
        m_host->setOpening(true);
    const auto opening = qScopeGuard([this] {
        if (m_host)
            m_host->setOpening(false);
    });
    ProjectArchive::OpenError code = ProjectArchive::OpenError::None;
    QString reason;
    QString why;
    std::unique_ptr<OpenedProject> opened = ProjectArchive::open(path, &code, &reason, ZipFolder::Limits(), &why);
    if (opened && m_screens) {
        const int unreadable = m_screens->firstUnreadableSceneFile(opened->scenePaths);
        if (unreadable >= 0) {
            code = ProjectArchive::OpenError::Refused;
            reason = QStringLiteral("screen file %1 cannot be read")
                         .arg(QFileInfo(opened->scenePaths.at(unreadable)).fileName());
            opened.reset();
        }
    }
    if (!opened) {
        qCWarning(lcProject).noquote() << "Project" << path << "not opened:" << reason;
        if (m_host) {
            m_host->setOpening(false);
            QString text;
            switch (code) {
            case ProjectArchive::OpenError::BadName:
                text = tr("工程名称只能包含字母、数字、下划线和汉字，且不超过25个字符!");
                break;
            case ProjectArchive::OpenError::Refused:
                text = tr("工程文件已损坏或含有不安全的内容，无法打开!");
                break;
            case ProjectArchive::OpenError::NotProject:
                text = tr("所选文件不是工程文件，无法打开!");
                break;
            case ProjectArchive::OpenError::Unreadable:
                text = tr("工程文件无法打开：%1").arg(why);
                break;
            case ProjectArchive::OpenError::CannotUnpack:
                text = tr("工程文件无法解包，未能打开：%1").arg(why);
                break;
            default:
                text = tr("工程文件不存在");
                break;
            }
            m_host->showWarning(tr("提示"), text, tr("关闭"));
        }
        return false;
    }

    // The archive is read and checked: from here on the open project goes.
    if (replacing)
        replacing();
    QString pluginReason;
    const bool pluginInstalled = installTovelConfig(opened->tovelConfigFile, &pluginReason);
    if (m_host)
        m_host->clearProjectState();
    if (m_screens)
        m_screens->removeAllScreens();
    m_record = std::move(opened->record);

    const QStringList libraryProblems = applyCabinets(*opened);
    if (!applyScreens(*opened)) {
        m_record->clearChildren();
        return false;
    }
    const QList<DeviceBaseInfo *> devices = opened->deviceInfos();
    m_record->setDevices(opened->devices);
    opened->devices.clear();
    // What the description held is in the working lists now.
    m_record->clearChildren();

    if (m_host) {
        m_host->setBackupMap(opened->backups);
        matchColourEntries(opened->colours->getColorParams());
        m_host->setScreenColorConfig(*opened->colours);
    }

    updateHistoryList(path);
    // The open is done: what follows asks, or reads the devices with its
    // own progress.
    if (m_host)
        m_host->setOpening(false);
    if (!pluginInstalled && m_host)
        m_host->showWarning(tr("提示"), tr("工程中的插件参数未能载入，插件将使用默认参数。\n%1").arg(pluginReason),
                            tr("确定"));
    // The project opens with its types all the same; the library is what
    // the next start would miss.
    if (!libraryProblems.isEmpty() && m_host)
        m_host->showWarning(tr("提示"),
                            tr("工程中的箱体类型未能全部存入箱体库，它们只在本次运行中可用。\n%1")
                                .arg(libraryProblems.join(QLatin1Char('\n'))),
                            tr("确定"));
    const bool online = getProjectDeviceStatus(devices);
    m_record->setIsOnline(online);
    if (m_host)
        m_host->projectOpened(online, devices);
    // What was built while opening is the archive's, not an edit; and the
    // archive is the project's own file, whatever was shown before.
    m_unsaved = false;
    m_hardwareFlag = false;
    return true;
}

// ------------------------------------------------------------ commands

QString ProjectManager::projectFilter() const
{
    return tr("工程文件") + QStringLiteral(" (*.srcx)");
}

bool ProjectManager::savePrompt()
{
    if (!hasUnsavedEdits() || !m_commands)
        return true;
    const int answer = m_commands->askThreeButtons(tr("提示"), tr("是否保存当前项目?"), tr("保存"), tr("不保存"),
                                                   tr("取消"));
    if (answer == 2)
        return saveAsking(); // a failed save must not lose the edits
    return answer == 1;
}

void ProjectManager::slot_fileNewAction()
{
    if (!m_commands)
        return;
    if (m_commands->isOnlineMode())
        m_askFlag = false;
    if (!savePrompt())
        return;
    m_commands->requestNewProject();
}

void ProjectManager::slot_fileOpenAction()
{
    if (!m_commands)
        return;
    if (m_commands->isOnlineMode())
        m_askFlag = false;
    if (!savePrompt())
        return;
    const QString file = m_commands->chooseOpenFile(tr("打开文件"), m_record->getPath(), projectFilter());
    if (!file.isEmpty()) {
        m_commands->selectFirstMainPortOnNextDevice();
        loadLocalProject(file, [this] { m_commands->clearProjectWindow(); });
        m_commands->setProjectWindowTitle(m_record->getProject());
    }
    m_commands->repaintWindow();
}

bool ProjectManager::saveAs(const QString &title)
{
    const QString file = m_commands->chooseSaveFile(title, m_record->getPath(), projectFilter());
    if (file.isEmpty())
        return false;
    const QString name = ProjectArchive::projectNameFromFileName(file);
    if (!ProjectArchive::isValidProjectName(name)) {
        if (m_host)
            m_host->showWarning(tr("提示"), tr("工程名称只能包含字母、数字、下划线和汉字，且不超过25个字符!"),
                                tr("确定"));
        return false;
    }
    // The project is written under its name with the project ending, which
    // need not be the file the dialog asked about.
    const QString target = QFileInfo(file).absolutePath() + QLatin1Char('/') + name + QStringLiteral(".srcx");
    if (Controls::replacesUnaskedFile(file, target) && m_host
        && m_host->askEraseQuestion(tr("提示"), Controls::replaceFileQuestion(target), tr("确定"), tr("取消")) != 1)
        return false;
    // A failed save keeps the name and folder the project had; the save
    // has told the user why.
    const QString oldName = m_record->getProject();
    const QString oldPath = m_record->getPath();
    m_record->setProject(name);
    m_record->setPath(QFileInfo(file).absolutePath());
    if (saveProject()) {
        // The file the user chose is the project's now, also for screens
        // read from the cards: later saves go there without asking.
        m_hardwareFlag = false;
        m_askFlag = false;
        // The title names the file the next save writes.
        m_commands->setProjectWindowTitle(name);
        return true;
    }
    m_record->setProject(oldName);
    m_record->setPath(oldPath);
    return false;
}

bool ProjectManager::saveNeedsFile() const
{
    if (m_record->getProject().isEmpty() || m_record->getPath().isEmpty())
        return true;
    return m_commands && m_commands->isOnlineMode() && m_hardwareFlag && m_askFlag;
}

bool ProjectManager::saveAsking()
{
    if (!m_commands || !saveNeedsFile())
        return saveProject();
    if (!saveAs(tr("保存")))
        return false;
    m_hardwareFlag = false;
    m_askFlag = false;
    return true;
}

void ProjectManager::slot_fileSaveAction()
{
    if (m_commands)
        saveAsking();
}

void ProjectManager::newProjectFromHardware()
{
    if (m_host)
        m_host->clearProjectState();
    // The last project's plug-in parameters must not go into this one's save.
    cleanTovelConfig();
    // The cards' screens are no archive's: the last project's name and
    // folder would let a save overwrite it. Without a name every save asks;
    // its dialog starts where a fresh project would.
    m_record->setProject(QString());
    m_record->setPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // Nor do the cabinet types chosen for the last project.
    m_record->setCabinetCopies({});
    m_record->setIsOnline(true);
    m_hardwareFlag = true;
    m_askFlag = true;
    m_unsaved = false;
}

void ProjectManager::slot_fileSaveasAction()
{
    if (m_commands)
        saveAs(tr("另存为"));
}

void ProjectManager::slot_fileExportAction()
{
    if (m_commands)
        m_commands->exportImages();
}

void ProjectManager::slot_fileCloseAction()
{
    if (m_commands)
        m_commands->closeProjectWindow();
}

void ProjectManager::on_fileOpenSlot()
{
    if (!m_commands)
        return;
    const QString file = m_commands->chooseOpenFile(tr("打开文件"), m_record->getPath(), projectFilter());
    if (!file.isEmpty() && loadLocalProject(file))
        m_commands->setProjectWindowTitle(m_record->getProject());
}
