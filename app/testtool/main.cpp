#include "application.h"
#include "mainwindow.h"
#include "quietdebug.h"
#include "orvantaversion.h"

#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    quietDebugOutput();
    Application app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVANTA_VERSION_TEXT));
    if (!app.isPrimary()) {
        if (app.startError().isEmpty())
            return 0;
        std::fprintf(stderr, "KivoTestTool: %s\n", qPrintable(app.startError()));
        app.installTranslation();
        Application::tellRefusedStart(app.startError(), app.lockFailure());
        return 2;
    }
    app.installTranslation();
    Application::ensureBackgroundFolder();
    app.mainWindow()->show();
    app.mainWindow()->updateLanguage();
    // From the event loop: a quit asked for while the box is open ends it.
    QTimer::singleShot(0, app.mainWindow(), &MainWindow::tellSettingsProblem);
    return app.exec();
}
