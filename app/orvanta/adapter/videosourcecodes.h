#pragma once

// The three codings of a sending card's input source: the source code the
// user interface uses (16, 64, 80, 144, 160), the card's hardware input code
// and the EDID code of the EDID requests.
namespace VideoSourceCodes {

// Hardware input code as read (1, 5, 95, 97) to the source code; others give 16.
int sourceFromHardwareInput(int inputCode);
// Source code to the hardware input code of a source switch; others give 255.
int hardwareInputFromSource(int source);
// Source code to the EDID code of a write; others give 255.
int edidFromSourceForWrite(int source);
// Source code to the EDID code of a read, -1 when that source has no EDID read.
// `alternative160` picks 96 instead of 32 for source 160 (models 4359, 4360).
int edidFromSourceForRead(int source, bool alternative160);
// EDID code of a reply to the source code; others give 16.
int sourceFromEdid(int edidCode);
// The models that take EDID code 96 for source 160.
bool usesAlternative160(int modelId);

} // namespace VideoSourceCodes
