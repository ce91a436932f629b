/*
 * Reads fuzzed YAML as a table of health codes or as a job report, then loads the same bytes with
 * yaml-cpp and looks for the values that were read. Both entry points return false when the reader
 * refuses the input. RequireText and RequireCount let an empty text or a zero count pass and
 * search for the rest along a path of keys with Holds.
 */
#include "Scripts/UI/HMS/HmsCodes.h"
#include "Scripts/UI/JobReportPanel/JobReportInfo.h"
#include "engine/core/Error.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/LogCapture.h"

#include <yaml-cpp/yaml.h>

#include <set>
#include <span>

namespace Fuzz {
namespace {

using namespace Quorvel::UI;

/// Whether `isValue` takes the value at `path`, or one of them where keys are repeated.
bool Holds(const YAML::Node& node, std::span<const char* const> path, const auto& isValue) {
    // The path must end at a scalar; a map or list there does not match.
    if (path.empty())
        return node.IsScalar() && isValue(QString::fromStdString(node.Scalar()));
    // Entries are walked instead of looked up, as a lookup would show one value of a repeated key.
    // For {a: 1, a: 2} both 1 and 2 are accepted.
    return node.IsMap() && std::any_of(node.begin(), node.end(), [&](const auto& entry) {
               return entry.first.Scalar() == path.front() && Holds(entry.second, path.subspan(1), isValue);
           });
}

void RequireText(const YAML::Node& root, std::initializer_list<const char*> path, const QString& text) {
    Require(text.isEmpty() || Holds(root, path, [&](const QString& value) { return value == text; }),
            "a text is the document's, from its own key");
}

void RequireCount(const YAML::Node& root, std::initializer_list<const char*> path, std::uint32_t count) {
    // Compared as doubles, so 12.0 or 1.2e1 in the document matches a count of 12. A text that is
    // no number converts to 0, which cannot equal the nonzero count.
    Require(count == 0 || Holds(root, path, [&](const QString& value) { return value.toDouble() == count; }),
            "a count is the document's, from its own key");
}

} // namespace

bool ReadHealthCodes(const QByteArray& input) {
    std::optional<YamlRoot> root;
    try {
        // Engine::Error is the one exception taken as a refusal; others pass through.
        root = YamlRoot::Parse(input);
    } catch (const Engine::Error&) {
        return false;
    }
    if (!root)
        return false;

    const YAML::Node document = YAML::Load(input.toStdString());
    RequireText(document, {"version"}, root->version);

    const HmsCodeTable table = ToCodeTable(*root);
    std::set<std::uint64_t> seen;
    std::size_t count = 0;
    for (const auto& group : document["codes"]) {
        for (const auto& entry : group) {
            // `count` runs on across the groups: with groups of 2 and 3 entries the second one
            // begins at index 2. at() throws if the reader kept fewer.
            const auto& [code, data] = root->codes.at(count++);
            RequireText(entry.second, {"module"}, data.module);
            RequireText(entry.second, {"level"}, data.level);
            RequireText(entry.second, {"translate", "en"}, data.translate.en);
            RequireText(entry.second, {"translate", "zh"}, data.translate.zh);
            Require(!QString::fromStdString(entry.first.Scalar()).contains('-'), "no negative code wraps round");
            // The table is compared when a code is first seen. With code 7 given as "a" and then
            // "b", the table must hold "a".
            Require(!seen.insert(code).second || table.at(code).Translate.en == data.translate.en,
                    "the first entry holds");
        }
    }
    // Repeats count among the root's codes but once in the table, hence the two sizes.
    Require(count == root->codes.size() && seen.size() == table.size(), "no code is lost or made up");
    return true;
}

bool ReadJobReport(const QByteArray& input) {
    const Testing::LogCapture log;
    const auto report = JobReportInfo::Parse(input);
    // Checked before the return, so a refused report must be silent too.
    Require(log.entries.empty(), "nothing is logged");
    if (!report)
        return false;

    const YAML::Node document = YAML::Load(input.toStdString());
    Require(document["project"].IsMap(), "a report has a project");
    RequireText(document, {"version", "this"}, report->version.this_);
    RequireText(document, {"version", "firmware"}, report->version.firmware);
    RequireText(document, {"model"}, report->model);
    RequireText(document, {"SN"}, report->SN);

    const auto& project = report->project;
    RequireText(document, {"project", "start_time"}, project.start_time);
    RequireText(document, {"project", "duration"}, project.duration);
    RequireText(document, {"project", "end_time"}, project.end_time);
    RequireText(document, {"project", "size"}, project.size);
    RequireText(document, {"project", "distance"}, project.distance);
    RequireText(document, {"project", "rtk_fixed_ratio"}, project.rtk_fixed_ratio);
    RequireCount(document, {"project", "image_num"}, project.image_num);
    RequireCount(document, {"project", "ctrl_point_num"}, project.ctrl_point_num);
    return true;
}

} // namespace Fuzz
