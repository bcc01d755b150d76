#include "changestamp.h"

#include <atomic>

namespace {

// Each thread takes numbers a block at a time: unique across threads without
// a locked addition per change (positions change for every cabinet of a send).
constexpr quint64 Block = quint64(1) << 16;
std::atomic<quint64> g_blocks{Block};

} // namespace

quint64 ChangeStamp::next()
{
    thread_local quint64 nextNumber = 0;
    thread_local quint64 blockEnd = 0;
    if (nextNumber == blockEnd) {
        nextNumber = g_blocks.fetch_add(Block, std::memory_order_relaxed);
        blockEnd = nextNumber + Block;
    }
    return nextNumber++;
}
