// The screen the card holds, read back from the start page's screen list into
// a new project, edited (a cabinet moved), sent, and read back again into
// another one, with the real DeviceServer and a simulated controller in a
// private network namespace, in Chinese and in English (switched before or
// after the read-back): each send puts the moved cabinet's place into the
// card's position registers, and the next read-back shows it where it was
// put, also after a second edit that the send finds by its changes alone;
// the panel's place in the input picture follows the typed X. In a device
// frame's edit mode a typed place in the input picture moves the cabinet, and
// an edit of the other axis afterwards keeps it: the card gets both.
#include "languagechoice.h"
#include "onlineprogram.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/programassembly.h"

#include "editor/cabinetcontrol.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "panels/cabinetpropertyframe.h"
#include "send/screensendarea.h"
#include "startup/appguider.h"
#include "startup/startlistwidgets.h"

#include "cabinetbutton.h"
#include "cabinetinfo.h"
#include "drawer.h"
#include "draweritemcontent.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "orvantadefines.h"

#include "messageboxanswer.h"

#include <QtEndian>
#include <QtTest>

class TestReadBackEditE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void editedReadBackReachesTheCard_data();
    void editedReadBackReachesTheCard();
    void mappingEditKeepsTheOtherAxis_data();
    void mappingEditKeepsTheOtherAxis();

private:
    ScreenEditorArea *editor() const { return dynamic_cast<ScreenEditorArea *>(m_window->editorArea()); }
    // The cabinets of the current screen, by their place in the chain.
    QList<CabinetInfo *> chain() const;
    // Closes the window without saving and opens the screen the card holds,
    // once the start page lists it with the given size.
    void readBack(const QString &size);
    // The card's position register of the cabinet at `index` on `port`.
    QPoint stored(int port, int index) const;

    OnlineProgram m_program;
    MainWindow *m_window = nullptr;
    int m_made = 0;
};

void TestReadBackEditE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController());
    QVERIFY(m_program.openStartPage());
}

void TestReadBackEditE2E::cleanupTestCase()
{
    m_program.stop();
}

void TestReadBackEditE2E::cleanup()
{
    m_program.closeWindowInChinese();
}

QList<CabinetInfo *> TestReadBackEditE2E::chain() const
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


void TestReadBackEditE2E::readBack(const QString &size)
{
    MessageBoxAnswer answer;
    if (m_window->projectArea()->hasUnsavedEdits())
        answer.answerNext(MessageBoxAnswer::Action::Ok); // "不保存"
    QVERIFY(m_window->close());
    AppGuider *page = m_program.page();
    WAIT_VERIFY(page->isVisible());
    // The list follows the card's software space after the send.
    auto listed = [page, size] {
        const QList<CustomListWidgetMulItem *> items = page->screenListWidget()->getItems();
        return items.size() == 1 && items.first()->getLabelList().last()->text() == size;
    };
    WAIT_VERIFY_WITH_TIMEOUT(listed(), 30000);
    QTest::mouseDClick(page->screenListWidget()->getItems().first(), Qt::LeftButton);
    WAIT_VERIFY_WITH_TIMEOUT(m_window->isVisible(), 20000);
    WAIT_COMPARE_WITH_TIMEOUT(chain().size(), 2, 20000);
}

QPoint TestReadBackEditE2E::stored(int port, int index) const
{
    const QByteArray bytes =
        m_program.controller()->engine()->memory(0, 0, quint8(port), 0, 0x03000000 + 0x1000 * quint32(port) + 4 * quint32(index), 4);
    return QPoint(qFromLittleEndian<quint16>(bytes.constData()), qFromLittleEndian<quint16>(bytes.constData() + 2));
}

void TestReadBackEditE2E::editedReadBackReachesTheCard_data()
{
    QTest::addColumn<int>("english"); // 0: never, 1: before the read-back, 2: after it
    QTest::newRow("in Chinese") << 0;
    QTest::newRow("English before the read-back") << 1;
    QTest::newRow("English after the read-back") << 2;
}

void TestReadBackEditE2E::editedReadBackReachesTheCard()
{
    QFETCH(int, english);
    const QString name = QStringLiteral("Back%1").arg(++m_made);
    // A row of two cabinets of the first type, wired with the first pattern.
    QVERIFY(m_program.newOnlineProject(this, name, 2, 1, QStringLiteral("新建在线设计"), true));
    m_window = m_program.window();
    QCOMPARE(chain().size(), 2);
    bool ok = false;
    QStringList texts = sendFromWindow(m_window, &ok);
    QVERIFY2(ok, qPrintable(texts.join(QLatin1Char('|'))));
    const int port = chain().at(1)->getUnPortID();
    QCOMPARE(stored(port, 1), QPoint(128, 0));

    if (english == 1)
        UserDriving::chooseLanguage(m_window, QStringLiteral("(en)"));
    readBack(QStringLiteral("256x128"));
    if (english == 2)
        UserDriving::chooseLanguage(m_window, QStringLiteral("(en)"));
    QCOMPARE(chain().at(1)->getPositionX() - chain().at(0)->getPositionX(), 128.0);

    // The second cabinet put at a new X, as the panel's X field does it;
    // the second time the send finds the move by its changes alone.
    struct Step
    {
        qreal right;   // the place of the second cabinet from the first one
        QString size;  // the screen as the start page lists it afterwards
    };
    const QList<Step> steps{{400, QStringLiteral("528x128")}, {500, QStringLiteral("628x128")}};
    for (const Step &step : steps) {
        SceneView *view = editor()->currentView();
        QList<CabinetInfo *> cabinets = chain();
        const QPointF from(cabinets.at(0)->getPositionX(), cabinets.at(0)->getPositionY());
        // A click on the second cabinet, then its X in the panel.
        const QPointF middle(cabinets.at(1)->getPositionX() + 64, cabinets.at(1)->getPositionY() + 40);
        view->view()->centerOn(middle);
        QTest::mouseClick(view->view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->view()->mapFromScene(middle));
        QCOMPARE(view->scene()->getSelectedCabinetsInCurrScreen(), QList<CabinetInfo *>{cabinets.at(1)});
        auto *panel = m_window->findChild<CabinetPropertyFrame *>();
        QVERIFY(panel && panel->positionXField()->isVisible() && panel->positionXField()->isEnabled());
        panel->positionXField()->setValue(int(from.x() + step.right));
        QCOMPARE(chain().at(1)->getPositionX() - from.x(), step.right);
        // The place in the card's input picture follows, as after a drag.
        QCOMPARE(panel->getMappingPostionXValue()->value(), int(step.right));
        QCOMPARE(panel->getMappingPostionYValue()->value(), 0);
        texts = sendFromWindow(m_window, &ok);
        QVERIFY2(ok, qPrintable(texts.join(QLatin1Char('|'))));
        QCOMPARE(stored(port, 0), QPoint(0, 0));
        QCOMPARE(stored(port, 1), QPoint(int(step.right), 0));
        readBack(step.size);
        cabinets = chain();
        QCOMPARE(cabinets.at(1)->getPositionX() - cabinets.at(0)->getPositionX(), step.right);
        QCOMPARE(cabinets.at(1)->getPositionY(), cabinets.at(0)->getPositionY());
    }
}

void TestReadBackEditE2E::mappingEditKeepsTheOtherAxis_data()
{
    QTest::addColumn<bool>("mappingX"); // the place in the input picture typed first is X, else Y
    QTest::newRow("X then Y") << true;
    QTest::newRow("Y then X") << false;
}

// Typed as a user types: the field's text replaced, then Return.
static void type(SpinBoxEx *field, int value)
{
    field->setFocus();
    field->findChild<QLineEdit *>()->selectAll();
    QTest::keyClicks(field, QString::number(value));
    QTest::keyClick(field, Qt::Key_Return);
}

void TestReadBackEditE2E::mappingEditKeepsTheOtherAxis()
{
    QFETCH(bool, mappingX);
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Map%1").arg(++m_made), 2, 1,
                                       QStringLiteral("新建在线设计"), true));
    m_window = m_program.window();
    m_window->resize(1400, 900);
    QCOMPARE(chain().size(), 2);
    SceneView *view = editor()->currentView();
    ScreenScene *scene = view->scene();
    const int port = chain().at(1)->getUnPortID();

    // The card's output in the drawer shows its frame; the view's device
    // button puts the frame into edit mode.
    Drawer *drawer = m_window->findChild<Drawer *>();
    QVERIFY(drawer && !drawer->drawerItemList().isEmpty());
    DrawerItem *card = drawer->drawerItemList().first();
    if (drawer->getSelectItem() != 0)
        QTest::mouseClick(card->headerFrame(), Qt::LeftButton);
    auto *outputs = qobject_cast<DrawerItemContent *>(card->getItem());
    QVERIFY(outputs && outputs->lsRowLineItems().size() > port);
    QTest::mouseClick(outputs->lsRowLineItems().at(port)->portButton(), Qt::LeftButton);
    QVERIFY(scene->getCurrDeviceItem());
    QTest::mouseClick(view->operateSceneButton(), Qt::LeftButton);
    QVERIFY(scene->isInEditMode());

    // The second cabinet picked.
    QList<CabinetInfo *> cabinets = chain();
    const QPointF middle(cabinets.at(1)->getPositionX() + 64, cabinets.at(1)->getPositionY() + 40);
    view->view()->centerOn(middle);
    QTest::mouseClick(view->view()->viewport(), Qt::LeftButton, Qt::NoModifier, view->view()->mapFromScene(middle));
    QCOMPARE(scene->getSelectedCabinetsInCurrScreen(), QList<CabinetInfo *>{cabinets.at(1)});
    auto *panel = m_window->findChild<CabinetPropertyFrame *>();
    QVERIFY(panel && panel->getMappingPostionXValue()->isEnabled());
    QCOMPARE(panel->getMappingPostionXValue()->value(), 128);
    QCOMPARE(panel->getMappingPostionYValue()->value(), 0);
    const QPointF from(cabinets.at(1)->getPositionX(), cabinets.at(1)->getPositionY());

    // One axis as a place in the input picture, the other as a position.
    if (mappingX) {
        type(panel->getMappingPostionXValue(), 300);
        QCOMPARE(cabinets.at(1)->getPositionX() - from.x(), 172.0);
        type(panel->positionYField(), int(from.y()) + 40);
    } else {
        type(panel->getMappingPostionYValue(), 40);
        QCOMPARE(cabinets.at(1)->getPositionY() - from.y(), 40.0);
        type(panel->positionXField(), int(from.x()) + 172);
    }
    QTest::mouseClick(view->operateSceneButton(), Qt::LeftButton);
    QVERIFY(!scene->isInEditMode());

    // The card has the cabinet where both edits put it, and so has the canvas.
    bool ok = false;
    const QStringList texts = sendFromWindow(m_window, &ok);
    QVERIFY2(ok, qPrintable(texts.join(QLatin1Char('|'))));
    QCOMPARE(stored(port, 0), QPoint(0, 0));
    QCOMPARE(stored(port, 1), QPoint(300, 40));
    QCOMPARE(QPointF(cabinets.at(1)->getPositionX(), cabinets.at(1)->getPositionY()) - from, QPointF(172, 40));
}

QTEST_MAIN(TestReadBackEditE2E)
#include "test_readbackedit_e2e.moc"
