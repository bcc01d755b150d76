// The source mapping of a sending card, opened from the card's menu in the
// device drawer of an online project, with the real DeviceServer and a
// simulated controller in a private network namespace: the place typed in
// the dialog reaches the card's position registers, the dialog shows it
// again when it is opened again, and after another project and an open of
// the saved one it shows the project now open, in English and in Chinese;
// the cabinet panel shows the selected cabinet where the mapping put it,
// the picture background's select button shows its whole text, and the
// card's frame taken in and out of its edit mode leaves the card's window
// where the mapping put it.
#include "languagechoice.h"
#include "onlineprogram.h"

#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"

#include "editor/cabinetcontrol.h"
#include "editor/devicecontrol.h"
#include "editor/deviceframeediting.h"
#include "mainwindow/mainwindowediting.h"
#include "export/dialogchooser.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "panels/cabinetpropertyframe.h"
#include "sourcemap/sourcemapdialog.h"
#include "sourcemap/sourceview.h"
#include "startup/appguider.h"

#include "cabinetbutton.h"
#include "carddecoder.h"
#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "comboboxex.h"
#include "drawer.h"
#include "inputcontrols.h"
#include "kvtabwidget.h"
#include "screeninfoindevice.h"
#include "simcontroller.h"
#include "simtovelprofile.h"

#include "messageboxanswer.h"

#include <QMenu>
#include <QPushButton>
#include <QtEndian>
#include <QtTest>

class TestSourceMappingE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void placeReachesTheCard_data();
    void placeReachesTheCard();

private:
    ScreenEditorArea *editor() const { return dynamic_cast<ScreenEditorArea *>(m_window->editorArea()); }
    QList<CabinetInfo *> chain() const;
    // The card's position register of the cabinet at `index` on `port`,
    // relative to the window the card cuts from its input.
    QPoint stored(int port, int index) const;
    // Where that window starts: the offset of the card's DVI information.
    QPoint window() const;
    bool shownWhereTheCardIs() const;
    // The cabinet at `index` of the chain selected, as a click does; the
    // mapping position the cabinet panel then shows.
    QPoint panelMapping(int index) const;
    QPoint shownMapping() const;
    // The mapping of the project's one card from its drawer menu: the place
    // the dialog showed, then `place` typed and confirmed (or cancelled when
    // it is null). Returns the report boxes of the send that follows.
    QStringList mapSources(QPoint *shown, const QPoint &place);
    // The input the card reports, read again through the device page's
    // refresh; an invalid size: none reported.
    void reportInput(const QSize &input);
    // The card's frame taken into its edit mode and out again with the
    // canvas's button, nothing moved; false when the card's window was not
    // written on the way out.
    bool toggleFrameEditMode();

    OnlineProgram m_program;
    MainWindow *m_window = nullptr;
    int m_made = 0;
    QSize m_canvas; // the source the dialog showed last
    // The select button's whole text and the text it showed, with the
    // picture background chosen and its file dialog cancelled.
    QString m_selectText;
    QString m_selectShown;
    bool m_selectInside = false; // the button whole inside its settings frame
};

void TestSourceMappingE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController());
    QVERIFY(m_program.openStartPage());
}

void TestSourceMappingE2E::cleanupTestCase()
{
    m_program.stop();
}

void TestSourceMappingE2E::cleanup()
{
    m_program.closeWindowInChinese();
}

QList<CabinetInfo *> TestSourceMappingE2E::chain() const
{
    QList<CabinetInfo *> list;
    ScreenScene *scene = editor()->currentView()->scene();
    for (CabinetControl *cabinet : scene->cabinets()) {
        if (cabinet->scene() == scene)
            list << cabinet->cabinetInfo();
    }
    std::sort(list.begin(), list.end(),
              [](CabinetInfo *a, CabinetInfo *b) { return a->getUnConnectID() < b->getUnConnectID(); });
    return list;
}

QPoint TestSourceMappingE2E::stored(int port, int index) const
{
    const QByteArray bytes = m_program.controller()->engine()->memory(
        0, 0, quint8(port), 0, 0x03000000 + 0x1000 * quint32(port) + 4 * quint32(index), 4);
    return QPoint(qFromLittleEndian<quint16>(bytes.constData()), qFromLittleEndian<quint16>(bytes.constData() + 2));
}

// The window's first refresh, behind its progress dialog, places a new
// design's screen where the card shows it; a user goes on once it has.
bool TestSourceMappingE2E::shownWhereTheCardIs() const
{
    return TestTime::waitUntil(
        [this] { return QPoint(int(chain().at(0)->getOffsetX()), int(chain().at(0)->getOffsetY())) == window(); },
        30000);
}

QPoint TestSourceMappingE2E::panelMapping(int index) const
{
    ScreenScene *scene = editor()->currentView()->scene();
    for (CabinetControl *cabinet : scene->cabinets()) {
        if (cabinet->scene() == scene)
            cabinet->setSelected(cabinet->cabinetInfo() == chain().at(index));
    }
    // As a press on it tells the scene.
    scene->sceneHasChanged();
    return shownMapping();
}

QPoint TestSourceMappingE2E::shownMapping() const
{
    auto *panel = m_window->findChild<CabinetPropertyFrame *>();
    if (!panel)
        return QPoint(-1, -1);
    return QPoint(panel->getMappingPosX(), panel->getMappingPosY());
}

QPoint TestSourceMappingE2E::window() const
{
    const QByteArray bytes = m_program.controller()->engine()->memory(0, 0, 0, 0, 0x02000028, 4);
    return QPoint(qFromLittleEndian<quint16>(bytes.constData()), qFromLittleEndian<quint16>(bytes.constData() + 2));
}

void TestSourceMappingE2E::reportInput(const QSize &input)
{
    SimEngine *card = m_program.controller()->engine();
    if (input.isValid())
        SimTovelProfile::setInputSize(card, 0, input.width(), input.height());
    else
        card->setMemory(0, 0, 0, 0, 0x08000000, QByteArray(256, '\0'));
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    QAbstractButton *refresh = m_window->toolTabs()->devicePage()->refreshButton();
    WAIT_VERIFY(refresh->isVisible() && refresh->isEnabled());
    QTest::mouseClick(refresh, Qt::LeftButton);
    WAIT_VERIFY_WITH_TIMEOUT(refresh->isEnabled(), 30000);
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
}

bool TestSourceMappingE2E::toggleFrameEditMode()
{
    auto *devices = m_window->findChild<MainWindowDevices *>();
    auto *editing = m_window->findChild<MainWindowEditing *>();
    if (!devices || !editing || devices->currentDevices().isEmpty())
        return false;
    const DeviceBaseInfo *card = devices->currentDevices().first();
    StructCabinet port;
    port.commPortName = card->getCommPortName();
    port.deviceId = card->getDeviceID();
    port.portId = 0;
    port.modelId = card->getDevModelID();
    port.online = 1;
    SceneView *view = editor()->currentView();
    view->scene()->setCurrDeviceInfo(port, true);
    editing->frames()->showDeviceControl(false, false);
    if (!view->scene()->getCurrDeviceItem())
        return false;
    SimEngine *sim = m_program.controller()->engine();
    sim->clearLog();
    QTest::mouseClick(view->operateSceneButton(), Qt::LeftButton);
    if (!view->scene()->isInEditMode())
        return false;
    QTest::mouseClick(view->operateSceneButton(), Qt::LeftButton);
    return TestTime::waitUntil(
        [sim] {
            for (const SimFrame &f : sim->frames()) {
                if (f.op == 1 && f.deviceType == CardDecoder::SendingCard && f.address == CardDecoder::DviOffsetY)
                    return true;
            }
            return false;
        },
        20000);
}

QStringList TestSourceMappingE2E::mapSources(QPoint *shown, const QPoint &place)
{
    auto *devices = m_window->findChild<MainWindowDevices *>();
    if (!devices || devices->currentDevices().isEmpty())
        return {QStringLiteral("no card")};
    DrawerItem *item = devices->getDrawerItemByDevInfo(devices->currentDevices().first());
    if (!item)
        return {QStringLiteral("no drawer entry")};
    // A read-back runs behind the window's modal progress dialog.
    if (!TestTime::waitUntil([] { return !DeviceDataAdapter::getInstance()->isReadingBack(); }, 60000))
        return {QStringLiteral("the read-back did not end")};
    MessageBoxAnswer answer;
    if (!place.isNull())
        answer.answerNext(MessageBoxAnswer::Action::Ok);
    emit item->customContextMenuRequested(QPoint(5, 5));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu || menu->actions().isEmpty())
        return {QStringLiteral("no menu")};
    QAction *mapping = menu->actions().first();
    menu->close();
    // The dialog runs from a timer the action starts: the answer is queued
    // after it, so that it finds the dialog running.
    mapping->trigger();
    bool ran = false;
    UserDriving::whenModal<sourceMapDialog>(this, [&](sourceMapDialog *dialog) {
        ran = true;
        *shown = QPoint(dialog->xField()->value(), dialog->yField()->value());
        m_canvas = dialog->canvas()->scene()->sceneRect().size().toSize();
        // The tool bar as a user tries it first.
        QTest::mouseClick(dialog->zoomOutButton(), Qt::LeftButton);
        QTest::mouseClick(dialog->fitButton(), Qt::LeftButton);
        DialogChooser::setFileHook([](QWidget *, const QString &, const QString &) { return QString(); });
        dialog->backgroundSelector()->setCurrentIndex(2);
        DialogChooser::setFileHook({});
        m_selectText = dialog->selectButton()->text();
        m_selectShown = static_cast<QToolButton *>(dialog->selectButton())->text();
        QWidget *settings = dialog->selectButton()->parentWidget();
        settings->layout()->activate();
        m_selectInside = settings->rect().contains(dialog->selectButton()->geometry());
        dialog->backgroundSelector()->setCurrentIndex(0);
        if (place.isNull()) {
            QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
            return;
        }
        dialog->xField()->setValue(place.x());
        dialog->yField()->setValue(place.y());
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
    });
    if (!TestTime::waitUntil([&] { return ran && !qobject_cast<sourceMapDialog *>(QApplication::activeModalWidget()); },
                         20000))
        return {QStringLiteral("the dialog did not run")};
    if (place.isNull())
        return {};
    // The send's report.
    if (!TestTime::waitUntil([&] { return !answer.texts.isEmpty(); }, 60000))
        return {QStringLiteral("the send reported nothing")};
    return answer.texts;
}

void TestSourceMappingE2E::placeReachesTheCard_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("switchAfterMapping");
    QTest::addColumn<QSize>("input");
    QTest::addColumn<QSize>("canvas"); // the source the dialog shows
    const QSize full(1920, 1080);
    QTest::newRow("Chinese") << false << false << full << full;
    QTest::newRow("English before the mapping") << true << false << full << full;
    QTest::newRow("English after the mapping") << true << true << full << full;
    QTest::newRow("a 1280 x 720 input") << false << false << QSize(1280, 720) << QSize(1280, 720);
    // No size known: the size the card is made for, not an empty source
    // in which every screen would be pushed to its corner.
    QTest::newRow("no input reported") << false << false << QSize() << full;
}

void TestSourceMappingE2E::placeReachesTheCard()
{
    QFETCH(bool, english);
    QFETCH(bool, switchAfterMapping);
    QFETCH(QSize, input);
    QFETCH(QSize, canvas);
    const QString name = QStringLiteral("Map%1").arg(++m_made);
    QVERIFY(m_program.newOnlineProject(this, name, 2, 1, QStringLiteral("新建在线设计"), true));
    m_window = m_program.window();
    QCOMPARE(chain().size(), 2);
    QVERIFY(shownWhereTheCardIs());
    bool ok = false;
    QStringList texts = sendFromWindow(m_window, &ok);
    QVERIFY2(ok, qPrintable(texts.join(QLatin1Char('|'))));
    const int port = chain().at(1)->getUnPortID();
    const QPoint before = window();
    QCOMPARE(stored(port, 0), QPoint(0, 0));
    QCOMPARE(stored(port, 1), QPoint(128, 0));
    reportInput(input);
    QCOMPARE(panelMapping(1), before + QPoint(128, 0));
    if (english && !switchAfterMapping)
        UserDriving::chooseLanguage(m_window, QStringLiteral("(en)"));
    const QString sent = english && !switchAfterMapping ? QStringLiteral("Screen information sent successfully!")
                                                        : QStringLiteral("屏体信息发送成功!");

    QPoint shown;
    // Each row a new place: the card keeps the one of the row before.
    const QPoint place(290 + 10 * m_made, 200);
    texts = mapSources(&shown, place);
    QCOMPARE(texts, QStringList{sent});
    QCOMPARE(m_selectText, english && !switchAfterMapping ? QStringLiteral("Choose picture") : QStringLiteral("选择图片"));
    QCOMPARE(m_selectShown, m_selectText);
    QVERIFY(m_selectInside);
    QCOMPARE(m_canvas, canvas);
    QCOMPARE(shown, before);
    QCOMPARE(window(), place);
    QCOMPARE(stored(port, 0), QPoint(0, 0));
    QCOMPARE(stored(port, 1), QPoint(128, 0));
    // The cabinet still selected: the panel shows where it is now.
    QCOMPARE(shownMapping(), place + QPoint(128, 0));
    // Into the frame's edit mode and out, nothing moved: the card keeps
    // the place.
    QVERIFY(toggleFrameEditMode());
    QCOMPARE(window(), place);
    if (english && switchAfterMapping)
        UserDriving::chooseLanguage(m_window, QStringLiteral("(en)"));

    // Opened again and cancelled: the place kept, nothing sent.
    texts = mapSources(&shown, QPoint());
    QVERIFY2(texts.isEmpty(), qPrintable(texts.join(QLatin1Char('|'))));
    QCOMPARE(shown, place);

    // Saved, another project, then the saved one opened: the dialog shows
    // the project open now.
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    QTest::mouseClick(m_window->toolTabs()->projectPage()->saveButton(), Qt::LeftButton);
    const QString archive = QDir(m_program.projectFolder()).filePath(name + QStringLiteral(".srcx"));
    WAIT_VERIFY2(QFileInfo::exists(archive), qPrintable(archive));
    {
        MessageBoxAnswer answer;
        if (m_window->projectArea()->hasUnsavedEdits())
            answer.answerNext(MessageBoxAnswer::Action::Ok);
        QVERIFY(m_window->close());
        WAIT_VERIFY(m_program.page()->isVisible());
    }
    const QString button = english ? QStringLiteral("New online design") : QStringLiteral("新建在线设计");
    QVERIFY(m_program.newOnlineProject(this, name + QStringLiteral("b"), 1, 1, button, true));
    m_window = m_program.window();
    QVERIFY(shownWhereTheCardIs());
    texts = mapSources(&shown, QPoint());
    QVERIFY2(texts.isEmpty(), qPrintable(texts.join(QLatin1Char('|'))));
    // The new project's own screen, wherever the new project put it.
    QCOMPARE(chain().size(), 1);
    QCOMPARE(shown, QPoint(int(chain().at(0)->getOffsetX()), int(chain().at(0)->getOffsetY())));
    QVERIFY(m_window->openShow(archive));
    WAIT_COMPARE(chain().size(), 2);
    texts = mapSources(&shown, QPoint());
    QVERIFY2(texts.isEmpty(), qPrintable(texts.join(QLatin1Char('|'))));
    QCOMPARE(shown, place);
}

QTEST_MAIN(TestSourceMappingE2E)
#include "test_sourcemapping_e2e.moc"
