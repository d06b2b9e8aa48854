#pragma once

#include "pet/stage/win32/SceneItem.h"

#include <vector>

// A label on the stage with a transparent background (the word "BIF"): only its letters are
// drawn, in ink. The letters come as a mask of the label's size, drawn once by the platform's
// font renderer.
class SceneWord : public SceneItem {
public:
    // The letters as drawn: the size they take and one flag a pixel, row by row, true where ink goes.
    struct Letters {
        int width = 0;
        int height = 0;
        std::vector<bool> ink;
    };

    SceneWord(int width, int height);

    // Sets the label's size and its letters: one flag a pixel, row by row, true where ink goes.
    void SetLetters(int width, int height, std::vector<bool> ink);
    bool HasLetters() const { return !letters.empty(); }

    void Draw(gdi::Surface& target, int originX, int originY, const gdi::Rect& clip) const override;

private:
    std::vector<bool> letters;
};
