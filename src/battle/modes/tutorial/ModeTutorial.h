#pragma once

#include <vector>

#include "battle/modes/BaseMode.h"
#include "data/enums/TutorialType.h"

namespace qm {

class EnemyTutorial;

/// The first battle: the starter hero learns to walk and to cast one skill, and rescues a guard. The hero is the
/// ordinary one; this mode holds it still between the lessons and checks its aim.
class ModeTutorial final : public BaseMode {
 public:
  void Initialize() override;
  bool InterceptSkill(const UseSkillData& request) override;

 private:
  enum class Phase { Waiting, LearningMove, Fighting };
  struct Lesson;

  void OnCreate() override;
  Prefab GetMapPrefab() override { return mapPrefab; }
  void CreateTeamA() override;
  void CreateTeamB() override;
  void StartGame() override;
  void UpdateUnit(BaseUnit& unit) override;
  void OnEnemyDie(int battleId) override;

  void OnEndStepMove();
  void OnCompleteTutorial(TutorialType completed);
  void BeginSkillLesson();
  bool IsAimedAsSuggested(const UseSkillData& request) const;
  void CastLessonSkill(const UseSkillData& request);

  const Lesson* lesson = nullptr;
  Phase phase = Phase::Waiting;
  Ref<BaseHero> heroTutorial, heroKardel;
  std::vector<Ref<EnemyTutorial>> enemies;

  Prefab mapPrefab, guardPrefab, enemyPrefab;
  Ref<Node> cameraPosition, guardPosition, markerDirection, markerArea;
  std::vector<Ref<Node>> enemyPositions;
  FIELDS(mapPrefab, guardPrefab, enemyPrefab, cameraPosition, guardPosition, markerDirection, markerArea,
         enemyPositions)
};

}  // namespace qm
