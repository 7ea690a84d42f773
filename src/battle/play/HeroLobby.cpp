/*
 * Takes a hero figure from the pool, fits it to a screen and keeps it moving. `Place` leads
 * through `InitModel` to `ShowFigure`, then starts the animation; `StandAhead` uses only
 * `ShowFigure`, on a fresh copy. One routine handle, `performance`, drives the clips, so `Perform`
 * and `ResetAnimation` each replace whatever was playing. Drags move the widget here, while the
 * screen learns of them through events.
 */
#include "battle/play/HeroLobby.h"

#include "battle/core/PoolingController.h"
#include "data/GameData.h"
#include "data/units/PrefabUtils.h"
#include "data/units/StaticUnitData.h"
#include "engine/animation/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/EventDispatcher.h"
#include "foundation/localize/Localize.h"

namespace qm {
namespace {

/// By `HeroLobbyType`.
constexpr float kScales[] = {1.5f, 0.65f, 0.5f, 1.3f, 0.6f, 0.9f, 1};
constexpr float kIdleSeconds = 2;
constexpr float kShortestWalkSeconds = 2.5f;
/// A dragged hero hangs by its middle.
constexpr float kGripHeight = 130;

}  // namespace

REGISTER(HeroLobby)

HeroLobby& HeroLobby::Place(HeroID id, HeroLobbyType type, NodeArgument parent, Callback<int64_t> clickAction,
                            bool isFacingRight, int skinId) {
  HeroLobby& model = PoolingController::Instance().GetHeroLobbyFromPool(id, skinId);
  model.InitModel(id, type, parent, std::move(clickAction), isFacingRight, skinId);
  return model;
}

void HeroLobby::Store() { PoolingController::Instance().StoreHeroLobby(*this); }

void HeroLobby::StandAhead(HeroID id, HeroLobbyType type, Node& parent, bool isFacingRight, int skinId) {
  // This copy skips `InitModel`, so `heroData` and `onClick` stay empty and `type` keeps its
  // default.
  HeroLobby& model = PrefabUtils::GetHeroLobbyPrefab(id, skinId).InstantiateHidden<HeroLobby>(parent);
  model.ShowFigure(id, type, isFacingRight);
  model.GetNode().SetActive(true);
}

void HeroLobby::ShowFigure(HeroID id, HeroLobbyType modelType, bool isFacingRight) {
  // The enum value is the index, so a new `HeroLobbyType` needs its scale at the same place in the
  // table.
  GetNode().SetLocalScale(kScales[ToInt(modelType)]);
  skeletonGraphic->SetFigure(Format("hero-{0}", ToInt(id)));
  skeletonGraphic->SetFacingRight(isFacingRight);
  groupInfo->Hide();
}

void HeroLobby::InitModel(HeroID id, HeroLobbyType modelType, NodeArgument parent, Callback<int64_t> clickAction,
                          bool isFacingRight, int skin) {
  heroData = StaticTable<StaticUnitData>().GetHeroData(id);
  if (!heroData) throw std::logic_error(Format("There is no hero {0}.", id));
  type = modelType;
  skinId = skin;
  onClick = std::move(clickAction);
  // On the two preparation screens only figures that face right can be dragged.
  isDragable = isFacingRight && (type == HeroLobbyType::PrepareBattle || type == HeroLobbyType::PrepareBattleDualModes);

  GetNode().SetParent(parent.Get(), Node::Keep::LocalPose);
  ShowFigure(id, type, isFacingRight);
  // A drag moves the widget, so a reused model has to be brought back to its parent's centre.
  Get<Widget>()->SetOffset({0, 0});
  // The click handler calls `onClick` without a check, so the button is active only when there is
  // an action.
  buttonComponent->SetActive(static_cast<bool>(onClick));
  icFaction->SetPicture(heroData->factionData()->icon);
  icRole->SetPicture(heroData->roleData()->icon);
  icAttribute->SetPicture(heroData->attributeData()->icon);
  Show();
  ResetAnimation();
}

void HeroLobby::SetInfo(int level, Rarity rarity, bool showAttribute) {
  txLevel->SetText(Localize("Lv.{0}", level));
  // A rarity without data leaves the text in its former colour.
  if (const RarityData* data = StaticTable<StaticUnitData>().GetRarityData(rarity)) txLevel->color = data->textColor;
  icAttribute->SetActive(showAttribute);
  groupInfo->Show();
}

void HeroLobby::Intro() {
  AudioManager::StopSfx();
  AudioManager::PlaySfx(sfxVoice);
}

void HeroLobby::ResetAnimation() { Restart(performance, PlayVariations()); }

void HeroLobby::Perform(const std::string& clip) { Restart(performance, PlayVariations(clip)); }

void HeroLobby::OnCreate() {
  // `idInventory` is read at the click, so a screen may set it after `Place`.
  buttonComponent->OnClick(this, [this] { onClick(idInventory); });
}

void HeroLobby::OnBeginDrag(const PointerEvent& event) {
  OnDrag(event);
  PostEvent(EventID::BeginDragHero, idInventory);
}

void HeroLobby::OnDrag(const PointerEvent& event) {
  // The shift follows the scale: on `PrepareBattle` it is 130 * 0.65 = 84.5.
  Get<Widget>()->MoveToScreen(event.position + Vec2(0, kGripHeight * kScales[ToInt(type)]));
}

void HeroLobby::OnEndDrag(const PointerEvent&) { PostEvent(EventID::EndDragHero); }

Routine HeroLobby::PlayVariations(std::string opening) {
  co_await PlayOnce(opening);
  const auto clips = Filtered(otherAnims, [this](const std::string& clip) { return skeletonGraphic->HasClip(clip); });
  // Only the hero's page goes on past the opening. Three clips play as 0, 1, 2, 0 and so on; the
  // check for an empty list also keeps the modulo from dividing by zero.
  for (size_t turn = 0; type == HeroLobbyType::HeroInfo && !clips.empty(); ++turn) {
    co_await RealSeconds(kIdleSeconds);
    co_await PlayOnce(clips[turn % clips.size()]);
  }
}

Routine HeroLobby::PlayOnce(std::string clip) {
  if (skeletonGraphic->HasClip(clip)) {
    const bool isWalk = clip == animMove;
    // A walk of 1 second gets floor(2.5 / 1) + 1 = 3 loops, thus 3 seconds; one of 1.25 seconds
    // also gets 3, thus 3.75.
    const float length = skeletonGraphic->ClipLength(clip);
    skeletonGraphic->Play(clip, isWalk);
    // A walk ends with the first of its loops that finishes after the shortest walk.
    co_await RealSeconds(isWalk ? length * (std::floor(kShortestWalkSeconds / length) + 1) : length);
  }
  skeletonGraphic->Play(animIdle, true);
}

}  // namespace qm
