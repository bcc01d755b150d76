// Per-screen tabs, the original-value panel and the colorimeter records.
#include "colorimeter.h"
#include "kvtabwidget.h"
#include "multibatchoriginalvaluewidget.h"
#include "multibatchviewcontentwidget.h"
#include "multibatchviewwidget.h"
#include "serializer.h"
#include "testhome.h"
#include "viewfixture.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {
// Reads columns 1 to 3, which hold luminance, x and y. QTableWidget::item() returns null for a
// cell without an item, so the row must be filled with items before this is called.
QStringList rowTexts(QTableWidget *table, int row)
{
    return {table->item(row, 1)->text(), table->item(row, 2)->text(), table->item(row, 3)->text()};
}

// Double-clicks a value cell, types the text and confirms with Return.
void typeInto(QTableWidget *table, int row, int column, const QString &text)
{
    // An in-place editor gets its keys only in an active window, hence the wait. A QVERIFY that
    // fails in this helper marks the test as failed but returns from the helper alone; the calling
    // test goes on with its next line.
    QApplication::setActiveWindow(table->window());
    QVERIFY(QTest::qWaitForWindowActive(table->window()));
    // visualItemRect() answers in viewport coordinates, so the mouse events below go to the
    // viewport and not to the table itself.
    const QRect rect = table->visualItemRect(table->item(row, column));
    // The press and release of the first click, then the double click.
    QTest::mousePress(table->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    // Item views parent their cell editors to the viewport. A read-only cell or a disabled table
    // opens none, so typing there fails at the next line.
    auto *editor = table->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    // Selecting everything makes the first key replace the old text; a cell that shows 0.690 would
    // otherwise mix it with the new digits.
    editor->selectAll();
    QTest::keyClicks(editor, text);
    // The view may delete the editor once Return is handled. The QPointer is taken before that key
    // and turns null on deletion, so the wait below never touches a dead widget.
    QPointer<QLineEdit> open = editor;
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits from the event loop.
    QTRY_VERIFY(open.isNull() || !open->isVisible());
}

// Creates missing folders, then replaces the file's content, since WriteOnly truncates. Empty
// bytes count as success (0 written, 0 expected) and leave a file of length zero, which the
// "empty" row of colorimeterFile relies on.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

// Qt Test runs the private slots in the order of their declaration. initTestCase() runs once,
// init() before every test function and again before every data row, so rows share no session and
// no colorimeter file.
class TestMultiBatchViewWidget : public QObject
{
    Q_OBJECT

    // Its own home, so that the per-user colorimeter file is the test's alone.
    TestHome m_home;
    // A member, so that the folder lasts for all tests; QTemporaryDir deletes it with its content
    // when the test object goes.
    QTemporaryDir m_programFolder;

    // The per-user file of the same name as the program's, beside the
    // application data.
    static QString userFile()
    {
        // The application data path ends in the application's own folder, and absolutePath() drops
        // that last part: from /h/share/app the result is /h/share/KivoOrv
        // 2012/colorimeterConfig/ColorimeterConfig.xml.
        const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        return QFileInfo(appData).absolutePath()
            + QStringLiteral("/KivoOrv 2012/colorimeterConfig/ColorimeterConfig.xml");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_programFolder.isValid());
        // QSignalSpy stores signal arguments as QVariant and needs the type registered under the
        // name used in the signal. previewButtons() reads the recorded colours back with toInt().
        qRegisterMetaType<Qt::GlobalColor>("Qt::GlobalColor");
        // The setting is static, so this one call holds for every panel that a test builds later.
        MultiBatchOriginalValueWidget::setProgramFolder(m_programFolder.path());
    }

    void init()
    {
        // Mode, batches and files outlive a single test. Without this reset a row such as "absent"
        // would find the colorimeters written for the row before it. Removing a file that does not
        // exist only returns false.
        freshSession();
        QFile::remove(MultiBatchOriginalValueWidget::colorimeterConfigPath());
        QFile::remove(userFile());
    }

    void tabsAndScannerBoardMap()
    {
        EditedScreens screens;
        DeviceBaseInfo *device = screens.addDevice(1, QStringLiteral("COM1"), 0, 4);
        ScreenDataInEditZone *a = screens.addScreen(QStringLiteral("A"));
        screens.addGrid(a, device, 0, 2, 1);
        ScreenDataInEditZone *unnamed = screens.addScreen(QString());
        screens.addCabinet(unnamed, device, 1, 0, 0, 0);
        screens.addScreen(QStringLiteral("C")); // no cabinet
        QList<ScreenDataInEditZone *> list = screens.screens();
        BatchAdjustScreen::instance()->setScreenlist(&list);

        MultiBatchViewWidget view;
        view.resize(1200, 800);
        view.show();
        QSignalSpy changed(&view, &MultiBatchViewWidget::signal_tabCurrentChanged);
        view.initData(&list);
        KVTabWidget *tabs = view.tabWidget();
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), QStringLiteral("A"));
        // A screen with no name is shown under a generated one that carries its position counted
        // from one: index 1 gives S-2.
        QCOMPARE(tabs->tabText(1), QStringLiteral("Screen(S-2)"));
        // This screen is named C, yet it has no cabinet and so gets the generated name as well:
        // index 2 gives S-3.
        QCOMPARE(tabs->tabText(2), QStringLiteral("Screen(S-3)"));
        QCOMPARE(view.getCurrentScreenName(), QStringLiteral("A"));
        QCOMPARE(view.contentWidget(1)->screenName(), QStringLiteral("Screen(S-2)"));
        // The records point at the copies, not at the edited screens.
        BatchModelManager *model = BatchModelManager::instance();
        CabinetInfo *copy = view.screenCopies().at(0)->cabinets.at(0);
        QVERIFY(copy != a->cabinets.at(0));
        QVERIFY(model->getScannerBoardInfo(copy));
        QCOMPARE(model->getScannerBoardInfo(copy)->lampWidth(), 16);
        QVERIFY(model->getScannerBoardInfo(view.screenCopies().at(1)->cabinets.at(0))); // under the empty name
        // Records are found by the cabinet's address. The edited cabinet has the same content as
        // its copy but another address, so the lookup finds nothing for it.
        QVERIFY(!model->getScannerBoardInfo(a->cabinets.at(0)));

        // A second build replaces tabs and copies; the old copies are gone
        // only after nothing uses them (checked by the sanitizers' builds).
        QPointer<QWidget> oldPage = tabs->widget(0);
        view.initData(&list);
        // The pointer must be null as soon as initData() returns: the old page has to be gone by
        // then, not left for a later turn of the event loop.
        QVERIFY(oldPage.isNull());
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(view.screenCopies().size(), 3);
        QVERIFY(model->getScannerBoardInfo(view.screenCopies().at(0)->cabinets.at(0)));
        view.close();
        view.slot_updateAreaState(); // a closed view still has its copies
        // The singleton was given the address of a list local to this test. It is cleared before
        // that list goes out of scope, or later tests would reach it through a dangling pointer.
        BatchAdjustScreen::instance()->setScreenlist(nullptr);
    }

    void tabsRelaySelectionAndRefreshAll()
    {
        TwoScreens fx;
        MultiBatchViewWidget view;
        view.resize(1200, 800);
        view.show();
        view.initData(&fx.list);
        QSignalSpy areas(&view, &MultiBatchViewWidget::signal_selectArea);
        MultiBatchViewContentWidget *first = view.contentWidget(0);
        first->cabinetScene()->createdItems().at(0)->setSelected(true);
        first->slot_itemSelected();
        // The spy listens on the outer widget while the selection happens in the content widget of
        // tab 0, so this count proves the relay. Selecting the item and calling the slot give one
        // signal between them, not two.
        QCOMPARE(areas.count(), 1);
        // The start is told to the outer widget only. That the sample button of tab 0 stays
        // disabled after another selection shows that the state has reached the content widget.
        view.slot_startAdjustment(true);
        first->slot_itemSelected();
        QVERIFY(!first->addToSampleButton()->isEnabled());
        // Called on the outer widget, this clears the selection in the tab's scene, and with
        // nothing selected the apply button is disabled too.
        view.slot_updateAreaState();
        QVERIFY(first->cabinetScene()->selectedItems().isEmpty());
        QVERIFY(!first->addToApplyButton()->isEnabled());
    }

    // The button's object name carries the fold state, Open or Close, and has to change together
    // with the visibility of the scroll area. isVisible() is true only while all parents are
    // shown, so the view is shown first.
    void foldButton()
    {
        MultiBatchViewWidget view;
        view.resize(1200, 800);
        view.show();
        QToolButton *button = view.downShrinkButton();
        QCOMPARE(button->objectName(), QStringLiteral("DownShrinkBtnOpen"));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(button->objectName(), QStringLiteral("DownShrinkBtnClose"));
        QVERIFY(!view.originalScrollArea()->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(button->objectName(), QStringLiteral("DownShrinkBtnOpen"));
        QVERIFY(view.originalScrollArea()->isVisible());
    }

    void originalPanelWidthFollowsViewport()
    {
        MultiBatchViewWidget view;
        view.show();
        view.resize(600, 800);
        // The panel does not get narrower than 760: in a window 600 wide it keeps that width and
        // the area scrolls. Resizing takes effect through events, hence the retrying comparison.
        QTRY_COMPARE(view.originalValueWidget()->width(), 760);
        view.resize(1400, 800);
        QTRY_COMPARE(view.originalValueWidget()->width(), view.originalScrollArea()->viewport()->width());
        // Guards the comparison above: a panel stuck at 760 in a viewport of the same width would
        // pass that one.
        QVERIFY(view.originalValueWidget()->width() > 760);
    }

    void numberRules_data()
    {
        // Typed as a luminance, which takes any number single precision holds.
        QTest::addColumn<QString>("typed");
        // An accepted number is shown again with three decimals; an empty text means that it was
        // refused and the cell emptied.
        QTest::addColumn<QString>("shown");
        QTest::newRow("12") << "12" << "12.000";
        QTest::newRow("12.5") << "12.5" << "12.500";
        QTest::newRow("0.69") << "0.69" << "0.690";
        QTest::newRow("0.7") << "0.7" << "0.700";
        QTest::newRow("-1") << "-1" << "";
        QTest::newRow(".5") << ".5" << "";
        QTest::newRow("5.") << "5." << "";
        QTest::newRow("1e3") << "1e3" << "";
        QTest::newRow("1,5") << "1,5" << "";
        QTest::newRow("leading blank") << " 7" << "";
        // 2^128 - 2^104, the largest single-precision number, and one digit more.
        const QString largest = QStringLiteral("340282346638528859811704183484516925440");
        // All 39 digits must come back unchanged, so the value may not be cut or switched to an
        // exponent for display. The zero appended in the next row makes it about 3.4e39, ten times
        // the limit.
        QTest::newRow("largest") << largest << largest + QStringLiteral(".000");
        QTest::newRow("beyond single precision") << largest + QLatin1Char('0') << "";
    }

    void numberRules()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        MultiBatchOriginalValueWidget panel;
        panel.show();
        // The last entry of the list makes the table editable. Under the entry selected at first
        // the cells are read-only, and typeInto() would find no editor.
        panel.colorimeterComboBox()->setCurrentText(QStringLiteral("其他色度计"));
        QTableWidget *table = panel.measuredValueTable();
        typeInto(table, 0, 1, typed);
        QCOMPARE(table->item(0, 1)->text(), shown);
    }

    // A chromaticity is a point of the diagram: x and y at most 1, x + y
    // too. A coordinate above 1 is refused like any text that is no number;
    // a pair off the diagram stays shown, but the batch keeps no value of
    // that colour, which a saved session could not open again with.
    void chromaticityRules_data()
    {
        QTest::addColumn<QString>("x");
        // The table column that receives the final text: 2 is x, 3 is y. The field "x" is the
        // value typed into column 2 beforehand to complete the row.
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("kept");
        // The row's y is 0.3 before.
        QTest::newRow("x 0.7, sum 1") << "0.69" << 2 << "0.7" << "0.700" << true;
        // 0.71 + 0.3 = 1.01. Each coordinate is valid alone, so the cell keeps its text and only
        // the batch loses the entry.
        QTest::newRow("x 0.71, sum past 1") << "0.69" << 2 << "0.71" << "0.710" << false;
        QTest::newRow("y 0.31 with x 0.6") << "0.6" << 3 << "0.31" << "0.310" << true;
        QTest::newRow("y 0.32 with x 0.69, sum past 1") << "0.69" << 3 << "0.32" << "0.320" << false;
        // Both limits are met exactly, y = 1 and x + y = 1, and both count as inside.
        QTest::newRow("y 1 with x 0") << "0" << 3 << "1" << "1.000" << true;
        // The typed value is what is checked, not its display: rounded to three decimals it would
        // read 1.000 and pass.
        QTest::newRow("x 1.0001") << "0.69" << 2 << "1.0001" << "" << false;
        QTest::newRow("x 5") << "0.69" << 2 << "5" << "" << false;
    }
    void chromaticityRules()
    {
        QFETCH(QString, x);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, kept);
        // init() has already made a session; this call makes another to get the ids of its
        // batches. The panel writes to the first of them.
        const QList<QUuid> ids = freshSession();
        MultiBatchOriginalValueWidget panel;
        panel.show();
        panel.colorimeterComboBox()->setCurrentText(QStringLiteral("其他色度计"));
        QTableWidget *table = panel.measuredValueTable();
        typeInto(table, 0, 1, QStringLiteral("900"));
        // A row reaches the batch only when its three cells are filled, so x, typed last,
        // completes it. With y = 0.3 the starting sums are at most 0.69 + 0.3 = 0.99.
        typeInto(table, 0, 3, QStringLiteral("0.3"));
        typeInto(table, 0, 2, x);
        // Makes sure that an entry exists before the text under test is typed, so that a size of 0
        // afterwards means removed and not never stored.
        QCOMPARE(batchOf(ids[0])->BatchGunCfg.size(), 1);
        typeInto(table, 0, column, typed);
        QCOMPARE(table->item(0, column)->text(), shown);
        QCOMPARE(batchOf(ids[0])->BatchGunCfg.size(), kept ? 1 : 0);
        // The row decides the colour, not the point: x = 0, y = 1 is far from red and is still
        // kept as the red entry.
        if (kept)
            QCOMPARE(batchOf(ids[0])->BatchGunCfg.first()->GMPColor, int(Gun_Red));
    }

    void defaultTableIsReadOnly()
    {
        MultiBatchOriginalValueWidget panel;
        panel.show();
        QCOMPARE(BatchModelManager::instance()->getOpreType(), OpreType_Manual);
        QTableWidget *table = panel.measuredValueTable();
        QCOMPARE(rowTexts(table, 0), (QStringList{"900.000", "0.690", "0.300"}));
        QCOMPARE(rowTexts(table, 1), (QStringList{"1800.000", "0.170", "0.740"}));
        QCOMPARE(rowTexts(table, 2), (QStringList{"300.000", "0.130", "0.080"}));
        QVERIFY(!table->isEnabled());
        QVERIFY(!(table->item(0, 1)->flags() & Qt::ItemIsEditable));
        // Grey marks the read-only table. Editable cells use a light colour for a point within its
        // colour's zone and red for one outside, as typedEntriesAndZoneColour() checks.
        QCOMPARE(table->item(0, 1)->foreground().color(), QColor(112, 112, 112));
        QVERIFY(!panel.precisionSpinBox()->isVisible());
    }

    void typedEntriesAndZoneColour()
    {
        const QList<QUuid> ids = freshSession();
        MultiBatchOriginalValueWidget panel;
        panel.show();
        panel.colorimeterComboBox()->setCurrentText(QStringLiteral("其他色度计"));
        QCOMPARE(BatchModelManager::instance()->getOpreType(), OpreType_Colorimeter);
        QCOMPARE(panel.precisionSpinBox()->value(), 0.004);
        // Switching to a colorimeter empties the measurements of every batch, not just those of
        // the one in use; otherwise defaults could pass for measured values.
        QVERIFY(batchOf(ids[0])->BatchGunCfg.isEmpty());
        QVERIFY(batchOf(ids[1])->BatchGunCfg.isEmpty());
        QTableWidget *table = panel.measuredValueTable();
        QCOMPARE(rowTexts(table, 0), (QStringList{"", "", ""}));
        typeInto(table, 0, 1, QStringLiteral("500"));
        typeInto(table, 0, 2, QStringLiteral("0.17"));
        QVERIFY(batchOf(ids[0])->BatchGunCfg.isEmpty()); // row not complete
        typeInto(table, 0, 3, QStringLiteral("0.74"));    // a green point in the red row
        // Red is a warning and no refusal: the point lies outside the zone of its row's colour,
        // yet the entry is stored with the checks that follow.
        QCOMPARE(table->item(0, 1)->foreground().color(), QColor(255, 0, 0));
        QCOMPARE(batchOf(ids[0])->BatchGunCfg.size(), 1);
        const GunMeasurementPrecision *entry = batchOf(ids[0])->BatchGunCfg.first();
        QCOMPARE(entry->GMPColor, 0);
        QCOMPARE(entry->StrVersion, QStringLiteral("red"));
        QCOMPARE(entry->Lum, 500.0f);
        // Cells are committed one at a time, so the row passes through x = 0.69, y = 0.74. That
        // sum of 1.43 is off the diagram and the batch drops its entry, until y = 0.3 brings the
        // sum to 0.99 and one entry is stored again.
        typeInto(table, 0, 2, QStringLiteral("0.69"));
        typeInto(table, 0, 3, QStringLiteral("0.3"));
        QCOMPARE(table->item(0, 2)->foreground().color(), QColor(230, 230, 230));
        QCOMPARE(batchOf(ids[0])->BatchGunCfg.size(), 1);
        QCOMPARE(batchOf(ids[0])->BatchGunCfg.first()->Cx, 0.69f);
        QVERIFY(!panel.isColorGamutWithinRange(0.000001, 0.3, baseCommon::LEDRed));
        QVERIFY(panel.isColorGamutWithinRange(0.69, 0.3, baseCommon::LEDRed));

        // Back to no colorimeter: every batch gets the defaults again.
        panel.colorimeterComboBox()->setCurrentText(QStringLiteral("无色度计"));
        // Looks at the second batch, which nothing was typed into, to show that the defaults go to
        // all batches: three entries, one for each colour.
        QCOMPARE(batchOf(ids[1])->BatchGunCfg.size(), 3);
        QCOMPARE(rowTexts(table, 0), (QStringList{"900.000", "0.690", "0.300"}));
    }

    // A text the table refuses empties its cell; the batch then holds no
    // value for that colour either, or the start would take the earlier one
    // that the table no longer shows (it now names the colour to enter).
    void refusedTextLeavesNoHiddenValue_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::newRow("luminance -5") << 1 << QStringLiteral("-5");
        QTest::newRow("x .5") << 2 << QStringLiteral(".5");
        QTest::newRow("y 1e3") << 3 << QStringLiteral("1e3");
        QTest::newRow("x 1.5") << 2 << QStringLiteral("1.5");
    }
    void refusedTextLeavesNoHiddenValue()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        const QList<QUuid> ids = freshSession();
        MultiBatchOriginalValueWidget panel;
        panel.show();
        panel.colorimeterComboBox()->setCurrentText(QStringLiteral("其他色度计"));
        QTableWidget *table = panel.measuredValueTable();
        // Row 2 is the blue one. It is filled completely first, so that the batch holds a value
        // which the refused text then has to remove.
        typeInto(table, 2, 1, QStringLiteral("300"));
        typeInto(table, 2, 2, QStringLiteral("0.13"));
        typeInto(table, 2, 3, QStringLiteral("0.08"));
        QCOMPARE(batchOf(ids[0])->BatchGunCfg.size(), 1);
        typeInto(table, 2, column, typed);
        QCOMPARE(table->item(2, column)->text(), QString());
        // The test is on the colour and not on the size, so the loop also passes for an empty
        // list. qAsConst keeps the range-for from detaching the shared Qt container.
        for (const GunMeasurementPrecision *entry : qAsConst(batchOf(ids[0])->BatchGunCfg))
            QVERIFY2(entry->GMPColor != Gun_Blue, "a blue value the table does not show");
        // Typed again, the row is taken again.
        typeInto(table, 2, column, column == 1 ? QStringLiteral("310") : column == 2 ? QStringLiteral("0.13")
                                                                                      : QStringLiteral("0.08"));
        // Exactly one entry: completing the row again must not leave a second blue value beside
        // the first.
        QCOMPARE(batchOf(ids[0])->BatchGunCfg.size(), 1);
        QCOMPARE(batchOf(ids[0])->BatchGunCfg.first()->GMPColor, int(Gun_Blue));
    }

    void previewButtons()
    {
        MultiBatchOriginalValueWidget panel;
        panel.show();
        QVERIFY(!panel.primaryButton(0)->isEnabled()); // read-only without a colorimeter
        panel.colorimeterComboBox()->setCurrentText(QStringLiteral("其他色度计"));
        QSignalSpy colour(&panel, &MultiBatchOriginalValueWidget::signal_currentPreviewColor);
        QSignalSpy show(&panel, &MultiBatchOriginalValueWidget::signal_rectListShow);
        QTest::mouseClick(panel.primaryButton(1), Qt::LeftButton);
        QTest::mouseClick(panel.primaryButton(2), Qt::LeftButton);
        QCOMPARE(colour.count(), 2);
        // The first index is the emission, the second the argument. Buttons follow the row order,
        // so 1 is green and 2 is blue.
        QCOMPARE(colour.at(0).at(0).toInt(), int(Qt::green));
        QCOMPARE(colour.at(1).at(0).toInt(), int(Qt::blue));
        QCOMPARE(show.count(), 2);
    }

    void fromFileHidesColorimeter()
    {
        BatchModelManager::instance()->setOpreType(OpreType_FromFile);
        MultiBatchOriginalValueWidget panel;
        panel.show();
        // The mode is set once before the panel is built and again here, so that
        // updateUIUsedFile() finds it whatever building and showing the panel did to it.
        BatchModelManager::instance()->setOpreType(OpreType_FromFile);
        panel.updateUIUsedFile();
        QVERIFY(!panel.colorimeterComboBox()->isVisible());
        QVERIFY(!panel.measuredValueTable()->isEnabled());
    }

    void colorimeterFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("entries");
        // A null array means that no file is written, while QByteArray("") in the next row is
        // empty but not null and gives a file of length zero. The two fixed entries stay first and
        // last in each row; what the file holds goes between them.
        QTest::newRow("absent") << QByteArray() << QStringList{"无色度计", "其他色度计"};
        QTest::newRow("empty") << QByteArray("") << QStringList{"无色度计", "其他色度计"};
        QTest::newRow("no colorimeters")
            << QByteArray("<?xml version=\"1.0\"?>\n<OriginalValueDefalutSetting/>\n")
            << QStringList{"无色度计", "其他色度计"};
        QTest::newRow("two") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<OriginalValueDefalutSetting>\n"
                                           "  <Colorimeter>\n    <ColorimeterName>CS2000</ColorimeterName>\n"
                                           "    <PrecisionValue>0.002</PrecisionValue>\n  </Colorimeter>\n"
                                           "  <Colorimeter>\n    <ColorimeterName>CA410</ColorimeterName>\n"
                                           "    <PrecisionValue>0.0035</PrecisionValue>\n  </Colorimeter>\n"
                                           "</OriginalValueDefalutSetting>\n")
                             << QStringList{"无色度计", "CS2000", "CA410", "其他色度计"};
        // A file that declares its own entities adds no colorimeter. Were the entity expanded, a
        // name made of x letters would stand between the two fixed entries.
        QTest::newRow("entity expansion")
            << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ENTITY x \"xxxxxxxxxxxxxxxx\">]>\n"
                          "<OriginalValueDefalutSetting><Colorimeter><ColorimeterName>&x;&x;</ColorimeterName>"
                          "</Colorimeter></OriginalValueDefalutSetting>\n")
            << QStringList{"无色度计", "其他色度计"};
        QTest::newRow("not a number")
            << QByteArray("<OriginalValueDefalutSetting><Colorimeter><ColorimeterName>X</ColorimeterName>"
                          "<PrecisionValue>nan</PrecisionValue></Colorimeter></OriginalValueDefalutSetting>\n")
            << QStringList{"无色度计", "其他色度计"};
        // Well-formed XML with a name of 2 MiB, so its size is the only reason to leave it out.
        QByteArray huge = "<OriginalValueDefalutSetting><Colorimeter><ColorimeterName>";
        huge += QByteArray(2 * 1024 * 1024, 'a');
        huge += "</ColorimeterName></Colorimeter></OriginalValueDefalutSetting>\n";
        QTest::newRow("oversized") << huge << QStringList{"无色度计", "其他色度计"};
        // The file holds at most 1 MiB: one of exactly that size is read, one
        // byte more is not.
        const auto ofSize = [](int size) -> QByteArray {
            QByteArray xml = "<OriginalValueDefalutSetting><Colorimeter><ColorimeterName>CS2000</ColorimeterName>"
                             "<PrecisionValue>0.002</PrecisionValue></Colorimeter></OriginalValueDefalutSetting>";
            // Line feeds after the root element are legal XML, so they change the size and not the
            // content. The size must not be below the length of the text. The explicit return type
            // turns the sum into a QByteArray before the local goes, even where operator+ yields a
            // string builder expression.
            return xml + QByteArray(size - xml.size(), '\n');
        };
        QTest::newRow("at its bound") << ofSize(1024 * 1024) << QStringList{"无色度计", "CS2000", "其他色度计"};
        QTest::newRow("one byte past") << ofSize(1024 * 1024 + 1) << QStringList{"无色度计", "其他色度计"};
    }

    void colorimeterFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, entries);
        if (!content.isNull())
            QVERIFY(writeFile(MultiBatchOriginalValueWidget::colorimeterConfigPath(), content));
        MultiBatchOriginalValueWidget panel;
        QStringList shown;
        for (int i = 0; i < panel.colorimeterComboBox()->count(); ++i)
            shown << panel.colorimeterComboBox()->itemText(i);
        QCOMPARE(shown, entries);
        QCOMPARE(panel.colorimeterComboBox()->currentText(), QStringLiteral("无色度计"));
        // Only the row "two" has four entries. Choosing its second colorimeter must bring the
        // file's precision into both the spin box and the model.
        if (entries.size() == 4) {
            panel.colorimeterComboBox()->setCurrentText(QStringLiteral("CA410"));
            QCOMPARE(panel.precisionSpinBox()->value(), 0.0035);
            QCOMPARE(BatchModelManager::instance()->getColorMiterPrecision(), 0.0035);
            QCOMPARE(BatchModelManager::instance()->getOpreType(), OpreType_Colorimeter);
        }
    }

    // A user's colorimeters follow the program's; one of a name the program
    // ships takes its place, with its accuracy.
    void userColorimeterFile_data()
    {
        QTest::addColumn<QByteArray>("shipped");
        QTest::addColumn<QByteArray>("own");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<double>("precision");
        // Builds a file from pairs of name and precision. The texts go in unescaped, so a name
        // must not contain & or <.
        auto file = [](const QList<QPair<QString, QString>> &colorimeters) -> QByteArray {
            QByteArray xml = "<OriginalValueDefalutSetting>";
            for (const auto &c : colorimeters)
                xml += "<Colorimeter><ColorimeterName>" + c.first.toUtf8() + "</ColorimeterName><PrecisionValue>"
                    + c.second.toUtf8() + "</PrecisionValue></Colorimeter>";
            return xml + "</OriginalValueDefalutSetting>\n";
        };
        QTest::newRow("the user's folder only")
            << QByteArray() << file({{"CA410", "0.0035"}}) << QStringList{"无色度计", "CA410", "其他色度计"}
            << QStringLiteral("CA410") << 0.0035;
        QTest::newRow("after the shipped ones")
            << file({{"CS2000", "0.002"}}) << file({{"CA410", "0.0035"}})
            << QStringList{"无色度计", "CS2000", "CA410", "其他色度计"} << QStringLiteral("CS2000") << 0.002;
        // CS100A stays in its shipped position, second, but with the user's 0.004 in place of
        // 0.001; CA410, which is new, goes behind the shipped ones.
        QTest::newRow("in the place of a shipped one")
            << file({{"CS2000", "0.002"}, {"CS100A", "0.001"}}) << file({{"CS100A", "0.004"}, {"CA410", "0.0035"}})
            << QStringList{"无色度计", "CS2000", "CS100A", "CA410", "其他色度计"} << QStringLiteral("CS100A") << 0.004;
        // The elements are never closed, so the user's file counts for nothing, while the shipped
        // colorimeter stays available.
        QTest::newRow("an unreadable file of the user's")
            << file({{"CS2000", "0.002"}}) << QByteArray("<OriginalValueDefalutSetting><Colorimeter>")
            << QStringList{"无色度计", "CS2000", "其他色度计"} << QStringLiteral("CS2000") << 0.002;
    }

    void userColorimeterFile()
    {
        QFETCH(QByteArray, shipped);
        QFETCH(QByteArray, own);
        QFETCH(QStringList, entries);
        QFETCH(QString, chosen);
        QFETCH(double, precision);
        if (!shipped.isNull())
            QVERIFY(writeFile(MultiBatchOriginalValueWidget::colorimeterConfigPath(), shipped));
        // Unlike the shipped file, the user's is written in every row. Both must be there before
        // the panel is built, because the list is compared right after construction.
        QVERIFY(writeFile(userFile(), own));
        MultiBatchOriginalValueWidget panel;
        QStringList shown;
        for (int i = 0; i < panel.colorimeterComboBox()->count(); ++i)
            shown << panel.colorimeterComboBox()->itemText(i);
        QCOMPARE(shown, entries);
        panel.colorimeterComboBox()->setCurrentText(chosen);
        QCOMPARE(panel.precisionSpinBox()->value(), precision);
        QCOMPARE(BatchModelManager::instance()->getColorMiterPrecision(), precision);
    }

    void importedSessionSelectsColorimeter()
    {
        QVERIFY(writeFile(MultiBatchOriginalValueWidget::colorimeterConfigPath(),
                          "<OriginalValueDefalutSetting><Colorimeter><ColorimeterName>CS100A</ColorimeterName>"
                          "<PrecisionValue>0.001</PrecisionValue></Colorimeter></OriginalValueDefalutSetting>\n"));
        MultiBatchOriginalValueWidget panel;
        // The mode is set after the panel exists, as an import would do it.
        // updateUIUsedImportFile() then has to find the entry that belongs to the mode and take
        // over its precision from the file.
        BatchModelManager::instance()->setOpreType(OpreType_CS100A);
        panel.updateUIUsedImportFile();
        QCOMPARE(panel.colorimeterComboBox()->currentText(), QStringLiteral("CS100A"));
        QCOMPARE(panel.precisionSpinBox()->value(), 0.001);
    }

    void colorimeterRecords()
    {
        Colorimeter a;
        QCOMPARE(a.getName(), QStringLiteral("CS2000"));
        QCOMPARE(a.getValue(), 0.0);
        Colorimeter b;
        a.setName(QStringLiteral("one"));
        a.setValue(0.5);
        b.setName(QStringLiteral("two"));
        // Equality looks at the value alone, with a tolerance: the names differ, and 0.5 against
        // 0.5000005 (5e-7 apart) is equal, while 0.500002 (2e-6 apart) is not.
        b.setValue(0.5000005);
        QVERIFY(a == b);
        b.setValue(0.500002);
        QVERIFY(!(a == b));
        // Assigning through a reference gives a self-assignment without the compiler's warning
        // about it. An operator that cleared its target before copying would lose the name here.
        const Colorimeter &self = a;
        a = self;
        QCOMPARE(a.getName(), QStringLiteral("one"));

        OriginalValueDefalutSetting setting;
        Colorimeter c1, c2;
        c1.setName(QStringLiteral("X"));
        c2.setName(QStringLiteral("Y"));
        c2.setValue(0.25);
        setting.setLsColorimeter({&c1, &c2});
        QCOMPARE(setting.lsColorimeter().size(), 2);
        // The setter stores copies, so c1 and c2, which live on the stack, are never owned or
        // deleted by the setting.
        QVERIFY(setting.lsColorimeter().first() != &c1);
        // The list passed in holds the setting's own objects. They have to be copied before the
        // old ones are deleted, or the copies would be made from freed memory.
        setting.setLsColorimeter(setting.lsColorimeter()); // its own list
        QCOMPARE(setting.lsColorimeter().size(), 2);
        QCOMPARE(setting.lsColorimeter().at(1)->getName(), QStringLiteral("Y"));
        QCOMPARE(setting.lsColorimeter().at(1)->getValue(), 0.25);
        OriginalValueDefalutSetting copy(setting);
        QCOMPARE(copy.lsColorimeter().size(), 2);
        // A copy has its own records; sharing the pointers would leave two owners for the same
        // objects.
        QVERIFY(copy.lsColorimeter().first() != setting.lsColorimeter().first());
        OriginalValueDefalutSetting assigned;
        assigned = setting;
        const OriginalValueDefalutSetting &same = assigned;
        assigned = same;
        QCOMPARE(assigned.lsColorimeter().at(0)->getName(), QStringLiteral("X"));
        QVERIFY(assigned == setting);
    }

    void colorimeterRecordsRoundTrip()
    {
        OriginalValueDefalutSetting setting;
        setting.setObjectName(QStringLiteral("OriginalValueDefalutSetting"));
        // Allocated with new because its parent will delete it: setting is on the stack and takes
        // its children along when it is destroyed.
        auto *child = new Colorimeter;
        child->setObjectName(QStringLiteral("Colorimeter"));
        child->setName(QStringLiteral("CS2000"));
        child->setValue(0.003);
        // The child is attached through the QObject tree and not through setLsColorimeter(), and
        // the writer must still include it. The object names match the element names of the files
        // written by hand above.
        child->setParent(&setting);
        const QString path = MultiBatchOriginalValueWidget::colorimeterConfigPath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        SerializeToXML writer;
        QVERIFY(writer.saveXml(&setting, path));
        // The panel reads back what the writer produced, so both sides must agree on element names
        // and on the form of the number.
        MultiBatchOriginalValueWidget panel;
        QCOMPARE(panel.colorimeters().size(), 1);
        QCOMPARE(panel.colorimeters().first()->getValue(), 0.003);
    }
};

// QTEST_MAIN creates the QApplication that widgets need. The .moc file is included because the
// class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(TestMultiBatchViewWidget)
#include "tst_multibatchviewwidget.moc"
