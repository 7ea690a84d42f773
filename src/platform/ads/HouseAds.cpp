/*
 * Shows a poster of the game's own as an ad: `Show` opens a sheet from a prefab, the sheet counts
 * down five seconds, and either of its buttons closes it. The close callback tells whether the ad
 * was watched, which `Show` turns into notices.
 */
#include "platform/ads/HouseAds.h"

#include <string>

#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qm {
namespace {

constexpr int kAdSeconds = 5;

class HouseAdSheet final : public Component {
 public:
  void Open(bool isRewarded, const std::function<void(bool)>& onClosed) {
    const auto close = [this, onClosed] {
      Hide();
      GetNode().Destroy();
      onClosed(btAdContinue->IsActiveSelf());
    };
    btAdClose->OnClick(this, close);
    btAdContinue->OnClick(this, close);
    txHint->SetActive(isRewarded);
    Start(CountDown());
  }

 private:
  Routine CountDown() {
    // Linear, so that the fill keeps pace with the seconds counted down below.
    Tween::Value(imgTime, 0, 1, kAdSeconds, [this](float share) { imgTime->fillAmount = share; }).SetEase(Ease::Linear);
    for (int left = kAdSeconds; left > 0; --left) {
      txSeconds->SetText(std::to_string(left));
      co_await RealSeconds(1);
    }
    groupWait->Hide();
    // `close` takes this button being active as the sign that the ad was watched to the end.
    btAdContinue->Show();
  }

  Ref<Button> btAdClose, btAdContinue;
  Ref<Node> groupWait;
  Ref<Image> imgTime;
  Ref<Text> txSeconds, txHint;
  FIELDS(btAdClose, btAdContinue, groupWait, imgTime, txSeconds, txHint)
};

}  // namespace

REGISTER(HouseAdSheet)

void HouseAds::Show(AdFormat format, std::string_view) {
  const bool isRewarded = format == AdFormat::Rewarded;
  auto& sheet = Prefab("UI/Platform/HouseAd").Instantiate<HouseAdSheet>(World::PersistentRoot());
  sheet.Open(isRewarded, [this, format, isRewarded](bool wasWatched) {
    // The reward goes out before `Closed`, which ends the ad; a rewarded ad that is closed early
    // sends `Closed` alone.
    if (isRewarded && wasWatched) onNotice(format, AdNotice::RewardEarned);
    onNotice(format, AdNotice::Closed);
  });
}

}  // namespace qm
