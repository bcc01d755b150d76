// The multi-batch adjustment from the entry dialog to closing, through the
// real DeviceServer and a simulated controller with two sending cards:
// entering writes the neutral state, the correction-type buttons write the
// correction byte, Solid saves once per communication port, and leaving
// puts the cards' own state back.
#include "coefadjuestcmd.h"
#include "multibatchadjustdialog.h"
#include "multibatchadjustmainwidget.h"
#include "multibatchutils.h"
#include "serverfixture.h"
#include "toolbuttons.h"
#include "viewfixture.h"

#include "devicecapabilitycollection.h"

#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

class TestMultiBatchViewsE2E : public QObject
{
    Q_OBJECT

    std::unique_ptr<LinkRig> m_rig;
    QStringList m_boxes;

private slots:
    void initTestCase()
    {
        if (qgetenv("KIVO_NETNS") != "private")
            QSKIP("needs a private network namespace");
        DeviceCapabilityCollection::createInstance(QStringLiteral(ORVANTA_TEST_DATA_DIR "/../data/Devices3D"));
        m_rig.reset(new LinkRig(QStringLiteral("127.0.0.9")));
        QVERIFY(m_rig->start(2, 0x6101, 1024));
        CoefAdjuestCmd::instance()->setProxy(m_rig->proxy());
        MultiBatchViews::setMessageBoxHook([this](QWidget *, int, const QString &title, const QString &text) {
            m_boxes << title + QLatin1Char('/') + text;
            return 0;
        });
    }
    void cleanupTestCase()
    {
        MultiBatchViews::setMessageBoxHook({});
        CoefAdjuestCmd::deleteInstance();
        m_rig.reset();
        DeviceCapabilityCollection::deleteInstance();
    }

    void enterSwitchSolidAndLeave()
    {
        SimEngine *sim = m_rig->engine();
        for (quint8 device : {quint8(0), quint8(1)}) {
            QByteArray parameters(512, '\x40');
            parameters[0] = char(20 + device);
            parameters[1] = char(180);
            sim->setMemory(1, device, 0, 0, 0x02000000, parameters);
        }
        EditedScreens screens;
        DeviceBaseInfo *d0 = screens.addDevice(0x6101, m_rig->port(), 0, 4);
        DeviceBaseInfo *d1 = screens.addDevice(0x6101, m_rig->port(), 1, 4);
        ScreenDataInEditZone *left = screens.addScreen(QStringLiteral("left"));
        screens.addCabinet(left, d0, 0, 0, 0, 0);
        screens.addCabinet(left, d0, 0, 1, 128, 0);
        ScreenDataInEditZone *right = screens.addScreen(QStringLiteral("right"));
        screens.addCabinet(right, d1, 0, 0, 0, 0);
        QList<ScreenDataInEditZone *> list = screens.screens();

        MultiBatchAdjustDialog dialog;
        dialog.setLinkProxy(m_rig->proxy());
        dialog.initData(&list);
        dialog.show();
        QSignalSpy clicked(&dialog, &MultiBatchAdjustDialog::signal_multiBatchAdjustClicked);
        QSignalSpy switchedOff(CoefAdjuestCmd::instance(), &CoefAdjuestCmd::signal_notifyCorrectionSwitchResult);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        QVERIFY(clicked.wait(60000));
        QCOMPARE(clicked.first().first().toInt(), 0);
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join(QLatin1Char(';'))));
        // The entry's own correction-off write has ended before the buttons are tried.
        QTRY_VERIFY_WITH_TIMEOUT(!switchedOff.isEmpty(), 30000);
        for (quint8 device : {quint8(0), quint8(1)})
            QCOMPARE(sim->memory(1, device, 0, 0, 0x02000000, 2), QByteArray::fromHex("0aff"));

        MultiBatchAdjustMainWidget window(nullptr, m_rig->proxy());
        window.initData(&list);
        window.show();
        window.setAdjustMode(true);
        sim->clearLog();
        auto correctionFrames = [sim] {
            QByteArray bytes;
            for (const SimFrame &f : sim->frames())
                if (f.op == 1 && f.address == 0x02000051)
                    bytes += f.data;
            return bytes;
        };
        // Off, brightness, chroma: one write per output port (two ports).
        const QByteArray expected[3] = {QByteArray::fromHex("0000"), QByteArray::fromHex("0303"),
                                        QByteArray::fromHex("0101")};
        for (int id = 0; id < 3; ++id) {
            sim->clearLog();
            QTest::mouseClick(window.correctTypeButton(id), Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(correctionFrames(), expected[id], 30000);
        }

        sim->clearLog();
        QTest::mouseClick(window.solidButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes, QStringList{QStringLiteral("Tips/Solid success!")}, 30000);
        QVERIFY(!window.processingWidget()->isVisible());
        int saves = 0;
        for (const SimFrame &f : sim->frames())
            if (f.op == 1 && f.address == 0x01000004)
                ++saves;
        QCOMPARE(saves, 1); // one communication port

        QSignalSpy exited(&dialog, &MultiBatchAdjustDialog::signal_exitCorrectionProcessing);
        QSignalSpy closed(&window, &MultiBatchAdjustMainWidget::signal_multiBatchAdjustMainWidgetClosed);
        connect(&window, &MultiBatchAdjustMainWidget::signal_multiBatchAdjustMainWidgetClosed, &dialog,
                &MultiBatchAdjustDialog::exitCorrectionProcessing);
        window.close();
        QCOMPARE(closed.count(), 1);
        QVERIFY(exited.wait(60000));
        QCOMPARE(exited.first().first().toBool(), true);
        for (quint8 device : {quint8(0), quint8(1)}) {
            QCOMPARE(quint8(sim->memory(1, device, 0, 0, 0x02000000, 1).at(0)), quint8(20 + device));
            QCOMPARE(quint8(sim->memory(1, device, 0, 0, 0x02000001, 1).at(0)), quint8(180));
        }
    }
};

QTEST_MAIN(TestMultiBatchViewsE2E)
#include "tst_multibatchviews_e2e.moc"
