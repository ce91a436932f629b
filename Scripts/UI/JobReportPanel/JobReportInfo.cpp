#include "Scripts/UI/JobReportPanel/JobReportInfo.h"

#include "Scripts/Common/Yaml.h"

#include <map>

namespace Quorvel::UI {
namespace {

/// A report has a few hundred bytes; a reply of megabytes would hold up the screen for seconds.
constexpr qsizetype LargestReport = 64 * 1024;

/// Stores a node's value, and tells whether it was of the right kind.
using Reader = std::function<bool(const YAML::Node&)>;

Reader Into(QString& text) {
    return [&text](const YAML::Node& node) {
        text = QString::fromStdString(node.Scalar());
        return node.IsScalar();
    };
}

Reader Into(std::uint32_t& number) {
    return [&number](const YAML::Node& node) {
        bool isNumber = false;
        number = QByteArray::fromStdString(node.Scalar()).toUInt(&isNumber);
        return isNumber;
    };
}

/// A key without a value leaves its field as it is.
Reader Mapping(std::map<std::string, Reader> fields) {
    return [fields = std::move(fields)](const YAML::Node& node) {
        return node.IsMap() && std::all_of(node.begin(), node.end(), [&fields](const auto& entry) {
                   const auto field = fields.find(entry.first.Scalar());
                   return field != fields.end() && (entry.second.IsNull() || field->second(entry.second));
               });
    };
}

Reader Into(JobReportInfo::ProjectInfo& project) {
    return Mapping({
        {"start_time", Into(project.start_time)},
        {"duration", Into(project.duration)},
        {"end_time", Into(project.end_time)},
        {"size", Into(project.size)},
        {"distance", Into(project.distance)},
        {"image_num", Into(project.image_num)},
        {"ctrl_point_num", Into(project.ctrl_point_num)},
        {"rtk_fixed_ratio", Into(project.rtk_fixed_ratio)},
    });
}

Reader Into(JobReportInfo& report) {
    return Mapping({
        {"version", Mapping({{"this", Into(report.version.this_)}, {"firmware", Into(report.version.firmware)}})},
        {"model", Into(report.model)},
        {"SN", Into(report.SN)},
        {"project", Into(report.project)},
    });
}

} // namespace

std::optional<JobReportInfo> JobReportInfo::Parse(const QByteArray& yaml) {
    try {
        const YAML::Node root = Common::LoadYaml(yaml, LargestReport);
        JobReportInfo report;
        const bool isReport = Into(report)(root) && root["project"] && root["project"].IsMap();
        return isReport ? std::optional(report) : std::nullopt;
    } catch (const YAML::Exception&) {
        return std::nullopt;
    }
}

} // namespace Quorvel::UI
