/*
 * Checks the pet model's data layout and its lifecycle routines. The compile-time asserts fix the
 * field types and enum values that the rules' arithmetic relies on. The tests cover the start
 * values, StartSimulation's order of reset, seeding and phrase loading, ResetPet, the facing
 * picture, switching between fat and slim, and the real random source. SeedObserver stands in for
 * the random source and snapshots the stage log and the phrase tables at the moment Seed runs,
 * which is how call order is seen from outside PetSim.
 */
#include "tests/pet/sim/SimFixture.h"
#include "pet/sim/ClockRandomSource.h"
#include "pet/sim/PetState.h"

#include <QTest>

#include <type_traits>

using namespace simtest;
using sim::Boolean16;
using sim::PetMode;
using sim::PetState;
using sim::SpriteSet;

// The fields have the widths the rules' arithmetic is written for.
static_assert(std::is_same_v<decltype(PetState::mealsSincePoop), std::int16_t>);
static_assert(std::is_same_v<decltype(PetState::beatCount), std::int16_t>);
static_assert(std::is_same_v<std::underlying_type_t<PetMode>, std::int32_t>);
static_assert(std::is_same_v<decltype(PetState::direction), std::int16_t>);
static_assert(std::is_same_v<decltype(PetState::mood), float>);
static_assert(std::is_same_v<decltype(PetState::health), float>);
static_assert(std::is_same_v<decltype(PetState::poopCount), std::int16_t>);
static_assert(std::is_same_v<decltype(PetState::satiety), std::int32_t>);
// Boolean16 is two bytes and stores True as -1, not 1, so it must be compared through the enum.
static_assert(sizeof(Boolean16) == 2 && static_cast<std::int16_t>(Boolean16::True) == -1);
static_assert(static_cast<int>(PetMode::Walking) == 0 && static_cast<int>(PetMode::Eating) == 1 &&
              static_cast<int>(PetMode::Talking) == 2 && static_cast<int>(PetMode::Armed) == 4 &&
              static_cast<int>(PetMode::Beaten) == 5 && static_cast<int>(PetMode::Dead) == 6);

// Lets PictureHolder be a QTest data column for the facing and fat/slim tables.
Q_DECLARE_METATYPE(sim::PictureHolder)

namespace {

// Records what the rest of the world looked like when the generator was seeded.
class SeedObserver : public sim::RandomSource {
public:
    // Holds a reference to the stage, so the stage must outlive the observer.
    explicit SeedObserver(FakeStage& stage) : stage(stage) {}
    // Every draw gives 0.5; the start test only observes the seeding, not the draws.
    float Draw() override { return 0.5f; }
    void Seed() override
    {
        ++seeds;
        // The log length at the moment of seeding shows how many stage operations came first; a
        // later Seed would overwrite it with the newer count.
        operationsBeforeSeed = static_cast<int>(stage.log.size());
        // pet is set only after PetSim is built, since PetSim takes this source in its
        // constructor; a Seed before that leaves the phrase flag at its default.
        if (pet)
            phrasesLoadedBeforeSeed = !pet->State().happyPhrases[0].empty();
    }

    FakeStage& stage;
    sim::PetSim* pet = nullptr;
    int seeds = 0;
    // -1 marks that Seed never ran; any real count is 0 or more.
    int operationsBeforeSeed = -1;
    // Starts true so that a test expecting false fails if Seed never looked at the phrases.
    bool phrasesLoadedBeforeSeed = true;
};

// Shared check of every start value, used on a fresh PetState and again after StartSimulation and
// ResetPet, so all three paths must agree.
void ExpectStartValues(const PetState& state)
{
    QCOMPARE(state.mealsSincePoop, std::int16_t(0));
    QCOMPARE(state.beatCount, std::int16_t(0));
    QCOMPARE(state.mode, PetMode::Walking);
    QCOMPARE(state.direction, std::int16_t(1));
    QCOMPARE(state.mood, 100.0f);
    QCOMPARE(state.health, 100.0f);
    QCOMPARE(state.poopCount, std::int16_t(0));
    QCOMPARE(state.satiety, 150);
    QCOMPARE(state.isFat, Boolean16::False);
    QVERIFY(state.sprites == SpriteSet::Normal());
}

} // namespace

class PetModelTest : public QObject {
    Q_OBJECT

private slots:
    void aNewPetStateHoldsTheStartValues()
    {
        // Start values before any routine runs: the phrase tables are still empty.
        const PetState state;
        ExpectStartValues(state);
        QVERIFY(state.happyPhrases[0].empty());
    }

    void startingTheSimulationResetsThenSeedsThenLoadsThePhrases()
    {
        // Load order: ResetPet (which shows the right-facing picture), one seeding, then the phrases.
        FakeStage stage;
        SeedObserver random(stage);
        sim::PetSim pet(stage, random);
        random.pet = &pet;
        pet.StartSimulation();
        QCOMPARE(random.seeds, 1);
        // One stage operation, ResetPet's SetNibbetPicture, comes before the seeding, and the
        // phrases were still empty when Seed ran: reset, seed, then load.
        QCOMPARE(random.operationsBeforeSeed, 1);
        QVERIFY(!random.phrasesLoadedBeforeSeed);
        QCOMPARE(AsList(stage.log), QStringList{"SetNibbetPicture NibbetGfx1"});
        ExpectStartValues(pet.State());
        QCOMPARE(pet.State().happyPhrases[0], std::string("YES"));
    }

    void loadPhrasesFillsBothTablesInOrder()
    {
        // The happy and grumpy tables are fixed texts, indexed 0 to 3.
        SimFixture sim;
        const std::array<std::string, 4> happy{"YES", "HOORAY", "TEE HEE", "TRULY"};
        const std::array<std::string, 4> grumpy{"GET OFF MY LAND", "SHOOT THE MAC-10", "DIE", "NOT HAPPY"};
        QVERIFY(sim.state().happyPhrases == happy);
        QVERIFY(sim.state().grumpyPhrases == grumpy);
    }

    void resetPetRestoresStartValuesAndTouchesNoControlButThroughMakeSlim()
    {
        // ResetPet changes the pet's picture (through MakeSlim) and nothing else on the stage.
        SimFixture sim;
        // The fixture has already seeded during start-up; zeroing the count isolates whether
        // ResetPet seeds again.
        sim.random.seedCount = 0;
        sim::PetState& state = sim.state();
        // Aggregate initialization fills fields in declaration order, so these values follow the
        // static_assert list above; reordering PetState's fields would change which member gets
        // which value. Every scalar gets a non-start value and the sprites are the fat set, so
        // ExpectStartValues proves each is restored, while the phrase tables are passed through as
        // they were.
        state = {7, 3, PetMode::Armed, -1, 2.5f, 3.5f, 4, 99, Boolean16::True, state.happyPhrases, state.grumpyPhrases,
                 SpriteSet::Fat()};
        sim.pet.ResetPet();
        ExpectStartValues(state);
        // The reset direction is 1, so the only stage operation is the right-facing normal
        // picture.
        QCOMPARE(AsList(sim.stage.TakeLog()), QStringList{"SetNibbetPicture NibbetGfx1"});
        QCOMPARE(sim.random.seedCount, 0);
        QCOMPARE(state.happyPhrases[3], std::string("TRULY"));
    }

    void showFacingPicksTheLeftEntryOnlyForDirectionMinusOne_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("fat");
        QTest::addColumn<sim::PictureHolder>("shown");
        QTest::newRow("left, normal") << -1 << false << sim::PictureHolder::NibbetGfx0;
        QTest::newRow("right, normal") << 1 << false << sim::PictureHolder::NibbetGfx1;
        QTest::newRow("left, fat") << -1 << true << sim::PictureHolder::NibbetFat0;
        QTest::newRow("right, fat") << 1 << true << sim::PictureHolder::NibbetFat1;
        // Rows 0 and -2 show the test is equality with -1, not a sign check.
        QTest::newRow("zero counts as right") << 0 << false << sim::PictureHolder::NibbetGfx1;
        QTest::newRow("-2 counts as right") << -2 << true << sim::PictureHolder::NibbetFat1;
    }
    void showFacingPicksTheLeftEntryOnlyForDirectionMinusOne()
    {
        // Any direction other than -1 shows entry 1.
        QFETCH(int, direction);
        QFETCH(bool, fat);
        QFETCH(sim::PictureHolder, shown);
        SimFixture sim;
        sim.state().direction = static_cast<std::int16_t>(direction);
        sim.state().sprites = fat ? SpriteSet::Fat() : SpriteSet::Normal();
        sim.pet.ShowFacing();
        QCOMPARE(sim.stage.NibbetPicture(), shown);
    }

    void makeFatAndMakeSlimShowTheNewSetForTheCurrentDirectionAtOnce_data()
    {
        QTest::addColumn<bool>("toFat");
        QTest::addColumn<int>("direction");
        QTest::addColumn<sim::PictureHolder>("shown");
        QTest::newRow("fat, walking left") << true << -1 << sim::PictureHolder::NibbetFat0;
        QTest::newRow("fat, walking right") << true << 1 << sim::PictureHolder::NibbetFat1;
        QTest::newRow("slim, walking left") << false << -1 << sim::PictureHolder::NibbetGfx0;
        QTest::newRow("slim, walking right") << false << 1 << sim::PictureHolder::NibbetGfx1;
    }
    void makeFatAndMakeSlimShowTheNewSetForTheCurrentDirectionAtOnce()
    {
        // The new set shows at once, facing the way the pet walks.
        QFETCH(bool, toFat);
        QFETCH(int, direction);
        QFETCH(sim::PictureHolder, shown);
        SimFixture sim;
        sim.state().direction = static_cast<std::int16_t>(direction);
        if (toFat) {
            sim.pet.MakeFat();
        } else {
            // MakeSlim is tested from a fat pet, with MakeFat's log entry dropped, so only
            // MakeSlim's single picture change is compared.
            sim.pet.MakeFat();
            sim.stage.TakeLog();
            sim.pet.MakeSlim();
        }
        QCOMPARE(sim.state().isFat, toFat ? Boolean16::True : Boolean16::False);
        QVERIFY(sim.state().sprites == (toFat ? SpriteSet::Fat() : SpriteSet::Normal()));
        QCOMPARE(AsList(sim.stage.TakeLog()), QStringList{QString("SetNibbetPicture ") + Name(shown)});
    }

    void theClockRandomSourceDrawsSpreadValuesInHalfOpenUnitRange()
    {
        // Every draw is at least 0 and below 1; the draws are not all alike.
        sim::ClockRandomSource random;
        random.Seed();
        float lowest = 1.0f;
        float highest = 0.0f;
        // With 200000 draws, a spread-out generator is all but sure to go below 0.001 and above
        // 0.999; a source stuck in a narrow band fails those two checks.
        for (int i = 0; i < 200000; ++i) {
            const float draw = random.Draw();
            QVERIFY(draw >= 0.0f && draw < 1.0f);
            lowest = std::min(lowest, draw);
            highest = std::max(highest, draw);
        }
        QVERIFY(lowest < 0.001f);
        QVERIFY(highest > 0.999f);
    }
};

QTEST_APPLESS_MAIN(PetModelTest)
#include "tst_petmodel.moc"
