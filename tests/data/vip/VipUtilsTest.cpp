/*
 * Checks how VIP points become a level, how prices convert into points, value and labels, and how
 * a level's benefits reach other parts of the game. Tests set vipPoints directly in the save and
 * then ask VipUtils or ModeArenaData, so no purchase is needed to reach a level.
 */
#include "data/challenges/arena/ModeArenaData.h"
#include "data/profile/UserProfileData.h"
#include "data/vip/VipData.h"
#include "data/vip/VipUtils.h"
#include "foundation/enums/GameMode.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

using VipTest = FeatureTest;

// Testing the threshold and one point below it fixes both edges of a level and also requires
// thresholds to rise strictly. For level 1 the lower edge must give 0, as negative points do.
TEST_F(VipTest, EachLevelBeginsAtItsThreshold) {
  EXPECT_EQ(VipUtils::GetVipByPoint(-5), 0);
  for (int level = 1; level <= VipUtils::GetMaxVipLevel(); ++level) {
    const int threshold = VipUtils::GetVipData(level)->point;
    EXPECT_EQ(VipUtils::GetVipByPoint(threshold), level);
    EXPECT_EQ(VipUtils::GetVipByPoint(threshold - 1), level - 1);
  }
}

TEST_F(VipTest, PricesConvert) {
  EXPECT_EQ(VipUtils::GetVipPointByPrice(InAppPrice::USD_10), 680);
  EXPECT_EQ(VipUtils::GetValueByPrice(InAppPrice::USD_10), 600);
  EXPECT_EQ(VipUtils::GetPriceLabel(InAppPrice::USD_1), "$0.99");
  EXPECT_EQ(VipUtils::GetPriceLabel(InAppPrice::NONE), "");
}

TEST_F(VipTest, BenefitsFollowThePointsUnlessSwitchedOff) {
  SavePart<UserProfileData>().vipPoints = 1'000'000;
  EXPECT_GT(VipUtils::GetDailyChallengeEntryBonus(GameMode::Gold), 0);
  EXPECT_EQ(VipUtils::GetDailyChallengeEntryBonus(GameMode::HeroExp), 0);
  EXPECT_GT(ModeArenaData::Get().GetDailyLimitPlayed(), ModeArenaData::Get().dailyLimit);

  // The points stay in the save, so the arena limit must fall back to its plain value because of
  // the switch alone.
  GameConfig::Instance().enableVip = false;
  EXPECT_FALSE(VipUtils::IsRemoveRewardedAd());
  EXPECT_EQ(ModeArenaData::Get().GetDailyLimitPlayed(), ModeArenaData::Get().dailyLimit);
}

TEST_F(VipTest, LinesMarkWhatIsNewAndASkippedRewardNotifies) {
  const auto lines = VipUtils::GetVipData(2)->GetDescriptions();
  // The type must be among the lines, since the result of the search is dereferenced at once.
  const auto lineOf = [&](VipBenefitType type) { return *FindBy(lines, &VipBenefitDescriptionData::type, type); };
  EXPECT_EQ(lineOf(VipBenefitType::IdleGold).desc, "Idle gold earning: <color=yellow>+10%</color>");
  EXPECT_FALSE(lineOf(VipBenefitType::IdleGold).isNew);
  EXPECT_TRUE(lineOf(VipBenefitType::BountyAutoFill).isNew);

  SavePart<UserProfileData>().vipPoints = VipUtils::GetVipData(3)->point;
  // Level 3 is reached and claimed but level 2 was skipped, so looking at the highest level alone
  // would miss the open reward. Claiming level 2 closes the gap and ends the notice.
  SavePart<UserProfileData>().vipFreeClaimed = {1, 3};
  EXPECT_TRUE(VipUtils::IsNotifyVipRewards());
  SavePart<UserProfileData>().ClaimVipRewards(2, true);
  EXPECT_FALSE(VipUtils::IsNotifyVipRewards());
}

}  // namespace
}  // namespace qm
