#include "packagerequest.h"

#include <QtTest>

class TestPackageText : public QObject
{
    Q_OBJECT
private slots:
    void workedExamples();
};

void TestPackageText::workedExamples()
{
    const QString readRequest = QStringLiteral("17,USB.Port.1.Hub.2,1,254,0,1,3,2560,256,0,0,3000,readGamma,1,0,2048,4,0");
    const QString readReply = QStringLiteral("17,USB.Port.1.Hub.2,1,254,0,1,3,2560,256,0,0,3000,readGamma,1,0,256,0,4,0,4,1/2/3/4");
    const QString writeRequest = QStringLiteral("18,USB.Port.1.Hub.2,1,254,0,1,3,2560,512,0,1,3000,setGamma,1,0,2048,0,0,2,18/52");

    PackageBase::setSerialCounter(16);
    PackageRequestReadData read(QStringLiteral("USB.Port.1.Hub.2"), 254, 0, 1, 1, 3, 2560, 256, 0, 3000,
                                QStringLiteral("readGamma"), 4);
    QCOMPARE(read.getSerialNum(), 17u);
    QCOMPARE(read.makePackageRequest(), readRequest);
    PackageRequestWriteData write(QStringLiteral("USB.Port.1.Hub.2"), 254, 0, 1, 1, 3, 2560, 512, 0, 3000,
                                  QStringLiteral("setGamma"), false, QByteArray("\x12\x34", 2), 2);
    QCOMPARE(write.makePackageRequest(), writeRequest);

    PackageRequestReadData reply;
    QVERIFY(reply.unPackageReply(readReply + QStringLiteral(",completeRequestReadData")));
    QCOMPARE(reply.data(), QByteArray("\x01\x02\x03\x04", 4));
    QCOMPARE(reply.makePackageReply(), readReply);
}

QTEST_GUILESS_MAIN(TestPackageText)
#include "tst_packagetext.moc"
