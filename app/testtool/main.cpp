#include "application.h"
#include "mainwindow.h"
#include "quietdebug.h"
#include "orvantaversion.h"

int main(int argc, char *argv[])
{
    quietDebugOutput();
    Application app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVANTA_VERSION_TEXT));
    if (!app.isPrimary())
        return 0;
    app.installTranslation();
    Application::ensureBackgroundFolder();
    app.mainWindow()->show();
    app.mainWindow()->updateLanguage();
    return app.exec();
}
