#pragma once

#include <QJsonValue>
#include <QMetaProperty>
#include <QString>
#include <QVariant>

// Text and JSON forms of property values. Each function answers false with
// a reason in *error when the value or its type cannot be handled.
namespace Serializer::Internal {

bool valueToText(const QMetaProperty &property, const QVariant &value, QString *text, QString *error);
bool textToValue(const QMetaProperty &property, const QString &text, QVariant *value, QString *error);
// The same, with the property's type and enum mark looked up by the caller
// (once per class rather than once per value).
bool textToValue(const QMetaProperty &property, int typeId, bool isEnum, const QString &text, QVariant *value,
                 QString *error);
bool valueToJson(const QMetaProperty &property, const QVariant &value, QJsonValue *json, QString *error);
bool jsonToValue(const QMetaProperty &property, const QJsonValue &json, QVariant *value, QString *error);

} // namespace Serializer::Internal
