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
    enum class InstallEnd {
        Failed,         ///< Before the install was asked for.
        PackageRefused, ///< The scanner has checked the package and will not take it.
        Refused,        ///< The scanner will not install it now.
        Taken,          ///< The scanner installs it, and restarts.
        Unanswered      ///< The scanner may be installing it.
    };

    /// `onSent` as the install is asked for, from when the scanner may be installing.
    void Install(const QString& path, std::function<void()> onSent, std::function<void(InstallEnd)> onEnd);

    /// Shows in the dialog whether an install that was taken or unanswered took, once the scanner shows it. Nothing
    /// when the operator has left the dialog since.
    void Settle(bool took);

private:
    enum class Upload { Taken, Refused, Failed };

    Engine::Task<> RunInstall(QString path, std::function<void()> onSent, std::function<void(InstallEnd)> onEnd);
    Engine::Task<Upload> SendUpload(QString path);
    void Begin(const QString& title, const QString& progressTitle, const QString& note);
    void ShowProgress(float percent);
    void Succeed(const QString& text);
    void Fail(const QString& text);

    ProgressDialog& _dialog;
    bool _awaitsOutcome = false;
};

} // namespace Quorvel::UI
