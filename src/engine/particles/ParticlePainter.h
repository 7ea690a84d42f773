#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace qm {

class DrawList;
class Track;
struct ParticleLayer;
struct ParticleShape;

/// How long a lasting particle takes to come and to go.
inline constexpr float kLastingFadeSeconds = 0.22f;

/// One effect at one moment. Particles have no state: each is worked out from its number and this.
struct EffectMoment {
  float age = 0;
  /// The age from which on no particle is born.
  float stopAge = 0;
  std::uint32_t seed = 0;
  Color color;
  float size = 1;
  float flatten = 1;
  float length = 0;
  /// Replaces the shapes of swappable layers; may be null.
  const ParticleShape* shape = nullptr;
  Transform2D toWorld;
  /// Where the effect has been, by its age.
  const Track* track = nullptr;
};

void PaintParticles(DrawList& list, const ParticleLayer& layer, int layerIndex, const EffectMoment& moment);

}  // namespace qm
