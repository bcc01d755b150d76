/*
 * Copying or assigning a feature list replaces the target's entries with copies, so two lists
 * never share entry objects, and each list deletes its own entries in its destructor.
 */
#include "userconfigure.h"

#include "monitordatamodelnames.h"
#include "recordlists.h"

using namespace MonitorRecords;

ConfigureProperty::ConfigureProperty()
{
    setObjectName(QLatin1String(CONFIGURE_PROPERTY_NAME));
}

ConfigureProperty::ConfigureProperty(const ConfigureProperty &other)
    : QObject()
    , m_type(other.m_type)
    , m_isOpen(other.m_isOpen)
{
}

ConfigureProperty &ConfigureProperty::operator=(const ConfigureProperty &other)
{
    if (this != &other) {
        m_type = other.m_type;
        m_isOpen = other.m_isOpen;
    }
    return *this;
}

UserConfigureInfo::UserConfigureInfo()
{
    setObjectName(QLatin1String(USER_CONFIGURE_NAME));
}

UserConfigureInfo::UserConfigureInfo(const UserConfigureInfo &other)
    : QObject()
{
    *this = other;
}

UserConfigureInfo::~UserConfigureInfo()
{
    deleteAll(m_properties);
}

UserConfigureInfo &UserConfigureInfo::operator=(const UserConfigureInfo &other)
{
    // Assigning a list to itself must do nothing, because replacing deletes the entries that would
    // be the source of the copies.
    if (this != &other)
        replaceWithCopies(m_properties, other.m_properties);
    return *this;
}

void UserConfigureInfo::setListConfigureProperty(QList<ConfigureProperty *> &properties)
{
    // The lists are compared by pointer, so passing back the list from getListConfigureProperty()
    // changes nothing.
    if (properties != m_properties)
        replaceWithCopies(m_properties, properties);
}

void UserConfigureInfo::prepareForSerializeData(QObject *)
{
    attachAll(m_properties, this);
}
