#pragma once

#include <bit>
#include <cstdint>

// The numbers the pet's rules are tuned with. Losses are single-precision constants on purpose:
// health and mood are stored as float after every change, and the death tick depends on it.
namespace sim::rules {

// Needs clock
inline constexpr std::int32_t kNeedsPeriodMs = 1000;
inline constexpr std::int32_t kHungerPerTick = 1;
inline constexpr std::int32_t kSlimmingBound = 1200;   // a fat pet slims below this
inline constexpr std::int32_t kStarvingBound = 0;      // below this the pet starves
inline constexpr std::int32_t kOvereatingBound = 1500; // above this the pet suffers
inline constexpr float kNeedsHealthLoss = std::bit_cast<float>(0x3EAAAAABu); // one third
inline constexpr std::int16_t kNeedsMoodLoss = 1;
inline constexpr std::int16_t kPoopMoodLoss = 1;
inline constexpr float kMoodFloor = 1.0f;

// Behaviour clock
inline constexpr std::int32_t kWalkPeriodMs = 200;
inline constexpr std::int32_t kTalkPeriodMs = 2000;
inline constexpr std::int32_t kEatPeriodMs = 2000;
inline constexpr std::int32_t kBeatenPeriodMs = 1500;
inline constexpr std::int32_t kArmedPeriodMs = 3000;
inline constexpr std::int16_t kStepPx = 3;
inline constexpr float kTalkSpot = 30.0f;
inline constexpr float kFatTalkSpot = 20.0f;
inline constexpr float kTalkSpotReach = 2.0f;
inline constexpr float kTalkChance = 0.2f;
inline constexpr std::int32_t kFatBound = 1200; // a meal that leaves satiety above this makes the pet fat
inline constexpr std::int16_t kMealsPerPoop = 3;
inline constexpr float kArmedShiftSlim = 24.0f; // gun picture 60 px minus the normal 36 px
inline constexpr float kArmedShiftFat = 10.0f;  // gun picture 60 px minus the fat 50 px
inline constexpr float kFightHealthLoss = 1.6666666269302368f;

// Care actions
inline constexpr std::int32_t kFoodPerFeed = 300;
inline constexpr std::int32_t kBonusAbove = 0;
inline constexpr std::int32_t kBonusBelow = 900;
inline constexpr float kMealBonus = 5.0f;
inline constexpr float kHealthCap = 100.0f;
inline constexpr std::int32_t kEatingPlaceTwips = 350;
inline constexpr float kBeatMoodLoss = 5.0f;
inline constexpr float kBeatMoodFloor = 1.0f;
inline constexpr float kGloveOffsetPx = 32.0f;
inline constexpr std::int16_t kBeatingsToArm = 5;
inline constexpr float kArmedPlaceTwips = 60.0f;
inline constexpr float kRestartXPx = 22.0f;

// Speech bubble
inline constexpr float kSpeakXPx = 2.0f;
inline constexpr float kSpeakYPx = 2.0f;
inline constexpr int kBubbleLeft = 1;
inline constexpr int kBubbleTop = 1;
inline constexpr float kBubbleRightMargin = 5.0f;
inline constexpr float kBubbleBottomMargin = 4.0f;
inline constexpr int kBubbleCorner = 5;

// Droppings
inline constexpr float kPoopRangeYTwips = 751.0f;
inline constexpr float kPoopRangeXTwips = 781.0f;

// Death scene
inline constexpr float kStrokeMarginPx = 5.0f; // the overlay reaches 5 px beyond the pet on every side

} // namespace sim::rules
