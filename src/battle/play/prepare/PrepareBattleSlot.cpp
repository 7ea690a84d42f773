/*
 * Puts hero models on a slot and takes them off again. `SetUserHero` keeps, replaces or removes
 * the player's model and recognises it by `idInventory`, while `SetOpponentHero` places one
 * without a click action.
 */
#include "battle/play/prepare/PrepareBattleSlot.h"

#include "data/GameData.h"
#include "data/heroes/HeroRoster.h"
#include "data/stats/BattleHeroData.h"
#include "engine/particles/ParticleEffect.h"
#include "foundation/DynamicValue.h"
#include "foundation/enums/GameMode.h"

namespace qm {

REGISTER(PrepareBattleSlot)

void PrepareBattleSlot::SetUserHero(std::optional<int64_t> heroId, HeroLobbyType modelType,
                                    Callback<int64_t> clickAction) {
  // The parent is compared too, since a dragged model has the right id but hangs elsewhere.
  if (heroModel && heroModel->idInventory == heroId && heroModel->GetNode().Parent() == heroPosition) return;
  // Clears the reference as well, so the slot counts as empty if no hero follows.
  if (heroModel) std::exchange(heroModel, nullptr)->Store();
  const std::shared_ptr<UserHero> hero = heroId ? HeroRoster::GetData(*heroId) : nullptr;
  if (!hero) return;
  heroModel = &HeroLobby::Place(hero->sourceId, modelType, heroPosition, std::move(clickAction), true, hero->skinId);
  heroModel->SetInfo(hero->GetLevel(), hero->rarity, DynamicValue::gameMode == GameMode::Conquest);
  heroModel->idInventory = hero->id;
}

void PrepareBattleSlot::SetOpponentHero(const BattleHeroData& hero) {
  heroModel = &HeroLobby::Place(hero.id, HeroLobbyType::PrepareBattleDualModes, heroPosition, {}, false, hero.skinId);
  heroModel->SetInfo(hero.level, hero.rarity, false);
}

void PrepareBattleSlot::PlayEffect() { fxSetHero->Play(); }

}  // namespace qm
