#pragma once

#include <QList>
#include <QMap>
#include <QMetaType>
#include <qnamespace.h>

// The five seam commands that take shortcut keys.
enum KeyLineEditType {
    KeySelectMode = 0,        // one entry
    KeySideSelected = 1,      // four entries: up, down, left, right
    KeySideRegulate = 2,      // two entries: increase, decrease
    KeyEraseSelectedData = 3, // one entry
    KeyEraseAllData = 4,      // one entry
};
Q_DECLARE_METATYPE(KeyLineEditType)

// For each command, its alternatives numbered from 0, and for each
// alternative the keys of its combination in the order they are written.
using SeamKeyMapModel = QMap<KeyLineEditType, QMap<int, QList<Qt::Key>>>;
