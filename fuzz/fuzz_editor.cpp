// Harness body of the scene file reader: a screen file comes from a project
// archive made elsewhere. A file that reads must build a canvas, save and
// read again with the same cabinets.
#include "editor/scenefile.h"
#include "editor/screenscene.h"

#include "cabinetinfo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define EDITOR_FUZZ_LSAN 1
#endif
#endif

namespace {

QString scratchPath(const char *suffix)
{
    return QDir::temp().filePath(
        QStringLiteral("orvanta-fuzz-scene-%1%2").arg(QCoreApplication::applicationPid()).arg(QLatin1String(suffix)));
}

void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_scenefile";
    static char *argv[] = {name, nullptr};
    // The application lives for the whole run, and fontconfig keeps its
    // tables from the first font on: neither is a finding.
#ifdef EDITOR_FUZZ_LSAN
    __lsan_disable();
#endif
    new QApplication(argc, argv);
    QFontMetrics(QFont()).height();
#ifdef EDITOR_FUZZ_LSAN
    __lsan_enable();
#endif
}

} // namespace

int fuzzOneSceneFile(const uint8_t *data, size_t size)
{
    ensureApplication();
    const QString path = scratchPath(".xml");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    SceneFile::Content content;
    const bool read = SceneFile::load(path, content);
    if (!read && (!content.cabinets.isEmpty() || content.sceneIndex != -1))
        std::abort(); // a refused file leaves nothing behind
    {
        ScreenScene scene(1, path);
        if (read && scene.loadedCabinets().size() != content.cabinets.size())
            std::abort();
        if (!read && !scene.cabinets().isEmpty())
            std::abort();
        if (read) {
            const QString again = scratchPath("-again.xml");
            if (!scene.saveScnenConfig(again))
                std::abort();
            SceneFile::Content second;
            if (!SceneFile::load(again, second) || second.cabinets.size() != content.cabinets.size())
                std::abort();
            QFile::remove(again);
        }
    }
    QFile::remove(path);
    return 0;
}
