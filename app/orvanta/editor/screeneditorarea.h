#pragma once

#include "mainwindow/mainwindowareas.h"

#include <QList>
#include <QPointer>

class QTabWidget;
class SceneView;

// The main window's way into the screen editor: one SceneView per screen
// tab of the window's screen tab widget.
class ScreenEditorArea : public EditorArea
{
public:
    explicit ScreenEditorArea(QTabWidget *tabs);
    ~ScreenEditorArea() override;

    // Adds a screen tab; an empty path gives an empty screen, a path reads
    // the screen's scene file.
    SceneView *addScreen(unsigned char sceneIndex, const QString &sceneFilePath, const QString &title);
    SceneView *currentView() const;
    QList<SceneView *> views() const;
    void setMaxCabinetsCountPerScreen(unsigned short count) { m_maxCabinets = count; }

    int screenCount() const override;
    // Building screens from the wizard's parameters or from the devices'
    // stored screens belongs to the screen builder and the screen tabs.
    void createScreens(const ScreenCreateParam &) override {}
    void createScreensFromDevices() override {}
    void setAutoLineState(bool autoLine) override;
    void clearScreens() override;
    void escapePressed() override;
    void controlReleased() override;
    void stopAddLineMode() override;
    bool currentViewOptions(SceneViewOptions *options) const override;
    void setControlEnableWhileEnteringEditMode(bool) override {}
    void stopBeaconTimers() override {}
    void showSceneProperty(const QColor &grid, bool enableScene, int moveWidth, int moveHeight) override;
    void updateLanguage() override;
    bool hasSceneItems() const override;
    void setCurrentPort(const StructCabinet &port) override;
    void setPortOnEveryScreen(const StructCabinet &port) override;

private:
    QPointer<QTabWidget> m_tabs;
    QList<QPointer<SceneView>> m_views;
    unsigned short m_maxCabinets = 2500;
};
