/*
 * Decides a spin's result first and then draws a row of icons to match it. GetResultByRate picks
 * the result, DrawLine turns it into three icons, and GetSpinRewardData finds its row in the
 * reward table. The icons therefore never determine what is won, and a row must not suggest a
 * different result.
 */
#include "data/events/slot_machine/EventSlotMachineData.h"

#include "data/events/GameEventUtils.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"

namespace qm {
namespace {

using Line = SlotMachineIcons::Line;

constexpr float kChanceOfPair = 0.33f;

// Picks among the icons from 0 to count - 1 that are not excluded. The exclusions must leave at
// least one.
int DrawIconExcept(int count, const std::vector<int>& excluded) {
  std::vector<int> icons;
  for (int icon = 0; icon < count; ++icon) {
    if (!Contains(excluded, icon)) icons.push_back(icon);
  }
  return Random::Pick(icons);
}

Line ThreeOf(int icon) { return {icon, icon, icon}; }

/// `icon` on one or two reels; the others show neither it nor the scroll.
Line OneOrTwoOf(int icon, const SlotMachineIcons& icons) {
  const auto other = [&] { return DrawIconExcept(icons.count, {icon, icons.indexScroll_40}); };
  // The last reel always differs from the icon, so it can never fill all three. The shuffle then
  // lets that reel land in any place.
  Line line{icon, Random::Chance(kChanceOfPair) ? icon : other(), other()};
  Random::Shuffle(line);
  return line;
}

}  // namespace

REGISTER(EventSlotMachineData)

Line SlotMachineIcons::DrawLine(SlotMachineResult result) const {
  switch (result) {
    case SlotMachineResult::SCROLL_X1: return OneOrTwoOf(indexScroll_40, *this);
    // The four named icons are left out because three of the scroll, sun clock, amulet or blood
    // stone stand for results of their own.
    case SlotMachineResult::HORN_X3:
      return ThreeOf(DrawIconExcept(count, {indexBloodStone_1000, indexAmulet_150, indexSunClock_70, indexScroll_40}));
    case SlotMachineResult::SCROLL_X3: return ThreeOf(indexScroll_40);
    case SlotMachineResult::SUN_CLOCK_X3: return ThreeOf(indexSunClock_70);
    case SlotMachineResult::AMULET_X3: return ThreeOf(indexAmulet_150);
    case SlotMachineResult::BLOOD_STONE_X3: return ThreeOf(indexBloodStone_1000);
    // A miss starts from any icon but the scroll, since even a single scroll would show SCROLL_X1.
    default: return OneOrTwoOf(DrawIconExcept(count, {indexScroll_40}), *this);
  }
}

const EventSlotMachineData& EventSlotMachineData::Get() {
  return dynamic_cast<const EventSlotMachineData&>(*GameEventUtils::GetEventData(GameEvent::LUCKY_MACHINE));
}

// The bounds on luck are cumulative: 0.3% for the blood stone, 9.7% shared by amulet and sun clock
// at about one to three, and 25% for a miss. The remaining 65% is split by a second roll into
// roughly 9.75% SCROLL_X3, 19.5% HORN_X3 and 35.75% SCROLL_X1.
SlotMachineResult EventSlotMachineData::GetResultByRate() {
  using enum SlotMachineResult;
  const float luck = Random::Value();
  if (luck <= 0.003f) return BLOOD_STONE_X3;
  if (luck <= 0.1f) return Random::Range(0, 1000) < 250 ? AMULET_X3 : SUN_CLOCK_X3;
  if (luck <= 0.35f) return MISS;
  const int percentile = Random::Range(0, 100);
  if (percentile < 15) return SCROLL_X3;
  return percentile < 45 ? HORN_X3 : SCROLL_X1;
}

const SlotMachineSpinReward* EventSlotMachineData::GetSpinRewardData(SlotMachineResult resultType) const {
  return FindBy(spinRewards, &SlotMachineSpinReward::type, resultType);
}

}  // namespace qm
