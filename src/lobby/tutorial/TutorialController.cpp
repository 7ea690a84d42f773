/*
 * Starts, advances and ends the tutorials, with at most one held at a time in `tutorialInstance`
 * of the shared instance. Begin first lets ValidateData mark the tutorials that the player's
 * progress has overtaken, then builds the asked one from its prefab unless it is completed or
 * another one is active. Next and HideCurStep pass on to the running tutorial and do nothing
 * without one. SetComplete clears the pointer and destroys the node, which makes room for the next
 * Begin.
 */
#include "lobby/tutorial/TutorialController.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/campaign/UserCampaignData.h"
#include "data/heroes/UserHeroData.h"
#include "data/items/ItemUtils.h"
#include "data/profile/UserProfileData.h"
#include "foundation/DebugCustom.h"
#include "lobby/tutorial/Tutorial.h"

namespace qm {
namespace {

constexpr std::string_view pathPrefabs = "Prefabs/Tutorials/{0}";

// Only ever adds completed marks: a false condition leaves the profile as it is and does not
// reopen a tutorial.
void MarkIf(bool isPointless, std::initializer_list<TutorialType> types) {
  if (!isPointless) return;
  for (const TutorialType type : types) GameData::userData->profile->SetCompleteTutorial(type);
}

/// The stage is behind the player, or has been won without leaving them enough of what its tutorial spends.
bool HasMissed(int stageId, ItemType item, int quantity) {
  // On the stage itself both parts count: with a quantity of 10, a passed stage and 9 items held
  // mean missed, while 10 items, or a stage not yet won, keep the tutorial open.
  const UserCampaignData& campaign = *GameData::userData->campaign;
  return campaign.stageId > stageId ||
         (campaign.stageId == stageId && campaign.isPassedStage && ItemUtils::GetQuantityHave(item) < quantity);
}

}  // namespace

bool TutorialController::Begin(TutorialType type) {
  if (type == TutorialType::None || !GameConfig::Instance().enableTutorial) return false;
  // This has to come before the IsCompleted test below, or a tutorial whose moment has gone would
  // still start once.
  ValidateData();
  const Prefab prefab = Prefab::Find(Format(pathPrefabs, type));
  if (IsCompleted(type) || isActivating() || !prefab) return false;
  DebugCustom::Log("[BEGIN TUTORIAL] {0}", type);
  Tutorial& tutorial = prefab.Instantiate<Tutorial>(Instance());
  // The pointer is stored before the tutorial begins, so that code run from its first step already
  // finds it as the current one.
  Instance().tutorialInstance = &tutorial;
  tutorial.Begin(type);
  return true;
}

void TutorialController::Next() {
  if (isActivating()) Instance().tutorialInstance->Next();
}

void TutorialController::HideCurStep() {
  if (isActivating()) Instance().tutorialInstance->HideCurStep();
}

void TutorialController::SetComplete() {
  if (!isActivating()) return;
  // The log line needs the type, which curTutorialType reads through the pointer, so it comes
  // before the exchange.
  DebugCustom::Log("[COMPLETE TUTORIAL] {0}", curTutorialType());
  // The pointer is emptied before the node is hidden and destroyed, so nothing that reacts to
  // either step can reach the ended tutorial through the controller.
  Node& ended = std::exchange(Instance().tutorialInstance, nullptr)->GetNode();
  ended.Hide();
  ended.Destroy();
}

void TutorialController::ValidateData() {
  using namespace CampaignUtils;
  using enum TutorialType;
  const int stage = GameData::userData->campaign->stageId;
  const UserHeroData& heroes = *GameData::userData->heroes;
  // A single hero above level 1 is proof enough that the player knows how to upgrade.
  const bool hasLevelledUp = AnyOf(heroes.acquiredHeroes, [](const auto& hero) { return hero->level > 1; });
  const bool isPastFirstStage = stage > DEFAULT_CAMPAIGN_STAGE_ID;

  MarkIf(isPastFirstStage, {Lobby_1, AutoSkill});
  // The pair teaches switching between exactly two heroes. Past the first stage, a roster of 1 or
  // 3 marks it as done at once, while a roster of 2 keeps it open up to and including its own
  // stage.
  MarkIf(stage > TUTORIAL_STAGE_SECOND_HERO || (isPastFirstStage && heroes.acquiredHeroes.size() != 2),
         {SecondHero, SwitchHero});
  MarkIf(stage > TUTORIAL_STAGE_UPGRADE_HEROES || hasLevelledUp,
         {LoseNavigationUpgradeHeroes, WinNavigationUpgradeHeroes, UpgradeHeroes});
  MarkIf(stage > TUTORIAL_STAGE_IDLE_REWARDS, {IdleRewards});
  MarkIf(stage > STAGE_UNLOCK_TOWN || heroes.summonTotal >= 1, {Summon});
  MarkIf(stage > GetStageUnlockMode(GameMode::WorldBoss), {UnlockChallenges, UnlockWorldBoss});
  MarkIf(HasMissed(GetStageUnlockMode(GameMode::Maze), ItemType::SCROLL_SUMMON_NORMAL, 10), {SummonX10AndUnlockMaze});
  MarkIf(HasMissed(TUTORIAL_STAGE_SOULSTONE, ItemType::HERO_SOULSTONE_ELITE, 60), {UseSoulstone});
}

// Yields None when nothing runs, so callers can compare the result without a null check.
TutorialType TutorialController::curTutorialType() {
  const Tutorial* running = Instance().tutorialInstance;
  return running ? running->type : TutorialType::None;
}

bool TutorialController::IsCompleted(TutorialType type) {
  return GameData::userData->profile->IsCompletedTutorial(type);
}

}  // namespace qm
