/*
 * Exposes the health screens to QML as constant lists of cells, tabs and text lines beside the two
 * panels themselves.
 */
#pragma once

#include "Scripts/UI/HMS/HmsDetailPanel.h"
#include "Scripts/UI/HMS/HmsPanel.h"
#include "engine/scene/Scene.h"
#include "scene/Windows.h"

#include <QVariant>

namespace Quorvel::Screens {

/// The health model with its overview and its detail screen.
class Health : public QObject {
    Q_OBJECT
    SCENE_TYPE
    Q_PROPERTY(QVariantList cells MEMBER _cells CONSTANT)
    Q_PROPERTY(QVariantList tabs MEMBER _tabs CONSTANT)
    Q_PROPERTY(QVariantList lines MEMBER _lines CONSTANT)

public:
    Health(Engine::Scene& scene, Windows& windows);

    SCENE_REFERENCE(Quorvel::UI::HmsPanel, overview)
    SCENE_REFERENCE(Quorvel::UI::HmsDetailPanel, detail)

private:
    void CreateOverview(Engine::Scene& scene);
    void CreateDetail(Engine::Scene& scene);

    // These hold pointers to objects of the scene. As constant properties they have no change
    // signal, so the constructor fills them completely.
    QVariantList _cells;
    QVariantList _tabs;
    QVariantList _lines;
};

} // namespace Quorvel::Screens
