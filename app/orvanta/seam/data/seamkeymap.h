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

// The key at a position of one alternative of a command; fallback when the
// model has no such alternative or the alternative is shorter. Every reader
// of the model takes its keys through this.
inline Qt::Key seamKeyAt(const SeamKeyMapModel &model, KeyLineEditType command, int entry, int position,
                         Qt::Key fallback)
{
    const QList<Qt::Key> keys = model.value(command).value(entry);
    return position >= 0 && position < keys.size() ? keys.at(position) : fallback;
}
