#include "chiplayoutregistorconfig.h"

#include "chiplayouts_p.h"

using namespace ChipLayouts;

ChipLayoutRegistorConfig::ChipLayoutRegistorConfig(KivoEnumDefine::ChipType chip)
    : m_row(rowOf(chip))
{
    Q_ASSERT(m_row);
}

ChipLayoutRegistorConfig::~ChipLayoutRegistorConfig() = default;

void ChipLayoutRegistorConfig::CreateChipInfo(KivoEnumDefine::ChipType type)
{
    const StepTable &table = stepTable(m_row->rule);
    CurrentGainStepInfo steps;
    steps.stepCount = table.stepCount;
    steps.steps = table.steps;
    setChipInfo(new ChipInfo(type, QString(), m_row->firstFlag, true, m_row->thirdFlag, 16, steps));
}

void ChipLayoutRegistorConfig::toBytes()
{
    if (!chipInfo)
        return;
    const ImageLayout &layout = *m_row->layout;
    const quint8 gains[ChannelCount] = {redGain, greenGain, blueGain, vRedGain};

    imageLength = 1 + 2 * layout.wordCount;
    registerImage.resize(imageLength);
    char *image = registerImage.data();
    image[0] = static_cast<char>(chipInfo->chipType & 0xFF);
    for (int k = 0; k < layout.wordCount; ++k) {
        quint16 word = layout.fixedBits[k];
        const int channel = layout.channelOfWord[k];
        if (channel >= 0)
            word |= encode(layout.encoder, gains[channel]);
        image[1 + 2 * k] = static_cast<char>(word & 0xFF);
        image[2 + 2 * k] = static_cast<char>(word >> 8);
    }
}

bool ChipLayoutRegistorConfig::fromBytes()
{
    if (!chipInfo || registerImage.size() != imageLength || registerImage.isEmpty())
        return false;
    if (static_cast<quint8>(registerImage.at(0)) != static_cast<int>(chipInfo->chipType))
        return false;

    const ImageLayout &layout = *m_row->layout;
    // A byte beyond the end of the image reads as 0.
    const auto byteAt = [this](int index) -> quint16 {
        return index < registerImage.size() ? static_cast<quint8>(registerImage.at(index)) : 0;
    };
    quint8 *const gains[ChannelCount] = {&redGain, &greenGain, &blueGain, &vRedGain};
    quint8 decoded[ChannelCount];
    for (int c = 0; c < ChannelCount; ++c) {
        decoded[c] = *gains[c];
        const int k = layout.wordOfChannel[c];
        if (k < 0)
            continue;
        const quint16 word = static_cast<quint16>(byteAt(1 + 2 * k) | (byteAt(2 + 2 * k) << 8));
        decoded[c] = decode(layout.decoder, word);
    }
    for (int c = 0; c < ChannelCount; ++c)
        *gains[c] = decoded[c];
    return true;
}

int ChipLayoutRegistorConfig::getDefaultGainValue() const
{
    return m_row->defaultStep;
}

void ChipLayoutRegistorConfig::getStepCurrentGain(int gain, int *step, float *factor)
{
    // The common rule assumes codes spread evenly over 0 ... 255. Two chips
    // code their steps otherwise, and the common rule would give back another
    // step than the one whose code was written.
    const StepLookup lookup = stepLookupOf(m_row->rule);
    if (lookup == StepLookup::Width || !chipInfo) {
        ChipRegistorConfigBase::getStepCurrentGain(gain, step, factor);
        return;
    }
    // The step is the one the chip runs when the code is written: its level,
    // or the register value it keeps.
    const int found = lookup == StepLookup::Level
        ? levelOf(gain)
        : encode(m_row->layout->encoder, static_cast<quint8>(gain & 0xFF));
    const float foundFactor = factorOfStep(found);
    if (step)
        *step = found;
    if (factor)
        *factor = foundFactor;
}
