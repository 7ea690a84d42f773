/*
 * Names rarities and finds their rows by type.
 */
#include "data/units/RarityData.h"

#include <array>

#include "data/Tables.h"
#include "foundation/localize/Localize.h"

namespace qm {

std::string RarityData::GetRarityName() const {
  // Indexed by the number of the Rarity, so 10 gives " II". Inserting or reordering enumerators
  // requires the same change here.
  static constexpr std::array kSuffixByRarity{"", "", "+", "", "+", "", "+", "", "+", "", " II", " III", " IV", " V"};
  return Localize(rarityName) + NearestEntry(kSuffixByRarity, ToInt(type));
}

const RarityData* StaticRarityData::GetData(Rarity type) const {
  return FindRow(*this, &RarityData::type, type, "[RarityData] Not found=");
}

}  // namespace qm
