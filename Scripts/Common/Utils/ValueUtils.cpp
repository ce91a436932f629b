#include "Scripts/Common/Utils/ValueUtils.h"

#include <chrono>

namespace Quorvel::Common::Utils {

Types::ConnectionMethodType ParseConnectionMethod(const QString& mothod) {
    return ParseEnum<Types::ConnectionMethodType>(mothod).value_or(Types::ConnectionMethodType::none);
}

std::int64_t GetUtcTimeStamp() {
    const std::chrono::nanoseconds now = std::chrono::system_clock::now().time_since_epoch();
    return now.count() / 100 * 100;
}

QString ToHumanReadableSize(double bytes) {
    constexpr std::string_view Units = "BKMGTP";
    if (!(bytes > 0))
        return "0B";
    // Dividing by a power of two is exact, where a logarithm is not.
    std::size_t unit = 0;
    for (; bytes >= 1024 && unit + 1 < Units.size(); ++unit)
        bytes /= 1024;
    return Engine::Format("{0}{1}", static_cast<int>(std::min<double>(bytes, std::numeric_limits<int>::max())),
                          Units[unit]);
}

QByteArray BsonSerialize(const Engine::Json& document) {
    std::string bytes;
    Engine::Json::to_bson(document, bytes);
    return QByteArray::fromStdString(bytes);
}

} // namespace Quorvel::Common::Utils
