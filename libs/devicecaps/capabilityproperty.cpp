/*
 * Builds the sub-records and copies them value by value through Qt's meta-object system. Most
 * assignments only hand over to copyDeclaredProperties(), so a value takes part in copying as soon
 * as it is declared as a property. Two records carry state that is no property and copy it by
 * hand: sendProperty its flags, ProgramProperty its parsed list. In sendProperty each count setter
 * emits a signal, and the slot connected in the constructor derives the Enable flag from the
 * count. ProgramProperty is filled in two steps: Content is set first, then initData() splits it
 * into units.
 */
#include "capabilityproperty.h"

#include <QMetaProperty>

// The properties are listed from the target's class and then read from the source by the same
// entries, so both objects must be of one class. Writes go through the declared setters, with
// whatever these do besides storing the value. Parent, object name and connections of the target
// stay as they are.
void copyDeclaredProperties(const QObject &from, QObject &to)
{
    if (&from == &to)
        return;
    const QMetaObject *metaObject = to.metaObject();
    // The entries of QObject itself come first in the index, so starting at their count leaves out
    // objectName. The index runs over the whole inheritance chain: for a DVIInput it takes in
    // Number, Type and WidthStep of the base class.
    for (int i = QObject::staticMetaObject.propertyCount(); i < metaObject->propertyCount(); ++i) {
        const QMetaProperty property = metaObject->property(i);
        if (property.isReadable() && property.isWritable())
            property.write(&to, property.read(&from));
    }
}

sendProperty::sendProperty(QObject *parent)
    : QObject(parent)
{
    // The counts start at -1 and the flags at false, so they agree before the first signal.
    // Without these connections a write of a count would leave its flag as it was.
    connect(this, &sendProperty::NetCountChanged, this, &sendProperty::slotNetCount);
    connect(this, &sendProperty::CoaxialCountChanged, this, &sendProperty::slotCoaxialCount);
    connect(this, &sendProperty::FibreCountChanged, this, &sendProperty::slotFibreCount);
}

sendProperty &sendProperty::operator=(const sendProperty &other)
{
    if (&other == this)
        return *this;
    copyDeclaredProperties(other, *this);
    // Copying the properties has run the setters, and these change more than their own value:
    // setWidth() and setHeight() set SizeStated even for a copied default of 0. So the plain
    // members come last, to end with the source's values. Moved ahead of the copy, an unset
    // SizeStated would come out true.
    EnableNet = other.EnableNet;
    EnableCoaxial = other.EnableCoaxial;
    EnableFibre = other.EnableFibre;
    SizeStated = other.SizeStated;
    return *this;
}

void sendProperty::setNetCount(int count)
{
    // The signal goes out also when the count is unchanged, so each write derives the flag anew.
    // In the object's own thread, and with its signals not blocked, the slot has run when the
    // setter returns.
    m_netPortCount = count;
    emit NetCountChanged();
}

void sendProperty::setCoaxialCount(int count)
{
    m_coaxialCount = count;
    emit CoaxialCountChanged();
}

void sendProperty::setFibreCount(int count)
{
    m_fibreCount = count;
    emit FibreCountChanged();
}

void sendProperty::slotNetCount()
{
    // Only -1 means no such output: a count of 0 gives true, as does 4.
    EnableNet = m_netPortCount != -1;
}

void sendProperty::slotCoaxialCount()
{
    EnableCoaxial = m_coaxialCount != -1;
}

void sendProperty::slotFibreCount()
{
    EnableFibre = m_fibreCount != -1;
}

ProgramProperty::ProgramProperty(QObject *parent)
    : QObject(parent)
{
}

ProgramProperty &ProgramProperty::operator=(const ProgramProperty &other)
{
    if (&other != this) {
        Content = other.Content;
        // The list is no property and is not rebuilt from Content here. A copy needs no initData()
        // call, which would append the units a second time.
        m_programUnits = other.m_programUnits;
    }
    return *this;
}

void ProgramProperty::initData()
{
    if (Content.isEmpty())
        return;
    const QStringList items = Content.split(QLatin1Char('|'));
    for (const QString &item : items) {
        const QStringList pieces = item.split(QLatin1Char('#'));
        // The text "main#0A|boot#1B|x" gives items of 2, 2 and 1 pieces, so two units are kept and
        // the last item is passed over; "a#b#c" has 3 pieces and is passed over too. An empty name
        // or address still counts as a piece.
        if (pieces.size() == 2)
            m_programUnits.append({pieces.at(0), pieces.at(1)});
    }
}

InputConnectorProperty::InputConnectorProperty(QObject *parent)
    : QObject(parent)
{
}

OutputProperty::OutputProperty(QObject *parent)
    : QObject(parent)
{
}

OutputProperty &OutputProperty::operator=(const OutputProperty &other)
{
    // No check for self-assignment is needed here: copyDeclaredProperties() returns at once when
    // both are the same object.
    copyDeclaredProperties(other, *this);
    return *this;
}

PresetProperty::PresetProperty(QObject *parent)
    : QObject(parent)
{
}

PresetProperty &PresetProperty::operator=(const PresetProperty &other)
{
    copyDeclaredProperties(other, *this);
    return *this;
}

WindowProperty::WindowProperty(QObject *parent)
    : QObject(parent)
{
}

WindowProperty &WindowProperty::operator=(const WindowProperty &other)
{
    copyDeclaredProperties(other, *this);
    return *this;
}

Osdproperty::Osdproperty(QObject *parent)
    : QObject(parent)
{
}

Osdproperty &Osdproperty::operator=(const Osdproperty &other)
{
    copyDeclaredProperties(other, *this);
    return *this;
}

protocolProperty::protocolProperty(QObject *parent)
    : QObject(parent)
{
}

protocolProperty &protocolProperty::operator=(const protocolProperty &other)
{
    copyDeclaredProperties(other, *this);
    return *this;
}

SystemProperty::SystemProperty(QObject *parent)
    : QObject(parent)
{
}

SystemProperty &SystemProperty::operator=(const SystemProperty &other)
{
    copyDeclaredProperties(other, *this);
    return *this;
}

audioInputProperty::audioInputProperty(QObject *parent)
    : QObject(parent)
{
}

audioInputProperty &audioInputProperty::operator=(const audioInputProperty &other)
{
    copyDeclaredProperties(other, *this);
    return *this;
}

Color::Color(QObject *parent)
    : QObject(parent)
{
}

Color &Color::operator=(const Color &other)
{
    copyDeclaredProperties(other, *this);
    return *this;
}

TemplateProperty::TemplateProperty(QObject *parent)
    : QObject(parent)
{
}

TemplateProperty &TemplateProperty::operator=(const TemplateProperty &other)
{
    copyDeclaredProperties(other, *this);
    return *this;
}

MonitorProperty::MonitorProperty(QObject *parent)
    : QObject(parent)
{
}

MonitorProperty &MonitorProperty::operator=(const MonitorProperty &other)
{
    copyDeclaredProperties(other, *this);
    return *this;
}

LCDProperty::LCDProperty(QObject *parent)
    : QObject(parent)
{
}

LCDProperty &LCDProperty::operator=(const LCDProperty &other)
{
    copyDeclaredProperties(other, *this);
    return *this;
}

VideoProcessProperty::VideoProcessProperty(QObject *parent)
    : QObject(parent)
{
}

VideoProcessProperty &VideoProcessProperty::operator=(const VideoProcessProperty &other)
{
    copyDeclaredProperties(other, *this);
    return *this;
}

ChannelSwitchEffect::ChannelSwitchEffect(QObject *parent)
    : QObject(parent)
{
}

ChannelSwitchEffect &ChannelSwitchEffect::operator=(const ChannelSwitchEffect &other)
{
    copyDeclaredProperties(other, *this);
    return *this;
}

EffectType::EffectType(QObject *parent)
    : QObject(parent)
{
}

EffectType &EffectType::operator=(const EffectType &other)
{
    copyDeclaredProperties(other, *this);
    return *this;
}

inputProperty::inputProperty(QObject *parent)
    : QObject(parent)
{
}

inputProperty &inputProperty::operator=(const inputProperty &other)
{
    copyDeclaredProperties(other, *this);
    return *this;
}

SelfTestCfg::SelfTestCfg(QObject *parent)
    : QObject(parent)
{
}

SelfTestCfg &SelfTestCfg::operator=(const SelfTestCfg &other)
{
    copyDeclaredProperties(other, *this);
    return *this;
}

ResolutionParam::ResolutionParam(QObject *parent)
    : QObject(parent)
{
}

ResolutionParam &ResolutionParam::operator=(const ResolutionParam &other)
{
    copyDeclaredProperties(other, *this);
    return *this;
}

CharacterDiscription::CharacterDiscription(QObject *parent)
    : QObject(parent)
{
}

CharacterDiscription &CharacterDiscription::operator=(const CharacterDiscription &other)
{
    copyDeclaredProperties(other, *this);
    return *this;
}

DVIInput::DVIInput(QObject *parent)
    : InputConnectorProperty(parent)
{
}

DVIInput &DVIInput::operator=(const DVIInput &other)
{
    // Number, Type and WidthStep are copied although they belong to the base class, which has no
    // usable assignment of its own, as QObject forbids copying.
    copyDeclaredProperties(other, *this);
    return *this;
}

CVBSInput::CVBSInput(QObject *parent)
    : InputConnectorProperty(parent)
{
}

CVBSInput &CVBSInput::operator=(const CVBSInput &other)
{
    copyDeclaredProperties(other, *this);
    return *this;
}

HDMIInput::HDMIInput(QObject *parent)
    : InputConnectorProperty(parent)
{
}

HDMIInput &HDMIInput::operator=(const HDMIInput &other)
{
    copyDeclaredProperties(other, *this);
    return *this;
}

SDIInput::SDIInput(QObject *parent)
    : InputConnectorProperty(parent)
{
}

SDIInput &SDIInput::operator=(const SDIInput &other)
{
    copyDeclaredProperties(other, *this);
    return *this;
}

VGAInput::VGAInput(QObject *parent)
    : InputConnectorProperty(parent)
{
}

VGAInput &VGAInput::operator=(const VGAInput &other)
{
    copyDeclaredProperties(other, *this);
    return *this;
}

DualDVIInput::DualDVIInput(QObject *parent)
    : InputConnectorProperty(parent)
{
}

DualDVIInput &DualDVIInput::operator=(const DualDVIInput &other)
{
    copyDeclaredProperties(other, *this);
    return *this;
}

DPInput::DPInput(QObject *parent)
    : InputConnectorProperty(parent)
{
}

DPInput &DPInput::operator=(const DPInput &other)
{
    copyDeclaredProperties(other, *this);
    return *this;
}

DP12Input::DP12Input(QObject *parent)
    : InputConnectorProperty(parent)
{
}

DP12Input &DP12Input::operator=(const DP12Input &other)
{
    copyDeclaredProperties(other, *this);
    return *this;
}

HDMI14Input::HDMI14Input(QObject *parent)
    : InputConnectorProperty(parent)
{
}

HDMI14Input &HDMI14Input::operator=(const HDMI14Input &other)
{
    copyDeclaredProperties(other, *this);
    return *this;
}

HDMI20Input::HDMI20Input(QObject *parent)
    : InputConnectorProperty(parent)
{
}

HDMI20Input &HDMI20Input::operator=(const HDMI20Input &other)
{
    copyDeclaredProperties(other, *this);
    return *this;
}

YPbPrInput::YPbPrInput(QObject *parent)
    : InputConnectorProperty(parent)
{
}

YPbPrInput &YPbPrInput::operator=(const YPbPrInput &other)
{
    copyDeclaredProperties(other, *this);
    return *this;
}

USBInput::USBInput(QObject *parent)
    : InputConnectorProperty(parent)
{
}

USBInput &USBInput::operator=(const USBInput &other)
{
    copyDeclaredProperties(other, *this);
    return *this;
}

HDBaseTInput::HDBaseTInput(QObject *parent)
    : InputConnectorProperty(parent)
{
}

HDBaseTInput &HDBaseTInput::operator=(const HDBaseTInput &other)
{
    copyDeclaredProperties(other, *this);
    return *this;
}
