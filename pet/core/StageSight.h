#pragma once

#include "pet/sim/PetMode.h"

#include <string>

// What a sighted user sees on the stage, in the few facts a screen reader needs: what the pet is
// doing, whether he is fat, the props, the droppings and whether the bubble shows. Where he stands
// is left out: it changes at every walking step, and nobody wants to hear each one.
struct StageSight {
    sim::PetMode mode = sim::PetMode::Walking;
    bool nibbetShown = true;
    bool fat = false;
    bool candyShown = false;
    bool gloveShown = false;
    bool bifShown = false;
    bool bubbleShown = false;
    int droppings = 0;

    bool operator==(const StageSight&) const = default;

    // The sight in plain sentences, with `words` the bubble's words: the stage's description.
    std::string Describe(const std::string& words) const;
};
