// Cost of the link's text form for a data-read reply: written by the device
// server, parsed by the client. Reports time per reply and payload MB/s.
#include "packagerequest.h"

#include <benchmark/benchmark.h>

namespace {

PackageRequestReadData *makeReply(int length)
{
    auto *reply = new PackageRequestReadData(QStringLiteral("USB.Port.1.Hub.2"), 254, 0, 1, 1, 3, 0x0A00, 0x0100, 0,
                                             3000, QStringLiteral("readGamma"), length);
    QByteArray data(length, '\0');
    for (int i = 0; i < length; ++i)
        data[i] = char(i * 37);
    reply->setData(data);
    return reply;
}

void makeReplyText(benchmark::State &state)
{
    const int length = int(state.range(0));
    QScopedPointer<PackageRequestReadData> reply(makeReply(length));
    for (auto _ : state)
        benchmark::DoNotOptimize(reply->makePackageReply());
    state.SetBytesProcessed(state.iterations() * length);
}

void parseReplyText(benchmark::State &state)
{
    const int length = int(state.range(0));
    QScopedPointer<PackageRequestReadData> reply(makeReply(length));
    const QString text = reply->makePackageReply() + QStringLiteral(",completeRequestReadData");
    for (auto _ : state) {
        // A text of its own each time, as replies come (a parse may keep the
        // last text it split); the copy is timed with it.
        QString fresh = text;
        fresh.detach();
        PackageRequestReadData parsed;
        benchmark::DoNotOptimize(parsed.unPackageReply(fresh));
    }
    state.SetBytesProcessed(state.iterations() * length);
}

void roundTrip(benchmark::State &state)
{
    const int length = int(state.range(0));
    QScopedPointer<PackageRequestReadData> reply(makeReply(length));
    for (auto _ : state) {
        PackageRequestReadData parsed;
        benchmark::DoNotOptimize(parsed.unPackageReply(reply->makePackageReply()));
    }
    state.SetBytesProcessed(state.iterations() * length);
}

} // namespace

BENCHMARK(makeReplyText)->Arg(256)->Arg(2048)->Arg(65536)->Arg(262144);
BENCHMARK(parseReplyText)->Arg(1)->Arg(256)->Arg(2048)->Arg(65536)->Arg(262144);
BENCHMARK(roundTrip)->Arg(1)->Arg(256)->Arg(2048)->Arg(65536)->Arg(262144);

BENCHMARK_MAIN();
