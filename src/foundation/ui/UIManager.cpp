/*
 * Opens screens by key, stacks them, and routes the back action, fades, the input shield and a
 * queue of turns. Opening runs through `FindOrCreate`, `BringToFront` and `Show`. Closing ends in
 * `HideUI`, which takes the screen off the open list, pools or destroys it, and asks for the next
 * turn at the end of the frame. `activeUIs` keeps the open screens in order of opening, while
 * `cachedUIs` maps keys to instances, whether open or pooled.
 */
#include "foundation/ui/UIManager.h"

#include <algorithm>

#include "engine/scene/Prefab.h"
#include "engine/ui/ArtAhead.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "foundation/DebugCustom.h"
#include "foundation/ui/popups/PopupNotice.h"
#include "foundation/ui/popups/PopupToastMessage.h"
#include "foundation/ui/popups/PopupWaiting.h"
#include "foundation/ui/popups/Tooltips.h"

namespace qm {

REGISTER(UIManager)

namespace {

constexpr std::string_view UI_PREFAB_PATH = "UI/";
// The first screen of a layer gets 5 + 20 = 25 and the next 45, which leaves 26 to 44 free between
// them.
constexpr int SORTING_ORDER_STEP = 20;
constexpr int kBaseSortingOrder = 5;
constexpr float kShieldSeconds = 10;
/// So near to either end, a fade counts as having reached it.
constexpr float kFadeMargin = 0.05f;

int SortingOrderOf(const BaseUI& screen) {
  const Canvas* canvas = screen.Get<Canvas>();
  return canvas ? canvas->sortingOrder : 0;
}

/// The overlay drawn in front of the others; of two at one order, the one opened first.
BaseUI* FrontOverlay(const std::vector<Ref<BaseUI>>& open) {
  BaseUI* front = nullptr;
  for (BaseUI* screen : open) {
    if (screen->isOverlay && (!front || SortingOrderOf(*screen) > SortingOrderOf(*front))) front = screen;
  }
  return front;
}

}  // namespace

Ref<BaseUI> UIManager::LoadUI(std::string_view key, ScreenOptions options) {
  UIManager& manager = Instance();
  const Ref<BaseUI> screen = manager.FindOrCreate(key);
  if (!screen) {
    DebugCustom::LogError("UI key not found={0}", key);
    ShowComingSoon();
    return nullptr;
  }
  // The options are written at each opening, so a reused screen drops those of its last one.
  // `isOverlay` must be set before `BringToFront`, which picks the layer by it.
  screen->isBackable = options.isBackable;
  screen->isPoolingWhenClose = options.isPoolingWhenClose;
  screen->isOverlay = options.isOverlay;
  screen->isLoadFromResources = true;
  manager.BringToFront(*screen);
  screen->Show();
  return screen;
}

bool UIManager::IsOpen(std::string_view key) {
  const auto cached = Instance().cachedUIs.find(key);
  // An entry may hold an empty reference, because `FindOrCreate` adds it before it knows whether
  // the key has a template.
  return cached != Instance().cachedUIs.end() && cached->second && cached->second->IsActive();
}

bool UIManager::HasScreen(std::string_view key) { return Prefab::Exists(std::string(UI_PREFAB_PATH).append(key)); }

void UIManager::MayOpenNext(std::string_view key) {
  ArtAhead::Expect(Prefab::Find(std::string(UI_PREFAB_PATH).append(key)));
}

void UIManager::ExpectTextsApart(std::string_view key) {
  Text::ExpectApart(Prefab(std::string(UI_PREFAB_PATH).append(key)));
}

void UIManager::HideUI(BaseUI& screen) {
  UIManager& manager = Instance();
  std::vector<Ref<BaseUI>>& open = manager.OpenScreens();
  // Read before the erase, which changes what `back()` is.
  const bool wasOnTop = !open.empty() && open.back() == &screen;
  // A second call for the same screen finds nothing to erase and stops here, so the screen is not
  // pooled or destroyed twice.
  if (std::erase(open, &screen) == 0) return;
  manager.Delay(EndOfFrame(), &UIManager::TakeNextTurn);

  // `open.back()` exists here: a screen erased from below the top leaves at least the top one.
  if (!wasOnTop) DebugCustom::Log("HideUI={0}, LastestUI={1}", screen.Name(), open.back()->Name());
  // Pooling needs both the option and the top place; a screen closed from below another is
  // destroyed even if it asked to be kept.
  if (wasOnTop && screen.isPoolingWhenClose) {
    screen.GetNode().SetParent(manager.groupScreenOverlayUI, Node::Keep::LocalPose);
  } else {
    manager.cachedUIs.erase(screen.Name());
    screen.GetNode().Destroy();
  }
}

// The answer is no during a fade, whatever is open. The waiting popup counts here, though `Back`
// has no branch for it.
bool UIManager::CanBack() {
  UIManager& manager = Instance();
  return !manager.isFading &&
         (!manager.OpenScreens().empty() || manager.waiting->IsActive() || manager.notice->IsActive() ||
          manager.reward->IsActive() || manager.tooltips->IsActive());
}

// Goes from front to back: tooltip, overlay screens, notice, rewards, then the latest ordinary
// screen.
void UIManager::Back() {
  UIManager& manager = Instance();
  if (manager.tooltips->IsActive()) return manager.tooltips->Close();

  const std::vector<Ref<BaseUI>>& open = manager.OpenScreens();
  if (BaseUI* overlay = FrontOverlay(open)) {
    // An overlay that another is drawn over waits for that one to go.
    if (overlay == open.back()) overlay->Back();
  } else if (manager.notice->IsBackable()) {
    manager.notice->Back();
  } else if (manager.reward->IsBackable()) {
    manager.reward->Back();
  } else if (!open.empty()) {
    open.back()->Back();
  }
}

void UIManager::ActiveShield(bool isOn, float delayDeactive) {
  UIManager& manager = Instance();
  manager.shieldUI->SetActive(isOn);
  // Stops the older timer, or it would lift the newer shield: one raised at 0 s for 2 s and again
  // at 1 s for 5 s must hold until 6 s, not 2 s.
  manager.shieldRelease.Stop();
  if (!isOn) return;
  manager.shieldRelease =
      manager.Delay(RealSeconds(delayDeactive > 0 ? delayDeactive : kShieldSeconds), [] { ActiveShield(false); });
}

void UIManager::Fade(FadeColor color, float fadingSpeedToMax, float fadingSpeedBackToMin, Callback<> toMaxCallback,
                     Callback<> toMinCallback) {
  UIManager& manager = Instance();
  // A fade asked for during another is dropped whole, so neither of its callbacks runs.
  if (manager.isFading) return;
  manager.imgFade->color = color == FadeColor::White ? Color::White() : Color::Black();
  manager.Start(manager.RunFade(fadingSpeedToMax, fadingSpeedBackToMin, toMaxCallback, toMinCallback));
}

void UIManager::FadeToLoadScene(std::string_view sceneName, Callback<> actionBeforeLoad) {
  // The name is copied because the load runs only when the fade has reached full, after the
  // caller's view may have ended. With an empty name only the action runs.
  const auto load = [name = std::string(sceneName), actionBeforeLoad] {
    actionBeforeLoad();
    if (!name.empty()) World::LoadScene(name);
  };
  // Speed 7 reaches black in about 0.95 / 7 = 0.14 s, and speed 1 takes about 0.95 s to clear
  // again.
  Fade(FadeColor::Black, 7, 1, {&Instance(), load});
}

void UIManager::ShowInTurn(std::function<void()> show, bool isRewards) {
  Instance().turns.push_back({std::move(show), isRewards});
  TakeNextTurn();
}

// Rewards do not wait for rewards, which is how new ones replace those on show. The three screens
// named here hold back both kinds.
bool UIManager::MustWait(const Turn& turn) {
  return (!turn.isRewards && Instance().reward->IsActive()) || IsOpen(UIKey::LEVEL_UP) || IsOpen(UIKey::REVEAL_HERO) ||
         IsOpen(UIKey::VIP_LEVEL_UP);
}

void UIManager::TakeNextTurn() {
  // A turn may find that it has nothing left to show, and then the next one goes on.
  std::deque<Turn>& turns = Instance().turns;
  // Only the front turn is tested, so the order holds: a blocked turn also keeps back a rewards
  // turn behind it.
  while (!turns.empty() && !MustWait(turns.front())) {
    // Moved out and popped before it runs, since `show` may itself queue or take turns and so
    // change the deque.
    const std::function<void()> show = std::move(turns.front().show);
    turns.pop_front();
    show();
  }
}

Ref<BaseUI> UIManager::FindOrCreate(std::string_view key) {
  Ref<BaseUI>& screen = cachedUIs[std::string(key)];
  if (screen) {
    screen->GetNode().SetParent(nullptr, Node::Keep::LocalPose);
  } else if (const Prefab prefab = Prefab::Find(std::string(UI_PREFAB_PATH).append(key))) {
    screen = &prefab.InstantiateHidden<BaseUI>();
    // `HideUI` erases the cache entry by the screen's name, so the name has to be the key.
    screen->GetNode().SetName(std::string(key));
  }
  return screen;
}

/// Orders follow from the screens that are open, so a screen gives its step back however and whenever it goes.
void UIManager::BringToFront(BaseUI& screen) {
  // With ordinary screens at 25 and 45 the next gets 65; once the one at 45 has closed, the next
  // gets 45 again. A screen that is already open counts itself, so opening it again lifts it.
  int order = kBaseSortingOrder;
  for (BaseUI* open : OpenScreens()) {
    const Canvas* canvas = open->Get<Canvas>();
    if (canvas && open->isOverlay == screen.isOverlay) order = std::max(order, canvas->sortingOrder);
  }
  if (Canvas* canvas = screen.Get<Canvas>()) {
    canvas->sortingLayer = screen.isOverlay ? SortingLayer::ScreenOverlay : SortingLayer::PopupOverlay;
    canvas->sortingOrder = order + SORTING_ORDER_STEP;
  }
  // Erasing first keeps one entry per screen and moves a reopened one to the end, where `back()`
  // expects the latest.
  std::erase(activeUIs, &screen);
  activeUIs.push_back(&screen);
}

std::vector<Ref<BaseUI>>& UIManager::OpenScreens() {
  std::erase_if(activeUIs, [](const Ref<BaseUI>& screen) { return !screen; });
  return activeUIs;
}

Routine UIManager::RunFade(float speedToMax, float speedBackToMin, Callback<> toMaxCallback, Callback<> toMinCallback) {
  isFading = true;
  ActiveShield(true);
  imgFade->Show();
  // Runs on real time, so a change of game speed does not stretch the fade.
  for (imgFade->alpha = 0; imgFade->alpha < 1 - kFadeMargin; imgFade->alpha += speedToMax * Time::RealDelta()) {
    co_await NextFrame();
  }
  // The last step may stop short of 1 or pass it; the cover is made full before the callback
  // changes what lies behind.
  imgFade->alpha = 1;
  toMaxCallback();
  for (; imgFade->alpha > kFadeMargin; imgFade->alpha -= speedBackToMin * Time::RealDelta()) co_await NextFrame();

  // The fade is over before its callback runs, so that the callback may start the next one.
  isFading = false;
  imgFade->Hide();
  ActiveShield(false);
  toMinCallback();
}

void UIManager::DelayShielded(float seconds, std::function<void()> action) {
  ActiveShield(true);
  Delay(RealSeconds(seconds), [action = std::move(action)] {
    // The shield comes off first, so that one raised by the action stays up.
    ActiveShield(false);
    action();
  });
}

}  // namespace qm
