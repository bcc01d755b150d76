#pragma once

#include "appmainwindow.h"
#include "drawcontainer.h"

#include <QMap>
#include <QMetaObject>
#include <QPair>

class CommonHelper;
class DrawCtrlForm;
class DrawerBase;
class GradualChangeCtrlWidget;
class KivoTool;
class OrvAboutWidget;
class OrvGridCtrlDialog;
class OrvHelperCtrlWidget;
class OrvPurityCtrlDialog;
class QScrollArea;
class QSettings;
namespace SafeFile {
class IniFile;
}
class QTabWidget;

struct Ui_MainWindow
{
    QWidget *centralWidget = nullptr;
    QTabWidget *tabWidget = nullptr;

    void setupUi(QMainWindow *window);
    void retranslateUi(QMainWindow *window);
};

// The tool's control window: seven tabs driving the test window.
class MainWindow : public KV::Utils::AppMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    void updateLanguage();
    // Tells the user of a settings file that could not be read or was
    // damaged at the start; nothing when it was sound. Runs a modal box.
    void tellSettingsProblem();

    void slot_SwitchWindow(int index);
    void grayScaleChange(int index);
    void pauseGridStatus();
    void dealGridInitStatus();
    void setPurityCtrlPageDownEvent();
    void setGradualChangePageDownEvent();
    void setGridCtrlPageDownEvent();
    void setGridCtrlPageUpEvent();
    void setGradualChangePageUpEvent();
    void setPurityCtrlPageUpEvent();

    // Parts, for the application object and tests.
    QTabWidget *tabWidget() const;
    DrawContainer *drawContainer() { return &m_drawContainer; }
    CommonHelper *keyDispatcher() const { return m_commonHelper; }
    QSettings *settings() const { return m_settings; }
    DrawCtrlForm *windowPage() const { return m_drawCtrlForm; }
    OrvPurityCtrlDialog *purityPage() const { return m_purityCtrlDialog; }
    GradualChangeCtrlWidget *gradientPage() const { return m_gradualChangeCtrlWidget; }
    OrvGridCtrlDialog *gridPage() const { return m_gridCtrlDialog; }
    KivoTool *locatePage() const { return m_kivoTool; }
    OrvHelperCtrlWidget *helpPage() const { return m_helperWidget; }
    OrvAboutWidget *aboutPage() const { return m_aboutWidget; }
    quint16 pageKeyTab() const { return m_pageKeyTab; }
    int currentTabIndex() const { return m_currentTabIndex; }
    // 0 none, 1 the pure-colour page, 3 the grid page.
    int arrowTarget() const { return m_arrowTarget; }
    // Bit per page feeding the test window's colour: 1 pure, 2 gradient, 4 grid.
    int colorSources() const { return m_colorSources; }

public slots:
    void slot_keyPressed(QKeyEvent *keyEvent);
    void slot_SwitchUpTabControl();
    void slot_SwitchDownTabControl();
    void slot_currentTabWidget(int index);

signals:
    void signal_colorChanged(const QColor &color);
    void signal_greyChanged(QString grey);
    void signal_stopGreyChanged();
    void signal_forbidKivoToolCtrls();
    void signal_sendScreenMaxSize();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    // Saves the settings while the user can still be told that it failed.
    void closeEvent(QCloseEvent *event) override;

private:
    void initCtrls();
    void initTitleBar();
    void initSlots();
    void setTabs();
    void setInitDrawWindowInfo();
    void routeArrows(int target);
    void routeColor(int source);
    void setCurrentTab(int index);
    void warn(const QString &text);

    Ui_MainWindow *m_ui = nullptr;
    DrawContainer m_drawContainer;
    QMap<int, QPair<QWidget *, DrawerBase *>> m_pageMap;
    OrvAboutWidget *m_aboutWidget = nullptr;
    OrvHelperCtrlWidget *m_helperWidget = nullptr;
    QScrollArea *m_helperScrollArea = nullptr;
    CommonHelper *m_commonHelper = nullptr;
    DrawCtrlForm *m_drawCtrlForm = nullptr;
    OrvGridCtrlDialog *m_gridCtrlDialog = nullptr;
    OrvPurityCtrlDialog *m_purityCtrlDialog = nullptr;
    GradualChangeCtrlWidget *m_gradualChangeCtrlWidget = nullptr;
    KivoTool *m_kivoTool = nullptr;
    quint16 m_pageKeyTab = 0;
    SafeFile::IniFile *m_ini = nullptr;
    // False when a settings file exists but could not be read.
    bool m_iniLoaded = false;
    // Read, but with lines that make no sense as settings.
    bool m_iniDamaged = false;
    QSettings *m_settings = nullptr;
    int m_currentTabIndex = 0;

    int m_arrowTarget = 0;
    QMetaObject::Connection m_arrowConnections[4];
    int m_colorSources = 0;
    QMetaObject::Connection m_colorConnections[3][2];
};
