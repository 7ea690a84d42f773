/*
 * Draws a unit's ailments afresh from its controllers with each call of `Draw`, so it stores none
 * itself. The ice goes down first, then the row of badges, which runs to the right from
 * `firstBadge`, an offset from this node.
 */
#include "battle/core/effects/CrowdControlController.h"
#include "battle/core/effects/DamageOverTimeController.h"
#include "battle/core/unit/BaseUnit.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace qm {

/// Shows the ailments that have no effect of their own: a row of badges beside the health bar, and a block of ice.
class StatusBadges final : public Renderer {
 public:
  void OnCreate() override { unit = GetNode().GetInParents<BaseUnit>(); }

  void Draw(DrawList& list) override {
    if (!unit || !unit->crowdController) return;
    if (unit->crowdController->isFrozen()) DrawIce(list);
    Vec2 place = Position() + firstBadge;
    for (const Picture* badge : ActiveBadges()) {
      const Vec2 size = badge->Size() * (badgeHeight / badge->Size().y);
      list.AddPicture(*badge, {}, Rect::FromCenter(place, size));
      // Steps by the height, not the width, so the centres are evenly spaced; a picture wider than
      // it is high would reach into the next one's place.
      place.x += badgeHeight;
    }
  }

  Picture burn, poison, bleed, taunt, silentUltimate, ice;
  Vec2 firstBadge{0, 0};
  float badgeHeight = 0.26f;
  FIELDS(burn, poison, bleed, taunt, silentUltimate, ice, firstBadge, badgeHeight)

 private:
  // The order of the checks is the order of the row, and an absent ailment leaves no gap.
  std::vector<const Picture*> ActiveBadges() const {
    std::vector<const Picture*> badges;
    if (unit->dotController->Has(DamageOverTimeType::Burn)) badges.push_back(&burn);
    if (unit->dotController->Has(DamageOverTimeType::Poison)) badges.push_back(&poison);
    if (unit->dotController->Has(DamageOverTimeType::Bleed)) badges.push_back(&bleed);
    if (unit->crowdController->isTaunted()) badges.push_back(&taunt);
    if (unit->crowdController->isSilencedUltimate()) badges.push_back(&silentUltimate);
    return badges;
  }

  /// From just below the feet up to the bar.
  void DrawIce(DrawList& list) const {
    const Vec2 feet = unit->Position();
    const float height = Position().y - feet.y;
    const Vec2 size = ice.Size() * (height / ice.Size().y);
    // The ice is `height` tall and centred at 0.42 of it, so it reaches from 0.08 of the height
    // below the feet to 0.92 above them.
    list.AddPicture(ice, {}, Rect::FromCenter(feet + Vec2(0, height * 0.42f), size));
  }

  Ref<BaseUnit> unit;
};

REGISTER(StatusBadges)

}  // namespace qm
