// Cost of a driver-chip configuration as its users make one: created by the
// factory for one operation, asked for a step, released.
#include "gaincaculatoraccessor.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

KivoEnumDefine::ChipType chipOf(const benchmark::State &state)
{
    return static_cast<KivoEnumDefine::ChipType>(state.range(0));
}

void createConfiguration(benchmark::State &state)
{
    for (auto _ : state) {
        std::unique_ptr<ChipRegistorConfigBase> config(
            GainCaculatorAccessor::CreateRegistorConfig(chipOf(state)));
        benchmark::DoNotOptimize(config.get());
    }
}

// The device adapter's pattern: a fresh configuration for each step lookup.
void createAndLookUpStep(benchmark::State &state)
{
    int gain = 0;
    for (auto _ : state) {
        std::unique_ptr<ChipRegistorConfigBase> config(
            GainCaculatorAccessor::CreateRegistorConfig(chipOf(state)));
        int step = 0;
        float factor = 0.0f;
        config->getStepCurrentGain(gain, &step, &factor);
        benchmark::DoNotOptimize(step);
        benchmark::DoNotOptimize(factor);
        gain = (gain + 37) & 0xFF;
    }
}

void lookUpStep(benchmark::State &state)
{
    std::unique_ptr<ChipRegistorConfigBase> config(
        GainCaculatorAccessor::CreateRegistorConfig(chipOf(state)));
    int gain = 0;
    for (auto _ : state) {
        int step = 0;
        float factor = 0.0f;
        config->getStepCurrentGain(gain, &step, &factor);
        benchmark::DoNotOptimize(step);
        benchmark::DoNotOptimize(factor);
        gain = (gain + 37) & 0xFF;
    }
}

// The receiving-card accessor's pattern: pack the gains of one write.
void createAndPackGains(benchmark::State &state)
{
    for (auto _ : state) {
        std::unique_ptr<ChipRegistorConfigBase> config(
            GainCaculatorAccessor::CreateRegistorConfig(chipOf(state)));
        config->redGain = 174;
        config->greenGain = 130;
        config->blueGain = 98;
        config->toBytes();
        benchmark::DoNotOptimize(config->registerImage.constData());
    }
}

void chips(benchmark::internal::Benchmark *b)
{
    b->ArgName("chip");
    b->Arg(KivoEnumDefine::Chip_MBI5036); // 64 steps
    b->Arg(KivoEnumDefine::Chip_TLC5929); // 128 steps
    b->Arg(KivoEnumDefine::Chip_MY9163);  // 256 steps
    b->Arg(KivoEnumDefine::Chip_SCL8060); // 17-byte image
    b->Arg(KivoEnumDefine::UnknownChip);  // common configuration
}

} // namespace

BENCHMARK(createConfiguration)->Apply(chips);
BENCHMARK(createAndLookUpStep)->Apply(chips);
BENCHMARK(lookUpStep)->Apply(chips);
BENCHMARK(createAndPackGains)->Apply(chips);

BENCHMARK_MAIN();
