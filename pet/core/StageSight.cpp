/*
 * Builds the stage's spoken description from a StageSight: the pet's activity first, then whether
 * he is fat, any prop shown outside its own mode, the bubble's words and the droppings' count,
 * each added as a sentence after a space.
 */
#include "pet/core/StageSight.h"

namespace {

using sim::PetMode;

std::string Doing(PetMode mode)
{
    switch (mode) {
    case PetMode::Walking: return "Nibbet is walking.";
    case PetMode::Eating: return "Nibbet is eating a sweet.";
    case PetMode::Talking: return "Nibbet stands and talks.";
    case PetMode::Armed: return "Nibbet holds a gun.";
    case PetMode::Beaten: return "Nibbet is being beaten: BIF!";
    case PetMode::Dead: return "Nibbet is dead.";
    }
    // A mode without its own case ends here.
    return "Nibbet stands still.";
}

std::string Droppings(int count)
{
    if (count == 0)
        return "The stage is clean.";
    if (count == 1)
        return "One dropping lies on the stage.";
    // Counts above one are written in digits: 3 gives "3 droppings lie on the stage."
    return std::to_string(count) + " droppings lie on the stage.";
}

void Add(std::string& sentences, const std::string& sentence)
{
    sentences += ' ';
    sentences += sentence;
}

// A prop that shows outside its own state (a RESET leaves it where it was) is told of by itself.
void AddStrayProps(const StageSight& sight, std::string& sentences)
{
    if (sight.candyShown && sight.mode != PetMode::Eating)
        Add(sentences, "A sweet lies on the stage.");
    // BIF shown outside the beating also means the glove was left hanging.
    if ((sight.gloveShown || sight.bifShown) && sight.mode != PetMode::Beaten)
        Add(sentences, "A boxing glove hangs in the air.");
}

} // namespace

std::string StageSight::Describe(const std::string& words) const
{
    std::string sentences = Doing(mode);
    if (nibbetShown && fat && mode != PetMode::Dead)
        Add(sentences, "He is fat.");
    AddStrayProps(*this, sentences);
    if (bubbleShown && !words.empty())
        Add(sentences, "He says: " + words);
    Add(sentences, Droppings(droppings));
    return sentences;
}
