#include <QtTest>
class TestOrvServerMessageProxy : public QObject { Q_OBJECT };
QTEST_GUILESS_MAIN(TestOrvServerMessageProxy)
#include "tst_orvservermessageproxy.moc"
