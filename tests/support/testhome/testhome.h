#pragma once

// A home folder of the test program's own. Qt's test mode keeps its
// locations below the home folder (~/.qttest), so runs of one test side by
// side on one machine (other trees, other builds, a repeat loop) would share
// them and clear each other's files; below a temporary home they do not, and
// nothing reaches the user's own folders. Programs the test starts inherit it.
//
// Make it before anything asks for a location: as the test object's first
// member, or in main before the application.

#include <QByteArray>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

class TestHome
{
public:
    TestHome()
    {
        const QByteArray home = QFile::encodeName(m_dir.path());
        qputenv("HOME", home);
        qputenv("XDG_CONFIG_HOME", home + "/.config");
        qputenv("XDG_DATA_HOME", home + "/.local/share");
        qputenv("XDG_CACHE_HOME", home + "/.cache");
        QStandardPaths::setTestModeEnabled(true);
    }
    TestHome(const TestHome &) = delete;
    TestHome &operator=(const TestHome &) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};
