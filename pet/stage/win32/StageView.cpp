/*
 * Builds a StageView snapshot from two sources. The rules' state gives the mode and the fatness,
 * and the scene items give whether each control shows, the bubble's words and how many droppings
 * are shown.
 */
#include "pet/stage/win32/StageView.h"

#include "pet/stage/win32/SceneBubble.h"
#include "pet/stage/win32/SceneItem.h"

#include "pet/core/PetStage.h"
#include "pet/sim/PetState.h"

namespace {

using Control = sim::Stage::Control;

bool Shown(const PetStage& stage, Control control)
{
    // The dynamic_cast makes an item that is not a SceneItem count as hidden.
    const auto* item = dynamic_cast<const SceneItem*>(&stage.Item(control));
    return item != nullptr && item->Shown();
}

} // namespace

StageView StageView::Of(const sim::PetState& state, const PetStage& stage)
{
    StageView view;
    view.mode = state.mode;
    view.nibbetShown = Shown(stage, Control::Nibbet);
    view.fat = state.isFat != sim::Boolean16::False;
    view.candyShown = Shown(stage, Control::Candy);
    view.gloveShown = Shown(stage, Control::Glove);
    view.bifShown = Shown(stage, Control::Bif);
    view.bubbleShown = Shown(stage, Control::Bubble);
    if (const auto* bubble = dynamic_cast<const SceneBubble*>(&stage.Item(Control::Bubble)))
        view.words = bubble->SpeakText();
    // Element 0 is the template that never shows.
    const auto& droppings = stage.Droppings();
    // The count starts at index 1, so the hidden template is never counted.
    for (std::size_t i = 1; i < droppings.size(); ++i) {
        const auto* dropping = dynamic_cast<const SceneItem*>(droppings[i]);
        if (dropping != nullptr && dropping->Shown())
            ++view.droppings;
    }
    return view;
}
