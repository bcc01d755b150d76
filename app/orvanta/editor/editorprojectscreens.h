#pragma once

#include "project/projectscreens.h"

#include "scenefile.h"

#include <QDateTime>

#include <bitset>
#include <memory>
#include <vector>

class ScreenEditorArea;

// The project's view of the editor's screens: the screen tabs of the area,
// the set of default screen numbers taken and the undo stacks.
class EditorProjectScreens : public ProjectScreens
{
public:
    explicit EditorProjectScreens(ScreenEditorArea *area);

    int screenCount() const override;
    int sceneIndex(int tab) const override;
    QString screenName(int tab) const override;
    QString sceneUuidText(int tab) const override;
    bool saveSceneFile(int tab, const QString &path) override;
    void removeAllScreens() override;
    bool createScreenFromFile(const QString &path) override;
    bool canReadSceneFile(const QString &path) const override;
    // The files are read side by side, each on a thread of the pool.
    int firstUnreadableSceneFile(const QStringList &paths) const override;
    QString tabText(int tab) const override;
    void setTabText(int tab, const QString &text) override;
    void setScreenName(int tab, const QString &name) override;
    bool matchesDefaultScreenName(const QString &name, int *number) const override;
    void setScreenNumberTaken(int bit, bool taken) override;
    void removeScreen(int tab) override;
    void screensOpened() override;
    bool hasUnsavedEdits() const override;
    void markAllSaved() override;

    // The lowest default number not taken (1 to 255), or 0 when none is free.
    int lowestFreeNumber() const;

private:
    // The content of each file checked, kept for the screen made from it:
    // an open checks every file before it makes the screens, and each file
    // is read once.
    struct CheckedFile
    {
        QString path;
        qint64 size = -1;
        QDateTime modified;
        std::unique_ptr<SceneFile::Content> content;
    };
    bool takeChecked(const QString &path, SceneFile::Content &content);
    // Keeps a checked content for the screen made from the file.
    void keepChecked(const QString &path, std::unique_ptr<SceneFile::Content> content) const;

    ScreenEditorArea *m_area;
    std::bitset<256> m_taken;
    mutable std::vector<CheckedFile> m_checked;
};
