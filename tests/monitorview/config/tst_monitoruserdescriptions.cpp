#include "orvantatestpaths.h"
#include "capabilityfolder.h"
#include "devicewidget.h"
#include "monitorconfigbuilder.h"
#include "monitorconfigwidget.h"
#include "monitordevsourcecfg.h"
#include "monitorviewresources.h"
#include "serializecontroller.h"
#include "sourcetypedisplay.h"

#include <QFrame>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace MonitorConfigBuilder;

// The monitoring views over the device descriptions the main program reads
// at start: the shipped ones beside the program and an installer's
// descriptions of the QS13 X and of the demo's Kivomax HD in the user's folder.
class TestMonitorUserDescriptions : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_user;

private slots:
    void initTestCase()
    {
        MonitorViewResources::init();
        const QString folder = m_user.filePath(QStringLiteral("Devices"));
        QVERIFY(QDir().mkpath(folder));
        for (const char *file : {"/QS13X.xml", "/KivomaxHD.xml"})
            QVERIFY(QFile::copy(ORVANTA_FIXTURE_DIR + QLatin1String(file), folder + QLatin1String(file)));
        setUserCapabilityFolderForTesting(folder);
        MonitorStoreController scratch;
        SerializeController files;
        files.setModelController(&scratch);
        files.setProgramFolder(ORVANTA_BIN_DIR);
        files.deserializeDeviceCapabilities();
    }

    void cleanupTestCase()
    {
        setUserCapabilityFolderForTesting(QString());
        DevXmlserialize::deleteInstance();
    }

    void inputsOfTheUserDescription_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("label");
        QTest::newRow("QS13 X") << 4359 << QStringLiteral("QS13 X-1");
        // The demo's controllers: their inputs are watched as a real one's.
        QTest::newRow("Kivomax HD") << 0x6101 << QStringLiteral("Kivomax HD-1");
    }

    // The input-source choice offers the inputs of the user's description;
    // a shipped model without inputs offers none. What is chosen is what the
    // device diagram's input view shows.
    void inputsOfTheUserDescription()
    {
        QFETCH(int, model);
        QFETCH(QString, label);
        MonitorStoreController controller;
        MonitorModelBuilder::addScreen(&controller, "A", cabinetRow("COM1", 0, 0, 1));
        MonitorModelBuilder::setPortDevices(&controller, "COM1", {MonitorModelBuilder::device("COM1", 0, model, 4)});
        MonitorModelBuilder::setPortDevices(&controller, "COM2", {MonitorModelBuilder::device("COM2", 0, 4355, 4)});
        buildConfigurations(&controller);
        MonitorConfigWidget page;
        page.setMonitorStoreData(&controller);
        page.slot_signalConfigBtnClicked();
        MonitorDevSourceCfg *dialog = page.sourceDialog();
        QVERIFY(dialog);
        const QList<ST_Dev_Signal> rows = dialog->getSignalList();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).label(), label);
        QCOMPARE(rows.at(0).signalNames, QStringList({"---", "DVI", "HDMI"}));
        QCOMPARE(rows.at(1).label(), QStringLiteral("QS15-1"));
        QCOMPARE(rows.at(1).signalNames, QStringList({"---"}));
        dialog->okButton()->click();

        DeviceWidget card(&controller, StateInputSource);
        QScopedPointer<DeviceModelData> device(MonitorModelBuilder::device(QStringLiteral("COM1"), 0, model, 4));
        card.buildInputSourceWidget(device.data());
        QStringList texts;
        for (SourceTypeDisplay *button : card.contentFrame()->findChildren<SourceTypeDisplay *>())
            texts << button->text();
        QCOMPARE(texts, (QStringList{"DVI", "HDMI"}));
    }
};

QTEST_MAIN(TestMonitorUserDescriptions)
#include "tst_monitoruserdescriptions.moc"
