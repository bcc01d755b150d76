/*
 * Runs the mirror, threshold, Fn key, firmware, source backup and self-test dialogs against a
 * FakeDeviceAdapter and checks what they show, store and queue. A test builds a Device from a
 * capability, hands it to a dialog through initData() or a selection change, works the controls
 * and compares the parameter set and the tags from queued() with what it expects. Message boxes
 * are answered by a hook that collects their texts in m_boxes. init() and cleanup() renew the
 * adapter and the hooks around every test and data row, so calls and texts count from the start of
 * that run.
 */
#include "orvantatestpaths.h"
#include "browsefirmwarewidget.h"
#include "browsefnkeyswidget.h"
#include "browsemirrorflipwidget.h"
#include "browsesourcewidget.h"
#include "browsetestwidget.h"
#include "browsethresholdwidget.h"
#include "mirrorbytes.h"

#include "../property/propertyrig.h"

#include "comboboxex.h"
#include "custommessagebox.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "testfont.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

using namespace Tovel;
using namespace PropertyTest;

// The tool dialogs against the fake adapter: the mirror bytes and their
// dialog, the thresholds and the Fn key.
class TestToolDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void mirrorBytes_data();
    void mirrorBytes();
    void mirrorReadBack();
    void mirrorDialogOnline_data();
    void mirrorDialogOnline();
    void mirrorDialogRefusesAndOffline();
    void mirrorDialogWithoutDevice();
    void mirrorListsWholeInEnglish_data();
    void mirrorListsWholeInEnglish();

    void thresholdChecks_data();
    void thresholdChecks();
    void thresholdByModel_data();
    void thresholdByModel();
    void thresholdOfflineWritesOnOk();

    void fnKey();

    void firmwareReadsTheDescription_data();
    void firmwareReadsTheDescription();
    void firmwareMatchesTheModel_data();
    void firmwareMatchesTheModel();
    void firmwareStaleModuleRefused();

    void sourceBackupRowsAndDuplicates();
    void sourceBackupWithoutHotBack();

    void selfTestTrFamily();
    void selfTestOtherModels();

private:
    // Tags of the calls the adapter has taken since init(). Nothing clears them within a test, so
    // a later check sees the earlier ones as well.
    QList<int> queued() const;
    FakeDeviceAdapter *m_adapter = nullptr;
    QStringList m_boxes;
};

void TestToolDialogs::initTestCase()
{
    TESTFONT_INSTALL();
}

void TestToolDialogs::init()
{
    m_adapter = new FakeDeviceAdapter;
    setDeviceAdapter(m_adapter);
    m_boxes.clear();
    // The hook answers in place of a user, so a message box cannot hold up the run waiting for a
    // click. Every box gets the same answer, 1.
    CustomMegBox::setAnswerHook([this](const QString &, const QString &text) {
        m_boxes.append(text);
        return 1;
    });
}

void TestToolDialogs::cleanup()
{
    // The hooks would carry over into the next test. The chooser in firmwareStaleModuleRefused()
    // even holds a reference to a local string that is gone by now. The adapter is unset before it
    // is deleted, so no pointer to a dead object stays registered.
    BrowseFirmwareWidget::setFolderChooser(nullptr);
    CustomMegBox::setAnswerHook(nullptr);
    setDeviceAdapter(nullptr);
    delete m_adapter;
}

QList<int> TestToolDialogs::queued() const
{
    return tagNumbers(*m_adapter);
}

// List positions: 0 none, 1 left-right, 2 up-down.
void TestToolDialogs::mirrorBytes_data()
{
    QTest::addColumn<QList<int>>("ports");
    QTest::addColumn<QList<int>>("bytes");
    // Each port has two bits, the first port of a byte lowest: none is 00, left-right 11, up-down
    // 10, and the top two bits are set. Ports 1 to 3 are 00, 11, 10 here, which gives 11 10 11 00
    // = 0xEC; ports 4 to 6 are 00, 00, 10, which gives 11 10 00 00 = 0xE0.
    QTest::newRow("six") << QList<int>{0, 1, 2, 0, 0, 2} << QList<int>{0xEC, 0xE0};
    // Places without a port count as none in a byte that is begun: port 4 alone, up-down, gives 11
    // 00 00 10 = 0xC2. Three ports yield a single byte, and no ports yield no byte.
    QTest::newRow("four") << QList<int>{1, 0, 0, 2} << QList<int>{0xC3, 0xC2};
    QTest::newRow("five") << QList<int>{0, 1, 2, 1, 2} << QList<int>{0xEC, 0xCB};
    QTest::newRow("three") << QList<int>{1, 1, 1} << QList<int>{0xFF};
    QTest::newRow("none") << QList<int>{} << QList<int>{};
}

void TestToolDialogs::mirrorBytes()
{
    QFETCH(QList<int>, ports);
    QFETCH(QList<int>, bytes);
    QList<int> got;
    for (unsigned char b : MirrorBytes::formBytes(ports))
        got.append(b);
    QCOMPARE(got, bytes);
    // The all-ports byte repeats one code three times: 11 11 11 11 is 0xFF, 11 10 10 10 is 0xEA
    // and 11 00 00 00 is 0xC0.
    QCOMPARE(int(MirrorBytes::allPortsByte(MirrorBytes::LeftRight)), 0xFF);
    QCOMPARE(int(MirrorBytes::allPortsByte(MirrorBytes::UpDown)), 0xEA);
    QCOMPARE(int(MirrorBytes::allPortsByte(MirrorBytes::NoFlip)), 0xC0);
}

void TestToolDialogs::mirrorReadBack()
{
    // The second argument is the port's place within the byte, counted from 0. 0xEC holds 00, 11,
    // 10 from the low end, so the places read back as list positions 0, 1 and 2, the reverse of
    // formBytes().
    QCOMPARE((QList<int>{MirrorBytes::indexOf(0xEC, 0), MirrorBytes::indexOf(0xEC, 1), MirrorBytes::indexOf(0xEC, 2)}),
             (QList<int>{0, 1, 2}));
    QCOMPARE(MirrorBytes::indexOf(0xC1, 0), 0); // code 01 reads as none
    // 0xC1 differs from 0xC0 only by the code 01, so a plain comparison with 0xC0 would not do to
    // tell whether a flip is on. The next two checks put an up-down code in the second byte (0xE0)
    // and in the first (0xC8), as either must count.
    QVERIFY(!MirrorBytes::anyFlipOn(0xC0, 0xC1));
    QVERIFY(MirrorBytes::anyFlipOn(0xC0, 0xE0));
    QVERIFY(MirrorBytes::anyFlipOn(0xC8, 0xC0));
}

namespace {
DeviceCapability *mirrorModel(int ports)
{
    DeviceCapability *c = makeCapability();
    c->m_systemProperty->MirrorMode = true;
    c->m_sendProperty->setNetCount(ports);
    return c;
}
} // namespace

void TestToolDialogs::mirrorDialogOnline_data()
{
    QTest::addColumn<int>("ports");
    QTest::addColumn<QList<int>>("choice"); // empty: all ports up-down
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("all ports up-down") << 6 << QList<int>{} << 0xEA << 0xEA;
    QTest::newRow("six ports") << 6 << QList<int>{0, 1, 2, 0, 0, 2} << 0xEC << 0xE0;
    // Ports 1 to 3 give 10, 00, 11, so the first byte is 11 11 00 10 = 0xF2. The second stays at
    // 0xD5, which the test stores beforehand: a three-port choice must not touch ports the model
    // lacks.
    QTest::newRow("three ports keep 4-6") << 3 << QList<int>{2, 0, 1} << 0xF2 << 0xD5;
    QTest::newRow("five ports") << 5 << QList<int>{0, 1, 2, 1, 2} << 0xEC << 0xCB;
}

void TestToolDialogs::mirrorDialogOnline()
{
    QFETCH(int, ports);
    QFETCH(QList<int>, choice);
    QFETCH(int, first);
    QFETCH(int, second);
    OnlineFlag online(true);
    Device device(mirrorModel(ports));
    device.set->m_pMirrorFlipParas->MirroVal4_6 = 0xD5;
    BrowseMirrorFlipWidget dialog;
    dialog.updateLanguage();
    dialog.initData(device.capability.get(), device.set.get());
    // isHidden() reads the widget's own flag, so it works on a dialog that has not been shown.
    // Port numbers start at 1, and with six ports the next check asks for box 7, which therefore
    // has to exist.
    QCOMPARE(dialog.customPage()->portBox(ports)->isHidden(), false);
    QCOMPARE(dialog.customPage()->portBox(ports + 1)->isHidden(), true);
    // Two cells a row, each row as high as its list and the spacing; an odd
    // last port has a row of its own.
    QCOMPARE(dialog.customPage()->cellFrame()->height(), ((ports + 1) / 2) * 40);
    // Activating the layout places the cells at once; in a dialog that is not shown yet, the check
    // below could otherwise read positions that are not settled.
    dialog.customPage()->cellFrame()->layout()->activate();
    ComboBoxEx *last = dialog.customPage()->portBox(ports);
    const QRect lastCell(last->mapTo(dialog.customPage()->cellFrame(), QPoint(0, 0)), last->size());
    QVERIFY(dialog.customPage()->cellFrame()->rect().contains(lastCell));
    if (choice.isEmpty()) {
        dialog.show();
        // The click goes 6 px in from the left edge, where a radio button draws its indicator. The
        // middle of a wide one can lie beyond its caption, where Qt ignores clicks.
        QTest::mouseClick(dialog.allRadio(), Qt::LeftButton, Qt::NoModifier, QPoint(6, dialog.allRadio()->height() / 2));
        dialog.allPage()->modeBox()->setCurrentIndex(2);
    } else {
        for (int i = 0; i < choice.size(); ++i)
            dialog.customPage()->portBox(i + 1)->setCurrentIndex(choice.at(i));
    }
    QTest::mouseClick(dialog.confirmButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(queued(), QList<int>{TagApply_MirrorFlip});
    QCOMPARE(int(device.set->m_pMirrorFlipParas->getMirrorValue1_3()), first);
    QCOMPARE(int(device.set->m_pMirrorFlipParas->getMirrorValue4_6()), second);
    // One mode chosen for all ports must also reach the single lists, so that the custom page
    // agrees with what was sent.
    if (choice.isEmpty())
        QCOMPARE(dialog.customPage()->portBox(6)->currentIndex(), 2);
}

void TestToolDialogs::mirrorDialogRefusesAndOffline()
{
    Device device(mirrorModel(6));
    {
        OnlineFlag online(true);
        // With ZeroDelay at 120 a flip is refused: OK with port 1 on left-right shows the box,
        // queues nothing and leaves the stored byte at 0xC0.
        device.set->m_pSystemParas->ZeroDelay = 120;
        BrowseMirrorFlipWidget dialog;
        dialog.initData(device.capability.get(), device.set.get());
        dialog.customPage()->portBox(1)->setCurrentIndex(1);
        QTest::mouseClick(dialog.confirmButton(), Qt::LeftButton);
        QCOMPARE(m_boxes, QStringList{"零帧延迟已开启！"});
        QVERIFY(queued().isEmpty());
        QCOMPARE(int(device.set->m_pMirrorFlipParas->getMirrorValue1_3()), 0xC0);
    }
    // Offline, OK is expected to write to the parameters held by DeviceDataAdapterForTovel and to
    // mark them with IsNeedToSend instead of queueing a call.
    OnlineFlag offline(false);
    DeviceDataAdapterForTovel::getInstance()->setofflineDeviceParas(device.set->m_deviceInfo);
    DeviceSendCardParas *stored = DeviceDataAdapterForTovel::getInstance()->getOfflineDeviveParas();
    stored->m_pMirrorFlipParas->MirroVal1_3 = 0xEC;
    {
        // Cancel writes nothing and leaves the set unmarked.
        BrowseMirrorFlipWidget dialog;
        dialog.initData(device.capability.get(), device.set.get());
        QCOMPARE(dialog.customPage()->portBox(3)->currentIndex(), 2);
        dialog.customPage()->portBox(1)->setCurrentIndex(1);
        QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
        QCOMPARE(int(stored->m_pMirrorFlipParas->MirroVal1_3), 0xEC);
        QVERIFY(!stored->m_pSystemParas->IsNeedToSend);
    }
    BrowseMirrorFlipWidget dialog;
    dialog.initData(device.capability.get(), device.set.get());
    dialog.customPage()->portBox(1)->setCurrentIndex(1);
    QTest::mouseClick(dialog.confirmButton(), Qt::LeftButton);
    // Port 1 turns from 00 to 11 and the other places keep their codes: 0xEC | 0x03 = 0xEF.
    QCOMPARE(int(stored->m_pMirrorFlipParas->MirroVal1_3), 0xEF);
    QVERIFY(stored->m_pSystemParas->IsNeedToSend);
    QVERIFY(queued().isEmpty());
}

void TestToolDialogs::mirrorDialogWithoutDevice()
{
    OnlineFlag online(true);
    BrowseMirrorFlipWidget dialog;
    dialog.initData(nullptr, nullptr);
    // initData() has to take null for both the capability and the set, and leave OK disabled.
    QVERIFY(!dialog.confirmButton()->isEnabled());
    Device device(mirrorModel(6));
    device.capability->m_systemProperty->MirrorMode = false;
    BrowseMirrorFlipWidget without;
    without.initData(device.capability.get(), device.set.get());
    QVERIFY(without.allRadio()->isHidden());
    QVERIFY(without.scrollArea()->isHidden());
    QTest::mouseClick(without.confirmButton(), Qt::LeftButton);
    QVERIFY(queued().isEmpty());
}

namespace {
// Empty when every mode of `box` fits its edit field and its open list, and
// the box lies inside `page`; else what does not.
QString mirrorListProblem(ComboBoxEx *box, QWidget *page)
{
    QString problem;
    const QRect place(box->mapTo(page, QPoint(0, 0)), box->size());
    if (!page->rect().contains(place))
        problem += QStringLiteral("list at x %1..%2 outside the page's width %3; ")
                       .arg(place.left())
                       .arg(place.right())
                       .arg(page->width());
    // The rows get their laid-out width when the list opens, so the popup is shown before
    // visualRect() is asked and hidden again once all are measured.
    box->showPopup();
    QAbstractItemView *popup = box->view();
    for (int i = 0; i < box->count(); ++i) {
        const QString text = box->itemText(i);
        // The option describes the closed box with this text, so the style itself tells how much
        // width is left for the text beside frame and arrow. The full width of the box would be
        // too generous a limit.
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.currentText = text;
        option.frame = box->hasFrame();
        option.subControls = QStyle::SC_All;
        const int field =
            box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
        const int needed = box->fontMetrics().horizontalAdvance(text);
        const int row = popup->visualRect(popup->model()->index(i, 0)).width();
        if (needed > field || needed > row)
            problem += QStringLiteral("\"%1\" needs %2 px, the field has %3 of %4, the open list %5; ")
                           .arg(text)
                           .arg(needed)
                           .arg(field)
                           .arg(box->width())
                           .arg(row);
    }
    box->hidePopup();
    return problem;
}
} // namespace

void TestToolDialogs::mirrorListsWholeInEnglish_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("pixels"); // 0: the test font's own size
    QTest::addColumn<bool>("ownSizes"); // the lists and rows keep their own sizes
    QTest::newRow("en") << QStringLiteral("en") << 0 << false;
    QTest::newRow("zh") << QStringLiteral("zh_CN") << 0 << false;
    // At 12 px the Chinese texts fit the lists' own sizes, so this row can also check fixed pixel
    // values; the others check only that nothing is cut off.
    QTest::newRow("zh at 12 px") << QStringLiteral("zh_CN") << 12 << true;
}

void TestToolDialogs::mirrorListsWholeInEnglish()
{
    QFETCH(QString, language);
    QFETCH(int, pixels);
    QFETCH(bool, ownSizes);
    const bool chinese = language.startsWith(QLatin1String("zh"));
    const QFont font = QApplication::font();
    // Font and translator are application-wide, and the guards undo them even when a QVERIFY
    // returns early. Locals are destroyed in reverse order: the dialog goes first, then the
    // translator is removed, then the font comes back.
    const auto restoreFont = qScopeGuard([&] { QApplication::setFont(font); });
    if (pixels > 0) {
        QFont small = font;
        small.setPixelSize(pixels);
        QApplication::setFont(small);
    }
    QTranslator translator;
    QVERIFY(translator.load(QString(ORVANTA_BIN_DIR + QStringLiteral("/TovelRC/Lang/Tovel_%1.qm")).arg(language)));
    QCoreApplication::installTranslator(&translator);
    const auto untranslate = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    OnlineFlag online(true);
    Device device(mirrorModel(6));
    BrowseMirrorFlipWidget dialog;
    dialog.updateLanguage();
    dialog.initData(device.capability.get(), device.set.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Without this check, a translation that is not in force would let the width checks measure
    // the wrong words.
    QCOMPARE(dialog.customPage()->portBox(1)->itemText(1),
             chinese ? QStringLiteral("左右翻转") : QStringLiteral("Left-right flip"));

    MirrorCustomPort *ports = dialog.customPage();
    for (int port = 1; port <= 6; ++port) {
        const QString problem = mirrorListProblem(ports->portBox(port), ports->cellFrame());
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("port %1: %2").arg(port).arg(problem)));
    }
    QCOMPARE(dialog.scrollArea()->horizontalScrollBar()->maximum(), 0);
    if (ownSizes) {
        // The lists' and rows' own sizes where the texts fit them.
        QCOMPARE(ports->portBox(1)->width(), 90);
        QCOMPARE(ports->portLabel(1)->x(), 25);
        // right() of a QRect is x + width - 1, hence the extra - 1 in a gap. A list at 100 that is
        // 90 wide ends at 189, and the next label starts at 202: 202 - 189 - 1 = 12.
        QCOMPARE(ports->portBox(1)->x() - ports->portLabel(1)->geometry().right() - 1, 12);
        QCOMPARE(ports->portLabel(2)->x() - ports->portBox(1)->geometry().right() - 1, 12);
    }

    QTest::mouseClick(dialog.allRadio(), Qt::LeftButton, Qt::NoModifier, QPoint(6, dialog.allRadio()->height() / 2));
    // QTRY_VERIFY keeps the event loop running while it waits, so a page that appears a little
    // after the click still passes.
    QTRY_VERIFY(dialog.allPage()->isVisible());
    const QString problem = mirrorListProblem(dialog.allPage()->modeBox(), dialog.allPage());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QRect page(dialog.allPage()->mapTo(dialog.contentBand(), QPoint(0, 0)), dialog.allPage()->size());
    QVERIFY(dialog.contentBand()->rect().contains(page));
    if (ownSizes)
        QCOMPARE(dialog.allPage()->modeBox()->width(), 120);
}

void TestToolDialogs::thresholdChecks_data()
{
    QTest::addColumn<int>("minTemp");
    QTest::addColumn<int>("maxTemp");
    QTest::addColumn<double>("minVoltage");
    QTest::addColumn<double>("maxVoltage");
    QTest::addColumn<QString>("message");
    // Equal limits pass; a lower limit is refused only when it lies above the upper one. Rows with
    // no message are the ones expected to be accepted.
    QTest::newRow("equal limits") << 40 << 40 << 5.0 << 5.0 << QString();
    QTest::newRow("temperature reversed") << 41 << 40 << 5.0 << 5.0 << "温度的最小值不能超过最大值！";
    // The temperatures 10 and 40 are valid here, yet the stored lower limit is expected to stay at
    // -20: both pairs must be checked before either is stored.
    QTest::newRow("voltage reversed") << 10 << 40 << 6.0 << 5.0 << "电压的最小值不能超过最大值！";
}

void TestToolDialogs::thresholdChecks()
{
    QFETCH(int, minTemp);
    QFETCH(int, maxTemp);
    QFETCH(double, minVoltage);
    QFETCH(double, maxVoltage);
    QFETCH(QString, message);
    OnlineFlag online(true);
    Device device(makeCapability());
    device.capability->m_monitorProperty->Temperature = true;
    device.capability->m_monitorProperty->Voltage = true;
    BrowseThresholdWidget dialog;
    dialog.initData(device.capability.get(), device.set.get());
    QCOMPARE(dialog.maxTemperature()->value(), 85);
    QCOMPARE(dialog.minVoltage()->value(), 3.5);
    dialog.minTemperature()->setValue(minTemp);
    dialog.maxTemperature()->setValue(maxTemp);
    dialog.minVoltage()->setValue(minVoltage);
    dialog.maxVoltage()->setValue(maxVoltage);
    QTest::mouseClick(dialog.confirmButton(), Qt::LeftButton);
    QCOMPARE(m_boxes, message.isEmpty() ? QStringList{} : QStringList{message});
    QCOMPARE(queued(), message.isEmpty() ? QList<int>{TagApply_Threshold} : QList<int>{});
    QCOMPARE(device.set->m_pThresholdParas->getTemperatureLowerLimit(), message.isEmpty() ? double(minTemp) : -20.0);
}

void TestToolDialogs::thresholdByModel_data()
{
    QTest::addColumn<bool>("temperature");
    QTest::addColumn<bool>("voltage");
    QTest::addColumn<QList<double>>("limits"); // temperature low/high, voltage low/high
    // The test fills all four boxes, but only the pair the model monitors may be stored. With
    // temperature alone the voltage limits stay at 3.5 and 7.5; with voltage alone the
    // temperatures stay at -20 and 85.
    QTest::newRow("temperature only") << true << false << QList<double>{10, 60, 3.5, 7.5};
    QTest::newRow("voltage only") << false << true << QList<double>{-20, 85, 4.0, 6.0};
}

void TestToolDialogs::thresholdByModel()
{
    QFETCH(bool, temperature);
    QFETCH(bool, voltage);
    QFETCH(QList<double>, limits);
    OnlineFlag online(true);
    Device device(makeCapability());
    device.capability->m_monitorProperty->Temperature = temperature;
    device.capability->m_monitorProperty->Voltage = voltage;
    BrowseThresholdWidget dialog;
    dialog.initData(device.capability.get(), device.set.get());
    QCOMPARE(dialog.temperatureCaption()->isHidden(), !temperature);
    dialog.minTemperature()->setValue(10);
    dialog.maxTemperature()->setValue(60);
    dialog.minVoltage()->setValue(4.0);
    dialog.maxVoltage()->setValue(6.0);
    dialog.slot_confirmBtnClicked();
    QCOMPARE(queued(), QList<int>{TagApply_Threshold});
    thresholdParas *t = device.set->m_pThresholdParas;
    QCOMPARE((QList<double>{t->getTemperatureLowerLimit(), t->getTemperatureUpperLimit(), t->getVoltageLowerLimit(),
                            t->getVoltageUpperLimit()}),
             limits);
}

void TestToolDialogs::thresholdOfflineWritesOnOk()
{
    OnlineFlag offline(false);
    Device device(makeCapability(), QStringLiteral("P1"), true);
    device.capability->m_monitorProperty->Temperature = true;
    device.capability->m_monitorProperty->Voltage = true;
    DeviceDataAdapterForTovel::getInstance()->setofflineDeviceParas(device.set->m_deviceInfo);
    thresholdParas *stored = DeviceDataAdapterForTovel::getInstance()->getOfflineDeviveParas()->m_pThresholdParas;
    // The box shows 85 for this value, so the dialog differs from the stored set from the start.
    // Opening and cancelling it must not write the 85 back.
    stored->TemperatureUpperLimit = 99.7; // outside the box's range
    {
        BrowseThresholdWidget dialog;
        dialog.initData(device.capability.get(), device.set.get());
        QCOMPARE(dialog.maxTemperature()->value(), 85);
        dialog.maxVoltage()->setValue(6.2);
        QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
        QCOMPARE(stored->VoltageUpperLimit, 7.5);
        QCOMPARE(stored->TemperatureUpperLimit, 99.7);
    }
    BrowseThresholdWidget dialog;
    dialog.initData(device.capability.get(), device.set.get());
    dialog.maxVoltage()->setValue(6.2);
    QTest::mouseClick(dialog.confirmButton(), Qt::LeftButton);
    // OK also writes boxes the user left alone: 99.7 was shown as 85, so 85.0 is stored along with
    // the new 6.2.
    QCOMPARE(stored->VoltageUpperLimit, 6.2);
    QCOMPARE(stored->TemperatureUpperLimit, 85.0);
    QVERIFY(queued().isEmpty());
}

void TestToolDialogs::fnKey()
{
    BrowseFnKeysWidget dialog;
    QVERIFY(!dialog.confirmButton()->isEnabled());
    Device device(makeCapability());
    device.set->m_pFnParas->m_iKeyState = 3;
    dialog.slotCurrentDeviceChange(&device.selection);
    QVERIFY(dialog.stateButton(3)->isChecked());
    QCOMPARE(dialog.stateButton(3)->text(), QStringLiteral("开启双画面"));
    // State 7 after state 3 must leave button 3 checked rather than clear or move the choice.
    device.set->m_pFnParas->m_iKeyState = 7;
    dialog.slotCurrentDeviceChange(&device.selection);
    QVERIFY(dialog.stateButton(3)->isChecked());
    dialog.stateButton(1)->setChecked(true);
    // The same dialog is used again after Cancel: button 1 is still chosen, so the OK that follows
    // queues one call with the value 1.
    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    QVERIFY(queued().isEmpty());
    QTest::mouseClick(dialog.confirmButton(), Qt::LeftButton);
    QCOMPARE(queued(), QList<int>{TagApply_FnKey});
    QCOMPARE(m_adapter->calls().first().value.toInt(), 1);
}

using PackageFiles = QList<QPair<QString, QString>>;

namespace {
// A package folder with the given files (name, content).
QString package(const QTemporaryDir &root, const QString &name, const PackageFiles &files)
{
    // The folder lies under the caller's QTemporaryDir and vanishes with it, so that object must
    // outlive the use of the returned path.
    QDir(root.path()).mkpath(name);
    const QString folder = root.filePath(name);
    for (const auto &file : files) {
        // The file is opened without the Text flag, so a line break stays one byte on every
        // platform; the size rows of the firmware test count on it. It is closed when it leaves
        // the loop body, before a dialog reads it.
        QFile out(folder + QLatin1Char('/') + file.first);
        if (out.open(QIODevice::WriteOnly))
            out.write(file.second.toUtf8());
    }
    return folder;
}

QString description(const QString &body)
{
    return QStringLiteral("<?xml version=\"1.0\"?><Package>") + body + QStringLiteral("</Package>");
}
} // namespace

void TestToolDialogs::firmwareReadsTheDescription_data()
{
    QTest::addColumn<PackageFiles>("files");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("module");
    const QString good = description("<ModuleID>1107</ModuleID><Version>2.1</Version>");
    // a.xml and z.xml carry versions of their own; taking either of them instead of Config.xml
    // would show V9.9 or V8.8.
    QTest::newRow("Config.xml among others")
        << PackageFiles{{"a.txt", "x"},
                                          {"Config.xml", good},
                                          {"a.xml", description("<Version>9.9</Version>")},
                                          {"z.xml", description("<Version>8.8</Version>")}}
        << "V2.1" << "1107";
    // The order of the two elements must not matter, so reading may not stop once the version is
    // found.
    QTest::newRow("module after version counts")
        << PackageFiles{{"Config.xml", description("<Version>3.0</Version><ModuleID>52</ModuleID>")}}
        << "V3.0" << "52";
    QTest::newRow("upper-case name is not read")
        << PackageFiles{{"CONFIG.XML", good}} << "" << "";
    QTest::newRow("no version") << PackageFiles{{"Config.xml", description("<ModuleID>1</ModuleID>")}}
                                << "" << "1";
    // A description holds at most 16 MiB: one of exactly that size is read,
    // one byte more is not.
    const int bound = 16 * 1024 * 1024;
    // The padding is line breaks after the root element, which XML allows. The text is plain
    // ASCII, so size() in characters equals the bytes on disk, and 16777216 - good.size() breaks
    // bring the file exactly to the bound.
    QTest::newRow("at its bound") << PackageFiles{{"Config.xml", good + QString(bound - good.size(), QLatin1Char('\n'))}}
                                  << "V2.1" << "1107";
    QTest::newRow("one byte past")
        << PackageFiles{{"Config.xml", good + QString(bound + 1 - good.size(), QLatin1Char('\n'))}} << "" << "";
}

void TestToolDialogs::firmwareReadsTheDescription()
{
    // The alias is needed because QFETCH is a macro: the comma in QPair<QString, QString> would
    // split its arguments.
    QFETCH(PackageFiles, files);
    QFETCH(QString, version);
    QFETCH(QString, module);
    QTemporaryDir root;
    const QString folder = package(root, "pkg", files);
    Device device(makeCapability(0x1107));
    BrowseFirmwareWidget dialog;
    dialog.initData(device.capability.get(), device.set.get());
    BrowseFirmwareWidget::setFolderChooser([folder](QWidget *, const QString &) { return folder; });
    QTest::mouseClick(dialog.browseButton(), Qt::LeftButton);
    QCOMPARE(dialog.pathEdit()->text(), folder);
    QCOMPARE(dialog.versionText()->text(), version);
    QCOMPARE(dialog.moduleId(), module);
    // A cancelled chooser keeps both.
    BrowseFirmwareWidget::setFolderChooser([](QWidget *, const QString &) { return QString(); });
    QTest::mouseClick(dialog.browseButton(), Qt::LeftButton);
    QCOMPARE(dialog.pathEdit()->text(), folder);
    QCOMPARE(dialog.versionText()->text(), version);
}

void TestToolDialogs::firmwareMatchesTheModel_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("module");
    QTest::addColumn<bool>("fits");
    QTest::newRow("1107") << 0x1107 << "1107" << true;
    QTest::newRow("letters, lower case") << 0x5A << "5a" << true;
    QTest::newRow("letters, upper case, spaces") << 0x5A << " 5A " << true;
    // The module text counts as hexadecimal digits: 0052 and 52 both name model 0x52, while 53
    // does not.
    QTest::newRow("leading zero") << 0x52 << "0052" << true;
    QTest::newRow("other model") << 0x52 << "53" << false;
    // A decimal conversion of 5A fails and yields 0, so a comparison built on it could accept
    // module 0 for model 0x5A. This row rules that out.
    QTest::newRow("letters never read as zero") << 0x5A << "0" << false;
    QTest::newRow("empty") << 0x5A << "" << false;
}

void TestToolDialogs::firmwareMatchesTheModel()
{
    QFETCH(int, model);
    QFETCH(QString, module);
    QFETCH(bool, fits);
    QCOMPARE(BrowseFirmwareWidget::moduleFits(module, model), fits);
}

void TestToolDialogs::firmwareStaleModuleRefused()
{
    QTemporaryDir root;
    const QString first = package(root, "one", {{"Config.xml", description("<ModuleID>1107</ModuleID><Version>1</Version>")}});
    // Package two has a version but no ModuleID, so choosing it must also forget the module read
    // from package one.
    const QString second = package(root, "two", {{"Config.xml", description("<Version>2</Version>")}});
    Device device(makeCapability(0x1107));
    {
        // Without initData() there is no device, and the message about the device comes up
        // although no folder is chosen either.
        BrowseFirmwareWidget empty;
        QTest::mouseClick(empty.confirmButton(), Qt::LeftButton);
        QCOMPARE(m_boxes, QStringList{"设备参数异常，请重新连接设备！"});
    }
    m_boxes.clear();
    BrowseFirmwareWidget dialog;
    dialog.initData(device.capability.get(), device.set.get());
    // Without a chosen folder the user is told to choose one; nothing is queued.
    QTest::mouseClick(dialog.confirmButton(), Qt::LeftButton);
    QCOMPARE(m_boxes, QStringList{"请先选择程序包路径！"});
    QVERIFY(queued().isEmpty());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    m_boxes.clear();
    QString folder = first;
    // The lambda holds folder by reference, so assigning to folder changes what the next browse
    // returns without setting the chooser again.
    BrowseFirmwareWidget::setFolderChooser([&folder](QWidget *, const QString &) { return folder; });
    QTest::mouseClick(dialog.browseButton(), Qt::LeftButton);
    folder = second;
    QTest::mouseClick(dialog.browseButton(), Qt::LeftButton);
    QCOMPARE(dialog.versionText()->text(), QStringLiteral("V2"));
    QTest::mouseClick(dialog.confirmButton(), Qt::LeftButton);
    // Had 1107 been kept from package one, it would match the model and package two would be
    // queued for a device it does not name.
    QCOMPARE(m_boxes, QStringList{"升级包与设备不匹配，请选择正确的程序包路径！"});
    QVERIFY(queued().isEmpty());
    folder = first;
    QTest::mouseClick(dialog.browseButton(), Qt::LeftButton);
    QTest::mouseClick(dialog.confirmButton(), Qt::LeftButton);
    QCOMPARE(queued(), QList<int>{TagApply_Update});
    QCOMPARE(device.set->m_pFirmwareParas->getPath(), first);
    QCOMPARE(device.set->m_pFirmwareParas->getVersion(), QStringLiteral("V1"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

namespace {
DeviceCapability *backupModel(bool hotBack)
{
    auto *c = new DeviceCapability;
    c->m_inputProperty->IsSupportHotBack = hotBack;
    addSource(c, 0, QStringLiteral("VGA"));
    addSource(c, 16, QStringLiteral("DVI"));
    addSource(c, 160, QStringLiteral("HDMI"));
    return c;
}

SourceBackup pair(int source, int backup)
{
    SourceBackup p;
    p.m_eMainSource = source;
    p.m_eBackupSource = backup;
    return p;
}
} // namespace

void TestToolDialogs::sourceBackupRowsAndDuplicates()
{
    Device device(backupModel(true));
    device.set->m_pSourceParas->m_iSourceBackupEnable = 91;
    // VGA and HDMI share the backup DVI, which is the duplicate reported once below. DVI has no
    // pair of its own, and its row comes up with VGA.
    device.set->m_pSourceParas->m_listSourceBackup = {pair(0, 16), pair(160, 16)};
    BrowseSourceWidget dialog;
    dialog.initData(device.capability.get(), device.set.get());
    QCOMPARE(dialog.rows().size(), 3);
    QStringList shown;
    for (InputSourceOnceWidget *row : dialog.rows())
        shown.append(row->inputSourceText() + QLatin1Char('>') + row->getBackSourceCombbCurrentText());
    QCOMPARE(shown, (QStringList{"VGA>DVI", "DVI>VGA", "HDMI>DVI"}));
    QCOMPARE(dialog.rows().first()->backupBox()->count(), 4);
    QCOMPARE(m_boxes, QStringList{"该源已备份！"});
    QVERIFY(dialog.enableBox()->isChecked());
    // The empty entry on several rows is no duplicate.
    m_boxes.clear();
    for (InputSourceOnceWidget *row : dialog.rows().mid(0, 2))
        row->backupBox()->setCurrentIndex(3);
    QVERIFY(m_boxes.isEmpty());
    dialog.enableBox()->setChecked(false);
    QTest::mouseClick(dialog.confirmButton(), Qt::LeftButton);
    QCOMPARE(queued(), QList<int>{TagApply_SourceBackup});
    QCOMPARE(m_adapter->calls().first().value.toInt(), 1);
    // Rows set to the empty entry give no pair, so only HDMI with DVI is left. That pair is stored
    // although the switch is off; the switch goes into the enable value, expected to be 255.
    QCOMPARE(device.set->m_pSourceParas->getSourceParas(), (QList<SourceBackup>{pair(160, 16)}));
    QCOMPARE(device.set->m_pSourceParas->getSourceParasEnable(), 255);
}

void TestToolDialogs::sourceBackupWithoutHotBack()
{
    Device device(backupModel(false));
    device.set->m_pSourceParas->m_iSourceBackupEnable = 0;
    BrowseSourceWidget dialog;
    // Checked before initData(), since an enable value of 0 must leave the switch as it stands; an
    // unchecked one would not show the difference.
    dialog.enableBox()->setChecked(true);
    dialog.initData(device.capability.get(), device.set.get());
    QVERIFY(!dialog.enableBox()->isEnabled());
    QVERIFY(dialog.enableBox()->isChecked()); // value 0 leaves the switch
    // Calling the slot directly tests the slot itself, whatever the state of the button. Without
    // hot backup it neither sends nor accepts.
    dialog.slot_confirmBtnClicked();
    QVERIFY(queued().isEmpty());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestToolDialogs::selfTestTrFamily()
{
    Device device(makeCapability());
    device.capability->IsSupport0220Address = true;
    SelfTestCfg *cfg = device.capability->m_selfTestCfg;
    cfg->IsSupportRed = cfg->IsSupportWhite = true;
    cfg->IsSupportLine_V = true; // lists the horizontal lines
    cfg->IsSupportSpacing = true;
    // Pattern 2 opens the dialog on the grid category. The interval of 9 comes up as 7 in the spin
    // box, and 7 is also what OK stores further down.
    device.set->m_pSelfTestParas->m_iExactPattern = 2;
    device.set->m_pSelfTestParas->m_iInterval = 9;
    BrowseTestWidget dialog;
    dialog.updateLanguage();
    dialog.initData(device.capability.get(), device.set.get());
    QCOMPARE(dialog.categoryList()->count(), 2);
    QCOMPARE(dialog.categoryList()->currentText(), QStringLiteral("网格"));
    QCOMPARE(dialog.pictureList()->count(), 1);
    QCOMPARE(dialog.pictureList()->getItemText(0), QStringLiteral("白色横线"));
    QCOMPARE(dialog.spacingSpin()->value(), 7);
    QVERIFY(!dialog.parameterBox()->isHidden());
    QVERIFY(dialog.brightnessSlider()->isHidden());
    dialog.categoryList()->setCurrentIndex(0);
    // Category 0 offers two pictures for the two colours switched on above. Its second one is
    // stored as pattern 0, so list positions and pattern numbers are not the same.
    QCOMPARE(dialog.pictureList()->count(), 2);
    dialog.pictureList()->setCurrentIndex(1);
    dialog.show();
    QTest::mouseClick(dialog.confirmButton(), Qt::LeftButton);
    QTest::mouseClick(dialog.normalButton(), Qt::LeftButton);
    // Neither OK nor the normal button closes this dialog, so pictures can be sent one after
    // another.
    QVERIFY(dialog.isVisible());
    QCOMPARE(queued(), (QList<int>{TagApply_SelfTest, TagApply_DisplayControl}));
    QCOMPARE(device.set->m_pSelfTestParas->getExactPattern(), 0);
    QCOMPARE(device.set->m_pSelfTestParas->getInterval(), 7);

    // An offline set has no self-test group: nothing can be sent.
    Device offline(makeCapability(), QStringLiteral("P2"), true);
    offline.capability->IsSupport0220Address = true;
    BrowseTestWidget without;
    without.initData(offline.capability.get(), offline.set.get());
    QVERIFY(!without.confirmButton()->isEnabled());

    // A description that offers no picture leaves nothing to choose: OK
    // sends no pattern the user never picked.
    Device bare(makeCapability(), QStringLiteral("P3"));
    bare.capability->IsSupport0220Address = true;
    bare.set->m_pSelfTestParas->m_iExactPattern = 2;
    BrowseTestWidget empty;
    empty.updateLanguage();
    empty.initData(bare.capability.get(), bare.set.get());
    QCOMPARE(empty.categoryList()->count(), 0);
    QCOMPARE(empty.pictureList()->count(), 0);
    QVERIFY(!empty.confirmButton()->isEnabled());
    // The button is disabled, so the slot is called directly to show that it refuses by itself.
    // The queue still holds just the two calls of the first dialog, and pattern 2 stays as it was.
    empty.slot_confirmBtnClicked();
    QCOMPARE(queued(), (QList<int>{TagApply_SelfTest, TagApply_DisplayControl}));
    QCOMPARE(bare.set->m_pSelfTestParas->getExactPattern(), 2);
    QVERIFY(empty.normalButton()->isEnabled()); // normal display still works
}

void TestToolDialogs::selfTestOtherModels()
{
    Device device(makeCapability());
    BrowseTestWidget dialog;
    dialog.initData(device.capability.get(), device.set.get());
    // Without IsSupport0220Address there is one list of ten pictures and no category to choose,
    // and the choice goes to m_pSelfTestParasOther.
    QVERIFY(dialog.categoryList()->isHidden());
    QCOMPARE(dialog.pictureList()->count(), 10);
    QCOMPARE(dialog.pictureList()->getItemText(dialog.pictureList()->currentIndex()), QStringLiteral("红色"));
    QCOMPARE(dialog.height(), 300);
    // The closed list shows the chosen picture's caption beside its image:
    // right of the image it looks different for another caption.
    ComboBoxEx *pictures = dialog.pictureList();
    const int imageWidth = QPixmap(QStringLiteral(":/resource/image/testScreen/red.png")).width();
    // A resource that fails to load has width 0. The area would then begin inside the image, and
    // two different images would pass for two different captions.
    QVERIFY(imageWidth > 0);
    // The area begins 16 px right of the image and leaves out 30 px at the right end: with an
    // image of 40 in a list of 200 it starts at 56 and is 114 wide.
    const QRect captionArea(imageWidth + 16, 0, pictures->width() - imageWidth - 16 - 30, pictures->height());
    const QImage red = pictures->grab().toImage().copy(captionArea);
    pictures->setCurrentIndex(8);
    QCOMPARE(pictures->getItemText(8), QStringLiteral("老化"));
    const QImage ageing = pictures->grab().toImage().copy(captionArea);
    QVERIFY(red != ageing);
    pictures->setCurrentIndex(0);
    QTest::mouseClick(dialog.confirmButton(), Qt::LeftButton);
    QCOMPARE(queued(), QList<int>{TagApply_SelfTestOther});
    QCOMPARE(device.set->m_pSelfTestParasOther->getExactPattern(), 2);
    device.set->m_pSelfTestParasOther->m_iPattern = 9;
    // initData() can be called again on the same dialog and must then follow the set: pattern 9
    // brings up its own caption in place of the first entry.
    dialog.initData(device.capability.get(), device.set.get());
    QCOMPARE(dialog.pictureList()->getItemText(dialog.pictureList()->currentIndex()), QStringLiteral("256灰度"));
}

QTEST_MAIN(TestToolDialogs)
#include "tst_tooldialogs.moc"
