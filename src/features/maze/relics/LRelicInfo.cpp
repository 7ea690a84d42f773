/*
 * Loads the popup by its key and, if that gives one, resets and fills its card, then turns off the
 * card's button so it cannot be pressed.
 */
#include "features/maze/relics/LRelicInfo.h"

#include "engine/ui/Button.h"
#include "features/maze/relics/RelicCard.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"

namespace qm {

REGISTER(LRelicInfo)

void LRelicInfo::Open(const RelicModelData& data) {
  if (const auto popup = UIManager::LoadUI<LRelicInfo>(UIKey::RELIC_INFO)) popup->Load(data);
}

void LRelicInfo::Load(const RelicModelData& data) {
  card->Reset();
  card->LoadInfo(data);
  card->button->interactable = false;
}

}  // namespace qm
