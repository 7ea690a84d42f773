/*
 * Draws a ribbon through the places where the node has lately been, tapering to its tail, with a
 * narrower band in a paler tone on top. Draw records the present place before either band reads
 * the track, which must not be empty.
 */
#include "engine/particles/Trail.h"

#include "engine/particles/EffectKind.h"
#include "engine/render/Ribbon.h"
#include "engine/scene/Prefab.h"

namespace qm {

REGISTER(Trail)
REGISTER_ELEMENT(trail, Trail)

namespace {

constexpr int kSteps = 14;
constexpr float kCoreShare = 0.45f;

}  // namespace

Trail::Trail() {
  sortingLayer = SortingLayer::Effects;
  sortingOrder = -1;
}

void Trail::Clear() {
  track.Clear();
  // The age starts again from 0, which only an emptied track can take, as its times must not fall.
  startTime = Time::Now();
}

void Trail::Draw(DrawList& list) {
  const auto age = static_cast<float>(Time::Now() - startTime);
  track.Record(age, Position(), seconds);
  DrawBand(list, age, width, color);
  DrawBand(list, age, width * kCoreShare, LightToneOf(color));
}

void Trail::DrawBand(DrawList& list, float age, float headWidth, Color tone) const {
  const float step = seconds / kSteps;
  Ribbon ribbon;
  for (int index = 0; index <= kSteps; ++index) {
    const float time = age - index * step;
    const float share = 1 - static_cast<float>(index) / kSteps;
    // Taken across both neighbours for a smooth bend. Beyond either end the track gives its
    // nearest place.
    const Vec2 heading = Normalized(track.At(time + step) - track.At(time - step));
    const Vec2 side = Vec2(-heading.y, heading.x) * (headWidth * share / 2);
    const Vec2 position = track.At(time);
    // Full alpha along the front half, then fading to nothing: half is left at a share of 0.25.
    ribbon.Add(position + side, position - side, tone.WithAlpha(tone.a * Clamp01(2 * share)));
  }
  ribbon.Draw(list, {});
}

}  // namespace qm
