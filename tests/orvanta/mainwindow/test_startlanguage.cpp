// Start-up in the configured language: the areas the program puts around its
// window show English when English is configured, with no change by the user.
#include "mainwindow/programassembly.h"

#include "colourgamut/colourgamutwidget.h"
#include "mainwindow/mainwindow.h"
#include "prestored/prestorepicturesettingframe.h"
#include "startup/appguider.h"

#include "startuptestsupport.h"

#include "comboboxex.h"
#include "orvantadefines.h"
#include "elidingcontrols.h"
#include "programfolder.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "toolbuttons.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestStartLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void textsAreEnglish_data();
    void textsAreEnglish();

private:
    QTemporaryDir m_home;
    FakeLinkProxy *m_proxy = nullptr;
    FakeDeviceLink *m_link = nullptr;
    AppGuider *m_page = nullptr;
    MainWindow *m_window = nullptr;
};

void TestStartLanguage::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("config"))));
    QStandardPaths::setTestModeEnabled(true);
    {
        SystemConfigLoader *loader = SystemConfigLoader::getInstance();
        loader->LoadFromFile(SYS_CONFIG_FILE_NAME, AppGuider::getSystemConfigSavePath());
        loader->getSystemConfig()->setLangType(SYS_LANG_EN);
        QVERIFY(loader->saveToFile(SYS_CONFIG_FILE_NAME, AppGuider::getSystemConfigSavePath()));
        SystemConfigLoader::deleteInstance();
    }
    // The program folder with the program's own English translation.
    const QString program = m_home.filePath(QStringLiteral("program"));
    QVERIFY(QDir().mkpath(program + QStringLiteral("/Lang")));
    QVERIFY(QFile::copy(QStringLiteral(ORVANTA_BIN_DIR "/Lang/Orvanta_en.qm"),
                        program + QStringLiteral("/Lang/Orvanta_en.qm")));
    Startup::setProgramFolder(program);
    m_proxy = new FakeLinkProxy;
    m_proxy->start();
    m_link = new FakeDeviceLink;
    m_link->proxy = m_proxy;
    DeviceLink::setInstance(m_link);
    StartPageHooks hooks = programHooks();
    const MainWindowFactory make = hooks.mainWindow;
    hooks.mainWindow = [this, make](ScreenInfPublisher *publisher, AppGuider *page) {
        MainWindowInterface *window = make(publisher, page);
        m_window = static_cast<MainWindow *>(window->widget());
        return window;
    };
    AppGuider::setHooks(hooks);
    m_page = new AppGuider;
    m_page->startAppGuider();
    QVERIFY(m_window);
}

void TestStartLanguage::cleanupTestCase()
{
    QTimer refuse;
    refuse.setInterval(5);
    connect(&refuse, &QTimer::timeout, &refuse, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    refuse.start();
    delete m_page;
    AppGuider::setHooks(StartPageHooks());
    DeviceLink::setInstance(nullptr);
    delete m_link;
    if (m_proxy)
        m_proxy->stop();
    delete m_proxy;
}

void TestStartLanguage::textsAreEnglish_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::newRow("gamut panel") << QStringLiteral("gamut") << QStringLiteral("ColourGamutWidget")
                                 << QStringLiteral("自定义");
    QTest::newRow("prestored frame") << QStringLiteral("prestored") << QStringLiteral("PrestorePictureSettingFrame")
                                     << QStringLiteral("浏览");
    QTest::newRow("correction type") << QStringLiteral("correction") << QStringLiteral("ColourTab")
                                     << QStringLiteral("关闭校正");
}

void TestStartLanguage::textsAreEnglish()
{
    QFETCH(QString, widget);
    QFETCH(QString, context);
    QFETCH(QString, source);
    const QString english = QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData());
    QVERIFY2(english != source, qPrintable(source));
    QString shown;
    if (widget == QLatin1String("gamut")) {
        auto *gamut = m_window->findChild<ColourGamutWidget *>();
        QVERIFY(gamut);
        shown = gamut->customButton()->text();
    } else if (widget == QLatin1String("prestored")) {
        auto *frame = m_window->findChild<PrestorePictureSettingFrame *>();
        QVERIFY(frame);
        shown = frame->browseButton()->text();
    } else {
        auto *box = m_window->colourPanel(MainWindow::CorrectionType)->findChild<ComboBoxEx *>();
        QVERIFY(box);
        shown = box->getItemText(0);
    }
    QCOMPARE(shown, english);
}

QTEST_MAIN(TestStartLanguage)
#include "test_startlanguage.moc"
