// The project page's commands through the window, the real project manager
// and the real screen editor: a project saved under a new name and opened
// again brings its screen and cabinets back.
#include "editor/editorprojectscreens.h"
#include "export/exportimage.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "editor/sceneview.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowproject.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "project/projectmanager.h"

#include "messageboxanswer.h"
#include "nowarnings.h"
#include "projecttestenv.h"
#include "scenefixture.h"

#include "screendataconvertor.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "kvtabwidget.h"
#include "tablewidgetex.h"
#include "toolbuttons.h"

#include <QTableWidget>
#include <QtTest>

#include <memory>

static void initStartupResources()
{
    Q_INIT_RESOURCE(startup);
}

class TestMainWindowProject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initStartupResources();
        m_env = std::make_unique<ProjectTestEnv>();
        QVERIFY(SystemConfigLoader::getInstance()->LoadFromFile(QStringLiteral("config.cfg"),
                                                                 m_env->folder(QStringLiteral("config"))));
    }
    void cleanupTestCase() { m_env.reset(); }

    void saveAsThenOpen()
    {
        WarningCollector::warnings().clear();
        auto window = std::make_unique<MainWindow>(nullptr);
        ScreenEditorArea editor(window->screenTabWidget());
        window->setEditorArea(&editor);
        MainWindowProject host(window.get(), nullptr);
        EditorProjectScreens screens(&editor);
        SystemConfig recent;
        auto *manager = new ProjectManager(&host, &screens, window.get());
        manager->setCommandHost(&host);
        manager->setRecentProjectStore(&recent);
        window->setProjectArea(manager);
        QStringList asked;
        host.setAsker([&asked](const QString &, const QString &text, const QStringList &) {
            asked << text;
            return 1; // do not save
        });
        QString chosen;
        QStringList dialogs;
        host.setFileChooser([&](bool save, const QString &title, const QString &, const QString &) {
            dialogs << (save ? QStringLiteral("save|") : QStringLiteral("open|")) + title;
            return chosen;
        });
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        SceneView *view = editor.addScreen(1, QString(), QStringLiteral("屏幕 1"));
        placeCabinet(view->scene(), QPointF(0, 0));
        placeCabinet(view->scene(), QPointF(128, 0));
        ProjectToolWidget *page = window->toolTabs()->projectPage();
        window->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);

        const QString folder = m_env->folder(QStringLiteral("site"));
        chosen = folder + QStringLiteral("/plant.srcx");
        QTest::mouseClick(page->saveAsButton(), Qt::LeftButton);
        QVERIFY2(QFileInfo::exists(chosen), qPrintable(manager->lastError()));
        QCOMPARE(manager->projectName(), QStringLiteral("plant"));

        editor.clearScreens();
        QCOMPARE(editor.screenCount(), 0);
        QTest::mouseClick(page->openButton(), Qt::LeftButton);
        QCOMPARE(editor.screenCount(), 1);
        QCOMPARE(editor.views().first()->scene()->cabinets().size(), 2);
        QVERIFY(window->windowTitle().startsWith(QStringLiteral("plant-")));
        QCOMPARE(dialogs, (QStringList{QStringLiteral("save|另存为"), QStringLiteral("open|打开文件")}));

        // A cancelled dialog changes nothing.
        chosen.clear();
        QTest::mouseClick(page->openButton(), Qt::LeftButton);
        QCOMPARE(editor.screenCount(), 1);
        window.reset();
        QCOMPARE(WarningCollector::warnings(), QStringList());
    }

    // The export command: refused with its message for port conflicts and
    // for no screens, else the filled dialog runs once and its result reaches
    // the status bar; without a screen source it is not offered.
    void exportCommand()
    {
        auto window = std::make_unique<MainWindow>(nullptr);
        MainWindowProject host(window.get(), nullptr);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        host.exportImages();
        QCOMPARE(window->statusLabel()->text(), MainWindow::tr("该功能暂不可用"));

        struct Case
        {
            bool conflict;
            int screens;
            QString message; // empty: the dialog runs
        };
        const QList<Case> cases{
            {true, 1, QStringLiteral("设备同一网口下的接收卡，不能设置在不同的显示屏中!")},
            {false, 0, QStringLiteral("请配置显示屏")},
            {false, 2, QString()},
        };
        // The counters outlive the loop: the last source and runner stay set
        // for the export after it.
        int made = 0;
        int runs = 0;
        for (const Case &c : cases) {
            made = 0;
            host.setScreenDataSource([&](const QList<DeviceBaseInfo *> &, bool &conflict) {
                conflict = c.conflict;
                QList<ScreenDataInEditZone *> list;
                for (int i = 0; i < c.screens; ++i)
                    list << new ScreenDataInEditZone;
                made = list.size();
                return list;
            });
            runs = 0;
            host.setExportRunner([&](ExportImage *dialog) {
                ++runs;
                QVERIFY(!dialog->colorTable() || dialog->colorTable()->rowCount() == 0);
                emit dialog->exportImageIsSuccess(QStringLiteral("已导出到目录/tmp/out"), false);
            });
            MessageBoxAnswer box;
            if (!c.message.isEmpty())
                box.answerNext(MessageBoxAnswer::Action::Ok);
            host.exportImages();
            QCOMPARE(made, c.screens);
            if (c.message.isEmpty()) {
                QCOMPARE(runs, 1);
                QCOMPARE(window->statusLabel()->text(), QStringLiteral("已导出到目录/tmp/out"));
                QVERIFY(host.exportDialog());
            } else {
                QCOMPARE(runs, 0);
                QCOMPARE(box.texts, QStringList{c.message});
            }
        }
        // The one dialog is kept for the window's life.
        QPointer<ExportImage> dialog = host.exportDialog();
        host.exportImages();
        QCOMPARE(host.exportDialog(), dialog.data());
        window.reset();
        QVERIFY(!dialog);
    }

private:
    WarningCollector m_warnings;
    std::unique_ptr<ProjectTestEnv> m_env;
};

QTEST_MAIN(TestMainWindowProject)
#include "test_mainwindowproject.moc"
