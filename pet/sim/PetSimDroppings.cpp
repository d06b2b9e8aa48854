/*
 * Lays and removes droppings as elements of the picPoop array, whose template element 0 is never
 * removed. poopCount follows the laid elements and drives mood loss and speech.
 */
#include "pet/sim/PetSim.h"

#include "pet/sim/RuleConstants.h"
#include "pet/sim/Saturating.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace sim {

void PetSim::SpawnPoop()
{
    const int n = stage.PoopElementCount();
    // Element indices are 16-bit; a full array lays no more droppings but the meal count restarts.
    if (n > std::numeric_limits<std::int16_t>::max()) {
        state.mealsSincePoop = 0;
        return;
    }
    // The new element takes index n, the current count.
    stage.CreatePoop(n);
    const float factorForY = TwipsPerPixel();
    // Y is drawn before x. For example, a draw of 0.5 at 15 twips per pixel gives floor(0.5 * 751
    // / 15) = 25.
    stage.SetPoopY(n, std::floor(random.Draw() * rules::kPoopRangeYTwips / factorForY));
    const float factorForX = TwipsPerPixel();
    stage.SetPoopX(n, std::floor(random.Draw() * rules::kPoopRangeXTwips / factorForX));
    stage.SendPoopToBack(n);
    stage.ShowPoop(n);
    state.mealsSincePoop = 0;
    state.poopCount = saturating::Add(state.poopCount, 1);
}

void PetSim::ClearPoop()
{
    const int count = stage.PoopElementCount();
    if (count <= 1)
        return;
    const int last = count - 1;
    // Elements 1 to count - 1 are removed. When only the template is left, nothing happens.
    for (int i = 1; i <= last; ++i) {
        stage.RemovePoop(i);
        state.poopCount = saturating::Subtract(state.poopCount, 1);
    }
}

} // namespace sim
