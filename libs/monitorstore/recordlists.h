#pragma once

#include <QList>
#include <QMap>
#include <QObject>

// Helpers of the records' list setters and copies (not exported).
namespace MonitorRecords {

template <class T>
void deleteAll(QList<T *> &list)
{
    qDeleteAll(list);
    list.clear();
}

// New records by default construction (so with their own object names),
// each assigned from the source entry.
template <class T>
QList<T *> deepCopies(const QList<T *> &source)
{
    QList<T *> copies;
    copies.reserve(source.size());
    for (const T *entry : source) {
        T *copy = new T;
        if (entry)
            *copy = *entry;
        copies.append(copy);
    }
    return copies;
}

// A new record by default construction, assigned from `record`.
template <class T>
T *freshCopy(const T *record)
{
    auto *copy = new T;
    *copy = *record;
    return copy;
}

template <class T>
void replaceWithCopies(QList<T *> &own, const QList<T *> &source)
{
    QList<T *> copies = deepCopies(source);
    deleteAll(own);
    own = copies;
}

template <class T>
void attachAll(const QList<T *> &list, QObject *parent)
{
    for (T *entry : list) {
        if (entry)
            entry->setParent(parent);
    }
}

template <class T>
void prepareAll(const QList<T *> &list, QObject *parent)
{
    for (T *entry : list) {
        if (entry)
            entry->prepareForSerializeData(parent);
    }
}

} // namespace MonitorRecords
