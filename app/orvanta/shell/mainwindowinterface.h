#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class AppGuider;
class CopyRightInfo;
class QWidget;
class ScreenCreateParam;
class ScreenInfPublisher;

// What the start page asks of the main window, and nothing more. The main
// window (a QMainWindow subclass) implements it next to its own members.
//
// Signals: the start page listens to three signals of the main window,
//     signal_close(bool bExit)
//     signal_createProject()
//     signal_languageChanged(void *sender, const QString &lang)
// They are declared on the concrete class, so they are connected where that
// class is known: the factory below calls connectStartPage(window, page)
// (appguider.h), which connects them with function pointers.
class MainWindowInterface
{
public:
    virtual ~MainWindowInterface() = default;

    // The window itself: the start page shows, hides, raises and closes it.
    virtual QWidget *widget() = 0;

    // Builds a project from the screens the publisher read from the devices
    // and shows the window maximised.
    virtual bool createScreenShow() = 0;
    // Builds a new project from the wizard's parameters and shows the window.
    virtual void createShow(const ScreenCreateParam &param) = 0;
    // Loads a project archive and shows the window; false (window not shown)
    // when the archive cannot be loaded.
    virtual bool openShow(const QString &path) = 0;
    virtual void setAutoLineState(bool autoLine) = 0;
    // True when the current project was created in online mode.
    virtual bool getBOnlineModel() = 0;
    virtual void setServerState(bool connected) = 0;

    // Languages, by display name ("中文(zh-cn)", "English(en)", ...).
    virtual void setStrCurrentLang(const QString &lang) = 0;
    virtual void changedActionLangSelection(const QString &lang) = 0;
    virtual void createLanguageMenus(const QStringList &langs) = 0;
    virtual void updateLanguage() = 0;

    // The current project configuration's name and folder (its defaults
    // before any project is opened).
    virtual QString getProjectName() = 0;
    virtual QString getProjectPath() = 0;
    virtual bool saveProject() = 0;

    // A tool that takes the window's place while it runs (the multi-batch
    // adjustment) hides it with the project still open: whether one does,
    // from hiding the window until showing it again, and the tool's window
    // while that shows (null while the tool ends and the cards report).
    virtual bool isHiddenForTool() = 0;
    virtual QWidget *toolWindow() = 0;

    // The product information of the system configuration loader; not owned,
    // may be null.
    virtual void setCopyRightInfo(CopyRightInfo *info) = 0;
};

// Makes the main window (hidden, without parent) over the one publisher and
// connects its signals to the start page. Empty until the main window is
// part of the program; the start page then works without one.
using MainWindowFactory = std::function<MainWindowInterface *(ScreenInfPublisher *publisher, AppGuider *page)>;

// What the start page asks of the new-project wizard (a frameless dialog).
class CreateProjectFormInterface
{
public:
    virtual ~CreateProjectFormInterface() = default;

    virtual QWidget *widget() = 0;
    // Modal run; 1 when the user accepts.
    virtual int exec() = 0;
    virtual bool getAutoLineState() = 0;
    virtual const ScreenCreateParam &getcreateParam() = 0;
    virtual void readCabinetData() = 0;
    virtual void setAutoLine(bool autoLine) = 0;
    virtual void setOnLineEnable(bool online) = 0;
    virtual void setProjectName(const QString &name) = 0;
    virtual void setProjectPath(const QString &path) = 0;
    virtual void updateCoopComboxData() = 0;
    virtual void updateLanguage() = 0;
};

// Makes the wizard with the start page as parent. Empty until the wizard is
// part of the program.
using CreateProjectFormFactory = std::function<CreateProjectFormInterface *(QWidget *parent)>;

// What the start page asks of the language dialog (a combo box of language
// display names with confirm and cancel).
class LanguageDialogInterface
{
public:
    virtual ~LanguageDialogInterface() = default;

    virtual QWidget *widget() = 0;
    // Modal run; 0 when cancelled.
    virtual int exec() = 0;
    virtual QString getCurrentLanguageText() = 0;
    virtual void setCurrentLang(const QString &lang) = 0;
    virtual void setLanguageItems(const QStringList &langs) = 0;
    virtual void setStrLangType(const QString &lang) = 0;
    virtual void updateLanguage() = 0;
};

// Makes the language dialog with the given parent (may be null).
using LanguageDialogFactory = std::function<LanguageDialogInterface *(QWidget *parent)>;

// The areas the start page reaches through the hooks above; an empty hook
// means the area is not part of the program yet.
struct StartPageHooks
{
    MainWindowFactory mainWindow;
    CreateProjectFormFactory createProjectForm;
    LanguageDialogFactory languageDialog;
    // Ends the device link and its threads where the program ends at once,
    // without returning through its event loop.
    std::function<void()> endLink;
};
