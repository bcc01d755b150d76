/*
 * Sets up the application object and steers key presses. Construction goes from the names to the
 * resources, the quit signals, the instance lock and last the main window; a failed lock ends it
 * early, and the null main window is what the other methods read as a refused start. Afterwards
 * notify() sees key events before their receivers and turns most presses into signal_keyPress,
 * which the window takes. The remaining functions choose the translation and word the box for a
 * refused start.
 */
#include "application.h"
#include "installpaths.h"

#include "commonhelper.h"
#include "framelessmessagebox.h"
#include "mainwindow.h"
#include "qttranslation.h"
#include "quitsignals.h"
#include "singleinstance.h"
#include "startrefusal.h"
#include "toolenv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>
#include <QTranslator>

Application::Application(int &argc, char **argv, bool singleInstance, const std::function<void()> &beforeWindow)
    : QApplication(argc, argv)
{
    // Both names come first because Qt builds its default settings and standard paths from them.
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
    // mkpath() makes missing parents too and succeeds when the folder already exists.
    QDir().mkpath(QFileInfo(ToolEnv::configFilePath()).absolutePath());
    if (beforeWindow)
        beforeWindow();
    m_mainWindow = std::make_unique<MainWindow>();
    // Direct, so that the slot runs inside notify() while the event still exists; a queued call
    // would get a dangling pointer.
    connect(this, &Application::signal_keyPress, m_mainWindow.get(), &MainWindow::slot_keyPressed,
            Qt::DirectConnection);
    if (m_instance) {
        MainWindow *window = m_mainWindow.get();
        // The window is the context object: the connection ends with it, and so does the use of
        // the captured pointer.
        connect(m_instance.get(), &SingleInstance::messageReceived, window, [window](const QString &message) {
            if (message != QLatin1String(SingleInstance::RaiseMessage))
                return;
            window->showNormal();
            window->raise();
            window->activateWindow();
        });
        // m_quitSignals is set whenever m_instance is, since both are made in the same branch.
        connect(m_instance.get(), &SingleInstance::quitRequested, m_quitSignals.get(), &QuitSignals::quitApplication);
    }
}

Application::~Application()
{
    // reset() clears the pointer before it deletes the window, so events sent during the teardown
    // take the plain path in notify().
    m_mainWindow.reset();
}

bool Application::keyNumberPress(QKeyEvent *event)
{
    // Modifiers are not looked at: Ctrl+5 counts as a digit as well.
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
        // Returning true without calling the base drops the event: widgets get no key release, not
        // even for a digit whose press went through.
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
    // Just the first character counts, and its case matters: "es" gives en.qm, Spanish needs an
    // "s" in front, and "E" falls to the default.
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

void Application::tellRefusedStart(const QString &reason, SingleInstance::LockFailure failure)
{
    QString lines = StartRefusal::socketFolderText();
    // The socket folder's text goes first, then the lock file's; reason is used when both are
    // empty.
    if (lines.isEmpty() && failure != SingleInstance::LockFailure::None)
        lines = StartRefusal::lockText(failure, SingleInstance::lockFilePath(QString::fromLatin1(InstanceKey)));
    if (lines.isEmpty()) {
        // The box does not wrap: the reason's parts on lines of their own.
        lines = reason;
        // For example "x is refused: a; b" becomes the three lines "x is refused:", "a;" and "b".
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
