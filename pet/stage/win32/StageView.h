#pragma once

#include "pet/core/BasicStageView.h"
#include "pet/core/PlainWords.h"

class PetStage;

namespace sim {
struct PetState;
}

// What shows on the Win32 stage as a screen reader is told of it (BasicStageView), in plain text.
struct StageView : BasicStageView<PlainWords> {
    bool operator==(const StageView&) const = default;

    // Read from the rules' state and the scene's items, which the stage made on a StageScene.
    static StageView Of(const sim::PetState& state, const PetStage& stage);
};
