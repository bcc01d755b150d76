#pragma once

// Common set-up of the plug-in shell tests: a private home, signal folder
// and resource folder, and a central window that starts no device server.

#include "devicedataadapterfortovel.h"
#include "mainwindow.h"
#include "signalfiles.h"
#include "testtime.h"
#include "tovelmainwindow.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace ShellRig {

// Call before the application object exists.
inline QTemporaryDir *isolateHome()
{
    static QTemporaryDir *home = new QTemporaryDir;
    qputenv("HOME", home->path().toUtf8());
    qputenv("XDG_DATA_HOME", (home->path() + QStringLiteral("/share")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home->path() + QStringLiteral("/config")).toUtf8());
    qputenv("TMPDIR", (home->path() + QStringLiteral("/tmp")).toUtf8());
    QDir().mkpath(home->path() + QStringLiteral("/tmp"));
    return home;
}

inline void useFolders(const QString &base)
{
    QDir().mkpath(base + QStringLiteral("/signals"));
    QFile::setPermissions(base + QStringLiteral("/signals"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    SignalFiles::setFolderForTesting(base + QStringLiteral("/signals"));
    QDir().mkpath(base + QStringLiteral("/TovelRC/Devices"));
    Tovel::MainWindow::setResourceFolderForTesting(base + QStringLiteral("/TovelRC/"));
    Tovel::MainWindow::setServerStarterForTesting([](const QString &, bool) {});
}

// As useFolders, for a window that starts the real device server beside
// this program.
inline void useFoldersWithServer(const QString &base)
{
    useFolders(base);
    Tovel::MainWindow::setServerStarterForTesting(nullptr);
}

// The description of the QS13 X sending card (model 4359, four outputs) in
// the resource folder below `base`; `before` is written after its model,
// `after` after its outputs.
inline bool writeQs13Description(const QString &base, const QByteArray &before, const QByteArray &after)
{
    QFile cap(base + QStringLiteral("/TovelRC/Devices/QS13X.xml"));
    if (!cap.open(QIODevice::WriteOnly))
        return false;
    const QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceCapability>\n  <Version>4</Version>\n"
                            "  <Name>QS13 X</Name>\n  <ModelID>4359</ModelID>\n"
                            + before + "  <sendProperty>\n    <NetPortCount>4</NetPortCount>\n  </sendProperty>\n"
                            + after + "</DeviceCapability>\n";
    return cap.write(text) == text.size();
}

// Closes the next modal box with its first push button, or rejects it.
inline void answerNextModal(bool accept)
{
    QTimer::singleShot(0, [accept] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            answerNextModal(accept);
            return;
        }
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            accept ? dialog->done(1) : dialog->done(0);
    });
}

// The plug-in window stand-alone (it starts the device server beside the
// test), once it has listed the controllers it found into `devices`; null
// when none came in time.
inline Tovel::TovelMainWindow *startWindowWithDevices(QObject *context, QList<Tovel::DeviceBaseInfo> *devices)
{
    QObject::connect(Tovel::DeviceDataAdapterForTovel::getInstance(),
                     &Tovel::IDeviceDataAdapter::sig_completeConnectAllControllerUpdate, context,
                     [devices](const QList<Tovel::DeviceBaseInfo> &list) { *devices = list; });
    auto *window = new Tovel::TovelMainWindow({}, true, nullptr);
    if (!QTest::qWaitFor([devices] { return !devices->isEmpty(); }, TestTime::bound(30000))) {
        delete window;
        return nullptr;
    }
    return window;
}

} // namespace ShellRig
