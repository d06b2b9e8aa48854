/*
 * Chooses and shows what the pet says. A phrase is picked from the pet's state and set as the
 * bubble's label, and a rounded rectangle is drawn around the label.
 */
#include "pet/sim/PetSim.h"

#include "pet/gdi/Gdi.h"
#include "pet/sim/Phrases.h"
#include "pet/sim/RuleConstants.h"
#include "pet/sim/Saturating.h"

#include <algorithm>
#include <cmath>

namespace sim {

std::string PetSim::PickPhrase()
{
    // The draw is taken on every call, also when a fixed phrase wins, so later draws do not shift.
    const float r = random.Draw();
    // k indexes the happy or grumpy set: r = 0.6 gives k = 2. The clamp keeps k within the four
    // entries.
    const int k = std::clamp(static_cast<int>(std::floor(r * 4.0f)), 0, 3);
    if (state.satiety < rules::kStarvingBound)
        return std::string(phrases::kHungry);
    if (IsFat())
        return std::string(phrases::kFat);
    if (state.poopCount > 2)
        return std::string(phrases::kPoopStinks);
    // A mood of exactly 50 counts as grumpy.
    return state.mood > 50.0f ? state.happyPhrases[k] : state.grumpyPhrases[k];
}

void PetSim::Speak()
{
    stage.SetSpeakText(PickPhrase());
    stage.SetSpeakY(rules::kSpeakYPx);
    stage.SetSpeakX(rules::kSpeakXPx);
    stage.ClearBubble();
    // The label is sized before this, so the rectangle on the cleared bubble ends 5 px right of
    // and 4 px below its size.
    const int right = saturating::RoundHalfEven<int>(stage.SpeakWidth() + rules::kBubbleRightMargin);
    const int bottom = saturating::RoundHalfEven<int>(stage.SpeakHeight() + rules::kBubbleBottomMargin);
    stage.Gdi().RoundRect(stage.BubbleDc(), rules::kBubbleLeft, rules::kBubbleTop, right, bottom,
                          rules::kBubbleCorner, rules::kBubbleCorner);
}

} // namespace sim
