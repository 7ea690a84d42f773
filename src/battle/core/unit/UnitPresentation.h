#pragma once

#include <vector>

#include "battle/core/damage/AttackData.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Prefab.h"

namespace qm {

class AudioSource;
class BaseFx;
class BaseUnit;

/// What is seen and heard of a unit: its figure's points, its sounds, the effects and texts on it, and its health bar.
/// The unit owns it; a subclass changes what is shown through the unit's own hooks, which call this.
class UnitPresentation {
 public:
  explicit UnitPresentation(BaseUnit& unit) : unit(unit) {}

  /// Gives the points and the body that the template leaves open their usual places on a figure so tall.
  void FitToHeight(float height);
  /// Lets a part of the template stay where it is put, rather than move with the unit. It still goes with the unit.
  void Detach(Node& part);
  void DestroyDetached();

  void PlayAttackSound();
  void PlaySound(const Sound& clip, bool isLoop);
  /// Ends the looping sound.
  void StopLoop();

  void ShowDamage(float damage, bool isCrit, bool isPureDamage);
  void Flash();
  BaseFx* ShowImpact(const Prefab& impact, UnitBodyPoint impactPoint);
  /// Spawns a pooled effect that moves with the unit. Null if too many of it are showing.
  BaseFx* AttachFx(const Prefab& fx);
  void UpdateHealthBar();
  /// Shows the mark of a crowd control, which turns with the unit and ends with the control.
  void ShowCCMarker(CrowdControlType type, const Prefab& marker, Vec2 position);
  /// So high over the health bar, or over the unit's feet where it has none.
  Vec2 OverHead(float aboveBar) const;

 private:
  AudioSource& Voice(Ref<AudioSource>& source, float volume);

  BaseUnit& unit;
  std::vector<Ref<Node>> detachedParts;
  Ref<AudioSource> audioSource;
  Ref<AudioSource> attackAudioSource;
};

}  // namespace qm
