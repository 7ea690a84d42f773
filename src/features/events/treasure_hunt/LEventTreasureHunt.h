#pragma once

#include <vector>

#include "engine/audio/Sound.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class CellReward;
class ElementTreasureHunt;
class EventTreasureHuntData;
class PopupEventShopItem;
class PopupTreasureHuntRewardList;
class Text;
class UserEventTreasureHunt;

/// The treasure hunt: a board of covered cells, each opened with treasure picks, and one ultimate reward among them.
class LEventTreasureHunt final : public BaseUI {
 public:
  static constexpr std::string_view NOTE_PLAY =
      "Consume <color=yellow>{0} {1}</color> and select a square to seek out the <color=yellow>Ultimate "
      "Rewards</color>.";
  static constexpr std::string_view NOTE_RESET =
      "You can reset the Ultimate Rewards by paying with <color=yellow>{0} {1}</color>.";

  void OnCreate() override;
  void OnShow() override;
  void Back() override;
  bool CheckNotify() override;
  /// Sets on the hidden copy the notes, the time left and the picks held that the screen shows as it opens.
  static void DressAhead(Node& copy);

 private:
  void ShowNotes();
  void ShowTimeLeft();
  static UserEventTreasureHunt& Record();
  void LoadResources();
  void LoadProgression();
  void ShowUltimateReward(int ultimateIndex);
  Routine RunTimer();
  void ClickBtBegin();
  void ClickBtReset();
  void ResetBoard();
  Routine Shuffle();
  void SetUpBoard();
  void OpenCell(int cell);
  void ShowRewardList();

  const EventTreasureHuntData* eventData = nullptr;
  int itemResetBoard = 0;

  Ref<PopupTreasureHuntRewardList> popupRewardList;
  Ref<PopupEventShopItem> popupShopItem;
  Sound sfxOpenNormal, sfxOpenUltimate;
  Color colorEnough, colorNotEnough;
  Ref<Button> btUltimateReward, btRewardList, btBuyItems, btBegin, btReset;
  Ref<Text> txTimeEnds, txNotePlay, txNoteReset, txItemHave, txItemReset;
  Ref<CellReward> cellUltimateReward;
  Ref<Node> objNotifyAd;
  std::vector<Ref<ElementTreasureHunt>> elements;
  FIELDS(popupRewardList, popupShopItem, sfxOpenNormal, sfxOpenUltimate, colorEnough, colorNotEnough, btUltimateReward,
         btRewardList, btBuyItems, btBegin, btReset, txTimeEnds, txNotePlay, txNoteReset, txItemHave, txItemReset,
         cellUltimateReward, objNotifyAd, elements)
};

}  // namespace qm
