#pragma once

#include "battle/core/effects/EffectController.h"
#include "engine/core/OrderedMap.h"

namespace qm {

class BaseFx;

/// Decides whether a crowd control lands and for how long it holds. The unit plays the reaction.
class CrowdControlController final : public EffectController {
 public:
  static constexpr float INTERVAL_TIMER = 0.1f;

  /// From 0 to twice the rate: each point between pierce and resistance counts in full.
  static float LandingChance(float rate, float controlPierce, float controlResistance);

  void TakeCC(const CrowdControls& controls);
  void TakeCC(const CrowdControlData& control);
  /// Whether it is even rolled for.
  bool IsReceivedThisCC(const CrowdControlData& control) const;
  void RemoveCC(CrowdControlType type);
  void RemoveAllCCs();
  /// Wears a freeze down.
  void OnTakeDamage(float damage);
  void Reset();

  bool Has(CrowdControlType type) const { return !remainingCCData.empty() && remainingCCData.contains(type); }
  bool isStunned() const { return Has(CrowdControlType::Stun); }
  bool isFrozen() const { return Has(CrowdControlType::Freeze); }
  bool isParalyzed() const { return Has(CrowdControlType::Paralyze); }
  bool isRooted() const { return Has(CrowdControlType::Rooted); }
  bool isTaunted() const { return Has(CrowdControlType::Taunted); }
  bool isKnockedBack() const { return Has(CrowdControlType::KnockBack); }
  bool isKnockedDown() const { return isGettingUp || Has(CrowdControlType::KnockDown); }
  bool isKnockedUp() const;
  bool isSilenced() const { return Has(CrowdControlType::Silent); }
  bool isSilencedUltimate() const { return Has(CrowdControlType::SilentUltimate); }
  bool isDisarm() const { return Has(CrowdControlType::Disarm); }
  bool isCharm() const { return Has(CrowdControlType::Charm); }
  bool isHex() const { return Has(CrowdControlType::Hex); }
  bool isFear() const { return Has(CrowdControlType::Fear); }

  bool isKnocked() const;
  bool isHardCC() const;
  bool isDisableMove() const;
  bool isDisableAttack() const;
  bool isDisableSkill() const;
  bool isDisableKnock() const;
  bool isDisablePull() const;

  /// A type is present exactly while it holds.
  OrderedMap<CrowdControlType, CrowdControls> remainingCCData;
  /// The markers that the unit shows; each goes when its type ends.
  OrderedMap<CrowdControlType, Ref<BaseFx>> remainingFxInstances;
  /// These two hold the unit fast until whoever set them clears them.
  bool isDarkPrisonByWorldBoss = false;
  bool isPulled = false;
  /// From the end of a knock-down until the unit stands again.
  bool isGettingUp = false;
  Vec2 fearMovePoint{0, 0};

 private:
  bool RollLanding(const CrowdControlData& control) const;
  void Land(const CrowdControlData& control);
  Routine RoutineTimer();
  void CountDown();
};

}  // namespace qm
