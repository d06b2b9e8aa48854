/*
 * Reads the facts a screen reader reports from the pet's state and from which stage items are
 * visible.
 */
#include "stage/StageView.h"

#include "sim/PetState.h"
#include "stage/PetStage.h"
#include "stage/SpeakLabel.h"
#include "stage/StageBubble.h"
#include "stage/StageLabel.h"
#include "stage/StagePicture.h"

StageView StageView::Of(const sim::PetState& state, const PetStage& stage)
{
    StageView view;
    view.mode = state.mode;
    view.nibbetShown = stage.picNibbet->isVisible();
    // Any value of isFat other than False counts as fat.
    view.fat = state.isFat != sim::Boolean16::False;
    view.candyShown = stage.picCandy->isVisible();
    view.gloveShown = stage.picGlove->isVisible();
    view.bifShown = stage.lblBIF->isVisible();
    view.bubbleShown = stage.picBubble->isVisible();
    view.words = stage.lblSpeak->Text();
    // Element 0 is the template that never shows.
    for (std::size_t i = 1; i < stage.picPoop.size(); ++i) {
        // Slots that are null are skipped, so only droppings that exist and are visible are
        // counted.
        if (stage.picPoop[i] != nullptr && stage.picPoop[i]->isVisible())
            ++view.droppings;
    }
    return view;
}
