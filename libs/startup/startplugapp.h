#pragma once

#include "startup_export.h"

#include <QLibrary>
#include <QObject>
#include <QStringList>

class QWidget;

// Loads the controller plug-in library at run time, starts it with a device
// list or hands new parameters to its existing window.
class STARTUP_EXPORT StartPlugApp : public QObject
{
    Q_OBJECT

public:
    static StartPlugApp *GetInstance();

    // The plug-in library as found beside the programs: libTovel.so in the
    // library folder.
    static QString defaultLibraryPath();

    // True when a new plug-in window was created or a closed window took the
    // new parameters; false on every failure and when the window was open
    // already (it is brought to the front then).
    bool StartTovel(const QString &libraryPath, const QStringList &arguments, bool online,
                    double width, double height, QWidget *parent, bool hidden);
    // Why the last StartTovel() failed, in the user's language: empty after
    // a start and when the open window was brought to the front.
    QString lastError() const { return m_error; }
    // Ends the plug-in and drops the library.
    void ReleaseAllPlugApp();

    bool isLoaded() const { return m_loaded; }

private:
    StartPlugApp() = default;

    void drop();
    QFunctionPointer resolveOrDrop(const char *symbol, const char *failure);

    QLibrary m_library;
    QString m_error;
    // Our own record: another loader of the same file keeps QLibrary's
    // handle alive after we drop it.
    bool m_loaded = false;
};

// The three signal files the main program shares with the plug-in, in
// "KivoOrv 2012/Config" beside the application-data location, kept private
// by the signalling library.
namespace TovelFiles {

STARTUP_EXPORT QString configFolder();
// Creates the folder when missing and creates or empties the three files.
STARTUP_EXPORT void initTovelFile();
// Creates or empties the file; true when it could be opened.
STARTUP_EXPORT bool isexistFile(const QString &path);

} // namespace TovelFiles
