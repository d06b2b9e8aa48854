#pragma once

#include "pet/core/StageSight.h"

// What shows on the stage as a screen reader is told of it: the sight, whose sentences the core
// words, and the bubble's words, in the skin's own text. `Words` names that text (Words::Text)
// and turns it into plain text and back (Plain, FromPlain): the Windows skin keeps plain text
// (PlainWords), the Qt skin the toolkit's strings, converted where they meet the core.
template <class Words>
struct BasicStageView : StageSight {
    using Text = typename Words::Text;

    Text words;

    bool operator==(const BasicStageView&) const = default;

    // The view in plain sentences, as the stage's accessible description.
    Text Description() const { return Words::FromPlain(Describe(Words::Plain(words))); }
    // The bubble's words while it shows, else nothing.
    Text Speech() const { return bubbleShown ? words : Text(); }
};
