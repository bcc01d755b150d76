#pragma once

#include "linkrecords.h"
#include "loadingdialog.h"
#include "shell/mainwindowinterface.h"
#include "screendataconvertor.h"
#include "singleinstance.h"

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QTranslator>

class CabinetData;
class CopyRightInfo;
class CustomListWidgetItem;
class CustomListWidgetMulItem;
class DeviceBaseInfo;
class EquipListWidget;
class ListWidgetEx;
class QFileSystemWatcher;
class QFrame;
class QLabel;
class QToolButton;
class ScreenInfPublisher;
class SingleInstance;
class SystemConfig;
class ToolButtonCombine;

// The start page's form, built in code.
class Ui_AppGuider
{
public:
    QFrame *frame_up = nullptr;
    QLabel *label_kivo = nullptr;
    QLabel *label_Orvanta = nullptr;
    QLabel *label_orv = nullptr;
    QFrame *frame_down = nullptr;
    QFrame *frame_line = nullptr;
    QFrame *frame = nullptr;
    QLabel *label_recent = nullptr;
    QLabel *label_function = nullptr;
    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label_3 = nullptr;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};

// One screen entry of the start page's screen list.
struct StartPageScreenItem
{
    QString ownName; // empty when the screen has none
    int number = 0;  // 1-based position in the publisher's list
    QString sizeText;
};

// The start page: the main program's first window. It loads the system
// configuration, starts the device server, owns the main window, the
// new-project wizard, the language dialog and the screen information
// publisher, and shows recent projects, devices and screens.
class AppGuider : public QDialog
{
    Q_OBJECT
public:
    explicit AppGuider(QWidget *parent = nullptr);
    ~AppGuider() override;

    // The areas behind the start page; set before startAppGuider.
    static void setHooks(const StartPageHooks &hooks);
    static StartPageHooks hooks();

    void startAppGuider();
    void setCurrentActiveWindow(SingleInstance *app);
    static int informationMessageBox();
    // The box of a start that was refused, with the reason (the folder of the
    // local sockets that is not the user's alone).
    // A lock that could not be made (`failure` not None) is told with its
    // path and reason in the user's language; any other reason as it stands.
    static int refusedStartMessageBox(const QString &reason,
                                      SingleInstance::LockFailure failure = SingleInstance::LockFailure::None,
                                      const QString &lockPath = QString());

    // Recent projects, version and device-server state.
    void LoadConfigFile();
    static QString getAppVersion();
    void setHistoryList();
    static bool checkItemPathValid(const QString &path);
    void checkRestartServer();

    // Device and screen lists.
    void setDeviceInfoList(const QList<DeviceBaseInfo *> &devices);
    void setScreenInfoList(const QStringList &columns);
    static QString traserferDeviceBase(const QList<DeviceBaseInfo *> &devices);
    void startDeviceBaseOfSender(const QString &deviceListText);
    QList<DeviceBaseInfo *> getSelectDevices() const;
    void updateEquipLanguage();
    void updateScreenLanguage();

    // Languages.
    void loadLanguate();
    static QStringList loadLanguageFile(const QString &folder);
    void setLanguageItems(const QStringList &items);
    QStringList languageItems() const { return m_languageItems; }
    void createLanguageDialog();
    void changedCurrentLang(const QString &lang);
    bool setCurrLanguage(const QString &lang);
    void changeCurrentLanguage(const QString &lang);
    void updateLanguage();
    QString strLangType() const { return m_strLangType; }
    void setStrLangType(const QString &lang);
    // The translation file below the program folder for a display name.
    static QString translationFile(const QString &lang);

    void closeObject();
    static QString getSystemConfigSavePath();
    void firstStartTovel();
    void createEnterModel(bool online);

    // Plain stored values the start page itself does not use.
    QList<CabinetData *> lsCabinetData() const { return m_lsCabinetData; }
    void setLsCabinetData(const QList<CabinetData *> &data) { m_lsCabinetData = data; }
    QString filePath() const { return m_filePath; }
    QString projectName() const { return m_projectName; }
    bool isNew() const { return m_isNew; }
    void setIsNew(bool isNew) { m_isNew = isNew; }
    bool getIsExitMainWindows() const { return m_isExitMainWindows; }
    void setIsExitMainWindows(bool exit) { m_isExitMainWindows = exit; }
    EquipListWidget *pListWidget() const { return m_pListWidget; }
    void setPListWidget(EquipListWidget *list) { m_pListWidget = list; }

    // For the program and its tests.
    EquipListWidget *equipListWidget() const { return m_equipListWidget; }
    EquipListWidget *screenListWidget() const { return m_screenListWidget; }
    ScreenInfPublisher *screenInfPublisher() const { return m_screenInfPublisher; }
    MainWindowInterface *mainWindow() const { return m_mainWindow; }
    bool serverConnected() const { return m_serverConnected; }
    QString serverStateText() const;
    QString versionText() const;
    QList<QStringList> equipItems() const { return m_equipItems; }
    QList<StartPageScreenItem> screenItems() const { return m_screenItems; }
    ToolButtonCombine *functionButton(int index) const;
    QString languageIniPath() const { return m_languageIniPath; }
    QString serverPath() const { return m_serverPath; }

public slots:
    void slot_newOffLine();
    void slot_newOnLine();
    void slot_openClicked();
    void slot_languageClicked();
    void slot_exitClicked();
    void slot_screenConfigWndClosed(bool bExit);
    void slot_createScreenConfigWnd();
    void slot_openScreenConfigWnd();
    void slot_screenItemDoubleClicked(CustomListWidgetMulItem *item);
    void slot_reConnect();
    void slot_notifyRegisterErrEvent(void *object, NotifyRegisterErrorEventArgs *e);
    void slot_notifyProjectPath(CustomListWidgetItem *item, const QString &projectPath);
    void slot_notifydeleteItem(ListWidgetEx *listWidget, CustomListWidgetItem *item, int index);
    void slot_languageChanged(void *sender, const QString &langType);
    void slot_langFileChanged(const QString &path);
    void slot_screenDataChanged(void *sender, void *sponsor, bool bDevReconnect, bool bDevChg);
    void slot_EquipSetOpenProject(CustomListWidgetMulItem *item);
    void slot_deviceItemDoubleClicked(CustomListWidgetMulItem *item);
    void slot_ScreenSetOpenProject();
    void slot_updateAppguiderScreenInfo(const SoftSpaceScreenMap &map);
    // A quit asked from outside the windows (SIGTERM, SIGINT, SIGHUP): the
    // main window closes as a user closes it, asking about unsaved work, and
    // a Cancel keeps the program with its work. Asked again while that
    // question is up, the program ends without saving. quitAccepted tells
    // when the program may end.
    void quitRequested();

signals:
    void quitAccepted();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Tells, once, that the settings file could not be read at start.
    void tellDamagedSettings();

private:
    void setUiStyle();
    void createFunctionButton();
    void createRecentOpen();
    void createEauipListWidget();
    void setScrollBarStyle(ListWidgetEx *list);
    void InitPublisher();
    void loadDeviceCap();
    void setupLanguageFile();
    void setVersionText();
    void clearDeviceList(QList<DeviceBaseInfo *> &devices);
    QString modelName(int modelId) const;
    QString screenLabel(const StartPageScreenItem &item) const;
    void openDevicesOfPort(CustomListWidgetMulItem *item);
    // Hands the foreground to the main window (true) or takes it back.
    void activate(QWidget *window);
    // Without a main window nothing that enters one can run.
    bool requireMainWindow();
    void showStartPageAgain();
    // The end of an accepted quit: nothing more is asked.
    void endQuit(bool running);
    // A quit while a tool hides the main window: the tool closes as its own
    // close does and the window is awaited back; false when the tool's
    // question was cancelled or the quit was accepted meanwhile.
    bool endToolBeforeClosing(QWidget *window);
    // The window a later start raises: the tool's in place of the main
    // window, the main window, or the start page; null while a tool ends.
    QWidget *windowToRaise();

    Ui_AppGuider *ui = nullptr;
    CreateProjectFormInterface *m_createProjectForm = nullptr;
    MainWindowInterface *m_mainWindow = nullptr;
    LoadingDialog m_loadingDialog;
    ToolButtonCombine *m_offlineNewButton = nullptr;
    ToolButtonCombine *m_onlineNewButton = nullptr;
    ToolButtonCombine *m_openButton = nullptr;
    ToolButtonCombine *m_languageButton = nullptr;
    ToolButtonCombine *m_exitButton = nullptr;
    LanguageDialogInterface *m_languageDialog = nullptr;
    EquipListWidget *m_pListWidget = nullptr;
    QWidget *m_listContainer = nullptr;
    EquipListWidget *m_equipListWidget = nullptr;
    EquipListWidget *m_screenListWidget = nullptr;
    // Own copies: the publisher replaces its records before it announces.
    QList<DeviceBaseInfo *> m_deviceInfoList;
    QList<QStringList> m_equipItems;
    QList<StartPageScreenItem> m_screenItems;
    QPoint m_dragPosition;
    QList<CabinetData *> m_lsCabinetData;
    QString m_filePath;
    QString m_projectName;
    bool m_isNew = false;
    bool m_isExitMainWindows = false;
    // The configuration was saved on the way out: the close that follows
    // does not save (and tell a failure) once more.
    bool m_leaving = false;
    QStringList m_languageItems;
    QString m_strLangType;
    QString m_languageIniPath;
    QFileSystemWatcher *m_langFileWatcher = nullptr;
    bool m_isLangFromFile = false;
    QTranslator m_translator;
    bool m_serverConnected = false;
    // The text the state label shows: 0 connected, 1 not connected, 2 left.
    int m_serverState = 1;
    QString m_serverPath;
    ScreenInfPublisher *m_screenInfPublisher = nullptr;
    QPointer<SystemConfig> m_systemConfig;
    CopyRightInfo *m_productInfo = nullptr;
    SingleInstance *m_singleApp = nullptr;
    // A quit from outside: its question is up, it was accepted, and the
    // server was lost meanwhile (handled once the question is cancelled).
    bool m_quitAsking = false;
    bool m_quitAccepted = false;
    bool m_serverLostWhileAsking = false;
    QString m_styleSheet;
};

// Connects the main window's signals to the start page; the main window
// factory calls it with the concrete window class.
template <class Window>
void connectStartPage(Window *window, AppGuider *page)
{
    QObject::connect(window, &Window::signal_close, page, &AppGuider::slot_screenConfigWndClosed);
    QObject::connect(window, &Window::signal_createProject, page, &AppGuider::slot_createScreenConfigWnd);
    QObject::connect(window, &Window::signal_languageChanged, page, &AppGuider::slot_languageChanged);
}
