/*
 * Keeps its own copy of one device and draws it in a graphics scene, either as input sources or as
 * output ports with backup relations. initData refreshes the copy from the store's record of the
 * same device and redraws; updateData redraws the copy as it stands. Both go through redraw, which
 * branches on m_isSourceView and afterwards drops the pointers borrowed from the store. The backup
 * branch classifies the relations with getHotBackupMode and picks a state, which resizeEvent later
 * uses to choose the scene rectangle.
 */
#include "devicesourceandportinfowidget.h"

#include "devicescene.h"
#include "monitorstorecontroller.h"
#include "sendcardmodel.h"

#include <QGraphicsView>
#include <QVBoxLayout>

namespace {

// Null comes back for a missing controller, device or data model, and also for a port name the map
// does not hold, because value() then yields a null pointer. Callers test this one result instead
// of each step.
SendCardPortModelData *portRecordOf(MonitorStoreController *controller, const DeviceModelData *device)
{
    if (!controller || !device || !controller->getSendCardModelData())
        return nullptr;
    return controller->getSendCardModelData()->getMapModelSendCardPort().value(device->getStrCommPortName());
}

} // namespace

DeviceSourceAndPortInfoWidget::DeviceSourceAndPortInfoWidget(MonitorStoreController *controller, QWidget *parent)
    : QFrame(parent)
    , m_controller(controller)
{
    m_view = new QGraphicsView(this);
    m_view->setProperty("class", QStringLiteral("NoImageScrollArea"));
    m_scene = new DeviceScene(controller);
    m_scene->initItem();
    m_view->setScene(m_scene);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

DeviceSourceAndPortInfoWidget::~DeviceSourceAndPortInfoWidget()
{
    // QGraphicsView does not own its scene, so the scene is detached and deleted here. The view is
    // a child widget and is destroyed later by the QWidget destructor, when it must not refer to a
    // deleted scene.
    m_view->setScene(nullptr);
    delete m_scene;
    delete m_device;
}

// Assigns into one object created on first use, so the pointer given out by getDeviceModelData
// stays the same from then on. Null leaves the previous device in place. Nothing is drawn here;
// initData or updateData does that.
void DeviceSourceAndPortInfoWidget::setDeviceModelData(DeviceModelData *device)
{
    if (!device)
        return;
    if (!m_device)
        m_device = new DeviceModelData;
    *m_device = *device;
}

// A store record counts as the same device only if id, port name and model all agree. Without a
// match the old copy is drawn again; without a port record nothing is redrawn.
void DeviceSourceAndPortInfoWidget::initData()
{
    if (!m_device)
        return;
    SendCardPortModelData *port = portRecordOf(m_controller, m_device);
    if (!port)
        return;
    const QList<DeviceModelData *> devices = port->getListModelSendCardUnit();
    for (DeviceModelData *candidate : devices) {
        if (candidate && candidate->getDeviceId() == m_device->getDeviceId()
            && candidate->getStrCommPortName() == m_device->getStrCommPortName()
            && candidate->getModelID() == m_device->getModelID()) {
            *m_device = *candidate;
            break;
        }
    }
    redraw();
}

// Leaves the device copy unrefreshed, though the backup branch still looks up the relations in the
// store.
void DeviceSourceAndPortInfoWidget::updateData()
{
    if (m_device)
        redraw();
}

void DeviceSourceAndPortInfoWidget::redraw()
{
    if (m_isSourceView)
        initSource();
    else
        initBackUp();
    // The store's records: it deletes them at its next read.
    m_deviceRelations.clear();
    m_portDevices.clear();
}

void DeviceSourceAndPortInfoWidget::initSource()
{
    m_state = StateInputSource;
    m_scene->updateWidgetState(StateInputSource, m_device);
}

bool DeviceSourceAndPortInfoWidget::isBackupInner(const BackInfoModelData *relation)
{
    return relation && relation->getMstDevice() == relation->getSlvDevice();
}

// Collects in m_deviceRelations the relations that name this device as master or slave, then tests
// them one by one; the first that breaks the regular pattern gives 0. The list stays filled for
// initBackUp. A null m_device ends in 2, since portRecordOf returns null before anything is
// dereferenced.
int DeviceSourceAndPortInfoWidget::getHotBackupMode()
{
    SendCardPortModelData *port = portRecordOf(m_controller, m_device);
    if (!port)
        return 2;
    m_deviceRelations.clear();
    const QList<BackInfoModelData *> relations = port->getListModelSendCardRedundancy();
    for (BackInfoModelData *relation : relations) {
        if (relation
            && (relation->getSlvDevice() == m_device->getDeviceId() || relation->getMstDevice() == m_device->getDeviceId()))
            m_deviceRelations.append(relation);
    }
    if (m_deviceRelations.isEmpty())
        return 2;

    const int ports = m_device->getNetportCount();
    const int half = ports / 2;
    for (const BackInfoModelData *relation : qAsConst(m_deviceRelations)) {
        // Within one device the regular slave port lies half the port count above its master. With
        // 4 ports, master port 0 and slave port 2 pass, while slave port 3 gives 0.
        if (isBackupInner(relation)) {
            if (relation->getSlvPort() != relation->getMstPort() + half)
                return 0;
            continue;
        }
        // Between two devices each port must be backed by the port of the same number. With 4
        // ports, this master needs 4 relations with equal master and slave port; 3 of them give 0.
        int straight = 0;
        for (const BackInfoModelData *other : qAsConst(m_deviceRelations)) {
            if (!isBackupInner(other) && other->getMstDevice() == relation->getMstDevice()
                && other->getMstPort() == other->getSlvPort())
                ++straight;
        }
        if (straight != ports)
            return 0;
    }
    return 1;
}

void DeviceSourceAndPortInfoWidget::setViewSizedRect()
{
    m_scene->setSceneRect(0, 0, m_view->width(), m_view->height());
}

void DeviceSourceAndPortInfoWidget::initBackUp()
{
    if (!m_device)
        return;
    DeviceModelData *partner = nullptr;
    bool copyIsMaster = true;
    const int role = m_device->getDeviceHotBackupType();
    // For roles 0 and 1 the port relations are not collected, and the scene's relation list is
    // left as it was.
    if (role == 0 || role == 1) {
        m_state = StateDeviceBackup;
    } else {
        const int mode = getHotBackupMode();
        if (mode == 2) {
            m_state = StateNoBackup;
        } else {
            // first() needs a list that is not empty, which a mode other than 2 guarantees.
            const BackInfoModelData *first = m_deviceRelations.first();
            if (isBackupInner(first)) {
                m_state = StateInnerBackup;
            } else {
                m_state = StateOuterBackup;
                // The device may stand on either side. If its id is 1 and the relation runs from
                // master 0 to slave 1, copyIsMaster is false, the partner is id 0, and the scene
                // gets this device as the slave and the partner as the main one.
                copyIsMaster = first->getMstDevice() == m_device->getDeviceId();
                const int partnerId = copyIsMaster ? first->getSlvDevice() : first->getMstDevice();
                SendCardPortModelData *port = portRecordOf(m_controller, m_device);
                if (!port)
                    return;
                m_portDevices = port->getListModelSendCardUnit();
                for (DeviceModelData *candidate : qAsConst(m_portDevices)) {
                    if (candidate && candidate->getDeviceId() == partnerId) {
                        partner = candidate;
                        break;
                    }
                }
                if (partner)
                    m_scene->setSlvDeviceouter(copyIsMaster ? partner : m_device);
            }
        }
        m_scene->setListBackInfoModelData(m_deviceRelations);
    }

    if (m_state != StateOuterBackup) {
        setViewSizedRect();
        m_scene->updateWidgetState(m_state, m_device);
        return;
    }
    // An outer backup takes two devices to draw. Without a partner record the scene shows this
    // device alone.
    const bool single = !partner || m_portDevices.size() == 1
        || m_device->getStrCommPortName() != partner->getStrCommPortName();
    if (single) {
        setViewSizedRect();
        m_scene->updateWidgetState(StateNoBackup, m_device);
        return;
    }
    m_scene->setSceneRect(0, 0, m_view->width() - m_outerRightMargin, m_outerSceneHeight);
    m_scene->updateWidgetState(StateOuterBackup, copyIsMaster ? m_device : partner);
}

void DeviceSourceAndPortInfoWidget::slot_inputSourceBtnClicked()
{
    if (m_isSourceView)
        return;
    setViewSizedRect();
    // The flag has to change before initData, because redraw reads it to choose the view.
    m_isSourceView = true;
    initData();
}

void DeviceSourceAndPortInfoWidget::slot_backUpBtnClicked()
{
    if (!m_isSourceView)
        return;
    setViewSizedRect();
    m_isSourceView = false;
    initData();
}

void DeviceSourceAndPortInfoWidget::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // The outer backup state has a fixed scene height and a right margin; in the other states the
    // scene fills the view.
    if (m_state == StateOuterBackup)
        m_scene->setSceneRect(0, 0, m_view->width() - m_outerRightMargin, m_outerSceneHeight);
    else
        setViewSizedRect();
}

void DeviceSourceAndPortInfoWidget::updateLanguage()
{
    m_scene->updateLanguage();
}
