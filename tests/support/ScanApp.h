#pragma once

#include "Scripts/LocaleManager.h"
#include "Scripts/Settings.h"
#include "tests/support/ScriptedApp.h"
#include "tests/support/StatusBuilder.h"

#include <gtest/gtest.h>

namespace Testing {

/// The scan screen, with the test as the scanner: change `status`, and let the screen's loop pass over it.
struct ScanApp : ScriptedApp {
    static constexpr std::uint64_t GiB = StatusBuilder::GiB;
    static constexpr auto Accepted = R"({"code":0,"msg":"","data":null})";
    static constexpr auto Refused = R"({"code":7,"msg":"busy","data":null})";

    Quorvel::UI::RecordPanel& panel = *app.scan.panel;
    Quorvel::Common::SystemInfo status = StatusBuilder().Info();

    /// On a scanner that is ready, with API v2.3.
    void OpenScanScreen() {
        SetStatus(status);
        Quorvel::Settings::apiVersion = Quorvel::Common::Version{2, 3};
        app.windows.home.TurnOff();
        app.windows.recordReplay.TurnOn();
        app.windows.record.TurnOn();
        Passes();
    }

    void Passes(int count = 1) {
        SetStatus(status);
        Frames(count * FramesPerPass);
    }

    /// One pass in each of the states.
    template <std::same_as<Quorvel::Types::StateRecordType>... State>
    void GoThrough(State... states) {
        ((status.record.statusCode = static_cast<int>(states), Passes()), ...);
    }

    void PassesWithoutStatus(int count = 1) {
        SetStatus(std::nullopt);
        Frames(count * FramesPerPass);
    }

    void SetFreeDisk(std::uint64_t bytes) {
        status.disk.internalDisk.usedSize = status.disk.internalDisk.totalSize - bytes;
    }

    /// The message of the toast if it is showing, which it no longer is afterwards.
    static QString Take(Quorvel::UI::Toast& toast) {
        const QString message = toast.window.IsOn() ? toast.TextMessage.Text() : QString();
        toast.window.TurnOff();
        return message;
    }

    QString TakeToast() const { return Take(*app.dialogs.toast); }

private:
    static constexpr int FramesPerPass = 6;
};

/// Starts on the open scan screen, in the language of the translation keys.
struct ScanTest : testing::Test, ScanApp {
    ScanTest() {
        StoreUserConfig({{"NominalLocaleType", Quorvel::NominalLocaleType::ChineseSimplified}});
        Start();
        OpenScanScreen();
    }
};

} // namespace Testing
