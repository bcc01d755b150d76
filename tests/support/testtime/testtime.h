#pragma once

// How much longer than usual a test's waits may take. The sanitized run with
// the full unwinder (scripts/sanitize.sh) makes every allocation many times
// dearer and sets ORVANTA_TEST_TIME_FACTOR; everywhere else it is 1. A wait
// that ends as soon as its condition holds costs nothing for being longer,
// so only the bounds grow, and the program's own scaled waits with them.

#include <QString>
#include <QtGlobal>

#include <cmath>

namespace TestTime {

inline double factor()
{
    static const double value = [] {
        bool ok = false;
        const double read = qEnvironmentVariable("ORVANTA_TEST_TIME_FACTOR").toDouble(&ok);
        return ok && read > 1.0 ? read : 1.0;
    }();
    return value;
}

// A test's bound of `milliseconds`, as long as it is for this run.
inline int bound(int milliseconds)
{
    return int(std::lround(milliseconds * factor()));
}

// A time scale for the program's own waits, `scale` of their real length on
// a plain build: slowed down as the run is, never past their real length.
inline double programScale(double scale)
{
    return qMin(1.0, scale * factor());
}

} // namespace TestTime
