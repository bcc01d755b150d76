#pragma once

#include "hostlink_export.h"
#include "kivoenumdefine.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Static helpers shared by the whole system: card-type questions, BCD,
// version and remark texts, small file readers, the program package
// dictionary, EDID checksums, gamma curves and byte packing.
class HOSTLINK_EXPORT KivoCurrencyCommon
{
public:
    enum EquipFreType {
        Fre24 = 0, Fre25 = 1, Fre30 = 2, Fre48 = 3, Fre50 = 4,
        Fre60 = 5, Fre72 = 6, Fre85 = 7, Fre100 = 8, Fre120 = 9,
    };
    // Kind of program (firmware part) of a card.
    enum ProgramType {
        ProgramType0 = 0, ProgramType1, ProgramType2, ProgramType3, ProgramType4, ProgramType5, ProgramType6,
    };
    enum LowGrayQueryMode { LowGrayOff = 0, LowGrayMode1 = 1, LowGrayMode2 = 2 };
    enum GrayRealizeType { GrayRealize0 = 0, GrayRealize1 = 1, GrayRealize2 = 2, GrayRealize3 = 3 };

    // One byte of the package format that scrambles program files. It hides
    // nothing: it only has to match what the package producer uses.
    static constexpr quint8 ProgramFileScrambleKey = 0xA5;

    KivoCurrencyCommon() = default;

    static bool ArrayCopy(const QByteArray &source, int sourceStart, QByteArray *destination,
                          int destinationStart, int length);

    static KivoEnumDefine::QXCardType modelIdToQXCarType(int modelId);
    static bool IsRWCardType(int modelId);
    static bool isSupportInputSource(KivoEnumDefine::QXCardType type);
    static int getRWCInputSourceCount(KivoEnumDefine::QXCardType type);
    static int getRWCMaxWindowsCount(KivoEnumDefine::QXCardType type);
    static int getRWCMaxOuputCount(KivoEnumDefine::QXCardType type);
    static int getRWCMaxScreenCount(KivoEnumDefine::QXCardType type);
    static QString getRWCOupputNameByIndex(int index);
    static bool IsSupportLoadProgram(KivoEnumDefine::QXCardType type, ProgramType program);
    static bool IsSupportThisRelution(double rate, int a, int b, int c, int d, int limit);

    static int DectoBCD(int value);
    static int BCDtoDec(int bcd);
    static QString GetVerInfo(const QByteArray &bytes);
    static QString GetRemarks(const QByteArray &bytes);
    static double GetInputFrequencyValue(EquipFreType type);
    static EquipFreType GetInputFrequencyEnum(double hz, bool *ok);

    // EDID: byte 127 (and 255 for two blocks) makes each 128-byte block sum to 0.
    static bool CalculateSum(QByteArray *bytes);

    static bool GetFileValue(const QString &fileName, QByteArray *bytes);
    static bool OpenFile(const QString &fileName, QByteArray *bytes);
    static bool GetDisplayInfo(QByteArray *bytes, const QString &fileName);
    // Overwrites an existing file from its start without shortening it.
    static bool SaveFile(const QString &fileName, const QByteArray &bytes);

    static bool GetPropertyFileValue(const QString &dictionaryFile, int *model, QStringList *fileNames);
    static bool EncryptionOrDecryption(const QString &fileName, quint8 key, QByteArray *bytes);
    static bool GetProgramEdition(const QString &folder, QString *version, int *model);

    // 256-entry gamma curve; the caller owns the returned array (delete[]).
    static int *CountGammaCurve(int *count, double gamma, int bitDepth, double brightness,
                                bool lowGrayReshape, bool blendedLift, int limit);
    static int *CountGammaCurve(int *count, double gamma, int bitDepth, double brightness,
                                bool lowGrayReshape, bool blendedLift, LowGrayQueryMode mode,
                                GrayRealizeType realizeType, int limit);
    static int GetGammaBaseParameters(int bitDepth, LowGrayQueryMode mode, GrayRealizeType realizeType);
    static void GetGammaTable(const int *curve, int count, QByteArray *out);
    static QByteArray GetGammaTable(const QByteArray &bytes);
    // 256-byte power table; each entry holds the high byte of its 16-bit value.
    static QByteArray GetGammaValue(int start, int end, int low, int high, double gamma);
    static QByteArray GetGammaValue(int start, int low, double gamma);

    static bool setBytesFromInt(QByteArray *bytes, int start, int n, int value, int *next);
    static int getVauleFromBytes(const QByteArray &bytes, int start, int n, int *next);
};
