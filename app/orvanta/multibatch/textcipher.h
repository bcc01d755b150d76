#pragma once

#include <QByteArray>
#include <QString>

// Key and initialisation vector of the colour gamut information files.
// Obfuscation only: every installation uses the same text so that files can
// be exchanged, so it is no secret and nothing deciphered with it is trusted.
inline constexpr char ColorGamutFileKey[] = "qelturbs";

// DES block cipher (triple DES for keys of 16 or more bytes), ECB or CBC,
// with zero, 0x80 or PKCS#7 padding. Stateless: callers supply every buffer.
class TDES
{
public:
    enum Padding { PadZero = 0, PadIso = 1, PadPkcs7 = 2 };
    using SubKeys = bool[16][48];

    // Enciphering needs room for len - len % 8 + 8 output bytes; deciphering
    // handles whole blocks only and needs one zero byte after them, since the
    // padding removal looks for the end of the plaintext.
    static bool RunDES(bool decrypt, bool cbc, int padding, const unsigned char *iv,
                       const unsigned char *in, unsigned char *out, unsigned int len,
                       const unsigned char *key, unsigned int keyLen);
    static bool RunPad(bool decrypt, int padding, const unsigned char *in, unsigned int len,
                       unsigned char *out, unsigned int &outLen);

    static void SetSubKey(SubKeys &subKey, const unsigned char key[8]);
    static void DES(unsigned char out[8], const unsigned char in[8], const SubKeys &subKey,
                    bool decrypt);
};

// Base64 of RFC 4648 (standard alphabet, "=" padding, no line breaks).
class TBase64
{
public:
    static void Base64_Encode(const unsigned char *in, char *out, int len);
    // Decodes len / 4 whole groups; characters outside the alphabet count as
    // zero bits. The result carries nothing.
    static int Base64_Decode(const char *in, unsigned char *out, int len);

    static int GetLenEncode(const char *str);
    static int GetLenDecode(const char *str);
    // New zero-filled arrays that the caller frees with delete[].
    static char *Base64_Encode(const char *str);
    static char *Base64_Decode(const char *str);
};

class DESCBCPKCS7Padding
{
public:
    DESCBCPKCS7Padding() = default;
    DESCBCPKCS7Padding(const QString &key, const QString &iv, bool utf8Mode);

    void setKeyAndIV(const QString &key, const QString &iv);
    void setUTF8Mode(bool on) { m_utf8Mode = on; }

    static int getHintOutPutLen(int n) { return n - n % 8 + 8; }

    QByteArray encrypt(QString text) const;
    // The plaintext ends at the first zero byte; the array keeps its full size.
    QByteArray decrypt(const QByteArray &data) const;

private:
    QString m_key;
    QString m_iv;
    bool m_utf8Mode = true;
};

class DESCBCPKCS7PaddingWithBase64
{
public:
    DESCBCPKCS7PaddingWithBase64(const QString &key, const QString &iv, bool utf8Mode);

    QString encrypt(const QString &text) const;
    QString decrypt(const QString &base64) const;

private:
    DESCBCPKCS7Padding m_cipher;
};
