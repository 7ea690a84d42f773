#pragma once

#include <optional>

#include "battle/play/HeroLobby.h"

namespace qm {

class ParticleEffect;
struct BattleHeroData;

/// One place of a team on the preparation screen, and the model that stands on it.
class PrepareBattleSlot final : public Component {
 public:
  /// None empties the slot. A model that has been dragged away comes back.
  void SetUserHero(std::optional<int64_t> heroId, HeroLobbyType modelType, Callback<int64_t> clickAction);
  void SetOpponentHero(const BattleHeroData& hero);
  void PlayEffect();

  Ref<HeroLobby> heroModel;

 private:
  Ref<Node> heroPosition;
  Ref<ParticleEffect> fxSetHero;
  FIELDS(heroPosition, fxSetHero)
};

}  // namespace qm
