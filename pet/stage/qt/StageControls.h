#pragma once

#include "pet/core/PetStage.h"

#include <cstddef>

class SceneBubble;
class SceneItem;
class ScenePicture;
class SceneWord;
class SpeakLabel;
class StageScene;
class WidgetScene;

// The rules' one stage (core/PetStage) on the Qt scene, with its controls as the window, its
// narration and its tests read them, named as they have always been: the items the stage made on
// the scene, as the Qt items they are.
class StageControls : public PetStage {
public:
    // picPoop read like the array it stands for: its size and each element (null where removed).
    class DroppingPictures {
    public:
        explicit DroppingPictures(const PoopControlArray<SceneNode>& array);
        std::size_t size() const { return array.size(); }
        ScenePicture* operator[](std::size_t index) const;

    private:
        const PoopControlArray<SceneNode>& array;
    };

    // `scene` (also the art's surfaces) and `owner` must outlive the stage.
    StageControls(WidgetScene& scene, StageOwner& owner);

    StageScene* picBox = nullptr;
    SceneBubble* picBubble = nullptr;
    SpeakLabel* lblSpeak = nullptr;
    ScenePicture* picNibbet = nullptr;
    ScenePicture* picGlove = nullptr;
    ScenePicture* picCandy = nullptr;
    SceneWord* lblBIF = nullptr;
    DroppingPictures picPoop;
};
