#pragma once

// The about box's secret behind the patch on its icon: the first click shows the "YES" button,
// the second the picture and the joke; nothing hides them again until the box closes. A new box
// starts concealed.
class HiddenExtra {
public:
    enum class State { Concealed, ButtonShown, Revealed };

    // A click on the patch.
    State Click();

    State Current() const { return state; }
    bool ButtonVisible() const { return state != State::Concealed; }
    bool JokeVisible() const { return state == State::Revealed; }

private:
    State state = State::Concealed;
};
