/*
 * Ends a raid by showing the win or lose popup after a delay run by the mode component; a defeat
 * writes nothing to the save.
 */
#include "features/raids/RaidResult.h"

#include "battle/play/results/LWin.h"
#include "data/GameData.h"
#include "data/challenges/UserChallengeData.h"
#include "data/items/ItemUtils.h"
#include "engine/scene/Time.h"
#include "foundation/ui/UIManager.h"

namespace qm::RaidResult {

void PayAndShowVictory(Component& mode, GameMode gameMode, const std::vector<RewardData>& rewards,
                       std::string_view source, float delay) {
  // Paid before the delay, so leaving during it does not cost the rewards.
  ItemUtils::Receive(rewards, false, true, source);
  UIManager::ActiveShield(true, delay);
  SavePart<UserChallengeData>().Play(gameMode);
  // Copies the rewards, as the caller's list may be gone when the delay ends.
  mode.Delay(delay, [rewards] {
    Time::SetScale(1);
    UIManager::LoadUI<LWin>(UIKey::WIN, {.isBackable = false})->Open(rewards);
  });
}

void ShowDefeat(Component& mode, float delay) {
  mode.Delay(delay, [] {
    Time::SetScale(1);
    UIManager::LoadUI(UIKey::LOSE, {.isBackable = false});
  });
}

}  // namespace qm::RaidResult
