#pragma once

#include <string>

enum class Visibility { Hidden, Shown };
enum class Availability { Disabled, Enabled };
enum class GameLabel { Label1, Label4, Label5, Label6 };

// What the rules need of the window: show label texts, show and hide the targets, enable and
// disable Start Game. Targets are numbered 1 to 16, as in their names.
class Board {
public:
    virtual ~Board() = default;

    virtual void ShowLabelText(GameLabel label, const std::string& text) = 0;
    virtual void SetTargetVisibility(int target, Visibility visibility) = 0;
    virtual void SetStartGameAvailability(Availability availability) = 0;
};
