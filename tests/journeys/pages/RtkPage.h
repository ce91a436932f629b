/*
 * Fills in, sends and waits on the RTK settings by tapping and typing in the window under test. A
 * journey opens the panel, enters the account, sends it and then waits for the fix. EnterAccount
 * chains the smaller steps, which can also be called singly to go wrong on purpose in between.
 */
#pragma once

#include "simulator/Caster.h"
#include "tests/journeys/pages/Page.h"

namespace Testing {

/// The RTK panel of the scan screen.
class RtkPage : public Page {
public:
    using Page::Page;

    void Open() { ui.Tap(app.scanSettings.btnRtkSettings); }
    void Close() { ui.Close(_panel.RtkSettingPanel); }

    /// Types the login of a caster with the default options, and picks the mount point from its list.
    void EnterAccount(const Simulator::Caster& caster) {
        EnterCaster(caster);
        FetchMountPoints();
        PickMountPoint(Simulator::CasterOptions().mountPoints.first());
        EnterLogin();
    }

    void EnterCaster(const Simulator::Caster& caster) {
        Quorvel::UI::RtkAccountSettings& account = _panel.rtkAccount;
        ui.Tap(account.ToggleRtkEnable);
        ui.Tap(app.scanSettings.btnEditAccount);
        ui.Enter(account.InputFieldNtripIp, "127.0.0.1");
        ui.Enter(account.InputFieldNtripPort, QString::number(caster.Port()));
    }

    /// Returns once the picker is open.
    void FetchMountPoints() {
        ui.Tap(app.scanSettings.btnMountPoints);
        ui.See(app.rtk.mountPointManager->MountPointListDialog);
    }

    void PickMountPoint(const QString& name) {
        // The text is looked up in the whole window, so the picker has to be open already.
        ui.Tap(WithText(name));
        ui.SeeNo(app.rtk.mountPointManager->MountPointListDialog);
    }

    void EnterLogin() {
        // The login comes from fresh default options and not from the caster, so a caster set up
        // with other credentials would not match it.
        const Simulator::CasterOptions login;
        Quorvel::UI::RtkAccountSettings& account = _panel.rtkAccount;
        ui.Enter(account.InputFieldNtripAccount, login.user);
        ui.Enter(account.InputFieldNtripPassword, login.password);
    }

    void SendAccount() { ui.Tap(Target(app.scanSettings.btnRtkSync).In(_panel.RtkEditPanel)); }

    void AwaitFixedSolution() {
        Await("a fixed solution",
              [this] { return _panel.readouts.TextRtkQuality.Text().endsWith(Quorvel::LocaleManager::tr("固定解")); });
    }

private:
    // Bound once when the page is made, so the panel has to exist by then and outlive the page.
    Quorvel::UI::RecordPanel& _panel = *app.scan.panel;
};

} // namespace Testing
