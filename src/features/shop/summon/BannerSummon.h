#pragma once

#include <vector>

#include "data/items/RewardData.h"
#include "engine/scene/Component.h"
#include "foundation/enums/SummonType.h"

namespace qm {

class Button;
class Image;
class Text;

/// One way of summoning at the tavern: it checks the bag, takes the price and opens the cards.
class BaseBannerSummon : public Component {
 protected:
  /// False once a notice has said that the bag is full.
  static bool IsEnoughHeroSlots(int summons);
  /// Shows and grants the heroes; the banner counts the summons after it.
  static void Present(const std::vector<RewardData>& heroes, FactionType faction = FactionType::None);
};

/// For scrolls, or for gems when those do not suffice.
class BannerSummonNormal final : public BaseBannerSummon {
 public:
  void OnCreate() override;
  void OnShow() override { CheckScrolls(); }

 private:
  void ClickBtSummon(int times);
  void CheckScrolls();

  Ref<Button> btSummonX1, btSummonX10;
  Ref<Text> txGemX1, txGemX10;
  Ref<Node> groupGemX1, groupScrollX1, groupGemX10, groupScrollX10;
  FIELDS(btSummonX1, btSummonX10, txGemX1, txGemX10, groupGemX1, groupScrollX1, groupGemX10, groupScrollX10)
};

class BannerSummonFaction final : public BaseBannerSummon {
 public:
  void OnCreate() override;
  void OnShow() override;

 private:
  void SetBanner();
  void ClickBtSummon(int times) const;

  FactionType todayFaction = FactionType::None;
  Ref<Image> imgBanner, imgEmblem;
  /// The faction's best heroes, who pose on the banner: its Elites first, then its Rares.
  std::vector<Ref<Image>> imgHeroes;
  Ref<Text> txGuide;
  Ref<Button> btSummonX1, btSummonX10;
  FIELDS(imgBanner, imgEmblem, imgHeroes, txGuide, btSummonX1, btSummonX10)
};

class BannerSummonAd final : public BaseBannerSummon {
 public:
  static int Remaining();

  void OnCreate() override;
  void OnShow() override;

 private:
  void CheckRemaining();
  void ClickBtSummon();
  void SummonSuccess();

  Ref<Button> btSummon;
  Ref<Node> objNotify;
  Ref<Text> txRemaining;
  FIELDS(btSummon, objNotify, txRemaining)
};

}  // namespace qm
