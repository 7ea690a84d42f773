#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/enums/ItemType.h"
#include "foundation/enums/StoreType.h"
#include "foundation/ui/BaseUI.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UITypes.h"

namespace qm {

class LGearInfo;
class PopupNotice;
class PopupToastMessage;
class PopupWaiting;
class Tooltips;
class UserGear;
class Widget;
struct BattleGearData;
struct RewardData;

/// Opens screens by key and stacks them, routes the back key, and owns the popups that the whole game shares.
/// The short cuts to what the layers above it show (`ShowToastMessageUnlock`, `ShowRewards`, `ShowTooltipsItem`, and
/// those from `RevealNewHeroes` on) are defined beside the screens that they open, so that the manager names none.
class UIManager final : public Singleton<UIManager> {
 public:
  /// `LoadUI<LLevelUp>(UIKey::LEVEL_UP)->Open(data)`. A key without a template shows the coming-soon toast and gives
  /// none.
  template <class Screen>
  static Ref<Screen> LoadUI(std::string_view key, ScreenOptions options = {}) {
    return dynamic_cast<Screen*>(LoadUI(key, options).Get());
  }
  static Ref<BaseUI> LoadUI(std::string_view key, ScreenOptions options = {});
  static bool HasScreen(std::string_view key);
  /// A screen that a tap can open next: its art is painted ahead while the frames at hand show.
  static void MayOpenNext(std::string_view key);
  /// A screen with texts apart: their fonts are made ahead, off the main thread (`Text::ExpectApart`).
  static void ExpectTextsApart(std::string_view key);
  static bool IsOpen(std::string_view key);
  /// For `BaseUI::Close` only.
  static void HideUI(BaseUI& screen);
  static bool CanBack();
  /// Closes at most one thing.
  static void Back();

  /// Blocks all input. It lets go by itself after `delayDeactive` seconds, or after ten.
  static void ActiveShield(bool isOn, float delayDeactive = 0);
  /// Speeds are in full opacities a second. Ignored while another fade runs.
  static void Fade(FadeColor color, float fadingSpeedToMax, float fadingSpeedBackToMin, Callback<> toMaxCallback = {},
                   Callback<> toMinCallback = {});
  static void FadeToLoadScene(std::string_view sceneName, Callback<> actionBeforeLoad = {});

  static void ShowNotice(Notice notice);
  static void ShowToastMessage(std::string_view content, bool isLocalize = true);
  static void ShowToastMessage(MessageTemplateType type);
  static void ShowToastMessageError(MessageErrorType errorType = MessageErrorType::DEFAULT, bool isPlaySfxError = true);
  static void ShowToastMessageUnlock(int stageID);
  static void ShowComingSoon() { ShowToastMessage(MessageTemplateType::COMING_SOON); }
  static void ShowWaiting(bool isOn);
  /// `shorten` merges rewards of one kind.
  static void ShowRewards(std::vector<RewardData> rewards, bool playSfx = true, bool shorten = true);
  /// At the pointer. The text is shown as given.
  static void ShowTooltips(std::string_view content, TextAlign textAnchor = TextAlign::Left);
  static void ShowTooltipsItem(const RewardData& rewardData);

  /// A level-up, a new hero, a new VIP level and the rewards take turns: `show` runs at once when none of them is on
  /// show, else when the last one closes, after those that were waiting before it. New rewards replace those on show.
  static void ShowInTurn(std::function<void()> show, bool isRewards = false);
  /// Runs the next waiting turn, unless something is still on show. Whatever ends a turn calls it.
  static void TakeNextTurn();
  /// Presents the first of `DynamicValue::revealHeroes`, if any.
  static void RevealNewHeroes(float delay);
  /// Lets the player spread `maxUse` choice cards over the rewards of their pool; a preview only shows the pool.
  static void ShowCardChoice(ItemType itemType, int maxUse, bool isPreview);
  /// One of the player's gears; it may be sold there only when `showSellButton` says so.
  static Ref<LGearInfo> ShowInfoGear(std::shared_ptr<UserGear> uGear, bool showSellButton, bool linkToHeroInfo);
  /// A gear as a reward or another player's hero has it, which cannot be sold.
  static Ref<LGearInfo> ShowInfoGear(const BattleGearData& gearDetail, bool isOverlay);
  static void OpenPrepareBattle(PrepareBattleMode uiType, bool isOverlay = false);
  /// Asks before crystals are spent. With no rewards it only takes the price, and `callback` hands out the goods.
  static void ConfirmPurchaseByCrystal(std::vector<RewardData> rewards, int priceCrystal, std::string source,
                                       std::string sourceId, Callback<> callback = {});
  /// Opens the item stores on that store's tab. Without the server's time it shows the network error instead.
  static void OpenStore(StoreType storeType);
  /// Opens an offer that is due: each at most once a run, and at most one in two minutes.
  static void ShowRecommendPopups();

  Ref<PopupNotice> notice;
  /// A `PopupReward`.
  Ref<BaseUI> reward;
  Ref<Tooltips> tooltips;
  Ref<PopupToastMessage> toast;
  Ref<PopupWaiting> waiting;
  Ref<Widget> shieldUI;
  bool isFading = false;

 private:
  Ref<BaseUI> FindOrCreate(std::string_view key);
  void BringToFront(BaseUI& screen);
  /// The open screens, the latest last, without those that went with their scene.
  std::vector<Ref<BaseUI>>& OpenScreens();
  Routine RunFade(float speedToMax, float speedBackToMin, Callback<> toMaxCallback, Callback<> toMinCallback);
  struct Turn {
    std::function<void()> show;
    bool isRewards = false;
  };
  static bool MustWait(const Turn& turn);
  /// Blocks input for the wait.
  void DelayShielded(float seconds, std::function<void()> action);

  Ref<Widget> imgFade;
  /// Holds the closed screens that are kept for reuse.
  Ref<Node> groupScreenOverlayUI;
  std::map<std::string, Ref<BaseUI>, std::less<>> cachedUIs;
  std::vector<Ref<BaseUI>> activeUIs;
  RoutineHandle shieldRelease;
  std::deque<Turn> turns;
  FIELDS(notice, reward, tooltips, toast, waiting, shieldUI, imgFade, groupScreenOverlayUI)
};

}  // namespace qm
