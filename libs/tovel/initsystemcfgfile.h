#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

namespace Tovel {

// The plug-in's side of "Language.ini" and "DeviceUpdate.ini", which it
// shares with the main program: creates them when missing, watches them and
// signals every value read from them.
class InitSystemCfgFile : public QObject
{
    Q_OBJECT
public:
    explicit InitSystemCfgFile(QObject *parent = nullptr);

    // "<parent of the application data>/Orvanta/Application/".
    static QString sharedFolder();

    bool LoadIni();
    bool CreateCfgFile(const QString &folder);
    bool WriteIni(const QString &key, const QString &value, const QString &group, const QString &file);
    bool ReadIni(const QString &key, QString &value, const QString &group, const QString &file);

    QString languageFile() const { return m_languageFile; }
    QString deviceFile() const { return m_deviceFile; }

signals:
    void signalNotifyChangeLanguage(const QString &language);
    void signalNotifyDeviceAdd(const QString &devices);

public slots:
    void slot_LanguageFileChanged(const QString &path);
    void slot_DeviceFileChanged(const QString &path);
    void slot_WriteCurNewLanguage(const QString &language);

private:
    // Writers replace the files by renaming, which ends the watch of the old
    // file: it is taken up again.
    void rewatch(QFileSystemWatcher &watcher, const QString &file);
    void folderChanged();

    QFileSystemWatcher m_fsWatcher_language;
    QFileSystemWatcher m_fsWatcher_device;
    QFileSystemWatcher m_fsWatcher_folder;
    QString m_languageFile;
    QString m_deviceFile;
};

} // namespace Tovel
