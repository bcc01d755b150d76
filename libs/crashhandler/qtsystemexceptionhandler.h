#pragma once

#include "crashhandler_export.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// Installs handlers for the fatal signals (SIGSEGV, SIGABRT, SIGBUS, SIGFPE,
// SIGILL). On such a signal the handler writes a report file into the dump
// folder: the signal, the time, the program version and a backtrace. When
// the report was written and the crash-report program exists, it runs that
// program with seven arguments (report path, start time in seconds since
// 1970 UTC, application name, application version, plugins text, build
// version, program file) and waits for it. Then the signal takes its normal
// course and the process ends.
//
// Everything the handler needs is prepared here, on the main thread; the
// handler itself only uses calls that are safe in a signal handler.
// The handlers stay installed for the rest of the process, also after the
// object is destroyed.
class CRASHHANDLER_EXPORT QtSystemExceptionHandler
{
public:
    // programPath: the folder of the program (see crashReportProgram());
    // dumpPath: the folder for reports, created when missing.
    QtSystemExceptionHandler(const QString &programPath, const QString &dumpPath);
    ~QtSystemExceptionHandler();

    void init(const QString &programPath);

    // The crash-report program "crashhandler" of the programs in
    // programFolder: beside them in a build tree, else in the private
    // library folder of the installation (lib/orvanta/). Never a program of
    // the shared program folder.
    static QString crashReportProgram(const QString &programFolder);

    static void setPlugins(const QStringList &plugins);
    static QString plugins();
    static void setBuildVersion(const QString &version);
    static QString buildVersion();
    static void setCrashHandlerPath(const QString &path);
    static QString crashHandlerPath();
    static QDateTime startTime();
    // The file the report of a crash of this process goes to.
    static QString reportPath();

private:
    Q_DISABLE_COPY(QtSystemExceptionHandler)
};
