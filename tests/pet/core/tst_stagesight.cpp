/*
 * Checks StageSight::Describe, which turns a sight and the bubble's words into one description.
 * Mode gives the first sentence. Props shown outside their mode, fatness while the pet shows, and
 * the number of droppings add sentences. The words appear only while the bubble shows and they are
 * not empty.
 */
#include "tests/pet/core/CoreCheck.h"
#include "pet/core/StageSight.h"

using sim::PetMode;

namespace {

StageSight Walking()
{
    // A default sight is walking, showing no props, with a clean stage.
    return StageSight{};
}

// Copies the sight with only its mode changed.
StageSight With(StageSight sight, PetMode mode)
{
    sight.mode = mode;
    return sight;
}

} // namespace

// What the stage's description says, on both skins, for each thing a sighted user can see on it.
int main()
{
    CoreCheck::Case("the description says what shows", [] {
        struct Row {
            const char* what;
            StageSight sight;
            const char* words;
            const char* description;
        };
        StageSight eating = With(Walking(), PetMode::Eating);
        eating.candyShown = true;
        StageSight talking = With(Walking(), PetMode::Talking);
        talking.bubbleShown = true;
        StageSight beaten = With(Walking(), PetMode::Beaten);
        beaten.gloveShown = beaten.bifShown = true;
        StageSight fat = Walking();
        fat.fat = true;
        fat.droppings = 1;
        StageSight dead = With(fat, PetMode::Dead);
        dead.nibbetShown = false;
        dead.droppings = 3;
        StageSight strayProps = Walking();
        strayProps.candyShown = strayProps.gloveShown = true;
        StageSight strayBif = Walking();
        strayBif.bifShown = true;
        // A count of 1 reads "One dropping lies", 3 reads "3 droppings lie", and 0 reads "The
        // stage is clean".
        const Row rows[] = {
            {"walking", Walking(), "", "Nibbet is walking. The stage is clean."},
            {"eating, the sweet part of it", eating, "", "Nibbet is eating a sweet. The stage is clean."},
            {"talking, with the words", talking, "TEE HEE",
             "Nibbet stands and talks. He says: TEE HEE The stage is clean."},
            {"talking, no words yet", talking, "", "Nibbet stands and talks. The stage is clean."},
            {"armed", With(Walking(), PetMode::Armed), "", "Nibbet holds a gun. The stage is clean."},
            {"beaten, glove and BIF part of it", beaten, "", "Nibbet is being beaten: BIF! The stage is clean."},
            {"fat, one dropping", fat, "", "Nibbet is walking. He is fat. One dropping lies on the stage."},
            {"dead: no fat pet to see", dead, "", "Nibbet is dead. 3 droppings lie on the stage."},
            {"props a RESET left behind", strayProps, "",
             "Nibbet is walking. A sweet lies on the stage. A boxing glove hangs in the air. The stage is clean."},
            {"a BIF a RESET left behind", strayBif, "",
             "Nibbet is walking. A boxing glove hangs in the air. The stage is clean."},
            {"words of a hidden bubble are not said", Walking(), "YES", "Nibbet is walking. The stage is clean."},
            {"a mode of no state", With(Walking(), static_cast<PetMode>(3)), "",
             "Nibbet stands still. The stage is clean."},
        };
        for (const Row& row : rows) {
            if (!CHECK_EQ(row.sight.Describe(row.words), std::string(row.description)))
                std::printf("  for %s\n", row.what);
        }
    });
    return CoreCheck::Finish();
}
