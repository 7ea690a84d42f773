#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/play/GameController.h"
#include "data/stats/StatModifier.h"
#include "engine/audio/Sound.h"
#include "foundation/enums/EnemyID.h"
#include "foundation/enums/GameModeType.h"

namespace qm {

class BaseEnemy;
class BaseHero;
class BaseMap;
struct AnalyticsParameter;
struct BattleHeroData;
struct RewardData;
struct TeamData;
enum class EnemyType;

enum class TeamID { A, B };

using HeroList = std::vector<Ref<BaseHero>>;

/// One kind of battle. It builds the map and the teams, drives the units, keeps the clock and decides the end;
/// each mode overrides the steps in which it differs.
class BaseMode : public Component {
 public:
  /// How a battle was left, as analytics records it.
  enum class ModeTrackingState { Lose, Win, Home, Replay, Interupt };

  static constexpr std::string_view FORMAT_PATH_MAP_PREFAB = "Prefabs/Maps/map-{0}";

  /// These lists change as units spawn and die, so copy one before a loop that deals damage.
  UnitList& teamA() { return teamUnits[0]; }
  UnitList& teamB() { return teamUnits[1]; }
  UnitList& Team(bool isTeamA) { return isTeamA ? teamA() : teamB(); }
  HeroList GetHeroes(TeamID team) const;
  HeroList GetAliveHeroes(TeamID team) const;
  /// Null while nobody is steered.
  BaseHero* ControllingHero() const;

  bool isRaidMode() const;
  bool isArenaMode() const;
  bool isDualMode() const;
  bool isDualModeAutoSkill() const;
  bool isCampaignMode() const;
  bool isPvEMode() const { return !isArenaMode(); }
  bool isSkipUpdateBehaviour() const { return isPause || flagIntro || isEndMode; }
  RelicController& relic() const;

  virtual void Initialize();
  /// Only the first call counts.
  virtual void EndGame(bool isWin);
  virtual std::vector<RewardData> GetWinRewards();
  virtual void ActiveBattleTimer(bool isOn);

  /// The unit's tag decides the side.
  virtual void AddToTeam(BaseUnit& unit);
  virtual void RemoveFromTeam(BaseUnit& unit);
  /// Null if the hero or the enemy has no template.
  virtual BaseHero* CreateHero(const BattleHeroData& battleData, int slotIndex, Vec2 position, bool isTeamA);
  virtual BaseEnemy* SpawnEnemy(EnemyID id, int level, Vec2 position, EnemyType enemyType);
  /// As above, for a unit from a template of the caller's choice.
  BaseHero& PlaceHero(const Prefab& prefab, const BattleHeroData& battleData, int slotIndex, Vec2 position,
                      bool isTeamA);
  void PlaceEnemy(BaseEnemy& enemy, int level, Vec2 position, EnemyType enemyType);

  std::vector<StatModifier> GetPassiveTeamModifiers(BaseUnit& unit) const;
  virtual std::vector<StatModifier> GetModeModifiers(const BaseUnit& unit) const;

  /// What the enemies of a raid go for in place of the heroes.
  virtual BaseUnit* GetObjective() const { return nullptr; }
  /// For a mode that shows its boss's hp in the HUD.
  virtual void ShowBossHp(float /*hp*/, float /*maxHp*/) {}
  /// For a mode that is scored by the damage that its boss takes.
  virtual void UpdateDamageProgress() {}

  virtual void BeginCameraFollow(bool isReloadUI);
  virtual void SetControllingHero(int battleId, bool isReloadUI);
  /// `index` counts in `starterHeroes`.
  virtual void SwitchHero(int index);
  virtual void ReloadGameSpeed();
  virtual void Pause();
  virtual void Resume();
  /// Freezes the units but neither time nor the clock.
  virtual void PauseUnits(bool isPauseControllingHero);
  virtual void ResumeUnits();
  /// A tutorial step stops the clock and every unit while it explains, and lets them go on after.
  void PauseForTutorial(bool isPaused);
  virtual void Replay();
  virtual void Home();

  GameMode type = {};
  int totalBattleTime = 90;
  Sound bgm;
  float delayPopupResult = 1;
  int mapIndex = 0;
  FIELDS(type, totalBattleTime, bgm, delayPopupResult, mapIndex)

  Ref<BaseMap> map;
  /// 0 and -1 while nobody is steered.
  int controllingHeroBattleId = 0;
  int controllingHeroIndex = -1;
  bool isEndMode = false;
  bool isPause = false;
  bool flagIntro = false;
  bool isTeamAWin = false;
  /// The seconds that the clock has counted, upwards.
  int battleTimer = 0;
  /// Team A's line-up, in the order of creation.
  HeroList starterHeroes;
  /// The VIP's extra damage against team B.
  float pveDamageBonus = 0;

 protected:
  void OnCreate() override;

  // The set-up, in the order of its steps.
  virtual void PlayMusic();
  virtual void LoadEnemyByMap();
  virtual Prefab GetMapPrefab();
  virtual void CreateMap();
  virtual void LoadTeam() {}
  virtual void CreateTeamA();
  virtual void CreateTeamB() {}
  /// All the steps from here on.
  void FinishSetUp();
  void LoadHighestLevelHeroes();
  virtual void InitModeDone();
  virtual void StartGame();

  /// Holds the battle still; `BaseMode::StartGame` lets it go.
  virtual void Intro();
  virtual void WarmUpHeroSkills();
  virtual Routine RoutineUpdateUnitBehavior();
  virtual void OnBeginBattle();
  virtual void UpdateUnitBehavior();
  virtual void UpdateUnit(BaseUnit& unit);
  virtual Routine RoutineTimer();
  virtual void UpdateBattleTime();

  virtual void OnUnitDie(int battleId);
  virtual void OnAllyDie(int battleId);
  virtual void OnEnemyDie(int /*battleId*/) {}
  virtual void ChangeMainHero(int oldMainHero);
  virtual void CheckAliveUnits();
  /// Grants what the battle has earned and opens its result screen after `delay` seconds.
  virtual void CalculateResult(bool /*isWin*/, float /*delay*/) {}
  /// The winners cheer for two seconds, during which input is blocked.
  virtual void ShowVictory(bool isWin, Callback<> callback);

  virtual void TrackingModeStart();
  virtual void TrackingModeEnd(ModeTrackingState state);
  virtual int GetTrackingStageId() const { return 0; }

  /// The campaign battlefield of that number, counted from 1.
  static Prefab GetCampaignMapPrefab(int mapNumber);
  /// Shows and sets up the HUD, and lets the units act again after an intro.
  void OpenHud();
  /// Starts the unit loop and the clock.
  void StartRoutines();
  /// Counts from 0, and ends one second after the HUD has shown that no time is left.
  Routine RunClock();
  /// Runs once a second while the clock is on.
  virtual void CountSecond();
  void LoseWithoutHeroes();
  void AddHeroIds(std::vector<AnalyticsParameter>& parameters) const;
  /// Walks a hero to a point as part of an intro and leaves it idle there.
  static void WalkTo(BaseHero& hero, Vec2 destination, float seconds);
  /// Takes a fallen unit off team B. Null if it was not on it.
  BaseUnit* RemoveEnemy(int battleId);
  /// Fades to another scene at normal speed.
  void Leave(ModeTrackingState state, std::string_view sceneName);

  bool flagBattleTimer = false;
  int remainingEnemies = 0;
  /// Of the map that the player has reached, whichever stage is fought. An enemy listed twice is twice as likely.
  std::vector<EnemyID> poolEnemyByCurMap;
  std::vector<EnemyID> poolBossByCurMap;
  std::string trackingBattleId;
  /// The name of the hero in each slot, for analytics.
  std::array<std::string, 5> heroIds;

 private:
  UnitList AllUnits() const;
  void SpendStamina() const;
  void FinishBattle();

  std::array<UnitList, 2> teamUnits;
  /// One hero of each kind, so that two copies grant their team's passive once.
  HeroList highestLevelHeroes_A;
  HeroList highestLevelHeroes_B;
  double lastTimeUpdateUnitRegen = 0;
};

}  // namespace qm
