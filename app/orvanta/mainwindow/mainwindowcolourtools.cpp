#include "mainwindow/mainwindowcolourtools.h"

#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "editor/sceneview.h"
#include "mainwindow/mainwindow.h"
#include "seam/restore/seamadjustrestoredialog.h"

#include "custommessagebox.h"
#include "devicebaseinfo.h"
#include "screendataconvertor.h"

#include <QCoreApplication>

MainWindowColourTools::MainWindowColourTools(MainWindow *window, ScreenEditorArea *editor,
                                             DevicesProvider devices, ScreensProvider screens)
    : m_window(window), m_editor(editor), m_devices(std::move(devices)), m_screens(std::move(screens))
{
    m_inform = [this](const QString &title, const QString &body, const QString &button) {
        CustomMegBox::informationMessageBox(m_window, title, body, button);
    };
}

QMap<QString, QString> MainWindowColourTools::screenNames() const
{
    QMap<QString, QString> names;
    for (int tab = 0; tab < m_editor->screenCount(); ++tab) {
        const SceneView *view = m_editor->viewAt(tab);
        if (view && view->scene())
            names.insert(view->scene()->getSceneUuid().toString(), m_editor->tabText(tab));
    }
    return names;
}

bool MainWindowColourTools::hardwareScreensReady() const
{
    bool online = false;
    const QList<DeviceBaseInfo *> devices = m_devices();
    for (const DeviceBaseInfo *device : devices)
        online = online || (device && device->getDevOnlineState());
    if (!online) {
        m_inform(QCoreApplication::translate("MainWindow", "提示"),
                 QCoreApplication::translate("MainWindow", "无在线设备."),
                 QCoreApplication::translate("MainWindow", "确定"));
        return false;
    }
    const QList<ScreenDataInEditZone *> *screens = m_screens();
    if (screens && screens->size() == 1 && screens->first() && screens->first()->cabinets.isEmpty()) {
        m_inform(QCoreApplication::translate("MainWindow", "提示"),
                 QCoreApplication::translate("MainWindow", "当前无显示屏可配置，请配置显示屏."),
                 QCoreApplication::translate("MainWindow", "关闭"));
        return false;
    }
    if (!screens || screens->isEmpty()) {
        m_inform(QCoreApplication::translate("MainWindow", "提示"),
                 QCoreApplication::translate("MainWindow", "当前未获取到硬件中的配屏数据，请配屏或执行重连操作."),
                 QCoreApplication::translate("MainWindow", "关闭"));
        return false;
    }
    return true;
}

bool MainWindowColourTools::seamRestore()
{
    // No precondition: the dialog opens also without online devices.
    openSeamRestoreDialog(m_window, m_screens(), screenNames());
    return true;
}
