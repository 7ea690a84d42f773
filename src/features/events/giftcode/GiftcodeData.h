#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/items/RewardData.h"
#include "engine/core/Fields.h"

namespace qm {

class UserData;

/// Why a gift code is not redeemed. Each has its own toast.
enum class GiftcodeRefusal { None, Empty, Malformed, AlreadyUsed, Invalid, OldVersion, Expired, UsedUp, LevelTooLow };

/// One gift code as the online service keeps it: who may redeem it, and what it gives.
struct GiftcodeData {
  std::string code;       ///< In lower case; also the id of its document.
  int limitUses = 0;      ///< Redemptions over all players; 0 or less for no limit.
  int totalUses = 0;      ///< Counted by the online service.
  double expiryDate = 0;  ///< The last valid instant, in epoch milliseconds; 0 or less for never.
  int levelRequire = 0;
  int versionRequire = 0;
  std::string rewards;  ///< A JSON list of rewards; empty for none.
  bool isPaid = false;
  bool loginBattlePass = false;
  bool unlockCampaignInvestment = false;
  bool subscription_1 = false;
  bool subscription_2 = false;
  bool subscription_3 = false;
  /// A whole save that replaces the player's.
  std::shared_ptr<UserData> newData;
  FIELDS(code, limitUses, totalUses, expiryDate, levelRequire, versionRequire, rewards, isPaid, loginBattlePass,
         unlockCampaignInvestment, subscription_1, subscription_2, subscription_3)

  /// Empty when the text is no record, or holds a save that does not read.
  static std::optional<GiftcodeData> Read(const std::string& json);
  /// Empty when the list does not read; an empty text is an empty list.
  std::optional<std::vector<RewardData>> ReadRewards() const;
  /// The build, the date and the use counter, and for a code without a save the account's level too.
  GiftcodeRefusal Check() const;
  /// The paying-player flag, the login pass, the campaign investment and the subscriptions.
  void GrantEntitlements() const;
};

namespace Giftcode {

/// The code as the player typed it, made into its id.
std::string Normalized(std::string_view typed);
/// What can be told before asking the online service. A code must be one segment of a document's path, so that no
/// typed code reads or counts another document.
GiftcodeRefusal CheckBeforeAsking(std::string_view code);

}  // namespace Giftcode

}  // namespace qm
