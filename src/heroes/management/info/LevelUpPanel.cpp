/*
 * Prices a hero's next level and buys it, by single clicks or repeatedly while the button is held.
 * Load redraws the panel, and LevelUp either buys at once or first asks through a popup if the
 * level brings a skill. Both ways end in LevelUpSuccess, whose signal lets the owner reload the
 * panel, and that reload stops the hold once something blocks the next level.
 */
#include "heroes/management/info/LevelUpPanel.h"

#include "common/tutorial_guide/HandNavigation.h"
#include "common/tutorial_guide/TutorialController.h"
#include "data/heroes/UserHero.h"
#include "data/items/ItemUtils.h"
#include "data/units/HeroData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/enums/HandNavigationType.h"
#include "foundation/enums/ItemType.h"
#include "foundation/enums/TutorialType.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIManager.h"
#include "heroes/management/HeroUpgrade.h"
#include "heroes/management/info/HeroInfoPopups.h"

namespace qm {

namespace {

// Time between level-ups while the button is held, at most five a second.
constexpr float kRepeatSeconds = 0.2f;
/// The lesson on upgrading goes on once the hero has this level.
constexpr int kLessonLevel = 10;

bool IsInLesson() { return TutorialController::IsRunning(TutorialType::UpgradeHeroes); }

}  // namespace

REGISTER(LevelUpPanel)

void LevelUpPanel::OnCreate() {
  btLevelUp->OnClick(this, &LevelUpPanel::LevelUp);
  // In the lesson holding does nothing, so each level takes a click of its own.
  btLevelUp->onPress.Connect(this, [this] { SetHeld(!IsInLesson()); });
  btLevelUp->onRelease.Connect(this, [this] { SetHeld(false); });
  HandNavigation::Offer(HandNavigationType::LevelUpHero, btLevelUp);
}

void LevelUpPanel::Load(std::shared_ptr<UserHero> hero) {
  userHeroData = std::move(hero);
  LoadLevelUpRequirement();
}

// The first obstacle found is the one shown: a shared level, then the level cap, then the gate on
// the number of raised heroes.
std::string LevelUpPanel::GetObstacle() const {
  if (userHeroData->isSharedLevel) return Localize("Cannot be leveled up while in the Fountain of Life.");
  if (HeroUpgrade::IsAtLevelCap(*userHeroData)) return Localize("Already at max upgrade level.");
  const auto gate = HeroUpgrade::GetClosedGate(*userHeroData);
  return gate ? Format(Localize("You need {0} heroes above level {1}."), gate->heroCount, gate->level) : "";
}

void LevelUpPanel::LoadLevelUpRequirement() {
  const std::string obstacle = GetObstacle();
  // A hero with a shared level does not count as capped, so its button stays visible but cannot be
  // pressed.
  const bool isCapped = !userHeroData->isSharedLevel && HeroUpgrade::IsAtLevelCap(*userHeroData);
  txNotice->SetText(obstacle);
  groupResourceRequire->SetActive(obstacle.empty());
  btLevelUp->SetActive(!isCapped);
  btLevelUp->interactable = obstacle.empty();
  objMaxLevel->SetActive(isCapped && userHeroData->IsMaxedEvolution());
  btGoToEvolve->SetActive(isCapped && !userHeroData->IsMaxedEvolution());
  // Leaves before the price is looked up, and ends a hold that has just reached the obstacle.
  if (!obstacle.empty()) return SetHeld(false);

  const auto cost = HeroUpgrade::LevelCost::ToLeave(userHeroData->level);
  txGoldRequire->SetText(ItemUtils::DescribeCost(ItemType::GOLD, cost.goldNeed));
  txExpRequire->SetText(ItemUtils::DescribeCost(ItemType::EXP_HERO, cost.expNeed));
  txDustRequire->SetText(ItemUtils::DescribeCost(ItemType::DUST, cost.dustNeed));
  txDustRequire->GetNode().Parent()->SetActive(cost.dustNeed > 0);
}

void LevelUpPanel::SetHeld(bool isHeld) {
  flagLevelUp = isHeld;
  // Starting from zero makes each new press wait a full interval before the first repeat.
  timerLevelUp = 0;
}

void LevelUpPanel::OnFrame() {
  if (!flagLevelUp || TutorialController::isActivating()) return;
  timerLevelUp += Time::RealDelta();
  if (timerLevelUp < kRepeatSeconds) return;
  // Cleared instead of reduced by the interval, so a slow frame buys one level at most: with
  // frames of 0.06 s the fourth reaches 0.24 s, buys, and the count restarts at 0.
  timerLevelUp = 0;
  LevelUp();
}

void LevelUpPanel::LevelUp() {
  HandNavigation::NextIf(HandNavigationType::LevelUpHero);
  const HeroData& hero = *userHeroData->sourceData();
  // In the lesson the price is not checked, and LevelUpSuccess tells HeroUpgrade::LevelUp that the
  // lesson is running.
  if (!IsInLesson() && !HeroUpgrade::LevelCost::ToLeave(userHeroData->level).IsAffordable()) {
    UIManager::ShowToastMessageError(MessageErrorType::INSUFFICIENT_RESOURCES);
  } else if (const auto gain = HeroUpgrade::GetSkillGainedAt(hero, userHeroData->GetLevel() + 1)) {
    // Ends the hold before the popup opens; otherwise OnFrame would go on calling LevelUp behind
    // it.
    SetHeld(false);
    UIManager::LoadUI<PopupNewSkillUpgrade>(UIKey::NEW_SKILL)
        ->Open(*hero.skills[gain->skillIndex], gain->skillLevel, {this, &LevelUpPanel::LevelUpSuccess});
  } else {
    LevelUpSuccess();
  }
  if (userHeroData->level >= kLessonLevel) TutorialController::Next();
}

void LevelUpPanel::LevelUpSuccess() {
  HeroUpgrade::LevelUp(*userHeroData, IsInLesson());
  AudioManager::PlaySfx(AudioTag::SFX_LEVEL_UP);
  // Comes last, because the listener redraws from the hero and must find the new level.
  onLevelUp();
}

}  // namespace qm
