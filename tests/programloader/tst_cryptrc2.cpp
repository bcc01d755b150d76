/*
 * Sends files through CryptRc2 and back, checking both content and stored size, then checks that
 * damaged input, other cipher modes and a missing file are refused without leaving an output file.
 * Each test works in its own QTemporaryDir, which is deleted with everything in it when the test
 * returns. Input files are closed before the cipher reads them, so that buffered bytes have
 * reached the disk.
 */
#include "cryptrc2.h"

#include <QTemporaryDir>
#include <QtTest>

class tst_CryptRc2 : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void refusesDamagedFiles_data();
    void refusesDamagedFiles();
    void otherTypesWriteNothing();
};

// Starts 5, 36, 67 and repeats only after 256 bytes, so neighbouring 8-byte blocks differ and a
// swapped or lost block would show.
static QByteArray bytes(int size)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 31 + 5) & 0xFF);
    return b;
}

// Each full 1024-byte unit is stored as 1032 bytes. The rest, even if empty, forms a last unit
// padded by 1 to 8 bytes up to a multiple of 8. So 1024 gives 1032 + 8 = 1040, and 1030 gives 1032
// + 8 as well, its 6 left-over bytes padded to 8.
void tst_CryptRc2::roundTrip_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("stored");
    QTest::newRow("empty") << 0 << 8;
    QTest::newRow("one byte") << 1 << 8;
    QTest::newRow("one block") << 8 << 16;
    QTest::newRow("1023") << 1023 << 1024;
    QTest::newRow("one unit") << 1024 << 1040;
    QTest::newRow("1030") << 1030 << 1040;
    QTest::newRow("three units and a bit") << 3 * 1024 + 100 << 3 * 1032 + 104;
}

void tst_CryptRc2::roundTrip()
{
    QFETCH(int, size);
    QFETCH(int, stored);
    QVERIFY(CryptRc2::isAvailable());
    QTemporaryDir dir;
    const QString plainPath = dir.filePath("plain"), storedPath = dir.filePath("stored"),
                  backPath = dir.filePath("back");
    QFile plain(plainPath);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write(bytes(size));
    plain.close();

    CryptRc2 cipher;
    QVERIFY(cipher.ReadFileToEncryptOrDecrypt(plainPath, storedPath, CRYPT_ENCRYPT, CRYPT_CBC));
    QCOMPARE(QFileInfo(storedPath).size(), qint64(stored));
    // The predicted length must agree with the file really written.
    QCOMPARE(CryptRc2::storedLength(size), qint64(stored));
    QFile storedFile(storedPath);
    QVERIFY(storedFile.open(QIODevice::ReadOnly));
    // Shorter input has no whole plain block to compare with the first stored one.
    if (size >= 8)
        QVERIFY(storedFile.readAll().left(8) != bytes(size).left(8));
    QVERIFY(cipher.ReadFileToEncryptOrDecrypt(storedPath, backPath, CRYPT_DECRYPT, CRYPT_CBC));
    QFile back(backPath);
    QVERIFY(back.open(QIODevice::ReadOnly));
    QCOMPARE(back.readAll(), bytes(size));
}

void tst_CryptRc2::refusesDamagedFiles_data()
{
    QTest::addColumn<QByteArray>("stored");
    QByteArray good;
    // 2000 bytes are 1024 + 976, stored as 1032 + 984 = 2016.
    QVERIFY(CryptRc2::encryptUnits(bytes(2000), &good));
    QTest::newRow("plain text") << QByteArray("this is not a protected program file!!!");
    QTest::newRow("empty") << QByteArray();
    // Cut exactly after the full unit: the length is still whole blocks, but the shorter unit that
    // must end every file is missing.
    QTest::newRow("truncated to a unit") << good.left(1032);
    QByteArray flipped = good;
    // 976 is a multiple of 8, so the last block is nothing but padding; the damage has to be
    // noticed there.
    flipped[flipped.size() - 1] = char(flipped.at(flipped.size() - 1) ^ 0x55);
    QTest::newRow("last block damaged") << flipped;
}

void tst_CryptRc2::refusesDamagedFiles()
{
    QFETCH(QByteArray, stored);
    QTemporaryDir dir;
    QFile file(dir.filePath("in"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(stored);
    file.close();
    CryptRc2 cipher;
    QVERIFY(!cipher.ReadFileToEncryptOrDecrypt(dir.filePath("in"), dir.filePath("out"), CRYPT_DECRYPT, CRYPT_CBC));
    // A refusal must not leave a partly deciphered file that could be taken for a good one.
    QVERIFY(!QFile::exists(dir.filePath("out")));
}

// The input exists for the first two calls, which ask for ECB and CFB. The third uses the accepted
// CBC mode, so there the missing input is the cause of the refusal.
void tst_CryptRc2::otherTypesWriteNothing()
{
    QTemporaryDir dir;
    QFile file(dir.filePath("in"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes(64));
    file.close();
    CryptRc2 cipher;
    QVERIFY(!cipher.ReadFileToEncryptOrDecrypt(dir.filePath("in"), dir.filePath("out"), CRYPT_ENCRYPT, CRYPT_ECB));
    QVERIFY(!cipher.ReadFileToEncryptOrDecrypt(dir.filePath("in"), dir.filePath("out"), CRYPT_DECRYPT, CRYPT_CFB));
    QVERIFY(!cipher.ReadFileToEncryptOrDecrypt(dir.filePath("missing"), dir.filePath("out"), CRYPT_DECRYPT,
                                               CRYPT_CBC));
    QVERIFY(!QFile::exists(dir.filePath("out")));
}

QTEST_GUILESS_MAIN(tst_CryptRc2)
#include "tst_cryptrc2.moc"
