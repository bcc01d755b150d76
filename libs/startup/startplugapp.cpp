/*
 * Drives a plug-in library through functions looked up by name, and prepares the files shared with
 * it. StartTovel() has two paths, chosen by m_loaded: the first start loads the library and calls
 * its main function, later ones pass new parameters to the library already loaded. Each lookup
 * goes through resolveOrDrop(), so a missing symbol returns the object to its unloaded state.
 * ReleaseAllPlugApp() ends the plug-in, after which StartTovel() takes the loading path again.
 */
#include "startplugapp.h"
#include "installpaths.h"

#include "signalfiles.h"

#include "orvantadefines.h"
#include "programfolder.h"
#include "startuplog.h"
#include "tovelplugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

// Built on the first call and destroyed at program exit. Destruction does not call the plug-in's
// release function, so ReleaseAllPlugApp() has to be called before that.
StartPlugApp *StartPlugApp::GetInstance()
{
    static StartPlugApp instance;
    return &instance;
}

QString StartPlugApp::defaultLibraryPath()
{
    return InstallPaths::libraryPath(QCoreApplication::applicationDirPath(), QStringLiteral(ORVANTA_PRIVATE_LIBDIR),
                                     LINUX_TOVEL_DLL_NAME);
}

// On null the library is already dropped and lastError() names the symbol, so callers just return.
// The error text is fetched before drop(), because unloading can overwrite it.
QFunctionPointer StartPlugApp::resolveOrDrop(const char *symbol, const char *failure)
{
    const QFunctionPointer function = m_library.resolve(symbol);
    if (!function) {
        const QString error = m_library.errorString();
        m_error = tr("控制器设置程序 %1 无法使用：其中缺少 %2。\n请重新安装软件。")
                      .arg(QDir::toNativeSeparators(m_library.fileName()), QString::fromLatin1(symbol));
        drop();
        qCDebug(lcStartup) << failure << error;
    }
    return function;
}

void StartPlugApp::drop()
{
    m_library.unload();
    m_loaded = false;
}

bool StartPlugApp::StartTovel(const QString &libraryPath, const QStringList &arguments, bool online,
                              double width, double height, QWidget *parent, bool hidden)
{
    qCDebug(lcStartup) << "program folder:" << Startup::programFolder();
    m_error.clear();

    // The parameters are handed over before the window is checked, so an open window receives them
    // too. It then comes to the front and the result is false with an empty lastError(), which
    // tells this case from a failure.
    if (m_loaded) {
        const auto setBaseInfoList = reinterpret_cast<SetBaseInfoListFn>(
            resolveOrDrop(SET_BASE_INFO_LIST_SYMBOL, "resolve SetBaseInfoList failed!"));
        if (!setBaseInfoList)
            return false;
        setBaseInfoList(online, parent, width, height);

        const auto windowIsOpen = reinterpret_cast<TovelWindowIsOpenFn>(
            resolveOrDrop(TOVEL_WINDOW_IS_OPEN_SYMBOL, "resolve TovelWindowIsOpen failed!"));
        if (!windowIsOpen)
            return false;
        if (!windowIsOpen())
            return true;

        const auto activeShow = reinterpret_cast<SetTovelWindowActiveShowFn>(resolveOrDrop(
            SET_TOVEL_WINDOW_ACTIVE_SHOW_SYMBOL, "resolve SetTovelWindowActiveShow failed!"));
        if (!activeShow)
            return false;
        activeShow();
        qCDebug(lcStartup) << "Tovel已打开，不能重复打开!";
        return false;
    }

    m_library.setFileName(libraryPath);
    // Dropped, the library stays in memory: what its code left to Qt (objects
    // deleted later, texts in Qt's caches) is used after Release() returns,
    // up to the program's end.
    m_library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!m_library.load()) {
        qCDebug(lcStartup) << "load Tovel dll failed!" << m_library.errorString();
        m_error = tr("控制器设置程序 %1 无法加载：%2\n请重新安装软件。")
                      .arg(QDir::toNativeSeparators(libraryPath), m_library.errorString());
        return false;
    }
    // Set before the first lookup, so that a missing main function is undone by drop() like any
    // other. After a failed load it stays false and the next call tries to load again.
    m_loaded = true;
    const auto mainDll = reinterpret_cast<TovelMainDllFn>(
        resolveOrDrop(TOVEL_MAIN_DLL_SYMBOL, "resolve TovelMainDll failed!"));
    if (!mainDll)
        return false;
    const int result = mainDll(arguments.size(), arguments, online, parent, hidden, width, height);
    if (result == 0)
        return true;
    qCDebug(lcStartup) << "TovelMainDll function has error!" << result;
    m_error = tr("控制器设置程序没有启动（错误 %1）。\n详情见其日志；请重新启动软件后再试。").arg(result);
    return false;
}

void StartPlugApp::ReleaseAllPlugApp()
{
    qCDebug(lcStartup) << "-------------ReleaseAllPlugApp...begin";
    // The plug-in's own release must run while the library is still loaded, hence before drop().
    // If the symbol is missing, resolveOrDrop() has done the dropping already.
    if (m_loaded) {
        const auto release = reinterpret_cast<ReleaseFn>(
            resolveOrDrop(RELEASE_SYMBOL, "resolve TovelRelease failed! "));
        if (!release)
            return;
        qCDebug(lcStartup) << "begin-释放TovelDLL资源";
        release();
        qCDebug(lcStartup) << "end-释放TovelDLL资源";
        drop();
    }
    qCDebug(lcStartup) << "-------------ReleaseAllPlugApp...end";
}

namespace TovelFiles {

QString configFolder()
{
    // The private folder the plug-in and the monitoring server watch too.
    return QDir::toNativeSeparators(SignalFiles::folderPath());
}

void initTovelFile()
{
    const QString folder = configFolder();
    // Without a folder, the bare names below would land in the working directory.
    if (folder.isEmpty())
        return;
    isexistFile(folder + QStringLiteral("OrvantaConfig.txt"));
    isexistFile(folder + QStringLiteral("TovelConfig.txt"));
    isexistFile(folder + QStringLiteral("DeviceInfoConfig.txt"));
}

bool isexistFile(const QString &path)
{
    // A missing folder one level up is made; deeper ones are not.
    const QFileInfo info(path);
    // For a/b/c.txt, b is made when a exists. With a missing too, mkdir fails unnoticed here and
    // the write below decides the result.
    if (!info.exists() && !info.dir().exists())
        QDir().mkdir(info.absolutePath());
    // Written through the signalling library: never through a planted link.
    return SignalFiles::writeText(path, QString());
}

} // namespace TovelFiles
