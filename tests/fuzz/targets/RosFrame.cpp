/*
 * Decodes a fuzzed ROS bridge frame with DecodeFrame and, when a publication comes back, parses
 * the same bytes a second time as plain JSON and compares the two readings. ReadRosFrame drives
 * the check from op and topic through the type of the message to its members. The Is overloads
 * call one another from message types down to numbers, texts and bytes, and std::visit picks the
 * one for the decoded alternative. A frame that the decoder refuses is not compared with anything.
 */
#include "engine/core/Json.h"
#include "engine/network/LinkTransport.h"
#include "engine/ros/RosDecoder.h"
#include "tests/fuzz/FuzzTarget.h"

#include <set>

// Whatever the decoder takes from a frame, another JSON parser and another Base64 decoder must find there too.
namespace Fuzz {
namespace {

using Engine::Json;
using namespace Engine::Ros;

// The topic alone decides which alternative the decoder fills; an unlisted topic gives nullopt.
// ReadRosFrame asks again with the decoded topic to compare the alternatives.
std::optional<Message> BlankOf(const QString& topic) {
    static const std::map<QString, Message> blanks{{"/text", String()},
                                                   {"/header", Header()},
                                                   {"/image", Image()},
                                                   {"/cloud", PointCloud2()},
                                                   {"/pose", Odometry()}};
    const auto blank = blanks.find(topic);
    return blank == blanks.end() ? std::nullopt : std::optional(blank->second);
}

/// Of a key that an object has twice, the first value holds, as in the decoder.
Json ParseReference(std::string_view frame) {
    // An object starts at the depth of its parent and its keys come one deeper, hence the + 1. In
    // {"a":{"k":1},"b":{"k":2}} the second inner object clears depth 2 again, so its "k" is no
    // repeat.
    std::map<int, std::set<std::string>> keysAtDepth;
    return Json::parse(frame, [&keysAtDepth](int depth, Json::parse_event_t event, const Json& parsed) {
        if (event == Json::parse_event_t::object_start)
            keysAtDepth[depth + 1].clear();
        // False drops a key with its value: {"op":1,"op":2} keeps 1, where the parser by itself
        // would keep 2.
        return event != Json::parse_event_t::key || keysAtDepth[depth].insert(parsed.get<std::string>()).second;
    });
}

// The type is asked first because 5.0 would otherwise equal 5.
bool Is(const Json& wire, std::uint32_t number) {
    return wire.is_number_integer() && wire == number;
}

bool Is(const Json& wire, double number) {
    return std::isfinite(number) && wire.get<double>() == number;
}

bool Is(const Json& wire, const QString& text) {
    return wire.get<QString>() == text;
}

// The strict option makes a stray character fail the decoding instead of being skipped, so sloppy
// Base64 cannot match.
bool Is(const Json& wire, const QByteArray& bytes) {
    const auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(wire.get<std::string>()),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    return decoded && *decoded == bytes;
}

bool IsXyz(const Json& wire, const auto& vector) {
    return Is(wire.at("x"), vector.x) && Is(wire.at("y"), vector.y) && Is(wire.at("z"), vector.z);
}

bool Is(const Json& wire, const String& message) {
    return Is(wire.at("data"), message.data);
}

bool Is(const Json& wire, const Header& header) {
    return Is(wire.at("seq"), header.seq) && Is(wire.at("stamp").at("secs"), header.stamp.secs) &&
           Is(wire.at("stamp").at("nsecs"), header.stamp.nsecs) && Is(wire.at("frame_id"), header.frame_id);
}

bool Is(const Json& wire, const Image& image) {
    return Is(wire.at("width"), image.width) && Is(wire.at("height"), image.height) && Is(wire.at("data"), image.data);
}

bool Is(const Json& wire, const PointCloud2& cloud) {
    const auto isField = [](const Json& item, const PointField& field) {
        return Is(item.at("name"), field.name) && Is(item.at("offset"), field.offset);
    };
    const Json& items = wire.at("fields");
    // With both ends given, std::equal also fails when the numbers of fields differ.
    return std::equal(items.begin(), items.end(), cloud.fields.begin(), cloud.fields.end(), isField) &&
           Is(wire.at("point_step"), cloud.point_step) && Is(wire.at("data"), cloud.data);
}

bool Is(const Json& wire, const Odometry& odometry) {
    const Json& pose = wire.at("pose").at("pose");
    const auto& [position, orientation] = odometry.pose;
    return IsXyz(pose.at("position"), position) && IsXyz(pose.at("orientation"), orientation) &&
           Is(pose.at("orientation").at("w"), orientation.w);
}

} // namespace

bool ReadRosFrame(const QByteArray& input) {
    const std::string_view frame(input.constData(), static_cast<std::size_t>(input.size()));
    // Read in place, as the websocket's frames are.
    QByteArray received;
    // Reserving first gives the appended copy its spare room. The reference parse reads the
    // input's own bytes through `frame`, whatever happens in this buffer.
    received.reserve(input.size() + Engine::LinkTransport::TextSpare);
    received.append(input);
    const auto publication = DecodeFrame(received, BlankOf);
    if (!publication)
        return false;

    // The parse and at() throw, so malformed JSON or a missing member surfaces as an exception,
    // not as a failed Require.
    const Json wire = ParseReference(frame);
    Require(wire.at("op") == "publish", "only publications are decoded");
    Require(Is(wire.at("topic"), publication->topic), "the topic is the frame's");
    Require(BlankOf(publication->topic).value().index() == publication->message.index(), "the type is the topic's");
    Require(std::visit([&wire](const auto& message) { return Is(wire.at("msg"), message); }, publication->message),
            "every member is the frame's");
    return true;
}

} // namespace Fuzz
