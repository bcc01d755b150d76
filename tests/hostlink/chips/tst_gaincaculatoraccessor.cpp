#include "chipregistorconfigs.h"
#include "chiptable.h"
#include "gaincaculatoraccessor.h"

#include <QtTest>

class tst_GainCaculatorAccessor : public QObject
{
    Q_OBJECT

private slots:
    void picksTheChipClass_data();
    void picksTheChipClass();
    void otherTypesGetTheCommonConfiguration_data();
    void otherTypesGetTheCommonConfiguration();
    void chipClassWithoutDescriptionDoesNothing();
    void releasedByDeferredDelete();
};

void tst_GainCaculatorAccessor::picksTheChipClass_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("expectedClass");
    for (const ChipName &chip : chipsWithClass()) {
        QTest::newRow(chip.name) << chip.type
                                 << QStringLiteral("Chip%1RegistorConfig").arg(QLatin1String(chip.name));
    }
}

void tst_GainCaculatorAccessor::picksTheChipClass()
{
    QFETCH(int, type);
    QFETCH(QString, expectedClass);

    // The enumerator of the type carries the same chip name as the class.
    QCOMPARE(KivoEnumDefine::chipTypeName(type),
             QString(expectedClass).remove(QStringLiteral("RegistorConfig")).insert(4, QLatin1Char('_')));

    ConfigPtr config(GainCaculatorAccessor::CreateRegistorConfig(static_cast<KivoEnumDefine::ChipType>(type)));
    QVERIFY(config);
    QCOMPARE(className(*config), expectedClass);
    QVERIFY(config->chipInfo);
    QCOMPARE(int(config->chipInfo->chipType), type);
    QVERIFY(config->chipInfo->gainAdjustable);
}

void tst_GainCaculatorAccessor::otherTypesGetTheCommonConfiguration_data()
{
    QTest::addColumn<int>("type");
    QVector<int> withClass;
    for (const ChipName &chip : chipsWithClass())
        withClass.append(chip.type);
    for (int type = 0; type <= 255; ++type) {
        if (!withClass.contains(type))
            QTest::addRow("%d", type) << type;
    }
    QTest::newRow("-1") << -1;
    QTest::newRow("256") << 256;
    QTest::newRow("1000") << 1000;
}

void tst_GainCaculatorAccessor::otherTypesGetTheCommonConfiguration()
{
    QFETCH(int, type);

    ConfigPtr config(GainCaculatorAccessor::CreateRegistorConfig(static_cast<KivoEnumDefine::ChipType>(type)));
    QVERIFY(config);
    QCOMPARE(className(*config), QStringLiteral("ChipRegistorConfigBase"));
    QVERIFY(config->chipInfo);
    QCOMPARE(int(config->chipInfo->chipType), type);
    QVERIFY(config->chipInfo->chipName.isEmpty());
    QCOMPARE(config->chipInfo->gainAdjustable, false);
    QCOMPARE(config->chipInfo->firstFlag, true);
    QCOMPARE(config->chipInfo->thirdFlag, false);
    QCOMPARE(int(config->chipInfo->byteValue), 16);
    QCOMPARE(config->chipInfo->gainSteps.stepCount, 0);
    QVERIFY(config->chipInfo->gainSteps.steps.isEmpty());
    QCOMPARE(config->getDefaultGainValue(), -1);
    QCOMPARE(config->imageLength, 11);

    config->redGain = 0x80;
    config->registerImage = QByteArray("\x01\x02\x03", 3);
    config->toBytes();
    QCOMPARE(config->registerImage, QByteArray("\x01\x02\x03", 3));

    QByteArray image(11, '\0');
    image[0] = char(type & 0xFF);
    image[3] = char(0x20);
    config->registerImage = image;
    QVERIFY(!config->fromBytes());
    QCOMPARE(int(config->redGain), 0x80);

    int step = -1;
    float factor = -1.0f;
    config->getStepCurrentGain(200, &step, &factor);
    QCOMPARE(step, 0);
    QCOMPARE(factor, 0.0f);
    QVERIFY(config->chipInfo->gainSteps.steps.isEmpty());
}

void tst_GainCaculatorAccessor::chipClassWithoutDescriptionDoesNothing()
{
    ChipMBI5036RegistorConfig config;
    QVERIFY(!config.chipInfo);
    QCOMPARE(config.imageLength, 11);
    config.redGain = 0x80;
    config.toBytes();
    QVERIFY(config.registerImage.isEmpty());

    config.registerImage = QByteArray::fromHex("033FC02B0000003F000000");
    QVERIFY(!config.fromBytes());
    QCOMPARE(int(config.redGain), 0x80);

    int step = -1;
    float factor = -1.0f;
    config.getStepCurrentGain(174, &step, &factor);
    QCOMPARE(step, 0);
    QCOMPARE(factor, 0.0f);
}

void tst_GainCaculatorAccessor::releasedByDeferredDelete()
{
    QPointer<QObject> config(GainCaculatorAccessor::CreateRegistorConfig(KivoEnumDefine::Chip_MBI5036));
    QVERIFY(config);
    config->deleteLater();
    QTRY_VERIFY(config.isNull());
}

QTEST_GUILESS_MAIN(tst_GainCaculatorAccessor)
#include "tst_gaincaculatoraccessor.moc"
