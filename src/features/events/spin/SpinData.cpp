/*
 * Looks up the two wheels in a static table and draws a sector index with odds fixed in code, so
 * reordering a wheel's rewards changes which reward gets which odds.
 */
#include "features/events/spin/SpinData.h"

#include "data/Tables.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "foundation/DebugCustom.h"

namespace qm {
namespace {

/// A whole number from 1 to `most`.
int Roll(int most) { return Random::Range(1, most + 1); }

// Two draws: the first picks a group, the second a sector in it. Overall odds for sectors 0 to 7
// are about 24.5, 24.5, 30 x 0.7 = 21, 9.1, 10.4, 6.5, 2.4 and 1.6 percent.
int DrawNormal() {
  const float u = Random::Value();
  if (u <= 0.7f) {
    const int k = Roll(100);
    return k <= 35 ? 0 : k <= 70 ? 1 : 2;
  }
  const int k = Roll(100);
  if (u <= 0.96f) return k <= 40 ? 4 : k <= 75 ? 3 : 5;
  return k <= 60 ? 6 : 7;
}

// Sectors 1 and 5 can come from both of the first two groups: 10 + 10 = 20 percent each. Sector 3
// has 30, sector 2 has 10, 0 and 4 have 7.5 each, 6 has 4.5 and 7 has 0.5.
int DrawGolden() {
  const float u = Random::Value();
  if (u <= 0.5f) {
    const int k = Roll(5);
    return k <= 3 ? 3 : k == 4 ? 1 : 5;
  }
  if (u <= 0.8f) {
    constexpr int kSectors[] = {1, 2, 5};
    return kSectors[Roll(3) - 1];
  }
  if (u <= 0.95f) return Roll(100) <= 50 ? 0 : 4;
  return u <= 0.995f ? 6 : 7;
}

// The table must hold an entry for each flag value, as the result is dereferenced at once.
const SpinData& Wheel(bool isGolden) {
  const auto& wheels = StaticTable<std::vector<SpinData>>();
  return *FindIf(wheels, [isGolden](const SpinData& wheel) { return wheel.isGoldenSpin == isGolden; });
}

}  // namespace

REGISTER_TABLE(std::vector<SpinData>, "Scriptable Objects/Spin/Wheels")

const SpinData& SpinData::Normal() { return Wheel(false); }
const SpinData& SpinData::Golden() { return Wheel(true); }

int SpinData::GetRandomRewardIndex() const { return isGoldenSpin ? DrawGolden() : DrawNormal(); }

std::optional<RewardData> SpinData::GetSpinReward(int index) const {
  if (!HasIndex(rewards, index)) {
    DebugCustom::LogError("[GetSpinReward] index={0}, count={1}", index, Count(rewards));
    return std::nullopt;
  }
  return rewards[index];
}

}  // namespace qm
