#include "Scripts/Common/DroxNtrip/DroxResponse.h"

#include "engine/core/Json.h"

#include <utility>

namespace Quorvel::Common::DroxNtrip {

std::optional<DroxResponse> DroxResponse::Parse(const QString& text) {
    auto json = Engine::ParseJsonObject(text.toUtf8());
    if (!json || !(*json)["code"].is_number_integer())
        return std::nullopt;
    const auto code = (*json)["code"].get<std::int64_t>();
    const auto member = [&](const char* key) { return (*json)[key].is_string() ? (*json)[key].get<QString>() : ""; };
    return DroxResponse{std::in_range<int>(code) ? static_cast<NtripDataFlag>(code) : NtripDataFlag::Unknown,
                        member("data"), member("msg")};
}

QString DroxResponse::ToJsonText() const {
    return Engine::ToCompactText({{"code", code}, {"data", data}, {"msg", msg}});
}

} // namespace Quorvel::Common::DroxNtrip
