#pragma once

#include "engine/core/Json.h"
#include "simulator/Caster.h"

namespace Testing {

/// The user's key that makes the app log in to a simulated caster with its default options.
inline Engine::Json CasterAccount(quint16 port, const QString& password = Simulator::CasterOptions().password) {
    const Simulator::CasterOptions options;
    const Engine::Json element{{"rtkAccountType", 3},
                               {"rtkFrameType", 8002},
                               {"account", options.user},
                               {"password", password},
                               {"ip", "127.0.0.1"},
                               {"port", QString::number(port)},
                               {"mount_point", options.mountPoints.first()}};
    return {{"ntripAccounts", Engine::Json::array({element})}};
}

} // namespace Testing
