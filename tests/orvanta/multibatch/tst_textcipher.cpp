/*
 * Checks the DES, padding and Base64 layers of the text cipher one by one, then the classes that
 * join them. Rows with fixed answers pin each layer to published or standard results, so a mistake
 * made alike in both directions can't hide behind a passing round trip. Later tests work with
 * QString: the text becomes UTF-8, is padded to whole 8-byte blocks, enciphered in CBC mode and
 * written as Base64, and decrypt goes back the same way. The last tests fix what unusable keys,
 * IVs and input give.
 */
#include "multibatch/textcipher.h"

#include <QtTest>

namespace {

// Borrows the array's own bytes, so the pointer holds only while the array lives and is not
// modified.
const unsigned char *u(const QByteArray &b)
{
    return reinterpret_cast<const unsigned char *>(b.constData());
}

// The tests pass this one string as both key and IV, and the expected texts in standardDesCbc_data
// depend on it.
QString fileKey()
{
    return QString::fromLatin1(ColorGamutFileKey);
}

} // namespace

class tst_TextCipher : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test doesn't count a slot ending in _data as a test. It calls it first to fill the table,
    // then runs the slot without the suffix once per row.
    void desKnownAnswers_data();
    void desKnownAnswers();
    void cbcKnownAnswer();
    void refusals();
    void padding_data();
    void padding();
    void base64_data();
    void base64();
    void hintLength_data();
    void hintLength();
    void standardDesCbc_data();
    void standardDesCbc();
    void roundTrip_data();
    void roundTrip();
    void trailingLineBreakIgnored();
    void otherKeyGivesTextNoError();
    void emptyKeyOrIv();
    void garbageInput();
};

// FIPS 46-3 examples and SP 800-17 known answers, one block ECB, plus triple
// DES checked against a standard implementation.
void tst_TextCipher::desKnownAnswers_data()
{
    // The column names and types must match the QFETCH calls in the test, since the lookup is by
    // name at run time.
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("cipher");
    QTest::newRow("classic") << QByteArray::fromHex("133457799BBCDFF1")
                             << QByteArray::fromHex("0123456789ABCDEF")
                             << QByteArray::fromHex("85E813540F0AB405");
    QTest::newRow("zero-result") << QByteArray::fromHex("0E329232EA6D0D73")
                                 << QByteArray::fromHex("8787878787878787")
                                 << QByteArray::fromHex("0000000000000000");
    QTest::newRow("variable-plaintext-1") << QByteArray::fromHex("0101010101010101")
                                          << QByteArray::fromHex("8000000000000000")
                                          << QByteArray::fromHex("95F8A5E5DD31D900");
    QTest::newRow("variable-key-1") << QByteArray::fromHex("8001010101010101")
                                    << QByteArray::fromHex("0000000000000000")
                                    << QByteArray::fromHex("95A8D72813DAA94D");
    QTest::newRow("sbox-1") << QByteArray::fromHex("7CA110454A1A6E57")
                            << QByteArray::fromHex("01A1D6D039776742")
                            << QByteArray::fromHex("690F5B0D9A26939B");
    // The key length selects the cipher: 8 bytes give single DES, 16 give triple DES with two keys
    // and 24 give it with three.
    QTest::newRow("two-key-triple") << QByteArray::fromHex("0123456789abcdef23456789abcdef01")
                                    << QByteArray("Now is t")
                                    << QByteArray::fromHex("b7835779ee26acb7");
    QTest::newRow("three-key-triple")
        << QByteArray::fromHex("0123456789abcdef23456789abcdef01456789abcdef0123")
        << QByteArray("Now is t") << QByteArray::fromHex("314f8327fa7a09a8");
}

void tst_TextCipher::desKnownAnswers()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, cipher);
    // Zero padding adds a whole block to input that is already full, as the zero-8 padding row
    // shows, so 8 bytes of input get room for 16. The answer covers the first 8.
    QByteArray out(16, '\0');
    // The first flag is false to encipher and true to decipher; the second turns on CBC. Without
    // CBC no IV is needed, hence the null pointer.
    QVERIFY(TDES::RunDES(false, false, TDES::PadZero, nullptr, u(plain),
                         reinterpret_cast<unsigned char *>(out.data()), 8, u(key), unsigned(key.size())));
    QCOMPARE(out.left(8).toHex(), cipher.toHex());

    QByteArray back(9, '\0');
    // Deciphers the published answer and not the output above, so each direction is tested on its
    // own.
    QVERIFY(TDES::RunDES(true, false, TDES::PadZero, nullptr, u(cipher),
                         reinterpret_cast<unsigned char *>(back.data()), 8, u(key), unsigned(key.size())));
    QCOMPARE(back.left(8).toHex(), plain.toHex());
}

// FIPS 81 CBC example.
void tst_TextCipher::cbcKnownAnswer()
{
    const QByteArray key = QByteArray::fromHex("0123456789abcdef");
    const QByteArray iv = QByteArray::fromHex("1234567890abcdef");
    // The trailing space counts: it makes the text exactly 24 bytes, or three blocks, so the
    // compared part contains no padding.
    const QByteArray plain("Now is the time for all ");
    QByteArray out(32, '\0');
    QVERIFY(TDES::RunDES(false, true, TDES::PadZero, u(iv), u(plain),
                         reinterpret_cast<unsigned char *>(out.data()), 24, u(key), 8));
    QCOMPARE(out.left(24).toHex(), QByteArray("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6"));

    QByteArray back(25, '\0');
    // Here out is the input. The length of 24 keeps whatever follows the three blocks out of the
    // deciphering.
    QVERIFY(TDES::RunDES(true, true, TDES::PadZero, u(iv), u(out),
                         reinterpret_cast<unsigned char *>(back.data()), 24, u(key), 8));
    QCOMPARE(back.left(24), plain);
}

void tst_TextCipher::refusals()
{
    const QByteArray key("qelturbs");
    const QByteArray in("abc");
    // The filler byte shows whether a refused call wrote to the output; the comparison after the
    // RunDES calls expects all 8 bytes untouched.
    QByteArray out(8, '\x55');
    auto *o = reinterpret_cast<unsigned char *>(out.data());
    // Each call breaks one condition: a key of 7 bytes, a null key, a padding mode above the
    // range, one below it, and a null output.
    QVERIFY(!TDES::RunDES(false, false, TDES::PadZero, nullptr, u(in), o, 3, u(key), 7));
    QVERIFY(!TDES::RunDES(false, false, TDES::PadZero, nullptr, u(in), o, 3, nullptr, 8));
    QVERIFY(!TDES::RunDES(false, false, 3, nullptr, u(in), o, 3, u(key), 8));
    QVERIFY(!TDES::RunDES(false, false, -1, nullptr, u(in), o, 3, u(key), 8));
    QVERIFY(!TDES::RunDES(false, false, TDES::PadZero, nullptr, u(in), nullptr, 3, u(key), 8));
    QCOMPARE(out, QByteArray(8, '\x55'));
    unsigned int len = 0;
    // RunPad does its own checking of mode and output pointer, so it has to refuse them without
    // RunDES in front.
    QVERIFY(!TDES::RunPad(false, 3, u(in), 3, o, len));
    QVERIFY(!TDES::RunPad(false, TDES::PadZero, u(in), 3, nullptr, len));
}

void tst_TextCipher::padding_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("padded");
    // The explicit length is needed because a QByteArray made from a plain literal ends at the
    // first zero byte.
    QTest::newRow("zero-3") << 0 << QByteArray("abc") << QByteArray("abc\0\0\0\0\0", 8);
    // A full block still gains a block in mode 0, so 8 bytes become 16.
    QTest::newRow("zero-8") << 0 << QByteArray("abcdefgh") << QByteArray("abcdefgh\0\0\0\0\0\0\0\0", 16);
    QTest::newRow("iso-7") << 1 << QByteArray("abcdefg") << QByteArray("abcdefg\x80", 8);
    // PKCS#7 fills with the number of bytes added: empty input gets eight bytes of 8, and 13 bytes
    // get three bytes of 3 to reach 16.
    QTest::newRow("pkcs7-0") << 2 << QByteArray() << QByteArray(8, '\x08');
    QTest::newRow("pkcs7-7") << 2 << QByteArray("abcdefg") << QByteArray("abcdefg\x01", 8);
    QTest::newRow("pkcs7-13") << 2 << QByteArray("abcdefghijklm") << QByteArray("abcdefghijklm\x03\x03\x03", 16);
}

void tst_TextCipher::padding()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, padded);
    // The buffer exceeds the longest padded row of 16 bytes. Its non-zero filler means that
    // padding zeros must really be written to pass.
    QByteArray out(24, '\x55');
    unsigned int len = 0;
    QVERIFY(TDES::RunPad(false, mode, u(input), unsigned(input.size()),
                         reinterpret_cast<unsigned char *>(out.data()), len));
    QCOMPARE(int(len), padded.size());
    QCOMPARE(out.left(int(len)), padded);
    // With the flag set, the reported length stays that of the padded input, 16 for pkcs7-13. A
    // caller can't take it as the length of the bare text.
    QVERIFY(TDES::RunPad(true, mode, u(padded), unsigned(padded.size()),
                         reinterpret_cast<unsigned char *>(out.data()), len));
    QCOMPARE(int(len), padded.size());
}

// RFC 4648 section 10.
void tst_TextCipher::base64_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("encoded");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("f") << QByteArray("f") << QByteArray("Zg==");
    QTest::newRow("fo") << QByteArray("fo") << QByteArray("Zm8=");
    QTest::newRow("foo") << QByteArray("foo") << QByteArray("Zm9v");
    QTest::newRow("foob") << QByteArray("foob") << QByteArray("Zm9vYg==");
    QTest::newRow("fooba") << QByteArray("fooba") << QByteArray("Zm9vYmE=");
    QTest::newRow("foobar") << QByteArray("foobar") << QByteArray("Zm9vYmFy");
    // The bits of fb ff split into 62, 63 and 60, giving '+', '/' and '8'. The row covers both
    // non-alphanumeric characters and bytes above 127.
    QTest::newRow("high-bytes") << QByteArray::fromHex("fbff") << QByteArray("+/8=");
}

void tst_TextCipher::base64()
{
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, encoded);
    // Only a pointer is passed, with no length, so the input has to end in a zero byte and can't
    // contain one earlier.
    char *enc = TBase64::Base64_Encode(plain.constData());
    QCOMPARE(QByteArray(enc), encoded);
    // The length includes the terminating zero: 9 for "foobar", whose encoding has 8 characters,
    // and 1 for empty input.
    QCOMPARE(TBase64::GetLenEncode(plain.constData()), encoded.size() + 1);
    // The caller owns the arrays that both functions return and must release them with delete[].
    delete[] enc;
    char *dec = TBase64::Base64_Decode(encoded.constData());
    QCOMPARE(QByteArray(dec), plain);
    delete[] dec;
}

void tst_TextCipher::hintLength_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("expected");
    // The result is the next multiple of 8 strictly above n, so a full block grows too: 0 gives 8,
    // 8 gives 16 and 13 gives 16.
    QTest::newRow("0") << 0 << 8;
    QTest::newRow("8") << 8 << 16;
    QTest::newRow("13") << 13 << 16;
}

void tst_TextCipher::hintLength()
{
    QFETCH(int, n);
    QFETCH(int, expected);
    QCOMPARE(DESCBCPKCS7Padding::getHintOutPutLen(n), expected);
}

// Answers of a standard DES-CBC with PKCS#7 under the file key as key and IV.
void tst_TextCipher::standardDesCbc_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("base64");
    // Even empty text yields one block, made of padding alone: 8 bytes, or 12 Base64 characters.
    QTest::newRow("empty") << QString() << QStringLiteral("sHVChKsF5E8=");
    QTest::newRow("one-block") << QStringLiteral("12345678") << QStringLiteral("pAspuP4G5NLQOQcTZsAM9Q==");
    // In UTF-8 this text takes 16 bytes, so padding makes it 24 and the Base64 has 32 characters
    // with no '='. Another text encoding would change the answer.
    QTest::newRow("non-ascii") << QStringLiteral("颜色 gamut ✓") << QStringLiteral("hFSPG7U/qD4ouFSK5HqC+RHakx8mIQU9");
}

void tst_TextCipher::standardDesCbc()
{
    QFETCH(QString, plain);
    QFETCH(QString, base64);
    const DESCBCPKCS7PaddingWithBase64 cipher(fileKey(), fileKey(), true);
    QCOMPARE(cipher.encrypt(plain), base64);
    QCOMPARE(cipher.decrypt(base64), plain);
}

void tst_TextCipher::roundTrip_data()
{
    QTest::addColumn<QString>("plain");
    QTest::newRow("xml") << QStringLiteral("<?xml version=\"1.0\"?>\n<ColorGamutInfo>\n</ColorGamutInfo>\n");
    // Seven bytes leave room for a single padding byte, the shortest padding there is.
    QTest::newRow("seven") << QStringLiteral("1234567");
    QTest::newRow("chinese") << QStringLiteral("批次一 提示 確定");
    // The text fills a block and ends in a byte that looks like padding of length one. Decrypt
    // must remove the added block of eights and then stop, or the last character is lost.
    QTest::newRow("ends-in-byte-one") << QStringLiteral("abcdefg\x01");
}

void tst_TextCipher::roundTrip()
{
    QFETCH(QString, plain);
    const DESCBCPKCS7PaddingWithBase64 cipher(fileKey(), fileKey(), true);
    const QString enc = cipher.encrypt(plain);
    // The result is one unbroken line of complete Base64 groups.
    QCOMPARE(enc.size() % 4, 0);
    QVERIFY(!enc.contains(QLatin1Char('\n')));
    QCOMPARE(cipher.decrypt(enc), plain);

    const DESCBCPKCS7Padding bytes(fileKey(), fileKey(), true);
    const QByteArray raw = bytes.encrypt(plain);
    // The size has to come from the UTF-8 bytes. The chinese row has 9 characters but 23 bytes, so
    // it needs 24, while counting characters would give 16.
    QCOMPARE(raw.size(), DESCBCPKCS7Padding::getHintOutPutLen(plain.toUtf8().size()));
}

void tst_TextCipher::trailingLineBreakIgnored()
{
    const DESCBCPKCS7PaddingWithBase64 cipher(fileKey(), fileKey(), true);
    const QString enc = cipher.encrypt(QStringLiteral("batch 1"));
    QCOMPARE(cipher.decrypt(enc + QLatin1Char('\n')), QStringLiteral("batch 1"));
    QCOMPARE(cipher.decrypt(enc + QLatin1String("\r\n")), QStringLiteral("batch 1"));
}

void tst_TextCipher::otherKeyGivesTextNoError()
{
    const DESCBCPKCS7PaddingWithBase64 cipher(fileKey(), fileKey(), true);
    const DESCBCPKCS7PaddingWithBase64 other(QStringLiteral("otherkey"), fileKey(), true);
    const QString plain = QStringLiteral("<ColorGamutInfo><ExtendCG/></ColorGamutInfo>");
    const QString wrong = other.decrypt(cipher.encrypt(plain));
    // A different key isn't reported as a failure, so the test asks only for a different text.
    // Callers have to judge the content themselves.
    QVERIFY(wrong != plain);
}

void tst_TextCipher::emptyKeyOrIv()
{
    const DESCBCPKCS7PaddingWithBase64 noKey(QString(), fileKey(), true);
    const DESCBCPKCS7PaddingWithBase64 noIv(fileKey(), QString(), true);
    // A missing key or IV gives an empty result in both directions, without an exception.
    QVERIFY(noKey.encrypt(QStringLiteral("x")).isEmpty());
    QVERIFY(noIv.encrypt(QStringLiteral("x")).isEmpty());
    QVERIFY(noKey.decrypt(QStringLiteral("sHVChKsF5E8=")).isEmpty());
    const DESCBCPKCS7Padding bytes(QString(), QString(), true);
    QVERIFY(bytes.encrypt(QStringLiteral("x")).isEmpty());
    QVERIFY(bytes.decrypt(QByteArray(8, 'a')).isEmpty());
}

// Text that is not Base64, or not whole blocks, deciphers into something
// without reading or writing outside its buffers.
void tst_TextCipher::garbageInput()
{
    const DESCBCPKCS7PaddingWithBase64 cipher(fileKey(), fileKey(), true);
    // The results are dropped on purpose, as the content is of no interest; the calls just have to
    // return. The last text is well-formed Base64 for 3072 bytes, or 384 whole blocks, that were
    // never enciphered.
    for (const QString &text : {QString(), QStringLiteral("a"), QStringLiteral("!!!!"),
                                QStringLiteral("====="), QStringLiteral("not base64 at all, 日本"),
                                QString(4096, QLatin1Char('Z'))})
        cipher.decrypt(text);
    // A key of 3 characters and an IV of 1 are too short for DES, and the round trip ends in an
    // empty string.
    const DESCBCPKCS7PaddingWithBase64 shortKey(QStringLiteral("abc"), QStringLiteral("x"), true);
    QCOMPARE(shortKey.decrypt(shortKey.encrypt(QStringLiteral("hello"))), QString());
}

// Needs no display, as it starts a QCoreApplication. The .moc include has to follow because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(tst_TextCipher)
#include "tst_textcipher.moc"
