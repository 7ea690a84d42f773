#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/items/RewardData.h"

namespace qm::ItemUtils {

// The one road of every gain and every cost. `source` tags the feature for analytics (empty: not reported), `sourceId`
// is a detail of it, and `productId` is given for goods bought with money.

std::int64_t GetQuantityHave(ItemType type);
/// "have/need", with the first in red if it is too little.
std::string DescribeCost(ItemType type, std::int64_t need);

/// Resolves, merges and books the rewards, and returns what was booked.
std::vector<RewardData> Receive(const std::vector<RewardData>& rewards, bool showPopup, bool playSfx,
                                std::string_view source, std::string_view sourceId = {},
                                std::string_view productId = {});
std::vector<RewardData> Receive(const RewardData& reward, bool showPopup, bool playSfx, std::string_view source,
                                std::string_view sourceId = {}, std::string_view productId = {});
/// Books a plain quantity without a popup.
void Receive(ItemType type, std::int64_t quantity, std::string_view source, std::string_view sourceId = {},
             std::string_view productId = {});
/// Does not look at what is held: the caller refuses a cost that the player cannot pay.
void Consume(ItemType type, std::int64_t quantity, std::string_view source, std::string_view sourceId = {});

/// What a reward comes to now: hours become amounts, and random heroes, gears and options are drawn.
std::vector<RewardData> Identify(const RewardData& item);
std::vector<RewardData> Identify(const std::vector<RewardData>& items);
/// Merges like entries into the first of their kind. Gears and fragments of random heroes stay apart.
std::vector<RewardData> Shorten(const std::vector<RewardData>& items);
/// The currency in which hours of idle income are paid; any other type as it is.
ItemType GetPaidType(ItemType type);

}  // namespace qm::ItemUtils
