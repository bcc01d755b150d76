#pragma once

// A scenario: a list of user actions, written one a line as replayable text
// ("brightness 120"), drawn from a seed among the actions the current state
// allows, and shrunk to a shorter list that still breaks the same check.

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <random>

namespace Scenario {

enum class Kind {
    NewOnline,  // start page: a new online design through the wizard, columns x rows
    Brightness, // colour page: global brightness typed
    Gamma,      // colour page: gamma typed, in tenths
    Send,       // send button, the report answered
    Save,       // project page: save
    Close,      // window closed; a = 1 answers "save" to the question, 0 "don't save"
    OpenRecent, // start page: the a-th saved project of the recent list
    Undo,       // canvas: undo, a = 0 the view's tool bar button, 1 Ctrl+Z
    Redo,       // canvas: redo, a = 0 the view's tool bar button, 1 Ctrl+Y
    Language,   // project page: the language list, a = 0 Chinese, 1 English
    OpenCards,  // start page: the screens stored in the cards, double-clicked
    SaveAs,     // project page: save as, a new file typed into the file dialog
    MonitorRefresh, // monitoring tab: the real-time page's hint, later its refresh button
    Seam,       // device tab: seam window, a seam chosen, a then b hundredths sent in real time, closed
    DeviceBrightness, // device tab: the brightness dialog, a typed, closed
    // Editing and wiring on the canvas of the first screen.
    Drag,       // the a-th cabinet (in reading order; -1 all, selected with Ctrl+A) dragged b cells to the right
    Wire,       // all selected (Ctrl+A), then the wiring pattern a (0-7)
    Reverse,    // all selected, then the wiring frame's reversal
    Disconnect, // all selected, then the edit page's break connection
    AddScreen,  // the screen tabs' add button, then back to the first tab
    RenameScreen, // nothing selected, the canvas properties' screen name typed ("S<a>")
    NewOffline, // start page: a new offline design through the wizard, columns x rows
    ColourTemperature, // colour page: the temperature typed, the a-th of the reference temperatures
    AddBlock,   // edit page's palette: the add-cabinets dialog, a columns x b rows, put down right of the block
    TestPattern, // device tab: the test picture list, row a (0 normal display, 1 red)
    GamutPreset, // colour page: the gamut preset button a (0 off, 1 PAL, 2 NTSC)
    AddDevice,   // offline: the device panel's add dialog, a cascade of a devices of the project's model
    RemoveDevice, // offline: the a-th device after the wizard's one, its drawer entry's delete, "yes"
    HotBackup,   // device tab: the graphical hot-backup editor, the second card backs the first, applied
    SecondScreen, // a new screen: one cabinet from the palette, wired to the other controller's first output
    Rgb,         // colour page: the custom temperature's red (a = 0), green (1) or blue (2) brightness typed, b
    CascadeScreen, // a new screen of two cabinets side by side: the cascade's first card's second output, its second card's first
    // Kept lists only (never drawn: while a controller is silent every write
    // to it fails, which the other checks do not follow):
    OtherSilent, // the other controller stops answering (a = 1) or answers again (0)
    ShowSecond,  // the screen on the other controller's tab, its colour page looked at, then the first screen again
    GammaSecond, // the screen on the other controller's tab, gamma a (tenths) typed on its colour page, then the first screen again
    // Late answers (drawn with a screen on the other controller): that
    // controller takes the write but keeps its answer back past the
    // program's time-out, sends it when the step lets it answer again, and
    // the device page's refresh reads the cards.
    LateGammaSecond, // as gamma-second a, with the answer late; the refresh, then the first screen again
    LateBrightnessSecond, // the same with the brightness a typed
    // Drawn always:
    Versions,     // monitoring tab: the Versions page, its refresh of both tables
    MonitorPages, // monitoring tab: every page shown in turn, the window resized between
    QuitSignal,   // SIGTERM to the program with unsaved work; its question answered Cancel
    DeleteScreen, // the tab close button of the last screen added empty by the add button, "yes"
    RenameToDeleted, // the first screen's name typed: the name the screen deleted last showed
};

struct Action
{
    Kind kind = Kind::Send;
    int a = 0;
    int b = 0;
    bool operator==(const Action &other) const { return kind == other.kind && a == other.a && b == other.b; }
};

struct KindName
{
    Kind kind;
    const char *name;
    int arguments;
};

inline const QVector<KindName> &kindNames()
{
    static const QVector<KindName> names = {
        {Kind::NewOnline, "new-online", 2}, {Kind::Brightness, "brightness", 1}, {Kind::Gamma, "gamma", 1},
        {Kind::Send, "send", 0},           {Kind::Save, "save", 0},             {Kind::Close, "close", 1},
        {Kind::OpenRecent, "open-recent", 1}, {Kind::Undo, "undo", 1},         {Kind::Redo, "redo", 1},
        {Kind::Language, "language", 1}, {Kind::OpenCards, "open-cards", 0},
        {Kind::SaveAs, "save-as", 0}, {Kind::MonitorRefresh, "monitor-refresh", 0},
        {Kind::Seam, "seam", 2}, {Kind::DeviceBrightness, "device-brightness", 1},
        {Kind::Drag, "drag", 2}, {Kind::Wire, "wire", 1}, {Kind::Reverse, "reverse", 0},
        {Kind::Disconnect, "disconnect", 0}, {Kind::AddScreen, "add-screen", 0},
        {Kind::RenameScreen, "rename-screen", 1}, {Kind::NewOffline, "new-offline", 2},
        {Kind::ColourTemperature, "colour-temperature", 1}, {Kind::AddBlock, "add-block", 2},
        {Kind::TestPattern, "test-pattern", 1},
        {Kind::GamutPreset, "gamut-preset", 1}, {Kind::AddDevice, "add-device", 1},
        {Kind::RemoveDevice, "remove-device", 1}, {Kind::HotBackup, "hot-backup", 0},
        {Kind::SecondScreen, "second-screen", 0}, {Kind::Rgb, "rgb", 2},
        {Kind::CascadeScreen, "cascade-screen", 0}, {Kind::OtherSilent, "other-silent", 1},
        {Kind::ShowSecond, "show-second", 0}, {Kind::Versions, "versions", 0},
        {Kind::MonitorPages, "monitor-pages", 0}, {Kind::RenameToDeleted, "rename-to-deleted", 0},
        {Kind::QuitSignal, "quit-signal", 0}, {Kind::DeleteScreen, "delete-screen", 0},
        {Kind::GammaSecond, "gamma-second", 1},
        {Kind::LateGammaSecond, "late-gamma-second", 1}, {Kind::LateBrightnessSecond, "late-brightness-second", 1},
    };
    return names;
}

inline QString toText(const Action &action)
{
    for (const KindName &entry : kindNames()) {
        if (entry.kind != action.kind)
            continue;
        QString text = QString::fromLatin1(entry.name);
        if (entry.arguments > 0)
            text += QLatin1Char(' ') + QString::number(action.a);
        if (entry.arguments > 1)
            text += QLatin1Char(' ') + QString::number(action.b);
        return text;
    }
    return QStringLiteral("?");
}

inline QString toText(const QVector<Action> &actions)
{
    QStringList lines;
    for (const Action &action : actions)
        lines << toText(action);
    return lines.join(QLatin1Char('\n'));
}

// One action a line; blank lines and lines from '#' on are skipped. False
// with the line in *error for a line that names no action.
inline bool parse(const QString &text, QVector<Action> *actions, QString *error)
{
    actions->clear();
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).section(QLatin1Char('#'), 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const KindName *found = nullptr;
        for (const KindName &entry : kindNames()) {
            if (words.first() == QLatin1String(entry.name))
                found = &entry;
        }
        bool ok = found && words.size() == found->arguments + 1;
        Action action;
        if (ok) {
            action.kind = found->kind;
            if (found->arguments > 0)
                action.a = words.at(1).toInt(&ok);
            if (ok && found->arguments > 1)
                action.b = words.at(2).toInt(&ok);
        }
        if (!ok) {
            *error = QStringLiteral("line %1: \"%2\"").arg(i + 1).arg(lines.at(i));
            return false;
        }
        actions->append(action);
    }
    return true;
}

// What the generator needs to know of the state to offer only possible
// actions; the scenario's model answers it.
struct Situation
{
    bool inWindow = false;
    int savedProjects = 0; // files in the recent list the scenario saved
    bool screenSent = false; // the cards hold a screen the scenario sent
    bool canUndo = false;
    bool canRedo = false;
    bool screenOnCards = false; // the open project's screen is the one the cards hold
    int cabinets = 0;  // on the first screen
    bool wired = true; // every cabinet of the first screen is wired
    bool online = true; // the open project works on the cards
    bool blockAdded = false; // a block was added from the palette since the project was made or opened
    int addedDevices = 0; // offline devices of the open project after the wizard's one
    bool backupPaired = false; // the open project holds the hot-backup pair
    bool secondScreen = false; // the open project has a screen on the other controller
    bool secondSent = false;   // the other controller holds a screen the scenario sent
    bool cascadeScreen = false; // the open project has a screen over both cards of the cascade
    bool cascadeSent = false;   // the cascade's cards hold such a screen the scenario sent
    bool firstOnOutput0 = true; // the first screen's cabinets are on the first output or none
    bool backupOnCards = false; // the cascade's cards hold a hot-backup pair applied in this run
    int emptyScreens = 0; // screens of the open project added by the tabs' add button alone
    bool screenDeleted = false; // a screen was deleted since the project was made or opened
    bool unsaved = false; // the open project has work not saved, as far as the model knows
};

// How many colour temperatures the scenario knows the mixture of.
constexpr int temperatureCount = 4;

// The actions possible in a situation, each with its random arguments.
inline Action draw(std::mt19937 &random, const Situation &now)
{
    auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    QVector<Kind> possible;
    if (!now.inWindow) {
        possible << Kind::NewOnline << Kind::NewOffline;
        if (now.savedProjects > 0)
            possible << Kind::OpenRecent << Kind::OpenRecent;
        // The cards' screens open as one project per controller's list
        // entry; this model follows the first controller's only.
        if (now.screenSent && !now.secondSent && !now.cascadeSent)
            possible << Kind::OpenCards;
    } else {
        possible << Kind::Brightness << Kind::Brightness << Kind::Gamma << Kind::Gamma << Kind::Send << Kind::Send
                 << Kind::Save << Kind::SaveAs << Kind::Close << Kind::Language << Kind::MonitorRefresh << Kind::DeviceBrightness;
        // The seam model follows the first screen's seams only.
        if (now.screenOnCards && !now.secondScreen && !now.cascadeScreen)
            possible << Kind::Seam;
        // Editing and wiring are what users do most.
        if (now.cabinets > 0)
            possible << Kind::Drag << Kind::Drag << Kind::Drag << Kind::Wire << Kind::Wire;
        // After a break connection, the wiring takes the port chosen in the
        // device drawer, which the model does not follow: kept lists wire again
        // by undo.
        if (now.cabinets > 0 && now.wired)
            possible << Kind::Reverse;
        possible << Kind::AddScreen << Kind::RenameScreen;
        // The canvas is kept small enough for the drags to reach.
        if (now.cabinets < 8)
            possible << Kind::AddBlock;
        // A screen with cabinets not wired is not sent here.
        if (!now.wired)
            possible.removeAll(Kind::Send);
        // A lone cabinet wired by a pattern goes to the port picked in the
        // device drawer, which this model does not follow (online it may be
        // another controller's).
        if (now.cabinets == 1 && now.online)
            possible.removeAll(Kind::Wire);
        // The temperature is offered online only.
        if (now.online)
            possible << Kind::ColourTemperature << Kind::TestPattern;
        // The gamut presets go to the screen's cards, which a wired screen names.
        if (now.online && now.wired && now.cabinets > 0)
            possible << Kind::GamutPreset;
        if (!now.online) {
            possible << Kind::AddDevice;
            if (now.addedDevices > 0)
                possible << Kind::RemoveDevice;
        }
        // The pair makes the cascade's second card a backup, which the
        // cascade screen uses as a card of its own.
        if (now.online && !now.backupPaired && !now.cascadeScreen && !now.cascadeSent)
            possible << Kind::HotBackup;
        if (now.online && !now.secondScreen)
            possible << Kind::SecondScreen;
        if (now.online && !now.cascadeScreen && !now.backupPaired && !now.backupOnCards && now.firstOnOutput0)
            possible << Kind::CascadeScreen;
        if (now.online)
            possible << Kind::Rgb;
        // A write to the other controller's screen whose answer comes late:
        // the step lets that controller answer again before it ends.
        if (now.online && now.secondScreen)
            possible << Kind::LateGammaSecond << Kind::LateBrightnessSecond;
        // Offline, nothing reaches the cards.
        if (!now.online) {
            for (Kind cards : {Kind::Send, Kind::Seam, Kind::DeviceBrightness, Kind::MonitorRefresh, Kind::Versions})
                possible.removeAll(cards);
        }
        if (now.emptyScreens > 0)
            possible << Kind::DeleteScreen;
        if (now.screenDeleted)
            possible << Kind::RenameToDeleted;
        if (now.online)
            possible << Kind::Versions << Kind::MonitorPages;
        if (now.unsaved)
            possible << Kind::QuitSignal;
        if (now.canUndo)
            possible << Kind::Undo;
        if (now.canRedo)
            possible << Kind::Redo;
    }
    Action action;
    action.kind = possible.at(pick(0, possible.size() - 1));
    switch (action.kind) {
    case Kind::AddBlock:
        action.a = pick(1, 2);
        action.b = pick(1, 2);
        break;
    case Kind::NewOnline:
    case Kind::NewOffline:
        action.a = pick(1, 4);
        action.b = pick(1, 3);
        break;
    // A quarter of the values are those at the ends of the ranges or those
    // a new colour entry holds, which a file cannot tell from values unset.
    case Kind::Brightness:
    case Kind::DeviceBrightness: action.a = pick(0, 3) == 0 ? QVector<int>{0, 255, 128}.at(pick(0, 2)) : pick(0, 255); break;
    case Kind::Gamma:
    case Kind::LateGammaSecond: action.a = pick(0, 3) == 0 ? QVector<int>{10, 40, 24}.at(pick(0, 2)) : pick(10, 40); break;
    case Kind::LateBrightnessSecond: action.a = pick(0, 255); break;
    case Kind::Rgb:
        action.a = pick(0, 2);
        action.b = pick(0, 3) == 0 ? QVector<int>{254, 0, 255}.at(pick(0, 2)) : pick(0, 255);
        break;
    case Kind::ColourTemperature: action.a = pick(0, temperatureCount - 1); break;
    case Kind::TestPattern: action.a = pick(0, 1); break;
    case Kind::GamutPreset: action.a = pick(0, 2); break;
    case Kind::AddDevice: action.a = pick(1, 2); break;
    case Kind::RemoveDevice: action.a = pick(0, now.addedDevices - 1); break;
    case Kind::Close:
    case Kind::Language: action.a = pick(0, 1); break;
    case Kind::OpenRecent: action.a = pick(0, now.savedProjects - 1); break;
    case Kind::Undo:
    case Kind::Redo: action.a = pick(0, 1); break;
    case Kind::Drag:
        action.a = pick(-1, now.cabinets - 1);
        action.b = pick(1, 2);
        break;
    case Kind::Wire: action.a = pick(0, 7); break;
    case Kind::RenameScreen: action.a = pick(1, 9); break;
    case Kind::Seam:
        // The seam value box takes 0.30 to 1.20.
        action.a = pick(30, 120);
        action.b = pick(30, 120);
        break;
    default: break;
    }
    return action;
}

// A broken check: which, and both of its sides.
struct Failure
{
    int step = -1; // index of the action after which it broke
    QString action; // that action, as text
    QString check;
    QString expected;
    QString actual;
    bool failed() const { return !check.isEmpty(); }
    bool sameCheck(const Failure &other) const { return check == other.check; }
    QString toText() const
    {
        return QStringLiteral("after step %1 (%2): %3\n  expected: %4\n  actual:   %5")
            .arg(step + 1)
            .arg(action, check, expected, actual);
    }
};

// Drops actions while the same check still breaks: halves, quarters, ...
// down to single actions, and again while that helps. `run` replays a list
// from the start; `budget` caps the replays.
inline QVector<Action> shrink(const QVector<Action> &failing, const Failure &failure,
                              const std::function<Failure(const QVector<Action> &)> &run, int budget,
                              Failure *last)
{
    QVector<Action> current = failing;
    // Nothing after the failing step matters.
    if (failure.step >= 0 && failure.step + 1 < current.size())
        current.resize(failure.step + 1);
    *last = failure;
    int chunk = qMax(1, current.size() / 2);
    while (budget > 0) {
        bool dropped = false;
        for (int start = 0; start < current.size() && budget > 0;) {
            QVector<Action> candidate = current;
            candidate.remove(start, qMin(chunk, candidate.size() - start));
            if (candidate.isEmpty()) {
                start += chunk;
                continue;
            }
            --budget;
            const Failure again = run(candidate);
            if (again.failed() && again.sameCheck(failure)) {
                current = candidate;
                if (again.step >= 0 && again.step + 1 < current.size())
                    current.resize(again.step + 1);
                *last = again;
                dropped = true;
            } else {
                start += chunk;
            }
        }
        if (chunk == 1 && !dropped)
            break;
        if (chunk > 1)
            chunk = qMax(1, chunk / 2);
    }
    return current;
}

} // namespace Scenario
