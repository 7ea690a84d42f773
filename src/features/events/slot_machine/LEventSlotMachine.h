/*
 * Declares the slot machine screen, which owns the state of a spin and is shared with its reels.
 * The reels read speed and sprIcons and report each stop to OnColumnSpinDone, while the result and
 * the star count stay private to the screen.
 */
#pragma once

#include <array>
#include <vector>

#include "data/events/slot_machine/EventSlotMachineData.h"
#include "engine/audio/Sound.h"
#include "engine/render/Picture.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Animator;
class Button;
class PopupEventShopItem;
class PopupSlotMachineSpinRewards;
class PopupSlotMachineStarRewards;
class SlotMachineColumn;
class Text;
class Toggle;
class UserEventSlotMachine;

/// The slot machine: a ticket turns three reels, whose line earns stars, and stars buy the star rewards.
class LEventSlotMachine final : public BaseUI {
 public:
  static constexpr std::string_view KEY_FAST_SPIN = "is_fast_spin_slot_machine";
  // Sizes the result array, which is indexed by reel, so colums must not hold more reels than
  // this.
  static constexpr int kColumnCount = 3;

  void OnCreate() override;
  void OnShow() override;
  void Back() override;

  void ReloadResources();
  void ReloadStars();
  // Called once by each reel as its clip ends; calls outside a spin are ignored.
  void OnColumnSpinDone();
  Picture GetRandomIcon() const;

  float speed = 1;  ///< Of the reels' clips.
  // The position in this list is the icon's id, used by the reels and by the index fields below.
  std::vector<Picture> sprIcons;

 private:
  static UserEventSlotMachine& Record();
  static bool IsAnyStarRewardReady();
  SlotMachineIcons Icons() const;
  void InitMachine();
  void OnItemChanged();
  void ActiveRewardStars(bool isOn);
  void OnToggleFastSpin(bool isOn);
  void ClickBtSpin();
  void CalculateResult();
  Routine RunColumn(int column);
  void PlayWinSound();

  const EventSlotMachineData* eventData = nullptr;
  bool isSpinning = false;
  bool isFastSpin = false;
  // Reels stopped in the current spin, reset to zero at each start.
  int countColumnDone = 0;
  // For each reel, the icon ids it comes to rest on, top to bottom.
  std::array<std::vector<int>, kColumnCount> result;
  int lastStarIncrease = 0;
  SlotMachineResult lastResult = SlotMachineResult::MISS;

  Ref<PopupEventShopItem> popupShopItem;
  Ref<PopupSlotMachineSpinRewards> popupRewardSpin;
  Ref<PopupSlotMachineStarRewards> popupRewardStars;
  Ref<Text> txStars, txLastSars, txTicketHave;
  Ref<Node> objLastStars, objNotifyAd, notifyStarReward, objHandTutorial;
  Ref<Button> btBuyTicket, btHelp, btStarRewards, btSpin;
  Ref<Animator> animationButtonSpin;
  Ref<Toggle> toggleFastSpin;
  Sound sfxSpin, sfxStop, sfxNormalWin, sfxBigWin;
  std::vector<Ref<SlotMachineColumn>> colums;
  // These four are positions in sprIcons, so reordering the pictures means changing them too.
  int indexBloodStone_1000 = 0;
  int indexAmulet_150 = 0;
  int indexSunClock_70 = 0;
  int indexScroll_40 = 0;
  FIELDS(popupShopItem, popupRewardSpin, popupRewardStars, txStars, txLastSars, txTicketHave, objLastStars, objNotifyAd,
         notifyStarReward, objHandTutorial, btBuyTicket, btHelp, btStarRewards, btSpin, animationButtonSpin,
         toggleFastSpin, sfxSpin, sfxStop, sfxNormalWin, sfxBigWin, colums, sprIcons, indexBloodStone_1000,
         indexAmulet_150, indexSunClock_70, indexScroll_40)
};

}  // namespace qm
