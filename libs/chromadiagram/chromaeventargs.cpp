/*
 * Makes the diagram's report objects copyable, so that signals can carry them by value. QObject
 * forbids copying, so each class copies its own fields by hand and gives the copy a fresh QObject
 * base. Identity therefore stays behind: parent, object name and connections are not taken over.
 */
#include "chromaeventargs.h"

TargetInfoChangedEventArgs::TargetInfoChangedEventArgs(QObject *parent) : QObject(parent) {}

// The copy has no parent, so whoever creates it owns it. A new field must be added here and in
// operator=; left out here, it would silently fall back to its default, as m_isReasonableData
// would to false.
TargetInfoChangedEventArgs::TargetInfoChangedEventArgs(const TargetInfoChangedEventArgs &other)
    : QObject(nullptr),
      m_colorTriangleObject(other.m_colorTriangleObject),
      m_colourTemperature(other.m_colourTemperature),
      m_beyondColorType(other.m_beyondColorType),
      m_isReasonableData(other.m_isReasonableData)
{
}

// The QObject base is not assigned, so the target keeps its own parent and connections.
TargetInfoChangedEventArgs &TargetInfoChangedEventArgs::operator=(const TargetInfoChangedEventArgs &other)
{
    if (this == &other)
        return *this;
    m_colorTriangleObject = other.m_colorTriangleObject;
    m_colourTemperature = other.m_colourTemperature;
    m_beyondColorType = other.m_beyondColorType;
    m_isReasonableData = other.m_isReasonableData;
    return *this;
}

TargetInfoChangedEventArgs::~TargetInfoChangedEventArgs() = default;

TriangleObjecIinitializedEventArgs::TriangleObjecIinitializedEventArgs(QObject *parent) : QObject(parent) {}

TriangleObjecIinitializedEventArgs::TriangleObjecIinitializedEventArgs(
    const TriangleObjecIinitializedEventArgs &other)
    : QObject(nullptr),
      m_colorTriangleObjectList(other.m_colorTriangleObjectList),
      m_isEffectiveValue(other.m_isEffectiveValue),
      m_beyondColorType(other.m_beyondColorType)
{
}

TriangleObjecIinitializedEventArgs &TriangleObjecIinitializedEventArgs::operator=(
    const TriangleObjecIinitializedEventArgs &other)
{
    if (this == &other)
        return *this;
    // QList shares its data until one side is changed, so copying the report does not copy the
    // triangles at once.
    m_colorTriangleObjectList = other.m_colorTriangleObjectList;
    m_isEffectiveValue = other.m_isEffectiveValue;
    m_beyondColorType = other.m_beyondColorType;
    return *this;
}

TriangleObjecIinitializedEventArgs::~TriangleObjecIinitializedEventArgs() = default;

AddCxCyPointEventArgs::AddCxCyPointEventArgs(QObject *parent) : QObject(parent) {}

AddCxCyPointEventArgs::AddCxCyPointEventArgs(const AddCxCyPointEventArgs &other)
    : QObject(nullptr),
      m_ledColor(other.m_ledColor),
      m_ledCx(other.m_ledCx),
      m_ledCy(other.m_ledCy)
{
}

AddCxCyPointEventArgs &AddCxCyPointEventArgs::operator=(const AddCxCyPointEventArgs &other)
{
    if (this == &other)
        return *this;
    m_ledColor = other.m_ledColor;
    m_ledCx = other.m_ledCx;
    m_ledCy = other.m_ledCy;
    return *this;
}

AddCxCyPointEventArgs::~AddCxCyPointEventArgs() = default;
