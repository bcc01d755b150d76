/*
 * Answers card-type questions and converts numbers, bytes and small files into the forms the
 * callers need. The functions keep no changing state between calls, and file reads go through
 * SafeFile with one common size limit. GetProgramEdition chains several helpers: it reads the
 * package dictionary, unscrambles one listed file and formats its version bytes. The gamma
 * functions form another chain, in which a curve of integers is built, optionally raised at its
 * dark end, and then packed into bytes by GetGammaTable.
 */
#include "kivocurrencycommon.h"

#include "videocontroldataconversion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <memory>
#include <safefile.h>

// Messages below warning level stay off unless logging rules enable them.
Q_LOGGING_CATEGORY(lcCommon, "orvanta.hostlink.common", QtWarningMsg)

using CardType = KivoEnumDefine::QXCardType;

// Pads a short destination with zeros and never shortens a long one. Copying 2 bytes to position 5
// of a 3-byte array first appends 4 zeros, which makes 7 bytes.
bool KivoCurrencyCommon::ArrayCopy(const QByteArray &source, int sourceStart, QByteArray *destination,
                                   int destinationStart, int length)
{
    // Added in 64 bits, so that a large start plus length cannot wrap round and pass the check.
    if (sourceStart < 0 || qint64(source.size()) < qint64(sourceStart) + length)
        return false;
    // Tested before the destination, so an empty copy succeeds even when the destination is null.
    if (length < 1)
        return true;
    if (!destination || destinationStart < 0)
        return false;
    if (destination->size() < destinationStart + length)
        destination->append(QByteArray(destinationStart + length - destination->size(), '\0'));
    std::copy_n(source.constData() + sourceStart, length, destination->data() + destinationStart);
    return true;
}

KivoEnumDefine::QXCardType KivoCurrencyCommon::modelIdToQXCarType(int modelId)
{
    static const CardType known[] = {
        KivoEnumDefine::QS11, KivoEnumDefine::QS12, KivoEnumDefine::HDMICard, KivoEnumDefine::TVCard,
        KivoEnumDefine::VirtualSender, KivoEnumDefine::Scanner, KivoEnumDefine::KivomaxHD, KivoEnumDefine::ZN91,
        KivoEnumDefine::PL52, KivoEnumDefine::PL53, KivoEnumDefine::TR61, KivoEnumDefine::TR62,
        KivoEnumDefine::TR62A, KivoEnumDefine::PL51, KivoEnumDefine::Kivo3DHD, KivoEnumDefine::TR61E,
        KivoEnumDefine::TR62E, KivoEnumDefine::JX71E, KivoEnumDefine::JX72E, KivoEnumDefine::RW82,
        KivoEnumDefine::RW83, KivoEnumDefine::FunctionCard, KivoEnumDefine::HDMICard6P,
    };
    // Bits above the lower 16 are dropped: 0x20005 and 0x0005 are looked up as the same id.
    const int id = modelId & 0xFFFF;
    for (CardType type : known) {
        if (int(type) == id)
            return type;
    }
    // An unknown id also ends here, so QS11 as a result does not prove that the id was recognised.
    return KivoEnumDefine::QS11;
}

bool KivoCurrencyCommon::IsRWCardType(int modelId)
{
    // Compares the whole id, without the masking that modelIdToQXCarType does.
    return modelId == KivoEnumDefine::RW82 || modelId == KivoEnumDefine::RW83;
}

bool KivoCurrencyCommon::isSupportInputSource(CardType type)
{
    return IsRWCardType(type);
}

int KivoCurrencyCommon::getRWCInputSourceCount(CardType type)
{
    return IsRWCardType(type) ? 8 : 0;
}

int KivoCurrencyCommon::getRWCMaxWindowsCount(CardType type)
{
    return IsRWCardType(type) ? 3 : 10000;
}

int KivoCurrencyCommon::getRWCMaxOuputCount(CardType type)
{
    if (type == KivoEnumDefine::RW82)
        return 2;
    if (type == KivoEnumDefine::RW83)
        return 3;
    return 4;
}

int KivoCurrencyCommon::getRWCMaxScreenCount(CardType type)
{
    if (type == KivoEnumDefine::RW82)
        return 2;
    if (type == KivoEnumDefine::RW83)
        return 3;
    return 225;
}

QString KivoCurrencyCommon::getRWCOupputNameByIndex(int)
{
    return QString();
}

bool KivoCurrencyCommon::IsSupportLoadProgram(CardType type, ProgramType program)
{
    return type == KivoEnumDefine::RW82
           && (program == ProgramType0 || program == ProgramType2 || program == ProgramType6);
}

// Compares (a + c) * (b + d) * rate, in whole millions, with the limit. With 1920 + 280, 1080 + 45
// and a rate of 60 the product is 148,500,000, f is 14850 and the compared figure 148; a limit of
// 149 passes and 148 does not.
bool KivoCurrencyCommon::IsSupportThisRelution(double rate, int a, int b, int c, int d, int limit)
{
    const double product = double(qint64(a) + c) * double(qint64(b) + d) * rate / 10000.0;
    const qint64 f = qint64(std::trunc(product));
    if (f < 0)
        return false;
    return f / 100 < limit;
}

int KivoCurrencyCommon::DectoBCD(int value)
{
    // Two BCD digits hold 0 to 99 only, and -1 marks everything else. 59 becomes 0x59.
    if (value < 0 || value > 99)
        return -1;
    return ((value / 10) << 4) | (value % 10);
}

int KivoCurrencyCommon::BCDtoDec(int bcd)
{
    // Looks at the low 8 bits only and does not reject digits above 9: 0x59 gives 59, while 0x1F
    // gives 10 + 15 = 25.
    return ((bcd >> 4) & 0x0F) * 10 + (bcd & 0x0F);
}

// Parts are hexadecimal without leading zeros: the bytes 01 0A 10 become "1.a.10".
QString KivoCurrencyCommon::GetVerInfo(const QByteArray &bytes)
{
    QStringList parts;
    parts.reserve(bytes.size());
    for (char byte : bytes)
        parts << QString::number(quint8(byte), 16);
    return parts.join(QLatin1Char('.'));
}

QString KivoCurrencyCommon::GetRemarks(const QByteArray &bytes)
{
    if (bytes.isNull())
        return QString();
    // Text ends at the first zero byte; without one the whole array is used.
    const int zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero >= 0 ? bytes.left(zero) : bytes);
}

// Indexed by the value of EquipFreType, so the order here must match that enum.
static const double kFrameRates[] = {24, 25, 30, 48, 50, 60, 72, 85, 100, 120};

double KivoCurrencyCommon::GetInputFrequencyValue(EquipFreType type)
{
    const int index = int(type);
    if (index < 0 || index >= int(std::size(kFrameRates)))
        return -1.0;
    return kFrameRates[index];
}

KivoCurrencyCommon::EquipFreType KivoCurrencyCommon::GetInputFrequencyEnum(double hz, bool *ok)
{
    for (int i = 0; i < int(std::size(kFrameRates)); ++i) {
        // Forgives rounding noise only: 59.94 does not count as 60.
        if (qFuzzyCompare(kFrameRates[i], hz)) {
            if (ok)
                *ok = true;
            return EquipFreType(i);
        }
    }
    // The fallback is itself a valid rate, so only ok tells a real 60 Hz from an unmatched value.
    if (ok)
        *ok = false;
    return Fre60;
}

// Needs 128 bytes from first onwards. If the first 127 add up to 300, the remainder is 44 and the
// last byte becomes 212, for a total of 512. The outer modulo covers a remainder of 0, which needs
// a 0 and not 256.
static void fixBlockSum(QByteArray *bytes, int first)
{
    unsigned sum = 0;
    for (int i = first; i < first + 127; ++i)
        sum += quint8(bytes->at(i));
    (*bytes)[first + 127] = char((256 - sum % 256) % 256);
}

bool KivoCurrencyCommon::CalculateSum(QByteArray *bytes)
{
    if (!bytes || bytes->size() < 128)
        return false;
    fixBlockSum(bytes, 0);
    // A length from 128 to 255 gets only its first block fixed, and bytes past the second block
    // are left alone.
    if (bytes->size() >= 256)
        fixBlockSum(bytes, 128);
    return true;
}

namespace {
// The data and dictionary files these helpers read are kilobytes; a file
// past this is none of them (or a device behind a link).
constexpr qint64 MaxDataFileBytes = 64 * 1024 * 1024;
} // namespace

bool KivoCurrencyCommon::GetFileValue(const QString &fileName, QByteArray *bytes)
{
    return bytes && SafeFile::readFile(fileName, bytes, MaxDataFileBytes);
}

bool KivoCurrencyCommon::OpenFile(const QString &fileName, QByteArray *bytes)
{
    QFile file;
    if (!bytes || !SafeFile::openForReading(&file, fileName, MaxDataFileBytes))
        return false;
    bytes->clear();
    while (!file.atEnd()) {
        const QByteArray piece = file.read(2048);
        // A read that yields nothing before the end would otherwise repeat forever.
        if (piece.isEmpty())
            break;
        bytes->append(piece);
    }
    return true;
}

bool KivoCurrencyCommon::GetDisplayInfo(QByteArray *bytes, const QString &fileName)
{
    // The result tells whether the file exists; a failed read shows up as empty bytes.
    if (!bytes || fileName.isEmpty() || !QFileInfo::exists(fileName))
        return false;
    if (!SafeFile::readFile(fileName, bytes, MaxDataFileBytes))
        bytes->clear();
    return true;
}

bool KivoCurrencyCommon::SaveFile(const QString &fileName, const QByteArray &bytes)
{
    // The bytes go over the file's start and its tail stays; the file is
    // saved whole, so that a failed write leaves it as it was.
    QByteArray content;
    if (!SafeFile::readFile(fileName, &content, MaxDataFileBytes))
        return false;
    // Writing 4 bytes over a 10-byte file leaves 10 bytes, the last 6 unchanged; writing 12 bytes
    // extends it to 12.
    content.replace(0, bytes.size(), bytes);
    return SafeFile::writeFile(fileName, content);
}

// The text after the line's first '>' up to the next '<'.
static bool dictionaryValue(const QString &line, QString *value)
{
    const int open = line.indexOf(QLatin1Char('>'));
    if (open < 0)
        return false;
    // Without a closing '<' the rest of the line is taken as the value.
    const int close = line.indexOf(QLatin1Char('<'), open + 1);
    *value = line.mid(open + 1, close < 0 ? -1 : close - open - 1);
    return true;
}

// Works line by line and not as an XML parser, so a tag and its value must share a line. File
// names are appended in file order, on which GetProgramEdition relies; a later valid model
// replaces an earlier one.
bool KivoCurrencyCommon::GetPropertyFileValue(const QString &dictionaryFile, int *model, QStringList *fileNames)
{
    QFile file;
    if (!SafeFile::openForReading(&file, dictionaryFile, MaxDataFileBytes))
        return false;
    QTextStream in(&file);
    QString line;
    while (in.readLineInto(&line)) {
        QString value;
        if (line.contains(QLatin1String("SenderModel"))) {
            if (!dictionaryValue(line, &value))
                continue;
            const QString code = value.trimmed();
            bool okHigh = false;
            bool okLow = false;
            const int high = code.left(2).toInt(&okHigh, 16);
            const int low = code.mid(2, 2).toInt(&okLow, 16);
            // Accepts exactly four hex digits and otherwise leaves model alone: "1A2B" gives 26 *
            // 256 + 43 = 6699.
            if (model && okHigh && okLow && code.size() == 4)
                *model = high * 256 + low;
        } else if (line.contains(QLatin1String("StrFileName"))) {
            if (dictionaryValue(line, &value) && fileNames)
                fileNames->append(value);
        }
    }
    return true;
}

// XOR undoes itself, so the same call with the same key scrambles and unscrambles. Only the bytes
// in memory change, not the file.
bool KivoCurrencyCommon::EncryptionOrDecryption(const QString &fileName, quint8 key, QByteArray *bytes)
{
    // OpenFile also refuses a null array, which the lines below depend on.
    if (!OpenFile(fileName, bytes))
        return false;
    char *data = bytes->data();
    for (int i = 0; i < bytes->size(); ++i)
        data[i] = char(quint8(data[i]) ^ key);
    return true;
}

// A name taken from a package must stay inside the package folder.
static bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && name != QLatin1String("..") && name != QLatin1String(".") && !QDir::isAbsolutePath(name);
}

bool KivoCurrencyCommon::GetProgramEdition(const QString &folder, QString *version, int *model)
{
    int packageModel = 0;
    QStringList names;
    if (!GetPropertyFileValue(folder + QLatin1String("/KivoDictionary.xml"), &packageModel, &names))
        return false;
    // Set before the file names are checked, so the caller may receive a model although the
    // function then returns false. It is 0 if the dictionary held no valid one.
    if (model)
        *model = packageModel;
    if (names.size() < 4) {
        qCWarning(lcCommon) << "program package lists fewer than four program files:" << folder;
        return false;
    }
    const QString name = names.at(3).trimmed();
    if (!isPlainFileName(name)) {
        qCWarning(lcCommon) << "program package names a file outside its folder:" << name;
        return false;
    }
    QByteArray content;
    if (!EncryptionOrDecryption(folder + QLatin1Char('/') + name, ProgramFileScrambleKey, &content))
        return false;
    // Bytes 4 to 7 of the unscrambled file form the version; a shorter file yields fewer parts.
    if (version)
        *version = GetVerInfo(content.mid(4, 4));
    return true;
}

// Builds a power curve scaled to top, optionally reshapes it, lifts its dark end, and finally
// rescales it to 16 bits. The steps work in double and round only at the end, so that small dark
// values are not lost early.
int *KivoCurrencyCommon::CountGammaCurve(int *count, double gamma, int bitDepth, double brightness,
                                         bool lowGrayReshape, bool blendedLift, int limit)
{
    // A value out of range is replaced by the default, not clamped: a gamma of 5.0 becomes 2.8.
    const double p = (gamma >= 1.0 && gamma <= 4.0) ? gamma : 2.8;
    const double b = (brightness >= 0.0 && brightness <= 1.0) ? brightness : 1.0;
    const int n = bitDepth <= 20 ? bitDepth : 16;
    // Depth 14 at brightness 0.5 gives 16384 * 0.5 - 1 = 8191; depth 8 would give 255 and is
    // raised to 1023.
    const double top = std::max(1023.0, std::pow(2.0, n) * b - 1.0);

    double v[256];
    for (int i = 0; i < 256; ++i)
        v[i] = top * std::pow(i / 255.0, p);

    if (p > 1.0 && lowGrayReshape) {
        const double q = p + 0.2;
        const double h = 2.0 * top + v[234];
        for (int i = 0; i <= 234; ++i)
            v[i] = std::pow(i / 234.0, q) * h / 3.0;
        // The bright end is a parabola that bends downwards. Since 489 is 234 + 255 and 21 is 255
        // - 234, c makes it meet the lower part's h / 3 at 234, and d makes it reach top at 255. A
        // change of the joint at 234 must change these constants too.
        const double a = (p - 0.2) * (h / 3.0) / -9828.0;
        const double c = -489.0 * a + (top - h / 3.0) / 21.0;
        const double d = top - a * 255.0 * 255.0 - 255.0 * c;
        for (int i = 235; i <= 255; ++i)
            v[i] = std::min(top, a * i * i + c * i + d);
    }

    if (p > 1.0) {
        double x = 0.0;
        for (int j = 1; j < 256 && v[j] < j; ++j)
            x = v[j];
        // At a top of 65535 the logarithm is 0 and the formula would divide by zero, hence the
        // fixed 3.
        const double k = top < 65535.0 ? 3.0 / std::pow(std::log2(65535.0 / top), 0.4) : 3.0;
        const double m = std::max(k, x);
        if (blendedLift) {
            // m is never below k, which is positive, so the division is defined and s stays from 0
            // to below 1.
            const double s = (m - k) / m;
            for (int i = 1; i < 256; ++i) {
                if (v[i] < i)
                    v[i] = (3.0 * v[i] + s * i + k) * 0.25;
            }
        } else {
            int last = 1;
            for (int i = 1; i < 256; ++i) {
                if (v[i] < i) {
                    v[i] = i;
                    last = i;
                }
            }
            // c lies between 1 and 33, which keeps the averaged neighbours inside the 256 entries.
            // With last at 60, c is 20 and entries 40 to 79 are smoothed, the window widening up
            // to the middle and narrowing after it.
            const int span = std::min(std::max(last, 5), 100);
            const int c = span / 3;
            // Averages go to a second array, so that each one reads neighbours not yet smoothed.
            double smoothed[256];
            std::copy(std::begin(v), std::end(v), std::begin(smoothed));
            auto smooth = [&v, &smoothed](int t, int w) {
                smoothed[t] = (v[t - w / 2] + v[t - w / 3] + v[t] + v[t + w / 3] + v[t + w / 2]) * 0.2;
            };
            for (int j = 0; j < c; ++j)
                smooth(2 * c + j, j + 2);
            for (int j = 0; j < c; ++j)
                smooth(3 * c + j, c + 2 - j);
            for (int t = 2 * c; t < 4 * c; ++t)
                v[t] = smoothed[t];
        }
    }

    // Depths outside 1..16 keep every bit of the 16-bit value.
    const int clearBits = (n >= 1 && n <= 16) ? 16 - n : 0;
    // Depth 14 clears the lowest 2 bits, which leaves multiples of 4.
    const int mask = ~((1 << clearBits) - 1);
    int *out = new int[256];
    for (int i = 0; i < 256; ++i) {
        int value = int(v[i] * 65535.0 / top + 0.5);
        // Dividing by top has cancelled the brightness contained in it, so it is applied here. At
        // 0.5 and depth 14 the last entry goes from 65535 to 32767, then to 32764.
        value = int(value * b) & mask;
        // A limit of 0 means none. It acts after the mask, so a capped entry may have low bits
        // set.
        if (limit != 0)
            value = std::min(value, limit);
        out[i] = value;
    }
    if (count)
        *count = 256;
    return out;
}

// Returns 0 when no base applies. Depth 14 gives 16 in mode 1 and 32 in mode 2, but GrayRealize3
// takes the smaller base even in mode 2.
int KivoCurrencyCommon::GetGammaBaseParameters(int bitDepth, LowGrayQueryMode mode, GrayRealizeType realizeType)
{
    const bool lowGray = mode == LowGrayMode1 || mode == LowGrayMode2 || realizeType == GrayRealize3;
    if (bitDepth < 1 || bitDepth > 16 || !lowGray)
        return 0;
    if (mode == LowGrayMode1 || realizeType == GrayRealize3)
        return 1 << (18 - bitDepth);
    return 1 << (19 - bitDepth);
}

int *KivoCurrencyCommon::CountGammaCurve(int *count, double gamma, int bitDepth, double brightness,
                                         bool lowGrayReshape, bool blendedLift, LowGrayQueryMode mode,
                                         GrayRealizeType realizeType, int limit)
{
    int *curve = CountGammaCurve(count, gamma, bitDepth, brightness, lowGrayReshape, blendedLift, limit);
    const int base = GetGammaBaseParameters(bitDepth, mode, realizeType);
    if (base == 0)
        return curve;
    bool first = true;
    for (int i = 0; i < 256; ++i) {
        if (curve[i] == 0)
            continue;
        if (first) {
            curve[i] = std::min(base, 65535);
            first = false;
            continue;
        }
        // The entry before has already been raised, so stopping at 512 regardless could make the
        // curve fall. With base 16, 505 becomes 521; a following 515 is not above that and becomes
        // 531, and a following 560 ends the loop.
        if (curve[i] >= 512 && i > 0 && curve[i] > curve[i - 1])
            break;
        curve[i] = std::min(curve[i] + base, 65535);
    }
    return curve;
}

// Writes the low byte first: 0x1234 becomes 34 12. The curve must hold at least count entries.
void KivoCurrencyCommon::GetGammaTable(const int *curve, int count, QByteArray *out)
{
    if (!out)
        return;
    out->resize(2 * std::max(count, 0));
    for (int k = 0; k < count; ++k) {
        (*out)[2 * k] = char(curve[k] & 0xFF);
        (*out)[2 * k + 1] = char((curve[k] >> 8) & 0xFF);
    }
}

// Widens each byte to a 16-bit entry, low byte first: 80 becomes 80 00.
QByteArray KivoCurrencyCommon::GetGammaTable(const QByteArray &bytes)
{
    QByteArray out;
    out.reserve(bytes.size() * 2);
    for (char byte : bytes) {
        out.append(byte);
        out.append('\0');
    }
    return out;
}

QByteArray KivoCurrencyCommon::GetGammaValue(int start, int end, int low, int high, double gamma)
{
    start = std::clamp(start, 0, 255);
    end = std::clamp(end, 0, 255);
    low = std::clamp(low, 0, 65535);
    high = std::clamp(high, 0, 65535);
    QByteArray table(256, '\0');
    for (int i = 0; i < 256; ++i) {
        int value;
        // Testing end first means the power branch runs only when start is below end, so it never
        // divides by zero; otherwise the table is a plain step.
        if (i >= end)
            value = high;
        else if (i < start)
            value = low;
        else
            value = int(low + (high - low) * std::pow(double(i - start) / (end - start), gamma) + 0.5);
        // From 0 to 65535 over 0 to 255 with gamma 1, entry 128 is 32896, or 0x8080, and is stored
        // as 0x80.
        table[i] = char((value >> 8) & 0xFF);
    }
    return table;
}

QByteArray KivoCurrencyCommon::GetGammaValue(int start, int low, double gamma)
{
    return GetGammaValue(start, 255, low, 65535, gamma);
}

bool KivoCurrencyCommon::setBytesFromInt(QByteArray *bytes, int start, int n, int value, int *next)
{
    return VideoControlDataConversion::SetBytesFromInt(bytes, start, n, value, next);
}

int KivoCurrencyCommon::getVauleFromBytes(const QByteArray &bytes, int start, int n, int *next)
{
    return int(VideoControlDataConversion::GetVauleFromBytes(bytes, start, n, next));
}
