/*
 * Fills the campaign's battle panel: an icon for the campaign mode when it is shown, then the
 * stage name and wave counter as they are pushed in.
 */
#include "battle/play/campaign/UIModeCampaign.h"

#include "data/campaign/CampaignUtils.h"
#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "foundation/DynamicValue.h"

namespace qm {

REGISTER(UIModeCampaign)

void UIModeCampaign::OnShow() {
  icNormal->SetActive(DynamicValue::campaignMode == CampaignMode::Standard);
  icRanking->SetActive(DynamicValue::campaignMode == CampaignMode::Ranking);
}

void UIModeCampaign::UpdateStage(int stageId) { Reveal(*txStage, CampaignUtils::GetStageNameId(stageId)); }

// Waves are indexed from 0 but shown from 1, so index 0 of 5 reads "1/5".
void UIModeCampaign::UpdateWave(int index, int total) { Reveal(*txWave, Format("{0}/{1}", index + 1, total)); }

}  // namespace qm
