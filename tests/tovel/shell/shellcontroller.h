#pragma once

// The simulated controller the shell's end-to-end tests find: on UDP at
// 127.0.0.2, in a thread of its own, as a controller is apart.

#include "simcontroller.h"
#include "simtovelprofile.h"

#include <memory>

namespace ShellRig {

// Started with one sending card of the TR498 profile; false when it could
// not start (its controller says why).
inline bool startTr498Controller(std::unique_ptr<SimControllerThread> *sim)
{
    *sim = std::make_unique<SimControllerThread>();
    SimOptions options;
    options.udp = true;
    options.address = QHostAddress(QStringLiteral("127.0.0.2"));
    if (!(*sim)->start(options))
        return false;
    (*sim)->engine()->setCascade(1, SimTovelProfile::modelId(SimTovelProfile::Model::Tr498), 1024);
    SimTovelProfile::load((*sim)->engine(), 0, SimTovelProfile::Model::Tr498);
    return true;
}

} // namespace ShellRig
