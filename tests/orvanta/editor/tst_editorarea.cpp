#include "scenefixture.h"

#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"

#include <QTabWidget>
#include <QTest>

class TstEditorArea : public QObject
{
    Q_OBJECT
private slots:
    void screensAndOptions();
};

void TstEditorArea::screensAndOptions()
{
    QTabWidget tabs;
    ScreenEditorArea area(&tabs);
    SceneViewOptions options;
    QVERIFY(!area.currentViewOptions(&options));
    SceneView *first = area.addScreen(1, QString(), QStringLiteral("1"));
    SceneView *second = area.addScreen(2, QString(), QStringLiteral("2"));
    QCOMPARE(area.screenCount(), 2);
    QCOMPARE(tabs.count(), 2);
    tabs.setCurrentIndex(1);
    QCOMPARE(area.currentView(), second);
    QVERIFY(!area.hasSceneItems());
    placeCabinet(first->scene(), QPointF(0, 0));
    QVERIFY(area.hasSceneItems());

    area.setAutoLineState(true);
    second->setShowGrid(true);
    second->setViewMode(ViewBack);
    QVERIFY(area.currentViewOptions(&options));
    QVERIFY(options.autoLine && options.showGrid && !options.frontView && !options.locked);
    QVERIFY(first->scene()->isAutoLine());

    StructCabinet port;
    port.deviceId = 1;
    port.portId = 3;
    port.commPortName = QStringLiteral("A2");
    area.setCurrentPort(port);
    QCOMPARE(second->scene()->getCurrStructCabinetData().portId, 3);
    QCOMPARE(second->scene()->getCurrStructCabinetData().commPortName, QStringLiteral("A2"));
    QCOMPARE(first->scene()->getCurrStructCabinetData().portId, -1);
    area.setPortOnEveryScreen(port);
    QCOMPARE(first->scene()->getCurrStructCabinetData().deviceId, 1);

    second->scene()->setMode(SceneModeAddCabinets);
    area.escapePressed();
    QCOMPARE(second->scene()->sceneMode(), SceneModeNormal);
    area.showSceneProperty(QColor(Qt::red), true, 16, 8);
    QCOMPARE(first->scene()->gridColor(), QColor(Qt::red));
    QCOMPARE(first->scene()->moveWidthValue(), 16);

    area.clearScreens();
    QCOMPARE(area.screenCount(), 0);
    QCOMPARE(tabs.count(), 0);
}

QTEST_MAIN(TstEditorArea)
#include "tst_editorarea.moc"
