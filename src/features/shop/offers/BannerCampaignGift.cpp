/*
 * Shows how near the player is to a hero promised for the end of the third map, and hands that
 * hero out. The banner and the popup keep no progress of their own: both work it out from the
 * saved campaign data through the helpers at the top, so they agree on when the gift is earned. A
 * tap on the banner opens the popup. A claim there marks the gift in the save, gives the reward
 * and posts ClaimCampaignGift, on which the banner hides itself.
 */
#include "features/shop/offers/BannerCampaignGift.h"

#include <algorithm>

#include "common/cells/CellReward.h"
#include "common/tutorial_guide/HandNavigation.h"
#include "data/GameData.h"
#include "data/campaign/CampaignUtils.h"
#include "data/campaign/StaticCampaignData.h"
#include "data/campaign/UserCampaignData.h"
#include "data/items/ItemUtils.h"
#include "data/units/FactionData.h"
#include "data/units/HeroData.h"
#include "data/units/StaticUnitData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/DebugCustom.h"
#include "foundation/EventDispatcher.h"
#include "foundation/enums/HeroID.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

/// The map whose last stage earns the gift.
constexpr int MAP_GIFT = 3;
/// The banner shows from the second stage of map 2 on.
constexpr int kFirstStageWithBanner = 202;

UserCampaignData& Campaign() { return SavePart<UserCampaignData>(); }

// An index without map data counts as zero stages, so the sums over several maps simply pass over
// it.
int StagesOfMap(int mapIndex) {
  const CampaignMapData* map = StaticTable<StaticCampaignData>().GetMapData(mapIndex);
  return map ? map->numberStages : 0;
}

// A stage id is the map's number, counted from 1, times 100 plus the stage's number, while map
// data is indexed from 0; hence the - 1. If the third map has 20 stages, the result is 320.
int GiftStage() { return 100 * MAP_GIFT + StagesOfMap(MAP_GIFT - 1); }

bool IsLastStageOfMap(int stageId) {
  return CampaignUtils::GetStageIndex(stageId) + 1 == StagesOfMap(CampaignUtils::GetMapIndex(stageId));
}

/// The current stage is past the gift's, or is the gift's and has been won.
bool IsGiftEarned() {
  const int stageId = Campaign().stageId;
  return stageId > GiftStage() || (stageId == GiftStage() && Campaign().isPassedStage);
}

// Counts the stages before the current one: its index on its own map plus all stages of the
// earlier maps. The current stage adds one only if it ends its map and has been won. With ten
// stages to a map, the fifth stage of the second map gives 4 + 10 = 14.
int PassedStages() {
  const int stageId = Campaign().stageId;
  int passed = CampaignUtils::GetStageIndex(stageId);
  for (int map = 0; map < CampaignUtils::GetMapIndex(stageId); ++map) passed += StagesOfMap(map);
  return passed + (IsLastStageOfMap(stageId) && Campaign().isPassedStage ? 1 : 0);
}

}  // namespace

REGISTER(BannerCampaignGift)

void BannerCampaignGift::OnCreate() {
  button->OnClick(this, [] {
    AudioManager::PlaySfxClick();
    UIManager::LoadUI(UIKey::PACKAGE_CAMPAIGN_GIFT);
  });
}

void BannerCampaignGift::OnShow() {
  ListenWhileShown(EventID::ClaimCampaignGift, this, [this] { Hide(); });
  ListenWhileShown(EventID::ChangeLanguage, this, &BannerCampaignGift::CheckActive);
}

void BannerCampaignGift::CheckActive() {
  if (Campaign().stageId < kFirstStageWithBanner || Campaign().isClaimedGift) return Hide();
  objNotify->SetActive(IsGiftEarned());
  int total = 0;
  for (int map = 0; map < MAP_GIFT; ++map) total += StagesOfMap(map);
  const int passed = PassedStages();
  // A player beyond the third map has passed more stages than total, so the ratio is capped at 1.
  // For 14 of 30 stages it is about 0.47. Without map data total is 0 and the division is skipped.
  const float ratio = total > 0 ? std::clamp(static_cast<float>(passed) / static_cast<float>(total), 0.f, 1.f) : 0;
  txProgression->SetText(Localize("Progression") + Format(": {0:p0}", ratio));
  imgBar->fillAmount = ratio;
  DebugCustom::Log("totalStages={0}, passed={1}, percent={2}", total, passed, ratio);
  Show();
}

/// "ui_campaign_gift": the hero that clearing the third map's last stage brings, and the way to it.
class LCampaignGift final : public BaseUI {
 public:
  void OnCreate() override {
    btClaim->OnClick(this, &LCampaignGift::ClickBtClaim);
    btGo->OnClick(this, &LCampaignGift::ClickBtGo);
  }

  void OnShow() override {
    const HeroData* hero = StaticTable<StaticUnitData>().GetHeroData(heroData);
    if (!hero) return Hide();
    icFaction->SetPicture(hero->factionData()->icon);
    txHeroName->SetText(hero->heroName);
    txHeroTitle->SetText(hero->GetTitle());
    const int stageGift = GiftStage();
    DebugCustom::Log("stageGift={0}", stageGift);
    txDescription->SetText(Localize("Clear Campaign stage {0} to claim {1}.",
                                    Format("<color=#ECD489>{0}</color>", CampaignUtils::GetStageNameId(stageGift)),
                                    Format("<color=#ECD489>{0} - {1}</color>", hero->heroName, hero->GetTitle())));
    // Kept in a field because ClickBtClaim gives out this same reward, so OnShow must have built
    // it before a claim.
    reward = RewardData::Hero(hero->id, Rarity::Elite);
    cellReward->Load(reward, false);
    Reload();
  }

 private:
  void Reload() {
    const bool isClaimed = Campaign().isClaimedGift;
    objClaimed->SetActive(isClaimed);
    btClaim->SetActive(!isClaimed && IsGiftEarned());
    btGo->SetActive(!isClaimed && !IsGiftEarned());
  }

  void ClickBtClaim() {
    // The save is asked again at the tap: if the gift is not due, the buttons are redrawn and
    // nothing is paid.
    if (Campaign().isClaimedGift || !IsGiftEarned()) return Reload();
    Campaign().ClaimGift();
    Reload();
    ItemUtils::Receive(reward, true, true, "campaign_gift");
    Close();
    PostEvent(EventID::ClaimCampaignGift);
  }

  void ClickBtGo() {
    AudioManager::PlaySfxClick();
    Close();
    HandNavigation::Begin({HandNavigationType::BattleCampaign, HandNavigationType::BattlePrepareBattle});
  }

  HeroID heroData = HeroID::None;
  RewardData reward;
  Ref<CellReward> cellReward;
  Ref<Image> icFaction;
  Ref<Text> txDescription, txHeroName, txHeroTitle;
  Ref<Button> btClaim, btGo;
  Ref<Node> objClaimed;
  FIELDS(heroData, cellReward, icFaction, txDescription, txHeroName, txHeroTitle, btClaim, btGo, objClaimed)
};

REGISTER(LCampaignGift)

}  // namespace qm
