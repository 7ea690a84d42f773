#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/core/Math.h"

namespace qm {

/// Gives the same numbers for the same seed on every machine.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 1) : state(seed) {}

  uint64_t Next();
  /// From 0 to 1, both included.
  float Value();
  /// `max` is excluded; an empty range gives `min`.
  int Range(int min, int max);
  /// `max` is included.
  float Range(float min, float max);
  Vec2 InsideUnitCircle();
  /// A point inside the unit ball, as seen from straight ahead: its depth is dropped, so it lies nearer the middle
  /// more often than a point of the circle does.
  Vec2 InsideUnitSphere();

 private:
  uint64_t state;
};

/// The one source that the rules draw from. Whatever is only seen or heard keeps a `RandomSource` of its own.
namespace Random {

RandomSource& Source();
inline void Seed(uint64_t seed) { Source() = RandomSource(seed); }
inline float Value() { return Source().Value(); }
inline int Range(int min, int max) { return Source().Range(min, max); }
inline float Range(float min, float max) { return Source().Range(min, max); }
inline Vec2 InsideUnitCircle() { return Source().InsideUnitCircle(); }
/// A chance of 0 or less never happens, and one of 1 or more always does.
inline bool Chance(float chance) { return chance > 0 && Value() <= chance; }

template <class List>
auto Pick(const List& list) {
  if (std::empty(list)) throw std::out_of_range("Picked from an empty list.");
  return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
}

template <class List>
void Shuffle(List& list) {
  for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last)
    std::swap(list[last], list[Range(0, last + 1)]);
}

}  // namespace Random

}  // namespace qm
