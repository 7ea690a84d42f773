#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Picture.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class CellReward;
class Image;
class LConquestSelectLevel;
class Text;
struct ConquestLevelData;

/// One row of a locked level's banner: a condition of its unlock, lit once it is met.
class ConquestLevelUnlockCondition final : public Component {
 public:
  static constexpr std::string_view FORMAT_DESC_CAMPAIGN = "Reach campaign stage {0}.";
  static constexpr std::string_view FORMAT_DESC_CLEARANCES = "Clear previous level with full stars {0} times.";

  void Load(int indexCondition, const ConquestLevelData& data);

  Ref<Image> imgBg;
  Picture spLock, spComplete;
  Ref<Text> txDesc;
  FIELDS(imgBg, spLock, spComplete, txDesc)
};

/// A difficulty level: its power and rewards when open, its unlock conditions when not.
class BannerConquestLevel final : public Component {
 public:
  void OnCreate() override;
  void Load(LConquestSelectLevel& controller, const ConquestLevelData& levelData);

  Ref<Image> imgBanner, imgHero;
  Ref<Text> txLevel, txPower, txClearances;
  Color colorLevelOn, colorLevelOff;
  Ref<Node> objUnlocked, objLocked;
  Ref<Button> btChallenge;
  std::vector<Ref<CellReward>> rewardCells;
  std::vector<Ref<ConquestLevelUnlockCondition>> conditions;
  FIELDS(imgBanner, imgHero, txLevel, txPower, txClearances, colorLevelOn, colorLevelOff, objUnlocked, objLocked,
         btChallenge, rewardCells, conditions)

 private:
  void LoadUnlocked();
  void ClickBtChallenge();
  void Confirm();

  Ref<LConquestSelectLevel> uiController;
  const ConquestLevelData* data = nullptr;
};

/// Where the player fixes the cycle's difficulty level, one banner a level.
class LConquestSelectLevel final : public BaseUI {
 public:
  void OnCreate() override;
  void OnShow() override;
  /// Shows on a hidden copy of the screen the banners that it opens with, as its opening does (`ArtAhead::Dressing`).
  static void DressAhead(Node& copy);

  Ref<Button> btBack;
  std::vector<Ref<BannerConquestLevel>> banners;
  FIELDS(btBack, banners)

 private:
  void LoadBanners();
};

}  // namespace qm
