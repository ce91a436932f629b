#pragma once

#include "engine/scene/Component.h"

namespace Quorvel::Common {

/// The outside hosts and constants of one installation, from the shipped deployment.json.
class Deployment : public Engine::Component {
public:
    Deployment();

    /// The scene's one instance, read at its first use. What a test changes in it ends with the scene.
    static Deployment& Current();

    QString cloudServiceUrl; ///< Without a final slash.
    QString reachabilityUrl;
    QString ipEchoUrl;
    QString aesSalt;
    QString aesPassword;
};

} // namespace Quorvel::Common
