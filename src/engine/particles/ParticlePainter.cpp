/*
 * Draws one layer of an effect at a given moment without storing a single particle. The layer is
 * painted as lasting, as a stream or as a burst; each way works out which particle numbers may be
 * alive, has Bear roll their traits again from the seed and the number, and passes them to Paint,
 * which places, sizes and tints them. The same seed and number give the same rolls, so from frame
 * to frame a particle carries on where it was.
 */
#include "engine/particles/ParticlePainter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Lists.h"
#include "engine/particles/EffectKind.h"
#include "engine/particles/Track.h"
#include "engine/render/DrawList.h"

namespace qm {
namespace {

/// Steps round a circle by this share never bunch up, however many there are.
constexpr float kGoldenShare = 0.618034f;
// How far ahead an aligned particle looks to find the direction in which it moves.
constexpr float kHeadingSeconds = 0.01f;

/// One particle's own run of chance. It has nothing to do with the game's random source.
class Dice {
 public:
  Dice(std::uint32_t seed, int particle) : state(seed + static_cast<std::uint32_t>(particle) * 0x85ebca6bu) {}

  /// From 0 up to, but not including, 1.
  float Next() {
    // The state moves on by a fixed step, and only a copy of it is scrambled, so a run depends on
    // nothing but where it began.
    std::uint32_t bits = state += 0x9e3779b9u;
    bits = (bits ^ (bits >> 16)) * 0x21f0aaadu;
    bits = (bits ^ (bits >> 15)) * 0x735a2d97u;
    // A float holds 24 bits exactly, so the highest result stays just below 1. Rounding up to 1
    // would make ShapeAt read past the last shape.
    return static_cast<float>(bits >> 8) / (1 << 24);
  }

 private:
  std::uint32_t state;
};

/// What a particle was given at birth.
struct Particle {
  float life, angle, radius, speed, rise, along, size, rotation, spin, hue, shape;
};

class LayerPainter {
 public:
  // Without a seed of its own a layer uses 100 plus its index, so layers roll differently; layers
  // given equal seeds share their rolls. Number -1 is no particle's, which leaves it free for the
  // turn of the layer.
  LayerPainter(DrawList& list, const ParticleLayer& layer, int layerIndex, const EffectMoment& moment)
      : list(list),
        layer(layer),
        moment(moment),
        seed(moment.seed * 7919u + static_cast<std::uint32_t>(layer.seed.value_or(100 + layerIndex)) * 104729u),
        turnOfLayer(Dice(seed, -1).Next()),
        unit(layer.small ? std::sqrt(moment.size) : moment.size),
        density(layer.small ? std::max(moment.size, 1.f) : 1) {}

  void PaintBurst() const {
    const int count = RoundToInt(layer.count * density);
    for (int index = 0; index < count; ++index) {
      // Four particles over 0.2 seconds are born at 0, 0.05, 0.1 and 0.15, after the layer's
      // delay.
      const float birth = layer.over * index / count;
      if (birth <= moment.stopAge) PaintBornAt(index, layer.delay + birth);
    }
  }

  void PaintStream() const {
    const float rate = layer.rate * density;
    const float elapsed = moment.age - layer.delay;
    const int last = FloorToInt(std::min(elapsed, moment.stopAge) * rate);
    // Starts at the oldest number that could still be alive: at a rate of 10, lives of up to 0.5
    // and 2 seconds elapsed, only 15 to 20 are tried. PaintBornAt drops those whose own life was
    // shorter. Before the delay is over the last number is negative, and none is.
    for (int index = std::max(CeilToInt((elapsed - layer.life.high) * rate), 0); index <= last; ++index) {
      PaintBornAt(index, layer.delay + index / rate);
    }
  }

  /// Lasting particles stay until the effect stops, and go through their curves again and again.
  void PaintLasting() const {
    const float arrival = Clamp01(moment.age / kLastingFadeSeconds);
    // Comes in over the fade time and goes out over the same time after the stop; the smaller
    // share wins if the stop comes early.
    const float presence = std::min(arrival, 1 - Clamp01((moment.age - moment.stopAge) / kLastingFadeSeconds));
    for (int index = 0; index < layer.count; ++index) {
      Particle particle = Bear(index);
      // The number is fixed, so even steps replace Bear's angle: four over a full turn stand at
      // 45, 135, 225 and 315 degrees.
      particle.angle = layer.angle.At((index + 0.5f) / layer.count);
      // Grows from 60% to full size, slowing down as it arrives.
      particle.size *= 1 - 0.4f * (1 - arrival) * (1 - arrival);
      // The curves start over with each life, but the age runs on, so that spin and orbit do not
      // jump.
      Paint(particle, moment.age, std::fmod(moment.age / particle.life, 1.f), presence, moment.toWorld);
    }
  }

 private:
  Particle Bear(int index) const {
    Dice dice(seed, index);
    // The braces are evaluated from left to right, so the order of the fields is the order of the
    // rolls: a roll put in between changes all traits after it. The angle uses none. The root
    // spreads particles evenly over a disc, as a quarter of its area lies within half its radius.
    return {.life = layer.life.At(dice.Next()),
            .angle = layer.angle.At(std::fmod(turnOfLayer + index * kGoldenShare, 1.f)),
            .radius = layer.radius.At(std::sqrt(dice.Next())),
            .speed = layer.speed.At(dice.Next()),
            .rise = layer.rise.At(dice.Next()),
            .along = dice.Next(),
            .size = layer.size.At(dice.Next()) * unit,
            .rotation = layer.rotation.At(dice.Next()),
            .spin = layer.spin.At(dice.Next()),
            .hue = dice.Next(),
            .shape = dice.Next()};
  }

  void PaintBornAt(int index, float birth) const {
    const Particle particle = Bear(index);
    const float age = moment.age - birth;
    if (age < 0 || age >= particle.life) return;
    Transform2D toWorld = moment.toWorld;
    // Only the origin is that of the birth; the axes are those of the effect now.
    if (layer.world) toWorld.origin = moment.track->At(birth);
    Paint(particle, age, age / particle.life, 1, toWorld);
  }

  Vec2 PositionAt(const Particle& particle, float age) const {
    // The distance covered per unit of speed as drag slows it down. With a drag of 2 it nears 0.5
    // and never passes it; without drag it is the age, as the formula would divide by 0.
    const float travel = layer.drag > 0 ? (1 - std::exp(-layer.drag * age)) / layer.drag : age;
    Vec2 position = DirectionOf(particle.angle + layer.orbit * age) * (particle.radius + particle.speed * travel);
    // Flattened before the flight is added, so that height above the ground keeps its full
    // measure.
    if (layer.plane != ParticlePlane::Air) position.y *= moment.flatten;
    // A rise of 2 against a gravity of 4 is highest at 0.5 seconds and back down at 1. The `from`
    // offset is whole at birth and gone at the end of life.
    const Vec2 flight =
        Vec2(0, (particle.rise - layer.gravity * age / 2) * age) + layer.from * (1 - age / particle.life);
    const float along = layer.tip ? 1 : layer.along ? particle.along : 0;
    // Places scale with the effect's size, but flight with `unit`, which for small particles grows
    // more slowly.
    return (layer.at + position) * moment.size + flight * unit + Vec2(along * moment.length, 0);
  }

  void Paint(const Particle& particle, float age, float share, float presence, const Transform2D& toWorld) const {
    Color color = layer.color.Resolve(moment.color, particle.hue);
    if (layer.endColor) color = Lerp(color, layer.endColor->Resolve(moment.color, particle.hue), share);
    color.a *= layer.alpha * presence * Clamp01(layer.fade.At(share));

    const Vec2 position = PositionAt(particle, age);
    float rotation = particle.rotation + particle.spin * age;
    if (layer.align) rotation += AngleOf(PositionAt(particle, age + kHeadingSeconds) - position);
    // Relies on the order of ParticlePlane: Lying and Ground are the last two.
    const bool lies = layer.plane >= ParticlePlane::Lying;
    // Read from the right: the picture is turned, then flattened, then moved. Flattened first, it
    // would turn its squashed side along with it.
    const Transform2D placed = toWorld * Transform2D{.yAxis = {0, lies ? moment.flatten : 1}, .origin = position} *
                               Transform2D::FromPose({0, 0}, rotation);
    const Vec2 size = Vec2(1, layer.aspect * layer.thin.At(share)) * (particle.size * layer.grow.At(share));
    if (layer.span) return PaintSpan(particle, placed, size, color);
    // Raised by 0.45 of its height, a standing picture has its foot slightly below its place: one
    // 2 high reaches from -0.1 to 1.9.
    PaintShape(ShapeAt(particle.shape), placed, Rect::FromCenter({0, layer.stands ? size.y * 0.45f : 0}, size), color);
  }

  /// One shape is stretched over the effect's length; several are strung along it.
  void PaintSpan(const Particle& particle, const Transform2D& placed, Vec2 size, Color color) const {
    // A length of 4 with particles of 0.7 gives 6 links of 0.67 each, so links stretch a little to
    // fill the length exactly.
    const int links = layer.shape.size() > 1 ? std::max(RoundToInt(moment.length / particle.size), 1) : 1;
    const float step = moment.length / links;
    const float overlap = links > 1 ? step * 0.04f : 0;
    // Seeded by the particle's own shape roll, so its links keep their shapes from frame to frame.
    Dice dice(seed, static_cast<int>(particle.shape * 1e6f));
    for (int link = 0; link < links; ++link) {
      const Rect area{{link * step - overlap, -size.y / 2}, {(link + 1) * step + overlap, size.y / 2}};
      PaintShape(ShapeAt(dice.Next()), placed, area, color);
    }
  }

  const ParticleShape& ShapeAt(float share) const {
    if (layer.swappable && moment.shape) return *moment.shape;
    return layer.shape[static_cast<size_t>(share * Count(layer.shape))];
  }

  void PaintShape(const ParticleShape& shape, const Transform2D& placed, Rect area, Color color) const {
    if (color.a <= 0 || area.IsEmpty()) return;
    const Vec2 frame = shape.base.Size();
    // Fits the picture into the area in its own proportions: one of 200 by 100 fills a square of 1
    // by 1 to 1 by 0.5, about the same centre.
    area = Rect::FromCenter(area.Center(), area.Size() * (frame / std::max(frame.x, frame.y)));
    // Uses the layer's largest size and not the particle's present one, so the value does not
    // change as a particle grows or shrinks.
    const float steadyScale = layer.size.high * unit * Length(moment.toWorld.xAxis) / std::max(frame.x, frame.y);
    list.AddPicture(shape.base, placed, area, {.tint = color, .additive = layer.additive, .steadyScale = steadyScale});
    if (!shape.light) return;
    list.AddPicture(shape.light, placed, area,
                    {.tint = LightToneOf(color), .additive = layer.additive, .steadyScale = steadyScale});
  }

  DrawList& list;
  const ParticleLayer& layer;
  const EffectMoment& moment;
  // Must stay declared before `turnOfLayer`, which is rolled from it as the members are set up in
  // this order.
  std::uint32_t seed;
  float turnOfLayer;
  /// Small particles grow less than their effect does, and there are more of them instead.
  float unit;
  // A small layer at size 4 has a unit of 2 and a density of 4; at size 0.25 the unit is 0.5 but
  // the density stays 1, so no particles are lost.
  float density;
};

}  // namespace

void PaintParticles(DrawList& list, const ParticleLayer& layer, int layerIndex, const EffectMoment& moment) {
  const LayerPainter painter(list, layer, layerIndex, moment);
  // A lasting layer ignores its rate.
  if (layer.lasting) {
    painter.PaintLasting();
  } else if (layer.rate > 0) {
    painter.PaintStream();
  } else {
    painter.PaintBurst();
  }
}

}  // namespace qm
