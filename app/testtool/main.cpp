#include "application.h"
#include "mainwindow.h"

int main(int argc, char *argv[])
{
    Application app(argc, argv);
    if (!app.isPrimary())
        return 0;
    app.installTranslation();
    Application::ensureBackgroundFolder();
    app.mainWindow()->show();
    app.mainWindow()->updateLanguage();
    return app.exec();
}
