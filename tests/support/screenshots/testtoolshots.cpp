// The test-pattern tool's window as PNG, for the documentation (see
// screenshots.cpp for the variables).
#include "orvantatestpaths.h"
#include "application.h"
#include "mainwindow.h"
#include "toolfixture.h"

#include "testfont.h"

#include <QApplication>
#include <QDir>
#include <QMap>
#include <QTabWidget>
#include <QTranslator>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (!TestFont::install().isEmpty())
        return 2;
    const QString dir = QString::fromLocal8Bit(qgetenv("ORVANTA_SHOT_DIR"));
    const QString lang = QString::fromLocal8Bit(qgetenv("ORVANTA_SHOT_LANG"));
    if (dir.isEmpty() || !QDir().mkpath(dir))
        return 2;
    // The tool's own translation, chosen as its command line would choose it
    // from the language's letter.
    static const QMap<QString, QString> letters = {
        {QStringLiteral("zh"), QStringLiteral("z")}, {QStringLiteral("en"), QStringLiteral("e")},
        {QStringLiteral("fr"), QStringLiteral("f")}, {QStringLiteral("de"), QStringLiteral("d")},
        {QStringLiteral("es"), QStringLiteral("s")}, {QStringLiteral("ru"), QStringLiteral("r")},
    };
    QTranslator translator;
    if (translator.load(QString(ORVANTA_BIN_DIR + QStringLiteral("/ts/KivoTestTool_"))
                        + Application::translationFileFor({QString(), letters.value(lang, QStringLiteral("z"))})))
        QApplication::installTranslator(&translator);
    ToolFixture fixture;
    MainWindow window;
    // As main() does: the texts are fitted to their widgets once shown.
    window.show();
    window.updateLanguage();
    QApplication::processEvents();
    auto *tabs = window.findChild<QTabWidget *>();
    const int pages = tabs ? tabs->count() : 1;
    for (int i = 0; i < pages; ++i) {
        if (tabs)
            tabs->setCurrentIndex(i);
        QApplication::processEvents();
        if (!window.grab().save(dir + QStringLiteral("/testtool-%1.png").arg(i + 1)))
            return 1;
    }
    return 0;
}
