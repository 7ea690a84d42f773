#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "platform/DateTime.h"

namespace qm {

class AudioSource;
class Button;
class Node;

enum class ColorButton { Yellow, Blue, Green, Brown, Orange };

/// Small helpers that the whole game shares. Delayed and end-of-frame actions are the engine's; see `Component`.
namespace Extensions {

/// "1,234,567"; halves round away from zero.
std::string ToStringN(double number);
/// A stat as a whole number in groups of thousands; halves round to the even neighbour, as stats do everywhere.
std::string ToStringStat(double number);
/// Whole millions, billions and trillions: 1,500,000 is "2M", while 999,999 stays as it is.
std::string ToStringNumberShort(double number);
/// "7/10" in grouped numbers; progress beyond the target reads as the target, since the task is done.
std::string ToStringProgress(double progress, double target);
/// "04:05" or "03:04:05"; whole days are dropped.
std::string ToStringTimer(double seconds);
/// "26:03:04".
std::string GetFormattedTimerShort(TimeSpan span);
/// "1 Day 5 Hours", localised.
std::string GetFormattedTimerLong(TimeSpan span);

/// Since the start of 1970, as the save stores instants.
double ToMiliseconds(DateTime instant);
DateTime ToDateTime(double milliseconds);

void FaceUpAxisToPoint(Node& node, Vec2 point);
void FaceRightAxisToPoint(Node& node, Vec2 point);
Vec2 GetPointRotate(const Node& node, float degrees, float distance);
/// A point on a sphere of a radius between the two, seen from above: it may well lie closer than `minRadius`.
Vec2 GetRandomPointAround(Vec2 point, float minRadius, float maxRadius);

/// Enables the button in its colour, or disables it in grey.
void Active(Button& button, bool isActive, ColorButton color = ColorButton::Yellow);
/// Silences a unit's own sound source in the lobby's backdrop battle and while effects are muted.
void CheckActive(AudioSource& source);

using Random::Shuffle;

}  // namespace Extensions

namespace MathUtils {

/// The point of a jump at `t` from 0 to 1. Beyond 1 it stays over `end` and goes on falling.
Vec2 Parabola(Vec2 start, Vec2 end, float height, float t);

}  // namespace MathUtils

namespace VectorUtils {

using qm::SqrDistance;

inline bool IsInRange(Vec2 start, Vec2 end, float range) { return SqrDistance(start, end) <= range * range; }

}  // namespace VectorUtils

}  // namespace qm
