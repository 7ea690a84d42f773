/*
 * Draws a marked area as two fills and two rims: the whole shape, and an inner copy that grows
 * with the share of the duration that has passed. The outline is made in the node's space, scaled
 * there for the inner copy, and only then taken to the world, so the inner shape grows from the
 * node's origin. Nothing is kept between frames but the start time.
 */
#include "engine/particles/GroundWarning.h"

#include <cmath>

#include "engine/core/Lists.h"
#include "engine/render/Ribbon.h"
#include "engine/scene/Prefab.h"

namespace qm {

REGISTER(GroundWarning)
REGISTER_ELEMENT(warning, GroundWarning)

namespace {

constexpr int kArcSteps = 56;
constexpr float kRimWidth = 0.07f;
constexpr float kFadeInSeconds = 0.12f;
constexpr float kPulsesPerSecond = 3;

/// The outline must be in full view of its first point.
void Fill(DrawList& list, const std::vector<Vec2>& outline, Color color) {
  const auto mesh = Mapped(outline, [&](Vec2 point) { return MeshVertex{point, {0.5f, 0.5f}, color}; });
  std::vector<std::uint16_t> triangles;
  // A fan from the first point: four points give the triangles 0 1 2 and 0 2 3.
  for (int index = 2; index < Count(outline); ++index) {
    for (const int corner : {0, index - 1, index}) triangles.push_back(static_cast<std::uint16_t>(corner));
  }
  list.AddMesh(Picture::White(), {}, {1, 1}, mesh, triangles);
}

void Stroke(DrawList& list, const std::vector<Vec2>& outline, float width, Color color) {
  const int count = Count(outline);
  Ribbon ribbon;
  // One step past the last point comes back to the first, which closes the rim.
  for (int index = 0; index <= count; ++index) {
    const Vec2 point = outline[index % count];
    const Vec2 arriving = Normalized(point - outline[(index + count - 1) % count]);
    const Vec2 heading = Normalized(arriving + Normalized(outline[(index + 1) % count] - point));
    // At a corner the rim must be longer across to keep its width: at a right angle the cosine is
    // 0.71, so half a width of 0.035 becomes 0.05. The floor of 0.4 keeps sharp corners from
    // reaching beyond 2.5 times the half width.
    const Vec2 mitre = Vec2(-heading.y, heading.x) * (width / 2 / std::max(Dot(heading, arriving), 0.4f));
    ribbon.Add(point + mitre, point - mitre, color);
  }
  ribbon.Draw(list, {});
}

}  // namespace

void GroundWarning::Play(float seconds) {
  duration = seconds;
  startTime = Time::Now();
  Show();
}

std::vector<Vec2> GroundWarning::Outline() const {
  const Vec2 half = shape == WarningShape::Ellipse || shape == WarningShape::Box ? size / 2.f : Vec2(radius);
  if (shape == WarningShape::Box) return {-half, {half.x, -half.y}, half, {-half.x, half.y}};

  std::vector<Vec2> outline;
  const bool isCone = shape == WarningShape::Cone;
  if (isCone) outline.emplace_back(0, 0);
  // A cone's 56 points include both edges, hence 55 steps. A full turn has 56 steps, as its last
  // point must not repeat the first.
  const float step = isCone ? angle / (kArcSteps - 1) : 360.f / kArcSteps;
  for (int index = 0; index < kArcSteps; ++index) outline.push_back(DirectionOf(index * step - angle / 2) * half);
  return outline;
}

void GroundWarning::Draw(DrawList& list) {
  const auto age = static_cast<float>(Time::Now() - startTime);
  // A duration of 0 is full at once, without a division by zero.
  const float progress = duration > 0 ? Clamp01(age / duration) : 1;
  const float alpha = color.a * Clamp01(age / kFadeInSeconds);
  const float pulse = 0.5f + 0.5f * std::sin(2 * kPi * kPulsesPerSecond * age);
  // A box fills across its shorter side, at full length from the start: one of 2 by 1 is filled 2
  // by 0.5 at half time.
  const Vec2 filled =
      shape == WarningShape::Box ? (size.x < size.y ? Vec2(progress, 1) : Vec2(1, progress)) : Vec2(progress);

  const std::vector<Vec2> outline = Outline();
  const auto whole = Mapped(outline, [&](Vec2 point) { return GetNode().ToWorld(point); });
  const auto inner = Mapped(outline, [&](Vec2 point) { return GetNode().ToWorld(point * filled); });
  // Thin red over grass would look brown.
  Fill(list, whole, Lerp(color, Color::White(), 0.22f).WithAlpha(alpha * Lerp(0.5f, 0.58f, pulse)));
  Fill(list, inner, color.WithAlpha(alpha * 0.45f));
  Stroke(list, inner, kRimWidth * 0.6f, Lerp(color, Color::White(), 0.6f).WithAlpha(alpha * 0.8f));
  Stroke(list, whole, kRimWidth, Lerp(color, Color::White(), 0.25f * pulse).WithAlpha(alpha));
}

}  // namespace qm
