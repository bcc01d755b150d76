/*
 * Two widget-backed fakes let a test drive the start page without the real main window or project
 * form. Calls from the page end up in counters, lists and flags, while public fields such as
 * openResult and result, set beforehand by the test, decide the answers. Control flows the other
 * way through FakeMainWindow's signals, which the test emits itself, as no method here does.
 */
#pragma once

#include "startup/appguider.h"
#include "shell/mainwindowinterface.h"

#include <QWidget>

#include <functional>

// Stands in for the main window in the start page's tests: records what the
// start page asks and answers as told.
class FakeMainWindow : public QWidget, public MainWindowInterface
{
    Q_OBJECT
public:
    bool openResult = true;
    bool online = false;
    QStringList opened;
    QStringList openedAfterwards; // the path as the open still reads it at its end
    QStringList languages;
    QStringList menus;
    int createScreenShows = 0;
    int creates = 0;
    int saves = 0;
    int updates = 0;
    bool serverState = false;
    bool autoLine = false;
    CopyRightInfo *info = nullptr;
    bool hiddenForTool = false;
    QWidget *tool = nullptr;
    std::function<void()> onOpen; // runs while an archive is being opened

    QWidget *widget() override { return this; }
    bool createScreenShow() override
    {
        ++createScreenShows;
        show();
        return true;
    }
    void createShow(const ScreenCreateParam &) override
    {
        ++creates;
        show();
    }
    bool openShow(const QString &path) override
    {
        opened.append(path);
        if (onOpen)
            onOpen();
        // path is a reference, so this second read after onOpen shows whether the caller kept the
        // string alive while the entry it came from was deleted.
        openedAfterwards.append(path);
        if (openResult)
            show();
        return openResult;
    }
    void setAutoLineState(bool on) override { autoLine = on; }
    bool getBOnlineModel() override { return online; }
    void setServerState(bool connected) override { serverState = connected; }
    void setStrCurrentLang(const QString &lang) override { languages.append(lang); }
    void changedActionLangSelection(const QString &) override {}
    // Replaces the former list, whereas setStrCurrentLang appends, so menus.size() is the number
    // of languages in the latest call.
    void createLanguageMenus(const QStringList &langs) override { menus = langs; }
    void updateLanguage() override { ++updates; }
    QString getProjectName() override { return QStringLiteral("Project"); }
    QString getProjectPath() override { return QStringLiteral("/tmp"); }
    bool saveProject() override
    {
        ++saves;
        return true;
    }
    void setCopyRightInfo(CopyRightInfo *record) override { info = record; }
    bool isHiddenForTool() override { return hiddenForTool; }
    QWidget *toolWindow() override { return tool; }

signals:
    void signal_close(bool bExit);
    void signal_createProject();
    void signal_languageChanged(void *sender, const QString &lang);
};

class FakeCreateProjectForm : public CreateProjectFormInterface
{
public:
    int result = 0;
    int runs = 0;
    bool online = false;
    // A member by value: it ends with the form, and code given it through widget() must not delete
    // it.
    QWidget host;

    QWidget *widget() override { return &host; }
    // Returns at once without an event loop, so result has to be set before the page runs the
    // form; the tests use 0 for cancelled and 1 for accepted.
    int exec() override
    {
        ++runs;
        return result;
    }
    bool getAutoLineState() override { return true; }
    const ScreenCreateParam &getcreateParam() override { return *reinterpret_cast<const ScreenCreateParam *>(this); }
    void readCabinetData() override {}
    void setAutoLine(bool) override {}
    void setOnLineEnable(bool on) override { online = on; }
    void setProjectName(const QString &) override {}
    void setProjectPath(const QString &) override {}
    void updateCoopComboxData() override {}
    void updateLanguage() override {}
};
