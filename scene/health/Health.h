#pragma once

#include "Scripts/UI/HMS/HmsDetailPanel.h"
#include "Scripts/UI/HMS/HmsPanel.h"
#include "engine/scene/Scene.h"
#include "scene/Windows.h"

namespace Quorvel::Screens {

/// The health model with its overview and its detail screen.
class Health : public QObject {
    Q_OBJECT
    SCENE_TYPE
    Q_PROPERTY(QList<QObject*> cells MEMBER _cells CONSTANT)
    Q_PROPERTY(QList<QObject*> tabs MEMBER _tabs CONSTANT)
    Q_PROPERTY(QList<QObject*> lines MEMBER _lines CONSTANT)

public:
    Health(Engine::Scene& scene, Windows& windows);

    SCENE_REFERENCE(Quorvel::UI::HmsPanel, overview)
    SCENE_REFERENCE(Quorvel::UI::HmsDetailPanel, detail)

private:
    void CreateOverview(Engine::Scene& scene);
    void CreateDetail(Engine::Scene& scene);

    QList<QObject*> _cells;
    QList<QObject*> _tabs;
    QList<QObject*> _lines;
};

} // namespace Quorvel::Screens
