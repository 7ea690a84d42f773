#pragma once

#include <vector>

#include "foundation/ui/BaseUI.h"

namespace qm {

class BaseBannerFeatured;
class Button;
class Text;

/// A tab that lists offers. Every banner below its node belongs to it.
class MerchantBannerTab : public BaseUI {
 public:
  void CheckBannerActive();
  bool CheckNotify() override;

  void OnBind() override;
  void OnCreate() override;
  void OnShow() override { OnReload(); }

 protected:
  void OnReload();

 private:
  std::vector<BaseBannerFeatured*> banners;
};

class MerchantFeatured final : public MerchantBannerTab {
 public:
  void OnShow() override;
};

/// Gems for crystals, one for one.
class CardBuyGems final : public Component {
 public:
  void Initialize(int index);

 private:
  void OnClick() const;

  int gemReceive = 0;
  Ref<Button> button;
  Ref<Text> txCrystalNeed, txGemReceive;
  FIELDS(button, txCrystalNeed, txGemReceive)
};

class MerchantGems final : public MerchantBannerTab {
 public:
  void OnCreate() override;

 private:
  std::vector<Ref<CardBuyGems>> cards;
  FIELDS(cards)
};

}  // namespace qm
