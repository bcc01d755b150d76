// A new offline project as a user makes one, through the real start page and
// the program's assembled window over a fake device link: the wizard, the
// colour page, the project page's save and the window's open.
#include "userdriving.h"

#include "panels/cabinetpropertyframe.h"
#include "mainwindow/programassembly.h"

#include "cabinetlib/cabinetselectionframe.h"
#include "cabinetlib/createprojectform.h"
#include "colour/coloradjustframe.h"
#include "colour/colourtab.h"
#include "editor/cabinetcontrol.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/tabs/edittoolwidget.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "mainwindow/tabs/widgetboard.h"
#include "mainwindow/tabs/widgetcontrollboard.h"
#include "startup/appguider.h"

#include "assembledprogram.h"
#include "messageboxanswer.h"

#include "devicecapabilitycollection.h"
#include "custommessagebox.h"
#include "drawer.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "kvtabwidget.h"
#include "orvantadefines.h"
#include "programfolder.h"
#include "projectrecords.h"
#include "serializer.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "tablewidgetex.h"
#include "toolbuttons.h"

#include <JlCompress.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGraphicsView>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using UserDriving::buttonWithText;

namespace {

// Runs `act` on the dialog of type T once it runs modally. It polls without
// waiting, so that a question box shown first can be answered meanwhile.
template<typename T>
void whenModal(QObject *context, const std::function<void(T *)> &act)
{
    auto *timer = new QTimer(context);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        T *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        act(dialog);
    });
    timer->start();
}


// Answers the next file dialog with `file`, as a user picks it; the
// dialog's title goes to *title.
void chooseFileNext(QObject *context, const QString &file, QString *title)
{
    whenModal<QFileDialog>(context, [file, title](QFileDialog *dialog) {
        *title = dialog->windowTitle();
        dialog->selectFile(file);
        static_cast<QDialog *>(dialog)->accept();
    });
}

// A number typed into a spin box and confirmed with Enter.
void typeInto(QAbstractSpinBox *box, const QString &text)
{
    box->setFocus();
    QLineEdit *edit = box->findChild<QLineEdit *>();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(box, Qt::Key_Enter);
}

// The colour entries of an archive as stored: screen name -> (global
// brightness, gamma).
QMap<QString, QPair<int, int>> archivedColours(const QString &archive)
{
    QMap<QString, QPair<int, int>> result;
    QTemporaryDir unpacked;
    const QString file = JlCompress::extractFile(archive, QStringLiteral("colorcfg.xml"),
                                                 unpacked.filePath(QStringLiteral("colorcfg.xml")));
    ScreenColorParamConfig loaded;
    Serializer::ObjectFactory factory;
    factory.insert(QStringLiteral("ScreenColorParamConfig"), &createScreenColorParamConfig);
    factory.insert(QStringLiteral("ColorParamConfig"), &createColorParamConfig);
    SerializeToXML reader;
    if (file.isEmpty() || !reader.loadXml(&loaded, file, factory))
        return result;
    for (const ColorParamConfig *entry : loaded.findChildren<ColorParamConfig *>())
        result.insert(entry->getScreenName(), qMakePair(entry->getGlobalBrightness(), entry->getGamma()));
    return result;
}

// What the wizard is given, as a user fills it in.
struct WizardInput
{
    bool quick = true;
    bool typed = true;
    int columns = 1;
    int rows = 1;
};

} // namespace

class TestOfflineProject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void firstProjectInTheProposedDocumentsFolder();
    void nextProject_data();
    void nextProject();
    void colourValuesGoWithTheProject();
    void selectionAfterAnOpenIsNoEdit();
    void closeAfterSave_data();
    void closeAfterSave();
    void wizardProjectAsksBeforeClosing();
    void reopenedProjectShowsItsCabinets();
    void titleNamesTheFileTheNextSaveWrites();
    void minimisingTakesTheAlignmentDialogAlong();
    void emptyArchiveIsAMissingProject();
    // Last: the seeds' folder becomes the folder of the last project.
    void ownSaveOpensAgain();
    void fuzzSeedsOpenAsAUsersOpen_data();
    void fuzzSeedsOpenAsAUsersOpen();

private:
    // The offline wizard from the start page's button (or the window's new
    // command), filled in and accepted; false when it did not show. A save
    // question about the project before is answered "不保存" and its text
    // goes to *asked.
    bool newProject(const QString &name, const WizardInput &input, QStringList *asked = nullptr);
    ScreenEditorArea *editor() const { return dynamic_cast<ScreenEditorArea *>(m_program.window()->editorArea()); }
    int cabinetsOnScreen(int tab) const;

    QTemporaryDir m_home;
    QString m_documents;
    AssembledProgram m_program;
};

void TestOfflineProject::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Nothing of the run reaches the user's own folders; the new account has
    // no documents folder yet.
    ProgramStart::useHome(m_home);
    m_documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QCOMPARE(m_documents, m_home.filePath(QStringLiteral("Documents")));
    QVERIFY(!QFileInfo::exists(m_documents));
    QVERIFY(ProgramStart::configureLanguage(SYS_LANG_ZH_CN));
    // The program folder with one sending-card model.
    QVERIFY(AssembledProgram::useProgramWithOneModel(m_home.filePath(QStringLiteral("program"))));

    QVERIFY(m_program.start());
    m_program.page()->show();
    QVERIFY(m_program.window());
}

void TestOfflineProject::cleanupTestCase()
{
    m_program.stop();
}

int TestOfflineProject::cabinetsOnScreen(int tab) const
{
    ScreenScene *scene = editor()->viewAt(tab)->scene();
    int n = 0;
    for (CabinetControl *cabinet : scene->cabinets())
        n += cabinet->scene() == scene;
    return n;
}

bool TestOfflineProject::newProject(const QString &name, const WizardInput &input, QStringList *asked)
{
    AnswerEveryBox answers;
    const auto report = qScopeGuard([&] {
        if (asked)
            *asked = answers.texts;
    });
    bool shown = false;
    whenModal<CreateProjectForm>(this, [&](CreateProjectForm *form) {
        shown = true;
        QVERIFY(form->isSmartMode());
        if (!input.quick)
            QTest::mouseClick(form->modeButton(), Qt::LeftButton);
        form->nameEdit()->setText(name);
        form->modelBox()->setCurrentText(QStringLiteral("M4355"));
        form->autoLineBox()->setChecked(false);
        form->sizeFrame()->columnBox()->setValue(input.columns);
        form->sizeFrame()->rowBox()->setValue(input.rows);
        if (!input.typed)
            form->selectionFrame()->typeBox()->setCurrentIndex(-1);
        QTest::mouseClick(form->acceptButton(), Qt::LeftButton);
        if (form->isVisible())
            form->reject();
    });
    if (m_program.page()->isVisible()) {
        ToolButtonCombine *offline = buttonWithText(m_program.page(), QStringLiteral("新建离线设计"));
        if (!offline)
            return false;
        QTest::mouseClick(offline, Qt::LeftButton);
    } else {
        m_program.window()->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
        QTest::mouseClick(m_program.window()->toolTabs()->projectPage()->newButton(), Qt::LeftButton);
    }
    return shown;
}

// The start page proposes the documents folder, which a new account does not
// have yet: the wizard makes it and the project starts there.
void TestOfflineProject::firstProjectInTheProposedDocumentsFolder()
{
    WizardInput input;
    input.columns = 2;
    input.rows = 1;
    QVERIFY(newProject(QStringLiteral("First"), input));
    QTRY_VERIFY(m_program.window()->isVisible());
    QVERIFY(QFileInfo(m_documents).isDir());
    QCOMPARE(m_program.window()->getProjectPath(), m_documents);
    QCOMPARE(m_program.window()->getProjectName(), QStringLiteral("First"));
    QCOMPARE(editor()->screenCount(), 1);
    QCOMPARE(cabinetsOnScreen(0), 2);
    // No card to light offline: the cabinet panel has no beacon row.
    auto *panel = m_program.window()->findChild<CabinetPropertyFrame *>();
    QVERIFY(panel && panel->beaconButton()->isHidden() && panel->beaconLabel()->isHidden());
}

// A next project from the window's new command: the last project's screens
// and cards are gone whatever the wizard hands over; the first tab is
// "屏幕 1" and one card of the chosen model is planned; only the quick mode
// builds a block.
void TestOfflineProject::nextProject_data()
{
    QTest::addColumn<bool>("quick");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<int>("cabinets");
    QTest::newRow("library mode") << false << true << 0;
    QTest::newRow("quick mode") << true << true << 6;
    QTest::newRow("quick mode without a type") << true << false << 0;
}

void TestOfflineProject::nextProject()
{
    QFETCH(bool, quick);
    QFETCH(bool, typed);
    QFETCH(int, cabinets);
    QVERIFY(m_program.window()->isVisible());
    // The last project: two screens, the first with a 5 x 5 block.
    WizardInput last;
    last.columns = 5;
    last.rows = 5;
    QVERIFY(newProject(QStringLiteral("Last"), last));
    QTest::mouseClick(m_program.window()->screenTabWidget()->addButton(), Qt::LeftButton);
    QCOMPARE(editor()->screenCount(), 2);
    QCOMPARE(cabinetsOnScreen(0), 25);

    WizardInput next;
    next.quick = quick;
    next.typed = typed;
    next.columns = 3;
    next.rows = 2;
    {
        // The unsaved project: the new command asks about it first.
        QStringList asked;
        QVERIFY(newProject(QStringLiteral("Next"), next, &asked));
        QCOMPARE(asked, QStringList{QStringLiteral("是否保存当前项目?")});
    }
    QCOMPARE(m_program.window()->getProjectName(), QStringLiteral("Next"));
    QCOMPARE(editor()->screenCount(), 1);
    QCOMPARE(m_program.window()->screenTabWidget()->count(), 1);
    QCOMPARE(m_program.window()->screenTabWidget()->tabText(0), QStringLiteral("屏幕 1"));
    QCOMPARE(cabinetsOnScreen(0), cabinets);
    auto *devices = m_program.window()->findChild<MainWindowDevices *>();
    QVERIFY(devices);
    QCOMPARE(devices->currentDevices().size(), 1);
    QCOMPARE(devices->currentDevices().first()->getDevModelID(), 4355);
    QCOMPARE(m_program.window()->deviceDrawer()->drawerItemList().size(), 1);
}

// The colour page's values are the project's: saved with it and back after
// an open, also over values changed since; a new project starts without them.
void TestOfflineProject::colourValuesGoWithTheProject()
{
    WizardInput input;
    input.columns = 2;
    input.rows = 2;
    QVERIFY(newProject(QStringLiteral("Colours"), input));
    auto *colour = m_program.window()->findChild<ColourTab *>();
    QVERIFY(colour);
    const QString uuid = editor()->currentView()->scene()->getSceneUuid().toString();
    auto brightness = [colour, &uuid] {
        const ScreenColorParamConfig *record = colour->screenColorConfig();
        for (const ColorParamConfig *entry : record ? record->getColorParams() : QList<ColorParamConfig *>()) {
            if (entry && entry->getUuidText() == uuid)
                return entry->getGlobalBrightness();
        }
        return -1;
    };
    m_program.window()->rightTabWidget()->setCurrentIndex(1);
    typeInto(colour->colourPanel()->brightnessSpinBox(), QStringLiteral("123"));
    QCOMPARE(brightness(), 123);

    // Saved from the project page; changed afterwards and opened again.
    m_program.window()->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    QTest::mouseClick(m_program.window()->toolTabs()->projectPage()->saveButton(), Qt::LeftButton);
    const QString file = m_documents + QStringLiteral("/Colours.srcx");
    QVERIFY(QFileInfo::exists(file));
    typeInto(colour->colourPanel()->brightnessSpinBox(), QStringLiteral("200"));
    QCOMPARE(brightness(), 200);
    QVERIFY(m_program.window()->openShow(file));
    QCOMPARE(editor()->currentView()->scene()->getSceneUuid().toString(), uuid);
    QCOMPARE(brightness(), 123);

    // A new project's screens start without the last project's values.
    WizardInput other;
    QVERIFY(newProject(QStringLiteral("Other"), other));
    QCOMPARE(brightness(), -1);
}

// A project of two screens, one with cabinets, saved from the project page
// opens again. It is the project archive harness's round-trip seed:
// ORVANTA_WRITE_PROJECT_SEED=<fuzz/corpus/projectarchive/roundtrip.srcx>
// keeps a copy there.
void TestOfflineProject::ownSaveOpensAgain()
{
    WizardInput input;
    input.columns = 2;
    input.rows = 1;
    const QString file = m_documents + QStringLiteral("/roundtrip.srcx");
    QFile::remove(file);
    {
        AnswerEveryBox answers;
        QVERIFY(newProject(QStringLiteral("roundtrip"), input));
    }
    QTRY_VERIFY(m_program.window()->isVisible());
    QTest::mouseClick(m_program.window()->screenTabWidget()->addButton(), Qt::LeftButton);
    QCOMPARE(editor()->screenCount(), 2);
    m_program.window()->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    QTest::mouseClick(m_program.window()->toolTabs()->projectPage()->saveButton(), Qt::LeftButton);
    QVERIFY(QFileInfo::exists(file));

    QVERIFY(m_program.window()->openShow(file));
    QCOMPARE(editor()->screenCount(), 2);
    QCOMPARE(cabinetsOnScreen(0) + cabinetsOnScreen(1), 2);
    const QString seed = qEnvironmentVariable("ORVANTA_WRITE_PROJECT_SEED");
    if (!seed.isEmpty()) {
        QFile::remove(seed);
        QVERIFY(QFile::copy(file, seed));
    }
}

// Every seed of the project archive harness opens in the program as a
// user's open does, but for the archives made to be refused.
void TestOfflineProject::fuzzSeedsOpenAsAUsersOpen_data()
{
    QTest::addColumn<QString>("seed");
    QTest::addColumn<bool>("opens");
    // Made by hand to be refused: names twice, a cabinet type without a size
    // (with a library path outside the archive), a scene path outside the
    // archive's layout, a link, a path out of the folder. The others are
    // written by the program's own save (ownSaveOpensAgain).
    const QStringList refused{QStringLiteral("duplicate.srcx"), QStringLiteral("handmade.srcx"),
                              QStringLiteral("scenepath.srcx"), QStringLiteral("symlink.srcx"),
                              QStringLiteral("zipslip.srcx")};
    const QDir seeds(QString(ORVANTA_FUZZ_DIR + QStringLiteral("/corpus/projectarchive")));
    const QStringList files = seeds.entryList(QDir::Files, QDir::Name);
    QVERIFY(files.contains(QStringLiteral("roundtrip.srcx")));
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << seeds.filePath(file) << !refused.contains(file);
}

void TestOfflineProject::fuzzSeedsOpenAsAUsersOpen()
{
    QFETCH(QString, seed);
    QFETCH(bool, opens);
    // A copy of its own, as a user's file: the open may write beside it.
    const QString folder = m_home.filePath(QStringLiteral("seeds"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QLatin1Char('/') + QFileInfo(seed).fileName();
    QFile::remove(file);
    QVERIFY(QFile::copy(seed, file));
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    AnswerEveryBox answers;
    QCOMPARE(m_program.window()->openShow(file), opens);
    if (opens) {
        QVERIFY2(answers.texts.isEmpty(), qPrintable(answers.texts.join(QLatin1Char('\n'))));
        QVERIFY(editor()->screenCount() >= 1);
    } else {
        QCOMPARE(answers.texts.size(), 1);
    }
}

// After an open, a click that selects a cabinet changes none of the
// screen's colour values and leaves nothing to save.
void TestOfflineProject::selectionAfterAnOpenIsNoEdit()
{
    WizardInput input;
    input.columns = 2;
    input.rows = 1;
    QVERIFY(newProject(QStringLiteral("Selecting"), input));
    QTRY_VERIFY(m_program.window()->isVisible());
    auto *colour = m_program.window()->findChild<ColourTab *>();
    m_program.window()->rightTabWidget()->setCurrentIndex(1);
    typeInto(colour->colourPanel()->brightnessSpinBox(), QStringLiteral("90"));
    m_program.window()->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    QTest::mouseClick(m_program.window()->toolTabs()->projectPage()->saveButton(), Qt::LeftButton);
    const QString file = m_documents + QStringLiteral("/Selecting.srcx");
    QVERIFY(QFileInfo::exists(file));
    const QMap<QString, QPair<int, int>> saved = archivedColours(file);
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved.first().first, 90);
    // Changed on the page, then the saved project opened again: the page
    // still shows the change, the project holds the saved value.
    typeInto(colour->colourPanel()->brightnessSpinBox(), QStringLiteral("50"));
    QVERIFY(m_program.window()->openShow(file));
    QVERIFY(!m_program.window()->projectArea()->hasUnsavedEdits());

    SceneView *view = editor()->currentView();
    ScreenScene *scene = view->scene();
    CabinetControl *cabinet = nullptr;
    for (CabinetControl *candidate : scene->cabinets())
        cabinet = cabinet ? cabinet : (candidate->scene() == scene ? candidate : nullptr);
    QVERIFY(cabinet);
    view->view()->centerOn(cabinet);
    QTest::mouseClick(view->view()->viewport(), Qt::LeftButton, {},
                      view->view()->mapFromScene(cabinet->sceneBoundingRect().topLeft() + QPointF(8, 8)));
    QCOMPARE(scene->getSelectedCabinetsInCurrScreen().size(), 1);
    QVERIFY(!m_program.window()->projectArea()->hasUnsavedEdits());

    // Saved again, the archive holds the colour values it held.
    QTest::mouseClick(m_program.window()->toolTabs()->projectPage()->saveButton(), Qt::LeftButton);
    QCOMPARE(archivedColours(file), saved);
    AnswerEveryBox answers;
    QVERIFY(m_program.window()->close());
    QVERIFY(answers.texts.isEmpty());
    QTRY_VERIFY(m_program.page()->isVisible());
}

// Whatever changed since the last save, the window asks before it closes;
// the undo stacks' clean state does not count.
void TestOfflineProject::closeAfterSave_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("questions");
    const QString save = QStringLiteral("是否保存当前项目？");
    QTest::newRow("nothing") << QString() << QStringList();
    QTest::newRow("colour value") << QStringLiteral("colour") << QStringList{save};
    QTest::newRow("step undone back to the saved one") << QStringLiteral("undo") << QStringList{save};
    QTest::newRow("card removed") << QStringLiteral("card")
                                  << QStringList{QStringLiteral("是否要删除离线设备？"), save};
    QTest::newRow("screen added") << QStringLiteral("screen") << QStringList{save};
}

void TestOfflineProject::closeAfterSave()
{
    QFETCH(QString, change);
    QFETCH(QStringList, questions);
    // Each row's project is new, without the last row's archive.
    const QString file = m_documents + QStringLiteral("/Closing.srcx");
    QFile::remove(file);
    WizardInput input;
    input.columns = 2;
    input.rows = 1;
    QVERIFY(newProject(QStringLiteral("Closing"), input));
    QTRY_VERIFY(m_program.window()->isVisible());
    QCOMPARE(cabinetsOnScreen(0), 2);
    m_program.window()->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    QTest::mouseClick(m_program.window()->toolTabs()->projectPage()->saveButton(), Qt::LeftButton);
    QVERIFY(QFileInfo::exists(file));

    AnswerEveryBox answers;
    if (change == QLatin1String("colour")) {
        m_program.window()->rightTabWidget()->setCurrentIndex(1);
        typeInto(m_program.window()->findChild<ColourTab *>()->colourPanel()->brightnessSpinBox(), QStringLiteral("77"));
    } else if (change == QLatin1String("undo")) {
        editor()->selectAll();
        editor()->deleteSelection();
        QCOMPARE(cabinetsOnScreen(0), 0);
        editor()->undo();
        QCOMPARE(cabinetsOnScreen(0), 2);
    } else if (change == QLatin1String("card")) {
        QCOMPARE(m_program.window()->deviceDrawer()->drawerItemList().size(), 1);
        m_program.window()->deviceDrawer()->drawerItemList().at(0)->deleteButton()->click();
        QTRY_VERIFY(m_program.window()->deviceDrawer()->drawerItemList().isEmpty());
    } else if (change == QLatin1String("screen")) {
        QTest::mouseClick(m_program.window()->screenTabWidget()->addButton(), Qt::LeftButton);
        QCOMPARE(editor()->screenCount(), 2);
    }
    // The question is answered "不保存" (and a removal "是").
    QVERIFY(m_program.window()->close());
    QCOMPARE(answers.texts, questions);
    QTRY_VERIFY(m_program.page()->isVisible());
}

// The wizard writes no file: its screens are unsaved work until the first
// save, so closing asks; cancelling keeps the window, "保存" writes the
// wizard's file.
void TestOfflineProject::wizardProjectAsksBeforeClosing()
{
    const QString file = m_documents + QStringLiteral("/Unsaved.srcx");
    QFile::remove(file);
    WizardInput input;
    input.columns = 2;
    input.rows = 1;
    QVERIFY(newProject(QStringLiteral("Unsaved"), input));
    QTRY_VERIFY(m_program.window()->isVisible());
    QVERIFY(!QFileInfo::exists(file));
    const QStringList question{QStringLiteral("是否保存当前项目？")};
    {
        MessageBoxAnswer answer;
        answer.answerNext(MessageBoxAnswer::Action::Escape);
        QVERIFY(!m_program.window()->close());
        QCOMPARE(answer.texts, question);
        QVERIFY(m_program.window()->isVisible());
    }
    {
        // "保存" is the box's apply button.
        MessageBoxAnswer answer;
        answer.answerNext(MessageBoxAnswer::Action::Apply);
        QVERIFY(m_program.window()->close());
        QCOMPARE(answer.texts, question);
    }
    QVERIFY(QFileInfo::exists(file));
    QTRY_VERIFY(m_program.page()->isVisible());
}

// Cabinets moved far from the origin by hand are in view when the project
// is opened again from the start page, without the user's fit.
void TestOfflineProject::reopenedProjectShowsItsCabinets()
{
    const QString file = m_documents + QStringLiteral("/Far.srcx");
    QFile::remove(file);
    WizardInput input;
    input.columns = 1;
    input.rows = 1;
    QVERIFY(newProject(QStringLiteral("Far"), input));
    QTRY_VERIFY(m_program.window()->isVisible());
    SceneView *view = editor()->currentView();
    ScreenScene *scene = view->scene();
    QCOMPARE(cabinetsOnScreen(0), 1);
    CabinetControl *cabinet = scene->cabinets().first();
    view->view()->centerOn(cabinet);
    QTest::mouseClick(view->view()->viewport(), Qt::LeftButton, {},
                      view->view()->mapFromScene(cabinet->sceneBoundingRect().topLeft() + QPointF(8, 8)));
    QCOMPARE(scene->getSelectedCabinetsInCurrScreen().size(), 1);
    auto *panel = m_program.window()->findChild<CabinetPropertyFrame *>();
    QVERIFY(panel);
    typeInto(panel->positionXField(), QStringLiteral("14919"));
    typeInto(panel->positionYField(), QStringLiteral("14938"));
    QTRY_COMPARE(cabinet->scenePos().toPoint(), QPoint(14919, 14938));
    m_program.window()->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    QTest::mouseClick(m_program.window()->toolTabs()->projectPage()->saveButton(), Qt::LeftButton);
    QVERIFY(QFileInfo::exists(file));

    // Closed, and opened again from the start page.
    QVERIFY(m_program.window()->close());
    QTRY_VERIFY(m_program.page()->isVisible());
    ToolButtonCombine *open = buttonWithText(m_program.page(), QStringLiteral("打开"));
    QVERIFY(open);
    QString asked;
    chooseFileNext(this, file, &asked);
    QTest::mouseClick(open, Qt::LeftButton);
    QVERIFY(!asked.isEmpty());
    QTRY_VERIFY(m_program.window()->isVisible());
    QCOMPARE(editor()->screenCount(), 1);
    view = editor()->currentView();
    QCOMPARE(cabinetsOnScreen(0), 1);
    CabinetControl *opened = view->scene()->cabinets().first();
    QCOMPARE(opened->scenePos().toPoint(), QPoint(14919, 14938));
    const auto shown = [view] {
        QGraphicsView *canvas = view->view();
        return canvas->mapToScene(canvas->viewport()->rect()).boundingRect();
    };
    QTRY_VERIFY2(shown().contains(opened->sceneBoundingRect()),
                 qPrintable(QStringLiteral("the canvas shows %1,%2 %3x%4")
                                .arg(shown().x())
                                .arg(shown().y())
                                .arg(shown().width())
                                .arg(shown().height())));
}

// The window's title names the archive the project page's save writes:
// the wizard's name, then the one "另存为" chose.
void TestOfflineProject::titleNamesTheFileTheNextSaveWrites()
{
    WizardInput input;
    QVERIFY(newProject(QStringLiteral("Titled"), input));
    QTRY_VERIFY(m_program.window()->isVisible());
    const QString product = m_program.window()->productTitle();
    QCOMPARE(m_program.window()->windowTitle(), QStringLiteral("Titled-") + product);

    const QString renamed = m_documents + QStringLiteral("/Renamed.srcx");
    QFile::remove(renamed);
    QString asked;
    chooseFileNext(this, renamed, &asked);
    m_program.window()->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    QTest::mouseClick(m_program.window()->toolTabs()->projectPage()->saveAsButton(), Qt::LeftButton);
    QCOMPARE(asked, QStringLiteral("另存为"));
    QVERIFY(QFileInfo::exists(renamed));
    QCOMPARE(m_program.window()->windowTitle(), QStringLiteral("Renamed-") + product);
    // The next save writes that file, without asking.
    QVERIFY(QFile::remove(renamed));
    QTest::mouseClick(m_program.window()->toolTabs()->projectPage()->saveButton(), Qt::LeftButton);
    QVERIFY(QFileInfo::exists(renamed));
    QVERIFY(!QFileInfo::exists(m_documents + QStringLiteral("/Titled.srcx")));
}

// The alignment dialog left open goes down with the minimised window and
// comes back with it; once closed, it stays closed. The cabinet palette's
// open drop-down goes down and stays down.
void TestOfflineProject::minimisingTakesTheAlignmentDialogAlong()
{
    WizardInput input;
    input.columns = 2;
    input.rows = 1;
    QVERIFY(newProject(QStringLiteral("Aligning"), input));
    MainWindow *window = m_program.window();
    QTRY_VERIFY(window->isVisible());
    QToolButton *align = editor()->currentView()->toolButton(QStringLiteral("AlignmentToolButton"));
    QVERIFY(align && align->isVisible());
    QTest::mouseClick(align, Qt::LeftButton);
    auto *dialog = window->findChild<QDialog *>(QStringLiteral("CabinetsAlignmentDialog"));
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    // The drop-down's arrow as the pointer over the palette places it, then
    // its grid opened.
    window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    WidgetControllBoard *palette = window->toolTabs()->editPage()->getControlBoardCabinetsWidget();
    palette->CalculatePos();
    QVERIFY(palette->board()->isVisible());
    QTest::mouseClick(palette->board()->dropDownBtn(), Qt::LeftButton);
    QVERIFY(palette->board()->shapeWidgetVisible());

    window->showMinimized();
    QTRY_VERIFY(!dialog->isVisible());
    QVERIFY(!palette->board()->isVisible());
    window->showMaximized();
    QTRY_VERIFY(dialog->isVisible());
    QVERIFY(!palette->board()->isVisible());

    // Its own close button.
    auto *close = dialog->findChild<QToolButton *>(QStringLiteral("CloseAlignToolBtn"));
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    QTRY_VERIFY(!dialog->isVisible());
    window->showMinimized();
    window->showMaximized();
    QVERIFY(!dialog->isVisible());
}

// An archive with no member at all (a ZIP of only its end record) is a
// project file that holds nothing, not some other file.
void TestOfflineProject::emptyArchiveIsAMissingProject()
{
    MainWindow *window = m_program.window();
    if (!window->isVisible()) {
        WizardInput input;
        QVERIFY(newProject(QStringLiteral("Before"), input));
        QTRY_VERIFY(window->isVisible());
    }
    const QString before = window->getProjectName();
    const QString file = m_documents + QStringLiteral("/Empty.srcx");
    QFile empty(file);
    QVERIFY(empty.open(QIODevice::WriteOnly));
    QByteArray end("PK\x05\x06", 4);
    end.append(18, '\0');
    QCOMPARE(empty.write(end), qint64(22));
    empty.close();

    // Saved first, so that the open asks nothing before it answers.
    window->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    QTest::mouseClick(window->toolTabs()->projectPage()->saveButton(), Qt::LeftButton);
    QVERIFY(!window->projectArea()->hasUnsavedEdits());
    QString asked;
    chooseFileNext(this, file, &asked);
    QStringList told;
    QImage icon;
    whenModal<CustomMessageBox>(this, [&](CustomMessageBox *box) {
        told << box->text();
        icon = box->form()->labelIcon->pixmap(Qt::ReturnByValue).toImage();
        QTest::mouseClick(box->okButton(), Qt::LeftButton);
    });
    QTest::mouseClick(window->toolTabs()->projectPage()->openButton(), Qt::LeftButton);
    QVERIFY(!asked.isEmpty());
    QTRY_COMPARE(told, QStringList{QStringLiteral("工程文件不存在")});
    // A failure, with the warning icon.
    QCOMPARE(icon, QPixmap(QStringLiteral(":/Resource/Images/globalResource/messageBox/waring.png")).toImage());
    QCOMPARE(window->getProjectName(), before);
}

QTEST_MAIN(TestOfflineProject)
#include "test_offlineproject.moc"
