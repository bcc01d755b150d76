#pragma once

#include "monitorenums.h"
#include "monitorstore_export.h"

#include <QList>
#include <QObject>

// The feature list "userConfigure.xml": which monitored quantities and card
// kinds this installation offers.

class MONITORSTORE_EXPORT ConfigureProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int configureType READ getConfigureType WRITE setConfigureType)
    Q_PROPERTY(bool isOpen READ getIsOpen WRITE setIsOpen)
public:
    ConfigureProperty();
    // Copies the feature number and flag; the copy has no object name.
    ConfigureProperty(const ConfigureProperty &other);
    // Copies the feature number and flag; the target keeps its object name.
    ConfigureProperty &operator=(const ConfigureProperty &other);

    enum_userConfigure_type getConfigureID() const { return enum_userConfigure_type(m_type); }
    void setConfigureID(const enum_userConfigure_type &value) { m_type = int(value); }
    int getConfigureType() const { return m_type; }
    void setConfigureType(int value) { m_type = value; }
    bool getIsOpen() const { return m_isOpen; }
    void setIsOpen(bool value) { m_isOpen = value; }

    void prepareForSerializeData(QObject *parent) { setParent(parent); }

private:
    int m_type = FeatureTemperature;
    bool m_isOpen = true;
};

class MONITORSTORE_EXPORT UserConfigureInfo : public QObject
{
    Q_OBJECT
public:
    UserConfigureInfo();
    UserConfigureInfo(const UserConfigureInfo &other);
    UserConfigureInfo &operator=(const UserConfigureInfo &other);
    ~UserConfigureInfo() override;

    QList<ConfigureProperty *> getListConfigureProperty() const { return m_properties; }
    // Deletes the own entries and keeps copies; the given ones stay the caller's.
    void setListConfigureProperty(QList<ConfigureProperty *> &properties);

    // Makes the list the parent of its entries.
    void prepareForSerializeData(QObject *parent);

private:
    QList<ConfigureProperty *> m_properties;
};
