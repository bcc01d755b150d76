#include "propertyset.h"

#include <atomic>
#include <cmath>

namespace {
std::atomic<bool> mainProgramSet{false};
}

bool PropertySet::isMainProgram()
{
    return mainProgramSet.load(std::memory_order_relaxed);
}

void PropertySet::setMainProgram(bool on)
{
    mainProgramSet.store(on, std::memory_order_relaxed);
}

namespace {
float whole(float value)
{
    return std::isfinite(value) ? std::trunc(value) : value;
}
} // namespace

float PropertySet::measure(float value)
{
    return isMainProgram() ? value : whole(value);
}

float PropertySet::power(float value)
{
    return isMainProgram() ? whole(value) : value;
}
