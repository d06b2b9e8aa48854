#pragma once

#include "tests/pet/sim/FakeStage.h"
#include "tests/pet/sim/ScriptedRandom.h"
#include "pet/sim/PetSim.h"

#include <QStringList>

#include <string>
#include <vector>

namespace simtest {

// A pet started as the window starts it, on a fake stage, with the start-up's operations
// already taken from the log.
struct SimFixture {
    explicit SimFixture(float twipsPerPixel = 15.0f)
    {
        stage.twipsPerPixel = twipsPerPixel;
        pet.StartSimulation();
        stage.TakeLog();
    }

    sim::PetState& state() { return pet.State(); }
    float petX() const { return stage.At(Control::Nibbet).x; }

    // The pet walking at x in the given direction, with the matching picture showing.
    void WalkingAt(float x, std::int16_t direction)
    {
        state().mode = sim::PetMode::Walking;
        state().direction = direction;
        stage.Edit(Control::Nibbet).x = x;
        pet.ShowFacing();
        stage.TakeLog();
    }

    FakeStage stage;
    ScriptedRandom random;
    sim::PetSim pet{stage, random};
};

inline QStringList AsList(const std::vector<std::string>& entries)
{
    QStringList list;
    for (const std::string& entry : entries)
        list << QString::fromStdString(entry);
    return list;
}

} // namespace simtest
