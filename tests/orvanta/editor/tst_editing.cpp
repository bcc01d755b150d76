// The main window's side of the screen editor without the window: screen
// tabs and their default numbers, the palette's blocks, one clipboard for all
// tabs, the options dialog, the device frames' offsets and edit mode, the
// property texts and the mapping positions.
#include "scenefixture.h"
#include "scenesnapshot.h"

#include "editor/advanceddialog.h"
#include "editor/cabinetpalette.h"
#include "editor/devicecontrol.h"
#include "editor/groupcontrol.h"
#include "editor/deviceframeediting.h"
#include "editor/propertybinding.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"

#include "cabinetbutton.h"
#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "elidingcontrols.h"
#include "projectrecords.h"
#include "systemconfig.h"
#include "tablewidgetex.h"

#include <QPushButton>
#include <QToolButton>
#include <QTabBar>
#include <QTranslator>
#include <QUndoGroup>
#include <QUndoStack>
#include <QGraphicsSceneMouseEvent>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

namespace {

// A cabinet panel that remembers what it was told.
struct RecordingPanel : CabinetPropertyPanel
{
    // A frame the binding has never been told about reads as hidden, because value() returns false
    // for a missing key.
    QMap<int, bool> visible;
    QString type, device, angle, mapX, mapY;
    bool multiple = false;
    // These stand for the numbers in the two mapping fields as the binding reads them back. The
    // text setters do not touch them, so a test sets them by hand to imitate typing, and text and
    // number can differ.
    int mapValueX = 0, mapValueY = 0;
    bool mappingEnabled = false;
    void setFrameVisible(Frame f, bool v) override { visible[f] = v; }
    bool isFrameVisible(Frame f) const override { return visible.value(f); }
    // The height grows by 10 with the frame's enum value, so a sum of heights shows which frames
    // went into it. For example, 100 + 120 + 130 can be told from 100 + 110 + 130.
    int frameHeight(Frame f) const override { return 100 + 10 * int(f); }
    void setCabinetType(const QString &t) override { type = t; }
    void setDeviceInfo(const QString &t) override { device = t; }
    void setLineEditAngleValue(const QString &t) override { angle = t; }
    bool isSelectCabinetsMultiple() const override { return multiple; }
    void setMappingPosX(const QString &t) override { mapX = t; }
    void setMappingPosY(const QString &t) override { mapY = t; }
    int getMappingPostionXValue() const override { return mapValueX; }
    int getMappingPostionYValue() const override { return mapValueY; }
    void setMappingPositionEnabled(bool e) override { mappingEnabled = e; }
    QString groupName;
    // Starts at a value no test expects, so a group x that was written can be told from one that
    // never was.
    int groupX = -1;
    void setEditGroupName(const QString &n) override { groupName = n; }
    void setSpinBoxGroupPositionX(int x) override { groupX = x; }
};

// The canvas side of the same double. Hidden at the start, so a shown canvas proves that the
// binding showed it.
struct RecordingCanvas : CanvasPropertyPanel
{
    bool shown = false;
    QString name;
    void setVisible(bool v) override { shown = v; }
    bool isVisible() const override { return shown; }
    // Does not end in 0 like the cabinet panel's frame heights, so a sum that wrongly took the
    // canvas in would show it in its last digit.
    int height() const override { return 77; }
    void setCurrScreenName(const QString &n) override { name = n; }
};

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data
// supplies the rows of the slot with the same name, and init() and cleanup() run around each row,
// so no tabs, screens or configuration pass from one row to the next. A failing check returns from
// the slot it stands in, which is why cleanup() does the tearing down.
class TstEditing : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void defaultNameRule_data();
    void defaultNameRule();
    void defaultNumbersFollowTheTabs();
    void addedScreenSkipsNumbersOfAnotherLanguage_data();
    void addedScreenSkipsNumbersOfAnotherLanguage();
    void allNumbersTakenGivesOne();
    void closingAndRenaming();
    void blockLayout_data();
    void blockLayout();
    void paletteAddsABlockAtThePlacedRectangle();
    void paletteTypesUseTheirOwnPackage();
    void copyInOneTabPasteInAnother();
    void cutPastesOnce();
    void undoGroupFollowsTheCurrentTab();
    void gridSettingsAndLock();
    void optionsDialog();
    void dviOffsetOfTwoScreens();
    void editModeOnTwoScreens();
    void renamedScreenLeavesTheOffsetsWithItsFrame_data();
    void renamedScreenLeavesTheOffsetsWithItsFrame();
    void onlineFrameTakesTheReportedOffset();
    void readBackTakesTheCardsModelsOnceAFrame();
    void resultKeyWithDashes();
    void propertyTexts();
    void angleText_data();
    void angleText();
    void typedAngle();
    void framesFollowTheSelection();
    void mappingPosition();
    void groupFields();

private:
    // Takes the tab's position from 0, not the number in the screen's name: after closing and
    // adding, "屏幕 2" can stand at position 3.
    SceneView *screen(int n);

    std::unique_ptr<TableWidgetEx> m_tabs;
    std::unique_ptr<ScreenEditorArea> m_area;
    std::unique_ptr<SystemConfig> m_config;
    // Title and text of each question the area asked, oldest first. An empty list proves that no
    // question came up.
    QList<QPair<QString, QString>> m_asked;
    // What the question asker returns to the area: 1 agrees, 0 declines. init() sets it back to 1.
    int m_answer = 1;
};

// Builds the area on a fresh tab widget and configuration. The area gets plain pointers to both,
// so the fixture stays their owner.
void TstEditing::init()
{
    // Scenes keep some state for the whole process, which outlives the objects of one test. It is
    // reset before the first scene is made, or one test's leftovers would reach the next.
    ScreenScene::resetProcessState();
    m_tabs.reset(new TableWidgetEx(nullptr, TableWidgetEx::TabsWithAddButton, QStringLiteral("屏幕")));
    m_area.reset(new ScreenEditorArea(m_tabs.get()));
    m_config.reset(new SystemConfig);
    m_area->setSystemConfig(m_config.get());
    // Without this the tab widget's own signals would not reach the area: the tests click the add
    // button and emit signals_removeTable() and expect the area to act on them.
    m_area->connectTabSignals();
    m_asked.clear();
    m_answer = 1;
    // Takes the place of a message box that would block the run. m_answer is read when the
    // question comes, so a test can change it between two closings.
    m_area->setQuestionAsker([this](const QString &title, const QString &text) {
        m_asked.append({title, text});
        return m_answer;
    });
}

// The area goes first because it was given pointers to the tab widget and the configuration; both
// must still exist while it is torn down.
void TstEditing::cleanup()
{
    m_area.reset();
    m_tabs.reset();
    m_config.reset();
}

SceneView *TstEditing::screen(int n)
{
    return m_area->viewAt(n);
}

// Rows that are no default name carry -1 as their number, which defaultNameRule() does not
// compare.
void TstEditing::defaultNameRule_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isDefault");
    QTest::addColumn<int>("number");
    QTest::newRow("number 3") << QStringLiteral("屏幕 3") << true << 3;
    // Number 0 is still a default name. It shares its flag with number 1, so it does not block a
    // number of its own; allNumbersTakenGivesOne() relies on that.
    QTest::newRow("number 0 takes flag 0") << QStringLiteral("屏幕 0") << true << 0;
    QTest::newRow("255") << QStringLiteral("屏幕 255") << true << 255;
    // The first number past the accepted range, next to the 255 that is still taken.
    QTest::newRow("256 is not") << QStringLiteral("屏幕 256") << false << -1;
    // The blank between word and number is part of the rule. Without it the name counts as the
    // user's own and reserves no number.
    QTest::newRow("no blank") << QStringLiteral("屏幕12") << false << -1;
    QTest::newRow("letters") << QStringLiteral("屏幕 abc") << false << -1;
    QTest::newRow("negative stays out") << QStringLiteral("屏幕 -3") << false << -1;
    QTest::newRow("other word") << QStringLiteral("Hall 3") << false << -1;
    QTest::newRow("leading blank") << QStringLiteral(" 屏幕 3") << false << -1;
    // As a translation ending in a blank of its own made them.
    QTest::newRow("doubled blank") << QStringLiteral("屏幕  3") << true << 3;
}

void TstEditing::defaultNameRule()
{
    QFETCH(QString, name);
    QFETCH(bool, isDefault);
    QFETCH(int, number);
    // -1 is not an expected number in any default row, so a match proves that the rule wrote its
    // result.
    int n = -1;
    QCOMPARE(ScreenEditorArea::isCurrScreenNameMathDefaultRule(name, &n), isDefault);
    if (isDefault) {
        QCOMPARE(n, number);
        // The flag must lie within 0 to 255 at both ends of the number range, including number 0,
        // where simply subtracting 1 would give -1.
        QVERIFY(ScreenEditorArea::defaultNameFlag(n) >= 0 && ScreenEditorArea::defaultNameFlag(n) < 256);
    }
}

// The number of a new screen comes from the names the tabs carry at that moment, not from a
// counter or the tab count. getValidTabIndex() returns the first free number less one: a result of
// 1 means that "屏幕 2" is next.
void TstEditing::defaultNumbersFollowTheTabs()
{
    // An empty name asks for the default one, here number 1.
    m_area->createSceneView(0, QString(), true);
    QCOMPARE(m_tabs->tabText(0), QStringLiteral("屏幕 1"));
    m_area->on_notifyAddTable();
    m_area->on_notifyAddTable();
    QCOMPARE(m_tabs->tabText(2), QStringLiteral("屏幕 3"));
    // The name lives in two places, on the tab and in the scene, and both must agree after adding
    // and after renaming.
    QCOMPARE(screen(2)->scene()->getScreenName(), QStringLiteral("屏幕 3"));
    // Numbers 1 and 3 in use: the add button gives 2.
    m_tabs->setCurrentIndex(1);
    m_area->on_notifyAddTable(); // 4th tab "屏幕 4"
    // Leaves 1, 3 and 4, so the first gap is number 2 and the index is 1.
    m_area->removeScreen(1);     // frees 2
    QCOMPARE(m_area->getValidTabIndex(), 1);
    QTest::mouseClick(m_tabs->addButton(), Qt::LeftButton);
    QCOMPARE(m_tabs->count(), 4);
    // The new tab goes to the end although its number fills a gap: the order is now 1, 3, 4, 2.
    QCOMPARE(m_tabs->tabText(3), QStringLiteral("屏幕 2"));
    // The new tab becomes the current one. The renaming below needs that, since
    // slot_changeScreenName() works on the current screen.
    QCOMPARE(m_tabs->currentIndex(), 3);
    // A name of the user's own frees number 2 again.
    m_area->slot_changeScreenName(QStringLiteral("Hall"));
    QCOMPARE(m_tabs->tabText(3), QStringLiteral("Hall"));
    QCOMPARE(screen(3)->scene()->getScreenName(), QStringLiteral("Hall"));
    // The names are now 1, 3, 4 and Hall. Hall holds no number, so 2 is given out again, this time
    // at position 4.
    m_area->on_notifyAddTable();
    QCOMPARE(m_tabs->tabText(4), QStringLiteral("屏幕 2"));
    // Renaming to number 7 reserves it; removing that screen frees it.
    m_area->slot_changeScreenName(QStringLiteral("屏幕 7"));
    // After the renaming the names are 1, 3, 4, Hall and 7, which leaves 2 as the first gap.
    QCOMPARE(m_area->getValidTabIndex(), 1);
    m_area->on_notifyAddTable();
    QCOMPARE(m_tabs->tabText(5), QStringLiteral("屏幕 2"));
    m_tabs->setCurrentIndex(4);
    QCOMPARE(m_tabs->tabText(4), QStringLiteral("屏幕 7"));
    m_area->removeScreen(4);
    // 1, 2, 3 and 4 are taken; 7 is free again and 5 is the first free.
    QCOMPARE(m_area->getValidTabIndex(), 4);
}

namespace {
// The program's word for a screen in another language.
class ScreenWordTranslator : public QTranslator
{
public:
    // The word is what the area's "屏幕" turns into while this translator is installed.
    explicit ScreenWordTranslator(const QString &word) : m_word(word) {}
    // A QTranslator that has loaded no file reports itself empty, and Qt does not treat the
    // installation of an empty one as successful. This one makes its text in translate(), so it
    // has to say that it has some.
    bool isEmpty() const override { return false; }
    // Answers for one text in one context. Checking the context as well keeps the same word in
    // other classes unchanged.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QLatin1String(context) == QLatin1String("ScreenEditorArea") && QString::fromUtf8(source) == QStringLiteral("屏幕"))
            return m_word;
        // A null string tells Qt that this translator has no text for the source, so the lookup
        // goes on and ends at the source text itself.
        return QString();
    }

private:
    QString m_word;
};
} // namespace

// An empty word means that no translator is installed and the Chinese source text shows.
void TstEditing::addedScreenSkipsNumbersOfAnotherLanguage_data()
{
    QTest::addColumn<QString>("before"); // the word of the language the screens were made in
    QTest::addColumn<QString>("after");  // the word after the switch ("" for Chinese)
    QTest::addColumn<bool>("removeSecond");
    QTest::addColumn<QString>("added");
    // Screen 1 to Screen 3 stay as they are, so the first Chinese name has to be number 4. A
    // search for "屏幕" names alone would find nothing taken and give 1.
    QTest::newRow("English, then Chinese") << "Screen" << "" << false << "屏幕 4";
    QTest::newRow("Chinese, then Russian") << "" << "Экран" << false << "Экран 4";
    // Écran 1 and Écran 3 remain, so the gap at 2 is filled. Counting the tabs would have given 3
    // instead, a number still in use.
    QTest::newRow("French, then Chinese, second removed") << "Écran" << "" << true << "屏幕 2";
}

// Screens made in one language keep their names after a switch to another;
// the add button's new screen takes a number none of them carries.
void TstEditing::addedScreenSkipsNumbersOfAnotherLanguage()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, removeSecond);
    QFETCH(QString, added);
    // Owned by the function: when a check fails and returns early, the translator's destructor
    // takes it out of the application, so the following tests run without it.
    std::unique_ptr<ScreenWordTranslator> first(before.isEmpty() ? nullptr : new ScreenWordTranslator(before));
    if (first)
        QCoreApplication::installTranslator(first.get());
    m_area->createSceneView(0, QString(), true);
    QTest::mouseClick(m_tabs->addButton(), Qt::LeftButton);
    QTest::mouseClick(m_tabs->addButton(), Qt::LeftButton);
    const QString word = before.isEmpty() ? QStringLiteral("屏幕") : before;
    // Makes sure that the first language really was in force before the switch; otherwise the row
    // would prove nothing about a change of language.
    QCOMPARE(m_tabs->tabText(2), word + QStringLiteral(" 3"));
    if (first)
        QCoreApplication::removeTranslator(first.get());
    std::unique_ptr<ScreenWordTranslator> second(after.isEmpty() ? nullptr : new ScreenWordTranslator(after));
    if (second)
        QCoreApplication::installTranslator(second.get());
    if (removeSecond)
        m_area->removeScreen(1);
    QTest::mouseClick(m_tabs->addButton(), Qt::LeftButton);
    // The name is read while the second language is installed and compared after the translator is
    // removed, so a failing comparison does not leave it in place.
    const QString made = m_tabs->tabText(m_tabs->count() - 1);
    if (second)
        QCoreApplication::removeTranslator(second.get());
    QCOMPARE(made, added);
}

// Works through the end of the number range. The tabs first hold 1 to 255, one real screen and 254
// plain pages, which is enough because the numbers are read from the tab texts.
void TstEditing::allNumbersTakenGivesOne()
{
    m_area->createSceneView(0, QString(), true);
    // Plain pages stand for screens whose names hold the other numbers.
    for (int n = 2; n <= 255; ++n)
        m_tabs->addTab(new QWidget, ScreenEditorArea::defaultScreenName(n));
    // Index 255 stands for number 256, the last one left.
    QCOMPARE(m_area->getValidTabIndex(), 255);
    // Takes number 2 out of use, so the index falls to 1. Number 2 is put back further down,
    // before the range is filled.
    m_tabs->setTabText(1, QStringLiteral("Other"));
    QCOMPARE(m_area->getValidTabIndex(), 1);
    m_tabs->setTabText(1, QStringLiteral("屏幕 0")); // flag 0, like number 1
    QCOMPARE(m_area->getValidTabIndex(), 1);
    m_tabs->setTabText(1, ScreenEditorArea::defaultScreenName(2));
    // The 256th screen is made with the last number; then all are in use
    // and the next screen is number 1 again.
    m_area->on_notifyAddTable();
    // There were 255 tabs, so the new one stands at position 255, and its name carries the
    // position plus one.
    QCOMPARE(m_tabs->tabText(255), QStringLiteral("屏幕 256"));
    QCOMPARE(m_area->getValidTabIndex(), 0);
    m_area->on_notifyAddTable();
    QCOMPARE(m_tabs->tabText(256), QStringLiteral("屏幕 1"));
}

// Closing asks first and renaming does not. Both slots take their target differently: the closing
// signal names a position, while renaming works on the current tab.
void TstEditing::closingAndRenaming()
{
    m_area->createSceneView(0, QString(), true);
    // The only tab: nothing happens, no question.
    emit m_tabs->signals_removeTable(0);
    QCOMPARE(m_tabs->count(), 1);
    QVERIFY(m_asked.isEmpty());
    m_area->on_notifyAddTable();
    QCOMPARE(m_tabs->count(), 2);
    // Declining must leave the tab in place although the question was asked.
    m_answer = 0;
    emit m_tabs->signals_removeTable(1);
    QCOMPARE(m_tabs->count(), 2);
    // One question so far, so the attempt to close the only tab really asked none.
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.first().first, QStringLiteral("提示"));
    // The question names the tab by its text, so the user sees which screen would go.
    QCOMPARE(m_asked.first().second, QStringLiteral("是否要删除屏幕 2 ?"));
    m_answer = 1;
    emit m_tabs->signals_removeTable(1);
    QCOMPARE(m_tabs->count(), 1);
    // The tab widget and the area count separately; a closed screen has to leave both.
    QCOMPARE(m_area->screenCount(), 1);

    // Renaming: blank restores, a name another tab has is refused silently.
    m_area->on_notifyAddTable();
    // The added screen is current and took number 2, which the closing had freed. A name of blanks
    // counts as empty, and the old name is put back on the tab and in the scene.
    m_area->slot_changeScreenName(QStringLiteral("   "));
    QCOMPARE(m_tabs->tabText(1), QStringLiteral("屏幕 2"));
    QCOMPARE(screen(1)->scene()->getScreenName(), QStringLiteral("屏幕 2"));
    // The first tab has this name. Names identify screens elsewhere, for instance in the list of
    // device frame offsets, so a second one is not accepted.
    m_area->slot_changeScreenName(QStringLiteral("屏幕 1"));
    QCOMPARE(m_tabs->tabText(1), QStringLiteral("屏幕 2"));
    m_area->slot_changeScreenName(QStringLiteral("Stage"));
    QCOMPARE(m_area->currentScreenName(), QStringLiteral("Stage"));
    // A click beside the tabs changes nothing.
    m_area->on_currentTableChanged(-1);
    QCOMPARE(m_tabs->currentIndex(), 1);
    m_area->on_currentTableChanged(0);
    QCOMPARE(m_area->currentView(), screen(0));
}

// The cabinets are 128 x 128, so neighbours stand 128 apart. A block that would pass 30000 in a
// direction grows the other way from the placed point, and each direction is decided by itself.
void TstEditing::blockLayout_data()
{
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("xs");
    QTest::addColumn<QList<int>>("ys");
    // On the whole pixel nearest to where the preview shows the block.
    QTest::newRow("3 x 2 at (101, 50)") << QPointF(100.7, 50.2) << 3 << 2 << QList<int>{101, 229, 357}
                                        << QList<int>{50, 178};
    // Each coordinate is rounded to the nearest whole number, not cut off: 100.4 becomes 100 and
    // 49.6 becomes 50.
    QTest::newRow("3 x 2 at (100, 50)") << QPointF(100.4, 49.6) << 3 << 2 << QList<int>{100, 228, 356}
                                        << QList<int>{50, 178};
    // 29900 + 3 * 128 = 30284 is past 30000, so the placed x becomes that of the last column and
    // the others go left: 29900 - 256 = 29644. The y of 50 has room and still grows down.
    QTest::newRow("at x 29900 grows left") << QPointF(29900, 50) << 3 << 2 << QList<int>{29644, 29772, 29900}
                                           << QList<int>{50, 178};
    // Ends at 30128 when kept: moved too.
    QTest::newRow("at x 29744 grows left") << QPointF(29744, 50) << 3 << 2 << QList<int>{29488, 29616, 29744}
                                           << QList<int>{50, 178};
    // 29616 + 3 * 128 and 29744 + 2 * 128 both give 30000. Reaching the edge is allowed, so
    // nothing is turned round.
    QTest::newRow("ends at 30000 exactly") << QPointF(29616, 29744) << 3 << 2 << QList<int>{29616, 29744, 29872}
                                           << QList<int>{29744, 29872};
    // The same rule for y: 29900 + 3 * 128 is too far, so the rows go up to 29644 while x stays at
    // 0.
    QTest::newRow("bottom edge grows up") << QPointF(0, 29900) << 1 << 3 << QList<int>{0}
                                          << QList<int>{29644, 29772, 29900};
    // Zero rows make an empty block. The checking loop then never runs, so its division by the
    // number of columns is not reached with an empty list.
    QTest::newRow("no row") << QPointF(0, 0) << 3 << 0 << QList<int>{} << QList<int>{};
}

// Calls the layout directly, without a scene or dialog, and compares what it appends to the list.
void TstEditing::blockLayout()
{
    QFETCH(QPointF, pos);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QList<int>, xs);
    QFETCH(QList<int>, ys);
    CabinetData type;
    type.setWidth(128);
    type.setHeight(128);
    type.setFactory(QStringLiteral("Maker"));
    type.setCabinet(QStringLiteral("P3"));
    ScreenCreateParam param;
    param.cabinets = {&type};
    param.columns = quint16(columns);
    param.rows = quint16(rows);
    QList<CabinetInfo *> out;
    CabinetPalette::getCabinetInfoByCreatPara(param, &out, pos);
    QCOMPARE(out.size(), xs.size() * ys.size());
    for (int i = 0; i < out.size(); ++i) {
        // The cabinets come row by row. With three columns, number 4 has column 4 % 3 = 1 and row
        // 4 / 3 = 1, in the first data row the point (229, 178).
        QCOMPARE(out.at(i)->getPositionX(), xs.at(i % xs.size()));
        // The whole-number position and the other stored position have to agree, or the cabinet
        // would stand beside the place its record names.
        QCOMPARE(int(out.at(i)->getPosX()), xs.at(i % xs.size()));
        QCOMPARE(out.at(i)->getPositionY(), ys.at(i / xs.size()));
        QCOMPARE(out.at(i)->getFactory(), QStringLiteral("Maker"));
    }
    // The records made by the layout belong to the caller. The list is cleared as well, because it
    // still holds the deleted pointers and the next check must see what the second call adds.
    qDeleteAll(out);
    out.clear();
    // No type: nothing.
    param.cabinets.clear();
    CabinetPalette::getCabinetInfoByCreatPara(param, &out, pos);
    QVERIFY(out.isEmpty());
}

// Follows a block from the dialog to the scene. The dialog gives type, columns and rows, the scene
// goes into its adding mode, and the cabinets are made when the scene reports where the rectangle
// was placed.
void TstEditing::paletteAddsABlockAtThePlacedRectangle()
{
    SceneView *view = m_area->createSceneView(0, QString(), true);
    // Sets the scene's limit far above the number of cabinets placed here, so the limit plays no
    // part in the result.
    view->scene()->setMaxCabinetsCountPerScreen(2500);
    CabinetPalette palette(m_area.get(), nullptr);
    // The area gets a plain pointer to a palette that lives on the stack, so it has to be taken
    // back before the function ends.
    m_area->setPalette(&palette);
    CabinetData type;
    type.setWidth(128);
    type.setHeight(64);
    type.setCabinet(QStringLiteral("P3"));
    palette.createCabinetToolBar({&type});
    QCOMPARE(palette.buttons().size(), 1);
    QCOMPARE(palette.buttons().first()->size(), QSize(44, 40));
    QCOMPARE(palette.projectTypes().size(), 1);

    ScreenCreateParam param;
    param.cabinets = {palette.projectTypes().first()};
    param.columns = 4;
    param.rows = 3;
    int dialogs = 0;
    // Stands in for the dialog: it fills in the parameters and returns true for accepted. The
    // counter shows below whether the dialog would have opened at all.
    palette.runAddCabinetsDialog = [&](ScreenCreateParam *p) {
        ++dialogs;
        *p = param;
        return true;
    };
    QString status;
    palette.statusMessage = [&](const QString &text, bool) { status = text; };
    QVERIFY(m_area->addRowOfCabinets());
    QCOMPARE(dialogs, 1);
    // Accepting the dialog has added nothing yet; it has only started the placing.
    QCOMPARE(view->scene()->sceneMode(), SceneModeAddCabinets);
    // The rectangle is placed: its top-left corner reaches the palette.
    emit view->scene()->signal_opControlPosChanged(QPointF(256, 128));
    QCOMPARE(view->scene()->cabinets().size(), 12);
    // The twelve cabinets form one undo step, so a single undo takes the block away.
    QCOMPARE(view->scene()->undoStack()->count(), 1);
    // Starts as a null rectangle. Uniting it with the first cabinet gives that cabinet's
    // rectangle, so the point (0, 0) does not slip into the result.
    QRectF all;
    for (CabinetControl *c : view->scene()->cabinets())
        all |= QRectF(c->pos(), QSizeF(128, 64));
    // 4 columns of 128 make 512 and 3 rows of 64 make 192, starting at the reported corner.
    QCOMPARE(all, QRectF(256, 128, 512, 192));

    // A palette type clicked while the screen is locked: silently nothing.
    view->setEnableView(true);
    // The call returns true although nothing starts. Its result does not say whether a cabinet can
    // be placed; the scene's mode does.
    QVERIFY(m_area->paletteCabinetClicked(0));
    QCOMPARE(view->scene()->sceneMode(), SceneModeLocked);
    QVERIFY(m_area->addRowOfCabinets());
    // Still one dialog: the lock is looked at before the dialog opens, and the user gets a status
    // message instead.
    QCOMPARE(dialogs, 1);
    QCOMPARE(status, QStringLiteral("当前屏已禁止编辑，不能添加箱体。"));
    view->setEnableView(false);
    QVERIFY(m_area->paletteCabinetClicked(0));
    QCOMPARE(view->scene()->sceneMode(), SceneModeAddCabinets);
    QVERIFY(m_area->paletteCabinetClicked(5)); // no button there: ignored
    // The library dialog accepted with nothing chosen empties the palette.
    palette.runLibraryDialog = [](const QList<QWidget *> &buttons, QList<CabinetData *> *chosen) {
        chosen->clear();
        // Accepts only if the palette handed over its one button, so a wrong list of buttons would
        // leave the palette filled and fail the check below.
        return buttons.size() == 1;
    };
    QVERIFY(m_area->importCabinets());
    QVERIFY(palette.projectTypes().isEmpty());
    // The types are gone at once, but the buttons may need the event loop to disappear, so this
    // check waits for them.
    QTRY_VERIFY(palette.buttons().isEmpty());
    // The palette is destroyed at the end of this function, before cleanup() destroys the area.
    m_area->setPalette(nullptr);
}

// Maker Q with type A_B and maker Q_A with type B share the standard package
// name; the library keeps the second one's package under a spare name. Each
// type's cabinets, placed by a click or as a block, name their own package.
void TstEditing::paletteTypesUseTheirOwnPackage()
{
    SceneView *view = m_area->createSceneView(0, QString(), true);
    view->scene()->setMaxCabinetsCountPerScreen(2500);
    CabinetPalette palette(m_area.get(), nullptr);
    m_area->setPalette(&palette);
    // The folder where the library keeps its packages. The expected paths below start at
    // "/Cabinets/", without the part in front of it.
    const QString library = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/Cabinets/";
    // One entry for each type: maker and name, the package file, and the path its cabinets must
    // name. A file with no leading slash lies in the library folder; the others are used as
    // written.
    const struct
    {
        const char *maker, *name, *file;
        QString expected;
    } types[] = {
        {"Q", "A_B", "Q_A_B_128x64.rcfgx", "/Cabinets/Q_A_B_128x64.rcfgx"},
        {"Q_A", "B", "Q_A_B_128x64_1.rcfgx", "/Cabinets/Q_A_B_128x64_1.rcfgx"},
        // No package, or one outside the library's folder: the standard name.
        {"Q", "C", "", "/Cabinets/Q_C_128x64.rcfgx"},
        {"Q", "D", "/elsewhere/Q_D_128x64_1.rcfgx", "/Cabinets/Q_D_128x64.rcfgx"},
    };
    QList<CabinetData *> records;
    for (const auto &t : types) {
        auto *type = new CabinetData;
        type->setFactory(QLatin1String(t.maker));
        type->setCabinet(QLatin1String(t.name));
        type->setWidth(128);
        type->setHeight(64);
        const QString file = QLatin1String(t.file);
        // An empty file has to stay empty. With the folder put in front it would look like a
        // package in the library.
        type->setFilePath(file.isEmpty() || file.startsWith('/') ? file : library + file);
        records << type;
    }
    palette.createCabinetToolBar(records);
    // The source records go before the palette's types are used, so the palette has to hold
    // records of its own. The loop below takes them from projectTypes() for that reason.
    qDeleteAll(records);
    QCOMPARE(palette.projectTypes().size(), int(std::size(types)));
    ScreenScene *scene = view->scene();
    // Each round adds two cabinets of one type, first by the dialog and then by a click, since
    // both ways have to fill in the package path.
    for (int i = 0; i < int(std::size(types)); ++i) {
        const QString what = QLatin1String(types[i].maker) + '/' + QLatin1String(types[i].name);
        // A block of one cabinet from the add-cabinets dialog.
        ScreenCreateParam param;
        param.cabinets = {palette.projectTypes().at(i)};
        param.columns = 1;
        param.rows = 1;
        // The parameters are captured by reference, which holds because the hook is called within
        // the same round and replaced in the next.
        palette.runAddCabinetsDialog = [&param](ScreenCreateParam *p) {
            *p = param;
            return true;
        };
        QVERIFY(m_area->addRowOfCabinets());
        // The types are 128 wide and placed 200 apart, so the blocks of different rounds do not
        // overlap.
        emit scene->signal_opControlPosChanged(QPointF(200 * i, 0));
        QCOMPARE(scene->cabinets().size(), 2 * i + 1);
        // The newest cabinet is the last in the scene's list, so last() is the one just placed.
        QVERIFY2(scene->cabinets().last()->cabinetInfo()->getCabinetConfigPath() == types[i].expected,
                 qPrintable(what + ": " + scene->cabinets().last()->cabinetInfo()->getCabinetConfigPath()));
        view->setAddCabinetsNonManualFlag(false);
        // One cabinet clicked onto the canvas from the palette's button.
        QVERIFY(m_area->paletteCabinetClicked(i));
        // The blocks cover y 0 to 64, so a click at y 500 lands clear of them.
        const QPointF at(200 * i + 64, 500);
        // The preview follows the pointer; the click lands on it.
        for (QEvent::Type kind :
             {QEvent::GraphicsSceneMouseMove, QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease}) {
            // Qt reports the button that caused an event apart from the buttons held down: a
            // release names the left button as its cause but holds none, and a move has neither.
            QGraphicsSceneMouseEvent event(kind);
            event.setScenePos(at);
            event.setButton(kind == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
            event.setButtons(kind == QEvent::GraphicsSceneMousePress ? Qt::LeftButton : Qt::NoButton);
            // sendEvent() delivers at once, so the new cabinet can be checked without running the
            // event loop.
            QApplication::sendEvent(scene, &event);
        }
        QCOMPARE(scene->cabinets().size(), 2 * i + 2);
        QVERIFY2(scene->cabinets().last()->cabinetInfo()->getCabinetConfigPath() == types[i].expected,
                 qPrintable(what + ": " + scene->cabinets().last()->cabinetInfo()->getCabinetConfigPath()));
    }
    m_area->setPalette(nullptr);
}

// The clipboard belongs to the area and not to a screen. Copying leaves the source as it is, and
// the content stays after a paste, so it can be pasted more than once.
void TstEditing::copyInOneTabPasteInAnother()
{
    SceneView *one = m_area->createSceneView(0, QString(), true);
    SceneView *two = m_area->createSceneView(1, QString(), false);
    for (SceneView *v : {one, two})
        v->scene()->setMaxCabinetsCountPerScreen(2500);
    CabinetControl *a = placeCabinet(one->scene(), QPointF(100, 100));
    placeCabinet(one->scene(), QPointF(228, 100));
    a->setSelected(true);
    // The copy and paste slots take no screen; they work on the tab that is current when they are
    // called.
    m_tabs->setCurrentWidget(one);
    m_area->slot_copyToolButtonClicked();
    // Two cabinets stand on the screen but one is selected, and the selection decides what is
    // copied.
    QCOMPARE(m_area->clipboard().size(), 1);
    m_tabs->setCurrentWidget(two);
    m_area->slot_pasteToolButtonClicked();
    QCOMPARE(two->scene()->getAllCabinetsInCurrScreen().size(), 1);
    QCOMPARE(one->scene()->getAllCabinetsInCurrScreen().size(), 2);
    // A tab added after the copy pastes too.
    m_area->on_notifyAddTable();
    SceneView *three = m_area->currentView();
    three->scene()->setMaxCabinetsCountPerScreen(2500);
    QVERIFY(three != one && three != two);
    m_area->slot_pasteToolButtonClicked();
    QCOMPARE(three->scene()->getAllCabinetsInCurrScreen().size(), 1);
}

// Differs from copying in two ways: the source loses the cabinet at the cut itself, and the first
// paste empties the clipboard and clears the flag. A second paste then adds nothing, so a cut
// cabinet does not become two.
void TstEditing::cutPastesOnce()
{
    SceneView *one = m_area->createSceneView(0, QString(), true);
    SceneView *two = m_area->createSceneView(1, QString(), false);
    for (SceneView *v : {one, two})
        v->scene()->setMaxCabinetsCountPerScreen(2500);
    placeCabinet(one->scene(), QPointF(100, 100))->setSelected(true);
    m_tabs->setCurrentWidget(one);
    m_area->slot_cutToolButtonClicked();
    QVERIFY(m_area->cutFlag());
    QCOMPARE(one->scene()->getAllCabinetsInCurrScreen().size(), 0);
    m_tabs->setCurrentWidget(two);
    m_area->slot_pasteToolButtonClicked();
    QCOMPARE(two->scene()->getAllCabinetsInCurrScreen().size(), 1);
    QVERIFY(m_area->clipboard().isEmpty());
    QVERIFY(!m_area->cutFlag());
    m_area->slot_pasteToolButtonClicked();
    QCOMPARE(two->scene()->getAllCabinetsInCurrScreen().size(), 1);
}

// Each scene has an undo stack of its own. The group holds them together and its active stack, the
// one undo and redo work on, has to change with the tab.
void TstEditing::undoGroupFollowsTheCurrentTab()
{
    QUndoGroup group;
    m_area->setUndoGroup(&group);
    SceneView *one = m_area->createSceneView(0, QString(), true);
    SceneView *two = m_area->createSceneView(1, QString(), false);
    QCOMPARE(group.stacks().size(), 2);
    m_area->on_currentTableChanged(0);
    QCOMPARE(group.activeStack(), one->scene()->undoStack());
    m_area->on_currentTableChanged(1);
    QCOMPARE(group.activeStack(), two->scene()->undoStack());
    // A closed screen takes its stack out of the group, so undo can no longer reach it.
    m_area->removeScreen(1);
    QCOMPARE(group.stacks().size(), 1);
    // Empties the group before it goes out of scope, while the area itself lives on until
    // cleanup().
    m_area->clearScreens();
    QVERIFY(group.stacks().isEmpty());
}

// Settings reach the screens in different ways: a new screen starts from the configuration, the
// grid colour goes to the other screens too, and the move width changes the current screen.
// Changes are also written to the configuration.
void TstEditing::gridSettingsAndLock()
{
    m_config->setShowGird(true);
    m_config->setFrontMode(false);
    m_config->setMoveWidth(30);
    SceneView *one = m_area->createSceneView(0, QString(), true);
    SceneView *two = m_area->createSceneView(1, QString(), false);
    QVERIFY(one->scene()->isShowGrid());
    QVERIFY(!one->viewModeisFront());
    QCOMPARE(one->scene()->moveWidthValue(), 30);
    m_tabs->setCurrentWidget(one);
    m_area->on_updateGridColor(QColor(Qt::green));
    QCOMPARE(two->scene()->gridColor(), QColor(Qt::green));
    QCOMPARE(m_config->getGridColol(), QColor(Qt::green));
    // The second screen keeps its 30, but the configuration takes the 40, so a screen added later
    // starts with 40.
    m_area->slot_notifyWidthValue(40);
    QCOMPARE(one->scene()->moveWidthValue(), 40);
    QCOMPARE(two->scene()->moveWidthValue(), 30);
    QCOMPARE(m_config->getMoveWidth(), 40);
    placeCabinet(one->scene(), QPointF(0, 0))->setSelected(true);
    m_area->on_notifyDisabledCanvas(true);
    QVERIFY(one->scene()->isLockedMode());
    // Locking also clears the selection, so no selected cabinet is left on a screen that cannot be
    // edited.
    QVERIFY(one->scene()->selectedItems().isEmpty());
    QVERIFY(m_config->getEnableScnee());
    m_area->on_notifyAddTable();
    // The configuration has just stored the lock, yet a new screen starts unlocked.
    QVERIFY(!m_area->currentView()->scene()->isLockedMode());
    QCOMPARE(m_area->currentView()->scene()->moveWidthValue(), 40);
    // Front view was off in the configuration, and this action turns it on there and in the
    // current view.
    m_area->viewFrontModelAction();
    QVERIFY(m_config->getFrontMode());
    QVERIFY(m_area->currentView()->viewModeisFront());
}

// The dialog works on a copy of the settings in its widgets. updateUI() fills them from the
// configuration, and accepting writes them back.
void TstEditing::optionsDialog()
{
    m_config->setOnlineStates(true);
    m_config->setReciveInfo(false);
    m_config->setAutoLine(true);
    m_config->setShowGird(false);
    m_config->setSnapGird(true);
    m_config->setSnapCabinet(false);
    AdvancedDialog dialog;
    dialog.setSystemConfig(m_config.get());
    dialog.updateUI();
    QCOMPARE(dialog.size(), QSize(395, 334));
    QVERIFY(dialog.snapToGridRadio()->isChecked());
    QVERIFY(!dialog.snapToCabinetRadio()->isChecked());
    // A real click, so that the exclusion between the two snapping choices is tested along with
    // the value.
    QTest::mouseClick(dialog.snapToCabinetRadio(), Qt::LeftButton);
    QVERIFY(dialog.snapToCabinetRadio()->isChecked());
    QVERIFY(!dialog.snapToGridRadio()->isChecked());
    dialog.autoLineBox()->setChecked(false);
    dialog.showGridBox()->setChecked(true);
    // Cancelled: the configuration stays, and the next opening shows it.
    QTimer::singleShot(0, &dialog, [&dialog] { QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(m_config->getAutoLine());
    QVERIFY(!m_config->getShowGird());
    QVERIFY(m_config->getSnapGird());
    // The widgets still hold the cancelled changes until they are filled again.
    dialog.updateUI();
    QVERIFY(dialog.autoLineBox()->isChecked());
    QVERIFY(dialog.snapToGridRadio()->isChecked());

    // Accepted with the online box disabled: its state goes back unchanged.
    dialog.setOnlineStateCheckBoxDisabled(true);
    QVERIFY(!dialog.onlineStateBox()->isEnabled());
    dialog.autoLineBox()->setChecked(false);
    QTest::mouseClick(dialog.snapToCabinetRadio(), Qt::LeftButton);
    dialog.receiveInfoBox()->setChecked(true);
    QTimer::singleShot(0, &dialog, [&dialog] { QTest::mouseClick(dialog.okButton(), Qt::LeftButton); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // The disabled box was on before and stays on; disabling it must not be read as off.
    QVERIFY(m_config->getOnlineStates());
    QVERIFY(m_config->getReciveInfo());
    QVERIFY(!m_config->getAutoLine());
    QVERIFY(!m_config->getSnapGird());
    QVERIFY(m_config->getSnapCabinet());

    // The edit tab then applies automatic wiring to every screen.
    SceneView *one = m_area->createSceneView(0, QString(), true);
    SceneView *two = m_area->createSceneView(1, QString(), false);
    // Both screens are switched on by hand against the stored false. Otherwise the check would
    // also pass if viewConfigChanged() did nothing.
    one->setAutoLined(true);
    two->setAutoLined(true);
    QVERIFY(m_area->viewConfigChanged());
    QVERIFY(!one->scene()->isAutoLine());
    QVERIFY(!two->scene()->isAutoLine());
}

// One device can have a frame on two screens, but it has a single DVI offset. Each frame's offset
// is listed by screen, and the smaller x and the smaller y of the list make the device's offset.
void TstEditing::dviOffsetOfTwoScreens()
{
    SceneView *one = m_area->createSceneView(0, QString(), true);
    SceneView *two = m_area->createSceneView(1, QString(), false);
    one->scene()->setScreenName(QStringLiteral("North"));
    two->scene()->setScreenName(QStringLiteral("South"));
    DeviceFrameEditing frames(m_area.get());
    frames.connectScene(one->scene());
    frames.connectScene(two->scene());
    QList<QPoint> stored;
    frames.storeDviOffset = [&](const DeviceBaseInfo &, const QPoint &p) { stored.append(p); };
    CabinetControl *a = placeWiredCabinet(one->scene(), QPointF(0, 0), 0, 0);
    CabinetControl *b = placeWiredCabinet(two->scene(), QPointF(0, 0), 0, 1);
    QCOMPARE(one->scene()->getDeviceList().size(), 1);
    // A copy, because the cabinet and its device record are deleted further down while the lookups
    // go on.
    const DeviceBaseInfo device(*a->cabinetInfo()->getDeviceInfo());
    // Both frames reported on creation.
    QCOMPARE(frames.offsets(device).size(), 2);
    one->scene()->getDeviceList().first()->setPtOffset(QPoint(10, 20));
    two->scene()->getDeviceList().first()->setPtOffset(QPoint(30, 5));
    // A cabinet edit on one screen rebuilds the device's whole list.
    a->setSelected(true);
    one->scene()->moveCabinets(QPointF(128, 0), {a});
    QCOMPARE(frames.offsets(device).size(), 2);
    // From (10, 20) and (30, 5) come x = min(10, 30) = 10 and y = min(20, 5) = 5. The result need
    // not be the offset of either frame.
    QCOMPARE(DeviceFrameEditing::dviOffsetOf(frames.offsets(device)), QPoint(10, 5));
    QVERIFY(!stored.isEmpty());
    QCOMPARE(stored.last(), QPoint(10, 5));
    // With no frame there is no smallest value, so the offset is (0, 0).
    QCOMPARE(DeviceFrameEditing::dviOffsetOf({}), QPoint(0, 0));
    QCOMPARE(DeviceFrameEditing::dviOffsetOf({{QStringLiteral("x"), QPoint(7, 9)}}), QPoint(7, 9));

    // The last cabinet of the device goes on one screen, then on the other.
    b->setSelected(true);
    two->scene()->deleteSelected();
    // The other screen still has its frame, so only the entry of this one goes; the device leaves
    // the list with its last frame.
    QCOMPARE(frames.offsets(device).size(), 1);
    QCOMPARE(frames.offsets(device).first().screenName, one->scene()->getScreenName());
    one->scene()->deleteSelected();
    QVERIFY(!frames.hasDevice(device));
    // Removing a screen's entries by name.
    frames.addedDeviceControl(nullptr);
    frames.slot_removeDeviceControl(QStringLiteral("none"), device);
}

// The controls are locked as long as any screen is in edit mode, not just until the next one
// leaves it. Leaving is also the moment when the DVI offset goes to a device that is online.
void TstEditing::editModeOnTwoScreens()
{
    SceneView *one = m_area->createSceneView(0, QString(), true);
    SceneView *two = m_area->createSceneView(1, QString(), false);
    DeviceFrameEditing frames(m_area.get());
    frames.connectScene(one->scene());
    frames.connectScene(two->scene());
    QList<bool> enabled;
    frames.setControlsEnabled = [&](bool e) { enabled.append(e); };
    QList<QPoint> written;
    frames.writeDviOffset = [&](const DeviceBaseInfo &, const QPoint &p) { written.append(p); };
    placeWiredCabinet(one->scene(), QPointF(0, 0), 0, 0);
    placeWiredCabinet(two->scene(), QPointF(0, 0), 0, 1);
    DeviceControl *f1 = one->scene()->getDeviceList().first();
    DeviceControl *f2 = two->scene()->getDeviceList().first();
    // The first device is set online and the second stays offline, which decides below who gets an
    // offset written.
    f1->getDeviceInfo()->setDevOnlineState(1);
    emit one->scene()->signal_enterEditMode(f1, true);
    QCOMPARE(enabled.last(), false);
    emit one->scene()->signal_enterEditMode(f1, false);
    QCOMPARE(enabled.last(), true);
    // Online, a model without rotation: the DVI offset is written.
    QCOMPARE(written.size(), 1);
    emit one->scene()->signal_enterEditMode(f1, true);
    emit two->scene()->signal_enterEditMode(f2, true);
    emit one->scene()->signal_enterEditMode(f1, false);
    // The first screen has left, but the second is still being edited, so the controls stay
    // disabled.
    QCOMPARE(enabled.last(), false);
    QVERIFY(frames.isAnySceneInEditMode());
    emit two->scene()->signal_enterEditMode(f2, false);
    QCOMPARE(enabled.last(), true);
    // The second frame's device is offline: nothing more is written.
    QCOMPARE(written.size(), 2);
}

// A device framed on two screens, the second renamed and then its frame
// gone: leaving the edit mode on the first writes the first frame's own
// offset, not the smaller one of the frame that went.
void TstEditing::renamedScreenLeavesTheOffsetsWithItsFrame_data()
{
    QTest::addColumn<bool>("closeTheTab");
    QTest::newRow("its tab closed") << true;
    QTest::newRow("its cabinets deleted") << false;
}

void TstEditing::renamedScreenLeavesTheOffsetsWithItsFrame()
{
    QFETCH(bool, closeTheTab);
    SceneView *one = m_area->createSceneView(0, QString(), true);
    SceneView *two = m_area->createSceneView(1, QString(), false);
    one->scene()->setScreenName(QStringLiteral("North"));
    two->scene()->setScreenName(QStringLiteral("South"));
    DeviceFrameEditing frames(m_area.get());
    // Closing a tab goes through the area, which needs the frame editing to drop the screen's
    // entries from it.
    m_area->setFrameEditing(&frames);
    frames.connectScene(one->scene());
    frames.connectScene(two->scene());
    QList<QPoint> written;
    frames.writeDviOffset = [&](const DeviceBaseInfo &, const QPoint &p) { written.append(p); };
    CabinetControl *a = placeWiredCabinet(one->scene(), QPointF(0, 0), 0, 0);
    CabinetControl *b = placeWiredCabinet(two->scene(), QPointF(0, 0), 0, 1);
    DeviceControl *kept = one->scene()->getDeviceList().first();
    kept->setPtOffset(QPoint(10, 20));
    two->scene()->getDeviceList().first()->setPtOffset(QPoint(30, 5));
    // A cabinet edit takes both frames' offsets into the device's list.
    a->setSelected(true);
    one->scene()->moveCabinets(QPointF(128, 0), {a});
    one->scene()->clearSelection();
    const DeviceBaseInfo device(*a->cabinetInfo()->getDeviceInfo());
    QCOMPARE(frames.offsets(device).size(), 2);

    // The entry was made while the screen was called South. From here on a search by the current
    // name alone would not find it.
    two->scene()->setScreenName(QStringLiteral("Hall"));
    if (closeTheTab) {
        m_area->removeScreen(1);
    } else {
        b->setSelected(true);
        two->scene()->deleteSelected();
    }

    kept->getDeviceInfo()->setDevOnlineState(1);
    emit one->scene()->signal_enterEditMode(kept, true);
    emit one->scene()->signal_enterEditMode(kept, false);
    // If the (30, 5) of the vanished frame were still listed, the smaller values would give (10,
    // 5) instead.
    QCOMPARE(written, QList<QPoint>{QPoint(10, 20)});
    // The frame editing is destroyed with this function, before the area, so the area must not
    // keep its pointer.
    m_area->setFrameEditing(nullptr);
}

// Called without a connected scene, so the offset set on the frame is known when
// addedDeviceControl() joins it with the one the device reports.
void TstEditing::onlineFrameTakesTheReportedOffset()
{
    SceneView *one = m_area->createSceneView(0, QString(), true);
    DeviceFrameEditing frames(m_area.get());
    frames.isOnlineMode = [] { return true; };
    frames.reportedDviOffset = [](const DeviceBaseInfo &, QPoint *p) {
        *p = QPoint(20, 10);
        return true;
    };
    frames.deviceResolution = [](const DeviceBaseInfo &) { return QSize(3840, 2160); };
    placeWiredCabinet(one->scene(), QPointF(0, 0), 0, 0);
    DeviceControl *frame = one->scene()->getDeviceList().first();
    frame->setPtOffset(QPoint(0, 50));
    frames.addedDeviceControl(frame);
    // x comes from the report, 20 in place of 0, while y keeps the frame's 50 although the report
    // says 10. The list must then hold the same joined offset.
    QCOMPARE(frame->ptOffset(), QPoint(20, 50));
    QCOMPARE(frames.offsets(*frame->getDeviceInfo()).first().offset, QPoint(20, 50));
}

// The screens read back from the cards: each cabinet takes the model and
// angle of the card read at its port, index and size, and each device's
// frame asks for the read results once, not once a cabinet added (which
// grew with the square of the screen).
void TstEditing::readBackTakesTheCardsModelsOnceAFrame()
{
    SceneView *view = m_area->createSceneView(0, QString(), true);
    DeviceFrameEditing frames(m_area.get());
    frames.connectScene(view->scene());
    frames.isOnlineMode = [] { return true; };
    const int columns = 6;
    // Device 0 on two ports, device 1 on one; each card's model told by
    // its device and index.
    QMap<QString, QList<ReceivingCardRecord>> results;
    // The model depends on device and index but not on the port: device 1, index 2 gives 0x1100 +
    // 16 + 2 = 0x1112.
    for (int device = 0; device < 2; ++device) {
        QList<ReceivingCardRecord> cards;
        for (int port = 0; port < 2; ++port)
            for (int index = 0; index < columns; ++index)
                cards.append({port, index, 128, 128, 0x1100 + 16 * device + index, 90});
        // The key is the port name, a dash and the device number, the form resultKeyMatches()
        // compares.
        results.insert(QStringLiteral("A1-%1").arg(device), cards);
    }
    // A card read twice at one place: the later read counts. A card of
    // another size at a cabinet's place is not that cabinet's.
    results[QStringLiteral("A1-0")].append({0, 1, 128, 128, 0x1234, 0});
    // The cards were appended port by port, so entry 2 is port 0, index 2. At 256 wide it no
    // longer fits the 128 wide cabinet there.
    results[QStringLiteral("A1-1")][2].width = 256;
    int asked = 0;
    // Counts the requests. The results are handed out as a whole each time, so one request is
    // enough for all cabinets of a frame.
    frames.readResults = [&] {
        ++asked;
        return results;
    };
    QList<CabinetInfo *> records;
    for (int device = 0; device < 2; ++device)
        for (int port = 0; port < (device == 0 ? 2 : 1); ++port)
            for (int index = 0; index < columns; ++index) {
                auto *r = new CabinetInfo;
                r->setPositionX(128 * index);
                // records.size() is taken before the append: numbers 0 to 5 give row 0, 6 to 11
                // row 1 and 12 to 17 row 2, so each port has a row of its own.
                r->setPositionY(128 * (records.size() / columns));
                r->setWidth(128);
                r->setHeight(128);
                // None of the cards has model 7, so a cabinet that took no card can be told from
                // one that did.
                r->setModelId(7);
                r->getDeviceInfo()->setDeviceID(qint8(device));
                r->getDeviceInfo()->setCommPortName(QStringLiteral("A1"));
                r->getDeviceInfo()->setDevOnlineState(1);
                r->setUnPortID(qint8(port));
                r->setUnConnectID(quint16(index));
                records << r;
            }
    view->scene()->setCabinetDatas(records, true);
    // The scene has made its own cabinets from the records, so the caller's can go before the
    // checks.
    qDeleteAll(records);
    QCOMPARE(view->scene()->getDeviceList().size(), 2);
    // Two frames and so two requests, for 18 cabinets.
    QCOMPARE(asked, 2);
    QMap<QString, int> models;
    for (CabinetControl *cabinet : view->scene()->cabinets()) {
        const CabinetInfo *info = cabinet->cabinetInfo();
        models.insert(QStringLiteral("%1/%2/%3")
                          .arg(info->getDeviceInfo()->getDeviceID())
                          .arg(info->getUnPortID())
                          .arg(info->getUnConnectID()),
                      info->getModelId());
    }
    // 18 different keys, so no cabinet is missing and no two share device, port and index.
    QCOMPARE(models.size(), 3 * columns);
    for (int device = 0; device < 2; ++device)
        for (int port = 0; port < (device == 0 ? 2 : 1); ++port)
            for (int index = 0; index < columns; ++index) {
                const int model = models.value(QStringLiteral("%1/%2/%3").arg(device).arg(port).arg(index));
                const int card = 0x1100 + 16 * device + index;
                // The one cabinet whose card had another width. It must not take that card's
                // model.
                if (device == 1 && port == 0 && index == 2)
                    QVERIFY(model != card);
                else
                    QCOMPARE(model, device == 0 && port == 0 && index == 1 ? 0x1234 : card);
            }
}

// The port name may contain dashes itself, so the key cannot simply be split at the first one. The
// whole name and the whole number have to match: "COM-3-20" starts like the right key but belongs
// to device 20.
void TstEditing::resultKeyWithDashes()
{
    DeviceBaseInfo device(0, QStringLiteral("COM-3"), 2, false, 4);
    QVERIFY(DeviceFrameEditing::resultKeyMatches(QStringLiteral("COM-3-2"), device));
    QVERIFY(!DeviceFrameEditing::resultKeyMatches(QStringLiteral("COM-3-20"), device));
    QVERIFY(!DeviceFrameEditing::resultKeyMatches(QStringLiteral("COM-2"), device));
    QVERIFY(!DeviceFrameEditing::resultKeyMatches(QStringLiteral("COM"), device));
}

void TstEditing::propertyTexts()
{
    CabinetInfo c;
    c.setCabinetName(QStringLiteral("P3"));
    c.setWidth(128);
    c.setHeight(128);
    // Name and size together. A name that already has a bracket, as below, is shown without the
    // size.
    QCOMPARE(PropertyBinding::cabinetTypeText(&c), QStringLiteral("P3(128x128)"));
    c.setCabinetName(QStringLiteral("P3(indoor)"));
    QCOMPARE(PropertyBinding::cabinetTypeText(&c), QStringLiteral("P3(indoor)"));
    c.getDeviceInfo()->setDeviceID(qint8(-1)); // 255: no device
    QCOMPARE(PropertyBinding::deviceText(&c), QString());
    c.getDeviceInfo()->setDeviceID(0);
    // Device numbers start at 0 but are shown from 1, so device 0 ends in "-1".
    QVERIFY(PropertyBinding::deviceText(&c).endsWith(QStringLiteral("-1")));
}

void TstEditing::angleText_data()
{
    QTest::addColumn<QList<double>>("angles");
    QTest::addColumn<QString>("text");
    // The angles are stored as float, where 30.000001 becomes about 30.0000019. The difference is
    // still far below 1e-5, so the three count as equal.
    QTest::newRow("agree within 1e-5") << QList<double>{30, 30.000001, 30} << QStringLiteral("30");
    // Cabinets that differ have no common angle, and the field stays empty instead of showing one
    // of them.
    QTest::newRow("disagree") << QList<double>{30, 31, 30} << QString();
    QTest::newRow("one rounds") << QList<double>{29.6} << QStringLiteral("30");
}

void TstEditing::angleText()
{
    QFETCH(QList<double>, angles);
    QFETCH(QString, text);
    // Owns the records, while the list holds plain pointers to them. The pointers stay good when
    // the vector grows, because the records themselves do not move.
    std::vector<std::unique_ptr<CabinetInfo>> owned;
    QList<CabinetInfo *> list;
    for (double a : angles) {
        owned.emplace_back(new CabinetInfo);
        owned.back()->setRotationAngle(float(a));
        list.append(owned.back().get());
    }
    QCOMPARE(PropertyBinding::angleText(list), text);
}

// The same typed number has two meanings: with several cabinets selected it is added to each
// angle, with one it replaces the angle.
void TstEditing::typedAngle()
{
    SceneView *one = m_area->createSceneView(0, QString(), true);
    ScreenScene *scene = one->scene();
    CabinetControl *a = placeCabinet(scene, QPointF(0, 0), 128, 128, 10);
    CabinetControl *b = placeCabinet(scene, QPointF(400, 0), 128, 128, 20);
    PropertyBinding binding(m_area.get());
    a->setSelected(true);
    b->setSelected(true);
    const int before = scene->undoStack()->count();
    binding.on_cabinetPositionAngleValueChanged(45);
    // 10 + 45 = 55 and, for the other cabinet, 20 + 45 = 65. Both changes make one undo step, so
    // one undo brings both back.
    QCOMPARE(a->cabinetInfo()->getRotationAngle(), 55.0);
    QCOMPARE(b->cabinetInfo()->getRotationAngle(), 65.0);
    QCOMPARE(scene->undoStack()->count(), before + 1);
    scene->undoStack()->undo();
    QCOMPARE(a->cabinetInfo()->getRotationAngle(), 10.0);
    QCOMPARE(b->cabinetInfo()->getRotationAngle(), 20.0);
    b->setSelected(false);
    binding.on_cabinetPositionAngleValueChanged(45);
    // After the undo the angle is 10 again. The result is 45 and not 55, because one cabinet alone
    // takes the typed value as it is.
    QCOMPARE(a->cabinetInfo()->getRotationAngle(), 45.0);
}

void TstEditing::framesFollowTheSelection()
{
    SceneView *one = m_area->createSceneView(0, QString(), true);
    ScreenScene *scene = one->scene();
    RecordingPanel panel;
    RecordingCanvas canvas;
    PropertyBinding binding(m_area.get());
    binding.setPanels(&panel, &canvas);
    QString page;
    binding.setFirstPageName = [&](const QString &name) { page = name; };
    binding.connectScene(scene);
    QWidget container;
    // Much higher than the frames need, so the height of 350 checked below must come from the
    // binding.
    container.resize(260, 900);
    binding.setContainer(&container);

    // Nothing selected: the canvas frame, page "画布".
    binding.ShowProperty(scene);
    QVERIFY(canvas.shown);
    QCOMPARE(page, QStringLiteral("画布"));
    QCOMPARE(canvas.name, QStringLiteral("屏幕 1"));

    CabinetControl *a = placeCabinet(scene, QPointF(0, 0));
    a->setSelected(true);
    binding.ShowProperty(scene);
    QVERIFY(!canvas.shown);
    QCOMPARE(page, QStringLiteral("属性"));
    QVERIFY(panel.visible.value(CabinetPropertyPanel::CabinetFrame));
    // Offline: no test display, no advanced frame.
    QVERIFY(!panel.visible.value(CabinetPropertyPanel::TestDisplayFrame));
    QVERIFY(!panel.visible.value(CabinetPropertyPanel::AdvancedFrame));
    // The heights are the frames' own, shown or not.
    QCOMPARE(binding.currentHeight(), 100 + 120 + 130);
    QCOMPARE(container.height(), 350);
    // The fixture's cabinet has no name, so the size stands alone.
    QCOMPARE(panel.type, QStringLiteral("(128x128)"));
    binding.setOnline(true);
    binding.ShowProperty(scene);
    QVERIFY(panel.visible.value(CabinetPropertyPanel::TestDisplayFrame));
    QVERIFY(panel.visible.value(CabinetPropertyPanel::AdvancedFrame));
    QCOMPARE(binding.baseHeight(), 100 + 120);
    QCOMPARE(binding.currentHeight(), 100 + 120 + 130);
    binding.slot_cabinetAdvanceHeight(40);
    // The advanced part's own 130 is replaced by the 40 passed in: 100 + 120 + 40 = 260.
    QCOMPARE(container.height(), 260);
    // Two cabinets: the position fields show "---".
    CabinetControl *b = placeCabinet(scene, QPointF(200, 0));
    b->setSelected(true);
    binding.ShowProperty(scene);
    QCOMPARE(panel.mapX, QStringLiteral("0")); // no device frame on this screen
    // Emptied so that the text checked next can only come from the following call.
    panel.mapX.clear();
    binding.setCabinetPostionEnabled(false);
    QCOMPARE(panel.mapX, QStringLiteral("---"));
}

// The mapping position is the cabinet's place measured from the top-left corner of its device's
// area. The test goes both ways: from the scene to the fields, and in edit mode from the fields
// back to the cabinet.
void TstEditing::mappingPosition()
{
    SceneView *one = m_area->createSceneView(0, QString(), true);
    ScreenScene *scene = one->scene();
    RecordingPanel panel;
    PropertyBinding binding(m_area.get());
    binding.setPanels(&panel, nullptr);
    bool editing = false;
    // Reads the local flag at each call, so the test enters edit mode by changing the flag.
    binding.isInEditMode = [&](ScreenScene *) { return editing; };
    CabinetControl *c = placeWiredCabinet(scene, QPointF(1200, 300), 0, 0);
    CabinetControl *d = placeWiredCabinet(scene, QPointF(1328, 300), 0, 1);
    DeviceControl *frame = scene->getDeviceList().first();
    frame->setPtOffset(QPoint(200, 200));
    // The leftmost cabinet stands at (1200, 300). Taking the offset of (200, 200) from it puts the
    // area's corner at (1000, 100).
    QCOMPARE(frame->getRectArea().topLeft(), QPointF(1000, 100));
    scene->setCurrDeviceItem(frame);
    c->setSelected(true);
    binding.ShowProperty(scene);
    QCOMPARE(panel.mapX, QStringLiteral("200"));
    QCOMPARE(panel.mapY, QStringLiteral("200"));
    QVERIFY(!panel.mappingEnabled);
    // The frame placed anew, as the cards' own offset does after an open:
    // the panel follows without another click.
    binding.connectScene(scene);
    // The cabinets stay and the area moves: its corner goes to (1200 - 212, 300 - 234) = (988,
    // 66), so the fields must read 212 and 234.
    frame->setPtOffset(QPoint(212, 234));
    QTRY_COMPARE(panel.mapX, QStringLiteral("212"));
    QCOMPARE(panel.mapY, QStringLiteral("234"));
    frame->setPtOffset(QPoint(200, 200));
    // Waits until the old offset is shown again, so no late update gets into the steps below.
    QTRY_COMPARE(panel.mapX, QStringLiteral("200"));

    // Outside edit mode a typed value moves nothing.
    panel.mapValueX = 500;
    binding.slot_modifyXmapPosition(500);
    QCOMPARE(c->pos(), QPointF(1200, 300));

    editing = true;
    binding.ShowProperty(scene);
    QVERIFY(panel.mappingEnabled);
    // Only Y edited: x stays although the X field holds another number.
    panel.mapValueY = 250;
    // y becomes 100 + 250 = 350. The X field still holds 500 from above; taking it along would
    // move the cabinet to x 1500 already here.
    binding.slot_modifyYmapPosition(250);
    QCOMPARE(c->pos(), QPointF(1200, 350));
    const int steps = scene->undoStack()->count();
    binding.slot_modifyXmapPosition(500);
    // 1000 + 500 = 1500, measured from the area's corner, with y kept at 350.
    QCOMPARE(c->pos(), QPointF(1500, 350));
    QCOMPARE(scene->undoStack()->count(), steps + 1);
    // The leftmost cabinet is now d at 1328: offset x 328 from the area's 1000.
    QCOMPARE(frame->ptOffset().x(), 328);
    // The second cabinet matters by standing in the scene; the variable is not used otherwise.
    Q_UNUSED(d)
}

void TstEditing::groupFields()
{
    SceneView *one = m_area->createSceneView(0, QString(), true);
    ScreenScene *scene = one->scene();
    QStringList told;
    // The hook is set for all scenes and captures a local list, so it has to be removed before the
    // function ends.
    ScreenScene::setInformationShower([&](QWidget *, const QString &, const QString &text) { told << text; });
    QList<CabinetControl *> cabinets;
    for (int i = 0; i < 4; ++i)
        cabinets << placeCabinet(scene, QPointF(200 + 128 * i, 300));
    // Makes a group from two cabinets. The scene's record of the selection is brought up to date
    // before setGroup(), which works on what is selected.
    auto group = [&](int a, int b) {
        scene->clearSelection();
        cabinets.at(a)->setSelected(true);
        cabinets.at(b)->setSelected(true);
        scene->updateSelectedItems(false);
        one->setGroup();
    };
    group(0, 1);
    group(2, 3);
    QCOMPARE(scene->groups().size(), 2);
    scene->groups().at(0)->setGroupName(QStringLiteral("East"));
    scene->groups().at(1)->setGroupName(QStringLiteral("West"));
    RecordingPanel panel;
    PropertyBinding binding(m_area.get());
    binding.setPanels(&panel, nullptr);
    binding.connectScene(scene);
    scene->clearSelection();
    cabinets.at(0)->setSelected(true);
    cabinets.at(1)->setSelected(true);
    scene->updateSelectedItems(false);
    binding.slot_showGroupProperty(scene->groups().at(0));
    QVERIFY(panel.visible.value(CabinetPropertyPanel::GroupFrame));
    QCOMPARE(panel.groupName, QStringLiteral("East"));
    // The group's x is that of its leftmost cabinet, placed at 200.
    QCOMPARE(panel.groupX, 200);
    // A name another group has: refused with the scene's message, field emptied.
    binding.slot_groupNameChanged(QStringLiteral("West"));
    QCOMPARE(panel.groupName, QString());
    QCOMPARE(told, QStringList{QStringLiteral("该组名已经存在，请重新输入！")});
    QCOMPARE(scene->groups().at(0)->getGroupName(), QStringLiteral("East"));
    // A typed 0 is a coordinate like any other, one undo step.
    scene->groups().at(0)->setIsSelected(true);
    // Counted just before the edit, so the steps made by grouping do not enter the comparison.
    const int steps = scene->undoStack()->count();
    // The group stands at 200, so reaching 0 is a real move. Taking 0 for an empty field would
    // leave it where it is.
    binding.slot_groupPositionXValueChanged(0);
    QCOMPARE(scene->groups().at(0)->getGroupPos().x(), 0.0);
    QCOMPARE(scene->undoStack()->count(), steps + 1);
    ScreenScene::setInformationShower(nullptr);
}

// Supplies main() with the application object the widgets need. The include after it brings in the
// generated meta-object code, which a class with Q_OBJECT declared in a source file requires.
QTEST_MAIN(TstEditing)
#include "tst_editing.moc"
