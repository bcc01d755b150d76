#include "colourpanelbase.h"

#include "colortempmath.h"

ColourPanelBase::ColourPanelBase(QWidget *parent)
    : QFrame(parent), m_adapterWriter(std::make_unique<AdapterColourWriter>())
{
}

ColourWriter *ColourPanelBase::writer() const
{
    return m_writer ? m_writer : m_adapterWriter.get();
}

ColourWriter *ColourPanelBase::selectTargets() const
{
    ColourWriter *target = writer();
    target->setCurrentDevice(m_devices, m_ports, m_cabinets);
    return target;
}

QString ColourPanelBase::percentText(int value, int maximum)
{
    return QString::number(ColorTempMath::percent(value, maximum)) + QLatin1Char('%');
}
