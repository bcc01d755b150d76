#pragma once

#include "chipregistorconfigbase.h"
#include "kivoenumdefine.h"

#include <QMap>

// The chip table behind ChipLayoutRegistorConfig. Internal to the library.
namespace ChipLayouts {

enum Channel { Red = 0, Green = 1, Blue = 2, VirtualRed = 3, ChannelCount = 4 };

// How a gain code becomes the variable bits of a colour word and back.
struct Coder
{
    enum Kind : quint8 {
        None,   // the word carries no gain
        Field,  // ((g >> shift) & mask) << pos; back: ((w >> pos) & mask) << shift
        Levels, // four current levels chosen by code ranges (MBI5224)
    };
    Kind kind;
    quint8 shift;
    quint8 mask;
    quint8 pos;
};

constexpr int MaxWords = 8;

// The image after byte 0 (the chip type): 16-bit little-endian words.
struct ImageLayout
{
    int wordCount;
    quint16 fixedBits[MaxWords];
    qint8 channelOfWord[MaxWords]; // -1: a fixed word
    Coder encoder;
    qint8 wordOfChannel[ChannelCount]; // word a gain is read from, -1: not read
    Coder decoder;
};

enum class StepRule : quint8 {
    None,
    Split256And65, // i <= 31: (3i + 32) / 256; else (3i - 63) / 65; code 4i + 2
    Linear32,      // i / 32; code 4i + 2
    Linear64,      // (i + 1) / 64; code 4i + 2
    My926x,        // i <= 31: (i + 11) / 84; else (i - 21) / 21; code 4i + 2
    My9373,        // 32 steps: (8i + 8) / 256; code 8i + 4
    My9163,        // 256 steps, three ranges; code i
    Mbi5224,       // four fixed steps
    Rft3630,
    Tlc5929,       // 128 steps: i * 0.8 / 100; code i
    Sum40,         // 32 steps: (i + 9) / 40; code 8i + 4
    Sum2018,
    Sum84,         // (i + 21) / 84; code 4i + 2
    Sm16027,       // 32 steps, four octaves of eight; code 8i + 4
    Sm16159,       // 64 steps, four octaves of sixteen; code 4i + 2
    Count
};

struct ChipRow
{
    KivoEnumDefine::ChipType chip;
    bool firstFlag;
    bool thirdFlag;
    StepRule rule;
    int defaultStep;
    const ImageLayout *layout;
};

// The row of a chip that has a class of its own; null for any other type.
const ChipRow *rowOf(int chip);

// The step table of a rule, built once and shared (copies are implicitly
// shared, so a configuration that adds a step detaches from it).
struct StepTable
{
    int stepCount = 0;
    QMap<int, RegistorGainMapping> steps;
};
const StepTable &stepTable(StepRule rule);

// How a gain code finds its step.
enum class StepLookup : quint8 {
    Width, // code / (256 / step count), the common rule
    Level, // the level the code writes (MBI5224: four unequal code ranges)
    Code,  // the register value the code writes is the step (TLC5929: 128 steps coded 0 ... 127)
};
StepLookup stepLookupOf(StepRule rule);

quint16 encode(const Coder &coder, quint8 gain);
quint8 decode(const Coder &coder, quint16 word);
int levelOf(int gain);

} // namespace ChipLayouts
