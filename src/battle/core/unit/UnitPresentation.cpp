/*
 * Places a unit's body points, bar and collider, and turns what happens in battle into sounds,
 * effects, floating texts and bar updates. Effects and texts go through the shared FxController,
 * while sounds split between AudioManager and two sources that the unit's node gains on first use.
 * Template parts taken off the unit are remembered here, because they no longer hang under its
 * node.
 */
#include "battle/core/unit/UnitPresentation.h"

#include "battle/core/effects/CrowdControlController.h"
#include "battle/core/presentation/BaseFx.h"
#include "battle/core/presentation/FxController.h"
#include "battle/core/presentation/HealthBar.h"
#include "battle/core/unit/AnimationController.h"
#include "battle/core/unit/BaseUnit.h"
#include "battle/play/BaseMode.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Lists.h"
#include "engine/physics/Collider.h"
#include "foundation/AudioManager.h"
#include "foundation/enums/GameModeType.h"

namespace qm {

namespace {

// A local position of exactly (0, 0) counts as left open, so a point that the template has placed
// keeps its place.
void PlaceUnlessPlaced(Node& node, Vec2 localPosition) {
  if (node.LocalPosition() == Vec2(0)) node.SetLocalPosition(localPosition);
}

constexpr float kHeightWithoutBar = 1.2f;

bool IsAudible(const Sound& clip) { return clip && !IsLobbyMode(CurrentMode().type) && !AudioManager::isMuteSfx(); }

}  // namespace

// The figure.

void UnitPresentation::FitToHeight(float height) {
  PlaceUnlessPlaced(*unit.centerBodyPoint, {0, 0.42f * height});
  PlaceUnlessPlaced(*unit.firePoint, Vec2(0.35f, 0.42f) * height);
  if (unit.hpBar) PlaceUnlessPlaced(unit.hpBar->GetNode(), {0, height + 0.22f});
  Collider& body = *unit.bodyCollider;
  if (body.size != Vec2(0)) return;
  // For a height of 2 the body is 1.5 tall and its offset is 0.75, which puts its lower edge at
  // the unit's position.
  body.size = {2 * unit.bodyOffset, 0.75f * height};
  body.offset = {0, body.size.y / 2};
}

void UnitPresentation::Detach(Node& part) {
  part.SetParent(unit.GetNode().Parent());
  // Detaching the same part twice must not list it twice, since DestroyDetached walks this list.
  if (!Contains(detachedParts, &part)) detachedParts.push_back(&part);
}

void UnitPresentation::DestroyDetached() {
  for (Node* part : detachedParts) {
    if (part) part->Destroy();
  }
}

// Sound.

void UnitPresentation::PlayAttackSound() {
  if (IsAudible(unit.sfxAttack)) Voice(attackAudioSource, unit.volumeAttack).Play(unit.sfxAttack);
}

void UnitPresentation::PlaySound(const Sound& clip, bool isLoop) {
  if (!IsAudible(clip)) return;
  if (!isLoop) return AudioManager::PlaySfx(clip);
  // Only loops use the unit's own source, so that StopLoop can end them; a new loop takes the
  // place of the one before.
  AudioSource& source = Voice(audioSource, 1);
  source.clip = clip;
  source.loop = true;
  source.Play();
}

void UnitPresentation::StopLoop() {
  if (audioSource) audioSource->Stop();
}

AudioSource& UnitPresentation::Voice(Ref<AudioSource>& source, float volume) {
  if (!source) source = &unit.GetNode().Add<AudioSource>();
  // The volume is set anew for each sound, so a changed setting is heard from the next one on.
  source->SetVolume(volume * AudioManager::volumeSfx());
  return *source;
}

// Effects, texts and the health bar.

void UnitPresentation::ShowDamage(float damage, bool isCrit, bool isPureDamage) {
  FxController::Instance().ShowDamage(unit.BodyCenter(), damage, isCrit, isPureDamage, unit.isTeamA());
}

void UnitPresentation::Flash() { unit.animationController->FlashColor(Color::White()); }

BaseFx* UnitPresentation::ShowImpact(const Prefab& impact, UnitBodyPoint impactPoint) {
  if (!impact || impactPoint == UnitBodyPoint::None) return nullptr;
  return FxController::Instance().SpawnFx(impact,
                                          impactPoint == UnitBodyPoint::Pivot ? unit.Position() : unit.BodyCenter());
}

BaseFx* UnitPresentation::AttachFx(const Prefab& fx) {
  BaseFx* spawned = FxController::Instance().SpawnFx(fx, unit.Position());
  if (spawned) spawned->GetNode().SetParent(&unit.GetNode());
  return spawned;
}

void UnitPresentation::UpdateHealthBar() {
  if (unit.hpBar) unit.hpBar->UpdateHealthBar(unit.hpPercent());
}

void UnitPresentation::ShowCCMarker(CrowdControlType type, const Prefab& marker, Vec2 position) {
  BaseFx* fx = FxController::Instance().SpawnFx(marker, position);
  if (!fx) return;
  // The marker is spawned at a battle position first and only then hung on the flip points.
  // Storing it by type lets the crowd controller find it again.
  fx->GetNode().SetParent(unit.flipPoints);
  fx->GetNode().SetLocalRotation(0);
  unit.crowdController->remainingFxInstances[type] = fx;
}

Vec2 UnitPresentation::OverHead(float aboveBar) const {
  // Without a bar the offset asked for is ignored: the point is 1.2 over the unit's position.
  return unit.hpBar ? unit.hpBar->Position() + Vec2(0, aboveBar) : unit.Position() + Vec2(0, kHeightWithoutBar);
}

}  // namespace qm
