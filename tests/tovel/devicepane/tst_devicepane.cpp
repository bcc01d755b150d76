// The device pane: sizes, the online flag, the self flag, the add button,
// relays; and the add-device dialog: language filter, port order, model name,
// counts, confirming.

#include "panerig.h"

#include "adddevicedialog.h"
#include "browsedevicetreewidget.h"
#include "browsedevicewidget.h"

#include "elidingcontrols.h"
#include "hovertables.h"
#include "toolbuttons.h"

#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <QtTest>

using namespace Tovel;
using namespace PaneRig;

namespace {
const QString Chinese = QStringLiteral("中文(zh-cn)");
const QString English = QStringLiteral("English(en)");
} // namespace

class TestDevicePane : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTestFont(); }
    void init() { DEVICE_ISONLINE = true; }

    void sizes()
    {
        FakeTreeAdapter adapter;
        BrowseDeviceWidget pane(DeviceModelMap(), QSize(324, 600));
        QCOMPARE(pane.tree()->width(), 307);
        QCOMPARE(pane.tree()->givenSize(), QSize(307, 425));
        QCOMPARE(pane.splitLine()->width(), 307);
        QCOMPARE(pane.titleLabel()->size(), QSize(100, 25));
        QCOMPARE(pane.addButton()->height(), 35); // the widget set fits its width to the text
        QVERIFY(pane.newDeviceHint()->isHidden());
        QCOMPARE(pane.scrollArea()->widget(), pane.tree());
    }

    void onlineFlag()
    {
        FakeTreeAdapter adapter;
        BrowseDeviceWidget pane(DeviceModelMap(), QSize(324, 600));
        pane.show();
        DEVICE_ISONLINE = false;
        pane.updateWidgetUI();
        QVERIFY(pane.splitLine()->isHidden());
        QVERIFY(pane.addButton()->isHidden());
        QVERIFY(pane.newDeviceHint()->isHidden());
        pane.slotDeviceHaveAdded(true);
        QVERIFY(pane.newDeviceHint()->isHidden());
        DEVICE_ISONLINE = true;
        pane.updateWidgetUI();
        QVERIFY(pane.addButton()->isVisible());
        pane.slotDeviceHaveAdded(true);
        QVERIFY(pane.newDeviceHint()->isVisible());
        pane.slotDeviceHaveAdded(false);
        QVERIFY(pane.newDeviceHint()->isHidden());
    }

    void mapsIgnoredBeforeSelfFlag()
    {
        FakeTreeAdapter adapter;
        QObject owner;
        BrowseDeviceWidget pane(DeviceModelMap(), QSize(324, 600));
        DeviceModelMap model;
        model[QStringLiteral("COM1")].insert(0, set(QStringLiteral("COM1"), 0, 7, capability(&owner, 7, 2)));
        model[QStringLiteral("COM1")][0]->setParent(&owner);
        pane.slotUpdateDeviceChange(model);
        QVERIFY(adapter.log.isEmpty());
        QVERIFY(pane.tree()->model().isEmpty());
        QVERIFY(!pane.tree()->drawer());
        pane.initSelfFlag(true);
        QVERIFY(pane.tree()->selfFlag());
        pane.slotUpdateDeviceChange(model);
        QCOMPARE(adapter.log, QStringList{QStringLiteral("init")});
        QCOMPARE(pane.tree()->model().size(), 1);
    }

    void addButtonAndRelays()
    {
        FakeTreeAdapter adapter;
        BrowseDeviceWidget pane(DeviceModelMap(), QSize(324, 600));
        pane.show();
        QSignalSpy add(&pane, &BrowseDeviceWidget::signal_addDeviceMainForm);
        QTest::mouseClick(pane.addButton(), Qt::LeftButton);
        QCOMPARE(add.count(), 1);
        QTest::mouseClick(pane.addButton(), Qt::LeftButton);
        QCOMPARE(add.count(), 2);
        QSignalSpy announced(&pane, &BrowseDeviceWidget::sigCurrentDeviceChange);
        pane.deviceCurRefresh(nullptr);
        QCOMPARE(announced.count(), 1);
        QSignalSpy keys(pane.tree(), &BrowseDeviceTreeWidget::sigKeyPress);
        emit pane.sigKeyPress(Qt::Key_Control);
        QCOMPARE(keys.count(), 1);
        pane.updateLanguage(English);
        QCOMPARE(pane.tree()->language(), English);
    }

    // --- add-device dialog ---

    void languageFilter_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("country");
        QTest::addColumn<bool>("listed");
        QTest::newRow("zh 0") << Chinese << 0 << true;
        QTest::newRow("zh 1") << Chinese << 1 << false;
        QTest::newRow("zh 2") << Chinese << 2 << true;
        QTest::newRow("zh 3") << Chinese << 3 << false;
        QTest::newRow("en 0") << English << 0 << false;
        QTest::newRow("en 1") << English << 1 << true;
        QTest::newRow("empty 1") << QString() << 1 << true;
        QTest::newRow("empty 0") << QString() << 0 << false;
    }
    void languageFilter()
    {
        QFETCH(QString, language);
        QFETCH(int, country);
        QFETCH(bool, listed);
        QObject owner;
        CapabilityMap map;
        map.insert({1.0, 7}, capability(&owner, 7, country));
        addDeviceDialog dialog;
        if (!language.isNull())
            dialog.updateLanguage(language);
        dialog.setDeviceList({device(QStringLiteral("COM1"), 0, 7), device(QStringLiteral("COM1"), 1, 99)}, map);
        QCOMPARE(dialog.table()->rowCount(), listed ? 1 : 0);
    }

    void rowsOrderNameAndCount()
    {
        QObject owner;
        CapabilityMap map;
        map.insert({1.0, 7}, capability(&owner, 7, 2, QStringLiteral("Old")));
        map.insert({2.0, 7}, capability(&owner, 7, 2, QStringLiteral("New")));
        map.insert({1.0, 8}, capability(&owner, 8, 2, QStringLiteral("Eight")));
        map.insert({1.0, 9}, capability(&owner, 9, 1, QStringLiteral("Nine")));
        addDeviceDialog dialog;
        dialog.updateLanguage(Chinese);
        dialog.setDeviceList({device(QStringLiteral("COM3"), 0, 9), device(QStringLiteral("COM3"), 1, 8),
                              device(QStringLiteral("COM3"), 2, 8), device(QStringLiteral("COM10"), 0, 7)},
                             map);
        NewTableWidget *table = dialog.table();
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("COM10"));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("New"));
        QCOMPARE(table->item(1, 0)->text(), QStringLiteral("COM3"));
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("Eight"));
        QCOMPARE(table->item(1, 2)->text(), QStringLiteral("2"));
        QCOMPARE(table->rowHeight(0), 40);
        QCOMPARE(table->columnWidth(0), 180);
        QCOMPARE(table->columnWidth(2), 90);
        // A language change retitles but keeps the rows.
        dialog.updateLanguage(English);
        QCOMPARE(table->rowCount(), 2);
    }

    void confirming()
    {
        QObject owner;
        CapabilityMap map;
        map.insert({1.0, 7}, capability(&owner, 7, 2));
        addDeviceDialog dialog;
        dialog.updateLanguage(Chinese);
        dialog.setDeviceList({device(QStringLiteral("COM1"), 0, 7), device(QStringLiteral("COM2"), 0, 7),
                              device(QStringLiteral("COM4"), 0, 7)},
                             map);
        dialog.show();
        QSignalSpy emitted(&dialog, &addDeviceDialog::signals_addDevice);
        {
            BoxRecorder boxes;
            QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
            QCOMPARE(boxes.texts, QStringList{QStringLiteral("无选中项！")});
            QCOMPARE(boxes.icons, QStringList{QStringLiteral("warning")}); // a refusal
            QCOMPARE(boxes.titles, QStringList{QStringLiteral("提示")});
        }
        QCOMPARE(emitted.count(), 0);
        QVERIFY(dialog.isVisible());
        dialog.table()->selectRow(2);
        dialog.table()->selectionModel()->select(dialog.table()->model()->index(0, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        QCOMPARE(emitted.count(), 1);
        QCOMPARE(emitted.first().first().toStringList(), (QStringList{QStringLiteral("COM1"), QStringLiteral("COM4")}));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        // Cancel, close button and Escape emit nothing.
        for (int way = 0; way < 3; ++way) {
            dialog.show();
            dialog.table()->selectRow(0);
            if (way == 0)
                QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
            else if (way == 1)
                QTest::mouseClick(dialog.closeButton(), Qt::LeftButton);
            else
                QTest::keyClick(&dialog, Qt::Key_Escape);
            QVERIFY(!dialog.isVisible());
        }
        QCOMPARE(emitted.count(), 1);
    }

    void dragByTitleBar()
    {
        addDeviceDialog dialog;
        dialog.move(100, 100);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QPoint start = dialog.pos();
        QWidget *bar = dialog.titleBar();
        QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(10, 10));
        QMouseEvent move(QEvent::MouseMove, QPointF(40, 30), bar->mapToGlobal(QPoint(40, 30)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(40, 30));
        QCOMPARE(dialog.pos(), start + QPoint(30, 20));
    }
};

QTEST_MAIN(TestDevicePane)
#include "tst_devicepane.moc"
