/*
 * Enciphers and deciphers whole program files in memory as a run of separate RC2-CBC units.
 * ReadFileToEncryptOrDecrypt reads the source through SafeFile, passes the bytes to encryptUnits
 * or decryptUnits, and writes the result only when that succeeded. Both run each unit through
 * cbcUnit, which starts the cipher afresh every time; adding, checking and removing the padding is
 * left to them. The cipher is fetched on first use and shared from then on.
 */
#include "cryptrc2.h"

#include <QLoggingCategory>

#include <openssl/evp.h>
#include <openssl/provider.h>

#include <memory>

#include <safefile.h>

Q_LOGGING_CATEGORY(lcCryptRc2, "orvanta.kvcryptrc2", QtWarningMsg)

namespace {

// Constants of the package format, shared by every producer of packages.
constexpr unsigned char ProgramFileKey[16] = {0x4B, 0x69, 0x76, 0x6F, 0x4F, 0x72, 0x76, 0x50,
                                              0x72, 0x6F, 0x67, 0x72, 0x61, 0x6D, 0x30, 0x31};
constexpr unsigned char ProgramFileIv[8] = {0x12, 0x34, 0x56, 0x78, 0x90, 0xAB, 0xCD, 0xEF};

constexpr int UnitPlainSize = 1024;
constexpr int BlockSize = 8;
constexpr int UnitStoredSize = UnitPlainSize + BlockSize;

// RC2 lives in OpenSSL 3's legacy provider; loading a provider explicitly
// stops the implicit load of the default one, so both are loaded. They stay
// loaded for the life of the process.
const EVP_CIPHER *rc2Cbc()
{
    // The static initialiser runs once, even with several threads calling. A failed fetch is kept
    // as well: the result stays null until the process ends, with one warning and no retry.
    static const EVP_CIPHER *const cipher = [] {
        const bool legacy = OSSL_PROVIDER_load(nullptr, "legacy") != nullptr;
        const bool standard = OSSL_PROVIDER_load(nullptr, "default") != nullptr;
        EVP_CIPHER *fetched = EVP_CIPHER_fetch(nullptr, "RC2-CBC", nullptr);
        if (!fetched)
            qCWarning(lcCryptRc2) << "RC2 is not available (legacy provider" << legacy << ", default" << standard
                                  << ")";
        // The fetched cipher is held for good, so callers must not free it.
        return fetched;
    }();
    return cipher;
}

// Lets unique_ptr free the context on every return path.
struct CtxFree
{
    void operator()(EVP_CIPHER_CTX *ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// One unit (a whole number of blocks) through RC2-CBC without padding.
bool cbcUnit(EVP_CIPHER_CTX *ctx, bool encrypt, const char *in, int length, QByteArray *out)
{
    const EVP_CIPHER *cipher = rc2Cbc();
    if (!cipher || length % BlockSize != 0)
        return false;
    // Starting again from the same vector ends the chaining at the unit border, so each unit can
    // be deciphered without the one before it.
    if (EVP_CipherInit_ex2(ctx, cipher, ProgramFileKey, ProgramFileIv, encrypt ? 1 : 0, nullptr) != 1)
        return false;
    // Set after the init, as OpenSSL expects. With its own padding off, output is as long as
    // input, and deciphering returns the padding bytes for decryptUnits to check.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    const int start = out->size();
    // One block more than needed, since OpenSSL may ask for that much room. The resize must come
    // before target is taken, because it can move the buffer.
    out->resize(start + length + BlockSize);
    int written = 0;
    int finalWritten = 0;
    auto *target = reinterpret_cast<unsigned char *>(out->data() + start);
    if (EVP_CipherUpdate(ctx, target, &written, reinterpret_cast<const unsigned char *>(in), length) != 1
        || EVP_CipherFinal_ex(ctx, target + written, &finalWritten) != 1) {
        // Drops the partial unit, so out holds just what it held before the call.
        out->resize(start);
        return false;
    }
    out->resize(start + written + finalWritten);
    return written + finalWritten == length;
}

} // namespace

// Example for 2500 bytes: 2 whole units give 2064, the rest of 452 is cut to 448 and gains 8,
// together 2520. Exactly 1024 bytes give 1032 + 8 = 1040.
qint64 CryptRc2::storedLength(qint64 plainLength)
{
    const qint64 units = plainLength / UnitPlainSize;
    const qint64 rest = plainLength % UnitPlainSize;
    return units * UnitStoredSize + rest - rest % BlockSize + BlockSize;
}

bool CryptRc2::isAvailable() { return rc2Cbc() != nullptr; }

bool CryptRc2::encryptUnits(const QByteArray &plain, QByteArray *stored)
{
    if (!stored)
        return false;
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return false;
    // Collected locally, so *stored is left untouched when a unit fails.
    QByteArray out;
    out.reserve(int(storedLength(plain.size())));
    QByteArray unit;
    int offset = 0;
    // Every unit is padded, so a plain text of whole units ends with a unit
    // of padding only.
    while (true) {
        const int take = qMin(UnitPlainSize, plain.size() - offset);
        const bool last = take < UnitPlainSize;
        // The last unit gets 1 to 8 bytes to reach a block border: 452 bytes need 4, each of value
        // 4. A full unit gets 8 bytes of value 8.
        const int pad = last ? BlockSize - take % BlockSize : BlockSize;
        unit = plain.mid(offset, take);
        unit.append(QByteArray(pad, char(pad)));
        if (!cbcUnit(ctx.get(), true, unit.constData(), unit.size(), &out))
            return false;
        offset += take;
        // Only a unit shorter than 1024 ends the loop, so empty input still yields one 8-byte
        // unit.
        if (last)
            break;
    }
    *stored = out;
    return true;
}

bool CryptRc2::decryptUnits(const QByteArray &stored, QByteArray *plain)
{
    if (!plain)
        return false;
    const int units = stored.size() / UnitStoredSize;
    const int rest = stored.size() % UnitStoredSize;
    // The closing unit is 8 to 1024 bytes long and never missing, so a size without a rest,
    // including 0, is not the stored form.
    if (rest == 0 || rest % BlockSize != 0)
        return false;
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return false;
    QByteArray out;
    out.reserve(units * UnitPlainSize + rest);
    const QByteArray fullPad(BlockSize, char(BlockSize));
    // The bound is inclusive: index units is the short closing unit after the full ones.
    for (int i = 0; i <= units; ++i) {
        const bool last = i == units;
        const int size = last ? rest : UnitStoredSize;
        if (!cbcUnit(ctx.get(), false, stored.constData() + i * UnitStoredSize, size, &out))
            return false;
        // The padding tells a wrong key or a damaged file from a program.
        const int pad = quint8(out.at(out.size() - 1));
        // A full unit must carry a whole block of padding; only the last may have less.
        if (pad < 1 || pad > BlockSize || (!last && pad != BlockSize))
            return false;
        if (out.mid(out.size() - pad) != QByteArray(pad, char(pad)))
            return false;
        // Removed before the next unit is appended, so that the plain bytes join without gaps.
        out.resize(out.size() - pad);
    }
    *plain = out;
    return true;
}

bool CryptRc2::ReadFileToEncryptOrDecrypt(const QString &source, const QString &destination, CRYPTSTYLE style,
                                          CRYPTTYPE type)
{
    if (type != CRYPT_CBC || (style != CRYPT_ENCRYPT && style != CRYPT_DECRYPT))
        return false;
    QByteArray input;
    QString refused;
    // The cap also keeps the int sizes used above in range: 256 MiB of plain text is stored in
    // about 258 MiB.
    if (!SafeFile::readFile(source, &input, CryptRc2::MaxFileBytes, &refused)) {
        qCWarning(lcCryptRc2).noquote() << "cannot read" << source << refused;
        return false;
    }

    QByteArray output;
    const bool ok = style == CRYPT_ENCRYPT ? encryptUnits(input, &output) : decryptUnits(input, &output);
    if (!ok) {
        qCWarning(lcCryptRc2) << "not a protected program file:" << source;
        return false;
    }
    QString reason;
    // The destination is first touched here, so an earlier failure leaves it as it was.
    if (!SafeFile::writeFile(destination, output, &reason)) {
        qCWarning(lcCryptRc2) << "cannot write" << destination << reason;
        return false;
    }
    return true;
}
