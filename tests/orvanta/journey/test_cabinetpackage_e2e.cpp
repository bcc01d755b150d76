// A cabinet type with a package, added to the library through the edit
// page's palette and the library dialog, then edited there (a new package of
// the same size chosen, or the type renamed), used by a new online design and
// sent, with the real DeviceServer and a simulated controller in a private
// network namespace, in Chinese and in English: the receiving card holds the
// configuration block of the package the library shows for the type.
#include "languagechoice.h"
#include "onlineprogram.h"
#include "carddecoder.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/programassembly.h"

#include "cabinetlib/cabineteditframe.h"
#include "cabinetlib/cabinetmanageframe.h"
#include "cabinetlib/cabinetselectionframe.h"
#include "cabinetlib/createprojectform.h"
#include "cabinetlib/managecabinets.h"
#include "cabinetlib/parametricupdate.h"
#include "mainwindow/tabs/edittoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "send/screensendarea.h"
#include "editor/cabinetcontrol.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "shell/treeviewex.h"
#include "mainwindow/tabs/widgetcontrollboard.h"
#include "cabinetlib/cabinetdialogsupport.h"
#include "startup/appguider.h"

#include "cabinetbutton.h"
#include "custommessagebox.h"
#include "inputcontrols.h"
#include "kvtabwidget.h"
#include "orvantadefines.h"
#include "projectrecords.h"
#include "scannercardfilemanager.h"
#include "simcontroller.h"
#include "toolbuttons.h"


#include <JlCompress.h>
#include <QAction>
#include <QDir>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The same target is used for every readback, with the other address parts at 0.
constexpr quint8 Receiver = CardDecoder::ReceivingCard;
// A configuration block of the package, a register the screen data does not use.
constexpr quint32 ConfigBlock = 0x0E000000;
// Length of the data in each package's block and of the readback in sendAndUpdate, so a comparison
// covers the whole block.
constexpr int BlockBytes = 160;
const QString Maker = QStringLiteral("Q");

// Consecutive byte values starting at the seed, wrapping past 0xFF: seed 0x71 runs up to 0xFF and
// goes on from 0x00 to 0x10. A block is shorter than 256 bytes, so no value repeats in it, and two
// blocks with different seeds differ at every position.
QByteArray pattern(char seed)
{
    QByteArray bytes(BlockBytes, '\0');
    for (int i = 0; i < BlockBytes; ++i)
        bytes[i] = char(seed + i);
    return bytes;
}


} // namespace

// A test builds its packages, adds types through the library dialog, closes that window, makes a
// design with newDesign and reads the card with sendAndUpdate. The program and the controller are
// started once and shared by all tests, so names must not repeat between them.
class TestCabinetPackageE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void editedTypeSendsItsPackage_data();
    void editedTypeSendsItsPackage();
    void typesOfOnePackageNameSendTheirOwn();

private:
    // A 128 x 128 package as the program writes one, its block holding `data`.
    QString makePackage(const QString &name, const QByteArray &data);
    // A new online design of one cabinet of the maker's type, from the start page.
    bool newDesign(const QString &type, const QString &button, const QString &maker = Maker);
    // Sends the design, then updates its one cabinet's parameters from the
    // cabinet's menu (every box answered with its first button): the
    // configuration block the receiving card then holds.
    QByteArray sendAndUpdate(QString *failure);

    OnlineProgram m_program;
    // Valid only while its window is open, so it is fetched again after each new project.
    MainWindow *m_window = nullptr;
    // Holds the package folders and archives for the whole run and removes them at the end.
    QTemporaryDir m_files;
    // Counts the projects made. Names and byte patterns are derived from it. A test row that
    // passes raises it by two, once for the starting project and once in newDesign, so a full run
    // starts its rows at 0, 2, 4, 6 and 8.
    int m_made = 0;
};

void TestCabinetPackageE2E::initTestCase()
{
    // A skip in initTestCase skips every test of the class, so the program and the controller are
    // not started outside a private namespace.
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_files.isValid());
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController());
    QVERIFY(m_program.openStartPage());
}

void TestCabinetPackageE2E::cleanupTestCase()
{
    CustomMegBox::setAnswerHook(nullptr);
    m_program.stop();
}

void TestCabinetPackageE2E::cleanup()
{
    // A check that fails leaves its test at once, perhaps with a hook still set that writes to a
    // list local to the ended function. It is cleared before the window closes, because closing
    // could bring up a box.
    CustomMegBox::setAnswerHook(nullptr);
    m_program.closeWindowInChinese();
}

QString TestCabinetPackageE2E::makePackage(const QString &name, const QByteArray &data)
{
    const QString folder = m_files.filePath(name);
    QDir().mkpath(folder);
    // The first length counts the header as well as the data, the later one the data alone. The
    // address is the one sendAndUpdate reads back.
    HWBinDataBlockInfo block(HWBinDataBlockInfo::HeadSize + data.size(), HWBinDataBlockInfo::RegisterDataType,
                             int(ConfigBlock), data.size(), 1000, data);
    ScannerCardFileManager manager;
    if (!manager.creatScannerCardFile(folder + QLatin1Char('/') + name + QStringLiteral(".bin"), {&block}))
        return QString();
    QFile xml(folder + QLatin1Char('/') + name + QStringLiteral(".xml"));
    if (!xml.open(QIODevice::WriteOnly))
        return QString();
    xml.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ParsePell>\n  <Width>128</Width>\n"
              "  <Height>128</Height>\n</ParsePell>\n");
    // Closed before packing, since text still in the file's buffer would be missing from the
    // archive.
    xml.close();
    const QString package = m_files.filePath(name + QStringLiteral(".rcfgx"));
    // The last argument turns off recursion: both files lie directly in the folder. The archive is
    // written beside the folder, not in it, so it does not pack itself.
    if (!JlCompress::compressDir(package, folder, false))
        return QString();
    return package;
}

bool TestCabinetPackageE2E::newDesign(const QString &type, const QString &button, const QString &maker)
{
    const QString folder = m_program.home().filePath(QStringLiteral("projects"));
    QDir().mkpath(folder);
    // Set by the form's handler once every field is filled, just before the accept click. It does
    // not show that the form was accepted; the wait for the window does that.
    bool filled = false;
    const QString name = QStringLiteral("Package%1").arg(++m_made);
    // Arranged before the click on the start page, so that the handler is in place when the modal
    // form appears.
    UserDriving::whenModal<CreateProjectForm>(this, [&filled, name, folder, type, maker](CreateProjectForm *form) {
        QTest::mouseClick(form->modeButton(), Qt::LeftButton);
        form->nameEdit()->setText(name);
        form->pathEdit()->setText(folder);
        form->modelBox()->setCurrentText(QStringLiteral("TR61"));
        form->selectionFrame()->manufacturerBox()->setCurrentText(maker);
        form->selectionFrame()->typeBox()->setCurrentText(type + QStringLiteral("(128,128)"));
        // The type's entry carries its size, as in Type1(128,128). The choice is read back: if the
        // box did not take it, the form is cancelled, `filled` stays false and newDesign returns
        // false after its wait.
        if (form->selectionFrame()->getCurrentType() != type + QStringLiteral("(128,128)")) {
            form->reject();
            return;
        }
        form->sizeFrame()->columnBox()->setValue(1);
        form->sizeFrame()->rowBox()->setValue(1);
        form->autoLineBox()->setChecked(true);
        QTest::mouseClick(form->lineButtons().at(0), Qt::LeftButton);
        filled = true;
        // A form still visible after this click did not accept the input. It is then rejected so
        // that it does not stay open over the start page.
        QTest::mouseClick(form->acceptButton(), Qt::LeftButton);
        if (form->isVisible())
            form->reject();
    });
    // The button is found by its label, so the caller must pass the text in the language the start
    // page has at that moment.
    ToolButtonCombine *online = UserDriving::buttonWithText(m_program.page(), button);
    if (!online)
        return false;
    QTest::mouseClick(online, Qt::LeftButton);
    if (!TestTime::waitUntil([&filled] { return filled; }, 20000))
        return false;
    m_window = m_program.window();
    return TestTime::waitUntil([this] { return m_window && m_window->isVisible(); }, 20000);
}

QByteArray TestCabinetPackageE2E::sendAndUpdate(QString *failure)
{
    // Sent, then the cabinet's parameters updated from its menu: every box
    // answered with its first button.
    SimEngine *engine = m_program.controller()->engine();
    bool sent = false;
    const QStringList said = sendFromWindow(m_window, &sent);
    // A send must end with exactly one message; none or several count as a failure, and their
    // texts go into the report.
    if (!sent || said.size() != 1) {
        *failure = QStringLiteral("send: ") + said.join(QLatin1Char('|'));
        return {};
    }
    QStringList boxes;
    CustomMegBox::setAnswerHook([&boxes](const QString &, const QString &text) {
        boxes << text;
        return 1;
    });
    auto *editor = dynamic_cast<ScreenEditorArea *>(m_window->editorArea());
    ScreenScene *scene = editor && editor->currentView() ? editor->currentView()->scene() : nullptr;
    if (!scene || scene->cabinets().size() != 1) {
        *failure = QStringLiteral("not one cabinet on the canvas");
        return {};
    }
    scene->cabinets().first()->setSelected(true);
    // Without a package for the type the parameter dialog would open instead.
    QTimer watch;
    watch.setInterval(20);
    // The timer also fires inside a modal dialog's own event loop, so it can dismiss the parameter
    // dialog even while the action below is still waiting for it. The text it adds ends the wait
    // and is recognised as a failure afterwards.
    connect(&watch, &QTimer::timeout, this, [&boxes] {
        if (auto *dialog = qobject_cast<ParametricUpdate *>(QApplication::activeModalWidget())) {
            boxes << QStringLiteral("no package: the parameter dialog");
            dialog->reject();
        }
    });
    watch.start();
    scene->sceneAction(ScreenScene::SceneAction::UpdateParams)->trigger();
    // Ends at the first entry, whether it comes from an answered box or from the timer.
    const bool answered = TestTime::waitUntil([&boxes] { return !boxes.isEmpty(); }, 30000);
    watch.stop();
    CustomMegBox::setAnswerHook(nullptr);
    // Three outcomes fail: no box in 30 seconds, more than one box, or the timer's own entry in
    // place of a real message.
    if (!answered || boxes.size() != 1 || boxes.first().startsWith(QStringLiteral("no package"))) {
        *failure = QStringLiteral("parameter update: ") + boxes.join(QLatin1Char('|'));
        return {};
    }
    return engine->memory(Receiver, 0, 0, 0, ConfigBlock, BlockBytes);
}

void TestCabinetPackageE2E::editedTypeSendsItsPackage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("rename");
    QTest::addColumn<QString>("stem");
    QTest::newRow("new package, Chinese") << false << false << "Type";
    QTest::newRow("renamed, Chinese") << false << true << "Type";
    QTest::newRow("new package, English") << true << false << "Type";
    QTest::newRow("renamed, English") << true << true << "Type";
    // Two dots inside a name are part of it, also in the package's name.
    QTest::newRow("two dots in the name") << false << false << "P2..5-";
}

void TestCabinetPackageE2E::editedTypeSendsItsPackage()
{
    QFETCH(bool, english);
    QFETCH(bool, rename);
    QFETCH(QString, stem);
    // Taken before m_made is raised: at 0 the type is Type1 and its new name Type1R.
    const QString first = stem + QString::number(m_made + 1);
    const QString renamed = first + QStringLiteral("R");
    // The two seeds lie 0x50 apart, so the old and the new package differ in every byte and cannot
    // be mistaken for each other.
    const QByteArray before = pattern(char(0x10 + m_made));
    const QByteArray after = pattern(char(0x60 + m_made));
    const QString oldPackage = makePackage(QStringLiteral("old%1").arg(m_made), before);
    const QString newPackage = makePackage(QStringLiteral("new%1").arg(m_made), after);
    QVERIFY(!oldPackage.isEmpty() && !newPackage.isEmpty());

    // Any design opens the window with its palette.
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Start%1").arg(++m_made), 1, 1));
    m_window = m_program.window();
    if (english)
        UserDriving::chooseLanguage(m_window, QStringLiteral("(en)"));

    // The type with its first package, then edited.
    QStringList refused;
    UserDriving::runCabinetLibrary(m_window, [&](CabinetManageFrame *library) {
        // The hook runs for the add and for the edit; isEditCabinet tells them apart. A rename
        // leaves the package alone, and the other rows change only the package.
        library->setEditorHook([&](CabinetEditFrame *editor) {
            if (editor->isEditCabinet()) {
                if (rename) {
                    editor->nameEdit()->setText(renamed);
                } else {
                    // The chooser stands in for the file dialog, so it must be set before the
                    // browse button is clicked.
                    editor->setFileChooser([newPackage](QWidget *) { return newPackage; });
                    QTest::mouseClick(editor->browseButton(), Qt::LeftButton);
                }
            } else {
                editor->makerEdit()->setText(Maker);
                editor->nameEdit()->setText(first);
                editor->setFileChooser([oldPackage](QWidget *) { return oldPackage; });
                QTest::mouseClick(editor->browseButton(), Qt::LeftButton);
            }
            // OK is left to whenModal instead of being clicked here, so that the click comes once
            // the editor is the modal window.
            UserDriving::whenModal<CabinetEditFrame>(editor, [](CabinetEditFrame *open) { QTest::mouseClick(open->okButton(), Qt::LeftButton); });
        });
        // Collects the text of every box shown during the add and the edit. Neither should show
        // one, so the list must be empty afterwards.
        CustomMegBox::setAnswerHook([&refused](const QString &, const QString &text) {
            refused << text;
            return 1;
        });
        QTest::mouseClick(library->addButton(), Qt::LeftButton);
        // The new type is the one row ticked.
        TreeViewEx *tree = library->tree();
        // Every child row is set, not just the matching one, so that a tick elsewhere cannot bring
        // another type into the edit.
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j) {
                QTreeWidgetItem *row = tree->topLevelItem(i)->child(j);
                const CabinetData *record = CabinetDialogs::recordOf(tree, row);
                // A row may have no record. The name compared is the first one in the rename rows
                // too, since the renaming happens only in the edit that follows.
                const bool added = record && record->getFactory() == Maker && record->getCabinet() == first;
                row->setCheckState(0, added ? Qt::Checked : Qt::Unchecked);
            }
        }
        QTest::mouseClick(library->editButton(), Qt::LeftButton);
        CustomMegBox::setAnswerHook(nullptr);
    });
    QCOMPARE(refused, QStringList());
    const CabinetData *type = nullptr;
    // The record is looked up under the name the type has after the edit. The pointer is used
    // again after the send, so the last check reads the path the library holds then.
    for (const CabinetData *entry : ManageCabinets::getInstance()->getCabinets())
        if (entry->getFactory() == Maker && entry->getCabinet() == (rename ? renamed : first))
            type = entry;
    QVERIFY(type);
    QVERIFY(QFileInfo(type->getFilePath()).isFile());

    m_program.closeWindowInChinese();
    // Closing the window goes back to Chinese, so the English rows set the language on the start
    // page again before the button is looked up by its English label.
    if (english)
        m_program.page()->changedCurrentLang(SYS_LANG_EN);
    QVERIFY(newDesign(rename ? renamed : first, english ? QStringLiteral("New online design")
                                                        : QStringLiteral("新建在线设计")));

    QString failure;
    const QByteArray stored = sendAndUpdate(&failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // A renamed type keeps its first package, so the card must hold the old bytes; otherwise it
    // must hold the new ones. In the first row of a full run that is a block starting with 0x60,
    // not 0x10.
    QCOMPARE(stored, rename ? before : after);
    // The library shows the package that went to the card.
    QCOMPARE(QFileInfo(type->getFilePath()).fileName(),
             QStringLiteral("%1_%2_128x128.rcfgx").arg(Maker, rename ? renamed : first));
}

// Maker Q with type A_B and maker Q_A with type B: both packages have the
// standard name Q_A_B_128x128.rcfgx, the second one's is kept under a spare
// name. Each type's cabinets get their own type's package.
void TestCabinetPackageE2E::typesOfOnePackageNameSendTheirOwn()
{
    // One number ends both type names, which keeps the clash: with 11, maker Q with A_B11 and
    // maker Q_A with B11 both give Q_A_B11.
    const QString n = QString::number(m_made + 1);
    struct Type
    {
        QString maker;
        QString name;
        // The bytes the card must hold for this type; `package` is the path of the file made from
        // them.
        QByteArray data;
        QString package;
    };
    QList<Type> types = {{Maker, QStringLiteral("A_B") + n, pattern(char(0x21 + m_made)), QString()},
                         {Maker + QStringLiteral("_A"), QStringLiteral("B") + n, pattern(char(0x71 + m_made)),
                          QString()}};
    for (int i = 0; i < types.size(); ++i) {
        types[i].package = makePackage(QStringLiteral("same%1_%2").arg(n).arg(i), types.at(i).data);
        QVERIFY(!types.at(i).package.isEmpty());
    }

    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Start%1").arg(++m_made), 1, 1));
    m_window = m_program.window();
    QStringList said;
    UserDriving::runCabinetLibrary(m_window, [&](CabinetManageFrame *library) {
        CustomMegBox::setAnswerHook([&said](const QString &, const QString &text) {
            said << text;
            return 1;
        });
        for (const Type &type : qAsConst(types)) {
            // Set anew before each add, so the editor is filled with the maker, name and package
            // of the type whose turn it is.
            library->setEditorHook([&type](CabinetEditFrame *editor) {
                editor->makerEdit()->setText(type.maker);
                editor->nameEdit()->setText(type.name);
                const QString package = type.package;
                editor->setFileChooser([package](QWidget *) { return package; });
                QTest::mouseClick(editor->browseButton(), Qt::LeftButton);
                UserDriving::whenModal<CabinetEditFrame>(
                    editor, [](CabinetEditFrame *open) { QTest::mouseClick(open->okButton(), Qt::LeftButton); });
            });
            QTest::mouseClick(library->addButton(), Qt::LeftButton);
        }
        CustomMegBox::setAnswerHook(nullptr);
    });
    QCOMPARE(said, QStringList());

    // Both types are in the library before the first design is made. Had the second package
    // replaced the first one's file, the first pass would already find the wrong bytes on the
    // card.
    for (const Type &type : qAsConst(types)) {
        // newDesign starts from the start page, so the window of the library or of the previous
        // design is closed first.
        m_program.closeWindowInChinese();
        QVERIFY2(newDesign(type.name, QStringLiteral("新建在线设计"), type.maker), qPrintable(type.maker));
        QString failure;
        const QByteArray stored = sendAndUpdate(&failure);
        QVERIFY2(failure.isEmpty(), qPrintable(type.maker + QStringLiteral(": ") + failure));
        // The blocks differ in every byte, so a mix-up cannot pass, and the message names the
        // maker whose type got the wrong one.
        QVERIFY2(stored == type.data, qPrintable(type.maker + QStringLiteral(": another package on the card")));
    }
}

QTEST_MAIN(TestCabinetPackageE2E)
#include "test_cabinetpackage_e2e.moc"
