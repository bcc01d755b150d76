/*
 * Turns the shortcut texts into lists of Qt keys by looking each name up in the key table.
 * buildKeyMap splits each command's text by its own rule and stores the keys under the command
 * type and the position of the alternative.
 */
#include "seamkeytext.h"

namespace SeamKeyText {

// A linear search by value, since the table is sorted by key. On false *key is left unwritten, so
// callers must test the result before reading it.
bool keyOfName(const QMap<Qt::Key, QString> &allKeys, const QString &name, Qt::Key *key)
{
    for (auto it = allKeys.cbegin(); it != allKeys.cend(); ++it) {
        if (it.value() == name) {
            *key = it.key();
            return true;
        }
    }
    return false;
}

namespace {

// Names the table does not hold are dropped, so the result can be shorter than names.
QList<Qt::Key> knownKeys(const QStringList &names, const QMap<Qt::Key, QString> &allKeys)
{
    QList<Qt::Key> keys;
    for (const QString &name : names) {
        Qt::Key key;
        if (keyOfName(allKeys, name, &key))
            keys << key;
    }
    return keys;
}

} // namespace

SeamKeyMapModel buildKeyMap(const QString &mode, const QString &side, const QString &regulate,
                            const QString &eraseSelected, const QString &eraseAll,
                            const QMap<Qt::Key, QString> &allKeys)
{
    SeamKeyMapModel model;
    if (!mode.isEmpty())
        model[KeySelectMode].insert(0, knownKeys(mode.split(QLatin1Char('+')), allKeys));

    const QStringList sides = side.split(QLatin1Char(','));
    if (!side.isEmpty() && sides.size() == 4) {
        QMap<int, QList<Qt::Key>> entries;
        for (int j = 0; j < sides.size(); ++j) {
            Qt::Key key;
            // The position in the text is the map key, so an unknown name leaves a gap and does
            // not shift the others: if B is unknown in "A,B,C,D", entries 0, 2 and 3 remain.
            if (keyOfName(allKeys, sides.at(j), &key))
                entries.insert(j, {key});
        }
        model.insert(KeySideSelected, entries);
    }

    const QStringList regulates = regulate.split(QLatin1Char(','));
    if (!regulate.isEmpty() && regulates.size() == 2) {
        QMap<int, QList<Qt::Key>> entries;
        for (int j = 0; j < 2; ++j) {
            const QStringList parts = regulates.at(j).split(QLatin1Char('+'));
            if (parts.size() != 2)
                break;
            entries.insert(j, knownKeys(parts, allKeys));
        }
        // The break above leaves fewer than two entries, so one malformed combination discards
        // both: "C+A,B" stores nothing.
        if (entries.size() == 2)
            model.insert(KeySideRegulate, entries);
    }

    const QList<QPair<KeyLineEditType, QString>> erases = {{KeyEraseSelectedData, eraseSelected},
                                                           {KeyEraseAllData, eraseAll}};
    for (const auto &erase : erases) {
        Qt::Key key;
        // The whole text is looked up as a single name here, without splitting at "+" or ",".
        if (!erase.second.isEmpty() && keyOfName(allKeys, erase.second, &key))
            model[erase.first].insert(0, {key});
    }
    return model;
}

} // namespace SeamKeyText
