/*
 * Supplies the chip tests with the list of chips to run over, a readable class name for a
 * configuration object, and the owning pointer for it. The numbers are ChipType values, so a new
 * configuration class needs a row here to be covered by the tests that loop over the list.
 */
#pragma once

#include "chipregistorconfigbase.h"

#include <QString>
#include <QVector>

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

// The chip types with a configuration class of their own, and their names.
struct ChipName
{
    const char *name;
    int type;
};

inline const QVector<ChipName> &chipsWithClass()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const QVector<ChipName> chips = {
        {"MBI5030", 2},   {"MBI5036", 3},  {"MBI5040", 4},  {"MBI5042", 5},   {"MBI5050", 6},
        {"DM13H", 8},     {"P2510", 11},   {"RFT3630", 12}, {"MBI5034", 13},  {"SUM2018", 14},
        {"SUM2030", 15},  {"MBI5037", 16}, {"MBI5039", 17}, {"MY9268", 18},   {"SCL8060", 19},
        {"MBI5224", 20},  {"MBI5051", 21}, {"MBI5052", 22}, {"MBI5053", 23},  {"MY9266", 24},
        {"MY9269", 25},   {"MBI5042B", 26}, {"MBI5045", 27}, {"SUM2032", 28}, {"MBI5152", 29},
        {"MBI5151", 32},  {"MBI5153", 33}, {"MY9163", 34},  {"MY9262", 37},   {"SM16136", 38},
        {"SUM2028", 40},  {"SM16158", 43}, {"TLC5929", 44}, {"MBI5155", 46},  {"MY9366", 50},
        {"MBI5252", 51},  {"MBI5043", 52}, {"MBIA043", 53}, {"MY9862", 54},   {"MBI5041B", 55},
        {"MBI5038", 57},  {"SM16027", 60}, {"SM16159", 61}, {"SUM2017T", 67}, {"SUM2033", 68},
        {"SUM2130", 70},  {"SUM2131", 71}, {"MY9862A", 73}, {"MY9373", 82},
    };
    return chips;
}

inline QString className(const ChipRegistorConfigBase &config)
{
    const char *mangled = typeid(config).name();
    int status = 0;
    // The demangled text comes from malloc and so must go back through std::free. On failure the
    // pointer is null and the mangled name is used instead.
    std::unique_ptr<char, void (*)(void *)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return QString::fromLatin1(status == 0 ? demangled.get() : mangled);
}

using ConfigPtr = std::unique_ptr<ChipRegistorConfigBase>;
