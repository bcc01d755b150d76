#include "devicewidget.h"
#include "monitormodelbuilder.h"
#include "monitorviewresources.h"
#include "portlinkwidgets.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QToolButton>
#include <QtTest>

using namespace MonitorModelBuilder;

namespace {

const QString Grey = QStringLiteral("#999999");
const QString Green = QStringLiteral("#2fc37b");
const QString Red = QStringLiteral("#d55f5f");

QString picture(const QString &name)
{
    return QStringLiteral(":/resource/image/deviceview/") + name + QStringLiteral(".png");
}

// What a single port shows: number, colour name and picture.
struct PortLook
{
    QString number;
    QString colour;
    QString image;
};

PortLook lookOf(connectNetPortPublic *port)
{
    QLabel *label = port->numberOnTop() ? port->topNumberLabel() : port->bottomNumberLabel();
    const QString style = label->styleSheet();
    const QString image = port->portImageLabel()->styleSheet();
    return {label->text(), style.mid(style.lastIndexOf(QLatin1Char(':')) + 1),
            image.mid(QStringLiteral("border-image:url(").size()).chopped(1)};
}

QString pairsText(const DeviceWidget &card)
{
    QStringList pairs;
    for (netportitems *pair : card.portPairs())
        pairs << QStringLiteral("%1-%2%3").arg(pair->upNetportNum()).arg(pair->downNetportNum())
                     .arg(pair->isLinkLine() ? QStringLiteral("*") : QString());
    return pairs.join(QLatin1Char(' '));
}

} // namespace

class TestDeviceWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { MonitorViewResources::init(); }
    void frameAndName();
    void everyPictureOpens();
    void noBackupRow_data();
    void noBackupRow();
    void deviceLevelBackup();
    void partnerNumbers_data();
    void partnerNumbers();
    void twoDeviceBackup();
    void innerPairs_data();
    void innerPairs();
    void innerPass();
};

void TestDeviceWidget::frameAndName()
{
    MonitorStoreController controller;
    DeviceWidget card(&controller, StateNoBackup);
    QCOMPARE(card.size(), QSize(506, 127));
    QCOMPARE(card.nameLabel()->text(), QStringLiteral("N/A"));
    QCOMPARE(card.topFrame()->width(), 494);
    QVERIFY(!card.roleButton()->isEnabled());
    QCOMPARE(card.videoSourceMap().size(), 65);

    QScopedPointer<DeviceModelData> device(MonitorModelBuilder::device(QStringLiteral("P"), 7, 1, 0));
    device->setDeviceType(QStringLiteral("T"));
    card.buildNoBackUpWidget(device.data());
    QCOMPARE(card.nameLabel()->text(), QStringLiteral("P-T-8"));
    // No ports: a layout without port widgets.
    QVERIFY(card.contentFrame()->layout());
    QCOMPARE(card.portWidgets().size(), 0);

    card.setStrCom(QStringLiteral("COM9"));
    QCOMPARE(card.nameLabel()->text(), QStringLiteral("COM9"));
    card.buildNoBackUpWidget(nullptr);
    QCOMPARE(card.nameLabel()->text(), QStringLiteral("COM9"));
}

void TestDeviceWidget::everyPictureOpens()
{
    MonitorStoreController controller;
    DeviceWidget card(&controller, StateNoBackup);
    for (int model : {0, 29442}) {
        card.updateDevicePortStyle(model);
        for (int i = DeviceWidget::PortOnline; i <= DeviceWidget::BackupSuccess; ++i) {
            QVERIFY2(!QImage(card.portImage(i)).isNull(), qPrintable(card.portImage(i)));
            QCOMPARE(card.portImage(i).endsWith(QStringLiteral("_s1.png")), model == 29442);
        }
    }
    // The role button styles name pictures that exist.
    QScopedPointer<DeviceModelData> device(MonitorModelBuilder::device(QStringLiteral("P"), 0, 1, 2));
    DeviceWidget role(&controller, StateDeviceBackup);
    for (int type : {0, 1}) {
        device->setDeviceSHotBackupType(type);
        role.buildDeviceSignalBackUpWidget(device.data());
        const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
        auto it = url.globalMatch(role.roleButton()->styleSheet());
        int count = 0;
        while (it.hasNext()) {
            const QString path = it.next().captured(1);
            QVERIFY2(!QImage(path).isNull(), qPrintable(path));
            ++count;
        }
        QCOMPARE(count, 4);
    }
}

void TestDeviceWidget::noBackupRow_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("image");

    QTest::newRow("offline") << 1 << 0 << Grey << picture(QStringLiteral("portnormal"));
    QTest::newRow("255 like offline") << 1 << 255 << Grey << picture(QStringLiteral("portnormal"));
    QTest::newRow("online") << 1 << 1 << Green << picture(QStringLiteral("portonline"));
    QTest::newRow("online, model 29442") << 29442 << 1 << Green << picture(QStringLiteral("portonline_s1"));
}

void TestDeviceWidget::noBackupRow()
{
    QFETCH(int, model);
    QFETCH(int, result);
    QFETCH(QString, colour);
    QFETCH(QString, image);

    MonitorStoreController controller;
    DeviceWidget card(&controller, StateNoBackup);
    QScopedPointer<DeviceModelData> device(MonitorModelBuilder::device(QStringLiteral("COM3"), 0, model, 4));
    setPortStatus(device.data(), {result, result, result});
    card.buildNoBackUpWidget(device.data());
    QCOMPARE(card.portWidgets().size(), 4);
    for (int n = 1; n <= 3; ++n) {
        const PortLook look = lookOf(card.portWidgets().at(n - 1));
        QCOMPARE(look.number, QString::number(n));
        QCOMPARE(look.colour, colour);
        QCOMPARE(look.image, image);
    }
    // A port without a status entry keeps the built look.
    QCOMPARE(lookOf(card.portWidgets().at(3)).colour, Grey);
    QCOMPARE(card.portWidgets().first()->size(), QSize(22, 45));

    // A rebuild replaces the row.
    card.buildNoBackUpWidget(device.data());
    QCOMPARE(card.contentFrame()->findChildren<connectNetPortPublic *>().size(), 4);
}

void TestDeviceWidget::deviceLevelBackup()
{
    MonitorStoreController controller;
    DeviceWidget card(&controller, StateDeviceBackup);
    QScopedPointer<DeviceModelData> device(MonitorModelBuilder::device(QStringLiteral("COM3"), 0, 1, 3));
    device->setDeviceSHotBackupType(0);
    setPortStatus(device.data(), {1, 1, 0}, {2});
    card.buildDeviceSignalBackUpWidget(device.data());
    QVERIFY(card.roleButton()->styleSheet().contains(QStringLiteral("mainDevice_normal.png")));
    QCOMPARE(lookOf(card.portWidgets().at(0)).image, picture(QStringLiteral("portonline")));
    QCOMPARE(lookOf(card.portWidgets().at(1)).colour, Red);
    QCOMPARE(lookOf(card.portWidgets().at(1)).image, picture(QStringLiteral("offLinePort")));
    QCOMPARE(lookOf(card.portWidgets().at(2)).image, picture(QStringLiteral("portnormal")));

    device->setDeviceSHotBackupType(1);
    card.buildDeviceSignalBackUpWidget(device.data());
    QVERIFY(card.roleButton()->styleSheet().contains(QStringLiteral("backDevice_normal.png")));
    QCOMPARE(lookOf(card.portWidgets().at(0)).image, picture(QStringLiteral("backPortEnable")));
    QCOMPARE(lookOf(card.portWidgets().at(1)).colour, Green);
    QCOMPARE(lookOf(card.portWidgets().at(1)).image, picture(QStringLiteral("icon_backSucess")));
    QCOMPARE(lookOf(card.portWidgets().at(2)).image, picture(QStringLiteral("netportBackupNormal")));

    // Neither: the role button keeps its style, no pass runs.
    device->setDeviceSHotBackupType(255);
    card.buildDeviceSignalBackUpWidget(device.data());
    QVERIFY(card.roleButton()->styleSheet().contains(QStringLiteral("backDevice_normal.png")));
    QCOMPARE(lookOf(card.portWidgets().at(1)).colour, Grey);
}

void TestDeviceWidget::partnerNumbers_data()
{
    QTest::addColumn<int>("ports");
    QTest::addColumn<QList<int>>("relations"); // master, slave, master, slave, ... (from 1)
    QTest::addColumn<QVector<int>>("expected");

    QTest::newRow("1 to 3 of 4") << 4 << QList<int>{1, 3} << QVector<int>{3, 1, 2, 4};
    QTest::newRow("1-1, 2-2") << 4 << QList<int>{1, 1, 2, 2} << QVector<int>{1, 2, 3, 4};
    QTest::newRow("none") << 3 << QList<int>() << QVector<int>{1, 2, 3};
    QTest::newRow("key outside the ports") << 2 << QList<int>{5, 1} << QVector<int>{2, 0};
}

void TestDeviceWidget::partnerNumbers()
{
    QFETCH(int, ports);
    QFETCH(QList<int>, relations);
    QFETCH(QVector<int>, expected);
    QList<int> list;
    for (int n = 1; n <= ports; ++n)
        list << n;
    QMap<int, int> map;
    for (int i = 0; i + 1 < relations.size(); i += 2)
        map.insert(relations.at(i), relations.at(i + 1));
    QVector<int> out;
    DeviceWidget::getBkvalueBetweenDev(list, map, out);
    QCOMPARE(out, expected);
}

void TestDeviceWidget::twoDeviceBackup()
{
    MonitorStoreController controller;
    QScopedPointer<DeviceModelData> master(MonitorModelBuilder::device(QStringLiteral("COM3"), 0, 1, 4));
    QScopedPointer<DeviceModelData> slave(MonitorModelBuilder::device(QStringLiteral("COM3"), 1, 1, 4));
    setPortStatus(master.data(), {1, 1, 0, 1});
    setPortStatus(slave.data(), {1, 0, 0, 1}, {1});
    // Master port 1 is backed up by slave port 3.
    setPortRelations(&controller, QStringLiteral("COM3"), {relation(0, 0, 1, 2)});

    DeviceWidget top(&controller, StateOuterBackup);
    top.buildDeviceouterBackUpWidget(master.data(), slave.data(), true);
    QCOMPARE(lookOf(top.portWidgets().at(0)).colour, Red);
    QCOMPARE(lookOf(top.portWidgets().at(0)).image, picture(QStringLiteral("offLinePort")));
    QCOMPARE(lookOf(top.portWidgets().at(1)).colour, Green);
    QCOMPARE(lookOf(top.portWidgets().at(2)).colour, Grey);

    DeviceWidget bottom(&controller, StateOuterBackup);
    bottom.buildDeviceouterBackUpWidget(slave.data(), master.data(), false);
    QStringList numbers;
    for (connectNetPortPublic *port : bottom.portWidgets())
        numbers << lookOf(port).number;
    QCOMPARE(numbers, (QStringList{"3", "1", "2", "4"}));
    // Position 1 is related and redundant: backup success; position 4 is
    // online but unrelated: the online picture.
    QCOMPARE(lookOf(bottom.portWidgets().at(0)).image, picture(QStringLiteral("icon_backSucess")));
    QCOMPARE(lookOf(bottom.portWidgets().at(0)).colour, Green);
    QCOMPARE(lookOf(bottom.portWidgets().at(3)).image, picture(QStringLiteral("portonline")));
    QCOMPARE(lookOf(bottom.portWidgets().at(1)).image, picture(QStringLiteral("portnormal")));

    // Without a partner no pass runs; the partner is stored all the same.
    DeviceWidget alone(&controller, StateOuterBackup);
    alone.buildDeviceouterBackUpWidget(master.data(), nullptr, true);
    QCOMPARE(lookOf(alone.portWidgets().at(0)).colour, Grey);
}

void TestDeviceWidget::innerPairs_data()
{
    QTest::addColumn<int>("ports");
    QTest::addColumn<QList<int>>("relations"); // master, slave, ... (from 0)
    QTest::addColumn<QString>("pairs");        // "*": linked

    QTest::newRow("8 ports, none") << 8 << QList<int>() << "1-5 2-6 3-7 4-8";
    QTest::newRow("8 ports, 0 to 1") << 8 << QList<int>{0, 1} << "1-2* 3-7 4-8 5-6";
    QTest::newRow("7 ports") << 7 << QList<int>() << "1-4 2-5 3-6";
    QTest::newRow("1 port") << 1 << QList<int>() << "";
}

void TestDeviceWidget::innerPairs()
{
    QFETCH(int, ports);
    QFETCH(QList<int>, relations);
    QFETCH(QString, pairs);

    MonitorStoreController controller;
    DeviceWidget card(&controller, StateInnerBackup);
    QScopedPointer<DeviceModelData> device(MonitorModelBuilder::device(QStringLiteral("COM3"), 0, 1, ports));
    QList<BackInfoModelData *> list;
    for (int i = 0; i + 1 < relations.size(); i += 2)
        list << relation(0, relations.at(i), 0, relations.at(i + 1));
    card.setListBackInfoModelData(list);
    card.buildDeviceInnerBackUpWidget(device.data());
    QCOMPARE(pairsText(card), pairs);
    for (netportitems *pair : card.portPairs())
        QCOMPARE(pair->size(), QSize(22, 100));
    qDeleteAll(list);
}

void TestDeviceWidget::innerPass()
{
    MonitorStoreController controller;
    DeviceWidget card(&controller, StateInnerBackup);
    QScopedPointer<DeviceModelData> device(MonitorModelBuilder::device(QStringLiteral("COM3"), 0, 1, 4));
    QList<BackInfoModelData *> list{relation(0, 0, 0, 2)};
    card.setListBackInfoModelData(list);

    // Pairs 1-3 (linked) and 2-4; port 1 switched to its backup, 2 online, 4 offline.
    setPortStatus(device.data(), {1, 1, 1, 0}, {1});
    card.buildDeviceInnerBackUpWidget(device.data());
    QCOMPARE(pairsText(card), QStringLiteral("1-3* 2-4"));
    netportitems *linked = card.portPairs().at(0);
    QCOMPARE(lookOf(linked->upperPort()).colour, Red);
    QCOMPARE(lookOf(linked->upperPort()).image, picture(QStringLiteral("offLinePort")));
    QCOMPARE(lookOf(linked->lowerPort()).colour, Green);
    QCOMPARE(lookOf(linked->lowerPort()).image, picture(QStringLiteral("icon_backSucess")));
    netportitems *plain = card.portPairs().at(1);
    QCOMPARE(lookOf(plain->upperPort()).colour, Green);
    QCOMPARE(lookOf(plain->upperPort()).image, picture(QStringLiteral("portonline")));
    QCOMPARE(lookOf(plain->lowerPort()).colour, Grey);
    QCOMPARE(lookOf(plain->lowerPort()).image, picture(QStringLiteral("portnormal")));

    // A status list shorter than the pairs skips the pass: all grey.
    setPortStatus(device.data(), {1});
    card.buildDeviceInnerBackUpWidget(device.data());
    QCOMPARE(lookOf(card.portPairs().at(1)->upperPort()).colour, Grey);
    qDeleteAll(list);
}

QTEST_MAIN(TestDeviceWidget)
#include "tst_devicewidget.moc"
