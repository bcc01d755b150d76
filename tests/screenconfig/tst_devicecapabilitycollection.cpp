/*
 * Loads folders of small XML files into the DeviceCapabilityCollection singleton and checks what
 * its map holds. Before each test init() writes the files anew, and after it cleanup() deletes the
 * instance, so that the tests don't depend on their order. The map is keyed by model number, and a
 * second folder shows whether a later createInstance() call reads anything.
 */
#include "devicecapability.h"
#include "devicecapabilitycollection.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// A failed QVERIFY returns from this helper and not from its caller. Opening with WriteOnly
// truncates, so repeated calls for one path don't pile up, and the file is closed when f goes out
// of scope.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// The body is inserted as it stands after the model number, so it has to bring its own indentation
// and line breaks.
QByteArray capability(const QByteArray &version, int modelId, const QByteArray &name, const QByteArray &body = {})
{
    return "<DeviceCapability>\n  <Version>" + version + "</Version>\n  <Name>" + name + "</Name>\n  <ModelID>"
        + QByteArray::number(modelId) + "</ModelID>\n" + body + "</DeviceCapability>\n";
}

} // namespace

class tst_DeviceCapabilityCollection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void absentBeforeCreate();
    void createdOnce();
    void keyedByModelOnly();
    void readsOnlyItsKinds();
    void recreateLoadsAfresh();

private:
    QTemporaryDir m_a;
    QTemporaryDir m_b;
};

void tst_DeviceCapabilityCollection::init()
{
    // This file and the next share model 4355 but differ in version and name, which makes them
    // compete for one map entry.
    writeFile(m_a.filePath("a.xml"), capability("1.0", 4355, "first"));
    writeFile(m_a.filePath("b.xml"), capability("2.0", 4355, "second"));
    // 70000 doesn't fit into 16 bits: the tests expect it under 70000 - 65536 = 4464. The body
    // mixes elements that are read with two that are not.
    writeFile(m_a.filePath("c.xml"),
              capability("1.0", 70000, "wide",
                         "  <windowProperty><WindowCount>3</WindowCount></windowProperty>\n"
                         "  <HDBaseTInput><Number>2</Number></HDBaseTInput>\n"
                         "  <DVIInput><Number>2</Number></DVIInput>\n"
                         "  <ProgramProperty><Content>A#10</Content></ProgramProperty>\n"
                         "  <sendProperty><CoaxialCount>2</CoaxialCount></sendProperty>\n"));
    writeFile(m_b.filePath("z.xml"), capability("1.0", 1, "other folder"));
}

void tst_DeviceCapabilityCollection::cleanup()
{
    // Also runs after the test that never creates an instance, so deleteInstance() has to cope
    // with there being none.
    DeviceCapabilityCollection::deleteInstance();
}

void tst_DeviceCapabilityCollection::absentBeforeCreate()
{
    // getInstance() doesn't create the collection on demand; it gives null until createInstance()
    // has run.
    QVERIFY(!DeviceCapabilityCollection::getInstance());
}

void tst_DeviceCapabilityCollection::createdOnce()
{
    DeviceCapabilityCollection *collection = DeviceCapabilityCollection::createInstance(m_a.path());
    QCOMPARE(DeviceCapabilityCollection::getInstance(), collection);
    // While an instance exists the folder argument has no effect. Had the second folder been read,
    // key 1 would show up below.
    QCOMPARE(DeviceCapabilityCollection::createInstance(m_b.path()), collection);
    QCOMPARE(collection->getDeviceCapMap().keys(), (QList<int>{4355, 4464}));
}

void tst_DeviceCapabilityCollection::keyedByModelOnly()
{
    const auto map = DeviceCapabilityCollection::createInstance(m_a.path())->getDeviceCapMap();
    // The version isn't part of the key, so one entry is left for the two files, and it is the one
    // from b.xml.
    QCOMPARE(map.value(4355)->Name, QStringLiteral("second"));
    QCOMPARE(map.value(4355)->Version, 2.0);
}

void tst_DeviceCapabilityCollection::readsOnlyItsKinds()
{
    DeviceCapability *wide = DeviceCapabilityCollection::createInstance(m_a.path())->getDeviceCapMap().value(4464);
    QVERIFY(wide);
    // The file says 3 windows and 2 HDBaseT inputs, yet both stay 0. The member objects exist even
    // though their elements are not read.
    QCOMPARE(wide->m_windowProperty->WindowCount, 0);
    QCOMPARE(wide->m_hdbaseTInput->Number, 0);
    QCOMPARE(wide->m_dviInput->Number, 2);
    QCOMPARE(wide->m_sendProperty->getCoaxialCount(), 2);
    // The XML has no such element; the flag follows from the coaxial count of 2.
    QVERIFY(wide->m_sendProperty->EnableCoaxial);
    QCOMPARE(wide->m_programProperty->m_programUnits.size(), 1);
    QVERIFY(wide->m_videoSourceMap.isEmpty()); // nobody filled it
}

void tst_DeviceCapabilityCollection::recreateLoadsAfresh()
{
    DeviceCapability *before = DeviceCapabilityCollection::createInstance(m_a.path())->getDeviceCapMap().value(4355);
    // Copied out before the collection goes, so that nothing below depends on the old entry still
    // being alive.
    const QString name = before->Name;
    DeviceCapabilityCollection::deleteInstance();
    QVERIFY(!DeviceCapabilityCollection::getInstance());
    const auto map = DeviceCapabilityCollection::createInstance(m_a.path())->getDeviceCapMap();
    // Two entries again: the second load starts from an empty map.
    QCOMPARE(map.size(), 2);
    QCOMPARE(map.value(4355)->Name, name);
}

QTEST_GUILESS_MAIN(tst_DeviceCapabilityCollection)
#include "tst_devicecapabilitycollection.moc"
