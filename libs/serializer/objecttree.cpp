/*
 * Decides which objects and properties of a QObject tree are stored and under which key, and
 * assembles a tree being read apart from its root. Writing goes through storedChildren and
 * storedProperties, reading through findStoredProperty and a TreeBuilder. The builder holds the
 * root's values and the new top-level objects back until commit() applies both, so a read dropped
 * before that leaves the root as it was.
 */
#include "objecttree.h"

#include <QMetaClassInfo>

namespace Serializer::Internal {

QString objectKey(const QObject *object)
{
    const QString name = object->objectName();
    if (!name.isEmpty())
        return name;
    return classKey(object->metaObject());
}

QString classKey(const QMetaObject *metaObject)
{
    // The lookup also covers base classes, so a class without its own entry takes over the key of
    // its base.
    const int info = metaObject->indexOfClassInfo("SerializerKey");
    if (info >= 0)
        return QString::fromLatin1(metaObject->classInfo(info).value());
    return QString::fromLatin1(metaObject->className());
}

bool isPlainHolder(const QObject *object)
{
    return object->metaObject() == &QObject::staticMetaObject && object->objectName().isEmpty();
}

static void collectChildren(const QObject *object, QVector<const QObject *> *out, int depth)
{
    for (const QObject *child : object->children()) {
        // A holder met at depth kMaxDepth is neither opened nor listed, so the recursion ends
        // there without an error.
        if (isPlainHolder(child) && depth < kMaxDepth)
            collectChildren(child, out, depth + 1);
        else if (!isPlainHolder(child))
            out->append(child);
    }
}

QVector<const QObject *> storedChildren(const QObject *object)
{
    QVector<const QObject *> children;
    collectChildren(object, &children, 0);
    return children;
}

static bool isStored(const QMetaProperty &property, const QObject *object)
{
    return property.isReadable() && property.isWritable() && property.isStored(object);
}

QVector<QMetaProperty> storedProperties(const QObject *object, const QStringList &excluded)
{
    QVector<QMetaProperty> properties;
    const QMetaObject *metaObject = object->metaObject();
    // Property indexes run from the base class down, so starting at QObject's count skips
    // objectName.
    for (int i = QObject::staticMetaObject.propertyCount(); i < metaObject->propertyCount(); ++i) {
        const QMetaProperty property = metaObject->property(i);
        if (isStored(property, object) && !excluded.contains(QLatin1String(property.name())))
            properties.append(property);
    }
    return properties;
}

QMetaProperty findStoredProperty(const QMetaObject *metaObject, const QString &name)
{
    const int index = metaObject->indexOfProperty(name.toLatin1().constData());
    // An unknown name gives -1, which is below the count as well, so it shares this branch with
    // objectName.
    if (index < QObject::staticMetaObject.propertyCount())
        return QMetaProperty();
    const QMetaProperty property = metaObject->property(index);
    return property.isReadable() && property.isWritable() ? property : QMetaProperty();
}

bool isXmlName(const QString &name)
{
    if (name.isEmpty())
        return false;
    const QChar first = name.at(0);
    if (!first.isLetter() && first != QLatin1Char('_'))
        return false;
    for (const QChar c : name) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('_') && c != QLatin1Char('-') && c != QLatin1Char('.'))
            return false;
    }
    return true;
}

TreeBuilder::TreeBuilder(QObject *root, const ObjectFactory &factory)
    : m_root(root)
    , m_factory(factory)
{
}

TreeBuilder::~TreeBuilder()
{
    // Deeper objects are children of these, so deleting the top level frees the whole uncommitted
    // tree.
    if (!m_committed)
        qDeleteAll(m_topLevel);
}

QObject *TreeBuilder::create(const QString &key, QObject *parent)
{
    const auto creator = m_factory.constFind(key);
    QObject *object = creator != m_factory.constEnd() && *creator ? (*creator)() : nullptr;
    if (!object) {
        // Bypasses addProblem() on purpose of the flag: m_valueProblems stays false, so
        // onlyUnknownKeys() can still be true.
        m_problems.append(QStringLiteral("no creator for \"%1\"").arg(key));
        return nullptr;
    }
    object->setObjectName(key);
    if (parent == m_root) {
        object->setParent(nullptr);
        m_topLevel.append(object);
    } else {
        object->setParent(parent);
    }
    return object;
}

void TreeBuilder::setValue(QObject *object, const QMetaProperty &property, const QVariant &value)
{
    if (object == m_root) {
        m_rootValues.append(qMakePair(property, value));
        return;
    }
    if (!property.write(object, value))
        addProblem(QStringLiteral("property %1 refused its value").arg(QLatin1String(property.name())));
}

void TreeBuilder::commit()
{
    // Values go in before the objects are attached, so the root's setters run without the new
    // children; a refused value is noted and the rest continues.
    for (const auto &entry : qAsConst(m_rootValues)) {
        if (!entry.first.write(m_root, entry.second))
            addProblem(QStringLiteral("property %1 refused its value").arg(QLatin1String(entry.first.name())));
    }
    for (QObject *object : qAsConst(m_topLevel))
        object->setParent(m_root);
    // From here the root owns the objects and the destructor must leave them alone.
    m_committed = true;
}

QString problemSummary(const QStringList &problems)
{
    const int shown = 5;
    QString text = problems.mid(0, shown).join(QLatin1String("; "));
    // With seven problems the text holds the first five and ends in "; and 2 more".
    if (problems.size() > shown)
        text += QStringLiteral("; and %1 more").arg(problems.size() - shown);
    return text;
}

} // namespace Serializer::Internal
