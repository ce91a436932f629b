#include "Scripts/UI/AlbumPanel/ProjectPreview.h"

#include "Scripts/Common/Log.h"
#include "Scripts/Common/Utils.h"
#include "Scripts/DeviceApi.h"
#include "Scripts/Settings.h"
#include "Scripts/UI/AlbumPanel/ProjectFolders.h"
#include "engine/network/HttpClient.h"

#include <QFile>

namespace Quorvel::UI::ProjectPreview {
namespace {

/// A shorter file is the remains of a refusal.
constexpr qint64 LeastPictureBytes = 100;

/// Every record keeps its picture, so thousands of them must fit in a phone's memory.
constexpr QSize ThumbnailSize(192, 144);

bool IsOldApi() {
    return !Settings::apiVersion || Settings::apiVersion->major < 2;
}

QString FileUrl(const QString& projectName, const char* fileName, const char* oldPath) {
    if (IsOldApi())
        return DeviceApi::Url(oldPath, {{"project_name", projectName}});
    return DeviceApi::Url(DeviceApi::ProjectFile, {{"project_name", projectName}, {"filepath", fileName}});
}

QImage Thumbnail(const QImage& picture) {
    if (picture.width() <= ThumbnailSize.width() && picture.height() <= ThumbnailSize.height())
        return picture;
    return picture.scaled(ThumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(picture.format());
}

/// None when there is no such file, or only a broken one, which is then deleted.
std::optional<QImage> ReadStored(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile())
        return std::nullopt;
    if (file.size() >= LeastPictureBytes)
        return Thumbnail(Utils::LoadTexture2D(path));

    if (QFile::remove(path))
        LOG::Log("delete " + path);
    else
        LOG::LogErr("Cannot delete " + path);
    return std::nullopt;
}

std::optional<QImage> ReadReply(const QString& url, const QByteArray& body) {
    const auto envelope = Common::Envelope::Parse(body);
    if (!envelope)
        return body.isEmpty() ? QImage() : Thumbnail(Utils::ParseByteToTexture2D(body));
    if (envelope->Succeeded())
        return std::nullopt;
    LOG::LogErr(
        Engine::Format("fail, url={0}\nrespone code={1}\nrespone msg: {2}", url, envelope->code, envelope->msg));
    return QImage();
}

} // namespace

QString CloudUrl(const QString& projectName) {
    return FileUrl(projectName, CloudName, DeviceApi::ProjectPreviewCloud);
}

Engine::Task<std::optional<QImage>> LoadPicture(ProjectRef project) {
    const auto folder = ProjectFolders::OfPicture(*project);
    const QString path = folder ? *folder + '/' + PictureName : QString();
    if (auto stored = ReadStored(path))
        co_return stored;

    // A copy shows only the picture that its download brought: the scanner's project of that name may be another.
    if (project->localProject || Settings::serverIP.isEmpty())
        co_return std::nullopt;
    const bool hasFolder = folder && Utils::SafeCreateDirectory(*folder);

    const bool stores = hasFolder && IsOldApi();
    const Engine::HttpRequest request{.method = "POST",
                                      .url = FileUrl(project->projectName, PictureName, DeviceApi::ProjectPreviewImage),
                                      .filePath = stores ? path : QString(),
                                      .acceptFile = Utils::RefuseEnvelope};
    const Engine::HttpResponse response = co_await Engine::HttpClient::Current().Fetch(request);
    if (response.Succeeded())
        co_return stores ? ReadStored(path) : ReadReply(request.url, response.body);

    LOG::LogErr("fail, url=" + request.url + "\nerr=" + response.error);
    co_return IsOldApi() ? std::nullopt : std::optional(QImage());
}

} // namespace Quorvel::UI::ProjectPreview
