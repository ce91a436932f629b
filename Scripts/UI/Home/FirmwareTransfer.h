#pragma once

#include "Scripts/Common/AppInfo.h"
#include "engine/tasks/TaskOwner.h"

namespace Quorvel::UI {

class ProgressDialog;

/// Carries firmware from the cloud service to the phone and from there onto the device, in the progress dialog.
/// However a transfer ends, the dialog can be left afterwards.
class FirmwareTransfer : public Engine::TaskOwner {
public:
    explicit FirmwareTransfer(ProgressDialog& dialog) : _dialog(dialog) {}

    /// Into `folder`, which is made when it is missing.
    void Download(const Common::AppInfo& release, const QString& folder, std::function<void()> onDownloaded);
    /// `onRefused` when the scanner has checked the package and will not take it.
    void Install(const QString& path, std::function<void()> onInstalled, std::function<void()> onRefused);

private:
    enum class Upload { Taken, Refused, Failed };

    Engine::Task<> RunInstall(QString path, std::function<void()> onInstalled, std::function<void()> onRefused);
    Engine::Task<Upload> SendUpload(QString path);
    void Begin(const QString& title, const QString& progressTitle, const QString& note);
    void ShowProgress(float percent);
    void Succeed(const QString& text);
    void Fail(const QString& text);

    ProgressDialog& _dialog;
};

} // namespace Quorvel::UI
