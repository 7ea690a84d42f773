/*
 * Holds the catalogue of products as compile-time constants, each with a store id, a dollar price
 * and a title. The id ties the parts together: the store is initialized with these products,
 * grants are registered under their ids, and a finished purchase is matched by id to its grant and
 * price. A new product therefore needs a constant, a place in the array and a registered grant.
 */
#pragma once

#include <algorithm>
#include <array>

#include "foundation/localize/Localize.h"
#include "platform/store/AppStore.h"

namespace qm {

/// Everything that is sold for money.
namespace ProductDefine {

// The amount in the title is only text; the crystals paid come from the matching row of
// CRYSTAL_PACKS, so the two must agree.
inline constexpr ProductIAP CRYSTAL_60{"com.quillmoor.crystal.60", 0.99f, Localizable("60 Crystals")};
inline constexpr ProductIAP CRYSTAL_300{"com.quillmoor.crystal.300", 4.99f, Localizable("300 Crystals")};
inline constexpr ProductIAP CRYSTAL_980{"com.quillmoor.crystal.980", 14.99f, Localizable("980 Crystals")};
inline constexpr ProductIAP CRYSTAL_1980{"com.quillmoor.crystal.1980", 29.99f, Localizable("1980 Crystals")};
inline constexpr ProductIAP CRYSTAL_3280{"com.quillmoor.crystal.3280", 49.99f, Localizable("3280 Crystals")};
inline constexpr ProductIAP CRYSTAL_6480{"com.quillmoor.crystal.6480", 99.99f, Localizable("6480 Crystals")};
inline constexpr ProductIAP CAMPAIGN_INVESTMENT{"com.quillmoor.campaign.investment", 9.99f,
                                                Localizable("Campaign Fund")};
inline constexpr ProductIAP LEVEL_INVESTMENT{"com.quillmoor.level.investment", 19.99f, Localizable("Level Fund")};
inline constexpr ProductIAP WELCOME_PACK{"com.quillmoor.pack.welcome", 9.99f, Localizable("Welcome Pack")};
// The three share one title and differ in id and price, so the title cannot tell them apart.
inline constexpr ProductIAP PIGGY_BANK_1{"com.quillmoor.piggy.bank1", 0.99f, Localizable("Piggy Bank")};
inline constexpr ProductIAP PIGGY_BANK_2{"com.quillmoor.piggy.bank2", 4.99f, Localizable("Piggy Bank")};
inline constexpr ProductIAP PIGGY_BANK_3{"com.quillmoor.piggy.bank3", 9.99f, Localizable("Piggy Bank")};
inline constexpr ProductIAP SUBSCRIPTION_MONTHLY{"com.quillmoor.subscription.monthly", 4.99f,
                                                 Localizable("Monthly Card")};
inline constexpr ProductIAP SUBSCRIPTION_SUPREME_MONTHLY{"com.quillmoor.subscription.monthly.supreme", 19.99f,
                                                         Localizable("Supreme Monthly Card")};

// The controller passes this list to the store, and GetPriceUsd searches it. A constant left out
// would not be announced to the store and would count as 0 dollars.
inline constexpr std::array arr{CRYSTAL_60,           CRYSTAL_300,
                                CRYSTAL_980,          CRYSTAL_1980,
                                CRYSTAL_3280,         CRYSTAL_6480,
                                CAMPAIGN_INVESTMENT,  LEVEL_INVESTMENT,
                                WELCOME_PACK,         PIGGY_BANK_1,
                                PIGGY_BANK_2,         PIGGY_BANK_3,
                                SUBSCRIPTION_MONTHLY, SUBSCRIPTION_SUPREME_MONTHLY};

/// 0 for a product that is not in the catalogue.
constexpr float GetPriceUsd(std::string_view productId) {
  // Matches the whole id: that of PIGGY_BANK_2 gives 4.99.
  const auto product = std::ranges::find(arr, productId, &ProductIAP::productId);
  return product == arr.end() ? 0 : product->priceUsd;
}

}  // namespace ProductDefine

}  // namespace qm
