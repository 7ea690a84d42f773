#include "battle/core/presentation/CombatText.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/core/PoolingController.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/text/WorldText.h"
#include "foundation/RunState.h"

namespace qm {
namespace {

/// Texts are given a body's centre, and start clear of its face.
constexpr Vec2 kLift{0, 0.55f};
/// Shares of a text's life.
constexpr float kPopEnd = 0.2f;
constexpr float kFadeStart = 0.7f;
/// How far above its spot a text may start to stay clear of those already floating there; beyond it the oldest of
/// them makes room. It keeps a flurry of blows to a few readable numbers over the unit.
constexpr float kHighestStart = 1.5f;
/// Room between two texts, one above the other.
constexpr float kLineGap = 0.04f;
/// Raising it clear of one text can bring it into another's way.
constexpr int kPlacingPasses = 3;
/// Far more than the rounding of a place, so that a text passed over as too far away never was in the way.
constexpr float kFlightMargin = 0.001f;

/// The least move that shows a line of that size, centred there, whole on the screen; one wider than the screen is
/// centred on it.
Vec2 KeptInSight(Vec2 centre, Vec2 size) {
  const Rect shown = Camera::MainShownWorld();
  const Vec2 least = shown.min + size / 2.f;
  const Vec2 most = shown.max - size / 2.f;
  for (int axis = 0; axis < 2; ++axis) {
    centre[axis] = least[axis] > most[axis] ? shown.Center()[axis] : std::clamp(centre[axis], least[axis], most[axis]);
  }
  return centre;
}

}  // namespace

REGISTER(CombatText)

void CombatText::ShowDamage(Vec2 position, float damage, bool isCrit, bool isPureDamage, bool isTeamA) {
  if (isPureDamage) {
    SetColor(colorPureDamage, colorPureDamageOutline);
  } else if (isTeamA) {
    SetColor(colorHit_A, colorHitOutline_A);
  } else {
    SetColor(isCrit ? colorCrit_B : colorHit_B, colorHitOutline_B);
  }
  const int64_t amount = TruncateToLong(damage);
  Float(isCrit ? Format(FORMAT_ICON_DAMAGE, amount) : std::to_string(amount), position,
        isCrit || isPureDamage ? animHitCrit : animHitNormal);
}

void CombatText::ShowHeal(Vec2 position, float hp) {
  SetColor(colorHeal, colorHealOutline);
  Float(Format(FORMAT_HEAL, TruncateToLong(hp)), position, animHeal);
}

void CombatText::ShowStatus(Vec2 position, std::string content) {
  SetColor(colorStatus, colorStatusOutline);
  Float(std::move(content), position, animStatus);
}

void CombatText::ShowText(Vec2 position, std::string content, Color colorText) {
  SetColor(colorText, Color::Black());
  Float(std::move(content), position, animStatus);
}

void CombatText::SetColor(Color colorText, Color colorOutline) {
  textMesh->color = colorText;
  textMesh->outlineColor = colorOutline;
}

void CombatText::Float(std::string content, Vec2 position, const CombatTextMotion& newMotion) {
  static const PerRun<RandomSource> scatter;
  textMesh->text = std::move(content);
  motion = newMotion;
  const float stray = scatter->Range(-0.5f, 0.5f) * motion.scatter;
  origin = position + kLift + Vec2(stray, 0);
  travel = Vec2(stray, motion.rise);
  age = 0;
  Pose();
  StartInSight();
  StartClearOfOthers();
  Show();
}

Vec2 CombatText::SettledSize() { return textMesh->Extent() * (motion.size / textMesh->size); }

Vec2 CombatText::PoppedSize() { return SettledSize() * std::max(motion.pop, 1.f); }

void CombatText::StartInSight() {
  const Vec2 size = PoppedSize();
  origin = KeptInSight(origin, size);
  origin = KeptInSight(origin + travel, size) - travel;
}

float CombatText::HighestStartInSight() {
  return KeptInSight(Vec2(origin.x, std::numeric_limits<float>::max()), PoppedSize()).y - travel.y;
}

Vec2 CombatText::PlaceAt(float atAge) const { return origin + RisenAt(atAge); }

Vec2 CombatText::RisenAt(float atAge) const {
  const float remaining = 1 - Clamp01(atAge / motion.seconds);
  return travel * (1 - remaining * remaining);
}

float CombatText::SecondsLegible() const { return std::max(0.f, motion.seconds * kFadeStart - age); }

CombatText::Neighbour CombatText::AsNeighbour() { return {this, SettledSize(), SecondsLegible()}; }

Vec2 CombatText::Room(const Neighbour& mine, const Neighbour& other) {
  return (mine.size + other.size) / 2.f + Vec2(0, kLineGap);
}

// Each text stays between its origin and the end of its travel; where those stretches lie too far apart on either
// axis, the two never meet.
glm::bvec2 CombatText::MayMeetAlong(const Neighbour& mine, const Neighbour& other) const {
  const CombatText& them = *other.text;
  const auto size = [](Vec2 span) { return Vec2(std::abs(span.x), std::abs(span.y)); };
  const Vec2 apart = size(origin + travel / 2.f - (them.origin + them.travel / 2.f));
  const Vec2 reach = Room(mine, other) + (size(travel) + size(them.travel)) / 2.f + Vec2(kFlightMargin);
  return {apart.x < reach.x, apart.y < reach.y};
}

CombatText::Course CombatText::CourseBeside(const Neighbour& mine, const Neighbour& other) const {
  const CombatText& them = *other.text;
  const float together = std::min(mine.secondsLegible, other.secondsLegible);
  Course course{other, {}, {}};
  for (int sample = 0; sample <= kLookAheadSamples; ++sample) {
    const float later = together * static_cast<float>(sample) / kLookAheadSamples;
    course.theirs[sample] = them.PlaceAt(them.age + later);
    course.risen[sample] = RisenAt(age + later);
  }
  return course;
}

float CombatText::LowestStartClearOf(const Neighbour& mine, const Course& course) const {
  const Vec2 room = Room(mine, course.other);
  if (const glm::bvec2 mayMeet = MayMeetAlong(mine, course.other); !mayMeet.x || !mayMeet.y) return origin.y;

  float lowest = origin.y;
  for (int sample = 0; sample <= kLookAheadSamples; ++sample) {
    const Vec2 ours = origin + course.risen[sample];
    const Vec2 theirs = course.theirs[sample];
    if (std::abs(ours.x - theirs.x) < room.x && std::abs(ours.y - theirs.y) < room.y)
      lowest = std::max(lowest, origin.y + theirs.y + room.y - ours.y);
  }
  return lowest;
}

void CombatText::GatherOthersFloating(std::vector<Neighbour>& others) const {
  others.clear();
  others.reserve(GetNode().Parent()->Children().size());
  // Most of them rest in the pool, switched off: those are passed over before their components are searched.
  for (const auto& sibling : GetNode().Parent()->Children()) {
    if (!sibling->IsActiveSelf()) continue;
    CombatText* other = sibling->Get<CombatText>();
    if (other && other != this) others.push_back(other->AsNeighbour());
  }
}

void CombatText::StartClearOfOthers() {
  // The lists' room is kept from one text to the next, since texts come many to a second. A text placed while another
  // is, which nothing does now, would make lists of its own.
  thread_local std::vector<Neighbour> spareOthers;
  thread_local std::vector<Course> spareCourses;
  std::vector<Neighbour> others = std::exchange(spareOthers, {});
  std::vector<Course> inItsWay = std::exchange(spareCourses, {});
  PlaceClearOf(others, inItsWay);
  spareOthers = std::move(others);
  spareCourses = std::move(inItsWay);
}

void CombatText::PlaceClearOf(std::vector<Neighbour>& others, std::vector<Course>& inItsWay) {
  const float spot = origin.y;
  const float highest = std::max(spot, std::min(spot + kHighestStart, HighestStartInSight()));
  const Neighbour mine = AsNeighbour();
  GatherOthersFloating(others);
  // Only the start's height changes here, so those too far aside to meet it stay so, and are not asked again.
  inItsWay.clear();
  inItsWay.reserve(others.size());
  for (const Neighbour& other : others) {
    if (MayMeetAlong(mine, other).x) inItsWay.push_back(CourseBeside(mine, other));
  }
  while (true) {
    origin.y = spot;
    for (int pass = 0; pass < kPlacingPasses; ++pass) {
      for (const Course& course : inItsWay) origin.y = LowestStartClearOf(mine, course);
    }
    if (origin.y <= highest) break;
    const CombatText* retired = RetireOldestOf(mine, others);
    std::erase_if(inItsWay, [retired](const Course& course) { return course.other.text == retired; });
  }
  Pose();
}

CombatText* CombatText::RetireOldestOf(const Neighbour& mine, std::vector<Neighbour>& others) {
  std::vector<Neighbour> inItsColumn;
  inItsColumn.reserve(others.size());
  std::ranges::copy_if(others, std::back_inserter(inItsColumn), [&](const Neighbour& other) {
    return std::abs(origin.x - other.text->GetNode().LocalPosition().x) < (mine.size + other.size).x / 2;
  });
  const auto byAge = [](const Neighbour& other) { return other.text->age; };
  CombatText* oldest = std::ranges::max_element(inItsColumn.empty() ? others : inItsColumn, {}, byAge)->text;
  oldest->Deactive();
  std::erase_if(others, [oldest](const Neighbour& other) { return other.text == oldest; });
  return oldest;
}

void CombatText::OnFrame() {
  age += Time::Delta();
  if (age >= motion.seconds) return Deactive();
  Pose();
}

// The camera may follow a unit away from a text while it floats: it is held in sight meanwhile too.
void CombatText::Pose() {
  const float progress = age / motion.seconds;
  const float remaining = 1 - progress;
  WorldText& text = *textMesh;
  text.size = motion.size * Lerp(motion.pop, 1.f, Clamp01(progress / kPopEnd));
  text.color.a = Clamp01(remaining / (1 - kFadeStart));
  GetNode().SetLocalPosition(KeptInSight(PlaceAt(age), text.Extent()));
}

void CombatText::Deactive() {
  if (!IsActiveSelf()) return;  // Hidden means pooled, and one stored twice would be handed out twice.
  Hide();
  PoolingController::Instance().poolTextDamage.Store(this);
}

void CombatText::OnSceneLoaded() { Deactive(); }

}  // namespace qm
