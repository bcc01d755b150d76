#pragma once

#include "hostlink_export.h"

#include <QEvent>

// An event that asks its receiver to raise a signal on `target`, passing
// `sender` and `argument` on. The event owns none of the three pointers.
class HOSTLINK_EXPORT MyEvent : public QEvent
{
public:
    MyEvent(QEvent::Type type, void *target, void *sender, void *argument);
    ~MyEvent() override;

    void *target;
    void *sender;
    void *argument;

    static const QEvent::Type m_BeginRequestEvent;
    static const QEvent::Type m_BroadcastBeginRequestEvent;
    static const QEvent::Type m_BroadcastRecvedReplyEvent;
    static const QEvent::Type m_NotifyRegisterErrEvent;
    static const QEvent::Type m_BeginConnectEquipment;
    static const QEvent::Type m_CompleteConnectEquipment;
    static const QEvent::Type m_BeginConnectAllController;
    static const QEvent::Type m_CompleteConnectAllController;
    static const QEvent::Type m_EquipmentChangeEvent;
    static const QEvent::Type m_CompleteRequestEvent;
};
