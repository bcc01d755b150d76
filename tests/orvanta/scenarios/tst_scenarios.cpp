// Whole user scenarios: random lists of user actions over the program as
// main.cpp assembles it (the real start page, main window and DeviceServer,
// two simulated controllers in a private network namespace), with checks
// after every step of what the cards and files hold against a model the
// test keeps from the actions alone.
//
// Environment:
//   SCENARIO_SEEDS=first[:count]   seeds to run instead of the fixed ones
//   SCENARIO_MINUTES=n             run seeds from the first one for n minutes
//   SCENARIO_REPLAY=file           replay one action list (one action a line)
//   SCENARIO_LENGTH=n              actions per seed (default 40)
//   SCENARIO_GROUP=i/n | seeds     the i-th of n groups of kept cases, or the seeds only
//   SCENARIO_FAILURES=folder       where a campaign writes each failing list
//                                  (default: scenario-failures in the working folder)
//   SCENARIO_DRAW_ALL=1            also run the kept cases held back until a fault
//                                  they meet is mended
#include "orvantatestpaths.h"

#include <QInputMethodEvent>
#include <csignal>
#include <unistd.h>

#include "../adapter/serverlaunch.h"
#include "../journey/onlineprogram.h"
#include "hotbackuppair.h"
#include "userdriving.h"
#include "scenario.h"
#include "quitsignals.h"

#include "monitorstoredataset.h"
#include "sensorrecords.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/programassembly.h"
#include "adapter/devicedataadapter.h"
#include "mainwindow/tabs/buttongroupex.h"
#include "cabinetbutton.h"
#include "editor/opacitycontrol.h"
#include "mainwindow/tabs/edittoolwidget.h"
#include "cabinetlib/addcabinetsdialog.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"

#include "cabinetlib/cabineteditframe.h"
#include "cabinetlib/cabinetmanageframe.h"
#include "cabinetlib/cabinetselectionframe.h"
#include "cabinetlib/createprojectform.h"
#include "cabinetlib/managecabinets.h"
#include "colour/coloradjustframe.h"
#include "colour/colourtab.h"
#include "colour/customadjustbrightness.h"
#include "projectrecords.h"
#include "hwscreendataaccessor.h"
#include "mainwindow/devicearea.h"
#include "drawer.h"
#include "draweritemcontent.h"
#include "offlineportitem.h"
#include "screendataconvertor.h"
#include "editor/cabinetcontrol.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "send/screensendarea.h"
#include "startup/appguider.h"
#include "startup/startlistwidgets.h"

#include "cabinetinfo.h"
#include "editor/editortypes.h"
#include "panels/canvaspropertyframe.h"
#include "tablewidgetex.h"
#include <QTabBar>
#include <QToolButton>
#include <QHBoxLayout>
#include "devicemonitorwidget.h"
#include "realtimemonitor.h"
#include "screenmonitorwidget.h"
#include "cabinetbaseitem.h"
#include "screenmodel.h"
#include "shell/monitorwidget.h"
#include "versioninfo.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "mainwindow/tabs/screenbrightnessadjustdialog.h"
#include "seam/data/seamdatacontrol.h"
#include "seam/window/seamadjustmainwidget.h"
#include "seam/window/seamslider.h"
#include "seam/zoneview/rectzoneviewscene.h"
#include "seam/zoneview/seamgraphicsview.h"
#include "seam/zoneview/seamrectzoneitem.h"
#include "seam/zoneview/seamrectzoneviewwidget.h"
#include "seam/window/seamspinbox.h"
#include "seam/preview/seamdatapreviewer.h"
#include "seam/preview/seamdatawidget.h"
#include "custommessagebox.h"
#include "dialogprocessing.h"
#include "inputcontrols.h"
#include "kvtabwidget.h"
#include "scannercardfilemanager.h"

#include "cabinettestsupport.h"
#include "comboboxex.h"

#include "colourgamut/colourgamutwidget.h"
#include "colourgamut/multifunctionbutton.h"
#include "devicebaseinfo.h"
#include "drawer.h"
#include "hotbackup/deviceitemwidget.h"
#include "hotbackup/graphicalhotbackup.h"
#include "hotbackup/hotbackupdialog.h"
#include "hotbackup/hotbackupeditors.h"
#include "hotbackup/hotbackupguiderwidget.h"
#include "hotbackup/hotbackupitems.h"
#include "hotbackup/hotbackupscene.h"
#include "hotbackup/hotbackupview.h"
#include "mainwindow/addofflinedevicesdialog.h"
#include "mainwindow/mainwindowhotbackup.h"
#include <QButtonGroup>
#include <QTableWidget>

#include <QDeadlineTimer>
#include "testtime.h"
#include "testwait.h"
#include <QDirIterator>
#include <QMap>
#include <QPointer>
#include <QRect>
#include <QFileDialog>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QtTest>

#include <atomic>
#include <memory>

#include <memory>
#include <vector>

#include "cardinvariants.h"

using namespace Scenario;

namespace {

constexpr quint8 Receiver = CardDecoder::ReceivingCard;
// Receiving cards behind each output of the simulated controllers (as
// startSimulatedController builds them): a chain's further cabinets
// address cards that refuse, as on a controller wired with fewer cards than
// the project has.
constexpr int ReceiversPerOutput = 1;
constexpr quint32 CardBlock = CardDecoder::ParameterBlock; // gamma at +0, global brightness at +1
// What a new colour entry holds; a value nobody set is never sent.
constexpr int EntryBrightness = 0;
constexpr int EntryGamma = 0;
const QString TypeName = QStringLiteral("J128");
// How long a written value may take to reach the cards, and the page to show
// what it reads from them (about half a second here; the waits end as soon
// as they do, and leave room for a loaded machine).
constexpr int CardWait = 3000;
constexpr int PageWait = 5000;
// The gamut panel learns the preset by two reads of the card (its switch,
// then its restore block), each answered within its 3 s time-out; each may
// wait in the server behind a request to a controller that does not answer,
// which takes its own 3 s.
constexpr int GamutReadWait = 2 * (3000 + 3000);

QByteArray cardBlock()
{
    QByteArray block(512, '\0');
    block[23] = char(128);
    block[25] = char(128);
    block[37] = char(16); // grey depth, which shapes the gamma curve
    return block;
}

// A cabinet package as a maker ships it: 128 x 128 pixels.
bool writeMakerPackage(const QString &path, const QString &work)
{
    const QString base = QFileInfo(path).completeBaseName();
    const QString bin = work + QLatin1Char('/') + base + QStringLiteral(".bin");
    const QByteArray data(64, 'S');
    HWBinDataBlockInfo block(HWBinDataBlockInfo::HeadSize + data.size(), HWBinDataBlockInfo::RegisterDataType,
                             0x0E000000, data.size(), 1000, data);
    ScannerCardFileManager manager;
    if (!QDir().mkpath(work) || !QDir().mkpath(QFileInfo(path).absolutePath())
        || !manager.creatScannerCardFile(bin, {&block}))
        return false;
    return CabinetTest::writeZip(path, {{base + QStringLiteral(".bin"), CabinetTest::readFile(bin)},
                                        {base + QStringLiteral(".xml"), CabinetTest::pellXml(128, 128)}});
}

void typeInto(QAbstractSpinBox *box, const QString &text)
{
    // A user clicks into the box first, which brings its window forward:
    // only then does the box hold the focus its Enter is judged by. The
    // offscreen platform leaves no window active once a progress dialog
    // has gone, so the window is made the active one directly.
    QWidget *window = box->window();
    if (!window->isActiveWindow())
        QApplication::setActiveWindow(window);
    box->setFocus();
    QLineEdit *edit = box->findChild<QLineEdit *>();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(box, Qt::Key_Enter);
}

// Answers the next styled box by clicking its button with `button` as its
// text; what the box said goes to *said.
class BoxAnswer;

// Answers the next file dialog as a user does: the name typed, then Enter.
class FileAnswer
{
public:
    explicit FileAnswer(const QString &path) : m_path(path)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            m_timer.stop();
            m_asked = true;
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (name) {
                name->setFocus();
                name->selectAll();
                QTest::keyClicks(name, m_path);
                QTest::keyClick(name, Qt::Key_Return);
            }
            if (dialog->isVisible())
                dialog->reject();
        });
        m_timer.start();
    }
    bool asked() const { return m_asked; }

private:
    QString m_path;
    bool m_asked = false;
    QTimer m_timer;
};

class BoxAnswer
{
public:
    BoxAnswer(const QString &button, QStringList *said) : BoxAnswer(QStringList{button}, said) {}
    // One box after the other, each answered with the next of `buttons`.
    BoxAnswer(const QStringList &buttons, QStringList *said) : m_buttons(buttons), m_said(said)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { step(); });
        m_timer.start();
    }
    bool answered() const { return m_next >= m_buttons.size(); }

private:
    void step()
    {
        auto *box = qobject_cast<CustomMessageBox *>(QApplication::activeModalWidget());
        // A box just answered can stay the modal one until it has closed.
        if (!box || answered() || box == m_last)
            return;
        m_last = box;
        *m_said << box->text();
        const QString wanted = m_buttons.at(m_next++);
        if (answered())
            m_timer.stop();
        // A cut text is read as its shown start, as a user reads it.
        auto reads = [&wanted](const QString &text) {
            if (text == wanted)
                return true;
            const QString ellipsis = QStringLiteral("\u2026");
            return text.endsWith(ellipsis) && text.size() > 1 && wanted.startsWith(text.chopped(1));
        };
        for (QPushButton *button : box->findChildren<QPushButton *>()) {
            if (button->isVisible() && reads(button->text())) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        // No such button: the first one, so that the run goes on.
        QTest::mouseClick(box->okButton(), Qt::LeftButton);
    }

    QStringList m_buttons;
    QStringList *m_said;
    int m_next = 0;
    QPointer<CustomMessageBox> m_last;
    QTimer m_timer;
};

// What the user did, as the scenario knows it.
struct Colour
{
    int brightness = EntryBrightness;
    int gamma = EntryGamma;
    bool operator==(const Colour &o) const { return brightness == o.brightness && gamma == o.gamma; }
};

// A screen's colour entry: its values and which of them someone set.
struct Entry
{
    Colour value;
    bool brightnessSet = false;
    bool gammaSet = false;
    // Red, green and blue brightness; a new entry holds 254 unset.
    int rgb[3] = {254, 254, 254};
    bool rgbSet[3] = {false, false, false};
    bool operator==(const Entry &o) const
    {
        for (int c = 0; c < 3; ++c) {
            if (rgb[c] != o.rgb[c] || rgbSet[c] != o.rgbSet[c])
                return false;
        }
        return value == o.value && brightnessSet == o.brightnessSet && gammaSet == o.gammaSet;
    }
    QString toText() const
    {
        auto one = [](int v, bool set) -> QString {
            return QString::number(v) + (set ? QString() : QStringLiteral(" (unset)"));
        };
        return QStringLiteral("brightness %1, gamma %2, red %3, green %4, blue %5")
            .arg(one(value.brightness, brightnessSet), one(value.gamma, gammaSet), one(rgb[0], rgbSet[0]),
                 one(rgb[1], rgbSet[1]), one(rgb[2], rgbSet[2]));
    }
    static Entry of(const ColorParamConfig *e)
    {
        Entry held;
        held.value = {e->getGlobalBrightness(), e->getGamma()};
        held.brightnessSet = e->isValueSet(ColorParamConfig::GlobalBrightnessValue);
        held.gammaSet = e->isValueSet(ColorParamConfig::GammaValue);
        held.rgb[0] = e->getRBrightness();
        held.rgb[1] = e->getGBrightness();
        held.rgb[2] = e->getBBrightness();
        held.rgbSet[0] = e->isValueSet(ColorParamConfig::RBrightnessValue);
        held.rgbSet[1] = e->isValueSet(ColorParamConfig::GBrightnessValue);
        held.rgbSet[2] = e->isValueSet(ColorParamConfig::BBrightnessValue);
        return held;
    }
    // As a file gives it back: the values with the marks of those set,
    // also where a value equals a new entry's.
    Entry reopened() const { return *this; }
};

// A value typed on the page since it last showed a card, else none.
struct Typed
{
    int brightness = -1;
    int gamma = -1;
};

// A cabinet of the first screen as the user placed and wired it; 128 x 128.
struct Cab
{
    int x = 0;
    int y = 0;
    int output = -1; // -1: not wired
    int card = -1;
    QString device = {}; // offline: the device wired to, "port/index"; not part of the comparison
    bool operator==(const Cab &o) const { return x == o.x && y == o.y && output == o.output && card == o.card; }
};

QString cabText(const Cab &c)
{
    if (c.output < 0)
        return QStringLiteral("  cabinet %1,%2 128x128 not wired").arg(c.x).arg(c.y);
    return QStringLiteral("  cabinet %1,%2 128x128 output %3 card %4").arg(c.x).arg(c.y).arg(c.output).arg(c.card);
}

QStringList cabTexts(const QVector<Cab> &cabs)
{
    QStringList lines;
    for (const Cab &c : cabs)
        lines << cabText(c);
    lines.sort();
    return lines;
}

// Reading order: rows from the top, each from the left.
// An output carries what the rectangle around its cabinets holds; the
// simulated sending cards have the 8-bit load on, so an Ethernet output
// carries all of its 659,722 pixels.
bool outputOverloaded(const QVector<Cab> &cabs, QString *zonesText = nullptr)
{
    QMap<QPair<QString, int>, QRect> zones;
    for (const Cab &c : cabs) {
        if (c.output < 0)
            continue;
        QRect &zone = zones[qMakePair(c.device, c.output)];
        zone = zone.united(QRect(c.x, c.y, 128, 128));
    }
    bool beyond = false;
    for (auto it = zones.cbegin(); it != zones.cend(); ++it) {
        const QRect &zone = it.value();
        if (zonesText)
            *zonesText += QStringLiteral(" output %1%2: %3x%4").arg(it.key().second).arg(it.key().first)
                              .arg(zone.width()).arg(zone.height());
        beyond = beyond || double(zone.width()) * zone.height() > 659722.1875;
    }
    return beyond;
}

QVector<int> readingOrder(const QVector<Cab> &cabs)
{
    QVector<int> order;
    for (int i = 0; i < cabs.size(); ++i)
        order << i;
    std::sort(order.begin(), order.end(), [&cabs](int a, int b) {
        return cabs.at(a).y != cabs.at(b).y ? cabs.at(a).y < cabs.at(b).y : cabs.at(a).x < cabs.at(b).x;
    });
    return order;
}

// A serpentine pattern over the cabinets: each name says the corner it
// starts at and where it ends; rows or columns by the way the first band
// runs (0 left top along rows, 1 right top down the columns, 2 right bottom
// along rows, 3 left bottom up the columns, 4 right top along rows, 5 left
// top down the columns, 6 left bottom along rows, 7 right bottom up the
// columns). A band takes the cabinets within one cabinet of its first.
void numberPattern(QVector<Cab> *cabs, int pattern, int output)
{
    const bool rows = pattern == 0 || pattern == 2 || pattern == 4 || pattern == 6;
    const bool fromLow = pattern == 0 || pattern == 3 || pattern == 4 || pattern == 5;
    const bool firstAscending = pattern == 0 || pattern == 1 || pattern == 5 || pattern == 6;
    auto across = [rows](const Cab &c) { return rows ? c.y : c.x; };
    auto along = [rows](const Cab &c) { return rows ? c.x : c.y; };
    QVector<int> order;
    for (int i = 0; i < cabs->size(); ++i)
        order << i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return fromLow ? across(cabs->at(a)) < across(cabs->at(b)) : across(cabs->at(a)) > across(cabs->at(b));
    });
    int card = 0;
    int band = 0;
    for (int pos = 0; pos < order.size(); ++band) {
        const int v0 = across(cabs->at(order.at(pos)));
        int end = pos + 1;
        while (end < order.size()) {
            const int v = across(cabs->at(order.at(end)));
            if (fromLow ? v >= v0 + 128 : v <= v0 - 128)
                break;
            ++end;
        }
        QVector<int> run = order.mid(pos, end - pos);
        const bool ascending = firstAscending != (band % 2 == 1);
        std::stable_sort(run.begin(), run.end(), [&](int a, int b) {
            return ascending ? along(cabs->at(a)) < along(cabs->at(b)) : along(cabs->at(a)) > along(cabs->at(b));
        });
        for (int i : run) {
            (*cabs)[i].output = output;
            (*cabs)[i].card = card++;
        }
        pos = end;
    }
}

// What one output takes: its input size and the pixels it can load.
struct OutputLimits
{
    QSize input;
    double load = 0;
};

// A pattern over all the cabinets onto one output that had none: in chain
// order each cabinet is taken while the box around those taken stays within
// the output's input size and load; the others are left unwired, and those
// taken are numbered in the pattern over themselves alone.
void wirePattern(QVector<Cab> *cabs, int pattern, int output, const OutputLimits &limits)
{
    numberPattern(cabs, pattern, output);
    QVector<int> chain(cabs->size());
    for (int i = 0; i < cabs->size(); ++i)
        chain[cabs->at(i).card] = i;
    QRect box;
    QVector<int> taken;
    for (int i : chain) {
        const QRect candidate = box.united(QRect(cabs->at(i).x, cabs->at(i).y, 128, 128));
        const bool fits = (limits.input.isEmpty()
                           || (candidate.width() <= limits.input.width() && candidate.height() <= limits.input.height()))
            && (limits.load <= 0 || double(candidate.width()) * candidate.height() - limits.load <= 0.00001);
        if (fits) {
            box = candidate;
            taken << i;
        } else {
            (*cabs)[i].output = -1;
            (*cabs)[i].card = -1;
        }
    }
    if (taken.size() == cabs->size())
        return;
    QVector<Cab> chained;
    for (int i : taken)
        chained << cabs->at(i);
    numberPattern(&chained, pattern, output);
    for (int k = 0; k < taken.size(); ++k)
        (*cabs)[taken.at(k)] = chained.at(k);
}

struct SavedProject
{
    QString file;
    int columns = 0;
    int rows = 0;
    Entry colour;
    QStringList content; // the project as the program held it when saved
    QVector<Cab> cabs = {};
    QStringList names = {}; // per screen: the name typed, or "" for its default
    bool rewired = false;   // its chain was wired again or reversed since the wizard
    bool online = true;     // made online, so opened online
    QStringList devices = {}; // offline: the project's devices, as the model keeps them
    QStringList relations = {}; // the hot-backup relations as the program held them when saved
    bool second = false;        // it has the screen on the other controller
    Entry secondColour = {};    // that screen's colour entry
    bool cascade = false;       // it has the screen over both cards of the cascade
    Entry cascadeColour = {};
    int emptyScreens = 0;       // screens added by the tabs' add button alone
};

struct Model
{
    bool inWindow = false;
    QString name;      // project name of the open project
    QString file;      // its archive
    bool madeNew = false; // the open project was made through the wizard
    bool colourPending = false; // opened from its file and not sent since
    bool opened = false;        // the open project came from its file
    bool dialogWrote = false; // the device tab's brightness dialog wrote the cards in this run
    bool chainWrote = false;    // the last send wrote an opened brightness the cards did not hold
    bool dialogBrightness = false; // the device tab's dialog set the brightness since the page showed one
    int columns = 0;   // the screen's cabinets
    int rows = 0;
    Entry colour;      // the screen's colour entry
    Typed typed;       // what the page shows instead of the card's values
    bool typedOnNew = false; // typed into a project made new, not opened
    bool unsaved = false;
    bool screenOnCards = false; // the cards hold this project's screen
    Colour cards;               // what the screen's receiving card holds
    bool cardsKnown = true;     // the run starts with its registers cleared
    bool online = true;         // the open project works on the cards
    QByteArray mixture = QByteArray(3, '\0'); // the red, green and blue brightness the screen's card holds
    // Per colour: the card's value was last written from the open project's
    // entry (typed, or sent after an open), not by a temperature's mixture.
    bool rgbFromEntry[3] = {false, false, false};
    // The temperature typed last in this project while no other colour
    // value reached the card since, or -1.
    int temperature = -1;
    bool blockAdded = false;    // a block was added to the first screen since it was made or opened
    int selfTest = 0;           // the test picture every card shows (0: the normal display)
    QVector<SavedProject> saved; // in the order of their first save
    int made = 0;                // projects made so far, for their names
    bool english = false;        // the interface language (a program setting)
    int sentCabinets = -1;       // cabinets of the screen last sent, -1 before a send
    bool unsavedKnown = true;    // false where it cannot say whether the project counts as edited
    int chosen = 0;              // files chosen in save dialogs so far
    QVector<Cab> cabs;           // the first screen's cabinets
    QVector<QVector<Cab>> history, future; // the first screen's undo and redo steps
    QVector<Cab> sentCabs;       // the cabinets last sent
    int output = 0;              // the output the wizard wired, which the wiring goes on with
    QStringList names{QString()}; // per screen: the name typed, or "" for its default
    int emptyScreens = 0;        // of them, those added by the tabs' add button alone
    QString deletedName;         // the tab text of the screen deleted last since the project was made or opened
    bool rewired = false;        // the chain was wired again or reversed since the wizard
    bool sentRewired = false;    // so was the chain last sent
    // The gamut preset the screen's card holds and the one the panel shows
    // checked: -1 none clicked in this run, 0 off, 1 PAL, 2 NTSC.
    int gamut = -1;
    int gamutShown = -1;
    // Offline: the project's devices ("port/index model"), in drawer order,
    // and the one whose port the wiring takes.
    QStringList devices;
    int addedDevices = 0; // of them, the ones added after the wizard's
    QString wiringDevice;
    bool backupPaired = false; // the project holds the hot-backup pair the scenario applied
    bool backupOnCards = false; // a pair was applied in this run: the second card backs the first
    // Since the pair was applied, the second card of the cascade takes what
    // is written to the first card's backed output, until a write for the
    // cascade screen's own cards comes after it.
    bool backupCopies = false;
    bool backupRead = false;    // the project made or opened in this step takes the pair from the cards
    // The seam areas of the first controller's cards, "output/card area",
    // with the gain the seams sent in this run left there: closing the seam
    // window without fixing keeps them until the cards restart.
    QMap<QString, SeamGains> seamGains;
    // The screen on the other controller: the open project has it, its
    // colour entry, what that controller's first card holds, and whether a
    // program wrote that card or stored a screen in it in this run.
    bool second = false;
    Entry secondColour;
    Colour secondCards{0, 0};
    bool secondUsed = false;
    bool secondSent = false;
    // The other controller answers no request; whether the open window read
    // its card (it was answering when the window was made or opened).
    bool otherSilent = false;
    bool secondRead = true;
    // Typed for that screen while its controller did not answer, and not
    // read back since: the page shows them, not confirmed (-1: none).
    int secondUnconfirmedBrightness = -1;
    int secondUnconfirmedGamma = -1;
    // The screen over the cascade: its left cabinet on the first card's second
    // output, its right one on the second card's first; as for the other
    // controller's screen, and what each of its two cards holds.
    bool cascade = false;
    Entry cascadeColour;
    Colour cascadeCards[2] = {{0, 0}, {0, 0}};
    bool cascadeUsed = false;
    bool cascadeSent = false;
    // The cabinets the sending cards hold from the sends of this run: a
    // send replaces those of the cards it writes.
    struct Held
    {
        int screen = 0;     // the send's screen, numbered over the run
        QString card;       // "controller/card"
        int output = 0;
        int chain = 0;
        QPoint at;          // in the screen as laid out
    };
    QVector<Held> held;
    int heldScreens = 0;
    QVector<int> lastSent; // the screens of the last send

    // What the colour page shows: what was typed, else the card's values
    // as the page can show them.
    Colour page() const
    {
        // Offline, with no card to read, the page shows the entry, or the
        // program's defaults where nothing was set.
        const Colour base = online ? Colour{cards.brightness, qBound(10, cards.gamma, 40)}
                                   : Colour{colour.brightnessSet ? colour.value.brightness : 128,
                                            colour.gammaSet ? colour.value.gamma : 24};
        return {typed.brightness >= 0 ? typed.brightness : base.brightness,
                typed.gamma >= 0 ? typed.gamma : base.gamma};
    }

    Situation situation() const
    {
        Situation now;
        now.inWindow = inWindow;
        now.savedProjects = saved.size();
        now.screenSent = sentCabinets >= 0;
        now.screenOnCards = inWindow && screenOnCards;
        now.cabinets = cabs.size();
        now.wired = std::all_of(cabs.cbegin(), cabs.cend(), [](const Cab &c) { return c.output >= 0; });
        now.online = online;
        now.blockAdded = blockAdded;
        now.addedDevices = addedDevices;
        now.backupPaired = backupPaired;
        now.secondScreen = inWindow && second;
        now.secondSent = secondSent;
        now.cascadeScreen = inWindow && cascade;
        now.cascadeSent = cascadeSent;
        now.firstOnOutput0 = std::all_of(cabs.cbegin(), cabs.cend(), [](const Cab &c) { return c.output <= 0; });
        now.backupOnCards = backupOnCards;
        now.emptyScreens = inWindow ? emptyScreens : 0;
        now.screenDeleted = inWindow && !deletedName.isEmpty();
        now.unsaved = inWindow && unsaved && unsavedKnown;
        now.canUndo = !history.isEmpty();
        now.canRedo = !future.isEmpty();
        return now;
    }
};

static QString describe(const Colour &c)
{
    return QStringLiteral("brightness %1, gamma %2").arg(c.brightness).arg(c.gamma);
}

// Faults known on this tree and mended elsewhere: a list that breaks
// `check` right after an action of `kind` is expected to fail, with the
// fault named. Take an entry out once its mend is in.
struct KnownFault
{
    const char *check;
    const char *action; // the action's name, or "" for any
    const char *actual; // part of the broken side
    const char *fault;
    const char *after = nullptr;              // only once this fault was met in the run
    bool (*when)(const Model &, const Failure &) = nullptr; // only in the state it names
    bool (*matches)(const Failure &) = nullptr; // only for the broken sides it accepts
};
// Empty while every fault the checks met is mended.
const std::vector<KnownFault> KnownFaults = {};

const KnownFault *knownFault(const Failure &failure, const Model &model, const QStringList &met = QStringList())
{
    for (const KnownFault &known : KnownFaults) {
        if (known.after && !met.contains(QLatin1String(known.after)))
            continue;
        if (known.when && !known.when(model, failure))
            continue;
        if (known.matches && !known.matches(failure))
            continue;
        if (failure.check == QLatin1String(known.check) && failure.action.startsWith(QLatin1String(known.action))
            && failure.actual.contains(QLatin1String(known.actual)))
            return &known;
    }
    return nullptr;
}

} // namespace

class TestScenarios : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void fixedSeeds_data();
    void fixedSeeds();
    void keptCases_data();
    void keptCases();
    void campaign();

private:
    // Runs a list from a fresh program; the first broken check, or none.
    Failure run(const QVector<Action> &actions, QVector<Action> *done = nullptr);
    // A list drawn from a seed, run as it is drawn.
    Failure runSeed(quint32 seed, int length, QVector<Action> *drawn);
    void report(const QString &title, const QVector<Action> &actions, const Failure &failure);
    // Writes a failing list where SCENARIO_REPLAY takes it, with what it broke
    // in its first lines, and prints how to replay it; the file's path.
    QString keepFailing(const QString &name, const QString &origin, const QVector<Action> &actions,
                        const Failure &failure);

    bool freshProgram();
    // What a fresh program finds before the first action: the cards as
    // they came (the server and the simulators stay between runs, and
    // their registers are reset), an empty projects folder and recent list,
    // the configured language; a description of the first difference, or
    // none.
    QString uncleanStart() const;
    // The program started afresh, checked clean; a failure when not.
    Failure startRun();
    void stopProgram();
    void endProgram();
    Failure act(const Action &action, int step);
    Failure check(const Action &action, int step);
    bool tolerate(Failure failure, const Action &action);
    // The screen on the other controller.
    Failure doSecondScreen();
    Failure doOtherSilent(bool silent);
    Failure doVersions();
    Failure doMonitorPages();
    Failure doShowSecond();
    Failure doGammaSecond(int value);
    // ---- late answers (see doLateSecond)
    Failure doLateSecond(bool brightness, int value);
    // The tab of the screen on the other controller clicked; false without one.
    bool showSecondTab();
    Failure addScreenBlock(int columns, SceneView **added);
    Failure wireOnScreen(SceneView *view, const QString &controller, int device, int output, const QPointF *corner);
    void backToFirstScreen();
    SceneView *cascadeView() const;
    void sentSecondScreen();
    SceneView *secondView() const;
    Failure checkSecondScreen(int step);
    // The colour page, the current screen's entry and its cards agree
    // wherever nothing is left to send.
    Failure checkColourAgreement(const Action &action, int step);

    Failure doNewProject(bool online, int columns, int rows);
    Failure doColour(bool brightness, int value);
    Failure doColourTemperature(int which);
    Failure doRgb(int colour, int value);
    Failure doCascadeScreen();
    void sentCascadeScreen();
    Failure checkCascadeScreen(const Action &action, int step);
    // The real-time page's screens against the cabinets the cards hold.
    Failure checkMonitoring();
    void heldAfterSend();
    Failure doAddBlock(int columns, int rows);
    Failure doTestPattern(int row);
    QString selfTests() const;
    QByteArray mixtureOnCards() const;
    Failure doSend();
    // The project just saved, as the window shows it; a close that saved
    // gives what the window showed before it closed and let its screens go.
    struct Shown
    {
        QStringList content;
        QStringList relations;
    };
    Failure doSave(const Shown *shown = nullptr);
    Failure doClose(bool save);
    Failure doOpenRecent(int index);
    Failure doLanguage(bool english);
    Failure doOpenCards();
    Failure doSaveAs();
    Failure doMonitorRefresh();
    Failure doSeam(int first, int second);
    Failure doDeviceBrightness(int value);
    Failure doDrag(int index, int cells);
    Failure doWire(int pattern);
    Failure pickScreenPort();
    // The input size and load of the output the screen is wired to.
    OutputLimits screenOutputLimits() const;
    Failure doReverse();
    Failure doDisconnect();
    Failure doUndoRedo(bool undo, bool keys);
    Failure doAddScreen();
    Failure doDeleteScreen();
    // "S<number>", or the name the screen deleted last showed for -1.
    Failure doRenameScreen(int number);
    Failure doQuitSignal();
    Failure doGamutPreset(int preset);
    Failure doAddDevice(int count);
    Failure doRemoveDevice(int index);
    Failure doHotBackup();
    Failure checkGamutAndDevices(int step);
    Failure checkDecodedCards(int step);
    Failure checkSentLayout() const;
    QStringList programDevices() const;
    QStringList programRelations() const;
    // A project made or opened: its devices (offline) and whether it holds
    // the pair. A new online project takes the pair the cards hold; an opened
    // one may keep its file's (the model does not say when it reads them).
    void newDevices(const QStringList &devices, bool paired, bool online, bool opened = false)
    {
        m_model.devices = devices;
        m_model.addedDevices = qMax(0, int(devices.size()) - 1); // all but the wizard's
        m_model.wiringDevice = devices.value(0).section(QLatin1Char(' '), 0, 0);
        m_model.backupRead = online && m_model.backupOnCards && !paired;
        if (m_model.backupRead) {
            const bool read = TestTime::waitUntil([this] { return !programRelations().isEmpty(); }, opened ? 3000 : 10000);
            m_model.backupRead = read || !opened;
        }
        m_model.backupPaired = paired || m_model.backupRead;
    }
    // Before an edit of the first screen: a step back for its undo.
    void edited();
    // Everything selected with the window's Ctrl+A.
    void selectAll();
    // The monitoring view hides the canvas and the colour page: a user goes
    // back to the edit page before reaching for them.
    void leaveMonitoring();
    // The first screen's cabinets as the canvas holds them.
    QVector<Cab> sceneCabs() const;
    // The program's text in the scenario's current language.
    QString say(const char *chinese, const char *english) const
    {
        return QString::fromUtf8(m_model.english ? english : chinese);
    }

    QMap<QString, QDateTime> projectFiles() const;
    // The open project, one line per screen, cabinet and colour entry; with
    // `asSaved` as a save writes it: each entry named as its screen (by its
    // uuid) is named now, and its values are as the file gives them back.
    QStringList projectContent(bool asSaved = false) const;
    // The project as a save writes it: a renamed screen's colour entry keeps
    // its former name in the window, its file entry takes the screen's name.
    QStringList savedContent() const;
    // The cabinets the first sending card's software space holds, as the
    // project's lines; empty with *error set when it cannot be read.
    QStringList cardLayout(QString *error) const;
    // The current screen's colour entry, or none.
    ColorParamConfig *currentEntry() const;
    ScreenScene *currentScene() const;
    Colour onCards() const;
    Colour untouchedCards() const;

    mutable OnlineProgram m_program; // for its home only
    std::unique_ptr<SimControllerThread> m_cascade;
    std::unique_ptr<SimControllerThread> m_single;
    std::unique_ptr<AdapterDeviceLink> m_link;
    AppGuider *m_page = nullptr;
    MainWindow *m_window = nullptr;
    QString m_folder; // this run's projects
    int m_runs = 0;
    bool m_serverUp = false; // a program has found the server running
    Model m_model;
    QMap<QString, QDateTime> m_files;
    bool m_saving = false; // the action saved the current project
    int m_step = -1;       // the step being acted
    QStringList m_known;   // known faults the run met
    QStringList m_unexpected; // dialogs no action answered, closed by the watchdog
    QTimer m_watchdog;
    QPointer<QWidget> m_modal;
    QPointer<QWidget> m_awaited; // the progress dialog the action waits for
    bool m_sending = false;      // a send runs: its progress is awaited
    QElapsedTimer m_modalSince;
    QStringList m_reports; // every box an action saw
    qint64 m_actions = 0;
    QElapsedTimer m_clock;
};

// The descriptions the run needs, in the temporary home: the shipped ones and
// the two-output model of the simulated cards.
// The simulated controllers' model with its outputs, in the per-user
// descriptions folder of the temporary home, as a user adds a maker's file.
static bool writeDescriptions(QTemporaryDir &)
{
    return ProgramStart::installTestDescriptions();
}

void TestScenarios::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QTemporaryDir &home = m_program.home();
    QVERIFY(home.isValid());
    ProgramStart::useHome(home);
    PropertySet::setMainProgram(true);
    QVERIFY(writeDescriptions(home));
    QVERIFY(writeMakerPackage(home.filePath(QStringLiteral("delivery/JM_J128_128x128.rcfgx")),
                              home.filePath(QStringLiteral("making"))));
    // A dialog that no action answers would hold the run forever: after a
    // few seconds it is noted and closed, and the step's checks fail.
    m_watchdog.setInterval(50);
    connect(&m_watchdog, &QTimer::timeout, this, [this] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal != m_modal) {
            m_modal = modal;
            m_modalSince.start();
            return;
        }
        // A progress the action itself waits for is no unanswered dialog.
        // The read of a silent controller's cards ends in its time-outs.
        if (!modal || m_modalSince.elapsed() < TestTime::bound(4000) || modal == m_awaited
            || ((m_model.otherSilent || m_sending) && qobject_cast<Dialog_Processing *>(modal)))
            return;
        QString text = QString::fromLatin1(modal->metaObject()->className());
        if (auto *box = qobject_cast<CustomMessageBox *>(modal))
            text += QStringLiteral(" \"") + box->text() + QLatin1Char('"');
        m_unexpected << text;
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        m_modal = nullptr;
    });
    m_watchdog.start();
    m_clock.start();
}

void TestScenarios::cleanupTestCase()
{
    stopProgram();
    if (m_clock.isValid() && m_actions > 0)
        qInfo("%lld actions in %.1f s: %.2f actions/s", m_actions, m_clock.elapsed() / 1000.0,
              m_actions * 1000.0 / qMax<qint64>(1, m_clock.elapsed()));
}

bool TestScenarios::freshProgram()
{
    // The DeviceServer and the simulators stay between runs; the program
    // starts again and the cards forget what they were sent.
    QElapsedTimer ending;
    ending.start();
    endProgram();
    if (qEnvironmentVariableIsSet("SCENARIO_TRACE"))
        qInfo("program ended in %lld ms", ending.elapsed());
    QTemporaryDir &home = m_program.home();
    // Each run starts with an empty recent list.
    QFile::remove(AppGuider::getSystemConfigSavePath() + QLatin1Char('/') + SYS_CONFIG_FILE_NAME);
    if (!ProgramStart::configureLanguage(SYS_LANG_ZH_CN))
        return false;
    m_folder = home.filePath(QStringLiteral("projects/run%1").arg(++m_runs));
    if (!QDir().mkpath(m_folder))
        return false;
    if (!m_cascade) {
        if (!startSimulatedController(&m_cascade, QStringLiteral("127.0.0.2"), 2, cardBlock())
            || !startSimulatedController(&m_single, QStringLiteral("127.0.0.3"), 1, cardBlock()))
            return false;
    } else {
        for (const auto &sim : {std::make_pair(m_cascade.get(), 2), std::make_pair(m_single.get(), 1)}) {
            SimEngine *engine = sim.first->engine();
            engine->clearMemory();
            for (int card = 0; card < sim.second; ++card) {
                for (int port = 0; port < 2; ++port) {
                    SimReceiverCard::load(engine, quint8(card), quint8(port), 0);
                    engine->setMemory(Receiver, quint8(card), quint8(port), 0, CardBlock, cardBlock());
                }
            }
        }
    }
    // A controller left silent answers again.
    m_single->engine()->setPersistentFault(SimFault{});
    // Every card reports readings of its own to the monitoring.
    for (const auto &sim : {std::make_pair(m_cascade.get(), 2), std::make_pair(m_single.get(), 1)}) {
        for (int card = 0; card < sim.second; ++card)
            for (int port = 0; port < 2; ++port)
                SimReceiverCard::loadHealthyStatus(sim.first->engine(), quint8(card), quint8(port), 0);
    }
    QElapsedTimer clock;
    clock.start();
    // The server is started here once, as the start page starts it, and
    // awaited until it listens; every start then finds it running, and the
    // program's fixed waits for it are the clock's, shortened as the other
    // whole-program tests do. A start page that starts the server itself
    // waits seconds for it in real time.
    if (!m_serverUp && !SingleInstance::isHeld(QStringLiteral("THISISVESSASERVER"))
        && !ServerLaunch::launchServer(QCoreApplication::applicationDirPath() + QStringLiteral("/DeviceServer")))
        return false;
    DeviceDataAdapter::setTimeScale(TestTime::programScale(0.05));
    useRealDeviceLink(&m_link);
    m_page = ProgramStart::startPage(&m_window);
    m_page->show();
    const qint64 built = clock.elapsed();
    if (!m_page->serverConnected())
        return false;
    if (!TestTime::waitUntil([this] { return m_page->equipListWidget()->getItems().size() == 2; }, 30000))
        return false;
    m_serverUp = true;
    if (qEnvironmentVariableIsSet("SCENARIO_TRACE"))
        qInfo("start page built in %lld ms, both controllers listed %lld ms later", built, clock.elapsed() - built);
    m_model = Model();
    m_known.clear();
    m_unexpected.clear();
    m_files = projectFiles();
    if (qEnvironmentVariableIsSet("SCENARIO_TRACE"))
        qInfo("start page with both controllers: %lld ms", clock.elapsed());
    return true;
}

// The program goes (hidden first, so that nothing is asked); the server
// stays for the next run.
void TestScenarios::endProgram()
{
    if (!m_page && !m_link)
        return;
    if (m_page && m_page->mainWindow())
        m_page->mainWindow()->widget()->hide();
    delete m_page;
    m_page = nullptr;
    m_window = nullptr;
    AppGuider::setHooks(StartPageHooks());
    DeviceLink::setInstance(nullptr);
    m_link.reset();
}

void TestScenarios::stopProgram()
{
    endProgram();
    endDeviceLink();
    SingleInstance::requestQuit(QStringLiteral("THISISVESSASERVER"), 10000);
    // The monitoring server a refresh started.
    SingleInstance::requestQuit(QStringLiteral("THISISMONITORSERVER"), 10000);
    MonitorPause::instance().setWriter(nullptr);
    DeviceDataAdapter::setTimeScale(1.0);
    m_serverUp = false;
    m_single.reset();
    m_cascade.reset();
}

ScreenScene *TestScenarios::currentScene() const
{
    auto *editor = dynamic_cast<ScreenEditorArea *>(m_window ? m_window->editorArea() : nullptr);
    SceneView *view = editor ? editor->currentView() : nullptr;
    return view ? view->scene() : nullptr;
}

// The receiving card of the cascade's first card, first output: every
// screen of the scenario starts there.
Colour TestScenarios::onCards() const
{
    const CardDecoder::ReceivingColour held = CardDecoder::receivingColour(m_cascade->engine(), 0, 0, 0);
    return {held.global, held.gammaTenths};
}

// The cards no screen of the scenario uses keep what they had; the second
// sending card's chain is the screen's own once it backs the first.
Colour TestScenarios::untouchedCards() const
{
    const QByteArray a = m_model.backupOnCards || m_model.cascadeUsed ? QByteArray(2, '\0')
                                               : m_cascade->engine()->memory(Receiver, 1, 0, 0, CardBlock, 2);
    const QByteArray b = m_model.secondUsed ? QByteArray(2, '\0')
                                            : m_single->engine()->memory(Receiver, 0, 0, 0, CardBlock, 2);
    return {int(quint8(a.at(1))) + int(quint8(b.at(1))), int(quint8(a.at(0))) + int(quint8(b.at(0)))};
}

static QString cabinetLine(const CabinetInfo *c)
{
    return QStringLiteral("  cabinet %1,%2 %3x%4 output %5 card %6")
        .arg(c->getPositionX())
        .arg(c->getPositionY())
        .arg(c->getWidth())
        .arg(c->getHeight())
        .arg(int(c->getUnPortID()))
        .arg(c->getUnConnectID());
}

QStringList TestScenarios::projectContent(bool asSaved) const
{
    QStringList lines;
    auto *editor = dynamic_cast<ScreenEditorArea *>(m_window ? m_window->editorArea() : nullptr);
    if (!editor)
        return lines;
    for (int tab = 0; tab < editor->screenCount(); ++tab) {
        SceneView *view = editor->viewAt(tab);
        if (!view || !view->scene())
            continue;
        lines << QStringLiteral("screen %1 \"%2\"").arg(tab).arg(editor->tabText(tab));
        QStringList cabinets;
        for (CabinetInfo *c : view->scene()->getAllCabinetsInCurrScreen())
            cabinets << cabinetLine(c);
        cabinets.sort();
        lines << cabinets;
    }
    if (auto *colour = m_window->findChild<ColourTab *>()) {
        if (ScreenColorParamConfig *config = colour->screenColorConfig()) {
            for (const ColorParamConfig *e : config->getColorParams()) {
                // A file keeps the values with their marks: a value equal
                // to a new entry's comes back set where it was set.
                auto value = [e](int v, ColorParamConfig::Value which, int) {
                    return e->isValueSet(which) ? QString::number(v) : QStringLiteral("unset");
                };
                QString name = e->getScreenName();
                for (int tab = 0; asSaved && tab < editor->screenCount(); ++tab) {
                    SceneView *view = editor->viewAt(tab);
                    if (view && view->scene() && view->scene()->getSceneUuid().toString() == e->getUuidText())
                        name = editor->tabText(tab);
                }
                lines << QStringLiteral("colour \"%1\" brightness %2 gamma %3 red %4 green %5 blue %6")
                             .arg(name,
                                  value(e->getGlobalBrightness(), ColorParamConfig::GlobalBrightnessValue,
                                        ColorParamConfig::DefaultGlobalBrightness),
                                  value(e->getGamma(), ColorParamConfig::GammaValue, ColorParamConfig::DefaultGamma),
                                  value(e->getRBrightness(), ColorParamConfig::RBrightnessValue, 254),
                                  value(e->getGBrightness(), ColorParamConfig::GBrightnessValue, 254),
                                  value(e->getBBrightness(), ColorParamConfig::BBrightnessValue, 254));
            }
        }
    }
    return lines;
}

QStringList TestScenarios::savedContent() const
{
    return projectContent(true);
}

QStringList TestScenarios::cardLayout(QString *error) const
{
    auto *devices = m_window->findChild<MainWindowDevices *>();
    DeviceBaseInfo *first = nullptr;
    for (DeviceBaseInfo *d : devices ? devices->currentDevices() : QList<DeviceBaseInfo *>()) {
        if (d && d->getCommPortName().startsWith(QLatin1String("127.0.0.2")) && d->getDeviceID() == 0)
            first = d;
    }
    if (!first) {
        *error = QStringLiteral("no first sending card");
        return {};
    }
    SoftSpaceScreenMap map;
    HWScreenDataAccessor reader(DeviceDataAdapter::getInstance()->linkProxy(), &map);
    QSignalSpy done(&reader, &HWAccessorResData::notifySendBkResult);
    reader.setReadSoftSpaceInfo(first->getDevModelID(), first->getCommPortName(), 1);
    reader.beginReadScreenDataFromSoftSpace();
    if (done.isEmpty() && !done.wait(TestTime::bound(20000))) {
        *error = QStringLiteral("no answer");
        return {};
    }
    QStringList lines;
    if (!done.first().at(1).toBool()) {
        *error = QStringLiteral("read failed");
    } else {
        QList<ScreenDataInEditZone *> zones;
        ScreenDataConvertor::getScreenDataInEditZone(&map, &zones);
        for (ScreenDataInEditZone *z : zones) {
            for (CabinetInfo *c : z->cabinets)
                lines << cabinetLine(c);
            qDeleteAll(z->cabinets);
            delete z;
        }
        lines.sort();
    }
    ScreenDataConvertor::deleteObject(&map);
    return lines;
}

ColorParamConfig *TestScenarios::currentEntry() const
{
    ScreenScene *scene = currentScene();
    auto *colour = m_window ? m_window->findChild<ColourTab *>() : nullptr;
    ScreenColorParamConfig *config = colour ? colour->screenColorConfig() : nullptr;
    if (!scene || !config)
        return nullptr;
    for (ColorParamConfig *e : config->getColorParams()) {
        if (e->getUuidText() == scene->getSceneUuid().toString())
            return e;
    }
    return nullptr;
}

// Every file below the projects folder with its last change.
QMap<QString, QDateTime> TestScenarios::projectFiles() const
{
    QMap<QString, QDateTime> files;
    QDirIterator it(m_program.home().filePath(QStringLiteral("projects")), QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        files.insert(it.filePath(), it.fileInfo().lastModified());
    }
    return files;
}

static Failure broken(const QString &check, const QString &expected, const QString &actual)
{
    Failure f;
    f.check = check;
    f.expected = expected;
    f.actual = actual;
    return f;
}

// Online the wizard starts in its normal mode and is switched to picking
// one type; offline it starts there, with the card model to choose.
Failure TestScenarios::doNewProject(bool online, int columns, int rows)
{
    ToolButtonCombine *start = online ? UserDriving::buttonWithText(m_page, say("新建在线设计", "New online design"))
                                      : UserDriving::buttonWithText(m_page, say("新建离线设计", "New offline design"));
    if (!start)
        return broken(online ? QStringLiteral("the start page offers a new online design")
                             : QStringLiteral("the start page offers a new offline design"),
                      QStringLiteral("a button"), QStringLiteral("none"));
    const QString name = QStringLiteral("P%1").arg(m_model.made + 1);
    const bool haveType = QFileInfo::exists(ManageCabinets::getInstance()->cabinetDir()
                                            + QStringLiteral("JM_J128_128x128.rcfgx"));
    const QString package = m_program.home().filePath(QStringLiteral("delivery/JM_J128_128x128.rcfgx"));
    bool filled = false;
    UserDriving::whenModal<CreateProjectForm>(this, [&](CreateProjectForm *form) {
        if (online == form->isSmartMode())
            filled = false;
        if (online)
            QTest::mouseClick(form->modeButton(), Qt::LeftButton);
        form->nameEdit()->setText(name);
        form->pathEdit()->setText(m_folder);
        // Offline, a four-output model whose description the user added.
        form->modelBox()->setCurrentText(online ? QStringLiteral("TR61") : QStringLiteral("QS13 X"));
        if (!haveType) {
            // The first project brings the type into the library from its package.
            UserDriving::whenModal<CabinetManageFrame>(this, [&](CabinetManageFrame *manager) {
                UserDriving::whenModal<CabinetEditFrame>(this, [&](CabinetEditFrame *editor) {
                    editor->setFileChooser([package](QWidget *) { return package; });
                    editor->makerEdit()->setText(QStringLiteral("JM"));
                    QTest::mouseClick(editor->browseButton(), Qt::LeftButton);
                    editor->nameEdit()->setText(TypeName);
                    editor->widthMmBox()->setValue(320);
                    editor->heightMmBox()->setValue(320);
                    editor->pitchBox()->setValue(2.5);
                    QTest::mouseClick(editor->getPushButton(), Qt::LeftButton);
                });
                QTest::mouseClick(manager->addButton(), Qt::LeftButton);
                QTest::mouseClick(manager->okButton(), Qt::LeftButton);
            });
            QTest::mouseClick(form->cabinetManageButton(), Qt::LeftButton);
        }
        CabinetSelectionFrame *selection = form->selectionFrame();
        selection->manufacturerBox()->setCurrentText(QStringLiteral("JM"));
        selection->typeBox()->setCurrentIndex(selection->typeBox()->findText(TypeName, Qt::MatchStartsWith));
        form->sizeFrame()->columnBox()->setValue(columns);
        form->sizeFrame()->rowBox()->setValue(rows);
        form->autoLineBox()->setChecked(true);
        QTest::mouseClick(form->lineButtons().at(0), Qt::LeftButton);
        filled = form->isSmartMode() && form->isOffline() != online;
        if (qEnvironmentVariableIsSet("SCENARIO_TRACE"))
            qInfo("wizard: type %s of %d, model %s, %dx%d", qPrintable(selection->typeBox()->currentText()),
                  selection->typeBox()->count(), qPrintable(form->modelBox()->currentText()),
                  form->sizeFrame()->columnBox()->value(), form->sizeFrame()->rowBox()->value());
        QTest::mouseClick(form->acceptButton(), Qt::LeftButton);
        if (qEnvironmentVariableIsSet("SCENARIO_TRACE"))
            qInfo("wizard gave model %d, pattern %d, %d types, library %d", form->getcreateParam().deviceModelId,
                  form->getcreateParam().lineConnectType, int(form->getcreateParam().cabinets.size()),
                  form->getcreateParam().cabinetFromLibrary);
        if (form->isVisible())
            form->reject();
    });
    QTest::mouseClick(start, Qt::LeftButton);
    if (!filled || !TestTime::waitUntil([this] { return m_window && m_window->isVisible(); }, 20000))
        return broken(QStringLiteral("the wizard makes the window"), QStringLiteral("the window shown"),
                      filled ? QStringLiteral("no window") : QStringLiteral("no wizard"));
    ++m_model.made;
    // Where the wizard places and wires the block is its own tests' matter;
    // from here on the scenario keeps the cabinets itself.
    m_model.cabs = sceneCabs();
    m_model.output = m_model.cabs.isEmpty() ? 0 : qMax(0, m_model.cabs.first().output);
    m_model.history.clear();
    m_model.future.clear();
    m_model.names = QStringList{QString()};
    m_model.emptyScreens = 0;
    m_model.deletedName.clear();
    m_model.rewired = false;
    m_model.inWindow = true;
    m_model.name = name;
    m_model.file = m_folder + QLatin1Char('/') + name + QStringLiteral(".srcx");
    m_model.madeNew = true;
    m_model.colourPending = false;
    m_model.opened = false;
    m_model.columns = columns;
    m_model.rows = rows;
    // A new entry: nothing set, the page shows what the cards hold.
    m_model.colour = Entry();
    m_model.typed = Typed();
    // The new project's entry wrote none of the card's colours yet.
    for (bool &fromEntry : m_model.rgbFromEntry)
        fromEntry = false;
    m_model.temperature = -1;
    m_model.typedOnNew = false;
    m_model.dialogBrightness = false;
    m_model.unsavedKnown = true;
    // The wizard's screens are in no file until the first save.
    m_model.unsaved = true;
    m_model.screenOnCards = false;
    m_model.online = online;
    m_model.blockAdded = false;
    m_model.second = false;
    m_model.secondColour = Entry();
    m_model.cascade = false;
    m_model.cascadeColour = Entry();
    newDevices(online ? QStringList() : programDevices(), false, online);
    return {};
}

void TestScenarios::leaveMonitoring()
{
    KVTabWidget *tabs = m_window->menuTabWidget();
    if (tabs->currentWidget() && tabs->currentWidget() == m_window->toolTabs()->monitorPage())
        tabs->setCurrentIndex(MainWindow::EditTab);
}

Failure TestScenarios::doColour(bool brightness, int value)
{
    leaveMonitoring();
    m_window->rightTabWidget()->setCurrentIndex(1);
    auto *colour = m_window->findChild<ColourTab *>();
    if (!colour)
        return broken(QStringLiteral("the window has a colour page"), QStringLiteral("one"), QStringLiteral("none"));
    ColorAdjustFrame *panel = colour->colourPanel();
    const Colour before = m_model.colour.value;
    if (brightness) {
        typeInto(panel->brightnessSpinBox(), QString::number(value));
        m_model.colour.value.brightness = value;
        m_model.colour.brightnessSet = true;
        m_model.typed.brightness = value;
        m_model.dialogBrightness = false;
    } else {
        typeInto(panel->gammaSpinBox(), QString::number(value / 10.0, 'f', 1));
        m_model.colour.value.gamma = value;
        m_model.colour.gammaSet = true;
        m_model.typed.gamma = value;
    }
    if (m_model.madeNew)
        m_model.typedOnNew = true;
    // The entry counts as edited only where a value changed.
    if (!(m_model.colour.value == before))
        m_model.unsaved = true;
    // Online, the screen's cards take the value at once.
    if (m_model.cardsKnown && m_model.online) {
        if (brightness)
            m_model.cards.brightness = value;
        else
            m_model.cards.gamma = value;
    }
    return {};
}

// Temperatures and the red, green and blue brightness the cards take for
// each (the daylight mixture at full brightness).
struct Temperature
{
    int kelvin;
    QByteArray mixture;
};
static const Temperature Temperatures[temperatureCount] = {
    {4000, QByteArray::fromHex("fed26e")},
    {5000, QByteArray::fromHex("feebab")},
    {7000, QByteArray::fromHex("e9ecfe")},
    {9500, QByteArray::fromHex("aeb9fe")},
};

QByteArray TestScenarios::mixtureOnCards() const
{
    const CardDecoder::ReceivingColour held = CardDecoder::receivingColour(m_cascade->engine(), 0, 0, 0);
    QByteArray mixture;
    mixture.append(char(held.red)).append(char(held.green)).append(char(held.blue));
    return mixture;
}

// The temperature typed into its box; the screen's cards take its mixture.
Failure TestScenarios::doColourTemperature(int which)
{
    leaveMonitoring();
    m_window->rightTabWidget()->setCurrentIndex(1);
    auto *colour = m_window->findChild<ColourTab *>();
    SpinBoxEx *box = colour ? colour->colourPanel()->colorTempSpinBox() : nullptr;
    if (!box || !box->isVisible() || !box->isEnabled())
        return broken(QStringLiteral("the colour page offers the colour temperature"), QStringLiteral("a box"),
                      !box ? QStringLiteral("none") : box->isVisible() ? QStringLiteral("disabled") : QStringLiteral("hidden"));
    const Temperature &t = Temperatures[qBound(0, which, temperatureCount - 1)];
    typeInto(box, QString::number(t.kelvin));
    (void)TestTime::waitUntil([&] { return mixtureOnCards() == t.mixture; }, CardWait);
    if (mixtureOnCards() != t.mixture)
        return broken(QStringLiteral("the screen's receiving card holds the temperature's mixture"),
                      QString::fromLatin1(t.mixture.toHex()) + QStringLiteral(" for %1 K").arg(t.kelvin),
                      QString::fromLatin1(mixtureOnCards().toHex()));
    m_model.mixture = t.mixture;
    for (bool &fromEntry : m_model.rgbFromEntry)
        fromEntry = false;
    // The temperature is the panel's own: the colour entry keeps nothing of
    // it, and the box shows what the card's mixture maps to in the table.
    m_model.temperature = t.kelvin;
    return {};
}

// The custom temperature's panel opened from its button, the other colours
// left alone ("同步" cleared), one colour's value typed; the screen's cards
// take it and its colour entry keeps it.
Failure TestScenarios::doRgb(int colour, int value)
{
    leaveMonitoring();
    m_window->rightTabWidget()->setCurrentIndex(1);
    auto *tab = m_window->findChild<ColourTab *>();
    CustomAdjustBrightness *panel = tab ? tab->brightnessPanel() : nullptr;
    if (!panel)
        return broken(QStringLiteral("the colour page has the red, green and blue panel"), QStringLiteral("one"),
                      QStringLiteral("none"));
    if (!panel->isVisible()) {
        ToolButtonCombine *open = tab->colourPanel()->customColorTempButton();
        if (!open->isVisible() || !open->isEnabled())
            return broken(QStringLiteral("the colour page offers the custom temperature"), QStringLiteral("a button"),
                          QStringLiteral("none"));
        QTest::mouseClick(open, Qt::LeftButton);
        if (!TestTime::waitUntil([panel] { return panel->isVisible(); }, 2000))
            return broken(QStringLiteral("the custom temperature's button shows the red, green and blue panel"),
                          QStringLiteral("shown"), QStringLiteral("hidden"));
    }
    if (panel->synchronousCheckBox()->isChecked())
        QTest::mouseClick(panel->synchronousCheckBox(), Qt::LeftButton,
                          Qt::NoModifier, QPoint(8, panel->synchronousCheckBox()->height() / 2));
    if (panel->synchronousCheckBox()->isChecked())
        return broken(QStringLiteral("the colours' \"同步\" clears"), QStringLiteral("cleared"), QStringLiteral("checked"));
    const int c = qBound(0, colour, 2);
    const int before = m_model.colour.rgb[c];
    typeInto(panel->spinBox(CustomAdjustBrightness::Colour(c)), QString::number(value));
    if (qEnvironmentVariableIsSet("SCENARIO_TRACE") && currentEntry())
        qInfo("typed %d: box %d, slider %d, entry %s", value, panel->spinBox(CustomAdjustBrightness::Colour(c))->value(),
              panel->slider(CustomAdjustBrightness::Colour(c))->value(), qPrintable(Entry::of(currentEntry()).toText()));
    // The user clicks elsewhere on the page: the box's edit ends for the
    // screen it was typed for.
    panel->setFocus();
    if (qEnvironmentVariableIsSet("SCENARIO_TRACE") && currentEntry())
        qInfo("then: box %d, entry %s", panel->spinBox(CustomAdjustBrightness::Colour(c))->value(),
              qPrintable(Entry::of(currentEntry()).toText()));
    m_model.colour.rgb[c] = value;
    m_model.colour.rgbSet[c] = true;
    if (before != value)
        m_model.unsaved = true;
    if (m_model.madeNew)
        m_model.typedOnNew = true;
    if (m_model.cardsKnown && m_model.online) {
        m_model.mixture[c] = char(value);
        m_model.rgbFromEntry[c] = true;
        m_model.temperature = -1;
    }
    return {};
}

Failure TestScenarios::doSend()
{
    auto *area = m_window->findChild<ScreenSendArea *>();
    if (!area)
        return broken(QStringLiteral("the window has a sending area"), QStringLiteral("one"), QStringLiteral("none"));
    QSignalSpy finished(area, &ScreenSendArea::signal_sendFinished);
    QStringList said;
    // An output whose cabinets span more than it carries makes the send ask
    // first; the user goes on.
    QString zones;
    const bool overloaded = outputOverloaded(m_model.cabs, &zones);
    const QString success = say("屏体信息发送成功!", "Screen information sent successfully!");
    QStringList buttons{say("确定", "OK")};
    if (overloaded)
        buttons.prepend(say("是", "Yes"));
    BoxAnswer answer(buttons, &said);
    // The edit page's send button, clicked as a user does.
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    KVToolButton *send = m_window->toolTabs()->editPage()->sendButton();
    if (!send->isVisible() || !send->isEnabled())
        return broken(QStringLiteral("the edit page offers the send"), QStringLiteral("a visible, enabled button"),
                      send->isVisible() ? QStringLiteral("disabled") : QStringLiteral("hidden"));
    // The send's progress stays up as long as the cards take on a busy
    // machine: the action waits for it.
    m_sending = true;
    QTest::mouseClick(send, Qt::LeftButton);
    const bool ended = TestTime::waitUntil([&] { return !finished.isEmpty() || answer.answered(); }, 60000);
    m_sending = false;
    if (!ended)
        return broken(QStringLiteral("the send ends"), QStringLiteral("a report"), QStringLiteral("nothing"));
    // The check below says what was shown instead.
    (void)TestTime::waitUntil([&] { return answer.answered(); }, 10000);
    // Anything else the send shows.
    QTest::qWait(0);
    const QString question = say("超出带载能力，是否继续？", "exceeds the load capacity. Continue?");
    const bool asked = !said.isEmpty() && said.first().endsWith(question);
    if (asked != overloaded)
        return broken(QStringLiteral("the send asks about an output's load exactly when it is beyond what the output carries"),
                      (overloaded ? QStringLiteral("the question;") : QStringLiteral("no question;")) + zones,
                      said.join(QStringLiteral(" | ")));
    if (said.mid(overloaded ? 1 : 0) != QStringList{success} || finished.size() != 1
        || !finished.first().first().toBool())
        return broken(QStringLiteral("the send reports success once"), success,
                      said.join(QStringLiteral(" | ")) + QStringLiteral(" (finished %1)").arg(finished.size()));
    m_model.screenOnCards = true;
    // The first send after an open writes the opened brightness and gamma
    // where someone set them; typed values reached the cards as they were
    // typed.
    m_model.chainWrote = false;
    if (m_model.colourPending && m_model.colour.brightnessSet) {
        m_model.chainWrote = m_model.cards.brightness != m_model.colour.value.brightness;
        m_model.cards.brightness = m_model.colour.value.brightness;
    }
    if (m_model.colourPending && m_model.colour.gammaSet)
        m_model.cards.gamma = m_model.colour.value.gamma;
    for (int c = 0; c < 3 && m_model.colourPending; ++c) {
        if (!m_model.colour.rgbSet[c])
            continue;
        m_model.mixture[c] = char(m_model.colour.rgb[c]);
        m_model.rgbFromEntry[c] = true;
        m_model.temperature = -1;
    }
    sentSecondScreen();
    sentCascadeScreen();
    m_model.colourPending = false;
    m_model.sentCabinets = m_model.cabs.size();
    // The first sending card stores the screen as it is laid out and wired.
    const QStringList wanted = cabTexts(m_model.cabs);
    m_model.sentCabs = m_model.cabs;
    m_model.sentRewired = m_model.rewired;
    heldAfterSend();
    QString error;
    QStringList stored = cardLayout(&error);
    // The cascade screen's cabinet on the second output is a screen of its own.
    if (m_model.cascade)
        stored.erase(std::remove_if(stored.begin(), stored.end(),
                                    [](const QString &line) { return line.contains(QLatin1String(" output 1 ")); }),
                     stored.end());
    if (qEnvironmentVariableIsSet("SCENARIO_TRACE"))
        qInfo("the sending card stores %d cabinets: %s", int(stored.size()), qPrintable(stored.join(QLatin1Char(';'))));
    if (stored != wanted)
        return broken(QStringLiteral("the sending card stores the screen's layout and card order"),
                      wanted.join(QStringLiteral(";")).simplified(),
                      error.isEmpty() ? stored.join(QStringLiteral(";")).simplified() : error);
    return checkSentLayout();
}

Failure TestScenarios::doSave(const Shown *shown)
{
    // A project without a file asks for one: a new name in this run's folder.
    std::unique_ptr<FileAnswer> choose;
    if (m_model.file.isEmpty()) {
        m_model.file = m_folder + QStringLiteral("/chosen%1.srcx").arg(++m_model.chosen);
        choose.reset(new FileAnswer(m_model.file));
    }
    if (!m_saving) {
        m_window->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
        QTest::mouseClick(m_window->toolTabs()->projectPage()->saveButton(), Qt::LeftButton);
    }
    m_saving = true;
    m_model.unsaved = false;
    SavedProject saved{m_model.file, m_model.columns, m_model.rows, m_model.colour,
                       shown ? shown->content : savedContent(), m_model.cabs, m_model.names, m_model.rewired,
                       m_model.online};
    saved.devices = m_model.devices;
    saved.relations = shown ? shown->relations : programRelations();
    saved.second = m_model.second;
    saved.secondColour = m_model.secondColour;
    saved.cascade = m_model.cascade;
    saved.cascadeColour = m_model.cascadeColour;
    saved.emptyScreens = m_model.emptyScreens;
    bool known = false;
    for (SavedProject &entry : m_model.saved) {
        if (entry.file == m_model.file) {
            entry = saved;
            known = true;
        }
    }
    if (!known)
        m_model.saved.append(saved);
    return {};
}

Failure TestScenarios::doClose(bool save)
{
    QStringList said;
    std::unique_ptr<BoxAnswer> answer;
    std::unique_ptr<FileAnswer> choose;
    if (m_model.unsaved && save && m_model.file.isEmpty()) {
        m_model.file = m_folder + QStringLiteral("/chosen%1.srcx").arg(++m_model.chosen);
        choose.reset(new FileAnswer(m_model.file));
    }
    if (m_model.unsaved)
        answer.reset(new BoxAnswer(save ? say("保存", "Save") : say("不保存", "Don't Save"), &said));
    // The close saves what the window shows now; once closed, it shows nothing.
    const Shown shown{savedContent(), programRelations()};
    m_window->close();
    if (!TestTime::waitUntil([this] { return m_page->isVisible() && !m_window->isVisible(); }, 20000))
        return broken(QStringLiteral("closing the window brings the start page back"), QStringLiteral("start page"),
                      QStringLiteral("window still shown; asked: ") + said.join(QStringLiteral(" | ")));
    if (m_model.unsaved && save) {
        m_saving = true; // the close saved it
        doSave(&shown);
    }
    m_model.inWindow = false;
    m_model.second = false;
    m_model.cascade = false;
    // The window's close ends what an open left to send.
    m_model.colourPending = false;
    return {};
}

Failure TestScenarios::doOpenRecent(int index)
{
    const SavedProject project = m_model.saved.value(index);
    CustomListWidgetItem *recent = nullptr;
    for (CustomListWidgetItem *item : m_page->findChildren<CustomListWidgetItem *>()) {
        if (QFileInfo(item->getProjectPath()).absoluteFilePath() == QFileInfo(project.file).absoluteFilePath())
            recent = item;
    }
    if (!recent)
        return broken(QStringLiteral("a saved project is in the recent list"), project.file, QStringLiteral("absent"));
    QStringList said;
    // Opened online, should it ask.
    BoxAnswer how(say("在线打开", "Open online"), &said);
    QTest::mouseClick(recent, Qt::LeftButton);
    if (!TestTime::waitUntil([this] { return m_window && m_window->isVisible(); }, 20000))
        return broken(QStringLiteral("a recent project opens"), project.file, QStringLiteral("no window"));
    if (m_model.otherSilent && project.online
        && !TestTime::waitUntil(
            [] {
                auto *progress = qobject_cast<Dialog_Processing *>(QApplication::activeModalWidget());
                return !progress && !DeviceDataAdapter::getInstance()->isReadingBack();
            },
            60000))
        return broken(QStringLiteral("the read of the cards ends when a controller does not answer"),
                      QStringLiteral("ended"), QStringLiteral("still reading"));
    m_model.inWindow = true;
    m_model.online = project.online;
    // A block added before the save comes back unwired beside the chain.
    m_model.blockAdded = std::any_of(project.cabs.cbegin(), project.cabs.cend(), [](const Cab &c) { return c.output < 0; })
                         && std::any_of(project.cabs.cbegin(), project.cabs.cend(), [](const Cab &c) { return c.output >= 0; });
    m_model.file = project.file;
    m_model.name = QFileInfo(project.file).completeBaseName();
    m_model.columns = project.columns;
    m_model.rows = project.rows;
    // The project comes back as it was saved.
    const QStringList content = projectContent();
    if (content != project.content) {
        QStringList lost, added;
        for (const QString &line : project.content)
            if (!content.contains(line))
                lost << line.trimmed();
        for (const QString &line : content)
            if (!project.content.contains(line))
                added << line.trimmed();
        Failure f = broken(QStringLiteral("an opened project is what was saved"),
                           QStringLiteral("also: ") + lost.join(QStringLiteral("; ")),
                           QStringLiteral("also: ") + added.join(QStringLiteral("; ")));
        f.step = m_step;
        if (!tolerate(f, Action{Kind::OpenRecent, index, 0}))
            return f;
    }
    // Online, a file without the pair takes the one the cards hold.
    const bool fromCards = project.online && m_model.backupOnCards && project.relations.isEmpty();
    if (!fromCards && programRelations() != project.relations) {
        Failure f = broken(QStringLiteral("an opened project holds the hot-backup relations saved"),
                           project.relations.join(QStringLiteral("; ")), programRelations().join(QStringLiteral("; ")));
        f.step = m_step;
        return f;
    }
    newDevices(project.devices, !project.relations.isEmpty(), project.online, true);
    m_model.cabs = project.cabs;
    m_model.names = project.names;
    m_model.emptyScreens = project.emptyScreens;
    m_model.deletedName.clear();
    m_model.rewired = project.rewired;
    m_model.history.clear();
    m_model.future.clear();
    // The file keeps the marks; the page shows what the cards hold.
    m_model.colour = project.colour.reopened();
    m_model.second = project.second;
    m_model.secondColour = project.secondColour.reopened();
    m_model.cascade = project.cascade;
    m_model.cascadeColour = project.cascadeColour.reopened();
    m_model.colourPending = true;
    m_model.opened = true;
    m_model.typed = Typed();
    // The new project's entry wrote none of the card's colours yet.
    for (bool &fromEntry : m_model.rgbFromEntry)
        fromEntry = false;
    m_model.temperature = -1;
    m_model.typedOnNew = false;
    m_model.dialogBrightness = false;
    m_model.madeNew = false;
    m_model.unsavedKnown = true;
    m_model.unsaved = false;
    // The cards hold this screen when it is the last one sent; the
    // scenario's screens all start on the same card, so treat it as held
    // only after a send.
    m_model.screenOnCards = false;
    return {};
}

// Save as: the project goes on under the new file, the old one stays as it was.
Failure TestScenarios::doSaveAs()
{
    const QString file = m_folder + QStringLiteral("/chosen%1.srcx").arg(++m_model.chosen);
    FileAnswer choose(file);
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    QTest::mouseClick(m_window->toolTabs()->projectPage()->saveAsButton(), Qt::LeftButton);
    if (!choose.asked())
        return broken(QStringLiteral("save as asks for a file"), QStringLiteral("a file dialog"),
                      QStringLiteral("none"));
    m_model.file = file;
    m_model.name = QFileInfo(file).completeBaseName();
    m_saving = true;
    return doSave();
}

// The screens the cards hold, from the start page's list: the screen last
// sent, as a project of its own without a file.
Failure TestScenarios::doOpenCards()
{
    // The devices list's refresh reads the cards again, their screens too.
    QTest::mouseClick(m_page->equipListWidget()->titleWidget()->refreshButton(), Qt::LeftButton);
    EquipListWidget *screens = m_page->screenListWidget();
    if (!TestTime::waitUntil(
            [this, screens] {
                return m_page->equipListWidget()->getItems().size() == 2 && !screens->getItems().isEmpty();
            },
            20000))
        return broken(QStringLiteral("the start page lists the screens the cards hold"), QStringLiteral("one"),
                      QStringLiteral("none"));
    QTest::mouseDClick(screens->getItems().first(), Qt::LeftButton);
    if (!TestTime::waitUntil([this] { return m_window && m_window->isVisible(); }, 20000))
        return broken(QStringLiteral("the cards' screens open"), QStringLiteral("the window"),
                      QStringLiteral("no window"));
    const int cabinets = m_model.sentCabinets;
    if (!TestTime::waitUntil([this, cabinets] { return currentScene() && currentScene()->cabinets().size() == cabinets; },
                         10000))
        return broken(QStringLiteral("the cards' screen has the cabinets sent"), QString::number(cabinets),
                      QString::number(currentScene() ? currentScene()->cabinets().size() : -1));
    m_model.inWindow = true;
    m_model.online = true;
    m_model.blockAdded = false;
    m_model.file.clear();
    m_model.name.clear();
    m_model.columns = cabinets;
    m_model.rows = 1;
    m_model.cabs = m_model.sentCabs;
    m_model.rewired = m_model.sentRewired;
    newDevices(QStringList(), false, true);
    m_model.names = QStringList{QString()};
    m_model.emptyScreens = 0;
    m_model.deletedName.clear();
    m_model.history.clear();
    m_model.future.clear();
    m_model.colour = Entry();
    m_model.second = false;
    m_model.secondColour = Entry();
    m_model.cascade = false;
    m_model.cascadeColour = Entry();
    m_model.typed = Typed();
    // The new project's entry wrote none of the card's colours yet.
    for (bool &fromEntry : m_model.rgbFromEntry)
        fromEntry = false;
    m_model.temperature = -1;
    m_model.typedOnNew = false;
    m_model.dialogBrightness = false;
    // The cards' screens make a new project.
    m_model.madeNew = true;
    m_model.colourPending = false;
    m_model.opened = false;
    m_model.unsavedKnown = false;
    m_model.screenOnCards = true;
    return {};
}

// The monitoring tab's real-time page: its first refresh is the hint's
// click (the monitoring server starts), later ones its refresh button.
Failure TestScenarios::doMonitorRefresh()
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::MonitorTab);
    QTest::mouseClick(m_window->toolTabs()->monitorPage()->getRealTimeMonitorToolBtn(), Qt::LeftButton);
    auto *page = m_window->findChild<RealTimeMonitor *>();
    if (!page)
        return broken(QStringLiteral("the monitoring tab has a real-time page"), QStringLiteral("one"),
                      QStringLiteral("none"));
    if (page->isFirstRefreshPending()) {
        if (!page->hintLabel() || !page->hintLabel()->isVisible())
            return broken(QStringLiteral("the real-time page shows its hint before the first refresh"),
                          QStringLiteral("a hint"), QStringLiteral("none"));
        QTest::mouseClick(page->hintLabel(), Qt::LeftButton);
    } else {
        QPushButton *refresh = page->devicePanel()->refreshButton();
        if (!refresh->isVisible() || !refresh->isEnabled())
            return broken(QStringLiteral("the real-time page offers its refresh"), QStringLiteral("a button"),
                          QStringLiteral("none"));
        QTest::mouseClick(refresh, Qt::LeftButton);
    }
    // The page's progress ends with the refresh.
    m_awaited = page->progressDialog();
    QElapsedTimer waited;
    waited.start();
    const bool ended = TestTime::waitUntil([page] { return !page->progressDialog()->isVisible(); }, 30000);
    m_awaited = nullptr;
    if (qEnvironmentVariableIsSet("SCENARIO_TRACE"))
        qInfo("monitoring progress shown %lld ms", waited.elapsed());
    if (!ended)
        return broken(QStringLiteral("the monitoring refresh ends"), QStringLiteral("its progress hidden"),
                      QStringLiteral("still shown"));
    return checkMonitoring();
}

Failure TestScenarios::doVersions()
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::MonitorTab);
    KVToolButton *button = m_window->toolTabs()->monitorPage()->getVersionInfoToolBtn();
    if (!button->isEnabled()) {
        // The tool tab enables its service buttons once the monitoring
        // service has started; until then a user cannot click it.
        auto *realTime = m_window->findChild<RealTimeMonitor *>();
        if (realTime && !realTime->isFirstRefreshPending())
            return broken(QStringLiteral("the Versions button is enabled once the monitoring service ran"),
                          QStringLiteral("enabled"), QStringLiteral("disabled"));
        leaveMonitoring();
        return {};
    }
    QTest::mouseClick(button, Qt::LeftButton);
    auto *page = m_window->findChild<VersionInfo *>();
    if (!page || !page->isVisible())
        return broken(QStringLiteral("the monitoring tab shows its Versions page"), QStringLiteral("shown"),
                      page ? QStringLiteral("hidden") : QStringLiteral("none"));
    QTest::mouseClick(page->refreshAllButton(), Qt::LeftButton);
    m_awaited = page->progressDialog();
    const bool ended = TestTime::waitUntil([page] { return !page->progressDialog()->isVisible(); }, 30000);
    m_awaited = nullptr;
    if (!ended)
        return broken(QStringLiteral("the Versions refresh ends"), QStringLiteral("its progress hidden"),
                      QStringLiteral("still shown"));
    leaveMonitoring();
    return {};
}

// Each page laid out again at another size, as a user's window does: a page
// that keeps records its store forgot walks them here.
Failure TestScenarios::doMonitorPages()
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::MonitorTab);
    auto *tools = m_window->toolTabs()->monitorPage();
    for (KVToolButton *button : {tools->getRealTimeMonitorToolBtn(), tools->getVersionInfoToolBtn(),
                                 tools->getErrorRateTestToolBtn(), tools->getMonitorConfigureToolBtn()}) {
        QTest::mouseClick(button, Qt::LeftButton);
        m_window->resize(1400, 900);
        QTest::qWait(0);
        m_window->resize(1600, 1000);
        QTest::qWait(0);
    }
    leaveMonitoring();
    return {};
}

// The cards each screen of the send lies on take its cabinets in place of
// what they held.
void TestScenarios::heldAfterSend()
{
    const QString cascade = QStringLiteral("127.0.0.2:5200/");
    QVector<Model::Held> sent;
    const int first = ++m_model.heldScreens;
    m_model.lastSent = {first};
    for (const Cab &c : m_model.cabs) {
        if (c.output >= 0)
            sent << Model::Held{first, cascade + QLatin1Char('0'), c.output, c.card, QPoint(c.x, c.y)};
    }
    if (m_model.second) {
        const int second = ++m_model.heldScreens;
        m_model.lastSent << second;
        sent << Model::Held{second, QStringLiteral("127.0.0.3:5200/0"), 0, 0, QPoint(200, 200)};
    }
    if (m_model.cascade) {
        const int spread = ++m_model.heldScreens;
        m_model.lastSent << spread;
        sent << Model::Held{spread, cascade + QLatin1Char('0'), 1, 0, QPoint(200, 200)}
             << Model::Held{spread, cascade + QLatin1Char('1'), 0, 0, QPoint(328, 200)};
    }
    QSet<QString> written;
    for (const Model::Held &h : sent)
        written.insert(h.card);
    m_model.held.erase(std::remove_if(m_model.held.begin(), m_model.held.end(),
                                      [&written](const Model::Held &h) { return written.contains(h.card); }),
                       m_model.held.end());
    m_model.held << sent;
}

// "controller/card/output/chain (x, y)" of every cabinet a real-time view
// draws, its place taken against the view's top left cabinet, sorted.
static QStringList drawnScreen(ScreenMonitorWidget *screen)
{
    QStringList drawn;
    const QList<CabinetBaseItem *> items = screen ? screen->cabinetItems() : QList<CabinetBaseItem *>();
    QPointF origin(1e9, 1e9);
    for (CabinetBaseItem *item : items)
        origin = QPointF(std::min(origin.x(), item->pos().x()), std::min(origin.y(), item->pos().y()));
    for (CabinetBaseItem *item : items) {
        const CabinetInScreenModelData *c = item->getCabinetInfo();
        if (!c)
            continue;
        const QPointF at = item->pos() - origin;
        drawn << QStringLiteral("%1/%2/%3/%4 (%5, %6)")
                     .arg(c->getStrComName())
                     .arg(int(c->getDeviceID()))
                     .arg(int(c->getNetPortID()))
                     .arg(int(c->getConnnectID()))
                     .arg(at.x())
                     .arg(at.y());
    }
    drawn.sort();
    return drawn;
}

// After a refresh, every screen the real-time page draws is one the cards
// hold, every cabinet in its place in the screen; the screens of the last
// send are all drawn while their project is open. What the cards hold is
// read back by the card decoder: on each card, the places of a screen's
// cabinets against each other are those sent.
Failure TestScenarios::checkMonitoring()
{
    QMap<int, QVector<Model::Held>> screens;
    for (const Model::Held &h : m_model.held)
        screens[h.screen] << h;
    QMap<int, QStringList> wanted;
    for (auto it = screens.cbegin(); it != screens.cend(); ++it) {
        QPoint origin(INT_MAX, INT_MAX);
        for (const Model::Held &h : it.value())
            origin = QPoint(std::min(origin.x(), h.at.x()), std::min(origin.y(), h.at.y()));
        QStringList lines;
        for (const Model::Held &h : it.value())
            lines << QStringLiteral("%1/%2/%3 (%4, %5)").arg(h.card).arg(h.output).arg(h.chain)
                         .arg(h.at.x() - origin.x()).arg(h.at.y() - origin.y());
        lines.sort();
        wanted.insert(it.key(), lines);
        // Per card, the decoded places against the card's top left cabinet
        // of the screen are those the model sent.
        QMap<QString, QVector<QPair<QPoint, QPoint>>> byCard; // sent, decoded
        for (const Model::Held &h : it.value()) {
            SimEngine *engine = h.card.startsWith(QLatin1String("127.0.0.3")) ? m_single->engine() : m_cascade->engine();
            const quint8 card = quint8(h.card.section(QLatin1Char('/'), 1, 1).toInt());
            const CardDecoder::SenderLayout layout = CardDecoder::senderLayout(engine, card, 2);
            const bool known = h.output < layout.outputs.size() && h.chain < layout.outputs.at(h.output).cards.size();
            byCard[h.card] << qMakePair(h.at, known ? layout.outputs.at(h.output).screenPosition(h.chain) : QPoint(-1, -1));
        }
        for (auto card = byCard.cbegin(); card != byCard.cend(); ++card) {
            QPoint sentMin(INT_MAX, INT_MAX), heldMin(INT_MAX, INT_MAX);
            for (const auto &p : card.value()) {
                sentMin = QPoint(std::min(sentMin.x(), p.first.x()), std::min(sentMin.y(), p.first.y()));
                heldMin = QPoint(std::min(heldMin.x(), p.second.x()), std::min(heldMin.y(), p.second.y()));
            }
            QStringList sent, held;
            for (const auto &p : card.value()) {
                sent << QStringLiteral("%1,%2").arg(p.first.x() - sentMin.x()).arg(p.first.y() - sentMin.y());
                held << QStringLiteral("%1,%2").arg(p.second.x() - heldMin.x()).arg(p.second.y() - heldMin.y());
            }
            if (sent != held)
                return broken(QStringLiteral("the sending cards hold each screen's cabinets in their places"),
                              card.key() + QLatin1Char(' ') + sent.join(QLatin1Char(' ')),
                              held.join(QLatin1Char(' ')));
        }
    }
    auto *page = m_window->findChild<RealTimeMonitor *>();
    QList<QStringList> drawn;
    for (ScreenMonitorWidget *screen : page ? page->screenViews() : QList<ScreenMonitorWidget *>())
        drawn << drawnScreen(screen);
    auto text = [](const QList<QStringList> &screens) {
        QStringList parts;
        for (const QStringList &s : screens)
            parts << QLatin1Char('[') + s.join(QStringLiteral("; ")) + QLatin1Char(']');
        return parts.join(QLatin1Char(' '));
    };
    if (qEnvironmentVariableIsSet("SCENARIO_TRACE"))
        qInfo("real-time page: %s; the cards: %s", qPrintable(text(drawn)), qPrintable(text(wanted.values())));
    for (const QStringList &screen : drawn) {
        if (!wanted.values().contains(screen))
            return broken(QStringLiteral("the real-time page draws every cabinet of a screen the cards hold in its place"),
                          text(wanted.values()), text({screen}));
    }
    for (int sent : m_model.screenOnCards ? m_model.lastSent : QVector<int>()) {
        if (wanted.contains(sent) && !drawn.contains(wanted.value(sent)))
            return broken(QStringLiteral("the real-time page draws every screen of the project sent"),
                          text({wanted.value(sent)}), text(drawn));
    }
    // Every cabinet drawn, on either controller and on every card of the
    // cascade: online where its card answers, with the temperature and the
    // voltage the card's status block gives (a sign bit and half degrees;
    // tenths of a volt in bits 0 to 6).
    for (ScreenMonitorWidget *screen : page ? page->screenViews() : QList<ScreenMonitorWidget *>()) {
        for (CabinetBaseItem *item : screen->cabinetItems()) {
            const CabinetInScreenModelData *c = item->getCabinetInfo();
            if (!c)
                continue;
            SimEngine *engine = c->getStrComName().startsWith(QLatin1String("127.0.0.3")) ? m_single->engine()
                                                                                          : m_cascade->engine();
            const quint8 card = quint8(c->getDeviceID());
            const quint8 port = quint8(c->getNetPortID());
            const quint16 chain = quint16(c->getConnnectID());
            const QString where = QStringLiteral("%1/%2/%3/%4").arg(c->getStrComName()).arg(card).arg(port).arg(chain);
            const bool answers = engine->hasReceiverCard(card, port, chain);
            QString wantedState = answers ? QStringLiteral("online") : QStringLiteral("offline");
            if (answers) {
                const QByteArray status = engine->memory(Receiver, card, port, chain, SimReceiverCard::StatusArea, 82);
                float degrees = float(quint8(status.at(1))) * 0.5f;
                if (quint8(status.at(0)) & 1)
                    degrees = -degrees;
                const float volts = float(quint8(status.at(3)) & 0x7F) * 0.1f;
                wantedState += QStringLiteral(", %1 °C, %2 V").arg(double(degrees)).arg(double(volts), 0, 'g', 6);
            }
            QString shownState = c->getIsOnline() ? QStringLiteral("online") : QStringLiteral("offline");
            const MonitorStoreDataSet *data = c->getMonitorDataModel();
            const MonitorDataModel *readings = data ? data->scannerMonitorData() : nullptr;
            if (c->getIsOnline() && readings && readings->getTemperatureModelData() && readings->getVoltageModelData())
                shownState += QStringLiteral(", %1 °C, %2 V")
                                  .arg(double(float(readings->getTemperatureModelData()->getDTempearature())))
                                  .arg(double(float(readings->getVoltageModelData()->getDVoltage())), 0, 'g', 6);
            if (qEnvironmentVariableIsSet("SCENARIO_TRACE"))
                qInfo("%s: shown %s, on the card %s", qPrintable(where), qPrintable(shownState), qPrintable(wantedState));
            if (shownState != wantedState)
                return broken(QStringLiteral("the real-time page shows each cabinet's state and readings as its card gives them"),
                              where + QLatin1Char(' ') + wantedState, shownState);
        }
    }
    return {};
}

// The seam window from the device tab: the first seam chosen, two values
// typed one after the other with real-time sending on; each replaces the
// one before on the receiving card of the cabinet the seam lies on.
// Closed without fixing.
Failure TestScenarios::doSeam(int first, int second)
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    KVToolButton *open = m_window->toolTabs()->devicePage()->apertureButton();
    if (!open->isVisible() || !open->isEnabled())
        return broken(QStringLiteral("the device tab offers the seam adjustment"), QStringLiteral("a button"),
                      QStringLiteral("none"));
    QTest::mouseClick(open, Qt::LeftButton);
    SeamAdjustMainWidget *window = nullptr;
    if (!TestTime::waitUntil(
            [&window] {
                window = qobject_cast<SeamAdjustMainWidget *>(QApplication::activeModalWidget());
                return window != nullptr;
            },
            5000))
        return broken(QStringLiteral("the seam window opens"), QStringLiteral("shown"), QStringLiteral("not shown"));
    m_awaited = window;
    struct Release
    {
        QPointer<QWidget> *awaited;
        ~Release() { *awaited = nullptr; }
    } release{&m_awaited};
    SeamDataControl *control = window->currentControl();
    const auto settled = [window, control] { return window->slider()->isEnabled() && !control->isBusy(); };
    if (!control || !TestTime::waitUntil([control] { return control->gammaTablesRead() && !control->isBusy(); }, 20000))
        return broken(QStringLiteral("the seam window reads the cards"), QStringLiteral("read"),
                      QStringLiteral("not read"));
    if (!window->realTimeBox()->isChecked())
        QTest::mouseClick(window->realTimeBox(), Qt::LeftButton);
    // The first seam line of the screen's view, clicked.
    SeamRectZoneViewWidget *zones = window->currentView();
    SeamRectZoneLineItem *line = nullptr;
    for (QGraphicsItem *item : zones->scene()->items(Qt::AscendingOrder)) {
        auto *candidate = dynamic_cast<SeamRectZoneLineItem *>(item);
        if (candidate && candidate->isVisible() && candidate->isCanSelected()) {
            line = candidate;
            break;
        }
    }
    if (!line)
        return broken(QStringLiteral("the seam window shows the screen's seams"), QStringLiteral("a seam line"),
                      QStringLiteral("none"));
    QGraphicsView *view = zones->view();
    view->ensureVisible(line);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->mapFromScene(line->sceneBoundingRect().center()));
    if (!window->isCurModelSelectLine())
        return broken(QStringLiteral("a click on a seam chooses it"), QStringLiteral("chosen"),
                      QStringLiteral("not chosen"));
    // The seam clicked lies on a cabinet of the screen last sent; its
    // receiving card, by the wiring the user made, takes the gain.
    const QPointF at = line->sceneBoundingRect().center();
    QString onCabinet;
    bool cardThere = false;
    for (const Cab &c : qAsConst(m_model.sentCabs)) {
        if (c.output >= 0 && at.x() >= c.x && at.x() < c.x + 128 && at.y() >= c.y && at.y() < c.y + 128) {
            onCabinet = QStringLiteral("%1/%2 ").arg(c.output).arg(c.card);
            cardThere = c.card < ReceiversPerOutput;
        }
    }
    const bool refused = !onCabinet.isEmpty() && !cardThere;
    // A send the cards refuse is told once in a box while the same cabinets
    // fail, which the user closes.
    bool refusalTold = false;
    for (int value : {first, second}) {
        SeamSpinBox *box = window->spinBox();
        if (!TestTime::waitUntil([box] { return box->isEnabled(); }, 5000))
            return broken(QStringLiteral("the seam value can be typed once seams are chosen"),
                          QStringLiteral("enabled"), QStringLiteral("disabled"));
        // Typing the value the box already shows sends nothing, as for a user.
        const bool same = box->showValue() && qRound(box->value() * 100) == value;
        QStringList refusal;
        std::unique_ptr<BoxAnswer> closeRefusal;
        if (refused && !same && !refusalTold)
            closeRefusal.reset(new BoxAnswer(QCoreApplication::translate("SeamAdjustMainWidget", "关闭"), &refusal));
        typeInto(box, QString::number(value / 100.0, 'f', 2));
        if (!TestTime::waitUntil(settled, 20000))
            return broken(QStringLiteral("a seam value is sent in real time"), QStringLiteral("sent"),
                          QStringLiteral("still busy"));
        // The gain word is the factor in 2048ths, its fraction cut.
        const int wanted = CardDecoder::seamWord(float(value / 100.0));
        auto onCard = [this] {
            QMap<QString, SeamGains> all;
            for (quint8 port = 0; port < 2; ++port) {
                for (int card = 0; card < ReceiversPerOutput; ++card) {
                    const QMap<QString, SeamGains> gains = m_cascade->engine()->seamGains(0, port, quint16(card));
                    for (auto it = gains.cbegin(); it != gains.cend(); ++it)
                        all.insert(QStringLiteral("%1/%2 ").arg(port).arg(card) + it.key(), it.value());
                }
            }
            return all;
        };
        if (same) {
            QTest::qWait(0);
            if (onCard() != m_model.seamGains)
                return broken(QStringLiteral("a seam value the box already shows changes no card"),
                              QStringLiteral("the gains as before"), QStringLiteral("changed"));
            continue;
        }
        // Every area this value changed holds it, not a product of the values
        // before it; the areas earlier seams reached keep theirs. A card the
        // controller lacks refuses: nothing changes, and the output window
        // says that sending failed.
        SeamDataWidget *out = window->currentPreviewer() ? window->currentPreviewer()->getSeamDataWidget() : nullptr;
        const QString sendFailed = QCoreApplication::translate("SeamAdjustMainWidget", "提示：发送失败。");
        auto told = [out, &sendFailed] { return out && out->tipTextLabel()->text() == sendFailed; };
        auto allWanted = [&] {
            const QMap<QString, SeamGains> gains = onCard();
            if (refused)
                return gains == m_model.seamGains && told() && (refusalTold || !refusal.isEmpty());
            bool there = false;
            for (auto it = gains.cbegin(); it != gains.cend(); ++it) {
                const bool now = it.value() == SeamGains::all(quint16(wanted));
                const auto before = m_model.seamGains.constFind(it.key());
                if (!now && (before == m_model.seamGains.cend() || before.value() != it.value()))
                    return false;
                there = there || (now && !onCabinet.isEmpty() && it.key().startsWith(onCabinet));
            }
            for (auto it = m_model.seamGains.cbegin(); it != m_model.seamGains.cend(); ++it) {
                if (!gains.contains(it.key()))
                    return false;
            }
            return there && !told();
        };
        (void)TestTime::waitUntil(allWanted, CardWait);
        if (!allWanted()) {
            QStringList seen;
            const QMap<QString, SeamGains> gains = onCard();
            for (auto it = gains.cbegin(); it != gains.cend(); ++it)
                seen << it.key() + QLatin1Char('=') + it.value().text();
            if (told())
                seen << sendFailed;
            if (refused && !refusalTold && refusal.isEmpty())
                seen << QStringLiteral("no box naming the cabinets without a card");
            window->hide();
            window->deleteLater();
            QStringList kept;
            for (auto it = m_model.seamGains.cbegin(); it != m_model.seamGains.cend(); ++it)
                kept << it.key() + QLatin1Char('=') + it.value().text();
            const QString before = kept.isEmpty() ? QStringLiteral("none") : kept.join(QLatin1Char(' '));
            QString expected;
            if (onCabinet.isEmpty())
                expected = QStringLiteral("a cabinet sent under the seam at %1,%2").arg(at.x()).arg(at.y());
            else if (!cardThere)
                expected = QStringLiteral("output/card %1 refuses: %2 kept, %3 and a box naming the cabinets")
                               .arg(onCabinet.trimmed(), before, sendFailed);
            else
                expected = QStringLiteral("%1 on output/card %2, other areas as before: %3")
                               .arg(int(wanted)).arg(onCabinet.trimmed(), before);
            return broken(QStringLiteral("the seam gains on the card are the value last typed"), expected,
                          seen.isEmpty() ? QStringLiteral("none") : seen.join(QLatin1Char(' ')));
        }
        m_model.seamGains = onCard();
        refusalTold = refusalTold || !refusal.isEmpty();
    }
    // Closed without fixing the values, as the question offers.
    QStringList said;
    BoxAnswer answer(QCoreApplication::translate("SeamAdjustMainWidget", "关闭不固化"), &said);
    QPointer<SeamAdjustMainWidget> guard(window);
    window->close();
    if (!TestTime::waitUntil([guard] { return !guard || !guard->isVisible(); }, 20000))
        return broken(QStringLiteral("the seam window closes"), QStringLiteral("closed"),
                      QStringLiteral("open; asked: ") + said.join(QStringLiteral(" | ")));
    return {};
}

// The device tab's brightness dialog: the value typed, the dialog closed by
// its close button. It adjusts the current screen as the colour page does.
Failure TestScenarios::doDeviceBrightness(int value)
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    DeviceToolWidget *page = m_window->toolTabs()->devicePage();
    KVToolButton *open = page->brightnessButton();
    if (!open->isVisible() || !open->isEnabled())
        return broken(QStringLiteral("the device tab offers the brightness dialog"), QStringLiteral("a button"),
                      QStringLiteral("none"));
    // The user waits for the screen's cabinets to show online (an open
    // marks them so once the cards answer).
    const auto cabinetOnline = [this] {
        ScreenScene *scene = currentScene();
        const QList<CabinetInfo *> cabinets = scene ? scene->getAllCabinetsInCurrScreen() : QList<CabinetInfo *>();
        return std::any_of(cabinets.cbegin(), cabinets.cend(), [](const CabinetInfo *c) { return c->isOnline(); });
    };
    const bool online = TestTime::waitUntil(cabinetOnline, 3000);
    QTest::mouseClick(open, Qt::LeftButton);
    ScreenBrightnessAdjustDialog *dialog = page->brightnessDialog();
    if (!TestTime::waitUntil([dialog] { return dialog->isVisible(); }, 5000))
        return broken(QStringLiteral("the brightness dialog opens"), QStringLiteral("shown"), QStringLiteral("hidden"));
    const int before = m_model.colour.value.brightness;
    // It opens with what the current screen's cards hold.
    if (m_model.cardsKnown && online) {
        const int held = onCards().brightness;
        (void)TestTime::waitUntil([&] { return dialog->spinBox()->value() == held; }, PageWait);
        if (dialog->spinBox()->value() != held) {
            const int shown = dialog->spinBox()->value();
            QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
            return broken(QStringLiteral("the brightness dialog opens with the brightness the screen's cards hold"),
                          QString::number(held), QString::number(shown));
        }
    }
    // Typing the value the box already shows changes nothing, as for a user.
    const bool same = dialog->spinBox()->value() == value;
    typeInto(dialog->spinBox(), QString::number(value));
    QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
    if (!TestTime::waitUntil([dialog] { return !dialog->isVisible(); }, 5000))
        return broken(QStringLiteral("the brightness dialog closes"), QStringLiteral("hidden"), QStringLiteral("shown"));
    if (same)
        return {};
    m_model.colour.value.brightness = value;
    m_model.colour.brightnessSet = true;
    m_model.typed.brightness = value;
    m_model.dialogBrightness = true;
    m_model.dialogWrote = true;
    if (m_model.madeNew)
        m_model.typedOnNew = true;
    if (value != before)
        m_model.unsaved = true;
    if (m_model.cardsKnown)
        m_model.cards.brightness = value;
    // The dialog writes the cards of every screen, and each screen keeps it.
    if (m_model.second) {
        m_model.secondColour.value.brightness = value;
        m_model.secondColour.brightnessSet = true;
        m_model.secondCards.brightness = value;
        m_model.secondUsed = true;
    }
    if (m_model.cascade) {
        m_model.cascadeColour.value.brightness = value;
        m_model.cascadeColour.brightnessSet = true;
        for (Colour &cards : m_model.cascadeCards)
            cards.brightness = value;
        m_model.cascadeUsed = true;
        m_model.backupCopies = false;
    }
    return {};
}

// ---- editing and wiring on the first screen's canvas ----

QVector<Cab> TestScenarios::sceneCabs() const
{
    QVector<Cab> cabs;
    auto *editor = dynamic_cast<ScreenEditorArea *>(m_window ? m_window->editorArea() : nullptr);
    SceneView *view = editor && editor->screenCount() > 0 ? editor->viewAt(0) : nullptr;
    if (!view || !view->scene())
        return cabs;
    for (CabinetInfo *c : view->scene()->getAllCabinetsInCurrScreen()) {
        Cab cab;
        cab.x = int(c->getPositionX());
        cab.y = int(c->getPositionY());
        if (c->isConnected()) {
            cab.output = int(c->getUnPortID());
            cab.card = int(c->getUnConnectID());
            if (const DeviceBaseInfo *d = c->getDeviceInfo())
                cab.device = QStringLiteral("%1/%2").arg(d->getCommPortName()).arg(int(d->getDeviceID()));
        }
        cabs << cab;
    }
    return cabs;
}

static bool clickBeside(SceneView *view);

void TestScenarios::edited()
{
    m_model.history << m_model.cabs;
    m_model.future.clear();
    m_model.unsaved = true;
}

void TestScenarios::selectAll()
{
    // A click on the canvas first: with the focus in a value box, Ctrl+A
    // selects the box's text.
    auto *editor = dynamic_cast<ScreenEditorArea *>(m_window->editorArea());
    if (SceneView *view = editor ? editor->viewAt(0) : nullptr)
        clickBeside(view);
    QApplication::setActiveWindow(m_window);
    QTest::keyClick(m_window, Qt::Key_A, Qt::ControlModifier);
}

// The pointer presses on `from`, moves in steps and lets go on `to`
// (scene coordinates of the first screen's canvas).
static void dragOn(SceneView *view, const QPointF &from, const QPointF &to)
{
    QGraphicsView *graphics = view->view();
    QWidget *viewport = graphics->viewport();
    auto move = [viewport](const QPoint &pos, Qt::MouseButtons held) {
        QMouseEvent event(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    const QPoint start = graphics->mapFromScene(from);
    move(start - QPoint(3, 3), Qt::NoButton);
    move(start, Qt::NoButton);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
    for (int i = 1; i <= 4; ++i)
        move(graphics->mapFromScene(from + (to - from) * i / 4.0), Qt::LeftButton);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, graphics->mapFromScene(to));
}

// A click on the canvas beside the cabinets: nothing is selected then.
static bool clickBeside(SceneView *view)
{
    QGraphicsView *graphics = view->view();
    QWidget *viewport = graphics->viewport();
    for (const QPoint &at : {QPoint(8, 8), QPoint(viewport->width() - 8, 8), QPoint(8, viewport->height() - 8),
                             QPoint(viewport->width() - 8, viewport->height() - 8)}) {
        bool onCabinet = false;
        for (QGraphicsItem *item : graphics->items(at))
            onCabinet = onCabinet || item->type() == int(EditorItem::Cabinet);
        if (!onCabinet) {
            QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
            return true;
        }
    }
    return false;
}

// A point of the cabinet at `corner` where a press takes the cabinet itself:
// the lines of a chain run from centre to centre over the cabinets, and a
// press on one picks the line; the middle starts a line of its own.
static bool grabPoint(SceneView *view, const QPointF &corner, QPointF *at)
{
    for (const QPointF &offset : {QPointF(24, 24), QPointF(104, 24), QPointF(24, 104), QPointF(104, 104),
                                  QPointF(40, 16), QPointF(16, 40), QPointF(88, 16), QPointF(16, 88)}) {
        const QPointF p = corner + offset;
        // Where the press lands: the viewport pixel nearest to the point.
        const QPointF landed = view->view()->mapToScene(view->view()->mapFromScene(p));
        const auto under = view->scene()->items(landed, Qt::IntersectsItemShape, Qt::DescendingOrder);
        for (QGraphicsItem *item : under) {
            if (item->type() == int(EditorItem::Device) || !item->isVisible())
                continue;
            if (item->type() == int(EditorItem::Cabinet) && item->scenePos() == corner) {
                *at = p;
                return true;
            }
            break;
        }
    }
    return false;
}

// One cabinet (clicked, then dragged) goes to the right of the block, in
// its row; all of them (Ctrl+A) go right by whole cabinets.
Failure TestScenarios::doDrag(int index, int cells)
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    auto *editor = dynamic_cast<ScreenEditorArea *>(m_window->editorArea());
    SceneView *view = editor ? editor->viewAt(0) : nullptr;
    if (!view || m_model.cabs.isEmpty())
        return broken(QStringLiteral("the window shows the screen's canvas"), QStringLiteral("a canvas"),
                      QStringLiteral("none"));
    // At 1:1 a pointer's step is a pixel of the screen, so whole cabinets
    // land where the user aims.
    QToolButton *actual = view->toolButton(QStringLiteral("RestoreToolButton"));
    if (actual && actual->isEnabled())
        QTest::mouseClick(actual, Qt::LeftButton);
    const QVector<int> order = readingOrder(m_model.cabs);
    const Cab grabbed = m_model.cabs.at(order.at(qMax(0, index)));
    int right = 0;
    for (const Cab &c : m_model.cabs)
        right = qMax(right, c.x + 128);
    QPointF from;
    if (!grabPoint(view, QPointF(grabbed.x, grabbed.y), &from))
        return broken(QStringLiteral("the cabinet has a point no line covers"),
                      QString::number(grabbed.x) + QLatin1Char(',') + QString::number(grabbed.y), QStringLiteral("none"));
    QPointF to = from + QPointF(128 * cells, 0);
    if (index >= 0)
        to = QPointF(right + 128 * (cells - 1), grabbed.y) + (from - QPointF(grabbed.x, grabbed.y));
    view->view()->ensureVisible(QRectF(from, to).normalized().adjusted(-64, -64, 64, 64));
    QGraphicsView *graphics = view->view();
    if (index >= 0) {
        // A click beside the cabinets first, so that the click picks this one alone.
        if (!clickBeside(view))
            return broken(QStringLiteral("the canvas has room beside the cabinets"), QStringLiteral("a free corner"),
                          QStringLiteral("none"));
        const QPoint at = graphics->mapFromScene(from);
        QTest::mouseClick(graphics->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    } else {
        selectAll();
    }
    dragOn(view, from, to);
    if (qEnvironmentVariableIsSet("SCENARIO_TRACE"))
        qInfo("drag from %s to %s, viewport %dx%d, now %s", qPrintable(QString::number(from.x()) + ',' + QString::number(from.y())),
              qPrintable(QString::number(to.x()) + ',' + QString::number(to.y())), graphics->viewport()->width(),
              graphics->viewport()->height(), qPrintable(cabTexts(sceneCabs()).join(';')));
    edited();
    const int dx = int(to.x() - from.x());
    for (int i = 0; i < m_model.cabs.size(); ++i) {
        if (index < 0 || i == order.at(index))
            m_model.cabs[i].x += dx;
    }
    // A cabinet dropped a pixel or two off a neighbour's edge (a block put
    // down while the canvas was still being fitted lands so) snaps to it.
    if (index >= 0) {
        Cab &moved = m_model.cabs[order.at(index)];
        const auto snapped = [](int at, const QVector<int> &edges) {
            for (int edge : edges)
                if (edge != at && std::abs(edge - at) <= 2)
                    return edge;
            return at;
        };
        QVector<int> xs, ys;
        for (int i = 0; i < m_model.cabs.size(); ++i) {
            if (i == order.at(index))
                continue;
            const Cab &o = m_model.cabs.at(i);
            // Only a neighbour within the snap's reach of it.
            if (std::abs(o.x - moved.x) > 128 + 30 || std::abs(o.y - moved.y) > 128 + 30)
                continue;
            xs << o.x << o.x + 128 << o.x - 128;
            ys << o.y << o.y + 128 << o.y - 128;
        }
        moved.x = snapped(moved.x, xs);
        moved.y = snapped(moved.y, ys);
    }
    return {};
}

// The test picture register of every card of both controllers.
constexpr quint32 SelfTestRegister = 0x02000101;
QString TestScenarios::selfTests() const
{
    QStringList values;
    for (const auto &sim : {std::make_pair(m_cascade.get(), 2), std::make_pair(m_single.get(), 1)}) {
        for (int card = 0; card < sim.second; ++card)
            values << QString::number(quint8(sim.first->engine()->memory(Receiver, quint8(card), 0, 0, SelfTestRegister, 1).at(0)));
    }
    return values.join(QLatin1Char(' '));
}

// The device tab's test picture list: its tile opens it, the row is clicked;
// every card of every device takes the picture.
Failure TestScenarios::doTestPattern(int row)
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    DeviceToolWidget *page = m_window->toolTabs()->devicePage();
    QPushButton *tile = page->testDisplayTileButton();
    if (!tile || !tile->isVisible() || !tile->isEnabled())
        return broken(QStringLiteral("the device tab offers the test pictures"), QStringLiteral("a tile"),
                      QStringLiteral("none"));
    QTest::mouseClick(tile, Qt::LeftButton);
    ComboBoxEx *box = page->getTestDisplayComboBox();
    auto *item = box->getWidgetItemList().value(row);
    auto *shown = item ? qobject_cast<ComboboxItem *>(box->getPListWidget()->itemWidget(item)) : nullptr;
    if (!shown)
        return broken(QStringLiteral("the test picture list shows its rows"), QString::number(row), QStringLiteral("no row"));
    QTest::mouseClick(shown, Qt::LeftButton);
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    // Row 1, red, is the cards' self test 2.
    m_model.selfTest = row == 0 ? 0 : 2;
    const QString wanted = QStringLiteral("%1 %1 %1").arg(m_model.selfTest);
    // Each device is written in turn, the slower under load.
    (void)TestTime::waitUntil([&] { return selfTests() == wanted; }, 20000);
    if (selfTests() != wanted)
        return broken(QStringLiteral("every card shows the test picture chosen"), wanted, selfTests());
    return {};
}

// The palette's add-cabinets button: the dialog takes the type, columns and
// rows; the block's outline follows the pointer and a click puts it down
// against the right of the screen's cabinets, at the top row.
Failure TestScenarios::doAddBlock(int columns, int rows)
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    auto *editor = dynamic_cast<ScreenEditorArea *>(m_window->editorArea());
    SceneView *view = editor ? editor->viewAt(0) : nullptr;
    auto *strip = m_window->findChild<ButtonGroupEx *>();
    QWidget *add = strip ? static_cast<QWidget *>(strip->addRowButton()) : nullptr;
    if (!view || !add || !add->isVisible() || !add->isEnabled())
        return broken(QStringLiteral("the edit page's palette offers a block of cabinets"), QStringLiteral("a button"),
                      !add ? QStringLiteral("none") : QStringLiteral("hidden or disabled"));
    QToolButton *actual = view->toolButton(QStringLiteral("RestoreToolButton"));
    if (actual && actual->isEnabled())
        QTest::mouseClick(actual, Qt::LeftButton);
    bool chosen = false;
    UserDriving::whenModal<AddCabinetsDialog>(this, [&](AddCabinetsDialog *dialog) {
        CabinetSelectionFrame *selection = dialog->selectionFrame();
        selection->manufacturerBox()->setCurrentText(QStringLiteral("JM"));
        selection->typeBox()->setCurrentIndex(selection->typeBox()->findText(TypeName, Qt::MatchStartsWith));
        dialog->sizeFrame()->columnBox()->setValue(columns);
        dialog->sizeFrame()->rowBox()->setValue(rows);
        chosen = true;
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        if (dialog->isVisible())
            dialog->reject();
    });
    QTest::mouseClick(add, Qt::LeftButton);
    if (!chosen)
        return broken(QStringLiteral("the palette's button shows the add-cabinets dialog"), QStringLiteral("shown"),
                      QStringLiteral("not shown"));
    int right = 500;
    int top = 500;
    for (const Cab &c : m_model.cabs) {
        right = qMax(right, c.x + 128);
        top = qMin(top, c.y);
    }
    const QPointF at(right, top);
    QGraphicsView *graphics = view->view();
    graphics->ensureVisible(QRectF(at, QSizeF(128.0 * columns, 128.0 * rows)).adjusted(-64, -64, 64, 64));
    QPoint spot = graphics->mapFromScene(at);
    QMouseEvent move(QEvent::MouseMove, spot, graphics->viewport()->mapToGlobal(spot), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(graphics->viewport(), &move);
    // As a user does: the outline seen, the pointer moved until it sits
    // where the block should go.
    for (int attempt = 0; attempt < 3; ++attempt) {
        OpacityControl *outline = nullptr;
        for (QGraphicsItem *item : graphics->scene()->items())
            if (auto *o = dynamic_cast<OpacityControl *>(item))
                outline = o;
        if (!outline)
            break;
        const QPointF off = outline->scenePos() - at;
        if (std::abs(off.x()) < 0.5 && std::abs(off.y()) < 0.5)
            break;
        spot = graphics->mapFromScene(graphics->mapToScene(spot) - off);
        QMouseEvent again(QEvent::MouseMove, spot, graphics->viewport()->mapToGlobal(spot), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(graphics->viewport(), &again);
    }
    const QPointF aimed = graphics->mapToScene(spot);
    QTest::mouseClick(graphics->viewport(), Qt::LeftButton, Qt::NoModifier, spot);
    if (qEnvironmentVariableIsSet("SCENARIO_TRACE"))
        qInfo("block put down at %d,%d (%g,%g after the move, scale %g): now %s", right, top, aimed.x(), aimed.y(),
              graphics->transform().m11(), qPrintable(cabTexts(sceneCabs()).join(';')));
    // The outline hangs about the pointer: the block's first cabinet is
    // under it, the others follow it in whole cabinets, none wired.
    QVector<Cab> added = sceneCabs();
    for (const Cab &c : m_model.cabs) {
        for (int i = 0; i < added.size(); ++i) {
            if (added.at(i).x == c.x && added.at(i).y == c.y) {
                added.remove(i);
                break;
            }
        }
    }
    QVector<Cab> wanted;
    if (!added.isEmpty()) {
        const QVector<int> order = readingOrder(added);
        const Cab first = added.at(order.first());
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                Cab cab;
                cab.x = first.x + 128 * column;
                cab.y = first.y + 128 * row;
                wanted << cab;
            }
        }
        if (!QRectF(first.x, first.y, 128, 128).contains(aimed))
            wanted.clear();
    }
    if (wanted.isEmpty() || cabTexts(added) != cabTexts(wanted))
        return broken(QStringLiteral("the block of cabinets lands under the pointer, whole and unwired"),
                      QStringLiteral("%1 x %2 from under %3,%4").arg(columns).arg(rows).arg(aimed.x()).arg(aimed.y()),
                      cabTexts(added).join(QLatin1Char(';')).simplified());
    edited();
    m_model.cabs << added;
    m_model.blockAdded = true;
    return {};
}

// The wiring frame's buttons of the edit page: the eight patterns, then the reversal.
static QList<QWidget *> wiringButtons(MainWindow *window)
{
    QList<QWidget *> buttons;
    QHBoxLayout *row = window->toolTabs()->editPage()->linesButtonRow();
    for (int i = 0; row && i < row->count(); ++i) {
        if (QWidget *w = row->itemAt(i)->widget())
            buttons << w;
    }
    return buttons;
}

static Failure clickOffered(QWidget *button, const QString &what)
{
    if (!button || !button->isVisible() || !button->isEnabled())
        return broken(QStringLiteral("the edit page offers ") + what, QStringLiteral("a visible, enabled button"),
                      !button ? QStringLiteral("none")
                              : button->isVisible() ? QStringLiteral("disabled") : QStringLiteral("hidden"));
    QTest::mouseClick(button, Qt::LeftButton);
    return {};
}

// The screen's own output pressed in the device drawer: after a new or an
// opened project the drawer's current port is that of its last device, the
// other controller here, and a pattern puts the cabinets not yet wired on the
// current port. This model keeps a screen on one sending card and output.
Failure TestScenarios::pickScreenPort()
{
    auto *devices = m_window->findChild<MainWindowDevices *>();
    Drawer *drawer = m_window->findChild<Drawer *>();
    const QList<DrawerItem *> items = drawer ? drawer->drawerItemList() : QList<DrawerItem *>();
    int index = -1;
    for (int i = 0; devices && i < items.size() && index < 0; ++i) {
        const DeviceBaseInfo *d = devices->getDeviceInfoByDrawerItem(items.at(i));
        if (d && (!m_model.online || (d->getCommPortName().startsWith(QLatin1String("127.0.0.2")) && d->getDeviceID() == 0)))
            index = i;
    }
    if (index < 0)
        return broken(QStringLiteral("the device drawer lists the screen's sending card"), QStringLiteral("listed"),
                      QStringLiteral("not listed"));
    DrawerItem *item = items.at(index);
    if (drawer->getSelectItem() != index)
        QTest::mouseClick(item->headerFrame(), Qt::LeftButton);
    QWidget *port = nullptr;
    if (auto *rows = qobject_cast<DrawerItemContent *>(item->getItem())) {
        if (m_model.output < rows->lsRowLineItems().size())
            port = rows->lsRowLineItems().at(m_model.output)->portButton();
    } else if (auto *grid = qobject_cast<OfflinePortItemContentFrame *>(item->getItem())) {
        if (m_model.output < grid->lsOfflinePortItems().size())
            port = grid->lsOfflinePortItems().at(m_model.output)->portButton();
    }
    return clickOffered(port, QStringLiteral("the screen's output %1 in the device drawer").arg(m_model.output + 1));
}

OutputLimits TestScenarios::screenOutputLimits() const
{
    OutputLimits limits;
    ScreenScene *scene = currentScene();
    auto *devices = m_window->findChild<MainWindowDevices *>();
    auto *colour = m_window->findChild<ColourTab *>();
    if (!scene || !scene->currDeviceInfo() || !devices || !colour)
        return limits;
    const DeviceBaseInfo *current = scene->currDeviceInfo();
    for (DeviceBaseInfo *d : devices->currentDevices()) {
        if (d && d->getCommPortName() == current->getCommPortName() && d->getDeviceID() == current->getDeviceID()) {
            limits.input = colour->deviceResolution(d);
            limits.load = ScreenScene::portCapacity(d->getDevModelID(), d->getIsEnabled8BitLoad());
        }
    }
    if (qEnvironmentVariableIsSet("SCENARIO_TRACE"))
        qInfo("the output takes %dx%d, %.1f pixels", limits.input.width(), limits.input.height(), limits.load);
    return limits;
}

Failure TestScenarios::doWire(int pattern)
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    const Failure picked = pickScreenPort();
    if (picked.failed())
        return picked;
    selectAll();
    const QList<QWidget *> buttons = wiringButtons(m_window);
    const Failure clicked = clickOffered(buttons.value(pattern), QStringLiteral("the wiring pattern %1").arg(pattern));
    if (clicked.failed())
        return clicked;
    QVector<Cab> wired = m_model.cabs;
    wirePattern(&wired, pattern, m_model.output, screenOutputLimits());
    for (Cab &c : wired)
        c.device = m_model.wiringDevice;
    // Wired as they already were (the same pattern again): no edit.
    if (wired == m_model.cabs)
        return {};
    edited();
    m_model.rewired = true;
    m_model.cabs = wired;
    return {};
}

// The chain runs the other way: the last card becomes the first.
Failure TestScenarios::doReverse()
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    selectAll();
    const Failure clicked = clickOffered(wiringButtons(m_window).value(8), QStringLiteral("the reversal"));
    if (clicked.failed())
        return clicked;
    // Only a chain of two or more turns round; a lone cabinet is refused
    // and makes no edit. A cabinet left unwired stays so.
    const int chained = int(std::count_if(m_model.cabs.cbegin(), m_model.cabs.cend(), [](const Cab &c) { return c.output >= 0; }));
    if (chained < 2)
        return {};
    edited();
    m_model.rewired = true;
    for (Cab &c : m_model.cabs)
        if (c.output >= 0)
            c.card = chained - 1 - c.card;
    return {};
}

Failure TestScenarios::doDisconnect()
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    selectAll();
    const Failure clicked =
        clickOffered(m_window->toolTabs()->editPage()->getBreakConnectionBtn(), QStringLiteral("break connection"));
    if (clicked.failed())
        return clicked;
    edited();
    for (Cab &c : m_model.cabs) {
        c.output = -1;
        c.card = -1;
    }
    return {};
}

// A step back or forth, from the view's tool bar or by the keys.
Failure TestScenarios::doUndoRedo(bool undo, bool keys)
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    auto *editor = dynamic_cast<ScreenEditorArea *>(m_window->editorArea());
    SceneView *view = editor ? editor->viewAt(0) : nullptr;
    if (!view)
        return broken(QStringLiteral("the window shows the screen's canvas"), QStringLiteral("a canvas"),
                      QStringLiteral("none"));
    if (keys) {
        QApplication::setActiveWindow(m_window);
        QTest::keyClick(m_window, undo ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
    } else {
        QToolButton *button = view->toolButton(undo ? QStringLiteral("UndoToolButton") : QStringLiteral("RedoToolButton"));
        if (!button || !button->isVisible() || !button->isEnabled())
            return broken(QStringLiteral("the canvas tool bar offers ") + (undo ? QStringLiteral("undo") : QStringLiteral("redo")),
                          QStringLiteral("a visible, enabled button"),
                          !button ? QStringLiteral("none")
                                  : button->isVisible() ? QStringLiteral("disabled") : QStringLiteral("hidden"));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QVector<QVector<Cab>> &from = undo ? m_model.history : m_model.future;
    QVector<QVector<Cab>> &to = undo ? m_model.future : m_model.history;
    to << m_model.cabs;
    m_model.cabs = from.takeLast();
    m_model.unsaved = true;
    return {};
}

// A new screen from the tabs' add button; the user goes back to the first.
Failure TestScenarios::doAddScreen()
{
    leaveMonitoring();
    TableWidgetEx *tabs = m_window->screenTabWidget();
    const Failure clicked = clickOffered(tabs->addButton(), QStringLiteral("a new screen"));
    if (clicked.failed())
        return clicked;
    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
    m_model.names << QString();
    ++m_model.emptyScreens;
    m_model.unsaved = true;
    return {};
}

// SIGTERM, as a logout sends it, taken as main() takes it: its handler
// tells the start page, which closes the window as a user does. With
// unsaved work the question comes and Cancel keeps the program with it.
Failure TestScenarios::doQuitSignal()
{
    if (m_page->metaObject()->indexOfSlot("quitRequested()") < 0)
        return broken(QStringLiteral("the start page takes a quit signal, as the program's start connects it"),
                      QStringLiteral("a slot quitRequested()"), QStringLiteral("none"));
    // Installed for this action only: the handler before it comes back after.
    QuitSignals quit;
    if (!quit.isActive())
        return broken(QStringLiteral("the quit signals are caught"), QStringLiteral("caught"), QStringLiteral("not"));
    QPointer<AppGuider> page = m_page;
    connect(&quit, &QuitSignals::received, page, [page] { QMetaObject::invokeMethod(page, "quitRequested"); });
    QStringList said;
    BoxAnswer cancel(say("取消", "Cancel"), &said);
    ::kill(::getpid(), SIGTERM);
    const QString question = say("是否保存当前项目？", "Save the current project?");
    const bool asked = TestTime::waitUntil([&] { return cancel.answered(); }, 10000);
    // The box goes, and whatever the page does next with the answer is done.
    (void)TestTime::waitUntil([] { return !qobject_cast<CustomMessageBox *>(QApplication::activeModalWidget()); }, 5000);
    QTest::qWait(0);
    if (!asked || !said.contains(question))
        return broken(QStringLiteral("a quit signal with unsaved work asks whether to save it"), question,
                      said.isEmpty() ? QStringLiteral("no question") : said.join(QStringLiteral(" | ")));
    if (!m_window || !m_window->isVisible())
        return broken(QStringLiteral("Cancel at a quit signal's question keeps the window with its work"),
                      QStringLiteral("the window shown"), QStringLiteral("closed"));
    return {};
}

// The last screen the add button made, still empty, closed by its tab's
// button; the question answered "yes". The first screen is current again.
Failure TestScenarios::doDeleteScreen()
{
    leaveMonitoring();
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    auto *editor = dynamic_cast<ScreenEditorArea *>(m_window->editorArea());
    int tab = -1;
    for (int i = editor ? editor->screenCount() - 1 : 0; tab < 0 && i > 0; --i) {
        SceneView *view = editor->viewAt(i);
        if (view && view != secondView() && view != cascadeView() && view->scene()
            && view->scene()->getAllCabinetsInCurrScreen().isEmpty())
            tab = i;
    }
    if (tab < 0)
        return broken(QStringLiteral("the window has the empty screen added"), QStringLiteral("a tab"),
                      QStringLiteral("none"));
    QTabBar *bar = m_window->screenTabWidget()->tabBar();
    QWidget *close = bar->tabButton(tab, QTabBar::RightSide);
    if (!close)
        close = bar->tabButton(tab, QTabBar::LeftSide);
    if (!close || !close->isVisible())
        return broken(QStringLiteral("a screen's tab offers its close button"), QStringLiteral("a button"),
                      QStringLiteral("none"));
    const QString name = editor->tabText(tab);
    const int before = editor->screenCount();
    QStringList said;
    BoxAnswer yes(say("是", "Yes"), &said);
    QTest::mouseClick(close, Qt::LeftButton);
    if (!TestTime::waitUntil([&] { return editor->screenCount() == before - 1; }, 5000))
        return broken(QStringLiteral("a screen closed by its tab's button and confirmed is gone"),
                      QString::number(before - 1), QString::number(editor->screenCount()) + QStringLiteral("; asked: ")
                                                      + said.join(QStringLiteral(" | ")));
    m_model.names.removeAt(tab);
    --m_model.emptyScreens;
    m_model.deletedName = name;
    m_model.unsaved = true;
    backToFirstScreen();
    return {};
}

// Nothing selected (a click on the canvas beside the cabinets), the canvas
// properties show the screen's name: a new one typed, Enter.
Failure TestScenarios::doRenameScreen(int number)
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    auto *editor = dynamic_cast<ScreenEditorArea *>(m_window->editorArea());
    SceneView *view = editor ? editor->viewAt(0) : nullptr;
    if (!view)
        return broken(QStringLiteral("the window shows the screen's canvas"), QStringLiteral("a canvas"),
                      QStringLiteral("none"));
    if (!clickBeside(view))
        return broken(QStringLiteral("the canvas has room beside the cabinets"), QStringLiteral("a free corner"),
                      QStringLiteral("none"));
    m_window->rightTabWidget()->setCurrentIndex(0);
    auto *canvas = m_window->findChild<CanvasPropertyFrame *>();
    LineEditEx *field = canvas ? canvas->screenNameField() : nullptr;
    if (!field || !field->isVisible() || !field->isEnabled())
        return broken(QStringLiteral("the canvas properties offer the screen's name"), QStringLiteral("a field"),
                      !field ? QStringLiteral("none") : field->isVisible() ? QStringLiteral("disabled") : QStringLiteral("hidden"));
    const QString name = number >= 0 ? QStringLiteral("S%1").arg(number) : m_model.deletedName;
    const QString before = editor->tabText(0);
    field->setFocus();
    field->selectAll();
    // Letters beyond ASCII come as an input method commits them.
    for (const QChar letter : name) {
        if (letter.unicode() < 128) {
            QTest::keyClick(field, letter.toLatin1());
        } else {
            QInputMethodEvent typed;
            typed.setCommitString(QString(letter));
            QApplication::sendEvent(field, &typed);
        }
    }
    QTest::keyClick(field, Qt::Key_Return);
    // A name another screen's tab shows is not taken (a screen added after
    // a delete takes the deleted one's number, and so its name).
    for (int tab = 1; tab < editor->screenCount(); ++tab)
        if (editor->tabText(tab) == name)
            return {};
    m_model.names[0] = name;
    if (before != name)
        m_model.unsaved = true;
    return {};
}

// The language tile opens its list; the row of the language is clicked.
Failure TestScenarios::doLanguage(bool english)
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    ProjectToolWidget *page = m_window->toolTabs()->projectPage();
    QTest::mouseClick(page->languageTileButton(), Qt::LeftButton);
    ComboBoxEx *box = page->getLanguageSelectedComBox();
    const QString suffix = english ? QStringLiteral("(en)") : QStringLiteral("(zh-cn)");
    int index = -1;
    for (int i = 0; i < box->count(); ++i) {
        if (box->getItemText(i).endsWith(suffix))
            index = i;
    }
    if (index < 0)
        return broken(QStringLiteral("the language list offers the language"), suffix,
                      QString::number(box->count()) + QStringLiteral(" rows"));
    auto *row = qobject_cast<ComboboxItem *>(box->getPListWidget()->itemWidget(box->getWidgetItemList().at(index)));
    if (!row)
        return broken(QStringLiteral("the language list shows its rows"), suffix, QStringLiteral("no row"));
    QTest::mouseClick(row, Qt::LeftButton);
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    m_model.english = english;
    // The window's own texts follow.
    const QString tab = m_window->menuTabWidget()->tabText(MainWindow::ProjectTab);
    const bool chinese = tab.contains(QRegularExpression(QStringLiteral("[\\x{4e00}-\\x{9fff}]")));
    if (chinese == english)
        return broken(QStringLiteral("the window's texts follow the language"),
                      english ? QStringLiteral("English") : QStringLiteral("Chinese"), tab);
    return {};
}

// ---- colour gamut presets, offline devices and the hot-backup editor ----

// The gamut's switch and matrix on a receiving card, and its restore block.
constexpr quint32 GamutSwitchRegister = 0x02000130;
constexpr quint32 RestoreBlockRegister = 0x12009000;
// The matrix the PAL preset's built-in gamuts give (one byte a coefficient).
const QByteArray PalMatrix = QByteArray::fromHex("6c330703a90301074b");

static QString presetName(int preset)
{
    return preset == 0 ? QStringLiteral("off") : preset == 1 ? QStringLiteral("PAL") : QStringLiteral("NTSC");
}

// What a card holds of the gamut, as "switch kind matrix" in hex.
static QString gamutText(SimEngine *engine, quint8 dest, quint16 card)
{
    const QByteArray record = engine->memory(Receiver, dest, 0, card, GamutSwitchRegister, 10);
    const QByteArray block = engine->memory(Receiver, dest, 0, card, RestoreBlockRegister, 5);
    return QString::fromLatin1(record.left(1).toHex() + ' ' + block.toHex() + ' ' + record.mid(1).toHex());
}

// The preset's record and block as the card keeps them; NTSC's matrix is
// only known not to be PAL's.
static bool gamutHeld(const QString &held, int preset, QString *wanted)
{
    const QStringList parts = held.split(QLatin1Char(' '));
    const QString magic = QStringLiteral("4763096d");
    const QString kind = preset == 2 ? QStringLiteral("01") : QStringLiteral("00");
    const QString on = preset == 0 ? QStringLiteral("ff") : QStringLiteral("02");
    const QString pal = QString::fromLatin1(PalMatrix.toHex());
    *wanted = on + QLatin1Char(' ') + magic + kind + QLatin1Char(' ')
              + (preset == 2 ? QStringLiteral("(not ") + pal + QLatin1Char(')') : pal);
    return parts.size() == 3 && parts.at(0) == on && parts.at(1) == magic + kind
           && (preset == 2 ? parts.at(2) != pal && parts.at(2) != QString(18, QLatin1Char('0')) : parts.at(2) == pal);
}

// The preset the gamut panel shows checked: 0 off, 1 PAL, 2 NTSC, -1 none,
// -2 more than one.
static int shownPreset(ColourGamutWidget *gamut)
{
    int shown = -1;
    for (QAbstractButton *button : gamut->presetButtonGroup()->buttons()) {
        if (!static_cast<MultiFunctionButton *>(button)->isChecked())
            continue;
        const int id = gamut->presetButtonGroup()->id(button);
        shown = shown == -1 ? id : -2;
    }
    return shown;
}

// The colour page's gamut panel: the preset's button clicked; the screen's
// card takes the matrix with its switch and the restore block.
Failure TestScenarios::doGamutPreset(int preset)
{
    // The monitoring tab covers the colour page.
    if (m_window->menuTabWidget()->currentIndex() == MainWindow::MonitorTab)
        m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    m_window->rightTabWidget()->setCurrentIndex(1);
    auto *colour = m_window->findChild<ColourTab *>();
    ColourGamutWidget *gamut = colour ? colour->gamutPanel() : nullptr;
    QAbstractButton *button = gamut ? gamut->presetButtonGroup()->button(preset) : nullptr;
    if (!button || !button->isVisible() || !button->isEnabled())
        return broken(QStringLiteral("the colour page offers the gamut presets"), presetName(preset),
                      !button ? QStringLiteral("none") : QStringLiteral("hidden or disabled"));
    int blocks = 0;
    const QMetaObject::Connection watch = connect(
        m_cascade->engine(), &SimEngine::frameReceived, this,
        [&blocks](const SimFrame &f) {
            if (f.op == 1 && f.address == RestoreBlockRegister)
                ++blocks;
        },
        Qt::QueuedConnection);
    // The report may be followed at once by another one on the same status
    // line (a monitoring refresh ending), even before the line is looked at
    // again: seen once, or handed to the status line, is reported.
    const QString done = QCoreApplication::translate("ColourGamutWidget", "色域调节设置成功！");
    bool reported = false;
    const QMetaObject::Connection told = connect(gamut, &ColourGamutWidget::signal_notifyToStatusBar, this,
                                                 [&reported, done](const QString &text, bool) {
                                                     reported = reported || text == done;
                                                 });
    const auto look = [&] { reported = reported || m_window->statusLabel()->text() == done; };
    QTest::mouseClick(button, Qt::LeftButton);
    QString wanted;
    const auto held = [&] {
        look();
        return blocks > 0 && gamutHeld(gamutText(m_cascade->engine(), 0, 0), preset, &wanted);
    };
    (void)TestTime::waitUntil(held, 20000);
    disconnect(watch);
    if (!held())
        return broken(QStringLiteral("the screen's receiving card holds the gamut preset clicked"), wanted,
                      gamutText(m_cascade->engine(), 0, 0) + (blocks ? QString() : QStringLiteral(" (no block written)")));
    const bool seen = TestTime::waitUntil([&] { look(); return reported; }, 5000);
    disconnect(told);
    if (!seen)
        return broken(QStringLiteral("the gamut preset's send is reported"), done, m_window->statusLabel()->text());
    m_model.gamut = preset;
    m_model.gamutShown = preset;
    return {};
}

// "port/index model" of every device of the window, in its list's order.
QStringList TestScenarios::programDevices() const
{
    QStringList lines;
    auto *devices = m_window ? m_window->findChild<MainWindowDevices *>() : nullptr;
    for (const DeviceBaseInfo *d : devices ? devices->currentDevices() : QList<DeviceBaseInfo *>())
        lines << QStringLiteral("%1/%2 %3").arg(d->getCommPortName()).arg(int(d->getDeviceID())).arg(d->getDevModelID());
    return lines;
}

QStringList TestScenarios::programRelations() const
{
    QStringList lines;
    auto *devices = m_window ? m_window->findChild<MainWindowDevices *>() : nullptr;
    if (!devices)
        return lines;
    const QMap<QString, QList<BackInfo>> &relations = devices->hotBackupRelations();
    for (auto it = relations.cbegin(); it != relations.cend(); ++it) {
        for (const BackInfo &r : it.value())
            lines << QStringLiteral("%1: %2/%3 port %4 backed by %5/%6 port %7")
                         .arg(it.key(), r.mstComName)
                         .arg(int(r.mstDevice))
                         .arg(int(r.mstPort))
                         .arg(r.slvComName)
                         .arg(int(r.slvDevice))
                         .arg(int(r.slvPort));
    }
    lines.sort();
    return lines;
}

// The device panel's add button: the dialog's row of the project's model,
// its cascade count typed, added, accepted. The devices take the next port
// number; the wiring keeps the port chosen before.
Failure TestScenarios::doAddDevice(int count)
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    CabinetButton *add = m_window->addDevicesButton();
    if (!add || !add->isVisible() || !add->isEnabled())
        return broken(QStringLiteral("the device panel offers to add offline devices"), QStringLiteral("a button"),
                      !add ? QStringLiteral("none") : QStringLiteral("hidden or disabled"));
    const QString model = m_model.devices.value(0).section(QLatin1Char(' '), 1, 1);
    QString problem = QStringLiteral("no dialog");
    UserDriving::whenModal<AddOffLineDevicesDialog>(this, [&](AddOffLineDevicesDialog *dialog) {
        QTableWidget *available = dialog->availableTable();
        int row = -1;
        for (int r = 0; r < available->rowCount(); ++r) {
            if (available->item(r, 0) && available->item(r, 0)->data(AddOffLineDevicesDialog::ModelRole).toString() == model)
                row = r;
        }
        if (row < 0) {
            problem = QStringLiteral("no row of model ") + model;
            dialog->reject();
            return;
        }
        available->scrollToItem(available->item(row, 1));
        QWidget *viewport = available->viewport();
        // A double click: the press, the release, the second press.
        const QPoint cell = available->visualItemRect(available->item(row, 1)).center();
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, cell);
        QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, cell);
        auto *edit = viewport->findChild<QLineEdit *>();
        if (!edit) {
            problem = QStringLiteral("the count cell does not open for typing");
            dialog->reject();
            return;
        }
        edit->selectAll();
        QTest::keyClicks(edit, QString::number(count));
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier,
                          available->visualItemRect(available->item(row, 0)).center());
        QTest::mouseClick(dialog->addButton(), Qt::LeftButton);
        const int rows = dialog->selectedTable()->rowCount();
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        problem = rows == 1 ? QString() : QStringLiteral("%1 rows chosen").arg(rows);
        if (dialog->isVisible()) {
            problem = QStringLiteral("the dialog stays open");
            dialog->reject();
        }
    });
    QTest::mouseClick(add, Qt::LeftButton);
    if (!problem.isEmpty())
        return broken(QStringLiteral("the add-devices dialog adds the model's cascade"),
                      QStringLiteral("%1 of model %2").arg(count).arg(model), problem);
    int largest = 0;
    for (const QString &line : m_model.devices)
        largest = qMax(largest, line.section(QLatin1Char('/'), 0, 0).mid(1).toInt());
    for (int index = 0; index < count; ++index)
        m_model.devices << QStringLiteral("A%1/%2 %3").arg(largest + 1).arg(index).arg(model);
    m_model.addedDevices += count;
    m_model.unsaved = true;
    return {};
}

// The a-th added device's drawer entry: the pointer on its head shows its
// delete button; the question answered "yes". Its cabinets lose their wiring.
Failure TestScenarios::doRemoveDevice(int index)
{
    const int position = m_model.devices.size() - m_model.addedDevices + index;
    Drawer *drawer = m_window->findChild<Drawer *>();
    DrawerItem *item = drawer ? drawer->drawerItemList().value(position) : nullptr;
    const QString key = m_model.devices.value(position).section(QLatin1Char(' '), 0, 0);
    if (!item || item->getDevicePortName() + QLatin1Char('/') + QString::number(item->getSenderIndex()) != key)
        return broken(QStringLiteral("the drawer lists the device added"), key,
                      item ? item->getDevicePortName() + QLatin1Char('/') + QString::number(item->getSenderIndex())
                           : QStringLiteral("no entry"));
    // A new entry is shown once the window's events have run.
    (void)TestTime::waitUntil([item] { return item->isVisible(); }, 5000);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), item->headerFrame()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(item->headerFrame(), &enter);
    QToolButton *remove = item->deleteButton();
    if (!remove->isVisible() || !remove->isEnabled())
        return broken(QStringLiteral("an offline device's entry offers its delete under the pointer"),
                      QStringLiteral("a button"),
                      QStringLiteral("%1 (entry %2, %3 of %4 entries)")
                          .arg(remove->isVisible() ? QStringLiteral("disabled") : QStringLiteral("hidden"),
                               item->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"))
                          .arg(position + 1)
                          .arg(drawer->drawerItemList().size()));
    QStringList said;
    BoxAnswer answer(say("是", "Yes"), &said);
    QTest::mouseClick(remove, Qt::LeftButton);
    if (!answer.answered())
        return broken(QStringLiteral("deleting an offline device asks first"), QStringLiteral("a question"),
                      QStringLiteral("none"));
    m_model.devices.removeAt(position);
    --m_model.addedDevices;
    for (Cab &c : m_model.cabs) {
        if (c.output >= 0 && c.device == key) {
            c.output = -1;
            c.card = -1;
            c.device.clear();
        }
    }
    m_model.unsaved = true;
    return {};
}

// The device tab's hot-backup editor: both sending cards of the first
// controller placed, the second dragged onto the first, applied, closed.
Failure TestScenarios::doHotBackup()
{
    auto *hotBackup = m_window->findChild<MainWindowHotBackup *>();
    HotBackupEditors *editors = hotBackup ? hotBackup->editors() : nullptr;
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    KVToolButton *open = m_window->toolTabs()->devicePage()->hotBackButton();
    if (!editors || !open->isVisible() || !open->isEnabled())
        return broken(QStringLiteral("the device tab offers the hot backup"), QStringLiteral("a button"),
                      QStringLiteral("none"));
    QTest::mouseClick(open, Qt::LeftButton);
    if (editors->guide() && editors->guide()->isVisible())
        QTest::mouseClick(editors->guide()->closeButton(), Qt::LeftButton);
    if (!TestTime::waitUntil([editors] { return editors->graphicalEditor() && editors->graphicalEditor()->isVisible(); },
                         10000))
        return broken(QStringLiteral("the hot-backup editor opens"), QStringLiteral("shown"), QStringLiteral("not shown"));
    GraphicalHotBackup *editor = editors->graphicalEditor();
    QPointer<GraphicalHotBackup> guard(editor);
    auto leave = [&](const QString &check, const QString &expected, const QString &actual) {
        if (guard && guard->isVisible())
            QTest::mouseClick(guard->cancelButton(), Qt::LeftButton);
        return broken(check, expected, actual);
    };
    const QString wrong = hotbackuppair::pairCards(editor, QStringLiteral("127.0.0.2"));
    if (!wrong.isEmpty())
        return leave(QStringLiteral("the second card dropped onto the first backs it"), QStringLiteral("one pair"),
                     wrong);
    QStringList said;
    BoxAnswer answer(say("确定", "OK"), &said);
    QTest::mouseClick(editor->applyButton(), Qt::LeftButton);
    (void)TestTime::waitUntil([&] { return answer.answered(); }, 30000);
    const QString success = QCoreApplication::translate("HotBackup", "发送并固化备份信息到硬件成功!");
    if (said.size() != 1 || said.first() != success)
        return leave(QStringLiteral("the hot-backup apply reports success once"), success, said.join(QStringLiteral(" | ")));
    if (guard)
        QTest::mouseClick(guard->cancelButton(), Qt::LeftButton);
    if (!TestTime::waitUntil([editors] { return !editors->graphicalEditor() || !editors->graphicalEditor()->isVisible(); },
                         10000))
        return broken(QStringLiteral("the hot-backup editor closes"), QStringLiteral("closed"), QStringLiteral("open"));
    m_model.backupPaired = true;
    m_model.backupOnCards = true;
    m_model.backupCopies = true;
    m_model.unsaved = true;
    return {};
}

// What the cards hold of the gamut and what the panel shows; offline, the
// devices and which of them the cabinets are wired to; the relations held.
// ---- the screen on the other controller and the colour agreement ----

SceneView *TestScenarios::secondView() const
{
    auto *editor = dynamic_cast<ScreenEditorArea *>(m_window ? m_window->editorArea() : nullptr);
    for (int tab = 1; editor && tab < editor->screenCount(); ++tab) {
        SceneView *view = editor->viewAt(tab);
        if (!view || !view->scene())
            continue;
        for (CabinetInfo *c : view->scene()->getAllCabinetsInCurrScreen())
            if (c->getDeviceInfo() && c->getDeviceInfo()->getCommPortName().startsWith(QLatin1String("127.0.0.3")))
                return view;
    }
    return nullptr;
}

// A new screen from the tabs' add button, with a block of `columns` x 1
// cabinets put on it from the palette at (200, 200).
Failure TestScenarios::addScreenBlock(int columns, SceneView **added)
{
    leaveMonitoring();
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    TableWidgetEx *tabs = m_window->screenTabWidget();
    const Failure clicked = clickOffered(tabs->addButton(), QStringLiteral("a new screen"));
    if (clicked.failed())
        return clicked;
    m_model.names << QString();
    m_model.unsaved = true;
    auto *editor = dynamic_cast<ScreenEditorArea *>(m_window->editorArea());
    const int tab = editor ? editor->screenCount() - 1 : -1;
    SceneView *view = tab > 0 ? editor->viewAt(tab) : nullptr;
    if (!view || editor->currentView() != view)
        return broken(QStringLiteral("the added screen is the current one"), QString::number(tab),
                      QString::number(tabs->currentIndex()));
    auto *strip = m_window->findChild<ButtonGroupEx *>();
    QWidget *add = strip ? static_cast<QWidget *>(strip->addRowButton()) : nullptr;
    if (!add || !add->isVisible() || !add->isEnabled())
        return broken(QStringLiteral("the edit page's palette offers a block of cabinets"), QStringLiteral("a button"),
                      QStringLiteral("none"));
    bool chosen = false;
    UserDriving::whenModal<AddCabinetsDialog>(this, [&](AddCabinetsDialog *dialog) {
        CabinetSelectionFrame *selection = dialog->selectionFrame();
        selection->manufacturerBox()->setCurrentText(QStringLiteral("JM"));
        selection->typeBox()->setCurrentIndex(selection->typeBox()->findText(TypeName, Qt::MatchStartsWith));
        dialog->sizeFrame()->columnBox()->setValue(columns);
        dialog->sizeFrame()->rowBox()->setValue(1);
        chosen = true;
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        if (dialog->isVisible())
            dialog->reject();
    });
    QTest::mouseClick(add, Qt::LeftButton);
    if (!chosen)
        return broken(QStringLiteral("the palette's button shows the add-cabinets dialog"), QStringLiteral("shown"),
                      QStringLiteral("not shown"));
    // Put down under the pointer, as doAddBlock does on the first screen.
    const QPointF at(200, 200);
    QGraphicsView *graphics = view->view();
    graphics->ensureVisible(QRectF(at, QSizeF(128 * columns, 128)).adjusted(-64, -64, 64, 64));
    QPoint spot = graphics->mapFromScene(at);
    for (int attempt = 0; attempt < 3; ++attempt) {
        QMouseEvent move(QEvent::MouseMove, spot, graphics->viewport()->mapToGlobal(spot), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(graphics->viewport(), &move);
        OpacityControl *outline = nullptr;
        for (QGraphicsItem *item : graphics->scene()->items())
            if (auto *o = dynamic_cast<OpacityControl *>(item))
                outline = o;
        if (!outline)
            break;
        const QPointF off = outline->scenePos() - at;
        if (std::abs(off.x()) < 0.5 && std::abs(off.y()) < 0.5)
            break;
        spot = graphics->mapFromScene(graphics->mapToScene(spot) - off);
    }
    QTest::mouseClick(graphics->viewport(), Qt::LeftButton, Qt::NoModifier, spot);
    if (view->scene()->getAllCabinetsInCurrScreen().size() != columns)
        return broken(QStringLiteral("the block lands on the added screen"), QStringLiteral("%1 cabinets").arg(columns),
                      QString::number(view->scene()->getAllCabinetsInCurrScreen().size()));
    *added = view;
    return {};
}

// The cabinets of `view` selected (all, or the one at `corner`), the output
// of a sending card pressed in the device drawer and the first pattern
// clicked: the cabinets go to that output.
Failure TestScenarios::wireOnScreen(SceneView *view, const QString &controller, int device, int output,
                                    const QPointF *corner)
{
    auto *devices = m_window->findChild<MainWindowDevices *>();
    Drawer *drawer = m_window->findChild<Drawer *>();
    const QList<DrawerItem *> items = drawer ? drawer->drawerItemList() : QList<DrawerItem *>();
    int index = -1;
    for (int i = 0; devices && i < items.size() && index < 0; ++i) {
        const DeviceBaseInfo *d = devices->getDeviceInfoByDrawerItem(items.at(i));
        if (d && d->getCommPortName().startsWith(controller) && d->getDeviceID() == device)
            index = i;
    }
    if (index < 0)
        return broken(QStringLiteral("the device drawer lists the sending card %1/%2").arg(controller).arg(device),
                      QStringLiteral("listed"), QStringLiteral("not listed"));
    if (drawer->getSelectItem() != index)
        QTest::mouseClick(items.at(index)->headerFrame(), Qt::LeftButton);
    auto *rows = qobject_cast<DrawerItemContent *>(items.at(index)->getItem());
    const Failure port = clickOffered(rows && output < rows->lsRowLineItems().size()
                                          ? rows->lsRowLineItems().at(output)->portButton()
                                          : nullptr,
                                      QStringLiteral("the output %1 of %2/%3").arg(output + 1).arg(controller).arg(device));
    if (port.failed())
        return port;
    clickBeside(view);
    QApplication::setActiveWindow(m_window);
    if (corner) {
        QPointF at;
        if (!grabPoint(view, *corner, &at))
            return broken(QStringLiteral("the added screen's cabinet can be clicked"),
                          QStringLiteral("%1,%2").arg(corner->x()).arg(corner->y()), QStringLiteral("covered"));
        QTest::mouseClick(view->view()->viewport(), Qt::LeftButton, Qt::NoModifier, view->view()->mapFromScene(at));
    } else {
        QTest::keyClick(m_window, Qt::Key_A, Qt::ControlModifier);
    }
    const Failure wired = clickOffered(wiringButtons(m_window).value(0), QStringLiteral("the wiring pattern 0"));
    if (wired.failed())
        return wired;
    auto onOutput = [&] {
        for (CabinetInfo *c : view->scene()->getAllCabinetsInCurrScreen()) {
            if (corner && QPointF(c->getPositionX(), c->getPositionY()) != *corner)
                continue;
            const DeviceBaseInfo *d = c->getDeviceInfo();
            if (!d || !c->isConnected() || !d->getCommPortName().startsWith(controller) || d->getDeviceID() != device
                || c->getUnPortID() != output)
                return false;
        }
        return true;
    };
    if (!TestTime::waitUntil(onOutput, 3000))
        return broken(QStringLiteral("the added screen's cabinets are wired to the output pressed"),
                      QStringLiteral("%1/%2 output %3").arg(controller).arg(device).arg(output + 1),
                      QStringLiteral("not so"));
    return {};
}

// The first screen's tab clicked again.
void TestScenarios::backToFirstScreen()
{
    QTabBar *bar = m_window->screenTabWidget()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
}

// A new screen with one cabinet wired to the other controller's first
// output; then the first screen again.
Failure TestScenarios::doSecondScreen()
{
    SceneView *view = nullptr;
    const Failure added = addScreenBlock(1, &view);
    if (added.failed())
        return added;
    const Failure wired = wireOnScreen(view, QStringLiteral("127.0.0.3"), 0, 0, nullptr);
    if (wired.failed())
        return wired;
    backToFirstScreen();
    m_model.second = true;
    m_model.secondColour = Entry();
    return {};
}

// A new screen of two cabinets side by side, the left one on the cascade's
// first card's second output, the right one on its second card's first:
// each card holds its cabinet at its own origin.
Failure TestScenarios::doCascadeScreen()
{
    SceneView *view = nullptr;
    const Failure added = addScreenBlock(2, &view);
    if (added.failed())
        return added;
    const QPointF left(200, 200);
    const QPointF right(328, 200);
    Failure wired = wireOnScreen(view, QStringLiteral("127.0.0.2"), 0, 1, &left);
    if (!wired.failed())
        wired = wireOnScreen(view, QStringLiteral("127.0.0.2"), 1, 0, &right);
    if (wired.failed())
        return wired;
    backToFirstScreen();
    m_model.cascade = true;
    m_model.cascadeColour = Entry();
    return {};
}

SceneView *TestScenarios::cascadeView() const
{
    auto *editor = dynamic_cast<ScreenEditorArea *>(m_window ? m_window->editorArea() : nullptr);
    for (int tab = 1; editor && tab < editor->screenCount(); ++tab) {
        SceneView *view = editor->viewAt(tab);
        if (!view || !view->scene())
            continue;
        for (CabinetInfo *c : view->scene()->getAllCabinetsInCurrScreen())
            if (c->getDeviceInfo() && c->getDeviceInfo()->getCommPortName().startsWith(QLatin1String("127.0.0.2"))
                && c->getDeviceInfo()->getDeviceID() == 1)
                return view;
    }
    return nullptr;
}

void TestScenarios::sentCascadeScreen()
{
    if (!m_model.cascade)
        return;
    m_model.cascadeSent = true;
    if (!m_model.colourPending)
        return;
    for (Colour &cards : m_model.cascadeCards) {
        if (m_model.cascadeColour.brightnessSet)
            cards.brightness = m_model.cascadeColour.value.brightness;
        if (m_model.cascadeColour.gammaSet)
            cards.gamma = m_model.cascadeColour.value.gamma;
    }
    if (m_model.cascadeColour.brightnessSet || m_model.cascadeColour.gammaSet) {
        m_model.cascadeUsed = true;
        m_model.backupCopies = false;
    }
}

// The cascade screen's two cards hold what was set and sent for it, its
// entry what was set, and where a value is set and sent, the two agree.
Failure TestScenarios::checkCascadeScreen(const Action &action, int step)
{
    auto fail = [step](const QString &what, const QString &expected, const QString &actual) {
        Failure f = broken(what, expected, actual);
        f.step = step;
        return f;
    };
    auto held = [this](int which) {
        const CardDecoder::ReceivingColour c =
            CardDecoder::receivingColour(m_cascade->engine(), quint8(which), quint8(which == 0 ? 1 : 0), 0);
        return Colour{c.global, c.gammaTenths};
    };
    for (int which = 0; which < 2; ++which) {
        // With no screen of its own on it, the first card's second output is
        // written with the first screen's whole card.
        if (which == 0 && !(m_model.inWindow && m_model.cascade)) {
            m_model.cascadeCards[0] = held(0);
            continue;
        }
        const Colour wanted = m_model.cascadeCards[which];
        (void)TestTime::waitUntil([&] { return held(which) == wanted; }, CardWait);
        // A backup pair's copies may be there: before anything was written
        // for the cascade screen, and after the pair was applied until the
        // cascade screen's next write. Later writes start from them.
        if (which == 1 && m_model.backupOnCards && (!m_model.cascadeUsed || m_model.backupCopies)) {
            m_model.cascadeCards[1] = held(1);
            continue;
        }
        if (!(held(which) == wanted)) {
            const Failure f = fail(QStringLiteral("the cascade screen's card %1 holds what was set and sent for it").arg(which + 1),
                                   describe(wanted), describe(held(which)));
            if (!tolerate(f, action))
                return f;
            m_model.cascadeCards[which] = held(which);
        }
    }
    if (!m_model.inWindow || !m_model.cascade)
        return {};
    SceneView *view = cascadeView();
    if (!view)
        return fail(QStringLiteral("the project keeps its screen over the cascade"), QStringLiteral("one"),
                    QStringLiteral("none"));
    auto *colour = m_window->findChild<ColourTab *>();
    ScreenColorParamConfig *config = colour ? colour->screenColorConfig() : nullptr;
    Entry entry;
    for (const ColorParamConfig *e : config ? config->getColorParams() : QList<ColorParamConfig *>()) {
        if (e->getUuidText() == view->scene()->getSceneUuid().toString()) {
            entry = Entry::of(e);
            break;
        }
    }
    if (!(entry == m_model.cascadeColour))
        return fail(QStringLiteral("the cascade screen's colour entry holds what was set for it"),
                    m_model.cascadeColour.toText(), entry.toText());
    if (m_model.colourPending)
        return {};
    for (int which = 0; which < 2; ++which) {
        if ((entry.brightnessSet && entry.value.brightness != held(which).brightness)
            || (entry.gammaSet && entry.value.gamma != held(which).gamma)) {
            const Failure f = fail(QStringLiteral("the cascade screen's entry and its cards agree"), entry.toText(),
                                   QStringLiteral("card %1: %2").arg(which + 1).arg(describe(held(which))));
            if (!tolerate(f, action))
                return f;
        }
    }
    return {};
}

Failure TestScenarios::doOtherSilent(bool silent)
{
    m_single->engine()->setPersistentFault(silent ? SimFault{SimFault::Silent, 0} : SimFault{});
    m_model.otherSilent = silent;
    return {};
}

bool TestScenarios::showSecondTab()
{
    SceneView *view = secondView();
    auto *editor = dynamic_cast<ScreenEditorArea *>(m_window->editorArea());
    int tab = -1;
    for (int i = 0; view && editor && i < editor->screenCount(); ++i)
        if (editor->viewAt(i) == view)
            tab = i;
    if (tab < 0)
        return false;
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    QTabBar *bar = m_window->screenTabWidget()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
    return true;
}

// A gamma typed on the other controller's screen goes to its card only:
// while that controller does not answer, the report says the write failed
// and no other card takes it.
Failure TestScenarios::doGammaSecond(int value)
{
    auto *colour = m_window->findChild<ColourTab *>();
    if (!m_model.second || !colour)
        return {};
    if (!showSecondTab())
        return broken(QStringLiteral("the other controller's screen has a tab"), QStringLiteral("one"),
                      QStringLiteral("none"));
    m_window->rightTabWidget()->setCurrentIndex(1);
    QLabel *status = m_window->statusLabel();
    if (status)
        status->clear();
    typeInto(colour->colourPanel()->gammaSpinBox(), QString::number(value / 10.0, 'f', 1));
    m_model.secondColour.value.gamma = value;
    m_model.secondColour.gammaSet = true;
    m_model.unsaved = true;
    const QString failed = say("设置Gamma-失败！", "Set gamma: failed!");
    const QString succeeded = say("设置Gamma-成功！", "Set gamma: succeeded!");
    // A silent controller's write ends in its time-outs.
    (void)TestTime::waitUntil([&] { return status && !status->text().isEmpty(); }, 30000);
    const QString said = status ? status->text() : QString();
    backToFirstScreen();
    if (m_model.otherSilent) {
        if (said != failed)
            return broken(QStringLiteral("a gamma typed for a screen whose controller does not answer is reported failed"),
                          failed, said.isEmpty() ? QStringLiteral("no report") : said);
        // The simulated card still takes what reaches it; only its answers are lost.
        m_model.secondCards.gamma = value;
        m_model.secondUsed = true;
        m_model.secondUnconfirmedGamma = value;
        return {};
    }
    m_model.secondUnconfirmedGamma = -1;
    if (said != succeeded)
        return broken(QStringLiteral("a gamma typed for the other controller's screen is reported taken"), succeeded,
                      said.isEmpty() ? QStringLiteral("no report") : said);
    m_model.secondCards.gamma = value;
    m_model.secondUsed = true;
    return {};
}

// ============================================================ late answers
// A write whose answer comes after the program gave up waiting for it: the
// other controller takes a brightness or gamma typed for its screen but
// keeps its answer back. The write is reported failed once; the page shows
// the value typed, marked as not confirmed, as the screen's entry and the
// card hold it. Then the controller sends what it kept and answers again,
// and the device page's refresh reads the cards: the page shows the card's
// value, no longer marked, the status says the write was taken, and page,
// entry and card agree. Nothing wrote the value a second time.
Failure TestScenarios::doLateSecond(bool brightness, int value)
{
    auto *colour = m_window->findChild<ColourTab *>();
    if (!m_model.second || !colour || m_model.otherSilent)
        return {};
    if (!showSecondTab())
        return broken(QStringLiteral("the other controller's screen has a tab"), QStringLiteral("one"),
                      QStringLiteral("none"));
    m_window->rightTabWidget()->setCurrentIndex(1);
    ColorAdjustFrame *panel = colour->colourPanel();
    // The value the page shows already is no edit: nothing is written.
    const bool same = brightness ? panel->brightnessSpinBox()->showValue() && panel->brightnessSpinBox()->value() == value
                                 : panel->gammaSpinBox()->showValue()
                                       && int(qRound(panel->gammaSpinBox()->value() * 10)) == value;
    if (same) {
        backToFirstScreen();
        return {};
    }
    SimEngine *engine = m_single->engine();
    const quint32 address = brightness ? CardBlock + 1 : CardBlock;
    // The observer lives as long as the engine (on its thread): it counts
    // into a count of its own, for this step only.
    auto writes = std::make_shared<std::atomic<int>>(0);
    auto counting = std::make_shared<std::atomic<bool>>(true);
    engine->addWriteObserver([writes, counting, address](const SimFrame &f) {
        if (*counting && f.deviceType == Receiver && f.address == address)
            ++*writes;
    });
    auto stopCounting = qScopeGuard([counting] { *counting = false; });
    engine->setPersistentFault(SimFault{SimFault::Hold, 0});
    auto answerAgain = qScopeGuard([engine] {
        engine->clearFaults();
        engine->releaseHeld();
    });
    QLabel *status = m_window->statusLabel();
    if (status)
        status->clear();
    QAbstractSpinBox *box = brightness ? static_cast<QAbstractSpinBox *>(panel->brightnessSpinBox())
                                       : static_cast<QAbstractSpinBox *>(panel->gammaSpinBox());
    const QString typed = brightness ? QString::number(value) : QString::number(value / 10.0, 'f', 1);
    typeInto(box, typed);
    if (brightness) {
        m_model.secondColour.value.brightness = value;
        m_model.secondColour.brightnessSet = true;
        m_model.secondCards.brightness = value;
    } else {
        m_model.secondColour.value.gamma = value;
        m_model.secondColour.gammaSet = true;
        m_model.secondCards.gamma = value;
    }
    m_model.secondUsed = true;
    m_model.unsaved = true;
    const QString failed = brightness ? say("设置全局亮度-失败！", "Set global brightness: failed!")
                                      : say("设置Gamma-失败！", "Set gamma: failed!");
    const QString succeeded = brightness ? say("设置全局亮度-成功！", "Set global brightness: succeeded!")
                                         : say("设置Gamma-成功！", "Set gamma: succeeded!");
    (void)TestTime::waitUntil([&] { return status && !status->text().isEmpty(); }, 30000);
    const QString said = status ? status->text() : QString();
    const auto entryValue = [&]() {
        SceneView *view = secondView();
        ScreenColorParamConfig *config = colour->screenColorConfig();
        for (const ColorParamConfig *e : config && view ? config->getColorParams() : QList<ColorParamConfig *>()) {
            if (e->getUuidText() == view->scene()->getSceneUuid().toString())
                return brightness ? e->getGlobalBrightness() : e->getGamma();
        }
        return -1;
    };
    const auto cardValue = [&] {
        const QByteArray b = engine->memory(Receiver, 0, 0, 0, CardBlock, 2);
        return int(quint8(b.at(brightness ? 1 : 0)));
    };
    const auto marked = [box] { return box->property(ColorAdjustFrame::UnconfirmedProperty).toBool(); };
    const QString while_ = QStringLiteral("page %1%2, entry %3, card %4")
                               .arg(box->text(), marked() ? QStringLiteral(" (not confirmed)") : QString())
                               .arg(entryValue())
                               .arg(cardValue());
    const QString expectedWhile = QStringLiteral("page %1 (not confirmed), entry %2, card %2").arg(typed).arg(value);
    if (said != failed) {
        backToFirstScreen();
        return broken(QStringLiteral("a write whose answer comes late is reported failed"), failed,
                      said.isEmpty() ? QStringLiteral("no report") : said);
    }
    if (while_ != expectedWhile) {
        backToFirstScreen();
        return broken(QStringLiteral("while a write's answer is late, the page shows the value asked for, not "
                                     "confirmed, as the entry and the card hold it"),
                      expectedWhile, while_);
    }
    // The controller sends what it kept and answers again; the user reads the cards.
    answerAgain.dismiss();
    engine->clearFaults();
    engine->releaseHeld();
    if (status)
        status->clear();
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    QTest::mouseClick(m_window->toolTabs()->devicePage()->refreshButton(), Qt::LeftButton);
    (void)TestTime::waitUntil([] { return !DeviceDataAdapter::getInstance()->isReadingBack(); }, 60000);
    m_model.secondRead = true;
    m_model.secondUnconfirmedBrightness = m_model.secondUnconfirmedGamma = -1;
    m_window->rightTabWidget()->setCurrentIndex(1);
    const QString expectedAfter = QStringLiteral("page %1, entry %2, card %2, %3").arg(typed).arg(value).arg(succeeded);
    const auto after = [&] {
        return QStringLiteral("page %1%2, entry %3, card %4, %5")
            .arg(box->text(), marked() ? QStringLiteral(" (not confirmed)") : QString())
            .arg(entryValue())
            .arg(cardValue())
            .arg(status ? status->text() : QString());
    };
    (void)TestTime::waitUntil([&] { return after() == expectedAfter; }, PageWait);
    const QString was = after();
    const int written = *writes;
    backToFirstScreen();
    if (was != expectedAfter)
        return broken(QStringLiteral("once the cards are read after a late answer, page, entry and card agree and "
                                     "the status says the write was taken"),
                      expectedAfter, was);
    if (written != 1)
        return broken(QStringLiteral("a write whose answer came late is written once"), QStringLiteral("1 write"),
                      QStringLiteral("%1 writes").arg(written));
    return {};
}
// ======================================================== end late answers

// The page shows of the other controller's screen only what was read from
// its card: "---" where the window could not read it.
Failure TestScenarios::doShowSecond()
{
    auto *colour = m_window->findChild<ColourTab *>();
    if (!m_model.second || !secondView() || !colour)
        return {};
    if (!showSecondTab())
        return broken(QStringLiteral("the other controller's screen has a tab"), QStringLiteral("one"),
                      QStringLiteral("none"));
    ColorAdjustFrame *panel = colour->colourPanel();
    const QByteArray b = m_single->engine()->memory(Receiver, 0, 0, 0, CardBlock, 2);
    const Colour held{int(quint8(b.at(1))), int(quint8(b.at(0)))};
    auto shown = [&] {
        ColourGamutWidget *gamut = colour->gamutPanel();
        QAbstractButton *lit = gamut ? gamut->presetButtonGroup()->checkedButton() : nullptr;
        return QStringLiteral("brightness %1, gamma %2, temperature %3, gamut %4")
            .arg(panel->brightnessSpinBox()->text(), panel->gammaSpinBox()->text(), panel->colorTempSpinBox()->text(),
                 lit ? static_cast<MultiFunctionButton *>(lit)->strText() : QStringLiteral("none"));
    };
    // Where the card was not read, a value typed for it whose write got no
    // answer is shown as the user asked for it.
    const QString notRead =
        QStringLiteral("brightness %1, gamma %2, temperature ---, gamut none")
            .arg(m_model.secondUnconfirmedBrightness >= 0 ? QString::number(m_model.secondUnconfirmedBrightness)
                                                           : QStringLiteral("---"),
                 m_model.secondUnconfirmedGamma >= 0 ? QString::number(m_model.secondUnconfirmedGamma / 10.0, 'f', 1)
                                                     : QStringLiteral("---"));
    const QString read = QStringLiteral("brightness %1, gamma %2").arg(held.brightness).arg(held.gamma / 10.0, 0, 'f', 1);
    auto right = [&] { return m_model.secondRead ? shown().startsWith(read) : shown() == notRead; };
    (void)TestTime::waitUntil(right, PageWait);
    const bool ok = right();
    const QString was = shown();
    backToFirstScreen();
    if (!ok)
        return broken(QStringLiteral("the colour page shows of the other controller's screen only what was read from its card"),
                      m_model.secondRead ? read : notRead, was);
    return {};
}

// A send writes the screen's entry where it was set, once after an open.
void TestScenarios::sentSecondScreen()
{
    if (!m_model.second)
        return;
    m_model.secondSent = true;
    if (!m_model.colourPending)
        return;
    if (m_model.secondColour.brightnessSet) {
        m_model.secondCards.brightness = m_model.secondColour.value.brightness;
        m_model.secondUsed = true;
    }
    if (m_model.secondColour.gammaSet) {
        m_model.secondCards.gamma = m_model.secondColour.value.gamma;
        m_model.secondUsed = true;
    }
}

Failure TestScenarios::checkSecondScreen(int step)
{
    auto fail = [step](const QString &what, const QString &expected, const QString &actual) {
        Failure f = broken(what, expected, actual);
        f.step = step;
        return f;
    };
    auto held = [this] {
        const QByteArray b = m_single->engine()->memory(Receiver, 0, 0, 0, CardBlock, 2);
        return Colour{int(quint8(b.at(1))), int(quint8(b.at(0)))};
    };
    const Colour wanted = m_model.secondCards;
    (void)TestTime::waitUntil([&] { return held() == wanted; }, CardWait);
    if (!(held() == wanted))
        return fail(QStringLiteral("the other controller's card holds what was set and sent for its screen"),
                    describe(wanted), describe(held()));
    if (!m_model.inWindow || !m_model.second)
        return {};
    SceneView *view = secondView();
    if (!view)
        return fail(QStringLiteral("the project keeps its screen on the other controller"), QStringLiteral("one"),
                    QStringLiteral("none"));
    auto *colour = m_window->findChild<ColourTab *>();
    ScreenColorParamConfig *config = colour ? colour->screenColorConfig() : nullptr;
    Entry entry;
    for (const ColorParamConfig *e : config ? config->getColorParams() : QList<ColorParamConfig *>()) {
        if (e->getUuidText() == view->scene()->getSceneUuid().toString()) {
            entry = Entry::of(e);
            break;
        }
    }
    if (!(entry == m_model.secondColour))
        return fail(QStringLiteral("the other controller's screen's colour entry holds what was set for it"),
                    m_model.secondColour.toText(), entry.toText());
    if (!m_model.colourPending
        && ((entry.brightnessSet && entry.value.brightness != held().brightness)
            || (entry.gammaSet && entry.value.gamma != held().gamma)))
        return fail(QStringLiteral("the other controller's screen's entry and its card agree"), entry.toText(),
                    describe(held()));
    return {};
}

Failure TestScenarios::checkColourAgreement(const Action &action, int step)
{
    // After an open the entry waits for the first send; offline no card is the project's.
    if (!m_model.inWindow || !m_model.online || !m_model.cardsKnown || m_model.colourPending)
        return {};
    ColorParamConfig *e = currentEntry();
    auto *colour = m_window->findChild<ColourTab *>();
    if (!e || !colour)
        return {};
    // The page may follow a completed write a little later than the cards.
    auto agreement = [&]() -> QStringList {
        const Colour cards = onCards();
        const Colour page{colour->colourPanel()->brightnessSpinBox()->value(),
                          int(qRound(colour->colourPanel()->gammaSpinBox()->value() * 10))};
        QStringList parted;
        if (e->isValueSet(ColorParamConfig::GlobalBrightnessValue)
            && !(e->getGlobalBrightness() == cards.brightness && cards.brightness == page.brightness))
            parted << QStringLiteral("brightness: entry %1, cards %2, page %3")
                          .arg(e->getGlobalBrightness())
                          .arg(cards.brightness)
                          .arg(page.brightness);
        if (e->isValueSet(ColorParamConfig::GammaValue)
            && !(e->getGamma() == cards.gamma && qBound(10, cards.gamma, 40) == page.gamma))
            parted << QStringLiteral("gamma: entry %1, cards %2, page %3").arg(e->getGamma()).arg(cards.gamma).arg(page.gamma);
        // Red, green and blue: the entry's where the card took them from it;
        // the panel shows what the card holds.
        const QByteArray mixture = mixtureOnCards();
        const ColorParamConfig::Value marks[3] = {ColorParamConfig::RBrightnessValue, ColorParamConfig::GBrightnessValue,
                                                  ColorParamConfig::BBrightnessValue};
        const int entryRgb[3] = {e->getRBrightness(), e->getGBrightness(), e->getBBrightness()};
        CustomAdjustBrightness *rgb = colour->brightnessPanel();
        for (int c = 0; c < 3; ++c) {
            if (!e->isValueSet(marks[c]) || !m_model.rgbFromEntry[c])
                continue;
            const int held = quint8(mixture.at(c));
            const int shown = rgb->spinBox(CustomAdjustBrightness::Colour(c))->value();
            if (entryRgb[c] != held || held != shown)
                parted << QStringLiteral("%1: entry %2, cards %3, page %4")
                              .arg(QStringLiteral("red green blue").section(QLatin1Char(' '), c, c))
                              .arg(entryRgb[c]).arg(held).arg(shown);
        }
        // A temperature typed last: the cards hold its mixture by the daylight
        // formula, and the panel shows that mixture.
        CardDecoder::Mixture formula;
        if (m_model.temperature >= 0 && CardDecoder::temperatureMixture(m_model.temperature, &formula)) {
            const CardDecoder::Mixture held{quint8(mixture.at(0)), quint8(mixture.at(1)), quint8(mixture.at(2))};
            const CardDecoder::Mixture shown{rgb->spinBox(CustomAdjustBrightness::Red)->value(),
                                             rgb->spinBox(CustomAdjustBrightness::Green)->value(),
                                             rgb->spinBox(CustomAdjustBrightness::Blue)->value()};
            if (!(held == formula) || !(shown == formula))
                parted << QStringLiteral("%1 K: formula %2 %3 %4, cards %5 %6 %7, page %8 %9 %10")
                              .arg(m_model.temperature)
                              .arg(formula.red).arg(formula.green).arg(formula.blue)
                              .arg(held.red).arg(held.green).arg(held.blue)
                              .arg(shown.red).arg(shown.green).arg(shown.blue);
        }
        return parted;
    };
    QStringList parted;
    (void)TestTime::waitUntil([&] { return (parted = agreement()).isEmpty(); }, PageWait);
    if (!parted.isEmpty()) {
        Failure f = broken(QStringLiteral("the colour page, the screen's entry and its cards agree"),
                           QStringLiteral("one value each"), parted.join(QStringLiteral("; ")));
        f.step = step;
        if (!tolerate(f, action))
            return f;
    }
    return {};
}

Failure TestScenarios::checkGamutAndDevices(int step)
{
    auto fail = [step](const QString &what, const QString &expected, const QString &actual) {
        Failure f = broken(what, expected, actual);
        f.step = step;
        return f;
    };
    QString wanted;
    if (m_model.gamut >= 0 && !gamutHeld(gamutText(m_cascade->engine(), 0, 0), m_model.gamut, &wanted))
        return fail(QStringLiteral("the screen's receiving card keeps the gamut preset"), wanted,
                    gamutText(m_cascade->engine(), 0, 0));
    const QString matrix = scenariocards::gamutBroken(m_cascade->engine(), 0, 0, 0, m_model.gamut, &wanted);
    if (!matrix.isEmpty())
        return fail(QStringLiteral("the screen's receiving card holds the correction of its gamuts"), wanted, matrix);
    const QString untouched = QStringLiteral("00 0000000000 000000000000000000");
    QStringList others{gamutText(m_single->engine(), 0, 0)};
    if (!m_model.backupOnCards)
        others << gamutText(m_cascade->engine(), 1, 0);
    for (const QString &other : others) {
        if (other != untouched)
            return fail(QStringLiteral("cards of no screen take no gamut"), untouched, other);
    }
    if (!m_model.inWindow)
        return {};
    auto *colour = m_window->findChild<ColourTab *>();
    ColourGamutWidget *gamut = colour ? colour->gamutPanel() : nullptr;
    // After a read of the cards the panel learns the preset from the card's
    // restore block, which answers a moment later, or later still while the
    // server waits on a silent controller.
    if (m_model.online && gamut && m_model.gamutShown >= 0 && shownPreset(gamut) != m_model.gamutShown)
        (void)TestTime::waitUntil([this, gamut] { return shownPreset(gamut) == m_model.gamutShown; }, GamutReadWait);
    if (m_model.online && gamut && m_model.gamutShown >= 0 && shownPreset(gamut) != m_model.gamutShown)
        return fail(QStringLiteral("the gamut panel shows the preset the cards hold"), presetName(m_model.gamutShown),
                    shownPreset(gamut) == -1 ? QStringLiteral("none") : shownPreset(gamut) == -2 ? QStringLiteral("several")
                                                                                             : presetName(shownPreset(gamut)));
    if (!m_model.online) {
        const QStringList devices = programDevices();
        if (devices != m_model.devices)
            return fail(QStringLiteral("the project has the offline devices added"), m_model.devices.join(QStringLiteral(", ")),
                        devices.join(QStringLiteral(", ")));
        QStringList modelWired, sceneWired;
        for (const Cab &c : m_model.cabs)
            if (c.output >= 0)
                modelWired << QStringLiteral("%1,%2 %3").arg(c.x).arg(c.y).arg(c.device);
        for (const Cab &c : sceneCabs())
            if (c.output >= 0)
                sceneWired << QStringLiteral("%1,%2 %3").arg(c.x).arg(c.y).arg(c.device);
        modelWired.sort();
        sceneWired.sort();
        if (modelWired != sceneWired)
            return fail(QStringLiteral("the cabinets are wired to the device the user chose"),
                        modelWired.join(QStringLiteral("; ")), sceneWired.join(QStringLiteral("; ")));
    }
    m_model.backupRead = false;
    const bool paired = !programRelations().isEmpty();
    if (paired != m_model.backupPaired)
        return fail(QStringLiteral("the project holds the hot-backup pair applied"),
                    m_model.backupPaired ? QStringLiteral("a pair") : QStringLiteral("none"),
                    programRelations().join(QStringLiteral("; ")));
    return {};
}

Failure TestScenarios::act(const Action &action, int step)
{
    Failure failure;
    QElapsedTimer clock;
    clock.start();
    m_saving = false;
    m_step = step;
    // The window as large as on a user's desktop, so the canvas shows the block.
    if (m_window && m_window->isVisible() && m_window->size() != QSize(1600, 1000))
        m_window->resize(1600, 1000);
    switch (action.kind) {
    case Kind::NewOnline: failure = doNewProject(true, action.a, action.b); break;
    case Kind::NewOffline: failure = doNewProject(false, action.a, action.b); break;
    case Kind::Brightness: failure = doColour(true, action.a); break;
    case Kind::Gamma: failure = doColour(false, action.a); break;
    case Kind::ColourTemperature: failure = doColourTemperature(action.a); break;
    case Kind::AddBlock: failure = doAddBlock(action.a, action.b); break;
    case Kind::TestPattern: failure = doTestPattern(action.a); break;
    case Kind::Send: failure = doSend(); break;
    case Kind::Save: failure = doSave(); break;
    case Kind::Close: failure = doClose(action.a != 0); break;
    case Kind::OpenRecent: failure = doOpenRecent(action.a); break;
    case Kind::Language: failure = doLanguage(action.a != 0); break;
    case Kind::OpenCards: failure = doOpenCards(); break;
    case Kind::SaveAs: failure = doSaveAs(); break;
    case Kind::MonitorRefresh: failure = doMonitorRefresh(); break;
    case Kind::Seam: failure = doSeam(action.a, action.b); break;
    case Kind::DeviceBrightness: failure = doDeviceBrightness(action.a); break;
    case Kind::Undo: failure = doUndoRedo(true, action.a != 0); break;
    case Kind::Redo: failure = doUndoRedo(false, action.a != 0); break;
    case Kind::Drag: failure = doDrag(action.a, action.b); break;
    case Kind::Wire: failure = doWire(action.a); break;
    case Kind::Reverse: failure = doReverse(); break;
    case Kind::Disconnect: failure = doDisconnect(); break;
    case Kind::AddScreen: failure = doAddScreen(); break;
    case Kind::RenameScreen: failure = doRenameScreen(action.a); break;
    case Kind::DeleteScreen: failure = doDeleteScreen(); break;
    case Kind::RenameToDeleted: failure = doRenameScreen(-1); break;
    case Kind::QuitSignal: failure = doQuitSignal(); break;
    case Kind::GamutPreset: failure = doGamutPreset(action.a); break;
    case Kind::AddDevice: failure = doAddDevice(action.a); break;
    case Kind::RemoveDevice: failure = doRemoveDevice(action.a); break;
    case Kind::HotBackup: failure = doHotBackup(); break;
    case Kind::SecondScreen: failure = doSecondScreen(); break;
    case Kind::Rgb: failure = doRgb(action.a, action.b); break;
    case Kind::CascadeScreen: failure = doCascadeScreen(); break;
    case Kind::OtherSilent: failure = doOtherSilent(action.a != 0); break;
    case Kind::ShowSecond: failure = doShowSecond(); break;
    case Kind::GammaSecond: failure = doGammaSecond(action.a); break;
    case Kind::LateGammaSecond: failure = doLateSecond(false, action.a); break;
    case Kind::LateBrightnessSecond: failure = doLateSecond(true, action.a); break;
    case Kind::Versions: failure = doVersions(); break;
    case Kind::MonitorPages: failure = doMonitorPages(); break;
    }
    // A window made or opened reads the cards of the controllers that answer.
    if (!failure.failed() && m_model.inWindow
        && (action.kind == Kind::NewOnline || action.kind == Kind::OpenRecent || action.kind == Kind::OpenCards)) {
        m_model.secondRead = !m_model.otherSilent;
        m_model.secondUnconfirmedBrightness = m_model.secondUnconfirmedGamma = -1;
    }
    failure.step = step;
    const qint64 acted = clock.elapsed();
    if (!failure.failed())
        failure = check(action, step);
    if (qEnvironmentVariableIsSet("SCENARIO_TRACE"))
        qInfo("%3d %-16s %6lld ms, checks %6lld ms", step + 1, qPrintable(toText(action)), acted,
              clock.elapsed() - acted);
    failure.action = toText(action);
    return failure;
}

// The checks after every step.
// --- What the cards hold, read by the card decoder ---------------------

// The sending card's screen registers after a send: every output's zone,
// count and cabinets as the user placed and wired them.
Failure TestScenarios::checkSentLayout() const
{
    if (!m_model.online)
        return {};
    QVector<scenariocards::Placed> placed;
    for (const Cab &c : m_model.cabs)
        placed << scenariocards::Placed{c.x, c.y, c.output, c.card};
    QString expected;
    const QString held = scenariocards::layoutBroken(m_cascade->engine(), 0, placed, &expected);
    if (!held.isEmpty())
        return broken(QStringLiteral("the sending card's outputs hold the zones, places and sizes sent"), expected,
                      held);
    return {};
}

// After every step: the screen's receiving card holds the curve of its
// gamma, and the link's first sending card the backup pair applied.
Failure TestScenarios::checkDecodedCards(int step)
{
    auto fail = [step](const QString &what, const QString &expected, const QString &actual) {
        Failure f = broken(what, expected, actual);
        f.step = step;
        return f;
    };
    SimEngine *engine = m_cascade->engine();
    QString expected;
    QString held;
    (void)TestTime::waitUntil(
        [&] { return (held = scenariocards::gammaCurveBroken(engine, 0, 0, 0, &expected)).isEmpty(); }, CardWait);
    if (!held.isEmpty())
        return fail(QStringLiteral("the screen's receiving card holds the gamma curve of its gamma"), expected, held);
    (void)TestTime::waitUntil(
        [&] { return (held = scenariocards::backupBroken(engine, m_model.backupOnCards, 2, &expected)).isEmpty(); },
        CardWait);
    if (!held.isEmpty())
        return fail(QStringLiteral("the first sending card's backup area holds the pair applied"), expected, held);
    return {};
}

// ------------------------------------------------------------------------

Failure TestScenarios::check(const Action &action, int step)
{
    auto fail = [step](const QString &what, const QString &expected, const QString &actual) {
        Failure f = broken(what, expected, actual);
        f.step = step;
        return f;
    };
    if (!m_unexpected.isEmpty()) {
        const QString seen = m_unexpected.join(QStringLiteral(", "));
        m_unexpected.clear();
        return fail(QStringLiteral("every dialog an action shows is one it answers"), QStringLiteral("none else"),
                    seen);
    }
    // No box or progress dialog outlives its action.
    (void)TestTime::waitUntil([] { return !QApplication::activeModalWidget(); }, 3000);
    if (QWidget *modal = QApplication::activeModalWidget())
        return fail(QStringLiteral("no dialog stays open"), QStringLiteral("none"),
                    QString::fromLatin1(modal->metaObject()->className()) + QLatin1Char(' ') + modal->windowTitle());
    if (m_window && m_window->progressDialog() && m_window->progressDialog()->isVisible()
        && !TestTime::waitUntil([this] { return !m_window->progressDialog()->isVisible(); }, 5000))
        return fail(QStringLiteral("no progress dialog stays open"), QStringLiteral("hidden"),
                    QStringLiteral("shown"));
    if (m_model.inWindow != (m_window && m_window->isVisible()))
        return fail(QStringLiteral("the window is shown exactly while a project is open"),
                    m_model.inWindow ? QStringLiteral("shown") : QStringLiteral("hidden"),
                    m_model.inWindow ? QStringLiteral("hidden") : QStringLiteral("shown"));

    // The cards hold what the user set and sent.
    if (m_model.cardsKnown) {
        const Colour wanted = m_model.cards;
        (void)TestTime::waitUntil([&] { return onCards() == wanted; }, CardWait);
        if (!(onCards() == wanted)) {
            Failure f = fail(QStringLiteral("the screen's receiving card holds what was set and sent"),
                             describe(wanted), describe(onCards()));
            if (!tolerate(f, action))
                return f;
            m_model.cards = onCards();
        }
    }
    // The test picture stays until another is chosen.
    const QString pictures = QStringLiteral("%1 %1 %1").arg(m_model.selfTest);
    if (selfTests() != pictures)
        return fail(QStringLiteral("every card keeps the test picture chosen"), pictures, selfTests());
    // The temperature's mixture stays until the next temperature.
    if (m_model.cardsKnown && mixtureOnCards() != m_model.mixture)
        return fail(QStringLiteral("the screen's receiving card keeps the red, green and blue set or sent last"),
                    QString::fromLatin1(m_model.mixture.toHex()), QString::fromLatin1(mixtureOnCards().toHex()));
    if (!(untouchedCards() == Colour{0, 0}))
        return fail(QStringLiteral("cards of no screen are not written"), describe({0, 0}),
                    describe(untouchedCards()));

    if (m_model.inWindow && m_window->getBOnlineModel() != m_model.online)
        return fail(QStringLiteral("the window works online exactly for an online project"),
                    m_model.online ? QStringLiteral("online") : QStringLiteral("offline"),
                    m_model.online ? QStringLiteral("offline") : QStringLiteral("online"));
    if (m_model.inWindow) {
        ProjectArea *project = m_window->projectArea();
        const bool unsaved = project && project->hasUnsavedEdits();
        // The cards' screens have no file until saved; whether a send marks
        // them edited is theirs to say.
        if (!m_model.unsavedKnown || m_model.file.isEmpty()) {
            m_model.unsaved = unsaved;
            m_model.unsavedKnown = true;
        }
        if (unsaved != m_model.unsaved) {
            Failure f = fail(QStringLiteral("the unsaved-edits mark follows the edits"),
                             m_model.unsaved ? QStringLiteral("set") : QStringLiteral("clear"),
                             unsaved ? QStringLiteral("set") : QStringLiteral("clear"));
            if (!tolerate(f, action))
                return f;
            m_model.unsaved = unsaved;
        }
        // The colour page shows what the user set (or what was opened).
        if (auto *colour = m_window->findChild<ColourTab *>()) {
            auto shownNow = [colour] {
                return Colour{colour->colourPanel()->brightnessSpinBox()->value(),
                              int(qRound(colour->colourPanel()->gammaSpinBox()->value() * 10))};
            };
            const Colour wanted = m_model.page();
            // The page shows the cards' values once they are read.
            (void)TestTime::waitUntil([&] { return shownNow() == wanted; }, PageWait);
            const Colour shown = shownNow();
            if (!(shown == wanted)) {
                Failure f = fail(QStringLiteral("the colour page shows the screen's values"), describe(wanted),
                                 describe(shown));
                if (!tolerate(f, action))
                    return f;
                // The page goes on from what it shows.
                m_model.typed = Typed{shown.brightness, shown.gamma};
            }
        }
        // The screen's entry holds what the user set, and only that.
        if (ColorParamConfig *e = currentEntry()) {
            const Entry held = Entry::of(e);
            if (!(held == m_model.colour)) {
                Failure f = fail(QStringLiteral("the screen's colour entry holds what the user set"),
                                 m_model.colour.toText(), held.toText());
                if (!tolerate(f, action))
                    return f;
                m_model.colour = held;
            }
        }
        ScreenScene *scene = currentScene();
        // The scene keeps the cabinets an undo took off the canvas: only
        // those on it count.
        const int cabinets = scene ? scene->getAllCabinetsInCurrScreen().size() : -1;
        if (cabinets != m_model.cabs.size())
            return fail(QStringLiteral("the screen has the cabinets made"), QString::number(m_model.cabs.size()),
                        QString::number(cabinets));
        // The cabinets are where the user put them, wired as the user wired them.
        const QStringList placed = cabTexts(sceneCabs());
        if (placed != cabTexts(m_model.cabs)) {
            Failure f = fail(QStringLiteral("the screen's cabinets are placed and wired as the user did"),
                             cabTexts(m_model.cabs).join(QLatin1Char(';')).simplified(),
                             placed.join(QLatin1Char(';')).simplified());
            if (!tolerate(f, action))
                return f;
            m_model.cabs = sceneCabs();
        }
        // The screens the user added, each with the name typed.
        auto *editor = dynamic_cast<ScreenEditorArea *>(m_window->editorArea());
        QStringList tabs;
        for (int tab = 0; editor && tab < editor->screenCount(); ++tab)
            tabs << editor->tabText(tab);
        bool named = tabs.size() == m_model.names.size();
        for (int tab = 0; named && tab < tabs.size(); ++tab)
            named = m_model.names.at(tab).isEmpty() || m_model.names.at(tab) == tabs.at(tab);
        if (!named)
            return fail(QStringLiteral("the window has the screens added, with the names typed"),
                        m_model.names.join(QStringLiteral(" | ")), tabs.join(QStringLiteral(" | ")));
    }

    const Failure held = checkGamutAndDevices(step);
    if (held.failed())
        return held;
    const Failure agreed = checkColourAgreement(action, step);
    if (agreed.failed())
        return agreed;
    const Failure second = checkSecondScreen(step);
    if (second.failed())
        return second;
    const Failure cascade = checkCascadeScreen(action, step);
    if (cascade.failed())
        return cascade;
    const Failure decoded = checkDecodedCards(step);
    if (decoded.failed())
        return decoded;

    // Only the current archive changes, and only when it is saved.
    const QMap<QString, QDateTime> files = projectFiles();
    const bool saving = m_saving;
    QStringList changed;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (m_files.value(it.key()) != it.value())
            changed << it.key();
    }
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
        if (!files.contains(it.key()))
            changed << it.key() + QStringLiteral(" (removed)");
    }
    m_files = files;
    for (const QString &file : changed) {
        if (!(saving && file == m_model.file))
            return fail(QStringLiteral("no project file changes but the one saved"),
                        saving ? m_model.file : QStringLiteral("nothing"), changed.join(QStringLiteral(", ")));
    }
    if (saving && !QFileInfo::exists(m_model.file))
        return fail(QStringLiteral("a save writes the archive"), m_model.file, QStringLiteral("absent"));
    return {};
}

// A fault known to be mended elsewhere is noted, the model takes what the
// program did, and the list goes on to find what else there is.
bool TestScenarios::tolerate(Failure failure, const Action &action)
{
    failure.action = toText(action);
    const KnownFault *known = knownFault(failure, m_model, m_known);
    if (!known)
        return false;
    const QString fault = QString::fromLatin1(known->fault);
    if (!m_known.contains(fault)) {
        m_known << fault;
        qInfo().noquote() << QStringLiteral("known fault (%1) at step %2: %3").arg(fault).arg(failure.step + 1).arg(
            failure.toText());
    }
    return true;
}

// The editing actions a kept or shrunk list may hold where the state no
// longer allows them.
static bool possibleNow(const Action &action, const Situation &now)
{
    switch (action.kind) {
    case Kind::Undo: return now.canUndo;
    case Kind::Redo: return now.canRedo;
    case Kind::Drag: return now.cabinets > 0 && action.a < now.cabinets;
    case Kind::Wire: return now.cabinets > 0;
    case Kind::Reverse:
    case Kind::Disconnect: return now.cabinets > 0 && now.wired;
    case Kind::Send: return now.wired && now.online;
    case Kind::Seam: return now.online && !now.secondScreen && !now.cascadeScreen;
    case Kind::DeviceBrightness:
    case Kind::MonitorRefresh:
    case Kind::Versions:
    case Kind::MonitorPages:
    case Kind::TestPattern:
    case Kind::ColourTemperature: return now.online;
    case Kind::GamutPreset: return now.online && now.wired && now.cabinets > 0;
    case Kind::AddDevice: return !now.online;
    case Kind::RemoveDevice: return !now.online && action.a < now.addedDevices;
    case Kind::HotBackup: return now.online && !now.backupPaired && !now.cascadeScreen && !now.cascadeSent;
    case Kind::SecondScreen: return now.online && !now.secondScreen;
    case Kind::CascadeScreen:
        return now.online && !now.cascadeScreen && !now.backupPaired && !now.backupOnCards && now.firstOnOutput0;
    case Kind::Rgb: return now.online;
    case Kind::OpenCards: return !now.secondSent && !now.cascadeSent;
    case Kind::DeleteScreen: return now.emptyScreens > 0;
    case Kind::RenameToDeleted: return now.screenDeleted;
    case Kind::QuitSignal: return now.unsaved;
    default: return true;
    }
}

QString TestScenarios::uncleanStart() const
{
    const QString untouched = QStringLiteral("00 0000000000 000000000000000000");
    for (const auto &sim : {std::make_pair(m_cascade.get(), 2), std::make_pair(m_single.get(), 1)}) {
        const QString which = sim.first == m_cascade.get() ? QStringLiteral("cascade") : QStringLiteral("single");
        SimEngine *engine = sim.first->engine();
        for (int card = 0; card < sim.second; ++card) {
            for (quint8 port = 0; port < 2; ++port) {
                const QString where = QStringLiteral("%1 card %2 output %3: ").arg(which).arg(card).arg(port);
                if (engine->memory(Receiver, quint8(card), port, 0, CardBlock, 512) != cardBlock())
                    return where + QStringLiteral("colour block written");
                if (engine->memory(Receiver, quint8(card), port, 0, SelfTestRegister, 1) != QByteArray(1, '\0'))
                    return where + QStringLiteral("test picture set");
                if (gamutText(engine, quint8(card), 0) != untouched)
                    return where + QStringLiteral("gamut ") + gamutText(engine, quint8(card), 0);
                if (!engine->seamGains(quint8(card), port, 0).isEmpty())
                    return where + QStringLiteral("seam gains kept");
            }
        }
    }
    // The start page read the cards' screens when it listed them.
    if (!m_page->screenListWidget()->getItems().isEmpty())
        return QStringLiteral("the cards hold a screen");
    if (!QDir(m_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty())
        return QStringLiteral("the run's projects folder holds files");
    for (const CustomListWidgetItem *item : m_page->findChildren<CustomListWidgetItem *>()) {
        if (!item->getProjectPath().isEmpty())
            return QStringLiteral("the recent list holds ") + item->getProjectPath();
    }
    if (!UserDriving::buttonWithText(m_page, QStringLiteral("新建在线设计")))
        return QStringLiteral("the start page is not in Chinese");
    return QString();
}

Failure TestScenarios::startRun()
{
    if (!freshProgram())
        return broken(QStringLiteral("the program starts against both controllers"), QStringLiteral("started"),
                      QStringLiteral("not started"));
    const QString unclean = uncleanStart();
    if (!unclean.isEmpty())
        return broken(QStringLiteral("a run starts from clean cards, home and settings"), QStringLiteral("clean"),
                      unclean);
    return {};
}

Failure TestScenarios::run(const QVector<Action> &actions, QVector<Action> *done)
{
    const Failure started = startRun();
    if (started.failed())
        return started;
    for (int i = 0; i < actions.size(); ++i) {
        // A list shrunk or kept by hand may hold actions the state does not
        // allow any more; they are passed over.
        const Situation now = m_model.situation();
        const Action &action = actions.at(i);
        const bool windowAction =
            action.kind != Kind::NewOnline && action.kind != Kind::NewOffline && action.kind != Kind::OpenRecent
            && action.kind != Kind::OpenCards;
        // The controller's silence is the simulator's, whatever the program shows.
        if ((action.kind != Kind::OtherSilent && windowAction != now.inWindow)
            || (action.kind == Kind::OpenRecent && action.a >= now.savedProjects)
            || (action.kind == Kind::OpenCards && !now.screenSent)
            || (action.kind == Kind::Seam && !now.screenOnCards) || !possibleNow(action, now))
            continue;
        if (done)
            done->append(action);
        ++m_actions;
        const Failure failure = act(action, i);
        if (failure.failed())
            return failure;
    }
    return {};
}

Failure TestScenarios::runSeed(quint32 seed, int length, QVector<Action> *drawn)
{
    const Failure started = startRun();
    if (started.failed())
        return started;
    std::mt19937 random(seed);
    for (int i = 0; i < length; ++i) {
        const Action action = draw(random, m_model.situation());
        drawn->append(action);
        ++m_actions;
        const Failure failure = act(action, i);
        if (failure.failed())
            return failure;
    }
    return {};
}

void TestScenarios::report(const QString &title, const QVector<Action> &actions, const Failure &failure)
{
    qWarning().noquote() << title << "\n" << toText(actions) << "\n" << failure.toText();
}

QString TestScenarios::keepFailing(const QString &name, const QString &origin, const QVector<Action> &actions,
                                   const Failure &failure)
{
    const QString folder = qEnvironmentVariableIsEmpty("SCENARIO_FAILURES")
                               ? QDir::current().filePath(QStringLiteral("scenario-failures"))
                               : qEnvironmentVariable("SCENARIO_FAILURES");
    QDir().mkpath(folder);
    const QString path = QDir(folder).absoluteFilePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning("cannot write %s", qPrintable(path));
        return QString();
    }
    QString text = QStringLiteral("# %1\n").arg(origin);
    for (const QString &line : failure.toText().split(QLatin1Char('\n')))
        text += QStringLiteral("# ") + line + QLatin1Char('\n');
    text += toText(actions) + QLatin1Char('\n');
    file.write(text.toUtf8());
    file.close();
    qWarning().noquote() << "replay:" << QStringLiteral("SCENARIO_REPLAY=%1 QT_QPA_PLATFORM=offscreen").arg(path)
                         << "tests/support/netns-run.sh" << QCoreApplication::applicationFilePath()
                         << "-maxwarnings 0 keptCases";
    return path;
}

// Each replay starts the program afresh (some seconds).
static int shrinkBudget()
{
    const int budget = qEnvironmentVariableIntValue("SCENARIO_SHRINK");
    return budget > 0 ? budget : 8;
}

static int scenarioLength()
{
    const int length = qEnvironmentVariableIntValue("SCENARIO_LENGTH");
    return length > 0 ? length : 25;
}

// SCENARIO_GROUP=i/n: the i-th of n groups of kept cases only (from 0);
// SCENARIO_GROUP=seeds: the fixed seeds only. True for a group of cases.
static bool caseGroup(int *group, int *groups)
{
    const QString wanted = qEnvironmentVariable("SCENARIO_GROUP");
    bool ok = false;
    bool ofOk = false;
    const int i = wanted.section(QLatin1Char('/'), 0, 0).toInt(&ok);
    const int n = wanted.section(QLatin1Char('/'), 1, 1).toInt(&ofOk);
    if (!ok || !ofOk || n < 1 || i < 0 || i >= n)
        return false;
    if (group)
        *group = i;
    if (groups)
        *groups = n;
    return true;
}

// About how long a list takes, in tenths of a second: the program's start,
// and what its actions wait for (the monitoring server a run's first refresh
// starts, the cards read when a window opens online, ...).
static int caseCost(const QVector<Action> &actions)
{
    int cost = 16;
    bool monitored = false;
    bool silent = false;
    for (const Action &action : actions) {
        switch (action.kind) {
        case Kind::NewOnline: cost += 7; break;
        // A silent controller's reads and writes end in their time-outs.
        case Kind::OtherSilent:
            silent = action.a != 0;
            cost += 1;
            break;
        case Kind::GammaSecond: cost += 3; break;
        // A write's time-out, then a read of every card.
        case Kind::LateGammaSecond:
        case Kind::LateBrightnessSecond: cost += 6; break;
        case Kind::OpenCards: cost += 19; break;
        case Kind::MonitorRefresh:
        case Kind::Versions:
            cost += monitored ? 2 : 45;
            monitored = true;
            break;
        case Kind::Send:
        case Kind::SaveAs:
        case Kind::NewOffline:
        case Kind::Seam:
        case Kind::HotBackup: cost += 3; break;
        case Kind::OpenRecent: cost += silent ? 16 : 3; break;
        default: cost += 1; break;
        }
    }
    return cost;
}

// The group of each kept case: the longest first, each to the group with the
// least so far, so that the groups, run side by side, end about together.
// A case that cannot be read goes to the first group, which reports it.
static QVector<int> caseGroups(const QDir &cases, const QStringList &names, int groups)
{
    QVector<int> costs;
    for (const QString &name : names) {
        QFile file(cases.filePath(name));
        QVector<Action> actions;
        QString error;
        const bool read = file.open(QIODevice::ReadOnly) && parse(QString::fromUtf8(file.readAll()), &actions, &error);
        costs << (read ? caseCost(actions) : -1);
    }
    QVector<int> order;
    for (int i = 0; i < names.size(); ++i)
        order << i;
    std::stable_sort(order.begin(), order.end(), [&costs](int a, int b) { return costs.at(a) > costs.at(b); });
    QVector<int> groupOf(names.size(), 0);
    QVector<int> load(qMax(1, groups), 0);
    for (int i : order) {
        if (costs.at(i) < 0)
            continue;
        const int least = int(std::min_element(load.cbegin(), load.cend()) - load.cbegin());
        groupOf[i] = least;
        load[least] += costs.at(i);
    }
    return groupOf;
}

void TestScenarios::fixedSeeds_data()
{
    QTest::addColumn<quint32>("seed");
    // Seeds whose lists meet only the faults known on this tree; seed 1 found
    // the case open-send-then-gamma-lost.txt, seed 2 the case
    // screen-name-language-close-open.txt. Seed 5 (online, with a screen over
    // the cascade) is left to campaigns to keep the entry short.
    QList<quint32> seeds{3};
    const QString wanted = qEnvironmentVariable("SCENARIO_SEEDS");
    if (!wanted.isEmpty()) {
        seeds.clear();
        const quint32 first = wanted.section(QLatin1Char(':'), 0, 0).toUInt();
        const int count = qMax(1, wanted.section(QLatin1Char(':'), 1, 1).toInt());
        for (int i = 0; i < count; ++i)
            seeds << first + quint32(i);
    }
    if (!qEnvironmentVariableIsEmpty("SCENARIO_MINUTES") || !qEnvironmentVariableIsEmpty("SCENARIO_REPLAY"))
        seeds.clear();
    // A group of kept cases runs apart from the seeds.
    if (caseGroup(nullptr, nullptr))
        seeds.clear();
    for (quint32 seed : seeds)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void TestScenarios::fixedSeeds()
{
    QFETCH(quint32, seed);
    QVector<Action> drawn;
    const Failure failure = runSeed(seed, scenarioLength(), &drawn);
    if (!failure.failed()) {
        if (!m_known.isEmpty()) {
            const QString faults = m_known.join(QStringLiteral("; "));
            QEXPECT_FAIL("", qPrintable(faults), Abort);
            QVERIFY2(m_known.isEmpty(), qPrintable(faults));
        }
        return;
    }
    report(QStringLiteral("seed %1 breaks a check; its actions:").arg(seed), drawn, failure);
    Failure last = failure;
    {
        const QVector<Action> shortest = shrink(
            drawn, failure, [this](const QVector<Action> &list) { return run(list); }, shrinkBudget(), &last);
        report(QStringLiteral("shortest list found:"), shortest, last);
    }
    QVERIFY2(false, qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(last.toText())));
}

// Lists that broke a check once, kept as they were shrunk; the file names
// say what they found. A case whose fault is still open says so in its
// first line: "# expect-fail: <the fault in words>"; one whose fault ends
// the program (a crash takes every case after it along) or whose action
// needs a mend not in this tree: "# held-back: <the fault>", run only with
// SCENARIO_DRAW_ALL set or replayed.
void TestScenarios::keptCases_data()
{
    QTest::addColumn<QString>("file");
    const QString replay = qEnvironmentVariable("SCENARIO_REPLAY");
    if (!replay.isEmpty()) {
        QTest::newRow("replay") << replay;
        return;
    }
    if (!qEnvironmentVariableIsEmpty("SCENARIO_MINUTES") || !qEnvironmentVariableIsEmpty("SCENARIO_SEEDS"))
        return;
    if (qEnvironmentVariable("SCENARIO_GROUP") == QLatin1String("seeds")) {
        // QtTest wants a row where a function runs.
        QTest::newRow("none") << QString();
        return;
    }
    int group = 0;
    int groups = 1;
    caseGroup(&group, &groups);
    const QDir cases(ORVANTA_SCENARIO_CASES);
    const QStringList names = cases.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    const QVector<int> groupOf = caseGroups(cases, names, groups);
    bool any = false;
    for (int i = 0; i < names.size(); ++i) {
        if (groupOf.at(i) == group) {
            QTest::newRow(qPrintable(names.at(i))) << cases.filePath(names.at(i));
            any = true;
        }
    }
    // A group that finds no case to run has checked nothing: the row fails
    // on opening the folder it looked in.
    if (!any)
        QTest::newRow("no kept case found") << cases.path();
}

void TestScenarios::keptCases()
{
    QFETCH(QString, file);
    if (file.isEmpty())
        QSKIP("the kept cases run in their own groups");
    QFile source(file);
    QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(file));
    const QString text = QString::fromUtf8(source.readAll());
    QVector<Action> actions;
    QString error;
    QVERIFY2(parse(text, &actions, &error), qPrintable(file + QStringLiteral(": ") + error));
    const QString firstLine = text.section(QLatin1Char('\n'), 0, 0);
    const QString expectFail = QStringLiteral("# expect-fail:");
    const QString heldBack = QStringLiteral("# held-back:");
    const bool replayed = !qEnvironmentVariableIsEmpty("SCENARIO_REPLAY");
    if (firstLine.startsWith(heldBack) && !replayed && !qEnvironmentVariableIsSet("SCENARIO_DRAW_ALL"))
        QSKIP(qPrintable(QStringLiteral("held back: ") + firstLine.mid(heldBack.size()).trimmed()));
    const Failure failure = run(actions);
    if (failure.failed())
        report(QFileInfo(file).fileName() + QStringLiteral(" breaks a check:"), actions, failure);
    if (firstLine.startsWith(expectFail) || firstLine.startsWith(heldBack))
        QEXPECT_FAIL("", qPrintable(firstLine.section(QLatin1Char(':'), 1).trimmed()), Abort);
    // A kept case passes only when no check breaks, known faults included.
    QVERIFY2(!failure.failed() && m_known.isEmpty(),
             qPrintable(failure.failed() ? failure.toText() : m_known.join(QStringLiteral("; "))));
}

// Seeds one after the other for SCENARIO_MINUTES, from the first of
// SCENARIO_SEEDS (or 1000); every failing list is shrunk and printed.
void TestScenarios::campaign()
{
    const int minutes = qEnvironmentVariableIntValue("SCENARIO_MINUTES");
    if (minutes <= 0)
        QSKIP("a campaign runs only with SCENARIO_MINUTES");
    const QString wanted = qEnvironmentVariable("SCENARIO_SEEDS");
    quint32 seed = wanted.isEmpty() ? 1000 : wanted.section(QLatin1Char(':'), 0, 0).toUInt();
    QElapsedTimer clock;
    clock.start();
    const qint64 actionsBefore = m_actions;
    int seeds = 0;
    int known = 0;
    QStringList found;
    while (clock.elapsed() < qint64(minutes) * 60000) {
        QVector<Action> drawn;
        const Failure failure = runSeed(seed, scenarioLength(), &drawn);
        ++seeds;
        if (!failure.failed() && !m_known.isEmpty()) {
            ++known;
        } else if (failure.failed()) {
            report(QStringLiteral("seed %1 breaks a check; its actions:").arg(seed), drawn, failure);
            keepFailing(QStringLiteral("seed-%1.txt").arg(seed),
                        QStringLiteral("campaign seed %1 as drawn").arg(seed), drawn, failure);
            // The server and the simulators stay from seed to seed, and a
            // seed run alone (SCENARIO_SEEDS) starts with them as they are
            // then: whether the list breaks the check again alone says
            // whether the kept list replays it.
            const Failure alone = run(drawn);
            const bool again = alone.failed() && alone.sameCheck(failure);
            qWarning("seed %u, its actions replayed alone: %s", seed,
                     again ? "the same check breaks" : "the check holds (the runs before it mattered, or its timing)");
            Failure last;
            const QVector<Action> shortest = shrink(
                drawn, failure, [this](const QVector<Action> &list) { return run(list); }, shrinkBudget(), &last);
            report(QStringLiteral("seed %1, shortest list found:").arg(seed), shortest, last);
            if (shortest.size() < drawn.size())
                keepFailing(QStringLiteral("seed-%1-shortest.txt").arg(seed),
                            QStringLiteral("campaign seed %1, shrunk (each shorter list replayed alone)").arg(seed),
                            shortest, last);
            found << QStringLiteral("seed %1: %2%3").arg(seed).arg(last.check,
                                                               again ? QString() : QStringLiteral(" (not alone)"));
        }
        ++seed;
    }
    const qint64 acted = m_actions - actionsBefore;
    qInfo("campaign: %d seeds, %lld actions in %.1f min, %.2f actions/s, %d failing, %d on known faults", seeds,
          acted, clock.elapsed() / 60000.0, acted * 1000.0 / qMax<qint64>(1, clock.elapsed()), int(found.size()),
          known);
    for (const QString &line : found)
        qInfo("  %s", qPrintable(line));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestScenarios)
#include "tst_scenarios.moc"
