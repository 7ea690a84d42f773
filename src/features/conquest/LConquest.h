#pragma once

#include <vector>

#include "data/items/RewardData.h"
#include "engine/core/Color.h"
#include "engine/render/Picture.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class Image;
class LConquest;
class PopupConquestStageInfo;
class PopupConquestStagePortal;
class Skeleton;
class Text;

/// Whether a stage can be played, and whether it has been won. Chapter buttons and portal boxes show the same.
enum class ConquestStageCondition { Locked = 0, Open = 1, Won = 2 };
ConquestStageCondition GetStageCondition(int index);
/// 0 for a stage without record.
int GetStageStars(int index);

/// A stage button on the chapter map, with the player's marker on the stage where the screen stands.
class ConquestStage final : public Component {
 public:
  void OnCreate() override;
  void Load(LConquest& controller, int stageIndex, ConquestStageCondition stageCondition, int stars);

  Ref<Button> btStage;
  Ref<Text> txStage;
  Ref<Node> objLock, objBoss;
  /// The mark of a plain open stage: the padlock stands alone on a locked one, and the boss's figure on the last.
  Ref<Node> objFlag;
  Ref<Image> imgStage;
  Color colorLock, colorUnlock;
  Ref<Skeleton> heroMarker;
  std::vector<Ref<Node>> objStars;
  FIELDS(btStage, txStage, objLock, objBoss, objFlag, imgStage, colorLock, colorUnlock, heroMarker, objStars)

 private:
  void Animate(bool isOn);
  void LoadMarker();
  void ClickBtStage();

  Ref<LConquest> uiController;
  int index = 0;
  ConquestStageCondition condition = ConquestStageCondition::Locked;
};

/// A chest on the star bar, opened by the stars earned this cycle.
class ChestConquest final : public Component {
 public:
  enum class ChestState { Locked = 0, Claimed = 1, Ready = 2 };

  void OnCreate() override;
  void Load(int chestIndex);
  void RefreshState();

  Ref<Button> buttonComponent;
  Ref<Image> imgChest;
  Picture imgChestClosed, imgChestOpen;
  Ref<Node> fxReady, objNotify;
  Ref<Text> txStars;
  FIELDS(buttonComponent, imgChest, imgChestClosed, imgChestOpen, fxReady, objNotify, txStars)

 private:
  void Claim();

  int index = 0;
  const RewardDataMilestone* data = nullptr;
  ChestState state = ChestState::Locked;
};

/// The conquest of the chosen level: one chapter of five stages at a time, the star bar and its chests, the time
/// left in the cycle, and the ways to the guide, the portal and the conquest store.
class LConquest final : public BaseUI {
 public:
  void OnCreate() override;
  void OnShow() override;
  void Back() override;

  void ShowStage(int index);
  void Teleport(int index);
  int StageIndex() const { return stageIndex; }

  Ref<BaseUI> popupGuide;
  Ref<PopupConquestStageInfo> popupStageInfo;
  Ref<PopupConquestStagePortal> popupPortal;
  Ref<Button> btBack, btNext, btPrev, btGuide, btShop, btPortal;
  Ref<Text> txLevel, txTime, txStars;
  Ref<Image> imgStarProgression, imgMap;
  std::vector<Picture> chapterMaps;
  std::vector<Ref<ConquestStage>> stages;
  std::vector<Ref<ChestConquest>> chests;
  FIELDS(popupGuide, popupStageInfo, popupPortal, btBack, btNext, btPrev, btGuide, btShop, btPortal, txLevel, txTime,
         txStars, imgStarProgression, imgMap, chapterMaps, stages, chests)

 private:
  void LoadProgression();
  void Reload();
  Routine RunCycleTimer();
  void NextChapter();
  void PrevChapter();
  void ChangeChapter(int step);
  void ClickBtGuide();
  void ClickBtPortal();
  void ClickBtShop();

  int chapterIndex = 0;
  int stageIndex = 0;
};

}  // namespace qm
