#pragma once

#include <optional>
#include <vector>

#include "data/maze_conquest/labyrinth/ModeLabyrinthData.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class Canvas;
class Image;
class LLabyrinth;
class PopupLabyrinthMonsterInfo;

/// One row of the labyrinth's layout.
class LabyrinthStage final : public Component {
 public:
  std::vector<Ref<Node>> objBlocks;
  FIELDS(objBlocks)
};

/// One place of the layout. It shows the picture of its kind of block and hands its taps to the screen.
class LabyrinthBlock final : public Component {
 public:
  void OnCreate() override;
  void Load(LLabyrinth& controller, const LabyrinthBlockData* blockData);
  /// Shows the picture of `blockType`; false if the kind has no picture.
  bool ShowType();

  LabyrinthBlockType blockType = LabyrinthBlockType::None;

  Ref<Button> button;
  Ref<Node> iconTransformBlock;
  /// One for each kind of block, in the order of `LabyrinthBlockType`.
  std::vector<Ref<Image>> objects;
  FIELDS(button, iconTransformBlock, objects)

 private:
  Ref<LLabyrinth> labyrinthController;
  std::optional<LabyrinthBlockData> data;
};

/// The labyrinth screen: the blocks of its layout pattern, row by row.
class LLabyrinth final : public BaseUI, public LabyrinthLayout {
 public:
  void OnShow() override;
  void Back() override;

  std::vector<LabyrinthBlockType> GetListBlockLabyrinthType() const override;
  /// A monster block's team, with the way into its battle.
  void ShowPopupMonsterInfo(const LabyrinthBlockData& blockData);

  Ref<Canvas> groupPopups;
  Ref<PopupLabyrinthMonsterInfo> popupMonsterInfo;
  std::vector<Ref<LabyrinthStage>> stages;
  Ref<Node> groupStages;
  /// The layout pattern's place among the labyrinth's patterns.
  int labyrinthParttern = 0;
  FIELDS(groupPopups, popupMonsterInfo, stages, groupStages, labyrinthParttern)

 private:
  void LoadProgression();
  void LoadPatternFloor();
  void LoadBlock();
  Routine RevealStages();
  static void StartBattle(int blockIndex);

  /// The block objects that the layout shows, row by row.
  std::vector<Ref<Node>> listBlocks;
  std::vector<Ref<LabyrinthBlock>> blocks;
};

}  // namespace qm
