/*
 * Lists the relics held in the current cycle. The static Open loads the popup and passes the
 * records to Load, which flattens them into one list, sorts it and fills a pool of reusable cards.
 */
#include "features/maze/relics/LRelicAcquired.h"

#include <tuple>

#include "engine/core/Lists.h"
#include "engine/ui/ScrollView.h"
#include "features/maze/relics/RelicCard.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"

namespace qm {

REGISTER(LRelicAcquired)

void LRelicAcquired::Open(const std::optional<RelicBattleData>& relicBattleData) {
  if (const auto popup = UIManager::LoadUI<LRelicAcquired>(UIKey::RELIC_ACQUIRED)) popup->Load(relicBattleData);
}

void LRelicAcquired::Load(const std::optional<RelicBattleData>& relicBattleData) {
  std::vector<RelicModelData> records;
  if (relicBattleData) {
    for (const auto& [id, held] : relicBattleData->acquiredRelics) Append(records, held);
  }
  // The pool grows to the largest list shown so far: with 5 cards and 8 records, 3 more are made.
  // Surplus cards are hidden below.
  while (Count(elements) < Count(records))
    elements.push_back(&prefabElement.Instantiate<RelicCardCircle>(groupElements));
  // Highest level first, and at equal level the higher id first.
  std::ranges::stable_sort(records, [](const RelicModelData& a, const RelicModelData& b) {
    return std::tuple(a.level, ToInt(a.id)) > std::tuple(b.level, ToInt(b.id));
  });
  for (const Ref<RelicCardCircle>& element : elements) element->Hide();
  for (int position = 0; position < Count(records); ++position) elements[position]->Load(records[position]);
  // 16 records stay fixed; the 17th turns scrolling on.
  scrollRect->scrolls = Count(records) > kRecordsWithoutScrolling;
  scrollRect->SetScroll(0);
  noteNoRelics->SetActive(records.empty());
}

}  // namespace qm
