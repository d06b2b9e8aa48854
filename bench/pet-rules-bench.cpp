// The cost of the pet's rules alone: behaviour and needs ticks against a stage that does nothing,
// so what is measured is PetSim and nothing of Qt. Run by bench/pet.sh.
#include "pet/sim/PetSim.h"
#include "pet/sim/Stage.h"
#include "pet/gdi/Gdi.h"

#include <benchmark/benchmark.h>

namespace {

// Keeps only what the rules read back: the pet's place and width, the stage's width.
class NullStage : public sim::Stage {
public:
    void Show(Control) override {}
    void Hide(Control) override {}
    float X(Control control) const override { return x[static_cast<int>(control)]; }
    void SetX(Control control, float to) override { x[static_cast<int>(control)] = to; }
    float NibbetY() const override { return 14; }
    float NibbetWidth() const override { return picture == sim::PictureHolder::Gun ? 60.0f : 36.0f; }
    void SetNibbetPicture(sim::PictureHolder from) override { picture = from; }
    sim::PictureHolder NibbetPicture() const override { return picture; }
    float StageWidth() const override { return 72; }
    void ClearStage() override {}
    void PaintPicture(sim::PictureHolder, float, float) override {}
    gdi::HDC StageDc() override { return 0; }
    void RefreshStage() override {}
    void ClearBubble() override {}
    gdi::HDC BubbleDc() override { return 0; }
    void SetSpeakText(const std::string&) override {}
    void SetSpeakX(float) override {}
    void SetSpeakY(float) override {}
    float SpeakWidth() const override { return 40; }
    float SpeakHeight() const override { return 8; }
    int PoopElementCount() const override { return 1; }
    void CreatePoop(int) override {}
    void RemovePoop(int) override {}
    void SetPoopX(int, float) override {}
    void SetPoopY(int, float) override {}
    void SendPoopToBack(int) override {}
    void ShowPoop(int) override {}
    gdi::HDC ScratchDc() override { return 0; }
    float ScratchWidth() const override { return 46; }
    float ScratchHeight() const override { return 62; }
    void StartTimer(Clock) override {}
    void StopTimer(Clock) override {}
    void SetTimerPeriod(Clock, std::int32_t) override {}
    float TwipsPerPixelX() const override { return 15; }
    void PlayClick() override {}
    void UnloadWindow() override {}
    gdi::Gdi& Gdi() override { return gdi; }

private:
    float x[5] = {22, 0, 4, 2, 4};
    sim::PictureHolder picture = sim::PictureHolder::NibbetGfx1;
    gdi::Gdi gdi;
};

// Never low enough to start a talk: the walking tick is measured on its usual path.
class QuietRandom : public sim::RandomSource {
public:
    float Draw() override { return 0.99f; }
    void Seed() override {}
};

void WalkingTick(benchmark::State& state)
{
    NullStage stage;
    QuietRandom random;
    sim::PetSim pet(stage, random);
    pet.ResetPet();
    pet.LoadPhrases();
    for (auto _ : state)
        pet.Timer1_Timer();
    benchmark::DoNotOptimize(pet.State().direction);
}
BENCHMARK(WalkingTick);

void NeedsTick(benchmark::State& state)
{
    NullStage stage;
    QuietRandom random;
    sim::PetSim pet(stage, random);
    pet.ResetPet();
    for (auto _ : state) {
        pet.Timer2_Timer();
        pet.State().satiety = 150; // a pet that never starves, so it never dies mid-run
    }
    benchmark::DoNotOptimize(pet.State().mood);
}
BENCHMARK(NeedsTick);

} // namespace

BENCHMARK_MAIN();
