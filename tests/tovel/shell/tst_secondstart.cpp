// The plug-in's entry point called twice in one load, as the main program may:
// the second device list is the one the new window works with.

#include "devicedataadapterfortovel.h"
#include "shellrig.h"

#include <QApplication>
#include <QtTest>

// Both entry points are declared by hand with C linkage. Such a symbol carries no parameter types,
// so the linker would not notice if these lists drifted from the library's definitions.
extern "C" int TovelMainDll(int argc, const QStringList &argv, bool isOnline, QWidget *parent, bool hidden,
                            double screenWidth, double screenHeight);
extern "C" void Release();

using namespace Tovel;

class TestSecondStart : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    static QStringList arguments(const QString &port, int id)
    {
        return {QStringLiteral("appname"), QStringLiteral("-sender"),
                QStringLiteral("[{\"PortName\":\"%1\",\"DeviceID\":%2,\"DeviceModelID\":4355,\"DeviceCount\":1}]")
                    .arg(port)
                    .arg(id)};
    }

    // Renders the adapter's offline list as "port/id" strings, such as COM3/0, so that one
    // comparison covers the number of devices, their order and both fields.
    static QStringList offlinePorts()
    {
        QStringList ports;
        for (const DeviceBaseInfo &device : DeviceDataAdapterForTovel::getInstance()->getOffLineDeviceList())
            ports << QStringLiteral("%1/%2").arg(device.getCommPortName()).arg(int(device.getDeviceID()));
        return ports;
    }

private slots:
    void initTestCase() { ShellRig::useFolders(m_dir.path()); }

    void secondCallKeepsItsDeviceList()
    {
        const QStringList first = arguments(QStringLiteral("COM3"), 0);
        QCOMPARE(TovelMainDll(first.size(), first, false, nullptr, true, 128, 128), 0);
        QCOMPARE(offlinePorts(), QStringList{QStringLiteral("COM3/0")});
        // No Release() comes between the two calls, so the first start is still in place here.
        // Port and id both differ from the first call: a kept list would read COM3/0, and an
        // appended one would have two entries instead of COM4/1 alone.
        const QStringList second = arguments(QStringLiteral("COM4"), 1);
        QCOMPARE(TovelMainDll(second.size(), second, false, nullptr, true, 128, 128), 0);
        QCOMPARE(offlinePorts(), QStringList{QStringLiteral("COM4/1")});
        Release();
    }
};

int main(int argc, char *argv[])
{
    ShellRig::isolateHome();
    QApplication app(argc, argv);
    TestSecondStart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_secondstart.moc"
