#pragma once

#include "engine/core/Math.h"

namespace qm {

/// The three ways to refill stamina.
namespace StaminaOffers {

inline constexpr int STAMINA_WATCH_AD = 40;
inline constexpr int STAMINA_SPEND_GEMS = 60;
/// One price for each purchase that a day allows.
inline constexpr int COST_GEM_SPEND_BUY_STAMINA[] = {100, 150, 200, 250, 300};

void UsePacks(std::int64_t packs);

int GetAdsLeft();
void RewardAd();

int GetPurchasesLeft();
/// None once today's purchases are made.
std::optional<int> GetPriceGems();
/// False, with nothing changed, if there is no purchase left or too few gems.
bool BuyWithGems();

}  // namespace StaminaOffers

}  // namespace qm
