/*
 * Drives ColourGamutDialog through its real buttons, tables and sliders, with FakeLinkProxy in
 * place of the hardware. For each test init() builds a new proxy, box watcher, dialog and two
 * cabinets; open() then sets them online or not and starts the dialog with initData(). Results are
 * read from the dialog's gamuts, from the requests the proxy recorded and from the message texts
 * BoxWatcher collected. Requests end asynchronously, so cleanup() waits until each run has
 * reported before it takes the objects down.
 */
#include "orvantatestpaths.h"
#include "colourgamut/addcolourgamutcustomdialog.h"
#include "colourgamut/colorrestorecalcultor.h"
#include "colourgamut/colourgamutaccessor.h"
#include "colourgamut/colourgamutdialog.h"
#include "colourgamut/colourgamutserializecontroller.h"
#include "colourgamut/multifunctionbutton.h"
#include "gamuttesthelpers.h"

#include "cabinetinfo.h"
#include "ceiegraphicsscene.h"
#include "ceiegraphicsview.h"
#include "devicebaseinfo.h"
#include "dialogprocessing.h"
#include "fakelinkproxy.h"
#include "hovertables.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

const QString Com = QStringLiteral("127.0.0.2:5200");
// Requests are told apart by these addresses. The first byte of the switch record is 0x02 for on
// and 0xFF for off, as the tests below check.
constexpr quint32 RecordRegister = 0x02000130;
constexpr quint32 BlockRegister = 0x12009000;
constexpr quint32 SaveRegister = 0x01000011;
const QColor Red(255, 0, 0);

} // namespace

// The colour gamut dialog driven offscreen on the fake link: read-back
// endings, presets and custom gamuts, the cells' rules, colour temperature,
// the diagram, saving and the expert files.
class tst_ColourGamutDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openingWithoutOnlineCabinet();
    void defaultPrimariesUpToTheirBound_data();
    void defaultPrimariesUpToTheirBound();
    void readBackEndings_data();
    void readBackEndings();
    void presetsAndCustomButtons();
    void cells_data();
    void cells();
    void luminanceTolerance();
    void colourTemperature();
    void diagramDrag();
    void presetIsReadOnly();
    void sendAndSave();
    void switchTurnedBackBeforeTheWriteEnded();
    void expertFiles_data();
    void expertFiles();
    void exportThatFailsSaysWhy();
    void exportAsksBeforeReplacingTheEndedFile_data();
    void exportAsksBeforeReplacingTheEndedFile();
    void importRefusals_data();
    void importRefusals();
    void pictures();

private:
    // Has to be called by each test itself, because the read-back tests must first fill the fake
    // card and set its failures.
    void open(bool online);
    void editCell(KVTableWidget *table, int row, int column, const QString &text);
    // Counts writes of the switch record only. One send to the two cabinets gives 2, whatever else
    // is written along with it.
    int writes() const;
    QList<FakeRequest> requestsTo(quint32 address) const;

    QTemporaryDir m_home;
    // The dialog holds a plain pointer to the proxy. Members are destroyed in reverse order, so
    // the dialog declared after it goes first.
    std::unique_ptr<FakeLinkProxy> m_proxy;
    std::unique_ptr<ColourGamutDialog> m_dialog;
    std::unique_ptr<BoxWatcher> m_boxes;
    // Owned by the test. The dialog is given the pointers, so they may be deleted only after it,
    // as cleanup() does.
    QList<CabinetInfo *> m_cabinets;
    QList<DeviceBaseInfo *> m_devices;
    // What the replaced file chooser returns, for export and import alike; set it before clicking
    // either button.
    QString m_chosenFile;
    // Counts the completions the accessor has reported; cleanup() compares it with the number of
    // runs started.
    int m_reports = 0;
};

void tst_ColourGamutDialog::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("share")).toUtf8());
    QCoreApplication::setOrganizationName(QStringLiteral("OrvantaTest"));
    QCoreApplication::setApplicationName(QStringLiteral("gamutdialog"));
    // The path and the chooser are static, so setting them once serves every dialog built later.
    // With the chooser replaced no file dialog opens, which would block the run.
    ColourGamutDialog::setDefaultPrimariesPath(COLOURGAMUT_DEFAULT_PRIMARIES);
    ColourGamutDialog::setFileChooser([this](QWidget *, bool, const QString &, const QString &) {
        return m_chosenFile;
    });
}

void tst_ColourGamutDialog::init()
{
    // A gamut list stored by an earlier test would add its buttons to the two presets and upset
    // the counts.
    QFile::remove(ColourGamutSerializeController::colourGamutFilePath());
    m_proxy.reset(new FakeLinkProxy);
    m_proxy->start();
    m_boxes.reset(new BoxWatcher);
    m_dialog.reset(new ColourGamutDialog(nullptr, m_proxy.get()));
    m_reports = 0;
    ColourGamutAccessor *accessor = m_dialog->accessor();
    // The list is deduced from its elements, so all four signals must have the same signature.
    // They are the four ways a run can end.
    for (auto signal : {&ColourGamutAccessor::signal_completedReadColorRestoreSwitch,
                        &ColourGamutAccessor::signal_completedReadColorRestoreInfo,
                        &ColourGamutAccessor::signal_completedSendSetColorRestoreInfo,
                        &ColourGamutAccessor::signal_completedSaveScanBoardParameters})
        connect(accessor, signal, this, [this] { ++m_reports; });
    // Two receiver cards on the same port, each with its cabinet and its simulated memory. This is
    // why one send counts as two record writes.
    for (quint16 card : {quint16(0), quint16(1)}) {
        const DeviceBaseInfo info(0x6101, Com, 0, true, 4);
        auto *cab = new CabinetInfo;
        cab->setDeviceinfo(&info);
        cab->setUnPortID(0);
        cab->setUnConnectID(card);
        m_proxy->memory().addCard(SimulatedCardMemory::receiver(Com, 0, 0, card));
        m_cabinets << cab;
    }
    m_devices << new DeviceBaseInfo(0x6101, Com, 0, true, 4);
    m_dialog->setColorAdjustCabList(m_cabinets);
    // Both lists get the same cabinets, so the selection covers the whole screen.
    m_dialog->setColorSelectCabList(m_cabinets);
    m_dialog->setCurrScreenName(QStringLiteral("S1"));
}

void tst_ColourGamutDialog::cleanup()
{
    // Every run reports once; the dialog goes only after the last report,
    // so no completion is left on its way to it.
    int runs = 0;
    // A run is recognised by its last request, tagged with the ending _complete, or by the switch
    // read, which is a run of its own. Sending to two cabinets makes several requests but one
    // report.
    for (const FakeRequest &r : m_proxy->requests()) {
        runs += r.tag.endsWith(QLatin1String("_complete")) || r.tag == QLatin1String("scannerColorRestoreSwitch");
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_reports, runs, 5000);
    // The order matters: the dialog uses the proxy and the cabinets, so it goes before both.
    m_dialog.reset();
    m_boxes.reset();
    m_proxy.reset();
    qDeleteAll(m_cabinets);
    qDeleteAll(m_devices);
    m_cabinets.clear();
    m_devices.clear();
}

void tst_ColourGamutDialog::open(bool online)
{
    // The online state has to be set before initData(), which decides by it whether to read from
    // the cards. qAsConst keeps the loop from detaching the list.
    for (CabinetInfo *cab : qAsConst(m_cabinets))
        cab->setToOnLine(online);
    m_dialog->show();
    // Mouse events and visibility checks need a window that is really shown, so the dialog is
    // exposed before its data is loaded.
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    m_dialog->initData();
}

int tst_ColourGamutDialog::writes() const
{
    // All requests to the record address less the reads there. A read-back reads that address as
    // well, so the plain size would count too many.
    return requestsTo(RecordRegister).size() - [this] {
        int reads = 0;
        for (const FakeRequest &r : m_proxy->requests())
            reads += (r.address == RecordRegister && !r.write) ? 1 : 0;
        return reads;
    }();
}

// Keeps the order in which the proxy received the requests, so first(), last() and an index can be
// used to pick a certain run.
QList<FakeRequest> tst_ColourGamutDialog::requestsTo(quint32 address) const
{
    QList<FakeRequest> out;
    for (const FakeRequest &r : m_proxy->requests()) {
        if (r.address == address)
            out << r;
    }
    return out;
}

// Edits a cell as a user would, so that the delegate and its rules take part; setting the item's
// text would pass them by. A failed check here returns from this helper and not from the calling
// test.
void tst_ColourGamutDialog::editCell(KVTableWidget *table, int row, int column, const QString &text)
{
    QTableWidgetItem *item = table->item(row, column);
    QVERIFY(item);
    const QPoint at = table->visualItemRect(item).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // A QPointer, because the editor is deleted after the commit and the wait below has to notice
    // that instead of using a dead pointer.
    QPointer<QLineEdit> editor = table->viewport()->findChild<QLineEdit *>();
    QVERIFY2(editor, "no cell editor opened");
    // Selected first so that the typed text replaces the old value and is not added to it.
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits from the event loop.
    QTRY_VERIFY(!editor || !editor->isVisible());
}

void tst_ColourGamutDialog::openingWithoutOnlineCabinet()
{
    open(false);
    QVERIFY(m_boxes->texts.isEmpty());
    QVERIFY(!m_dialog->processingDialog()->isVisible());
    // The fallback: the default file's original, PAL at 600 for the target.
    QCOMPARE(m_dialog->originalGamut()->getRLed()->Cx(), 0.675);
    // Column 0 is the luminance with two decimals, columns 1 and 2 are x and y with four; the rows
    // are red, green, blue and white. 127.58 and 429.10 are the PAL shares of a white of 600.
    QCOMPARE(m_dialog->targetGamut()->getRLed()->Lum(), 127.58);
    QCOMPARE(m_dialog->originalTable()->item(0, 1)->text(), QStringLiteral("0.6750"));
    QCOMPARE(m_dialog->targetTable()->item(1, 0)->text(), QStringLiteral("429.10"));
    // Shown on, nothing written: the next write is the user's.
    QVERIFY(m_dialog->getIsOpenColorAdjust());
    QCOMPARE(m_dialog->switchButton()->objectName(), QStringLiteral("OPenColorAdjustBtn"));
    // Runs the event loop for a moment, so that a write started late would be seen; checked at
    // once, a count of 0 would prove little.
    QTest::qWait(20);
    QCOMPARE(m_proxy->requestCount(), 0);
    // The screen without stored gamuts: PAL and NTSC only.
    QCOMPARE(m_dialog->presetButtonGroup()->buttons().size(), 2);
    QCOMPARE(m_dialog->getLsAddColorRestoreInfo().size(), 2);
    QCOMPARE(m_dialog->getLsAddColorRestoreInfo().at(1)->getColorTempertureValue(), 6510);
}

void tst_ColourGamutDialog::defaultPrimariesUpToTheirBound_data()
{
    QTest::addColumn<qint64>("size");
    // The default primaries file holds at most 1 MiB.
    QTest::newRow("at its bound") << qint64(1024 * 1024);
    QTest::newRow("one byte past") << qint64(1024 * 1024 + 1);
}

// The shipped default primaries with blank lines up to the size: at the
// bound they are the fallback gamut, one byte more and they are not read.
void tst_ColourGamutDialog::defaultPrimariesUpToTheirBound()
{
    QFETCH(qint64, size);
    const bool within = size <= 1024 * 1024;
    QFile shipped(QString(COLOURGAMUT_DEFAULT_PRIMARIES));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QByteArray bytes = shipped.readAll();
    // Blank lines can only fill the file up, so the shipped file must be smaller than the size
    // wanted.
    QVERIFY(bytes.size() < size);
    bytes += QByteArray(int(size - bytes.size()), '\n');
    const QString padded = m_home.filePath(QStringLiteral("DefaultRGBCIE.bin"));
    {
        // The inner scope closes the file, and so flushes it, before a dialog reads it.
        QFile file(padded);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), size);
    }
    // Only the oversized file may raise the warning. Qt Test fails the row if an announced message
    // never comes.
    if (!within)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("default primaries file missing or too large")));
    ColourGamutDialog::setDefaultPrimariesPath(padded);
    // A new dialog is needed because the one from init() was built with the shipped file. The path
    // is set back and the padded file removed before initData(), so the bytes have to be read in
    // the constructor. Its accessor is not connected to m_reports, which is fine only because an
    // offline opening starts no run.
    m_dialog.reset(new ColourGamutDialog(nullptr, m_proxy.get()));
    ColourGamutDialog::setDefaultPrimariesPath(COLOURGAMUT_DEFAULT_PRIMARIES);
    QFile::remove(padded);
    m_dialog->setColorAdjustCabList(m_cabinets);
    m_dialog->setColorSelectCabList(m_cabinets);
    m_dialog->setCurrScreenName(QStringLiteral("S1"));
    open(false);
    // The shipped file's red primary, as the opening without a cabinet shows.
    QCOMPARE(m_dialog->originalGamut()->getRLed()->Cx() == 0.675, within);
}

void tst_ColourGamutDialog::readBackEndings_data()
{
    QTest::addColumn<QString>("card");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("written");
    // Only the first row finds usable data on the card and sends it on to the cabinets. The others
    // show one message, keep the fallback gamut and write nothing.
    QTest::newRow("card-block") << QStringLiteral("set") << QStringList() << true;
    QTest::newRow("never-set") << QStringLiteral("unset") << QStringList{QStringLiteral("未设置过色彩还原信息，请设置！")}
                               << false;
    QTest::newRow("switch-read-fails") << QStringLiteral("switch-fails")
                                       << QStringList{QStringLiteral("获取色彩还原信息失败！")} << false;
    QTest::newRow("block-read-fails") << QStringLiteral("block-fails")
                                      << QStringList{QStringLiteral("获取色彩还原信息失败！")} << false;
}

void tst_ColourGamutDialog::readBackEndings()
{
    QFETCH(QString, card);
    QFETCH(QStringList, messages);
    QFETCH(bool, written);
    // Only the first card is filled, so the dialog has to take its data from that one.
    const CardKey key = SimulatedCardMemory::receiver(Com, 0, 0, 0);
    ColorRestoreInfo info;
    InherentRGBCIE::fillPresetOriginal(info.getOrigannalCIE());
    InherentRGBCIE::fillPresetTarget(RGBCIEType::NTSC, info.getTargetCIE());
    info.setRGBCIEType(RGBCIEType::NTSC);
    // The record says the switch is on; whether gamuts were ever stored is told by the first byte
    // of the block, which the unset row clears to 0.
    m_proxy->memory().setBytes(key, RecordRegister, QByteArray(1, char(0x02)));
    QByteArray block = ColourGamutAccessor::packColorRestoreInfoData(&info);
    if (card == QLatin1String("unset"))
        block[0] = 0;
    m_proxy->memory().setBytes(key, BlockRegister, block);
    // The two reads carry different tags, so either can time out alone. Both failures must end in
    // the same message. The rules have to be in place before open(), which starts the reading.
    if (card == QLatin1String("switch-fails"))
        m_proxy->failWhen(FakeLinkProxy::tagIs(QStringLiteral("scannerColorRestoreSwitch")), CommResults::timeout);
    if (card == QLatin1String("block-fails"))
        m_proxy->failWhen(FakeLinkProxy::tagIs(QStringLiteral("scannerColorRestoreInfo")), CommResults::timeout);

    QSignalSpy switched(m_dialog.get(), &ColourGamutDialog::signal_sendColorSwitch);
    open(true);
    QVERIFY(m_dialog->processingDialog()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!m_dialog->processingDialog()->isVisible(), 5000);
    // The write follows after the progress dialog has closed, so the good row waits for its
    // signal. The others wait a little to catch a write that should not come.
    if (written)
        QTRY_COMPARE_WITH_TIMEOUT(switched.size(), 1, 5000);
    else
        QTest::qWait(30);
    QCOMPARE(m_boxes->texts, messages);
    QCOMPARE(writes(), written ? 2 : 0);
    QVERIFY(m_dialog->getIsOpenColorAdjust());
    if (written) {
        // NTSC red has x 0.67 and PAL 0.64, so this one value tells the card's gamut from the
        // fallback.
        QCOMPARE(m_dialog->targetGamut()->getRLed()->Cx(), 0.67);
        QCOMPARE(m_dialog->targetType(), RGBCIEType::NTSC);
        QCOMPARE(switched.first().first().toBool(), true);
        QCOMPARE(requestsTo(RecordRegister).last().data.at(0), char(0x02));
    } else {
        QCOMPARE(m_dialog->targetGamut()->getRLed()->Cx(), 0.64);
    }
}

void tst_ColourGamutDialog::presetsAndCustomButtons()
{
    open(false);
    QSignalSpy added(m_dialog.get(), &ColourGamutDialog::signal_addCustomBtn);
    QSignalSpy deleted(m_dialog.get(), &ColourGamutDialog::signal_deleteCustomBtn);
    int name = 0;
    // Set before the first click: the name dialog is modal and the click does not return until it
    // is closed. Returning false leaves a window that is not the name dialog to the watcher. The
    // counter gives the names g0, g1 and so on.
    m_boxes->other = [&](QWidget *modal) -> bool {
        auto *dialog = qobject_cast<AddColourGamutCustomDialog *>(modal);
        if (!dialog)
            return false;
        dialog->nameLineEdit()->setText(QStringLiteral("g%1").arg(name++));
        QTest::mouseClick(dialog->okButtonOfRow(), Qt::LeftButton);
        return true;
    };
    // PAL and NTSC take two of the ten places, so eight custom gamuts fill the list and the ninth
    // click is refused with a message.
    for (int i = 0; i < 8; ++i)
        QTest::mouseClick(m_dialog->addButton(), Qt::LeftButton);
    QCOMPARE(added.size(), 8);
    QCOMPARE(m_dialog->presetButtonGroup()->buttons().size(), 10);
    QVERIFY(m_boxes->texts.isEmpty());
    QTest::mouseClick(m_dialog->addButton(), Qt::LeftButton);
    QCOMPARE(m_boxes->texts, QStringList{QStringLiteral("最多允许添加10个色域信息！")});
    QCOMPARE(added.size(), 8);

    // Stored for the screen, in order.
    ArrayOfColorRestoreInfoList *stored = ColourGamutSerializeController::getInstance()->deserializeColourGamutData();
    QCOMPARE(stored->lsColorRestoreInfoList().size(), 1);
    QCOMPARE(stored->lsColorRestoreInfoList().first()->lsAddColorRestoreInfo().size(), 10);
    // Index 2 is the first custom gamut, as the two presets come before it in the stored list.
    QCOMPARE(stored->lsColorRestoreInfoList().first()->lsAddColorRestoreInfo().at(2)->getColorRestoreName(),
             QStringLiteral("g0"));

    // The delete cross of the button at position 3 ("g1").
    auto *third = static_cast<MultiFunctionButton *>(m_dialog->presetButtonGroup()->buttons().at(3));
    QCOMPARE(third->strText(), QStringLiteral("g1"));
    QTest::mouseClick(third->deleteButton(), Qt::LeftButton);
    QCOMPARE(deleted.size(), 1);
    QCOMPARE(deleted.first().first().toInt(), 4);
    const QList<QAbstractButton *> buttons = m_dialog->presetButtonGroup()->buttons();
    QCOMPARE(buttons.size(), 9);
    // The remaining buttons must be numbered again from 0 without a gap, because the dialog finds
    // a gamut by the id of its button.
    for (int i = 0; i < buttons.size(); ++i)
        QCOMPARE(m_dialog->presetButtonGroup()->id(buttons.at(i)), i);
    QVERIFY(!m_dialog->colorRestorInfoIsExist(QStringLiteral("g1")));
    QTest::mouseClick(m_dialog->addButton(), Qt::LeftButton); // room for one more
    QCOMPARE(added.size(), 9);
}

void tst_ColourGamutDialog::cells_data()
{
    QTest::addColumn<bool>("target");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("stored");
    // The first rows are taken as typed. The middle ones are refused and the old value, 0.675 or
    // 0.04, stays in the cell and in the gamut. The last two, in the target table, are pulled to
    // the nearest limit, 0.74 or 0.001.
    QTest::newRow("12-taken") << false << 0 << 0 << QStringLiteral("12") << QStringLiteral("12.00") << 12.0;
    QTest::newRow("0.3127-taken") << false << 1 << 1 << QStringLiteral("0.3127") << QStringLiteral("0.3127") << 0.3127;
    QTest::newRow("trailing-point") << false << 0 << 1 << QStringLiteral("5.") << QStringLiteral("0.6750") << 0.675;
    QTest::newRow("leading-point") << false << 0 << 1 << QStringLiteral(".5") << QStringLiteral("0.6750") << 0.675;
    QTest::newRow("sign") << false << 0 << 1 << QStringLiteral("-1") << QStringLiteral("0.6750") << 0.675;
    QTest::newRow("exponent") << false << 0 << 1 << QStringLiteral("1e3") << QStringLiteral("0.6750") << 0.675;
    // A zero y is refused because the correction divides by y; for other columns zero is not
    // tested here.
    QTest::newRow("zero-y") << false << 2 << 2 << QStringLiteral("0") << QStringLiteral("0.0400") << 0.04;
    QTest::newRow("pulled-into-range") << true << 0 << 1 << QStringLiteral("0.9") << QStringLiteral("0.7400") << 0.74;
    QTest::newRow("pulled-up") << true << 1 << 1 << QStringLiteral("0.0001") << QStringLiteral("0.0010") << 0.001;
}

void tst_ColourGamutDialog::cells()
{
    QFETCH(bool, target);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, stored);
    open(false);
    KVTableWidget *table = target ? m_dialog->targetTable() : m_dialog->originalTable();
    editCell(table, row, column, typed);
    QCOMPARE(table->item(row, column)->text(), shown);
    const RGBCIE *gamut = target ? m_dialog->targetGamut() : m_dialog->originalGamut();
    const CIEValue *p = row == 0 ? gamut->getRLed() : row == 1 ? gamut->getGLed() : gamut->getBLed();
    // Compares the number in the gamut as well as the text shown, since the two are kept
    // separately and could drift apart.
    QCOMPARE(column == 0 ? p->Lum() : column == 1 ? p->Cx() : p->Cy(), stored);
    QCOMPARE(m_proxy->requestCount(), 0); // editing a cell writes nothing
}

void tst_ColourGamutDialog::luminanceTolerance()
{
    open(false);
    // Changing the original must judge the target again: 2 % over 100 allows up to 102, and the
    // untouched target red has 127.58.
    editCell(m_dialog->originalTable(), 0, 0, QStringLiteral("100"));
    // The fallback target red (127.58) is now above 100 + 2 %.
    QCOMPARE(m_dialog->targetTable()->item(0, 0)->foreground().color(), Red);
    QVERIFY(!m_dialog->allFlagsValid());
    // Exactly 102 is still allowed; 102.01 is the first step of two decimals above the limit.
    editCell(m_dialog->targetTable(), 0, 0, QStringLiteral("102"));
    QVERIFY(m_dialog->targetTable()->item(0, 0)->foreground().color() != Red);
    QVERIFY(m_dialog->allFlagsValid());
    editCell(m_dialog->targetTable(), 0, 0, QStringLiteral("102.01"));
    QCOMPARE(m_dialog->targetTable()->item(0, 0)->foreground().color(), Red);
    QCOMPARE(m_dialog->targetGamut()->getRLed()->Lum(), 102.01); // stored all the same
    // A write is refused while a flag is false.
    QTest::mouseClick(m_dialog->sendButton(), Qt::LeftButton);
    QCOMPARE(m_boxes->texts,
             QStringList{QStringLiteral("目标色域超出原始色域的范围，请在色域控件上拖动调整目标色域的范围！")});
    QCOMPARE(writes(), 0);
}

void tst_ColourGamutDialog::colourTemperature()
{
    open(false);
    QCOMPARE(m_dialog->originalColorTempSlider()->value(), 10000); // white (0.2596, 0.2393)
    QTest::mouseClick(m_dialog->targetColorTempCheckBox(), Qt::LeftButton);
    QVERIFY(m_dialog->targetColorTempSlider()->isEnabled());
    const double whiteLum = m_dialog->targetGamut()->getWLed()->Lum();
    // setValue() does not emit sliderReleased, which is what sets off the write, so the signal is
    // emitted by hand on the next line.
    m_dialog->targetColorTempSlider()->setValue(6500);
    emit m_dialog->targetColorTempSlider()->sliderReleased();
    QCOMPARE(m_dialog->targetGamut()->getWLed()->Cx(), 0.3128);
    QCOMPARE(m_dialog->targetGamut()->getWLed()->Cy(), 0.3292);
    // A new temperature moves only x and y of the white; its luminance must stay.
    QCOMPARE(m_dialog->targetGamut()->getWLed()->Lum(), whiteLum);
    // One release gives one send, that is one record for each of the two cabinets.
    QCOMPARE(writes(), 2);

    // The original controls change the original and write nothing.
    QTest::mouseClick(m_dialog->originalColorTempCheckBox(), Qt::LeftButton);
    m_dialog->originalColorTempSlider()->setValue(6500);
    emit m_dialog->originalColorTempSlider()->sliderReleased();
    QCOMPARE(m_dialog->originalGamut()->getWLed()->Cx(), 0.3128);
    QCOMPARE(writes(), 2);

    // Leaving the target spin box unchanged writes nothing; a new value writes.
    QSpinBox *spin = m_dialog->targetColorTempSpinBox();
    spin->setFocus();
    // editingFinished also comes when the focus just leaves the box, so the dialog has to compare
    // the value before it writes.
    emit spin->editingFinished();
    QCOMPARE(writes(), 2);
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("7000"));
    QTest::keyClick(spin, Qt::Key_Return);
    // Asks only for more writes than before and leaves open how many sends the typing and Return
    // cause.
    QVERIFY(writes() > 2);
}

void tst_ColourGamutDialog::diagramDrag()
{
    open(false);
    CEIEGraphicsView *view = m_dialog->cieView();
    QWidget *viewport = view->getCEIEBaseGraphicsView()->viewport();
    // Turns a chromaticity into a pixel of the viewport in two steps, first to scene coordinates
    // and then through the view, so the test does not depend on the size of the diagram.
    const auto at = [view](QPointF chroma) {
        return view->getCEIEBaseGraphicsView()->mapFromScene(view->scene()->ChromaToCurCoordinate(chroma));
    };
    const QPoint from = at({0.64, 0.33});
    const QPoint to = at({0.62, 0.335});
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    // Built by hand so that the move carries the pressed left button, which a drag handler looks
    // for in buttons().
    QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
    const double x = m_dialog->targetGamut()->getRLed()->Cx();
    // A pixel covers a small range of x, so the result can only be close to 0.62 and not equal to
    // it.
    QVERIFY2(std::fabs(x - 0.62) < 0.01, qPrintable(QString::number(x)));
    // The drag must have updated the table too, with the same four decimals as the gamut.
    QCOMPARE(m_dialog->targetTable()->item(0, 1)->text(), QString::number(x, 'f', 4));
    // The release writes the dragged gamut.
    QCOMPARE(writes(), 2);
    QVERIFY(m_boxes->texts.isEmpty());
}

void tst_ColourGamutDialog::presetIsReadOnly()
{
    open(false);
    QTest::mouseClick(m_dialog->presetButtonGroup()->button(1), Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
    QCOMPARE(m_dialog->targetType(), RGBCIEType::NTSC);
    // With a white of 600 NTSC green would be 363.38. The 1626.76 here belongs to a white of about
    // 2686, so the click does not keep the fallback's luminance.
    QCOMPARE(m_dialog->targetGamut()->getGLed()->Lum(), 1626.76);
    QVERIFY(m_dialog->isPresetReadOnly());
    // All twelve cells are checked, the white row included.
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c)
            QVERIFY(!(m_dialog->targetTable()->item(r, c)->flags() & Qt::ItemIsEditable));
    }
    QTest::mouseClick(m_dialog->notEnableButton(), Qt::LeftButton);
    QCOMPARE(m_dialog->notEnableButton()->objectName(), QStringLiteral("NotEnableBtnOpen"));
    // Neither choosing a preset nor using this button may send anything; only a count over all
    // addresses shows that.
    QCOMPARE(m_proxy->requestCount(), 0);
}

void tst_ColourGamutDialog::sendAndSave()
{
    open(false);
    // No gamut button checked: the cards are written, the stored list is not.
    QSignalSpy status(m_dialog.get(), &ColourGamutDialog::signal_notifyToStatusBar);
    QTest::mouseClick(m_dialog->sendButton(), Qt::LeftButton);
    // The dialog covers the window's status line: it shows the send's progress and tells its end itself.
    QVERIFY(m_dialog->processingDialog()->isVisible());
    // The message comes once both cabinets have been written; until then the progress dialog must
    // be visible, as checked just above.
    QTRY_COMPARE_WITH_TIMEOUT(m_boxes->texts, QStringList{QStringLiteral("色域调节设置成功！")}, 5000);
    QVERIFY(!m_dialog->processingDialog()->isVisible());
    QCOMPARE(status.first().at(1).toBool(), true);
    QCOMPARE(writes(), 2);
    // Cleared so that the next comparison sees only the message of the refused save.
    m_boxes->texts.clear();
    QVERIFY(!QFile::exists(ColourGamutSerializeController::colourGamutFilePath()));
    const QByteArray record = requestsTo(RecordRegister).first().data;
    QCOMPARE(record.at(0), char(0x02));

    // Saving without devices is refused; with devices it sends one save per target.
    QTest::mouseClick(m_dialog->saveButton(), Qt::LeftButton);
    QCOMPARE(m_boxes->texts, QStringList{QStringLiteral("无在线设备，不允许固化！")});
    m_dialog->setDeviceList(m_devices);
    QTest::mouseClick(m_dialog->saveButton(), Qt::LeftButton);
    // wait() looks for a new emission from this point on, so it relies on the save ending later
    // and not within the click.
    QVERIFY(status.wait(5000));
    QCOMPARE(status.last().at(0).toString(), QStringLiteral("色域调节固化成功！"));
    QVERIFY(!m_dialog->processingDialog()->isVisible());
    QCOMPARE(requestsTo(SaveRegister).size(), 2);

    // A failing save hides the progress and says so.
    m_proxy->failWhen(FakeLinkProxy::addressIs(SaveRegister), CommResults::timeout, PackageResults::timeOut, 0, 1);
    QTest::mouseClick(m_dialog->saveButton(), Qt::LeftButton);
    // The texts are not cleared since the refused save, so 2 means that message and this one. The
    // successful save in between reported to the status signal only and opened no box.
    QTRY_COMPARE_WITH_TIMEOUT(m_boxes->texts.size(), 2, 5000);
    QCOMPARE(m_boxes->texts.last(), QStringLiteral("固化失败！"));
    QVERIFY(!m_dialog->processingDialog()->isVisible());
}

// The switch turned off and at once on again while the first write is still
// out: the first run, which wrote "off", reports "off"; the second fails.
void tst_ColourGamutDialog::switchTurnedBackBeforeTheWriteEnded()
{
    open(false);
    QVERIFY(m_dialog->getIsOpenColorAdjust());
    QSignalSpy switched(m_dialog.get(), &ColourGamutDialog::signal_sendColorSwitch);
    // Holding every answer keeps the first run open while the second is started; otherwise the
    // fake link could end it between the clicks.
    m_proxy->holdWhen(FakeLinkProxy::any());
    QTest::mouseClick(m_dialog->switchButton(), Qt::LeftButton);
    // Two cabinets: the record and the block to each.
    QTRY_COMPARE(m_proxy->heldCount(), 4);
    QTest::mouseClick(m_dialog->switchButton(), Qt::LeftButton);
    QTRY_COMPARE(m_proxy->heldCount(), 8);
    const QList<FakeRequest> records = requestsTo(RecordRegister);
    QCOMPARE(records.size(), 4);
    // The requests keep the order of the runs: records 0 and 1 come from turning off, 2 and 3 from
    // turning on again.
    QCOMPARE(records.at(0).data.at(0), char(0xFF));
    QCOMPARE(records.at(2).data.at(0), char(0x02));
    // Each release takes the request at the front and the rest move up, so index 0 four times ends
    // exactly the first run.
    for (int i = 0; i < 4; ++i)
        m_proxy->releaseHeld(0);
    m_proxy->releaseHeld(-1, CommResults::timeout, PackageResults::timeOut);
    QTRY_COMPARE_WITH_TIMEOUT(m_boxes->texts, QStringList{QStringLiteral("设置失败！")}, 5000);
    // Only the first run succeeded, so there is one signal, and it must carry the state that run
    // wrote, off, and not the on that the button showed by then.
    QCOMPARE(switched.size(), 1);
    QCOMPARE(switched.first().first().toBool(), false);
    QVERIFY(m_dialog->sentPreset().isEmpty());
}

void tst_ColourGamutDialog::expertFiles_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("with its ending") << QStringLiteral("out.fcg") << QStringLiteral("out.fcg");
    // The import lists only expert files: a name typed bare gets the ending.
    QTest::newRow("bare name") << QStringLiteral("out") << QStringLiteral("out.fcg");
    // The ending is compared without regard to case: out.FCG stays as it is and does not become
    // out.FCG.fcg.
    QTest::newRow("ending in capitals") << QStringLiteral("out.FCG") << QStringLiteral("out.FCG");
}

void tst_ColourGamutDialog::expertFiles()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    open(false);
    m_boxes->other = [](QWidget *modal) -> bool {
        auto *dialog = qobject_cast<AddColourGamutCustomDialog *>(modal);
        if (!dialog)
            return false;
        dialog->nameLineEdit()->setText(QStringLiteral("mine"));
        QTest::mouseClick(dialog->okButtonOfRow(), Qt::LeftButton);
        return true;
    };
    QTest::mouseClick(m_dialog->addButton(), Qt::LeftButton);
    // The rows share one folder. An out.fcg left by the row before would make the bare name row
    // ask about replacing it, and would upset the listing below.
    for (const QString &left : QDir(m_home.path()).entryList({QStringLiteral("out*")}, QDir::Files))
        QFile::remove(m_home.filePath(left));
    m_chosenFile = m_home.filePath(chosen);
    QTest::mouseClick(m_dialog->exportButton(), Qt::LeftButton);
    // Export and import ask the same chooser, so the name is now changed to the file that was
    // really written.
    m_chosenFile = m_home.filePath(written);
    QVERIFY(QFile::exists(m_chosenFile));
    // The whole listing is compared, so a second file under the bare name would be noticed as
    // well.
    QCOMPARE(QDir(m_home.path()).entryList({QStringLiteral("out*")}, QDir::Files), QStringList{written});

    // Another screen's dialog imports it.
    m_dialog->setCurrScreenName(QStringLiteral("S2"));
    m_dialog->initData();
    QCOMPARE(m_dialog->presetButtonGroup()->buttons().size(), 2);
    QSignalSpy updated(m_dialog.get(), &ColourGamutDialog::signal_updatCustomBtn);
    m_boxes->texts.clear();
    QTest::mouseClick(m_dialog->importButton(), Qt::LeftButton);
    QCOMPARE(m_boxes->texts, (QStringList{QStringLiteral("载入后当前所有参数将被覆盖，是否继续？"),
                                          QStringLiteral("导入配置文件成功！")}));
    QCOMPARE(updated.size(), 1);
    QCOMPARE(m_dialog->presetButtonGroup()->buttons().size(), 3);
    QVERIFY(m_dialog->colorRestorInfoIsExist(QStringLiteral("mine")));
    QCOMPARE(m_dialog->presetButtonGroup()->checkedId(), 0); // PAL applied
    QCOMPARE(m_dialog->targetType(), RGBCIEType::PAL);
}

// An export the disk refuses says so, with the reason and the file; what
// stood in the file's place stays.
void tst_ColourGamutDialog::exportThatFailsSaysWhy()
{
    open(false);
    m_chosenFile = m_home.filePath(QStringLiteral("taken.fcg"));
    // A folder with the file's name makes the write fail whatever rights the test runs with, which
    // taking away permissions would not do for root.
    QVERIFY(QDir().mkpath(m_chosenFile));
    m_boxes->texts.clear();
    QTest::mouseClick(m_dialog->exportButton(), Qt::LeftButton);
    // One text only: the name already has its ending, so no question about replacing comes before
    // the failure.
    QCOMPARE(m_boxes->texts.size(), 1);
    QVERIFY2(m_boxes->texts.first().startsWith(QStringLiteral("导出配置文件失败：")), qPrintable(m_boxes->texts.first()));
    QVERIFY2(m_boxes->texts.first().contains(QDir::toNativeSeparators(m_chosenFile)),
             qPrintable(m_boxes->texts.first()));
    QVERIFY(QFileInfo(m_chosenFile).isDir());
}

void tst_ColourGamutDialog::exportAsksBeforeReplacingTheEndedFile_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("kept") << false;
    QTest::newRow("replaced") << true;
}

// A bare name gets the ending after the dialog, which asked about the bare
// name only: the file with the ending is asked about first.
void tst_ColourGamutDialog::exportAsksBeforeReplacingTheEndedFile()
{
    // In both rows the question is the only message; they differ in the answer and in what the
    // file holds afterwards.
    QFETCH(bool, replace);
    open(false);
    const QString existing = m_home.filePath(QStringLiteral("north.fcg"));
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("earlier settings");
    file.close();
    m_chosenFile = m_home.filePath(QStringLiteral("north"));
    m_boxes->texts.clear();
    // Has to be arranged before the click, since the box opens and is answered while the click is
    // still being handled.
    if (!replace)
        m_boxes->answerNextWithCancel();
    QTest::mouseClick(m_dialog->exportButton(), Qt::LeftButton);
    QCOMPARE(m_boxes->texts, QStringList{QStringLiteral("文件“%1”已存在，是否替换？")
                                             .arg(QDir::toNativeSeparators(existing))});
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray now = file.readAll();
    if (replace)
        QVERIFY2(now.contains("<ProfessorSettingParameter"), now.constData());
    else
        QCOMPARE(now, QByteArray("earlier settings"));
    // The name without the ending must not be created as a side effect, whichever answer was
    // given.
    QVERIFY(!QFile::exists(m_chosenFile));
}

void tst_ColourGamutDialog::importRefusals_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("messages");
    // Empty content stands for no file at all. That is told before the question about overwriting,
    // while a file that exists is read only after the user has agreed.
    QTest::newRow("missing") << QByteArray() << QStringList{QStringLiteral("文件不存在！")};
    QTest::newRow("broken") << QByteArray("<ProfessorSettingParameter><FactorySettingValue>")
                            << QStringList{QStringLiteral("载入后当前所有参数将被覆盖，是否继续？"),
                                           QStringLiteral("导入配置文件失败！")};
    QTest::newRow("y-zero") << QByteArray("<ProfessorSettingParameter><FactorySettingValue><OriganalRGBCIE>"
                                          "<RLed><Cx>0.6</Cx><Cy>0</Cy><Y>1</Y></RLed>"
                                          "</OriganalRGBCIE></FactorySettingValue></ProfessorSettingParameter>")
                            << QStringList{QStringLiteral("载入后当前所有参数将被覆盖，是否继续？"),
                                           QStringLiteral("导入配置文件失败！")};
}

void tst_ColourGamutDialog::importRefusals()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, messages);
    open(false);
    m_chosenFile = m_home.filePath(QStringLiteral("in.fcg"));
    QFile::remove(m_chosenFile);
    if (!content.isEmpty()) {
        // Declared inside the branch so that the file is closed, and its contents flushed, before
        // the import opens it.
        QFile file(m_chosenFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // A copy of the values and not a pointer, because the dialog's own gamut is what a wrong
    // import would change.
    RGBCIE before;
    before = *m_dialog->originalGamut();
    QTest::mouseClick(m_dialog->importButton(), Qt::LeftButton);
    QCOMPARE(m_boxes->texts, messages);
    QVERIFY(*m_dialog->originalGamut() == before);
    // The two presets are still there, so a refused file has neither added to the list nor emptied
    // it.
    QCOMPARE(m_dialog->getLsAddColorRestoreInfo().size(), 2);
}

// With COLOURGAMUT_PICTURES set to a folder, the dialog as it opens is
// written there as a picture to look at.
void tst_ColourGamutDialog::pictures()
{
    const QString folder = qEnvironmentVariable("COLOURGAMUT_PICTURES");
    if (folder.isEmpty())
        QSKIP("COLOURGAMUT_PICTURES not set");
    open(false);
    m_boxes->other = [](QWidget *modal) -> bool {
        auto *dialog = qobject_cast<AddColourGamutCustomDialog *>(modal);
        if (!dialog)
            return false;
        // The name dialog exists only while the click on the add button is being handled, so its
        // picture has to be taken here, before it is accepted.
        dialog->grab().save(QDir(qEnvironmentVariable("COLOURGAMUT_PICTURES")).filePath(QStringLiteral("name.png")));
        dialog->nameLineEdit()->setText(QStringLiteral("mine"));
        QTest::mouseClick(dialog->okButtonOfRow(), Qt::LeftButton);
        return true;
    };
    QTest::mouseClick(m_dialog->addButton(), Qt::LeftButton);
    editCell(m_dialog->targetTable(), 0, 1, QStringLiteral("0.7"));
    QVERIFY(m_dialog->grab().save(QDir(folder).filePath(QStringLiteral("dialog.png"))));
}

// Widgets need a QApplication, which this macro creates; the data tests do without one.
QTEST_MAIN(tst_ColourGamutDialog)
#include "tst_colourgamutdialog.moc"
