#include "Scripts/Common/Yaml.h"

namespace Quorvel::Common {
namespace {

constexpr int MaxDepth = 32;
/// What aliases may add once written out. Walking them costs far more a byte than reading text does.
constexpr qsizetype AliasRoom = 256 * 1024;

[[noreturn]] void Refuse(const std::string& reason) {
    throw YAML::Exception(YAML::Mark::null_mark(), reason);
}

/// An alias shares its anchor's node, so a few lines can stand for gigabytes, or contain themselves.
void Weigh(const YAML::Node& node, int depth, qsizetype& bytesLeft) {
    if (depth > MaxDepth)
        Refuse("the document is nested too deeply");
    bytesLeft -= 1 + std::ssize(node.Scalar());
    if (bytesLeft < 0)
        Refuse("the document is too large once its aliases are written out");

    for (const auto& child : node) {
        if (node.IsMap()) {
            Weigh(child.first, depth + 1, bytesLeft);
            Weigh(child.second, depth + 1, bytesLeft);
        } else {
            Weigh(child, depth + 1, bytesLeft);
        }
    }
}

} // namespace

YAML::Node LoadYaml(const QByteArray& text, qsizetype maxBytes) {
    if (text.size() > maxBytes)
        Refuse("the document is too large");
    const YAML::Node root = YAML::Load(text.toStdString());
    qsizetype bytesLeft = std::min(maxBytes, text.size() + AliasRoom);
    Weigh(root, 0, bytesLeft);
    return root;
}

} // namespace Quorvel::Common
