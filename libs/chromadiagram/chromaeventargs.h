/*
 * Carries the diagram's results to the receivers of its signals. The classes are plain records on
 * a QObject base: a sender creates one, fills it through the setters and emits it, and receivers
 * read their own copy through the getters. The setters store what they are given without checks
 * and without touching other fields, so keeping a report consistent is up to the sender.
 */
#pragma once

#include "chromadiagram_export.h"
#include "colortriangleobject.h"
#include "ledcolortype.h"

#include <QList>
#include <QObject>

// What the diagram reports when the left button is released over it.
class CHROMADIAGRAM_EXPORT TargetInfoChangedEventArgs : public QObject
{
    Q_OBJECT

public:
    explicit TargetInfoChangedEventArgs(QObject *parent = nullptr);
    // Declared by hand because QObject deletes its copy operations; without it the class could not
    // be passed by value in a signal.
    TargetInfoChangedEventArgs(const TargetInfoChangedEventArgs &other);
    TargetInfoChangedEventArgs &operator=(const TargetInfoChangedEventArgs &other);
    ~TargetInfoChangedEventArgs() override;

    // Returns a copy, so changing the result does not change the report.
    ColorTriangleObject colorTriangleObject() const { return m_colorTriangleObject; }
    void setColorTriangleObject(const ColorTriangleObject &object) { m_colorTriangleObject = object; }
    // In kelvin; stays 0 until a sender sets it.
    double colourTemperature() const { return m_colourTemperature; }
    void setColourTemperature(double kelvin) { m_colourTemperature = kelvin; }
    baseCommon::LEDColorType beyondColorType() const { return m_beyondColorType; }
    void setBeyondColorType(const baseCommon::LEDColorType &type) { m_beyondColorType = type; }
    // Starts false and is not derived from the other fields, so a sender has to set it explicitly
    // for a good result.
    bool isReasonableData() const { return m_isReasonableData; }
    void setIsReasonableData(bool reasonable) { m_isReasonableData = reasonable; }

private:
    ColorTriangleObject m_colorTriangleObject;
    double m_colourTemperature = 0.0;
    // ChromaPointLocator uses the same value both for a point in no zone and for a test of the
    // three primaries together, so it names no single primary.
    baseCommon::LEDColorType m_beyondColorType = baseCommon::LEDAllColor;
    bool m_isReasonableData = false;
};

// What the diagram reports once it has been given its triangles
// (the class name is part of the interface as spelled).
class CHROMADIAGRAM_EXPORT TriangleObjecIinitializedEventArgs : public QObject
{
    Q_OBJECT

public:
    explicit TriangleObjecIinitializedEventArgs(QObject *parent = nullptr);
    TriangleObjecIinitializedEventArgs(const TriangleObjecIinitializedEventArgs &other);
    TriangleObjecIinitializedEventArgs &operator=(const TriangleObjecIinitializedEventArgs &other);
    ~TriangleObjecIinitializedEventArgs() override;

    // [0] the measured triangle, [1] the target.
    QList<ColorTriangleObject> colorTriangleObjectList() const { return m_colorTriangleObjectList; }
    // The length is not checked here; readers that index [0] and [1] rely on the sender having
    // supplied both.
    void setColorTriangleObjectList(const QList<ColorTriangleObject> &list) { m_colorTriangleObjectList = list; }
    bool isEffectiveValue() const { return m_isEffectiveValue; }
    void setIsEffectiveValue(bool effective) { m_isEffectiveValue = effective; }
    baseCommon::LEDColorType beyondColorType() const { return m_beyondColorType; }
    void setBeyondColorType(const baseCommon::LEDColorType &type) { m_beyondColorType = type; }

private:
    QList<ColorTriangleObject> m_colorTriangleObjectList;
    bool m_isEffectiveValue = false;
    baseCommon::LEDColorType m_beyondColorType = baseCommon::LEDAllColor;
};

// One chromaticity point of one primary.
class CHROMADIAGRAM_EXPORT AddCxCyPointEventArgs : public QObject
{
    Q_OBJECT

public:
    explicit AddCxCyPointEventArgs(QObject *parent = nullptr);
    AddCxCyPointEventArgs(const AddCxCyPointEventArgs &other);
    AddCxCyPointEventArgs &operator=(const AddCxCyPointEventArgs &other);
    ~AddCxCyPointEventArgs() override;

    baseCommon::LEDColorType ledColor() const { return m_ledColor; }
    void setLedColor(const baseCommon::LEDColorType &color) { m_ledColor = color; }
    double ledCx() const { return m_ledCx; }
    void setLedCx(double cx) { m_ledCx = cx; }
    double ledCy() const { return m_ledCy; }
    void setLedCy(double cy) { m_ledCy = cy; }

private:
    // The defaults describe red at (0, 0), which cannot be told from a point that was really set,
    // so fill in the colour and both coordinates before sending.
    baseCommon::LEDColorType m_ledColor = baseCommon::LEDRed;
    double m_ledCx = 0.0;
    double m_ledCy = 0.0;
};
