/*
 * Lets the player pick the cycle's difficulty from a list of banners. Each level from the conquest
 * asset fills one banner, which shows power, clearances and rewards when unlocked and its unlock
 * conditions when locked. A click on an unlocked banner asks for confirmation, then saves the
 * level and fades over to the conquest screen. The same banner loading serves the real opening and
 * the copy dressed ahead of it, so both look alike.
 */
#include "features/conquest/LConquestSelectLevel.h"

#include "common/cells/CellReward.h"
#include "data/GameData.h"
#include "data/GameUtils.h"
#include "data/campaign/CampaignUtils.h"
#include "data/heroes/HeroRoster.h"
#include "data/maze_conquest/conquest/ModeConquestData.h"
#include "data/maze_conquest/conquest/UserModeConquestData.h"
#include "engine/core/Lists.h"
#include "engine/ui/ArtAhead.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Extensions.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

constexpr float kFadeUp = 7;
constexpr float kFadeDown = 1;

// The value matters less than its initializer, which registers DressAhead for this screen's path
// before the screen is first opened.
const bool kIsLevelChoiceDressedAhead =
    ArtAhead::DressWith("UI/" + std::string(UIKey::CONQUEST_SELECT_LEVEL), &LConquestSelectLevel::DressAhead);

std::string Highlighted(const std::string& value) { return Format("<color=yellow>{0}</color>", value); }

std::string ConfirmationText(const ConquestLevelData& level) {
  const int teamPower = HeroRoster::GetHighestDualTeamPower();
  // Only the colour of the team's power depends on this; a weaker team may still confirm. An equal
  // power counts as enough: for a level of 5000, a team at 5000 reads green and one at 4999 red.
  const bool isStrongEnough = level.power <= static_cast<float>(teamPower);
  return Localize("Once selected, the difficulty level cannot be changed before the mode will be refreshed.") + "\n\n" +
         Localize("Recommeded team power") + ": " +
         Format("<color=green>{0}</color>", Extensions::ToStringN(level.power)) + "\n" + Localize("Your team power") +
         ": " +
         Format(isStrongEnough ? "<color=green>{0}</color>" : "<color=red>{0}</color>",
                Extensions::ToStringN(teamPower));
}

}  // namespace

REGISTER(ConquestLevelUnlockCondition)
REGISTER(BannerConquestLevel)
REGISTER(LConquestSelectLevel)

void ConquestLevelUnlockCondition::Load(int indexCondition, const ConquestLevelData& data) {
  // Row 0 is the campaign condition and is always shown. A later row stands for the clearances and
  // hides when the level asks for none, so the order of the rows in the banner matters.
  const bool isCampaign = indexCondition == 0;
  GetNode().SetActive(isCampaign || data.clearanceUnlock > 0);
  const bool isMet = isCampaign ? data.IsCampaignReached() : data.HasClearances();
  txDesc->SetText(
      isCampaign ? Localize(FORMAT_DESC_CAMPAIGN, Highlighted(CampaignUtils::GetStageNameId(data.campaignStageUnlock)))
                 : Localize(FORMAT_DESC_CLEARANCES, Highlighted(std::to_string(data.clearanceUnlock))));
  imgBg->SetPicture(isMet ? spComplete : spLock);
}

void BannerConquestLevel::OnCreate() { btChallenge->OnClick(this, &BannerConquestLevel::ClickBtChallenge); }

void BannerConquestLevel::Load(LConquestSelectLevel& controller, const ConquestLevelData& levelData) {
  uiController = &controller;
  // Kept as a pointer for the click and the confirmation that follow, so the level must outlive
  // the banner's use of it. LoadUnlocked reads it as well and may run only after this.
  data = &levelData;
  GetNode().Show();
  const bool isUnlocked = levelData.IsUnlocked();
  imgHero->SetPicture(levelData.imgHeroArt);
  imgBanner->SetPicture(isUnlocked ? levelData.imgBanner : levelData.imgBannerGray);
  txLevel->SetText(Localize("Level") + Format(" {0}", levelData.level));
  txLevel->color = isUnlocked ? colorLevelOn : colorLevelOff;
  objUnlocked->SetActive(isUnlocked);
  objLocked->SetActive(!isUnlocked);
  // The condition rows are filled for a locked level only; an open one fills its power, clearances
  // and rewards instead.
  if (isUnlocked) return LoadUnlocked();
  for (int index = 0; index < Count(conditions); ++index) conditions[index]->Load(index, levelData);
}

void BannerConquestLevel::LoadUnlocked() {
  txPower->SetText(Extensions::ToStringN(data->power));
  const int clearances = SavePart<UserModeConquestData>().GetNumberClearances(data->level);
  txClearances->SetText(Localize("Number of full-star clearances") + Format(": {0}", clearances));
  CellReward::LoadAll(rewardCells, data->GetBannerDisplayRewards());
}

void BannerConquestLevel::ClickBtChallenge() {
  AudioManager::PlaySfxClick();
  // The button stands inside the unlocked part only; this keeps a stale banner from choosing a locked level.
  if (!data || !data->IsUnlocked()) return;
  UIManager::ShowNotice({.content = ConfirmationText(*data),
                         .isLocalizeContent = false,
                         .popupType = PopupNoticeType::YesNo,
                         .yesCallback = {this, [this] { Confirm(); }}});
}

void BannerConquestLevel::Confirm() {
  // Saved before the conquest screen loads, because that screen closes itself when it finds no
  // level chosen.
  SavePart<UserModeConquestData>().SelectLevel(data->level);
  UIManager::Fade(FadeColor::Black, kFadeUp, kFadeDown, {this, [this] {
                                                           if (uiController) uiController->Close();
                                                           UIManager::LoadUI(UIKey::CONQUEST);
                                                         }});
}

void LConquestSelectLevel::OnCreate() { btBack->OnClick(this, &LConquestSelectLevel::Back); }

void LConquestSelectLevel::OnShow() { LoadBanners(); }

void LConquestSelectLevel::DressAhead(Node& copy) {
  // A copy without the screen component is left as it is.
  if (LConquestSelectLevel* screen = copy.Get<LConquestSelectLevel>()) screen->LoadBanners();
}

void LConquestSelectLevel::LoadBanners() {
  const auto& levels = ModeConquestData::Get().difficultyLevels;
  // All are hidden first and Load shows each one it fills, so spare banners stay hidden: with
  // three levels and five banners, the last two do. Levels beyond the last banner are not shown.
  for (BannerConquestLevel* banner : banners) banner->GetNode().Hide();
  for (int index = 0; index < Count(levels) && index < Count(banners); ++index)
    banners[index]->Load(*this, levels[index]);
}

}  // namespace qm
