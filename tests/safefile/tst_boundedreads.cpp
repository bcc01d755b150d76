// Reads bounded by a format's largest file: what a read gives at and past
// the bound, from a file and from a device that hands its bytes out in
// pieces, and that a small file costs its own size, not the bound's.
#include <safefile.h>
#include <safepicture.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// A pipe-like device: sequential, no size, a few bytes per read.
class Trickle : public QIODevice
{
public:
    explicit Trickle(const QByteArray &bytes)
        : m_bytes(bytes)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = qMin<qint64>(qMin<qint64>(maxSize, 7), m_bytes.size() - m_at);
        memcpy(data, m_bytes.constData() + m_at, size_t(n));
        m_at += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_at = 0;
};

QByteArray pattern(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

// Bytes of address space the process holds now.
qint64 addressSpace()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    return statm.readAll().split(' ').value(0).toLongLong() * sysconf(_SC_PAGESIZE);
}

} // namespace

class tst_BoundedReads : public QObject
{
    Q_OBJECT
private slots:
    void atAndPastTheBound_data();
    void atAndPastTheBound();
    void smallFileUnderAHugeBound();
    void pictureAtAndPastItsBound_data();
    void pictureAtAndPastItsBound();
};

void tst_BoundedReads::atAndPastTheBound_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("bound");
    QTest::newRow("empty") << 0 << 10000;
    QTest::newRow("one byte") << 1 << 10000;
    QTest::newRow("a page less one") << 4095 << 10000;
    QTest::newRow("a page and one") << 4097 << 10000;
    QTest::newRow("at the bound") << 10000 << 10000;
    QTest::newRow("one past the bound") << 10001 << 10000;
    QTest::newRow("far past the bound") << 30000 << 10000;
    QTest::newRow("bound 0, empty") << 0 << 0;
    QTest::newRow("bound 0, one byte") << 1 << 0;
}

// readAtMost gives the first bound + 1 bytes at most, so that a caller sees
// a source too large; readFile takes a file up to the bound and refuses one
// past it, with the reason.
void tst_BoundedReads::atAndPastTheBound()
{
    QFETCH(int, size);
    QFETCH(int, bound);
    const QByteArray bytes = pattern(size);
    const QByteArray expected = bytes.left(bound + 1);

    Trickle trickle(bytes);
    QCOMPARE(SafeFile::readAtMost(&trickle, bound), expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("file"));
    QVERIFY(SafeFile::writeFile(path, bytes));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(SafeFile::readAtMost(&file, bound), expected);

    QByteArray read;
    QString reason;
    QCOMPARE(SafeFile::readFile(path, &read, bound, &reason), size <= bound);
    QCOMPARE(reason.isEmpty(), size <= bound);
    if (size <= bound)
        QCOMPARE(read, bytes);
}

// A file of a few bytes read under a bound of a gigabyte takes a few bytes:
// with the address space held to what the process has and 256 MB more, a
// buffer of the bound's size cannot even be made.
void tst_BoundedReads::smallFileUnderAHugeBound()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address sanitizer reserves address space of its own");
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    QSKIP("the address sanitizer reserves address space of its own");
#endif
#endif
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("small"));
    QVERIFY(SafeFile::writeFile(path, QByteArrayLiteral("ten bytes.")));
    const qint64 held = addressSpace();
    QVERIFY(held > 0);
    struct rlimit before;
    QCOMPARE(getrlimit(RLIMIT_AS, &before), 0);
    struct rlimit tight = before;
    tight.rlim_cur = rlim_t(held + (qint64(256) << 20));
    if (before.rlim_cur != RLIM_INFINITY && before.rlim_cur < tight.rlim_cur)
        tight.rlim_cur = before.rlim_cur;
    QCOMPARE(setrlimit(RLIMIT_AS, &tight), 0);
    QByteArray read;
    bool ok = false;
    try {
        ok = SafeFile::readFile(path, &read, qint64(1) << 30);
    } catch (const std::bad_alloc &) {
        ok = false;
    }
    QCOMPARE(setrlimit(RLIMIT_AS, &before), 0);
    QVERIFY2(ok, "a ten-byte file under a bound of 1 GB could not be read in 256 MB of room");
    QCOMPARE(read, QByteArrayLiteral("ten bytes."));
}

void tst_BoundedReads::pictureAtAndPastItsBound_data()
{
    QTest::addColumn<qint64>("size");
    // Pictures the programs show or send are read up to 64 MiB.
    const qint64 bound = qint64(64) * 1024 * 1024;
    QTest::newRow("at the bound") << bound;
    QTest::newRow("one byte past") << bound + 1;
}

// The shared picture reader: a picture followed by zeros up to exactly its
// bound (never written, so the file system keeps nothing of them) is read
// and shown, one byte more is not read.
void tst_BoundedReads::pictureAtAndPastItsBound()
{
    QFETCH(qint64, size);
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QByteArray png;
    QBuffer buffer(&png);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(png) == png.size() && file.resize(size));
    file.close();
    const QImage read = SafeFile::readImage(path);
    QCOMPARE(!read.isNull(), size <= qint64(64) * 1024 * 1024);
    if (!read.isNull())
        QCOMPARE(read.pixelColor(1, 1), QColor(Qt::green));
}

QTEST_GUILESS_MAIN(tst_BoundedReads)
#include "tst_boundedreads.moc"
