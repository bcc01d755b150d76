#include "textcipher.h"

#include <cstring>
#include <vector>

namespace {

// Tables of FIPS 46-3, positions counted from 1.
const unsigned char IP[64] = {
    58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
    62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
    57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3,
    61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};
const unsigned char FP[64] = {
    40, 8, 48, 16, 56, 24, 64, 32, 39, 7, 47, 15, 55, 23, 63, 31,
    38, 6, 46, 14, 54, 22, 62, 30, 37, 5, 45, 13, 53, 21, 61, 29,
    36, 4, 44, 12, 52, 20, 60, 28, 35, 3, 43, 11, 51, 19, 59, 27,
    34, 2, 42, 10, 50, 18, 58, 26, 33, 1, 41, 9,  49, 17, 57, 25};
const unsigned char E[48] = {
    32, 1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9,  10, 11,
    12, 13, 12, 13, 14, 15, 16, 17, 16, 17, 18, 19, 20, 21, 20, 21,
    22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32, 1};
const unsigned char P[32] = {
    16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
    2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};
const unsigned char PC1[56] = {
    57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18,
    10, 2,  59, 51, 43, 35, 27, 19, 11, 3,  60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15, 7,  62, 54, 46, 38, 30, 22,
    14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};
const unsigned char PC2[48] = {
    14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10,
    23, 19, 12, 4,  26, 8,  16, 7,  27, 20, 13, 2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48,
    44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
const unsigned char Shifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
const unsigned char S[8][64] = {
    {14, 4,  13, 1,  2,  15, 11, 8,  3,  10, 6,  12, 5,  9,  0,  7,
     0,  15, 7,  4,  14, 2,  13, 1,  10, 6,  12, 11, 9,  5,  3,  8,
     4,  1,  14, 8,  13, 6,  2,  11, 15, 12, 9,  7,  3,  10, 5,  0,
     15, 12, 8,  2,  4,  9,  1,  7,  5,  11, 3,  14, 10, 0,  6,  13},
    {15, 1,  8,  14, 6,  11, 3,  4,  9,  7,  2,  13, 12, 0,  5,  10,
     3,  13, 4,  7,  15, 2,  8,  14, 12, 0,  1,  10, 6,  9,  11, 5,
     0,  14, 7,  11, 10, 4,  13, 1,  5,  8,  12, 6,  9,  3,  2,  15,
     13, 8,  10, 1,  3,  15, 4,  2,  11, 6,  7,  12, 0,  5,  14, 9},
    {10, 0,  9,  14, 6,  3,  15, 5,  1,  13, 12, 7,  11, 4,  2,  8,
     13, 7,  0,  9,  3,  4,  6,  10, 2,  8,  5,  14, 12, 11, 15, 1,
     13, 6,  4,  9,  8,  15, 3,  0,  11, 1,  2,  12, 5,  10, 14, 7,
     1,  10, 13, 0,  6,  9,  8,  7,  4,  15, 14, 3,  11, 5,  2,  12},
    {7,  13, 14, 3,  0,  6,  9,  10, 1,  2,  8,  5,  11, 12, 4,  15,
     13, 8,  11, 5,  6,  15, 0,  3,  4,  7,  2,  12, 1,  10, 14, 9,
     10, 6,  9,  0,  12, 11, 7,  13, 15, 1,  3,  14, 5,  2,  8,  4,
     3,  15, 0,  6,  10, 1,  13, 8,  9,  4,  5,  11, 12, 7,  2,  14},
    {2,  12, 4,  1,  7,  10, 11, 6,  8,  5,  3,  15, 13, 0,  14, 9,
     14, 11, 2,  12, 4,  7,  13, 1,  5,  0,  15, 10, 3,  9,  8,  6,
     4,  2,  1,  11, 10, 13, 7,  8,  15, 9,  12, 5,  6,  3,  0,  14,
     11, 8,  12, 7,  1,  14, 2,  13, 6,  15, 0,  9,  10, 4,  5,  3},
    {12, 1,  10, 15, 9,  2,  6,  8,  0,  13, 3,  4,  14, 7,  5,  11,
     10, 15, 4,  2,  7,  12, 9,  5,  6,  1,  13, 14, 0,  11, 3,  8,
     9,  14, 15, 5,  2,  8,  12, 3,  7,  0,  4,  10, 1,  13, 11, 6,
     4,  3,  2,  12, 9,  5,  15, 10, 11, 14, 1,  7,  6,  0,  8,  13},
    {4,  11, 2,  14, 15, 0,  8,  13, 3,  12, 9,  7,  5,  10, 6,  1,
     13, 0,  11, 7,  4,  9,  1,  10, 14, 3,  5,  12, 2,  15, 8,  6,
     1,  4,  11, 13, 12, 3,  7,  14, 10, 15, 6,  8,  0,  5,  9,  2,
     6,  11, 13, 8,  1,  4,  10, 7,  9,  5,  0,  15, 14, 2,  3,  12},
    {13, 2,  8,  4,  6,  15, 11, 1,  10, 9,  3,  14, 5,  0,  12, 7,
     1,  15, 13, 8,  10, 3,  7,  4,  12, 5,  6,  11, 0,  14, 9,  2,
     7,  11, 4,  1,  9,  12, 14, 2,  0,  6,  10, 13, 15, 3,  5,  8,
     2,  1,  14, 7,  4,  10, 8,  13, 15, 12, 9,  0,  3,  5,  6,  11}};

void bytesToBits(const unsigned char *in, bool *bits, int count)
{
    for (int i = 0; i < count; ++i)
        bits[i] = (in[i / 8] >> (7 - i % 8)) & 1;
}

void bitsToBytes(const bool *bits, unsigned char *out, int count)
{
    std::memset(out, 0, size_t(count / 8));
    for (int i = 0; i < count; ++i)
        if (bits[i])
            out[i / 8] |= static_cast<unsigned char>(0x80 >> (i % 8));
}

template<int N>
void permute(bool *out, const bool *in, const unsigned char (&table)[N])
{
    for (int i = 0; i < N; ++i)
        out[i] = in[table[i] - 1];
}

void rotateLeft(bool *half, int count)
{
    bool tmp[28];
    for (int i = 0; i < 28; ++i)
        tmp[i] = half[(i + count) % 28];
    std::memcpy(half, tmp, sizeof tmp);
}

// f(R, K) of FIPS 46-3: expansion, key mixing, S-boxes, permutation P.
void feistel(bool out[32], const bool right[32], const bool key[48])
{
    bool expanded[48];
    permute(expanded, right, E);
    for (int i = 0; i < 48; ++i)
        expanded[i] ^= key[i];
    bool sOut[32];
    for (int box = 0; box < 8; ++box) {
        const bool *b = expanded + box * 6;
        const int row = (b[0] << 1) | b[5];
        const int col = (b[1] << 3) | (b[2] << 2) | (b[3] << 1) | b[4];
        const int v = S[box][row * 16 + col];
        for (int j = 0; j < 4; ++j)
            sOut[box * 4 + j] = (v >> (3 - j)) & 1;
    }
    permute(out, sOut, P);
}

bool validPadding(int padding)
{
    return padding == TDES::PadZero || padding == TDES::PadIso || padding == TDES::PadPkcs7;
}

// Appends 1 to 8 bytes of padding after len bytes already in buf.
unsigned int pad(unsigned char *buf, unsigned int len, int padding)
{
    const unsigned int padded = len - len % 8 + 8;
    const unsigned int p = padded - len;
    switch (padding) {
    case TDES::PadZero:
        std::memset(buf + len, 0, p);
        break;
    case TDES::PadIso:
        buf[len] = 0x80;
        std::memset(buf + len + 1, 0, p - 1);
        break;
    default:
        std::memset(buf + len, int(p), p);
        break;
    }
    return padded;
}

struct KeySchedule
{
    TDES::SubKeys k[3];
    int count = 1;
};

void cryptBlock(unsigned char block[8], const KeySchedule &ks, bool decrypt)
{
    unsigned char tmp[8];
    if (ks.count == 1) {
        TDES::DES(tmp, block, ks.k[0], decrypt);
    } else if (!decrypt) {
        TDES::DES(tmp, block, ks.k[0], false);
        TDES::DES(block, tmp, ks.k[1], true);
        TDES::DES(tmp, block, ks.k[2], false);
    } else {
        TDES::DES(tmp, block, ks.k[2], true);
        TDES::DES(block, tmp, ks.k[1], false);
        TDES::DES(tmp, block, ks.k[0], true);
    }
    std::memcpy(block, tmp, 8);
}

const char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int base64Value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return 0;
}

} // namespace

void TDES::SetSubKey(SubKeys &subKey, const unsigned char key[8])
{
    bool keyBits[64];
    bytesToBits(key, keyBits, 64);
    bool cd[56];
    permute(cd, keyBits, PC1);
    for (int round = 0; round < 16; ++round) {
        rotateLeft(cd, Shifts[round]);
        rotateLeft(cd + 28, Shifts[round]);
        permute(subKey[round], cd, PC2);
    }
}

void TDES::DES(unsigned char out[8], const unsigned char in[8], const SubKeys &subKey, bool decrypt)
{
    bool bits[64];
    bytesToBits(in, bits, 64);
    bool lr[64];
    permute(lr, bits, IP);
    bool *left = lr;
    bool *right = lr + 32;
    for (int round = 0; round < 16; ++round) {
        bool f[32];
        feistel(f, right, subKey[decrypt ? 15 - round : round]);
        for (int i = 0; i < 32; ++i) {
            const bool next = left[i] ^ f[i];
            left[i] = right[i];
            right[i] = next;
        }
    }
    // The last round does not swap: the output is R16 L16.
    bool preOutput[64];
    std::memcpy(preOutput, right, 32 * sizeof(bool));
    std::memcpy(preOutput + 32, left, 32 * sizeof(bool));
    permute(bits, preOutput, FP);
    bitsToBytes(bits, out, 64);
}

bool TDES::RunPad(bool decrypt, int padding, const unsigned char *in, unsigned int len,
                  unsigned char *out, unsigned int &outLen)
{
    if (!in || !out || !validPadding(padding))
        return false;
    std::memmove(out, in, len);
    outLen = decrypt ? len : pad(out, len, padding);
    return true;
}

bool TDES::RunDES(bool decrypt, bool cbc, int padding, const unsigned char *iv,
                  const unsigned char *in, unsigned char *out, unsigned int len,
                  const unsigned char *key, unsigned int keyLen)
{
    if (!out || !key || keyLen < 8 || !validPadding(padding) || (len > 0 && !in)
        || (cbc && !iv))
        return false;

    KeySchedule ks;
    SetSubKey(ks.k[0], key);
    if (keyLen >= 16) {
        ks.count = 3;
        SetSubKey(ks.k[1], key + 8);
        SetSubKey(ks.k[2], keyLen >= 24 ? key + 16 : key);
    }

    unsigned char chain[8] = {};
    if (cbc)
        std::memcpy(chain, iv, 8);

    if (!decrypt) {
        if (len > 0)
            std::memmove(out, in, len);
        const unsigned int total = pad(out, len, padding);
        for (unsigned int off = 0; off < total; off += 8) {
            unsigned char *block = out + off;
            if (cbc)
                for (int i = 0; i < 8; ++i)
                    block[i] ^= chain[i];
            cryptBlock(block, ks, false);
            if (cbc)
                std::memcpy(chain, block, 8);
        }
        return true;
    }

    const unsigned int total = len - len % 8;
    for (unsigned int off = 0; off < total; off += 8) {
        unsigned char cipherBlock[8];
        std::memcpy(cipherBlock, in + off, 8);
        unsigned char block[8];
        std::memcpy(block, cipherBlock, 8);
        cryptBlock(block, ks, true);
        if (cbc) {
            for (int i = 0; i < 8; ++i)
                block[i] ^= chain[i];
            std::memcpy(chain, cipherBlock, 8);
        }
        std::memcpy(out + off, block, 8);
    }
    if (padding == PadPkcs7) {
        // The plaintext holds no zero byte: its end is the first one.
        unsigned int end = 0;
        while (end < total && out[end] != 0)
            ++end;
        if (end > 0) {
            const unsigned int p = out[end - 1];
            if (p >= 1 && p <= 8 && p <= end)
                std::memset(out + end - p, 0, p);
        }
    }
    return true;
}

void TBase64::Base64_Encode(const unsigned char *in, char *out, int len)
{
    if (!in || !out)
        return;
    int o = 0;
    for (int i = 0; i < len; i += 3) {
        const int rest = len - i;
        const unsigned int v = (unsigned(in[i]) << 16) | (rest > 1 ? unsigned(in[i + 1]) << 8 : 0u)
                               | (rest > 2 ? unsigned(in[i + 2]) : 0u);
        out[o++] = Alphabet[(v >> 18) & 63];
        out[o++] = Alphabet[(v >> 12) & 63];
        out[o++] = rest > 1 ? Alphabet[(v >> 6) & 63] : '=';
        out[o++] = rest > 2 ? Alphabet[v & 63] : '=';
    }
}

int TBase64::Base64_Decode(const char *in, unsigned char *out, int len)
{
    if (!in || !out || len <= 0)
        return 0;
    int o = 0;
    for (int g = 0; g < len / 4; ++g) {
        const char *c = in + g * 4;
        const unsigned int v = (unsigned(base64Value(c[0])) << 18) | (unsigned(base64Value(c[1])) << 12)
                               | (unsigned(base64Value(c[2])) << 6) | unsigned(base64Value(c[3]));
        out[o++] = static_cast<unsigned char>(v >> 16);
        out[o++] = static_cast<unsigned char>(v >> 8);
        out[o++] = static_cast<unsigned char>(v);
    }
    return o;
}

int TBase64::GetLenEncode(const char *str)
{
    const int len = str ? int(std::strlen(str)) : 0;
    return (len + 2) / 3 * 4 + 1;
}

int TBase64::GetLenDecode(const char *str)
{
    const int len = str ? int(std::strlen(str)) : 0;
    return len / 4 * 3 + 1;
}

char *TBase64::Base64_Encode(const char *str)
{
    const int size = GetLenEncode(str);
    char *out = new char[size]();
    if (str)
        Base64_Encode(reinterpret_cast<const unsigned char *>(str), out, int(std::strlen(str)));
    return out;
}

char *TBase64::Base64_Decode(const char *str)
{
    const int size = GetLenDecode(str);
    char *out = new char[size]();
    if (str)
        Base64_Decode(str, reinterpret_cast<unsigned char *>(out), int(std::strlen(str)));
    return out;
}

DESCBCPKCS7Padding::DESCBCPKCS7Padding(const QString &key, const QString &iv, bool utf8Mode)
    : m_key(key), m_iv(iv), m_utf8Mode(utf8Mode)
{
}

void DESCBCPKCS7Padding::setKeyAndIV(const QString &key, const QString &iv)
{
    m_key = key;
    m_iv = iv;
}

namespace {
// A short IV is filled up with zero bytes rather than read past its end.
QByteArray ivBytes(const QString &iv)
{
    QByteArray bytes = iv.toLatin1().left(8);
    bytes.append(QByteArray(8 - bytes.size(), '\0'));
    return bytes;
}
} // namespace

QByteArray DESCBCPKCS7Padding::encrypt(QString text) const
{
    if (m_key.isEmpty() || m_iv.isEmpty())
        return {};
    const QByteArray plain = m_utf8Mode ? text.toUtf8() : text.toLatin1();
    const QByteArray key = m_key.toLatin1();
    const QByteArray iv = ivBytes(m_iv);
    QByteArray out(getHintOutPutLen(plain.size()), '\0');
    TDES::RunDES(false, true, TDES::PadPkcs7, reinterpret_cast<const unsigned char *>(iv.constData()),
                 reinterpret_cast<const unsigned char *>(plain.constData()),
                 reinterpret_cast<unsigned char *>(out.data()), unsigned(plain.size()),
                 reinterpret_cast<const unsigned char *>(key.constData()), unsigned(key.size()));
    return out;
}

QByteArray DESCBCPKCS7Padding::decrypt(const QByteArray &data) const
{
    if (m_key.isEmpty() || m_iv.isEmpty())
        return {};
    const QByteArray key = m_key.toLatin1();
    const QByteArray iv = ivBytes(m_iv);
    QByteArray out(getHintOutPutLen(data.size()), '\0');
    TDES::RunDES(true, true, TDES::PadPkcs7, reinterpret_cast<const unsigned char *>(iv.constData()),
                 reinterpret_cast<const unsigned char *>(data.constData()),
                 reinterpret_cast<unsigned char *>(out.data()), unsigned(data.size()),
                 reinterpret_cast<const unsigned char *>(key.constData()), unsigned(key.size()));
    return out;
}

DESCBCPKCS7PaddingWithBase64::DESCBCPKCS7PaddingWithBase64(const QString &key, const QString &iv,
                                                           bool utf8Mode)
{
    m_cipher.setUTF8Mode(utf8Mode);
    m_cipher.setKeyAndIV(key, iv);
}

QString DESCBCPKCS7PaddingWithBase64::encrypt(const QString &text) const
{
    const QByteArray bytes = m_cipher.encrypt(text);
    if (bytes.isEmpty())
        return {};
    QByteArray out((bytes.size() + 2) / 3 * 4, '\0');
    TBase64::Base64_Encode(reinterpret_cast<const unsigned char *>(bytes.constData()), out.data(),
                           bytes.size());
    return QString::fromLatin1(out);
}

QString DESCBCPKCS7PaddingWithBase64::decrypt(const QString &base64) const
{
    const QByteArray text = base64.toLatin1();
    const int groups = text.size() / 4;
    int length = groups * 3;
    if (groups > 0) {
        const char *last = text.constData() + groups * 4 - 4;
        length -= (last[2] == '=') + (last[3] == '=');
    }
    QByteArray decoded(groups * 3, '\0');
    TBase64::Base64_Decode(text.constData(), reinterpret_cast<unsigned char *>(decoded.data()),
                           text.size());
    decoded.truncate(length);
    const QByteArray plain = m_cipher.decrypt(decoded);
    const int end = plain.indexOf('\0');
    return QString::fromUtf8(plain.constData(), end < 0 ? plain.size() : end);
}
