/*
 * Runs the shared life of an offer banner: a one-time set-up, a click, a countdown that ends by
 * hiding it, and a mark for the first look. Initialize calls CheckActive, which a derived banner
 * overrides, and StartCountdown drives CountDown in steps of a second. The first look is kept in
 * DynamicValue::tappedLobbyButtons under seenAs, so IsUnseen also turns false when other code
 * inserts that key.
 */
#include "features/shop/merchant/BaseBannerFeatured.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/DynamicValue.h"
#include "foundation/Extensions.h"
#include "foundation/localize/Localize.h"
#include "foundation/time/TimeManager.h"
#include "foundation/ui/UIManager.h"

namespace qm {

REGISTER(BaseBannerFeatured)

void BaseBannerFeatured::Initialize() {
  if (initialized) return;
  CheckActive();
  // Set only after CheckActive, so an override still sees the flag as false during this first
  // call.
  initialized = true;
}

void BaseBannerFeatured::OnCreate() {
  Get<Button>()->OnClick(this, [this] {
    AudioManager::PlaySfxClick();
    OnClick();
  });
}

std::string BaseBannerFeatured::ValueLabel(double value) {
  return Format("<size=40>{0}x</size>\n{1}", value, Localize("Value"));
}

void BaseBannerFeatured::StartCountdown(DateTime end) {
  // Ends an earlier countdown first, since two of them would both write the label and the older
  // one could hide the banner too soon.
  StopAllRoutines();
  // The fraction is dropped: 90.7 seconds left give 90 rounds. An end that has passed gives zero
  // or less, so the loop is skipped and the banner is hidden.
  Start(CountDown(TruncateToInt((end - TimeManager::GetTimeNow()).TotalSeconds()), end));
}

Routine BaseBannerFeatured::CountDown(int secondsLeft, DateTime end) {
  for (; secondsLeft > 0; --secondsLeft) {
    if (txTimeLeft) {
      txTimeLeft->SetText(Localize("Ends in") +
                          Format(": {0}", Extensions::GetFormattedTimerLong(end - TimeManager::GetTimeNow())));
    }
    co_await RealSeconds(1);
  }
  isActive = false;
  Hide();
}

bool BaseBannerFeatured::ShowNotify(bool isOn) {
  if (objNotify) objNotify->SetActive(isOn);
  return isOn;
}

bool BaseBannerFeatured::IsUnseen() const { return !DynamicValue::tappedLobbyButtons->contains(seenAs); }

void BaseBannerFeatured::MarkSeen() const { DynamicValue::tappedLobbyButtons->insert(seenAs); }

void BaseBannerFeatured::OpenOffer(std::string_view key) {
  UIManager::LoadUI(key);
  // The key must be in the set before CheckNotify runs, or an override that asks IsUnseen would
  // still get the old answer.
  MarkSeen();
  CheckNotify();
}

}  // namespace qm
