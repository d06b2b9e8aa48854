#include "stage/StageView.h"

#include "sim/PetState.h"
#include "stage/PetStage.h"
#include "stage/SpeakLabel.h"
#include "stage/StageBubble.h"
#include "stage/StageLabel.h"
#include "stage/StagePicture.h"

#include <QStringList>

namespace {

using sim::PetMode;

QString Doing(PetMode mode)
{
    switch (mode) {
    case PetMode::Walking: return QStringLiteral("Nibbet is walking.");
    case PetMode::Eating: return QStringLiteral("Nibbet is eating a sweet.");
    case PetMode::Talking: return QStringLiteral("Nibbet stands and talks.");
    case PetMode::Armed: return QStringLiteral("Nibbet holds a gun.");
    case PetMode::Beaten: return QStringLiteral("Nibbet is being beaten: BIF!");
    case PetMode::Dead: return QStringLiteral("Nibbet is dead.");
    }
    return QStringLiteral("Nibbet stands still.");
}

QString Droppings(int count)
{
    if (count == 0)
        return QStringLiteral("The stage is clean.");
    if (count == 1)
        return QStringLiteral("One dropping lies on the stage.");
    return QStringLiteral("%1 droppings lie on the stage.").arg(count);
}

// A prop that shows outside its own state (a RESET leaves it where it was) is told of by itself.
void AddStrayProps(const StageView& view, QStringList& sentences)
{
    if (view.candyShown && view.mode != PetMode::Eating)
        sentences << QStringLiteral("A sweet lies on the stage.");
    if ((view.gloveShown || view.bifShown) && view.mode != PetMode::Beaten)
        sentences << QStringLiteral("A boxing glove hangs in the air.");
}

} // namespace

StageView StageView::Of(const sim::PetState& state, const PetStage& stage)
{
    StageView view;
    view.mode = state.mode;
    view.nibbetShown = stage.picNibbet->isVisible();
    view.fat = state.isFat != sim::Boolean16::False;
    view.candyShown = stage.picCandy->isVisible();
    view.gloveShown = stage.picGlove->isVisible();
    view.bifShown = stage.lblBIF->isVisible();
    view.bubbleShown = stage.picBubble->isVisible();
    view.words = stage.lblSpeak->Text();
    // Element 0 is the template that never shows.
    for (std::size_t i = 1; i < stage.picPoop.size(); ++i) {
        if (stage.picPoop[i] != nullptr && stage.picPoop[i]->isVisible())
            ++view.droppings;
    }
    return view;
}

QString StageView::Description() const
{
    QStringList sentences{Doing(mode)};
    if (nibbetShown && fat && mode != PetMode::Dead)
        sentences << QStringLiteral("He is fat.");
    AddStrayProps(*this, sentences);
    if (bubbleShown && !words.isEmpty())
        sentences << QStringLiteral("He says: %1").arg(words);
    sentences << Droppings(droppings);
    return sentences.join(QLatin1Char(' '));
}
