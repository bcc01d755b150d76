#include "screeneditorarea.h"

#include "cabinetcontrol.h"
#include "sceneview.h"
#include "screenscene.h"

#include "devicebaseinfo.h"

#include <QTabWidget>

namespace {

PortInfo portRecord(const StructCabinet &port)
{
    PortInfo record(port.modelId, port.commPortName, qint8(port.deviceId), true, 0, quint8(port.portId));
    record.setDevOnlineState(quint8(port.online));
    return record;
}

} // namespace

ScreenEditorArea::ScreenEditorArea(QTabWidget *tabs)
    : m_tabs(tabs)
{
}

ScreenEditorArea::~ScreenEditorArea()
{
    clearScreens();
}

SceneView *ScreenEditorArea::addScreen(unsigned char sceneIndex, const QString &sceneFilePath, const QString &title)
{
    auto *view = new SceneView(sceneIndex, sceneFilePath, false);
    view->scene()->setMaxCabinetsCountPerScreen(m_maxCabinets);
    m_views.append(view);
    if (m_tabs)
        m_tabs->addTab(view, title);
    return view;
}

QList<SceneView *> ScreenEditorArea::views() const
{
    QList<SceneView *> views;
    for (const QPointer<SceneView> &view : m_views) {
        if (view)
            views.append(view);
    }
    return views;
}

SceneView *ScreenEditorArea::currentView() const
{
    if (m_tabs) {
        if (auto *view = qobject_cast<SceneView *>(m_tabs->currentWidget()))
            return view;
    }
    const auto all = views();
    return all.isEmpty() ? nullptr : all.first();
}

int ScreenEditorArea::screenCount() const
{
    return views().size();
}

void ScreenEditorArea::setAutoLineState(bool autoLine)
{
    for (SceneView *view : views())
        view->setAutoLined(autoLine);
}

void ScreenEditorArea::clearScreens()
{
    for (SceneView *view : views()) {
        if (m_tabs) {
            const int index = m_tabs->indexOf(view);
            if (index >= 0)
                m_tabs->removeTab(index);
        }
        delete view;
    }
    m_views.clear();
}

void ScreenEditorArea::escapePressed()
{
    SceneView *view = currentView();
    if (!view || view->isLockedView())
        return;
    view->scene()->StopAddLineMode();
    view->scene()->changeSceneMode(false);
}

void ScreenEditorArea::controlReleased()
{
    if (SceneView *view = currentView()) {
        view->scene()->sceneHasChanged();
        view->scene()->screenDataChanged();
    }
}

void ScreenEditorArea::stopAddLineMode()
{
    if (SceneView *view = currentView())
        view->StopAddLineMode();
}

bool ScreenEditorArea::currentViewOptions(SceneViewOptions *options) const
{
    SceneView *view = currentView();
    if (!view || !options)
        return false;
    const ScreenScene *scene = view->scene();
    options->sendInfo = scene->isShowSendInfo();
    options->receiveInfo = scene->isShowReciveInfo();
    options->netPortInfo = scene->isShowNetPortInfo();
    options->frontView = view->viewModeisFront();
    options->onlineState = scene->isShowOnlineState();
    options->autoLine = scene->isAutoLine();
    options->showGrid = scene->isShowGrid();
    options->snapToGrid = scene->isSnapToGrid();
    options->snapToCabinet = scene->isSnapToCabinet();
    options->locked = scene->isLockedMode();
    return true;
}

void ScreenEditorArea::showSceneProperty(const QColor &grid, bool, int moveWidth, int moveHeight)
{
    for (SceneView *view : views()) {
        view->setGridColor(grid);
        view->setMoveWidth(moveWidth);
        view->setMoveHeight(moveHeight);
    }
}

void ScreenEditorArea::updateLanguage()
{
    for (SceneView *view : views()) {
        view->updateLanguage();
        view->scene()->updateLanguage();
    }
}

bool ScreenEditorArea::hasSceneItems() const
{
    for (SceneView *view : views()) {
        const auto items = view->scene()->items();
        for (QGraphicsItem *item : items) {
            if (item->type() == EditorItem::Cabinet)
                return true;
        }
    }
    return false;
}

void ScreenEditorArea::setCurrentPort(const StructCabinet &port)
{
    if (SceneView *view = currentView()) {
        PortInfo record = portRecord(port);
        view->scene()->setCurrDeviceInfo(&record, false);
    }
}

void ScreenEditorArea::setPortOnEveryScreen(const StructCabinet &port)
{
    for (SceneView *view : views()) {
        PortInfo record = portRecord(port);
        view->scene()->setCurrDeviceInfo(&record, true);
    }
}
