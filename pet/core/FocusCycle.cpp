/*
 * Steps a focus index round a ring of buttons, with -1 as the unfocused start.
 */
#include "pet/core/FocusCycle.h"

int FocusCycle::Next(int at, int count, int step)
{
    if (count <= 0)
        return -1;
    if (at < 0)
        return step > 0 ? 0 : count - 1;
    // Adding count keeps a negative remainder positive: at 0, step -1, count 3 gives 2.
    return ((at + step) % count + count) % count;
}
