/*
 * Plays one kind from the library by keeping a start time, a seed and perhaps a stop age, not
 * particles. Drawing turns the clock into an age, packs it with the effect's settings into a
 * moment, and hands that to the painter layer by layer. Play, Stop and Clear reach the effects
 * below the node too, and work by changing those few values.
 */
#include "engine/particles/ParticleEffect.h"

#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/particles/EffectKind.h"
#include "engine/particles/ParticlePainter.h"
#include "engine/scene/Prefab.h"

namespace qm {

REGISTER(ParticleEffect)
REGISTER_ELEMENT(effect, ParticleEffect)

namespace {

// Stands for no stop at all. Play compares with it exactly, so StopAge has to hand it on
// unchanged.
constexpr float kNever = 1e9f;

}  // namespace

void ParticleEffect::OnBind() {
  effect = kind.empty() ? nullptr : &EffectKind::Named(kind);
  ownShape = shape.empty() ? nullptr : std::make_shared<ParticleShape>(ParticleShape::FromText(shape));
  if (duration && *duration <= 0) throw ContentError("an effect's duration is above 0");
}

void ParticleEffect::OnShow() {
  if (autoPlay) Begin();
}

void ParticleEffect::Play() {
  Show();
  for (ParticleEffect* each : GetNode().GetAllInChildren<ParticleEffect>()) {
    // HasParticles comes first, as it makes sure of the kind and the start time that the rest
    // reads without a check.
    const bool goesOn = each->HasParticles() && each->effect->isContinuous && each->StopAge() == kNever;
    if (each->IsShown() && !goesOn) each->Begin();
  }
}

void ParticleEffect::PlayAt(Vec2 position) {
  SetPosition(position);
  Play();
}

void ParticleEffect::Stop() {
  for (ParticleEffect* each : GetNode().GetAllInChildren<ParticleEffect>()) {
    // The first stop counts: a later one must not move the age on, or particles would appear that
    // had not been born.
    if (each->HasParticles() && !each->stoppedAtAge) each->stoppedAtAge = each->Age();
  }
}

void ParticleEffect::Clear() {
  // Without a start time HasParticles is false, and that is enough, since no particles are stored.
  for (ParticleEffect* each : GetNode().GetAllInChildren<ParticleEffect>()) each->startTime.reset();
}

bool ParticleEffect::IsPlaying() const {
  return AnyOf(GetNode().GetAllInChildren<ParticleEffect>(), &ParticleEffect::HasParticles);
}

void ParticleEffect::Begin() {
  static std::uint32_t plays = 0;
  // The count is shared by all effects, so each play gets other particles than the one before.
  seed = ++plays;
  // With a delay the start lies ahead: the age is below 0 until then, and Enqueue draws nothing
  // though HasParticles is already true.
  startTime = Clock() + delay;
  stoppedAtAge.reset();
  track.Clear();
}

double ParticleEffect::Clock() const { return realTime ? Time::RealNow() : Time::Now(); }

float ParticleEffect::Age() const {
  // A one-off kind of 0.8 seconds with a duration of 1.6 runs at half pace. A continuous one keeps
  // its pace, so its duration can serve as a stop age.
  const float pace = duration && !effect->isContinuous ? effect->seconds / *duration : 1;
  return static_cast<float>(Clock() - *startTime) * pace;
}

float ParticleEffect::StopAge() const {
  return std::min(stoppedAtAge.value_or(kNever), effect->isContinuous ? duration.value_or(kNever) : kNever);
}

bool ParticleEffect::HasParticles() const {
  // A continuous effect that stops at age 3 and needs 0.5 seconds to die out lasts until 3.5.
  return effect && startTime && Age() < effect->seconds + (effect->isContinuous ? StopAge() : 0);
}

void ParticleEffect::Enqueue(RenderQueue& queue) {
  if (!HasParticles() || Age() < 0) return;
  // The place is recorded before the painter asks where particles were born, and is remembered for
  // as long as the longest particle may live.
  if (effect->leavesParticlesBehind) track.Record(Age(), Position(), effect->seconds);
  if (effect->touchesGround) queue.AddOnGround(*this);
  queue.Add(*this);
}

void ParticleEffect::DrawLayers(DrawList& list, bool onGround) { DrawLayersAt(list, onGround, MomentAt(Age())); }

void ParticleEffect::DrawAhead(DrawList& list) const {
  // What waits, or is played by the screen's code, is not in its first frames; a trail follows where the effect has
  // been, which on a hidden copy is nowhere.
  if (!effect || !autoPlay || delay > 0 || effect->leavesParticlesBehind) return;
  const EffectMoment moment = MomentAt(kLastingFadeSeconds);
  DrawLayersAt(list, true, moment);
  DrawLayersAt(list, false, moment);
}

EffectMoment ParticleEffect::MomentAt(float age) const {
  // A radiusY of 1 with a size of 2 flattens by 0.5. The moment points at this effect's shape and
  // track, so it must not outlive the effect.
  return {.age = age,
          .stopAge = StopAge(),
          .seed = seed,
          .color = color.value_or(effect->color),
          .size = size,
          .flatten = radiusY ? *radiusY / size : effect->flatten,
          .length = length,
          .shape = ownShape.get(),
          .toWorld = GetNode().WorldTransform(),
          .track = &track};
}

void ParticleEffect::DrawLayersAt(DrawList& list, bool onGround, const EffectMoment& moment) const {
  for (int index = 0; index < Count(effect->layers); ++index) {
    const ParticleLayer& layer = effect->layers[index];
    // Each layer belongs to exactly one of the two passes. Its index is its place among all
    // layers, as the painter's seed may depend on it.
    if ((layer.plane == ParticlePlane::Ground) == onGround) PaintParticles(list, layer, index, moment);
  }
}

}  // namespace qm
