#pragma once

#include <QTimer>

#include <utility>

namespace Tovel {

// A single-shot timer that `context` owns and that goes with it.
// QTimer::singleShot keeps its timer, and the slot's code, until it fires,
// also once the context is gone; by then the host may have unloaded the
// plug-in and that code with it.
template <typename Context, typename Slot>
QTimer *singleShotOwned(int ms, Context *context, Slot &&slot)
{
    auto *timer = new QTimer(context);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, context, std::forward<Slot>(slot));
    QObject::connect(timer, &QTimer::timeout, timer, &QObject::deleteLater);
    timer->start(ms);
    return timer;
}

} // namespace Tovel
