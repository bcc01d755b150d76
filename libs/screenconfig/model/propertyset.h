#pragma once

#include "screenconfig_export.h"

// The records of this library carry one of two property sets: the library's
// own, and the main program's, which it writes into project files and into
// the software space of the cards it configures. One build of the library
// serves both programs (other shared libraries of the main program load it
// too, so two builds would meet in one process), and the set is chosen at run
// time: the main program selects its set once at start, before it makes any
// record. Every difference between the sets sits beside the field it
// concerns, in the record's own header and source.
namespace PropertySet {

SCREENCONFIG_EXPORT bool isMainProgram();
SCREENCONFIG_EXPORT void setMainProgram(bool on);

// A physical size, weight or point spacing as the active set holds it: the
// library's set keeps the whole part (toward zero), the main program's the
// value. A power the other way round.
SCREENCONFIG_EXPORT float measure(float value);
SCREENCONFIG_EXPORT float power(float value);

} // namespace PropertySet

// Physical sizes, weight and point spacing: whole numbers in the library's
// set, floats in the main program's; power the other way round. Both are
// held as float, which carries every whole value either set writes.
using CabinetMeasure = float;
using CabinetPower = float;
