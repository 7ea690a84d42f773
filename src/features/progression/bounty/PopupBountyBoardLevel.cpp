/*
 * Shows how far the bounty board has risen and what the next level brings. Static tables give the
 * experience per rarity, the level thresholds and the quest chances, while the save data gives the
 * current level and total experience. The popup fills the rarity lines, then the progress bar and
 * two detail boxes, one for the current level and one for the next.
 */
#include "features/progression/bounty/PopupBountyBoardLevel.h"

#include "data/GameData.h"
#include "data/GameUtils.h"
#include "data/bounty/UserBountyData.h"
#include "data/units/RarityData.h"
#include "engine/core/Lists.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Extensions.h"
#include "foundation/localize/Localize.h"

namespace qm {
namespace {

const StaticBountyData& Tables() { return StaticTable<StaticBountyData>(); }

void ShowRarityLine(Text& line, const BountyRarityData& bountyRarity, std::string_view value) {
  const RarityData& rarity = *bountyRarity.GetConvertedRarityData();
  line.color = rarity.textColor;
  line.SetText(Format("{0}: {1}", rarity.GetRarityName(), value));
}

}  // namespace

REGISTER(BoxBountyLevelDetail)
REGISTER(PopupBountyBoardLevel)

void BoxBountyLevelDetail::Load(int level) {
  const BountyLevelData* levelData = Tables().GetLevelData(level);
  // A level without data hides the whole box, and a valid one shows it again.
  SetActive(levelData != nullptr);
  if (!levelData) return;
  txLevel->SetText(Localize("Lv.{0}", level));
  for (const BountyRarityData& rarity : Tables().rarities) {
    // The rates and text lines are both indexed by rarity and must have an entry for each one in
    // the table, as `at` throws on a missing index.
    const float rate = levelData->rateQuestByRarity.at(ToInt(rarity.type));
    Text& line = *txDescriptions.at(ToInt(rarity.type));
    // Rarities that cannot appear at this level have no line.
    line.SetActive(rate > 0);
    ShowRarityLine(line, rarity, GameUtils::ToStringRate(rate));
  }
}

void PopupBountyBoardLevel::OnShow() {
  for (const BountyRarityData& rarity : Tables().rarities) {
    ShowRarityLine(*txRarityExp.at(ToInt(rarity.type)), rarity, Format("+{0}", rarity.exp));
  }
  LoadBoardLevel();
}

void PopupBountyBoardLevel::LoadBoardLevel() {
  const UserBountyData& board = SavePart<UserBountyData>();
  const int level = board.GetBoardLevel();
  txBoardTitle->SetText(Format("{0}\n{1} {2}", Localize("Bounty Board"), Localize("Level"), level));
  boxCurrent->Load(level);
  // With 10 levels, level 9 still has a next one and level 10 has none. The last level shows a
  // full bar and skips the sums below, which need a next threshold.
  const bool hasNext = level < Count(Tables().levels);
  boxNext->SetActive(hasNext);
  if (!hasNext) {
    txExp->SetKey("Max");
    return imgExp->SetFill(1, 1);
  }
  // Experience is stored as a running total, so the bar counts from the current threshold. With
  // thresholds 100 and 250 and a total of 130, it shows 30/150.
  const int earned = board.exp - Tables().GetExpOfLevel(level);
  const int needed = Tables().GetExpOfLevel(level + 1) - Tables().GetExpOfLevel(level);
  txExp->SetText(Format("{0:n0}/{1:n0}", earned, needed));
  imgExp->SetFill(earned, needed);
  boxNext->Load(level + 1);
}

}  // namespace qm
