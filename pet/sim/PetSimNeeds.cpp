/*
 * Runs the needs clock. Each tick uses one unit of satiety and slims a fat pet below 1200. It then
 * charges health and mood for starving, overeating and droppings left on the stage.
 */
#include "pet/sim/PetSim.h"

#include "pet/sim/RuleConstants.h"
#include "pet/sim/Saturating.h"

namespace sim {

void PetSim::Timer2_Timer()
{
    state.satiety = saturating::Subtract(state.satiety, rules::kHungerPerTick);
    if (IsFat() && state.satiety < rules::kSlimmingBound)
        MakeSlim();
    ApplyNeeds();
}

void PetSim::ApplyNeeds()
{
    if (state.satiety < rules::kStarvingBound || state.satiety > rules::kOvereatingBound) {
        LoseHealth(rules::kNeedsHealthLoss);
        LoseMood(rules::kNeedsMoodLoss);
    }
    if (state.poopCount > 0)
        LoseMood(rules::kPoopMoodLoss);
}

void PetSim::LoseHealth(float amount)
{
    state.health = state.health - amount;
    // The negated test also lets a NaN health kill the pet.
    if (!(state.health > 0.0f))
        Die();
}

void PetSim::LoseMood(std::int16_t amount)
{
    state.mood = state.mood - static_cast<float>(amount);
    if (!(state.mood > 0.0f))
        state.mood = rules::kMoodFloor;
}

} // namespace sim
