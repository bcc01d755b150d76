// The screens stored in the cards, opened from the start page after another
// project, as a user does it with the real DeviceServer and a simulated
// controller in a private network namespace: they are no archive's yet, so
// the first "保存" asks for a file and leaves the other project's archive as
// it was; and each screen comes with its own identity, so that what the
// colour page sets is kept for that screen and saved with it.
#include "onlineprogram.h"
#include "carddecoder.h"

#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/programassembly.h"

#include "colour/coloradjustframe.h"
#include "colour/colourtab.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "panels/canvaspropertyframe.h"
#include "send/screensendarea.h"
#include "startup/appguider.h"
#include "startup/screeninfpublisher.h"
#include "startup/startlistwidgets.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "dialogprocessing.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "kvtabwidget.h"
#include "projectrecords.h"
#include "serializer.h"
#include "simcontroller.h"
#include "tablewidgetex.h"

#include "messageboxanswer.h"

#include <JlCompress.h>

#include <QCryptographicHash>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

constexpr quint32 CardBlock = CardDecoder::ParameterBlock;

QByteArray digest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// The colour entries an archive holds: screen name -> global brightness.
QMap<QString, int> archivedBrightness(const QString &archive)
{
    QMap<QString, int> result;
    QTemporaryDir unpacked;
    const QString file = JlCompress::extractFile(archive, QStringLiteral("colorcfg.xml"),
                                                 unpacked.filePath(QStringLiteral("colorcfg.xml")));
    if (file.isEmpty())
        return result;
    ScreenColorParamConfig loaded;
    Serializer::ObjectFactory factory;
    factory.insert(QStringLiteral("ScreenColorParamConfig"), &createScreenColorParamConfig);
    factory.insert(QStringLiteral("ColorParamConfig"), &createColorParamConfig);
    SerializeToXML reader;
    if (!reader.loadXml(&loaded, file, factory))
        return result;
    for (const ColorParamConfig *entry : loaded.findChildren<ColorParamConfig *>())
        result.insert(entry->getScreenName(), entry->getGlobalBrightness());
    return result;
}

} // namespace

class TestHardwareScreensE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cardsScreensAfterAnotherProject();
    void cardsScreenOfAnUnsavedProject();

private:
    ScreenEditorArea *editor() const { return dynamic_cast<ScreenEditorArea *>(m_window->editorArea()); }
    SimEngine *sim() const { return m_program.controller()->engine(); }
    void nameCurrentScreen(const QString &name);
    void clickTab(int tab);
    void clickSave();

    OnlineProgram m_program;
    MainWindow *m_window = nullptr;
};

void TestHardwareScreensE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController());
    for (int port = 0; port < 2; ++port)
        sim()->setMemory(1, 0, quint8(port), 0, CardBlock, receivingCardBlock());
    QVERIFY(m_program.openStartPage());
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("First"), 1, 1));
    m_window = m_program.window();
}

void TestHardwareScreensE2E::cleanupTestCase()
{
    m_program.stop();
}

// Typed into the canvas panel's name field.
void TestHardwareScreensE2E::nameCurrentScreen(const QString &name)
{
    auto *canvas = m_window->findChild<CanvasPropertyFrame *>();
    QVERIFY(canvas);
    QLineEdit *field = canvas->screenNameField();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, name);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(editor()->currentScreenName(), name);
}

void TestHardwareScreensE2E::clickTab(int tab)
{
    QTabBar *bar = m_window->screenTabWidget()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    QCOMPARE(m_window->screenTabWidget()->currentIndex(), tab);
}

void TestHardwareScreensE2E::clickSave()
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    QTest::mouseClick(m_window->toolTabs()->projectPage()->saveButton(), Qt::LeftButton);
}

void TestHardwareScreensE2E::cardsScreensAfterAnotherProject()
{
    // "First": two named screens, one cabinet on each output of the card.
    auto *drawer = m_window->findChild<MainWindowDevices *>();
    QVERIFY(drawer && drawer->currentDevices().size() == 1);
    DeviceBaseInfo *device = drawer->currentDevices().first();
    QTest::mouseClick(m_window->screenTabWidget()->addButton(), Qt::LeftButton);
    QCOMPARE(editor()->screenCount(), 2);
    const QStringList names{QStringLiteral("Left"), QStringLiteral("Right")};
    for (int tab = 0; tab < 2; ++tab) {
        clickTab(tab);
        auto *cabinet = new CabinetInfo;
        cabinet->setDeviceinfo(device);
        cabinet->setUnPortID(qint8(tab));
        cabinet->setUnConnectID(0);
        cabinet->setWidth(128);
        cabinet->setHeight(128);
        editor()->currentView()->scene()->setCabinetDatas({cabinet}, true);
        delete cabinet;
        nameCurrentScreen(names.at(tab));
    }
    QVERIFY(sendAndSettle(m_window));
    clickSave();
    const QString first = m_program.projectFolder() + QStringLiteral("/First.srcx");
    WAIT_VERIFY(QFileInfo::exists(first));
    const QByteArray firstBytes = digest(first);
    QVERIFY(!m_window->projectArea()->hasUnsavedEdits());

    // The cards' screens made for the window go with its close: the start
    // page keeps only what the cards hold.
    QList<ScreenDataInEditZone *> *listed = m_window->publisher()->getScreenData();
    QVERIFY(!listed->isEmpty() && !listed->first()->cabinets.isEmpty());
    QPointer<CabinetInfo> made(listed->first()->cabinets.first());

    // Closed; the start page lists the card's two screens; a double click
    // opens them.
    QVERIFY(m_window->close());
    AppGuider *page = m_program.page();
    WAIT_VERIFY_WITH_TIMEOUT(page->isVisible(), 20000);
    QVERIFY(made.isNull());
    QTest::mouseClick(page->equipListWidget()->titleWidget()->refreshButton(), Qt::LeftButton);
    WAIT_COMPARE_WITH_TIMEOUT(page->screenListWidget()->getItems().size(), 2, 30000);
    QTest::mouseDClick(page->screenListWidget()->getItems().first(), Qt::LeftButton);
    WAIT_VERIFY_WITH_TIMEOUT(m_window->isVisible(), 20000);
    WAIT_COMPARE_WITH_TIMEOUT(editor()->screenCount(), 2, 20000);
    QVERIFY2(m_window->getProjectName() != QStringLiteral("First"), "the cards' screens took the last project's name");

    // The current screen comes with its own name to the canvas panel.
    QCOMPARE(m_window->screenTabWidget()->currentIndex(), 0);
    const QString shown = m_window->screenTabWidget()->tabText(0);
    QVERIFY2(names.contains(shown), qPrintable(shown));
    auto *canvas = m_window->findChild<CanvasPropertyFrame *>();
    QCOMPARE(canvas->screenNameField()->text(), shown);

    // Every screen's colour entry carries its own name, also where the
    // closed project's screen of the same uuid was current as it went.
    for (int tab = 0; tab < editor()->screenCount(); ++tab) {
        const QString uuid = editor()->viewAt(tab)->scene()->getSceneUuid().toString();
        const ColorParamConfig *own = nullptr;
        for (const ColorParamConfig *entry : m_window->findChild<ColourTab *>()->screenColorConfig()->getColorParams())
            own = entry->getUuidText() == uuid ? entry : own;
        if (own)
            QCOMPARE(own->getScreenName(), m_window->screenTabWidget()->tabText(tab));
    }

    // Brightness for that screen on the colour page, then the other screen
    // and back: the value stays with the screen.
    const quint8 port = quint8(names.indexOf(shown));
    m_window->rightTabWidget()->setCurrentIndex(1);
    auto *colour = m_window->findChild<ColourTab *>();
    QVERIFY(colour);
    UserDriving::typeInto(colour->colourPanel()->brightnessSpinBox(), QStringLiteral("77"));
    WAIT_COMPARE_WITH_TIMEOUT(int(quint8(sim()->memory(1, 0, port, 0, CardBlock + 1, 1).at(0))), 77, 20000);
    clickTab(1);
    clickTab(0);

    // "保存" asks for a file; the last project's archive stays as it was.
    const QString chosen = m_program.projectFolder() + QStringLiteral("/Wall.srcx");
    QStringList asked;
    QTimer dialogs;
    dialogs.setInterval(5);
    connect(&dialogs, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        asked << dialog->windowTitle();
        if (asked.size() == 1) {
            dialog->selectFile(chosen);
            static_cast<QDialog *>(dialog)->accept(); // as the dialog's own button
        } else {
            dialog->reject();
        }
    });
    dialogs.start();
    clickSave();
    QCOMPARE(asked, QStringList{QStringLiteral("保存")});
    QVERIFY(QFileInfo::exists(chosen));
    QCOMPARE(digest(first), firstBytes);
    QCOMPARE(m_window->getProjectName(), QStringLiteral("Wall"));
    const QMap<QString, int> saved = archivedBrightness(chosen);
    QVERIFY2(saved.contains(shown), qPrintable(QStringList(saved.keys()).join(QLatin1Char(','))));
    QCOMPARE(saved.value(shown), 77);

    // Later saves go to the chosen archive without asking.
    QVERIFY(QFile::remove(chosen));
    clickSave();
    QCOMPARE(asked.size(), 1);
    QVERIFY(QFileInfo::exists(chosen));
    QCOMPARE(digest(first), firstBytes);

    // Opened again, a value typed on the colour page is an edit of it.
    QVERIFY(m_window->close());
    WAIT_VERIFY_WITH_TIMEOUT(page->isVisible(), 20000);
    QVERIFY(m_window->openShow(chosen));
    WAIT_VERIFY_WITH_TIMEOUT(m_window->isVisible(), 20000);
    QVERIFY(!m_window->projectArea()->hasUnsavedEdits());
    m_window->rightTabWidget()->setCurrentIndex(1);
    UserDriving::typeInto(m_window->findChild<ColourTab *>()->colourPanel()->gammaSpinBox(), QStringLiteral("2.7"));
    QVERIFY(m_window->projectArea()->hasUnsavedEdits());
}

// A screen of its default name sent and closed unsaved; its cards' screen,
// which has the same uuid, opened, saved and opened again: the colour entry
// is the screen's, under its name, and a value typed is an edit.
void TestHardwareScreensE2E::cardsScreenOfAnUnsavedProject()
{
    if (m_window->isVisible()) {
        // "不保存" is the box's first button.
        MessageBoxAnswer answer;
        if (m_window->projectArea()->hasUnsavedEdits())
            answer.answerNext(MessageBoxAnswer::Action::Ok);
        QVERIFY(m_window->close());
        WAIT_VERIFY_WITH_TIMEOUT(m_program.page()->isVisible(), 20000);
    }
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Unsaved"), 1, 1));
    m_window = m_program.window();
    auto *drawer = m_window->findChild<MainWindowDevices *>();
    QVERIFY(drawer && drawer->currentDevices().size() == 1);
    auto *cabinet = new CabinetInfo;
    cabinet->setDeviceinfo(drawer->currentDevices().first());
    cabinet->setUnPortID(0);
    cabinet->setUnConnectID(0);
    cabinet->setWidth(128);
    cabinet->setHeight(128);
    editor()->currentView()->scene()->setCabinetDatas({cabinet}, true);
    delete cabinet;
    QVERIFY(sendAndSettle(m_window));
    {
        // "不保存" is the box's first button.
        MessageBoxAnswer answer;
        if (m_window->projectArea()->hasUnsavedEdits())
            answer.answerNext(MessageBoxAnswer::Action::Ok);
        QVERIFY(m_window->close());
    }
    AppGuider *page = m_program.page();
    WAIT_VERIFY_WITH_TIMEOUT(page->isVisible(), 20000);
    QTest::mouseClick(page->equipListWidget()->titleWidget()->refreshButton(), Qt::LeftButton);
    WAIT_COMPARE_WITH_TIMEOUT(page->screenListWidget()->getItems().size(), 1, 30000);
    QTest::mouseDClick(page->screenListWidget()->getItems().first(), Qt::LeftButton);
    WAIT_VERIFY_WITH_TIMEOUT(m_window->isVisible(), 20000);
    WAIT_COMPARE_WITH_TIMEOUT(editor()->screenCount(), 1, 20000);
    const QString uuid = editor()->currentView()->scene()->getSceneUuid().toString();
    auto entryName = [this, uuid] {
        QStringList names;
        for (const ColorParamConfig *entry : m_window->findChild<ColourTab *>()->screenColorConfig()->getColorParams())
            if (entry->getUuidText() == uuid)
                names << entry->getScreenName();
        return names;
    };
    QCOMPARE(entryName(), QStringList{m_window->screenTabWidget()->tabText(0)});

    m_window->rightTabWidget()->setCurrentIndex(1);
    UserDriving::typeInto(m_window->findChild<ColourTab *>()->colourPanel()->gammaSpinBox(), QStringLiteral("2.0"));
    const QString chosen = m_program.projectFolder() + QStringLiteral("/Again.srcx");
    QTimer dialogs;
    dialogs.setInterval(5);
    connect(&dialogs, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        dialog->selectFile(chosen);
        static_cast<QDialog *>(dialog)->accept();
    });
    dialogs.start();
    clickSave();
    WAIT_VERIFY(QFileInfo::exists(chosen));
    dialogs.stop();
    QVERIFY(m_window->close());
    WAIT_VERIFY_WITH_TIMEOUT(page->isVisible(), 20000);
    QVERIFY(m_window->openShow(chosen));
    WAIT_VERIFY_WITH_TIMEOUT(m_window->isVisible(), 20000);
    QVERIFY(!m_window->projectArea()->hasUnsavedEdits());
    m_window->rightTabWidget()->setCurrentIndex(1);
    UserDriving::typeInto(m_window->findChild<ColourTab *>()->colourPanel()->gammaSpinBox(), QStringLiteral("2.7"));
    QVERIFY(m_window->projectArea()->hasUnsavedEdits());
}

QTEST_MAIN(TestHardwareScreensE2E)
#include "test_hardwarescreens_e2e.moc"
