/*
 * Runs the side buttons of the lobby, from deciding whether one is offered to opening its screen.
 * The base class holds the shared path: CheckActive stores the answer of IsOffered in isActive,
 * CheckNotify sets the red dot from HasNews, and Click opens the screen, logs the tap and marks
 * the button as tapped. The kinds further down override just the questions whose answers differ
 * for them, and cache nothing themselves. A kind that returns a Deadline gets a countdown under
 * its caption, redrawn on Timer events. Tapped names are shared through DynamicValue, which
 * IsUnseen reads.
 */
#include "lobby/LobbyButton.h"

#include "common/tutorial_guide/HandNavigation.h"
#include "common/tutorial_guide/TutorialController.h"
#include "data/GameData.h"
#include "data/MasterInfo.h"
#include "data/achievements/UserAchievementData.h"
#include "data/campaign/CampaignUtils.h"
#include "data/heroes/HeroRoster.h"
#include "data/items/ItemData.h"
#include "data/items/ItemUtils.h"
#include "data/items/UserItemData.h"
#include "data/profile/UserAdData.h"
#include "data/profile/UserProfileData.h"
#include "data/quests/UserQuestData.h"
#include "data/shop/UserPurchaseData.h"
#include "data/shop/offers/PiggyBankLevelData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/DynamicValue.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/localize/Localize.h"
#include "foundation/time/TimeManager.h"
#include "foundation/ui/UIManager.h"
#include "lobby/LobbyManager.h"

namespace qm {

void LobbyButton::OnCreate() {
  Get<Button>()->OnClick(this, [this] { Click(); });
  RegisterListener(EventID::Timer, this, &LobbyButton::ShowTimeLeft);
  // Draws the label at once, so that it does not wait for the first Timer event.
  ShowTimeLeft();
}

void LobbyButton::CheckActive() {
  // isActive says whether the button is offered, not whether it is visible: a folded group may
  // hide an offered one. Nothing is shown here, as that is left to Active.
  isActive = IsOffered();
  if (!isActive) Hide();
}

void LobbyButton::CheckNotify() { objNotify->SetActive(HasNews()); }

std::string LobbyButton::FormatTimeLeft(TimeSpan left) const { return Extensions::GetFormattedTimerShort(left); }

void LobbyButton::ShowTimeLeft() {
  const std::optional<DateTime> end = Deadline();
  const TimeSpan left = end ? *end - TimeManager::GetTimeNow() : TimeSpan();
  // A missing deadline becomes a zero TimeSpan, so it ends here together with one that has passed,
  // and the label is the caption alone. Running out does not hide the button; the next CheckActive
  // decides that.
  if (left <= TimeSpan()) return buttonLabel->SetKey(caption);
  buttonLabel->SetText(Format("{0}\n<color=#9CEC54>{1}</color>", Localize(caption), FormatTimeLeft(left)));
}

void LobbyButton::Click() {
  // A failed time check ends the tap before anything is opened, logged or marked as tapped, so the
  // dot of an unseen offer stays.
  if (needsServerTime && !MasterInfo::CheckTime()) return;
  UIManager::LoadUI(opens, {.isPoolingWhenClose = isPoolingWhenClose});
  if (!logName.empty()) LobbyManager::LogButtonClick(logName, logId);
  // The mark is kept under the node's name, so buttons of the same name would share it. It has to
  // be set before CheckNotify, which then drops the dot at once if being unseen was its only
  // reason.
  DynamicValue::tappedLobbyButtons->insert(Name());
  CheckNotify();
}

bool LobbyButton::IsUnseen() const { return !DynamicValue::tappedLobbyButtons->contains(Name()); }

namespace {

const UserProfileData& Profile() { return SavePart<UserProfileData>(); }
const UserPurchaseData& Purchases() { return SavePart<UserPurchaseData>(); }

class LobbyButton_BundleCampaign final : public LobbyButton {
  bool IsOffered() const override { return Purchases().IsAnyCampaignBundleActivating(); }
  bool HasNews() const override { return IsUnseen(); }
  std::optional<DateTime> Deadline() const override {
    const auto ends = Mapped(Purchases().GetOpenCampaignBundles(),
                             [](const auto* bundle) { return Purchases().GetTimeEndBundle(*bundle); });
    // The countdown runs to the bundle that ends first: with ends in 5 and 2 hours it shows 2. The
    // empty case is split off because std::ranges::min must not be given an empty range.
    return ends.empty() ? std::nullopt : std::optional(std::ranges::min(ends));
  }
};

class LobbyButton_CampaignInvestment final : public LobbyButton {
  bool IsOffered() const override { return Purchases().IsCampaignInvestmentAvailable(); }
  bool HasNews() const override { return IsUnseen() || Purchases().IsCampaignInvestmentReadyClaim(); }
};

class LobbyButton_PiggyBank final : public LobbyButton {
  bool IsOffered() const override { return Purchases().IsPiggyBankAvailable(); }
  bool HasNews() const override { return IsUnseen() || Purchases().IsPiggyBankReadyToSmash(); }
  std::optional<DateTime> Deadline() const override {
    const PiggyBankLevelData* level = Purchases().GetPiggyBankLevel();
    // The countdown begins only once the bank is full. With a targetPoint of 100, 99.5 points give
    // no deadline, while 100 give one counted from timeFullPiggy.
    if (!level || Purchases().piggyBankPoint < static_cast<float>(level->targetPoint)) return std::nullopt;
    return Extensions::ToDateTime(Purchases().timeFullPiggy).AddHours(PiggyBankLevelData::TIME_OUT_FULL_BY_HOURS);
  }
};

class LobbyButton_RemoveAd final : public LobbyButton {
  bool IsOffered() const override { return MasterInfo::isFetchedTime(); }
};

class LobbyButton_SubscriptionPacks final : public LobbyButton {
  bool IsOffered() const override { return MasterInfo::isFetchedTime(); }
  bool HasNews() const override {
    using enum SubscriptionPackID;
    return IsUnseen() || AnyOf(std::array{Monthly, SupremeMonthly, Permanent},
                               [](auto pack) { return Purchases().IsSubscriptionReadyClaim(pack); });
  }
};

class LobbyButton_WelcomePack final : public LobbyButton {
  bool IsOffered() const override { return Purchases().IsPackageWelcomeAvailable(); }
  bool HasNews() const override { return IsUnseen(); }
  std::optional<DateTime> Deadline() const override { return UserPurchaseData::GetTimeEndWelcome(); }
  std::string FormatTimeLeft(TimeSpan left) const override { return Extensions::ToStringTimer(left.TotalSeconds()); }
};

class LobbyButton_Merchant final : public LobbyButton {
  bool HasNews() const override { return LobbyManager::Instance().GetView(LobbyTab::Merchant).CheckNotify(); }
  // Replaces the base Click entirely, because this button switches to a lobby tab instead of
  // loading a screen. The time check, the log and the tapped mark of the base are therefore not
  // run.
  void Click() override {
    if (!CampaignUtils::IsTownOpen()) return UIManager::ShowToastMessageUnlock(CampaignUtils::STAGE_UNLOCK_TOWN);
    LobbyManager::Instance().OpenMenu(LobbyTab::Merchant);
  }
};

class LobbyButton_7DayLogin final : public LobbyButton {
  bool IsOffered() const override { return MasterInfo::isFetchedTime() && !Profile().IsClaimedAll7DayRewards(); }
  bool HasNews() const override { return MasterInfo::isFetchedTime() && Profile().IsAny7DayReady(); }
};

class LobbyButton_DailyLogin final : public LobbyButton {
  bool HasNews() const override {
    // Nothing is reported before the server time is fetched; after that, either an unclaimed login
    // reward or an unclaimed pass day is enough.
    return MasterInfo::isFetchedTime() && (!Profile().isClaimedLoginReward || HasPassRewardWaiting());
  }
  static bool HasPassRewardWaiting() {
    const auto isWaiting = [](int day) { return !Contains(Profile().claimedBattlePassRewards, day); };
    // Looks for a day from 0 up to and including loginDayIndex that is not among the claimed ones.
    // With index 2 and days 0 and 1 claimed, day 2 is found and the answer is true. The max keeps
    // the upper bound from falling below 0, so an index of -1 or less gives an empty range and
    // false.
    return Profile().isPurchasedBattlePass &&
           std::ranges::any_of(std::views::iota(0, std::max(Profile().loginDayIndex + 1, 0)), isWaiting);
  }
};

class LobbyButton_Bag final : public LobbyButton {
  bool HasNews() const override {
    const auto canBeUsed = [](const auto& held) {
      const ItemData* item = StaticTable<StaticItemData>().GetData(held.first);
      // An id without an entry in the item table is passed over, as is an item whose useConsume is
      // 0. With a useConsume of 10, holding 9 is not enough and 10 is.
      return item && item->useConsume > 0 && held.second >= item->useConsume;
    };
    const auto makesAHero = [](const auto& fragments) {
      return fragments.second >= StaticValue::HERO_FRAGMENT_EXCHANGE;
    };
    return AnyOf(SavePart<UserItemData>().consumables, canBeUsed) || AnyOf(HeroRoster::GetFragments(), makesAHero);
  }
  void Click() override {
    LobbyButton::Click();
    // The tutorial moves on after the base Click has asked for the screen, so its next step comes
    // with the bag already requested.
    TutorialController::Next();
  }
};

class LobbyButton_Quest final : public LobbyButton {
  bool HasNews() const override {
    return SavePart<UserQuestData>().IsNotifyDailyQuest() || SavePart<UserAchievementData>().IsNotify();
  }
};

class LobbyButton_Settings final : public LobbyButton {
  bool HasNews() const override { return Profile().IsStillUnnamed(); }
};

class LobbyButton_Spin final : public LobbyButton {
  void OnCreate() override {
    LobbyButton::OnCreate();
    HandNavigation::Offer(HandNavigationType::LobbyButtonSpin, this);
  }
  bool HasNews() const override {
    // One free source is enough for the dot: an ad spin left today, or a ticket of either kind.
    return SavePart<UserAdData>().dailyAdSpin < StaticValue::DAILY_LIMIT_WATCH_ADS_SPIN ||
           ItemUtils::GetQuantityHave(ItemType::TICKET_SPIN_NORMAL) > 0 ||
           ItemUtils::GetQuantityHave(ItemType::TICKET_SPIN_GOLDEN) > 0;
  }
  void Click() override {
    LobbyButton::Click();
    HandNavigation::Next();
  }
};

REGISTER(LobbyButton_BundleCampaign)
REGISTER(LobbyButton_CampaignInvestment)
REGISTER(LobbyButton_PiggyBank)
REGISTER(LobbyButton_RemoveAd)
REGISTER(LobbyButton_SubscriptionPacks)
REGISTER(LobbyButton_WelcomePack)
REGISTER(LobbyButton_Merchant)
REGISTER(LobbyButton_7DayLogin)
REGISTER(LobbyButton_DailyLogin)
REGISTER(LobbyButton_Bag)
REGISTER(LobbyButton_Quest)
REGISTER(LobbyButton_Settings)
REGISTER(LobbyButton_Spin)

}  // namespace
}  // namespace qm
