/*
 * Builds the rules' stage on the Qt scene, then reads back each control it made as the Qt item
 * type it is, so callers reach them by fixed names. The base PetStage is built before any member,
 * so every item already exists when the members look it up.
 */
#include "pet/stage/qt/StageControls.h"

#include "pet/stage/qt/SceneBubble.h"
#include "pet/stage/qt/ScenePicture.h"
#include "pet/stage/qt/SceneWord.h"
#include "pet/stage/qt/WidgetScene.h"

namespace {

using Control = sim::Stage::Control;

// Every item on the Qt stage was made by its scene as one of the Qt items.
template <class Item>
Item* Named(const PetStage& stage, Control control)
{
    return &static_cast<Item&>(stage.Item(control));
}

} // namespace

StageControls::DroppingPictures::DroppingPictures(const PoopControlArray<SceneNode>& droppings)
    : array(droppings)
{
}

ScenePicture* StageControls::DroppingPictures::operator[](std::size_t index) const
{
    // A removed dropping's null element stays null through the cast, so callers must check each
    // element before use.
    return static_cast<ScenePicture*>(array[index]);
}

// Members start in declaration order, so picBubble is found before lblSpeak takes the label inside
// it. picPoop keeps a reference to the base's droppings array rather than a copy.
StageControls::StageControls(WidgetScene& scene, StageOwner& owner)
    : PetStage(scene, scene, owner)
    , picBox(&scene.Widget())
    , picBubble(Named<SceneBubble>(*this, Control::Bubble))
    , lblSpeak(&picBubble->Label())
    , picNibbet(Named<ScenePicture>(*this, Control::Nibbet))
    , picGlove(Named<ScenePicture>(*this, Control::Glove))
    , picCandy(Named<ScenePicture>(*this, Control::Candy))
    , lblBIF(Named<SceneWord>(*this, Control::Bif))
    , picPoop(PetStage::Droppings())
{
}
