#pragma once

#include "engine/ros/RosMessages.h"

#include <functional>
#include <optional>
#include <string_view>

namespace Engine::Ros {

struct Publication {
    QString topic;
    Message message;
};

/// An empty message of the type that a topic carries; none for a topic that is not wanted.
using BlankMessageOf = std::function<std::optional<Message>(const QString& topic)>;

/// The publication in one rosbridge text frame. None for anything else: text that is not JSON, another operation,
/// an unwanted topic, bad Base64, or a member that is missing or of another type. That includes `null`, which is how
/// the server writes a number that is not finite.
std::optional<Publication> DecodeFrame(std::string_view frame, const BlankMessageOf& blankMessageOf);

/// The same, read in place where the buffer has room past the frame for the parser to read ahead into; a copy of a
/// large cloud's frame costs a quarter of its decoding.
std::optional<Publication> DecodeFrame(const QByteArray& frame, const BlankMessageOf& blankMessageOf);

} // namespace Engine::Ros
