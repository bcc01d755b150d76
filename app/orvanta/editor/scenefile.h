#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include "projectrecords.h"

class CabinetInfo;
class DeviceBaseInfo;
class QIODevice;

// Reads and writes scene files without a canvas: the screen record followed by
// one cabinet record (with its device record) per cabinet.
class SceneFile
{
public:
    struct Content
    {
        int sceneIndex = -1;
        QString screenName;
        // Null when the file carries none (or an unreadable one).
        QUuid uuid;
        // Owned by the holder; freed by clear() and the destructor.
        QList<CabinetInfo *> cabinets;

        Content() = default;
        Content(const Content &) = delete;
        Content &operator=(const Content &) = delete;
        ~Content() { clear(); }
        void clear();
    };

    // More cabinets than a screen can count are refused.
    static constexpr int kMaxCabinets = 65535;
    // Larger files are refused before they are parsed.
    static constexpr qint64 kMaxFileSize = 256 * 1024 * 1024;

    // Writes the records as given (callers prepare them with recordForFile),
    // in place: scene files are working copies that a project save packs.
    static bool save(const QString &path, int sceneIndex, const QString &screenName, const QUuid &uuid,
                     const QList<const CabinetInfo *> &cabinets, QString *error = nullptr);
    static bool save(QIODevice *device, int sceneIndex, const QString &screenName, const QUuid &uuid,
                     const QList<const CabinetInfo *> &cabinets, QString *error = nullptr);

    // True and the whole content when the file is one readable screen; false
    // and an empty content otherwise (nothing half-read).
    static bool load(const QString &path, Content &content, QString *error = nullptr);
    static bool load(QIODevice *device, Content &content, QString *error = nullptr);

    // The copy of a cabinet as the file keeps it: an unconnected cabinet
    // without its device, and the position of its unrotated corner.
    static CabinetInfo *recordForFile(const CabinetInfo &cabinet);
};
