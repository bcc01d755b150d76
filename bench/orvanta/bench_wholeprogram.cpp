// The assembled program with a big project: twelve screens of 2,500
// cabinets (the wizard's limit per screen), 30,000 in all by default, over
// three simulated controllers of four sending cards each, through the real
// DeviceServer. The project is made as a user makes it (the wizard, then
// screen tabs added and filled), saved and closed; then, each step timed:
// the open from the start page's recent list, choosing a sending card in the
// drawer, the send, the save, the read-back (the cards' screens opened from
// the start page's screen list) and the close; then the same round once
// more (the file opened, sent and closed, the cards' screens read back and
// closed). Each step prints its time, the peak resident memory while it
// ran, the longest stretch the event loop did not run and when a progress
// sign first showed (a progress dialog drawn, or seen by the event loop);
// the open and the save are set against a plain XML read and write of the
// project's own files, made in the same run, and the read-back against the
// open. What an open costs whatever the project holds (the window, the
// drawer of the cards, a scene per screen) is the open of a project of the
// same screens with one cabinet each, on the same cards, made in the same
// run: the open less that is what grows with the file. The heap in use after the
// second round is set against the heap after the first: the cards hold the
// same screens at both ends, and no closed project may leave anything.
// Run: tests/support/netns-run.sh build/bin/bench_wholeprogram [cabinets]
// (cabinets: a multiple of 12, at most 30,000; fewer for a quick run.)

#include "plainxml.h"
#include <QtTest>
#include <QtWidgets>

#include "onlineprogram.h"
// Its waits wake on every event: QTest::qWaitFor sleeps 10 ms between its
// looks, which each reply of the cards' reads would wait on top.
#include "testwait.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/devicearea.h"
#include "project/zipfolder.h"
#include "startup/startlistwidgets.h"
#include "tablewidgetex.h"

#include <QDirIterator>
#include <QScopeGuard>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <malloc.h>
#include <sys/resource.h>

#include <cstdio>

namespace {

constexpr int Controllers = 3;
constexpr int CardsPerController = 4;
constexpr int Screens = Controllers * CardsPerController;
// Small enough that a screen of 50 x 50 fits a card's 1024-pixel input.
constexpr int CabinetSide = 20;

long statusKiB(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// The peak resident figure starts again from the current one.
void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

long heapKiB()
{
    const struct mallinfo2 info = mallinfo2();
    return long((info.uordblks + info.hblkhd) / 1024);
}

const char *verdict(bool holds)
{
    return holds ? "holds" : "missed";
}

bool isProgressDialog(const QObject *object)
{
    return qobject_cast<const QProgressDialog *>(object) || qobject_cast<const Dialog_Processing *>(object);
}

// What a user sees as the program working: a progress dialog, the window's
// processing dialog or a busy cursor.
bool progressShown(MainWindow *window)
{
    if (window && window->progressDialog() && window->progressDialog()->isVisible())
        return true;
    const QCursor *cursor = QApplication::overrideCursor();
    if (cursor && (cursor->shape() == Qt::WaitCursor || cursor->shape() == Qt::BusyCursor))
        return true;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && isProgressDialog(top))
            return true;
    }
    return false;
}

// One timed step: the event loop's ticks are watched for the longest stall
// and for the first progress sign, which is also taken when a progress
// dialog is drawn while the step holds the event loop (the ticks then see
// it only once the step lets them run).
class Step : public QObject
{
public:
    Step(const char *name, MainWindow *const *window) : m_name(name), m_window(window)
    {
        QObject::connect(&m_tick, &QTimer::timeout, [this] { tick(); });
        m_tick.setTimerType(Qt::PreciseTimer);
        m_tick.start(10);
        qApp->installEventFilter(this);
        resetPeak();
        m_timer.start();
        m_last = 0;
    }
    ~Step() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_signAt < 0 && event->type() == QEvent::Paint && isProgressDialog(watched)
            && static_cast<QWidget *>(watched)->isVisible())
            m_signAt = double(m_timer.nsecsElapsed()) / 1e6;
        return false;
    }

    // Ends the step; false prints why and gives no figure. What the step
    // left queued (the canvas's repaint after the cards were read) runs
    // before the next step, its stretches counted as this step's: the next
    // one would otherwise start with it, where a user's next click comes
    // after the window drew. The step's time ends where its condition held.
    bool end(bool ok, const char *why = nullptr)
    {
        m_ms = double(m_timer.nsecsElapsed()) / 1e6;
        QEventLoop loop;
        for (int turn = 0; turn < 100 && loop.processEvents(QEventLoop::AllEvents); ++turn) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            tick();
        }
        m_tick.stop();
        qApp->removeEventFilter(this);
        tick();
        if (!ok) {
            std::fprintf(stderr, "%s: %s\n", m_name, why ? why : "failed");
            return false;
        }
        return true;
    }

    // The per-cabinet figure is the peak above the start page's resident
    // memory before the open.
    void print(int cabinets, long baseKiB, long baseHeapKiB) const
    {
        const long peak = statusKiB("VmHWM:");
        const long heap = heapKiB() - baseHeapKiB;
        const bool holds = m_ms <= 2000 || (m_signAt >= 0 && m_signAt <= 2000);
        std::printf("%-34s %9.1f ms  peak %5ld MiB (%5.1f KiB per cabinet above the start page)  heap %+6ld MiB  longest stall %7.1f ms  progress %s\n",
                    m_name, m_ms, peak / 1024, double(peak - baseKiB) / cabinets, heap / 1024, m_stall,
                    m_signAt >= 0 ? qPrintable(QStringLiteral("shown at %1 ms").arg(m_signAt, 0, 'f', 0))
                                  : "never shown");
        std::printf("goal: %s: within 2 s or a progress sign within 2 s (%s)\n", m_name, verdict(holds));
    }

    double ms() const { return m_ms; }
    double stall() const { return m_stall; }
    const char *name() const { return m_name; }

private:
    void tick()
    {
        const double now = double(m_timer.nsecsElapsed()) / 1e6;
        m_stall = qMax(m_stall, now - m_last);
        m_last = now;
        if (m_signAt < 0 && progressShown(*m_window))
            m_signAt = now;
    }

    const char *m_name;
    MainWindow *const *m_window;
    QTimer m_tick;
    QElapsedTimer m_timer;
    double m_last = 0;
    double m_stall = 0;
    double m_signAt = -1;
    double m_ms = 0;
};

// Every XML file below a folder, read with every token, attribute and text
// touched; the bytes touched, or -1.
qint64 plainRead(const QStringList &files)
{
    qint64 touched = 0;
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        QXmlStreamReader reader(&file);
        while (!reader.atEnd()) {
            const QXmlStreamReader::TokenType type = reader.readNext();
            if (type == QXmlStreamReader::StartElement) {
                for (const QXmlStreamAttribute &a : reader.attributes())
                    touched += a.value().size();
            } else if (type == QXmlStreamReader::Characters && !reader.isWhitespace()) {
                touched += reader.text().size();
            }
        }
        if (reader.hasError())
            return -1;
    }
    return touched;
}

// The same read, every token written to a file beside it as it comes.
bool plainCopy(const QStringList &files, const QString &target)
{
    for (int i = 0; i < files.size(); ++i) {
        if (!plainXmlCopy(files.at(i), target + QString::number(i) + QStringLiteral(".xml")))
            return false;
    }
    return true;
}

class WholeProgram : public QObject
{
public:
    explicit WholeProgram(int cabinets) : m_cabinets(cabinets) {}
    int run();

private:
    ScreenEditorArea *editor() const { return m_window ? dynamic_cast<ScreenEditorArea *>(m_window->editorArea()) : nullptr; }
    DeviceBaseInfo *card(int controller, int index) const;
    bool fillScreen(int screen, int count);
    bool makeProject(const QString &name, int perScreen);
    int cabinetsShown() const;
    bool settled() const
    {
        return !DeviceDataAdapter::getInstance()->isReadingBack()
            && (!m_window->progressDialog() || !m_window->progressDialog()->isVisible());
    }
    // Looked at after every event: the count of every cabinet comes last.
    bool openedWhole() const
    {
        return m_window && m_window->isVisible() && editor() && editor()->screenCount() == Screens && settled()
            && cabinetsShown() == m_expected;
    }
    bool openRecent(const QString &projectFile);
    // The start page lists the screens the cards hold.
    bool cardsListed();
    bool openCards();
    bool closeWindow();
    qint64 simulatedBytes() const
    {
        qint64 bytes = m_program.controller() ? m_program.controller()->engine()->memoryBytes() : 0;
        for (const auto &other : m_others)
            bytes += other ? other->engine()->memoryBytes() : 0;
        return bytes;
    }

    int m_cabinets;
    // The cabinets the project being opened holds.
    int m_expected = m_cabinets;
    OnlineProgram m_program;
    std::unique_ptr<SimControllerThread> m_others[Controllers - 1];
    MainWindow *m_window = nullptr;
};

DeviceBaseInfo *WholeProgram::card(int controller, int index) const
{
    const QString port = QStringLiteral("127.0.0.%1:5200").arg(controller + 2);
    auto *area = m_window->findChild<MainWindowDevices *>();
    if (!area)
        return nullptr;
    for (DeviceBaseInfo *device : area->currentDevices()) {
        if (device->getCommPortName() == port && device->getDeviceID() == index)
            return device;
    }
    return nullptr;
}

// The screen's cabinets in rows of 50 on the two outputs of its own card,
// each output's half in its order.
bool WholeProgram::fillScreen(int screen, int count)
{
    DeviceBaseInfo *device = card(screen / CardsPerController, screen % CardsPerController);
    SceneView *view = editor()->currentView();
    if (!device || !view)
        return false;
    const int half = (count + 1) / 2;
    QList<CabinetInfo *> laid;
    for (int i = 0; i < count; ++i) {
        auto *c = new CabinetInfo;
        c->setDeviceinfo(device);
        c->setUnPortID(qint8(i / half));
        c->setUnConnectID(quint16(i % half));
        c->setModelId(quint16(OnlineProgram::Model));
        c->setPositionX(double(CabinetSide * (i % 50)));
        c->setPositionY(double(CabinetSide * (i / 50)));
        c->setWidth(CabinetSide);
        c->setHeight(CabinetSide);
        laid << c;
    }
    view->scene()->setMaxCabinetsCountPerScreen(quint16(count));
    view->scene()->setCabinetDatas(laid, true);
    qDeleteAll(laid);
    return view->scene()->getAllCabinetsInCurrScreen().size() == count;
}

// The project as a user makes it: the wizard's screen, then a screen tab
// added for each further screen, each filled on its own card; saved and
// closed.
bool WholeProgram::makeProject(const QString &name, int perScreen)
{
    if (!m_program.newOnlineProject(this, name, 1, 1))
        return std::fprintf(stderr, "the wizard made no project\n"), false;
    m_window = m_program.window();
    if (!TestTime::waitUntil([this] { return settled() && card(Controllers - 1, CardsPerController - 1); }, 60000))
        return std::fprintf(stderr, "the window did not show every card\n"), false;
    auto *tabs = m_window->screenTabWidget();
    for (int screen = 0; screen < Screens; ++screen) {
        if (screen > 0) {
            emit tabs->notifyAddTable(tabs->count());
            if (editor()->screenCount() != screen + 1)
                return std::fprintf(stderr, "screen %d: no tab added\n", screen + 1), false;
        }
        if (!fillScreen(screen, perScreen))
            return std::fprintf(stderr, "screen %d was not filled\n", screen + 1), false;
    }
    const QString file = m_program.projectFolder() + QLatin1Char('/') + name + QStringLiteral(".srcx");
    m_window->slot_fileSaveAction();
    if (!QFileInfo::exists(file) || !closeWindow())
        return std::fprintf(stderr, "the made project was not saved and closed\n"), false;
    return true;
}

int WholeProgram::cabinetsShown() const
{
    int shown = 0;
    for (int tab = 0; tab < editor()->screenCount(); ++tab)
        shown += editor()->viewAt(tab)->scene()->getAllCabinetsInCurrScreen().size();
    return shown;
}

// The project from the start page's recent list, until it is shown whole
// and its cards are read.
bool WholeProgram::openRecent(const QString &projectFile)
{
    CustomListWidgetItem *recent = nullptr;
    for (CustomListWidgetItem *item : m_program.page()->findChildren<CustomListWidgetItem *>()) {
        if (QFileInfo(item->getProjectPath()) == QFileInfo(projectFile))
            recent = item;
    }
    if (!recent)
        return std::fprintf(stderr, "the project is not in the recent list\n"), false;
    QTest::mouseClick(recent, Qt::LeftButton);
    return TestTime::waitUntil([this] { return openedWhole(); }, 300000);
}

bool WholeProgram::cardsListed()
{
    AppGuider *page = m_program.page();
    if (!TestTime::waitUntil([page] { return page->screenListWidget()->getItems().size() == Screens; }, 120000))
        return std::fprintf(stderr, "the start page did not list the sent screens\n"), false;
    return true;
}

// The cards' screens from the start page's screen list, until they are shown
// whole and the cards are read.
bool WholeProgram::openCards()
{
    QTest::mouseDClick(m_program.page()->screenListWidget()->getItems().first(), Qt::LeftButton);
    return TestTime::waitUntil([this] { return openedWhole(); }, 300000);
}

bool WholeProgram::closeWindow()
{
    MessageBoxAnswer answer;
    if (m_window->projectArea()->hasUnsavedEdits())
        answer.answerNext(MessageBoxAnswer::Action::Ok); // "不保存"
    if (!m_window->close() || !TestTime::waitUntil([this] { return m_program.page()->isVisible(); }, 60000))
        return false;
    // What the window let go later goes as soon as the program is back in
    // its event loop; the start page shows before that.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

int WholeProgram::run()
{
    const auto stop = qScopeGuard([this] {
        m_program.stop();
        for (auto &other : m_others)
            other.reset();
    });
    if (!m_program.prepare() || !m_program.startController(CardsPerController))
        return std::fprintf(stderr, "the home or the first controller did not start\n"), 1;
    for (int c = 1; c < Controllers; ++c) {
        if (!startSimulatedController(&m_others[c - 1], QStringLiteral("127.0.0.%1").arg(c + 2), CardsPerController))
            return std::fprintf(stderr, "controller %d did not start\n", c + 1), 1;
    }
    if (!m_program.openStartPage(Controllers))
        return std::fprintf(stderr, "the start page did not list the controllers\n"), 1;

    // Two small projects of the same kind first: the window is made and
    // drawn, as it stays for every project after them, and what the first
    // projects set up once (caches that fill on the second) is there.
    for (const char *small : {"Small", "Smaller"}) {
        if (!makeProject(QLatin1String(small), 100))
            return 1;
    }
    // The open's part that does not grow with the file: the same screens
    // with a cabinet each, opened twice, the better taken.
    if (!makeProject(QStringLiteral("Least"), 1))
        return 1;
    double fixedMs = 0;
    m_expected = Screens;
    for (int round = 0; round < 2; ++round) {
        QElapsedTimer least;
        least.start();
        if (!openRecent(m_program.projectFolder() + QStringLiteral("/Least.srcx")))
            return std::fprintf(stderr, "the project of a cabinet per screen did not open\n"), 1;
        const double ms = double(least.nsecsElapsed()) / 1e6;
        fixedMs = round == 0 ? ms : qMin(fixedMs, ms);
        if (!closeWindow())
            return std::fprintf(stderr, "the window did not close\n"), 1;
    }
    m_expected = m_cabinets;
    malloc_trim(0);
    const long heapStart = heapKiB();
    const qint64 simulatedStart = simulatedBytes();
    if (!makeProject(QStringLiteral("Big"), m_cabinets / Screens))
        return 1;
    const QString projectFile = m_program.projectFolder() + QStringLiteral("/Big.srcx");

    // The plain pass over the project's own files.
    QTemporaryDir unpacked;
    QStringList files;
    QElapsedTimer plain;
    plain.start();
    if (ZipFolder::unpack(projectFile, unpacked.path(), &files) != ZipFolder::Result::Ok)
        return std::fprintf(stderr, "the saved project did not unpack\n"), 1;
    const double unpackMs = double(plain.nsecsElapsed()) / 1e6;
    QStringList xml;
    qint64 bytes = 0;
    for (const QString &f : qAsConst(files)) {
        QFile probe(f);
        if (probe.open(QIODevice::ReadOnly) && probe.peek(5) == "<?xml") {
            xml << f;
            bytes += probe.size();
        }
    }
    double readMs = 0;
    double copyMs = 0;
    for (int round = 0; round < 3; ++round) {
        plain.restart();
        if (plainRead(xml) <= 0)
            return std::fprintf(stderr, "the plain read failed\n"), 1;
        const double read = double(plain.nsecsElapsed()) / 1e6;
        readMs = round == 0 ? read : qMin(readMs, read);
        plain.restart();
        if (!plainCopy(xml, unpacked.filePath(QStringLiteral("plain"))))
            return std::fprintf(stderr, "the plain copy failed\n"), 1;
        const double copy = double(plain.nsecsElapsed()) / 1e6;
        copyMs = round == 0 ? copy : qMin(copyMs, copy);
    }
    const double writeMs = qMax(copyMs - readMs, 0.01);
    std::printf("project: %d screens, %d cabinets on %d controllers x %d cards; %d XML files, %.1f MiB (archive %.1f MiB)\n",
                Screens, m_cabinets, Controllers, CardsPerController, int(xml.size()), double(bytes) / 1048576.0,
                double(QFileInfo(projectFile).size()) / 1048576.0);
    std::printf("%-34s %9.1f ms\n", "unpack of the archive", unpackMs);
    std::printf("%-34s %9.1f ms\n", "plain XML read (best of 3)", readMs);
    std::printf("%-34s %9.1f ms\n", "plain XML write (copy less read)", writeMs);
    std::printf("%-34s %9.1f ms\n", "open of a cabinet per screen", fixedMs);

    malloc_trim(0);
    const long heapBefore = heapKiB();
    const long baseKiB = statusKiB("VmRSS:");
    std::printf("%-34s %9ld MiB resident, heap %ld KiB\n", "start page before the open", baseKiB / 1024, heapBefore);

    // Open: the project from the start page's recent list.
    Step open("open (recent list)", &m_window);
    if (!open.end(openRecent(projectFile), "the project did not open whole"))
        return 1;
    open.print(m_cabinets, baseKiB, heapBefore);

    Step select("select a card (drawer)", &m_window);
    CabinetButton *button = firstOutputButton(m_window);
    if (button)
        QTest::mouseClick(button, Qt::LeftButton);
    if (!select.end(button != nullptr, "no output in the drawer"))
        return 1;
    select.print(m_cabinets, baseKiB, heapBefore);

    Step send("send", &m_window);
    if (!send.end(sendAndSettle(m_window), "the send failed"))
        return 1;
    send.print(m_cabinets, baseKiB, heapBefore);
    malloc_trim(0);
    const long heapSent = heapKiB();

    Step save("save", &m_window);
    const QDateTime before = QFileInfo(projectFile).lastModified();
    m_window->slot_fileSaveAction();
    if (!save.end(!m_window->projectArea()->hasUnsavedEdits() && QFileInfo(projectFile).lastModified() >= before,
                  "the project was not saved"))
        return 1;
    save.print(m_cabinets, baseKiB, heapBefore);

    // Read-back: the cards' screens, from the start page's screen list.
    if (!closeWindow())
        return std::fprintf(stderr, "the window did not close\n"), 1;
    malloc_trim(0);
    const long heapBetween = heapKiB();
    if (!cardsListed())
        return 1;
    Step readBack("read-back (screen list)", &m_window);
    if (!readBack.end(openCards(), "the cards' screens did not open"))
        return 1;
    readBack.print(m_cabinets, baseKiB, heapBefore);

    Step close("close", &m_window);
    if (!close.end(closeWindow(), "the window did not close"))
        return 1;
    close.print(m_cabinets, baseKiB, heapBefore);
    malloc_trim(0);
    const long heapAfter = heapKiB();

    // The same round once more: the file opened, sent and closed, the
    // cards' screens read back and closed. The cards hold the same screens
    // all along now, and the program knows as much of them after the round
    // as before it.
    Step reopen("reopen (recent list)", &m_window);
    if (!reopen.end(openRecent(projectFile), "the project did not open again"))
        return 1;
    reopen.print(m_cabinets, baseKiB, heapBefore);
    Step resend("send again", &m_window);
    if (!resend.end(sendAndSettle(m_window), "the second send failed"))
        return 1;
    resend.print(m_cabinets, baseKiB, heapBefore);
    Step closeAgain("close again", &m_window);
    if (!closeAgain.end(closeWindow(), "the window did not close"))
        return 1;
    closeAgain.print(m_cabinets, baseKiB, heapBefore);
    malloc_trim(0);
    const long heapFileAgain = heapKiB();
    if (!cardsListed())
        return 1;
    Step readBackAgain("read-back again", &m_window);
    if (!readBackAgain.end(openCards(), "the cards' screens did not open again"))
        return 1;
    readBackAgain.print(m_cabinets, baseKiB, heapBefore);
    Step closeLast("close after it", &m_window);
    if (!closeLast.end(closeWindow(), "the window did not close"))
        return 1;
    closeLast.print(m_cabinets, baseKiB, heapBefore);
    malloc_trim(0);
    const long heapEnd = heapKiB();

    std::printf("%-34s %9ld KiB at the start page before the project was made, %ld KiB after it was closed, %ld "
                "KiB after the send; after each close: %ld KiB (the opened file), %ld KiB (the cards' screens), %ld "
                "KiB (the file again), %ld KiB (the cards' screens again)\n",
                "heap in use", heapStart, heapBefore, heapSent, heapBetween, heapAfter, heapFileAgain, heapEnd);
    // Kept from the send on, and no closed project's: what the program
    // knows of the screens the cards hold (the start page's list, the record
    // of what each card was sent, the cards' data last read) and the
    // simulated cards' own memory.
    std::printf("%-34s %9ld KiB after the last close against the start page before the project was made\n",
                "heap kept of the cards' screens", heapEnd - heapStart);
    // What the program keeps of the cards' screens, without the simulated
    // controllers' register memory (in this process, grown by the send).
    const long simulatedKiB = long((simulatedBytes() - simulatedStart) / 1024);
    const long keptKiB = heapEnd - heapStart - simulatedKiB;
    std::printf("%-34s %9ld KiB (the simulated controllers' %ld KiB not counted)\n",
                "program's own kept", keptKiB, simulatedKiB);
    std::printf("goal: program's own heap kept after the last close <= 10 MB at 30,000 cabinets: %.1f MB (%s)\n",
                double(keptKiB) / 1024.0, verdict(keptKiB <= 10 * 1024));

    for (const Step *sent : {&send, &resend})
        std::printf("goal: %s: no stretch of the event loop over 0.5 s: %.1f ms (%s)\n", sent->name(), sent->stall(),
                    verdict(sent->stall() <= 500));
    // The better of the two opens, as for the read-back below and the
    // fixed part above.
    const double grownMs = qMax(qMin(open.ms(), reopen.ms()) - fixedMs, 0.0);
    std::printf("goal: open less the open of a cabinet per screen (%.0f ms) <= 3 x plain XML read: %.1f x (%s)\n",
                fixedMs, grownMs / readMs, verdict(grownMs <= 3 * readMs));
    std::printf("goal: save <= 3 x plain XML write: %.1f x (%s)\n", save.ms() / writeMs, verdict(save.ms() <= 3 * writeMs));
    // The read-back builds the screens the open builds from the file, from
    // the cards instead: a cost that grows faster than the cabinets (a walk
    // of a screen per cabinet read) shows as this ratio growing with the
    // size. The better of each step's two rounds is taken.
    const double readBackMs = qMin(readBack.ms(), readBackAgain.ms());
    const double openMs = qMin(open.ms(), reopen.ms());
    std::printf("goal: read-back <= 1.25 x the open of the same project: %.2f x (%s)\n", readBackMs / openMs,
                verdict(readBackMs <= 1.25 * openMs));
    // The start page after a close against the start page before, whenever
    // the cards held the same at both: the project made and closed before
    // anything was sent (what a window keeps of a closed project), and the
    // second round against the first (what grows from round to round). A
    // little slack for what any run keeps (caches, the recent list).
    const long madeLeft = heapBefore - heapStart;
    const long roundLeft = heapEnd - heapAfter;
    const long left = qMax(madeLeft, roundLeft);
    std::printf("goal: no memory left after the close: %ld KiB (%.2f KiB per cabinet; the made project %ld KiB, a "
                "second round %ld KiB) (%s)\n",
                left, double(left) / m_cabinets, madeLeft, roundLeft, verdict(left <= 2048));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!OnlineProgram::inPrivateNamespace()) {
        std::fprintf(stderr, "run it through tests/support/netns-run.sh\n");
        return 77;
    }
    int cabinets = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 30000;
    cabinets = qBound(Screens, cabinets - cabinets % Screens, 30000);
    WholeProgram program(cabinets);
    const int result = program.run();
    std::fflush(stdout);
    return result;
}
