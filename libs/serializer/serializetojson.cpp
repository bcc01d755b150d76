#include "serializer.h"

#include "objecttree.h"
#include "serializerlog.h"
#include "valuecodec.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace Serializer;
using namespace Serializer::Internal;

namespace {

const QString kKey = QStringLiteral("key");
const QString kProperties = QStringLiteral("properties");
const QString kChildren = QStringLiteral("children");

bool writeObject(const QObject *object, int depth, QJsonObject *out, QString *error)
{
    if (depth > kMaxDepth) {
        *error = QStringLiteral("the tree is deeper than %1 levels").arg(kMaxDepth);
        return false;
    }
    const QString key = objectKey(object);
    out->insert(kKey, key);

    QJsonObject properties;
    for (const QMetaProperty &property : storedProperties(object, QStringList())) {
        QJsonValue value;
        if (!valueToJson(property, property.read(object), &value, error)) {
            *error = QStringLiteral("%1: %2").arg(key, *error);
            return false;
        }
        properties.insert(QLatin1String(property.name()), value);
    }
    if (!properties.isEmpty())
        out->insert(kProperties, properties);

    QJsonArray children;
    for (const QObject *child : storedChildren(object)) {
        QJsonObject childObject;
        if (!writeObject(child, depth + 1, &childObject, error))
            return false;
        children.append(childObject);
    }
    if (!children.isEmpty())
        out->insert(kChildren, children);
    return true;
}

// Structure errors make the whole text unusable; value errors are noted and
// skipped. Answers false on a structure error with the reason in *error.
bool readObject(const QJsonObject &node, QObject *object, int depth, TreeBuilder &builder, QString *error)
{
    if (depth > kMaxDepth) {
        *error = QStringLiteral("nesting deeper than %1 levels").arg(kMaxDepth);
        return false;
    }
    const QJsonValue properties = node.value(kProperties);
    const QJsonValue children = node.value(kChildren);
    if ((!properties.isUndefined() && !properties.isObject()) || (!children.isUndefined() && !children.isArray())) {
        *error = QStringLiteral("\"%1\" and \"%2\" must be an object and an array").arg(kProperties, kChildren);
        return false;
    }

    if (object) {
        // Set in declaration order, as the XML reader does, so that setters
        // that touch each other give the same result in both forms.
        const QJsonObject values = properties.toObject();
        int used = 0;
        for (const QMetaProperty &property : storedProperties(object, QStringList())) {
            const auto it = values.constFind(QLatin1String(property.name()));
            if (it == values.constEnd())
                continue;
            ++used;
            QVariant value;
            QString problem;
            if (jsonToValue(property, it.value(), &value, &problem))
                builder.setValue(object, property, value);
            else
                builder.addProblem(QStringLiteral("%1: %2").arg(object->objectName(), problem));
        }
        if (used != values.size()) {
            for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
                if (!findStoredProperty(object->metaObject(), it.key()).isValid())
                    builder.addProblem(QStringLiteral("%1 has no property %2").arg(object->objectName(), it.key()));
            }
        }
    }

    for (const QJsonValue &child : children.toArray()) {
        const QJsonObject childNode = child.toObject();
        if (!child.isObject() || !childNode.value(kKey).isString()) {
            *error = QStringLiteral("every child must be an object with a \"%1\" text").arg(kKey);
            return false;
        }
        // Below an object that could not be made, the structure is still checked.
        QObject *created = object ? builder.create(childNode.value(kKey).toString(), object) : nullptr;
        if (!readObject(childNode, created, depth + 1, builder, error))
            return false;
    }
    return true;
}

} // namespace

SerializeToJson::SerializeToJson() = default;

bool SerializeToJson::fail(Error error, const QString &text, bool quiet)
{
    m_error = error;
    m_errorString = text;
    if (quiet)
        qCInfo(lcSerializer).noquote() << text;
    else
        qCWarning(lcSerializer).noquote() << text;
    return false;
}

bool SerializeToJson::saveJson(const QObject *root, QByteArray &json, QJsonDocument::JsonFormat format)
{
    m_error = Error::None;
    m_errorString.clear();
    if (!root)
        return fail(Error::Content, QStringLiteral("saveJson: no object given"));
    QJsonObject top;
    QString error;
    if (!writeObject(root, 0, &top, &error))
        return fail(Error::Content, QStringLiteral("saveJson: %1").arg(error));
    json = QJsonDocument(top).toJson(format);
    return true;
}

bool SerializeToJson::loadJson(QObject *root, const QByteArray &json, const ObjectFactory &factory)
{
    m_error = Error::None;
    m_errorString.clear();
    if (!root)
        return fail(Error::Content, QStringLiteral("loadJson: no object given"));

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(Error::Format, QStringLiteral("loadJson: offset %1: %2").arg(parseError.offset).arg(parseError.errorString()));
    if (!document.isObject())
        return fail(Error::Format, QStringLiteral("loadJson: the text does not hold an object"));

    TreeBuilder builder(root, factory);
    QString error;
    if (!readObject(document.object(), root, 0, builder, &error))
        return fail(Error::Format, QStringLiteral("loadJson: %1").arg(error));
    builder.commit();
    if (!builder.problems().isEmpty())
        return fail(Error::Content, QStringLiteral("loadJson: %1").arg(problemSummary(builder.problems())),
                    builder.onlyUnknownKeys());
    return true;
}
