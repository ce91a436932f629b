#include "Scripts/Common/AppInfo.h"

#include "Scripts/Common/JsonToken.h"
#include "Scripts/Common/Log.h"

namespace Quorvel::Common {

std::optional<AppInfo> AppInfo::Parse(const QString& text) {
    const auto reply = Engine::ParseJson(text.toUtf8());
    const JsonToken data = JsonToken(reply)["data"];
    const auto url = data["ossApkUrl"].As<QString>();
    const JsonToken description = data["versionDescription"];
    if (!url || !description) {
        LOG::LogErr("AppInfo.Parse(text) error, text=" + text);
        return std::nullopt;
    }
    const QString name = url->section('/', -1);
    return AppInfo{name, description.As<QString>().value_or(""), *url, Version::TryParse(name)};
}

QString AppInfo::ToString() const {
    return Engine::Format("{{name={0}; description={1}; url={2}; version={3}; }}", name, description, url,
                          ToText(version));
}

} // namespace Quorvel::Common
