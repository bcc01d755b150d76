#include "orvantatestpaths.h"
#include "capabilityfolder.h"
#include "devicecapability.h"
#include "devicescancard.h"
#include "devxmlserialize.h"
#include "monitorstorecontroller.h"
#include "serializecontroller.h"
#include "testhome.h"

#include <QTemporaryDir>
#include <QtTest>

// The monitoring data read from the files the build puts beside the
// programs, through the loaders the main program uses.
class TestShippedData : public QObject
{
    Q_OBJECT

private:
    // Its own home: no per-user description of the machine's user is read.
    TestHome m_home;
    MonitorStoreController m_model;
    SerializeController m_serializer;
    QTemporaryDir m_user;

private slots:
    void initTestCase()
    {
        m_serializer.setModelController(&m_model);
        m_serializer.setProgramFolder(ORVANTA_BIN_DIR);
        setUserCapabilityFolderForTesting(m_user.filePath(QStringLiteral("Devices")));
    }

    void cleanupTestCase()
    {
        setUserCapabilityFolderForTesting(QString());
        DevXmlserialize::deleteInstance();
    }

    void everyFeatureIsOffered_data()
    {
        QTest::addColumn<int>("feature");
        QTest::newRow("temperature") << int(FeatureTemperature);
        QTest::newRow("smoke") << int(FeatureSmoke);
        QTest::newRow("humidity") << int(FeatureHumidity);
        QTest::newRow("fan") << int(FeatureFan);
        QTest::newRow("voltage") << int(FeatureVoltage);
        QTest::newRow("power supply") << int(FeaturePowerSupply);
        QTest::newRow("door") << int(FeatureDoor);
        QTest::newRow("cable") << int(FeatureCable);
        QTest::newRow("smart module") << int(FeatureSmartModule);
        QTest::newRow("hub") << int(FeatureHub);
    }

    void everyFeatureIsOffered()
    {
        QFETCH(int, feature);
        m_serializer.deserializeUserConfigureInfo();
        QVERIFY(m_model.getIsSupportType(enum_userConfigure_type(feature)));
    }

    void receivingCardNames()
    {
        m_serializer.deserializeDeviceScanCard();
        const auto map = m_model.getLoadDeviceScanCard()->getMapDeviceScanCardBase();
        QCOMPARE(map.keys(), QList<int>{16641});
        QCOMPARE(map.value(16641)->cardBasicInformation()->Name, QStringLiteral("Scanner"));
    }

    // An installer's description in the user's folder replaces the shipped
    // one of its model and gives the monitoring views its inputs.
    void userDescriptionGivesInputs()
    {
        m_serializer.deserializeDeviceCapabilities();
        auto shipped = DevXmlserialize::getInstance()->getDeviceCapMap();
        QCOMPARE(shipped.size(), 36);
        QVERIFY(shipped.value({4.4, 4359}));
        QVERIFY(shipped.value({4.4, 4359})->m_videoSourceMap.isEmpty());
        QVERIFY(shipped.value({4.4, 4359})->m_monitorProperty->Temperature);

        DevXmlserialize::deleteInstance();
        QVERIFY(QDir().mkpath(m_user.filePath(QStringLiteral("Devices"))));
        QVERIFY(QFile::copy(QString(ORVANTA_FIXTURE_DIR + QStringLiteral("/QS13X.xml")),
                            m_user.filePath(QStringLiteral("Devices/QS13X.xml"))));
        m_serializer.deserializeDeviceCapabilities();
        const auto map = DevXmlserialize::getInstance()->getDeviceCapMap();
        QCOMPARE(map.size(), 37);
        const DeviceCapability *maker = map.value({4.0, 4359});
        QVERIFY(maker);
        QCOMPARE(maker->m_videoSourceMap.keys(),
                 (QList<enumVideoSource>{VideoSource_DVI, VideoSource_HDMI}));
        QCOMPARE(maker->m_videoSourceMap.value(VideoSource_HDMI).name, QStringLiteral("HDMI"));
    }
};

QTEST_GUILESS_MAIN(TestShippedData)
#include "tst_shippeddata.moc"
