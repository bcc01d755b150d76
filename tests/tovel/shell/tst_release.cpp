#include "orvantatestpaths.h"
#include "singleinstance.h"
#include "startplugapp.h"

#include <QMutex>
#include <QSet>
#include <QtTest>

#include <dlfcn.h>

// Qt's own table of hooks (qhooks_p.h): called for every object made and
// destroyed, as object inspectors use it.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace {

constexpr int AddObjectHook = 3;
constexpr int RemoveObjectHook = 4;
using ObjectHook = void (*)(QObject *);

QMutex g_liveMutex;
QSet<QObject *> g_live;
ObjectHook g_nextAdd = nullptr;
ObjectHook g_nextRemove = nullptr;

void objectMade(QObject *object)
{
    {
        QMutexLocker locker(&g_liveMutex);
        g_live.insert(object);
    }
    if (g_nextAdd)
        g_nextAdd(object);
}

void objectGone(QObject *object)
{
    {
        QMutexLocker locker(&g_liveMutex);
        g_live.remove(object);
    }
    if (g_nextRemove)
        g_nextRemove(object);
}

// The classes of the live objects whose code is the plug-in's: their
// meta-object lies in the library.
QStringList livePluginClasses()
{
    QMutexLocker locker(&g_liveMutex);
    QStringList names;
    for (QObject *object : qAsConst(g_live)) {
        // The dynamic type's virtual table: also a class without a
        // meta-object of its own.
        const void *table = *reinterpret_cast<void *const *>(object);
        Dl_info where{};
        if (::dladdr(table, &where) == 0 || !where.dli_fname)
            continue;
        if (QFileInfo(QFile::decodeName(where.dli_fname)).fileName() == QLatin1String("libTovel.so"))
            names.append(QString::fromLatin1(object->metaObject()->className()));
    }
    names.sort();
    names.removeDuplicates();
    return names;
}

// Timers of QTimer::singleShot that have not fired: each holds a slot, whose
// code may be the plug-in's, until it fires, whatever became of its context.
int pendingSingleShots()
{
    QMutexLocker locker(&g_liveMutex);
    int count = 0;
    for (QObject *object : qAsConst(g_live))
        count += qstrcmp(object->metaObject()->className(), "QSingleShotTimer") == 0 ? 1 : 0;
    return count;
}

} // namespace

// The plug-in as the main program uses it over and over: load, start,
// release, unload. What a start made is gone after the release, before the
// library's code is; the program ends cleanly afterwards.
class TestRelease : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;

private slots:
    void initTestCase()
    {
        if (qgetenv("KIVO_NETNS") != "private")
            QSKIP("needs a private network namespace");
        QDir().mkpath(m_home.path() + QStringLiteral("/tmp"));
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/share")).toUtf8());
        qputenv("TMPDIR", (m_home.path() + QStringLiteral("/tmp")).toUtf8());
        g_nextAdd = reinterpret_cast<ObjectHook>(qtHookData[AddObjectHook]);
        g_nextRemove = reinterpret_cast<ObjectHook>(qtHookData[RemoveObjectHook]);
        qtHookData[AddObjectHook] = reinterpret_cast<quintptr>(&objectMade);
        qtHookData[RemoveObjectHook] = reinterpret_cast<quintptr>(&objectGone);
    }

    void cleanupTestCase()
    {
        qtHookData[AddObjectHook] = reinterpret_cast<quintptr>(g_nextAdd);
        qtHookData[RemoveObjectHook] = reinterpret_cast<quintptr>(g_nextRemove);
        SingleInstance::requestQuit(QStringLiteral("THISISVESSASERVER"), 10000);
    }

    void startAndReleaseTwice()
    {
        const QStringList args{QStringLiteral("appname"), QStringLiteral("-sender"),
                               QStringLiteral("[{\"PortName\":\"COM3\",\"DeviceID\":0,\"DeviceModelID\":4355,"
                                              "\"DeviceCount\":1}]")};
        StartPlugApp *host = StartPlugApp::GetInstance();
        const QString library = QString(ORVANTA_BIN_DIR + QStringLiteral("/../lib/libTovel.so"));
        for (int round = 1; round <= 2; ++round) {
            QVERIFY(!host->isLoaded());
            QVERIFY(livePluginClasses().isEmpty());
            const int pendingBefore = pendingSingleShots();

            QVERIFY(host->StartTovel(library, args, false, 128, 128, nullptr, true));
            QVERIFY(host->isLoaded());
            // What the start makes on first use, beside its window.
            const QStringList started = livePluginClasses();
            for (const char *made : {"Tovel::TovelMainWindow", "Tovel::SendCardAccessOperation",
                                     "Tovel::GUserDataLogUtils"})
                QVERIFY2(started.contains(QLatin1String(made)), made);

            host->ReleaseAllPlugApp();
            QVERIFY(!host->isLoaded());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCOMPARE(livePluginClasses(), QStringList());
            QCOMPARE(pendingSingleShots(), pendingBefore);
        }
    }
};

QTEST_MAIN(TestRelease)
#include "tst_release.moc"
