#include "tests/pet/core/CoreCheck.h"
#include "tests/pet/stage/ArtFiles.h"
#include "tests/pet/stage/LookFile.h"
#include "tests/pet/stage/QuietOwner.h"
#include "tests/pet/stage/StageStates.h"

#include "pet/core/PetColours.h"
#include "pet/core/PetStage.h"
#include "pet/stage/win32/StageScene.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

// The Win32 skin's scene, driven by the rules over the one core stage through the states of the
// shared table, composes every pixel the Qt stage shows in them (written by tst_stagestatelooks),
// at the window's scale and at twice it. The word "BIF" is drawn by each platform's own font, so
// the Win32 scene is given the Qt stage's letters here: with them its place and layering are
// compared pixel for pixel at 1x. At 2x Qt draws the font afresh at twice its size where Windows
// shows its 1x letters doubled, so there the word's rectangle is left out.
namespace {

std::string looksFolder;
std::string artFolder;

using Control = sim::Stage::Control;

// The Qt stage's letters: ink wherever its lone word shows the ink colour.
std::optional<SceneWord::Letters> QtLetters()
{
    const LookFile::Look word = LookFile::Read(looksFolder + "/" + StageStates::kWordFile);
    if (word.pixels.empty())
        return std::nullopt;
    const gdi::ColorRef ink = PetColours::kInk;
    const std::uint32_t inkRgb = ((ink & 0xFFu) << 16) | (ink & 0xFF00u) | ((ink >> 16) & 0xFFu);
    SceneWord::Letters letters{word.width, word.height, {}};
    for (const std::uint32_t pixel : word.pixels)
        letters.ink.push_back(pixel == inkRgb);
    return letters;
}

// The rules acting on the core stage over the Win32 scene, started as the window starts them.
struct Rig {
    explicit Rig(const ArtFiles& art)
        : scene(art, [] {}, QtLetters)
        , stage(scene, art, owner)
    {
        pet.StartSimulation();
    }

    QuietOwner owner;
    StageScene scene;
    PetStage stage;
    simtest::ScriptedRandom random;
    sim::PetSim pet{stage, random};
};

// The stage composed whole, each pixel shown `scale` times each way as the window shows it.
LookFile::Look Composed(StageScene& scene, int scale)
{
    gdi::Surface stage(scene.Width(), scene.Height());
    scene.MarkAllDirty();
    scene.Compose(stage, 0, 0, scene.TakeDirty());
    LookFile::Look look{stage.width() * scale, stage.height() * scale, {}};
    for (int y = 0; y < look.height; ++y) {
        for (int x = 0; x < look.width; ++x) {
            const gdi::ColorRef pixel = stage.Pixel(x / scale, y / scale);
            look.pixels.push_back(((pixel & 0xFFu) << 16) | (pixel & 0xFF00u) | ((pixel >> 16) & 0xFFu));
        }
    }
    return look;
}

struct Area {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// Where the word lies, in look pixels: nothing where it does not show.
Area WordArea(Rig& rig, bool shows, int scale)
{
    if (!shows)
        return {};
    const std::optional<SceneWord::Letters> letters = QtLetters();
    const SceneNode& word = rig.stage.Item(Control::Bif);
    const int x = static_cast<int>(rig.stage.X(Control::Bif));
    const int y = rig.scene.Y(word);
    return {x * scale, y * scale, (x + rig.scene.Width(word)) * scale, (y + (letters ? letters->height : 0)) * scale};
}

std::string Hex(std::uint32_t rgb)
{
    char text[16];
    std::snprintf(text, sizeof text, "#%06x", rgb);
    return text;
}

// Every pixel but those left out the same; the differing ones counted, the first and their box told.
void CompareLooks(const std::string& name, const LookFile::Look& shown, const LookFile::Look& expected, const Area& leftOut)
{
    if (!CHECK_EQ(shown.width, expected.width) || !CHECK_EQ(shown.height, expected.height))
        return;
    int differing = 0;
    Area box{shown.width, shown.height, -1, -1};
    std::string first;
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            if (leftOut.Contains(x, y) || shown.At(x, y) == expected.At(x, y))
                continue;
            if (differing++ == 0)
                first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " + Hex(shown.At(x, y)) + ", Qt shows "
                    + Hex(expected.At(x, y));
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
        }
    }
    if (differing > 0) {
        std::printf("%s: %d pixels differ in (%d, %d)-(%d, %d), first %s\n", name.c_str(), differing, box.left, box.top,
                    box.right, box.bottom, first.c_str());
        LookFile::Write(looksFolder + "/win32_" + name + ".ppm", shown);
    }
    CHECK_EQ(differing, 0);
}

void CompareState(const ArtFiles& art, const StageStates::State& state, int scale)
{
    const LookFile::Look expected = LookFile::Read(looksFolder + "/" + StageStates::LookFile(state, scale));
    if (!CHECK(!expected.pixels.empty()))
        return;
    Rig rig(art);
    state.reach(rig.pet, rig.stage, rig.random);
    const Area leftOut = scale == 1 ? Area{} : WordArea(rig, state.showsWord, scale);
    CompareLooks(state.name + "_" + std::to_string(scale) + "x", Composed(rig.scene, scale), expected, leftOut);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::printf("usage: %s LOOKS_FOLDER ART_FOLDER\n", argv[0]);
        return 2;
    }
    looksFolder = argv[1];
    artFolder = argv[2];
    const ArtFiles art(artFolder);
    CoreCheck::Case("the art compiler's pictures are read", [&] { CHECK(art.Complete()); });
    CoreCheck::Case("the Qt stage's letters of the word are there to feed the Win32 scene",
                    [] { CHECK(QtLetters().has_value()); });
    for (const StageStates::State& state : StageStates::All()) {
        for (const int scale : StageStates::kScales) {
            CoreCheck::Case("the Win32 scene shows what the Qt stage shows: " + state.name + " at " + std::to_string(scale) + "x",
                            [&] { CompareState(art, state, scale); });
        }
    }
    return CoreCheck::Finish();
}
