#pragma once

#include "game/rules/Board.h"
#include "game/rules/Label.h"
#include "game/rules/Module1.h"
#include "game/rules/NestingGauge.h"
#include "game/rules/ScoreTokens.h"

#include <array>

// The game window's code: its labels (which hold all of the game's state), its event handlers
// and the visibility of its controls, without any widgets. The window forwards events here and
// shows what the Board calls tell it.
class GameForm {
public:
    GameForm(Board& board, Module1& module1);
    GameForm(const GameForm&) = delete;
    GameForm& operator=(const GameForm&) = delete;

    void Form_Load();
    // The window is closing: the pending clock step must never run against it.
    void Form_Unload();

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Image_Click(int target);

    void Label1_Change();
    void Label4_Change();

    Visibility TargetVisibility(int target) const;
    Availability StartGameAvailability() const { return command1; }
    const NestingGauge& HandlerNesting() const { return gauge; }

private:
    NestingGauge gauge;

public:
    Label Label1{"20", gauge};
    Label Label4{"200", gauge};
    Label Label5{"Label5", gauge};
    Label Label6{"Label6", gauge};

private:
    void ShowTarget(int target);
    void HideTarget(int target);
    void HideAllTargets();
    void ShowRandomTarget();
    void SetStartGame(Availability availability);
    void ConnectLabel(Label& label, GameLabel name);
    void ClockStepAfterWait();

    Board& board;
    Module1& module1;
    std::array<Visibility, targetCount> images{};
    Availability command1 = Availability::Enabled;
};
