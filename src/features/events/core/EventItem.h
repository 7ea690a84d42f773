#pragma once

#include <string>

#include "foundation/enums/GameEvent.h"

namespace qm {

class Image;
class ItemData;

namespace EventItem {

/// The item that the event's screen spends, from the item table; null without settings or table entry.
const ItemData* DataOf(GameEvent event);
std::string NameOf(GameEvent event);
void ShowIcon(Image& image, GameEvent event);

}  // namespace EventItem

}  // namespace qm
