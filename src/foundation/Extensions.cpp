/*
 * Formats numbers and times for display, converts instants to and from milliseconds, and helps
 * with small geometry, button and sound tasks. The functions keep no state of their own, though
 * `CheckActive` reads the current game mode and the mute setting. Plain, stat and shortened
 * numbers all end in `ToStringN`, so their grouping is changed there.
 */
#include "foundation/Extensions.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "foundation/AudioManager.h"
#include "foundation/DynamicValue.h"
#include "foundation/enums/GameModeType.h"
#include "foundation/localize/Localize.h"

namespace qm {
namespace Extensions {
namespace {

// Zero takes the singular here and in the two below: "0 Day".
std::string DaysText(int count) { return count > 1 ? Localize("{0} Days", count) : Localize("{0} Day", count); }
std::string HoursText(int count) { return count > 1 ? Localize("{0} Hours", count) : Localize("{0} Hour", count); }
std::string MinutesText(int count) {
  return count > 1 ? Localize("{0} Minutes", count) : Localize("{0} Minute", count);
}

}  // namespace

std::string ToStringN(double number) { return Format("{0:n0}", number); }

// Rounding comes first, so `ToStringN` gets a whole number: 2.5 gives "2" here but "3" there.
std::string ToStringStat(double number) { return ToStringN(static_cast<double>(RoundToLong(number))); }

std::string ToStringNumberShort(double number) {
  // Must run from the largest unit down, as the first match wins. The unit is chosen before
  // rounding, so 999,600,000 becomes "1,000M", not "1B".
  constexpr std::pair<double, char> kUnits[] = {{1e12, 'T'}, {1e9, 'B'}, {1e6, 'M'}};
  for (const auto& [unit, suffix] : kUnits) {
    if (std::abs(number) >= unit) return ToStringN(number / unit) + suffix;
  }
  return ToStringN(number);
}

std::string ToStringProgress(double progress, double target) {
  return Format("{0:n0}/{1:n0}", std::min(progress, target), target);
}

std::string ToStringTimer(double seconds) {
  const TimeSpan span = TimeSpan::FromSeconds(seconds);
  // Looks only at the hours within the day: 86,700 seconds, a day and five minutes, give "05:00".
  if (span.Hours() == 0) return Format("{0:00}:{1:00}", span.Minutes(), span.Seconds());
  return Format("{0:00}:{1:00}:{2:00}", span.Hours(), span.Minutes(), span.Seconds());
}

std::string GetFormattedTimerShort(TimeSpan span) {
  return Format("{0:00}:{1:00}:{2:00}", span.Days() * 24 + span.Hours(), span.Minutes(), span.Seconds());
}

std::string GetFormattedTimerLong(TimeSpan span) {
  const bool hasHours = span.Hours() > 0;
  // Beside days only one smaller unit fits: 1 day 2 hours 30 minutes loses its minutes, while 1
  // day 0 hours 5 minutes reads "1 Day 5 Minutes".
  if (span.Days() > 0)
    return DaysText(span.Days()) + " " + (hasHours ? HoursText(span.Hours()) : MinutesText(span.Minutes()));
  return (hasHours ? HoursText(span.Hours()) + " " : "") + MinutesText(span.Minutes());
}

double ToMiliseconds(DateTime instant) { return instant.SinceEpoch().TotalMilliseconds(); }

DateTime ToDateTime(double milliseconds) {
  constexpr double kEndOfYear9999 = 253'402'300'799'999;  // Keeps a damaged save within the calendar.
  return DateTime::FromEpoch(
      TimeSpan::FromMilliseconds(std::clamp(std::round(milliseconds), -kEndOfYear9999, kEndOfYear9999)));
}

// Angles count from the right axis, so a point straight above, at 90 degrees, leaves the node
// unrotated.
void FaceUpAxisToPoint(Node& node, Vec2 point) { node.SetRotation(AngleOf(point - node.Position()) - 90); }

void FaceRightAxisToPoint(Node& node, Vec2 point) { node.SetRotation(AngleOf(point - node.Position())); }

Vec2 GetPointRotate(const Node& node, float degrees, float distance) {
  return node.Position() + DirectionOf(degrees) * distance;
}

Vec2 GetRandomPointAround(Vec2 point, float minRadius, float maxRadius) {
  // An even spread of heights gives an even spread over the sphere. At height 0.6 the circle has
  // radius 0.8, so a drawn radius of 5 lands 4 away from the point.
  const float height = Random::Range(-1.f, 1.f);
  const Vec2 onSphere = DirectionOf(Random::Range(0.f, 360.f)) * std::sqrt(1 - height * height);
  return point + onSphere * Random::Range(minRadius, maxRadius);
}

void Active(Button& button, bool isActive, ColorButton color) {
  // In the order of `ColorButton`, whose value is the index; a new colour needs its picture at the
  // same place.
  constexpr std::string_view kPictures[] = {"UI/button-gold", "UI/button-blue", "UI/button-green", "UI/button-dark",
                                            "UI/button-orange"};
  button.interactable = isActive;
  button.background = Picture::Load(isActive ? kPictures[ToInt(color)] : "UI/button-grey");
}

void CheckActive(AudioSource& source) {
  source.SetEnabled(!IsLobbyMode(DynamicValue::gameMode) && !AudioManager::isMuteSfx());
}

}  // namespace Extensions

Vec2 MathUtils::Parabola(Vec2 start, Vec2 end, float height, float t) {
  return Lerp(start, end, Clamp01(t)) + Vec2(0, 4 * height * (t - t * t));
}

}  // namespace qm
