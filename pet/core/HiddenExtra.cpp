/*
 * Click moves Concealed to ButtonShown and any other state to Revealed.
 */
#include "pet/core/HiddenExtra.h"

HiddenExtra::State HiddenExtra::Click()
{
    state = state == State::Concealed ? State::ButtonShown : State::Revealed;
    return state;
}
