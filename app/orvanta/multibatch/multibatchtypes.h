#pragma once

#include <QMetaType>

// How long a card may take to answer one request of the multi-batch work.
constexpr int MultiBatchRequestTimeoutMs = 3000;

// The kind of a coefficient update; it travels with every write run and
// comes back in its end report.
enum update_type : int {
    Update_Start = 0,          // start: every batch's starting set to its sample areas
    Update_Manual = 1,         // manual adjustment of one batch
    Update_ColorTemperature = 2,
    Update_Balance = 3,
    Update_Apply = 4,          // a result written (file start, or apply)
    Update_Withdraw = 5,       // undo of an apply
    Update_Recovery = 6,       // end of the restore of all batches
    Update_Internal = 7        // first half of the restore; never reported
};
Q_DECLARE_METATYPE(update_type)
