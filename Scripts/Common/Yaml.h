#pragma once

#include <QByteArray>

#include <yaml-cpp/yaml.h>

namespace Quorvel::Common {

/// The first document of a text from outside; a null node for an empty one. Whatever it returns is cheap to walk:
/// it throws YAML::Exception for a text that is malformed, deeply nested, over `maxBytes`, or with its aliases written
/// out over that or a quarter of a MiB more than the text.
YAML::Node LoadYaml(const QByteArray& text, qsizetype maxBytes);

} // namespace Quorvel::Common
