#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Fields.h"
#include "engine/render/Picture.h"

namespace qm {

/// A number, or "LOW..HIGH" for one that each particle draws for itself.
struct Spread {
  static Spread FromText(std::string_view text);
  float At(float share) const { return Lerp(low, high, share); }

  float low = 0;
  float high = 0;
};

/// Values at even steps through a particle's life, such as "0 1 1 0".
struct LifeCurve {
  static LifeCurve FromText(std::string_view text);
  float At(float share) const;

  std::vector<float> values{1};
};

/// A shape of "Art/Effects/shapes.svg" by its name, or any picture.
struct ParticleShape {
  static ParticleShape FromText(std::string_view name);

  Picture base;
  /// Laid over the base in a paler tone.
  Picture light;
};

/// A colour, or a tone of the effect's colour: "main", "light", "dark", or "mixed" for a different hue each.
struct ParticleColor {
  enum class Tone { Fixed, Main, Light, Dark, Mixed };

  static ParticleColor FromText(std::string_view text);
  Color Resolve(Color main, float share) const;

  Tone tone = Tone::Main;
  Color fixed;
};

/// The colour as it looks where it is hottest: orange goes to yellow, blue to cyan.
Color LightToneOf(Color color);

/// `Floor` moves along the ground, `Lying` is also drawn flat, and `Ground` is also drawn beneath the figures.
NAMED_ENUM(ParticlePlane, Air, Floor, Lying, Ground);

/// Particles that behave alike. Lengths are multiples of the effect's size. docs/effects.md explains each field.
struct ParticleLayer {
  /// Made, copied and let go of by code compiled once, in ParticleLayer.cpp, as the layer has many fields.
  ParticleLayer();
  ParticleLayer(const ParticleLayer& other);
  ParticleLayer(ParticleLayer&& other) noexcept;
  ParticleLayer& operator=(const ParticleLayer& other);
  ParticleLayer& operator=(ParticleLayer&& other) noexcept;
  ~ParticleLayer();

  std::vector<ParticleShape> shape;
  bool swappable = false;
  ParticleColor color;
  std::optional<ParticleColor> endColor;
  float alpha = 1;
  bool additive = false;

  int count = 1;
  float rate = 0;
  bool lasting = false;
  float delay = 0;
  float over = 0;
  Spread life{0.5f, 0.5f};
  std::optional<int> seed;

  ParticlePlane plane = ParticlePlane::Air;
  Vec2 at{0, 0};
  Spread radius;
  Spread angle{0, 360};
  bool along = false;
  bool tip = false;
  bool span = false;
  bool world = false;

  Spread speed;
  float drag = 0;
  float orbit = 0;
  Spread rise;
  float gravity = 0;
  Vec2 from{0, 0};

  Spread size{1, 1};
  bool small = false;
  float aspect = 1;
  bool stands = false;
  LifeCurve grow, thin, fade;
  Spread rotation;
  Spread spin;
  bool align = false;
  FIELDS(shape, swappable, color, endColor, alpha, additive, count, rate, lasting, delay, over, life, seed, plane, at,
         radius, angle, along, tip, span, world, speed, drag, orbit, rise, gravity, from, size, small, aspect, stands,
         grow, thin, fade, rotation, spin, align)
};

/// The many fields of a layer are listed by code compiled once, in ParticleLayerFields.cpp.
extern template void ListFieldsOf(ParticleLayer&, FieldVisitor&);

/// One entry of the effect library, "Effects/*.xml".
struct EffectKind {
  /// An unknown name is a `ContentError`.
  static const EffectKind& Named(std::string_view name);
  static const std::vector<EffectKind>& All();

  std::string name;
  Color color;
  /// The ratio of height to width of what lies on the ground.
  float flatten = 0.5f;

  std::vector<ParticleLayer> layers;
  /// It goes on until it is stopped.
  bool isContinuous = false;
  /// Seconds until the last particle is gone: from the start, or for a continuous effect from the stop.
  float seconds = 0;
  bool touchesGround = false;
  bool leavesParticlesBehind = false;
  FIELDS(name, color, flatten)
};

}  // namespace qm
