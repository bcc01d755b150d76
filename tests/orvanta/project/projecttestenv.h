#pragma once

// A private home for one test program: temporary, documents, data and the
// signalling folder all below one temporary folder.

#include "signalfiles.h"

#include <QByteArray>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

class ProjectTestEnv
{
public:
    ProjectTestEnv()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir().mkpath(home.filePath(QStringLiteral("tmp")));
        qputenv("TMPDIR", QFile::encodeName(home.filePath(QStringLiteral("tmp"))));
        QDir().mkpath(signalFolder());
        SignalFiles::setFolderForTesting(signalFolder());
    }
    ~ProjectTestEnv() { SignalFiles::setFolderForTesting(QString()); }

    QString signalFolder() const { return home.filePath(QStringLiteral("signal")); }
    QString path(const QString &name) const { return home.filePath(name); }
    QString folder(const QString &name) const
    {
        QDir().mkpath(home.filePath(name));
        return home.filePath(name);
    }

    QTemporaryDir home;
};
