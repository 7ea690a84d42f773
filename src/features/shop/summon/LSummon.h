#pragma once

#include <vector>

#include "data/items/RewardData.h"
#include "foundation/RunState.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class CardSummon;
class Widget;

/// The result of a summon, dealt face down. The heroes are granted as it opens; turning the cards is only the show.
class LSummon final : public BaseUI {
 public:
  /// New heroes are not revealed meanwhile.
  static inline PerRun<bool> isOpening{false};

  /// `faction` is that of the banner, if it has one.
  void Open(FactionType faction, const std::vector<RewardData>& rewards);
  void OnCardFlipDone();
  /// Timed to the moment at which an Elite card that was tapped just now bursts open.
  void ShakeCamera();

  void Back() override;
  void Close() override;
  void OnCreate() override;
  void OnShow() override { isOpening = true; }
  void OnHide() override { isOpening = false; }

 private:
  void SetInfoCards(FactionType faction, const std::vector<RewardData>& rewards);
  void ClickBtOpenAll();
  void OnAllCardsOpen();

  int cardRemaining = 0;
  std::vector<RewardData> autoRetireRewards;

  Ref<Button> btBack, btOpenAll;
  Ref<Node> groupButtons, groupX1, groupX10, objArea;
  Ref<CardSummon> cardX1;
  std::vector<Ref<CardSummon>> cardX10;
  Ref<Widget> beginPosition, flash;
  float shakeDuration = 0.3f;
  float shakeStrength = 100;
  int shakeVibrato = 10;
  float shakeRandomness = 90;
  FIELDS(btBack, btOpenAll, groupButtons, groupX1, groupX10, objArea, cardX1, cardX10, beginPosition, flash,
         shakeDuration, shakeStrength, shakeVibrato, shakeRandomness)
};

}  // namespace qm
