#pragma once

#include <vector>

#include "data/heroes/UserHero.h"
#include "data/stats/BattleHeroData.h"
#include "data/stats/Stats.h"
#include "foundation/RunState.h"
#include "foundation/enums/GearSlotType.h"
#include "foundation/enums/HeroIDType.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class ButtonGearLobby;
class HeroShowcase;
class LevelUpPanel;
class ParticleEffect;
class SkillPicker;
class Text;
class ToggleGroup;
class UserHero;
struct BattleGearData;

NAMED_ENUM(InfoType, Acquired, Gallery, OtherPlayer);
NAMED_ENUM(InfoTab, Skills, Gears);

/// A hero's page: stats, skills and gear, and for an owned hero the ways to raise it.
class LHeroInfo final : public BaseUI {
 public:
  /// The hero of the first cell that the heroes' list shows, which the page is dressed with ahead of a tap on a cell.
  static inline PerRun<std::int64_t> firstListedHero;
  /// Sets on a hidden copy of the page what opening it on that hero sets, as far as it shows pictures.
  static void DressAhead(Node& copy);

  /// Each of these closes the page if there is no such hero.
  void OpenUserHero(int64_t inventoryId);
  void OpenGalleryHero(HeroID id);
  void OpenOtherHero(const BattleHeroData& hero);

  void Back() override;
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void Open(InfoType type, BattleHeroData hero);
  void SetupLayout();
  void LoadDynamicInfo();
  void LoadStats();
  void LoadGears();
  void LoadSideButtons();
  void OnInfoChanged();
  void OnLevelUp();
  void OnSwitchTab(int index);
  void OnNextHandNavigation();
  void ChangeHero(bool isNext);
  void ClickBtEquipAll();
  void ClickBtUnequip();
  void ClickGearElement(GearSlotType slot);
  void ClickBtResetLevel();
  void ClickBtRetire();
  void ClickBtEvolve();
  void LeaveForTown(std::string_view key);
  const BattleGearData* GearIn(GearSlotType slot) const;

  InfoType infoType = InfoType::Acquired;
  std::shared_ptr<UserHero> userHeroData;
  BattleHeroData battleData;
  Stats curStats;
  /// The browsing order stays as it was when the page opened, however levels change.
  UserHeroList sortedAcquiredHeroes;

  Ref<HeroShowcase> showcase;
  Ref<SkillPicker> skills;
  Ref<LevelUpPanel> levelUp;
  Ref<ToggleGroup> tabs;
  std::vector<Ref<Node>> tabViews;
  std::vector<Ref<ButtonGearLobby>> gearElements;
  Ref<Text> txPower, txLevel, txHp, txAttack, txDef, txCrit;
  Ref<Button> btPrev, btNext, btInfoStats, btResetLevel, btRetire, btEvolve, btAutoEquip, btUnequip, btTrial;
  Ref<Node> uiAcquiredHero, notifyEquip;
  Ref<ParticleEffect> fxLevelUp;
  FIELDS(showcase, skills, levelUp, tabs, tabViews, gearElements, txPower, txLevel, txHp, txAttack, txDef, txCrit,
         btPrev, btNext, btInfoStats, btResetLevel, btRetire, btEvolve, btAutoEquip, btUnequip, btTrial, uiAcquiredHero,
         notifyEquip, fxLevelUp)
};

}  // namespace qm
