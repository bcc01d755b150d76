// The controller plug-in's window as PNG, for the documentation (see
// screenshots.cpp for the variables). It starts no device server.
#include "orvantatestpaths.h"
#include "mainwindow.h"
#include "shellrig.h"
#include "tovelmainwindow.h"

#include "orvantadefines.h"
#include "testfont.h"

#include <QApplication>
#include <QDir>
#include <QMap>

// Builds the plug-in's window in an isolated home, gives it the language named by the environment
// and saves one picture, plugin.png. The home, test-mode paths and translation file are all
// prepared before the window is constructed. It returns 2 when the fonts or output folder are
// unusable and 1 when the picture can't be saved.
int main(int argc, char **argv)
{
    // Comes before QApplication, so that the application object is already created under the
    // isolated home.
    QTemporaryDir *home = ShellRig::isolateHome();
    QApplication app(argc, argv);
    if (!TestFont::install().isEmpty())
        return 2;
    const QString dir = QString::fromLocal8Bit(qgetenv("ORVANTA_SHOT_DIR"));
    const QString code = QString::fromLocal8Bit(qgetenv("ORVANTA_SHOT_LANG"));
    static const QMap<QString, QString> names = {
        {QStringLiteral("zh"), SYS_LANG_ZH_CN}, {QStringLiteral("en"), SYS_LANG_EN}, {QStringLiteral("fr"), SYS_LANG_FR},
        {QStringLiteral("de"), SYS_LANG_DE},    {QStringLiteral("es"), SYS_LANG_ES}, {QStringLiteral("ru"), SYS_LANG_RU},
    };
    if (dir.isEmpty() || !QDir().mkpath(dir))
        return 2;
    QStandardPaths::setTestModeEnabled(true);
    ShellRig::useFolders(home->path());
    // The plug-in's own translations, where its resource folder keeps them.
    const QString lang = home->path() + QStringLiteral("/TovelRC/Lang/");
    // QFile::copy() does not create folders, so the target folder must exist first.
    QDir().mkpath(lang);
    const QString file = QStringLiteral("Tovel_%1.qm").arg(code);
    QFile::copy(QString(ORVANTA_BIN_DIR + QStringLiteral("/TovelRC/Lang/")) + file, lang + file);
    int rc = 0;
    {
        // The inner block destroys the window before main() returns, while the application object
        // still exists.
        Tovel::TovelMainWindow window({}, true, nullptr);
        // A code outside the table falls back to Chinese.
        window.centralMainWindow()->slot_languageChanged(names.value(code, SYS_LANG_ZH_CN));
        window.resize(1280, 800);
        window.show();
        QApplication::processEvents();
        if (!window.grab().save(dir + QStringLiteral("/plugin.png")))
            rc = 1;
    }
    return rc;
}
