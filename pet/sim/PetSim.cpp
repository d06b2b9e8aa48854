#include "pet/sim/PetSim.h"

#include "pet/sim/Phrases.h"

#include <cmath>

namespace sim {

PetSim::PetSim(Stage& stage, RandomSource& random) : stage(stage), random(random) {}

void PetSim::StartSimulation()
{
    ResetPet();
    random.Seed();
    LoadPhrases();
}

void PetSim::ResetPet()
{
    state.mode = PetMode::Walking;
    state.mealsSincePoop = 0;
    state.beatCount = 0;
    state.poopCount = 0;
    state.direction = 1;
    state.mood = 100.0f;
    state.health = 100.0f;
    state.satiety = 150;
    MakeSlim();
}

void PetSim::LoadPhrases()
{
    for (std::size_t i = 0; i < phrases::kHappy.size(); ++i) {
        state.happyPhrases[i] = phrases::kHappy[i];
        state.grumpyPhrases[i] = phrases::kGrumpy[i];
    }
}

void PetSim::ShowFacing()
{
    stage.SetNibbetPicture(state.direction == -1 ? state.sprites[0] : state.sprites[1]);
}

void PetSim::MakeFat()
{
    state.sprites = SpriteSet::Fat();
    ShowFacing();
    state.isFat = Boolean16::True;
}

void PetSim::MakeSlim()
{
    state.sprites = SpriteSet::Normal();
    ShowFacing();
    state.isFat = Boolean16::False;
}

float PetSim::TwipsPerPixel() const
{
    // A screen that reports no usable factor is taken as one twip per pixel rather than letting a
    // division by zero or a NaN place the pet's props nowhere.
    const float factor = stage.TwipsPerPixelX();
    return std::isfinite(factor) && factor > 0.0f ? factor : 1.0f;
}

void PetSim::RestartTimer1(std::int32_t periodMs)
{
    stage.StopTimer(Stage::Clock::Timer1);
    stage.SetTimerPeriod(Stage::Clock::Timer1, periodMs);
    stage.StartTimer(Stage::Clock::Timer1);
}

} // namespace sim
