/*
 * Takes a snapshot of what the stage shows. The mode and fatness come from the rules' state;
 * visibility comes from each control, the words from the bubble's label, and the count of
 * droppings shown.
 */
#include "pet/stage/qt/StageView.h"

#include "pet/sim/PetState.h"
#include "pet/stage/qt/SpeakLabel.h"
#include "pet/stage/qt/StageControls.h"
#include "pet/stage/qt/SceneBubble.h"
#include "pet/stage/qt/SceneWord.h"
#include "pet/stage/qt/ScenePicture.h"

StageView StageView::Of(const sim::PetState& state, const StageControls& stage)
{
    StageView view;
    view.mode = state.mode;
    view.nibbetShown = stage.picNibbet->isVisible();
    // Any value but False counts as fat.
    view.fat = state.isFat != sim::Boolean16::False;
    view.candyShown = stage.picCandy->isVisible();
    view.gloveShown = stage.picGlove->isVisible();
    view.bifShown = stage.lblBIF->isVisible();
    view.bubbleShown = stage.picBubble->isVisible();
    view.words = stage.lblSpeak->Text();
    // Element 0 is the template that never shows.
    for (std::size_t i = 1; i < stage.picPoop.size(); ++i) {
        // Removed droppings are null and are skipped, and hidden ones are not counted: elements of
        // template, shown, removed and hidden give 1.
        if (stage.picPoop[i] != nullptr && stage.picPoop[i]->isVisible())
            ++view.droppings;
    }
    return view;
}
