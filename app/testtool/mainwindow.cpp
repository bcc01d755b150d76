#include "mainwindow.h"

#include "commonhelper.h"
#include "drawctrlform.h"
#include "framelessmessagebox.h"
#include "gradualchange.h"
#include "helppages.h"
#include "kivotool.h"
#include "orvgridctrldialog.h"
#include "orvpurity.h"
#include "testtoollog.h"
#include "toolenv.h"
#include "uifont.h"

#include <safefile.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {
// A few dozen keys of the pages; far more is no settings file of ours.
constexpr qint64 MaxSettingsBytes = 1024 * 1024;
const QString TabKey = QStringLiteral("/setting/currentTabIndex");
const char *const TabTexts[7] = {QT_TRANSLATE_NOOP("MainWindow", "窗口"), QT_TRANSLATE_NOOP("MainWindow", "纯色"),
                                 QT_TRANSLATE_NOOP("MainWindow", "渐变"), QT_TRANSLATE_NOOP("MainWindow", "网格"),
                                 QT_TRANSLATE_NOOP("MainWindow", "定位"), QT_TRANSLATE_NOOP("MainWindow", "帮助"),
                                 QT_TRANSLATE_NOOP("MainWindow", "关于")};
enum Source { PuritySource = 1, GradientSource = 2, GridSource = 4 };
} // namespace

void Ui_MainWindow::setupUi(QMainWindow *window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("MainWindow"));
    window->resize(585, 245);
    window->setMinimumSize(585, 245);
    window->setMaximumSize(585, 245);
    window->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    window->setWindowIcon(QIcon(QStringLiteral(":/Resource/Image/logo/KivoTestTool.ico")));
    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    centralWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    centralWidget->setMinimumSize(0, 245);
    centralWidget->setMaximumSize(QWIDGETSIZE_MAX, 245);
    tabWidget = new QTabWidget(centralWidget);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setGeometry(0, 0, 585, 245);
    tabWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    tabWidget->setMinimumSize(585, 245);
    tabWidget->setMaximumSize(585, 245);
    tabWidget->setStyleSheet(QString());
    tabWidget->setTabShape(QTabWidget::Rounded);
    window->setCentralWidget(centralWidget);
    retranslateUi(window);
}

void Ui_MainWindow::retranslateUi(QMainWindow *window)
{
    window->setWindowTitle(QCoreApplication::translate("MainWindow", "显示屏测试工具-Brellin"));
}

MainWindow::MainWindow(QWidget *parent)
    : KV::Utils::AppMainWindow(parent)
    , m_ui(new Ui_MainWindow)
    , m_drawContainer(parent)
{
    m_ui->setupUi(this);
    // The settings are read whole here and saved at the end.
    m_ini = new SafeFile::IniFile(ToolEnv::configFilePath(), MaxSettingsBytes, "UTF-8");
    QString reason;
    m_iniLoaded = m_ini->load(&reason);
    if (!m_iniLoaded)
        qCWarning(lcTestTool).noquote() << reason;
    m_settings = m_ini->settings();
    m_iniDamaged = m_iniLoaded && m_ini->damaged();
    initCtrls();
    initTitleBar();
    initSlots();
    setInitDrawWindowInfo();
    connect(m_ui->tabWidget, &QTabWidget::currentChanged, this, &MainWindow::slot_currentTabWidget);
}

MainWindow::~MainWindow()
{
    disconnect(m_ui->tabWidget, &QTabWidget::currentChanged, this, &MainWindow::slot_currentTabWidget);
    disconnect(m_ui->tabWidget, &QTabWidget::currentChanged, this, &MainWindow::slot_SwitchWindow);
    delete m_ui;
    m_ui = nullptr;
    // The pages save their settings as they go.
    for (auto it = m_pageMap.begin(); it != m_pageMap.end(); ++it)
        delete it.value().first;
    m_pageMap.clear();
    delete m_aboutWidget;
    delete m_helperWidget;
    delete m_helperScrollArea;
    // This run started on defaults: saving them would replace the file the
    // user has with a new one, and what it held would be lost.
    QString reason;
    if (!m_iniLoaded)
        qCWarning(lcTestTool).noquote() << "settings not saved: the file that could not be read is left as it was:"
                                        << ToolEnv::configFilePath();
    else if (!m_ini->save(&reason))
        qCWarning(lcTestTool).noquote() << reason;
    m_settings = nullptr;
    delete m_ini;
}

QTabWidget *MainWindow::tabWidget() const
{
    return m_ui->tabWidget;
}

void MainWindow::initCtrls()
{
    ToolEnv::initResources();
    setStyleSheet(CommonHelper::setStyle(QStringLiteral(":/qss/global_style.css")));
    m_pageKeyTab = 0;
    // The window owns it: the application hands keys to the window only
    // while the window lives (that connection goes with the window).
    m_commonHelper = new CommonHelper(this);
    m_drawContainer.setKeyDispatcher(m_commonHelper);
    m_drawContainer.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_drawContainer.show();
    setTabs();
}

void MainWindow::setTabs()
{
    QTabWidget *tabs = m_ui->tabWidget;
    m_drawCtrlForm = new DrawCtrlForm(&m_drawContainer, m_settings, this);
    m_pageMap.insert(tabs->addTab(m_drawCtrlForm, tr(TabTexts[0])), qMakePair<QWidget *, DrawerBase *>(m_drawCtrlForm, nullptr));
    m_purityCtrlDialog = new OrvPurityCtrlDialog(&m_drawContainer, m_settings, this);
    m_pageMap.insert(tabs->addTab(m_purityCtrlDialog, tr(TabTexts[1])),
                     qMakePair<QWidget *, DrawerBase *>(m_purityCtrlDialog, m_purityCtrlDialog->getDrawer()));
    m_gradualChangeCtrlWidget = new GradualChangeCtrlWidget(&m_drawContainer, m_settings, this);
    m_pageMap.insert(tabs->addTab(m_gradualChangeCtrlWidget, tr(TabTexts[2])),
                     qMakePair<QWidget *, DrawerBase *>(m_gradualChangeCtrlWidget,
                                                        m_gradualChangeCtrlWidget->getDrawer()));
    m_gridCtrlDialog = new OrvGridCtrlDialog(&m_drawContainer, m_settings, this);
    m_pageMap.insert(tabs->addTab(m_gridCtrlDialog, tr(TabTexts[3])),
                     qMakePair<QWidget *, DrawerBase *>(m_gridCtrlDialog, m_gridCtrlDialog->getDrawer()));
    m_kivoTool = new KivoTool(&m_drawContainer, m_settings, this);
    m_pageMap.insert(tabs->addTab(m_kivoTool, tr(TabTexts[4])),
                     qMakePair<QWidget *, DrawerBase *>(m_kivoTool, m_kivoTool->getDrawer()));
    m_helperWidget = new OrvHelperCtrlWidget;
    m_helperScrollArea = new QScrollArea;
    m_helperScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_helperScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_helperScrollArea->setWidget(m_helperWidget);
    tabs->addTab(m_helperScrollArea, tr(TabTexts[5]));
    m_aboutWidget = new OrvAboutWidget;
    tabs->addTab(m_aboutWidget, tr(TabTexts[6]));
}

void MainWindow::initTitleBar()
{
    setWindowTitle(tr("显示屏测试工具-Brellin"));
}

void MainWindow::initSlots()
{
    CommonHelper *keys = m_commonHelper;
    DrawContainer *window = &m_drawContainer;
    connect(m_ui->tabWidget, &QTabWidget::currentChanged, this, &MainWindow::slot_SwitchWindow);
    connect(keys, &CommonHelper::signal_keyHomePressed, window, &DrawContainer::slot_keyHomePressed);
    connect(keys, &CommonHelper::signal_keyEndPressed, window, &DrawContainer::slot_keyEndPressed);
    connect(keys, &CommonHelper::signal_keyPageUpPressed, this, &MainWindow::slot_SwitchUpTabControl);
    connect(keys, &CommonHelper::signal_keyPageDownPressed, this, &MainWindow::slot_SwitchDownTabControl);
    connect(keys, &CommonHelper::signal_keyShiftUpPressed, m_drawCtrlForm, &DrawCtrlForm::slot_keyShiftUpPressed);
    connect(keys, &CommonHelper::signal_keyShiftDownPressed, m_drawCtrlForm,
            &DrawCtrlForm::slot_keyShiftDownPressed);
    connect(keys, &CommonHelper::signal_keyShiftLeftPressed, m_drawCtrlForm,
            &DrawCtrlForm::slot_keyShiftLeftPressed);
    connect(keys, &CommonHelper::signal_keyShiftRightPressed, m_drawCtrlForm,
            &DrawCtrlForm::slot_keyShiftRightPressed);
    connect(keys, &CommonHelper::signal_keyShiftFPressed, window, &DrawContainer::slot_keyShiftFPressed);
    connect(keys, &CommonHelper::signal_keyCtrlUpPressed, m_drawCtrlForm, &DrawCtrlForm::slot_keyCtrlUpPressed);
    connect(keys, &CommonHelper::signal_keyCtrlDownPressed, m_drawCtrlForm,
            &DrawCtrlForm::slot_keyCtrlDownPressed);
    connect(keys, &CommonHelper::signal_keyCtrlLeftPressed, m_drawCtrlForm,
            &DrawCtrlForm::slot_keyCtrlLeftPressed);
    connect(keys, &CommonHelper::signal_keyCtrlRightPressed, m_drawCtrlForm,
            &DrawCtrlForm::slot_keyCtrlRightPressed);

    m_currentTabIndex = m_settings->value(TabKey).toInt();
    routeArrows(m_currentTabIndex == 1 || m_currentTabIndex == 3 ? m_currentTabIndex : 0);

    connect(keys, &CommonHelper::signal_keyInsertPressed, m_gridCtrlDialog,
            &OrvGridCtrlDialog::slot_keyInsertPressed);
    connect(keys, &CommonHelper::signal_keyDeletePressed, m_gridCtrlDialog,
            &OrvGridCtrlDialog::slot_keyDeletePressed);
    connect(keys, &CommonHelper::signal_keyInsertPressed, m_purityCtrlDialog,
            &OrvPurityCtrlDialog::slot_keyInsertPressed);
    connect(keys, &CommonHelper::signal_keyDeletePressed, m_purityCtrlDialog,
            &OrvPurityCtrlDialog::slot_keyDeletePressed);
    connect(window, &DrawContainer::signal_containerWidgetHide, m_drawCtrlForm,
            &DrawCtrlForm::slot_enableShowButton);
    connect(window, &DrawContainer::signal_containerWidgetShow, m_drawCtrlForm,
            &DrawCtrlForm::slot_disableShowButton);
    connect(window, &DrawContainer::signal_drawWidgetSizeChange, m_drawCtrlForm,
            &DrawCtrlForm::slot_drawWidgetSizeChange);
    connect(window, &DrawContainer::signal_drawWidgetPositionChange, m_drawCtrlForm,
            &DrawCtrlForm::slot_drawWidgetPositionChange);
    connect(window, &DrawContainer::signal_drawWidgetSizeChange, m_kivoTool, &KivoTool::slot_drawerSizeChanged);
    connect(m_drawCtrlForm, &DrawCtrlForm::signal_screenMaxSizeChanged, window,
            &DrawContainer::slot_setScreenMaxSize);
    connect(this, &MainWindow::signal_sendScreenMaxSize, m_drawCtrlForm, &DrawCtrlForm::getScreenSize);
    emit signal_sendScreenMaxSize();
    connect(keys, &CommonHelper::signal_keyShiftHPressed, window, &DrawContainer::slot_keyShiftHPressed);

    // The three pattern pages keep the same colour.
    connect(m_purityCtrlDialog, &OrvPurityCtrlDialog::signal_colorChanged, m_gradualChangeCtrlWidget,
            &GradualChangeCtrlWidget::slot_changeSelectedGradualColor);
    connect(m_purityCtrlDialog, &OrvPurityCtrlDialog::signal_colorChanged, m_gridCtrlDialog,
            &OrvGridCtrlDialog::slot_changeSelectedGridColor);
    connect(m_gradualChangeCtrlWidget, &GradualChangeCtrlWidget::signal_selectColorChanged, m_purityCtrlDialog,
            &OrvPurityCtrlDialog::slot_changeSelectedPurityColor);
    connect(m_gradualChangeCtrlWidget, &GradualChangeCtrlWidget::signal_selectColorChanged, m_gridCtrlDialog,
            &OrvGridCtrlDialog::slot_changeSelectedGridColor);
    connect(m_gridCtrlDialog, &OrvGridCtrlDialog::signal_colorChanged, m_purityCtrlDialog,
            &OrvPurityCtrlDialog::slot_changeSelectedPurityColor);
    connect(m_gridCtrlDialog, &OrvGridCtrlDialog::signal_colorChanged, m_gradualChangeCtrlWidget,
            &GradualChangeCtrlWidget::slot_changeSelectedGradualColor);

    routeColor(PuritySource | GradientSource | GridSource);

    connect(m_gridCtrlDialog, &OrvGridCtrlDialog::signal_oldMixColorChanged, window,
            &DrawContainer::slot_changeSelectedDrawColor);
    connect(this, &MainWindow::signal_colorChanged, window, &DrawContainer::slot_changeSelectedDrawColor);
    connect(this, &MainWindow::signal_greyChanged, window, &DrawContainer::slot_changeSelectedDrawGrey);
    connect(this, &MainWindow::signal_stopGreyChanged, m_purityCtrlDialog, &OrvPurityCtrlDialog::slot_stopChangeGrey);
    connect(this, &MainWindow::signal_stopGreyChanged, m_gridCtrlDialog,
            &OrvGridCtrlDialog::slot_stopStartPauseStatus);
    connect(m_gridCtrlDialog, &OrvGridCtrlDialog::signal_gridAutoChange, m_purityCtrlDialog,
            &OrvPurityCtrlDialog::slot_stopChangeGrey);
    connect(m_purityCtrlDialog, &OrvPurityCtrlDialog::signal_purityAutoChange, m_gridCtrlDialog,
            &OrvGridCtrlDialog::slot_stopPauseStatus);
    connect(this, &MainWindow::signal_forbidKivoToolCtrls, m_kivoTool, &KivoTool::slot_forbidControls);
}

void MainWindow::routeArrows(int target)
{
    for (QMetaObject::Connection &c : m_arrowConnections)
        disconnect(c);
    m_arrowTarget = target;
    CommonHelper *keys = m_commonHelper;
    if (target == 1) {
        OrvPurityCtrlDialog *p = m_purityCtrlDialog;
        m_arrowConnections[0] = connect(keys, &CommonHelper::signal_keyUpPressed, p, &OrvPurityCtrlDialog::slot_keyUpPressed);
        m_arrowConnections[1] = connect(keys, &CommonHelper::signal_keyDownPressed, p, &OrvPurityCtrlDialog::slot_keyDownPressed);
        m_arrowConnections[2] = connect(keys, &CommonHelper::signal_keyLeftPressed, p, &OrvPurityCtrlDialog::slot_keyLeftPressed);
        m_arrowConnections[3] = connect(keys, &CommonHelper::signal_keyRightPressed, p, &OrvPurityCtrlDialog::slot_keyRightPressed);
    } else if (target == 3) {
        OrvGridCtrlDialog *g = m_gridCtrlDialog;
        m_arrowConnections[0] = connect(keys, &CommonHelper::signal_keyUpPressed, g, &OrvGridCtrlDialog::slot_keyUpPressed);
        m_arrowConnections[1] = connect(keys, &CommonHelper::signal_keyDownPressed, g, &OrvGridCtrlDialog::slot_keyDownPressed);
        m_arrowConnections[2] = connect(keys, &CommonHelper::signal_keyLeftPressed, g, &OrvGridCtrlDialog::slot_keyLeftPressed);
        m_arrowConnections[3] = connect(keys, &CommonHelper::signal_keyRightPressed, g, &OrvGridCtrlDialog::slot_keyRightPressed);
    } else {
        m_arrowTarget = 0;
    }
}

void MainWindow::routeColor(int sources)
{
    DrawContainer *window = &m_drawContainer;
    for (int i = 0; i < 3; ++i) {
        const int bit = 1 << i;
        const bool want = sources & bit;
        const bool has = m_colorSources & bit;
        if (want == has)
            continue;
        if (!want) {
            disconnect(m_colorConnections[i][0]);
            disconnect(m_colorConnections[i][1]);
            continue;
        }
        switch (bit) {
        case PuritySource:
            m_colorConnections[i][0] = connect(m_purityCtrlDialog, &OrvPurityCtrlDialog::signal_colorChanged, window,
                                               &DrawContainer::slot_changeSelectedDrawColor);
            m_colorConnections[i][1] = connect(m_purityCtrlDialog, &OrvPurityCtrlDialog::signal_greyChanged, window,
                                               &DrawContainer::slot_changeSelectedDrawGrey);
            break;
        case GradientSource:
            m_colorConnections[i][0] = connect(m_gradualChangeCtrlWidget,
                                               &GradualChangeCtrlWidget::signal_selectColorChanged, window,
                                               &DrawContainer::slot_changeSelectedDrawColor);
            m_colorConnections[i][1] = connect(m_gradualChangeCtrlWidget, &GradualChangeCtrlWidget::signal_greyChanged,
                                               window, &DrawContainer::slot_changeSelectedDrawGrey);
            break;
        default:
            m_colorConnections[i][0] = connect(m_gridCtrlDialog, &OrvGridCtrlDialog::signal_colorChanged, window,
                                               &DrawContainer::slot_changeSelectedDrawColor);
            m_colorConnections[i][1] = connect(m_gridCtrlDialog, &OrvGridCtrlDialog::signal_greyChanged, window,
                                               &DrawContainer::slot_changeSelectedDrawGrey);
            break;
        }
    }
    m_colorSources = sources;
}

void MainWindow::setInitDrawWindowInfo()
{
    if (!m_settings)
        return;
    int grey;
    if (m_settings->value(QStringLiteral("/setting/AutoTest")).toBool()) {
        grey = m_settings->value(QStringLiteral("/setting/testAutoScale")).toInt();
    } else {
        grey = m_settings->value(QStringLiteral("/setting/testPurityGreyLevel")).toInt();
        if (grey <= 0)
            grey = 255;
    }
    // A stored level outside the grey range is taken within it.
    grey = qBound(0, grey, 255);
    emit signal_greyChanged(QString::number(grey));
    const QString colorText = m_settings->value(QStringLiteral("/setting/testWindowBaseColor")).toString();
    QColor color = colorText.isEmpty() ? QColor(Qt::red) : QColor(colorText);
    emit signal_colorChanged(color);
    color.setAlpha(grey);
    const QString text = color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
    m_drawContainer.setStyleSheet(
        QStringLiteral("QWidget{background-color:") + text
        + QStringLiteral(";}QMenu {border: 0px solid black;background-color: white;}QMenu::item {color: "
                         "black;width: 80px;height: 26px;margin: 0;background-color: white; border: 0px solid "
                         "black;}"));
    m_currentTabIndex = m_settings->value(TabKey).toInt();
    if (m_currentTabIndex >= 0 && m_currentTabIndex < m_ui->tabWidget->count())
        m_ui->tabWidget->setCurrentIndex(m_currentTabIndex);
    if (m_currentTabIndex == 3)
        m_currentTabIndex = 0;
}

void MainWindow::updateLanguage()
{
    setWindowTitle(tr("显示屏测试工具-Brellin"));
    m_drawContainer.updateLanguage();
    m_drawCtrlForm->updateLanguage();
    m_purityCtrlDialog->updateLanguage();
    m_gradualChangeCtrlWidget->updateLanguage();
    m_gridCtrlDialog->updateLanguage();
    m_kivoTool->updateLanguage();
    m_helperWidget->updateLanguage();
    m_aboutWidget->updateLanguage();
    for (int i = 0; i < 7; ++i)
        m_ui->tabWidget->setTabText(i, tr(TabTexts[i]));
    m_ui->tabWidget->setFont(UiFont::font());
}

void MainWindow::slot_keyPressed(QKeyEvent *keyEvent)
{
    m_commonHelper->dealKeyPressEvent(keyEvent);
}

void MainWindow::warn(const QString &text)
{
    KV::Widgets::FramelessMessageBox box(QMessageBox::Warning, tr("提示"), text, QMessageBox::Ok, this,
                                         Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    if (QPushButton *ok = box.button(QMessageBox::Ok)) {
        ok->setText(tr("确定"));
        ok->setMinimumWidth(70);
        ok->setObjectName(QStringLiteral("DialogPushBtn"));
    }
    box.ensurePolished();
    const int width = qMax(box.minimumWidth(), 440);
    const int height = box.heightForWidth(width);
    box.resize(width, height > 0 ? height : box.sizeHint().height());
    box.exec();
}

namespace {
// Runs once when a window is first exposed: the window manager has placed
// it then, and a box centred on it is not left in a corner.
class OnceExposed : public QObject
{
public:
    OnceExposed(QWindow *native, QObject *receiver, std::function<void()> run)
        : QObject(native), m_receiver(receiver), m_run(std::move(run))
    {
        native->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *native = static_cast<QWindow *>(watched);
        if (event->type() == QEvent::Expose && native->isExposed()) {
            native->removeEventFilter(this);
            // After the exposure has been handled.
            QTimer::singleShot(0, m_receiver, m_run);
            deleteLater();
        }
        return false;
    }

private:
    QObject *m_receiver;
    std::function<void()> m_run;
};
} // namespace

void MainWindow::tellSettingsProblem()
{
    if (m_iniLoaded && !m_iniDamaged)
        return;
    QWindow *native = windowHandle();
    if (isVisible() && native && !native->isExposed()) {
        new OnceExposed(native, this, [this] { tellSettingsProblem(); });
        return;
    }
    const QString path = ToolEnv::configFilePath();
    if (!m_iniLoaded) {
        // Read once more for the reason in the language now installed.
        QString reason;
        SafeFile::IniFile again(path, MaxSettingsBytes, "UTF-8");
        if (again.load(&reason) || reason.isEmpty())
            reason = QDir::toNativeSeparators(path);
        warn(tr("设置无法读取：%1\n本次使用默认设置，结束时不保存更改，该文件保持原样。\n"
                "修复或移走该文件后重新启动，设置才会保存。")
                 .arg(reason));
    } else if (m_iniDamaged) {
        warn(tr("设置文件 %1 有损坏的内容：能读出的设置已使用，其余为默认值。\n结束时将保存为新的设置文件。")
                 .arg(QDir::toNativeSeparators(path)));
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // What the pages would write as they go belongs to what is saved and
    // told about here.
    m_drawCtrlForm->saveWindowBaseInfo();
    m_purityCtrlDialog->saveOrvPurityInfo();
    m_gradualChangeCtrlWidget->saveGradualChangeInfo();
    m_gridCtrlDialog->saveGridBaseInfo();
    m_kivoTool->saveKivoBaseInfo();
    QString reason;
    if (m_iniLoaded && !m_ini->save(&reason)) {
        qCWarning(lcTestTool).noquote() << reason;
        warn(tr("设置无法保存：%1\n下次启动时将使用上次保存的设置。").arg(reason));
    }
    KV::Utils::AppMainWindow::closeEvent(event);
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    m_commonHelper->dealKeyPressEvent(event);
}

void MainWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
}

void MainWindow::dealGridInitStatus()
{
    if (m_currentTabIndex == 3) {
        if (m_gridCtrlDialog->m_pushButtonPauseChecked)
            m_gridCtrlDialog->gridBtnClick();
        else
            m_gridCtrlDialog->setScrollEnabled(true);
    } else if (m_gridCtrlDialog->m_pushButtonPauseChecked) {
        m_gridCtrlDialog->gridBtnClick();
    }
    pauseGridStatus();
}

void MainWindow::slot_SwitchWindow(int index)
{
    const auto entry = m_pageMap.constFind(index);
    dealGridInitStatus();
    m_pageKeyTab = quint16(index);
    if (index != 4)
        emit signal_forbidKivoToolCtrls();
    if (entry != m_pageMap.constEnd() && entry.value().second) {
        m_drawContainer.setDrawer(entry.value().second, false);
        m_settings->setValue(TabKey, index);
    }
    m_drawContainer.update();
}

void MainWindow::slot_currentTabWidget(int index)
{
    grayScaleChange(index);
    m_currentTabIndex = (index == 3 || index == 5 || index == 6) ? 0 : index;
}

void MainWindow::pauseGridStatus()
{
    bool *flag = nullptr;
    switch (m_currentTabIndex) {
    case 1: flag = &m_purityCtrlDialog->m_puritySelect; break;
    case 2: flag = &m_gradualChangeCtrlWidget->m_gradualSelect; break;
    case 4: flag = &m_kivoTool->m_isLocating; break;
    default: break;
    }
    if (flag && *flag) {
        m_gridCtrlDialog->setScrollEnabled(false);
        *flag = false;
    }
    m_kivoTool->m_isLocating = false;
    m_gradualChangeCtrlWidget->m_gradualSelect = false;
    m_purityCtrlDialog->m_puritySelect = false;
}

void MainWindow::grayScaleChange(int index)
{
    switch (index) {
    case 1:
        routeArrows(1);
        routeColor(PuritySource);
        break;
    case 2:
        routeArrows(0);
        routeColor(GradientSource);
        break;
    case 3:
        routeArrows(3);
        routeColor(GridSource);
        break;
    default:
        routeArrows(0);
        break;
    }
}

void MainWindow::setCurrentTab(int index)
{
    m_ui->tabWidget->setCurrentIndex(index);
}

void MainWindow::slot_SwitchDownTabControl()
{
    emit signal_stopGreyChanged();
    if (m_pageKeyTab < 1 || m_pageKeyTab > 3) {
        m_pageKeyTab = 1;
        setCurrentTab(1);
    }
    setPurityCtrlPageDownEvent();
    setGradualChangePageDownEvent();
    setGridCtrlPageDownEvent();
}

void MainWindow::slot_SwitchUpTabControl()
{
    emit signal_stopGreyChanged();
    if (m_pageKeyTab < 1 || m_pageKeyTab > 3) {
        m_pageKeyTab = 3;
        setCurrentTab(3);
    }
    setGridCtrlPageUpEvent();
    setGradualChangePageUpEvent();
    setPurityCtrlPageUpEvent();
}

void MainWindow::setPurityCtrlPageDownEvent()
{
    if (m_pageKeyTab != 1)
        return;
    OrvPurityCtrlDialog *pure = m_purityCtrlDialog;
    if (pure->m_colorIndex > 2) {
        pure->canclePageUpDownSelect();
        m_pageKeyTab = 2;
        setCurrentTab(2);
        m_gradualChangeCtrlWidget->m_colorIndex = -1;
    } else {
        ++pure->m_colorIndex;
        pure->slot_changeColorByPageUpDown();
    }
}

void MainWindow::setGradualChangePageDownEvent()
{
    if (m_pageKeyTab != 2)
        return;
    GradualChangeCtrlWidget *gradient = m_gradualChangeCtrlWidget;
    gradient->m_level = 256;
    if (gradient->m_colorIndex > 2) {
        m_pageKeyTab = 3;
        setCurrentTab(3);
        m_gridCtrlDialog->m_colorIndex = -1;
        m_gridCtrlDialog->m_lineIndex = -1;
    } else {
        ++gradient->m_colorIndex;
        gradient->slot_changeColorByPageDown();
    }
}

void MainWindow::setGridCtrlPageDownEvent()
{
    if (m_pageKeyTab != 3)
        return;
    OrvGridCtrlDialog *grid = m_gridCtrlDialog;
    short line;
    if (quint16(grid->m_lineIndex) <= 2) {
        line = short(grid->m_lineIndex + 1);
    } else {
        grid->m_colorIndex = short(grid->m_colorIndex + 1);
        grid->m_lineIndex = -1;
        line = 0;
    }
    if (grid->m_colorIndex > 3) {
        grid->canclePageUpDownSelect();
        m_pageKeyTab = 1;
        setCurrentTab(1);
        m_purityCtrlDialog->m_colorIndex = 0;
        m_purityCtrlDialog->slot_changeColorByPageUpDown();
    } else {
        grid->m_lineIndex = line;
        grid->slot_changeColorByPageDown();
    }
}

void MainWindow::setGridCtrlPageUpEvent()
{
    if (m_pageKeyTab != 3)
        return;
    OrvGridCtrlDialog *grid = m_gridCtrlDialog;
    short line;
    if (grid->m_lineIndex > 0) {
        line = short(grid->m_lineIndex - 1);
    } else {
        grid->m_colorIndex = short(grid->m_colorIndex - 1);
        grid->m_lineIndex = 4;
        line = 3;
    }
    if (grid->m_colorIndex < 0) {
        grid->canclePageUpDownSelect();
        m_pageKeyTab = 2;
        setCurrentTab(2);
        m_gradualChangeCtrlWidget->m_colorIndex = 4;
    } else {
        grid->m_lineIndex = line;
        grid->slot_changeColorByPageDown();
    }
}

void MainWindow::setGradualChangePageUpEvent()
{
    if (m_pageKeyTab != 2)
        return;
    GradualChangeCtrlWidget *gradient = m_gradualChangeCtrlWidget;
    gradient->m_level = 256;
    if (gradient->m_colorIndex > 0) {
        --gradient->m_colorIndex;
        gradient->slot_changeColorByPageDown();
    } else {
        m_purityCtrlDialog->canclePageUpDownSelect();
        m_pageKeyTab = 1;
        setCurrentTab(1);
        m_purityCtrlDialog->m_colorIndex = 4;
    }
}

void MainWindow::setPurityCtrlPageUpEvent()
{
    if (m_pageKeyTab != 1)
        return;
    OrvPurityCtrlDialog *pure = m_purityCtrlDialog;
    if (pure->m_colorIndex > 0) {
        --pure->m_colorIndex;
        pure->slot_changeColorByPageUpDown();
    } else {
        m_pageKeyTab = 3;
        setCurrentTab(3);
        m_gridCtrlDialog->m_colorIndex = 3;
        m_gridCtrlDialog->m_lineIndex = 4;
        setGridCtrlPageUpEvent();
    }
}
