#pragma once

#include "engine/core/Json.h"

namespace Quorvel::Common {

enum class UserDataType { ProjectInfo };

/// The record of the usage-data upload.
struct UserData {
    struct Version {
        QString this_ = "v2.0"; ///< Of this record's layout.
        QString app;
        QString firmware;
        QString studio;
    };

    Version version;
    UserDataType data_type = UserDataType::ProjectInfo;
    QString device_sn;
    QString identifier;
    QString data; ///< The payload, itself a JSON text.

    Engine::Json ToJson() const;
};

} // namespace Quorvel::Common
