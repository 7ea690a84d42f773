#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/particles/Track.h"
#include "engine/render/RenderQueue.h"

namespace qm {

struct EffectKind;
struct EffectMoment;
struct ParticleShape;

/// An effect of the library in a colour, a size and a duration. See docs/effects.md. Without a `kind` it only groups
/// the effects below it. It does no work unless it is drawn, and has no bearing on the game.
class ParticleEffect final : public Renderer {
 public:
  ParticleEffect() { sortingLayer = SortingLayer::Effects; }

  // These act on the effects below the node too.

  /// Shows the node and starts over. A continuous effect that is under way just goes on.
  void Play();
  void PlayAt(Vec2 position);
  /// No more particles are born; those that there are live out their lives.
  void Stop();
  /// Stops, and removes all particles.
  void Clear();
  /// Until the last particle is gone.
  bool IsPlaying() const;

  void OnBind() override;
  void OnShow() override;
  void OnHide() override { startTime.reset(); }
  void Enqueue(RenderQueue& queue) override;
  void Draw(DrawList& list) override { DrawLayers(list, false); }
  void DrawOnGround(DrawList& list) override { DrawLayers(list, true); }
  /// What it draws, on the ground too, once it has played for as long as its lasting particles take to come in, as the
  /// screen that it shows on stands once open: for a hidden copy of that screen, on which it never plays. Nothing if it
  /// does not begin as it is shown, or leaves a trail.
  void DrawAhead(DrawList& list) const;

  std::string kind;
  std::optional<Color> color;
  /// The radius of what it covers, in the node's units.
  float size = 1;
  /// The upright radius of what it covers on the ground, for an area of an exact shape.
  std::optional<float> radiusY;
  /// How far a beam reaches along the x axis.
  float length = 4;
  /// A one-off effect is stretched to last so long; a continuous one stops by itself after so long.
  std::optional<float> duration;
  float delay = 0;
  /// Another shape or picture for the effect's main particles.
  std::string shape;
  /// Starts each time it is shown.
  bool autoPlay = true;
  /// Goes on while the game is paused or slowed.
  bool realTime = false;
  FIELDS(kind, color, size, radiusY, length, duration, delay, shape, autoPlay, realTime)

 private:
  void Begin();
  double Clock() const;
  /// These two are in the kind's own seconds.
  float Age() const;
  float StopAge() const;
  bool HasParticles() const;
  void DrawLayers(DrawList& list, bool onGround);
  /// At that age of its kind's own seconds.
  EffectMoment MomentAt(float age) const;
  void DrawLayersAt(DrawList& list, bool onGround, const EffectMoment& moment) const;

  const EffectKind* effect = nullptr;
  std::shared_ptr<const ParticleShape> ownShape;
  std::optional<double> startTime;
  std::optional<float> stoppedAtAge;
  std::uint32_t seed = 0;
  Track track;
};

}  // namespace qm
