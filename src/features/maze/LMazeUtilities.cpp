// The maze's helpers: the temple's blessings, the wandering recruits, the goblin merchant and the lost bags.
#include "data/GameData.h"
#include "data/heroes/HeroRoster.h"
#include "data/items/ItemUtils.h"
#include "data/maze_conquest/maze/MazeTemple.h"
#include "data/maze_conquest/maze/UserModeMazeData.h"
#include "features/maze/LMaze.h"
#include "features/maze/PopupMazeGoblin.h"
#include "features/maze/PopupMazeRecruit.h"
#include "features/maze/PopupMazeTemple.h"
#include "foundation/AudioManager.h"
#include "foundation/enums/GameMode.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

UserModeMazeData& Maze() { return SavePart<UserModeMazeData>(); }

}  // namespace

void LMaze::ShowPopupUtility(const MazeBlockData& data) {
  // Copied for the popup callbacks, which run later and should not depend on `data`.
  const int index = data.index;
  switch (data.type) {
    case MazeBlockType::Temple:
      // The temple and the recruits complete their block only once a choice is made, so closing
      // the popup without one leaves the block as it was. A bag has nothing to choose and is
      // opened at once.
      return popupTemple->Open({this, [this, index](int blessing) { ApplyBlessing(index, blessing); }});
    case MazeBlockType::Recruit:
      return popupRecruit->Open(index, {this, [this, index](int position) { RecruitHero(index, position); }});
    case MazeBlockType::Goblin: return popupGoblin->Open(index);
    case MazeBlockType::BagRewards: return OpenBag(index);
    default: return;
  }
}

void LMaze::ApplyBlessing(int blockIndex, int blessing) {
  const std::string message = MazeTemple::ApplyBlessing(static_cast<MazeTempleBlessing>(blessing));
  // An empty message means there is nothing to tell; the blessing still plays its sound and
  // completes the block.
  if (!message.empty()) UIManager::ShowToastMessage(message, false);
  AudioManager::PlaySfx(sfxBlessing);
  CompleteUtility(blockIndex);
}

void LMaze::RecruitHero(int blockIndex, int position) {
  const MazeBlockData* block = Maze().GetBlockData(blockIndex);
  // The position comes from the popup, so it is checked against the heroes the block holds now. If
  // it does not fit, the block is not used up.
  if (!block || !HasIndex(block->assistHeroes, position)) return;
  // The hero is read through the saved block, so this comes before `CompleteUtility` changes that
  // block.
  HeroRoster::Recruit(GameMode::Maze, block->assistHeroes[position]);
  CompleteUtility(blockIndex);
  UIManager::ShowToastMessage("A new hero has joined our team");
  AudioManager::PlaySfx(sfxRecruit);
}

void LMaze::OpenBag(int blockIndex) {
  ItemUtils::Receive(MazeFloorData::GetBagRewards(), /*showPopup=*/true, /*playSfx=*/true, "maze_bag_rewards");
  CompleteUtility(blockIndex);
}

void LMaze::CompleteUtility(int blockIndex) {
  Maze().CompleteBlock(blockIndex);
  ReloadBlocks();
}

void LMaze::OnOpenChestDone() {
  const MazeFloorData* floor = Maze().GetFloorData();
  // A floor that is already rewarded pays nothing more, even if the chest animation finishes
  // again.
  if (!floor || Maze().isRewarded) return;
  // The floor index counts from zero, so index 4 is passed on as "5".
  ItemUtils::Receive(floor->GetChestRewards(), /*showPopup=*/true, /*playSfx=*/true, "maze_chest_floor",
                     std::to_string(floor->floorIndex + 1));
  Maze().OpenChest();
  ReloadBlocks();
}

}  // namespace qm
