#include "Scripts/Common/DeviceProjectList.h"

#include "Scripts/Common/JsonToken.h"
#include "Scripts/Common/Log.h"

#include <QDateTime>

namespace Quorvel::Common {
namespace {

std::optional<DeviceProject> ReadProject(JsonToken element, DeviceProjectList::Need need) {
    const auto name = element["project_name"].As<QString>();
    const auto createTime = element["create_time"].As<std::uint64_t>();
    const auto size = element["project_size"].As<std::uint64_t>();
    if (!name || (need == DeviceProjectList::Need::Everything && !(createTime && size)))
        return std::nullopt;
    return DeviceProject{*name, createTime.value_or(0), size.value_or(0)};
}

} // namespace

QString DeviceProject::CreateTimeText() const {
    constexpr std::uint64_t LastDayOfYear9999 = 253'402'214'400;
    const auto seconds = static_cast<qint64>(std::min(createTime, LastDayOfYear9999));
    return QDateTime::fromSecsSinceEpoch(seconds).toString("yyyy-MM-dd HH:mm:ss");
}

DeviceProjectList DeviceProjectList::Read(const Engine::Json& data, Need need) {
    DeviceProjectList list;
    if (!data.is_array()) {
        LOG::LogErr("The project list is not an array");
        return list;
    }
    for (std::size_t index = 0; index < data.size(); ++index) {
        if (auto project = ReadProject(data[index], need)) {
            list.projects.push_back(std::move(*project));
        } else {
            LOG::LogErr(Engine::Format("Element {0} of the project list cannot be read", index));
            ++list.unreadable;
        }
    }
    list.isComplete = list.unreadable == 0;
    return list;
}

} // namespace Quorvel::Common
