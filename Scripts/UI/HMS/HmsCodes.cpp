/*
 * Turns the YAML text into a list of codes with their texts, and that list into a lookup table.
 * Parse walks the document through small readers that go through Expect, so a missing text becomes
 * an empty one while a value of the wrong kind throws. What the YAML library or these readers
 * throw leaves Parse as one Engine::Error.
 */
#include "Scripts/UI/HMS/HmsCodes.h"

#include "Scripts/Common/Yaml.h"
#include "engine/core/Error.h"

namespace Quorvel::UI {
namespace {

using YAML::NodeType;

/// `node`, which must be of that type; a null node stands for one that is missing or has no value.
YAML::Node Expect(const YAML::Node& node, NodeType::value type) {
    if (!node || node.IsNull())
        return {};
    if (node.Type() != type)
        throw YAML::Exception(node.Mark(), "a value of the wrong kind");
    return node;
}

QString ReadText(const YAML::Node& node) {
    return QString::fromStdString(Expect(node, NodeType::Scalar).Scalar());
}

std::uint64_t ReadCode(const YAML::Node& node) {
    const QString text = ReadText(node);
    bool isNumber = false;
    // The base is given outright, since automatic detection would take a leading zero as octal:
    // "010" is ten here, and "0x1F" is 31.
    const std::uint64_t code = text.toULongLong(&isNumber, text.startsWith("0x", Qt::CaseInsensitive) ? 16 : 10);
    if (!isNumber)
        throw YAML::Exception(node.Mark(), "a code that is no number");
    return code;
}

CodeData ReadCodeData(const YAML::Node& node) {
    const YAML::Node data = Expect(node, NodeType::Map);
    // An entry without translations still gives a row, with both texts empty, as a lookup in a
    // null node finds nothing.
    const YAML::Node translate = Expect(data["translate"], NodeType::Map);
    return {ReadText(data["module"]), ReadText(data["level"]), {ReadText(translate["en"]), ReadText(translate["zh"])}};
}

} // namespace

std::optional<YamlRoot> YamlRoot::Parse(const QByteArray& yaml) {
    try {
        const YAML::Node document = Expect(Common::LoadYaml(yaml, LargestBytes), NodeType::Map);
        if (document.IsNull())
            return std::nullopt;

        YamlRoot root;
        root.version = ReadText(document["version"]);
        for (const auto& group : Expect(document["codes"], NodeType::Sequence)) {
            for (const auto& entry : Expect(group, NodeType::Map))
                root.codes.emplace_back(ReadCode(entry.first), ReadCodeData(entry.second));
        }
        return root;
    } catch (const YAML::Exception& error) {
        throw Engine::Error(QString::fromUtf8(error.what()));
    }
}

HmsCodeTable ToCodeTable(const YamlRoot& root) {
    HmsCodeTable table;
    // The keys are numbers by now, so "16" and "0x10" in the file are the same code, and
    // try_emplace leaves the earlier entry alone.
    for (const auto& [code, data] : root.codes)
        table.try_emplace(code, HmsCodeData{code, data.module, data.level, data.translate});
    return table;
}

} // namespace Quorvel::UI
