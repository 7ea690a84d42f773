/*
 * Shows one stat option in a row; Load leaves the arrow and new tags as they are, so a reused row
 * needs HideTags as well.
 */
#include "heroes/management/gear/GearSubOpt.h"

#include "data/stats/StatUtils.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/ui/Text.h"

namespace qm {

REGISTER(GearSubOpt)

void GearSubOpt::Load(const StatModifier& modifier, int level) {
  txLabel->SetText(StatUtils::GetStatName(modifier.type));
  txValue->SetText(StatUtils::GetStatValue(modifier));
  txOptLevel->SetText(std::to_string(level));
  // The parent node is switched, not just the text, so the whole badge goes at level 0.
  txOptLevel->GetNode().Parent()->SetActive(level > 0);
  Show();
}

void GearSubOpt::HideTags() {
  objArrowUp->Hide();
  objNew->Hide();
}

void GearSubOpt::ShowFxUp() {
  if (fxUp) fxUp->Play();
}

}  // namespace qm
