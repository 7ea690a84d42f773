/*
 * Fills one raid's card and leads into battle preparation. Initialize looks up the raid's record
 * by mode, and Reload then shows the rewards for a difficulty and picks one of three endings: a
 * free entry, a paid entry or the completed mark. Both buttons leave the stamina cost and the game
 * mode in DynamicValue before opening the same preparation screen. The card also points the
 * tutorial hand at whichever button is active.
 */
#include "features/raids/hub/ElementRaid.h"

#include "battle/play/prepare/LPrepareBattle.h"
#include "common/cells/CellReward.h"
#include "common/tutorial_guide/HandNavigation.h"
#include "common/tutorial_guide/TutorialController.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/Tables.h"
#include "data/challenges/UserChallengeData.h"
#include "data/challenges/raids/RaidModeData.h"
#include "data/items/ItemUtils.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/DynamicValue.h"
#include "foundation/EventDispatcher.h"
#include "foundation/enums/GameMode.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

/// More than this many rewards make the row scroll.
constexpr int kRewardsInSight = 4;

bool HasStaminaForRaid() { return ItemUtils::GetQuantityHave(ItemType::STAMINA) >= RaidModeData::STAMINA_RAID; }

}  // namespace

REGISTER(ElementRaid)

void ElementRaid::OnCreate() {
  btPlay->OnClick(this, &ElementRaid::ClickBtPlay);
  btFree->OnClick(this, &ElementRaid::ClickBtFree);
}

void ElementRaid::Initialize() {
  modeData = StaticTable<StaticGameModeData>().GetModeData<RaidModeData>(mode);
  // A mode without a record hides the whole card, and Reload then leaves it alone.
  GetNode().SetActive(modeData != nullptr);
  if (!modeData) return;
  icMode->SetPicture(modeData->spMode);
  txModeName->SetText(modeData->GetModeName());
  txStamina->SetText(std::to_string(RaidModeData::STAMINA_RAID));
}

void ElementRaid::OnShow() { ListenWhileShown(EventID::HandNavigation, this, &ElementRaid::OnNextHandNavigation); }

void ElementRaid::Reload(int difficultyIndex) {
  if (!modeData) return;
  LoadRewards(difficultyIndex);
  LoadEntry();
}

void ElementRaid::LoadRewards(int difficultyIndex) {
  const std::vector<RewardData> rewards = modeData->GetDisplayRewards(difficultyIndex);
  // Cells are reused between difficulties, so all are hidden first and those beyond the new reward
  // count stay hidden.
  for (CellReward* cell : cellRewards) cell->GetNode().Hide();
  for (int index = 0; index < std::min(Count(rewards), Count(cellRewards)); ++index) {
    cellRewards[index]->Load(rewards[index], false);
  }
  // Five rewards scroll and four do not. The row goes back to its start each time.
  scrollRewards->scrolls = Count(rewards) > kRewardsInSight;
  scrollRewards->SetScroll(0);
}

void ElementRaid::LoadEntry() {
  objCompleted->Hide();
  btPlay->GetNode().Hide();
  btFree->GetNode().Hide();
  const int limit = modeData->GetDailyLimitPlayed();
  // With a limit of 2 and one entry played, 1 is left and the free button shows. After the second,
  // 0 is left and the checks below decide.
  const int left = limit - SavePart<UserChallengeData>().GetDailyPlayed(mode);
  if (left >= 1) {
    btFree->GetNode().Show();
    txFree->SetText(Format("{0}: {1}/{2}", Localize("Limit"), std::min(left, limit), limit));
    return;
  }
  // Gems has no paid entry: once the free ones are used up, it is completed for the day.
  if (mode == GameMode::Gems) return objCompleted->Show();
  btPlay->GetNode().Show();
  const GameConfig& config = GameConfig::Instance();
  txStamina->color = HasStaminaForRaid() ? config.colorWhite : config.colorRed;
}

void ElementRaid::ClickBtPlay() {
  HandNavigation::NextIf(HandStep());
  // Stamina is only checked here. The cost is noted in staminaConsume and this class does not
  // deduct it.
  if (!HasStaminaForRaid()) return UIManager::ShowToastMessageError(MessageErrorType::NOT_ENOUGH_STAMINA);
  AudioManager::PlaySfx(SoundType::Click);
  DynamicValue::staminaConsume = RaidModeData::STAMINA_RAID;
  OpenPrepareBattle();
}

void ElementRaid::ClickBtFree() {
  TutorialController::Next();
  HandNavigation::NextIf(HandStep());
  // Overwrites any cost that an earlier paid click left behind.
  DynamicValue::staminaConsume = 0;
  AudioManager::PlaySfx(SoundType::Click);
  OpenPrepareBattle();
}

void ElementRaid::OpenPrepareBattle() {
  DynamicValue::gameMode = mode;
  UIManager::OpenPrepareBattle(PrepareBattleMode::ADVENTURE);
}

HandNavigationType ElementRaid::HandStep() const {
  switch (mode) {
    case GameMode::Gems: return HandNavigationType::RaidModeGems;
    case GameMode::Gold: return HandNavigationType::RaidModeGold;
    case GameMode::HeroExp: return HandNavigationType::RaidModeExp;
    // Every mode not named above shares the gears step.
    default: return HandNavigationType::RaidModeGears;
  }
}

void ElementRaid::OnNextHandNavigation() {
  if (!GetNode().IsActive() || HandNavigation::currentType != HandStep()) return;
  // The target is picked at the end of the frame, from the buttons active by then, with the free
  // one first. With neither active, the hand is put away.
  Delay(EndOfFrame(), [this] {
    if (btFree->GetNode().IsActive()) return HandNavigation::Active(btFree.Get());
    if (btPlay->GetNode().IsActive()) return HandNavigation::Active(btPlay.Get());
    HandNavigation::Deactive();
  });
}

}  // namespace qm
