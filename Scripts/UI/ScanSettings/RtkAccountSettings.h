#pragma once

#include "Scripts/Common/DroxNtrip/NtripAccountStore.h"
#include "Scripts/Common/Types.h"
#include "Scripts/UI/Common/RadioChoice.h"
#include "engine/tasks/TaskOwner.h"
#include "engine/widgets/InputWidget.h"

namespace Quorvel::UI {

class RecordPanel;

/// The RTK panel's account. Who logs in with it, the scanner over its own modem or the phone, is the scanner's to say.
class RtkAccountSettings : public QObject, public Engine::TaskOwner {
    Q_OBJECT
    SCENE_TYPE

public:
    using SavedAccount = Common::DroxNtrip::SavedNtripAccount;

    explicit RtkAccountSettings(RecordPanel& panel) : _panel(panel) {}

    SCENE_VALUE(Engine::ToggleWidget, ToggleRtkEnable)
    SCENE_VALUE(Engine::Widget, AccountType)
    SCENE_VALUE(Engine::ToggleWidget, RadioQianxun)
    SCENE_VALUE(Engine::ToggleWidget, RadioChinaMobile)
    SCENE_VALUE(Engine::ToggleWidget, RadioCustom)
    SCENE_VALUE(Engine::ToggleWidget, RadioWSG84)
    SCENE_VALUE(Engine::ToggleWidget, RadioCGCS2000)
    SCENE_VALUE(Engine::ToggleWidget, RadioITRF2008)
    SCENE_VALUE(Engine::InputWidget, InputFieldNtripAccount)
    SCENE_VALUE(Engine::InputWidget, InputFieldNtripPassword)
    SCENE_VALUE(Engine::InputWidget, InputFieldNtripIp)
    SCENE_VALUE(Engine::InputWidget, InputFieldNtripPort)
    SCENE_VALUE(Engine::InputWidget, InputFieldNtripMountPoint)

    RadioChoice<Types::RtkAccountType> accountType{{&RadioQianxun, Types::RtkAccountType::Qianxun},
                                                   {&RadioChinaMobile, Types::RtkAccountType::ChinaMobile},
                                                   {&RadioCustom, Types::RtkAccountType::Custom}};
    RadioChoice<Types::RtkFrameType> frameType{{&RadioWSG84, Types::RtkFrameType::WGS84},
                                               {&RadioCGCS2000, Types::RtkFrameType::CGCS2000},
                                               {&RadioITRF2008, Types::RtkFrameType::ITRF2008}};

    /// Makes `saved` the panel's account. What it lacks stays as it is.
    void Show(const SavedAccount& saved);

    /// Fills an empty password input, if the panel still shows `saved`.
    void CompletePassword(const SavedAccount& saved);

    /// What there is to save: none while RTK is on and an input is empty.
    std::optional<SavedAccount> Entered() const;

    /// The named providers serve mainland China only.
    void HideAccountTypeByLocale();

    void Sync();
    void FetchMountPoints() const;
    void ShowSignal() const;

private:
    /// In the order in which the scanner takes them.
    QStringList Parameters() const;

    Engine::Task<> SendAccount(bool scannerLogsIn);
    void RestartPhoneClient() const;

    RecordPanel& _panel;
};

} // namespace Quorvel::UI
