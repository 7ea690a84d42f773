/*
 * The special members are the plain member-wise defaults, but defaulted outside the class, so
 * other files call them instead of generating their own.
 */
#include "engine/particles/EffectKind.h"

namespace qm {

ParticleLayer::ParticleLayer() = default;
ParticleLayer::ParticleLayer(const ParticleLayer& other) = default;
ParticleLayer::ParticleLayer(ParticleLayer&& other) noexcept = default;
ParticleLayer& ParticleLayer::operator=(const ParticleLayer& other) = default;
ParticleLayer& ParticleLayer::operator=(ParticleLayer&& other) noexcept = default;
ParticleLayer::~ParticleLayer() = default;

}  // namespace qm
