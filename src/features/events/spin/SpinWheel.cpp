/*
 * Decides a spin's outcome first and animates it afterwards. On SpinStart it draws a sector,
 * grants the reward, takes payment and starts a routine that turns the node to that sector, then
 * posts SpinEnd. Initialize must come before the first spin, since without sector data the event
 * is ignored.
 */
#include "features/events/spin/SpinWheel.h"

#include "data/GameData.h"
#include "data/items/ItemUtils.h"
#include "data/profile/UserAdData.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/scene/Time.h"
#include "features/events/spin/SpinData.h"
#include "foundation/EventDispatcher.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

constexpr int kLeastTurns = 10;
constexpr int kMostTurns = 15;
/// How far from a sector's middle the wheel may stop, as a share of the sector.
constexpr float kStopSpread = 0.4f;

}  // namespace

REGISTER(SpinWheel)

void SpinWheel::Initialize(const SpinData& wheel) {
  spinData = &wheel;
  // Whole-number division: 8 sectors give 45 degrees, 7 give 51. An empty wheel gets 0 instead of
  // dividing by zero.
  anglePerItem = wheel.rewards.empty() ? 0 : static_cast<float>(360 / Count(wheel.rewards));
  isSpinning = false;
}

void SpinWheel::RegisterListeners() { RegisterListener(EventID::SpinStart, this, &SpinWheel::OnSpinStart); }

void SpinWheel::RemoveListeners() { RemoveListener(EventID::SpinStart, this); }

void SpinWheel::ShowRewards() const {
  if (!calculatedRewards.empty()) UIManager::ShowRewards(calculatedRewards);
}

void SpinWheel::OnSpinStart() {
  if (isSpinning || !spinData) return;
  rewardIndex = spinData->GetRandomRewardIndex();
  const std::optional<RewardData> reward = spinData->GetSpinReward(rewardIndex);
  // Leaves before anything is granted or paid when the drawn index has no sector.
  if (!reward) return;
  calculatedRewards = ItemUtils::Receive(*reward, false, false, spinData->isGoldenSpin ? "spin_golden" : "spin_normal");
  Pay();
  // Whole turns don't affect where the wheel stops. With 8 sectors, 12 turns and sector 3, the
  // target is 4320 + 135 = 4455 degrees, give or take 18, which is less than half a sector (22.5).
  const float turns = static_cast<float>(Random::Range(kLeastTurns, kMostTurns + 1)) * 360;
  const float jitter = Random::Range(-kStopSpread * anglePerItem, kStopSpread * anglePerItem);
  Start(Turn(turns + anglePerItem * static_cast<float>(rewardIndex) + jitter));
}

void SpinWheel::Pay() const {
  // Checked first, so the ad flag has no effect on the golden wheel.
  if (spinData->isGoldenSpin) return ItemUtils::Consume(ItemType::TICKET_SPIN_GOLDEN, 1, "spin_golden");
  if (isSpinByAds) return SavePart<UserAdData>().WatchAdSpin();
  ItemUtils::Consume(ItemType::TICKET_SPIN_NORMAL, 1, "spin_normal");
}

Routine SpinWheel::Turn(float targetAngle) {
  isSpinning = true;
  const float start = GetNode().LocalRotation();
  // The target is absolute, so the angle left by the last spin is subtracted and can't shift the
  // stop.
  const float sweep = targetAngle - start;
  const Ease curve = animationCurves.empty() ? Ease::OutQuart : Random::Pick(animationCurves);
  for (float timer = 0; timer < spinTime; timer += Time::Delta()) {
    GetNode().SetLocalRotation(start + sweep * Evaluate(curve, timer / spinTime));
    co_await NextFrame();
  }
  // The loop ends without drawing the final position, so it is set exactly here.
  GetNode().SetLocalRotation(start + sweep);
  isSpinning = false;
  PostEvent(EventID::SpinEnd, rewardIndex);
}

}  // namespace qm
