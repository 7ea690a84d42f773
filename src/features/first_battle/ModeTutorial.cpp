/*
 * Stages the first battle, in which a guard holds off a pack of wolves until they turn on the
 * player's starter hero. Initialize picks the lesson that matches the starter, or leaves for the
 * lobby. Finishing the welcome darkens the map, turns the wolves and then begins the skill lesson,
 * all timed from that one moment. The last wolf's death brightens the map and moves the tutorial
 * on, and completing the skill lesson loads the lobby.
 */
#include "features/first_battle/ModeTutorial.h"

#include <algorithm>

#include "battle/core/map/BaseMap.h"
#include "battle/core/map/CameraController.h"
#include "battle/play/hud/UIGamePlay.h"
#include "common/tutorial_guide/TutorialController.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/heroes/HeroRoster.h"
#include "features/first_battle/EnemyTutorial.h"
#include "features/first_battle/lesson_heroes/TutorialPupil.h"
#include "foundation/DynamicValue.h"
#include "foundation/EventDispatcher.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

constexpr int kHeroLevel = 100;
constexpr int kEnemyLevel = 40;

constexpr float kDarkenSeconds = 2;
constexpr float kSecondsToRetarget = 1.5f;
constexpr float kBrightenSeconds = 1;

BattleHeroData Snapshot(HeroID id) { return {id, Rarity::Elite, kHeroLevel}; }

}  // namespace

struct ModeTutorial::Lesson {
  HeroID hero;
  TutorialType type;
  /// Counted from the end of the welcome.
  float delay = 4;
};

REGISTER(ModeTutorial)

void ModeTutorial::OnCreate() {
  BaseMode::OnCreate();
  RegisterListener(EventID::CompleteTutorial, this, &ModeTutorial::OnCompleteTutorial);
}

void ModeTutorial::Initialize() {
  // Static because lesson keeps a pointer into this table and is read long after Initialize
  // returns.
  static constexpr Lesson kLessons[] = {{HeroID::Monk, TutorialType::SkillMonk},
                                        {HeroID::Kenji, TutorialType::SkillKenji},
                                        {HeroID::Bella, TutorialType::SkillBella},
                                        {HeroID::Lucius, TutorialType::SkillLucius, 5}};
  DynamicValue::gameMode = GameMode::Tutorial;
  const HeroID starter = HeroRoster::GetStarterHero();
  lesson = FindBy(kLessons, &Lesson::hero, starter);
  // A starter without a lesson goes straight to the lobby.
  const bool canTeach = GameConfig::Instance().enableTutorial && lesson && FindHeroTutorialPrefab(starter) &&
                        !TutorialController::IsCompleted(TutorialType::Welcome) &&
                        !TutorialController::IsCompleted(lesson->type);
  // The lesson needs a template for the starter, and neither the welcome nor the skill lesson may
  // have been completed before.
  canTeach ? BaseMode::Initialize() : World::LoadScene(StaticValue::SCENE_LOBBY);
}

// Returns an empty Prefab when no template teaches this starter, which Initialize tests before it
// lets the battle begin. If several match, the last one wins.
Prefab ModeTutorial::FindHeroTutorialPrefab(HeroID starter) const {
  Prefab found;
  for (const Prefab& prefab : heroTutorialPrefabs) {
    // The cast gives null for a hero template that is not a TutorialPupil, and such a template is
    // passed over.
    const auto* pupil = dynamic_cast<const TutorialPupil*>(&prefab.Prototype<BaseHero>());
    if (pupil && pupil->starter() == starter) found = prefab;
  }
  return found;
}

void ModeTutorial::CreateTeamA() {
  // The guard must be placed before CreateTeamB runs, since the wolves take him as their first
  // target.
  heroKardel = &PlaceHero(guardPrefab, Snapshot(HeroID::Kardel), 1, guardPosition->Position(), true);
  const HeroID starter = HeroRoster::GetStarterHero();
  heroTutorial = &PlaceHero(FindHeroTutorialPrefab(starter), Snapshot(starter), 0,
                            map->heroBeginPositions.front()->Position(), true);
  SetControllingHero(heroTutorial->battleId, false);
  CameraController::Instance().SetTargetFollow(cameraPosition);
}

void ModeTutorial::CreateTeamB() {
  for (const Node* place : enemyPositions) {
    EnemyTutorial& enemy = *enemies.emplace_back(&enemyPrefab.Instantiate<EnemyTutorial>());
    PlaceEnemy(enemy, kEnemyLevel, place->Position(), EnemyType::Normal);
    enemy.SetTarget(heroKardel);
    ++remainingEnemies;
  }
  // Waits until the whole pack is placed, because each wolf's rank depends on where the others
  // stand.
  SpreadThePack();
}

// The wolves walk in step, so on one prey they would meet on one spot and stand as one wolf at every pause. Each
// keeps to a flank of its own instead, in the order in which they stand at the start, so their paths do not cross.
void ModeTutorial::SpreadThePack() {
  for (EnemyTutorial* enemy : enemies) {
    const auto below = std::ranges::count_if(
        enemies, [enemy](EnemyTutorial* other) { return other->Position().y < enemy->Position().y; });
    // Centres the ranks on zero: three wolves get -1, 0 and 1, and four get -1.5, -0.5, 0.5 and
    // 1.5. Wolves that start at exactly the same height share a rank.
    const float rank = static_cast<float>(below) - static_cast<float>(enemies.size() - 1) / 2;
    enemy->KeepToFlank(rank * StaticValue::OFFSET_ADJUST_POSITION_NEAR_TARGET);
  }
}

void ModeTutorial::StartGame() {
  UIGamePlay::Instance().ShowOnlyLessons();
  TutorialController::Begin(TutorialType::Welcome);
  Start(RoutineUpdateUnitBehavior());
}

void ModeTutorial::OnEnemyDie(int battleId) {
  // The count drops only when RemoveEnemy accepts the id, so an id that it refuses cannot end the
  // battle early.
  if (!RemoveEnemy(battleId) || --remainingEnemies > 0) return;
  map->FadeOut(kBrightenSeconds, {this, [this] {
                                    map->bgFade->Hide();
                                    TutorialController::Next();
                                  }});
}

void ModeTutorial::OnCompleteTutorial(TutorialType completed) {
  // Any completion other than the welcome ends the tutorial battle.
  if (completed != TutorialType::Welcome) return UIManager::FadeToLoadScene(StaticValue::SCENE_LOBBY);
  map->FadeIn(kDarkenSeconds);
  // The wolves turn at 1.5 seconds and pause for 1 to take notice, so they move at 2.5, ahead of
  // the skill lesson at 4, or at 5 for Lucius.
  Delay(kSecondsToRetarget, [this] {
    for (EnemyTutorial* enemy : enemies) enemy->ChangeTargetToHeroTutorial();
  });
  Delay(lesson->delay, [this] { BeginSkillLesson(); });
}

void ModeTutorial::BeginSkillLesson() {
  PauseUnits(false);
  TutorialController::Begin(lesson->type);
}

}  // namespace qm
