/*
 * Checks PetStage, which turns the pet's calls on named controls into calls on a scene and a
 * window. One RecordingScene fills all three constructor arguments and logs each call it receives
 * as a line of text. A Row gives the calls to make, the log lines they must produce in order, the
 * stacking of items back to front, and optionally a value read back from the stage. Run builds a
 * fresh stage for each row, runs its setup, clears the log so setup calls go unchecked, then
 * compares. The first case checks the log the constructor alone writes.
 */
#include "tests/pet/core/CoreCheck.h"
#include "tests/pet/core/RecordingScene.h"

#include "pet/core/PetStage.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Control = sim::Stage::Control;
using Clock = sim::Stage::Clock;
using Log = std::vector<std::string>;
using Calls = std::function<void(PetStage&)>;

// Each line gets a newline and an indent, so a failed comparison prints the two logs as readable
// lists.
std::string Lines(const Log& log)
{
    std::string text;
    for (const std::string& line : log)
        text += "\n    " + line;
    return text;
}

// Turns any streamable value into text the way a stream writes it, so 33.6f reads back as 33.6.
template <class Value>
std::string Text(Value value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

struct Row {
    const char* what;
    Calls before;          // brings the stage where the row starts; its calls are not checked
    Calls calls;           // the rules' calls
    Log log;               // what the scene and the window are asked, in order
    const char* stacking;  // the items afterwards, back to front; null where it does not matter
    std::function<std::string(const PetStage&)> read = {}; // what the rules read back afterwards
    // The text read must return; unused when read is empty.
    const char* readBack = "";
};

void Run(const Row& row)
{
    RecordingScene scene;
    PetStage stage(scene, scene, scene);
    if (row.before)
        row.before(stage);
    // Discards what construction and the before calls logged, so only the rule's calls are
    // compared.
    scene.TakeLog();
    row.calls(stage);
    // Each later CHECK_EQ runs before the && with passed, so every mismatch in a row is reported,
    // not just the first.
    bool passed = CHECK_EQ(Lines(scene.TakeLog()), Lines(row.log));
    if (row.stacking != nullptr)
        passed = CHECK_EQ(scene.Stacking(), std::string(row.stacking)) && passed;
    if (row.read)
        passed = CHECK_EQ(row.read(stage), std::string(row.readBack)) && passed;
    if (!passed)
        std::printf("  for %s\n", row.what);
}

// Positions round to the nearest whole pixel in these rows: 33.6 gives 34, 2.4 gives 2, 3.5 gives
// 4 and 5.5 gives 6.
const std::vector<Row> kRows{
    {"a dropping sent to the back goes behind every picture, and the word is lowered after it so it stays beneath "
     "every picture",
     [](PetStage& stage) {
         // CreatePoop puts the copy on top. Sending it back then lowers the BIF word too, leaving
         // BIF first in the stacking.
         stage.CreatePoop(1);
         stage.ShowPoop(1);
     },
     [](PetStage& stage) { stage.SendPoopToBack(1); },
     {"lower Poop1", "lower BIF"},
     "BIF Poop1 NibbetRight Glove Candy Poop Bubble"},
    {"a new dropping is a hidden copy of the template, on top, at the template's place", {},
     [](PetStage& stage) { stage.CreatePoop(1); },
     {"make Poop1 17x17", "hide Poop1", "move Poop1 49,46"},
     "BIF NibbetRight Glove Candy Poop Bubble Poop1",
     [](const PetStage& stage) { return Text(stage.PoopElementCount()); },
     "2"},
    {"SetX keeps the exact value and moves the item to the rounded pixel, its y kept", {},
     [](PetStage& stage) { stage.SetX(Control::Nibbet, 33.6f); },
     {"move NibbetRight 34,14"},
     nullptr,
     [](const PetStage& stage) { return Text(stage.X(Control::Nibbet)) + " " + Text(stage.NibbetY()); },
     "33.6 14"},
    {"SetNibbetPicture swaps the picture, and the pet takes its width", {},
     [](PetStage& stage) { stage.SetNibbetPicture(sim::PictureHolder::NibbetFat0); },
     {"picture NibbetRight FatLeft"},
     nullptr,
     [](const PetStage& stage) {
         // NibbetFat0 shows as the picture FatLeft and reads back as 2, with the pet's width
         // becoming 50.
         return Text(stage.NibbetWidth()) + " " + Text(static_cast<int>(stage.NibbetPicture()));
     },
     "50 2"},
    {"PaintPicture marks the copied rectangle changed, on whole pixels", {},
     [](PetStage& stage) { stage.PaintPicture(sim::PictureHolder::Gun, 2.4f, 3.5f); },
     {"changed 2,4 60x52"},
     nullptr},
    {"Show(Bif) fits the word to its font once, the first time it shows", {},
     [](PetStage& stage) {
         // The second Show logs no fit, so the word is fitted only the first time it shows.
         stage.Show(Control::Bif);
         stage.Hide(Control::Bif);
         stage.Show(Control::Bif);
     },
     {"fit BIF", "show BIF", "hide BIF", "show BIF"},
     nullptr},
    {"RefreshStage marks the whole stage changed and presents it", {},
     [](PetStage& stage) { stage.RefreshStage(); },
     {"changed all", "present"},
     nullptr},
    {"lblSpeak moves on whole pixels, the other coordinate kept, and reads its size from the scene", {},
     [](PetStage& stage) {
         // SetSpeakX moves only x, so y stays at the constructor's 4; the 8 by 8 size is what the
         // scene reports.
         stage.SetSpeakText("HI");
         stage.SetSpeakX(5.5f);
     },
     {"speak \"HI\"", "move speech 6,4"},
     nullptr,
     [](const PetStage& stage) { return Text(stage.SpeakWidth()) + "x" + Text(stage.SpeakHeight()); },
     "8x8"},
    {"the clocks, the click and the end go to the window", {},
     [](PetStage& stage) {
         // Each of these calls reaches the window as one logged line, in call order.
         stage.StartTimer(Clock::Timer2);
         stage.SetTimerPeriod(Clock::Timer1, 2000);
         stage.StopTimer(Clock::Timer1);
         stage.PlayClick();
         stage.UnloadWindow();
     },
     {"start Timer2", "period Timer1 2000", "stop Timer1", "click", "unload"},
     nullptr},
};

} // namespace

int main()
{
    CoreCheck::Case("the stage is built in its designed order, every control but the pet hidden", [] {
        RecordingScene scene;
        PetStage stage(scene, scene, scene);
        // The constructor makes each control at its designed size and place and hides every one
        // but NibbetRight. Speech is placed before Bubble is hidden.
        CHECK_EQ(Lines(scene.TakeLog()),
                 Lines({"drawing 72x67", "make BIF 30x13", "move BIF 4,15", "hide BIF", "make NibbetRight 36x52",
                        "move NibbetRight 22,14", "make Glove 33x15", "move Glove 2,27", "hide Glove",
                        "make Candy 17x24", "move Candy 4,38", "hide Candy", "make Poop 17x17", "move Poop 49,46",
                        "hide Poop", "make Bubble 69x14", "move Bubble 0,0", "move speech 8,4", "hide Bubble"}));
        CHECK_EQ(Text(stage.ScratchWidth()) + "x" + Text(stage.ScratchHeight()), std::string("46x62"));
    });

    CoreCheck::Case("each rule's call on the stage makes its calls on the scene", [] {
        for (const Row& row : kRows)
            Run(row);
    });

    return CoreCheck::Finish();
}
