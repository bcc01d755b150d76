#include "myevent.h"

static QEvent::Type newEventType()
{
    return static_cast<QEvent::Type>(QEvent::registerEventType());
}

const QEvent::Type MyEvent::m_BeginRequestEvent = newEventType();
const QEvent::Type MyEvent::m_BroadcastBeginRequestEvent = newEventType();
const QEvent::Type MyEvent::m_BroadcastRecvedReplyEvent = newEventType();
const QEvent::Type MyEvent::m_NotifyRegisterErrEvent = newEventType();
const QEvent::Type MyEvent::m_BeginConnectEquipment = newEventType();
const QEvent::Type MyEvent::m_CompleteConnectEquipment = newEventType();
const QEvent::Type MyEvent::m_BeginConnectAllController = newEventType();
const QEvent::Type MyEvent::m_CompleteConnectAllController = newEventType();
const QEvent::Type MyEvent::m_EquipmentChangeEvent = newEventType();
const QEvent::Type MyEvent::m_CompleteRequestEvent = newEventType();

MyEvent::MyEvent(QEvent::Type type, void *target_, void *sender_, void *argument_)
    : QEvent(type)
    , target(target_)
    , sender(sender_)
    , argument(argument_)
{
}

MyEvent::~MyEvent() = default;
