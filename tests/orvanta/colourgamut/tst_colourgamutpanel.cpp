/*
 * Drives the preset button, the name dialog and the colour gamut panel with simulated mouse and
 * key input, and checks what reaches a fake link to simulated cards. The panel tests build a panel
 * on two online cabinets, click a preset and wait for the panel's signals, then compare the
 * writes, the checked button and the message texts. Stored gamuts have to be written before the
 * panel is built, because it reads them while it is set up. Panel, proxy, message watcher and
 * cabinets are shared through the fixture and made anew between tests.
 */
#include "orvantatestpaths.h"
#include "colourgamut/addcolourgamutcustomdialog.h"
#include "colourgamut/colorrestorecalcultor.h"
#include "colourgamut/colourgamutdialog.h"
#include "colourgamut/colourgamutserializecontroller.h"
#include "colourgamut/colourgamutwidget.h"
#include "colourgamut/multifunctionbutton.h"
#include "gamuttesthelpers.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "colourgamut/colourgamutaccessor.h"
#include "fakelinkproxy.h"

#include <algorithm>

#include <QButtonGroup>
#include <QDir>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Names the link both in the cabinets' device info and in the simulated cards, so the two sides
// have to use this same string to meet.
const QString Com = QStringLiteral("127.0.0.2:5200");
constexpr quint32 RecordRegister = 0x02000130;

// Builds a record with the target primaries of NTSC for that type and those of PAL for any other
// type. The caller owns the result.
AddColorRestoreInfo *preset(const QString &name, RGBCIEType type)
{
    auto *r = new AddColorRestoreInfo;
    r->setColorRestoreName(name);
    r->setRGBCIEType(type);
    r->setColorTempertureValue(6510);
    InherentRGBCIE::fillPresetOriginal(r->getOrigannalCIE());
    InherentRGBCIE::fillPresetTarget(type == RGBCIEType::NTSC ? RGBCIEType::NTSC : RGBCIEType::PAL, r->getTargetCIE());
    return r;
}

// Writes one screen's gamut list to the stored file, replacing the need to click the gamuts
// together. Only the exact name "NTSC" gets the NTSC type; "c1" or "pal" become PAL-type records.
// Call it before makePanel, with the screen name the panel will be given.
void storeGamuts(const QString &screen, const QStringList &names)
{
    ArrayOfColorRestoreInfoList array;
    auto *list = new ColorRestoreInfoList;
    list->setScreenName(screen);
    QList<AddColorRestoreInfo *> records;
    for (const QString &name : names)
        records << preset(name, name == QLatin1String("NTSC") ? RGBCIEType::NTSC : RGBCIEType::PAL);
    list->setLsAddColorRestoreInfo(records);
    // The records are freed before the array is written, so this helper depends on the list
    // holding its own copies by now.
    qDeleteAll(records);
    array.appendColorRestoreInfo(list);
    // A failure here returns from this helper alone. The calling test is marked as failed but runs
    // on.
    QVERIFY(ColourGamutSerializeController::getInstance()->serializeColourGamutData(&array));
}

} // namespace

// The preset button, the name dialog and the colour gamut panel.
class tst_ColourGamutPanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls init and cleanup around each data row, not just around each test function, so
    // rows cannot see one another's panel, requests or messages.
    void init();
    void cleanup();

    void buttonGeometryAndText();
    void buttonHoverAndGroup();
    void nameDialog_data();
    void nameDialog();

    void presetsOnly();
    void storedGamutsWrapAndHeights();
    void heightsOnChangeOnly();
    void presetSends_data();
    void presetSends();
    void presetSendsBeforeTheScreensGamutsAreRead_data();
    void presetSendsBeforeTheScreensGamutsAreRead();
    void presetButtonsShowWholeInThePanel();
    void failedSendRestoresPreviousButton_data();
    void failedSendRestoresPreviousButton();
    void secondPresetBeforeTheFirstEnded_data();
    void secondPresetBeforeTheFirstEnded();
    void updateDataShowsSwitch();
    void unknownPresetReadFromTheCard_data();
    void unknownPresetReadFromTheCard();
    void clickBeforeTheCardAnswersStays();
    void customButtonOpensTheDialog();
    void dialogLeftWithoutAWriteKeepsThePreset();
    void targetsReplacedWhileTheDialogIsOpenReachIt();
    void picture();

private:
    // The returned pointer stays owned by m_panel and dies in cleanup, or earlier if a panel is
    // built again.
    ColourGamutWidget *makePanel();
    MultiFunctionButton *button(int id) const;
    // Gives the requests so far that went to RecordRegister, in the order the proxy lists them.
    QList<FakeRequest> records() const;

    QTemporaryDir m_home;
    std::unique_ptr<FakeLinkProxy> m_proxy;
    std::unique_ptr<ColourGamutWidget> m_panel;
    // Collects the texts of message boxes in texts. Its other hook is handed further modal
    // windows, which is how the tests get at a dialog while the click that opened it is still
    // blocked.
    std::unique_ptr<BoxWatcher> m_boxes;
    // Owned by the fixture. The panel gets the bare pointers, so they have to outlive it.
    QList<CabinetInfo *> m_cabinets;
};

void tst_ColourGamutPanel::initTestCase()
{
    QVERIFY(m_home.isValid());
    // QStandardPaths takes its data folder from this variable on Linux. It is set before a path is
    // asked for, so that the stored file which init deletes lies in the temporary folder and not
    // in the user's own data.
    qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("share")).toUtf8());
    QCoreApplication::setOrganizationName(QStringLiteral("OrvantaTest"));
    QCoreApplication::setApplicationName(QStringLiteral("gamutpanel"));
    ColourGamutDialog::setDefaultPrimariesPath(COLOURGAMUT_DEFAULT_PRIMARIES);
}

void tst_ColourGamutPanel::init()
{
    // Without this, gamuts stored by an earlier test would add buttons, and tests that count on
    // ids 0 to 2 alone would break.
    QFile::remove(ColourGamutSerializeController::colourGamutFilePath());
    m_proxy.reset(new FakeLinkProxy);
    m_proxy->start();
    m_boxes.reset(new BoxWatcher);
}

void tst_ColourGamutPanel::cleanup()
{
    // The panel goes first because it was given the proxy and the cabinet pointers. The cabinets
    // go last, and the list is cleared so the next test does not start with dead pointers.
    m_panel.reset();
    m_boxes.reset();
    m_proxy.reset();
    qDeleteAll(m_cabinets);
    m_cabinets.clear();
}

// Builds a shown panel for screen "S1" with two online cabinets on port 0, at connect ids 0 and 1,
// and a simulated receiver card for each. Tests reach the cabinets by the same index, so
// m_cabinets.at(1) belongs to the card at connect id 1.
ColourGamutWidget *tst_ColourGamutPanel::makePanel()
{
    m_panel.reset(new ColourGamutWidget(nullptr, m_proxy.get()));
    // As the main window does: the panel's height follows its request.
    m_panel->setFixedHeight(133);
    connect(m_panel.get(), &ColourGamutWidget::signal_colourGamutWidgetHeightChanged, m_panel.get(),
            [this](int h) { m_panel->setFixedHeight(h); });
    for (quint16 card : {quint16(0), quint16(1)}) {
        const DeviceBaseInfo info(0x6101, Com, 0, true, 4);
        auto *cab = new CabinetInfo;
        cab->setDeviceinfo(&info);
        cab->setUnPortID(0);
        cab->setUnConnectID(card);
        cab->setToOnLine(true);
        m_proxy->memory().addCard(SimulatedCardMemory::receiver(Com, 0, 0, card));
        m_cabinets << cab;
    }
    m_panel->setColorAdjustCabList(m_cabinets);
    // The name has to be set before the gamuts are initialised, since the stored list belongs to a
    // screen. Tests that store gamuts do so under "S1" for this reason.
    m_panel->setCurrScreenName(QStringLiteral("S1"));
    m_panel->initAddColorRestorInfo();
    // At this width four buttons fit in a row, which the row and height tests rely on. The height
    // is kept as the panel last asked for it.
    m_panel->resize(400, m_panel->height());
    m_panel->show();
    return m_panel.get();
}

// Ids follow the button order: 0 is off, 1 PAL, 2 NTSC, and added gamuts start at 3. QButtonGroup
// returns null for an unknown id and the cast keeps it null, so ask only for ids that exist.
MultiFunctionButton *tst_ColourGamutPanel::button(int id) const
{
    return static_cast<MultiFunctionButton *>(m_panel->presetButtonGroup()->button(id));
}

QList<FakeRequest> tst_ColourGamutPanel::records() const
{
    QList<FakeRequest> out;
    for (const FakeRequest &r : m_proxy->requests()) {
        // The address is the sole test, so a read of this register would be counted along with the
        // writes.
        if (r.address == RecordRegister)
            out << r;
    }
    return out;
}

void tst_ColourGamutPanel::buttonGeometryAndText()
{
    MultiFunctionButton b;
    QCOMPARE(b.contentButton()->geometry(), QRect(0, 8, 52, 24));
    QCOMPARE(b.deleteButton()->pos(), QPoint(41, 3));
    // The face leaves 8 pixels free on the right and 8 above and below: 70 - 8 = 62 wide and 46 -
    // 16 = 30 high. The 16 pixel delete button sits 3 pixels from the top right corner, at x = 70
    // - 16 - 3 = 51.
    b.setBtnSize(70, 46);
    QCOMPARE(b.size(), QSize(70, 46));
    QCOMPARE(b.contentButton()->geometry(), QRect(0, 8, 62, 30));
    QCOMPARE(b.deleteButton()->geometry(), QRect(51, 3, 16, 16));

    const QString wide = QStringLiteral("A rather long gamut name");
    b.setText(wide);
    QCOMPARE(b.strText(), wide);
    QCOMPARE(b.toolTip(), wide);
    QVERIFY(b.contentButton()->text() != wide);
    // U+2026 is the ellipsis. A shortened face must not change strText, which keeps the full name,
    // and the tool tip carries that name as long as the face cannot.
    QVERIFY(b.contentButton()->text().endsWith(QChar(0x2026)));
    b.setText(QStringLiteral("PAL"));
    // Text that fits has to clear the tool tip left by the long name before it.
    QVERIFY(b.toolTip().isEmpty());
    QCOMPARE(b.contentButton()->text(), QStringLiteral("PAL"));
}

void tst_ColourGamutPanel::buttonHoverAndGroup()
{
    QWidget host;
    QButtonGroup group;
    auto *a = new MultiFunctionButton(&host);
    auto *b = new MultiFunctionButton(&host);
    b->move(100, 0);
    for (MultiFunctionButton *x : {a, b}) {
        x->setBtnSize(70, 46);
        x->setCheckable(true);
        x->setContentBtnAttribute();
    }
    b->setDeleteBtnIsVisible(false);
    group.addButton(a, 0);
    group.addButton(b, 1);
    host.show();
    // isVisible is false for a child of a window that is not shown, so the delete button checks
    // below need the host on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    // Enter and Leave are sent directly, so the result does not depend on where the real pointer
    // is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(a, &enter);
    QVERIFY(a->deleteButton()->isVisible());
    QVERIFY(a->contentButton()->property("hoverContentBtn").toBool());
    // Button b had its delete button switched off, and hovering must not bring it back.
    QApplication::sendEvent(b, &enter);
    QVERIFY(!b->deleteButton()->isVisible());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(a, &leave);
    QVERIFY(!a->deleteButton()->isVisible());
    QVERIFY(a->contentButton()->property("nomalContentBtn").toBool());

    // A click on the face reaches the button and its group, not the face.
    QSignalSpy content(b, &MultiFunctionButton::signal_contentClicked);
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(group.checkedId(), 1);
    QCOMPARE(content.size(), 0);
    // The delete button emits its own signal only.
    QApplication::sendEvent(a, &enter);
    QSignalSpy deleted(a, &MultiFunctionButton::signal_deleteClicked);
    QTest::mouseClick(a->deleteButton(), Qt::LeftButton);
    QCOMPARE(deleted.size(), 1);
    // Deleting must not select: b stays checked although a was the button clicked on.
    QCOMPARE(group.checkedId(), 1);

    // Checking from code, without a click, must restyle the face as well: the pressed property
    // goes on and the normal one goes off.
    a->setChecked(true);
    QVERIFY(a->contentButton()->property("pressedContentBtn").toBool());
    QVERIFY(!a->contentButton()->property("nomalContentBtn").toBool());
}

void tst_ColourGamutPanel::nameDialog_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");
    // Spaces alone count as an empty name, yet a leading space is otherwise kept and compared: "
    // Custom" is a new name beside "Custom". It has exactly the 7 characters the field allows. The
    // comparison also respects case, so "custom" is accepted.
    QTest::newRow("blank") << QStringLiteral("   ") << false << QStringLiteral("色域信息名称不能为空！");
    QTest::newRow("used") << QStringLiteral("Custom") << false << QStringLiteral("已存在相同的色域名称，请重新定义！");
    QTest::newRow("leading-space") << QStringLiteral(" Custom") << true << QString();
    QTest::newRow("other-case") << QStringLiteral("custom") << true << QString();
}

void tst_ColourGamutPanel::nameDialog()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, message);
    AddColourGamutCustomDialog dialog;
    dialog.setCustomColourGamutNameList({QStringLiteral("PAL"), QStringLiteral("NTSC"), QStringLiteral("Custom")});
    QCOMPARE(dialog.nameLineEdit()->maxLength(), 7);
    // exec blocks, so typing and clicking are queued to run inside its event loop. The captures by
    // reference hold because exec returns while these locals are still alive.
    QTimer::singleShot(0, &dialog, [&] {
        dialog.nameLineEdit()->clear();
        QTest::keyClicks(dialog.nameLineEdit(), typed);
        QTest::mouseClick(dialog.okButtonOfRow(), Qt::LeftButton);
        // A refused name leaves the dialog open, and exec would then not return. Rejecting it
        // shortly afterwards ends the loop and gives the result expected of the refused rows.
        if (dialog.isVisible())
            QTimer::singleShot(50, &dialog, &QDialog::reject);
    });
    const int result = dialog.exec();
    QCOMPARE(result == QDialog::Accepted, accepted);
    if (accepted) {
        QCOMPARE(dialog.getCustomColourGamutNameText(), typed);
        QVERIFY(m_boxes->texts.isEmpty());
    } else {
        QCOMPARE(m_boxes->texts, QStringList{message});
    }
}

void tst_ColourGamutPanel::presetsOnly()
{
    makePanel();
    QCOMPARE(m_panel->presetButtonGroup()->buttons().size(), 3);
    QCOMPARE(button(0)->strText(), QStringLiteral("不启用"));
    QCOMPARE(button(2)->strText(), QStringLiteral("NTSC"));
    const QList<AddColorRestoreInfo *> records = m_panel->records();
    // There are three buttons but two records, as the off button has none. A record's index is
    // therefore its button id minus one: NTSC is button 2 and record 1.
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(0)->getColorRestoreName(), QStringLiteral("PAL"));
    QCOMPARE(records.at(1)->getColorTempertureValue(), 6510);
    QCOMPARE(records.at(1)->getRGBCIEType(), RGBCIEType::NTSC);
}

void tst_ColourGamutPanel::storedGamutsWrapAndHeights()
{
    // Of these five names the exact PAL and NTSC fall onto the built-in buttons, which leaves 3 +
    // 3 = 6. Ids 0 to 3 fill the first row and ids 4 and 5 open the second, so the height is 133 +
    // 46 = 179.
    storeGamuts(QStringLiteral("S1"), {QStringLiteral("PAL"), QStringLiteral("NTSC"), QStringLiteral("c1"),
                                       QStringLiteral("c2"), QStringLiteral("pal")});
    makePanel();
    // Set up after the panel is built, so the height change made during the build is not counted.
    // The zero at the end covers what follows it.
    QSignalSpy heights(m_panel.get(), &ColourGamutWidget::signal_colourGamutWidgetHeightChanged);
    // "pal" (another case) gets a button; the exact "PAL" and "NTSC" do not.
    QCOMPARE(m_panel->presetButtonGroup()->buttons().size(), 6);
    QCOMPARE(m_panel->rowOf(button(3)), 0);
    QCOMPARE(m_panel->rowOf(button(4)), 1);
    QCOMPARE(button(5)->strText(), QStringLiteral("pal"));
    QCOMPARE(m_panel->height(), 179);
    // The panel keeps copies: a second read of the stored list leaves them alone.
    ColourGamutSerializeController::getInstance()->deserializeColourGamutData();
    QCOMPARE(m_panel->records().at(2)->getColorRestoreName(), QStringLiteral("c1"));
    QCOMPARE(heights.size(), 0);
}

// Rows hold four buttons and add 46 pixels apiece: 133 for up to four, 179 for up to eight, 225
// for nine. The signal must come with a change of row count and not with each added or deleted
// button.
void tst_ColourGamutPanel::heightsOnChangeOnly()
{
    makePanel();
    QSignalSpy heights(m_panel.get(), &ColourGamutWidget::signal_colourGamutWidgetHeightChanged);
    m_panel->slot_addCustomBtn(QStringLiteral("a")); // 4 buttons: fits
    QCOMPARE(heights.size(), 0);
    m_panel->slot_addCustomBtn(QStringLiteral("b")); // the fifth opens row 2
    QCOMPARE(heights.size(), 1);
    QCOMPARE(heights.last().first().toInt(), 179);
    for (const char *name : {"c", "d", "e"})
        m_panel->slot_addCustomBtn(QLatin1String(name));
    QCOMPARE(heights.size(), 1); // eight fill rows 1 and 2
    m_panel->slot_addCustomBtn(QStringLiteral("f"));
    QCOMPARE(heights.last().first().toInt(), 225);
    QCOMPARE(m_panel->rowOf(button(8)), 2);
    // Removes "a" and moves the later buttons down by one id, so "b" now answers to id 3 and the
    // last button to id 7.
    m_panel->slot_deleteCustomBtn(3); // back to eight
    QCOMPARE(heights.last().first().toInt(), 179);
    QCOMPARE(m_panel->rowOf(button(7)), 1);
    QCOMPARE(button(3)->strText(), QStringLiteral("b"));
    // Deleting id 3 four times takes out b, c, d and e in turn, since the ids close up after each
    // deletion. Going from eight buttons to four changes the height once, at the step from five to
    // four, which makes four signals in total.
    for (int i = 0; i < 4; ++i)
        m_panel->slot_deleteCustomBtn(3);
    QCOMPARE(heights.last().first().toInt(), 133);
    QCOMPARE(heights.size(), 4);
    const QList<QAbstractButton *> buttons = m_panel->presetButtonGroup()->buttons();
    // After adding and deleting, ids still run from 0 without gaps in button order. The other
    // tests address buttons by these ids.
    for (int i = 0; i < buttons.size(); ++i)
        QCOMPARE(m_panel->presetButtonGroup()->id(buttons.at(i)), i);
}

void tst_ColourGamutPanel::presetSends_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("switchOn");
    QTest::newRow("PAL") << 1 << QByteArray::fromHex("026c330703a90301074b") << true;
    // The off record differs from the PAL record in its first byte alone, ff in place of 02. The
    // nine bytes after it are the same.
    QTest::newRow("not-enabled") << 0 << QByteArray::fromHex("ff6c330703a90301074b") << false;
    QTest::newRow("NTSC") << 2 << QByteArray::fromHex("02db0a0400e1130005") + QByteArray(1, char(112)) << true;
}

void tst_ColourGamutPanel::presetSends()
{
    QFETCH(int, id);
    QFETCH(QByteArray, record);
    QFETCH(bool, switchOn);
    makePanel();
    QSignalSpy switched(m_panel.get(), &ColourGamutWidget::signal_sendColorSwitch);
    QSignalSpy status(m_panel.get(), &ColourGamutWidget::signal_notifyToStatusBar);
    QTest::mouseClick(button(id), Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
    // wait sees only signals emitted after it starts, so the send has to finish through the event
    // loop and not within the click.
    QVERIFY(switched.wait(5000));
    QCOMPARE(switched.first().first().toBool(), switchOn);
    // The second argument of the status signal tells success from failure.
    QCOMPARE(status.first().at(1).toBool(), true);
    const QList<FakeRequest> sent = records();
    QCOMPARE(sent.size(), 2); // one per cabinet
    QCOMPARE(sent.first().data, record);
    QCOMPARE(m_panel->presetButtonGroup()->checkedId(), id);
    QVERIFY(m_boxes->texts.isEmpty());
    // The preset sent is named for the card records; "off" names none.
    QCOMPARE(m_panel->sentPreset(), switchOn ? button(id)->strText() : QString());
}

void tst_ColourGamutPanel::presetSendsBeforeTheScreensGamutsAreRead_data()
{
    // Sharing the rows holds both tests to the same record bytes, whether or not the gamuts have
    // been read.
    presetSends_data();
}

// The first click on PAL or NTSC, before the panel has read the screen's
// gamuts, sends the preset all the same.
void tst_ColourGamutPanel::presetSendsBeforeTheScreensGamutsAreRead()
{
    QFETCH(int, id);
    QFETCH(QByteArray, record);
    QFETCH(bool, switchOn);
    // Built by hand instead of through makePanel, because makePanel sets the screen name and
    // initialises the gamuts. One cabinet is enough here, hence the single record expected below.
    m_panel.reset(new ColourGamutWidget(nullptr, m_proxy.get()));
    m_panel->setFixedHeight(133);
    const DeviceBaseInfo info(0x6101, Com, 0, true, 4);
    auto *cab = new CabinetInfo;
    cab->setDeviceinfo(&info);
    cab->setUnPortID(0);
    cab->setUnConnectID(0);
    cab->setToOnLine(true);
    m_proxy->memory().addCard(SimulatedCardMemory::receiver(Com, 0, 0, 0));
    m_cabinets << cab;
    m_panel->setColorAdjustCabList(m_cabinets);
    m_panel->resize(400, 133);
    m_panel->show();
    QSignalSpy switched(m_panel.get(), &ColourGamutWidget::signal_sendColorSwitch);
    QTest::mouseClick(button(id), Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
    QVERIFY(switched.wait(5000));
    QCOMPARE(switched.first().first().toBool(), switchOn);
    const QList<FakeRequest> sent = records();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().data, record);
    QCOMPARE(m_panel->presetButtonGroup()->checkedId(), id);
}

// Under the program's own sheet, which gives every push button a smaller
// minimum height, the preset buttons keep their height inside the panel.
void tst_ColourGamutPanel::presetButtonsShowWholeInThePanel()
{
    const QString sheet = qApp->styleSheet();
    qApp->setStyleSheet(QStringLiteral("QPushButton { min-height: 26px; padding: 0 12px; }"));
    makePanel();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
    for (int id = 0; id < 3; ++id) {
        QCOMPARE(button(id)->height(), 46);
        QVERIFY2(m_panel->rect().contains(button(id)->geometry()), qPrintable(QString::number(id)));
    }
    // The sheet applies to the whole application, so the earlier one is put back for the tests
    // that follow.
    qApp->setStyleSheet(sheet);
}

void tst_ColourGamutPanel::failedSendRestoresPreviousButton_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("card-fails") << QStringLiteral("fail");
    QTest::newRow("refused") << QStringLiteral("refuse");
    QTest::newRow("no-target") << QStringLiteral("none");
}

void tst_ColourGamutPanel::failedSendRestoresPreviousButton()
{
    QFETCH(QString, how);
    makePanel();
    QSignalSpy switched(m_panel.get(), &ColourGamutWidget::signal_sendColorSwitch);
    // PAL is sent successfully first, so there is a known good button to fall back to. The fault
    // is set up after this send has ended and so hits NTSC alone.
    QTest::mouseClick(button(1), Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
    QVERIFY(switched.wait(5000));
    if (how == QLatin1String("fail"))
        m_proxy->failWhen(FakeLinkProxy::addressIs(RecordRegister), CommResults::timeout, PackageResults::timeOut);
    else if (how == QLatin1String("refuse"))
        m_proxy->refuseWhen(FakeLinkProxy::any());
    else
        m_panel->setColorAdjustCabList({});
    QTest::mouseClick(button(2), Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
    // Two cabinets are addressed, yet the list must hold exactly one message: the failure is
    // reported per send, not per cabinet.
    QTRY_COMPARE_WITH_TIMEOUT(m_boxes->texts, QStringList{QStringLiteral("设置失败！")}, 5000);
    QCOMPARE(switched.size(), 1);
    QCOMPARE(m_panel->presetButtonGroup()->checkedId(), 1);
    QVERIFY(button(1)->contentButton()->property("pressedContentBtn").toBool());
    QVERIFY(!button(2)->contentButton()->property("pressedContentBtn").toBool());
}

// PAL clicked, then NTSC while PAL's writes are still out: each report is
// its own run's, so the preset recorded as sent and the button shown are the
// one whose writes landed.
void tst_ColourGamutPanel::secondPresetBeforeTheFirstEnded_data()
{
    QTest::addColumn<bool>("firstLands");
    QTest::addColumn<QString>("held"); // the preset the cards hold at the end
    QTest::addColumn<int>("shown");
    QTest::newRow("PAL lands, NTSC fails") << true << QStringLiteral("PAL") << 1;
    QTest::newRow("PAL fails, NTSC lands") << false << QStringLiteral("NTSC") << 2;
}

void tst_ColourGamutPanel::secondPresetBeforeTheFirstEnded()
{
    QFETCH(bool, firstLands);
    QFETCH(QString, held);
    QFETCH(int, shown);
    makePanel();
    QSignalSpy switched(m_panel.get(), &ColourGamutWidget::signal_sendColorSwitch);
    // Holding the requests keeps PAL's run open, so that the second click falls in the middle of
    // it.
    m_proxy->holdWhen(FakeLinkProxy::any());
    QTest::mouseClick(button(1), Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
    // Two cabinets: the record and the block to each.
    QTRY_COMPARE(m_proxy->heldCount(), 4);
    QTest::mouseClick(button(2), Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
    // NTSC's four requests go out without waiting for PAL's, so the held queue has PAL's at 0 to 3
    // and NTSC's at 4 to 7.
    QTRY_COMPARE(m_proxy->heldCount(), 8);
    // Each release takes the front of the queue and the rest move up, so index 0 names PAL's
    // requests four times in a row. What remains is NTSC's and gets the opposite result.
    for (int i = 0; i < 4; ++i) {
        if (firstLands)
            m_proxy->releaseHeld(0);
        else
            m_proxy->releaseHeld(0, CommResults::timeout, PackageResults::timeOut);
    }
    if (firstLands)
        m_proxy->releaseHeld(-1, CommResults::timeout, PackageResults::timeOut);
    else
        m_proxy->releaseHeld(-1);
    QTRY_COMPARE_WITH_TIMEOUT(m_boxes->texts, QStringList{QStringLiteral("设置失败！")}, 5000);
    // One run fails and one lands, so there is one message and one switch signal, whichever order
    // they end in.
    QTRY_COMPARE(switched.size(), 1);
    QCOMPARE(switched.first().first().toBool(), true);
    QCOMPARE(m_panel->sentPreset(), held);
    QCOMPARE(m_panel->presetButtonGroup()->checkedId(), shown);
    QVERIFY(button(shown)->contentButton()->property("pressedContentBtn").toBool());
    // The two presets have ids 1 and 2, so 3 - shown is the other one: 3 - 1 = 2 and 3 - 2 = 1.
    QVERIFY(!button(3 - shown)->contentButton()->property("pressedContentBtn").toBool());
}

void tst_ColourGamutPanel::updateDataShowsSwitch()
{
    makePanel();
    m_panel->updateData(false);
    QCOMPARE(m_panel->presetButtonGroup()->checkedId(), 0);
    m_panel->updateData(true);
    // QButtonGroup reports -1 when no button is checked. With the switch on but no preset named,
    // lighting one would be a guess.
    QCOMPARE(m_panel->presetButtonGroup()->checkedId(), -1);
    for (QAbstractButton *b : m_panel->presetButtonGroup()->buttons())
        QVERIFY(!static_cast<MultiFunctionButton *>(b)->contentButton()->property("pressedContentBtn").toBool());
    // With the preset the cards were given, that preset shows; a name the
    // panel has no button for, or the switch off, shows as before.
    const int ntsc = m_panel->presetButtonGroup()->id(button(2));
    m_panel->updateData(true, button(2)->strText());
    QCOMPARE(m_panel->presetButtonGroup()->checkedId(), ntsc);
    QVERIFY(button(2)->contentButton()->property("pressedContentBtn").toBool());
    m_panel->updateData(true, QStringLiteral("no such gamut"));
    QCOMPARE(m_panel->presetButtonGroup()->checkedId(), -1);
    // The switch outranks the name: NTSC is passed along, but an off switch still shows button 0.
    m_panel->updateData(false, button(2)->strText());
    QCOMPARE(m_panel->presetButtonGroup()->checkedId(), 0);
}

// The switch on with no preset known: the kind comes from the shown card's
// restore block, as the panel's own send left it there.
void tst_ColourGamutPanel::unknownPresetReadFromTheCard_data()
{
    QTest::addColumn<int>("clicked");   // the preset sent first; -1 none
    QTest::addColumn<bool>("turnedOff"); // the card's switch turned off after
    QTest::addColumn<int>("shown");
    QTest::newRow("NTSC") << 2 << false << 2;
    QTest::newRow("PAL") << 1 << false << 1;
    QTest::newRow("never set") << -1 << false << -1;
    QTest::newRow("card now off") << 2 << true << -1;
}

void tst_ColourGamutPanel::unknownPresetReadFromTheCard()
{
    QFETCH(int, clicked);
    QFETCH(bool, turnedOff);
    QFETCH(int, shown);
    makePanel();
    // The card at connect id 1 is the one belonging to m_cabinets.at(1), which is passed to
    // updateData below. Changing one without the other would prepare a card that is not asked.
    const auto card = SimulatedCardMemory::receiver(Com, 0, 0, 1);
    if (clicked >= 0) {
        QSignalSpy switched(m_panel.get(), &ColourGamutWidget::signal_sendColorSwitch);
        QTest::mouseClick(button(clicked), Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
        QVERIFY(switched.wait(5000));
    } else {
        // No preset was sent in this row, so the block is filled by hand with content that matches
        // neither preset, and no button may light up.
        QByteArray block(256, char(0xFF));
        block.replace(0, 5, QByteArray::fromHex("4763096d01"));
        m_proxy->memory().setBytes(card, 0x12009000, block);
    }
    // Written after the send, so it overrides the first byte of the record while the block keeps
    // its content. In the "card now off" row the block still says NTSC, yet nothing may be shown.
    m_proxy->memory().setBytes(card, RecordRegister, QByteArray(1, turnedOff ? char(0xFF) : char(0x02)));
    // The accessor is found as a child of the panel. Its completion signal marks the moment the
    // read has ended.
    auto *accessor = m_panel->findChild<ColourGamutAccessor *>();
    QVERIFY(accessor);
    QSignalSpy answered(accessor, &ColourGamutAccessor::signal_completedReadColorRestoreInfo);
    QSignalSpy seen(m_panel.get(), &ColourGamutWidget::signal_notifyToStatusBar);
    // Taken after the setup writes, so that mid(before) holds just the requests caused by
    // updateData.
    const int before = m_proxy->requestCount();
    m_panel->updateData(true, QString(), m_cabinets.at(1));
    // Until the card answers no button is lit. The preset appears with the answer.
    QCOMPARE(m_panel->presetButtonGroup()->checkedId(), -1);
    QVERIFY(answered.wait(5000));
    QCOMPARE(m_panel->presetButtonGroup()->checkedId(), shown);
    // Only read: nothing written, nothing reported.
    const QList<FakeRequest> asked = m_proxy->requests().mid(before);
    QVERIFY(!asked.isEmpty());
    QVERIFY(std::none_of(asked.cbegin(), asked.cend(), [](const FakeRequest &r) { return r.write; }));
    QVERIFY(seen.isEmpty());
    // With the switch off, or the preset known, the card is not asked.
    m_panel->updateData(false, QString(), m_cabinets.at(1));
    m_panel->updateData(true, QStringLiteral("PAL"), m_cabinets.at(1));
    QCOMPARE(m_proxy->requestCount(), before + asked.size());
}

// A preset clicked while the card's block is still on its way is what shows.
void tst_ColourGamutPanel::clickBeforeTheCardAnswersStays()
{
    makePanel();
    // The cards hold PAL, sent through the panel.
    QSignalSpy sent(m_panel.get(), &ColourGamutWidget::signal_sendColorSwitch);
    QTest::mouseClick(button(1), Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
    QVERIFY(sent.wait(5000));
    // The hold is limited to one request and set after PAL's own writes have ended. It catches the
    // read, while NTSC's later write of the same block passes through.
    m_proxy->holdWhen(FakeLinkProxy::addressIs(0x12009000), 1);
    auto *accessor = m_panel->findChild<ColourGamutAccessor *>();
    QVERIFY(accessor);
    QSignalSpy answered(accessor, &ColourGamutAccessor::signal_completedReadColorRestoreInfo);
    QSignalSpy switched(m_panel.get(), &ColourGamutWidget::signal_sendColorSwitch);
    m_panel->updateData(true, QString(), m_cabinets.at(0));
    // The read has to be the held request before NTSC is clicked. Otherwise the click's block
    // write could be the one caught and its send would not end.
    QTRY_COMPARE(m_proxy->heldCount(), 1);
    QTest::mouseClick(button(2), Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
    QVERIFY(switched.wait(5000));
    // The read ends after NTSC has been sent. Its late answer must not move the selection.
    m_proxy->releaseHeld();
    QVERIFY(answered.wait(5000));
    QCOMPARE(m_panel->presetButtonGroup()->checkedId(), 2);
}

// The dialog read a card whose block was never set, said so and was left
// with Escape: it wrote nothing, so the preset the cards keep stays lit.
void tst_ColourGamutPanel::dialogLeftWithoutAWriteKeepsThePreset()
{
    makePanel();
    const auto card = SimulatedCardMemory::receiver(Com, 0, 0, 0);
    QByteArray block(256, char(0xFF));
    block.replace(0, 5, QByteArray::fromHex("4763096d01"));
    m_proxy->memory().setBytes(card, 0x12009000, block);
    m_proxy->memory().setBytes(card, RecordRegister, QByteArray(1, char(0x02)));
    m_panel->setColorSelectCabList({m_cabinets.at(0)});
    const int pal = m_panel->presetButtonGroup()->id(button(1));
    // Lights PAL by name, which does not ask the card, so the block prepared above is first read
    // by the dialog.
    m_panel->updateData(true, button(1)->strText(), m_cabinets.at(0));
    QCOMPARE(m_panel->presetButtonGroup()->checkedId(), pal);
    bool seen = false;
    m_boxes->other = [&](QWidget *modal) -> bool {
        auto *dialog = qobject_cast<ColourGamutDialog *>(modal);
        if (!dialog)
            return false;
        // Left once the read-back has ended with its note.
        if (m_boxes->texts.isEmpty())
            return false;
        seen = true;
        QTest::keyClick(dialog, Qt::Key_Escape);
        return true;
    };
    const int before = m_proxy->requestCount();
    QTest::mouseClick(m_panel->customButton(), Qt::LeftButton);
    // The click returns once the dialog has closed, so seen is already final here.
    QVERIFY(seen);
    QCOMPARE(m_boxes->texts.size(), 1);
    const QList<FakeRequest> asked = m_proxy->requests().mid(before);
    QVERIFY(std::none_of(asked.cbegin(), asked.cend(), [](const FakeRequest &r) { return r.write; }));
    QCOMPARE(m_panel->presetButtonGroup()->checkedId(), pal);
    QVERIFY(button(1)->contentButton()->property("pressedContentBtn").toBool());
}

void tst_ColourGamutPanel::customButtonOpensTheDialog()
{
    makePanel();
    QSignalSpy asked(m_panel.get(), &ColourGamutWidget::signal_customBtnClicked);
    // Plays the page's part: the panel announces the click, and the receiver hands over the device
    // list, here an empty one.
    connect(m_panel.get(), &ColourGamutWidget::signal_customBtnClicked, m_panel.get(),
            [this] { m_panel->setDeviceList({}); });
    bool seen = false;
    bool listsGiven = false;
    m_boxes->other = [&](QWidget *modal) -> bool {
        auto *dialog = qobject_cast<ColourGamutDialog *>(modal);
        if (!dialog)
            return false;
        seen = true;
        // Compares the pointers, so the dialog has to work on the very cabinets the panel was
        // given.
        listsGiven = dialog->getColorAdjustCabList() == m_cabinets;
        dialog->reject();
        return true;
    };
    QTest::mouseClick(m_panel->customButton(), Qt::LeftButton);
    QVERIFY(seen);
    QVERIFY(listsGiven);
    QCOMPARE(asked.size(), 1);
    // No online selected cabinet: the dialog wrote nothing and shows the
    // switch on, so "不启用" is not the checked button.
    QCOMPARE(records().size(), 0);
    QVERIFY(m_boxes->texts.isEmpty());
    QCOMPARE(m_panel->records().size(), 2);
    // Pointers are compared, not contents. The dialog has records of its own, so editing them
    // cannot change the panel's behind its back.
    QVERIFY(m_panel->records().first() != m_panel->colourGamutDialog()->getLsAddColorRestoreInfo().first());
}

// The page frees the port records it gave the panel once it gives new
// ones, also while the dialog is open: the dialog's send must use the new.
void tst_ColourGamutPanel::targetsReplacedWhileTheDialogIsOpenReachIt()
{
    makePanel();
    auto first = std::make_unique<PortInfo>();
    auto second = std::make_unique<PortInfo>();
    m_panel->setColorAdjustPortList({first.get()});
    QList<PortInfo *> held;
    m_boxes->other = [&](QWidget *modal) -> bool {
        auto *dialog = qobject_cast<ColourGamutDialog *>(modal);
        if (!dialog)
            return false;
        // The same order as on the page: new records are handed over first, then the old ones are
        // freed. The dialog's list is read after that, when a pointer to the first record would be
        // dead.
        m_panel->setColorAdjustPortList({second.get()});
        first.reset();
        held = dialog->getColorAdjustPortList();
        dialog->reject();
        return true;
    };
    QTest::mouseClick(m_panel->customButton(), Qt::LeftButton);
    QCOMPARE(held, QList<PortInfo *>{second.get()});
}

// With COLOURGAMUT_PICTURES set to a folder, the panel with two rows is
// written there as a picture to look at.
void tst_ColourGamutPanel::picture()
{
    const QString folder = qEnvironmentVariable("COLOURGAMUT_PICTURES");
    if (folder.isEmpty())
        QSKIP("COLOURGAMUT_PICTURES not set");
    // Three built-in buttons plus these two added ones make five, one more than a row holds, which
    // gives the second row. The long name shows how a shortened face looks.
    storeGamuts(QStringLiteral("S1"), {QStringLiteral("PAL"), QStringLiteral("NTSC"), QStringLiteral("cinema"),
                                       QStringLiteral("A very long name")});
    makePanel();
    // Appended to the panel's own sheet, because setting a new one alone would drop the styling
    // the picture is meant to show.
    m_panel->setStyleSheet(m_panel->styleSheet() + QStringLiteral("#ColourGamutWidget { background: #2b2d30; }"));
    m_panel->resize(360, m_panel->height());
    // Gives the picture one button in its pressed look. The grab does not wait for the send to
    // end.
    QTest::mouseClick(button(1), Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
    QVERIFY(m_panel->grab().save(QDir(folder).filePath(QStringLiteral("panel.png"))));
}

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(tst_ColourGamutPanel)
#include "tst_colourgamutpanel.moc"
