/*
 * Wraps the inner MainWindow and its status bar in one frame and keeps the language box in step
 * with it. A pick in the box goes through slot_languageChange to the inner window and then out as
 * signal_notifyWriteLanguageIni. A language set from outside enters by slot_languageChanged, which
 * may move the box and so run that first path as well. Device capabilities arrive later through
 * initData and decide which tool buttons show. Closing either quits the program or merely hides
 * the window, depending on the stand-alone flag.
 */
#include "tovelmainwindow.h"
#include "tovellog.h"
#include "installpaths.h"
#include "orvantadefines.h"
#include "languagefiles.h"

#include "capabilityproperty.h"
#include "comboboxex.h"
#include "devicecapability.h"
#include "toveldialogprocessing.h"
#include "helpabout.h"
#include "mainwindow.h"
#include "maintoolbar.h"
#include "readfiletostring.h"
#include "uifont.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFrame>
#include <QStatusBar>
#include <QVBoxLayout>

namespace Tovel {

namespace {
// Filter for createLanguageMenus: a name found in the language folder but absent here is not
// offered.
const QStringList KnownLanguages = {
    SYS_LANG_ZH_CN, SYS_LANG_EN, SYS_LANG_FR, SYS_LANG_DE, SYS_LANG_ES, SYS_LANG_RU,
};
} // namespace

TovelMainWindow::TovelMainWindow(const QList<DeviceBaseInfo> &devices, bool standAlone, QWidget *parent)
    : QMainWindow(parent), m_bStandAlone(standAlone)
{
    // Has to come first, since the status widget, the toolbar's language box and the show event
    // below all use it.
    m_pMainWindow = new MainWindow(devices, standAlone, this);
    m_pMainWindow->setWindowMainTovel(this);

    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setMinimumSize(1200, 700);
    // The show event is delivered during this call, so windowShown() runs before the status bar,
    // language box and frame are set up.
    showWindowMaximized();

    QStatusBar *bar = statusBar();
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(m_pMainWindow->statusWidget(), 0);
    bar->setStyleSheet(QStringLiteral("QStatusBar{background:rgb(48,50,56);font-family: " UI_FONT_CSS_FAMILIES ";}"
                                      "QStatusBar::item{border: 0px;}"));

    buildLanguageMenu();

    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setObjectName(QStringLiteral("mainFrame"));
    frame->setStyleSheet(QStringLiteral("#mainFrame{background:rgb(8,7,12);}"));
    auto *layout = new QVBoxLayout(frame);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pMainWindow);
    layout->addSpacing(2);
    // Adding the bar here makes the frame its parent, which places it under the inner window with
    // a 2 pixel gap.
    layout->addWidget(bar);
    setCentralWidget(frame);

    m_strStyleSheet = readStyleSheet(QStringLiteral(":/qss/global_style.css"));
    setStyleSheet(m_strStyleSheet);
}

TovelMainWindow::~TovelMainWindow()
{
    qCDebug(lcTovel) << "TovelMainWindow 析构中...";
}

void TovelMainWindow::buildLanguageMenu()
{
    m_pLanguageBox = m_pMainWindow->getMainToolBar()->getLanguageSelectCombox();
    m_pLanguageBox->setToolTip(tr("语言"));
    m_pLanguageBox->setIsChangeImg(true);
    m_pLanguageBox->setDefaultPixMap(QPixmap(QStringLiteral(":/resource/image/toolbarImage/btn_language_normalDouble.png")),
                                     4, 3);
    // Connected before the list is filled, so index changes made while filling it reach the slot
    // too.
    connect(m_pLanguageBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TovelMainWindow::slot_languageChange);
    createLanguageMenus(loadLanguageFile(MainWindow::languageFolder()));
}

// A missing folder gives an empty list, which leaves the language box without entries.
QStringList TovelMainWindow::loadLanguageFile(const QString &folder)
{
    if (!QDir(folder).exists())
        return {};
    return LanguageFiles::languagesOfFolder(folder);
}

void TovelMainWindow::createLanguageMenus(const QStringList &names)
{
    m_pLanguageBox->clear();
    for (const QString &name : names) {
        if (KnownLanguages.contains(name))
            m_pLanguageBox->addImageItem(QString(), name);
    }
    // The first accepted name is the starting choice until slot_languageChanged selects another.
    if (m_pLanguageBox->count() > 0)
        m_pLanguageBox->setCurrentIndex(0);
    const QString down = QStringLiteral(":/resource/image/toolbarImage/btn_ArrowDown_normalDouble.png");
    const QString up = QStringLiteral(":/resource/image/toolbarImage/btn_ArrowUp_normalDouble.png");
    const QString style =
        QStringLiteral(
            "QComboBox{border:0px solid rgb(69,69,69);border-top-left-radius:5px;border-top-right-radius:5px;"
            "background:transparent;color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";}"
            "QComboBox:hover{border:0px solid rgb(86,86,86);border-top-left-radius:5px;border-top-right-radius:5px;"
            "background:rgb(48,50,56);color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";}"
            "QComboBox:checked:pressed{border:0px solid rgb(74,74,74);border-top-left-radius:5px;"
            "border-top-right-radius:5px;background:rgb(26,26,26);color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";}"
            "QComboBox:disabled{color:rgb(76,76,76);font-family: " UI_FONT_CSS_FAMILIES ";}"
            "QComboBox QAbstractItemView{background:rgb(69,69,69);outline:none;}"
            "QComboBox QAbstractItemView::item{height:25px;color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";"
            "selection-background-color:rgb(230,112,7);}"
            "QComboBox::down-arrow{border-image:url(%1);subcontrol-position:right;subcontrol-origin: margin;"
            "width:10px;height:10px;}"
            "QComboBox::down-arrow:on{border-image:url(%2);subcontrol-position:right;subcontrol-origin: margin;"
            "width:10px;height:10px;}"
            "QComboBox::down-arrow:disabled{width:10px;height:10px;}"
            "QComboBox::drop-down{border:0px;min-width:0px;subcontrol-position:right;width:10px;height:10px;}"
            "QListView{min-width:130px;border:none;}"
            "QListView::item{background:rgb(69,69,69);color:rgb(230,230,230);}"
            "QListView::item:hover{background:rgb(230,112,7);}")
            .arg(down, up);
    m_pLanguageBox->setStyleSheet(style);
}

void TovelMainWindow::slot_languageChange(int index)
{
    // Clearing the box can also change the index; with no items there is no language to pass on.
    if (m_pLanguageBox->getWidgetItemList().isEmpty())
        return;
    const QString language = m_pLanguageBox->getItemText(index);
    m_pMainWindow->slot_languageChanged(language);
    // Sent for selections made by code as well as by the user, so a receiver can't tell the two
    // apart.
    emit signal_notifyWriteLanguageIni(language);
}

void TovelMainWindow::slot_languageChanged(const QString &language)
{
    // The inner window gets the language even if the box has no such entry.
    m_pMainWindow->slot_languageChanged(language);
    for (int i = 0; i < m_pLanguageBox->count(); ++i) {
        // With entry 0 current and a match at entry 2, setCurrentIndex(2) triggers
        // slot_languageChange, which passes the language on again and emits the write signal. If
        // the match is already current, the box is left alone and no signal follows.
        if (m_pLanguageBox->getItemText(i) == language && m_pLanguageBox->currentIndex() != i)
            m_pLanguageBox->setCurrentIndex(i);
    }
}

void TovelMainWindow::slot_NotifyDeviceAdd(const QString &devices)
{
    m_pMainWindow->slot_NotifyDeviceAdd(devices);
    // The window comes to the front only once setAppCur has supplied an application; otherwise the
    // devices are just passed on.
    if (m_pApplication) {
        raise();
        showWindowMaximized();
    }
}

void TovelMainWindow::initData(DeviceCapability *capability)
{
    // Stored before the check, so null replaces an earlier capability while the buttons keep their
    // last visibility. The object is not owned here.
    m_pCapability = capability;
    if (!capability || !capability->m_monitorProperty)
        return;
    const MonitorProperty *monitor = capability->m_monitorProperty;
    // One of the two readings is enough to show the threshold button.
    m_pMainWindow->setMonitorThresholdBtnIsVisible(monitor->Temperature || monitor->Voltage);
    // Without system properties the mirror button is hidden.
    m_pMainWindow->setMirrorFlipBtnIsVisible(capability->m_systemProperty && capability->m_systemProperty->MirrorMode);
    // The cast compares the low 16 bits only, so higher bits in the model ID make no difference.
    m_pMainWindow->setBackupBtnIsVisible(quint16(capability->ModelID) == 0x1107);
}

void TovelMainWindow::showWindowMaximized()
{
    raise();
    showMaximized();
}

void TovelMainWindow::updateWidgetUI()
{
    m_pMainWindow->updateWidgetUI();
}

void TovelMainWindow::closeEvent(QCloseEvent *event)
{
    if (m_bStandAlone) {
        // The property is set before quit(), so it is already in place when the event loop ends.
        if (m_pApplication)
            m_pApplication->setProperty("ExitCmd", QStringLiteral("-ExitTovel"));
        QCoreApplication::quit();
        event->accept();
        return;
    }
    // In plug-in use the saved flag is reset for the next showing, and ignoring the event keeps
    // the window alive to be shown again.
    m_bSaveFile = false;
    hide();
    event->ignore();
}

void TovelMainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Runs at every showing, including one after a close that only hid the window.
    if (m_pMainWindow)
        m_pMainWindow->windowShown();
}

void TovelMainWindow::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::WindowStateChange)
        return;
    // Tests the whole flag set for equality, so a window flagged both minimized and maximized ends
    // in the last branch.
    if (windowState() == Qt::WindowMaximized)
        qCDebug(lcTovel) << "最大化";
    else if (windowState() == Qt::WindowMinimized)
        qCDebug(lcTovel) << "最小化";
    else
        qCDebug(lcTovel) << windowState();
}

} // namespace Tovel
