#pragma once

#include "pet/core/StageSight.h"

#include <QString>

class StageControls;

namespace sim {
struct PetState;
}

// What shows on the Qt stage as a screen reader is told of it: the sight, whose sentences the skin
// core words, and the bubble's words.
struct StageView : StageSight {
    QString words;

    bool operator==(const StageView&) const = default;

    static StageView Of(const sim::PetState& state, const StageControls& stage);

    // The view in plain sentences, as the stage's accessible description.
    QString Description() const { return QString::fromStdString(Describe(words.toStdString())); }
    // The bubble's words while it shows, else nothing.
    QString Speech() const { return bubbleShown ? words : QString(); }
};
