/*
 * Feeds JSON text frames to the decoder and checks both the messages it reads and the frames it
 * drops. Decode supplies the topics with their types, Decoded unpacks the expected type, and the
 * frame builders paste JSON fragments into a valid envelope, so that a case can spoil a single
 * value.
 */
#include "engine/ros/RosDecoder.h"

#include "tests/support/Printers.h"

#include <gtest/gtest.h>

namespace Engine::Ros {
namespace {

// The function passed in maps a topic to an empty message, whose type tells the decoder how to
// read "msg". For an unknown topic it returns nothing, and the frame is dropped.
std::optional<Publication> Decode(std::string_view frame) {
    return DecodeFrame(frame, [](const QString& topic) {
        const std::map<QString, Message> topics{{"/text", String{}},
                                                {"/header", Header{}},
                                                {"/image", Image{}},
                                                {"/cloud", PointCloud2{}},
                                                {"/odom", Odometry{}}};
        return topics.contains(topic) ? std::optional(topics.at(topic)) : std::nullopt;
    });
}

// Throws if the frame was dropped or holds another type, so a test can't go on with a wrong
// message.
template <typename T>
T Decoded(std::string_view frame) {
    return std::get<T>(Decode(frame).value().message);
}

std::string Frame(const std::string& topic, const std::string& msg) {
    return R"({"op":"publish","topic":")" + topic + R"(","msg":)" + msg + "}";
}

// Data and width are pasted in as raw JSON. The caller adds the quotes of a string, which also
// lets a case pass an array or a number out of range.
std::string ImageFrame(const std::string& data, const std::string& width = "1") {
    return Frame("/image", R"({"width":)" + width + R"(,"height":1,"data":)" + data + "}");
}

std::string OdometryFrame(const std::string& x) {
    return Frame("/odom", R"({"pose":{"pose":{"position":{"x":)" + x +
                              R"(,"y":2,"z":-3e-1},"orientation":{"x":0.1,"y":0.2,"z":0.3,"w":0.4}}}})");
}

// The second frame escapes its slashes, puts "msg" before "topic" and leaves out "height" and
// "datatype". Both have to give the same cloud.
TEST(RosDecoder, ReadsBothOfTheServersSpellings) {
    for (const std::string_view frame : {
             R"({"op": "publish", "topic": "/cloud", "msg": {"height": 1, "fields": [{"name": "x", "offset": 0},
                {"name": "rgb", "offset": 12, "datatype": 7}], "point_step": 16, "data": "AACAPw//"}})",
             R"({"msg":{"data":"AACAPw\/\/","point_step":16,"fields":[{"name":"x","offset":0},
                {"offset":12,"name":"rgb"}]},"topic":"\/cloud","op":"publish"})",
         }) {
        const auto cloud = Decoded<PointCloud2>(frame);
        // "AACA" gives the bytes 00 00 80, and "Pw//" gives 3f 0f ff.
        EXPECT_EQ(cloud.data.toHex(), "0000803f0fff");
        EXPECT_EQ(cloud.point_step, 16U);
        ASSERT_EQ(cloud.fields.size(), 2U);
        EXPECT_EQ(cloud.fields[1].name, "rgb");
        EXPECT_EQ(cloud.fields[1].offset, 12U);
    }
}

TEST(RosDecoder, ReadsEveryMessageType) {
    EXPECT_EQ(Decoded<String>(Frame("/text", R"({"data":"\u626b\"\n"})")).data, "扫\"\n");

    // 4294967295 is the largest value of 32 unsigned bits.
    const auto header =
        Decoded<Header>(Frame("/header", R"({"seq":4294967295,"stamp":{"secs":2,"nsecs":3},"frame_id":"map"})"));
    EXPECT_EQ(std::tuple(header.seq, header.stamp.secs, header.stamp.nsecs, header.frame_id),
              std::tuple(4294967295U, 2U, 3U, "map"));

    const auto [position, orientation] = Decoded<Odometry>(OdometryFrame("1.5")).pose;
    EXPECT_EQ(std::tuple(position.x, position.y, position.z), std::tuple(1.5, 2.0, -0.3));
    EXPECT_EQ(std::tuple(orientation.x, orientation.y, orientation.z, orientation.w), std::tuple(0.1, 0.2, 0.3, 0.4));

    // Lengths of 0 to 3 bytes cover each kind of Base64 padding: "a" ends in "==", "ab" in "=" and
    // "abc" in none. The 256 byte values bring in the whole alphabet.
    QByteArray everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte.append(static_cast<char>(byte));
    for (const QByteArray& bytes : {QByteArray(), QByteArray("a"), QByteArray("ab"), QByteArray("abc"), everyByte})
        EXPECT_EQ(Decoded<Image>(ImageFrame('"' + bytes.toBase64().toStdString() + '"')).data, bytes);
}

TEST(RosDecoder, DropsWhateverIsNotAWholeWellTypedPublication) {
    const std::string good = ImageFrame(R"("YWJj")");
    // Shows that the frame decodes while intact, so the spoiled copies below fail because of what
    // was changed.
    ASSERT_TRUE(Decode(good));

    // The hundred thousand brackets must be refused without exhausting the stack. Among the rest,
    // a header lacks "nsecs", 4294967296 is one more than 32 bits hold, and "YWJ" is one character
    // short of a Base64 group.
    for (const std::string& frame : std::vector<std::string>{
             "",
             "[]",
             "not JSON",
             good.substr(0, good.size() - 1),
             good + "x",
             std::string(100'000, '['),
             R"({"op":"status","topic":"/text","msg":{"data":"x"}})",
             R"({"op":"publish","topic":7,"msg":{"data":"x"}})",
             R"({"op":"publish","topic":"/text"})",
             Frame("/unknown", R"({"data":"x"})"),
             Frame("/text", "null"),
             Frame("/text", R"({"data":5})"),
             Frame("/header", R"({"seq":1,"stamp":{"secs":1},"frame_id":""})"),
             Frame("/cloud", R"({"fields":[7],"point_step":16,"data":""})"),
             OdometryFrame("null"),
             OdometryFrame(R"("1")"),
             ImageFrame(R"("YWJj")", "-1"),
             ImageFrame(R"("YWJj")", "4294967296"),
             ImageFrame("[1,2,3]"),
             ImageFrame(R"("YWJ")"),
             ImageFrame(R"("YW*j")"),
             ImageFrame(R"("YW=j")"),
             ImageFrame(R"("Y===")"),
             ImageFrame(R"("====")"),
             ImageFrame("\"YW\xc3\xa9\""),
             ImageFrame(R"("YWJj    ")"),
         })
        EXPECT_FALSE(Decode(frame)) << frame.substr(0, 200);
}

} // namespace
} // namespace Engine::Ros
