#include "chiplayouts_p.h"

#include <array>
#include <cmath>

namespace ChipLayouts {

namespace {

using K = KivoEnumDefine;

constexpr Coder field(quint8 shift, quint8 mask, quint8 pos)
{
    return Coder{Coder::Field, shift, mask, pos};
}

constexpr Coder NoGain{Coder::None, 0, 0, 0};
constexpr Coder LevelCoder{Coder::Levels, 0, 0x03, 0};

// Top six bits of a code in bits 0-5, 4-9, 1-6 or 2-7 of a colour word.
constexpr Coder Six0 = field(2, 0x3F, 0);
constexpr Coder Six4 = field(2, 0x3F, 4);
constexpr Coder Six1 = field(2, 0x3F, 1);
constexpr Coder Six2 = field(2, 0x3F, 2);

// Byte 0, the fixed word, then red, green, blue and virtual red.
constexpr ImageLayout standard(quint16 fixedWord, quint16 colourBits, Coder coder,
                               Coder decoder)
{
    return ImageLayout{5,
                       {fixedWord, colourBits, colourBits, colourBits, colourBits, 0, 0, 0},
                       {-1, Red, Green, Blue, VirtualRed, -1, -1, -1},
                       coder,
                       {1, 2, 3, 4},
                       decoder};
}

constexpr ImageLayout standard(quint16 fixedWord, quint16 colourBits, Coder coder)
{
    return standard(fixedWord, colourBits, coder, coder);
}

// First group.
constexpr ImageLayout L1 = standard(0xC03F, 0x0000, Six0);
constexpr ImageLayout Low6 = standard(0x003F, 0x0000, Six0); // also the L2 and A0 layouts
constexpr ImageLayout L3 = standard(0x3C3F, 0x0000, Six0);
constexpr ImageLayout Mid6 = standard(0x03F0, 0x0000, Six4); // also MBIA043 and B
constexpr ImageLayout Mid6Bit10 = standard(0x03F0, 0x0400, Six4); // also MY9262 and B4
constexpr ImageLayout L6 = standard(0x03F0, 0x8400, Six4);
constexpr ImageLayout L7 = standard(0x037E, 0xC400, Six1);
constexpr ImageLayout L8 = ImageLayout{5,
                                       {0xC000, 0, 0, 0, 0, 0, 0, 0},
                                       {-1, -1, -1, -1, -1, -1, -1, -1},
                                       NoGain,
                                       {-1, -1, -1, -1},
                                       NoGain};
// Second group.
constexpr ImageLayout Mbi5224Layout = standard(0x0003, 0x0000, LevelCoder);
constexpr ImageLayout Dm13hLayout = standard(0x03F4, 0x0000, Six4);
constexpr ImageLayout My9163Layout = standard(0x03FF, 0x0000, field(0, 0xFF, 0));
constexpr ImageLayout My9373Layout = standard(0x003E, 0x0000, field(3, 0x1F, 1));
constexpr ImageLayout My9268Layout = standard(0x00FC, 0x0000, Six2);
// Third group.
constexpr ImageLayout A1 = standard(0x013F, 0x0000, Six0);
constexpr ImageLayout T = standard(0xFFFF, 0x0000, field(0, 0x7F, 0));
constexpr ImageLayout F = standard(0x01F0, 0x0000, field(3, 0x1F, 4));
// Writes the top two bits of a code only, but reads like layout B.
constexpr ImageLayout M = standard(0x1F00, 0x0000, field(6, 0x03, 8), Six4);
// SCL8060: 17 bytes; the last word repeats red, and virtual red is read from it.
constexpr ImageLayout L = ImageLayout{8,
                                      {0x00FC, 0xC0FC, 0x00FC, 0x00FC, 0x2000, 0x0C00, 0x9000, 0x2000},
                                      {-1, -1, -1, -1, Red, Green, Blue, Red},
                                      Six2,
                                      {4, 5, 6, 7},
                                      Six2};

using R = StepRule;

constexpr ChipRow Rows[] = {
    // chip                firstFlag thirdFlag rule default layout
    {K::Chip_MBI5036,      true,  true,  R::Split256And65, 43, &L1},
    {K::Chip_MBI5030,      false, true,  R::Split256And65, 42, &Mid6},
    {K::Chip_MBI5034,      true,  true,  R::Split256And65, 43, &Low6},
    {K::Chip_MBI5038,      true,  true,  R::Split256And65, 43, &L3},
    {K::Chip_MBI5037,      true,  true,  R::None,           0, &L8},
    {K::Chip_MBI5039,      true,  true,  R::Split256And65, 43, &L1},
    {K::Chip_MBI5040,      false, true,  R::Linear32,      32, &L7},
    {K::Chip_MBI5041B,     false, false, R::Split256And65, 43, &Mid6},
    {K::Chip_MBI5042,      false, false, R::Split256And65, 43, &Mid6Bit10},
    {K::Chip_MBI5042B,     false, false, R::Split256And65, 43, &L6},
    {K::Chip_MBI5043,      false, false, R::Split256And65, 43, &Mid6},
    {K::Chip_MBI5045,      false, true,  R::Split256And65, 43, &L6},
    {K::Chip_MBI5050,      false, false, R::Split256And65, 43, &Low6},
    {K::Chip_MBI5051,      false, true,  R::Split256And65, 43, &Low6},

    {K::Chip_MBI5052,      false, true,  R::Split256And65, 43, &Low6},
    {K::Chip_MBI5053,      false, true,  R::Split256And65, 43, &Low6},
    {K::Chip_MBI5151,      false, true,  R::Split256And65, 43, &Low6},
    {K::Chip_MBI5152,      false, true,  R::Split256And65, 43, &Low6},
    {K::Chip_MBI5153,      false, true,  R::Split256And65, 43, &Low6},
    {K::Chip_MBI5155,      false, true,  R::Split256And65, 43, &Low6},
    {K::Chip_MBI5224,      true,  false, R::Mbi5224,        3, &Mbi5224Layout},
    {K::Chip_MBI5252,      false, true,  R::Split256And65, 43, &Low6},
    {K::Chip_MBIA043,      false, false, R::Split256And65, 43, &Mid6},
    {K::Chip_DM13H,        true,  true,  R::Linear32,      32, &Dm13hLayout},
    {K::Chip_MY9163,       true,  true,  R::My9163,       192, &My9163Layout},
    {K::Chip_MY9373,       false, true,  R::My9373,        31, &My9373Layout},
    {K::Chip_MY9366,       false, false, R::Linear64,      63, &Low6},
    {K::Chip_MY9262,       false, false, R::Split256And65, 43, &Mid6Bit10},
    {K::Chip_MY9266,       false, false, R::My926x,        42, &Low6},
    {K::Chip_MY9268,       false, false, R::Linear32,      32, &My9268Layout},
    {K::Chip_MY9269,       false, false, R::My926x,        42, &Low6},

    {K::Chip_MY9862,       true,  true,  R::Linear64,      32, &A1},
    {K::Chip_MY9862A,      true,  true,  R::Linear64,      32, &A1},
    {K::Chip_P2510,        true,  false, R::Linear32,      32, &Low6},
    {K::Chip_RFT3630,      false, true,  R::Rft3630,       42, &Mid6},
    {K::Chip_TLC5929,      true,  true,  R::Tlc5929,      127, &T},
    // Same family and steps as SUM2028, so the same register layout.
    {K::Chip_SUM2017T,     true,  false, R::Sum40,         31, &F},
    {K::Chip_SUM2018,      true,  false, R::Sum2018,       42, &Low6},
    {K::Chip_SUM2028,      false, false, R::Sum40,         11, &F},
    {K::Chip_SUM2030,      false, false, R::Sum2018,       42, &Low6},
    {K::Chip_SUM2032,      false, false, R::Sum2018,       42, &Low6},
    {K::Chip_SUM2033,      false, false, R::Sum84,         63, &Low6},
    {K::Chip_SUM2130,      false, false, R::Sum2018,       43, &Low6},
    {K::Chip_SUM2131,      false, false, R::Sum84,         63, &Low6},
    {K::Chip_SCL8060,      false, false, R::Linear32,      32, &L},
    {K::Chip_SM16027,      true,  false, R::Sm16027,       31, &M},
    {K::Chip_SM16136,      false, false, R::Split256And65, 63, &Mid6Bit10},
    {K::Chip_SM16158,      false, false, R::Split256And65, 63, &Low6},
    {K::Chip_SM16159,      false, false, R::Sm16159,       63, &Low6},
};

// Factors in single precision, in the order the chip documentation writes them.
float factorOf(StepRule rule, int i)
{
    const auto f = [](int v) { return static_cast<float>(v); };
    switch (rule) {
    case R::Split256And65:
        return i <= 31 ? f(3 * i + 32) * 0.00390625f : f(3 * i - 63) / 65.0f;
    case R::Linear32:
        return f(i) * 0.03125f;
    case R::Linear64:
        return f(i + 1) * 0.015625f;
    case R::My926x:
        return i <= 31 ? f(i + 11) / 84.0f : f(i - 21) / 21.0f;
    case R::My9373:
        return f(8 * i + 8) * 0.00390625f;
    case R::My9163: {
        const double p = std::pow(3.0, (i >> 7) - 1);
        const int a = ((i >> 6) & 1) + 1;
        const float c = f((i & 63) + 1) * 0.015625f + 1.0f;
        const float ac = f(a) * c;
        return static_cast<float>(static_cast<double>(ac) * p * 0.5);
    }
    case R::Mbi5224: {
        static constexpr float factors[] = {0.125f, 0.25f, 0.375f, 1.0f};
        return factors[i];
    }
    case R::Rft3630:
        return i <= 31 ? (f(i) * 6.975f + 6.82f) / 31.0f
                       : (f(i - 32) * 48.205f + 13.795f) / 31.0f;
    case R::Tlc5929:
        return f(i) * 0.8f / 100.0f;
    case R::Sum40:
        return f(i + 9) / 40.0f;
    case R::Sum2018:
        return i <= 31 ? (f(i) * 0.0294f + 0.31f) * 1.626f * 0.25f
                       : (f(i - 32) * 0.0294f + 0.31f) * 1.626f;
    case R::Sum84:
        return f(i + 21) / 84.0f;
    case R::Sm16027:
        return std::ldexp(1.0f, ((i >> 3) & 3) - 3) * (f(i & 7) * 0.125f + 1.0f);
    case R::Sm16159:
        return std::ldexp(1.0f, ((i >> 4) & 3) - 3) * (f(i & 15) * 0.0625f + 1.0f);
    case R::None:
    case R::Count:
        break;
    }
    return 0.0f;
}

int codeOf(StepRule rule, int i)
{
    switch (rule) {
    case R::My9163:
    case R::Tlc5929:
        return i;
    case R::My9373:
    case R::Sum40:
    case R::Sm16027:
        return 8 * i + 4;
    case R::Mbi5224: {
        static constexpr int codes[] = {31, 63, 95, 255};
        return codes[i];
    }
    case R::None:
    case R::Count:
        return 0;
    default:
        return 4 * i + 2;
    }
}

int stepCountOf(StepRule rule)
{
    switch (rule) {
    case R::None:
    case R::Count:
        return 0;
    case R::Mbi5224:
        return 4;
    case R::My9373:
    case R::Sum40:
    case R::Sm16027:
        return 32;
    case R::Tlc5929:
        return 128;
    case R::My9163:
        return 256;
    default:
        return 64;
    }
}

StepTable buildTable(StepRule rule)
{
    StepTable table;
    table.stepCount = stepCountOf(rule);
    for (int i = 0; i < table.stepCount; ++i) {
        RegistorGainMapping mapping;
        mapping.gainFactor = factorOf(rule, i);
        mapping.registerCode = static_cast<quint16>(codeOf(rule, i));
        table.steps.insert(i, mapping);
    }
    return table;
}

} // namespace

const ChipRow *rowOf(int chip)
{
    static const std::array<const ChipRow *, 256> byType = [] {
        std::array<const ChipRow *, 256> index{};
        for (const ChipRow &row : Rows)
            index[static_cast<size_t>(row.chip)] = &row;
        return index;
    }();
    if (chip < 0 || chip >= static_cast<int>(byType.size()))
        return nullptr;
    return byType[static_cast<size_t>(chip)];
}

const StepTable &stepTable(StepRule rule)
{
    static const std::array<StepTable, static_cast<size_t>(R::Count)> tables = [] {
        std::array<StepTable, static_cast<size_t>(R::Count)> all;
        for (size_t r = 0; r < all.size(); ++r)
            all[r] = buildTable(static_cast<StepRule>(r));
        return all;
    }();
    return tables[static_cast<size_t>(rule)];
}

StepLookup stepLookupOf(StepRule rule)
{
    switch (rule) {
    case R::Mbi5224:
        return StepLookup::Level;
    case R::Tlc5929:
        return StepLookup::Code;
    default:
        return StepLookup::Width;
    }
}

int levelOf(int gain)
{
    // The lowest range ends at 33: codes 32 and 33 still give level 0.
    if (gain >= 34 && gain <= 63)
        return 1;
    if (gain >= 64 && gain <= 95)
        return 2;
    if (gain >= 96)
        return 3;
    return 0;
}

quint16 encode(const Coder &coder, quint8 gain)
{
    switch (coder.kind) {
    case Coder::Field:
        return static_cast<quint16>(((gain >> coder.shift) & coder.mask) << coder.pos);
    case Coder::Levels:
        return static_cast<quint16>(levelOf(gain));
    case Coder::None:
        break;
    }
    return 0;
}

quint8 decode(const Coder &coder, quint16 word)
{
    switch (coder.kind) {
    case Coder::Field:
        return static_cast<quint8>(((word >> coder.pos) & coder.mask) << coder.shift);
    case Coder::Levels:
        // A level reads back as the code of its step, which writes the same level.
        return static_cast<quint8>(codeOf(R::Mbi5224, word & coder.mask));
    case Coder::None:
        break;
    }
    return 0;
}

} // namespace ChipLayouts
