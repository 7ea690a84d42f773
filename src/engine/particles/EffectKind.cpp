/*
 * Reads the parts of a particle effect from text and works out their values. The FromText
 * functions throw ContentError when a number or a shape's picture is missing or wrong. At and
 * Resolve then turn the parsed parts into a number for a share of life and a color that depends on
 * the effect's main one.
 */
#include "engine/particles/EffectKind.h"

#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"

namespace qm {
namespace {

constexpr Color kMixedColors[] = {{1, 0.35f, 0.4f}, {1, 0.85f, 0.25f}, {0.45f, 0.9f, 0.4f},
                                  {0.35f, 0.7f, 1}, {0.8f, 0.5f, 1},   {1, 0.6f, 0.2f}};
constexpr Color kShade{0.5f, 0.42f, 0.62f};

float NumberOf(std::string_view text) {
  const std::optional<double> number = ParseNumber(text);
  if (!number) throw ContentError("\"" + std::string(text) + "\" is not a number");
  return static_cast<float>(*number);
}

}  // namespace

Spread Spread::FromText(std::string_view text) {
  // "1..3" gives 1 and 3, and "2" gives 2 for both ends. The ends are not put in order.
  const size_t dots = text.find("..");
  const float low = NumberOf(text.substr(0, dots));
  return {low, dots == std::string_view::npos ? low : NumberOf(text.substr(dots + 2))};
}

LifeCurve LifeCurve::FromText(std::string_view text) {
  LifeCurve curve{Mapped(Split(text, " "), NumberOf)};
  if (curve.values.empty()) throw ContentError("a curve needs a value");
  return curve;
}

float LifeCurve::At(float share) const {
  // With one value there is no second to blend with, and the size minus 2 below would wrap round.
  if (values.size() == 1) return values[0];
  const float place = share * static_cast<float>(values.size() - 1);
  // Held to the last pair, so that a share of 1 stays inside: with three values the place is 2,
  // the index 1, and the blend ends fully on the third value.
  const size_t index = std::min(static_cast<size_t>(place), values.size() - 2);
  return Lerp(values[index], values[index + 1], place - static_cast<float>(index));
}

ParticleShape ParticleShape::FromText(std::string_view name) {
  // A name with a slash or colon is a picture's own path and has no light layer. Any other is
  // looked up among the shared shapes, along with its "-light" partner, which may be missing.
  const bool isPicture = name.find_first_of("/:") != std::string_view::npos;
  const std::string path = (isPicture ? "" : "Effects/shapes#") + std::string(name);
  ParticleShape shape{Picture::Find(path), isPicture ? Picture() : Picture::Find(path + "-light")};
  if (!shape.base) throw ContentError("unknown particle shape \"" + std::string(name) + "\"");
  return shape;
}

ParticleColor ParticleColor::FromText(std::string_view text) {
  if (text == "main") return {Tone::Main, {}};
  if (text == "light") return {Tone::Light, {}};
  if (text == "dark") return {Tone::Dark, {}};
  if (text == "mixed") return {Tone::Mixed, {}};
  // Whatever is not one of the four exact words must be a color.
  return {Tone::Fixed, Color::FromText(text)};
}

Color ParticleColor::Resolve(Color main, float share) const {
  switch (tone) {
    case Tone::Main: return main;
    case Tone::Light: return LightToneOf(main);
    case Tone::Dark: return main * kShade;
    case Tone::Mixed: return kMixedColors[static_cast<int>(share * std::size(kMixedColors))].WithAlpha(main.a);
    case Tone::Fixed: break;
  }
  // Both alphas count: 0.5 in the fixed color under a main color of 0.5 gives 0.25.
  return fixed.WithAlpha(fixed.a * main.a);
}

Color LightToneOf(Color color) {
  // Dark channels are lifted the most and full ones stay: 0 becomes 0.35, 0.5 about 0.92, and 1
  // remains 1.
  const auto lighten = [](float channel) { return 1 - 0.65f * (1 - channel) * (1 - channel) * (1 - channel); };
  return {lighten(color.r), lighten(color.g), lighten(color.b), color.a};
}

}  // namespace qm
