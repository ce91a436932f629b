#include "engine/ros/RosDecoder.h"

#include <openssl/evp.h>
#include <simdjson.h>

#include <utility>

namespace Engine::Ros {
namespace {

/// A value, or the reason why there is none; a member of a missing value is missing too.
using Value = simdjson::simdjson_result<simdjson::dom::element>;

template <typename T>
bool ReadAs(Value value, T& out) {
    return value.get(out) == simdjson::SUCCESS;
}

bool Read(Value value, std::uint32_t& out) {
    std::uint64_t number = 0;
    if (!ReadAs(value, number) || !std::in_range<std::uint32_t>(number))
        return false;
    out = static_cast<std::uint32_t>(number);
    return true;
}

bool Read(Value value, QString& out) {
    std::string_view text;
    if (!ReadAs(value, text))
        return false;
    out = QString::fromUtf8(QByteArrayView(text));
    return true;
}

bool Read(Value value, QByteArray& out) {
    std::string_view base64;
    if (!ReadAs(value, base64) || base64.size() % 4 != 0 || !std::in_range<int>(base64.size()))
        return false;

    // OpenSSL takes '=' for a zero wherever it stands, and counts the padding as data.
    const std::string_view padding = base64.substr(std::min(base64.find('='), base64.size()));
    if (!std::string_view("==").starts_with(padding))
        return false;

    out.resize(std::ssize(base64) / 4 * 3);
    const int written =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(base64.data()), static_cast<int>(base64.size()));
    if (written != out.size())
        return false;
    out.chop(std::ssize(padding));
    return true;
}

bool Read(Value value, std::vector<PointField>& out) {
    simdjson::dom::array items;
    if (!ReadAs(value, items))
        return false;
    for (const simdjson::dom::element item : items) {
        PointField& field = out.emplace_back();
        if (!Read(item["name"], field.name) || !Read(item["offset"], field.offset))
            return false;
    }
    return true;
}

template <typename Vector>
bool ReadXyz(Value value, Vector& out) {
    return ReadAs(value["x"], out.x) && ReadAs(value["y"], out.y) && ReadAs(value["z"], out.z);
}

bool Read(Value value, String& out) {
    return Read(value["data"], out.data);
}

bool Read(Value value, Header& out) {
    return Read(value["seq"], out.seq) && Read(value["stamp"]["secs"], out.stamp.secs) &&
           Read(value["stamp"]["nsecs"], out.stamp.nsecs) && Read(value["frame_id"], out.frame_id);
}

bool Read(Value value, Image& out) {
    return Read(value["width"], out.width) && Read(value["height"], out.height) && Read(value["data"], out.data);
}

bool Read(Value value, PointCloud2& out) {
    return Read(value["fields"], out.fields) && Read(value["point_step"], out.point_step) &&
           Read(value["data"], out.data);
}

bool Read(Value value, Odometry& out) {
    const Value pose = value["pose"]["pose"];
    return ReadXyz(pose["position"], out.pose.position) && ReadXyz(pose["orientation"], out.pose.orientation) &&
           ReadAs(pose["orientation"]["w"], out.pose.orientation.w);
}

} // namespace

std::optional<Publication> DecodeFrame(std::string_view frame, const BlankMessageOf& blankMessageOf) {
    // Kept for its buffers alone: mapping them anew costs more than parsing into them.
    thread_local simdjson::dom::parser parser;
    if (frame.empty())
        return std::nullopt;
    const Value root = parser.parse(frame.data(), frame.size());

    std::string_view operation;
    QString topic;
    if (!ReadAs(root["op"], operation) || operation != "publish" || !Read(root["topic"], topic))
        return std::nullopt;

    std::optional<Message> message = blankMessageOf(topic);
    if (!message || !std::visit([&root](auto& blank) { return Read(root["msg"], blank); }, *message))
        return std::nullopt;
    return Publication{std::move(topic), std::move(*message)};
}

} // namespace Engine::Ros
