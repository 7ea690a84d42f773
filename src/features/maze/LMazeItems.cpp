// The maze's items: used from their block or from the storage, aimed at a revealed monster, or acting at once.
#include "data/GameData.h"
#include "data/maze_conquest/maze/ModeMazeData.h"
#include "data/maze_conquest/maze/UserModeMazeData.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "features/maze/LMaze.h"
#include "features/maze/MazeBlock.h"
#include "features/maze/PopupMazeItemInfo.h"
#include "foundation/AudioManager.h"
#include "foundation/DebugCustom.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

// Flight time grows with distance, so the boomerang keeps one speed on long and short legs: 10
// units take 0.5 seconds.
constexpr float kBoomerangSecondsPerUnit = 0.05f;
constexpr float kBoomerangSpinPerSecond = 2000;

// Hands out a reference, so changes made through it land in the save part itself.
UserModeMazeData& Maze() { return SavePart<UserModeMazeData>(); }

float ValueOf(MazeBlockType type, int position) { return ModeMazeData::Get().GetBlockValue(type, position); }

}  // namespace

// The callbacks run after this call has returned, so they keep the index and look the block up
// again instead of holding on to `data`. The first one uses the item, the second stores it; both
// do nothing if the block is no longer found.
void LMaze::ShowPopupItemInfo(const MazeBlockData& data) {
  const int index = data.index;
  popupItemInfo->Open(data.type,
                      {this,
                       [this, index] {
                         const MazeBlockData* block = Maze().GetBlockData(index);
                         if (block) UseItem(block->type, index, -1);
                       }},
                      {this, [this, index] {
                         if (const MazeBlockData* block = Maze().GetBlockData(index)) StoreItem(*block);
                       }});
}

void LMaze::StoreItem(const MazeBlockData& data) {
  // A full storage ends here, before the popup closes and before the block is completed, so the
  // item stays on its block and can still be used.
  if (Count(Maze().items) >= ModeMazeData::ITEM_STORAGE_CAPACITY) {
    return UIManager::ShowToastMessage(
        Localize("You can only store up to {0} items", ModeMazeData::ITEM_STORAGE_CAPACITY), false);
  }
  popupItemInfo->Close();
  Maze().StoreItem(data.type);
  Maze().CompleteBlock(data.index);
  ReloadBlocks();
  ReloadStorageItems();
}

void LMaze::ReloadStorageItems() {
  if (!groupStorageItems->IsActiveSelf()) return;
  for (int position = 0; position < Count(storageItems); ++position) {
    // Cells below the capacity are shown even when empty. With two items held, positions 0 and 1
    // load them and the remaining cells load `None`.
    const bool holdsItem = position < ModeMazeData::ITEM_STORAGE_CAPACITY && HasIndex(Maze().items, position);
    storageItems[position]->SetActive(position < ModeMazeData::ITEM_STORAGE_CAPACITY);
    storageItems[position]->Load(holdsItem ? Maze().items[position] : MazeBlockType::None);
  }
}

void LMaze::OnTapStorageItem(int position) {
  if (!HasIndex(Maze().items, position)) return;
  AudioManager::PlaySfxClick();
  popupItemInfo->Open(Maze().items[position], {this, [this, position] {
                                                 // The position is checked again at the press,
                                                 // because the list may have become shorter since the
                                                 // popup opened.
                                                 if (HasIndex(Maze().items, position))
                                                   UseItem(Maze().items[position], -1, position);
                                               }});
}

/// From its block (`blockIndex`) or from the storage (`storageIndex`); the other is -1.
void LMaze::UseItem(MazeBlockType kind, int blockIndex, int storageIndex) {
  popupItemInfo->Close();
  // Exactly one of the two is a real index. `IsAiming` is true from here until `EndAiming` sets
  // both back to -1, and `SpendItem` uses them to tell where the item came from.
  usingItemIndex = blockIndex;
  usingItemStorageIndex = storageIndex;
  if (kind != MazeBlockType::EyeStaff) return StartAiming();
  // The staff aims at nothing, so its use ends the aiming at once.
  UseEyeStaff();
  if (storageIndex != -1) Maze().RemoveStorageItem(storageIndex);
  if (blockIndex != -1) Maze().CompleteBlock(blockIndex);
  EndAiming();
  ReloadBlocks();
  ReloadStorageItems();
}

void LMaze::UseEyeStaff() {
  Maze().RevealAllMonsters();
  ReloadBlocks();
  AudioManager::PlaySfx(sfxReveal);
}

void LMaze::StartAiming() {
  // Colors only: revealed monsters stay white and the rest take the unusable color.
  // `MazeBlock::ReloadState` brings the ordinary colors back.
  for (const Ref<MazeBlock>& block : blockViews) block->HighlightForItem(block->data.isRevealedMonster());
}

void LMaze::EndAiming() {
  usingItemIndex = -1;
  usingItemStorageIndex = -1;
}

void LMaze::UseItemOnBlock(const MazeBlockData& data, bool storageItem) {
  // Used only when the item lies on a block. For a stored item the index is -1 and this result is
  // ignored.
  const MazeBlockData* itemBlock = Maze().GetBlockData(usingItemIndex);
  const bool hasItem = storageItem ? HasIndex(Maze().items, usingItemStorageIndex) : itemBlock != nullptr;
  // A wrong target spends nothing, yet the code after the branches still ends the aiming, so the
  // player has to pick the item again.
  if (!data.isRevealedMonster() || !hasItem) {
    UIManager::ShowToastMessage("Invalid target");
  } else {
    const MazeBlockType kind = storageItem ? Maze().items[usingItemStorageIndex] : itemBlock->type;
    const int target = data.index;
    switch (kind) {
      case MazeBlockType::Boomerang: {
        const Vec2 start =
            storageItem ? storageItems.at(usingItemStorageIndex)->Position() : BlockView(usingItemIndex).Position();
        // This only starts the throw. The item is spent below while the boomerang is still in the
        // air, and the damage comes later, in `OnBoomerangHit`.
        ThrowBoomerang(start, target);
        break;
      }
      case MazeBlockType::FrostBolt:
        Maze().Freeze(target);
        BlockView(target).ShowFxFreeze();
        AudioManager::PlaySfx(sfxFreeze);
        break;
      case MazeBlockType::Bomb:
        Maze().DamageToBlock(target, ValueOf(MazeBlockType::Bomb, 0));
        BlockView(target).ShowFx(MazeBlockFx::FxExplode);
        AudioManager::PlaySfx(sfxExplode);
        break;
      default: break;
    }
    // Has to come before `EndAiming`, which clears the two indexes that tell which item to remove.
    SpendItem();
  }
  ReloadBlocks();
  EndAiming();
}

void LMaze::SpendItem() {
  if (usingItemStorageIndex != -1) {
    Maze().RemoveStorageItem(usingItemStorageIndex);
    ReloadStorageItems();
  } else {
    Maze().CompleteBlock(usingItemIndex);
  }
}

// The boomerang flies from monster to monster, and hits harder where it has hit before.

void LMaze::ThrowBoomerang(Vec2 start, int target) {
  // The shield stays up through every bounce; `OnBoomerangHit` lowers it after the last one.
  UIManager::ActiveShield(true);
  boomerangHit = 0;
  // Value 1 is the number of hits in the throw and value 0 the damage of a plain hit.
  boomerangHits = TruncateToInt(ValueOf(MazeBlockType::Boomerang, 1));
  boomerangDamage = ValueOf(MazeBlockType::Boomerang, 0);
  boomerangDamaged.clear();
  objBoomerang->ShowAt(start);
  FlyBoomerangTo(target);
}

void LMaze::FlyBoomerangTo(int target) {
  // The arrival callback takes no argument, so the target is remembered here for it.
  lastIndexBoomerangHit = target;
  const Vec2 destination = BlockView(target).Position();
  const float seconds = Distance(objBoomerang->Position(), destination) * kBoomerangSecondsPerUnit;
  // Turning and moving share one duration, so the spin stops on arrival. A leg of 20 units lasts 1
  // second and turns by 2000.
  Tween::Rotate(*objBoomerang, objBoomerang->LocalRotation() - kBoomerangSpinPerSecond * seconds, seconds);
  Tween::Move(*objBoomerang, destination, seconds).OnComplete(this, [this] { OnBoomerangHit(); });
}

void LMaze::OnBoomerangHit() {
  const int target = lastIndexBoomerangHit;
  AudioManager::PlaySfx(sfxBoomerang);
  // The doubling does not build up: with a damage of 10, the first hit on a monster deals 10 and
  // each later hit in the same throw deals 20. The mark is set after this line, or the first hit
  // would be doubled as well.
  const float damage = boomerangDamaged.contains(target) ? 2 * boomerangDamage : boomerangDamage;
  boomerangDamaged[target] = true;
  Maze().DamageToBlock(target, damage);
  BlockView(target).ShowFx(MazeBlockFx::FxBoomerangImpact);
  DebugCustom::Log("[Boomerang] target={0}, bounces={1}, damage={2}", target, boomerangHit, damage);

  ++boomerangHit;
  // The monster just hit is left out, so it can be hit again only after another one. With three
  // hits and monsters A and B, the path is A, B, A; with A alone the throw ends after one hit.
  const auto candidates = Filtered(Maze().GetRevealedMonsters(), [target](int index) { return index != target; });
  if (boomerangHit < boomerangHits && !candidates.empty()) return FlyBoomerangTo(Random::Pick(candidates));
  objBoomerang->Hide();
  // The blocks are redrawn once, when the whole throw is over, and not after each bounce.
  ReloadBlocks();
  UIManager::ActiveShield(false);
}

}  // namespace qm
