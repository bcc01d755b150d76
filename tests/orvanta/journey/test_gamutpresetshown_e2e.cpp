// The colour page's gamut panel in a project made after the cards were
// given a preset, as a user does it, with the real DeviceServer and a
// simulated controller in a private network namespace: the next project
// reads the cards anew, and the panel still shows the preset they hold;
// a preset sent from the gamut dialog again and again, the project saved,
// closed and opened between, keeps its values on the dialog's tables, in
// the stored gamut list and on the card.
#include "onlineprogram.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "adapter/devicedataadapter.h"
#include "mainwindow/devicearea.h"

#include "colour/coloradjustframe.h"
#include "colour/colourtab.h"
#include "colourgamut/colourgamutdialog.h"
#include "colourgamut/colourgamutwidget.h"
#include "colourgamut/multifunctionbutton.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "send/screensendarea.h"
#include "startup/appguider.h"
#include "startup/startlistwidgets.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "dialogprocessing.h"
#include "inputcontrols.h"
#include "kvtabwidget.h"
#include "simcontroller.h"

#include "messageboxanswer.h"

#include "carddecoder.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "hovertables.h"

#include <QAbstractButton>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr quint8 Receiver = CardDecoder::ReceivingCard;
constexpr quint32 CardBlock = CardDecoder::ParameterBlock;
constexpr quint32 GamutSwitch = CardDecoder::GamutRecord;
constexpr quint32 RestoreBlock = CardDecoder::GamutBlock;

// Gamma 2.2, brightness 200, red, green and blue 240, 230, 220.
const QByteArray Held = QByteArray::fromHex("16c8f0e6dc");
const QByteArray RestoreMagic = QByteArray::fromHex("4763096d");

MultiFunctionButton *presetButton(ColourGamutWidget *gamut, const QString &text)
{
    for (QAbstractButton *button : gamut->presetButtonGroup()->buttons()) {
        auto *preset = static_cast<MultiFunctionButton *>(button);
        if (preset->strText() == text)
            return preset;
    }
    return nullptr;
}

// One colour point as a table row, the stored list or the card's block has it.
struct Point
{
    double x;
    double y;
    double lum;
};
using Gamut = QVector<Point>; // red, green, blue, white

// The built-in gamuts of the presets, as the setters keep them (luminance
// to 2 decimals).
const Gamut PresetOriginal{{0.675, 0.33, 900}, {0.19, 0.78, 1800}, {0.13, 0.04, 300}, {0.2596, 0.2393, 3000}};
const Gamut PalTarget{{0.64, 0.33, 409.93}, {0.3, 0.6, 1378.73}, {0.15, 0.06, 139.17}, {0.3127, 0.329, 1927.83}};
const Gamut NtscTarget{{0.67, 0.33, 778.03}, {0.21, 0.71, 1626.76}, {0.14, 0.08, 281.22}, {0.3127, 0.329, 2686.01}};

// The same as the card's block holds them: x and y in ten-thousandths, then
// the four luminances in tenths, the fraction dropped.
const QVector<int> PresetOriginalCodes{6750, 3300, 1900, 7800, 1300, 400, 2596, 2393, 9000, 18000, 3000, 30000};
const QVector<int> PalTargetCodes{6400, 3300, 3000, 6000, 1500, 600, 3127, 3290, 4099, 13787, 1391, 19278};
const QVector<int> NtscTargetCodes{6700, 3300, 2100, 7100, 1400, 800, 3127, 3290, 7780, 16267, 2812, 26860};

QString describe(const Gamut &gamut)
{
    QStringList points;
    for (const Point &p : gamut)
        points << QStringLiteral("%1/%2/%3").arg(p.x, 0, 'f', 4).arg(p.y, 0, 'f', 4).arg(p.lum, 0, 'f', 2);
    return points.join(QLatin1Char(' '));
}

bool same(const Gamut &a, const Gamut &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (qAbs(a.at(i).x - b.at(i).x) > 1e-9 || qAbs(a.at(i).y - b.at(i).y) > 1e-9
            || qAbs(a.at(i).lum - b.at(i).lum) > 1e-9)
            return false;
    return true;
}

// A table of the gamut dialog as its texts read: luminance, x, y per row.
Gamut tableGamut(const QTableWidget *table)
{
    Gamut gamut;
    for (int row = 0; row < 4; ++row) {
        const auto text = [table, row](int column) {
            const QTableWidgetItem *item = table->item(row, column);
            return item ? item->text().toDouble() : -1.0;
        };
        gamut << Point{text(1), text(2), text(0)};
    }
    return gamut;
}

// The original and target gamut of one entry of the stored gamut list
// ("colourGamut.xml": screens' lists of named gamuts, each point an element
// with Cx, Cy and Y), read as plain XML.
bool storedGamuts(const QString &file, const QString &name, Gamut *original, Gamut *target)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&in);
    bool inEntry = false;
    bool found = false;
    QString entryName;
    Gamut *into = nullptr;
    Gamut readOriginal, readTarget;
    Point point{0, 0, 0};
    bool inPoint = false;
    while (!xml.atEnd()) {
        xml.readNext();
        const QString element = xml.name().toString();
        if (xml.isStartElement()) {
            if (element == QLatin1String("AddColorRestoreInfo")) {
                inEntry = true;
                entryName.clear();
                readOriginal.clear();
                readTarget.clear();
            } else if (inEntry && element == QLatin1String("ColorRestoreName")) {
                entryName = xml.readElementText();
            } else if (inEntry && element == QLatin1String("OriganalCIE")) {
                into = &readOriginal;
            } else if (inEntry && element == QLatin1String("TagetCIE")) {
                into = &readTarget;
            } else if (into && (element == QLatin1String("RLed") || element == QLatin1String("GLed")
                                || element == QLatin1String("BLed") || element == QLatin1String("WLed"))) {
                point = Point{0, 0, 0};
                inPoint = true;
            } else if (inPoint && element == QLatin1String("Cx")) {
                point.x = xml.readElementText().toDouble();
            } else if (inPoint && element == QLatin1String("Cy")) {
                point.y = xml.readElementText().toDouble();
            } else if (inPoint && element == QLatin1String("Y")) {
                point.lum = xml.readElementText().toDouble();
            }
        } else if (xml.isEndElement()) {
            if (inPoint && element.endsWith(QLatin1String("Led"))) {
                into->append(point);
                inPoint = false;
            } else if (element == QLatin1String("OriganalCIE") || element == QLatin1String("TagetCIE")) {
                into = nullptr;
            } else if (element == QLatin1String("AddColorRestoreInfo")) {
                inEntry = false;
                if (entryName == name && !found) {
                    *original = readOriginal;
                    *target = readTarget;
                    found = true;
                }
            }
        }
    }
    return found && !xml.hasError();
}

// The gamut fields of the card's colour restore block (16-bit, low byte first).
QVector<int> blockCodes(const QByteArray &block, int offset)
{
    QVector<int> codes;
    for (int i = 0; i < 12; ++i)
        codes << (quint8(block.at(offset + 2 * i)) | (quint8(block.at(offset + 2 * i + 1)) << 8));
    return codes;
}

// The preset whose button shows checked, or "none".
QString shownPreset(ColourGamutWidget *gamut)
{
    QStringList checked;
    for (QAbstractButton *button : gamut->presetButtonGroup()->buttons()) {
        if (button->isChecked())
            checked << static_cast<MultiFunctionButton *>(button)->strText();
    }
    return checked.isEmpty() ? QStringLiteral("none") : checked.join(QLatin1Char(','));
}

} // namespace

Q_DECLARE_METATYPE(Gamut)

class TestGamutPresetShownE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void presetShownInTheNextProject_data();
    void presetShownInTheNextProject();
    void sentPresetShownOverACardShownMeanwhile_data();
    void sentPresetShownOverACardShownMeanwhile();
    void presetSentFromTheDialogShown();
    void presetValuesComeBackUnchanged_data();
    void presetValuesComeBackUnchanged();

private:
    MainWindow *window() const { return m_program.window(); }
    ScreenEditorArea *editor() const { return dynamic_cast<ScreenEditorArea *>(window()->editorArea()); }
    SimEngine *sim() const { return m_program.controller()->engine(); }
    // A new online project of one cabinet on the card's first output, its
    // colour page showing the card.
    void newProjectShowingTheCard(const QString &name, bool send);
    ColourGamutWidget *gamutPanel() const;
    // The gamut dialog reads the card of the screen's first online cabinet:
    // a user opens it once the canvas shows the cabinet online again.
    bool cabinetShownOnline() const
    {
        const QList<CabinetInfo *> cabinets = editor()->currentView()->scene()->getAllCabinetsInCurrScreen();
        return !DeviceDataAdapter::getInstance()->isReadingBack() && !cabinets.isEmpty() && cabinets.first()->isOnline();
    }
    // The screen's one cabinet clicked near its corner on the canvas.
    void clickTheCabinet();

    OnlineProgram m_program;
    int m_made = 0;
};

void TestGamutPresetShownE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    // Two sending cards: a new project then reads them all again.
    QVERIFY(m_program.startController(2));
    for (quint8 card = 0; card < 2; ++card)
        for (quint8 port = 0; port < 2; ++port)
            sim()->setMemory(Receiver, card, port, 0, CardBlock, receivingCardBlock(Held));
    QVERIFY(m_program.openStartPage());
}

void TestGamutPresetShownE2E::cleanupTestCase()
{
    m_program.stop();
}

ColourGamutWidget *TestGamutPresetShownE2E::gamutPanel() const
{
    auto *colour = window()->findChild<ColourTab *>();
    return colour ? colour->gamutPanel() : nullptr;
}

void TestGamutPresetShownE2E::newProjectShowingTheCard(const QString &name, bool send)
{
    QVERIFY(m_program.newOnlineProject(this, name, 1, 1));
    auto *area = window()->findChild<MainWindowDevices *>();
    QVERIFY(area);
    DeviceBaseInfo *card = nullptr;
    for (DeviceBaseInfo *device : area->currentDevices())
        if (device->getDeviceID() == 0)
            card = device;
    QVERIFY(card);
    auto *cabinet = new CabinetInfo;
    cabinet->setDeviceinfo(card);
    cabinet->setUnPortID(0);
    cabinet->setUnConnectID(0);
    cabinet->setPositionX(0);
    cabinet->setPositionY(0);
    cabinet->setWidth(128);
    cabinet->setHeight(128);
    ScreenScene *scene = editor()->currentView()->scene();
    scene->setCabinetDatas({cabinet}, true);
    delete cabinet;
    QCOMPARE(scene->getAllCabinetsInCurrScreen().size(), 1);
    // The first project sends, so that the colour page reaches the card;
    // the next finds the screen on it.
    if (send)
        QVERIFY(sendAndSettle(window()));
    window()->rightTabWidget()->setCurrentIndex(1);
    auto *colour = window()->findChild<ColourTab *>();
    QVERIFY(colour);
    WAIT_COMPARE_WITH_TIMEOUT(colour->colourPanel()->brightnessSpinBox()->value(), 200, 20000);
}

void TestGamutPresetShownE2E::presetShownInTheNextProject_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<char>("kind");
    // NTSC first: PAL is also what "不启用" leaves in the block.
    QTest::newRow("NTSC") << QStringLiteral("NTSC") << char(0x01);
    QTest::newRow("PAL") << QStringLiteral("PAL") << char(0x00);
}

void TestGamutPresetShownE2E::presetShownInTheNextProject()
{
    QFETCH(QString, preset);
    QFETCH(char, kind);

    newProjectShowingTheCard(QStringLiteral("Given%1").arg(++m_made), true);
    if (QTest::currentTestFailed())
        return;
    ColourGamutWidget *gamut = gamutPanel();
    QVERIFY(gamut);
    MultiFunctionButton *button = presetButton(gamut, preset);
    QVERIFY(button);
    window()->statusLabel()->clear();
    QTest::mouseClick(button, Qt::LeftButton);
    WAIT_COMPARE_WITH_TIMEOUT(window()->statusLabel()->text(), QStringLiteral("色域调节设置成功！"), 20000);
    // What the card keeps: the switch on and the block naming the preset.
    QCOMPARE(sim()->memory(Receiver, 0, 0, 0, GamutSwitch, 1), QByteArray(1, char(0x02)));
    QCOMPARE(sim()->memory(Receiver, 0, 0, 0, RestoreBlock, 5), RestoreMagic + QByteArray(1, kind));
    // The preset's primaries as the target, the matrix its gamuts give.
    QCOMPARE(CardDecoder::gamutDifference(CardDecoder::gamutBlock(sim(), 0, 0, 0),
                                          CardDecoder::gamutSwitch(sim(), 0, 0, 0), quint8(kind)),
             QStringLiteral("same"));
    QCOMPARE(shownPreset(gamut), preset);
    UserDriving::closeProject(window(), m_program.page());
    if (QTest::currentTestFailed())
        return;

    // The next project reads the cards again, which gives only the switch.
    QSignalSpy read(DeviceDataAdapter::getInstance(), &DeviceDataAdapter::signals_updateAllDeviceCompleted);
    newProjectShowingTheCard(QStringLiteral("Next%1").arg(++m_made), false);
    if (QTest::currentTestFailed())
        return;
    WAIT_VERIFY_WITH_TIMEOUT(!read.isEmpty(), 20000);
    WAIT_VERIFY_WITH_TIMEOUT(!DeviceDataAdapter::getInstance()->isReadingBack(), 20000);
    // The cabinet clicked near its corner shows its card anew.
    window()->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    window()->rightTabWidget()->setCurrentIndex(1);
    ScreenScene *scene = editor()->currentView()->scene();
    QCOMPARE(scene->getAllCabinetsInCurrScreen().size(), 1);
    CabinetInfo *shown = scene->getAllCabinetsInCurrScreen().first();
    WAIT_VERIFY_WITH_TIMEOUT(shown->isOnline(), 20000);
    QCOMPARE(scene->getSelectedCabinetsInCurrScreen().size(), 0);
    QGraphicsView *graphics = editor()->currentView()->view();
    const QPointF corner(24, 24);
    graphics->ensureVisible(QRectF(corner, QSizeF(8, 8)), 64, 64);
    QTest::mouseClick(graphics->viewport(), Qt::LeftButton, Qt::NoModifier, graphics->mapFromScene(corner));
    QCOMPARE(scene->getSelectedCabinetsInCurrScreen().size(), 1);
    gamut = gamutPanel();
    QVERIFY(gamut);
    WAIT_COMPARE_WITH_TIMEOUT(shownPreset(gamut), preset, 10000);
    UserDriving::closeProject(window(), m_program.page());
}

void TestGamutPresetShownE2E::clickTheCabinet()
{
    window()->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    QGraphicsView *graphics = editor()->currentView()->view();
    const QPointF corner(24, 24);
    graphics->ensureVisible(QRectF(corner, QSizeF(8, 8)), 64, 64);
    QTest::mouseClick(graphics->viewport(), Qt::LeftButton, Qt::NoModifier, graphics->mapFromScene(corner));
}

void TestGamutPresetShownE2E::sentPresetShownOverACardShownMeanwhile_data()
{
    QTest::addColumn<QString>("preset");
    QTest::newRow("NTSC") << QStringLiteral("NTSC");
    QTest::newRow("PAL") << QStringLiteral("PAL");
}

// While a slow card takes the preset, the user clicks the screen's cabinet:
// the page shows that card from its record, which still holds the earlier
// state. Once the card has taken the preset, the panel shows it.
void TestGamutPresetShownE2E::sentPresetShownOverACardShownMeanwhile()
{
    QFETCH(QString, preset);

    newProjectShowingTheCard(QStringLiteral("Slow%1").arg(++m_made), true);
    if (QTest::currentTestFailed())
        return;
    ColourGamutWidget *gamut = gamutPanel();
    QVERIFY(gamut);
    // The cards start with the gamut off, as the panel shows.
    const QString off = QStringLiteral("不启用");
    window()->statusLabel()->clear();
    QTest::mouseClick(presetButton(gamut, off), Qt::LeftButton);
    WAIT_COMPARE_WITH_TIMEOUT(window()->statusLabel()->text(), QStringLiteral("色域调节设置成功！"), 20000);
    // The card keeps the switch at 0xFF for "off".
    QCOMPARE(sim()->memory(Receiver, 0, 0, 0, GamutSwitch, 1), QByteArray(1, char(0xFF)));
    QCOMPARE(shownPreset(gamut), off);

    ScreenScene *scene = editor()->currentView()->scene();
    WAIT_VERIFY_WITH_TIMEOUT(scene->getAllCabinetsInCurrScreen().first()->isOnline(), 20000);
    const int selected = scene->getSelectedCabinetsInCurrScreen().size();
    sim()->injectFaultAt(RestoreBlock, 1, SimFault{SimFault::Delay, 600}, 1);
    const QString done = QStringLiteral("色域调节设置成功！");
    bool clicked = false;
    bool whileSending = false;
    QTimer::singleShot(150, this, [this, &clicked, &whileSending, done] {
        whileSending = window()->statusLabel()->text() != done;
        clickTheCabinet();
        clicked = true;
    });
    window()->statusLabel()->clear();
    window()->rightTabWidget()->setCurrentIndex(1);
    QTest::mouseClick(presetButton(gamut, preset), Qt::LeftButton);
    WAIT_VERIFY_WITH_TIMEOUT(clicked, 5000);
    WAIT_COMPARE_WITH_TIMEOUT(window()->statusLabel()->text(), done, 20000);
    // The click selected the cabinet while the card was still taking the preset.
    QVERIFY(whileSending);
    QVERIFY(scene->getSelectedCabinetsInCurrScreen().size() != selected);
    QCOMPARE(sim()->memory(Receiver, 0, 0, 0, GamutSwitch, 1), QByteArray(1, char(0x02)));
    window()->rightTabWidget()->setCurrentIndex(1);
    QCOMPARE(shownPreset(gamut), preset);
    UserDriving::closeProject(window(), m_program.page());
}

// With PAL on the cards, the panel's custom button opens the gamut dialog;
// NTSC chosen there and sent: the card holds it, and once the dialog is
// closed the panel lights NTSC, as it does for its own preset buttons.
void TestGamutPresetShownE2E::presetSentFromTheDialogShown()
{
    newProjectShowingTheCard(QStringLiteral("Dialog%1").arg(++m_made), true);
    if (QTest::currentTestFailed())
        return;
    ColourGamutWidget *gamut = gamutPanel();
    QVERIFY(gamut);
    // The cards first take PAL from the panel, so that the dialog reads a gamut.
    window()->statusLabel()->clear();
    QTest::mouseClick(presetButton(gamut, QStringLiteral("PAL")), Qt::LeftButton);
    WAIT_COMPARE_WITH_TIMEOUT(window()->statusLabel()->text(), QStringLiteral("色域调节设置成功！"), 20000);
    QCOMPARE(shownPreset(gamut), QStringLiteral("PAL"));
    bool sent = false;
    QStringList said;
    WAIT_VERIFY_WITH_TIMEOUT(cabinetShownOnline(), 20000);
    UserDriving::whenModal<ColourGamutDialog>(this, [&](ColourGamutDialog *dialog) {
        // Closed however the steps end, so that the panel's wait returns.
        struct Closing
        {
            ColourGamutDialog *dialog;
            ~Closing() { QTimer::singleShot(0, dialog, &ColourGamutDialog::reject); }
        } closing{dialog};
        QAbstractButton *ntsc = nullptr;
        for (QAbstractButton *button : dialog->presetButtonGroup()->buttons())
            if (static_cast<MultiFunctionButton *>(button)->strText() == QLatin1String("NTSC"))
                ntsc = button;
        QVERIFY(ntsc);
        QTest::mouseClick(ntsc, Qt::LeftButton);
        MessageBoxAnswer answer;
        answer.answerNext(MessageBoxAnswer::Action::Ok);
        QTest::mouseClick(dialog->sendButton(), Qt::LeftButton);
        WAIT_VERIFY_WITH_TIMEOUT(!answer.texts.isEmpty(), 20000);
        said = answer.texts;
        sent = true;
        WAIT_COMPARE_WITH_TIMEOUT(QApplication::activeModalWidget(), static_cast<QWidget *>(dialog), 5000);
    });
    QTest::mouseClick(gamut->customButton(), Qt::LeftButton);
    WAIT_VERIFY_WITH_TIMEOUT(sent, 30000);
    QCOMPARE(said, QStringList{QStringLiteral("色域调节设置成功！")});
    QCOMPARE(sim()->memory(Receiver, 0, 0, 0, GamutSwitch, 1), QByteArray(1, char(0x02)));
    QCOMPARE(sim()->memory(Receiver, 0, 0, 0, RestoreBlock, 5), RestoreMagic + QByteArray(1, char(0x01)));
    QCOMPARE(CardDecoder::gamutDifference(CardDecoder::gamutBlock(sim(), 0, 0, 0),
                                          CardDecoder::gamutSwitch(sim(), 0, 0, 0), 0x01),
             QStringLiteral("same"));
    WAIT_COMPARE_WITH_TIMEOUT(shownPreset(gamut), QStringLiteral("NTSC"), 5000);
    UserDriving::closeProject(window(), m_program.page());
}

void TestGamutPresetShownE2E::presetValuesComeBackUnchanged_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<Gamut>("target");
    QTest::addColumn<QVector<int>>("targetCodes");
    QTest::newRow("NTSC") << QStringLiteral("NTSC") << NtscTarget << NtscTargetCodes;
    QTest::newRow("PAL") << QStringLiteral("PAL") << PalTarget << PalTargetCodes;
}

// The preset chosen in the gamut dialog and sent, the project saved, closed
// and opened, three times over: nobody changed a value, so the dialog's
// tables, the screen's entry in the stored gamut list and the card's block
// hold the preset's values each time.
void TestGamutPresetShownE2E::presetValuesComeBackUnchanged()
{
    QFETCH(QString, preset);
    QFETCH(Gamut, target);
    QFETCH(QVector<int>, targetCodes);

    const QString name = QStringLiteral("Kept%1").arg(++m_made);
    newProjectShowingTheCard(name, true);
    if (QTest::currentTestFailed())
        return;
    const QString project = m_program.projectFolder() + QLatin1Char('/') + name + QStringLiteral(".srcx");
    const QString stored = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                           + QStringLiteral("/colourGamut.xml");
    // The card takes the preset from the panel first, so that the dialog reads one.
    ColourGamutWidget *gamut = gamutPanel();
    QVERIFY(gamut);
    window()->statusLabel()->clear();
    QTest::mouseClick(presetButton(gamut, preset), Qt::LeftButton);
    WAIT_COMPARE_WITH_TIMEOUT(window()->statusLabel()->text(), QStringLiteral("色域调节设置成功！"), 20000);

    const auto blockWrites = [this] {
        int writes = 0;
        for (const SimFrame &frame : sim()->frames())
            writes += frame.op == 1 && frame.address == RestoreBlock && frame.deviceType == Receiver;
        return writes;
    };
    for (int opening = 1; opening <= 3; ++opening) {
        const QString when = QStringLiteral("opening %1: ").arg(opening);
        Gamut opened, chosenOriginal, chosenTarget;
        QStringList said;
        bool done = false;
        const int before = blockWrites();
        WAIT_VERIFY_WITH_TIMEOUT(cabinetShownOnline(), 20000);
        UserDriving::whenModal<ColourGamutDialog>(this, [&](ColourGamutDialog *dialog) {
            struct Closing
            {
                ColourGamutDialog *dialog;
                ~Closing() { QTimer::singleShot(0, dialog, &ColourGamutDialog::reject); }
            } closing{dialog};
            AnswerEveryBox boxes;
            // The dialog reads the card, then writes back what it read.
            WAIT_VERIFY2_WITH_TIMEOUT(!dialog->processingDialog()->isVisible() && blockWrites() > before,
                                      qPrintable(when + QStringLiteral("processing shown %1, block writes %2 (before %3)")
                                                            .arg(dialog->processingDialog()->isVisible())
                                                            .arg(blockWrites())
                                                            .arg(before)),
                                      20000);
            opened = tableGamut(dialog->originalTable());
            QAbstractButton *chosen = nullptr;
            for (QAbstractButton *button : dialog->presetButtonGroup()->buttons())
                if (static_cast<MultiFunctionButton *>(button)->strText() == preset)
                    chosen = button;
            QVERIFY(chosen);
            QTest::mouseClick(chosen, Qt::LeftButton);
            chosenOriginal = tableGamut(dialog->originalTable());
            chosenTarget = tableGamut(dialog->targetTable());
            const int sent = blockWrites();
            window()->statusLabel()->clear();
            QTest::mouseClick(dialog->sendButton(), Qt::LeftButton);
            // The Send's own box ends its run; the status line may already
            // tell of the preset's write before it.
            WAIT_VERIFY_WITH_TIMEOUT(blockWrites() > sent && !boxes.texts.isEmpty()
                                         && window()->statusLabel()->text() == QStringLiteral("色域调节设置成功！"),
                                     20000);
            said = boxes.texts;
            done = true;
        });
        QTest::mouseClick(gamut->customButton(), Qt::LeftButton);
        WAIT_VERIFY_WITH_TIMEOUT(done, 60000);
        WAIT_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 10000);
        QVERIFY2(said == QStringList{QStringLiteral("色域调节设置成功！")}, qPrintable(said.join('|')));

        // The page: what the card held, then the preset as chosen.
        QVERIFY2(same(opened, PresetOriginal), qPrintable(when + describe(opened)));
        QVERIFY2(same(chosenOriginal, PresetOriginal), qPrintable(when + describe(chosenOriginal)));
        QVERIFY2(same(chosenTarget, target), qPrintable(when + describe(chosenTarget)));
        // The stored gamut list keeps the sent preset as it is.
        Gamut fileOriginal, fileTarget;
        QVERIFY2(storedGamuts(stored, preset, &fileOriginal, &fileTarget), qPrintable(stored));
        QVERIFY2(same(fileOriginal, PresetOriginal), qPrintable(when + describe(fileOriginal)));
        QVERIFY2(same(fileTarget, target), qPrintable(when + describe(fileTarget)));
        // The card: the preset's kind and both gamuts.
        const QByteArray block = sim()->memory(Receiver, 0, 0, 0, RestoreBlock, 64);
        QCOMPARE(block.left(5), RestoreMagic + QByteArray(1, preset == QLatin1String("NTSC") ? char(0x01) : char(0x00)));
        QCOMPARE(blockCodes(block, 16), PresetOriginalCodes);
        QCOMPARE(blockCodes(block, 40), targetCodes);
        WAIT_COMPARE_WITH_TIMEOUT(shownPreset(gamut), preset, 5000);

        // Saved, closed and opened again: the panel lights the preset the cards hold.
        QFile::remove(project);
        window()->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
        QTest::mouseClick(window()->toolTabs()->projectPage()->saveButton(), Qt::LeftButton);
        WAIT_VERIFY(QFileInfo::exists(project));
        UserDriving::closeProject(window(), m_program.page());
        if (QTest::currentTestFailed())
            return;
        QVERIFY(window()->openShow(project));
        WAIT_VERIFY_WITH_TIMEOUT(window()->isVisible(), 20000);
        QVERIFY(window()->getBOnlineModel());
        ScreenScene *scene = editor()->currentView()->scene();
        WAIT_VERIFY_WITH_TIMEOUT(!scene->getAllCabinetsInCurrScreen().isEmpty()
                                     && scene->getAllCabinetsInCurrScreen().first()->isOnline()
                                     && !DeviceDataAdapter::getInstance()->isReadingBack(),
                                 20000);
        window()->rightTabWidget()->setCurrentIndex(1);
        gamut = gamutPanel();
        QVERIFY(gamut);
        WAIT_COMPARE_WITH_TIMEOUT(shownPreset(gamut), preset, 10000);
    }
    UserDriving::closeProject(window(), m_program.page());
}

QTEST_MAIN(TestGamutPresetShownE2E)
#include "test_gamutpresetshown_e2e.moc"
