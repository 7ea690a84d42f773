#pragma once

#include "lobby/LobbyManager.h"

namespace qm {

class BannerCampaignGift;
class BaseButtonEvent;
class BoxGuideQuest;
class Button;
class ChestAfk;
class ScrollView;
class Text;
class TextInput;

/// The lobby's main view, over the backdrop battle: where the player stands, and the way into the next fight.
class ViewLobbyCampaign final : public LobbyView {
 public:
  /// Opens the preparation for the stage that `DynamicValue` names.
  static void BeginBattle();

  void OnCreate() override;
  void OnShow() override;
  bool IsBackable() const override { return false; }

  Ref<Node> handNextMap;
  Ref<ChestAfk> chestAfk;
  Ref<BoxGuideQuest> boxGuideQuest;
  Ref<BannerCampaignGift> bannerCampaignGift;

 private:
  void LoadProgress();
  void CheckEvents();
  void ShowHandBattle();
  void ClickBtBattle();
  /// In a developer build: makes the typed stage the current one.
  bool JumpToTypedStage();
  void ClickBtNewVersion();

  Ref<Text> txStageBattle;
  Ref<Button> btBattle;
  Ref<Button> btNextMap;
  Ref<Button> btRanking;
  Ref<Button> btNewVersion;
  Ref<Node> handBattle;
  Ref<TextInput> inputFieldCampaignStage;
  Ref<ScrollView> scrollRectEvent;
  std::vector<Ref<BaseButtonEvent>> eventButtons;
  FIELDS(handNextMap, chestAfk, boxGuideQuest, bannerCampaignGift, txStageBattle, btBattle, btNextMap, btRanking,
         btNewVersion, handBattle, inputFieldCampaignStage, scrollRectEvent, eventButtons)
};

}  // namespace qm
