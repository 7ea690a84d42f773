/*
 * Walks a new player through a scripted battle, driven by tutorial events. Initialize either
 * starts the Welcome tutorial or leaves for the lobby. The move step then lets the player steer,
 * and the end of Welcome darkens the map, turns the enemies on the hero and, after a delay, pauses
 * the units for the skill lesson. InterceptSkill checks the aim before the cast, which sets the
 * phase to Fighting and frees the hero. The phase field is what UpdateUnit reads to decide whether
 * the hero may act.
 */
#include "battle/modes/tutorial/ModeTutorial.h"

#include "battle/core/input/ButtonSkill.h"
#include "battle/core/input/SkillSimulator.h"
#include "battle/core/map/BaseMap.h"
#include "battle/core/map/CameraController.h"
#include "battle/core/skills/SkillController.h"
#include "battle/modes/hud/UIGamePlay.h"
#include "battle/modes/tutorial/TutorialUnits.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/heroes/UserHeroData.h"
#include "foundation/DynamicValue.h"
#include "foundation/EventDispatcher.h"
#include "foundation/PrefabUtils.h"
#include "foundation/StaticValue.h"
#include "foundation/ui/UIManager.h"
#include "lobby/tutorial/TutorialController.h"

namespace qm {
namespace {

constexpr int kHeroLevel = 100;
constexpr int kEnemyLevel = 40;

constexpr float kDarkenSeconds = 2;
constexpr float kSecondsToRetarget = 1.5f;
constexpr float kSecondsToResume = 0.5f;
constexpr float kBrightenSeconds = 1;

constexpr float kAimDegrees = 15;
constexpr float kAimDistance = 0.5f;
constexpr Vec2 kAreaMarkerOffset{1.5f, 0};

// How the lesson's skill is aimed, which decides the marker to show and the test that a cast must
// pass.
enum class Aim { Tap, Direction, Area };

BattleHeroData Snapshot(HeroID id) { return {id, Rarity::Elite, kHeroLevel}; }

}  // namespace

struct ModeTutorial::Lesson {
  HeroID hero;
  TutorialType type;
  Aim aim;
  // Seconds between the end of Welcome and the skill lesson.
  float delay = 4;
};

REGISTER(ModeTutorial)

void ModeTutorial::OnCreate() {
  BaseMode::OnCreate();
  RegisterListener(EventID::BeginStepMove, this, [this] { phase = Phase::LearningMove; });
  RegisterListener(EventID::EndStepMove, this, &ModeTutorial::OnEndStepMove);
  RegisterListener(EventID::CompleteTutorial, this, &ModeTutorial::OnCompleteTutorial);
}

void ModeTutorial::Initialize() {
  // Static, because the lesson pointer refers into this table for the rest of the battle.
  static constexpr Lesson kLessons[] = {{HeroID::Monk, TutorialType::SkillMonk, Aim::Direction},
                                        {HeroID::Kenji, TutorialType::SkillKenji, Aim::Direction},
                                        {HeroID::Bella, TutorialType::SkillBella, Aim::Area},
                                        {HeroID::Lucius, TutorialType::SkillLucius, Aim::Tap, 5}};
  DynamicValue::gameMode = GameMode::Tutorial;
  lesson = FindBy(kLessons, &Lesson::hero, GameData::userData->heroes->starterHero);
  // The order matters: lesson is tested before it is used, and Begin comes last because it starts
  // the tutorial, which must not happen when an earlier check fails. The other methods use lesson
  // without a null check and rely on this gate.
  const bool canTeach = lesson && PrefabUtils::GetHeroPrefab(lesson->hero, 0) &&
                        !TutorialController::IsCompleted(lesson->type) &&
                        TutorialController::Begin(TutorialType::Welcome);
  canTeach ? BaseMode::Initialize() : World::LoadScene(StaticValue::SCENE_LOBBY);
}

void ModeTutorial::CreateTeamA() {
  heroTutorial = CreateHero(Snapshot(lesson->hero), 0, map->heroBeginPositions.front()->Position(), true);
  heroKardel = &PlaceHero(guardPrefab, Snapshot(HeroID::Kardel), 1, guardPosition->Position(), true);
  SetControllingHero(heroTutorial->battleId, false);
  CameraController::Instance().SetTargetFollow(cameraPosition);
}

void ModeTutorial::CreateTeamB() {
  for (const Node* place : enemyPositions) {
    EnemyTutorial& enemy = *enemies.emplace_back(&enemyPrefab.Instantiate<EnemyTutorial>());
    PlaceEnemy(enemy, kEnemyLevel, place->Position(), EnemyType::Normal);
    // The guard must already exist, so team A has to be created before team B.
    enemy.SetTarget(heroKardel);
    ++remainingEnemies;
  }
}

void ModeTutorial::StartGame() {
  UIGamePlay::Instance().ShowOnlyLessons();
  Start(RoutineUpdateUnitBehavior());
}

// Everyone but the starter hero is updated as usual. That hero acts only while fighting, or while
// the player steers it in the move step; otherwise it is put back to Idle. The state check avoids
// entering Idle again at each update.
void ModeTutorial::UpdateUnit(BaseUnit& unit) {
  const bool isSteered = phase == Phase::LearningMove && heroTutorial->isManualControl();
  if (&unit != heroTutorial.Get() || isSteered || phase == Phase::Fighting) return BaseMode::UpdateUnit(unit);
  if (unit.state != BattleState::Idle) unit.ChangeState(BattleState::Idle, true);
}

void ModeTutorial::OnEnemyDie(int battleId) {
  // An id that RemoveEnemy does not know leaves the counter alone. Only the death that brings it
  // to zero brightens the map, and the tutorial moves on once the fade is done.
  if (!RemoveEnemy(battleId) || --remainingEnemies > 0) return;
  map->FadeOut(kBrightenSeconds, {this, [this] {
                                    map->bgFade->Hide();
                                    TutorialController::Next();
                                  }});
}

void ModeTutorial::OnEndStepMove() {
  phase = Phase::Waiting;
  heroTutorial->ChangeState(BattleState::Idle, true);
  heroTutorial->Face(true);
}

void ModeTutorial::OnCompleteTutorial(TutorialType completed) {
  // Any tutorial other than Welcome that completes here ends the battle and leads to the lobby.
  if (completed != TutorialType::Welcome) return UIManager::FadeToLoadScene(StaticValue::SCENE_LOBBY);
  map->FadeIn(kDarkenSeconds);
  // Counted from the end of Welcome, the enemies turn at 1.5 seconds, stand still for 1 and walk
  // from 2.5. The lesson then stops them at 4 seconds, or at 5 for Lucius, so they have closed in
  // on the hero by some distance.
  Delay(kSecondsToRetarget, [this] {
    for (EnemyTutorial* enemy : enemies) enemy->ChangeTargetToHeroTutorial(*heroTutorial);
  });
  Delay(lesson->delay, [this] { BeginSkillLesson(); });
}

void ModeTutorial::BeginSkillLesson() {
  PauseUnits(false);
  TutorialController::Begin(lesson->type);
  UIGamePlay::Instance().LoadSkillTutorial(lesson->type);
  // A Tap lesson matches neither test and shows no marker.
  if (lesson->aim == Aim::Direction) markerDirection->ShowAt(heroTutorial->BodyCenter());
  if (lesson->aim == Aim::Area) markerArea->ShowAt(heroTutorial->Position() + kAreaMarkerOffset);
}

bool ModeTutorial::InterceptSkill(const UseSkillData& request) {
  if (IsAimedAsSuggested(request)) {
    CastLessonSkill(request);
  } else {
    UIManager::ShowToastMessage("Please use the skill in the suggested direction.");
  }
  // True in both cases: a refused cast must not go through the usual way either, and an accepted
  // one has already been made by CastLessonSkill.
  return true;
}

bool ModeTutorial::IsAimedAsSuggested(const UseSkillData& request) const {
  if (lesson->aim == Aim::Tap || !GameConfig::Instance().enableSkillSimulator) return true;
  const Vec2 drag = request.direction;
  // No drag at all is accepted, and CastLessonSkill turns it into an automatic cast. Otherwise the
  // angle may be up to 15 degrees to either side of zero: -10 passes, 20 does not.
  if (lesson->aim == Aim::Direction) return drag == Vec2(0) || std::abs(AngleOf(drag)) <= kAimDegrees;

  const SkillController& skill = *heroTutorial->skillControllers.at(request.unitData.skillIndex);
  const Vec2 landing = skill.Position() + SkillSimulator::AimOffset(drag, skill.skillData->range);
  // Squared lengths are compared, which spares a square root. A landing 0.3 off on both axes gives
  // 0.18 and passes the limit of 0.25; 0.4 on both gives 0.32 and fails.
  return SqrDistance(landing, markerArea->Position()) <= kAimDistance * kAimDistance;
}

void ModeTutorial::CastLessonSkill(const UseSkillData& request) {
  const bool lacksAim = lesson->aim != Aim::Tap && request.direction == Vec2(0);
  // Set before the skill is used, or UpdateUnit would push the hero back to Idle in the middle of
  // the cast.
  phase = Phase::Fighting;
  heroTutorial->FindNextTarget();
  heroTutorial->useSkillActionType = lacksAim ? SkillActionType::Auto : request.actionType;
  heroTutorial->SetSkillDirection(request.direction);
  heroTutorial->UseSkill(request.unitData.skillIndex);

  markerDirection->Hide();
  markerArea->Hide();
  UIGamePlay::Instance().skillButtons.front()->Hide();
  TutorialController::HideCurStep();
  // The other units stay paused for another half second after an aimed skill. A Tap skill resumes
  // them with no added delay.
  Delay(lesson->aim == Aim::Tap ? 0 : kSecondsToResume, [this] { ResumeUnits(); });
}

}  // namespace qm
