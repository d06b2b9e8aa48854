#pragma once

#include "sim/PetMode.h"

#include <QString>

class PetStage;

namespace sim {
struct PetState;
}

// What a sighted user sees on the stage, in the few facts a screen reader needs: what the pet is
// doing, whether he is fat, the props, the droppings and the bubble's words. Where he stands is
// left out: it changes at every walking step, and nobody wants to hear each one.
struct StageView {
    sim::PetMode mode = sim::PetMode::Walking;
    bool nibbetShown = true;
    bool fat = false;
    bool candyShown = false;
    bool gloveShown = false;
    bool bifShown = false;
    bool bubbleShown = false;
    QString words;
    int droppings = 0;

    bool operator==(const StageView&) const = default;

    static StageView Of(const sim::PetState& state, const PetStage& stage);

    // The view in plain sentences, as the stage's accessible description.
    QString Description() const;
    // The bubble's words while it shows, else nothing.
    QString Speech() const { return bubbleShown ? words : QString(); }
};
