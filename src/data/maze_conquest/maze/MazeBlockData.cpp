#include "data/maze_conquest/maze/MazeBlockData.h"

#include "data/maze_conquest/maze/ModeMazeData.h"

namespace qm {
namespace {

const MazeGoblinData& GoblinOf(const MazeGoblinItem& item) { return ModeMazeData::Get().goblins.at(item.level); }

}  // namespace

int MazeGoblinItem::GetPrice() const { return isNormal ? GoblinOf(*this).priceNormal : GoblinOf(*this).priceSpecial; }

float MazeGoblinItem::GetSale() const { return isNormal ? GoblinOf(*this).saleNormal : GoblinOf(*this).saleSpecial; }

RewardData MazeGoblinItem::GetRewards() const {
  return (isNormal ? GoblinOf(*this).poolNormalItems : GoblinOf(*this).poolSpecialItems).at(rewardIndex);
}

}  // namespace qm
