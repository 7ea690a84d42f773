/*
 * Lets the player tap a star and submit the rating. A tap stores the count and lights the stars up
 * to it; the submit button refuses a count of zero, and otherwise thanks the player, updates the
 * profile and closes.
 */
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/profile/PlayerProfile.h"
#include "engine/ui/Button.h"
#include "foundation/ui/BaseUI.h"
#include "foundation/ui/UIManager.h"
#include "platform/Desktop.h"
#include "platform/Service.h"

namespace qm {

/// Asks for one to five stars. Five lead to the game's store page.
class LRateUs final : public BaseUI {
 public:
  void OnCreate() override {
    btRate->OnClick(this, &LRateUs::ClickBtRate);
    for (int index = 0; index < Count(starButtons); ++index) {
      // Each handler captures its own index by value, since the loop variable is gone by the time
      // of a click.
      starButtons[index]->OnClick(this, [this, index] { ClickStar(index); });
    }
  }

 private:
  void ClickStar(int index) {
    // Tapping index 2 gives 3 stars and lights positions 0 to 2; a lower tap later turns the
    // others off again.
    rateCount = index + 1;
    for (int position = 0; Node * star : activeStars) star->SetActive(position++ < rateCount);
  }

  void ClickBtRate() {
    if (rateCount == 0) return UIManager::ShowToastMessage("Tap a star to give us your rating!");
    if (rateCount == Count(starButtons)) Service<Desktop>().OpenUrl(GameConfig::Instance().GetLinkGame());
    UIManager::ShowToastMessage("Thanks for rating!");
    PlayerProfile::OpenStoreRate();
    Close();
  }

  int rateCount = 0;

  Ref<Button> btRate;
  std::vector<Ref<Button>> starButtons;
  std::vector<Ref<Node>> activeStars;
  FIELDS(btRate, starButtons, activeStars)
};

REGISTER(LRateUs)

}  // namespace qm
