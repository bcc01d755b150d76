#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>

class DeviceBaseInfo;
class DeviceCapability;

// A sending-card model whose description gives no output port cannot be
// wired or sent to. The drawer, the wizard, the wiring commands and the send
// say so in this one message, which names the model and the folder where the
// maker's description goes.
class OutputsHint
{
    Q_DECLARE_TR_FUNCTIONS(OutputsHint)
public:
    // No description, or one without any Ethernet, coaxial or fibre output.
    static bool lacksOutputs(const DeviceCapability *capability);
    // The model by its described name (else its number) and the user's
    // descriptions folder.
    static QString text(const DeviceCapability *capability, int modelId);
    // The message for the first of `devices` (those `counts` takes, all
    // without it) when none of them has a described output; else "".
    static QString forDevices(const QList<DeviceBaseInfo *> &devices,
                              const std::function<bool(const DeviceBaseInfo *)> &counts = {});
};
