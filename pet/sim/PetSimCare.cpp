/*
 * Handles the care buttons and the reset buttons. A care click always plays the click sound, then
 * feeds, beats or clears droppings, and feeding or beating takes hold only while the pet walks.
 * Each action sets a mode and restarts the behaviour clock with that mode's period, so the next
 * Timer1 tick ends it. The fifth beating arms the pet instead, and restarting rebuilds the stage
 * and both clocks from scratch.
 */
#include "pet/sim/PetSim.h"

#include "pet/sim/RuleConstants.h"
#include "pet/sim/Saturating.h"

#include <algorithm>

namespace sim {

namespace {
// Indices of the picBtn array; any other index is ignored after the click sound.
enum CareButton : std::int16_t { FeedButton = 0, BeatButton = 1, CleanUpPoopButton = 2 };
enum ResetButton : std::int16_t { QuitButton = 0 };
} // namespace

void PetSim::picBtn_Click(std::int16_t index)
{
    // The click is heard even when the pet ignores the action.
    stage.PlayClick();
    switch (index) {
    case FeedButton: Feed(); break;
    case BeatButton: Beat(); break;
    case CleanUpPoopButton: ClearPoop(); break;
    default: break;
    }
}

void PetSim::Feed()
{
    if (state.mode != PetMode::Walking)
        return;
    state.mode = PetMode::Eating;
    stage.Show(Stage::Control::Candy);
    // The pet moves to the candy and is turned left, whatever its walking direction was.
    stage.SetX(Stage::Control::Nibbet, EatingPlace());
    state.direction = -1;
    stage.SetNibbetPicture(state.sprites[0]);
    RestartTimer1(rules::kEatPeriodMs);
    state.mealsSincePoop = saturating::Add(state.mealsSincePoop, 1);
    state.satiety = saturating::Add(state.satiety, rules::kFoodPerFeed);
    // The bonus depends on satiety after the meal: from the start value 150 a meal gives 450,
    // which is inside the range, so mood and health rise by 5. Mood has no cap, while health stops
    // at 100.
    if (state.satiety > rules::kBonusAbove && state.satiety < rules::kBonusBelow) {
        state.mood = state.mood + rules::kMealBonus;
        state.health = state.health + rules::kMealBonus;
        if (state.health > rules::kHealthCap)
            state.health = rules::kHealthCap;
    }
}

void PetSim::Beat()
{
    if (state.mode != PetMode::Walking)
        return;
    state.beatCount = saturating::Add(state.beatCount, 1);
    state.mood = state.mood - rules::kBeatMoodLoss;
    // A mood pushed below zero is set to 1, not 0.
    if (state.mood < 0.0f)
        state.mood = rules::kBeatMoodFloor;
    // When the count reaches 5, the pet is armed instead of beaten, and ArmPet sets the count back
    // to 0.
    if (state.beatCount == rules::kBeatingsToArm) {
        ArmPet();
        return;
    }
    state.mode = PetMode::Beaten;
    // The glove goes 32 px left of the pet, and the word BIF goes at the glove's left edge.
    stage.SetX(Stage::Control::Glove, stage.X(Stage::Control::Nibbet) - rules::kGloveOffsetPx);
    stage.SetX(Stage::Control::Bif, stage.X(Stage::Control::Glove));
    stage.Show(Stage::Control::Glove);
    stage.Show(Stage::Control::Bif);
    RestartTimer1(rules::kBeatenPeriodMs);
}

void PetSim::ArmPet()
{
    state.mode = PetMode::Armed;
    stage.SetX(Stage::Control::Nibbet, ArmedPlace());
    state.direction = -1;
    stage.SetNibbetPicture(PictureHolder::Gun);
    RestartTimer1(rules::kArmedPeriodMs);
    state.beatCount = 0;
}

float PetSim::EatingPlace() const
{
    // Whole-number division: the factor is rounded (halves to even) and the quotient truncated.
    const int divisor = std::max(1, saturating::RoundHalfEven<int>(TwipsPerPixel()));
    // For example, 15 twips per pixel gives 350 / 15 = 23 px.
    return static_cast<float>(rules::kEatingPlaceTwips / divisor);
}

float PetSim::ArmedPlace() const
{
    // Unlike EatingPlace, this divides in floating point: 60 / 15 gives 4 px.
    return rules::kArmedPlaceTwips / TwipsPerPixel();
}

void PetSim::picBtnReset_Click(std::int16_t index)
{
    // Any index other than 0 restarts the pet.
    if (index == QuitButton)
        stage.UnloadWindow();
    else
        RestartPet();
}

void PetSim::RestartPet()
{
    // The drawing is cleared so a death scene painted into it disappears. ResetPet later makes the
    // pet slim, which also shows its facing picture.
    stage.ClearStage();
    ClearPoop();
    ResetPet();
    stage.Show(Stage::Control::Nibbet);
    stage.SetX(Stage::Control::Nibbet, rules::kRestartXPx);
    // Both clocks are stopped before their periods are set, so each first ticks one full period
    // after this call.
    stage.StopTimer(Stage::Clock::Timer1);
    stage.StopTimer(Stage::Clock::Timer2);
    stage.SetTimerPeriod(Stage::Clock::Timer1, rules::kWalkPeriodMs);
    stage.SetTimerPeriod(Stage::Clock::Timer2, rules::kNeedsPeriodMs);
    stage.StartTimer(Stage::Clock::Timer1);
    stage.StartTimer(Stage::Clock::Timer2);
}

} // namespace sim
