#pragma once

#include <QByteArray>

#include <yaml-cpp/yaml.h>

namespace Quorvel::Common {

/// The first document of a text from outside; a null node for an empty one. Whatever it returns is cheap to walk:
/// it throws YAML::Exception for a text that is malformed, deeply nested, or over `maxBytes` as it stands or with its
/// aliases written out.
YAML::Node LoadYaml(const QByteArray& text, qsizetype maxBytes);

} // namespace Quorvel::Common
