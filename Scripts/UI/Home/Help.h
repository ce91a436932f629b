#pragma once

#include "Scripts/UI/Home/HomeLinks.h"
#include "engine/tasks/TaskOwner.h"
#include "engine/widgets/ButtonWidget.h"
#include "engine/widgets/DocumentWidget.h"
#include "engine/widgets/ImageWidget.h"
#include "engine/widgets/WindowWidget.h"

namespace Quorvel::UI {

/// The shipped documents and second logo, and the ways to reach the maker that the device's profile names.
class Help : public QObject, public Engine::TaskOwner {
    Q_OBJECT
    SCENE_TYPE

public:
    explicit Help(const HomeLinks& links) : _links(links) {}

    SCENE_VALUE(Engine::ButtonWidget, BtnTutorial)
    SCENE_VALUE(Engine::WindowWidget, TutorialPanel)
    SCENE_VALUE(Engine::DocumentWidget, PDFViewerTutorial)
    SCENE_VALUE(Engine::ButtonWidget, BtnPrivacyPolicy)
    SCENE_VALUE(Engine::WindowWidget, PrivacyPanel)
    SCENE_VALUE(Engine::DocumentWidget, PDFViewerPrivacy)
    SCENE_VALUE(Engine::ImageWidget, ImageSubLogo)

    /// Offers only what is shipped.
    void InitStreamingAssetFiles();

    void OpenTutorial();
    void OpenPrivacyPolicy();
    void ExportTutorial();

    static void OpenWebsite();
    void OfferCall();
    void OfferMail();

private:
    Engine::Task<> CheckStreamingAssetFilesExists();
    void OfferContact(const QString& question, std::function<void()> contact);

    const HomeLinks& _links;
    Engine::TaskHandle _checkStreamingAssetFiles;
};

} // namespace Quorvel::UI
