/*
 * Declares the board's quest box, which gets its quest and its board through Load; the button
 * handlers use both, so Load must come first.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace qm {

class Button;
class CellReward;
class Image;
class LBounty;
class Text;
struct UserBounty;

/// A quest of the board: open, counting down, ready or claimed.
class BoxBountyQuest final : public Component {
 public:
  void OnCreate() override;
  void OnShow() override;
  void Load(LBounty& owner, std::shared_ptr<UserBounty> quest);

  // Public because the board points the tutorial hand at it.
  Ref<Button> btDispatch;

 private:
  void CheckComplete();
  Routine RoutineTimer();
  void ClickBtClaim();
  void ClickBtDispatch();

  Ref<LBounty> board;
  // Shared with the board's own list, so both see the same quest change; null until Load.
  std::shared_ptr<UserBounty> uBounty;

  Color colorReady, colorProgressing;
  Ref<CellReward> cellReward;
  Ref<Text> txRarity, txDuration, txCountdown;
  Ref<Image> imgCountdown;
  std::vector<Ref<Node>> stars;
  Ref<Button> btClaim;
  Ref<Node> groupDispatching, objReady, objCompleted;
  FIELDS(btDispatch, colorReady, colorProgressing, cellReward, txRarity, txDuration, txCountdown, imgCountdown, stars,
         btClaim, groupDispatching, objReady, objCompleted)
};

}  // namespace qm
