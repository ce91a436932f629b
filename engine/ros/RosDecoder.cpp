#include "engine/ros/RosDecoder.h"

#include "engine/network/LinkTransport.h"

#include <simdjson.h>

#include <array>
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

/// For each place in a group of four characters, every character's six bits already shifted to where they go in the
/// group's three bytes. What is no Base64 digit, '=' included, sets a bit above them.
class Base64Digits {
public:
    static constexpr std::uint32_t Invalid = 1U << 24;

    constexpr Base64Digits() {
        constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (auto& place : _bits)
            place.fill(Invalid);
        for (std::uint32_t value = 0; value < digits.size(); ++value) {
            for (std::size_t place = 0; place < _bits.size(); ++place)
                _bits[place][static_cast<unsigned char>(digits[value])] = value << (18 - 6 * place);
        }
    }

    /// The group's 24 bits, or a number with Invalid set.
    constexpr std::uint32_t Group(const unsigned char* characters) const {
        return _bits[0][characters[0]] | _bits[1][characters[1]] | _bits[2][characters[2]] | _bits[3][characters[3]];
    }

private:
    std::array<std::array<std::uint32_t, 256>, 4> _bits{};
};

/// Strict, and faster than a general decoder: a cloud's points are most of what a frame costs.
bool Read(Value value, QByteArray& out) {
    static constexpr Base64Digits Digits;
    std::string_view base64;
    if (!ReadAs(value, base64) || base64.size() % 4 != 0 || !std::in_range<int>(base64.size()))
        return false;

    // Padding stands only at the end of the last group, where it counts as zeros.
    const std::size_t padding = base64.ends_with("==") ? 2 : base64.ends_with('=') ? 1 : 0;
    const std::size_t groups = base64.size() / 4;
    out.resize(static_cast<qsizetype>(groups) * 3);

    const auto* from = reinterpret_cast<const unsigned char*>(base64.data());
    auto* to = reinterpret_cast<unsigned char*>(out.data());
    const auto write = [&to](std::uint32_t bits) {
        *to++ = static_cast<unsigned char>(bits >> 16);
        *to++ = static_cast<unsigned char>(bits >> 8);
        *to++ = static_cast<unsigned char>(bits);
    };
    std::uint32_t seen = 0;
    for (std::size_t group = padding == 0 ? groups : groups - 1; group > 0; --group, from += 4) {
        const std::uint32_t bits = Digits.Group(from);
        seen |= bits;
        write(bits);
    }
    if (padding > 0) {
        constexpr unsigned char Zero = 'A';
        const std::array<unsigned char, 4> last{from[0], from[1], padding == 2 ? Zero : from[2], Zero};
        const std::uint32_t bits = Digits.Group(last.data());
        seen |= bits;
        write(bits);
        out.chop(static_cast<qsizetype>(padding));
    }
    return (seen & Base64Digits::Invalid) == 0;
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

std::optional<Publication> Decode(std::string_view frame, bool isPadded, const BlankMessageOf& blankMessageOf) {
    // Kept for its buffers alone: mapping them anew costs more than parsing into them.
    thread_local simdjson::dom::parser parser;
    if (frame.empty())
        return std::nullopt;
    const Value root = parser.parse(frame.data(), frame.size(), !isPadded);

    std::string_view operation;
    QString topic;
    if (!ReadAs(root["op"], operation) || operation != "publish" || !Read(root["topic"], topic))
        return std::nullopt;

    std::optional<Message> message = blankMessageOf(topic);
    if (!message || !std::visit([&root](auto& blank) { return Read(root["msg"], blank); }, *message))
        return std::nullopt;
    return Publication{std::move(topic), std::move(*message)};
}

} // namespace

std::optional<Publication> DecodeFrame(std::string_view frame, const BlankMessageOf& blankMessageOf) {
    return Decode(frame, false, blankMessageOf);
}

// Otherwise every frame from the websocket would be copied.
static_assert(LinkTransport::TextSpare >= static_cast<qsizetype>(simdjson::SIMDJSON_PADDING));

std::optional<Publication> DecodeFrame(const QByteArray& frame, const BlankMessageOf& blankMessageOf) {
    const bool isPadded = frame.capacity() - frame.size() >= static_cast<qsizetype>(simdjson::SIMDJSON_PADDING);
    return Decode({frame.constData(), static_cast<std::size_t>(frame.size())}, isPadded, blankMessageOf);
}

} // namespace Engine::Ros
