/*
 * Builds the JSON of ROS messages and the text frames that carry them, and checks JSON against a
 * ROS type. The message functions return a value with binary data as Base64; PublishFrame wraps
 * it, dumps it and has Respell change the spelling but not the meaning. No state is kept, so the
 * sequence numbers come from the caller.
 */
#include "simulator/scanner/RosMessages.h"

#include <QDateTime>
#include <QImage>

#include <bit>

namespace Simulator {
namespace {

constexpr auto StringType = "std_msgs/String";
constexpr auto HeaderType = "std_msgs/Header";

Json Header(unsigned sequence, const char* frame) {
    // 1234567 ms becomes 1234 secs and 567000000 nsecs.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    return {
        {"seq", sequence}, {"stamp", {{"secs", now / 1000}, {"nsecs", now % 1000 * 1'000'000}}}, {"frame_id", frame}};
}

Json Vector(const QVector3D& vector) {
    return {{"x", vector.x()}, {"y", vector.y()}, {"z", vector.z()}};
}

Json FloatField(const char* name, int offset) {
    // Datatype 7 is FLOAT32 in sensor_msgs/PointField.
    return {{"name", name}, {"offset", offset}, {"datatype", 7}, {"count", 1}};
}

// Takes text without optional spaces. Spaced turns {"a":1,"b":2} into {"a": 1, "b": 2}, and
// Escaped writes each slash as \/, which JSON reads as the same character.
std::string Respell(const std::string& compact, Spelling spelling) {
    std::string text;
    text.reserve(compact.size() + compact.size() / 16);
    bool inString = false;
    bool escaped = false;
    for (const char character : compact) {
        // Needs no look at inString, since JSON has slashes only inside strings.
        if (spelling == Spelling::Escaped && character == '/')
            text += '\\';
        text += character;
        if (spelling == Spelling::Spaced && !inString && (character == ':' || character == ','))
            text += ' ';
        if (character == '"' && !escaped)
            inString = !inString;
        escaped = character == '\\' && !escaped;
    }
    return text;
}

} // namespace

QMap<QString, QString> TopicTypes(const ScannerOptions& options) {
    return {{Topics::Status, StringType},
            {Topics::Nmea, StringType},
            {Topics::Rtcm, StringType},
            {Topics::Latency, HeaderType},
            {Topics::LeftCamera, "sensor_msgs/Image"},
            {Topics::RightCamera, "sensor_msgs/Image"},
            {options.cloudTopic, "sensor_msgs/PointCloud2"},
            {options.odometryTopic, "nav_msgs/Odometry"}};
}

bool FitsType(const Json& message, const QString& type) {
    // A further member beside data makes the message unfit, whereas a header may have extra ones.
    if (type == StringType)
        return message.size() == 1 && Member(message, "data").is_string();
    if (type == HeaderType) {
        const Json& stamp = Member(message, "stamp");
        return Member(message, "seq").is_number_integer() && Member(stamp, "secs").is_number_integer() &&
               Member(stamp, "nsecs").is_number_integer() && Member(message, "frame_id").is_string();
    }
    // The larger types are not checked member by member. An empty type, which QMap gives for an
    // unknown topic, fits nothing.
    return !type.isEmpty() && message.is_object();
}

QByteArray PointBytes(std::span<const ScanPoint> points) {
    // The points are copied as they lie in memory, so their size and byte order must be those that
    // CloudMessage declares.
    static_assert(sizeof(ScanPoint) == 16 && std::endian::native == std::endian::little);
    return {reinterpret_cast<const char*>(points.data()), static_cast<qsizetype>(points.size_bytes())};
}

Json StringMessage(const QString& text) {
    return {{"data", text}};
}

// An unordered cloud is a single row, so row_step is the size of the whole data: 1000 points make
// 16000 bytes, before Base64.
Json CloudMessage(unsigned sequence, std::span<const ScanPoint> points) {
    return {{"header", Header(sequence, "map")},
            {"height", 1},
            {"width", points.size()},
            {"fields", {FloatField("x", 0), FloatField("y", 4), FloatField("z", 8), FloatField("rgb", 12)}},
            {"is_bigendian", false},
            {"point_step", sizeof(ScanPoint)},
            {"row_step", points.size_bytes()},
            {"data", PointBytes(points).toBase64().toStdString()},
            {"is_dense", true}};
}

Json OdometryMessage(unsigned sequence, const Pose& pose) {
    Json orientation = Vector(pose.orientation.vector());
    orientation["w"] = pose.orientation.scalar();
    // ROS wants a 6 by 6 matrix as 36 numbers; zeros stand in both pose and twist.
    const Json covariance = std::vector(36, 0.0);
    return {
        {"header", Header(sequence, "map")},
        {"child_frame_id", "body"},
        {"pose",
         {{"pose", {{"position", Vector(pose.position)}, {"orientation", orientation}}}, {"covariance", covariance}}},
        {"twist", {{"twist", {{"linear", Vector({})}, {"angular", Vector({})}}}, {"covariance", covariance}}}};
}

// The image must already hold three bytes a pixel, in the order r, g, b, as nothing is converted
// here. A row of 10 pixels takes 30 bytes in the message but 32 in QImage.
Json ImageMessage(unsigned sequence, const QImage& image) {
    // QImage pads its rows to four bytes; ROS does not.
    const int step = 3 * image.width();
    QByteArray pixels;
    for (int row = 0; row < image.height(); ++row)
        pixels.append(reinterpret_cast<const char*>(image.constScanLine(row)), step);
    return {{"header", Header(sequence, "camera")},
            {"height", image.height()},
            {"width", image.width()},
            {"encoding", "rgb8"},
            {"is_bigendian", 0},
            {"step", step},
            {"data", pixels.toBase64().toStdString()}};
}

QString PublishFrame(const QString& topic, Json message, Spelling spelling) {
    Json frame{{"op", "publish"}, {"topic", topic}};
    // Moved, to spare a copy of the long Base64 text.
    frame["msg"] = std::move(message);
    return QString::fromStdString(Respell(frame.dump(), spelling));
}

} // namespace Simulator
