/*
 * Checks that screens survive being written to a file and read back, and that files the reader
 * refuses leave nothing behind. Most round trips build a ScreenScene in an inner block, save it
 * and let it go, then open the file again through SceneFile::load, a second ScreenScene or both,
 * so the checks see what came from the file. SceneFile gives the raw records, while the scene also
 * settles wiring, groups and identity from them, which is why several tests look at both. Rows of
 * bad input are hand-written XML in a shared temporary directory, and seeds go through the same
 * replay helper.
 */
#include "fuzzreplay.h"
#include "scenefixture.h"

#include "editor/groupcontrol.h"
#include "editor/linecontrol.h"
#include "editor/scenefile.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Declared by hand here and not through a header, so the parameter types have to be kept in step
// with the definition; a difference shows up only when linking.
int fuzzOneSceneFile(const uint8_t *data, size_t size);

class TstSceneFile : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and each data row, so process-wide state left by
    // one scene, such as a raised group counter, does not decide the outcome of the next.
    void init() { ScreenScene::resetProcessState(); }
    void rotatedCabinetComesBack();
    void unconnectedCabinetLosesDevice();
    void chainsComeBack();
    void devicelessChainComesBackLoose();
    void groupRaisesCounter();
    void labelsAndIndex();
    void badFilesGiveEmptyScreen_data();
    void badFilesGiveEmptyScreen();
    void ioDeviceRoundTrip();
    void readsUpToItsBoundAndNoFurther_data();
    void readsUpToItsBoundAndNoFurther();
    void mainProgramValuesRoundTrip();
    void indexMinusOneKeepsName();
    void screenIdentity_data();
    void screenIdentity();
    void packagePathsFollowEachType();
    void fuzzReplay_data() { FuzzReplay::addFuzzReplayRows("scenefile"); }
    void fuzzReplay() { FuzzReplay::runFuzzReplayRow(fuzzOneSceneFile); }

private:
    // The directory is shared by the whole run, so a file name used by two tests names the same
    // file. Tests that reuse one name across data rows open it with Truncate for that reason.
    QString pathOf(const char *name) const { return m_dir.filePath(QLatin1String(name)); }
    // With ORVANTA_EDITOR_SEED_DIR set, the files written here become seeds.
    void keepAsSeed(const QString &path) const;

    // Deletes the directory and its contents when the test object goes; files worth keeping have
    // to be copied out before that, as keepAsSeed() does.
    QTemporaryDir m_dir;
};

void TstSceneFile::keepAsSeed(const QString &path) const
{
    const QByteArray dir = qgetenv("ORVANTA_EDITOR_SEED_DIR");
    // QFile::copy does not overwrite, so a seed of the same name that is already in the directory
    // stays as it is.
    if (!dir.isEmpty())
        QFile::copy(path, QDir(QString::fromLocal8Bit(dir)).filePath(QFileInfo(path).fileName()));
}

void TstSceneFile::rotatedCabinetComesBack()
{
    const QString path = pathOf("rotated.xml");
    // Kept outside the block because the first scene and its cabinets are gone by the time the
    // reloaded position is compared.
    QPointF where;
    {
        ScreenScene scene(3, QString());
        CabinetControl *cabinet = placeCabinet(&scene, QPointF(400, 300), 128, 64, 30);
        where = cabinet->scenePos();
        QVERIFY(qAbs(cabinet->rotation() - 30) < 1e-6);
        QVERIFY(scene.saveScnenConfig(path));
    }
    keepAsSeed(path);
    // The scene is asked for as number 1 while the file says 3: the index in the file wins.
    ScreenScene scene(1, path);
    QCOMPARE(int(scene.sceneindex()), 3);
    QCOMPARE(scene.loadedCabinets().size(), 1);
    CabinetControl *cabinet = scene.loadedCabinets().first();
    // The angle and position have been through the file, so they are compared with some room: 1e-4
    // degrees where the live cabinet had to be within 1e-6, and 1.5 canvas units for the position.
    QVERIFY(qAbs(cabinet->cabinetInfo()->getRotationAngle() - 30) < 1e-4);
    QVERIFY(qAbs(cabinet->rotation() - 30) < 1e-4);
    QVERIFY2(QLineF(cabinet->scenePos(), where).length() < 1.5,
             qPrintable(QStringLiteral("%1,%2").arg(cabinet->scenePos().x()).arg(cabinet->scenePos().y())));
}

void TstSceneFile::unconnectedCabinetLosesDevice()
{
    const QString path = pathOf("unconnected.xml");
    {
        ScreenScene scene(1, QString());
        CabinetControl *cabinet = placeCabinet(&scene, QPointF(0, 0));
        DeviceBaseInfo *device = cabinet->cabinetInfo()->getDeviceInfo();
        // The device gets an id, a link name and a name, but the test gives the cabinet no port
        // and no chain position. Such a cabinet counts as unconnected, and its device details are
        // not to come back.
        device->setDeviceID(0);
        device->setCommPortName(QStringLiteral("A1"));
        device->setDeviceName(QStringLiteral("Card"));
        QVERIFY(scene.saveScnenConfig(path));
    }
    SceneFile::Content content;
    QVERIFY(SceneFile::load(path, content));
    QCOMPARE(content.cabinets.size(), 1);
    const DeviceBaseInfo *device = content.cabinets.first()->getDeviceInfo();
    // The id is a signed byte, so "no device" is -1, which reads as 255 once cast to quint8.
    QCOMPARE(quint8(device->getDeviceID()), quint8(255));
    QCOMPARE(device->getDeviceName(), QStringLiteral("NA"));
    QVERIFY(device->getCommPortName().isEmpty());
    QCOMPARE(device->getDevModelID(), -1);
}

void TstSceneFile::chainsComeBack()
{
    const QString path = pathOf("chains.xml");
    {
        ScreenScene scene(1, QString());
        // Port 2 holds chain positions 0 and 1, which follow each other and give one line. Port 3
        // holds 0 and 2: with position 1 absent there is no neighbour to join, so no line may
        // appear for it.
        placeWiredCabinet(&scene, QPointF(0, 0), 2, 0);
        placeWiredCabinet(&scene, QPointF(128, 0), 2, 1);
        placeWiredCabinet(&scene, QPointF(0, 300), 3, 0);
        placeWiredCabinet(&scene, QPointF(128, 300), 3, 2);
        QVERIFY(scene.saveScnenConfig(path));
    }
    keepAsSeed(path);
    ScreenScene scene(1, path);
    int lines = 0;
    for (QGraphicsItem *item : scene.items()) {
        if (item->type() == EditorItem::Line) {
            ++lines;
            auto *line = static_cast<LineControl *>(item);
            QCOMPARE(line->getFromCabinet()->cabinetInfo()->getUnPortID(), qint8(2));
            QCOMPARE(line->getFromCabinet()->cabinetInfo()->getUnConnectID(), quint16(0));
            QCOMPARE(line->getToCabinet()->cabinetInfo()->getUnConnectID(), quint16(1));
        }
    }
    QCOMPARE(lines, 1);
    // Port 3 was placed as well, yet the highest port is 2: the chain with the gap does not count
    // once the scene is loaded.
    QCOMPARE(scene.getDeviceList().size(), 1);
    QCOMPARE(scene.maxPortId(), 2);
}

void TstSceneFile::devicelessChainComesBackLoose()
{
    const QString path = pathOf("deviceless.xml");
    {
        ScreenScene scene(1, QString());
        for (int i = 0; i < 2; ++i) {
            CabinetControl *cabinet = placeCabinet(&scene, QPointF(128 * i, 0));
            // A port and chain positions 0 and 1 would make a chain, but no device is named, so
            // there is nothing for the chain to hang on.
            cabinet->cabinetInfo()->setUnPortID(3);
            cabinet->cabinetInfo()->setUnConnectID(quint16(i));
        }
        QVERIFY(scene.saveScnenConfig(path));
    }
    SceneFile::Content content;
    QVERIFY(SceneFile::load(path, content));
    // The loader hands the port back as written; it is the scene below that resets it to -1 and
    // the chain position to 0xFFFF. Code that uses SceneFile directly therefore still sees the
    // unresolved values.
    QCOMPARE(content.cabinets.at(0)->getUnPortID(), qint8(3));
    ScreenScene scene(1, path);
    for (CabinetControl *cabinet : scene.loadedCabinets()) {
        QCOMPARE(cabinet->cabinetInfo()->getUnPortID(), qint8(-1));
        QCOMPARE(cabinet->cabinetInfo()->getUnConnectID(), quint16(0xFFFF));
        QVERIFY(!cabinet->hasLine());
    }
}

void TstSceneFile::groupRaisesCounter()
{
    const QString path = pathOf("group.xml");
    {
        ScreenScene scene(1, QString());
        for (int i = 0; i < 3; ++i) {
            CabinetControl *cabinet = placeCabinet(&scene, QPointF(128 * i, 0));
            if (i < 2) {
                // Each member carries the frame of the whole group: two cabinets of 128 make the
                // width 256, and the centre is (128, 64). The third cabinet stays outside, so the
                // group must come back with two members.
                cabinet->cabinetInfo()->setGroupID(7);
                cabinet->cabinetInfo()->setGroupName(QStringLiteral("Group7"));
                cabinet->cabinetInfo()->setGroupPosX(0);
                cabinet->cabinetInfo()->setGroupWidth(256);
                cabinet->cabinetInfo()->setGroupHeight(128);
                cabinet->cabinetInfo()->setGroupCenterX(128);
                cabinet->cabinetInfo()->setGroupCenterY(64);
            }
        }
        QVERIFY(scene.saveScnenConfig(path));
    }
    keepAsSeed(path);
    ScreenScene scene(1, path);
    QCOMPARE(scene.groups().size(), 1);
    GroupControl *group = scene.groups().first();
    QCOMPARE(group->getGroupID(), 7u);
    QCOMPARE(group->getCabinetsCount(), 2);
    QCOMPARE(group->getGroupName(), QStringLiteral("Group7"));
    QCOMPARE(group->getRectArea(), QRectF(0, 0, 256, 128));
    // The counter is static and starts low in a fresh process. It has to reach the largest id
    // read, 7 here, or an id taken from it later could repeat that of a loaded group.
    QVERIFY(ScreenScene::m_staticGroup >= 7);
}

void TstSceneFile::labelsAndIndex()
{
    // An empty directory gives the bare file name with no leading separator.
    QCOMPARE(sceneFileName(QString(), 3), QStringLiteral("SceneInfo_3.xml"));
    CabinetInfo info;
    info.setUnConnectID(0);
    info.getDeviceInfo()->setDeviceID(0);
    info.setUnPortID(0);
    // Stored ids count from 0 and labels from 1, so chain position 0 is shown as "1".
    QCOMPARE(info.receiveInfo(), QStringLiteral("1"));
    QCOMPARE(info.sendInfo(), QStringLiteral("C-1"));
}

void TstSceneFile::badFilesGiveEmptyScreen_data()
{
    QTest::addColumn<QByteArray>("content");
    // A complete, acceptable record. Rows that include it can then be refused only for the one
    // thing they add or leave out.
    const QByteArray cabinet = "<CabinetInfo><Width>128</Width><Height>128</Height><ScenePosX>10</ScenePosX>"
                               "<ScenePosY>10</ScenePosY><DeviceBaseInfo><DeviceID>-1</DeviceID></DeviceBaseInfo>"
                               "</CabinetInfo>";
    QTest::newRow("index -1") << QByteArray("<?xml version=\"1.0\"?><SceneInfo><ScnenIndex>-1</ScnenIndex>") + cabinet
                                     + "</SceneInfo>";
    // The closing SceneInfo tag is left out, so the error comes after a cabinet was already read
    // in full; that cabinet must not be handed out.
    QTest::newRow("broken xml") << QByteArray("<?xml version=\"1.0\"?><SceneInfo><ScnenIndex>1</ScnenIndex>") + cabinet;
    QTest::newRow("unknown record") << QByteArray("<SceneInfo><ScnenIndex>1</ScnenIndex>") + cabinet
                                           + "<QTimer/></SceneInfo>";
    QTest::newRow("zero width") << QByteArray("<SceneInfo><ScnenIndex>1</ScnenIndex><CabinetInfo><Width>0</Width>"
                                              "</CabinetInfo></SceneInfo>");
    // The good cabinet comes first and the infinite angle second: one bad record refuses the whole
    // file instead of being skipped.
    QTest::newRow("endless angle") << QByteArray("<SceneInfo><ScnenIndex>1</ScnenIndex>") + cabinet
                                          + "<CabinetInfo><Angle>inf</Angle></CabinetInfo></SceneInfo>";
    QTest::newRow("empty") << QByteArray();
    // Values that the fields they are read into would wrap.
    auto wired = [](const char *values, const char *device) -> QByteArray {
        return QByteArray("<SceneInfo><ScnenIndex>1</ScnenIndex><CabinetInfo><Width>128</Width><Height>128</Height>")
               + values + "<DeviceBaseInfo><PortName>COM1</PortName>" + device + "</DeviceBaseInfo></CabinetInfo></SceneInfo>";
    };
    QTest::newRow("port 65536") << wired("<Port>65536</Port><Connect>0</Connect>", "<DeviceID>0</DeviceID>");
    // The port is a signed byte. Cut down to eight bits, 128 would turn into -128 and -129 into
    // 127, a port that looks usable; the check has to happen on the number as read, before it is
    // narrowed.
    QTest::newRow("port 128") << wired("<Port>128</Port><Connect>0</Connect>", "<DeviceID>0</DeviceID>");
    QTest::newRow("port -129") << wired("<Port>-129</Port><Connect>0</Connect>", "<DeviceID>0</DeviceID>");
    // The chain position is an unsigned 16-bit value: 65536 would wrap to 0 and make this cabinet
    // the head of a chain.
    QTest::newRow("connect 65536") << wired("<Port>0</Port><Connect>65536</Connect>", "<DeviceID>0</DeviceID>");
    QTest::newRow("catalog 65536") << wired("<Port>0</Port><Catalog>65536</Catalog>", "<DeviceID>0</DeviceID>");
    QTest::newRow("device 65536") << wired("<Port>0</Port><Connect>0</Connect>", "<DeviceID>65536</DeviceID>");
    QTest::newRow("port count 256") << wired("<Port>0</Port>", "<DeviceID>0</DeviceID><PortCount>256</PortCount>");
    // Comparisons with NaN are false, so a range test that only asks for "too small" or "too
    // large" lets it through; it needs a check of its own.
    QTest::newRow("pitch nan") << wired("<PixelPitch>nan</PixelPitch>", "<DeviceID>0</DeviceID>");
}

void TstSceneFile::badFilesGiveEmptyScreen()
{
    QFETCH(QByteArray, content);
    const QString path = pathOf("bad.xml");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    SceneFile::Content read;
    // A refused load returns false and also leaves the list empty, so a caller that goes on has no
    // half-read cabinets.
    QVERIFY(!SceneFile::load(path, read));
    QVERIFY(read.cabinets.isEmpty());
    // The same file through the constructor, which has no result to return: the scene simply stays
    // empty. readSceneConfig() below reports the failure, and does so for an empty path too.
    ScreenScene scene(1, path);
    QVERIFY(scene.cabinets().isEmpty());
    QVERIFY(scene.getDeviceList().isEmpty());
    QVERIFY(!scene.readSceneConfig(path));
    QVERIFY(!scene.readSceneConfig(QString()));
}

void TstSceneFile::ioDeviceRoundTrip()
{
    CabinetInfo first;
    first.setWidth(64);
    first.setHeight(32);
    first.setPositionX(12);
    first.setPositionY(34);
    first.setUnPortID(1);
    first.setUnConnectID(5);
    first.getDeviceInfo()->setDeviceID(2);
    first.getDeviceInfo()->setCommPortName(QStringLiteral("COM3"));
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    // The record lives on the stack, so saving must leave ownership with the caller. The null id
    // is accepted as well.
    QVERIFY(SceneFile::save(&buffer, 4, QStringLiteral("Hall"), QUuid(), {&first}));
    // A QBuffer has to be closed before it can be opened in another mode; reopening also puts the
    // position back to the start.
    buffer.close();
    QVERIFY(buffer.data().startsWith("<?xml"));
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    SceneFile::Content content;
    QVERIFY(SceneFile::load(&buffer, content));
    QCOMPARE(content.sceneIndex, 4);
    QCOMPARE(content.screenName, QStringLiteral("Hall"));
    QCOMPARE(content.cabinets.size(), 1);
    const CabinetInfo *read = content.cabinets.first();
    QCOMPARE(read->getWidth(), 64u);
    QCOMPARE(read->getPositionY(), 34);
    QCOMPARE(read->getUnConnectID(), quint16(5));
    QCOMPARE(read->getDeviceInfo()->getDeviceID(), qint8(2));
    QCOMPARE(read->getDeviceInfo()->getCommPortName(), QStringLiteral("COM3"));
    // A read-only device cannot be written to.
    QBuffer closed;
    // This buffer was never opened at all, so save() has to report failure rather than write into
    // nothing.
    QVERIFY(!SceneFile::save(&closed, 1, QString(), QUuid(), {}));
}

void TstSceneFile::readsUpToItsBoundAndNoFurther_data()
{
    QTest::addColumn<bool>("fromDevice");
    QTest::addColumn<qint64>("size");
    // A screen file holds at most 256 MiB.
    const qint64 bound = qint64(256) * 1024 * 1024;
    for (const bool fromDevice : {false, true}) {
        const char *source = fromDevice ? "from a device" : "from a path";
        QTest::addRow("%s, at its bound", source) << fromDevice << bound;
        QTest::addRow("%s, one byte past", source) << fromDevice << bound + 1;
    }
}

// A file of exactly the bound is read and refused only for what it holds
// (zeros); one byte more is refused for its size.
void TstSceneFile::readsUpToItsBoundAndNoFurther()
{
    QFETCH(bool, fromDevice);
    QFETCH(qint64, size);
    const QString path = pathOf("bound.xml");
    QFile file(path);
    // Sparse: no blocks on the disk.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.resize(size));
    file.close();
    SceneFile::Content read;
    QString error;
    bool loaded = false;
    // The two overloads of load() are checked apart, since a path and an already open device reach
    // the size limit by different calls.
    if (fromDevice) {
        QVERIFY(file.open(QIODevice::ReadOnly));
        loaded = SceneFile::load(&file, read, &error);
        file.close();
    } else {
        loaded = SceneFile::load(path, read, &error);
    }
    // Removed before the checks, because a failing QVERIFY returns at once and would leave the
    // file of 256 MiB lying there for the rest of the run.
    QFile::remove(path);
    QVERIFY(!loaded);
    QVERIFY(read.cabinets.isEmpty());
    // Both sides are booleans. At 268435456 bytes the load fails as well, but with some other
    // message; one byte more has to give exactly this one.
    QCOMPARE(error == QLatin1String("file too large"), size > qint64(256) * 1024 * 1024);
}

void TstSceneFile::mainProgramValuesRoundTrip()
{
    CabinetInfo first;
    first.setWidth(64);
    first.setHeight(32);
    first.setScreenOffsetX(-7);
    first.setScreenOffsetY(11);
    first.setCabinetVoltage(110);
    first.setCabinetpower(CabinetPower(25));
    first.setUnConnectID(0);
    first.setUnPortID(1);
    first.getDeviceInfo()->setDeviceID(0);
    first.getDeviceInfo()->setCommPortName(QStringLiteral("COM3"));
    first.getDeviceInfo()->setIsEnabled8BitLoad(false);
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(SceneFile::save(&buffer, 2, QString(), QUuid(), {&first}));
    buffer.close();
    // The text itself is checked besides the values read back: if an element were renamed in both
    // writer and reader, the round trip alone would still pass.
    const QByteArray xml = buffer.data();
    for (const char *element : {"<ScreenOffsetX>-7</ScreenOffsetX>", "<cabinetVoltage>110</cabinetVoltage>",
                                "<Enabled8BitLoad>false</Enabled8BitLoad>", "<cabinetpower>25</cabinetpower>",
})
        QVERIFY2(xml.contains(element), element);
    // The rotation-centre kind stays in memory only.
    QVERIFY(!xml.contains("<Rotate>"));
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    SceneFile::Content content;
    QVERIFY(SceneFile::load(&buffer, content));
    QCOMPARE(content.cabinets.size(), 1);
    const CabinetInfo *read = content.cabinets.first();
    QCOMPARE(read->getScreenOffsetX(), -7);
    QCOMPARE(read->getScreenOffsetY(), 11);
    QCOMPARE(read->getCabinetVoltage(), 110);
    QCOMPARE(int(read->getCabinetpower()), 25);
    QVERIFY(!read->getDeviceInfo()->getIsEnabled8BitLoad());
}

void TstSceneFile::indexMinusOneKeepsName()
{
    const QString path = pathOf("unnamed.xml");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<SceneInfo><ScnenIndex>-1</ScnenIndex><ScreenName>Hall</ScreenName></SceneInfo>");
    file.close();
    SceneFile::Content content;
    // An index of -1 refuses the file, yet the name read before that is kept in the content, and
    // the scene opened below takes it over while staying without cabinets.
    QVERIFY(!SceneFile::load(path, content));
    QCOMPARE(content.screenName, QStringLiteral("Hall"));
    QVERIFY(content.cabinets.isEmpty());
    ScreenScene scene(1, path);
    QCOMPARE(scene.getScreenName(), QStringLiteral("Hall"));
    QVERIFY(scene.cabinets().isEmpty());
}

void TstSceneFile::screenIdentity_data()
{
    QTest::addColumn<QByteArray>("uuidElement");
    QTest::addColumn<QUuid>("expected");
    const QUuid kept = QUuid::fromString(QStringLiteral("{6f1c2a3b-4d5e-4f60-8a71-92b3c4d5e6f7}"));
    QTest::newRow("kept") << QByteArray("<Uuid>{6f1c2a3b-4d5e-4f60-8a71-92b3c4d5e6f7}</Uuid>") << kept;
    // A null id stands for "the file has none", whether the element is absent, empty or
    // unreadable; none of these makes the load fail.
    QTest::newRow("none") << QByteArray() << QUuid();
    QTest::newRow("empty") << QByteArray("<Uuid></Uuid>") << QUuid();
    QTest::newRow("unreadable") << QByteArray("<Uuid>not a uuid</Uuid>") << QUuid();
}

// A file without a readable identity still opens; its screen gets a new one.
void TstSceneFile::screenIdentity()
{
    QFETCH(QByteArray, uuidElement);
    QFETCH(QUuid, expected);
    const QString path = pathOf("identity.xml");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<SceneInfo><ScnenIndex>2</ScnenIndex><ScreenName>Hall</ScreenName>" + uuidElement
               + "<CabinetInfo><Width>64</Width><Height>64</Height></CabinetInfo></SceneInfo>");
    file.close();
    SceneFile::Content content;
    QVERIFY(SceneFile::load(path, content));
    QCOMPARE(content.uuid, expected);
    QCOMPARE(content.cabinets.size(), 1);
    ScreenScene scene(1, path);
    QCOMPARE(scene.cabinets().size(), 1);
    // The raw content may hold a null id, the scene may not. Only in the "kept" row is the value
    // known beforehand, so only there can it be compared.
    QVERIFY(!scene.getSceneUuid().isNull());
    if (!expected.isNull())
        QCOMPARE(scene.getSceneUuid(), expected);
    // Written and read again, the scene's identity comes back.
    const QString again = pathOf("identity-again.xml");
    QVERIFY(scene.saveScnenConfig(again));
    ScreenScene reopened(1, again);
    QCOMPARE(reopened.getSceneUuid(), scene.getSceneUuid());
}

// Each opened cabinet names its own type's package, whatever came before it.
void TstSceneFile::packagePathsFollowEachType()
{
    struct Type
    {
        const char *factory;
        const char *name;
        int width;
        int height;
    };
    // Neighbouring entries differ in one field at a time: the name goes P2, P3, P2, then the width
    // changes, then the height, then the factory and back. A path remembered from the previous
    // cabinet and checked against fewer than these four fields would come out wrong in one of
    // them.
    const Type types[] = {{"Mk", "P2", 64, 32}, {"Mk", "P2", 64, 32}, {"Mk", "P3", 64, 32}, {"Mk", "P2", 64, 32},
                          {"Mk", "P2", 32, 32}, {"Mk", "P2", 32, 64}, {"Other", "P2", 32, 64}, {"Mk", "P2", 32, 64}};
    QByteArray file("<SceneInfo><ScnenIndex>2</ScnenIndex>");
    int x = 0;
    for (const Type &t : types) {
        file += QStringLiteral("<CabinetInfo><Factory>%1</Factory><Name>%2</Name><Width>%3</Width><Height>%4</Height>"
                               "<ScenePosX>%5</ScenePosX></CabinetInfo>")
                    .arg(QLatin1String(t.factory), QLatin1String(t.name))
                    .arg(t.width)
                    .arg(t.height)
                    .arg(x)
                    .toUtf8();
        x += 100;
    }
    file += "</SceneInfo>";
    const QString path = pathOf("types.xml");
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(file);
    out.close();
    ScreenScene scene(1, path);
    const QList<CabinetControl *> loaded = scene.loadedCabinets();
    // Checked before the loop, which uses the same index for both lists: the cabinets come back in
    // the order of the file.
    QCOMPARE(loaded.size(), int(std::size(types)));
    for (int i = 0; i < loaded.size(); ++i) {
        const Type &t = types[i];
        // For the third entry this is "/Cabinets/Mk_P3_64x32.rcfgx".
        QCOMPARE(loaded.at(i)->cabinetInfo()->getCabinetConfigPath(),
                 QStringLiteral("/Cabinets/%1_%2_%3x%4.rcfgx")
                     .arg(QLatin1String(t.factory), QLatin1String(t.name))
                     .arg(t.width)
                     .arg(t.height));
    }
}

QTEST_MAIN(TstSceneFile)
#include "tst_scenefile.moc"

