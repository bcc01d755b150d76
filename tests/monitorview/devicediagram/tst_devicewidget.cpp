/*
 * Checks the card that draws one device: its name, its row of ports or port pairs, and its row of
 * input buttons. Each test builds device records, fills in port status, relations or monitored
 * inputs, calls the build method for one kind of card, and reads the result back from the child
 * widgets. A build first lays out grey ports, and a status pass then recolours them if there is
 * enough data. The helpers at the top turn style sheets and pairs into short values, so that a
 * failed comparison is easy to read. The last test loads device descriptions into an instance
 * shared by the whole program, so the order of the tests matters.
 */
#include "devicewidget.h"
#include "devxmlserialize.h"
#include "monitorconfig.h"
#include "sourcetypedisplay.h"
#include "monitormodelbuilder.h"
#include "monitorviewresources.h"
#include "portlinkwidgets.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace MonitorModelBuilder;

namespace {

// Lower-case names, as QColor::name() writes them, since they are compared as text with the style
// sheets.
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

// Reads the look back from the style sheets. From "background:transparent;color:#999999" it takes
// what follows the last colon. From "border-image:url(:/a.png)" it cuts the fixed start and the
// closing bracket. A change to either style format has to be followed here.
PortLook lookOf(connectNetPortPublic *port)
{
    // Only the label on the port's number side carries the number and colour that count.
    QLabel *label = port->numberOnTop() ? port->topNumberLabel() : port->bottomNumberLabel();
    const QString style = label->styleSheet();
    const QString image = port->portImageLabel()->styleSheet();
    return {label->text(), style.mid(style.lastIndexOf(QLatin1Char(':')) + 1),
            image.mid(QStringLiteral("border-image:url(").size()).chopped(1)};
}

// Writes the pairs as "upper-lower", with a star for a linked one, for example "1-3* 2-4".
QString pairsText(const DeviceWidget &card)
{
    QStringList pairs;
    for (netportitems *pair : card.portPairs())
        pairs << QStringLiteral("%1-%2%3").arg(pair->upNetportNum()).arg(pair->downNetportNum())
                     .arg(pair->isLinkLine() ? QStringLiteral("*") : QString());
    return pairs.join(QLatin1Char(' '));
}

// Sets the monitored inputs of the controller's configuration: one entry
// per value, all for the given port, device index and model.
void setInputs(MonitorStoreController *controller, const QString &port, int device, int model,
               const QList<int> &values)
{
    // The entries keep the order of the values, and the tests rely on that order when they look up
    // buttons by position.
    QList<SignalSourceTypeConfig *> list;
    for (int value : values) {
        auto *input = new SignalSourceTypeConfig;
        input->setStrCommPortName(port);
        input->setDeviceID(quint8(device));
        input->setDevModelID(model);
        input->setVideoSourceType(value);
        list.append(input);
    }
    controller->getMonitorConfigData()->getSignalSourceConfig()->setListSourceTypeConfig(list, true);
    // The configuration keeps copies.
    qDeleteAll(list);
}

QStringList buttonTexts(const DeviceWidget &card)
{
    QStringList texts;
    // findChildren lists the children in the order they were added, so the texts come out in the
    // order the buttons were made.
    for (SourceTypeDisplay *button : card.contentFrame()->findChildren<SourceTypeDisplay *>())
        texts << button->text();
    return texts;
}

QString sourceImage(const QString &name)
{
    return QStringLiteral(":/resource/image/source/") + name + QStringLiteral(".png");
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
    void inputRowWidth_data();
    void inputRowWidth();
    void inputsOfOtherDevicesAreNotShown();
    void currentInputState_data();
    void currentInputState();
    void dualDviWithoutDescription();
    void dualDviInputs();
};

void TestDeviceWidget::frameAndName()
{
    MonitorStoreController controller;
    DeviceWidget card(&controller, StateNoBackup);
    // The size of a card before anything is built. The top frame is 12 pixels narrower: 506 - 12 =
    // 494.
    QCOMPARE(card.size(), QSize(506, 127));
    QCOMPARE(card.nameLabel()->text(), QStringLiteral("N/A"));
    QCOMPARE(card.topFrame()->width(), 494);
    QVERIFY(!card.roleButton()->isEnabled());
    QCOMPARE(card.videoSourceMap().size(), 65);

    // The namespace is spelled out because the variable has the same name as the function and
    // hides it within its own initializer. The tests below do the same.
    QScopedPointer<DeviceModelData> device(MonitorModelBuilder::device(QStringLiteral("P"), 7, 1, 0));
    device->setDeviceType(QStringLiteral("T"));
    card.buildNoBackUpWidget(device.data());
    // The name shows the device index counted from 1, so index 7 becomes 8.
    QCOMPARE(card.nameLabel()->text(), QStringLiteral("P-T-8"));
    // No ports: a layout without port widgets.
    QVERIFY(card.contentFrame()->layout());
    QCOMPARE(card.portWidgets().size(), 0);

    card.setStrCom(QStringLiteral("COM9"));
    QCOMPARE(card.nameLabel()->text(), QStringLiteral("COM9"));
    // A null device must leave the name as it was.
    card.buildNoBackUpWidget(nullptr);
    QCOMPARE(card.nameLabel()->text(), QStringLiteral("COM9"));
}

void TestDeviceWidget::everyPictureOpens()
{
    MonitorStoreController controller;
    DeviceWidget card(&controller, StateNoBackup);
    // Model 29442 has its own set of port pictures, told apart by the ending _s1, and other models
    // use the plain set.
    for (int model : {0, 29442}) {
        card.updateDevicePortStyle(model);
        // The picture numbers are walked as a range, so a new one placed between these two ends is
        // checked as well.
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
        // Captures the path between the brackets of each url(...) in the style sheet.
        const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
        auto it = url.globalMatch(role.roleButton()->styleSheet());
        int count = 0;
        while (it.hasNext()) {
            const QString path = it.next().captured(1);
            QVERIFY2(!QImage(path).isNull(), qPrintable(path));
            ++count;
        }
        // Without this count a style sheet that names no picture would pass, because the loop
        // would have nothing to check.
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
    // Results other than 1 are drawn as offline here: 0, 255 and the unknown 7 give the same grey
    // port.
    QTest::newRow("255 like offline") << 1 << 255 << Grey << picture(QStringLiteral("portnormal"));
    QTest::newRow("online") << 1 << 1 << Green << picture(QStringLiteral("portonline"));
    QTest::newRow("online, model 29442") << 29442 << 1 << Green << picture(QStringLiteral("portonline_s1"));
    QTest::newRow("unknown result drawn as 0") << 1 << 7 << Grey << picture(QStringLiteral("portnormal"));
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
    // Three results for four ports, so that the last port has no status entry.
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
    // Counting the children of the frame, not the card's own list, finds old ports that were left
    // behind. No event loop runs in between, so they have to be gone from the frame as soon as the
    // build returns.
    QCOMPARE(card.contentFrame()->findChildren<connectNetPortPublic *>().size(), 4);
}

void TestDeviceWidget::deviceLevelBackup()
{
    MonitorStoreController controller;
    DeviceWidget card(&controller, StateDeviceBackup);
    QScopedPointer<DeviceModelData> device(MonitorModelBuilder::device(QStringLiteral("COM3"), 0, 1, 3));
    device->setDeviceSHotBackupType(0);
    // The first list holds one result per port, and the second names the redundant ports counted
    // from 1. Here ports 1 and 2 are online, port 3 is offline and port 2 is redundant.
    setPortStatus(device.data(), {1, 1, 0}, {2});
    card.buildDeviceSignalBackUpWidget(device.data());
    QVERIFY(card.roleButton()->styleSheet().contains(QStringLiteral("mainDevice_normal.png")));
    QCOMPARE(lookOf(card.portWidgets().at(0)).image, picture(QStringLiteral("portonline")));
    // On the master a redundant port is drawn red although its result is 1, because its backup has
    // taken over.
    QCOMPARE(lookOf(card.portWidgets().at(1)).colour, Red);
    QCOMPARE(lookOf(card.portWidgets().at(1)).image, picture(QStringLiteral("offLinePort")));
    QCOMPARE(lookOf(card.portWidgets().at(2)).image, picture(QStringLiteral("portnormal")));

    device->setDeviceSHotBackupType(1);
    card.buildDeviceSignalBackUpWidget(device.data());
    QVERIFY(card.roleButton()->styleSheet().contains(QStringLiteral("backDevice_normal.png")));
    // The same status means something else on the backup device: port 1 is merely ready, port 2 is
    // carrying the load and turns green, and port 3 has the backup's own offline picture.
    QCOMPARE(lookOf(card.portWidgets().at(0)).image, picture(QStringLiteral("backPortEnable")));
    QCOMPARE(lookOf(card.portWidgets().at(1)).colour, Green);
    QCOMPARE(lookOf(card.portWidgets().at(1)).image, picture(QStringLiteral("icon_backSucess")));
    QCOMPARE(lookOf(card.portWidgets().at(2)).image, picture(QStringLiteral("netportBackupNormal")));

    // Neither: the role button keeps its style, no pass runs.
    device->setDeviceSHotBackupType(255);
    card.buildDeviceSignalBackUpWidget(device.data());
    // The style left by the previous build with role 1 is still there, so this check depends on
    // the order of the builds.
    QVERIFY(card.roleButton()->styleSheet().contains(QStringLiteral("backDevice_normal.png")));
    QCOMPARE(lookOf(card.portWidgets().at(1)).colour, Grey);
}

void TestDeviceWidget::partnerNumbers_data()
{
    QTest::addColumn<int>("ports");
    QTest::addColumn<QList<int>>("relations"); // master, slave, master, slave, ... (from 1)
    QTest::addColumn<QVector<int>>("expected");

    // Position 1 takes its partner 3. The other positions get the numbers not yet used, in rising
    // order: 1, 2 and 4.
    QTest::newRow("1 to 3 of 4") << 4 << QList<int>{1, 3} << QVector<int>{3, 1, 2, 4};
    QTest::newRow("1-1, 2-2") << 4 << QList<int>{1, 1, 2, 2} << QVector<int>{1, 2, 3, 4};
    QTest::newRow("none") << 3 << QList<int>() << QVector<int>{1, 2, 3};
    // Key 5 has no position, but its partner 1 still counts as used. Position 1 therefore gets 2,
    // and nothing is left for position 2, which gets 0.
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
    // The result is written to the last argument, with one number for each port of the list.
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
    // Ports 1 and 2 both have result 1 in the master's own list. Port 1 is red because of its
    // relation with the slave, and port 2, which has none, stays green.
    QCOMPARE(lookOf(top.portWidgets().at(0)).colour, Red);
    QCOMPARE(lookOf(top.portWidgets().at(0)).image, picture(QStringLiteral("offLinePort")));
    QCOMPARE(lookOf(top.portWidgets().at(1)).colour, Green);
    QCOMPARE(lookOf(top.portWidgets().at(2)).colour, Grey);

    DeviceWidget bottom(&controller, StateOuterBackup);
    bottom.buildDeviceouterBackUpWidget(slave.data(), master.data(), false);
    QStringList numbers;
    for (connectNetPortPublic *port : bottom.portWidgets())
        numbers << lookOf(port).number;
    // The lower card is ordered by partner, so that slave port 3 stands below the master port 1 it
    // backs up. The rest fill up as in partnerNumbers().
    QCOMPARE(numbers, (QStringList{"3", "1", "2", "4"}));
    // Position 1 is related and redundant: backup success; position 4 is
    // online but unrelated: the online picture.
    QCOMPARE(lookOf(bottom.portWidgets().at(0)).image, picture(QStringLiteral("icon_backSucess")));
    QCOMPARE(lookOf(bottom.portWidgets().at(0)).colour, Green);
    QCOMPARE(lookOf(bottom.portWidgets().at(3)).image, picture(QStringLiteral("portonline")));
    // Position 2 takes the second result, which is 0, although the number it shows is 1.
    QCOMPARE(lookOf(bottom.portWidgets().at(1)).image, picture(QStringLiteral("portnormal")));

    // Without a partner no pass runs; the partner is stored all the same.
    DeviceWidget alone(&controller, StateOuterBackup);
    alone.buildDeviceouterBackUpWidget(master.data(), nullptr, true);
    // The master's first port has result 1 and would not be grey if the pass had run.
    QCOMPARE(lookOf(alone.portWidgets().at(0)).colour, Grey);
}

void TestDeviceWidget::innerPairs_data()
{
    QTest::addColumn<int>("ports");
    QTest::addColumn<QList<int>>("relations"); // master, slave, ... (from 0)
    QTest::addColumn<QString>("pairs");        // "*": linked

    // Without relations the first half is paired with the second, so port n goes with n + 4 when
    // there are eight.
    QTest::newRow("8 ports, none") << 8 << QList<int>() << "1-5 2-6 3-7 4-8";
    // Ports 1 and 2 are taken by the relation. Ports 3 and 4 keep their usual partners 7 and 8,
    // and the leftovers 5 and 6 form the last pair.
    QTest::newRow("8 ports, 0 to 1") << 8 << QList<int>{0, 1} << "1-2* 3-7 4-8 5-6";
    // Half of 7 is rounded down to 3, so there are three pairs and port 7 is left out.
    QTest::newRow("7 ports") << 7 << QList<int>() << "1-4 2-5 3-6";
    QTest::newRow("1 port") << 1 << QList<int>() << "";
    // Slave port 9 does not exist on a device with ports 0 to 7, so the relation is dropped and
    // the usual pairs remain.
    QTest::newRow("relation outside the ports") << 8 << QList<int>{0, 9} << "1-5 2-6 3-7 4-8";
    // A model whose description gives no output count reports -1 ports.
    QTest::newRow("no output described") << -1 << QList<int>{0, 1} << "";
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
    // The relations have to be set before the build, which reads them to form the pairs.
    card.setListBackInfoModelData(list);
    card.buildDeviceInnerBackUpWidget(device.data());
    QCOMPARE(pairsText(card), pairs);
    for (netportitems *pair : card.portPairs())
        QCOMPARE(pair->size(), QSize(22, 100));
    // The test still owns the relations and deletes them only after the last use of the card's
    // pairs.
    qDeleteAll(list);
}

void TestDeviceWidget::innerPass()
{
    MonitorStoreController controller;
    DeviceWidget card(&controller, StateInnerBackup);
    QScopedPointer<DeviceModelData> device(MonitorModelBuilder::device(QStringLiteral("COM3"), 0, 1, 4));
    // Port 0 to port 2 in the relation is the pair 1-3 on the card.
    QList<BackInfoModelData *> list{relation(0, 0, 0, 2)};
    card.setListBackInfoModelData(list);

    // Pairs 1-3 (linked) and 2-4; port 1 switched to its backup, 2 online, 4 offline.
    setPortStatus(device.data(), {1, 1, 1, 0}, {1});
    card.buildDeviceInnerBackUpWidget(device.data());
    QCOMPARE(pairsText(card), QStringLiteral("1-3* 2-4"));
    netportitems *linked = card.portPairs().at(0);
    // Port 1 is redundant, so the upper half of the linked pair shows the failure and the lower
    // half shows that the backup succeeded.
    QCOMPARE(lookOf(linked->upperPort()).colour, Red);
    QCOMPARE(lookOf(linked->upperPort()).image, picture(QStringLiteral("offLinePort")));
    QCOMPARE(lookOf(linked->lowerPort()).colour, Green);
    QCOMPARE(lookOf(linked->lowerPort()).image, picture(QStringLiteral("icon_backSucess")));
    netportitems *plain = card.portPairs().at(1);
    // The pair 2-4 has no link, so its halves are drawn simply by their own results: 1 for port 2
    // and 0 for port 4.
    QCOMPARE(lookOf(plain->upperPort()).colour, Green);
    QCOMPARE(lookOf(plain->upperPort()).image, picture(QStringLiteral("portonline")));
    QCOMPARE(lookOf(plain->lowerPort()).colour, Grey);
    QCOMPARE(lookOf(plain->lowerPort()).image, picture(QStringLiteral("portnormal")));

    // A status list shorter than the pairs skips the pass: all grey.
    setPortStatus(device.data(), {1});
    card.buildDeviceInnerBackUpWidget(device.data());
    // Port 2 was green after the previous build. Being grey now shows both that the row was
    // rebuilt and that the pass was skipped.
    QCOMPARE(lookOf(card.portPairs().at(1)->upperPort()).colour, Grey);
    qDeleteAll(list);
}

void TestDeviceWidget::inputRowWidth_data()
{
    QTest::addColumn<QList<int>>("inputs");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("buttons");

    QTest::newRow("none") << QList<int>() << 506 << 0;
    // The width is 80 for each input plus 32, but not less than 506. Five inputs would need 432
    // and stay at 506, six need 512 and seven need 592.
    QTest::newRow("five") << QList<int>{0, 16, 32, 48, 64} << 506 << 5;
    QTest::newRow("six") << QList<int>{0, 16, 32, 48, 64, 160} << 512 << 6;
    QTest::newRow("seven") << QList<int>{0, 16, 32, 48, 64, 160, 176} << 592 << 7;
    // The width follows the number of configured inputs and not of buttons: six entries give 6 x
    // 80 + 32 = 512, though the value 255 gets no button.
    QTest::newRow("255 counts without a button") << QList<int>{0, 16, 32, 48, 64, 255} << 512 << 5;
}

void TestDeviceWidget::inputRowWidth()
{
    QFETCH(QList<int>, inputs);
    QFETCH(int, width);
    QFETCH(int, buttons);

    MonitorStoreController controller;
    setInputs(&controller, QStringLiteral("COM3"), 0, 1, inputs);
    DeviceWidget card(&controller, StateInputSource);
    QScopedPointer<DeviceModelData> device(MonitorModelBuilder::device(QStringLiteral("COM3"), 0, 1, 4));
    device->setDeviceType(QStringLiteral("T"));
    card.buildInputSourceWidget(device.data());
    QCOMPARE(card.nameLabel()->text(), QStringLiteral("COM3-T-1"));
    QCOMPARE(card.size(), QSize(width, 127));
    // Both frames have to follow the wider card and stay 12 pixels narrower than it.
    QCOMPARE(card.topFrame()->width(), width - 12);
    QCOMPARE(card.bottomFrame()->width(), width - 12);
    QCOMPARE(buttonTexts(card).size(), buttons);
    for (SourceTypeDisplay *button : card.contentFrame()->findChildren<SourceTypeDisplay *>())
        QCOMPARE(button->size(), QSize(60, 40));
    // A rebuild replaces the row.
    card.buildInputSourceWidget(device.data());
    QCOMPARE(buttonTexts(card).size(), buttons);
}

void TestDeviceWidget::inputsOfOtherDevicesAreNotShown()
{
    MonitorStoreController controller;
    // Built by hand because setInputs() gives its entries one common port, device and model.
    QList<SignalSourceTypeConfig *> list;
    const struct {
        const char *port;
        int device;
        int model;
        int value;
    } inputs[] = {{"COM3", 0, 1, 0}, {"COM3", 0, 2, 16}, {"COM3", 1, 1, 32}, {"COM4", 0, 1, 48}, {"COM3", 0, 1, 160}};
    // The three entries in the middle each differ from the picked device in a single field: the
    // model, the device index or the port name. Only the first and the last match in all three and
    // are shown.
    for (const auto &i : inputs) {
        auto *input = new SignalSourceTypeConfig;
        input->setStrCommPortName(QLatin1String(i.port));
        input->setDeviceID(quint8(i.device));
        input->setDevModelID(i.model);
        input->setVideoSourceType(i.value);
        list.append(input);
    }
    controller.getMonitorConfigData()->getSignalSourceConfig()->setListSourceTypeConfig(list, true);
    qDeleteAll(list); // the configuration keeps copies
    DeviceWidget card(&controller, StateInputSource);
    QScopedPointer<DeviceModelData> device(MonitorModelBuilder::device(QStringLiteral("COM3"), 0, 1, 4));
    card.buildInputSourceWidget(device.data());
    QCOMPARE(buttonTexts(card), (QStringList{"VGA", "HDMI"}));
}

void TestDeviceWidget::currentInputState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("image");

    // The status picks the ending of the picture's name, and 3 gives the plain picture that inputs
    // other than the current one also have.
    QTest::newRow("no signal") << 0 << sourceImage(QStringLiteral("HDMI_noSignal"));
    QTest::newRow("signal") << 1 << sourceImage(QStringLiteral("HDMI_signal"));
    QTest::newRow("red") << 2 << sourceImage(QStringLiteral("HDMI_red"));
    QTest::newRow("not read yet") << 3 << sourceImage(QStringLiteral("HDMI"));
    // For an unknown status both the picture and the hover picture are empty.
    QTest::newRow("unknown") << 9 << QString();
}

void TestDeviceWidget::currentInputState()
{
    QFETCH(int, state);
    QFETCH(QString, image);

    MonitorStoreController controller;
    // HDMI twice: both shown, only the second takes the state.
    setInputs(&controller, QStringLiteral("COM3"), 0, 1, {0, 160, 160});
    DeviceWidget card(&controller, StateInputSource);
    QScopedPointer<DeviceModelData> device(MonitorModelBuilder::device(QStringLiteral("COM3"), 0, 1, 4));
    // The current input is matched by its type, and 160 is HDMI, so both HDMI entries are
    // candidates.
    device->getSignalSource()->setSignalType(VideoSource_HDMI);
    device->getSignalSource()->setStatusType(state);
    card.buildInputSourceWidget(device.data());

    const QList<SourceTypeDisplay *> buttons = card.contentFrame()->findChildren<SourceTypeDisplay *>();
    QCOMPARE(buttons.size(), 3);
    SourceTypeDisplay *vga = buttons.at(0);
    SourceTypeDisplay *firstHdmi = buttons.at(1);
    SourceTypeDisplay *secondHdmi = buttons.at(2);
    QCOMPARE(vga->imagePath(), sourceImage(QStringLiteral("VGA")));
    // The first of the two equal inputs keeps its plain picture, whatever the status is.
    QCOMPARE(firstHdmi->imagePath(), sourceImage(QStringLiteral("HDMI")));
    QCOMPARE(secondHdmi->imagePath(), image);
    QCOMPARE(secondHdmi->hoverPath(), image.isEmpty() ? QString() : sourceImage(QStringLiteral("HDMI_hover")));
}

void TestDeviceWidget::dualDviWithoutDescription()
{
    // No capability record for the model: the configured input stays one button.
    MonitorStoreController controller;
    // This relies on no description of model 4355 being loaded yet. Qt Test runs the slots in the
    // order they are declared, so this test has to stay before dualDviInputs(), which loads one.
    setInputs(&controller, QStringLiteral("COM3"), 0, 4355, {0, 80});
    DeviceWidget card(&controller, StateInputSource);
    QScopedPointer<DeviceModelData> device(MonitorModelBuilder::device(QStringLiteral("COM3"), 0, 4355, 4));
    device->getSignalSource()->setSignalType(VideoSource_DualDVI);
    card.buildInputSourceWidget(device.data());
    QCOMPARE(buttonTexts(card), (QStringList{"VGA", "DualDVI"}));
}

void TestDeviceWidget::dualDviInputs()
{
    // Capability descriptions of the two dual-DVI models.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The number given in each description is what the card later works with: 2 inputs for model
    // 4355 and 6 for 4357.
    const struct {
        const char *file;
        int model;
        int count;
    } models[] = {{"a.xml", 4355, 2}, {"b.xml", 4357, 6}};
    for (const auto &m : models) {
        // The file object ends with each round of the loop, which closes the file and writes out
        // its contents before the folder is read.
        QFile file(folder.filePath(QLatin1String(m.file)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceCapability><Name>D</Name>"
                                  "<ModelID>%1</ModelID><DualDVIInput><Number>%2</Number></DualDVIInput>"
                                  "</DeviceCapability>\n")
                       .arg(m.model)
                       .arg(m.count)
                       .toUtf8());
    }
    // The descriptions go into the shared instance and stay there for later cards, even after the
    // temporary folder is removed.
    DevXmlserialize::getInstance()->loadDevicesFromXML(folder.path());

    // The one configured value 80 is split into numbered buttons, two for model 4355 and four for
    // 4357. The width goes by the described number: VGA and six inputs give 7 x 80 + 32 = 592,
    // although only five buttons are shown. For model 4355 three inputs need 272, so the card
    // stays at 506.
    const struct {
        int model;
        int flags;
        QStringList texts;
        QStringList images; // of the dual-DVI buttons, in order
        int width;
    } cases[] = {
        {4355, 4, {"VGA", "DualDVI1", "DualDVI2"}, {"DVI_signal", "DVI_noSignal"}, 506},
        {4355, 255, {"VGA", "DualDVI1", "DualDVI2"}, {"DVI_signal", "DVI_signal"}, 506},
        {4357, 0, {"VGA", "DualDVI1", "DualDVI2", "DualDVI3", "DualDVI4"},
         {"DVI_noSignal", "DVI_noSignal", "DVI_noSignal", "DVI_noSignal"}, 592},
    };
    for (const auto &c : cases) {
        MonitorStoreController controller;
        setInputs(&controller, QStringLiteral("COM3"), 0, c.model, {0, 80});
        DeviceWidget card(&controller, StateInputSource);
        QScopedPointer<DeviceModelData> device(MonitorModelBuilder::device(QStringLiteral("COM3"), 0, c.model, 4));
        device->getSignalSource()->setSignalType(VideoSource_DualDVI);
        // The flags decide which of the numbered buttons shows a signal: with 4 only the first
        // does, with 255 both do, and with 0 none does.
        device->getSignalSource()->setIDviFlagFor4K(quint8(c.flags));
        card.buildInputSourceWidget(device.data());
        QCOMPARE(buttonTexts(card), c.texts);
        QCOMPARE(card.width(), c.width);
        const QList<SourceTypeDisplay *> buttons = card.contentFrame()->findChildren<SourceTypeDisplay *>();
        // Button 0 is VGA, so the dual-DVI buttons start at position 1.
        for (int i = 0; i < c.images.size(); ++i)
            QCOMPARE(buttons.at(i + 1)->imagePath(), sourceImage(c.images.at(i)));
    }
}

QTEST_MAIN(TestDeviceWidget)
#include "tst_devicewidget.moc"
