// The multi-batch adjustment from the entry dialog to closing, through the
// real DeviceServer and a simulated controller with two sending cards:
// entering writes the neutral state, the correction-type buttons write the
// correction byte, a step and Apply reach the areas' receiving cards, Solid
// saves once per communication port, and leaving puts the cards' own state
// back.
#include "orvantatestpaths.h"
#include "../coeffixture.h"
#include "coefadjuestcmd.h"
#include "elidingcontrols.h"
#include "gamuttransform.h"
#include "multibatchcoefficientadjustwidget.h"
#include "multibatchcontroller.h"
#include "rgbcoefficientadjustwidget.h"
#include "multibatchadjustdialog.h"
#include "multibatchadjustmainwidget.h"
#include "multibatchutils.h"
#include "serverfixture.h"
#include "toolbuttons.h"
#include "viewfixture.h"

#include "devicecapabilitycollection.h"
#include "hardwareinteractbase.h"

#include <QDir>
#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <QXmlStreamReader>
#include <QCloseEvent>
#include "custommessagebox.h"
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {
// The 41 bytes of the area command a card holds after a set was written to
// the whole card.
QByteArray setCommand(const QRect &card, const Coefficient &set)
{
    BatchCoefficient c;
    MultiBatchController::convertToBatchCoefficient(set, c);
    return CoefFixture::areaCommand(card, c);
}

Coefficient plain(const BatchCoefficient &c)
{
    Coefficient out;
    MultiBatchController::convertToCoefficient(c, out);
    return out;
}

// The set written on top of what the cards hold (o) so that they show w:
// 2047 x w x inverse(o) on the raw values, each truncated and held to the
// 16-bit word it is sent in; the identity when w is o, o itself when o has
// no inverse.
Coefficient relativeSet(const Coefficient &o, const Coefficient &w)
{
    const int *ov[9] = {&o.redR, &o.redG, &o.redB, &o.greenR, &o.greenG, &o.greenB, &o.blueR, &o.blueG, &o.blueB};
    const int *wv[9] = {&w.redR, &w.redG, &w.redB, &w.greenR, &w.greenG, &w.greenB, &w.blueR, &w.blueG, &w.blueB};
    double a[3][3], b[3][3];
    bool same = true;
    for (int i = 0; i < 9; ++i) {
        a[i / 3][i % 3] = *ov[i];
        b[i / 3][i % 3] = *wv[i];
        same = same && *ov[i] == *wv[i];
    }
    Coefficient r;
    int *rv[9] = {&r.redR, &r.redG, &r.redB, &r.greenR, &r.greenG, &r.greenB, &r.blueR, &r.blueG, &r.blueB};
    if (same) {
        for (int i = 0; i < 9; ++i)
            *rv[i] = i % 4 == 0 ? 2047 : 0;
        return r;
    }
    const double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1])
                       - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0])
                       + a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    if (det == 0)
        return o;
    double inv[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Cofactor of a[j][i] over the determinant.
            const int r1 = (j + 1) % 3, r2 = (j + 2) % 3, c1 = (i + 1) % 3, c2 = (i + 2) % 3;
            inv[i][j] = (a[r1][c1] * a[r2][c2] - a[r1][c2] * a[r2][c1]) / det;
        }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double sum = 0;
            for (int k = 0; k < 3; ++k)
                sum += b[i][k] * inv[k][j];
            *rv[i * 3 + j] = qBound(0, int(2047 * sum), 0xFFFF);
        }
    return r;
}
} // namespace

class TestMultiBatchViewsE2E : public QObject
{
    Q_OBJECT

    std::unique_ptr<LinkRig> m_rig;
    QStringList m_boxes;

    // Screen "left", two cabinets on the first output of sending card 0, and
    // screen "right", one on card 1's; the two cards.
    void leftAndRight(EditedScreens *screens, DeviceBaseInfo **d0, DeviceBaseInfo **d1)
    {
        *d0 = screens->addDevice(0x6101, m_rig->port(), 0, 4);
        *d1 = screens->addDevice(0x6101, m_rig->port(), 1, 4);
        ScreenDataInEditZone *left = screens->addScreen(QStringLiteral("left"));
        screens->addCabinet(left, *d0, 0, 0, 0, 0);
        screens->addCabinet(left, *d0, 0, 1, 128, 0);
        ScreenDataInEditZone *right = screens->addScreen(QStringLiteral("right"));
        screens->addCabinet(right, *d1, 0, 0, 0, 0);
    }

    // Every box is noted; the closing question is answered "do not save".
    void installHook()
    {
        MultiBatchViews::setMessageBoxHook([this](QWidget *, int kind, const QString &title, const QString &text) {
            m_boxes << title + QLatin1Char('/') + text;
            return kind == MultiBatchViews::SaveQuestionBox ? 1 : 0;
        });
    }

    // The window manager's close, as its title-bar button and Alt+F4 send it:
    // a close event to the window's native window.
    static void windowManagerClose(QWidget *window)
    {
        QCloseEvent close;
        QApplication::sendEvent(window->windowHandle(), &close);
    }

    // The first batch samples cabinet (0, 0) of sending card 0 and applies to
    // cabinet (0, 1) beside it; the second samples cabinet (0, 0) of card 1.
    // Starting reads both sample cards, a step writes the first batch's
    // card only, and Apply reads the apply card before writing it.
    // With onlyStart, it ends as soon as the start was clicked, while the
    // cards are still being read.
    void stepAndApply(MultiBatchAdjustMainWidget &window, EditedScreens &screens, DeviceBaseInfo *d0,
                      DeviceBaseInfo *d1, bool onlyStart = false)
    {
        SimEngine *sim = m_rig->engine();
        const QList<CabinetInfo *> left = screens.screens().at(0)->cabinets;
        const QList<CabinetInfo *> right = screens.screens().at(1)->cabinets;
        QCOMPARE(left.size(), 2);
        QCOMPARE(right.size(), 1);
        BatchModelManager *model = BatchModelManager::instance();
        const QList<QString> keys = model->getBatchKeys();
        QCOMPARE(keys.size(), 2);
        SingleBatchData *first = model->getSingleBatchData(model->getSelectedBatch());
        QVERIFY(first);
        SingleBatchData *second = model->getSingleBatchDataToStr(keys.at(0));
        if (second == first)
            second = model->getSingleBatchDataToStr(keys.at(1));
        QVERIFY(second && second != first);
        const QRect cardRect(0, 0, int(left.at(0)->getWidth()), int(left.at(0)->getHeight()));
        // As the screen view makes them: a whole-card area and its state record.
        auto sample = [cardRect](SingleBatchData *batch, CabinetInfo *cabinet) {
            batch->getListAreaInfo() << areaOn(cabinet, cardRect);
            auto *state = new BatchStateData;
            state->SelectWidth = cardRect.width();
            state->SelectHeight = cardRect.height();
            batch->getBatchSData() << state;
        };
        sample(first, left.at(0));
        sample(second, right.at(0));
        first->getListApplyAreaInfo() << areaOn(left.at(1), cardRect);
        for (SingleBatchData *batch : {first, second}) {
            qDeleteAll(batch->getBatchGunCfg());
            batch->getBatchGunCfg().clear();
        }
        CoefFixture::setGun(first, Gun_Red, 900, 0.69f, 0.30f);
        CoefFixture::setGun(first, Gun_Green, 1800, 0.17f, 0.74f);
        CoefFixture::setGun(first, Gun_Blue, 300, 0.13f, 0.08f);
        CoefFixture::setGun(second, Gun_Red, 1000, 0.69f, 0.30f);
        CoefFixture::setGun(second, Gun_Green, 2000, 0.17f, 0.74f);
        CoefFixture::setGun(second, Gun_Blue, 350, 0.13f, 0.08f);

        // What the cards average now (sample cards, then the apply card).
        const BatchCoefficient sampleFirst = CoefFixture::coefficient({2000, 10, 0, 20, 2010, 0, 0, 30, 1990});
        const BatchCoefficient sampleSecond = CoefFixture::coefficient({1900, 0, 0, 0, 1950, 0, 0, 0, 2047});
        const BatchCoefficient applyCard = CoefFixture::coefficient({1800, 0, 0, 0, 1800, 0, 0, 0, 1800});
        sim->setMemory(1, d0->getDeviceID(), 0, 0, CardDecoder::AverageMatrix, CoefFixture::block(sampleFirst));
        sim->setMemory(1, d1->getDeviceID(), 0, 0, CardDecoder::AverageMatrix, CoefFixture::block(sampleSecond));
        sim->setMemory(1, d0->getDeviceID(), 0, 1, CardDecoder::AverageMatrix, CoefFixture::block(applyCard));

        // The cards' settle waits made short.
        HardwareInteractBase::setTimeScale(0.001);
        MultiBatchCoefficientAdjustWidget *panel = window.coefAdjustWidget();
        MultiBatchController *controller = MultiBatchController::instance();
        QSignalSpy started(controller, &MultiBatchController::signal_readOriginalCoefResult);
        QSignalSpy updated(controller, &MultiBatchController::signal_completeUpdateAdjust);
        QTest::mouseClick(panel->startAdjustCheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
        if (onlyStart)
            return;
        QVERIFY(started.wait(60000));
        QCOMPARE(started.first().first().toBool(), true);
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join(QLatin1Char(';'))));
        QVERIFY(!panel->processingWidget()->isVisible());
        QCOMPARE(CoefFixture::coefText(*first->getOriginalCoef()), CoefFixture::coefText(sampleFirst));
        QCOMPARE(CoefFixture::coefText(*second->getOriginalCoef()), CoefFixture::coefText(sampleSecond));
        QVERIFY(panel->rgbAdjustWidget()->isEnabled());
        const QByteArray secondStart = sim->memory(1, d1->getDeviceID(), 0, 0, CardDecoder::AreaRegister, 41);
        QCOMPARE(secondStart, setCommand(cardRect, plain(*second->getResultBatchSettingCoef())));

        // One step of the first batch: its sample card gets the working set
        // relative to what the card had; the other batch's card is left alone.
        QSpinBox *redG = panel->rgbAdjustWidget()->getRedGSpinBox();
        const int wanted = redG->value() + 40;
        redG->setFocus();
        redG->selectAll();
        QTest::keyClicks(redG, QString::number(wanted));
        QTest::keyClick(redG, Qt::Key_Return);
        QVERIFY(updated.wait(60000));
        QCOMPARE(updated.last().at(0).toBool(), true);
        QCOMPARE(updated.last().at(1).value<update_type>(), Update_Manual);
        QCOMPARE(first->getResultAdjustBatchCoef()->redGCoef, wanted);
        const Coefficient stepped = relativeSet(plain(sampleFirst), plain(*first->getResultAdjustBatchCoef()));
        QCOMPARE(sim->memory(1, d0->getDeviceID(), 0, 0, CardDecoder::AreaRegister, 41),
                 setCommand(cardRect, stepped));
        QCOMPARE(sim->memory(1, d1->getDeviceID(), 0, 0, CardDecoder::AreaRegister, 41), secondStart);
        QVERIFY(!panel->processingWidget()->isVisible());

        // Apply: the apply card's own average is read, then the working set
        // relative to it is written there; the marks follow the completion.
        sim->clearLog();
        QVERIFY(panel->applyAdjustButton()->isEnabled());
        QTest::mouseClick(panel->applyAdjustButton(), Qt::LeftButton);
        QVERIFY(updated.wait(60000));
        QCOMPARE(updated.last().at(0).toBool(), true);
        QCOMPARE(updated.last().at(1).value<update_type>(), Update_Apply);
        QCOMPARE(CoefFixture::coefText(*first->getOriginalCoefToApply()), CoefFixture::coefText(applyCard));
        const Coefficient applied = relativeSet(plain(applyCard), plain(*first->getResultAdjustBatchCoef()));
        QCOMPARE(sim->memory(1, d0->getDeviceID(), 0, 1, CardDecoder::AreaRegister, 41),
                 setCommand(cardRect, applied));
        QStringList touched;
        for (const SimFrame &f : sim->frames())
            if (f.address == CardDecoder::AreaRegister || f.address == CardDecoder::AverageMatrix)
                touched << QStringLiteral("%1/%2 %3").arg(f.dest).arg(f.card).arg(f.address, 0, 16);
        QCOMPARE(touched, (QStringList{QStringLiteral("0/1 1000024"), QStringLiteral("0/1 2000110"),
                                       QStringLiteral("0/1 1000024")}));
        QVERIFY(first->getIsAdjustApplied());
        QVERIFY(first->getListApplyAreaInfo().first()->IsAdjusted);
        QVERIFY(first->getListAreaInfo().first()->IsAdjusted);
        QVERIFY(!panel->applyAdjustButton()->isEnabled());
        QVERIFY(!panel->processingWidget()->isVisible());
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join(QLatin1Char(';'))));
        HardwareInteractBase::setTimeScale(1.0);
    }

private slots:
    void initTestCase()
    {
        if (qgetenv("KIVO_NETNS") != "private")
            QSKIP("needs a private network namespace");
        DeviceCapabilityCollection::createInstance(QString(ORVANTA_TEST_DATA_DIR + QStringLiteral("/../data/Devices3D")));
        m_rig.reset(new LinkRig(QStringLiteral("127.0.0.9")));
        QVERIFY(m_rig->start(2, 0x6101, 1024));
        CoefAdjuestCmd::instance()->setProxy(m_rig->proxy());
        MultiBatchController::createInstance(m_rig->proxy());
        installHook();
    }
    void cleanupTestCase()
    {
        MultiBatchViews::setMessageBoxHook({});
        HardwareInteractBase::setTimeScale(1.0);
        MultiBatchController::deleteInstance();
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
            sim->setMemory(CardDecoder::ReceivingCard, device, 0, 0, CardDecoder::ParameterBlock, parameters);
        }
        EditedScreens screens;
        DeviceBaseInfo *d0 = nullptr;
        DeviceBaseInfo *d1 = nullptr;
        leftAndRight(&screens, &d0, &d1);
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
        for (quint8 device : {quint8(0), quint8(1)}) {
            const CardDecoder::ReceivingColour held = CardDecoder::receivingColour(sim, device, 0, 0);
            QCOMPARE(held.gammaTenths, 10);
            QCOMPARE(held.global, 255);
        }

        MultiBatchAdjustMainWidget window(nullptr, m_rig->proxy());
        window.initData(&list);
        window.show();
        window.setAdjustMode(true);
        sim->clearLog();
        auto correctionFrames = [sim] {
            QByteArray bytes;
            for (const SimFrame &f : sim->frames())
                if (f.op == 1 && f.address == CardDecoder::CorrectionSwitch)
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

        stepAndApply(window, screens, d0, d1);

        sim->clearLog();
        QTest::mouseClick(window.solidButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes, QStringList{QStringLiteral("提示/固化成功！")}, 30000);
        QVERIFY(!window.processingWidget()->isVisible());
        int saves = 0;
        for (const SimFrame &f : sim->frames())
            if (f.op == 1 && f.address == CardDecoder::CoefficientSave)
                ++saves;
        QCOMPARE(saves, 1); // one communication port

        QSignalSpy exited(&dialog, &MultiBatchAdjustDialog::signal_exitCorrectionProcessing);
        QSignalSpy closed(&window, &MultiBatchAdjustMainWidget::signal_multiBatchAdjustMainWidgetClosed);
        connect(&window, &MultiBatchAdjustMainWidget::signal_multiBatchAdjustMainWidgetClosed, &dialog,
                &MultiBatchAdjustDialog::exitCorrectionProcessing);
        m_boxes.clear();
        window.close();
        QCOMPARE(closed.count(), 1);
        // The applied adjustment was never exported: the close asked first.
        QCOMPARE(m_boxes, QStringList{QStringLiteral("提示/批次会话尚未保存，是否保存？")});
        QVERIFY(exited.wait(60000));
        QCOMPARE(exited.first().first().toBool(), true);
        for (quint8 device : {quint8(0), quint8(1)}) {
            const CardDecoder::ReceivingColour held = CardDecoder::receivingColour(sim, device, 0, 0);
            QCOMPARE(held.gammaTenths, 20 + device);
            QCOMPARE(held.global, 180);
        }
    }

    // A gamut file saved under a bare name is chosen again in the entry
    // dialog; Apply in that adjustment writes the file's coefficients,
    // relative to what the apply card averages, to that card.
    void savedFileAppliedAgain()
    {
        m_boxes.clear();
        SimEngine *sim = m_rig->engine();
        EditedScreens screens;
        DeviceBaseInfo *d0 = screens.addDevice(0x6101, m_rig->port(), 0, 4);
        ScreenDataInEditZone *screen = screens.addScreen(QStringLiteral("one"));
        screens.addCabinet(screen, d0, 0, 0, 0, 0);
        screens.addCabinet(screen, d0, 0, 1, 128, 0);
        QList<ScreenDataInEditZone *> list = screens.screens();
        const QList<CabinetInfo *> cabinets = screens.screens().at(0)->cabinets;
        const QRect cardRect(0, 0, 128, 128);

        // The session as a finished manual adjustment leaves it.
        auto manual = std::make_unique<MultiBatchAdjustMainWidget>(nullptr, m_rig->proxy());
        manual->initData(&list);
        const QList<QUuid> ids = freshSession(2);
        const BatchCoefficient unit = CoefFixture::coefficient({2047, 0, 0, 0, 2047, 0, 0, 0, 2047});
        const BatchCoefficient result = CoefFixture::coefficient({1900, 40, 0, 0, 2000, 0, 0, 0, 1950});
        for (int i = 0; i < ids.size(); ++i) {
            SingleBatchData *batch = batchOf(ids.at(i));
            batch->BatchName = QStringLiteral("Lot %1").arg(i);
            batch->ListAreaInfo << areaOn(cabinets.at(i), cardRect);
            if (batch->BatchSData.isEmpty())
                batch->BatchSData << new BatchStateData;
            *batch->getOriginalCoef() = unit;
            *batch->getResultAdjustBatchCoef() = i == 0 ? result : unit;
        }
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString typed = dir.filePath(QStringLiteral("lots"));
        MultiBatchAdjustMainWidget::setFileChooser(
            [typed](bool, const QString &, const QString &, const QString &) { return typed; });
        manual->slot_saveToolBtnClicked();
        MultiBatchAdjustMainWidget::setFileChooser({});
        manual.reset();
        QCOMPARE(m_boxes, QStringList{QStringLiteral("提示/保存成功！")});
        m_boxes.clear();
        const QString saved = typed + QStringLiteral(".lxy");
        QVERIFY(QFile::exists(saved));

        // The entry dialog's chooser lists "*.lxy" files only.
        const QStringList offered = QDir(dir.path()).entryList({QStringLiteral("*.lxy")}, QDir::Files);
        QCOMPARE(offered, QStringList{QStringLiteral("lots.lxy")});
        MultiBatchAdjustDialog::setFileChooser([saved](QWidget *) { return saved; });
        MultiBatchAdjustDialog dialog;
        dialog.setLinkProxy(m_rig->proxy());
        dialog.initData(&list);
        dialog.show();
        QTest::mouseClick(dialog.fileRadioButton(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseClick(dialog.fileSelectButton(), Qt::LeftButton);
        MultiBatchAdjustDialog::setFileChooser({});
        QCOMPARE(dialog.filePathEdit()->text(), saved);
        QSignalSpy clicked(&dialog, &MultiBatchAdjustDialog::signal_multiBatchAdjustClicked);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        QVERIFY(clicked.wait(60000));
        QCOMPARE(clicked.first().first().toInt(), 1);
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join(QLatin1Char(';'))));

        MultiBatchAdjustMainWidget window(nullptr, m_rig->proxy());
        window.initData(&list);
        window.show();
        window.setAdjustMode(false);
        BatchModelManager *model = BatchModelManager::instance();
        SingleBatchData *first = nullptr;
        for (const QString &key : model->getBatchKeys()) {
            SingleBatchData *batch = model->getSingleBatchDataToStr(key);
            if (batch && batch->getBatchName() == QLatin1String("Lot 0"))
                first = batch;
        }
        QVERIFY(first);
        model->setSelectedBatch(first->getUUID());
        first->getListApplyAreaInfo() << areaOn(cabinets.at(1), cardRect);
        const BatchCoefficient applyCard = CoefFixture::coefficient({1800, 0, 0, 0, 1800, 0, 0, 0, 1800});
        sim->setMemory(1, d0->getDeviceID(), 0, 1, CardDecoder::AverageMatrix, CoefFixture::block(applyCard));

        HardwareInteractBase::setTimeScale(0.001);
        MultiBatchCoefficientAdjustWidget *panel = window.coefAdjustWidget();
        QSignalSpy updated(MultiBatchController::instance(), &MultiBatchController::signal_completeUpdateAdjust);
        QVERIFY(panel->applyAdjustButton()->isEnabled());
        QTest::mouseClick(panel->applyAdjustButton(), Qt::LeftButton);
        QVERIFY(updated.wait(60000));
        HardwareInteractBase::setTimeScale(1.0);
        QCOMPARE(updated.last().at(0).toBool(), true);
        QCOMPARE(updated.last().at(1).value<update_type>(), Update_Apply);
        QCOMPARE(sim->memory(1, d0->getDeviceID(), 0, 1, CardDecoder::AreaRegister, 41),
                 setCommand(cardRect, relativeSet(plain(applyCard), plain(result))));
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join(QLatin1Char(';'))));

        QSignalSpy exited(&dialog, &MultiBatchAdjustDialog::signal_exitCorrectionProcessing);
        connect(&window, &MultiBatchAdjustMainWidget::signal_multiBatchAdjustMainWidgetClosed, &dialog,
                &MultiBatchAdjustDialog::exitCorrectionProcessing);
        window.close();
        QVERIFY(exited.wait(60000));
        model->setOpreType(OpreType_Manual);
    }

    // Closing the window with an adjustment applied and not exported asks
    // first, however the close comes: Cancel, Escape or the box's own close
    // keep the window and the session; Save writes the session file (Return
    // saves) and closes; "do not save" closes. Nothing unsaved closes at once.
    void closingAsksAboutTheUnsavedSession_data()
    {
        QTest::addColumn<bool>("work");     // a step applied before the close
        QTest::addColumn<bool>("running");  // the close comes while a step is on its way
        QTest::addColumn<QString>("answer"); // how the question is answered
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("written"); // the session file on disk
        QTest::newRow("nothing unsaved") << false << false << QString() << true << false;
        QTest::newRow("cancel") << true << false << "cancel" << false << false;
        QTest::newRow("escape") << true << false << "escape" << false << false;
        QTest::newRow("the box's close button") << true << false << "close" << false << false;
        QTest::newRow("do not save") << true << false << "discard" << true << false;
        QTest::newRow("save") << true << false << "save" << true << true;
        QTest::newRow("return saves") << true << false << "return" << true << true;
        QTest::newRow("save, file chooser cancelled") << true << false << "save-nofile" << false << false;
        // While the start reads the cards it would go on writing them after
        // the close: the window stays, saying why, whatever the answer.
        QTest::newRow("cancel while the start reads the cards") << true << true << "cancel" << false << false;
        QTest::newRow("do not save while the start reads the cards") << true << true << "discard" << false << false;
    }
    void closingAsksAboutTheUnsavedSession()
    {
        QFETCH(bool, work);
        QFETCH(bool, running);
        QFETCH(QString, answer);
        QFETCH(bool, closes);
        QFETCH(bool, written);
        m_boxes.clear();
        EditedScreens screens;
        DeviceBaseInfo *d0 = nullptr;
        DeviceBaseInfo *d1 = nullptr;
        leftAndRight(&screens, &d0, &d1);
        QList<ScreenDataInEditZone *> list = screens.screens();

        auto window = std::make_unique<MultiBatchAdjustMainWidget>(nullptr, m_rig->proxy());
        window->initData(&list);
        window->show();
        window->setAdjustMode(true);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        BatchModelManager *model = BatchModelManager::instance();
        int redG = -1;
        QSignalSpy started(MultiBatchController::instance(), &MultiBatchController::signal_readOriginalCoefResult);
        if (work) {
            stepAndApply(*window, screens, d0, d1, running);
            if (QTest::currentTestFailed())
                return;
            if (running)
                QVERIFY(window->coefAdjustWidget()->processingWidget()->isVisible());
            else
                redG = model->getSingleBatchData(model->getSelectedBatch())->getResultAdjustBatchCoef()->redGCoef;
        }
        const QStringList batchesBefore = model->getBatchKeys();

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("session.xml"));
        MultiBatchAdjustMainWidget::setFileChooser(
            [&](bool, const QString &, const QString &, const QString &) { return answer == QLatin1String("save-nofile") ? QString() : file; });
        // The real box, answered as a user would.
        MultiBatchViews::setMessageBoxHook({});
        QStringList asked;
        QTimer watch;
        watch.setInterval(5);
        connect(&watch, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<CustomMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            asked << box->text();
            if (answer == QLatin1String("cancel"))
                QTest::mouseClick(box->cancelButton(), Qt::LeftButton);
            else if (answer == QLatin1String("escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            else if (answer == QLatin1String("close"))
                box->slot_closeBtnClicked();
            else if (answer == QLatin1String("discard"))
                QTest::mouseClick(box->okButton(), Qt::LeftButton);
            else if (answer == QLatin1String("return"))
                QTest::keyClick(box, Qt::Key_Return);
            else if (answer.startsWith(QLatin1String("save")))
                QTest::mouseClick(box->applyButton(), Qt::LeftButton);
            else
                box->done(99);
            if (box->isVisible()) // a report box after the save
                return;
        });
        watch.start();
        // The report after a written file is the only other box.
        QSignalSpy closed(window.get(), &MultiBatchAdjustMainWidget::signal_multiBatchAdjustMainWidgetClosed);
        windowManagerClose(window.get());
        watch.stop();
        installHook();
        MultiBatchAdjustMainWidget::setFileChooser({});

        const QString question = running ? QStringLiteral("正在与接收卡通信：请等这一步结束后再关闭窗口。")
                                         : QStringLiteral("批次会话尚未保存，是否保存？");
        if (work)
            QCOMPARE(asked.value(0), question);
        else
            QVERIFY(asked.isEmpty());
        QCOMPARE(closed.count(), closes ? 1 : 0);
        QCOMPARE(window->isVisible(), !closes);
        QCOMPARE(model->getBatchKeys(), batchesBefore);
        QCOMPARE(QFileInfo::exists(file), written);
        if (written) {
            // The file holds the applied coefficient of the adjusted batch.
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QXmlStreamReader xml(&f);
            QStringList values;
            bool inResult = false;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QLatin1String("SingleBatchData_ResultAdjustBatchCoef"))
                    inResult = true;
                else if (xml.isEndElement() && xml.name() == QLatin1String("SingleBatchData_ResultAdjustBatchCoef"))
                    inResult = false;
                else if (inResult && xml.isStartElement() && xml.name() == QLatin1String("redGCoef"))
                    values << xml.readElementText();
            }
            QVERIFY2(values.contains(QString::number(redG)), qPrintable(values.join(QLatin1Char(','))));
        }
        if (running) {
            // The start goes on to its end in the window kept open.
            QVERIFY(!started.isEmpty() || started.wait(60000));
            QCOMPARE(started.last().at(0).toBool(), true);
            QVERIFY(window->coefAdjustWidget()->rgbAdjustWidget()->isEnabled());
            HardwareInteractBase::setTimeScale(1.0);
        }
        if (!closes) {
            // A second close of the kept window, answered "do not save".
            window->close();
            QVERIFY(!window->isVisible());
        }
    }
};

QTEST_MAIN(TestMultiBatchViewsE2E)
#include "tst_multibatchviews_e2e.moc"
