#pragma once

#include "pet/sim/PetMode.h"
#include "pet/sim/PetSim.h"
#include "pet/sim/Stage.h"
#include "tests/pet/sim/ScriptedRandom.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The states of the stage that both skins' scenes are compared in, kept once: the Qt test writes
// what its stage shows in each, and the Win32 scene's test composes the same states and compares.
// Each is reached through the rules over the one core stage, from a pet just started as the window
// starts it, with the random draws scripted.
namespace StageStates {

using Control = sim::Stage::Control;

struct State {
    std::string name;
    std::function<void(sim::PetSim&, sim::Stage&, simtest::ScriptedRandom&)> reach;
    // Whether the word "BIF" shows: its letters are each platform's font's own.
    bool showsWord = false;
};

// The pet walking at x, facing the given way, its picture the one it shows for that way.
inline void WalkAt(sim::PetSim& pet, sim::Stage& stage, float x, std::int16_t direction)
{
    pet.State().mode = sim::PetMode::Walking;
    pet.State().direction = direction;
    stage.SetX(Control::Nibbet, x);
    pet.ShowFacing();
}

// A dropping laid where the two draws put it (y first, then x), sent behind everything.
inline void LayDropping(sim::PetSim& pet, simtest::ScriptedRandom& random, float drawY, float drawX)
{
    random.Script({drawY, drawX});
    pet.SpawnPoop();
}

inline std::vector<State> All()
{
    using simtest::ScriptedRandom;
    auto walking = [](float x, std::int16_t direction) {
        return [x, direction](sim::PetSim& pet, sim::Stage& stage, ScriptedRandom&) { WalkAt(pet, stage, x, direction); };
    };
    return {
        {"walking_right_at_start", [](sim::PetSim&, sim::Stage&, ScriptedRandom&) {}},
        {"walking_right_at_0", walking(0, 1)},
        {"walking_right_past_the_edge", walking(45, 1)},
        {"walking_left_at_30", walking(30, -1)},
        {"walking_left_past_the_edge", walking(-5, -1)},
        {"eating",
         [](sim::PetSim& pet, sim::Stage& stage, ScriptedRandom&) {
             WalkAt(pet, stage, 30, 1);
             pet.picBtn_Click(0);
         }},
        {"beaten_over_droppings",
         [](sim::PetSim& pet, sim::Stage& stage, ScriptedRandom& random) {
             // One dropping over the word's right half (labels lie beneath pictures), one behind the pet.
             LayDropping(pet, random, 0.2f, 0.27f);
             LayDropping(pet, random, 0.8f, 0.75f);
             WalkAt(pet, stage, 34, 1);
             pet.picBtn_Click(1);
         },
         true},
        {"talking",
         [](sim::PetSim& pet, sim::Stage& stage, ScriptedRandom& random) {
             WalkAt(pet, stage, 10, -1);
             stage.Show(Control::Bubble);
             random.Script({0.3f});
             pet.Speak();
         }},
        {"talking_fat",
         [](sim::PetSim& pet, sim::Stage& stage, ScriptedRandom& random) {
             WalkAt(pet, stage, 20, 1);
             pet.MakeFat();
             stage.Show(Control::Bubble);
             random.Script({0.8f});
             pet.Speak();
         }},
        {"dead",
         [](sim::PetSim& pet, sim::Stage& stage, ScriptedRandom& random) {
             LayDropping(pet, random, 0.7f, 0.5f);
             WalkAt(pet, stage, 18, -1);
             pet.Die();
         }},
        {"dead_armed",
         [](sim::PetSim& pet, sim::Stage& stage, ScriptedRandom&) {
             WalkAt(pet, stage, 30, 1);
             pet.ArmPet();
             pet.Die();
         }},
    };
}

// Every state at the window's own scale and at twice it.
inline constexpr int kScales[] = {1, 2};

// The file a look is kept in, in the folder of looks.
inline std::string LookFile(const State& state, int scale)
{
    return state.name + "_" + std::to_string(scale) + "x.ppm";
}

// The word "BIF" as the Qt stage draws it alone (at the window's scale): the letters fed to the
// Win32 scene in place of its own font's, so that every pixel can be compared.
inline const char* const kWordFile = "word_bif_1x.ppm";

} // namespace StageStates
