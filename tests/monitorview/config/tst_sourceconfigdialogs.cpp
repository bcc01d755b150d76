/*
 * Checks how the humidity, temperature and voltage source dialogs choose their starting radio
 * button and what they write to the screens. Each dialog receives the selected screens and the
 * name of the last one, whose record supplies the starting source and whose collection flags
 * decide which radio buttons show. Confirming writes one source to all selected screens that the
 * model has, and cancelling writes nothing. Each test starts from a new controller with the
 * screens A, B and C. The flags and sources of a screen must be set before setSreenList() is
 * called, since the tests expect the dialog to reflect them from then on.
 */
#include "monitorconfigbuilder.h"
#include "sourceconfigdialogs.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace MonitorConfigBuilder;

// The humidity, temperature and voltage source dialogs on a real controller.
class TestSourceConfigDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void hiddenButCheckedRadioIsWritten();
    void unofferedSourceIsKept();
    void confirmReachesEverySelectedScreen();
    void voltageHeightFollowsShownRadios();
    void cancelWritesNothing();
    void noRecordStartsWithCheckedRadio_data();
    void noRecordStartsWithCheckedRadio();
    void withoutModelConfirmKeepsDialogOpen();
    void languageTexts();

private:
    ScreenMonitorConfig *config(const QString &name) const
    {
        // Looked up through the controller on each call, so the checks read what a dialog has
        // written to the model.
        return m_controller->getScreenMonitorConfig(name);
    }

    MonitorStoreController *m_controller = nullptr;
};

void TestSourceConfigDialogs::init()
{
    m_controller = new MonitorStoreController;
    MonitorModelBuilder::addScreen(m_controller, "A", cabinetRow("COM1", 0, 0, 2));
    MonitorModelBuilder::addScreen(m_controller, "B", cabinetRow("COM1", 0, 1, 2));
    MonitorModelBuilder::addScreen(m_controller, "C", cabinetRow("COM1", 0, 2, 1));
    buildConfigurations(m_controller);
}

void TestSourceConfigDialogs::cleanup()
{
    delete m_controller;
    m_controller = nullptr;
}

// Hiding a radio button does not uncheck it. The stored hub source stays selected although hub
// data is no longer collected, and confirming spreads it to B as well.
void TestSourceConfigDialogs::hiddenButCheckedRadioIsWritten()
{
    config("A")->getHumidityConfigInfo()->setDataSource(SourceHub);
    config("A")->setIsCollectHubCardInfo(false);
    config("A")->setIsCollectMonitorCardInfo(true);
    HumidityConfigDialog dialog(m_controller);
    dialog.setSreenList({"A", "B"}, "A");
    // The radio index is not the source value: the hub is button 2 here but is stored as 3.
    QRadioButton *hub = dialog.radio(2);
    // The dialog is never shown, so isVisible() would be false for every button. isHidden() tells
    // only whether a button itself was hidden.
    QVERIFY(hub->isHidden());
    QVERIFY(hub->isChecked());
    QVERIFY(!dialog.radio(0)->isHidden()); // monitor card collected
    QVERIFY(dialog.radio(1)->isHidden());  // lamp panel not
    QVERIFY(!dialog.radio(3)->isHidden());
    dialog.confirmButton()->click();
    QCOMPARE(int(config("A")->getHumidityConfigInfo()->getDataSource()), 3);
    QCOMPARE(int(config("B")->getHumidityConfigInfo()->getDataSource()), 3);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestSourceConfigDialogs::unofferedSourceIsKept()
{
    config("A")->getTempretureConfigInfo()->setDataSource(SourceMonitorCard);
    TemperatureConfigDialog dialog(m_controller);
    dialog.setSreenList({"A", "B"}, "A");
    QVERIFY(dialog.radio(0)->isChecked()); // as constructed
    // No temperature radio button stands for the monitoring card, so button 0 keeps its check mark
    // while the selected source is the stored 2. Confirming has to write 2, not the 1 that button
    // 0 stands for.
    QCOMPARE(dialog.selectedSource(), 2);
    dialog.confirmButton()->click();
    QCOMPARE(int(config("B")->getTempretureConfigInfo()->getDataSource()), 2);
}

void TestSourceConfigDialogs::confirmReachesEverySelectedScreen()
{
    config("A")->getVoltageConfigInfo()->setDataSource(SourceReceivingCard);
    config("A")->setIsCollectHubCardInfo(true);
    const QList<CabinetMonitorConfig *> cabinets = config("A")->getListCabinetsInScreen();
    QVERIFY(!cabinets.isEmpty());
    // Read before confirming, to show at the end that the cabinets' own voltage setting is not
    // touched by a change to the screen.
    const int cabinetSource = cabinets.first()->getVoltageExConfigInfo()->getDataSource();
    VoltageConfigDialog dialog(m_controller);
    // A name the model lacks is skipped.
    dialog.setSreenList({"B", "A", "Z"}, "A");
    // Z is dropped, and the screens come back as A, B and not in the order passed.
    QCOMPARE(dialog.screens(), QStringList({"A", "B"}));
    QVERIFY(dialog.radio(0)->isChecked());
    QVERIFY(!dialog.radio(3)->isHidden());
    dialog.radio(3)->click(); // "HUB电压"
    QCOMPARE(dialog.radio(3)->text(), QStringLiteral("HUB电压"));
    dialog.confirmButton()->click();
    QCOMPARE(int(config("A")->getVoltageConfigInfo()->getDataSource()), 3);
    QCOMPARE(int(config("B")->getVoltageConfigInfo()->getDataSource()), 3);
    // C was not selected and keeps the source it started with.
    QCOMPARE(int(config("C")->getVoltageConfigInfo()->getDataSource()), 1);
    QCOMPARE(int(cabinets.first()->getVoltageExConfigInfo()->getDataSource()), cabinetSource);
}

void TestSourceConfigDialogs::voltageHeightFollowsShownRadios()
{
    VoltageConfigDialog dialog(m_controller);
    // 20 px radio rows, or their text line where the font needs more.
    const int row = dialog.radio(0)->height();
    QVERIFY(row >= 20);
    QCOMPARE(row, qMax(20, dialog.radio(0)->sizeHint().height()));
    // 199 px holds for four rows of 20 px, and each pixel a row needs beyond that counts four
    // times. A row of 22 px gives 199 + 4 * 2 = 207.
    QCOMPARE(dialog.size(), QSize(390, 199 + 4 * (row - 20)));
    dialog.setSreenList({"A"}, "A"); // collects no card data
    const int bars = dialog.titleBar()->height() + dialog.upperSeparator()->height()
        + dialog.lowerSeparator()->height();
    QCOMPARE(dialog.width(), 390);
    // With a single button left, the height is the bars plus 99 plus one row, so 119 px below the
    // bars for a 20 px row.
    QCOMPARE(dialog.height(), bars + 99 + row);
    int shown = 0;
    for (int i = 0; i < 4; ++i)
        shown += dialog.radio(i)->isHidden() ? 0 : 1;
    QCOMPARE(shown, 1);

    // Each flag brings back one more button, and each button adds its row and 16 px of spacing.
    // With 20 px rows the height grows from bars + 119 to bars + 119 + 2 * 36 = bars + 191.
    config("A")->setIsCollectMonitorCardInfo(true);
    config("A")->setIsCollectSmartModuleInfo(true);
    VoltageConfigDialog three(m_controller);
    three.setSreenList({"A"}, "A");
    QCOMPARE(three.height(), bars + 99 + row + 2 * (row + 16));
}

void TestSourceConfigDialogs::cancelWritesNothing()
{
    HumidityConfigDialog dialog(m_controller);
    dialog.setSreenList({"A", "B"}, "A");
    dialog.radio(3)->click();
    dialog.cancelButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // 2 is the source both screens had before the dialog opened, so the click on button 3 stayed
    // inside the dialog.
    QCOMPARE(int(config("A")->getHumidityConfigInfo()->getDataSource()), 2);
    QCOMPARE(int(config("B")->getHumidityConfigInfo()->getDataSource()), 2);
}

// The kind picks the dialog in the test below, and expected is the source of the button that
// dialog checks when it is built.
void TestSourceConfigDialogs::noRecordStartsWithCheckedRadio_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("expected");
    QTest::newRow("humidity: hub") << 0 << 3;
    QTest::newRow("temperature: receiving card") << 1 << 1;
    QTest::newRow("voltage: monitoring card") << 2 << 2;
}

void TestSourceConfigDialogs::noRecordStartsWithCheckedRadio()
{
    QFETCH(int, kind);
    QFETCH(int, expected);
    QScopedPointer<SourceConfigDialogBase> dialog;
    if (kind == 0)
        dialog.reset(new HumidityConfigDialog(m_controller));
    else if (kind == 1)
        dialog.reset(new TemperatureConfigDialog(m_controller));
    else
        dialog.reset(new VoltageConfigDialog(m_controller));
    // The last screen has no record: confirming writes what is shown.
    dialog->setSreenList({"A"}, QString());
    QCOMPARE(dialog->selectedSource(), expected);
    dialog->confirmButton()->click();
    ScreenMonitorConfig *a = config("A");
    // Each dialog writes only its own kind of source, so the value is read from the matching
    // record.
    const int written = kind == 0 ? int(a->getHumidityConfigInfo()->getDataSource())
        : kind == 1             ? int(a->getTempretureConfigInfo()->getDataSource())
                                : int(a->getVoltageConfigInfo()->getDataSource());
    QCOMPARE(written, expected);
}

void TestSourceConfigDialogs::withoutModelConfirmKeepsDialogOpen()
{
    HumidityConfigDialog dialog(nullptr);
    dialog.setSreenList({"A"}, "A");
    // Shown first, because a dialog that was never shown would be invisible whatever the button
    // did.
    dialog.show();
    dialog.confirmButton()->click();
    QVERIFY(dialog.isVisible());
    dialog.cancelButton()->click();
    QVERIFY(!dialog.isVisible());
}

// Prefixes every text it is asked for, whatever the context, so a "T:" proves that a text went
// through translation and was set again.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *source, const char *, int) const override
    {
        // The source texts are Chinese and arrive as UTF-8 bytes, so a Latin-1 conversion would
        // garble them.
        return QStringLiteral("T:") + QString::fromUtf8(source);
    }
};

void TestSourceConfigDialogs::languageTexts()
{
    VoltageConfigDialog dialog(m_controller);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("电压配置"));
    QCOMPARE(dialog.objectName(), QStringLiteral("isMonitorConfigDialog"));
    QCOMPARE(dialog.windowModality(), Qt::WindowModal);
    QVERIFY(dialog.titleBar()->titleButton(0)->isHidden());
    QCOMPARE(dialog.titleBar()->titleButton(4)->toolTip(), QStringLiteral("关闭"));
    QVERIFY(dialog.okButton()->isHidden());
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    dialog.updateLanguage();
    // Removed before the checks: the texts were already set by updateLanguage() and keep their
    // prefix, while the expected strings are plain literals.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("T:电压配置"));
    QCOMPARE(dialog.titleBar()->titleButton(4)->toolTip(), QStringLiteral("T:关闭"));
    QCOMPARE(dialog.confirmButton()->text(), QStringLiteral("T:确定"));
    QCOMPARE(dialog.cancelButton()->text(), QStringLiteral("T:取消"));
    QCOMPARE(dialog.radio(1)->text(), QStringLiteral("T:监控卡电压"));
}

QTEST_MAIN(TestSourceConfigDialogs)
#include "tst_sourceconfigdialogs.moc"
