#pragma once

#include "pet/core/BasicStageView.h"
#include "pet/stage/qt/QtWords.h"

class StageControls;

namespace sim {
struct PetState;
}

// What shows on the Qt stage as a screen reader is told of it (BasicStageView), the bubble's
// words as the Qt string the stage's accessible objects hand on.
struct StageView : BasicStageView<QtWords> {
    bool operator==(const StageView&) const = default;

    static StageView Of(const sim::PetState& state, const StageControls& stage);
};
