/*
 * Ends the pet. The mode becomes Dead so later behaviour ticks do nothing, both clocks stop, and
 * every moving control is hidden. The pet's current picture is painted where it stood, with the
 * overlay blended over it.
 */
#include "pet/sim/PetSim.h"

#include "pet/gdi/Win32API.h"
#include "pet/sim/RuleConstants.h"
#include "pet/sim/Saturating.h"

namespace sim {

void PetSim::Die()
{
    state.mode = PetMode::Dead;
    stage.StopTimer(Stage::Clock::Timer1);
    stage.StopTimer(Stage::Clock::Timer2);
    stage.Hide(Stage::Control::Nibbet);
    stage.Hide(Stage::Control::Candy);
    stage.Hide(Stage::Control::Glove);
    stage.Hide(Stage::Control::Bif);
    stage.Hide(Stage::Control::Bubble);

    const float x = stage.X(Stage::Control::Nibbet);
    const float y = stage.NibbetY();
    stage.PaintPicture(stage.NibbetPicture(), x, y);

    // The whole overlay is copied 5 px up and left of the pet. Its white pixels leave the painted
    // pet showing.
    const Win32API::Rect strokes{0, 0, saturating::RoundHalfEven<std::int32_t>(stage.ScratchWidth()),
                                 saturating::RoundHalfEven<std::int32_t>(stage.ScratchHeight())};
    const gdi::HDC stageDc = stage.StageDc();
    Win32API::MaskedBlit(stage.Gdi(), stageDc, stageDc, stage.ScratchDc(), strokes,
                         saturating::RoundHalfEven<std::int16_t>(x - rules::kStrokeMarginPx),
                         saturating::RoundHalfEven<std::int16_t>(y - rules::kStrokeMarginPx), gdi::kWhite);
    stage.RefreshStage();
}

} // namespace sim
