/*
 * Fills two popups of the hero page from values handed to Open. The stats popup turns a Stats into
 * labels and keeps nothing of it. The skill popup keeps a callback until the player answers:
 * confirming runs it and closes the popup, cancelling goes through Back without running it.
 */
#include "heroes/management/info/HeroInfoPopups.h"

#include "data/GameUtils.h"
#include "data/skills/BaseSkillData.h"
#include "data/stats/StatUtils.h"
#include "data/stats/Stats.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Extensions.h"
#include "foundation/localize/Localize.h"

namespace qm {

REGISTER(PopupHeroStats)
REGISTER(PopupNewSkillUpgrade)

void PopupHeroStats::Open(const Stats& stats) {
  using Extensions::ToStringN;
  using GameUtils::ToStringRate;
  txAttack->SetText(ToStringN(stats.attack));
  txAttackSpeed->SetText(Format("{0}", stats.attackPerSecond));
  txCritRate->SetText(ToStringRate(stats.critRate));
  // The stat leaves out the base multiplier, so the base is added to show the whole: were the base
  // 1.5 and the stat 0.2, ToStringRate would get 1.7.
  txCritDamage->SetText(ToStringRate(stats.critDamage + StatUtils::CRIT_MULTIPLY_BASE));
  txPiercePhysical->SetText(ToStringRate(stats.physicalPierce));
  txPierceMagical->SetText(ToStringRate(stats.magicalPierce));
  txControl->SetText(ToStringRate(stats.controlPierce));
  txMaxHp->SetText(ToStringN(stats.maxHp));
  txDef->SetText(ToStringN(stats.def));
  txResistancePhysical->SetText(ToStringRate(stats.physicalResistance));
  txResistanceMagical->SetText(ToStringRate(stats.magicalResistance));
  txResistanceControl->SetText(ToStringRate(stats.controlResistance));
  txResistanceCrit->SetText(ToStringRate(stats.critDamageResistance));
  txDamageTakenReduction->SetText(ToStringRate(stats.damageTakenReduction));
  txMoveSpeed->SetText(Format("{0}", stats.moveSpeed));
  txHealEffect->SetText(ToStringRate(stats.healEffect));
}

void PopupNewSkillUpgrade::OnCreate() {
  btConfirm->OnClick(this, &PopupNewSkillUpgrade::ClickBtConfirm);
  btCancel->OnClick(this, &PopupNewSkillUpgrade::Back);
}

void PopupNewSkillUpgrade::Open(const BaseSkillData& skill, int skillLevel, Callback<> confirm) {
  confirmCallback = std::move(confirm);
  icSkill->SetPicture(skill.icon);
  txSkillName->SetText(skill.GetSkillName());
  txSkillLevel->SetText(Format(Localize("Lv.{0}"), skillLevel));
}

void PopupNewSkillUpgrade::ClickBtConfirm() {
  // The callback is moved out of the member before it runs, so one Open leads to at most one run,
  // and what it captured is released right after the call.
  std::exchange(confirmCallback, {})();
  Close();
}

}  // namespace qm
