/*
 * Replaces the user interface with objects that record and obey. Screens live in a vector and mark
 * the default numbers in use in a bit array; saving writes a scene file that opening reads back,
 * so a test can follow a screen through an archive. The host turns most of what it is told into
 * text lists and counters, and answers questions and file dialogs from values a test sets
 * beforehand. Its progress flag decides which messages also count as told under progress. The
 * library copies the types it is given and owns its entries.
 */
#pragma once

// Stand-ins for the main window and the editor as the project code sees
// them: screens that write and read small scene files, a host recording the
// messages and the state handed to it, a cabinet library in a folder.

#include "project/projecthost.h"
#include "project/projectmanager.h"
#include "project/projectscreens.h"

#include "model/devicebaseinfo.h"
#include "projectrecords.h"
#include "serializer.h"

#include <QBitArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QUuid>

#include <memory>
#include <vector>

class FakeScreens : public ProjectScreens
{
public:
    struct Screen
    {
        // Counted from 1; the matching bit in `taken` is one lower.
        int number = 0;
        QString name;
        QString tabText;
        QString uuid;
        int cabinets = 0;
    };

    FakeScreens() : taken(256) {}

    // A screen as the editor makes a new one: the lowest free number.
    Screen &addScreen(const QString &name = QString(), int cabinets = 0)
    {
        // A named screen also gets the lowest free number but leaves its bit clear, so two named
        // screens in a row share a number.
        const int bit = lowestFree();
        Screen screen;
        screen.number = bit + 1;
        screen.name = name;
        screen.tabText = name.isEmpty() ? defaultName(screen.number) : name;
        screen.uuid = QUuid::createUuid().toString();
        screen.cabinets = cabinets;
        if (name.isEmpty())
            taken.setBit(bit);
        screens.push_back(screen);
        // The reference holds until the vector changes again.
        return screens.back();
    }

    static QString defaultName(int number) { return QStringLiteral("屏幕 ") + QString::number(number); }

    int lowestFree() const
    {
        for (int i = 0; i < 256; ++i) {
            if (!taken.testBit(i))
                return i;
        }
        // With all 256 numbers in use, the last bit is handed out again.
        return 255;
    }

    QStringList tabTexts() const
    {
        QStringList texts;
        for (const Screen &s : screens)
            texts.append(s.tabText);
        return texts;
    }

    int screenCount() const override { return int(screens.size()); }
    int sceneIndex(int tab) const override { return screens.at(size_t(tab)).number; }
    QString screenName(int tab) const override { return screens.at(size_t(tab)).name; }
    QString sceneUuidText(int tab) const override { return screens.at(size_t(tab)).uuid; }

    bool saveSceneFile(int tab, const QString &path) override
    {
        if (failWrites)
            return false;
        const Screen &screen = screens.at(size_t(tab));
        SceneInfo info;
        info.ScnenIndex = screen.number;
        info.ScreenName = screen.name;
        SerializeToXML writer;
        // As the editor writes them: working copies for the archive.
        writer.setSafeWrites(false);
        if (!writer.saveXml(&info, path))
            return false;
        // The scene file is complete without cabinets; otherwise they are appended in a second
        // pass.
        if (screen.cabinets == 0)
            return true;
        QObject holder;
        for (int i = 0; i < screen.cabinets; ++i) {
            QObject *cabinet = createCabinetInfo();
            // The holder frees the cabinets when it leaves scope.
            cabinet->setParent(&holder);
        }
        return writer.appendXml(&holder, path, QStringList(), false, false);
    }

    void removeAllScreens() override
    {
        screens.clear();
        // The numbers go with the screens, so the next project starts again at 1.
        taken.fill(false);
    }

    bool createScreenFromFile(const QString &path) override
    {
        SceneInfo info;
        Serializer::ObjectFactory factory;
        factory.insert(QStringLiteral("SceneInfo"), createSceneInfo);
        factory.insert(QStringLiteral("CabinetInfo"), createCabinetInfo);
        factory.insert(QStringLiteral("DeviceBaseInfo"), createDeviceInfo);
        SerializeToXML reader;
        reader.loadXml(&info, path, factory);
        createdFrom.append(QFileInfo(path).fileName());
        // The number in the file is not taken over: the screen gets the lowest free one, so the
        // order of creation decides the numbers.
        const int bit = lowestFree();
        Screen screen;
        screen.number = bit + 1;
        screen.name = info.ScreenName;
        screen.tabText = defaultName(screen.number);
        screen.uuid = QUuid::createUuid().toString();
        // Counts descendants by object name, to compare with the number saveSceneFile() wrote.
        screen.cabinets = info.findChildren<QObject *>(QStringLiteral("CabinetInfo")).size();
        if (screen.name.isEmpty())
            taken.setBit(bit);
        screens.push_back(screen);
        // With failCreate set the screen is still added; the failure shows in the answer alone.
        return !failCreate;
    }

    QString tabText(int tab) const override { return screens.at(size_t(tab)).tabText; }
    void setTabText(int tab, const QString &text) override { screens.at(size_t(tab)).tabText = text; }
    void setScreenName(int tab, const QString &name) override { screens.at(size_t(tab)).name = name; }

    bool matchesDefaultScreenName(const QString &name, int *number) const override
    {
        // "屏幕 12" gives 12, while "屏幕 256" and "屏幕 x" are no default names. Zero and negative
        // numbers pass, so a caller that wants a bit checks for n > 0.
        const int space = name.indexOf(QLatin1Char(' '));
        if (space < 0 || name.left(space) != QStringLiteral("屏幕"))
            return false;
        bool ok = false;
        const int n = name.mid(space + 1).toInt(&ok);
        if (!ok || n >= 256)
            return false;
        if (number)
            *number = n;
        return true;
    }

    void setScreenNumberTaken(int bit, bool on) override
    {
        // QBitArray must not be given an index outside its size, so other numbers are ignored.
        if (bit >= 0 && bit < 256)
            taken.setBit(bit, on);
    }

    void removeScreen(int tab) override
    {
        int n = 0;
        // The tab text tells which number to free, not the name or the stored number: "屏幕 2"
        // clears bit 1.
        if (matchesDefaultScreenName(screens.at(size_t(tab)).tabText, &n) && n > 0)
            taken.clearBit(n - 1);
        screens.erase(screens.begin() + tab);
    }

    void screensOpened() override { ++openedCalls; }
    bool hasUnsavedEdits() const override { return edited; }
    void markAllSaved() override { edited = false; }

    std::vector<Screen> screens;
    // Bit n stands for the default name with number n + 1; named screens made here leave no bit.
    QBitArray taken;
    QStringList createdFrom;
    bool edited = false;
    bool failWrites = false;
    bool failCreate = false;
    int openedCalls = 0;
};

class FakeHost : public ProjectHost, public ProjectCommandHost
{
public:
    ~FakeHost() override
    {
        // Devices in both lists belong to the host, so a test must not free them or put one device
        // in both.
        qDeleteAll(devices);
        qDeleteAll(online);
    }

    void showInformation(const QString &title, const QString &text, const QString &button) override
    {
        // One string per message, title|text|button, so that a test can compare it whole or split
        // it.
        messages.append(title + QLatin1Char('|') + text + QLatin1Char('|') + button);
        if (opening)
            underProgress.append(text);
    }
    // Kept with the other messages, and apart as a warning.
    void showWarning(const QString &title, const QString &text, const QString &button) override
    {
        showInformation(title, text, button);
        // showInformation() ran just before, so the last message is this one.
        warnings.append(messages.last());
    }
    int askQuestion(const QString &, const QString &text, const QString &, const QString &) override
    {
        questions.append(text);
        if (opening)
            underProgress.append(text);
        return questionAnswer;
    }

    BackupMap backupMap() const override { return backups; }
    void setBackupMap(const BackupMap &map) override { backups = map; }
    // Null until a configuration has been set.
    const ScreenColorParamConfig *screenColorConfig() const override { return colours.get(); }
    void setScreenColorConfig(const ScreenColorParamConfig &config) override
    {
        if (!colours)
            colours = std::make_unique<ScreenColorParamConfig>();
        *colours = config;
    }
    QList<DeviceBaseInfo *> deviceList() const override { return devices; }
    void clearProjectState() override { ++clearCalls; }
    void setPaletteCabinets(const QList<CabinetData *> &types) override
    {
        palette.clear();
        // Stored as name|path, so the types may go away afterwards.
        for (const CabinetData *type : types)
            palette.append(type->getCabinet() + QLatin1Char('|') + type->getFilePath());
    }
    bool deviceServiceConnected() const override { return serviceConnected; }
    QList<DeviceBaseInfo *> onlineDevices() const override { return online; }
    void setOpening(bool on) override
    {
        // Counts changes from off to on, so it has to run before the flag is overwritten; a
        // repeated true adds nothing.
        openingShown += on && !opening ? 1 : 0;
        opening = on;
    }
    void projectOpened(bool isOnline, const QList<DeviceBaseInfo *> &list) override
    {
        // Leaves a trace if the progress is still shown when the devices arrive.
        if (opening)
            underProgress.append(QStringLiteral("devices read"));
        openedOnline = isOnline;
        openedDevices.clear();
        // Kept as text such as A#0, which outlives the devices passed in.
        for (const DeviceBaseInfo *d : list)
            openedDevices.append(d->getCommPortName() + QLatin1Char('#') + QString::number(d->getDeviceID()));
    }

    // ProjectCommandHost
    bool isOnlineMode() const override { return onlineMode; }
    int askThreeButtons(const QString &, const QString &text, const QString &, const QString &,
                        const QString &) override
    {
        questions.append(text);
        return saveAnswer;
    }
    QString chooseOpenFile(const QString &title, const QString &, const QString &filter) override
    {
        dialogs.append(title + QLatin1Char('|') + filter);
        return openFile;
    }
    QString chooseSaveFile(const QString &title, const QString &, const QString &filter) override
    {
        dialogs.append(title + QLatin1Char('|') + filter);
        return saveFile;
    }
    void requestNewProject() override { ++newRequests; }
    void selectFirstMainPortOnNextDevice() override {}
    void setProjectWindowTitle(const QString &name) override { titles.append(name); }
    void repaintWindow() override {}
    void closeProjectWindow() override { ++closeRequests; }
    void clearProjectWindow() override { ++windowClears; }
    void exportImages() override { ++exports; }

    // The caller owns the device; one put in a host's list passes to that host.
    static DeviceBaseInfo *device(int model, const QString &port, int index)
    {
        return new DeviceBaseInfo(model, port, qint8(index), true, 4);
    }

    int windowClears = 0;
    QStringList messages;
    QStringList warnings; // those of messages told with the warning icon
    QStringList questions;
    QStringList dialogs;
    QStringList titles;
    QStringList palette;
    QStringList openedDevices;
    BackupMap backups;
    std::unique_ptr<ScreenColorParamConfig> colours;
    QList<DeviceBaseInfo *> devices;
    QList<DeviceBaseInfo *> online;
    // The open's progress: shown now, how often shown, and what was told
    // or asked (or "devices read") while it showed.
    bool opening = false;
    int openingShown = 0;
    QStringList underProgress;
    bool serviceConnected = true;
    bool onlineMode = false;
    bool openedOnline = false;
    // What askQuestion() answers; the online tests use 1 for online and 2 for offline.
    int questionAnswer = 1;
    int saveAnswer = 0;
    int clearCalls = 0;
    int newRequests = 0;
    int closeRequests = 0;
    int exports = 0;
    QString openFile;
    QString saveFile;
};

class FakeLibrary : public ProjectCabinetLibrary
{
public:
    // The folder is kept with a closing slash, so tests append a file name to cabinetDir()
    // directly.
    explicit FakeLibrary(const QString &folder) : m_dir(folder + QLatin1Char('/')) { QDir().mkpath(folder); }
    ~FakeLibrary() override { qDeleteAll(entries); }

    QList<CabinetData *> cabinets() const override { return entries; }
    bool appendCabinets(const QList<CabinetData *> &types, QString *) override
    {
        // The library keeps copies; the originals stay with the caller.
        for (const CabinetData *type : types)
            entries.append(new CabinetData(*type));
        // Counts calls, not types, so a test can see that several types came in one call.
        ++appendCalls;
        return true;
    }
    QString cabinetDir() const override { return m_dir; }

    QList<CabinetData *> entries;
    int appendCalls = 0;

private:
    QString m_dir;
};
