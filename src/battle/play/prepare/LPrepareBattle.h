#pragma once

#include <optional>
#include <vector>

#include "battle/play/prepare/LineUp.h"
#include "engine/render/Picture.h"
#include "foundation/RunState.h"
#include "foundation/enums/EnemyID.h"
#include "foundation/ui/BaseUI.h"
#include "foundation/ui/UITypes.h"

namespace qm {

class Button;
class ButtonFactionBonus;
class CellHero;
class FactionFilter;
class Image;
class ListView;
class PrepareBattleSlot;
class Text;
struct CellHeroData;

/// Where the player chooses a team before every battle. `DynamicValue` says which battle that is.
class LPrepareBattle final : public BaseUI {
 public:
  static inline PerRun<PrepareBattleMode> uiType{PrepareBattleMode::ADVENTURE};
  /// Whom the `BOSS` layout shows.
  static inline PerRun<EnemyID> idBoss;

  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;
  void OnFrame() override;

 private:
  void LoadUIByMode();
  void LoadCampaign();
  void LoadStamina();
  void LoadSaveTeam();
  void CreateTeamB();
  /// The filter keeps the chosen faction itself.
  void OnFilterFaction(FactionType faction);
  void ReloadCells();
  void FillCell(CellHero& cell, int index);
  /// Brings models, cells, power and bonus in line with the line-up.
  void ReloadTeam();
  void ReloadModels();
  void HighlightTeamA();
  void ReloadPower();
  void ReloadFactionBonus();
  void OnClickCellHero(const CellHeroData& cell);
  void OnClickModel(int64_t heroId);
  void OnBeginDragHero(int64_t heroId);
  void OnEndDragHero();
  void ClickBtBattle();
  void ClickBtFactionAdvantages();
  void BeginBattle();

  std::optional<LineUp> lineUp;
  UserHeroList candidates;
  std::vector<Ref<PrepareBattleSlot>> slots;
  std::optional<int64_t> draggedHero;
  /// The last slot that the drag has been over.
  int dropSlot = 0;

  /// For the modes that have no picture of their own, the template's stays.
  OrderedMap<GameMode, Picture> backgrounds;
  Ref<Image> imgBg;
  Ref<Button> btBattle, btFactionAdvantages;
  Ref<Text> txStamina, txPower, txCampaignStage, txPowerTeamB, txNamePlayerA, txNamePlayerB;
  Ref<Node> handBattle, objParentDrag, objSlotX3, objSlotX5, groupModeDual, groupSlots_B, bossPosition,
      icCampaignNormal;
  Ref<FactionFilter> factionFilter;
  Ref<ListView> scroller;
  Ref<ButtonFactionBonus> btFactionA, btFactionB;
  std::vector<Ref<PrepareBattleSlot>> slotNormalModes_3, slotNormalModes_5, slotDualModes_A, slotDualModes_B;
  FIELDS(backgrounds, imgBg, btBattle, btFactionAdvantages, txStamina, txPower, txCampaignStage, txPowerTeamB,
         txNamePlayerA, txNamePlayerB, handBattle, objParentDrag, objSlotX3, objSlotX5, groupModeDual, groupSlots_B,
         bossPosition, icCampaignNormal, factionFilter, scroller, btFactionA, btFactionB, slotNormalModes_3,
         slotNormalModes_5, slotDualModes_A, slotDualModes_B)
};

}  // namespace qm
