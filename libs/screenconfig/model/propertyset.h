#pragma once

// The records of this library carry one of two property sets: the library's
// own, and the main program's, which writes its set into project files and
// into the software space of the cards it configures. The main program builds
// these sources with ORVANTA_MAIN_PROPERTY_SET defined; every difference
// between the sets sits beside the property it concerns, in the record's own
// header, so the two cannot drift apart.

#ifdef ORVANTA_MAIN_PROPERTY_SET
using CabinetMeasure = float; // physical sizes, weight, point spacing
using CabinetPower = int;
#else
using CabinetMeasure = int;
using CabinetPower = float;
#endif
