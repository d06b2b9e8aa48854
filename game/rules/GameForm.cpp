/*
 * Runs the game through label texts: Label1 holds the seconds left, Label4 the score being set,
 * Label5 whether a round has ticked, and Label6 the running total. Setting a label runs its change
 * handler at once, so Label1_Change and ClockStepAfterWait form a countdown that re-arms itself
 * through module1's one-second wait. Target visibility lives in images and is mirrored to the
 * Board on every change.
 */
#include "game/rules/GameForm.h"

#include "game/rules/LabelNumber.h"

namespace {
const std::string roundFlag = "yes";
const std::string idleTime = "0";
const std::string zeroScore = "0";
} // namespace

GameForm::GameForm(Board& board, Module1& module1) : board(board), module1(module1)
{
    // Every target counts as shown until Form_Load hides them.
    images.fill(Visibility::Shown);
    ConnectLabel(Label1, GameLabel::Label1);
    ConnectLabel(Label4, GameLabel::Label4);
    ConnectLabel(Label5, GameLabel::Label5);
    ConnectLabel(Label6, GameLabel::Label6);
    Label1.SetChangeHandler([this] { Label1_Change(); });
    Label4.SetChangeHandler([this] { Label4_Change(); });
}

void GameForm::ConnectLabel(Label& label, GameLabel name)
{
    label.SetDisplay([this, name](const std::string& text) { board.ShowLabelText(name, text); });
}

void GameForm::Form_Load()
{
    HideAllTargets();
    Label1.SetText(idleTime);
    Label4.SetText(zeroScore);
}

void GameForm::Form_Unload()
{
    module1.CancelWait();
}

void GameForm::Command1_Click()
{
    SetStartGame(Availability::Disabled);
    Label4.SetText(zeroScore);
    ShowRandomTarget();
    // This starts the countdown via Label1_Change; if Label1 already reads 20, the text is
    // unchanged and nothing is queued.
    Label1.SetText("20");
}

void GameForm::Command2_Click()
{
    SetStartGame(Availability::Enabled);
    HideAllTargets();
    Label1.SetText(idleTime);
    Label5.SetText("");
    Label4.SetText(zeroScore);
}

void GameForm::Command3_Click()
{
    const auto score = LabelNumber::Read(Label4.Text());
    if (!score) {
        return;
    }
    Label4.SetText(LabelNumber::Write(*score + 5));
}

void GameForm::Image_Click(int target)
{
    // Only a visible target can be clicked; a click that raced its hiding is dropped.
    if (TargetVisibility(target) != Visibility::Shown) {
        return;
    }
    if (Label5.Text() == roundFlag) {
        // The score only counts once the first tick has set the round flag; Label4_Change matches
        // the token against tallyTokens.
        Label4.SetText(std::string(TargetToken(target)));
    }
    HideTarget(target);
    ShowRandomTarget();
}

void GameForm::Label1_Change()
{
    if (Label1.Text() == idleTime) {
        // Ends the round; the interrupted step's wait is dropped instead of left to run out.
        module1.CancelWait();
        HideAllTargets();
        SetStartGame(Availability::Enabled);
        return;
    }
    if (Label1.Text().empty()) {
        return;
    }
    Label5.SetText(roundFlag);
    module1.WaitSeconds(1, [this] { ClockStepAfterWait(); });
}

void GameForm::ClockStepAfterWait()
{
    // Guards against a step that fires after the round has already ended.
    if (Label1.Text() == idleTime) {
        return;
    }
    const auto secondsLeft = LabelNumber::Read(Label1.Text());
    if (!secondsLeft) {
        return;
    }
    // Each decrement re-enters Label1_Change: 20 becomes 19 and queues the next step, and 1
    // becomes 0, which ends the round.
    Label1.SetText(LabelNumber::Write(*secondsLeft - 1));
}

void GameForm::Label4_Change()
{
    for (const ScoreToken& token : tallyTokens) {
        if (Label4.Text() != token.text) {
            continue;
        }
        const auto total = LabelNumber::Read(Label6.Text());
        if (!total) {
            return;
        }
        // Setting Label4 re-enters this handler with the total plus adds before the copy to Label6
        // below.
        Label4.SetText(LabelNumber::Write(*total + token.adds));
    }
    Label6.SetText(Label4.Text());
}

Visibility GameForm::TargetVisibility(int target) const
{
    // at() throws std::out_of_range for a target outside 1 to targetCount.
    return images.at(static_cast<std::size_t>(target - 1));
}

void GameForm::ShowTarget(int target)
{
    images.at(static_cast<std::size_t>(target - 1)) = Visibility::Shown;
    board.SetTargetVisibility(target, Visibility::Shown);
}

void GameForm::HideTarget(int target)
{
    images.at(static_cast<std::size_t>(target - 1)) = Visibility::Hidden;
    board.SetTargetVisibility(target, Visibility::Hidden);
}

void GameForm::HideAllTargets()
{
    for (int target = 1; target <= targetCount; ++target) {
        HideTarget(target);
    }
}

void GameForm::ShowRandomTarget()
{
    ShowTarget(static_cast<int>(module1.RandomUpTo(targetCount)));
}

void GameForm::SetStartGame(Availability availability)
{
    command1 = availability;
    board.SetStartGameAvailability(availability);
}
