#pragma once

#include <vector>

#include "data/maze_conquest/maze/MazeFloorData.h"
#include "engine/audio/Sound.h"
#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace qm {

class Button;
class Image;
class LMaze;
class Text;

NAMED_ENUM(MazeBlockFx, FxOpen, FxDie, FxExplode, FxHeal, FxBuffDamage, FxBoomerangImpact);

/// One block of the maze grid. It draws its saved state and hands its taps to the screen.
class MazeBlock final : public Component {
 public:
  static constexpr Color colorFade = Color::FromBytes(160, 160, 160, 255);
  static constexpr Color colorUnusable = Color::FromBytes(100, 100, 100, 255);

  void OnCreate() override;
  void SetController(LMaze& controller) { mazeController = &controller; }
  void Initialize(const MazeBlockData& blockData);
  void ReloadState();
  /// Draws a beaten monster uncovered and whole for a moment; its saved state stays Completed.
  void ShowAsRevealed();
  void ShowFx(MazeBlockFx type);
  void ShowFxFreeze();
  void HighlightForItem(bool isOn);
  void WatcherAttack(Vec2 endPoint);
  void SetColor(Color color);
  bool IsGateReady() const;
  bool isForbiddenMove() const { return isAroundMonster_4 || isAroundMonster_8; }

  MazeBlockData data;
  bool isReady = false;
  bool isAroundMonster_4 = false;
  bool isAroundMonster_8 = false;

 private:
  void OnClick();
  void ReloadMonster(bool hasPath);
  void ReloadAbilityLabel(const MazeMonsterData& team);
  void ShowAbilityLabel(bool isOn);
  static void PlayBurst(Node& effect);

  Ref<LMaze> mazeController;
  Ref<Button> button;
  Ref<Image> ground, box, objDisableMove;
  Ref<Node> relic, fxGateReady, groupObjects, hpFrame, fxFreeze, fxMuzzle, bullet;
  Ref<Image> hp;
  /// One for each block type from Gate on: entry i shows type i + 1.
  std::vector<Ref<Image>> objects;
  /// By `MazeBlockFx`.
  std::vector<Ref<Node>> fx;
  Ref<Text> txAbility, txWereWolfBuffs;
  FIELDS(button, ground, box, objDisableMove, relic, fxGateReady, groupObjects, hpFrame, fxFreeze, fxMuzzle, bullet, hp,
         objects, fx, txAbility, txWereWolfBuffs)
};

/// A floor's marker along the top of the maze screen.
class MazeFloorDot final : public Component {
 public:
  void Load(const MazeFloorData& floorData);
  void Highlight(bool isOn);

 private:
  Ref<Image> icon;
  Ref<Node> highlight;
  /// By `MazeFloorType`.
  std::vector<Picture> typeIcons;
  MazeFloorData data;
  FIELDS(icon, highlight, typeIcons)
};

/// The chest of a Rewarded floor.
class MazeChestFloor final : public Component {
 public:
  void OnCreate() override;
  void SetController(LMaze& controller) { mazeController = &controller; }
  void SetReady(bool isReady);
  /// Stops an opening under way, so that it pays nothing.
  void CancelOpening();

 private:
  void OnClick();
  void OnOpeningDone();

  Ref<LMaze> mazeController;
  Ref<Button> button;
  Ref<Node> lidOpen, lidClosed, glow;
  Sound sfxOpen;
  FIELDS(button, lidOpen, lidClosed, glow, sfxOpen)
};

/// One place of the item storage.
class CellMazeStorageItem final : public Component {
 public:
  void OnCreate() override;
  void Bind(int position, Callback<int> useAction);
  /// `None` shows the place empty.
  void Load(MazeBlockType item);

 private:
  Ref<Button> button;
  Ref<Image> icon;
  int storageIndex = 0;
  Callback<int> action;
  FIELDS(button, icon)
};

}  // namespace qm
