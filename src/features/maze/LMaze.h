#pragma once

#include <vector>

#include "data/maze_conquest/maze/MazeBlockData.h"
#include "engine/audio/Sound.h"
#include "engine/core/OrderedMap.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class CellMazeStorageItem;
class MazeBlock;
class MazeChestFloor;
class MazeFloorDot;
class PopupMazeGoblin;
class PopupMazeHeroList;
class PopupMazeItemInfo;
class PopupMazeMonsterInfo;
class PopupMazeRecruit;
class PopupMazeTemple;
class RelicCardCircle;
class Text;

/// The maze screen: the current floor's 30 blocks, its floor markers, the stored items and the way to the next floor.
/// Everything it shows is rebuilt from the maze save part; it keeps only what is being aimed.
class LMaze final : public BaseUI {
 public:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;
  void Initialize() override;
  void Back() override;

  // Taps on blocks, from `MazeBlock`.
  void OnTapBlock(MazeBlock& block);
  void OpenBlock(int index);
  void ReloadBlocks();
  void NextFloor();
  void PickRelic(const MazeBlockData& data);
  void ShowPopupMonsterInfo(const MazeBlockData& data);
  void ShowPopupItemInfo(const MazeBlockData& data);
  void ShowPopupUtility(const MazeBlockData& data);
  void UseItemOnBlock(const MazeBlockData& data, bool storageItem);
  void OnOpenChestDone();

  // What a block view reads of the screen.
  bool IsReady(int index) const { return Contains(readyBlocks, index); }
  bool IsAroundMonster4(int index) const { return Contains(aroundMonsterBlocks_4, index); }
  bool IsAroundMonster8(int index) const { return Contains(aroundMonsterBlocks_8, index); }
  bool IsCompletedFloor() const { return isCompletedFloor; }
  bool IsAiming() const { return usingItemIndex != -1 || usingItemStorageIndex != -1; }

 private:
  static bool Contains(const std::vector<int>& list, int index);

  // The progression.
  void LoadProgression();
  void CheckFloorChest();
  void BuildGrid();
  void LayBlocks();
  void CheckLastBattle();
  void OnCycleReset();
  void CloseAllPopups();
  Routine RunCountdown();
  MazeBlock& BlockView(int index) const;

  // Monster abilities and deaths.
  void ProcessMonsterAbility();
  void PlayDeathSequence(int beatenIndex, std::vector<int> revealed);

  // Items.
  void ReloadStorageItems();
  void OnTapStorageItem(int position);
  void UseItem(MazeBlockType kind, int blockIndex, int storageIndex);
  void StartAiming();
  void EndAiming();
  void UseEyeStaff();
  void StoreItem(const MazeBlockData& data);
  void SpendItem();
  void ThrowBoomerang(Vec2 start, int target);
  void FlyBoomerangTo(int target);
  void OnBoomerangHit();

  // Utilities.
  void ApplyBlessing(int blockIndex, int blessing);
  void RecruitHero(int blockIndex, int position);
  void OpenBag(int blockIndex);
  void CompleteUtility(int blockIndex);

  void FlyRelicCard(const MazeBlock& from, const RelicModelData& relic);
  void PlayGateConfirm();

  bool isCompletedFloor = false;
  std::vector<int> readyBlocks, aroundMonsterBlocks_4, aroundMonsterBlocks_8;
  /// The item block or the stored item being aimed; -1 for none.
  int usingItemIndex = -1;
  int usingItemStorageIndex = -1;
  /// The cycle of the run on show, to notice its reset.
  int shownDateIndex = -1;

  // The boomerang's throw.
  int boomerangHit = 0;
  int boomerangHits = 0;
  float boomerangDamage = 0;
  int lastIndexBoomerangHit = -1;
  OrderedMap<int, bool> boomerangDamaged;

  Ref<PopupMazeHeroList> popupHeroList;
  Ref<PopupMazeMonsterInfo> popupMonsterInfo;
  Ref<PopupMazeItemInfo> popupItemInfo;
  Ref<PopupMazeTemple> popupTemple;
  Ref<PopupMazeRecruit> popupRecruit;
  Ref<PopupMazeGoblin> popupGoblin;
  Ref<BaseUI> popupGuide;
  Ref<MazeChestFloor> chestFloor;
  Ref<Button> btShop, btRelics, btHeroes, btGuide;
  Ref<Text> txTimeLeft;
  Ref<Node> objBoomerang;
  Ref<RelicCardCircle> pickedRelic;
  Ref<Node> groupStorageItems;
  std::vector<Ref<CellMazeStorageItem>> storageItems;
  std::vector<Ref<MazeFloorDot>> floorDots;
  std::vector<Ref<MazeBlock>> blockViews;
  Sound sfxBlockOpen, sfxExplode, sfxFreeze, sfxBoomerang, sfxBlessing, sfxHeal, sfxRecruit, sfxReveal, sfxWatcher;
  FIELDS(popupHeroList, popupMonsterInfo, popupItemInfo, popupTemple, popupRecruit, popupGoblin, popupGuide, chestFloor,
         btShop, btRelics, btHeroes, btGuide, txTimeLeft, objBoomerang, pickedRelic, groupStorageItems, storageItems,
         floorDots, blockViews, sfxBlockOpen, sfxExplode, sfxFreeze, sfxBoomerang, sfxBlessing, sfxHeal, sfxRecruit,
         sfxReveal, sfxWatcher)
};

}  // namespace qm
