#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/ToggleWidget.h"

namespace Quorvel::Test {

/// The debug window's switch for scan resume.
class OtherTestPanel : public Engine::Component {
    Q_OBJECT
    SCENE_TYPE

public:
    SCENE_VALUE(Engine::ToggleWidget, _tgl_scanResume)

protected:
    void OnStart() override;
};

} // namespace Quorvel::Test
