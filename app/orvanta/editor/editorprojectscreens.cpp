#include "editorprojectscreens.h"

#include "scenefile.h"
#include "sceneview.h"
#include "screeneditorarea.h"
#include "screenscene.h"

#include "cabinetinfo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFuture>
#include <QRegularExpression>
#include <QThread>
#include <QUndoStack>
#include <QVector>
#include <QtConcurrent>

#include <algorithm>

EditorProjectScreens::EditorProjectScreens(ScreenEditorArea *area) : m_area(area)
{
}

int EditorProjectScreens::screenCount() const
{
    return m_area->screenCount();
}

int EditorProjectScreens::sceneIndex(int tab) const
{
    SceneView *view = m_area->viewAt(tab);
    return view ? int(view->scene()->sceneindex()) : -1;
}

QString EditorProjectScreens::screenName(int tab) const
{
    SceneView *view = m_area->viewAt(tab);
    return view ? view->scene()->getScreenName() : QString();
}

QString EditorProjectScreens::sceneUuidText(int tab) const
{
    SceneView *view = m_area->viewAt(tab);
    return view ? view->scene()->getSceneUuid().toString() : QString();
}

bool EditorProjectScreens::saveSceneFile(int tab, const QString &path)
{
    SceneView *view = m_area->viewAt(tab);
    return view && view->scene()->saveScnenConfig(path);
}

void EditorProjectScreens::removeAllScreens()
{
    m_area->clearScreens();
    m_taken.reset();
}

int EditorProjectScreens::lowestFreeNumber() const
{
    for (int n = 1; n < 256; ++n) {
        if (!m_taken.test(size_t(n - 1)))
            return n;
    }
    return 0;
}

void EditorProjectScreens::keepChecked(const QString &path, std::unique_ptr<SceneFile::Content> content) const
{
    const QFileInfo info(path);
    const QString absolute = info.absoluteFilePath();
    m_checked.erase(std::remove_if(m_checked.begin(), m_checked.end(),
                                   [&absolute](const CheckedFile &c) { return c.path == absolute; }),
                    m_checked.end());
    CheckedFile checked;
    checked.path = absolute;
    checked.size = info.size();
    checked.modified = info.lastModified();
    checked.content = std::move(content);
    m_checked.push_back(std::move(checked));
}

bool EditorProjectScreens::canReadSceneFile(const QString &path) const
{
    auto content = std::make_unique<SceneFile::Content>();
    // A file that fails stops the open: nothing checked before it is made.
    if (!SceneFile::load(path, *content)) {
        m_checked.clear();
        return false;
    }
    keepChecked(path, std::move(content));
    return true;
}

int EditorProjectScreens::firstUnreadableSceneFile(const QStringList &paths) const
{
    // A big project's screen files are most of its open: each is read on a
    // thread of its own, and its cabinets come over to this thread, whose
    // screens take them.
    QThread *here = QThread::currentThread();
    using Read = std::shared_ptr<SceneFile::Content>;
    QVector<QFuture<Read>> reads;
    reads.reserve(paths.size());
    for (const QString &path : paths) {
        reads.append(QtConcurrent::run([path, here]() -> Read {
            auto content = std::make_shared<SceneFile::Content>();
            if (!SceneFile::load(path, *content))
                return Read();
            for (CabinetInfo *cabinet : qAsConst(content->cabinets))
                cabinet->moveToThread(here);
            return content;
        }));
    }
    int failed = -1;
    // Every read is waited for: none may run on once the open has gone on.
    for (int i = 0; i < reads.size(); ++i) {
        const Read content = reads[i].result();
        if (!content && failed < 0)
            failed = i;
        if (content && failed < 0) {
            auto kept = std::make_unique<SceneFile::Content>();
            kept->sceneIndex = content->sceneIndex;
            kept->screenName = content->screenName;
            kept->uuid = content->uuid;
            kept->cabinets.swap(content->cabinets);
            keepChecked(paths.at(i), std::move(kept));
        }
    }
    // A file that fails stops the open: nothing checked before it is made.
    if (failed >= 0)
        m_checked.clear();
    return failed;
}

// The checked content when it is of this file as it still is. Another
// file's is kept: an open checks every file, then makes screen after screen.
bool EditorProjectScreens::takeChecked(const QString &path, SceneFile::Content &content)
{
    const QFileInfo info(path);
    const QString absolute = info.absoluteFilePath();
    const auto found = std::find_if(m_checked.begin(), m_checked.end(),
                                    [&absolute](const CheckedFile &c) { return c.path == absolute; });
    if (found == m_checked.end())
        return false;
    CheckedFile checked = std::move(*found);
    m_checked.erase(found);
    if (info.size() != checked.size || info.lastModified() != checked.modified)
        return false;
    content.sceneIndex = checked.content->sceneIndex;
    content.screenName = checked.content->screenName;
    content.uuid = checked.content->uuid;
    content.cabinets.swap(checked.content->cabinets);
    return true;
}

bool EditorProjectScreens::createScreenFromFile(const QString &path)
{
    const int number = lowestFreeNumber();
    if (number == 0)
        return false;
    // A file the scene cannot read would give an empty screen; no file at
    // all is a new empty one. A readable file is read once, for both.
    SceneFile::Content content;
    if (!path.isEmpty() && !takeChecked(path, content) && !SceneFile::load(path, content))
        return false;
    SceneView *view = path.isEmpty() ? m_area->addScreen(quint8(number), path, QString())
                                     : m_area->addScreen(quint8(number), content, QString());
    if (!view)
        return false;
    m_taken.set(size_t(number - 1));
    const QString name = view->scene()->getScreenName();
    const int tab = m_area->screenCount() - 1;
    setTabText(tab, name.isEmpty() ? ScreenEditorArea::defaultScreenName(view->scene()->sceneindex()) : name);
    return true;
}

QString EditorProjectScreens::tabText(int tab) const
{
    return m_area->tabText(tab);
}

void EditorProjectScreens::setTabText(int tab, const QString &text)
{
    m_area->setTabText(tab, text);
}

void EditorProjectScreens::setScreenName(int tab, const QString &name)
{
    if (SceneView *view = m_area->viewAt(tab))
        view->scene()->setScreenName(name);
}

bool EditorProjectScreens::matchesDefaultScreenName(const QString &name, int *number) const
{
    const QString prefix = ScreenEditorArea::defaultScreenPrefix();
    if (!name.startsWith(prefix + QLatin1Char(' ')))
        return false;
    bool ok = false;
    const QString digits = name.mid(prefix.size()).trimmed();
    const int n = digits.toInt(&ok);
    if (!ok || n < 1 || n > 255 || !QRegularExpression(QStringLiteral("^[0-9]+$")).match(digits).hasMatch())
        return false;
    if (number)
        *number = n;
    return true;
}

void EditorProjectScreens::setScreenNumberTaken(int bit, bool taken)
{
    if (bit >= 0 && bit < 256)
        m_taken.set(size_t(bit), taken);
}

void EditorProjectScreens::removeScreen(int tab)
{
    if (SceneView *view = m_area->viewAt(tab)) {
        const int n = view->scene()->sceneindex();
        if (n >= 1)
            m_taken.reset(size_t(n - 1));
    }
    m_area->removeScreen(tab);
}

void EditorProjectScreens::screensOpened()
{
    if (SceneView *view = m_area->currentView())
        view->scene()->sceneHasChanged();
}

bool EditorProjectScreens::hasUnsavedEdits() const
{
    for (SceneView *view : m_area->views()) {
        if (!view->scene()->undoStack()->isClean())
            return true;
    }
    return false;
}

void EditorProjectScreens::markAllSaved()
{
    for (SceneView *view : m_area->views())
        view->scene()->undoStack()->setClean();
}
