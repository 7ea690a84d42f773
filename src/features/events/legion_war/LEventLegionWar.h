/*
 * Declares the legion war screen and the view of one legion, used twice, for the angel and for the
 * devil. The screen holds the flow of an attack and reads the saved record; a side draws the
 * values it is handed and changes nothing in the save.
 */
#pragma once

#include <vector>

#include "engine/audio/Sound.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class CellReward;
class ElementLegionAccumulateReward;
class EventLegionWarData;
class Image;
class PopupEventShopItem;
class PopupGuide;
class PopupLegionRoundRewards;
class Text;
class UserEventLegionWar;

/// What the war screen shows of one legion.
class LegionWarSide final : public Component {
 public:
  void ShowLevel(int level);
  void ShowHealth(int maxHp, int hp);
  // Takes an index, not a reward: the side looks the reward up in the event's data itself.
  void ShowPick(int pick);
  void ShowDamage(int damage);
  void ShowGuide(bool isOn) { hand->SetActive(isOn); }
  void ShowLevelUp(bool isOn) { objLevelUp->SetActive(isOn); }

  // Public because the screen attaches the click handler, which needs to know which side was
  // pressed.
  Ref<Button> btSelectReward;

 private:
  Ref<Text> txLevel, txDamage;
  Ref<Node> hand, objLevelUp;
  Ref<CellReward> cellReward;
  // One bar per health point, filled from the front. The length of the list limits how much health
  // can be drawn.
  std::vector<Ref<Image>> hpBars;
  FIELDS(btSelectReward, txLevel, txDamage, hand, objLevelUp, cellReward, hpBars)
};

/// The legion war: each horn attacks both legions at once; a legion that falls pays what was picked for it and rises
/// stronger, and the attacks count towards milestone rewards.
class LEventLegionWar final : public BaseUI {
 public:
  void OnCreate() override;
  void OnShow() override;
  void Back() override;
  // Static because it is handed a node and finds the screen on it; it fills that copy without the
  // steps of OnShow.
  static void DressAhead(Node& copy);

  // Open to callers outside, unlike the other reloads; the pick popup is given this screen as its
  // controller.
  void ReloadPicks();

 private:
  static UserEventLegionWar& Record();
  void InitializeMilestones();
  void ReloadAll();
  void ReloadRoundAndLevels();
  void ReloadHorns();
  void ReloadHealth();
  void ReloadMilestones();
  LegionWarSide& SideOf(bool isAngel) { return isAngel ? *angel : *devil; }
  void ClickBtAttack();
  void Attack();
  void CheckLegionHealth();
  void OpenPicks(bool isAngel);

  const EventLegionWarData* eventData = nullptr;
  // Set for two seconds after each attack; meanwhile both the attack button and Back do nothing.
  bool isCalculatingDamage = false;

  Ref<PopupLegionRoundRewards> popupSelectReward;
  Ref<PopupEventShopItem> popupShopItem;
  Ref<PopupGuide> popupGuide;
  Ref<Button> btAttack, btGuide, btHorns;
  Ref<Node> objNotifyAd;
  Ref<Text> txCurHorns, txCurAttacks, txRound;
  Sound sfxAttack;
  std::vector<Ref<ElementLegionAccumulateReward>> milestoneRewards;
  Ref<LegionWarSide> angel, devil;
  FIELDS(popupSelectReward, popupShopItem, popupGuide, btAttack, btGuide, btHorns, objNotifyAd, txCurHorns,
         txCurAttacks, txRound, sfxAttack, milestoneRewards, angel, devil)
};

}  // namespace qm
