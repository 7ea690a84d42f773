#pragma once

#include <cstdint>

namespace qm {

/// The clocks of the running world, in seconds. They move only when the world steps.
class Time {
 public:
  /// Game time, which runs at `Scale()`.
  static double Now() { return state.now; }
  /// The game time that this frame covers, or the length of the step inside a fixed step.
  static float Delta() { return state.delta; }
  /// Time since the start, whatever the scale.
  static double RealNow() { return state.realNow; }
  static float RealDelta() { return state.realDelta; }
  static int64_t Frame() { return state.frame; }

  static float Scale() { return state.scale; }
  static void SetScale(float scale) { state.scale = scale; }
  static float FixedDelta() { return state.fixedDelta; }
  static void SetFixedDelta(float seconds);
  /// How often the game wants to be stepped, per second. Whoever runs the loop follows it.
  static int TargetFrameRate() { return state.targetFrameRate; }
  static void SetTargetFrameRate(int framesPerSecond) { state.targetFrameRate = framesPerSecond; }

 private:
  friend class World;

  struct State {
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    float fixedDelta = 0.02f;
    int64_t frame = 0;
    int targetFrameRate = 60;
  };
  static State state;
};

}  // namespace qm
