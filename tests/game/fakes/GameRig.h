#pragma once

#include "tests/game/fakes/FakeClock.h"
#include "game/rules/GameForm.h"
#include "game/rules/Module1.h"
#include "tests/game/fakes/RecordingBoard.h"
#include "tests/game/fakes/ScriptedRandomSource.h"
#include "tests/game/fakes/StringToString.h"

// The rules wired to fakes and loaded, as the window has them before it first shows. Times are
// dyadic fractions so that the fake clock's sums are exact.
struct GameRig {
    explicit GameRig(double startTimeOfDay = 36000.25) : clock(startTimeOfDay) { form.Form_Load(); }

    // Start Game with the first target given by a scripted draw.
    void StartRound(int firstTarget = 1)
    {
        random.Script({ScriptedRandomSource::DrawFor(firstTarget)});
        form.Command1_Click();
    }

    // A hit on the visible target; the next one comes from a scripted draw.
    void Hit(int target, int nextTarget = 1)
    {
        random.Script({ScriptedRandomSource::DrawFor(nextTarget)});
        form.Image_Click(target);
    }

    std::string Time() const { return form.Label1.Text(); }
    std::string Score() const { return form.Label4.Text(); }

    FakeClock clock;
    ScriptedRandomSource random;
    RecordingBoard board;
    Module1 module1{clock, random};
    GameForm form{board, module1};
};
