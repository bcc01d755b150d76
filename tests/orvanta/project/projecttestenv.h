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
        m_oldTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(home.filePath(QStringLiteral("tmp"))));
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        QDir().mkpath(signalFolder());
        SignalFiles::setFolderForTesting(signalFolder());
    }
    ~ProjectTestEnv()
    {
        SignalFiles::setFolderForTesting(QString());
        qputenv("HOME", m_oldHome);
        // The next home is made where the tests started, not in this one.
        if (m_oldTemp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_oldTemp);
    }

    QString signalFolder() const { return home.filePath(QStringLiteral("signal")); }
    QString path(const QString &name) const { return home.filePath(name); }
    QString folder(const QString &name) const
    {
        QDir().mkpath(home.filePath(name));
        return home.filePath(name);
    }

    QTemporaryDir home;

private:
    QByteArray m_oldHome;
    QByteArray m_oldTemp;
};
