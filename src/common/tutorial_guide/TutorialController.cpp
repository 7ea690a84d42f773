/*
 * Holds the one running tutorial, creates it from its template and passes the screens' taps on to
 * it. `Begin` refuses whatever is completed, first bringing the completion marks up to date with
 * the player's progress. A tutorial that runs to its end calls back into `SetComplete`, which
 * clears the state and destroys its node, while the profile is marked by `Tutorial` itself.
 */
#include "common/tutorial_guide/TutorialController.h"

#include "common/tutorial_guide/Tutorial.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/campaign/CampaignUtils.h"
#include "data/campaign/UserCampaignData.h"
#include "data/heroes/HeroRoster.h"
#include "data/items/ItemUtils.h"
#include "data/profile/TutorialMarks.h"
#include "foundation/DebugCustom.h"
#include "foundation/enums/GameMode.h"

namespace qm {
namespace {

constexpr std::string_view pathPrefabs = "Prefabs/Tutorials/{0}";

void MarkIf(bool isPointless, std::initializer_list<TutorialType> types) {
  if (!isPointless) return;
  for (const TutorialType type : types) TutorialMarks::SetCompleteTutorial(type);
}

/// The stage is behind the player, or has been won without leaving them enough of what its tutorial spends.
bool HasMissed(int stageId, ItemType item, int quantity) {
  const UserCampaignData& campaign = SavePart<UserCampaignData>();
  // For 10 scrolls: once that stage is won, a player with 9 has missed it and one with 10 has not.
  // Before the win the quantity does not matter.
  return campaign.stageId > stageId ||
         (campaign.stageId == stageId && campaign.isPassedStage && ItemUtils::GetQuantityHave(item) < quantity);
}

}  // namespace

bool TutorialController::Begin(TutorialType type) {
  if (type == TutorialType::None || !GameConfig::Instance().enableTutorial) return false;
  // Must precede the check below, so that a tutorial made pointless by progress is refused.
  ValidateData();
  if (IsCompleted(type)) return false;
  if (Instance().tutorialInstance) {
    DebugCustom::LogError("Tutorial instance exists, type={0}", curTutorialType());
    return false;
  }
  const Prefab prefab = Prefab::Find(Format(pathPrefabs, type));
  if (!prefab) {
    DebugCustom::LogError("Tutorial not found, type={0}", type);
    return false;
  }
  Tutorial& tutorial = prefab.Instantiate<Tutorial>(Instance());
  // Set before the tutorial announces itself, so a listener that calls `Begin` in response is
  // refused by the check above.
  Instance().tutorialInstance = &tutorial;
  tutorial.Begin(type);
  Instance().curType = type;
  DebugCustom::Log("[BEGIN TUTORIAL] {0}", type);
  return true;
}

void TutorialController::Next() {
  if (!isActivating()) return;
  // A broken step must not stop the screen that called.
  try {
    Instance().tutorialInstance->Next();
  } catch (const std::exception& error) {
    DebugCustom::LogError("[TUTORIAL] {0}", error.what());
  }
}

void TutorialController::HideCurStep() {
  if (isActivating()) Instance().tutorialInstance->HideCurStep();
}

void TutorialController::SetComplete(TutorialType type) {
  if (!Instance().tutorialInstance) return DebugCustom::LogError("Tutorial Instance NULL");
  DebugCustom::Log("[COMPLETE TUTORIAL] {0}", type);
  // The pointer and the type are cleared before the node is hidden, so code that runs on hiding
  // finds no tutorial running.
  Node& ended = std::exchange(Instance().tutorialInstance, nullptr)->GetNode();
  Instance().curType = TutorialType::None;
  ended.Hide();
  ended.Destroy();
}

void TutorialController::ValidateData() {
  using namespace CampaignUtils;
  using enum TutorialType;
  const int stage = CampaignUtils::GetCurrentStageId();
  const bool hasLevelledUp = AnyOf(HeroRoster::GetAcquiredHeroes(), [](const auto& hero) { return hero->level > 1; });
  const bool isPastFirstStage = stage > DEFAULT_CAMPAIGN_STAGE_ID;

  MarkIf(isPastFirstStage, {Lobby_1, AutoSkill});
  // Past the first stage these two need exactly two heroes: with one or three they are marked at
  // once, with two only after the second hero's stage.
  MarkIf(stage > TUTORIAL_STAGE_SECOND_HERO || (isPastFirstStage && HeroRoster::GetAcquiredHeroes().size() != 2),
         {SecondHero, SwitchHero});
  // One hero above level 1 is enough, as the player then knows how to upgrade.
  MarkIf(stage > TUTORIAL_STAGE_UPGRADE_HEROES || hasLevelledUp,
         {LoseNavigationUpgradeHeroes, WinNavigationUpgradeHeroes, UpgradeHeroes});
  MarkIf(GetMapIndex(stage) > 0, {IdleRewards});
  MarkIf(stage > STAGE_UNLOCK_TOWN || HeroRoster::GetSummonTotal() >= 1, {Summon});
  // Strictly greater, so both remain open while the player is on the unlocking stage itself.
  MarkIf(stage > GetStageUnlockMode(GameMode::WorldBoss), {UnlockChallenges, UnlockWorldBoss});
  MarkIf(HasMissed(GetStageUnlockMode(GameMode::Maze), ItemType::SCROLL_SUMMON_NORMAL, 10), {SummonX10AndUnlockMaze});
  MarkIf(HasMissed(TUTORIAL_STAGE_SOULSTONE, ItemType::HERO_SOULSTONE_ELITE, 60), {UseSoulstone});
}

bool TutorialController::IsCompleted(TutorialType type) { return TutorialMarks::IsCompletedTutorial(type); }

}  // namespace qm
