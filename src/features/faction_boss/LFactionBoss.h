#pragma once

#include <functional>
#include <vector>

#include "engine/render/Picture.h"
#include "foundation/RunState.h"
#include "foundation/enums/UnitTraits.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class CellReward;
class Image;
class Text;
struct FactionBossData;
class ModeFactionBossData;

/// One boss's card: lit on its open days.
class CardSellectFactionBoss final : public Component {
 public:
  void Load(int cardIndex, const FactionBossData& bossData, std::function<void(int)> onClick);
  void HighlightCards(bool isOn);
  void OnClick();

  Ref<Button> button;
  Ref<Node> objHighlight;
  Ref<Image> icFaction, imgBoss;
  FIELDS(button, objHighlight, icFaction, imgBoss)

 private:
  int index = 0;
  std::function<void(int)> clickAction;
};

/// One difficulty, which the campaign opens at its stage.
class LevelSelectFactionBoss final : public Component {
 public:
  void Initialize(int levelIndex, std::function<void(int)> onClick);
  void HighlightLevels(bool isOn);
  void OnClick();

  Ref<Node> objHighlight;
  Ref<Button> buttonLevel;
  Ref<Text> txLevel;
  Picture levelEnable, levelDisable;
  FIELDS(objHighlight, buttonLevel, txLevel, levelEnable, levelDisable)

 private:
  int index = 0;
  std::function<void(int)> clickAction;
};

/// The faction-boss challenge: a boss, a difficulty, what a win pays, and the day's entries that all five share.
class LFactionBoss final : public BaseUI {
 public:
  void OnCreate() override;
  void OnShow() override;

  void PresetInfo();
  void ReloadInfo();
  /// What the screen shows of that boss at that difficulty: its scene, its entries, its rewards and its figures.
  void LoadInfo(int boss, int difficulty);
  /// The boss's figure, alone of the five, before the scene and ground of its faction.
  void ShowScene(int boss);
  static void DressAhead(Node& copy);
  void OnClickDifficulty(int index);
  void OnClickBoss(int index);
  void ClickBtBattle();

  Ref<Image> bgFaction, grounded, bgBtBattle;
  Ref<Text> txFight, txRemaining, txName, txTimeLeft;
  Ref<Button> buttonBattle, buttonBattleFalse;
  Picture spBattleActive, spBattleDeactive;
  Color colorTxFightFalse, colorTxRemaining, colorTxEntries;
  Ref<Text> txHp, txAttack, txDef;
  std::vector<Ref<Node>> modelBosses;
  std::vector<Ref<CardSellectFactionBoss>> cards;
  std::vector<Ref<LevelSelectFactionBoss>> levels;
  std::vector<Ref<CellReward>> rewardCells;
  FIELDS(bgFaction, grounded, bgBtBattle, txFight, txRemaining, txName, txTimeLeft, buttonBattle, buttonBattleFalse,
         spBattleActive, spBattleDeactive, colorTxFightFalse, colorTxRemaining, colorTxEntries, txHp, txAttack, txDef,
         modelBosses, cards, levels, rewardCells)

  /// The boss on show. It stays between openings unless the day's boss replaces it.
  static inline PerRun<int> indexBoss{0};

 private:
  const FactionBossData& SelectedBoss() const;
  const FactionBossData& BossAt(int boss) const;
  static FactionType FactionOfBoss(int boss) { return static_cast<FactionType>(boss + 1); }
  void LoadCardsAndLevels(const std::function<void(int)>& onBoss, const std::function<void(int)>& onDifficulty);
  void LoadBattleButton(const FactionBossData& boss);
  void LoadName(const FactionBossData& boss);
  void LoadTimeLeft(const FactionBossData& boss);
  void LoadEntries();
  void LoadRewards(int difficulty, int boss);
  void LoadStats(const FactionBossData& boss, int difficulty);
  void HighlightDifficulty(int difficulty);
  void HighlightBoss(int boss);

  const ModeFactionBossData* modeData = nullptr;
  std::vector<FactionType> todayFactionBoss;
  int limit = 0;
  int remainingPlay = 0;
};

}  // namespace qm
