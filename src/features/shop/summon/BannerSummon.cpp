/*
 * Runs the tavern's normal, faction and ad summons. A tap first checks that the roster has room,
 * then takes the price or plays the ad, and LSummon grants and shows the heroes. The summons are
 * counted last. Because room is checked first, a full roster costs the player neither payment nor
 * an ad.
 */
#include "features/shop/summon/BannerSummon.h"

#include <algorithm>

#include "common/tutorial_guide/HandNavigation.h"
#include "common/tutorial_guide/TutorialController.h"
#include "data/GameData.h"
#include "data/heroes/HeroRoster.h"
#include "data/items/ItemUtils.h"
#include "data/profile/UserAdData.h"
#include "data/shop/SummonUtils.h"
#include "data/units/FactionData.h"
#include "data/units/HeroData.h"
#include "data/units/StaticUnitData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/shop/ads/MediationAds.h"
#include "features/shop/summon/LSummon.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/enums/HeroID.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"
#include "heroes/management/dismissal/LHeroDismissal.h"

namespace qm {
namespace {

using namespace SummonUtils;

constexpr std::string_view FORMAT_GUIDE = "Summons a hero of {0} faction";

bool Holds(ItemType type, std::int64_t quantity) { return ItemUtils::GetQuantityHave(type) >= quantity; }

void OpenDismissal() {
  LHeroDismissal::curTab = DismissalTab::Retire;
  UIManager::LoadUI(UIKey::HERO_DISMISSAL);
}

}  // namespace

REGISTER(BannerSummonNormal)
REGISTER(BannerSummonFaction)
REGISTER(BannerSummonAd)

bool BaseBannerSummon::IsEnoughHeroSlots(int summons) {
  // With 95 heroes in 100 slots, one summon passes, as 96 fits, but ten are refused, as 105 does
  // not. Filling the last slot exactly is allowed.
  if (Count(HeroRoster::GetOwnHeroes()) + summons <= HeroRoster::GetSlotCapacity()) return true;
  // This method is static and OpenDismissal is a free function, so no component can own the
  // callback; Owner::Forever stands in for one.
  UIManager::ShowNotice({.content = "Your hero slots are full!",
                         .popupType = PopupNoticeType::YesNo,
                         .labelYes = "Retire Heroes",
                         .yesCallback = {Owner::Forever(), OpenDismissal}});
  return false;
}

void BaseBannerSummon::Present(const std::vector<RewardData>& heroes, FactionType faction) {
  // The faction chooses the back of the cards. With the default None they keep the back they have.
  UIManager::LoadUI<LSummon>(UIKey::SUMMON)->Open(faction, heroes);
}

void BannerSummonNormal::OnCreate() {
  txGemX1->SetText(std::to_string(COST_GEM_SUMMON_REGULAR_X1));
  txGemX10->SetText(std::to_string(COST_GEM_SUMMON_REGULAR_X10));
  btSummonX1->OnClick(this, [this] { ClickBtSummon(1); });
  btSummonX10->OnClick(this, [this] { ClickBtSummon(kTenfold); });
  HandNavigation::Offer(HandNavigationType::TavernSummonX1, btSummonX1);
}

void BannerSummonNormal::ClickBtSummon(int times) {
  // Read before TutorialController::Next moves the lesson on, because the choice of heroes further
  // down still depends on it.
  const bool isTutorialSummon = TutorialController::IsRunning(TutorialType::Summon);
  // The lesson's summon gives one hero whatever was paid, so it takes no price for ten.
  if (isTutorialSummon && times > 1) return;
  TutorialController::Next();
  HandNavigation::Next();
  if (!IsEnoughHeroSlots(times)) return;
  if (!PayNormalSummon(times)) return UIManager::ShowToastMessageError(MessageErrorType::NOT_ENOUGH_GEMS);
  // The lesson pays for its one summon like any other, but gets a fixed Elite hero instead of a
  // roll.
  Present(isTutorialSummon ? std::vector{RewardData::Hero(HeroID::Kayn, Rarity::Elite)} : SummonNormal(times));
  // The payment may have used up scrolls, so the price shown on each button is chosen again.
  CheckScrolls();
  CountSummons(times, SummonType::Normal);
}

// Each button shows either its scroll price or its gem price, the second being the opposite of the
// first. With 4 scrolls, the single summon shows scrolls and the tenfold one shows gems.
void BannerSummonNormal::CheckScrolls() {
  groupScrollX1->SetActive(Holds(ItemType::SCROLL_SUMMON_NORMAL, 1));
  groupGemX1->SetActive(!groupScrollX1->IsActiveSelf());
  groupScrollX10->SetActive(Holds(ItemType::SCROLL_SUMMON_NORMAL, kTenfold));
  groupGemX10->SetActive(!groupScrollX10->IsActiveSelf());
}

void BannerSummonFaction::OnCreate() {
  btSummonX1->OnClick(this, [this] { ClickBtSummon(1); });
  btSummonX10->OnClick(this, [this] { ClickBtSummon(kTenfold); });
}

void BannerSummonFaction::OnShow() {
  // The tavern's tab turns to the new day's faction at midnight, so the banner that it opens does too.
  ListenWhileShown(EventID::NewDay, this, &BannerSummonFaction::SetBanner);
  SetBanner();
}

void BannerSummonFaction::SetBanner() {
  // Kept in a field so that ClickBtSummon draws from the faction the banner shows, without asking
  // for the day again.
  todayFaction = GetTodayFaction();
  const FactionData& faction = *StaticTable<StaticUnitData>().factions.GetData(todayFaction);
  imgBanner->SetPicture(faction.summonBanner);
  imgEmblem->SetPicture(faction.icon);
  txGuide->SetText(Localize(FORMAT_GUIDE, faction.GetFactionName()));
  const StaticHeroData& heroes = StaticTable<StaticUnitData>().heroes;
  std::vector<const HeroData*> best = heroes.GetPoolHeroes(Tier::SSR, todayFaction);
  Append(best, heroes.GetPoolHeroes(Tier::SR, todayFaction));
  // The number of pictures decides how many heroes pose. With 4 pictures and 3 heroes the last
  // picture is emptied, so that no figure from the former faction stays; heroes beyond the last
  // picture are left out.
  for (int index = 0; index < Count(imgHeroes); ++index) {
    imgHeroes[index]->SetPicture(index < Count(best) ? Picture::Find(best[index]->figure()) : Picture());
  }
}

void BannerSummonFaction::ClickBtSummon(int times) const {
  if (!IsEnoughHeroSlots(times)) return;
  if (!PayFactionSummon(times)) {
    return UIManager::ShowToastMessageError(MessageErrorType::INSUFFICIENT_RESOURCES);
  }
  Present(SummonFaction(todayFaction, times), todayFaction);
  CountSummons(times, SummonType::Faction);
}

int BannerSummonAd::Remaining() {
  // Stays at 0 if more ad summons are recorded than the limit, so the label cannot show a negative
  // number.
  return std::max(0, DAILY_LIMIT_SUMMON_BY_ADS - SavePart<UserAdData>().dailyAdSummon);
}

void BannerSummonAd::OnCreate() { btSummon->OnClick(this, &BannerSummonAd::ClickBtSummon); }

void BannerSummonAd::OnShow() {
  ListenWhileShown(EventID::NewDay, this, &BannerSummonAd::CheckRemaining);
  CheckRemaining();
}

void BannerSummonAd::CheckRemaining() {
  txRemaining->SetText(Format("{0}/{1}", Remaining(), DAILY_LIMIT_SUMMON_BY_ADS));
  Extensions::Active(*btSummon, Remaining() > 0, ColorButton::Orange);
  objNotify->SetActive(Remaining() > 0);
}

void BannerSummonAd::ClickBtSummon() {
  if (!IsEnoughHeroSlots(1)) return;
  // Grants and counts nothing yet: SummonSuccess does both once the ad has earned its reward.
  MediationAds::WatchForReward("rewarded_daily_summon", 0, {this, &BannerSummonAd::SummonSuccess});
}

void BannerSummonAd::SummonSuccess() {
  Present(GetAdSummonRewards(1));
  // Must come before CheckRemaining, which reads the recorded number for the label, the button and
  // the notification mark.
  SavePart<UserAdData>().WatchAdSummon();
  CheckRemaining();
  CountSummons(1, SummonType::WatchAds);
}

}  // namespace qm
