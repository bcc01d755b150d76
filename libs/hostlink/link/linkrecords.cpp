/*
 * Implements the records passed along the link: queued notices, pending requests, exclusive-mode
 * commands and signal arguments. Package pointers are stored and copied as plain addresses, and no
 * destructor here deletes them, so the package must outlive the records that point to it.
 */
#include "linkrecords.h"

#include "linklog.h"

#include <QStringList>
#include <QUuid>

NotifyStruct::NotifyStruct(QObject *parent)
    : QObject(parent)
{
}

QString NotifyStruct::getId() const
{
    // Tests null, not empty: an empty but non-null id passed to setId is kept. Once made, the id
    // stays the same for later calls.
    if (m_id.isNull())
        m_id = QUuid::createUuid().toString();
    return m_id;
}

NotifyStruct::~NotifyStruct() = default;

void NotifyStruct::setSendID(const MessageIDs &id)
{
    m_sendID = id;
    qCDebug(lcLink) << "SendID:" << int(id);
}

WndPackageBase::WndPackageBase() = default;

WndPackageBase::WndPackageBase(qint64 wndHandle, PackageBase *package)
    : m_wndHandle(wndHandle)
    , m_package(package)
{
}

WndPackageBase::WndPackageBase(const WndPackageBase &other)
    : QObject()
    , m_wndHandle(other.m_wndHandle)
    , m_package(other.m_package)
{
}

WndPackageBase &WndPackageBase::operator=(const WndPackageBase &other)
{
    if (this != &other) {
        m_wndHandle = other.m_wndHandle;
        m_package = other.m_package;
    }
    return *this;
}

WndPackageBase::~WndPackageBase() = default;

SpecialPackageRequest::SpecialPackageRequest() = default;

SpecialPackageRequest::SpecialPackageRequest(int id, quint16 timeOut)
    : m_id(id)
    , m_timeOut(timeOut)
{
}

SpecialPackageRequest::~SpecialPackageRequest() = default;

QString SpecialPackageRequest::MakePackage() const
{
    // Id 7, timeout 1000 and text "abc" give "7,1000,abc".
    return QString::number(m_id) + QLatin1Char(',') + QString::number(m_timeOut) + QLatin1Char(',') + m_strData;
}

bool SpecialPackageRequest::UnPackage(const QString &text)
{
    // Empty parts count, so "7,1000," still yields three fields, the last one empty. Shorter input
    // returns false before a member changes.
    const QStringList fields = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (fields.size() < m_fieldCount)
        return false;
    m_id = fields.at(0).toInt();
    m_timeOut = quint16(fields.at(1).toUInt());
    m_strData = fields.at(2);
    return true;
}

BeginPackageRequestEventArgs::BeginPackageRequestEventArgs(QObject *parent) : QObject(parent) {}
BeginPackageRequestEventArgs::~BeginPackageRequestEventArgs() = default;
CompletePackageRequestEventArgs::CompletePackageRequestEventArgs(QObject *parent) : QObject(parent) {}
CompletePackageRequestEventArgs::~CompletePackageRequestEventArgs() = default;
RecvedPackageRequestEventArgs::RecvedPackageRequestEventArgs(QObject *parent) : QObject(parent) {}
RecvedPackageRequestEventArgs::~RecvedPackageRequestEventArgs() = default;
