// A new online project's screen, named by default in the language of the
// day, through a language switch, a save, a close and an open from the start
// page's recent list, with the real DeviceServer and a simulated controller
// in a private network namespace: the archive on disk and the opened program
// hold the name the tab showed and the colour entry of that screen, and a
// value typed after the open is an edit of the project that reaches the
// cards and is sent again.
#include "languagechoice.h"
#include "onlineprogram.h"
#include "windowdriving.h"
#include "carddecoder.h"

#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/programassembly.h"

#include "colour/coloradjustframe.h"
#include "colour/colourtab.h"
#include "editor/scenefile.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "send/screensendarea.h"
#include "startup/appguider.h"

#include "cabinetinfo.h"
#include "comboboxex.h"
#include "devicebaseinfo.h"
#include "dialogprocessing.h"
#include "inputcontrols.h"
#include "kvtabwidget.h"
#include "orvantadefines.h"
#include "projectrecords.h"
#include "serializer.h"
#include "simcontroller.h"
#include "tablewidgetex.h"

#include "messageboxanswer.h"

#include <JlCompress.h>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr quint8 Receiver = CardDecoder::ReceivingCard;
constexpr quint32 CardBlock = CardDecoder::ParameterBlock; // gamma at +0, global brightness at +1

// What an archive holds of its screens and colour entries.
struct Archived
{
    QStringList screens;             // "name uuid" of every screen file but placeholders
    QMap<QString, int> colour;       // screen name -> global brightness
};

Archived readArchive(const QString &archive)
{
    Archived result;
    QTemporaryDir unpacked;
    for (const QString &member : JlCompress::getFileList(archive)) {
        const QString path = unpacked.filePath(member);
        if (member.startsWith(QLatin1String("SceneInfo_"))) {
            if (JlCompress::extractFile(archive, member, path).isEmpty())
                continue;
            SceneFile::Content content;
            SceneFile::load(path, content);
            // A placeholder only keeps a number: no cabinet.
            if (!content.cabinets.isEmpty())
                result.screens << content.screenName + QLatin1Char(' ') + content.uuid.toString();
        } else if (member == QLatin1String("colorcfg.xml")) {
            if (JlCompress::extractFile(archive, member, path).isEmpty())
                continue;
            ScreenColorParamConfig loaded;
            Serializer::ObjectFactory factory;
            factory.insert(QStringLiteral("ScreenColorParamConfig"), &createScreenColorParamConfig);
            factory.insert(QStringLiteral("ColorParamConfig"), &createColorParamConfig);
            SerializeToXML reader;
            if (!reader.loadXml(&loaded, path, factory))
                continue;
            for (const ColorParamConfig *entry : loaded.findChildren<ColorParamConfig *>())
                result.colour.insert(entry->getScreenName(), entry->getGlobalBrightness());
        }
    }
    return result;
}

} // namespace

class TestScreenNameLanguageE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void defaultNameKept_data();
    void defaultNameKept();

private:
    ScreenEditorArea *editor() const { return dynamic_cast<ScreenEditorArea *>(m_window->editorArea()); }
    SimEngine *sim() const { return m_program.controller()->engine(); }
    ColourTab *colour() const { return m_window->findChild<ColourTab *>(); }
    int brightnessOnCard(int port) const
    {
        return int(quint8(sim()->memory(Receiver, 0, quint8(port), 0, CardBlock + 1, 1).at(0)));
    }
    void placeCabinets();
    bool settled() const;
    // Through the project page's language list: "(en)" or "(zh-cn)".
    void chooseLanguage(const QString &suffix);
    // The current colour entry's stored brightness for the screen, or -1.
    int entryBrightness(const QString &uuid, QString *name) const;

    OnlineProgram m_program;
    MainWindow *m_window = nullptr;
    int m_made = 0;
};

void TestScreenNameLanguageE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController());
    for (int port = 0; port < 2; ++port)
        sim()->setMemory(Receiver, 0, quint8(port), 0, CardBlock, receivingCardBlock(QByteArray::fromHex("16c8")));
    QVERIFY(m_program.openStartPage());
}

void TestScreenNameLanguageE2E::cleanupTestCase()
{
    m_program.stop();
}

// Two cabinets, one on each output of the card. Placed on a screen, a
// cabinet carries the screen's name, as the palette's cabinets do.
void TestScreenNameLanguageE2E::placeCabinets()
{
    auto *area = m_window->findChild<MainWindowDevices *>();
    QVERIFY(area && area->currentDevices().size() == 1);
    DeviceBaseInfo *device = area->currentDevices().first();
    ScreenScene *scene = editor()->currentView()->scene();
    UserDriving::addCabinetsOnOutputs(m_window, device, 2, scene->getScreenName());
}

bool TestScreenNameLanguageE2E::settled() const
{
    const QList<CabinetInfo *> cabinets = editor()->currentView()->scene()->getAllCabinetsInCurrScreen();
    if (cabinets.size() != 2)
        return false;
    for (const CabinetInfo *cabinet : cabinets) {
        if (!cabinet->isOnline())
            return false;
    }
    return !DeviceDataAdapter::getInstance()->isReadingBack();
}

void TestScreenNameLanguageE2E::chooseLanguage(const QString &suffix)
{
    UserDriving::chooseLanguage(m_window, suffix);
}

int TestScreenNameLanguageE2E::entryBrightness(const QString &uuid, QString *name) const
{
    ScreenColorParamConfig *config = colour() ? colour()->screenColorConfig() : nullptr;
    if (!config)
        return -1;
    for (const ColorParamConfig *entry : config->getColorParams()) {
        if (entry->getUuidText() == uuid) {
            *name = entry->getScreenName();
            return entry->isValueSet(ColorParamConfig::GlobalBrightnessValue) ? entry->getGlobalBrightness() : -1;
        }
    }
    return -1;
}

// A failed row leaves no window for the next one, and Chinese for the rows
// to start with.
void TestScreenNameLanguageE2E::cleanup()
{
    if (m_window && m_window->isVisible()) {
        chooseLanguage(QStringLiteral("(zh-cn)"));
        UserDriving::closeProject(m_window, m_program.page());
    } else {
        m_program.page()->changedCurrentLang(SYS_LANG_ZH_CN);
    }
}

void TestScreenNameLanguageE2E::defaultNameKept_data()
{
    QTest::addColumn<bool>("madeInEnglish");
    QTest::addColumn<bool>("savedAtClose"); // saved through the closing question
    QTest::newRow("made in Chinese, switched to English, saved") << false << false;
    QTest::newRow("made in Chinese, switched to English, saved as the window closes") << false << true;
    QTest::newRow("made in English, switched to Chinese, saved") << true << false;
}

void TestScreenNameLanguageE2E::defaultNameKept()
{
    QFETCH(bool, madeInEnglish);
    QFETCH(bool, savedAtClose);
    if (madeInEnglish)
        m_program.page()->changedCurrentLang(SYS_LANG_EN);
    const QString name = QStringLiteral("Names%1").arg(++m_made);
    QVERIFY(m_program.newOnlineProject(this, name, 2, 1, QCoreApplication::translate("AppGuider", "新建在线设计")));
    m_window = m_program.window();
    const QString file = m_program.projectFolder() + QLatin1Char('/') + name + QStringLiteral(".srcx");
    QFile::remove(file);
    const QString shown = m_window->screenTabWidget()->tabText(0);
    QCOMPARE(shown, madeInEnglish ? QStringLiteral("Screen 1") : QStringLiteral("屏幕 1"));
    placeCabinets();
    WAIT_VERIFY_WITH_TIMEOUT(settled(), 20000);
    const QString uuid = editor()->currentView()->scene()->getSceneUuid().toString();
    m_window->rightTabWidget()->setCurrentIndex(1);
    UserDriving::typeInto(colour()->colourPanel()->brightnessSpinBox(), QStringLiteral("91"));
    for (int port = 0; port < 2; ++port)
        WAIT_COMPARE_WITH_TIMEOUT(brightnessOnCard(port), 91, 10000);

    // Nothing selected: the first property page is the canvas's.
    m_window->rightTabWidget()->setCurrentIndex(0);
    QWidget *canvas = editor()->currentView()->view()->viewport();
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(canvas->width() - 5, canvas->height() - 5));
    WAIT_COMPARE(m_window->rightTabWidget()->tabText(0), QCoreApplication::translate("PropertyBinding", "画布"));
    chooseLanguage(madeInEnglish ? QStringLiteral("(zh-cn)") : QStringLiteral("(en)"));
    // The switch renames no screen, and the page keeps its name in the new
    // language.
    QCOMPARE(m_window->screenTabWidget()->tabText(0), shown);
    QCOMPARE(m_window->rightTabWidget()->tabText(0), QCoreApplication::translate("PropertyBinding", "画布"));
    if (savedAtClose) {
        MessageBoxAnswer answer;
        answer.answerNext(MessageBoxAnswer::Action::Return); // Return saves
        QVERIFY(m_window->close());
        WAIT_VERIFY(m_program.page()->isVisible());
        QCOMPARE(answer.texts.size(), 1);
    } else {
        m_window->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
        QTest::mouseClick(m_window->toolTabs()->projectPage()->saveButton(), Qt::LeftButton);
        WAIT_VERIFY(QFileInfo::exists(file));
        UserDriving::closeProject(m_window, m_program.page());
    }

    // On disk: the screen under the name its tab showed and its identity,
    // and its colour entry under the same name (an open finds its screen by
    // the name).
    WAIT_VERIFY(QFileInfo::exists(file));
    const Archived archived = readArchive(file);
    QCOMPARE(archived.screens, QStringList{shown + QLatin1Char(' ') + uuid});
    QCOMPARE(archived.colour.keys(), QStringList{shown});
    QCOMPARE(archived.colour.value(shown), 91);

    // Opened from the recent list, in the other language: the same.
    QVERIFY(UserDriving::clickRecentProject(m_program.page(), file));
    WAIT_VERIFY_WITH_TIMEOUT(m_window->isVisible(), 20000);
    QCOMPARE(editor()->screenCount(), 1);
    QCOMPARE(m_window->screenTabWidget()->tabText(0), shown);
    ScreenScene *scene = editor()->viewAt(0)->scene();
    QCOMPARE(scene->getScreenName(), shown);
    QCOMPARE(scene->getSceneUuid().toString(), uuid);
    QString entryName;
    QCOMPARE(entryBrightness(uuid, &entryName), 91);
    QCOMPARE(entryName, shown);
    QVERIFY(!m_window->projectArea()->hasUnsavedEdits());

    // A value typed now belongs to that screen: an edit of the project, on
    // the cards at once, and written again by the send.
    WAIT_VERIFY_WITH_TIMEOUT(settled(), 20000);
    m_window->rightTabWidget()->setCurrentIndex(1);
    UserDriving::typeInto(colour()->colourPanel()->brightnessSpinBox(), QStringLiteral("57"));
    QVERIFY(m_window->projectArea()->hasUnsavedEdits());
    QCOMPARE(entryBrightness(uuid, &entryName), 57);
    for (int port = 0; port < 2; ++port)
        WAIT_COMPARE_WITH_TIMEOUT(brightnessOnCard(port), 57, 10000);
    for (int port = 0; port < 2; ++port)
        sim()->setMemory(Receiver, 0, quint8(port), 0, CardBlock + 1, QByteArray(1, char(200)));
    QVERIFY(sendAndSettle(m_window));
    for (int port = 0; port < 2; ++port)
        QCOMPARE(brightnessOnCard(port), 57);
}

QTEST_MAIN(TestScreenNameLanguageE2E)
#include "test_screennamelanguage_e2e.moc"
