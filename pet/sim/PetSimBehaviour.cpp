#include "pet/sim/PetSim.h"

#include "pet/sim/RuleConstants.h"
#include "pet/sim/Saturating.h"

#include <cmath>

namespace sim {

void PetSim::Timer1_Timer()
{
    switch (state.mode) {
    case PetMode::Walking: Walk(); break;
    case PetMode::Eating: EndMeal(); break;
    case PetMode::Talking: EndTalk(); break;
    case PetMode::Armed: EndArmed(); break;
    case PetMode::Beaten: EndBeating(); break;
    default: break; // Dead, and values that name no state, do nothing
    }
}

void PetSim::Walk()
{
    const std::int16_t step = saturating::Multiply(state.direction, rules::kStepPx);
    stage.SetX(Stage::Control::Nibbet, stage.X(Stage::Control::Nibbet) + static_cast<float>(step));

    // The pet is not pulled back inside: it may stand one step beyond an edge for a tick.
    const float petWidth = stage.NibbetWidth();
    const float stageWidth = stage.StageWidth();
    const float x = stage.X(Stage::Control::Nibbet);
    if (x + petWidth > stageWidth || x < 0.0f) {
        state.direction = saturating::Negate(state.direction);
        ShowFacing();
    }

    if (WantsToTalk(x)) {
        state.mode = PetMode::Talking;
        stage.Show(Stage::Control::Bubble);
        Speak();
        stage.SetTimerPeriod(Stage::Clock::Timer1, rules::kTalkPeriodMs);
    }
}

bool PetSim::WantsToTalk(float x)
{
    // Both draws are taken on every walking tick so the sequence of draws never depends on where
    // the pet is.
    const float r1 = random.Draw();
    const float r2 = random.Draw();
    if (state.direction != -1)
        return false;
    const bool atSpot = std::fabs(x - rules::kTalkSpot) < rules::kTalkSpotReach && r1 < rules::kTalkChance;
    const bool atFatSpot =
        IsFat() && std::fabs(x - rules::kFatTalkSpot) < rules::kTalkSpotReach && r2 < rules::kTalkChance;
    return atSpot || atFatSpot;
}

void PetSim::EndMeal()
{
    stage.Hide(Stage::Control::Candy);
    stage.SetTimerPeriod(Stage::Clock::Timer1, rules::kWalkPeriodMs);
    state.mode = PetMode::Walking;
    if (state.mealsSincePoop == rules::kMealsPerPoop)
        SpawnPoop();
    if (state.satiety > rules::kFatBound)
        MakeFat();
}

void PetSim::EndTalk()
{
    stage.Hide(Stage::Control::Bubble);
    stage.SetTimerPeriod(Stage::Clock::Timer1, rules::kWalkPeriodMs);
    state.mode = PetMode::Walking;
}

void PetSim::EndArmed()
{
    stage.SetNibbetPicture(state.sprites[0]);
    // Keeps the pet's right edge where the gun picture's right edge was.
    const float shift = IsFat() ? rules::kArmedShiftFat : rules::kArmedShiftSlim;
    stage.SetX(Stage::Control::Nibbet, stage.X(Stage::Control::Nibbet) + shift);
    stage.SetTimerPeriod(Stage::Clock::Timer1, rules::kWalkPeriodMs);
    state.mode = PetMode::Walking;
    LoseHealth(rules::kFightHealthLoss);
}

void PetSim::EndBeating()
{
    stage.Hide(Stage::Control::Glove);
    stage.Hide(Stage::Control::Bif);
    stage.SetTimerPeriod(Stage::Clock::Timer1, rules::kWalkPeriodMs);
    state.mode = PetMode::Walking;
    LoseHealth(rules::kFightHealthLoss);
}

} // namespace sim
