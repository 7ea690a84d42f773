/*
 * Defines the crystal packs as a constant table that purchase handling and the shop cards share.
 */
#pragma once

#include <array>
#include <vector>

#include "data/items/RewardData.h"
#include "data/shop/InAppPrice.h"
#include "features/shop/purchases/ProductDefine.h"

namespace qm {

/// Crystals for money. The first purchase of each pack pays double.
struct CrystalPack {
  // Identifies the pack in the purchase record and equals its position in CRYSTAL_PACKS.
  int index;
  int crystals;
  InAppPrice price;
  ProductIAP product;

  bool IsFirstPurchase() const;
  std::vector<RewardData> GetRewards() const;
  void BuyDone() const;
};

// Order matters: a shop card picks its pack by position, so card 2 sells the 980 pack.
inline constexpr std::array<CrystalPack, 6> CRYSTAL_PACKS{{
    {0, 60, InAppPrice::USD_1, ProductDefine::CRYSTAL_60},
    {1, 300, InAppPrice::USD_5, ProductDefine::CRYSTAL_300},
    {2, 980, InAppPrice::USD_15, ProductDefine::CRYSTAL_980},
    {3, 1980, InAppPrice::USD_30, ProductDefine::CRYSTAL_1980},
    {4, 3280, InAppPrice::USD_50, ProductDefine::CRYSTAL_3280},
    {5, 6480, InAppPrice::USD_100, ProductDefine::CRYSTAL_6480},
}};

}  // namespace qm
