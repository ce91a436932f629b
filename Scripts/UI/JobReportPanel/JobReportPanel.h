#pragma once

#include "Scripts/UI/Dialog/Dialog.h"
#include "Scripts/UI/Dialog/Toast.h"
#include "Scripts/UI/JobReportPanel/JobReportInfo.h"
#include "engine/widgets/ButtonWidget.h"

namespace Quorvel::UI {

/// The summary of the working project, which the scanner writes when it saves a scan.
class JobReportPanel : public Quorvel::UI::Dialog {
    Q_OBJECT
    SCENE_TYPE

public:
    SCENE_VALUE(Engine::ButtonWidget, btn_back)
    SCENE_VALUE(Engine::TextWidget, text_projectName)
    SCENE_VALUE(Engine::TextWidget, text_coninueScan)
    SCENE_VALUE(Engine::TextWidget, text_startTime)
    SCENE_VALUE(Engine::TextWidget, text_jobDuration)
    SCENE_VALUE(Engine::TextWidget, text_projectSize)
    SCENE_VALUE(Engine::TextWidget, text_textureCount)
    SCENE_VALUE(Engine::TextWidget, text_jobDistance)
    SCENE_VALUE(Engine::TextWidget, text_fixResultRadius)
    Toast* Toast2 = nullptr;
    Engine::WindowWidget* loginPanel = nullptr;
    Engine::WindowWidget* recordPanel = nullptr;

    /// Fetches the report, and opens once it has it.
    void OpenPanel();

    void SetPanelView(const JobReportInfo& jobReportInfo);
    void OnBtnBack();

    /// Fetches any project's report and fills the texts with it, without opening.
    Engine::Task<> PostDownloadYaml(QString projectName, QString fileName);

protected:
    void OnStart() override;

private:
    void OnReply(const QString& url, const QByteArray& body);
    void ReportFailure(const QString& logLine) const;
};

} // namespace Quorvel::UI
