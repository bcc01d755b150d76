#pragma once

#include <QList>

class AdjustRectZone;
class CabinetAdjustKeeper;
class CabinetInfo;

// What a stored seam file must name before anything of it reaches the
// cards: the cabinets of the screen as they are now. A file made before the
// screen was rewired or its cabinets resized would otherwise set the seams
// of other pixels, or of cards that are no longer where the file says.

// The cabinet of `cabinets` at the card address of `record` (port name,
// device index, output port, connect index); null when none is there.
const CabinetInfo *seamCabinetAt(const CabinetInfo &record, const QList<CabinetInfo *> &cabinets);

// A factor the cards can take and undo: finite and strictly between 1/32
// and 32, so that it and its reciprocal fit the 16-bit word.
bool seamUsableFactor(float value);

// Every record names a cabinet of `cabinets`, and each of its rectangles,
// at least 1 x 1, lies inside that cabinet with a usable factor.
bool seamRecordsFit(const QList<CabinetAdjustKeeper *> &records, const QList<CabinetInfo *> &cabinets);

// As seamRecordsFit, the cabinets also of the size the records were made on.
bool seamRecordsMadeOn(const QList<CabinetAdjustKeeper *> &records, const QList<CabinetInfo *> &cabinets);

// Every zone names a cabinet of `cabinets` of the size and at the place it
// was made on, lies inside it (at least 1 x 1), and its seam lines carry
// usable factors.
bool seamZonesMadeOn(const QList<AdjustRectZone *> &zones, const QList<CabinetInfo *> &cabinets);
