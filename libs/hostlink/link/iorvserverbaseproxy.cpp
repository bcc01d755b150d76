#include "iorvserverbaseproxy.h"

#include "linkthreads.h"
#include "orvservermessageproxy.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QSet>
#include <QThread>

#include <memory>

IOrvServerBaseProxy::IOrvServerBaseProxy(QObject *parent)
    : QObject(parent)
{
}

IOrvServerBaseProxy::~IOrvServerBaseProxy()
{
    releaseEquipmentTable();
}

bool IOrvServerBaseProxy::ConnectController(const QString &) { return true; }
bool IOrvServerBaseProxy::SendRequestReadData(PackageRequestReadData *) { return true; }
bool IOrvServerBaseProxy::SendRequestReadFile(PackageRequestReadFile *) { return true; }
bool IOrvServerBaseProxy::SendRequestReadMemData(PackageRequestReadMemData *) { return true; }
bool IOrvServerBaseProxy::SendRequestWriteData(PackageRequestWriteData *) { return true; }
bool IOrvServerBaseProxy::SendRequestWriteFile(PackageRequestWriteFile *) { return true; }
bool IOrvServerBaseProxy::SendRequestWriteMemData(PackageRequestWriteMemData *) { return true; }
bool IOrvServerBaseProxy::CancelServerSend(const QString &) { return true; }
bool IOrvServerBaseProxy::SendStartRequestSpecialPacke(SpecialPackageRequest *, int *) { return true; }
bool IOrvServerBaseProxy::SendEndRequestSpecialPacke(SpecialPackageRequest *, int *) { return true; }
bool IOrvServerBaseProxy::SendRequestOrder(SpecialPackageRequest *) { return true; }

IOrvServerBaseProxy::EquipmentMap IOrvServerBaseProxy::EquipmentTable() const
{
    QMutexLocker locker(&m_tableLock);
    return m_equipmentTable;
}

void IOrvServerBaseProxy::setEquipmentTable(const EquipmentMap &table)
{
    replaceEquipmentTable(table);
}

void IOrvServerBaseProxy::replaceEquipmentTable(const EquipmentMap &table)
{
    EquipmentMap old;
    {
        QMutexLocker locker(&m_tableLock);
        old.swap(m_equipmentTable);
        m_equipmentTable = table;
    }
    QSet<EquipmentInfo *> kept;
    for (EquipmentInfo *row : table)
        kept.insert(row);
    QSet<EquipmentInfo *> released;
    for (EquipmentInfo *row : qAsConst(old)) {
        if (row && !kept.contains(row))
            released.insert(row);
    }
    if (released.isEmpty())
        return;
    // The main thread reads the rows of a table it took a moment ago: rows the
    // link thread replaces go on the main thread's next turn, never while it
    // reads them. The queued call owns them, so they go with it if it never runs.
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        qDeleteAll(released);
        return;
    }
    const std::shared_ptr<QSet<EquipmentInfo *>> rows(new QSet<EquipmentInfo *>(released),
                                                       [](QSet<EquipmentInfo *> *set) {
                                                           qDeleteAll(*set);
                                                           delete set;
                                                       });
    QMetaObject::invokeMethod(app, [held = rows]() mutable { held.reset(); }, Qt::QueuedConnection);
}

void IOrvServerBaseProxy::CallBackBroadcastBeginRequestEvent(void *sender, BeginPackageRequestEventArgs e)
{
    emit BroadcastBeginRequestEvent(sender, &e);
}

void IOrvServerBaseProxy::CallBackBroadcastRecvedReplyEvent(void *sender, CompletePackageRequestEventArgs *e)
{
    emit BroadcastRecvedReplyEvent(sender, e);
}

void IOrvServerBaseProxy::CallBackNotifyRegisterErrEvent(void *sender, NotifyRegisterErrorEventArgs e)
{
    emit NotifyRegisterErrEvent(sender, &e);
}

void IOrvServerBaseProxy::CallBackBeginConnectEquipment(void *sender, ConnectEquipmentEventArgs e)
{
    emit BeginConnectEquipment(sender, &e);
}

void IOrvServerBaseProxy::CallBackCompleteConnectEquipment(void *sender, ConnectEquipmentEventArgs e)
{
    emit CompleteConnectEquipment(sender, &e);
}

void IOrvServerBaseProxy::CallBackBeginConnectAllController(void *sender, EventArgs e)
{
    emit BeginConnectAllController(sender, &e);
}

void IOrvServerBaseProxy::CallBackCompleteConnectAllController(void *sender, EventArgs e)
{
    emit CompleteConnectAllController(sender, &e);
}

void IOrvServerBaseProxy::CallBackEquipmentChangeEvent(void *sender, EventArgs *e)
{
    emit EquipmentChangeEvent(sender, e);
}

OrvServerMessageProxy *InstanceServer::m_pInstance = nullptr;

InstanceServer::~InstanceServer()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

void InstanceServer::release()
{
    OrvServerMessageProxy *proxy = m_pInstance;
    m_pInstance = nullptr;
    if (!proxy)
        return;
    LinkThreads::runInThreadOf(proxy, [proxy] {
        proxy->Terminate();
        delete proxy;
    });
}

OrvServerMessageProxy *InstanceServer::getInstance()
{
    if (!m_pInstance)
        m_pInstance = new OrvServerMessageProxy();
    return m_pInstance;
}
