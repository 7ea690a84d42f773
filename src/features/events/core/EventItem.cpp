/*
 * Finds an event's item and gives its name or icon.
 */
#include "features/events/core/EventItem.h"

#include "data/Tables.h"
#include "data/events/GameEventUtils.h"
#include "data/items/ItemData.h"
#include "engine/ui/Image.h"

namespace qm::EventItem {

const ItemData* DataOf(GameEvent event) {
  return StaticTable<StaticItemData>().GetData(GameEventUtils::GetEventItemType(event));
}

std::string NameOf(GameEvent event) {
  const ItemData* item = DataOf(event);
  // A missing item yields an empty name, whereas ShowIcon leaves the image unchanged.
  return item ? item->GetName() : "";
}

void ShowIcon(Image& image, GameEvent event) {
  if (const ItemData* item = DataOf(event)) image.SetPicture(item->icon);
}

}  // namespace qm::EventItem
