#pragma once

#include <vector>

#include "battle/play/BaseMode.h"
#include "foundation/enums/HeroIDType.h"
#include "foundation/enums/TutorialType.h"

namespace qm {

class EnemyTutorial;

/// The first battle: the starter hero learns to walk and to cast one skill, and rescues a guard. The hero is its
/// lesson's variant, which stands still between the lessons and checks the aim.
class ModeTutorial final : public BaseMode {
 public:
  void Initialize() override;

  /// The starter hero's variant, made at set-up.
  Ref<BaseHero> heroTutorial;

 private:
  struct Lesson;

  void OnCreate() override;
  Prefab GetMapPrefab() override { return mapPrefab; }
  void CreateTeamA() override;
  void CreateTeamB() override;
  void StartGame() override;
  void OnEnemyDie(int battleId) override;

  void OnCompleteTutorial(TutorialType completed);
  void BeginSkillLesson();
  void SpreadThePack();
  /// The variant of the starter hero among `heroTutorialPrefabs`; empty without one.
  Prefab FindHeroTutorialPrefab(HeroID starter) const;

  const Lesson* lesson = nullptr;
  Ref<BaseHero> heroKardel;
  std::vector<Ref<EnemyTutorial>> enemies;

  Prefab mapPrefab, guardPrefab, enemyPrefab;
  std::vector<Prefab> heroTutorialPrefabs;
  Ref<Node> cameraPosition, guardPosition;
  std::vector<Ref<Node>> enemyPositions;
  FIELDS(mapPrefab, guardPrefab, enemyPrefab, heroTutorialPrefabs, cameraPosition, guardPosition, enemyPositions)
};

}  // namespace qm
