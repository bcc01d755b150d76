#pragma once

#include <QSet>
#include <QString>

// The seam window's temporary folders "Seam/Send", "Seam/Model" and
// "Seam/HWData" in the user's private signalling folder. Each is a plain
// folder of the user with mode 0700; a folder that cannot be made so is
// left empty here (logged), and its files are neither read nor written.
struct SeamTempFolders
{
    QString send;
    QString model;
    QString hwData;

    static SeamTempFolders make();
    // Makes path a private folder of the user; false when it is a link, not
    // a folder, another user's, or cannot be made.
    static bool makePrivateFolder(const QString &path);
    // Deletes the regular files of the folder except the paths in `keep`
    // (clean paths); links and sub-folders stay.
    static void deleteRegularFiles(const QString &folder, const QSet<QString> &keep = {});
    // Whether path names a regular file (a link to one does not count).
    static bool isRegularFile(const QString &path);
};
