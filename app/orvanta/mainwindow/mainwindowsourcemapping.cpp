#include "mainwindow/mainwindowsourcemapping.h"

#include "adapter/devicedataadapter.h"
#include "adapter/devicepropertydata.h"
#include "editor/devicecontrol.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/mainwindow.h"
#include "send/editorcommonfunction.h"
#include "send/screensendarea.h"
#include "sourcemap/sourcemapping.h"
#include "startup/appguider.h"

#include "commonfunction.h"
#include "devicebaseinfo.h"
#include "orvantadefines.h"
#include "screeninfoindevice.h"
#include "systemconfig.h"
#include "custommessagebox.h"
#include "systemconfigloader.h"

#include <QCoreApplication>

MainWindowSourceMapping::MainWindowSourceMapping(MainWindow *window, ScreenEditorArea *editor,
                                                 DeviceDataAdapter *adapter, ScreenSendArea *send)
    : QObject(window), m_window(window), m_editor(editor), m_adapter(adapter), m_send(send)
{
}

bool MainWindowSourceMapping::mapSources(DeviceBaseInfo *device)
{
    if (!device || !m_window || !m_editor)
        return false;
    // The device list and the read results may be renewed while the dialog
    // runs: the card is kept as a copy and its frames and record are looked
    // up again afterwards.
    DeviceBaseInfo card(*device);
    // The card's screens at the offsets their frames have now.
    EditorCommonFunction::ScreenRectMap map;
    EditorCommonFunction::getAllScreenRectInfo(m_editor->views(), {&card}, false, &map);
    QList<ScreenInfoInDevice *> screens;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        screens += *it.value();
    QMap<QUuid, QString> labels;
    for (SceneView *view : m_editor->views()) {
        if (view && view->scene())
            labels.insert(view->scene()->getSceneUuid(), view->scene()->getScreenName());
    }
    // The input source is the card's current video source; a card that
    // reports no size (no signal) keeps the default, as a source of no size
    // would push every screen to its corner.
    QSize source(1920, 1080);
    if (const DevicePropertyData *record = readResult(&card)) {
        const auto found = record->m_inputParam.sources.constFind(record->m_inputParam.currentSource);
        if (found != record->m_inputParam.sources.cend() && !found->sourceSize().isEmpty())
            source = found->sourceSize();
    }

    SystemConfigLoader *loader = SystemConfigLoader::getInstance();
    const SourceMappingOutcome outcome =
        SourceMapping::run(m_window, QSizeF(source), screens, labels, &card, loader->getSystemConfig());
    QString reason;
    if (outcome.accepted && !loader->saveToFile(SYS_CONFIG_FILE_NAME, AppGuider::getSystemConfigSavePath(), &reason))
        CustomMegBox::waringMessageBox(m_window, QCoreApplication::translate("MainWindow", "提示"), reason,
                                       QCoreApplication::translate("MainWindow", "确定"));

    bool moved = false;
    const QList<SceneView *> views = m_window ? m_editor->views() : QList<SceneView *>();
    if (outcome.offsetsSent) {
        for (const ScreenInfoInDevice *screen : qAsConst(screens)) {
            for (SceneView *view : views) {
                if (!view || !view->scene() || view->scene()->getSceneUuid() != screen->screenId)
                    continue;
                if (DeviceControl *frame = view->deviceControl(&card)) {
                    frame->setPtOffset(QPoint(screen->x, screen->y));
                    frame->writeOffsetToCabinets();
                    moved = true;
                }
            }
        }
        if (moved)
            m_editor->frameOffsetsMoved(card);
        if (DevicePropertyData *record = readResult(&card)) {
            record->m_inputParam.dviOffsetX = qint16(outcome.smallest.x());
            record->m_inputParam.dviOffsetY = qint16(outcome.smallest.y());
        }
    }
    for (SceneView *view : views) {
        if (view && view->scene())
            view->scene()->update();
    }
    CommonFunction::deleteAllScreenRectInfo(map);
    if (!moved || !m_window)
        return outcome.accepted;
    m_editor->screensEdited();
    if (m_framesMoved)
        m_framesMoved();
    // The offsets reach the card the way a screen send carries them.
    if (m_send && m_window->getBOnlineModel() && card.getDevOnlineState() == 1)
        m_send->sendToHardware();
    return true;
}

DevicePropertyData *MainWindowSourceMapping::readResult(DeviceBaseInfo *card) const
{
    DevicePropertyData *record = nullptr;
    if (m_adapter)
        m_adapter->GetSendDeviceData(card, record);
    return record;
}
