/*
 * Declares the home screen, which joins the chooser, the login panel and the language choice with
 * the buttons and windows that it holds itself.
 */
#pragma once

#include "Scripts/UI/DeviceConnectPanel/DeviceConnectPanel.h"
#include "Scripts/UI/LoginPanel.h"
#include "scene/home/LanguagePicker.h"

namespace Engine {
class Scene;
}

namespace Quorvel::Screens {

// These types appear below only as references, so declaring them is enough and the header stays
// free of their includes.
class SharedDialogs;
class Windows;

/// The home screen, with its panels and the ways out of it.
class Home : public QObject, public Engine::Lifetime {
    Q_OBJECT
    SCENE_TYPE

public:
    // Takes its collaborators by reference, and the shared dialogs must already be filled in.
    Home(Engine::Scene& scene, Windows& windows, SharedDialogs& dialogs, const ROS::RosManager& rosManager,
         LocaleManager& localeManager);

    SCENE_REFERENCE(Quorvel::UI::DeviceConnectPanel, chooser)
    SCENE_REFERENCE(Quorvel::UI::LoginPanel, panel)
    SCENE_VALUE(Quorvel::Screens::LanguagePicker, language)

    SCENE_VALUE(Engine::ButtonWidget, BtnAlbum)
    SCENE_VALUE(Engine::ImageWidget, ImageLogo)
    /// The logo doubles as this.
    SCENE_VALUE(Engine::ButtonWidget, BtnToggleDebugPanel)

    SCENE_VALUE(Engine::WindowWidget, UpdatesPanel)
    SCENE_VALUE(Engine::ButtonWidget, BtnYesFirmwareDownloadDialog)
    SCENE_VALUE(Engine::ButtonWidget, BtnYesFirmwareInstallDialog)

    SCENE_VALUE(Engine::WindowWidget, HelpPanel)
    SCENE_VALUE(Engine::ButtonWidget, BtnAboutUs)
    SCENE_VALUE(Engine::ButtonWidget, BtnCallTelephone)
    SCENE_VALUE(Engine::ButtonWidget, BtnSendEmail)
    SCENE_VALUE(Engine::ButtonWidget, BtnExportTutorial)

private:
    // The three binding steps use the login panel, so they run only after the constructor has
    // created it.
    void BindWaysOut(Windows& windows);
    void BindUpdates();
    void BindHelp();
    // Accepts only methods of the login panel that take no argument and return nothing.
    void Bind(Engine::ButtonWidget& button, void (UI::LoginPanel::*handler)());
};

} // namespace Quorvel::Screens
