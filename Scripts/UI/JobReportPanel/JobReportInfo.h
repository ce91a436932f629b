#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace Quorvel::UI {

/// What the scanner writes into a project's metadata.yaml. The texts are shown as the file gives them.
struct JobReportInfo {
    struct VersionInfo {
        QString this_; ///< Of the report's layout.
        QString firmware;
    };

    struct ProjectInfo {
        QString start_time;
        QString duration;
        QString end_time;
        QString size;
        QString distance;
        std::uint32_t image_num = 0;
        std::uint32_t ctrl_point_num = 0;
        QString rtk_fixed_ratio;
    };

    /// None for a text that is malformed, has no project, or has a key or a value outside the layout. It takes any
    /// bytes, and neither throws nor logs.
    static std::optional<JobReportInfo> Parse(const QByteArray& yaml);

    VersionInfo version;
    QString model;
    QString SN;
    ProjectInfo project;
};

} // namespace Quorvel::UI
