#pragma once

#include "pet/core/StageSight.h"

#include <string>

class PetStage;

namespace sim {
struct PetState;
}

// What shows on the Win32 stage as a screen reader is told of it: the sight, whose sentences the
// skin core words, and the bubble's words.
struct StageView : StageSight {
    std::string words;

    bool operator==(const StageView&) const = default;

    // Read from the rules' state and the scene's items, which the stage made on a StageScene.
    static StageView Of(const sim::PetState& state, const PetStage& stage);

    // The view in plain sentences, as the stage's accessible description.
    std::string Description() const { return Describe(words); }
    // The bubble's words while it shows, else nothing.
    std::string Speech() const { return bubbleShown ? words : std::string(); }
};
