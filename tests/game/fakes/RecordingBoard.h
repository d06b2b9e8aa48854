/*
 * A fake Board that records what the rules showed. It keeps the latest text of each label in a map
 * and every text in order in a log. It holds each target's visibility in an array indexed from
 * zero, and the last Start Game availability in a public field that tests read directly.
 */
#pragma once

#include "game/rules/Board.h"
#include "game/rules/ScoreTokens.h"

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Remembers what the rules showed: every label text in order, the targets, Start Game.
class RecordingBoard final : public Board {
public:
    void ShowLabelText(GameLabel label, const std::string& text) override
    {
        shown[label] = text;
        log.emplace_back(label, text);
    }

    void SetTargetVisibility(int target, Visibility visibility) override
    {
        // Targets are numbered from 1; at() throws for a number outside 1..targetCount instead of
        // writing past the array.
        targets.at(static_cast<std::size_t>(target - 1)) = visibility;
    }

    void SetStartGameAvailability(Availability availability) override { startGame = availability; }

    std::string Shown(GameLabel label) const
    {
        const auto found = shown.find(label);
        // A label the rules never touched reads as a fixed marker, so comparing it with any real
        // text fails visibly.
        return found == shown.end() ? std::string("(never shown)") : found->second;
    }

    std::vector<std::string> TextsShown(GameLabel label) const
    {
        std::vector<std::string> texts;
        for (const auto& [which, text] : log) {
            if (which == label) {
                texts.push_back(text);
            }
        }
        return texts;
    }

    std::vector<int> VisibleTargets() const
    {
        std::vector<int> visible;
        for (int target = 1; target <= targetCount; ++target) {
            if (targets.at(static_cast<std::size_t>(target - 1)) == Visibility::Shown) {
                visible.push_back(target);
            }
        }
        return visible;
    }

    Availability startGame = Availability::Enabled;

private:
    std::map<GameLabel, std::string> shown;
    std::vector<std::pair<GameLabel, std::string>> log;
    std::array<Visibility, targetCount> targets{};
};
