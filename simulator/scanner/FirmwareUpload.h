#pragma once

#include "simulator/HttpMessage.h"

#include <optional>

namespace Simulator {

struct FirmwareUpload {
    QString fileName;
    QByteArray bytes;
};

/// API 1 takes a standard form whose one part is the file "firmware". Later ones take the name in the query, and a
/// form of exactly one layout. None when the request is not as that API wants it.
std::optional<FirmwareUpload> ParseFirmwareUpload(const HttpRequest& request, int apiMajor);

} // namespace Simulator
