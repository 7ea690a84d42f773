#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace qm {

class WorldText;

/// How a floating text moves: it pops up large, settles while it rises, and fades. Lengths are world units.
struct CombatTextMotion {
  float seconds = 0.8f;
  float size = 0.4f;
  /// Its size at the first moment, as a multiple of `size`.
  float pop = 1.5f;
  float rise = 0.8f;
  /// How far it may stray sideways, which keeps a flurry of numbers apart.
  float scatter = 0;
  FIELDS(seconds, size, pop, rise, scatter)
};

/// A damage, heal or status text that floats up from a unit and then returns to its pool.
class CombatText final : public Component {
 public:
  static constexpr std::string_view FORMAT_ICON_DAMAGE = "<sprite=0> {0}";
  static constexpr std::string_view FORMAT_HEAL = "+{0}";

  void ShowDamage(Vec2 position, float damage, bool isCrit, bool isPureDamage, bool isTeamA);
  void ShowHeal(Vec2 position, float hp);
  void ShowStatus(Vec2 position, std::string content);
  void ShowText(Vec2 position, std::string content, Color colorText);
  void Deactive();

  Ref<WorldText> textMesh;
  CombatTextMotion animHitNormal, animHitCrit, animHeal, animStatus;
  Color colorHit_A, colorHitOutline_A;
  Color colorHit_B, colorHitOutline_B, colorCrit_B;
  Color colorPureDamage, colorPureDamageOutline;
  Color colorHeal, colorHealOutline;
  Color colorStatus, colorStatusOutline;
  FIELDS(textMesh, animHitNormal, animHitCrit, animHeal, animStatus, colorHit_A, colorHitOutline_A, colorHit_B,
         colorHitOutline_B, colorCrit_B, colorPureDamage, colorPureDamageOutline, colorHeal, colorHealOutline,
         colorStatus, colorStatusOutline)

 protected:
  void OnFrame() override;
  void OnSceneLoaded() override;

 private:
  void SetColor(Color colorText, Color colorOutline);
  void Float(std::string content, Vec2 position, const CombatTextMotion& newMotion);
  /// Raises a new text until it stays clear of those already floating for as long as both can be read; where that
  /// would lift it too far, the oldest of those in its way make room.
  void StartClearOfOthers();
  /// A text and its measures while a new one is placed, which do not change meanwhile.
  struct Neighbour {
    CombatText* text;
    Vec2 size;
    float secondsLegible;
  };

  /// Moments of their flight at which a new text is held clear of another.
  static constexpr int kLookAheadSamples = 6;
  /// Where a neighbour will be at each moment at which a new text is held clear of it, and how far the new text will
  /// have risen from its start by then: neither changes while its start is placed.
  struct Course {
    Neighbour other;
    std::array<Vec2, kLookAheadSamples + 1> theirs;
    std::array<Vec2, kLookAheadSamples + 1> risen;
  };

  Neighbour AsNeighbour();
  Course CourseBeside(const Neighbour& mine, const Neighbour& other) const;
  /// The room that the two lines need between their middles.
  static Vec2 Room(const Neighbour& mine, const Neighbour& other);
  /// Along each axis, whether their flights come near enough to meet.
  glm::bvec2 MayMeetAlong(const Neighbour& mine, const Neighbour& other) const;
  /// The lowest start, from where it stands now, at which it keeps out of that text's way.
  float LowestStartClearOf(const Neighbour& mine, const Course& course) const;
  /// Into a list whose room is kept.
  void GatherOthersFloating(std::vector<Neighbour>& others) const;
  /// As `StartClearOfOthers`, with lists to fill.
  void PlaceClearOf(std::vector<Neighbour>& others, std::vector<Course>& inItsWay);
  /// Of those above or below it, else of all; gives the one retired.
  CombatText* RetireOldestOf(const Neighbour& mine, std::vector<Neighbour>& others);
  /// Its line as it settles: a pop is over in a moment.
  Vec2 SettledSize();
  /// Its line at its largest, as it pops.
  Vec2 PoppedSize();
  /// Moves its flight in from the edges of the view, so that it shows whole from start to end.
  void StartInSight();
  /// The highest start from which it ends still in sight.
  float HighestStartInSight();
  Vec2 PlaceAt(float atAge) const;
  /// How far from its origin it has floated by then.
  Vec2 RisenAt(float atAge) const;
  /// Until it starts to fade.
  float SecondsLegible() const;
  void Pose();

  CombatTextMotion motion;
  Vec2 origin{0, 0};
  Vec2 travel{0, 0};
  float age = 0;
};

}  // namespace qm
