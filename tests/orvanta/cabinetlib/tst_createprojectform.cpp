/*
 * Drives the project creation form through its widgets, without a user, and compares both what it
 * shows and the record it hands on. Small capability files written at the start supply the device
 * models, and they serve all the test functions. The usual path is to set the folder and the
 * online state, fill or choose cabinets, click accept, then read getcreateParam(). Where a message
 * box or a modal library dialog will open, its answer is prepared before the click, because the
 * click returns only after the box or dialog has closed.
 */
#include "cabinettestsupport.h"

#include "../mainwindow/messageboxanswer.h"

#include "cabinetlib/cabinetdialogsupport.h"
#include "cabinetlib/cabinetmanageframe.h"
#include "cabinetlib/cabinetselectionframe.h"
#include "cabinetlib/createprojectform.h"

#include "shell/treeviewex.h"

#include "devicecapabilitycollection.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "projectrecords.h"

#include <QComboBox>
#include <QIcon>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QToolButton>
#include <QtTest>

using namespace CabinetTest;
using Action = MessageBoxAnswer::Action;

namespace {

// outputs -1: the description names no output port count.
QByteArray capability(int id, const QString &name, int loadWidth, int maxWidth, int outputs = 16)
{
    // A negative count drops the whole element, so the file differs from one that names a count of
    // zero.
    const QString ports = outputs < 0 ? QString() : QStringLiteral("<NetPortCount>%1</NetPortCount>").arg(outputs);
    // The arguments follow the marker numbers, not their place in the text: each arg() call fills
    // the lowest number left, so name goes to %2 although that stands before %1. The ports element
    // comes last as %5 and already has its own number filled in.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceCapability><Name>%2</Name>"
                          "<ModelID>%1</ModelID><sendProperty>%5<Width>%3</Width>"
                          "<Height>1080</Height></sendProperty><ResolutionParam><minWidthResolution>1000</minWidthResolution>"
                          "<minHeightResolution>600</minHeightResolution><maxWidthResolution>%4</maxWidthResolution>"
                          "<maxHeightResolution>3840</maxHeightResolution></ResolutionParam></DeviceCapability>\n")
        .arg(id)
        .arg(name)
        .arg(loadWidth)
        .arg(maxWidth)
        .arg(ports)
        .toUtf8();
}

// One capability folder for the whole run (the collection loads once).
QString s_devices;

// Serves any combo box: besides the models it also reads the maker and type lists of the smart
// mode.
QStringList modelNames(QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// Z1 of maker "Z" and D2 of "Default", beside the library's own default type.
void addTwoTypes(ManageCabinets *library)
{
    // The second record starts as a copy of the first, so both are 10 by 10 and differ only in
    // maker and name. Z1 goes in before D2, an order that normalModeCabinets relies on when it
    // takes a record by its index.
    CabinetData a;
    a.setFactory(QStringLiteral("Z"));
    a.setCabinet(QStringLiteral("Z1"));
    a.setWidth(10);
    a.setHeight(10);
    CabinetData b(a);
    b.setFactory(QStringLiteral("Default"));
    b.setCabinet(QStringLiteral("D2"));
    library->appendCabinet({&a, &b});
}

// Leaves the form ready to accept: with an empty path the accept click would be refused, and the
// tree is filled only after the folder and mode are set. The name stays the one the form proposes.
void onlineForm(CreateProjectForm &form, const Environment &env)
{
    form.setProjectPath(env.root.path());
    form.setOnLineEnable(true);
    form.readCabinetData();
}

} // namespace

// Test functions make their Environment before their form. The expected counts rest on a library
// that holds just its default type at that point: after addTwoTypes there must be three types
// under two makers, whatever tests ran earlier.
class tst_CreateProjectForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void modelListAndLoads();
    void modesAndCaptions();
    void namesAndFolders_data();
    void namesAndFolders();
    void existingProjectFile();
    void missingDocumentsFolderIsMade_data();
    void missingDocumentsFolderIsMade();
    void wiringAndRecord();
    void smartModeTypeWithParenthesesInItsName();
    void normalModeCabinets();
    void cancelledLibraryDialogKeepsLibraryChanges();

private:
    // Lives as long as the test object, so the folder is still there when cleanupTestCase deletes
    // the collection that was loaded from it.
    QTemporaryDir m_capabilities;
};

// The files are written before the collection is created from their folder. Their names and ids
// deliberately follow another order than the list modelListAndLoads expects: a.xml holds S4356,
// which comes second there, and the id 100 comes third.
void tst_CreateProjectForm::initTestCase()
{
    s_devices = m_capabilities.filePath(QStringLiteral("Devices"));
    writeFile(s_devices + QStringLiteral("/a.xml"), capability(4356, QStringLiteral("S4356"), 1920, 3840));
    // The first of the list gives no outputs: the wizard does not start on it.
    writeFile(s_devices + QStringLiteral("/b.xml"), capability(4355, QStringLiteral("S4355"), 1800, 3840, -1));
    // The default load of 4000 lies above the maximum width of 3840, which gives the model that
    // opens with the warning colour.
    writeFile(s_devices + QStringLiteral("/c.xml"), capability(100, QStringLiteral("S100"), 4000, 3840));
    // Differs from S4356 in name and id only, yet it is expected in the list only once the qem
    // setting is on.
    writeFile(s_devices + QStringLiteral("/d.xml"), capability(4360, QStringLiteral("S4360"), 1920, 3840));
    // The load of 2000 differs from the 1920 of the model chosen at the start, so wiringAndRecord
    // can tell that the record follows the chosen model.
    writeFile(s_devices + QStringLiteral("/e.xml"), capability(30000, QStringLiteral("S30000"), 2000, 3000));
    // A failure here ends the run before the first test, as Qt Test runs no test function after a
    // failed initTestCase.
    QVERIFY(DeviceCapabilityCollection::createInstance(s_devices));
}

void tst_CreateProjectForm::cleanupTestCase()
{
    DeviceCapabilityCollection::deleteInstance();
}

// Checks the order and the filter of the model list, then how the load box takes its value, limits
// and colour from the chosen model.
void tst_CreateProjectForm::modelListAndLoads()
{
    Environment env;
    {
        // The exact comparison also proves that S4360 is absent while qem is not set.
        CreateProjectForm form;
        QCOMPARE(modelNames(form.modelBox()),
                 (QStringList{QStringLiteral("S4355"), QStringLiteral("S4356"), QStringLiteral("S100"), QStringLiteral("S30000")}));
        // Chosen: the first that can be wired.
        QCOMPARE(form.modelBox()->currentText(), QStringLiteral("S4356"));
        // Both numbers come from the capability file of S4356: 1920 is its sent width, 1000 its
        // smallest width.
        QCOMPARE(form.loadWidthBox()->value(), 1920);
        QCOMPARE(form.loadWidthBox()->minimum(), 1000);
        // The colour state is read from the object name, so no pixels need comparing.
        QCOMPARE(form.loadWidthBox()->objectName(), QStringLiteral("NormalColorSpinBox"));

        // A default load above the warning threshold opens red; the threshold itself is normal.
        form.modelBox()->setCurrentText(QStringLiteral("S100"));
        QCOMPARE(form.loadWidthBox()->value(), 4000);
        QCOMPARE(form.loadWidthBox()->objectName(), QStringLiteral("AbnormalColorSpinBox"));
        QCOMPARE(form.loadWidthBox()->toolTip(), QStringLiteral("超出最优带载"));
        form.loadWidthBox()->setValue(3840);
        QCOMPARE(form.loadWidthBox()->objectName(), QStringLiteral("NormalColorSpinBox"));
        form.loadWidthBox()->setValue(9000);
        // Values outside the range are clamped, not refused: 9000 becomes 7680, twice the 3840 at
        // which the colour is still normal, and 10 becomes the minimum of 1000.
        QCOMPARE(form.loadWidthBox()->value(), 7680);
        form.loadWidthBox()->setValue(10);
        QCOMPARE(form.loadWidthBox()->value(), 1000);
    }
    // Set before the second form is built; the first one is already gone, so the new list cannot
    // be left over from it.
    env.setQem(QStringLiteral("true"));
    CreateProjectForm withQem;
    QVERIFY(modelNames(withQem.modelBox()).contains(QStringLiteral("S4360")));
}

void tst_CreateProjectForm::modesAndCaptions()
{
    Environment env;
    CreateProjectForm form;
    form.setOnLineEnable(false);
    QVERIFY(form.isSmartMode());
    // isHidden() reads the widget's own hide state, so these checks work on a form that is not
    // shown; isVisible() would be false for its children either way.
    QVERIFY(!form.deviceSection()->isHidden());
    QVERIFY(form.cabinetTree()->isHidden());
    QCOMPARE(form.captionTexts(), (QStringList{"1.项目名称", "2.设备选择", "3.箱体选择", "4.屏体大小", "5.设备最大带载", "6.连线方式"}));
    // The button names the mode a click leads to, not the current one: in smart mode it offers the
    // normal mode, and the other way round.
    QCOMPARE(form.modeButton()->text(), QStringLiteral("普通模式"));

    form.setOnLineEnable(true);
    QVERIFY(!form.isSmartMode());
    QVERIFY(!form.cabinetTree()->isHidden());
    QVERIFY(form.smartPanel()->isHidden());
    QCOMPARE(form.captionTexts(), (QStringList{"1.项目名称", "2.箱体选择"}));
    QCOMPARE(form.modeButton()->text(), QStringLiteral("智能模式"));
    QTest::mouseClick(form.modeButton(), Qt::LeftButton);
    QVERIFY(form.isSmartMode());
    // Smart mode reached while online still leaves out the device choice. The captions are
    // numbered without a gap, so the screen size moves from 4 to 3.
    QVERIFY(form.deviceSection()->isHidden());
    QCOMPARE(form.captionTexts(), (QStringList{"1.项目名称", "2.箱体选择", "3.屏体大小", "4.设备最大带载", "5.连线方式"}));

    // The folder button beside the path shows its picture.
    auto *browse = form.findChild<QPushButton *>(QStringLiteral("ViewPushBtnInDialog"));
    // Returns from the test when the button is not found, so the next line never uses a null
    // pointer.
    QVERIFY(browse);
    QVERIFY(!browse->icon().pixmap(browse->iconSize()).isNull());

    // The name field takes 25 characters.
    form.nameEdit()->clear();
    QTest::keyClicks(form.nameEdit(), QString(26, QLatin1Char('a')));
    QCOMPARE(form.nameEdit()->text().size(), 25);
}

// An empty message means the form must accept. The file is relative to the root of the
// environment, and an empty one means that the record must hold no project file.
void tst_CreateProjectForm::namesAndFolders_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("file");
    QTest::newRow("spaces around") << "  plant_1 " << "dir" << "" << "dir/plant_1.srcx";
    QTest::newRow("chinese, letters, digits") << "工程A_2" << "dir" << "" << "dir/工程A_2.srcx";
    QTest::newRow("space inside") << "a b" << "dir" << "名称只能为数字、字母、下划线、汉字!" << "";
    QTest::newRow("hyphen") << "a-b" << "dir" << "名称只能为数字、字母、下划线、汉字!" << "";
    QTest::newRow("dot") << "a.b" << "dir" << "名称只能为数字、字母、下划线、汉字!" << "";
    // Spaces are trimmed before the check: the name counts as empty and does not get the message
    // about forbidden characters, as "a b" does.
    QTest::newRow("empty") << "   " << "dir" << "名称不能为空!" << "";
    // Both inputs are wrong, and a single message is expected: the name is checked before the
    // folder.
    QTest::newRow("bad name before empty folder") << "../x" << "" << "名称只能为数字、字母、下划线、汉字!" << "";
    QTest::newRow("empty folder") << "p" << "" << "路径不能为空!" << "";
    QTest::newRow("missing folder") << "p" << "missing" << "路径不存在!" << "";
    // The path is compared as text, so the doubled slash is part of the expected result.
    QTest::newRow("folder with slash") << "p" << "dir/" << "" << "dir//p.srcx";
}

void tst_CreateProjectForm::namesAndFolders()
{
    QFETCH(QString, name);
    QFETCH(QString, folder);
    QFETCH(QString, message);
    QFETCH(QString, file);
    Environment env;
    // Only "dir" is made, which leaves "missing" as a path without a folder.
    QDir().mkpath(env.path(QStringLiteral("dir")));
    // The empty folder bypasses env.path(), so that the form really gets an empty path.
    const QString folderPath = folder.isEmpty() ? QString() : env.path(folder);
    CreateProjectForm form;
    form.setOnLineEnable(true);
    form.setProjectPath(folderPath);
    form.nameEdit()->setText(name);
    MessageBoxAnswer answer;
    if (!message.isEmpty())
        answer.answerNext(Action::Ok);
    QTest::mouseClick(form.acceptButton(), Qt::LeftButton);
    QCOMPARE(answer.texts, message.isEmpty() ? QStringList() : QStringList{message});
    // A refusal carries the warning icon.
    QCOMPARE(answer.icons, message.isEmpty() ? QStringList() : QStringList{QStringLiteral("warning")});
    QCOMPARE(form.result() == QDialog::Accepted, message.isEmpty());
    QCOMPARE(form.getcreateParam().projectFile, file.isEmpty() ? QString() : env.root.path() + QLatin1Char('/') + file);
}

// Refusing the replacement must leave the dialog open for another name, and agreeing must hand on
// the same path without touching the file.
void tst_CreateProjectForm::existingProjectFile()
{
    Environment env;
    const QString existing = env.path(QStringLiteral("old.srcx"));
    writeFile(existing, "keep");
    CreateProjectForm form;
    form.setOnLineEnable(true);
    form.setProjectPath(env.root.path());
    form.nameEdit()->setText(QStringLiteral("old"));
    MessageBoxAnswer answer;
    answer.answerNext(Action::Escape);
    QTest::mouseClick(form.acceptButton(), Qt::LeftButton);
    QCOMPARE(answer.texts, QStringList{QStringLiteral("工程文件 ") + existing + QStringLiteral(" 已存在，是否替换？")});
    QCOMPARE(answer.icons, QStringList{QStringLiteral("question")});
    QCOMPARE(form.result(), 0);
    // The whole name is selected after the refusal, so that typing replaces it.
    QCOMPARE(form.nameEdit()->selectedText(), QStringLiteral("old"));
    QVERIFY(form.getcreateParam().projectFile.isEmpty());
    answer.answerNext(Action::Ok);
    QTest::mouseClick(form.acceptButton(), Qt::LeftButton);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(form.getcreateParam().projectFile, existing);
    // The old content survives acceptance: agreeing to replace only lets the path into the record,
    // and the form itself writes nothing to the file.
    QCOMPARE(readFile(existing), QByteArray("keep"));
}

// The proposed documents folder of a new account does not exist yet: it is
// made; any other missing folder is still refused.
void tst_CreateProjectForm::missingDocumentsFolderIsMade_data()
{
    QTest::addColumn<bool>("documents");
    QTest::newRow("the documents folder") << true;
    QTest::newRow("another folder") << false;
}

void tst_CreateProjectForm::missingDocumentsFolderIsMade()
{
    QFETCH(bool, documents);
    Environment env;
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    // Both variables are needed on Unix: Qt looks for a user-dirs.dirs file in the configuration
    // folder and otherwise uses Documents under the home folder. With only HOME moved, the
    // account's own settings could still decide the result.
    qputenv("HOME", QFile::encodeName(env.path(QStringLiteral("home"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(env.path(QStringLiteral("config"))));
    // A failed QCOMPARE returns from the function at once, so the guard is what keeps the changed
    // variables from reaching later tests.
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", home);
        qputenv("XDG_CONFIG_HOME", config);
    });
    const QString proposed = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Confirms the redirection took effect before anything is created, so the test cannot make
    // folders in the real home.
    QCOMPARE(proposed, env.path(QStringLiteral("home/Documents")));
    // Both folders lie under the same missing home folder, so only being the documents folder can
    // explain a different outcome.
    const QString folder = documents ? proposed : env.path(QStringLiteral("home/Other"));
    CreateProjectForm form;
    form.setOnLineEnable(true);
    form.setProjectPath(folder);
    MessageBoxAnswer answer;
    if (!documents)
        answer.answerNext(Action::Ok);
    QTest::mouseClick(form.acceptButton(), Qt::LeftButton);
    QCOMPARE(answer.texts, documents ? QStringList() : QStringList{QStringLiteral("路径不存在!")});
    QCOMPARE(form.result() == QDialog::Accepted, documents);
    QCOMPARE(QFileInfo(folder).isDir(), documents);
    // No name was entered, so the file takes the one the form proposes.
    if (documents)
        QCOMPARE(form.getcreateParam().projectFile, folder + QStringLiteral("/工程.srcx"));
}

void tst_CreateProjectForm::wiringAndRecord()
{
    Environment env;
    CreateProjectForm form;
    form.setProjectPath(env.root.path());
    form.setOnLineEnable(false);
    form.setAutoLine(true);
    form.updateCoopComboxData();
    // The connect type is the index of the checked button; switching auto wiring on starts at
    // index 0.
    QCOMPARE(form.getCurConnectType(), 0);
    form.lineButtons().at(5)->click();
    QCOMPARE(form.getCurConnectType(), 5);
    form.lineButtons().at(5)->click(); // the checked one stays checked
    QCOMPARE(form.getCurConnectType(), 5);
    form.modelBox()->setCurrentText(QStringLiteral("S30000"));
    form.sizeFrame()->columnBox()->setValue(12);
    QTest::mouseClick(form.acceptButton(), Qt::LeftButton);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    ScreenCreateParam param = form.getcreateParam();
    QCOMPARE(param.lineConnectType, 5);
    QVERIFY(param.connectEnabled);
    QVERIFY(!param.useOnlineDevices);
    QVERIFY(!param.cabinetFromLibrary);
    QCOMPARE(param.deviceModelId, quint16(30000));
    QCOMPARE(param.maxLoadWidth, 2000);
    QCOMPARE(param.columns, quint16(12));
    QCOMPARE(param.cabinets.size(), 1);
    // Nothing was added to the library here, so the one cabinet is the default type of 128 by 128.
    QCOMPARE(param.cabinets.first()->getFactory(), QStringLiteral("Default"));
    QCOMPARE(param.cabinetTypeText, QStringLiteral("Default(128,128)"));
    QVERIFY(form.getAutoLineState());

    // Auto wiring off: no pattern; on again: always the first one.
    form.autoLineBox()->setChecked(false);
    QCOMPARE(form.getCurConnectType(), -1);
    for (QToolButton *button : form.lineButtons())
        QVERIFY(!button->isEnabled());
    form.setOnLineEnable(true);
    form.setResult(0);
    QTest::mouseClick(form.acceptButton(), Qt::LeftButton);
    // param is a copy from the first accept, so it must be fetched again to see the second one.
    param = form.getcreateParam();
    QCOMPARE(param.lineConnectType, -1);
    QVERIFY(!param.connectEnabled);
    QVERIFY(param.useOnlineDevices);
    QCOMPARE(param.deviceModelId, quint16(30000)); // from the hidden list
    form.autoLineBox()->setChecked(true);
    QCOMPARE(form.getCurConnectType(), 0);
}

// A type whose name holds parentheses, chosen in smart mode, is the one the
// record hands on.
void tst_CreateProjectForm::smartModeTypeWithParenthesesInItsName()
{
    Environment env;
    // This type is the trap: cutting the text "P(2.5)(96,64)" at its first parenthesis gives "P",
    // which exists too but measures 32 by 32. The name and size checks at the end tell the two
    // apart.
    CabinetData a;
    a.setFactory(QStringLiteral("Z"));
    a.setCabinet(QStringLiteral("P"));
    a.setWidth(32);
    a.setHeight(32);
    CabinetData b(a);
    b.setCabinet(QStringLiteral("P(2.5)"));
    b.setWidth(96);
    b.setHeight(64);
    ManageCabinets::getInstance()->appendCabinet({&a, &b});
    CreateProjectForm form;
    form.setProjectPath(env.root.path());
    form.setOnLineEnable(false);
    form.updateCoopComboxData();
    form.selectionFrame()->manufacturerBox()->setCurrentText(QStringLiteral("Z"));
    form.selectionFrame()->typeBox()->setCurrentText(QStringLiteral("P(2.5)(96,64)"));
    // setCurrentText() on a list that cannot be edited ignores unknown text, so this confirms that
    // the choice was really made.
    QCOMPARE(form.selectionFrame()->getCurrentType(), QStringLiteral("P(2.5)(96,64)"));
    QTest::mouseClick(form.acceptButton(), Qt::LeftButton);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    const ScreenCreateParam param = form.getcreateParam();
    QCOMPARE(param.cabinets.size(), 1);
    QCOMPARE(param.cabinets.first()->getCabinet(), QStringLiteral("P(2.5)"));
    QCOMPARE(QSize(param.cabinets.first()->getWidth(), param.cabinets.first()->getHeight()), QSize(96, 64));
}

void tst_CreateProjectForm::normalModeCabinets()
{
    Environment env;
    ManageCabinets *library = ManageCabinets::getInstance();
    addTwoTypes(library);
    CreateProjectForm form;
    onlineForm(form, env);
    TreeViewEx *tree = form.cabinetTree();
    // The default type and D2 share the maker "Default", and Z1 stands under "Z": three types, two
    // top rows.
    QCOMPARE(tree->topLevelItemCount(), 2); // two types of "Default" under one maker
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Default"));
    QCOMPARE(tree->topLevelItem(0)->childCount(), 2);
    // With no row ticked the record must carry no cabinets, not fall back to a default.
    QTest::mouseClick(form.acceptButton(), Qt::LeftButton);
    QVERIFY(form.getcreateParam().cabinets.isEmpty());

    // Ticked in the opposite order to the rows, so the result shows that the record follows the
    // tree and not the order of the clicks.
    tree->topLevelItem(1)->child(0)->setCheckState(0, Qt::Checked);
    tree->topLevelItem(0)->child(1)->setCheckState(0, Qt::Checked);
    form.setResult(0);
    QTest::mouseClick(form.acceptButton(), Qt::LeftButton);
    const QList<CabinetData *> chosen = form.getcreateParam().cabinets;
    QCOMPARE(chosen.size(), 2);
    QCOMPARE(chosen.at(0)->getCabinet(), QStringLiteral("D2")); // first maker first
    QCOMPARE(chosen.at(1)->getCabinet(), QStringLiteral("Z1"));

    // A type chosen in the library dialog shows checked after a refill.
    form.slot_selectCabinets({library->getCabinets().at(1)});
    form.readCabinetData();
    // Index 1 in the library is Z1, appended right after the default type, while in the tree it is
    // the first child of the second maker.
    QCOMPARE(tree->topLevelItem(1)->child(0)->checkState(0), Qt::Checked);
    QCOMPARE(tree->topLevelItem(0)->child(0)->checkState(0), Qt::Unchecked);
}

// The library dialog writes every deletion to the library at once; its Cancel
// only refuses the selection. The wizard then no longer offers the deleted
// type, in the tree or in the smart mode's list, and keeps the ticks the
// user made on the types still there.
void tst_CreateProjectForm::cancelledLibraryDialogKeepsLibraryChanges()
{
    Environment env;
    ManageCabinets *library = ManageCabinets::getInstance();
    addTwoTypes(library);
    CreateProjectForm form;
    onlineForm(form, env);
    TreeViewEx *tree = form.cabinetTree();
    QCOMPARE(tree->topLevelItem(0)->childCount(), 2);
    tree->topLevelItem(1)->child(0)->setCheckState(0, Qt::Checked); // Z1

    MessageBoxAnswer question;
    bool deleted = false;
    QTimer driver;
    driver.setInterval(5);
    // The click on the manage button does not return while the library dialog is open, so the
    // dialog is worked from a timer that runs in its event loop. Ticks that find no such dialog in
    // front do nothing.
    connect(&driver, &QTimer::timeout, &form, [&] {
        auto *manager = qobject_cast<CabinetManageFrame *>(QApplication::activeModalWidget());
        if (!manager || deleted)
            return;
        // Keeps the steps from running twice, and shows afterwards that the dialog did open.
        deleted = true;
        TreeViewEx *own = manager->tree();
        for (int i = 0; i < own->topLevelItemCount(); ++i) {
            for (int j = 0; j < own->topLevelItem(i)->childCount(); ++j) {
                QTreeWidgetItem *row = own->topLevelItem(i)->child(j);
                const CabinetData *record = CabinetDialogs::recordOf(own, row);
                // Unticks every other row too, so the deletion can take D2 alone whatever was
                // ticked when the dialog opened. A row without a record is left unticked.
                row->setCheckState(0, record && record->getCabinet() == QStringLiteral("D2") ? Qt::Checked
                                                                                           : Qt::Unchecked);
            }
        }
        // Queued first, because the delete click waits for its question to be answered.
        question.answerNext(Action::Ok);
        QTest::mouseClick(manager->deleteButton(), Qt::LeftButton);
        QTest::mouseClick(manager->cancelButton(), Qt::LeftButton);
    });
    driver.start();
    QTest::mouseClick(form.cabinetManageButton(), Qt::LeftButton);
    driver.stop();
    QVERIFY(deleted);
    // Three types were there, the default, Z1 and D2; Cancel must not bring the deleted one back.
    QCOMPARE(library->getCabinets().size(), 2); // the deletion went to the library

    QStringList shown;
    for (const CabinetData *record : CabinetDialogs::allRecords(tree))
        shown << record->getCabinet();
    QVERIFY2(!shown.contains(QStringLiteral("D2")), qPrintable(shown.join(QLatin1Char(','))));
    QCOMPARE(shown.size(), 2);
    QStringList offered;
    QComboBox *types = form.selectionFrame()->typeBox();
    // The type box is read once for each maker. The maker names are collected into a list first,
    // so changing the selection does not disturb the loop.
    for (const QString &maker : modelNames(form.selectionFrame()->manufacturerBox())) {
        form.selectionFrame()->manufacturerBox()->setCurrentText(maker);
        offered << modelNames(types);
    }
    // filter() matches part of a text, which is needed here because the entries carry the size
    // after the name, as in "D2(10,10)".
    QVERIFY2(offered.filter(QStringLiteral("D2")).isEmpty(), qPrintable(offered.join(QLatin1Char(','))));

    QTest::mouseClick(form.acceptButton(), Qt::LeftButton);
    const QList<CabinetData *> chosen = form.getcreateParam().cabinets;
    QCOMPARE(chosen.size(), 1); // the tick on Z1 stays
    QCOMPARE(chosen.first()->getCabinet(), QStringLiteral("Z1"));
}

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(tst_CreateProjectForm)
#include "tst_createprojectform.moc"
