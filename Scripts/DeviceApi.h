#pragma once

#include <QString>

#include <utility>
#include <vector>

/// Where the scanner's services are. Its JSON replies are wrapped in a Common::Envelope.
namespace Quorvel::DeviceApi {

using Query = std::vector<std::pair<QString, QString>>;

/// `path`, one of those below, under the API base of the current device. The query's values are encoded here.
QString Url(const char* path, const Query& query = {});

// Outside the API base, as they are asked before its version is known.
QString VersionUrl();
QString HealthCodesUrl();

QString BridgeUrl(const QString& ip, int port);

// Each is a GET unless it says otherwise.
inline constexpr auto SystemInfoPage = "/system_info.html";

inline constexpr auto RecordStart = "/record/start";                ///< POST, from API v2.3.
inline constexpr auto RecordStop = "/record/stop";                  ///< POST, from API v2.3.
inline constexpr auto RecordRequestStart = "/record/request_start"; ///< Before API v2.3; project_name.
inline constexpr auto RecordRequestStop = "/record/request_stop";   ///< Before API v2.3.

inline constexpr auto SetCameraCaptureMode = "/settings/set_camera_capture_mode"; ///< POST.
inline constexpr auto SetRtkAccount = "/settings/set_rtk_account";                ///< POST.
inline constexpr auto CameraSetCaptureMode = "/camera/set_capture_mode";          ///< POST.
inline constexpr auto CameraSetSaveMode = "/camera/set_save_mode";                ///< POST.
inline constexpr auto CameraCapture = "/camera/capture";                          ///< POST.

inline constexpr auto ProjectList = "/project/get_list";
inline constexpr auto ProjectFile = "/project/file/download";                  ///< POST; project_name, filepath.
inline constexpr auto ProjectPreviewImage = "/project/download_preview_image"; ///< POST; project_name.
inline constexpr auto ProjectPreviewCloud = "/project/download_preview_cloud"; ///< POST; project_name.
inline constexpr auto ProjectRename = "/project/rename";                       ///< old_name, new_name.
inline constexpr auto ProjectDelete = "/project/delete";                       ///< project_name.

inline constexpr auto ProductFormatSdCard = "/product/format_sd_card";       ///< POST; label.
inline constexpr auto ProductionFormatSdCard = "/production/format_sd_card"; ///< POST; label.

inline constexpr auto FirmwareVersion = "/firmware/get_version";
inline constexpr auto FirmwareUpload = "/firmware/upload";   ///< POST.
inline constexpr auto FirmwareInstall = "/firmware/install"; ///< firmware.

inline constexpr auto CtrlPointList = "/ctrl_point/get_list";
inline constexpr auto CtrlPointInsert = "/ctrl_point/insert"; ///< id.
inline constexpr auto CtrlPointDelete = "/ctrl_point/delete"; ///< id.

} // namespace Quorvel::DeviceApi
