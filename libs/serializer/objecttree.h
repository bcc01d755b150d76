#pragma once

#include "serializer.h"

#include <QMetaProperty>
#include <QObject>
#include <QPair>
#include <QVariant>
#include <QVector>

// What the XML and JSON forms share: which objects and properties are
// stored, under which key, and how a read tree is put in place.
namespace Serializer::Internal {

constexpr int kMaxDepth = 256;

QString objectKey(const QObject *object);
// The key of an object of this class whose object name is empty.
QString classKey(const QMetaObject *metaObject);
bool isPlainHolder(const QObject *object);

// Children to store, plain holders replaced by their own children.
QVector<const QObject *> storedChildren(const QObject *object);

// Declared properties to store, in declaration order.
QVector<QMetaProperty> storedProperties(const QObject *object, const QStringList &excluded);

// The stored property of that name, or an invalid one.
QMetaProperty findStoredProperty(const QMetaObject *metaObject, const QString &name);

bool isXmlName(const QString &name);

// Collects a read tree apart from the root until the whole text is known to
// be well-formed; only then are the root's values set and the objects
// attached, so that a broken text changes nothing.
class TreeBuilder
{
public:
    TreeBuilder(QObject *root, const ObjectFactory &factory);
    ~TreeBuilder();

    QObject *root() const { return m_root; }

    // A new object for key below parent (the root or an object made here),
    // or null with a problem noted when the key has no creator.
    QObject *create(const QString &key, QObject *parent);
    // Sets a value now, or at commit for the root.
    void setValue(QObject *object, const QMetaProperty &property, const QVariant &value);
    void addProblem(const QString &problem)
    {
        m_problems.append(problem);
        m_valueProblems = true;
    }
    // Keys without creator are expected where a reader takes only some kinds.
    bool onlyUnknownKeys() const { return !m_valueProblems; }

    const QStringList &problems() const { return m_problems; }
    void commit();

private:
    QObject *m_root;
    const ObjectFactory &m_factory;
    QVector<QObject *> m_topLevel;
    QVector<QPair<QMetaProperty, QVariant>> m_rootValues;
    QStringList m_problems;
    bool m_committed = false;
    bool m_valueProblems = false;
};

QString problemSummary(const QStringList &problems);

} // namespace Serializer::Internal
