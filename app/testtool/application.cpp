#include "application.h"
#include "installpaths.h"
#include "localsocketplace.h"

#include "commonhelper.h"
#include "framelessmessagebox.h"
#include "mainwindow.h"
#include "qttranslation.h"
#include "quitsignals.h"
#include "singleinstance.h"
#include "toolenv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>
#include <QTranslator>

#include <cstring>

Application::Application(int &argc, char **argv, bool singleInstance, const std::function<void()> &beforeWindow)
    : QApplication(argc, argv)
{
    setOrganizationName(QStringLiteral("Orvanta"));
    setApplicationName(QStringLiteral("KivoTestTool"));
    ToolEnv::initResources();
    if (singleInstance) {
        // A signal ends the tool through its event loop, so that its channel
        // goes with it.
        m_quitSignals = std::make_unique<QuitSignals>();
        m_quitSignals->quitApplicationOnSignal();
        m_instance = std::make_unique<SingleInstance>(QString::fromLatin1(InstanceKey));
        if (!m_instance->tryRun()) {
            m_startError = m_instance->errorString();
            return;
        }
    }
    QDir().mkpath(QFileInfo(ToolEnv::configFilePath()).absolutePath());
    if (beforeWindow)
        beforeWindow();
    m_mainWindow = std::make_unique<MainWindow>();
    connect(this, &Application::signal_keyPress, m_mainWindow.get(), &MainWindow::slot_keyPressed,
            Qt::DirectConnection);
    if (m_instance) {
        MainWindow *window = m_mainWindow.get();
        connect(m_instance.get(), &SingleInstance::messageReceived, window, [window](const QString &message) {
            if (message != QLatin1String(SingleInstance::RaiseMessage))
                return;
            window->showNormal();
            window->raise();
            window->activateWindow();
        });
        connect(m_instance.get(), &SingleInstance::quitRequested, m_quitSignals.get(), &QuitSignals::quitApplication);
    }
}

Application::~Application()
{
    m_mainWindow.reset();
}

bool Application::keyNumberPress(QKeyEvent *event)
{
    const int key = event->key();
    return (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Backspace || key == Qt::Key_Delete;
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // Without a main window (a start that is refused) nobody takes the keys:
    // the box that says why answers them itself.
    if (!m_mainWindow)
        return QApplication::notify(receiver, event);
    switch (event->type()) {
    case QEvent::KeyRelease:
        return true;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (keyNumberPress(key))
            return QApplication::notify(receiver, event);
        emit signal_keyPress(key);
        return true;
    }
    default:
        return QApplication::notify(receiver, event);
    }
}

QString Application::translationFileFor(const QStringList &arguments)
{
    if (arguments.size() < 2 || arguments.at(1).isEmpty())
        return QStringLiteral("zh_CN.qm");
    switch (arguments.at(1).at(0).unicode()) {
    case 'z': return QStringLiteral("zh_CN.qm");
    case 'e': return QStringLiteral("en.qm");
    case 'f': return QStringLiteral("fr.qm");
    case 'd': return QStringLiteral("de.qm");
    case 's': return QStringLiteral("es.qm");
    case 'r': return QStringLiteral("ru.qm");
    default: return QStringLiteral("zh_CN.qm");
    }
}

bool Application::installTranslation()
{
    const QString ending = translationFileFor(arguments());
    // Qt's own dialogs and buttons follow, whether or not our file is there.
    QtOwnTranslation::install(QtOwnTranslation::localeOfEnding(ending));
    const QString path = InstallPaths::translationsFolder(QStringLiteral("ts")) + QStringLiteral("/KivoTestTool_") + ending;
    // Goes with the application.
    auto *translator = new QTranslator(this);
    if (!translator->load(path)) {
        delete translator;
        return false;
    }
    installTranslator(translator);
    return true;
}

void Application::ensureBackgroundFolder()
{
    const QString folder = ToolEnv::backgroundFolder();
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
}

namespace {

// The refusal of the folder of the local sockets in the tool's language;
// empty when the folder is fine.
QString socketFolderRefusal()
{
    const LocalSocketPlace::FolderCheck check = LocalSocketPlace::checkFolder();
    const QString path = QDir::toNativeSeparators(check.path);
    const QString system = QString::fromLocal8Bit(std::strerror(check.error));
    QString why;
    switch (check.refusal) {
    case LocalSocketPlace::Refusal::None:
        return QString();
    case LocalSocketPlace::Refusal::TooLong:
        return Application::tr("本地通讯所用的文件夹 %1 的路径太长，本地套接字的地址放不下，超出 %n 个字节。\n"
                               "请把 XDG_RUNTIME_DIR（未设置时为 TMPDIR）设为路径至少短这么多的文件夹，然后再启动软件。",
                               nullptr, check.bytesOver)
            .arg(path);
    case LocalSocketPlace::Refusal::CannotMake:
        return Application::tr("本地通讯所用的文件夹 %1 无法创建（%2）。\n请把 XDG_RUNTIME_DIR 设为只有您能进入的文件夹（权限 0700），然后再启动软件。")
            .arg(path, system);
    case LocalSocketPlace::Refusal::Unreadable:
        why = Application::tr("无法查看它（%1）").arg(system);
        break;
    case LocalSocketPlace::Refusal::Link:
        why = Application::tr("它是一个链接，不是文件夹");
        break;
    case LocalSocketPlace::Refusal::NotFolder:
        why = Application::tr("它不是文件夹");
        break;
    case LocalSocketPlace::Refusal::OtherOwner:
        why = Application::tr("它属于另一个用户（%1）").arg(check.owner);
        break;
    case LocalSocketPlace::Refusal::OpenToOthers:
        why = Application::tr("其他用户也能进入它（权限 %1）").arg(check.mode, 4, 8, QLatin1Char('0'));
        break;
    }
    return Application::tr("本地通讯所用的文件夹 %1 不能使用：%2。\n请删除它，或把 XDG_RUNTIME_DIR 设为只有您能进入的文件夹（权限 0700），然后再启动软件。")
        .arg(path, why);
}

QString lockRefusal(SingleInstance::LockFailure failure)
{
    QString why = Application::tr("无法写入它，请检查其所在磁盘是否还有空间");
    if (failure == SingleInstance::LockFailure::NoRight)
        why = Application::tr("没有在其文件夹中写入的权限");
    else if (failure == SingleInstance::LockFailure::DiskFull)
        why = Application::tr("其所在磁盘已满，请释放一些空间");
    const QString lock = SingleInstance::lockFilePath(QString::fromLatin1(Application::InstanceKey));
    return Application::tr("锁文件 %1 无法创建：%2。\n或把 XDG_RUNTIME_DIR 设为只有您能进入的文件夹（权限 0700），然后再启动软件。")
        .arg(QDir::toNativeSeparators(lock), why);
}

} // namespace

void Application::tellRefusedStart(const QString &reason, SingleInstance::LockFailure failure)
{
    QString lines = socketFolderRefusal();
    if (lines.isEmpty() && failure != SingleInstance::LockFailure::None)
        lines = lockRefusal(failure);
    if (lines.isEmpty()) {
        // The box does not wrap: the reason's parts on lines of their own.
        lines = reason;
        lines.replace(QStringLiteral(" is refused: "), QStringLiteral(" is refused:\n"))
            .replace(QStringLiteral("; "), QStringLiteral(";\n"));
    }
    KV::Widgets::FramelessMessageBox box(QMessageBox::Critical, tr("提示"),
                                         tr("程序无法启动：%1").arg(QLatin1Char('\n') + lines), QMessageBox::Ok,
                                         nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setStyleSheet(CommonHelper::setStyle(QStringLiteral(":/qss/global_style.css")));
    if (QPushButton *ok = box.button(QMessageBox::Ok)) {
        ok->setText(tr("确定"));
        ok->setMinimumWidth(70);
        ok->setObjectName(QStringLiteral("DialogPushBtn"));
    }
    box.exec();
}
