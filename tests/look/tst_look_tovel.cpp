// Every text of the controller plug-in's window and panes fits its widget, in
// the language CTest names, measured in the packaged test font.
#include "orvantatestpaths.h"
#include "lookrun.h"
#include "panerig.h"
#include "propertyrig.h"
#include "shellrig.h"
#include "testfont.h"

#include "browsebackupwidget.h"
#include "browsedevicetreewidget.h"
#include "browsedevicewidget.h"
#include "browseinfotemplatewidget.h"
#include "browseinfowidget.h"
#include "browsepropertyinputwidget.h"
#include "applytypes.h"
#include "browsepropertysystemwidget.h"
#include "browsepropertypriviewwidget.h"
#include "browsepropertywidget.h"
#include "browserestorewidget.h"
#include "browseviewpipwidget.h"
#include "browseviewwidget.h"
#include "elidingcontrols.h"
#include "mainwindow.h"
#include "mainbrowsewidget.h"
#include "mainstatusbar.h"
#include "maintoolbar.h"
#include "sourcescene.h"
#include "toolbuttons.h"
#include "toveldefs.h"
#include "tovelmainwindow.h"

#include <QLineEdit>
#include <QAbstractButton>
#include <QDir>
#include <QHash>
#include <QFile>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace Tovel;

namespace {

// Texts that are cut on purpose; each with why.
const QList<LookCheck::Allowed> kAllowed = {};

// Every yes/no value of the description and of each of its records set, so
// that the panes show every control a model may have.
void offerEverything(QObject *record)
{
    QObjectList records = record->findChildren<QObject *>();
    records << record;
    for (QObject *at : qAsConst(records)) {
        const QMetaObject *meta = at->metaObject();
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (property.type() == QVariant::Bool && property.isWritable())
                property.write(at, true);
        }
    }
}

// The captions the picture windows of the second-picture editor paint: the
// text must fit the box it is drawn in, and the box must lie inside its
// window, where the scene's edge cannot cut it. A text that does not fit
// must be cut with the whole text as tool tip.
QStringList checkPaintedCaptions(BrowseViewPipWidget *page)
{
    QStringList problems;
    if (!page->isVisible())
        return problems;
    // Drawn once, as the window sets its tool tip where it paints.
    page->view()->viewport()->repaint();
    for (RectItem *item : {page->mainRect(), page->pipRect()}) {
        if (!item || !item->isVisible())
            continue;
        const QRectF box = item->labelRect();
        const QRectF window(0, 0, item->GetRectWidth(), item->GetRectHeight());
        const QString text = item->shownLabel();
        const QRectF drawn = QFontMetricsF(RectItem::labelFont()).boundingRect(box, Qt::AlignLeft | Qt::AlignTop, text);
        const QString name = QStringLiteral("\"%1\"").arg(item->label());
        if (!window.contains(box))
            problems << QStringLiteral("%1 is drawn in %2,%3 %4x%5, outside its window of %6x%7")
                            .arg(name).arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())
                            .arg(window.width()).arg(window.height());
        if (drawn.width() > box.width() + 0.01 || drawn.height() > box.height() + 0.01)
            problems << QStringLiteral("%1 needs %2x%3, has %4x%5")
                            .arg(name).arg(drawn.width()).arg(drawn.height()).arg(box.width()).arg(box.height());
        if (text != item->label() && item->toolTip() != item->label())
            problems << QStringLiteral("%1 is cut without the whole text as tool tip").arg(name);
    }
    return problems;
}

// A current controller of the window whose model offers every control, on
// the recording adapter; it is dropped again at the end of the scope.
class FullDevice
{
public:
    FullDevice(TovelMainWindow *window, int deviceType)
        : m_browse(window->centralMainWindow()->getMainBrowseWidget())
    {
        setDeviceAdapter(&m_adapter);
        auto *capability = PropertyTest::makeCapability(4359, deviceType);
        offerEverything(capability);
        capability->m_sendProperty->setNetCount(16);
        // The current input of two links: the input page offers its
        // arrangement.
        PropertyTest::addSource(capability, 80, QStringLiteral("DualDVI"), 2);
        m_device.reset(new PropertyTest::Device(capability));
        m_device->set->m_pControlParas->m_iSourceCHA = 80;
        PropertyTest::addRecord(m_device->set->m_pInputParas, 80, {81, 82});
        // The second picture shown: its settings and its window in the
        // editor.
        m_device->set->m_pOutputParas->setShowPipParas(nullptr, true);
        // The programs the property page lists under "more".
        m_device->set->m_pPropertyParas->m_listProgramInfo = {
            {QStringLiteral("MCU"), QStringLiteral("1.2.7"), QStringLiteral("Main_control_program")},
            {QStringLiteral("FPGA"), QStringLiteral("3.0.1"), QStringLiteral("Video_processing")}};
        window->resize(1920, 1080);
        window->show();
        emit m_browse->devicePane()->sigCurrentDeviceChange(&m_device->selection);
    }
    ~FullDevice()
    {
        emit m_browse->devicePane()->sigCurrentDeviceChange(nullptr);
        setDeviceAdapter(nullptr);
    }
    FullDevice(const FullDevice &) = delete;
    FullDevice &operator=(const FullDevice &) = delete;

private:
    MainBrowseWidget *m_browse;
    FakeDeviceAdapter m_adapter;
    std::unique_ptr<PropertyTest::Device> m_device;
};

} // namespace

class TestLookTovel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TESTFONT_INSTALL();
        LookCheck::requireWholeTexts();
        QVERIFY(m_dir.isValid());
        ShellRig::useFolders(m_dir.path());
        MainStatusBar::setStopIntervalMsForTesting(60000);
        QStandardPaths::setTestModeEnabled(true);
        DEVICE_ISONLINE = true;
        m_window = new TovelMainWindow({}, true, nullptr);
        if (lookTranslated()) {
            const QString langDir = m_dir.path() + QStringLiteral("/TovelRC/Lang/");
            const QString file = QStringLiteral("Tovel_%1.qm").arg(lookLanguage());
            QVERIFY(QDir().mkpath(langDir));
            QVERIFY(QFile::copy(QString(ORVANTA_BIN_DIR + QStringLiteral("/TovelRC/Lang/")) + file, langDir + file));
            m_window->createLanguageMenus({QStringLiteral("中文(zh-cn)"), lookLanguageName()});
            m_window->slot_languageChanged(lookLanguageName());
        }
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // The central frame, set after the window was first shown, comes up
        // from the event loop; the window is checked once it is there.
        auto *frame = m_window->findChild<QWidget *>(QStringLiteral("mainFrame"));
        QVERIFY(frame);
        QTRY_VERIFY(frame->isVisible());
    }

    void cleanupTestCase() { delete m_window; }

    // The shell, its tool bar, status bar and every pane behind its tabs.
    void window()
    {
        m_window->resize(1920, 1080);
        LOOK_VERIFY(LookCheck::check(m_window, kAllowed));
    }

    // The dialogs of the tool bar, as a click on their buttons opens them.
    void toolDialogs_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("device");
        for (const char *name : {"about", "selfTest", "threshold", "mirrorFlip", "restore", "firmware"}) {
            QTest::newRow(name) << QString::fromLatin1(name) << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 with a device").arg(QLatin1String(name))))
                << QString::fromLatin1(name) << true;
        }
    }

    void toolDialogs()
    {
        QFETCH(QString, button);
        QFETCH(bool, device);
        if (!m_window->isVisible())
            m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // A current device whose model offers every control, for the rows
        // that have one.
        std::unique_ptr<FullDevice> current(device ? new FullDevice(m_window, 1) : nullptr);
        // The one shown: a language change builds the bar anew.
        MainToolBar *bar = nullptr;
        for (QWidget *widget : QApplication::allWidgets()) {
            if (auto *candidate = qobject_cast<MainToolBar *>(widget)) {
                if (candidate->isVisible())
                    bar = candidate;
            }
        }
        QVERIFY(bar);
        const QHash<QString, QAbstractButton *> buttons = {
            {QStringLiteral("about"), bar->aboutButton()},         {QStringLiteral("selfTest"), bar->selfTestButton()},
            {QStringLiteral("threshold"), bar->thresholdButton()}, {QStringLiteral("mirrorFlip"), bar->mirrorFlipButton()},
            {QStringLiteral("restore"), bar->restoreButton()},     {QStringLiteral("firmware"), bar->firmwareButton()},
        };
        QAbstractButton *control = buttons.value(button);
        QVERIFY(control);
        if (!control->isVisible() || !control->isEnabled())
            QSKIP("not offered for this device");
        QStringList windows;
        const QStringList problems = checkOpened([control] { QTest::mouseClick(control, Qt::LeftButton); }, kAllowed,
                                                 nullptr, [&windows](QWidget *top) {
                                                     windows << LookCheck::pathOf(top);
                                                     return false;
                                                 });
        qInfo("%s: %s", qPrintable(button), qPrintable(windows.join(QStringLiteral("; "))));
        QVERIFY(!windows.isEmpty());
        LOOK_VERIFY(problems);
    }

    // The panes with a device current whose model offers every control: the
    // two kinds of model show different output pages.
    void withDevice_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<bool>("online");
        QTest::newRow("with second picture") << 1 << true;
        QTest::newRow("without") << 0 << true;
        QTest::newRow("offline, with second picture") << 1 << false;
        QTest::newRow("offline, without") << 0 << false;
    }

    void withDevice()
    {
        QFETCH(int, deviceType);
        QFETCH(bool, online);
        PropertyTest::OnlineFlag flag(online);
        FullDevice device(m_window, deviceType);
        MainBrowseWidget *browse = m_window->centralMainWindow()->getMainBrowseWidget();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        BrowsePropertyPriviewWidget *properties = browse->propertyPane()->propertyPage();
        if (properties->moreArea()->isHidden())
            properties->slot_notifyIsShowMoreWidget();
        QVERIFY(!properties->moreArea()->isHidden());
        QCOMPARE(properties->versionRows().size(), 2);
        QStringList problems = LookCheck::check(m_window, kAllowed);
        problems << checkPaintedCaptions(browse->viewPane()->pipPage());
        // The device's type is shown, not edited: it reads clearly.
        int shown = 0;
        for (QLineEdit *edit : properties->findChildren<QLineEdit *>()) {
            if (!edit->isEnabled() && edit->isVisible() && !edit->text().isEmpty()) {
                problems << LookCheck::unclearText(edit);
                ++shown;
            }
        }
        if (online)
            QVERIFY(shown > 0);
        QVERIFY(!browse->propertyPane()->inputPage()->arrangementButton()->isHidden());
        LOOK_VERIFY(problems);
    }

    // The dialogs that need a current device, each opened as its control
    // does; the first box of a row (a question before the dialog) is
    // answered yes so the dialog behind it comes up too.
    void deviceDialogs_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("windows");
        QTest::newRow("add device") << QStringLiteral("add device") << 1;
        QTest::newRow("fn keys") << QStringLiteral("fn keys") << 1;
        QTest::newRow("input backup") << QStringLiteral("input backup") << 1;
        QTest::newRow("backup") << QStringLiteral("backup") << 2;
        QTest::newRow("arrangement") << QStringLiteral("arrangement") << 1;
        QTest::newRow("save template") << QStringLiteral("save template") << 1;
        QTest::newRow("delete template") << QStringLiteral("delete template") << 1;
    }

    void deviceDialogs()
    {
        QFETCH(QString, dialog);
        QFETCH(int, windows);
        FullDevice device(m_window, 1);
        MainWindow *main = m_window->centralMainWindow();
        MainBrowseWidget *browse = main->getMainBrowseWidget();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        const QHash<QString, std::function<void()>> opens = {
            {QStringLiteral("add device"), [main] { main->slot_addDeviceMainForm(); }},
            {QStringLiteral("fn keys"), [main] { main->slot_fnConfiguration(); }},
            {QStringLiteral("input backup"), [main] { main->slot_inputHotBackUp(); }},
            {QStringLiteral("backup"), [main] { main->slot_backup(); }},
            {QStringLiteral("arrangement"),
             [browse] { browse->propertyPane()->inputPage()->slot_setConfigurationBtnClicked(); }},
            {QStringLiteral("save template"), [browse] { browse->infoPane()->templatePage()->slot_saveBtnClicked(-1); }},
            {QStringLiteral("delete template"),
             [browse] { browse->infoPane()->templatePage()->slot_deleteBtnClicked(-1); }},
        };
        QStringList seen;
        int count = 0;
        QStringList headers;
        QStringList problems = checkOpened(opens.value(dialog), kAllowed, &count, [&seen, &headers](QWidget *top) {
            seen << LookCheck::pathOf(top);
            headers << headersFit(top);
            return seen.size() == 1 && top->inherits("CustomMessageBox");
        });
        problems << headers;
        qInfo("%s: %s", qPrintable(dialog), qPrintable(seen.join(QStringLiteral("; "))));
        QCOMPARE(count, windows);
        LOOK_VERIFY(problems);
    }

    // The notice in place of the panes when the controller cannot be read,
    // one per reason, with its details below it.
    void versionNotice_data()
    {
        using Gap = DeviceSendCardParas::DescriptionGap;
        QTest::addColumn<int>("gap");
        QTest::addColumn<QList<qreal>>("versions");
        QTest::newRow("too old") << int(Gap::VersionBelow) << QList<qreal>{2.5};
        QTest::newRow("no description") << int(Gap::NoModel) << QList<qreal>{};
        QTest::newRow("no program list") << int(Gap::NoProgramList) << QList<qreal>{};
        QTest::newRow("versions differ") << int(Gap::VersionDiffers) << QList<qreal>{};
    }

    void versionNotice()
    {
        QFETCH(int, gap);
        QFETCH(QList<qreal>, versions);
        MainBrowseWidget *browse = m_window->centralMainWindow()->getMainBrowseWidget();
        m_window->resize(1920, 1080);
        if (!m_window->isVisible())
            m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        browse->setNotice(DeviceSendCardParas::DescriptionGap(gap), 4359, QStringLiteral("3.7"), QStringLiteral("QS13 X"),
                          versions.value(0, 0.0));
        browse->slot_versionError(versions, false);
        QTRY_VERIFY(browse->tipFrame()->isVisible());
        const QStringList problems = LookCheck::check(m_window, kAllowed);
        browse->setNotice(DeviceSendCardParas::DescriptionGap::None, -1, QString(), QString(), 0.0);
        browse->slot_versionError({}, true);
        LOOK_VERIFY(problems);
    }

    // The device list with two controllers on one port and one on another,
    // the first of them current.
    void deviceList()
    {
        QObject owner;
        PaneRig::FakeTreeAdapter adapter;
        DeviceModelMap model;
        for (const auto &at : {qMakePair(QStringLiteral("COM1"), 0), qMakePair(QStringLiteral("COM1"), 1),
                               qMakePair(QStringLiteral("192.168.100.200"), 0)}) {
            DeviceCapability *capability = PaneRig::capability(&owner, 4359, 2, QStringLiteral("QS13 X"));
            DeviceSendCardParas *set = PaneRig::set(at.first, at.second, 4359, capability, model.isEmpty());
            set->setParent(&owner);
            model[at.first].insert(at.second, set);
        }
        adapter.model = model;
        MainBrowseWidget *browse = m_window->centralMainWindow()->getMainBrowseWidget();
        m_window->resize(1920, 1080);
        if (!m_window->isVisible())
            m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        browse->devicePane()->initSelfFlag(true);
        browse->devicePane()->slotUpdateDeviceChange(model);
        QTRY_VERIFY(browse->devicePane()->tree()->drawer());
        const QStringList problems = LookCheck::check(m_window, kAllowed);
        browse->devicePane()->slotUpdateDeviceChange(DeviceModelMap());
        LOOK_VERIFY(problems);
    }

    // The progress of a backup and of a restore in each of its modes, from
    // the first percentage to the end or the failure.
    void backupAndRestoreProgress_data()
    {
        QTest::addColumn<int>("mode"); // -1: the backup
        QTest::addColumn<QString>("value");
        for (int mode : {-1, 0, 1, 2}) {
            for (const char *value : {"", "50", "finish", "100", "-1"}) {
                if (mode == -1 && qstrcmp(value, "finish") == 0)
                    continue;
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(mode < 0 ? QStringLiteral("backup")
                                                                            : QStringLiteral("restore %1").arg(mode))
                                             .arg(QLatin1String(value))))
                    << mode << QString::fromLatin1(value);
            }
        }
    }

    void backupAndRestoreProgress()
    {
        QFETCH(int, mode);
        QFETCH(QString, value);
        std::unique_ptr<QDialog> dialog;
        if (mode < 0) {
            auto *backup = new BrowseBackupWidget(m_window->centralMainWindow());
            dialog.reset(backup);
            if (!value.isEmpty())
                backup->slot_updateUI(value);
        } else {
            auto *restore = new RestoreDialog(m_window->centralMainWindow());
            dialog.reset(restore);
            restore->initData(enumRestoreMode(mode));
            if (!value.isEmpty())
                restore->updateUI(value);
        }
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        LOOK_VERIFY(LookCheck::check(dialog.get(), kAllowed));
    }

    // What the window tells of each operation: the progress dialog while it
    // runs, the box once it failed or ended.
    void operationTexts()
    {
        MainWindow *main = m_window->centralMainWindow();
        if (!m_window->isVisible())
            m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QStringList problems;
        // The progress dialog is modal too.
        int boxes = 0;
        for (int tag = 0; tag < TagApply_None; ++tag) {
            ST_OperationRes running;
            running.m_eTag = enum_TagApply(tag);
            running.m_bRunning = true;
            running.m_bQuiet = false;
            bool shown = false;
            problems << checkModal([&] { main->slot_NotifyCompletedApply(running); }, kAllowed, &shown);
            boxes += shown ? 1 : 0;
            for (bool success : {false, true}) {
                ST_OperationRes ended = running;
                ended.m_bRunning = false;
                ended.m_bSuccess = success;
                problems << checkModal([&] { main->slot_NotifyCompletedApply(ended); }, kAllowed, &shown);
                boxes += shown ? 1 : 0;
            }
        }
        problems.removeDuplicates();
        QVERIFY(boxes > TagApply_None);
        LOOK_VERIFY(problems);
    }

    // A model with nothing to set on the system pane but mirror and flip: the
    // pane names the tool bar's button as the button reads, inside the
    // language's quotes with no blank of its own.
    void systemPaneNamesTheToolBarButton()
    {
        PropertyTest::OnlineFlag online(true);
        BrowsePropertySystemWidget page;
        PropertyTest::Device device(PropertyTest::makeCapability());
        device.capability->m_systemProperty->MirrorMode = true;
        device.capability->m_systemProperty->SmartGrey = false;
        page.slotCurrentDeviceChange(&device.selection);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        MainToolBar *bar = m_window->findChild<MainToolBar *>();
        QVERIFY(bar && bar->mirrorFlipButton());
        const QString caption = bar->mirrorFlipButton()->strDownText();
        const QString note = page.nothingLabel()->text();
        static const QRegularExpression quoted(
            QStringLiteral("[\\x{201C}\\x{201E}\\x{00AB}\"]([^\\x{201C}\\x{201D}\\x{00BB}\"]*)[\\x{201C}\\x{201D}\\x{00BB}\"]"));
        const QRegularExpressionMatch match = quoted.match(note);
        QVERIFY2(match.hasMatch(), qPrintable(note));
        // French sets its guillemets apart by blanks; no other language does.
        const QString inside = lookLanguage() == QLatin1String("fr") ? match.captured(1).trimmed() : match.captured(1);
        QVERIFY2(inside == caption, qPrintable(QStringLiteral("\"%1\" names \"%2\", the button reads \"%3\"")
                                                  .arg(note, inside, caption)));
    }

    // The status line after an operation ends: one sentence of the
    // language, the operation's name in it.
    void statusLineSentences_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<bool>("success");
        QTest::newRow("colour set") << int(TagApply_Color) << true;
        QTest::newRow("colour failed") << int(TagApply_Color) << false;
        QTest::newRow("EDID set") << int(TagApply_SetInputParas) << true;
    }

    void statusLineSentences()
    {
        QFETCH(int, tag);
        QFETCH(bool, success);
        MainWindow *main = m_window->centralMainWindow();
        ST_OperationRes ended;
        ended.m_eTag = enum_TagApply(tag);
        ended.m_bRunning = false;
        ended.m_bSuccess = success;
        ended.m_bQuiet = true;
        main->slot_NotifyCompletedApply(ended);
        const QString title = ApplyTr::title(enum_TagApply(tag));
        const QString sentence = success ? QCoreApplication::translate("Tovel::MainWindow", "%1-成功").arg(title)
                                         : QCoreApplication::translate("Tovel::MainWindow", "%1-失败").arg(title);
        const QString shown = main->getMainStatusBar()->labelStatusBarMsg()->text();
        QVERIFY2(shown.endsWith(sentence), qPrintable(QStringLiteral("\"%1\", not \"%2\"").arg(shown, sentence)));
        if (lookTranslated())
            QVERIFY2(!LookCheck::hasChinese(shown), qPrintable(shown));
    }

private:
    QTemporaryDir m_dir;
    TovelMainWindow *m_window = nullptr;
};

int main(int argc, char *argv[])
{
    ShellRig::isolateHome();
    QApplication app(argc, argv);
    TestLookTovel test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_look_tovel.moc"
