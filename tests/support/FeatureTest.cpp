#include "support/FeatureTest.h"

#include "data/UserData.h"
#include "data/campaign/UserCampaignData.h"

namespace qm {

void FeatureTest::SetStage(int stageId) { SavePart<UserCampaignData>().stageId = stageId; }

void FeatureTest::PassHours(double hours) {
  SkipTime(TimeSpan::FromHours(hours));
  Player().CheckNewDay();
}

}  // namespace qm
