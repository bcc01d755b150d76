#pragma once

#include "seam/data/seamkeymap.h"

#include <QMap>
#include <QString>
#include <QStringList>

// Shortcut texts of the seam commands: key names joined by "+" within one
// combination and by "," between alternatives. The one parser from text to
// the key map model.
namespace SeamKeyText {

// The key written under name: the first entry of the table, in key order,
// with that name. False for a name the table does not hold.
bool keyOfName(const QMap<Qt::Key, QString> &allKeys, const QString &name, Qt::Key *key);

// Builds the model command by command from the five texts (mode select, side
// select, side regulate, erase selected, erase all); a command whose text
// has not the expected shape gets no entry and the others keep theirs.
SeamKeyMapModel buildKeyMap(const QString &mode, const QString &side, const QString &regulate,
                            const QString &eraseSelected, const QString &eraseAll,
                            const QMap<Qt::Key, QString> &allKeys);

} // namespace SeamKeyText
