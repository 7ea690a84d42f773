/*
 * Reads a gift code's record and decides whether it may be redeemed, without showing anything
 * itself. The typed text is normalized and checked locally first; the record is then parsed by
 * Read, judged by Check, and finally its rewards and entitlements are handed over. Failures come
 * back as an empty optional or a refusal for the caller to present.
 */
#include "features/events/giftcode/GiftcodeData.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "data/profile/PlayerProfile.h"
#include "data/shop/UserPurchaseData.h"
#include "engine/core/Strings.h"
#include "foundation/time/TimeManager.h"
#include "platform/backend/Protocol.h"

namespace qm {

std::optional<GiftcodeData> GiftcodeData::Read(const std::string& json) {
  try {
    const Json document = Json::Parse(json);
    if (!document.IsObject()) return std::nullopt;
    GiftcodeData record;
    FromJson(document, record);
    // The save is not among the listed fields, so it is read by hand. Absent or null means an
    // ordinary code; present but unreadable rejects the whole record, so that it cannot pass for a
    // code without a save.
    if (const Json* save = document.Find("newData"); save && !save->IsNull()) {
      record.newData = save->IsObject() ? UserData::Deserialize(*save) : nullptr;
      if (!record.newData) return std::nullopt;
    }
    return record;
  } catch (const ContentError&) {
    return std::nullopt;
  }
}

std::optional<std::vector<RewardData>> GiftcodeData::ReadRewards() const {
  // An empty text is not valid JSON, so it is answered here before parsing.
  if (rewards.empty()) return std::vector<RewardData>();
  return TryFromJsonText<std::vector<RewardData>>(rewards);
}

GiftcodeRefusal GiftcodeData::Check() const {
  // The order decides which refusal is reported when several apply. A requirement of 0 is switched
  // off.
  if (versionRequire > 0 && GameConfig::Instance().version < versionRequire) return GiftcodeRefusal::OldVersion;
  if (expiryDate > 0 && TimeManager::GetMilisecondsNow() > expiryDate) return GiftcodeRefusal::Expired;
  // With a limit of 100, a count of 99 still passes and 100 is refused.
  if (limitUses >= 1 && totalUses >= limitUses) return GiftcodeRefusal::UsedUp;
  // A save-replacing code is the operators' tool, and asks for no level.
  if (!newData && levelRequire > 0 && PlayerProfile::GetAccountLevel() < levelRequire)
    return GiftcodeRefusal::LevelTooLow;
  return GiftcodeRefusal::None;
}

void GiftcodeData::GrantEntitlements() const {
  UserPurchaseData& purchases = SavePart<UserPurchaseData>();
  // The flags are independent, so one code can grant several of these together.
  if (isPaid) purchases.SetPaidUser();
  if (loginBattlePass) PlayerProfile::PurchaseLoginBattlePass();
  if (unlockCampaignInvestment) purchases.PurchasePackageCampaignGem();
  if (subscription_1) purchases.BuySubscription(SubscriptionPackID::Monthly);
  if (subscription_2) purchases.BuySubscription(SubscriptionPackID::SupremeMonthly);
  if (subscription_3) purchases.BuySubscription(SubscriptionPackID::Permanent);
}

namespace Giftcode {

// Makes typing case-insensitive: "AbC" becomes "abc".
std::string Normalized(std::string_view typed) { return ToLower(typed); }

GiftcodeRefusal CheckBeforeAsking(std::string_view code) {
  if (code.empty()) return GiftcodeRefusal::Empty;
  if (code.find_first_of("# ") != std::string_view::npos || !IsPathSegment(code)) return GiftcodeRefusal::Malformed;
  if (PlayerProfile::IsUsedGiftcode(code)) return GiftcodeRefusal::AlreadyUsed;
  return GiftcodeRefusal::None;
}

}  // namespace Giftcode

}  // namespace qm
