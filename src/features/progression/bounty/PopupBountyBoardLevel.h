#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Image;
class Text;

/// The chances of each rarity at one board level.
class BoxBountyLevelDetail final : public Component {
 public:
  void Load(int level);

 private:
  Ref<Text> txLevel;
  /// By `BountyRarity`.
  std::vector<Ref<Text>> txDescriptions;
  FIELDS(txLevel, txDescriptions)
};

class PopupBountyBoardLevel final : public BaseUI {
 public:
  void OnShow() override;

 private:
  void LoadBoardLevel();

  Ref<Text> txBoardTitle, txExp;
  Ref<Image> imgExp;
  /// By `BountyRarity`.
  std::vector<Ref<Text>> txRarityExp;
  Ref<BoxBountyLevelDetail> boxCurrent, boxNext;
  FIELDS(txBoardTitle, txExp, imgExp, txRarityExp, boxCurrent, boxNext)
};

}  // namespace qm
