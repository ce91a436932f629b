#pragma once

#include "Scripts/Common/Types.h"
#include "Scripts/UI/Home/HomeLinks.h"
#include "engine/widgets/ButtonWidget.h"
#include "engine/widgets/ImageWidget.h"
#include "engine/widgets/TextWidget.h"

namespace Quorvel::UI {

/// The home screen's account of the device: which model it is, whether and how it is linked, and how it is doing.
class ConnectionDisplay : public QObject, public Engine::Lifetime {
    Q_OBJECT
    SCENE_TYPE

public:
    explicit ConnectionDisplay(const HomeLinks& links) : _links(links) {}

    SCENE_VALUE(Engine::TextWidget, TextDeviceName)
    SCENE_VALUE(Engine::ImageWidget, ImageScanner)
    SCENE_VALUE(Engine::ImageWidget, ImageConnectStatus)

    SCENE_VALUE(Engine::ButtonWidget, BtnConnect)
    /// The connect button's face while linked. Like the next, it has the method's name for a sprite.
    SCENE_VALUE(Engine::ImageWidget, ImageBtnConnect)
    /// Its face while not.
    SCENE_VALUE(Engine::ImageWidget, ImageConntionReminder)
    SCENE_VALUE(Engine::TextWidget, TextConntionReminder)
    SCENE_VALUE(Engine::ButtonWidget, BtnConnectMethod)

    SCENE_VALUE(Engine::ButtonWidget, BtnRecord)
    SCENE_VALUE(Engine::ImageWidget, ImageBtnRecord)
    SCENE_VALUE(Engine::Widget, TextBtnRecordConnected)
    SCENE_VALUE(Engine::Widget, TextBtnRecordNotConnected)
    QString SpriteBtnRecordConnected;
    QString SpriteBtnRecordNotConnected;

    SCENE_VALUE(Engine::ButtonWidget, BtnHms)
    SCENE_VALUE(Engine::ImageWidget, ImageBtnHms)
    SCENE_VALUE(Engine::TextWidget, TextBtnHms)

    void InitDeviceConnectionViews();
    void ResetDeviceConnectionViews();
    void OnConnectionMethodChange(const QString& method);

    void Update();
    /// The part of an update that depends on the language.
    void WriteTexts();

private:
    void DrawConnection();
    void UpdateDeviceModel();
    void UpdateHmsBtnStatus();
    void ShowMethod(Types::ConnectionMethodType method);
    void FollowRecordState();
    /// An empty action leaves the button with nothing to do.
    void SetConnectAction(const std::function<void()>& action);

    const HomeLinks& _links;
    bool firstTime = true;
    bool isConnectedCur = false;
    bool isConnectedPre = false;
    Types::StateRecordType preRecordStyate = Types::StateRecordType::StateSelfCheck;
    QString deviceModelPre;
};

} // namespace Quorvel::UI
