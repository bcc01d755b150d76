#pragma once

#include <QString>
#include <QStringList>

// The screens of the open project as the project code sees them: the screen
// tabs of the editor with their scenes, the screen number set (bit n-1 marks
// default number n as taken) and the undo stacks. The editor implements it.
class ProjectScreens
{
public:
    virtual ~ProjectScreens() = default;

    virtual int screenCount() const = 0;
    // The scene's number (8 bits) and name (empty for an unnamed screen).
    virtual int sceneIndex(int tab) const = 0;
    virtual QString screenName(int tab) const = 0;
    // The scene's UUID in text form with braces.
    virtual QString sceneUuidText(int tab) const = 0;
    // Writes the scene file of one screen (ScreenScene::saveScnenConfig).
    virtual bool saveSceneFile(int tab, const QString &path) = 0;

    // Removes every screen tab and clears the screen number set.
    virtual void removeAllScreens() = 0;
    // A new screen tab from a scene file, numbered with the lowest free
    // number; false when no tab could be made (MainWindow::createSceneView).
    virtual bool createScreenFromFile(const QString &path) = 0;
    // Whether a scene file would make a screen; asked for every screen file
    // of an archive before the open project is replaced.
    virtual bool canReadSceneFile(const QString & /*path*/) const { return true; }
    // The same for every screen file of an archive: the index of the first
    // that would make no screen, -1 when every one would.
    virtual int firstUnreadableSceneFile(const QStringList &paths) const
    {
        for (int i = 0; i < paths.size(); ++i) {
            if (!canReadSceneFile(paths.at(i)))
                return i;
        }
        return -1;
    }
    virtual QString tabText(int tab) const = 0;
    virtual void setTabText(int tab, const QString &text) = 0;
    // Sets the name and stores it in every cabinet of the screen.
    virtual void setScreenName(int tab, const QString &name) = 0;
    // The default name rule: translated "屏幕", a space, a number below 256.
    virtual bool matchesDefaultScreenName(const QString &name, int *number) const = 0;
    virtual void setScreenNumberTaken(int bit, bool taken) = 0;
    // Removes one tab with its undo stack (MainWindow::removeSceneView).
    virtual void removeScreen(int tab) = 0;
    // After opening: the current screen's name into the property panels.
    virtual void screensOpened() = 0;

    // True when an undo stack is not clean. The project's unsaved mark is its
    // own (ProjectManager); this is only the stacks' state.
    virtual bool hasUnsavedEdits() const = 0;
    // Marks every undo stack clean.
    virtual void markAllSaved() = 0;
};
