/*
 * Declares two popups that show nothing of a hero until Open is called on them; one lists stats,
 * the other puts a question and reports a yes through a callback.
 */
#pragma once

#include "foundation/ui/BaseUI.h"

namespace qm {

class BaseSkillData;
class Button;
class Image;
class Text;
struct Stats;

/// Every stat of a hero.
class PopupHeroStats final : public BaseUI {
 public:
  void Open(const Stats& stats);

 private:
  Ref<Text> txAttack, txAttackSpeed, txCritRate, txCritDamage, txPiercePhysical, txPierceMagical, txControl, txMaxHp,
      txDef, txResistancePhysical, txResistanceMagical, txResistanceControl, txResistanceCrit, txDamageTakenReduction,
      txMoveSpeed, txHealEffect;
  FIELDS(txAttack, txAttackSpeed, txCritRate, txCritDamage, txPiercePhysical, txPierceMagical, txControl, txMaxHp,
         txDef, txResistancePhysical, txResistanceMagical, txResistanceControl, txResistanceCrit,
         txDamageTakenReduction, txMoveSpeed, txHealEffect)
};

/// Announces the skill level that a hero's next level brings, and asks whether to take it.
class PopupNewSkillUpgrade final : public BaseUI {
 public:
  // `confirm` runs if the player agrees, before the popup closes; on cancel it is not called, so
  // the caller must not count on an answer.
  void Open(const BaseSkillData& skill, int skillLevel, Callback<> confirm);
  void OnCreate() override;

 private:
  void ClickBtConfirm();

  // Set by Open and emptied on confirming; a later Open replaces one that was left by a cancel.
  Callback<> confirmCallback;

  Ref<Button> btConfirm, btCancel;
  Ref<Image> icSkill;
  Ref<Text> txSkillName, txSkillLevel;
  FIELDS(btConfirm, btCancel, icSkill, txSkillName, txSkillLevel)
};

}  // namespace qm
