// The main window: start state from the settings, tab routing and the
// 24-step walk of Page Up and Page Down.
#include "toolfixture.h"

#include "commonhelper.h"
#include "framelessmessagebox.h"
#include "gradualchange.h"
#include "kivotool.h"
#include "mainwindow.h"
#include "orvgridctrldialog.h"
#include "orvgrid.h"
#include "orvpurity.h"
#include "savefault.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include "drawctrlform.h"
#include <QTabWidget>

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void firstStart();
    void startTab_data();
    void startTab();
    void automaticGreyWithoutLevel();
    void pageDownWalk();
    void pageUpWalk();
    void pageKeysFromOtherTabs();
    void pageUpFromPurple();
    void routingPerTab();
    void leavingLocateStopsGridScrolling();
    void fixedSize();
    void settingsThatAreNoRegularFile_data();
    void settingsThatAreNoRegularFile();
    void settingsKeptWhenTheirSaveFails();
    void settingsKeptWhenTheyCannotBeRead();
    void settingsProblemToldAtTheStart_data();
    void testWindowClosedByTheWindowManager();
    void fullScreenShowsAHiddenTestWindow();
    void settingsOfThePagesToldWhenTheyCannotBeSaved_data();
    void settingsOfThePagesToldWhenTheyCannotBeSaved();
    void settingsProblemToldAtTheStart();

private:
    std::unique_ptr<MainWindow> make();
    QString shown(MainWindow &w) const;
    void press(MainWindow &w, int key);

    std::unique_ptr<ToolFixture> m_fixture;
};

void TestMainWindow::init()
{
    m_fixture = std::make_unique<ToolFixture>();
}

void TestMainWindow::cleanup()
{
    m_fixture.reset();
}

std::unique_ptr<MainWindow> TestMainWindow::make()
{
    return std::make_unique<MainWindow>();
}

void TestMainWindow::press(MainWindow &w, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    w.slot_keyPressed(&event);
}

// What the page keys put on the test window: the tab and its pattern.
QString TestMainWindow::shown(MainWindow &w) const
{
    const int tab = w.tabWidget()->currentIndex();
    const QString names[4] = {"R", "G", "B", "W"};
    const auto name = [&names](const QColor &c) {
        const int i = BaseColors::indexOf(c);
        return i >= 0 && i < 4 ? names[i] : QStringLiteral("?");
    };
    switch (tab) {
    case 1:
        return QStringLiteral("pure %1").arg(name(w.purityPage()->drawer()->m_color));
    case 2:
        return QStringLiteral("gradient %1 %2").arg(name(w.gradientPage()->drawer()->m_color))
            .arg(w.gradientPage()->drawer()->m_level);
    case 3: {
        GridDrawer *d = w.gridPage()->drawer();
        QString families;
        families += d->horiOn() ? QLatin1Char('H') : QLatin1Char('-');
        families += d->vertOn() ? QLatin1Char('V') : QLatin1Char('-');
        families += d->slantLeftOn() ? QLatin1Char('L') : QLatin1Char('-');
        families += d->slantRightOn() ? QLatin1Char('R') : QLatin1Char('-');
        return QStringLiteral("grid %1 %2").arg(name(d->lineColor()), families);
    }
    default:
        return QStringLiteral("tab %1").arg(tab);
    }
}

static QStringList walk()
{
    QStringList steps;
    for (const char *c : {"R", "G", "B", "W"})
        steps << QStringLiteral("pure %1").arg(QLatin1String(c));
    for (const char *c : {"R", "G", "B", "W"})
        steps << QStringLiteral("gradient %1 256").arg(QLatin1String(c));
    for (const char *c : {"R", "G", "B", "W"})
        for (const char *f : {"H---", "-V--", "--L-", "---R"})
            steps << QStringLiteral("grid %1 %2").arg(QLatin1String(c), QLatin1String(f));
    return steps;
}

void TestMainWindow::firstStart()
{
    auto w = make();
    QCOMPARE(w->tabWidget()->currentIndex(), 0);
    QCOMPARE(w->tabWidget()->count(), 7);
    QCOMPARE(w->drawContainer()->greyText(), QStringLiteral("255"));
    QCOMPARE(w->drawContainer()->colorName(), QStringLiteral("红"));
    QVERIFY(w->drawContainer()->styleSheet().startsWith(QStringLiteral("QWidget{background-color:#ff0000;}")));
    QCOMPARE(w->arrowTarget(), 0);
    QCOMPARE(w->colorSources(), 7);
    QCOMPARE(w->pageKeyTab(), quint16(0));
    QCOMPARE(w->drawContainer()->screenMaxSize(), QSize(3840, 2160));
    QVERIFY(w->drawContainer()->isVisible());
}

void TestMainWindow::startTab_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("arrows");
    QTest::addColumn<int>("recorded");
    QTest::newRow("grid") << 3 << 3 << 3 << 0;
    QTest::newRow("pure") << 1 << 1 << 1 << 1;
    QTest::newRow("nine") << 9 << 0 << 0 << 9;
    QTest::newRow("minus-one") << -1 << 0 << 0 << -1;
}

void TestMainWindow::startTab()
{
    QFETCH(int, stored);
    QFETCH(int, tab);
    QFETCH(int, arrows);
    QFETCH(int, recorded);
    m_fixture->settings()->setValue(QStringLiteral("/setting/currentTabIndex"), stored);
    auto w = make();
    QCOMPARE(w->tabWidget()->currentIndex(), tab);
    QCOMPARE(w->arrowTarget(), arrows);
    QCOMPARE(w->currentTabIndex(), recorded);
}

void TestMainWindow::automaticGreyWithoutLevel()
{
    m_fixture->settings()->setValue(QStringLiteral("/setting/AutoTest"), true);
    auto w = make();
    QCOMPARE(w->drawContainer()->greyText(), QStringLiteral("0"));
    QVERIFY(w->drawContainer()->styleSheet().startsWith(QStringLiteral("QWidget{background-color:#00ff0000;}")));
}

void TestMainWindow::pageDownWalk()
{
    auto w = make();
    w->tabWidget()->setCurrentIndex(1);
    w->purityPage()->m_colorIndex = -1;
    const QStringList steps = walk();
    QCOMPARE(steps.size(), 24);
    for (int i = 0; i < 25; ++i) {
        press(*w, Qt::Key_PageDown);
        QCOMPARE(shown(*w), steps.at(i % 24));
        QCOMPARE(int(w->pageKeyTab()), w->tabWidget()->currentIndex());
    }
}

void TestMainWindow::pageUpWalk()
{
    auto w = make();
    w->tabWidget()->setCurrentIndex(1);
    w->purityPage()->m_colorIndex = 1;
    const QStringList steps = walk();
    // From step 2 (pure green) back through step 1 and round from 24.
    for (int i = 0; i < 26; ++i) {
        press(*w, Qt::Key_PageUp);
        QCOMPARE(shown(*w), steps.at(((24 - i) % 24 + 24) % 24));
    }
}

void TestMainWindow::pageKeysFromOtherTabs()
{
    auto w = make();
    w->tabWidget()->setCurrentIndex(5);
    press(*w, Qt::Key_PageDown);
    QCOMPARE(w->tabWidget()->currentIndex(), 1);
    QCOMPARE(shown(*w), QStringLiteral("pure G")); // one step from the red it had
    w->tabWidget()->setCurrentIndex(4);
    QVERIFY(!w->locatePage()->form()->buttonSetup->isEnabled());
    press(*w, Qt::Key_PageUp);
    QCOMPARE(w->tabWidget()->currentIndex(), 3);
    // A page key also locks the locate page again.
    w->locatePage()->form()->buttonFixedPosition->click();
    QVERIFY(w->locatePage()->form()->buttonSetup->isEnabled());
    w->tabWidget()->setCurrentIndex(4);
    press(*w, Qt::Key_PageDown);
    QVERIFY(!w->locatePage()->form()->buttonSetup->isEnabled());
}

void TestMainWindow::pageUpFromPurple()
{
    auto w = make();
    w->tabWidget()->setCurrentIndex(1);
    w->purityPage()->form()->colorButtons[6]->click();
    QCOMPARE(w->purityPage()->m_colorIndex, 6);
    QSignalSpy colours(w->purityPage(), &OrvPurityCtrlDialog::signal_colorChanged);
    press(*w, Qt::Key_PageUp);
    press(*w, Qt::Key_PageUp);
    QCOMPARE(colours.count(), 0);
    press(*w, Qt::Key_PageUp);
    QCOMPARE(shown(*w), QStringLiteral("pure W"));
    // Every page key stops the automatic grey stepping.
    w->purityPage()->form()->radioButtonAuto->setChecked(true);
    QVERIFY(w->purityPage()->autoTimer());
    press(*w, Qt::Key_PageDown);
    QVERIFY(!w->purityPage()->autoTimer());
}

void TestMainWindow::routingPerTab()
{
    auto w = make();
    QSlider *pureGrey = w->purityPage()->form()->hScrollBarScale;
    QSlider *gridGrey = w->gridPage()->form()->hScrollBarGrayLevel;
    w->tabWidget()->setCurrentIndex(1);
    QCOMPARE(w->colorSources(), 1);
    const int pure = pureGrey->value();
    press(*w, Qt::Key_Down);
    QCOMPARE(pureGrey->value(), (pure + 255) % 256);
    // On the window tab the test window still follows the pure-colour page.
    w->tabWidget()->setCurrentIndex(0);
    QCOMPARE(w->colorSources(), 1);
    w->purityPage()->form()->colorButtons[2]->click();
    QCOMPARE(w->drawContainer()->colorName(), QStringLiteral("蓝"));
    w->tabWidget()->setCurrentIndex(2);
    QCOMPARE(w->arrowTarget(), 0);
    const int grid = gridGrey->value();
    press(*w, Qt::Key_Up);
    QCOMPARE(pureGrey->value(), (pure + 255) % 256);
    QCOMPARE(gridGrey->value(), grid);
    w->tabWidget()->setCurrentIndex(3);
    w->gridPage()->form()->colorButtons[0]->click();
    press(*w, Qt::Key_Up);
    QCOMPARE(gridGrey->value(), (grid + 1) % 256);
    QCOMPARE(w->colorSources(), 4);
    // Colours are mirrored between the pattern pages.
    QVERIFY(w->purityPage()->form()->colorButtons[0]->isChecked());
    QVERIFY(w->gradientPage()->form()->colorButtons[0]->isChecked());
    // Window, help and about leave the saved tab alone.
    w->tabWidget()->setCurrentIndex(5);
    QCOMPARE(w->settings()->value(QStringLiteral("/setting/currentTabIndex")).toInt(), 3);
}

void TestMainWindow::leavingLocateStopsGridScrolling()
{
    auto w = make();
    w->tabWidget()->setCurrentIndex(3);
    w->gridPage()->form()->lineButtons[0]->click();
    QVERIFY(w->gridPage()->getScroll());
    w->tabWidget()->setCurrentIndex(4);
    w->tabWidget()->setCurrentIndex(0); // not started: the grid page keeps running
    QVERIFY(w->gridPage()->getScroll());
    w->tabWidget()->setCurrentIndex(4);
    w->locatePage()->form()->buttonFixedPosition->click();
    w->tabWidget()->setCurrentIndex(0);
    QVERIFY(!w->gridPage()->getScroll());
    QVERIFY(!w->locatePage()->m_isLocating);
    // The locating pattern is shown until another page changes its pattern.
    QCOMPARE(w->drawContainer()->currentDrawer(), static_cast<DrawerBase *>(w->locatePage()->drawer()));
}

void TestMainWindow::fixedSize()
{
    auto w = make();
    w->show();
    w->resize(800, 600);
    QCOMPARE(w->size(), QSize(585, 245));
}

void TestMainWindow::settingsThatAreNoRegularFile_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"pipe", "link to a pipe", "folder", "link to a zero device"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// A pipe, a folder or a device where the settings file belongs: the tool
// starts at once on its defaults and leaves what is there as it was.
void TestMainWindow::settingsThatAreNoRegularFile()
{
    QFETCH(QString, kind);
    const QString path = ToolEnv::configFilePath();
    const QString aside = m_fixture->dir.filePath(QStringLiteral("aside"));
    QString pipe;
    mode_t type = S_IFIFO;
    if (kind == QLatin1String("pipe")) {
        pipe = path;
    } else if (kind == QLatin1String("link to a pipe")) {
        pipe = aside;
        QVERIFY(QFile::link(aside, path));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
        type = S_IFDIR;
    } else {
        const QString zero = SaveFault::zeroDevice(m_fixture->dir.path());
        QVERIFY(!zero.isEmpty());
        QVERIFY(QFile::link(zero, path));
        type = S_IFCHR;
    }
    if (!pipe.isEmpty())
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    std::unique_ptr<MainWindow> w;
    const SaveFault::ReadOutcome outcome = SaveFault::watchRead(
        [&] {
            w = make();
            return true;
        },
        pipe);
    QVERIFY2(!outcome.heldOnAPipe, "the tool waited for a writer of the pipe");
    QVERIFY2(outcome.milliseconds < 1000, qPrintable(QStringLiteral("took %1 ms").arg(outcome.milliseconds)));
    QVERIFY2(outcome.grownKiB < 64 * 1024, qPrintable(QStringLiteral("grew by %1 KiB").arg(outcome.grownKiB)));
    QCOMPARE(w->tabWidget()->currentIndex(), 0);
    w->tabWidget()->setCurrentIndex(2);
    const SaveFault::ReadOutcome closing = SaveFault::watchRead(
        [&] {
            w.reset();
            return true;
        },
        pipe);
    QVERIFY2(!closing.heldOnAPipe, "the tool's save waited for a reader of the pipe");
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    QCOMPARE(st.st_mode & S_IFMT, type);
    QCOMPARE(QFileInfo(path).isSymLink(), kind.startsWith(QLatin1String("link")));
}

// The settings cannot be saved whole (a file-size limit here): the user is
// told on closing, and the file they had stays byte for byte, not cut short.
void TestMainWindow::settingsKeptWhenTheirSaveFails()
{
    const QString path = ToolEnv::configFilePath();
    {
        auto settings = m_fixture->settings();
        settings->setValue(QStringLiteral("/setting/currentTabIndex"), 2);
        settings->setValue(QStringLiteral("/setting/kivoBoxWidth"), 96);
        settings->sync();
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    QVERIFY(before.size() > 16);
    auto w = make();
    QCOMPARE(w->tabWidget()->currentIndex(), 2);
    w->tabWidget()->setCurrentIndex(3);
    {
        SaveFault::FileSizeLimit limit(16);
        QVERIFY(limit.isActive());
        // Closing the window tells the user, who takes note and the tool ends.
        QString told;
        QTimer::singleShot(0, [&told] {
            auto *box = qobject_cast<KV::Widgets::FramelessMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            told = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        w->show();
        QVERIFY(w->close());
        QVERIFY2(told.startsWith(QStringLiteral("设置无法保存：")) && told.size() > 12, qPrintable(told));
        w.reset();
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    file.close();
    QCOMPARE(QDir(m_fixture->dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("config.ini")});
}

// A settings file the tool refuses to read (here one far larger than its
// own can grow): the run goes on its defaults, and the file stays byte for
// byte instead of being replaced by those defaults at the end.
void TestMainWindow::settingsKeptWhenTheyCannotBeRead()
{
    const QString path = ToolEnv::configFilePath();
    QByteArray before = QByteArrayLiteral("[setting]\ncurrentTabIndex=2\nkivoBoxWidth=96\nnote=");
    before.append(QByteArray(2 * 1024 * 1024, 'x'));
    before.append('\n');
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(before), qint64(before.size()));
    file.close();
    auto w = make();
    QCOMPARE(w->tabWidget()->currentIndex(), 0);
    w->tabWidget()->setCurrentIndex(3);
    w.reset();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.size(), qint64(before.size()));
    QVERIFY(file.readAll() == before);
    file.close();
}

void TestMainWindow::settingsProblemToldAtTheStart_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("told");
    QTest::addColumn<int>("tabAfter");
    // What the text names as the reason (empty: not checked).
    QTest::addColumn<QString>("because");
    QByteArray tooLarge = QByteArrayLiteral("[setting]\ncurrentTabIndex=2\nnote=");
    tooLarge.append(QByteArray(2 * 1024 * 1024, 'x'));
    tooLarge.append('\n');
    // Not read: told, and the file stays as it was (tab 2).
    QTest::newRow("too large to be ours") << tooLarge << QStringLiteral("设置无法读取：") << 2 << QString();
    // Read in part: told, and saved whole at the end (tab 3).
    QTest::newRow("damaged") << QByteArrayLiteral("[setting]\ncurrentTabIndex=2\n\x01\xfe\n[[[\n") << QStringLiteral("设置文件 ")
                             << 3 << QString();
    QTest::newRow("sound") << QByteArrayLiteral("[setting]\ncurrentTabIndex=2\n") << QString() << 3 << QString();
    QTest::newRow("none yet") << QByteArray() << QString() << 3 << QString();
    // The tool's settings file holds at most 1 MiB: one of exactly that
    // size is read, one byte more is refused for its size.
    const int bound = 1024 * 1024;
    const auto ofSize = [](int size) {
        QByteArray text = QByteArrayLiteral("[setting]\ncurrentTabIndex=2\n;");
        text += QByteArray(size - text.size() - 1, 'x') + '\n';
        return text;
    };
    QTest::newRow("at its bound") << ofSize(bound) << QString() << 3 << QString();
    QTest::newRow("one byte past its bound") << ofSize(bound + 1) << QStringLiteral("设置无法读取：") << 2
                                             << QString::number(bound);
}

// A settings file the tool cannot use whole is told at the start, with the
// file and what becomes of this run's changes; a sound one is not.
void TestMainWindow::settingsProblemToldAtTheStart()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, told);
    QFETCH(int, tabAfter);
    QFETCH(QString, because);
    const QString path = ToolEnv::configFilePath();
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), qint64(content.size()));
    }
    auto w = make();
    w->show();
    QStringList texts;
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&texts] {
        auto *box = qobject_cast<KV::Widgets::FramelessMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        texts << box->text();
        box->button(QMessageBox::Ok)->click();
    });
    answer.start(10);
    // As at the start: asked for as soon as the window is shown, told once
    // it is on the screen.
    w->tellSettingsProblem();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QTRY_COMPARE(texts.size(), told.isEmpty() ? 0 : 1);
    answer.stop();
    if (!told.isEmpty()) {
        QVERIFY2(texts.first().startsWith(told), qPrintable(texts.first()));
        QVERIFY2(texts.first().contains(path), qPrintable(texts.first()));
        QVERIFY2(texts.first().contains(because), qPrintable(texts.first()));
    }
    w->tabWidget()->setCurrentIndex(3);
    w.reset();
    auto settings = m_fixture->settings();
    QCOMPARE(settings->value(QStringLiteral("/setting/currentTabIndex")).toInt(), tabAfter);
    if (tabAfter != 3)
        return;
    // What the tool saved itself reads back sound at the next start.
    texts.clear();
    w = make();
    w->show();
    answer.start(10);
    w->tellSettingsProblem();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QCoreApplication::processEvents();
    answer.stop();
    QCOMPARE(texts, QStringList());
}

// The window manager closes the test window (Alt+F4): it is hidden as by
// its own menu, and the window page offers Show to bring it back.
void TestMainWindow::testWindowClosedByTheWindowManager()
{
    auto w = make();
    w->show();
    DrawContainer *window = w->drawContainer();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    Ui_DrawCtrlForm *page = w->windowPage()->form();
    QVERIFY(!page->pushButtonShow->isEnabled());
    // Hidden instead of closed.
    window->close();
    QVERIFY(!window->isVisible());
    QVERIFY(page->pushButtonShow->isEnabled());
    QVERIFY(!page->pushButtonHide->isEnabled());
    page->pushButtonShow->click();
    QVERIFY(window->isVisible());
    w.reset();
    // Shown again when the tool ends, so it starts shown next time.
    auto settings = m_fixture->settings();
    QCOMPARE(settings->value(QStringLiteral("/setting/testWindowVisible")).toBool(), false);
}

// Shift+F on a hidden test window shows it full screen: the window page
// follows (Hide offered), and the next start shows it as well.
void TestMainWindow::fullScreenShowsAHiddenTestWindow()
{
    auto w = make();
    w->show();
    DrawContainer *window = w->drawContainer();
    Ui_DrawCtrlForm *page = w->windowPage()->form();
    page->pushButtonHide->click();
    QVERIFY(!window->isVisible());
    QKeyEvent shiftF(QEvent::KeyPress, Qt::Key_F, Qt::ShiftModifier);
    w->slot_keyPressed(&shiftF);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowState(), Qt::WindowFullScreen);
    QVERIFY(page->pushButtonHide->isEnabled());
    QVERIFY(!page->pushButtonShow->isEnabled());
    // Hidden while full screen, Shift+F shows it at its own size again.
    page->pushButtonHide->click();
    w->slot_keyPressed(&shiftF);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowState(), Qt::WindowNoState);
    QVERIFY(page->pushButtonHide->isEnabled());
    QVERIFY(!page->pushButtonShow->isEnabled());
    w.reset();
    auto settings = m_fixture->settings();
    QCOMPARE(settings->value(QStringLiteral("/setting/testWindowVisible")).toBool(), false);
}

void TestMainWindow::settingsOfThePagesToldWhenTheyCannotBeSaved_data()
{
    QTest::addColumn<bool>("closing");
    QTest::newRow("window closed") << true;
    // Ended as by a signal or a quit request: nobody to tell, but the file
    // is kept whole all the same instead of being cut at the limit.
    QTest::newRow("ended without closing") << false;
}

// The pages' own values (the window page's size here) are part of what
// closing the window saves and tells about: a disk that takes the settings
// without them but not with them is told, and keeps the file the user had.
void TestMainWindow::settingsOfThePagesToldWhenTheyCannotBeSaved()
{
    QFETCH(bool, closing);
    const QString path = ToolEnv::configFilePath();
    const QByteArray before = QByteArrayLiteral("[setting]\ncurrentTabIndex=2\n");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(before), qint64(before.size()));
    }
    auto w = make();
    w->windowPage()->form()->hScrollBarWidth->setValue(640);
    // What the settings hold before the pages add theirs, as QSettings writes it.
    QTemporaryDir measure;
    QVERIFY(measure.isValid());
    qint64 without = 0;
    {
        QSettings copy(measure.filePath(QStringLiteral("without.ini")), QSettings::IniFormat);
        copy.setIniCodec("UTF-8");
        const QStringList keys = w->settings()->allKeys();
        for (const QString &key : keys)
            copy.setValue(key, w->settings()->value(key));
        copy.sync();
        without = QFileInfo(copy.fileName()).size();
    }
    QVERIFY(without > before.size());
    QString told;
    {
        SaveFault::FileSizeLimit limit(rlim_t(without + 64));
        QVERIFY(limit.isActive());
        QTimer::singleShot(0, [&told] {
            auto *box = qobject_cast<KV::Widgets::FramelessMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            told = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        if (closing) {
            w->show();
            QVERIFY(w->close());
        }
        w.reset();
    }
    if (closing)
        QVERIFY2(told.startsWith(QStringLiteral("设置无法保存：")), qPrintable(told));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
