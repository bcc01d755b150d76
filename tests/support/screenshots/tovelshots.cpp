// The controller plug-in's window as PNG, for the documentation (see
// screenshots.cpp for the variables). It starts no device server.
#include "mainwindow.h"
#include "shellrig.h"
#include "tovelmainwindow.h"

#include "orvantadefines.h"
#include "testfont.h"

#include <QApplication>
#include <QDir>

int main(int argc, char **argv)
{
    QTemporaryDir *home = ShellRig::isolateHome();
    QApplication app(argc, argv);
    if (!TestFont::install().isEmpty())
        return 2;
    const QString dir = QString::fromLocal8Bit(qgetenv("ORVANTA_SHOT_DIR"));
    const bool english = qgetenv("ORVANTA_SHOT_LANG") == "en";
    if (dir.isEmpty() || !QDir().mkpath(dir))
        return 2;
    QStandardPaths::setTestModeEnabled(true);
    ShellRig::useFolders(home->path());
    // The plug-in's own translations, where its resource folder keeps them.
    const QString lang = home->path() + QStringLiteral("/TovelRC/Lang/");
    QDir().mkpath(lang);
    QFile::copy(QStringLiteral(ORVANTA_BIN_DIR "/TovelRC/Lang/Tovel_en.qm"), lang + QStringLiteral("Tovel_en.qm"));
    int rc = 0;
    {
        Tovel::TovelMainWindow window({}, true, nullptr);
        window.centralMainWindow()->slot_languageChanged(english ? SYS_LANG_EN : SYS_LANG_ZH_CN);
        window.resize(1280, 800);
        window.show();
        QApplication::processEvents();
        if (!window.grab().save(dir + QStringLiteral("/plugin.png")))
            rc = 1;
    }
    return rc;
}
